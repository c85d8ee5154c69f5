/*
 * Runs the bank-slip configuration window against a real test database, from opening to the saved
 * row. Edits go in through widget signals and button clicks, and the results are checked in three
 * places: what the window shows, its in-memory row, and the table as read back through a query of
 * its own. Messages do not block, because the inherited fixture collects them in a list that the
 * tests inspect. The database lives for the whole suite while its table is emptied before each
 * test, so tests that need an existing row insert it before building the window.
 */
#include "banking/boletos/ui/frm_boleto_config.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <optional>

#include "banking/boleto_dm/store/config_boleto_firedac.h"
#include "banking/boletos/testing/apoio_boletos_teste.h"
#include "banking/boletos/ui/editor_percentual.h"
#include "banking/boletos/ui/registro_telas_boleto.h"
#include "framework/settings/ui/frm_central_configuracoes.h"
#include "framework/settings/ui/registro_editores_configuracao.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/testing/servico_teste.h"
#include "platform/base/currency.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"

namespace banking {
namespace {

using framework::TTipoMensagem;
using platform::base::Currency;

class BoletoConfigJanela : public framework::ServicoMensagensTest {
protected:
    // The database is registered under the definition name that the window's constructor takes by
    // default. A window built without a definition therefore opens this database.
    static void SetUpTestSuite() {
        banco_ = std::make_unique<testsupport::BancoTeste>();
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco_->Params());
    }
    static void TearDownTestSuite() { banco_.reset(); }
    void SetUp() override {
        // GTEST_SKIP returns from SetUp here, so neither the base set-up nor the delete runs, and
        // the test body is skipped too.
        if (!QApplication::instance()) {
            GTEST_SKIP() << "needs the QApplication of the window tests";
        }
        ServicoMensagensTest::SetUp();
        // An empty table is what makes a window open in insertion mode. A row left by an earlier
        // test would change the defaults and the required-field results.
        Executar(QStringLiteral("delete from TB_CONFIG_BOLETO"));
    }

    static void Executar(const QString& sql, const QVariantList& valores = {}) {
        teste::ExecutarNoBanco(banco_->Params(), sql, valores);
    }
    // Opens a new query on every call, so it sees what is stored and not what a window still
    // holds. A null result means either that there is no row or that the column is NULL; tests
    // that care must establish elsewhere that the row exists.
    static QVariant Lido(const QString& coluna) {
        framework::TConsultaComConexao consulta = AbrirConfiguracaoBoleto();
        return consulta->Eof() ? QVariant() : consulta->FieldByName(coluna).Value();
    }
    // A complete configuration of Bradesco, as another session saved it.
    static void GravarCompleta() {
        // DIR_ARQ_REMESSA and MENSAGEM are left out and so stay NULL, which later tests use as an
        // empty starting folder and as proof that a refused save wrote nothing. The interest of
        // 0.0333 has more decimals than the editor shows.
        Executar(QStringLiteral(
            "insert into TB_CONFIG_BOLETO (ID, ID_BANCO, AGENCIA, AGENCIA_DIGITO, CONTA, "
            "CONTA_DIGITO, CODIGO_CEDENTE, CONVENIO, PERCENTUAL_MULTA, PERCENTUAL_JUROS, "
            "CARTEIRA, DIR_ARQ_RETORNO, LAYOUT_CNAB) values (1, 'cobBradesco', '1234', '5', "
            "'98765', '0', '4455', '778899', 2, 0.0333, '09', '/tmp/retorno', 1)"));
    }
    // As the user types: the text, then the edit signal (and the end of the editing).
    static void Digitar(QLineEdit* campo, const QString& texto) {
        // In Qt setText alone does not emit textEdited, so the signals of real typing are emitted
        // by hand. The percentage editors take up and reformat their text at the end of the
        // editing.
        campo->setText(texto);
        emit campo->textEdited(texto);
        emit campo->editingFinished();
    }
    // The next widget the Tab key can reach.
    static QWidget* Proximo(QWidget* w) {
        // Steps at least once, so the widget given is not its own answer while another one
        // qualifies. The window must already be shown: children of a hidden window are not
        // visible, and since the focus chain is a ring the loop would then find no end.
        do {
            w = w->nextInFocusChain();
        } while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled());
        return w;
    }
    QStringList Avisos() const {
        QStringList avisos;
        for (const auto& d : janelas_->Dialogos) {
            avisos << d.Titulo + QStringLiteral(" | ") + d.Mensagem;
        }
        return avisos;
    }

