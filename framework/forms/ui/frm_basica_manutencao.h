#pragma once

#include "framework/cadastro/store/controle_gravacao_cadastro.h"
#include "framework/forms/ui/frm_basico.h"
#include "framework/session/core/usuario_direitos.h"
#include "platform/db/memory_table.h"

#include <QDate>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QToolBar;

namespace platform::ui {
class TEditorData;
class TGradeDados;
}  // namespace platform::ui

namespace framework {

class TfrmBasicaCadastroAba;

// The register rights of a menu right: false (both empty) without access.
bool PermissoesDoMenu(const TPermissaoMenu& Direito, TPermissoesCadastroSimples& Permissoes,
                      bool& PodeExportar);
// The session user's register rights on a menu command; false (both empty) when no user is
// logged in or the user has no access to it.
bool PermissoesMenuUsuario(const QString& Menu, TPermissoesCadastroSimples& Permissoes,
                           bool& PodeExportar);
// Whether the open-tab question is asked (off while saved tabs are restored at start-up).
void DefinirPerguntaAbaAberta(bool Valor);
bool PerguntarAbaAberta();
// The open-tab choice for a window class: true to open a new tab. With a tab of exactly
// that class open (and accepted by Corresponde), asks "A aba “%s” já está aberta."; "Usar aba
// aberta" answers false with the tab in Aberta, "Cancelar" false without a tab.
bool PodeAbrirNovaAba(const QMetaObject& Classe, QWidget*& Aberta,
                      const std::function<bool(QWidget*)>& Corresponde = {});
// The same, bringing the chosen open tab to the front.
bool PodeAbrirNovaAbaFocando(const QMetaObject& Classe,
                             const std::function<bool(QWidget*)>& Corresponde = {});

// The period callback of a list that reloads its rows for a period (both dates invalid: none).
using TConsultaPeriodoManutencao = std::function<void(const QDate& Inicio, const QDate& Fim)>;
// The query callback of a list that reloads its rows for the free text and the panel's values
// (one per search field); an exception keeps the previous result.
using TConsultaFiltrosManutencao =
    std::function<void(const QString& Texto, const QStringList& Valores)>;

// The controller of a list window that runs its own operations: each command goes to the
// window's member of the same name (closing: PodeFechar and OrientacaoFechamento).
template <class TJanela>
class TControleDaJanela : public IControleCadastro {
public:
    explicit TControleDaJanela(TJanela& Janela) : FJanela(Janela) {}
    void NovoClick() override { FJanela.NovoClick(); }
    void EditarClick() override { FJanela.EditarClick(); }
    void ExcluirClick() override { FJanela.ExcluirClick(); }
    void AtualizarClick() override { FJanela.AtualizarClick(); }
    void AtualizarAcoes() override { FJanela.AtualizarAcoes(); }
    bool PodeFecharAba() const override { return FJanela.PodeFechar(); }
    QString OrientacaoFechamento() const override { return FJanela.OrientacaoFechamento(); }

private:
    TJanela& FJanela;
};

// The base of every list window: a grid over the memory table Lista with a search box, a
// toolbar (New/Edit/Delete/Refresh/Export/Close), a status bar, and a register tab shown
// embedded over the list while the list's own commands are disabled. Opens as a tab of the
// main window through AbrirPeloMenu, which applies the user's rights and the tab limit.
class TfrmBasicaManutencao : public TfrmBasico, public IJanelaListaCadastro {
    Q_OBJECT
public:
    // Checks the tab limit first (aborts silently when reached).
    explicit TfrmBasicaManutencao(QWidget* parent = nullptr);
    ~TfrmBasicaManutencao() override;

