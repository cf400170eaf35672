// Layout rules shared by the Overview and About pages: a text block 940 pixels
// wide centred on the canvas, started a twentieth of the way down, with a
// paragraph gap that shrinks on canvases less than 600 pixels tall.
#pragma once

namespace ostrevan::pages {

constexpr double kLinePitch = 30;

// Left end of every line: W / 2 - 490 + 20, so 20 at a width of 980.
double PageLeft(int width);
// Baseline of the first line: H / 20.
double PageTop(int height);
// The paragraph gap: `fullGap` from a height of 600 up, one pixel less for
// every ten pixels below 600, with no lower bound.
double ParagraphGap(int height, double fullGap);

}  // namespace ostrevan::pages
