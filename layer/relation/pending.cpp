// Stand-ins until the relationship screens are built (layer/PENDING.md).
#include "layer/relation/relation.h"

#include "layer/pending.h"

void OnTheWine::showWnd() { pending::called("OnTheWine.showWnd"); }
void OnTheWine::onClickReward(int n) { pending::called("OnTheWine.onClickReward", n); }
void Master::clear() { pending::called("Master.clear"); }
void MarryLumi_ShowMarryLumiWnd() { pending::called("MarryLumi_ShowMarryLumiWnd"); }
