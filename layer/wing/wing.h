// Wing management: what other subsystems call. The wing window 7034 (module Wings and its tab
// modules Wings1, Wings2, Wings3 and Wings5), the 24-hour wing gift 9102 (GiveWing) and the one
// handler of _MSG_WINGSFANTASY replies (wings1_huanhua). Module Wings also holds recWinsInfo, the
// one handler of _MSG_MATERIALMADE replies, which the mount screens and the workshop's making
// window rely on.
#pragma once

#include "host/kit/node.h"

// Asks the feather price and opens the wing window 7034 (nothing more while one is open).
void Wings_showWnd();
// Runs the wing window's tab selection again for the selected tab (after the wing shop closes).
void wings_refreshWnd();
// Lets the refine button of the wing window send its next request (the gold touch's reply).
void wings_send_flage_true();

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

namespace GiveWing {
// Sends the push mark of the 24-hour wing gift, then opens its window 9102 on the scene's UI node
// unless it is up. The window; null when none could be built.
NodePtr OpenMainWnd();
// _MSG_USERINFO USERINFO_PUSH_UNLOCK, u16 UNLOCK_TYPE_24HOURS_GIVE_WING; no busy indicator.
void SendCloseEffect();
// _MSG_GIFTINFO GIFTINFO_24HOURS_GIVE_WRING, nothing after it; no busy indicator.
void SendLoadData();
// Reply 23 read past its sub-action (it carries nothing): clears the time left for a VIP hero.
void ReadLoadData();
// The gift's time-left mark, m_nTimeLeft: 1 while the window was built for a hero of VIP level 0.
int timeLeft();
}  // namespace GiveWing
