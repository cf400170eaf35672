// The Vertical Atmosphere diagram: one or two stored profiles against height,
// pressure or log-pressure, with grid, legend and tropopause markers.
#pragma once

#include "platform/diagram_style.h"
#include "platform/graphics.h"

namespace ostrevan {

class Atmosphere;

// The page's control values the diagram reads: the ListIndex of the five popups
// and the grid check box. Defaults are the values when the window opens.
struct VerticalSelection {
    int profile1Index = 0;      // Profile1PopupMenuA: profile1 = index + 1
    int profile2Index = 0;      // Profile2PopupMenuA
    int variable1Index = 0;     // Variable1PopupMenuA: variable1 = index + 3
    int variable2Index = 1;     // Variable2PopupMenuA; 6 is "None"
    int verticalAxisIndex = 0;  // VerticalAxisPopupMenuA: height, pressure, log-pressure
    bool grid = false;          // GridCheckBoxA
};

// Draws the whole diagram from scratch, laid out from the surface's size.
// The indexes must be those the popups can show.
void DrawVerticalAtmosphere(Graphics& g, const Atmosphere& atm, const DiagramStyle& style,
                            const VerticalSelection& sel);

}  // namespace ostrevan
