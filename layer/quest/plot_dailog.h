// The story dialog (module `PlotDailog`): the server's story pages, queued by trigger kind and
// played in window 5811 on the running scene itself (not its UI root, so hiding the UI root
// leaves the dialog up), at z-order Max_Int.
//
// _MSG_PLOT (16-bit sub-action), handler recvPlotDailogMsg:
//   replies 0 (MSG_PLOT_INFO_BEGIN) and 1 (MSG_PLOT_INFO_END): u8 n, n stPlotInfo; 1 also starts
//   what is due; 2 (MSG_PLOT_NEXT_PAGE) the touch step; 3 (MSG_PLOT_LAST_PAGE) the end
//   requests, sent only by a team leader, no fields, no busy indicator: 2 after each page shown,
//   3 after the touch step ended the dialog
// Window 5811: 1 the background, panel or picture; 5000 the typewriter text (speaker, narration
// and picture pages); in the fixed page's panel 1 its text and 2 its button; the speaker page's
// skip button 2.
// On the battle node: the first-battle panel 1002 (label 999), 26569, 10 (picture 11, its button
// 12); 70001 goes on PlotDailog_onRemoveNode.
//
// Host entries: PlotDailog_showPlotDailog (the mark in LuaReCall's nID), PlotDailog_onRemoveNode,
// PlotDailog_clearData, getIsInPlotDailog (answers 1 or 0 in nID).
#pragma once

#include "host/net/stream.h"
#include "layer/framework/module.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr uint32_t MSG_PLOT_INFO_BEGIN = 0;
inline constexpr uint32_t MSG_PLOT_INFO_END = 1;
inline constexpr uint32_t MSG_PLOT_NEXT_PAGE = 2;
inline constexpr uint32_t MSG_PLOT_LAST_PAGE = 3;

// Trigger kinds, each with its pending list.
inline constexpr int EM_TRIGGER_TYPE_RECEIVE_QUEST = 1;
inline constexpr int EM_TRIGGER_TYPE_RETRODE_QUEST = 2;
inline constexpr int EM_TRIGGER_TYPE_ENTER_COPY_FIRST_TIME = 3;
inline constexpr int EM_TRIGGER_TYPE_FINISH_COPY_FIRST_TIME = 4;
inline constexpr int EM_TRIGGER_TYPE_BOSS_DIALOG = 5;

inline constexpr int kPlotWindowTag = 5811;
inline constexpr int kPlotBackgroundTag = 1;
inline constexpr int kPlotSkipTag = 2;
inline constexpr int kPlotTextTag = 5000;
inline constexpr int kFixedTextTag = 1;
inline constexpr int kFixedButtonTag = 2;
inline constexpr int kSkillFrameTag = 70001;

// One story page.
struct stPlotInfo {
    uint8_t ucType = 0;  // 1, 2 speaker; 3 narration; 4 fixed; 5 picture
    std::optional<std::string> szSpeakerName;  // absent: the hero's own name
    uint32_t nPhoto = 0;                       // 0: the hero's portrait
    std::string szDialog;                      // " " when absent
    uint32_t nDialogPhoto = 0;
    uint8_t ucTriggerType = 0;
    uint8_t ucPosition = 0;  // 1 right
    uint8_t ucFace = 0;

    static stPlotInfo initWithStream(ZUDataTransStream& s);
};
using PlotList = std::vector<stPlotInfo>;

class PlotDailog : public Module {
public:
    void load() override;

    void recvPlotDailogMsg();
    std::optional<int> showPlotDailog();
    void createPlotDailog();
    void selectorOnTouched();
    void onClickSkip();
    void onFixClick();
    void endPlotDailog();
    void onRemoveNode();
    void clearData();
    bool isFirstBatter() const;
    void showFirstBatterWnd();
    void OnFirstBatterCheck();

    // The pending list of a trigger kind (1 to 5).
    PlotList& pendingList(int kind) { return m_lists[static_cast<size_t>(kind - 1)]; }
    // The list being played: a pending list, or none (empty).
    PlotList* current();

    std::array<PlotList, 5> m_lists;
    std::optional<int> m_current;  // the kind whose list is current
    bool bStartTask = false, bEndTask = false, bBeforBattle = false, bAfterBattle = false, bBoss = false;
    bool bIsShow = false;
    std::optional<int> m_playing;  // the kind of the dialog on screen
    bool m_deferred = false;       // a mark waits for the dialog on screen to end

private:
    void startDialog(int kind, bool hideUi, bool bossStart, bool touchNow);
    void startMarkedDialog();
    void buildPage(const stPlotInfo& page);
    bool& flagOf(int kind);
};
