/*
 * Drives the event-award handler from outside: tests build reply bodies for message 1625, feed
 * them in, and check the stack of open windows, the node texts and the requests sent. The first
 * group covers routing and the event requests, the second the reward tiers window 4422 and the
 * daily first-charge window 4423. The fixture's tiers() writes list parts in wire order, and sent
 * messages are drained with takeSent() wherever a later check must see only its own step.
 */
#include "layer/recharge/dispatch/event_award.h"

#include "host/game/pay.h"
#include "host/game/table_parser.h"
#include "host/kit/item_tip.h"
#include "host/kit/table_box.h"
#include "host/net/routing.h"
#include "host/sys/text.h"
#include "layer/framework/game_values.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "tests/support/harness.h"
#include "tests/support/operating_events.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class EventAwardTest : public LayerTest {
protected:
    void SetUp() override {
        // version() is virtual and SetUp runs on the finished object, so a derived fixture's
        // override takes effect here: 339 gives loadAni 514 and 340 gives 515. It is set before
        // the modules load.
        host.settings().loadAni = 175 + version();
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "ActivityAll", "ActivityAll1",
                     "NewActivityWnd", "ChargeFirst", "rechargeActivit", "recharge", "CumulativeCharge", "DayChargeFirst"});
        takeSent();
    }
    virtual int version() const { return 339; }
    // Puts an item into the client's table, so that an award naming this id can find its icon and
    // name.
    void item(uint32_t id, uint32_t icon, const std::string& name = "") {
        ItemInfoRecord r;
        r.id = id;
        r.icon = icon;
        r.name = name;
        host.facility<TableParser>().items().set(r);
    }
    // An event tier list part (2, or 3 for the last) of tiers (event type, target, reached, awards).
    struct Tier {
        // An award is written as type, item id and count. Type 0 carries an item id, as in {0,
        // 7001, 50000}; currency awards such as {1, 0, 9999} leave the id 0.
        uint32_t type, target, reached;
        std::vector<std::array<uint32_t, 3>> awards;
    };
    void tiers(uint32_t sub, const std::vector<Tier>& list) {
        BodyBuilder b;
        // The tier count is a single byte, as is each tier's award count further on, so a list
        // built here must stay below 256 of either.
        b.u16(sub).u8(static_cast<uint32_t>(list.size()));
        for (const Tier& t : list) {
            // The description is made from the target, so a tier with target 900 reads "about 900"
            // and a test can tell from the text which tier is shown.
            b.u32(t.type).u32(t.target).u32(t.reached).str("about " + std::to_string(t.target)).u8(static_cast<uint32_t>(t.awards.size()));
            // The award type takes two bytes, the id and the count four each.
            for (const auto& a : t.awards) b.u16(a[0]).u32(a[1]).u32(a[2]);
        }
        reply(1625, b);
    }
    RechargeActivit& events() { return *layerModule<RechargeActivit>(); }
    std::shared_ptr<ZUButton> button(const std::string& path) { return ZUTypeCast::castNodeToButton(node(path)); }
    // Null when no tip window stands, which lets tests use the result as a yes or no.
    std::shared_ptr<ItemTipWindow> tip() { return std::dynamic_pointer_cast<ItemTipWindow>(node(std::to_string(ItemTipWindow::kTag))); }
};

// ---- the dispatcher

TEST_F(EventAwardTest, TheRoutingTableNamesEachTargetAndWhatItIsHanded) {
    // The sub-actions are written as plain numbers, so a changed constant in the program shows up
    // here as a mismatch.
    struct Row {
        uint32_t sub;
        std::string target;
        EventAwardArgs args;
    } rows[] = {
        {2, "rechargeActivit_recvDataInfo", EventAwardArgs::Stream},
        {3, "rechargeActivit_recvDataInfoEnd", EventAwardArgs::Stream},
        {4, "ActivityAll_recvQueryData", EventAwardArgs::StreamNotLast},
        {5, "ActivityAll_recvQueryData", EventAwardArgs::StreamLast},
        {7, "NewActivityWnd_recvQueryDataUserInfo", EventAwardArgs::Record},
        {8, "WorldCup.recvMsg", EventAwardArgs::SubActionStream},
        {9, "WorldCupWiner.recvMsg", EventAwardArgs::SubActionStream},
        {10, "WorldCup.recvMsg", EventAwardArgs::SubActionStream},
        {11, "WorldCupWiner.recvMsg", EventAwardArgs::SubActionStream},
        {12, "WorldCup.recvMsg", EventAwardArgs::SubActionStream},
        {13, "WorldCup.recvMsg", EventAwardArgs::SubActionStream},
        {14, "WorldCup.recvMsg", EventAwardArgs::SubActionStream},
        {15, "NewActiveGift_recvAllMsg", EventAwardArgs::SubActionStream},
        {16, "NewActiveGift_recvAllMsg", EventAwardArgs::SubActionStream},
        {17, "NewActiveGift_recvAllMsg", EventAwardArgs::SubActionStream},
    };
    const auto table = eventAwardRoutes();
    // ASSERT and not EXPECT: the loop runs to the table's size and indexes rows with it, so
    // unequal sizes would read past the end.
    ASSERT_EQ(table.size(), std::size(rows));
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(rows[i].sub);
        EXPECT_EQ(table[i].subAction, rows[i].sub);
        // The row's target is a std::string, so this compares the text and not two pointers.
        EXPECT_EQ(table[i].target, rows[i].target);
        EXPECT_EQ(table[i].args, rows[i].args);
    }
}

