// The mountain airflow model: air forced from sea level up the windward slope of
// a mountain and down its lee, observed at nine stations. It keeps no state: every
// drawing of the Mountains diagram runs it afresh from the three sliders.
#pragma once

#include <array>
#include <vector>

#include "physics/atmosphere.h"

namespace ostrevan::mountains {

constexpr int kStations = 9;  // 1 windward foot, 5 summit, 9 lee foot
constexpr int kRows = 7;      // pressure, altitude, T, Td, RH, mixing ratio, precipitation
constexpr double kCriticalMixingRatio = 2.5;  // cloud water the air keeps, g/kg

// Slider ranges the model is defined for.
constexpr int kMinHeightValue = 10, kMaxHeightValue = 90;
constexpr int kMinSeaLevelValue = 0, kMaxSeaLevelValue = 600;

// One piece of cloud the drawing must draw, in the order the model reached it.
struct CloudPiece {
    enum Kind {
        WindwardPuff,  // one saturated millibar of the windward ascent
        SummitCap,     // the cap over the summit, after each windward station
        LeePuff,       // one millibar of lee cloud: the saturated descent, or the mirrored windward cloud
    };
    Kind kind;
    double height;  // km: the step's altitude; the summit for the cap
};

struct MountainModel {
    // The station table, indexed from 1: rows 1..7, stations 1..9.
    double& S(int row, int station) { return table[row][station]; }
    double S(int row, int station) const { return table[row][station]; }
    std::array<std::array<double, kStations + 1>, kRows + 1> table{};

    double mtnHeight = 0;                           // km
    std::array<double, kStations + 1> stationOffset{};  // box units from the summit, windward positive
    double T0 = 0, Td0 = 0;                         // ºC at sea level
    double zLCL = 0;                                // km, windward cloud base
    double tLCL = 0;                                // ºC
    double pLCL = 0;                                // mb
    double rainPressureMax = 0;                     // mb; 0 when nothing rains out
    double rainPressureMin = 1020;                  // mb; 1020 when nothing rains out
    double totalPrecipitation = 0;                  // g/kg
    double remainingWater = 0;                      // g/kg the air holds after the windward rain
    double leeCloudBase = 0;                        // km; 0 when the lee cloud reaches the foot or there is no rain
    double leeBaseTemperature = 0;                  // ºC at leeCloudBase (station 9's when the base is 0)

    std::vector<CloudPiece> clouds;  // in drawing order
};

// Runs the whole model for the three slider values: MtnHeightScrollBarE (10..90,
// tenths of a km), SfcTempScrollBarE and SfcTdScrollBarE (0..600, value / 10 - 30
// ºC). Values outside the sliders' ranges are held at the nearest end, and a dew
// point above the temperature at the temperature, which the page's handlers
// guarantee anyway. Uses the atmosphere's profile 1 and its formula scratch
// fields (dTdP, MixingRatio, ...); writes nothing else of it. The caller stores
// tLCL and pLCL where the window keeps them.
MountainModel RunMountainModel(Atmosphere& atm, int heightValue, int tempValue, int tdValue);

// The lee side after windward rain, on a model whose windward stations and
// totalPrecipitation are set: the saturated descent with its cloud puffs, the
// lee cloud base and lee stations 6..9. Part of RunMountainModel; separate so
// that a descent without any saturated step can be checked.
void DescendLeeAfterRain(Atmosphere& atm, MountainModel& m);

}  // namespace ostrevan::mountains
