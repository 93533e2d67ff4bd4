// Team rooms: what other subsystems call. Until the team screens are built these are stand-ins
// (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include "host/kit/node.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace BattleTeam {
// Asks the instance team list (refused on the prison map); the reply opens the team window.
void openBattleTeamWnd();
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
}  // namespace BattleTeam3
