// Handler name to member, for binding the controls' events by name.
#pragma once

#include <map>
#include <string>

#include "app/tamrel.h"

namespace ostrevan {

const std::map<std::string, Tamrel::PaintHandler>& PaintHandlers();
const std::map<std::string, Tamrel::MouseDownHandler>& MouseDownHandlers();
const std::map<std::string, Tamrel::MouseDragHandler>& MouseDragHandlers();
// ValueChanged, Change and Action handlers: no arguments, no result.
const std::map<std::string, Tamrel::EventHandler>& VoidHandlers();

}  // namespace ostrevan
