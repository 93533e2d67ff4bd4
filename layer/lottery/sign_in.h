// The sign-in request of the daily sign-in window 4440, the random-gift list and the old
// random-gift wheel (`TurnTable`).
//
// _MSG_GIFTINFO 14: request, sign in (nothing after it); replies 14 and 15 carry B n and n
// stRechargeItem records, appended to the list in order. The wheel's start button sends
// _MSG_GIFTINFO 16 with nothing after it; its award reply belongs to the sign-in window.
//
// Window 4438, the old wheel (nothing in the layer opens it; host entry "TurnTable.Window"):
// 3 its panel, holding 3-1 to 3-8 the eight prize buttons around 3-10 the dial, 3-11 the start
// button and 3-12 the close button, which leads back to the sign-in window. Tag 4438 is also the
// liveness tiers' window: each is guarded by its own handle.
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/recharge/recharge.h"

#include <vector>

inline constexpr int kOldWheelWndTag = 4438;

class TurnTableModule : public Module {
public:
    void load() override;
    void sendData();
    void RecvData(ZUDataTransStream& s, bool last);

    // ---- the old wheel
    void Window();
    std::shared_ptr<ZUWindow> initControl();
    void onClickStart();
    void onClickClose();

    std::vector<stRechargeItem> m_stInfo;
    // A last part came: the next part starts a new list.
    bool m_bEnd = false;
    Screen m_screen{kOldWheelWndTag, Screen::Guard::Own};
};