    // Opens the window of the class for the main-menu command (the name of its button).
    template <class T>
    static T* AbrirPeloMenu(QWidget* AOwner, const QString& Menu) {
        TPermissoesCadastroSimples permissoes;
        bool podeExportar = false;
        if (!PermissoesMenuUsuario(Menu, permissoes, podeExportar))
            return nullptr;
        if (!PodeAbrirNovaAbaFocando(T::staticMetaObject))
            return nullptr;
        return AbrirJanela<T>(AOwner, permissoes, podeExportar);
    }
    // Opens the window of the class on one record for the menu command: a new one when Chave
    // is null (insert right required), else the row whose CODIGO is Chave (edit right). An
    // open tab of the class that may close (and lists the row) is offered first. PrepararLista
    // runs on the window before the register tab opens. The window, or null.
    template <class T>
    static T* AbrirRegistroPeloMenu(QWidget* AOwner, const QString& Menu, const QVariant& Chave,
                                    const std::function<void(T*)>& PrepararLista = {}) {
        const auto criar = [AOwner](TPermissoesCadastroSimples p, bool exportar) {
            auto* janela = new T(AOwner);
            try {
                janela->Abrir(p, exportar);
            } catch (...) {
                delete janela;
                throw;
            }
            return static_cast<TfrmBasicaManutencao*>(janela);
        };
        std::function<void(TfrmBasicaManutencao*)> preparar;
        if (PrepararLista)
            preparar = [PrepararLista](TfrmBasicaManutencao* j) {
                PrepararLista(static_cast<T*>(j));
            };
        return static_cast<T*>(
            AbrirRegistro(T::staticMetaObject, AOwner, Menu, Chave, criar, preparar));
    }
    // Builds, configures (Abrir) and shows a window of the class.
    template <class T>
    static T* AbrirJanela(QWidget* AOwner, TPermissoesCadastroSimples Permissoes,
                          bool PodeExportar) {
        auto* janela = new T(AOwner);
        try {
            janela->Abrir(Permissoes, PodeExportar);
        } catch (...) {
            delete janela;
            throw;
        }
        janela->Exibir();
        return janela;
    }

    // The configuration step of every opening path; descendants build their data access
    // and controller after the inherited call.
    virtual void Abrir(TPermissoesCadastroSimples Permissoes, bool PodeExportar);
    // As a tab of the main window, or as a window of its own without one.
    void Exibir();

private:
    static TfrmBasicaManutencao* AbrirRegistro(
        const QMetaObject& Classe, QWidget* AOwner, const QString& Menu, const QVariant& Chave,
        const std::function<TfrmBasicaManutencao*(TPermissoesCadastroSimples, bool)>& Criar,
        const std::function<void(TfrmBasicaManutencao*)>& PrepararLista);
    // The row whose CODIGO is Chave becomes the current one; false when the list lacks it.
    bool LocalizarCodigo(const QVariant& Chave);

public:
    platform::db::MemoryTable Lista;
    platform::ui::TGradeDados* gridDados = nullptr;
    QToolBar* BarraFerramenta = nullptr;
    QWidget* pnBusca = nullptr;
    QLineEdit* edBusca = nullptr;
    QPushButton* btBusca = nullptr;
    QPushButton* btLimparBusca = nullptr;
    QPushButton* btFiltros = nullptr;
    QLabel* lbStatusRegistro = nullptr;
    QLabel* lbStatusMensagem = nullptr;
    QLabel* pnSelecao = nullptr;
    QMenuBar* MainMenu = nullptr;
    QMenu* men_Manutencao = nullptr;
    QMenu* men_Utilitario = nullptr;
    QMenu* men_Exportar = nullptr;

