// The room window 2036 of the four room kinds (module `Team`).
#include "layer/team/team_room.h"

std::shared_ptr<ZUWindow> TeamRoom::createTeamWnd(int, std::optional<uint32_t>) { return nullptr; }
void TeamRoom::onTeamQuit() {}
void TeamRoom::onMemberLeaveTeam(uint32_t) {}
void TeamRoom::changeTeamLeader(ZUDataTransStream&) {}
