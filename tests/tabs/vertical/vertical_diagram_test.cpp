/*
 * Checks the vertical-profile diagram by rendering it into a RecordingGraphics surface. The
 * surface logs every draw call as a DrawOp with its op name, numbers, text, pen, colour and font,
 * and the tests pick calls out by op, position or colour. Render copies the shared default style,
 * sets the background flag and calls DrawVerticalAtmosphere against one Atmosphere that is built
 * once for the suite. Scale rebuilds the diagram's vertical mapping, so expected y positions come
 * from VerticalScale::Y rather than hand-typed pixels. At 800×700 the frame runs from x 80 to 780
 * and from y 105 to 595, and most filters below key on those edges.
 */
#include "tabs/vertical/vertical_diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "physics/atmosphere.h"
#include "tabs/vertical/vertical_layout.h"
#include "support/recording_graphics.h"

namespace ostrevan {
namespace {

using ostrevan::testing::DrawOp;
using ostrevan::testing::RecordingGraphics;
using vertical::PlotFrame;
using vertical::VerticalScale;

// MarkerLabels finds markers only by this exact string, so a marker label drawn with any other
// wording is not counted by the tests below.
constexpr const char* kTopLabel = "Top of Troposphere";

class VerticalDiagramTest : public ::testing::Test {
protected:
    // One atmosphere serves every test in the suite, so a test that changed it would affect the
    // tests after it; TearDownTestSuite frees it and clears the pointer.
    static void SetUpTestSuite() { atm = new Atmosphere(); }
    static void TearDownTestSuite() {
        delete atm;
        atm = nullptr;
    }

    // Works on a copy of the shared style, so setting WhiteBackground never alters the static one;
    // the surface is returned together with its recorded ops.
    static RecordingGraphics Render(const VerticalSelection& sel, int w = 800, int h = 700, bool white = false) {
        RecordingGraphics g(w, h);
        DiagramStyle s = style;
        s.WhiteBackground = white;
        DrawVerticalAtmosphere(g, *atm, s, sel);
        return g;
    }
    // Uses the same frame and scale the diagram uses for this axis and size; in axis 0 the scale
    // maps kilometres, e.g. Y(11) = 595 - 11 × 24.5 = 325.5 at 800×700, since 490 px span 20 km.
    static VerticalScale Scale(int axis, int w = 800, int h = 700) {
        return vertical::VerticalScaleFor(axis, vertical::VerticalPlotFrame(w, h), atm->cLog10);
    }

    static std::vector<DrawOp> Select(const RecordingGraphics& g, const std::function<bool(const DrawOp&)>& keep) {
        std::vector<DrawOp> out;
        for (const DrawOp& o : g.ops)
            if (keep(o)) out.push_back(o);
        return out;
    }
    // A dot is a one-pixel segment in gPen, either (x,y)-(x+1,y) or (x,y)-(x,y+1); grid and marker
    // dots both match, so callers tell them apart by colour or by whether they come before the
    // frame.
    static bool IsDot(const DrawOp& o) {
        if (o.op != "DrawLine" || o.pen != style.gPen) return false;
        const double dx = o.nums[2] - o.nums[0], dy = o.nums[3] - o.nums[1];
        return (dx == 1 && dy == 0) || (dx == 0 && dy == 1);
    }
    // Grid dots: the 1-pixel gColor segments drawn before the frame.
    static std::vector<DrawOp> GridDots(const RecordingGraphics& g) {
        std::vector<DrawOp> out;
        for (const DrawOp& o : g.ops) {
            // Stops at the first DrawRect because marker dots are drawn after the frame in the
            // same pen, and scanning on would count them as grid.
            if (o.op == "DrawRect") break;
            if (IsDot(o)) out.push_back(o);
        }
        return out;
    }
    static std::vector<DrawOp> MarkerLabels(const RecordingGraphics& g) {
        return Select(g, [](const DrawOp& o) { return o.op == "DrawString" && o.text == kTopLabel; });
    }
    // Marker dots are told from grid dots only by colour, so a marker drawn in gColor would not be
    // counted here.
    static std::vector<DrawOp> MarkerDots(const RecordingGraphics& g) {
        return Select(g, [](const DrawOp& o) { return IsDot(o) && o.color != style.gColor; });
    }
    // Curve segments are the lines drawn in vPen, returned in drawing order: profile 1's segments
    // first, then profile 2's.
    static std::vector<DrawOp> CurveLines(const RecordingGraphics& g) {
        return Select(g, [](const DrawOp& o) { return o.op == "DrawLine" && o.pen == style.vPen; });
    }
    // Matches y within 1e-9, which is how tests pick out one text row, e.g. 1.05 × 595 = 624.75
    // for the bottom tick labels.
    static std::vector<DrawOp> StringsAtY(const RecordingGraphics& g, double y) {
        return Select(g, [y](const DrawOp& o) { return o.op == "DrawString" && std::fabs(o.nums[1] - y) < 1e-9; });
    }
    // Legend lines: right of the marker labels, inside the frame.
    static std::vector<DrawOp> Legend(const RecordingGraphics& g) {
        return Select(g, [](const DrawOp& o) {
            // x ≥ 500 leaves out the marker label at x 360, and the strict y bounds leave out the
            // axis rows on and outside the frame edges at 105 and 595.
            return o.op == "DrawString" && o.nums[0] >= 500 && o.nums[1] > 105 && o.nums[1] < 595;
        });
    }
    static std::vector<std::string> TextsOf(const std::vector<DrawOp>& ops) {
        std::vector<std::string> out;
        for (const DrawOp& o : ops) out.push_back(o.text);
        return out;
    }

