// Drawing settings shared by every diagram.
#pragma once

#include "platform/color.h"

namespace ostrevan {

// Defaults only: each field is a plain public member with no checks, so a caller may set any
// value.
struct DiagramStyle {
    Color gColor = RGB(75, 75, 75);
    Color v1Color = RGB(0, 0, 255);
    Color v2Color = RGB(255, 0, 0);
    // Each minor colour sets the two zero channels of v1Color or v2Color to 125, giving a lighter
    // tint of the same hue.
    Color minorColor1 = RGB(125, 125, 255);
    Color minorColor2 = RGB(255, 125, 125);
    Color oColor = RGB(0, 150, 0);
    Color pColor = RGB(255, 0, 255);
    Color nColor = RGB(175, 175, 175);
    Color aColor = RGB(255, 0, 0);
    Color wColor = RGB(0, 0, 255);
    int gPen = 1;
    int vPen = 3;
    int iTick = 5;
    int iLabel = 25;
    int spaceDot = 3;
    bool WhiteBackground = false;
};

}  // namespace ostrevan
