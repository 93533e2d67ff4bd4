// Guides and help: what the feature screens call to advance, restart or end a guide. Until the
// guide engines are built these are stand-ins (pending.cpp beside this header, listed in
// layer/PENDING.md): no guide runs, so every advance answers false and no guide can start.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/commands.h"

#include <cstdint>
#include <optional>

// ---- beginner guide types (a type shares its number with the unlock type of its feature)
inline constexpr int64_t GUIDE_TYPE_BUY_PHYSICAL_POWER = UNLOCK_TYPE_BUY_PHYSICAL_POWER;
inline constexpr int64_t GUIDE_TYPE_MONEY_SYMBOL = UNLOCK_TYPE_MONEY_SYMBOL;
inline constexpr int64_t GUIDE_TYPE_HELPER = UNLOCK_TYPE_HELPER;
inline constexpr int64_t GUIDE_TYPE_AREAN = UNLOCK_TYPE_AREAN;
inline constexpr int64_t GUIDE_TYPE_MORECOPY = UNLOCK_TYPE_EXTRA31;
inline constexpr int64_t GUIDE_TYPE_PVPBATTLE = UNLOCK_TYPE_PVPBATTLE;
inline constexpr int64_t GUIDE_TYPE_WOLRD_BOSS = UNLOCK_TYPE_WOLRD_BOSS;
inline constexpr int64_t GUIDE_TYPE_3V3 = UNLOCK_TYPE_3V3;
inline constexpr int64_t GUIDE_TYPE_BUDDHIST_SCRIPTURES = UNLOCK_TYPE_BUDDHIST_SCRIPTURES;

// ---- pointer guides
// Moves the current pointer guide on when it stands at `step`; true when it moved.
bool GuidePoint_LuaAddCount(int guideType, int step);
// Ends the pointer guide running under the flag number.
void GuidePoint_EndGuide(int flag);
// The hero button was pressed while the gift arrow shows.
void GuidePoint_AddGoods();
// Takes the gift arrow off the hero button (and starts the growth-gift guide when it was pressed).
void GuidePoint_removeGoods();
// Puts the pointer on the main task button when the guide conditions allow; takes it off the
// reward button.
void GuidePoint_topGuide();
// Moves the partner-recruit guide from step 0 to step 1.
void GuidePoint_AddBlowRecruit();

// ---- beginner guides
// True when step data exist for the type (it runs).
bool isGuideCanStart(int64_t guideType);
// Shows a step of a running beginner guide; step -1 ends it.
void showGuideStep(int64_t guideType, int step, std::optional<int> dialogStep = std::nullopt);
// Sets whether closing the guided window restarts the guide.
void setGuideRestartFlag(int64_t guideType, bool restart);
// Forgets the beginner-guide state when the player leaves the game world.
void clearDataWhileExitGame();
// Forgets the level-ten gift's guide data.
void levelTenSpree_ClearData();

// ---- the beginner-guide engine as the map hooks, the opening scene and the welcome use it
// Takes the beginner-guide pointer off and marks the guides paused (on a boss map).
void pauseAllGuide();
// Builds the running beginner guides' steps again and shows each first step.
void restartAllBeginnerGuide();
// True while the server's guide start has asked for the auto-fight guide and it has not shown yet.
bool GuidePoint_getAutoFightGuide();
// Shows the waiting auto-fight guide over the battle (its end starts the battle) and gives 1; gives
// 0 and does nothing when none waits.
int GuidePoint_autoFightGuide();
// Replaces the node's child 1000 with a bobbing hand pointer beside it.
void GuidePoint_createRightGuideNode(const NodePtr& node);
// Stops the guide engine's timers and forgets every guide in progress.
void GuidePoint_FreeAllData();
// Takes the pointer (1000) and its frame (2000) off the main task button "5918-5932-1007".
void GuidePoint_DeltopGuide();