    static Atmosphere* atm;
    // Default-constructed style; tests compare colours and pens against its fields, so they follow
    // whatever DiagramStyle defaults to.
    static const DiagramStyle style;
};
Atmosphere* VerticalDiagramTest::atm = nullptr;
const DiagramStyle VerticalDiagramTest::style{};

// Default selection at 800×700: one unfilled frame, the title, the bottom and top axes, the
// altitude axis, two curves, the legend and one tropopause marker, each checked in pixels.
TEST_F(VerticalDiagramTest, DesignStateOnTheExportSurface) {
    const RecordingGraphics g = Render(VerticalSelection{});
    const VerticalScale v = Scale(0);

    const auto rects = g.All("DrawRect");
    ASSERT_EQ(rects.size(), 1u);
    // DrawRect takes x, y, width, height: 701 = 780 - 80 + 1 and 491 = 595 - 105 + 1, so both edge
    // pixels lie inside the frame.
    EXPECT_EQ(rects[0].nums, (std::vector<double>{80, 105, 701, 491}));
    EXPECT_EQ(rects[0].color, style.gColor);
    EXPECT_TRUE(g.All("FillRect").empty());

    const auto title = Select(g, [](const DrawOp& o) { return o.text == "Atmospheric Vertical Profiles"; });
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].nums, (std::vector<double>{270, 40, 0}));
    EXPECT_EQ(title[0].textSize, 24);
    EXPECT_EQ(title[0].font, "Helvetica");
    EXPECT_EQ(title[0].color, style.gColor);

    // Bottom axis: temperature in v1Color, ticked at both ends.
    const auto bottom = StringsAtY(g, 1.05 * 595);
    ASSERT_EQ(bottom.size(), 11u);
    EXPECT_EQ(bottom.front().text, "-105");
    // Each label starts 12 px left of its tick, so -105 sits at 80 - 12 and 45 sits at 780 - 12.
    EXPECT_DOUBLE_EQ(bottom.front().nums[0], 80 - 12);
    EXPECT_EQ(bottom.back().text, "45");
    EXPECT_DOUBLE_EQ(bottom.back().nums[0], 780 - 12);
    for (const DrawOp& o : bottom) {
        EXPECT_EQ(o.color, style.v1Color);
        EXPECT_EQ(o.textSize, 14);
    }
    const auto bottomTicks = Select(g, [](const DrawOp& o) {
        // Bottom ticks run 5 px straight down from the frame edge at 595.
        return o.op == "DrawLine" && o.nums[1] == 595 && o.nums[3] == 600 && o.nums[0] == o.nums[2];
    });
    ASSERT_EQ(bottomTicks.size(), 11u);
    EXPECT_EQ(bottomTicks[0].color, style.gColor);
    const auto bottomTitle = StringsAtY(g, 1.11 * 595);
    ASSERT_EQ(bottomTitle.size(), 1u);
    EXPECT_EQ(bottomTitle[0].text, atm->VariableName[3]);
    // 430 is the frame's middle x, (80 + 780) / 2, and the title starts 120 px left of it.
    EXPECT_EQ(bottomTitle[0].nums[0], 430 - 120);
    EXPECT_EQ(bottomTitle[0].textSize, 16);

    // Top axis: dew point in v2Color.
    const auto top = StringsAtY(g, 105 - 12.5);
    ASSERT_EQ(top.size(), 11u);
    EXPECT_EQ(top[0].color, style.v2Color);
    const auto topTitle = StringsAtY(g, 105 - 33.75);
    ASSERT_EQ(topTitle.size(), 1u);
    EXPECT_EQ(topTitle[0].text, atm->VariableName[4]);
    EXPECT_EQ(topTitle[0].color, style.v2Color);

