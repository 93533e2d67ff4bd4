// Treasure hunt: what other subsystems call. Until the hunt screens are built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include "host/net/stream.h"

#include <cstdint>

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
