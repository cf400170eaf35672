// Handlers and the diagram paint routine of the Vertical Atmosphere page.
#include "app/tamrel.h"
#include "tabs/vertical/vertical_diagram.h"

namespace ostrevan {

namespace {

// The one body of the five popups' Change handlers: the guidance text names the
// chosen variables, so it is rebuilt before the diagram repaints.
void RebuildTextAndRepaint(Tamrel& window) {
    window.InfoTextA();
    window.VerticalAtmosphereCanvasA()->Refresh();
}

}  // namespace

void Tamrel::VerticalAtmosphereCanvasA_Paint(Graphics& g) {
    VerticalSelection sel;
    sel.profile1Index = Profile1PopupMenuA()->ListIndex();
    sel.profile2Index = Profile2PopupMenuA()->ListIndex();
    sel.variable1Index = Variable1PopupMenuA()->ListIndex();
    sel.variable2Index = Variable2PopupMenuA()->ListIndex();
    sel.verticalAxisIndex = VerticalAxisPopupMenuA()->ListIndex();
    sel.grid = GridCheckBoxA()->Value();
    DrawVerticalAtmosphere(g, atm, style, sel);
}

void Tamrel::Profile1PopupMenuA_Change() { RebuildTextAndRepaint(*this); }
void Tamrel::Variable1PopupMenuA_Change() { RebuildTextAndRepaint(*this); }
void Tamrel::Profile2PopupMenuA_Change() { RebuildTextAndRepaint(*this); }
void Tamrel::Variable2PopupMenuA_Change() { RebuildTextAndRepaint(*this); }
void Tamrel::VerticalAxisPopupMenuA_Change() { RebuildTextAndRepaint(*this); }

// The grid changes nothing the guidance text says.
void Tamrel::GridCheckBoxA_Action() { VerticalAtmosphereCanvasA()->Refresh(); }

}  // namespace ostrevan
