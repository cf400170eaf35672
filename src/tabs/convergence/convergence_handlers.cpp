// Handlers and the diagram paint routine of the Convergence page. The handlers
// compute nothing: the diagram computes the circulation whenever it draws.
#include "app/tamrel.h"
#include "tabs/convergence/convergence_diagram.h"

namespace ostrevan {

namespace {

// The three explanation boxes exclude each other; all three may be off.
void KeepOnlyChecked(CheckBox* checked, CheckBox* first, CheckBox* second) {
    if (!checked->Value()) return;
    first->SetValue(false);
    second->SetValue(false);
}

}  // namespace

void Tamrel::ConvergenceCanvasF_Paint(Graphics& g) {
    convergence::ConvergenceInputs in;
    in.scenario = ScenarioPopupMenuF()->ListIndex();
    in.showConvergence = ShowConvergenceCheckBoxF()->Value();
    in.showPrecipitation = ShowPrecipitationCheckBoxF()->Value();
    in.showClimateRegimes = ShowClimateRegimesCheckBoxF()->Value();
    const convergence::ConvergenceDrawn drawn = convergence::DrawConvergence(g, atm, style, in);
    centerX = drawn.centerX;
    centerY = drawn.centerY;
    Cd = drawn.Cd;
    Fc = drawn.lastWind.Fc;
    Density = drawn.lastWind.Density;
    Wgeo = drawn.lastWind.Wgeo;
    Ufinal = drawn.lastWind.Ufinal;
    Vfinal = drawn.lastWind.Vfinal;
    WindIterationConverged = drawn.lastWind.WindIterationConverged;
    aX1 = drawn.lastArrowHead.aX1;
    aY1 = drawn.lastArrowHead.aY1;
    aX2 = drawn.lastArrowHead.aX2;
    aY2 = drawn.lastArrowHead.aY2;
}

void Tamrel::ShowClimateRegimesCheckBoxF_Action() {
    KeepOnlyChecked(ShowClimateRegimesCheckBoxF(), ShowConvergenceCheckBoxF(), ShowPrecipitationCheckBoxF());
    ConvergenceCanvasF()->Refresh();
}

void Tamrel::ShowPrecipitationCheckBoxF_Action() {
    KeepOnlyChecked(ShowPrecipitationCheckBoxF(), ShowConvergenceCheckBoxF(), ShowClimateRegimesCheckBoxF());
    ConvergenceCanvasF()->Refresh();
}

void Tamrel::ShowConvergenceCheckBoxF_Action() {
    KeepOnlyChecked(ShowConvergenceCheckBoxF(), ShowPrecipitationCheckBoxF(), ShowClimateRegimesCheckBoxF());
    ConvergenceCanvasF()->Refresh();
}

// The guidance text is rebuilt first; the new scenario shows in the repaint.
void Tamrel::ScenarioPopupMenuF_Change() {
    InfoTextF();
    ConvergenceCanvasF()->Refresh();
}

}  // namespace ostrevan
