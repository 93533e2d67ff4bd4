// Module `recharge` (class RechargeTiers): the recharge reward tiers window 4422. recharge_sendData
// asks the state (_MSG_GIFTINFO 3) and the tiers (4); the replies come through the gift-reply
// dispatcher: 3 the claimable mask, the total and the claimed mask; 4 a part of the tiers; 6 the last
// part, which opens the window on the first unclaimed tier and the cumulative charge window 6068
// above it. The claim (5) sends the shown tier's gift type when its claimable bit is set.
//
// Module `CumulativeCharge` (class CumulativeCharge): window 6068, awards 1 to 3 of tier 4.
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/recharge/recharge.h"
#include "layer/recharge/rewards/tier_window.h"

#include <cstdint>
#include <vector>

class RechargeTiers : public Module {
public:
    void load() override;
    void recvDataState(ZUDataTransStream& s);
    void recvDataInfo(ZUDataTransStream& s);
    void recvDataInfoEnd(ZUDataTransStream& s);
    void Window();
    // The window on the first tier not yet claimed (the index of the list).
    std::shared_ptr<ZUWindow> initControlAt(size_t first);
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void wndCloss();
    void sendRecvRes();
    void onClickShowItem(int slot);
    void ChangeView();
    void ViewRes(int tag);
    void CloseWnd();
    void Surerechange();

    // Tier n (from 1) is claimable / claimed by bit n - 1 of the masks.
    bool getBright(size_t index) const;
    bool getBrightisRecv(size_t index) const;

    std::vector<stRechargeGift> stRecharge;
    size_t offset = 0;
    uint32_t nData = 0, nRecharge = 0, nData2 = 0;
    Screen m_screen{kTierWndTag};

private:
    void startList();
    void refresh();
    void setClaimLook();
    void setClaimLook(ZUButton& claim) const;
    // A list ended while another window held tag 4422: the next list starts empty.
    bool m_stale = false;
};

inline constexpr int kCumulativeWndTag = 6068;

class CumulativeCharge : public Module {
public:
    void load() override {}
    void Window();
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl() {}
    void onClickChargeTipButton(int tag);
    void onClickChargeButton();
    void onClickCloseCumulativeWnd();
    Screen m_screen{kCumulativeWndTag};
};

// Award k of tier z (both from 1) of the recharge tiers: its icon on the button, its tip; nothing
// when the list holds no such award.
void getRechargePath(size_t z, size_t k, ZUButton& button);
void getRechargeTip(size_t z, size_t k);
