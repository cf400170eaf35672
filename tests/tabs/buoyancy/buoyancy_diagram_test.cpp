// The Buoyancy diagram on a recording surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "physics/atmosphere.h"
#include "platform/text_fit.h"
#include "support/real_text.h"
#include "support/recording_graphics.h"
#include "tabs/buoyancy/buoyancy_controls.h"
#include "tabs/buoyancy/buoyancy_diagram.h"
#include "tabs/buoyancy/buoyancy_layout.h"
#include "tabs/buoyancy/buoyancy_panel.h"

namespace ostrevan::buoyancy {
namespace {

using ostrevan::testing::DrawOp;
using ostrevan::testing::RealTextWidth;
using ostrevan::testing::RecordingGraphics;
using ostrevan::testing::Words;

const Color kMagenta = RGB(255, 0, 255);

void ExpectNear(const std::vector<double>& got, const std::vector<double>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-9) << i;
}

class BuoyancyDiagram : public ::testing::Test {
protected:
    void SetUp() override { atm = std::make_unique<Atmosphere>(); }

    // What the page's recomputation leaves for a profile and two slider values.
    void Lift(int profile, int temp, int td) {
        in.profileIndex = profile - 1;
        in.tempValue = temp;
        in.tdValue = td;
        atm->ConvertAtmProfileToPressureLevels(profile);
        atm->CalculateParcelAscent(atm->atmVariable(profile, 1, 1), SurfaceCelsius(temp), SurfaceCelsius(td),
                                   kAscentTop);
        atm->CalculateBuoyancyProfile(profile, kAscentTop);
    }

    RecordingGraphics Draw(int W = 717, int H = 687) {
        RecordingGraphics g(W, H);
        drawn = DrawBuoyancy(g, *atm, style, in);
        return g;
    }

    static std::vector<DrawOp> Lines(const RecordingGraphics& g, const Color& c, int pen) {
        std::vector<DrawOp> out;
        for (const DrawOp& o : g.All("DrawLine"))
            if (o.color == c && o.pen == pen) out.push_back(o);
        return out;
    }
    static const DrawOp* Text(const RecordingGraphics& g, const std::string& text) {
        for (const DrawOp& o : g.ops)
            if ((o.op == "DrawString" || o.op == "DrawTextShape") && o.text == text) return &o;
        return nullptr;
    }
    static size_t IndexOf(const RecordingGraphics& g, const std::string& text) {
        for (size_t i = 0; i < g.ops.size(); ++i)
            if (g.ops[i].text == text) return i;
        return g.ops.size();
    }

    std::unique_ptr<Atmosphere> atm;
    DiagramStyle style;
    BuoyancyInputs in;
    BuoyancyDrawn drawn;
};

TEST_F(BuoyancyDiagram, FrameTitlesAndAxesOnCanvasAndPicture) {
    Lift(1, 450, 333);
    struct Size {
        int W, H;
        double left, right, top, bottom, titleX;
    } const sizes[] = {{717, 687, 71.7, 317, 68.7, 570.21, 119.35}, {800, 700, 80, 400, 70, 581, 165}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.W);
        const RecordingGraphics g = Draw(s.W, s.H);
        // Nothing is filled without the white background; the axes come first.
        EXPECT_TRUE(g.All("FillRect").empty());
        ASSERT_GE(g.ops.size(), 2u);
        ExpectNear(g.ops[0].nums, {s.left, s.top, s.left, s.bottom});
        ExpectNear(g.ops[1].nums, {s.left, s.bottom, s.right, s.bottom});
        EXPECT_EQ(g.ops[0].color, style.gColor);

        const DrawOp* t1 = Text(g, "Ascent of Surface Air");
        const DrawOp* t2 = Text(g, "    Due to Buoyancy   ");
        ASSERT_TRUE(t1 && t2);
        EXPECT_NEAR(t1->nums[0], s.titleX, 1e-9);
        EXPECT_NEAR(t2->nums[0], s.titleX, 1e-9);
        EXPECT_NEAR(t1->nums[1], s.top - 45, 1e-9);
        EXPECT_NEAR(t2->nums[1], s.top - 15, 1e-9);
        EXPECT_EQ(t1->textSize, 20);

        const Frame f = MakeFrame(s.W, s.H, 0, 1013, atm->cLog10);
        for (int P = 100; P <= 1000; P += 100) {
            const DrawOp* label = Text(g, std::to_string(P));
            ASSERT_TRUE(label) << P;
            EXPECT_NEAR(label->nums[0], s.left - 37.5, 1e-9);
            EXPECT_NEAR(label->nums[1], f.pressureY(P) + 5, 1e-9);
            EXPECT_EQ(label->textSize, 12);
        }
        const DrawOp* axis = Text(g, "Pressure above Sea Level [mb]");
        ASSERT_TRUE(axis);
        EXPECT_EQ(axis->op, "DrawTextShape");
        EXPECT_NEAR(axis->nums[0], s.left - 50, 1e-9);
        EXPECT_NEAR(axis->nums[1], (s.top + s.bottom) / 2, 1e-9);
        EXPECT_NEAR(axis->nums[2], -1.57, 1e-12);
        EXPECT_TRUE(g.AllFinite());
    }

