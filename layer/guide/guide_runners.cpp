/*
 * Drives the step-by-step pointer guides that lead a player through the interface. A runner reads
 * its guide type's record, where `num` is the current step and `info` holds the paths of the UI
 * nodes to point at, then finds the node, moves the pointer to it and may advance or end the
 * guide. A node that is not on screen usually means waiting with the record unchanged, so the
 * runners are written to be called again and again. Plain guides are tables of `StepRow` flags
 * carried out by `runTable` and `runRow`; the others branch on the step by hand. `load` binds the
 * runners to their types, and a few flags on the `GuidePoint` engine outlive single calls.
 */
#include "layer/guide/guide_runners.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/action_node.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/kit/table_box.h"
#include "layer/equipment/equipment.h"
#include "layer/escort/escort.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/guide/battle_guides.h"
#include "layer/guide/beginner_steps.h"
#include "layer/guide/guide.h"
#include "layer/guide/guide_nodes.h"
#include "layer/guide/guide_paths.h"
#include "layer/guide/guide_point.h"
#include "layer/guide/guide_steps.h"
#include "layer/hud/hud.h"
#include "layer/mount/mount.h"

#include <iterator>
#include <string>

LAYER_MODULE(GuidePointRunners);

namespace gp = guide_path;
using guide_point::GuideRecord;

namespace guide_runners {

NodePtr battleNode() {
    MapLayer* map = MapLayer::getSingleton();
    return map ? map->getNewBattleManager() : nullptr;
}

// With a parent the path is resolved below it; with a null parent the whole UI is searched. A
// caller whose panel may be closed must therefore test the panel first, or the lookup would
// silently widen to the whole UI.
NodePtr find(std::string_view path, const NodePtr& parent) {
    return parent ? getNewNode(parent, path) : uiFind(path);
}

NodePtr entryNode(const GuideRecord& rec, int entry, const NodePtr& parent) {
    // Out-of-range entries give null instead of failing. Callers rely on this: at step 0 they ask
    // for entry - 1, which is -1, and simply get no node.
    if (entry < 0 || static_cast<size_t>(entry) >= rec.info.size()) return nullptr;
    const std::optional<std::string>& path = rec.info[static_cast<size_t>(entry)].strlist;
    // An entry may also be present without a path; it counts as a missing node too.
    return path ? find(*path, parent) : nullptr;
}

void takeEntryOff(const GuideRecord& rec, int entry, const NodePtr& parent) {
    guide_nodes::takePointerOff(entryNode(rec, entry, parent));
}

bool windowOpen(int tag) { return getCurentSceneWindowController(tag) != nullptr; }

// Carries out one row on one entry of the guide's list. `entry` is passed apart from the step
// because some guides number their steps differently from their entries. The result tells whether
// the guide waits, points at something or has just ended; after `Ended` the record must not be
// used again.
Outcome runRow(int type, const StepRow& row, int entry, const NodePtr& parent) {
    GuideRecord* rec = guide_point::record(type);
    if (!rec) return Outcome::Waited;
    // This comes before the node lookup, so the task guide is hidden even on a pass that then
    // waits for its node.
    if (row.flags & kHideTask) GuidePoint_DeltopGuide();
    NodePtr node = entryNode(*rec, entry, parent);
    if (!node) {
        if (!(row.flags & kEndIfMissing)) return Outcome::Waited;
        // With the target gone the pointer may still stand on the previous entry, so that one is
        // cleared before the guide ends.
        takeEntryOff(*rec, entry - 1, parent);
        guide_point::endGuide(type, true);
        return Outcome::Ended;
    }
    if (row.flags & kMove) {
        NodePtr previous = entryNode(*rec, entry - 1, parent);
        // Two neighbouring entries can resolve to the same node. Taking the pointer off then would
        // strip the node that is about to be tested, and it would be rebuilt on every pass.
        if (previous != node) guide_nodes::takePointerOff(previous);
    }
    // Raises the target among its siblings before the pointer is built on it.
    if ((row.flags & kRaise) && node->getParent()) node->getParent()->reorderChild(node, 1000);
    bool built = false;
    // The test keeps repeated passes from stacking pointers on one node. `kNoTest` skips it, and
    // the rows using that flag also carry `kSelf`, so the step moves on right after the build.
    if ((row.flags & kNoTest) || !guide_nodes::hasPointer(node)) {
        if (row.flags & kShowBar) MainInterface_ShowBtn();
        row.build(node);
        built = true;
        // Windows are closed only on the pass that builds the pointer, so a window the player
        // opens later stays open. An open notice window holds this off altogether.
        if ((row.flags & kCloseWindows) && !windowOpen(gp::kNoticeWindowTag)) removeAllWindwoController();
    }
    // `kEndOnBuild` ends the guide only on the pass that placed the pointer, whereas `kEnd` ends
    // it as soon as the node is found, pointer or not.
    if ((row.flags & kEndOnBuild) && !built) return Outcome::Waited;
    if (row.flags & (kEnd | kEndOnBuild)) {
        guide_point::endGuide(type, row.flags & kQuiet);
        return Outcome::Ended;
    }
    // `kSelf` advances whenever the node was found, `kSelfOnBuild` only if this pass built the
    // pointer. Rows with neither leave `num` alone and stay on their step until something else
    // changes it. With `kSkipOne` step 2 becomes 4.
    if ((row.flags & kSelf) || ((row.flags & kSelfOnBuild) && built)) rec->num += (row.flags & kSkipOne) ? 2 : 1;
    return Outcome::Pointed;
}

// Uses the step both as row index and as entry index, so a table must line up with the guide's
// path list. A step past the last row ends the guide, with `quietPast` handed on to `endGuide`;
// for a two-row table that happens at step 2.
Outcome runTable(int type, std::span<const StepRow> rows, const NodePtr& parent, bool quietPast) {
    const GuideRecord* rec = guide_point::record(type);
    // Negative steps are turned away here, before the cast to `size_t` below would make them huge
    // and end the guide.
    if (!rec || rec->num < 0) return Outcome::Waited;
    const int step = rec->num;
    if (static_cast<size_t>(step) >= rows.size()) {
        guide_point::endGuide(type, quietPast);
        return Outcome::Ended;
    }
    return runRow(type, rows[static_cast<size_t>(step)], step, parent);
}

}  // namespace guide_runners

