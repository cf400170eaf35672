/*
 * Computes the meteorological model: moist-air formulas in mb, °C and g/kg, look-ups in the stored
 * profiles, conversion of one profile onto the environment column, and the lifting of a parcel up
 * the parcel column. Both columns are indexed by whole millibars, so element k is k mb and higher
 * levels have smaller indices. CalculateParcelAscent fills the parcel column up to top, and
 * buoyancy and the height look-ups then read what it and the last conversion left. Several methods
 * answer through members such as the humidity trio, dTdP, the z values and pLCL, and the next call
 * overwrites them.
 */
#include "physics/atmosphere.h"

#include <cmath>
#include <limits>

#include "physics/number_text.h"

namespace ostrevan {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Dry-adiabatic exponent, to five decimals.
constexpr double kDryExponent = 0.28571;
}  // namespace

// Constants come first because the profile loader subtracts Tk and calls the humidity formulas;
// the environment grid must exist before the conversion, which compares against eP.
Atmosphere::Atmosphere() {
    // The model's part of the window's open routine, in its order.
    SetPhysicalConstants();
    SetParcelPressureGrid();
    LoadAtmosphericProfileData();
    SetEnvironmentPressureGrid();
    ConvertAtmProfileToPressureLevels(1);
    SetPiAndDtR();
}

void Atmosphere::SetPhysicalConstants() {
    gravity = 9.8076;
    Tk = 273.15;
    tLapse = 9.749105367793241;
    tdLapse = 1.7491053677932413;
    Rd = 287.053;
    epsilonGG = 0.622;
    epsilonGkG = 622;
    Cpd = 1004;
    Lv = 2501000;
    En = 2.718281828;
    cLog10 = 1 / std::log(10.0);
}

void Atmosphere::SetPiAndDtR() {
    Pi = 3.141592654;
    DtR = Pi / 180;
}

void Atmosphere::SetParcelPressureGrid() {
    for (int k = 0; k <= kTopLevel; ++k) pP[k] = k;
}

void Atmosphere::SetEnvironmentPressureGrid() {
    for (int k = 0; k <= kTopLevel; ++k) eP[k] = k;
}

void Atmosphere::Message(const std::string& text) const {
    if (ShowMessage) ShowMessage(text);
}

// ---------------------------------------------------------------- moist air

double Atmosphere::CalculateAirDensity(double P, double T, double e) const {
    // Pressure goes to Pa and temperature to K, and the dry density is reduced by 0.378 e / P; P =
    // 1000, T = 15, e = 0 gives 100000 / (287.053 * 288.15) ≈ 1.209 kg/m³.
    double q1 = (P * 100) / (287.053 * (T + Tk));
    double q2 = ((0.378 * e) * 100) / (P * 100);
    return q1 * (1 - q2);
}

double Atmosphere::CalculateVaporPressure(double T) const {
    // Saturation vapour pressure in mb comes from two formulas that meet at -40 °C; the warm one
    // gives 6.113 at 0 °C.
    if (T < -40) {
        double x = (23.036 - T / 333.7) * (T / (279.82 + T));
        return 6.1114999999999995 * std::pow(En, x);
    }
    if (T >= -40) {
        double x = ((1 / Tk) - (1 / (Tk + T))) * 5423;
        return 6.1129999999999995 * std::pow(En, x);
    }
    return kNaN;  // a temperature that is not a number
}

void Atmosphere::CalculateMixingRatiosRelativeHumidity(double P, double T, double Td) {
    // Vapour pressure comes from the dew point and its saturated value from the temperature; each
    // gives w = 622 e / (P - e) in g/kg, and RH is their ratio in percent.
    VaporPressure = CalculateVaporPressure(Td);
    double es = CalculateVaporPressure(T);
    MixingRatio = (epsilonGkG * VaporPressure) / (P - VaporPressure);
    double ws = (epsilonGkG * es) / (P - es);
    RelativeHumidity = (100 * MixingRatio) / ws;
}

double Atmosphere::CalculateDewpointTemperature(double P, double w, double T) const {
    double Pk = P / 10;
    double wk = w / 1000;
    // Inverts the vapour-pressure formula with P in kPa and w in kg/kg: r is the vapour pressure
    // over 0.6113 kPa, and the warm k is 1/5423, the exponent's factor in CalculateVaporPressure.
    double k = (T < -40) ? 0.00016289297931259162 : 0.00018439977872026554;
    double r = (wk * Pk) / (0.6113 * (wk + epsilonGG));
    return 1 / ((1 / Tk) - std::log(r) * k) - Tk;
}

