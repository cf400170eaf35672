/*
 * Checks Atmosphere's moist-air formulas against fixed values: the stored constants, saturation
 * vapour pressure on both sides of -40 ºC, mixing ratio and relative humidity, dew point, air
 * density, the saturated dT/dP, virtual temperature and hypsometric height. The fixture builds a
 * new Atmosphere for every test, so a field written by one call, such as MixingRatio, is read back
 * only within the same test. Checks written with EXPECT_EQ pin the exact double that the formula
 * produces, so even a reordering of its arithmetic can break them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "physics/atmosphere.h"

using ostrevan::Atmosphere;

namespace {

// gtest builds a new fixture for each TEST_F, so every test starts from a freshly constructed
// Atmosphere.
struct MoistAir : ::testing::Test {
    std::unique_ptr<Atmosphere> atm = std::make_unique<Atmosphere>();
};

TEST_F(MoistAir, ConstantsAsStored) {
    EXPECT_EQ(atm->gravity, 9.8076);
    EXPECT_EQ(atm->Tk, 273.15);
    EXPECT_EQ(atm->En, 2.718281828);
    EXPECT_EQ(atm->Pi, 3.141592654);
    EXPECT_EQ(atm->DtR, 0.017453292522222223);
    EXPECT_EQ(atm->DtR * 180, 3.141592654);  // the stored Pi, not full-precision pi
    EXPECT_EQ(atm->cLog10, 1 / std::log(10.0));
    EXPECT_EQ(atm->tLapse, 9.749105367793241);
    EXPECT_EQ(atm->tdLapse, 1.7491053677932413);
}

TEST_F(MoistAir, SaturationVapourPressure) {
    // Exact equality at 0 ºC fixes the precise double that the formula returns there.
    EXPECT_EQ(atm->CalculateVaporPressure(0), 6.1129999999999995);
    // Each tolerance is half a unit in the last printed digit of the expected value; for example,
    // 0.202761 is given with a tolerance of 5e-7.
    struct Case { double T, e, tol; };
    // The two branches do not join at -40: the value drops by over a third below it.
    for (const Case c : {Case{-40, 0.202761, 5e-7}, Case{-40.5, 0.121391, 5e-7}, Case{-41, 0.114672, 5e-7},
                         Case{20, 23.6868, 5e-5}, Case{30, 43.6038, 5e-5}}) {
        EXPECT_NEAR(atm->CalculateVaporPressure(c.T), c.e, c.tol) << "T = " << c.T;
    }
    // A NaN temperature comes out as NaN rather than as some finite value.
    EXPECT_TRUE(std::isnan(atm->CalculateVaporPressure(std::numeric_limits<double>::quiet_NaN())));
}

TEST_F(MoistAir, MixingRatioAndHumidity) {
    // With the dew point equal to the temperature, the air is saturated, so relative humidity is
    // exactly 100.
    atm->CalculateMixingRatiosRelativeHumidity(1013, 20, 20);
    EXPECT_NEAR(atm->MixingRatio, 14.8923, 5e-5);
    EXPECT_EQ(atm->RelativeHumidity, 100);

    // Here relative humidity is the ratio of the mixing ratios, 7.66063 / 14.8923 ≈ 0.5144. It is
    // not the ratio of vapour pressures, 12.3245 / 23.6868 ≈ 0.520.
    atm->CalculateMixingRatiosRelativeHumidity(1013, 20, 10);
    EXPECT_NEAR(atm->VaporPressure, 12.3245, 5e-5);
    EXPECT_NEAR(atm->MixingRatio, 7.66063, 5e-6);
    EXPECT_NEAR(atm->RelativeHumidity, 51.4402, 5e-5);
}

TEST_F(MoistAir, DewPoint) {
    // The arguments are pressure in mb, mixing ratio in g/kg and a temperature; 10 g/kg at 1013 mb
    // gives a dew point of 13.939 ºC.
    EXPECT_NEAR(atm->CalculateDewpointTemperature(1013, 10, 20), 13.9390, 5e-5);
    // The third argument only picks the constant.
    EXPECT_NEAR(atm->CalculateDewpointTemperature(500, 1, -45), -22.6316, 5e-5);
    // The same pressure and mixing ratio give a different dew point at -40 than at -45, so -40
    // belongs to the upper branch, as it does for the vapour pressure.
    EXPECT_NEAR(atm->CalculateDewpointTemperature(500, 1, -40), -25.3424, 5e-5);
    // No water vapour at all: the logarithm of 0 gives absolute zero.
    EXPECT_EQ(atm->CalculateDewpointTemperature(1013, 0, 20), -273.15);
    // A negative mixing ratio makes the logarithm undefined, and the result is NaN.
    EXPECT_TRUE(std::isnan(atm->CalculateDewpointTemperature(1013, -1, 20)));
}

// Builds the saturation mixing ratio at T and feeds it back with T itself; the dew point must come
// back as T to 1e-8, so the two formulas are exact inverses on the upper branch.
TEST_F(MoistAir, DewPointInvertsSaturationFromMinus40Up) {
    const double es15 = atm->CalculateVaporPressure(15);
    const double ws15 = atm->epsilonGkG * es15 / (1013 - es15);
    EXPECT_NEAR(ws15, 10.7327, 5e-5);
    for (double P : {1013.0, 850.0, 500.0, 200.0}) {
        // A step of 2.5 is exact in binary, so T runs through 33 values and lands exactly on 40.
        for (double T = -40; T <= 40; T += 2.5) {
            const double es = atm->CalculateVaporPressure(T);
            const double ws = atm->epsilonGkG * es / (P - es);
            EXPECT_NEAR(atm->CalculateDewpointTemperature(P, ws, T), T, 1e-8) << "P " << P << " T " << T;
        }
    }
}

TEST_F(MoistAir, DensityLapseVirtualTemperatureHeight) {
    // Water vapour lowers density: dry air at 15 ºC gives 1.224697, while saturated air gives
    // 1.216845.
    EXPECT_NEAR(atm->CalculateAirDensity(1013, 15, 0), 1.224697, 5e-7);
    EXPECT_NEAR(atm->CalculateAirDensity(1013, 15, atm->CalculateVaporPressure(15)), 1.216845, 5e-7);

    // This call returns nothing; its result is read from the dTdP field.
    atm->CalculatedTdPsaturated(1000, 20);
    EXPECT_NEAR(atm->dTdP, 0.0357252, 5e-8);
    atm->CalculatedTdPsaturated(500, -20);
    EXPECT_NEAR(atm->dTdP, 0.114142, 5e-7);

    // The result is in kelvin: 0 ºC with a zero second argument gives exactly 273.15, and 15 ºC
    // with 10 gives 1.7577 K above 288.15.
    EXPECT_EQ(atm->CalculateVirtualTemperature(0, 0), 273.15);
    EXPECT_NEAR(atm->CalculateVirtualTemperature(15, 10), 289.9077, 5e-5);

    // The first argument is a base height that the computed thickness is added to; a drop from
    // 1013 to 1012 mb at 288 K adds 0.00832524.
    EXPECT_NEAR(atm->CalculateZhypsometric(0, 1013, 1012, 288, 288), 0.00832524, 5e-9);
    // Equal pressures add zero thickness, so the base height 1.5 comes back unchanged whatever the
    // temperatures.
    EXPECT_EQ(atm->CalculateZhypsometric(1.5, 700, 700, 250, 260), 1.5);
}

}  // namespace
