#pragma once

#include "framework/forms/core/periodo_relatorio.h"
#include "framework/forms/ui/frm_basico.h"
#include "framework/session/core/usuario_direitos.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report_definition.h"

#include <QDate>
#include <QPointer>
#include <functional>
#include <memory>
#include <stdexcept>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QScrollArea;
class QToolBar;
class QToolButton;

namespace platform::report {
class ReportPreview;
}

namespace framework {

class TUsuario;

// A report ready to be prepared: the layout and what it is given (data sets and variables),
// and the pages once prepared.
struct TRelatorio {
    platform::report::ReportDefinition Definicao;
    platform::report::ReportData Dados;
    std::shared_ptr<const platform::report::PreparedReport> Preparado;
};
using TRelatorioPtr = std::shared_ptr<TRelatorio>;

// The base of the report tabs: a filter panel on the left ("Filtros", the descendant's
// controls in CamposFiltros and "Gerar prévia") and the preview on the right, under a toolbar
// for pages, zoom, text search, thumbnails, printing and export to PDF and XLSX. The tab runs
// one generation at a time, cancelled by closing the tab; a failed regeneration keeps the
// previous preview; export needs the user's file-generation right.
class TfrmBasicaRelatorioAba : public TfrmBasico {
    Q_OBJECT
public:
    explicit TfrmBasicaRelatorioAba(QWidget* parent = nullptr);
    ~TfrmBasicaRelatorioAba() override;

    QToolBar* Barra = nullptr;
    QToolButton* btSair = nullptr;
    QToolButton* btFiltros = nullptr;
    QToolButton* btPrimeira = nullptr;
    QToolButton* btAnterior = nullptr;
    QLineEdit* edPagina = nullptr;
    QLabel* lbPagina = nullptr;
    QToolButton* btProxima = nullptr;
    QToolButton* btUltima = nullptr;
    QToolButton* btReduzirZoom = nullptr;
    QComboBox* cbZoom = nullptr;
    QToolButton* btAmpliarZoom = nullptr;
    QToolButton* btMiniaturas = nullptr;
    QToolButton* btBuscarTexto = nullptr;
    QToolButton* btProximoResultado = nullptr;
    QToolButton* btImprimir = nullptr;
    QToolButton* btPDF = nullptr;
    QToolButton* btExcel = nullptr;
    QWidget* Lateral = nullptr;
    QLabel* CabecalhoLateral = nullptr;
    QScrollArea* ConteudoFiltros = nullptr;
    QWidget* CamposFiltros = nullptr;  // the descendant's filter controls go here
    QPushButton* btGerar = nullptr;
    platform::report::ReportPreview* Previa = nullptr;
    QLabel* lbEstado = nullptr;

    bool PodeExportar() const { return FPodeExportar; }
    void SetPodeExportar(bool valor);
    bool Executando() const { return FExecutando; }
    bool FechamentoSolicitado() const { return FFechamentoSolicitado; }
    // This tab's number among the tabs of its class; 0 until first shown.
    int Instancia() const { return FInstancia; }
    // The report whose preview is shown (or was last attempted).
    const TRelatorioPtr& Modelo() const { return FModelo; }

    // Generates the preview; errors propagate (status text set first).
    void GerarPrevia();
    // Generates and shows any error as the warning "Relatório".
    void GerarClick();
    void SairClick();
    void AlternarFiltros();

    void PrimeiraClick();
    void AnteriorClick();
    void ProximaClick();
    void UltimaClick();
    // Goes to the page typed in edPagina (clamped); the field then shows the current page.
    void PaginaKeyDown();
    void ReduzirZoomClick();
    void AmpliarZoomClick();
    // Applies cbZoom's text: "Ajustar à largura", "Página inteira" or a percentage.
    void AlterarZoom();
    // Takes the typed text as the combo's text and applies it.
    void ZoomKeyPress();
    void BuscarTextoClick();
    void ProximoResultadoClick();
    void MiniaturasClick();

