// The About page: sixteen lines in seven paragraphs on a pale background, with
// the logo picture beside the closing lines.
#pragma once

#include <array>
#include <string>

#include "platform/color.h"
#include "platform/diagram_style.h"
#include "platform/graphics.h"

namespace ostrevan::pages {

extern const std::array<const char*, 16> kAboutLines;

// The logo picture as the platform draws it, by the name it is delivered under.
extern const char* const kLogoPicture;

constexpr Color kAboutBackground = RGB(245, 245, 200);

struct Box {
    double left = 0, top = 0, width = 0, height = 0;
};

struct AboutLayout {
    double x = 0;
    double gap = 0;                 // paragraph gap
    std::array<double, 16> lineY{}; // baselines of lines 1 to 16
    Box logo;                       // beside lines 14 and 15, above line 16
};
AboutLayout LayoutAbout(int width, int height);

// Draws the page laid out from the surface's size. `logo` names the logo
// picture, or is empty when it could not be loaded: then only the text is drawn.
void DrawAboutPage(Graphics& g, const DiagramStyle& style, const std::string& logo);

}  // namespace ostrevan::pages
