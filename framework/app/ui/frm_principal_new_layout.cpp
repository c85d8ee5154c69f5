/*
 * Builds the fixed parts of TfrmPrincipal_new and keeps the navigation tree in step with the menu
 * model FMapa. The Criar methods make the widgets and wire their signals; MontarNavegacao turns
 * the model's groups and links into tree nodes, and AtualizarNavegacao later just hides, shows or
 * disables those nodes. Rights and service-order changes go into FMapa first and reach the tree
 * when SincronizarMenuLateral runs, so it has to come after them. A click travels back from a node
 * to ExecutarItemMenu through the names stored in the node's data roles. FMenuRecolhido is the
 * collapsed state shared by the toggle button and the narrow-window rule.
 */
#include "framework/app/ui/frm_principal_new.h"

// The main window's layout: the header, the menu search, the navigation bar over the menu model,
// the status bar and the tabs' menu.
#include "framework/app/ui/frm_principal_new_apoio.h"

#include "framework/common/core/basico.h"
#include "framework/common/store/empresa.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/messages/core/configuracao_mensagens.h"
#include "framework/messages/core/execucao_principal.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/core/abas_trabalho.h"
#include "framework/shell/core/regras_menu.h"
#include "framework/shell/store/menu_frequente.h"
#include "framework/shell/store/sessao_abas.h"
#include "framework/shell/ui/janelas.h"
#include "framework/shell/ui/menu_da_aba.h"
#include "framework/shell/ui/programa_irmao.h"
#include "framework/startpage/core/formatos_exibicao.h"
#include "framework/startpage/core/pagina_abertura.h"
#include "framework/startpage/ui/frm_abertura_new.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/app_launcher.h"
#include "framework/startup/core/app_log.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/core/inicializacao_programa.h"
#include "framework/startup/store/controle.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/users/store/usuarios.h"
#include "platform/os/registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>

#include <cstdlib>

