// Stand-ins for the page's handlers until src/tabs/cloudbasics/cloudbasics_handlers.cpp exists:
// the step buttons keep their click contract, everything else changes nothing.
#include "app/tamrel.h"

namespace ostrevan {

// Draws nothing on the page's canvas.
void Tamrel::CloudBasicsCanvasC_Paint(Graphics&) {}
// Each click returns false, whatever x and y are; dragging changes nothing.
bool Tamrel::CloudBasicsCanvasC_MouseDown(int, int) { return false; }
void Tamrel::CloudBasicsCanvasC_MouseDrag(int, int) {}
// The slider and check box handlers on this page leave every value and drawing unchanged.
void Tamrel::AltitudeScrollBarC_ValueChanged() {}
void Tamrel::SfcTempScrollBarC_ValueChanged() {}
void Tamrel::ShowParcelTemperatureCheckBoxC_Action() {}
// Each step button moves only its own slider, by at most one unit per click, through StepSlider,
// and returns its false result. For example, a temperature slider already at its minimum stays put
// when decreased.
bool Tamrel::SfcTempDecreaseCanvasC_MouseDown(int, int) { return StepSlider(*SfcTempScrollBarC(), -1); }
bool Tamrel::SfcTempIncreaseCanvasC_MouseDown(int, int) { return StepSlider(*SfcTempScrollBarC(), +1); }
bool Tamrel::AltitudeDecreaseCanvasC_MouseDown(int, int) { return StepSlider(*AltitudeScrollBarC(), -1); }
bool Tamrel::AltitudeIncreaseCanvasC_MouseDown(int, int) { return StepSlider(*AltitudeScrollBarC(), +1); }
void Tamrel::SfcTdScrollBarC_ValueChanged() {}
// The dew point buttons follow the same rule on their own slider.
bool Tamrel::SfcTdDecreaseCanvasC_MouseDown(int, int) { return StepSlider(*SfcTdScrollBarC(), -1); }
bool Tamrel::SfcTdIncreaseCanvasC_MouseDown(int, int) { return StepSlider(*SfcTdScrollBarC(), +1); }
void Tamrel::ShowAtmDataCheckBoxC_Action() {}
void Tamrel::ShowIsobarsCheckBoxC_Action() {}
void Tamrel::ShowCloudCheckBoxC_Action() {}
void Tamrel::ShowWarmingCheckBoxC_Action() {}

}  // namespace ostrevan
