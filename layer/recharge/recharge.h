// Recharge and VIP: what other subsystems call (the award rows and tiers, the windows' openers,
// the gift states and the entry points of the gift replies).
#pragma once

#include "host/net/stream.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// ---- award rows and recharge tiers, read alike by every screen that shows recharge awards

// One award: 16-bit type (0 an item, else a currency kind), 32-bit item type, 32-bit count or amount.
struct stRechargeItem {
    uint16_t usAwardType = 0;
    uint32_t idItemType = 0;
    int32_t nNum = 0;
    static stRechargeItem initWithStream(ZUDataTransStream& s);
};

// One recharge tier: 8-bit level, 32-bit gift type, 32-bit threshold, a text the server may leave
// out, 8-bit award count and the awards.
struct stRechargeGift {
    uint8_t ucLevel = 0;
    uint32_t idGiftType = 0;
    uint32_t nRecharge = 0;
    std::optional<std::string> szDescription;
    std::vector<stRechargeItem> stfill;
    static stRechargeGift initWithStream(ZUDataTransStream& s);
};

// A tier list's message body after the sub-action (8-bit count, that many tiers), appended to
// `out`; a tier cut short is not kept. Gives the tiers appended.
size_t readRechargeGifts(ZUDataTransStream& s, std::vector<stRechargeGift>& out);

// An amount as shown on an award: from 10000 on in ten-thousands (exact, no rounding) followed by
// the text of "str0285", else in plain decimal.
std::string recharge_itoa(int64_t num);

// The windows that show award 105 (divine jade) with an icon and a tip, and those that do not.
enum class DivineJade : uint8_t { Hidden, Shown };
// The icon path of an award by its type, resolved; "" when it has none (an item missing from the
// item table, a type without an icon, a resource that does not resolve).
std::string rechargeAwardIcon(const stRechargeItem& award, DivineJade jade = DivineJade::Hidden);
// Shows the tip of an award by its type (the item tip, a currency tip with its amount, or nothing).
void rechargeAwardTip(const stRechargeItem& award, DivineJade jade = DivineJade::Hidden);

namespace DayChargeFirst {
// Asks the daily first-recharge event's tiers (_MSG_EVENTAWARD 1, kind 21); its window opens on the
// tier list's end.
void sendGiftMSG();
// Opens the daily first-charge window 4423 with the threshold and the featured item type; nothing
// when either is absent. Every call pushes a new window.
void showWnd(std::optional<int64_t> threshold, std::optional<uint32_t> itemType);
}  // namespace DayChargeFirst

namespace ChargeFirst {
// Opens the first-charge gift window 4423 and asks its state.
void showWnd();
}  // namespace ChargeFirst

namespace itunesPayWindow {
// Opens the store purchase window 7032 unless it is open (the builds with their own purchase
// window hand over to it).
void showItunesWindow();
}  // namespace itunesPayWindow
// Rewrites window 7032's gold label from the player's gold; nothing while it is closed.
void initHeroEmoney7032();

// Asks the prayer-for-gold event; window 4459 opens on the reply.
void BenedictionEmoney_sendOpenBenedictionEmoneyWnd();
// Opens the points-exchange window 4100 for an open points type and asks its event.
void IntegralReward_SendMsg(int64_t unlockType);
// Shows the points event read from the stream (after its sub-action) in window 4100.
void IntegralReward_WndMsg(ZUDataTransStream& stream);
// A time YYMMDDhhmm as the points window writes it.
std::string numToTime(int64_t n);
// Asks today's operating events; window 4302 opens on the reply.
void rechargeActivit_queryData();
// Asks the limited-time rush purchase; window 9106 opens on the reply.
void GiftActivity_ShowDayByMoneyWnd();
// Opens window 9106 on its golden-egg panel.
void GiftActivity_ShowGoldenEggWnd();
// Asks the recharge reward state and tiers; window 4422 opens on the last reply.
void recharge_sendData();
// The recharge tiers held by the recharge reward window's module (null while it is not loaded).
std::vector<stRechargeGift>* recharge_getstRecharge();
// The rush-purchase entry's caption: "str6209" while bought, else "str20051".
std::string GiftActivity_GetDayByMoneyString();
// The golden-egg entry's caption, "str20049".
std::string GiftActivity_GetGoldenEggString();
// ---- the gift states the gift replies keep (none of them reset by a window's close)
// The seven-day gift mark (false at first; set by the gift reply 30 and here), and its clearing.
bool chargeFirst_sendseven();
void chargeFirst_sendseven_true();
void chargeFirst_sendseven_false();
// The privilege-token state; none before its reply.
std::optional<int64_t> chargeFirst_getMyCutWillFlag();
// The month-card gift state; none before its reply.
std::optional<int64_t> chargeFirst_getMyCutWillGifeFlag();
// The store-compensation gift flag; none before its reply (0 once claimed).
std::optional<int64_t> chargeFirst_getGiftOfIosFlag();
// The one handler of the gift replies (_MSG_GIFTINFO): closes the busy indicator and hands the
// body to the screen that owns the sub-action.
void processChargeMsg();

// ---- the recharge entry (the shortage prompts, the daily window, the VIP prompts and many screens)
// From client version 365 on a PvP map shows "str9366" and nothing more; otherwise has the host's
// payment object show its recharge window.
void showVIPrechargeableWnd();

// ---- called by the main screen
// Asks the privilege token's time (_MSG_GIFTINFO 36); window 4404 opens on the reply.
void zhanJiangLing_sendZhanJiangLingMsg();
// Buys the privilege token (35); the reply refreshes window 4404.
void zhanJiangLing_sendBuyZhanJiangLingMsg();
// The token time's date in the device's time zone, "2014.03.07"; the text of "str3441" for none.
std::string zhanJiangLing_dateText(int64_t tokenTime);

// ---- gift replies of the recharge screens, each given the stream past the sub-action
// 3, 4 and 6: the recharge reward tiers' state, a part of the tiers and their last part.
void recharge_recvDataState(ZUDataTransStream& stream);
void recharge_recvDataInfo(ZUDataTransStream& stream);
void recharge_recvDataInfoEnd(ZUDataTransStream& stream);
// 24 and 26: the rush purchase and the golden egg's refusal.
void GiftActivity_ReadData(ZUDataTransStream& stream, uint32_t subAction);
// 35 and 36: the privilege token's time (read by the gift reply handler).
void zhanJiangLing_showzhanJiangLingWnd(int64_t tokenTime);
// 46 and 47: the prayer for gold.
void BenedictionEmoney_sendGetBenedictionEmoney();
void BenedictionEmoney_recvBenedictionEmoneyData(ZUDataTransStream& stream, uint32_t subAction);
// ---- the operating events' tier and claim requests
namespace rechargeActivit {
// Asks the tiers, standing or progress of the operating event under the key (10000-10099):
// _MSG_EVENTAWARD EVENTAWARD_QUERY with the event's kind as a byte, busy indicator; nothing when
// the key has no running event.
void sendMsgWithUnlockType(int64_t key);
}  // namespace rechargeActivit
// Claims the award of the operating event under the key: _MSG_EVENTAWARD EVENTAWARD_GETAWARD with
// its kind as a byte, busy indicator; nothing when the key has no running event.
void rechargeActivit_getGiftWithUnlockType(int64_t key);
