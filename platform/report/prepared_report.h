#pragma once

#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

#include "platform/report/report_definition.h"

namespace platform::report {

enum class BandKind {
    Title,
    PageHeader,
    ColumnHeader,
    DataHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    DataFooter,
    Summary,
    PageFooter
};

// Text whose total page count is filled in when the whole report is known.
struct ResolvedText {
    QString text;
    QVector<qsizetype> totalPagesAt;  // positions where the page count goes
    QString With(int totalPages) const;
};

// One object placed on a page; geometry in millimetres from the page's top-left corner.
struct PreparedItem {
    const Element* element = nullptr;  // style and kind, owned by the prepared report
    QRectF rect;
    ResolvedText text;
    QVariant value;  // the raw value when the text is one single reference
    QImage picture;
    std::shared_ptr<const BarcodeSymbol> barcode;
};

struct PreparedPage {
    std::vector<PreparedItem> items;
    double height = 0;  // millimetres; 0: the page setup's (an endless page has its own)
};

// A printed data band as a spreadsheet row: its texts from left to right.
struct ExportCell {
    const Element* element = nullptr;
    double x = 0;
    QVariant value;
    ResolvedText text;
};
struct ExportRow {
    BandKind kind = BandKind::Detail;
    std::vector<ExportCell> cells;
};

// Where a search found its text.
struct TextHit {
    int page = -1;
    int item = -1;
    bool Found() const { return page >= 0; }
};

// The pages of a generated report, ready to paint, print and export.
class PreparedReport {
public:
    PreparedReport() = default;
    PreparedReport(std::shared_ptr<const ReportDefinition> definition,
                   std::vector<PreparedPage> pages, std::vector<ExportRow> rows);

    // The pages of several reports one after the other, each page numbered within its own
    // report (page counts filled in); the page setup is the first report's.
    static PreparedReport Join(const std::vector<const PreparedReport*>& reports);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    const PreparedPage& Page(int index) const { return pages_.at(static_cast<size_t>(index)); }
    const PageSetup& Setup() const { return definition_->page; }
    // Height of one page in millimetres: its own on an endless page, else the setup's.
    double PageHeight(int index) const {
        const double h = Page(index).height;
        return h > 0 ? h : definition_->page.height;
    }
    const QString& Name() const { return definition_->name; }
    const std::vector<ExportRow>& Rows() const { return rows_; }
    bool IsEmpty() const { return pages_.empty(); }

    // The final text of an item (page count filled in).
    QString ItemText(const PreparedItem& item) const { return item.text.With(PageCount()); }
    // All texts of a page, top to bottom, one per line.
    QString PageText(int index) const;
    // Next text item containing the text (ignoring case) after the given hit (or from the start
    // when none); wraps around to the beginning once. Not found: an empty hit.
    TextHit Find(const QString& text, TextHit after = {}) const;

private:
    std::shared_ptr<const ReportDefinition> definition_ =
        std::make_shared<const ReportDefinition>();
    std::vector<PreparedPage> pages_;
    std::vector<ExportRow> rows_;
    std::vector<std::shared_ptr<const ReportDefinition>> sources_;  // joined reports' elements
};

}  // namespace platform::report
