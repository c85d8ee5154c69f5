/*
 * Drives a real TfrmPrincipal_new against a test database and checks what the user would see:
 * menu, tabs, dialogs, saved session, search and layout. A test prepares rows, hooks in servicos_
 * or handlers in comandos_, calls Entrar to start a user session and then Exibir to create and
 * show the window; the start-up tests create it without a session. Dialogs are recorded in
 * janelas_ and exit codes in saidas_, so nothing waits for a person and the process goes on. Two
 * parts stand apart: the search for sibling programs, which needs just a folder, and the
 * screen-size test, which runs this same program again under a virtual display.
 */
#include "framework/app/ui/frm_principal_new.h"

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/menu_da_aba.h"
#include "framework/shell/ui/programa_irmao.h"
#include "framework/startpage/ui/frm_abertura_new.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/servico_teste.h"
#include "testsupport/processo_filho.h"

#include <gtest/gtest.h>

#include <QTest>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace framework {
namespace {

// A tiny list tab standing for the customer-group screen.
class TfrmClienteGrupoManutencaoAba : public TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmClienteGrupoManutencaoAba(QWidget* parent) : TfrmBasicaManutencao(parent) {
        setWindowTitle(QStringLiteral("Grupos de Clientes"));
    }
};

// A list tab busy with an operation: it refuses to close.
class TfrmListaOcupada : public TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmListaOcupada(QWidget* parent) : TfrmBasicaManutencao(parent) {
        setWindowTitle(QStringLiteral("Clientes"));
    }
    // Decides the outcome of the window's close: while it returns false, the whole program stays
    // open.
    bool PodeFechar() const override { return !Ocupada; }
    // Busy from construction on; the test clears it to let a later close through.
    bool Ocupada = true;
};

// The command name and the name of the right are this one without "navi_": btnCadClienteGrupo. It
// is the item used wherever a test needs a tab that really opens.
const QString kItemGrupos = QStringLiteral("navi_btnCadClienteGrupo");
const QString kLimite = QStringLiteral("Limite de abas abertas");

// Fixture with one company, a limited user and a master user, and a single registered list screen.
// Tests add what they need before the window is created.
class PrincipalTest : public ServicoMensagensTest {
protected:
    void SetUp() override {
        // Closing a window here must not end the test program's application.
        qApp->setQuitOnLastWindowClosed(false);
        ServicoMensagensTest::SetUp();
        // The configuration has to point at the test database before a window is created, because
        // the window reads its connection data from there.
        UsarArquivoConfigINI(banco_.Pasta() + QStringLiteral("/config.ini"));
        ConfigINI().AcessoBanco().SetServidor(banco_.Params().server);
        ConfigINI().AcessoBanco().SetPorta(banco_.Params().port);
        ConfigINI().AcessoBanco().SetCaminho(banco_.Params().database);
        // Service-order mode 1; the settings centre test changes it to 2 and expects the menu to
        // follow.
        banco_.Exec(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_UTILIZAOS) values "
            "(1, 'PADARIA ESTRELA LTDA', 1)");
        // A backup dated today keeps the overdue reminder quiet, so tests that count dialogs see
        // only their own.
        banco_.Exec("update TBCONTROLE set DTULTIMO_BKP = current_date");
        limitado_ = banco_.InserirUsuario("ana", "00", "U");
        master_ = banco_.InserirUsuario("CHEFE", "00", "M");
        // The first flag makes the right active. btnCadFornecedor below has "N" there and "S" in
        // the other four, and its menu item must still be unavailable.
        banco_.Direito(limitado_, "btnCadCliente", "S", "S", "S", "S", "S");
        banco_.Direito(limitado_, "btnCadFornecedor", "N", "S", "S", "S", "S");
        banco_.Direito(limitado_, "btnCadClienteGrupo", "S", "S", "S", "S", "S");
        // The sub-menus that hold the registrations are enabled by rights of their own.
        banco_.Direito(limitado_, "dxBarSubItem1", "S", "N", "N", "N", "N");
        banco_.Direito(limitado_, "dxBarSubItem5", "S", "N", "N", "N", "N");
        // A new registry for each test, so a handler added by one test does not reach the next.
        // With one screen registered, other commands count as not built yet.
        comandos_ = std::make_shared<TRegistroComandos>();
        comandos_->RegistrarTelaLista<TfrmClienteGrupoManutencaoAba>(
            QStringLiteral("TfrmClienteGrupoManutencaoAba"));
        // Replaces the end of the process with a record of the exit code, which the start-up tests
        // read.
        servicos_.Terminar = [this](int codigo) { saidas_.append(codigo); };
        DefinirPerguntaAbaAberta(true);
    }
    // The window is destroyed first, while the session it uses still exists. The two switches
    // reset here are global and some tests turn them off; left off, they would change how later
    // tests behave.
    void TearDown() override {
        principal_.reset();
        EncerrarUsuarioSessao();
        TfrmPrincipal_new::DefinirConfirmarAoFechar(true);
        DefinirPerguntaAbaAberta(true);
        ServicoMensagensTest::TearDown();
        qApp->setQuitOnLastWindowClosed(true);
    }

    // Call it before Criar or Exibir in tests that need a logged-in user. The layout file is
    // redirected between creating and starting the session, so the start already works with the
    // temporary one.
    void Entrar(int usuario) {
        CriarUsuarioSessao();
        UsuarioSessao().SetArquivoLayout(banco_.Pasta() + QStringLiteral("/layout.ini"));
        IniciarUsuarioSessao(usuario);
    }
    TfrmPrincipal_new& Criar() {
        // The new window is constructed before the old one is destroyed. Tests that open a second
        // window call principal_.reset() first, so that two never exist together and the
        // references from the earlier call are clearly dead.
        principal_ = std::make_unique<TfrmPrincipal_new>(servicos_, comandos_);
        return *principal_;
    }
    TfrmPrincipal_new& Exibir() {
        Criar().show();
        // Lets work posted during the first show run before the test looks at the window.
        QCoreApplication::processEvents();
        return *principal_;
    }
    // The dialogs of one title, in order.
    QStringList Mensagens(const QString& titulo) const {
        QStringList textos;
        for (const TPedidoDialogo& d : janelas_->Dialogos) {
            if (d.Titulo == titulo) {
                textos.append(d.Mensagem);
            }
        }
        return textos;
    }
    QStringList Classes() const { return principal_->ClassesAbas(); }
    // Uses of the item summed over the users, 0 when it has no row.
    int Usos(const QString& item) {
        return banco_
            .Scalar("select coalesce(sum(ACESSOS), 0) from TBUSUARIOMENUACESSO where MENU_ID = :M",
                    {item})
            .toInt();
    }
    // The navigation tree's node of the item (its first link), or null.
    QTreeWidgetItem* No(const QString& item) const {
        for (QTreeWidgetItemIterator it(principal_->arvNavegacao); *it; ++it) {
            // UserRole holds the node's name and UserRole + 2 is true for items, so a group is not
            // taken for an item. These are the roles that MontarNavegacao fills.
            if ((*it)->data(0, Qt::UserRole).toString() == item &&
                (*it)->data(0, Qt::UserRole + 2).toBool()) {
                return *it;
            }
        }
        return nullptr;
    }
    // A node is out of sight when one of its ancestors is hidden, so the walk goes up to the root.
    // Collapsed groups do not count as hidden. An item without a node gives false.
    bool NoVisivel(const QString& item) const {
        QTreeWidgetItem* no = No(item);
        for (QTreeWidgetItem* p = no; p; p = p->parent()) {
            if (p->isHidden()) {
                return false;
            }
        }
        return no != nullptr;
    }
    // The user's saved memo, or an empty string when nothing was saved; tests use the empty result
    // to prove that a refused close wrote nothing.
    QString Sessao(int usuario) {
        return banco_
            .Scalar("select ABAS from TBUSUARIOSESSAOABAS where USU_IDUSUARIO = :U", {usuario})
            .toString();
    }

    // The memo of a window without work tabs.
    static QString Memo(const TfrmPrincipal_new& p) {
        // The menu state is the memo's first line; each saved tab adds a line with its item name
        // after it.
        return p.MenuRecolhido() ? QStringLiteral("@menu-lateral=recolhido\r\n")
                                 : QStringLiteral("@menu-lateral=aberto\r\n");
    }

    teste::BancoSessao banco_;
    int limitado_ = 0;
    int master_ = 0;
    std::shared_ptr<TRegistroComandos> comandos_;
    TServicosPrincipal servicos_;
    QList<int> saidas_;
    // Declared last, so it is destroyed before the database, the hooks and the registry it was
    // created with.
    std::unique_ptr<TfrmPrincipal_new> principal_;
};

