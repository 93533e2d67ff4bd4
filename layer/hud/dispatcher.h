// The main screen's button dispatcher. Every feature button of the main screen ends in
// onMainBtnClick (tag): the tag is a fixed button id (1001 hero, 1002 settings, 1004 world map,
// 1007 main task, 1009 quest log, 1010 reward group, 10111 activity group, 6001 guild war,
// 10052 the recharge-rebate event) or the unlock type of a feature, and the dispatcher turns it
// into that feature's opener, request or claim. Its rows are tried in a fixed order and the
// first that matches decides; a tag that matches none does nothing.
//
// Gates of its own: on the prison map (map id rounded down to a hundred = MAP_CHEAT_PROSON) the
// daily kit, arena, world events and team refuse with "str20047"; the elite weapon needs client
// version 365 (silently), mounts 340 ("str30356"); the stamina gift is refused while the stamina
// is full. Rows that take the player into a full window stop the automatic walk afterwards.
// onMainBtnClick itself is declared in layer/hud/hud.h.
#pragma once

#include "layer/framework/commands.h"
#include "layer/hud/hud.h"

#include <cstdint>

namespace hud {

// The recharge-rebate event's button key (its event type plus 10000).
inline constexpr int64_t kRechargeRebateKey = 10000 + S_WONDERFULEVENT_TYPE_RMB_RECHARGE;
// Kinds of the daily award claim.
inline constexpr int kDailySalary = 1;
inline constexpr int kArenaSalary = 2;

// The daily award claim: _MSG_USERINFO, 16-bit USERINFO_EVERYAWARD_UPDATA_GIFT, 8-bit kind.
void showTopBtnRespond(int kind);
// The achievement gift request: _MSG_ACHIEVE, 16-bit ACHIEVEMENT_ACTION_GET_INFO; ends the
// money-symbol beginner guide before the busy indicator shows.
void SendAchievements();

}  // namespace hud
