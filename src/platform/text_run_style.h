// One style for every character of a text: what a styled replacement of a text
// area's whole text gives it.
#pragma once

#include <string>

#include "platform/color.h"

namespace ostrevan {

struct TextRunStyle {
    double size = 18;
    Color color;
    std::string font;
    bool bold = false;
};

}  // namespace ostrevan
