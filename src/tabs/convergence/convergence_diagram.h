// The Convergence diagram: a latitude map with three columns of surface-wind
// arrows for eighteen bands, beside a cross-section of the six circulation
// cells with their clouds, and labels and sentences by the page's check boxes.
// Draws on any surface of any size; the model is computed inside every drawing.
#pragma once

#include "physics/atmosphere.h"
#include "platform/arrow_head.h"
#include "platform/diagram_style.h"
#include "platform/graphics.h"
#include "tabs/convergence/circulation.h"

namespace ostrevan::convergence {

// What the page's controls hold, read once per drawing.
struct ConvergenceInputs {
    int scenario = 0;                // ScenarioPopupMenuF's ListIndex
    bool showConvergence = false;    // ShowConvergenceCheckBoxF
    bool showPrecipitation = true;   // ShowPrecipitationCheckBoxF
    bool showClimateRegimes = false; // ShowClimateRegimesCheckBoxF
};

// Surface geometry of one drawing, from its width and height in whole pixels.
struct ConvergenceLayout {
    double W = 0;
    double H = 0;
    double plotLeft = 65;
    double plotTop = 30;
    double panelWidth = 0;
    double plotRight = 0;
    double plotBottom = 0;
    double centerX = 0;
    double centerY = 0;
    double columnSpacing = 0;
    double latScale = 0;
    double arrowScale = 0;

    // The row of a latitude in degrees, north positive.
    double LatitudeY(double latitude) const { return centerY - latitude * latScale; }
};

ConvergenceLayout ConvergenceLayoutFor(int W, int H);

// What the drawing leaves for the window's fields.
struct ConvergenceDrawn {
    double centerX = 0;
    double centerY = 0;
    double Cd = kDragCoefficient;
    WindBalance lastWind;     // the last band's balance (band 18)
    ArrowHead lastArrowHead;  // the last head drawn (cell 6's fourth)
};

ConvergenceDrawn DrawConvergence(Graphics& g, const Atmosphere& atm, const DiagramStyle& style,
                                 const ConvergenceInputs& in);

}  // namespace ostrevan::convergence
