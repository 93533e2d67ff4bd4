// Parts the shop windows share.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

// A shop window: 480 x 320 at the origin with its title image (when it resolves) and, tagged 1, a
// tab control with large tabs holding one 480 x 320 page per title image.
std::shared_ptr<ZUWindow> newShopWindow(int tag, const char* title, std::initializer_list<const char*> pageTitles);

// A good of a special-offer list: the special-offer mall's lists (_MSG_VIPSHOP; for the VIP list
// nLimitLev holds its VIP level) and the mall's special-offer tabs (_MSG_SUPERSHOP 10 to 15) read
// the same eight fields in this order.
struct stVipGoods {
    uint32_t idItemType = 0;  // 0: a placeholder slot of the special-offer mall's daily list
    uint32_t dwOldMoney = 0;  // the former price in gold, shown struck through
    uint32_t dwNewMoney = 0;  // the price in gold the purchase costs
    std::optional<std::string> oldText, newText;  // a placeholder's price texts
    std::string szName;  // an absent name reads as empty
    uint32_t nLimitLev = 0;  // the hero level needed, 0 none
    uint32_t ucDayType = 0;  // daily goods: 1 yesterday's, 2 today's (echoed in the purchase)
    uint32_t ucState = 0;    // 0 can be bought, 1 bought, 2 VIP level too low, 3 locked
    uint32_t ucLimitVIPLevel = 0;  // the VIP level needed, 0 none
    static stVipGoods initWithStream(ZUDataTransStream& s);
};
// The mall's name of the same record.
using stallshopthgoodsAttr = stVipGoods;
