/*
 * Feeds message 1622 replies into the loaded modules and checks the windows, kept states and
 * requests that follow. The first value of a reply is a 16-bit sub-action, called a row in the
 * test names, which decides who handles the rest of the body. After the dispatcher tests come the
 * readers of award and tier records, then the first-charge window 4423, and last the recharge
 * entry with its version and PvP cases. Requests made while preparing a test are taken out first,
 * so that later checks see just those of the step under test.
 */
#include "layer/recharge/recharge.h"

#include "host/game/pay.h"
#include "host/game/table_parser.h"
#include "host/kit/item_tip.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/gift/gift.h"
#include "layer/recharge/rewards/charge_first.h"
#include "layer/relation/relation.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// SetUp loads the modules these tests share and drops whatever loading them sent. Tests that need
// further windows load their modules themselves.
class RechargeTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "Commands", "plugin", "ChargeFirst"});
        takeSent();
    }
    ChargeFirstModule& charge() { return *layer->module<ChargeFirstModule>(); }
    // Puts an item with an icon number into the item table. Without such a record an award of that
    // item has no icon and takes no slot.
    void item(uint32_t id, uint32_t icon) {
        ItemInfoRecord r;
        r.id = id;
        r.icon = icon;
        host.facility<TableParser>().items().set(r);
    }
    std::shared_ptr<ZUButton> button(const std::string& path) { return ZUTypeCast::castNodeToButton(node(path)); }
    // A first-charge list of one tier with these awards (type, item, amount).
    static BodyBuilder giftList(uint32_t giftType, const std::vector<std::array<uint32_t, 3>>& awards) {
        BodyBuilder b;
        // Sub-action 2, a tier count of 1, then the tier: level 1, the gift type, threshold 100,
        // its text and the award count. The order and widths must match what the tier reader
        // expects.
        b.u16(2).u8(1).u8(1).u32(giftType).u32(100).str("tier").u8(static_cast<uint32_t>(awards.size()));
        for (const auto& a : awards) b.u16(a[0]).u32(a[1]).u32(a[2]);
        return b;
    }
    // Sub-action 1 with three 32-bit values. The tests vary the first, where 1 allows the claim,
    // and the third, where 1 marks it as claimed; the middle one stays 0.
    void state(uint32_t data, uint32_t data2) { reply(1622, BodyBuilder().u16(1).u32(data).u32(0).u32(data2)); }
    void open() { run([] { ChargeFirst::showWnd(); }); }
};

// ---- the dispatcher

// Rows 29 and 31 show the award popup and the growth gift popup, node 11009 on the UI root.
TEST_F(RechargeTest, RowsTwentyNineAndThirtyOneShowTheAwardPopups) {
    loadModules({"GlobalDefine", "SharedDialogs", "TipWindows", "NewPriceWnd", "LevGiftWnd"});
    for (uint32_t sub : {29u, 31u}) {
        SCOPED_TRACE(sub);
        // Opens the busy indicator first, so that finding it gone below proves that the reply
        // closed it.
        run([] { openWaitWnd(); });
        reply(1622, BodyBuilder().u16(sub).u8(0).u8(0));
        EXPECT_FALSE(indicatorShown());
        EXPECT_NE(node("11009-1500-28"), nullptr);
        EXPECT_EQ(node("11009-1500-29") != nullptr, sub == 31) << "the growth gift's cancel button";
        // Row 29 is closed through button 28, row 31 through its extra button 29; either way node
        // 11009 must be gone.
        press("11009-1500-" + std::to_string(sub == 29 ? 28 : 29));
        EXPECT_EQ(node("11009"), nullptr);
    }
}

