/*
 * Plays the server and the player against the loaded event modules: a case feeds in a reply, finds
 * nodes by their tag path, presses buttons and compares captions, window tags and outgoing
 * requests. Requests and messages are drained as they are checked, so an expectation covers what
 * happened since the previous one and the order of steps matters. State also runs on inside a
 * case, where a second reply meets the window that the first one opened. Limits are tried on both
 * sides, such as gold 187 and 188, or 100 points against costs of 100 and 101.
 */
#include "layer/recharge/recharge.h"

#include "host/game/pay.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/item_tip.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "host/net/routing.h"
#include "host/sys/scheduler.h"
#include "host/sys/text.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class RechargeEventsTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "MainInterface", "ChargeFirst",
                     "zhanJiangLing", "GiftActivity", "BenedictionEmoney", "IntegralReward"});
        // Drops whatever the modules sent while loading, so that the first expectation of a case
        // sees its own requests alone.
        takeSent();
    }
    void gold(uint32_t v) { host.hero().heroInfo().dwEMoney = v; }
    std::shared_ptr<ZUButton> button(const std::string& path) { return ZUTypeCast::castNodeToButton(node(path)); }
    // Copies the shown messages and then empties the host's list, so a second call returns just
    // the newer ones.
    Texts messages() {
        Texts out = host.messagesShown();
        host.messagesShown().clear();
        return out;
    }
};

// ---- the privilege token

