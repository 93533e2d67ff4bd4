// Skills and formation: what other subsystems call. The one face of layer/skill/: the skill page
// and the shortage prompts (module SkillNode1), the practice-skill study (SkillStudyScreen), the
// main-button pulse and the new-skill popup (SkillView), the skill-gained popup (getskill) and the
// formation with the main character's skill choice (Formation).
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

// ---- the skill page of the role window 2011
// Opens the role window on its skill page through the main interface (the hero's open-bag type 1,
// the main interface's role button 1001); once the window's push has ended its tab bar "2011-10"
// selects the skill tab. It tests no unlock gate: callers test UNLOCK_TYPE_MAGIC_LEVELUP.
void SkillNode1_showMainInterfaceSkill();
// The page's node fields (SkillNode1.m_pBaseNode, m_pDragNode, m_pPage): the page "2011-1", its
// right panel "2011-1-3" and its page box "2011-1-2-17"; null while not built. A feature that
// removes window 2011 itself forgets them (SkillNode1_forgetNodes), then calls SkillNode1_wndClose.
NodePtr SkillNode1_m_pBaseNode();
NodePtr SkillNode1_m_pDragNode();
NodePtr SkillNode1_m_pPage();
void SkillNode1_forgetNodes();
// SkillNode1.wndClose: forgets the page's data (skill records, owners, level-up target, current
// page, money and honour needs) and releases its page layout (SkillNode2).
void SkillNode1_wndClose();

// ---- the practice-skill study window 8009 (called by the defeat guidance and the main screen)
// Asks the practice skills (_MSG_SKILLSTUDY MSG_PRACTICE_MAGIC_QUERY with the hero's id, busy
// indicator); the reply opens the window and fills it. No unlock gate: callers offer it only where
// the practice feature is open.
void sendOpenMsg_SkillStudyScreen();
// Studies a skill (_MSG_SKILLSTUDY SCRIPT_MAGICS_STUDY: skill type id, its present level; busy
// indicator); nothing unless both are given.
void sendStudySkill_SkillStudyScreen(std::optional<uint32_t> skillType, std::optional<uint32_t> level);

// ---- called by the main screen's level-up and function-unlock effects
// Pulses one main-screen button once over sixteen frames: 1 the strengthen button, 2 the skill
// button, 3 the reward button 1010 (its guide hand kept at its size), 4 the activity button 10111;
// another kind does nothing. A pulse asked while one runs replaces it.
void SkillView_TipShow(int kind);
// The new-skill popup 4426: Init holds the skill's record (nothing when the skill table lacks the
// id); Window opens the popup for it over the main screen alone.
void SkillView_Init(uint32_t skillId);
void SkillView_Window();

// ---- called by the battle guides
// initControl of getskill: builds the skill-gained popup window 12008 from the skill key as text
// (its picture "skill/<text>.png"), the image ids of the skill's pictures and the key; its confirm
// button 14 ("12008-2-3-14") calls Gui_SkillMoveAction. Null when the window cannot be made.
NodePtr getskill_initControl(const std::string& keyText, uint32_t n1, uint32_t n2, uint32_t n3, uint32_t n4, uint32_t key);

// ---- the formation window 5601 (the host calls it by name)
// Reads the line-up and the roles again and opens the window, or redraws it when it is open.
void showFormationWnd();