using namespace guide_runners;

namespace {

// The step of an active type; -1 when it is not active.
int stepOf(int type) {
    const GuideRecord* rec = guide_point::record(type);
    return rec ? rec->num : -1;
}

void upArrowBelow(const NodePtr& node) { GuidePoint_createUpGuideNode(node, false); }

// A step that closes the guide's window: waits for it, puts the close hand on it without looking
// for a pointer and ends the guide.
bool closeWindowAndEnd(int type, std::string_view window) {
    NodePtr wnd = find(window);
    if (!wnd) return false;
    GuidePoint_createCloseWndGuideNode(wnd);
    // The guide ends on the same pass that places the hand, so no later pass puts a second one on
    // the window.
    guide_point::endGuide(type);
    return true;
}

// Scrolls the bag's table box to the page of a bag place.
void scrollBagTo(int place) {
    auto box = std::dynamic_pointer_cast<ZUTableBox>(find(gp::kBagTableBox));
    if (!box) return;
    // The integer division picks the page: with P cells per page, places 0 to P-1 give offset 0
    // and place P gives one page width. Multiplying before dividing would stop the box between
    // pages.
    box->setOffset({(place / gp::kBagCellsPerPage) * SX(gp::kBagPageWidth), 0});
}

// ---- the own hands of the steps that place their pointers themselves
struct HandLook {
    // Chooses the side and the swing: a mirrored hand is measured from the node's right edge, a
    // plain one from its left.
    bool mirrored;
    ZUPoint labelAt;
    double dx, dy;  // where the hand stands: w + s/2 + dx (mirrored) or dx - s/2 (plain), h/2 + dy
    bool centredLabel = false;  // the label centred as on the builders' hands (labelAt.x)
};

NodePtr placeHand(const NodePtr& node, const HandLook& look) {
    const ZUPoint shift = look.mirrored ? ZUPoint{-10, 0} : ZUPoint{};
    return guide_nodes::addHand(
        node, look.mirrored, shift, look.labelAt,
        [look](ZUSize c, ZUSize s) {
            // With a scale of 1, a node 100 wide and a hand 40 wide, `kHandB` (dx 37) stands at
            // 100 + 20 + 37 = 157 and swings to 161. `kHandC` (dx 122) stands at 122 - 20 = 102
            // and swings to 98, whatever the node's width.
            const double x = look.mirrored ? c.width + s.width / 2 + SX(look.dx) : SX(look.dx) - s.width / 2;
            const ZUPoint at{x, c.height / 2 + SY(look.dy)};
            // The mirrored hands point left and swing right; the plain ones swing left.
            const double stroke = look.mirrored ? SX(4) : -SX(4);
            return guide_nodes::Swing{at, {at.x + stroke, at.y}};
        },
        look.centredLabel);
}

// Offsets are in design units and are scaled by `SX` and `SY` in `placeHand`. Each look fits the
// layout of one particular node, so a change to that node's size or contents means adjusting its
// numbers.
constexpr HandLook kHandA{true, {36, 12}, -186, 139};
constexpr HandLook kHandB{true, {36, 12}, 37, 39};
constexpr HandLook kHandC{false, {17, 12}, 122, 0};
constexpr HandLook kHandD{false, {17, 12}, 147, 75};
constexpr HandLook kHandE{true, {36, 12}, -126, 139};
// Made like the right-hand pointer: its label centred 44 units in.
constexpr HandLook kStaminaHand{false, {44, 0}, 107, -40, true};

// `StepRow` needs a plain builder taking only the node, so these wrappers tie a look to
// `placeHand`.
void handA(const NodePtr& n) { placeHand(n, kHandA); }
void handB(const NodePtr& n) { placeHand(n, kHandB); }
void handC(const NodePtr& n) { placeHand(n, kHandC); }
void handD(const NodePtr& n) { placeHand(n, kHandD); }
void handE(const NodePtr& n) { placeHand(n, kHandE); }

// The arena guide's arrow over the first opponent: flipped, moving down and back.
void opponentArrow(const NodePtr& node) {
    const std::string path = RES("img/new00621.png");
    // Without the picture nothing is attached, though `runRow` still counts the row as built.
    if (path.empty()) return;
    auto image = ZUImage::imageWithFile(path);
    auto pointer = ActionNode::newActionNode();
    if (!image || !pointer) return;
    image->setFlipY(true);
    image->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    pointer->setContentSize(image->getContentSize());
    pointer->setAnchorPoint(ANCHOR_CENTER);
    const ZUPoint at{node->getContentSize().width / 2 + SX(29), SY(9)};
    // The picture and its moving holder get the pointer tags from the guide paths, as a hand-made
    // pointer has to be found by tag later on.
    pointer->addChild(image, 0, gp::kPointerImageTag);
    // The arrow starts 9 units above the node's bottom edge, dips to 5 and returns.
    pointer->moveToRetuen(at, {at.x, at.y - SY(4)}, 0.2);
    node->addChild(pointer, 0, gp::kPointerTag);
}

// ---- the level-1 gift guide's starting equipment, by profession (1 to 5)
constexpr uint32_t kStartingEquipment[5][6] = {
    {100000105u, 300000105u, 200000105u, 400000105u, 500000105u, 600000105u},
    {100000205u, 300000205u, 200000105u, 400000105u, 500000105u, 600000105u},
    {100000305u, 300000305u, 200000105u, 400000105u, 500000105u, 600000105u},
    {100000405u, 300000405u, 200000105u, 400000105u, 500000105u, 600000105u},
    {100000505u, 300000505u, 200000105u, 400000105u, 500000105u, 600000105u},
};

// Step 3 of the level-1 gift guide: an arrow on the next starting piece still in the bag, or the
// close hand on the role window once every piece there is worn.
void newPlayerEquipStep(GuidePoint& engine, GuideRecord& rec) {
    // Clears the arrow of the previous pass first, since the next piece may sit in another cell.
    // `pNeedNode` is what remembers that cell between passes.
    if (NodePtr previous = engine.pNeedNode.get()) guide_nodes::takePointerOff(previous);
    engine.pNeedNode.reset();
    const Hero* hero = Hero::getSingleton();
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const int profession = hero ? hero->getProfessionID() : 0;
    // Without a hero the profession is 0 and is refused here, which also keeps `profession - 1`
    // inside the table.
    if (!bag || profession < 1 || profession > static_cast<int>(std::size(kStartingEquipment))) return;
    bool found = false;
    const BagItem* next = nullptr;
    // The column order is the order in which the pieces are pointed at. For profession 2, if
    // 100000205 is already worn (position not 0) and 300000205 is not, the loop stops at the
    // second piece.
    for (uint32_t type : kStartingEquipment[profession - 1]) {
        const BagItem* item = bag->getItemByTypeID(type);
        if (!item) continue;
        found = true;
        if (item->position == 0) {
            next = item;
            break;
        }
    }
    // None of the pieces is held, which is not the same as all being worn: the guide waits instead
    // of ending.
    if (!found) return;
    if (!next) {
        closeWindowAndEnd(GUIDE_TYPE_NewPlayer, gp::kRoleWindow);
        return;
    }
    // The same cell path as the gift's own entry: page and place within the page.
    NodePtr cell = find(GuidePoint_bagCellPath(next->place));
    engine.pNeedNode = cell;
    if (cell) upArrowBelow(cell);
    // Step 4 is the put-on button of the item tip, handled in `GuidePoint_NewPlayer`.
    rec.num = 4;
}

// ---- the workshop steps of the inlay and mark guides: `step` 3 points at the panel's button,
// step 4 puts the close hand on the workshop and ends the guide. Entries from `entryBase`.
using PanelGetter = NodePtr (*)();

void workshopStep(int type, GuideRecord& rec, int step, int entryBase, PanelGetter panelOf, std::string_view button) {
    NodePtr panel = panelOf();
    // The panel is tested before the lookup because a null parent would make `find` search the
    // whole UI.
    NodePtr target = panel ? find(button, panel) : nullptr;
    if (!target) return;
    if (step == 3) {
        // `entryBase + 2` is the entry used by the step just before, so its pointer goes once the
        // panel's button can be found.
        takeEntryOff(rec, entryBase + 2);
        if (!guide_nodes::hasPointer(target)) GuidePoint_createRectGuideNode(target);
        return;
    }
    NodePtr wnd = find(gp::kWorkshopWindow);
    if (!wnd) return;
    // The button's pointer is removed only after the workshop window was found, so the player is
    // never left without a pointer while the guide waits.
    guide_nodes::takePointerOff(target);
    if (!guide_nodes::hasPointer(wnd)) GuidePoint_createCloseWndGuideNode(wnd);
    guide_point::endGuide(type);
}

// Steps 0 to 4 of the inlay guide, on the entries from `entryBase` (the older list appends its
// steps after two of its own).
constexpr StepRow kInlayRows[] = {
    {GuidePoint_createRectGuideNode, kCloseWindows},
    {upArrowBelow, kMove | kNoTest | kSelf},
    {GuidePoint_createRectGuideNode, kMove | kSelfOnBuild},
};

void inlayStep(GuideRecord& rec, int step, int entryBase) {
    if (step < 3) {
        runRow(GUIDE_TYPE_Inlay, kInlayRows[step], entryBase + step);
        return;
    }
    workshopStep(GUIDE_TYPE_Inlay, rec, step, entryBase, EquipmentGemPlug_getDragNode, gp::kInlayButton);
}

// The escort guide's limit ran out.
void escortTimeOut() {
    GuideRecord* rec = guide_point::record(GUIDE_TYPE_Escort);
    if (rec) {
        showMessage(L("str20156"));
        // The pointers the runner placed: the first enemy's entry and the rob button.
        if (const std::optional<int64_t> enemy = VanFood_GetEnemyIdWithPos(1))
            guide_nodes::takePointerOff(std::string(gp::kEscortEnemyList) + "-" + std::to_string(*enemy));
        guide_nodes::takePointerOff(gp::kEscortRob);
        guide_point::endGuide(GUIDE_TYPE_Escort);
    }
    // Done even when the guide is no longer active, because `Escort_StartGuideTimeDown` starts no
    // new limit while a node with this tag exists.
    if (auto main = getMainInterface()) main->removeChildByTag(gp::kEscortLimitTag);
}

}  // namespace