// --- rights on the navigation bar ----------------------------------------------------------

TEST_F(PrincipalTest, ALimitedUserSeesOnlyTheItemsOfHisActiveRights) {
    Entrar(limitado_);
    TfrmPrincipal_new& p = Exibir();
    EXPECT_TRUE(p.navPrincipal->isVisible());
    EXPECT_TRUE(p.ItemMenuDisponivel("navi_btnCadCliente"));
    EXPECT_TRUE(p.ItemMenuDisponivel(kItemGrupos));
    // The user has a row for this right, but its first flag is "N"; the next item has no row. Both
    // must end up unavailable.
    EXPECT_FALSE(p.ItemMenuDisponivel("navi_btnCadFornecedor"));  // right not active
    EXPECT_FALSE(p.ItemMenuDisponivel("navi_btnCadProduto"));     // no right at all
    EXPECT_FALSE(p.ItemMenuDisponivel("navi_configEmpresa"));
    EXPECT_FALSE(p.ItemMenuDisponivel("navi_configNFe"));
    // The settings centre and the about item need no right, unlike the two settings items above.
    EXPECT_TRUE(p.ItemMenuDisponivel("navi_configCentral"));
    EXPECT_TRUE(p.ItemMenuDisponivel("navi_configSobre"));
    EXPECT_TRUE(NoVisivel("navi_btnCadCliente"));
    EXPECT_FALSE(NoVisivel("navi_btnCadFornecedor"));
    EXPECT_FALSE(NoVisivel("navi_btnCadProduto"));
    // Service-order mode 1: "Serviços e contratos" only.
    EXPECT_FALSE(NoVisivel("navi_btnOrdemServico"));
    // The header and the status bar name the company and the user.
    EXPECT_EQ(p.windowTitle(), "Morlan - Davudezoz Ovodivire");
    EXPECT_EQ(p.lblEmpresaCabecalho->text(), "PADARIA ESTRELA LTDA");
    EXPECT_EQ(p.lblUsuarioCabecalho->text(), "ana");
    EXPECT_EQ(p.lblInicialUsuario->text(), "A");
    // Takes the part after the last slash and leaves out what the panel shows before it.
    EXPECT_EQ(p.PainelStatus[2]->text().section(QLatin1Char('/'), -1), "2.5.2.1");
    EXPECT_EQ(p.PainelStatus[3]->text(), "ana");
    EXPECT_EQ(p.edtBuscaMenu->placeholderText(), "Buscar menu (Ctrl+K)");
}

TEST_F(PrincipalTest, AMasterUserSeesEveryItemButTheMissingSiblingPrograms) {
    Entrar(master_);
    TfrmPrincipal_new& p = Exibir();
    for (const char* item :
         {"navi_btnCadCliente", "navi_btnCadFornecedor", "navi_btnCadProduto", "navi_configEmpresa",
          "navi_configNFe", "navi_btnSpedPisCofins", "navi_btnUtilBackup"}) {
        EXPECT_TRUE(p.ItemMenuDisponivel(item)) << item;
        // Settings items are exempt from the check in the tree: they must be available, but need
        // not have a visible node.
        EXPECT_TRUE(NoVisivel(item) || QString(item).startsWith("navi_config")) << item;
    }
    // The five checked programs are not in the test program's folder.
    for (const char* item :
         {"navi_btnUtilCargaBalanca", "navi_btnUtilCargaPDV", "navi_btnMovSintegra",
          "navi_btnUtilImpressaoCodigoBarra", "navi_btnUtilExportacaoFiscal"}) {
        EXPECT_FALSE(p.ItemMenuDisponivel(item)) << item;
    }
    // The opposite of a missing right: the item is not available, yet it stays in view, greyed
    // out.
    EXPECT_FALSE(p.ItemMenuDisponivel("navi_btnMeusRelatorios"));
    EXPECT_TRUE(NoVisivel("navi_btnMeusRelatorios"));
    EXPECT_TRUE(No("navi_btnMeusRelatorios")->isDisabled());
}

// Every item of the tree carries its hint: the caption as the tooltip, the text after the bar
// in the status bar.
TEST_F(PrincipalTest, EveryMenuItemShowsItsHint) {
    Entrar(master_);
    Exibir();
    QTreeWidgetItem* cte = No(QStringLiteral("navi_btnCTe"));
    // Stops here if the node is missing, since the next lines use the pointer.
    ASSERT_NE(cte, nullptr);
    EXPECT_EQ(cte->toolTip(0),
              QString::fromUtf8("Emissão de Conhecimento de Transporte Eletrônico"));
    EXPECT_EQ(cte->statusTip(0),
              QString::fromUtf8(
                  "Abre a opção Emissão de Conhecimento de Transporte Eletrônico do sistema."));
    int links = 0;
    for (QTreeWidgetItemIterator it(principal_->arvNavegacao); *it; ++it) {
        if (!(*it)->data(0, Qt::UserRole + 2).toBool())
            continue;
        ++links;
        const QString legenda = (*it)->text(0);
        // Each hint is built from the node's own caption, so a caption changed in the model
        // without its hint fails here.
        EXPECT_EQ((*it)->toolTip(0), legenda);
        EXPECT_EQ((*it)->statusTip(0),
                  QString::fromUtf8("Abre a opção %1 do sistema.").arg(legenda));
    }
    // Guards against an empty or half-built tree, with which the loop above would pass without
    // checking much.
    EXPECT_GT(links, 100);
}

