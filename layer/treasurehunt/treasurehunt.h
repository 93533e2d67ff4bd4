// Treasure hunt: what other subsystems call. Until the hunt screens are built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include "host/net/stream.h"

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
