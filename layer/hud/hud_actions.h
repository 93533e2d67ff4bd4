// The main screen's own small actions: chat, stamina, recharge and VIP, and the fixed buttons the
// dispatcher hands on (hero, settings, world map, quest log, guild); the unlock-hit requests that
// tell the server the player pressed a marked entry; and the face of the main task button.
//
// The unlock-hit request is _MSG_USERINFO, 16-bit USERINFO_PUSH_UNLOCK, 16-bit unlock type. The
// VIP information request is _MSG_USERINFO, 16-bit USERINFO_VIP_INFO, nothing more; the VIP
// screen opens on its reply. Both go with the busy indicator.
#pragma once

#include <cstdint>

// ---- press actions other modules wire or call

// Chat button 5938: the host's chat panel, then the automatic walk stops; nothing at all while
// there is no main-screen node.
void onClickChat(int tag);
// Stamina button: stops the walk, advances the pointer guide (7, 0), ends the stamina-buying
// beginner guide, then the host's stamina purchase when there is a main-screen node.
void onClickVipBuyPower(int tag);
// Recharge button and VIP icon: the App Store purchase window on builds whose app name holds
// "APPstore" (exact case), otherwise the VIP information request.
void onClickVipBase(int tag = 0);
// The moods and friends gifts of the reward group (UNLOCK_TYPE_MOODS_GIFT, UNLOCK_TYPE_FRIENDS_GIFT),
// by the state of their unlock record: refused ("str0487"), confirmed first, claimed, or opened.
void sendUnlockBtnHitMsg2(int64_t type);

// Host entry: redraws the main task button 1007 from the quest module's guide data.
void alterTopMainTaskBtn();

namespace hud {

// Stops the hero's automatic walk (after a press that takes the player into a full window).
void stopAutoWalk();

// ---- fixed buttons, through the dispatcher
void onClickHero(int tag);     // 1001: the host's role window, when there is a main-screen node
void onClickSystem(int tag);   // 1002: the settings and account window
void onClickWoldMap(int tag);  // 1004: the world map
void onClickMission(int tag);  // 1009: the quest log
void onClickSociety(int tag);  // UNLOCK_TYPE_TRIBE: the guild window

// ---- unlock-hit requests
// The request itself; `wait` shows the busy indicator after sending.
void sendUnlockHit(int64_t type, bool wait);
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