// --- commands --------------------------------------------------------------------------

TEST_F(PrincipalTest, AListCommandOpensItsTabTaggedAndCounted) {
    Entrar(limitado_);
    TfrmPrincipal_new& p = Exibir();
    p.ExecutarItemMenu(kItemGrupos);
    // The start page is always the first tab, so a work tab is looked for at the end of the list.
    ASSERT_EQ(Classes(), QStringList({"TFrmAbertura_new", "TfrmClienteGrupoManutencaoAba"}));
    const TMenuDaAba* marca = TMenuDaAba::Da(p.Abas().last());
    ASSERT_NE(marca, nullptr);
    EXPECT_EQ(marca->Menu(), kItemGrupos);
    EXPECT_EQ(marca->objectName(), "MenuDaAbaNaSessao");
    // The name of the item being opened is set only while its command runs; the next test reads it
    // from inside a handler.
    EXPECT_TRUE(p.MenuAberturaAba().isEmpty());
    EXPECT_EQ(Usos(kItemGrupos), 1);
    // Through the search: the shortcut list now offers the item.
    EXPECT_EQ(p.AtalhosAbertura(), QStringList({kItemGrupos}));
    // Another screen opens a registration by its command name.
    p.AbrirCadastroPelaNavegacao("btnCadClienteGrupo");
    // Opening by command name reaches the same item, so the count goes from 1 to 2.
    EXPECT_EQ(Usos(kItemGrupos), 2);
    // An item without the right runs nothing and is not counted.
    p.ExecutarItemMenu("navi_btnCadFornecedor");
    EXPECT_EQ(Usos("navi_btnCadFornecedor"), 0);
}

TEST_F(PrincipalTest, AHandlerOfItsOwnRunsForTheButtonWhateverTheCase) {
    QStringList menus;
    // Registered in capitals while the menu asks for btnCadCliente. The handler is stored before
    // the window exists; it reads principal_ only when it runs.
    comandos_->Registrar("BTNCADCLIENTE", [&] { menus.append(principal_->MenuAberturaAba()); });
    Entrar(master_);
    TfrmPrincipal_new& p = Exibir();
    // Drops the dialogs of the first show, so that the check below concerns this command alone.
    janelas_->Dialogos.clear();
    p.ExecutarItemMenu("navi_btnCadCliente");
    EXPECT_EQ(menus, QStringList({"navi_btnCadCliente"}));
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    EXPECT_TRUE(p.MenuAberturaAba().isEmpty());
}

TEST_F(PrincipalTest, AScreenNotBuiltYetSaysSo) {
    Entrar(master_);
    TfrmPrincipal_new& p = Exibir();
    // These conditions rule out a missing right as the cause: the notice expected below must come
    // from the screen not being registered.
    ASSERT_TRUE(UsuarioSessao().Master());
    ASSERT_TRUE(p.ItemMenuDisponivel("navi_btnCadCliente"));
    ASSERT_TRUE(p.Mapa().ItemUtilizavel("navi_btnCadCliente"));
    janelas_->Dialogos.clear();
    p.ExecutarItemMenu("navi_btnCadCliente");
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              QString::fromUtf8("A tela “Clientes” ainda não está disponível nesta versão."));
    EXPECT_EQ(p.QuantidadeAbasTrabalho(), 0);
    // A hook left empty behaves the same way.
    janelas_->Dialogos.clear();
    p.ExecutarItemMenu("navi_configSobre");
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_TRUE(janelas_->Dialogos[0].Mensagem.contains("ainda não está disponível"));
}

