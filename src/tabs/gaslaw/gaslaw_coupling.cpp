/*
 * Turns slider integers into surface air, in tenths of a degree and hundredths of a percent of
 * water. After each slider change it decides whether the paired slider must move: when the dew
 * point would pass the temperature, a temperature change lowers the water and a water change
 * raises the temperature.
 */
#include "tabs/gaslaw/gaslaw_coupling.h"

#include <algorithm>
#include <cmath>

#include "platform/format.h"

namespace ostrevan::gaslaw {

// One percent gives 622.005 / 99 ≈ 6.283 g/kg; ShareFromMixingRatio inverts it.
double MixingRatioFromShare(double pct) { return kShareConstant * pct / (100 - pct); }

double ShareFromMixingRatio(double w) { return 100 * w / (w + kShareConstant); }

std::string PressureReadout(int pressureValue) { return Str(pressureValue) + " mb"; }

std::string TemperatureReadout(int tempValue) { return Format(SurfaceTemperature(tempValue), "##.0") + "ºC"; }

std::string WaterReadout(int waterValue) { return Format(WaterShare(waterValue), "#.00") + "%"; }

double SurfaceDewpoint(const Atmosphere& atm, int tempValue, int waterValue) {
    const double T = SurfaceTemperature(tempValue);
    const double w = MixingRatioFromShare(WaterShare(waterValue));
    return atm.CalculateDewpointTemperature(kSurfacePressure, w, T);
}

int SaturationWaterValue(double ws, int currentWaterValue) {
    // ws 10 g/kg gives about 1.582 percent, truncated to 158; with the slider at 150 the result is
    // 149.
    const int saturated = static_cast<int>(std::trunc(100 * ShareFromMixingRatio(ws)));
    // Rounding must not leave the slider where it is: no handler would then run.
    return std::max(kSurfaceSliderMinimum, std::min(saturated, currentWaterValue - 1));
}

int DewpointTemperatureValue(double Td, int currentTempValue, int maximum) {
    // Td 25.37 gives 253; with the slider at 260 the result is 261, and the maximum of 300 caps
    // it.
    int value = static_cast<int>(std::trunc(10 * Td));
    // The same value raises no change event and the parcel would stay stale.
    if (value <= currentTempValue) value = currentTempValue + 1;
    return std::min(value, maximum);
}

namespace {

// The surface air the two sliders give, to be recomputed as it is.
Decision SurfaceAir(const Atmosphere& atm, int tempValue, int waterValue) {
    Decision d;
    d.T = SurfaceTemperature(tempValue);
    d.Td = SurfaceDewpoint(atm, tempValue, waterValue);
    return d;
}

}  // namespace

Decision AfterTemperatureChange(Atmosphere& atm, int tempValue, int waterValue) {
    Decision d = SurfaceAir(atm, tempValue, waterValue);
    if (!Supersaturated(d.T, d.Td)) return d;
    // The temperature is passed as the dew point too; the saturation mixing ratio is then read
    // back from atm.MixingRatio.
    atm.CalculateMixingRatiosRelativeHumidity(kSurfacePressure, d.T, d.T);
    d.action = Coupling::SetWater;
    d.value = SaturationWaterValue(atm.MixingRatio, waterValue);
    return d;
}

Decision AfterWaterChange(const Atmosphere& atm, int tempValue, int waterValue) {
    Decision d = SurfaceAir(atm, tempValue, waterValue);
    if (!Supersaturated(d.T, d.Td)) return d;
    d.action = Coupling::SetTemperature;
    d.value = DewpointTemperatureValue(d.Td, tempValue);
    return d;
}

SurfaceParcel EntryParcel(const Atmosphere& atm, int tempValue, int waterValue) {
    SurfaceParcel p;
    p.T = SurfaceTemperature(tempValue);
    p.Td = std::min(SurfaceDewpoint(atm, tempValue, waterValue), p.T);
    return p;
}

void LiftParcel(Atmosphere& atm, double T, double Td) {
    atm.CalculateParcelAscent(kSurfacePressure, T, Td, kAscentTop);
}

}  // namespace ostrevan::gaslaw
