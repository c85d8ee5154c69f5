#pragma once

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <memory>

#include "analytics/analyses/core/detalhe_analise.h"
#include "analytics/analyses/core/layout_pessoal_analise.h"
#include "analytics/analyses/core/visoes_analise.h"
#include "analytics/analyses/ui/barra_acoes_analise.h"
#include "analytics/analyses/ui/frm_central_analises_origem.h"
#include "analytics/analyses/ui/grafico_barras_analise.h"
#include "analytics/analyses/ui/leitura_analises_thread.h"
#include "analytics/analyses/ui/painel_blocos_analise.h"
#include "analytics/analyses/ui/pivot_analise.h"
#include "analytics/analyses/ui/tabela_resultado_analise.h"
#include "framework/forms/ui/frm_basico.h"

namespace analytics {

// "Explorar análise": runs one view or panel on a reading thread while the user keeps working
// and shows the result as a table with the total of the cut, as bars or as a pivot table, or a
// panel as its blocks one by one; drills a row down to its documents 200 at a time, opens a
// document at its source, keeps the personal layout and hands the result to the preview and
// the files. A work tab of the main window, created hidden.
class TfrmCentralAnalisesExploracao : public framework::TfrmBasico {
    Q_OBJECT
public:
    // Consulta: the query of every view read (empty: each read uses its own on the connection).
    // Permissoes: the rights of the logged-in user, read again before a source document opens.
    explicit TfrmCentralAnalisesExploracao(
        QWidget* parent = nullptr, std::shared_ptr<IConsultaAnalise> Consulta = nullptr,
        TFontePermissoesAnalise Permissoes = &PermissoesUsuarioSessaoAnalise);
    ~TfrmCentralAnalisesExploracao() override;

    // A saved or unsaved view, or a panel; the repository may be empty. Nothing is read until
    // "Atualizar análise". EOperacaoAnalise "Aguarde o término da consulta antes de trocar a
    // visão." while a read runs (nothing changes).
    void Configurar(const TVisaoAnalise& Visao, const TPermissoesAnalise& Permissoes,
                    const QString& Conexao, std::shared_ptr<IAcessoVisoesAnalise> Repositorio);

    const TResultadoAnalise& Resultado() const { return FDados; }
    const TPaginaDetalheAnalise& PaginaDetalhe() const { return FDetalhe; }
    QString CriteriosExportacao() const;
    bool Lendo() const { return FLeitura != nullptr; }
    // The result an export or the preview takes: the one shown, or the drill-down page.
    TResultadoAnalise ResultadoExportacao() const;

    // The files, after the save dialog (also run by the tests): false, nothing written, when
    // the action is not available or the export right is missing.
    bool ExportarExcel(const QString& Arquivo);
    bool ExportarCSV(const QString& Arquivo);