TEST_F(PrincipalTest, ATwelfthTabPostsTheLimitNoticeOnceAndTheThirteenthIsRefused) {
    Entrar(master_);
    TfrmPrincipal_new& p = Exibir();
    // Without this, a second command for the same screen would ask about the tab already open
    // instead of opening another.
    DefinirPerguntaAbaAberta(false);
    // Eleven tabs stay below the limit of 12, and no notice may appear yet.
    for (int i = 0; i < 11; ++i) {
        p.ExecutarItemMenu(kItemGrupos);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(Mensagens(kLimite).isEmpty());
    p.ExecutarItemMenu(kItemGrupos);
    EXPECT_EQ(p.QuantidadeAbasTrabalho(), 12);
    // Deferred until the new tab has finished opening.
    EXPECT_TRUE(Mensagens(kLimite).isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(Mensagens(kLimite).size(), 1);
    // A second round of events shows that the notice was posted once and does not repeat.
    QCoreApplication::processEvents();
    EXPECT_EQ(Mensagens(kLimite).size(), 1);
    // The refusal shows its own notice and stops the command silently.
    EXPECT_THROW(p.ExecutarItemMenu(kItemGrupos), EAbort);
    EXPECT_TRUE(p.MenuAberturaAba().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(p.QuantidadeAbasTrabalho(), 12);
    // One notice from the twelfth tab and one from the refusal.
    EXPECT_EQ(Mensagens(kLimite).size(), 2);
}

TEST_F(PrincipalTest, TheContextMenuClosesWorkTabsButNeverTheStartPage) {
    Entrar(master_);
    TfrmPrincipal_new& p = Exibir();
    QWidget* inicio = p.PaginaAbertura();
    ASSERT_NE(inicio, nullptr);
    // With the start page alone there is no tab to close, so the three actions are off.
    p.PrepararMenuContextoAbas(inicio);
    EXPECT_FALSE(p.FecharTodasAbas->isEnabled());
    EXPECT_FALSE(p.FecharAbaAtual->isEnabled());
    EXPECT_FALSE(p.FecharOutrasAbas->isEnabled());

    DefinirPerguntaAbaAberta(false);
    p.ExecutarItemMenu(kItemGrupos);
    QWidget* primeira = p.Abas().last();
    p.PrepararMenuContextoAbas(inicio);
    // Seen from the start page, the work tab is one of the others, while the current tab is the
    // start page and cannot be closed.
    EXPECT_TRUE(p.FecharTodasAbas->isEnabled());
    EXPECT_TRUE(p.FecharOutrasAbas->isEnabled());
    EXPECT_FALSE(p.FecharAbaAtual->isEnabled());
    p.PrepararMenuContextoAbas(primeira);
    // Seen from the sole work tab, nothing else can be closed: the start page does not count among
    // the others.
    EXPECT_FALSE(p.FecharOutrasAbas->isEnabled());
    EXPECT_TRUE(p.FecharAbaAtual->isEnabled());

    p.ExecutarItemMenu(kItemGrupos);
    p.ExecutarItemMenu(kItemGrupos);
    p.PrepararMenuContextoAbas(primeira);
    // The click acts on the tab given to PrepararMenuContextoAbas, so the two calls belong
    // together. Here the second and third work tabs close and primeira stays.
    p.FecharAbasClick(p.FecharOutrasAbas);
    EXPECT_EQ(p.Abas(), QList<QWidget*>({inicio, primeira}));
    p.PrepararMenuContextoAbas(inicio);
    p.FecharAbasClick(p.FecharTodasAbas);
    EXPECT_EQ(p.Abas(), QList<QWidget*>({inicio}));

    // A middle click closes a work tab, never the start page.
    p.ExecutarItemMenu(kItemGrupos);
    auto* barra = p.mdiAbas->findChild<QTabBar*>();
    ASSERT_NE(barra, nullptr);
    ASSERT_EQ(barra->count(), 2);
    // The start page's tab has no close button either.
    EXPECT_EQ(barra->tabButton(0, QTabBar::RightSide), nullptr);
    EXPECT_NE(barra->tabButton(1, QTabBar::RightSide), nullptr);
    // The click on tab 0 must change nothing, so tab 1 is still in its place for the click that
    // follows.
    QTest::mouseClick(barra, Qt::MiddleButton, {}, barra->tabRect(0).center());
    QTest::mouseClick(barra, Qt::MiddleButton, {}, barra->tabRect(1).center());
    EXPECT_EQ(p.Abas(), QList<QWidget*>({inicio}));
}

// --- saved tabs and shortcuts -------------------------------------------------------------

TEST_F(PrincipalTest, SavedTabsReopenAtTheNextWindowWithoutCountingOrNotice) {
    Entrar(limitado_);
    TfrmPrincipal_new& p = Exibir();
    DefinirPerguntaAbaAberta(false);
    p.ExecutarItemMenu(kItemGrupos);
    p.ExecutarItemMenu("navi_configCentral");  // not available: no tab, never saved
    p.SetMenuRecolhido(true);
    // Queues the answer to the closing question; without it the default is No and the window stays
    // open.
    janelas_->ResponderDialogo(mrYes);
    EXPECT_TRUE(p.close());
    // The memo keeps the menu state and the work tab. The start page is not listed.
    EXPECT_EQ(Sessao(limitado_), "@menu-lateral=recolhido\r\nnavi_btnCadClienteGrupo\r\n");
    principal_.reset();

    janelas_->Dialogos.clear();
    // The new window reads the memo on its first show and reopens the tab.
    TfrmPrincipal_new& q = Exibir();
    EXPECT_EQ(Classes(), QStringList({"TFrmAbertura_new", "TfrmClienteGrupoManutencaoAba"}));
    EXPECT_TRUE(q.MenuRecolhido());
    EXPECT_TRUE(q.SessaoAbasCarregada());
    EXPECT_FALSE(q.RestaurandoAbas());
    EXPECT_EQ(TMenuDaAba::Da(q.Abas().last())->Menu(), kItemGrupos);
    // Still the one use from the command in the first window; restoring is not a use.
    EXPECT_EQ(Usos(kItemGrupos), 1);
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    // The question was turned off for the first window, yet it is on after the restore.
    EXPECT_TRUE(PerguntarAbaAberta());
}

// The status bar's panels show their whole texts (the long Portuguese date of a Wednesday in
// September, a long user name), at the window's usual font.
TEST_F(PrincipalTest, StatusPanelsShowTheirWholeText) {
    Entrar(limitado_);
    TfrmPrincipal_new& p = Exibir();
    p.ExibirSessao(QStringLiteral("MARIA DAS GRAÇAS FIGUEIREDO"), QStringLiteral("banco"));
    // The long date is in place before the second ExibirSessao, so the panels are measured after a
    // refresh that found it there.
    p.PainelStatus[0]->setText(QStringLiteral("quarta-feira, 30 set. 2026"));
    p.ExibirSessao(QStringLiteral("MARIA DAS GRAÇAS FIGUEIREDO"), QStringLiteral("banco"));
    // Panel 1 is left out: it has no fixed width and takes the room the others leave.
    for (int i : {0, 2, 3, 4}) {
        QLabel* painel = p.PainelStatus[i];
        EXPECT_LE(painel->fontMetrics().horizontalAdvance(painel->text()),
                  painel->contentsRect().width())
            << painel->objectName().toStdString() << ": " << painel->text().toStdString();
    }
}

// The tab active at close is active again after the restore, even among two tabs of one
// screen; the settings centre is never saved, so it neither comes back nor shifts the count.
TEST_F(PrincipalTest, TheTabActiveAtCloseIsActiveAgainAfterTheRestore) {
    QTemporaryDir registro;
    // The variable points to a folder of this test for all three windows, so what one leaves there
    // the next can find. It is removed at the end so that later tests do not inherit it.
    qputenv("BACKOFFICE_REGISTRY_DIR", registro.path().toUtf8());
    Entrar(limitado_);
    TfrmPrincipal_new& p = Exibir();
    DefinirPerguntaAbaAberta(false);
    p.ExecutarItemMenu(kItemGrupos);
    p.ExecutarItemMenu(kItemGrupos);
    ASSERT_EQ(p.Abas().size(), 3);
    // Index 0 is the start page; 1 and 2 show the same screen. The item name cannot tell them
    // apart, so the position has to be kept. The last tab opened was 2, which would be active if
    // nothing were restored.
    p.AtivarAba(p.Abas().at(1));  // the first of the two
    janelas_->ResponderDialogo(mrYes);
    EXPECT_TRUE(p.close());
    principal_.reset();

    TfrmPrincipal_new& q = Exibir();
    ASSERT_EQ(q.Abas().size(), 3);
    ASSERT_NE(q.mdiAbas->activeSubWindow(), nullptr);
    EXPECT_EQ(q.mdiAbas->activeSubWindow()->widget(), q.Abas().at(1));
    // Repeats the round with the other tab, so a restore that simply picks the first match would
    // fail.
    q.AtivarAba(q.Abas().at(2));
    janelas_->ResponderDialogo(mrYes);
    EXPECT_TRUE(q.close());
    principal_.reset();

    TfrmPrincipal_new& r = Exibir();
    ASSERT_EQ(r.Abas().size(), 3);
    EXPECT_EQ(r.mdiAbas->activeSubWindow()->widget(), r.Abas().at(2));
    qunsetenv("BACKOFFICE_REGISTRY_DIR");
}

TEST_F(PrincipalTest, RestoringStopsAtTheLimitSkipsUnrightedItemsAndShowsNoNotice) {
    // Fifteen tab lines: one item without the right and fourteen good ones. The first is skipped
    // and does not use up a place, twelve tabs open, and the last two lines are dropped.
    QString memo = QStringLiteral("@menu-lateral=aberto\r\nnavi_btnCadFornecedor\r\n");
    for (int i = 0; i < 14; ++i) {
        memo += kItemGrupos + QStringLiteral("\r\n");
    }
    banco_.Exec("insert into TBUSUARIOSESSAOABAS (USU_IDUSUARIO, ABAS) values (:U, :A)",
                {limitado_, memo});
    Entrar(limitado_);
    TfrmPrincipal_new& p = Exibir();
    EXPECT_EQ(p.QuantidadeAbasTrabalho(), 12);
    QCoreApplication::processEvents();
    // The twelfth tab normally posts the limit notice; during a restore it must not.
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(Usos(kItemGrupos), 0);
    // With the question back on, a new command asks about the open tab.
    EXPECT_TRUE(PerguntarAbaAberta());
}

TEST_F(PrincipalTest, TheStartPageOffersTheMostUsedUsableItems) {
    auto uso = [this](int usuario, const char* menu, int acessos) {
        banco_.Exec(
            "insert into TBUSUARIOMENUACESSO (USU_IDUSUARIO, MENU_ID, ACESSOS, ULTIMO_ACESSO) "
            "values (:U, :M, :A, current_timestamp)",
            {usuario, QString::fromLatin1(menu), acessos});
    };
    uso(limitado_, "navi_btnCadFornecedor", 50);  // hidden by rights: takes no place
    uso(limitado_, "NAVI_BTNCADCLIENTE", 7);      // names match without regard to case
    uso(limitado_, "navi_naoExiste", 30);
    uso(limitado_, "navi_btnCadClienteGrupo", 9);
    Entrar(limitado_);
    TfrmPrincipal_new& p = Exibir();
    // Four rows by uses: 50 has no right, 30 is not a menu item, so 9 and 7 remain in that order.
    // The second comes back with the menu's own spelling, not the capitals of the row.
    EXPECT_EQ(p.AtalhosAbertura(), QStringList({kItemGrupos, "navi_btnCadCliente"}));
    auto* pagina = qobject_cast<TFrmAbertura_new*>(p.PaginaAbertura());
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->QuantidadeAtalhos(), 2);
    EXPECT_EQ(pagina->lstAtalhos->item(0)->text(), "Grupos de Clientes");
    // A shortcut runs its item and counts it again.
    p.AbrirAtalhoAbertura(kItemGrupos);
    // The 9 uses inserted above plus this one.
    EXPECT_EQ(Usos(kItemGrupos), 10);
    EXPECT_EQ(p.QuantidadeAbasTrabalho(), 1);
}

// --- start-up checks ---------------------------------------------------------------------

struct TCasoPartida {
    const char* Nome;
    bool SemEmpresa;
    bool SomenteKovral;
    bool ConfirmaEmpresa;
    bool ConfirmaUsuario;
    const char* Erro;  // null: the window is created
};

class PartidaTest : public PrincipalTest, public ::testing::WithParamInterface<TCasoPartida> {};

// The checks run while the window is constructed, so the test calls Criar and needs no session.
// The company comes first, and the user is checked once the company exists.
TEST_P(PartidaTest, ChecksTheCompanyThenTheFirstUser) {
    const TCasoPartida& c = GetParam();
    int cadastrosEmpresa = 0;
    int cadastrosUsuario = 0;
    if (c.SemEmpresa) {
        banco_.Exec("delete from TBEMPRESA");
    }
    if (c.SomenteKovral) {
        banco_.Exec("delete from TBUSUARIODIREITO");
        banco_.Exec("delete from TBUSUARIO");
        banco_.InserirUsuario("KOVRAL", "00", "M");
    }
    // Stands in for the registration dialog. On confirmation it also inserts the row, as the real
    // one would leave it, because a true answer alone would not put a company in the database.
    servicos_.CadastrarEmpresaInicial = [&] {
        ++cadastrosEmpresa;
        if (c.ConfirmaEmpresa) {
            banco_.Exec("insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, 'X')");
        }
        return c.ConfirmaEmpresa;
    };
    servicos_.CadastrarPrimeiroAdministrador = [&] {
        ++cadastrosUsuario;
        return c.ConfirmaUsuario;
    };
    int nfe = 0;
    servicos_.ConfigurarNFe = [&] { ++nfe; };
    TfrmPrincipal_new& p = Criar();
    EXPECT_EQ(cadastrosEmpresa, c.SemEmpresa ? 1 : 0);
    // The user check is reached if the company was there or has just been confirmed. In
    // EmpresaCanceladaAntesDoUsuario it is missing and refused, so the second hook must not be
    // called although the user is missing too.
    const bool chegouUsuario = !c.SemEmpresa || c.ConfirmaEmpresa;
    EXPECT_EQ(cadastrosUsuario, chegouUsuario && c.SomenteKovral ? 1 : 0);
    if (c.Erro) {
        EXPECT_FALSE(p.CriacaoConcluida());
        // One request to end, with code 0: a refused registration is a normal exit.
        EXPECT_EQ(saidas_, QList<int>({0}));
        ASSERT_EQ(janelas_->Dialogos.size(), 1);
        EXPECT_EQ(janelas_->Dialogos[0].Mensagem, QString::fromUtf8(c.Erro));
        // This hook belongs to the work after the checks, so it must not have run; a completed
        // creation calls it once.
        EXPECT_EQ(nfe, 0);
        // Nothing else runs: showing the window does no first-show work.
        p.show();
        EXPECT_FALSE(p.navPrincipal->isVisible());
        EXPECT_EQ(p.PaginaAbertura(), nullptr);
    } else {
        EXPECT_TRUE(p.CriacaoConcluida());
        EXPECT_TRUE(saidas_.isEmpty());
        EXPECT_TRUE(janelas_->Dialogos.isEmpty());
        EXPECT_EQ(nfe, 1);
    }
}

// The flags follow the order of the struct: company missing, only that user, company confirmed,
// user confirmed. The first field becomes part of the test's name, so it must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, PartidaTest,
    ::testing::Values(
        TCasoPartida{"TudoCadastrado", false, false, false, false, nullptr},
        TCasoPartida{"EmpresaConfirmada", true, false, true, false, nullptr},
        TCasoPartida{"EmpresaCancelada", true, false, false, false,
                     "Os dados da empresa ainda não foram cadastrados, impossível continuar."},
        TCasoPartida{"AdministradorConfirmado", false, true, false, true, nullptr},
        TCasoPartida{"AdministradorCancelado", false, true, false, false,
                     "Efetue o cadastro de seu usuário inicial de utilização."},
        TCasoPartida{"EmpresaCanceladaAntesDoUsuario", true, true, false, true,
                     "Os dados da empresa ainda não foram cadastrados, impossível continuar."}),
    [](const ::testing::TestParamInfo<TCasoPartida>& info) { return info.param.Nome; });

// --- backup reminder ---------------------------------------------------------------------

struct TCasoBackup {
    const char* Nome;
    const char* Atualizacao;  // null: the TBCONTROLE row is deleted
    bool Lembra;
};

class LembreteBackupTest : public PrincipalTest,
                           public ::testing::WithParamInterface<TCasoBackup> {};

// The reminder belongs to the first show, so the database is changed before Exibir.
TEST_P(LembreteBackupTest, RemindsAfterFourteenWholeDays) {
    const TCasoBackup& c = GetParam();
    if (c.Atualizacao) {
        banco_.Exec(QString::fromLatin1(c.Atualizacao));
    } else {
        banco_.Exec("delete from TBCONTROLE");
    }
    Entrar(master_);
    Exibir();
    const QStringList avisos = Mensagens("Backup em atraso");
    // Only the reminder's title is looked at, so other dialogs do not disturb the silent cases.
    if (!c.Lembra) {
        EXPECT_TRUE(avisos.isEmpty());
        return;
    }
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0], QString::fromUtf8("O último backup foi realizado há 15 dias ou mais. "
                                           "Faça um novo backup para proteger seus dados."));
    const TPedidoDialogo& d = janelas_->Dialogos.last();
    // The time limit is in the optional structured part of the request, so its presence is
    // asserted before it is read.
    ASSERT_TRUE(d.Estruturada.has_value());
    EXPECT_EQ(d.Estruturada->SegundosLimite, 10);
}

