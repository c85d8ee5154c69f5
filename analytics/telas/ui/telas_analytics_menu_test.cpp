// The analytics screens from the main menu as the shell registers them: the analysis centre
// refused without its right, opened as a tab for a user with the centre's right and a dataset
// right, and a view run from it; the performance screens and every sales report opened from
// their menu items, only with the right, and in view at 1366x768.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "analytics/analyses/store/repositorio_visoes_analise.h"
#include "analytics/analyses/ui/frm_central_analises_exploracao.h"
#include "analytics/analyses/ui/frm_central_analises_manutencao.h"
#include "analytics/performance/ui/frm_indicadores_vendas.h"
#include "analytics/reports/testing/banco_vendas_teste.h"
#include "analytics/telas/ui/registrar_telas_analytics.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/grade_dados.h"

namespace analytics {
namespace {

// Gives the tests one database for the whole suite, and a new message recorder and login for each
// test. Rows written by one test stay for the next, so each test inserts users under its own
// names.
class TelasAnalyticsMenuTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The sales helper is built from the database's connection parameters, so the database has
        // to exist first. TearDownTestSuite() releases the two in the opposite order.
        banco_ = std::make_unique<framework::teste::BancoSessao>();
        vendas_ = std::make_unique<teste::TVendasTeste>(banco_->Params());
        vendas_->Empresa();
        vendas_->Finalizadora(1, QStringLiteral("DINHEIRO"));
    }
    static void TearDownTestSuite() {
        vendas_.reset();
        banco_.reset();
    }
    void SetUp() override {
        // A new recorder for each test starts Dialogos empty, which is what lets a test compare
        // exact counts of messages.
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor_);
    }
    void TearDown() override {
        // Runs even when an ASSERT left the test early, so no login or recorder leaks into the
        // next test. The windows local to the test body are already destroyed by then, while their
        // session still existed.
        framework::EncerrarUsuarioSessao();
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }
    // Logs a user in. The session object is created first, then pointed at a layout file in the
    // test database's folder, and only then started for the user.
    static void Entrar(int usuario) {
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(banco_->Pasta() + QStringLiteral("/l.ini"));
        framework::IniciarUsuarioSessao(usuario);
    }
    inline static std::unique_ptr<framework::teste::BancoSessao> banco_;
    inline static std::unique_ptr<teste::TVendasTeste> vendas_;
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
};

