// The manifest edit tab offscreen at 1366x768 over the real edit session on Firebird: a new
// manifest with the company's defaults and its pages, the state follow-ups, the pending items and
// the save, the adders, the vehicle and driver look-ups, the trailer and toll editors, closing
// with an editor open, the CIOT actions and the lock after an outcome that is not known.
#include "transport/mdfe/telas/ui/frm_mdfe_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/fxutil/cpf_cnpj.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/grade_dados.h"
#include "testsupport/janela_modal.h"
#include "testsupport/relay_tcp.h"
#include "transport/ciot/composicao/store/composicao_ciot.h"
#include "transport/ciot/telas/ui/frm_ciot_seletor.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/testing/banco_mdfe_teste.h"
#include "transport/mdfe/manifesto/testing/tela_mdfe_teste.h"
#include "transport/mdfe/telas/core/regras_cadastro_mdfe.h"
#include "transport/mdfe/telas/testing/telas_mdfe_teste.h"
#include "transport/testing/erro_transporte_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace transport {
namespace {

using G = TGrupoEdicaoMDFe;
namespace txt = textos_cadastro_mdfe;

// The last two digits of kCPF and kCNPJ are check digits, and both numbers pass. The refusal cases
// change the final digit, so 52998224725 becomes 52998224726, and the first eleven digits of kCNPJ
// serve as a CPF that fails.
const QString kCPF = QStringLiteral("52998224725");
const QString kCNPJ = QStringLiteral("11222333000181");

// Runs the real tab against the database in banco, while the dialogs land in exibidor, where the
// tests queue answers and read the last notice. Both members come from the base fixture. The
// collaborators and the two edit hooks are set through static or free functions, so they outlive a
// tab and have to be reset around a test.
class CadastroMDFeTelaTest : public teste::TelaMDFeTest {
protected:
    CadastroMDFeTelaTest() : TelaMDFeTest(framework::kDefinicaoConexao) {}
    // The base fixture goes first, because the statement below needs banco ready. Company 1 gets
    // state SP and series 3, which a new manifest then takes as its defaults.
    void SetUp() override {
        TelaMDFeTest::SetUp();
        TfrmMDFeCadastro::DefinirServicos({});
        // "update or insert ... matching" leaves one row for company 1 whether or not the schema
        // already brought one.
        banco.Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_UF, EMP_MDFE_SERIE, "
            "EMP_IND_ATIV) values (1, 'SP', 3, '1') matching (EMP_IDEMPRESA)");
    }
    // The services and hooks installed by the tests capture test locals by reference, such as
    // counters and the relay. Those locals are gone once the body ends, so the functions must be
    // emptied before a later test can call them.
    void TearDown() override {
        TelaMDFeTest::TearDown();
        TfrmMDFeCadastro::DefinirServicos({});
        DefinirAntesDeRelerCIOTMDFe({});
        DefinirAntesDeConfirmarEdicaoMDFe({});
    }
    // Number 0 opens a new manifest, and a number with its series opens a saved one. The
    // unique_ptr owns the tab, so delete-on-close is turned off; otherwise closing it would free
    // the object a second time. The events are processed after show() so that visibility, geometry
    // and focus can be checked.
    std::unique_ptr<TfrmMDFeCadastro> Tab(int numero = 0, int serie = 0) {
        auto f = std::make_unique<TfrmMDFeCadastro>();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->Abrir(numero, serie, banco.Definicao());
        f->resize(1366, 768);
        f->show();
        QApplication::processEvents();
        return f;
    }
    // Runs f and gives back the message of the ERecusa it raises. An empty result stands for a
    // call that went through, which is how a successful save is asserted.
    template <class F>
    QString Erro(F&& f) {
        return ::transport::teste::Erro<platform::base::ERecusa>(std::forward<F>(f));
    }
    // Picks by visible text, as a user would, and the index change sets off the tab's follow-ups.
    // A missing text fails the ASSERT, which leaves this helper but not the calling test, so later
    // expectations may fail as a consequence.
    static void Escolher(QComboBox* c, const QString& texto) {
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
    }
    // Everything the save needs: loading and unloading places, body, plate, tare, wheels, driver.
    void Preencher(TfrmMDFeCadastro& f) {
        ::transport::teste::PreencherCadastroMDFe(f, QStringLiteral("abc-1234"), kCPF);
    }
    // A manifest authorised earlier for the look-ups.
    void Historico(int numero, const char* placa, const char* uf, const char* tara,
                   const char* cpf = nullptr, const char* nome = nullptr) {
        // Stored under series 1 with a fixed issue date. The plate goes in exactly as given, so a
        // caller can store it with a hyphen and check that the look-up still finds it.
        banco.Exec(
            "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_SITUACAO, VEICULO_PLACA, "
            "VEICULO_UF, VEICULO_TARA) values (?, 1, '2026-12-20 08:00', 'E', ?, ?, ?)",
            {numero, placa, uf, tara});
        // The driver row is optional: without a CPF the manifest gives history for the vehicle
        // alone.
        if (cpf)
            banco.Exec(
                "insert into TBMDFE_CONDUTORES (ID_MDFE, ID_SERIE, ID_CPF, NOME) values (?, 1, "
                "?, ?)",
                {numero, cpf, nome});
    }
    // Builds a confirmed operation whose origin is manifest 1 of series 1 and whose tractor has
    // the plate used by Manifesto(). The configuration comes first because the operation row
    // refers to it by ID_CONFIG 1. Some tests call this twice, so that step has to bear repeating.
    void OperacaoCIOT(qint64 id, const char* ciot) {
        banco.ConfiguracaoCIOT();
        banco.Exec(
            "insert into TBCIOT_OPERACAO (ID_OPERACAO, ID_CONFIG, MODALIDADE, SITUACAO, "
            "MDFE_ORIGEM, SERIE_ORIGEM, CIOT, DOC_GERADOR, NCM) values (?, 1, 'LOTACAO', "
            "'CONFIRMADO', 1, 1, ?, '12345678000195', '10019900')",
            {id, QString::fromLatin1(ciot)});
        banco.Exec(
            "insert into TBCIOT_VEICULO (ID_OPERACAO, SEQUENCIA, TIPO_UNIDADE, PLACA) values (?, "
            "1, 'TRACAO', 'ABC1234')",
            {id});
        // The leg's ORIGEM_CEP is what the reuse tests later expect in the loading postcode field.
        banco.Exec(
            "insert into TBCIOT_TRECHO (ID_OPERACAO, SEQUENCIA, ORIGEM_MUNICIPIO, "
            "DESTINO_MUNICIPIO, ORIGEM_CEP) values (?, 1, 3550308, 3509502, '01001000')",
            {id});
    }
    // An open road manifest 1 of series 1, saved.
    void Manifesto(int modalidade = 0) {
        // This manifest has series 1, not the company's default 3, so tabs on it are opened with
        // Tab(1, 1). Its modality is a parameter because the CIOT actions accept road (0) and
        // refuse another value.
        banco.Exec(
            "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_SITUACAO, ID_MODALIDADE, "
            "VEICULO_PLACA, ID_TIPO_EMITENTE, ID_UF_INICIAL, ID_UF_FINAL) values (1, 1, "
            "'2027-01-01 08:00', 'A', ?, 'ABC1234', 0, 'SP', 'SP')",
            {modalidade});
    }
};

