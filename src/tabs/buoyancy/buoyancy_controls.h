// The decisions of the Buoyancy page's controls: the read-outs, the slider values
// of a profile, the dew point kept at or below the temperature, and what each
// display mode does to the environment check box.
#pragma once

#include <string>

#include "physics/atmosphere.h"

namespace ostrevan::buoyancy {

// The surface quantity of a slider value, ºC.
inline double SurfaceCelsius(int value) { return static_cast<double>(value) / 10 - 30; }

// "15.0ºC", "-30.0ºC", "-.5ºC".
std::string SurfaceReadout(int value);

// The slider value of a temperature, truncated toward zero; 0 for a value that is
// not a number.
int SliderValueOf(double celsius);

// The two slider values a profile's lowest level gives.
struct ProfileSliders {
    int temp = 0;
    int td = 0;
};
ProfileSliders SlidersOfProfile(const Atmosphere& atm, int profile);

// After one surface slider changed: either the partner slider must move to
// `partnerValue` (and its handler carries on), or the page recomputes with T, Td.
struct SliderStep {
    bool movePartner = false;
    int partnerValue = 0;
    double T = 0;
    double Td = 0;
};
SliderStep AfterTemperatureChange(int temp, int td);
SliderStep AfterDewPointChange(int temp, int td);

// What a display mode does to the environment check box.
struct EnvironmentBox {
    bool visible = true;
    const char* caption = "Temperature Profile";  // only for the visible modes
    bool check = false;          // density: the box is checked
    bool uncheckAltitudes = false;  // buoyancy: "Altitude with Pressure" is cleared
};
EnvironmentBox EnvironmentBoxFor(int mode);

}  // namespace ostrevan::buoyancy
