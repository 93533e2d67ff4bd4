// Stand-ins until the titles and rankings screens are built (layer/PENDING.md).
#include "layer/honours/honours.h"

#include "layer/pending.h"

void AutomaticGrinding_sendAutomaticGrindingInfo() { pending::called("AutomaticGrinding_sendAutomaticGrindingInfo"); }
void RankInt_sendData() { pending::called("RankInt_sendData"); }
void closeOnlineLevWnd() { pending::called("closeOnlineLevWnd"); }

void AutomaticGrinding_Mark(const NodePtr& button) {
    pending::called("AutomaticGrinding_Mark", int64_t(button ? button->getTag() : 0));
}