// The liveness rows reach the liveness tiers with the stream just past the sub-action: a part
// under 15 is kept, the last part under 16 opens window 4438, the claim's answer 17 changes
// nothing. (The world-cup rows 8 to 14 are fed through this handler by the quiz's own tests,
// which see their windows.)
TEST_F(EventAwardTest, TheLivenessRowsReachTheLivenessTiers) {
    loadModules({"NewActiveGift", "NewActiveGift1"});
    // The builder is taken by value and comes back with one tier appended, so each call starts
    // from its own sub-action. The argument `need` is the only value that differs between the
    // tiers.
    const auto tier = [](BodyBuilder b, uint32_t need) {
        return b.u8(1).u32(83).u32(need).u32(40).u32(0).str("tier").u8(0);
    };
    for (uint32_t sub : {15u, 17u}) {
        SCOPED_TRACE(sub);
        // The indicator is raised before each reply; otherwise finding it down afterwards would
        // prove nothing.
        run([] { openWaitWnd(); });
        reply(1625, tier(BodyBuilder().u16(sub), 60));
        EXPECT_FALSE(indicatorShown());
        EXPECT_EQ(stackTags(), std::vector<int>{});
    }
    run([] { openWaitWnd(); });
    reply(1625, tier(BodyBuilder().u16(16), 100));
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(stackTags(), std::vector<int>{4438});
    auto box = ZUTypeCast::as<ZUTableBox>(node("4438-1-4-8"));
    ASSERT_TRUE(box);
    // Sub-actions 15 and 17 were fed the same tier of 60 and 16 a tier of 100. Two pages therefore
    // mean 60 from 15 and 100 from 16; a tier kept from 17 would make three.
    EXPECT_EQ(box->getPageCount(), 2) << "the part under 15 and the last part; 17 added nothing";
}

TEST_F(EventAwardTest, RequestAndUnknownNumbersOnlyCloseTheIndicator) {
    // 1 and 6 are numbers the client sends as requests, 18 lies just past the last routed number,
    // and 0 and 999 lie well outside the table's use.
    for (uint32_t sub : {0u, 1u, 6u, 18u, 999u}) {
        SCOPED_TRACE(sub);
        run([] { openWaitWnd(); });
        // A few values follow the sub-action, so the reply is not simply ignored for being short.
        reply(1625, BodyBuilder().u16(sub).u8(1).u32(2).u32(3).u32(4));
        EXPECT_FALSE(indicatorShown());
        EXPECT_TRUE(stackTags().empty());
        EXPECT_TRUE(takeSent().empty());
        EXPECT_TRUE(takeMessages().empty());
    }
}

// The participation record is read here and goes to the event list first, the detail window second
// (the list side with its window open: the ranking panes' tests).
TEST_F(EventAwardTest, TheParticipationRecordGoesToTheListThenTheDetail) {
    subMessage(LuaData_USERINFO_OPERATING_ACTIVITIES, operatingEvent(10070, S_WONDERFULEVENT_TYPE_SOUL_EMONEY));
    run([] { ActivityAll_ShowActivityDetailWndWithUnlockType(10070); });
    ASSERT_EQ(stackTags(), std::vector<int>{9105});
    auto lines = [this] {
        auto list = ZUTypeCast::castNodeToListBox(node("9105-4"));
        // -1 keeps a missing list box apart from an empty one.
        return list ? list->itemCount() : -1;
    };
    // The count is taken after the window opened, so the checks below measure only what the
    // replies add.
    const int before = lines();
    reply(1625, BodyBuilder().u16(7).u32(S_WONDERFULEVENT_TYPE_SOUL_EMONEY).u32(5).u32(9));
    // The event list (4302) is closed here, so its side adds nothing; the detail writes its line.
    EXPECT_EQ(lines(), before + 1);
    EXPECT_EQ(stackTags(), std::vector<int>{9105});
    // Cut short: neither is called.
    reply(1625, BodyBuilder().u16(7).u32(1).u32(2));
    // The second body held two of the record's three values; the third read marks the stream
    // short, and the line count stays where the first reply left it.
    EXPECT_EQ(lines(), before + 1);
}

