// Input through a real X server, for the end-to-end tests: key presses and
// clicks sent to a window of ours, and who owns a selection. Kept apart because
// Xlib's macros (None, KeyPress, ...) clash with the Qt headers.
#pragma once

namespace ostrevan::e2e {

enum XModifiers : unsigned int { kNoModifiers = 0, kShift = 1, kControl = 4 };  // X's state masks

// A press and a release of the key `keysymName` ("v", "Insert") with the
// modifiers held, sent to the top-level `window` on $DISPLAY. False without a display.
bool SendXKey(unsigned long window, const char* keysymName, unsigned int modifiers);
// A press and a release of mouse button `button` (2: the middle one) at x, y of `window`.
bool SendXClick(unsigned long window, int x, int y, unsigned int button);
// Whether some client owns the selection `name` ("CLIPBOARD", "PRIMARY").
bool XSelectionOwned(const char* name);

}  // namespace ostrevan::e2e
