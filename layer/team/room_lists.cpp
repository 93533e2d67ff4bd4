// The instance choices 2037 and 5926 and the room's team list (module `Team`).
#include "layer/team/team_room.h"

void TeamRoom::createTmams(const team_room::stInstTeamList&) {}
void TeamRoom::createInits(const team_room::stInstInfoList&) {}
void TeamRoom::delTeam(uint32_t) {}
