#pragma once

#include "framework/shell/core/busca_menu.h"
#include "framework/shell/core/comandos_menu.h"
#include "framework/shell/core/mapa_menu.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/shell/ui/servicos_principal.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace framework {

class TFrmAbertura_new;
struct TIdentificacaoEmpresa;

// The main window of backoffice: a header with the menu search, the company and the user; the
// navigation bar on the left, which is the program's only menu; the work tabs; the status
// bar. Creation makes sure the company row and a real user exist (or ends the program);
// the first show applies the user's rights to the menu, opens the start page, warns about an
// overdue backup and reopens the tabs of the last session. Every menu command goes through
// ExecutarItemMenu.
class TfrmPrincipal_new : public TfrmPrincipalAbas {
    Q_OBJECT
public:
    // Runs the start-up checks; when one fails the program is ended through
    // servicos.Terminar and CriacaoConcluida() answers false.
    explicit TfrmPrincipal_new(TServicosPrincipal servicos = {},
                               std::shared_ptr<TRegistroComandos> comandos = nullptr,
                               QWidget* parent = nullptr);
    ~TfrmPrincipal_new() override;

    bool CriacaoConcluida() const { return FCriacaoConcluida; }
    TRegistroComandos& Comandos() { return *FComandos; }
    TServicosPrincipal& Servicos() { return FServicos; }
    TMapaMenu& Mapa() { return *FMapa; }
    const TMapaMenu& Mapa() const { return *FMapa; }

    // Header.
    QFrame* pnBuscaMenu = nullptr;
    QLabel* imgLogomarcaMenu = nullptr;
    QLabel* lblBuscarMenu = nullptr;
    QLineEdit* edtBuscaMenu = nullptr;
    QLabel* lblEmpresaTitulo = nullptr;
    QLabel* lblEmpresaCabecalho = nullptr;
    QLabel* shpUsuario = nullptr;
    QLabel* lblInicialUsuario = nullptr;
    QLabel* lblUsuarioTitulo = nullptr;
    QLabel* lblUsuarioCabecalho = nullptr;
    // Search results, under the editor.
    QFrame* pnResultadosBusca = nullptr;
    QListWidget* lstBuscaMenu = nullptr;
    QLabel* lblNenhumMenu = nullptr;
    // Navigation bar: the hamburger button and the tree of groups and items.
    QFrame* navPrincipal = nullptr;
    QToolButton* btnMenuLateral = nullptr;
    QTreeWidget* arvNavegacao = nullptr;
    // Status bar panels: date, connection, versions, user, computer.
    QLabel* PainelStatus[5] = {};
    // Tab context menu.
    QMenu* MenuContextoAbas = nullptr;
    QAction* FecharTodasAbas = nullptr;
    QAction* FecharOutrasAbas = nullptr;
    QAction* FecharAbaAtual = nullptr;

    // Runs the nav item "navi_" + Menu (other screens open a registration this way).
    void AbrirCadastroPelaNavegacao(const QString& Menu);
    // The single dispatcher of the menu.
    void ExecutarItemMenu(const QString& item);
    // True when the nav item exists and is enabled and visible.
    bool ItemMenuDisponivel(const QString& Nome) const;
    void AbrirCentralConfiguracoes();
    // The base focusing only when no tab is active.
    bool FocarCampos();
    // The status bar shows the user and the database in their own panels.
    void ExibirSessao(const QString& usuario, const QString& banco) override;

    // The rights, sibling programs and service-order rules on the commands, then the
    // navigation bar in step with them.
    void AplicarDireitosMenu();
    void ConfigurarMenusOrdemServico();
    void SincronizarMenuLateral();

    bool MenuRecolhido() const { return FMenuRecolhido; }
    void SetMenuRecolhido(bool recolhido);
    // The narrow-window rule: 1024 px wide or less collapses the bar; it never expands it.
    void AplicarRegraJanelaEstreita();

    // Menu search.
    void edtBuscaMenuPropertiesChange();
    // Opens the line of the result list (the selected one when negative).
    void AbrirLinhaBusca(int linha = -1);

    // The tab context menu for the tab of the window: enables its entries and remembers the
    // tab (what a right click on the tab does before the menu shows); then the entries' click.
    void PrepararMenuContextoAbas(QWidget* janela);
    void FecharAbasClick(QAction* origem);

