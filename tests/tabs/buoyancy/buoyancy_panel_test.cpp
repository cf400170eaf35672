// The explanation panel's decision: every branch, as one table of cases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "physics/atmosphere.h"
#include "tabs/buoyancy/buoyancy_panel.h"

namespace ostrevan::buoyancy {
namespace {

// Both values stand for read-outs that do not exist. The cases expect the text "Doesn't Exist"
// where they are used, never a printed nan or inf.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

using Lines = std::vector<PanelLine>;

// Joins two runs of lists: the lists of b come after those of a.
Lines operator+(Lines a, const Lines& b) {
    // Each of b's list numbers is raised by one past a's last list number, or by 0 when a is
    // empty, so list numbers keep rising across a join. For example, if a ends with list 0,
    // Rising's lists 0 and 1 become 1 and 2.
    const int after = a.empty() ? 0 : a.back().list + 1;
    // Each line is a copy, so raising its list number leaves the caller's b untouched.
    for (PanelLine line : b) {
        line.list += after;
        a.push_back(line);
    }
    return a;
}

const Lines kSurface = {{4, "Since the surface air parcel is denser than"},
                        {5, "the surrounding air, the parcel remains at"},
                        {6, "the surface, and sky conditions don't"},
                        {7, "change. Clear skies remain clear, or if"},
                        {8, "clouds have been advected in by winds"},
                        {9, "aloft, they remain."}};
// Fog is expected only where the dew point equals the temperature (tdValue 450), never where it
// lies above it.
const Lines kFog = {{4, "A thin layer of fog remains at the Earth's"},
                    {5, "surface.  If night time, the air near the"},
                    {6, "ground stops cooling due to the release "},
                    {7, "of latent heat of condensation."}};
const Lines kNoCloud = {{6, "The buoyant surface air rises but it"},
                        {7, "doesn't create a cloud.  Rather, it warms"},
                        {8, "and adds water vapor to air above, "},
                        {9, "aiding future cloud development if"},
                        {10, "the surface air continues warming."}};
const Lines kSnow = {{6, "Snow possibly falling from cloud so"},
                     {7, "the air parcel loses water vapor but"},
                     {8, "retains the latent heat of deposition."}};
const Lines kSnowBelow = {{10, "Falling snow sublimates in dry air below"},
                          {11, "cloud cooling and adding water vapor"},
                          {12, "to the air below."}};
const Lines kRain = {{6, "Rain possibly falling from cloud so"},
                     {7, "the air parcel loses water vapor but"},
                     {8, "retains the latent heat of condensation."}};
const Lines kRainBelow = {{10, "Falling rain evaporates in dry air below"},
                          {11, "cloud cooling and adding water vapor"},
                          {12, "to the air below."}};
const Lines kIce = {{6, "Due to temperatures < -40ºC throughout cloud,"}, {7, "cloud consists of ice crystals."}};
const Lines kMixed = {{6, "Due to temperatures above and below -40ºC"},
                      {7, "within cloud, both water droplets and ice"},
                      {8, "crystals make up the cloud."}};
const Lines kDroplets = {{6, "Due to temperatures > -40ºC throughout cloud,"},
                         {7, "cloud consists of water droplets, supercooled where below 0ºC."}};

// The buoyancy is expected with its sign always shown, no leading zero and two decimals. For
// example, 0.25 gives "+.25 m/s^2" and 1.234 gives "+1.23 m/s^2".
Lines Buoyancy(const char* number) { return {{2, std::string(" Surface Parcel's Buoyancy = ") + number}}; }
// Two read-outs: two lists of one line each.
Lines Rising(const char* base, const char* top) {
    // Base and top are printed with three decimals, so 1.2 becomes "1.200 km" and 0.571 becomes
    // ".571 km".
    return {{3, std::string("      Altitude Cloud Forms = ") + base, 0},
            {4, std::string("Altitude Parcel Stops Rising = ") + top, 1}};
}
Lines RisingAir(const char* top) {
    return {{9, "The rising air adds heat and water molecules from"},
            {10, std::string("the surface to air at ") + top}};
}

// A rising parcel with a cloud from 900 mb up to 500 mb, base at 1.2 km, top at 5.6 km.
PanelInputs Cloud() {
    PanelInputs in;
    in.sfcBuoyancy = 0.25;
    in.tempValue = 450;
    in.tdValue = 333;
    in.iSfcP = 1013;
    in.iLCL = 900;
    in.iTop = 500;
    in.zLCL = 1.2;
    in.zTop = 5.6;
    in.tLCL = 3.5;
    in.tTop = -20;
    in.wSfc = 6;
    in.wTop = 4;
    return in;
}

// what labels failures through SCOPED_TRACE, and lines is the whole expected panel, in order.
struct Case {
    const char* what;
    PanelInputs in;
    Lines lines;
};

// Each case states only what it changes from Cloud(), and the lambda edits a fresh copy.
template <typename Change>
PanelInputs With(Change change) {
    PanelInputs in = Cloud();
    change(in);
    return in;
}

TEST(BuoyancyPanel, DecisionTable) {
    // Cases without a parcel top set iTop to -1. The boundaries are all present: buoyancy 0, -0.0
    // and -0.0021; temperatures -40 and -40.1; base heights 2.0 and 2.001 km; a top below the base
    // (950 > 900 mb), which gives no cloud; and a top equal to the base. The sign of a rounded
    // buoyancy follows whether the value is below zero. So -0.0021 prints "-.00", while -0.0,
    // which is not below zero, prints "+.00". Of the two surface-level bases, the one with zLCL 0
    // drops the lines below the cloud and the one with zLCL 2.5 keeps them.
    const Case cases[] = {
        {"not buoyant, unsaturated: stays at the surface",
         With([](PanelInputs& i) { i.sfcBuoyancy = -0.05; i.iTop = -1; }),
         Buoyancy("-.05 m/s^2") + kSurface},
        {"buoyancy exactly 0 with the dew point below: stays",
         With([](PanelInputs& i) { i.sfcBuoyancy = 0; i.iTop = -1; }),
         Buoyancy("+.00 m/s^2") + kSurface},
        {"a buoyancy below zero that rounds to zero keeps the minus of its verdict",
         With([](PanelInputs& i) { i.sfcBuoyancy = -0.0021; i.iTop = -1; }),
         Buoyancy("-.00 m/s^2") + kSurface},
        {"a negative zero is no buoyancy below zero",
         With([](PanelInputs& i) { i.sfcBuoyancy = -0.0; i.iTop = -1; }),
         Buoyancy("+.00 m/s^2") + kSurface},
        {"a small negative buoyancy over fog",
         With([](PanelInputs& i) { i.sfcBuoyancy = -0.004; i.iTop = -1; i.tdValue = 450; }),
         Buoyancy("-.00 m/s^2") + kFog},
        {"a small positive buoyancy rises with a plus",
         With([](PanelInputs& i) { i.sfcBuoyancy = 0.004; i.wTop = 5; }),
         Buoyancy("+.00 m/s^2") + Rising("1.200 km", "5.600 km") + kDroplets + RisingAir("5.60 km")},
        {"a negative buoyancy of one and more",
         With([](PanelInputs& i) { i.sfcBuoyancy = -1.005; i.iTop = -1; }),
         Buoyancy("-1.01 m/s^2") + kSurface},
        {"not buoyant and saturated: fog",
         With([](PanelInputs& i) { i.sfcBuoyancy = -0.3; i.iTop = -1; i.tdValue = 450; }),
         Buoyancy("-.30 m/s^2") + kFog},
        {"no buoyancy number, saturated: fog",
         With([](PanelInputs& i) { i.sfcBuoyancy = kNaN; i.iTop = -1; i.tdValue = 450; }),
         Buoyancy("Doesn't Exist") + kFog},
        {"no buoyancy number, unsaturated: nothing more",
         With([](PanelInputs& i) { i.sfcBuoyancy = kNaN; i.iTop = -1; }), Buoyancy("Doesn't Exist")},
        {"not buoyant, dew point above the temperature: nothing more",
         With([](PanelInputs& i) { i.sfcBuoyancy = -0.3; i.iTop = -1; i.tdValue = 460; }), Buoyancy("-.30 m/s^2")},
        {"rises without a cloud",
         With([](PanelInputs& i) { i.iTop = 950; i.zTop = 0.571; }),
         Buoyancy("+.25 m/s^2") + Rising("1.200 km", ".571 km") + kNoCloud},
        {"low base, rain falling below the cloud",
         With([](PanelInputs& i) { i.wTop = 2.9; }),
         Buoyancy("+.25 m/s^2") + Rising("1.200 km", "5.600 km") + kRain + kRainBelow},
        {"low base at 2.0 km, exactly 3.0 g/kg lost: rain",
         With([](PanelInputs& i) { i.zLCL = 2.0; i.wSfc = 7.5; i.wTop = 4.5; }),
         Buoyancy("+.25 m/s^2") + Rising("2.000 km", "5.600 km") + kRain + kRainBelow},
        {"low base on the surface level: rain without the lines below",
         With([](PanelInputs& i) { i.iLCL = 1013; i.zLCL = 0; i.wTop = 1; i.tdValue = 450; }),
         Buoyancy("+.25 m/s^2") + Rising(".000 km", "5.600 km") + kRain},
        {"low base at -40: snow",
         With([](PanelInputs& i) { i.tLCL = -40; i.wTop = 2; }),
         Buoyancy("+.25 m/s^2") + Rising("1.200 km", "5.600 km") + kSnow + kSnowBelow},
        {"high base on the surface level: snow with the lines below",
         With([](PanelInputs& i) { i.iLCL = 1013; i.zLCL = 2.5; i.tLCL = -45; i.wSfc = 3.5; i.wTop = 0.2; }),
         Buoyancy("+.25 m/s^2") + Rising("2.500 km", "5.600 km") + kSnow + kSnowBelow},
        {"high base, rain",
         With([](PanelInputs& i) { i.zLCL = 2.001; i.wTop = 3; }),
         Buoyancy("+.25 m/s^2") + Rising("2.001 km", "5.600 km") + kRain + kRainBelow},
        {"high base at -40, no precipitation: ice",
         With([](PanelInputs& i) { i.zLCL = 3; i.tLCL = -40; i.tTop = -50; i.wTop = 5; }),
         Buoyancy("+.25 m/s^2") + Rising("3.000 km", "5.600 km") + kIce + RisingAir("5.60 km")},
        {"high base, top at -40: mixed",
         With([](PanelInputs& i) { i.zLCL = 3; i.tLCL = -10; i.tTop = -40; i.wTop = 5; }),
         Buoyancy("+.25 m/s^2") + Rising("3.000 km", "5.600 km") + kMixed + RisingAir("5.60 km")},
        {"high base, droplets",
         With([](PanelInputs& i) { i.zLCL = 3; i.tLCL = -10; i.tTop = -39.9; i.wTop = 5; }),
         Buoyancy("+.25 m/s^2") + Rising("3.000 km", "5.600 km") + kDroplets + RisingAir("5.60 km")},
        {"low base below -40: ice",
         With([](PanelInputs& i) { i.tLCL = -40.1; i.tTop = -50; i.wTop = 5; }),
         Buoyancy("+.25 m/s^2") + Rising("1.200 km", "5.600 km") + kIce + RisingAir("5.60 km")},
        {"low base at -40, top below: mixed",
         With([](PanelInputs& i) { i.tLCL = -40; i.tTop = -40.5; i.wTop = 5; }),
         Buoyancy("+.25 m/s^2") + Rising("1.200 km", "5.600 km") + kMixed + RisingAir("5.60 km")},
        {"low base at -40, top at -40: ice",
         With([](PanelInputs& i) { i.tLCL = -40; i.tTop = -40; i.wTop = 5; }),
         Buoyancy("+.25 m/s^2") + Rising("1.200 km", "5.600 km") + kIce + RisingAir("5.60 km")},
        {"low base, top at -40: droplets",
         With([](PanelInputs& i) { i.tTop = -40; i.wTop = 5; }),
         Buoyancy("+.25 m/s^2") + Rising("1.200 km", "5.600 km") + kDroplets + RisingAir("5.60 km")},
        {"cloud top at the base counts as a cloud",
         With([](PanelInputs& i) { i.iTop = 900; i.zTop = 1.2; i.wTop = 5.5; }),
         Buoyancy("+.25 m/s^2") + Rising("1.200 km", "1.200 km") + kDroplets + RisingAir("1.20 km")},
        {"saturated and buoyant: rising from the surface",
         With([](PanelInputs& i) { i.tdValue = 450; i.iLCL = 1013; i.zLCL = 0.05; i.wTop = 5.9; }),
         Buoyancy("+.25 m/s^2") + Rising(".050 km", "5.600 km") + kDroplets + RisingAir("5.60 km")},
        {"water lost not a number: ends after line 4",
         With([](PanelInputs& i) { i.wTop = kNaN; }), Buoyancy("+.25 m/s^2") + Rising("1.200 km", "5.600 km")},
        {"cloud base without an altitude: ends after line 4",
         With([](PanelInputs& i) { i.zLCL = kNaN; }),
         Buoyancy("+.25 m/s^2") + Rising("Doesn't Exist", "5.600 km")},
        {"cloud top without an altitude: no inf or nan",
         With([](PanelInputs& i) { i.zTop = kInf; i.wTop = 5; }),
         Buoyancy("+.25 m/s^2") + Rising("1.200 km", "Doesn't Exist") + kDroplets + RisingAir("Doesn't Exist")},
        {"large buoyancy, two-digit altitude",
         With([](PanelInputs& i) { i.sfcBuoyancy = 1.234; i.zTop = 12.3456; i.wTop = 5; }),
         Buoyancy("+1.23 m/s^2") + Rising("1.200 km", "12.346 km") + kDroplets + RisingAir("12.35 km")},
    };
    // Sizes are asserted before the element loop so it never indexes past either vector.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Lines got = ExplanationLines(c.in);
        ASSERT_EQ(got.size(), c.lines.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].n, c.lines[i].n) << i;
            EXPECT_EQ(got[i].text, c.lines[i].text) << i;
            // Which lines read as one paragraph: the mixed list and the rising-air
            // lines meet without an empty line but stay two.
            EXPECT_EQ(got[i].list, c.lines[i].list) << i;
        }
    }
}

