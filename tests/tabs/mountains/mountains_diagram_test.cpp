// The Mountains diagram on a recording surface: its geometry at the canvas and
// export sizes, the clouds and rain, every cloud-base branch, the station values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "physics/atmosphere.h"
#include "support/recording_graphics.h"
#include "tabs/mountains/mountains_diagram.h"
#include "tabs/mountains/mountains_layout.h"

namespace ostrevan::mountains {
namespace {

using ostrevan::testing::DrawOp;
using ostrevan::testing::RecordingGraphics;

const Color kCloudGrey = RGB(230, 230, 230);
const Color kBrown = RGB(80, 40, 0);

// Builds inputs from the three raw slider values only and leaves every other field at its default.
// The page test reads these values as tenths of a kilometre and as tenths of a degree above -30
// ºC, so Setting(40, 550, 450) is a 4 km mountain with 25.0 ºC over 15.0 ºC.
MountainsInputs Setting(int height, int temp, int td) {
    MountainsInputs in;
    in.heightValue = height;
    in.tempValue = temp;
    in.tdValue = td;
    return in;
}

class MountainsDiagramTest : public ::testing::Test {
protected:
    // Each call overwrites drawn with the model of this drawing, so read drawn before the next
    // Draw. The finite check runs on every surface, including the odd sizes of the last test.
    RecordingGraphics Draw(int W, int H, const MountainsInputs& in) {
        RecordingGraphics g(W, H);
        drawn = DrawMountains(g, atm, style, in);
        EXPECT_TRUE(g.AllFinite());
        return g;
    }
    // Keeps every op of one kind in one colour, in drawing order, so an index into the result
    // follows the order in which the diagram drew those ops.
    static std::vector<DrawOp> Where(const RecordingGraphics& g, const std::string& op, const Color& c) {
        std::vector<DrawOp> out;
        for (const DrawOp& o : g.All(op))
            if (o.color == c) out.push_back(o);
        return out;
    }
    // Matches the whole text exactly, leading and trailing spaces included, so padded titles must
    // be written out in full.
    static std::vector<DrawOp> Strings(const RecordingGraphics& g, const std::string& text) {
        std::vector<DrawOp> out;
        for (const DrawOp& o : g.All("DrawString"))
            if (o.text == text) out.push_back(o);
        return out;
    }
    // Returns ops.size() when nothing matches, so a missing op sorts after every drawn one in the
    // order comparisons below.
    static size_t IndexOf(const RecordingGraphics& g, const std::string& op, const Color& c) {
        for (size_t i = 0; i < g.ops.size(); ++i)
            if (g.ops[i].op == op && g.ops[i].color == c) return i;
        return g.ops.size();
    }

