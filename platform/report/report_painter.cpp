/*
 * Measures text for the layout and paints prepared reports on a QPainter: to paged devices, PDF
 * files or images. Layout coordinates are millimetres, and PaintPage turns them into device units
 * with the resolution its caller passes in. PaintPages handles a page range of one report and
 * PaintJob strings several reports together; both set the size of a page before starting it. The
 * job export builds the PDF in memory, appends the document information as an extra section and
 * then writes the file, while the single report export lets QPdfWriter write to the path directly.
 * Measuring and painting share FontOf and TextFlags, so a text wraps by the same rules in both.
 */
#include "platform/report/report_painter.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPen>
#include <QRegularExpression>

namespace platform::report {
namespace {

constexpr double kMmPerInch = 25.4;
// Text is measured at this fixed resolution whatever the output device, so page breaks do not
// depend on where the report is painted.
constexpr double kMeasureDpi = 720;

// A single pixel image that exists to give QFontMetricsF a resolution; nothing is drawn on it. It
// is built on first use and shared by both measuring functions. Dots per metre are whole numbers:
// 720 / 0.0254 = 28346.46 becomes 28346.
QImage& MeasureDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dpm = static_cast<int>(kMeasureDpi / 0.0254 + 0.5);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        return image;
    }();
    return device;
}

int TextFlags(const TextStyle& style) {
    int flags = 0;
    switch (style.hAlign) {
        case HAlign::Left:
            flags |= Qt::AlignLeft;
            break;
        case HAlign::Center:
            flags |= Qt::AlignHCenter;
            break;
        case HAlign::Right:
            flags |= Qt::AlignRight;
            break;
    }
    switch (style.vAlign) {
        case VAlign::Top:
            flags |= Qt::AlignTop;
            break;
        case VAlign::Center:
            flags |= Qt::AlignVCenter;
            break;
        case VAlign::Bottom:
            flags |= Qt::AlignBottom;
            break;
    }
    // TextSingleLine makes Qt treat line breaks as spaces, so a style without word wrap prints a
    // text with several lines as one.
    flags |= style.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    return flags;
}

QRectF ToDevice(const QRectF& mm, double dpi) {
    const double k = dpi / kMmPerInch;
    return QRectF(mm.left() * k, mm.top() * k, mm.width() * k, mm.height() * k);
}

void PaintBarcode(QPainter& painter, const BarcodeSymbol& symbol, const QRectF& rect,
                  int quietZone) {
    // Covers the case without modules, where rows.front() below would have no row to return and
    // the matrix branch would divide by zero.
    if (symbol.rows.empty() || symbol.Width() == 0) {
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const int width = symbol.Width();
    if (!symbol.IsMatrix()) {
        // The quiet zone is counted in modules and kept free on both sides: 95 modules with a zone
        // of 10 in a width of 115 give a module of 1 and bars starting 10 in. A negative value
        // counts as 0.
        const int quiet = std::max(0, quietZone);
        const double module = rect.width() / (width + 2 * quiet);
        const double left = rect.left() + quiet * module;
        const auto& row = symbol.rows.front();
        // No increment in the loop head: the body steps over a light module or jumps to the end of
        // a dark run.
        for (int x = 0; x < width;) {
            if (!row[static_cast<size_t>(x)]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < width && row[static_cast<size_t>(end)]) {
                ++end;
            }
            // Neighbouring dark modules are drawn as one rectangle, so no hairline can show
            // between them at fractional widths. A row of dark, dark, light, dark gives rectangles
            // of 2 modules at 0 and 1 module at 3.
            painter.drawRect(
                QRectF(left + x * module, rect.top(), (end - x) * module, rect.height()));
            x = end;
        }
        return;
    }
    const int rows = static_cast<int>(symbol.rows.size());
    // Taking the smaller quotient keeps modules square and the symbol inside the rectangle, at its
    // top left. 21 x 21 modules in 42 x 63 give a module of 2 and leave the lowest 21 free. The
    // quiet zone argument has no effect in this branch.
    const double module = std::min(rect.width() / width, rect.height() / rows);
    for (int y = 0; y < rows; ++y) {
        const auto& row = symbol.rows[static_cast<size_t>(y)];
        for (int x = 0; x < width;) {
            if (!row[static_cast<size_t>(x)]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < width && row[static_cast<size_t>(end)]) {
                ++end;
            }
            painter.drawRect(QRectF(rect.left() + x * module, rect.top() + y * module,
                                    (end - x) * module, module));
            x = end;
        }
    }
}

}  // namespace

