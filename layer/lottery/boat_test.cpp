// The arrow-borrowing boats as the player and the server use them: opening, borrowing, exchanging,
// the more-rewards window and cut replies.
#include "layer/lottery/boat.h"
#include "tests/support/case_version.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/sys/text.h"
#include "layer/event/event.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/lottery/lottery.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// One row of the exchange list as showMore writes it: cost goes out as 16 bits, the others as 32.
// The dates may be short or full, so 715 stands for month 7 day 15 and 20270801 carries its year.
struct Good {
    uint32_t type, cost, begin, end, made;
};

// Drives the module through requests, server replies and button presses, and judges it by sent
// messages, node paths and texts. Each test starts from the SetUp state and usually calls open
// before its own steps.
class BoatTest : public LayerTest {
protected:
    void SetUp() override {
        // The client version is loadAni less 175, so 400 gives 575 and 335 gives 510. SetUp runs
        // after construction, so the version() override of a derived fixture is the one called
        // here.
        host.settings().loadAni = version() + 175;
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "WingsShop", "TreasureHunt",
                     "TreasureHunt1", "LotteryBoat"});
        // Items 3900000001 to 3900000004 become Prize1 to Prize4 with icons 701 to 704, and each
        // icon gets a file so that its path resolves.
        for (uint32_t i = 1; i <= 4; ++i) {
            ItemInfoRecord r;
            r.id = 3900000000 + i;
            r.name = "Prize" + std::to_string(i);
            r.icon = 700 + i;
            TableParser::getSingleton()->items().set(r);
            host.resources().addVirtualFile("item/" + std::to_string(700 + i) + ".jpg");
        }
        // Only texts that take arguments are set. A key without a text comes back as the key
        // itself, which is why expectations below hold strings such as 20str30101.
        host.text().set("str30100", "%d gold?");
        host.text().set("str30102", "%d free");
        host.text().set("str30191", "%d arrows for %s?");
        host.text().set("str3366", "%d free arrows");
    }
    virtual int version() { return 400; }

    // Reply 2: arrows, free borrows, the three prices and the three prize costs.
    static BodyBuilder record(uint32_t arrows, uint32_t free, int32_t p1 = 5, int32_t p2 = 10, int32_t p3 = 20) {
        BodyBuilder b;
        // After the sub-action 2 come exactly seventeen numbers in the order of stLotteryInfo,
        // starting with user 77. Prize 4 has item type 0 and cost 0 here, because its real values
        // come from the exchange list.
        b.u16(2).u32(77).u32(arrows).u32(free).u32(static_cast<uint32_t>(p1)).u32(static_cast<uint32_t>(p2));
        b.u32(static_cast<uint32_t>(p3)).u32(1).u32(2).u32(3);
        b.u32(3900000001).u32(3900000002).u32(3900000003).u32(0).u32(50).u32(200).u32(1000).u32(0);
        return b;
    }
    static BodyBuilder showMore(const std::vector<Good>& goods) {
        BodyBuilder b;
        // The head is sub-action 10, exchange type 10 and the row count, one byte each. Each row
        // then takes 22 bytes.
        b.u8(10).u8(10).u8(static_cast<uint32_t>(goods.size()));
        for (const Good& g : goods) b.u32(g.type).u32(3901000000).u16(g.cost).u32(g.begin).u32(g.end).u32(g.made);
        return b;
    }
    // Brings the window to its filled state: gold first, then the request, the record and the
    // list. The last call drops the messages sent on the way, so a test sees only those caused by
    // its own presses.
    void open(uint32_t arrows, uint32_t free, uint32_t gold, int32_t p3 = 20) {
        host.hero().heroInfo().dwEMoney = gold;
        run([] { LotteryBoat::sendReqWndMsg(); });
        reply(_MSG_BORROW_ARROWS, record(arrows, free, 5, 10, p3));
        reply(_MSG_EXCHANGESHOP, showMore({{3900000004, 4000, 715, 720, 0}, {3900000001, 30, 20270801, 20270802, 0}}));
        takeSentNumbers();
    }
    LotteryBoatModule& boat() { return *layerModule<LotteryBoatModule>(); }
    // Gives the button type, where the tests read 1 as usable and 3 as greyed, or -1 when no
    // button stands at that tag.
    int look(int tag) {
        auto b = ZUTypeCast::as<ZUButton>(node("11000-2-" + std::to_string(tag)));
        return b ? b->getButtonType() : -1;
    }
};

