/*
 * Runs the program's main window, from the checks that must pass before it opens to the saving of
 * its tabs at the end. The constructor builds the widgets and calls FormCreate, which ends the
 * program when the company or the first user is not registered. The first show event then runs
 * FormShow once: it applies rights, fills the header, creates the start page and reopens the saved
 * tabs by running their menu items again. Closing goes through CloseQuery, which asks the lists
 * and the user, notes the open menus and the active tab, closes the tabs and lets FormClose save
 * them.
 */
#include "framework/app/ui/frm_principal_new.h"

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

// One setting for the process, not per window. FormCreate puts it back to true, so a false set
// before a window is constructed does not last.
bool gConfirmarAoFechar = true;

// The settings centre is kept out of the saved tabs and out of the position counting, and both
// sides must agree on that.
const QString kNaviCentral = QStringLiteral("navi_configCentral");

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
    // std::exit does not return, but a function supplied by the caller may, so code after Terminar
    // must still leave the method by itself.
    if (!FServicos.Terminar) {
        FServicos.Terminar = [](int codigo) { std::exit(codigo); };
    }
    // The registry receives a plain pointer; FMapa keeps the ownership, so the pointer holds only
    // while this window lives.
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
    // The stretch of 1 gives the tabs the width the navigation bar leaves free.
    corpo->addWidget(abas, 1);
    vertical->addLayout(corpo, 1);
    setCentralWidget(centro);
    CriarBusca(centro);
    CriarBarraStatus();
    CriarMenuContextoAbas();

    // QMdiArea creates its tab bar itself and offers no accessor for it, so it is found as a
    // child; the null check covers an area without one.
    if (auto* barra = mdiAbas->findChild<QTabBar*>()) {
        barra->setObjectName(QStringLiteral("TabbedMDIManager"));
        barra->setStyleSheet(QStringLiteral("QTabBar::tab { height: 32px; }"));
        barra->installEventFilter(this);
    }
    // Installed on the application, the filter sees the events of every object and not only this
    // window's, so the destructor has to take it off again.
    qApp->installEventFilter(this);

    // Last, because it can show dialogs or end the program and expects the widgets to exist.
    FormCreate();
}

TfrmPrincipal_new::~TfrmPrincipal_new() {
    // qApp is null once the application object is gone, which happens when the window outlives it.
    if (qApp) {
        qApp->removeEventFilter(this);
    }
}

// --- creation --------------------------------------------------------------------------

void TfrmPrincipal_new::Terminar(int codigo) {
    // If the service returns, the cleared flag makes showEvent skip FormShow, so the window never
    // starts half prepared.
    FCriacaoConcluida = false;
    FServicos.Terminar(codigo);
}

// Passes two gates in order, the company and then the first user. Failing either shows an error,
// calls Terminar and returns before FCriacaoConcluida is set.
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
        // Without this service the user is told that the screen is unavailable, and confirmado
        // stays false, so the result is the same as a cancelled registration.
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
    // Reached only with both gates passed; showEvent depends on it.
    FCriacaoConcluida = true;
}

// --- first show ------------------------------------------------------------------------

void TfrmPrincipal_new::showEvent(QShowEvent* evento) {
    TfrmPrincipalAbas::showEvent(evento);
    // Qt sends a show event again, for instance, when a minimized window is restored, but the
    // first-show work must run once.
    if (FExibida || !FCriacaoConcluida) {
        return;
    }
    // Set before FormShow, so that a show event raised while it runs does not start it again, and
    // a failure in it is not retried.
    FExibida = true;
    try {
        FormShow();
    } catch (...) {
        TMensagemControl::TratarExcecao(this, std::current_exception());
    }
}

