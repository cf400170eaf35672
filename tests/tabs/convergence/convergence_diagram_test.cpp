/*
 * Checks the convergence diagram routine by drawing onto a recording surface that logs each draw
 * call as a DrawOp with its numbers, colour, pen and text settings. The fixture builds one
 * Atmosphere for the whole suite. Its Draw helper runs DrawConvergence and keeps the returned
 * ConvergenceDrawn in `drawn`. Expected positions come from ConvergenceLayoutFor and
 * ComputeCirculation, so each test compares the recorded ops with geometry built from the same
 * inputs. The tests cover two canvas sizes, several scenarios, every check-box state, drawing
 * order, the background fill and finiteness.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "physics/atmosphere.h"
#include "support/recording_graphics.h"
#include "tabs/convergence/convergence_diagram.h"

namespace ostrevan::convergence {
namespace {

using ostrevan::testing::DrawOp;
using ostrevan::testing::RecordingGraphics;

// Wind arrows are told apart from other DrawLine ops only by this exact colour.
const Color kArrowGrey = RGB(100, 100, 100);
// Cell rectangles and their arrow-head strokes share this colour, which is how Lines picks the
// heads out.
const Color kCellBlue = RGB(0, 0, 255);
const Color kWhite = RGB(255, 255, 255);

// Scenario 0 is the baseline that most tests draw.
constexpr int kAverage = 0;

// At most one check box is on at a time; kNone leaves all three off.
enum Box { kNone, kConvergence, kPrecipitation, kClimate };

// Sets exactly one show flag for the chosen box, or none for kNone.
ConvergenceInputs Inputs(int scenario, Box box) {
    ConvergenceInputs in;
    in.scenario = scenario;
    in.showConvergence = box == kConvergence;
    in.showPrecipitation = box == kPrecipitation;
    in.showClimateRegimes = box == kClimate;
    return in;
}

class ConvergenceDiagram : public ::testing::Test {
protected:
    // One Atmosphere is shared by every test in the suite, and it is released once the suite ends.
    static void SetUpTestSuite() { atm = std::make_unique<Atmosphere>(); }
    static void TearDownTestSuite() { atm.reset(); }

    // Each call overwrites `drawn`, so a test that reads `drawn` must call Draw first; `style` is
    // per test, so changing it affects only later draws in the same test.
    RecordingGraphics Draw(int W, int H, const ConvergenceInputs& in) {
        RecordingGraphics g(W, H);
        drawn = DrawConvergence(g, *atm, style, in);
        return g;
    }

    // Keeps recording order, which the tests rely on when they index arrows and heads by position.
    static std::vector<DrawOp> Lines(const RecordingGraphics& g, const Color& color) {
        std::vector<DrawOp> out;
        for (const DrawOp& o : g.All("DrawLine"))
            if (o.color == color) out.push_back(o);
        return out;
    }

    static std::unique_ptr<Atmosphere> atm;
    DiagramStyle style;
    ConvergenceDrawn drawn;
};
std::unique_ptr<Atmosphere> ConvergenceDiagram::atm;

// The expected values fit panelWidth = W/5, plotRight = 0.8W, centerX midway between x 65 and
// plotRight (717: (65+573.6)/2 = 319.3), centerY = H/2, latScale = (H-60)/180 and columnSpacing =
// (plotRight-65)/3.5.
TEST(ConvergenceLayout, CanvasAndExportSizes) {
    struct Case {
        int W, H;
        double panelWidth, plotRight, centerX, centerY, latScale, columnSpacing, arrowScale;
    };
    const Case cases[] = {
        {717, 687, 143.4, 573.6, 319.3, 343.5, 627.0 / 180, 508.6 / 3.5, 2.48},
        {800, 700, 160, 640, 352.5, 350, 640.0 / 180, 575.0 / 3.5, 2.56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.W);
        const ConvergenceLayout L = ConvergenceLayoutFor(c.W, c.H);
        EXPECT_NEAR(L.panelWidth, c.panelWidth, 1e-9);
        EXPECT_NEAR(L.plotRight, c.plotRight, 1e-9);
        EXPECT_NEAR(L.centerX, c.centerX, 1e-9);
        EXPECT_NEAR(L.centerY, c.centerY, 1e-9);
        EXPECT_NEAR(L.latScale, c.latScale, 1e-12);
        EXPECT_NEAR(L.columnSpacing, c.columnSpacing, 1e-9);
        // arrowScale is checked only to 0.005 because the table gives it rounded.
        EXPECT_NEAR(L.arrowScale, c.arrowScale, 0.005);
        // For both sizes the poles sit 30 pixels inside the top and bottom edges.
        EXPECT_NEAR(L.LatitudeY(90), 30, 1e-9);
        EXPECT_NEAR(L.LatitudeY(-90), c.H - 30, 1e-9);
    }
}

TEST_F(ConvergenceDiagram, LatitudeRowsLabelsAndSides) {
    struct Case {
        int W, H;
        double rows[7];  // 90N, 90S, 60N, 60S, 30N, 30S, equator
        double firstDash, lastDash;
        double plotRight;
    };
    const Case cases[] = {
        {717, 687, {30.5, 656.5, 134.5, 552.5, 239.5, 447.5, 343.5}, 60, 573, 573.6},
        {800, 700, {30, 670, 137, 563, 244, 456, 350}, 60, 639, 640},
    };
    const char* labels[7] = {"90ºN", "90ºS", "60ºN", "60ºS", "30ºN", "30ºS", "0º"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.W);
        const RecordingGraphics g = Draw(c.W, c.H, Inputs(kAverage, kNone));
        // Dashes one pixel long in the grid colour and pen, grouped by row.
        std::map<double, std::vector<DrawOp>> dashes;
        std::vector<DrawOp> sides;
        for (const DrawOp& o : Lines(g, style.gColor)) {
            // A dash is a horizontal segment one pixel long, grouped by its y; a side is a
            // vertical line that starts at y 30.
            if (o.nums[1] == o.nums[3] && o.nums[2] - o.nums[0] == 1) dashes[o.nums[1]].push_back(o);
            if (o.nums[0] == o.nums[2] && o.nums[1] == 30) sides.push_back(o);
        }
        // Exactly seven rows, so no other one-pixel horizontal line is drawn in the grid colour.
        ASSERT_EQ(dashes.size(), 7u);
        for (int r = 0; r < 7; ++r) {
            SCOPED_TRACE(labels[r]);
            const auto& row = dashes[c.rows[r]];
            ASSERT_FALSE(row.empty());
            EXPECT_EQ(row.front().nums[0], c.firstDash);
            EXPECT_EQ(row.back().nums[0], c.lastDash);
            // The dashes are 3 pixels apart: 60 to 573 gives (573-60)/3+1 = 172 dashes at 717
            // wide, and 60 to 639 gives 194 at 800.
            EXPECT_EQ(row.size(), static_cast<size_t>((c.lastDash - c.firstDash) / 3 + 1));
            EXPECT_EQ(row.front().pen, style.gPen);
        }
        // The labels in order, 8 pixels below their row.
        const std::vector<DrawOp> strings = g.All("DrawString");
        ASSERT_EQ(strings.size(), 7u);
        for (int r = 0; r < 7; ++r) {
            EXPECT_EQ(strings[r].text, labels[r]);
            // The equator label is indented to x 35; the other labels sit at x 25.
            EXPECT_EQ(strings[r].nums[0], r == 6 ? 35 : 25);
            EXPECT_EQ(strings[r].nums[1], c.rows[r] + 8);
            EXPECT_EQ(strings[r].font, "Helvetica");
            EXPECT_EQ(strings[r].textSize, 16);
            EXPECT_EQ(strings[r].color, style.gColor);
        }
        ASSERT_EQ(sides.size(), 2u);
        // The left side is fixed at x 65; the right side follows plotRight.
        EXPECT_EQ(sides[0].nums, (std::vector<double>{65, 30, 65, c.H - 30.0}));
        EXPECT_EQ(sides[1].nums, (std::vector<double>{c.plotRight, 30, c.plotRight, c.H - 30.0}));
    }
}

// Three grey arrows per band, each a shaft and two head strokes; none for a calm band.
TEST_F(ConvergenceDiagram, ThreeArrowsPerBandNoneWhereCalm) {
    // calmLatitudes lists the centres of the bands that get no arrows in that scenario.
    struct Case {
        int scenario;
        std::vector<double> calmLatitudes;
    };
    const Case cases[] = {
        {0, {}}, {1, {-5}}, {2, {}}, {3, {65, 5}}, {4, {55}},
    };
    // Runs both canvas sizes, 717x687 and 800x700.
    for (int size : {0, 1}) {
        const int W = size ? 800 : 717, H = size ? 700 : 687;
        const ConvergenceLayout L = ConvergenceLayoutFor(W, H);
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << W << " scenario " << c.scenario);
            const RecordingGraphics g = Draw(W, H, Inputs(c.scenario, kPrecipitation));
            const std::vector<DrawOp> grey = Lines(g, kArrowGrey);
            // 18 bands times 9 strokes is 162; each calm band removes 9, so scenario 3 with two
            // calm bands expects 144.
            ASSERT_EQ(grey.size(), 9 * (18 - c.calmLatitudes.size()));
            for (const DrawOp& o : grey) EXPECT_EQ(o.pen, style.vPen);
            for (double latitude : c.calmLatitudes) {
                const double y0 = L.LatitudeY(latitude);
                // No grey stroke may start on a calm band's row.
                for (const DrawOp& o : grey) EXPECT_NE(o.nums[1], y0);
            }
        }
    }
}

TEST_F(ConvergenceDiagram, ArrowsShowTheBandWind) {
    const ConvergenceLayout L = ConvergenceLayoutFor(717, 687);
    const RecordingGraphics g = Draw(717, 687, Inputs(kAverage, kNone));
    const std::vector<DrawOp> grey = Lines(g, kArrowGrey);
    // 18 bands times 3 arrows times 3 strokes.
    ASSERT_EQ(grey.size(), 162u);
    // Band 1 (85 N): 4.85 m/s toward 237.1 degrees; bands 4 (55 N) 5.14 toward 49.7.
    struct Case {
        int band;
        double speed, dir;
    };
    // Band 18 (85 S) has band 1's speed with the direction mirrored north-south: 540 - 237.1 =
    // 302.9.
    for (const Case& c : {Case{1, 4.85, 237.1}, Case{4, 5.14, 49.7}, Case{18, 4.85, 302.9}}) {
        SCOPED_TRACE(c.band);
        for (int column = 0; column < 3; ++column) {
            // Band b's strokes start at 9*(b-1); each column gives a shaft followed by its two
            // head strokes.
            const DrawOp& shaft = grey[9 * (c.band - 1) + 3 * column];
            // Columns 0, 1 and 2 sit one spacing left of the centre, on it, and one spacing right
            // of it.
            const double x0 = L.centerX + (column - 1) * L.columnSpacing;
            EXPECT_NEAR(shaft.nums[0], x0, 1e-9);
            // Band b is centred on 95 - 10b degrees: band 1 on 85 N, band 18 on 85 S.
            EXPECT_NEAR(shaft.nums[1], L.LatitudeY(95 - 10 * c.band), 1e-9);
            // dy is flipped because screen y grows downward, so a positive dy points north.
            const double dx = shaft.nums[2] - shaft.nums[0], dy = shaft.nums[1] - shaft.nums[3];
            // The length is the speed times arrowScale; for band 1 at 717 wide, 4.85 * 2.48 gives
            // about 12 pixels.
            EXPECT_NEAR(std::hypot(dx, dy), c.speed * L.arrowScale, 0.005 * L.arrowScale);
            // atan2(dx, dy) measures clockwise from north; dividing by atm->DtR gives degrees, and
            // adding 360 before fmod maps the result into 0 to 360.
            EXPECT_NEAR(std::fmod(std::atan2(dx, dy) / atm->DtR + 360, 360), c.dir, 0.05);
            // The head strokes leave the tip backwards, 8 pixels long.
            for (int s = 1; s <= 2; ++s) {
                const DrawOp& head = grey[9 * (c.band - 1) + 3 * column + s];
                EXPECT_EQ(head.nums[0], shaft.nums[2]);
                EXPECT_EQ(head.nums[1], shaft.nums[3]);
                const double hx = head.nums[2] - head.nums[0], hy = head.nums[3] - head.nums[1];
                EXPECT_NEAR(std::hypot(hx, hy), 8, 1e-9);
                // Only hy is in screen orientation, so -hy*dy puts both into north-up terms; a
                // negative dot product means the stroke points back along the shaft.
                EXPECT_LT(hx * dx - hy * dy, 0);  // against the shaft
            }
        }
    }
}

TEST_F(ConvergenceDiagram, CloudsAndStreaksByCheckBox) {
    struct Case {
        Box box;
        double streakStart[3];  // beyond plotRight, for boundaries 2, 4, 6
    };
    const Case cases[] = {
        {kNone, {20, 20, 20}},
        {kPrecipitation, {10, 20, 10}},
        {kConvergence, {20, 20, 20}},
        {kClimate, {20, 20, 20}},
    };
    for (int scenario : {0, 3}) {
        // boundaryLat and cellDepth from this scenario give the expected cloud rows and widths.
        const Circulation c = ComputeCirculation(scenario);
        for (const Case& k : cases) {
            SCOPED_TRACE(::testing::Message() << "scenario " << scenario << " box " << k.box);
            const RecordingGraphics g = Draw(717, 687, Inputs(scenario, k.box));
            const ConvergenceLayout L = ConvergenceLayoutFor(717, 687);
            const std::vector<DrawOp> clouds = g.All("DrawArcShape");
            ASSERT_EQ(clouds.size(), 3u);
            for (int n = 0; n < 3; ++n) {
                // Clouds sit on boundaries 2, 4 and 6, in that order.
                const int b = 2 + 2 * n;
                // A cloud's centre row is one degree south of its boundary.
                const double y0 = L.LatitudeY(c.boundaryLat[b] - 1);
                const DrawOp& cloud = clouds[n];
                // x, y, start, arc, width, height, border width, border opacity
                EXPECT_NEAR(cloud.nums[0], L.plotRight + 40, 1e-9);
                EXPECT_NEAR(cloud.nums[1], y0, 1e-9);
                EXPECT_NEAR(cloud.nums[2], -atm->Pi / 2, 1e-12);
                EXPECT_NEAR(cloud.nums[3], atm->Pi, 1e-12);
                // The width follows the shallower of the two cells beside the boundary: depths 0.6
                // and 0.8 at 717 wide give 0.6*2*143.4-60 = 112.08.
                EXPECT_NEAR(cloud.nums[4], std::min(c.cellDepth[b - 1], c.cellDepth[b]) * 2 * L.panelWidth - 60,
                            1e-9);
                EXPECT_EQ(cloud.nums[5], 40);
                EXPECT_EQ(cloud.nums[6], 1);
                EXPECT_EQ(cloud.nums[7], 100);
                EXPECT_EQ(cloud.color, kWhite);

                // Fourteen streaks from 20 above the cloud's centre row, 3 apart, ending at the cloud base.
                std::vector<DrawOp> streaks;
                // Streaks are horizontal lines in the grid colour that end on the cloud's x and
                // lie within 20 pixels of its row.
                for (const DrawOp& o : Lines(g, style.gColor))
                    if (o.nums[2] == L.plotRight + 40 && o.nums[1] == o.nums[3] && o.nums[1] >= y0 - 20 &&
                        o.nums[1] <= y0 + 20)
                        streaks.push_back(o);
                ASSERT_EQ(streaks.size(), 14u);
                for (size_t j = 0; j < streaks.size(); ++j) {
                    // With precipitation on, the streaks at boundaries 2 and 6 start 10 beyond
                    // plotRight instead of 20, so they are 30 long rather than 20.
                    EXPECT_NEAR(streaks[j].nums[0], L.plotRight + k.streakStart[n], 1e-9);
                    // The j-th streak is 3j below y0-20, so the fourteen of them cover y0-20 to
                    // y0+19.
                    EXPECT_NEAR(streaks[j].nums[1], y0 - 20 + 3 * static_cast<double>(j), 1e-9);
                }
                const std::vector<double> base = {L.plotRight + 40, y0 - 20, L.plotRight + 40, y0 + 20};
                // The vertical base from y0-20 to y0+20 must be drawn exactly once.
                EXPECT_EQ(std::count_if(g.ops.begin(), g.ops.end(),
                                        [&](const DrawOp& o) { return o.op == "DrawLine" && o.nums == base; }),
                          1);
            }
        }
    }
}

TEST_F(ConvergenceDiagram, CellsWithTheirFourHeads) {
    for (int scenario : {0, 2}) {
        SCOPED_TRACE(scenario);
        const Circulation c = ComputeCirculation(scenario);
        const ConvergenceLayout L = ConvergenceLayoutFor(800, 700);
        const RecordingGraphics g = Draw(800, 700, Inputs(scenario, kNone));
        const std::vector<DrawOp> cells = g.All("DrawRoundRect");
        const std::vector<DrawOp> heads = Lines(g, kCellBlue);
        // Six cells, each with four arrow heads of two strokes.
        ASSERT_EQ(cells.size(), 6u);
        ASSERT_EQ(heads.size(), 6u * 8);
        for (int k = 1; k <= 6; ++k) {
            SCOPED_TRACE(k);
            const DrawOp& r = cells[k - 1];
            // Cell 1 starts at 90 N; every other cell starts two degrees south of its boundary.
            const double yT = L.LatitudeY(k == 1 ? 90 : c.boundaryLat[k] - 2);
            // At 800 wide the panel is 160, so the width is depth times the panel width; the
            // height is the span in degrees times latScale.
            const double w = c.cellDepth[k] * 160, h = c.cellSpan[k] * L.latScale;
            // Cells are at x 650, which is plotRight+10 at this size, with corner radii a third of
            // the width and height.
            const std::vector<double> rect = {650, yT, w, h, w / 3, h / 3};
            for (int n = 0; n < 6; ++n) EXPECT_NEAR(r.nums[n], rect[n], 1e-9);
            EXPECT_EQ(r.color, kCellBlue);
            EXPECT_EQ(r.pen, style.vPen);
            // Top and bottom middle, ground and upper side middle; 3 is the pen width.
            const double P[4][2] = {{650 + w / 2, yT - 3.0 / 4}, {650, yT + h / 2}, {650 + w / 2, yT + h - 3 / 1.5},
                                    {647 + w, yT + h / 2}};
            for (int j = 1; j <= 4; ++j) {
                // Each head stroke runs from its anchor point back by the offsets that
                // CalculateArrowHead gives for that side's direction.
                const ArrowHead a = CalculateArrowHead(c.cellArrowDir[k][j], atm->DtR);
                // The heads of cell k start at 8*(k-1); side j adds 2*(j-1).
                const DrawOp& s1 = heads[8 * (k - 1) + 2 * (j - 1)];
                const DrawOp& s2 = heads[8 * (k - 1) + 2 * (j - 1) + 1];
                const std::vector<double> e1 = {P[j - 1][0], P[j - 1][1], P[j - 1][0] - a.aX1, P[j - 1][1] - a.aY1};
                const std::vector<double> e2 = {P[j - 1][0], P[j - 1][1], P[j - 1][0] - a.aX2, P[j - 1][1] - a.aY2};
                for (int n = 0; n < 4; ++n) {
                    EXPECT_NEAR(s1.nums[n], e1[n], 1e-9) << j;
                    EXPECT_NEAR(s2.nums[n], e2[n], 1e-9) << j;
                }
            }
        }
        // The polar cells reach the poles; 4 degrees between neighbouring cells.
        EXPECT_NEAR(cells[0].nums[1], 30, 1e-9);
        EXPECT_NEAR(cells[5].nums[1] + cells[5].nums[3], 670, 1e-9);
        for (int k = 1; k <= 5; ++k)
            EXPECT_NEAR(cells[k].nums[1] - (cells[k - 1].nums[1] + cells[k - 1].nums[3]), 4 * L.latScale, 1e-9);
        // After the cells are drawn, drawn keeps the head for a 180-degree direction.
        EXPECT_EQ(drawn.lastArrowHead.aX1, CalculateArrowHead(180, atm->DtR).aX1);
    }
}

// What each check box adds: rotated labels in the panel and sentences on the map.
TEST_F(ConvergenceDiagram, LabelsAndSentencesPerCheckBox) {
    const Circulation c = ComputeCirculation(kAverage);
    const ConvergenceLayout L = ConvergenceLayoutFor(717, 687);
    // Labels and sentences both sit on the row one degree south of boundary k.
    auto s = [&](int k) { return L.LatitudeY(c.boundaryLat[k] - 1); };
    // Ground labels sit 5 beyond plotRight; labels aloft are moved further out by the cell depth
    // times the panel width.
    const double ground = L.plotRight + 5;
    auto aloft = [&](double depth) { return L.plotRight + 5 + depth * L.panelWidth; };
    const Color brown = RGB(200, 100, 0);
    const Color layer = RGB(100, 100, 255);

    struct Text {
        std::string text;
        Color color;
        double x, y;
    };
    struct Case {
        Box box;
        double labelSize;
        bool bold;
        std::vector<Text> labels;
        std::vector<Text> sentences;
    };
    const std::string dry = "Persistent Dry Air at Surface Creates Deserts";
    const std::string snow = "Consistent Precipitation Creates Snow Forests";
    const std::string sinking = "Sinking Dry Air Creates Clear Skies";
    const std::string rising = "Rising Moist Air Creates Clouds and Precipitation";
    // Entries are compared by index, so each list must follow the drawing order: odd boundaries
    // first, then even ones.
    const Case cases[] = {
        {kNone, 0, false, {}, {}},
        {kConvergence, 16, false,
         {{"Div", style.v1Color, ground, s(1)}, {"Div", style.v1Color, ground, s(3)},
          {"Div", style.v1Color, ground, s(5)}, {"Div", style.v1Color, ground, s(7)},
          {"Conv", style.v2Color, ground, s(2)}, {"Conv", style.v2Color, ground, s(4)},
          {"Conv", style.v2Color, ground, s(6)},
          // Aloft: a pole takes its one polar cell, 0.4 deep in this scenario.
          {"Conv", style.v2Color, aloft(0.4), s(1)}, {"Conv", style.v2Color, aloft(0.8), s(3)},
          {"Conv", style.v2Color, aloft(0.8), s(5)}, {"Conv", style.v2Color, aloft(0.4), s(7)},
          {"Div", style.v1Color, aloft(0.6), s(2)}, {"Div", style.v1Color, aloft(0.8), s(4)},
          {"Div", style.v1Color, aloft(0.6), s(6)}},
         {{"Surface Winds Diverge", style.v1Color, L.centerX - 100, s(1) + 4},
          {"Surface Winds Diverge", style.v1Color, L.centerX - 100, s(3) + 4},
          {"Surface Winds Diverge", style.v1Color, L.centerX - 100, s(5) + 4},
          {"Surface Winds Diverge", style.v1Color, L.centerX - 100, s(7) + 4},
          {"Surface Winds Converge", style.v2Color, L.centerX - 100, s(2) + 4},
          {"Surface Winds Converge", style.v2Color, L.centerX - 100, s(4) + 4},
          {"Surface Winds Converge", style.v2Color, L.centerX - 100, s(6) + 4}}},
        {kPrecipitation, 12, true,
         {{"Stratosphere", layer, L.plotRight + 5 + 0.8 * L.panelWidth + 12, L.centerY},
          {"Ground", layer, L.plotRight + 2, L.centerY}},
         {{sinking, style.v1Color, L.centerX - 170, s(1) + 4},
          {sinking, style.v1Color, L.centerX - 170, s(3) + 4},
          {sinking, style.v1Color, L.centerX - 170, s(5) + 4},
          {sinking, style.v1Color, L.centerX - 170, s(7) + 4},
          {rising, style.v2Color, L.centerX - 240, s(2) + 4},
          {rising, style.v2Color, L.centerX - 240, s(4) + 4},
          {rising, style.v2Color, L.centerX - 240, s(6) + 4}}},
        {kClimate, 16, false,
         {{"Dry", brown, ground, s(1)}, {"Dry", brown, ground, s(3)}, {"Dry", brown, ground, s(5)},
          {"Dry", brown, ground, s(7)}, {"Wet", style.oColor, ground, s(2)}, {"Wet", style.oColor, ground, s(4)},
          {"Wet", style.oColor, ground, s(6)}},
         {{dry, brown, L.centerX - 220, s(1) + 4}, {dry, brown, L.centerX - 220, s(3) + 4},
          {dry, brown, L.centerX - 220, s(5) + 4}, {dry, brown, L.centerX - 220, s(7) + 4},
          {snow, style.oColor, L.centerX - 230, s(2) + 4}, {snow, style.oColor, L.centerX - 230, s(6) + 4},
          {"Consistent Rain Creates Rainforests", style.oColor, L.centerX - 170, s(4) + 4}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.box);
        const RecordingGraphics g = Draw(717, 687, Inputs(kAverage, k.box));
        const std::vector<DrawOp> labels = g.All("DrawTextShape");
        ASSERT_EQ(labels.size(), k.labels.size());
        for (size_t n = 0; n < labels.size(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(labels[n].text, k.labels[n].text);
            EXPECT_EQ(labels[n].color, k.labels[n].color);
            EXPECT_NEAR(labels[n].nums[0], k.labels[n].x, 1e-9);
            EXPECT_NEAR(labels[n].nums[1], k.labels[n].y, 1e-9);
            // Every rotated label is turned by 1.57 radians.
            EXPECT_EQ(labels[n].nums[2], 1.57);
            EXPECT_EQ(labels[n].font, "Helvetica");
            EXPECT_EQ(labels[n].textSize, k.labelSize);
            EXPECT_EQ(labels[n].bold, k.bold);
        }
        std::vector<DrawOp> strings = g.All("DrawString");
        // The seven latitude labels are always drawn first, so the sentences follow them.
        ASSERT_EQ(strings.size(), 7 + k.sentences.size());
        strings.erase(strings.begin(), strings.begin() + 7);  // the latitude labels
        for (size_t n = 0; n < strings.size(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(strings[n].text, k.sentences[n].text);
            EXPECT_EQ(strings[n].color, k.sentences[n].color);
            EXPECT_NEAR(strings[n].nums[0], k.sentences[n].x, 1e-9);
            EXPECT_NEAR(strings[n].nums[1], k.sentences[n].y, 1e-9);
            EXPECT_EQ(strings[n].textSize, 20);
            EXPECT_EQ(strings[n].font, "Helvetica");
            EXPECT_FALSE(strings[n].bold);
        }
    }
}

// Later steps draw over earlier ones: grid, arrows, clouds, labels, cells, sentences.
TEST_F(ConvergenceDiagram, DrawingOrder) {
    for (Box box : {kConvergence, kPrecipitation, kClimate}) {
        SCOPED_TRACE(box);
        const RecordingGraphics g = Draw(717, 687, Inputs(kAverage, box));
        // first returns the index of the first match, or ops.size() if nothing matches; last
        // returns the index of the last match, or -1 if nothing matches.
        auto first = [&](auto pred) {
            return std::find_if(g.ops.begin(), g.ops.end(), pred) - g.ops.begin();
        };
        auto last = [&](auto pred) {
            return g.ops.rend() - std::find_if(g.ops.rbegin(), g.ops.rend(), pred) - 1;
        };
        // Only the latitude labels are strings of size 16; sentences are size 20, and rotated
        // labels are a different op.
        auto grid = [&](const DrawOp& o) { return o.op == "DrawString" && o.textSize == 16; };
        auto arrow = [&](const DrawOp& o) { return o.op == "DrawLine" && o.color == kArrowGrey; };
        auto cloud = [](const DrawOp& o) { return o.op == "DrawArcShape"; };
        auto label = [](const DrawOp& o) { return o.op == "DrawTextShape"; };
        auto cell = [](const DrawOp& o) {
            return o.op == "DrawRoundRect" || (o.op == "DrawLine" && o.color == kCellBlue);
        };
        auto sentence = [](const DrawOp& o) { return o.op == "DrawString" && o.textSize == 20; };
        EXPECT_LT(last(grid), first(arrow));
        EXPECT_LT(last(arrow), first(cloud));
        EXPECT_LT(last(cloud), first(label));
        EXPECT_LT(last(label), first(cell));
        EXPECT_LT(last(cell), first(sentence));
    }
}

TEST_F(ConvergenceDiagram, WhiteFillOnlyWithTheWhiteBackground) {
    for (bool white : {false, true}) {
        SCOPED_TRACE(white);
        // The style change persists for the second pass of the loop, because the fixture lives for
        // the whole test.
        style.WhiteBackground = white;
        const RecordingGraphics g = Draw(800, 700, Inputs(kAverage, kPrecipitation));
        const std::vector<DrawOp> fills = g.All("FillRect");
        ASSERT_EQ(fills.size(), white ? 1u : 0u);
        if (white) {
            // The white fill must come before everything else and cover the whole canvas.
            EXPECT_EQ(g.ops.front().op, "FillRect");
            EXPECT_EQ(fills[0].nums, (std::vector<double>{0, 0, 800, 700}));
            EXPECT_EQ(fills[0].color, kWhite);
        }
        // Neither background may produce any other filled shape.
        EXPECT_EQ(g.All("FillRoundRect").size() + g.All("FillOval").size() + g.All("FillPolygon").size(), 0u);
    }
}

TEST_F(ConvergenceDiagram, LeavesTheLastWindAndCentreForTheWindow) {
    // The picture itself is not checked; only the state left in drawn is.
    Draw(800, 700, Inputs(kAverage, kPrecipitation));
    EXPECT_EQ(drawn.centerX, 352.5);
    EXPECT_EQ(drawn.centerY, 350);
    EXPECT_EQ(drawn.Cd, 0.02);
    EXPECT_NEAR(drawn.lastWind.Ufinal, -4.07, 0.005);
    EXPECT_NEAR(drawn.lastWind.Vfinal, 2.63, 0.005);
    EXPECT_TRUE(drawn.lastWind.WindIterationConverged);
    const ArrowHead h = CalculateArrowHead(180, atm->DtR);
    EXPECT_EQ(drawn.lastArrowHead.aX1, h.aX1);
    EXPECT_EQ(drawn.lastArrowHead.aY2, h.aY2);
}

// Any size, down to nothing, gives finite numbers only, and the same state the same picture.
TEST_F(ConvergenceDiagram, FiniteOnAnySurface) {
    // Sizes run from nothing and below the 60 pixels of vertical margin up to large canvases;
    // scenarios -1 and 5 lie outside the 0 to 4 used elsewhere.
    const int sizes[][2] = {{0, 0}, {1, 1}, {40, 30}, {59, 61}, {717, 687}, {3000, 2000}};
    for (const auto& size : sizes)
        for (int scenario = -1; scenario <= 5; ++scenario)
            for (Box box : {kNone, kConvergence, kPrecipitation, kClimate}) {
                SCOPED_TRACE(::testing::Message() << size[0] << "x" << size[1] << " " << scenario << " " << box);
                const RecordingGraphics g = Draw(size[0], size[1], Inputs(scenario, box));
                ASSERT_TRUE(g.AllFinite());
                const RecordingGraphics again = Draw(size[0], size[1], Inputs(scenario, box));
                // Drawing the same inputs twice must give an identical record, so no state from
                // one draw may change the next.
                ASSERT_EQ(ostrevan::testing::DrawingDifference(again, g), "");
            }
}

}  // namespace
}  // namespace ostrevan::convergence