// Follows one unsaved tab from its defaults through the state changes to adding and removing a
// route row. The final check that no dialog appeared covers the whole sequence.
TEST_F(CadastroMDFeTelaTest, ANewManifestOpensWithItsPagesDefaultsAndStateFollowUps) {
    auto f = Tab();
    EXPECT_EQ(f->lbDescTela->text(), "MDF-e");
    EXPECT_FALSE(f->lbCodigo->isVisible()) << "no code for a new manifest";
    QStringList paginas;
    for (int i = 0; i < f->pgMDFe->count(); ++i)
        paginas.append(f->pgMDFe->tabText(i));
    EXPECT_EQ(paginas, QStringList({"Principal", "Rodoviário", "Município de Descarramento",
                                    "Totalizadores", "Informações Adicionais"}));
    QStringList sub;
    for (int i = 0; i < f->pgRodoviario->count(); ++i)
        sub.append(f->pgRodoviario->tabText(i));
    EXPECT_EQ(
        sub, QStringList({"Veículo de Tração", "Reboque", "CIOT", "Contratantes", "Vale Pedágio"}));
    // The company's defaults: its state, series 3, a carrier (emitter 0), road, normal.
    EXPECT_EQ(f->edModelo->text(), "58");
    // Series 3 of the company row, shown padded to three digits.
    EXPECT_EQ(f->edSerie->text(), "003");
    EXPECT_EQ(f->cbTipoEmitente->currentText(), "0 - Prestador de serviços de transporte");
    EXPECT_EQ(f->cbModalidade->currentText(), "0 - Rodoviário");
    EXPECT_EQ(f->cbFormaEmissao->currentText(), "0 - Normal");
    EXPECT_EQ(f->cbUFInicial->currentText(), "SP");
    EXPECT_EQ(f->cbUFFinal->currentText(), "SP");
    EXPECT_EQ(f->cbVeiculoUF->currentText(), "SP");
    EXPECT_EQ(f->edEAN->text(), "SEM GTIN");
    EXPECT_EQ(f->cbUFPercurso->currentText(), "SP") << "the route picker preset";
    EXPECT_EQ(f->edUFCarregamento->text(), "SP");
    EXPECT_FALSE(f->edUFCarregamento->isEnabled());
    // findData searches by municipality code and gives -1 when the code is absent, so a result of
    // 0 or more means the list for SP was loaded.
    EXPECT_GE(f->cbMunicipioCarregamento->findData(3550308), 0);
    EXPECT_GE(f->cbMunicipioDescarregamento->findData(3509502), 0);
    EXPECT_TRUE(f->btConfirma->isVisible());
    EXPECT_EQ(f->btConfirma->text(), "Salvar");
    EXPECT_EQ(f->btCancela->text(), "Cancelar");
    // Maps the button's lower right corner into the tab's coordinates, which shows that the save
    // button is not pushed out of the 1366x768 area.
    EXPECT_TRUE(
        f->rect().contains(f->btConfirma->mapTo(f.get(), f->btConfirma->rect().bottomRight())));
    // The owner's six fields follow the check box.
    EXPECT_FALSE(f->edPropRNTRC->isEnabled());
    f->ckProprietario->setChecked(true);
    EXPECT_TRUE(f->edPropRNTRC->isEnabled());
    // The check box does more than enable the fields: it also writes "S" into the header row of
    // the edit session.
    EXPECT_EQ(f->Edicao()->ObterDados(G::mdCabecalho).Value(0, "EMI_N_PROP").toString(), "S");
    // The focus on the first field.
    f->FocarCampos();
    EXPECT_EQ(f->focusWidget(), f->cbTipoEmitente);

    // The state follow-ups reload the municipality lists.
    Escolher(f->cbUFInicial, "RJ");
    EXPECT_EQ(f->edUFCarregamento->text(), "RJ");
    // The pair of checks shows that the list was replaced and not extended: the RJ code is now
    // found and the SP code, found before, is gone.
    EXPECT_GE(f->cbMunicipioCarregamento->findData(3304557), 0);
    EXPECT_LT(f->cbMunicipioCarregamento->findData(3550308), 0);
    Escolher(f->cbUFFinal, "MG");
    EXPECT_EQ(f->edUFDescarregamento->text(), "MG") << "both editors of the final state";
    EXPECT_GE(f->cbMunicipioDescarregamento->findData(3106200), 0);
    // The final state has a combo and an edit on the same value. The change above went from combo
    // to edit; this one goes from edit to combo, and the unloading municipalities must follow in
    // both directions.
    f->edUFDescarregamento->setText("RJ");
    EXPECT_EQ(f->cbUFFinal->currentText(), "RJ");
    EXPECT_GE(f->cbMunicipioDescarregamento->findData(3304557), 0);
    // "Excluir" only with rows.
    EXPECT_FALSE(f->btExcluirCarregamento->isEnabled());
    EXPECT_FALSE(f->btExcluirPercurso->isEnabled());
    // The route picker opened with a state already chosen, so a click is enough to add a row.
    // Adding and removing it takes the delete button through enabled and back to disabled.
    f->btIncluirPercurso->click();
    EXPECT_EQ(f->Linhas(G::mdPercurso).RecordCount(), 1);
    EXPECT_TRUE(f->btExcluirPercurso->isEnabled());
    f->btExcluirPercurso->click();
    EXPECT_EQ(f->Linhas(G::mdPercurso).RecordCount(), 0);
    EXPECT_FALSE(f->btExcluirPercurso->isEnabled());
    EXPECT_TRUE(exibidor->Dialogos.isEmpty()) << UltimoAviso().toStdString();
}