// The limit lies between the second and third cases: 14 days is quiet, 15 reminds. An empty date
// counts as overdue, a missing row does not. The dates are computed by the database, so the cases
// hold on whatever day they run.
INSTANTIATE_TEST_SUITE_P(
    Casos, LembreteBackupTest,
    ::testing::Values(
        TCasoBackup{"Hoje", "update TBCONTROLE set DTULTIMO_BKP = current_date", false},
        TCasoBackup{"CatorzeDias", "update TBCONTROLE set DTULTIMO_BKP = current_date - 14", false},
        TCasoBackup{"QuinzeDias", "update TBCONTROLE set DTULTIMO_BKP = current_date - 15", true},
        TCasoBackup{"SemData", "update TBCONTROLE set DTULTIMO_BKP = null", true},
        TCasoBackup{"SemLinha", nullptr, false}),
    [](const ::testing::TestParamInfo<TCasoBackup>& info) { return info.param.Nome; });

// --- closing -----------------------------------------------------------------------------

TEST_F(PrincipalTest, ClosingAsksTheUserAndOnlyYesCloses) {
    Entrar(limitado_);
    TfrmPrincipal_new& p = Exibir();
    janelas_->Dialogos.clear();
    // No answer is queued, so the question gets its default. The window must stay complete:
    // visible, with its start page, and with nothing saved.
    EXPECT_FALSE(p.close());  // default answer: No
    EXPECT_TRUE(p.isVisible());
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, "Encerrar");
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem, "ana, deseja realmente encerrar o aplicativo?");
    // The start page still refuses to close on its own.
    auto* pagina = qobject_cast<TFrmAbertura_new*>(p.PaginaAbertura());
    ASSERT_NE(pagina, nullptr);
    EXPECT_FALSE(pagina->FechamentoPermitido());
    EXPECT_EQ(Sessao(limitado_), "");

    janelas_->ResponderDialogo(mrYes);
    EXPECT_TRUE(p.close());
    EXPECT_FALSE(p.isVisible());
    // After a hidden close the window object still exists, so its menu state can be compared with
    // the saved memo. No work tab was open, so the memo is that one line.
    EXPECT_EQ(Sessao(limitado_), Memo(p));
}