    // Start page, frequent menus and saved tabs.
    void AtualizarAtalhosAbertura();
    void AbrirAtalhoAbertura(const QString& item);
    QStringList PreencherInformacoesSistema() const;
    void SalvarSessaoAbas();
    void RestaurarSessaoAbas();
    void CarregarPreferenciaMenuLateral();
    // The shortcuts of the start page now (nav item names, in order).
    QStringList AtalhosAbertura() const { return FAtalhos; }
    QWidget* PaginaAbertura() const;

    bool RestaurandoAbas() const { return FRestaurandoAbas; }
    bool SessaoAbasCarregada() const { return FSessaoAbasCarregada; }
    QString MenuAberturaAba() const { return FMenuAberturaAba; }
    QWidget* JanelaMenuAba() const { return FHandleAbaMenu; }

    // The program-wide confirm-on-close flag: set when the window is created, cleared only
    // by the backup command.
    static bool ConfirmarAoFechar();
    static void DefinirConfirmarAoFechar(bool valor);

    // The private message of the deferred tab-limit notice.
    static constexpr int kMensagemLimiteAbas = 32891;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void AoAdicionarAba(QMdiSubWindow* aba, QWidget* janela) override;

private:
    void FormCreate();
    void FormShow();
    bool CloseQuery();
    bool FormCloseQuery();
    void FormClose(const QStringList& abas);
    // The active work tab at close, as its position among the saved tabs, kept in the
    // per-user preferences beside the tab session (the session row keeps its format); the
    // restore brings that tab to the front. -1: none of the saved tabs was active.
    int PosicaoAbaAtivaSalva() const;
    void AjustarPaineisStatus();
    void GravarAbaAtiva(int posicao);
    int LerAbaAtiva();
    void Terminar(int codigo);

    void CriarCabecalho(QWidget* centro);
    void CriarBusca(QWidget* centro);
    void CriarNavegacao();
    void CriarBarraStatus();
    void CriarMenuContextoAbas();
    void ExibirCabecalho(const TIdentificacaoEmpresa& empresa);
    void ConferirProgramasIrmaos();
    void VerificarBackup();
    void PosicionarResultadosBusca();
    void MontarNavegacao();
    void AtualizarNavegacao();
    void CliqueNavegacao(QTreeWidgetItem* no);
    void ExpandirGrupo(QTreeWidgetItem* no);
    void CriarPaginaAbertura(const TIdentificacaoEmpresa& empresa);
    QStringList MenusDasAbas() const;

    // The command of a button (its handler, the screen of its menu row, or a special one).
    void ExecutarBotao(const QString& botao);
    void ExecutarComando(const TComandoMenu& comando, const QString& legenda);
    void ExecutarOperador();
    void SalvarSessaoAbas(const QStringList& abas);
    QString LegendaComando(const QString& botao) const;
    bool EhPaginaAbertura(const QWidget* janela) const;
    QMdiSubWindow* AbaDaJanela(const QWidget* janela) const;
    void ExecutarConfiguracao(const QString& item);
    void AbrirProgramaIrmao(const QString& botao, const QString& programa, bool comToken);
    void BackupDados();
    void SuporteRemoto();
    void ConfigurarEmpresa();
    void ConfigurarNFe();
    void AbrirEnderecoSuporte(const QString& chave, bool email);
    void AvisarIndisponivel(const QString& legenda);
    void AvisarIndisponivelBotao(const QString& botao);

    TServicosPrincipal FServicos;
    std::shared_ptr<TRegistroComandos> FComandos;
    std::unique_ptr<TMapaMenu> FMapa;
    QPointer<QWidget> FPaginaAbertura;
    QPointer<QWidget> FHandleAbaMenu;
    QStringList FAtalhos;
    QList<TLinhaBuscaMenu> FLinhasBusca;
    QString FMenuAberturaAba;
    bool FCriacaoConcluida = false;
    bool FExibida = false;
    bool FRestaurandoAbas = false;
    bool FSessaoAbasCarregada = false;
    int FAbaAtivaAoFechar = -1;
    bool FVerificouVigenciaIBPT = false;
    bool FAvisoLimitePendente = false;
    bool FMenuRecolhido = false;
    bool FFechando = false;
};

}  // namespace framework
