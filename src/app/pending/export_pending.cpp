// Stand-in for "Save Diagram" until src/export/export_handlers.cpp exists: saves nothing.
#include "app/tamrel.h"

namespace ostrevan {

bool Tamrel::_FileSaveDiagram_Action() { return false; }

}  // namespace ostrevan
