/*
 * Checks the vertical tab's layout math: plot-frame margins as fractions of the surface, a
 * horizontal scale for each variable item, a vertical scale for each height or pressure mode, and
 * the tropopause search over stored and synthetic soundings. Most scales are built on an 800 x 700
 * frame, whose plot spans x 80..780 and y 105..595, so the expected pixels follow from a width of
 * 700 and a height of 490. One Atmosphere is loaded per suite and only read; the synthetic tests
 * write into a per-test copy so the shared table stays intact.
 */
#include "tabs/vertical/vertical_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "physics/atmosphere.h"

namespace ostrevan::vertical {
namespace {

// Margins are fixed fractions with no rounding: left 0.1·w, right 0.975·w, top 0.15·h, bottom
// 0.85·h, so 750 x 685 gives 75, 731.25, 102.75 and 582.25.
TEST(VerticalPlotFrame, FollowsTheSurfaceUnrounded) {
    struct Case {
        double w, h, left, right, top, bottom;
    };
    for (const Case& c : {Case{800, 700, 80, 780, 105, 595}, Case{750, 685, 75, 731.25, 102.75, 582.25},
                          Case{1, 1, 0.1, 0.975, 0.15, 0.85}}) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
        const PlotFrame f = VerticalPlotFrame(c.w, c.h);
        EXPECT_DOUBLE_EQ(f.plotLeft, c.left);
        EXPECT_DOUBLE_EQ(f.plotRight, c.right);
        EXPECT_DOUBLE_EQ(f.plotTop, c.top);
        EXPECT_DOUBLE_EQ(f.plotBottom, c.bottom);
    }
}

TEST(HorizontalScaleFor, EveryVariableItemHasElevenTicksSpanningThePlot) {
    struct Case {
        int item;
        double min, max, range;
        std::vector<std::string> labels;
    };
    // xScale is the 700-pixel plot width over each item's value range, e.g. 700/150 for items 0
    // and 1. Item 4's labels drop the leading zero below one.
    const std::vector<Case> cases = {
        {0, -105, 45, 150, {"-105", "-90", "-75", "-60", "-45", "-30", "-15", "0", "15", "30", "45"}},
        {1, -105, 45, 150, {"-105", "-90", "-75", "-60", "-45", "-30", "-15", "0", "15", "30", "45"}},
        {2, 0, 100, 100, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}},
        {3, 0, 20, 20, {"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20"}},
        {4, 0, 2, 2, {".0", ".2", ".4", ".6", ".8", "1.0", "1.2", "1.4", "1.6", "1.8", "2.0"}},
        {5, 0, 1020, 1020, {"0", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000"}},
    };
    const PlotFrame frame = VerticalPlotFrame(800, 700);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "item " << c.item);
        const HorizontalScale s = HorizontalScaleFor(c.item, frame);
        ASSERT_TRUE(s.set);
        EXPECT_EQ(s.xMin, c.min);
        EXPECT_EQ(s.xMax, c.max);
        EXPECT_DOUBLE_EQ(s.xScale, 700 / c.range);
        EXPECT_DOUBLE_EQ(s.X(c.min), 80);
        EXPECT_DOUBLE_EQ(s.X(c.max), 780);
        std::vector<std::string> labels;
        std::vector<double> xs;
        // Ticks are walked as integer indices; TickValue turns each index into an axis value and
        // TickLabel turns it into its text.
        for (int i = s.tickStart; i <= s.tickEnd; i += s.tickStep) {
            labels.push_back(s.TickLabel(i));
            xs.push_back(s.X(s.TickValue(i)));
        }
        EXPECT_EQ(labels, c.labels);
        // The first tick sits on plotLeft for every item; the last lands on plotRight except for
        // pressure.
        EXPECT_DOUBLE_EQ(xs.front(), 80);
        // Pressure stops at 1000, 20 mb short of the right edge.
        EXPECT_DOUBLE_EQ(xs.back(), c.item == kPressureItem ? 80 + 1000 * 700 / 1020.0 : 780);
    }
}

// Selecting kNoneItem yields no usable scale: set stays false.
TEST(HorizontalScaleFor, NoneLeavesTheScaleUnset) {
    EXPECT_FALSE(HorizontalScaleFor(kNoneItem, VerticalPlotFrame(800, 700)).set);
}