// Goes from an empty form to a stored manifest: first the direct refusal, then the same refusal
// through the button, then a CIOT left in its inputs, and finally a save read back from the
// database and from a second tab.
TEST_F(CadastroMDFeTelaTest, SavingListsThePendingItemsRefusesATypedCIOTAndThenSaves) {
    auto f = Tab();
    f->btConfirma->click();  // the tab's own handler: save callback not bound, nothing
    // Called directly, Gravar raises one refusal that carries the pending items together,
    // separated by CR LF, in place of stopping at the first.
    EXPECT_EQ(Erro([&] { f->Gravar(); }),
              "Informe o local de carregamento.\r\nInforme o local de descarregamento.\r\nInforme "
              "o tipo de carroceria do veículo.\r\nInforme a placa do veículo.\r\nInforme a tara "
              "do veículo.\r\nInforme o tipo de rodado do veículo.\r\nInforme o condutor.");
    // Through the base's save handler the notice is "Validação do cadastro" and the tab stays.
    f->ConfigurarAcoes([&] { f->Gravar(); }, [] {});
    // With the actions bound, the refusal raised by Gravar no longer reaches the caller: the
    // base's handler turns it into a notice.
    f->btConfirma->click();
    EXPECT_EQ(UltimoTitulo(), framework::kTituloValidacaoCadastro);
    EXPECT_TRUE(UltimoAviso().startsWith("Informe o local de carregamento."))
        << UltimoAviso().toStdString();

    Preencher(*f);
    EXPECT_EQ(f->edPlaca->text(), "abc-1234");
    // The code is typed but not added to the grid, so saving now would silently drop it. The save
    // is refused until the inputs are empty or the item has been added.
    f->edCIOT->setText("123456789012");
    EXPECT_EQ(Erro([&] { f->Gravar(); }), txt::kPendenciaCIOT);
    f->edCIOT->clear();
    f->edCIOTDocumento->setText(kCPF);
    EXPECT_EQ(Erro([&] { f->Gravar(); }), txt::kPendenciaCIOT) << "the document alone counts";
    f->edCIOTDocumento->clear();
    // Typed with a decimal comma; the stored value read below is 1500.50.
    f->edValorMercadoria->setText("1500,50");
    f->edInfContribuinte->setPlainText("CARGA FRAGIL");
    EXPECT_EQ(Erro([&] { f->Gravar(); }), "");
    EXPECT_TRUE(f->TemGravacaoConfirmada());
    EXPECT_FALSE(f->Bloqueada());
    EXPECT_EQ(f->Edicao()->Numero(), 1);
    // Joins the columns into one string so that a single comparison covers them. In Firebird ||
    // gives null as soon as one operand is null, so a column left unwritten empties the whole
    // result. The series 3 comes first, followed by the plate, typed as abc-1234 and stored as
    // ABC1234.
    EXPECT_EQ(banco
                  .Scalar("select ID_SERIE || VEICULO_PLACA || VEICULO_TIPO_CARROCERIA || "
                          "VEICULO_TIPO_RODADO || VEICULO_TARA || TOTF_VLR_TOT_MERCADORIA || "
                          "INF_ADIC_CONTRIBUINTE from TBMDFE where ID_MDFE = 1")
                  .toString(),
              "3ABC1234238500.001500.50CARGA FRAGIL");
    // The arguments are manifest 1 and series 3, the number and the default series that the new
    // manifest received.
    EXPECT_EQ(banco.Contar("TBMDFE_LOCAL_CARREGAMENTO", 1, 3), 1);
    EXPECT_EQ(banco.Contar("TBMDFE_LOCAL_DESCARREGAMENTO", 1, 3), 1);
    EXPECT_EQ(banco.Scalar("select NOME || ID_CPF from TBMDFE_CONDUTORES").toString(),
              "JOSE DA SILVA" + kCPF);

    // Reopened for editing: the code shown, the rows in the grids.
    auto g = Tab(1, 3);
    EXPECT_TRUE(g->lbCodigo->isVisibleTo(g.get()));
    EXPECT_EQ(g->lbCodigo->text(), "1");
    // The first tab still showed the text as typed; a reopened tab shows the normalised plate from
    // the stored row.
    EXPECT_EQ(g->edPlaca->text(), "ABC1234");
    EXPECT_EQ(g->Linhas(G::mdCondutores).RecordCount(), 1);
    EXPECT_EQ(g->Linhas(G::mdCarregamento).Value("lookCidade").toString(), "São Paulo");
    EXPECT_TRUE(g->btExcluirCondutor->isEnabled());
}

