#pragma once

#include "analytics/dashboard/core/consultar_central.h"
#include "framework/forms/ui/frm_basico.h"

#include <QIcon>
#include <QPointer>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTabBar;
class QTableView;
class QToolButton;

namespace framework {
class TUsuario;
}
namespace platform::ui {
class TEditorData;
}

namespace analytics {

class TBarraAcoesCentral;
class TGraficoCentralVisao;
class TLeituraCentralThread;
class TModeloDetalheCentral;

// A dashboard icon by its base number, small (tabs, rows, buttons) or large (cards); a base
// without an image gives an empty icon.
QIcon IconeCentral(int Base);
// The index of a base in the large image list.
inline int IndiceImagemInterfaceGrande(int Base) {
    return Base + 52;
}

// "Central Gerencial": one tab per section the user may see, each with its own filter; pages
// are read on a worker thread while the user works in other tabs, then shown as four cards,
// two charts, side panels, alerts and a paged detail grid laid out for the window's width;
// every card, chart point, alert and row drills further or opens another window.
class TfrmCentralGerencial : public framework::TfrmBasico {
    Q_OBJECT
public:
    explicit TfrmCentralGerencial(QWidget* parent = nullptr);
    ~TfrmCentralGerencial() override;

    // Opens the tab from the main menu: the user's sections, the open-tab question, the tab
    // limit, then the first read. Null when nothing opened.
    static TfrmCentralGerencial* AbrirPeloMenu(QWidget* Dono, const framework::TUsuario& Usuario);

    void Configurar(std::shared_ptr<IConsultaCentral> Consulta,
                    const TPermissoesCentral& Permissoes);

    bool EmLeitura() const;
    // Raises EOperacaoCentral "Nenhuma seção disponível." without a selected tab.
    TSecaoCentral SecaoAtual() const;
    const QVector<TSecaoCentral>& Secoes() const { return FSecoes; }
    TFiltroCentral& FiltroSecao(TSecaoCentral Secao) { return FFiltros[int(Secao)]; }
    const TPaginaCentral& Dados() const { return FDados; }
    bool TemDados() const { return FTemDados; }
    bool FiltrosPendentes() const { return FFiltrosPendentes; }
    bool FechamentoSolicitado() const { return FFecharSolicitado; }
    QString ArquivoExportacao() const { return FArquivoExportacao; }
    const TPermissoesCentral& Permissoes() const { return FPermissoes; }
    // The layout passes run so far.
    int PassosLayout() const { return FPassosLayout; }
    TModeloDetalheCentral* ModeloDetalhe() const { return FModelo; }

    // Reading cycle.
    void AtualizarClick();
    void SecaoChange(int Indice);
    void FiltroAlterado();
    void AtualizarAcoes();

    // Display and layout.
    void PreencherPagina(const TPaginaCentral& Pagina);
    void AjustarConteudo();
    int Escalar(int Tamanho) const;
    int SecoesImagem(int Indice) const;

    // Actions and drill-down.
    void SairClick();
    void ModalidadeClick(int Tag);
    void RelatorioProdutoClick(QAction* Item);
    void RankingClick(int Tag);
    void InatividadeClick(int Tag);
    void LimparClick();
    void AnteriorClick();
    void ProximaClick();
    void CadastroClick();
    void AbrirClick();
    void ExcelClick();
    void PDFClick();
    void CartaoClick(int Tag);
    // True when the click was handled.
    bool GraficoClick(bool Complementar, int Indice);
    void AlertaClick(int Tag);
    void AcaoProdutoClick(int Tag);

