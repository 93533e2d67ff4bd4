// Stand-ins for the room operations that other files own, until their owners' work is merged.
#include "layer/team/team_room.h"

void TeamRoom::ctrlEvent2036(int, int) {}
void TeamRoom::onBtnClickCreateTeam() {}
void TeamRoom::onBtnClickFastGame() {}
void TeamRoom::onClickedMember(int) {}
void TeamRoom::onBtnClikAutoInvite() {}
void TeamRoom::onBtnCreateTeams(int) {}
void TeamRoom::startPlay(int) {}
