// Stand-ins until the remaining arena screens are built (layer/PENDING.md).
#include "layer/arena/arena.h"

#include "layer/pending.h"

void challengeView_sendData() { pending::called("challengeView_sendData"); }
void refreshDuelTempleHufuTimes(uint32_t count) { pending::called("refreshDuelTempleHufuTimes", count); }
void refreshChallengeViewHufuTimes(uint32_t count) { pending::called("refreshChallengeViewHufuTimes", count); }
void DuelTempleAi_clearData() { pending::called("DuelTempleAi_clearData"); }
void ArenaUserEx_clearData() { pending::called("ArenaUserEx_clearData"); }
