// Stand-ins until the team screens are built (layer/PENDING.md).
#include "layer/team/team.h"

#include "layer/framework/window_parts.h"
#include "layer/pending.h"

void BattleTeam::openBattleTeamWnd() { pending::called("BattleTeam.openBattleTeamWnd"); }
void BattleTeam::setcurGameCopyID(uint32_t stageId) { pending::called("BattleTeam.setcurGameCopyID", stageId); }
void BattleTeam::setGameCopyName() { pending::called("BattleTeam.setGameCopyName"); }
void BattleTeam::ReplacementLevel() { pending::called("BattleTeam.ReplacementLevel"); }
void BattleTeam::setTempInstanceType(int instanceType) { pending::called("BattleTeam.setTempInstanceType", instanceType); }
void BattleTeam::setInstanceType() { pending::called("BattleTeam.setInstanceType"); }
void BattleTeam::setTeamInfo() { pending::called("BattleTeam.setTeamInfo"); }

void BattleTeam3::setGameCopyIndex(std::optional<int> position) {
    pending::called("BattleTeam3.setGameCopyIndex", position);
    pending::store<std::optional<int>>("BattleTeam3.m_gameCopyIndex") = position;
}
std::optional<int> BattleTeam3::getGameCopyIndex() {
    return pending::store<std::optional<int>>("BattleTeam3.m_gameCopyIndex");
}
void BattleTeam3::init() { pending::called("BattleTeam3.init"); }

// No team: an empty list, which tests fill through the stand-in's store.
const BattleTeam3::TeamPlayList& BattleTeam3::getteamPlayInfo() {
    return pending::store<TeamPlayList>("BattleTeam3.getteamPlayInfo");
}

void BattleTeam_inviteFriendToTeam(uint32_t ownId, uint32_t friendId) {
    pending::called("BattleTeam_inviteFriendToTeam", ownId, friendId);
}

// The row as the invite window's friends page shows it, so that its callers can fill it.
NodePtr BattleTeam6::initControl() {
    auto row = newListRow(200, 30);
    addLabel(*row, "", 12, 10, 15, std::nullopt, 2);
    addLabel(*row, "", 12, 110, 15, std::nullopt, 3);
    auto invite = newImageTitledButton("img/new00151.png", {}, 4);
    row->addChild(invite);
    return row;
}

void BattleTeam5::onBtnInvite(int tag) { pending::called("BattleTeam5.onBtnInvite", tag); }
