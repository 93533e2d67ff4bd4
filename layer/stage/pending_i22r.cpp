// Stand-ins for the tower-rush rank window until the stage challenges build it (layer/PENDING.md).
#include "layer/stage/stage.h"

#include "layer/pending.h"

void yiqi_setRankWndInfo(const std::vector<MSG_yiqidqrankInfo>& rows, int myRank) {
    pending::called("yiqi_setRankWndInfo", rows.size(), myRank);
}
bool through_yiqidqrank() { return pending::answerBool(pending::called("through_yiqidqrank"), false); }
void through_yiqidqrank_false() { pending::called("through_yiqidqrank_false"); }
void yiqidqrank_nil() { pending::called("yiqidqrank_nil"); }
