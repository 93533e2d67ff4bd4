// Touches on the screen outside a window. A window that closes on such a touch goes: the one set
// to (setAutoCloseOnTouchSpace, FrameWindow::setOutSpaceClickClose), and a frame window without a
// close button unless its closing on outside touches was turned off. Its controller leaves the
// navigation stack, or, for a window hung on the UI root without one, the window leaves the root;
// either way its close handler runs after the touch. Any other window stays.
#pragma once

#include "host/kit/node.h"

enum class OutsideTouch {
    NoWindow,  // the UI root holds no window with the tag
    Closed,
    Stayed,
};

// True when a touch outside the window closes it.
bool closesOnOutsideTouch(const ZUWindow& window);
// A touch outside the newest window with the tag on the running scene's UI root, or, when the root
// holds none, the newest such window that a window of the root holds as its own child.
OutsideTouch touchOutsideWindow(int tag);