TEST_F(TelasAnalyticsMenuTest, OpensForTheCentresRightAndADatasetAndRunsAView) {
    framework::TRegistroComandos comandos;
    RegistrarTelasAnalytics(comandos);
    ASSERT_TRUE(comandos.PossuiAcao(QStringLiteral("btnCentralAnalises")));
    // The matching clause updates company 1 if the suite's shared database already has it, where a
    // plain insert could break the key.
    banco_->Exec(
        "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, "
        "'MERCADO MODELO LTDA') matching (EMP_IDEMPRESA)");
    const int so = banco_->InserirUsuario(QStringLiteral("SOCENTRO"), "00");
    banco_->Direito(so, QStringLiteral("btnCentralAnalises"), "S", "S", "S", "N", "N");
    const int com = banco_->InserirUsuario(QStringLiteral("ANALISTA"), "00");
    banco_->Direito(com, QStringLiteral("btnCentralAnalises"), "S", "S", "S", "N", "N");
    // This second right is the only difference between the two users: it opens a dataset to
    // ANALISTA that SOCENTRO cannot read.
    banco_->Direito(com, QStringLiteral("btnRelResumoVenda"), "S", "N", "N", "N", "N");

    // The centre's right alone reads no dataset: the menu item is off and the command warns.
    Entrar(so);
    EXPECT_FALSE(PermissaoCentralAnalises());
    {
        // The inner block destroys this main window before the session ends and before the second
        // one is created. The command takes no arguments and finds its window by itself.
        framework::TfrmPrincipalAbas principal;
        comandos.Acao(QStringLiteral("btnCentralAnalises"))();
        // A refusal has two sides: no tab is added, and exactly one message is shown.
        EXPECT_EQ(principal.QuantidadeAbasTrabalho(), 0);
        ASSERT_EQ(exibidor_->Dialogos.size(), 1);
        EXPECT_EQ(exibidor_->Dialogos[0].Mensagem,
                  QString::fromUtf8(
                      "Você não tem acesso aos dados necessários para consultar análises."));
    }
    framework::EncerrarUsuarioSessao();

    Entrar(com);
    EXPECT_TRUE(PermissaoCentralAnalises());
    // The rights are read after the second login, because they are those of the current session
    // user and the repository saves under them.
    const TPermissoesAnalise p = PermissoesUsuarioSessaoAnalise();
    TVisaoAnalise v;
    v.Empresa = 1;
    v.Proprietario = com;
    v.Nome = QStringLiteral("Vendas do analista");
    v.Definicao = DefinicaoPadraoAnalise(QStringLiteral("VENDAS"));
    const TResultadoGravacaoAnalise r =
        TRepositorioVisoesAnalise(QStringLiteral("DtmConn_Firebird"), p)
            .Salvar(v, NovaOperacaoAnalise());
    // Stops the test here if the view was not saved, since r.Visao.Id is used below to find it in
    // the list.
    ASSERT_EQ(r.Estado, TEstadoGravacaoAnalise::egConfirmada) << r.Mensagem.toStdString();

    framework::TfrmPrincipalAbas principal;
    principal.resize(1366, 768);
    principal.show();
    comandos.Acao(QStringLiteral("btnCentralAnalises"))();
    ASSERT_EQ(principal.QuantidadeAbasTrabalho(), 1);
    auto* lista = qobject_cast<TfrmCentralAnalisesManutencao*>(principal.Abas().value(0));
    ASSERT_NE(lista, nullptr);
    // The record is chosen on the dataset and not by a click in the grid, so the grid is reloaded
    // and RegistroAlterado() called by hand before the state of the open action is read.
    ASSERT_TRUE(lista->Lista.Locate({QStringLiteral("ID")}, {r.Visao.Id}));
    lista->gridDados->Recarregar();
    lista->RegistroAlterado();
    ASSERT_TRUE(lista->AcaoAbrir->isEnabled());
    lista->AcaoAbrir->trigger();
    // The list keeps its tab at index 0 and the exploration is added at index 1.
    ASSERT_EQ(principal.QuantidadeAbasTrabalho(), 2);
    auto* exploracao = qobject_cast<TfrmCentralAnalisesExploracao*>(principal.Abas().value(1));
    ASSERT_NE(exploracao, nullptr);
    EXPECT_EQ(exploracao->lbTitulo->text(), QStringLiteral("Vendas do analista"));
    // The recorder is shared by both logins, so the one message is the warning given to the first
    // user. A count of 2 would mean that opening or running the view complained, and the last
    // message is then printed.
    EXPECT_TRUE(exibidor_->Dialogos.size() == 1)
        << exibidor_->Dialogos.last().Mensagem.toStdString();
}

