/*
 * Lays out a banded report definition over its datasets as pages of positioned items, along with a
 * separate list of rows for export. PrepareReport copies the definition and runs one Preparer:
 * StartPage opens a page, then PrintDataBand walks groups, rows and nested detail bands. Bands
 * that flow down the page pass through EmitBand, which resolves their texts, breaks the page when
 * needed and hands the result to Place. The stacks scopes_ and rowStack_ grow and shrink with that
 * recursion, and references in texts are looked up in them from the innermost entry outward.
 * Groups kept together first run through the same printing code in a measuring mode that adds up
 * heights and places nothing.
 */
#include "platform/report/report_engine.h"

#include <QBuffer>
#include <algorithm>
#include <limits>
#include <numeric>
#include <unordered_map>

#include "platform/report/display_format.h"
#include "platform/report/report_accumulator.h"
#include "platform/report/report_painter.h"
#include "platform/report/report_template.h"

namespace platform::report {
namespace {

using detail::Accumulator;
using detail::ParseTemplate;
using detail::Scope;
using detail::Special;
using detail::Token;

// The current row of an open data band. A band printed without rows keeps row at -1, which lookups
// pass over; line counts from 1 and is 0 until the first row prints.
struct RowRef {
    const ReportDataset* dataset = nullptr;
    int row = -1;
    int line = 0;
};

// Thrown while measuring a group once it is taller than the limit.
struct MeasureOverflow {};

// A header to print again at the top of new pages. The pointer leads into the definition held by
// def_, and the kind is kept so that a repeat is placed like the first print.
struct RepeatBand {
    const Band* band;
    BandKind kind;
};

// Single use: Run moves the pages and rows out. It is itself the context given to printWhen
// callbacks, so they see the same rows, totals and page number as the texts being resolved.
class Preparer : public BandContext {
public:
    Preparer(std::shared_ptr<const ReportDefinition> definition, const ReportData& data,
             const PrepareOptions& options)
        : def_(std::move(definition)), data_(data), options_(options) {
        // The names are gathered from every scope before anything prints, because ResolveValue
        // stores on each token whether its name is a total and does not ask again.
        CollectAggregateNames(def_->aggregates);
        CollectAggregateNames(def_->pageAggregates);
        for (const DataBand& master : def_->masters) {
            CollectAggregateNames(master);
        }
    }

    PreparedReport Run() {
        const ReportDefinition& d = *def_;
        bottomLimit_ = BottomLimit(true);
        // Both scopes must exist before StartPage, since the title and page header it prints may
        // already refer to totals.
        reportScope_ = MakeScope(d.aggregates, FirstMasterDataset());
        pageScope_ = MakeScope(d.pageAggregates, FirstMasterDataset());
        StartPage();
        for (const DataBand& master : d.masters) {
            const ReportDataset* ds = Dataset(master.dataset);
            // The list holds the row indexes 0 to n-1. Detail bands pass a filtered list instead,
            // so both run through the same code.
            QVector<int> rows(ds->RowCount());
            std::iota(rows.begin(), rows.end(), 0);
            PrintDataBand(master, ds, rows);
        }
        // The data bands have closed their scopes by now, so totals in the summary come from the
        // page and report scopes.
        EmitBand(d.summary, BandKind::Summary);
        if (d.pageFooterOnLastPage) {
            EmitPageFooter();
        } else if (d.page.endless) {
            // EmitPageFooter normally sets the height of an endless page; without a last footer it
            // has to be set here.
            pages_.back().height = std::max(d.page.minHeight, curY_ + d.page.marginBottom);
        }
        return PreparedReport(def_, std::move(pages_), std::move(rows_));
    }

    // BandContext
    QVariant Field(const QString& name) const override {
        // Parsing the name as a template reference gives callbacks the same lookup order as
        // printed texts. The token is new on each call, so its cached lookups are not reused.
        Token t = ParseTemplate("[" + name + "]").front();
        return ResolveValue(t);
    }
    // An unknown name gives an empty string here, whereas an unknown reference in a template
    // raises a ReportError.
    QString Variable(const QString& name) const override { return data_.variables.value(name); }
    // Counts from 1, because StartPage appends the page before it prints or tests anything.
    int Page() const override { return static_cast<int>(pages_.size()); }

private:
    void CollectAggregateNames(const std::vector<Aggregate>& aggregates) {
        for (const Aggregate& a : aggregates) {
            aggregateNames_.push_back(a.name);
        }
    }
    void CollectAggregateNames(const DataBand& band) {
        CollectAggregateNames(band.aggregates);
        for (const Group& g : band.groups) {
            CollectAggregateNames(g.aggregates);
        }
        for (const DataBand& child : band.details) {
            CollectAggregateNames(child);
        }
    }

