/*
 * Keeps a record for each active pointer guide and, once per frame, runs the step runner of one of
 * them, the first type in the arrival queue that still has a record. Starting a guide appends its
 * type to m_guidetable, stores a fresh record in m_Value and makes sure the loop runs. Ending one
 * erases the record alone; its queue entry stays behind and is skipped until the last end resets
 * the whole engine. The step number is moved by the counters, while the plain runner only reads
 * it, so a guide stands still until a screen or the host reports progress.
 */
#include "layer/guide/guide_point.h"

#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "host/sys/scheduler.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/neighbours.h"
#include "layer/framework/screen.h"
#include "layer/guide/gift_arrow.h"
#include "layer/guide/guide.h"
#include "layer/guide/guide_nodes.h"
#include "layer/guide/guide_paths.h"
#include "layer/guide/guide_steps.h"
#include "layer/mount/mount.h"

#include <algorithm>
#include <utility>

LAYER_MODULE(GuidePoint);

namespace {

// What the loop does before the runner of a type.
enum class Before : uint8_t {
    Nothing,
    MountLoop,     // the runner runs only while the mount module asks for the loop
    BossGeneral,   // first run: every window closed, the confirmation "str21240"
    Title,         // first run: every window closed, the confirmation "str21239"
    GeneralSlaying,  // the first two runs close the NPC dialog
};

struct LoopRow {
    int type;
    Before before = Before::Nothing;
};

// The types the loop runs a runner for; the seven-day gift guide (4) and 13 have none.
constexpr LoopRow kLoopRows[] = {
    {GUIDE_TYPE_NewPlayer},   {GUIDE_TYPE_Skill},       {GUIDE_TYPE_Award},
    {GUIDE_TYPE_CSkill},      {GUIDE_TYPE_Strong},      {GUIDE_TYPE_Strength},
    {GUIDE_TYPE_Challenge},   {GUIDE_TYPE_Reward},      {GUIDE_TYPE_FirstRech},
    {GUIDE_TYPE_Salary},      {GUIDE_TYPE_FirstRech1},  {GUIDE_TYPE_BlowRecruit},
    {GUIDE_TYPE_Goods},       {GUIDE_TYPE_Tree},        {GUIDE_TYPE_Sports},
    {GUIDE_TYPE_Inlay},       {GUIDE_TYPE_Mark},        {GUIDE_TYPE_Escort},
    {GUIDE_TYPE_Horse, Before::MountLoop},
    {GUIDE_TYPE_Mojiang, Before::BossGeneral},
    {GUIDE_TYPE_Title, Before::Title},
    {GUIDE_TYPE_Hunt},        {GUIDE_TYPE_Knock},       {GUIDE_TYPE_Ship},
    {GUIDE_TYPE_Cut, Before::GeneralSlaying},
};

// Null means the loop runs nothing for the type. Such a guide still counts as current, so the
// types queued behind it wait until something ends it.
const LoopRow* loopRow(int type) {
    for (const LoopRow& row : kLoopRows)
        if (row.type == type) return &row;
    return nullptr;
}

// The first run of a boss-general or title guide closes every window and tells the player what
// the guide is about; the confirmation's answer does nothing more.
void firstRunNotice(int& counter, const char* text) {
    // Only the value 1 triggers the notice. The move to 2 makes the following frames of the same
    // guide pass straight through.
    if (counter != 1) return;
    counter = 2;
    removeAllWindwoController();
    luashowConfirmationWindow(L(text), WIN_YES, NullHandler);
}

// False when the runner must not run this frame.
bool runBefore(GuidePoint& gp, Before before) {
    switch (before) {
        case Before::Nothing:
            return true;
        case Before::MountLoop:
            // While this is false the guide stays current and keeps its step; only its runner is
            // skipped, and the loop asks again on the next frame.
            return Mounts1::isNeedLoop();
        case Before::BossGeneral:
            firstRunNotice(gp.m_Mojiang_flage, "str21240");
            return true;
        case Before::Title:
            firstRunNotice(gp.m_Title_flage, "str21239");
            return true;
        case Before::GeneralSlaying:
            // From the starting value 1 the first run makes it 2 and the second 3; the third finds
            // 3 and leaves an open dialog alone. The boss-general notice uses the same counter.
            if (gp.m_Mojiang_flage < 3) {
                ++gp.m_Mojiang_flage;
                // The NPC dialog, which this module does not own.
                if (getCurentSceneWindowController(guide_path::kNpcDialogWindowTag))
                    removeWindowCtrlByTag(guide_path::kNpcDialogWindowTag);
            }
            return true;
    }
    return true;
}

// The part common to the full reset and the exclusive clearing; pNeedNode and the gift arrow are
// left to the callers. A record pointer taken before this call dangles after it.
void forgetGuides(GuidePoint& gp) {
    gp.m_loop.cancel();
    gp.m_Value.clear();
    gp.m_guidetable.clear();
}

// Raises the step of an active type; false when the type is not active.
guide_point::GuideRecord* advanceType(int type) {
    guide_point::GuideRecord* rec = guide_point::record(type);
    // There is no upper bound here: a step past the end of the list is what tells followSteps to
    // end the guide. The record is returned so that a caller can go on with it, and null stands
    // for an inactive type.
    if (rec) ++rec->num;
    return rec;
}

// Takes the pointer off the control of a list entry, when the entry names one.
void takeEntryPointerOff(const guide_point::GuideRecord& rec, size_t entry) {
    // The list may be shorter than the entry asked for, and an entry may carry no path, so both
    // are checked before the path is read.
    if (entry < rec.info.size() && rec.info[entry].strlist) guide_nodes::takePointerOff(*rec.info[entry].strlist);
}

}  // namespace