    // Vertical axis: 0..20 km, labels left of the frame, the title turned.
    const auto left = Select(g, [](const DrawOp& o) { return o.op == "DrawString" && o.nums[0] == 55; });
    ASSERT_EQ(left.size(), 11u);
    EXPECT_EQ(left.front().text, "0");
    // Each label is drawn 5 px below its value's y, so 0 km lands at 595 + 5 and 20 km at 105 + 5.
    EXPECT_DOUBLE_EQ(left.front().nums[1], 595 + 5);
    EXPECT_EQ(left.back().text, "20");
    EXPECT_DOUBLE_EQ(left.back().nums[1], 105 + 5);
    const auto shapes = g.All("DrawTextShape");
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].text, "Altitude above Sea Level [km]");
    // 350 = (105 + 595) / 2, the vertical middle of the frame.
    EXPECT_EQ(shapes[0].nums, (std::vector<double>{30, 350, -1.57}));
    EXPECT_EQ(shapes[0].textSize, 16);
    EXPECT_EQ(shapes[0].color, style.gColor);

    // Two 20-segment curves from 0 km to 20 km, profile 2 over profile 1.
    const auto curves = CurveLines(g);
    // Each profile draws 20 segments here; EveryCombination ties this count to nLevels - 1 per
    // profile.
    ASSERT_EQ(curves.size(), 40u);
    EXPECT_EQ(curves[0].color, style.v1Color);
    EXPECT_EQ(curves[20].color, style.v2Color);
    EXPECT_DOUBLE_EQ(curves[0].nums[1], 595);
    EXPECT_DOUBLE_EQ(curves[19].nums[3], 105);
    // The bottom axis maps -105..45 onto 700 px, so x = 80 + (T + 105) × 700 / 150, with T =
    // atm->atmVariable(1, 1, 3).
    EXPECT_NEAR(curves[0].nums[0], 80 + (atm->atmVariable(1, 1, 3) + 105) * 700 / 150, 1e-9);

    // Legend, names as stored.
    const auto legend = Legend(g);
    ASSERT_EQ(legend.size(), 4u);
    EXPECT_EQ(TextsOf(legend), (std::vector<std::string>{atm->ProfileName[1], atm->VariableName[3],
                                                         atm->ProfileName[1], atm->VariableName[4]}));
    // Legend entries come in pairs, one pair per curve, 50 px apart; the second line of each pair
    // sits 40 px right of and 20 px below the first and takes the curve's colour.
    EXPECT_EQ(legend[0].nums, (std::vector<double>{500, 145, 0}));
    EXPECT_EQ(legend[1].nums, (std::vector<double>{540, 165, 0}));
    EXPECT_EQ(legend[2].nums, (std::vector<double>{500, 195, 0}));
    EXPECT_EQ(legend[3].nums, (std::vector<double>{540, 215, 0}));
    EXPECT_EQ(legend[1].color, style.v1Color);
    EXPECT_EQ(legend[3].color, style.v2Color);

    // Profile 1's tropopause at 11 km in oColor; none for the dew point.
    const auto labels = MarkerLabels(g);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].color, style.oColor);
    EXPECT_EQ(labels[0].textSize, 14);
    EXPECT_DOUBLE_EQ(labels[0].nums[0], 360);
    // The label sits at x 360, 10 px above the marker line.
    EXPECT_DOUBLE_EQ(labels[0].nums[1], v.Y(11) - 10);
    const auto dots = MarkerDots(g);
    // 234 dots are one every 3 px across the 700 px width: offsets 0, 3, ..., 699, starting from x
    // 80.
    ASSERT_EQ(dots.size(), 234u);
    EXPECT_EQ(dots.front().nums, (std::vector<double>{80, v.Y(11), 81, v.Y(11)}));
    EXPECT_EQ(dots.back().nums, (std::vector<double>{779, v.Y(11), 780, v.Y(11)}));
    EXPECT_EQ(dots.front().pen, style.gPen);
}

TEST_F(VerticalDiagramTest, PageCanvasSize) {
    struct Case {
        int axis;
        double labelX, titleX;
    };
    // At 750×685 the frame edges are 0.1 × 750 = 75, 0.15 × 685 = 102.75, 0.975 × 750 = 731.25 and
    // 0.85 × 685 = 582.25, the same fractions that give 80, 105, 780 and 595 at 800×700.
    for (const Case& c : {Case{0, 50, 25}, Case{1, 37.5, 20}, Case{2, 37.5, 20}}) {
        SCOPED_TRACE(::testing::Message() << "axis " << c.axis);
        VerticalSelection sel;
        sel.verticalAxisIndex = c.axis;
        const RecordingGraphics g = Render(sel, 750, 685);
        const auto rects = g.All("DrawRect");
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_DOUBLE_EQ(rects[0].nums[0], 75);
        EXPECT_DOUBLE_EQ(rects[0].nums[1], 102.75);
        EXPECT_DOUBLE_EQ(rects[0].nums[2], 731.25 - 75 + 1);
        EXPECT_DOUBLE_EQ(rects[0].nums[3], 582.25 - 102.75 + 1);
        EXPECT_EQ(StringsAtY(g, 90.25).size(), 11u);  // top tick labels
        // 69 = 102.75 - 33.75, the same offset from the frame that gives 71.25 at 700 px height.
        const auto topTitle = StringsAtY(g, 69);
        ASSERT_EQ(topTitle.size(), 1u);
        EXPECT_EQ(topTitle[0].text, atm->VariableName[4]);
        // Left labels sit 25 px left of the frame in km mode (75 - 25 = 50) and 37.5 px left in
        // pressure mode; km mode has 11 labels, pressure mode 10.
        const auto left = Select(g, [&](const DrawOp& o) { return o.op == "DrawString" && o.nums[0] == c.labelX; });
        EXPECT_EQ(left.size(), c.axis == 0 ? 11u : 10u);
        const auto shapes = g.All("DrawTextShape");
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_DOUBLE_EQ(shapes[0].nums[0], c.titleX);
        EXPECT_DOUBLE_EQ(shapes[0].nums[1], (102.75 + 582.25) / 2);
    }
}

