// Handlers and the diagram paint routine of the Buoyancy page. The decisions live
// in buoyancy_controls.h; these bodies act on the window's controls.
#include "app/tamrel.h"
#include "tabs/buoyancy/buoyancy_controls.h"
#include "tabs/buoyancy/buoyancy_diagram.h"
#include "tabs/buoyancy/buoyancy_layout.h"

namespace ostrevan {

void Tamrel::BuoyancyCanvasD_Paint(Graphics& g) {
    buoyancy::BuoyancyInputs in;
    in.profileIndex = AtmProfilePopupMenuD()->ListIndex();
    in.mode = VariablesPopupMenuD()->ListIndex();
    in.tempValue = SfcTempScrollBarD()->Value();
    in.tdValue = SfcTdScrollBarD()->Value();
    in.showEnvironment = ShowAtmProfileCheckBoxD()->Value();
    in.showAltitudes = ShowIsobarsCheckBoxD()->Value();
    in.showCloud = ShowCloudCheckBoxD()->Value();
    const buoyancy::BuoyancyDrawn drawn = buoyancy::DrawBuoyancy(g, atm, style, in);
    if (drawn.arrowHeadCalls > 0) {
        aX1 = drawn.lastArrowHead.aX1;
        aY1 = drawn.lastArrowHead.aY1;
        aX2 = drawn.lastArrowHead.aX2;
        aY2 = drawn.lastArrowHead.aY2;
    }
}

void Tamrel::AtmProfilePopupMenuD_Change() {
    const int p = buoyancy::ProfileOfIndex(AtmProfilePopupMenuD()->ListIndex());
    ConvertAtmProfileToPressureLevels(p);
    const buoyancy::ProfileSliders s = buoyancy::SlidersOfProfile(atm, p);
    const int temp = SfcTempScrollBarD()->Value();
    const int td = SfcTdScrollBarD()->Value();
    // Each slider's handler recomputes when its value changes.
    SfcTempScrollBarD()->SetValue(s.temp);
    SfcTdScrollBarD()->SetValue(s.td);
    // Unchanged sliders still need the parcel lifted through the new environment.
    if (SfcTempScrollBarD()->Value() == temp && SfcTdScrollBarD()->Value() == td)
        RecomputeBuoyancyD(buoyancy::SurfaceCelsius(temp), buoyancy::SurfaceCelsius(td));
    ChallengesPopupMenuD()->SetListIndex(0);
    InfoTextD();
}

void Tamrel::SfcTempScrollBarD_ValueChanged() {
    const int temp = SfcTempScrollBarD()->Value();
    SfcTempOutLabelD()->SetText(buoyancy::SurfaceReadout(temp));
    const buoyancy::SliderStep step = buoyancy::AfterTemperatureChange(temp, SfcTdScrollBarD()->Value());
    if (step.movePartner) {
        // The dew-point slider's handler recomputes and repaints.
        SfcTdScrollBarD()->SetValue(step.partnerValue);
        return;
    }
    RecomputeBuoyancyD(step.T, step.Td);
}

void Tamrel::SfcTdScrollBarD_ValueChanged() {
    const int td = SfcTdScrollBarD()->Value();
    SfcTdOutLabelD()->SetText(buoyancy::SurfaceReadout(td));
    const buoyancy::SliderStep step = buoyancy::AfterDewPointChange(SfcTempScrollBarD()->Value(), td);
    if (step.movePartner) {
        // The temperature slider's handler recomputes and repaints.
        SfcTempScrollBarD()->SetValue(step.partnerValue);
        return;
    }
    RecomputeBuoyancyD(step.T, step.Td);
}

// The slider's own handler relabels, couples, recomputes and repaints.
bool Tamrel::SfcTempDecreaseCanvasD_MouseDown(int, int) { return StepSlider(*SfcTempScrollBarD(), -1); }
bool Tamrel::SfcTempIncreaseCanvasD_MouseDown(int, int) { return StepSlider(*SfcTempScrollBarD(), +1); }
bool Tamrel::SfcTdDecreaseCanvasD_MouseDown(int, int) { return StepSlider(*SfcTdScrollBarD(), -1); }
bool Tamrel::SfcTdIncreaseCanvasD_MouseDown(int, int) { return StepSlider(*SfcTdScrollBarD(), +1); }

void Tamrel::VariablesPopupMenuD_Change() {
    InfoTextD();
    const buoyancy::EnvironmentBox box = buoyancy::EnvironmentBoxFor(VariablesPopupMenuD()->ListIndex());
    CheckBox* environment = ShowAtmProfileCheckBoxD();
    environment->setVisible(box.visible);
    if (box.visible) environment->SetCaption(box.caption);
    if (box.uncheckAltitudes) ShowIsobarsCheckBoxD()->SetValue(false);
    if (box.check && !environment->Value()) {
        // The box's own handler repaints.
        environment->SetValue(true);
        return;
    }
    BuoyancyCanvasD()->Refresh();
}

// Nothing to recompute: the drawing reads the boxes.
void Tamrel::ShowAtmProfileCheckBoxD_Action() { BuoyancyCanvasD()->Refresh(); }
void Tamrel::ShowIsobarsCheckBoxD_Action() { BuoyancyCanvasD()->Refresh(); }
void Tamrel::ShowCloudCheckBoxD_Action() { BuoyancyCanvasD()->Refresh(); }

}  // namespace ostrevan