    // Null when there are no master bands; MakeScope then throws for a total that names no dataset
    // of its own.
    const ReportDataset* FirstMasterDataset() const {
        return def_->masters.empty() ? nullptr : Dataset(def_->masters.front().dataset);
    }

    // Keys in data_.datasets must be upper case, since the name is converted before the lookup. A
    // null entry counts as missing. The returned pointer is owned by data_.
    const ReportDataset* Dataset(const QString& name) const {
        const auto it = data_.datasets.constFind(name.toUpper());
        if (it == data_.datasets.constEnd() || !*it) {
            throw ReportError(QString("Conjunto de dados \"%1\" não informado.").arg(name));
        }
        return it->get();
    }

    // Binds each total to its dataset and column once, so that adding a row needs no name lookup.
    // Calling it again gives fresh accumulators, which is how the page totals restart.
    Scope MakeScope(const std::vector<Aggregate>& aggregates, const ReportDataset* fallback) const {
        Scope scope;
        for (const Aggregate& a : aggregates) {
            Accumulator acc;
            acc.definition = &a;
            acc.dataset = a.dataset.isEmpty() ? fallback : Dataset(a.dataset);
            if (!acc.dataset) {
                throw ReportError(QString("Total \"%1\" sem conjunto de dados.").arg(a.name));
            }
            // A Count may leave out its field and then skips the column check. Accumulate adds the
            // constant 1 for an accumulator whose field is negative.
            if (a.kind != AggregateKind::Count || !a.field.isEmpty()) {
                acc.field = acc.dataset->FieldIndex(a.field);
                if (acc.field < 0) {
                    throw ReportError(
                        QString("Campo \"%1\" do total \"%2\" ausente.").arg(a.field, a.name));
                }
            }
            scope.accumulators.push_back(acc);
        }
        return scope;
    }

    // Adds a row to the totals of the report and of the open bands and groups, or (page) to
    // the page totals, which take the row only once its band has its page.
    void Accumulate(const ReportDataset* ds, int row, bool page) {
        // Measured rows are walked again when the group is really printed, so adding them here
        // would count them twice.
        if (measuring_) {
            return;
        }
        auto add = [&](Scope& scope) {
            for (Accumulator& acc : scope.accumulators) {
                // A total takes rows of its own dataset, whichever band prints them. A customer
                // group can therefore sum an item dataset: the item rows reach it while the nested
                // band prints, because its scope is still open.
                if (acc.dataset == ds) {
                    acc.Add(acc.field >= 0 ? ds->Value(row, acc.field) : QVariant(1));
                }
            }
        };
        if (page) {
            add(pageScope_);
            return;
        }
        add(reportScope_);
        for (Scope& s : scopes_) {
            add(s);
        }
    }

    const Accumulator* FindAggregate(const QString& name) const {
        auto find = [&](const Scope& scope) -> const Accumulator* {
            for (const Accumulator& acc : scope.accumulators) {
                if (acc.definition->name.compare(name, Qt::CaseInsensitive) == 0) {
                    return &acc;
                }
            }
            return nullptr;
        };
        // A page break can come in the middle of a group. Looking at the page totals first keeps a
        // header or footer from showing the total of an open group that has the same name.
        if (inPageBand_) {
            if (const Accumulator* a = find(pageScope_)) {
                return a;
            }
        }
        // The innermost scope wins: if a group and its data band both define a total of one name,
        // the group footer shows the group's. The page totals come next and the report totals
        // last.
        for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it) {
            if (const Accumulator* a = find(*it)) {
                return a;
            }
        }
        if (const Accumulator* a = find(pageScope_)) {
            return a;
        }
        return find(reportScope_);
    }

    // The field of an unqualified reference in a dataset, learnt once per dataset.
    static int FieldOf(const Token& t, const ReportDataset* ds) {
        for (const auto& [known, field] : t.fields) {
            if (known == ds) {
                return field;
            }
        }
        // A result of -1 is stored as well, so a dataset without the field is not searched again
        // for this token.
        const int field = ds->FieldIndex(t.text);
        t.fields.emplace_back(ds, field);
        return field;
    }

