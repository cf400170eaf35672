#include "tabs/cloudbasics/cloudbasics_table.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/format.h"
#include "tabs/cloudbasics/cloudbasics_layout.h"

namespace ostrevan::cloudbasics {

namespace {

// A column filled by another page may hold values that are not numbers.
std::string ValueText(double value, const char* mask, const char* unit) {
    if (!std::isfinite(value)) return "Doesn't Exist";
    return Format(value, mask) + unit;
}

// The title, the heading, the nine labels and the nine values of rows 3 to 11
// at their places.
std::vector<TableText> LayOutTable(std::array<std::string, 9> values, double plotRight, double H) {
    const double top = H / 4;
    const double labelX = plotRight + 50;
    const double valueX = labelX + 165;
    const double headingX = labelX + 82.5;
    auto row = [top](int n) { return top + 25.0 * n; };

    std::vector<TableText> t;
    t.reserve(20);
    t.push_back({"Atmospheric Properties", headingX, row(1)});
    t.push_back({"      Within Air Parcel      ", headingX, row(2)});
    const char* labels[9] = {"         Pressure = ",     "          Altitude = ", "     Temperature = ",
                             "        Dew Point = ",     "              RH = ",  "     Mixing Ratio = ",
                             "Condensed Water = ",       "Condensation Warming = ", "         Density = "};
    for (int n = 3; n <= 11; ++n) t.push_back({labels[n - 3], labelX, row(n)});
    // The warming value stands 20 pixels right of the others.
    for (int n = 3; n <= 11; ++n)
        t.push_back({std::move(values[static_cast<size_t>(n - 3)]), n == 10 ? valueX + 20 : valueX, row(n)});
    return t;
}

}  // namespace

std::vector<TableText> PropertiesTable(const Atmosphere& atm, int parcelLevel, double condensationWarming,
                                       double plotRight, double H) {
    const int k = parcelLevel;
    const double surfaceW = atm.pW[kSurfaceLevel];
    // At or below the cloud base the parcel still holds all its surface vapour.
    const bool belowCloud = k >= atm.pLCL;
    // Just above the base the saturated mixing ratio can come out a hair above the
    // surface value; the parcel never holds more water than it started with.
    const double mixing = belowCloud || atm.pW[k] > surfaceW ? surfaceW : atm.pW[k];
    // A missing mixing ratio stays missing rather than reading as no water.
    const double lost = surfaceW - atm.pW[k];
    const double condensed = lost < 0 ? 0 : lost;

    return LayOutTable({ValueText(atm.pP[k], "####.0", " mb"), ValueText(atm.pZ[k], "##.000", " km"),
                       ValueText(atm.pT[k], "-##.0", "ºC"), ValueText(atm.pTd[k], "-##.0", "ºC"),
                       ValueText(atm.pRH[k], "###.0", "%"), ValueText(mixing, "##.00", " g/kg"),
                       belowCloud ? std::string("0.00 g/kg") : ValueText(condensed, "##.00", " g/kg"),
                       ValueText(condensationWarming, "-##.0", "ºC"), ValueText(atm.pD[k], "#.00", " kg/m^3")},
                      plotRight, H);
}

std::vector<TableText> WidestPropertiesTable(char digit, double plotRight, double H) {
    // '0' stands for any digit. Four digits of pressure (1013 mb), two of height (the
    // warmest parcel is past 13 km at 200 mb), three of temperature (the coldest
    // falls below -110 ºC), 100 % humidity, under 30 g/kg of water, under 100 ºC
    // of warming (about 51 at most) and under 10 kg/m^3 of density.
    std::array<std::string, 9> values = {"0000.0 mb",  "00.000 km",  "-000.0ºC", "-000.0ºC",   "000.0%",
                                         "00.00 g/kg", "00.00 g/kg", "00.0ºC",   "0.00 kg/m^3"};
    for (std::string& v : values)
        for (char& c : v)
            if (c == '0') c = digit;
    return LayOutTable(std::move(values), plotRight, H);
}

}  // namespace ostrevan::cloudbasics