// Takes the item adders in turn. A refused item leaves the row count alone, and an accepted one
// adds a single row, so the counts carry over from step to step and the order of the blocks
// matters.
TEST_F(CadastroMDFeTelaTest, AddersCheckTheirDocumentsAndCIOTCodes) {
    auto f = Tab();
    // Driver: the CPF check raises before anything is added.
    f->edNomeCondutor->setText("MARIA");
    f->edCPFCondutor->setText("52998224726");
    f->btIncluirCondutor->click();
    // The expected text comes from the validator itself, so a change in its wording does not break
    // this check.
    EXPECT_EQ(UltimoAviso(), platform::fxutil::ValidarCPF("52998224726"));
    EXPECT_EQ(f->Linhas(G::mdCondutores).RecordCount(), 0);
    f->edCPFCondutor->setText(kCPF);
    f->btIncluirCondutor->click();
    EXPECT_EQ(f->Linhas(G::mdCondutores).RecordCount(), 1);
    EXPECT_TRUE(f->edNomeCondutor->text().isEmpty()) << "the inputs cleared";
    // The focus returns to the first input, ready for the next driver to be typed.
    EXPECT_EQ(f->focusWidget(), f->edNomeCondutor);

    // Contractor by option, the alphanumeric CNPJ accepted.
    const QString alfa = QStringLiteral("12ABC34501DE") +
                         platform::fxutil::CalcularDigitosCNPJ(QStringLiteral("12ABC34501DE"));
    // One attempt to add a contractor: which radio button is chosen, the document typed, and
    // whether a row should result.
    struct Caso {
        bool cpf;
        QString documento;
        bool aceito;
    };
    // The running total goes 0, 1, 1, 2, 3: a CNPJ cut to eleven digits fails as a CPF, a CPF
    // fails as a CNPJ, and the other three are taken. The alphanumeric CNPJ is therefore at row
    // index 2, where it is read afterwards.
    const Caso casos[] = {
        {true, kCNPJ.left(11), false}, {true, kCPF, true},  {false, kCPF, false},
        {false, kCNPJ, true},          {false, alfa, true},
    };
    int linhas = 0;
    for (const Caso& c : casos) {
        (c.cpf ? f->rbContratanteCPF : f->rbContratanteCNPJ)->setChecked(true);
        // Lower case matters just for the alphanumeric CNPJ, which must end up in the grid in
        // upper case.
        f->edContratante->setText(c.documento.toLower());
        f->btIncluirContratante->click();
        linhas += c.aceito ? 1 : 0;
        EXPECT_EQ(f->Linhas(G::mdContratantes).RecordCount(), linhas) << c.documento.toStdString();
    }
    EXPECT_EQ(f->Linhas(G::mdContratantes).ValueAt(2, 0).toString(), alfa) << "letters kept";
    EXPECT_TRUE(f->btExcluirContratante->isEnabled());

    // External CIOT: each message as the warning "CIOT" with its focus, then the repeat.
    struct CasoCIOT {
        // An empty mensagem marks the attempt that should be accepted, and foco is the input
        // expected to hold the focus after the click.
        QString codigo;
        QString documento;
        QString mensagem;
        QWidget* foco;
    };
    // The order of these rows matters. The fifth adds the code and the sixth repeats it, so the
    // duplicate refusal depends on the row before it. Of the six attempts, one leaves a row in the
    // grid.
    const CasoCIOT ciots[] = {
        {"", "", "Informe o código CIOT e o CPF ou CNPJ de quem o gerou.", f->edCIOT},
        {"12345678901", kCPF, "Informe o código CIOT com 12 dígitos.", f->edCIOT},
        {"123456789012", "", "Informe o CPF ou CNPJ de quem gerou o CIOT.", f->edCIOTDocumento},
        {"123456789012", "52998224726", platform::fxutil::ValidarCPF("52998224726"),
         f->edCIOTDocumento},
        {"123456789012", kCPF, "", f->edCIOT},
        {"123456789012", kCPF, "O código informado já está vinculado a este MDF-e.", f->edCIOT},
    };
    for (const CasoCIOT& c : ciots) {
        // Without this, the accepted attempt would still see the previous refusal as the last
        // notice and its empty message would not match.
        exibidor->Dialogos.clear();
        f->edCIOT->setText(c.codigo);
        f->edCIOTDocumento->setText(c.documento);
        f->btIncluirCIOT->click();
        EXPECT_EQ(UltimoAviso(), c.mensagem) << c.codigo.toStdString();
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(UltimoTitulo(), "CIOT");
        }
        EXPECT_EQ(f->focusWidget(), c.foco) << c.mensagem.toStdString();
    }
    EXPECT_EQ(f->Linhas(G::mdCIOT).RecordCount(), 1);
    // The generator's CNPJ takes letters, upper-cased by its mask.
    f->rbCIOTCNPJ->setChecked(true);
    f->edCIOT->setText("999999999999");
    f->edCIOTDocumento->setText(alfa.toLower());
    f->btIncluirCIOT->click();
    ASSERT_EQ(f->Linhas(G::mdCIOT).RecordCount(), 2);
    // Row 1 is the second CIOT and column 1 its document; the code is in column 0.
    EXPECT_EQ(f->Linhas(G::mdCIOT).ValueAt(1, 1).toString(), alfa);

    // Seals and authorised parties (no check on the latter).
    f->btIncluirLacre->click();
    EXPECT_EQ(f->focusWidget(), f->edLacre) << "an empty seal takes the focus";
    EXPECT_EQ(f->Linhas(G::mdLacres).RecordCount(), 0);
    f->edLacre->setText("L-77");
    f->btIncluirLacre->click();
    EXPECT_EQ(f->Linhas(G::mdLacres).RecordCount(), 1);
    // The same seal again would break the save on the table's key: refused at once.
    f->edLacre->setText("L-77");
    f->btIncluirLacre->click();
    EXPECT_EQ(UltimoAviso(), "O item informado já consta neste MDF-e.");
    EXPECT_EQ(f->Linhas(G::mdLacres).RecordCount(), 1);
    // Linhas is what the grid shows and ObterDados is the session's own data. Both are counted,
    // because a duplicate hidden from the grid but left in the session would still reach the save.
    EXPECT_EQ(f->Edicao()->ObterDados(G::mdLacres).RowCount(), 1) << "the new row undone";
    EXPECT_TRUE(f->btExcluirLacre->isEnabled());
    f->rbAutorizadoCNPJ->setChecked(true);
    f->edAutorizado->setText(kCNPJ);
    f->btIncluirAutorizado->click();
    EXPECT_EQ(f->Linhas(G::mdAutorizados).Value("N_DOC").toString(), kCNPJ);
    f->btExcluirLacre->click();
    EXPECT_EQ(f->Linhas(G::mdLacres).RecordCount(), 0);
    EXPECT_FALSE(f->btExcluirLacre->isEnabled());
}

// An item added twice is refused by the tab's validation notice, the rows as they were.
TEST_F(CadastroMDFeTelaTest, AnItemAddedTwiceIsTheTabsValidationNotice) {
    auto f = Tab();
    for (int i = 0; i < 2; ++i) {
        f->edLacre->setText("L-77");
        // Sends mouse events in place of calling click(), so on the second pass the refusal is
        // raised inside Qt's event delivery. An exception must not cross that, so it has to end as
        // a notice.
        QTest::mouseClick(f->btIncluirLacre, Qt::LeftButton);
    }
    EXPECT_EQ(UltimoTitulo(), framework::kTituloValidacaoCadastro);
    EXPECT_EQ(UltimoAviso(), "O item informado já consta neste MDF-e.");
    EXPECT_EQ(f->Linhas(G::mdLacres).RecordCount(), 1);
    EXPECT_EQ(f->Edicao()->ObterDados(G::mdLacres).RowCount(), 1);
}