    Atmosphere atm;
    DiagramStyle style;
    // Model and centre left by the last Draw; the station tests read rows of the model through
    // S(row, station).
    MountainsDrawn drawn;
};

TEST_F(MountainsDiagramTest, LayoutAtTheCanvasAndExportSizes) {
    struct Size {
        int W, H;
        double centerX, centerY, halfSide, left, right, top, bottom, spacing;
    };
    // The expected values fit halfSide = min(W, H) / 2 - 40, plotTop 40, plotBottom = plotTop + 2
    // * halfSide, and a spacing of a tenth of the side. At 700 x 685 that gives 342.5 - 40 =
    // 302.5, 40 + 605 = 645 and 605 / 10 = 60.5.
    const Size sizes[] = {{700, 685, 350, 342.5, 302.5, 47.5, 652.5, 40, 645, 60.5},
                          {800, 700, 400, 350, 310, 90, 710, 40, 660, 62}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.W);
        const MountainsLayout l = LayoutMountains(s.W, s.H);
        EXPECT_EQ(l.centerX, s.centerX);
        EXPECT_EQ(l.centerY, s.centerY);
        EXPECT_EQ(l.halfSide, s.halfSide);
        EXPECT_EQ(l.plotLeft, s.left);
        EXPECT_EQ(l.plotRight, s.right);
        EXPECT_EQ(l.plotTop, s.top);
        EXPECT_EQ(l.plotBottom, s.bottom);
        EXPECT_EQ(l.stationSpacing, s.spacing);
        // One station spacing equals one kilometre of height, so station positions and altitudes
        // share a scale.
        EXPECT_EQ(l.pixelsPerKm, s.spacing);
    }
    const MountainsLayout l = LayoutMountains(700, 685);
    const double stationXs[] = {108, 168.5, 229, 289.5, 350, 410.5, 471, 531.5, 592};
    // Station numbers run from 4 at the windward foot down to -4 at the lee foot: 350 - 4 * 60.5 =
    // 108.
    for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(l.stationX(4 - k), stationXs[k]) << k;
    // Ten kilometres up is the top of the square: 645 - 10 * 60.5 = 40.
    EXPECT_DOUBLE_EQ(l.altitudeY(10), 40);
    // For a 3 km mountain, half its height lies midway between the windward foot at 108 and the
    // summit at 350.
    EXPECT_DOUBLE_EQ(l.slopeX(1.5, 4, 3), 229);   // half-way down the windward slope
    EXPECT_DOUBLE_EQ(l.slopeX(3, -4, 3), 350);    // the summit
    // Another shape: the square follows the smaller half.
    const MountainsLayout wide = LayoutMountains(1000, 400);
    // min(500, 200) - 40 = 160, and 500 - 160 = 340, so the square is centred in the wide frame.
    EXPECT_EQ(wide.halfSide, 160);
    EXPECT_EQ(wide.plotLeft, 340);
}

TEST_F(MountainsDiagramTest, DesignStateDrawsMountainArrowAndHumidities) {
    // With default inputs the station ticks and the humidity row are drawn, while isobars and the
    // cloud base are not.
    const RecordingGraphics g = Draw(700, 685, MountainsInputs{});
    EXPECT_DOUBLE_EQ(drawn.centerX, 350);
    EXPECT_DOUBLE_EQ(drawn.centerY, 342.5);
    // No background fill, no isobars, no cloud, no rain, no total.
    EXPECT_TRUE(g.All("FillRect").empty());
    EXPECT_TRUE(g.All("FillOval").empty());
    // Without a white background nothing is painted before the mountain.
    EXPECT_EQ(g.ops.front().op, "FillPolygon");

    const DrawOp mountain = g.ops.front();
    EXPECT_EQ(mountain.color, kBrown);
    EXPECT_EQ(mountain.pen, style.vPen);
    // After the leading entry come the windward foot, the summit 60.5 px (1 km) above the base,
    // and the lee foot.
    const std::vector<double> vertices = {0, 108, 645, 350, 584.5, 592, 645};
    EXPECT_EQ(mountain.nums, vertices);

    const auto arrow = Where(g, "DrawLine", RGB(0, 0, 255));
    ASSERT_EQ(arrow.size(), 3u);
    // The shaft starts 20 px left of the plot (47.5 - 20 = 27.5) and runs 80 px to the right, 10
    // px below the centre.
    const double shaft[] = {27.5, 352.5, 107.5, 352.5};
    for (int n = 0; n < 4; ++n) EXPECT_DOUBLE_EQ(arrow[0].nums[n], shaft[n]);
    // Each head stroke ends 6.93 px back from the tip and 4 px above or below it, which fits an 8
    // px stroke at 30 degrees.
    EXPECT_NEAR(arrow[1].nums[2], 100.57, 0.005);
    EXPECT_NEAR(arrow[1].nums[3], 356.5, 1e-8);  // the stored pi
    EXPECT_NEAR(arrow[2].nums[2], 100.57, 0.005);
    EXPECT_NEAR(arrow[2].nums[3], 348.5, 1e-8);
    for (const DrawOp& o : arrow) EXPECT_EQ(o.pen, style.vPen);
    const auto wind = Strings(g, "Wind");
    const auto direction = Strings(g, "Direction");
    ASSERT_EQ(wind.size(), 1u);
    ASSERT_EQ(direction.size(), 1u);
    // Both words stand at the shaft's start, 35 px and 15 px above it.
    EXPECT_EQ(wind[0].nums[0], 27.5);
    EXPECT_EQ(wind[0].nums[1], 317.5);
    EXPECT_EQ(direction[0].nums[1], 337.5);
    EXPECT_EQ(wind[0].textSize, 18);
    // On the export picture the arrow follows the frame's left edge and half the height.
    const RecordingGraphics picture = Draw(800, 700, MountainsInputs{});
    const auto exportArrow = Where(picture, "DrawLine", RGB(0, 0, 255));
    ASSERT_EQ(exportArrow.size(), 3u);
    // At 800 x 700: 90 - 20 = 70 and 350 + 10 = 360.
    EXPECT_EQ(exportArrow[0].nums, (std::vector<double>{70, 360, 150, 360}));
    EXPECT_EQ(Strings(picture, "Direction")[0].nums[1], 345);
    // 400 - 4 * 62 = 152 for the foot, and the 1 km summit at 660 - 62 = 598.
    EXPECT_EQ(picture.All("FillPolygon")[0].nums, (std::vector<double>{0, 152, 660, 400, 598, 648, 660}));

    // Nine ticks, the centre one twice, under the stations.
    const auto ticks = Where(g, "DrawLine", kBrown);
    // Ten lines for nine stations: the summit tick appears twice. Each tick runs 5 px down from
    // the base.
    ASSERT_EQ(ticks.size(), 10u);
    for (const DrawOp& t : ticks) {
        EXPECT_EQ(t.nums[1], 645);
        EXPECT_EQ(t.nums[3], 650);
        EXPECT_EQ(t.pen, style.gPen);
        EXPECT_DOUBLE_EQ(std::fmod(t.nums[0] - 350, 60.5), 0);
    }

    const auto title = Strings(g, "      Relative Humidity at Locations on Mountain     ");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].nums[0], 120);
    EXPECT_EQ(title[0].nums[1], 45);
    EXPECT_EQ(title[0].textSize, 24);
    EXPECT_EQ(title[0].color, style.gColor);
    EXPECT_TRUE(Strings(g, "Clouds Above").empty());
    for (const std::string& t : g.Texts()) EXPECT_EQ(t.find("Total"), std::string::npos);
    // Nine humidities, mirrored about the summit.
    const auto& m = drawn.model;
    const std::vector<std::string> texts = g.Texts();
    // The texts are Wind, Direction, the title and nine values; station k's value is texts[2 + k].
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[3], "50%");
    EXPECT_EQ(texts[7], "87%");
    EXPECT_EQ(texts[11], "50%");
    EXPECT_EQ(texts[4], texts[10]);
    // Row 5 of the model is the humidity row, with the same value at stations 2 and 8.
    EXPECT_EQ(m.S(5, 2), m.S(5, 8));
}