namespace framework {

using namespace apoio_principal;

namespace {

// Widths of the navigation bar in pixels. The collapsed one stays above zero so that
// btnMenuLateral, which reopens the bar, remains within reach.
constexpr int kLarguraMenu = 240;
constexpr int kLarguraMenuRecolhido = 44;
constexpr int kAlturaCabecalho = 66;

// Item run when the group navg_novoSair is clicked. That node is a group, so its own name cannot
// be passed to ExecutarItemMenu as an item.
const QString kNaviSair = QStringLiteral("navi_btnSairAplicativo");

}  // namespace

// --- layout ----------------------------------------------------------------------------

void TfrmPrincipal_new::CriarCabecalho(QWidget* centro) {
    pnBuscaMenu = new QFrame(centro);
    pnBuscaMenu->setObjectName(QStringLiteral("pnBuscaMenu"));
    pnBuscaMenu->setFixedHeight(kAlturaCabecalho);
    pnBuscaMenu->setStyleSheet(
        QStringLiteral("#pnBuscaMenu { background: #FFFFFF; border-bottom: 1px solid #DCE3EA; }"));
    auto* linha = new QHBoxLayout(pnBuscaMenu);
    linha->setContentsMargins(16, 8, 16, 8);
    linha->setSpacing(12);

    auto* busca = new QVBoxLayout;
    busca->setSpacing(2);
    lblBuscarMenu = new QLabel(QStringLiteral("Buscar menu"), pnBuscaMenu);
    lblBuscarMenu->setObjectName(QStringLiteral("lblBuscarMenu"));
    edtBuscaMenu = new QLineEdit(pnBuscaMenu);
    edtBuscaMenu->setObjectName(QStringLiteral("edtBuscaMenu"));
    edtBuscaMenu->setPlaceholderText(QStringLiteral("Buscar menu (Ctrl+K)"));
    edtBuscaMenu->setFixedWidth(360);
    // Key events of the editor pass through this window's eventFilter before the editor handles
    // them. The results list gets the same filter in CriarBusca.
    edtBuscaMenu->installEventFilter(this);
    // Reacts to each change of the text, whether typed or set by code, so clearing the editor from
    // code also updates the results.
    connect(edtBuscaMenu, &QLineEdit::textChanged, this,
            [this] { edtBuscaMenuPropertiesChange(); });
    busca->addWidget(lblBuscarMenu);
    busca->addWidget(edtBuscaMenu);
    linha->addLayout(busca);

    auto* empresa = new QVBoxLayout;
    empresa->setSpacing(2);
    lblEmpresaTitulo = new QLabel(QStringLiteral("EMPRESA"), pnBuscaMenu);
    lblEmpresaTitulo->setObjectName(QStringLiteral("lblEmpresaTitulo"));
    lblEmpresaCabecalho = new QLabel(pnBuscaMenu);
    lblEmpresaCabecalho->setObjectName(QStringLiteral("lblEmpresaCabecalho"));
    QFont negrito = lblEmpresaCabecalho->font();
    negrito.setBold(true);
    lblEmpresaCabecalho->setFont(negrito);
    lblEmpresaCabecalho->setMinimumWidth(120);
    // With the Ignored policy the label's text no longer counts in the width the layout asks for.
    // A long company name is cut instead of widening the window; the minimum of 120 and the
    // stretch of 1 given to this column decide its width.
    lblEmpresaCabecalho->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    empresa->addWidget(lblEmpresaTitulo);
    empresa->addWidget(lblEmpresaCabecalho);
    linha->addLayout(empresa, 1);

    shpUsuario = new QLabel(pnBuscaMenu);
    shpUsuario->setObjectName(QStringLiteral("shpUsuario"));
    // The 18 px corner radius is half of this 36 px side, which makes the square a circle. Change
    // both together.
    shpUsuario->setFixedSize(36, 36);
    shpUsuario->setStyleSheet(
        QStringLiteral("#shpUsuario { background: #1F6FB2; border-radius: 18px; }"));
    auto* circulo = new QVBoxLayout(shpUsuario);
    circulo->setContentsMargins(0, 0, 0, 0);
    lblInicialUsuario = new QLabel(shpUsuario);
    lblInicialUsuario->setObjectName(QStringLiteral("lblInicialUsuario"));
    lblInicialUsuario->setAlignment(Qt::AlignCenter);
    lblInicialUsuario->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    circulo->addWidget(lblInicialUsuario);
    linha->addWidget(shpUsuario);

    auto* usuario = new QVBoxLayout;
    usuario->setSpacing(2);
    lblUsuarioTitulo = new QLabel(QString::fromUtf8("USUÁRIO"), pnBuscaMenu);
    lblUsuarioTitulo->setObjectName(QStringLiteral("lblUsuarioTitulo"));
    lblUsuarioCabecalho = new QLabel(pnBuscaMenu);
    lblUsuarioCabecalho->setObjectName(QStringLiteral("lblUsuarioCabecalho"));
    usuario->addWidget(lblUsuarioTitulo);
    usuario->addWidget(lblUsuarioCabecalho);
    linha->addLayout(usuario);

    imgLogomarcaMenu = new QLabel(pnBuscaMenu);
    imgLogomarcaMenu->setObjectName(QStringLiteral("imgLogomarcaMenu"));
    imgLogomarcaMenu->setFixedSize(120, 48);
    imgLogomarcaMenu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    linha->addWidget(imgLogomarcaMenu);
}

// The results panel is a child of centro that is put in no layout here. It floats over the
// content, and PosicionarResultadosBusca gives it its place, again after each resize while it is
// visible.
void TfrmPrincipal_new::CriarBusca(QWidget* centro) {
    pnResultadosBusca = new QFrame(centro);
    pnResultadosBusca->setObjectName(QStringLiteral("pnResultadosBusca"));
    pnResultadosBusca->setFrameShape(QFrame::StyledPanel);
    pnResultadosBusca->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(pnResultadosBusca);
    layout->setContentsMargins(1, 1, 1, 1);
    lstBuscaMenu = new QListWidget(pnResultadosBusca);
    lstBuscaMenu->setObjectName(QStringLiteral("lstBuscaMenu"));
    lstBuscaMenu->installEventFilter(this);
    connect(lstBuscaMenu, &QListWidget::itemDoubleClicked, this, [this] { AbrirLinhaBusca(); });
    // Shares the panel with the list; the search shows this label in place of the list when
    // nothing matches.
    lblNenhumMenu = new QLabel(kNenhumMenuEncontrado, pnResultadosBusca);
    lblNenhumMenu->setObjectName(QStringLiteral("lblNenhumMenu"));
    lblNenhumMenu->setAlignment(Qt::AlignCenter);
    layout->addWidget(lstBuscaMenu);
    layout->addWidget(lblNenhumMenu);
    pnResultadosBusca->hide();
}

// Creates the bar and fills its tree from the model. FMapa must exist by now, and MontarNavegacao
// comes last because it writes into arvNavegacao.
void TfrmPrincipal_new::CriarNavegacao() {
    navPrincipal = new QFrame(this);
    navPrincipal->setObjectName(QStringLiteral("navPrincipal"));
    navPrincipal->setFixedWidth(kLarguraMenu);
    navPrincipal->setStyleSheet(
        QStringLiteral("#navPrincipal { background: #F3F6F9; border-right: 1px solid #DCE3EA; }"));
    auto* layout = new QVBoxLayout(navPrincipal);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    btnMenuLateral = new QToolButton(navPrincipal);
    btnMenuLateral->setObjectName(QStringLiteral("btnMenuLateral"));
    btnMenuLateral->setText(QString::fromUtf8("☰"));
    btnMenuLateral->setToolTip(QStringLiteral("Recolher ou expandir o menu"));
    btnMenuLateral->setAutoRaise(true);
    // Reads the flag at the time of the click, so the button also reopens a bar that the
    // narrow-window rule or a restored session collapsed.
    connect(btnMenuLateral, &QToolButton::clicked, this,
            [this] { SetMenuRecolhido(!FMenuRecolhido); });
    layout->addWidget(btnMenuLateral, 0, Qt::AlignLeft);
    arvNavegacao = new QTreeWidget(navPrincipal);
    arvNavegacao->setObjectName(QStringLiteral("arvNavegacao"));
    arvNavegacao->setHeaderHidden(true);
    arvNavegacao->setRootIsDecorated(true);
    arvNavegacao->setFrameShape(QFrame::NoFrame);
    // CliqueNavegacao already toggles a group on a click. With the tree's own double-click toggle
    // left on, the two would act on the same gesture and work against each other.
    arvNavegacao->setExpandsOnDoubleClick(false);
    connect(arvNavegacao, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* no) { CliqueNavegacao(no); });
    connect(arvNavegacao, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* no) { ExpandirGrupo(no); });
    layout->addWidget(arvNavegacao, 1);
    navPrincipal->hide();  // shown once the menu follows the user's rights
    MontarNavegacao();
}

