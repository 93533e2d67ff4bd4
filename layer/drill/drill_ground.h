// The drill ground's windows: the summary of the four fields (module `yanwu`, window 50050), the
// open field with its nine seats, last fights and reward side (module `yanwu1`, window 50051) and
// the occupant popup (module `yanwu3`, window 12003). All three are built in code. Their data is
// the arena hub's held occupant list and grade mark, handed in by the hub and the seat handlers;
// the field window also keeps the values of the last award info and runs the 30 s reward tick.
//
// Window 50050: 2 background, 3-6 field buttons (grade = tag - 2), 7 title, 8-11 name plates,
// 12 rules, 13 blank label, 14-17 field names (each with its head count as a child).
// Window 50051: 2 background (with the close button), 3 title plate, 4-12 seat pads, 13 reward
// strip (26 caption, 30 experience, 31-33 gift packs), 14 collect, 15 add attempts / speed up,
// 17-25 seat buttons (seat = tag - 16), 27 rules, 28/29 captions, 34 seat time (count-down 999),
// 35 attempts or cool-down, 37-45 figures (seat = tag - 36), 44 + 2 x seat level, 45 + 2 x seat
// name, 5454 last fights (list 3331), 9991-9993 grade stars, 9891 / 9890 head counts, 1000 rules.
// Window 12003: panel 2 holding 3 portrait, 4/6/8/10 captions, 5 name, 7 level, 9 guild, 13 grade,
// 11 view (tag = player id), 12 challenge (tag = seat + 16); both re-tagged on every fill.
#pragma once

#include "host/kit/node.h"
#include "layer/drill/drill.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/timer.h"

#include <cstdint>
#include <memory>
#include <string>

inline constexpr int kDrillSummaryWndTag = 50050;
inline constexpr int kDrillFieldWndTag = 50051;
inline constexpr int kDrillOccupantWndTag = 12003;
inline constexpr int kDrillRulesPanelTag = 1000;
inline constexpr int kDrillSeatTime = 3 * 3600;  // the longest seat time, seconds
inline constexpr double kDrillTickSeconds = 30;

// The portrait of a class or profession, 1 to 5; null for any other.
const char* drillPortraitOf(int kind);
// The name key of a field grade, 1 to 4; null for any other.
const char* drillGradeName(uint32_t grade);
// Puts a rules panel (the rich text of the drill's rules) centred on the window; a touch on it
// removes it. Each call adds one more.
void addDrillRulesPanel(ZUWindow& wnd);
// The field window's close button: takes the window away (its close callback does the rest).
void yanwu1_close_wnd();
// The field window's 30 s reward tick.
void yanwu1_wardshow();

class yanwu : public Module {
public:
    void load() override;
    void showWnd(const styanwuInfo& summary);
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void closeWnd();
    void explain();
    void chooseField(int tag);

    Screen m_screen{kDrillSummaryWndTag};
};

class yanwu1 : public Module {
public:
    void load() override;
    // ---- the field (the hub's calls)
    void showWnd();
    void showpeo(const styanwu1Info& list, int mark);
    void show_new(const styanwu1Info& list);
    void xing(const styanwu1Info& list, int mark);
    void zdbutton(int mark);
    void del_owe(const styanwu1add_NumInfo& added, styanwu1Info& list);
    void addpeop(const styanwu1add_NumInfo& added, styanwu1Info& list, int mark);
    void del_peo(const styanwu1delInfo& freed, styanwu1Info& list);
    void news(const styanwu1newscountInfo& fights);
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void closeWnd();
    void explain();
    void seatPressed(int tag);
    void joinPressed();
    void figurePressed(int tag);
    // ---- the reward side
    void time_end(const stYanWuAwardInfo& award);
    void buy_hufu(uint32_t count);
    void wardshow();
    void getcoin();
    void addtime();
    void deltime();

    // The values of the last award info, moved on by the tick.
    int64_t m_getward_time = 0, m_over_time = 0, m_onetime_ward = 0;
    int64_t m_getward_trem1 = 0, m_getward_trem2 = 0, m_getward_trem3 = 0;
    uint32_t m_getward_id1 = 0, m_getward_id2 = 0, m_getward_id3 = 0;
    int64_t m_getward_cd = 0;
    uint32_t m_nPartaleTimes = 0;
    // The tick, every 30 s from the award info to the seat time's bound. The module's: an award info
    // that comes while the window is closed starts it too; the window's close ends it.
    Timer m_rewardTick;
    Screen m_screen{kDrillFieldWndTag};

private:
    void drawFigure(ZUButton& button, const styanwu1Attr& row, int mark);
    void clearSeat(uint32_t seat);
    void setSeatLabels(uint32_t seat, const std::string& level, const std::string& name);
    void colourSeatLabels(uint32_t seat, ZUColor colour);
    void showExperience();
    void showCoolDownOrAttempts(bool switchButton);
    void applyGiftRule(bool whole);
    void setGiftLabel(int tag, uint32_t itemType);
    void stopTick();
};

class yanwu3 : public Module {
public:
    void load() override {}
    void init(int tag, const styanwu1Info& list, int mark);
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl() {
        m_view.reset();
        m_challenge.reset();
    }
    void getInfo(int tag);
    void challenge(int tag);

    Screen m_screen{kDrillOccupantWndTag};
    // The two buttons of the open popup: each fill gives them new tags.
    NodeRef<ZUButton> m_view, m_challenge;
};
