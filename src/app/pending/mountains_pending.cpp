// Stand-ins for the page's handlers until src/tabs/mountains/mountains_handlers.cpp exists:
// the step buttons keep their click contract, everything else changes nothing.
#include "app/tamrel.h"

namespace ostrevan {

// The page canvas draws nothing, and its slider, popup menu and check box handlers change nothing.
void Tamrel::MechanicalLiftingCanvasE_Paint(Graphics&) {}
void Tamrel::MtnHeightScrollBarE_ValueChanged() {}
void Tamrel::CriticalMixingRatioScrollBarE_ValueChanged() {}
// The temperature, height and dew point buttons each step their own slider by one unit through
// StepSlider, never past its limits, and return false.
bool Tamrel::SfcTempDecreaseCanvasE_MouseDown(int, int) { return StepSlider(*SfcTempScrollBarE(), -1); }
void Tamrel::SfcTempScrollBarE_ValueChanged() {}
bool Tamrel::SfcTempIncreaseCanvasE_MouseDown(int, int) { return StepSlider(*SfcTempScrollBarE(), +1); }
void Tamrel::VariableDisplayPopupMenuE_Change() {}
// Increase comes before decrease here; the order of definitions has no effect.
bool Tamrel::MtnHeightIncreaseCanvasE_MouseDown(int, int) { return StepSlider(*MtnHeightScrollBarE(), +1); }
bool Tamrel::MtnHeightDecreaseCanvasE_MouseDown(int, int) { return StepSlider(*MtnHeightScrollBarE(), -1); }
void Tamrel::ShowIsobarsCheckBoxE_Action() {}
void Tamrel::SfcTdScrollBarE_ValueChanged() {}
bool Tamrel::SfcTdDecreaseCanvasE_MouseDown(int, int) { return StepSlider(*SfcTdScrollBarE(), -1); }
bool Tamrel::SfcTdIncreaseCanvasE_MouseDown(int, int) { return StepSlider(*SfcTdScrollBarE(), +1); }
// Both check boxes leave the page unchanged.
void Tamrel::ShowCloudBaseCheckBoxE_Action() {}
void Tamrel::ShowMtnPositionCheckBoxE_Action() {}

}  // namespace ostrevan