// The order matters: rights, sibling programs and service-order menus are settled before the side
// menu is synchronized, and the shortcuts and saved tabs come later because they ask the menu map
// what may be used.
void TfrmPrincipal_new::FormShow() {
    // Gives the window a normal position to return to when it is no longer maximized.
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
    // Needs the start page created just above; without one the shortcuts would have nowhere to go.
    AtualizarAtalhosAbertura();
    if (!FVerificouVigenciaIBPT) {
        // Marked before the call, so a check that fails is not repeated by this window.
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
    // After the start page, so that it keeps its place ahead of the reopened tabs.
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
    // A name of " ana" gives "A"; a blank name leaves the circle empty instead of showing a space.
    lblInicialUsuario->setText(aparado.isEmpty() ? QString() : aparado.left(1).toUpper());

    QByteArray logo;
    // A company without a logo, or with data that is not a readable image, leaves the label as it
    // was.
    if (CarregarLogomarcaEmpresa(logo)) {
        QPixmap imagem;
        if (imagem.loadFromData(logo)) {
            imgLogomarcaMenu->setPixmap(imagem.scaled(imgLogomarcaMenu->size(), Qt::KeepAspectRatio,
                                                      Qt::SmoothTransformation));
        }
    }

    // The Brazilian locale is named explicitly, so the date does not follow the language of the
    // system.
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

// Replaces only the user and database panels, then measures again because the new texts may need
// another width.
void TfrmPrincipal_new::ExibirSessao(const QString& usuario, const QString& banco) {
    PainelStatus[1]->setText(banco);
    PainelStatus[3]->setText(usuario);
    AjustarPaineisStatus();
}

void TfrmPrincipal_new::ConferirProgramasIrmaos() {
    // One listing of the folder serves the five checks.
    const QFileInfoList programas = ProgramasDaPasta(PastaExecutavel());
    // The callback borrows the local list by reference, so it must not be kept beyond this call.
    VerificarProgramasIrmaos(*FMapa, [&programas](const QString& arquivo) {
        return !LocalizarProgramaIrmao(programas, arquivo).isEmpty();
    });
}

// Distinguishes a missing row from a row without a date: linha tells whether there was a row, and
// ultimo stays empty if its date is invalid. A failed read is logged and shows no reminder.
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
        // The stored value is a date only, so the time elapsed is counted from its midnight.
        ultimo = QDateTime(data, QTime(0, 0));
    }
    if (LembrarBackup(linha, ultimo, QDateTime::currentDateTime())) {
        TMensagemControl::ShowAvisoTemporizado(kTituloLembreteBackup, kTextoLembreteBackup,
                                               kSegundosLembreteBackup);
    }
}

// --- tabs ------------------------------------------------------------------------------

bool TfrmPrincipal_new::EhPaginaAbertura(const QWidget* janela) const {
    // The class name also recognizes a start page that is not the one held in FPaginaAbertura.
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
            // The position in Abas() is used as the index in the tab bar, so both must keep the
            // same order.
            const int indice = Abas().indexOf(janela);
            if (indice >= 0) {
                // Removing the button leaves the start page without a close control; both sides
                // are cleared because the style decides where it goes.
                barra->setTabButton(indice, QTabBar::RightSide, nullptr);
                barra->setTabButton(indice, QTabBar::LeftSide, nullptr);
            }
        }
    }
    // The warning is posted so that it appears after the tab is in place, and the pending flag
    // keeps several openings from queuing several warnings. Tabs being restored do not raise it.
    if (!FRestaurandoAbas && !FAvisoLimitePendente && LimiteAbasAtingido()) {
        FAvisoLimitePendente = true;
        QCoreApplication::postEvent(this,
                                    new QEvent(static_cast<QEvent::Type>(kMensagemLimiteAbas)));
    }
    // The mark ties the tab to the menu item that opened it. MenusDasAbas reads it later, so a tab
    // opened without a menu name is not saved.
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
    // Remembers which tab the menu was opened for; FecharAbasClick does nothing without it.
    FHandleAbaMenu = janela;
}

