// Where the main window opens on the main screen.
#pragma once

namespace ostrevan {

struct WindowPlacement {
    bool smallScreen = false;  // the screen is less than the minimum height + 20 tall
    int height = 0;            // the window's height after the small-screen rule
    int top = 0;
    int left = 0;
};

// For a screen of screenWidth x screenHeight and a window of width x height with
// minimum height minHeight: on a small screen the window takes its minimum
// height; then it is centred horizontally and 20 pixels below vertical centre.
// Halves are truncated toward zero, so a negative half-pixel gives 0.
WindowPlacement PlaceMainWindow(int screenWidth, int screenHeight, int width, int height, int minHeight);

}  // namespace ostrevan
