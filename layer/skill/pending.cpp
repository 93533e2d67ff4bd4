// Stand-ins until the skill screens are built (layer/PENDING.md).
#include "layer/skill/skill.h"

#include "layer/guide/guide.h"
#include "layer/pending.h"

void SkillNode1_showMainInterfaceSkill() { pending::called("SkillNode1_showMainInterfaceSkill"); }
void sendOpenMsg_SkillStudyScreen() { pending::called("sendOpenMsg_SkillStudyScreen"); }
void SkillView_TipShow(int kind) { pending::called("SkillView_TipShow", kind); }
// The popup as its callers rely on it: a window 12008 whose confirm button 14 flies the skill.
NodePtr getskill_initControl(const std::string& keyText, uint32_t n1, uint32_t n2, uint32_t n3, uint32_t n4, uint32_t key) {
    pending::called("getskill.initControl", keyText, n1, n2, n3, n4, key);
    auto wnd = ZUWindow::window();
    wnd->setTag(12008);
    auto confirm = ZUButton::button();
    confirm->luaSetSelectorOnClicked([](int) { Gui_SkillMoveAction(); });
    wnd->addChild(confirm, 0, 14);
    return wnd;
}
void SkillNode1_clearPageRefs() { pending::called("SkillNode1.clearPageRefs"); }
void SkillNode1_wndClose() { pending::called("SkillNode1.wndClose"); }
