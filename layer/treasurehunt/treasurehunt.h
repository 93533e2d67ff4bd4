// Treasure hunt: what other subsystems call. Until the hunt screens are built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include "host/net/stream.h"
#include "layer/framework/exchange_shop.h"

#include <cstdint>
#include <memory>

namespace TreasureHunt {
// Opens the treasure hunt: asks its information, whose reply opens window 11002.
void sendHuntWndReq();
// The featured partners, from a recruit list message of page 1000: the stream stands after the
// page number (u8 per page, u8 type, u8 clan, u16 pages, u8 count, the partner records). Closes
// the busy indicator and replaces the hunt's featured list with what it reads.
void recvRoleInfo(ZUDataTransStream& s);
}  // namespace TreasureHunt

namespace TreasureHunt3 {
// An empty hook of the hunt bag.
void clearDate();
}  // namespace TreasureHunt3

namespace TreasureHunt1 {
// The _MSG_COPYAWARD replies of the hunt, each given the stream past the sub-action; each closes
// the busy indicator. 17: the hunt's information (opens the hub unless window 11002 is open).
void recvHuntWndInfo(ZUDataTransStream& stream);
// 18: a hunt's result.
void recvHuntRltInfo(ZUDataTransStream& stream);
// 19 (a part of the hunt history) and 20 (scrolling tips), told apart by the sub-action.
void recvMsg(ZUDataTransStream& stream, uint32_t subAction);
}  // namespace TreasureHunt1

// ---- called by the exchange shops' reply handler (_MSG_EXCHANGESHOP)
namespace TreasureHunt2 {
// A complete list of shop 9, the held record itself: the goods of the hunt's exchange page while
// window 11002 stands.
void recvMsg(const std::shared_ptr<MSG_Info1>& list);
// After a purchase with gold: re-marks the exchange page's goods from the lamps held.
void refreshShopInfo();
}  // namespace TreasureHunt2
namespace TreasureHunt1 {
// The partner's cost from a list (its good at position 0), or the cost kept before (null).
void setRechargeInfo(const MSG_Info1* list = nullptr);
}  // namespace TreasureHunt1
namespace TreasureHunt4 {
// The same for the honour hunt page.
void setRechargeInfo(const MSG_Info1* list = nullptr);
}  // namespace TreasureHunt4
namespace TreasureHunt {
// Reply 10, the stream past the sub-action: closes the busy indicator and reads the B shop type;
// 9 the hunt's featured prizes, 10 the boat's and 20 the vases' prize lists are handed on.
void recvMoreRewardInfo(ZUDataTransStream& stream);
}  // namespace TreasureHunt