// ---- the module

GuidePoint* GuidePoint::get() { return layerModule<GuidePoint>(); }

void GuidePoint::load() {
    Host* host = Host::current();
    if (LuaData* data = LuaData::getSingleton())
        data->luaSetSelectorOnRecvData([] { GuidePoint_setSeverInfo(); }, LuaData_USERINFO_GUIDE_BEGIN);
    neighbours::define(neighbours::GuidePoint_EndGuide, std::function<void(int)>(GuidePoint_EndGuide));
    // These two types get their runners here. For a type with no entry in m_runners the loop falls
    // back to followSteps.
    m_runners[GUIDE_TYPE_Knock] = GuidePoint_Knock;
    m_runners[GUIDE_TYPE_Ship] = GuidePoint_Ship;
    // What stands above needs no host; only the entry registrations below do.
    if (!host) return;
    const std::pair<const char*, void (*)()> counters[] = {
        {"GuidePoint_AddFlag", GuidePoint_AddFlag},         {"GuidePoint_SubFlag", GuidePoint_SubFlag},
        {"GuidePoint_AddGoodsFlag", GuidePoint_AddGoodsFlag}, {"GuidePoint_AddGoodsFlag1", GuidePoint_AddGoodsFlag1},
        {"GuidePoint_AddGoodsFlag2", GuidePoint_AddGoodsFlag2}, {"GuidePoint_AddChCount", GuidePoint_AddChCount},
        {"GuidePoint_AddCount", GuidePoint_AddCount},       {"GuidePoint_removeCtrl", GuidePoint_removeCtrl},
    };
    for (const auto& [name, fn] : counters) host->registerEntry(name, fn);
    // The return value can be dropped, because isDelGuide writes its answer to nID itself.
    host->registerEntry("isDelGuide", [] { isDelGuide(); });
    host->registerEntry("isDelGuide2", [] {
        // No guide type is 0, so 0 answers "none".
        if (LuaReCall* rc = LuaReCall::getSingleton()) rc->setnID(isDelGuide2().value_or(0));
    });
}

// ---- the engine's state, for the starters and runners