TEST_F(EventAwardTest, TodaysEventsReachTheEventListAndItsLastPartOpensIt) {
    // A part under 4 is not the last one, so no window may open yet.
    reply(1625, BodyBuilder().u16(4).u8(1).u32(5).str("A").str("t").str("d"));
    EXPECT_TRUE(stackTags().empty());
    reply(1625, BodyBuilder().u16(5).u8(1).u32(6).str("B").str("t").str("d"));
    // Sub-action 5 runs the same receiver with the last-part flag true, and that opens the list.
    EXPECT_EQ(stackTags(), std::vector<int>{4302});
}

TEST_F(EventAwardTest, TheEventRequestsTakeTheKindFromTheOperatingEventTable) {
    // 30 is the kind stored under key 10065, and it is the byte expected in both requests below.
    subMessage(LuaData_USERINFO_OPERATING_ACTIVITIES, operatingEvent(10065, 30));
    takeSent();
    run([] { rechargeActivit::sendMsgWithUnlockType(10065); });
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(sentNumbers(), Texts{"1625 u16:1 u8:30"});
    // Each request raises the indicator. Closing it in between makes the final indicator check
    // speak only for the calls with the unknown key.
    run([] { CloseWaitWnd(); });
    run([] { rechargeActivit_getGiftWithUnlockType(10065); });
    EXPECT_EQ(sentNumbers(), Texts{"1625 u16:6 u8:30"});
    run([] { CloseWaitWnd(); });
    // No entry exists for 10066, so neither call may send a message or raise the indicator.
    run([] { rechargeActivit::sendMsgWithUnlockType(10066); });
    run([] { rechargeActivit_getGiftWithUnlockType(10066); });
    EXPECT_TRUE(sentNumbers().empty());
    EXPECT_FALSE(indicatorShown());
    run([] { rechargeActivit_queryData(); });
    EXPECT_EQ(sentNumbers(), Texts{"1625 u16:4"});
    run([] { DayChargeFirst::sendGiftMSG(); });
    // The table holds only kind 30 here, so the 21 comes from the daily window's own request and
    // not from a lookup.
    EXPECT_EQ(sentNumbers(), Texts{"1625 u16:1 u8:21"});
}

// ---- the event reward tiers

