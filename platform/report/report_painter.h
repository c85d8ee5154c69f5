#pragma once

#include <QPainter>
#include <QString>

#include "platform/report/prepared_report.h"

class QPagedPaintDevice;

namespace platform::report {

// The font of a text style, with hinting off so that its metrics scale with the resolution.
QFont FontOf(const TextStyle& style);
// Height in millimetres that the text takes in the given width (word wrapped when the style
// says so).
double MeasureTextHeight(const TextStyle& style, double widthMm, const QString& text);

// Paints one page on a painter whose device has the given resolution (dots per inch), with
// the page's top-left corner at the painter's origin.
void PaintPage(QPainter& painter, const PreparedReport& report, int page, double dpi);

// Paints the pages first..last (0-based, inclusive) on a paged device (PDF writer, printer),
// one device page per report page; the device must already have the report's page size and
// no margins. Raises ReportError when the painter cannot start.
void PaintPages(QPagedPaintDevice& device, const PreparedReport& report, int first, int last);

// Writes the report as a PDF file in the report's page size. Raises ReportError on failure.
void ExportPdf(const PreparedReport& report, const QString& path, const QString& title = {});

// A page as an image at the given resolution (preview, thumbnails).
QImage RenderPage(const PreparedReport& report, int page, double dpi);

}  // namespace platform::report
