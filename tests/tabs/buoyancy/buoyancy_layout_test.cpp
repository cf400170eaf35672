// The Buoyancy diagram's layout and decisions, without a surface.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "physics/atmosphere.h"
#include "tabs/buoyancy/buoyancy_controls.h"
#include "tabs/buoyancy/buoyancy_layout.h"

namespace ostrevan::buoyancy {
namespace {

// Quiet NaN marks a level with no number; the walks and segment rules below must treat it as a
// stop or as nothing to draw, never as a value.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each test gets a fresh default Atmosphere, so columns a test overwrites (pB, eZ, pT, pD) start
// from the stored profile again in the next test.
class BuoyancyLayout : public ::testing::Test {
protected:
    void SetUp() override { atm = std::make_unique<Atmosphere>(); }

    // The page's recomputation for one profile and two slider values.
    void Lift(int profile, int temp, int td) {
        // The order matters: the profile must be on pressure levels before the ascent starts from
        // its surface pressure, atmVariable(profile, 1, 1), and the buoyancy profile is built from
        // the columns the ascent has just filled up to kAscentTop.
        atm->ConvertAtmProfileToPressureLevels(profile);
        atm->CalculateParcelAscent(atm->atmVariable(profile, 1, 1), SurfaceCelsius(temp), SurfaceCelsius(td),
                                   kAscentTop);
        atm->CalculateBuoyancyProfile(profile, kAscentTop);
    }