GuidePointRunners* GuidePointRunners::get() { return layerModule<GuidePointRunners>(); }

void GuidePointRunners::load() {
    // One runner per guide type. Inlay is bound to `GuidePoint_Inlay1`, while the longer
    // `GuidePoint_Inlay` is registered below under its own name for the host. A new guide type
    // needs a line here to get its runner from this module.
    const std::pair<int, void (*)()> runners[] = {
        {GUIDE_TYPE_NewPlayer, GuidePoint_NewPlayer}, {GUIDE_TYPE_Skill, GuidePoint_Skill},
        {GUIDE_TYPE_Award, GuidePoint_Award},         {GUIDE_TYPE_CSkill, GuidePoint_CSkill},
        {GUIDE_TYPE_Strong, GuidePoint_Strong},       {GUIDE_TYPE_Strength, GuidePoint_Strength},
        {GUIDE_TYPE_Challenge, GuidePoint_Challenge}, {GUIDE_TYPE_Reward, GuidePoint_Reward},
        {GUIDE_TYPE_FirstRech, GuidePoint_FirstRech}, {GUIDE_TYPE_Salary, GuidePoint_Salary},
        {GUIDE_TYPE_FirstRech1, GuidePoint_FirstRech1}, {GUIDE_TYPE_BlowRecruit, GuidePoint_BlowRecruit},
        {GUIDE_TYPE_Goods, GuidePoint_Goods2},        {GUIDE_TYPE_Tree, GuidePoint_Tree},
        {GUIDE_TYPE_Sports, GuidePoint_Sports},       {GUIDE_TYPE_Inlay, GuidePoint_Inlay1},
        {GUIDE_TYPE_Mark, GuidePoint_Mark},           {GUIDE_TYPE_Escort, GuidePoint_Escort},
        {GUIDE_TYPE_Horse, GuidePoint_Horse},         {GUIDE_TYPE_Mojiang, GuidePoint_Mojiang},
        {GUIDE_TYPE_Title, GuidePoint_chengh},        {GUIDE_TYPE_Hunt, GuidePoint_Hunt},
        {GUIDE_TYPE_Cut, GuidePoint_Cut},
    };
    for (const auto& [type, runner] : runners) guide_point::setRunner(type, runner);
    if (Host* host = Host::current()) {
        host->registerEntry("GuidePoint_Inlay", GuidePoint_Inlay);
        host->registerEntry("GuidePoint_SevenDay_Clear", GuidePoint_SevenDay_Clear);
    }
    // Stands outside the host check, so the battle guides register their entries even when no host
    // is current.
    battle_guides::registerEntries();
}

