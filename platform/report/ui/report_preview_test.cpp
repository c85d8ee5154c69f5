/*
 * Drives the preview widget through its public calls and checks the state its getters report. The
 * fixture prepares a report from customer data, shows a widget of fixed size and hands it the
 * report, so each test starts with a fresh preview. Navigation, zoom limits and fitting, search
 * and the thumbnail switch are then tested on that widget.
 */
#include "platform/report/ui/report_preview.h"

#include <gtest/gtest.h>

#include "platform/report/report_engine.h"
#include "platform/report/testing/customer_fixture.h"
#include "platform/report/testing/test_app.h"

namespace platform::report {
namespace {

class Preview : public ::testing::Test {
protected:
    void SetUp() override {
        testing::EnsureApplication();
        report_ = std::make_shared<const PreparedReport>(
            PrepareReport(testing::CustomerReport(), testing::CustomerData(120, 25)));
        owned_ = std::make_unique<ReportPreview>();
        // The fitted zooms depend on the room the widget has, so a fixed size keeps them
        // repeatable.
        owned_->resize(800, 600);
        owned_->show();
        owned_->SetReport(report_);
    }
    std::shared_ptr<const PreparedReport> report_;
    std::unique_ptr<ReportPreview> owned_;  // widgets only after the application exists
    ReportPreview& preview() { return *owned_; }
};

TEST_F(Preview, ShowsThePagesAndMovesBetweenThem) {
    // With only two pages, page 2 would already be the last: the jump to 1000 would move nothing
    // and the three changes expected below would not happen.
    ASSERT_GE(report_->PageCount(), 3);
    EXPECT_EQ(preview().PageCount(), report_->PageCount());
    EXPECT_EQ(preview().CurrentPage(), 1);
    int changes = 0;
    // Connected after SetReport, so only the moves below count: 1 to 2, 2 to the last page, and
    // back to 1.
    QObject::connect(&preview(), &ReportPreview::PageChanged, [&](int) { ++changes; });
    preview().GoToPage(2);
    EXPECT_EQ(preview().CurrentPage(), 2);
    preview().GoToPage(1000);
    EXPECT_EQ(preview().CurrentPage(), preview().PageCount());
    preview().GoToPage(-5);
    EXPECT_EQ(preview().CurrentPage(), 1);
    EXPECT_EQ(changes, 3);
    preview().Clear();
    EXPECT_EQ(preview().PageCount(), 0);
    EXPECT_EQ(preview().CurrentPage(), 0);
}

TEST_F(Preview, KeepsTheZoomWithinItsLimits) {
    preview().SetZoomPercent(80);
    EXPECT_EQ(preview().ZoomPercent(), 80);
    preview().SetZoomPercent(1000);
    EXPECT_EQ(preview().ZoomPercent(), ReportPreview::kMaxZoom);
    preview().SetZoomPercent(5);
    EXPECT_EQ(preview().ZoomPercent(), ReportPreview::kMinZoom);
    // Fitting: the whole page is never larger than the page width.
    preview().GoToPage(2);
    preview().SetZoomMode(ReportPreview::ZoomMode::PageWidth);
    // Read before the next mode is set, because ZoomPercent tells only the zoom now in force.
    const int width = preview().ZoomPercent();
    preview().SetZoomMode(ReportPreview::ZoomMode::WholePage);
    const int whole = preview().ZoomPercent();
    EXPECT_GT(width, whole);
    EXPECT_GE(whole, ReportPreview::kMinZoom);
    EXPECT_EQ(preview().CurrentPage(), 2);
    EXPECT_EQ(preview().Mode(), ReportPreview::ZoomMode::WholePage);
}

TEST_F(Preview, FindsTheNextResultOnLaterPages) {
    ASSERT_TRUE(preview().Find("Página"));
    EXPECT_EQ(preview().CurrentPage(), 1);
    ASSERT_TRUE(preview().FindNext());
    EXPECT_EQ(preview().CurrentPage(), 2);
    ASSERT_TRUE(preview().Find("cliente 120"));
    EXPECT_EQ(preview().CurrentPage(), preview().PageCount());
    // A failed search replaces the earlier hit, so LastSearchFound turns false although the search
    // before it succeeded.
    EXPECT_FALSE(preview().Find("não existe"));
    EXPECT_FALSE(preview().LastSearchFound());
}

TEST_F(Preview, TogglesThumbnails) {
    EXPECT_FALSE(preview().ThumbnailsVisible());
    preview().SetThumbnailsVisible(true);
    EXPECT_TRUE(preview().ThumbnailsVisible());
    preview().GoToPage(2);
    preview().SetThumbnailsVisible(false);
    EXPECT_FALSE(preview().ThumbnailsVisible());
}

}  // namespace
}  // namespace platform::report