// Rows 17 and 39 to 41 belong to the relationships: the seven-day popup and the invitation window.
TEST_F(RechargeTest, TheRelationshipRowsReachTheSevenDayPopupAndTheInvitationWindow) {
    loadModules({"SharedDialogs", "TipWindows", "MarryLumi", "friendGeneralize"});
    run([] { MarryLumi_ShowMarryLumiWnd(); });
    // Drops the request made by opening the window, so the last check of the test covers the
    // replies alone.
    takeSent();
    reply(1622, BodyBuilder().u16(17).u8(0).u32(3));
    EXPECT_NE(node("9101"), nullptr) << "the popup stands";
    // 39: the invitation record (code, friend gift type, gift state, count, gift rows) opens 4405.
    pushWindowOf(4422);
    // The gift row is type 60 followed by the bytes 2, 1 and 3; the last two appear below as the
    // progress 1/3.
    reply(1622, BodyBuilder().u16(39).str("AB12").u32(0).u8(0).u8(1).u32(60).u8(2).u8(1).u8(3));
    EXPECT_EQ(stackTags(), std::vector<int>{4405}) << "the invitation takes the top window's place";
    EXPECT_EQ(text("4405-2-7"), "str3459AB12");
    EXPECT_EQ(text("4405-2-9-0-5"), "0/1");
    // This is "str3465" followed by "1/3", not a longer text key.
    EXPECT_EQ(text("4405-2-9-1-5"), "str34651/3");
    // 40: the bind state 2 marks the close-friend row claimed.
    reply(1622, BodyBuilder().u16(40).u8(2));
    EXPECT_EQ(text("4405-2-9-0-5"), "1/1");
    // 41: the gift record refreshes its row.
    reply(1622, BodyBuilder().u16(41).u32(60).u8(2).u8(2).u8(3));
    // The reply names type 60 again with a progress of 2, so the row found by that type changes
    // from 1/3 to 2/3.
    EXPECT_EQ(text("4405-2-9-1-5"), "str34652/3");
    EXPECT_TRUE(takeSent().empty());
}

// Row 7 belongs to the newbie privilege: its record opens window 4428.
TEST_F(RechargeTest, RowSevenOpensTheNewbiePrivilege) {
    loadModules({"SharedDialogs", "TipWindows", "GuidePoint", "newPlayerPriv"});
    // Just the opening of the window is checked, not how it shows the values.
    reply(1622, BodyBuilder().u16(7).u8(1).u8(0).u32(300).u32(1000));
    EXPECT_NE(node("4428"), nullptr);
}

// Rows 3, 4 and 6 (the recharge tiers), 24 and 26 (the rush purchase), 35 and 36 (the token) and 46
// and 47 (the prayer) have their own tests beside their windows.
TEST_F(RechargeTest, TheTokenTimeIsReadByTheHandlerAndCutShortIsDropped) {
    loadModules({"zhanJiangLing"});
    for (uint32_t sub : {35u, 36u}) {
        // Two bytes where the time needs four: the reply is dropped and no window opens.
        reply(1622, BodyBuilder().u16(sub).u16(1));
        EXPECT_TRUE(stackTags().empty());
        reply(1622, BodyBuilder().u16(sub).u32(3600));
        EXPECT_EQ(stackTags(), std::vector<int>{4404});
        // Closes the window so that the second sub-action starts from an empty stack too.
        run([] { REMOVE_CTRL_BY_TAG(4404); });
    }
}

TEST_F(RechargeTest, StateRowsKeepTheirValuesAndZeroStaysPresent) {
    loadModules({"GetPrice"});
    // The reward hall is opened because several of these replies rebuild it, and the rebuilding is
    // checked through its list.
    run([] {
        GetPrice::showGetPriceWnd();
        GetPrice::init();
    });
    // Looks the list up again at each use, since a rebuild may replace the node.
    auto awards = [this] { return ZUTypeCast::as<ZUListBox>(node("11003-1")); };
    ASSERT_TRUE(awards());
    EXPECT_FALSE(chargeFirst_sendseven());
    // The three getters return optionals, so these lines check that no value is held. A held 0
    // would fail them, which is the difference the test is about.
    EXPECT_FALSE(chargeFirst_getGiftOfIosFlag());
    EXPECT_FALSE(chargeFirst_getMyCutWillFlag());
    EXPECT_FALSE(chargeFirst_getMyCutWillGifeFlag());
    reply(1622, BodyBuilder().u16(30));
    EXPECT_TRUE(chargeFirst_sendseven());
    run([] { chargeFirst_sendseven_false(); });
    EXPECT_FALSE(chargeFirst_sendseven());
    reply(1622, BodyBuilder().u16(33).u8(0));
    // After the reply the flag is present with the value 0, no longer absent.
    EXPECT_EQ(chargeFirst_getGiftOfIosFlag(), 0);
    reply(1622, BodyBuilder().u16(33).u8(1));
    EXPECT_EQ(chargeFirst_getGiftOfIosFlag(), 1);
    // Holding the old panel keeps it alive, so a new panel cannot reuse its address and the
    // comparison below stays meaningful.
    const NodePtr before = awards()->getItemAtIndex(0);
    // Row 34 has no body; its arrival alone sets the flag to 0.
    reply(1622, BodyBuilder().u16(34));
    EXPECT_EQ(chargeFirst_getGiftOfIosFlag(), 0);
    EXPECT_NE(awards()->getItemAtIndex(0), before) << "the reward hall is rebuilt";
    reply(1622, BodyBuilder().u16(37).u32(5));
    EXPECT_EQ(chargeFirst_getMyCutWillFlag(), 5);
    // One byte instead of four: the value 5 from the reply before must stay.
    reply(1622, BodyBuilder().u16(37).u8(1));  // cut short
    EXPECT_EQ(chargeFirst_getMyCutWillFlag(), 5);
    EXPECT_EQ(awards()->itemCount(), 1);
    reply(1622, BodyBuilder().u16(38).u8(2));
    EXPECT_EQ(chargeFirst_getMyCutWillGifeFlag(), 2);
    EXPECT_EQ(awards()->itemCount(), 2) << "the rebuilt hall shows the month-card panel";
}

