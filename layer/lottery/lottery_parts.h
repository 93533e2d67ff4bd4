// Pieces the wheels and boats share: the date line of a prize good and the money amount of a slot.
#pragma once

#include "layer/treasurehunt/treasurehunt.h"

#include <cstdint>
#include <functional>
#include <string>

namespace lottery_parts {

// Begin month, "strdov00010", begin day, "strdov00011", end month, "strdov00010", end day,
// "strdov00012": month and day are the last four digits of each date (715, or 20270715).
std::string dateLine(const stMoreRewardInfo& r);
// A money amount in ten-thousands, shortest form, followed by "str0285" (50000 "5", 5000 "0.5").
std::string tenThousands(int64_t amount);

}  // namespace lottery_parts