// ---- the first group

void GuidePoint_NewPlayer() {
    static constexpr StepRow kRows[] = {
        {GuidePoint_createRectGuideNode, kCloseWindows},
        {upArrowBelow, kMove | kNoTest | kSelf},
        {GuidePoint_createRectGuideNode, 0},
    };
    GuidePoint* engine = GuidePoint::get();
    GuideRecord* rec = guide_point::record(GUIDE_TYPE_NewPlayer);
    if (!engine || !rec) return;
    // Steps 0 to 2 match their list entries one to one. Step 3 finds its cell from the bag instead
    // of the list, so step 4 uses entry 3.
    if (rec->num >= 0 && rec->num < 3) {
        runRow(GUIDE_TYPE_NewPlayer, kRows[rec->num], rec->num);
    } else if (rec->num == 3) {
        newPlayerEquipStep(*engine, *rec);
    } else if (rec->num == 4) {
        // The item tip's put-on button is the list's fourth entry.
        runRow(GUIDE_TYPE_NewPlayer, {GuidePoint_createRectGuideNode, 0}, 3);
    }
}

void GuidePoint_Skill() {
    GuideRecord* rec = guide_point::record(GUIDE_TYPE_Skill);
    if (!rec) return;
    switch (rec->num) {
        case 0:
            runRow(GUIDE_TYPE_Skill, {GuidePoint_createLeftGuideNode, 0}, 0);
            return;
        case 1:
            if (!entryNode(*rec, 1)) {
                // The role window went: the guide ends on the main screen's button.
                if (NodePtr button = entryNode(*rec, 0)) {
                    guide_nodes::takePointerOff(button);
                    guide_point::endGuide(GUIDE_TYPE_Skill);
                }
                return;
            }
            runRow(GUIDE_TYPE_Skill, {GuidePoint_createSetDownGuideNode, kMove}, 1);
            return;
        case 2:
            runRow(GUIDE_TYPE_Skill, {GuidePoint_createRectGuideNode, kMove}, 2);
            return;
        case 3:
            // Both earlier pointers are cleared on every pass of this step, even while the role
            // window is not there to take the close hand.
            takeEntryOff(*rec, 2);
            takeEntryOff(*rec, 1);
            closeWindowAndEnd(GUIDE_TYPE_Skill, gp::kRoleWindow);
            return;
        default:
            return;
    }
}

void GuidePoint_SevenDay() {}

void GuidePoint_SevenDay_Clear() {
    guide_nodes::takePointerOff(gp::kRewardButton);
    guide_point::endGuide(GUIDE_TYPE_SevenDay);
}

