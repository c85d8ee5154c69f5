#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

#include "dfe/report/core/fx_dfe_report.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report_definition.h"
#include "platform/report/report_painter.h"

class QIODevice;

namespace dfe {

// The layouts of the fiscal prints are drawn in report units, pixels at 96 per inch (an A4
// page is 794 x 1123), and handed to the report engine in millimetres.
constexpr double kUnidadesPorPolegada = 96;
inline double Mm(double unidades) {
    return unidades * 25.4 / kUnidadesPorPolegada;
}
inline double Unidades(double mm) {
    return mm * kUnidadesPorPolegada / 25.4;
}

// One report of a fiscal print: its layout for the engine and the engine settings the print
// settings drive. The printer settings are applied by the print output (AjustarReport of the
// ui side).
struct TRLReport {
    platform::report::ReportDefinition Layout;
    QString Title;
    bool ShowProgress = false;
    bool PrintDialog = false;
};

// The PDF export of a report: file name (or a stream), progress display and the document
// information.
struct TRLPDFFilter {
    TRLPDFFilter();
    QString DisplayName;
    QString FileName;
    bool ShowProgress = false;
    platform::report::PdfDocumentInfo DocumentInfo;
};

// A picture box of a layout, in report units.
struct TRLImage {
    QImage Picture;
    double Top = 0;
    double Left = 0;
    double Height = 0;
    double Width = 0;
    bool Scaled = false;   // keep the proportions
    bool Stretch = false;  // fill the box
    bool Center = false;
};

// Where the prepared pages of a print go when they are printed or previewed. The ui side
// installs the one on QPrinter and the engine's preview; without one, printing fails with a
// clear message (PDF files need none).
class TSaidaRelatorios {
public:
    virtual ~TSaidaRelatorios() = default;
    // Prints the job with the first report's settings applied to the printer.
    virtual void Imprimir(const std::vector<const platform::report::PreparedReport*>& job,
                          const TRLReport& primeiro, const TFxDFeReport& config) = 0;
    // Shows the job modally; salvar is the filter the preview saves PDF files with.
    virtual void Visualizar(const std::vector<const platform::report::PreparedReport*>& job,
                            const QString& titulo, const TRLPDFFilter* salvar) = 0;

    static TSaidaRelatorios* Instalada();
    // Not owned; the program installs its output once at start.
    static void Instalar(TSaidaRelatorios* saida);
    // The installed output, or EFxDFeException when there is none.
    static TSaidaRelatorios& Atual();
};

// Empties a stream before a PDF is written into it.
void EsvaziarStream(QIODevice& stream);

// The frame of every fiscal print: carries the print settings into a report and its PDF
// export, loads and places the logo and fits texts.
class TDFeReportFortes {
public:
    static void AjustarMargem(TRLReport& report, const TFxDFeReport& config);
    static void AjustarMargem(platform::report::ReportDefinition& layout,
                              const TFxDFeReport& config);
    // The progress and dialog flags (the printer part is the output's, see TSaidaRelatorios).
    static void AjustarReport(TRLReport& report, const TFxDFeReport& config);
    // The file name trimmed, put in the program folder when it has none, its folder created.
    static void AjustarFiltroPDF(TRLPDFFilter& filtro, const TFxDFeReport& config,
                                 const QString& aFile);
    static void AjustarFiltroStream(TRLPDFFilter& filtro, const TFxDFeReport& config);
    // Loads the logo from a file of that name, else from the text's own bytes; false (and an
    // empty picture) when neither gives a picture.
    static bool CarregarLogo(QImage& aLogoImage, const QString& aLogo);
    static bool CarregarLogo(TRLImage& aLogoImage, const QString& aLogo);
    static void AjustarLogo(TRLImage& aLogoImage,
                            const TExpandeLogoMarcaConfig& aPropExpandeLogoMarca);
    // Shrinks the font one point at a time while the text, on one line, is wider than the
    // width (report units) and the size above the minimum (at least 1).
    static void DiminuirFonteSeNecessario(platform::report::TextStyle& fonte, const QString& texto,
                                          double largura, int tamanhoMinimo);
    // Spreads blanks over the "|" marks to the widest form narrower than the width.
    static QString EspacejarTextoGrafico(const QString& aText, double aWidth,
                                         const platform::report::TextStyle& aFonte);
    // The QR symbol of a text (UTF-8, level M) black on white with a one-module quiet zone, one
    // pixel per module.
    static QImage ImagemQRCode(const QString& texto);
    // Layout scale: NovaEscala over the 96 units per inch of the layouts, when asked for.
    static double FatorEscala(const TFxDFeReport& config);
    // The print scale applied to a layout drawn at scale 1, every band of it: heights, tops and
    // type sizes multiplied by `fator`, and across (positions, widths, the side strip) by
    // `fatorHorizontal`: the factor itself for a layout drawn on the printable width divided
    // by it, 1 for one drawn on the printable width that keeps spanning it. Pens keep their
    // width. A factor of 1 or below 0 leaves the layout as it is.
    static void EscalarLeiaute(platform::report::ReportDefinition& r, double fator,
                               double fatorHorizontal);

    // One job of the reports one after the other (each numbering its own pages), with the
    // settings applied to the first report: a modal preview (titled, saving PDFs through the
    // filter given) when MostraPreview is on, else printed through the installed output.
    static void ImprimirTrabalho(const std::vector<platform::report::PreparedReport>& relatorios,
                                 TRLReport& primeiro, const TRLPDFFilter* filtroPrevia,
                                 const TFxDFeReport& config, const QString& tituloPrevia);
    // Writes the prepared pages as the filter says (its file) or into the bytes.
    static void GravarPDF(const std::vector<const platform::report::PreparedReport*>& job,
                          const TRLPDFFilter& filtro);
    static void GravarPDF(const std::vector<const platform::report::PreparedReport*>& job,
                          const TRLPDFFilter& filtro, QByteArray& aStream);
};

}  // namespace dfe