// The expected pairs give x + 50 for PanelX and H/4 + 25 per line for PanelLineY. For example,
// 687/4 + 2*25 = 221.75, and 700/4 + 12*25 = 475.
TEST(BuoyancyPanel, LinePositions) {
    EXPECT_DOUBLE_EQ(PanelX(317), 367);
    EXPECT_DOUBLE_EQ(PanelLineY(687, 2), 221.75);
    EXPECT_DOUBLE_EQ(PanelX(400), 450);
    EXPECT_DOUBLE_EQ(PanelLineY(700, 2), 225);
    EXPECT_DOUBLE_EQ(PanelLineY(700, 12), 475);
}

// One pixel per character, so that the breaks can be counted by eye.
double OnePerCharacter(const std::string& text) { return static_cast<double>(text.size()); }

TEST(BuoyancyPanel, AParagraphWithALineTooWideIsWrappedAsAWhole) {
    struct Placed {
        const char* text;
        double y;
    };
    const struct {
        const char* what;
        Lines lines;
        std::vector<Placed> placed;
    } cases[] = {
        {"all fit: the lines stand on their own rows",
         {{2, "aa bb", 0}, {4, "cc", 1}, {6, "dd ee", 2}},
         {{"aa bb", 225}, {"cc", 275}, {"dd ee", 325}}},
        {"a paragraph that fits keeps its lines, short as they are",
         {{6, "aa", 0}, {7, "bb", 0}, {8, "cc", 0}},
         {{"aa", 325}, {"bb", 350}, {"cc", 375}}},
        {"one break moves the rest down one pitch, over the empty row too",
         {{2, "aa bb", 0}, {4, "cc dd ee", 1}, {6, "ff", 2}, {9, "gg hh", 3}},
         {{"aa bb", 225}, {"cc dd", 275}, {"ee", 300}, {"ff", 350}, {"gg hh", 425}}},
        {"the lines of a paragraph flow into one another: no short line but the last",
         {{6, "aa bb cc dd ee", 0}, {7, "ff gg hh", 0}, {9, "ii", 0}},
         {{"aa bb", 325}, {"cc dd", 350}, {"ee ff", 375}, {"gg hh", 400}, {"ii", 450}}},
        {"a line that fits is joined when another line of its paragraph is too wide",
         {{9, "aa bb cc", 0}, {10, "dd", 0}},
         {{"aa bb", 400}, {"cc dd", 425}}},
        {"an empty row parts two groups of one list",
         {{6, "aa bb cc", 0}, {7, "dd", 0}, {9, "ee", 0}, {10, "ff", 0}},
         {{"aa bb", 325}, {"cc dd", 350}, {"ee", 400}, {"ff", 425}}},
        {"consecutive lines of two lists are two paragraphs",
         {{7, "aa bb cc", 0}, {8, "dd", 1}},
         {{"aa bb", 350}, {"cc", 375}, {"dd", 400}}},
        {"blanks at a join are one blank; the first line keeps its indent",
         {{6, " aa  ", 0}, {7, "  b cc", 0}},
         {{" aa b", 325}, {"cc", 350}}},
        {"a paragraph that takes fewer rows moves the rest up, keeping the empty row",
         {{6, "a", 0}, {7, "b", 0}, {8, "c", 0}, {9, "dddddd", 0}, {11, "ee", 1}},
         {{"a b c", 325}, {"dddddd", 350}, {"ee", 400}}},
    };
    // Sizes are asserted first, so the index loop stays inside both vectors.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // 700 is the surface height behind the y positions, 5 the row width, and OnePerCharacter
        // the measure.
        const std::vector<PlacedLine> got = PlacePanelLines(c.lines, 700, 5, OnePerCharacter);
        ASSERT_EQ(got.size(), c.placed.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, c.placed[i].text) << i;
            EXPECT_DOUBLE_EQ(got[i].y, c.placed[i].y) << i;
        }
    }
}

