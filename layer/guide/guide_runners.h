// The step runners of the pointer guides (module `GuidePointRunners`, loaded after `GuidePoint`,
// which it hands its runners to). A runner runs once a frame while its type is the current guide:
// it finds the control of the step the player has to do next by its tag path (guide_paths.h),
// takes the previous step's pointer off, puts a pointer on the control when it has none, and ends
// the guide after its last step. A control that is not there makes the step wait until the next
// frame, so a guide waits for as long as the player does not open the screen it points into.
//
// Most steps are rows of a small table (a builder and what the step does beyond pointing); the
// steps that look for their control another way (in the bag, below a workshop panel, on a page of
// the mount window) are written out. The battle guides (instance chest, dungeon skill) live in
// battle_guides.h.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/guide/guide.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

class GuidePointRunners : public Module {
public:
    void load() override;
    // The running layer's instance; null when the module is not loaded.
    static GuidePointRunners* get();

    // The tag of the battle skill button the skill-gained popup's icon flies to (5002 to 5006);
    // kept when the learned skill has no slot.
    std::optional<int> m_move_node;
};

// ---- runners of the first group
void GuidePoint_NewPlayer();    // 1, level-1 gift
void GuidePoint_Skill();        // 2, skill level-up
void GuidePoint_SevenDay();     // 4, nothing starts it: empty
// Host entry (nothing in the layer calls it): takes the reward button's pointer off and ends the
// seven-day gift guide.
void GuidePoint_SevenDay_Clear();
void GuidePoint_Strong();       // 6, equipment strengthen
void GuidePoint_Strength();     // 7, buy stamina
void GuidePoint_Challenge();    // 8, arena challenge
void GuidePoint_Reward();       // 9, online gift
void GuidePoint_FirstRech();    // 10, first charge not paid (nothing starts it)
void GuidePoint_Salary();       // 11, daily salary
void GuidePoint_FirstRech1();   // 12, first charge paid (nothing starts it)
void GuidePoint_BlowRecruit();  // 14, partner recruiting
void GuidePoint_Goods2();       // 15, growth gift
void GuidePoint_Tree();         // 16, money tree
void GuidePoint_Sports();       // 17, arena gift
void GuidePoint_Mojiang();      // 22, boss general
void GuidePoint_chengh();       // 23, title
void GuidePoint_Cut();          // 27, general-slaying order

// ---- runners of the second group
void GuidePoint_Inlay1();  // 18, gem inlay
void GuidePoint_Inlay();   // 18, the older list; nothing in the layer calls it
void GuidePoint_Mark();    // 19, rune-stone mark
void GuidePoint_Escort();  // 20, looted escort
void GuidePoint_Hunt();    // 24, treasure hunt

// 1 while the treasure-hunt guide stands at its first steps (the hunt button then asks no
// confirmation), else 0.
int GuidePoint_getfirstorNO();

namespace guide_runners {

using Builder = void (*)(const NodePtr&);

// What a step does beyond pointing at its control.
enum StepFlag : unsigned {
    kMove = 1u << 0,         // take the previous entry's pointer off first
    kSelf = 1u << 1,         // advance right after pointing
    kEnd = 1u << 2,          // end after pointing
    kEndOnBuild = 1u << 3,   // end only in the run that built the pointer (else wait)
    kQuiet = 1u << 4,        // the end does not put the task pointer back
    kNoTest = 1u << 5,       // build without looking for a pointer
    kEndIfMissing = 1u << 6, // a missing control ends the guide quietly (previous pointer off)
    kHideTask = 1u << 7,     // the task button's pointer goes on every run
    kShowBar = 1u << 8,      // the bottom bar is shown before the pointer is built
    kSkipOne = 1u << 9,      // the self advance passes over the next step
    kRaise = 1u << 10,       // the control is raised to z 1000 in its parent first
    kSelfOnBuild = 1u << 11, // advance only in the run that built the pointer
    kCloseWindows = 1u << 12,  // building closes every window unless the notice 7002 is open
};

struct StepRow {
    Builder build;
    unsigned flags = 0;
};

enum class Outcome : uint8_t { Waited, Pointed, Ended };

// The battle node (the battle manager of the map layer); null without one.
NodePtr battleNode();
// A node by path from the UI root, or below `parent` when one is given.
NodePtr find(std::string_view path, const NodePtr& parent = nullptr);
// The control of list entry `entry` (from 0); null when the entry or its control is missing.
NodePtr entryNode(const guide_point::GuideRecord& rec, int entry, const NodePtr& parent = nullptr);
// Takes the pointer off the control of list entry `entry`, when there is one.
void takeEntryOff(const guide_point::GuideRecord& rec, int entry, const NodePtr& parent = nullptr);
// True when a window with the tag is on the stack.
bool windowOpen(int tag);

// One run of a step by its row, pointing at list entry `entry`.
Outcome runRow(int type, const StepRow& row, int entry, const NodePtr& parent = nullptr);
// One run of a guide whose every step is a row (step k points at entry k); past the last row the
// guide ends (quietly with `quietPast`).
Outcome runTable(int type, std::span<const StepRow> rows, const NodePtr& parent = nullptr, bool quietPast = false);

}  // namespace guide_runners
