// The guidance panels of the six simulation pages: each builder reads its page's
// popups at the moment it runs and replaces the whole text of the page's area.
#include "app/tamrel.h"
#include "guidance/panel_builders.h"

namespace ostrevan {

void Tamrel::InfoTextA() {
    panel::ApplyPanelText(*ChallengeTextAreaA(),
                          panel::InfoTextA(ChallengesPopupMenuA()->ListIndex(),
                                           Variable1PopupMenuA()->ListIndex(),
                                           Variable2PopupMenuA()->ListIndex()));
}

void Tamrel::InfoTextB() {
    panel::ApplyPanelText(*ChallengeTextAreaB(), panel::InfoTextB(ChallengesPopupMenuB()->ListIndex()));
}

void Tamrel::InfoTextC() {
    panel::ApplyPanelText(*ChallengeTextAreaC(), panel::InfoTextC(ChallengesPopupMenuC()->ListIndex()));
}

void Tamrel::InfoTextD() {
    panel::ApplyPanelText(*ChallengeTextAreaD(), panel::InfoTextD(ChallengesPopupMenuD()->ListIndex()));
}

void Tamrel::InfoTextE() {
    panel::ApplyPanelText(*ChallengeTextAreaE(), panel::InfoTextE(ChallengesPopupMenuE()->ListIndex()));
}

void Tamrel::InfoTextF() {
    panel::ApplyPanelText(*ChallengeTextAreaF(), panel::InfoTextF(ChallengesPopupMenuF()->ListIndex()));
}

void Tamrel::ChallengesPopupMenuA_Change() { InfoTextA(); }
void Tamrel::ChallengesPopupMenuB_Change() { InfoTextB(); }
void Tamrel::ChallengesPopupMenuC_Change() { InfoTextC(); }
void Tamrel::ChallengesPopupMenuD_Change() { InfoTextD(); }
void Tamrel::ChallengesPopupMenuE_Change() { InfoTextE(); }
void Tamrel::ChallengesPopupMenuF_Change() { InfoTextF(); }

}  // namespace ostrevan