    // The value of a reference other than the page count.
    QVariant ResolveValue(const Token& t) const {
        const QString& n = t.text;
        // The order decides which meaning a name takes: special references, dataset-qualified
        // fields, totals, fields of the open rows from the inside out, then variables. A total
        // thus hides a field of the same name, and a field hides a variable.
        switch (t.special) {
            case Special::Page:
                return static_cast<int>(pages_.size());
            case Special::Date:
                return data_.printedAt.date();
            case Special::Time:
                return data_.printedAt.time();
            case Special::Line:
                return rowStack_.empty() ? 0 : rowStack_.back().line;
            case Special::None:
            case Special::TotalPages:
                break;
        }
        if (!t.dataset.isEmpty()) {
            // The dataset and column are looked up on first use and kept on the token. This relies
            // on the token serving a single Preparer, whose datasets do not change.
            if (!t.source) {
                const ReportDataset* ds = Dataset(t.dataset);
                const int f = ds->FieldIndex(t.field);
                if (f < 0) {
                    throw ReportError(QString("Campo \"%1\" ausente do conjunto \"%2\".")
                                          .arg(t.field, ds->Name()));
                }
                t.source = ds;
                t.sourceField = f;
            }
            const ReportDataset* ds = t.source;
            const int f = t.sourceField;
            // A dataset open at several levels gives the row of its innermost band.
            for (auto it = rowStack_.rbegin(); it != rowStack_.rend(); ++it) {
                if (it->dataset == ds && it->row >= 0) {
                    return ds->Value(it->row, f);
                }
            }
            // A dataset no band walks (a company header) shows its first row.
            return ds->RowCount() > 0 ? ds->Value(0, f) : QVariant();
        }
        // Negative means not yet checked, 0 not a total, 1 a total. Plain fields thus skip
        // FindAggregate after their first use.
        if (t.aggregate < 0) {
            t.aggregate = 0;
            for (const QString& name : aggregateNames_) {
                if (name.compare(n, Qt::CaseInsensitive) == 0) {
                    t.aggregate = 1;
                    break;
                }
            }
        }
        if (t.aggregate > 0) {
            // The name may belong to a total whose band or group is not open here; the search then
            // goes on with fields and variables.
            if (const Accumulator* a = FindAggregate(n)) {
                return a->Value();
            }
        }
        for (auto it = rowStack_.rbegin(); it != rowStack_.rend(); ++it) {
            const int f = FieldOf(t, it->dataset);
            if (f >= 0 && it->row >= 0) {
                return it->dataset->Value(it->row, f);
            }
        }
        const auto var = data_.variables.constFind(n);
        if (var != data_.variables.constEnd()) {
            return *var;
        }
        throw ReportError(QString("Referência desconhecida no relatório: [%1].").arg(n));
    }

    // Parses an element's text once. The element's address is the key, which works because def_
    // keeps the elements in place while the Preparer lives.
    const std::vector<Token>& Tokens(const Element& e) {
        auto it = templates_.find(&e);
        if (it == templates_.end()) {
            it = templates_.emplace(&e, ParseTemplate(e.text)).first;
        }
        return it->second;
    }

    // Resolves an element's template; single holds the raw value of a lone reference.
    ResolvedText Resolve(const Element& e, QVariant* single) {
        ResolvedText out;
        const auto& tokens = Tokens(e);
        for (const Token& t : tokens) {
            if (!t.reference) {
                out.text += t.text;
                continue;
            }
            // The number of pages is unknown until the end, so just the offset where it belongs is
            // kept. With "3/" before it, that offset is 2. Offsets count the text without the
            // inserted numbers.
            if (t.special == Special::TotalPages) {
                out.totalPagesAt.push_back(out.text.size());
                continue;
            }
            const QVariant v = ResolveValue(t);
            // Text around the reference, or a second reference, leaves *single untouched, so the
            // raw value is not passed on for mixed texts.
            if (single && tokens.size() == 1) {
                *single = v;
            }
            if (v.typeId() == QMetaType::QString) {
                // Variables and text fields are printed as they are (only the edit mask).
                out.text += e.editMask.isEmpty()
                                ? v.toString()
                                : FormatMaskText(e.editMask, v.toString(), def_->formats);
            } else {
                out.text += FormatDisplayValue(v, e.displayFormat, e.editMask, def_->formats);
            }
        }
        return out;
    }

