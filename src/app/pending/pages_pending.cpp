// Stand-ins for the Overview and About pages until src/guidance/pages_handlers.cpp exists:
// both pages stay blank.
#include "app/tamrel.h"

namespace ostrevan {

void Tamrel::IntroductionCanvas_Paint(Graphics&) {}
void Tamrel::IntroductionPopupMenu_Change() {}
void Tamrel::AboutCanvas_Paint(Graphics&) {}

}  // namespace ostrevan
