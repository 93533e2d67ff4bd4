// What the soul-jade windows build alike: the 480 x 320 window, the close icon, the red title band
// and the jade icon.
#pragma once

#include "host/game/bag.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"

#include <memory>
#include <optional>

// A window of 480 x 320 design units with the tag; a title image when given and it resolves.
std::shared_ptr<ZUWindow> newSoulJadeWindow(int tag, const char* titleImage = nullptr);
// The close icon "img/new00123.png", 24 x 24 at a design point, with a touch area of `touchScale`
// times its size.
std::shared_ptr<ZUButton> addCloseIcon(ZUNode& parent, int tag, ZUPoint at, double touchScale);
// The red title band "kernal/redtop.png", hanging from a design point at its top centre; null
// when the image does not resolve.
std::shared_ptr<ZUImage> addRedTop(ZUNode& parent, int tag, ZUPoint topCentre);
// The jade icon: kind 0 icon and frame, 1 with the attribute pips, 2 with pips and name, 3 with
// pips lit by `num` (or the item's count without one) and name; null when no picture resolves.
std::shared_ptr<ZUImage> SoulJade_newSoulJadeImg(const BagItem& item, int kind, std::optional<int> num = std::nullopt);
