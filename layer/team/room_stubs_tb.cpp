// Stand-ins for operations of other owners until their branches are merged.
#include "layer/team/team_room.h"

void TeamRoom::showHitTeamList() {}