TEST_F(RechargeTest, RequestOnlyAndUnknownNumbersOnlyCloseTheIndicator) {
    // Numbers without a handler of their own. The body carries three spare values, to show that
    // data behind such a number does no harm.
    for (uint32_t sub : {5u, 8u, 9u, 18u, 25u, 27u, 28u, 32u, 48u, 999u}) {
        SCOPED_TRACE(sub);
        run([] { openWaitWnd(); });
        reply(1622, BodyBuilder().u16(sub).u32(1).u32(2).u32(3));
        EXPECT_FALSE(indicatorShown());
        EXPECT_TRUE(stackTags().empty());
        EXPECT_TRUE(takeSent().empty());
        EXPECT_TRUE(takeMessages().empty());
        // No gift state is touched.
        EXPECT_FALSE(chargeFirst_sendseven());
        EXPECT_FALSE(chargeFirst_getGiftOfIosFlag());
        EXPECT_FALSE(chargeFirst_getMyCutWillFlag());
        EXPECT_FALSE(chargeFirst_getMyCutWillGifeFlag());
    }
    run([] { openWaitWnd(); });
    // With an empty body there is not even a sub-action to read.
    reply(1622);  // no sub-action at all
    EXPECT_FALSE(indicatorShown()) << "the indicator closes before the sub-action is read";
    EXPECT_TRUE(stackTags().empty());
}

TEST_F(RechargeTest, RowTenOpensThePenaltyDialog) {
    reply(1622, BodyBuilder().u16(10).u32(300).str("cheating"));
    EXPECT_EQ(stackTags(), std::vector<int>{4111});
}

// ---- the records

TEST_F(RechargeTest, AmountTextInTenThousandsWithoutRounding) {
    // 9999 is the last amount in plain digits. From 10000 on the amount is split exactly: 10015 is
    // 1 and 15 ten-thousandths, so "1.0015", while 10500 drops its trailing zeros to "1.05".
    // Negative amounts stay below the limit and remain plain.
    struct Case {
        int64_t num;
        std::string text;
    } cases[] = {{9999, "9999"},           {10000, "1str0285"},     {10015, "1.0015str0285"},
                 {10500, "1.05str0285"},   {12000, "1.2str0285"},   {25000, "2.5str0285"},
                 {1000000, "100str0285"},  {0, "0"},                {-5, "-5"}};
    for (const Case& c : cases) EXPECT_EQ(recharge_itoa(c.num), c.text) << c.num;
}

TEST_F(RechargeTest, AwardRowIsTenBytesWithAnUnsignedItemType) {
    BodyBuilder b;
    // 3481000000 is above 2147483647, so a signed 32-bit read would turn it negative. The row
    // takes 2 + 4 + 4 bytes, and the extra 0xAB must be the one byte left over.
    b.u16(0).u32(3481000000u).u32(7).u8(0xAB);
    ZUDataTransStream s(1622, b.bytes());
    const stRechargeItem row = stRechargeItem::initWithStream(s);
    EXPECT_EQ(row.usAwardType, 0);
    EXPECT_EQ(row.idItemType, 3481000000u);
    EXPECT_EQ(row.nNum, 7);
    EXPECT_EQ(s.remaining(), 1u);
}

TEST_F(RechargeTest, TierPartsAppendInArrivalOrderAndAnEmptyTierIsFollowedAtOnce) {
    std::vector<stRechargeGift> list;
    uint32_t id = 1;
    // Three messages of 3, 2 and 1 tiers go into the same list, with id running on from 1 to 6
    // across them.
    for (uint32_t n : {3u, 2u, 1u}) {
        BodyBuilder b;
        b.u8(n);
        for (uint32_t k = 0; k < n; ++k, ++id) {
            b.u8(id).u32(100 + id).u32(1000 * id).str("t");
            // Odd tiers have no awards, so the next tier starts right after the 0 count. A reader
            // taking one byte too many or too few there would spoil the ids that follow.
            if (id % 2) b.u8(0);
            else b.u8(1).u16(1).u32(0).u32(500000);
        }
        ZUDataTransStream s(1622, b.bytes());
        readRechargeGifts(s, list);
    }
    ASSERT_EQ(list.size(), 6u);
    for (uint32_t k = 0; k < 6; ++k) EXPECT_EQ(list[k].idGiftType, 101 + k);
    EXPECT_TRUE(list[0].stfill.empty());
    ASSERT_EQ(list[1].stfill.size(), 1u);
    EXPECT_EQ(list[1].stfill[0].nNum, 500000);
}

