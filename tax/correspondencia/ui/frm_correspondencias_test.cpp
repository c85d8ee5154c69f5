/*
 * Drives the correspondence dialogs through their widgets and checks the outcome in a test
 * database. Most tests share a fixture that opens a session database and installs a recording
 * message display, so shown texts can be read and answers queued before a click. They cover
 * immediate writes from the menu, deferred writes in the settings centre and the replacement of
 * the situations table as a whole. The last test needs a database server, because it cuts the
 * connection during a commit through a TCP relay.
 */
#include "tax/correspondencia/ui/frm_correspondencias.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/settings/ui/frm_central_configuracoes.h"
#include "framework/settings/ui/registro_editores_configuracao.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection_definitions.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace tax {
namespace {

namespace m = mensagens_correspondencia;

// Gives each test its own database and message display, so neither rows nor recorded dialogs carry
// over from one test to the next.
class JanelasCorrespondenciaTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
    // The display is set through a static call and would outlive the test, so it is taken out
    // again here.
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }
    // Finds a line by the text of its first column, or returns -1. Tests look lines up by code and
    // so do not depend on the order of the rows.
    static int Linha(QTableWidget* g, const QString& texto) {
        for (int i = 0; i < g->rowCount(); ++i)
            if (g->item(i, 0) && g->item(i, 0)->text() == texto)
                return i;
        return -1;
    }
    // Reads the stored value, not the grid. Null is turned into a visible marker so that it can be
    // told apart from an empty text.
    QString Final(const char* cst) {
        return banco
            ->Scalar(
                "select coalesce(trim(CST_FINAL), '<null>') from TB_CONFIG_CORR_PISCOFINS where "
                "CST_ORIGINAL = :C",
                {QString(cst)})
            .toString();
    }
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

TEST_F(JanelasCorrespondenciaTest, PisCofinsFinalCSTsAreWrittenAtOnceFromTheMenu) {
    TfrmConfigCorrespondenciaPisCofins janela;
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("Configurar Correspondência Pis/Cofins"));
    EXPECT_EQ(janela.btCancela->text(), "Fechar");
    ASSERT_EQ(janela.grid->rowCount(), 33);
    const int l01 = Linha(janela.grid, "01"), l02 = Linha(janela.grid, "02");
    ASSERT_GE(l01, 0);
    EXPECT_FALSE(janela.grid->item(l01, 0)->flags() & Qt::ItemIsEditable);

    // The cases run in order on one dialog and build on each other: "1" stores 01 for CST 02, and
    // the two refused codes after it expect that 01 to be still there.
    const struct {
        int linha;
        const char* digitado;
        bool aceito;
        const char* cst;
        const char* gravado;
    } casos[] = {{l01, "50", true, "01", "50"},
                 {l02, "1", true, "02", "01"},
                 {l02, "48", false, "02", "01"},
                 {l02, "10", false, "02", "01"},
                 {l01, " ", true, "01", "<null>"}};
    for (const auto& c : casos) {
        // setText fires cellChanged, so validation, caching and writing all run before the next
        // line reads the database.
        janela.grid->item(c.linha, 1)->setText(c.digitado);  // typed as the user does
        EXPECT_EQ(Final(c.cst), c.gravado) << c.digitado;
        if (!c.aceito) {
            ASSERT_FALSE(exibidor->Dialogos.isEmpty());
            EXPECT_EQ(exibidor->Dialogos.last().Mensagem, m::kCSTDigitadoInvalido);
            EXPECT_EQ(janela.grid->item(c.linha, 1)->text(), "01") << "the row keeps its value";
        }
    }
    // CST 02 was mapped to 01 above. CST 01 ended with a null final CST, so the lookup answers
    // with the CST itself, written with two digits.
    EXPECT_EQ(TfrmConfigCorrespondenciaPisCofins::GetCstCorrespondente(2), "01");
    EXPECT_EQ(TfrmConfigCorrespondenciaPisCofins::GetCstCorrespondente(1), "01");
}

