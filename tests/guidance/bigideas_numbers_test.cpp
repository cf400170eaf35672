// The numbers that the answers quote agree with what the program's own physics
// computes for the settings the questions name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "guidance/bigideas_texts.h"
#include "guidance/panel_builders.h"
#include "physics/atmosphere.h"
#include "tabs/cloudbasics/cloudbasics_layout.h"
#include "tabs/gaslaw/gaslaw_coupling.h"
#include "tabs/gaslaw/gaslaw_geometry.h"
#include "tabs/mountains/mountain_model.h"
#include "tabs/vertical/vertical_layout.h"

namespace ostrevan::bigideas {
namespace {

// The value as the page's tables show it: rounded to the given decimals.
std::string Fixed(double value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}
double Rounded(double value, int decimals) { return std::stod(Fixed(value, decimals)); }

// "a, b, c and d"
std::string Series(const std::vector<std::string>& items) {
    std::string s;
    for (size_t i = 0; i < items.size(); ++i)
        s += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return s;
}

const std::string& Answer(int page, int item) { return RizUzureTexts(page).answers[item - 1][0]; }

#define EXPECT_QUOTES(text, phrase) EXPECT_NE((text).find(phrase), std::string::npos) << "missing: " << (phrase)

class AnswerNumbers : public ::testing::Test {
protected:
    struct Ascent {
        double lclPressure, lclHeight, t500, t600;
    };
    // A surface parcel lifted from 1013 mb as the Ideal Gas Law and Cloud Basics pages lift it.
    Ascent Lift(double T, double Td) {
        atm.CalculateParcelAscent(1013, T, Td, 198);
        return {atm.pLCL, atm.pZ[atm.iLCL], atm.pT[500], atm.pT[600]};
    }
    Atmosphere atm;
};

constexpr int kVerticalAtmosphere = 1;
constexpr int kIdealGasLaw = 2;
constexpr int kCloudBasics = 3;
constexpr int kBuoyancy = 4;

TEST_F(AnswerNumbers, WaterVaporStepsGiveTheQuotedMixingRatiosAndDewPoints) {
    // Surface air at 20 ºC (slider 200), water vapor 1 % to 2.2 % in steps of 0.4 %.
    const int waterValues[] = {100, 140, 180, 220};
    std::vector<std::string> ratios, steps, dewPoints;
    double previous = NAN;
    for (int water : waterValues) {
        const double w = gaslaw::MixingRatioFromShare(water / 100.0);
        ratios.push_back(Fixed(w, 2));
        if (!std::isnan(previous)) steps.push_back(Fixed(w - previous, 2));
        previous = w;
        dewPoints.push_back(Fixed(gaslaw::SurfaceDewpoint(atm, 200, water), 1));
    }
    EXPECT_QUOTES(Answer(kIdealGasLaw, 4), "the mixing ratio is " + Series(ratios) + " g/kg");
    EXPECT_QUOTES(Answer(kIdealGasLaw, 4), steps[0] + ", then " + steps[1] + ", then " + steps[2] + " g/kg");
    EXPECT_QUOTES(Answer(kIdealGasLaw, 5), "the dew point is " + Series(dewPoints) + " ºC");
}

TEST_F(AnswerNumbers, MixingRatioRoughlyDoublesPerTenDegreesOfDewPoint) {
    double previous = NAN;
    for (double Td : {-10.0, 0.0, 10.0, 20.0}) {
        atm.CalculateMixingRatiosRelativeHumidity(1013, 20, Td);
        if (!std::isnan(previous)) {
            EXPECT_GT(atm.MixingRatio / previous, 1.8) << Td;
            EXPECT_LT(atm.MixingRatio / previous, 2.2) << Td;
        }
        previous = atm.MixingRatio;
    }
    EXPECT_QUOTES(Answer(kIdealGasLaw, 6), "roughly doubles with every rise of 10 ºC");
}

TEST_F(AnswerNumbers, DewPointDropsPerHundredMillibars) {
    Lift(30, -5.5);
    std::vector<std::string> drops;
    for (int p = 1013; p > 613; p -= 100) drops.push_back(Fixed(atm.pTd[p] - atm.pTd[p - 100], 1));
    EXPECT_QUOTES(Answer(kIdealGasLaw, 7), "falls by " + Series(drops) + " ºC");
}

TEST_F(AnswerNumbers, LatentHeatParcelsOfTheIdealGasLawPage) {
    // Each parcel with the phrases that quote its numbers: the cooling to 500 mb and the
    // warming back to 600 mb (questions 13 and 14), the liquid water it carries at 500 mb and
    // the water that evaporates on the way down (answer 14).
    const struct {
        double T, Td;
        std::string cooled, warmed, liquid, evaporated;
    } parcels[] = {
        {30, 13.3, "13.3ºC cools by ", "warms by ", "carries about ", "about "},
        {23.8, 7.1, "7.1ºC cools by ", "warms by ", "the second about ", "against "},
    };
    const std::string& question13 = panel::Question(panel::Page::B, 13);
    const std::string& question14 = panel::Question(panel::Page::B, 14);
    const std::string& answer14 = Answer(kIdealGasLaw, 14);
    std::vector<double> lcl, cooling, warming, evaporated, temperature500;
    for (const auto& p : parcels) {
        SCOPED_TRACE(p.T);
        const Ascent a = Lift(p.T, p.Td);
        // The page's table shows the temperatures to a tenth; the questions quote their differences.
        const double t500 = Rounded(a.t500, 1), t600 = Rounded(a.t600, 1);
        EXPECT_QUOTES(question13, p.cooled + Fixed(p.T - t500, 1) + "ºC");
        EXPECT_QUOTES(question14, p.warmed + Fixed(t600 - t500, 1) + "ºC");
        const double liquid500 = atm.pW[1013] - atm.pW[500];
        const double liquid600 = atm.pW[1013] - atm.pW[600];
        EXPECT_QUOTES(answer14, p.liquid + Fixed(liquid500, 1) + " g/kg");
        EXPECT_QUOTES(answer14, p.evaporated + Fixed(liquid500 - liquid600, 1) + " g/kg");
        EXPECT_GT(liquid600, 1.0);  // "Neither parcel runs short of liquid water"
        lcl.push_back(a.lclPressure);
        cooling.push_back(p.T - a.t500);
        warming.push_back(a.t600 - a.t500);
        evaporated.push_back(liquid500 - liquid600);
        temperature500.push_back(a.t500);
    }
    // "Both start to condense near 792 mb"; the first cools less on the way up, and on the
    // way down, being the warmer, evaporates more and warms less.
    EXPECT_NEAR(lcl[0], 792, 5);
    EXPECT_EQ(lcl[1], 792);
    EXPECT_QUOTES(Answer(kIdealGasLaw, 13), "near 792 mb");
    EXPECT_LT(cooling[0], cooling[1]);
    EXPECT_LT(warming[0], warming[1]);
    EXPECT_GT(temperature500[0], temperature500[1]);
    EXPECT_GT(evaporated[0], evaporated[1]);
}

// The share of the dry cooling that condensation gives back, as the Cloud Basics page
// shows it: "Condensation Warming" against the drop of the dry-adiabatic trace.
TEST_F(AnswerNumbers, CondensationOffsetsAboutHalfAndUpToTwoThirdsOfTheDryCooling) {
    auto share = [&](int level) {
        return cloudbasics::CondensationWarming(atm, level) / (atm.pT[1013] - atm.pTdry[level]);
    };
    // Saturated air at 30.0 ºC lifted to 900 mb: 6.5 ºC against 10.1 ºC, about two-thirds.
    Lift(30, 30);
    EXPECT_EQ(Fixed(cloudbasics::CondensationWarming(atm, 900), 1), "6.5");
    EXPECT_EQ(Fixed(atm.pT[1013] - atm.pTdry[900], 1), "10.1");
    EXPECT_NEAR(share(900), 2.0 / 3, 0.05);
    // No air the sliders can set gives back more than about two-thirds; warm, moist air about half.
    double largest = 0;
    for (int T = 0; T <= 30; T += 5) {
        Lift(T, T);
        for (int level = 1012; level >= 200; --level) largest = std::max(largest, share(level));
    }
    EXPECT_NEAR(largest, 2.0 / 3, 0.05);
    Lift(20, 20);
    EXPECT_NEAR(share(600), 0.5, 0.1);
    for (const std::string& text : {RizUzureTexts(kIdealGasLaw).keyIdeas[3].paragraph, Answer(kBuoyancy, 2)}) {
        EXPECT_QUOTES(text, "about half");
        EXPECT_QUOTES(text, "up to about two-thirds in warm, moist air");
    }
}

TEST_F(AnswerNumbers, CloudBasesAndTheShrinkingDifferenceOfTheCloudBasicsParcels) {
    const Ascent warm = Lift(30, 10);
    const Ascent cold = Lift(20, 10);
    const std::string& answer = Answer(kCloudBasics, 7);
    EXPECT_QUOTES(answer, Fixed(warm.lclHeight, 1) + " km (" + Fixed(warm.lclPressure, 0) + " mb)");
    EXPECT_QUOTES(answer, Fixed(cold.lclHeight, 1) + " km (" + Fixed(cold.lclPressure, 0) + " mb)");
    // The difference of the temperatures as the page shows them, to a tenth.
    EXPECT_QUOTES(answer, "only " + Fixed(Rounded(warm.t500, 1) - Rounded(cold.t500, 1), 1) + " ºC");
    EXPECT_QUOTES(panel::Question(panel::Page::C, 7),
                  "only " + Fixed(Rounded(warm.t500, 1) - Rounded(cold.t500, 1), 1) + "ºC cooler");
}

// "close to 9.8 ºC/km" and "close to 2 ºC/km" over the first kilometer of the parcels the
// questions name: Cloud Basics' first setting and the Ideal Gas Law's dew-point question.
TEST_F(AnswerNumbers, UnsaturatedParcelsCoolAndLoseDewPointAtTheQuotedRates) {
    for (const auto& [T, Td] : {std::pair{20.0, 10.0}, std::pair{30.0, -5.5}}) {
        SCOPED_TRACE(Td);
        Lift(T, Td);
        int k = 1013;
        while (atm.pZ[k] < 1) --k;
        EXPECT_NEAR((T - atm.pT[k]) / atm.pZ[k], 9.8, 0.1);
        EXPECT_NEAR((Td - atm.pTd[k]) / atm.pZ[k], 2, 0.5);
    }
    EXPECT_QUOTES(Answer(kCloudBasics, 1), "close to 9.8 ºC/km");
    EXPECT_QUOTES(Answer(kCloudBasics, 2), "close to 2 ºC/km");
}

TEST_F(AnswerNumbers, TemperatureAndDewPointConvergeAtEightDegreesPerKilometer) {
    EXPECT_NEAR(atm.tLapse - atm.tdLapse, 8.0, 1e-9);
    EXPECT_QUOTES(Answer(kCloudBasics, 5), "converge at 8 ºC/km");
    EXPECT_QUOTES(RizUzureTexts(kCloudBasics).keyIdeas[0].paragraph, "/ 8 ºC/km");
}


constexpr int kMountainsPage = 5;  // tab panel value of the Mountains page

// The Mountains answers: the cloud-base question names a 4 km mountain, 25.0 ºC and a
// 15.0 ºC dew point (sliders 40, 550, 450); the rain-shadow answer a 1 km mountain at 30 ºC.
TEST(MountainAnswerNumbers, CloudBaseAndLeeCloudEndComeFromTheModel) {
    Atmosphere atm;
    const mountains::MountainModel m = mountains::RunMountainModel(atm, 40, 550, 450);
    const std::string& answer = Answer(kMountainsPage, 4);
    EXPECT_QUOTES(answer, "at about " + Fixed(m.zLCL, 2) + " km");
    EXPECT_QUOTES(answer, "cloud ends at about " + Fixed(m.leeCloudBase, 2) + " km");
    // The question states what rains out on the way up.
    EXPECT_QUOTES(panel::Question(panel::Page::E, 4), Fixed(m.totalPrecipitation, 2) + " g/kg of precipitation");
    EXPECT_GT(m.totalPrecipitation, 0);           // "once it has rained"
    EXPECT_GT(m.leeCloudBase, m.zLCL);            // "higher than where it formed"
}

TEST(MountainAnswerNumbers, AOneKilometerMountainAtThirtyDegreesRainsAndCastsAShadow) {
    Atmosphere atm;
    const mountains::MountainModel m = mountains::RunMountainModel(atm, 10, 600, 600);
    EXPECT_QUOTES(Answer(kMountainsPage, 5), "30ºC");
    EXPECT_QUOTES(Answer(kMountainsPage, 5), "1 km mountain");
    EXPECT_GT(m.totalPrecipitation, 0);
    EXPECT_LT(m.S(5, 9), m.S(5, 1));  // drier air at the lee foot
    EXPECT_GT(m.S(3, 9), m.S(3, 1));  // and warmer
}

// Every g/kg that rains out on the way up (the question's 7 km mountain at 25 ºC, the dew
// point raised in steps) warms the lee foot by roughly 2 ºC and dries it by 6 to 8 %.
TEST(MountainAnswerNumbers, EachGramOfPrecipitationWarmsAndDriesTheLeeFoot) {
    Atmosphere atm;
    EXPECT_QUOTES(panel::Question(panel::Page::E, 3), "7 km tall and a surface temperature of 25ºC");
    EXPECT_QUOTES(Answer(kMountainsPage, 3), "roughly 2ºC warmer, and its relative humidity roughly 6 to 8 % lower");
    for (int td = 300; td <= 550; td += 10) {
        const mountains::MountainModel m = mountains::RunMountainModel(atm, 70, 550, td);
        SCOPED_TRACE(m.totalPrecipitation);
        ASSERT_GT(m.totalPrecipitation, 0.5);
        EXPECT_EQ(Fixed((m.S(3, 9) - m.S(3, 1)) / m.totalPrecipitation, 0), "2");
        const double drying = (m.S(5, 1) - m.S(5, 9)) / m.totalPrecipitation;
        EXPECT_GE(drying, 6);
        EXPECT_LE(drying, 8);
    }
}

// The Vertical Atmosphere texts against the stored profiles as the page draws them:
// levels every kilometer, joined by straight lines.
class VerticalNumbers : public ::testing::Test {
protected:
    enum Profile { kStandard = 1, kTropical, kMidSummer, kMidWinter, kSubArcticSummer, kSubArcticWinter, kWinterSounding };
    static constexpr int kAltitude = 2, kTemperature = 3, kDewPoint = 4, kHumidity = 5, kMixing = 6, kDensity = 7;

