// The opening scene of a new character (module `OpenAnimation`): the newbie copy's first battle
// framed by story pages in the story window 5811, a guide picture that the player confirms, a
// normal-attack hint, story pages after the fight and the request to leave the copy. It also keeps
// the first-start marker file and closes the busy indicator on the login and role-creation reply
// (_MSG_LOGINBACK).
//
// Flow: OpenAnimation_showWnd (after the newbie copy has loaded) puts up page 1; each touch shows
// pages 2 and 3, the third touch (or the skip button) puts up the guide picture over the battle;
// its confirm button releases the battle. OpenAnimation_OverAni puts up page 5, whose window takes
// touches only after 1.0 second; a touch shows page 6, the next sends the leave request (again on
// every later touch, until the map changes). The story window stays until the next loading screen
// removes it. Every page holds the battle.
//
// Nodes on the battle node: 1002 the hidden tip panel (label 999), 26569 the full-screen window
// over the battle while the guide picture is up, 10 the dark layer with the picture 11 and its
// confirm button 12, 70001 the normal-attack pointer (below the battle screen's node "2011").
//
// Host entries registered at load: OpenAnimation_isFirstOpen, OpenAnimation_CreatWnd (answers 1
// in LuaReCall's nID), OpenAnimation_OverAni, OpenAnimation_UnlockKey (its value is LuaReCall's
// text; an empty text is no value), Guide_Ctrl, onMoveEnd, and OpenAnimation1.showWnd (window 7030).
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/timer.h"

#include <optional>
#include <string>

inline constexpr int kOpeningPagesVersion = 331;  // OpenAnimation_OverAni does nothing below it

inline constexpr int kStoryBackgroundTag = 1;
inline constexpr int kStoryPortraitTag = 2014;
inline constexpr int kStoryTextTag = 5000;
inline constexpr int kGuideTipTag = 1002;
inline constexpr int kGuideTipLabelTag = 999;
inline constexpr int kGuideCoverTag = 26569;
inline constexpr int kGuideLayerTag = 10;
inline constexpr int kGuidePictureTag = 11;
inline constexpr int kGuideConfirmTag = 12;
inline constexpr int kGuideLeftoverTag = 58410;  // removed with the guide picture when present
inline constexpr int kAttackPointerTag = 70001;
inline constexpr int kOpenAnimation1Tag = 7030;

// Story pages: 1 to 3 before the battle, 5 and 6 after it.
inline constexpr int kFirstOpeningPage = 1;
inline constexpr int kLastOpeningPage = 3;
inline constexpr int kFirstClosingPage = 5;
inline constexpr int kLastClosingPage = 6;
inline constexpr double kClosingTouchDelaySeconds = 1.0;

class OpenAnimation : public Module {
public:
    void load() override;

    // ---- story window 5811
    void creatDailogWnd(bool closing);
    void selectorOnTouched();    // opening pages
    void selectorOnTouchedEx();  // closing pages
    void onClickSkip();
    void onClickSkipEx();
    void leaveMap();
    void onDelayUpdataTime();

    // ---- the guide picture and the normal-attack hint, on the battle node
    void showGuideWnd();
    void OnCheck();
    void guideCtrl();

    void recCreateRoleMsg();

    std::optional<int> m_curConversationIndex;  // the next page; none once the leave request went
    Timer m_touchDelay;  // the story window takes touches again when it fires
};

// ---- called by other parts of the client
void OpenAnimation_showWnd();
void OpenAnimation_LeaveMap();

// ---- entries the host calls by name
// Keeps the first-start marker: a missing file gets 3; a file whose first byte is 2 or 3 gets 3.
void OpenAnimation_isFirstOpen();
int OpenAnimation_CreatWnd();
void OpenAnimation_OverAni();
// Passes a present value unchanged to the battle scene as the lock of its skill keys.
void OpenAnimation_UnlockKey(const std::optional<std::string>& value);
void Guide_Ctrl();
void onMoveEnd();

namespace OpenAnimation1 {
// Pushes window 7030 with its one image button (tag 1), which has no action.
void showWnd();
}  // namespace OpenAnimation1