TEST_F(TelasAnalyticsMenuTest, ScreensOpenFromTheMenuAtTheSmallScreen) {
    framework::TRegistroComandos comandos;
    RegistrarTelasAnalytics(comandos);
    const QString menu = QStringLiteral("btnIndicadoresDesempenho");
    const int usuario = banco_->InserirUsuario(QStringLiteral("INDICADOR"), "00");
    // This is the only right the user holds. The two performance windows are opened below under
    // other menu names and are still expected as tabs.
    banco_->Direito(usuario, menu, "S", "N", "N", "N", "N");
    framework::CriarUsuarioSessao();
    framework::UsuarioSessao().SetArquivoLayout(banco_->Pasta() + QStringLiteral("/l.ini"));
    framework::IniciarUsuarioSessao(usuario);

    framework::TfrmPrincipalAbas principal;
    principal.resize(1366, 768);
    principal.show();
    const auto venda = comandos.JanelaUnica(QStringLiteral("TfrmDesempenhoVenda"));
    const auto produto = comandos.JanelaUnica(QStringLiteral("TfrmDesempenhoProduto"));
    const auto lista = comandos.TelaLista(QStringLiteral("TfrmIndicadoresVendasManutencao"));
    // Each lookup is tested before it is called, so a name registered under another kind fails
    // here and not inside the call.
    ASSERT_TRUE(venda && produto && lista);
    venda(&principal, QStringLiteral("btnDesempenhoVendas"));
    produto(&principal, QStringLiteral("btnDesempenhoProdutos"));
    lista(&principal, menu);
    ASSERT_EQ(principal.QuantidadeAbasTrabalho(), 3);
    // Tabs are listed in the order they were opened, which the indexes 0 and 2 used further down
    // rely on.
    EXPECT_EQ(principal.ClassesAbas(), QStringList({"TfrmDesempenhoVenda", "TfrmDesempenhoProduto",
                                                    "TfrmIndicadoresVendasManutencao"}));
    QApplication::processEvents();
    // A second click brings the open window to the front instead of opening another.
    venda(&principal, QStringLiteral("btnDesempenhoVendas"));
    EXPECT_EQ(principal.QuantidadeAbasTrabalho(), 3);
    ASSERT_NE(principal.mdiAbas->activeSubWindow(), nullptr);
    EXPECT_EQ(principal.mdiAbas->activeSubWindow()->widget(), principal.Abas().value(0));

    // The buttons in view on the 1366x768 window.
    for (QWidget* aba : principal.Abas()) {
        // Abas() holds the inner widgets, and the MDI area activates their QMdiSubWindow parent.
        // Each tab is brought to the front and its events processed first, as a button on a
        // covered tab may not be visible or laid out.
        principal.mdiAbas->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(aba->parentWidget()));
        QApplication::processEvents();
        for (auto* b : aba->findChildren<QPushButton*>(QStringLiteral("btnAplicar"))) {
            // The button's corner is mapped to the main window's coordinates so both rectangles
            // can be compared. A button 100 wide at x = 1300 would end at 1399, past the window's
            // last column 1365, and fail.
            const QRect r(b->mapTo(&principal, QPoint(0, 0)), b->size());
            EXPECT_TRUE(b->isVisible()) << aba->objectName().toStdString();
            EXPECT_TRUE(principal.rect().contains(r))
                << aba->objectName().toStdString() << " " << r.x() << "," << r.y();
        }
    }
    auto* indicadores = qobject_cast<TfrmIndicadoresVendasManutencao*>(principal.Abas().value(2));
    ASSERT_NE(indicadores, nullptr);
    EXPECT_TRUE(indicadores->windowTitle().startsWith(QStringLiteral("Indicadores de Venda")))
        << indicadores->windowTitle().toStdString();
    // The right was given with only its first flag on, so creating a record is off while
    // refreshing still works.
    EXPECT_FALSE(indicadores->cad_Novo->isEnabled());
    EXPECT_TRUE(indicadores->cad_Atualizar->isEnabled());
}

// One case of the report test: the registry key, the menu item that carries the right, and what
// the opened tab must show. The titles hold accents, as in "Vendas por Cartão", so they are read
// as UTF-8; the other fields are plain ASCII.
struct TelaMenu {
    const char* classe;
    const char* menu;
    const char* titulo;
    const char* primeiro;  // the filter focused first
};

// Inherits the fixture's set-up, which runs again for this suite, so all the report cases share
// one database of their own.
class TelasAnalyticsRelatorioTest : public TelasAnalyticsMenuTest,
                                    public ::testing::WithParamInterface<TelaMenu> {};

