// The CT-e editor offscreen on a fresh database: its title, pages and captions, a CT-e gone
// meanwhile, the rules of purpose, model, parties and keys, the references found by the
// search, the paper-note editor in place of the pages, the customer list on reactivation and
// the save with its required check.
#include "transport/cte/editor/ui/frm_cte_cadastro.h"

#include "transport/cte/editor/store/rascunho_cte.h"
#include "transport/cte/editor/ui/frm_cte_nf_cadastro.h"

#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "registrations/customers/ui/frm_cliente_manutencao.h"
#include "testsupport/banco_teste.h"
#include "transport/cte/editor/ui/testing/janela_cte_teste.h"
#include "transport/testing/erro_transporte_teste.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace transport {
namespace {

using platform::base::Currency;
using platform::base::ERecusa;
using platform::db::MemoryTable;
using teste::Erro;

// A 44-digit key, the length the key fields ask for. The same one fills each reference field,
// since these tests look at which field holds a key and not at which key it is.
const QString kChave = QStringLiteral("35270112345678000195570010000000111000000111");

// Unlike a fixture with a ready window, this one only prepares the database. Each test opens the
// editor itself, after any change to the rows that the editor must see on opening.
class CTeCadastroTest : public teste::JanelaCTeTeste {
protected:
    void SetUp() override {
        JanelaCTeTeste::SetUp();
        // The search hook is shared by the whole process. The stub answers 0 at once, and TearDown
        // takes it away.
        registrations::TfraSeletorCliente::DefinirPesquisa([] { return 0; });
        // Both customers have the same document, so the tests tell them apart only by id: 10 for
        // the sender and 11 for the recipient.
        for (const auto& [id, nome] :
             {std::pair{10, "REMETENTE LTDA"}, std::pair{11, "DESTINO SA"}})
            banco.Exec(
                "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_SITUACAO) "
                "values (?, ?, '12345678000195', 'L')",
                {id, QString::fromLatin1(nome)});
        banco.InserirCTe(1, 1);
    }
    // The windows are locals of the tests and are already destroyed here. What is left are the
    // static hooks, which would otherwise carry over to the next test.
    void TearDown() override {
        TfrmCTeCadastro::DefinirBuscaReferencia({});
        registrations::TfraSeletorCliente::DefinirPesquisa({});
        JanelaCTeTeste::TearDown();
    }
    // The caller owns the window. Pending events run before it is returned, so the checks see it
    // settled. A refusal to open passes through as an exception, which the test of the deleted
    // CT-e relies on.
    std::unique_ptr<TfrmCTeCadastro> Abrir(int numero = 1, int serie = 1) {
        auto j = AbrirEditor(numero, serie);
        QApplication::processEvents();
        return j;
    }
    // Chooses an item of a header drop-down as the user does.
    static void Escolher(TfrmCTeCadastro& j, const char* campo, const QString& item) {
        // The item is found by the start of its text, so "3 -" is enough. setCurrentIndex alone
        // does not emit activated, so the signal is sent by hand to trigger the rules of the
        // field. A failed ASSERT leaves only this helper, and the calling test goes on.
        auto* cb = qobject_cast<QComboBox*>(j.Editor(QString::fromLatin1(campo)));
        ASSERT_NE(cb, nullptr) << campo;
        const int i = cb->findText(item, Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << campo << " " << item.toStdString();
        cb->setCurrentIndex(i);
        emit cb->activated(i);
    }
    // Replaces the whole content by keystrokes, so masks and validators act as they do for a user.
    // The focus stays in the field, so editingFinished is emitted by hand to make the editor take
    // the value.
    static void Digitar(TfrmCTeCadastro& j, const char* campo, const QString& texto) {
        auto* e = qobject_cast<QLineEdit*>(j.Editor(QString::fromLatin1(campo)));
        ASSERT_NE(e, nullptr) << campo;
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, texto);
        emit e->editingFinished();
    }
    // Reads the value held by the editor's data, not the text of the widget. A null value comes
    // back as an empty string, so tests that care about null ask Valor directly.
    static QString Texto(TfrmCTeCadastro& j, const char* campo) {
        return j.Valor(QString::fromLatin1(campo)).toString();
    }
    static QStringList Paginas(QTabWidget* t) {
        QStringList p;
        for (int i = 0; i < t->count(); ++i)
            p << t->tabText(i);
        return p;
    }
};

TEST_F(CTeCadastroTest, OpensWithItsTitlePagesAndCaptions) {
    auto j = Abrir();
    EXPECT_EQ(j->windowTitle(), "CT-e");
    EXPECT_EQ(j->lbDescTela->text(), "CTe Cadastro");
    EXPECT_EQ(j->lbCodigo->text(), "1");
    // The order matters beyond the captions, because other tests choose pages by index: 2 for the
    // sender, 3 for the other parties and 4 for services and taxes.
    EXPECT_EQ(Paginas(j->pgPrincipal),
              (QStringList{QString::fromUtf8("Cabeçalho"), "Emitente", "Remetente",
                           QString::fromUtf8("Tomador/Expedidor/Recebedor/Destinatário"),
                           QString::fromUtf8("Serviços e Impostos"),
                           QString::fromUtf8("Reforma Tributária"), "CTe - Normal",
                           QString::fromUtf8("Rodoviário"), "Obs"}));
    EXPECT_EQ(Paginas(j->pgCabecalho),
              (QStringList{"Dados CT-e", "Dados Complementares", "Dados da Retirada"}));
    EXPECT_EQ(Paginas(j->pgReferencias),
              (QStringList{"CT-e Complementar", QString::fromUtf8("CT-e Anulação")}));
    EXPECT_EQ(Paginas(j->pgNormal), (QStringList{"Inf. da Carga", "Inf. do Seguro",
                                                 QString::fromUtf8("Ct-e de Substituição"),
                                                 QString::fromUtf8("Ct-e Subcontratação")}));
    EXPECT_EQ(Paginas(j->pgDocumentos),
              (QStringList{"Nota Fiscal", QString::fromUtf8("Nota Fiscal Eletrônica")}));
    for (const auto& [campo, rotulo] :
         {std::pair{"ID_MODAL", "*Modal"}, std::pair{"ID_TIPO_SERVICO", "*Tipo do Serviço"},
          std::pair{"ID_FINALIDADE_EMISSAO", "*Finalidade Emissão"},
          std::pair{"ID_CFOP", "*CFOP - Natureza da Operação"},
          std::pair{"CHAVE_CTE_COMPLEMENTAR", "Chave do CT-e a ser complementado"},
          std::pair{"RECEBEDOR_RETIRA",
                    "*Recebedor retira no Aeroporto, Filial, Porto ou Estação de Destino ?"},
          std::pair{"VL_TOTAL_PRETACAO_SERVICO", "*Valor Tota da Prestação do Serviço"},
          std::pair{"ID_SITUACAO_TRIBUTARIA", "*Código da Situação Tributária"},
          std::pair{"RNTRC", "RNTRC *"}}) {
        // The label is looked up by field name and may be missing, so the pointer is checked
        // before its text is read.
        ASSERT_NE(j->Rotulo(QString::fromLatin1(campo)), nullptr) << campo;
        EXPECT_EQ(j->Rotulo(QString::fromLatin1(campo))->text(), QString::fromUtf8(rotulo));
    }
    // The model stays hidden; the issuer comes from the company row.
    EXPECT_FALSE(j->Editor("ID_MODELO")->isVisible());
    EXPECT_EQ(j->edEmitenteRazao->text(), "TRANSPORTES TESTE LTDA");
    // A new CT-e is a normal one: the reference pages wait for their purpose.
    EXPECT_FALSE(j->pgReferencias->isTabEnabled(0));
    EXPECT_FALSE(j->Editor("CHAVE_CTE_COMPLEMENTAR")->isEnabled());
    // isHidden tells whether the panel itself was hidden. isVisible would also be false for a
    // shown panel on a page that is not current, and so would prove nothing here.
    EXPECT_TRUE(j->pnServicoOS->isHidden());
    for (QPushButton* b : {j->btConfirma, j->btCancela}) {
        // The bottom right corner of each button is mapped to the window's coordinates, to show
        // that both fit whole within 1366x768.
        const QPoint canto = b->mapTo(j.get(), QPoint(b->width(), b->height()));
        EXPECT_LE(canto.y(), 768);
        EXPECT_LE(canto.x(), 1366);
    }

    // The model is read on opening, so a second window is needed to see the CT-e OS. The first
    // stays open beside it and is not used again.
    banco.Exec("update TB_CTE set ID_MODELO = 1, ID_TIPO_SERVICO = 6 where ID_CTE = 1");
    auto os = Abrir();
    EXPECT_EQ(os->windowTitle(), "CT-e OS");
    EXPECT_FALSE(os->pnServicoOS->isHidden());
    auto* tipo = qobject_cast<QComboBox*>(os->Editor("ID_TIPO_SERVICO"));
    EXPECT_EQ(tipo->currentText(), "6 - Transporte de Valores");
    EXPECT_EQ(tipo->count(), 4);  // the empty choice and 5 to 7
}

TEST_F(CTeCadastroTest, ACTeDeletedMeanwhileIsRefused) {
    banco.Exec("delete from TB_CTE");
    // The exception is raised while the window is being opened, so the whole call goes inside the
    // lambda and no editor comes back.
    EXPECT_EQ(Erro<ERecusa>([&] { Abrir(); }),
              QString::fromUtf8("O CT-e selecionado não foi localizado."));
}

TEST_F(CTeCadastroTest, PurposeClearsTheReferencesItDoesNotUseAndFiltersTheCFOPs) {
    auto j = Abrir();
    // Purpose 3 opens the substitution page, whose fields are then typed into.
    Escolher(*j, "ID_FINALIDADE_EMISSAO", "3 -");
    EXPECT_TRUE(j->pgNormal->isTabEnabled(j->pgNormal->indexOf(j->tbsSubstituicao)));
    Digitar(*j, "CHAVE_CTE_SUBSTITUICAO", kChave);
    Digitar(*j, "CHAVE_CTE_SUBSTITUICAO_NFE", kChave);
    EXPECT_EQ(Texto(*j, "CHAVE_CTE_SUBSTITUICAO_NFE"), kChave);
    // The alternatives exclude one another.
    Digitar(*j, "CHAVE_CTE_SUBSTITUICAO_EMITIDO", kChave);
    EXPECT_TRUE(j->Valor("CHAVE_CTE_SUBSTITUICAO_NFE").isNull());
    EXPECT_EQ(Texto(*j, "CHAVE_CTE_SUBSTITUICAO_EMITIDO"), kChave);
    Escolher(*j, "ID_FINALIDADE_EMISSAO", "0 -");
    // The NF-e key is not in this list because typing the issued CT-e's key had already cleared
    // it. The two keys that were still filled are the ones the change of purpose has to empty.
    for (const char* c : {"CHAVE_CTE_SUBSTITUICAO", "CHAVE_CTE_SUBSTITUICAO_EMITIDO"})
        EXPECT_TRUE(j->Valor(QString::fromLatin1(c)).isNull()) << c;
    EXPECT_FALSE(j->pgNormal->isTabEnabled(j->pgNormal->indexOf(j->tbsSubstituicao)));

    // From annulment to complement: the complement key stays, the annulment key and date go.
    Escolher(*j, "ID_FINALIDADE_EMISSAO", "2 -");
    // 1206 is an "E" CFOP, chosen here so that the later change to a complement has something to
    // clear.
    Escolher(*j, "ID_CFOP", "1206");
    // A complement key kept from before (its page is closed to an annulment).
    j->Cabecalho().SetValue("CHAVE_CTE_COMPLEMENTAR", kChave);
    // Stands in for the search window and checks what it is asked for: the annulment search does
    // not limit itself to annulled CT-es. The key and the emission day returned here must both
    // reach the header.
    TfrmCTeCadastro::DefinirBuscaReferencia([](bool somenteAnulados) {
        EXPECT_FALSE(somenteAnulados);
        return TinfCTE{kChave, QDateTime(QDate(2026, 12, 20), QTime(8, 0))};
    });
    j->btProcurarAnulacao->click();
    EXPECT_EQ(Texto(*j, "CHAVE_CTE_ANULACAO"), kChave);
    EXPECT_EQ(j->Valor("CHAVE_CTE_ANULACAO_DATA_EMISSAO").toDate(), QDate(2026, 12, 20));
    // Annulment offers only CFOPs of type "E".
    for (int r = 0; r < j->ListaCFOP().RecordCount(); ++r)
        ASSERT_EQ(j->ListaCFOP().ValueAt(r, j->ListaCFOP().FieldIndex("CFOP_TIPO")).toString(),
                  "E");
    // One change of purpose has to do three things at once: keep the key that the complement uses,
    // empty the annulment pair and rebuild the CFOP list.
    Escolher(*j, "ID_FINALIDADE_EMISSAO", "1 -");
    EXPECT_EQ(Texto(*j, "CHAVE_CTE_COMPLEMENTAR"), kChave);
    EXPECT_TRUE(j->Valor("CHAVE_CTE_ANULACAO").isNull());
    EXPECT_TRUE(j->Valor("CHAVE_CTE_ANULACAO_DATA_EMISSAO").isNull());
    // The "E" CFOP is not offered to a complement and is cleared.
    EXPECT_TRUE(j->Valor("ID_CFOP").isNull());
    // The value being null is not enough. The item must also be gone from the drop-down, or the
    // user could choose it again.
    EXPECT_EQ(qobject_cast<QComboBox*>(j->Editor("ID_CFOP"))->findData(1206), -1);
}

TEST_F(CTeCadastroTest, KeysModelAndPartiesFollowTheirRules) {
    auto j = Abrir();
    Escolher(*j, "ID_FINALIDADE_EMISSAO", "1 -");
    // 43 digits, one short of a key. The check runs when the typing ends.
    Digitar(*j, "CHAVE_CTE_COMPLEMENTAR", kChave.left(43));
    EXPECT_EQ(Ultimo(), QString::fromUtf8("A Chave de acesso digitada é inválida. Verifique se o "
                                          "número digitado contém ao menos 44 caracteres."));
    EXPECT_TRUE(j->Valor("CHAVE_CTE_COMPLEMENTAR").isNull());
    // The refused text leaves the widget as well as the data, so the screen does not show a key
    // that would not be saved.
    EXPECT_EQ(qobject_cast<QLineEdit*>(j->Editor("CHAVE_CTE_COMPLEMENTAR"))->text(), "");
    Digitar(*j, "CHAVE_CTE_COMPLEMENTAR", kChave);
    EXPECT_EQ(Texto(*j, "CHAVE_CTE_COMPLEMENTAR"), kChave);

    // Model 1 offers service types 5 to 7 and the CT-e OS fields.
    Escolher(*j, "ID_MODELO", "1 -");
    auto* tipo = qobject_cast<QComboBox*>(j->Editor("ID_TIPO_SERVICO"));
    QStringList tipos;
    // Starts at 1 to skip the empty choice at the top of the list.
    for (int i = 1; i < tipo->count(); ++i)
        tipos << tipo->itemText(i);
    EXPECT_EQ(tipos, (QStringList{"5 - Transporte de Pessoas", "6 - Transporte de Valores",
                                  "7 - Excesso de Bagagem"}));
    EXPECT_FALSE(j->pnServicoOS->isHidden());
    // Back to model 0, because the service types 1 and 2 used next are not offered by model 1.
    Escolher(*j, "ID_MODELO", "0 -");

    // Subcontracting: its page for type 1 only; another type clears its fields.
    Escolher(*j, "ID_TIPO_SERVICO", "1 -");
    EXPECT_TRUE(j->pgNormal->isTabEnabled(j->pgNormal->indexOf(j->tbsSubcontratacao)));
    // Filled in while its page is open, so that the change of type has a value to clear.
    Digitar(*j, "SUBCONTRATACAO_RAZAOSOCIAL", "ANTERIOR");
    Escolher(*j, "ID_TIPO_SERVICO", "2 -");
    EXPECT_TRUE(j->Valor("SUBCONTRATACAO_RAZAOSOCIAL").isNull());

    // "Sem Recebedor" clears the receiver, disables its selector, and it is no longer required.
    Escolher(*j, "ID_RECEBEDOR_TIPO", "0 -");
    EXPECT_TRUE(j->SeletorRecebedor->isEnabled());
    // The required fields are part of the editor's state and follow the receiver's type. Type 0
    // adds the receiver and type 1 takes it out again.
    EXPECT_TRUE(j->Estado().Obrigatorios.contains("ID_RECEBEDOR"));
    // Unlike the header's drop-downs, a party selector passes its choice on with setCurrentIndex
    // alone, so no signal is emitted by hand.
    j->SeletorRecebedor->Combo->setCurrentIndex(j->SeletorRecebedor->Combo->findData(11));
    EXPECT_EQ(j->Valor("ID_RECEBEDOR").toInt(), 11);
    Escolher(*j, "ID_RECEBEDOR_TIPO", "1 -");
    EXPECT_TRUE(j->Valor("ID_RECEBEDOR").isNull());
    EXPECT_FALSE(j->SeletorRecebedor->isEnabled());
    EXPECT_FALSE(j->Estado().Obrigatorios.contains("ID_RECEBEDOR"));

    // A taker of type "Outros" enables its selector; another type clears it.
    Escolher(*j, "ID_TOMADOR_TIPO", "4 -");
    EXPECT_TRUE(j->SeletorTomador->isEnabled());
    j->SeletorTomador->Combo->setCurrentIndex(j->SeletorTomador->Combo->findData(10));
    // The customer chosen for type 4 must not stay behind in the data once its selector is closed,
    // or it would be saved with a taker of another type.
    Escolher(*j, "ID_TOMADOR_TIPO", "3 -");
    EXPECT_TRUE(j->Valor("ID_TOMADOR_OUTROS").isNull());
    EXPECT_FALSE(j->SeletorTomador->isEnabled());

    // A delivery period: both dates, the first labelled "*Inicio"; a new kind clears them.
    Escolher(*j, "ID_ENTREGA_TIPO_DATA", "4 -");
    EXPECT_EQ(j->Rotulo("ENTREGA_DATA_INICIO")->text(), "*Inicio");
    EXPECT_TRUE(j->Editor("ENTREGA_DATA_FINAL")->isEnabled());
    // Written straight to the header, without the date editor, since only the clearing by the next
    // choice matters here.
    j->Cabecalho().SetValue("ENTREGA_DATA_INICIO", QDate(2027, 1, 5));
    Escolher(*j, "ID_ENTREGA_TIPO_DATA", "1 -");
    EXPECT_TRUE(j->Valor("ENTREGA_DATA_INICIO").isNull());
    // Kind 1 uses a single date: the first editor serves for it under another label, and the final
    // one is closed.
    EXPECT_EQ(j->Rotulo("ENTREGA_DATA_INICIO")->text(), "*Data");
    EXPECT_FALSE(j->Editor("ENTREGA_DATA_FINAL")->isEnabled());

    // The other delivery place shows its details only when chosen for a recipient.
    Escolher(*j, "ID_DESTINATARIO_TIPO", "0 -");
    // The answer "Sim" is given while the CT-e has a recipient, so the details appear. The change
    // of recipient type below must hide them even though "Sim" had been chosen.
    Escolher(*j, "ENTREGA_DESTINATARIO_OUTRO", "Sim");
    EXPECT_FALSE(j->grpEntregaOutro->isHidden());
    Escolher(*j, "ID_DESTINATARIO_TIPO", "1 -");
    EXPECT_TRUE(j->grpEntregaOutro->isHidden());
    EXPECT_FALSE(j->Editor("ENTREGA_DESTINATARIO_OUTRO")->isEnabled());

    // The sender's documents show only with a sender.
    Escolher(*j, "ID_REMETENTE_TIPO", "1 -");
    // With type 1 there is no sender to own the documents, so their tabs are hidden and the
    // customer selector is closed.
    EXPECT_TRUE(j->pgDocumentos->isHidden());
    EXPECT_FALSE(j->SeletorRemetente->isEnabled());
}

TEST_F(CTeCadastroTest, SaveChecksTheRequiredFieldsAndWritesTheCTe) {
    auto j = Abrir();
    // Without sender and recipient parties, the CFOP is what is missing.
    Escolher(*j, "ID_REMETENTE_TIPO", "1 -");
    Escolher(*j, "ID_DESTINATARIO_TIPO", "1 -");
    // Called directly, Gravar raises the refusal as an exception. The key press below goes through
    // the window, which catches it and shows a notice with the same text.
    EXPECT_EQ(Erro<ERecusa>([&] { j->Gravar(); }),
              QString::fromUtf8("Preencha os campos obrigatórios.\r\nID_CFOP"));
    // F12 shows the same as the validation warning.
    QTest::keyClick(j.get(), Qt::Key_F12);
    EXPECT_EQ(Ultimo(), QString::fromUtf8("Preencha os campos obrigatórios.\r\nID_CFOP"));
    Escolher(*j, "ID_CFOP", "5353");
    Escolher(*j, "ID_UF_INICIO_PRESTACAO", "SP");
    Escolher(*j, "ID_IBGE_CIDADE_INICIO_PRESTACAO", QString::fromUtf8("São Paulo"));
    // 100 and 90 differ on purpose. The difference only brings a notice, and the save still writes
    // the CT-e, as the stored 90 shows further down.
    Digitar(*j, "VL_TOTAL_PRETACAO_SERVICO", "100,00");
    Digitar(*j, "VL_TOTAL_A_RECEBER", "90");
    // The refused amount must not stay in the draft: the column is still 0 after the save.
    Digitar(*j, "VL_ICMS", "-1");
    EXPECT_EQ(Ultimo(), QString::fromUtf8("Não é permitido valores negativos."));
    j->Gravar();
    EXPECT_EQ(Ultimo(), QString::fromUtf8("O valor total da prestação de serviço difere do valor "
                                          "total a receber."));
    EXPECT_EQ(banco.Coluna(1, 1, "ID_CFOP").toInt(), 5353);
    // The city is chosen by name but stored by its code, 3550308 for São Paulo.
    EXPECT_EQ(banco.Coluna(1, 1, "ID_IBGE_CIDADE_INICIO_PRESTACAO").toInt(), 3550308);
    EXPECT_EQ(teste::Decimal(banco.Coluna(1, 1, "VL_TOTAL_A_RECEBER")), 90.0);
    EXPECT_EQ(teste::Decimal(banco.Coluna(1, 1, "VL_ICMS")), 0.0);
    EXPECT_EQ(banco.Coluna(1, 1, "ID_REMETENTE_TIPO").toInt(), 1);
}

// The save's and the preview's refusals are the tab's validation notice, as the database's are.
TEST_F(CTeCadastroTest, SaveAndPreviewRefusalsAreTheTabsValidationNotice) {
    // No CFOP and no tax classification are chosen, so the save and then the preview each have
    // something to refuse.
    auto j = Abrir();
    Escolher(*j, "ID_REMETENTE_TIPO", "1 -");
    Escolher(*j, "ID_DESTINATARIO_TIPO", "1 -");
    QTest::keyClick(j.get(), Qt::Key_F12);
    EXPECT_EQ(UltimoTitulo(), framework::kTituloValidacaoCadastro);
    EXPECT_EQ(Ultimo(), QString::fromUtf8("Preencha os campos obrigatórios.\r\nID_CFOP"));
    // Emptied so that the count of one below belongs to the preview's button alone.
    janelas_->Dialogos.clear();
    QTest::mouseClick(j->btCalcularRTC, Qt::LeftButton);
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(UltimoTitulo(), framework::kTituloValidacaoCadastro);
    EXPECT_EQ(Ultimo(), mensagens_cte_cadastro::kInformeClassificacao);
}

TEST_F(CTeCadastroTest, ThePaperNoteEditorTakesThePagesAndKeepsTheTabOpen) {
    auto j = Abrir();
    // The button is on the sender's page, so that page is opened before the click.
    j->pgPrincipal->setCurrentIndex(2);
    j->btAdicionarNota->click();
    TfrmCTeNFCadastro* nota = j->EditorNota();
    ASSERT_NE(nota, nullptr);
    // While the note is open it is the active editor, so F12 and Esc sent to the window act on the
    // note and not on the CT-e.
    EXPECT_EQ(j->EditorAtivo(), nota);
    EXPECT_FALSE(j->pnCorpo->isVisible());
    EXPECT_TRUE(nota->isVisible());
    EXPECT_EQ(nota->lbDescTela->text(), "Nova nota fiscal");
    // Closing is refused while the note is open.
    EXPECT_FALSE(j->close());
    EXPECT_EQ(Ultimo(),
              QString::fromUtf8("Salve ou cancele a edição da nota fiscal antes de fechar "
                                "a ficha."));
    // F12 reaches the note's "Salvar": the four missing fields are listed, the editor stays.
    QTest::keyClick(j.get(), Qt::Key_F12);
    EXPECT_EQ(Ultimo(), QString::fromUtf8("Preencha os campos obrigatórios da nota fiscal.\r\n"
                                          "Série\r\nNúmero\r\nCFOP\r\nModelo"));
    // The same pointer proves that the refused save kept this editor and what was typed in it,
    // instead of opening a new one.
    EXPECT_EQ(j->EditorNota(), nota);
    // setText does not emit editingFinished, and setCurrentIndex does not emit activated. Each
    // field therefore needs its signal sent by hand before its value reaches the note's data.
    nota->edSerie->setText("1");
    emit nota->edSerie->editingFinished();
    nota->edNumero->setText("4455");
    emit nota->edNumero->editingFinished();
    nota->cbCFOP->setCurrentIndex(nota->cbCFOP->findData(5353));
    emit nota->cbCFOP->activated(nota->cbCFOP->currentIndex());
    nota->cbModelo->setCurrentIndex(2);
    emit nota->cbModelo->activated(2);
    // With the four fields filled, the same key now posts the note and closes its editor. From
    // here on the old nota pointer must not be used, and it is taken again when the editor is next
    // opened.
    QTest::keyClick(j.get(), Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_EQ(j->EditorNota(), nullptr);
    EXPECT_TRUE(j->pnCorpo->isVisible());
    MemoryTable& notas = j->Rascunho().Grupo(TGrupoEdicaoCTe::geNotas);
    ASSERT_EQ(notas.RecordCount(), 1);
    // The stored model is the code of the item and not its position: the item at index 2 has code
    // 4.
    EXPECT_EQ(notas.Value("ID_MODELO").toInt(), 4);
    EXPECT_EQ(notas.Value("ID_CTE").toInt(), 1);

    // Editing and cancelling with Esc leaves the row as it was.
    j->AbrirEditorNota(false);
    nota = j->EditorNota();
    ASSERT_NE(nota, nullptr);
    EXPECT_EQ(nota->lbDescTela->text(), "Editar nota fiscal");
    EXPECT_EQ(nota->edNumero->text(), "4455");
    // The typed number goes to the note's own draft and not to the row of the CT-e, so Esc only
    // has to drop that draft and 4455 stays.
    nota->edNumero->setText("9999");
    emit nota->edNumero->editingFinished();
    QTest::keyClick(j.get(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(j->EditorNota(), nullptr);
    EXPECT_EQ(notas.Value("NUMERO").toString(), "4455");
    // With the note closed, nothing keeps the tab open any longer.
    EXPECT_TRUE(j->PodeFechar());

    // Saved with the CT-e.
    Escolher(*j, "ID_REMETENTE_TIPO", "1 -");
    Escolher(*j, "ID_DESTINATARIO_TIPO", "1 -");
    // With no sender or recipient asked for, the CFOP is the last required field before the save
    // can go on.
    Escolher(*j, "ID_CFOP", "5353");
    j->Gravar();
    // Filtered by the CT-e and by the number 4455, so it also shows that the cancelled 9999 was
    // not what got saved.
    EXPECT_EQ(
        banco.Valor("select ID_MODELO from TB_CTE_NF where ID_CTE = 1 and NUMERO = '4455'").toInt(),
        4);
}

TEST_F(CTeCadastroTest, ANewNoteStartsWithTodayAndZeroAmounts) {
    auto j = Abrir();
    // The note editor is built on its own, without the CT-e's window around it. Preparar gives it
    // the notes' table and the CFOP list, and the last argument asks for a new note.
    TfrmCTeNFCadastro nota;
    nota.Preparar(j->Rascunho().Grupo(TGrupoEdicaoCTe::geNotas), j->ListaCFOP(), true);
    MemoryTable& r = nota.Rascunho();
    EXPECT_EQ(r.Value("DT_EMISSAO").toDate(), QDate::currentDate());
    // A null would also convert to a zero Currency, so the displayed 0,00 below is what tells the
    // two apart for the note's total.
    for (const char* c : {"VL_BASE_CALCULO_ICMS", "VL_BASE_CALCULO_ICMS_ST", "VL_ICMS",
                          "VL_ICMS_ST", "VL_NF", "VL_PRODUTOS"})
        EXPECT_EQ(r.Value(QString::fromLatin1(c)).value<Currency>(), Currency()) << c;
    EXPECT_EQ(nota.edValorNota->text(), "0,00");
    // The weight differs from the amounts: it starts empty, so that an unknown weight is not taken
    // for zero.
    EXPECT_TRUE(r.Value("PESO_TOTAL_EM_KG").isNull());
    // A field added to the note's table or taken from it shows up here, and the starting values
    // above should then be looked at again.
    EXPECT_EQ(r.FieldCount(), 15);
}

TEST_F(CTeCadastroTest, ReactivationReloadsTheCustomersOrSaysWhy) {
    auto j = Abrir();
    // Inserted after the window opened, so its customer list cannot hold number 12 yet.
    banco.Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO) values (12, 'NOVO', "
        "'L')");
    // Raising the version marks the customer list as changed, and the activation that follows
    // loads it again.
    registrations::IncrementarVersaoListaClientes();
    j->AtualizarAoAtivarAba();
    EXPECT_GE(j->SeletorRemetente->Combo->findData(12), 0);
    EXPECT_EQ(j->lblMensagem->text(), "");

    // Raised again so that the next activation has a reason to go to the database, which this time
    // cannot be reached.
    registrations::IncrementarVersaoListaClientes();
    platform::db::ConnectionParams p = banco.Params();
    // A database name that does not exist makes the connection fail as an unreachable server
    // would, while the open window and the test's own connection stay as they are.
    p.database = p.database + QStringLiteral(".inexistente");
    testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, p);
    j->AtualizarAoAtivarAba();
    // The working definition is put back right after the call, before any check, so that later
    // connections find the real database.
    testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco.Params());
    // Only the start of the message is compared, because what follows it is the detail of the
    // failure.
    EXPECT_TRUE(j->lblMensagem->text().startsWith(
        QString::fromUtf8("Não foi possível atualizar a lista de clientes. ")))
        << j->lblMensagem->text().toStdString();
}

TEST_F(CTeCadastroTest, TheTaxReformPreviewChecksItsInputsAndShowsTheDatabaseFigures) {
    // The classification is marked for the CT-e and not for the CT-e OS, so it is listed for the
    // model of this test.
    banco.Exec(
        "insert into TB_RTC_CLASSIFICACAO (CCLASSTRIB, CST_IBSCBS, DESCRICAO, IND_CTE, "
        "IND_CTEOS) values ('990001', '000', 'TRANSPORTE', '1', '0')");
    // The rates are percentages: 0.1 for the state, 0 for the municipality and 0.9 for the CBS.
    // The expected figures below come from them.
    banco.Exec(
        "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
        "ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS, CBS_PENDENTE) values ('990001', 'REGRA', "
        "'2026-01-01', '000', 0.1, 0, 0.9, 'N')");
    auto j = Abrir();
    Escolher(*j, "ID_REMETENTE_TIPO", "1 -");
    Escolher(*j, "ID_DESTINATARIO_TIPO", "1 -");
    Escolher(*j, "ID_CFOP", "5353");
    Digitar(*j, "VL_TOTAL_PRETACAO_SERVICO", "1000");
    Digitar(*j, "VL_TOTAL_A_RECEBER", "1000");
    Digitar(*j, "VL_ICMS", "120");
    // Entering the classification lists those of the model and the emission day.
    auto* classe = qobject_cast<QComboBox*>(j->Editor("RTC_CCLASSTRIB"));
    // The list is filled when the field takes the focus, so the events have to run before an item
    // can be looked up.
    classe->setFocus();
    QApplication::processEvents();
    EXPECT_GE(classe->findData("990001"), 0);
    Escolher(*j, "RTC_CCLASSTRIB", "990001");
    struct Caso {
        const char *pis, *cofins, *mensagem;
    };
    // Each case fails a different check: 0,005 has three decimals, -1 is negative, and an empty
    // Cofins is not taken as zero but has to be typed.
    for (const Caso& c :
         {Caso{"0,005", "0", "Informe os debitos proprios com no maximo duas casas decimais."},
          Caso{"-1", "0", "Informe o PIS proprio nao negativo; use zero se nao houver."},
          Caso{"0", "", "Informe a Cofins propria nao negativa; use zero se nao houver."}}) {
        j->edPisProprio->setText(QString::fromLatin1(c.pis));
        j->edCofinsProprio->setText(QString::fromLatin1(c.cofins));
        j->btCalcularRTC->click();
        EXPECT_EQ(Ultimo(), QString::fromLatin1(c.mensagem));
    }
    // The PIS still holds the 0 of the last case, so with this both own debits are zero and the
    // preview can be calculated.
    j->edCofinsProprio->setText("0");
    j->btCalcularRTC->click();
    // The service of 1000 less the ICMS of 120 gives the base of 880,00. From it come 0.1% = 0,88
    // for the state, 0% for the municipality and 0.9% = 7,92 for the CBS.
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, QString::fromUtf8("Informação"));
    EXPECT_EQ(Ultimo(), QString::fromUtf8("RTC: 990001\r\nBase: 880,00\r\nIBS UF: 0,88\r\nIBS "
                                          "município: 0,00\r\nCBS: 7,92"));

