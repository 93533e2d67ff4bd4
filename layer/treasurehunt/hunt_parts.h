// What the treasure hunt's modules share: the glow of a featured good, the date line of a prize
// good and the item table's icon.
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
// The first good at position 0 of a hunt shop list (the featured partner's), or null.
const stExchangeGood* partnerGood(const MSG_Info1& list);

}  // namespace hunt_parts