    std::unique_ptr<Atmosphere> atm;
};

// The plot box depends only on the surface size. The expected edges fit left = W/10, right = W -
// 400, top = H/10 and bottom = 0.83 H: for example, 717 x 687 gives 71.7, 317, 68.7 and 570.21.
TEST_F(BuoyancyLayout, FrameFollowsTheSurfaceAndTheMode) {
    struct Case {
        double W, H;
        double left, right, top, bottom;
    } const sizes[] = {{717, 687, 71.7, 317, 68.7, 570.21}, {800, 700, 80, 400, 70, 581}};
    struct ModeCase {
        int mode;
        double xMin, xMax;
    } const modes[] = {{kTemperatureMode, -180, 30}, {kDensityMode, 0, 1.6}, {kBuoyancyMode, -2, 2}};
    // Every size is crossed with every mode and surface pressure, so the test shows that the mode
    // sets only the x range and the surface pressure sets only where the pressure axis ends.
    for (const Case& c : sizes)
        for (const ModeCase& m : modes)
            for (long long iSfcP : {970LL, 1010LL, 1013LL, 1018LL}) {
                SCOPED_TRACE(::testing::Message() << c.W << "x" << c.H << " mode " << m.mode << " " << iSfcP);
                // The pressure axis runs from 60 mb at plotTop to the surface pressure at
                // plotBottom. For 1013 mb on 717 x 687 that is (570.21 - 68.7) / log10(1013 / 60)
                // ≈ 501.5 / 1.227 ≈ 409 pixels per decade, which the yScale check below relies on.
                const Frame f = MakeFrame(c.W, c.H, m.mode, iSfcP, atm->cLog10);
                EXPECT_NEAR(f.plotLeft, c.left, 1e-9);
                EXPECT_NEAR(f.plotRight, c.right, 1e-9);
                EXPECT_NEAR(f.plotTop, c.top, 1e-9);
                EXPECT_NEAR(f.plotBottom, c.bottom, 1e-9);
                EXPECT_EQ(f.xMin, m.xMin);
                EXPECT_EQ(f.xMax, m.xMax);
                EXPECT_NEAR(f.valueX(m.xMin), f.plotLeft, 1e-9);
                EXPECT_NEAR(f.valueX(m.xMax), f.plotRight, 1e-9);
                EXPECT_NEAR(f.pressureY(60), f.plotTop, 1e-9);
                EXPECT_NEAR(f.pressureY(static_cast<double>(iSfcP)), f.plotBottom, 1e-9);
            }
    // About 409 pixels per decade for a 1013-mb surface on the canvas.
    EXPECT_NEAR(MakeFrame(717, 687, 0, 1013, atm->cLog10).yScale, 409, 0.5);
    // A popup index the popup cannot hold draws as the temperature view.
    EXPECT_EQ(MakeFrame(717, 687, 7, 1013, atm->cLog10).xMin, -180);
}

// With about 409 pixels per decade, 1000 mb sits log10(iSfcP / 1000) × 409 above plotBottom: 1013
// gives 0.0056 × 409 ≈ 2.3, and 970 gives −0.0132 × 409 ≈ −5.4, so the tick sits below the axis.
TEST_F(BuoyancyLayout, ThousandMillibarTickSitsNearTheAxis) {
    // Pixels above the horizontal axis on the 717 x 687 canvas (negative: below).
    struct Case {
        long long iSfcP;
        double above;
    } const cases[] = {{970, -5}, {1010, 2}, {1013, 2.3}, {1018, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iSfcP);
        const Frame f = MakeFrame(717, 687, 0, c.iSfcP, atm->cLog10);
        EXPECT_NEAR(f.plotBottom - f.pressureY(1000), c.above, 0.5);
    }
}

// Axes are stepped by integer indices from first to last and mapped through Value. Labels come at
// every labelStep, which is every tick for temperature and every second tick for density and
// buoyancy, and the mask drops the leading zero (".0", ".4").
TEST_F(BuoyancyLayout, EveryModeHasItsTicksAndLabels) {
    struct Case {
        int mode;
        std::vector<double> ticks;
        std::vector<std::string> labels;
    } const cases[] = {
        {kTemperatureMode, {-180, -150, -120, -90, -60, -30, 0, 30},
         {"-180", "-150", "-120", "-90", "-60", "-30", "0", "30"}},
        {kDensityMode, {0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6}, {".0", ".4", ".8", "1.2", "1.6"}},
        {kBuoyancyMode, {-2, -1.5, -1, -0.5, 0, 0.5, 1, 1.5, 2}, {"-2.0", "-1.0", ".0", "1.0", "2.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const Axis a = AxisFor(c.mode);
        std::vector<double> ticks;
        // Walking integers and converting each one avoids adding up fractional steps, so the
        // expected decimals can be compared to 1e-12.
        for (int k = a.first; k <= a.last; k += a.step) ticks.push_back(a.Value(k));
        ASSERT_EQ(ticks.size(), c.ticks.size());
        for (size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], c.ticks[i], 1e-12);
        std::vector<std::string> labels;
        for (int k = a.first; k <= a.last; k += a.labelStep) labels.push_back(TickLabel(a.Value(k), a.mask));
        EXPECT_EQ(labels, c.labels);
    }
}

// The walk starts at the surface and moves up (lower indices). The surface itself must be strictly
// positive, or the result is −1. Above it, zero continues the run, while a negative or NaN value
// stops it, and the answer is the level just below the stop. For example, −0.01 at 600 gives 601,
// and −1 at 1012 leaves the surface level, 1013, alone.
TEST_F(BuoyancyLayout, CloudTopWalkStopsAtTheFirstLevelWithoutBuoyancy) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> set;  // levels given a value; all others 0.5
        long long iTop;
    } const cases[] = {
        {"not buoyant at the surface", {{1013, 0}}, -1},
        {"sinking at the surface", {{1013, -0.1}}, -1},
        {"no number at the surface", {{1013, kNaN}}, -1},
        {"zero aloft continues the run", {{700, 0}, {600, -0.01}}, 601},
        {"no number aloft ends the run", {{500, kNaN}}, 501},
        {"buoyant to the top of the column", {}, 59},
        {"a buoyant surface level alone", {{1012, -1}}, 1013},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Atmosphere::Column pB{};
        for (int k = 0; k <= 1013; ++k) pB[static_cast<size_t>(k)] = 0.5;
        // Levels above the computed column are never read.
        for (int k = 0; k < kAscentTop; ++k) pB[static_cast<size_t>(k)] = kNaN;
        // Only the listed levels differ from the 0.5 background, so each case isolates one rule.
        for (auto [k, v] : c.set) pB[static_cast<size_t>(k)] = v;
        EXPECT_EQ(CloudTopLevel(pB, 1013), c.iTop);
    }
}

// FindCloudTop also writes the cloud-top mixing ratio into atm->MixingRatio. The −7 sentinel shows
// that a non-buoyant surface returns iTop −1 and wTop 0 without touching it.
TEST_F(BuoyancyLayout, CloudTopCarriesTheMixingRatioOfItsLevel) {
    Lift(1, 450, 333);
    atm->MixingRatio = -7;  // marks that no humidity call ran
    atm->pB[1013] = -0.01;
    EXPECT_EQ(FindCloudTop(*atm, 1013).iTop, -1);
    EXPECT_EQ(FindCloudTop(*atm, 1013).wTop, 0);
    EXPECT_EQ(atm->MixingRatio, -7);

    // Temperature and dew point at the same slider value make the surface air saturated, so the
    // ascending parcel's mixing ratio at the top equals pW of that level.
    Lift(1, 600, 600);  // saturated surface air, buoyant at the standard surface
    const CloudTop top = FindCloudTop(*atm, 1013);
    ASSERT_GT(top.iTop, kAscentTop);
    ASSERT_LT(top.iTop, 1013);
    const size_t k = static_cast<size_t>(top.iTop);
    // The level just above the top must be where buoyancy turned negative, which agrees with the
    // walk rule tested above.
    EXPECT_LT(atm->pB[k - 1], 0);
    EXPECT_DOUBLE_EQ(top.wTop, atm->pW[k]);  // saturated: the mixing ratio of its level
    EXPECT_DOUBLE_EQ(atm->MixingRatio, top.wTop);
}

TEST_F(BuoyancyLayout, SummerProfileEndsBelowLevel59) {
    // The converted mid-latitude summer profile ends at 59.5 mb: level 59 has no
    // buoyancy, and a parcel buoyant through the whole profile stops at level 60.
    Lift(3, 510, 462);
    ASSERT_TRUE(std::isnan(atm->pB[59]));
    // Everything from 60 down to the surface is made buoyant, so the only stop is the NaN at 59
    // that the conversion left, and the walk returns 60.
    for (int k = 60; k <= 1013; ++k) atm->pB[static_cast<size_t>(k)] = 0.1;
    EXPECT_EQ(CloudTopLevel(atm->pB, 1013), 60);
}

// The fixture's atmosphere is not converted, so AltitudeLines reads the stored standard column.
// That column yields one line per whole kilometre from 1 to 19, each inside the plot and each
// higher on the screen than the one before.
TEST_F(BuoyancyLayout, StandardAtmosphereMarksOneToNineteenKilometres) {
    const Frame f = MakeFrame(717, 687, 0, 1013, atm->cLog10);
    const std::vector<AltitudeLine> lines = AltitudeLines(*atm, f, 1013);
    ASSERT_EQ(lines.size(), 19u);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].z, static_cast<int>(i) + 1);
        EXPECT_GT(lines[i].y, f.plotTop);
        EXPECT_LT(lines[i].y, f.plotBottom);
        if (i > 0) {
            EXPECT_LT(lines[i].y, lines[i - 1].y);
        }
    }
    EXPECT_NEAR(lines[18].y, f.pressureY(64.7), 0.5);
    // 1 km lies at 898.8 mb in the stored profile; the grid interpolates within a millibar.
    EXPECT_NEAR(lines[0].y, f.pressureY(898.8), 1.0);
    EXPECT_EQ(AltitudeLabel(1), "1 km");
    EXPECT_EQ(AltitudeLabel(19), "19 km");
}