void GuidePoint_Strong() {
    GuideRecord* rec = guide_point::record(GUIDE_TYPE_Strong);
    if (!rec) return;
    const int step = rec->num;
    if (step == 0) {
        runRow(GUIDE_TYPE_Strong, {GuidePoint_createLeftGuideNode, 0}, 0);
        return;
    }
    // From step 1 on, entries 1 and 2 are looked up inside the strengthening page and its panel,
    // so each parent is checked before use; a null one would turn the lookup into a search of the
    // whole UI.
    NodePtr page = Equipmentstrengthen1_getPage();
    NodePtr cell = page ? entryNode(*rec, 1, page) : nullptr;
    if (step == 1) {
        if (!cell) return;
        takeEntryOff(*rec, 0);
        if (!guide_nodes::hasPointer(cell)) GuidePoint_createLeftUpGuideNode(cell);
        return;
    }
    NodePtr panel = Equipmentstrengthen1_getDragNode();
    NodePtr sure = panel ? entryNode(*rec, 2, panel) : nullptr;
    if (step == 2) {
        // Both nodes are required: the pointer moves from the cell to the button in one pass, or
        // not at all.
        if (!sure || !cell) return;
        guide_nodes::takePointerOff(cell);
        if (!guide_nodes::hasPointer(sure)) GuidePoint_createRectGuideNode(sure);
        return;
    }
    if (step == 3) {
        NodePtr wnd = entryNode(*rec, 3);
        if (!wnd || !sure) return;
        guide_nodes::takePointerOff(sure);
        if (!guide_nodes::hasPointer(wnd)) GuidePoint_createCloseWndGuideNode(wnd);
        guide_point::endGuide(GUIDE_TYPE_Strong);
    }
}

void GuidePoint_Strength() {
    GuideRecord* rec = guide_point::record(GUIDE_TYPE_Strength);
    if (!rec) return;
    if (rec->num == 0) {
        runRow(GUIDE_TYPE_Strength, {GuidePoint_createLeftUpGuideNode, 0}, 0);
        return;
    }
    NodePtr dialog = uiFind(TagPath{gp::kStaminaDialogTag});  // the host's
    if (!dialog) return;
    // The pointer on the main screen goes only once the dialog is really open; until then the
    // earlier return leaves it in place.
    takeEntryOff(*rec, 0);
    guide_point::endGuide(GUIDE_TYPE_Strength);
    // The guide has ended: this text and hand stay until the dialog closes.
    if (guide_nodes::hasPointer(dialog)) return;
    if (auto text = ZULabel::labelWithStringFont(L("str0438"), DEFAULT_FONT_NAME(), F(13))) {
        text->setColor({255, 187, 0, 255});
        text->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        text->setPosition(AUTO_POS(29, 61));
        dialog->addChild(text);
    }
    placeHand(dialog, kStaminaHand);
}

void GuidePoint_Challenge() {
    static constexpr StepRow kRows[] = {
        {GuidePoint_createRectGuideNode, 0},
        {GuidePoint_createRectGuideNode, kMove},
        {opponentArrow, 0},
    };
    GuideRecord* rec = guide_point::record(GUIDE_TYPE_Challenge);
    if (!rec) return;
    if (rec->num >= 0 && rec->num < 3) {
        runRow(GUIDE_TYPE_Challenge, kRows[rec->num], rec->num);
    } else if (rec->num == 3) {
        // Once the fight is chosen the arrow goes. The result is then looked for in the running
        // scene's own node tree, and the step advances only when the result node itself exists,
        // not just its layer.
        takeEntryOff(*rec, 2);
        ZUBaseScene* scene = getRunningScene();
        ZUNode* sceneNode = scene ? scene->getSceneNode() : nullptr;
        NodePtr layer = sceneNode ? sceneNode->getChildByTag(gp::kBattleResultLayerTag) : nullptr;
        if (layer && layer->getChildByTag(gp::kBattleResultTag)) ++rec->num;
    } else if (rec->num == 4) {
        runRow(GUIDE_TYPE_Challenge, {GuidePoint_createCloseWndGuideNode, kEndOnBuild}, 4);
    }
}

void GuidePoint_Reward() {
    static constexpr StepRow kRows[] = {
        {GuidePoint_createRectGuideNode, kEndIfMissing},
        {GuidePoint_createRectGuideNode, kMove | kEndIfMissing},
    };
    // Either button missing ends this guide instead of making it wait, and so does a step past the
    // table, quietly in both cases.
    runTable(GUIDE_TYPE_Reward, kRows, nullptr, true);
}

void GuidePoint_FirstRech() {
    static constexpr StepRow kRows[] = {
        {GuidePoint_createRectGuideNode, 0},
        {GuidePoint_createRectGuideNode, kMove | kSelf},
        {GuidePoint_createRectGuideNode, kEnd},
    };
    runTable(GUIDE_TYPE_FirstRech, kRows);
}

void GuidePoint_Salary() {
    static constexpr StepRow kRows[] = {
        {GuidePoint_createRectGuideNode, kSelf},
        {GuidePoint_createRectGuideNode, kMove},
        {GuidePoint_createRectGuideNode, kMove | kEndOnBuild},
    };
    runTable(GUIDE_TYPE_Salary, kRows);
}