    struct ResolvedElement {
        const Element* element;
        ResolvedText text;
        QVariant value;
        double height;
    };

    // Resolves the elements whose printWhen allows them and returns in *height the band's height,
    // grown where a stretching text needs more. It places nothing, so EmitBand can call it again
    // after a page break or just to measure.
    std::vector<ResolvedElement> ResolveBand(const Band& band, double* height) {
        std::vector<ResolvedElement> out;
        out.reserve(band.elements.size());
        double h = band.height;
        for (const Element& e : band.elements) {
            if (e.printWhen && !e.printWhen(*this)) {
                continue;
            }
            ResolvedElement r{&e, {}, {}, e.rect.height()};
            // Lines, rectangles and fixed pictures have no template. A picture with text takes its
            // image from the value that the text refers to.
            if (e.kind == ElementKind::Text || e.kind == ElementKind::Barcode ||
                (e.kind == ElementKind::Picture && !e.text.isEmpty())) {
                r.text = Resolve(e, &r.value);
            }
            if (e.kind == ElementKind::Text && e.stretch) {
                // The text is measured with 0 standing in for the page count. In a band 10 high, a
                // text at top 2 with height 5 that measures 12 gets 12.5, and the band grows to
                // 14.5.
                const double needed =
                    MeasureTextHeight(e.style, e.rect.width(), r.text.With(0)) + 0.5;
                r.height = std::max(e.rect.height(), needed);
                h = std::max(h, e.rect.top() + r.height);
            }
            out.push_back(std::move(r));
        }
        *height = h;
        return out;
    }

    // True while no band has followed the page's headings. Breaking such a page would gain no
    // room, so a band taller than a page is printed there and runs over. The small tolerance
    // absorbs rounding.
    bool PageIsFresh() const { return curY_ <= contentTop_ + 1e-9; }

    // Prints a band at the current position, going to a new page first when it does not fit.
    void EmitBand(const Band& band, BandKind kind, bool allowBreak = true) {
        if (band.IsEmpty()) {
            return;
        }
        if (band.printWhen && !band.printWhen(*this)) {
            return;
        }
        // The checks above apply to both modes, so a band that would not print adds no height.
        // Nothing is placed and curY_ stays put.
        if (measuring_) {
            // Only a stretching text makes a band taller than it is drawn.
            double h = band.height;
            if (std::any_of(band.elements.begin(), band.elements.end(), [](const Element& e) {
                    return e.kind == ElementKind::Text && e.stretch;
                })) {
                ResolveBand(band, &h);
            }
            measured_ += h;
            if (measured_ > measureLimit_) {
                // Leaves the whole recursion at once; MeasureGroup catches it and restores the
                // stacks.
                throw MeasureOverflow{};
            }
            return;
        }
        // StartPage passes allowBreak as false, since a break from there would start another page
        // and print the same headings again without end.
        if (allowBreak && band.startNewPage && !PageIsFresh()) {
            NewPage();
        }
        double height = 0;
        auto resolved = ResolveBand(band, &height);
        // With curY_ at 270, a height of 15 and a limit of 280, the band would end at 285 and so
        // moves to a new page.
        if (allowBreak && curY_ + height > bottomLimit_ + 1e-9 && !PageIsFresh()) {
            NewPage();
            resolved = ResolveBand(band, &height);  // [Page#] and the like changed
        }
        Place(resolved, kind, curY_, height);
        curY_ += height;
    }