// The walk looks for kilometres in order, starting with 1. Here the surface is already at 1.5 km
// and heights only grow from there, so 1 km is never bracketed and no later kilometre is tried.
TEST_F(BuoyancyLayout, AltitudeWalkNeedsTheFirstKilometreAboveTheSurface) {
    // A surface above 1 km never finds 1 km, so nothing is marked.
    for (int k = 0; k <= 1013; ++k) atm->eZ[static_cast<size_t>(k)] = 1.5 + (1013 - k) * 0.02;
    const Frame f = MakeFrame(800, 700, 0, 1013, atm->cLog10);
    EXPECT_TRUE(AltitudeLines(*atm, f, 1013).empty());
}

TEST_F(BuoyancyLayout, AltitudeWalkStopsWhereTheAltitudeIsNotANumber) {
    atm->ConvertAtmProfileToPressureLevels(1);
    // The profile's surface pressure becomes the surface level index for both the frame and the
    // walk.
    const long long sfc = static_cast<long long>(atm->atmVariable(1, 1, 1));
    const Frame f = MakeFrame(800, 700, 0, sfc, atm->cLog10);
    const std::vector<AltitudeLine> whole = AltitudeLines(*atm, f, sfc);
    ASSERT_GE(whole.size(), 10u);
    // The first level at or above 3 km loses its altitude: neither layer beside it
    // holds 3 km any more, so the walk never gets past it.
    long long k = sfc;
    while (!(atm->eZ[static_cast<size_t>(k)] >= 3)) --k;
    atm->eZ[static_cast<size_t>(k)] = kNaN;
    const std::vector<AltitudeLine> lines = AltitudeLines(*atm, f, sfc);
    // Only 1 and 2 km survive, at exactly the y values of the untouched column, so the NaN ends
    // the walk rather than shifting the lines.
    ASSERT_EQ(lines.size(), 2u);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].z, whole[i].z);
        EXPECT_TRUE(std::isfinite(lines[i].y));
        EXPECT_DOUBLE_EQ(lines[i].y, whole[i].y);
    }
}

