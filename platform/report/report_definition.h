#pragma once

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

#include "platform/base/format_settings.h"
#include "platform/report/barcode.h"
#include "platform/report/report_dataset.h"

namespace platform::report {

// Geometry is in millimetres; font sizes in points.

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    QString family = "Arial";
    double pointSize = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = false;
};

enum class ElementKind { Text, Picture, Barcode, Line, Rect };

class BandContext;

// One object of a band. Text and barcode data are templates: "[NAME]" stands for a field of
// the band's dataset (or "[DATASET.NAME]", "[DATASET."NAME"]"), an aggregate, a report
// variable, or a system variable ("[Page#]", "[TotalPages#]", "[Date]", "[Time]", "[Line#]");
// "[[" is a literal "[". What a reference yields is printed as it is and never read again as
// a template, so a variable holding "[Page#]" prints "[Page#]".
struct Element {
    ElementKind kind = ElementKind::Text;
    QString name;  // names the object for whoever inspects the prepared pages
    QRectF rect;   // relative to the band's top-left corner
    QString text;
    TextStyle style;
    QString displayFormat;  // FormatFloat / FormatDateTime format of the references
    QString editMask;       // edit mask applied to each reference's text
    bool stretch = false;   // word-wrapped text that makes the band taller when it needs to
    bool frame = false;     // a thin border around a text
    QImage picture;
    bool keepAspect = true;
    BarcodeType barcodeType = BarcodeType::Code128;
    // Light modules kept on each side of a linear symbol inside its rectangle: the bars are
    // narrowed so that the symbol and its quiet zones fill the width together.
    int quietZone = 0;
    double penWidth = 0.2;  // lines, rectangles, frames
    QColor fill;            // rectangles and text backgrounds (invalid: no fill)
    // Texts turned by 90 (reading upwards) or 270 degrees (reading downwards) inside their
    // rectangle; the alignment applies along the turned lines.
    int rotation = 0;
    // Printed only when the condition answers true (no condition: always).
    std::function<bool(const BandContext&)> printWhen;
    // Lines and rectangles that reach down to the bottom of their band as printed (a row that
    // grew with its texts).
    bool stretchToBand = false;
    // On pages without the report's side strip: moved right and widened by these amounts, to
    // take the room the strip leaves.
    double shiftWithoutStrip = 0;
    double growWithoutStrip = 0;

    static Element Text(double x, double y, double w, double h, QString text, TextStyle style = {});
    static Element Picture(double x, double y, double w, double h, QImage picture);
    static Element Barcode(double x, double y, double w, double h, BarcodeType type, QString data);
    static Element Line(double x1, double y1, double x2, double y2, double penWidth = 0.2);
    static Element Rect(double x, double y, double w, double h, double penWidth = 0.2,
                        QColor fill = QColor());

    Element& Format(QString format) {
        displayFormat = std::move(format);
        return *this;
    }
    Element& Mask(QString mask) {
        editMask = std::move(mask);
        return *this;
    }
    Element& Align(HAlign h, VAlign v = VAlign::Top) {
        style.hAlign = h;
        style.vAlign = v;
        return *this;
    }
    Element& Bold(bool on = true) {
        style.bold = on;
        return *this;
    }
    Element& Size(double points) {
        style.pointSize = points;
        return *this;
    }
    Element& Stretch(bool on = true) {
        stretch = on;
        style.wordWrap = on || style.wordWrap;
        return *this;
    }
    Element& Framed(bool on = true) {
        frame = on;
        return *this;
    }
    Element& QuietZone(int modules) {
        quietZone = modules;
        return *this;
    }
    Element& Named(QString objectName) {
        name = std::move(objectName);
        return *this;
    }
    Element& Rotated(int degrees) {
        rotation = degrees;
        return *this;
    }
    Element& ToBandBottom(bool on = true) {
        stretchToBand = on;
        return *this;
    }
    Element& WithoutStrip(double shift, double grow) {
        shiftWithoutStrip = shift;
        growWithoutStrip = grow;
        return *this;
    }
};

// A text printed as it is: the brackets of the template language are doubled.
QString LiteralText(const QString& text);

