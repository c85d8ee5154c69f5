#include "framework/app/ui/frm_principal_new.h"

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

namespace {

constexpr int kLarguraMenu = 240;
constexpr int kLarguraMenuRecolhido = 44;
constexpr int kAlturaCabecalho = 66;

// Roles of the navigation tree's nodes.
constexpr int kPapelNome = Qt::UserRole;       // group or item name
constexpr int kPapelGrupo = Qt::UserRole + 1;  // the link's group (items only)
constexpr int kPapelItem = Qt::UserRole + 2;   // true for item nodes

bool gConfirmarAoFechar = true;

const QString kNaviSair = QStringLiteral("navi_btnSairAplicativo");
const QString kNaviCentral = QStringLiteral("navi_configCentral");
const QString kNaviOperador = QStringLiteral("navi_btnCadPDVOperador");

QString TextoErro(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

}  // namespace

bool TfrmPrincipal_new::ConfirmarAoFechar() {
    return gConfirmarAoFechar;
}

void TfrmPrincipal_new::DefinirConfirmarAoFechar(bool valor) {
    gConfirmarAoFechar = valor;
}

TfrmPrincipal_new::TfrmPrincipal_new(TServicosPrincipal servicos,
                                     std::shared_ptr<TRegistroComandos> comandos, QWidget* parent)
    : TfrmPrincipalAbas(parent),
      FServicos(std::move(servicos)),
      FComandos(comandos ? std::move(comandos) : std::make_shared<TRegistroComandos>()),
      FMapa(std::make_unique<TMapaMenu>(TMapaMenu::Padrao())) {
    if (!FServicos.Terminar) {
        FServicos.Terminar = [](int codigo) { std::exit(codigo); };
    }
    FComandos->DefinirMapaMenu(FMapa.get());
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(kTituloAplicacao);
    setMinimumSize(1000, 730);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));

    // The tabs sit beside the navigation bar, under the header.
    QWidget* abas = takeCentralWidget();
    auto* centro = new QWidget(this);
    centro->setObjectName(QStringLiteral("pnCentro"));
    auto* vertical = new QVBoxLayout(centro);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->setSpacing(0);
    CriarCabecalho(centro);
    vertical->addWidget(pnBuscaMenu);
    auto* corpo = new QHBoxLayout;
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->setSpacing(0);
    CriarNavegacao();
    corpo->addWidget(navPrincipal);
    corpo->addWidget(abas, 1);
    vertical->addLayout(corpo, 1);
    setCentralWidget(centro);
    CriarBusca(centro);
    CriarBarraStatus();
    CriarMenuContextoAbas();

    if (auto* barra = mdiAbas->findChild<QTabBar*>()) {
        barra->setObjectName(QStringLiteral("TabbedMDIManager"));
        barra->setStyleSheet(QStringLiteral("QTabBar::tab { height: 32px; }"));
        barra->installEventFilter(this);
    }
    qApp->installEventFilter(this);

    FormCreate();
}

TfrmPrincipal_new::~TfrmPrincipal_new() {
    if (qApp) {
        qApp->removeEventFilter(this);
    }
}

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
    edtBuscaMenu->installEventFilter(this);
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
    lblEmpresaCabecalho->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    empresa->addWidget(lblEmpresaTitulo);
    empresa->addWidget(lblEmpresaCabecalho);
    linha->addLayout(empresa, 1);

    shpUsuario = new QLabel(pnBuscaMenu);
    shpUsuario->setObjectName(QStringLiteral("shpUsuario"));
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
    lblNenhumMenu = new QLabel(kNenhumMenuEncontrado, pnResultadosBusca);
    lblNenhumMenu->setObjectName(QStringLiteral("lblNenhumMenu"));
    lblNenhumMenu->setAlignment(Qt::AlignCenter);
    layout->addWidget(lstBuscaMenu);
    layout->addWidget(lblNenhumMenu);
    pnResultadosBusca->hide();
}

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
    connect(btnMenuLateral, &QToolButton::clicked, this,
            [this] { SetMenuRecolhido(!FMenuRecolhido); });
    layout->addWidget(btnMenuLateral, 0, Qt::AlignLeft);
    arvNavegacao = new QTreeWidget(navPrincipal);
    arvNavegacao->setObjectName(QStringLiteral("arvNavegacao"));
    arvNavegacao->setHeaderHidden(true);
    arvNavegacao->setRootIsDecorated(true);
    arvNavegacao->setFrameShape(QFrame::NoFrame);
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
        connect(acao, &QAction::triggered, this, [this, acao] { FecharAbasClick(acao); });
    }
}

// --- creation --------------------------------------------------------------------------

void TfrmPrincipal_new::Terminar(int codigo) {
    FCriacaoConcluida = false;
    FServicos.Terminar(codigo);
}

void TfrmPrincipal_new::FormCreate() {
    const QPalette paleta = palette();
    const QColor fundo = paleta.color(QPalette::Window);
    const QColor texto = paleta.color(QPalette::WindowText);
    ConfigurarTemaMensagens(RGB(fundo.red(), fundo.green(), fundo.blue()),
                            RGB(texto.red(), texto.green(), texto.blue()), font().family());
    DefinirConfirmarAoFechar(true);

    bool novo = false;
    if (CadastroEmpresaPendente(novo)) {
        bool confirmado = false;
        if (FServicos.CadastrarEmpresaInicial) {
            confirmado = FServicos.CadastrarEmpresaInicial();
        } else {
            AvisarIndisponivel(QStringLiteral("Empresa"));
        }
        if (!confirmado) {
            TMensagemControl::ShowErro(QString::fromUtf8(
                "Os dados da empresa ainda não foram cadastrados, impossível continuar."));
            Terminar(0);
            return;
        }
    }
    if (!ExisteUsuarioCadastrado()) {
        bool confirmado = false;
        if (FServicos.CadastrarPrimeiroAdministrador) {
            confirmado = FServicos.CadastrarPrimeiroAdministrador();
        } else {
            AvisarIndisponivel(QString::fromUtf8("Usuários"));
        }
        if (!confirmado) {
            TMensagemControl::ShowErro(
                QString::fromUtf8("Efetue o cadastro de seu usuário inicial de utilização."));
            Terminar(0);
            return;
        }
    }
    if (FServicos.ConfigurarNFe) {
        FServicos.ConfigurarNFe();
    }
    FCriacaoConcluida = true;
}