// Puts each DrawString into a group by its position or text and checks size, colour, font, weight
// and the third number; the group counts must add up to the total of DrawString calls.
TEST_F(VerticalDiagramTest, EveryTextHasItsSizeAndColour) {
    struct Group {
        const char* name;
        std::function<bool(const DrawOp&)> match;
        size_t count;
        double size;
        std::vector<Color> colours;  // one for all, or one per text
    };
    const std::vector<Group> groups = {
        {"title", [](const DrawOp& o) { return o.nums[1] == 40; }, 1, 24, {style.gColor}},
        {"bottom labels", [](const DrawOp& o) { return o.nums[1] == 1.05 * 595; }, 11, 14, {style.v1Color}},
        {"bottom title", [](const DrawOp& o) { return o.nums[1] == 1.11 * 595; }, 1, 16, {style.v1Color}},
        {"top labels", [](const DrawOp& o) { return o.nums[1] == 92.5; }, 11, 14, {style.v2Color}},
        {"top title", [](const DrawOp& o) { return o.nums[1] == 71.25; }, 1, 16, {style.v2Color}},
        {"vertical labels", [](const DrawOp& o) { return o.nums[0] == 55; }, 11, 14, {style.gColor}},
        {"legend", [](const DrawOp& o) { return o.nums[0] >= 500 && o.nums[1] > 105 && o.nums[1] < 595; }, 4, 16,
         {style.v1Color, style.v1Color, style.v2Color, style.v2Color}},
        {"marker label", [](const DrawOp& o) { return o.text == kTopLabel; }, 1, 14, {style.oColor}},
    };
    const RecordingGraphics g = Render(VerticalSelection{});
    size_t texts = 0;
    for (const Group& group : groups) {
        SCOPED_TRACE(group.name);
        const auto found = Select(g, [&](const DrawOp& o) { return o.op == "DrawString" && group.match(o); });
        ASSERT_EQ(found.size(), group.count);
        texts += found.size();
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].textSize, group.size) << found[i].text;
            // A single listed colour applies to the whole group; otherwise colours are matched in
            // drawing order.
            EXPECT_EQ(found[i].color, group.colours.size() == 1 ? group.colours[0] : group.colours[i]) << found[i].text;
            EXPECT_EQ(found[i].font, "Helvetica");
            EXPECT_FALSE(found[i].bold);
            EXPECT_EQ(found[i].nums[2], 0);  // no wrapping
        }
    }
    EXPECT_EQ(g.All("DrawString").size(), texts);  // no stray text
}

TEST_F(VerticalDiagramTest, TickMarksPointAwayFromTheFrame) {
    for (int axis : {0, 1, 2}) {
        SCOPED_TRACE(::testing::Message() << "axis " << axis);
        VerticalSelection sel;
        sel.verticalAxisIndex = axis;
        const RecordingGraphics g = Render(sel);
        const VerticalScale v = Scale(axis);
        const auto ticks = Select(g, [](const DrawOp& o) {
            // Picks every line exactly 5 px long and requires each one to be a tick on the bottom,
            // top or left frame edge.
            return o.op == "DrawLine" && std::hypot(o.nums[2] - o.nums[0], o.nums[3] - o.nums[1]) == 5;
        });
        std::vector<DrawOp> bottom, top, left;
        for (const DrawOp& o : ticks) {
            EXPECT_EQ(o.color, style.gColor);
            EXPECT_EQ(o.pen, style.gPen);
            if (o.nums[1] == 595 && o.nums[3] == 600 && o.nums[0] == o.nums[2]) bottom.push_back(o);
            else if (o.nums[1] == 105 && o.nums[3] == 100 && o.nums[0] == o.nums[2]) top.push_back(o);
            else if (o.nums[0] == 80 && o.nums[2] == 75 && o.nums[1] == o.nums[3]) left.push_back(o);
            else ADD_FAILURE() << "stray tick at " << o.nums[0] << ", " << o.nums[1];
        }
        ASSERT_EQ(bottom.size(), 11u);
        ASSERT_EQ(top.size(), 11u);
        for (size_t i = 0; i < 11; ++i) {
            // Tick i marks -105 + 15i on the temperature scale, so x = 80 + 15i × 700 / 150 = 80 +
            // 70i, running from 80 to 780.
            const double x = 80 + (-105 + 15.0 * static_cast<double>(i) + 105) * 700 / 150;
            EXPECT_NEAR(bottom[i].nums[0], x, 1e-9);
            EXPECT_NEAR(top[i].nums[0], x, 1e-9);
        }
        // Height mode ticks every 2 km from 0; both pressure modes tick from 100 to 1000 mb,
        // giving 10 ticks instead of 11.
        const std::vector<double> values = axis == 0 ? std::vector<double>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}
                                                     : std::vector<double>{100, 200, 300, 400, 500,
                                                                           600, 700, 800, 900, 1000};
        ASSERT_EQ(left.size(), values.size());
        for (size_t i = 0; i < values.size(); ++i) EXPECT_DOUBLE_EQ(left[i].nums[1], v.Y(values[i])) << values[i];
    }
}