TEST_F(JanelasCorrespondenciaTest, CFOPRowsNeedBothCodesAndAreWrittenAtOnce) {
    TFrmConfigCorrespondenciaCFOP janela;
    EXPECT_EQ(janela.grid->rowCount(), 0);
    QString msg;
    // Line -1 asks for a new row. The missing entry code is refused before a row is appended,
    // hence the count of 0 below.
    EXPECT_FALSE(janela.DefinirCFOPs(-1, 5102, 0, msg));
    EXPECT_EQ(msg, QString::fromUtf8("Preencha os campos obrigatórios:\r\n• CFOP Entrada"));
    EXPECT_EQ(banco->Scalar("select count(*) from TB_CONFIG_CORR_CFOP").toInt(), 0);

    janela.btIncluir->click();
    // With one code typed the handler returns without a message; the next line completes the pair
    // and triggers the write.
    janela.grid->item(0, 0)->setText("5102");
    janela.grid->item(0, 1)->setText("1102");
    EXPECT_EQ(banco
                  ->Scalar("select CFOP_ENTRADA from TB_CONFIG_CORR_CFOP where CFOP_FORNECEDOR "
                           "= 5102")
                  .toInt(),
              1102);
    // Changes the entry code of a line already posted. The line remembers its record, so the
    // stored row is updated and no second one is inserted.
    janela.grid->item(0, 1)->setText("2102");
    EXPECT_EQ(banco->Scalar("select CFOP_ENTRADA from TB_CONFIG_CORR_CFOP").toInt(), 2102);

    // A second row of the same supplier's CFOP: the database refuses, the error is shown.
    janela.btIncluir->click();
    janela.grid->item(1, 0)->setText("5102");
    // Completing the pair triggers the refused insert. The cached change is dropped and the grid
    // rebuilt, so the line added above no longer exists afterwards.
    janela.grid->item(1, 1)->setText("1403");
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(banco->Scalar("select count(*) from TB_CONFIG_CORR_CFOP").toInt(), 1);
    EXPECT_EQ(janela.grid->rowCount(), 1) << "the rows are read again";

    janela.ExcluirLinha(0);
    EXPECT_EQ(banco->Scalar("select count(*) from TB_CONFIG_CORR_CFOP").toInt(), 0);
}

// "Fechar" posts what is typed: a row with only one code is refused naming the other, and
// the dialog stays open; a new row left blank is dropped.
TEST_F(JanelasCorrespondenciaTest, CFOPCloseRefusesARowWithOnlyOneCode) {
    TFrmConfigCorrespondenciaCFOP janela;
    // The dialog must be visible, as the checks below use isVisible to tell whether the close
    // button was refused.
    janela.show();
    janela.btIncluir->click();
    janela.grid->item(0, 0)->setText("5102");
    exibidor->Dialogos.clear();
    janela.btCancela->click();
    EXPECT_TRUE(janela.isVisible());
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
              QString::fromUtf8("Preencha os campos obrigatórios:\r\n• CFOP Entrada"));
    // The supplier's code was valid, so the cursor lands on the missing entry code.
    EXPECT_EQ(janela.grid->currentColumn(), 1);
    EXPECT_EQ(banco->Scalar("select count(*) from TB_CONFIG_CORR_CFOP").toInt(), 0);

    // A stored row whose supplier's code was cleared is refused naming that field.
    janela.grid->item(0, 1)->setText("1102");
    ASSERT_EQ(banco->Scalar("select count(*) from TB_CONFIG_CORR_CFOP").toInt(), 1);
    // Clearing one code leaves the pair incomplete, so the handler does nothing and the stored row
    // stays. Only the close button finds the difference.
    janela.grid->item(0, 0)->setText("");
    exibidor->Dialogos.clear();
    janela.btCancela->click();
    EXPECT_TRUE(janela.isVisible());
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
              QString::fromUtf8("Preencha os campos obrigatórios:\r\n• CFOP Fornecedor"));

    // Typed whole, the row is written; a blank new row does not stop "Fechar".
    janela.grid->item(0, 0)->setText("5405");
    // Both cells of this line stay blank and it has no record, so it is skipped when pending lines
    // are posted.
    janela.btIncluir->click();
    exibidor->Dialogos.clear();
    janela.btCancela->click();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_TRUE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(banco
                  ->Scalar("select CFOP_ENTRADA from TB_CONFIG_CORR_CFOP where CFOP_FORNECEDOR "
                           "= 5405")
                  .toInt(),
              1102);
}

