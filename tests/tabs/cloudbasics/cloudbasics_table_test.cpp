// The parcel's properties table: positions and the strings at the surface, at
// the cloud base and above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "physics/atmosphere.h"
#include "platform/format.h"
#include "tabs/cloudbasics/cloudbasics_layout.h"
#include "tabs/cloudbasics/cloudbasics_table.h"

namespace ostrevan::cloudbasics {
namespace {

class PropertiesTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        atm = std::make_unique<Atmosphere>();
        atm->CalculateParcelAscent(1013, 20, 10, 198);
    }
    // The nine values of rows 3 to 11 at a level of the design parcel.
    std::vector<std::string> Values(int level) const {
        const auto t = PropertiesTable(*atm, level, CondensationWarming(*atm, level), 400, 685);
        std::vector<std::string> v;
        for (size_t n = 11; n < t.size(); ++n) v.push_back(t[n].text);
        return v;
    }
    std::unique_ptr<Atmosphere> atm;
};

TEST_F(PropertiesTableTest, LayoutOnCanvasAndExport) {
    struct Case {
        double plotRight, H;
        double label, value, warming, heading, firstBaseline;
    };
    for (const Case& c : {Case{400, 685, 450, 615, 635, 532.5, 196.25}, Case{500, 700, 550, 715, 735, 632.5, 200}}) {
        const auto t = PropertiesTable(*atm, 850, 0, c.plotRight, c.H);
        ASSERT_EQ(t.size(), 20u);
        EXPECT_EQ(t[0].text, "Atmospheric Properties");
        EXPECT_EQ(t[1].text, "      Within Air Parcel      ");
        for (int n = 0; n < 2; ++n) {
            EXPECT_DOUBLE_EQ(t[n].x, c.heading);
            EXPECT_DOUBLE_EQ(t[n].y, c.firstBaseline + 25 * n);
        }
        for (int row = 3; row <= 11; ++row) {
            SCOPED_TRACE(row);
            const TableText& label = t[row - 1];
            const TableText& value = t[row + 8];
            EXPECT_DOUBLE_EQ(label.x, c.label);
            EXPECT_DOUBLE_EQ(label.y, c.firstBaseline + 25 * (row - 1));
            EXPECT_EQ(label.text.back(), ' ');
            EXPECT_EQ(label.text[label.text.size() - 2], '=');
            EXPECT_DOUBLE_EQ(value.x, row == 10 ? c.warming : c.value);
            EXPECT_DOUBLE_EQ(value.y, label.y);
        }
        EXPECT_DOUBLE_EQ(t.back().y, c.firstBaseline + 250);
    }
    const auto t = PropertiesTable(*atm, 850, 0, 400, 685);
    const char* labels[9] = {"         Pressure = ", "          Altitude = ", "     Temperature = ",
                             "        Dew Point = ", "              RH = ",  "     Mixing Ratio = ",
                             "Condensed Water = ",   "Condensation Warming = ", "         Density = "};
    for (int n = 0; n < 9; ++n) EXPECT_EQ(t[2 + n].text, labels[n]);
}

TEST_F(PropertiesTableTest, SurfaceCloudBaseAndAbove) {
    const int base = static_cast<int>(atm->iLCL);
    ASSERT_EQ(base, 874);
    const std::string surfaceW = Format(atm->pW[1013], "##.00") + " g/kg";

    const auto surface = Values(1013);
    EXPECT_EQ(surface[0], "1013.0 mb");
    EXPECT_EQ(surface[1], ".000 km");
    EXPECT_EQ(surface[2], "20.0ºC");
    EXPECT_EQ(surface[3], "10.0ºC");
    EXPECT_EQ(surface[5], surfaceW);
    EXPECT_EQ(surface[6], "0.00 g/kg");
    EXPECT_EQ(surface[7], ".0ºC");
    EXPECT_EQ(surface[8], Format(atm->pD[1013], "#.00") + " kg/m^3");

    const auto atBase = Values(base);
    EXPECT_EQ(atBase[0], "874.0 mb");
    EXPECT_EQ(atBase[5], surfaceW);
    EXPECT_EQ(atBase[6], "0.00 g/kg");
    EXPECT_EQ(atBase[7], ".0ºC");

    // One millibar up the saturated mixing ratio comes out a hair above the
    // surface value: the parcel shows its surface water and nothing condensed.
    ASSERT_GT(atm->pW[base - 1], atm->pW[1013]);
    const auto above = Values(base - 1);
    EXPECT_EQ(above[4], "100.0%");
    EXPECT_EQ(above[5], surfaceW);
    EXPECT_EQ(above[6], ".00 g/kg");
    EXPECT_EQ(above[7], ".0ºC");  // 0.04 ºC of warming

    // Higher up the parcel has lost water.
    const auto high = Values(600);
    EXPECT_EQ(high[0], "600.0 mb");
    EXPECT_EQ(high[5], Format(atm->pW[600], "##.00") + " g/kg");
    EXPECT_EQ(high[6], Format(atm->pW[1013] - atm->pW[600], "##.00") + " g/kg");
    EXPECT_EQ(high[7], Format(atm->pT[600] - atm->pTdry[600], "-##.0") + "ºC");
    EXPECT_EQ(high[2], high[3]);  // saturated: the dew point is the temperature
}

