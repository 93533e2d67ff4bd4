// Player information views: what other subsystems call. Each function reaches its module through
// the running layer and does nothing while that module is not loaded.
//
// Modules: LookOtherPlayerInfo (the one handler of _MSG_PLAYERINFO, the quick look, the quick
// information popup 5907 and the partner information frame, look_other_player_info.h),
// ViewPlayInfo (the look's collection and the player view 4421 with its tabs, pages, panels and
// the more tab, view_play_info.h) and checkmounts (another player's mount window 12012,
// check_mounts.h). The one face of layer/player/: every other header of the folder is private to
// it. It includes only host/ and layer/framework/ headers.
#pragma once

#include "host/kit/node.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Asks another player's information: refused with "str0510" below hero level 30; partnerId 0 is
// the player himself. Starts a new collection; the replies open the player view window 4421.
void ViewPlayInfo_sendData(uint32_t playerId, uint32_t partnerId, std::string_view name);
// The same look with no level gate (the arena opponent window, flower sending, the weekly
// ranking): closes window 5908 when it is open and adds the replies to what is collected.
void luaLookPlayerInfo(uint32_t playerId, std::string_view playerName);

namespace ViewPlayInfo {
// Builds the player view window 4421 from the collected look (its tag is also the guild activity
// window's); null when it cannot be built. The opener pushes it; the view's tabs and buttons answer
// only on the view the module opens itself (at the end of a look).
std::shared_ptr<ZUWindow> initControl();
// The player view's take-as-master button (8800): the notices of its rules, or the confirmation.
void onClickTeacherBtn();
// The answer to that confirmation (1 yes, 0 no): closes the master-finding window 11032 and the
// player view; yes sends the master request.
void onclickSureTeacherBtn(int tag);
// The take-as-apprentice button (8801): the notice "str30513".
void onClickStudentBtn();
}  // namespace ViewPlayInfo