QFont FontOf(const TextStyle& style) {
    QFont font(style.family);
    font.setPointSizeF(style.pointSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    // Hinting would fit glyphs to the pixels of one device. Without it widths scale with the
    // resolution, so lines measured at 720 dpi break at the same places on a 300 dpi page.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double MeasureTextHeight(const TextStyle& style, double widthMm, const QString& text) {
    const QFontMetricsF metrics(FontOf(style), &MeasureDevice());
    const double widthPx = widthMm * kMeasureDpi / kMmPerInch;
    // An empty text is measured as a space, which gives it the height of one line instead of none.
    QString lines = text.isEmpty() ? QStringLiteral(" ") : text;
    // PaintPage makes the same replacement; both must agree, or the measured height would not
    // match the lines painted.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The width limits the wrapping, while the height of 1e7 is far beyond a real text, so the
    // bounds give the full height needed. 40 mm become 40 x 720 / 25.4 = 1133.9 units here, and
    // the result is turned back into millimetres.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, widthPx, 1e7), TextFlags(style), lines);
    return bounds.height() * kMmPerInch / kMeasureDpi;
}

double MeasureTextWidth(const TextStyle& style, const QString& text) {
    const QFontMetricsF metrics(FontOf(style), &MeasureDevice());
    // Advance of the text on one line; the style's wrapping and alignment play no part.
    return metrics.horizontalAdvance(text) * kMmPerInch / kMeasureDpi;
}

// Draws the items in list order, so later ones cover earlier ones. dpi must be the resolution of
// the painter's device: rectangles are scaled by it, while fonts are set in points and scaled by
// the device itself.
void PaintPage(QPainter& painter, const PreparedReport& report, int page, double dpi) {
    const double k = dpi / kMmPerInch;
    const int total = report.PageCount();
    for (const PreparedItem& item : report.Page(page).items) {
        const Element& e = *item.element;
        const QRectF rect = ToDevice(item.rect, dpi);
        switch (e.kind) {
            case ElementKind::Text: {
                if (e.frame || e.fill.isValid()) {
                    // The box goes down before the text so that a fill does not cover it. A fill
                    // without a frame needs NoPen, or the pen left by the previous item would
                    // outline it.
                    painter.setPen(e.frame ? QPen(Qt::black, e.penWidth * k) : QPen(Qt::NoPen));
                    painter.setBrush(e.fill.isValid() ? QBrush(e.fill) : QBrush(Qt::NoBrush));
                    painter.drawRect(rect);
                }
                painter.setFont(FontOf(e.style));
                painter.setPen(e.style.color);
                // CR LF line ends (fiscal free texts) break the line once.
                QString texto = item.text.With(total);
                texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                // Just these two angles are handled; text with another value is painted unrotated.
                if (e.rotation == 90 || e.rotation == 270) {
                    // The lines run along the rectangle's height.
                    painter.save();
                    if (e.rotation == 90) {
                        // From the bottom left corner, turned by -90, the x axis runs up the page
                        // and y runs right, so the text reads from bottom to top.
                        painter.translate(rect.bottomLeft());
                        painter.rotate(-90);
                    } else {
                        // From the top right corner, turned by 90, x runs down the page and y runs
                        // left, so the text reads from top to bottom.
                        painter.translate(rect.topRight());
                        painter.rotate(90);
                    }
                    painter.drawText(QRectF(0, 0, rect.height(), rect.width()), TextFlags(e.style),
                                     texto);
                    painter.restore();
                } else {
                    painter.drawText(rect, TextFlags(e.style), texto);
                }
                break;
            }
            case ElementKind::Picture: {
                if (item.picture.isNull()) {
                    break;
                }
                QRectF target = rect;
                // The picture takes the largest size of its own proportions that fits, placed at
                // the top left: 200 x 100 pixels in a 60 x 60 box become 60 x 30. Otherwise it is
                // stretched to the box.
                if (e.keepAspect) {
                    const QSizeF size =
                        QSizeF(item.picture.size()).scaled(rect.size(), Qt::KeepAspectRatio);
                    target = QRectF(rect.topLeft(), size);
                }
                painter.drawImage(target, item.picture);
                break;
            }
            case ElementKind::Barcode:
                if (item.barcode) {
                    PaintBarcode(painter, *item.barcode, rect, e.quietZone);
                }
                break;
            case ElementKind::Line:
                painter.setPen(QPen(Qt::black, e.penWidth * k));
                // Runs from the left top to the right bottom of the item's rectangle, so a width
                // of zero gives a vertical line and a height of zero a horizontal one.
                painter.drawLine(QPointF(item.rect.left() * k, item.rect.top() * k),
                                 QPointF(item.rect.right() * k, item.rect.bottom() * k));
                break;
            case ElementKind::Rect:
                // Qt draws a pen of width 0 as a line one pixel wide, so a rectangle without an
                // outline needs NoPen.
                painter.setPen(e.penWidth > 0 ? QPen(Qt::black, e.penWidth * k) : QPen(Qt::NoPen));
                painter.setBrush(e.fill.isValid() ? QBrush(e.fill) : QBrush(Qt::NoBrush));
                painter.drawRect(rect);
                break;
        }
    }
}

QPageSize PageSizeOf(const PreparedReport& report, int page) {
    // The height is asked for per page because pages of one report can differ in it. ExactMatch
    // keeps the given millimetres instead of snapping to a similar standard size.
    return QPageSize(QSizeF(report.Setup().width, report.PageHeight(page)), QPageSize::Millimeter,
                     QString(), QPageSize::ExactMatch);
}

void PaintPages(QPagedPaintDevice& device, const PreparedReport& report, int first, int last) {
    // The range is clamped to existing pages, so callers may pass bounds beyond the report.
    first = std::max(first, 0);
    last = std::min(last, report.PageCount() - 1);
    if (report.Setup().endless && first <= last) {
        // begin() starts the first page, so its size has to be set before. For reports that are
        // not endless the caller sets size and margins, as ExportPdf does.
        device.setPageSize(PageSizeOf(report, first));
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        throw ReportError(QString("Não foi possível iniciar a impressão do relatório."));
    }
    const double dpi = device.logicalDpiX();
    for (int p = first; p <= last; ++p) {
        if (p > first) {
            if (report.Setup().endless) {
                // A new size applies to the page started next, so it must come before newPage().
                device.setPageSize(PageSizeOf(report, p));
            }
            device.newPage();
        }
        PaintPage(painter, report, p, dpi);
    }
    painter.end();
}

namespace {

// A PDF text string: UTF-16BE with its byte-order mark, in hexadecimal.
QByteArray PdfString(const QString& text) {
    // Goes through UTF-16 units with four digits apiece, so accents need no escaping: Três becomes
    // FEFF 0054 0072 00EA 0073 without the spaces. Characters beyond the 16-bit range come out as
    // their two surrogates, as the encoding requires.
    QByteArray out = "<FEFF";
    for (const QChar c : text) {
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    }
    return out + ">";
}

}  // namespace

void PaintJob(QPagedPaintDevice& device, const std::vector<const PreparedReport*>& reports) {
    std::vector<const PreparedReport*> kept;
    for (const PreparedReport* r : reports) {
        // Null pointers and reports without pages are left out here, so page 0 of the first kept
        // report exists below and no blank page gets into the job.
        if (r && !r->IsEmpty()) {
            kept.push_back(r);
        }
    }
    if (kept.empty()) {
        throw ReportError(QString("O relatório não tem páginas."));
    }
    device.setPageSize(PageSizeOf(*kept.front(), 0));
    // Item positions already include the report's margins, so the device must not add its own.
    // Size and margins are set before begin() starts the first page.
    device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device)) {
        throw ReportError(QString("Não foi possível iniciar a impressão do relatório."));
    }
    const double dpi = device.logicalDpiX();
    bool first = true;
    for (const PreparedReport* r : kept) {
        for (int p = 0; p < r->PageCount(); ++p) {
            // The flag runs across the reports, so there is a page break between two reports but
            // none before the very first page.
            if (!first) {
                device.setPageSize(PageSizeOf(*r, p));
                device.newPage();
            }
            first = false;
            // Each report is painted with its own page index and page count, which keeps its
            // numbering independent of the job.
            PaintPage(painter, *r, p, dpi);
        }
    }
    painter.end();
}

