// The pointer-guide engine (module `GuidePoint`). A pointer guide leads the player through a
// feature one control at a time: each running guide has a fixed list of steps, each naming one
// control by its tag path (guide_paths.h), and a bobbing pointer (guide_nodes.h) stands on the
// control of the step the player has to do next.
//
// State: a record per active guide type (`num`, the 0-based step to do next, and `info`, the
// step list), the arrival queue of started types, and the current guide: the earliest-started
// type that is still active. While any guide is active one scheduler entry runs BeginLoop every
// frame; it takes the main task button's pointer off and hands the current guide to the step
// runner of its type, which finds the step's control, takes the previous step's pointer off, puts
// the pointer on (once: only while the control has no child 1000) and ends the guide after its
// last step. Feature screens and the host tell the engine when a step is done
// (GuidePoint_LuaAddCount and the one-type counters) and end guides (GuidePoint_EndGuide and the
// enders below).
//
// A guide type without a runner of its own is run by the plain runner (guide_point::followSteps):
// it points with the hand of GuidePoint_createRectGuideNode at each step's control from the UI
// root and ends the guide once it has pointed at the last one. Runners register per type with
// guide_point::setRunner when their module loads.
//
// The guide types GUIDE_TYPE_..., the records, the globals and the queries other subsystems use
// are declared in layer/guide/guide.h; this header holds the module and its runners' helpers.
//
// How many guides run is the number of active records; ending the last one resets the engine
// (loop stopped, queue emptied) and puts the task button's pointer back when its conditions hold
// (GuidePoint_topGuide). Every reset also takes the gift arrow down and cancels its timers
// (gift_arrow.h), so that no timer outlives the state that could cancel it.
//
// Host entry points registered at load: the one-type counters GuidePoint_AddFlag,
// GuidePoint_SubFlag, GuidePoint_AddGoodsFlag, GuidePoint_AddGoodsFlag1, GuidePoint_AddGoodsFlag2,
// GuidePoint_AddChCount, GuidePoint_AddCount; GuidePoint_removeCtrl; and the queries isDelGuide
// and isDelGuide2, which answer through LuaReCall's nID. The module also subscribes the server's
// guide start (guide_start.h) to LuaData_USERINFO_GUIDE_BEGIN and sets the framework's
// GuidePoint_EndGuide slot. Everything runs on the host's main thread.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/timer.h"
#include "layer/guide/guide.h"
#include "layer/guide/guide_paths.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class GuidePoint : public Module {
public:
    void load() override;
    // The running layer's instance; null when the module is not loaded.
    static GuidePoint* get();

    // ---- the engine
    std::map<int, guide_point::GuideRecord> m_Value;  // active guides by type
    std::vector<int> m_guidetable;       // arrival queue; ending a type leaves its entry
    Timer m_loop;                        // the per-frame loop
    NodeRef<ZUNode> pNeedNode;           // the bag cell the level-1 gift guide points at
    int m_Title_flage = 1;               // first-run counters of the title and boss-general guides
    int m_Mojiang_flage = 1;
    std::map<int, std::function<void()>> m_runners;  // step runners by type

    // ---- the gift arrow and the task button's pointer (gift_arrow.h)
    int m_flag = 0;                   // the arrow is offered only while 0
    std::optional<int> m_flag1;       // presses of the hero button while an arrow stands
    bool m_flag2 = false;             // the arrow's timers are armed
    std::optional<uint32_t> m_idtype;  // the gift the last search found
    Timer m_giftRemoval;               // the 16 s removal
    Timer m_windowCheck;               // the 0.7 s window check

    // ---- set by the server's guide start for the battle guides
    bool m_stopAIForSkill = false;      // battle AI paused for the dungeon-skill guide
    std::optional<int> m_skillPosition;  // the learned skill's slot, 0-based
    bool m_isStartCSkillGuide = false;
    NodeRef<ZUNode> m_moveSkillNode;
    bool m_autoFightGuide = false;  // the auto-fight guide waits for the next battle

    // ---- the treasure-hunt guide's marks
    int m_first_time = 0;
    int m_close_mark = 0;

    // ---- the official-seal envelope of the server's guide start (guide_start.cpp); each start
    // adds one
    Overlay m_envelope{guide_path::kEnvelopeTag, Screen::Guard::None};
};

// ---- for the starters and the step runners
namespace guide_point {
// Starts the loop when it is not running.
void ensureLoop();
// The guide end: forgets the type's record; when it was the last, resets the engine and, unless
// quiet, puts the task button's pointer back (GuidePoint_topGuide). Nothing for an inactive type.
void endGuide(int type, bool quiet = false);
// The engine reset: loop stopped, records and queue emptied, pNeedNode forgotten, the gift arrow
// down; then GuidePoint_topGuide unless quiet.
void resetEngine(bool quiet);
// The clearing before an exclusive guide starts: like a quiet reset, but pNeedNode stays.
void clearForExclusiveGuide();
// Sets the step runner of a type (an empty function brings back the plain runner).
void setRunner(int type, std::function<void()> runner);
// One frame of a step by the runners' rules: finds the control of entry `step` from the UI root
// (null: the step waits), takes the pointer off the previous entry's control and puts the hand
// (GuidePoint_createRectGuideNode) on the control when it has none. Gives the control.
NodePtr pointAtStep(const GuideRecord& rec, size_t step);
// The plain runner (see the top of this file).
void followSteps(int type);
}  // namespace guide_point