TEST_F(MountainsDiagramTest, IsobarsAreDottedAndLabelledAboveTheFrameToo) {
    MountainsInputs in;
    in.showIsobars = true;
    struct Case {
        int W, H;
        size_t dashesPerIsobar;
        double left, right;
    };
    // Dashes are 1 px long and start every 3 px from the plot's left edge, so the count grows with
    // the width.
    for (const Case& c : {Case{700, 685, 191, 47.5, 652.5}, Case{800, 700, 196, 90, 710}}) {
        SCOPED_TRACE(c.W);
        const RecordingGraphics g = Draw(c.W, c.H, in);
        const auto dashes = Where(g, "DrawLine", style.gColor);
        // Ten isobars from 100 to 1000 mb, each drawn as one run of dashes, in that order.
        ASSERT_EQ(dashes.size(), 10 * c.dashesPerIsobar);
        const MountainsLayout l = LayoutMountains(c.W, c.H);
        for (int p = 100; p <= 1000; p += 100) {
            SCOPED_TRACE(p);
            // Each isobar's height comes from the atmosphere's pressure-to-height interpolation,
            // so the dash and label heights follow it.
            const double y = l.altitudeY(atm.InterpolatePressureLevelsFromProfiles(1, p));
            const auto label = Strings(g, std::to_string(p) + " mb");
            ASSERT_EQ(label.size(), 1u);
            // Labels sit 30 px inside the right edge of the plot and 3 px below their line.
            EXPECT_EQ(label[0].nums[0], c.right - 30);
            EXPECT_EQ(label[0].nums[1], y + 3);
            EXPECT_EQ(label[0].textSize, 12);
            const DrawOp& first = dashes[(p / 100 - 1) * c.dashesPerIsobar];
            const DrawOp& last = dashes[(p / 100) * c.dashesPerIsobar - 1];
            EXPECT_EQ(first.nums, (std::vector<double>{c.left, y, c.left + 1, y}));
            EXPECT_EQ(last.nums[0], c.left + 3 * (c.dashesPerIsobar - 1));
            EXPECT_EQ(first.pen, 1);  // the surface's own width
        }
        // 100 and 200 mb lie above the square, drawn all the same.
        EXPECT_LT(Strings(g, "100 mb")[0].nums[1], l.plotTop);
        // Nothing is clipped: at both sizes the 200 mb line falls above the surface at a negative
        // y and still gets its label.
        EXPECT_LT(Strings(g, "200 mb")[0].nums[1], 0);
    }
}

