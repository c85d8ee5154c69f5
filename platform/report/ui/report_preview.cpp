/*
 * Shows a prepared report as a scrollable column of page images beside an optional list of
 * thumbnails. Painting, scrolling and canvas size all take their positions from PageTop and
 * PixelsPerMm at the current zoom, so these must stay in step. A new report or zoom goes through
 * ApplyZoom and UpdateCanvas, which resize the canvas and drop its cached images before the code
 * scrolls to a page. Page numbers are 1-based in currentPage_ and GoToPage, but 0-based in
 * PageTop, PageAt, search hits and model rows.
 */
#include "platform/report/ui/report_preview.h"

#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QHash>
#include <QListView>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>
#include <list>

#include "platform/report/report_painter.h"

namespace platform::report {
namespace {

constexpr int kGap = 10;              // pixels around and between pages
constexpr double kThumbnailDpi = 12;  // an A4 page as about 100 x 140 pixels
// Limit on the page images the canvas holds; beyond it the least recently used one goes.
constexpr int kCachedPages = 8;

}  // namespace

// The pages, painted on demand at the preview's zoom.
class PreviewCanvas : public QWidget {
public:
    explicit PreviewCanvas(ReportPreview* owner) : QWidget(owner), owner_(owner) {
        // Qt then erases nothing before a paint, so paintEvent has to fill the exposed area
        // itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // The cache is keyed by page number alone, so it must be emptied whenever the zoom or the
    // report changes; otherwise old images would be painted.
    void Invalidate() {
        cache_.clear();
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(0xEC, 0xE4, 0xDC));
        const PreparedReport* report = owner_->report_.get();
        if (!report || report->IsEmpty()) {
            return;
        }
        const double ppm = owner_->PixelsPerMm(owner_->zoom_);
        const int w = static_cast<int>(std::lround(report->Setup().width * ppm));
        // Centres the page in a wide canvas, but keeps at least the gap on its left.
        const int x = std::max(kGap, (width() - w) / 2);
        const int first = owner_->PageAt(event->rect().top());
        for (int p = first; p < report->PageCount(); ++p) {
            const int y = owner_->PageTop(p);
            const int h = static_cast<int>(std::lround(report->PageHeight(p) * ppm));
            if (y > event->rect().bottom()) {
                break;
            }
            // Pixels per millimetre times 25.4 is dots per inch, which gives the image the same
            // scale as w and h.
            painter.drawImage(QPoint(x, y), Page(*report, p, ppm * 25.4));
            painter.setPen(Qt::gray);
            painter.drawRect(QRect(x - 1, y - 1, w + 1, h + 1));
            // The item's rectangle is in millimetres from the page corner. It is painted
            // translucent over the image and is not part of the cached picture.
            if (owner_->hit_.Found() && owner_->hit_.page == p) {
                const QRectF r = report->Page(p).items[static_cast<size_t>(owner_->hit_.item)].rect;
                painter.fillRect(QRectF(x + r.left() * ppm, y + r.top() * ppm, r.width() * ppm,
                                        r.height() * ppm),
                                 QColor(255, 220, 0, 110));
            }
        }
    }

private:
    // Keeps the list in order of use, newest in front. Moving an entry by splice copies no image.
    // The returned reference holds until a later call evicts that page or the cache is cleared.
    const QImage& Page(const PreparedReport& report, int page, double dpi) {
        for (auto it = cache_.begin(); it != cache_.end(); ++it) {
            if (it->first == page) {
                cache_.splice(cache_.begin(), cache_, it);
                return cache_.front().second;
            }
        }
        cache_.emplace_front(page, RenderPage(report, page, dpi));
        if (cache_.size() > kCachedPages) {
            cache_.pop_back();
        }
        return cache_.front().second;
    }

    ReportPreview* owner_;
    std::list<std::pair<int, QImage>> cache_;
};

// Page thumbnails, rendered when the view first asks for them.
class ThumbnailModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The swap happens inside a model reset, so the view discards its old indexes; the images go
    // too, as they are keyed by row only.
    void SetReport(std::shared_ptr<const PreparedReport> report) {
        beginResetModel();
        report_ = std::move(report);
        images_.clear();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() || !report_ ? 0 : report_->PageCount();
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!report_ || !index.isValid()) {
            return {};
        }
        if (role == Qt::DisplayRole) {
            return QString::number(index.row() + 1);
        }
        if (role == Qt::DecorationRole) {
            // Rendering waits for the first request for a row, and the result is then kept until
            // the next SetReport.
            auto it = images_.find(index.row());
            if (it == images_.end()) {
                it = images_.insert(index.row(), QPixmap::fromImage(RenderPage(
                                                     *report_, index.row(), kThumbnailDpi)));
            }
            return *it;
        }
        return {};
    }