// eP[k] = k makes pressure equal the index, and heights above the given levels rise 0.01 km per
// level. The given levels then overwrite the bottom of the column, creating a zero-thickness
// layer.
TEST_F(BuoyancyLayout, AltitudeWalkPassesOverALayerWithoutThickness) {
    // Ten metres a millibar, except that two neighbouring levels share a whole
    // kilometre; the layer above them marks it at the upper level's pressure.
    struct Case {
        const char* name;
        std::vector<std::pair<int, double>> heights;  // levels from 1013 up
        int flatKm;
        double flatP;
    } const cases[] = {
        {"at the surface", {{1013, 1.0}, {1012, 1.0}}, 1, 1012},
        {"after a jump", {{1013, 0.5}, {1012, 2.0}, {1011, 2.0}}, 2, 1011},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Atmosphere column;
        // The last given level anchors the linear rise, so the column continues from its height
        // without a gap.
        const int above = c.heights.back().first;
        for (int k = 0; k <= 1013; ++k) {
            column.eP[static_cast<size_t>(k)] = k;
            column.eZ[static_cast<size_t>(k)] = c.heights.back().second + (above - k) * 0.01;
        }
        for (const auto& [k, z] : c.heights) column.eZ[static_cast<size_t>(k)] = z;
        // A local Atmosphere is built here, so the fixture's column is left unchanged; only its
        // cLog10 is used for the frame.
        const Frame f = MakeFrame(800, 700, 0, 1013, column.cLog10);
        const std::vector<AltitudeLine> lines = AltitudeLines(column, f, 1013);
        ASSERT_GE(lines.size(), 8u);
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].z, static_cast<int>(i) + 1);
            EXPECT_TRUE(std::isfinite(lines[i].y));
        }
        // The kilometre shared by two levels must land exactly at the upper level's pressure, 1012
        // or 1011, and every y is checked for being finite, including the one at the flat layer.
        EXPECT_DOUBLE_EQ(lines[static_cast<size_t>(c.flatKm - 1)].y, f.pressureY(c.flatP));
    }
}

// In buoyancy mode xMin is −2. Always skips only a NaN upper end. AtLeastXMin draws when the upper
// end is at least −2, whatever the lower end. AboveXMin needs an upper end strictly above −2 and
// finite, and a lower end that is a number.
TEST_F(BuoyancyLayout, SegmentRulesTestTheUpperEnd) {
    const Frame f = MakeFrame(717, 687, kBuoyancyMode, 1013, atm->cLog10);  // xMin = -2
    struct Case {
        SegmentRule rule;
        double lower, upper;
        bool drawn;
    } const cases[] = {
        {SegmentRule::Always, -5, -5, true},
        {SegmentRule::Always, 0.1, kNaN, false},
        {SegmentRule::AtLeastXMin, 0, -2, true},
        {SegmentRule::AtLeastXMin, 0, -2.001, false},
        {SegmentRule::AtLeastXMin, -3, 0, true},
        {SegmentRule::AboveXMin, 0, -2, false},
        {SegmentRule::AboveXMin, 0, -1.999, true},
        {SegmentRule::AboveXMin, -2.5, 0.3, true},
        {SegmentRule::AboveXMin, kNaN, 0.3, false},  // nothing is drawn from a missing buoyancy
        {SegmentRule::AboveXMin, 0.3, kNaN, false},
        {SegmentRule::AboveXMin, 0.3, std::numeric_limits<double>::infinity(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.rule) << " " << c.lower << " " << c.upper);
        // The column is zeroed, and only levels 500 (the segment's lower end) and 499 (its upper
        // end) are set.
        Atmosphere::Column V{};
        V[500] = c.lower;
        V[499] = c.upper;
        // The segment's y values come from LevelYs over atm->pP, and the checks expect them to
        // match pressureY at 500 and 499.
        const auto s = CurveSegment(V, LevelYs(atm->pP, f), 500, f, c.rule);
        ASSERT_EQ(s.has_value(), c.drawn);
        if (!s) continue;
        EXPECT_DOUBLE_EQ(s->x1, f.valueX(c.lower));
        EXPECT_DOUBLE_EQ(s->y1, f.pressureY(500));
        EXPECT_DOUBLE_EQ(s->x2, f.valueX(c.upper));
        EXPECT_DOUBLE_EQ(s->y2, f.pressureY(499));
    }
}

