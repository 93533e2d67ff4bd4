// The turntable event (`NewTurnTable`): window 9205, its spin and its award display.
//
// _MSG_GIFTINFO (16-bit sub-actions): request 42 asks the event, 44 one draw, 45 ten draws, none
// with a field; replies 42 and 43 (the last, which opens the window) carry B days before the start,
// I draws left, I last day (yyyymmdd), B n and n stRechargeItem prize slots; 44 and 45 an award
// (NewTurnTable::stPriceInfo).
//
// Window 9205, everything in its container 1: 2 background, 3 wheel face, 4 title, 5 close,
// 6 pointer, 7 coupon hint, 8 ten draws, 9 event info, 10 the coupon item (the flights' end),
// 11..18 prize slots 1 to 8 clockwise from the top, 19 draws left, 20 last day, 21 one draw;
// 100 + k the flight of slot k, 200 + k its award line.
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/timer.h"
#include "layer/framework/screen.h"
#include "layer/lottery/lottery_parts.h"
#include "layer/recharge/recharge.h"

#include <cstdint>
#include <optional>
#include <vector>

inline constexpr int kTurnTableWndTag = 9205;

namespace NewTurnTable {
// What a draw gave: B n, n (I award type, I amount); B m, m (I item type, I amount). The
// turntable's own record, not the gift screens' price record.
struct stPriceInfo {
    struct Currency {
        uint32_t Currency_Id = 0, Currency_Num = 0;
    };
    struct Item {
        uint32_t Item_Id = 0, Item_Num = 0;
    };
    std::vector<Currency> currencyInfo;
    std::vector<Item> itemInfo;
    // None when the record is cut.
    static std::optional<stPriceInfo> read(ZUDataTransStream& s);
};
}  // namespace NewTurnTable

class NewTurnTableModule : public Module {
public:
    void load() override;

    // ---- messages
    void sendOpenWindowMsg();
    void sendNewTurnTableAwardMsg();
    void sendNewTurnTableBatchAwardMsg();
    void turntableInfo(ZUDataTransStream& s, bool last);
    void turntableAward(ZUDataTransStream& s, bool one);

    // ---- window and spin
    void Window();
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void ShowButton(int tag);
    void onClickRotate1();
    void onClickContinuousRotate();
    void onClickInfoBtn();
    void onClickGetCoupon();
    void onCloseNewTurnTableWnd();
    void onClickStarRotate(int ten);
    void Conspeed();
    void Conspeed1();

    // ---- award display
    void showMoveAnimation();
    void priceMoveEnd();

    Screen m_screen{kTurnTableWndTag};
    int64_t m_nFlag = 0, m_nData = 0, m_nData1 = 0;
    std::optional<std::vector<stRechargeItem>> m_nTurnTableInfo;
    std::optional<NewTurnTable::stPriceInfo> m_nItemInfo;
    int m_num = 0;
    bool m_bRet = false;
    int m_nOneFlag = 0;
    bool m_StartFlag = false;
    Timer m_spin;  // the spin's steps, owned by the window
    std::optional<double> m_speed;
    int m_Value = 0, m_nAngle = 0, m_nCount = 0;
    std::vector<uint32_t> m_Type;
    // A draw request is out and its award has not come back.
    bool m_drawAsked = false;

private:
    void step();
    void refreshDrawButtons();
    void fillSlot(int k);
    void reset();
    NodePtr container() const;
    int slotCount() const;
};