    // Print dialog; errors as the warning "Impressão".
    void ImprimirClick();
    // Prints on the given printer (a PDF-format printer writes its file). False when printing
    // is not enabled; errors as the warning "Impressão".
    bool Imprimir(QPrinter& impressora);
    // Ask for the file (proposing the caption) and export; errors as the warning "Exportação".
    void PDFClick();
    void ExcelClick();
    // Export to the file; false and nothing written without the export right or without a
    // shown preview. Errors as the warning "Exportação".
    bool ExportarPDF(const QString& arquivo);
    bool ExportarExcel(const QString& arquivo);

    // Closes the tab (its host tab when it is one).
    void Fechar();

    // Opens the report tab of class T for the menu command: the user's right is looked up, a
    // second tab of the class (among those Corresponde accepts) is offered or refused, the tab
    // limit is honoured; then the tab is created, Configurar sets its filters, and it shows.
    // Answers the new tab, or null when none was opened.
    template <class T>
    static T* AbrirPeloMenu(QWidget* owner, const TUsuario& usuario, const QString& menu,
                            std::function<void(T&)> configurar = {},
                            std::function<bool(QWidget*)> corresponde = {});
    template <class T>
    static T* AbrirPeloMenu(QWidget* owner, const TPermissaoMenu& permissao,
                            std::function<void(T&)> configurar = {},
                            std::function<bool(QWidget*)> corresponde = {});

protected:
    // False for a report without filters: the panel is hidden and the report is generated as
    // soon as the tab shows.
    virtual bool PossuiFiltros() const { return true; }
    // Builds the report from the current filters (may raise ERelatorio).
    virtual TRelatorioPtr CriarRelatorio() = 0;
    // Lays the report out on pages (Preparado), cancelled when the tab is being closed.
    virtual bool PrepararRelatorio(TRelatorio& relatorio);
    // Asked while preparing: processes pending events (a close click) and answers whether the
    // generation should stop.
    bool CancelamentoPedido();

    bool FormKeyDown(QKeyEvent& tecla) override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

    void AtualizarBotoes();

private:
    using TCriarAba = std::function<TfrmBasicaRelatorioAba*(QWidget*)>;
    static TfrmBasicaRelatorioAba* Abrir(QWidget* owner, const TPermissaoMenu& permissao,
                                         const QString& nomeClasse, const TCriarAba& criar,
                                         const std::function<void(TfrmBasicaRelatorioAba&)>& cfg,
                                         const std::function<bool(QWidget*)>& corresponde);
    static TPermissaoMenu PermissaoUsuario(const TUsuario& usuario, const QString& menu);
    bool PreviaComPaginas() const;
    void AplicarZoom(int percentual);
    QString EscolherArquivo(const QString& filtro, const QString& extensao);
    bool PodeExportarAgora() const;

    TRelatorioPtr FModelo;
    TRelatorio* FModeloEmGeracao = nullptr;
    bool FPodeExportar = false;
    bool FExecutando = false;
    bool FFechamentoSolicitado = false;
    int FInstancia = 0;
};

template <class T>
T* TfrmBasicaRelatorioAba::AbrirPeloMenu(QWidget* owner, const TPermissaoMenu& permissao,
                                         std::function<void(T&)> configurar,
                                         std::function<bool(QWidget*)> corresponde) {
    QString nome = QString::fromLatin1(T::staticMetaObject.className());
    const qsizetype p = nome.lastIndexOf(QLatin1String("::"));
    if (p >= 0) {
        nome = nome.mid(p + 2);
    }
    std::function<void(TfrmBasicaRelatorioAba&)> cfg;
    if (configurar) {
        cfg = [configurar](TfrmBasicaRelatorioAba& aba) { configurar(static_cast<T&>(aba)); };
    }
    return static_cast<T*>(Abrir(
        owner, permissao, nome, [](QWidget* dono) { return new T(dono); }, cfg, corresponde));
}

template <class T>
T* TfrmBasicaRelatorioAba::AbrirPeloMenu(QWidget* owner, const TUsuario& usuario,
                                         const QString& menu, std::function<void(T&)> configurar,
                                         std::function<bool(QWidget*)> corresponde) {
    return AbrirPeloMenu<T>(owner, PermissaoUsuario(usuario, menu), std::move(configurar),
                            std::move(corresponde));
}

}  // namespace framework