TEST_F(MountainsDiagramTest, CloudsRainAndTotalAfterPrecipitation) {
    MountainsInputs in = Setting(40, 550, 450);
    const RecordingGraphics g = Draw(700, 685, in);
    const MountainModel& m = drawn.model;
    const MountainsLayout l = LayoutMountains(700, 685);
    // Ovals are drawn in the order of the model's clouds, so each oval pairs with its piece.
    const auto ovals = g.All("FillOval");
    ASSERT_EQ(ovals.size(), m.clouds.size());
    for (size_t i = 0; i < ovals.size(); ++i) {
        const CloudPiece& c = m.clouds[i];
        const DrawOp& o = ovals[i];
        ASSERT_EQ(o.color, kCloudGrey);
        switch (c.kind) {
            case CloudPiece::WindwardPuff:
                // Windward puffs are 100 x 40, with their top 40 px above the puff's height and
                // their left edge 86 px left of the slope.
                ASSERT_EQ(o.nums, (std::vector<double>{l.slopeX(c.height, 4, 4) - 80 - 6, l.altitudeY(c.height) - 40,
                                                        100, 40}));
                break;
            case CloudPiece::SummitCap:
                // The cap is 150 px wide, centred on the summit at 350, with its 50 px height
                // resting on the 4 km summit at 645 - 242.
                ASSERT_EQ(o.nums, (std::vector<double>{275, 645 - 4 * 60.5 - 50, 150, 50}));
                break;
            case CloudPiece::LeePuff:
                // Lee puffs start 11 px left of the lee slope.
                ASSERT_EQ(o.nums, (std::vector<double>{l.slopeX(c.height, -4, 4) - 15 + 4, l.altitudeY(c.height) - 40,
                                                        100, 40}));
                break;
        }
    }
    // One streak every 4 mb of the rain band, 748 mb up to 616 mb, on the windward slope.
    const auto streaks = Where(g, "DrawLine", RGB(120, 120, 120));
    // (748 - 616) / 4 + 1 = 34 streaks.
    ASSERT_EQ(streaks.size(), 34u);
    for (size_t i = 0; i < streaks.size(); ++i) {
        const double z = atm.InterpolatePressureLevelsFromProfiles(1, 748 - 4.0 * i);
        const double x = l.slopeX(z, 4, 4);
        // Each streak is 40 px tall, centred on its level's height where that height meets the
        // windward slope.
        EXPECT_EQ(streaks[i].nums, (std::vector<double>{x, l.altitudeY(z) - 20, x, l.altitudeY(z) + 20}));
        EXPECT_EQ(streaks[i].pen, 1);
    }
    // Drawing order: mountain, arrow, clouds, rain, stations.
    const size_t firstStreak = IndexOf(g, "DrawLine", RGB(120, 120, 120));
    EXPECT_LT(IndexOf(g, "DrawLine", RGB(0, 0, 255)), IndexOf(g, "FillOval", kCloudGrey));
    // Rain comes directly after the last cloud, and the first station tick comes directly after
    // the last streak.
    EXPECT_EQ(g.ops[firstStreak - 1].op, "FillOval");
    EXPECT_EQ(g.ops[firstStreak + 34].color, kBrown);  // the first station tick

    const auto total = Strings(g, "Total Precipitation Per Air Parcel = 2.81 g/kg");
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total[0].nums[0], 200);
    EXPECT_EQ(total[0].nums[1], 70);
    EXPECT_EQ(total[0].textSize, 18);
    EXPECT_EQ(total[0].color, style.gColor);

    // Without the station display: no ticks, title, total or values; the rest unchanged.
    in.showMtnPosition = false;
    const RecordingGraphics bare = Draw(700, 685, in);
    // Of all the texts, only the wind words remain.
    EXPECT_TRUE(bare.All("DrawString").size() == 2u);  // "Wind", "Direction"
    EXPECT_TRUE(Where(bare, "DrawLine", kBrown).empty());
    // Exactly the 10 ticks, the title, the total and the 9 values disappear.
    EXPECT_EQ(bare.ops.size(), g.ops.size() - 10 - 1 - 1 - 9);
}

