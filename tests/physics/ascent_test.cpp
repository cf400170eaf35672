/*
 * Tests the parcel ascent that Atmosphere computes on pressure-indexed columns, one element per
 * whole millibar, together with the buoyancy profile and the lookups at a height. A fixture owns a
 * fresh Atmosphere and collects every ShowMessage call. It can also fill all parcel columns with a
 * sentinel, so a test can tell which levels an ascent wrote. Buoyancy and the lookups read what
 * CalculateParcelAscent stored, so tests call the ascent first, and buoyancy also reads
 * environment densities filled by ConvertAtmProfileToPressureLevels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "physics/atmosphere.h"
#include "physics/number_text.h"

using ostrevan::Atmosphere;

namespace {

// Mark writes this value everywhere, so any element still equal to it afterwards was not written
// by the call under test.
constexpr double kSentinel = -12345;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Ascent : ::testing::Test {
    std::unique_ptr<Atmosphere> atm = std::make_unique<Atmosphere>();
    std::vector<std::string> messages;

    void SetUp() override {
        // Messages are stored instead of shown, so tests can count them and compare their wording.
        atm->ShowMessage = [this](const std::string& m) { messages.push_back(m); };
    }
    // Marks every parcel element so a test can tell which ones an ascent wrote.
    void Mark() {
        // The ten parcel columns are marked, while the scalars iLCL and pLCL are left as they are.
        for (auto* c : {&atm->pT, &atm->pTd, &atm->pTdry, &atm->pTv, &atm->pW, &atm->pE, &atm->pZ, &atm->pRH,
                        &atm->pD, &atm->pB})
            c->fill(kSentinel);
    }
};

// Invariants of every moist ascent, on levels J down to top.
void ExpectMoistInvariants(const Atmosphere& a, int J, int top, double T0, double Td0) {
    // At the start level the parcel keeps its inputs at height 0, and its dry temperature equals
    // its temperature.
    EXPECT_EQ(a.pT[J], T0);
    EXPECT_EQ(a.pTd[J], Td0);
    EXPECT_EQ(a.pTdry[J], T0);
    EXPECT_EQ(a.pZ[J], 0);
    EXPECT_EQ(a.pLCL, static_cast<double>(a.iLCL));
    for (int k = J; k >= top; --k) {
        // Pressure falls as k falls, so k >= iLCL means at or below the cloud base. There the
        // parcel rises dry with its starting mixing ratio.
        if (k >= a.iLCL) {
            EXPECT_EQ(a.pW[k], a.pW[J]) << k;
            EXPECT_EQ(a.pT[k], a.pTdry[k]) << k;
            // A parcel that starts saturated is at 100% on its start level, so the strict check
            // skips only that one level.
            if (k != J || T0 != Td0) {
                EXPECT_LT(a.pRH[k], 100) << k;
            }
        } else {
            EXPECT_EQ(a.pTd[k], a.pT[k]) << k;
            EXPECT_EQ(a.pRH[k], 100) << k;
            EXPECT_GT(a.pT[k], a.pTdry[k]) << k;  // latent heat keeps the cloud warmer
        }
        if (k < J) {
            // Height must grow strictly as pressure falls from one level to the next.
            EXPECT_GT(a.pZ[k], a.pZ[k + 1]) << k;
        }
        EXPECT_GT(a.pD[k], 0) << k;
    }
}

TEST_F(Ascent, ColumnBeforeFirstAscent) {
    EXPECT_EQ(atm->pT[1013], 0);
    EXPECT_EQ(atm->iLCL, 0);
}

TEST_F(Ascent, MoistAscentsKeepTheirInvariants) {
    struct Case { double P0, T0, Td0; int top; };
    // The cases are starts at 1013 mb with top 198, and at 1018, 970 and 1010 mb with top 59,
    // including below-freezing starts. Each case remarks the columns first.
    for (const Case c : {Case{1013, 20, 10, 198}, Case{1013, 35, 5, 198}, Case{1013, 0, -1, 198},
                         Case{1018, -1.1, -5.4, 59}, Case{970, -36.5, -40.8, 59}, Case{1010, 14, 4.5, 59}}) {
        Mark();
        atm->CalculateParcelAscent(c.P0, c.T0, c.Td0, c.top);
        const int J = static_cast<int>(c.P0);
        SCOPED_TRACE("start " + std::to_string(J) + " T0 " + std::to_string(c.T0));
        EXPECT_LT(atm->iLCL, J);
        EXPECT_GT(atm->iLCL, c.top);
        ExpectMoistInvariants(*atm, J, c.top, c.T0, c.Td0);
        // In these moist cases the level past the start and the level past the top keep the
        // sentinel, so the writes stay within J through top.
        EXPECT_EQ(atm->pT[J + 1], kSentinel);
        EXPECT_EQ(atm->pT[c.top - 1], kSentinel);
    }
}

TEST_F(Ascent, CloudBaseOfASurfaceParcel) {
    atm->CalculateParcelAscent(1013, 20, 10, 198);
    // The cloud base is where the dew point of the lifted air meets its temperature.
    const long long b = atm->iLCL;
    // At the iLCL level itself the parcel is still just short of saturation, which agrees with the
    // invariant for k >= iLCL.
    EXPECT_LT(atm->pRH[b], 100);
    EXPECT_LT(atm->pTd[b], atm->pT[b]);
    // Recomputing from the same surface values must give the same mixing ratio the ascent stored
    // at its start level.
    atm->CalculateMixingRatiosRelativeHumidity(1013, 20, 10);
    EXPECT_EQ(atm->pW[1013], atm->MixingRatio);
    // About 125 m per degree of spread: a cloud base near 1.2 km.
    EXPECT_NEAR(atm->pZ[b], 1.25, 0.1);
}

TEST_F(Ascent, SaturatedStart) {
    Mark();
    atm->CalculateParcelAscent(1013, 15, 15, 198);
    // A dew point equal to the temperature puts the LCL at the start level.
    EXPECT_EQ(atm->iLCL, 1013);
    EXPECT_EQ(atm->pLCL, 1013);
    EXPECT_EQ(atm->pRH[1013], 100);
    ExpectMoistInvariants(*atm, 1013, 198, 15, 15);
    atm->CalculatedTdPsaturated(1013, 15);
    // The first saturated step from 1013 to 1012 uses the rate that CalculatedTdPsaturated gives
    // at the start level.
    EXPECT_EQ(atm->pT[1012], 15 - atm->dTdP);
}

TEST_F(Ascent, DewPointAboveTemperatureStartsSaturated) {
    // The saturated ascent starts from the filled surface level, not from the one below it.
    Mark();
    atm->CalculateParcelAscent(1013, 10, 12, 198);
    // Even with the dew point 2 degrees above the temperature, the start level keeps the given
    // temperature of 10.
    EXPECT_EQ(atm->iLCL, 1013);
    EXPECT_EQ(atm->pT[1013], 10);
    EXPECT_EQ(atm->pT[1014], kSentinel);
    for (int k = 1013; k >= 198; --k) EXPECT_TRUE(std::isfinite(atm->pT[k])) << k;
    atm->CalculatedTdPsaturated(1013, 10);
    EXPECT_EQ(atm->pT[1012], 10 - atm->dTdP);
}

TEST_F(Ascent, ParcelTooDryToSaturateBelowTheTop) {
    Mark();
    // A dew point of -80 never saturates before level 198, so iLCL is pinned at the top.
    atm->CalculateParcelAscent(1013, 30, -80, 198);
    EXPECT_EQ(atm->iLCL, 198);
    EXPECT_EQ(atm->pLCL, 198);
    for (int k = 1013; k >= 198; --k) {
        EXPECT_EQ(atm->pW[k], atm->pW[1013]);
        EXPECT_EQ(atm->pT[k], atm->pTdry[k]);
        EXPECT_LT(atm->pRH[k], 100);
    }
    // One level above the top holds the walk's last values, forced to saturation, without a height.
    EXPECT_EQ(atm->pRH[197], 100);
    EXPECT_NE(atm->pT[197], kSentinel);
    EXPECT_NE(atm->pD[197], kSentinel);
    EXPECT_EQ(atm->pZ[197], kSentinel);
    EXPECT_EQ(atm->pT[196], kSentinel);
}

TEST_F(Ascent, AirWithoutWaterVapour) {
    // -273.15 °C is absolute zero, so the vapour pressure, mixing ratio and humidity are 0 at
    // every level.
    atm->CalculateParcelAscent(1013, 20, -273.15, 198);
    EXPECT_EQ(atm->iLCL, 198);
    for (int k = 1013; k >= 198; --k) {
        EXPECT_EQ(atm->pE[k], 0);
        EXPECT_EQ(atm->pW[k], 0);
        EXPECT_EQ(atm->pRH[k], 0);
    }
}

TEST_F(Ascent, DryParcel) {
    atm->CalculateParcelAscent(1013, 20, 10, 198);
    const long long lcl = atm->iLCL;
    // With a NaN dew point, iLCL and pLCL keep the previous ascent's value, and the temperature
    // follows (k/1013)^0.28571 times the start in kelvin. At k = 850 that factor is about 0.951,
    // so 298.15 K becomes about 283.6 K, or 10.4 °C.
    atm->CalculateParcelAscent(1013, 25, kNaN, 198);
    EXPECT_EQ(atm->iLCL, lcl);
    EXPECT_EQ(atm->pLCL, static_cast<double>(lcl));
    for (int k = 1013; k >= 198; --k) {
        EXPECT_EQ(atm->pE[k], 0);
        EXPECT_EQ(atm->pW[k], 0);
        EXPECT_EQ(atm->pRH[k], 0);
        EXPECT_TRUE(std::isnan(atm->pTd[k]));
        EXPECT_EQ(atm->pT[k], atm->pTdry[k]);
        EXPECT_EQ(atm->pTv[k], atm->pT[k] + 273.15);
        EXPECT_EQ(atm->pT[k], k == 1013 ? 25 : std::pow(k / 1013.0, 0.28571) * (25 + 273.15) - 273.15);
    }
}

TEST_F(Ascent, StartsAboveStandardSurfaceAndPartialOverwrite) {
    atm->CalculateParcelAscent(1018, 5, 0, 59);
    // A full copy of the Atmosphere is kept so that later ascents can be compared with it level by
    // level.
    const auto after1018 = std::make_unique<Atmosphere>(*atm);
    atm->CalculateParcelAscent(1013, 20, 10, 198);
    // Levels 1014 to 1018 lie below the new start and 59 to 197 above the new top, so they keep
    // the first ascent's values.
    for (int k = 1014; k <= 1018; ++k) {
        EXPECT_EQ(atm->pT[k], after1018->pT[k]);
        EXPECT_EQ(atm->pZ[k], after1018->pZ[k]);
    }
    for (int k = 59; k <= 197; ++k) EXPECT_EQ(atm->pT[k], after1018->pT[k]);

    const auto after1013 = std::make_unique<Atmosphere>(*atm);
    // Starting at 970 mb, levels 971 to 1013 must stay exactly as they were in every column.
    atm->CalculateParcelAscent(970, -36.5, -40.8, 59);
    for (int k = 971; k <= 1013; ++k) {
        for (auto col : {&Atmosphere::pT, &Atmosphere::pTd, &Atmosphere::pW, &Atmosphere::pZ, &Atmosphere::pD,
                         &Atmosphere::pRH, &Atmosphere::pTv, &Atmosphere::pE, &Atmosphere::pTdry}) {
            EXPECT_EQ(((*atm).*col)[k], ((*after1013).*col)[k]) << k;
        }
    }
}

TEST_F(Ascent, FractionalStartPressure) {
    atm->CalculateParcelAscent(1013.6, 20, 10, 198);
    EXPECT_EQ(atm->pT[1013], 20);
    // The start is stored at the truncated level 1013, but the next level's ratio uses the true
    // 1013.6.
    EXPECT_EQ(atm->pT[1012], std::pow(1012 / 1013.6, 0.28571) * (20 + 273.15) - 273.15);
}

TEST_F(Ascent, HeightCheckAtFiftyMillibars) {
    // With the top at 50 mb, a cold parcel ending below 20 km produces one message that quotes its
    // height through NumberText. A warm parcel produces none, and a top of 59 skips the check.
    atm->CalculateParcelAscent(1013, -30, -35, 50);
    ASSERT_LT(atm->pZ[50], 20);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Altitude of 50 mb parcel is less than 20 km.  It was " + ostrevan::NumberText(atm->pZ[50]) +
                               " km.");
    messages.clear();
    atm->CalculateParcelAscent(1013, 40, 20, 50);
    ASSERT_GE(atm->pZ[50], 20);
    EXPECT_TRUE(messages.empty());
    atm->CalculateParcelAscent(1013, -30, -35, 59);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Ascent, BuoyancyAgainstTheConvertedEnvironment) {
    atm->ConvertAtmProfileToPressureLevels(4);
    Mark();
    atm->CalculateParcelAscent(1018, -1.05, -5, 59);
    atm->CalculateBuoyancyProfile(4, 59);
    for (int k = 1018; k >= 59; --k) {
        // Buoyancy is (eD - pD) · g / pD on each level from the start down to the top; levels
        // outside that range keep the sentinel.
        EXPECT_EQ(atm->pB[k], (atm->eD[k] - atm->pD[k]) * atm->gravity / atm->pD[k]) << k;
    }
    EXPECT_EQ(atm->pB[1019], kSentinel);
    EXPECT_EQ(atm->pB[58], kSentinel);

    // A parcel denser than its surroundings sinks; equal densities float.
    atm->pD[1000] = atm->eD[1000] * 1.01;
    atm->pD[999] = atm->eD[999];
    atm->CalculateBuoyancyProfile(1, 59);  // the profile number is not used
    EXPECT_LT(atm->pB[1000], 0);
    EXPECT_EQ(atm->pB[999], 0);
}

TEST_F(Ascent, BuoyancyIgnoresEnvironmentLeftByOlderProfiles) {
    // Mid-latitude summer ends at 59.5 mb: level 59 still holds profile 1's environment.
    atm->ConvertAtmProfileToPressureLevels(3);
    atm->CalculateParcelAscent(1013, 21, 15, 59);
    atm->CalculateBuoyancyProfile(3, 59);
    // The lack of a value at 59 shows up as NaN, while the levels the current profile covers stay
    // finite.
    EXPECT_TRUE(std::isnan(atm->pB[59]));
    EXPECT_TRUE(std::isfinite(atm->pB[60]));
    EXPECT_TRUE(std::isfinite(atm->pB[1013]));
}

TEST_F(Ascent, BuoyancyWritesNothingWhenSurfaceIsAboveTheTop) {
    atm->ConvertAtmProfileToPressureLevels(7);
    Mark();
    // Profile 7's surface lies above the 980 mb top, so the loop has no levels and all 1021
    // elements keep the sentinel.
    atm->CalculateBuoyancyProfile(7, 980);
    for (int k = 0; k <= 1020; ++k) EXPECT_EQ(atm->pB[k], kSentinel);
}

TEST_F(Ascent, LookUpsAtAHeight) {
    atm->CalculateParcelAscent(1013, 20, 10, 198);
    // Exactly on a level: that level's values.
    atm->CalculateParcelParameters(atm->pZ[700], 198);
    EXPECT_EQ(atm->zP, 700);
    EXPECT_EQ(atm->zT, atm->pT[700]);
    EXPECT_EQ(atm->zTd, atm->pTd[700]);
    EXPECT_EQ(atm->zRH, atm->pRH[700]);
    EXPECT_EQ(atm->zW, atm->pW[700]);
    EXPECT_EQ(atm->zD, atm->pD[700]);
    atm->CalculatePressureLCL(atm->pZ[850], 198);
    EXPECT_EQ(atm->pLCL, 850);

    // Between two levels: between their values.
    const double z = 0.5 * (atm->pZ[600] + atm->pZ[599]);
    atm->CalculateParcelParameters(z, 198);
    EXPECT_GT(atm->zP, 599);
    EXPECT_LT(atm->zP, 600);
    EXPECT_LT(atm->zT, atm->pT[600]);
    EXPECT_GT(atm->zT, atm->pT[599]);
    atm->CalculatePressureLCL(z, 198);
    EXPECT_EQ(atm->pLCL, atm->zP);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Ascent, LookUpsThatFindNothingLeaveNoMadeUpValue) {
    atm->CalculateParcelAscent(1013, 20, 10, 198);
    // A height below the column finds no level: a message quotes the height and zP is NaN, and the
    // LCL lookup likewise leaves pLCL NaN.
    atm->CalculateParcelParameters(-1, 198);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Problem: a pressure was not calculated for the height of air parcel, which was -1 km.");
    EXPECT_TRUE(std::isnan(atm->zP));

    atm->CalculatePressureLCL(-0.5, 198);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "Problem: a pressure was not calculated for the height of LCL, which was -0.5 km.");
    EXPECT_TRUE(std::isnan(atm->pLCL));
}

}  // namespace
