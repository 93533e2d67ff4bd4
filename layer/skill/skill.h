// Skills and formation: what other subsystems call. The skill screens are not built yet: those of
// their entries below are stand-ins (pending.cpp beside this header, listed in layer/PENDING.md);
// the shortage prompts are real (module SkillNode1, skill_node1.cpp).
#pragma once

#include "host/kit/node.h"

#include <cstdint>
#include <optional>
#include <string>

// ---- the shortage prompts
// A feature that finds that the player cannot pay sends nothing and shows one of these; it is not
// called back. Each prompt is shown unless a popup of its form is open (then the call does
// nothing); the pointer forms stand in slot 788889, the confirmations in 888889. The prompts
// without arguments ignore one they are given, so a feature may set one as a touch handler.
//
// Too little money: "str0354" with "str0456"; "str0457" closes the top window and opens the
// coin-getting window, "str0237" only closes the prompt. Both answers re-arm the two once-only
// money marks (the framework's and the workshop's).
void GuidePoint_shopBuyTip(std::optional<int> ignored = std::nullopt);
// A self-closing pointer notice "str0463" with "str0459".
void GuidePoint_shopOpenTip(std::optional<int> ignored = std::nullopt);
// Too few ingots: the question "str0439"; yes opens the recharge entry over the open windows.
void GuidePoint_shoprechange(std::optional<int> ignored = std::nullopt);
// The same question, whose yes closes the top window before opening the recharge entry
// (Open_rechange_by_close answers it).
void GuidePoint_shoprechangeByClose(std::optional<int> ignored = std::nullopt);
// The same with the caller's text.
void GuidePoint_shoprechangeTipWithInfo(const std::string& text);
// A pointer prompt with the caller's texts and window kind: sure closes the top window and opens
// the recharge entry; the close button re-arms the money marks. Host buttons of the kind answer
// through Open_rechange_by_close.
void Global_showRechangeWindowPoint(const std::string& text, const std::optional<std::string>& pointText,
                                    const std::string& sureTitle, int kind);
// The answer of the closing recharge questions (features use it for their own yes/no questions
// too): takes an open pointer prompt down; with 1 also closes the top window and opens the
// recharge entry. Nothing without a running scene.
void Open_rechange_by_close(int pressed);
// The money prompt of GuidePoint_shopBuyTip in the framework's once-only form: shown only while
// the framework's money mark is armed (an answer to a money prompt re-arms it), whatever stands in
// slot 788889.
void GuidePoint_shopBuyTipqh(std::optional<int> ignored = std::nullopt);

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
// The skill page's node references inside the role window 2011; a feature that removes 2011
// forgets them (SkillNode1_clearPageRefs) before it calls SkillNode1_wndClose.
void SkillNode1_clearPageRefs();
// Forgets the skill page's data and releases its page panel.
void SkillNode1_wndClose();
