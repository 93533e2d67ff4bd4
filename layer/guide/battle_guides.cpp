#include "layer/guide/battle_guides.h"

#include "host/game/battle_manager.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/action_node.h"
#include "host/sys/resources.h"
#include "layer/framework/global000.h"
#include "layer/guide/beginner_steps.h"
#include "layer/guide/guide.h"
#include "layer/guide/guide_paths.h"
#include "layer/guide/guide_point.h"
#include "layer/guide/guide_runners.h"

namespace gp = guide_path;

namespace {
constexpr int kDaZhaoVersion = 340;  // the battle view guides its fifth skill itself from here
}

void GuidePoint_Award() {
    using namespace guide_runners;
    static constexpr StepRow kRows[] = {
        {GuidePoint_createRectGuideNode, kSelf},
        {GuidePoint_createRightGuideNode, kMove | kSelf},
        {GuidePoint_createRightGuideNode, kMove | kEnd},
    };
    NodePtr battle = battleNode();
    if (!battle) return;
    runTable(GUIDE_TYPE_Award, kRows, battle);
}

void GuidePoint_CSkill() {
    GuidePoint* engine = GuidePoint::get();
    const guide_point::GuideRecord* rec = guide_point::record(GUIDE_TYPE_CSkill);
    NodePtr battle = guide_runners::battleNode();
    if (!engine || !rec || !battle) return;
    NodePtr button = guide_runners::entryNode(*rec, 0, battle);
    if (!button) return;
    if (CLIENT_VERSION() >= kDaZhaoVersion && rec->info[0].strlist == gp::kBattleSkillButtons[4])
        if (auto manager = std::dynamic_pointer_cast<NewBattleManager>(battle)) manager->createDaZhaoGuide();
    if (guide_point::record(GUIDE_TYPE_Award) && !engine->m_isStartCSkillGuide) return;
    GuidePoint_createUpHandGuideNode(button);
    guide_point::endGuide(GUIDE_TYPE_CSkill);
    engine->m_isStartCSkillGuide = false;
}

void GuidePoint_Award_Clear() { guide_point::endGuide(GUIDE_TYPE_Award); }

void GuidePoint_startSkillNode() {
    if (GuidePoint* engine = GuidePoint::get()) engine->m_isStartCSkillGuide = true;
    GuidePoint_CSkill();
}

bool GuidePoint_isGuideFirstCSkill() {
    return guide_point::record(GUIDE_TYPE_Award) && guide_point::record(GUIDE_TYPE_CSkill);
}

namespace battle_guides {

bool markSet(bool GuidePoint::*mark) {
    const GuidePoint* engine = GuidePoint::get();
    return engine && engine->*mark;
}

bool takeMark(bool GuidePoint::*mark) {
    GuidePoint* engine = GuidePoint::get();
    if (!engine || !(engine->*mark)) return false;
    engine->*mark = false;
    return true;
}

void startBattle() { beginBattle(); }

bool flyIcon(const NodePtr& battle, int tag, const std::string& image, ZUPoint from, ZUPoint to, double seconds,
             std::function<void()> landed) {
    const std::string path = RES(image);
    auto picture = path.empty() ? nullptr : ZUImage::imageWithFile(path);
    auto icon = picture ? ActionNode::newActionNode() : nullptr;
    if (!battle || !icon) return false;
    picture->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    icon->setContentSize(picture->getContentSize());
    icon->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    icon->setPosition(from);
    icon->addChild(picture);
    std::weak_ptr<ZUNode> weakBattle = battle;
    icon->luaSetSelectorOnMoveEnd([weakBattle, tag, landed = std::move(landed)] {
        if (auto b = weakBattle.lock()) b->removeChildByTag(tag);
        if (landed) landed();
    });
    icon->moveAndSpawnTo(to, seconds);
    battle->addChild(icon, 0, tag);
    return true;
}

void registerEntries() {
    Host* host = Host::current();
    if (!host) return;
    auto answer = [](int value) {
        if (LuaReCall* rc = LuaReCall::getSingleton()) rc->setnID(value);
    };
    host->registerEntry("GuidePoint_getAutoFightGuide", [answer] { answer(GuidePoint_getAutoFightGuide() ? 1 : 0); });
    host->registerEntry("GuidePoint_autoFightGuide", [answer] { answer(GuidePoint_autoFightGuide()); });
    host->registerEntry("GuidePoint_send_stop_AI_for_skill",
                        [answer] { answer(GuidePoint_send_stop_AI_for_skill() ? 1 : 0); });
    host->registerEntry("GuidePoint_isGuideFirstCSkill", [answer] { answer(GuidePoint_isGuideFirstCSkill() ? 1 : 0); });
    host->registerEntry("GuidePoint_addSkill", GuidePoint_addSkill);
    host->registerEntry("Gui_SkillMoveAction", Gui_SkillMoveAction);
    host->registerEntry("GuidePoint_startSkillNode", GuidePoint_startSkillNode);
}

}  // namespace battle_guides
