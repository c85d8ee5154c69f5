/*
 * Drives the CFOP maintenance window and its embedded register tab through their own actions and
 * buttons, checking the texts shown, the rows left in TBCFOP and whether the window agrees to
 * close. The fixture supplies a session database, a message display that records dialogs and a
 * window owned by the test. The last test works without the fixture: it reaches a database server
 * through a TCP relay, which a repository subclass arms just before the commit. That relay is
 * found through a file-level pointer, so the pointer must be set before the window saves.
 */
#include "tax/cfop/ui/frm_cfop.h"

#include "framework/testing/exibidor_teste.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/ui/grade_dados.h"
#include "tax/cfop/store/repositorio_cfop.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace tax {
namespace {

using framework::TPermissoesCadastroSimples;
using A = framework::TAcaoCadastroSimples;
using Janela = TfrmCFOPManutencao;

class CFOPJanelaTest : public ::testing::Test {
protected:
    // The display is installed in TMensagemControl for the whole process, so it must be in place
    // before a window action raises a message.
    void SetUp() override {
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
    // The window goes first, while the database and the display still exist; passing null then
    // keeps the display from leaking into the next test.
    void TearDown() override {
        janela.reset();
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }
    // A second call builds the new window before reset() destroys the old one, so a reference from
    // the first call dangles afterwards.
    Janela& Abrir(TPermissoesCadastroSimples permissoes) {
        janela.reset(Janela::AbrirJanela<Janela>(nullptr, permissoes, true));
        // The unique_ptr owns the window. With delete-on-close left on, an accepted close() would
        // free it a second time.
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        return *janela;
    }
    // Reads the table and not the window's list, so a deleted row is told apart from one that
    // merely left the list.
    int Linhas(int codigo) {
        return banco->Scalar("select count(*) from TBCFOP where CFOP_IDCFOP = ?", {codigo}).toInt();
    }
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    std::unique_ptr<Janela> janela;
};

TEST_F(CFOPJanelaTest, ListsTheSeedWithItsTextsAndOpensTheTabs) {
    Janela& j = Abrir(TPermissoesCadastroSimples::Todas());
    EXPECT_EQ(j.windowTitle(), QString::fromUtf8("Manutenção de CFOP"));
    // Locate also moves the cursor, and the Value calls below read the row it stops on; hence the
    // ASSERT.
    ASSERT_TRUE(j.Lista.Locate({"CFOP_IDCFOP"}, {6102}));
    EXPECT_EQ(j.Lista.Value("CFOP_CODIGO_TEXTO").toString(), "6.102");
    EXPECT_EQ(j.Lista.Value("CFOP_TIPO_TEXTO").toString(), QString::fromUtf8("Saída"));
    EXPECT_EQ(j.Lista.Value("CFOP_OPERACAO_TEXTO").toString(), "Fora do Estado");
    // The cursor was moved in the dataset directly, so the grid and the actions are refreshed by
    // hand; trigger() does nothing on a disabled action.
    j.gridDados->Recarregar();
    j.AtualizarAcoes();
    j.cad_Editar->trigger();
    ASSERT_NE(j.Cadastro(), nullptr);
    EXPECT_EQ(j.Cadastro()->lbDescTela->text(), "Editar CFOP");
    EXPECT_EQ(j.Cadastro()->edCodigo->text(), "6102");
    EXPECT_TRUE(j.Cadastro()->rbSaida->isChecked());
    EXPECT_TRUE(j.Cadastro()->rbFora->isChecked());
    // "CFOP Entrada" lists entries only; "CFOP Devolução" every CFOP.
    QComboBox* entradaDentro = j.Cadastro()->cbCorrespondencia[2];
    // Index 2 is column 12 of TBCFOP and index 5 is column 15, counting from 10. findData gives -1
    // for a code that is not listed.
    EXPECT_GE(entradaDentro->findData(1102), 0);
    EXPECT_LT(entradaDentro->findData(5102), 0);
    EXPECT_GE(j.Cadastro()->cbCorrespondencia[5]->findData(5102), 0);
    // Nothing changed: saving confirms the same row.
    j.Cadastro()->btConfirma->click();
    EXPECT_EQ(j.Cadastro(), nullptr);
    EXPECT_TRUE(j.lbStatusMensagem->text().startsWith(QString::fromUtf8("Operação confirmada.")));
    EXPECT_TRUE(j.close());
}

TEST_F(CFOPJanelaTest, AfterAnInsertTheTabStaysOpenOnANewCFOP) {
    // Clears the code first so that the insert cannot meet an existing 5999.
    banco->Exec("delete from TBCFOP where CFOP_IDCFOP = 5999");
    Janela& j = Abrir(TPermissoesCadastroSimples::Todas());
    j.cad_Novo->trigger();
    TfrmCFOPCadastro* aba = j.Cadastro();
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->lbDescTela->text(), "Novo CFOP");
    // isVisibleTo asks whether the label would show if the tab did, so the check holds even when
    // the window is not on screen.
    EXPECT_FALSE(aba->lbCodigo->isVisibleTo(aba));

