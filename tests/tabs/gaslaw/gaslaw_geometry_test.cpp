/*
 * Tests the helpers behind the diagram. They compute the cube's size and oblique projection from
 * canvas and density, and the length, placement and heads of the pressure arrows. They also cover
 * lattice points, the mapping from dots to gases with its legend, and the condensed share in the
 * cloud message. The helpers are free functions of their arguments, so each test calls them with
 * numbers from a 700 × 685 canvas and checks pinned values or identities.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/arrow_head.h"
#include "tabs/gaslaw/gaslaw_geometry.h"

namespace ostrevan::gaslaw {
namespace {

// Passed wherever a direction in degrees is turned into an angle for sin and cos.
constexpr double kDtR = 0.017453292522222223;

TEST(GasLawCube, DesignCanvasAtDensityOnePointThree) {
    const CubeGeometry c = ComputeCube(700, 685, 1.3, kDtR);
    // The base is the smaller canvas side over 4.5: 685 / 4.5 = 152.22. The receding edge has the
    // same length, since 121.57² + 91.61² ≈ 152.22².
    EXPECT_NEAR(c.cubeBase, 152.22, 0.005);
    EXPECT_DOUBLE_EQ(c.cubeSide, c.cubeBase);
    EXPECT_NEAR(c.depthDX, 121.57, 0.005);
    EXPECT_NEAR(c.depthDY, 91.61, 0.005);
    // x0 = 350 − (152.22 + 121.57) / 2 = 213.10, and y0 = 342.5 − 100 + (152.22 + 91.61) / 2 =
    // 364.42.
    EXPECT_NEAR(c.cubeX0, 213.10, 0.005);
    EXPECT_NEAR(c.cubeY0, 364.42, 0.005);
    // The projection spans x 213.10..486.90 and y 120.58..364.42.
    EXPECT_NEAR(c.cubeX0 + c.cubeSide + c.depthDX, 486.90, 0.005);
    EXPECT_NEAR(c.cubeY0 - c.cubeSide - c.depthDY, 120.58, 0.005);

    // These are the same points the diagram test expects for the two message lines.
    const Point m1 = CloudMessageLine1(c);
    const Point m2 = CloudMessageLine2(c);
    EXPECT_NEAR(m1.x, 410.79, 0.005);
    EXPECT_NEAR(m1.y, 368.61, 0.005);
    EXPECT_NEAR(m2.x, 382.79, 0.005);
    EXPECT_NEAR(m2.y, 388.61, 0.005);
}

// Only the smaller side counts: 1200 × 400 gives 400 / 4.5.
TEST(GasLawCube, BaseFollowsTheSmallerSide) {
    struct Case {
        double W, H, base;
    };
    for (const Case& k : {Case{800, 700, 700 / 4.5}, Case{300, 600, 300 / 4.5}, Case{500, 500, 500 / 4.5},
                          Case{1200, 400, 400 / 4.5}}) {
        SCOPED_TRACE(k.W);
        EXPECT_DOUBLE_EQ(ComputeCube(k.W, k.H, 1.3, kDtR).cubeBase, k.base);
    }
    EXPECT_NEAR(ComputeCube(800, 700, 1.3, kDtR).cubeBase, 155.56, 0.005);
}

TEST(GasLawCube, HoldsTheSameMassAndStaysCentred) {
    // The cube keeps the mass of a base cube at density 1.3: side³ · density equals base³ · 1.3.
    // An eighth of the density therefore doubles the side, and lower density gives a larger cube.
    for (double density : {1.3, 1.3 / 8, 1.225, 0.9, 0.41}) {
        SCOPED_TRACE(density);
        const CubeGeometry c = ComputeCube(700, 685, density, kDtR);
        EXPECT_NEAR(std::pow(c.cubeSide, 3) * density, std::pow(c.cubeBase, 3) * 1.3, 1e-6);
        // Centred horizontally; centred vertically and raised by 100.
        EXPECT_NEAR(c.cubeX0 + (c.cubeSide + c.depthDX) / 2, 350, 1e-9);
        EXPECT_NEAR(c.cubeY0 - (c.cubeSide + c.depthDY) / 2, 685 / 2.0 - 100, 1e-9);
    }
    const CubeGeometry eighth = ComputeCube(700, 685, 1.3 / 8, kDtR);
    EXPECT_NEAR(eighth.cubeSide, 2 * eighth.cubeBase, 1e-9);
    EXPECT_GT(ComputeCube(700, 685, 0.5, kDtR).cubeSide, ComputeCube(700, 685, 0.6, kDtR).cubeSide);
}

TEST(GasLawCube, NoDensityGivesNoCube) {
    // Zero, negative and NaN densities give an invalid cube.
    for (double density : {0.0, -1.0, std::nan("")}) EXPECT_FALSE(ComputeCube(700, 685, density, kDtR).Valid());
    EXPECT_TRUE(ComputeCube(700, 685, 1.0, kDtR).Valid());
}

TEST(GasLawArrows, LengthFollowsPressureOnly) {
    const double base = 685 / 4.5;
    // L = level · base / 2200: 1013 · 152.22 / 2200 ≈ 70.09, and 200 gives 13.84.
    EXPECT_NEAR(PressureArrowLength(1013, base), 70.09, 0.005);
    EXPECT_NEAR(PressureArrowLength(200, base), 13.84, 0.005);
    for (int level : {200, 500, 850, 1013}) EXPECT_NEAR(PressureArrowLength(level, base), level * base / 2200, 1e-9);
}

TEST(GasLawArrows, FaceCentresOfTheDesignCube) {
    const CubeGeometry c = ComputeCube(700, 685, 1.3, kDtR);
    const double s = c.cubeSide, dx = c.depthDX, dy = c.depthDY, x0 = c.cubeX0, y0 = c.cubeY0;
    struct Case {
        Face face;
        double x, y;
    };
    // Each centre is the middle of its face in the projection, with the back face shifted by the
    // full depth offsets.
    for (const Case& k : {Case{Face::Left, x0 + dx / 2, y0 - (s + dy) / 2},
                          Case{Face::Right, x0 + s + dx / 2, y0 - (s + dy) / 2},
                          Case{Face::Bottom, x0 + (s + dx) / 2, y0 - dy / 2},
                          Case{Face::Top, x0 + (s + dx) / 2, y0 - dy / 2 - s},
                          Case{Face::Front, x0 + s / 2, y0 - s / 2},
                          Case{Face::Back, x0 + s / 2 + dx, y0 - s / 2 - dy}}) {
        const Point p = FaceCentre(c, k.face);
        EXPECT_DOUBLE_EQ(p.x, k.x);
        EXPECT_DOUBLE_EQ(p.y, k.y);
    }
}

// Every arrow's shaft runs along the direction its head points; external arrows
// come from outside the face, internal ones from inside, tip to tip.
TEST(GasLawArrows, ShaftsPointWhereTheHeadsPoint) {
    const CubeGeometry c = ComputeCube(700, 685, 1.0, kDtR);
    const double L = PressureArrowLength(850, c.cubeBase);
    // Directions run clockwise from straight up, so 90 points right and a unit shaft is (sin,
    // −cos). The external set uses these six directions.
    const std::set<double> external{90, 270, 0, 180, 53, 233};
    std::set<double> seen;
    for (Face f : kFaceOrder) {
        for (const PressureArrow& a : {ExternalArrow(c, f, L), InternalArrow(c, f, L)}) {
            const double ux = (a.tip.x - a.tail.x) / L;
            const double uy = (a.tip.y - a.tail.y) / L;
            EXPECT_NEAR(ux, std::sin(a.direction * kDtR), 1e-6);
            EXPECT_NEAR(uy, -std::cos(a.direction * kDtR), 1e-6);
            EXPECT_NEAR(std::hypot(a.tip.x - a.tail.x, a.tip.y - a.tail.y), L, 1e-9);
        }
        const PressureArrow e = ExternalArrow(c, f, L);
        const PressureArrow i = InternalArrow(c, f, L);
        // Both arrows of a face share the tip, and the internal one points the opposite way.
        EXPECT_DOUBLE_EQ(e.tip.x, i.tip.x);
        EXPECT_DOUBLE_EQ(e.tip.y, i.tip.y);
        EXPECT_NEAR(std::fmod(e.direction + 180, 360), i.direction, 1e-12);
        seen.insert(e.direction);
    }
    EXPECT_EQ(seen, external);
    // The external left arrow comes from the left, the bottom one from below.
    EXPECT_LT(ExternalArrow(c, Face::Left, L).tail.x, FaceCentre(c, Face::Left).x);
    EXPECT_GT(ExternalArrow(c, Face::Bottom, L).tail.y, FaceCentre(c, Face::Bottom).y);
    EXPECT_LT(ExternalArrow(c, Face::Front, L).tail.x, FaceCentre(c, Face::Front).x);
    EXPECT_GT(ExternalArrow(c, Face::Front, L).tail.y, FaceCentre(c, Face::Front).y);
}

TEST(ArrowHeadTest, KnownDirections) {
    // At direction 0 the strokes end at tip − (−4, −4√3) and tip − (4, −4√3). Both points lie
    // below the tip, 8 away from it. 360 and −90 give the same strokes as 0 and 270.
    const double s = 4 * std::sqrt(3.0);
    struct Case {
        double dir, aX1, aY1, aX2, aY2;
    };
    for (const Case& k : {Case{0, -4, -s, 4, -s}, Case{90, s, -4, s, 4}, Case{180, 4, s, -4, s},
                          Case{270, -s, 4, -s, -4}, Case{360, -4, -s, 4, -s}, Case{-90, -s, 4, -s, -4}}) {
        SCOPED_TRACE(k.dir);
        const ArrowHead h = CalculateArrowHead(k.dir, kDtR);
        EXPECT_NEAR(h.aX1, k.aX1, 1e-6);
        EXPECT_NEAR(h.aY1, k.aY1, 1e-6);
        EXPECT_NEAR(h.aX2, k.aX2, 1e-6);
        EXPECT_NEAR(h.aY2, k.aY2, 1e-6);
    }
}

TEST(ArrowHeadTest, StrokesAreEightLongAndThirtyDegreesOffTheShaft) {
    for (double dir : {0.0, 53.0, 90.0, 233.0, 311.5}) {
        SCOPED_TRACE(dir);
        const ArrowHead h = CalculateArrowHead(dir, kDtR);
        // Reversed direction as a unit vector: the strokes run back from the tip.
        const double bx = -std::sin(dir * kDtR), by = std::cos(dir * kDtR);
        // Negated offsets are the strokes as vectors from the tip; each is compared with the
        // reversed shaft.
        for (auto [x, y] : {std::pair{-h.aX1, -h.aY1}, std::pair{-h.aX2, -h.aY2}}) {
            EXPECT_NEAR(std::hypot(x, y), 8, 1e-9);
            EXPECT_NEAR((x * bx + y * by) / 8, std::cos(30 * kDtR), 1e-6);
        }
    }
}

// The three indices run 0..9 over depth layer, row (upward) and column (rightward). The first and
// last points are opposite corners of the projection.
TEST(GasLawLattice, CornersAreTheCubeCorners) {
    const CubeGeometry c = ComputeCube(700, 685, 0.7, kDtR);
    const Point first = LatticePoint(c, 0, 0, 0);
    const Point last = LatticePoint(c, 9, 9, 9);
    EXPECT_DOUBLE_EQ(first.x, c.cubeX0);
    EXPECT_DOUBLE_EQ(first.y, c.cubeY0);
    EXPECT_NEAR(last.x, c.cubeX0 + c.cubeSide + c.depthDX, 1e-9);
    EXPECT_NEAR(last.y, c.cubeY0 - c.cubeSide - c.depthDY, 1e-9);
    // Nine equal gaps along a front edge.
    EXPECT_NEAR(LatticePoint(c, 0, 0, 1).x - first.x, c.cubeSide / 9, 1e-9);
    EXPECT_NEAR(first.y - LatticePoint(c, 0, 1, 0).y, c.cubeSide / 9, 1e-9);
}

// First and last dot of each gas, 0 when the gas has no dot.
struct Ranges {
    int oFirst, oLast, nFirst, nLast, wFirst, wLast, aFirst, aLast;
};

// Dots are numbered 1..1000, so a gas that never appears keeps 0 as its first and last dot.
Ranges RangesFor(int waterValue) {
    const Composition c = CompositionFromWater(waterValue);
    Ranges r{0, 0, 0, 0, 0, 0, 0, 0};
    auto mark = [](int& first, int& last, int n) {
        if (first == 0) first = n;
        last = n;
    };
    for (int n = 1; n <= 1000; ++n) {
        switch (GasOfDot(n, c)) {
            case Gas::Oxygen: mark(r.oFirst, r.oLast, n); break;
            case Gas::Nitrogen: mark(r.nFirst, r.nLast, n); break;
            case Gas::WaterVapor: mark(r.wFirst, r.wLast, n); break;
            case Gas::Argon: mark(r.aFirst, r.aLast, n); break;
        }
    }
    return r;
}

TEST(GasLawComposition, DotRangesPerGas) {
    struct Case {
        int water;
        Ranges r;
    };
    // Oxygen shrinks from 209 dots to 203, and nitrogen yields room to the water, while argon
    // keeps 991..1000.
    for (const Case& k : {Case{0, {1, 209, 210, 990, 0, 0, 991, 1000}}, Case{1, {1, 209, 210, 990, 0, 0, 991, 1000}},
                          Case{100, {1, 207, 208, 980, 981, 990, 991, 1000}},
                          Case{300, {1, 203, 204, 960, 961, 990, 991, 1000}}}) {
        SCOPED_TRACE(k.water);
        const Ranges r = RangesFor(k.water);
        EXPECT_EQ(r.oFirst, k.r.oFirst);
        EXPECT_EQ(r.oLast, k.r.oLast);
        EXPECT_EQ(r.nFirst, k.r.nFirst);
        EXPECT_EQ(r.nLast, k.r.nLast);
        EXPECT_EQ(r.wFirst, k.r.wFirst);
        EXPECT_EQ(r.wLast, k.r.wLast);
        EXPECT_EQ(r.aFirst, k.r.aFirst);
        EXPECT_EQ(r.aLast, k.r.aLast);
    }
}

TEST(GasLawComposition, WaterDotCountsAndFixedBlocksOverTheWholeRange) {
    auto waterDots = [](int value) {
        const Composition c = CompositionFromWater(value);
        int n = 0;
        for (int d = 1; d <= 1000; ++d) n += GasOfDot(d, c) == Gas::WaterVapor;
        return n;
    };
    // The water dot count is the value over ten, rounded half up: 4 gives 0, 5 gives 1, and 299
    // gives 30. Dots 1..200 stay oxygen and 991..1000 stay argon at every value.
    for (int v = 0; v <= 4; ++v) EXPECT_EQ(waterDots(v), 0) << v;
    EXPECT_EQ(waterDots(5), 1);
    EXPECT_EQ(waterDots(100), 10);
    EXPECT_EQ(waterDots(299), 30);
    EXPECT_EQ(waterDots(300), 30);
    for (int v = 0; v <= 300; ++v) {
        const Composition c = CompositionFromWater(v);
        for (int d = 1; d <= 200; ++d) ASSERT_EQ(GasOfDot(d, c), Gas::Oxygen) << v << " " << d;
        for (int d = 991; d <= 1000; ++d) ASSERT_EQ(GasOfDot(d, c), Gas::Argon) << v << " " << d;
    }
}

TEST(GasLawComposition, LegendTextsColoursAndPlaces) {
    const DiagramStyle style;
    struct Case {
        int water;
        const char *n, *o, *a, *w;
    };
    // Dry shares scale by one minus the water share. At 1.00 %, 78.09 × 0.99 = 77.31 and 0.93 ×
    // 0.99 = 0.92. At 3.00 %, 20.95 × 0.97 = 20.32.
    for (const Case& k : {Case{0, "78.09", "20.95", ".93", ".00"}, Case{1, "78.08", "20.95", ".93", ".01"},
                          Case{100, "77.31", "20.74", ".92", "1.00"}, Case{300, "75.75", "20.32", ".90", "3.00"}}) {
        SCOPED_TRACE(k.water);
        const auto legend = CompositionLegend(CompositionFromWater(k.water), 400, style);
        EXPECT_EQ(legend[0].text, std::string("Nitrogen = ") + k.n + "%");
        EXPECT_EQ(legend[1].text, std::string("Oxygen = ") + k.o + "%");
        EXPECT_EQ(legend[2].text, std::string("Argon = ") + k.a + "%");
        EXPECT_EQ(legend[3].text, std::string("Water Vapor = ") + k.w + "%");
    }
    const auto legend = CompositionLegend(CompositionFromWater(100), 400, style);
    // For a centre of 400 the four entries start at x 105, 265, 425 and 575. The first entry is
    // drawn in grey 125.
    EXPECT_DOUBLE_EQ(legend[0].x, 105);  // the export's legend start
    EXPECT_DOUBLE_EQ(legend[1].x, 265);
    EXPECT_DOUBLE_EQ(legend[2].x, 425);
    EXPECT_DOUBLE_EQ(legend[3].x, 575);
    EXPECT_EQ(legend[0].color, RGB(125, 125, 125));
    EXPECT_EQ(legend[1].color, style.oColor);
    EXPECT_EQ(legend[2].color, style.aColor);
    EXPECT_EQ(legend[3].color, style.wColor);
}

TEST(GasLawCloud, CondensedShareIsNeverNegative) {
    struct Case {
        double w0, w, pct;
    };
    // The share condensed is (w0 − w) / w0 · 100, with no value below 0. 8 against 2 gives 75, a
    // level wetter than the surface gives 0, and a dry surface gives 0.
    for (const Case& k : {Case{8, 2, 75}, Case{8, 8, 0}, Case{8, 8.0000001, 0}, Case{6.28, 6.3, 0}, Case{0, 0, 0},
                          Case{0, 1, 0}, Case{5, 0, 100}}) {
        SCOPED_TRACE(k.w);
        EXPECT_NEAR(CondensedPercent(k.w0, k.w), k.pct, 1e-9);
    }
    // The share is printed with one decimal and no zero before the point.
    EXPECT_EQ(CloudMessageFirstLine(75), "Cloud has formed as 75.0%");
    EXPECT_EQ(CloudMessageFirstLine(CondensedPercent(8, 8.0000001)), "Cloud has formed as .0%");
}

}  // namespace
}  // namespace ostrevan::gaslaw