private:
    std::shared_ptr<const PreparedReport> report_;
    mutable QHash<int, QPixmap> images_;
};

ReportPreview::ReportPreview(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    thumbnails_ = new QListView(this);
    thumbnailModel_ = new ThumbnailModel(this);
    thumbnails_->setModel(thumbnailModel_);
    thumbnails_->setViewMode(QListView::IconMode);
    thumbnails_->setFlow(QListView::TopToBottom);
    thumbnails_->setWrapping(false);
    thumbnails_->setUniformItemSizes(true);
    thumbnails_->setIconSize(QSize(110, 150));
    thumbnails_->setFixedWidth(185);
    thumbnails_->setVisible(false);
    layout->addWidget(thumbnails_);
    scroll_ = new QScrollArea(this);
    canvas_ = new PreviewCanvas(this);
    scroll_->setWidget(canvas_);
    // UpdateCanvas sets the canvas size; the scroll area must not stretch it.
    scroll_->setWidgetResizable(false);
    layout->addWidget(scroll_, 1);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ReportPreview::ScrolledTo);
    connect(thumbnails_, &QListView::clicked, this,
            [this](const QModelIndex& index) { GoToPage(index.row() + 1); });
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::SetReport(std::shared_ptr<const PreparedReport> report) {
    report_ = std::move(report);
    // A hit is a page and item index into the old report and means nothing in the new one.
    hit_ = {};
    thumbnailModel_->SetReport(report_);
    // Set before zooming, because ApplyZoom scrolls to this page, and GoToPage emits PageChanged
    // only when the number differs from it.
    currentPage_ = PageCount() > 0 ? 1 : 0;
    if (mode_ != ZoomMode::Percent) {
        FitZoom();
    } else {
        ApplyZoom(zoom_, false);
    }
    GoToPage(1);
}

void ReportPreview::Clear() {
    SetReport(nullptr);
}

int ReportPreview::PageCount() const {
    return report_ ? report_->PageCount() : 0;
}

double ReportPreview::PixelsPerMm(double zoom) const {
    return zoom * logicalDpiX() / 25.4;
}

// With pages 1000 pixels high the tops lie at 10, 1020 and 2030. An index equal to the page count
// is allowed and gives the full canvas height, bottom gap included.
int ReportPreview::PageTop(int index) const {
    if (!report_) {
        return 0;
    }
    const double ppm = PixelsPerMm(zoom_);
    if (!report_->Setup().endless) {
        const int h = static_cast<int>(std::lround(report_->Setup().height * ppm));
        return kGap + index * (h + kGap);
    }
    // Endless pages differ in height: their tops add up.
    int top = kGap;
    for (int p = 0; p < index && p < report_->PageCount(); ++p) {
        top += static_cast<int>(std::lround(report_->PageHeight(p) * ppm)) + kGap;
    }
    return top;
}

// Finds the last page whose top is at or above y. The gap below a page counts as that page, and a
// y above the first page gives 0.
int ReportPreview::PageAt(int y) const {
    int page = 0;
    while (page + 1 < PageCount() && PageTop(page + 1) <= y) {
        ++page;
    }
    return page;
}

void ReportPreview::GoToPage(int page) {
    if (PageCount() == 0) {
        currentPage_ = 0;
        return;
    }
    page = std::clamp(page, 1, PageCount());
    // setValue calls ScrolledTo at once. Near the end the bar may be unable to reach the page's
    // top, and ScrolledTo would then work out a different page from the one asked for.
    scrollingByCode_ = true;
    scroll_->verticalScrollBar()->setValue(PageTop(page - 1) - kGap / 2);
    scrollingByCode_ = false;
    if (thumbnails_->isVisible()) {
        thumbnails_->setCurrentIndex(thumbnailModel_->index(page - 1));
    }
    if (page != currentPage_) {
        currentPage_ = page;
        emit PageChanged(page);
    }
}

void ReportPreview::ScrolledTo(int value) {
    if (scrollingByCode_ || PageCount() == 0) {
        return;
    }
    // The next page becomes current before it reaches the top, about a third of a page early. With
    // h at 900, page 2 takes over at scroll value 600, while its top at 920 is still 320 pixels
    // down the view. Endless reports use the first page's height for that third.
    const int h = static_cast<int>(std::lround(report_->PageHeight(0) * PixelsPerMm(zoom_)));
    const int page = report_->Setup().endless
                         ? PageAt(value + kGap + h / 3) + 1
                         : std::clamp((value + kGap + h / 3) / (h + kGap) + 1, 1, PageCount());
    if (page != currentPage_) {
        currentPage_ = page;
        emit PageChanged(page);
    }
}

void ReportPreview::SetZoomPercent(int percent) {
    // Leaving the fit modes stops later resizes from changing the chosen zoom.
    mode_ = ZoomMode::Percent;
    ApplyZoom(std::clamp(percent, kMinZoom, kMaxZoom) / 100.0, true);
}

