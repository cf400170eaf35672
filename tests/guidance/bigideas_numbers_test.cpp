// The numbers that the answers quote agree with what the program's own physics
// computes for the settings the questions name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "guidance/bigideas_texts.h"
#include "guidance/panel_builders.h"
#include "physics/atmosphere.h"
#include "tabs/gaslaw/gaslaw_coupling.h"
#include "tabs/mountains/mountain_model.h"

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

constexpr int kIdealGasLaw = 2;
constexpr int kCloudBasics = 3;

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
    const Ascent first = Lift(30, 13.3);
    const Ascent second = Lift(23.8, 7.1);
    // "Both start to condense near 792 mb", and the first cools less on the way
    // to 500 mb and warms less on the way back to 600 mb.
    EXPECT_NEAR(first.lclPressure, 792, 5);
    EXPECT_EQ(second.lclPressure, 792);
    EXPECT_QUOTES(Answer(kIdealGasLaw, 13), "near 792 mb");
    EXPECT_LT(30 - first.t500, 23.8 - second.t500);
    EXPECT_LT(first.t600 - first.t500, second.t600 - second.t500);
}

TEST_F(AnswerNumbers, CloudBasesAndTheShrinkingDifferenceOfTheCloudBasicsParcels) {
    const Ascent warm = Lift(30, 10);
    const Ascent cold = Lift(20, 10);
    const std::string& answer = Answer(kCloudBasics, 7);
    EXPECT_QUOTES(answer, Fixed(warm.lclHeight, 1) + " km (" + Fixed(warm.lclPressure, 0) + " mb)");
    EXPECT_QUOTES(answer, Fixed(cold.lclHeight, 1) + " km (" + Fixed(cold.lclPressure, 0) + " mb)");
    // The difference of the temperatures as the page shows them, to a tenth.
    EXPECT_QUOTES(answer, "only " + Fixed(Rounded(warm.t500, 1) - Rounded(cold.t500, 1), 1) + " ºC");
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

}  // namespace
}  // namespace ostrevan::bigideas