// Appends an incremental update as the PDF format defines it: a new information object, a
// cross-reference section for it and a trailer that points back to the previous section. The bytes
// already there stay unchanged, so the offsets recorded in them remain valid.
QByteArray WithPdfDocumentInfo(const QByteArray& pdf, const PdfDocumentInfo& info) {
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype start = pdf.lastIndexOf("startxref");
    // The last trailer must be followed by the last startxref; a PDF that ends without a plain
    // trailer, or data that is not a PDF, raises ReportError.
    if (trailer < 0 || start < trailer) {
        throw ReportError(QString("PDF sem trailer: as informações do documento não cabem."));
    }
    const QString tail = QString::fromLatin1(pdf.mid(trailer));
    const auto size = QRegularExpression(R"(/Size\s+(\d+))").match(tail);
    const auto root = QRegularExpression(R"(/Root\s+(\d+\s+\d+)\s+R)").match(tail);
    const auto prev = QRegularExpression(R"(startxref\s+(\d+))").match(tail);
    if (!size.hasMatch() || !root.hasMatch() || !prev.hasMatch()) {
        throw ReportError(QString("PDF sem trailer: as informações do documento não cabem."));
    }
    // Size is one more than the highest object number, so it is itself the next free number: with
    // Size 12 the new object is 12 and the new Size 13.
    const int object = size.captured(1).toInt();
    QByteArray out = pdf;
    if (!out.endsWith('\n')) {
        out += '\n';
    }
    // Taken before the object is appended, because the cross-reference entry needs the byte
    // position where the object begins.
    const qsizetype offset = out.size();
    QByteArray dict = QByteArray::number(object) + " 0 obj\n<<";
    auto add = [&](const char* key, const QString& value) {
        // Empty fields are left out of the dictionary instead of being written as empty strings.
        if (!value.isEmpty()) {
            dict += QByteArray("\n/") + key + ' ' + PdfString(value);
        }
    };
    add("Title", info.title);
    add("Author", info.author);
    add("Subject", info.subject);
    add("Keywords", info.keywords);
    add("Creator", info.creator);
    dict += "\n>>\nendobj\n";
    out += dict;
    const qsizetype xref = out.size();
    // An entry must be exactly 20 bytes: ten digits of offset, a space, five of generation, a
    // space, the letter n, a space and the line feed. Readers find entries by this fixed length.
    out += "xref\n" + QByteArray::number(object) + " 1\n" +
           QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // Readers start from the last trailer, so it has to name Root again. Prev leads them to the
    // earlier table for the other objects, and Info now names the new one.
    out += "trailer\n<<\n/Size " + QByteArray::number(object + 1) + "\n/Root " +
           root.captured(1).toLatin1() + " R\n/Info " + QByteArray::number(object) +
           " 0 R\n/Prev " + prev.captured(1).toLatin1() + "\n>>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

QByteArray PdfBytes(const std::vector<const PreparedReport*>& reports,
                    const PdfDocumentInfo& info) {
    QByteArray bytes;
    {
        // The inner scope destroys the writer and then the buffer before bytes is used below; the
        // buffer points at bytes, so the order of declaration matters.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        PaintJob(writer, reports);
    }
    return WithPdfDocumentInfo(bytes, info);
}

void ExportPdf(const std::vector<const PreparedReport*>& reports, const QString& path,
               const PdfDocumentInfo& info) {
    // The PDF is complete in memory before the file is opened, so a report that raises an error
    // leaves an existing file as it was.
    const QByteArray bytes = PdfBytes(reports, info);
    QFile file(path);
    // write() may just fill a buffer, so flush() is checked too; otherwise an error such as a full
    // disk could go unnoticed when the file is closed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        throw ReportError(QString("Não foi possível gravar o arquivo PDF \"%1\".").arg(path));
    }
}