namespace guide_point {

// The pointer leads into m_Value. It stays valid while other types are added or erased, and dies
// when its own type ends or the engine is reset.
guide_point::GuideRecord* record(int type) {
    GuidePoint* gp = GuidePoint::get();
    if (!gp) return nullptr;
    auto it = gp->m_Value.find(type);
    return it == gp->m_Value.end() ? nullptr : &it->second;
}

std::optional<int> currentType() {
    GuidePoint* gp = GuidePoint::get();
    if (!gp) return std::nullopt;
    // Entries of ended guides are passed over: with the queue {Challenge, Tree} and a record for
    // Tree alone, the answer is Tree. A type that ended and starts again while others run takes
    // its old place, as its first entry is still queued.
    for (int type : gp->m_guidetable)
        if (gp->m_Value.count(type)) return type;
    return std::nullopt;
}

void queueGuide(int type, guide_point::GuideStepList steps) {
    GuidePoint* gp = GuidePoint::get();
    if (!gp) return;
    gp->m_guidetable.push_back(type);
    // Init replaces the whole record, so a type that is already running goes back to step 0. The
    // steps must be stored after it, or they would be wiped.
    GuidePoint_Init(type);
    gp->m_Value[type].info = std::move(steps);
}

void ensureLoop() {
    GuidePoint* gp = GuidePoint::get();
    // The check keeps a single timer entry, however many guides are queued.
    if (gp && !gp->m_loop.running()) gp->m_loop.start(BeginLoop, 0);
}

void startGuide(int type, guide_point::GuideStepList steps) {
    queueGuide(type, std::move(steps));
    ensureLoop();
}

void resetEngine(bool quiet) {
    GuidePoint* gp = GuidePoint::get();
    if (!gp) return;
    forgetGuides(*gp);
    gp->pNeedNode.reset();
    gift_arrow::cancel();
    // Comes last, so that it meets an engine without records and with the gift arrow cancelled.
    if (!quiet) GuidePoint_topGuide();
}

void endGuide(int type, bool quiet) {
    GuidePoint* gp = GuidePoint::get();
    // erase gives 0 for an inactive type, so ending a guide twice cannot reset the engine under
    // another one. As long as other records remain, quiet has no effect.
    if (!gp || !gp->m_Value.erase(type)) return;
    if (gp->m_Value.empty()) resetEngine(quiet);
}

void clearForExclusiveGuide() {
    GuidePoint* gp = GuidePoint::get();
    if (!gp) return;
    forgetGuides(*gp);
    gift_arrow::cancel();
}

void setRunner(int type, std::function<void()> runner) {
    GuidePoint* gp = GuidePoint::get();
    if (!gp) return;
    if (runner)
        gp->m_runners[type] = std::move(runner);
    else
        gp->m_runners.erase(type);
}

NodePtr pointAtStep(const guide_point::GuideRecord& rec, size_t step) {
    if (step >= rec.info.size()) return nullptr;
    const std::optional<std::string>& path = rec.info[step].strlist;
    NodePtr target = path ? uiFind(*path) : nullptr;
    // The target is looked up before the previous pointer is touched. A control that is not there
    // yet therefore leaves the old pointer standing, and the next frame tries again.
    if (!target) return nullptr;
    if (step > 0 && rec.info[step - 1].strlist) {
        NodePtr previous = uiFind(*rec.info[step - 1].strlist);
        // Two steps in a row may name the same control; its pointer is then kept instead of being
        // taken off and built again.
        if (previous != target) guide_nodes::takePointerOff(previous);
    }
    if (!guide_nodes::hasPointer(target)) GuidePoint_createRectGuideNode(target);
    return target;
}

void followSteps(int type) {
    guide_point::GuideRecord* rec = record(type);
    // A negative step must be turned away before the cast, which would make it a huge index and
    // end the guide.
    if (!rec || rec->num < 0) return;
    const size_t step = static_cast<size_t>(rec->num);
    // Reached when a counter has moved beyond the last entry, for example step 2 of a two-entry
    // list.
    if (step >= rec->info.size()) {
        endGuide(type);
        return;
    }
    // The last step ends the guide as soon as its control is pointed at, without waiting for a
    // press. In a two-entry list that is step 1, since 1 + 1 equals the size. rec is dead after
    // endGuide.
    if (pointAtStep(*rec, step) && step + 1 == rec->info.size()) endGuide(type);
}

}  // namespace guide_point

// ---- starting

void GuidePoint_Init(int type) {
    if (GuidePoint* gp = GuidePoint::get()) gp->m_Value[type] = guide_point::GuideRecord{};
}

// ---- the loop

void BeginLoop() {
    GuidePoint* gp = GuidePoint::get();
    if (!gp) return;
    const std::optional<int> current = guide_point::currentType();
    if (!current) {
        // The reset cancels the timer that called this function, so the loop switches itself off
        // once no queued type has a record.
        guide_point::resetEngine(false);
        return;
    }
    // Done before the table lookup, so the task button loses its pointer even when the current
    // guide runs nothing in this frame.
    guide_nodes::takePointerOff(guide_path::kTaskButton);
    const LoopRow* row = loopRow(*current);
    // A type without a row stops here even if a runner has been registered for it.
    if (!row || !runBefore(*gp, row->before)) return;
    auto it = gp->m_runners.find(*current);
    if (it == gp->m_runners.end()) {
        guide_point::followSteps(*current);
        return;
    }
    auto runner = it->second;  // the runner may change the table
    runner();
}

// ---- advancing

bool GuidePoint_LuaAddCount(int, int index) {
    const std::optional<int> current = guide_point::currentType();
    guide_point::GuideRecord* rec = current ? guide_point::record(*current) : nullptr;
    // The type argument is not looked at. Matching the index makes a repeated press harmless: at
    // step 0 a first call with 0 moves to 1, and a second call with 0 is refused.
    if (!rec || rec->num != index) return false;
    ++rec->num;
    return true;
}