TEST_F(BoatTest, OpeningAsksTheRecordThenTheListAndFillsTheWindow) {
    run([] { LotteryBoat::sendReqWndMsg(); });
    // The list must not be asked yet: its request appears only after the record has arrived, as
    // the later check shows.
    EXPECT_EQ(takeSentNumbers(), Texts{"1805 u16:2"});
    reply(_MSG_BORROW_ARROWS, record(300, 0));
    ASSERT_TRUE(node("11000-2-12")) << "the guide's paths stand";
    auto wnd = ZUTypeCast::as<ZUWindow>(node("11000"));
    ASSERT_TRUE(wnd);
    EXPECT_TRUE(wnd->getFrameVisibled());
    EXPECT_FALSE(wnd->getCloseButtonVisibled()) << "its own close button 1 stands in for the window's";
    EXPECT_TRUE(node("11000-2-4"));
    EXPECT_TRUE(node("11000-2-1"));
    EXPECT_EQ(takeSentNumbers(), Texts{"1615 u8:10 u8:10"});
    EXPECT_EQ(text("11000-2-15"), "str30085") << "initial texts until the list comes";

    reply(_MSG_EXCHANGESHOP, showMore({{3900000004, 4000, 715, 720, 5}}));
    EXPECT_EQ(text("11000-2-15"), "Prize1");
    EXPECT_EQ(text("11000-2-18"), "Prize4");
    // Prize 4 costs 4000 because the first good of the list says so, while the 1000 of prize 3
    // comes from the record.
    EXPECT_EQ(text("11000-2-22"), "4000str30089");
    EXPECT_EQ(text("11000-2-21"), "1000str30089");
    EXPECT_EQ(text("11000-2-26"), "str30090300");
    EXPECT_EQ(text("11000-2-25"), "20str30101");
    EXPECT_EQ(text("11000-2-50"), "200str30101") << "ten times boat 3";
    EXPECT_EQ(text("11000-2-8-98"), "5") << "the first good's count on slot 8";
    EXPECT_EQ(look(29), 1);
    EXPECT_EQ(look(31), 3) << "300 arrows buy prizes 1 and 2 only";
    // The dates 715 and 720 are split into month and day, giving 7 and 15, then 7 and 20, with a
    // text key after each number.
    EXPECT_NE(dump().find("7strdov0001015strdov000117strdov0001020strdov00012"), std::string::npos) << "the date line";
}

TEST_F(BoatTest, BorrowsByGoldAndFreeCounts) {
    struct Case {
        const char* what;
        uint32_t free, gold;
        int button;
        Texts sent;
        const char* dialog;
    } cases[] = {
        {"boat 1 free: at once", 3, 0, 12, {"1805 u16:3 u32:1"}, ""},
        {"boat 1 at cost", 0, 5, 12, {}, "5 gold?str30134"},
        {"boat 1 one gold short", 0, 4, 12, {}, "str0439"},
        {"boat 3 at cost", 0, 20, 14, {}, "20 gold?str30136"},
        {"ten borrows need 200", 0, 199, 35, {}, "str0439"},
        {"ten borrows at 200", 0, 200, 35, {}, "200 gold?str30137"},
    };
    // Every case opens a fresh window with no arrows. A free borrow sends its message at once, a
    // paid one sends nothing before the confirmation, and too little gold ends in a plain message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(0, c.free, c.gold);
        press("11000-2-" + std::to_string(c.button));
        EXPECT_EQ(takeSentNumbers(), c.sent);
        // The confirmation is dialog 788889 and the plain message is 888889, so at most one of the
        // two texts is taken, with the confirmation first.
        const std::string shown = node("788889") ? text("788889") : node("888889") ? text("888889") : "";
        EXPECT_EQ(shown.substr(0, std::string(c.dialog).size()), c.dialog);
        if (node("788889")) {
            press("788889-1");
            // Buttons 12 to 14 give levels 1 to 3, for example 14 - 11 = 3, and the ten-borrow
            // button 35 is level 4.
            const int level = c.button == 35 ? 4 : c.button - 11;
            EXPECT_EQ(takeSentNumbers(), Texts{"1805 u16:3 u32:" + std::to_string(level)});
        }
        // The message dialog is removed by hand, or the next case would find it and read an old
        // text.
        if (NodePtr n = node("888889")) n->removeFromParentAndCleanup(true);
        run([] { REMOVE_CTRL_BY_TAG(11000); });
        EXPECT_EQ(boat().mCurBorrow, 0) << "the close forgets the choice";
    }
}

