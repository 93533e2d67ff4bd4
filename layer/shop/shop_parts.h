// Parts the shop windows share.
#pragma once

#include "host/kit/node.h"

#include <initializer_list>
#include <memory>

// A shop window: 480 x 320 at the origin with its title image (when it resolves) and, tagged 1, a
// tab control with large tabs holding one 480 x 320 page per title image.
std::shared_ptr<ZUWindow> newShopWindow(int tag, const char* title, std::initializer_list<const char*> pageTitles);
