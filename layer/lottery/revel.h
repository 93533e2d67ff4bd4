// The thirty-day revel turntable (`WingAndRevel`, its table RevelDay): pop-up 9103 on the scene's UI
// root, and the 24-hour wing gift's entries (the gift's window 9102 is the wing module's).
//
// _MSG_GIFTINFO (16-bit): 19 collect a ticket, 20 the list (reply: a part), 21 its last part (opens
// or refreshes the window), 22 draw once (reply: B award type, I item type, I count). A list part:
// B collectable, I draws left, I event day count, B n, n stRechargeItem.
//
// Window 9103: 100 the dial (100-1..100-8 the slots clockwise from the leftmost, 100-33 start,
// 100-100 the stop overlay), 51 the draws panel (51-11 its label), 101 ticket, 102 rules,
// 1000 the rules panel, 104 close.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/timer.h"
#include "layer/lottery/lottery_parts.h"
#include "layer/recharge/recharge.h"

#include <cstdint>
#include <optional>
#include <vector>

inline constexpr int kRevelWndTag = 9103;

class WingAndRevelModule : public Module {
public:
    static constexpr int AWARD_NUM = 8;
    enum State { Accelerate = 0, Steady = 1, Decelerate = 2, StopAsked = 3 };
    struct DrawItem {
        uint32_t usAwardType = 0, idItemType = 0, nNum = 0;
    };

    void load() override;

    // ---- requests and replies
    void SendLotterDrawInfo();
    void SendAddDrawTimes();
    void SendDrawAward();
    void RecvRevelDayData(ZUDataTransStream& s, uint32_t subAction);
    // False (and nothing kept) when the part is cut.
    bool ReadLotterDrawTimes(ZUDataTransStream& s);
    void LotterDrawAction();

    // ---- window
    void OpenMainWnd();
    NodePtr CreateMainWnd();
    void initControl();
    void UpdateWindow();
    void onCloseWnd();
    void OnConfirmReturn(int button);
    void onBtnGetGift(int tag);
    void ShowTomorrowTip();
    void ShowTipWnd();
    void onBtnStart();
    void onBtnStop();
    void onBtnAwardClick(int slot);
    void LotterDrawRestart();

    // ---- spin
    void UpdateSpeed();
    void UpdateCurSelectAward();
    std::optional<int> GetIndexByIDType() const;
    void GetDrawAward();
    void init();

    std::optional<bool> m_bEnableClick;
    int64_t m_nLeftDrawTimes = 0, m_nLeftTime = 0;
    bool m_bEndFlag = false;
    std::vector<stRechargeItem> m_stAwardItem;
    std::optional<DrawItem> m_stDrawItem;
    double m_fSpeed = 0;
    std::optional<int> m_nState;
    Timer m_drawAction;
    Overlay m_wnd{kRevelWndTag};  // the window, on the UI root
    int m_nIndexItem = 0, m_nIndexPreItem = 0, m_nTimerNum = 0;
    // Steps made in state 2 or 3 since the prize slot was last passed, when no slot holds the prize.
    int m_nLostSteps = 0;

private:
    NodePtr window() const;
    NodePtr dial() const;
    void rearm();
    void removeWindow();
};