TEST_F(PrincipalTest, TheBackupCommandClosesWithoutTheQuestion) {
    Entrar(master_);
    TfrmPrincipal_new& p = Exibir();
    janelas_->Dialogos.clear();
    p.ExecutarItemMenu("navi_btnUtilBackup");
    EXPECT_FALSE(p.isVisible());
    // The command switches the question off for the process, which is why TearDown switches it on
    // again.
    EXPECT_FALSE(TfrmPrincipal_new::ConfirmarAoFechar());
    EXPECT_TRUE(Mensagens("Encerrar").isEmpty());
    // dbbackup is not beside the test program: the start failure is said, not hidden.
    ASSERT_EQ(Mensagens("Backup de Dados").size(), 1);
    EXPECT_TRUE(Mensagens("Backup de Dados")[0].contains("dbbackup.exe"));
    // Skipping the question does not skip the save of the session.
    EXPECT_EQ(Sessao(master_), Memo(p));
}

TEST_F(PrincipalTest, ABusyListKeepsTheProgramOpenButTheBackupStillStarts) {
    // Registered under the class name that navi_btnCadCliente opens, so the menu command creates
    // the busy list.
    comandos_->RegistrarTelaLista<TfrmListaOcupada>(QStringLiteral("TfrmClienteManutencao"));
    Entrar(master_);
    TfrmPrincipal_new& p = Exibir();
    p.ExecutarItemMenu("navi_btnCadCliente");
    auto* lista = qobject_cast<TfrmListaOcupada*>(p.Abas().last());
    ASSERT_NE(lista, nullptr);
    janelas_->Dialogos.clear();
    p.ExecutarItemMenu("navi_btnUtilBackup");
    EXPECT_TRUE(p.isVisible());
    // The close is refused because of the list, while the backup program is still tried; the
    // second message is its start failure in the test folder.
    EXPECT_EQ(Mensagens("Fechamento bloqueado").size(), 1);
    EXPECT_EQ(Mensagens("Backup de Dados").size(), 1);
    EXPECT_TRUE(Mensagens("Encerrar").isEmpty());
    // The refused close must not have taken the start page with it, nor saved a session.
    EXPECT_NE(p.PaginaAbertura(), nullptr);
    EXPECT_EQ(Sessao(master_), "");
    // Later closings no longer ask.
    lista->Ocupada = false;
    EXPECT_TRUE(p.close());
    EXPECT_TRUE(Mensagens("Encerrar").isEmpty());
    // Memo(p) ends in a line break; the last two characters are cut and put back with the next
    // text. The result is the menu line followed by the line of the reopened list.
    EXPECT_EQ(Sessao(master_), Memo(p).left(Memo(p).size() - 2) + "\r\nnavi_btnCadCliente\r\n");
}

