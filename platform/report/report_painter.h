#pragma once

#include <QPageSize>
#include <QPainter>
#include <QString>
#include <vector>

#include "platform/report/prepared_report.h"

class QPagedPaintDevice;

namespace platform::report {

// The font of a text style, with hinting off so that its metrics scale with the resolution.
QFont FontOf(const TextStyle& style);
// Height in millimetres that the text takes in the given width (word wrapped when the style
// says so).
double MeasureTextHeight(const TextStyle& style, double widthMm, const QString& text);

// Width in millimetres of the text on one line, in the engine's metrics.
double MeasureTextWidth(const TextStyle& style, const QString& text);

// The paper of one page (an endless page is as tall as its content).
QPageSize PageSizeOf(const PreparedReport& report, int page);

// Paints one page on a painter whose device has the given resolution (dots per inch), with
// the page's top-left corner at the painter's origin.
void PaintPage(QPainter& painter, const PreparedReport& report, int page, double dpi);

// Paints the pages first..last (0-based, inclusive) on a paged device (PDF writer, printer),
// one device page per report page; the device must already have the report's page size and
// no margins. Raises ReportError when the painter cannot start.
void PaintPages(QPagedPaintDevice& device, const PreparedReport& report, int first, int last);

// Paints several reports as one job, one after the other, each page in its report's own page
// size (each report keeps its own page numbers).
void PaintJob(QPagedPaintDevice& device, const std::vector<const PreparedReport*>& reports);

// The document information of a PDF file.
struct PdfDocumentInfo {
    QString title;
    QString author;
    QString creator;
    QString subject;
    QString keywords;
};

// Writes the report as a PDF file in the report's page size. Raises ReportError on failure.
void ExportPdf(const PreparedReport& report, const QString& path, const QString& title = {});
// Writes the reports as one PDF (file or device) with the given document information.
void ExportPdf(const std::vector<const PreparedReport*>& reports, const QString& path,
               const PdfDocumentInfo& info);
QByteArray PdfBytes(const std::vector<const PreparedReport*>& reports, const PdfDocumentInfo& info);
// Adds the document information to a PDF as an incremental update (Qt's writer keeps only the
// title and the creator). Raises ReportError when the bytes are no PDF it can update.
QByteArray WithPdfDocumentInfo(const QByteArray& pdf, const PdfDocumentInfo& info);

// A page as an image at the given resolution (preview, thumbnails).
QImage RenderPage(const PreparedReport& report, int page, double dpi);

}  // namespace platform::report