TEST_F(MountainsDiagramTest, SmallTotalsAndNoRainBand) {
    // A cloud that never holds 2.5 g/kg of water: no streak, no total line.
    const RecordingGraphics dry = Draw(800, 700, Setting(10, 450, 430));
    EXPECT_TRUE(Where(dry, "DrawLine", RGB(120, 120, 120)).empty());
    // The cloud is still drawn, as many puffs, though no rain falls from it.
    EXPECT_GT(dry.All("FillOval").size(), 100u);
    for (const std::string& t : dry.Texts()) EXPECT_EQ(t.find("Total"), std::string::npos);
    // A total below 1 g/kg has no leading zero.
    const RecordingGraphics light = Draw(800, 700, Setting(10, 550, 550));
    // The model's total is checked first, so the text check below really covers a total between 0
    // and 1.
    ASSERT_GT(drawn.model.totalPrecipitation, 0);
    ASSERT_LT(drawn.model.totalPrecipitation, 1);
    EXPECT_EQ(Strings(light, "Total Precipitation Per Air Parcel = .19 g/kg").size(), 1u);
}

// Every branch of the cloud-base lines, on the 700 x 685 canvas.
TEST_F(MountainsDiagramTest, CloudBaseLines) {
    struct Line {
        double x1, x2;
        bool windward;  // at the windward base, else at the lee base
    };
    struct Label {
        double x, dy;  // dy from the line's y
        bool windward;
    };
    struct Case {
        const char* what;
        int h, t, td;
        bool cloudy;  // any cloud puff or summit cap
        std::vector<Line> lines;
        std::vector<Label> labels;
    };
    // Windward labels sit 30 px below their line. When the base is above the summit, the label
    // stands 5 px above the line at 532.5, which is 120 px left of the right edge. In the rain
    // shadow the windward line stops at the summit and the lee line starts there.
    const Case cases[] = {
        {"base above the summit", 10, 450, 350, false, {{47.5, 652.5, true}}, {{532.5, -5, true}}},
        // The summit only touches the cloud base: no puffs and no cap.
        {"base at the summit", 10, 80, 0, false, {{47.5, 652.5, true}}, {{290, 30, true}}},
        {"cloud without rain", 10, 450, 430, true, {{47.5, 652.5, true}}, {{290, 30, true}}},
        {"rain shadow", 40, 550, 450, true, {{47.5, 350, true}, {350, 652.5, false}}, {{230, 30, true}, {360, 30, false}}},
        {"lee base below the windward base", 10, 600, 590, true, {{47.5, 652.5, true}}, {{290, 30, true}}},
        {"lee cloud to the foot, base at sea level", 10, 550, 550, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MountainsInputs in = Setting(c.h, c.t, c.td);
        in.showMtnPosition = false;
        in.showCloudBase = true;
        const RecordingGraphics g = Draw(700, 685, in);
        const MountainModel& m = drawn.model;
        // The model and the drawing must agree on whether any cloud exists. In the summit-touching
        // case neither holds one.
        EXPECT_EQ(m.clouds.empty(), !c.cloudy);
        EXPECT_EQ(g.All("FillOval").empty(), !c.cloudy);
        EXPECT_EQ(Where(g, "FillOval", kCloudGrey).empty(), !c.cloudy);
        const MountainsLayout l = LayoutMountains(700, 685);
        // Each expected line and label takes one of these two heights, as chosen in the case
        // table.
        const double yw = l.altitudeY(m.zLCL), yl = l.altitudeY(m.leeCloudBase);
        const auto lines = Where(g, "DrawLine", style.oColor);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            const double y = c.lines[i].windward ? yw : yl;
            EXPECT_EQ(lines[i].nums, (std::vector<double>{c.lines[i].x1, y, c.lines[i].x2, y}));
            EXPECT_EQ(lines[i].pen, style.vPen);
        }
        const auto labels = Strings(g, "Clouds Above");
        ASSERT_EQ(labels.size(), c.labels.size());
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i].nums[0], c.labels[i].x);
            EXPECT_EQ(labels[i].nums[1], (c.labels[i].windward ? yw : yl) + c.labels[i].dy);
            EXPECT_EQ(labels[i].textSize, 20);
            EXPECT_EQ(labels[i].color, style.oColor);
        }
        // The box off: no line, nothing else changes.
        in.showCloudBase = false;
        const RecordingGraphics off = Draw(700, 685, in);
        // The cloud-base box adds exactly its lines and labels and nothing else.
        EXPECT_EQ(off.ops.size(), g.ops.size() - lines.size() - labels.size());
    }
}

