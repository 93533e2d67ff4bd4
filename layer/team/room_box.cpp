// The box game 5939 (module `Team`).
#include "layer/team/team_room.h"

void TeamRoom::refreshPandoraBox(const team_room::stPandoraBox&) {}
void TeamRoom::refreshPandoraBomb(ZUDataTransStream&) {}
void TeamRoom::readyOper(ZUDataTransStream&) {}
void TeamRoom::createPandoraWindow(ZUDataTransStream&) {}
