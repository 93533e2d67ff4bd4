// Gifts and sign-in: what other subsystems call. Until the gift screens are built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

// Asks the liveness reward tiers.
void NewActiveGift_sendEventAwardActiveMsg();
// Asks the newbie privilege state; the privilege window opens on the reply.
void newPlayerPriv_SendPrivData();
// Opens or refills the seven-day login gift window 12006.
void newsevenday_init();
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
}  // namespace GetPrice

// ---- called by the main screen
// The award window refreshes when it is open.
void GetPriceRefreshForC();