// The seven rows: title, mask, unit and place of every station's value.
TEST_F(MountainsDiagramTest, StationValuesOfEveryRow) {
    struct Row {
        const char* title;
        std::vector<std::string> texts;  // stations 1..9
    };
    // 9 km, 0.0 ºC over -5.0 ºC: freezing windward stations and a little rain.
    const Row rows[] = {
        {"            Pressure at Locations on Mountain             ",
         {"1013 mb", "772 mb", "579 mb", "426 mb", "308 mb", "426 mb", "579 mb", "772 mb", "1013 mb"}},
        {"             Altitude at Locations on Mountain              ",
         {".00 km", "2.25 km", "4.50 km", "6.75 km", "9.00 km", "6.75 km", "4.50 km", "2.25 km", ".00 km"}},
        {"          Temperature at Locations on Mountain         ",
         {".00ºC", "-17.72ºC", "-35.82ºC", "-55.31ºC", "-74.72ºC", "-55.53ºC", "-36.20ºC", "-18.16ºC", "-.42ºC"}},
        {"Dew Point Temperature at Locations on Mountain",
         {"-5.00ºC", "-17.72ºC", "-35.82ºC", "-55.31ºC", "-74.72ºC", "-55.60ºC", "-36.20ºC", "-18.16ºC", "-5.52ºC"}},
        {"      Relative Humidity at Locations on Mountain     ",
         {"69%", "100%", "100%", "100%", "100%", "100%", "100%", "100%", "68%"}},
        {"          Mixing Ratio at Locations on Mountain          ",
         {"2.60 g/kg", "1.25 g/kg", ".33 g/kg", ".03 g/kg", ".00 g/kg", ".03 g/kg", ".32 g/kg", "1.20 g/kg", "2.50 g/kg"}},
        {"         Amount of Precipitation Leaving Cloud          ",
         {".00 g/kg", ".00 g/kg", ".00 g/kg", ".07 g/kg", ".03 g/kg", ".00 g/kg", ".00 g/kg", ".00 g/kg", ".00 g/kg"}},
    };
    const MountainsLayout l = LayoutMountains(700, 685);
    for (int index = 0; index < 7; ++index) {
        SCOPED_TRACE(index);
        // 9 km, 0.0 ºC over -5.0 ºC for every row. Only variableIndex changes, and the table row
        // is the popup index plus one.
        MountainsInputs in = Setting(90, 300, 250);
        in.variableIndex = index;
        const RecordingGraphics g = Draw(700, 685, in);
        const MountainModel& m = drawn.model;
        const auto strings = g.All("DrawString");
        // Wind, Direction, the title, the total, then the nine values from the windward foot to
        // the lee foot.
        ASSERT_EQ(strings.size(), 2u + 1 + 1 + 9);  // wind words, title, total, values
        EXPECT_EQ(strings[2].text, rows[index].title);
        EXPECT_EQ(strings[3].text, "Total Precipitation Per Air Parcel = .10 g/kg");
        const int row = index + 1;
        for (int k = 1; k <= 9; ++k) {
            SCOPED_TRACE(k);
            const DrawOp& v = strings[3 + k];
            EXPECT_EQ(v.text, rows[index].texts[k - 1]);
            EXPECT_EQ(v.textSize, 18);
            EXPECT_EQ(v.color, style.gColor);
            // Every row's value stands at its station's altitude, taken from row 2 of the model.
            EXPECT_EQ(v.nums[1], l.altitudeY(m.S(2, k)));
            const double x = l.stationX(4 - (k - 1));
            // Lee-half values start 6 px right of the station and windward ones 80 px left.
            // Windward humidities move 60 px left instead, and negative windward temperatures and
            // dew points 85 px left.
            double dx = k >= 6 ? 6 : -80;
            if (k <= 5 && row == 5) dx = -60;
            if (k <= 5 && (row == 3 || row == 4) && m.S(row, k) < 0) dx = -85;
            EXPECT_DOUBLE_EQ(v.nums[0], x + dx);
        }
    }
    // Freezing windward values stand 5 pixels further left; 0 ºC does not.
    MountainsInputs in = Setting(90, 300, 250);
    in.variableIndex = 2;
    const auto values = Draw(700, 685, in).All("DrawString");
    // Station 1 reads .00ºC, which is not below zero, so it keeps the -80 offset.
    EXPECT_DOUBLE_EQ(values[4].nums[0], 108 - 80);
    EXPECT_DOUBLE_EQ(values[5].nums[0], 168.5 - 85);
    EXPECT_DOUBLE_EQ(values[12].nums[0], 592 + 6);
    // An index outside the popup: no title and no values.
    in.variableIndex = -1;
    const RecordingGraphics none = Draw(700, 685, in);
    // Only the wind words and the total remain.
    EXPECT_EQ(none.All("DrawString").size(), 3u);
}