TEST_F(BoatTest, ThePointDialogsGoWithEitherOfTheirButtons) {
    struct Case {
        const char* what;
        int button;
        const char* press;
        Texts sent;
    } cases[] = {
        {"a borrow's sure", 13, "788889-1", {"1805 u16:3 u32:2"}},
        {"a borrow's cancel", 13, "788889-0", {}},
        {"prize 4's sure", 32, "788889-1", {"1615 u8:8 u8:10 u32:3900000004"}},
        {"prize 4's cancel", 32, "788889-0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 5000 arrows cover the 4000 of prize 4 and 100 gold covers the 10 of boat 2, so both
        // buttons reach their dialog.
        open(5000, 0, 100);
        press("11000-2-" + std::to_string(c.button));
        ASSERT_TRUE(node("788889"));
        press(c.press);
        // Sure and cancel must both take the dialog away; only sure may send a message.
        EXPECT_FALSE(node("788889"));
        EXPECT_EQ(takeSentNumbers(), c.sent);
        EXPECT_TRUE(node("11000")) << "the window stays";
        run([] { REMOVE_CTRL_BY_TAG(11000); });
    }
}

TEST_F(BoatTest, FreeCountLineAndFreeArrowsEvent) {
    open(0, 3, 0);
    EXPECT_EQ(text("11000-2-23"), "3 free");
    EXPECT_FALSE(node("11000-2-23-99")) << "no free-arrows event runs";
    // The short reply 1 is enough to redraw the line: with no free borrow left, boat 1 shows its
    // price of 5 again.
    reply(_MSG_BORROW_ARROWS, BodyBuilder().u16(1).u32(77).u32(0).u32(0));
    EXPECT_EQ(text("11000-2-23"), "5str30101");
}

TEST_F(BoatTest, TheFreeArrowsEventShowsTheFreeBorrowsBeyondTwo) {
    loadModules({"ActivityAll"});
    UnlockInfo info;
    info.usType = 10025;  // the key of the free-arrows event
    info.ucUpdateFlag = 25;
    // The event counts as running only after its key is unlocked, its info is stored and the tip
    // data is refreshed, so these steps come before the window opens.
    host.mapLayerState().setUnlocked(10025, true);
    host.mapLayerState().setUnlockInfo(info);
    run([] { ActivityAll_updateTipData(); });
    // The line shows the free borrows less two and never drops below zero: 1 gives 0 and 5 gives
    // 3.
    for (auto [free, line] : {std::pair{1u, "0 free arrows"}, std::pair{5u, "3 free arrows"}}) {
        SCOPED_TRACE(free);
        open(0, free, 0);
        EXPECT_EQ(text("11000-2-23-99"), line);
        run([] { REMOVE_CTRL_BY_TAG(11000); });
    }
}

TEST_F(BoatTest, ExchangesFollowTheArrowsHeld) {
    open(200, 0, 0);
    EXPECT_EQ(look(30), 1) << "200 arrows: prize 2 at its cost";
    reply(_MSG_BORROW_ARROWS, BodyBuilder().u16(1).u32(77).u32(199).u32(0));
    EXPECT_EQ(look(30), 3) << "one arrow short greys it at once";
    // A greyed button still takes the press, but answers with a message and sends nothing to
    // confirm.
    press("11000-2-30");
    EXPECT_EQ(takeMessages(), Texts{"str30138"});
    // 199 arrows still cover the 50 of prize 1, so this press asks first, and the yes sends
    // sub-action 4 with prize 1.
    press("11000-2-29");
    EXPECT_EQ(text("888889"), "50 arrows for Prize1?");
    press("888889-1");
    EXPECT_EQ(takeSentNumbers(), Texts{"1805 u16:4 u32:1"});
}

TEST_F(BoatTest, TheButtonsCarryTheirCaptions) {
    open(200, 0, 0);
    const std::pair<const char*, const char*> captions[] = {
        {"11000-2-12", "str30084"}, {"11000-2-13", "str30084"}, {"11000-2-14", "str30084"},   {"11000-2-29", "str30104"},
        {"11000-2-30", "str30104"}, {"11000-2-31", "str30104"}, {"11000-2-32", "str30104"},   {"11000-2-33", "strdov00008"},
        {"11000-2-35", "str30116"}, {"11000-2-40", "str30117"}};
    for (const auto& [path, caption] : captions) EXPECT_EQ(text(path), caption) << path;
}

TEST_F(BoatTest, PrizeFourGoesThroughTheExchangeShopFromVersion335) {
    open(5000, 0, 0);
    press("11000-2-32");
    // Twenty characters reach into the prize's name, enough to prove the cost and the item without
    // fixing the rest of the dialog.
    EXPECT_EQ(text("788889").substr(0, 20), "4000 arrows for Priz");
    press("788889-1");
    // The purchase names the item type of the list's first good, not the prize number 4.
    EXPECT_EQ(takeSentNumbers(), Texts{"1615 u8:8 u8:10 u32:3900000004"});
}

// Prize four goes through the exchange shop from client version 335; below it the refusal.
class BoatAtVersion : public BoatTest, public ::testing::WithParamInterface<VersionGateCase> {
protected:
    // The parameter reaches the host through SetUp, so 334 becomes loadAni 509 and 335 becomes
    // 510, the two sides of the gate.
    int version() override { return GetParam().version; }
};
TEST_P(BoatAtVersion, PrizeFourFromVersion335) {
    open(5000, 0, 0);
    press("11000-2-32");
    // With 5000 arrows the cost is met, so the version alone decides between the refusal and the
    // confirmation.
    EXPECT_EQ(takeMessages(), GetParam().open ? Texts{} : Texts{"str30183"});
    EXPECT_EQ(static_cast<bool>(node("788889")), GetParam().open);
}
INSTANTIATE_TEST_SUITE_P(Versions, BoatAtVersion,
                         ::testing::Values(VersionGateCase{334, false}, VersionGateCase{335, true}, VersionGateCase{336, true}));

class BoatOldClient : public BoatTest {
protected:
    int version() override { return 334; }
};

TEST_F(BoatOldClient, PrizeFourIsRefusedBelow335) {
    open(5000, 0, 0);
    press("11000-2-32");
    EXPECT_EQ(takeMessages(), Texts{"str30183"});
    EXPECT_FALSE(node("788889"));
    // The refusal must stop both routes: neither a borrow message nor an exchange-shop message may
    // leave.
    EXPECT_TRUE(takeSentNumbers().empty());
}

TEST_F(BoatTest, MoreRewardsWindowRowsAndTheBagFullPrompt) {
    open(0, 0, 0);
    press("11000-2-33");
    ASSERT_TRUE(node("14000-190-192"));
    EXPECT_TRUE(node("14000")) << "its own window";
    press("14000-99");
    EXPECT_FALSE(node("14000"));
    // The bag-full reply has no data after its sub-action and must still bring up its message.
    reply(_MSG_BORROW_ARROWS, BodyBuilder().u16(5));
    EXPECT_EQ(text("888889"), "str30098");
}

TEST_F(BoatTest, MoreRewardRowsNameThePartnerAndCounts) {
    open(0, 0, 0);
    // Two kinds of row are sent: 1001301 is shown as a partner, and 3900000002 as an item with 5
    // already made.
    reply(_MSG_EXCHANGESHOP, showMore({{1001301, 8, 715, 720, 0}, {3900000002, 30, 715, 720, 5}}));
    press("11000-2-33");
    EXPECT_EQ(text("14000-190-0"), "strdov00018") << "the window's title";
    const std::string shown = dump();
    EXPECT_NE(shown.find("strdov00014"), std::string::npos) << "the partner's row";
    EXPECT_NE(shown.find("Prize2strdov000465"), std::string::npos) << "a count after the name";
    EXPECT_NE(shown.find("strdov000178"), std::string::npos) << "the cost line";
    // Index 1 is the second row, so its icon tag is 299 + 2 = 301.
    EXPECT_EQ(layerModule<LotteryBoatModule>()->m_MoreRewardInfo[1].nPosition, 301);
}

TEST_F(BoatTest, CutRepliesChangeNothing) {
    open(10, 0, 0);
    BodyBuilder cut;
    // Reply 1 needs three numbers and this one stops after two, so the 9999 arrows must not be
    // stored.
    cut.u16(1).u32(77).u32(9999);
    reply(_MSG_BORROW_ARROWS, cut);
    EXPECT_EQ(boat().mLotteryInfo->curArrowsNum, 10u);
    BodyBuilder shortList;
    // The head promises two rows, but the data ends after the cost of the first.
    shortList.u8(10).u8(10).u8(2).u32(3900000002).u32(1).u16(5);
    reply(_MSG_EXCHANGESHOP, shortList);
    EXPECT_EQ(boat().m_MoreRewardInfo.size(), 2u) << "a cut list keeps the last whole one";
    // The window must be closed first, since a whole record would open it and only then does its
    // absence prove anything.
    run([] { REMOVE_CTRL_BY_TAG(11000); });
    reply(_MSG_BORROW_ARROWS, BodyBuilder().u16(2).u32(1));
    EXPECT_FALSE(node("11000")) << "a cut record opens nothing";
}

}  // namespace
