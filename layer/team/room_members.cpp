// The room's member slots, the team rows' updates and the start of play (module `Team`).
#include "layer/team/team_room.h"

void TeamRoom::updateWnd(ZUDataTransStream&) {}
void TeamRoom::updateWndForMeTeam(ZUDataTransStream&) {}
void TeamRoom::teamMember(ZUDataTransStream&) {}
