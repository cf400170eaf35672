#include "x_input.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace ostrevan::e2e {

namespace {

// The fields a key event and a button event share, for a point of `window`.
template <typename Event>
Event Addressed(Display* d, Window window, int type, int x, int y, unsigned int state) {
    Event e{};
    e.type = type;
    e.display = d;
    e.window = window;
    e.root = DefaultRootWindow(d);
    e.time = CurrentTime;
    e.x = e.x_root = x;
    e.y = e.y_root = y;
    e.state = state;
    e.same_screen = True;
    return e;
}

// Sent to the client that made the window (mask 0): the program reads them as
// its own input, whatever it selected on the window.
void SendBoth(Display* d, Window window, XEvent& press, XEvent& release) {
    XSendEvent(d, window, False, 0, &press);
    XSendEvent(d, window, False, 0, &release);
    XSync(d, False);
}

}  // namespace

bool SendXKey(unsigned long window, const char* keysymName, unsigned int modifiers) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(keysymName));
    if (code != 0) {
        XEvent press{}, release{};
        press.xkey = Addressed<XKeyEvent>(d, window, KeyPress, 1, 1, modifiers);
        press.xkey.keycode = code;
        release.xkey = press.xkey;
        release.xkey.type = KeyRelease;
        SendBoth(d, window, press, release);
    }
    XCloseDisplay(d);
    return code != 0;
}

bool SendXClick(unsigned long window, int x, int y, unsigned int button) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    XEvent press{}, release{};
    press.xbutton = Addressed<XButtonEvent>(d, window, ButtonPress, x, y, 0);
    press.xbutton.button = button;
    // The release reports the button still held, as X does.
    release.xbutton = Addressed<XButtonEvent>(d, window, ButtonRelease, x, y, Button1Mask << (button - 1));
    release.xbutton.button = button;
    SendBoth(d, window, press, release);
    XCloseDisplay(d);
    return true;
}

bool XSelectionOwned(const char* name) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    const bool owned = XGetSelectionOwner(d, XInternAtom(d, name, False)) != 0;
    XCloseDisplay(d);
    return owned;
}

}  // namespace ostrevan::e2e
