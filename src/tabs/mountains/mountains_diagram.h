// The Mountains diagram: the mountain, the wind arrow, the windward cloud and
// summit cap, rain streaks and lee cloud, and on request the isobars, the cloud-base
// lines and one quantity at the nine stations. Runs the airflow model as it draws;
// draws on any surface of any size.
#pragma once

#include "physics/atmosphere.h"
#include "platform/arrow_head.h"
#include "platform/diagram_style.h"
#include "platform/graphics.h"
#include "tabs/mountains/mountain_model.h"
#include "tabs/mountains/mountains_layout.h"

namespace ostrevan::mountains {

// What the page's controls hold, read once per drawing. Defaults are the design state.
struct MountainsInputs {
    int heightValue = 10;   // MtnHeightScrollBarE
    int tempValue = 450;    // SfcTempScrollBarE
    int tdValue = 350;      // SfcTdScrollBarE
    int variableIndex = kRelativeHumidityItem;  // VariableDisplayPopupMenuE
    bool showIsobars = false;      // ShowIsobarsCheckBoxE
    bool showCloudBase = false;    // ShowCloudBaseCheckBoxE
    bool showMtnPosition = true;   // ShowMtnPositionCheckBoxE
};

// What the drawing leaves for the window's fields.
struct MountainsDrawn {
    double centerX = 0;
    double centerY = 0;
    ArrowHead arrowHead;  // of the wind arrow
    MountainModel model;  // its tLCL and pLCL go to the window
};

MountainsDrawn DrawMountains(Graphics& g, Atmosphere& atm, const DiagramStyle& style, const MountainsInputs& in);

}  // namespace ostrevan::mountains