void GuidePoint_FirstRech1() {
    static constexpr StepRow kRows[] = {
        {GuidePoint_createRectGuideNode, kSelf},
        {GuidePoint_createRectGuideNode, kMove},
        {GuidePoint_createRectGuideNode, 0},
        {GuidePoint_createRectGuideNode, kMove | kEnd},
    };
    runTable(GUIDE_TYPE_FirstRech1, kRows);
}

// Row 2 skips one, so the count goes from 2 straight to 4 and row 3 is passed over on that route.
// Row 6 raises its node among its siblings before the hand is placed.
void GuidePoint_BlowRecruit() {
    static constexpr StepRow kRows[] = {
        {GuidePoint_createRectGuideNode, kShowBar},
        {handA, kMove | kSelf},
        {handB, kMove | kSelf | kSkipOne},
        {GuidePoint_createRectGuideNode, kMove},
        {GuidePoint_createRectGuideNode, kMove},
        {handC, 0},
        {handD, kMove | kRaise},
        {GuidePoint_createRectGuideNode, kMove | kEndOnBuild},
    };
    runTable(GUIDE_TYPE_BlowRecruit, kRows);
}

void GuidePoint_Goods2() {
    GuidePoint* engine = GuidePoint::get();
    GuideRecord* rec = guide_point::record(GUIDE_TYPE_Goods);
    if (!engine || !rec) return;
    switch (rec->num) {
        case 1: {
            NodePtr cell = entryNode(*rec, 0);
            const ItemProcessor* bag = ItemProcessor::getSingleton();
            // The gift's type id is kept on the engine, not in the record; while it is unset, or
            // the gift is not in the bag, the step waits.
            const BagItem* gift = bag && engine->m_idtype ? bag->getItemByTypeID(*engine->m_idtype) : nullptr;
            if (!cell || !gift) return;
            scrollBagTo(gift->place);
            // The page's last row: the arrow stands above the cell.
            GuidePoint_createUpGuideNode(cell, gift->place % gp::kBagCellsPerPage > 11);
            ++rec->num;
            return;
        }
        case 2:
            // Steps run one ahead of the entries in this guide, as step 0 has no entry: step 1
            // uses entry 0 and step 2 uses entry 1.
            runRow(GUIDE_TYPE_Goods, {GuidePoint_createRectGuideNode, 0}, 1);
            return;
        case 3:
            // The remembered gift id is dropped only when the guide really ended and the engine's
            // `m_Value` is empty too.
            if (closeWindowAndEnd(GUIDE_TYPE_Goods, gp::kRoleWindow) && engine->m_Value.empty()) engine->m_idtype.reset();
            return;
        default:
            return;  // step 0 waits for the hero button's press
    }
}

void GuidePoint_Tree() {
    static constexpr StepRow kRows[] = {
        {GuidePoint_createRectGuideNode, kHideTask},
        {GuidePoint_createSetDownGuideNode, kMove | kEndOnBuild},
    };
    runTable(GUIDE_TYPE_Tree, kRows);
}

void GuidePoint_Sports() {
    static constexpr StepRow kRows[] = {
        {GuidePoint_createRectGuideNode, 0},
        {GuidePoint_createLeftUpGuideNode, kMove | kEndOnBuild | kQuiet},
    };
    runTable(GUIDE_TYPE_Sports, kRows);
}

namespace {
// The boss-general guide ends every pointer guide with it.
void endBossGeneral(GuidePoint& engine) {
    guide_point::resetEngine(false);
    // Set after the reset, so the flag is 1 afterwards whatever the reset does to the engine's
    // fields.
    engine.m_Mojiang_flage = 1;
}
}  // namespace

void GuidePoint_Mojiang() {
    GuidePoint* engine = GuidePoint::get();
    GuideRecord* rec = guide_point::record(GUIDE_TYPE_Mojiang);
    if (!engine || !rec) return;
    if (rec->num == 0) {
        runRow(GUIDE_TYPE_Mojiang, {GuidePoint_createRectGuideNode, kHideTask}, 0);
        return;
    }
    NodePtr wnd = find(gp::kWorldEventsWindow);
    const int row = yanwu2_send_open();
    // Both the world events window and a positive row are needed before the record is touched;
    // until then the step is kept.
    if (!wnd || row <= 0) return;
    *rec = GuideRecord{0, GuidePoint_createmojiang()};
    NodePtr target = entryNode(*rec, 1);
    if (!target) {
        guide_nodes::takePointerOff(gp::kWorldActivityButton);
        // Without a target there is nothing to point at, so the guide finishes at once, after
        // clearing the button that led here. `endBossGeneral` resets the engine, so `rec` is not
        // used after it.
        endBossGeneral(*engine);
        return;
    }
    if (auto tip = guide_CreateTipWnd()) {
        const ZUSize size = wnd->getContentSize();
        tip->setPosition(size.width / 2, size.height / 2);
        wnd->addChild(tip);
    }
    guide_nodes::takePointerOff(gp::kWorldActivityButton);
    if (guide_nodes::hasPointer(target)) return;  // back at step 0
    GuidePoint_createRectGuideNode(target);
    endBossGeneral(*engine);
}

void GuidePoint_chengh() {
    static constexpr StepRow kRows[] = {
        {GuidePoint_createRectGuideNode, kHideTask},
        {handE, kMove | kEnd},
    };
    GuidePoint* engine = GuidePoint::get();
    // The flag is raised only on the pass that ended the guide, and only if `m_Value` is empty by
    // then. Testing the outcome keeps a waiting pass from setting it.
    if (runTable(GUIDE_TYPE_Title, kRows) == Outcome::Ended && engine && engine->m_Value.empty()) engine->m_Title_flage = 1;
}