TEST(VerticalScaleFor, EachModeMapsItsRangeOntoTheFrame) {
    // Multiplying a natural log by this factor gives a base-10 log; the same factor is passed to
    // VerticalScaleFor.
    const double cLog10 = 1 / std::log(10.0);
    const PlotFrame f = VerticalPlotFrame(800, 700);
    struct Case {
        int item;
        VerticalMode mode;
        double vMin, vMax, vScale;
        double bottomValue, topValue;  // axis values at plotBottom and plotTop
    };
    const double logMin = std::log(50.0) * cLog10;
    const double logMax = std::log(1020.0) * cLog10;
    // The plot is 490 pixels tall. Height runs 0..20 km upward, so 490/20 = 24.5 px per km and
    // Y(0) = 595. Both pressure modes put 1020 mb at the bottom and 50 mb at the top; the log mode
    // still takes a pressure in mb and scales its base-10 log.
    for (const Case& c : {Case{0, VerticalMode::Height, 0, 20, 24.5, 0, 20},
                          Case{1, VerticalMode::Pressure, 50, 1020, 490 / 970.0, 1020, 50},
                          Case{2, VerticalMode::LogPressure, logMin, logMax, 490 / (logMax - logMin), 1020, 50}}) {
        SCOPED_TRACE(::testing::Message() << "item " << c.item);
        const VerticalScale v = VerticalScaleFor(c.item, f, cLog10);
        EXPECT_EQ(v.mode, c.mode);
        EXPECT_DOUBLE_EQ(v.vMin, c.vMin);
        EXPECT_DOUBLE_EQ(v.vMax, c.vMax);
        EXPECT_DOUBLE_EQ(v.vScale, c.vScale);
        // EXPECT_NEAR rather than exact equality because the log mode goes through a log and back.
        EXPECT_NEAR(v.Y(c.bottomValue), 595, 1e-9);
        EXPECT_NEAR(v.Y(c.topValue), 105, 1e-9);
    }
}

TEST(VerticalScaleFor, YOfLevelReadsAltitudeOnlyInHeightMode) {
    const double cLog10 = 1 / std::log(10.0);
    const PlotFrame f = VerticalPlotFrame(800, 700);
    // YOfLevel takes altitude in km, then pressure in mb. Height mode uses the 11 km, giving 595 −
    // 269.5 = 325.5, while both pressure modes place the 227 mb, e.g. 105 + 177·490/970 ≈ 194.4.
    EXPECT_DOUBLE_EQ(VerticalScaleFor(0, f, cLog10).YOfLevel(11, 227), 595 - 11 * 24.5);
    EXPECT_DOUBLE_EQ(VerticalScaleFor(1, f, cLog10).YOfLevel(11, 227), 105 + (227 - 50) * 490 / 970.0);
    const VerticalScale log = VerticalScaleFor(2, f, cLog10);
    EXPECT_DOUBLE_EQ(log.YOfLevel(11, 227), 105 + (std::log(227.0) * cLog10 - log.vMin) * log.vScale);
}

// Equal 100 mb steps from 100 to 1000 mb must cover fewer pixels as pressure grows, as log spacing
// requires; a linear scale would give equal gaps and fail EXPECT_LT.
TEST(VerticalScaleFor, LogPressureGapsShrinkTowardsTheBottom) {
    const VerticalScale v = VerticalScaleFor(2, VerticalPlotFrame(800, 700), 1 / std::log(10.0));
    double previousGap = INFINITY;
    for (int p = 200; p <= 1000; p += 100) {
        const double gap = v.Y(p) - v.Y(p - 100);
        EXPECT_GT(gap, 0);
        EXPECT_LT(gap, previousGap) << p;
        previousGap = gap;
    }
}

// Building the Atmosphere once per suite shares it across every test, so tests that use atm_
// directly must only read it.
class TropopauseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { atm_ = new Atmosphere(); }
    static void TearDownTestSuite() {
        delete atm_;
        atm_ = nullptr;
    }
    static Atmosphere* atm_;
};
Atmosphere* TropopauseTest::atm_ = nullptr;

TEST_F(TropopauseTest, EveryStoredProfile) {
    struct Case {
        int profile;
        int searchedLevel;
        double markerKm, markerMb;  // where the marker stands
    };
    // The winter sounding's search stops at its surface inversion (level 5,
    // 567 m); its marker takes the sounding's fixed level instead.
    const Case cases[] = {
        {1, 12, 11, 227},  {2, 18, 17, 93.7},  {3, 14, 13, 179},       {4, 11, 10, 256.8},
        {5, 11, 10, 267.7}, {6, 10, 9, 282.9}, {7, 5, 8.095, 316},
    };
    // Results are compared exactly because they come straight from the stored table. Both pressure
    // modes return the same mb value, so the log transform belongs to the scale, not to
    // TropopauseValue.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "profile " << c.profile);
        EXPECT_EQ(SearchTropopauseLevel(*atm_, c.profile), c.searchedLevel);
        EXPECT_EQ(TropopauseValue(*atm_, c.profile, VerticalMode::Height), c.markerKm);
        EXPECT_EQ(TropopauseValue(*atm_, c.profile, VerticalMode::Pressure), c.markerMb);
        EXPECT_EQ(TropopauseValue(*atm_, c.profile, VerticalMode::LogPressure), c.markerMb);
    }
    // Variables are indexed 1 for pressure, 2 for altitude in km and 3 for temperature, the same
    // layout SetProfile writes.
    EXPECT_EQ(atm_->atmVariable(7, 5, 2), 0.567);
    // The fixed level is one stored level of the sounding.
    EXPECT_EQ(atm_->atmVariable(7, 69, 2), kFixedTropopauseAltitude);
    EXPECT_EQ(atm_->atmVariable(7, 69, 1), kFixedTropopausePressure);
}

