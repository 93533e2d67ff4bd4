// Stand-ins until the drill-ground screens are built (layer/PENDING.md).
#include "layer/drill/drill.h"

#include "layer/pending.h"

void yanwu_init() { pending::called("yanwu_init"); }
void WorldCup::reqWndMeg() { pending::called("WorldCup.reqWndMeg"); }
