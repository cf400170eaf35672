// The decisions of the Ideal Gas Law page's controls: the read-out texts, the
// saturation coupling of the temperature and water sliders and the two mutually
// exclusive check boxes. The window's handlers act on them.
#pragma once

#include <string>

#include "physics/atmosphere.h"

namespace ostrevan::gaslaw {

// The share <-> mixing ratio constant of this page (not epsilonGkG).
constexpr double kShareConstant = 622.0049440002209;
constexpr int kSurfaceLevel = 1013;  // the surface level of the parcel column, mb
constexpr double kSurfacePressure = kSurfaceLevel;
constexpr int kAscentTop = 198;
// Range of the temperature and water sliders.
constexpr int kSurfaceSliderMinimum = 0;
constexpr int kSurfaceSliderMaximum = 300;

// Slider values to quantities.
inline double SurfaceTemperature(int tempValue) { return tempValue / 10.0; }
inline double WaterShare(int waterValue) { return waterValue / 100.0; }
// Mixing ratio (g/kg) of a water share (percent), and back.
double MixingRatioFromShare(double pct);
double ShareFromMixingRatio(double w);

// Read-out texts.
std::string PressureReadout(int pressureValue);
std::string TemperatureReadout(int tempValue);
std::string WaterReadout(int waterValue);

// The surface dew point the two sliders give.
double SurfaceDewpoint(const Atmosphere& atm, int tempValue, int waterValue);

// True when the air would be supersaturated: the dew point strictly above the temperature.
inline bool Supersaturated(double T, double Td) { return Td > T; }

// Water value (hundredths of a percent) that brings the air to saturation at the
// saturation mixing ratio ws: the largest share not above it. Always below the
// current value, so that the water slider's handler runs.
int SaturationWaterValue(double ws, int currentWaterValue);

// Temperature value (tenths of a degree) that the water slider sets for a dew point
// above the temperature: the dew point truncated to tenths, or one step above the
// current value when truncation would leave the slider where it is (and so run no
// handler). Kept within the slider's range.
int DewpointTemperatureValue(double Td, int currentTempValue, int maximum = kSurfaceSliderMaximum);

enum class Coupling { Recompute, SetWater, SetTemperature };

struct Decision {
    Coupling action = Coupling::Recompute;
    int value = 0;   // the paired slider's new value when it is set
    double T = 0;    // surface temperature, ºC
    double Td = 0;   // surface dew point, ºC
};

// What a change of the temperature slider leads to. Writes the humidity result
// fields of atm when it computes the saturation mixing ratio.
Decision AfterTemperatureChange(Atmosphere& atm, int tempValue, int waterValue);
// What a change of the water slider leads to.
Decision AfterWaterChange(const Atmosphere& atm, int tempValue, int waterValue);

// The surface parcel lifted on entering the page: never with the dew point above
// the temperature (such air is taken as saturated).
struct SurfaceParcel {
    double T = 0;
    double Td = 0;
};
SurfaceParcel EntryParcel(const Atmosphere& atm, int tempValue, int waterValue);

// Lifts the surface parcel from 1013 mb to the 198 mb level.
void LiftParcel(Atmosphere& atm, double T, double Td);

// Molecules and composition exclude each other: checking one unchecks the other.
inline bool UncheckOther(bool ownChecked, bool otherChecked) { return ownChecked && otherChecked; }

}  // namespace ostrevan::gaslaw
