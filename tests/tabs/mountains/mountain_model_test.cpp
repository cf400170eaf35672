// The mountain airflow model on its own: the worked states, the precipitation
// rules, the lee side and the invariants over the sliders' whole range.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "physics/atmosphere.h"
#include "tabs/mountains/mountain_model.h"

namespace ostrevan::mountains {
namespace {

class MountainModelTest : public ::testing::Test {
protected:
    MountainModel Run(int height, int temp, int td) { return RunMountainModel(atm, height, temp, td); }

    static int Count(const MountainModel& m, CloudPiece::Kind kind) {
        int n = 0;
        for (const CloudPiece& c : m.clouds) n += c.kind == kind;
        return n;
    }
    // Whole-millibar steps of the windward ascent, segment by segment, as the stations say.
    int ExpectedWindwardSteps(const MountainModel& m) const {
        int steps = 0;
        for (int k = 2; k <= 5; ++k) {
            if (m.zLCL >= m.S(2, k)) continue;
            const double start = m.zLCL > m.S(2, k - 1) ? m.pLCL : m.S(1, k - 1);
            steps += static_cast<int>(start) - static_cast<int>(m.S(1, k)) + 1;
        }
        return steps;
    }

    Atmosphere atm;
};

TEST_F(MountainModelTest, DesignStateStaysBelowTheCloudBase) {
    const MountainModel m = Run(10, 450, 350);
    EXPECT_DOUBLE_EQ(m.mtnHeight, 1.0);
    EXPECT_DOUBLE_EQ(m.T0, 15.0);
    EXPECT_DOUBLE_EQ(m.Td0, 5.0);
    EXPECT_NEAR(m.zLCL, 1.25, 1e-12);
    EXPECT_NEAR(m.tLCL, 2.81, 0.005);
    EXPECT_NEAR(m.pLCL, 872.85, 1e-9);
    EXPECT_EQ(m.S(1, 1), 1013);
    const double altitudes[] = {0, 0.25, 0.5, 0.75, 1.0};
    for (int k = 1; k <= 5; ++k) EXPECT_NEAR(m.S(2, k), altitudes[k - 1], 1e-12) << k;
    EXPECT_TRUE(m.clouds.empty());
    EXPECT_EQ(m.totalPrecipitation, 0);
    EXPECT_EQ(m.rainPressureMax, 0);
    EXPECT_EQ(m.rainPressureMin, 1020);
    EXPECT_EQ(m.leeCloudBase, 0);
    for (int k = 2; k <= 5; ++k) {
        SCOPED_TRACE(k);
        // Dry ascent keeps the sea-level water and cools at the dry rate.
        EXPECT_NEAR(m.S(6, k), m.S(6, 1), 1e-9);
        EXPECT_NEAR(m.S(3, k), 15 - m.S(2, k) * atm.tLapse, 1e-12);
        EXPECT_LT(m.S(5, k), 100);
    }
    for (int k = 6; k <= 9; ++k)
        for (int r = 1; r <= kRows; ++r) EXPECT_EQ(m.S(r, k), m.S(r, 10 - k)) << r << "," << k;
}

TEST_F(MountainModelTest, SaturatedSeaLevelAirCloudsFromTheFoot) {
    const MountainModel m = Run(30, 450, 450);
    EXPECT_EQ(m.zLCL, 0);
    EXPECT_EQ(m.tLCL, 15);
    EXPECT_EQ(m.pLCL, 1013);
    EXPECT_NEAR(m.S(5, 1), 100, 1e-9);
    for (int k = 2; k <= 5; ++k) {
        EXPECT_EQ(m.S(4, k), m.S(3, k)) << k;
        EXPECT_NEAR(m.S(5, k), 100, 1e-9) << k;
    }
    // The first segment starts at the sea-level station's own level with T0.
    ASSERT_FALSE(m.clouds.empty());
    EXPECT_EQ(m.clouds.front().kind, CloudPiece::WindwardPuff);
    EXPECT_EQ(m.clouds.front().height, 0);
    EXPECT_EQ(Count(m, CloudPiece::WindwardPuff), ExpectedWindwardSteps(m));
    EXPECT_EQ(Count(m, CloudPiece::SummitCap), 4);
}

TEST_F(MountainModelTest, StationExactlyAtTheCloudBaseIsUnsaturated) {
    const MountainModel m = Run(10, 450, 430);
    ASSERT_EQ(m.zLCL, 0.25);
    ASSERT_EQ(m.S(2, 2), 0.25);
    // Station 2 is reached dry, its dew point held at the temperature.
    EXPECT_EQ(m.S(3, 2), 15 - 0.25 * atm.tLapse);
    EXPECT_EQ(m.S(4, 2), m.S(3, 2));
    EXPECT_NEAR(m.S(6, 2), m.S(6, 1), 0.01);
    // Station 3 steps from station 2's level and temperature, not from the cloud base.
    const int firstLevel = static_cast<int>(m.S(1, 2));
    // Station 2 leaves only its summit cap; station 3's first step is station 2's level.
    ASSERT_GE(m.clouds.size(), 2u);
    EXPECT_EQ(m.clouds[0].kind, CloudPiece::SummitCap);
    EXPECT_EQ(m.clouds[1].kind, CloudPiece::WindwardPuff);
    EXPECT_EQ(m.clouds[1].height, atm.InterpolatePressureLevelsFromProfiles(1, firstLevel));
    EXPECT_EQ(Count(m, CloudPiece::WindwardPuff), ExpectedWindwardSteps(m));
    for (int k = 3; k <= 5; ++k) EXPECT_EQ(m.S(4, k), m.S(3, k)) << k;
    EXPECT_LT(m.S(3, 3), m.S(3, 2));
}

// Pieces come in the model's order: each station's puffs, then its cap; the lee last.
TEST_F(MountainModelTest, CloudPiecesFollowTheAirflow) {
    const int settings[][3] = {{40, 550, 450}, {10, 450, 430}};
    for (const auto& s : settings) {
        SCOPED_TRACE(s[0]);
        const MountainModel m = Run(s[0], s[1], s[2]);
        int caps = 0;
        bool lee = false;
        double last = -1;
        for (const CloudPiece& c : m.clouds) {
            if (c.kind == CloudPiece::SummitCap) {
                EXPECT_FALSE(lee);
                EXPECT_EQ(c.height, m.mtnHeight);
                ++caps;
            } else if (c.kind == CloudPiece::WindwardPuff) {
                EXPECT_FALSE(lee);
                EXPECT_GE(c.height, last);  // rising, a level repeated where segments meet
                last = c.height;
            } else {
                lee = true;
            }
        }
        EXPECT_EQ(caps, 4);
        EXPECT_EQ(m.clouds.back().kind, CloudPiece::LeePuff);
    }
}

TEST_F(MountainModelTest, RainFallsOnTheWindwardSlopeAndLeavesARainShadow) {
    const MountainModel m = Run(40, 550, 450);
    ASSERT_GT(m.totalPrecipitation, 0);
    // Once a station precipitates, every station above it does.
    int first = 0;
    for (int k = 2; k <= 5; ++k)
        if (m.S(7, k) > 0 && first == 0) first = k;
    ASSERT_GT(first, 0);
    for (int k = first; k <= 5; ++k) EXPECT_GT(m.S(7, k), 0) << k;
    // The air leaves the summit with its saturation water plus the critical cloud water.
    EXPECT_DOUBLE_EQ(m.remainingWater, m.S(6, 1) - m.totalPrecipitation);
    EXPECT_NEAR(m.remainingWater, m.S(6, 5) + kCriticalMixingRatio, 1e-9);
    EXPECT_GT(m.rainPressureMax, m.rainPressureMin);
    EXPECT_LE(m.rainPressureMax, m.pLCL);
    EXPECT_GE(m.rainPressureMin, std::trunc(m.S(1, 5)));
    // Rain shadow: the lee cloud ends higher than the windward one began.
    EXPECT_GT(m.leeCloudBase, m.zLCL);
    EXPECT_LT(m.leeCloudBase, m.mtnHeight);

    int firstDry = 0;
    for (int j = 6; j <= 9; ++j)
        if (m.S(2, j) < m.leeCloudBase && firstDry == 0) firstDry = j;
    ASSERT_GT(firstDry, 6);
    for (int j = 6; j < firstDry; ++j) EXPECT_EQ(m.S(5, j), 100) << j;
    EXPECT_DOUBLE_EQ(m.S(3, firstDry), (m.leeCloudBase - m.S(2, firstDry)) * atm.tLapse + m.leeBaseTemperature);
    for (int j = firstDry; j <= 9; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(m.S(6, j), m.remainingWater);
        EXPECT_LT(m.S(6, j), m.S(6, 1));
        EXPECT_LT(m.S(5, j), 100);
        if (j > firstDry) {
            EXPECT_DOUBLE_EQ(m.S(3, j), (m.S(2, j - 1) - m.S(2, j)) * atm.tLapse + m.S(3, j - 1));
        }
    }
    // Foehn: the lee foot is warmer and drier than the windward foot.
    EXPECT_GT(m.S(3, 9), m.S(3, 1));
    EXPECT_LT(m.S(4, 9), m.S(4, 1));

    // The figures the page's guidance quotes.
    EXPECT_NEAR(m.tLCL, 12.81, 0.005);
    EXPECT_EQ(m.rainPressureMax, 748);
    EXPECT_EQ(m.rainPressureMin, 616);
    EXPECT_NEAR(m.totalPrecipitation, 2.81, 0.005);
    EXPECT_NEAR(m.leeCloudBase, 2.64, 0.005);
    EXPECT_NEAR(m.S(3, 9), 31.54, 0.005);
}

TEST_F(MountainModelTest, LeeCloudDownToTheFootKeepsTheLeeSaturated) {
    const MountainModel m = Run(10, 550, 550);
    ASSERT_GT(m.totalPrecipitation, 0);
    EXPECT_EQ(m.leeCloudBase, 0);
    EXPECT_EQ(m.leeBaseTemperature, m.S(3, 9));
    for (int j = 6; j <= 9; ++j) {
        EXPECT_EQ(m.S(5, j), 100) << j;
        EXPECT_LE(m.S(4, j), m.S(3, j)) << j;
        EXPECT_EQ(m.S(7, j), 0) << j;
    }
}

TEST_F(MountainModelTest, ClearLeeWhenTheDescentHasNoSaturatedStep) {
    MountainModel m = Run(40, 550, 450);
    // Rain that leaves the air exactly saturated at the summit: no cloud to evaporate.
    m.totalPrecipitation = m.S(6, 1) - m.S(6, 5);
    m.clouds.clear();
    atm.dTdP = 1e6;  // whatever another calculation left behind
    DescendLeeAfterRain(atm, m);
    EXPECT_TRUE(m.clouds.empty());
    EXPECT_EQ(m.leeCloudBase, m.S(2, 5));
    EXPECT_EQ(m.leeBaseTemperature, m.S(3, 5));
    EXPECT_DOUBLE_EQ(m.S(3, 6), (m.S(2, 5) - m.S(2, 6)) * atm.tLapse + m.S(3, 5));
    for (int j = 6; j <= 9; ++j) {
        SCOPED_TRACE(j);
        EXPECT_TRUE(std::isfinite(m.S(3, j)));
        EXPECT_LE(m.S(4, j), m.S(3, j));
        EXPECT_LT(m.S(5, j), 100.0 + 1e-9);
    }
}

// The lee base sits where the descending cloud has just evaporated its last water:
// saturated air at the base holds less than what is left, and one more warming step
// from the base's temperature holds at least all of it.
TEST_F(MountainModelTest, LeeBaseIsWhereTheLastCloudWaterEvaporates) {
    const int settings[][3] = {{40, 550, 450}, {90, 600, 500}, {60, 450, 420}, {20, 550, 530}};
    for (const auto& s : settings) {
        SCOPED_TRACE(::testing::Message() << s[0] << " " << s[1] << " " << s[2]);
        const MountainModel m = Run(s[0], s[1], s[2]);
        ASSERT_GT(m.totalPrecipitation, 0);
        const int steps = Count(m, CloudPiece::LeePuff);
        ASSERT_GT(steps, 0);
        ASSERT_GT(m.leeCloudBase, 0);
        ASSERT_LT(m.leeCloudBase, m.S(2, 5));
        const double remaining = m.S(6, 1) - m.totalPrecipitation;
        EXPECT_DOUBLE_EQ(m.remainingWater, remaining);

        const int lastLevel = static_cast<int>(m.S(1, 5)) + steps;
        const double baseTemperature = m.leeBaseTemperature;
        EXPECT_DOUBLE_EQ(m.leeCloudBase, atm.InterpolatePressureLevelsFromProfiles(1, lastLevel - 1));
        atm.CalculateMixingRatiosRelativeHumidity(lastLevel - 1, baseTemperature, baseTemperature);
        EXPECT_LT(atm.MixingRatio, remaining);
        atm.CalculatedTdPsaturated(lastLevel, baseTemperature);
        const double stepTemperature = baseTemperature + atm.dTdP;
        atm.CalculateMixingRatiosRelativeHumidity(lastLevel, stepTemperature, stepTemperature);
        EXPECT_GE(atm.MixingRatio, remaining);
    }
}

TEST_F(MountainModelTest, InputsOutsideTheSlidersAreHeldAtTheirLimits) {
    struct Case {
        int h, t, td;  // given
        int H, T, Td;  // as the sliders could hold them
    };
    const Case cases[] = {
        {10, 300, 400, 10, 300, 300}, {5, -20, -50, 10, 0, 0}, {120, 700, 650, 90, 600, 600}, {0, 450, 350, 10, 450, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.h << " " << c.t << " " << c.td);
        const MountainModel got = Run(c.h, c.t, c.td);
        const MountainModel want = Run(c.H, c.T, c.Td);
        EXPECT_EQ(got.table, want.table);
        EXPECT_EQ(got.zLCL, want.zLCL);
        EXPECT_GE(got.zLCL, 0);
        EXPECT_EQ(got.clouds.size(), want.clouds.size());
    }
}

TEST_F(MountainModelTest, InvariantsHoldAcrossTheSliders) {
    int raining = 0, clouded = 0;
    for (int h = 10; h <= 90; h += 10)
        for (int t = 0; t <= 600; t += 50)
            for (int td = 0; td <= t; td += 50) {
                SCOPED_TRACE(::testing::Message() << h << " " << t << " " << td);
                const MountainModel m = Run(h, t, td);
                for (int r = 1; r <= kRows; ++r)
                    for (int k = 1; k <= kStations; ++k) ASSERT_TRUE(std::isfinite(m.S(r, k))) << r << "," << k;
                for (int k = 1; k <= 4; ++k) {
                    ASSERT_EQ(m.S(1, k), m.S(1, 10 - k));
                    ASSERT_EQ(m.S(2, k), m.S(2, 10 - k));
                    ASSERT_EQ(m.stationOffset[k], -m.stationOffset[10 - k]);
                }
                ASSERT_EQ(m.S(2, 1), 0);
                ASSERT_EQ(m.S(2, 9), 0);
                ASSERT_EQ(m.S(2, 5), m.mtnHeight);
                double rowSum = 0;
                for (int k = 1; k <= kStations; ++k) {
                    ASSERT_LE(m.S(4, k), m.S(3, k)) << k;
                    ASSERT_GE(m.S(7, k), 0) << k;
                    ASSERT_LE(m.S(5, k), 100 + 1e-9) << k;
                    rowSum += m.S(7, k);
                }
                for (int k : {1, 6, 7, 8, 9}) ASSERT_EQ(m.S(7, k), 0) << k;
                ASSERT_NEAR(rowSum, m.totalPrecipitation, 1e-12);
                ASSERT_GE(m.zLCL, 0);
                ASSERT_GE(m.leeCloudBase, 0);
                ASSERT_LE(m.leeCloudBase, m.mtnHeight);
                // Cloud pieces: only above the cloud base, and at real altitudes.
                const bool cloud = m.mtnHeight > m.zLCL;
                ASSERT_EQ(Count(m, CloudPiece::SummitCap), cloud ? 4 : 0);
                ASSERT_EQ(Count(m, CloudPiece::WindwardPuff), ExpectedWindwardSteps(m));
                for (const CloudPiece& c : m.clouds) {
                    ASSERT_TRUE(std::isfinite(c.height));
                    ASSERT_GE(c.height, 0);
                    ASSERT_LE(c.height, m.mtnHeight + 0.03);  // the summit's whole-millibar level
                }
                raining += m.totalPrecipitation > 0;
                clouded += cloud;
            }
    EXPECT_GT(raining, 100);
    EXPECT_GT(clouded, raining);
}

}  // namespace
}  // namespace ostrevan::mountains
