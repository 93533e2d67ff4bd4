/*
 * Small lookups and formatting for the hunt's screens. Each function stands alone and keeps no
 * state, and a missing animation, table, row or good comes back as null or 0.
 */
#include "layer/treasurehunt/hunt_parts.h"

#include "host/game/table_parser.h"
#include "host/kit/animation.h"
#include "layer/framework/game_values.h"

namespace hunt_parts {

NodePtr highlight() {
    auto glow = ANIMATION(1030, 1030);
    if (!glow) return nullptr;
    glow->setFPS(10);
    glow->setPosition(AUTO_POS(20, 20));
    return glow;
}

std::string dateLine(const stMoreRewardInfo& r) {
    // Dates read as digits: 20270105 / 100 is 202701, whose last two digits give month 1.
    // std::to_string adds no leading zero.
    auto month = [](uint32_t d) { return std::to_string(d / 100 % 100); };
    auto day = [](uint32_t d) { return std::to_string(d % 100); };
    return month(r.dwBeginTime) + L("strdov00010") + day(r.dwBeginTime) + L("strdov00011") + month(r.dwEndTime) +
           L("strdov00010") + day(r.dwEndTime);
}

uint32_t iconOf(uint32_t itemType, bool* known) {
    const TableParser* tables = TableParser::getSingleton();
    const ItemInfoRecord* item = tables ? tables->getItemInfoByKey(itemType) : nullptr;
    // Tells an absent row from a row whose icon is 0, which the return value alone cannot.
    if (known) *known = item != nullptr;
    return item ? item->icon : 0;
}

const stExchangeGood* partnerGood(const MSG_Info1& list) {
    for (const stExchangeGood& g : list.setExchangeGood)
        if (g.usPosition == 0) return &g;
    return nullptr;
}

}  // namespace hunt_parts