    // The list refuses to close with the insert's guidance.
    EXPECT_FALSE(j.close());
    EXPECT_EQ(j.lbStatusMensagem->text(),
              QString::fromUtf8("Salve o CFOP se necessário. Use Cancelar para encerrar a "
                                "inclusão e tente fechar novamente."));

    // Empty code and description: both are listed as pending items.
    aba->btConfirma->click();
    // last() needs a non-empty list, and the reference taken from it is good only until another
    // dialog is recorded.
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    const auto& aviso = exibidor->Dialogos.last();
    EXPECT_EQ(aviso.Titulo, QString::fromUtf8("Validação do cadastro"));
    ASSERT_TRUE(aviso.Estruturada.has_value());
    EXPECT_EQ(aviso.Estruturada->Orientacao,
              QString::fromUtf8("- Código\r\n- Descrição completa\r\n"));

    aba->edCodigo->setText("5999");
    aba->edDescricao->setPlainText(QString::fromUtf8("Outra saída não especificada"));
    // Type and sale flag are moved away from the defaults, so the stored row and the later reset
    // of the tab can each be told from an untouched form.
    aba->rbSaida->setChecked(true);
    aba->ckVenda->setChecked(false);
    aba->btConfirma->click();
    EXPECT_EQ(Linhas(5999), 1);
    // The same tab object is reused for the next CFOP, which keeps the pointer usable up to the
    // cancel click.
    ASSERT_EQ(j.Cadastro(), aba) << "continuous entry";
    EXPECT_EQ(aba->lblMensagem->text(), QString::fromUtf8("Operação confirmada."));
    EXPECT_TRUE(aba->edCodigo->text().isEmpty());
    EXPECT_TRUE(aba->edDescricao->toPlainText().isEmpty());
    EXPECT_TRUE(aba->rbEntrada->isChecked()) << "the defaults of a new CFOP";
    EXPECT_TRUE(aba->ckVenda->isChecked());
    // One string checks both columns: N from the cleared ckVenda, S from rbSaida.
    EXPECT_EQ(banco
                  ->Scalar("select CFOP_CONSIDERA_VENDA || CFOP_TIPO from TBCFOP where "
                           "CFOP_IDCFOP = 5999")
                  .toString(),
              "NS");
    aba->btCancela->click();
    EXPECT_EQ(j.Cadastro(), nullptr);
    EXPECT_TRUE(j.Lista.Locate({"CFOP_IDCFOP"}, {5999}));
}

TEST_F(CFOPJanelaTest, DeleteIsConfirmedInTheBottomPanelAndNeedsTheRight) {
    {
        Janela& j = Abrir({A::csIncluir, A::csEditar});
        ASSERT_TRUE(j.Lista.Locate({"CFOP_IDCFOP"}, {5102}));
        // Called directly because the disabled action would swallow a trigger(); this way the
        // refusal is seen to come from the flow as well as from the button state.
        j.ExcluirClick();
        EXPECT_FALSE(j.Fluxo()->Ativa()) << "the flow refuses without the delete right";
        EXPECT_TRUE(j.lbStatusMensagem->text().isEmpty());
        EXPECT_FALSE(j.pnConfirmacao->isVisibleTo(&j));
        EXPECT_FALSE(j.cad_Excluir->isEnabled());
    }
    Janela& j = Abrir(TPermissoesCadastroSimples::Todas());
    ASSERT_TRUE(j.Lista.Locate({"CFOP_IDCFOP"}, {5102}));
    j.ExcluirClick();
    EXPECT_TRUE(j.pnConfirmacao->isVisibleTo(&j));
    // Checked before close(), which replaces this question with its own guidance in the same
    // label.
    EXPECT_EQ(j.lbStatusMensagem->text(), QString::fromUtf8("Confirma a exclusão do CFOP 5102?"));
    EXPECT_FALSE(j.close());
    EXPECT_EQ(j.lbStatusMensagem->text(),
              QString::fromUtf8(
                  "Confirme ou cancele a exclusão na aba indicada e tente fechar novamente."));
    j.btCancelarExclusao->click();
    EXPECT_EQ(Linhas(5102), 1);
    EXPECT_FALSE(j.pnConfirmacao->isVisibleTo(&j));

    // The delete takes the current row of the list, so the cursor is placed again rather than
    // trusted to be where the cancel left it.
    ASSERT_TRUE(j.Lista.Locate({"CFOP_IDCFOP"}, {5102}));
    j.ExcluirClick();
    j.btConfirmarExclusao->click();
    EXPECT_EQ(Linhas(5102), 0);
    EXPECT_EQ(j.lbStatusMensagem->text(), QString::fromUtf8("Operação confirmada."));
    EXPECT_FALSE(j.Lista.Locate({"CFOP_IDCFOP"}, {5102}));
    EXPECT_TRUE(j.close());
}

// Points at a relay on the test's stack; Confirmar dereferences it on each commit.
testsupport::RelayTcp* gRelay = nullptr;

class RepositorioComRelay : public TRepositorioCFOP {
public:
    using TRepositorioCFOP::TRepositorioCFOP;

protected:
    // Arming only here lets the connection, the loading and the insert itself pass through the
    // relay, so that the cut falls on the commit.
    void Confirmar() override {
        gRelay->Armar();
        TRepositorioCFOP::Confirmar();
    }
};

// Swaps only the repository, through the factory hook; the window's flow and its own connection
// stay as they are.
class TJanelaComRelay : public TfrmCFOPManutencao {
public:
    using TfrmCFOPManutencao::TfrmCFOPManutencao;

protected:
    std::shared_ptr<TRepositorioCFOP> CriarRepositorio(platform::db::Connection& c) override {
        return std::make_shared<RepositorioComRelay>(c);
    }
};

// A link lost during the commit leaves the client unable to tell whether the row was stored. The
// tab must then offer a query or an unconfirmed exit, and never report success.
TEST(CFOPJanelaServidorTest, ALostCommitTurnsTheTabIntoConsultarAndEncerrarSemConfirmar) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    testsupport::BancoTeste banco(testsupport::BancoTeste::Modo::Servidor);
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    gRelay = &relay;
    QTemporaryDir pasta;
    framework::TConfigINI config(pasta.filePath("config.ini"));
    config.AcessoBanco().SetServidor(banco.Params().server);
    // The window gets the relay's port, while the direct connections below use the server's own
    // parameters and so survive the cut.
    config.AcessoBanco().SetPorta(relay.Porta());
    config.AcessoBanco().SetCaminho(banco.Params().database);
    // The credentials are set before TDtmConn is built and removed at the end, so later tests do
    // not inherit them.
    qputenv("BACKOFFICE_DB_USER", banco.Params().user.toUtf8());
    qputenv("BACKOFFICE_DB_PASSWORD", banco.Params().password.toUtf8());
    auto dtm = std::make_unique<framework::TDtmConn>(config);
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);
    {
        platform::db::Connection direta(banco.Params());
        direta.ExecSQL("delete from TBCFOP where CFOP_IDCFOP = 5999");
    }
    {
        // The enclosing block destroys the window before the connection module and the relay
        // pointer are released.
        std::unique_ptr<TJanelaComRelay> j(TfrmCFOPManutencao::AbrirJanela<TJanelaComRelay>(
            nullptr, TPermissoesCadastroSimples::Todas(), false));
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        j->cad_Novo->trigger();
        TfrmCFOPCadastro* aba = j->Cadastro();
        ASSERT_NE(aba, nullptr);
        aba->edCodigo->setText("5999");
        aba->edDescricao->setPlainText("PERDIDO NA REDE");
        aba->btConfirma->click();

        EXPECT_TRUE(relay.Cortou());
        ASSERT_EQ(j->Cadastro(), aba) << "the tab stays over the list";
        EXPECT_EQ(aba->btConfirma->text(), "Consultar");
        EXPECT_TRUE(aba->btConfirma->isEnabled());
        EXPECT_EQ(aba->btCancela->text(), "Encerrar sem confirmar");
        EXPECT_FALSE(aba->pnCorpo->isEnabled());
        EXPECT_TRUE(aba->lblMensagem->text().startsWith(
            QString::fromUtf8("Commit sem confirmação. Consulte o CFOP")));
        EXPECT_FALSE(j->lbStatusMensagem->text().startsWith(QString::fromUtf8("Operação conf")));

        EXPECT_FALSE(j->close());
        EXPECT_EQ(j->lbStatusMensagem->text(),
                  QString::fromUtf8(
                      "Use Consultar para ver o estado do CFOP ou Encerrar sem confirmar."));

        aba->btConfirma->click();
        // Each of the three findings is accepted, since the test does not fix on which side of the
        // server's commit the cut falls.
        const QStringList apurados{mensagens_cfop::kApuradoAusente, mensagens_cfop::kApuradoIgual,
                                   mensagens_cfop::kApuradoDiferente};
        EXPECT_TRUE(apurados.contains(aba->lblMensagem->text()))
            << aba->lblMensagem->text().toStdString();
        EXPECT_EQ(aba->btConfirma->text(), "Consultar") << "Consultar never confirms";
        EXPECT_TRUE(j->Fluxo()->Pendente());

        // Leaving without confirmation is what ends the pending state: the tab goes and the window
        // may close, with the outcome still unknown.
        aba->btCancela->click();
        EXPECT_EQ(j->Cadastro(), nullptr);
        EXPECT_TRUE(j->PodeFechar());
    }
    platform::db::Connection direta(banco.Params());
    // Zero rows means the commit was lost and one that it arrived; two would mean the save had
    // been repeated.
    EXPECT_LE(direta.ExecScalar("select count(*) from TBCFOP where CFOP_IDCFOP = 5999").toInt(), 1);
    framework::TMensagemControl::DefinirExibidor(nullptr);
    dtm.reset();
    qunsetenv("BACKOFFICE_DB_USER");
    qunsetenv("BACKOFFICE_DB_PASSWORD");
    gRelay = nullptr;
}

}  // namespace
}  // namespace tax