TEST_F(PrincipalTest, RemoteSupportNotInstalledSaysWhatToDo) {
    Entrar(master_);
    TfrmPrincipal_new& p = Exibir();
    janelas_->Dialogos.clear();
    p.ExecutarItemMenu("navi_btnSuporteRemoto");
    // Runs once with the environment as it is and once with a program folder that lacks the tool.
    // Both must end in a message.
    qputenv("ProgramFiles", QDir::tempPath().toUtf8());
    p.ExecutarItemMenu("navi_btnSuporteRemoto");
    qunsetenv("ProgramFiles");
    ASSERT_EQ(janelas_->Dialogos.size(), 2);
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              QString::fromUtf8("Suporte remoto não foi instalado, entre em contato com a "
                                "Morlan para efetuar a instalação."));
}

// --- search and layout rules ---------------------------------------------------------------

TEST_F(PrincipalTest, SearchListsMatchingPathsAndOpensTheChosenOne) {
    Entrar(master_);
    TfrmPrincipal_new& p = Exibir();
    // Typed in capitals and without the cedilla, and it still finds "Orçamentos": the search
    // ignores case and accents. A result shows the full path of the item.
    p.edtBuscaMenu->setText("ORCAMENTO");
    EXPECT_TRUE(p.pnResultadosBusca->isVisible());
    ASSERT_GE(p.lstBuscaMenu->count(), 1);
    EXPECT_EQ(p.lstBuscaMenu->item(0)->text(),
              QString::fromUtf8("Movimento > Vendas > Orçamentos"));
    // The panel is 500 px wide at 96 dpi and grows with the screen: 625 px at 120 dpi.
    EXPECT_EQ(p.pnResultadosBusca->width(), qRound(500 * p.logicalDpiX() / 96.0));
    p.edtBuscaMenu->setText("zzzz");
    EXPECT_TRUE(p.lblNenhumMenu->isVisible());
    EXPECT_FALSE(p.lstBuscaMenu->isVisible());
    // Blanks alone count as an empty search and close the panel, rather than listing the whole
    // menu or reporting no match.
    p.edtBuscaMenu->setText("   ");
    EXPECT_FALSE(p.pnResultadosBusca->isVisible());

    DefinirPerguntaAbaAberta(false);
    p.edtBuscaMenu->setText("grupos de cli");
    ASSERT_EQ(p.lstBuscaMenu->count(), 1);
    p.lstBuscaMenu->setCurrentRow(0);
    p.AbrirLinhaBusca();
    // Opening a result clears the editor, and that change of text hides the panel.
    EXPECT_TRUE(p.edtBuscaMenu->text().isEmpty());
    EXPECT_FALSE(p.pnResultadosBusca->isVisible());
    EXPECT_EQ(p.QuantidadeAbasTrabalho(), 1);
}

TEST_F(PrincipalTest, ANarrowWindowCollapsesTheBarAndWideningDoesNotExpandIt) {
    Entrar(master_);
    TfrmPrincipal_new& p = Exibir();
    // Back to a normal state first, so that the sizes set below take effect.
    p.setWindowState(Qt::WindowNoState);
    p.SetMenuRecolhido(false);
    p.resize(1400, 800);
    EXPECT_FALSE(p.MenuRecolhido());
    // Still above the minimum width of 1000, so the window really takes this size. The rule
    // collapses at 1024 and leaves 1400 alone.
    p.resize(1024, 800);
    EXPECT_TRUE(p.MenuRecolhido());
    EXPECT_FALSE(p.arvNavegacao->isVisible());
    p.resize(1400, 800);
    EXPECT_TRUE(p.MenuRecolhido());
    // The minimum size holds whatever the state of the bar.
    EXPECT_GE(p.minimumWidth(), 1000);
    EXPECT_GE(p.minimumHeight(), 730);
}

