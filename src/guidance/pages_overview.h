// The Overview page: the program's title, a four-line introduction and a
// heading with one description line for each simulation tab.
#pragma once

#include <array>

#include "platform/diagram_style.h"
#include "platform/graphics.h"

namespace ostrevan::pages {

extern const char* const kOverviewTitle;
extern const std::array<const char*, 4> kOverviewIntroduction;
struct TabLine {
    const char* heading;
    const char* description;
};
extern const std::array<TabLine, 6> kOverviewTabs;

// Every baseline and left end of the page on a canvas of that size.
struct OverviewLayout {
    double x = 0;            // title, introduction and headings
    double descriptionX = 0; // indented description lines
    double gap = 0;          // paragraph gap
    double titleY = 0;
    std::array<double, 4> introductionY{};
    std::array<double, 6> headingY{};
    std::array<double, 6> descriptionY{};
};
OverviewLayout LayoutOverview(int width, int height);

// Draws the page laid out from the surface's size. Only the first item of the
// page's hidden popup has content: for any other `introductionIndex` only the
// background is drawn. True when the text was drawn.
bool DrawOverviewPage(Graphics& g, const DiagramStyle& style, int introductionIndex);

}  // namespace ostrevan::pages