    // Without an emission date neither the preview nor the save goes on.
    const QVariant emissao = j->Valor("DT_HORA_EMISSAO");
    // The date is emptied in the header's data, after a copy was kept, and is put back for the
    // save below.
    j->Cabecalho().SetValue("DT_HORA_EMISSAO", QVariant());
    j->btCalcularRTC->click();
    EXPECT_EQ(Ultimo(), mensagens_cte_cadastro::kInformeModeloData);
    EXPECT_EQ(Erro<ERecusa>([&] { j->Gravar(); }), mensagens_cte_cadastro::kInformeModeloData);
    j->Cabecalho().SetValue("DT_HORA_EMISSAO", emissao);
    j->edPisProprio->setText("2,50");
    j->Gravar();
    EXPECT_EQ(teste::Decimal(banco.Valor("select PIS_PROPRIO from TB_CTE_RTC_FEDERAL")), 2.5);
    // The stored CBS is the figure the preview showed, 0.9% of 880,00.
    EXPECT_EQ(teste::Decimal(banco.Coluna(1, 1, "RTC_VL_CBS")), 7.92);
    // A new situation zeroes the ICMS amounts and disables them.
    Escolher(*j, "ID_SITUACAO_TRIBUTARIA", "41 -");
    // The 120 typed earlier must go, because a closed field that kept its amount would still be
    // saved.
    EXPECT_EQ(j->Valor("VL_ICMS").value<Currency>(), Currency());
    EXPECT_FALSE(j->Editor("VL_ICMS")->isEnabled());
    EXPECT_FALSE(j->Editor("VL_PERC_REDUCAO_BC")->isEnabled());
    Escolher(*j, "ID_SITUACAO_TRIBUTARIA", "60 -");
    // Situation 60 opens the credit field but not the base reduction, so the situation decides for
    // each field on its own.
    EXPECT_TRUE(j->Editor("VL_CRED_ICMS_OUT_PRES")->isEnabled());
    EXPECT_FALSE(j->Editor("VL_PERC_REDUCAO_BC")->isEnabled());
}