TEST_F(RechargeTest, ATierCutShortIsNotKept) {
    BodyBuilder b;
    // The second tier announces three awards, but the bytes end inside the first one, before its
    // amount. The whole tier is dropped and the complete first one stays.
    b.u8(2).u8(1).u32(11).u32(100).str("a").u8(0).u8(2).u32(12).u32(200).str("b").u8(3).u16(1).u32(0);
    ZUDataTransStream s(1622, b.bytes());
    std::vector<stRechargeGift> list;
    readRechargeGifts(s, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].idGiftType, 11u);
}

// ---- the first-charge window

TEST_F(RechargeTest, OpeningAsksStateAndListOnceAndTheStatesSetTheClaimButton) {
    open();
    EXPECT_EQ(stackTags(), std::vector<int>{4423});
    // Sub-action 1 asks the state and 2 the list; both go out because no list is held yet.
    EXPECT_EQ(takeSentNumbers(), (Calls{"1622 u16:1", "1622 u16:2"}));
    EXPECT_TRUE(indicatorShown());
    auto claim = button("4423-1-10007");
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->getTitle(), "str30251");
    // Button type 3 goes with a claim that cannot be pressed. It is the starting look, before the
    // state is known.
    EXPECT_EQ(claim->getButtonType(), 3);
    state(1, 0);
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(claim->getButtonType(), 1);
    EXPECT_TRUE(claim->getIsTouchEnabled());
    state(2, 0);
    EXPECT_EQ(claim->getButtonType(), 3);
    EXPECT_FALSE(claim->getIsTouchEnabled());
    // The first value would allow the claim, but the third says it is already made and wins: the
    // caption changes and the button is off.
    state(1, 1);
    EXPECT_EQ(claim->getTitle(), "str30252");
    EXPECT_EQ(claim->getButtonType(), 3);
    EXPECT_FALSE(claim->getIsTouchEnabled());
    // The third value is missing, so the reply as a whole is ignored and the claimed look stays.
    reply(1622, BodyBuilder().u16(1).u32(1).u32(0));  // cut short: nothing changes
    EXPECT_EQ(claim->getTitle(), "str30252");
}

TEST_F(RechargeTest, AMissingItemTakesNoSlotAndSixAwardsFillFour) {
    item(3900110001u, 5001);
    // The icon path has to resolve to a file, or the award would be skipped like the unknown item
    // 1234.
    host.resources().addVirtualFile("item/5001.jpg");
    open();
    // Takes out the two opening requests, so the check at the end sees the claim alone.
    sentNumbers();
    // Item 1234 is not in the table, so the later awards move up: type 1 takes slot 1, type 9 slot
    // 2, item 3900110001 slot 3 and type 102 slot 4. Type 4 comes too late and is left out.
    reply(1622, giftList(77, {{0, 1234, 1}, {1, 0, 500000}, {9, 0, 50}, {0, 3900110001u, 2}, {102, 0, 20000},
                              {4, 0, 9}}));
    auto slot = [&](int tag) { return button("4423-1-" + std::to_string(tag)); };
    // Filled slots take their slot number as their tag.
    EXPECT_FALSE(slot(10014));
    ASSERT_TRUE(node("4423-1-1"));
    ASSERT_TRUE(button("4423-1-1"));
    EXPECT_EQ(button("4423-1-1")->getTitleImage(), RES("item/2001001.jpg"));
    // 500000 is 50 ten-thousands.
    EXPECT_EQ(text("4423-1-1-1"), "50str0285");
    ASSERT_TRUE(button("4423-1-2"));
    EXPECT_EQ(button("4423-1-2")->getTitleImage(), RES("item/2001005.jpg"));
    ASSERT_TRUE(button("4423-1-3"));
    EXPECT_EQ(button("4423-1-3")->getTitleImage(), RES("item/5001.jpg"));
    ASSERT_TRUE(node("4423-1-4"));
    EXPECT_EQ(text("4423-1-4-1"), "2str0285");
    EXPECT_EQ(charge().stChargeDetail->size(), 1u);

    // Each slot tips its own award: slot 2 its stamina 50, slot 4 its coins 20000.
    auto tipOf = [&](const std::string& path) {
        press(path);
        return std::dynamic_pointer_cast<ItemTipWindow>(node(std::to_string(ItemTipWindow::kTag)));
    };
    auto tip = tipOf("4423-1-2");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getTipKind(), 9);
    EXPECT_EQ(tip->getAmount(), 50u);
    // Tips share one tag, so this one is removed before the next press; otherwise the lookup could
    // find it again.
    tip->removeFromParentAndCleanup(true);
    tip = tipOf("4423-1-4");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getTipKind(), 102);
    EXPECT_EQ(tip->getAmount(), 20000u);
    tip->removeFromParentAndCleanup(true);
    // The claim sends the first tier's gift type with the first-charge unlock type, no indicator.
    press("4423-1-10007");
    EXPECT_EQ(takeSentNumbers(), Calls{"1622 u16:5 u32:77 u32:244"});
    EXPECT_FALSE(indicatorShown());
}

