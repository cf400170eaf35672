// File > "Save Diagram": the diagram of the simulation page on show, saved as
// an 800 x 700 picture.
#include <QPalette>

#include "app/tamrel.h"
#include "export/save_diagram.h"
#include "platform/services.h"

namespace ostrevan {

namespace {

// The routine each simulation page's canvas paints with; none on Overview and About.
Tamrel::PaintHandler DiagramOf(int page) {
    switch (page) {
    case kVerticalAtmospherePage: return &Tamrel::VerticalAtmosphereCanvasA_Paint;
    case kIdealGasLawPage: return &Tamrel::GasLawCanvasB_Paint;
    case kCloudBasicsPage: return &Tamrel::CloudBasicsCanvasC_Paint;
    case kBuoyancyPage: return &Tamrel::BuoyancyCanvasD_Paint;
    case kMountainsPage: return &Tamrel::MechanicalLiftingCanvasE_Paint;
    case kConvergencePage: return &Tamrel::ConvergenceCanvasF_Paint;
    default: return nullptr;
    }
}

}  // namespace

bool Tamrel::_FileSaveDiagram_Action() {
    const int page = NavigationTabPanel()->Value();
    const PaintHandler paint = DiagramOf(page);
    if (!paint) {
        MsgBox(exporting::kCannotSaveText);
        return false;
    }
    // Where the diagram draws nothing its canvas shows the page behind it, so
    // the picture starts in that colour rather than undefined.
    const QWidget* canvas = PageCanvas(page);
    const QColor back = canvas->palette().color(canvas->backgroundRole());
    exporting::SaveDrawing(exporting::kPictureWidth, exporting::kPictureHeight,
                           RGB(back.red(), back.green(), back.blue()),
                           [this, paint](Graphics& g) { (this->*paint)(g); }, CR);
    return true;
}

}  // namespace ostrevan