// The cases show the dome is drawn only with the box on and the top strictly above the base (iTop
// < iLCL). Without the box, temperature mode always shows "Cloud Forms", and every mode adds
// "Cloud Top" only for a real cloud. With the box on, no markers appear in any mode.
TEST_F(BuoyancyLayout, DomeAndMarkersFollowTheBoxTheModeAndTheCloud) {
    const Frame f0 = MakeFrame(800, 700, kTemperatureMode, 1013, atm->cLog10);
    // Filling through index 1020 gives every level the markers read a finite temperature and
    // density.
    for (int k = 0; k <= 1020; ++k) {
        atm->pT[static_cast<size_t>(k)] = -60 + k * 0.07;
        atm->pD[static_cast<size_t>(k)] = k / 1000.0;
    }
    struct Case {
        const char* what;
        int mode;
        bool box;
        long long iTop, iLCL;
        bool dome;
        std::vector<std::string> markers;
    } const cases[] = {
        {"box, not buoyant", 0, true, -1, 800, false, {}},
        {"box, stops below the base", 0, true, 850, 800, false, {}},
        {"box, stops at the base", 1, true, 800, 800, false, {}},
        {"box, cloud", 2, true, 400, 800, true, {}},
        {"temperature, not buoyant", 0, false, -1, 800, false, {"Cloud Forms"}},
        {"temperature, stops at the base", 0, false, 800, 800, false, {"Cloud Forms"}},
        {"temperature, cloud", 0, false, 400, 800, false, {"Cloud Forms", "Cloud Top"}},
        {"density, no cloud", 1, false, 900, 800, false, {}},
        {"density, cloud", 1, false, 400, 800, false, {"Cloud Top"}},
        {"buoyancy, not buoyant", 2, false, -1, 800, false, {}},
        {"buoyancy, cloud", 2, false, 400, 800, false, {"Cloud Top"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Frame f = MakeFrame(800, 700, c.mode, 1013, atm->cLog10);
        EXPECT_EQ(CloudDome(*atm, f, c.box, c.iTop, c.iLCL).has_value(), c.dome);
        std::vector<std::string> labels;
        for (const Marker& m : CloudMarkers(*atm, f, c.mode, c.box, c.iTop, c.iLCL)) labels.push_back(m.label);
        EXPECT_EQ(labels, c.markers);
    }

    // Where they stand, on the 800 x 700 picture.
    const auto dome = CloudDome(*atm, f0, true, 400, 800);
    ASSERT_TRUE(dome);
    // On 800 x 700 the plot runs from 80 to 400. The dome is centred at 240, is 160 wide with its
    // base from 160 to 320, sits on the base's y, and is twice the base-to-top rise tall, in every
    // mode.
    EXPECT_DOUBLE_EQ(dome->x, 240);
    EXPECT_DOUBLE_EQ(dome->y, f0.pressureY(800));
    EXPECT_DOUBLE_EQ(dome->width, 160);
    EXPECT_NEAR(dome->height, 2 * (f0.pressureY(800) - f0.pressureY(400)), 1e-9);
    EXPECT_DOUBLE_EQ(dome->baseLeft, 160);
    EXPECT_DOUBLE_EQ(dome->baseRight, 320);
    // The view does not move or resize the dome.
    for (int mode : {1, 2}) {
        const auto other = CloudDome(*atm, MakeFrame(800, 700, mode, 1013, atm->cLog10), true, 400, 800);
        ASSERT_TRUE(other);
        EXPECT_EQ(std::vector<double>({other->x, other->y, other->width, other->height}),
                  std::vector<double>({dome->x, dome->y, dome->width, dome->height}));
    }

    struct Place {
        int mode;
        double tipX, tipY, tailX, dir, labelX;
    };
    const Frame f1 = MakeFrame(800, 700, kDensityMode, 1013, atm->cLog10);
    const Frame f2 = MakeFrame(800, 700, kBuoyancyMode, 1013, atm->cLog10);
    const double xBase = f0.valueX(atm->pT[800]), xTop = f0.valueX(atm->pT[400]);
    const double xD = f1.valueX(atm->pD[400]);
    // Temperature arrows point from 30 px left at 90°, with labels 112 px ("Cloud Forms") and 100
    // px ("Cloud Top") to the left. The density and buoyancy arrows come from 30 px right at 270°,
    // labelled at 33. In buoyancy mode the tip x is 240, since valueX(0) over −2…2 across 80–400
    // is the middle.
    const Place places[] = {
        {0, xBase, f0.pressureY(800), xBase - 30, 90, xBase - 112},
        {0, xTop, f0.pressureY(400), xTop - 30, 90, xTop - 100},
        {1, xD, f1.pressureY(400), xD + 30, 270, xD + 33},
        {2, 240, f2.pressureY(400), 270, 270, 273},
    };
    std::vector<Marker> all = CloudMarkers(*atm, f0, 0, false, 400, 800);
    all.push_back(CloudMarkers(*atm, f1, 1, false, 400, 800).at(0));
    all.push_back(CloudMarkers(*atm, f2, 2, false, 400, 800).at(0));
    ASSERT_EQ(all.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(all[i].tipX, places[i].tipX);
        EXPECT_DOUBLE_EQ(all[i].tipY, places[i].tipY);
        EXPECT_DOUBLE_EQ(all[i].tailX, places[i].tailX);
        EXPECT_EQ(all[i].dir, places[i].dir);
        EXPECT_DOUBLE_EQ(all[i].labelX, places[i].labelX);
    }

    // A missing temperature at the cloud top draws no arrow there.
    atm->pT[400] = kNaN;
    // Only "Cloud Forms" remains, because its base temperature at 800 is still a number.
    EXPECT_EQ(CloudMarkers(*atm, f0, 0, false, 400, 800).size(), 1u);
}

TEST(BuoyancyControls, ReadoutsAndCoupling) {
    struct Readout {
        int value;
        const char* text;
    } const readouts[] = {{450, "15.0ºC"}, {0, "-30.0ºC"}, {295, "-.5ºC"}, {300, ".0ºC"},
                          {451, "15.1ºC"}, {600, "30.0ºC"}, {-107, "-40.7ºC"}};
    // A slider value is tenths of a degree above −30 °C: 450 → 15.0 and −107 → −40.7. The leading
    // zero is dropped, so 295 reads "-.5" and 300 reads ".0".
    for (const Readout& r : readouts) EXPECT_EQ(SurfaceReadout(r.value), r.text) << r.value;

    struct Step {
        bool temperatureMoved;
        int temp, td;
        bool movePartner;
        int partner;
    } const steps[] = {
        {true, 300, 333, true, 300},  {true, 333, 333, false, 0}, {true, 450, 333, false, 0},
        {false, 450, 451, true, 451}, {false, 450, 450, false, 0}, {false, 450, 0, false, 0},
    };
    // Moving the temperature below the dew point asks to move the dew point to the same value, and
    // raising the dew point above the temperature asks to move the temperature. Equal values or a
    // gap leave both in place and return the Celsius pair.
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.temperatureMoved << " " << s.temp << " " << s.td);
        const SliderStep r =
            s.temperatureMoved ? AfterTemperatureChange(s.temp, s.td) : AfterDewPointChange(s.temp, s.td);
        EXPECT_EQ(r.movePartner, s.movePartner);
        if (r.movePartner) {
            EXPECT_EQ(r.partnerValue, s.partner);
        } else {
            EXPECT_DOUBLE_EQ(r.T, SurfaceCelsius(s.temp));
            EXPECT_DOUBLE_EQ(r.Td, SurfaceCelsius(s.td));
        }
    }
    EXPECT_EQ(SliderValueOf(kNaN), 0);
    // The inverse of the readout: (−36.55 + 30) × 10 = −65.5, truncated to −65. A NaN gives 0.
    EXPECT_EQ(SliderValueOf(-36.55), -65);  // truncated toward zero
}

TEST(BuoyancyControls, ProfilesGiveTheirSliderValues) {
    const Atmosphere atm;
    // Row 0 is never read, because profiles are numbered from 1.
    const int expected[8][2] = {{0, 0},     {450, 333}, {565, 512}, {510, 462},
                                {290, 254}, {440, 394}, {140, 113}, {-65, -107}};
    for (int p = 1; p <= 7; ++p) {
        const ProfileSliders s = SlidersOfProfile(atm, p);
        EXPECT_EQ(s.temp, expected[p][0]) << p;
        EXPECT_EQ(s.td, expected[p][1]) << p;
    }
}

}  // namespace
}  // namespace ostrevan::buoyancy
