/*
 * Builds the properties table as positioned texts in drawing order: a title, eight row labels, a
 * parcel column at the chosen level and a surface column at kSurfaceLevel. Values that are not
 * finite print kDoesntExist.
 */
#include "tabs/gaslaw/gaslaw_table.h"

#include <cmath>

#include "platform/format.h"
#include "tabs/gaslaw/gaslaw_coupling.h"

namespace ostrevan::gaslaw {

const char* const kDoesntExist = "Doesn't Exist";

std::string ValueText(double value, const char* mask, const char* unit) {
    if (!std::isfinite(value)) return kDoesntExist;
    return Format(value, mask) + unit;
}

std::string PlainText(double value, const char* unit) {
    if (!std::isfinite(value)) return kDoesntExist;
    return Str(value) + unit;
}

std::string DewPointText(double dewPoint, double Tk) {
    if (!std::isfinite(dewPoint) || dewPoint <= -Tk) return kDoesntExist;
    return Format(dewPoint, "-##.0") + "ºC";
}

std::vector<TableText> PropertiesTable(const Atmosphere& atm, int parcelLevel, double centerX, int H) {
    const int k = parcelLevel;
    // Rows step 22 pixels from H - 180: with H = 600, row 1 sits at 442 and row 8 at 596. The
    // column titles sit on row 0.
    const double top = static_cast<double>(H - 180);  // whole pixels first
    auto row = [top](int n) { return top + 22.0 * n; };

    const double labelX = centerX - 250;
    const double parcelX = centerX - 30;
    const double surfaceX = centerX + 120;

    // Below the cloud base the parcel keeps the surface mixing ratio; it never shows more.
    const double m = atm.pW[k] > atm.pW[kSurfaceLevel] ? atm.pW[kSurfaceLevel] : atm.pW[k];
    // The warming is the parcel's temperature above its dry-adiabatic one, shown as 0 when
    // negative.
    double warming = atm.pT[k] - atm.pTdry[k];
    if (warming < 0) warming = 0;

    std::vector<TableText> t;
    // That is 1 title, 8 labels, 9 parcel texts and 8 surface texts.
    t.reserve(26);
    t.push_back({" Atmospheric Properties", centerX - 10, top - 22});
    const char* labels[8] = {"              Altitude = ",
                             "             Pressure = ",
                             "        Temperature = ",
                             "Dew Point Temperature = ",
                             "       Relative Humidity = ",
                             "           Mixing Ratio = ",
                             "             Density = ",
                             "Warming by Relase of Latent Heat = "};
    for (int n = 1; n <= 8; ++n) t.push_back({labels[n - 1], labelX, row(n)});

    t.push_back({"Within Parcel", parcelX, top, true});
    t.push_back({ValueText(atm.pZ[k], "##.000", " km"), parcelX, row(1)});
    t.push_back({PlainText(atm.pP[k], " mb"), parcelX, row(2)});
    t.push_back({ValueText(atm.pT[k], "-##.0", "ºC"), parcelX, row(3)});
    t.push_back({DewPointText(atm.pTd[k], atm.Tk), parcelX, row(4)});
    t.push_back({ValueText(atm.pRH[k], "###.0", "%"), parcelX, row(5)});
    t.push_back({ValueText(m, "##.00", " g/kg"), parcelX, row(6)});
    t.push_back({ValueText(atm.pD[k], "#.00", " kg/m^3"), parcelX, row(7)});
    // Only the parcel column has row 8, and it sits at centerX + 60 rather than parcelX.
    t.push_back({ValueText(warming, "-##.0", "ºC"), centerX + 60, row(8)});

    t.push_back({"At Surface", surfaceX, top, true});
    // The surface altitude is fixed text, not read from pZ.
    t.push_back({"    0 km", surfaceX, row(1)});
    t.push_back({PlainText(atm.pP[kSurfaceLevel], " mb"), surfaceX, row(2)});
    t.push_back({ValueText(atm.pT[kSurfaceLevel], "-##.0", "ºC"), surfaceX, row(3)});
    t.push_back({DewPointText(atm.pTd[kSurfaceLevel], atm.Tk), surfaceX, row(4)});
    t.push_back({ValueText(atm.pRH[kSurfaceLevel], "###.0", "%"), surfaceX, row(5)});
    t.push_back({ValueText(atm.pW[kSurfaceLevel], "##.00", " g/kg"), surfaceX, row(6)});
    t.push_back({ValueText(atm.pD[kSurfaceLevel], "#.00", " kg/m^3"), surfaceX, row(7)});
    return t;
}

}  // namespace ostrevan::gaslaw
