// Skills and formation: what other subsystems call. Until the skill screens are built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include "host/kit/node.h"

#include <cstdint>
#include <string>

// Opens the role window on its skill page.
void SkillNode1_showMainInterfaceSkill();

// ---- called by the defeat guidance
// Asks the practice skills; the reply opens the practice-skill study window 8009.
void sendOpenMsg_SkillStudyScreen();

// ---- called by the main screen's level-up and function-unlock effects
// Pulses one main-screen button once: 1 the strengthen button, 2 the skill button, 3 the reward
// button 1010, 4 the activity button 10111; another kind does nothing.
void SkillView_TipShow(int kind);

// ---- called by the battle guides
// initControl of getskill: builds the skill-gained popup window 12008 from the skill key as text
// (its picture "skill/<text>.png"), the image ids of the skill's pictures and the key; its confirm
// button 14 calls Gui_SkillMoveAction. Null when the window cannot be made.
NodePtr getskill_initControl(const std::string& keyText, uint32_t n1, uint32_t n2, uint32_t n3, uint32_t n4, uint32_t key);

// ---- called by the daily window
// The shared too-few-ingots question ("str0439"); its yes opens the recharge entry.
void GuidePoint_shoprechange();
namespace SkillNode1 {
// The skill page's node references inside the role window 2011; a feature that removes 2011
// forgets them (clearPageRefs) before it calls wndClose.
void clearPageRefs();
// Forgets the skill page's data and releases its page panel.
void wndClose();
}  // namespace SkillNode1
