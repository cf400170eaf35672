// Stand-ins for the logo buttons until src/guidance/bigideas_handlers.cpp exists:
// the logo buttons open nothing.
#include "app/tamrel.h"
#include "platform/pictures.h"

namespace ostrevan {

bool Tamrel::QuilmCanvas0_MouseDown(int, int) { return false; }
bool Tamrel::QuilmCanvasA_MouseDown(int, int) { return false; }
bool Tamrel::QuilmCanvasB_MouseDown(int, int) { return false; }
bool Tamrel::QuilmCanvasC_MouseDown(int, int) { return false; }
bool Tamrel::QuilmCanvasD_MouseDown(int, int) { return false; }
bool Tamrel::QuilmCanvasE_MouseDown(int, int) { return false; }
bool Tamrel::QuilmCanvasF_MouseDown(int, int) { return false; }

QImage Tamrel::Quillmosssmall() { return OpenPicture("Quillmosssmall.png"); }

}  // namespace ostrevan
