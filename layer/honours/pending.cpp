// Stand-ins until the rankings are built (layer/PENDING.md).
#include "layer/honours/honours.h"

#include "layer/pending.h"

void RankInt_sendData() { pending::called("RankInt_sendData"); }