    static std::unique_ptr<testsupport::BancoTeste> banco_;
};

std::unique_ptr<testsupport::BancoTeste> BoletoConfigJanela::banco_;

TEST_F(BoletoConfigJanela, FirstOpeningShowsTheDefaultsAndSavingInsertsTheRow) {
    TfrmBoletoConfig f;
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Configuração do Boleto"));
    EXPECT_EQ(f.lbDescTela->text(), QString::fromUtf8("Configuração do Boleto"));
    EXPECT_EQ(f.btConfirma->text(), QStringLiteral("Salvar"));
    // For a window, focusWidget names the child that would take the focus on activation, so this
    // holds even if the test window is not the active one.
    EXPECT_EQ(f.focusWidget(), f.Campo(QStringLiteral("AGENCIA")));
    // The keyboard walks the page in its order.
    EXPECT_EQ(Proximo(f.Campo(QStringLiteral("AGENCIA"))),
              f.Campo(QStringLiteral("AGENCIA_DIGITO")));
    // Bank buttons are fetched by id, which is the position in the bank list: 0 is the first and
    // 14 the last of fifteen.
    EXPECT_EQ(Proximo(f.Campo(QStringLiteral("CONTA_DIGITO"))), f.Bancos->button(0));
    EXPECT_EQ(Proximo(f.Bancos->button(14)), f.Campo(QStringLiteral("DIR_ARQ_RETORNO")));
    EXPECT_EQ(Proximo(f.PercentualJuros), f.Campo(QStringLiteral("CARTEIRA")));
    // Layout ids are the stored values, not positions, so button 1 (c240) comes before button 0
    // (c400) in the keyboard order.
    EXPECT_EQ(Proximo(f.Campo(QStringLiteral("ESPECIE"))), f.LayoutCNAB->button(1));
    EXPECT_LE(f.sizeHint().width(), 1366);
    EXPECT_LE(f.sizeHint().height(), 768);
    EXPECT_TRUE(f.Inclusao());
    // The new row's defaults, CNAB 400 chosen and no bank.
    EXPECT_EQ(f.Campo(QStringLiteral("LOCAL_DE_PAGAMENTO"))->text(),
              QStringLiteral("PAGAVEL EM QUALQUER BANCO ATE A DATA DE VENCIMENTO"));
    EXPECT_EQ(f.Campo(QStringLiteral("CARTEIRA"))->text(), QStringLiteral("CNR"));
    EXPECT_EQ(f.PercentualMulta->text(), QStringLiteral("0,00 %"));
    EXPECT_EQ(f.PercentualJuros->text(), QStringLiteral("0,00 %"));
    EXPECT_TRUE(f.LayoutCNAB->button(0)->isChecked());
    EXPECT_EQ(f.LayoutCNAB->button(0)->text(), QStringLiteral("c400"));
    EXPECT_EQ(f.LayoutCNAB->button(1)->text(), QStringLiteral("c240"));
    // An id of -1 means no button is checked. That differs from id 0, the explicit choice of no
    // bank, which counts as filled in.
    EXPECT_EQ(f.Bancos->checkedId(), -1);
    EXPECT_EQ(f.btDirRetorno->toolTip(), QStringLiteral("Pasta de retorno"));
    EXPECT_EQ(f.btDirRetorno->statusTip(),
              QString::fromUtf8("Seleciona o diretório dos arquivos de retorno."));
    EXPECT_EQ(f.cxButton1->toolTip(), QStringLiteral("Pasta de remessa"));
    EXPECT_EQ(f.cxButton1->statusTip(),
              QString::fromUtf8("Seleciona o diretório para os arquivos de remessa."));

    // The fifteen banks in order, each storing its layout name.
    const std::pair<const char*, const char*> esperados[] = {
        {"000 - Nenhum", "cobNenhum"},
        {"001 - Banco do Brasil", "cobBancoDoBrasil"},
        {"004 - Banco do Nordeste", "cobBancoDoNordeste"},
        {"389 - Banco Mercantil", "cobBancoMercantil"},
        {"756 - Bancoob", "cobBancoob"},
        {"021 - Banestes", "cobBanestes"},
        {"041 - Banrisul", "cobBanrisul"},
        {"237 - Bradesco", "cobBradesco"},
        {"070 - BRB", "cobBRB"},
        {"104 - Caixa Econômica", "cobCaixaEconomica"},
        {"104 - Caixa Sicob", "cobCaixaSicob"},
        {"399 - HSBC", "cobHSBC"},
        {"341 - Itaú", "cobItau"},
        {"033 - Santander", "cobSantander"},
        {"748 - Sicred", "cobSicred"},
    };
    // Asserted rather than expected, because a missing button would be a null pointer in the loop
    // below.
    ASSERT_EQ(f.Bancos->buttons().size(), 15);
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.Bancos->button(i)->text(), QString::fromUtf8(esperados[i].first));
        // The click must reach the window's row at once, without a save. Each click replaces the
        // previous bank, so the loop ends with the last one chosen.
        f.Bancos->button(i)->click();
        EXPECT_EQ(f.Configuracao().Value(QStringLiteral("ID_BANCO")).toString(),
                  QString::fromLatin1(esperados[i].second));
    }

    // "000 - Nenhum" is a choice like any other.
    f.Bancos->button(0)->click();
    // Fills the required text columns and ESPECIE. CARTEIRA is left alone on purpose of the later
    // check that its default, CNR, is saved as well.
    for (const auto& [coluna, texto] :
         {std::pair{"AGENCIA", "0123"}, std::pair{"AGENCIA_DIGITO", "4"},
          std::pair{"CONTA", "55555"}, std::pair{"CONTA_DIGITO", "6"},
          std::pair{"CODIGO_CEDENTE", "777"}, std::pair{"CONVENIO", "888"},
          std::pair{"DIR_ARQ_RETORNO", "/srv/retorno"}, std::pair{"ESPECIE", "DM"}}) {
        Digitar(f.Campo(QString::fromLatin1(coluna)), QString::fromLatin1(texto));
    }
    Digitar(f.PercentualMulta, QStringLiteral("2,5"));
    EXPECT_EQ(f.PercentualMulta->text(), QStringLiteral("2,50 %"));
    f.LayoutCNAB->button(1)->click();
    f.btConfirma->click();
    // Any message would mean the save was refused; the texts are printed only on failure.
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << Avisos().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Lido(QStringLiteral("ID_BANCO")).toString(), QStringLiteral("cobNenhum"));
    EXPECT_EQ(Lido(QStringLiteral("AGENCIA_DIGITO")).toString(), QStringLiteral("4"));
    // Currency raw values count ten-thousandths: 2.5 times 10000 is 25000.
    EXPECT_EQ(Lido(QStringLiteral("PERCENTUAL_MULTA")).value<Currency>(), Currency::FromRaw(25000));
    EXPECT_EQ(Lido(QStringLiteral("PERCENTUAL_JUROS")).value<Currency>(), Currency::FromRaw(0));
    EXPECT_EQ(Lido(QStringLiteral("CARTEIRA")).toString(), QStringLiteral("CNR"));
    EXPECT_EQ(Lido(QStringLiteral("LAYOUT_CNAB")).toInt(), 1);
    // A folder that was never filled in is stored as NULL. The earlier reads have already shown
    // that the row exists.
    EXPECT_TRUE(Lido(QStringLiteral("DIR_ARQ_REMESSA")).isNull());
}