TEST_F(RechargeEventsTest, TheTokenWindowShowsItsStateAndRefreshesInPlace) {
    run([] { zhanJiangLing_sendZhanJiangLingMsg(); });
    EXPECT_EQ(sentNumbers(), Texts{"1622 u16:36"});
    // Zero and a negative time both count as no token. 1394150400 is midnight UTC at the start of
    // 2014-03-07, the date expected below.
    struct Case {
        int32_t time;
        std::string caption, image;
    } cases[] = {{0, "str3439", "2.4/cut/new01159.png"}, {-5, "str3439", "2.4/cut/new01159.png"},
                 {1394150400, "str3440", "2.4/cut/new01167.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // The cast sends -5 as 4294967291; the captions expected for it show that the module reads
        // the field back as signed.
        reply(1622, BodyBuilder().u16(36).u32(static_cast<uint32_t>(c.time)));
        ASSERT_EQ(stackTags(), std::vector<int>{4404}) << "a second reply builds no second window";
        ASSERT_TRUE(button("4404-1-4"));
        EXPECT_EQ(button("4404-1-4")->getTitle(), c.caption);
        ASSERT_TRUE(ZUTypeCast::as<ZUImage>(node("4404-1-8")));
        EXPECT_EQ(ZUTypeCast::as<ZUImage>(node("4404-1-8"))->getFile(), RES(c.image));
        EXPECT_EQ(text("4404-1-12"), c.time > 0 ? "2014.03.07" : "str3441");
        press("4404-1-4");
        EXPECT_EQ(sentNumbers(), Texts{"1622 u16:35"}) << "the buy button always sends";
    }
    ASSERT_TRUE(node("4404-1-9-10"));
    EXPECT_FALSE(node("4404-1-9-10")->getIsVisible());
    ASSERT_TRUE(ZUTypeCast::as<ZUTableBox>(node("4404-1-9-13")));
    EXPECT_EQ(ZUTypeCast::as<ZUTableBox>(node("4404-1-9-13"))->getPageCount(), 1) << "the benefits are not rebuilt";
    press("4404-1-5");
    EXPECT_TRUE(stackTags().empty());
}

TEST_F(RechargeEventsTest, TheTokenDateFollowsTheTimeZoneAndLeavesAnotherWindow4404Alone) {
    // This foreign window has the token window's tag and a label at 1-12, the place where the
    // token window keeps its date. A refresh that searched by tag alone could write into it.
    auto other = pushWindowOf(4404);
    ASSERT_TRUE(other);
    auto label = newLabel("theirs", 12);
    auto panel = ZUNode::node();
    panel->addChild(label, 1, 12);
    other->addChild(panel, 1, 1);
    // 2027-03-01 23:30 UTC.
    const int64_t t = 1803943800;
    host.scheduler().setTimeZone(0);
    EXPECT_EQ(zhanJiangLing_dateText(t), "2027.03.01");
    // Eight hours after 23:30 is 07:30 on the next day, so the date moves on to the 2nd.
    host.scheduler().setTimeZone(8 * 3600);
    EXPECT_EQ(zhanJiangLing_dateText(t), "2027.03.02");
    host.scheduler().setTimeZone(-5 * 3600);
    reply(1622, BodyBuilder().u16(35).u32(static_cast<uint32_t>(t)));
    EXPECT_EQ(stackTags(), (std::vector<int>{4404, 4404})) << "the token window opens by its own controller";
    EXPECT_EQ(text("4404-1-2-3"), "str3438") << "the token window's title";
    const char* const rows[][2] = {{"str3442", "str3447"}, {"str3443", "str3448"}, {"str3444", "str3449"},
                                   {"str3445", "str3450"}, {"str3446", "str3451"}};
    for (int i = 0; i < 5; ++i) {
        // The path runs through the table box 13, its page 0 and the row i; labels 3 and 4 hold
        // the two texts of a benefit.
        const std::string row = "4404-1-9-13-0-" + std::to_string(i) + "-1-1-";
        EXPECT_EQ(text(row + "3"), rows[i][0]) << i;
        EXPECT_EQ(text(row + "4"), rows[i][1]) << i;
    }
    EXPECT_EQ(label->getString(), "theirs");
    reply(1622, BodyBuilder().u16(35).u32(0));
    EXPECT_EQ(label->getString(), "theirs") << "a refresh changes only the token window";
}

// ---- the rush purchase and the golden egg

TEST_F(RechargeEventsTest, TheRushPurchaseTestsGoldAt188AndTheBoughtFlagGreysIt) {
    EXPECT_EQ(GiftActivity_GetDayByMoneyString(), "str20051");
    run([] { GiftActivity_ShowDayByMoneyWnd(); });
    EXPECT_EQ(sentNumbers(), Texts{"1622 u16:24"});
    reply(1622, BodyBuilder().u16(24).u8(0));
    ASSERT_EQ(stackTags(), std::vector<int>{9106});
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:1001 u16:217"});
    ASSERT_TRUE(button("9106-2-102"));
    EXPECT_EQ(button("9106-2-102")->getTitle(), "str20039");
    // One gold below the price brings up the notice 888889 and sends nothing; at exactly 188 the
    // question 788889 appears, and its yes button sends the purchase.
    gold(187);
    press("9106-2-102");
    EXPECT_EQ(text("888889"), "str0439");
    press("888889-1");
    EXPECT_EQ(stackTags(), std::vector<int>{9106});
    gold(188);
    press("9106-2-102");
    ASSERT_NE(node("788889"), nullptr);
    press("788889-1");
    EXPECT_EQ(sentNumbers(), Texts{"1622 u16:25"});
    // Bought: greyed, and the caption follows.
    reply(1622, BodyBuilder().u16(24).u8(2));
    EXPECT_EQ(stackTags(), std::vector<int>{9106});
    ASSERT_TRUE(button("9106-2-102"));
    EXPECT_EQ(button("9106-2-102")->getTitle(), "str6209");
    EXPECT_EQ(button("9106-2-102")->getButtonType(), 3);
    EXPECT_FALSE(button("9106-2-102")->getIsTouchEnabled());
    EXPECT_EQ(GiftActivity_GetDayByMoneyString(), "str6209");
    // However the window goes, the flag goes with it: the golden egg is never greyed.
    run([] { REMOVE_CTRL_BY_TAG(9106); });
    EXPECT_EQ(GiftActivity_GetDayByMoneyString(), "str20051");
    // The golden egg uses the same window tag 9106 and button 102 as the rush purchase, so a
    // bought flag left behind would show up here as a grey button.
    run([] { GiftActivity_ShowGoldenEggWnd(); });
    ASSERT_TRUE(button("9106-2-102"));
    EXPECT_EQ(button("9106-2-102")->getButtonType(), 1);
    EXPECT_TRUE(button("9106-2-102")->getIsTouchEnabled());
}

TEST_F(RechargeEventsTest, TheGoldenEggClaimsAndClosesAndARefusalOffersTheRecharge) {
    run([] { GiftActivity_ShowGoldenEggWnd(); });
    ASSERT_EQ(stackTags(), std::vector<int>{9106});
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:1001 u16:218"});
    ASSERT_TRUE(button("9106-2-102"));
    EXPECT_EQ(button("9106-2-102")->getTitle(), "str20050");
    // The claim closes the window at once, without waiting for an answer. The refusal 26 therefore
    // arrives with no event window open and still has to bring up its question.
    press("9106-2-102");
    EXPECT_EQ(sentNumbers(), Texts{"1622 u16:27"});
    EXPECT_TRUE(stackTags().empty());
    ZUPay::getSingleton()->clearCalls();
    reply(1622, BodyBuilder().u16(26));
    ASSERT_NE(node("788889"), nullptr);
    press("788889-1");
    EXPECT_EQ(node("788889"), nullptr);
    EXPECT_EQ(ZUPay::getSingleton()->calls(), Texts{"ShowPlatformPayWnd"}) << "yes goes to the recharge";
    ZUPay::getSingleton()->clearCalls();
    reply(1622, BodyBuilder().u16(26));
    press("788889-0");
    EXPECT_EQ(node("788889"), nullptr);
    EXPECT_EQ(ZUPay::getSingleton()->calls(), Texts{}) << "no only closes";
}

// ---- the prayer for gold

TEST_F(RechargeEventsTest, APrayerAtCostGoesOutAndOneGoldShortAsksToRecharge) {
    run([] { BenedictionEmoney_sendOpenBenedictionEmoneyWnd(); });
    EXPECT_EQ(sentNumbers(), Texts{"1622 u16:46"});
    // Countdown 60, one prayer done, 587 gold recharged. The next tier is the second, which costs
    // 588, so the player is one short.
    reply(1622, BodyBuilder().u16(46).u32(60).u32(1).u32(587));
    ASSERT_EQ(stackTags(), std::vector<int>{4459});
    EXPECT_EQ(text("4459-1-9"), "strtul00003") << "the next prayer's cost caption";
    EXPECT_EQ(text("4459-1-10"), "strtul00004");
    for (const auto& [path, caption] : {std::pair{"4459-1-5", "strtul00007"}, std::pair{"4459-1-7", "strtul00002"},
                                        std::pair{"4459-1-8", "strtul00006"}})
        EXPECT_EQ(text(path), caption) << path;
    EXPECT_EQ(text("4459-1-556"), "strtul00070") << "the gold recharged caption";
    EXPECT_EQ(text("4459-1-13"), "588");
    // In the path, 6 is the tier strip, 16 the button of tier 1 (15 + 1) and 10 the shade laid
    // over a finished tier.
    EXPECT_NE(node("4459-1-6-16-10"), nullptr) << "tier 1 is covered";
    press("4459-1-7");
    EXPECT_EQ(text("888889"), "strtul00071");
    press("888889-0");
    EXPECT_TRUE(sentNumbers().empty());
    // At cost the prayer goes out; its award names tier 3.
    reply(1622, BodyBuilder().u16(47).u32(700).u32(1).u32(588));
    // Discards the award message of the reply above, so that the later check sees just the second
    // award.
    messages();
    press("4459-1-7");
    EXPECT_EQ(sentNumbers(), Texts{"1622 u16:47"});
    // A bare format makes the three arguments visible: the reward, the next tier and its range.
    // Six prayers done give tier 7 and 13068-21888.
    host.text().set("strtul00008", "%s %s %s");
    reply(1622, BodyBuilder().u16(47).u32(900).u32(6).u32(20000));
    EXPECT_EQ(messages(), Texts{"900 7 13068-21888"});
}

TEST_F(RechargeEventsTest, SevenPrayersAreAllAndTheCountdownsEndLetsThePrayButtonSend) {
    // With all seven done no tier is left, so the cost falls to 0, the range is empty and a press
    // gives a message instead of a request.
    reply(1622, BodyBuilder().u16(46).u32(5).u32(7).u32(0));
    ASSERT_EQ(stackTags(), std::vector<int>{4459});
    EXPECT_EQ(text("4459-1-13"), "0");
    EXPECT_EQ(text("4459-1-8"), "");
    press("4459-1-7");
    EXPECT_EQ(messages(), Texts{"strtul00010"});
    EXPECT_TRUE(sentNumbers().empty());
    // Six ticks pass the countdown of 5, after which the same button sends although no tier is
    // left.
    tick(6);
    press("4459-1-7");
    EXPECT_EQ(sentNumbers(), Texts{"1622 u16:47"}) << "the server decides once the time is over";
}

// ---- the points exchange

TEST_F(RechargeEventsTest, TimesWithoutAMinuteAndAtHourZero) {
    // The digits split as 14 05 01 12 00. A minute of 0 is left out, while an hour of 0 in the
    // next line is still written.
    EXPECT_EQ(numToTime(1405011200), "2014str30555str30561str305712str3058");
    EXPECT_EQ(numToTime(1405010005), "2014str30555str30561str30570str30585str3059");
}

class PointsExchange : public RechargeEventsTest {
protected:
    // Unlocks type 58 and gives its record the data 77, the number that the opening request must
    // carry.
    void open() {
        host.mapLayerState().setUnlocked(58, true);
        UnlockInfo r;
        r.usType = 58;
        r.usData = 77;
        host.mapLayerState().setUnlockInfo(r);
        run([] { IntegralReward_SendMsg(58); });
    }
    // The count is passed apart from the list so that the two can disagree, as in the case with
    // count 0 and one record.
    void gifts(uint32_t points, uint32_t count, const std::vector<std::array<uint32_t, 2>>& list) {
        BodyBuilder b;
        b.u32(points).u8(count);
        for (const auto& g : list) b.u32(g[0]).u32(g[1]).u8(0);
        subMessage(LuaData_USERINFO_LIMIT_ACTIVE_GIFT, b);
    }
};

TEST_F(PointsExchange, PointsEqualToACostExchangeAndFewerRefuse) {
    open();
    ASSERT_EQ(stackTags(), std::vector<int>{4100});
    EXPECT_EQ(sentNumbers(), Texts{"2402 u16:44 u32:77"});
    EXPECT_EQ(text("4100-2-13"), "str3052");
    gifts(100, 2, {{5001, 100}, {5002, 101}});
    EXPECT_EQ(text("4100-2-13"), "str3053100");
    EXPECT_EQ(text("4100-2-12-99-12"), "str3054100");
    // Button 13 belongs to cell 1, whose cost equals the points, and the request names cell 1 and
    // kind 58. Button 23 belongs to cell 2, which costs one point more.
    press("4100-2-12-99-13");
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:1005 u8:1 u32:58"});
    press("4100-2-12-99-23");
    EXPECT_TRUE(sentNumbers().empty());
    EXPECT_EQ(messages(), Texts{"str3060"});
}

TEST_F(PointsExchange, GiftCountsZeroAndFive) {
    open();
    gifts(10, 0, {});
    for (const auto& [path, caption] : {std::pair{"4100-2-5", "str3048"}, std::pair{"4100-2-7", "str3049"},
                                        std::pair{"4100-2-9", "str3050"}, std::pair{"4100-2-11", "str3051"}})
        EXPECT_EQ(text(path), caption) << path;
    EXPECT_EQ(text("4100-2-12-99-12"), " ") << "no record: nothing read";
    gifts(10, 0, {{5001, 5}});
    EXPECT_EQ(text("4100-2-12-99-12"), "str30545") << "count 0 reads the one record there";
    // Five records meet four cells: label 42 shows the fourth cost and the fifth record is not
    // displayed.
    gifts(10, 5, {{5001, 1}, {5002, 2}, {5003, 3}, {5004, 4}, {5005, 5}});
    EXPECT_EQ(text("4100-2-12-99-42"), "str30544");
    gifts(10, 5, {{5001, 1}, {5002, 2}, {5003, 3}, {5004, 4}, {5005, 5}});
    ASSERT_TRUE(node("4100-2-12-99-11"));
    EXPECT_EQ(node("4100-2-12-99-11")->getChildrenCount(), 1u) << "each list empties the slot first";
}

}  // namespace
