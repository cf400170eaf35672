/*
 * Checks the seven atmospheric profiles that every Atmosphere loads when constructed: their level
 * counts and blank-padded titles, stored and derived values read through atmVariable, the
 * consistency of each level, interpolation by height or by pressure, and the conversion of a
 * profile onto the whole-millibar arrays eT, eZ and eD. Profiles, levels and variables are
 * numbered from 1, and index 0 and the index one past the end read as zero. The constructor
 * converts profile 1, so tests that read eT or eZ without converting see that profile. A
 * conversion writes only its own profile's pressure range and leaves every other element as it
 * was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "physics/atmosphere.h"

using ostrevan::Atmosphere;

namespace {

struct Profiles : ::testing::Test {
    std::unique_ptr<Atmosphere> atm = std::make_unique<Atmosphere>();
    // Reads variable var at level l of profile p; the argument order is profile, level, variable.
    double v(int p, int l, int var) const { return atm->atmVariable(p, l, var); }
};

// The index of the first non-blank character equals the number of leading blanks.
int LeadingSpaces(const std::string& s) { return static_cast<int>(s.find_first_not_of(' ')); }
// Counts blanks after the last non-blank character; for "  ab " the size is 5 and the last
// non-blank is at index 3, which gives 1.
int TrailingSpaces(const std::string& s) { return static_cast<int>(s.size() - 1 - s.find_last_not_of(' ')); }

TEST_F(Profiles, CountsAndTitles) {
    EXPECT_EQ(atm->nProfiles, 7);
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(atm->nLevels[p], 21);
    EXPECT_EQ(atm->nLevels[7], 109);
    EXPECT_EQ(atm->nLevels[0], 0);
    EXPECT_EQ(atm->nLevels[8], 0);
    EXPECT_EQ(atm->ProfileName[0], "");
    EXPECT_EQ(atm->ProfileName[8], "");
    EXPECT_EQ(atm->VariableName[0], "");

    // Each title is the text with a set number of blanks before and after it, and the padding must
    // match exactly; variable 2 has none, and variable 8 repeats the pressure title with different
    // padding.
    struct Title { std::string text; int before, after; };
    const Title variables[9] = {{"", 0, 0},
                                {"Pressure [mb]", 14, 13},
                                {"Altitude above Sea Level [km]", 0, 0},
                                {"Temperature [ºC]", 10, 11},
                                {"Dew Point Temperature [ºC]", 1, 1},
                                {"Relative Humidity [%]", 6, 7},
                                {"Mixing Ratio [g/kg]", 9, 9},
                                {"Density [kg/m^3]", 10, 11},
                                {"Pressure [mb]", 12, 14}};
    for (int i = 1; i <= 8; ++i) {
        const std::string& s = atm->VariableName[i];
        EXPECT_EQ(std::string(variables[i].before, ' ') + variables[i].text + std::string(variables[i].after, ' '), s)
            << i;
    }
    const Title profiles[7] = {{"U. S. Standard Atmosphere", 10, 12},
                               {"Tropical (15ºN) - Yearly Average", 6, 8},
                               {"Mid-Latitude (45ºN) - Summer Average", 0, 0},
                               {"Mid-Latitude (45ºN) - Winter Average", 2, 2},
                               {"Sub-Arctic (60ºN) - Summer Average", 2, 2},
                               {"Sub-Arctic (60ºN) - Winter Average", 3, 4}};
    // The expected titles are stored from index 0, while profiles are numbered from 1, hence p -
    // 1.
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(std::string(profiles[p - 1].before, ' ') + profiles[p - 1].text +
                      std::string(profiles[p - 1].after, ' '),
                  atm->ProfileName[p])
            << p;
    }
    // Only the padding and a trailing fragment of the seventh title are fixed.
    const std::string& sounding = atm->ProfileName[7];
    EXPECT_EQ(LeadingSpaces(sounding), 4);
    EXPECT_EQ(TrailingSpaces(sounding), 5);
    EXPECT_NE(sounding.find(", Ontario - Jan 31, 2019     "), std::string::npos);
}

// Variable 2 is altitude in km; for profiles 1 to 6, level l lies exactly l - 1 km up, from 0 to
// 20.
TEST_F(Profiles, DerivedValuesExactly) {
    EXPECT_EQ(v(1, 1, 2), 0);
    EXPECT_EQ(v(1, 21, 2), 20);
    for (int p = 1; p <= 6; ++p)
        for (int l = 1; l <= 21; ++l) EXPECT_EQ(v(p, l, 2), l - 1);
    // Temperatures are stored in kelvin and read in ºC; exact equality needs the same subtraction
    // as the stored value goes through.
    EXPECT_EQ(v(1, 1, 3), 288.2 - 273.15);
    // The mixing ratio is derived by multiplying the stored value by 0.001, then by 18.016, then
    // dividing by 28.964. Floating-point arithmetic is not associative, so exact equality holds
    // only for this order.
    EXPECT_EQ(v(1, 1, 6), 7750 * 0.001 * 18.016 / 28.964);
    // Profile 7 stores heights in metres, and dividing by 1000 gives km: 386 becomes 0.386.
    EXPECT_EQ(v(7, 1, 2), 386 / 1000.0);
    EXPECT_EQ(v(7, 109, 2), 19920 / 1000.0);
    EXPECT_EQ(v(7, 69, 1), 316);
    EXPECT_EQ(v(7, 69, 2), 8.095);

    // Water-vapour values stored one unit in the last place off their decimal.
    struct Ulp { int p, l; double stored; };
    for (const Ulp u : {Ulp{1, 13, 19.099999999999998}, Ulp{2, 10, 409.99999999999994},
                        Ulp{3, 2, 13799.999999999998}, Ulp{3, 11, 247.00000000000003},
                        Ulp{3, 12, 95.60000000000001}, Ulp{4, 7, 509.99999999999994},
                        Ulp{4, 8, 231.99999999999997}, Ulp{5, 11, 42.400000000000006},
                        Ulp{6, 6, 430.99999999999994}}) {
        // The stored constants are the off-by-one-ulp doubles, so writing the plain decimal here
        // would fail the exact comparison.
        EXPECT_EQ(v(u.p, u.l, 6), u.stored * 0.001 * 18.016 / 28.964) << u.p << "/" << u.l;
    }

    // Spot checks of the stored tables, one per column.
    struct Stored { int p, l, var; double value; };
    for (const Stored s : {Stored{1, 2, 1, 898.8}, Stored{2, 21, 1, 56.5}, Stored{3, 21, 1, 59.5},
                           Stored{4, 1, 1, 1018}, Stored{5, 21, 1, 59}, Stored{6, 17, 1, 94.31},
                           Stored{6, 21, 1, 50.14}, Stored{2, 18, 3, 194.8 - 273.15},
                           Stored{5, 15, 3, 225.5 - 273.15}, Stored{7, 16, 4, -42.1},
                           Stored{7, 108, 1, 50.9}, Stored{7, 108, 3, -57.7}, Stored{7, 1, 3, -36.5}}) {
        EXPECT_EQ(v(s.p, s.l, s.var), s.value) << s.p << "/" << s.l << "/" << s.var;
    }
}

// Walks every level of every profile and checks the derived columns against the formulas and the
// ordering of levels.
TEST_F(Profiles, EveryLevelConsistentWithItsOwnHumidity) {
    int filled = 0;
    for (int p = 1; p <= 7; ++p) {
        for (int l = 1; l <= atm->nLevels[p]; ++l, ++filled) {
            // Variable 8 repeats the pressure held in variable 1 at every level.
            EXPECT_EQ(v(p, l, 8), v(p, l, 1));
            const double e = atm->CalculateVaporPressure(v(p, l, 4));
            // Density must equal CalculateAirDensity at the level's pressure and temperature, with
            // the saturation vapour pressure at its dew point; exact equality means it was derived
            // by that same call.
            EXPECT_EQ(v(p, l, 7), atm->CalculateAirDensity(v(p, l, 1), v(p, l, 3), e)) << p << "/" << l;
            for (int var = 1; var <= 8; ++var) EXPECT_TRUE(std::isfinite(v(p, l, var)));
            // The dew point lies strictly below the temperature at every level.
            EXPECT_LT(v(p, l, 4), v(p, l, 3));
            if (l > 1) {
                // Pressure never rises and altitude never falls from one level to the next;
                // equality is allowed because two neighbouring levels of profile 7 are identical.
                EXPECT_LE(v(p, l, 1), v(p, l - 1, 1));
                EXPECT_GE(v(p, l, 2), v(p, l - 1, 2));
            }
        }
    }
    // Six profiles of 21 levels plus 109 levels give 126 + 109 = 235.
    EXPECT_EQ(filled, 235);
    for (int var = 1; var <= 8; ++var) EXPECT_EQ(v(7, 82, var), v(7, 83, var));
}

// Level 0, the level one past the end, profiles 0 and 8, and variable 0 are all valid indices and
// read as 0.
TEST_F(Profiles, UnfilledElementsStayZero) {
    for (int var = 0; var <= 8; ++var) {
        for (int p = 1; p <= 7; ++p) EXPECT_EQ(v(p, 0, var), 0);
        for (int p = 1; p <= 6; ++p) EXPECT_EQ(v(p, 22, var), 0);
        EXPECT_EQ(v(7, 110, var), 0);
        EXPECT_EQ(v(0, 5, var), 0);
        EXPECT_EQ(v(8, 1, var), 0);
    }
    for (int l = 1; l <= 21; ++l) EXPECT_EQ(v(1, l, 0), 0);
}

TEST_F(Profiles, HumidityLeftByTheLastLevelLoaded) {
    Atmosphere fresh;
    // The constructor ends with a conversion, which does not touch the humidity fields.
    fresh.CalculateMixingRatiosRelativeHumidity(50, -57.7, -89.7);
    EXPECT_EQ(atm->VaporPressure, fresh.VaporPressure);
    EXPECT_EQ(atm->MixingRatio, fresh.MixingRatio);
    EXPECT_EQ(atm->RelativeHumidity, fresh.RelativeHumidity);
}

// The arguments are profile, variable and height in km; at 0 and at 20 the result is the stored
// end level itself.
TEST_F(Profiles, Interpolation) {
    EXPECT_EQ(atm->InterpolateProfileData(1, 1, 0), 1013);
    EXPECT_EQ(atm->InterpolateProfileData(1, 1, 20), 55.29);
    // 1.5 km lies midway between level 2 (1 km, 898.8 mb) and level 3, so the result is their
    // mean; 846.9 requires level 3 to hold 795.0.
    EXPECT_NEAR(atm->InterpolateProfileData(1, 1, 1.5), 846.9, 1e-9);
    // Heights outside 0..20, and NaN, are not clamped; they return 0.
    EXPECT_EQ(atm->InterpolateProfileData(1, 1, 20.5), 0);
    EXPECT_EQ(atm->InterpolateProfileData(1, 1, -0.1), 0);
    EXPECT_EQ(atm->InterpolateProfileData(1, 3, std::nan("")), 0);
    // Equal neighbours give exactly their value (isothermal layer).
    EXPECT_EQ(atm->InterpolateProfileData(1, 3, 14.5), v(1, 15, 3));

    // Maps a pressure to a height; 898.8 mb is exactly the second level of profile 1, so the
    // result is 1 km.
    EXPECT_EQ(atm->InterpolatePressureLevelsFromProfiles(1, 898.8), 1);
    EXPECT_NEAR(atm->InterpolatePressureLevelsFromProfiles(1, 500), 5.59297, 5e-6);
    EXPECT_EQ(atm->InterpolatePressureLevelsFromProfiles(7, 970), 0.386);
    EXPECT_EQ(atm->InterpolatePressureLevelsFromProfiles(7, 200), 11.04);
    // Pressures beyond the profile's ends, such as 1020 above the 1013 surface or 50 below the
    // 55.29 top, return 0.
    EXPECT_EQ(atm->InterpolatePressureLevelsFromProfiles(1, 1020), 0);
    EXPECT_EQ(atm->InterpolatePressureLevelsFromProfiles(1, 50), 0);
}

TEST_F(Profiles, ConversionOfProfileOne) {
    // The constructor has converted profile 1.
    EXPECT_EQ(atm->iSfcP, 1013);
    // The top index is the profile's top pressure rounded up to a whole mb: 55.29 gives 56, and
    // the element below it stays 0.
    EXPECT_EQ(atm->iTopP, 56);
    EXPECT_EQ(atm->eZ[1013], 0);
    EXPECT_NEAR(atm->eT[1013], 15.05, 1e-9);
    EXPECT_NEAR(atm->eT[500], -21.3043, 5e-5);
    EXPECT_NEAR(atm->eZ[500], 5.59297, 5e-6);
    EXPECT_NEAR(atm->eT[56], -56.45, 1e-9);
    EXPECT_EQ(atm->eT[55], 0);
    // eP and pP hold their own index at every position from 0 to 1020.
    for (int k = 0; k <= 1020; ++k) {
        EXPECT_EQ(atm->eP[k], k);
        EXPECT_EQ(atm->pP[k], k);
    }
}

// The expected top indices follow the same rounding up: 56.5 gives 57, 59.5 gives 60, 50.14 gives
// 51, while 59 and 50 stay as they are.
TEST_F(Profiles, WrittenRangeOfEveryProfile) {
    struct Range { int profile, surface, top; };
    for (const Range r : {Range{1, 1013, 56}, Range{2, 1013, 57}, Range{3, 1013, 60}, Range{4, 1018, 54},
                          Range{5, 1010, 59}, Range{6, 1013, 51}, Range{7, 970, 50}}) {
        // A fresh object already holds profile 1, so filling with -999 first makes any element
        // left unwritten show up.
        Atmosphere a;
        // Sentinels show exactly which elements a conversion writes.
        a.eT.fill(-999);
        a.eZ.fill(-999);
        a.eD.fill(-999);
        a.ConvertAtmProfileToPressureLevels(r.profile);
        EXPECT_EQ(a.iSfcP, r.surface);
        EXPECT_EQ(a.iTopP, r.top);
        for (int k = 0; k <= 1020; ++k) {
            const bool written = k <= r.surface && k >= r.top;
            EXPECT_EQ(a.eT[k] != -999, written) << "profile " << r.profile << " k " << k;
            EXPECT_EQ(a.eZ[k] != -999, written);
            EXPECT_EQ(a.eD[k] != -999, written);
        }
    }
}

// Profile 3's top index is 60, so element 59 keeps profile 1's value, and elements above 1013 were
// never written by either profile.
TEST_F(Profiles, LaterConversionsOverwriteOnlyTheirRange) {
    const double t59 = atm->eT[59];
    atm->ConvertAtmProfileToPressureLevels(3);
    EXPECT_EQ(atm->eT[59], t59);  // profile 3 ends at 59.5 mb
    for (int k = 1014; k <= 1020; ++k) EXPECT_EQ(atm->eT[k], 0);

    const double t1000 = atm->eT[1000];
    // Profile 7's surface index is 970, so element 1000 keeps the value written by profile 3.
    atm->ConvertAtmProfileToPressureLevels(7);
    EXPECT_EQ(atm->iSfcP, 970);
    EXPECT_EQ(atm->eZ[970], 0.386);
    EXPECT_EQ(atm->eT[1000], t1000);

    // Copying the whole object and converting the same profile again must leave all three arrays
    // element for element the same.
    auto before = std::make_unique<Atmosphere>(*atm);
    atm->ConvertAtmProfileToPressureLevels(7);
    EXPECT_EQ(atm->eT, before->eT);
    EXPECT_EQ(atm->eZ, before->eZ);
    EXPECT_EQ(atm->eD, before->eD);
}

}  // namespace
