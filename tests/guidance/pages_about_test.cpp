// The About page: its layout arithmetic and its drawing on a recording surface.
#include "guidance/pages_about.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guidance/pages_overview.h"
#include "platform/qt_graphics.h"
#include "support/recording_graphics.h"

namespace ostrevan::pages {
namespace {

using testing::DrawOp;
using testing::RecordingGraphics;

// The expected values encode the layout rules. x = w / 2 - 470, for example 984 gives 22. The gap
// is 50 from h = 600 up and drops 0.1 per pixel below that, so 500 gives 40 and 100 gives 0. Lines
// fall into groups 1 | 2-5 | 6-10 | 11 | 12-13 | 14-15 | 16, with 30 between the lines of a group
// and one gap between groups.
TEST(AboutLayout, LinesAndLogoStandAtTheirBaselines) {
    struct Case {
        const char* what;
        int w, h;
        double x, m;
    };
    const Case cases[] = {
        {"design size", 984, 690, 22, 50},
        {"exactly 600 tall keeps the full gap", 980, 600, 20, 50},
        {"one pixel short of 600", 980, 599, 20, 49.9},
        {"500 tall", 980, 500, 20, 40},
        {"the canvas of the smallest window", 984, 634, 22, 50},
        {"no lower bound on the gap", 980, 100, 20, 0},
        {"an odd width gives a half pixel", 985, 690, 22.5, 50},
        {"wider: the block stays centred", 1240, 690, 150, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AboutLayout l = LayoutAbout(c.w, c.h);
        // y0 is the first baseline: at the design height, 690 / 20 = 34.5.
        const double y0 = c.h / 20.0, m = c.m;
        const double expected[16] = {y0,
                                     y0 + m,           y0 + m + 30,      y0 + m + 60,      y0 + m + 90,
                                     y0 + 2 * m + 90,  y0 + 2 * m + 120, y0 + 2 * m + 150, y0 + 2 * m + 180,
                                     y0 + 2 * m + 210, y0 + 3 * m + 210, y0 + 4 * m + 210, y0 + 4 * m + 240,
                                     y0 + 5 * m + 240, y0 + 5 * m + 270, y0 + 6 * m + 270};
        EXPECT_NEAR(l.x, c.x, 1e-9);
        EXPECT_NEAR(l.gap, m, 1e-9);
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(l.lineY[i], expected[i], 1e-9) << "line " << i + 1;
        EXPECT_NEAR(l.logo.left, c.x + 230, 1e-9);
        EXPECT_NEAR(l.logo.top, y0 + 6 * m + 190, 1e-9);
        EXPECT_EQ(l.logo.width, 150);
        EXPECT_EQ(l.logo.height, 50);
    }
}

TEST(AboutLayout, DesignSizeNumbers) {
    const AboutLayout l = LayoutAbout(984, 690);
    const std::array<double, 16> lines = {34.5,  84.5,  114.5, 144.5, 174.5, 224.5, 254.5, 284.5,
                                          314.5, 344.5, 394.5, 444.5, 474.5, 524.5, 554.5, 604.5};
    EXPECT_EQ(l.lineY, lines);
    // The logo's top edge lies on line 14's baseline.
    EXPECT_EQ(l.logo.left, 252);
    EXPECT_EQ(l.logo.top, 524.5);
    EXPECT_EQ(l.logo.left + l.logo.width, 402);
    EXPECT_EQ(l.logo.top + l.logo.height, 574.5);
    EXPECT_EQ(LayoutAbout(980, 600).logo.left, 250);
}

// Draws the About page on a recording surface, by default at the design size, with the logo named
// by logo.
RecordingGraphics Draw(bool white, const std::string& logo, int w = 984, int h = 690) {
    RecordingGraphics g(w, h);
    DiagramStyle style;
    style.WhiteBackground = white;
    DrawAboutPage(g, style, logo);
    return g;
}

TEST(AboutPage, BackgroundTextAndLogoInOrder) {
    struct Case {
        bool white;
        Color fill;
    };
    for (const Case& c : {Case{false, RGB(245, 245, 200)}, Case{true, RGB(255, 255, 255)}}) {
        SCOPED_TRACE(c.white ? "white background" : "normal background");
        const RecordingGraphics g = Draw(c.white, kLogoPicture);
        // One background fill, sixteen lines, then one picture.
        ASSERT_EQ(g.ops.size(), 18u);
        EXPECT_EQ(g.ops.front().op, "FillRect");
        EXPECT_EQ(g.ops.front().nums, (std::vector<double>{0, 0, 984, 690}));
        // The background is filled in both styles, in cream or in white.
        EXPECT_EQ(g.ops.front().color, c.fill);
        const AboutLayout l = LayoutAbout(984, 690);
        for (int i = 0; i < 16; ++i) {
            const DrawOp& t = g.ops[static_cast<size_t>(i) + 1];
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(t.op, "DrawString");
            EXPECT_EQ(t.text, kAboutLines[i]);
            EXPECT_EQ(t.nums, (std::vector<double>{22, l.lineY[i], 0}));
            EXPECT_EQ(t.color, RGB(0, 0, 0));
            EXPECT_EQ(t.textSize, 20);
            EXPECT_EQ(t.font, "Helvetica");
            EXPECT_FALSE(t.bold);
        }
        // Last, so it lies over any text that reaches into its box.
        EXPECT_EQ(g.ops.back().op, "DrawPicture");
        EXPECT_EQ(g.ops.back().text, "Quillmosssmall.png");
        EXPECT_EQ(g.ops.back().nums, (std::vector<double>{252, 524.5, 150, 50}));
    }
}

TEST(AboutPage, WithoutTheLogoAllTextIsStillDrawn) {
    // With an empty logo name, DrawAboutPage draws no picture but keeps the fill and all sixteen
    // lines.
    const RecordingGraphics g = Draw(false, "");
    EXPECT_TRUE(g.All("DrawPicture").empty());
    EXPECT_EQ(g.All("DrawString").size(), 16u);
    EXPECT_EQ(g.ops.size(), 17u);
}

TEST(AboutPage, QuotedLines) {
    EXPECT_EQ(std::string(kAboutLines[0]).rfind("The Ostrevan software", 0), 0u);
    EXPECT_STREQ(kAboutLines[3], "life on land.  This software builds on 'Vesmire', 'Orlethe' and");
    EXPECT_STREQ(kAboutLines[4], "'Galdric' software and activities.");
    EXPECT_STREQ(kAboutLines[13], "Happy exploring,");
    const std::string line3 = kAboutLines[2];
    EXPECT_EQ(line3.substr(line3.size() - 10), "supporting");
}

// The pages carry no addresses and no links; the About page's own lines may be
// empty but never name a way to reach anyone outside the program.
TEST(Pages, NoAddressesOrLinks) {
    // Both pages' texts are gathered into one list so the same marks are checked on each line.
    std::vector<std::string> all(kAboutLines.begin(), kAboutLines.end());
    for (const char* line : kOverviewIntroduction) all.push_back(line);
    for (const std::string& line : all) {
        SCOPED_TRACE(line);
        for (const char* mark : {"http", "www.", "@", ".com", ".org", ".edu"})
            EXPECT_EQ(line.find(mark), std::string::npos) << mark;
    }
}

// With the page's real font the short closing lines end left of the logo, so
// the logo covers none of their text.
TEST(AboutPage, ClosingLinesEndLeftOfTheLogo) {
    // A real QPainter is used so that StringWidth measures with the actual font metrics rather
    // than the recorder's.
    QImage surface(984, 690, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&surface);
    QtGraphics g(painter, 984, 690);
    g.TextFont = "Helvetica";
    g.TextSize = 20;
    for (int line : {14, 15}) EXPECT_LT(g.StringWidth(kAboutLines[line - 1]), 230) << "line " << line;
}

}  // namespace
}  // namespace ostrevan::pages
