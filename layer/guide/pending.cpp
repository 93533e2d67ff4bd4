// Stand-ins until the guide engines are built (layer/PENDING.md).
#include "layer/guide/guide.h"

#include "layer/pending.h"

bool GuidePoint_LuaAddCount(int guideType, int step) {
    return pending::answerBool(pending::called("GuidePoint_LuaAddCount", guideType, step), false);
}
void GuidePoint_EndGuide(int flag) { pending::called("GuidePoint_EndGuide", flag); }
void GuidePoint_AddGoods() { pending::called("GuidePoint_AddGoods"); }
void GuidePoint_removeGoods() { pending::called("GuidePoint_removeGoods"); }
void GuidePoint_topGuide() { pending::called("GuidePoint_topGuide"); }
void GuidePoint_AddBlowRecruit() { pending::called("GuidePoint_AddBlowRecruit"); }

bool isGuideCanStart(int64_t guideType) {
    return pending::answerBool(pending::called("isGuideCanStart", guideType), false);
}
void showGuideStep(int64_t guideType, int step, std::optional<int> dialogStep) {
    // The test is for presence, not value: a dialogStep of 0 is still passed on. When it is absent
    // the call is reported with two arguments, so it stays distinct from one that gave a dialog
    // step.
    if (dialogStep)
        pending::called("showGuideStep", guideType, step, *dialogStep);
    else
        pending::called("showGuideStep", guideType, step);
}
void setGuideRestartFlag(int64_t guideType, bool restart) { pending::called("setGuideRestartFlag", guideType, restart); }
void clearDataWhileExitGame() { pending::called("clearDataWhileExitGame"); }
void levelTenSpree_ClearData() { pending::called("levelTenSpree_ClearData"); }

void pauseAllGuide() { pending::called("pauseAllGuide"); }
void restartAllBeginnerGuide() { pending::called("restartAllBeginnerGuide"); }
bool GuidePoint_getAutoFightGuide() {
    return pending::answerBool(pending::called("GuidePoint_getAutoFightGuide"), false);
}
int GuidePoint_autoFightGuide() {
    // answerInt's result is narrowed to int here, so an answer has to fit in that range.
    return static_cast<int>(pending::answerInt(pending::called("GuidePoint_autoFightGuide"), 0));
}
void GuidePoint_createRightGuideNode(const NodePtr& node) {
    // The node itself is not passed on, only its tag. A null node is reported as 0, the same as a
    // node whose tag is 0.
    pending::called("GuidePoint_createRightGuideNode", node ? node->getTag() : 0);
}
void GuidePoint_FreeAllData() { pending::called("GuidePoint_FreeAllData"); }
void GuidePoint_DeltopGuide() { pending::called("GuidePoint_DeltopGuide"); }
