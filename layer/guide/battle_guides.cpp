/*
 * Runs the guides that act on the battle node and supplies the pieces that hold a battle back:
 * one-shot marks, the icon flight and the start call. The Award and CSkill guides depend on each
 * other, because a loaded Award record holds CSkill back until m_isStartCSkillGuide is set. The
 * first-battle guide builds its parts straight on the battle node and finds them again by tag, so
 * a repeated call adds only what is missing. A mark is read with markSet and consumed with
 * takeMark. registerEntries makes these functions callable from the host, and it needs a current
 * Host.
 */
#include "layer/guide/battle_guides.h"

#include "host/game/battle_manager.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/action_node.h"
#include "host/sys/resources.h"
#include "host/kit/layout.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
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

// Without an engine, record, battle node or button the call returns with the record still loaded,
// so a later call can try again. The guide ends only once its pointer has been put on the button.
void GuidePoint_CSkill() {
    GuidePoint* engine = GuidePoint::get();
    const guide_point::GuideRecord* rec = guide_point::record(GUIDE_TYPE_CSkill);
    NodePtr battle = guide_runners::battleNode();
    if (!engine || !rec || !battle) return;
    NodePtr button = guide_runners::entryNode(*rec, 0, battle);
    if (!button) return;
    // This comes before the Award check, so the battle view is asked for its own guide even when
    // the pointer below is still held back. Index 4 is the fifth skill button.
    if (CLIENT_VERSION() >= kDaZhaoVersion && rec->info[0].strlist == gp::kBattleSkillButtons[4])
        if (auto manager = std::dynamic_pointer_cast<NewBattleManager>(battle)) manager->createDaZhaoGuide();
    // With Award still loaded, an ordinary call stops here. GuidePoint_startSkillNode sets the
    // flag first and then calls again, which passes.
    if (guide_point::record(GUIDE_TYPE_Award) && !engine->m_isStartCSkillGuide) return;
    GuidePoint_createUpHandGuideNode(button);
    guide_point::endGuide(GUIDE_TYPE_CSkill);
    // Clearing the flag makes the next CSkill guide wait for Award again.
    engine->m_isStartCSkillGuide = false;
}

void GuidePoint_Award_Clear() { guide_point::endGuide(GUIDE_TYPE_Award); }

void GuidePoint_startSkillNode() {
    if (GuidePoint* engine = GuidePoint::get()) engine->m_isStartCSkillGuide = true;
    GuidePoint_CSkill();
}

// True only while both records are loaded, so ending either guide turns the answer to false.
bool GuidePoint_isGuideFirstCSkill() {
    return guide_point::record(GUIDE_TYPE_Award) && guide_point::record(GUIDE_TYPE_CSkill);
}

// ---- the first-battle guide