TEST_F(JanelasCorrespondenciaTest, SituationsReplaceTheTableWholeWithEmptyRows) {
    // A row whose key is not among the situations shown; it must disappear when the table is
    // replaced.
    banco->Exec(
        "insert into TB_CONFIG_CORR_CSTCSOSN (CST_CSOSN, CST, CSOSN) values ('X', '00', '')");
    TFrmConfigCorrespondenciaSituacaoFiscal janela;
    janela.FormShow();
    const int situacoes = banco->Scalar("select count(*) from VW_CORRESPONDENCIA_FISCAL").toInt();
    ASSERT_EQ(janela.grid->rowCount(), situacoes);
    EXPECT_FALSE(janela.btConfirma->isEnabled()) << "nothing edited";
    auto* cst = qobject_cast<QComboBox*>(janela.grid->cellWidget(0, 3));
    ASSERT_NE(cst, nullptr);
    // Choosing in the lookup goes through its change signal into DefinirEntrada, which marks the
    // data as changed and enables the button.
    cst->setCurrentText("90");
    EXPECT_TRUE(janela.btConfirma->isEnabled());

    // The answer is queued before the click, because the confirmation is asked while click is
    // still running.
    exibidor->ResponderDialogo(framework::mrYes);
    janela.btConfirma->click();
    EXPECT_EQ(exibidor->Dialogos.first().Mensagem, m::kDesejaGravar);
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(banco->Scalar("select count(*) from TB_CONFIG_CORR_CSTCSOSN").toInt(), situacoes)
        << "one row per situation shown, the old one gone";
    // Situations without a choice are written too, with empty strings in both codes. Only the line
    // edited above is missing from this count.
    EXPECT_EQ(banco
                  ->Scalar("select count(*) from TB_CONFIG_CORR_CSTCSOSN where CST = '' and "
                           "CSOSN = ''")
                  .toInt(),
              situacoes - 1);
    EXPECT_EQ(banco
                  ->Scalar("select CST from TB_CONFIG_CORR_CSTCSOSN where CST_CSOSN = :C",
                           {janela.grid->item(0, 0)->text()})
                  .toString(),
              "90");
}

TEST_F(JanelasCorrespondenciaTest, TheThreePagesAreSavedFromTheSettingsCentre) {
    framework::TRegistroEditoresConfiguracao registro;
    RegistrarEditoresCorrespondencia(registro);
    framework::TfrmCentralConfiguracoes central(nullptr, &registro);
    central.Configurar({}, [](const QString&) { return true; });
    using P = framework::TfrmCentralConfiguracoes;
    central.SelecionarSecao(P::pgCorrespondencias);
    auto* pis = qobject_cast<TfrmConfigCorrespondenciaPisCofins*>(
        central.Editor(framework::TEditor::edPisCofins));
    ASSERT_NE(pis, nullptr);
    // The typed "1" is normalized to "01" in the cache at once, but the database shows it only
    // after the centre saves.
    pis->grid->item(Linha(pis->grid, "01"), 1)->setText("1");
    EXPECT_EQ(Final("01"), "<null>") << "cached until the centre saves";

    central.AbasFiscais->setCurrentIndex(P::abCfop);
    auto* cfop =
        qobject_cast<TFrmConfigCorrespondenciaCFOP*>(central.Editor(framework::TEditor::edCfop));
    ASSERT_NE(cfop, nullptr);
    QString msg;
    // Posts straight to the cache without a grid line. Inside the centre this writes nothing yet.
    ASSERT_TRUE(cfop->DefinirCFOPs(-1, 5405, 1403, msg));

    central.AbasFiscais->setCurrentIndex(P::abSituacoesFiscais);
    auto* sit = qobject_cast<TFrmConfigCorrespondenciaSituacaoFiscal*>(
        central.Editor(framework::TEditor::edSituacoesFiscais));
    ASSERT_NE(sit, nullptr);
    // Sets the codes directly instead of through the lookups; this still marks the editor as
    // having changes to save.
    sit->DefinirEntrada(0, "00", "");
    EXPECT_TRUE(central.ExistemPendencias());

    central.SalvarTudoClick();
    // A successful save shows no dialog here, so each recorded one is reported as a failure with
    // its text.
    for (const auto& d : exibidor->Dialogos)
        ADD_FAILURE() << d.Mensagem.toStdString();
    EXPECT_FALSE(central.ExistemPendencias()) << central.Estado->text().toStdString();
    EXPECT_EQ(Final("01"), "01");
    EXPECT_EQ(banco
                  ->Scalar("select CFOP_ENTRADA from TB_CONFIG_CORR_CFOP where CFOP_FORNECEDOR "
                           "= 5405")
                  .toInt(),
              1403);
    EXPECT_EQ(
        banco->Scalar("select count(*) from TB_CONFIG_CORR_CSTCSOSN where CST = '00'").toInt(), 1);
}

