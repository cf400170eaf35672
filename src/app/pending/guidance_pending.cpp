// Stand-ins for the guidance handlers until src/guidance/guidance_handlers.cpp exists:
// no text is built and the logo buttons open nothing.
#include "app/tamrel.h"
#include "platform/pictures.h"

namespace ostrevan {

void Tamrel::IntroductionCanvas_Paint(Graphics&) {}
bool Tamrel::QuilmCanvasA_MouseDown(int, int) { return false; }
bool Tamrel::QuilmCanvas0_MouseDown(int, int) { return false; }
bool Tamrel::QuilmCanvasE_MouseDown(int, int) { return false; }
bool Tamrel::QuilmCanvasD_MouseDown(int, int) { return false; }
void Tamrel::AboutCanvas_Paint(Graphics&) {}
void Tamrel::ChallengesPopupMenuD_Change() {}
void Tamrel::ChallengesPopupMenuC_Change() {}
bool Tamrel::QuilmCanvasB_MouseDown(int, int) { return false; }
bool Tamrel::QuilmCanvasC_MouseDown(int, int) { return false; }
void Tamrel::IntroductionPopupMenu_Change() {}
void Tamrel::ChallengesPopupMenuA_Change() {}
void Tamrel::ChallengesPopupMenuB_Change() {}
bool Tamrel::QuilmCanvasF_MouseDown(int, int) { return false; }
void Tamrel::ChallengesPopupMenuF_Change() {}
void Tamrel::ChallengesPopupMenuE_Change() {}

void Tamrel::InfoTextA() {}
void Tamrel::InfoTextB() {}
void Tamrel::InfoTextC() {}
void Tamrel::InfoTextD() {}
void Tamrel::InfoTextE() {}
void Tamrel::InfoTextF() {}

QImage Tamrel::Quillmosssmall() { return OpenPicture("Quillmosssmall.png"); }

}  // namespace ostrevan