    style.WhiteBackground = true;
    const RecordingGraphics white = Draw(800, 700);
    EXPECT_EQ(white.ops[0].op, "FillRect");
    EXPECT_EQ(white.ops[0].nums, (std::vector<double>{0, 0, 800, 700}));
    EXPECT_EQ(white.ops[0].color, RGB(255, 255, 255));
}

TEST_F(BuoyancyDiagram, EachModeHasItsAxisTitlesLegendsAndZeroLine) {
    Lift(1, 450, 333);
    in.showEnvironment = true;
    struct Case {
        int mode;
        std::vector<std::pair<std::string, Color>> titles;
        std::vector<std::string> legends;
        bool zeroLine;
    } const cases[] = {
        {0,
         {{"          Temperature [ºC]           ", style.v1Color},
          {" Dew Point Temperature [ºC] ", style.v2Color},
          {"Temperature and Dew Point [ºC]", kMagenta}},
         {"Environmental", " Temperature ", "      Parcel's   ", " Temperature"},
         false},
        {1,
         {{"          Density [kg/m^3]           ", style.gColor}},
         {"Environmental", "      Density     ", "      Parcel's   ", "      Density    "},
         false},
        {2, {{"Buoyancy [m/s^2]", style.gColor}}, {"    Parcel's     ", "  Buoyancy   ", "with Altitude"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        in.mode = c.mode;
        const RecordingGraphics g = Draw(800, 700);
        const Frame f = MakeFrame(800, 700, c.mode, 1013, atm->cLog10);
        for (size_t i = 0; i < c.titles.size(); ++i) {
            const DrawOp* t = Text(g, c.titles[i].first);
            ASSERT_TRUE(t) << c.titles[i].first;
            EXPECT_EQ(t->color, c.titles[i].second);
            EXPECT_NEAR(t->nums[0], c.mode == 2 ? 180 : 140, 1e-9);
            EXPECT_NEAR(t->nums[1], 581 + 25.0 * (2 + i), 1e-9);
        }
        std::vector<std::string> legends;
        for (const DrawOp& o : g.All("DrawString"))
            if (o.nums[0] == 320) legends.push_back(o.text);
        EXPECT_EQ(legends, c.legends);
        // The zero line: one dot every three pixels down the middle of the frame.
        const std::vector<DrawOp> zero = Lines(g, style.v2Color, style.gPen);
        if (c.zeroLine) {
            ASSERT_EQ(zero.size(), 171u);  // j = 0, 3, ..., 510
            for (const DrawOp& d : zero) {
                EXPECT_DOUBLE_EQ(d.nums[0], 240);
                EXPECT_DOUBLE_EQ(d.nums[3] - d.nums[1], 1);
            }
            const DrawOp* sinks = Text(g, "Air Parcel Sinks");
            const DrawOp* rises = Text(g, "Air Parcel Rises");
            ASSERT_TRUE(sinks && rises);
            EXPECT_DOUBLE_EQ(sinks->nums[0], f.valueX(-1.5));
            EXPECT_DOUBLE_EQ(rises->nums[0], f.valueX(1.5));
            EXPECT_DOUBLE_EQ(sinks->nums[1], 434);
            EXPECT_TRUE(sinks->bold);
            EXPECT_EQ(sinks->textSize, 20);
            EXPECT_EQ(sinks->color, style.minorColor2);
            EXPECT_NEAR(sinks->nums[2], -1.57, 1e-12);
        } else {
            EXPECT_TRUE(zero.empty());
            EXPECT_FALSE(Text(g, "Air Parcel Sinks"));
        }
    }
}

TEST_F(BuoyancyDiagram, EnvironmentCurveOnlyWhenCheckedAndNotInTheBuoyancyView) {
    Lift(1, 450, 333);
    for (int mode : {0, 1, 2})
        for (bool box : {false, true}) {
            SCOPED_TRACE(::testing::Message() << mode << " " << box);
            in.mode = mode;
            in.showEnvironment = box;
            const RecordingGraphics g = Draw();
            const Color c = mode == 0 ? style.minorColor1 : style.minorColor2;
            const size_t expected = box && mode != 2 ? 1013 - 61 + 1 : 0;
            EXPECT_EQ(Lines(g, c, style.vPen).size(), expected);
            EXPECT_EQ(Text(g, "Environmental") != nullptr, expected > 0);
        }
}

TEST_F(BuoyancyDiagram, TemperatureTracesSplitAtTheCloudBase) {
    // A dry parcel: blue and red below the base, magenta from the base to 60 mb.
    Lift(1, 450, 333);
    in.mode = 0;
    RecordingGraphics g = Draw();
    const long long base = atm->iLCL;
    ASSERT_LT(base, 1013);
    const std::vector<DrawOp> blue = Lines(g, style.v1Color, style.vPen);
    const std::vector<DrawOp> red = Lines(g, style.v2Color, style.vPen);
    const std::vector<DrawOp> magenta = Lines(g, kMagenta, style.vPen);
    EXPECT_EQ(blue.size(), static_cast<size_t>(1013 - base));
    EXPECT_EQ(red.size(), blue.size());
    const Frame f = MakeFrame(717, 687, 0, 1013, atm->cLog10);
    EXPECT_DOUBLE_EQ(blue.front().nums[1], f.plotBottom);
    EXPECT_DOUBLE_EQ(blue.back().nums[3], f.pressureY(static_cast<double>(base)));
    // Segments from the base up to 61 whose upper end stays on the plot.
    size_t shown = 0;
    for (long long k = base; k >= 61; --k) shown += atm->pT[static_cast<size_t>(k - 1)] >= -180;
    EXPECT_EQ(magenta.size(), shown);
    EXPECT_DOUBLE_EQ(magenta.front().nums[1], f.pressureY(static_cast<double>(base)));
    EXPECT_EQ(Text(g, " Temperature")->color, kMagenta);
    // Interleaved: each red segment follows the blue one of its level.
    size_t firstBlue = g.ops.size();
    for (size_t i = 0; i < g.ops.size(); ++i)
        if (g.ops[i].op == "DrawLine" && g.ops[i].color == style.v1Color && g.ops[i].pen == style.vPen) {
            firstBlue = i;
            break;
        }
    ASSERT_LT(firstBlue + 1, g.ops.size());
    EXPECT_EQ(g.ops[firstBlue + 1].color, style.v2Color);

    // Saturated surface air: only the magenta curve, from the bottom of the plot.
    Lift(1, 300, 300);
    g = Draw();
    EXPECT_TRUE(Lines(g, style.v1Color, style.vPen).empty());
    EXPECT_TRUE(Lines(g, style.v2Color, style.vPen).empty());
    ASSERT_FALSE(Lines(g, kMagenta, style.vPen).empty());
    EXPECT_DOUBLE_EQ(Lines(g, kMagenta, style.vPen).front().nums[1], f.plotBottom);
}

TEST_F(BuoyancyDiagram, CurvesStartAtTheProfilesOwnSurface) {
    struct Case {
        int profile;
        long long iSfcP;
    } const cases[] = {{4, 1018}, {7, 970}, {5, 1010}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        const ProfileSliders s = SlidersOfProfile(*atm, c.profile);
        Lift(c.profile, s.temp, s.td);
        in.mode = 1;
        const RecordingGraphics g = Draw();
        EXPECT_EQ(atm->iSfcP, c.iSfcP);
        const Frame f = MakeFrame(717, 687, 1, c.iSfcP, atm->cLog10);
        const std::vector<DrawOp> density = Lines(g, style.v1Color, style.vPen);
        ASSERT_EQ(density.size(), static_cast<size_t>(c.iSfcP - 60));
        EXPECT_DOUBLE_EQ(density.front().nums[1], f.plotBottom);
        EXPECT_NEAR(density.back().nums[3], f.plotTop, 1e-9);
        EXPECT_TRUE(g.AllFinite());
    }
}

TEST_F(BuoyancyDiagram, BuoyancyCurveStopsAtTheLeftEdge) {
    // A cold surface parcel in the tropics: its buoyancy falls far below -2 aloft.
    Lift(2, 565, 512);
    in.mode = 2;
    const RecordingGraphics g = Draw();
    const Frame f = MakeFrame(717, 687, 2, 1013, atm->cLog10);
    size_t expected = 0;
    bool beyond = false;
    for (long long k = 1013; k >= 61; --k) {
        expected += atm->pB[static_cast<size_t>(k - 1)] > -2;
        beyond = beyond || atm->pB[static_cast<size_t>(k - 1)] <= -2;
    }
    ASSERT_TRUE(beyond);
    std::vector<DrawOp> curve;
    for (const DrawOp& o : Lines(g, style.v2Color, style.vPen)) curve.push_back(o);
    EXPECT_EQ(curve.size(), expected);
    for (const DrawOp& o : curve) EXPECT_GT(o.nums[2], f.plotLeft);
}

TEST_F(BuoyancyDiagram, AltitudeLinesInEveryMode) {
    Lift(1, 450, 333);
    in.showAltitudes = true;
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        in.mode = mode;
        const RecordingGraphics g = Draw();
        std::vector<std::string> labels;
        for (const DrawOp& o : g.All("DrawString"))
            if (o.text.size() > 3 && o.text.compare(o.text.size() - 3, 3, " km") == 0 && o.nums[0] == 323)
                labels.push_back(o.text);
        ASSERT_EQ(labels.size(), 19u);
        EXPECT_EQ(labels.front(), "1 km");
        EXPECT_EQ(labels.back(), "19 km");
        // Each line is as long as the frame is wide: dots from x = 71.7 to 71.7 + 246.
        std::vector<DrawOp> dots;
        for (const DrawOp& o : g.All("DrawLine"))
            if (o.color == style.gColor && o.nums[1] == o.nums[3] && o.nums[2] - o.nums[0] == 1) dots.push_back(o);
        EXPECT_EQ(dots.size(), 19u * 82);  // j = 0, 3, ..., 243
    }
}

TEST_F(BuoyancyDiagram, DomeLiesUnderTheRestAndMarkersComeLast) {
    Lift(1, 600, 600);  // buoyant and saturated at the surface: a cloud from the ground
    ASSERT_EQ(atm->iLCL, 1013);
    in.showCloud = true;
    RecordingGraphics g = Draw(800, 700);
    ASSERT_GT(drawn.iTop, 0);
    ASSERT_LT(drawn.iTop, 1013);
    ASSERT_EQ(g.All("DrawArcShape").size(), 1u);
    EXPECT_EQ(g.ops[2].op, "DrawArcShape");
    const std::vector<double>& arc = g.ops[2].nums;
    EXPECT_DOUBLE_EQ(arc[0], 240);
    EXPECT_DOUBLE_EQ(arc[1], 581);  // the base line lies on the axis
    EXPECT_DOUBLE_EQ(arc[2], atm->Pi);
    EXPECT_DOUBLE_EQ(arc[3], atm->Pi);
    EXPECT_DOUBLE_EQ(arc[4], 160);
    EXPECT_EQ(g.ops[2].color, RGB(255, 255, 255));
    EXPECT_EQ(g.ops[3].nums, (std::vector<double>{160, 581, 320, 581}));
    EXPECT_EQ(g.ops[4].text, "Ascent of Surface Air");
    EXPECT_FALSE(Text(g, "Cloud Top"));
    EXPECT_EQ(drawn.arrowHeadCalls, 0);

    in.showCloud = false;
    g = Draw(800, 700);
    EXPECT_TRUE(g.All("DrawArcShape").empty());
    // The two arrows close the drawing: shaft, two barbs and label each.
    ASSERT_GE(g.ops.size(), 8u);
    const size_t n = g.ops.size();
    EXPECT_EQ(g.ops[n - 5].text, "Cloud Forms");
    EXPECT_EQ(g.ops[n - 1].text, "Cloud Top");
    for (size_t i = n - 8; i < n; ++i) {
        EXPECT_EQ(g.ops[i].color, style.oColor);
        EXPECT_EQ(g.ops[i].pen, style.gPen);
    }
    EXPECT_DOUBLE_EQ(g.ops[n - 8].nums[1], 581);
    EXPECT_EQ(drawn.arrowHeadCalls, 2);
    const ArrowHead right = CalculateArrowHead(90, atm->DtR);
    EXPECT_DOUBLE_EQ(drawn.lastArrowHead.aX1, right.aX1);
    EXPECT_DOUBLE_EQ(drawn.lastArrowHead.aY2, right.aY2);
}

TEST_F(BuoyancyDiagram, PanelStandsRightOfThePlot) {
    Lift(1, 450, 333);
    const RecordingGraphics g = Draw();
    const DrawOp* first = nullptr;
    for (const DrawOp& o : g.ops)
        if (o.text.rfind(" Surface Parcel's Buoyancy =", 0) == 0) first = &o;
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->nums[0], 367);
    EXPECT_DOUBLE_EQ(first->nums[1], 221.75);
    EXPECT_EQ(first->textSize, 18);
    EXPECT_EQ(first->color, style.gColor);
    EXPECT_FALSE(first->bold);
}