TEST_F(PropertiesTableTest, SaturatedStartUsesTheParcelsOwnWaterAboveTheSurface) {
    atm->CalculateParcelAscent(1013, 15, 15, 198);
    ASSERT_EQ(atm->iLCL, 1013);
    EXPECT_EQ(Values(1013)[6], "0.00 g/kg");
    for (int level : {1012, 900, 500, 200}) {
        SCOPED_TRACE(level);
        const auto v = Values(level);
        EXPECT_EQ(v[5], Format(std::min(atm->pW[level], atm->pW[1013]), "##.00") + " g/kg");
        EXPECT_EQ(v[6], Format(std::max(0.0, atm->pW[1013] - atm->pW[level]), "##.00") + " g/kg");
    }
    EXPECT_NE(Values(500)[6], ".00 g/kg");
}

TEST_F(PropertiesTableTest, ValuesThatAreNotNumbersNeverShowAsText) {
    // A dew point of dry air, as another page may leave it in the column.
    atm->CalculateParcelAscent(1013, 20, std::numeric_limits<double>::quiet_NaN(), 198);
    for (int level : {1013, 700, 200}) {
        for (const TableText& t : PropertiesTable(*atm, level, CondensationWarming(*atm, level), 400, 685)) {
            EXPECT_EQ(t.text.find("NaN"), std::string::npos) << t.text;
            EXPECT_EQ(t.text.find("INF"), std::string::npos) << t.text;
        }
    }
}

TEST_F(PropertiesTableTest, MissingMixingRatioLeavesTheCondensedWaterUnknown) {
    // Above the cloud base the condensed water is the surface water less the
    // parcel's own; when either is missing so is the difference.
    struct Case {
        int missingLevel;
        bool mixingShown;
    } const cases[] = {{600, false}, {1013, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missingLevel);
        SetUp();
        atm->pW[static_cast<size_t>(c.missingLevel)] = std::numeric_limits<double>::quiet_NaN();
        const auto v = Values(600);
        EXPECT_EQ(v[5], c.mixingShown ? Format(atm->pW[600], "##.00") + " g/kg" : "Doesn't Exist");
        EXPECT_EQ(v[6], "Doesn't Exist");
    }
}

// The widest table stands for every value the page shows: each value text, its
// digits read as '0', can be had from its row's widest text by leaving characters
// out, so in a font whose widest digit stands in, no value is wider. Each widest
// text is also reached, so the table moves no further than the page needs. The
// sliders' whole range: levels 200 to 1013 mb, surface temperature and dew point
// -20 to 30 ºC, the dew point never above the temperature, on a 5 ºC grid.
TEST(WidestPropertiesTableTest, CoversAndReachesEveryValueOfThePagesRange) {
    auto shape = [](std::string text) {
        for (char& c : text)
            if (c >= '0' && c <= '9') c = '0';
        return text;
    };
    auto within = [](const std::string& text, const std::string& widest) {
        size_t k = 0;
        for (char c : widest)
            if (k < text.size() && text[k] == c) ++k;
        return k == text.size();
    };
    const std::vector<TableText> widest = WidestPropertiesTable('0', 400, 685);
    const std::vector<TableText> places = PropertiesTable(Atmosphere(), 1013, 0, 400, 685);
    ASSERT_EQ(widest.size(), places.size());
    for (size_t i = 0; i < widest.size(); ++i) {
        EXPECT_DOUBLE_EQ(widest[i].x, places[i].x) << i;
        EXPECT_DOUBLE_EQ(widest[i].y, places[i].y) << i;
        if (i < 11) {
            EXPECT_EQ(widest[i].text, places[i].text);
        }
    }
    EXPECT_EQ(WidestPropertiesTable('8', 400, 685)[11].text, "8888.8 mb");

    std::vector<bool> reached(widest.size(), false);
    auto atm = std::make_unique<Atmosphere>();
    for (int T = -20; T <= 30; T += 5)
        for (int Td = -20; Td <= T; Td += 5) {
            atm->CalculateParcelAscent(1013, T, Td, 198);
            for (int level = 1013; level >= 200; --level) {
                const auto t = PropertiesTable(*atm, level, CondensationWarming(*atm, level), 400, 685);
                for (size_t i = 11; i < t.size(); ++i) {
                    const std::string s = shape(t[i].text);
                    if (!within(s, shape(widest[i].text))) {
                        ADD_FAILURE() << T << " " << Td << " " << level << ": \"" << t[i].text
                                      << "\" is wider than \"" << widest[i].text << "\"";
                        return;
                    }
                    if (s == shape(widest[i].text)) reached[i] = true;
                }
            }
        }
    for (size_t i = 11; i < widest.size(); ++i) EXPECT_TRUE(reached[i]) << widest[i].text;
}

TEST(CondensationWarmingTest, NeverNegativeNorNotANumber) {
    Atmosphere atm;
    atm.pT[500] = -20;
    atm.pTdry[500] = -30;
    EXPECT_DOUBLE_EQ(CondensationWarming(atm, 500), 10);
    atm.pT[500] = -31;
    EXPECT_EQ(CondensationWarming(atm, 500), 0);
    atm.pT[500] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(CondensationWarming(atm, 500), 0);
}

}  // namespace
}  // namespace ostrevan::cloudbasics
