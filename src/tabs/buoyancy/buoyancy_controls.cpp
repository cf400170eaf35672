/*
 * Turns slider positions into surface temperatures and back, and decides what follows a slider
 * change. A slider value v stands for v / 10 − 30 ºC, so 0 is −30 ºC and 450 is 15 ºC. A change
 * that would put the dew point above the temperature moves the partner slider first; otherwise the
 * page recomputes.
 */
#include "tabs/buoyancy/buoyancy_controls.h"

#include <algorithm>
#include <cmath>

#include "platform/format.h"
#include "tabs/buoyancy/buoyancy_layout.h"

namespace ostrevan::buoyancy {

std::string SurfaceReadout(int value) { return Format(SurfaceCelsius(value), "-##.0") + "ºC"; }

// The inverse of SurfaceCelsius: 15.0 ºC gives (15 + 30) * 10 = 450. Infinity and NaN fail
// isfinite and give 0, and the clamp keeps the cast to int defined for huge values.
int SliderValueOf(double celsius) {
    const double v = (celsius + 30) * 10;
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::trunc(std::clamp(v, -2.0e9, 2.0e9)));
}

ProfileSliders SlidersOfProfile(const Atmosphere& atm, int profile) {
    return {SliderValueOf(atm.atmVariable(profile, 1, 3)), SliderValueOf(atm.atmVariable(profile, 1, 4))};
}

// Dragging the temperature below the dew point pulls the dew point down with it: temp 400 and td
// 420 give movePartner with 400. Equal values recompute.
SliderStep AfterTemperatureChange(int temp, int td) {
    if (temp < td) return {true, temp, 0, 0};
    return {false, 0, SurfaceCelsius(temp), SurfaceCelsius(td)};
}

// Raising the dew point above the temperature pushes the temperature up to the dew point's value.
SliderStep AfterDewPointChange(int temp, int td) {
    if (temp < td) return {true, td, 0, 0};
    return {false, 0, SurfaceCelsius(temp), SurfaceCelsius(td)};
}

EnvironmentBox EnvironmentBoxFor(int mode) {
    switch (ValidMode(mode)) {
        case kDensityMode:
            return {true, "Density Profile", true, false};
        case kBuoyancyMode:
            return {false, "", false, true};
        default:
            return {true, "Temperature Profile", false, false};
    }
}

}  // namespace ostrevan::buoyancy