int ReportPreview::ZoomPercent() const {
    return static_cast<int>(std::lround(zoom_ * 100));
}

// Switching to Percent keeps the zoom as it is and only ends the refitting.
void ReportPreview::SetZoomMode(ZoomMode mode) {
    mode_ = mode;
    if (mode != ZoomMode::Percent) {
        FitZoom();
    }
}

void ReportPreview::FitZoom() {
    const PageSetup setup = report_ ? report_->Setup() : PageSetup{};
    const QSize view = scroll_->viewport()->size();
    // Room for the vertical scroll bar is taken off whether or not it is showing. For a view 820
    // pixels wide, a 20 pixel bar and 96 dpi, 780 pixels remain, about 206 mm, so a 210 mm page
    // gets a zoom of about 0.98.
    const double widthZoom =
        (view.width() - 2.0 * kGap - scroll_->verticalScrollBar()->sizeHint().width()) /
        PixelsPerMm(1.0) / setup.width;
    const double pageHeight =
        report_ && !report_->IsEmpty() ? report_->PageHeight(0) : setup.height;
    const double heightZoom = (view.height() - 2.0 * kGap) / PixelsPerMm(1.0) / pageHeight;
    // PageWidth ignores the height; otherwise the smaller zoom wins, so that the first page fits
    // both ways.
    double zoom = mode_ == ZoomMode::PageWidth ? widthZoom : std::min(widthZoom, heightZoom);
    zoom = std::clamp(zoom, kMinZoom / 100.0, kMaxZoom / 100.0);
    ApplyZoom(zoom, true);
}

void ReportPreview::ApplyZoom(double zoom, bool keepPage) {
    // Remembered first, because resizing the canvas can move the scroll bar and make ScrolledTo
    // change currentPage_.
    const int page = currentPage_;
    zoom_ = zoom;
    UpdateCanvas();
    if (keepPage && page > 0) {
        scrollingByCode_ = true;
        scroll_->verticalScrollBar()->setValue(PageTop(page - 1) - kGap / 2);
        scrollingByCode_ = false;
    }
}

void ReportPreview::UpdateCanvas() {
    if (!report_ || report_->IsEmpty()) {
        canvas_->resize(scroll_->viewport()->size());
        canvas_->Invalidate();
        return;
    }
    const double ppm = PixelsPerMm(zoom_);
    const int w = static_cast<int>(std::lround(report_->Setup().width * ppm));
    // At least as wide as the viewport, so that paintEvent can centre the page in it.
    canvas_->resize(std::max(w + 2 * kGap, scroll_->viewport()->width()),
                    PageTop(report_->PageCount()));
    canvas_->Invalidate();
}

void ReportPreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (mode_ != ZoomMode::Percent) {
        FitZoom();
    } else {
        // The zoom stays, but the canvas width still depends on the viewport.
        UpdateCanvas();
    }
}

bool ReportPreview::Find(const QString& text) {
    searchText_ = text;
    hit_ = {};
    if (!report_ || text.isEmpty()) {
        canvas_->update();
        return false;
    }
    // From the beginning of the current page: the hit "before" its first item.
    TextHit start;
    if (currentPage_ > 1) {
        // With page 3 current, the start is the last item of index 1, the second page, so the
        // search goes on into the third.
        start = TextHit{currentPage_ - 2,
                        static_cast<int>(report_->Page(currentPage_ - 2).items.size()) - 1};
    }
    hit_ = report_->Find(text, start);
    if (hit_.Found()) {
        GoToPage(hit_.page + 1);
    }
    // A repaint is enough, since the highlight is drawn over the cached images.
    canvas_->update();
    return hit_.Found();
}

bool ReportPreview::FindNext() {
    if (!report_ || searchText_.isEmpty()) {
        return false;
    }
    // After a search that found nothing, the next one starts again from the current page instead
    // of from a hit.
    if (!hit_.Found()) {
        return Find(searchText_);
    }
    hit_ = report_->Find(searchText_, hit_);
    if (hit_.Found()) {
        GoToPage(hit_.page + 1);
    }
    canvas_->update();
    return hit_.Found();
}

void ReportPreview::SetThumbnailsVisible(bool visible) {
    thumbnails_->setVisible(visible);
    // GoToPage leaves the selection alone while the list is hidden, so it is brought up to date
    // here.
    if (visible && currentPage_ > 0) {
        thumbnails_->setCurrentIndex(thumbnailModel_->index(currentPage_ - 1));
    }
}

bool ReportPreview::ThumbnailsVisible() const {
    // Reads the list's own setting; isVisible would also be false while the preview itself is not
    // on screen.
    return !thumbnails_->isHidden();
}

}  // namespace platform::report