void GuidePoint_AddFlag() {
    // The entry is fixed and does not follow the step: going from 2 to 3 still clears the control
    // of entry 1.
    if (guide_point::GuideRecord* rec = advanceType(GUIDE_TYPE_NewPlayer)) takeEntryPointerOff(*rec, 1);
}

void GuidePoint_SubFlag() {
    // The step runners read the list at the step: it never goes below the first.
    guide_point::GuideRecord* rec = guide_point::record(GUIDE_TYPE_NewPlayer);
    if (rec && rec->num > 0) --rec->num;
}

void GuidePoint_AddGoodsFlag() {
    if (guide_point::GuideRecord* rec = advanceType(GUIDE_TYPE_Goods)) takeEntryPointerOff(*rec, 0);
}

void GuidePoint_AddGoodsFlag1() { advanceType(GUIDE_TYPE_Inlay); }
void GuidePoint_AddGoodsFlag2() { advanceType(GUIDE_TYPE_Mark); }
void GuidePoint_AddChCount() { advanceType(GUIDE_TYPE_Challenge); }
void GuidePoint_AddCount() {}

void GuidePoint_AddBlowRecruit() {
    guide_point::GuideRecord* rec = guide_point::record(GUIDE_TYPE_BlowRecruit);
    // Moves from 0 to 1 only, so repeated calls cannot skip a step.
    if (rec && rec->num == 0) rec->num = 1;
}

void GuidePoint_AddCutFlag() { advanceType(GUIDE_TYPE_Cut); }

// ---- ending

void GuidePoint_EndGuide(int type) { guide_point::endGuide(type); }

void GuidePoint_FreeData() {
    for (int type : {GUIDE_TYPE_NewPlayer, GUIDE_TYPE_Skill, GUIDE_TYPE_Goods, GUIDE_TYPE_Inlay, GUIDE_TYPE_Mark}) {
        const guide_point::GuideRecord* rec = guide_point::record(type);
        // A guide still at step 0 is kept. The record is looked up anew for each type, because
        // ending the last guide empties the map.
        if (rec && rec->num > 0) guide_point::endGuide(type);
    }
}

void GuidePoint_FreeChData() {
    const guide_point::GuideRecord* rec = guide_point::record(GUIDE_TYPE_Challenge);
    // Exactly step 1; later steps belong to GuidePoint_FreeChData1, and a guide at step 0 survives
    // both.
    if (rec && rec->num == 1) guide_point::endGuide(GUIDE_TYPE_Challenge);
}

void GuidePoint_FreeChData1() {
    const guide_point::GuideRecord* rec = guide_point::record(GUIDE_TYPE_Challenge);
    if (rec && rec->num > 1) guide_point::endGuide(GUIDE_TYPE_Challenge);
}

void GuidePoint_CloseTimer() { guide_point::resetEngine(true); }

void GuidePoint_FreeAllData() {
    guide_point::resetEngine(true);
    // Forgetting the records does not touch the controls, so this button's pointer is taken off by
    // its path.
    guide_nodes::takePointerOff(guide_path::kStrengthenButton);
}

namespace {
// The level-gift frames end a guide together with the pointer on its main-screen button; with the
// button gone nothing happens.
void clearWithButton(int type, std::string_view button) {
    NodePtr node = uiFind(button);
    if (!node) return;
    guide_nodes::takePointerOff(node);
    // Quiet, so the task button's pointer is not put back even when this was the last guide.
    guide_point::endGuide(type, true);
}
}  // namespace

void GLobalGuidePoint_Skill_Clear() { clearWithButton(GUIDE_TYPE_Skill, guide_path::kSkillButton); }
void GLobalGuidePoint_Strong_Clear() { clearWithButton(GUIDE_TYPE_Strong, guide_path::kStrengthenButton); }

// ---- queries

bool isDelGuide1() { return !guide_point::currentType(); }

std::optional<int> isDelGuide2() { return guide_point::currentType(); }

int isDelGuide() {
    // The tens tell whether GuidePoint_isOpenTime holds (1) or not (2), the units whether no guide
    // is active (1) or one is (2). Not open with no guide gives 20 + 1 = 21.
    const int code = (GuidePoint_isOpenTime() ? 10 : 20) + (isDelGuide1() ? 1 : 2);
    if (LuaReCall* rc = LuaReCall::getSingleton()) rc->setnID(code);
    return code;
}
