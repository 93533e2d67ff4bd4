// Guides and help: what the feature screens call to advance, restart or end a guide. The parts
// not built yet are stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include "host/kit/node.h"
#include "layer/framework/commands.h"
#include "layer/guide/beginner_steps.h"  // the beginner guide types GUIDE_TYPE_...

#include <cstdint>
#include <optional>

// ---- pointer guides: the engine and its step lists, the pointer builders, the server's guide
// start, the gift arrow and the task button's pointer
#include "layer/guide/gift_arrow.h"
#include "layer/guide/guide_nodes.h"
#include "layer/guide/guide_paths.h"
#include "layer/guide/guide_point.h"
#include "layer/guide/guide_start.h"
#include "layer/guide/guide_steps.h"

// End the skill level-up guide (2) and the strengthen guide (6) with their main-screen pointers,
// for the level-gift and shop-money guide frames; a guide that is not active stays as it is.
void GLobalGuidePoint_Skill_Clear();
void GLobalGuidePoint_Strong_Clear();
// The looted-escort guide's 300 s limit.
void Escort_StartGuideTimeDown();

// ---- beginner guides (the mask engine, beginner_guide.h): each acts only on a loaded type
// True when the type is loaded (step data exist: the guide runs).
bool isGuideCanStart(int64_t guideType);
// Shows a step of a loaded type (from 1): the scene mask goes first; step 0 stops there, step -1
// ends the type and reports its end to the server. While a function-unlock tip is pending only -1
// is carried out. Off the game scene nothing happens.
void showGuideStep(int64_t guideType, int step, std::optional<int> dialogStep = std::nullopt);
// Stores whether closing the guided window restarts the guide rather than ends it (two names).
void setRestartGuideFlag(int64_t guideType, bool restart);
void setGuideRestartFlag(int64_t guideType, bool restart);
// The stored restart flag; nothing for a type not loaded or a flag never set (two names).
std::optional<bool> getRestartGuideFlag(int64_t guideType);
std::optional<bool> getGuideRestartFlag(int64_t guideType);
// Builds every loaded type again and shows its first step; the type is not used.
void restartBeginnerGuide(std::optional<int64_t> guideType = std::nullopt);
void restartGuideStep(std::optional<int64_t> guideType = std::nullopt);
// Removes the scene mask (5919), loaded type or not.
void endGuideWnd();
// Forgets every loaded type, its dialogs and the main-interface holes recorded; masks stay.
void clearDataWhileExitGame();
// Kept for the screens that call them; they do nothing.
void autoShowNextGuideStep(int64_t guideType);
void startBeginnerGuide();

// ---- the level-ten gift guide (spree_guide.h), which nothing starts
// Forgets its steps, current step and running flag, and cancels its frame timer.
void levelTenSpree_ClearData();
// 1 while it runs, else 0.
int levelTenSpree_IsGuideIn();

// ---- the beginner-guide engine as the map hooks, the opening scene and the welcome use it
// Removes the scene mask and the main-interface mask and marks the beginner guides paused (on a
// boss map); nothing on a map layer off the game scene.
void pauseAllGuide();
// Builds every loaded beginner type again and shows its first step (its aliases take a type).
void restartAllBeginnerGuide();
// True while the server's guide start has asked for the auto-fight guide and it has not shown yet.
bool GuidePoint_getAutoFightGuide();
// Shows the waiting auto-fight guide over the battle (its end starts the battle) and gives 1; gives
// 0 and does nothing when none waits.
int GuidePoint_autoFightGuide();
