// Stand-ins for the rankings' player popup until the rankings are built (layer/PENDING.md).
#include "layer/honours/honours.h"

#include "layer/pending.h"

void RankInterface::dailWindow(uint32_t id, const std::string& name) { pending::called("RankInterface.dailWindow", id, name); }
void RankInterface::releaseWinControl() { pending::called("RankInterface.releaseWinControl"); }
