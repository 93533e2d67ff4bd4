/*
 * Keeps the loaded guides' step lists and dialogs by type and shows a step as a mask with a hole
 * over its target. A begin message stores the dialogs and builds the steps, and then the first
 * step is shown. Showing a step first locates its hole in design units, then places it either in
 * the main interface's shared mask or in a separate mask on the game scene. Step 0 only hides the
 * scene mask, and step -1 ends the type and reports it to the server. m_inmainData holds the hole
 * origins already placed on the main interface and must be cleared when that mask is reset. The
 * host and other screens come in through the registered entries and the free functions at the end.
 */
#include "layer/guide/beginner_guide.h"

#include "host/game/guide_management.h"
#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/guide_mask.h"
#include "host/kit/navigation.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/neighbours.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/guide/beginner_steps.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"

#include <algorithm>
#include <charconv>
#include <iterator>

using beginner_guide::GuideDialog;
using beginner_guide::GuideStep;
using beginner_guide::StepList;

LAYER_MODULE(BeginnerGuide);

namespace {

constexpr int kGameSceneTag = 2;
constexpr double kDesignWidth = 480;
constexpr double kDesignHeight = 320;
// Guides of the quest and instance flow that replace each other when one starts.
constexpr int64_t kExclusiveStarts[] = {GUIDE_TYPE_RECEIVE_MAINQUEST, GUIDE_TYPE_AUTOINST, GUIDE_TYPE_OVER_MAINQUEST};

// The UI node of the game scene that holds the map layer; null off the game scene.
ZUNode* gameSceneUI() {
    if (!MapLayer::getSingleton()) return nullptr;
    ZUBaseScene* scene = getRunningScene();
    if (!scene || scene->getTag() != kGameSceneTag) return nullptr;
    return runningUiRoot();
}

std::shared_ptr<GuideMaskNode> mainMask() {
    auto mi = getMainInterface();
    return mi ? find<GuideMaskNode>(mi, kMainGuideMaskTag) : nullptr;
}

// A neighbour that does not answer counts as no pending tip, so guides are not blocked by its
// absence.
bool unlockTipPending() { return neighbours::callOr(neighbours::getIsShowNewFunAnimation, false); }

// The node at a dash-joined tag path below `root`; null as soon as a step is missing or no tag.
NodePtr nodeAtPath(ZUNode& root, const std::string& path) {
    NodePtr node;
    for (const std::string& piece : Split(path, "-")) {
        int tag = 0;
        const char* end = piece.data() + piece.size();
        // The number must fill the whole piece: "12a" and an empty piece both end the search with
        // null.
        if (piece.empty() || std::from_chars(piece.data(), end, tag).ptr != end) return nullptr;
        // The first tag is looked up below the root and each later one below the node just found,
        // so "2020-2013" means child 2013 of child 2020.
        node = node ? node->getChildByTag(tag) : root.getChildByTag(tag);
        if (!node) return nullptr;
    }
    return node;
}

// The amount to take off an edge for an anchor: none at 0, all at 1, half anywhere else.
double anchorShift(double anchor, double length) {
    // For a length of 60, anchors 0, 0.5 and 1 give 0, 30 and 60.
    if (anchor == 0) return 0;
    return anchor == 1 ? length : length / 2;
}

// The design space's offset on a screen whose design size differs from 480 x 320 (centred).
ZUPoint centringOffset() {
    // On a 1136 x 640 screen with scale 2 the design size is 568 x 320, so the offset is (44, 0).
    const ZUScale s = gUIScale();
    return {(getScreenWidth() / s.x - kDesignWidth) / 2, (getScreenHeight() / s.y - kDesignHeight) / 2};
}

// The assistant window's marker, just left of the target at mid-height; none when the pack lacks it.
void markAssistantTarget(const NodePtr& target) {
    LookfaceParser* parser = LookfaceParser::getSingleton();
    auto mark = parser ? parser->getAnimationByIndex(kAssistantMarkGroup, kAssistantMarkIndex) : nullptr;
    if (!mark) return;
    mark->setAnchorPoint(ANCHOR_CENTER);
    // The mark is centred on its anchor, so its right edge meets the target's left edge: a mark 40
    // wide spans x from -40 to 0.
    mark->setPosition(-mark->getContentSize().width / 2, target->getContentSize().height / 2);
    target->addChild(mark);
}

// The reads follow the order on the wire: a 16-bit id, two single bytes, then three texts.
// Reordering them would shift every later field.
GuideDialog readDialog(ZUDataTransStream& s) {
    GuideDialog d;
    d.id = static_cast<uint16_t>(s.readShort());
    d.showFlag = static_cast<uint8_t>(s.readByte());
    d.pos = static_cast<uint8_t>(s.readByte());
    // The body may end before the last dialog's texts: they read as empty.
    readAbsentText(s, d.guideWord);
    readAbsentText(s, d.controlText);
    readAbsentText(s, d.featuresText);
    return d;
}

}  // namespace

