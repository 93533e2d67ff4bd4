#include "host/net/request_answers.h"

#include "host/game/item_actions.h"
#include "host/game/partners.h"
#include "host/game/profession.h"
#include "host/game/treasure_answers.h"

namespace {
constexpr RequestAnswer kAnswers[] = {
    // _MSG_USERINFO (1006), 16-bit sub-action USERINFO_FORMATION: a role moves on the formation grid
    {1006, 38, 2, answerFormationMove, "USERINFO_FORMATION"},
    // _MSG_USERINFO (1006), 16-bit sub-action USERINFO_CHG_PROFESSION: the hero's profession changes
    {1006, 135, 2, answerProfessionChange, "USERINFO_CHG_PROFESSION"},
    // _MSG_ITEM (1009), 16-bit sub-actions ITEMACT_EQUIP and ITEMACT_SELL_HORSE_EQUIP; _MSG_SHOP
    // (1033), 16-bit sub-action MSG_SHOP_SELL: the bag changes, then the screens redraw
    {1009, 5, 2, answerItemEquip, "ITEMACT_EQUIP"},
    {1009, 201, 2, answerMountEquipSell, "ITEMACT_SELL_HORSE_EQUIP"},
    {1033, 2, 2, answerShopSell, "MSG_SHOP_SELL"},
    // _MSG_SHOP (1033), 16-bit sub-action MSG_SHOP_BUY: the general mall's gold goods
    {1033, 1, 2, answerShopBuy, "MSG_SHOP_BUY"},
    // _MSG_ITEM (1009), 16-bit sub-action ITEMACT_SELL_TREASURE: the surplus treasure scrolls go
    {1009, 196, 2, answerTreasureScrollSale, "ITEMACT_SELL_TREASURE"},
    // _MSG_SHOP (1033), 16-bit sub-action MSG_SHOP_SEND_GOODSINFO: a merchant's goods
    {1033, 7, 2, answerTreasureMerchant, "MSG_SHOP_SEND_GOODSINFO"},
};
}  // namespace

std::span<const RequestAnswer> defaultRequestAnswers() { return kAnswers; }

const RequestAnswer* findRequestAnswer(uint16_t type, const std::vector<uint8_t>& body) {
    for (const RequestAnswer& a : defaultRequestAnswers()) {
        if (a.type != type) continue;
        ZUDataTransStream s(type, body);
        const uint32_t first = a.width == 1 ? s.readByte() : s.readShort();
        if (!s.isShort() && first == a.first) return &a;
    }
    return nullptr;
}