// A made-up profile in slot 8, which the stored table leaves empty.
class SyntheticProfile : public TropopauseTest {
protected:
    static constexpr int kSlot = 8;
    // Each test gets its own copy of the shared table, so profiles written into slot 8 vanish with
    // the fixture.
    void SetUp() override {
        atm = std::make_unique<Atmosphere>(*atm_);
    }
    // Level i+1 gets the i-th temperature, an altitude of i km unless altitudes are given, and a
    // pressure of 1000 − 50·i mb; nLevels is then set to the row count. For example, the sixth row
    // sits at 5 km and 750 mb.
    void SetProfile(const std::vector<double>& temperature, std::vector<double> altitude = {}) {
        for (size_t i = 0; i < temperature.size(); ++i) {
            const int level = static_cast<int>(i) + 1;
            atm->atmVariable(kSlot, level, 3) = temperature[i];
            atm->atmVariable(kSlot, level, 2) = altitude.empty() ? static_cast<double>(i) : altitude[i];
            atm->atmVariable(kSlot, level, 1) = 1000 - 50.0 * static_cast<double>(i);
        }
        atm->nLevels[kSlot] = static_cast<long long>(temperature.size());
    }
    std::unique_ptr<Atmosphere> atm;
};

// A constant lapse of −6.5 per km never changes, so the search returns 0 and TropopauseValue gives
// a false value.
TEST_F(SyntheticProfile, SteadyLapseRateHasNoTropopause) {
    SetProfile({15, 8.5, 2, -4.5, -11, -17.5, -24, -30.5, -37});
    EXPECT_EQ(SearchTropopauseLevel(*atm, kSlot), 0);
    EXPECT_FALSE(TropopauseValue(*atm, kSlot, VerticalMode::Height));
}

// Five levels give no result despite the jump at level 4; adding a sixth level makes level 5 a
// result.
TEST_F(SyntheticProfile, FewerThanSixLevelsHaveNoCandidate) {
    SetProfile({15, 8.5, 2, 30, -40});
    EXPECT_EQ(SearchTropopauseLevel(*atm, kSlot), 0);
    SetProfile({15, 8.5, 2, -4.5, 30, -40});  // level 5 is now a candidate
    EXPECT_EQ(SearchTropopauseLevel(*atm, kSlot), 5);
}

// Gradients are per km because each layer is 1 km thick. In the second profile, −1.4 makes a
// change of 5.1, reported at level 6, the base of the layer whose gradient turns.
TEST_F(SyntheticProfile, ChangeMustExceedFivePerKm) {
    // Lapse -6.5 turning to -1.5 at level 6: a change of exactly 5 is not enough.
    SetProfile({20, 13.5, 7, 0.5, -6, -12.5, -14, -15.5, -17});
    EXPECT_EQ(SearchTropopauseLevel(*atm, kSlot), 0);
    SetProfile({20, 13.5, 7, 0.5, -6, -12.5, -13.9, -15.3, -16.7});
    EXPECT_EQ(SearchTropopauseLevel(*atm, kSlot), 6);
}

// Level 6 is found at 5 km and 750 mb, from SetProfile's default spacing.
TEST_F(SyntheticProfile, IsothermalLayerAboveMeetsTheSignTest) {
    // Lapse -4 turning isothermal: a change of 4 only; the gradient above is -0.
    SetProfile({20, 16, 12, 8, 4, 0, 0, 0});
    EXPECT_EQ(SearchTropopauseLevel(*atm, kSlot), 6);
    EXPECT_EQ(TropopauseValue(*atm, kSlot, VerticalMode::Height), 5.0);
    EXPECT_EQ(TropopauseValue(*atm, kSlot, VerticalMode::Pressure), 750.0);
}

// Levels 5 and 6 share 4 km. 0/0 is NaN, and every comparison with NaN is false; −1/0 is
// −infinity, which passes the change test at level 5.
TEST_F(SyntheticProfile, ZeroThicknessLayer) {
    // Repeated row (same altitude and temperature): 0/0 fails both tests.
    SetProfile({20, 16, 12, 8, 4, 4, 0, -4, -8}, {0, 1, 2, 3, 4, 4, 5, 6, 7});
    EXPECT_EQ(SearchTropopauseLevel(*atm, kSlot), 0);
    // Same altitude, different temperature: the infinite gradient is a change.
    SetProfile({20, 16, 12, 8, 4, 3, -1, -5, -9}, {0, 1, 2, 3, 4, 4, 5, 6, 7});
    EXPECT_EQ(SearchTropopauseLevel(*atm, kSlot), 5);
}

}  // namespace
}  // namespace ostrevan::vertical