void Atmosphere::CalculatedTdPsaturated(double P, double T) {
    // Moist-adiabatic temperature change per mb, worked in kPa and scaled by 0.1; the positive
    // result goes to dTdP, which the saturated ascent subtracts for each millibar.
    double es = CalculateVaporPressure(T);
    double esk = es / 10;
    double Pk = P / 10;
    double ws = (epsilonGG * esk) / (Pk - esk);
    double cp = (1 + 1.84 * ws) * Cpd;
    double Tkel = T + Tk;
    double numerator = (Rd / cp) * Tkel + (Lv / cp) * ws;
    double c = ((Lv * Lv) * epsilonGG) / Rd;
    double denominator = Pk * (1 + (c * ws) / ((cp * Tkel) * Tkel));
    dTdP = (numerator / denominator) * 0.1;
}

double Atmosphere::CalculateVirtualTemperature(double T, double w) const {
    // Returns kelvin, which is why the dry ascent stores pT + Tk in pTv.
    return (T + Tk) * (1 + (w / 1000) * 0.61);
}

double Atmosphere::CalculateZhypsometric(double z0, double P0, double P1, double Tv0, double Tv1) const {
    // Height is in km: a mean Tv of 288 K from 1013 to 1012 mb adds 29.27 * 288 * ln(1013/1012) /
    // 1000 ≈ 0.0083 km.
    double a = ((Rd / gravity) * (Tv0 + Tv1)) / 2;
    return z0 + (a * std::log(P0 / P1)) / 1000;
}

// ---------------------------------------------------------------- profiles

double Atmosphere::InterpolateProfileData(int profile, int variable, double z) const {
    // Finds the first layer whose altitudes (variable 2) bracket z and interpolates linearly; a z
    // outside the profile gives 0.
    const long long n = nLevels[profile];
    for (long long i = 1; i <= n - 1; ++i) {
        double z0 = atmVariable(profile, i, 2);
        double z1 = atmVariable(profile, i + 1, 2);
        if (z0 <= z && z <= z1) {
            double v0 = atmVariable(profile, i, variable);
            double v1 = atmVariable(profile, i + 1, variable);
            return v0 + (z - z0) / ((z1 - z0) / (v1 - v0));
        }
    }
    return 0.0;
}

double Atmosphere::InterpolatePressureLevelsFromProfiles(int profile, double P) const {
    // The inverse look-up gives the altitude at pressure P, linear in pressure inside the
    // bracketing layer, or 0 outside the profile.
    const long long n = nLevels[profile];
    for (long long i = 1; i <= n - 1; ++i) {
        double p0 = atmVariable(profile, i, 1);
        double p1 = atmVariable(profile, i + 1, 1);
        if (p0 >= P && P >= p1) {
            double z0 = atmVariable(profile, i, 2);
            double z1 = atmVariable(profile, i + 1, 2);
            return (P - p0) * ((z1 - z0) / (p1 - p0)) + z0;
        }
    }
    return 0.0;
}

void Atmosphere::ConvertAtmProfileToPressureLevels(int profile) {
    // Walks whole-millibar levels b down from the truncated surface pressure while stepping
    // through layers i: a level inside the current layer is interpolated and b moves up, and a
    // level above the layer's top advances i instead. A surface of 1013.25 starts at b = 1013.
    const long long n = nLevels[profile];
    iSfcP = static_cast<long long>(std::trunc(atmVariable(profile, 1, 1)));
    long long b = iSfcP;
    long long i = 1;
    while (i <= n - 1) {
        const double Pi0 = atmVariable(profile, i, 1);
        const double Pi1 = atmVariable(profile, i + 1, 1);
        if (b >= 0 && Pi0 >= eP[b] && eP[b] >= Pi1) {
            const double d = Pi0 - eP[b];
            const double T0 = atmVariable(profile, i, 3), T1 = atmVariable(profile, i + 1, 3);
            const double Z0 = atmVariable(profile, i, 2), Z1 = atmVariable(profile, i + 1, 2);
            const double D0 = atmVariable(profile, i, 7), D1 = atmVariable(profile, i + 1, 7);
            // Linear in pressure: Pi0 = 1000, Pi1 = 900, T0 = 15 and T1 = 8 give level 950 a
            // temperature of 15 - 50 / (100 / 7) = 11.5.
            eT[b] = T0 - d / ((Pi0 - Pi1) / (T0 - T1));
            eZ[b] = Z0 - d / ((Pi0 - Pi1) / (Z0 - Z1));
            eD[b] = D0 - d / ((Pi0 - Pi1) / (D0 - D1));
            b = b - 1;
        } else {
            i = i + 1;
        }
    }
    // b ends one past the last level written, so iTopP is the smallest pressure filled.
    iTopP = b + 1;
}