namespace {

constexpr int kFirstBattleVersion = 340;  // from here it waits for the skill-gained popup
constexpr int kDimLayerTag = 10, kDimPictureTag = 11, kDimConfirmTag = 12;
constexpr int kHintTag = 1002, kHintLabelTag = 999;
constexpr int kBattleOverlayTag = 58410;  // removed by the confirm

// The confirm: the battle shows again.
void firstBattleConfirm() {
    NodePtr battle = guide_runners::battleNode();
    if (!battle) return;
    // The layer itself stays as a fully transparent child. GuidePoint_FirstBatter looks for its
    // tag, so removing the node here would let a later call dim the battle again.
    if (NodePtr dim = battle->getChildByTag(kDimLayerTag)) {
        dim->setBackgroundColor({0, 0, 0, 0});
        // The confirm button and its pointer are children of the picture and go with it.
        dim->removeChildByTag(kDimPictureTag);
    }
    battle->removeChildByTag(kBattleOverlayTag);
}

void addDimLayer(ZUNode& battle) {
    const ZUSize size = battle.getContentSize();
    auto dim = ZUNode::node();
    dim->setContentSize(WIN_SIZE());
    dim->setAnchorPoint(ANCHOR_CENTER);
    // The layer has the window's size but is centred on the battle node: in a battle of 960 x 640
    // its centre lies at (480, 320).
    dim->setPosition(size.width / 2, size.height / 2);
    dim->setBackgroundColor({0, 0, 0, 220});
    if (auto picture = ZUImage::imageWithFile("img/new00631.jp")) {
        picture->setAnchorPoint(ANCHOR_CENTER);
        picture->setPosition(dim->getContentSize().width / 2, dim->getContentSize().height / 2);
        auto confirm = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        confirm->setTitleImage(RES("img/new00637.png"));
        confirm->setContentSize(AUTO_SIZE(90, 34));
        confirm->setAnchorPoint(ANCHOR_CENTER);
        // The button is placed in the picture's own coordinates, centred across it and 23 design
        // units above its lower edge.
        confirm->setPosition(picture->getContentSize().width / 2, AUTO_H(23));
        confirm->luaSetSelectorOnClicked([](int) { firstBattleConfirm(); });
        picture->addChild(confirm, 0, kDimConfirmTag);
        GuidePoint_createRightGuideNode(confirm);
        dim->addChild(picture, 0, kDimPictureTag);
    }
    battle.addChild(dim, 0, kDimLayerTag);
}

void addHint(ZUNode& battle) {
    const ZUSize size = battle.getContentSize();
    auto hint = ZUDragNode::node();
    hint->setFrameType(ZUDragNode::EnumFrameTypeRound);
    hint->setDragEnabled(false);
    hint->setContentSize(AUTO_SIZE(260, 50));
    hint->setAnchorPoint(ANCHOR_CENTER);
    hint->setPosition(size.width / 2, size.height / 2 + SY(100));
    if (auto label = ZULabel::labelWithStringFont(L("str0445"), DEFAULT_FONT_NAME(), F(13))) {
        label->setAnchorPoint(ANCHOR_CENTER);
        label->setPosition(hint->getContentSize().width / 2, hint->getContentSize().height / 2);
        hint->addChild(label, 0, kHintLabelTag);
    }
    // Order 1 keeps the hint above the dim layer, which is added with order 0. The confirm does
    // not remove the hint.
    battle.addChild(hint, 1, kHintTag);
}

}  // namespace

void GuidePoint_FirstBatter() {
    // The version test comes first, so older clients never make the second call. When that call
    // answers true, nothing is built this time.
    if (CLIENT_VERSION() >= kFirstBattleVersion && GuidePoint_send_stop_AI_for_skill()) return;
    NodePtr battle = guide_runners::battleNode();
    if (!battle) return;
    if (!battle->getChildByTag(kDimLayerTag)) addDimLayer(*battle);
    if (!battle->getChildByTag(kHintTag)) addHint(*battle);
    NodePtr pad = getNewNode(battle, gp::kDirectionPad);
    // The pointer check keeps repeated calls from stacking arrows on the pad.
    if (pad && !guide_nodes::hasPointer(pad)) GuidePoint_createSetDownGuideNode(pad);
}

namespace battle_guides {

bool markSet(bool GuidePoint::*mark) {
    const GuidePoint* engine = GuidePoint::get();
    return engine && engine->*mark;
}

// Works once per setting: the first call after the mark is set returns true and clears it, the
// next returns false. A missing engine counts as not set.
bool takeMark(bool GuidePoint::*mark) {
    GuidePoint* engine = GuidePoint::get();
    if (!engine || !(engine->*mark)) return false;
    engine->*mark = false;
    return true;
}

void startBattle() { beginBattle(); }

// On false nothing was added and `landed` will not run, so the caller has to do the follow-up
// itself, as autoFightFlight does by calling startBattle.
bool flyIcon(const NodePtr& battle, int tag, const std::string& image, ZUPoint from, ZUPoint to, double seconds,
             std::function<void()> landed) {
    const std::string path = RES(image);
    auto picture = path.empty() ? nullptr : ZUImage::imageWithFile(path);
    // Each failure leaves a null that carries forward, so the one test below covers an unresolved
    // path, an unloadable image and a missing node.
    auto icon = picture ? ActionNode::newActionNode() : nullptr;
    if (!battle || !icon) return false;
    picture->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    icon->setContentSize(picture->getContentSize());
    icon->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    icon->setPosition(from);
    icon->addChild(picture);
    // The callback is stored in the icon, which the battle node owns; a shared pointer here would
    // make a cycle that keeps both alive. If the battle is gone at landing, the removal is skipped
    // but `landed` still runs.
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
    // Answers go back as a number, with bools sent as 1 or 0. Without a LuaReCall the function
    // still runs and only its answer is dropped.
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
    host->registerEntry("GuidePoint_FirstBatter", GuidePoint_FirstBatter);
}

}  // namespace battle_guides
