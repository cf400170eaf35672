/*
 * Tests DrawGasLaw through RecordingGraphics, which keeps each draw call in order as a DrawOp
 * holding the op name, colour, pen, numbers, text and font. Each test gets a fresh Atmosphere,
 * filled either directly level by level or by lifting a parcel entered from slider values. Draw
 * records one frame on a canvas of the given size and stores the GasLawDrawn report in `drawn`.
 * The checks cover the order and coordinates of cube edges, the cloud outline and message, the
 * pressure arrows, the molecule dots and legend, and the properties table's layout and cells. They
 * also check that no non-finite number or text reaches the canvas.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "physics/atmosphere.h"
#include "tabs/gaslaw/gaslaw_coupling.h"
#include "tabs/gaslaw/gaslaw_diagram.h"
#include "tabs/gaslaw/gaslaw_geometry.h"
#include "tabs/gaslaw/gaslaw_table.h"
#include "support/recording_graphics.h"

namespace ostrevan::gaslaw {
namespace {

using ostrevan::testing::DrawOp;
using ostrevan::testing::RecordingGraphics;

// Fixture holding the atmosphere, the style and the last frame's GasLawDrawn report.
class GasLawDiagram : public ::testing::Test {
protected:
    // Rebuilt for each test, so one test's lifted parcel never leaks into the next.
    void SetUp() override { atm = std::make_unique<Atmosphere>(); }

    // A parcel with the given density at every level, unsaturated.
    void SetUniformParcel(double density) {
        // Fills each index from 198 to 1013. With T 10 above Td 5, no level is saturated and no
        // cloud is drawn.
        for (int k = 198; k <= 1013; ++k) {
            atm->pD[k] = density;
            atm->pT[k] = 10;
            atm->pTd[k] = 5;
            atm->pTdry[k] = 10;
            atm->pW[k] = 6;
            atm->pRH[k] = 70;
        }
    }
    void Lift(int tempValue, int waterValue) {
        // Turns slider values into a surface parcel, as page entry does, before lifting it. This
        // fills the per-level arrays and iLCL.
        const SurfaceParcel p = EntryParcel(*atm, tempValue, waterValue);
        LiftParcel(*atm, p.T, p.Td);
    }

    // Each call overwrites `drawn`, so checks on it refer to the most recent Draw.
    RecordingGraphics Draw(int W, int H, const GasLawInputs& in) {
        RecordingGraphics g(W, H);
        drawn = DrawGasLaw(g, *atm, style, in);
        return g;
    }

    std::unique_ptr<Atmosphere> atm;
    DiagramStyle style;
    GasLawDrawn drawn;
};

// With no overlay set, only the cube's twelve edges are drawn. The order is the four front-face
// edges, then the receding and back edges in the order listed. The centre is half the canvas: 700
// × 685 gives 350, 342.5.
TEST_F(GasLawDiagram, PlainCubeIsTwelveEdgesOnly) {
    SetUniformParcel(1.3);
    GasLawInputs in;
    const RecordingGraphics g = Draw(700, 685, in);
    ASSERT_EQ(g.ops.size(), 12u);
    const CubeGeometry c = ComputeCube(700, 685, 1.3, atm->DtR);
    const double x0 = c.cubeX0, y0 = c.cubeY0, s = c.cubeSide, dx = c.depthDX, dy = c.depthDY;
    const double expected[12][4] = {
        {x0, y0, x0, y0 - s},           {x0 + s, y0, x0 + s, y0 - s},
        {x0, y0, x0 + s, y0},           {x0, y0 - s, x0 + s, y0 - s},
        {x0, y0, x0 + dx, y0 - dy},     {x0 + s, y0, x0 + s + dx, y0 - dy},
        {x0 + dx, y0 - dy, x0 + s + dx, y0 - dy}, {x0, y0 - s, x0 + dx, y0 - s - dy},
        {x0 + dx, y0 - dy, x0 + dx, y0 - s - dy}, {x0 + s, y0 - s, x0 + s + dx, y0 - s - dy},
        {x0 + s + dx, y0 - dy, x0 + s + dx, y0 - s - dy}, {x0 + dx, y0 - s - dy, x0 + s + dx, y0 - s - dy},
    };
    for (int e = 0; e < 12; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(g.ops[e].op, "DrawLine");
        EXPECT_EQ(g.ops[e].color, style.gColor);
        EXPECT_EQ(g.ops[e].pen, style.gPen);
        for (int n = 0; n < 4; ++n) EXPECT_DOUBLE_EQ(g.ops[e].nums[n], expected[e][n]);
    }
    EXPECT_DOUBLE_EQ(drawn.centerX, 350);
    EXPECT_DOUBLE_EQ(drawn.centerY, 342.5);
    EXPECT_EQ(drawn.arrowHeadCalls, 0);

    // A white background adds one FillRect over the whole canvas before the edges.
    style.WhiteBackground = true;
    const RecordingGraphics white = Draw(800, 700, in);
    ASSERT_EQ(white.ops.size(), 13u);
    EXPECT_EQ(white.ops[0].op, "FillRect");
    EXPECT_EQ(white.ops[0].color, RGB(255, 255, 255));
    EXPECT_EQ(white.ops[0].nums, (std::vector<double>{0, 0, 800, 700}));
    EXPECT_DOUBLE_EQ(drawn.centerX, 400);
    EXPECT_DOUBLE_EQ(drawn.centerY, 350);
}

TEST_F(GasLawDiagram, SaturatedLevelTurnsTheCubeIntoACloud) {
    SetUniformParcel(1.3);
    // Saturating 850 mb makes it a cloud level. Surface water 8 against 2 at 850 means (8 − 2) / 8
    // = 75 % has condensed.
    atm->pTd[850] = atm->pT[850];
    atm->pW[1013] = 8;
    atm->pW[850] = 2;
    GasLawInputs in;
    in.parcelLevel = 850;
    const RecordingGraphics g = Draw(700, 685, in);
    ASSERT_GE(g.ops.size(), 15u);
    // The white polygon is the first op, so the message and edges are drawn over it.
    const DrawOp& poly = g.ops[0];
    EXPECT_EQ(poly.op, "FillPolygon");
    EXPECT_EQ(poly.color, RGB(255, 255, 255));
    // One leading number precedes six x, y pairs that match CloudOutline.
    ASSERT_EQ(poly.nums.size(), 13u);
    const CubeGeometry c = ComputeCube(700, 685, 1.3, atm->DtR);
    const auto outline = CloudOutline(c);
    for (int v = 0; v < 6; ++v) {
        EXPECT_DOUBLE_EQ(poly.nums[1 + 2 * v], outline[v].x);
        EXPECT_DOUBLE_EQ(poly.nums[2 + 2 * v], outline[v].y);
    }
    ASSERT_EQ(g.ops[1].op, "DrawString");
    EXPECT_EQ(g.ops[1].text, "Cloud has formed as 75.0%");
    EXPECT_NEAR(g.ops[1].nums[0], 410.79, 0.005);
    EXPECT_NEAR(g.ops[1].nums[1], 368.61, 0.005);
    EXPECT_EQ(g.ops[2].text, "of the water vapor has condensed.");
    EXPECT_NEAR(g.ops[2].nums[0], 382.79, 0.005);
    EXPECT_NEAR(g.ops[2].nums[1], 388.61, 0.005);
    for (int m = 1; m <= 2; ++m) {
        EXPECT_EQ(g.ops[m].color, style.gColor);
        EXPECT_EQ(g.ops[m].font, "Helvetica");
        EXPECT_EQ(g.ops[m].textSize, 18);
        EXPECT_FALSE(g.ops[m].bold);
        EXPECT_FALSE(g.ops[m].italic);
    }
    // The edges lie on the silhouette.
    EXPECT_EQ(g.All("DrawLine").size(), 12u);
    EXPECT_EQ(g.ops[3].op, "DrawLine");

    // A level holding a hair more water than the surface reads zero, never negative.
    atm->pW[850] = 8 + 1e-9;
    const RecordingGraphics hair = Draw(700, 685, in);
    EXPECT_EQ(hair.ops[1].text, "Cloud has formed as .0%");
}

// There are twelve edges plus six faces × two sets × three strokes. Lines from index 12 hold the
// external set, then the internal set, each arrow as shaft, head stroke 1 and head stroke 2.
TEST_F(GasLawDiagram, ArrowSetsInOrderAndColour) {
    SetUniformParcel(1.0);
    GasLawInputs in;
    in.showExternalPressure = true;
    in.showParcelPressure = true;
    const RecordingGraphics g = Draw(700, 685, in);
    const auto lines = g.All("DrawLine");
    ASSERT_EQ(lines.size(), 12u + 36u);
    EXPECT_EQ(drawn.arrowHeadCalls, 12);
    const CubeGeometry c = ComputeCube(700, 685, 1.0, atm->DtR);
    // The length is taken from 1013 mb and the cube's base, not from the cube's side.
    const double L = PressureArrowLength(1013, c.cubeBase);
    for (int set = 0; set < 2; ++set) {
        for (int f = 0; f < 6; ++f) {
            SCOPED_TRACE(set * 10 + f);
            const PressureArrow a = set == 0 ? ExternalArrow(c, kFaceOrder[f], L) : InternalArrow(c, kFaceOrder[f], L);
            const DrawOp& shaft = lines[12 + set * 18 + f * 3];
            // External arrows use the style's pressure colour; internal ones use a fixed green.
            EXPECT_EQ(shaft.color, set == 0 ? style.pColor : RGB(0, 180, 0));
            EXPECT_EQ(shaft.pen, style.vPen);
            EXPECT_EQ(shaft.nums, (std::vector<double>{a.tip.x, a.tip.y, a.tail.x, a.tail.y}));
            const ArrowHead h = CalculateArrowHead(a.direction, atm->DtR);
            // Each head stroke runs from the tip back to the tip minus the head's offsets.
            EXPECT_EQ(lines[13 + set * 18 + f * 3].nums,
                      (std::vector<double>{a.tip.x, a.tip.y, a.tip.x - h.aX1, a.tip.y - h.aY1}));
            EXPECT_EQ(lines[14 + set * 18 + f * 3].nums,
                      (std::vector<double>{a.tip.x, a.tip.y, a.tip.x - h.aX2, a.tip.y - h.aY2}));
        }
    }
    // The window keeps the last arrow's head: internal back arrow, direction 53.
    const ArrowHead last = CalculateArrowHead(53, atm->DtR);
    EXPECT_DOUBLE_EQ(drawn.lastArrowHead.aX1, last.aX1);
    EXPECT_DOUBLE_EQ(drawn.lastArrowHead.aY2, last.aY2);

    // Dropping the internal set halves the head calls to six.
    in.showParcelPressure = false;
    Draw(700, 685, in);
    EXPECT_EQ(drawn.arrowHeadCalls, 6);
}

// The cube holds a 10 × 10 × 10 lattice, one dot per point, giving 1000 dots.
TEST_F(GasLawDiagram, MoleculesAndCompositionDots) {
    SetUniformParcel(0.8);
    const CubeGeometry c = ComputeCube(700, 685, 0.8, atm->DtR);
    GasLawInputs in;
    in.showMolecules = true;
    const RecordingGraphics grey = Draw(700, 685, in);
    const auto dots = grey.All("FillOval");
    ASSERT_EQ(dots.size(), 1000u);
    for (const DrawOp& d : dots) EXPECT_EQ(d.color, style.gColor);
    EXPECT_TRUE(grey.All("DrawString").empty());
    // Layer outermost, then row, then column; 6-pixel discs centred on the points.
    const Point p = LatticePoint(c, 1, 2, 3);
    // Dot 123 is layer 1, row 2, column 3 (1·100 + 2·10 + 3). Its numbers are the 6 × 6 box around
    // the point.
    EXPECT_EQ(dots[123].nums, (std::vector<double>{p.x - 3, p.y - 3, 6, 6}));

    in.showMolecules = false;
    in.showComposition = true;
    // At 1.00 % water, oxygen fills dots 1..207, nitrogen 208..980, water 981..990 and argon
    // 991..1000.
    in.waterValue = 100;
    const RecordingGraphics colour = Draw(700, 685, in);
    const auto cdots = colour.All("FillOval");
    ASSERT_EQ(cdots.size(), 1000u);
    EXPECT_EQ(cdots[206].color, style.oColor);   // dot 207
    EXPECT_EQ(cdots[207].color, style.nColor);   // dot 208
    EXPECT_EQ(cdots[979].color, style.nColor);   // dot 980
    EXPECT_EQ(cdots[980].color, style.wColor);   // dot 981
    EXPECT_EQ(cdots[989].color, style.wColor);   // dot 990
    EXPECT_EQ(cdots[990].color, style.aColor);   // dot 991
    const auto legend = colour.All("DrawString");
    ASSERT_EQ(legend.size(), 4u);
    EXPECT_EQ(legend[0].text, "Nitrogen = 77.31%");
    EXPECT_EQ(legend[3].text, "Water Vapor = 1.00%");
    // On this 700-wide canvas the legend starts at x 55, y 20.
    EXPECT_DOUBLE_EQ(legend[0].nums[0], 55);
    EXPECT_DOUBLE_EQ(legend[0].nums[1], 20);
    EXPECT_EQ(legend[0].textSize, 18);
    EXPECT_FALSE(legend[0].italic);
    EXPECT_EQ(colour.ops.back().op, "DrawString");  // the legend is the last thing drawn

    in.showMolecules = true;  // both, should the boxes ever both be set: grey first
    const RecordingGraphics both = Draw(700, 685, in);
    const auto bdots = both.All("FillOval");
    ASSERT_EQ(bdots.size(), 2000u);
    EXPECT_EQ(bdots[999].color, style.gColor);
    EXPECT_EQ(bdots[1000].color, style.oColor);
}

// With the table on, its 26 strings come before the cube. Title, labels, headings and values sit
// at fixed offsets from the canvas centre and bottom. At 700 × 685 the labels are at 350 − 250 =
// 100. The title is at 685 − 202 = 483, and the last label at 685 − 4 = 681.
TEST_F(GasLawDiagram, TableComesFirstInItsPlaces) {
    Lift(100, 100);
    GasLawInputs in;
    in.showAtmProperties = true;
    in.parcelLevel = 1013;
    struct Size {
        int W, H;
        double label, parcel, surface, title, last;
    };
    for (const Size& s : {Size{700, 685, 100, 320, 470, 483, 681}, Size{800, 700, 150, 370, 520, 498, 696}}) {
        SCOPED_TRACE(s.W);
        const RecordingGraphics g = Draw(s.W, s.H, in);
        const auto texts = g.All("DrawString");
        // The 26 strings are the title, 8 labels, the parcel heading with 8 values, and the
        // surface heading with 7 values.
        ASSERT_EQ(texts.size(), 26u);
        EXPECT_EQ(g.ops[0].op, "DrawString");  // before the cube
        EXPECT_EQ(texts[0].text, " Atmospheric Properties");
        EXPECT_DOUBLE_EQ(texts[0].nums[1], s.title);
        EXPECT_DOUBLE_EQ(texts[1].nums[0], s.label);
        EXPECT_EQ(texts[9].text, "Within Parcel");
        EXPECT_TRUE(texts[9].italic);
        EXPECT_DOUBLE_EQ(texts[9].nums[0], s.parcel);
        EXPECT_FALSE(texts[10].italic);
        EXPECT_EQ(texts[18].text, "At Surface");
        EXPECT_TRUE(texts[18].italic);
        EXPECT_DOUBLE_EQ(texts[18].nums[0], s.surface);
        EXPECT_DOUBLE_EQ(texts[8].nums[1], s.last);
        EXPECT_DOUBLE_EQ(texts[8].nums[1], s.H - 4);
        for (const DrawOp& t : texts) {
            EXPECT_EQ(t.color, style.gColor);
            EXPECT_EQ(t.font, "Helvetica");
            EXPECT_EQ(t.textSize, 18);
        }
    }
}

// Every text of the table at its place: title, labels, two headings and columns.
TEST_F(GasLawDiagram, TableTextsSitInTheirColumnsAndRows) {
    Lift(100, 100);
    // top is H − 180. The title sits 22 above it, and row n sits 22·n below it. H 431 checks a
    // short canvas.
    for (int H : {685, 700, 431}) {
        SCOPED_TRACE(H);
        const double cx = 400;
        const double top = H - 180;
        const auto t = PropertiesTable(*atm, 700, cx, H);
        ASSERT_EQ(t.size(), 26u);
        EXPECT_DOUBLE_EQ(t[0].x, cx - 10);
        EXPECT_DOUBLE_EQ(t[0].y, top - 22);
        for (int n = 1; n <= 8; ++n) {
            SCOPED_TRACE(n);
            EXPECT_DOUBLE_EQ(t[n].x, cx - 250);           // label
            EXPECT_DOUBLE_EQ(t[n].y, top + 22 * n);
            // The eighth parcel row is placed at cx + 60 instead of cx − 30.
            EXPECT_DOUBLE_EQ(t[9 + n].x, n == 8 ? cx + 60 : cx - 30);  // parcel value
            EXPECT_DOUBLE_EQ(t[9 + n].y, top + 22 * n);
            if (n <= 7) {
                EXPECT_DOUBLE_EQ(t[18 + n].x, cx + 120);  // surface value
                EXPECT_DOUBLE_EQ(t[18 + n].y, top + 22 * n);
            }
        }
        EXPECT_DOUBLE_EQ(t[9].y, top);
        EXPECT_DOUBLE_EQ(t[18].y, top);
        // Only the two column headings are italic.
        for (size_t n = 0; n < t.size(); ++n) EXPECT_EQ(t[n].italic, n == 9 || n == 18) << n;
    }
}

// The cloud follows the real ascent: none at the cloud base, one 1 mb higher;
// a parcel that starts saturated is a cloud from the surface up, with nothing condensed there.
TEST_F(GasLawDiagram, CloudStartsOneMillibarAboveTheBase) {
    // Returns the frame's texts only when exactly one cloud polygon was drawn, else an empty list.
    auto clouds = [this](int level) {
        GasLawInputs in;
        in.parcelLevel = level;
        const RecordingGraphics g = Draw(700, 685, in);
        return g.All("FillPolygon").size() == 1 ? g.Texts() : std::vector<std::string>{};
    };
    Lift(100, 100);
    // iLCL is the cloud-base level in whole millibars.
    const int base = static_cast<int>(atm->iLCL);
    ASSERT_LT(base, 1013);
    EXPECT_TRUE(clouds(1013).empty());
    EXPECT_TRUE(clouds(base).empty());
    ASSERT_EQ(clouds(base - 1).size(), 2u);
    EXPECT_EQ(clouds(base - 1)[1], "of the water vapor has condensed.");

    Lift(100, 122);  // entered with the dew point above the temperature: lifted saturated
    // A parcel entered saturated has its base at the surface, so every level down from 1013 draws
    // a cloud.
    ASSERT_EQ(atm->iLCL, 1013);
    for (int level : {1013, 1012, 600, 200}) EXPECT_EQ(clouds(level).size(), 2u) << level;
    EXPECT_EQ(clouds(1013)[0], "Cloud has formed as .0%");
}

// Cells of the table by row: parcel column value, surface column value.
struct Cells {
    std::vector<std::string> parcel;   // rows 1..8
    std::vector<std::string> surface;  // rows 1..7
};

// Draws the table for the given level at cx 350 and H 685. It keeps the parcel values (indices
// 10..17) and the surface values (indices 19..25), skipping the headings.
Cells TableCells(const Atmosphere& atm, int level) {
    const auto t = PropertiesTable(atm, level, 350, 685);
    Cells c;
    for (int n = 10; n <= 17; ++n) c.parcel.push_back(t[n].text);
    for (int n = 19; n <= 25; ++n) c.surface.push_back(t[n].text);
    return c;
}

TEST_F(GasLawDiagram, TableAtTheSurfaceShowsBothColumnsAlike) {
    Lift(100, 100);
    const Cells c = TableCells(*atm, 1013);
    // The height shows ".000 km" in the parcel column and "    0 km" in the surface column, so
    // only rows 1..6 are compared.
    EXPECT_EQ(c.parcel[0], ".000 km");
    EXPECT_EQ(c.surface[0], "    0 km");
    for (int row = 1; row <= 6; ++row) EXPECT_EQ(c.parcel[row], c.surface[row]) << row;
    EXPECT_EQ(c.parcel[1], "1013 mb");
    EXPECT_EQ(c.parcel[2], "10.0ºC");
    EXPECT_EQ(c.parcel[3], "7.1ºC");
    EXPECT_EQ(c.parcel[5], "6.28 g/kg");
    EXPECT_EQ(c.parcel[7], ".0ºC");
    const auto t = PropertiesTable(*atm, 1013, 350, 685);
    EXPECT_EQ(t[4].text, "Dew Point Temperature = ");
    EXPECT_EQ(t[8].text, "Warming by Relase of Latent Heat = ");
    // The warming value sits at cx + 60 = 410.
    EXPECT_DOUBLE_EQ(t[17].x, 410);  // the warming sits right of the parcel column
}

TEST_F(GasLawDiagram, TableBelowAndAboveTheCloudBase) {
    Lift(100, 100);
    const int base = static_cast<int>(atm->iLCL);
    ASSERT_GT(base, 200);
    const Cells below = TableCells(*atm, base);
    // At the base the parcel still holds the surface's water, so the mixing ratios read alike and
    // the warming is zero.
    EXPECT_EQ(below.parcel[5], below.surface[5]);
    EXPECT_EQ(below.parcel[7], ".0ºC");
    const Cells above = TableCells(*atm, 400);
    // Above the base the warming reads non-zero, and never with a minus sign.
    EXPECT_NE(above.parcel[7], ".0ºC");
    EXPECT_EQ(above.parcel[7].find('-'), std::string::npos);
    // Never more water in the parcel than at the surface.
    atm->pW[base - 1] = atm->pW[1013] + 1e-7;
    EXPECT_EQ(TableCells(*atm, base - 1).parcel[5], below.surface[5]);
}

TEST_F(GasLawDiagram, MissingValuesReadDoesntExist) {
    // Dry air: the dew point is not a number.
    LiftParcel(*atm, 10, std::nan(""));
    for (int level : {1013, 700, 300}) {
        const Cells c = TableCells(*atm, level);
        EXPECT_EQ(c.parcel[3], "Doesn't Exist");
        EXPECT_EQ(c.surface[3], "Doesn't Exist");
        EXPECT_EQ(c.parcel[7], ".0ºC");
    }
    // No water vapour: the dew point of absolute zero.
    Lift(100, 0);
    EXPECT_DOUBLE_EQ(atm->pTd[1013], -273.15);
    for (int level : {1013, 700, 200}) {
        const Cells c = TableCells(*atm, level);
        EXPECT_EQ(c.parcel[3], "Doesn't Exist") << level;
        EXPECT_EQ(c.surface[3], "Doesn't Exist");
    }
    // Any value that is not finite.
    atm->pD[500] = std::numeric_limits<double>::infinity();
    atm->pRH[500] = std::nan("");
    const Cells c = TableCells(*atm, 500);
    EXPECT_EQ(c.parcel[4], "Doesn't Exist");
    EXPECT_EQ(c.parcel[6], "Doesn't Exist");
    // -273.2 lies below absolute zero and reads as missing; -40.04 keeps its sign and one decimal.
    EXPECT_EQ(DewPointText(-273.2, 273.15), "Doesn't Exist");
    EXPECT_EQ(DewPointText(-40.04, 273.15), "-40.0ºC");
}

// A fresh atmosphere that was never lifted draws no edges and no arrows. The table and legend
// still draw their 26 + 4 strings.
TEST_F(GasLawDiagram, NoParcelYetDrawsNothingNotFinite) {
    GasLawInputs in;
    in.showAtmProperties = in.showExternalPressure = in.showParcelPressure = in.showComposition = true;
    const RecordingGraphics g = Draw(700, 685, in);
    EXPECT_TRUE(g.AllFinite());
    EXPECT_TRUE(g.All("DrawLine").empty());
    EXPECT_EQ(g.All("DrawString").size(), 26u + 4u);
}

// Just above the cloud base a real ascent can hold a hair more water than the
// surface; the message must still read zero, not a negative share.
TEST_F(GasLawDiagram, FirstCloudLevelOfARealAscentReadsZero) {
    int found = 0;
    // Steps the sliders by 3, looking for a surface state whose first cloud level holds more water
    // than the surface. found keeps that level, and the loops stop at the first one.
    for (int temp = 0; temp <= 300 && !found; temp += 3) {
        for (int water = 1; water <= 300 && !found; water += 3) {
            Lift(temp, water);
            const int k = static_cast<int>(atm->iLCL) - 1;
            // k ≥ 200 keeps the level inside the drawable range.
            if (k >= 200 && atm->pT[k] == atm->pTd[k] && atm->pW[k] > atm->pW[1013]) found = k;
        }
    }
    ASSERT_NE(found, 0) << "no ascent shows the excess any more";
    GasLawInputs in;
    in.parcelLevel = found;
    in.showAtmProperties = true;
    const RecordingGraphics g = Draw(700, 685, in);
    const auto texts = g.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Cloud has formed as .0%"), texts.end());
    const Cells c = TableCells(*atm, found);
    EXPECT_EQ(c.parcel[5], c.surface[5]);
}

// Over many surface states, every level and every overlay: finite numbers, no
// "nan"/"inf" text, and no condensed share below zero.
TEST_F(GasLawDiagram, RealParcelsDrawOnlyFiniteValues) {
    GasLawInputs in;
    in.showAtmProperties = in.showExternalPressure = in.showParcelPressure = in.showComposition = true;
    // Thirteen temperatures by seven shares, each drawn at fixed levels and at the base with the
    // two levels above it.
    for (int temp = 0; temp <= 300; temp += 25) {
        for (int water : {0, 1, 50, 100, 122, 200, 300}) {
            Lift(temp, water);
            in.waterValue = water;
            const int base = static_cast<int>(atm->iLCL);
            for (int level : {1013, 900, 500, 200, base, base - 1, base - 2}) {
                // base − 1 and base − 2 can fall below 200, so such levels are skipped.
                if (level < 200 || level > 1013) continue;
                in.parcelLevel = level;
                const RecordingGraphics g = Draw(700, 685, in);
                ASSERT_TRUE(g.AllFinite()) << temp << " " << water << " " << level;
                for (const std::string& t : g.Texts())
                    ASSERT_EQ(t.find("formed as -"), std::string::npos) << temp << " " << water << " " << level;
            }
        }
    }
}

}  // namespace
}  // namespace ostrevan::gaslaw