// The first word of a line, a number together with its unit.
std::string FirstWord(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    static const std::regex number("[-+]?[0-9]*\\.?[0-9]+");
    if (words.size() > 1 && std::regex_match(words[0], number)) return words[0] + " " + words[1];
    return words.front();
}

// The page's teaching text stays readable and reads as sentences: measured in
// the real font, on the exported picture and on the canvas at the window's design
// and smallest sizes,
// - every panel line ends inside the surface less its margin;
// - a paragraph (consecutive lines of one list) whose lines all fit is drawn as
//   its lines on their rows;
// - one that does not is wrapped as a whole: no line but its last could have
//   taken the next word (a number with its unit), and the words keep their
//   order;
// - each paragraph starts on its row moved by the rows gained above it;
// - the sign of the surface buoyancy agrees with the verdict below it.
TEST_F(BuoyancyDiagram, PanelReadsAsSentencesInsideTheSurfaceInTheRealFont) {
    RealTextWidth realWidth;
    const MeasureText panelWidth = realWidth.AtSize(18);
    struct Settings {
        int profile, temp, td;
    };
    // As a student met them: Mid-Latitude Winter at 14.6 ºC over 2.8 and over
    // -4.6 ºC, clouds of droplets; 60ºN Winter under warm, dry air, a cloud of ice
    // crystals, and at -10.0 / -10.7 ºC; 60ºN Summer at 18.0 / 10.0 ºC, a cloud
    // above 0 ºC throughout; and every profile as it opens.
    std::vector<Settings> settings = {{4, 446, 328}, {4, 446, 254}, {6, 560, -80}, {6, 200, 193}, {5, 480, 400}};
    for (int p = 1; p <= 7; ++p) {
        atm->ConvertAtmProfileToPressureLevels(p);
        const ProfileSliders start = SlidersOfProfile(*atm, p);
        settings.push_back({p, start.temp, start.td});
        for (int temp : {-200, -100, 0, 100, 200, 300, 400, 500, 600})
            for (int drop : {0, 20, 80, 200, 400})
                if (temp - drop >= -200) settings.push_back({p, temp, temp - drop});
    }

    std::set<std::string> seen;  // the panel's lines before wrapping
    int wrapped = 0, negativeStays = 0, warmClouds = 0;
    for (const Settings& set : settings) {
        Lift(set.profile, set.temp, set.td);
        for (int mode : {0, 1, 2})
            for (auto [W, H] : {std::pair{800, 700}, {717, 687}, {717, 631}}) {
                SCOPED_TRACE(::testing::Message() << set.profile << " " << set.temp << " " << set.td << " mode "
                                                  << mode << " " << W << "x" << H);
                in.mode = mode;
                RecordingGraphics g(W, H);
                g.widthOf = std::ref(realWidth);
                drawn = DrawBuoyancy(g, *atm, style, in);

                const double panelX = W - 400 + 50.0;
                const double room = W - kRightEdgeMargin - panelX;
                std::vector<DrawOp> panel;
                for (const DrawOp& o : g.All("DrawString")) {
                    if (o.nums[0] != panelX || o.textSize != 18) continue;
                    EXPECT_LE(VisibleWidth(o.text, panelWidth), room) << o.text;
                    panel.push_back(o);
                }

                const PanelInputs p = ReadPanelInputs(*atm, set.temp, set.td, atm->iSfcP, drawn.iTop, drawn.wTop);
                const std::vector<PanelLine> lines = ExplanationLines(p);
                size_t d = 0;    // next drawn line
                int shift = 0;  // rows gained by the paragraphs above
                for (size_t first = 0, end = 0; first < lines.size(); first = end) {
                    std::vector<std::string> words;
                    bool fits = true;
                    for (end = first; end < lines.size() && lines[end].list == lines[first].list &&
                                      (end == first || lines[end].n == lines[end - 1].n + 1);
                         ++end) {
                        seen.insert(lines[end].text);
                        for (const std::string& w : Words(lines[end].text)) words.push_back(w);
                        fits = fits && VisibleWidth(lines[end].text, panelWidth) <= room;
                    }
                    std::vector<std::string> texts, drawnWords;
                    for (; d < panel.size() && drawnWords.size() < words.size(); ++d) {
                        const int row = lines[first].n + shift + static_cast<int>(texts.size());
                        EXPECT_DOUBLE_EQ(panel[d].nums[1], PanelLineY(H, row)) << panel[d].text;
                        texts.push_back(panel[d].text);
                        for (const std::string& w : Words(panel[d].text)) drawnWords.push_back(w);
                    }
                    ASSERT_EQ(drawnWords, words);
                    if (fits) {
                        for (size_t k = first; k < end; ++k) EXPECT_EQ(texts[k - first], lines[k].text);
                    } else {
                        ++wrapped;
                        for (size_t i = 0; i + 1 < texts.size(); ++i)
                            EXPECT_GT(VisibleWidth(texts[i] + " " + FirstWord(texts[i + 1]), panelWidth), room)
                                << "a short line before \"" << texts[i + 1] << "\": \"" << texts[i] << "\"";
                    }
                    shift += static_cast<int>(texts.size()) - static_cast<int>(end - first);
                }
                EXPECT_EQ(d, panel.size());

                // The buoyancy's sign says what the lines below it say.
                ASSERT_FALSE(panel.empty());
                const std::string& buoyancy = panel.front().text;
                const bool stays = lines.size() > 1 && lines[1].text == "Since the surface air parcel is denser than";
                if (stays && p.sfcBuoyancy < 0) {
                    ++negativeStays;
                    EXPECT_NE(buoyancy.find("= -"), std::string::npos) << buoyancy;
                }
                if (p.sfcBuoyancy > 0) {
                    EXPECT_NE(buoyancy.find("= +"), std::string::npos) << buoyancy;
                }

                // Droplets are supercooled only below 0 ºC: a cloud warmer than
                // that throughout is not said to consist of supercooled droplets.
                if (p.tTop > 0 && drawn.iTop >= 0 && drawn.iTop <= atm->iLCL) {
                    ++warmClouds;
                    std::string text;
                    for (const DrawOp& o : panel) text += o.text + " ";
                    EXPECT_EQ(text.find("consists of supercooled"), std::string::npos) << text;
                }
            }
    }
    EXPECT_GT(wrapped, 0);
    EXPECT_GT(negativeStays, 0);
    EXPECT_GT(warmClouds, 0);
    // The settings reach every list of the panel but snow, which needs 3 g/kg lost
    // from a parcel that was at -40 ºC or colder at its cloud base: far more water
    // than such cold air holds.
    for (const char* first :
         {"Since the surface air parcel is denser than", "A thin layer of fog remains at the Earth's",
          "The buoyant surface air rises but it", "Rain possibly falling from cloud so",
          "Due to temperatures < -40ºC throughout cloud,",
          "Due to temperatures above and below -40ºC", "Due to temperatures > -40ºC throughout cloud,"})
        EXPECT_EQ(seen.count(first), 1u) << first;
}