    // Places a band's elements at the given top; bandHeight is the band's printed height.
    void Place(std::vector<ResolvedElement>& resolved, BandKind kind, double top, double bandHeight,
               bool besideStrip = true, double extraLeft = 0) {
        const SideStrip& strip = def_->sideStrip;
        // When the report has a side strip but this page does not, elements move and widen by
        // their own amounts to use the free room.
        const bool adjust = besideStrip && !strip.IsEmpty() && !stripOnPage_;
        // A strip on the left pushes the bands over by its width; one on the right does not move
        // them.
        const double left = def_->page.marginLeft + extraLeft +
                            (besideStrip && stripOnPage_ && !strip.right ? strip.width : 0);
        PreparedPage& page = pages_.back();
        // Titles and page headers and footers stay out of the export rows, and the column header
        // goes in once although it prints on each page. The flag is set after this test so that
        // the first one passes.
        const bool exportable = kind != BandKind::Title && kind != BandKind::PageHeader &&
                                kind != BandKind::PageFooter &&
                                (kind != BandKind::ColumnHeader || !columnHeaderExported_);
        if (kind == BandKind::ColumnHeader) {
            columnHeaderExported_ = true;
        }
        ExportRow row;
        row.kind = kind;
        if (exportable) {
            row.cells.reserve(resolved.size());
        }
        for (ResolvedElement& r : resolved) {
            const Element& e = *r.element;
            PreparedItem item;
            item.element = &e;
            QRectF rect = e.rect.translated(left, top);
            if (e.kind == ElementKind::Text && e.stretch) {
                rect.setHeight(r.height);
            }
            // Lines and boxes marked this way follow the printed height, so column borders reach
            // the bottom of a band that a long text has stretched.
            if (e.stretchToBand && (e.kind == ElementKind::Line || e.kind == ElementKind::Rect)) {
                rect.setBottom(top + bandHeight);
            }
            if (adjust) {
                rect.translate(e.shiftWithoutStrip, 0);
                rect.setWidth(rect.width() + e.growWithoutStrip);
            }
            item.rect = rect;
            if (e.kind == ElementKind::Barcode) {
                const QString data = r.text.With(0);
                // Empty data leaves the item without a symbol instead of calling the encoder.
                if (!data.isEmpty()) {
                    item.barcode =
                        std::make_shared<const BarcodeSymbol>(EncodeBarcode(e.barcodeType, data));
                }
            } else if (e.kind == ElementKind::Picture) {
                // An element without text carries its own picture. Otherwise the value must be an
                // image or encoded bytes; another type leaves the item without a picture.
                if (e.text.isEmpty()) {
                    item.picture = e.picture;
                } else if (r.value.typeId() == QMetaType::QImage) {
                    item.picture = r.value.value<QImage>();
                } else if (r.value.typeId() == QMetaType::QByteArray) {
                    item.picture = QImage::fromData(r.value.toByteArray());
                }
            }
            if (exportable && e.kind == ElementKind::Text) {
                // The cell copies the value and text, so this must come before they are moved into
                // the item below.
                row.cells.push_back(ExportCell{&e, rect.left(), r.value, r.text});
            }
            item.value = std::move(r.value);
            item.text = std::move(r.text);
            page.items.push_back(std::move(item));
        }
        if (exportable && !row.cells.empty()) {
            // Export cells run from left to right. The stable sort keeps the definition's order
            // for cells with the same left edge.
            const auto left = [](const ExportCell& a, const ExportCell& b) { return a.x < b.x; };
            // Most bands are drawn from left to right already.
            if (!std::is_sorted(row.cells.begin(), row.cells.end(), left)) {
                std::stable_sort(row.cells.begin(), row.cells.end(), left);
            }
            rows_.push_back(std::move(row));
        }
    }

    void StartPage() {
        const ReportDefinition& d = *def_;
        // A page most often holds about as many items as the one before.
        const size_t items = pages_.empty() ? 0 : pages_.back().items.size();
        // The page is appended before any condition or text is evaluated, because the page number
        // is the size of pages_.
        pages_.emplace_back();
        pages_.back().items.reserve(items);
        curY_ = d.page.marginTop;
        contentTop_ = curY_;
        // A footer that does not print on this page leaves its room to the bands.
        const bool footer =
            !d.pageFooter.IsEmpty() && (!d.pageFooter.printWhen || d.pageFooter.printWhen(*this));
        bottomLimit_ = BottomLimit(footer);
        // Place reads this flag, so it must be set before the bands of the page are placed.
        stripOnPage_ = !d.sideStrip.IsEmpty() && (pages_.size() == 1 || !d.sideStrip.firstPageOnly);
        if (!d.background.IsEmpty() && (!d.background.printWhen || d.background.printWhen(*this))) {
            double height = 0;
            auto resolved = ResolveBand(d.background, &height);
            // Background and strip are placed as page headers to keep them out of the export, and
            // without moving curY_, so the other bands print over the same area.
            Place(resolved, BandKind::PageHeader, d.page.marginTop, height, false);
        }
        if (stripOnPage_) {
            const SideStrip& s = d.sideStrip;
            double height = 0;
            auto resolved = ResolveBand(s.band, &height);
            // Place adds the left margin itself, so it is subtracted again in the call. On a page
            // 210 wide with margins of 10 and a strip of 20 on the right, x is 180 and the offset
            // passed is 170.
            const double x =
                s.right ? d.page.width - d.page.marginRight - s.width : d.page.marginLeft;
            Place(resolved, BandKind::PageHeader, d.page.marginTop,
                  d.page.height - d.page.marginTop - d.page.marginBottom, false,
                  x - d.page.marginLeft);
        }
        const bool first = pages_.size() == 1;
        if (first && d.titleBeforeHeader) {
            EmitBand(d.title, BandKind::Title, false);
        }
        inPageBand_ = true;
        EmitBand(d.pageHeader, BandKind::PageHeader, false);
        inPageBand_ = false;
        if (first && !d.titleBeforeHeader) {
            EmitBand(d.title, BandKind::Title, false);
        }
        EmitBand(d.columnHeader, BandKind::ColumnHeader, false);
        // The list runs from outer to inner headers, the order in which they were first printed.
        for (const RepeatBand& r : repeats_) {
            EmitBand(*r.band, r.kind, false);
        }
        // The content starts below the headings. PageIsFresh and the room computed for groups kept
        // together both depend on this value.
        contentTop_ = curY_;
    }

