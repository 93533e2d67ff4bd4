/*
 * Passes the key as the tip's body text, with no title, picture or item type.
 */
#include "host/kit/gem_tip.h"

std::shared_ptr<ItemTipWindow> showTipforbs(const std::string& key) { return showTip(key, {}, 0, 0); }
