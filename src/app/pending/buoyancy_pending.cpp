// Stand-ins for the page's handlers until src/tabs/buoyancy/buoyancy_handlers.cpp exists:
// the step buttons keep their click contract, everything else changes nothing.
#include "app/tamrel.h"

namespace ostrevan {

void Tamrel::BuoyancyCanvasD_Paint(Graphics&) {}
void Tamrel::AtmProfilePopupMenuD_Change() {}
void Tamrel::SfcTempScrollBarD_ValueChanged() {}
bool Tamrel::SfcTempDecreaseCanvasD_MouseDown(int, int) { return StepSlider(*SfcTempScrollBarD(), -1); }
bool Tamrel::SfcTempIncreaseCanvasD_MouseDown(int, int) { return StepSlider(*SfcTempScrollBarD(), +1); }
void Tamrel::SfcTdScrollBarD_ValueChanged() {}
bool Tamrel::SfcTdDecreaseCanvasD_MouseDown(int, int) { return StepSlider(*SfcTdScrollBarD(), -1); }
bool Tamrel::SfcTdIncreaseCanvasD_MouseDown(int, int) { return StepSlider(*SfcTdScrollBarD(), +1); }
void Tamrel::ShowIsobarsCheckBoxD_Action() {}
void Tamrel::VariablesPopupMenuD_Change() {}
void Tamrel::ShowAtmProfileCheckBoxD_Action() {}
void Tamrel::ShowCloudCheckBoxD_Action() {}

}  // namespace ostrevan
