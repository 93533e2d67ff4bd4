// The loading screen (module `LoadingScreen`): the full-screen window 8005 that covers the scene
// while the host loads the next map, and the flow that runs when it goes (after_load.cpp).
//
// The server prepares each screen with a stage-help reply (_MSG_STAGEHELP) before the load; the
// map hooks open the screen when the load begins (open_LoadingScreen) and report its end
// (coloseWnd_LoadingScreen). The screen's own 0.5-second timer removes it at the first tick at
// which the load is done and at least 4 seconds have passed since it opened, then runs the
// after-load flow. Without a stage-help reply no screen opens, and no after-load flow runs.
//
// The load-done mark is cleared whenever a screen opens, so a screen never closes before its own
// map has loaded (a load that opened no screen would otherwise leave the mark set for the next).
//
// Stage-help reply, in order: u8 action (3 the full form); action 3 only: string help text (a
// text key or plain text, may be absent); u32 portrait id; string speaker name (may be absent);
// action 3 only: u32 help-table id (0 or less: no help card).
//
// Node tags: 8005 the window; 1 its centre panel; 800502 the bar image; 800501 the help text box;
// 10047, 10048, 10049 the framed panels of the plot-portrait page; 2 the help card and in it 3, 4,
// 5, 6, 7 its picture box, title, subtitle, text box and divider.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/timer.h"
#include "layer/login/login.h"

#include <cstdint>
#include <optional>
#include <string>

inline constexpr int kLoadingScreenTag = 8005;
inline constexpr int kLoadingPanelTag = 1;
inline constexpr int kLoadingBarTag = 800502;
inline constexpr int kLoadingHelpTextTag = 800501;
inline constexpr int kPlotFrameTag = 10047;
inline constexpr int kPlotPortraitFrameTag = 10048;
inline constexpr int kPlotTextFrameTag = 10049;
inline constexpr int kHelpCardTag = 2;  // the card in the centre panel
inline constexpr int kHelpCardPictureTag = 3;
inline constexpr int kHelpCardTitleTag = 4;
inline constexpr int kHelpCardSubtitleTag = 5;
inline constexpr int kHelpCardTextTag = 6;
inline constexpr int kHelpCardDividerTag = 7;
// The story window of the quest stories and the opening scene; a new loading screen removes it.
inline constexpr int kStoryWindowTag = 5811;

inline constexpr uint32_t kStageHelpFullAction = 3;
inline constexpr double kLoadingTickSeconds = 0.5;
inline constexpr double kLoadingMinimumSeconds = 4.0;
inline constexpr double kBarStartLength = 60;   // design units
inline constexpr double kBarStepLength = 30;    // each tick while the map loads
inline constexpr double kBarFullLength = 264;   // m_percentMaxValue
inline constexpr double kBarHeight = 18;

// From these client versions: the window hangs on the scene itself (else on its UI root), and the
// help card replaces the classic page.
inline constexpr int kLoadingOnSceneVersion = 340;
inline constexpr int kHelpCardVersion = 365;

class LoadingScreen : public Module {
public:
    void load() override;

    // ---- entries
    void open();          // open_LoadingScreen
    void markLoadDone();  // coloseWnd_LoadingScreen
    void recStageHelpMsg();
    void updateTime();
    // The teardown with the after-load flow (after_load.cpp); run only by the timer.
    void remove_LoadingScreen();

    // ---- state (one loading screen at a time)
    std::optional<uint32_t> m_Photoid;  // none: the screen cannot open
    std::optional<std::string> m_Name;
    std::optional<std::string> m_helpDetailStr;
    int32_t m_nHelpId = 0;  // kept across screens: the last full reply's value
    std::optional<double> m_percentValue;
    std::optional<double> m_currentTime;  // seconds since the opening; none while no screen runs
    bool m_isMapLoadOk = false;
    Timer m_update;  // the loading clock, from the opening to the removal

private:
    void buildClassicPage(ZUNode& panel);
    void buildHelpCard(ZUNode& panel);
    void refreshHelpInfoDetail(ZUNode& panel, const NodePtr& portrait);
    void refreshProgress();
    void startTimer();
    void clearState();
};

// open_LoadingScreen, coloseWnd_LoadingScreen and yanwu_removeWindow are declared in
// layer/login/login.h.

// The node the loading screen hangs on: the running scene itself from client version 340, its UI
// root before; null without a running scene.
ZUNode* loadingScreenParent();