    // Where the bands of a page end: above the footer's room, or nowhere on an endless page.
    double BottomLimit(bool footer) const {
        const ReportDefinition& d = *def_;
        if (d.page.endless) {
            return std::numeric_limits<double>::max();
        }
        // The footer's room is its defined height: a page 297 high with a bottom margin of 10 and
        // a footer of 15 gives 272.
        return d.page.height - d.page.marginBottom - (footer ? d.pageFooter.height : 0);
    }

    void EmitPageFooter() {
        const ReportDefinition& d = *def_;
        const bool footer =
            !d.pageFooter.IsEmpty() && (!d.pageFooter.printWhen || d.pageFooter.printWhen(*this));
        // An endless page ends below its content, the footer right after it.
        double footerTop = d.page.height - d.page.marginBottom - d.pageFooter.height;
        // The height covers content, footer and margin but not less than minHeight: content to
        // 120, a footer of 10 and a margin of 5 give 135.
        if (d.page.endless) {
            footerTop = curY_;
            pages_.back().height = std::max(
                d.page.minHeight, curY_ + (footer ? d.pageFooter.height : 0) + d.page.marginBottom);
        }
        if (footer) {
            inPageBand_ = true;
            double height = 0;
            auto resolved = ResolveBand(d.pageFooter, &height);
            Place(resolved, BandKind::PageFooter, footerTop, height);
            inPageBand_ = false;
        }
        // The page totals restart after the footer has shown them and before StartPage prints the
        // next page header.
        pageScope_ = MakeScope(d.pageAggregates, FirstMasterDataset());
    }

    void NewPage() {
        CheckCancel();
        EmitPageFooter();
        StartPage();
    }

    // The exception leaves Run, so a cancelled run returns no partial report. An unset callback
    // means the run cannot be cancelled.
    void CheckCancel() {
        if (options_.cancelled && options_.cancelled()) {
            throw ReportCancelled();
        }
    }

    void PrintDataBand(const DataBand& band, const ReportDataset* ds, const QVector<int>& rows) {
        // With printIfEmpty a band without rows still prints its header and footer, with its row
        // set to -1.
        if (rows.isEmpty() && !band.printIfEmpty) {
            return;
        }
        scopes_.push_back(MakeScope(band.aggregates, ds));
        // Pushed before the header prints, so that the header can refer to fields of the first
        // row.
        rowStack_.push_back(RowRef{ds, rows.isEmpty() ? -1 : rows.front(), 0});
        EmitBand(band.header, BandKind::DataHeader);
        // Added after the header has printed; otherwise a page break caused by the header itself
        // would print it twice.
        if (band.repeatHeader && !band.header.IsEmpty()) {
            repeats_.push_back(RepeatBand{&band.header, BandKind::DataHeader});
        }
        // Line numbers restart with each run of a data band and continue across its groups, as the
        // counter is passed down by reference.
        int line = 0;
        PrintGroupLevel(band, ds, rows, 0, 0, static_cast<int>(rows.size()), line);
        // Removed before the footer prints, so a footer that moves to a new page does not bring
        // the header along unless repeatHeaderToEnd is set.
        if (band.repeatHeader && !band.header.IsEmpty() && !band.repeatHeaderToEnd) {
            repeats_.pop_back();
        }
        EmitBand(band.footer, BandKind::DataFooter);
        rowStack_.pop_back();
        scopes_.pop_back();
    }

