// The Ideal Gas Law diagram: the parcel cube sized by its density at the chosen
// pressure, the cloud, the pressure arrows, the molecule lattice, the chemical
// composition and the properties table. Draws on any surface of any size.
#pragma once

#include "physics/atmosphere.h"
#include "platform/diagram_style.h"
#include "platform/graphics.h"
#include "platform/arrow_head.h"

namespace ostrevan::gaslaw {

// What the page's controls hold, read once per drawing.
struct GasLawInputs {
    int parcelLevel = 1013;  // PressureScrollBarB, mb
    int waterValue = 100;    // WaterPercentScrollBarB, hundredths of a percent
    bool showAtmProperties = false;
    bool showExternalPressure = false;
    bool showParcelPressure = false;
    bool showMolecules = false;
    bool showComposition = false;
};

// What the drawing leaves for the window's fields.
struct GasLawDrawn {
    double centerX = 0;
    double centerY = 0;
    int arrowHeadCalls = 0;  // arrows drawn
    ArrowHead lastArrowHead; // the last arrow's head, when arrowHeadCalls > 0
};

GasLawDrawn DrawGasLaw(Graphics& g, const Atmosphere& atm, const DiagramStyle& style, const GasLawInputs& in);

}  // namespace ostrevan::gaslaw
