/*
 * Formats a prize good's date range and a money amount as display text, joining numbers with
 * strings looked up through L.
 */
#include "layer/lottery/lottery_parts.h"

#include "layer/framework/game_values.h"
#include "layer/framework/text_functions.h"

namespace lottery_parts {

std::string dateLine(const stMoreRewardInfo& r) {
    // Division drops the day and the remainder drops the year: 20270715 gives 202707, then 7,
    // without a leading zero.
    auto month = [](uint32_t d) { return std::to_string(d / 100 % 100); };
    auto day = [](uint32_t d) { return std::to_string(d % 100); };
    return month(r.dwBeginTime) + L("strdov00010") + day(r.dwBeginTime) + L("strdov00011") + month(r.dwEndTime) +
           L("strdov00010") + day(r.dwEndTime) + L("strdov00012");
}

std::string tenThousands(int64_t amount) {
    // %.14g: up to 14 significant digits, no trailing zeros.
    return formatText("%.14g", static_cast<double>(amount) / 10000.0) + L("str0285");
}

}  // namespace lottery_parts
