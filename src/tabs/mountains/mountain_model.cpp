/*
 * Computes the airflow in one pass. StationGeometry places nine stations symmetrically about the
 * summit, with pressures from profile 1. RunMountainModel sets the sea-level air and its cloud
 * base, then walks windward stations 2..5: dry below the base, in 1-mb saturated steps above it,
 * raining out water beyond kCriticalMixingRatio. After rain the lee descends saturated and then
 * dry; without rain it copies the windward side. Atmosphere calls leave results in shared fields
 * (dTdP, MixingRatio, RelativeHumidity), so each is read straight after the call that sets it.
 */
#include "tabs/mountains/mountain_model.h"

#include <algorithm>
#include <cmath>

namespace ostrevan::mountains {

namespace {

constexpr int kProfile = 1;  // all altitudes and pressures follow the standard atmosphere
constexpr int kPressure = 1;

// Truncation of a positive pressure to its whole-millibar level.
int Level(double p) { return static_cast<int>(p); }

double PressureAt(const Atmosphere& atm, double z) { return atm.InterpolateProfileData(kProfile, kPressure, z); }
double AltitudeOf(const Atmosphere& atm, double p) { return atm.InterpolatePressureLevelsFromProfiles(kProfile, p); }

void StationGeometry(Atmosphere& atm, MountainModel& m, int heightValue) {
    m.mtnHeight = heightValue / 10.0;
    m.stationOffset[1] = 4;
    const double slopeAngle = std::atan(m.mtnHeight / m.stationOffset[1]);
    m.S(2, 1) = 0;
    m.S(1, 1) = PressureAt(atm, m.S(2, 1));
    for (int k = 2; k <= 5; ++k) {
        m.stationOffset[k] = m.stationOffset[k - 1] - 1;
        m.S(2, k) = m.mtnHeight - m.stationOffset[k] * std::tan(slopeAngle);
        m.S(1, k) = PressureAt(atm, m.S(2, k));
    }
    for (int k = 6; k <= 9; ++k) {
        m.S(1, k) = m.S(1, 10 - k);
        m.S(2, k) = m.S(2, 10 - k);
        m.stationOffset[k] = -m.stationOffset[10 - k];
    }
}

// The saturated 1-mb steps from the cloud base, or from the station below, up to station k.
void SaturatedAscent(Atmosphere& atm, MountainModel& m, int k) {
    // When the cloud base lies above the previous station, the ascent starts at the base's
    // truncated level with tLCL. For example, pLCL 850.7 and a station at 799.6 give steps 850
    // down to 799 inclusive.
    int startLevel;
    double stepTemperature;
    if (m.zLCL > m.S(2, k - 1)) {
        startLevel = Level(m.pLCL);
        stepTemperature = m.tLCL;
    } else {
        startLevel = Level(m.S(1, k - 1));
        stepTemperature = m.S(3, k - 1);
    }
    const int endLevel = Level(m.S(1, k));
    for (int level = startLevel; level >= endLevel; --level) {
        const double stepPressure = level;
        // dTdP is read right after this call; the temperature falls by it on each 1-mb step.
        atm.CalculatedTdPsaturated(stepPressure, stepTemperature);
        stepTemperature = stepTemperature - atm.dTdP;
        const double stepHeight = AltitudeOf(atm, stepPressure);
        // Passing the temperature as the dew point as well gives the saturated mixing ratio.
        atm.CalculateMixingRatiosRelativeHumidity(stepPressure, stepTemperature, stepTemperature);
        // Widens the band of pressures where the condensed sea-level vapour reaches the critical
        // amount.
        if (m.S(6, 1) - atm.MixingRatio >= kCriticalMixingRatio) {
            m.rainPressureMax = std::max(m.rainPressureMax, stepPressure);
            m.rainPressureMin = std::min(m.rainPressureMin, stepPressure);
        }
        m.clouds.push_back({CloudPiece::WindwardPuff, stepHeight});
    }
    m.S(3, k) = stepTemperature;
    m.S(4, k) = m.S(3, k);
}

void WindwardStation(Atmosphere& atm, MountainModel& m, int k) {
    if (m.zLCL >= m.S(2, k)) {
        // At or below the cloud base: dry-adiabatic, with the sea-level mixing ratio.
        m.S(3, k) = m.S(3, 1) - m.S(2, k) * atm.tLapse;
        m.S(4, k) = std::min(atm.CalculateDewpointTemperature(m.S(1, k), m.S(6, 1), m.S(3, k)), m.S(3, k));
    } else {
        SaturatedAscent(atm, m, k);
    }
    // When the summit is above the cloud base, each of the four windward stations adds a cap.
    if (m.mtnHeight > m.zLCL) m.clouds.push_back({CloudPiece::SummitCap, m.mtnHeight});

    atm.CalculateMixingRatiosRelativeHumidity(m.S(1, k), m.S(3, k), m.S(4, k));
    m.S(5, k) = atm.RelativeHumidity;
    m.S(6, k) = atm.MixingRatio;

    // Cloud water beyond the critical amount falls out here.
    m.S(7, k) = m.S(6, 1) - m.totalPrecipitation - m.S(6, k);
    if (m.S(7, k) > kCriticalMixingRatio) {
        m.S(7, k) = m.S(7, k) - kCriticalMixingRatio;
        m.totalPrecipitation = m.totalPrecipitation + m.S(7, k);
    } else {
        m.S(7, k) = 0;
    }
}

// Unsaturated lee station j holding the remaining water at temperature S(3, j).
void DryLeeStation(Atmosphere& atm, MountainModel& m, int j) {
    m.S(6, j) = m.remainingWater;
    m.S(4, j) = std::min(atm.CalculateDewpointTemperature(m.S(1, j), m.S(6, j), m.S(3, j)), m.S(3, j));
    atm.CalculateMixingRatiosRelativeHumidity(m.S(1, j), m.S(3, j), m.S(4, j));
    m.S(5, j) = atm.RelativeHumidity;
    m.S(7, j) = 0;
}

// Without rain the lee retraces the windward side: the cloud mirrored, then the stations.
void MirrorLee(Atmosphere& atm, MountainModel& m) {
    m.remainingWater = m.S(6, 1);
    if (m.mtnHeight > m.zLCL) {
        for (int p = Level(m.pLCL); p >= Level(m.S(1, 5)); --p)
            m.clouds.push_back({CloudPiece::LeePuff, AltitudeOf(atm, p)});
    }
    // Copies all seven rows; stationOffset keeps the signs StationGeometry gave it.
    for (int k = 6; k <= 9; ++k)
        for (int r = 1; r <= kRows; ++r) m.S(r, k) = m.S(r, 10 - k);
}

}  // namespace

void DescendLeeAfterRain(Atmosphere& atm, MountainModel& m) {
    m.remainingWater = m.S(6, 1) - m.totalPrecipitation;
    int leeLevel = Level(m.S(1, 5));
    double leeMixingRatio = m.S(6, 5);
    double stepTemperature = m.S(3, 5);
    int leeStation = 6;
    // The warming of the latest step, kept here rather than read back from the
    // shared field, which another calculation may have written since.
    bool stepped = false;
    double lastWarming = 0;

    // Steps down from the summit one millibar at a time, warming by dTdP, while the remaining
    // water exceeds what saturated air holds. Station 9 ends the walk.
    while (m.remainingWater > leeMixingRatio && leeStation < 10) {
        leeLevel = leeLevel + 1;
        const double stepPressure = leeLevel;
        atm.CalculatedTdPsaturated(stepPressure, stepTemperature);
        lastWarming = atm.dTdP;
        stepped = true;
        stepTemperature = stepTemperature + lastWarming;
        const double stepHeight = AltitudeOf(atm, stepPressure);
        atm.CalculateMixingRatiosRelativeHumidity(stepPressure, stepTemperature, stepTemperature);
        m.clouds.push_back({CloudPiece::LeePuff, stepHeight});
        leeMixingRatio = atm.MixingRatio;
        // A station within 1 mb of the step's level takes the saturated state; advancing
        // leeStation fills each station once.
        if (std::fabs(m.S(1, leeStation) - leeLevel) <= 1.0) {
            const int j = leeStation;
            m.S(3, j) = stepTemperature;
            m.S(4, j) = std::min(atm.CalculateDewpointTemperature(stepPressure, leeMixingRatio, stepTemperature),
                                 m.S(3, j));
            m.S(5, j) = 100;
            m.S(6, j) = leeMixingRatio;
            m.S(7, j) = 0;
            leeStation = leeStation + 1;
        }
    }

    if (leeStation >= 10) {
        m.leeCloudBase = 0;
        m.leeBaseTemperature = m.S(3, 9);
        return;
    }
    if (stepped) {
        // The cloud ended one step back.
        m.leeCloudBase = AltitudeOf(atm, leeLevel - 1);
        m.leeBaseTemperature = stepTemperature - lastWarming;
    } else {
        // Clear air from the summit down.
        m.leeCloudBase = m.S(2, 5);
        m.leeBaseTemperature = m.S(3, 5);
    }
    int j = leeStation;
    // The first unsaturated station warms dry-adiabatically from the lee cloud base to its own
    // altitude; each later station warms from the station above it.
    m.S(3, j) = (m.leeCloudBase - m.S(2, j)) * atm.tLapse + m.leeBaseTemperature;
    DryLeeStation(atm, m, j);
    for (j = leeStation + 1; j <= 9; ++j) {
        m.S(3, j) = (m.S(2, j - 1) - m.S(2, j)) * atm.tLapse + m.S(3, j - 1);
        DryLeeStation(atm, m, j);
    }
}

MountainModel RunMountainModel(Atmosphere& atm, int heightValue, int tempValue, int tdValue) {
    heightValue = std::clamp(heightValue, kMinHeightValue, kMaxHeightValue);
    tempValue = std::clamp(tempValue, kMinSeaLevelValue, kMaxSeaLevelValue);
    tdValue = std::clamp(tdValue, kMinSeaLevelValue, tempValue);

    MountainModel m;
    StationGeometry(atm, m, heightValue);

    m.totalPrecipitation = 0;
    // A slider value of 600 gives 30 ºC, and 0 gives -30 ºC.
    m.T0 = tempValue / 10.0 - 30;
    m.Td0 = tdValue / 10.0 - 30;
    m.S(3, 1) = m.T0;
    m.S(4, 1) = m.Td0;
    atm.CalculateMixingRatiosRelativeHumidity(m.S(1, 1), m.S(3, 1), m.S(4, 1));
    m.S(5, 1) = atm.RelativeHumidity;
    m.S(6, 1) = atm.MixingRatio;
    m.S(7, 1) = 0;

    // The base is where a temperature falling at tLapse meets a dew point falling at tdLapse; it
    // is 0 when the sea-level air is saturated.
    m.zLCL = (m.S(3, 1) - m.S(4, 1)) / (atm.tLapse - atm.tdLapse);
    m.tLCL = m.S(3, 1) - atm.tLapse * m.zLCL;
    m.pLCL = PressureAt(atm, m.zLCL);
    // These start inverted so that the first raining step sets both.
    m.rainPressureMax = 0;
    m.rainPressureMin = 1020;

    for (int k = 2; k <= 5; ++k) WindwardStation(atm, m, k);

    if (m.totalPrecipitation > 0)
        DescendLeeAfterRain(atm, m);
    else
        MirrorLee(atm, m);
    return m;
}

}  // namespace ostrevan::mountains
