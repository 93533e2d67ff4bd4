// Recharge and VIP: what other subsystems call. Until the recharge screens are built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include <cstdint>
#include <string>

namespace DayChargeFirst {
// Asks the daily first-recharge event; its window opens on the reply.
void sendGiftMSG();
}  // namespace DayChargeFirst

namespace ChargeFirst {
// Opens the first-charge gift window 4423 and asks its state.
void showWnd();
}  // namespace ChargeFirst

namespace itunesPayWindow {
// Opens the App Store purchase window 7032 unless it is open.
void showItunesWindow();
}  // namespace itunesPayWindow

// Sets the seven-day gift mark.
void chargeFirst_sendseven_true();
// Asks the prayer-for-gold event; window 4459 opens on the reply.
void BenedictionEmoney_sendOpenBenedictionEmoneyWnd();
// Opens the points-exchange window 4100 for an open points type.
void IntegralReward_SendMsg(int64_t unlockType);
// Asks today's operating events; window 4302 opens on the reply.
void rechargeActivit_queryData();
// Asks the limited-time rush purchase; window 9106 opens on the reply.
void GiftActivity_ShowDayByMoneyWnd();
// Opens window 9106 on its golden-egg panel.
void GiftActivity_ShowGoldenEggWnd();
// Asks the recharge reward state and tiers; window 4422 opens on the last reply.
void recharge_sendData();
// The rush-purchase entry's caption.
std::string GiftActivity_GetDayByMoneyString();
// The seven-day gift mark (false at load; set by chargeFirst_sendseven_true), and its clearing.
bool chargeFirst_sendseven();
void chargeFirst_sendseven_false();

// ---- the recharge entry (the shortage prompts, the daily window, the VIP prompts and many screens)
// From client version 365 on a PvP map shows "str9366" and nothing more; otherwise has the host's
// payment object show its recharge window.
void showVIPrechargeableWnd();

// ---- called by the main screen
// The first charge's cut-will flag.
int64_t chargeFirst_getMyCutWillFlag();
// Asks the cut-will token's state.
void zhanJiangLing_sendZhanJiangLingMsg();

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
