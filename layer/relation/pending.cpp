// Stand-ins until the relationship screens are built (layer/PENDING.md).
#include "layer/relation/relation.h"

#include "layer/pending.h"

void OnTheWine::showWnd() { pending::called("OnTheWine.showWnd"); }
void OnTheWine::onClickReward(int n) { pending::called("OnTheWine.onClickReward", n); }
void Master::clear() { pending::called("Master.clear"); }
int Master::getTeacherNumber() {
    // 0 is the fallback answer, the same value relation.h gives for a player without a relation
    // list.
    return static_cast<int>(pending::answerInt(pending::called("Master.getTeacherNumber"), 0));
}
SendFlowersProcessor* SendFlowersProcessor::getSingleton() {
    // A function-local static, so each call returns the same pointer and it stays valid until the
    // program ends; callers must not delete it.
    static SendFlowersProcessor processor;  // keeps nothing
    return &processor;
}
void SendFlowersProcessor::SendOpenFlowerMsg(uint32_t playerId) {
    pending::called("SendFlowersProcessor.SendOpenFlowerMsg", playerId);
}
void MarryLumi_ShowMarryLumiWnd() { pending::called("MarryLumi_ShowMarryLumiWnd"); }
void MarryLumi::ReceData(ZUDataTransStream&) { pending::called("MarryLumi.ReceData"); }
// The stream is left unread; the sub-action is passed on so that 39, 40 and 41 can be told apart.
void friendGeneralize_recvFriendGeneralize(ZUDataTransStream&, uint32_t subAction) {
    pending::called("friendGeneralize_recvFriendGeneralize", subAction);
}
