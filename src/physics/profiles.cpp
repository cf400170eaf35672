/*
 * Fills the stored profiles at start-up. The six climatological profiles come from tables of
 * pressure, temperature in K and water in ppmv, and profile 7 comes from a sounding of pressure,
 * altitude, temperature and dew point. Each profile gets its remaining variables from the model's
 * humidity and density formulas, so Tk and the other constants must be set first. The variable
 * slots are 1 pressure, 2 altitude in km, 3 temperature, 4 dew point, 5 relative humidity, 6
 * mixing ratio, 7 density and 8 a copy of pressure.
 */
#include "physics/atmosphere.h"
#include "physics/profile_data.h"

namespace ostrevan {

namespace {
const char* const kVariableNames[9] = {
    "",
    "              Pressure [mb]             ",
    "Altitude above Sea Level [km]",
    "          Temperature [ºC]           ",
    " Dew Point Temperature [ºC] ",
    "      Relative Humidity [%]       ",
    "         Mixing Ratio [g/kg]         ",
    "          Density [kg/m^3]           ",
    "            Pressure [mb]              ",
};

const char* const kProfileNames[8] = {
    "",
    "          U. S. Standard Atmosphere            ",
    "      Tropical (15ºN) - Yearly Average        ",
    "Mid-Latitude (45ºN) - Summer Average",
    "  Mid-Latitude (45ºN) - Winter Average  ",
    "  Sub-Arctic (60ºN) - Summer Average  ",
    "   Sub-Arctic (60ºN) - Winter Average    ",
    "    Moosonee, Ontario - Jan 31, 2019     ",
};
}  // namespace

void Atmosphere::LoadAtmosphericProfileData() {
    using namespace profile_data;
    nProfiles = 7;
    for (int v = 1; v <= 8; ++v) VariableName[v] = kVariableNames[v];

    // The tables are indexed [level][profile] from 0, and the model is indexed from 1.
    for (int p = 1; p <= 6; ++p) {
        ProfileName[p] = kProfileNames[p];
        for (int l = 1; l <= 21; ++l) {
            atmVariable(p, l, 1) = kPressure[l - 1][p - 1];
            atmVariable(p, l, 3) = kTemperatureK[l - 1][p - 1];
            atmVariable(p, l, 6) = kWaterPpmv[l - 1][p - 1];
        }
    }

    for (int p = 1; p <= 6; ++p) {
        for (int l = 1; l <= 21; ++l) {
            const double P = atmVariable(p, l, 1);
            // Altitude is set by level number: level l is l - 1 km, so the levels span 0 to 20 km.
            atmVariable(p, l, 2) = l - 1;
            atmVariable(p, l, 3) = atmVariable(p, l, 3) - Tk;
            // ppmv to g/kg through the molar masses of water and dry air.
            atmVariable(p, l, 6) = atmVariable(p, l, 6) * 0.001 * 18.016 / 28.964;
            // Temperature is already in °C here, as the humidity formulas expect; the dew point is
            // derived from the mixing ratio, the reverse of profile 7.
            const double T = atmVariable(p, l, 3);
            atmVariable(p, l, 4) = CalculateDewpointTemperature(P, atmVariable(p, l, 6), T);
            CalculateMixingRatiosRelativeHumidity(P, T, atmVariable(p, l, 4));
            atmVariable(p, l, 5) = RelativeHumidity;
            atmVariable(p, l, 7) = CalculateAirDensity(P, T, VaporPressure);
            atmVariable(p, l, 8) = P;
        }
        nLevels[p] = 21;
    }

    nLevels[7] = 109;
    ProfileName[7] = kProfileNames[7];
    for (int l = 1; l <= 109; ++l) {
        for (int v = 1; v <= 4; ++v) atmVariable(7, l, v) = kSounding[l - 1][v - 1];
    }

    for (long long p = 7; p <= nProfiles; ++p) {
        for (long long l = 1; l <= nLevels[p]; ++l) {
            const int pi = static_cast<int>(p), li = static_cast<int>(l);
            // Sounding altitudes are divided by 1000 onto the kilometre scale of variable 2.
            atmVariable(pi, li, 2) = atmVariable(pi, li, 2) / 1000;
            CalculateMixingRatiosRelativeHumidity(atmVariable(pi, li, 1), atmVariable(pi, li, 3),
                                                  atmVariable(pi, li, 4));
            atmVariable(pi, li, 5) = RelativeHumidity;
            atmVariable(pi, li, 6) = MixingRatio;
            atmVariable(pi, li, 7) = CalculateAirDensity(atmVariable(pi, li, 1), atmVariable(pi, li, 3), VaporPressure);
            atmVariable(pi, li, 8) = atmVariable(pi, li, 1);
        }
    }
}

}  // namespace ostrevan
