/*
 * Turns a canvas size into the shared left end, first baseline and paragraph gap of a page.
 */
#include "guidance/pages_layout.h"

namespace ostrevan::pages {

double PageLeft(int width) { return width / 2.0 - 490 + 20; }

double PageTop(int height) { return height / 20.0; }

double ParagraphGap(int height, double fullGap) {
    if (height < 600) return fullGap - (600 - height) / 10.0;
    return fullGap;
}

}  // namespace ostrevan::pages
