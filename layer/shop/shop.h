// Shops: what other subsystems call. Until the shop screens are built these are stand-ins
// (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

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

// ---- called by the main screen
// Refreshes the mall's ingot display when it is open.
void allshop_refreshEmoneyShop();

// ---- called by the level-gift guide
// Opens the general mall 12014 on its special offers at the level offers, unless it is open.
void allshop_newLevelGife();
// Asks the mall's level offers again when the mall is open.
void allshop_newLevelGife_Succeed();

namespace WingsShop {
// Opens the wing exchange shop window and asks its goods.
void showTreasureHuntWnd();
}  // namespace WingsShop
// Opens the general mall window 12014 on its special-offer page unless it is open.
void allshop_activity();
