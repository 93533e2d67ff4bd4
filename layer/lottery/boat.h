// The arrow-borrowing boats (`LotteryBoat`): window 11000 and its own build of the more-rewards
// window 14000.
//
// _MSG_BORROW_ARROWS (16-bit sub-actions): request 2 the event record, 3 u32 a borrow level
// (1 to 3 one borrow with that boat, 4 ten borrows with boat 3), 4 u32 prize 1 to 3; replies 2 the
// event record, 1 the player's arrows and free borrows, 5 the bag is full. Prize 4 is the first good
// of exchange type 10: _MSG_EXCHANGESHOP 10 u8 10 asks the list, 8 u8 10 u32 item type buys it.
//
// Every control of window 11000 is a child of its frame node 2 ("2-12" below the window):
//   1 close, 4 rules, 28 title, 5..8 prize slots, 15..18 prize names, 19..22 prize costs,
//   29..32 exchange buttons, 33 more rewards, 9..11 boats, 12..14 one borrow, 35 ten borrows,
//   23, 24, 25, 50 borrow prices (23-99 the free-arrows line), 26 arrows, 27 gold, 40 hint,
//   41 the grand-prize box, 36 the two side panels.
// Window 14000: 190 its panel, 192 the list, 99 the close button, 299 + n the icon of row n.
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/treasurehunt/treasurehunt.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

inline constexpr int kBoatWndTag = 11000;
inline constexpr int kBoatMoreWndTag = 14000;

// The event record, reply 2: seventeen 32-bit numbers.
struct stLotteryInfo {
    uint32_t idUser = 0, curArrowsNum = 0, leftCounts = 0;
    int32_t lev1BorrowCost = 0, lev2BorrowCost = 0, lev3BorrowCost = 0;
    uint32_t lev1ArrowsGet = 0, lev2ArrowsGet = 0, lev3ArrowsGet = 0;
    uint32_t itemtype1 = 0, itemtype2 = 0, itemtype3 = 0, itemtype4 = 0;
    uint32_t needExchangeNum1 = 0, needExchangeNum2 = 0, needExchangeNum3 = 0, needExchangeNum4 = 0;
    // None when the record is cut.
    static std::optional<stLotteryInfo> read(ZUDataTransStream& s);
};

// The player's own data, reply 1.
struct stLotteryUpDataInfo {
    uint32_t idUser = 0, curArrowsNum = 0, leftCounts = 0;
    static std::optional<stLotteryUpDataInfo> read(ZUDataTransStream& s);
};

class LotteryBoatModule : public Module {
public:
    void load() override;

    void sendReqWndMsg();
    void recLotteryMsg();
    void recvMoreRewardInfo(ZUDataTransStream& s);
    void showLotteryBoatWnd();
    std::shared_ptr<ZUWindow> initControl();
    void init();
    void releaseControl();
    void wndClose();
    void sendMoreRewardMsg();
    void sendBorrowMsg();
    void sendExchangeMsg(int button);
    void onCloseBtnClick();
    void onClickInfoBtn();
    void onClickPirceBtn(int tag);
    void onClickBoatBtn(int tag);
    void onClickBorrowBtn(int tag);
    void onClickExchangeBtn(int tag);
    void showBorrowErrorMsg(int tag);
    void onClikcMoreRewardBtn();
    std::shared_ptr<ZUWindow> buildMoreRewards();
    void showTipMoreReward(int tag);
    void setPricePic();
    void updataPriceName();
    void updataExchangeBtn();
    void updataBorrowCost();
    void updataExchangeCost();
    void updataExchangeCur();
    void updataEmoney();

    Screen m_screen{kBoatWndTag};
    Screen m_more{kBoatMoreWndTag};
    std::optional<stLotteryInfo> mLotteryInfo;
    int mCurBorrow = 0;
    int mCurExchange = 0;
    std::vector<stMoreRewardInfo> m_MoreRewardInfo;
    // Prizes 1 to 4 and borrow levels 1 to 4 (index 0 unused); no fourth borrow price at load.
    std::array<uint32_t, 5> EXCHANGE_PER_COST{0, 50, 200, 1000, 4000};
    std::array<std::optional<int64_t>, 5> BORROW_PER_COST{std::nullopt, 5, 10, 20, std::nullopt};

private:
    void sendExchangeMoreRewardMsg();
    void close();
    void onClickMoreRewardClose();
    NodePtr frame() const;
};
