// Module `ChargeFirst` (class ChargeFirstModule): the one handler of the gift replies
// (processChargeMsg, dispatch/gift_reply.cpp) with the gift states it keeps, and the first-charge
// gift window 4423, built in code: the framed panel 4423-1 with the close button 10006, the claim
// button 10007, the recharge button 10013, the award slots 10014 to 10017 (on screen from left to
// right 4, 1, 2, 3) and the description 10011. Each opening pushes a new window and asks the state
// (sub-action 1) and, while no gift list is held, the list (2); the claim (5) sends the first
// tier's gift type. Closing forgets the list.
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/recharge/recharge.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

inline constexpr int kChargeFirstWndTag = 4423;

class ChargeFirstModule : public Module {
public:
    void load() override;

    // ---- the gift replies
    void processChargeMsg();

    // ---- the first-charge window
    void showWnd();
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void wndCloss();
    void recvState(ZUDataTransStream& s);
    void recvDetail(ZUDataTransStream& s);
    void ChargeAwardShow();
    void onClickGetCharge();
    void onClickeCharge();
    void onClickClose();
    void onClickShowItem(int slot);

    // The gift states (none reset by a window's close).
    bool m_newsevenday_mark = false;
    std::optional<int64_t> m_giftOfIos_flag;
    std::optional<int64_t> m_myCutWill_flag;
    std::optional<int64_t> m_myCutWillGife_flag;

    // The last gift list; none while no list is held.
    std::optional<std::vector<stRechargeGift>> stChargeDetail;
    std::array<std::shared_ptr<ZUButton>, 4> m_ptnAwards{};
    std::array<uint32_t, 4> m_giftItemType{};
    std::array<std::optional<stRechargeItem>, 4> m_slotAward{};  // the award each filled slot shows
    Screen m_screen{kChargeFirstWndTag, Screen::Guard::None};
};