// ---------------------------------------------------------------- parcel

void Atmosphere::CalculateParcelAscent(double P0, double T0, double Td0, int top) {
    const long long J = static_cast<long long>(std::trunc(P0));
    auto dryAdiabat = [&](long long k) {
        return std::pow(pP[k] / P0, kDryExponent) * (pT[J] + Tk) - Tk;
    };

    // Must precede every dryAdiabat call, which scales pT[J] in kelvin by (P / P0)^0.28571; the
    // column then fills from J toward smaller indices until top.
    pT[J] = T0;
    pTd[J] = Td0;
    pTdry[J] = T0;

    // A NaN dew point selects dry air, and every level keeps that NaN as its dew point.
    if (std::isnan(Td0)) {
        // Dry air: the dry adiabat all the way, no water vapour.
        pE[J] = 0;
        pW[J] = 0;
        pRH[J] = 0;
        pD[J] = CalculateAirDensity(pP[J], pT[J], pE[J]);
        pTv[J] = pT[J] + Tk;
        for (long long k = J - 1; k >= top; --k) {
            pT[k] = dryAdiabat(k);
            pTdry[k] = pT[k];
            pE[k] = 0;
            pW[k] = 0;
            pRH[k] = 0;
            pTd[k] = Td0;
            pD[k] = CalculateAirDensity(pP[k], pT[k], pE[k]);
            pTv[k] = pT[k] + Tk;
        }
    } else {
        CalculateMixingRatiosRelativeHumidity(pP[J], pT[J], pTd[J]);
        pE[J] = VaporPressure;
        pW[J] = MixingRatio;
        pRH[J] = RelativeHumidity;
        pD[J] = CalculateAirDensity(pP[J], pT[J], pE[J]);
        pTv[J] = CalculateVirtualTemperature(pT[J], pW[J]);

        // A dew point at or above the temperature is a saturated start; reading it
        // any other way would start the saturated ascent from an unfilled level.
        if (pTd[J] >= pT[J]) {
            iLCL = J;
            pLCL = static_cast<double>(J);
        } else {
            // Climbs one millibar at a time on the dry adiabat with the mixing ratio held,
            // recomputing dew point, vapour pressure P w / (w + 622) and RH, until RH is no longer
            // below 100. iLCL is then the level just below the first saturated one, whose values
            // the saturated loop overwrites.
            long long f = J;
            while (true) {
                if (!(pRH[f] < 100)) {
                    iLCL = f + 1;
                    pLCL = static_cast<double>(f + 1);
                    break;
                }
                f = f - 1;
                pT[f] = dryAdiabat(f);
                pTdry[f] = pT[f];
                pW[f] = pW[f + 1];
                pTd[f] = CalculateDewpointTemperature(pP[f], pW[f], pT[f]);
                pE[f] = pP[f] * pW[f] / (pW[f] + epsilonGkG);
                pRH[f] = 100 * pE[f] / CalculateVaporPressure(pT[f]);
                pD[f] = CalculateAirDensity(pP[f], pT[f], pE[f]);
                pTv[f] = CalculateVirtualTemperature(pT[f], pW[f]);
                // Above top, RH is forced to 100, which ends the climb with iLCL = top, so the
                // saturated loop fills no level.
                if (f < top) pRH[f] = 100;
            }
        }

        // Each saturated level takes the temperature of the level below minus dTdP, with dew point
        // equal to temperature and RH 100; pTdry continues the dry adiabat.
        for (long long k = iLCL - 1; k >= top; --k) {
            CalculatedTdPsaturated(pP[k + 1], pT[k + 1]);
            pT[k] = pT[k + 1] - dTdP;
            pTdry[k] = dryAdiabat(k);
            pTd[k] = pT[k];
            pE[k] = CalculateVaporPressure(pTd[k]);
            pW[k] = epsilonGkG * pE[k] / (pP[k] - pE[k]);
            pRH[k] = 100;
            pD[k] = CalculateAirDensity(pP[k], pT[k], pE[k]);
            pTv[k] = CalculateVirtualTemperature(pT[k], pW[k]);
        }
    }

    // Heights are km above the start level, not above sea level.
    pZ[J] = 0;
    for (long long k = J - 1; k >= top; --k) {
        pZ[k] = CalculateZhypsometric(pZ[k + 1], pP[k + 1], pP[k], pTv[k + 1], pTv[k]);
    }

    if (top == 50 && pZ[50] < 20) {
        Message("Altitude of 50 mb parcel is less than 20 km.  It was " + NumberText(pZ[50]) + " km.");
    }
}