// --- first show ------------------------------------------------------------------------

void TfrmPrincipal_new::showEvent(QShowEvent* evento) {
    TfrmPrincipalAbas::showEvent(evento);
    if (FExibida || !FCriacaoConcluida) {
        return;
    }
    FExibida = true;
    try {
        FormShow();
    } catch (...) {
        TMensagemControl::TratarExcecao(this, std::current_exception());
    }
}

void TfrmPrincipal_new::FormShow() {
    move(30, 30);
    setWindowState(windowState() | Qt::WindowMaximized);
    AplicarDireitosMenu();
    // One read of the company serves the header and the start page.
    const TIdentificacaoEmpresa empresa = LerIdentificacaoEmpresa();
    ExibirCabecalho(empresa);
    ConferirProgramasIrmaos();
    ConfigurarMenusOrdemServico();
    SincronizarMenuLateral();
    navPrincipal->show();
    CriarPaginaAbertura(empresa);
    AtualizarAtalhosAbertura();
    if (!FVerificouVigenciaIBPT) {
        FVerificouVigenciaIBPT = true;
        if (FServicos.VerificarAtualizacaoIBPT) {
            // A failed read is shown by the global handler; the rest of the show goes on.
            try {
                FServicos.VerificarAtualizacaoIBPT();
            } catch (...) {
                TMensagemControl::TratarExcecao(this, std::current_exception());
            }
        }
    }
    RestaurarSessaoAbas();
    AplicarRegraJanelaEstreita();
    VerificarBackup();
}

void TfrmPrincipal_new::ExibirCabecalho(const TIdentificacaoEmpresa& empresa) {
    setWindowTitle(kTituloAplicacao);
    lblEmpresaCabecalho->setText(empresa.RazaoSocial);
    lblEmpresaCabecalho->setToolTip(empresa.RazaoSocial);
    const QString apelido = UsuarioSessao().Nome();
    lblUsuarioCabecalho->setText(apelido);
    const QString aparado = apelido.trimmed();
    lblInicialUsuario->setText(aparado.isEmpty() ? QString() : aparado.left(1).toUpper());

    QByteArray logo;
    if (CarregarLogomarcaEmpresa(logo)) {
        QPixmap imagem;
        if (imagem.loadFromData(logo)) {
            imgLogomarcaMenu->setPixmap(imagem.scaled(imgLogomarcaMenu->size(), Qt::KeepAspectRatio,
                                                      Qt::SmoothTransformation));
        }
    }

    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    PainelStatus[0]->setText(
        brasil.toString(QDate::currentDate(), QStringLiteral("dddd, dd MMM yyyy")));
    PainelStatus[1]->setText(ConfigINI().AcessoBanco().StringConexao());
    PainelStatus[2]->setText(VersaoAplicativo() + QStringLiteral("/") +
                             FormatarVersaoBanco(VersaoBanco(), QLatin1Char('_')));
    PainelStatus[3]->setText(apelido);
    PainelStatus[4]->setText(NomeTerminal());
    AjustarPaineisStatus();
}

void TfrmPrincipal_new::AjustarPaineisStatus() {
    // Each fixed panel keeps its width at least and grows to its text: nothing is cut off
    // (a long date, a long version, user or computer name).
    static const int minimos[5] = {160, 0, 120, 140, 140};
    for (int i = 0; i < 5; ++i) {
        if (minimos[i] > 0) {
            QLabel* painel = PainelStatus[i];
            const int texto = painel->fontMetrics().horizontalAdvance(painel->text());
            const QMargins m = painel->contentsMargins();
            painel->setFixedWidth(
                qMax(minimos[i], texto + 2 * painel->margin() + m.left() + m.right() + 16));
        }
    }
}

void TfrmPrincipal_new::ExibirSessao(const QString& usuario, const QString& banco) {
    PainelStatus[1]->setText(banco);
    PainelStatus[3]->setText(usuario);
    AjustarPaineisStatus();
}

void TfrmPrincipal_new::ConferirProgramasIrmaos() {
    // One listing of the folder serves the five checks.
    const QFileInfoList programas = ProgramasDaPasta(PastaExecutavel());
    VerificarProgramasIrmaos(*FMapa, [&programas](const QString& arquivo) {
        return !LocalizarProgramaIrmao(programas, arquivo).isEmpty();
    });
}

void TfrmPrincipal_new::VerificarBackup() {
    QDate data;
    bool linha = false;
    try {
        linha = LerDataUltimoBackup(data);
    } catch (const std::exception& e) {
        RegistrarLogAviso(QString::fromUtf8("Não foi possível ler a data do último backup: ") +
                          TextoErro(e));
        return;
    }
    std::optional<QDateTime> ultimo;
    if (data.isValid()) {
        ultimo = QDateTime(data, QTime(0, 0));
    }
    if (LembrarBackup(linha, ultimo, QDateTime::currentDateTime())) {
        TMensagemControl::ShowAvisoTemporizado(kTituloLembreteBackup, kTextoLembreteBackup,
                                               kSegundosLembreteBackup);
    }
}

// --- menu model and navigation bar -------------------------------------------------------

