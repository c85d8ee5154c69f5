// The analysis centre from the main menu: refused without its right, opened as a tab for a
// user with the centre's right and a dataset right, and a view run from it.
#include <gtest/gtest.h>

#include <QApplication>

#include "analytics/analyses/store/repositorio_visoes_analise.h"
#include "analytics/analyses/ui/frm_central_analises_exploracao.h"
#include "analytics/analyses/ui/frm_central_analises_manutencao.h"
#include "analytics/telas/ui/registrar_telas_analytics.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/grade_dados.h"

namespace analytics {
namespace {

// Gives the tests one session database for the whole suite, and each test its own dialog recorder.
// The recorder stands in for the message display, so that warnings can be counted and read.
class CentralAnalisesMenuTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { banco_ = std::make_unique<framework::teste::BancoSessao>(); }
    static void TearDownTestSuite() { banco_.reset(); }
    void SetUp() override {
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor_);
    }
    // The session is ended and the display detached after each test, so that neither a user nor a
    // recorder passes on to the next one.
    void TearDown() override {
        framework::EncerrarUsuarioSessao();
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }
    // Logs a user in with a new session. The layout file is set before the session starts and lies
    // in the test database's folder. A session already open must be ended first, as the test does
    // between its two users.
    static void Entrar(int usuario) {
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(banco_->Pasta() + QStringLiteral("/l.ini"));
        framework::IniciarUsuarioSessao(usuario);
    }
    inline static std::unique_ptr<framework::teste::BancoSessao> banco_;
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
};

TEST_F(CentralAnalisesMenuTest, OpensForTheCentresRightAndADatasetAndRunsAView) {
    framework::TRegistroComandos comandos;
    RegistrarTelasAnalytics(comandos);
    ASSERT_TRUE(comandos.PossuiAcao(QStringLiteral("btnCentralAnalises")));
    // Written as an update or insert, so it works whether or not company 1 already exists. The
    // view saved further down belongs to that company.
    banco_->Exec(
        "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, "
        "'MERCADO MODELO LTDA') matching (EMP_IDEMPRESA)");
    // The two users have the same right to the centre; only the second also gets a right to a
    // report, so the difference in outcome comes from that one right.
    const int so = banco_->InserirUsuario(QStringLiteral("SOCENTRO"), "00");
    banco_->Direito(so, QStringLiteral("btnCentralAnalises"), "S", "S", "S", "N", "N");
    const int com = banco_->InserirUsuario(QStringLiteral("ANALISTA"), "00");
    banco_->Direito(com, QStringLiteral("btnCentralAnalises"), "S", "S", "S", "N", "N");
    banco_->Direito(com, QStringLiteral("btnRelResumoVenda"), "S", "N", "N", "N", "N");

    // The centre's right alone reads no dataset: the menu item is off and the command warns.
    Entrar(so);
    EXPECT_FALSE(PermissaoCentralAnalises());
    {
        // The inner block destroys this window before the session is ended and before the second
        // user's window is made.
        framework::TfrmPrincipalAbas principal;
        // Calling the action directly passes by the menu item, so this tests the check made by the
        // command itself.
        comandos.Acao(QStringLiteral("btnCentralAnalises"))();
        EXPECT_EQ(principal.QuantidadeAbasTrabalho(), 0);
        ASSERT_EQ(exibidor_->Dialogos.size(), 1);
        EXPECT_EQ(exibidor_->Dialogos[0].Mensagem,
                  QString::fromUtf8(
                      "Você não tem acesso aos dados necessários para consultar análises."));
    }
    framework::EncerrarUsuarioSessao();

    Entrar(com);
    EXPECT_TRUE(PermissaoCentralAnalises());
    // Read after the second login, since the permissions are those of the session's user; the
    // repository receives them to save the view.
    const TPermissoesAnalise p = PermissoesUsuarioSessaoAnalise();
    TVisaoAnalise v;
    v.Empresa = 1;
    v.Proprietario = com;
    v.Nome = QStringLiteral("Vendas do analista");
    v.Definicao = DefinicaoPadraoAnalise(QStringLiteral("VENDAS"));
    const TResultadoGravacaoAnalise r =
        TRepositorioVisoesAnalise(QStringLiteral("DtmConn_Firebird"), p)
            .Salvar(v, NovaOperacaoAnalise());
    // Stops the test here on failure, because the identifier in r.Visao is needed to find the view
    // in the list.
    ASSERT_EQ(r.Estado, TEstadoGravacaoAnalise::egConfirmada) << r.Mensagem.toStdString();

    framework::TfrmPrincipalAbas principal;
    principal.resize(1366, 768);
    principal.show();
    comandos.Acao(QStringLiteral("btnCentralAnalises"))();
    ASSERT_EQ(principal.QuantidadeAbasTrabalho(), 1);
    auto* lista = qobject_cast<TfrmCentralAnalisesManutencao*>(principal.Abas().value(0));
    ASSERT_NE(lista, nullptr);
    // Places the list on the saved view by its identifier; the grid and the form are then
    // refreshed by hand before the open action is checked.
    ASSERT_TRUE(lista->Lista.Locate({QStringLiteral("ID")}, {r.Visao.Id}));
    lista->gridDados->Recarregar();
    lista->RegistroAlterado();
    ASSERT_TRUE(lista->AcaoAbrir->isEnabled());
    lista->AcaoAbrir->trigger();
    ASSERT_EQ(principal.QuantidadeAbasTrabalho(), 2);
    // The list keeps tab 0 and the opened view comes after it as tab 1.
    auto* exploracao = qobject_cast<TfrmCentralAnalisesExploracao*>(principal.Abas().value(1));
    ASSERT_NE(exploracao, nullptr);
    EXPECT_EQ(exploracao->lbTitulo->text(), QStringLiteral("Vendas do analista"));
    // The one dialog is the refusal shown to the first user; a second would mean that opening the
    // centre or running the view gave a message, and its text is then printed.
    EXPECT_TRUE(exibidor_->Dialogos.size() == 1)
        << exibidor_->Dialogos.last().Mensagem.toStdString();
}

}  // namespace
}  // namespace analytics
