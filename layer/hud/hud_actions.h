// The main screen's own small actions: chat, stamina, recharge and VIP, and the fixed buttons the
// dispatcher hands on (hero, settings, world map, quest log, guild); the unlock-hit requests that
// tell the server the player pressed a marked entry; and the face of the main task button.
//
// The unlock-hit request is _MSG_USERINFO, 16-bit USERINFO_PUSH_UNLOCK, 16-bit unlock type. The
// VIP information request is _MSG_USERINFO, 16-bit USERINFO_VIP_INFO, nothing more; the VIP
// screen opens on its reply. Both go with the busy indicator.
//
// The actions other modules wire or call (onClickChat ... alterTopMainTaskBtn, hud::onClickHero,
// hud::sendUnlockHit) are declared in layer/hud/hud.h.
#pragma once

#include "layer/hud/hud.h"

#include <cstdint>

namespace hud {

// Stops the hero's automatic walk (after a press that takes the player into a full window).
void stopAutoWalk();

// ---- fixed buttons, through the dispatcher
void onClickSystem(int tag);   // 1002: the settings and account window
void onClickWoldMap(int tag);  // 1004: the world map
void onClickMission(int tag);  // 1009: the quest log
void onClickSociety(int tag);  // UNLOCK_TYPE_TRIBE: the guild window

// ---- unlock-hit requests
// While the type's record says the gift is not yet due (byFlag 2), shows its item's tip instead.
void sendUnlockBtnHitMsg(int64_t type);
// With no test.
void sendUnlockBtnHitMsg1(int64_t type);
// byFlag of a record whose gift is not yet due.
inline constexpr uint8_t kUnlockNotYetDue = 2;

// The task button's floor strip: cells of 52 x 32, cell 1 at x 0.
inline constexpr const char* kTaskFloorStrip = "img/img2036.png";
inline constexpr const char* kTaskButtonOverlay = "img/img7084.png";
inline constexpr int kTaskFloorCellWidth = 52;
inline constexpr int kTaskFloorCellHeight = 32;

}  // namespace hud
