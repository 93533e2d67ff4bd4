// What the treasure hunt's modules share: the hub's reach into the exchange page and the hunt
// bag, the glow of a featured good and the date line of a prize good.
#pragma once

#include "host/kit/node.h"
#include "layer/treasurehunt/treasurehunt.h"

#include <cstdint>
#include <string>

namespace hunt_parts {
// Frame-list animation 1030 at 10 frames a second, centred on a 40-unit icon; null when missing.
NodePtr highlight();
// Begin month, "strdov00010", begin day, "strdov00011", end month, "strdov00010", end day.
std::string dateLine(const stMoreRewardInfo& r);
// The hunt's item table row pieces.
uint32_t iconOf(uint32_t itemType, bool* known = nullptr);

// ---- the exchange page (page 1 of window 11002)
void buildExchangePage(const NodePtr& page);
void exchangeUpdataButton();
void exchangeReleaseControl();
// ---- the hunt bag
void bagReleaseControl();
uint32_t getBagItemNum();
uint32_t getNumberBULB();
void showBag();
}  // namespace hunt_parts