    // The floating filter panel: direct filters (two per row), the field/value editor with
    // the list of pending values, the optional period and the action buttons.
    QFrame* pnFiltros = nullptr;
    QScrollArea* pnFiltrosDiretos = nullptr;
    QWidget* fluxoFiltrosDiretos = nullptr;
    QLabel* lbCampo = nullptr;
    QLabel* lbValor = nullptr;
    QComboBox* cbCampoFiltro = nullptr;
    QLineEdit* edValorFiltro = nullptr;
    QListWidget* lsFiltros = nullptr;
    QWidget* pnPeriodo = nullptr;
    // Period editors a list may pass to ConfigurarPeriodo (shown only once it is configured).
    QComboBox* cbCampoPeriodo = nullptr;
    platform::ui::TEditorData* edPeriodoInicio = nullptr;
    platform::ui::TEditorData* edPeriodoFim = nullptr;
    QPushButton* btLimparFiltros = nullptr;
    QPushButton* btCancelarFiltros = nullptr;
    QPushButton* btAplicarFiltros = nullptr;
    QWidget* pnFundoCadastro = nullptr;
    QScrollArea* pnCadastro = nullptr;
    QAction* cad_Novo = nullptr;
    QAction* cad_Editar = nullptr;
    QAction* cad_Excluir = nullptr;
    QAction* cad_Atualizar = nullptr;
    QAction* FecharTela = nullptr;
    QAction* cad_ExpExcel = nullptr;
    QAction* cad_ExpCSV = nullptr;
    QAction* cad_ExpHTML = nullptr;
    QAction* cad_ExpXML = nullptr;
    QAction* cad_MarcarTudo = nullptr;
    QAction* cad_Grupo = nullptr;
    QAction* cad_GrupoContrair = nullptr;
    QAction* cad_GrupoExpandir = nullptr;

    void AdotarControleCadastro(std::unique_ptr<IControleCadastro> Controle);
    // Adopts the register controller of the list with its closing check and guidance and the
    // actions refreshed on each focused row, then runs its construction steps (Iniciar).
    template <class TControle>
    TControle* IniciarControleCadastro(std::unique_ptr<TControle> Controle) {
        TControle* controle = Controle.get();
        VincularControleCadastro(std::move(Controle));
        controle->Iniciar();
        return controle;
    }
    bool TemControleCadastro() const { return bool(FControleCadastro); }
    IControleCadastro* ControleCadastro() const { return FControleCadastro.get(); }
    void ConfigurarComportamentoCadastro(std::function<bool()> Consulta,
                                         std::function<QString()> Orientacao);
    void ConfigurarPermissoesCadastro(TPermissoesCadastroSimples Permissoes);
    TfrmBasicaCadastroAba* CadastroExibido() const;

    // Grid: several rows may be selected (pnSelecao shows the count, "Marcar Tudo" is on).
    void DefinirSelecaoMultipla(bool Multipla);
    void btMarcarTudoClick();
    // "Agrupar": shows or hides the group-by panel; "Contrair grupo"/"Expandir grupos" are on
    // only while it is shown.
    void cad_PainelExecute();
    void cad_GrupoContrairClick();
    void cad_GrupoExpandirClick();

    // Search and filters. FiltrarLocalmente: the list's rows are filtered here; otherwise
    // Consultar reloads them. ExibirFiltros: the "Filtros" button opens the panel.
    void ConfigurarBusca(const QString& Dica, const QVector<TCampoBusca>& Campos,
                         bool FiltrarLocalmente, bool ExibirFiltros,
                         TConsultaFiltrosManutencao Consultar);
    // The period: the editors and the selector of the date field (Campos: the field of each
    // item; an empty name means no period), the period in force and its callback.
    void ConfigurarPeriodo(platform::ui::TEditorData* EdInicio, platform::ui::TEditorData* EdFim,
                           const QDate& Inicio, const QDate& Fim, QComboBox* Seletor,
                           const QStringList& Campos, int CampoInicial,
                           TConsultaPeriodoManutencao Consultar);
    // Records the period in force and refreshes the filter indicator.
    void IndicarPeriodoAplicado(const QDate& Inicio, const QDate& Fim);
    QDate PeriodoAplicadoInicio() const { return FPeriodoAplicadoInicio; }
    QDate PeriodoAplicadoFim() const { return FPeriodoAplicadoFim; }
    int IndicePeriodo() const { return FIndicePeriodo; }
    // The direct filters reload their options when the panel next opens.
    void InvalidarOpcoesFiltros();
    TBuscaDataset* Busca() const { return FBusca.get(); }
    // The pending values of the open panel, one per search field.
    QStringList Rascunho() const { return FRascunho; }
    // The editor of a direct filter (a text box or a drop-down), by field index; null when
    // the field is not a direct filter.
    QWidget* EditorFiltroDireto(int Campo) const;

