// The Overview page: its layout arithmetic and its drawing on a recording surface.
#include "guidance/pages_overview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guidance/pages_layout.h"
#include "support/recording_graphics.h"

namespace ostrevan::pages {
namespace {

using testing::DrawOp;
using testing::RecordingGraphics;

// The cases encode x = w / 2 - 470 with no clamp (900 gives -20) and a gap of 40 from h = 600 up,
// dropping 0.1 per pixel below that (544 gives 34.4, 200 gives 0).
TEST(OverviewLayout, LinesStandAtTheirBaselines) {
    // y0 = H / 20; introduction i at y0 + m + 30 (i - 1); heading j at
    // y0 + (j + 1) m + 30 j + 60; its description 30 lower and 20 further right.
    struct Case {
        const char* what;
        int w, h;
        double x, m;
    };
    const Case cases[] = {
        {"design size", 980, 600, 20, 40},
        {"exactly 600 tall keeps the full gap", 1000, 600, 30, 40},
        {"one pixel short of 600", 980, 599, 20, 39.9},
        {"the canvas of the smallest window", 980, 544, 20, 34.4},
        {"no lower bound on the gap", 980, 200, 20, 0},
        {"wider: the block stays centred", 1180, 600, 120, 40},
        {"an odd width gives a half pixel", 981, 600, 20.5, 40},
        {"narrower than the block", 900, 700, -20, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OverviewLayout l = LayoutOverview(c.w, c.h);
        const double y0 = c.h / 20.0;
        EXPECT_NEAR(l.x, c.x, 1e-9);
        EXPECT_NEAR(l.descriptionX, c.x + 20, 1e-9);
        EXPECT_NEAR(l.gap, c.m, 1e-9);
        EXPECT_NEAR(l.titleY, y0, 1e-9);
        // The introduction lines are 30 apart, starting one gap below the title.
        for (int i = 1; i <= 4; ++i) EXPECT_NEAR(l.introductionY[i - 1], y0 + c.m + 30 * (i - 1), 1e-9) << i;
        for (int j = 1; j <= 6; ++j) {
            EXPECT_NEAR(l.headingY[j - 1], y0 + (j + 1) * c.m + 30 * j + 60, 1e-9) << j;
            EXPECT_NEAR(l.descriptionY[j - 1], l.headingY[j - 1] + 30, 1e-9) << j;
        }
    }
}

TEST(OverviewLayout, DesignSizeInWholePixels) {
    // The design size gives y0 = 600 / 20 = 30 and m = 40, so heading 1 = 30 + 2 * 40 + 30 + 60 =
    // 200, and later headings are 70 apart.
    const OverviewLayout l = LayoutOverview(980, 600);
    EXPECT_EQ(l.titleY, 30);
    EXPECT_EQ(l.introductionY, (std::array<double, 4>{70, 100, 130, 160}));
    EXPECT_EQ(l.headingY, (std::array<double, 6>{200, 270, 340, 410, 480, 550}));
    EXPECT_EQ(l.descriptionY, (std::array<double, 6>{230, 300, 370, 440, 510, 580}));
    EXPECT_EQ(l.descriptionX, 40);
    // The title starts lower on a small canvas.
    EXPECT_NEAR(LayoutOverview(980, 544).titleY, 27.2, 1e-12);
}

// Draws the Overview page with popup item index. When drawn is given, it receives
// DrawOverviewPage's result.
RecordingGraphics Draw(int w, int h, bool white, int index = 0, bool* drawn = nullptr) {
    RecordingGraphics g(w, h);
    DiagramStyle style;
    style.WhiteBackground = white;
    const bool result = DrawOverviewPage(g, style, index);
    if (drawn) *drawn = result;
    return g;
}

TEST(OverviewPage, EveryTextInOrderWithItsStyleAndPlace) {
    for (bool white : {false, true}) {
        SCOPED_TRACE(white ? "white background" : "normal background");
        const RecordingGraphics g = Draw(980, 600, white);
        const std::vector<DrawOp> texts = g.All("DrawString");
        // One title, four introduction lines, and six headings each followed by a description make
        // 17 strings.
        ASSERT_EQ(texts.size(), 17u);
        struct Expected {
            std::string text;
            double x, y, size;
            bool bold;
        };
        // Only the title is drawn at size 24; the headings share its bold but use size 20.
        std::vector<Expected> expected = {{"Ostrevan", 20, 30, 24, true}};
        for (int i = 0; i < 4; ++i) expected.push_back({kOverviewIntroduction[i], 20, 70.0 + 30 * i, 20, false});
        for (int j = 0; j < 6; ++j) {
            // Headings and descriptions alternate, each pair 70 below the last, with the
            // description indented to x = 40.
            expected.push_back({kOverviewTabs[j].heading, 20, 200.0 + 70 * j, 20, true});
            expected.push_back({kOverviewTabs[j].description, 40, 230.0 + 70 * j, 20, false});
        }
        for (size_t k = 0; k < texts.size(); ++k) {
            SCOPED_TRACE(expected[k].text);
            EXPECT_EQ(texts[k].text, expected[k].text);
            EXPECT_EQ(texts[k].nums, (std::vector<double>{expected[k].x, expected[k].y, 0}));
            EXPECT_EQ(texts[k].textSize, expected[k].size);
            EXPECT_EQ(texts[k].bold, expected[k].bold);
            EXPECT_EQ(texts[k].font, "Helvetica");
            EXPECT_EQ(texts[k].color, RGB(0, 0, 0));
        }
    }
}

TEST(OverviewPage, BackgroundIsFilledOnlyWhenWhite) {
    const RecordingGraphics normal = Draw(990, 610, false);
    // The normal background draws no fill, so the canvas shows what lies beneath it.
    EXPECT_TRUE(normal.All("FillRect").empty());
    const RecordingGraphics white = Draw(990, 610, true);
    ASSERT_FALSE(white.ops.empty());
    EXPECT_EQ(white.ops.front().op, "FillRect");
    EXPECT_EQ(white.ops.front().nums, (std::vector<double>{0, 0, 990, 610}));
    EXPECT_EQ(white.ops.front().color, RGB(255, 255, 255));
    EXPECT_EQ(white.All("FillRect").size(), 1u);
}

TEST(OverviewPage, OnlyTheFirstPopupItemHasText) {
    // Indices 1, 2 and -1 draw no text and return false, yet the white fill is still drawn, so the
    // fill does not depend on the index.
    for (int index : {1, 2, -1}) {
        for (bool white : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "item " << index << (white ? ", white" : ""));
            bool drawn = true;
            const RecordingGraphics g = Draw(980, 600, white, index, &drawn);
            EXPECT_FALSE(drawn);
            EXPECT_TRUE(g.All("DrawString").empty());
            EXPECT_EQ(g.ops.size(), white ? 1u : 0u);
        }
    }
    bool drawn = false;
    Draw(980, 600, false, 0, &drawn);
    EXPECT_TRUE(drawn);
}

TEST(OverviewPage, QuotedTextsAndTheParagraphTheyContinue) {
    EXPECT_STREQ(kOverviewTitle, "Ostrevan");
    // Lines 1 to 3 are one sentence broken at fixed places.
    const std::string line1 = kOverviewIntroduction[0], line2 = kOverviewIntroduction[1];
    EXPECT_EQ(line1.substr(line1.size() - 11), "water cycle");
    EXPECT_EQ(line2.substr(0, 3), "(so");
    EXPECT_EQ(line2.substr(line2.size() - 7), "complex");
    EXPECT_STREQ(kOverviewIntroduction[2],
                 "processes. Click the 'Quillmoss' icon to review summaries of big ideas and answers to challenges.");
    const char* const headings[] = {"Vertical Atmosphere", "Ideal Gas Law", "Cloud Basics",
                                    "Buoyancy",            "Moutains",      "Convergence"};
    for (int j = 0; j < 6; ++j) EXPECT_STREQ(kOverviewTabs[j].heading, headings[j]);
    EXPECT_STREQ(kOverviewTabs[3].description,
                 "- One way to create clouds is to heat the surface air so it rises - but how high will it go?.");
    // Every description begins with a dash and a space.
    for (const auto& tab : kOverviewTabs) EXPECT_EQ(std::string(tab.description).substr(0, 2), "- ");
}

}  // namespace
}  // namespace ostrevan::pages
