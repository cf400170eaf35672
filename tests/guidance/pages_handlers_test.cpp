// The Overview and About pages in the real main window.
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/window_fixture.h"
#include "app/tamrel.h"
#include "guidance/pages_about.h"
#include "support/recording_graphics.h"

namespace ostrevan {
namespace {

using testing::RecordingGraphics;

class PagesWindow : public testing::WindowTest {
protected:
    // The colour the canvas shows at (x, y) as the window paints it.
    static QColor Shown(QWidget* canvas, int x, int y) { return canvas->grab().toImage().pixelColor(x, y); }

};

TEST_F(PagesWindow, OverviewPaintEmptiesTheLabelOnlyWhenItDrawsText) {
    Label* label = window->OverviewLabel();
    Canvas* canvas = window->IntroductionCanvas();
    // The count is read first, so the checks below measure only the refreshes caused by the popup
    // changes.
    const int refreshes = canvas->RefreshCount();
    label->SetText("left over");
    // Item 2 is not the first item, so painting must draw no text and leave the label's old text
    // alone.
    window->IntroductionPopupMenu()->SetListIndex(2);
    EXPECT_EQ(canvas->RefreshCount(), refreshes + 1);  // the Change handler asks for a repaint
    RecordingGraphics hidden(canvas->width(), canvas->height());
    window->IntroductionCanvas_Paint(hidden);
    EXPECT_TRUE(hidden.All("DrawString").empty());
    EXPECT_EQ(label->Text(), "left over");

    // Back on item 0 the page draws its seventeen strings and the label is emptied.
    window->IntroductionPopupMenu()->SetListIndex(0);
    EXPECT_EQ(canvas->RefreshCount(), refreshes + 2);
    RecordingGraphics shown(canvas->width(), canvas->height());
    window->IntroductionCanvas_Paint(shown);
    EXPECT_EQ(shown.All("DrawString").size(), 17u);
    EXPECT_EQ(label->Text(), "");
}

TEST_F(PagesWindow, PagesFollowTheWindowSizeAndBackground) {
    struct Case {
        int width, height;  // window content
        bool white;
    };
    for (const Case& c : {Case{1024, 756, false}, Case{1024, 700, true}, Case{1225, 801, false}}) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        // The difference between height() and Height() is added so that the content area becomes
        // c.height.
        window->resize(c.width, c.height + (window->height() - window->Height()));
        QCoreApplication::processEvents();
        window->style.WhiteBackground = c.white;
        // Both canvases keep 20 pixels left and the design distances right and below.
        Canvas* overview = window->IntroductionCanvas();
        Canvas* about = window->AboutCanvas();
        // Both canvases follow the window: 44 pixels narrower and 66 pixels shorter than the
        // content.
        EXPECT_EQ(overview->width(), c.width - 44);
        EXPECT_EQ(about->height(), c.height - 66);

        RecordingGraphics o(overview->width(), overview->height());
        window->IntroductionCanvas_Paint(o);
        const std::vector<testing::DrawOp> title = o.All("DrawString");
        ASSERT_FALSE(title.empty());
        // These are the layout rules applied to the canvas's current size: x = width / 2 - 470 and
        // y = height / 20.
        EXPECT_DOUBLE_EQ(title.front().nums[0], overview->width() / 2.0 - 470);
        EXPECT_DOUBLE_EQ(title.front().nums[1], overview->height() / 20.0);
        // The Overview fills its background only when it is white.
        EXPECT_EQ(o.All("FillRect").size(), c.white ? 1u : 0u);

        window->NavigationTabPanel()->SetValue(kAboutPage);
        QCoreApplication::processEvents();
        // Pixel (2, 2) lies inside the About page's full-canvas fill.
        const QColor corner = Shown(about, 2, 2);
        EXPECT_EQ(corner, c.white ? QColor(255, 255, 255) : QColor(245, 245, 200));
        window->NavigationTabPanel()->SetValue(kOverviewPage);
    }
}

TEST_F(PagesWindow, AboutDrawsTheLogoThatTheAccessorGives) {
    ASSERT_FALSE(window->Quillmosssmall().isNull()) << "the logo is delivered with the program";
    Canvas* about = window->AboutCanvas();
    RecordingGraphics g(about->width(), about->height());
    window->AboutCanvas_Paint(g);
    const auto pictures = g.All("DrawPicture");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].text, pages::kLogoPicture);
    const pages::AboutLayout l = pages::LayoutAbout(about->width(), about->height());
    EXPECT_EQ(pictures[0].nums, (std::vector<double>{l.logo.left, l.logo.top, 150, 50}));

    // On screen the logo covers its box: its pixels are not the page's background there.
    window->NavigationTabPanel()->SetValue(kAboutPage);
    QCoreApplication::processEvents();
    const QImage shown = about->grab().toImage();
    int differing = 0;
    // Only the box's interior is scanned, a one-pixel border in from each edge, counting pixels
    // that differ from the cream background.
    for (int y = static_cast<int>(l.logo.top) + 1; y < l.logo.top + 49; ++y)
        for (int x = static_cast<int>(l.logo.left) + 1; x < l.logo.left + 149; ++x)
            if (shown.pixelColor(x, y) != QColor(245, 245, 200)) ++differing;
    // More than a tenth of the 7500 box pixels, so more than 750, must differ from the background.
    EXPECT_GT(differing, 150 * 50 / 10);
}

}  // namespace
}  // namespace ostrevan