TEST_F(BuoyancyDiagram, EveryProfileModeAndBoxDrawsOnlyFiniteNumbers) {
    for (int p = 1; p <= 7; ++p)
        for (auto [temp, td] : {std::pair{600, 600}, {450, 333}, {-200, -200}, {0, -200}, {600, -200}})
            for (int mode : {0, 1, 2})
                for (int boxes = 0; boxes < 8; ++boxes) {
                    SCOPED_TRACE(::testing::Message() << p << " " << temp << " " << td << " " << mode << " " << boxes);
                    if (mode == 0 && boxes == 0) Lift(p, temp, td);
                    in.mode = mode;
                    in.showEnvironment = boxes & 1;
                    in.showAltitudes = boxes & 2;
                    in.showCloud = boxes & 4;
                    const RecordingGraphics g = Draw(boxes & 1 ? 800 : 717, boxes & 1 ? 700 : 687);
                    ASSERT_TRUE(g.AllFinite());
                }
}

TEST_F(BuoyancyDiagram, FreshModelDrawsWithoutAParcel) {
    // Nothing lifted yet: every column holds zeros.
    for (int mode : {0, 1, 2}) {
        in.mode = mode;
        in.showCloud = mode == 1;
        const RecordingGraphics g = Draw();
        EXPECT_TRUE(g.AllFinite()) << mode;
        EXPECT_EQ(drawn.iTop, -1);
    }
}

}  // namespace
}  // namespace ostrevan::buoyancy