void TfrmPrincipal_new::AplicarDireitosMenu() {
    TUsuario& usuario = UsuarioSessao();
    const IUsuarioDireitos direitos = usuario.Direitos();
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

void TfrmPrincipal_new::SincronizarMenuLateral() {
    framework::SincronizarMenuLateral(*FMapa, UsuarioSessao().Master());
    AtualizarNavegacao();
}

bool TfrmPrincipal_new::ItemMenuDisponivel(const QString& Nome) const {
    return framework::ItemMenuDisponivel(*FMapa, Nome);
}

void TfrmPrincipal_new::MontarNavegacao() {
    arvNavegacao->clear();
    QHash<QString, QTreeWidgetItem*> nos;
    for (const TGrupoNavegacao& grupo : FMapa->Grupos()) {
        // A group whose caption is not shown adds no level: its content goes to the
        // nearest shown ancestor.
        QTreeWidgetItem* pai = nullptr;
        const QStringList caminho = FMapa->Caminho(grupo.Nome);
        for (qsizetype i = caminho.size() - 2; i >= 0 && !pai; --i) {
            pai = nos.value(caminho.at(i));
        }
        QTreeWidgetItem* no = pai;
        if (grupo.LegendaExibida && !grupo.Legenda.trimmed().isEmpty()) {
            no = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(arvNavegacao);
            no->setText(0, grupo.Legenda);
            no->setData(0, kPapelNome, grupo.Nome);
            no->setData(0, kPapelItem, false);
            QFont fonte = no->font(0);
            fonte.setBold(!pai);
            no->setFont(0, fonte);
            nos.insert(grupo.Nome, no);
        }
        for (const QString& item : grupo.Links) {
            const TItemNavegacao* dados = FMapa->Item(item);
            if (!dados) {
                continue;
            }
            auto* link = no ? new QTreeWidgetItem(no) : new QTreeWidgetItem(arvNavegacao);
            link->setText(0, dados->Legenda);
            link->setData(0, kPapelNome, item);
            link->setData(0, kPapelGrupo, grupo.Nome);
            link->setData(0, kPapelItem, true);
        }
    }
}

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

void TfrmPrincipal_new::CliqueNavegacao(QTreeWidgetItem* no) {
    if (!no) {
        return;
    }
    try {
        const QString nome = no->data(0, kPapelNome).toString();
        if (no->data(0, kPapelItem).toBool()) {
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
    arvNavegacao->setVisible(!recolhido);
    navPrincipal->setFixedWidth(recolhido ? kLarguraMenuRecolhido : kLarguraMenu);
}

void TfrmPrincipal_new::AplicarRegraJanelaEstreita() {
    if (RecolherMenuJanelaEstreita(width(), isMinimized()) && !FMenuRecolhido) {
        SetMenuRecolhido(true);
    }
}

void TfrmPrincipal_new::resizeEvent(QResizeEvent* evento) {
    TfrmPrincipalAbas::resizeEvent(evento);
    if (FExibida) {
        AplicarRegraJanelaEstreita();
    }
    if (pnResultadosBusca && pnResultadosBusca->isVisible()) {
        PosicionarResultadosBusca();
    }
}

// --- dispatcher ------------------------------------------------------------------------

void TfrmPrincipal_new::AbrirCadastroPelaNavegacao(const QString& Menu) {
    ExecutarItemMenu(kPrefixoItem + Menu);
}

void TfrmPrincipal_new::ExecutarItemMenu(const QString& item) {
    TUsuario& usuario = UsuarioSessao();
    const TDecisaoItemMenu decisao =
        DecidirExecucaoItemMenu(*FMapa, item, FRestaurandoAbas, usuario.Codigo() > 0);
    if (decisao.Despacho == TDespachoItemMenu::Nenhum) {
        return;
    }
    if (decisao.ContarUso) {
        TMenuFrequente::Registrar(kDefinicaoConexao, usuario.Codigo(), item);
    }
    {
        const QScopedValueRollback<QString> menu(FMenuAberturaAba, item);
        switch (decisao.Despacho) {
            case TDespachoItemMenu::CentralConfiguracoes:
                AbrirCentralConfiguracoes();
                break;
            case TDespachoItemMenu::ComandoConfiguracao:
                ExecutarConfiguracao(decisao.Comando);
                break;
            case TDespachoItemMenu::Botao:
                ExecutarBotao(decisao.Comando);
                break;
            case TDespachoItemMenu::Nenhum:
                break;
        }
    }
    if (!FRestaurandoAbas && !AplicacaoTerminando() && !FFechando) {
        SincronizarMenuLateral();
        AtualizarAtalhosAbertura();
    }
}

QString TfrmPrincipal_new::LegendaComando(const QString& botao) const {
    if (const TComponenteMenu* c = FMapa->Componente(botao); c && !c->Legenda.isEmpty()) {
        return c->Legenda;
    }
    if (const TItemNavegacao* i = FMapa->Item(kPrefixoItem + botao)) {
        return i->Legenda;
    }
    return botao;
}

void TfrmPrincipal_new::ExecutarBotao(const QString& botao) {
    if (const TRegistroComandos::TAcao acao = FComandos->Acao(botao)) {
        acao();
        return;
    }
    const std::optional<TComandoMenu> comando = ComandoMenu(botao);
    if (!comando) {
        AvisarIndisponivelBotao(botao);
        return;
    }
    ExecutarComando(*comando, LegendaComando(botao));
}

void TfrmPrincipal_new::ExecutarComando(const TComandoMenu& comando, const QString& legenda) {
    const QString chave = comando.ChaveDireito.isEmpty() ? comando.Botao : comando.ChaveDireito;
    TRegistroComandos::TFabricaTela fabrica;
    switch (comando.Tipo) {
        case TTipoComandoMenu::Lista:
            fabrica = FComandos->TelaLista(comando.Classe);
            break;
        case TTipoComandoMenu::Relatorio:
            fabrica = FComandos->TelaRelatorio(comando.Classe);
            break;
        case TTipoComandoMenu::JanelaUnica:
            fabrica = FComandos->JanelaUnica(comando.Classe);
            break;
        case TTipoComandoMenu::Programa:
            AbrirProgramaIrmao(legenda, comando.Programa, comando.ComToken);
            return;
        case TTipoComandoMenu::Nenhum:
            return;
        case TTipoComandoMenu::Especial: {
            const QString b = comando.Botao;
            auto eh = [&b](const char* nome) {
                return b.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
            };
            if (eh("btnUtilBackup")) {
                BackupDados();
            } else if (eh("btnSuporteRemoto")) {
                SuporteRemoto();
            } else if (eh("btnHistoricoMensagens") || eh("HistoricoMensagens")) {
                TMensagemControl::ShowHistorico();
            } else if (eh("btnSairAplicativo")) {
                close();
            } else if (eh("btnCadPDVOperador")) {
                ExecutarOperador();
            } else {
                // Any other special command opens the list or single window of its class.
                if (!comando.Classe.isEmpty()) {
                    fabrica = FComandos->TelaLista(comando.Classe);
                    if (!fabrica) {
                        fabrica = FComandos->JanelaUnica(comando.Classe);
                    }
                }
                break;
            }
            return;
        }
    }
    if (fabrica) {
        fabrica(this, chave);
    } else {
        AvisarIndisponivel(legenda);
    }
}

void TfrmPrincipal_new::ExecutarOperador() {
    const QString botao = NomeSemPrefixo(kNaviOperador, kPrefixoItem);
    const QScopedValueRollback<QString> menu(FMenuAberturaAba, kNaviOperador);
    if (const TRegistroComandos::TAcao acao = FComandos->Acao(botao)) {
        acao();
        return;
    }
    const std::optional<TComandoMenu> comando = ComandoMenu(botao);
    const QString classe = comando ? comando->Classe : QStringLiteral("TfrmOperadorManutencaoAba");
    if (const auto fabrica = FComandos->TelaLista(classe)) {
        fabrica(this, botao);
    } else {
        AvisarIndisponivel(LegendaComando(botao));
    }
}

void TfrmPrincipal_new::ExecutarConfiguracao(const QString& item) {
    const QString nome = item.startsWith(kPrefixoItem) ? NomeSemPrefixo(item, kPrefixoItem) : item;
    auto eh = [&nome](const char* n) {
        return nome.compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
    };
    const QString legenda = LegendaComando(nome);
    // A window another area registers under its class; not registered: not built yet.
    const auto abrir = [this, &legenda, &nome](const char* classe) {
        if (const auto fabrica = FComandos->JanelaUnica(QLatin1String(classe))) {
            fabrica(this, nome);
        } else {
            AvisarIndisponivel(legenda);
        }
    };
    if (eh("configCentral")) {
        AbrirCentralConfiguracoes();
    } else if (eh("configEmpresa")) {
        ConfigurarEmpresa();
    } else if (eh("configNFe")) {
        ConfigurarNFe();
    } else if (eh("configContador")) {
        abrir("TfrmContadorCadastro");
    } else if (eh("configBoleto")) {
        abrir("TfrmBoletoConfig");
    } else if (eh("configSobre")) {
        if (FServicos.AbrirSobre) {
            FServicos.AbrirSobre(this);
        } else {
            AvisarIndisponivel(legenda);
        }
    } else if (eh("configSite")) {
        AbrirEnderecoSuporte(QStringLiteral("Site"), false);
    } else if (eh("configEmail")) {
        AbrirEnderecoSuporte(QStringLiteral("Email"), true);
    } else if (eh("configChat")) {
        AbrirEnderecoSuporte(QStringLiteral("Chat"), false);
    } else if (const std::optional<TComandoMenu> comando = ComandoMenu(nome)) {
        ExecutarComando(*comando, legenda);
    } else {
        AvisarIndisponivel(legenda);
    }
}

void TfrmPrincipal_new::AvisarIndisponivel(const QString& legenda) {
    TMensagemControl::ShowInformacao(
        legenda,
        QString::fromUtf8("A tela “%1” ainda não está disponível nesta versão.").arg(legenda));
}

void TfrmPrincipal_new::AvisarIndisponivelBotao(const QString& botao) {
    AvisarIndisponivel(LegendaComando(botao));
}

// --- special commands ------------------------------------------------------------------

void TfrmPrincipal_new::AbrirCentralConfiguracoes() {
    if (QWidget* aberta = LocalizarJanelaAberta(FServicos.ClasseCentralConfiguracoes)) {
        AtivarAba(aberta);
        return;
    }
    if (LimiteAbasAtingido()) {
        AvisarLimiteAbas();
        return;
    }
    if (!FServicos.AbrirCentralConfiguracoes) {
        AvisarIndisponivel(QString::fromUtf8("Central de Configurações"));
        return;
    }
    FServicos.AbrirCentralConfiguracoes(
        this,
        [this] {
            ConfigurarMenusOrdemServico();
            SincronizarMenuLateral();
        },
        [this](const QString& nome) { return ItemMenuDisponivel(nome); });
}

void TfrmPrincipal_new::ConfigurarEmpresa() {
    if (!UsuarioSessao().Master()) {
        TMensagemControl::ShowCaixa(
            QString::fromUtf8("Somente usuários Master podem alterar dados da empresa!"),
            QStringLiteral("Empresa."), MB_ICONINFORMATION);
        return;
    }
    if (QWidget* aberta = LocalizarJanelaAberta(FServicos.ClasseCadastroEmpresa)) {
        AtivarAba(aberta);
        return;
    }
    if (LimiteAbasAtingido()) {
        AvisarLimiteAbas();
        return;
    }
    if (!FServicos.AbrirCadastroEmpresaEmAba) {
        AvisarIndisponivel(QStringLiteral("Empresa"));
        return;
    }
    FServicos.AbrirCadastroEmpresaEmAba(this, [this] {
        ConfigurarMenusOrdemServico();
        SincronizarMenuLateral();
    });
}

void TfrmPrincipal_new::ConfigurarNFe() {
    if (!UsuarioSessao().Master()) {
        TMensagemControl::ShowCaixa(
            QString::fromUtf8("Somente usuários Master podem configurar a nota fiscal eletrônica!"),
            QString::fromUtf8("Nota fiscal eletrônica."), MB_ICONINFORMATION);
        return;
    }
    if (const auto fabrica = FComandos->JanelaUnica(QStringLiteral("TfrmNFEletronicaConfig"))) {
        fabrica(this, QStringLiteral("configNFe"));
    } else {
        AvisarIndisponivel(QString::fromUtf8("Nota Fiscal Eletrônica"));
    }
}

void TfrmPrincipal_new::AbrirProgramaIrmao(const QString& legenda, const QString& programa,
                                           bool comToken) {
    const QString pasta = PastaExecutavel();
    if (LocalizarProgramaIrmao(pasta, programa).isEmpty()) {
        TMensagemControl::ShowAviso(
            legenda, QString::fromUtf8("O programa “%1” não foi encontrado na pasta do sistema.")
                         .arg(programa));
        return;
    }
    QStringList argumentos;
    if (comToken) {
        const QString token = TokenExecucao();
        if (token.isEmpty()) {
            TMensagemControl::ShowAviso(
                legenda, QString::fromUtf8("O token de execução dos programas não está "
                                           "configurado (TokenExecucao na seção [CONFIG])."));
            return;
        }
        argumentos.append(token);
    }
    if (!IniciarProgramaIrmao(pasta, programa, argumentos)) {
        TMensagemControl::ShowAviso(
            legenda, QString::fromUtf8("Não foi possível iniciar o programa “%1”.").arg(programa));
    }
}

void TfrmPrincipal_new::BackupDados() {
    DefinirConfirmarAoFechar(false);
    close();
    // The backup program starts whether or not the window closed.
    const QString programa = QStringLiteral("dbbackup.exe");
    if (!IniciarProgramaIrmao(PastaExecutavel(), programa)) {
        TMensagemControl::ShowAviso(
            QStringLiteral("Backup de Dados"),
            QString::fromUtf8("Não foi possível iniciar o programa de backup “%1”.").arg(programa));
    }
}

void TfrmPrincipal_new::SuporteRemoto() {
    const QString programa = QStringLiteral("remotehelp.exe");
    QString pasta = PastaExecutavel();
    if (LocalizarProgramaIrmao(pasta, programa).isEmpty()) {
        pasta = PastaArquivosProgramas();
        if (pasta.isEmpty() || LocalizarProgramaIrmao(pasta, programa).isEmpty()) {
            TMensagemControl::ShowErro(
                QString::fromUtf8("Suporte remoto não foi instalado, entre em contato com a "
                                  "Morlan para efetuar a instalação."));
            return;
        }
    }
    if (!IniciarProgramaIrmao(pasta, programa)) {
        TMensagemControl::ShowAviso(
            QStringLiteral("Suporte Remoto"),
            QString::fromUtf8("Não foi possível iniciar o programa “%1”.").arg(programa));
    }
}

void TfrmPrincipal_new::AbrirEnderecoSuporte(const QString& chave, bool email) {
    const QString endereco = chave == QLatin1String("Chat")
                                 ? TFrmAbertura::EnderecoChatSuporte()
                                 : ConfigINI().ReadString(QStringLiteral("SUPORTE"), chave, {});
    if (endereco.trimmed().isEmpty()) {
        TMensagemControl::ShowAviso(
            QStringLiteral("Suporte"),
            QString::fromUtf8("O endereço de suporte não está configurado (%1 na seção "
                              "[SUPORTE]).")
                .arg(chave));
        return;
    }
    try {
        if (email) {
            AbrirEmail(endereco);
        } else {
            AbrirEnderecoWeb(endereco);
        }
    } catch (const platform::os::LaunchError& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Suporte"), e.Mensagem());
    }
}

// --- menu search -----------------------------------------------------------------------

void TfrmPrincipal_new::edtBuscaMenuPropertiesChange() {
    const QString texto = NormalizarBusca(edtBuscaMenu->text());
    lstBuscaMenu->setUpdatesEnabled(false);
    lstBuscaMenu->clear();
    FLinhasBusca = texto.isEmpty() ? QList<TLinhaBuscaMenu>() : BuscarMenu(*FMapa, texto);
    for (const TLinhaBuscaMenu& linha : FLinhasBusca) {
        lstBuscaMenu->addItem(linha.Texto);
    }
    lstBuscaMenu->setUpdatesEnabled(true);
    const bool comTexto = !texto.isEmpty();
    lstBuscaMenu->setVisible(comTexto && !FLinhasBusca.isEmpty());
    lblNenhumMenu->setVisible(comTexto && FLinhasBusca.isEmpty());
    if (comTexto) {
        PosicionarResultadosBusca();
        pnResultadosBusca->show();
        pnResultadosBusca->raise();
    } else {
        pnResultadosBusca->hide();
    }
}

void TfrmPrincipal_new::PosicionarResultadosBusca() {
    const double escala = logicalDpiX() / 96.0;
    QWidget* centro = pnResultadosBusca->parentWidget();
    const QPoint canto = edtBuscaMenu->mapTo(centro, QPoint(0, edtBuscaMenu->height()));
    // 500 x 150 at 96 DPI, wider when a result's text needs it (within the window), so that
    // no result is cut.
    int largura = qRound(500 * escala);
    if (lstBuscaMenu->isVisibleTo(pnResultadosBusca)) {
        const QFontMetrics medida = lstBuscaMenu->fontMetrics();
        int texto = 0;
        for (int i = 0; i < lstBuscaMenu->count(); ++i) {
            texto = qMax(texto, medida.horizontalAdvance(lstBuscaMenu->item(i)->text()));
        }
        const int extra = 2 * lstBuscaMenu->frameWidth() + 12 +
                          lstBuscaMenu->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                          pnResultadosBusca->layout()->contentsMargins().left() +
                          pnResultadosBusca->layout()->contentsMargins().right();
        largura = qMax(largura, texto + extra);
    }
    largura = qMin(largura, qMax(1, centro->width() - canto.x()));
    pnResultadosBusca->setGeometry(canto.x(), canto.y(), largura, qRound(150 * escala));
}

void TfrmPrincipal_new::AbrirLinhaBusca(int linha) {
    if (linha < 0) {
        linha = lstBuscaMenu->currentRow();
    }
    if (linha < 0 || linha >= FLinhasBusca.size()) {
        return;
    }
    const TLinkMenu link = FLinhasBusca.at(linha).Link;
    if (!FMapa->GrupoVisivel(link.Grupo)) {
        return;
    }
    edtBuscaMenu->clear();
    if (!FMenuRecolhido) {
        QTreeWidgetItemIterator it(arvNavegacao);
        for (; *it; ++it) {
            QTreeWidgetItem* no = *it;
            if (no->data(0, kPapelItem).toBool() &&
                no->data(0, kPapelNome).toString() == link.Item &&
                no->data(0, kPapelGrupo).toString() == link.Grupo) {
                for (QTreeWidgetItem* p = no->parent(); p; p = p->parent()) {
                    p->setExpanded(true);
                }
                arvNavegacao->setCurrentItem(no);
                arvNavegacao->scrollToItem(no);
                break;
            }
        }
    }
    ExecutarItemMenu(link.Item);
}

// --- events ----------------------------------------------------------------------------

bool TfrmPrincipal_new::eventFilter(QObject* alvo, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const Qt::KeyboardModifiers mods =
            tecla->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        if (tecla->key() == Qt::Key_K && mods == Qt::ControlModifier &&
            !QApplication::activeModalWidget()) {
            auto* widget = qobject_cast<QWidget*>(alvo);
            if (widget && widget->window() == this) {
                edtBuscaMenu->setFocus(Qt::ShortcutFocusReason);
                edtBuscaMenu->selectAll();
                return true;
            }
        }
        try {
            if (alvo == edtBuscaMenu) {
                const bool lista = lstBuscaMenu->isVisibleTo(pnResultadosBusca) &&
                                   pnResultadosBusca->isVisibleTo(this) &&
                                   lstBuscaMenu->count() > 0;
                if (tecla->key() == Qt::Key_Down && lista) {
                    lstBuscaMenu->setCurrentRow(0);
                    lstBuscaMenu->setFocus();
                    return true;
                }
                if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && lista) {
                    lstBuscaMenu->setCurrentRow(0);
                    AbrirLinhaBusca(0);
                    return true;
                }
                if (tecla->key() == Qt::Key_Escape) {
                    edtBuscaMenu->clear();
                    return true;
                }
            } else if (alvo == lstBuscaMenu) {
                if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                    AbrirLinhaBusca();
                    return true;
                }
                if (tecla->key() == Qt::Key_Escape) {
                    edtBuscaMenu->clear();
                    edtBuscaMenu->setFocus();
                    return true;
                }
            }
        } catch (...) {
            TMensagemControl::TratarExcecao(this, std::current_exception());
            return true;
        }
    }
    // The filter sees every event of the program: the cast only for mouse buttons.
    auto* barra = tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonRelease
                      ? qobject_cast<QTabBar*>(alvo)
                      : nullptr;
    if (barra && barra->parent() == mdiAbas) {
        auto* mouse = static_cast<QMouseEvent*>(evento);
        const int indice = barra->tabAt(mouse->position().toPoint());
        const QList<QWidget*> abas = Abas();
        QWidget* janela = indice >= 0 && indice < abas.size() ? abas.at(indice) : nullptr;
        if (tipo == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton && janela) {
            PrepararMenuContextoAbas(janela);
            MenuContextoAbas->exec(mouse->globalPosition().toPoint());
            FHandleAbaMenu = nullptr;
            return true;
        }
        if (tipo == QEvent::MouseButtonRelease && mouse->button() == Qt::MiddleButton && janela &&
            !EhPaginaAbertura(janela)) {
            if (QMdiSubWindow* aba = AbaDaJanela(janela)) {
                aba->close();
            }
            return true;
        }
    }
    return TfrmPrincipalAbas::eventFilter(alvo, evento);
}