TEST_F(BoletoConfigJanela, RequiredFieldsAreListedInOrderAndNothingIsSaved) {
    struct Caso {
        const char* nome;
        std::function<void(TfrmBoletoConfig&)> editar;
        const char* faltando;
    };
    // In the first case the percentages are not reported missing, because a new row starts them at
    // zero, and zero is a value. The second shows that an entry of spaces counts as blank. The
    // third shows that a percentage that is cleared, or left with only its sign, becomes missing.
    const Caso casos[] = {
        {"nada escolhido", [](TfrmBoletoConfig&) {},
         "\r\nBanco\r\nAgência\r\nDígito da agência\r\nConta\r\nDígito da conta"
         "\r\nCódigo do cedente\r\nConvênio\r\nDiretório de retorno"},
        {"banco sem dígito da agência nem retorno",
         [](TfrmBoletoConfig& f) {
             f.Bancos->button(7)->click();
             for (const char* c :
                  {"AGENCIA", "CONTA", "CONTA_DIGITO", "CODIGO_CEDENTE", "CONVENIO"}) {
                 Digitar(f.Campo(QString::fromLatin1(c)), QStringLiteral("1"));
             }
             Digitar(f.Campo(QStringLiteral("AGENCIA_DIGITO")), QStringLiteral("   "));
         },
         "\r\nDígito da agência\r\nDiretório de retorno"},
        {"percentuais vazios",
         [](TfrmBoletoConfig& f) {
             f.Bancos->button(1)->click();
             for (const char* c : {"AGENCIA", "AGENCIA_DIGITO", "CONTA", "CONTA_DIGITO",
                                   "CODIGO_CEDENTE", "CONVENIO", "DIR_ARQ_RETORNO"}) {
                 Digitar(f.Campo(QString::fromLatin1(c)), QStringLiteral("1"));
             }
             Digitar(f.PercentualMulta, QString());
             Digitar(f.PercentualJuros, QStringLiteral(" % "));
         },
         "\r\nPercentual de multa\r\nPercentual de juros"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The message list outlives each window, so without clearing it the count of one would
        // fail from the second case on.
        janelas_->Dialogos.clear();
        TfrmBoletoConfig f;
        f.show();
        caso.editar(f);
        f.btConfirma->click();
        ASSERT_EQ(janelas_->Dialogos.size(), 1);
        EXPECT_EQ(janelas_->Dialogos[0].Tipo, TTipoMensagem::tmAviso);
        EXPECT_EQ(janelas_->Dialogos[0].Titulo, QString::fromUtf8("Configuração do boleto"));
        EXPECT_EQ(janelas_->Dialogos[0].Mensagem.toStdString(),
                  std::string("Preencha os campos obrigatórios:") + caso.faltando);
        EXPECT_TRUE(f.isVisible());
        EXPECT_NE(f.result(), QDialog::Accepted);
        // The table was empty at the start, so null here means that no row was inserted.
        EXPECT_TRUE(Lido(QStringLiteral("ID_BANCO")).isNull());
    }
}

TEST_F(BoletoConfigJanela, AfterAnotherSessionSavedTheGuardRefusesAndTheEditsStay) {
    GravarCompleta();
    TfrmBoletoConfig f;
    f.show();
    EXPECT_FALSE(f.Inclusao());
    EXPECT_EQ(f.Campo(QStringLiteral("AGENCIA"))->text(), QStringLiteral("1234"));
    EXPECT_EQ(f.Bancos->checkedButton()->text(), QStringLiteral("237 - Bradesco"));
    EXPECT_TRUE(f.LayoutCNAB->button(1)->isChecked());
    EXPECT_EQ(f.PercentualMulta->text(), QStringLiteral("2,00 %"));
    // The stored 0.0333 is shown to two places.
    EXPECT_EQ(f.PercentualJuros->text(), QStringLiteral("0,03 %"));
    Digitar(f.Campo(QStringLiteral("MENSAGEM")), QStringLiteral("Obrigado pela preferência"));

    // A second showing keeps the edits.
    f.hide();
    // Loading again here would put the row's NULL message back over the typed text.
    f.show();
    EXPECT_EQ(f.Campo(QStringLiteral("MENSAGEM"))->text(),
              QString::fromUtf8("Obrigado pela preferência"));

    // Changes a column that the window has not edited, which shows that the guard covers more than
    // the edited columns.
    Executar(QStringLiteral("update TB_CONFIG_BOLETO set CONVENIO = '111' where ID = 1"));
    f.btConfirma->click();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Tipo, TTipoMensagem::tmErro);
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem, kConfigBoletoAlterada);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Campo(QStringLiteral("MENSAGEM"))->text(),
              QString::fromUtf8("Obrigado pela preferência"));
    // The refusal leaves both sides as they were: the window keeps the 778899 it read, and the
    // table keeps the other session's 111 without receiving the new message.
    EXPECT_EQ(f.Campo(QStringLiteral("CONVENIO"))->text(), QStringLiteral("778899"));
    EXPECT_EQ(Lido(QStringLiteral("CONVENIO")).toString(), QStringLiteral("111"));
    EXPECT_TRUE(Lido(QStringLiteral("MENSAGEM")).isNull());
    // The row stays in edit: a further edit still reaches it, and the guard still refuses.
    Digitar(f.Campo(QStringLiteral("CARTEIRA")), QStringLiteral("17"));
    EXPECT_EQ(f.Configuracao().Value(QStringLiteral("CARTEIRA")).toString(), QStringLiteral("17"));
    // The retry still compares with the values read at opening, so a refused save does not quietly
    // adopt the other session's row.
    f.btConfirma->click();
    ASSERT_EQ(janelas_->Dialogos.size(), 2);
    EXPECT_EQ(janelas_->Dialogos[1].Mensagem, kConfigBoletoAlterada);
}