// Arms the relay just before the commit, so that the commit's answer is lost.
class GravacaoComRelay : public TGravacaoCorrespondenciaCST {
public:
    // Keeps only a reference to the relay, which therefore has to outlive this object.
    GravacaoComRelay(const platform::db::ConnectionParams& b, testsupport::RelayTcp& r)
        : TGravacaoCorrespondenciaCST(b), relay(r) {}

protected:
    // Arming here and not earlier lets the statements of the transaction pass, so just the commit
    // is affected.
    void Confirmar(platform::db::WriteTransaction& t) override {
        relay.Armar();
        t.Commit();
    }

private:
    testsupport::RelayTcp& relay;
};

TEST(JanelaSituacaoFiscalServidorTest, ALostCommitKeepsSalvarDisabled) {
    // The link can only be cut on a TCP connection, so the test is skipped when no server is
    // available.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);
    testsupport::BancoTeste banco(testsupport::BancoTeste::Modo::Servidor);
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    // Two routes to one database: the dialog loads through the registered definition, which goes
    // straight to the server, while the writer gets parameters that pass through the relay.
    // Cutting the relay thus leaves loading unaffected.
    platform::db::ConnectionParams viaRelay = banco.Params();
    viaRelay.port = relay.Porta();
    const auto& p = banco.Params();
    testsupport::RegistrarDefinicao("CorrespondenciaRelay", p);
    {
        TFrmConfigCorrespondenciaSituacaoFiscal janela(
            nullptr, "CorrespondenciaRelay", std::make_unique<GravacaoComRelay>(viaRelay, relay));
        janela.FormShow();
        janela.DefinirEntrada(0, "00", "");
        exibidor->ResponderDialogo(framework::mrYes);
        janela.btConfirma->click();
        EXPECT_TRUE(relay.Cortou());
        // At least two dialogs are expected: the confirmation and then the error about the
        // unconfirmed write.
        ASSERT_GE(exibidor->Dialogos.size(), 2);
        EXPECT_EQ(exibidor->Dialogos.last().Mensagem, m::kNaoConfirmou);
        EXPECT_FALSE(janela.btConfirma->isEnabled());
        // A further edit marks the data as changed again, yet the button must stay disabled
        // because the outcome of the first write is unknown.
        janela.DefinirEntrada(1, "00", "");
        EXPECT_FALSE(janela.btConfirma->isEnabled());
        try {
            // Calling the method directly bypasses the disabled button and shows that the refusal
            // also sits in the write itself.
            janela.GravarCorrespondencias();
            ADD_FAILURE();
        } catch (const platform::db::DbError& e) {
            EXPECT_EQ(platform::db::ErrorText(e), m::kConfiraAntesDeRepetir);
        }
    }
    // Runs after the inner block has destroyed the dialog, so the definitions are closed when it
    // no longer uses them.
    platform::db::ConnectionDefinitions::Global().Close();
    framework::TMensagemControl::DefinirExibidor(nullptr);
}

}  // namespace
}  // namespace tax
