// Team rooms: what other subsystems call. Until the team screens are built these are stand-ins
// (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include "host/kit/node.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// _MSG_TEAM (1023, 16-bit sub-action): the instance-team window's request (nothing further; the
// reply opens window 7023). MSG_TEAM_LEAVE 1 is in layer/framework/commands.h.
inline constexpr uint32_t MSG_TEAM_OPEN_COPY_TEAM = 99;

namespace BattleTeam {
// Asks the instance team list (refused on the prison map); the reply opens the team window.
void openBattleTeamWnd();
// ---- the team's stage, as the instance window and its stage picker choose it
// The stage id chosen for the team.
void setcurGameCopyID(uint32_t stageId);
// Refills the stage part of the team window's first page (nothing while window 7023 is closed).
void setGameCopyName();
// The team leader tells the server the chosen stage (_MSG_TEAM 103); nobody else sends anything.
void ReplacementLevel();
// Remembers an instance type for the next team; setInstanceType makes it the team's own.
void setTempInstanceType(int instanceType);
void setInstanceType();
// Refills the list of open teams on the team window's first page.
void setTeamInfo();
}  // namespace BattleTeam

// Asks to team up with a friend (the player's own id first), then invites the friend.
void BattleTeam_inviteFriendToTeam(uint32_t ownId, uint32_t friendId);

namespace BattleTeam6 {
// One invite row: a list-row frame with labels tagged 2 and 3 and a button tagged 4 titled with
// the picture "img/new00151.png"; null when it cannot be made.
NodePtr initControl();
}  // namespace BattleTeam6

namespace BattleTeam5 {
// A row's invite button: invites the player whose id is the button's tag.
void onBtnInvite(int tag);
}  // namespace BattleTeam5

namespace BattleTeam3 {
struct stTeamPlayInfo {
    uint32_t playId = 0;
    int photo = 0;  // face picture id
    std::string strName;
};
// The battle team's members by position 1 to 4 (index 0 to 3); gaps are nothing.
using TeamPlayList = std::array<std::optional<stTeamPlayInfo>, 4>;
const TeamPlayList& getteamPlayInfo();
// m_gameCopyIndex: the position of the team's stage among the instance window's stages (from 1);
// nothing when none.
void setGameCopyIndex(std::optional<int> position);
std::optional<int> getGameCopyIndex();
// Rebuilds the own-team panel.
void init();
}  // namespace BattleTeam3
