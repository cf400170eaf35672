// The two strokes of an arrow head, for a direction in screen degrees
// clockwise from up (0 up, 90 right, 180 down, 270 left).
#pragma once

#include <cmath>

namespace ostrevan {

// Offsets of the two head strokes: the caller draws from the tip (x, y) to
// (x - aX1, y - aY1) and to (x - aX2, y - aY2). Each stroke is 8 pixels long,
// 30 degrees either side of the reversed direction.
struct ArrowHead {
    double aX1 = 0;
    double aY1 = 0;
    double aX2 = 0;
    double aY2 = 0;
};

// DtR is passed in so that the window's stored factor, not the exact pi/180, is used.
inline ArrowHead CalculateArrowHead(double dir, double DtR) {
    ArrowHead h;
    h.aX1 = 8 * std::sin((210 - dir) * DtR);
    h.aY1 = 8 * std::cos((210 - dir) * DtR);
    h.aX2 = 8 * std::sin((150 - dir) * DtR);
    h.aY2 = 8 * std::cos((150 - dir) * DtR);
    return h;
}

}  // namespace ostrevan
