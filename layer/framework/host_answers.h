// Answers to the host's questions and events (module `HostAnswers`). The host calls these by name,
// without arguments; a yes-or-no answer goes back in LuaReCall's nID. Next to them stands the
// distribution-channel flag that the settings window reads.
#pragma once

#include "host/kit/layout.h"
#include "layer/framework/module.h"

#include <string_view>

inline constexpr int kAutoFightButtonLevel = 20;       // the auto-fight button shows from this level
inline constexpr int kTaskHintMaxLevel = 27;           // the task button's hint comes back up to this level
inline constexpr TagPath kTaskHintPath{"5918-5932-1007-2-1"};  // below the top bar's task button
inline constexpr int kFunctionUnlockTipTag = 8004;     // on the running scene's UI root
inline constexpr int kClickUrlParserVersion = 360;     // links open from this client version

// Answers of Globalfunction_Change and Globalfunction_IsCreateNpcDlg.
inline constexpr int kChangeOnListedMap = 1;
inline constexpr int kChangeElsewhere = 2;
inline constexpr int kNpcDlgBlocked = 2;
inline constexpr int kNpcDlgAllowed = 1;

// Distribution kinds of getPlatFormFlag.
inline constexpr int PLATFORM_FLAG_OFFICIAL = 0;  // the official site ("IMPORT_VORM")
inline constexpr int PLATFORM_FLAG_PLATFORM = 1;  // a platform
inline constexpr int PLATFORM_FLAG_COMPANY = 2;   // a named distribution company ("_CMP_")

// 1 when the hero's level is 20 or more, else 0: whether the automatic-fight button shows.
int GlobalFunction_IsShowAutoFightBtn();
// 1 when the current map is of one of the kinds that change the host's map handling, else 2.
int Globalfunction_Change();
// 2 while the function-unlock tip (8004) is on the running scene's UI root, else 1.
int Globalfunction_IsCreateNpcDlg();
// The end of an automatic walk: up to level 27 the task button's hint shows again.
void GlobalFunction_onFindRoadEnd();
// A tap on a link in parsed text: from client version 360 the tapped link is opened, when it is
// a web address (openable).
void Globalfunction_ClickUrlParser();
// Only http and https addresses are handed to the browser: the link text comes from text that
// other players can write (chat).
bool isOpenableUrl(std::string_view link);
// The end of a battle: the deferred area map, the new-map tip when it may show, the guild-battle
// report.
void luaBattleEndRecall();
// The distribution kind from the host's platform-type text.
int getPlatFormFlag();

class HostAnswers : public Module {
public:
    void load() override;
};
