// The Cloud Basics diagram on a recording surface: furniture, kilometre lines,
// marker, cloud, traces, warming and table, in drawing order.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "physics/atmosphere.h"
#include "platform/format.h"
#include "platform/qt_graphics.h"
#include "platform/text_fit.h"
#include "support/real_text.h"
#include "support/recording_graphics.h"
#include "tabs/cloudbasics/cloudbasics_diagram.h"
#include "tabs/cloudbasics/cloudbasics_layout.h"
#include "tabs/cloudbasics/cloudbasics_table.h"

namespace ostrevan::cloudbasics {
namespace {

using ostrevan::testing::DrawOp;
using ostrevan::testing::RealTextWidth;
using ostrevan::testing::RecordingGraphics;

// The diagram's fixed colours, not taken from DiagramStyle. Light blue is used for the marker
// below the base and the dry adiabat, white for the marker above the base, the dome and the
// background, magenta for the saturated path and the legend, and orange for the warming mark.
const Color kLightBlue = RGB(125, 125, 255);
const Color kWhite = RGB(255, 255, 255);
const Color kMagenta = RGB(255, 0, 255);
const Color kOrange = RGB(255, 125, 0);

// Each test starts from a fresh Atmosphere, lifted from 1013 mb at 20 ºC with a dew point of 10
// ºC. For that ascent the cases put the cloud base at 874 mb.
class CloudBasicsDiagram : public ::testing::Test {
protected:
    void SetUp() override {
        atm = std::make_unique<Atmosphere>();
        Lift(20, 10);
    }
    // Refills the ascent columns that every later Draw reads, so a test can change the start
    // mid-test and draw again.
    void Lift(double T, double Td) { atm->CalculateParcelAscent(1013, T, Td, 198); }

    // The result is kept in drawn, so each call overwrites what the previous call returned.
    RecordingGraphics Draw(const CloudBasicsInputs& in, int W = 700, int H = 685) {
        RecordingGraphics g(W, H);
        drawn = DrawCloudBasics(g, *atm, style, in);
        return g;
    }
    static CloudBasicsInputs At(int level) {
        CloudBasicsInputs in;
        in.parcelLevel = level;
        return in;
    }
    // Lines of one colour and pen width, in order.
    static std::vector<DrawOp> Lines(const RecordingGraphics& g, const Color& c, int pen) {
        std::vector<DrawOp> out;
        for (const DrawOp& o : g.All("DrawLine"))
            if (o.color == c && o.pen == pen) out.push_back(o);
        return out;
    }
    // Checks that `lines` are the segments of column V from level `from` one
    // millibar at a time down to level `to` (inclusive), skipping none.
    void ExpectSegments(const std::vector<DrawOp>& lines, const Atmosphere::Column& V, int from, int to) const {
        // The scales are those of the default 700x685 surface, so only draws at that size can be
        // checked here. For example, from 1013 to 873 gives 141 segments, the last ending at 872.
        const Scales s = CloudScales(700, 685, atm->cLog10);
        ASSERT_EQ(static_cast<int>(lines.size()), from - to + 1);
        for (int i = from; i >= to; --i) {
            const DrawOp& o = lines[static_cast<size_t>(from - i)];
            ASSERT_DOUBLE_EQ(o.nums[0], s.xOfTemperature(V[i])) << i;
            ASSERT_DOUBLE_EQ(o.nums[1], s.yOfPressure(i)) << i;
            ASSERT_DOUBLE_EQ(o.nums[2], s.xOfTemperature(V[i - 1])) << i;
            ASSERT_DOUBLE_EQ(o.nums[3], s.yOfPressure(i - 1)) << i;
        }
    }