void TfrmPrincipal_new::CriarBarraStatus() {
    // A width of 0 means not fixed: panel 1, the connection, takes the stretch instead. The others
    // add up to 160 + 120 + 140 + 140 = 560 px, so in a bar 1000 px wide it gets about 440 px,
    // less the spacing.
    static const int larguras[5] = {160, 0, 120, 140, 140};
    static const char* nomes[5] = {"pnlStatusData", "pnlStatusConexao", "pnlStatusVersao",
                                   "pnlStatusUsuario", "pnlStatusComputador"};
    QStatusBar* barra = statusBar();
    barra->setObjectName(QStringLiteral("BarraStatus"));
    barra->setSizeGripEnabled(false);
    for (int i = 0; i < 5; ++i) {
        PainelStatus[i] = new QLabel(barra);
        PainelStatus[i]->setObjectName(QString::fromLatin1(nomes[i]));
        if (larguras[i] > 0) {
            PainelStatus[i]->setFixedWidth(larguras[i]);
        }
        if (i == 2) {
            PainelStatus[i]->setAlignment(Qt::AlignCenter);
        }
        barra->addPermanentWidget(PainelStatus[i], i == 1 ? 1 : 0);
    }
}

// The menu is built once and used for whichever tab was clicked; PrepararMenuContextoAbas sets the
// enabled actions for that tab before the menu is shown.
void TfrmPrincipal_new::CriarMenuContextoAbas() {
    MenuContextoAbas = new QMenu(this);
    MenuContextoAbas->setObjectName(QStringLiteral("MenuContextoAbas"));
    FecharTodasAbas = MenuContextoAbas->addAction(QStringLiteral("Fechar todas as abas"));
    FecharTodasAbas->setObjectName(QStringLiteral("FecharTodasAbas"));
    FecharOutrasAbas = MenuContextoAbas->addAction(QStringLiteral("Fechar todas menos a atual"));
    FecharOutrasAbas->setObjectName(QStringLiteral("FecharOutrasAbas"));
    FecharAbaAtual = MenuContextoAbas->addAction(QStringLiteral("Fechar a aba atual"));
    FecharAbaAtual->setObjectName(QStringLiteral("FecharAbaAtual"));
    for (QAction* acao : {FecharTodasAbas, FecharOutrasAbas, FecharAbaAtual}) {
        // The three actions share one handler, which tells them apart by the pointer. The lambda
        // takes acao by value because the loop variable is gone when the signal comes.
        connect(acao, &QAction::triggered, this, [this, acao] { FecharAbasClick(acao); });
    }
}

