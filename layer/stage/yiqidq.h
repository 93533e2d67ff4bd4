// The tower-rush window 12005 (module `yiqidq`) and its fighters' panel (module `yiqidq1`).
//
// The window is built and refreshed only from the tower-rush record, reply 10 of _MSG_THROUGH
// (33 signed 32-bit fields, no counts); the stage-challenge dispatcher reads it and calls
// yiqidq_open. Requests of _MSG_THROUGH: 10 the record, 11 + u8 10 buy attempts, 12 + u8 0 the
// one-key climb, 13 start a climb, 28 and 29 claim the day and week rank awards.
//
// Tag paths: 12005-1 and -28 the week and day headings, -26 and -29 their ranks, -27 and -30 their
// claim buttons, -25 the rules button (frame 1000 with text box 11), -2 the stage area (9-12 the
// floor cards, each with its caption 900 + card, picture 1, cover 2 and stamp 3; 13 the info
// frame with labels 14-23 and the gift button 24 holding icon 1 and count 2; 15151 the fighters'
// panel), -3 the week ranking, -4 and -5 the attempts, -6 buy, -7 one-key climb, -8 start.
// Fighters' panel 15151: caption 1, portrait frames 2-5, each with portrait 1 and life bar 2
// (fill 1).
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

inline constexpr int kYiqidqWndTag = 12005;

struct styiqidq_levInfo {
    int32_t nLevel = 0;
    int32_t idPhoto = 0;
};

struct styiqidq_LifeInfo {
    int32_t id = 0;
    int32_t CurLife = 0;     // the bar's full value; 0: no bar
    int32_t CurLifeAll = 0;  // the bar's filled value
};

// The tower-rush record, in wire order.
struct styiqidqEvent {
    int32_t nCurLev = 0, nGiftLev = 0, idGift = 0, idGift_num = 0;
    int32_t nNowPoints = 0, nDayPoints = 0, nWeekPoints = 0, nChallengeTimes = 0;
    std::array<styiqidq_levInfo, 4> levInfo{};
    std::array<styiqidq_LifeInfo, 4> lifeInfo{};
    int32_t overmark = 0;
    int32_t nDayRank = 0, nDayAwardFlag = 0, nWeekRank = 0, nWeekAwardFlag = 0;
};

// Reads the record after the sub-action; nothing when the body is cut short.
std::optional<styiqidqEvent> readYiqidqEvent(ZUDataTransStream& s);

// Opens window 12005 (or takes the open one) and refreshes it from the record.
void yiqidq_open(const styiqidqEvent& record);
// The dispatcher's mark of a claimed award: 1 the week's, 2 the day's; then the claim buttons
// are set again.
void yiqidq_setAwardflag(int kind);
// Sets the two claim buttons from the stored ranks and flags (nothing while the window is closed).
void yiqidq_setButtonType();
// The claims, sent as they stand.
void yiqidq_SendDayRankMsg();
void yiqidq_SendWeekRankMsg();
// Asks the rankings' front page with the rankings window's tower-rush page flag set.
void yiqidq_ranking();

// A frame (tag 1000, 390 x 140, centred, no close button) with a rich-text box (tag 11,
// 350 x 120) showing the text of the key; added to the window on every call.
void addRulesFrame(ZUWindow& wnd, const std::string& key, std::optional<double> fontSize = std::nullopt);

class yiqidq : public Module {
public:
    void load() override {}
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void open(const styiqidqEvent& record);
    void refreshyiqidq(const styiqidqEvent& record);
    void refreshGift(const styiqidqEvent& record);
    void refreshFloorCards(const styiqidqEvent& record);
    void setButtonType();
    void setAwardflag(int kind);

    void btn_show_now();
    void onSureEnteryiqidq(int yes);
    void startClimb();
    void yiqidq_buytime();
    void yiqidq_onekey();
    void yiqidq_dayAward();
    void yiqidq_weekAward();
    void yiqidq_ward_exp();
    void yiqidq_explain();
    void ranking();

    Screen m_screen{kYiqidqWndTag};
    int32_t m_times = 0;
    int32_t m_itemtype_ward = 0;
    std::optional<int32_t> m_nDayRank, m_nWeekRank;
    std::optional<int32_t> m_nDayAwardFlag, m_nWeekAwardFlag;
    std::optional<int> m_open_thr = 0;
};

// The fighters' panel: built anew from a record each time, keeps nothing.
class yiqidq1 : public Module {
public:
    void load() override {}
    static NodePtr initControl(const styiqidqEvent& record);
    static void releaseControl() {}
};
