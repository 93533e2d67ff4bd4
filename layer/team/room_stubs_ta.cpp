// Stand-ins for the room operations that other files own, until their owners' work is merged.
#include "layer/team/team_room.h"

#include "host/host.h"
#include "host/sys/scheduler.h"

void TeamRoom::ctrlEvent2036(int, int) {}
void TeamRoom::onBtnClickCreateTeam() {}
void TeamRoom::onBtnClickFastGame() {}
void TeamRoom::onClickedMember(int) {}
void TeamRoom::onBtnClikAutoInvite() {}
void TeamRoom::onBtnCreateTeams(int) {}
void TeamRoom::startPlay(int) {}
void TeamRoom::onBtnClickChangePar(int) {}
void TeamRoom::onClickFormation(int) {}
void TeamRoom::cancelEntry() {
    if (!m_entryId) return;
    if (Host* host = Host::current()) host->scheduler().unscheduleScriptEntry(m_entryId);
    m_entryId = 0;
}
