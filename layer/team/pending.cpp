// Stand-ins until the team screens are built (layer/PENDING.md).
#include "layer/team/team.h"

#include "layer/pending.h"

void BattleTeam::openBattleTeamWnd() { pending::called("BattleTeam.openBattleTeamWnd"); }

// No team: an empty list, which tests fill through the stand-in's store.
const BattleTeam3::TeamPlayList& BattleTeam3::getteamPlayInfo() {
    return pending::store<TeamPlayList>("BattleTeam3.getteamPlayInfo");
}