TEST_F(VerticalDiagramTest, WhiteBackgroundIsFilledFirst) {
    const RecordingGraphics white = Render(VerticalSelection{}, 640, 480, true);
    ASSERT_FALSE(white.ops.empty());
    // The fill must be the very first op, so that everything else is drawn over it.
    EXPECT_EQ(white.ops[0].op, "FillRect");
    EXPECT_EQ(white.ops[0].nums, (std::vector<double>{0, 0, 640, 480}));
    EXPECT_EQ(white.ops[0].color, RGB(255, 255, 255));
    EXPECT_EQ(white.All("FillRect").size(), 1u);
    EXPECT_TRUE(Render(VerticalSelection{}, 640, 480, false).All("FillRect").empty());
}

TEST_F(VerticalDiagramTest, StepsDrawInOrder) {
    VerticalSelection sel;
    sel.variable2Index = 0;  // both temperature: both markers
    // Grid on and a white background make sure every step in the order list has at least one op.
    sel.grid = true;
    const RecordingGraphics g = Render(sel, 800, 700, true);
    // Returns -1 when no op matches, which the loop below reports as a missing step.
    auto firstIndex = [&](const std::function<bool(const DrawOp&)>& match) {
        for (size_t i = 0; i < g.ops.size(); ++i)
            if (match(g.ops[i])) return static_cast<long>(i);
        return -1L;
    };
    // Expected order: background, grid, frame, title, bottom, top and vertical labels, axis title,
    // curve 1, curve 2, legend, marker 1 dots, marker 2 dots.
    const std::vector<long> order = {
        firstIndex([](const DrawOp& o) { return o.op == "FillRect"; }),
        firstIndex([](const DrawOp& o) { return IsDot(o) && o.color == style.gColor; }),
        firstIndex([](const DrawOp& o) { return o.op == "DrawRect"; }),
        firstIndex([](const DrawOp& o) { return o.text == "Atmospheric Vertical Profiles"; }),
        firstIndex([](const DrawOp& o) { return o.op == "DrawString" && o.nums[1] == 1.05 * 595; }),
        firstIndex([](const DrawOp& o) { return o.op == "DrawString" && o.nums[1] == 92.5; }),
        firstIndex([](const DrawOp& o) { return o.op == "DrawString" && o.nums[0] == 55; }),
        firstIndex([](const DrawOp& o) { return o.op == "DrawTextShape"; }),
        firstIndex([](const DrawOp& o) { return o.op == "DrawLine" && o.pen == style.vPen && o.color == style.v1Color; }),
        firstIndex([](const DrawOp& o) { return o.op == "DrawLine" && o.pen == style.vPen && o.color == style.v2Color; }),
        firstIndex([](const DrawOp& o) { return o.text == atm->ProfileName[1]; }),
        firstIndex([](const DrawOp& o) { return IsDot(o) && o.color == style.v1Color; }),
        firstIndex([](const DrawOp& o) { return IsDot(o) && o.color == style.v2Color; }),
    };
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_GE(order[i], 0) << "step " << i << " missing";
        if (i > 0) {
            EXPECT_LT(order[i - 1], order[i]) << "step " << i;
        }
    }
    // The second marker's label is the last op drawn.
    EXPECT_EQ(g.ops.back().text, kTopLabel);
}

