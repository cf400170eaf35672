/*
 * Checks ComputeCirculation, CalculateWind and CalculateTheta against tabulated numbers and
 * against relations that must hold in every scenario. ComputeCirculation takes a scenario index
 * and fills 1-based arrays: seven boundary latitudes and six cells between them, and eighteen
 * 10-degree bands, each with a forcing, a WindBalance, a speed and an optional direction.
 * CalculateWind balances a pressure-gradient forcing against Coriolis and drag, either in closed
 * form or by stepping up to 36 passes. The tests check symmetry across the equator, opposite
 * turning in neighbouring cells, calm bands lying on boundaries, and the trade and westerly
 * directions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "physics/atmosphere.h"
#include "tabs/convergence/circulation.h"

namespace ostrevan::convergence {
namespace {

// Expected forcing of a band: full at the centre of a cell, half at its edges. The values are
// about 1.802 and 0.901, one exactly twice the other.
constexpr double kFullForcing = 20 / 11.1;
constexpr double kHalfForcing = 10 / 11.1;

// Values are the indices passed to ComputeCirculation. Any index outside 0 to 4 takes the nearest
// one.
enum Scenario { kAverage = 0, kJanuary = 1, kApril = 2, kJuly = 3, kOctober = 4 };

// The angle expectations below depend on Atmosphere's stored pi, not the exact value. This pins
// the module's constants to those stored ones.
TEST(Circulation, UsesTheWindowsStoredPi) {
    const Atmosphere atm;
    EXPECT_EQ(kPi, atm.Pi);
    EXPECT_EQ(kDtR, atm.DtR);
}

// Index 0 of each array goes unused. Boundary 1 is the north pole and boundary 7 the south pole.
// Odd boundaries carry pressure 20 and even ones 0. bandLat runs 85, 75, ... down to -85.
TEST(Circulation, ScenarioBoundariesAndHalvedDepths) {
    struct Case {
        int scenario;
        double lat[8];
        double depth[7];
    };
    const Case cases[] = {
        {kAverage, {0, 90, 60, 30, 0, -30, -60, -90}, {0, 0.4, 0.6, 0.8, 0.8, 0.6, 0.4}},
        {kJanuary, {0, 90, 50, 29, -5, -33, -72, -90}, {0, 0.35, 0.55, 0.75, 0.8, 0.65, 0.5}},
        {kApril, {0, 90, 52, 33, 0, -30, -67.5, -90}, {0, 0.4, 0.5875, 0.775, 0.775, 0.5875, 0.4}},
        {kJuly, {0, 90, 65, 37, 5, -28, -70, -90}, {0, 0.5, 0.65, 0.8, 0.75, 0.55, 0.35}},
        {kOctober, {0, 90, 55, 32, 0, -30, -70, -90}, {0, 0.4, 0.5875, 0.775, 0.775, 0.5875, 0.4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        const Circulation r = ComputeCirculation(c.scenario);
        EXPECT_EQ(r.scenario, c.scenario);
        for (int k = 1; k <= 7; ++k) EXPECT_DOUBLE_EQ(r.boundaryLat[k], c.lat[k]) << k;
        for (int k = 1; k <= 6; ++k) EXPECT_DOUBLE_EQ(r.cellDepth[k], c.depth[k]) << k;
        for (int k = 1; k <= 7; ++k) EXPECT_EQ(r.boundaryPressure[k], k % 2 == 1 ? 20 : 0) << k;
        for (int i = 1; i <= 18; ++i) EXPECT_EQ(r.bandLat[i], 95 - 10 * i) << i;
    }
}

// Average cell 1 runs from 90 to 60, a 30-degree span. It loses 2 degrees at its single shared
// boundary, giving 28. Cell 2, from 60 to 30, loses 2 at each end, giving 26. In April, cell 2
// runs from 52 to 33: 19 - 4 = 15.
TEST(Circulation, CellSpansLeaveGapsAtSharedBoundaries) {
    struct Case {
        int scenario;
        double span[7];
    };
    const Case cases[] = {
        {kAverage, {0, 28, 26, 26, 26, 26, 28}},
        {kApril, {0, 36, 15, 29, 26, 33.5, 20.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        const Circulation r = ComputeCirculation(c.scenario);
        for (int k = 1; k <= 6; ++k) EXPECT_DOUBLE_EQ(r.cellSpan[k], c.span[k]) << k;
    }
    // Every scenario: the spans and a gap of 4 degrees at each of the five shared boundaries fill 180.
    for (int s = 0; s < kScenarioCount; ++s) {
        const Circulation r = ComputeCirculation(s);
        double total = 0;
        for (int k = 1; k <= 6; ++k) total += r.cellSpan[k];
        EXPECT_DOUBLE_EQ(total + 5 * 4, 180) << s;
    }
}

// cellArrowDir[k][1..4] lists four arrow directions. Even cells take the odd cells' set shifted by
// 180 degrees, so the two patterns differ only by rotation.
TEST(Circulation, NeighbouringCellsTurnInOppositeSenses) {
    const Circulation r = ComputeCirculation(kAverage);
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const double odd[] = {270, 180, 90, 0};
        const double even[] = {90, 0, 270, 180};
        for (int j = 1; j <= 4; ++j) EXPECT_EQ(r.cellArrowDir[k][j], (k % 2 ? odd : even)[j - 1]) << j;
    }
}

// In Average each 30-degree cell holds three bands. The forcing is the sine of 180 times the
// band's offset into the cell, divided by the span. Band 1 sits 5 of 30 degrees into its cell, so
// sin 30 = 0.5, the half forcing. Band 2 sits 15 of 30 degrees in, so sin 90 = 1, the full
// forcing. The sign alternates from cell to cell.
TEST(Circulation, AverageForcingFollowsHalfASineAcrossEachCell) {
    const Circulation r = ComputeCirculation(kAverage);
    const int sign[19] = {0, +1, +1, +1, -1, -1, -1, +1, +1, +1, -1, -1, -1, +1, +1, +1, -1, -1, -1};
    for (int i = 1; i <= 18; ++i) {
        SCOPED_TRACE(i);
        const bool middle = i % 3 == 2;  // bands 2, 5, 8, 11, 14, 17
        EXPECT_NEAR(r.bandForcing[i], sign[i] * (middle ? kFullForcing : kHalfForcing), 1e-9);
    }
}

// Band speed (m/s) and direction (degrees) of the Average scenario.
TEST(Circulation, AverageWindsMirrorAcrossTheEquator) {
    // Index 0 is a placeholder. The speeds read the same backwards, the mirror of band 19 - i.
    const double speed[19] = {0,    4.85, 7.74, 5.13, 5.14, 8.30, 5.73, 6.02, 8.90, 6.34,
                              6.34, 8.90, 6.02, 5.73, 8.30, 5.14, 5.13, 7.74, 4.85};
    const double dir[19] = {0,     237.1, 222.4, 233.7, 49.7,  31.8,  36.1,  206.8, 191.8, 185.3,
                            354.7, 348.2, 333.2, 143.9, 148.2, 130.3, 306.3, 317.6, 302.9};
    const Circulation r = ComputeCirculation(kAverage);
    for (int i = 1; i <= 18; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(r.bandDir[i].has_value());
        EXPECT_NEAR(r.bandSpeed[i], speed[i], 0.005);
        EXPECT_NEAR(*r.bandDir[i], dir[i], 0.05);
        // Band 19 - i: the same speed, the direction 180 minus this one's (the stored
        // pi leaves the sine of 180 degrees a hair off zero, hence not exact).
        const int m = 19 - i;
        EXPECT_NEAR(r.bandSpeed[m], r.bandSpeed[i], 1e-6);
        // Worked case: band 1 is at 237.1. Then 180 - 237.1 + 720 = 662.9, and mod 360 that gives
        // 302.9, band 18's tabulated direction.
        EXPECT_NEAR(*r.bandDir[m], std::fmod(180 - *r.bandDir[i] + 720, 360), 1e-6);
    }
}

TEST(Circulation, BandsOnABoundaryAreCalm) {
    struct Case {
        int scenario;
        std::set<int> calm;
    };
    // Each listed band lies exactly on a boundary. January's band 10 is at -5, July's bands 3 and
    // 9 are at 65 and 5, and October's band 4 is at 55.
    const Case cases[] = {
        {kAverage, {}}, {kJanuary, {10}}, {kApril, {}}, {kJuly, {3, 9}}, {kOctober, {4}},
    };
    for (const Case& c : cases) {
        const Circulation r = ComputeCirculation(c.scenario);
        for (int i = 1; i <= 18; ++i) {
            SCOPED_TRACE(::testing::Message() << "scenario " << c.scenario << " band " << i);
            if (c.calm.count(i)) {
                EXPECT_EQ(r.bandForcing[i], 0);
                EXPECT_EQ(r.bandWind[i].Ufinal, 0);
                EXPECT_EQ(r.bandWind[i].Vfinal, 0);
                EXPECT_EQ(r.bandSpeed[i], 0);
                EXPECT_FALSE(r.bandDir[i].has_value());
            } else {
                ASSERT_TRUE(r.bandDir[i].has_value());
                EXPECT_GT(r.bandSpeed[i], 2);
                EXPECT_GT(*r.bandDir[i], 0);
                EXPECT_LE(*r.bandDir[i], 360);
            }
        }
    }
}

// In cells 1, 3, 4 and 6 the surface wind blows west and toward the equator,
// in cells 2 and 5 east and toward the pole, in every scenario.
TEST(Circulation, TradeWindsAndWesterliesBlowTheRightWay) {
    for (int s = 0; s < kScenarioCount; ++s) {
        const Circulation r = ComputeCirculation(s);
        for (int i = 1; i <= 18; ++i) {
            if (!r.bandDir[i]) continue;
            int cell = 0;
            for (int k = 1; k <= 6; ++k)
                if (r.boundaryLat[k] >= r.bandLat[i] && r.bandLat[i] > r.boundaryLat[k + 1]) cell = k;
            SCOPED_TRACE(::testing::Message() << "scenario " << s << " band " << i << " cell " << cell);
            // bandDir is read as the bearing the wind blows toward, clockwise from north. Its sine
            // is the eastward part and its cosine the northward part.
            const double east = std::sin(*r.bandDir[i] * kDtR);
            const double north = std::cos(*r.bandDir[i] * kDtR);
            const double poleward = r.bandLat[i] > 0 ? north : -north;
            const bool westerly = cell == 2 || cell == 5;
            EXPECT_EQ(east > 0, westerly);
            EXPECT_EQ(poleward > 0, westerly);
        }
    }
}

// This band settles on pass 35, one short of the 36-pass limit.
TEST(Circulation, JulyBandAt25SouthSettlesOneStepBeforeTheLimit) {
    const Circulation r = ComputeCirculation(kJuly);
    EXPECT_NEAR(r.bandForcing[12], -0.51, 0.005);
    EXPECT_EQ(r.bandWind[12].passes, 35);
    EXPECT_TRUE(r.bandWind[12].WindIterationConverged);
    EXPECT_NEAR(r.bandSpeed[12], 4.34, 0.005);
    ASSERT_TRUE(r.bandDir[12].has_value());
    EXPECT_NEAR(*r.bandDir[12], 324.8, 0.05);
}

TEST(Circulation, PolarBandsTakeTheClosedForm) {
    for (int s = 0; s < kScenarioCount; ++s) {
        const Circulation r = ComputeCirculation(s);
        // Band 1 at 85 N takes the closed form in every scenario. Zero passes marks that path.
        EXPECT_EQ(r.bandWind[1].passes, 0) << s;
        // The stepping settles everywhere it is needed, within 17 to 35 passes.
        for (int i = 1; i <= 18; ++i) {
            const int passes = r.bandWind[i].passes;
            EXPECT_TRUE(passes == 0 || (passes >= 17 && passes <= 35)) << s << " " << i << " " << passes;
            EXPECT_TRUE(r.bandWind[i].WindIterationConverged) << s << " " << i;
        }
    }
    EXPECT_EQ(ComputeCirculation(kAverage).bandWind[18].passes, 0);
}

TEST(Circulation, ScenarioOutsideThePopupTakesTheNearest) {
    EXPECT_EQ(ComputeCirculation(-1).scenario, kAverage);
    EXPECT_EQ(ComputeCirculation(5).scenario, kOctober);
    // Comparing the speed arrays shows that the clamped index yields the same circulation, not
    // only the same label.
    EXPECT_EQ(ComputeCirculation(-1).bandSpeed, ComputeCirculation(kAverage).bandSpeed);
}

TEST(WindBalance, WorkedExamples) {
    const double july25S = ComputeCirculation(kJuly).bandForcing[12];
    struct Case {
        const char* what;
        double latitude, gradient;
        // Fc, Wgeo and dragTimesWgeo are skipped when their expected value is 0.
        double Fc, Wgeo, dragTimesWgeo;  // 0: not checked
        int passes;
        double U, V;
    };
    // Worked drag term at 45 N: 0.02 / (1.03e-4 × 1000) × 15.7 ≈ 3.04. At 85 N: 0.02 / 0.145 ×
    // 5.57 ≈ 0.77. Going south flips only U, so 45 S mirrors 45 N. At 5 N the small Coriolis force
    // makes Wgeo 63.6, yet the balanced wind is far smaller.
    const Case cases[] = {
        {"85 N, closed form", 85, kHalfForcing, 1.45e-4, 5.57, 0.77, 0, 4.07, 2.63},
        {"45 N, stepping", 45, kFullForcing, 1.03e-4, 15.7, 3.04, 22, 4.37, 7.06},
        {"45 S, along-isobar part reversed", -45, kFullForcing, 1.03e-4, 15.7, 3.04, 22, -4.37, 7.06},
        {"5 N, far from geostrophic", 5, kHalfForcing, 0, 63.6, 0, 20, 0.58, 6.31},
        {"25 S, July", -25, -july25S, 0, 0, 0, 35, -2.50, 3.55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second, third, fifth and sixth arguments are the same constants in every case. The
        // last argument is the drag.
        const WindBalance w = CalculateWind(c.latitude, 1.0, 1000, c.gradient, 0, 0, 0.02);
        EXPECT_NEAR(w.Density, 1.11, 0.005);
        if (c.Fc) {
            EXPECT_NEAR(w.Fc, c.Fc, 0.005e-4);
        }
        if (c.Wgeo) {
            EXPECT_NEAR(w.Wgeo, c.Wgeo, c.Wgeo > 10 ? 0.05 : 0.005);
        }
        if (c.dragTimesWgeo) {
            EXPECT_NEAR(0.02 / (w.Fc * 1000) * w.Wgeo, c.dragTimesWgeo, 0.005);
        }
        EXPECT_EQ(w.passes, c.passes);
        EXPECT_TRUE(w.WindIterationConverged);
        EXPECT_NEAR(w.Ufinal, c.U, 0.01);
        EXPECT_NEAR(w.Vfinal, c.V, 0.01);
    }
}

TEST(WindBalance, NoGradientNoWind) {
    for (double latitude : {85.0, 30.0, 1.0, -0.5, -60.0}) {
        const WindBalance w = CalculateWind(latitude, 1.0, 1000, 0, 0, 0, 0.02);
        // A zero gradient returns at once, with no passes and an exactly zero wind.
        EXPECT_EQ(w.Wgeo, 0) << latitude;
        EXPECT_EQ(w.Ufinal, 0) << latitude;
        EXPECT_EQ(w.Vfinal, 0) << latitude;
        EXPECT_EQ(w.passes, 0) << latitude;
    }
}

// At the equator there is no Coriolis force to divide by: a calm, finite wind.
TEST(WindBalance, EquatorIsCalm) {
    for (double gradient : {0.0, kHalfForcing, kFullForcing}) {
        const WindBalance w = CalculateWind(0, 1.0, 1000, gradient, 0, 0, 0.02);
        EXPECT_EQ(w.Fc, 0);
        EXPECT_EQ(w.Wgeo, 0);
        EXPECT_EQ(w.Ufinal, 0);
        EXPECT_EQ(w.Vfinal, 0);
        // Fc is 0 at the equator, which would leave a division by zero. The density stays finite
        // and the flag stays set.
        EXPECT_TRUE(std::isfinite(w.Density));
        EXPECT_TRUE(w.WindIterationConverged);
    }
    // The negative zero too.
    EXPECT_EQ(CalculateWind(-0.0, 1.0, 1000, kFullForcing, 0, 0, 0.02).Vfinal, 0);
}

// The drag comes in as an argument: without drag the wind is the geostrophic one,
// with the page's drag it is the tabulated friction-layer wind.
TEST(WindBalance, DragIsTheCallersArgument) {
    const WindBalance free = CalculateWind(45, 1.0, 1000, kFullForcing, 0, 0, 0);
    // Without drag there is nothing to step. The wind runs along the isobars at the geostrophic
    // speed: U equals Wgeo and V is 0.
    EXPECT_EQ(free.passes, 0);
    EXPECT_DOUBLE_EQ(free.Ufinal, free.Wgeo);
    EXPECT_EQ(free.Vfinal, 0);
    const WindBalance dragged = CalculateWind(45, 1.0, 1000, kFullForcing, 0, 0, kDragCoefficient);
    EXPECT_NEAR(dragged.Ufinal, 4.37, 0.005);
}

// The stepping stops after its 36th pass; only a pass still moving by more than
// 0.01 m/s means the wind has not settled.
TEST(WindBalance, PassLimitClearsTheFlagOnlyWhenStillMoving) {
    struct Case {
        double latitude, gradient;
        bool converged;
    };
    const Case cases[] = {
        {1, 0.11, true}, {1, 0.115, true}, {2, 0.11, true},      // last pass moves < 0.01
        {1, 0.015, false}, {1, 0.02, false}, {1, 0.025, false},  // last pass moves > 0.01
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << " " << c.gradient);
        const WindBalance w = CalculateWind(c.latitude, 1.0, 1000, c.gradient, 0, 0, 0.02);
        // All six cases run the full 36 passes. The flag then follows only the size of the last
        // pass's change, compared with 0.01.
        EXPECT_EQ(w.passes, 36);
        EXPECT_EQ(w.lastChange <= 0.01, c.converged);
        EXPECT_EQ(w.WindIterationConverged, c.converged);
    }
    // Nowhere does the stepping run past its limit.
    for (double latitude = 0.5; latitude < 90; latitude += 3.5)
        for (double gradient = 0.01; gradient < 3; gradient *= 1.7) {
            const WindBalance w = CalculateWind(latitude, 1.0, 1000, gradient, 0, 0, 0.02);
            EXPECT_LE(w.passes, 36);
            if (!w.WindIterationConverged) {
                EXPECT_EQ(w.passes, 36);
            }
            EXPECT_TRUE(std::isfinite(w.Ufinal) && std::isfinite(w.Vfinal));
        }
}

// Theta gives the angle of (x, y) in degrees, in [0, 360). The origin and any NaN input give 0. A
// negative y wraps around: (-3, 0) gives 270.
TEST(Theta, AxesAndQuadrants) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double y, x, theta;
    };
    const Case cases[] = {
        {0, 0, 0},       {0, -2, 180},    {3, 0, 90},      {-3, 0, 270},   {0, 5, 0},
        // The stored pi puts the diagonals a little off 45 degrees.
        {1, 1, 44.999999994124}, {1, -1, 135.000000005876}, {-1, -1, 224.999999994124},
        {-1, 1, 315.000000005876},
        {nan, 1, 0},     {1, nan, 0},     {nan, nan, 0},   {nan, 0, 0},    {0, nan, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "y " << c.y << " x " << c.x);
        // A tolerance of 1e-9 is tight enough that the stored pi's small offset must be matched
        // exactly, as the diagonal cases show.
        EXPECT_NEAR(CalculateTheta(c.y, c.x), c.theta, 1e-9);
    }
}

}  // namespace
}  // namespace ostrevan::convergence
