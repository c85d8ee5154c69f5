#pragma once

#include <QWidget>
#include <memory>

#include "platform/report/prepared_report.h"

class QListView;
class QScrollArea;

namespace platform::report {

class PreviewCanvas;
class ThumbnailModel;

// Shows the pages of a prepared report one below the other: zoom from 25 % to 500 %, fitted
// to the page width or to the whole page, page navigation, text search with next result
// and page thumbnails at the side. Pages are 1-based here, as the user counts them.
class ReportPreview : public QWidget {
    Q_OBJECT
public:
    enum class ZoomMode { Percent, PageWidth, WholePage };
    static constexpr int kMinZoom = 25;
    static constexpr int kMaxZoom = 500;

    explicit ReportPreview(QWidget* parent = nullptr);
    ~ReportPreview() override;

    void SetReport(std::shared_ptr<const PreparedReport> report);
    void Clear();
    const PreparedReport* Report() const { return report_.get(); }

    int PageCount() const;
    int CurrentPage() const { return currentPage_; }
    void GoToPage(int page);  // clamped to 1..PageCount()

    // The zoom as a percentage; a value outside 25..500 is clamped.
    void SetZoomPercent(int percent);
    int ZoomPercent() const;
    double Zoom() const { return zoom_; }
    void SetZoomMode(ZoomMode mode);
    ZoomMode Mode() const { return mode_; }

    // A new search from the start of the current page; FindNext goes on after the last hit.
    // Both answer whether the text was found (and show its page).
    bool Find(const QString& text);
    bool FindNext();
    const QString& SearchText() const { return searchText_; }
    bool LastSearchFound() const { return hit_.Found(); }
    TextHit LastHit() const { return hit_; }

    void SetThumbnailsVisible(bool visible);
    bool ThumbnailsVisible() const;

signals:
    void PageChanged(int page);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class PreviewCanvas;
    void ApplyZoom(double zoom, bool keepPage);
    void FitZoom();
    void UpdateCanvas();
    void ScrolledTo(int value);
    double PixelsPerMm(double zoom) const;
    int PageTop(int index) const;  // 0-based page, canvas pixels
    int PageAt(int y) const;       // the 0-based page at a canvas height

    std::shared_ptr<const PreparedReport> report_;
    QScrollArea* scroll_ = nullptr;
    PreviewCanvas* canvas_ = nullptr;
    QListView* thumbnails_ = nullptr;
    ThumbnailModel* thumbnailModel_ = nullptr;
    double zoom_ = 1.0;
    ZoomMode mode_ = ZoomMode::Percent;
    int currentPage_ = 0;
    bool scrollingByCode_ = false;
    QString searchText_;
    TextHit hit_;
};

}  // namespace platform::report