    void PrintGroupLevel(const DataBand& band, const ReportDataset* ds, const QVector<int>& rows,
                         size_t level, int from, int to, int& line) {
        // Below the last group level the rows themselves print. The range takes in from and leaves
        // out to.
        if (level == band.groups.size()) {
            for (int i = from; i < to; ++i) {
                PrintRow(band, ds, rows[i], ++line);
            }
            return;
        }
        const Group& group = band.groups[level];
        const int field = ds->FieldIndex(group.field);
        if (field < 0) {
            throw ReportError(QString("Campo de grupo \"%1\" ausente do conjunto \"%2\".")
                                  .arg(group.field, ds->Name()));
        }
        int i = from;
        while (i < to) {
            const QVariant key = ds->Value(rows[i], field);
            int j = i + 1;
            // A group is a run of neighbouring rows with equal keys, so the rows must come sorted
            // by the group fields. Keys A, A, B, A give three groups.
            while (j < to && ds->Value(rows[j], field) == key) {
                ++j;
            }
            // A nested group is not measured again while an outer one is being measured, and a
            // fresh page has no more room to offer.
            if (group.keepTogether && !measuring_ && !PageIsFresh()) {
                const double capacity = bottomLimit_ - contentTop_;
                const double h = MeasureGroup(band, ds, rows, level, i, j, capacity);
                // Moves the group if it does not fit here but would fit a whole page. With content
                // from 40 to 280 and curY_ at 200, a group of 100 moves; one of 250 exceeds the
                // 240 available and is split where it stands.
                if (curY_ + h > bottomLimit_ + 1e-9 && h <= capacity) {
                    NewPage();
                }
            }
            PrintGroup(band, ds, rows, level, i, j, line);
            i = j;
        }
    }

    // The height of a group printed whole, or a height above the limit as soon as it passes it
    // (a group taller than a page is not moved, so the rest need not be measured).
    double MeasureGroup(const DataBand& band, const ReportDataset* ds, const QVector<int>& rows,
                        size_t level, int from, int to, double limit) {
        measuring_ = true;
        measured_ = 0;
        measureLimit_ = limit;
        // The exception skips the pop_back calls of the levels it leaves, so the sizes are noted
        // to cut the stacks back.
        const size_t scopes = scopes_.size();
        const size_t stack = rowStack_.size();
        const size_t repeats = repeats_.size();
        // A separate counter keeps the measuring pass from advancing the real line numbers.
        int line = 0;
        try {
            PrintGroup(band, ds, rows, level, from, to, line);
        } catch (const MeasureOverflow&) {
            // Left as the whole group would have left them: on its last row, counted.
            scopes_.resize(scopes);
            rowStack_.resize(stack);
            repeats_.resize(repeats);
            rowStack_.back().row = rows[to - 1];
            rowStack_.back().line = to - from;
        } catch (...) {
            // The mode must end for other errors too, or later bands would be measured instead of
            // placed.
            measuring_ = false;
            throw;
        }
        measuring_ = false;
        // After an overflow this is above the limit, so the caller's comparison with the capacity
        // fails and the group stays.
        return measured_;
    }

    void PrintGroup(const DataBand& band, const ReportDataset* ds, const QVector<int>& rows,
                    size_t level, int from, int to, int& line) {
        const Group& group = band.groups[level];
        scopes_.push_back(MakeScope(group.aggregates, ds));
        // The header shows the group's first row and the footer, further down, its last one. Both
        // print while the group's scope is open, so the footer sees complete totals.
        rowStack_.back().row = rows[from];
        EmitBand(group.header, BandKind::GroupHeader);
        if (group.repeatHeader && !group.header.IsEmpty()) {
            repeats_.push_back(RepeatBand{&group.header, BandKind::GroupHeader});
        }
        PrintGroupLevel(band, ds, rows, level + 1, from, to, line);
        if (group.repeatHeader && !group.header.IsEmpty()) {
            repeats_.pop_back();
        }
        rowStack_.back().row = rows[to - 1];
        EmitBand(group.footer, BandKind::GroupFooter);
        scopes_.pop_back();
    }

