/*
 * Joins prepared reports, lists a page's texts and searches them. Texts are stored with the total
 * page count left open, and ItemText has it filled in on request. Items point to elements of a
 * report definition without owning them, so a report holds on to its definition and to those of
 * the reports joined into it.
 */
#include "platform/report/prepared_report.h"

#include <algorithm>

namespace platform::report {

// Inserts from the last position back, because positions refer to the text before insertion and
// must be in rising order. With a total of 10, "x-y-" with positions 2 and 4 becomes "x-y-10",
// then "x-10y-10".
QString ResolvedText::With(int totalPages) const {
    if (totalPagesAt.isEmpty()) {
        return text;
    }
    QString out = text;
    const QString count = QString::number(totalPages);
    for (qsizetype i = totalPagesAt.size() - 1; i >= 0; --i) {
        out.insert(totalPagesAt.at(i), count);
    }
    return out;
}

PreparedReport::PreparedReport(std::shared_ptr<const ReportDefinition> definition,
                               std::vector<PreparedPage> pages, std::vector<ExportRow> rows)
    : definition_(std::move(definition)), pages_(std::move(pages)), rows_(std::move(rows)) {}

// Null and empty reports are skipped; if none is left, the result has no pages and a default
// definition, so Setup still works.
PreparedReport PreparedReport::Join(const std::vector<const PreparedReport*>& reports) {
    PreparedReport out;
    bool first = true;
    for (const PreparedReport* r : reports) {
        if (!r || r->IsEmpty()) {
            continue;
        }
        if (first) {
            out.definition_ = r->definition_;
            first = false;
        }
        out.sources_.push_back(r->definition_);
        // A report that was itself joined has items pointing into these definitions too.
        for (const auto& kept : r->sources_) {
            out.sources_.push_back(kept);
        }
        const int count = r->PageCount();
        for (const PreparedPage& page : r->pages_) {
            PreparedPage copy = page;
            for (PreparedItem& item : copy.items) {
                // Leaves no open positions, so ItemText cannot insert the joined total later: 2
                // and 3 pages joined still read "of 2" and "of 3", not "of 5".
                item.text = ResolvedText{item.text.With(count), {}};
            }
            out.pages_.push_back(std::move(copy));
        }
        out.rows_.insert(out.rows_.end(), r->rows_.begin(), r->rows_.end());
    }
    return out;
}

QString PreparedReport::PageText(int index) const {
    std::vector<const PreparedItem*> items;
    for (const PreparedItem& item : Page(index).items) {
        if (item.element->kind == ElementKind::Text) {
            items.push_back(&item);
        }
    }
    // Sorts pointers, not items; texts at exactly the same place keep their order on the page.
    std::stable_sort(items.begin(), items.end(), [](const PreparedItem* a, const PreparedItem* b) {
        return a->rect.top() < b->rect.top() ||
               (a->rect.top() == b->rect.top() && a->rect.left() < b->rect.left());
    });
    QStringList lines;
    for (const PreparedItem* item : items) {
        lines << ItemText(*item);
    }
    return lines.join('\n');
}

TextHit PreparedReport::Find(const QString& text, TextHit after) const {
    if (text.isEmpty() || pages_.empty()) {
        return {};
    }
    const int pageCount = PageCount();
    int startPage = after.Found() ? after.page : 0;
    int startItem = after.Found() ? after.item + 1 : 0;
    // One round over every page, beginning at the hit's page and ending back at it.
    for (int step = 0; step <= pageCount; ++step) {
        const int p = (startPage + step) % pageCount;
        const auto& items = pages_[static_cast<size_t>(p)].items;
        const int from = step == 0 ? startItem : 0;
        // The last step returns to the starting page and stops after the hit itself, so a sole
        // match is found again. From page 1, item 4, of 3 pages: page 1 from item 5, pages 2 and
        // 0, then page 1, items 0 to 4.
        const int to = (step == pageCount)
                           ? std::min<int>(startItem, static_cast<int>(items.size()))
                           : static_cast<int>(items.size());
        for (int i = from; i < to; ++i) {
            const PreparedItem& item = items[static_cast<size_t>(i)];
            if (item.element->kind == ElementKind::Text &&
                ItemText(item).contains(text, Qt::CaseInsensitive)) {
                return TextHit{p, i};
            }
        }
    }
    return {};
}

}  // namespace platform::report