TEST_F(CTeCadastroTest, ACTeOSWithAShortTAFIsNotSaved) {
    // The five-digit TAF is the obstacle under test. The CFOP, the parties and the service data
    // are filled in so that no other check stops the save first.
    banco.Exec(
        "update TB_CTE set ID_MODELO = 1, ID_TIPO_SERVICO = 5, ID_CFOP = 5353, "
        "ID_REMETENTE_TIPO = 1, ID_DESTINATARIO_TIPO = 1, OS_TAF = '12345', "
        "OS_SERV_DESCRICAO = 'PASSAGEIROS', OS_SERV_QUANTIDADE = 3 where ID_CTE = 1");
    auto j = Abrir();
    Digitar(*j, "OS_SERV_DESCRICAO", "EXCURSAO");
    EXPECT_EQ(Erro<ERecusa>([&] { j->Gravar(); }),
              QString::fromUtf8("O TAF deve conter 12 dígitos."));
    // The new description was in the draft, but the refusal comes without anything being written,
    // so the old text is still in the database.
    EXPECT_EQ(banco.Coluna(1, 1, "OS_SERV_DESCRICAO").toString(), "PASSAGEIROS");
    // An empty TAF is accepted, and only one of the wrong length is refused. A new window is
    // opened because the first one still holds the short TAF in its draft.
    banco.Exec("update TB_CTE set OS_TAF = null where ID_CTE = 1");
    auto k = Abrir();
    Digitar(*k, "OS_SERV_DESCRICAO", "EXCURSAO");
    k->Gravar();
    EXPECT_EQ(banco.Coluna(1, 1, "OS_SERV_DESCRICAO").toString(), "EXCURSAO");
}

