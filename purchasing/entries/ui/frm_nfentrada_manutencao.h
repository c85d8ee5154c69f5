#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "platform/db/memory_table.h"
#include "purchasing/entries/store/lista_nfentrada.h"
#include "purchasing/entries/ui/frm_nfentrada_cadastro.h"

#include <QPointer>
#include <functional>

class QAction;
class QLabel;
class QRadioButton;

namespace platform::ui {
class TEditorData;
class TGradeDados;
}  // namespace platform::ui
namespace registrations {
class TLookupCodigo;
}

namespace purchasing {

inline const QString kMenuNFEntrada = QStringLiteral("btnMovNFEntrada");

// "Manutenção da Digitação de Notas Fiscais": the purchase entries of a filter (supplier,
// period by entry or emission date with its end day, situation) with the items of the focused
// one; new and edit in the entry editor shown over the list (one at a time), delete of an open
// entry, closing and return (the edit right), the DANFE and the XML of the entry, the item
// reports, the three reports and the start of the NF-e importer (the insert right).
class TfrmNFEntradaManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmNFEntradaManutencao(QWidget* parent = nullptr);
    ~TfrmNFEntradaManutencao() override;

    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

    // The DANFE preview of a note's XML (the program hands in the NF-e session's); without
    // one "Visualizar Danfe" says it is not available yet.
    using TVisualizarDanfe = std::function<void(QWidget* Dono, const QByteArray& XML)>;
    static void DefinirVisualizacaoDanfe(TVisualizarDanfe Visualizar);
    // Opens a report tab of another area by its class under a menu key (the program's shell).
    using TAbrirRelatorio =
        std::function<void(QWidget* Dono, const QString& Classe, const QString& Menu)>;
    static void DefinirAberturaRelatorio(TAbrirRelatorio Abrir);
    // Starts a program of the program folder; false when missing or not started.
    using TIniciarPrograma = std::function<bool(const QString& Arquivo)>;
    static void DefinirInicioPrograma(TIniciarPrograma Iniciar);
    // The file of "Salvar XML" (tests answer it); empty: cancelled.
    using TEscolherArquivo = std::function<QString(QWidget* Dono, const QString& Sugestao)>;
    static void DefinirEscolhaArquivo(TEscolherArquivo Escolher);
    // The folder below which the received XML files are kept (the program's by default).
    static void DefinirPastaPrograma(const QString& Pasta);

    void NovoClick();
    void EditarClick();
    void ExcluirClick();
    void AtualizarClick();
    void AtualizarAcoes();
    bool PodeFechar() const override;
    QString OrientacaoFechamento() const override;
    void FecharNotaClick();
    void RetornarNotaClick();
    void VisualizarDanfeClick();
    void SalvarXMLClick();
    void EtiquetaGondolaClick();
    void PrecificacaoClick();
    void RelatorioConferenciaClick();
    void ConferenciaLancamentosClick();
    void ApuracaoICMSClick();
    void ImportarNFeClick();

    // Loads the list of the filter and positions on the entry (0: the first).
    void CarregarLista(const TFiltroManutencaoNFEntrada& Filtro, int Posicionar = 0);
    void BuscaRapida(const QString& Texto);
    TFiltroManutencaoNFEntrada LerFiltrosTela() const;
    int NotaFocada() const;
    const TFiltroManutencaoNFEntrada& FiltroAtual() const { return FFiltroAtual; }
    const TFiltroManutencaoNFEntrada& FiltrosEspecificos() const { return FFiltrosEspecificos; }
    bool PeriodoAplicado() const { return FPeriodoAplicado; }
    TfrmNFEntradaCadastro* Editor() const { return FEditor.data(); }
    void DefinirDefinicao(const QString& Definicao) { FDefinicao = Definicao; }

    platform::db::MemoryTable qryBuscaItens;
    platform::db::MemoryTable Fornecedores;
    platform::ui::TGradeDados* gridItens = nullptr;
    registrations::TLookupCodigo* cbFornecedor = nullptr;
    QRadioButton* rbDataEntrada = nullptr;
    QRadioButton* rbDataEmissao = nullptr;
    platform::ui::TEditorData* edInicio = nullptr;
    platform::ui::TEditorData* edFim = nullptr;
    QRadioButton* rbTodas = nullptr;
    QRadioButton* rbAbertas = nullptr;
    QRadioButton* rbFechadas = nullptr;
    QLabel* lbLegenda = nullptr;

    QAction* btnFecharNota = nullptr;
    QAction* btnRetornarNota = nullptr;
    QAction* btnVisualizarDanfe = nullptr;
    QAction* btnSalvarXML = nullptr;
    QAction* btnEtiquetaGondola = nullptr;
    QAction* btnPrecificacao = nullptr;
    QAction* btnRelConferencia = nullptr;
    QAction* btnConferenciaLancamentos = nullptr;
    QAction* btnApuracaoICMS = nullptr;
    QAction* btnImportarNFe = nullptr;

protected:
    void AplicarFiltrosClick() override;
    void LimparFiltrosClick() override;
    void AlternarFiltrosClick() override;
    void showEvent(QShowEvent* evento) override;

private:
    void AbrirEditor(int Nota);
    void GravarEditor();
    void CancelarEditor();
    void AtualizarItens();
    void ExibirFiltrosNoPainel(const TFiltroManutencaoNFEntrada& Filtro);
    void AtualizarBotaoFiltros();
    bool ExigirDireito(framework::TAcaoCadastroSimples Acao);
    QString Situacao() const;

    TFiltroManutencaoNFEntrada FFiltroAtual;
    TFiltroManutencaoNFEntrada FFiltrosEspecificos;
    bool FPeriodoAplicado = false;
    bool FPrimeiraExibicao = true;
    int FNotaDosItens = -1;
    QPointer<TfrmNFEntradaCadastro> FEditor;
    QString FDefinicao = framework::kDefinicaoConexao;
};

}  // namespace purchasing
