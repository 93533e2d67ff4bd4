// The three-against-three pairing clock and the opponent list 5916 (module `Team`).
#include "layer/team/team_room.h"

void TeamRoom::countTime(ZUDataTransStream&) {}