TEST_F(PrincipalTest, CtrlKFocusesTheSearchFromAnyChildWindow) {
    Entrar(master_);
    TfrmPrincipal_new& p = Exibir();
    DefinirPerguntaAbaAberta(false);
    p.ExecutarItemMenu(kItemGrupos);
    QWidget* aba = p.Abas().last();
    p.edtBuscaMenu->setText("abc");
    aba->setFocus();
    // With Shift added the keys are a different shortcut and must leave the focus where it is.
    QTest::keyClick(aba, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(p.focusWidget(), p.edtBuscaMenu);
    QTest::keyClick(aba, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(p.focusWidget(), p.edtBuscaMenu);
    // The old text comes back selected, so typing replaces it.
    EXPECT_EQ(p.edtBuscaMenu->selectedText(), "abc");
    // Esc in the editor clears it and hides the results.
    QTest::keyClick(p.edtBuscaMenu, Qt::Key_Escape);
    EXPECT_TRUE(p.edtBuscaMenu->text().isEmpty());
    EXPECT_FALSE(p.pnResultadosBusca->isVisible());
}

TEST_F(PrincipalTest, TheSettingsCentreGetsTheMenuAsItsPermissionTest) {
    int aberturas = 0;
    // The hook must be in place before the window is created, because servicos_ is handed to the
    // constructor. It receives the owner window, a callback for after saving and the test of what
    // the user may open.
    servicos_.AbrirCentralConfiguracoes = [&](QWidget* owner, std::function<void()> aoGravar,
                                              std::function<bool(const QString&)> disponivel) {
        ++aberturas;
        EXPECT_EQ(owner, principal_.get());
        EXPECT_TRUE(disponivel("navi_configEmpresa"));
        EXPECT_FALSE(disponivel("navi_btnUtilCargaBalanca"));  // program file missing
        EXPECT_TRUE(disponivel("navi_btnCadCliente"));
        // The company saved with workshop orders: the menu follows.
        banco_.Exec("update TBEMPRESA set EMP_UTILIZAOS = 2");
        // Called from inside the hook, as the centre would after saving. It makes the window read
        // the company again and refresh the menu while the command is still running.
        aoGravar();
    };
    Entrar(master_);
    TfrmPrincipal_new& p = Exibir();
    // The two item names differ by the final "s": mode 1 shows navi_btnOrdemServicos, mode 2 shows
    // navi_btnOrdemServico. After the save the pair is swapped.
    EXPECT_FALSE(NoVisivel("navi_btnOrdemServico"));
    EXPECT_TRUE(NoVisivel("navi_btnOrdemServicos"));
    p.ExecutarItemMenu("navi_configCentral");
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(Usos("navi_configCentral"), 1);
    EXPECT_TRUE(NoVisivel("navi_btnOrdemServico"));
    EXPECT_FALSE(NoVisivel("navi_btnOrdemServicos"));
}

// --- sibling programs --------------------------------------------------------------------

struct TCasoPrograma {
    const char* Pedido;
    QStringList Arquivos;  // created executable, except names ending in "!"
    const char* Achado;    // null: none
};

class ProgramaIrmaoTest : public ::testing::TestWithParam<TCasoPrograma> {};

// Each case gets a new folder, so no file from another case or from the program's own folder can
// match.
TEST_P(ProgramaIrmaoTest, FindsTheLinuxOrWindowsNameWithoutRegardToCase) {
    QTemporaryDir pasta;
    // The name is a copy, because the "!" mark is removed from it before the file is created.
    for (QString nome : GetParam().Arquivos) {
        const bool executavel = !nome.endsWith('!');
        nome.remove('!');
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        if (executavel) {
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        }
    }
    const QString achado = LocalizarProgramaIrmao(pasta.path(), GetParam().Pedido);
    if (!GetParam().Achado) {
        EXPECT_TRUE(achado.isEmpty()) << achado.toStdString();
    } else {
        // The result carries the name as it is on disk, not as it was asked for; a case-sensitive
        // file system could not start it otherwise.
        EXPECT_EQ(achado, pasta.filePath(GetParam().Achado));
    }
}

// The third case has two candidates, and the name without .exe wins. The last three find nothing:
// a file that is not executable, a longer name that merely starts the same, and a request with a
// path, although scaleload is in the folder.
INSTANTIATE_TEST_SUITE_P(
    Casos, ProgramaIrmaoTest,
    ::testing::Values(TCasoPrograma{"SCALELOAD.EXE", {"scaleload"}, "scaleload"},
                      TCasoPrograma{"SCALELOAD.EXE", {"ScaleLoad.exe"}, "ScaleLoad.exe"},
                      TCasoPrograma{"xmlexport.EXE", {"XMLEXPORT.EXE", "xmlexport"}, "xmlexport"},
                      TCasoPrograma{"SCALELOAD.EXE", {"scaleload!"}, nullptr},
                      TCasoPrograma{"SCALELOAD.EXE", {"scaleloader"}, nullptr},
                      TCasoPrograma{"../scaleload", {"scaleload"}, nullptr}));

// --- sizes on a real display ----------------------------------------------------------------

// Runs under Xvfb (xcb platform): the test re-executes this program there, once per screen
// size, and the child checks that the window's parts lie inside it.
TEST_F(PrincipalTest, TheWindowFitsCommonScreensUnderX) {
    // Tells the two roles apart: empty in the normal run, which starts the children, and a size
    // such as 1366x768 in a child, which does the checks.
    const QByteArray tamanho = qgetenv("BO_PRINCIPAL_TELA");
    if (tamanho.isEmpty()) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfb.isEmpty()) {
            GTEST_SKIP() << "xvfb-run is not installed (apt-get install xvfb xauth)";
        }
        for (const char* tela : {"1366x768", "1920x1080"}) {
            QProcess filho;
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            ambiente.insert("BO_PRINCIPAL_TELA", tela);
            ambiente.insert("QT_QPA_PLATFORM", "xcb");
            filho.setProcessEnvironment(ambiente);
            filho.setProcessChannelMode(QProcess::MergedChannels);
            testsupport::SemArquivosHerdados(filho);
            // -a picks a free display number, so parallel runs do not collide. The filter repeats
            // this test's name: rename one and the other must follow.
            filho.start(xvfb, {"-a", "-s", QStringLiteral("-screen 0 %1x24").arg(tela),
                               QCoreApplication::applicationFilePath(),
                               "--gtest_filter=PrincipalTest.TheWindowFitsCommonScreensUnderX"});
            // No time limit here or in the next line: a slow display server is waited for.
            ASSERT_TRUE(filho.waitForStarted(-1));
            ASSERT_TRUE(filho.waitForFinished(-1));
            const QByteArray saida = filho.readAll();
            EXPECT_EQ(filho.exitCode(), 0) << tela << "\n" << saida.toStdString();
            // Exit code 0 is not enough, since a filter that matches nothing also gives it. This
            // line proves that one test ran and passed.
            EXPECT_TRUE(saida.contains("[  PASSED  ] 1 test")) << saida.toStdString();
        }
        return;
    }
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const QSize tela = QGuiApplication::primaryScreen()->size();
    // Makes sure the display has the size that was asked for; on another one the checks below
    // would prove nothing about it.
    ASSERT_EQ(QString::fromLatin1(tamanho),
              QStringLiteral("%1x%2").arg(tela.width()).arg(tela.height()));
    Entrar(master_);
    TfrmPrincipal_new& p = Criar();
    // Asks for less than the minimum, and the window must hold at 1000 x 730.
    p.resize(800, 600);
    EXPECT_GE(p.width(), 1000);
    EXPECT_GE(p.height(), 730);
    p.resize(QGuiApplication::primaryScreen()->availableGeometry().size());
    p.show();
    QCoreApplication::processEvents();
    // Applies pending layout changes now, so that the geometry read below is final.
    p.layout()->activate();
    EXPECT_GE(p.width(), 1000);
    EXPECT_GE(p.height(), 730);
    EXPECT_LE(p.width(), tela.width());
    EXPECT_LE(p.height(), tela.height());
    for (QWidget* parte :
         {static_cast<QWidget*>(p.pnBuscaMenu), static_cast<QWidget*>(p.navPrincipal),
          static_cast<QWidget*>(p.mdiAbas), static_cast<QWidget*>(p.statusBar())}) {
        // Brings the part's rectangle into the window's coordinates; its own position is relative
        // to its parent, which may be a nested widget.
        const QRect r(parte->mapTo(&p, QPoint(0, 0)), parte->size());
        EXPECT_TRUE(parte->isVisible()) << parte->objectName().toStdString();
        EXPECT_TRUE(p.rect().contains(r))
            << parte->objectName().toStdString() << " " << r.x() << "," << r.y() << " " << r.width()
            << "x" << r.height() << " in " << p.width() << "x" << p.height();
        EXPECT_GT(r.width(), 0);
        EXPECT_GT(r.height(), 0);
    }
    EXPECT_GE(p.mdiAbas->width(), 600);
    EXPECT_EQ(p.pnBuscaMenu->height(), 66);
    // The widths set by SetMenuRecolhido. Either is right here, since the narrow-window rule may
    // collapse the bar on the smaller screen.
    EXPECT_EQ(p.navPrincipal->width(), p.MenuRecolhido() ? 44 : 240);
}

}  // namespace
}  // namespace framework

#include "frm_principal_new_test.moc"