// The expected values show where each input comes from. Buoyancy and water are read at the surface
// level (1013), base height and temperature at atm->iLCL, and top height and temperature at the
// top level. The last argument passes through as wTop.
TEST(BuoyancyPanel, ReadsTheTopOnlyWhenThereIsOne) {
    auto atm = std::make_unique<Atmosphere>();
    atm->pB[1013] = 0.2;
    atm->iLCL = 900;
    atm->eZ[900] = 1.1;
    atm->pT[900] = 2;
    atm->pW[1013] = 7;
    atm->eZ[600] = 4.4;
    atm->pT[600] = -15;
    const PanelInputs top = ReadPanelInputs(*atm, 450, 333, 1013, 600, 5);
    EXPECT_EQ(top.sfcBuoyancy, 0.2);
    EXPECT_EQ(top.zLCL, 1.1);
    EXPECT_EQ(top.tLCL, 2);
    EXPECT_EQ(top.wSfc, 7);
    EXPECT_EQ(top.zTop, 4.4);
    EXPECT_EQ(top.tTop, -15);
    EXPECT_EQ(top.wTop, 5);
    // A top of -1 means no top, so the top's height and temperature come back as NaN rather than
    // values read from a level.
    const PanelInputs none = ReadPanelInputs(*atm, 450, 333, 1013, -1, 0);
    EXPECT_TRUE(std::isnan(none.zTop));
    EXPECT_TRUE(std::isnan(none.tTop));
}

}  // namespace
}  // namespace ostrevan::buoyancy
