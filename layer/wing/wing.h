// Wing management: what other subsystems call. The wing screens are not built yet: their entries
// below are stand-ins (pending.cpp beside this header, listed in layer/PENDING.md). Module Wings
// (wings.h) holds the one handler of _MSG_MATERIALMADE replies, recWinsInfo, which the mount
// screens and the workshop's making window rely on; it is registered by the module's load and
// called by nothing else.
#pragma once

// Asks the feather price and opens the wing window 7034.
void Wings_showWnd();

// The wing-fantasy dispatcher, the one handler of _MSG_WINGSFANTASY replies: it closes the busy
// indicator and reads the 16-bit sub-action; for the elite weapon's sub-actions 7 to 15 it holds a
// closed-feature switch, set by default, which ends them at the notice "str6301"; with it clear they
// go on to ShadowFlare_processChargeMsg.
void wings1_huanhua_processChargeMsg();
// Sets or clears the switch (the host may clear it by name: "wings1_huanhua_openEliteWeapon").
void wings1_huanhua_setEliteWeaponClosed(bool closed);

namespace Wings5 {
// Rebuilds the wing window's gem page for the wing shown, when the window shows that page.
void reShowGemInfo();
}  // namespace Wings5