    // Header, filters and tabs.
    QFrame* Cabecalho = nullptr;
    QLabel* Titulo = nullptr;
    QFrame* Filtros = nullptr;
    QLabel* RotuloInicio = nullptr;
    platform::ui::TEditorData* Inicio = nullptr;
    QLabel* RotuloFim = nullptr;
    platform::ui::TEditorData* Fim = nullptr;
    QCheckBox* Comparar = nullptr;
    QLabel* RotuloFiltro[3] = {};
    QComboBox* Filtro[3] = {};
    QLabel* AvisoFiltros = nullptr;
    QTabBar* SecoesAbas = nullptr;
    // Content.
    QScrollArea* Rolagem = nullptr;
    QWidget* Conteudo = nullptr;
    QLabel* Contexto = nullptr;
    QWidget* Cartoes = nullptr;
    QFrame* Cartao[4] = {};
    QLabel* Icone[4] = {};
    QLabel* TituloCartao[4] = {};
    QLabel* Valor[4] = {};
    QLabel* Nota[4] = {};
    QWidget* Graficos = nullptr;
    TGraficoCentralVisao* GraficoPrincipal = nullptr;
    QWidget* PainelComplementar = nullptr;
    TGraficoCentralVisao* GraficoComplementar = nullptr;
    QFrame* PainelAcoesProdutos = nullptr;
    QLabel* TituloAcoesProdutos = nullptr;
    QFrame* AcaoProdutoLinha[3] = {};
    QLabel* AcaoProdutoImagem[3] = {};
    QLabel* AcaoProdutoTexto[3] = {};
    QPushButton* AcaoProdutoBotao[3] = {};
    QFrame* PainelIdentificacao = nullptr;
    QLabel* TituloIdentificacao = nullptr;
    QLabel* PercentualIdentificado = nullptr;
    QLabel* ValorIdentificado = nullptr;
    QLabel* ValorAnonimo = nullptr;
    QLabel* NotaIdentificacao = nullptr;
    QProgressBar* BarraIdentificacao = nullptr;
    QWidget* ResumoInferior = nullptr;
    QFrame* PainelDetalhe = nullptr;
    QLabel* TituloDetalhe = nullptr;
    QLabel* OrientacaoDetalhe = nullptr;
    QTableView* Detalhes = nullptr;
    QLabel* Paginacao = nullptr;
    QFrame* PainelAlertas = nullptr;
    QLabel* TituloAlertas = nullptr;
    QFrame* LinhaAlerta[3] = {};
    QLabel* AvisoAlerta[3] = {};
    QLabel* TextoAlerta[3] = {};
    QPushButton* Alerta[3] = {};
    QFrame* Rodape = nullptr;
    QLabel* Estado = nullptr;
    // The bar "Ações".
    TBarraAcoesCentral* Barras = nullptr;
    QAction* AcaoSair = nullptr;
    QToolButton* AcaoMovimentos = nullptr;
    QAction* AcaoVendas = nullptr;
    QAction* AcaoDevolucoes = nullptr;
    QAction* AcaoCancelamentos = nullptr;
    QToolButton* AcaoRelatoriosProdutos = nullptr;
    QAction* AcaoABC = nullptr;
    QAction* AcaoSugestao = nullptr;  // in the reports menu and on the bar
    QAction* AcaoVencimentos = nullptr;
    QToolButton* AcaoRanking = nullptr;
    QAction* AcaoRankingValor = nullptr;
    QAction* AcaoRankingQuantidade = nullptr;
    QToolButton* AcaoInatividade = nullptr;
    QAction* AcaoInatividade30 = nullptr;
    QAction* AcaoInatividade60 = nullptr;
    QAction* AcaoInatividade90 = nullptr;
    QAction* AcaoAtualizar = nullptr;
    QAction* AcaoLimpar = nullptr;
    QAction* AcaoAnterior = nullptr;
    QAction* AcaoProxima = nullptr;
    QAction* AcaoCadastro = nullptr;
    QAction* AcaoSugestaoBarra = nullptr;
    QAction* AcaoAbrir = nullptr;
    QAction* AcaoExcel = nullptr;
    QAction* AcaoPDF = nullptr;
    QFileDialog* SalvarArquivo = nullptr;

protected:
    void closeEvent(QCloseEvent* evento) override;
    // Esc does not hide the tab's content (the window closes through "Fechar" or its tab).
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CriarBarra();
    void CriarFiltros(QWidget* Pai);
    void CriarConteudo();
    void CriarCartoes();
    void CriarGraficos();
    void CriarResumoInferior();

    void IniciarLeitura();
    void IniciarThread(const TFiltroCentral& Filtro, TSecaoCentral Secao);
    void LeituraTerminada();
    void ExportarPendente(TLeituraCentralThread& Leitura);
    bool PodeExportarSecaoAtual() const;
    bool SecaoDisponivel() const { return !FSecoes.isEmpty(); }
    void SelecionarSecao(TSecaoCentral Secao);
    void CarregarFiltroAtual();
    void EncerrarLeitura();

    void PreencherCartoes();
    void PreencherGrafico(TGraficoCentralVisao& Visao, const TGraficoCentral& Grafico,
                          bool Complementar);
    void PreencherSeletores();
    void PreencherPaineis();
    void PreencherAlertas();
    void PreencherDetalhe();
    void OrdenarColunas();
    void AjustarColunas();
    void AtualizarPaginacao();
    void AjustarFiltros();
    void AjustarTextosCartoes();
    void AjustarLinhaAcao(QFrame* Linha);
    int IconeCartao(int Cartao) const;
    // A resize of the form or of the scroll box: one layout pass per new size.
    void AjustarAoRedimensionar();
    bool event(QEvent* evento) override;
    const TLinhaCentral* LinhaFocada() const;

    QWidget* FDono = nullptr;
    std::shared_ptr<IConsultaCentral> FConsulta;
    TPermissoesCentral FPermissoes;
    TFiltroCentral FFiltros[5];
    bool FFiltrosPendentes = false;
    bool FAjustandoEscala = false;
    TPaginaCentral FDados;
    QVector<TSecaoCentral> FSecoes;
    TLeituraCentralThread* FLeitura = nullptr;
    bool FFecharSolicitado = false;
    bool FTemDados = false;
    bool FPreenchendo = false;
    bool FAjustando = false;
    bool FExportando = false;
    QString FArquivoExportacao;
    bool FConstruido = false;
    int FPassosLayout = 0;
    QSize FTamanhoAjustado;
    TModeloDetalheCentral* FModelo = nullptr;
};

}  // namespace analytics
