// What the soul-jade windows build alike: the 480 x 320 window with its close hook, its push onto
// the navigation stack, the close icon and the red title band.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"

#include <functional>
#include <memory>

// A window of 480 x 320 design units with the tag and the close hook; a title image when given
// and it resolves.
std::shared_ptr<ZUWindow> newSoulJadeWindow(int tag, std::function<void()> onClose, const char* titleImage = nullptr);
// Wraps the window in a controller and pushes it, keeping both handles; false (nothing pushed)
// without a controller or a navigation stack.
bool pushSoulJadeWindow(const std::shared_ptr<ZUWindow>& wnd, std::weak_ptr<ZUWindowController>& ctrl, NodeRef<ZUWindow>& ref);
// The close icon "img/new00123.png", 24 x 24 at a design point, with a touch area of `touchScale`
// times its size.
std::shared_ptr<ZUButton> addCloseIcon(ZUNode& parent, int tag, ZUPoint at, double touchScale);
// The red title band "kernal/redtop.png", hanging from a design point at its top centre; null
// when the image does not resolve.
std::shared_ptr<ZUImage> addRedTop(ZUNode& parent, int tag, ZUPoint topCentre);