    QFrame* Cabecalho = nullptr;
    QLabel* lbTitulo = nullptr;
    QLabel* lbContexto = nullptr;
    QFrame* pnPeriodo = nullptr;
    QLabel* lbPeriodo = nullptr;
    QDateEdit* edInicio = nullptr;
    QLabel* lbAte = nullptr;
    QDateEdit* edFim = nullptr;
    QFrame* pnParametros = nullptr;
    QTableWidget* gridParametros = nullptr;  // the records NOME and VALOR
    QPushButton* btLimparParametros = nullptr;
    QPushButton* btCancelarParametros = nullptr;
    QPushButton* btAplicarParametros = nullptr;
    TBarraAcoesAnalise* BarraAnalise = nullptr;
    QAction* AcaoFechar = nullptr;
    QAction* AcaoVoltar = nullptr;
    QAction* AcaoAtualizar = nullptr;
    QAction* AcaoCancelar = nullptr;
    QAction* AcaoFiltros = nullptr;
    QAction* AcaoDetalhar = nullptr;
    QAction* AcaoOrigem = nullptr;
    QAction* AcaoAnterior = nullptr;
    QAction* AcaoProxima = nullptr;
    QMenu* MenuLayout = nullptr;
    QAction* AcaoSalvarLayout = nullptr;
    QAction* AcaoRestaurarLayout = nullptr;
    QAction* AcaoPrevia = nullptr;
    QAction* AcaoExcel = nullptr;
    QAction* AcaoCSV = nullptr;
    QTabWidget* pgResultado = nullptr;
    QWidget* tabTabela = nullptr;
    QWidget* tabBarras = nullptr;
    QWidget* tabDinamica = nullptr;
    QWidget* tabPainel = nullptr;
    QWidget* tabDetalhe = nullptr;
    TGradeResultadoAnalise* viewTabela = nullptr;
    TGradeResultadoAnalise* viewDetalhe = nullptr;
    QComboBox* cbMedidaGrafico = nullptr;
    TGraficoBarrasAnalise* Grafico = nullptr;
    TPivotAnalise* Pivot = nullptr;
    TPainelBlocosAnalise* RolagemPainel = nullptr;
    QLabel* lbTotal = nullptr;
    QLabel* lbEstado = nullptr;
    QTimer* Relogio = nullptr;

public slots:
    void FecharClick();
    void VoltarClick();
    void AtualizarClick();
    void CancelarClick();
    void FiltrosClick();
    void DetalharClick();
    void OrigemClick();
    void AnteriorClick();
    void ProximaClick();
    void SalvarLayoutClick();
    void RestaurarLayoutClick();
    void PreviaClick();
    void ExcelClick();
    void CSVClick();
    void LimparParametrosClick();
    void CancelarParametrosClick();
    void AplicarParametrosClick();
    void AmpliarBlocoClick(int Bloco);
    void RelogioTimer();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void MontarTela();
    void MontarBarra();
    void MontarParametros();
    int Escalar(int Pixels) const;
    int Dpi() const;
    void AjustarCabecalho();
    void DefinirEstado(const QString& Texto, int Altura);
    void LimparApresentacao();
    void PreencherParametros();
    void MostrarResultado(const TResultadoAnalise& Resultado);
    void DesenharGrafico();
    TLayoutPessoalAnalise CapturarLayout() const;
    void AtivarApresentacao(TApresentacaoAnalise Apresentacao);
    void MostrarBlocosConcluidos(int Ate);
    void LerPaginaDetalhe(qint32 Deslocamento);
    void AtualizarAcoes();
    bool AbaDetalheAtiva() const;
    bool DocumentoFocado(TChaveDocumentoAnalise& Chave) const;
    bool Painel() const;
    int GruposExecutados() const;
    bool Exportar(const QString& Arquivo, bool Xlsx);
    void EscolherArquivo(bool Xlsx);

    std::shared_ptr<IConsultaAnalise> FConsulta;
    TFontePermissoesAnalise FFontePermissoes;
    TVisaoAnalise FVisao;
    TVisaoAnalise FPainel;  // the panel last run, for "Voltar ao painel"
    bool FPainelConfigurado = false;
    TVisaoAnalise FVisaoExecutada;
    TVisaoAnalise FVisaoDetalhe;
    TPaginaDetalheAnalise FDetalhe;
    TPermissoesAnalise FPermissoes;
    std::shared_ptr<IAcessoVisoesAnalise> FRepositorio;
    QString FConexao;
    TLeituraAnalisesThread* FLeitura = nullptr;
    QVector<TVisaoAnalise> FBlocos;
    TResultadoAnalise FDados;
    QStringList FCodigosMedidasGrafico;
    bool FFecharDepois = false;
    int FPosicaoPainel = -1;  // restored once the panel has been read again
    TLayoutPessoalAnalise FLayoutPessoal;
    QString FNotaLayout;
    bool FAplicandoLayout = false;
    bool FRestaurandoLayout = false;
};

}  // namespace analytics