TEST_P(TelasAnalyticsRelatorioTest, OpensFromTheMenuOnlyWithTheRightAndFitsTheScreen) {
    const TelaMenu& t = GetParam();
    framework::TRegistroComandos comandos;
    RegistrarTelasAnalytics(comandos);
    const auto fabrica = comandos.TelaRelatorio(QString::fromLatin1(t.classe));
    ASSERT_TRUE(fabrica) << t.classe;
    const QString menu = QString::fromLatin1(t.menu);
    // The last eight characters of the menu name keep the logins apart between cases:
    // "btnRelResumoVenda" gives "CumoVenda" for the user with the right and "SumoVenda" for the
    // one without. A new case must not end like an existing one.
    const int com = banco_->InserirUsuario(QStringLiteral("C") + menu.right(8), "00");
    banco_->Direito(com, menu, "S", "N", "N", "N", "N");
    const int sem = banco_->InserirUsuario(QStringLiteral("S") + menu.right(8), "00");
    auto entrar = [&](int usuario) {
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(banco_->Pasta() + QStringLiteral("/l.ini"));
        framework::IniciarUsuarioSessao(usuario);
    };
    {
        // The user without the right goes first, in a block of its own, so that window and session
        // are gone before the permitted user logs in.
        entrar(sem);
        framework::TfrmPrincipalAbas principal;
        fabrica(&principal, menu);
        EXPECT_EQ(principal.QuantidadeAbasTrabalho(), 0) << "no right, no tab";
        framework::EncerrarUsuarioSessao();
    }
    entrar(com);
    framework::TfrmPrincipalAbas principal;
    principal.resize(1366, 768);
    principal.show();
    fabrica(&principal, menu);
    ASSERT_EQ(principal.QuantidadeAbasTrabalho(), 1);
    auto* aba = qobject_cast<framework::TfrmBasicaRelatorioAba*>(principal.Abas().value(0));
    ASSERT_NE(aba, nullptr);
    // The meta-object's class name carries the namespace and the table's does not, hence the
    // prefix. This catches a key registered with another report's class, which the cast to the
    // common base would accept.
    EXPECT_EQ(QString::fromLatin1(aba->metaObject()->className()),
              QStringLiteral("analytics::") + t.classe);
    EXPECT_TRUE(aba->windowTitle().startsWith(QString::fromUtf8(t.titulo)))
        << aba->windowTitle().toStdString();
    QApplication::processEvents();
    // Focus can rest on the inner editor of a composite field, so the focused widget or its direct
    // parent may carry the expected name.
    const QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    EXPECT_TRUE(
        foco->objectName() == QLatin1String(t.primeiro) ||
        (foco->parentWidget() && foco->parentWidget()->objectName() == QLatin1String(t.primeiro)))
        << foco->objectName().toStdString();
    // "Gerar prévia" in view on the 1366x768 window; no export without the export right.
    const QRect gerar(aba->btGerar->mapTo(&principal, QPoint(0, 0)), aba->btGerar->size());
    EXPECT_TRUE(aba->btGerar->isVisible());
    EXPECT_TRUE(principal.rect().contains(gerar)) << gerar.x() << "," << gerar.y();
    EXPECT_FALSE(aba->PodeExportar());
}

// Each registered report has one case here, and a new report needs its own. The menu name becomes
// the test's suffix, so it must be unique and hold only letters, digits and underscores, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Telas, TelasAnalyticsRelatorioTest,
    ::testing::Values(
        TelaMenu{"TfrmRelResumoVenda", "btnRelResumoVenda", "Resumo de Vendas", "edDataIni"},
        TelaMenu{"TfrmRelVendaEstornos", "btnRelVendaEstornos", "Vendas Canceladas", "cbOrdem"},
        TelaMenu{"TfrmRelProdutoVendas", "btnRelProdutoVendas", "Vendas por Produto", "edInicio"},
        TelaMenu{"TfrmRelProdutosComprasVendas", "dxBarButton2", "Compras e Vendas por Produto",
                 "edInicio"},
        TelaMenu{"TfrmRelResumoVendaFormaPagamento", "btnRelResumoFormaPagamento",
                 "Resumo de Vendas por Forma de Pagamento", "edDataIni"},
        TelaMenu{"TFrmRelFormaRecebimentoCupom", "BtnRelFormasRecebimentoCupom",
                 "Forma de Recebimento por Cupom", "edDataIni"},
        TelaMenu{"TfrmRelVendaCartao", "btnRelVendaCartao", "Vendas por Cartão", "edDataIni"},
        TelaMenu{"TfrmRelProdutoVendasMargemVendedor", "btnRelMargemVendaVendedor",
                 "Margem de Venda por Vendedor", "edDataIni"},
        TelaMenu{"TfrmRelApuracaoVendas", "dxApuracaoCupom", "Apuração de Vendas do PDV",
                 "edDataIni"},
        TelaMenu{"TfrmApuracupom", "btnLucrocupom", "Apuração de Lucro", "edDataIni"},
        TelaMenu{"TfrmRelApuracaoICMS", "btnRelApuracaoICMS", "Apuração de ICMS", "edDataIni"},
        TelaMenu{"TfrmRelApuracaoPisCofins", "btnRelApuracaoPisCofins", "Apuração de PIS/Cofins",
                 "edDataIni"},
        TelaMenu{"TfrmRelComissaoGeral", "btnRelComissao", "Comissões", "edDataIni"},
        TelaMenu{"TfrmRelComissaoPrazo", "dxBarButton5", "Comissão a Prazo", "edDataIni"}),
    [](const auto& info) { return std::string(info.param.menu); });

}  // namespace
}  // namespace analytics
