// Stand-ins until the world-cup quiz is built (layer/PENDING.md).
#include "layer/drill/drill.h"

#include "layer/pending.h"

void WorldCup::reqWndMeg() { pending::called("WorldCup.reqWndMeg"); }
