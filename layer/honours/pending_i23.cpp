// Stand-ins for the rankings' tower-rush ranking until the rankings are built (layer/PENDING.md).
#include "layer/honours/honours.h"

#include "layer/pending.h"

bool RankInterface_yiqdq() { return false; }
void RankInterface_yiqdq_false() { pending::called("RankInterface_yiqdq_false"); }
void Rank_yiqidqrank_nil() { pending::called("Rank_yiqidqrank_nil"); }
void RankInterface::dailWindow(uint32_t id, const std::string& name) { pending::called("RankInterface.dailWindow", id, name); }
void RankInterface::releaseWinControl() { pending::called("RankInterface.releaseWinControl"); }