bool TfrmPrincipal_new::event(QEvent* evento) {
    if (evento->type() == static_cast<QEvent::Type>(kMensagemLimiteAbas)) {
        FAvisoLimitePendente = false;
        if (LimiteAbasAtingido()) {
            AvisarLimiteAbas();
        }
        return true;
    }
    return TfrmPrincipalAbas::event(evento);
}

bool TfrmPrincipal_new::FocarCampos() {
    if (mdiAbas->activeSubWindow()) {
        return false;
    }
    edtBuscaMenu->setFocus();
    return true;
}

// --- tabs ------------------------------------------------------------------------------

bool TfrmPrincipal_new::EhPaginaAbertura(const QWidget* janela) const {
    return janela && (janela == FPaginaAbertura.data() || PaginaInicial(NomeClasse(janela)));
}

QMdiSubWindow* TfrmPrincipal_new::AbaDaJanela(const QWidget* janela) const {
    for (QMdiSubWindow* s : mdiAbas->subWindowList(QMdiArea::CreationOrder)) {
        if (s->widget() == janela) {
            return s;
        }
    }
    return nullptr;
}

void TfrmPrincipal_new::AoAdicionarAba(QMdiSubWindow* aba, QWidget* janela) {
    if (EhPaginaAbertura(janela)) {
        if (auto* barra = mdiAbas->findChild<QTabBar*>()) {
            const int indice = Abas().indexOf(janela);
            if (indice >= 0) {
                barra->setTabButton(indice, QTabBar::RightSide, nullptr);
                barra->setTabButton(indice, QTabBar::LeftSide, nullptr);
            }
        }
    }
    if (!FRestaurandoAbas && !FAvisoLimitePendente && LimiteAbasAtingido()) {
        FAvisoLimitePendente = true;
        QCoreApplication::postEvent(this,
                                    new QEvent(static_cast<QEvent::Type>(kMensagemLimiteAbas)));
    }
    if (!FMenuAberturaAba.isEmpty() && aba && janela) {
        TMenuDaAba::Marcar(janela, FMenuAberturaAba);
    }
}