// Titles by popup index, values by table row; outside the seven rows, nothing.
TEST(MountainsStationTexts, EndsOfTheRowsAndBeyond) {
    const std::pair<int, const char*> titles[] = {
        {-1, ""},
        {0, "            Pressure at Locations on Mountain             "},
        {6, "         Amount of Precipitation Leaving Cloud          "},
        {7, ""},
        {1000, ""},
    };
    // Indices outside 0 to 6, on either side, give an empty title.
    for (const auto& [index, title] : titles) EXPECT_EQ(StationTitle(index), title) << index;
    struct Value {
        int row;
        double value;
        const char* text;
    };
    // Rows run from 1 to 7. Pressure rounds to whole millibars, humidity to whole percent, and
    // values below 1 drop the leading zero. Row 0, row 8, a negative row and a huge row all give
    // an empty text.
    const Value values[] = {
        {1, 1013.25, "1013 mb"}, {3, -0.42, "-.42ºC"}, {5, 68.6, "69%"}, {7, 0.07, ".07 g/kg"},
        {0, 1013.25, ""},        {8, 0.07, ""},        {-5, 1, ""},      {1 << 30, 1, ""},
    };
    for (const Value& v : values) EXPECT_EQ(StationValueText(v.row, v.value), v.text) << v.row;
}

TEST_F(MountainsDiagramTest, WhiteBackgroundAndOddSurfacesStaySound) {
    // The white background is a style flag and must be set before Draw.
    style.WhiteBackground = true;
    MountainsInputs busy = Setting(90, 600, 600);
    busy.showIsobars = busy.showCloudBase = busy.showMtnPosition = true;
    const RecordingGraphics g = Draw(800, 700, busy);
    ASSERT_FALSE(g.ops.empty());
    // A white fill covering the whole surface comes before everything else.
    EXPECT_EQ(g.ops.front().op, "FillRect");
    EXPECT_EQ(g.ops.front().nums, (std::vector<double>{0, 0, 800, 700}));
    EXPECT_EQ(g.ops.front().color, RGB(255, 255, 255));
    // Draw() checks every coordinate and text is finite.
    for (auto size : {std::pair{100, 60}, std::pair{1, 1}, std::pair{2000, 300}}) Draw(size.first, size.second, busy);
}

}  // namespace
}  // namespace ostrevan::mountains
