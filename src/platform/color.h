// An opaque 24-bit colour, as the diagrams use it.
#pragma once

namespace ostrevan {

struct Color {
    int r = 0;
    int g = 0;
    int b = 0;
    constexpr bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color& o) const { return !(*this == o); }
};

constexpr Color RGB(int r, int g, int b) { return Color{r, g, b}; }

}  // namespace ostrevan