void TfrmPrincipal_new::PrepararMenuContextoAbas(QWidget* janela) {
    const THabilitacaoMenuAbas h =
        HabilitarMenuAbas(QuantidadeAbasTrabalho(), EhPaginaAbertura(janela));
    FecharTodasAbas->setEnabled(h.FecharTodasAbas);
    FecharOutrasAbas->setEnabled(h.FecharOutrasAbas);
    FecharAbaAtual->setEnabled(h.FecharAbaAtual);
    FHandleAbaMenu = janela;
}

void TfrmPrincipal_new::FecharAbasClick(QAction* origem) {
    if (!FHandleAbaMenu) {
        return;
    }
    QWidget* alvo = FHandleAbaMenu;
    QList<QPointer<QWidget>> janelas;
    for (QWidget* w : Abas()) {
        janelas.append(w);
    }
    for (const QPointer<QWidget>& w : janelas) {
        if (!w || EhPaginaAbertura(w)) {
            continue;
        }
        if (origem == FecharOutrasAbas && w == alvo) {
            continue;
        }
        if (origem == FecharAbaAtual && w != alvo) {
            continue;
        }
        if (QMdiSubWindow* aba = AbaDaJanela(w)) {
            aba->close();
        }
    }
}

// --- start page, frequent menus and saved tabs -------------------------------------------

