// The host's tip of a gem in an equipment hole, by its key (showTipforbs): the host composes it
// from its own texts. The stand-in puts up an item tip whose text is the key.
#pragma once

#include "host/kit/item_tip.h"

#include <memory>
#include <string>

// Null without a running scene.
std::shared_ptr<ItemTipWindow> showTipforbs(const std::string& key);