void GuidePoint_Cut() {
    GuidePoint* engine = GuidePoint::get();
    if (!engine) return;
    // `stepOf` gives -1 for an inactive guide, so neither branch runs then. At step 0 a missing
    // button ends the guide; any later step ends it quietly.
    if (stepOf(GUIDE_TYPE_Cut) == 0) {
        runRow(GUIDE_TYPE_Cut, {GuidePoint_createLeftGuideNode, kEndIfMissing}, 0);
    } else if (stepOf(GUIDE_TYPE_Cut) > 0) {
        guide_point::endGuide(GUIDE_TYPE_Cut, true);
        if (engine->m_Value.empty()) guide_nodes::takePointerOff(gp::kCutWillToken);
    }
}

// ---- the second group

void GuidePoint_Inlay1() {
    GuideRecord* rec = guide_point::record(GUIDE_TYPE_Inlay);
    if (rec && rec->num >= 0 && rec->num <= 4) inlayStep(*rec, rec->num, 0);
}

// Steps 0 and 1 use the first two inlay rows, step 2 is this list's own, and steps 3 to 6 replay
// inlay steps 1 to 4 two entries further on. Step 5, for example, becomes inlay step 3 with base
// 2, which clears entry 4 and points at the panel's button.
void GuidePoint_Inlay() {
    GuideRecord* rec = guide_point::record(GUIDE_TYPE_Inlay);
    if (!rec || rec->num < 0) return;
    if (rec->num < 2) {
        inlayStep(*rec, rec->num, 0);
        return;
    }
    if (rec->num == 2) {
        // The chest is opened from the item tip; the host's counter moves the guide on.
        runRow(GUIDE_TYPE_Inlay, {GuidePoint_createRectGuideNode, kMove}, 2);
        return;
    }
    // The size test makes the append happen once. The ruby's cell path depends on where the ruby
    // lies, so it can be built only when the ruby is in the bag; until then the guide waits.
    if (rec->info.size() < 4) {
        const ItemProcessor* bag = ItemProcessor::getSingleton();
        const BagItem* ruby = bag ? bag->getItemByTypeID(kRuby) : nullptr;
        if (!ruby) return;
        for (std::string path : {GuidePoint_bagCellPath(ruby->place), std::string(gp::kItemTipAction),
                                 std::string(gp::kInlayButton), std::string(gp::kWorkshopWindow)})
            rec->info.push_back({std::move(path)});
    }
    if (rec->num <= 6) inlayStep(*rec, rec->num - 2, 2);
}

void GuidePoint_Mark() {
    static constexpr StepRow kRows[] = {
        {GuidePoint_createRectGuideNode, kShowBar | kCloseWindows},
        {upArrowBelow, kNoTest | kSelf},
        {GuidePoint_createRectGuideNode, kMove | kSelfOnBuild},
    };
    GuideRecord* rec = guide_point::record(GUIDE_TYPE_Mark);
    if (!rec || rec->num < 0) return;
    const int step = rec->num;
    if (step == 1) {
        // Row 1 has no `kMove`, so the first pointer is removed here, even if no rune stone is
        // found and the step has to wait.
        takeEntryOff(*rec, 0);
        const BagItem* stone = GuidePoint_findRuneStone();
        if (!stone) return;
        // The bag is turned to the stone's page before the arrow is put on its cell.
        scrollBagTo(stone->place);
    }
    if (step < 3)
        runRow(GUIDE_TYPE_Mark, kRows[step], step);
    else if (step <= 4)
        workshopStep(GUIDE_TYPE_Mark, *rec, step, 0, EquipmentMark_getDragNode, gp::kMarkButton);
}

void GuidePoint_Escort() {
    GuideRecord* rec = guide_point::record(GUIDE_TYPE_Escort);
    if (!rec) return;
    // Only the two steps that point at or clear the first enemy ask for it. An enemy with id 57
    // gives the list's path followed by "-57".
    const std::optional<int64_t> enemy = rec->num == 2 || rec->num == 3 ? VanFood_GetEnemyIdWithPos(1) : std::nullopt;
    const std::string enemyPath = enemy ? std::string(gp::kEscortEnemyList) + "-" + std::to_string(*enemy) : std::string();
    switch (rec->num) {
        case 0:
            if (find(gp::kEscortMail))
                ++rec->num;
            else if (find(gp::kEscortWindow))
                rec->num = 2;  // the escort window is open already: straight to the enemies
            return;
        case 1:
            takeEntryOff(*rec, 0);
            if (find(gp::kPointDialogGo)) ++rec->num;
            return;
        case 2: {
            NodePtr entry = enemy ? find(enemyPath) : nullptr;
            if (!entry) return;
            takeEntryOff(*rec, 1);
            if (!guide_nodes::hasPointer(entry)) GuidePoint_createLeftGuideNode(entry);
            // Advances on the pass that points at the enemy; the next passes wait in step 3 for
            // the rob button, keeping the enemy's pointer until it shows.
            ++rec->num;
            return;
        }
        case 3: {
            NodePtr rob = find(gp::kEscortRob);
            // The enemy is needed here as well, because its id is the only way to name the node
            // whose pointer has to go.
            if (!rob || !enemy) return;
            guide_nodes::takePointerOff(enemyPath);
            if (!guide_nodes::hasPointer(rob)) GuidePoint_createLeftGuideNode(rob);
            return;
        }
        default:
            // The limit node goes along with the guide; left in place it would finish its move
            // later and call `escortTimeOut`.
            if (auto main = getMainInterface()) main->removeChildByTag(gp::kEscortLimitTag);
            guide_point::endGuide(GUIDE_TYPE_Escort);
            return;
    }
}

