// The team formation 5912 and the change of partner 5911 (module `Team`).
#include "layer/team/team_room.h"

void TeamRoom::showFormationWnd(const team_room::stFormationInfoList&) {}
void TeamRoom::showPartnerName(const std::string&) {}