TEST_F(BoletoConfigJanela, AnUnchangedRowSavesAndTheFolderButtonsWriteTheChosenFolder) {
    GravarCompleta();
    QTemporaryDir pasta;
    TfrmBoletoConfig f;
    QStringList pedidos;
    QString resposta;
    // The answer is captured by reference, so assigning resposta before a click decides what the
    // next dialog returns. Each request is recorded with its title and starting folder.
    f.EscolherPasta = [&](const QString& titulo, const QString& inicio) {
        pedidos << titulo + QStringLiteral(" @ ") + inicio;
        return resposta;
    };
    f.show();
    // The return folder's own folder does not exist: the dialog starts at the root.
    resposta = pasta.path();
    f.btDirRetorno->click();
    EXPECT_EQ(f.Campo(QStringLiteral("DIR_ARQ_RETORNO"))->text(), pasta.path());
    // The remittance folder is empty; cancelled, it stays empty.
    resposta.clear();
    f.cxButton1->click();
    EXPECT_TRUE(f.Campo(QStringLiteral("DIR_ARQ_REMESSA"))->text().isEmpty());
    // Again for the return folder, which now exists: the dialog starts in it.
    resposta = pasta.path() + QStringLiteral("/sub");
    // The chosen subfolder is not created, yet it is saved below: the window stores the picker's
    // answer without requiring the folder to exist.
    f.btDirRetorno->click();
    ASSERT_EQ(pedidos.size(), 3);
    EXPECT_EQ(pedidos[0], QStringLiteral("Selecione uma pasta @ /"));
    EXPECT_EQ(pedidos[1], QStringLiteral("Selecione uma pasta @ /"));
    EXPECT_EQ(pedidos[2], QStringLiteral("Selecione uma pasta @ ") + pasta.path());
    f.btConfirma->click();
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << Avisos().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Lido(QStringLiteral("DIR_ARQ_RETORNO")).toString(),
              pasta.path() + QStringLiteral("/sub"));
    // A column that nobody touched comes through the save with its value intact.
    EXPECT_EQ(Lido(QStringLiteral("CONVENIO")).toString(), QStringLiteral("778899"));
}