// Where a step's hole goes, in design units, with its drag hint in screen points.
struct BeginnerGuide::Hole {
    ZURect rect;
    int dir = Right_Direction;
    // Set when the path starts at the assistant window. That target carries its own marker, and
    // placeOnScene strips the mask's children.
    bool assistant = false;
    // Filled only for steps given by a rectangle; a step located by path has no drag.
    std::optional<beginner_guide::DragHint> drag;
};

BeginnerGuide* BeginnerGuide::get() { return layerModule<BeginnerGuide>(); }

// Two channels bring the host's arguments: the step builders read the type from LuaReCall, the
// other entries read theirs from GuideManagement.
void BeginnerGuide::load() {
    Host* host = Host::current();
    if (!host) return;
    // Without a LuaReCall the type reads as 0.
    auto typeOfHost = [] { return LuaReCall::getSingleton() ? LuaReCall::getSingleton()->getnID() : 0; };
    host->registerEntry("initStep", [typeOfHost] {
        if (auto* g = get()) g->initStep(typeOfHost());
    });
    for (const char* builder : {"copyGuide", "overTask", "overMainTask", "autoCopyGuide"}) {
        // The captured pointer refers to a string literal, so it stays valid after the loop and
        // for as long as the entry is registered.
        host->registerEntry(builder, [builder, typeOfHost] {
            if (auto* g = get()) g->runBuilder(builder, typeOfHost());
        });
    }
    // The leading :: picks the free function; inside this member the plain name would find the
    // class's own method.
    host->registerEntry("showGuideStep", [] {
        if (auto* m = GuideManagement::getSingleton())
            ::showGuideStep(m->getGuideTypeForLua(), m->getGuideStepForLua(), m->getDailogStepForLua());
    });
    // The answer returns through the restart-flag slot, so it overwrites a flag the host left
    // there.
    host->registerEntry("isGuideCanStart", [] {
        if (auto* m = GuideManagement::getSingleton())
            m->setRestartFlagForLua(::isGuideCanStart(m->getGuideTypeForLua()));
    });
    for (const char* name : {"setRestartGuideFlag", "setGuideRestartFlag"}) {
        host->registerEntry(name, [] {
            if (auto* m = GuideManagement::getSingleton())
                ::setRestartGuideFlag(m->getGuideTypeForLua(), m->getRestartFlagForLua());
        });
    }
    for (const char* name : {"getRestartGuideFlag", "getGuideRestartFlag"}) {
        host->registerEntry(name, [] {
            auto* m = GuideManagement::getSingleton();
            auto* g = get();
            // A type that is not loaded has no flag: the host gets no answer at all.
            if (!m || !g || !g->isGuideCanStart(m->getGuideTypeForLua())) return;
            m->setRestartFlagForLua(g->getRestartGuideFlag(m->getGuideTypeForLua()));
        });
    }
}

// ---- loading

void BeginnerGuide::initStep(int64_t type) {
    // Assigning a fresh list drops the type's old steps and its restart flag before the new steps
    // are built.
    StepList& list = m_stepInfo[type] = StepList{};
    beginner_guide::buildSteps(type, list);
    showFirstStep(type);
}

