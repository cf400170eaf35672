#include <gtest/gtest.h>

#include "physics/atmosphere.h"
#include "window_fixture.h"

namespace ostrevan {
namespace {

using testing::WindowTest;

// What selecting a page does, counted.
struct PageCase {
    int page;
    int ascents;
    int conversions;
    int buoyancyRecomputations;
    bool repaint;  // the page's canvas is asked to repaint
};

class TabNavigation : public WindowTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(TabNavigation, RecomputesAndRepaintsAsThePageNeeds) {
    const PageCase& c = GetParam();
    if (c.page == 0) w().NavigationTabPanel()->SetValue(7);  // so that selecting 0 is a change
    const Tamrel::PhysicsCalls before = w().Calls();
    std::vector<int> refreshes;
    for (int p = 0; p < 8; ++p) refreshes.push_back(w().PageCanvas(p)->RefreshCount());
    const int changes = w().HandlerRuns("NavigationTabPanel_Change");

    w().NavigationTabPanel()->SetValue(c.page);

    EXPECT_EQ(w().HandlerRuns("NavigationTabPanel_Change"), changes + 1);
    EXPECT_EQ(w().Calls().parcelAscents - before.parcelAscents, c.ascents);
    EXPECT_EQ(w().Calls().conversions - before.conversions, c.conversions);
    EXPECT_EQ(w().Calls().buoyancyRecomputations - before.buoyancyRecomputations, c.buoyancyRecomputations);
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(w().PageCanvas(p)->RefreshCount() - refreshes[static_cast<size_t>(p)],
                  p == c.page && c.repaint ? 1 : 0)
            << "canvas of page " << p;
}

INSTANTIATE_TEST_SUITE_P(EveryPage, TabNavigation,
                         ::testing::Values(PageCase{0, 0, 0, 0, false}, PageCase{1, 0, 0, 0, true},
                                           PageCase{2, 1, 0, 0, true}, PageCase{3, 1, 0, 0, true},
                                           PageCase{4, 1, 1, 1, true}, PageCase{5, 0, 0, 0, true},
                                           PageCase{6, 0, 0, 0, true}, PageCase{7, 0, 0, 0, false}));

// The parcel column from 'top' to 'bottom' equals the reference model's.
void ExpectSameParcel(const Atmosphere& got, const Atmosphere& want, int top, int bottom, bool buoyancy) {
    for (int k = top; k <= bottom; ++k) {
        ASSERT_EQ(got.pT[k], want.pT[k]) << "pT at " << k;
        ASSERT_EQ(got.pW[k], want.pW[k]) << "pW at " << k;
        if (buoyancy) {
            ASSERT_EQ(got.pB[k], want.pB[k]) << "pB at " << k;
        }
    }
    EXPECT_EQ(got.iLCL, want.iLCL);
}

TEST_F(WindowTest, IdealGasLawAndCloudBasicsLiftTheirOwnParcelFromTheirSliders) {
    // Ideal Gas Law at 100 and 100: 10.0 ºC and 1.00 % water.
    w().NavigationTabPanel()->SetValue(2);
    Atmosphere b;
    b.CalculateParcelAscent(1013, 10.0, b.CalculateDewpointTemperature(1013, 622.0049440002209 / 99, 10.0), 198);
    {
        SCOPED_TRACE("page B");
        ExpectSameParcel(w().atm, b, 198, 1013, false);
    }

    // Cloud Basics at 400 and 300: 20.0 ºC over a 10.0 ºC dew point; it replaces page B's parcel.
    w().NavigationTabPanel()->SetValue(3);
    Atmosphere c;
    c.CalculateParcelAscent(1013, 20.0, 10.0, 198);
    {
        SCOPED_TRACE("page C");
        ExpectSameParcel(w().atm, c, 198, 1013, false);
    }

    // Both sliders at their top: 30.0 ºC, w = 622.0049440002209 x 3 / 97.
    w().SfcTempScrollBarB()->SetValue(300);
    w().WaterPercentScrollBarB()->SetValue(300);
    w().NavigationTabPanel()->SetValue(2);
    Atmosphere wet;
    wet.CalculateParcelAscent(1013, 30.0,
                              wet.CalculateDewpointTemperature(1013, 622.0049440002209 * 3 / 97, 30.0), 198);
    SCOPED_TRACE("page B, water at 3 %");
    ExpectSameParcel(w().atm, wet, 198, 1013, false);
}

TEST_F(WindowTest, IdealGasLawEntryNeverLiftsASupersaturatedParcel) {
    // 0.0 ºC with 3.00 % water: a dew point far above the temperature. The
    // sliders are set without their handlers, which would restore saturation.
    for (ScrollBar* s : {w().SfcTempScrollBarB(), w().WaterPercentScrollBarB()}) s->blockSignals(true);
    w().SfcTempScrollBarB()->SetValue(0);
    w().WaterPercentScrollBarB()->SetValue(300);
    for (ScrollBar* s : {w().SfcTempScrollBarB(), w().WaterPercentScrollBarB()}) s->blockSignals(false);
    ASSERT_GT(w().atm.CalculateDewpointTemperature(1013, 622.0049440002209 * 3 / 97, 0.0), 0.0);

    w().NavigationTabPanel()->SetValue(2);
    EXPECT_EQ(w().atm.pT[1013], 0.0);
    EXPECT_EQ(w().atm.pTd[1013], 0.0);  // lifted as saturated air, not supersaturated
    Atmosphere saturated;
    saturated.CalculateParcelAscent(1013, 0.0, 0.0, 198);
    ExpectSameParcel(w().atm, saturated, 198, 1013, false);
}

TEST_F(WindowTest, BuoyancyPageSetsItsSlidersFromTheProfileSurfaceTruncated) {
    const int temps[] = {450, 565, 510, 290, 440, 140, -65};
    const int dews[] = {333, 512, 462, 254, 394, 113, -107};
    for (int index = 0; index < 7; ++index) {
        SCOPED_TRACE(index);
        w().NavigationTabPanel()->SetValue(0);
        w().AtmProfilePopupMenuD()->SetListIndex(index);
        w().NavigationTabPanel()->SetValue(4);
        EXPECT_EQ(w().SfcTempScrollBarD()->Value(), temps[index]);
        EXPECT_EQ(w().SfcTdScrollBarD()->Value(), dews[index]);
        EXPECT_EQ(w().atm.iSfcP, static_cast<long long>(w().atm.atmVariable(index + 1, 1, 1)));
    }
}

TEST_F(WindowTest, BuoyancyPageAlwaysEndsWithItsOwnParcelAndBuoyancy) {
    auto expectPageDParcel = [this] {
        Atmosphere d;
        d.ConvertAtmProfileToPressureLevels(1);
        d.CalculateParcelAscent(d.atmVariable(1, 1, 1), 450.0 / 10 - 30, 333.0 / 10 - 30, 59);
        d.CalculateBuoyancyProfile(1, 59);
        ExpectSameParcel(w().atm, d, 59, 1013, true);
    };
    w().NavigationTabPanel()->SetValue(4);  // the temperature slider moves from 451 to 450
    expectPageDParcel();

    // Page B's parcel replaces it; coming back with untouched sliders, neither
    // slider changes, and the page still computes its own parcel again.
    w().NavigationTabPanel()->SetValue(2);
    const int before = w().Calls().buoyancyRecomputations;
    w().NavigationTabPanel()->SetValue(4);
    EXPECT_EQ(w().Calls().buoyancyRecomputations, before + 1);
    expectPageDParcel();
}

}  // namespace
}  // namespace ostrevan