QWidget* TfrmPrincipal_new::PaginaAbertura() const {
    return FPaginaAbertura.data();
}

void TfrmPrincipal_new::CriarPaginaAbertura(const TIdentificacaoEmpresa& empresa) {
    if (FPaginaAbertura) {
        return;
    }
    auto* pagina = new TFrmAbertura_new(this);
    FPaginaAbertura = pagina;
    pagina->OnAtalho = [this, pagina] {
        try {
            AbrirAtalhoAbertura(pagina->ItemSelecionado());
        } catch (...) {
            TMensagemControl::TratarExcecao(this, std::current_exception());
        }
    };
    pagina->DefinirIdentificacao(empresa.RazaoSocial, empresa.NomeFantasia, empresa.CNPJCPF,
                                 UsuarioSessao().Nome());
    pagina->DefinirInformacoesSistema(PreencherInformacoesSistema());
    // The start page is not numbered like the work tabs.
    const QString legenda = pagina->windowTitle();
    AdicionarAba(pagina);
    pagina->setWindowTitle(legenda);
}

QStringList TfrmPrincipal_new::PreencherInformacoesSistema() const {
    return LinhasInformacoesSistema(VersaoAplicativo(), FormatarVersaoBanco(VersaoBanco()),
                                    EnderecoIPLocal(), NomeTerminal());
}