TEST_F(EventAwardTest, ThreeTiersInOnePartOpenOnTheFirstAndTheArrowsStopAtTheEnds) {
    // The first tier is the only one with an award, and the window opens on it with offset 0.
    tiers(3, {{2, 100, 40, {{1, 0, 50000}}}, {2, 300, 40, {}}, {2, 900, 40, {}}});
    ASSERT_EQ(stackTags(), std::vector<int>{4422});
    auto box = ZUTypeCast::as<ZUPageScrollBox>(node("4422-10002-10013"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getPageCount(), 3);
    EXPECT_EQ(events().offset, 0u);
    // The back arrow on the first tier must not move the offset, which is unsigned and would wrap
    // below 0.
    press("4422-10002-10019");
    EXPECT_EQ(events().offset, 0u);
    // Three presses forward over three tiers: the offset goes 0, 1, 2 and then stays at 2.
    press("4422-10002-10020");
    press("4422-10002-10020");
    press("4422-10002-10020");
    EXPECT_EQ(events().offset, 2u);
    EXPECT_EQ(box->getPageIndex(), 2);
    EXPECT_EQ(text("4422-10002-10022"), "about 900");
    ASSERT_TRUE(ZUTypeCast::as<ZUImage>(node("4422-10002-10007")));
    EXPECT_EQ(ZUTypeCast::as<ZUImage>(node("4422-10002-10007"))->getFile(), RES("img/new00465.jp"));
    press("4422-10002-10021");
    EXPECT_TRUE(stackTags().empty());
    // Closing also empties the stored list, so the next list does not add to old tiers.
    EXPECT_TRUE(events().stRecharge.empty());
}

TEST_F(EventAwardTest, FourteenAwardsShowTwelveWithTheEventIconsAndCounts) {
    item(7001, 5001);
    // The awards past the twelfth carry their own place, 13 and 14, as the count, so they would be
    // easy to spot in a slot.
    std::vector<std::array<uint32_t, 3>> awards = {
        {0, 7001, 50000}, {1, 0, 50000}, {2, 0, 9999}, {7, 0, 1}, {8, 0, 2}, {104, 0, 3}, {105, 0, 4}, {0, 3481000000u, 1},
        {9, 0, 1}, {101, 0, 1}, {102, 0, 1}, {103, 0, 1}, {1, 0, 13}, {1, 0, 14}};
    tiers(3, {{1, 100, 0, awards}});
    auto slot = [this](int k) { return button("4422-10002-10013-10018-" + std::to_string(k)); };
    EXPECT_EQ(slot(1)->getTitleImage(), RES("item/5001.jp"));
    EXPECT_EQ(text("4422-10002-10013-10018-1-1"), "50000") << "an item count stays as it is";
    // A currency count of 50000 is shortened to 5 and a unit text, while 9999 below stays in full.
    // The first award has the same 50000 but is an item and is not shortened.
    EXPECT_EQ(text("4422-10002-10013-10018-2-1"), "5" + L("str0285"));
    EXPECT_EQ(text("4422-10002-10013-10018-3-1"), "9999");
    EXPECT_EQ(slot(4)->getTitleImage(), RES("item/2001008.jp"));
    EXPECT_EQ(slot(5)->getTitleImage(), RES("item/2001004.jp"));
    EXPECT_EQ(slot(6)->getTitleImage(), "") << "104 has no icon";
    EXPECT_EQ(text("4422-10002-10013-10018-6-1"), "3") << "but a count";
    EXPECT_EQ(slot(7)->getTitleImage(), RES("item/2001017.jp"));
    EXPECT_EQ(slot(8)->getTitleImage(), RES("item/2005001.jpg"));
    // The twelfth award has count 1, so the last slot holds its own award and not one of the two
    // left over.
    EXPECT_EQ(text("4422-10002-10013-10018-12-1"), "1");
    EXPECT_EQ(node("4422-10002-10008"), nullptr) << "event type 1 shows no reached amount";
    ASSERT_TRUE(ZUTypeCast::as<ZUImage>(node("4422-10002-10009-10010")));
    EXPECT_EQ(ZUTypeCast::as<ZUImage>(node("4422-10002-10009-10010"))->getFile(), RES("event/new00800.png"));

    // Tips: 8 has one here, 104 and 105 (below 340) none, the server's items ask the server.
    press("4422-10002-10013-10018-5");
    ASSERT_TRUE(tip());
    EXPECT_EQ(tip()->getTipKind(), 8);
    tip()->removeFromParentAndCleanup(true);
    press("4422-10002-10013-10018-6");
    press("4422-10002-10013-10018-7");
    EXPECT_FALSE(tip());
    // Clears what the earlier presses sent, so only the query of the next press is compared.
    takeSent();
    press("4422-10002-10013-10018-8");
    // The id 3481000000 is above 2147483647, the largest signed 32-bit value, so this also shows
    // that it stays unsigned from the reply to the request.
    EXPECT_EQ(sentNumbers(), Texts{"1032 u16:2 u32:3481000000"});
}

class EventAwardAt340 : public EventAwardTest {
protected:
    // Read by the base SetUp, so the whole fixture, module loading included, runs as version 340.
    int version() const override { return 340; }
};

TEST_F(EventAwardAt340, DivineJadeHasItsTipFromVersion340) {
    tiers(3, {{1, 100, 0, {{105, 0, 4}}}});
    press("4422-10002-10013-10018-1");
    ASSERT_TRUE(tip());
    EXPECT_EQ(tip()->getTipKind(), 105);
    // The amount is the count of the award {105, 0, 4}.
    EXPECT_EQ(tip()->getAmount(), 4u);
}

TEST_F(EventAwardTest, CaptionsFollowTheEventType) {
    // The texts are replaced by known formats, so the reached amount of 40 gives "got 40" or
    // "spent 40" whatever the shipped strings are.
    host.text().set("str6293", "got %d");
    host.text().set("str6294", "spent %d");
    struct Case {
        uint32_t type;
        std::string reached, caption;
    } cases[] = {{2, "got 40", "img/new00456.png"}, {12, "spent 40", "event/new00799.png"}, {1, "", "event/new00800.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Every case gets a reached amount of 40, so for type 1 the label is missing because of
        // the type and not because the amount is 0.
        tiers(3, {{c.type, 100, 40, {}}});
        EXPECT_EQ(node("4422-10002-10008") != nullptr, !c.reached.empty()) << "the reached amount's label";
        EXPECT_EQ(text("4422-10002-10008"), c.reached);
        ASSERT_TRUE(ZUTypeCast::as<ZUImage>(node("4422-10002-10009-10010")));
        EXPECT_EQ(ZUTypeCast::as<ZUImage>(node("4422-10002-10009-10010"))->getFile(), RES(c.caption));
        // The window is closed before the next case, since a standing 4422 would keep the next
        // list from opening.
        press("4422-10002-10021");
    }
}

TEST_F(EventAwardTest, ADailyFirstChargeListOpensTheDailyWindowWithTheLastItemRead) {
    item(7001, 42, "Blade");
    // The list comes in two parts. The only item id above 0 is 7001; neither the currency award
    // with id 0 after it nor the last part without awards may replace it.
    tiers(2, {{21, 60, 0, {{0, 7001, 1}, {1, 0, 500}}}});
    tiers(3, {{21, 120, 0, {}}});
    EXPECT_EQ(stackTags(), std::vector<int>{4423});
    // The list was handed to the daily window, and the tiers module keeps none of it.
    EXPECT_TRUE(events().stRecharge.empty());
    ASSERT_TRUE(button("4423-1-10014"));
    EXPECT_EQ(button("4423-1-10014")->getTitleImage(), RES("item/2005001.jpg"));
    EXPECT_NE(node("4423-1-10021"), nullptr) << "the threshold digits";
    takeSent();
    press("4423-1-10014");
    // The tip request names 7001, the item remembered from the first part.
    EXPECT_EQ(sentNumbers(), Texts{"1032 u16:2 u32:7001"});
    // Drops earlier pay calls, so the next check sees just the one made by the button.
    ZUPay::getSingleton()->clearCalls();
    press("4423-1-10013");
    EXPECT_EQ(ZUPay::getSingleton()->calls(), Texts{"ShowPlatformPayWnd"}) << "the recharge entry";
    EXPECT_EQ(stackTags(), std::vector<int>{4423}) << "the recharge entry leaves it open";
    // Each list of type 21 pushes another window.
    tiers(3, {{21, 0, 0, {}}});
    EXPECT_EQ(stackTags(), (std::vector<int>{4423, 4423}));
    // Closing takes away one of the two equal windows and leaves the other.
    press("4423-1-10006");
    EXPECT_EQ(stackTags(), std::vector<int>{4423});
}

TEST_F(EventAwardTest, AnEmptyOrCutListOpensNothing) {
    // A last part with no tiers is complete but has nothing to show.
    reply(1625, BodyBuilder().u16(3).u8(0));
    EXPECT_TRUE(stackTags().empty());
    // Two tiers are announced, but the body ends inside the first, after its type and target. Even
    // the values already read must not be kept.
    reply(1625, BodyBuilder().u16(3).u8(2).u32(2).u32(100));
    EXPECT_TRUE(stackTags().empty());
    EXPECT_TRUE(events().stRecharge.empty());
}

// A list that ended while the recharge reward tiers held 4422 is dropped when the next list begins.
TEST_F(EventAwardTest, AListKeptUnderTheOtherWindowIsDroppedWhenTheNextBegins) {
    // Message 1622 is another reply, whose list opens the recharge tiers under the same tag 4422,
    // with 6068 on top.
    reply(1622, BodyBuilder().u16(6).u8(1).u8(1).u32(11).u32(100).str("t").u8(0));
    ASSERT_EQ(stackTags(), (std::vector<int>{4422, 6068}));
    tiers(3, {{2, 100, 0, {}}, {2, 200, 0, {}}});
    EXPECT_EQ(stackTags(), (std::vector<int>{4422, 6068})) << "nothing opens under the other window";
    EXPECT_NE(node("4422-10002-10014"), nullptr) << "the recharge tiers' claim button is untouched";
    // 6068 stands on top, so it is closed first and 4422 after it.
    press("6068-7");
    press("4422-10002-10021");
    EXPECT_TRUE(stackTags().empty());
    tiers(3, {{2, 500, 0, {}}});
    ASSERT_EQ(stackTags(), std::vector<int>{4422});
    // One tier and not three: the tiers of 100 and 200 that ended under the other window are gone.
    EXPECT_EQ(events().stRecharge.size(), 1u);
    ASSERT_TRUE(ZUTypeCast::as<ZUPageScrollBox>(node("4422-10002-10013")));
    EXPECT_EQ(ZUTypeCast::as<ZUPageScrollBox>(node("4422-10002-10013"))->getPageCount(), 1);
}

}  // namespace