// variable1 picks the bottom axis and variable2 the top; their titles come from VariableName at
// index + 3, and the top labels stay in v2Color whatever they show.
TEST_F(VerticalDiagramTest, AxisLabelsFollowTheChosenVariables) {
    struct Case {
        int variable1, variable2;
        std::vector<std::string> bottom, top;
    };
    // Values below 1 are drawn without a leading zero, e.g. ".2".
    const std::vector<std::string> density = {".0", ".2", ".4", ".6", ".8", "1.0", "1.2", "1.4", "1.6", "1.8", "2.0"};
    const std::vector<Case> cases = {
        {4, 4, density, density},
        {0, 5, {"-105", "-90", "-75", "-60", "-45", "-30", "-15", "0", "15", "30", "45"},
         {"0", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000"}},
        {3, 2, {"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20"},
         {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.variable1 << "/" << c.variable2);
        VerticalSelection sel;
        sel.variable1Index = c.variable1;
        sel.variable2Index = c.variable2;
        const RecordingGraphics g = Render(sel);
        EXPECT_EQ(TextsOf(StringsAtY(g, 1.05 * 595)), c.bottom);
        const auto top = StringsAtY(g, 92.5);
        EXPECT_EQ(TextsOf(top), c.top);
        for (const DrawOp& o : top) EXPECT_EQ(o.color, style.v2Color);
        EXPECT_EQ(TextsOf(StringsAtY(g, 1.11 * 595)), std::vector<std::string>{atm->VariableName[c.variable1 + 3]});
        EXPECT_EQ(TextsOf(StringsAtY(g, 71.25)), std::vector<std::string>{atm->VariableName[c.variable2 + 3]});
    }
}

// Setting variable 2 to kNoneItem drops the top labels, title and ticks, the second curve, its
// legend pair and its marker, and switches to the singular title at x 280.
TEST_F(VerticalDiagramTest, NoneRemovesTopAxisSecondCurveLegendAndMarker) {
    VerticalSelection both;
    both.variable2Index = 0;
    const RecordingGraphics two = Render(both);
    EXPECT_EQ(StringsAtY(two, 92.5).size(), 11u);
    EXPECT_EQ(CurveLines(two).size(), 40u);
    EXPECT_EQ(MarkerLabels(two).size(), 2u);

    VerticalSelection none = both;
    none.variable2Index = vertical::kNoneItem;
    const RecordingGraphics one = Render(none);
    EXPECT_TRUE(StringsAtY(one, 92.5).empty());
    EXPECT_TRUE(StringsAtY(one, 71.25).empty());
    // Top ticks end at y 100, so no such line may remain.
    EXPECT_TRUE(Select(one, [](const DrawOp& o) { return o.op == "DrawLine" && o.nums[3] == 100; }).empty());
    const auto curves = CurveLines(one);
    EXPECT_EQ(curves.size(), 20u);
    for (const DrawOp& o : curves) EXPECT_EQ(o.color, style.v1Color);
    EXPECT_EQ(Legend(one).size(), 2u);
    EXPECT_EQ(Legend(two).size(), 4u);
    const auto labels = MarkerLabels(one);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].color, style.oColor);
    const auto title = Select(one, [](const DrawOp& o) { return o.text == "Atmospheric Vertical Profile"; });
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].nums, (std::vector<double>{280, 40, 0}));

    // With "None", profile 2 plays no part.
    VerticalSelection otherProfile = none;
    otherProfile.profile2Index = 6;
    const RecordingGraphics same = Render(otherProfile);
    // Compares numbers and text op by op, so changing profile 2 must not change a single drawn
    // value.
    ASSERT_EQ(same.ops.size(), one.ops.size());
    for (size_t i = 0; i < one.ops.size(); ++i) {
        EXPECT_EQ(same.ops[i].nums, one.ops[i].nums) << i;
        EXPECT_EQ(same.ops[i].text, one.ops[i].text) << i;
    }
}

// With the grid on, dots are drawn only in the grid cases; the vertical lines sit at x 150..710,
// and there are 9 horizontal lines in km mode and 10 in pressure mode; cases with variable1 5 or 2
// get no vertical grid lines.
TEST_F(VerticalDiagramTest, DottedGrid) {
    struct Case {
        int variable1, variable2, axis;
        size_t verticalLines, horizontalLines;
    };
    const Case cases[] = {
        {0, 1, 0, 9, 9}, {0, 1, 1, 9, 10}, {0, 1, 2, 9, 10}, {5, 1, 0, 0, 9},
        {2, 5, 1, 0, 10}, {3, 6, 0, 9, 9}, {5, 6, 2, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.variable1 << "/" << c.variable2 << " axis " << c.axis);
        VerticalSelection sel;
        sel.variable1Index = c.variable1;
        sel.variable2Index = c.variable2;
        sel.verticalAxisIndex = c.axis;
        // With the grid off, no dots may appear before the frame.
        EXPECT_TRUE(GridDots(Render(sel)).empty());

        sel.grid = true;
        const auto dots = GridDots(Render(sel));
        std::set<double> xs, ys;
        size_t vertical = 0, horizontal = 0;
        for (const DrawOp& o : dots) {
            EXPECT_EQ(o.color, style.gColor);
            EXPECT_EQ(o.pen, style.gPen);
            if (o.nums[0] == o.nums[2]) {
                xs.insert(o.nums[0]);
                ++vertical;
            } else {
                ys.insert(o.nums[1]);
                ++horizontal;
            }
        }
        EXPECT_EQ(xs.size(), c.verticalLines);
        EXPECT_EQ(ys.size(), c.horizontalLines);
        EXPECT_EQ(vertical, c.verticalLines * 163);     // j = 0, 3, ..., 486
        EXPECT_EQ(horizontal, c.horizontalLines * 233);  // j = 0, 3, ..., 696
        if (!xs.empty()) {
            // 150 and 710 are the second and tenth bottom ticks, 80 + 70 and 780 - 70, so the two
            // edge ticks get no grid line.
            EXPECT_DOUBLE_EQ(*xs.begin(), 150);
            EXPECT_DOUBLE_EQ(*xs.rbegin(), 710);
        }
        const VerticalScale v = Scale(c.axis);
        if (c.axis == 0) {
            // Height mode leaves out 0 and 20 km, which lie on the frame edges; pressure mode
            // grids every labelled value from 100 to 1000 mb.
            EXPECT_DOUBLE_EQ(*ys.begin(), v.Y(18));
            EXPECT_DOUBLE_EQ(*ys.rbegin(), v.Y(2));
        } else {
            EXPECT_DOUBLE_EQ(*ys.begin(), v.Y(100));
            EXPECT_DOUBLE_EQ(*ys.rbegin(), v.Y(1000));
        }
    }
}

