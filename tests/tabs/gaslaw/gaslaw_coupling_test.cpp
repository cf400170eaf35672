/*
 * Tests the slider coupling of the gas-law tab: readout texts, the conversion between water share
 * and mixing ratio, and the Decision returned after a temperature or water slider change. A
 * Decision either recomputes the parcel or sets the paired slider, and that change fires the other
 * slider's handler in turn. RunChain replays these chains under the sliders' event rule, and one
 * test runs every pair of slider values through it. Fixture tests share a single Atmosphere,
 * created once for the suite and passed into each coupling call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "physics/atmosphere.h"
#include "tabs/gaslaw/gaslaw_coupling.h"

namespace ostrevan::gaslaw {
namespace {

// Fixture whose one Atmosphere lives from the suite's first test to its last, so the tests
// construct it only once.
class GasLawCoupling : public ::testing::Test {
protected:
    static void SetUpTestSuite() { atm_ = std::make_unique<Atmosphere>(); }
    static void TearDownTestSuite() { atm_.reset(); }
    static Atmosphere& atm() { return *atm_; }

private:
    // Null outside the suite's lifetime, so atm() may only be called from the TEST_F bodies of
    // this fixture.
    static inline std::unique_ptr<Atmosphere> atm_;
};

// Temperature values are tenths of a degree, water values hundredths of a percent, and pressure
// values whole millibars. A zero before the point is dropped: 5 reads ".5ºC" and ".05%", while
// 1013 reads "101.3ºC" and "10.13%".
TEST(GasLawReadouts, TextsOfTheThreeSliders) {
    struct Case {
        int value;
        const char *pressure, *temp, *water;
    };
    // Each value is fed to all three readouts, including 1013, which lies beyond the 0..300 range
    // of the temperature and water sliders.
    for (const Case& k : {Case{100, "100 mb", "10.0ºC", "1.00%"}, Case{0, "0 mb", ".0ºC", ".00%"},
                          Case{99, "99 mb", "9.9ºC", ".99%"}, Case{5, "5 mb", ".5ºC", ".05%"},
                          Case{300, "300 mb", "30.0ºC", "3.00%"}, Case{1013, "1013 mb", "101.3ºC", "10.13%"}}) {
        SCOPED_TRACE(k.value);
        EXPECT_EQ(PressureReadout(k.value), k.pressure);
        EXPECT_EQ(TemperatureReadout(k.value), k.temp);
        EXPECT_EQ(WaterReadout(k.value), k.water);
    }
}

// A share of 1 % gives about 6.28, the same figure the properties table shows as "6.28 g/kg". A
// zero share gives exactly zero, and the round trip returns each share to within 1e-12.
TEST(GasLawReadouts, ShareAndMixingRatioInvertEachOther) {
    EXPECT_NEAR(MixingRatioFromShare(1.0), 6.28, 0.005);
    EXPECT_NEAR(MixingRatioFromShare(3.0), 19.24, 0.005);
    EXPECT_DOUBLE_EQ(MixingRatioFromShare(0), 0);
    for (double pct : {0.01, 0.5, 1.22, 3.0}) EXPECT_NEAR(ShareFromMixingRatio(MixingRatioFromShare(pct)), pct, 1e-12);
}

// A change of one slider, as the handler decides it: (temperature, water) values.
struct Change {
    const char* what;
    bool water;  // the water slider changed, else the temperature slider
    // Slider values in the units of the readouts: temp 72 is 7.2 ºC, and waterValue 99 is 0.99 %.
    int temp, waterValue;
    // The expected decision: recompute, or set the paired slider to value.
    Coupling action;
    int value;         // the paired slider's new value when set
    double dewPoint;   // expected surface dew point, ºC
};

// The rows follow the chains a user would drive. Cooling to 7.1 ºC leaves the dew point of 1.00 %
// (7.13) above the temperature, so the water drops to 99. At 0.99 % the dew point is 6.99, which
// fits, so that row recomputes.
TEST_F(GasLawCoupling, DecisionsOfTheWorkedExamples) {
    const Change cases[] = {
        {"start state", true, 100, 100, Coupling::Recompute, 0, 7.13},
        {"cooled to 7.2", false, 72, 100, Coupling::Recompute, 0, 7.13},
        {"cooled to 7.1 lowers the water", false, 71, 100, Coupling::SetWater, 99, 7.13},
        {"then 0.99 % recomputes", true, 71, 99, Coupling::Recompute, 0, 6.99},
        {"1.21 % at 10.0", true, 100, 121, Coupling::Recompute, 0, 9.92},
        // Truncation gives 100, the slider's own value: one step higher instead.
        {"1.22 % at 10.0", true, 100, 122, Coupling::SetTemperature, 101, 10.04},
        {"1.23 % at 10.0", true, 100, 123, Coupling::SetTemperature, 101, 10.16},
        {"10.1 with 1.23 % lowers the water", false, 101, 123, Coupling::SetWater, 122, 10.16},
        {"10.1 with 1.22 % recomputes", true, 101, 122, Coupling::Recompute, 0, 10.04},
        {"10.1 with 1.22 % from the temperature", false, 101, 122, Coupling::Recompute, 0, 10.04},
        {"dry air at 0.0", true, 0, 0, Coupling::Recompute, 0, -273.15},
        {"dry air at 30.0", false, 300, 0, Coupling::Recompute, 0, -273.15},
        {"3.00 % at 24.1", true, 241, 300, Coupling::Recompute, 0, 24.0},
        {"3.00 % at 30.0", false, 300, 300, Coupling::Recompute, 0, 24.0},
    };
    for (const Change& c : cases) {
        SCOPED_TRACE(c.what);
        const Decision d = c.water ? AfterWaterChange(atm(), c.temp, c.waterValue)
                                   : AfterTemperatureChange(atm(), c.temp, c.waterValue);
        EXPECT_EQ(d.action, c.action);
        // A Recompute row carries 0 as its value, which has no meaning, so the value is compared
        // only when a slider is set.
        if (c.action != Coupling::Recompute) {
            EXPECT_EQ(d.value, c.value);
        }
        // A dry row expects a dew point of -273.15; every row is checked to within 0.05 ºC.
        EXPECT_NEAR(d.Td, c.dewPoint, 0.05);
        // T is the current temperature slider even when the decision raises it. The row "1.22 % at
        // 10.0" therefore reports T 10.0 beside Td 10.04.
        EXPECT_DOUBLE_EQ(d.T, c.temp / 10.0);
    }
}

// The target is the dew point times ten, truncated. 10.25 gives 102. If the result equals the
// current value it moves one step up, so 10.04 at 100 gives 101. 24.03 at 239 gives 240, which
// already differs from 239 and is kept. At 300 the result stays at 300.
TEST(GasLawCouplingRules, TargetsAlwaysMoveThePairedSlider) {
    // Temperature target: the truncated dew point, or one step up when that is no change.
    struct T {
        double Td;
        int current, expected;
    };
    for (const T& k : {T{10.04, 100, 101}, T{10.14, 100, 101}, T{10.25, 100, 102}, T{10.0000001, 100, 101},
                       T{24.03, 239, 240}, T{30.05, 300, 300}}) {
        SCOPED_TRACE(k.Td);
        EXPECT_EQ(DewpointTemperatureValue(k.Td, k.current), k.expected);
    }
    // Water target: the truncated saturation share, always below the current value.
    const double ws = MixingRatioFromShare(1.2299);
    EXPECT_EQ(SaturationWaterValue(ws, 125), 122);
    EXPECT_EQ(SaturationWaterValue(ws, 123), 122);
    EXPECT_EQ(SaturationWaterValue(ws, 122), 121);  // rounding can never stall the chain
    EXPECT_EQ(SaturationWaterValue(MixingRatioFromShare(0.004), 1), 0);
}

// The sliders' event rule: a handler runs only for an actual change of value.
// Runs the chain a user change starts and reports where it ends.
struct ChainEnd {
    int temp = 0;
    int water = 0;
    // Counts every handler run, including the first one started by the user's change.
    int handlers = 0;
    // Stays false when the chain stalls on an unchanged slider or runs out its guard.
    bool recomputed = false;
    double T = 0, Td = 0;
};

// Starts with the handler of the slider the user moved. Each set decision is clamped to the slider
// range 0..300. An unchanged clamped value fires no event, so the chain ends unrecomputed. The
// guard stops a cycle after ten handlers.
ChainEnd RunChain(Atmosphere& atm, int temp, int water, bool waterChanged) {
    // T and Td stay zero unless a handler recomputes.
    ChainEnd e{temp, water, 0, false, 0, 0};
    bool waterNext = waterChanged;
    for (int guard = 0; guard < 10; ++guard) {
        ++e.handlers;
        const Decision d = waterNext ? AfterWaterChange(atm, e.temp, e.water) : AfterTemperatureChange(atm, e.temp, e.water);
        if (d.action == Coupling::Recompute) {
            e.recomputed = true;
            e.T = d.T;
            e.Td = d.Td;
            return e;
        }
        // Bound to the slider being set, so the assignment below moves that slider inside e.
        int& slider = d.action == Coupling::SetWater ? e.water : e.temp;
        const int clamped = std::max(0, std::min(300, d.value));
        if (clamped == slider) return e;  // no change, no event: the chain stalls
        slider = clamped;
        // The slider just set fires its own handler next: setting the water runs AfterWaterChange.
        waterNext = d.action == Coupling::SetWater;
    }
    return e;
}

// Runs 301 × 301 values for both sliders, 181,202 chains in all. ASSERT stops at the first failing
// state, and the message names that state.
TEST_F(GasLawCoupling, EveryChangeEndsRecomputedAndNotSupersaturated) {
    for (int t = 0; t <= 300; ++t) {
        for (int w = 0; w <= 300; ++w) {
            for (bool waterChanged : {true, false}) {
                const ChainEnd e = RunChain(atm(), t, w, waterChanged);
                ASSERT_TRUE(e.recomputed) << t << " " << w << " " << waterChanged;
                ASSERT_LE(e.Td, e.T) << t << " " << w << " " << waterChanged;
                ASSERT_LE(e.handlers, 3) << t << " " << w << " " << waterChanged;
                if (waterChanged) {
                    // The user's share is kept or lowered, the temperature kept or raised.
                    ASSERT_LE(e.water, w);
                    ASSERT_GE(e.temp, t);
                } else {
                    // A temperature change keeps the user's temperature; only the water may drop.
                    ASSERT_EQ(e.temp, t);
                    ASSERT_LE(e.water, w);
                }
            }
        }
    }
}

// At 10.0 ºC a share of 1.22 % is past saturation, so the water handler sets the temperature to
// 101. The temperature handler then recomputes at 10.1 ºC with 1.22 %, making two handlers.
TEST_F(GasLawCoupling, WaterOneStepPastSaturationEndsAtTheRaisedTemperature) {
    const ChainEnd e = RunChain(atm(), 100, 122, true);
    EXPECT_EQ(e.temp, 101);
    EXPECT_EQ(e.water, 122);
    EXPECT_EQ(e.handlers, 2);
    EXPECT_TRUE(e.recomputed);
}

// Entry clamps the dew point to the temperature. For 1.22 % at 10.0 the dew point would be 10.04,
// so it reads 10.0; 3.00 % at 0.0 reads 0.0. Dry air keeps -273.15.
TEST_F(GasLawCoupling, PageEntryNeverLiftsASupersaturatedParcel) {
    struct Case {
        int temp, water;
        double Td;
    };
    for (const Case& k : {Case{100, 100, 7.13}, Case{100, 122, 10.0}, Case{0, 300, 0.0}, Case{100, 0, -273.15}}) {
        SCOPED_TRACE(k.water);
        const SurfaceParcel p = EntryParcel(atm(), k.temp, k.water);
        EXPECT_DOUBLE_EQ(p.T, k.temp / 10.0);
        EXPECT_NEAR(p.Td, k.Td, 0.005);
        EXPECT_LE(p.Td, p.T);
    }
}

// UncheckOther returns true only when both arguments are true.
TEST(GasLawCheckBoxes, CheckingOneUnchecksTheOther) {
    EXPECT_TRUE(UncheckOther(true, true));
    EXPECT_FALSE(UncheckOther(true, false));
    EXPECT_FALSE(UncheckOther(false, true));  // unchecking never touches the other
    EXPECT_FALSE(UncheckOther(false, false));
}

}  // namespace
}  // namespace ostrevan::gaslaw
