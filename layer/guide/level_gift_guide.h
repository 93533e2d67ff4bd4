// The level-gift and shop-money guides (module `NewLevelGife`). The server starts each through the
// pointer guide's server start (codes 2020 and 2023): a full-screen frame 8004 with a title, a
// text and the feature's icon. The level-gift frame, touched, points at the main screen's reward
// button. The shop-money frame, touched, opens the general mall on its level offers and lays a
// transparent purchase button 37777 over the mall, so that the player's next touch buys the
// guide's gift; the shop's answer (_MSG_VIPSHOP VIPSHOPACT_GREEN_HANDS_GIFT) ends the guide.
//
// The purchase goes out once: touches while it waits for the shop's answer send nothing. Any
// _MSG_VIPSHOP reply ends the wait (the module listens on that type for this alone and reads
// nothing), so that after a refusal the next touch may buy again.
//
// Frame 8004: panel 2 (image 3, text panel 4 with title 8 and text 9, icon panel 5 with button 6,
// button 7), then button 20 over the whole screen; touching 7 or 20 does the same.
#pragma once

#include "layer/framework/module.h"

#include <cstdint>

inline constexpr int kGuideFrameTag = 8004;          // the full-screen frame
inline constexpr int kGeneralMallTag = 12014;        // the general mall window
inline constexpr int kMallPointerTag = 10003;        // the pointer in the mall
inline constexpr int kMallPurchaseButtonTag = 37777; // the transparent purchase button
inline constexpr uint32_t kGuideGiftItemType = 3461800104u;  // above 2^31: sent unsigned
inline constexpr uint32_t kGuideGiftLevel = 10;
inline constexpr uint32_t kGuideGiftDayType = 0;

// Guide code 2020: the level-gift frame on the running scene's UI node.
void NewLevelGife_showLevelUpdata();
// Guide code 2023: the shop-money frame on the main screen's node "5918".
void NewLevelGife_showShopMoneyGuideWnd();
// Puts pointer 10003 and purchase button 37777 into the open general mall, once each.
void NewLevelGife_showVipShopGuidePoint();
// The guide's purchase went through: "str3361", pointer and button out of the mall, the mall's
// level offers asked again.
void NewLevelGife_showVipShopGuidePointSucceed();
// Host entry (nothing in the layer calls it): closes the special-offer shop window 9100 and hands
// over to the growth-gift guide, which starts on the level gift that the bag holds for the hero's
// level (none: nothing starts).
void newLevelGifeOver();
inline constexpr int kSpecialOfferShopTag = 9100;

class NewLevelGife : public Module {
public:
    void load() override;
    void sendBuyTenGife();

    bool m_purchaseWaiting = false;  // the guide's purchase is out and unanswered
};