// Values a band condition may look at while the report is prepared.
class BandContext {
public:
    virtual ~BandContext() = default;
    virtual QVariant Field(const QString& name) const = 0;
    virtual QString Variable(const QString& name) const = 0;
    virtual int Page() const = 0;
};

struct Band {
    double height = 0;
    std::vector<Element> elements;
    // Printed only when the condition answers true (no condition: always).
    std::function<bool(const BandContext&)> printWhen;
    bool startNewPage = false;  // begins on a new page (unless the page is still empty)

    bool IsEmpty() const { return height <= 0 && elements.empty(); }
    Band& Add(Element element) {
        elements.push_back(std::move(element));
        return *this;
    }
};

enum class AggregateKind { Sum, Count, Average, Min, Max };

// A total over the rows of a dataset, reset at the start of the scope that owns it (a group,
// a data band run, the page, the report). Sums of Currency stay Currency, of integers
// integers; Count counts rows.
struct Aggregate {
    QString name;
    AggregateKind kind = AggregateKind::Sum;
    QString field;
    QString dataset;  // empty: the dataset of the owning band (report scope: the first master)
};

// Rows of one data band split by the value of a field; nested groups follow in order.
struct Group {
    QString field;
    Band header;
    Band footer;
    std::vector<Aggregate> aggregates;
    bool keepTogether = false;  // a group that fits on a page is not split across two
    bool repeatHeader = false;  // header printed again at the top of a continuation page
};

// A band printed once per row of its dataset, with optional header and footer, groups and
// detail bands linked to the current row (detail rows where detailField equals the master's
// masterField).
struct DataBand {
    QString dataset;
    Band header;
    Band detail;
    Band footer;
    std::vector<Group> groups;
    std::vector<DataBand> details;
    QString masterField;
    QString detailField;
    std::vector<Aggregate> aggregates;
    bool repeatHeader = false;  // header printed again at the top of a continuation page
    // With repeatHeader: the header also heads the pages that the bands after this one open
    // (the summary, later masters), to the end of the report.
    bool repeatHeaderToEnd = false;
    bool printIfEmpty = false;  // header and footer printed even without rows
};

// A strip down one side of the page, beside the bands (a receipt stub): its elements placed
// from the strip's top-left corner at the top margin, the full printable height. On the pages
// it prints on, the bands begin right of a strip at the left (a strip at the right leaves them
// where they are); elsewhere the bands have the whole width and elements marked with
// WithoutStrip take it.
struct SideStrip {
    Band band;
    double width = 0;
    bool right = false;
    bool firstPageOnly = true;

    bool IsEmpty() const { return width <= 0 || band.elements.empty(); }
};

struct PageSetup {
    double width = 210;  // A4 portrait
    double height = 297;
    double marginLeft = 10;
    double marginTop = 10;
    double marginRight = 10;
    double marginBottom = 10;
    // A receipt roll: one page as tall as its content (height ignored), each page that a band
    // forces ending where its content ends.
    bool endless = false;
    // An endless page never shorter than this (a label that grows past its designed size).
    double minHeight = 0;
};

struct ReportDefinition {
    QString name;
    PageSetup page;
    // Printed on every page (that its condition accepts) before anything else, behind the other
    // bands, its elements placed from the page's top-left margin corner: a watermark.
    Band background;
    SideStrip sideStrip;
    Band title;
    Band pageHeader;
    Band columnHeader;
    std::vector<DataBand> masters;  // printed one after the other
    Band summary;
    // At the page bottom; it reserves its room only on the pages its condition accepts.
    Band pageFooter;
    std::vector<Aggregate> aggregates;      // whole report
    std::vector<Aggregate> pageAggregates;  // reset on every page
    bool titleBeforeHeader = true;          // the title precedes the page header on page 1
    bool pageFooterOnLastPage = true;
    platform::base::TFormatSettings formats = platform::base::TFormatSettings::Brazilian();
};

// What one generation is given: the datasets by name, the report variables (plain text,
// never evaluated) and the moment of printing ([Date], [Time]).
struct ReportData {
    QHash<QString, DatasetPtr> datasets;
    QHash<QString, QString> variables;
    QDateTime printedAt = QDateTime::currentDateTime();

    ReportData& Add(DatasetPtr dataset) {
        datasets.insert(dataset->Name().toUpper(), dataset);
        return *this;
    }
};

}  // namespace platform::report
