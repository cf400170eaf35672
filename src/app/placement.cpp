#include "app/placement.h"

namespace ostrevan {

WindowPlacement PlaceMainWindow(int screenWidth, int screenHeight, int width, int height, int minHeight) {
    WindowPlacement p;
    p.smallScreen = screenHeight < minHeight + 20;
    p.height = p.smallScreen ? minHeight : height;
    // Computed in double, then truncated toward zero (a cast, not floor).
    p.top = static_cast<int>(20 + (static_cast<double>(screenHeight) - p.height) * 0.5);
    p.left = static_cast<int>((static_cast<double>(screenWidth) - width) * 0.5);
    return p;
}

}  // namespace ostrevan
