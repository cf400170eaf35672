// Stand-ins for the page's handlers until src/tabs/convergence/convergence_handlers.cpp exists:
// the step buttons keep their click contract, everything else changes nothing.
#include "app/tamrel.h"

namespace ostrevan {

void Tamrel::ConvergenceCanvasF_Paint(Graphics&) {}
void Tamrel::ShowClimateRegimesCheckBoxF_Action() {}
void Tamrel::ShowPrecipitationCheckBoxF_Action() {}
void Tamrel::ShowConvergenceCheckBoxF_Action() {}
void Tamrel::ScenarioPopupMenuF_Change() {}

}  // namespace ostrevan