// Covers the two searches over earlier manifests. A search with nothing to offer writes to the
// message label without a dialog; one that finds data asks before it fills the fields.
TEST_F(CadastroMDFeTelaTest, VehicleAndDriverLookUps) {
    auto f = Tab();
    // No history: the plate normalised and the no-data message.
    f->edPlaca->setText("abc-1234");
    f->btBuscarPlaca->click();
    EXPECT_EQ(f->edPlaca->text(), "ABC1234");
    EXPECT_EQ(f->lblMensagem->text(), txt::kSemDadosVeiculo);
    EXPECT_TRUE(exibidor->Dialogos.isEmpty());

    // With history: the question with UF and tare; No keeps, Yes fills.
    Historico(50, "ABC-1234", "PR", "12500", "52998224725", "JOAO PEREIRA");
    // Emptied so that answering No can be seen to leave the field untouched.
    f->edTara->clear();
    // The answer is queued before the click, because the question is asked and answered while the
    // click is still running.
    exibidor->ResponderDialogo(framework::mrNo);
    f->btBuscarPlaca->click();
    // The history row holds ABC-1234 and the field ABC1234, so the match does not depend on the
    // hyphen.
    EXPECT_EQ(UltimoAviso(),
              "Preencher o veículo ABC1234 com UF PR e tara de 12500 kg do último MDF-e? Confira "
              "os dados da viagem.");
    // The flags are masked because the value can combine the default button with other options.
    EXPECT_EQ(exibidor->Dialogos.last().BotaoDefault & framework::MB_DEFBUTTON2,
              framework::MB_DEFBUTTON2)
        << "No is the default";
    EXPECT_TRUE(f->edTara->text().isEmpty());
    exibidor->ResponderDialogo(framework::mrYes);
    f->btBuscarPlaca->click();
    EXPECT_EQ(f->cbVeiculoUF->currentText(), "PR");
    EXPECT_EQ(f->edTara->text(), "12500,00");

    // An empty plate opens the pick list; cancelling it ends the look-up.
    TfrmMDFeCadastro::TServicos s;
    int escolhas = 0;
    // The first call plays a cancelled pick, with an empty plate and false. The second returns
    // xyz-9876 and true, so the same button can be tried both ways.
    s.SelecionarPlaca = [&](QWidget*, const QString&, QString& placa) {
        ++escolhas;
        placa = escolhas == 1 ? QString() : QStringLiteral("xyz-9876");
        return escolhas > 1;
    };
    // Installed after the tab was opened and still effective, so the tab must look the services up
    // when it uses them and not keep those of its opening.
    TfrmMDFeCadastro::DefinirServicos(s);
    f->edPlaca->clear();
    f->btBuscarPlaca->click();
    EXPECT_EQ(escolhas, 1);
    EXPECT_TRUE(f->edPlaca->text().isEmpty());
    f->btBuscarPlaca->click();
    // A picked plate goes through the same normalisation as a typed one.
    EXPECT_EQ(f->edPlaca->text(), "XYZ9876");

    // Driver look-up: an invalid CPF, a CPF without history, then the question.
    f->edCPFCondutor->setText("123");
    f->btBuscarCondutor->click();
    EXPECT_EQ(f->lblMensagem->text(), txt::kCPFBuscaInvalido);
    // This CPF has correct check digits but no earlier manifest, so it gets a different message
    // from the malformed 123.
    f->edCPFCondutor->setText("11144477735");
    f->btBuscarCondutor->click();
    EXPECT_EQ(f->lblMensagem->text(), txt::kCondutorSemHistorico);
    f->edCPFCondutor->setText(kCPF);
    exibidor->ResponderDialogo(framework::mrYes);
    f->btBuscarCondutor->click();
    EXPECT_EQ(UltimoAviso(), "Usar JOAO PEREIRA como nome do condutor?");
    EXPECT_EQ(f->edNomeCondutor->text(), "JOAO PEREIRA");
}

