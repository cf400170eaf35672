// The Buoyancy diagram: a surface parcel lifted through a stored environment,
// drawn against log-pressure as temperature, density or buoyancy profiles, with
// its cloud and the explanation panel. Draws on any surface of any size.
#pragma once

#include "physics/atmosphere.h"
#include "platform/arrow_head.h"
#include "platform/diagram_style.h"
#include "platform/graphics.h"

namespace ostrevan::buoyancy {

// What the page's controls hold, read once per drawing. Defaults are the design values.
struct BuoyancyInputs {
    int profileIndex = 0;  // AtmProfilePopupMenuD: profile = index + 1
    int mode = 0;          // VariablesPopupMenuD
    int tempValue = 451;   // SfcTempScrollBarD
    int tdValue = 333;     // SfcTdScrollBarD
    bool showEnvironment = false;  // ShowAtmProfileCheckBoxD
    bool showAltitudes = false;    // ShowIsobarsCheckBoxD
    bool showCloud = false;        // ShowCloudCheckBoxD
};

// What one drawing worked out, for the window's fields.
struct BuoyancyDrawn {
    long long iTop = -1;
    double wTop = 0;
    int arrowHeadCalls = 0;
    ArrowHead lastArrowHead;  // the last marker's head, when arrowHeadCalls > 0
};

// Draws the whole diagram from scratch. Writes the model's surface level iSfcP
// and, when the surface parcel is buoyant, the humidity results of the cloud-top
// call; nothing else of the model changes.
BuoyancyDrawn DrawBuoyancy(Graphics& g, Atmosphere& atm, const DiagramStyle& style, const BuoyancyInputs& in);

}  // namespace ostrevan::buoyancy
