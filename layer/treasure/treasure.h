// Treasures: what other subsystems call. Until the treasure screens are built these are stand-ins
// (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

namespace treasure {
// Opens the treasure window 7021.
void showTreasureWnd();
// Asks the treasure merchant's goods (below client version 340 "str9236").
void openTreasureShop();
// The board's make requests for the slot it remembered (the making window hands them back):
// _MSG_TREASURE ACTION_TREASURE_MADE (0) u8 layer, u8 slot; ACTION_TREASURE_MADEFAST (2) u8 0,
// u32 layer, u32 slot; each with the busy indicator.
void sendMake();
void onekey_sendMake();
}  // namespace treasure

namespace TianBao {
// The heavenly board's make requests: ACTION_TREASURE_MADE_SKY (3) u8 layer, u8 slot;
// ACTION_TREASURE_MADEFAST_SKY (5) u8 0, u32 layer, u32 slot; each with the busy indicator.
void sendMake();
void onekey_sendMake();
}  // namespace TianBao

namespace Mystical {
// Refreshes the rob counts of the treasure windows 11007 and 11005 that are open.
void refreshRobTimes();
}  // namespace Mystical
