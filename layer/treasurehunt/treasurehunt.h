// Treasure hunt: what other subsystems call. Until the hunt screens are built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

namespace TreasureHunt {
// Opens the treasure hunt: asks its information, whose reply opens window 11002.
void sendHuntWndReq();
}  // namespace TreasureHunt

namespace TreasureHunt3 {
// An empty hook of the hunt bag.
void clearDate();
}  // namespace TreasureHunt3