// --- menu model and navigation bar -------------------------------------------------------

void TfrmPrincipal_new::AplicarDireitosMenu() {
    TUsuario& usuario = UsuarioSessao();
    const IUsuarioDireitos direitos = usuario.Direitos();
    // Stands in when the session user has no rights object, so the rules see a user without rights
    // instead of a null pointer.
    const TUsuarioDireitos vazio;
    TPermissoesCentrais centrais;
    centrais.CentralGerencial = FServicos.PermissaoCentralGerencial;
    centrais.CentralAnalises = FServicos.PermissaoCentralAnalises;
    framework::AplicarDireitosMenu(*FMapa, usuario.Master(), direitos ? *direitos : vazio,
                                   centrais);
}

void TfrmPrincipal_new::ConfigurarMenusOrdemServico() {
    framework::ConfigurarMenusOrdemServico(*FMapa, ModoOrdemServicoEmpresa());
}

// Last step after a change of rights or of the service-order mode: it settles the model's side
// menu, then copies the outcome to the tree nodes.
void TfrmPrincipal_new::SincronizarMenuLateral() {
    framework::SincronizarMenuLateral(*FMapa, UsuarioSessao().Master());
    AtualizarNavegacao();
}

bool TfrmPrincipal_new::ItemMenuDisponivel(const QString& Nome) const {
    return framework::ItemMenuDisponivel(*FMapa, Nome);
}

// Rebuilds the whole tree from the model. A parent is found only among nodes already made, so
// Grupos() has to list a group after its ancestors; otherwise the group would land under a more
// distant ancestor or at the top level.
void TfrmPrincipal_new::MontarNavegacao() {
    arvNavegacao->clear();
    QHash<QString, QTreeWidgetItem*> nos;
    for (const TGrupoNavegacao& grupo : FMapa->Grupos()) {
        // A group whose caption is not shown adds no level: its content goes to the
        // nearest shown ancestor.
        QTreeWidgetItem* pai = nullptr;
        const QStringList caminho = FMapa->Caminho(grupo.Nome);
        // The last entry of the path is the group itself, so the search starts one before it. For
        // the path A, B, C it tries B and then A; if B has no shown caption it is not in nos, and
        // C goes under A. The index is signed, so a path of one entry or none skips the loop.
        for (qsizetype i = caminho.size() - 2; i >= 0 && !pai; --i) {
            pai = nos.value(caminho.at(i));
        }
        // A group without a node of its own hands its links to pai. If that is null too, they
        // become top-level nodes.
        QTreeWidgetItem* no = pai;
        if (grupo.LegendaExibida && !grupo.Legenda.trimmed().isEmpty()) {
            no = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(arvNavegacao);
            no->setText(0, grupo.Legenda);
            // The node's name, its group and the item flag are what AtualizarNavegacao and
            // CliqueNavegacao work from later; no pointer into the model is kept.
            no->setData(0, kPapelNome, grupo.Nome);
            no->setData(0, kPapelItem, false);
            QFont fonte = no->font(0);
            fonte.setBold(!pai);
            no->setFont(0, fonte);
            nos.insert(grupo.Nome, no);
        }
        for (const QString& item : grupo.Links) {
            const TItemNavegacao* dados = FMapa->Item(item);
            // A link whose item the model does not know gets no node.
            if (!dados) {
                continue;
            }
            auto* link = no ? new QTreeWidgetItem(no) : new QTreeWidgetItem(arvNavegacao);
            link->setText(0, dados->Legenda);
            // The hint has two parts split by a bar: "Clientes|Abre a opção Clientes do sistema."
            // gives the tooltip "Clientes" and the rest as the status-bar text. Without a bar the
            // status text is empty.
            link->setToolTip(0, dados->Dica.section(QLatin1Char('|'), 0, 0));
            link->setStatusTip(0, dados->Dica.section(QLatin1Char('|'), 1));
            link->setData(0, kPapelNome, item);
            // An item linked from two groups has a node in each, and each node follows the
            // visibility of its own group.
            link->setData(0, kPapelGrupo, grupo.Nome);
            link->setData(0, kPapelItem, true);
        }
    }
}