void Escort_StartGuideTimeDown() {
    auto main = getMainInterface();
    // The tag doubles as the running mark: a second call while a limit is under way changes
    // nothing and does not restart it.
    if (!main || main->getChildByTag(gp::kEscortLimitTag)) return;
    auto limit = ActionNode::newActionNode();
    if (!limit) return;
    limit->setContentSize(AUTO_SIZE(10, 10));
    limit->setPosition(AUTO_POS(240, 160));
    main->addChild(limit, 0, gp::kEscortLimitTag);
    // The limit lives in the node: it goes with the main screen and leaves no timer behind.
    limit->luaSetSelectorOnMoveEnd(escortTimeOut);
    // The node has no picture, so the move serves purely as a clock: 150 units up with a duration
    // of 300, and its end calls `escortTimeOut`. The end callback is set first, so that it is in
    // place when the move begins.
    limit->moveTo(AUTO_POS(240, 310), 300, true);
}

void GuidePoint_Horse() {
    GuideRecord* rec = guide_point::record(GUIDE_TYPE_Horse);
    if (!rec) return;
    switch (rec->num) {
        case 0: {
            NodePtr bar = find(gp::kBottomBar);
            NodePtr row = bar ? bar->getChildByTag(gp::kBottomBarRowTag) : nullptr;
            if (!row) return;
            // Lifts the button row above its siblings in the bar. It is repeated on each pass of
            // this step, even when the hand is already there.
            bar->reorderChild(row, 10000);
            NodePtr button = entryNode(*rec, 0);
            if (!button || guide_nodes::hasPointer(button)) return;
            // Reached only when the hand is about to be placed, so the loop flag is cleared
            // together with it and not on every pass.
            Mounts1::setNeedLoop(false);
            GuidePoint_createSetDownGuideNode(button);
            return;
        }
        case 1:
            runRow(GUIDE_TYPE_Horse, {upArrowBelow, kMove}, 1);
            return;
        case 2:
        case 3: {
            auto pages = ZUTypeCast::castNodeToMultiPage(entryNode(*rec, 2));
            // The button is searched for inside the second page (index 1), so the guide waits
            // until the mount window has that page.
            NodePtr page = pages ? pages->getPageWithIndex(1) : nullptr;
            NodePtr button = page ? find(gp::kMountPageButton, page) : nullptr;
            if (!button) return;
            if (rec->num == 3) {
                guide_nodes::takePointerOff(button);
                guide_point::endGuide(GUIDE_TYPE_Horse);
                return;
            }
            takeEntryOff(*rec, 1);
            if (!guide_nodes::hasPointer(button)) GuidePoint_createSetDownGuideNode(button);
            return;
        }
        default:
            return;
    }
}

void GuidePoint_Hunt() {
    static constexpr StepRow kRows[] = {
        {GuidePoint_createRectGuideNode, kSelf},
        {GuidePoint_createRectGuideNode, kMove | kSelf},
        {GuidePoint_createRectGuideNode, kMove},
        {GuidePoint_createLeftUpGuideNode, kMove},
        {GuidePoint_createLeftUpGuideNode, kMove},
    };
    GuidePoint* engine = GuidePoint::get();
    GuideRecord* rec = guide_point::record(GUIDE_TYPE_Hunt);
    if (!engine || !rec || rec->num < 0) return;
    const int step = rec->num;
    // These marks are set on every pass of their step, before the node lookup, so they change even
    // while the step waits. `m_first_time` is 1 from step 0 until step 3 clears it, and
    // `GuidePoint_getfirstorNO` hands it out.
    if (step == 0) engine->m_first_time = 1;
    if (step == 3) engine->m_first_time = 0;
    if (step == 4) engine->m_close_mark = 1;
    if (step < 5) {
        runRow(GUIDE_TYPE_Hunt, kRows[step], step);
    } else if (step == 5) {
        NodePtr bagWindow = find(gp::kHuntBagWindow);
        if (!bagWindow) return;
        takeEntryOff(*rec, 4);
        // `m_close_mark` makes the close hand a one-time affair: step 4 arms it and placing the
        // hand disarms it, so a hand that is taken off later is not put back while the guide stays
        // on step 5.
        if (engine->m_close_mark == 1 && !guide_nodes::hasPointer(bagWindow)) {
            GuidePoint_createCloseWndGuideNode(bagWindow);
            engine->m_close_mark = 0;
        }
    } else if (step == 6) {
        runRow(GUIDE_TYPE_Hunt, {GuidePoint_createRectGuideNode, 0}, 6);
    } else if (step == 7) {
        NodePtr huntWindow = find(gp::kHuntWindow);
        if (!huntWindow) return;
        takeEntryOff(*rec, 6);
        if (!guide_nodes::hasPointer(huntWindow)) GuidePoint_createCloseWndGuideNode(huntWindow);
        // Ends even if the window already had a pointer; only a missing hunt window makes this
        // last step wait.
        guide_point::endGuide(GUIDE_TYPE_Hunt);
    }
}

int GuidePoint_getfirstorNO() {
    const GuidePoint* engine = GuidePoint::get();
    // Without an engine the answer is 0, the same as after step 3 of the hunt guide.
    return engine ? engine->m_first_time : 0;
}
