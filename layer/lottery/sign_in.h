// The sign-in request of the daily sign-in window 4440 and the random-gift list (`TurnTable`).
//
// _MSG_GIFTINFO 14: request, sign in (nothing after it); replies 14 and 15 carry B n and n
// stRechargeItem records, appended to the list in order.
#pragma once

#include "layer/framework/module.h"
#include "layer/recharge/recharge.h"

#include <vector>

class TurnTableModule : public Module {
public:
    void load() override;
    void sendData();
    void RecvData(ZUDataTransStream& s, bool last);

    std::vector<stRechargeItem> m_stInfo;
    // A last part came: the next part starts a new list.
    bool m_bEnd = false;
};