// Builds into the list the type already has, without emptying it, and shows nothing. A type that
// is not loaded or an unknown builder name is ignored.
void BeginnerGuide::runBuilder(const std::string& builder, int64_t type) {
    auto it = m_stepInfo.find(type);
    const beginner_guide::TypeRow* row = beginner_guide::findBuilder(builder);
    if (it == m_stepInfo.end() || !row) return;
    beginner_guide::buildSteps(*row, it->second);
}

void BeginnerGuide::showFirstStep(int64_t type) {
    if (unlockTipPending() || !getMainInterface()) return;
    auto it = m_stepInfo.find(type);
    if (it == m_stepInfo.end()) return;
    // Some lists have no step 1 and begin at 2. If neither exists, showGuideStep finds no record
    // and shows nothing.
    showGuideStep(type, it->second.steps.count(1) ? 1 : 2, 1);
}

// ---- showing a step

void BeginnerGuide::showGuideStep(int64_t type, int step, int /*dialogStep: the guide dialog is off*/) {
    auto it = m_stepInfo.find(type);
    if (it == m_stepInfo.end()) return;
    // A pending unlock tip holds back every step except the end, which must still go through.
    if (unlockTipPending() && step != -1) return;
    if (!gameSceneUI()) return;
    // The old scene mask goes before the new step is looked up, so an unknown step or a missing
    // target leaves no mask on the scene.
    endGuideWnd();
    if (step == 0) return;
    if (step == -1) {
        // endType erases the entry that `it` points to, so nothing may use the iterator
        // afterwards.
        endType(type);
        return;
    }
    auto record = it->second.steps.find(step);
    if (record == it->second.steps.end()) return;
    const GuideStep& s = record->second;
    auto hole = locate(s);
    if (!hole) return;
    if (s.inMainFlag)
        placeOnMain(type, *hole);
    else
        placeOnScene(type, *hole);
}

std::optional<BeginnerGuide::Hole> BeginnerGuide::locate(const GuideStep& step) const {
    ZUNode* ui = gameSceneUI();
    if (!ui) return std::nullopt;
    const ZUScale scale = gUIScale();
    Hole hole;
    hole.dir = step.dir;
    if (!step.locatedByPath()) {
        const ZUPoint offset = centringOffset();
        hole.rect = {{step.rect.origin.x + offset.x, step.rect.origin.y + offset.y}, step.rect.size};
        if (step.fromTo) {
            // Works on a copy, so the stored step keeps its design units and can be located again.
            // With offset 44 and scale 2, a fromX of 100 becomes (100 + 44) * 2 = 288.
            auto d = *step.fromTo;
            d.fromX = (d.fromX + offset.x) * scale.x;
            d.fromY = (d.fromY + offset.y) * scale.y;
            d.toX = (d.toX + offset.x) * scale.x;
            d.toY = (d.toY + offset.y) * scale.y;
            hole.drag = d;
        }
        return hole;
    }
    NodePtr target = nodeAtPath(*ui, step.strlist);
    ZUNode* parent = target ? target->getParent() : nullptr;
    if (!parent) return std::nullopt;
    // A node's position is given in its parent's space, so the parent does the conversion.
    const ZUPoint p = parent->convertToWorldSpace(target->getPosition());
    const ZUSize size = target->getContentSize();
    const double w = size.width / scale.x, h = size.height / scale.y;
    const ZUPoint anchor = target->getAnchorPoint();
    // Turns the anchor position into the lower left corner. With scale 2, world x 300, width 80
    // and anchor 0.5 this gives 150 - 20 = 130, with a width of 40.
    hole.rect = {{p.x / scale.x - anchorShift(anchor.x, w), p.y / scale.y - anchorShift(anchor.y, h)}, {w, h}};
    if (Split(step.strlist, "-").front() == std::to_string(kAssistantWindowTag)) {
        hole.assistant = true;
        markAssistantTarget(target);
    }
    return hole;
}

bool BeginnerGuide::recorded(ZUPoint origin) const {
    for (const ZUPoint& p : m_inmainData)
        if (p == origin) return true;
    return false;
}