void Atmosphere::CalculateBuoyancyProfile(int /*profile*/, int top) {
    // g (ρe − ρp) / ρp: ρe = 1.21 and ρp = 1.20 give 9.8076 * 0.01 / 1.2 ≈ 0.082 m/s², positive
    // where the parcel is lighter.
    for (long long k = iSfcP; k >= top; --k) {
        // Above the converted profile's top the environment holds an older profile's
        // values; the parcel has no environment there.
        if (k < iTopP) {
            pB[k] = kNaN;
            continue;
        }
        pB[k] = (eD[k] - pD[k]) * gravity / pD[k];
    }
}

namespace {
// Pressure at height z inside the layer between levels k and k - 1, by the hypsometric
// equation with that layer's mean virtual temperature.
double LayerPressure(const Atmosphere& a, long long k, double z) {
    // z lies above pZ[k], so the exponent is negative and the pressure falls below pP[k].
    return a.pP[k] * std::pow(a.En, 1000 * (a.pZ[k] - z) / ((a.Rd / a.gravity) * 0.5 * (a.pTv[k] + a.pTv[k - 1])));
}

// Where height z stands in the parcel column from level 1013 up: on level k itself
// (a level of exactly that height is looked for first), or inside the layer between
// levels k and k - 1; not found when neither.
struct HeightPlace {
    bool found = false;
    bool onLevel = false;
    long long k = 0;
};

HeightPlace FindHeight(const Atmosphere& a, double z, int top) {
    // Heights grow as k falls. The search starts at level 1013 whatever the ascent's start, and it
    // stops at k = 1 so that k - 1 stays an index.
    for (long long k = 1013; k >= top; --k)
        if (a.pZ[k] == z) return {true, true, k};
    for (long long k = 1013; k >= top - 1 && k >= 1; --k)
        if (a.pZ[k] < z && z < a.pZ[k - 1]) return {true, false, k};
    return {};
}
}  // namespace

void Atmosphere::CalculateParcelParameters(double z, int top) {
    const HeightPlace at = FindHeight(*this, z, top);
    if (!at.found) {
        Message("Problem: a pressure was not calculated for the height of air parcel, which was " + NumberText(z) +
                " km.");
        // Not found: leave a value that cannot be mistaken for a pressure.
        zP = kNaN;
        return;
    }
    const long long k = at.k;
    if (at.onLevel) {
        zP = pP[k];
        zT = pT[k];
        zTd = pTd[k];
        zRH = pRH[k];
        zW = pW[k];
        zD = pD[k];
        return;
    }
    // The other fields are linear in height: a z halfway between pZ[k] = 1.00 and pZ[k - 1] = 1.01
    // takes the mean of the two levels.
    zP = LayerPressure(*this, k, z);
    auto lerp = [&](const Column& v) { return v[k] + (z - pZ[k]) * (v[k - 1] - v[k]) / (pZ[k - 1] - pZ[k]); };
    zT = lerp(pT);
    zTd = lerp(pTd);
    zRH = lerp(pRH);
    zW = lerp(pW);
    zD = lerp(pD);
}

// Replaces the whole-millibar pLCL of CalculateParcelAscent with the pressure at height zLCL, or
// with NaN when the height is not found.
void Atmosphere::CalculatePressureLCL(double zLCL, int top) {
    const HeightPlace at = FindHeight(*this, zLCL, top);
    if (at.found) {
        pLCL = at.onLevel ? pP[at.k] : LayerPressure(*this, at.k, zLCL);
        return;
    }
    Message("Problem: a pressure was not calculated for the height of LCL, which was " + NumberText(zLCL) + " km.");
    pLCL = kNaN;
}

}  // namespace ostrevan
