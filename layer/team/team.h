// Team rooms: what other subsystems call. Until the team screens are built these are stand-ins
// (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace BattleTeam {
// Asks the instance team list (refused on the prison map); the reply opens the team window.
void openBattleTeamWnd();
}  // namespace BattleTeam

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
