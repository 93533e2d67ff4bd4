/*
 * Checks the top bars of the main screen through the nodes that a build leaves behind. A test
 * unlocks functions with open, calls build, and then looks buttons up by tag path, under 5918-5932
 * for the top row or 5918-5900 for the second, to see which ones exist and whose ring is lit.
 * State adds up within a test, which is why build is called again after each further unlock. The
 * badge tests send counters and flags as sub-messages instead, and check that counters reach
 * buttons already standing and survive a rebuild.
 */
#include "layer/hud/main_screen_fixture.h"

#include "host/net/routing.h"
#include "layer/event/event.h"
#include "tests/support/operating_events.h"

namespace {

class TopBars : public MainScreenTest {};

// Tag 1005 gives "5918-5932-1005": the main interface, its top bar, then the button.
std::string topPath(int64_t tag) { return "5918-5932-" + std::to_string(tag); }

TEST_F(TopBars, TopRowFollowsTheTableWithOneButtonPerIcon) {
    open(UNLOCK_TYPE_TYPE9, 5031);
    // Opened after TYPE9 yet expected before it, so the order cannot come from the order of
    // unlocking. The extra 1 shows up as the last field of the entry and as a lit ring.
    open(UNLOCK_TYPE_TYPE8, 5015, 1);
    open(UNLOCK_TYPE_AREAN, 5015);  // same icon as the daily activity button
    build();
    ASSERT_TRUE(screen().m_topBtn.has_value());
    EXPECT_EQ(*screen().m_topBtn, (std::vector<MainBtnEntry>{{UNLOCK_TYPE_TYPE8, 5015, false, true},
                                                             {UNLOCK_TYPE_TYPE9, 5031, false, false}}));
    EXPECT_NE(node(topPath(UNLOCK_TYPE_TYPE8)), nullptr);
    EXPECT_EQ(node(topPath(UNLOCK_TYPE_AREAN)), nullptr);
    EXPECT_TRUE(ringOn(topPath(UNLOCK_TYPE_TYPE8)));
    // The fixed buttons: reward, task and the hidden quick tasks; no activity entry is open.
    EXPECT_NE(node(topPath(MAINBTN_REWARD)), nullptr);
    EXPECT_NE(node(topPath(MAINBTN_TASK)), nullptr);
    ASSERT_TRUE(node(topPath(1005)));
    EXPECT_FALSE(node(topPath(1005))->getIsVisible());
    EXPECT_EQ(node(topPath(MAINBTN_ACTIVITY)), nullptr);
}

TEST_F(TopBars, RewardRingByDownloadGiftAndRewardGroup) {
    // Each pair of rows stands on both sides of a threshold: flag 0 lights from level 20, flag 1
    // from level 30, and flag -1 stays dark even at 90.
    struct Case {
        int flag;
        int level;
        bool lit;
    } cases[] = {{0, 19, false}, {0, 20, true}, {1, 29, false}, {1, 30, true}, {-1, 90, false}};
    for (const Case& c : cases) {
        screen().downloadInfoFlg = c.flag;
        hero().setLevel(c.level);
        build();
        EXPECT_EQ(ringOn(topPath(MAINBTN_REWARD)), c.lit) << c.flag << " " << c.level;
    }
    // With the flag at -1 the download gift adds no ring, so the checks below see the reward group
    // alone.
    screen().downloadInfoFlg = -1;
    open(UNLOCK_TYPE_MOODS_GIFT, 5060, 1);  // the group's first member does not count
    build();
    EXPECT_FALSE(ringOn(topPath(MAINBTN_REWARD)));
    open(UNLOCK_TYPE_FRIENDS_GIFT, 5061, 1);
    build();
    EXPECT_TRUE(ringOn(topPath(MAINBTN_REWARD)));
}

TEST_F(TopBars, FirstRechargeGiftWinsOverTheFirstRushEvent) {
    loadModules({"ActivityAll"});
    subMessage(LuaData_USERINFO_OPERATING_ACTIVITIES, operatingEvent(WONDERFULEVENT_TYPE_FIRSTRUSH_GIFT, 0, 5004));
    build();
    EXPECT_NE(node(topPath(WONDERFULEVENT_TYPE_FIRSTRUSH_GIFT)), nullptr);
    // The event's button was there a moment ago; unlocking the recharge gift makes the next build
    // leave it out.
    open(UNLOCK_TYPE_FIRST_RECHARGE_GIFT, 5032);
    build();
    EXPECT_EQ(node(topPath(WONDERFULEVENT_TYPE_FIRSTRUSH_GIFT)), nullptr);
    EXPECT_TRUE(ringOn(topPath(UNLOCK_TYPE_FIRST_RECHARGE_GIFT)));
    // Asking for the event's button directly must not bring it back while the gift is open.
    run([] { MainInterface_showFirstrushGift(); });
    EXPECT_EQ(node(topPath(WONDERFULEVENT_TYPE_FIRSTRUSH_GIFT)), nullptr);
}

TEST_F(TopBars, ActivityButtonRingsWhenAnEntryWaits) {
    // Opened without a count: the button appears, but its ring stays dark until an entry with a
    // count of 1 joins.
    open(UNLOCK_TYPE_TYPE57, 5022);
    build();
    ASSERT_NE(node(topPath(MAINBTN_ACTIVITY)), nullptr);
    EXPECT_FALSE(ringOn(topPath(MAINBTN_ACTIVITY)));
    open(UNLOCK_TYPE_CELADON, 5029, 1);
    build();
    EXPECT_TRUE(ringOn(topPath(MAINBTN_ACTIVITY)));
}

TEST_F(TopBars, AReadyDailyKitLightsTheDailyActivityButton) {
    open(UNLOCK_TYPE_TYPE8, 5015);
    // The kits get no button of their own on the bar; what waits there shows on the TYPE8 button.
    open(UNLOCK_TYPE_KITS, 5090, 1);
    build();
    EXPECT_TRUE(ringOn(topPath(UNLOCK_TYPE_TYPE8)));
    EXPECT_EQ(node(topPath(UNLOCK_TYPE_KITS)), nullptr);
}

TEST_F(TopBars, SecondRowRingsTheSevenDayGiftAlsoWhenNothingWaits) {
    open(UNLOCK_TYPE_SEVEN_GIFT, 5030, 0);
    // Same count of 0 as the seven-day gift, to show that the ring without anything waiting is
    // special to that gift.
    open(UNLOCK_TYPE_RECHARGE_GIFT, 5034, 0);
    build();
    EXPECT_TRUE(ringOn("5918-5900-" + std::to_string(UNLOCK_TYPE_SEVEN_GIFT)));
    EXPECT_FALSE(ringOn("5918-5900-" + std::to_string(UNLOCK_TYPE_RECHARGE_GIFT)));
}

// ---- badges

class Badges : public MainScreenTest {
protected:
    // The body is two unsigned 32-bit values, the kind first and then the amount.
    void badge(int64_t kind, int32_t amount) {
        subMessage(LuaData_USERINFO_ICON_TIMES, BodyBuilder().u32(static_cast<uint32_t>(kind)).u32(static_cast<uint32_t>(amount)));
    }
    std::string badgeText(const std::string& button) { return text(button + "-3300-0"); }
};

TEST_F(Badges, CountsLandOnTheirButtonsAndARebuildKeepsThem) {
    open(UNLOCK_TYPE_TYPE8, 5015);
    open(UNLOCK_TYPE_AREAN, 5017);
    build();
    // Kind 1 belongs to the TYPE8 button and kind 4 to the reward button; AREAN is on the bar too
    // and must stay without a badge.
    badge(1, 3);
    badge(4, 7);
    ASSERT_NE(node(topPath(UNLOCK_TYPE_TYPE8) + "-3300"), nullptr);
    EXPECT_EQ(text(topPath(UNLOCK_TYPE_TYPE8) + "-3300-0"), "3");
    EXPECT_EQ(text(topPath(MAINBTN_REWARD) + "-3300-0"), "7");
    EXPECT_EQ(node(topPath(UNLOCK_TYPE_AREAN) + "-3300"), nullptr);
    build();
    EXPECT_EQ(text(topPath(UNLOCK_TYPE_TYPE8) + "-3300-0"), "3");
    EXPECT_EQ(text(topPath(MAINBTN_REWARD) + "-3300-0"), "7");
}

TEST_F(Badges, ACountOfZeroRemovesOnlyTheBadge) {
    open(UNLOCK_TYPE_TYPE9, 5031);
    build();
    NodePtr button = node(topPath(UNLOCK_TYPE_TYPE9));
    ASSERT_TRUE(button);
    // Child 1000 stands beside the badge, child 3300, so clearing the badge by removing all
    // children would fail here.
    button->addChild(ZUNode::node(), 0, 1000);  // a guide pointer on the button
    badge(3, 5);
    ASSERT_NE(node(topPath(UNLOCK_TYPE_TYPE9) + "-3300"), nullptr);
    badge(3, 0);
    EXPECT_EQ(node(topPath(UNLOCK_TYPE_TYPE9) + "-3300"), nullptr);
    EXPECT_NE(node(topPath(UNLOCK_TYPE_TYPE9) + "-1000"), nullptr);
    // A negative count must spare the pointer as well.
    run([&] { SmallshowBtn(button, -1); });
    EXPECT_NE(node(topPath(UNLOCK_TYPE_TYPE9) + "-1000"), nullptr);
}

TEST_F(Badges, OneCounterPerKindWhereverItStands) {
    // The first pass creates eight counters and the three rounds overwrite them. The last round
    // adds 2, so kind 7 ends at 70 + 2 = 72 and kind 2 at 22, still with eight records.
    for (int kind = 1; kind <= 8; ++kind) badge(kind, kind * 10);
    for (int round = 0; round < 3; ++round)
        for (int kind = 1; kind <= 8; ++kind) badge(kind, kind * 10 + round);
    EXPECT_EQ(screen().m_showIconStatus.size(), 8u);
    EXPECT_EQ(getIconTimes(7), 72);
    EXPECT_EQ(getIconTimes(2), 22);
    // A kind that was never sent is absent, not zero.
    EXPECT_EQ(getIconTimes(9), std::nullopt);

    subMessage(LuaData_USERINFO_ICON_TIMES, BodyBuilder().u32(7));  // no amount: ignored
    EXPECT_EQ(getIconTimes(7), 72);
    run([] { freeMainScreenData(); });
    EXPECT_EQ(getIconTimes(7), 72);  // freeing the main screen keeps the counters
    run([] { InitshowIconStatus(); });
    EXPECT_EQ(getIconTimes(7), std::nullopt);
}

TEST_F(Badges, TheDownloadGiftFlagClosesTheIndicatorEvenWithoutABody) {
    EXPECT_EQ(getDownLoadFlgForGetPriceWnd(), -1);
    host.indicator().shown = true;
    // An empty body still closes the indicator but leaves the flag at -1.
    subMessage(LuaData_USERINFO_SCALE_AWARD, BodyBuilder());
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(getDownLoadFlgForGetPriceWnd(), -1);
    subMessage(LuaData_USERINFO_SCALE_AWARD, BodyBuilder().u8(1));
    EXPECT_EQ(getDownLoadFlgForGetPriceWnd(), 1);
    EXPECT_EQ(getDownLoadInfoForGetPriceWnd(), std::nullopt);
    // The host splits the reply of _MSG_USERINFO sub-action 114 into this sub-message.
    reply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_SCALE_AWARD).u8(0));
    EXPECT_EQ(getDownLoadFlgForGetPriceWnd(), 0);
}

}  // namespace