// Runs each vertical mode with profile 2 at index 6 and variable 2 at index 5, checking the left
// labels, the axis title, the curve end points and that the marker follows profile 1's curve.
TEST_F(VerticalDiagramTest, VerticalModes) {
    struct Case {
        int axis;
        std::vector<std::string> labels;
        std::string title;
        double labelX;
    };
    const std::vector<std::string> pressures = {"100", "200", "300", "400", "500",
                                                "600", "700", "800", "900", "1000"};
    const std::vector<Case> cases = {
        {0, {"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20"}, "Altitude above Sea Level [km]", 55},
        {1, pressures, "Pressure [mb]", 42.5},
        {2, pressures, "Pressure [mb]", 42.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "axis " << c.axis);
        const VerticalScale v = Scale(c.axis);
        VerticalSelection sel;
        sel.verticalAxisIndex = c.axis;
        sel.profile2Index = 6;  // the sounding
        sel.variable2Index = 5; // pressure, straight in the pressure mode
        const RecordingGraphics g = Render(sel);

        const auto left = Select(g, [&](const DrawOp& o) { return o.op == "DrawString" && o.nums[0] == c.labelX; });
        EXPECT_EQ(TextsOf(left), c.labels);
        // Each label sits 5 px below the y of the value it shows, parsed back from its own text.
        for (const DrawOp& o : left) EXPECT_DOUBLE_EQ(o.nums[1], v.Y(std::stod(o.text)) + 5);
        EXPECT_EQ(g.All("DrawTextShape").at(0).text, c.title);

        const auto curves = CurveLines(g);
        // Profile 1 gives 20 segments and profile 2 gives 108, so profile 2's curve starts at
        // index 20.
        ASSERT_EQ(curves.size(), 20u + 108u);
        const bool height = c.axis == 0;
        // Profile 1 from its surface to its 20 km level.
        EXPECT_DOUBLE_EQ(curves[0].nums[1], height ? 595 : v.Y(1013));
        EXPECT_DOUBLE_EQ(curves[19].nums[3], height ? 105 : v.Y(55.29));
        // The sounding from its station (386 m, 970 mb) to 19920 m, 50 mb.
        EXPECT_DOUBLE_EQ(curves[20].nums[1], height ? 595 - 0.386 * 24.5 : v.Y(970));
        EXPECT_NEAR(curves.back().nums[3], height ? 595 - 19.92 * 24.5 : 105, 1e-9);
        EXPECT_EQ(curves[20 + 81].nums[1], curves[20 + 81].nums[3]);  // levels 82 and 83 coincide
        if (c.axis == 1) {
            // Pressure against pressure: a straight line.
            const double slope = (curves[20].nums[3] - curves[20].nums[1]) / (curves[20].nums[2] - curves[20].nums[0]);
            for (size_t i = 21; i < curves.size(); ++i) {
                // Vertical segments are skipped, because their dx is zero and the slope would
                // divide by it.
                if (curves[i].nums[0] == curves[i].nums[2]) continue;
                EXPECT_NEAR((curves[i].nums[3] - curves[i].nums[1]) / (curves[i].nums[2] - curves[i].nums[0]), slope,
                            1e-9);
            }
        }

        // The marker moves with its curve: level 12 of the standard atmosphere.
        const auto labels = MarkerLabels(g);
        ASSERT_EQ(labels.size(), 1u);
        // Segment k ends at level k + 2 counting from 1, and the label sits 10 px above segment
        // 10's end.
        EXPECT_DOUBLE_EQ(labels[0].nums[1] + 10, curves[10].nums[3]);
    }
}

// A lone marker is drawn in oColor; with both variables at 0 each marker takes its curve's colour,
// v1Color then v2Color; {1, 6} draws no marker at all.
TEST_F(VerticalDiagramTest, MarkerColoursFollowTheVariables) {
    struct Case {
        int variable1, variable2;
        std::vector<Color> colours;  // label colours in drawing order
    };
    const Case cases[] = {
        {0, 1, {style.oColor}},
        {0, 0, {style.v1Color, style.v2Color}},
        {2, 0, {style.oColor}},
        {1, 6, {}},
        {0, 6, {style.oColor}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.variable1 << "/" << c.variable2);
        VerticalSelection sel;
        sel.variable1Index = c.variable1;
        sel.variable2Index = c.variable2;
        const RecordingGraphics g = Render(sel);
        const auto labels = MarkerLabels(g);
        ASSERT_EQ(labels.size(), c.colours.size());
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i].color, c.colours[i]);
            EXPECT_DOUBLE_EQ(labels[i].nums[0], 360);
            EXPECT_DOUBLE_EQ(labels[i].nums[1], 595 - 11 * 24.5 - 10);  // same profile twice: one line
        }
        // Each marker draws the same 234 dots across the 700 px width.
        EXPECT_EQ(MarkerDots(g).size(), 234 * c.colours.size());
    }
}