void TfrmPrincipal_new::FecharAbasClick(QAction* origem) {
    if (!FHandleAbaMenu) {
        return;
    }
    QWidget* alvo = FHandleAbaMenu;
    // A copy of the list, since closing changes Abas(). QPointer turns null if closing one tab
    // destroys another, and alvo is only compared, not dereferenced.
    QList<QPointer<QWidget>> janelas;
    for (QWidget* w : Abas()) {
        janelas.append(w);
    }
    for (const QPointer<QWidget>& w : janelas) {
        if (!w || EhPaginaAbertura(w)) {
            continue;
        }
        // With A, B and C open and the menu on B, this action closes A and C, the current-tab
        // action closes B, and any other origin passes both tests and closes all three.
        if (origem == FecharOutrasAbas && w == alvo) {
            continue;
        }
        if (origem == FecharAbaAtual && w != alvo) {
            continue;
        }
        if (QMdiSubWindow* aba = AbaDaJanela(w)) {
            // The result is not checked: a tab that refuses stays open and the next ones are still
            // tried.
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
    // The handler is stored in the page it captures. It catches everything because it is called
    // from the page's events.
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
    // Without a logged user the list stays empty, and the page then receives an empty set of
    // shortcuts.
    if (usuario > 0) {
        TMenuFrequente::Listar(kDefinicaoConexao, usuario, nomes);
    }
    FAtalhos.clear();
    QList<TAtalhoAbertura> atalhos;
    for (const QString& nome : nomes) {
        // The limit counts accepted shortcuts and not names read, so items the user may not open
        // take no place.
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
        // The item's own name is compared and stored, so two spellings of one item give a single
        // shortcut.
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
    // The menu is synchronized and the item checked again at the click, because what was usable
    // when the shortcuts were listed may have changed.
    SincronizarMenuLateral();
    if (FMapa->ItemUtilizavel(item)) {
        ExecutarItemMenu(item);
    }
}

// Returns the names in tab order; RestaurarSessaoAbas relies on it when it matches the active
// position.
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
    // Nothing is written unless the saved tabs were read first; otherwise a failed read would end
    // with the stored list replaced.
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
    // Goes back to its former value on every way out, including the early return below.
    const QScopedValueRollback<bool> restaurando(FRestaurandoAbas, true);
    DefinirPerguntaAbaAberta(false);
    // Turns the question about an already open tab on again by its destructor, so a return or an
    // exception cannot leave it off.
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
    // The menu state saved with the tabs comes first; the registry value is read only if none was
    // stored.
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
        // Counted before any test can skip the tab. With A, B and C saved and C active at position
        // 2, C is still found at 2 when B is no longer permitted.
        ++posicaoSalva;
        const int abasAntes = int(Abas().size());
        // The destructor runs at the end of each pass, also after a continue or an exception. It
        // notes the front window only if this pass was the saved active one and really added a
        // tab.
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
        // This item has its own permission service, which applies to the master user too; without
        // the service it is not reopened.
        if (nome == QLatin1String("navi_btnCentralGerencial")) {
            if (!FServicos.PermissaoCentralGerencial || !FServicos.PermissaoCentralGerencial()) {
                continue;
            }
        } else if (!usuario.Master()) {
            // The users screen is checked under the name of its button, which differs from the
            // menu item's; other names only lose their prefix.
            const QString chave = nome == QLatin1String("navi_configUsuarios")
                                      ? QStringLiteral("btnCadastroUsuarios")
                                      : NomeSemPrefixo(nome, kPrefixoItem);
            if (!direitos || !DireitoAtivo(*direitos, chave)) {
                continue;
            }
        }
        try {
            // The operator screen has its own way of opening, so its button's state is checked
            // here instead of in ExecutarItemMenu.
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
    // Done after the loop, because each reopened tab may take the front from the one before.
    if (janelaAtiva) {
        AtivarAba(janelaAtiva);
    }
}

void TfrmPrincipal_new::CarregarPreferenciaMenuLateral() {
    try {
        const TConfigINIAcessoBanco& banco = ConfigINI().AcessoBanco();
        // The value name is made of server, port, path and user code, so two users or two
        // databases on one computer keep separate preferences.
        const QString valor = QStringLiteral("%1:%2:%3|%4")
                                  .arg(banco.Servidor())
                                  .arg(banco.Porta())
                                  .arg(banco.Caminho())
                                  .arg(UsuarioSessao().Codigo());
        platform::os::TRegistry registro;
        // Without the key the menu keeps its present state, as it does when the value is missing.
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
        // A check that throws counts as a refusal, so an error cannot close the program.
        fechar = false;
        TMensagemControl::TratarExcecao(this, std::current_exception());
    }
    if (!fechar) {
        if (auto* pagina = qobject_cast<TFrmAbertura_new*>(FPaginaAbertura.data())) {
            // Takes back the permission CloseQuery may already have given; otherwise the start
            // page could be closed while the window stays.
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
    // Lists are asked from the newest tab to the oldest, and before the general question, so a
    // refusal leaves every tab open.
    for (auto it = abas.crbegin(); it != abas.crend(); ++it) {
        if (auto* lista = qobject_cast<TfrmBasicaManutencao*>(*it)) {
            if (!lista->VerificarFechamento()) {
                return false;
            }
        }
    }
    auto* pagina = qobject_cast<TFrmAbertura_new*>(FPaginaAbertura.data());
    if (pagina) {
        // Must come before the loop below, which closes the start page together with the other
        // tabs.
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
        // Hidden windows are passed over. A refusal here ends the closing before FormClose, so the
        // session is not saved, although tabs closed earlier in the loop are gone.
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
        QStringLiteral("Encerrar"), MB_PERGUNTA_NAO_PADRAO);
    // Any answer other than Yes keeps the program open.
    return resposta == mrYes;
}

void TfrmPrincipal_new::FormClose(const QStringList& abas) {
    SalvarSessaoAbas(abas);
    // The position is written under the same condition as the list it points into, so the two stay
    // matched.
    if (FSessaoAbasCarregada) {
        GravarAbaAtiva(FAbaAtivaAoFechar);
    }
}

// Counts only what MenusDasAbas saves. With tabs unmarked, A, settings centre and B, an active B
// gives 1. The result is -1 if no tab is active or the active one is not saved.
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
    // Server srv, port 3050, path dados.fdb and user 7 give "srv:3050:dados.fdb|7".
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
            // -1 is written as well, so an older position does not survive a close on a tab that
            // is not saved.
            registro.WriteInteger(NomeValorAbaAtiva(), posicao);
            registro.CloseKey();
        }
    } catch (const std::exception& e) {
        RegistrarLogAviso(QString::fromUtf8("Não foi possível salvar a aba ativa: ") +
                          TextoErro(e));
    }
}

// A missing key, a missing value and a failed read give -1, which matches no saved position
// because those start at 0; no tab is then brought to the front.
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