    void PrintRow(const DataBand& band, const ReportDataset* ds, int row, int line) {
        // Asks for cancellation at every 64th row, at 64, 128 and so on. Measured rows count too
        // but do not ask.
        if ((++rowsSeen_ & 63) == 0 && !measuring_) {
            CheckCancel();
        }
        RowRef& ref = rowStack_.back();
        ref.row = row;
        ref.line = line;
        // Added before the detail prints, so a running total shown in the row includes that row.
        Accumulate(ds, row, false);
        EmitBand(band.detail, BandKind::Detail);
        // Printing the detail may have started a new page. Added earlier, the row would count
        // towards the page it just left.
        Accumulate(ds, row, true);
        for (const DataBand& child : band.details) {
            const ReportDataset* childDs = Dataset(child.dataset);
            // Selects the child rows whose detailField matches this row's masterField. Without a
            // match the child band prints nothing unless it has printIfEmpty.
            const QVector<int> childRows =
                childDs->RowsWhere(child.detailField, ds->Value(row, child.masterField));
            PrintDataBand(child, childDs, childRows);
            // Nested bands push onto rowStack_, which may move its storage and invalidate ref, so
            // the entry is fetched anew.
            rowStack_.back().row = row;
        }
    }

    // Page items, export cells, accumulators and repeated headers point into this copy; the
    // finished report shares its ownership.
    std::shared_ptr<const ReportDefinition> def_;
    // Held by reference, as are the options: both must outlive the Preparer.
    const ReportData& data_;
    const PrepareOptions& options_;
    std::vector<PreparedPage> pages_;
    std::vector<ExportRow> rows_;
    std::unordered_map<const Element*, std::vector<Token>> templates_;
    std::vector<QString> aggregateNames_;  // of every scope
    Scope reportScope_;
    Scope pageScope_;
    // Open bands and groups, outermost first. Groups add a scope here but no entry in rowStack_,
    // as they share the row of their data band.
    std::vector<Scope> scopes_;
    std::vector<RowRef> rowStack_;
    std::vector<RepeatBand> repeats_;
    // The top of the next flowing band, measured from the top edge of the page.
    double curY_ = 0;
    double contentTop_ = 0;
    double bottomLimit_ = 0;
    bool inPageBand_ = false;
    bool stripOnPage_ = false;
    bool columnHeaderExported_ = false;
    bool measuring_ = false;
    double measured_ = 0;
    double measureLimit_ = std::numeric_limits<double>::max();
    qlonglong rowsSeen_ = 0;
};

}  // namespace

QString LiteralText(const QString& text) {
    // Doubles the opening brackets, so "a[1]" becomes "a[[1]"; closing brackets stay as they are.
    QString out = text;
    return out.replace('[', "[[");
}

// The text is a template, so literal brackets should go through LiteralText first.
Element Element::Text(double x, double y, double w, double h, QString text, TextStyle style) {
    Element e;
    e.kind = ElementKind::Text;
    e.rect = QRectF(x, y, w, h);
    e.text = std::move(text);
    e.style = std::move(style);
    return e;
}

// Text stays empty, which tells Place to use this picture and not a value from the data.
Element Element::Picture(double x, double y, double w, double h, QImage picture) {
    Element e;
    e.kind = ElementKind::Picture;
    e.rect = QRectF(x, y, w, h);
    e.picture = std::move(picture);
    return e;
}

// The data is a template kept in text; it is resolved per band and encoded when the element is
// placed.
Element Element::Barcode(double x, double y, double w, double h, BarcodeType type, QString data) {
    Element e;
    e.kind = ElementKind::Barcode;
    e.rect = QRectF(x, y, w, h);
    e.barcodeType = type;
    e.text = std::move(data);
    return e;
}

Element Element::Line(double x1, double y1, double x2, double y2, double penWidth) {
    Element e;
    e.kind = ElementKind::Line;
    // Built from the two end points, so a straight line has zero width or height, and one drawn
    // leftwards or upwards has a negative size.
    e.rect = QRectF(QPointF(x1, y1), QPointF(x2, y2));
    e.penWidth = penWidth;
    return e;
}

Element Element::Rect(double x, double y, double w, double h, double penWidth, QColor fill) {
    Element e;
    e.kind = ElementKind::Rect;
    e.rect = QRectF(x, y, w, h);
    e.penWidth = penWidth;
    e.fill = fill;
    return e;
}

PreparedReport PrepareReport(const ReportDefinition& definition, const ReportData& data,
                             const PrepareOptions& options) {
    // The finished pages point to elements of this copy, so the caller may change or destroy its
    // own definition afterwards. The data must last only for this call.
    auto copy = std::make_shared<const ReportDefinition>(definition);
    Preparer preparer(copy, data, options);
    return preparer.Run();
}

}  // namespace platform::report
