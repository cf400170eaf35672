// Stand-ins for the guidance panels until src/guidance/guidance_handlers.cpp exists:
// no text is built.
#include "app/tamrel.h"

namespace ostrevan {

void Tamrel::ChallengesPopupMenuA_Change() {}
void Tamrel::ChallengesPopupMenuB_Change() {}
void Tamrel::ChallengesPopupMenuC_Change() {}
void Tamrel::ChallengesPopupMenuD_Change() {}
void Tamrel::ChallengesPopupMenuE_Change() {}
void Tamrel::ChallengesPopupMenuF_Change() {}

void Tamrel::InfoTextA() {}
void Tamrel::InfoTextB() {}
void Tamrel::InfoTextC() {}
void Tamrel::InfoTextD() {}
void Tamrel::InfoTextE() {}
void Tamrel::InfoTextF() {}

}  // namespace ostrevan
