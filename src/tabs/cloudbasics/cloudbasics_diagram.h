// The Cloud Basics diagram: a parcel lifted from the 1013 mb surface on a
// temperature / log-pressure plot, with its marker, cloud, traces, warming by
// condensation, whole-kilometre lines and properties table. Draws on any
// surface of any size.
#pragma once

#include "physics/atmosphere.h"
#include "platform/diagram_style.h"
#include "platform/graphics.h"

namespace ostrevan::cloudbasics {

// What the page's controls hold, read once per drawing.
struct CloudBasicsInputs {
    int parcelLevel = 1013;  // AltitudeScrollBarC, mb
    bool showAtmData = false;
    bool showParcelTemperature = true;
    bool showIsobars = false;
    bool showCloud = false;
    bool showWarming = true;
};

// What the drawing leaves for the window's fields.
struct CloudBasicsDrawn {
    double zP = 0;
    double condensationWarming = 0;
};

CloudBasicsDrawn DrawCloudBasics(Graphics& g, const Atmosphere& atm, const DiagramStyle& style,
                                 const CloudBasicsInputs& in);

}  // namespace ostrevan::cloudbasics