// Takes both child editors through insert, refused save, save, change and delete. A confirmed row
// appears in the session data and a cancelled one leaves no trace. The tab refuses to close while
// either editor is open.
TEST_F(CadastroMDFeTelaTest, TollAndTrailerEditorsAndClosingWithOneOpen) {
    auto f = Tab();
    EXPECT_FALSE(f->btAlterarPedagio->isEnabled());
    f->btIncluirPedagio->click();
    // The pointer is valid just while this editor is open. After a save or a cancel the tab
    // returns null, so it must be fetched again for the next one.
    TfrmMDFeValePedagioCadastro* v = f->EditorValePedagio();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(f->EditorAtivo(), v);
    EXPECT_EQ(v->lbDescTela->text(), "Vale-pedágio");
    EXPECT_FALSE(f->pgMDFe->isVisible()) << "shown in place of the tab's parts";
    EXPECT_TRUE(v->btConfirma->isVisible());
    EXPECT_FALSE(f->CloseQuery());
    EXPECT_EQ(UltimoAviso(), txt::kFecharComValePedagio);

    v->btConfirma->click();
    EXPECT_EQ(UltimoAviso(),
              "Preencha os campos obrigatórios.\r\nCNPJ do fornecedor\r\nNúmero do "
              "comprovante\r\nValor");
    EXPECT_EQ(f->EditorValePedagio(), v) << "the editor stays open";
    v->edFornecedor->setText(kCNPJ);
    v->edComprovante->setText("C-1");
    v->edValor->setValue(-5);
    v->btConfirma->click();
    EXPECT_EQ(UltimoAviso(), txt::kValorNegativo);
    v->edValor->setValue(37.5);
    // The payer has a single field for both kinds of document: eleven digits are answered with the
    // CPF check's text and, below, fourteen with that of the CNPJ check. The prefix tells the user
    // which field is meant.
    v->edPagador->setText("52998224726");
    v->btConfirma->click();
    EXPECT_EQ(UltimoAviso(), "Documento do responsável pelo pagamento: " +
                                 platform::fxutil::ValidarCPF("52998224726"));
    v->edPagador->setText("11222333000182");
    v->btConfirma->click();
    EXPECT_EQ(UltimoAviso(), "Documento do responsável pelo pagamento: " +
                                 platform::fxutil::ValidarCNPJ("11222333000182"));
    v->edPagador->clear();
    v->btConfirma->click();
    EXPECT_EQ(f->EditorValePedagio(), nullptr);
    EXPECT_EQ(f->EditorAtivo(), f.get());
    EXPECT_TRUE(f->CloseQuery());
    // A reference, not a copy: the later checks on the changed payer and on the deleted row read
    // the live session data through it.
    const auto& pedagios = f->Edicao()->ObterDados(G::mdPedagios);
    ASSERT_EQ(pedagios.RowCount(), 1);
    EXPECT_TRUE(pedagios.Value(0, "CNPJPG").isNull()) << "an empty payer is null";
    EXPECT_EQ(f->Linhas(G::mdPedagios).Value("VALOR").toString(), "37,50");
    // "Alterar" fills the editor from the row; Esc (the tab's key) cancels it.
    ASSERT_TRUE(f->btAlterarPedagio->isEnabled());
    f->btAlterarPedagio->click();
    v = f->EditorValePedagio();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->edComprovante->text(), "C-1");
    v->edPagador->setText(kCPF);
    v->btConfirma->click();
    EXPECT_EQ(pedagios.Value(0, "CNPJPG").toString(), kCPF);
    exibidor->ResponderDialogo(framework::mrYes);
    f->btExcluirPedagio->click();
    EXPECT_EQ(UltimoAviso(), txt::kRemoverValePedagio);
    EXPECT_EQ(pedagios.RowCount(), 0);

    // Trailer: save and cancel; closing refused while it is open; F12 saves it.
    f->btIncluirReboque->click();
    TfrmMDFeReboqueCadastro* r = f->EditorReboque();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->lbDescTela->text(), "Reboque");
    EXPECT_EQ(r->btConfirma->toolTip(), "Salvar (F12)");
    EXPECT_EQ(f->EditorAtivo(), f.get()) << "only the toll editor is the active editor";
    EXPECT_FALSE(f->CloseQuery());
    EXPECT_EQ(UltimoAviso(), txt::kFecharComReboque);
    // The insert had already opened a row in the session, so a cancel has to remove it and not
    // merely close the editor.
    r->btCancela->click();
    EXPECT_EQ(f->EditorReboque(), nullptr);
    EXPECT_EQ(f->Edicao()->ObterDados(G::mdReboques).RowCount(), 0) << "cancel drops the row";
    f->btIncluirReboque->click();
    r = f->EditorReboque();
    ASSERT_NE(r, nullptr);
    // A trailer needs its plate (the table's key), a plate the layout takes, its tare, its
    // capacity and its body type: each refused in turn, the editor staying open on the field.
    const struct {
        // The first four members fill the editor, where a carroceria of -1 means no body type
        // chosen. The last two are the notice expected and the object name of the field that
        // should get the focus.
        const char* placa;
        const char* tara;
        const char* capacidade;
        int carroceria;
        const char* mensagem;
        const char* campo;
    } faltas[] = {
        {"", "", "", -1, "Informe a placa do reboque.", "edPlaca"},
        {"12", "4000", "20000", 1,
         "A placa do reboque \"12\" não é válida: informe as 7 letras e números da placa, sem "
         "traço, como ABC1234 ou ABC1D23.",
         "edPlaca"},
        {"DEF5678", "", "20000", 1, "Informe a tara do reboque em KG (número inteiro).", "edTara"},
        {"DEF5678", "4000", "", 1, "Informe a capacidade do reboque em KG (número inteiro).",
         "edCapacidadeKG"},
        {"DEF5678", "4000", "20000,5", 1, "Informe a capacidade do reboque em KG (número inteiro).",
         "edCapacidadeKG"},
        {"DEF5678", "4000", "20000", -1, "Informe o tipo de carroceria do reboque.",
         "cbTipoCarroceria"},
    };
    // Each pass sets the four inputs again, so nothing is left over from the previous one. The
    // rows advance through plate, tare, capacity and body type, with one thing wrong in each after
    // the blank first row. The capacity 20000,5 is refused like a blank one, because a whole
    // number is required.
    for (const auto& c : faltas) {
        SCOPED_TRACE(c.mensagem);
        r->edPlaca->setText(QString::fromUtf8(c.placa));
        r->edTara->setText(QString::fromUtf8(c.tara));
        r->edCapacidadeKG->setText(QString::fromUtf8(c.capacidade));
        r->cbTipoCarroceria->setCurrentIndex(c.carroceria);
        r->btConfirma->click();
        EXPECT_EQ(UltimoAviso(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(f->EditorReboque(), r) << "the editor stays open";
        // Guards the dereference on the next line, since Qt gives null when no widget has the
        // focus.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.campo));
    }
    // Lower case and a hyphen are accepted here, although the plate 12 was refused above: the text
    // is normalised to DEF5678, the value stored below.
    r->edPlaca->setText("def-5678");
    r->edTara->setText("4000");
    r->edCapacidadeKG->setText("20000");
    r->cbTipoCarroceria->setCurrentIndex(1);
    Escolher(r->cbUF, "PR");
    r->edPlaca->setFocus();
    // The key goes to a text field and not to the button, which shows that F12 saves from wherever
    // the user is typing.
    QTest::keyClick(r->edPlaca, Qt::Key_F12);
    EXPECT_EQ(f->EditorReboque(), nullptr) << UltimoAviso().toStdString();
    const auto& reboques = f->Edicao()->ObterDados(G::mdReboques);
    ASSERT_EQ(reboques.RowCount(), 1);
    EXPECT_EQ(reboques.Value(0, "PLACA").toString(), "DEF5678");
    EXPECT_EQ(reboques.Value(0, "ID_TIPO_RODADO").toInt(), 1);
    EXPECT_EQ(reboques.Value(0, "UF").toString(), "PR");
    f->btAlterarReboque->click();
    r = f->EditorReboque();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->edTara->text(), "4000,00");
    r->edPlaca->setText("GHI9012");
    r->btCancela->click();
    EXPECT_EQ(reboques.Value(0, "PLACA").toString(), "DEF5678") << "cancel restores the row";
    // Answering No keeps the row, whereas the toll item above was removed with a Yes.
    exibidor->ResponderDialogo(framework::mrNo);
    f->btExcluirReboque->click();
    EXPECT_EQ(UltimoAviso(), txt::kRemoverReboque);
    EXPECT_EQ(reboques.RowCount(), 1);
}

