// Stand-ins until the contest screens are built (layer/PENDING.md).
#include "layer/contest/contest.h"

#include "layer/pending.h"

// Each function here reports its own name, and its flag if it takes one, to pending::called and
// does nothing more. numberOne_setRankData returns without reporting when the stream is null.
void WarlordsFighter_sendOpenPvpWarInfo() { pending::called("WarlordsFighter_sendOpenPvpWarInfo"); }
void numberOne_setIsConnectTmpSever(bool connected) { pending::called("numberOne_setIsConnectTmpSever", connected); }

void numberOne_enterCheatMap() { pending::called("numberOne_enterCheatMap"); }
void numberOne_setRankData(ZUDataTransStream* dt, bool bShow) {
    if (!dt) return;
    pending::called("numberOne_setRankData", bShow);
}

void numberOne_clearSeriousEvent() { pending::called("numberOne_clearSeriousEvent"); }