    // Batch loading of a large list: ProximoLote loads the next batch and answers whether
    // more rows exist; CarregarRecorte loads the complete list. The key field keeps the
    // position and the selected rows across loads; "Marcar Tudo" loads the complete list
    // before it selects.
    void ConfigurarCarregamentoPorLotes(const QString& CampoChave,
                                        std::function<bool()> ProximoLote,
                                        std::function<void()> CarregarRecorte);
    void DefinirSituacaoRecorte(bool Completo, bool TemMais);
    bool RecorteCompleto() const { return FRecorteCompleto; }
    bool TemMaisRegistros() const { return FTemMaisRegistros; }
    // Loads the complete list when only a slice is loaded; false when that failed (the
    // status bar tells why).
    bool CarregarRecorteCompleto();
    // Appends a batch of the list's statement to Lista (columns matched by name), the current
    // row kept.
    void AcrescentarLote(const platform::db::MemoryTable& Lote);
    // After a first batch: loads the following ones, one per turn of the event loop so the
    // grid stays responsive, until the list is complete. A later call (a reload) ends the
    // chain of the earlier one; a failed batch ends it with the reason in the status bar.
    void CarregarRestanteEmSegundoPlano();
    // True while a batch of that chain loads (not one the scroll asked for): the list may read
    // a smaller batch so that each turn of the event loop stays short.
    bool CarregandoEmSegundoPlano() const { return FLoteEmSegundoPlano; }
    // Whether the grid's state needs the complete list: a filter of the filter row or a
    // grouped column.
    bool GradeExigeRecorteCompleto() const;

    virtual bool PodeFechar() const;
    virtual QString OrientacaoFechamento() const;
    // The closing guard: true when the window may close; otherwise the tab is brought to the
    // front and the warning "Fechamento bloqueado" names the operation in progress.
    bool VerificarFechamento();

    // Writes the visible rows to the file (kind "xlsx" or "csv"); refuses another extension
    // with "Informe um arquivo com a extensão .%s.". False when nothing was written.
    bool ExportarPara(const QString& Extensao, const QString& Arquivo);