// Takes the CIOT actions through their refusals first and then through real links. The fakes
// replace the CIOT tab, so the test decides which operation comes back, while the link itself is
// written to the database.
TEST_F(CadastroMDFeTelaTest, CIOTActionsRefuseNonRoadAskToSaveAndLinkConfirmedOperations) {
    // A manifest of another modality is refused by both actions.
    Manifesto(1);
    {
        // The inner block destroys this tab before the modality is changed by SQL, so the later
        // tab on the same manifest is opened on the updated row.
        auto f = Tab(1, 1);
        f->btPrepararCIOT->click();
        EXPECT_EQ(UltimoTitulo(), "CIOT");
        EXPECT_EQ(UltimoAviso(), txt::kSelecioneRodoviario);
        exibidor->Dialogos.clear();
        f->btVincularCIOT->click();
        EXPECT_EQ(UltimoAviso(), txt::kSelecioneRodoviario);
    }
    banco.Exec("update TBMDFE set ID_MODALIDADE = 0");

    // A new manifest asks to save first; No ends.
    TfrmMDFeCadastro::TServicos s;
    int aberturas = 0;
    std::int64_t devolver = 0;
    // Does nothing, so the dependencies reach the fake below without being composed.
    s.ComporCIOT = [](TDependenciasCIOT&) {};
    // Stands in for the CIOT tab: it counts the openings, checks that the right manifest is
    // passed, and returns the id held in devolver. An id of 0 means that no operation was
    // confirmed.
    s.AbrirCIOTDoMDFe = [&](QWidget*, int numero, const TDependenciasCIOT&, int serie) {
        ++aberturas;
        EXPECT_EQ(numero, 1);
        EXPECT_EQ(serie, 1);
        return devolver;
    };
    TfrmMDFeCadastro::DefinirServicos(s);
    {
        auto n = Tab();
        exibidor->ResponderDialogo(framework::mrNo);
        n->btPrepararCIOT->click();
        EXPECT_EQ(UltimoAviso(), txt::kSalvarAntesCIOT);
        EXPECT_EQ(aberturas, 0);
        // Yes with pending items: the save's refusal as the warning "CIOT".
        exibidor->ResponderDialogo(framework::mrYes);
        // Yes starts the save, which fails on the empty form. The refusal appears under the title
        // of the action, and the CIOT tab is not opened.
        n->btPrepararCIOT->click();
        EXPECT_EQ(UltimoTitulo(), "CIOT");
        EXPECT_TRUE(UltimoAviso().startsWith("Informe o local de carregamento."));
        EXPECT_EQ(aberturas, 0);
    }

    // The saved manifest: a confirmed declaration in the CIOT tab is linked.
    OperacaoCIOT(10, "000000000010");
    auto f = Tab(1, 1);
    devolver = 10;
    f->btPrepararCIOT->click();
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(UltimoTitulo(), "CIOT");
    EXPECT_EQ(UltimoAviso(), txt::kCIOTVinculado);
    EXPECT_TRUE(f->TemGravacaoConfirmada());
    EXPECT_EQ(f->Linhas(G::mdCIOT).RecordCount(), 1);
    // The code and the operation id are joined: 000000000010 followed by 10 gives 00000000001010.
    EXPECT_EQ(banco.Scalar("select CIOT || ID_OPERACAO_CIOT from TBMDFE_CIOT").toString(),
              "00000000001010");
    // No operation confirmed: nothing happens.
    devolver = 0;
    exibidor->Dialogos.clear();
    f->btPrepararCIOT->click();
    EXPECT_TRUE(exibidor->Dialogos.isEmpty());

    // A link whose grid cannot be read again locks the tab.
    OperacaoCIOT(11, "000000000011");
    devolver = 11;
    // Breaks the step that reads the grid again after the link. The grid can then no longer be
    // relied on to match the database, so the notice still reports the link and the tab locks
    // until it is reopened.
    DefinirAntesDeRelerCIOTMDFe(
        [] { throw platform::db::DbError(QStringLiteral("interrompida")); });
    f->btPrepararCIOT->click();
    // Removed at once so that no later reading of the grid fails as well.
    DefinirAntesDeRelerCIOTMDFe({});
    EXPECT_EQ(UltimoTitulo(), "CIOT vinculado");
    EXPECT_EQ(UltimoAviso(), txt::kVinculoGravadoReabra);
    EXPECT_TRUE(f->Bloqueada());
    EXPECT_FALSE(f->btConfirma->isEnabled());
    EXPECT_FALSE(f->pnCorpo->isEnabled());
    EXPECT_EQ(f->lblMensagem->text(), txt::kBloqueio);
}

// Reuse fills what the manifest lacks and keeps what it already has. Where the two differ, the
// value stays and the field is named in the notice.
TEST_F(CadastroMDFeTelaTest, ReusingAConfirmedCIOTFillsTheManifestAndListsTheDifferences) {
    Manifesto(0);
    // Chosen to differ from the operation's NCM, 10019900, so that there is one conflict to
    // report. The loading postcode is left out so that it can be filled.
    banco.Exec("update TBMDFE set PRODPRED_NCM = '22030000'");
    OperacaoCIOT(10, "000000000010");
    TfrmMDFeCadastro::TServicos s;
    bool escolher = false;
    // Fills the link even when it returns false, so the first click shows that the return value
    // decides and not the contents of vinculo.
    s.SelecionarCIOT = [&](QWidget*, int numero, int serie, const QString& placa,
                           TVinculoCIOT& vinculo) {
        EXPECT_EQ(numero, 1);
        EXPECT_EQ(serie, 1);
        EXPECT_EQ(placa, "ABC1234");
        vinculo.Operacao = 10;
        vinculo.Codigo = QStringLiteral("000000000010");
        vinculo.Documento = QStringLiteral("12345678000195");
        return escolher;
    };
    TfrmMDFeCadastro::DefinirServicos(s);
    auto f = Tab(1, 1);
    f->btVincularCIOT->click();
    EXPECT_TRUE(exibidor->Dialogos.isEmpty()) << "a cancelled pick does nothing";
    EXPECT_EQ(f->Linhas(G::mdCIOT).RecordCount(), 0);
    escolher = true;
    f->btVincularCIOT->click();
    EXPECT_EQ(UltimoTitulo(), "Confira o MDF-e");
    EXPECT_EQ(UltimoAviso(), "Os valores já informados foram preservados.\r\nNCM");
    EXPECT_EQ(f->edNCM->text(), "22030000") << "kept as typed";
    EXPECT_EQ(f->edCEPCarregamento->text(), "01001000") << "what was missing is taken";
    ASSERT_EQ(f->Linhas(G::mdCIOT).RecordCount(), 1);
    EXPECT_EQ(f->Linhas(G::mdCIOT).Value("CIOT").toString(), "000000000010");
    // The same operation again: the session's refusal as the warning "CIOT".
    f->btVincularCIOT->click();
    EXPECT_EQ(UltimoTitulo(), "CIOT");
    // The refused repeat leaves the single row from the first link.
    EXPECT_EQ(f->Linhas(G::mdCIOT).RecordCount(), 1);
}