// Copies the model's state to the existing nodes without rebuilding them, so expanded groups stay
// expanded. It walks the tree level by level with a queue.
void TfrmPrincipal_new::AtualizarNavegacao() {
    arvNavegacao->setUpdatesEnabled(false);
    QList<QTreeWidgetItem*> pendentes;
    for (int i = 0; i < arvNavegacao->topLevelItemCount(); ++i) {
        pendentes.append(arvNavegacao->topLevelItem(i));
    }
    while (!pendentes.isEmpty()) {
        QTreeWidgetItem* no = pendentes.takeFirst();
        const QString nome = no->data(0, kPapelNome).toString();
        if (no->data(0, kPapelItem).toBool()) {
            const TItemNavegacao* item = FMapa->Item(nome);
            const QString grupo = no->data(0, kPapelGrupo).toString();
            // An item shows when both it and the group it is linked from are visible. Enabled is a
            // separate matter: an item can stay in view and be greyed out.
            const bool visivel = item && item->Visivel && FMapa->GrupoVisivel(grupo);
            no->setHidden(!visivel);
            no->setDisabled(!item || !item->Habilitado);
        } else {
            no->setHidden(!FMapa->GrupoVisivel(nome));
        }
        for (int i = 0; i < no->childCount(); ++i) {
            pendentes.append(no->child(i));
        }
    }
    arvNavegacao->setUpdatesEnabled(true);
}

// Runs whenever a group opens, by click, arrow or code. Nested groups are left alone. Collapsing
// the others does not emit itemExpanded, so the method does not call itself again.
void TfrmPrincipal_new::ExpandirGrupo(QTreeWidgetItem* no) {
    if (no->parent()) {
        return;
    }
    // One top-level group open at a time.
    for (int i = 0; i < arvNavegacao->topLevelItemCount(); ++i) {
        QTreeWidgetItem* outro = arvNavegacao->topLevelItem(i);
        if (outro != no && outro->isExpanded()) {
            outro->setExpanded(false);
        }
    }
}

// An item runs its command, the exit group runs kNaviSair, and another group opens or closes.
void TfrmPrincipal_new::CliqueNavegacao(QTreeWidgetItem* no) {
    if (!no) {
        return;
    }
    try {
        const QString nome = no->data(0, kPapelNome).toString();
        if (no->data(0, kPapelItem).toBool()) {
            // The group is tested again in the model, so a node that has not been refreshed since
            // the rights changed does not run its item.
            if (FMapa->GrupoVisivel(no->data(0, kPapelGrupo).toString())) {
                ExecutarItemMenu(nome);
            }
        } else if (nome == QLatin1String("navg_novoSair")) {
            ExecutarItemMenu(kNaviSair);
        } else {
            no->setExpanded(!no->isExpanded());
        }
    } catch (...) {
        TMensagemControl::TratarExcecao(this, std::current_exception());
    }
}

void TfrmPrincipal_new::SetMenuRecolhido(bool recolhido) {
    FMenuRecolhido = recolhido;
    // The tree is hidden but the bar is not, since the toggle button lives in the bar.
    arvNavegacao->setVisible(!recolhido);
    navPrincipal->setFixedWidth(recolhido ? kLarguraMenuRecolhido : kLarguraMenu);
}

// Works in one direction: it collapses the bar in a narrow window and leaves reopening to the
// user. Widening from 1024 to 1400 px therefore keeps the bar collapsed.
void TfrmPrincipal_new::AplicarRegraJanelaEstreita() {
    if (RecolherMenuJanelaEstreita(width(), isMinimized()) && !FMenuRecolhido) {
        SetMenuRecolhido(true);
    }
}

void TfrmPrincipal_new::resizeEvent(QResizeEvent* evento) {
    TfrmPrincipalAbas::resizeEvent(evento);
    // Resizes before the first show do not collapse the menu, so sizes passed through during
    // creation have no effect on it.
    if (FExibida) {
        AplicarRegraJanelaEstreita();
    }
    // A resize can arrive before CriarBusca has made the panel, hence the null test.
    if (pnResultadosBusca && pnResultadosBusca->isVisible()) {
        PosicionarResultadosBusca();
    }
}

}  // namespace framework