void TfrmPrincipal_new::AtualizarAtalhosAbertura() {
    QStringList nomes;
    const int usuario = UsuarioSessao().Codigo();
    if (usuario > 0) {
        TMenuFrequente::Listar(kDefinicaoConexao, usuario, nomes);
    }
    FAtalhos.clear();
    QList<TAtalhoAbertura> atalhos;
    for (const QString& nome : nomes) {
        if (FAtalhos.size() >= kMaximoAtalhos) {
            break;
        }
        // The saved names are the items' own; only another spelling costs a walk of the menu.
        const TItemNavegacao* item = FMapa->Item(nome);
        for (auto it = FMapa->Itens().cbegin(); !item && it != FMapa->Itens().cend(); ++it) {
            if (it->Nome.compare(nome, Qt::CaseInsensitive) == 0) {
                item = &*it;
            }
        }
        if (item && FMapa->ItemUtilizavel(item->Nome) && !FAtalhos.contains(item->Nome)) {
            FAtalhos.append(item->Nome);
            atalhos.append({item->Legenda, item->Nome});
        }
    }
    if (auto* pagina = qobject_cast<TFrmAbertura_new*>(FPaginaAbertura.data())) {
        pagina->DefinirAtalhos(atalhos);
    }
}

void TfrmPrincipal_new::AbrirAtalhoAbertura(const QString& item) {
    if (item.isEmpty()) {
        return;
    }
    SincronizarMenuLateral();
    if (FMapa->ItemUtilizavel(item)) {
        ExecutarItemMenu(item);
    }
}

QStringList TfrmPrincipal_new::MenusDasAbas() const {
    QStringList menus;
    for (QWidget* janela : Abas()) {
        if (const TMenuDaAba* marca = TMenuDaAba::Da(janela)) {
            if (marca->Menu() != kNaviCentral) {
                menus.append(marca->Menu());
            }
        }
    }
    return menus;
}

void TfrmPrincipal_new::SalvarSessaoAbas() {
    SalvarSessaoAbas(MenusDasAbas());
}

void TfrmPrincipal_new::SalvarSessaoAbas(const QStringList& abas) {
    if (!FSessaoAbasCarregada) {
        return;
    }
    try {
        TSessaoAbasFireDAC::Salvar(kDefinicaoConexao, UsuarioSessao().Codigo(), FMenuRecolhido,
                                   abas);
    } catch (const std::exception& e) {
        RegistrarLogAviso(QString::fromUtf8("Não foi possível salvar as abas abertas: ") +
                          TextoErro(e));
    }
}

void TfrmPrincipal_new::RestaurarSessaoAbas() {
    FSessaoAbasCarregada = false;
    const QScopedValueRollback<bool> restaurando(FRestaurandoAbas, true);
    DefinirPerguntaAbaAberta(false);
    struct TReligarPergunta {
        ~TReligarPergunta() { DefinirPerguntaAbaAberta(true); }
    } religar;

    TUsuario& usuario = UsuarioSessao();
    bool recolhido = false;
    bool preferencia = false;
    QStringList abas;
    try {
        TSessaoAbasFireDAC::Carregar(kDefinicaoConexao, usuario.Codigo(), recolhido, preferencia,
                                     abas);
    } catch (const std::exception& e) {
        RegistrarLogAviso(QString::fromUtf8("Não foi possível recuperar as abas abertas: ") +
                          TextoErro(e));
        return;
    }
    FSessaoAbasCarregada = true;
    if (preferencia) {
        SetMenuRecolhido(recolhido);
    } else {
        CarregarPreferenciaMenuLateral();
    }
    const IUsuarioDireitos direitos = usuario.Direitos();
    // The saved tabs are counted as they were saved (the settings centre never is), so that
    // the one active at close comes to the front again when it was reopened.
    const int ativa = LerAbaAtiva();
    QWidget* janelaAtiva = nullptr;
    int posicaoSalva = -1;
    for (const QString& nome : abas) {
        if (nome.isEmpty() || nome == kNaviCentral) {
            continue;
        }
        ++posicaoSalva;
        const int abasAntes = int(Abas().size());
        struct TAnotarAtiva {
            TfrmPrincipal_new* principal;
            int abasAntes;
            bool anotar;
            QWidget*& janela;
            ~TAnotarAtiva() {
                if (anotar && int(principal->Abas().size()) > abasAntes &&
                    principal->mdiAbas->activeSubWindow()) {
                    janela = principal->mdiAbas->activeSubWindow()->widget();
                }
            }
        } anotar{this, abasAntes, posicaoSalva == ativa, janelaAtiva};
        if (LimiteAbasAtingido()) {
            break;
        }
        if (nome == QLatin1String("navi_btnCentralGerencial")) {
            if (!FServicos.PermissaoCentralGerencial || !FServicos.PermissaoCentralGerencial()) {
                continue;
            }
        } else if (!usuario.Master()) {
            const QString chave = nome == QLatin1String("navi_configUsuarios")
                                      ? QStringLiteral("btnCadastroUsuarios")
                                      : NomeSemPrefixo(nome, kPrefixoItem);
            if (!direitos || !DireitoAtivo(*direitos, chave)) {
                continue;
            }
        }
        try {
            if (nome == kNaviOperador) {
                const TComponenteMenu* botao =
                    FMapa->Componente(NomeSemPrefixo(kNaviOperador, kPrefixoItem));
                if (botao && botao->Habilitado && botao->VisivelSempre) {
                    ExecutarOperador();
                }
            } else {
                ExecutarItemMenu(nome);
            }
        } catch (const EAbort&) {
            // A command that stopped by itself (limit, declined): nothing to report.
        } catch (const std::exception& e) {
            RegistrarLogAviso(QString::fromUtf8("Não foi possível restaurar a aba ") + nome +
                              QStringLiteral(": ") + TextoErro(e));
        }
    }
    if (janelaAtiva) {
        AtivarAba(janelaAtiva);
    }
}