TEST_F(VerticalDiagramTest, TropopauseLineSpansTheWholeTruncatedPlotWidth) {
    struct Case {
        int w;
        size_t dots;
        double lastX;  // left end of the last dot
    };
    // Plot widths 700, 656.25 (cut to 656) and 840, a multiple of the pitch.
    for (const Case& c : {Case{800, 234, 80 + 699}, Case{750, 219, 75 + 654}, Case{960, 281, 96 + 840}}) {
        SCOPED_TRACE(::testing::Message() << "width " << c.w);
        const auto dots = MarkerDots(Render(VerticalSelection{}, c.w, 700));
        ASSERT_EQ(dots.size(), c.dots);
        // The first dot starts at the frame's left edge, 0.1 × width.
        EXPECT_DOUBLE_EQ(dots.front().nums[0], 0.1 * c.w);
        EXPECT_DOUBLE_EQ(dots.back().nums[0], c.lastX);
    }
}

// Profile 6 in either slot puts the marker at 8.095 km in height mode and at 316 mb in both
// pressure modes, whichever variable sits in the other slot.
TEST_F(VerticalDiagramTest, WinterSoundingTakesItsFixedTropopauseInEitherSlot) {
    for (int slot : {1, 2}) {  // the profile popup that holds the sounding
        for (int axis : {0, 1, 2}) {
            SCOPED_TRACE(::testing::Message() << "slot " << slot << " axis " << axis);
            VerticalSelection sel;
            sel.verticalAxisIndex = axis;
            if (slot == 1) {
                sel.profile1Index = 6;
                sel.variable1Index = 0;
                sel.variable2Index = 1;
            } else {
                sel.profile2Index = 6;
                sel.variable1Index = 1;
                sel.variable2Index = 0;
            }
            const RecordingGraphics g = Render(sel);
            const VerticalScale v = Scale(axis);
            const double y = v.Y(axis == 0 ? 8.095 : 316);
            const auto labels = MarkerLabels(g);
            ASSERT_EQ(labels.size(), 1u);
            EXPECT_EQ(labels[0].color, style.oColor);
            EXPECT_DOUBLE_EQ(labels[0].nums[1], y - 10);
            // Every marker dot must lie on that line, not just the first.
            for (const DrawOp& o : MarkerDots(g)) ASSERT_DOUBLE_EQ(o.nums[1], y);
            // The marker meets the sounding's curve at its level 69.
            const auto curves = CurveLines(g);
            // Profile 1's segments start at index 0, and profile 2's follow profile 1's 20.
            const size_t first = slot == 1 ? 0 : 20;
            EXPECT_NEAR(curves.at(first + 67).nums[3], y, 1e-9);
        }
    }
    // Both slots: two markers on the one fixed line.
    VerticalSelection sel;
    sel.profile1Index = 6;
    sel.profile2Index = 6;
    sel.variable2Index = 0;
    const auto labels = MarkerLabels(Render(sel));
    ASSERT_EQ(labels.size(), 2u);
    // 8.095 km × 24.5 px/km above 595, then 10 px higher for the label.
    EXPECT_DOUBLE_EQ(labels[0].nums[1], 595 - 8.095 * 24.5 - 10);
    EXPECT_DOUBLE_EQ(labels[1].nums[1], labels[0].nums[1]);
}

// Every combination of the five popups, grid on, draws only finite numbers.
class EveryCombination : public VerticalDiagramTest, public ::testing::WithParamInterface<int> {};

// GetParam supplies profile1; the loops cover 7 profile-2, 6 variable-1, 7 variable-2 and 3 axis
// values, with the grid and white background on.
TEST_P(EveryCombination, DrawsOnlyFiniteNumbers) {
    const int profile1 = GetParam();
    for (int profile2 = 0; profile2 < 7; ++profile2)
        for (int variable1 = 0; variable1 < 6; ++variable1)
            for (int variable2 = 0; variable2 < 7; ++variable2)
                for (int axis = 0; axis < 3; ++axis) {
                    const VerticalSelection sel{profile1, profile2, variable1, variable2, axis, true};
                    const RecordingGraphics g = Render(sel, 800, 700, true);
                    ASSERT_TRUE(g.AllFinite()) << profile1 << " " << profile2 << " " << variable1 << " "
                                               << variable2 << " " << axis;
                    // nLevels is indexed by profile + 1, and each profile adds nLevels - 1
                    // segments, except that variable2 6 adds no second curve.
                    ASSERT_EQ(CurveLines(g).size(),
                              static_cast<size_t>(atm->nLevels[profile1 + 1] - 1 +
                                                  (variable2 == 6 ? 0 : atm->nLevels[profile2 + 1] - 1)));
                }
}

// One test instance per profile1 value 0..6, each running 7 × 6 × 7 × 3 = 882 renders.
INSTANTIATE_TEST_SUITE_P(Profile1, EveryCombination, ::testing::Range(0, 7));

}  // namespace
}  // namespace ostrevan
