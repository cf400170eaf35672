// Handlers and the diagram paint routine of the Ideal Gas Law page. The
// decisions live in gaslaw_coupling.h; these bodies act on the window's controls.
#include "app/tamrel.h"
#include "tabs/gaslaw/gaslaw_coupling.h"
#include "tabs/gaslaw/gaslaw_diagram.h"

namespace ostrevan {

// Reads each control once, so the drawing never touches the window. The arrowhead fields are
// copied back only when an arrow was drawn; otherwise aX1..aY2 keep the values of an earlier
// paint.
void Tamrel::GasLawCanvasB_Paint(Graphics& g) {
    gaslaw::GasLawInputs in;
    in.parcelLevel = PressureScrollBarB()->Value();
    in.waterValue = WaterPercentScrollBarB()->Value();
    in.showAtmProperties = ShowAtmPropertiesCheckBoxB()->Value();
    in.showExternalPressure = ShowExternalPressureCheckBoxB()->Value();
    in.showParcelPressure = ShowParcelPressureCheckBoxB()->Value();
    in.showMolecules = ShowMoleculesCheckBoxB()->Value();
    in.showComposition = ChemicalCompositionCheckBoxB()->Value();
    const gaslaw::GasLawDrawn drawn = gaslaw::DrawGasLaw(g, atm, style, in);
    centerX = drawn.centerX;
    centerY = drawn.centerY;
    if (drawn.arrowHeadCalls > 0) {
        aX1 = drawn.lastArrowHead.aX1;
        aY1 = drawn.lastArrowHead.aY1;
        aX2 = drawn.lastArrowHead.aX2;
        aY2 = drawn.lastArrowHead.aY2;
    }
}

// The slider's own handler relabels, couples, recomputes and repaints.
bool Tamrel::PressureDecreaseCanvasB_MouseDown(int, int) { return StepSlider(*PressureScrollBarB(), -1); }
// Each step arrow moves its slider one unit and passes StepSlider's result back as the mouse-down
// result.
bool Tamrel::PressureIncreaseCanvasB_MouseDown(int, int) { return StepSlider(*PressureScrollBarB(), +1); }
bool Tamrel::SfcTempIncreaseCanvasB_MouseDown(int, int) { return StepSlider(*SfcTempScrollBarB(), +1); }
bool Tamrel::SfcTempDecreaseCanvasB_MouseDown(int, int) { return StepSlider(*SfcTempScrollBarB(), -1); }
bool Tamrel::WaterPercentIncreaseCanvasB_MouseDown(int, int) { return StepSlider(*WaterPercentScrollBarB(), +1); }
bool Tamrel::WaterPercentDecreaseCanvasB_MouseDown(int, int) { return StepSlider(*WaterPercentScrollBarB(), -1); }

// The diagram reads the parcel column at the new level: nothing to recompute.
void Tamrel::PressureScrollBarB_ValueChanged() {
    PressureOutLabelB()->SetText(gaslaw::PressureReadout(PressureScrollBarB()->Value()));
    GasLawCanvasB()->Refresh();
}

void Tamrel::SfcTempScrollBarB_ValueChanged() {
    const int temp = SfcTempScrollBarB()->Value();
    SfcTempOutLabelB()->SetText(gaslaw::TemperatureReadout(temp));
    // The coupling may answer by moving the water slider instead. Returning leaves the ascent and
    // the repaint to that slider's handler; carrying on would run them a second time.
    const gaslaw::Decision d = gaslaw::AfterTemperatureChange(atm, temp, WaterPercentScrollBarB()->Value());
    if (d.action == gaslaw::Coupling::SetWater) {
        // The water slider's handler recomputes and repaints.
        WaterPercentScrollBarB()->SetValue(d.value);
        return;
    }
    // The paint reads the parcel column from atm, so the ascent must be recomputed before Refresh.
    CalculateParcelAscent(gaslaw::kSurfacePressure, d.T, d.Td, gaslaw::kAscentTop);
    GasLawCanvasB()->Refresh();
}

void Tamrel::WaterPercentScrollBarB_ValueChanged() {
    const int water = WaterPercentScrollBarB()->Value();
    WaterPercentOutLabelB()->SetText(gaslaw::WaterReadout(water));
    const gaslaw::Decision d = gaslaw::AfterWaterChange(atm, SfcTempScrollBarB()->Value(), water);
    // This mirrors the temperature handler: the temperature slider's handler then consults
    // AfterTemperatureChange in turn.
    if (d.action == gaslaw::Coupling::SetTemperature) {
        // The temperature slider's handler carries on.
        SfcTempScrollBarB()->SetValue(d.value);
        return;
    }
    CalculateParcelAscent(gaslaw::kSurfacePressure, d.T, d.Td, gaslaw::kAscentTop);
    GasLawCanvasB()->Refresh();
}

// These boxes only gate parts of the drawing, so a repaint is all they need.
void Tamrel::ShowParcelPressureCheckBoxB_Action() { GasLawCanvasB()->Refresh(); }
void Tamrel::ShowExternalPressureCheckBoxB_Action() { GasLawCanvasB()->Refresh(); }
void Tamrel::ShowAtmPropertiesCheckBoxB_Action() { GasLawCanvasB()->Refresh(); }

void Tamrel::ShowMoleculesCheckBoxB_Action() {
    // UncheckOther decides from both values whether checking molecules clears the composition box
    // before the repaint.
    if (gaslaw::UncheckOther(ShowMoleculesCheckBoxB()->Value(), ChemicalCompositionCheckBoxB()->Value()))
        ChemicalCompositionCheckBoxB()->SetValue(false);
    GasLawCanvasB()->Refresh();
}

void Tamrel::ChemicalCompositionCheckBoxB_Action() {
    // The same rule applies the other way round.
    if (gaslaw::UncheckOther(ChemicalCompositionCheckBoxB()->Value(), ShowMoleculesCheckBoxB()->Value()))
        ShowMoleculesCheckBoxB()->SetValue(false);
    GasLawCanvasB()->Refresh();
}

}  // namespace ostrevan