TEST_F(BoletoConfigJanela, AnUnreadableRowIsSaidAndTheDialogClosesWithoutAnEdit) {
    // The definition name is not registered, so opening the configuration fails.
    TfrmBoletoConfig f(nullptr, QStringLiteral("DefinicaoInexistente"));
    f.show();
    QApplication::processEvents();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Tipo, TTipoMensagem::tmErro);
    EXPECT_FALSE(f.isVisible());
    // Rejected is also a dialog's initial result, so the visibility check above is what shows that
    // the window closed.
    EXPECT_EQ(f.result(), QDialog::Rejected);
}

TEST_F(BoletoConfigJanela, PercentagesAreShownAndReadInTheirFormat) {
    struct Caso {
        const char* digitado;
        const char* mostrado;
        std::optional<std::int64_t> bruto;  // none: empty
    };
    // Raw values are ten-thousandths, so 1.234,5 gives 1234.5 times 10000, or 12345000. With a
    // comma present the dot groups thousands; in 3.3333 it is the decimal point. That case also
    // shows that only the display is cut to two places while the value keeps 33333. Negatives are
    // shown in parentheses, whichever way they were typed.
    const Caso casos[] = {
        {"2,5", "2,50 %", 25000},
        {"0", "0,00 %", 0},
        {"1.234,5", "1.234,50 %", 12345000},
        {"(1,00) %", "(1,00) %", -10000},
        {"-0,25", "(0,25) %", -2500},
        {"3.3333", "3,33 %", 33333},
        {"", "", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        TEditorPercentual e;
        // Starts from 7,00 so that every case has to replace a value; otherwise the zero and empty
        // cases could pass without the editor doing anything.
        e.DefinirValor(QVariant::fromValue(Currency::FromRaw(70000)));
        e.setText(QString::fromUtf8(c.digitado));
        emit e.editingFinished();
        EXPECT_EQ(e.text(), QString::fromUtf8(c.mostrado));
        // Empty text gives a null value, not zero, which is what lets the window report a
        // percentage as missing.
        if (!c.bruto) {
            EXPECT_TRUE(e.Valor().isNull());
        } else {
            EXPECT_EQ(e.Valor().value<Currency>(), Currency::FromRaw(*c.bruto));
        }
    }
    // Not a number: the value stands.
    TEditorPercentual e;
    e.DefinirValor(QVariant::fromValue(Currency::FromRaw(70000)));
    e.setText(QStringLiteral("abc"));
    emit e.editingFinished();
    // The text is rebuilt from the value that was kept.
    EXPECT_EQ(e.text(), QStringLiteral("7,00 %"));
}

TEST_F(BoletoConfigJanela, TheMenuCommandAndTheSettingsCentrePage) {
    GravarCompleta();
    framework::TRegistroComandos comandos;
    framework::TRegistroEditoresConfiguracao editores;
    RegistrarTelasBoleto(comandos, editores);

    // The menu's window: modal, loaded, cancelled here.
    const auto abrir = comandos.JanelaUnica(QStringLiteral("TfrmBoletoConfig"));
    ASSERT_TRUE(static_cast<bool>(abrir));
    QString agencia;
    // Must be queued before the window opens, since the opening call blocks in the modal loop and
    // the timer fires inside it. Cancelling there is what lets that call return.
    QTimer::singleShot(0, [&] {
        if (auto* f = qobject_cast<TfrmBoletoConfig*>(QApplication::activeModalWidget())) {
            agencia = f->Campo(QStringLiteral("AGENCIA"))->text();
            f->btCancela->click();
        }
    });
    // Returns after the window is closed, so agencia is already filled in when it is compared.
    abrir(nullptr, QStringLiteral("configBoleto"));
    EXPECT_EQ(agencia, QStringLiteral("1234"));

    // The centre's page: an edit is pending, the centre saves it and it reads back.
    auto* central = new framework::TfrmCentralConfiguracoes(nullptr, &editores);
    central->Configurar([] {}, [](const QString&) { return true; });
    central->SelecionarSecao(framework::TfrmCentralConfiguracoes::pgBoleto);
    auto* editor = dynamic_cast<TfrmBoletoConfig*>(central->Editor(framework::TEditor::edBoleto));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Campo(QStringLiteral("AGENCIA"))->text(), QStringLiteral("1234"));
    // Loading the row into the editor must not count as an edit.
    EXPECT_FALSE(central->EditorAlterado(framework::TEditor::edBoleto));
    Digitar(editor->Campo(QStringLiteral("AGENCIA")), QStringLiteral("4321"));
    EXPECT_TRUE(central->EditorAlterado(framework::TEditor::edBoleto));
    central->SalvarTudoClick();
    EXPECT_EQ(Lido(QStringLiteral("AGENCIA")).toString(), QStringLiteral("4321"));
    // Once saved, the new values become the basis of comparison; otherwise the page would still
    // count as pending.
    EXPECT_FALSE(central->ExistemPendencias());
    // Created without a parent, so the test has to delete it.
    delete central;
}

}  // namespace
}  // namespace banking