// All types share one mask here, with points keyed by type. The type's previous point is taken out
// before the new one is considered, and an origin already in m_inmainData gets no second point.
void BeginnerGuide::placeOnMain(int64_t type, const Hole& hole) {
    auto mi = getMainInterface();
    if (!mi) return;
    if (auto mask = mainMask()) {
        mask->removeGuidePoint(type);
        if (recorded(hole.rect.origin)) return;
        mask->addGuidePoint(hole.rect, type, hole.dir);
    } else {
        if (recorded(hole.rect.origin)) return;
        auto made = GuideMaskNode::newGuideMaskNode(hole.rect, type, hole.dir);
        if (!made) return;
        mi->addChild(made, kMainGuideMaskZ, kMainGuideMaskTag);
    }
    // Recorded only after the point is placed, so a mask that could not be made leaves no origin
    // behind to block a later try.
    m_inmainData.push_back(hole.rect.origin);
}

void BeginnerGuide::placeOnScene(int64_t type, const Hole& hole) {
    ZUNode* ui = gameSceneUI();
    if (!ui) return;
    if (auto main = mainMask()) {
        // The type may have had its previous step on the main interface; that point must go, or
        // two holes would show for one guide.
        main->removeGuidePoint(type);
        m_inmainData.clear();
    }
    auto mask = GuideMaskNode::newGuideMaskNode(hole.rect, type, hole.dir);
    if (!mask) return;
    if (hole.assistant) mask->removeAllChildrenWithCleanup();
    // The largest order puts the mask above its siblings. showGuideStep has already removed the
    // previous one, so the tag stays unique.
    ui->addChild(mask, Max_Int, kSceneGuideMaskTag);
    if (hole.drag)
        mask->moveFromTo({hole.drag->fromX, hole.drag->fromY}, {hole.drag->toX, hole.drag->toY}, hole.drag->value1,
                         hole.drag->value2);
}

void BeginnerGuide::endType(int64_t type) {
    // The end report: no indicator, no reply awaited.
    Request(_MSG_USERINFO, USERINFO_GUIDE_BEGIN).u32(static_cast<uint32_t>(type)).send(false);
    // The report goes out first, then steps and dialogs are dropped together. Pointers from
    // dialogs() for this type are invalid from here on.
    m_stepInfo.erase(type);
    m_dailogs.erase(type);
    if (auto main = mainMask()) {
        main->removeGuidePoint(type);
        m_inmainData.clear();
    }
}

// ---- flags, restart, pause and clearing

void BeginnerGuide::setRestartGuideFlag(int64_t type, bool flag) {
    auto it = m_stepInfo.find(type);
    if (it != m_stepInfo.end()) it->second.restartFlag = flag;
}

// Empty in two cases: the type is not loaded, or it is loaded and its flag was never set.
std::optional<bool> BeginnerGuide::getRestartGuideFlag(int64_t type) const {
    auto it = m_stepInfo.find(type);
    return it == m_stepInfo.end() ? std::nullopt : it->second.restartFlag;
}

void BeginnerGuide::restartAllBeginnerGuide() {
    m_paused = false;
    // Old origins would make placeOnMain skip the points that the restart has to place again.
    m_inmainData.clear();
    // The types are copied first because initStep writes to m_stepInfo, and showing a step may
    // change it too. The count check then skips a type that has gone in the meantime.
    std::vector<int64_t> loaded;
    for (const auto& [type, list] : m_stepInfo) loaded.push_back(type);
    for (int64_t type : loaded)
        if (m_stepInfo.count(type)) initStep(type);
}

// Only the masks are removed. The step lists stay, and restartAllBeginnerGuide rebuilds the
// display from their types.
void BeginnerGuide::pauseAllGuide() {
    if (MapLayer::getSingleton()) {
        ZUNode* ui = gameSceneUI();
        if (!ui) return;  // a map layer off the game scene
        ui->removeChildByTag(kSceneGuideMaskTag);
    }
    if (auto mi = getMainInterface()) mi->removeChildByTag(kMainGuideMaskTag);
    m_paused = true;
}

// Takes only the scene mask; points on the main interface stay.
void BeginnerGuide::endGuideWnd() {
    if (ZUNode* ui = gameSceneUI()) ui->removeChildByTag(kSceneGuideMaskTag);
}

// Forgets the data, including the last begun type, but removes no mask nodes.
void BeginnerGuide::clearDataWhileExitGame() {
    m_stepInfo.clear();
    m_dailogs.clear();
    m_inmainData.clear();
    m_paused = false;
    m_typeTmp = 0;
}