// The two actions over the CIOT side's own screens: the CIOT tab of the manifest returns its
// confirmed operation, which is linked; the selector dialog picks one for reuse.
TEST_F(CadastroMDFeTelaTest, CIOTActionsThroughTheCIOTTabAndTheSelectorDialog) {
    // SetUp left the services empty and this test installs none, so the buttons reach the real
    // CIOT tab and selector. That is why a user session with rights is needed here.
    Manifesto(0);
    OperacaoCIOT(10, "000000000010");
    OperacaoCIOT(11, "000000000011");
    // Moves operation 11 to manifest 7. It is then not the one that the CIOT tab of manifest 1
    // returns, and choosing it in the selector raises the question about another manifest.
    banco.Exec("update TBCIOT_OPERACAO set MDFE_ORIGEM = 7 where ID_OPERACAO = 11");
    QTemporaryDir pasta;
    const int usuario =
        banco.Scalar("select next value for GEN_TBUSUARIO_ID from RDB$DATABASE").toInt();
    banco.Exec(
        "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO, USU_ATIVO, "
        "USU_SENHA) values (?, 'MDFE', 'MDFE', 'U', 'S', 'x')",
        {usuario});
    // The screens are opened as an ordinary user, so the right on btnMDFe has to exist before the
    // session starts.
    banco.Exec(
        "execute procedure SP_TBUSUARIODIREITO_INSERIR(?, 'btnMDFe', 'S', 'S', 'S', 'N', "
        "'N')",
        {usuario});
    // The order matters: a leftover session is ended, a new one created, its layout file pointed
    // at the temporary folder, and then the user is started. Layout settings thus stay out of the
    // real profile.
    framework::EncerrarUsuarioSessao();
    framework::CriarUsuarioSessao();
    framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
    framework::IniciarUsuarioSessao(usuario);

    // "Preparar CIOT integrado": the CIOT tab of the manifest answers its confirmed operation.
    auto f = Tab(1, 1);
    f->btPrepararCIOT->click();
    EXPECT_EQ(UltimoAviso(), txt::kCIOTVinculado) << UltimoTitulo().toStdString();
    // The list aggregate joins the linked codes, so a single code shows that operation 11 was not
    // linked along with 10.
    EXPECT_EQ(banco.Scalar("select list(CIOT) from TBMDFE_CIOT").toString(), "000000000010");
    EXPECT_EQ(f->Linhas(G::mdCIOT).RecordCount(), 1);

    // "Vincular CIOT confirmado": the selector lists operation 11 (not linked, same tractor); the
    // question for an operation of another manifest answered Yes.
    exibidor->Dialogos.clear();
    bool listada = false;
    // Registered before the click, because the click does not return until the dialog closes. The
    // callback then runs with the dialog open, checks its list and confirms.
    testsupport::QuandoModal<TfrmCIOTSeletor>([&](TfrmCIOTSeletor& j) {
        listada = j.Lista.RecordCount() == 1 &&
                  j.Lista.Value(QStringLiteral("CIOT")).toString() == "000000000011";
        // Queued before Confirmar, which raises the question about the other manifest.
        exibidor->ResponderDialogo(framework::mrYes);
        j.Confirmar();
        // If the confirmation was refused, the dialog is still open and would block for good;
        // rejecting it lets the test go on and fail on the row count.
        if (j.isVisible())
            j.reject();
    });
    f->btVincularCIOT->click();
    EXPECT_TRUE(listada);
    ASSERT_EQ(f->Linhas(G::mdCIOT).RecordCount(), 2) << UltimoAviso().toStdString();
    EXPECT_EQ(f->Linhas(G::mdCIOT).ValueAt(1, 0).toString(), "000000000011");
    EXPECT_EQ(f->edCEPCarregamento->text(), "01001000");
    framework::EncerrarUsuarioSessao();
}

using CadastroMDFeServidorTelaTest = teste::TelaMDFeServidorTest;

// Cuts the connection around the commit, so the client cannot tell whether the server stored the
// data. The tab must neither report success nor allow another attempt.
TEST_F(CadastroMDFeServidorTelaTest, AnUnknownCommitOutcomeLocksTheTab) {
    teste::BancoMDFeViaRelay servidor("MDFeRelayTela", "MDFeRelayTela");
    testsupport::RelayTcp& relay = servidor.relay;
    servidor.Manifesto(1, 1);
    // Together with the places and the driver below, this supplies what the save demands. A
    // pending item would stop it before the commit and the cut would not take place.
    servidor.Exec(
        "update TBMDFE set VEICULO_TIPO_CARROCERIA = 1, VEICULO_TARA = 100, VEICULO_UF = 'SP', "
        "VEICULO_TIPO_RODADO = 1, ID_UF_FINAL = 'SP', ID_UF_INICIAL = 'SP'");
    servidor.Exec(
        "insert into TBMDFE_LOCAL_CARREGAMENTO (ID_MDFE, ID_SERIE, ID_UF, ID_MUNICIPIO) values "
        "(1, 1, 'SP', 3550308)");
    servidor.Descarregamento(1, 1, "SP", 3509502);
    servidor.Exec(
        "insert into TBMDFE_CONDUTORES (ID_MDFE, ID_SERIE, ID_CPF, NOME) values (1, 1, "
        "'52998224725', 'JOSE')");
    TfrmMDFeCadastro f;
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    f.Abrir(1, 1, "MDFeRelayTela");
    f.edProduto->setText("PERDIDA");
    // Arming the relay just before the commit lets the loading and the earlier statements pass
    // normally, so the failure falls on the one step whose result stays unknown.
    DefinirAntesDeConfirmarEdicaoMDFe([&relay] { relay.Armar(); });
    f.ConfigurarAcoes([&] { f.Gravar(); }, [] {});
    f.btConfirma->click();
    DefinirAntesDeConfirmarEdicaoMDFe({});
    // Confirms that the connection really was cut, so that the lock below cannot be the result of
    // some other failure.
    EXPECT_TRUE(relay.Cortou());
    EXPECT_TRUE(f.Bloqueada());
    // An unknown outcome does not count as a confirmed save, even though the data may have reached
    // the database.
    EXPECT_FALSE(f.TemGravacaoConfirmada());
    EXPECT_FALSE(f.btConfirma->isEnabled());
    EXPECT_EQ(f.lblMensagem->text(), "Reabra o MDF-e pela manutenção para conferir a gravação.");
    framework::TMensagemControl::DefinirExibidor(nullptr);
}

}  // namespace
}  // namespace transport