TEST_F(CTeCadastroTest, TheOtherDeliveryPlaceMasksItsDocumentByPersonKind) {
    auto j = Abrir();
    // The page of the parties has to be current, because the last checks follow the focus into one
    // of its fields.
    j->pgPrincipal->setCurrentIndex(3);
    Escolher(*j, "ID_DESTINATARIO_TIPO", "0 -");
    Escolher(*j, "ENTREGA_DESTINATARIO_OUTRO", "Sim");
    auto* documento = qobject_cast<QLineEdit*>(j->Editor("ENTREGA_OUTRO_CPFCNPJ"));
    // Before the box is ticked the field takes a CPF, with places for 11 digits.
    EXPECT_EQ(documento->inputMask(), "999.999.999-99;_");
    Digitar(*j, "ENTREGA_OUTRO_CPFCNPJ", "12345678909");
    // The dots and the dash belong to the mask, and only the typed digits are stored.
    EXPECT_EQ(Texto(*j, "ENTREGA_OUTRO_CPFCNPJ"), "12345678909");
    auto* juridica = qobject_cast<QCheckBox*>(j->Editor("ENTREGA_OUTRO_TIPO_JURIDICA"));
    ASSERT_NE(juridica, nullptr);
    juridica->click();
    QApplication::processEvents();
    EXPECT_EQ(Texto(*j, "ENTREGA_OUTRO_TIPO_JURIDICA"), "S");
    // The document typed as a CPF cannot be part of a CNPJ, so changing the kind of person clears
    // it along with changing the mask.
    EXPECT_TRUE(j->Valor("ENTREGA_OUTRO_CPFCNPJ").isNull());
    EXPECT_EQ(documento->inputMask(), "99.999.999/9999-99;_");
    // focusWidget gives the child of the window that last received the focus, so the check does
    // not need the window to be active on the desktop.
    EXPECT_EQ(j->focusWidget(), documento);
    // The receiver's details follow "Recebedor retira".
    Escolher(*j, "RECEBEDOR_RETIRA", "Sim");
    EXPECT_TRUE(j->Editor("RECEBEDOR_DETALHES")->isEnabled());
    // Typed while the field is open, so that the answer "Não" has a text to clear as well as a
    // field to close.
    Digitar(*j, "RECEBEDOR_DETALHES", "RETIRA NO TERMINAL");
    Escolher(*j, "RECEBEDOR_RETIRA", QString::fromUtf8("Não"));
    EXPECT_TRUE(j->Valor("RECEBEDOR_DETALHES").isNull());
    EXPECT_FALSE(j->Editor("RECEBEDOR_DETALHES")->isEnabled());
}

}  // namespace
}  // namespace transport
