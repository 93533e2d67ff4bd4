// Shops: what other subsystems call. The general mall 12014 (`allshop`), the special-offer mall
// 9100 (`VIPShop`) and the wing shop 11004 (`WingsShop`), with the one reply handler of
// _MSG_EXCHANGESHOP and a builder for each of its requests, whoever sends it.
#pragma once

#include "layer/framework/exchange_shop.h"

#include <cstdint>
#include <string>
#include <memory>
#include <optional>
#include <utility>

namespace allshop {
// Opens the general mall window 12014 unless it is open.
void showWnd();
}  // namespace allshop

namespace VIPShop {
// Ends the special-offer mall's mark (its unlock-hit request).
void SendCloseEffect();
}  // namespace VIPShop

// Asks the special-offer mall's level goods; window 9100 opens on the reply.
void VIPShop_ShowVIPShop();
// The guide flag: while set, each opening or refresh of window 9100 lays the level-gift pointer.
void VIPShop_setIsGuidePoint(bool flag);
// Month and day of the next refresh of the special offers; none before the server sent them.
std::pair<std::optional<uint32_t>, std::optional<uint32_t>> VIPShop_sendDay();

// ---- called by the main screen
// Refreshes the mall's ingot display when it is open.
void allshop_refreshEmoneyShop();
// Opens the mall 12014 on its daily offers unless it is open.
void allshop_activity();

// ---- called by the level-gift guide
// Opens the general mall 12014 on its special offers at the level offers, unless it is open.
void allshop_newLevelGife();
// Asks the mall's level offers again when the mall is open.
void allshop_newLevelGife_Succeed();

// ---- the wing shop and the exchange-shop list
namespace WingsShop {
// Opens the wing shop 11004 and asks shop 6's goods.
void showTreasureHuntWnd();
// Empties the held exchange list and the wing shop's tabs; refreshes an open wing window 7034.
// The treasure hunt's close calls it too.
void releaseControl();
// The held exchange list (the record itself); null while the module is not loaded.
std::shared_ptr<MSG_Info1> getInfo();
}  // namespace WingsShop

// Asks the wing-fantasy information while the wings are unlocked.
void wingsShop_onClickShowWingsShop();

// ---- _MSG_EXCHANGESHOP requests; each but the vase knocking's shows the busy indicator
// B 2, I shop type: a shop's goods list (6 the wing shop, 9 the treasure hunt).
void sendExchangeShopList(uint32_t shopType);
// B 3, I shop type, I good type, S 1: an exchange paid with items.
void sendExchangeShopBuy(uint32_t shopType, uint32_t idGoodType);
// B 5, I shop type, I good type, S 1: a purchase with gold.
void sendExchangeShopBuyEmoney(uint32_t shopType, uint32_t idGoodType);
// B 3, I 6, I good type, S 1, I goods id: the mall's exchange.
void sendMallExchange(uint32_t idGoodType, uint32_t idGood);
// B 5, I 6, I item type, S 1, I 0: the mall's gold good of goods type 12.
void sendMallBuyEmoney(uint32_t itemType);
// B 8, B shop type, I prize (or partner) type, and for shop 20 B the prize's place from 0.
void sendExchangeShopBuyItems(uint32_t shopType, uint32_t itemType, std::optional<uint32_t> position = std::nullopt,
                              bool busy = true);
// B 10, B shop type: a shop's prize list.
void sendExchangeShopShowMore(uint32_t shopType, bool busy = true);

// ---- the exchange goods' item tip (the wing shop's, and the treasure hunt's exchange page and bag)
struct ItemInfoRecord;
// The attribute's name text of an attribute index (an effect type divided by 10); empty when unknown.
std::string getAttrNameByIndex(uint32_t index);
// The tip's marked-up text: each effect ("*5", its name, " +", its value), "_*0" and the
// description, "_ _", "str8121" and a quarter of the price.
std::string goodsTipText(const ItemInfoRecord& item);
// The tip's title: the item type's colour mark ("*4" for the plain one) and the name.
std::string goodsTipTitle(uint32_t itemType, const std::string& name);
