// The atmospheric model: constants, the stored profiles, the moist-air formulas,
// the parcel and environment columns on the whole-millibar grid, and the results
// that the multi-valued calculations leave behind for their callers.
//
// Knows nothing of Qt. The window owns exactly one Atmosphere; diagrams read it
// and handlers call it.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace ostrevan {

class Atmosphere {
public:
    static constexpr int kTopLevel = 1020;       // last index of the millibar grid
    static constexpr int kMaxProfile = 20;       // upper bound of the profile index
    static constexpr int kMaxLevel = 110;        // upper bound of the level index
    static constexpr int kMaxVariable = 8;       // upper bound of the variable index

    using Column = std::array<double, kTopLevel + 1>;

    // Leaves the model in the state the window's open routine leaves it in:
    // constants, profiles, both pressure grids, profile 1 converted.
    Atmosphere();

    // Called with the text of the few messages the model shows (height check,
    // failed look-ups). The window routes them to a message box.
    std::function<void(const std::string&)> ShowMessage;

    // ---- Physical constants (set once at open) ----
    double gravity = 0;
    double Tk = 0;
    double tLapse = 0;
    double tdLapse = 0;
    double Rd = 0;
    double epsilonGG = 0;
    double epsilonGkG = 0;
    double Cpd = 0;
    double Lv = 0;
    double En = 0;
    double cLog10 = 0;
    double Pi = 0;
    double DtR = 0;

    // ---- Stored profiles ----
    long long nProfiles = 0;
    std::array<std::string, kMaxProfile + 1> ProfileName{};
    std::array<long long, kMaxProfile + 1> nLevels{};
    std::array<std::string, kMaxVariable + 1> VariableName{};
    // atmVariable(profile, level, variable)
    double& atmVariable(int profile, int level, int variable) {
        return atmVariable_[profile][level][variable];
    }
    double atmVariable(int profile, int level, int variable) const {
        return atmVariable_[profile][level][variable];
    }

    // ---- Parcel column ----
    Column pP{}, pT{}, pTd{}, pTdry{}, pTv{}, pW{}, pE{}, pZ{}, pRH{}, pD{}, pB{};
    long long iLCL = 0;
    double pLCL = 0;

    // ---- Environment column ----
    Column eP{}, eT{}, eD{}, eZ{};
    long long iSfcP = 0;
    // Lowest whole-millibar level that the last conversion wrote (the profile's top).
    // Levels above it hold what older conversions left and are not part of the profile.
    long long iTopP = 0;

    // ---- Humidity result (overwritten by every CalculateMixingRatiosRelativeHumidity) ----
    double VaporPressure = 0;
    double MixingRatio = 0;
    double RelativeHumidity = 0;

    // ---- Other method results ----
    double dTdP = 0;

    // ---- Look-up results (CalculateParcelParameters / CalculatePressureLCL) ----
    double zP = 0, zT = 0, zTd = 0, zRH = 0, zW = 0, zD = 0;

    // ---- Moist-air formulas ----
    double CalculateAirDensity(double P, double T, double e) const;
    double CalculateVaporPressure(double T) const;
    void CalculateMixingRatiosRelativeHumidity(double P, double T, double Td);
    double CalculateDewpointTemperature(double P, double w, double T) const;
    void CalculatedTdPsaturated(double P, double T);
    double CalculateVirtualTemperature(double T, double w) const;
    double CalculateZhypsometric(double z0, double P0, double P1, double Tv0, double Tv1) const;

    // ---- Profiles ----
    void LoadAtmosphericProfileData();
    double InterpolateProfileData(int profile, int variable, double z) const;
    double InterpolatePressureLevelsFromProfiles(int profile, double P) const;
    void ConvertAtmProfileToPressureLevels(int profile);

    // ---- Parcel ----
    void CalculateParcelAscent(double P0, double T0, double Td0, int top);
    void CalculateBuoyancyProfile(int profile, int top);
    void CalculateParcelParameters(double z, int top);
    void CalculatePressureLCL(double zLCL, int top);

    // Step 1 of the open routine: constants other than Pi and DtR.
    void SetPhysicalConstants();
    // The last step of the open routine.
    void SetPiAndDtR();
    // Both pressure grids: element k holds k.
    void SetParcelPressureGrid();
    void SetEnvironmentPressureGrid();

private:
    void Message(const std::string& text) const;

    double atmVariable_[kMaxProfile + 1][kMaxLevel + 1][kMaxVariable + 1] = {};
};

}  // namespace ostrevan
