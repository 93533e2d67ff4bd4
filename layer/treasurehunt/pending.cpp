// Stand-ins until the treasure-hunt screens are built (layer/PENDING.md).
#include "layer/treasurehunt/treasurehunt.h"

#include "layer/pending.h"

void TreasureHunt::sendHuntWndReq() { pending::called("TreasureHunt.sendHuntWndReq"); }
void TreasureHunt3::clearDate() { pending::called("TreasureHunt3.clearDate"); }
