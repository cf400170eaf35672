// Handlers and the diagram paint routine of the Mountains page. Nothing here
// computes: the diagram runs the airflow model itself at every paint.
#include "app/tamrel.h"
#include "platform/format.h"
#include "tabs/mountains/mountains_diagram.h"

namespace ostrevan {

namespace {

std::string HeightReadout(int value) { return Str(value / 10.0) + " km"; }
std::string SeaLevelReadout(int value) { return Format(value / 10.0 - 30, "-##.0") + "ºC"; }

}  // namespace

void Tamrel::MechanicalLiftingCanvasE_Paint(Graphics& g) {
    mountains::MountainsInputs in;
    in.heightValue = MtnHeightScrollBarE()->Value();
    in.tempValue = SfcTempScrollBarE()->Value();
    in.tdValue = SfcTdScrollBarE()->Value();
    in.variableIndex = VariableDisplayPopupMenuE()->ListIndex();
    in.showIsobars = ShowIsobarsCheckBoxE()->Value();
    in.showCloudBase = ShowCloudBaseCheckBoxE()->Value();
    in.showMtnPosition = ShowMtnPositionCheckBoxE()->Value();
    const mountains::MountainsDrawn drawn = mountains::DrawMountains(g, atm, style, in);
    centerX = drawn.centerX;
    centerY = drawn.centerY;
    aX1 = drawn.arrowHead.aX1;
    aY1 = drawn.arrowHead.aY1;
    aX2 = drawn.arrowHead.aX2;
    aY2 = drawn.arrowHead.aY2;
    // The cloud base of the last drawing stands until another calculation writes it.
    tLCL = drawn.model.tLCL;
    atm.pLCL = drawn.model.pLCL;
}

void Tamrel::MtnHeightScrollBarE_ValueChanged() {
    MtnHeightOutLabelE()->SetText(HeightReadout(MtnHeightScrollBarE()->Value()));
    MechanicalLiftingCanvasE()->Refresh();
}

void Tamrel::SfcTempScrollBarE_ValueChanged() {
    const int value = SfcTempScrollBarE()->Value();
    SfcTempOutLabelE()->SetText(SeaLevelReadout(value));
    if (value < SfcTdScrollBarE()->Value()) {
        // The dew point's own handler relabels and repaints.
        SfcTdScrollBarE()->SetValue(value);
        return;
    }
    MechanicalLiftingCanvasE()->Refresh();
}

void Tamrel::SfcTdScrollBarE_ValueChanged() {
    const int value = SfcTdScrollBarE()->Value();
    SfcTdOutLabelE()->SetText(SeaLevelReadout(value));
    if (SfcTempScrollBarE()->Value() < value) {
        // The temperature's own handler relabels and repaints.
        SfcTempScrollBarE()->SetValue(value);
        return;
    }
    MechanicalLiftingCanvasE()->Refresh();
}

bool Tamrel::MtnHeightDecreaseCanvasE_MouseDown(int, int) { return StepSlider(*MtnHeightScrollBarE(), -1); }
bool Tamrel::MtnHeightIncreaseCanvasE_MouseDown(int, int) { return StepSlider(*MtnHeightScrollBarE(), +1); }
bool Tamrel::SfcTempDecreaseCanvasE_MouseDown(int, int) { return StepSlider(*SfcTempScrollBarE(), -1); }
bool Tamrel::SfcTempIncreaseCanvasE_MouseDown(int, int) { return StepSlider(*SfcTempScrollBarE(), +1); }
bool Tamrel::SfcTdDecreaseCanvasE_MouseDown(int, int) { return StepSlider(*SfcTdScrollBarE(), -1); }
bool Tamrel::SfcTdIncreaseCanvasE_MouseDown(int, int) { return StepSlider(*SfcTdScrollBarE(), +1); }

// The guidance text follows the challenge popup only, but is rebuilt here all the same.
void Tamrel::VariableDisplayPopupMenuE_Change() {
    InfoTextE();
    MechanicalLiftingCanvasE()->Refresh();
}

void Tamrel::ShowIsobarsCheckBoxE_Action() { MechanicalLiftingCanvasE()->Refresh(); }
void Tamrel::ShowCloudBaseCheckBoxE_Action() { MechanicalLiftingCanvasE()->Refresh(); }
void Tamrel::ShowMtnPositionCheckBoxE_Action() { MechanicalLiftingCanvasE()->Refresh(); }

// The slider stays hidden and nothing sets it; the model's critical amount is a constant.
void Tamrel::CriticalMixingRatioScrollBarE_ValueChanged() {
    CriticalMixingRatioOutLabelE()->SetText(Str(CriticalMixingRatioScrollBarE()->Value() / 10.0) + " g/kg");
    MechanicalLiftingCanvasE()->Refresh();
}

}  // namespace ostrevan
