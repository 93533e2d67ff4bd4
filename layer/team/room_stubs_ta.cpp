// Stand-ins for the room operations that other files own, until their owners' work is merged.
#include "layer/team/team_room.h"

#include "host/host.h"
#include "layer/framework/global000.h"
#include "layer/framework/window_parts.h"
#include "host/sys/scheduler.h"

// Gives the room's click and control handlers empty bodies, so a press bound to them changes and
// sends nothing. The helpers further down do real work: showLeaderControls shows the leader's
// buttons and relies on bindFormationAndStart for their handlers and titles.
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
    // Zero means nothing is scheduled, so a repeated call does nothing; the id is cleared even
    // without a current host.
    if (!m_entryId) return;
    if (Host* host = Host::current()) host->scheduler().unscheduleScriptEntry(m_entryId);
    m_entryId = 0;
}
void TeamRoom::bindFormationAndStart() {
    using namespace team_room;
    if (auto formation = bindButton("2036-101-6", onModuleTag<TeamRoom, &TeamRoom::onClickFormation>()))
        setButtonTitle(*formation, L("str2043"));
    if (auto start = bindButton("2036-101-7", onModuleTag<TeamRoom, &TeamRoom::startPlay>()))
        setButtonTitle(*start, L(m_WndType == 1 ? "str5091" : "str5092"));
}
void TeamRoom::showLeaderControls() {
    using namespace team_room;
    setShown("2036-101-4", true);
    // Only kind 0 shows this label; other kinds hide it.
    setShown("2036-101-5", m_WndType == 0);
    bindFormationAndStart();
    setShown("2036-101-7", true);
}
