// Team rooms: what other subsystems and the host call. Modules: BattleTeam (the instance team
// window 7023 and the invitation dialog), BattleTeam3 (the held members and the own-team panel),
// BattleTeam5 and BattleTeam6 (the invite window 7028 and its row), Team (the server's rooms).
// Each function reaches its module through the running layer and does nothing (or gives an empty
// answer) while that module is not loaded.
#pragma once

#include "host/kit/node.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
// The instance type remembered for the next team (m_tmpInstanceType), nothing when none.
std::optional<int> getTempInstanceType();
// Refills the list of open teams on the team window's first page.
void setTeamInfo();
// Asks the list of open battle teams (_MSG_TEAM 99, busy indicator); its list replies then go to
// the team window, which opens at the list's end.
void sendOpenCopyTeam();
// True while the list of open teams is the team window's: asked for and not ended, or the window
// open. The server's rooms read the list replies otherwise.
bool readsTeamLists();
}  // namespace BattleTeam

// The host's name of openBattleTeamWnd.
void BattleTeam_openBattleTeamWnd();

// Asks to team up with a friend (the player's own id first), then invites the friend.
void BattleTeam_inviteFriendToTeam(uint32_t ownId, uint32_t friendId);

namespace BattleTeam6 {
// One invite row: a list-row frame with labels tagged 2 and 3 and a button tagged 4 titled with
// the picture "img/new00151.png"; null when it cannot be made.
NodePtr initControl();
}  // namespace BattleTeam6

namespace BattleTeam5 {
// Invites the player into the battle team (_MSG_TEAM 2, u32 id); a row's invite button passes
// its tag. The server judges whether the hero may invite.
void onBtnInvite(uint32_t id);
// Opens the invite window 7028 on its map-players page.
void showInviteFriendsWnd();
// One row of the guild member list the guild hub hands over for the invite window.
struct CorpsMember {
    uint32_t idMember = 0;
    std::string szName;
    uint32_t usLevel = 0, ucOnline = 0, nReputation = 0;
};
// A part of that list (the last one with `end`): held, and shown on the guild page at the end.
void prossInviteSociatyMember(const std::vector<CorpsMember>& part, bool end);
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
// Sets the own-team panel for the hero as leader or member and shows the team's stage name.
void init();
}  // namespace BattleTeam3
// Shows the own-team panel's team-chat line for 45 seconds (the host calls it by name).
void BattleTeam3_refreshChatNode();
