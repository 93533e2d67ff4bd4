// Treasures: what other subsystems call. Until the treasure screens are built these are stand-ins
// (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

namespace treasure {
// Opens the treasure window 7021.
void showTreasureWnd();
// Asks the treasure merchant's goods (below client version 340 "str9236").
void openTreasureShop();
}  // namespace treasure

namespace Mystical {
// Refreshes the rob counts of the treasure windows 11007 and 11005 that are open.
void refreshRobTimes();
}  // namespace Mystical
