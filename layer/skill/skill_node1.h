// The skill module `SkillNode1`: for now the shortage prompts of the skill face (skill.h), the two
// server requests for them, and the skill page's battle-honour prompt. The skill page of the role
// window joins this module.
//
// Sub-messages subscribed at load (no body is read):
//   LuaData_USERINFO_MONEYLIMIT (_MSG_USERINFO USERINFO_MONEYLIMIT)  the money prompt
//   LuaData_USERINFO_RMBLIMIT   (_MSG_USERINFO USERINFO_RMBLIMIT)    the ingot question "str0439"
//
// Prompts and their answers:
//   pointer prompt 788889-1 (sure) and 788889-0 (close): the layer's own buttons; each handler
//   below takes the prompt down itself. Confirmation 888889: the host's window, which closes
//   itself on an answer.
#pragma once

#include "layer/framework/module.h"

#include <cstdint>

// Sub-actions of _MSG_USERINFO with which the server asks for a prompt (agreed with the server).
inline constexpr uint32_t USERINFO_MONEYLIMIT = 1071;
inline constexpr uint32_t USERINFO_RMBLIMIT = 1072;

inline constexpr int kInstanceWindowTag = 2023;  // the main-story instance window

class SkillNode1 : public Module {
public:
    void load() override;

    // The skill page's prompt for too little battle honour: "str0460" with "str0461"; "str20158"
    // closes the top window (the role window) and opens the main-story instance window, or asks
    // the challenge hub when that window does not open.
    static void showBattleHonorPrompt();

    // ---- answers
    // Sure of the money prompts: the prompt and the top window close, the coin-getting window
    // opens, both money marks are re-armed (whatever the button).
    static void OpenWnd(int pressed);
    // Cancel of the money prompts and of Global_showRechangeWindowPoint: the prompt closes and both
    // money marks are re-armed.
    static void close(int pressed);
    // Yes of GuidePoint_shoprechange: the recharge entry (also without a running scene).
    static void Open_rechange(int pressed);
    static void gotoGetBattleHonor(int pressed);
    static void closeGetBattleHonor(int pressed);
    // The server's ingot prompt.
    static void BuyeMoney();
};