    double At(int profile, int km, int variable) const { return atm.atmVariable(profile, km + 1, variable); }
    // The first height, between whole kilometers, at which a's density stops exceeding b's.
    double DenserUpTo(int a, int b) const {
        for (int km = 0; km < 20; ++km) {
            const double below = At(a, km, kDensity) - At(b, km, kDensity);
            const double above = At(a, km + 1, kDensity) - At(b, km + 1, kDensity);
            if (above <= 0) return km + below / (below - above);
        }
        return 20;
    }
    double Tropopause(int profile) const {
        return *vertical::TropopauseValue(atm, profile, vertical::VerticalMode::Height);
    }
    const std::string& VerticalAnswer(int item) const { return Answer(kVerticalAtmosphere, item); }
    const std::string& KeyIdea(int position) const {
        return RizUzureTexts(kVerticalAtmosphere).keyIdeas[position - 1].paragraph;
    }
    Atmosphere atm;
};

TEST_F(VerticalNumbers, TheMidlatitudeTropopauseMovesMostWithTheSeasons) {
    const std::string expected = Fixed(Tropopause(kMidSummer), 0) + " km in summer and " +
                                 Fixed(Tropopause(kMidWinter), 0) + " km in winter, against " +
                                 Fixed(Tropopause(kSubArcticSummer), 0) + " and " +
                                 Fixed(Tropopause(kSubArcticWinter), 0) + " km";
    EXPECT_QUOTES(KeyIdea(9), "moves more with the seasons than at 60ºN: " + expected);
    EXPECT_GT(Tropopause(kMidSummer) - Tropopause(kMidWinter),
              Tropopause(kSubArcticSummer) - Tropopause(kSubArcticWinter));
    EXPECT_GT(Tropopause(kSubArcticSummer), Tropopause(kSubArcticWinter));  // "a moderate amount at 60ºN"
    // Thickest in the tropics, thinnest at 60ºN.
    for (int p = kStandard; p <= kSubArcticWinter; ++p) {
        EXPECT_LE(Tropopause(p), Tropopause(kTropical)) << p;
        EXPECT_GE(Tropopause(p), Tropopause(kSubArcticWinter)) << p;
    }
    EXPECT_QUOTES(VerticalAnswer(1), "thinnest toward the poles, at 60ºN among the averaged profiles");
}

TEST_F(VerticalNumbers, LapseRatesAreCloseToSixAndAHalfDegreesAloft) {
    for (int p = kStandard; p <= kSubArcticWinter; ++p)
        EXPECT_NEAR((At(p, 3, kTemperature) - At(p, 8, kTemperature)) / 5, 6.5, 0.5) << p;
    EXPECT_QUOTES(VerticalAnswer(2), "close to 6.5 ºC/km");
}

TEST_F(VerticalNumbers, WinterAirIsDenserOnlyBelowWhereTheCurvesCross) {
    const struct {
        int winter, summer;
    } seasons[] = {{kMidWinter, kMidSummer}, {kSubArcticWinter, kSubArcticSummer}};
    for (const auto& s : seasons) {
        SCOPED_TRACE(s.winter);
        EXPECT_EQ(Fixed(DenserUpTo(s.winter, s.summer), 0), "8");
        for (int km = 9; km <= 12; ++km) EXPECT_LT(At(s.winter, km, kDensity), At(s.summer, km, kDensity)) << km;
    }
    double tropicsLightest = 20;
    // Higher up the order turns round: at 12 km the tropical air is the densest.
    for (int p : {kStandard, kMidSummer, kMidWinter, kSubArcticSummer, kSubArcticWinter}) {
        tropicsLightest = std::min(tropicsLightest, DenserUpTo(p, kTropical));
        EXPECT_GT(At(kTropical, 12, kDensity), At(p, 12, kDensity)) << p;
    }
    EXPECT_EQ(Fixed(tropicsLightest, 0), "6");
    EXPECT_QUOTES(VerticalAnswer(5), "below about 8 km the midlatitude and sub-arctic winter");
    EXPECT_QUOTES(VerticalAnswer(5), "below about 6 km the tropics");
    EXPECT_QUOTES(VerticalAnswer(5), "higher up the curves cross");
}

TEST_F(VerticalNumbers, DewPointAndMixingRatioFallWithHeightButNotTheHumidity) {
    for (int p = kStandard; p <= kSubArcticWinter; ++p) {
        SCOPED_TRACE(p);
        EXPECT_LT(At(p, 8, kDewPoint), At(p, 0, kDewPoint));
        EXPECT_LT(At(p, 8, kMixing), At(p, 0, kMixing));
    }
    // The Standard Atmosphere is moister in relative terms at 9 km than at the ground.
    EXPECT_EQ(Fixed(At(kStandard, 0, kHumidity), 0), "45");
    EXPECT_EQ(Fixed(At(kStandard, 9, kHumidity), 0), "56");
    EXPECT_QUOTES(KeyIdea(11), "the dew point and the mixing ratio tend to decrease with altitude");
    EXPECT_QUOTES(KeyIdea(11), "relative humidity follows no simple trend");
}

TEST_F(VerticalNumbers, SubArcticAirIsDriestInWinterButNotInSummer) {
    for (int km = 0; km <= 8; ++km)
        for (int p = kStandard; p < kSubArcticWinter; ++p)
            EXPECT_LT(At(kSubArcticWinter, km, kMixing), At(p, km, kMixing)) << km << " km, profile " << p;
    // The winter sounding, the one the text names as drier still, has levels of its own:
    // each is set against the 60ºN winter air at its altitude.
    int compared = 0;
    for (int level = 1; level <= atm.nLevels[kWinterSounding]; ++level) {
        const double z = atm.atmVariable(kWinterSounding, level, kAltitude);
        if (!(z <= 8)) continue;
        const int km = static_cast<int>(z);
        const double f = z - km;
        const double winter = (1 - f) * At(kSubArcticWinter, km, kMixing) + f * At(kSubArcticWinter, km + 1, kMixing);
        EXPECT_LT(atm.atmVariable(kWinterSounding, level, kMixing), winter) << z << " km";
        ++compared;
    }
    EXPECT_GT(compared, 5);
    const std::string& poles = RizUzureTexts(kVerticalAtmosphere).answers[8][1];
    EXPECT_QUOTES(poles, "the sub-arctic (60ºN) winter profile is the driest of the seasonal averages");
    EXPECT_QUOTES(poles, "the Central Canada Winter sounding drier still");
    EXPECT_QUOTES(poles, "holds " + Fixed(At(kSubArcticSummer, 0, kMixing), 1) +
                             " g/kg near the ground, more than the Standard Atmosphere’s " +
                             Fixed(At(kStandard, 0, kMixing), 1) + " g/kg");
    EXPECT_GT(At(kSubArcticSummer, 0, kMixing), At(kStandard, 0, kMixing));
}

// The composition the Ideal Gas Law page draws keeps oxygen to nitrogen at any water vapor.
TEST(GasLawAnswerNumbers, OxygenToNitrogenStaysAtTheQuotedRatio) {
    for (int water : {0, 100, 220, 300}) {
        const gaslaw::Composition c = gaslaw::CompositionFromWater(water);
        EXPECT_EQ(Fixed(c.oxygen / c.nitrogen, 4), "0.2683") << water;
    }
    EXPECT_QUOTES(Answer(kIdealGasLaw, 9), "oxygen to nitrogen remains 0.2683");
}

}  // namespace
}  // namespace ostrevan::bigideas
