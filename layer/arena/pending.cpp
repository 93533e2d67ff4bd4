// Stand-ins until the remaining arena screens are built (layer/PENDING.md).
#include "layer/arena/arena.h"

#include "layer/pending.h"

// Reports the called function's own name to pending::called and does nothing else: the two
// functions that take a count hand it on with the name, while those that take a stream leave the
// parameter unnamed and so read nothing from it, which leaves the body unread for the caller.
void challengeView_sendData() { pending::called("challengeView_sendData"); }
void refreshDuelTempleHufuTimes(uint32_t count) { pending::called("refreshDuelTempleHufuTimes", count); }
void refreshChallengeViewHufuTimes(uint32_t count) { pending::called("refreshChallengeViewHufuTimes", count); }
void DuelTemple_revcHeroData(ZUDataTransStream&) { pending::called("DuelTemple_revcHeroData"); }
void DuelTemple_revcHistoryData(ZUDataTransStream&) { pending::called("DuelTemple_revcHistoryData"); }
void DuelTemple_revcPlayData(ZUDataTransStream&) { pending::called("DuelTemple_revcPlayData"); }
void DuelTemple_setCancleButton() { pending::called("DuelTemple_setCancleButton"); }
void DuelTemple_setOkButton() { pending::called("DuelTemple_setOkButton"); }
void DuelTemple_showAward(ZUDataTransStream&) { pending::called("DuelTemple_showAward"); }
void DuelTemple_refreshFightTimes(ZUDataTransStream&) { pending::called("DuelTemple_refreshFightTimes"); }
