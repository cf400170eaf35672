// Handlers and the diagram paint routine of the Cloud Basics page. The layout
// arithmetic lives in cloudbasics_layout.h; these bodies act on the controls.
#include "app/tamrel.h"
#include "tabs/cloudbasics/cloudbasics_diagram.h"
#include "tabs/cloudbasics/cloudbasics_layout.h"

namespace ostrevan {

void Tamrel::CloudBasicsCanvasC_Paint(Graphics& g) {
    cloudbasics::CloudBasicsInputs in;
    in.parcelLevel = AltitudeScrollBarC()->Value();
    in.showAtmData = ShowAtmDataCheckBoxC()->Value();
    in.showParcelTemperature = ShowParcelTemperatureCheckBoxC()->Value();
    in.showIsobars = ShowIsobarsCheckBoxC()->Value();
    in.showCloud = ShowCloudCheckBoxC()->Value();
    in.showWarming = ShowWarmingCheckBoxC()->Value();
    zP = cloudbasics::DrawCloudBasics(g, atm, style, in).zP;
}

// A press on the pressure axis selects the level drawn under the pointer; the
// slider takes a level beyond its ends as that end, and its handler repaints.
bool Tamrel::CloudBasicsCanvasC_MouseDown(int x, int y) {
    Canvas* canvas = CloudBasicsCanvasC();
    pressureDragInBandC_.reset();
    if (!cloudbasics::InPressureBand(canvas->width(), canvas->height(), x, y)) return false;
    pressureDragInBandC_ = cloudbasics::AxisPoint{static_cast<double>(x), static_cast<double>(y)};
    AltitudeScrollBarC()->SetValue(cloudbasics::PressureAtY(canvas->width(), canvas->height(), y, atm.cLog10));
    return true;
}

// The level follows the pointer while it stays in the band. A quick drag past an
// end of the axis may report no position in the margin beyond it, so leaving
// through an end takes that end's level.
void Tamrel::CloudBasicsCanvasC_MouseDrag(int x, int y) {
    Canvas* canvas = CloudBasicsCanvasC();
    ScrollBar* level = AltitudeScrollBarC();
    switch (cloudbasics::DragOnPressureAxis(canvas->width(), canvas->height(), pressureDragInBandC_, x, y)) {
        case cloudbasics::AxisDrag::FollowPointer: CloudBasicsCanvasC_MouseDown(x, y); return;
        case cloudbasics::AxisDrag::ToSurface: level->SetValue(level->Maximum()); break;
        case cloudbasics::AxisDrag::ToTop: level->SetValue(level->Minimum()); break;
        case cloudbasics::AxisDrag::Stay: break;
    }
    pressureDragInBandC_.reset();
}

// The diagram reads the parcel column at the new level: nothing to recompute.
void Tamrel::AltitudeScrollBarC_ValueChanged() {
    AltitudeOutLabelC()->SetText(cloudbasics::PressureReadout(AltitudeScrollBarC()->Value()));
    CloudBasicsCanvasC()->Refresh();
}

// The dew point never exceeds the temperature: a slider that passes the other
// pulls it along, and the other's handler recomputes.
void Tamrel::SfcTempScrollBarC_ValueChanged() {
    const int temp = SfcTempScrollBarC()->Value();
    SfcTempOutLabelC()->SetText(cloudbasics::TemperatureReadout(temp));
    if (temp < SfcTdScrollBarC()->Value()) {
        SfcTdScrollBarC()->SetValue(temp);
        return;
    }
    CalculateParcelAscent(cloudbasics::kSurfacePressure, cloudbasics::SurfaceTemperature(temp),
                          cloudbasics::SurfaceTemperature(SfcTdScrollBarC()->Value()), cloudbasics::kAscentTop);
    CloudBasicsCanvasC()->Refresh();
}

void Tamrel::SfcTdScrollBarC_ValueChanged() {
    const int td = SfcTdScrollBarC()->Value();
    SfcTdOutLabelC()->SetText(cloudbasics::TemperatureReadout(td));
    if (SfcTempScrollBarC()->Value() < td) {
        SfcTempScrollBarC()->SetValue(td);
        return;
    }
    CalculateParcelAscent(cloudbasics::kSurfacePressure, cloudbasics::SurfaceTemperature(SfcTempScrollBarC()->Value()),
                          cloudbasics::SurfaceTemperature(td), cloudbasics::kAscentTop);
    CloudBasicsCanvasC()->Refresh();
}

bool Tamrel::AltitudeDecreaseCanvasC_MouseDown(int, int) { return StepSlider(*AltitudeScrollBarC(), -1); }
bool Tamrel::AltitudeIncreaseCanvasC_MouseDown(int, int) { return StepSlider(*AltitudeScrollBarC(), +1); }
bool Tamrel::SfcTempDecreaseCanvasC_MouseDown(int, int) { return StepSlider(*SfcTempScrollBarC(), -1); }
bool Tamrel::SfcTempIncreaseCanvasC_MouseDown(int, int) { return StepSlider(*SfcTempScrollBarC(), +1); }
bool Tamrel::SfcTdDecreaseCanvasC_MouseDown(int, int) { return StepSlider(*SfcTdScrollBarC(), -1); }
bool Tamrel::SfcTdIncreaseCanvasC_MouseDown(int, int) { return StepSlider(*SfcTdScrollBarC(), +1); }

void Tamrel::ShowAtmDataCheckBoxC_Action() { CloudBasicsCanvasC()->Refresh(); }
void Tamrel::ShowParcelTemperatureCheckBoxC_Action() { CloudBasicsCanvasC()->Refresh(); }
void Tamrel::ShowIsobarsCheckBoxC_Action() { CloudBasicsCanvasC()->Refresh(); }
void Tamrel::ShowCloudCheckBoxC_Action() { CloudBasicsCanvasC()->Refresh(); }
void Tamrel::ShowWarmingCheckBoxC_Action() { CloudBasicsCanvasC()->Refresh(); }

}  // namespace ostrevan