void ExportPdf(const PreparedReport& report, const QString& path, const QString& title) {
    // Checked before the writer is created and before PageSizeOf asks for page 0.
    if (report.IsEmpty()) {
        throw ReportError(QString("O relatório não tem páginas."));
    }
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setTitle(title.isEmpty() ? report.Name() : title);
    writer.setCreator("backoffice");
    writer.setPageSize(PageSizeOf(report, 0));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    PaintPages(writer, report, 0, report.PageCount() - 1);
}

QImage RenderPage(const PreparedReport& report, int page, double dpi) {
    // Adding 0.5 rounds to the nearest pixel: an A4 page at 96 dpi is 793.7 x 1122.5 and becomes
    // 794 x 1123.
    const QSize size(static_cast<int>(report.Setup().width * dpi / kMmPerInch + 0.5),
                     static_cast<int>(report.PageHeight(page) * dpi / kMmPerInch + 0.5));
    QImage image(size, QImage::Format_RGB32);
    // Fonts are set in points, so the image must carry the same resolution as dpi or text would
    // not match the scaled rectangles. It has to be set before the painter starts.
    const int dpm = static_cast<int>(dpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    // A new QImage holds uninitialised pixels, and PaintPage draws no paper of its own.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintPage(painter, report, page, dpi);
    return image;
}

}  // namespace platform::report
