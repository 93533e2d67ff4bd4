#include "layer/hud/activity_routing.h"

#include "layer/framework/game_values.h"
#include "layer/hud/dispatcher_fixture.h"

namespace {

using Calls = std::vector<std::string>;

const std::string kEventReport = "_MSG_USERINFO u16:USERINFO_PUSH_UNLOCK u16:215";

class ActivityRouting : public HudActionsTest {
protected:
    void SetUp() override {
        HudActionsTest::SetUp();
        // The wheels are built: the revel turntable, the wing gift and the turntable ask their own data.
        loadModules({"GiveWing", "WingAndRevel", "NewTurnTable"});
        forget();
        buildWithActivityButton();  // so that the dispatcher's popup rows would show
    }
};

TEST_F(ActivityRouting, TheFairyEntryOpensTheFairyWindow) {
    loadModules({"NewFairy"});
    clickActivity(220);
    EXPECT_EQ(stackTags(), std::vector<int>{9104});
    EXPECT_TRUE(messages().empty()) << "it stops there";
}

TEST_F(ActivityRouting, EachEntryStopsAtItsOwnScreenOrGoesOnToTheDispatcher) {
    struct Case {
        int64_t tag;
        std::vector<int> opens;  // windows the press put on the stack, above those open before
        Calls sent;
        Calls messages = {};
    } cases[] = {
        // stop: the dispatcher would have opened the activity popup ("str3000"), the minigame
        // chooser or the general mall for these
        {UNLOCK_TYPE_MEET_FAIRY, {}, {}},  // the fairy (not loaded here): TheFairyEntryOpensTheFairyWindow
        // the vase board (not loaded here): VaseKnockingOpensTheBoardThenAsksItsFreeTimes
        {UNLOCK_TYPE_CELADON, {}, {"_MSG_COPYAWARD u16:MSG_CELADON_FREE_TIMES"}},
        {UNLOCK_TYPE_PRODUCE_MAGIC_DRUG, {}, {}, {"str6194"}},  // the furnace is closed
        {UNLOCK_TYPE_VIP_PERFERENCE_SHOP,
         {},
         {"_MSG_USERINFO u16:USERINFO_PUSH_UNLOCK u16:202", "_MSG_VIPSHOP u8:VIPSHOPACT_CLEAR u8:1"}},
        {UNLOCK_TYPE_TYPE56, {}, {"_MSG_GIFTINFO u16:GIFTINFO_NEWBIE_PRIVILEGE"}},
        {UNLOCK_TYPE_PRIVATE_ACTIVITY, {}, {"_MSG_EVENTAWARD u16:EVENTAWARD_TODAY_QUERY"}},
        // the recharge-return notice
        {UNLOCK_TYPE_RECHARGE_RETURN, {6015}, {"_MSG_USERINFO u16:USERINFO_PUSH_UNLOCK u16:" + std::to_string(UNLOCK_TYPE_RECHARGE_RETURN)}},
        {UNLOCK_TYPE_LOGIN_AWARD, {}, {"_MSG_GIFTINFO u16:GIFTINFO_LOGIN_AWARD"}},
        {UNLOCK_TYPE_LOTTERY_DRAW, {}, {"_MSG_GIFTINFO u16:GIFTINFO_LOTTERDRAWTIMES_INFO_BEGIN"}},
        {UNLOCK_TYPE_24HOURS_GIVE_WING, {}, {"_MSG_USERINFO u16:USERINFO_PUSH_UNLOCK u16:221"}},
        {UNLOCK_TYPE_RUSH_TO_PURCHASE, {}, {"_MSG_GIFTINFO u16:GIFTINFO_RUSH_TO_PURCHASE"}},
        // the golden egg
        {UNLOCK_TYPE_GRAND_TOTAL_RECHARGE, {9106}, {"_MSG_USERINFO u16:USERINFO_PUSH_UNLOCK u16:218"}},
        // the thanksgiving notice
        {UNLOCK_TYPE_THANKSGIVINGDAY, {9108}, {"_MSG_USERINFO u16:USERINFO_PUSH_UNLOCK u16:" + std::to_string(UNLOCK_TYPE_THANKSGIVINGDAY)}},
        {UNLOCK_TYPE_WING_SHOP, {12014}, {}},  // the mall opens on its gold goods, asking nothing
        {S_WONDERFULEVENT_TYPE_TURNTABLE, {}, {"_MSG_GIFTINFO u16:GIFTINFO_TURNTABLE_INFO_BEGIN"}},
        // the first-charge event key stops after one request, though the dispatcher has a row for it
        {10021, {}, {"_MSG_EVENTAWARD u16:EVENTAWARD_QUERY u8:21"}},
        {10083, {}, {"_MSG_EVENTAWARD u16:EVENTAWARD_ACTIVE_DETAIL_BEGIN u8:83"}},
        {10084, {}, {"_MSG_GIFTINFO u16:GIFTINFO_TURNTABLE_PRAYINFO"}},
        // go on
        {UNLOCK_TYPE_TYPE57, {}, {}, {"str6194"}},
        {UNLOCK_TYPE_TYPE59, {}, {}, {"str6194"}},
        {UNLOCK_TYPE_TYPE61, {}, {}, {"str6194"}},
        {UNLOCK_TYPE_TYPE58, {}, {}},  // closed: nothing asked here
        // event keys open their detail and go on: the recharge rebate's row opens it a second time
        // (each sends the highlight report of the operating events, 215); the next two find the
        // detail 9105 open
        {10052, {9105}, {kEventReport, kEventReport}},
        {10040, {}, {kEventReport}},
        {109, {}, {kEventReport}},
        // any other tag is the dispatcher's
        {UNLOCK_TYPE_MAIL, {}, {}, {"str6291"}},  // the mailbox's own refusal: mail is locked here
        // the activity button's id lies among the event keys
        {MAINBTN_ACTIVITY, {}, {kEventReport}, {"str3000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tag " + std::to_string(c.tag));
        forget();
        std::vector<int> stack = stackTags();
        clickActivity(c.tag);
        stack.insert(stack.end(), c.opens.begin(), c.opens.end());
        EXPECT_EQ(stackTags(), stack) << "windows";
        EXPECT_EQ(takeSent(), c.sent);
        Calls expected;
        for (const auto& key : c.messages) expected.push_back(L(key));
        EXPECT_EQ(messages(), expected);
    }
}

TEST_F(ActivityRouting, PointsExchangesAskOnlyWhileOpen) {
    open(UNLOCK_TYPE_TYPE58, 5058);
    open(UNLOCK_TYPE_TYPE60, 5060);
    forget();
    clickActivity(UNLOCK_TYPE_TYPE58);
    EXPECT_EQ(stackTags(), std::vector<int>{4100});
    clickActivity(UNLOCK_TYPE_TYPE60);
    EXPECT_EQ(stackTags(), std::vector<int>{4100}) << "the open window keeps its kind";
    // Each asks its event with its unlock record's data (0 here), the second also while open.
    EXPECT_EQ(takeSent(), (Calls{"_MSG_CALENDARACTION u16:MSG_TOP_UP_INTEGRAL u32:0",
                                 "_MSG_CALENDARACTION u16:MSG_TOP_UP_INTEGRAL u32:0"}));
}

TEST_F(ActivityRouting, VaseKnockingOpensTheBoardThenAsksItsFreeTimes) {
    loadModules({"knock"});
    forget();
    clickActivity(UNLOCK_TYPE_CELADON);
    EXPECT_EQ(stackTags(), std::vector<int>{9005});
    EXPECT_EQ(takeSent(), (Calls{"_MSG_USERINFO u16:USERINFO_PUSH_UNLOCK u16:108", "_MSG_COPYAWARD u16:MSG_CELADON_CLEAR",
                                 "_MSG_EXCHANGESHOP u8:EXCHANGESHOPACT_SHOW_MORE u8:20",
                                 "_MSG_COPYAWARD u16:MSG_CELADON_FREE_TIMES"}));
    EXPECT_TRUE(indicatorShown());
}

using ActivityRoutingAt334 = HudActionsAt<334>;
TEST_F(ActivityRoutingAt334, TreasureHuntBelowVersion335ReportsThePressAndRefuses) {
    clickActivity(UNLOCK_TYPE_CHIBI_TREASURE);
    EXPECT_EQ(takeSent(), Calls{"_MSG_USERINFO u16:USERINFO_PUSH_UNLOCK u16:107"});
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(messages(), Calls{L("str9236")});
}

using ActivityRoutingAt335 = HudActionsAt<335>;
TEST_F(ActivityRoutingAt335, TreasureHuntReportsOpensAndAsksItsFreeTimes) {
    loadModules({"TreasureHunt", "TreasureHunt1"});
    forget();
    clickActivity(UNLOCK_TYPE_CHIBI_TREASURE);
    EXPECT_EQ(takeSent(), (Calls{"_MSG_USERINFO u16:USERINFO_PUSH_UNLOCK u16:107",
                                 "_MSG_USERINFO u16:USERINFO_PUSH_UNLOCK u16:107",
                                 "_MSG_COPYAWARD u16:EVENTAWARD_TREASURE_INFO",
                                 "_MSG_EXCHANGESHOP u8:EXCHANGESHOPACT_ADD u32:9",
                                 "_MSG_COPYAWARD u16:MSG_CELADON_HUNT_TIMES"}));
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(messages(), Calls{});
    EXPECT_TRUE(stackTags().empty()) << "the hub 11002 opens on the information's reply, not on the press";
}

}  // namespace