// Three states in which a press must send nothing: no list, a list without tiers, and a first tier
// whose gift type is 0.
TEST_F(RechargeTest, ClaimIsGatedOnAListWithAGiftTypeAboveZero) {
    open();
    sentNumbers();
    press("4423-1-10007");
    EXPECT_TRUE(takeSent().empty()) << "no list";
    reply(1622, BodyBuilder().u16(2).u8(0));
    press("4423-1-10007");
    EXPECT_TRUE(takeSent().empty()) << "an empty list";
    reply(1622, giftList(0, {}));
    press("4423-1-10007");
    EXPECT_TRUE(takeSent().empty()) << "gift type 0";
}

TEST_F(RechargeTest, AListHeldIsShownAtOnceAndClosingForgetsIt) {
    // No window is open, so the list can only be kept by the module.
    reply(1622, giftList(5, {{1, 0, 100}}));  // arrives while closed: kept
    open();
    // With a list in hand just the state is asked.
    EXPECT_EQ(sentNumbers(), Calls{"1622 u16:1"});
    EXPECT_TRUE(node("4423-1-1"));
    for (const auto& [path, caption] : {std::pair{"4423-1-10007", "str30251"}, std::pair{"4423-1-10011", "str0408"},
                                        std::pair{"4423-1-10013", "str30250"}})
        EXPECT_EQ(text(path), caption) << path;
    press("4423-1-10006");
    EXPECT_TRUE(stackTags().empty());
    // Closing drops the held list, which is why the next opening asks for both again.
    EXPECT_FALSE(charge().stChargeDetail);
    open();
    EXPECT_EQ(takeSentNumbers(), (Calls{"1622 u16:1", "1622 u16:2"}));
}

// ---- the recharge entry

struct EntryCase {
    int version;
    bool pvp;
    bool refused;
};

// Runs the entry once per case, with the fixture above supplying the first-charge window and its
// helpers.
class RechargeEntryTest : public RechargeTest, public ::testing::WithParamInterface<EntryCase> {
protected:
    void SetUp() override {
        // The client version is set through loadAni with an offset of 175, so version 365 is
        // written as 540. It is set before the base SetUp loads the modules.
        host.settings().loadAni = 175 + GetParam().version;
        RechargeTest::SetUp();
        host.mapInfo().setIsPvpMap(GetParam().pvp);
        ZUPay::getSingleton()->clearCalls();
    }
};

// Tries the entry twice: called directly, then through button 10013 of the first-charge window.
// That window must close in both outcomes, even when the recharge is refused.
TEST_P(RechargeEntryTest, RefusesOnAPvpMapFromVersion365AndTheWindowsButtonClosesFirst) {
    const bool refused = GetParam().refused;
    run([] { showVIPrechargeableWnd(); });
    EXPECT_EQ(takeMessages(), refused ? Calls{"str9366"} : Calls{});
    EXPECT_EQ(ZUPay::getSingleton()->calls(), refused ? Calls{} : Calls{"ShowPlatformPayWnd"});
    // Without this the second check would also count the direct call's payment window.
    ZUPay::getSingleton()->clearCalls();
    open();
    sentNumbers();
    press("4423-1-10013");
    EXPECT_TRUE(stackTags().empty());
    EXPECT_EQ(ZUPay::getSingleton()->calls(), refused ? Calls{} : Calls{"ShowPlatformPayWnd"});
}

// One step around each condition: version 364 on a PvP map still recharges, 365 there is refused,
// and 365 on another map recharges.
INSTANTIATE_TEST_SUITE_P(Versions, RechargeEntryTest,
                         ::testing::Values(EntryCase{364, true, false}, EntryCase{365, true, true},
                                           EntryCase{365, false, false}));

}  // namespace
