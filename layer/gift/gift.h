// Gifts and sign-in: what other subsystems call.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>
#include "host/net/stream.h"

// Asks the liveness reward tiers.
void NewActiveGift_sendEventAwardActiveMsg();
// Asks the newbie privilege state; the privilege window opens on the reply.
void newPlayerPriv_SendPrivData();
// Opens or refills the seven-day login gift window 12006.
void newsevenday_init();

namespace newPlayerPriv {
// The privilege's state record (the gift replies' sub-action 7, the stream past the sub-action):
// B claims left, B state, I opening cost, I total; opens or refreshes window 4428.
void Window(ZUDataTransStream& stream);
}  // namespace newPlayerPriv
// Asks the sign-in gifts.
void DailyAttend_sendData();
// Opens the daily salary window 9006 and asks its state.
void salary_Click();

namespace LevGiftWnd {
// Asks the growth gift.
void reqWnd();
}  // namespace LevGiftWnd

namespace GetPrice {
// Refills the reward hall when it is open.
void refreshWnd();
// Opens the reward hall window 11003.
void showGetPriceWnd();
// Fills the reward hall's list from the reward group, the gift-code entry and the download entries.
void init();
// Shows one of the hall's three lists: 1 the awards, 2 the titles, 3 the achievements.
void chooseTitleButton(int kind);
// The hall's achievement and title pages: their replies and the host's title refresh are
// subscribed by this when the hall's module loads; the open and close requests of both views.
void loadAwardPages();
void SendGetAchieve();
void SendCloseAchieveWnd();
void SendGetPriceTitle();
}  // namespace GetPrice

// Removes the reward popup "5918-5932-1010-5914", pops the topmost window controller and opens the
// gift-code window 4431 (or uses the open one).
void CdkeyWnd_Window();

// ---- called by the main screen
// The award window refreshes when it is open.
void GetPriceRefreshForC();

// ---- the gift replies of the gift screens, each given the stream past the sub-action
class ZUDataTransStream;
// 11 and 12: the sign-in gifts, a part and the last part (which opens window 4440).
void NewDailyAttend_RecvDataBegin(ZUDataTransStream& stream);
void NewDailyAttend_RecvDataStop(ZUDataTransStream& stream);
// 13: the sign-in gift claimed last is greyed.
void NewDailyAttend_RecvGetAward();
// 16: an award received, counted as one more signed day.
void NewDailyAttend_RecvAward(ZUDataTransStream& stream);
namespace NewPriceWnd {
// 29: the award popup.
void recvMsg(ZUDataTransStream& stream, uint32_t subAction);
}  // namespace NewPriceWnd
namespace LevGiftWnd {
// 31: the growth gift popup.
void recvMsg(ZUDataTransStream& stream, uint32_t subAction);
}  // namespace LevGiftWnd
// The liveness rewards' replies (_MSG_EVENTAWARD 15 to 17), the stream just after the sub-action.
void NewActiveGift_recvAllMsg(uint32_t subAction, ZUDataTransStream& stream);

// Builds the gift-code window 4431 as laid out, neither pushed nor with any press handler (the
// invitation-code entry of the relationships reuses it); null when the host makes no window.
class ZUWindow;
std::shared_ptr<ZUWindow> CdkeyWnd_initControl();
// ---- the award record of the gift screens (the award popup, the growth gift, the revel turntable)
// B currencies, each (I kind, I amount); B items, each (I item type, unsigned, I amount). Both
// lists keep the message's order and are addressed from 1.
struct stPriceInfo {
    struct stCurrency {
        uint32_t Currency_Id = 0, Currency_Num = 0;
    };
    struct stItem {
        uint32_t Item_Id = 0, Item_Num = 0;
    };
    std::vector<stCurrency> currencyInfo;
    std::vector<stItem> itemInfo;
    size_t ucCurrencyAmount() const { return currencyInfo.size(); }
    size_t ucItemAmount() const { return itemInfo.size(); }
    // None when the record is cut short.
    static std::optional<stPriceInfo> initWithStream(ZUDataTransStream& s);
};
