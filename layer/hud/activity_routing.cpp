/*
 * Sends a press on an activity button to its screen or request by looking the tag up in one of two
 * constant tables. Tags from 10000 up, and 109, are looked up among the event rows, the others
 * among the unlock types. A matching row runs its action and says whether the press ends there. A
 * press that does not end goes to onMainBtnClick, and an event key without a row opens its detail
 * window on the way.
 */
#include "layer/hud/activity_routing.h"

#include "host/kit/dialogs.h"
#include "layer/daily/daily.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/gift/gift.h"
#include "layer/hud/dispatcher.h"
#include "layer/hud/hud.h"
#include "layer/hud/hud_actions.h"
#include "layer/lottery/lottery.h"
#include "layer/recharge/recharge.h"
#include "layer/relation/relation.h"
#include "layer/shop/shop.h"
#include "layer/treasurehunt/treasurehunt.h"

namespace {

// After its action a press either ends or goes on to the dispatcher.
enum class Then : uint8_t { Stop, GoOn };

// The action is a plain function pointer, which keeps the tables constexpr, so a lambda in a row
// must capture nothing and takes the pressed tag as its argument.
struct Route {
    int64_t tag;
    void (*action)(int64_t tag);
    Then then;
};

constexpr int64_t kFirstEventKey = 10000;
// The boat entry (the unlock type 109) stands for the event key 10029.
constexpr int64_t kBoatEntry = 109;
constexpr int64_t kBoatEventKey = 10029;

// Event keys with an opener of their own; they never reach the dispatcher.
constexpr Route kEventRoutes[] = {
    {10021, [](int64_t) { DayChargeFirst::sendGiftMSG(); }, Then::Stop},
    {10083, [](int64_t) { NewActiveGift_sendEventAwardActiveMsg(); }, Then::Stop},
    {10084, [](int64_t) { BenedictionEmoney_sendOpenBenedictionEmoneyWnd(); }, Then::Stop},
};

void notYetOpen(int64_t) { showMessage(L("str6194")); }

// A closed type asks nothing here, but its row says GoOn, so the dispatcher still gets the press.
void pointsExchange(int64_t tag) {
    if (luaIsUnlock(tag)) IntegralReward_SendMsg(tag);
}

void openTreasureHunt(int64_t tag) {
    // The report comes before the version check, so a client at 334 sends it too and then gets
    // just the message.
    hud::sendUnlockHit(tag, false);
    if (CLIENT_VERSION() < 335) {
        showMessage(L("str9236"));
        return;
    }
    TreasureHunt::sendHuntWndReq();
    Request(_MSG_COPYAWARD, MSG_CELADON_HUNT_TIMES).send();
}

constexpr Route kRoutes[] = {
    {UNLOCK_TYPE_MEET_FAIRY, [](int64_t) { NewFairy_OpenNewFairyWnd(); }, Then::Stop},
    {UNLOCK_TYPE_CELADON,
     [](int64_t) {
         knock_Click();
         // Goes out after whatever knock_Click sends, and does not depend on the board having
         // opened.
         Request(_MSG_COPYAWARD, MSG_CELADON_FREE_TIMES).send();
     },
     Then::Stop},
    {UNLOCK_TYPE_PRODUCE_MAGIC_DRUG, [](int64_t) { furnace_Click(); }, Then::Stop},
    {UNLOCK_TYPE_TYPE56, [](int64_t) { newPlayerPriv_SendPrivData(); }, Then::Stop},
    {UNLOCK_TYPE_TYPE57, notYetOpen, Then::GoOn},
    {UNLOCK_TYPE_TYPE58, pointsExchange, Then::GoOn},
    {UNLOCK_TYPE_TYPE59, notYetOpen, Then::GoOn},
    {UNLOCK_TYPE_TYPE60, pointsExchange, Then::GoOn},
    {UNLOCK_TYPE_TYPE61, notYetOpen, Then::GoOn},
    {UNLOCK_TYPE_PRIVATE_ACTIVITY, [](int64_t) { rechargeActivit_queryData(); }, Then::Stop},
    {UNLOCK_TYPE_RECHARGE_RETURN, [](int64_t) { ActivityAll_showReturnGiftWnd(); }, Then::Stop},
    {UNLOCK_TYPE_LOGIN_AWARD, [](int64_t) { MarryLumi_ShowMarryLumiWnd(); }, Then::Stop},
    {UNLOCK_TYPE_LOTTERY_DRAW, [](int64_t) { WingAndRevel_Open30RevelDayWnd(); }, Then::Stop},
    {UNLOCK_TYPE_24HOURS_GIVE_WING, [](int64_t) { WingAndRevel_Open24HourToGiveWingWnd(); }, Then::Stop},
    {UNLOCK_TYPE_RUSH_TO_PURCHASE, [](int64_t) { GiftActivity_ShowDayByMoneyWnd(); }, Then::Stop},
    {UNLOCK_TYPE_GRAND_TOTAL_RECHARGE, [](int64_t) { GiftActivity_ShowGoldenEggWnd(); }, Then::Stop},
    {UNLOCK_TYPE_VIP_PERFERENCE_SHOP, [](int64_t) { VIPShop_ShowVIPShop(); }, Then::Stop},
    {UNLOCK_TYPE_THANKSGIVINGDAY, [](int64_t) { ActivityAll_ShowShanksWnd(); }, Then::Stop},
    {UNLOCK_TYPE_WING_SHOP, [](int64_t) { allshop::showWnd(); }, Then::Stop},
    {UNLOCK_TYPE_CHIBI_TREASURE, openTreasureHunt, Then::Stop},
    {S_WONDERFULEVENT_TYPE_TURNTABLE, [](int64_t) { NewTurnTable_sendOpenWindowMsg(); }, Then::Stop},
};

// Runs the first route of the table whose tag matches; true when it ends the press. A tag that
// no route names goes on.
template <size_t N>
bool routed(const Route (&routes)[N], int64_t tag) {
    for (const Route& r : routes) {
        // The first match wins, so a second row with the same tag would never run.
        if (r.tag != tag) continue;
        r.action(tag);
        return r.then == Then::Stop;
    }
    return false;
}

}  // namespace

void onActivityBtnClick(int64_t tag) {
    if (tag >= kFirstEventKey || tag == kBoatEntry) {
        if (routed(kEventRoutes, tag)) return;
        // The swap follows the lookup, so the event table is searched for 109 itself, while the
        // detail window and the dispatcher both get 10029.
        if (tag == kBoatEntry) tag = kBoatEventKey;
        ActivityAll_ShowActivityDetailWndWithUnlockType(tag);
    } else if (routed(kRoutes, tag)) {
        return;
    }
    onMainBtnClick(tag);
}
