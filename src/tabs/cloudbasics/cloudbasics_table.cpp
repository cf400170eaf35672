#include "tabs/cloudbasics/cloudbasics_table.h"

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

}  // namespace

std::vector<TableText> PropertiesTable(const Atmosphere& atm, int parcelLevel, double condensationWarming,
                                       double plotRight, double H) {
    const int k = parcelLevel;
    const double top = H / 4;
    const double labelX = plotRight + 50;
    const double valueX = labelX + 165;
    const double headingX = labelX + 82.5;
    auto row = [top](int n) { return top + 25.0 * n; };

    const double surfaceW = atm.pW[kSurfaceLevel];
    // At or below the cloud base the parcel still holds all its surface vapour.
    const bool belowCloud = k >= atm.pLCL;
    // Just above the base the saturated mixing ratio can come out a hair above the
    // surface value; the parcel never holds more water than it started with.
    const double mixing = belowCloud || atm.pW[k] > surfaceW ? surfaceW : atm.pW[k];
    // A missing mixing ratio stays missing rather than reading as no water.
    const double lost = surfaceW - atm.pW[k];
    const double condensed = lost < 0 ? 0 : lost;

    std::vector<TableText> t;
    t.reserve(20);
    t.push_back({"Atmospheric Properties", headingX, row(1), TableColumn::Heading});
    t.push_back({"      Within Air Parcel      ", headingX, row(2), TableColumn::Heading});
    const char* labels[9] = {"         Pressure = ",     "          Altitude = ", "     Temperature = ",
                             "        Dew Point = ",     "              RH = ",  "     Mixing Ratio = ",
                             "Condensed Water = ",       "Condensation Warming = ", "         Density = "};
    for (int n = 3; n <= 11; ++n) t.push_back({labels[n - 3], labelX, row(n), TableColumn::Label});

    auto value = [&t, &row](std::string text, double x, int n) {
        t.push_back({std::move(text), x, row(n), TableColumn::Value});
    };
    value(ValueText(atm.pP[k], "####.0", " mb"), valueX, 3);
    value(ValueText(atm.pZ[k], "##.000", " km"), valueX, 4);
    value(ValueText(atm.pT[k], "-##.0", "ºC"), valueX, 5);
    value(ValueText(atm.pTd[k], "-##.0", "ºC"), valueX, 6);
    value(ValueText(atm.pRH[k], "###.0", "%"), valueX, 7);
    value(ValueText(mixing, "##.00", " g/kg"), valueX, 8);
    value(belowCloud ? std::string("0.00 g/kg") : ValueText(condensed, "##.00", " g/kg"), valueX, 9);
    value(ValueText(condensationWarming, "-##.0", "ºC"), valueX + 20, 10);
    value(ValueText(atm.pD[k], "#.00", " kg/m^3"), valueX, 11);
    return t;
}

}  // namespace ostrevan::cloudbasics