    // Held by pointer so a test can swap in a new, never-lifted Atmosphere.
    std::unique_ptr<Atmosphere> atm;
    DiagramStyle style;
    CloudBasicsDrawn drawn;
};

// At 700x685 the plot spans x 70 to 400 and y 68.5 (0.1 of 685) to 582.25 (0.85 of 685). Its
// middle is at x 235.
TEST_F(CloudBasicsDiagram, DesignStateFurnitureInOrder) {
    const RecordingGraphics g = Draw(At(1013));
    const Scales s = CloudScales(700, 685, atm->cLog10);
    ASSERT_FALSE(g.ops.empty());
    size_t n = 0;
    // Each call consumes the next recorded op, so the drawing order itself is under test. n
    // reaching ops.size() at the end proves nothing extra was drawn.
    auto next = [&](const std::string& op) -> const DrawOp& {
        EXPECT_LT(n, g.ops.size());
        EXPECT_EQ(g.ops[n].op, op) << n;
        return g.ops[n++];
    };
    // Only the leading numbers are compared, within 1e-9, so ops may carry more numbers than the
    // test names.
    auto expectNums = [](const DrawOp& o, std::vector<double> want) {
        ASSERT_GE(o.nums.size(), want.size());
        for (size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(o.nums[k], want[k], 1e-9) << o.op << " " << k;
    };

    // Axis lines, no frame around the plot; no background with WhiteBackground off.
    expectNums(next("DrawLine"), {70, 68.5, 70, 582.25});
    expectNums(next("DrawLine"), {70, 582.25, 400, 582.25});
    EXPECT_EQ(g.ops[0].color, style.gColor);
    EXPECT_EQ(g.ops[0].pen, 1);
    EXPECT_EQ(g.ops[0].font, "Helvetica");

    // Both title lines are placed left of the plot's middle, 235 = (70 + 400) / 2, at fixed
    // offsets.
    const DrawOp& t1 = next("DrawString");
    EXPECT_EQ(t1.text, "Temperature Change");
    expectNums(t1, {235 - 75, 68.5 - 45});
    EXPECT_EQ(t1.textSize, 20);
    expectNums(next("DrawString"), {235 - 110, 68.5 - 15});

    // Ticks are 66 px apart, (400 - 70) / 5, one for each 30 ºC from -120 to 30.
    const double ticks[6] = {70, 136, 202, 268, 334, 400};
    for (double x : ticks) expectNums(next("DrawLine"), {x, 582.25, x, 587.25});
    const char* labels[6] = {"-120", "-90", "-60", "-30", "0", "30"};
    for (int i = 0; i < 6; ++i) {
        const DrawOp& o = next("DrawString");
        EXPECT_EQ(o.text, labels[i]);
        EXPECT_EQ(o.textSize, 14);
        expectNums(o, {ticks[i] - 12, 582.25 + 25});
    }

    // The legend starts 45 px below the plot, and its three lines sit at +2, +24 and +46, 22 px
    // apart.
    const double legendY = 582.25 + 45;
    const DrawOp& l1 = next("DrawString");
    EXPECT_EQ(l1.text, "          Temperature [ºC]           ");
    EXPECT_EQ(l1.color, RGB(0, 0, 255));
    EXPECT_EQ(l1.textSize, 16);
    expectNums(l1, {125, legendY + 2});
    const DrawOp& l2 = next("DrawString");
    EXPECT_EQ(l2.text, " Dew Point Temperature [ºC] ");
    EXPECT_EQ(l2.color, RGB(255, 0, 0));
    expectNums(l2, {125, legendY + 24});
    const DrawOp& l3 = next("DrawString");
    EXPECT_EQ(l3.text, "Temperature and Dew Point [ºC]");
    EXPECT_EQ(l3.color, kMagenta);
    expectNums(l3, {117, legendY + 46});

    // Pressure labels run every 100 mb from 200 to 1000. Each is followed by a 5 px tick that
    // reaches left from the axis at x 70.
    for (int p = 200; p <= 1000; p += 100) {
        const double y = s.yOfPressure(p);
        const DrawOp& label = next("DrawString");
        EXPECT_EQ(label.text, std::to_string(p));
        EXPECT_EQ(label.textSize, 12);
        EXPECT_EQ(label.color, style.gColor);
        expectNums(label, {32.5, y + 5});
        expectNums(next("DrawLine"), {70, y, 65, y});
    }

    const DrawOp& title = next("DrawTextShape");
    EXPECT_EQ(title.text, "Air Pressure above Surface [mb]");
    EXPECT_EQ(title.color, style.gColor);
    EXPECT_EQ(title.textSize, 16);
    // The axis title is centred between the plot's top and bottom.
    expectNums(title, {20, (68.5 + 582.25) / 2, -1.57});

    // Marker below the cloud base: light blue with a black outline, 2h wide.
    const double h = 10 * std::pow(1.3 / atm->pD[1013], 1.0 / 3);
    const DrawOp& fill = next("FillRect");
    EXPECT_EQ(fill.color, kLightBlue);
    expectNums(fill, {70 - h, 582.25 - h, 2 * h, 2 * h});
    const DrawOp& outline = next("DrawRect");
    EXPECT_EQ(outline.color, RGB(0, 0, 0));
    EXPECT_EQ(outline.pen, 1);
    expectNums(outline, {70 - h, 582.25 - h, 2 * h, 2 * h});

    // Each dot is 5 px across, starts 2 px before its point and sits 2 px above the plot bottom
    // (580.25).
    const DrawOp& blueDot = next("FillOval");
    EXPECT_EQ(blueDot.color, style.v1Color);
    expectNums(blueDot, {s.xOfTemperature(20) - 2, 580.25, 5, 5});
    const DrawOp& redDot = next("FillOval");
    EXPECT_EQ(redDot.color, style.v2Color);
    expectNums(redDot, {s.xOfTemperature(10) - 2, 580.25, 5, 5});

    // One blue and one red segment from 1013 to 1012 mb; no cloud, no warming.
    const DrawOp& blue = next("DrawLine");
    EXPECT_EQ(blue.color, style.v1Color);
    EXPECT_EQ(blue.pen, 3);
    const DrawOp& red = next("DrawLine");
    EXPECT_EQ(red.color, style.v2Color);
    // Nothing follows the red segment, so below the base there is neither a cloud nor a warming
    // mark.
    EXPECT_EQ(n, g.ops.size());
    EXPECT_EQ(drawn.zP, 1013);
    EXPECT_EQ(drawn.condensationWarming, 0);
    EXPECT_TRUE(g.AllFinite());

    // With a white background the whole surface is filled first.
    style.WhiteBackground = true;
    const RecordingGraphics white = Draw(At(1013), 800, 700);
    // A white background adds exactly one op, a fill of the whole 800x700 surface from its origin,
    // ahead of everything else.
    ASSERT_EQ(white.ops.size(), g.ops.size() + 1);
    EXPECT_EQ(white.ops[0].op, "FillRect");
    EXPECT_EQ(white.ops[0].color, kWhite);
    EXPECT_EQ(white.ops[0].nums, (std::vector<double>{0, 0, 800, 700}));
}

TEST_F(CloudBasicsDiagram, KilometreLinesOnlyWhenAskedFor) {
    CloudBasicsInputs in = At(1013);
    // The plain op count lets the 700-wide case check that the lines add nothing but their own
    // ops.
    const size_t plain = Draw(in).ops.size();
    in.showIsobars = true;
    for (auto [W, H, dots] : {std::tuple{700, 685, 111}, {800, 700, 141}}) {
        SCOPED_TRACE(W);
        const RecordingGraphics g = Draw(in, W, H);
        const Scales s = CloudScales(W, H, atm->cLog10);
        const auto marks = KilometreMarks(*atm);
        ASSERT_EQ(marks.size(), 11u);  // pZ(200) is 11.7 km
        std::vector<DrawOp> labels;
        for (const DrawOp& o : g.All("DrawString"))
            if (o.text.find(" km") != std::string::npos) labels.push_back(o);
        ASSERT_EQ(labels.size(), marks.size());
        for (size_t k = 0; k < marks.size(); ++k) {
            const double y = s.yOfPressure(marks[k].pressure);
            EXPECT_EQ(labels[k].text, std::to_string(k + 1) + " km");
            EXPECT_DOUBLE_EQ(labels[k].nums[0], s.frame.plotRight + 6);
            EXPECT_DOUBLE_EQ(labels[k].nums[1], y + 3);
            EXPECT_EQ(labels[k].textSize, 12);
            EXPECT_GE(y, s.frame.plotTop);
            EXPECT_LE(y, s.frame.plotBottom);
            int onLine = 0;
            for (const DrawOp& o : g.All("DrawLine"))
                if (o.nums[1] == y && o.nums[3] == y && o.nums[2] - o.nums[0] == 1) {
                    EXPECT_DOUBLE_EQ(o.nums[0], s.frame.plotLeft + 3 * onLine);
                    ++onLine;
                }
            EXPECT_EQ(onLine, dots);
        }
        if (W == 700) {
            // Each mark adds its label and 111 dots.
            EXPECT_EQ(g.ops.size(), plain + 11 * (111 + 1));
        }
    }
}

// whiteMarker is true where the cases put the parcel at or above the base, and false below it.
struct TraceCase {
    const char* what;
    double T, Td;
    int level;
    int blueTo;       // last level of the blue and red segments
    int magentaFrom;  // 0: no magenta
    bool whiteMarker;
};

// For the 20/10 ascent the blue and red traces stop at the parcel's level up to the base. Above
// the base they stop at segment 873, while magenta runs from 874 up to the parcel. A saturated
// start (15/15) has its base at 1013, so magenta begins there.
TEST_F(CloudBasicsDiagram, TracesBelowAtAndAboveTheCloudBase) {
    const TraceCase cases[] = {
        {"below the base", 20, 10, 950, 950, 0, false},
        {"at the base", 20, 10, 874, 874, 0, true},
        {"one above the base", 20, 10, 873, 873, 874, true},
        {"high above the base", 20, 10, 400, 873, 874, true},
        {"top of the range", 20, 10, 200, 873, 874, true},
        {"saturated start", 15, 15, 700, 1012, 1013, true},
        {"saturated start at the surface", 15, 15, 1013, 1013, 0, true},
    };
    for (const TraceCase& c : cases) {
        SCOPED_TRACE(c.what);
        Lift(c.T, c.Td);
        CloudBasicsInputs in = At(c.level);
        // With the warming off, no light blue or orange lines are drawn.
        in.showWarming = false;
        const RecordingGraphics g = Draw(in);
        ExpectSegments(Lines(g, style.v1Color, 3), atm->pT, 1013, c.blueTo);
        ExpectSegments(Lines(g, style.v2Color, 3), atm->pTd, 1013, c.blueTo);
        if (c.magentaFrom)
            ExpectSegments(Lines(g, kMagenta, 3), atm->pT, c.magentaFrom, c.level - 1);
        else
            EXPECT_TRUE(Lines(g, kMagenta, 3).empty());
        // WhiteBackground is off, so the first FillRect is the marker.
        EXPECT_EQ(g.All("FillRect").at(0).color, c.whiteMarker ? kWhite : kLightBlue);
        EXPECT_TRUE(g.AllFinite());

        // Turning off the parcel temperature removes the thick blue and magenta traces.
        in.showParcelTemperature = false;
        const RecordingGraphics off = Draw(in);
        EXPECT_TRUE(Lines(off, style.v1Color, 3).empty());
        EXPECT_TRUE(Lines(off, kMagenta, 3).empty());
    }
}

// -125 ºC lies left of the -120 edge. Only the segment starting at 500 mb is dropped: the count is
// one short of 874 to 399, and no remaining segment starts at y(500). The segment from 501, which
// ends at the -125 point, is still drawn.
TEST_F(CloudBasicsDiagram, SaturatedPathSkipsSegmentsLeftOfThePlot) {
    atm->pT[500] = -125;
    const RecordingGraphics g = Draw(At(400));
    const auto magenta = Lines(g, kMagenta, 3);
    EXPECT_EQ(static_cast<int>(magenta.size()), 874 - 399 + 1 - 1);
    const Scales s = CloudScales(700, 685, atm->cLog10);
    for (const DrawOp& o : magenta) EXPECT_NE(o.nums[1], s.yOfPressure(500));
}

// The cases show the base line, 165 px wide at x 235 ± 82.5, is drawn whenever the parcel is at or
// above the base. The dome appears only once the parcel is above the base: 874 has a base line but
// no dome, and 875 has neither.
TEST_F(CloudBasicsDiagram, CloudDomeStandsOnTheBaseAndReachesTheParcel) {
    const Scales s = CloudScales(700, 685, atm->cLog10);
    struct Case {
        double T, Td;
        int level;
        bool dome, base;
    };
    const Case cases[] = {
        {20, 10, 600, true, true},   {20, 10, 873, true, true},  {20, 10, 874, false, true},
        {20, 10, 875, false, false}, {15, 15, 500, true, true},  {15, 15, 1013, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Td << " " << c.level);
        Lift(c.T, c.Td);
        CloudBasicsInputs in = At(c.level);
        in.showCloud = true;
        const RecordingGraphics g = Draw(in);
        const double baseY = s.yOfPressure(atm->pLCL);
        const auto arcs = g.All("DrawArcShape");
        ASSERT_EQ(arcs.size(), c.dome ? 1u : 0u);
        if (c.dome) {
            // The dome's second number is the base's y and its sixth is twice the height from the
            // base to the parcel's y.
            const std::vector<double> want = {235, baseY, atm->Pi, atm->Pi, 165,
                                              2 * (baseY - s.yOfPressure(c.level)), 1, 100, 100};
            for (size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(arcs[0].nums[k], want[k], 1e-9) << k;
            EXPECT_EQ(arcs[0].color, kWhite);
            // The dome's top is the parcel's level.
            EXPECT_NEAR(arcs[0].nums[1] - arcs[0].nums[5] / 2, s.yOfPressure(c.level), 1e-9);
        }
        int baseLines = 0;
        for (const DrawOp& o : Lines(g, style.gColor, 1))
            if (o.nums[0] == 235 - 82.5 && o.nums[2] == 235 + 82.5 && o.nums[1] == baseY && o.nums[3] == baseY)
                ++baseLines;
        EXPECT_EQ(baseLines, c.base ? 1 : 0);
        // A saturated start puts the base on the surface, which is the plot's bottom edge.
        if (c.base && c.level == 1013) {
            EXPECT_DOUBLE_EQ(baseY, s.frame.plotBottom);
        }

        in.showCloud = false;
        EXPECT_TRUE(Draw(in).All("DrawArcShape").empty());
    }
}

TEST_F(CloudBasicsDiagram, WarmingMarkDryAdiabatAndThinSaturatedPath) {
    const Scales s = CloudScales(700, 685, atm->cLog10);
    const int level = 600;
    // The saturated trace's temperature minus the dry adiabat's at the same level. Over 10 ºC at
    // 600 mb, the mark is long.
    const double warming = atm->pT[level] - atm->pTdry[level];
    ASSERT_GT(warming, 10);
    for (bool traces : {true, false}) {
        SCOPED_TRACE(traces);
        CloudBasicsInputs in = At(level);
        in.showParcelTemperature = traces;
        const RecordingGraphics g = Draw(in);
        EXPECT_DOUBLE_EQ(drawn.condensationWarming, warming);

        const auto orange = Lines(g, kOrange, 1);
        ASSERT_EQ(orange.size(), 1u);
        // The orange mark runs from the dry to the saturated temperature, 2 px above the level.
        // Its label stands 6 px right of the saturated end and 6 px below the level.
        const double y = s.yOfPressure(level);
        EXPECT_EQ(orange[0].nums, (std::vector<double>{s.xOfTemperature(atm->pTdry[level]), y - 2,
                                                       s.xOfTemperature(atm->pT[level]), y - 2}));
        std::vector<DrawOp> labels;
        for (const DrawOp& o : g.All("DrawString"))
            if (o.color == kOrange) labels.push_back(o);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].text, Format(warming, "+##.0") + "ºC");
        EXPECT_EQ(labels[0].textSize, 18);
        EXPECT_DOUBLE_EQ(labels[0].nums[0], s.xOfTemperature(atm->pT[level]) + 6);
        EXPECT_DOUBLE_EQ(labels[0].nums[1], y + 6);

        // The thin light blue dry adiabat runs from the base (874) up to the parcel. With the
        // thick traces off, a thin magenta line shows the saturated path in their place.
        ExpectSegments(Lines(g, kLightBlue, 1), atm->pTdry, 874, level - 1);
        if (traces) {
            EXPECT_TRUE(Lines(g, kMagenta, 1).empty());
            EXPECT_FALSE(Lines(g, kMagenta, 3).empty());
        } else {
            ExpectSegments(Lines(g, kMagenta, 1), atm->pT, 874, level - 1);
            EXPECT_TRUE(Lines(g, kMagenta, 3).empty());
        }
    }

    // One millibar above the base the warming is tiny, and the whole mark shows.
    const RecordingGraphics justAbove = Draw(At(873));
    EXPECT_GT(drawn.condensationWarming, 0);
    EXPECT_EQ(Lines(justAbove, kOrange, 1).size(), 1u);
    // From 874 to 872 there are just two segments.
    ExpectSegments(Lines(justAbove, kLightBlue, 1), atm->pTdry, 874, 872);

    // At or below the base there is none.
    for (int at : {874, 950, 1013}) {
        const RecordingGraphics g = Draw(At(at));
        EXPECT_EQ(drawn.condensationWarming, 0);
        EXPECT_TRUE(Lines(g, kOrange, 1).empty());
        EXPECT_TRUE(Lines(g, kLightBlue, 1).empty());
    }
}

TEST_F(CloudBasicsDiagram, TableIsDrawnLastAndOnlyWhenChecked) {
    CloudBasicsInputs in = At(600);
    in.showCloud = true;
    in.showIsobars = true;
    const RecordingGraphics without = Draw(in);
    in.showAtmData = true;
    const RecordingGraphics with = Draw(in);
    // The table is exactly 20 strings. A Prefix difference of "" means every op drawn without the
    // table comes first and unchanged.
    ASSERT_EQ(with.ops.size(), without.ops.size() + 20);
    ASSERT_EQ(ostrevan::testing::DrawingDifference(with, without, nullptr, ostrevan::testing::Compared::Prefix), "");
    for (size_t k = without.ops.size(); k < with.ops.size(); ++k) {
        EXPECT_EQ(with.ops[k].op, "DrawString");
        EXPECT_EQ(with.ops[k].color, style.gColor);
        EXPECT_EQ(with.ops[k].textSize, 16);
    }
    EXPECT_EQ(with.ops[without.ops.size()].text, "Atmospheric Properties");
    // The table ends with the parcel level's density, formatted "#.00".
    EXPECT_EQ(with.ops.back().text, Format(atm->pD[600], "#.00") + " kg/m^3");
}

// Three states that this page did not fill itself: a never-lifted Atmosphere, a dew point that is
// not a number, and a level past 1013.
TEST_F(CloudBasicsDiagram, ColumnsNotFilledByThisPageDrawNothingThatIsNotANumber) {
    CloudBasicsInputs all = At(300);
    all.showAtmData = all.showIsobars = all.showCloud = true;
    // No ascent yet: zero density, zero heights.
    atm = std::make_unique<Atmosphere>();
    for (int level : {200, 300, 1013}) {
        all.parcelLevel = level;
        EXPECT_TRUE(Draw(all).AllFinite()) << level;
    }
    // Dry air: a dew point that is not a number.
    Lift(20, std::numeric_limits<double>::quiet_NaN());
    for (int level : {200, 300, 1013}) {
        all.parcelLevel = level;
        const RecordingGraphics g = Draw(all);
        EXPECT_TRUE(g.AllFinite()) << level;
        // With no dew point, only one of the two surface dots is drawn.
        EXPECT_EQ(g.All("FillOval").size(), 1u);
    }
    // A level beyond the slider's range reads the nearest end.
    Lift(20, 10);
    all.parcelLevel = 5000;
    EXPECT_TRUE(Draw(all).AllFinite());
    // A level past the range is drawn as 1013.
    EXPECT_EQ(drawn.zP, 1013);
}

// The table moves as one block, by what the widest value each row can show needs.
// In a font whose digits differ in width the block stands still while the
// parcel climbs past values with narrow and wide digits; a text wider than any
// value the page shows (a dew point that is not a number, left by another page)
// moves the block further rather than cross the edge.
TEST_F(CloudBasicsDiagram, TableMovesAsOneBlockByItsWidestTextsInAnyFont) {
    // '1' narrow, '8' so wide that a height of 8s decides the move, 'x' wider still.
    auto width = [](const std::string& text, double, bool) {
        // Widths: '1' is 4 px, '8' is 20 px, 'x' is 60 px, and every other character is 8 px.
        double w = 0;
        for (char c : text) w += c == '1' ? 4 : c == '8' ? 20 : c == 'x' ? 60 : 8;
        return w;
    };
    auto shiftOf = [this, &width](const CloudBasicsInputs& in) {
        RecordingGraphics g(700, 685);
        g.widthOf = width;
        drawn = DrawCloudBasics(g, *atm, style, in);
        const std::vector<DrawOp> texts = g.All("DrawString");
        const std::vector<TableText> table = PropertiesTable(*atm, in.parcelLevel, drawn.condensationWarming,
                                                             g.Width() - 300, g.Height());
        // Returning early when the table is missing keeps texts.end() - table.size() from stepping
        // before the start.
        if (texts.size() < table.size()) {
            ADD_FAILURE() << "no table";
            return 0.0;
        }
        const std::vector<DrawOp> drawnTable(texts.end() - static_cast<long>(table.size()), texts.end());
        // The shift is how far the drawn block stands from the layout's positions. Every text must
        // share it and end at or before TextRightLimit.
        const double shift = drawnTable[0].nums[0] - table[0].x;
        for (size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(drawnTable[i].text, table[i].text);
            EXPECT_DOUBLE_EQ(drawnTable[i].nums[0], table[i].x + shift) << table[i].text;
            EXPECT_LE(drawnTable[i].nums[0] + VisibleWidth(table[i].text, MeasureOn(g)), TextRightLimit(g) + 1e-9)
                << table[i].text;
        }
        return shift;
    };
    CloudBasicsInputs in = At(1013);
    in.showAtmData = true;
    // The values' place, 615, with "88.888 km" ending 10 px short of 700.
    const double still = 690 - (615 + width("88.888 km", 16, false));
    // The warm, cold and saturated ascents, at every third level from 1013 to 200, must all give
    // that same shift.
    for (auto [T, Td] : {std::pair{20.0, 10.0}, {-20.0, -20.0}, {30.0, 30.0}}) {
        Lift(T, Td);
        for (int level = 1013; level >= 200; level -= 3) {
            SCOPED_TRACE(::testing::Message() << T << " " << Td << " " << level);
            in.parcelLevel = level;
            ASSERT_DOUBLE_EQ(shiftOf(in), still);
        }
    }

    Lift(20, std::numeric_limits<double>::quiet_NaN());
    in.parcelLevel = 1013;
    // The not-a-number dew point's text is wider still, so the block moves further left than -57.
    EXPECT_LT(shiftOf(in), still);
}

// The warming readout of a warm parcel keeps clear of the table where they share
// rows; further down, where the table is well above it, and beside the density's
// label, whose letters begin well to the right, it stays where it always stood,
// right of the parcel's temperature.
TEST_F(CloudBasicsDiagram, WarmingReadoutMovesOnlyBesideTheTable) {
    RealTextWidth real;
    Lift(30, 30);
    // Returns the orange readout, or an empty op when the level has no warming.
    auto readout = [&](int level, int H, bool table) {
        CloudBasicsInputs in = At(level);
        in.showAtmData = table;
        RecordingGraphics g(700, H);
        real.MeasureFor(g);
        DrawCloudBasics(g, *atm, style, in);
        for (const DrawOp& o : g.All("DrawString"))
            if (o.color == kOrange) return o;
        return DrawOp{};  // no warming, no readout
    };
    // Low down the readout keeps its place with the table on. Levels below the base have no
    // readout and are skipped.
    for (int level = 1013; level >= 850; --level) {
        const DrawOp alone = readout(level, 685, false);
        if (alone.nums.empty()) continue;
        EXPECT_EQ(readout(level, 685, true).nums, alone.nums) << level;
    }
    // On the density's row: the level whose readout stands nearest its baseline.
    const double densityRow = 685 / 4.0 + 275;
    int besideDensity = 0;
    DrawOp nearDensity;
    for (int level = 850; level >= 500; --level) {
        const DrawOp alone = readout(level, 685, false);
        if (nearDensity.nums.empty() ||
            std::abs(alone.nums[1] - densityRow) < std::abs(nearDensity.nums[1] - densityRow)) {
            besideDensity = level;
            nearDensity = alone;
        }
    }
    // Some level between 850 and 500 must put the readout within 1 px of that row.
    ASSERT_NEAR(nearDensity.nums[1], densityRow, 1) << besideDensity;
    EXPECT_EQ(readout(besideDensity, 685, true).nums, nearDensity.nums) << besideDensity;

    // Where it would touch "Condensation Warming =" on the smallest canvas.
    const DrawOp alone = readout(650, 629, false);
    const DrawOp beside = readout(650, 629, true);
    ASSERT_FALSE(alone.nums.empty());
    ASSERT_FALSE(beside.nums.empty());
    EXPECT_LT(beside.nums[0], alone.nums[0]);
    EXPECT_EQ(beside.nums[1], alone.nums[1]);
}

// At the smallest window the legend's last line lost its descenders to the
// canvas's bottom edge. The three lines rise together, just enough to keep the
// descent clear of the edge by its margin; where they fit nothing moves.
TEST_F(CloudBasicsDiagram, LegendRisesTogetherOnlyOnAShortSurfaceInTheRealFont) {
    RealTextWidth real;
    const double descent = real.Descent(16, false);
    const struct {
        int W, H;
        bool rises;
    } cases[] = {{700, 685, false}, {800, 700, false}, {1276, 929, false}, {700, 629, true}, {700, 560, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.W << "x" << c.H);
        RecordingGraphics g(c.W, c.H);
        real.MeasureFor(g);
        DrawCloudBasics(g, *atm, style, At(1013));
        std::vector<DrawOp> legend;
        for (const DrawOp& o : g.All("DrawString"))
            if (o.textSize == 16 && o.text.find("[ºC]") != std::string::npos) legend.push_back(o);
        ASSERT_EQ(legend.size(), 3u);
        // For example, 0.85*629 + 91 = 625.65 needs to rise, while 0.85*685 + 91 = 673.25 already
        // leaves room at 685.
        const double placed = 0.85 * c.H + 45 + 46;  // where the layout puts the last line
        const double rise = placed - legend[2].nums[1];
        // The three lines stay 22 px apart whether or not they rise.
        EXPECT_DOUBLE_EQ(legend[1].nums[1] - legend[0].nums[1], 22);
        EXPECT_DOUBLE_EQ(legend[2].nums[1] - legend[1].nums[1], 22);
        if (c.rises) {
            EXPECT_GT(rise, 0);
            EXPECT_NEAR(legend[2].nums[1] + descent, c.H - kBottomEdgeMargin, 1e-9);
        } else {
            EXPECT_NEAR(rise, 0, 1e-9);
            EXPECT_LE(legend[2].nums[1] + descent, c.H - kBottomEdgeMargin);
        }
    }
}

TEST_F(CloudBasicsDiagram, BusiestStatePaintsOnTheRealSurface) {
    QImage image(800, 700, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    CloudBasicsInputs in = At(450);
    in.showAtmData = in.showIsobars = in.showCloud = true;
    style.WhiteBackground = true;
    {
        // The painter lives in its own block so its painting on the image ends before pixels are
        // read.
        QPainter painter(&image);
        QtGraphics g(painter, image.width(), image.height());
        drawn = DrawCloudBasics(g, *atm, style, in);
    }
    EXPECT_EQ(drawn.zP, 450);
    const Scales s = CloudScales(800, 700, atm->cLog10);
    // White everywhere behind, the dome white, the thick magenta trace through it.
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
    // Rounded to the nearest pixel, the trace at 600 mb falls on the thick magenta line drawn over
    // the white dome.
    const int x = static_cast<int>(std::lround(s.xOfTemperature(atm->pT[600])));
    const int y = static_cast<int>(std::lround(s.yOfPressure(600)));
    const QColor c = image.pixelColor(x, y);
    EXPECT_GT(c.red(), 200);
    EXPECT_LT(c.green(), 80);
    EXPECT_GT(c.blue(), 200);
}

}  // namespace
}  // namespace ostrevan::cloudbasics