// ---- the begin and close readers

void BeginnerGuide::guideBeginData(ZUDataTransStream& s) {
    int64_t type = s.readInt();
    if (s.isShort()) return;
    // Type 0 stands for the last type begun: after a message for type 5, one with type 0 files its
    // dialogs under 5.
    if (type == 0)
        type = m_typeTmp;
    else
        m_typeTmp = type;
    // Dialogs with no type to belong to (a first start of 0) are read and dropped.
    std::vector<GuideDialog> unowned;
    std::vector<GuideDialog>& into = type != 0 ? m_dailogs[type] : unowned;
    // The body holds any number of batches, each led by its own count. A cut-off batch ends the
    // reading, but the guide still starts.
    while (s.remaining() > 0) {
        const uint32_t count = s.readShort();
        if (s.isShort() || !readAllRecords(s, count, into, readDialog)) break;
    }
    if (type == 0) return;
    // Starting one of the three ends the other two through step -1. One that is not loaded returns
    // early there, so no end report is sent for it.
    if (std::ranges::find(kExclusiveStarts, type) != std::end(kExclusiveStarts))
        for (int64_t other : kExclusiveStarts)
            if (other != type) showGuideStep(other, -1, 0);
    // When isGuideCanStart already answers true, the type is not initialised again, so its steps
    // and restart flag survive a repeated begin message.
    if (!isGuideCanStart(type)) initStep(type);
}

void BeginnerGuide::endGuideData(ZUDataTransStream& s) {
    const int64_t type = s.readInt();
    // A message too short to hold the type ends nothing.
    if (!s.isShort()) showGuideStep(type, -1, 0);
}

// The pointer refers to the stored list itself: use it at once, since ending the type or clearing
// the data destroys it.
const std::vector<GuideDialog>* BeginnerGuide::dialogs(int64_t type) const {
    auto it = m_dailogs.find(type);
    return it == m_dailogs.end() ? nullptr : &it->second;
}

// ---- the public entry points

bool isGuideCanStart(int64_t guideType) {
    // Like the other entry points below, this tolerates a missing module; here the answer is then
    // false.
    auto* g = BeginnerGuide::get();
    return g && g->isGuideCanStart(guideType);
}

void showGuideStep(int64_t guideType, int step, std::optional<int> dialogStep) {
    if (auto* g = BeginnerGuide::get()) g->showGuideStep(guideType, step, dialogStep.value_or(0));
}

void setRestartGuideFlag(int64_t guideType, bool flag) {
    if (auto* g = BeginnerGuide::get()) g->setRestartGuideFlag(guideType, flag);
}
void setGuideRestartFlag(int64_t guideType, bool flag) { setRestartGuideFlag(guideType, flag); }

// Callers cannot tell a missing module from a type that is not loaded or a flag never set: all
// three give an empty result.
std::optional<bool> getRestartGuideFlag(int64_t guideType) {
    auto* g = BeginnerGuide::get();
    return g ? g->getRestartGuideFlag(guideType) : std::nullopt;
}
std::optional<bool> getGuideRestartFlag(int64_t guideType) { return getRestartGuideFlag(guideType); }

void restartAllBeginnerGuide() {
    if (auto* g = BeginnerGuide::get()) g->restartAllBeginnerGuide();
}
void restartBeginnerGuide(std::optional<int64_t> /*guideType: every loaded type restarts*/) {
    restartAllBeginnerGuide();
}
// The type has no effect: passing 7 restarts every loaded guide, not only type 7.
void restartGuideStep(std::optional<int64_t> guideType) { restartBeginnerGuide(guideType); }

void pauseAllGuide() {
    if (auto* g = BeginnerGuide::get()) g->pauseAllGuide();
}

void endGuideWnd() {
    if (auto* g = BeginnerGuide::get()) g->endGuideWnd();
}

void clearDataWhileExitGame() {
    if (auto* g = BeginnerGuide::get()) g->clearDataWhileExitGame();
}

void autoShowNextGuideStep(int64_t /*guideType*/) {}
void startBeginnerGuide() {}