void TfrmPrincipal_new::CarregarPreferenciaMenuLateral() {
    try {
        const TConfigINIAcessoBanco& banco = ConfigINI().AcessoBanco();
        const QString valor = QStringLiteral("%1:%2:%3|%4")
                                  .arg(banco.Servidor())
                                  .arg(banco.Porta())
                                  .arg(banco.Caminho())
                                  .arg(UsuarioSessao().Codigo());
        platform::os::TRegistry registro;
        if (!registro.OpenKeyReadOnly(
                QStringLiteral("Software\\Morlan\\BACKOFFICE\\MenuLateral"))) {
            return;
        }
        if (registro.ValueExists(valor)) {
            SetMenuRecolhido(registro.ReadInteger(valor) != 0);
        }
        registro.CloseKey();
    } catch (const platform::os::RegistryError& e) {
        RegistrarLogAviso(
            QString::fromUtf8("Não foi possível carregar a preferência do menu lateral: ") +
            QString::fromUtf8(e.what()));
    }
}

// --- closing ---------------------------------------------------------------------------

void TfrmPrincipal_new::closeEvent(QCloseEvent* evento) {
    bool fechar = false;
    try {
        fechar = CloseQuery();
    } catch (...) {
        fechar = false;
        TMensagemControl::TratarExcecao(this, std::current_exception());
    }
    if (!fechar) {
        if (auto* pagina = qobject_cast<TFrmAbertura_new*>(FPaginaAbertura.data())) {
            pagina->PermitirFechamento(false);
        }
        FFechando = false;
        evento->ignore();
        return;
    }
    evento->accept();
}

bool TfrmPrincipal_new::CloseQuery() {
    const QList<QWidget*> abas = Abas();
    for (auto it = abas.crbegin(); it != abas.crend(); ++it) {
        if (auto* lista = qobject_cast<TfrmBasicaManutencao*>(*it)) {
            if (!lista->VerificarFechamento()) {
                return false;
            }
        }
    }
    auto* pagina = qobject_cast<TFrmAbertura_new*>(FPaginaAbertura.data());
    if (pagina) {
        pagina->PermitirFechamento(true);
    }
    if (!FormCloseQuery()) {
        return false;
    }
    // The session is taken before the tabs close; the tabs' own checks may still refuse.
    const QStringList menus = MenusDasAbas();
    FAbaAtivaAoFechar = PosicaoAbaAtivaSalva();
    FFechando = true;
    const QList<QMdiSubWindow*> janelas = mdiAbas->subWindowList(QMdiArea::CreationOrder);
    for (auto it = janelas.crbegin(); it != janelas.crend(); ++it) {
        QMdiSubWindow* aba = *it;
        if (!aba->isHidden() && !aba->close()) {
            return false;
        }
    }
    FormClose(menus);
    return true;
}

bool TfrmPrincipal_new::FormCloseQuery() {
    if (!ConfirmarAoFechar()) {
        return true;
    }
    const TModalResult resposta = TMensagemControl::ShowCaixa(
        UsuarioSessao().Nome() + QStringLiteral(", deseja realmente encerrar o aplicativo?"),
        QStringLiteral("Encerrar"), MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION);
    return resposta == mrYes;
}

void TfrmPrincipal_new::FormClose(const QStringList& abas) {
    SalvarSessaoAbas(abas);
    if (FSessaoAbasCarregada) {
        GravarAbaAtiva(FAbaAtivaAoFechar);
    }
}

int TfrmPrincipal_new::PosicaoAbaAtivaSalva() const {
    QMdiSubWindow* ativa = mdiAbas->activeSubWindow();
    int posicao = 0;
    for (QWidget* janela : Abas()) {
        const TMenuDaAba* marca = TMenuDaAba::Da(janela);
        if (!marca || marca->Menu() == kNaviCentral) {
            continue;
        }
        if (ativa && ativa->widget() == janela) {
            return posicao;
        }
        ++posicao;
    }
    return -1;
}

namespace {

const QString kChaveAbaAtiva = QStringLiteral("Software\\Morlan\\BACKOFFICE\\AbaAtiva");

// One value per database and user, as the navigation bar's older preference.
QString NomeValorAbaAtiva() {
    const TConfigINIAcessoBanco& banco = ConfigINI().AcessoBanco();
    return QStringLiteral("%1:%2:%3|%4")
        .arg(banco.Servidor())
        .arg(banco.Porta())
        .arg(banco.Caminho())
        .arg(UsuarioSessao().Codigo());
}

}  // namespace

void TfrmPrincipal_new::GravarAbaAtiva(int posicao) {
    try {
        platform::os::TRegistry registro;
        if (registro.OpenKey(kChaveAbaAtiva, true)) {
            registro.WriteInteger(NomeValorAbaAtiva(), posicao);
            registro.CloseKey();
        }
    } catch (const std::exception& e) {
        RegistrarLogAviso(QString::fromUtf8("Não foi possível salvar a aba ativa: ") +
                          TextoErro(e));
    }
}

int TfrmPrincipal_new::LerAbaAtiva() {
    try {
        platform::os::TRegistry registro;
        if (!registro.OpenKeyReadOnly(kChaveAbaAtiva)) {
            return -1;
        }
        const QString nome = NomeValorAbaAtiva();
        const int posicao = registro.ValueExists(nome) ? registro.ReadInteger(nome) : -1;
        registro.CloseKey();
        return posicao;
    } catch (const std::exception& e) {
        RegistrarLogAviso(QString::fromUtf8("Não foi possível ler a aba ativa: ") + TextoErro(e));
        return -1;
    }
}

}  // namespace framework
