#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/messages/core/progresso_fiscal.h"
#include "framework/startup/store/dtm_conn.h"
#include "invoicing/editor/ui/frm_nfsaida_cadastro.h"
#include "invoicing/emission/core/fluxo_emissao_nfsaida.h"
#include "invoicing/notes/store/servicos_nfsaida.h"
#include "invoicing/telas/core/acoes_lista_nfsaida.h"
#include "platform/db/memory_table.h"

#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace framework {
class TfraFiltroClientePeriodo;
}
namespace platform::ui {
class TEditorData;
class TGradeDados;
}  // namespace platform::ui
namespace registrations {
class TLookupCodigo;
}

namespace invoicing {

class TfrmNFSaidaCadastro;
class TfrmNFeTipoImpressaoDFe;

enum class TAcaoDANFENFSaida { danImprimir, danVisualizar, danPDF };
class TNFEletronica;
class TSessaoNFeFx;

// The session's NF-e data module (created at the login), whose configuration the list re-reads
// and whose certificate it checks when it opens; none before the login.
void DefinirModuloNFeSessao(TNFEletronica* Modulo);
TNFEletronica* ModuloNFeSessao();

// "Manutenção de Notas Fiscais": the outgoing notes of the filter (the last 30 days at first,
// a number searched at any date), loaded in batches; the note's NF-e events; new, edit, delete
// and copy in the embedded editor; the mirror, the billing print and every NF-e command of the
// focused or selected notes, each right checked again where the command runs.
class TfrmNFSaidaManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmNFSaidaManutencao(QWidget* parent = nullptr,
                                   const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmNFSaidaManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

    void DefinirFluxoEmissao(std::shared_ptr<IFluxoEmissaoNFSaida> Fluxo);
    std::shared_ptr<IFluxoEmissaoNFSaida> FluxoEmissao() const { return FFluxoEmissao; }
    void AtualizarProgressoFiscal(const QString& Mensagem);
    void PesquisarNotas(const TFiltroManutencaoNFSaida& Filtro, int Serie);

    // The filter panel (its editors, as the panel made them) and the events tab.
    QTabWidget* pgNotas = nullptr;
    framework::TfraFiltroClientePeriodo* fraFiltro = nullptr;
    registrations::TLookupCodigo* cbxCliente = nullptr;
    QPushButton* btProcuraCliente = nullptr;
    platform::ui::TEditorData* edDataInicial = nullptr;
    platform::ui::TEditorData* edDataFinal = nullptr;
    QLabel* lbStatusNotas = nullptr;
    QLineEdit* edEventoNumero = nullptr;
    QLineEdit* edEventoSerie = nullptr;
    QLineEdit* edEventoChave = nullptr;
    // Shown while no NF-e settings are saved: where to save them.
    QLabel* lblNFeDesabilitada = nullptr;
    platform::ui::TGradeDados* gridEventos = nullptr;
    QPlainTextEdit* memEventoObservacao = nullptr;
    platform::db::MemoryTable qryEventos;
    platform::db::MemoryTable ClientesFiltro;

    // Commands.
    QAction* cad_Clonar = nullptr;
    QAction* btnNFEspelhoVisualizar = nullptr;
    QAction* btnNFEletronicaEnviar = nullptr;
    QAction* nf_Cancelar = nullptr;
    QAction* btnNFEletronicaCartaCorrecao = nullptr;
    QAction* btnNFEletronicaVisualizar = nullptr;
    QAction* btnNFEletronicaImprimir = nullptr;
    QAction* btnNFEletronicaPDF = nullptr;
    QAction* btnNFEletronicaSalvar = nullptr;
    QAction* btnNFEletronicaEmail = nullptr;
    QAction* btnImprimirDuplicata = nullptr;
    QAction* btnNFEletronicaStatus = nullptr;
    QAction* btnNFEletronicaInutilizar = nullptr;
    QAction* btnNFEletronicaConsultar = nullptr;
    QAction* btnCopiarChaveAcesso = nullptr;
    QAction* btnNFeCarregarXMLArquivo = nullptr;
    QAction* dxBarButton2 = nullptr;  // "Procurar XML assinado"
    QAction* btnRelApuracaoICMS = nullptr;
    QAction* btnRelConferencia = nullptr;
    QAction* btnRelConferenciaLancamento = nullptr;
    QPushButton* btnEventoSalvar = nullptr;
    QPushButton* btnEventoImprimir = nullptr;
    QPushButton* btnEventoVisualizar = nullptr;
    QPushButton* btnEventoSalvarPDF = nullptr;
    QPushButton* btnEventoEnviarEmail = nullptr;

    bool UtilizaNFe() const { return FUtilizaNFe; }
    const TFiltroManutencaoNFSaida& Filtro() const { return FFiltro; }
    const TFiltroManutencaoNFSaida& FiltrosEspecificos() const { return FFiltrosEspecificos; }
    bool PeriodoAplicado() const { return FPeriodoAplicado; }
    TfrmNFSaidaCadastro* Ficha() const { return FFicha; }

    void FormCreate();
    void CarregarNotas(const TFiltroManutencaoNFSaida& Filtro, int Serie = 0, int Numero = 0);
    void RecarregarNotas();
    void AtualizarAcoesNota();
    // Runs the search over a copy of the filter; false when nothing was loaded.
    bool ExecutarBusca(const TFiltroManutencaoNFSaida& Filtro, bool PeriodoAplicadoPainel);
    void AplicarBuscaClick() override;
    void AlternarFiltrosClick() override;
    void AplicarFiltrosClick() override;
    void LimparFiltrosClick() override;
    void AtualizarNotasClick();

    // Record commands.
    void cad_NovoExecute();
    void cad_EditarExecute();
    void cad_ExcluirExecute();
    void cad_ClonarClick();
    void btnImprimirDuplicataClick();
    void btnNFEspelhoVisualizarClick();
    void RelatorioClick(const QString& Classe, const QString& Menu, const QString& Legenda);

    // NF-e commands.
    void btnNFEletronicaEnviarClick();
    void btnNFEletronicaConsultarClick();
    void dxBarButton2Click();
    void btnNFeCarregarXMLArquivoClick();
    void btnCopiarChaveAcessoClick();
    void nf_CancelarClick();
    void btnNFEletronicaCartaCorrecaoClick();
    void btnNFEletronicaSalvarClick();
    void btnNFEletronicaEmailClick();
    void btnNFEletronicaStatusClick();
    void btnNFEletronicaInutilizarClick();
    void btnNFEletronicaImprimirClick();
    void btnNFEletronicaVisualizarClick();
    void btnNFEletronicaPDFClick();
    void btnEventoSalvarClick();
    void btnEventoImprimirClick();
    void btnEventoVisualizarClick();
    void btnEventoSalvarPDFClick();
    void btnEventoEnviarEmailClick();

    void ExibirResultadoConsulta(const TResultadoConsultaNFSaida& Resultado,
                                 const TIdentidadeNFSaida& Nota);
    void ConfirmarReenvioNFe(const TIdentidadeNFSaida& Nota, const QString& Chave,
                             const QString& Lote);
    void ExibirResultadoEnvio(const QString& Autorizadas, const QString& NaoAutorizadas,
                              const QString& Denegadas);

    // The focused note, the number of selected rows and the selection limit.
    TNotaListaNFSaida NotaFocada() const;
    int QuantidadeSelecionada() const;
    void LimitarSelecao(int Maximo) const;
    QString XMLNotaSelecionada() const;
    QString XMLEventoSelecionado() const;
    QString Valor(const char* Campo) const;

    // What the commands ask of the desktop (dialogs, clipboard, other windows); tests replace
    // them. An empty folder or file name means the user cancelled.
    struct TServicos {
        std::function<int()> ProcurarCliente;
        std::function<QString(const QString& Titulo)> EscolherPasta;
        std::function<QString()> AbrirArquivoXML;
        std::function<QString(const QString& Titulo, const QString& Proposto)> SalvarArquivoXML;
        std::function<bool()> ConfirmarSupervisor;
        std::function<void(int Numero, int Serie)> Espelho;
        std::function<void(int Numero, int Serie, bool Duplicata, bool Visualizar)> Faturamento;
        std::function<void(const QString& Classe, const QString& Menu, const QString& Legenda)>
            Relatorio;
        std::function<void(const QString& Detalhe, const QString& Mensagem)> Validacao;
        // The configured NF-e session of a command (the settings of the database by default).
        std::function<std::unique_ptr<TSessaoNFeFx>()> CriarSessao;
        // The print dialog: copies and printer; false when cancelled.
        std::function<bool(int& Copias, QString& Impressora)> DialogoImpressao;
        // The clock of the cancellation deadline.
        std::function<QDateTime()> Agora;
    };
    static void DefinirServicos(TServicos Servicos);
    static TServicos& Servicos();

protected:
    bool PodeFechar() const override;
    void showEvent(QShowEvent* Evento) override;

private:
    void ConstruirEventos();
    void ConstruirComandos();
    void AtualizarHabilitacaoNFe();
    void ConstruirFiltros();
    void RegistroAlterado();
    void EventoAlterado();
    bool CarregarLote(bool Primeiro, bool Inteira);
    void ExibirQuantidade();
    void AbrirNota(bool Novo);
    void GravarNotaAberta();
    void FecharNotaAberta();
    // Runs the operation under the fiscal wait window with FProgressoFiscal as its updater.
    void ExecutarFiscal(const std::function<void()>& Operacao);
    std::unique_ptr<TSessaoNFeFx> CriarSessaoNFe() const;
    void ExigirFluxo() const;
    TNotaEnvioNFSaida DadosEnvioNotaSelecionada() const;
    void ConsultarSituacaoNFe(const QString& XML);
    bool Direito(framework::TAcaoCadastroSimples Acao) const;
    QString DefinicaoConexao() const { return FDefinicao; }
    void AbrirAba(framework::TfrmBasicaCadastroAba* Aba, std::function<void()> Salvar);
    void AbrirEmail(const QString& XML, const QString& XMLEvento);
    void PrepararAcaoDANFE(TAcaoDANFENFSaida Acao);
    void ExecutarAcaoDANFE(const TfrmNFeTipoImpressaoDFe& Formato);
    int CarregarNotasEmitidasSelecionadas(TSessaoNFeFx& Sessao);
    void ImprimirDANFESelecionadas(TSessaoNFeFx& Sessao);
    void VisualizarDANFENota(TSessaoNFeFx& Sessao);
    void SalvarPDFDANFE(TSessaoNFeFx& Sessao);
    int GerarPDFDANFESelecionadas(TSessaoNFeFx& Sessao, const QString& Pasta);
    static void Formatar(TSessaoNFeFx& Destino, TSessaoNFeFx& Origem);
    bool DialogoImpressao(int& Copias, QString& Impressora);
    void CarregarEventoNFe(TSessaoNFeFx& Sessao, const QString& XMLEvento);
    void FecharAba();

    QString FDefinicao;
    std::shared_ptr<IFluxoEmissaoNFSaida> FFluxoEmissao;
    framework::TAoProgressoFiscal FProgressoFiscal;
    bool FUtilizaNFe = false;
    TFiltroManutencaoNFSaida FFiltro;
    TFiltroManutencaoNFSaida FFiltrosEspecificos;
    bool FPeriodoAplicado = false;
    bool FCarregando = false;
    bool FDestruindo = false;
    TMarcoListaNFSaida FMarco;
    QPointer<TfrmNFSaidaCadastro> FFicha;
    QPointer<framework::TfrmBasicaCadastroAba> FAba;
    TAcaoDANFENFSaida FAcaoDANFE = TAcaoDANFENFSaida::danVisualizar;
};

inline const QString kMenuNFSaida = QStringLiteral("btnMovNFSaida");

}  // namespace invoicing