    // IJanelaListaCadastro
    void DefinirTituloJanela(const QString& Titulo) override;
    TPermissoesCadastroSimples PermissoesCadastro() const override { return FPermissoesCadastro; }
    bool PermiteAcaoCadastro(TAcaoCadastroSimples Acao) const override;
    void AtualizarAcoesCadastro(bool PodeIncluir, bool PodeEditar, bool PodeExcluir) override;
    void ConfigurarBusca(const QString& Dica, const QVector<TCampoBusca>& Campos) override;
    void ConfigurarExportacao(const QString& Titulo, bool Permitida) override;
    void MostrarCadastro(IEditorCadastro* Editor, std::function<void()> Salvar,
                         std::function<void()> Cancelar) override;
    void EncerrarCadastro() override;
    void DescartarCadastro(IEditorCadastro* Editor) override;
    void ExibirEstado(const QString& Mensagem) override;
    void ReaplicarBusca() override;

protected:
    virtual void AplicarBuscaClick();
    virtual void AlternarFiltrosClick();
    virtual void LimparFiltrosClick();
    virtual void AplicarFiltrosClick();
    // Copies the applied period into the period editors.
    virtual void ExibirPeriodoAplicado();
    // Reads, checks and applies the period editors; std::invalid_argument "Informe as duas
    // datas em ordem crescente." for one date alone or the start after the end.
    virtual void AplicarPeriodo();
    // The period part of the local row test.
    virtual bool RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const;
    virtual void LimparBuscaClick();
    void CancelarFiltrosClick();
    // Shows the filter panel under the search bar, at the window's right, with the focus on
    // Foco (for lists whose panel holds editors of their own).
    void MostrarPainelFiltros(QWidget* Foco);
    // Runs Comando when Acao is triggered: its failure reaches the message service (a silent
    // abort stays silent) and the wait window never stays open.
    void LigarComando(QAction* Acao, std::function<void()> Comando);
    void showEvent(QShowEvent* evento) override;
    // Asks the file name of an export; false when cancelled.
    virtual bool ExecutarDialogoExportacao(const QString& Extensao, const QString& Filtro,
                                           QString& Arquivo);
    void MostrarLista();
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    struct TFiltroDireto {
        int Indice = -1;
        QWidget* Quadro = nullptr;
        QLabel* lbFiltro = nullptr;
        QComboBox* cbValor = nullptr;
        QLineEdit* edValor = nullptr;
        bool OpcoesCarregadas = false;
        int DependenciaCarregada = 0;
        QWidget* Editor() const;
    };
    void InicializarManutencao();
    void CarregarProximoLote();
    // One batch after the loaded rows, the position, selection and scroll kept; false when it
    // failed.
    bool LerProximoLote();
    void ContinuarCarregamento(quint64 Geracao);
    // The key values of the selected rows, and their selection again after a load.
    QVariantList ChavesSelecionadas() const;
    void SelecionarChaves(const QVariantList& Chaves);
    void MontarFiltrosDiretos();
    void CarregarOpcoes(TFiltroDireto& Filtro);
    TFiltroDireto* FiltroDiretoDoCampo(const QString& Nome);
    void CampoFiltroChange();
    void ValorFiltroChange();
    void AtualizarListaFiltros();
    void FiltroDiretoChange(TFiltroDireto& Filtro);
    void AtualizarIndicadorFiltros(int Valores);
    int ValoresAplicados() const;
    // The period of the editors after the checks of AplicarPeriodo (raises the same error).
    void LerPeriodoEditores(QDate& Inicio, QDate& Fim, int& Indice) const;
    void PosicionarFiltros();
    void AplicarEstadoAcoes();
    void PosicionarCadastro();
    void Exportar(const QString& Extensao, const QString& Filtro);
    void VincularControleCadastro(std::unique_ptr<IControleCadastro> Controle);

    TPermissoesCadastroSimples FPermissoesCadastro;
    std::unique_ptr<IControleCadastro> FControleCadastro;
    std::function<bool()> FConsultaFechamento;
    std::function<QString()> FOrientacaoFechamento;
    std::unique_ptr<TBuscaDataset> FBusca;
    QPointer<TfrmBasicaCadastroAba> FCadastroExibido;
    QPointer<QWidget> FFocoLista;
    QString FTituloExportacao;
    bool FExportacaoPermitida = false;
    bool FPodeIncluir = true;
    bool FPodeEditar = true;
    bool FPodeExcluir = true;

    bool FFiltrarLocalmente = true;
    TConsultaFiltrosManutencao FConsultarFiltros;
    QStringList FRascunho;
    std::vector<TFiltroDireto> FFiltrosDiretos;
    bool FAtualizandoFiltro = false;
    QDate FPeriodoAplicadoInicio;
    QDate FPeriodoAplicadoFim;
    QPointer<platform::ui::TEditorData> FEditorPeriodoInicio;
    QPointer<platform::ui::TEditorData> FEditorPeriodoFim;
    QPointer<QComboBox> FSeletorCampoPeriodo;
    QStringList FCamposPeriodo;
    int FIndicePeriodo = 0;
    int FIndicePeriodoInicial = 0;
    TConsultaPeriodoManutencao FConsultarPeriodo;
    bool FInicializada = false;

    std::function<bool()> FProximoLote;
    std::function<void()> FCarregarRecorte;
    QString FOrdemInicialGrade;  // the grid's sort order when batch loading was configured
    QString FCampoChaveLista;
    bool FTemMaisRegistros = false;
    bool FRecorteCompleto = true;
    bool FCarregandoLista = false;
    quint64 FGeracaoCarregamento = 0;  // the background chain in force
    bool FLoteEmSegundoPlano = false;
};

inline const QString kOrientacaoFechamentoPadrao =
    QString::fromUtf8("Use Salvar ou Cancelar na aba indicada e tente fechar novamente.");

}  // namespace framework
