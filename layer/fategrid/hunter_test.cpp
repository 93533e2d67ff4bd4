/*
 * Drives the fate-grid windows and senders through a test host and compares what they send, show
 * and remember. A test puts fate grids and partners in place, calls a sender or presses a node by
 * its tag path, then reads the requests back as text. Replies are delivered by hand, because some
 * results, such as the god tip, appear only when the reply arrives and depend on what the request
 * stored beforehand. The groups cover the protocol, the window and its roles, the locks by level
 * and VIP level, and the god tip; derived fixtures change the client version or add table records.
 */
#include "layer/fategrid/fategrid_fixture.h"
#include "tests/support/case_version.h"

#include <functional>

namespace {

class Protocol : public FateGridTest {};

TEST_F(Protocol, EveryRequestGoesOutWithItsFieldsAndTheBusyIndicator) {
    // The third argument is the bag position: the drag swallow below sends 400 and 401 for items
    // 900 and 901. The last argument of worn is the owner's id, which the take-off sends as its
    // final field.
    grid(900, 1800100007, 400);
    grid(901, 1800100005, 401);
    grid(902, 1800100006, 402);
    worn(903, 1800100008, 53, 1);
    struct Case {
        std::string what;
        std::function<void()> send;
        // The message type, then the body fields in order as width:value, so a field of the wrong
        // size fails even when its number is right.
        std::string sent;
    };
    const Case cases[] = {
        {"normal 1", [&] { hunter().Hunter_sendHuntNormal(0, 1); }, "1704 u16:1 u8:0 u8:1"},
        {"normal 5", [&] { hunter().Hunter_sendHuntNormal(0, 5); }, "1704 u16:1 u8:0 u8:5"},
        {"ingot", [&] { hunter().Hunter_sendHuntNormal(0, 6); }, "1704 u16:1 u8:0 u8:6"},
        {"one-key awakening", [&] { hunter().Hunter_sendHuntFast(); }, "1704 u16:2"},
        {"one-key swallow", [&] { hunter().Hunter_sendHuntEatFast(0, 1); }, "1704 u16:3 u8:0 u32:1"},
        {"resolve", [&] { hunter().Hunter_sendHuntSplit(900); }, "1704 u16:6 u32:900"},
        {"fast awakening", [&] { hunter().Hunter_sendfastHuntMsg(); }, "1704 u16:9"},
        {"god tip", [&] { hunter().Hunter_sendGodHuntMsg(900, 2); }, "1704 u16:11 u32:900"},
        {"take-off", [&] { hunter().sendTakeOffHunter(host.bag().getItem(903), 0); }, "1009 u16:6 u32:903 u8:53 u16:400 u32:1"},
        {"swallow by drag", [&] { hunter().sendEatHunter(host.bag().getItem(900), host.bag().getItem(901)); },
         "1009 u16:28 u32:900 u32:0 u8:0 u16:400 u16:401 u32:1"},
        {"pick-up", [&] { awakening().sendHunterGetInfo(900); }, "1009 u16:59 u32:900 u8:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the indicator left by the previous case would satisfy the check below, even
        // if this request never raised it.
        ZUActivityIndicator::close();
        run(c.send);
        // Reading the requests also takes them out, so a case sees only its own and must have sent
        // exactly one.
        EXPECT_EQ(sentNumbers(), Texts{c.sent});
        EXPECT_TRUE(indicatorShown());
    }
}

TEST_F(Protocol, TheBatchSwallowOfTwoFateGridsIsTwentySixBytes) {
    grid(10, 1800100009, 400);
    grid(11, 1800100005, 401);
    grid(12, 1800100006, 402);
    run([&] {
        batch().initControl();
        batch().refreshWnd(10u);
    });
    // Nodes 31 and 32 stand for the two fate grids other than the target, 10. Pressing 32 first
    // shows that the request lists the ids in the order they were chosen, not in bag order.
    press("11006-1-2-32");  // 12
    press("11006-1-2-31");  // then 11
    run([&] { batch().sendEatBtnMsg(); });
    ASSERT_EQ(sent().size(), 1u);
    // A two-byte sub-action and six four-byte fields: 2 + 6 * 4 = 26. The fields are the target,
    // the number chosen, then an id and a 0 for each choice.
    EXPECT_EQ(sent()[0].body.size(), 26u);
    EXPECT_EQ(sentNumbers(), Texts{"1704 u16:10 u32:10 u32:2 u32:12 u32:0 u32:11 u32:0"});
}

TEST_F(Protocol, WithoutAStreamNothingGoesAndTheGodTipRemembersNothing) {
    host.setSenderPresent(false);
    run([&] {
        hunter().Hunter_sendGodHuntMsg(77, 1);
        hunter().Hunter_sendHuntEatFast(0, 1);
    });
    EXPECT_FALSE(indicatorShown());
    // The id and open type are stored only when there is a stream to send on, so a failed request
    // leaves nothing for a later reply 11 to build a tip from.
    EXPECT_FALSE(hunter().m_godHunterId.has_value());
    EXPECT_FALSE(hunter().m_godHunterTipOpenType.has_value());
    EXPECT_EQ(hunter().m_hunter_ucFlag, 0u) << "the one-key swallow's fields are kept before the stream is asked for";
    EXPECT_EQ(hunter().m_hunter_ucPosition, 1u);
}

// The position byte follows the fate grid's kind; below role level 21 only the four gods go.
TEST_F(Protocol, AWearNamesPosition61ForAGodAnd51ForAnyOtherFromRoleLevel21) {
    struct Case {
        int level;
        uint32_t type;
        std::string sent;  // "" nothing
    };
    const Case cases[] = {
        {20, 1800100007, ""},
        {21, 1800100007, "1009 u16:5 u32:50 u8:51 u16:0 u32:1"},
        {1, GOD_HUNTER_DRAGON, "1009 u16:5 u32:50 u8:61 u16:0 u32:1"},
        {1, GOD_HUNTER_TURTLE, "1009 u16:5 u32:50 u8:61 u16:0 u32:1"},
        {20, 1814010011, ""},
        {21, 1814010011, "1009 u16:5 u32:50 u8:51 u16:0 u32:1"},
        {21, 1811010009, "1009 u16:5 u32:50 u8:51 u16:0 u32:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.type));
        // Item 50 is added anew for each row with another type, so the one from the row before has
        // to go first.
        host.bag().clear();
        hero().setLevel(c.level);
        grid(50, c.type, 400);
        // The 58 passed in does not reach the request: the byte sent is 51 or 61, chosen from the
        // item's type. The calls further down pass 0 and still send 51.
        run([&] { hunter().sendWearHunter(host.bag().getItem(50), 58); });
        EXPECT_EQ(sentNumbers(), c.sent.empty() ? Texts{} : Texts{c.sent});
    }
    // A partner's wear names him as the owner, by his level.
    partner(501, 30);
    // Index 0 is the hero and 1 the first partner. Item 50 is still the one from the last row, not
    // one of the four gods, so the level rule applies: the partner's 30 passes it.
    hunter().m_curPlayIndex = 1;
    run([&] { hunter().sendWearHunter(host.bag().getItem(50), 0); });
    EXPECT_EQ(sentNumbers(), Texts{"1009 u16:5 u32:50 u8:51 u16:0 u32:501"});
    hunter().m_curPlayIndex = 2;  // names nobody: the hero's id at level 0
    run([&] { hunter().sendWearHunter(host.bag().getItem(50), 0); });
    // Level 0 is below 21 and item 50 is none of the four gods, so the wear is dropped before
    // anything is sent.
    EXPECT_EQ(sentNumbers(), Texts{});
}

TEST_F(Protocol, RepliesAreReadWholeAndTheOthersIgnored) {
    // These two whole replies set the mask to 0x0A and the flag to 1. The rows below must leave
    // both alone, so a cut field that was read in part, such as 0x05 or 0x07, would show up as a
    // changed value.
    reply(_MSG_HUNTER, BodyBuilder().u16(0).u32(0x0A));
    EXPECT_EQ(hunter().m_dwEffect, 0x0Au);
    reply(_MSG_HUNTER, BodyBuilder().u16(8).u32(1));
    EXPECT_EQ(hunter().m_hunterflag, 1u);
    // Cut short, or of a sub-action this client takes no action on: nothing changes.
    struct Ignored {
        // Raw body bytes, low byte first: 0xE8, 0x03 is sub-action 0x03E8, which is 1000.
        std::vector<uint8_t> body;
        const char* trace;  // the one trace line, or none
    };
    const std::vector<Ignored> ignored = {
        {{0x00, 0x00, 0x05}, "reply type 1704 sub-action 0: short (3 bytes)"},  // mask cut short
        {{0x08, 0x00, 0x07, 0x00}, "reply type 1704 sub-action 8: short (4 bytes)"},  // flag cut short
        {{0x08}, "reply type 1704: short (1 bytes)"},  // sub-action cut short
        {{}, "reply type 1704: short (0 bytes)"},       // nothing at all
        {{0x01, 0x00, 0x09, 0, 0, 0}, nullptr},  // 1, 2, 4, 5, 6 and 9 carry nothing read
        {{0x02, 0x00}, nullptr},
        {{0x04, 0x00, 1, 0, 0, 0}, nullptr},
        {{0x05, 0x00}, nullptr},
        {{0x06, 0x00, 1, 0, 0, 0}, nullptr},
        {{0x09, 0x00}, nullptr},
        // 7, 12 and 1000 are none of its sub-actions: the one line says so
        {{0x07, 0x00, 1, 0, 0, 0}, "reply type 1704 sub-action 7: not handled"},
        {{0x0C, 0x00, 1, 0, 0, 0}, "reply type 1704 sub-action 12: not handled"},
        {{0xE8, 0x03, 1, 0, 0, 0}, "reply type 1704 sub-action 1000: not handled"},
    };
    for (const Ignored& c : ignored) {
        SCOPED_TRACE("row " + std::to_string(&c - ignored.data()));
        // Each row is compared with the entire log, so lines from the row before must be gone.
        host.traceLog().clear();
        // Raised by hand, since no request was sent here and the check is that the reply takes it
        // down.
        ZUActivityIndicator::show();
        host.deliverReply(_MSG_HUNTER, c.body);
        EXPECT_FALSE(indicatorShown()) << "every reply takes the indicator down";
        EXPECT_EQ(hunter().m_dwEffect, 0x0Au);
        EXPECT_EQ(hunter().m_hunterflag, 1u);
        EXPECT_EQ(tip(), nullptr);
        // A cut reply leaves its one "short" line, an unknown sub-action its "not handled" line,
        // a whole one none; nothing is thrown.
        EXPECT_EQ(host.traceLog(), c.trace ? std::vector<std::string>{c.trace} : std::vector<std::string>{});
    }
}

TEST_F(Protocol, ReplyZeroReachesAnOpenAwakeningWindowAndReplyTenTheBatchWindow) {
    openAwakening();
    // The mask goes to two places: the open awakening window queues it, and the hunter module
    // keeps the latest one.
    hunterReply(0, 0b00100);
    EXPECT_EQ(awakening().m_effectAll, (std::deque<uint32_t>{0b00100})) << "queued for the next arrival";
    EXPECT_EQ(hunter().m_dwEffect, 0b00100u);

    grid(10, 1800100009, 400);
    grid(11, 1800100005, 401);
    run([&] {
        batch().initControl();
        batch().refreshWnd(10u);
    });
    press("11006-1-2-31");
    EXPECT_EQ(batch().m_EatBagChoice, std::vector<uint32_t>{11});
    // The reply clears what was chosen but keeps the target: m_Item is still 10 although the reply
    // carries 99.
    hunterReply(10, 99);
    EXPECT_TRUE(batch().m_EatBagChoice.empty()) << "the window reads the bag again";
    EXPECT_EQ(batch().m_Item, 10u);
}

// ---- the window

class FateGridWindow : public FateGridTest {};

TEST_F(FateGridWindow, OpensForTheHeroOnceAndKeepsItsStateOverAClose) {
    partner(501, 60, "Bo");
    openHunter();
    EXPECT_EQ(stackTags(), std::vector<int>{6004});
    auto wnd = getCurentSceneWindow(6004);
    ASSERT_NE(wnd, nullptr);
    EXPECT_FALSE(wnd->getFrameVisibled());
    EXPECT_EQ(wnd->getTitleImage(), RES("img/new00481.png"));
    EXPECT_EQ(text("6004-202-204"), "Ann");
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(indicatorShown());

    // Node 201 is the arrow to the next role and 200 the one back; 204 under 202 shows the role's
    // name.
    press("6004-201");
    EXPECT_EQ(text("6004-202-204"), "Bo");
    openHunter();  // open already: nothing, the role stays
    EXPECT_EQ(stackTags(), std::vector<int>{6004});
    EXPECT_EQ(hunter().m_curPlayIndex, 1);

    // The mask and the flag live in the hunter module, not in the window, so they outlast the
    // close below. The chosen role does not: reopening starts at the hero again.
    hunterReply(0, 2);
    hunterReply(8, 1);
    run([] { removeWindowCtrlByTag(6004); });
    openHunter();
    EXPECT_EQ(hunter().m_curPlayIndex, 0);
    EXPECT_EQ(text("6004-202-204"), "Ann");
    EXPECT_EQ(hunter().m_dwEffect, 2u);
    EXPECT_EQ(hunter().send_hunterflag(), 1u);
}

TEST_F(FateGridWindow, TheArrowsStepThroughTheRolesWithoutWrapping) {
    openHunter();
    press("6004-200");
    press("6004-201");
    EXPECT_EQ(hunter().m_curPlayIndex, 0) << "no partners: neither arrow moves";
    partner(501, 60, "Bo");
    partner(502, 70, "Cy");
    press("6004-201");
    press("6004-201");
    EXPECT_EQ(text("6004-202-204"), "Cy");
    press("6004-201");
    EXPECT_EQ(hunter().m_curPlayIndex, 2) << "the last partner";
    // Three presses for two steps back: the third one must stay at index 0 rather than go to -1 or
    // round to the last partner.
    press("6004-200");
    press("6004-200");
    press("6004-200");
    EXPECT_EQ(hunter().m_curPlayIndex, 0);
    EXPECT_EQ(text("6004-202-204"), "Ann");
}

TEST_F(FateGridWindow, TheSecondOpenerPutsTheAwakeningWindowOnTop) {
    run([] { Hunter_showHunterWnd1(); });
    EXPECT_EQ(stackTags(), (std::vector<int>{6004, 6006}));
    run([] { removeWindowCtrlByTag(6006); });
    run([] { Hunter_showHunterWnd1(); });
    EXPECT_EQ(stackTags(), (std::vector<int>{6004, 6006})) << "only the awakening window opens";
}

TEST_F(FateGridWindow, TheFirstOneKeySwallowAsksAndAYesClearsTheHostsFlag) {
    openHunter();
    ASSERT_TRUE(hero().getFirstHuntEatfastFlag());
    press("6004-3");
    EXPECT_EQ(confirmation(), L("str8188"));
    // Answer 0 is a no: nothing is sent and the host's flag stays set, which is why the next press
    // asks again.
    answer(0);
    EXPECT_EQ(sentNumbers(), Texts{});
    press("6004-3");
    EXPECT_EQ(confirmation(), L("str8188")) << "asked again";
    answer(1);
    EXPECT_FALSE(hero().getFirstHuntEatfastFlag());
    EXPECT_EQ(sentNumbers(), Texts{"1704 u16:3 u8:0 u32:0"});
    // No reply is delivered in this test, so the indicator raised by the request has to be taken
    // down by hand before the next press.
    ZUActivityIndicator::close();
    press("6004-3");
    // With the flag cleared the button sends straight away, and no confirmation is put on the
    // scene.
    EXPECT_EQ(node("888889"), nullptr);
    EXPECT_EQ(sentNumbers(), Texts{"1704 u16:3 u8:0 u32:0"});
}

TEST_F(FateGridWindow, TheResolveButtonOpensTheShopOnItsResolvePage) {
    openHunter();
    press("6004-5");
    EXPECT_EQ(stackTags(), (std::vector<int>{6004, 6005}));
    auto pages = ZUTypeCast::castNodeToMultiPage(node("6005-1"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->selectedPageIndex(), 1);
}

TEST_F(FateGridWindow, ARedrawWhileClosedDoesNothing) {
    // Gives the redraw something to collect, so an empty table afterwards means that it stopped
    // early, not that the bag held nothing.
    grid(10, 1800100007, 400);
    call("Hunter_refreshHunterWnd");
    EXPECT_TRUE(hunter().m_tipItemTable.empty());
    EXPECT_TRUE(stackTags().empty());
}

// ---- locks

// The highest open worn slot by the role's level, before and from client version 328.
struct UnlockCase {
    // Both results are slot numbers, not counts: these slots begin at 28, so 27 means that none of
    // them is open.
    int level;
    int at327, at328;
};
// The rows sit on both sides of the bounds. Level 20 opens nothing, 21 opens slot 28, 31 opens 29
// and 91 opens 35. From there the versions part: 101 and 111 add slots 36 and 37 only at 328.
constexpr UnlockCase kUnlockCases[] = {{20, 27, 27}, {21, 28, 28},  {30, 28, 28},  {31, 29, 29}, {91, 35, 35},
                                       {100, 35, 35}, {101, 35, 36}, {110, 35, 36}, {111, 35, 37}, {150, 35, 37}};

class WornLocks : public FateGridTest {};
class WornLocksAt327 : public FateGridTest {
    int clientVersion() const override { return 327; }
};

TEST_F(WornLocks, SlotsOpenByLevelFromVersion328) {
    for (const UnlockCase& c : kUnlockCases) {
        hero().setLevel(c.level);
        EXPECT_EQ(hunter().getUnlockCount(), c.at328) << "level " << c.level;
    }
}

TEST_F(WornLocksAt327, SlotsAbove35StayClosedBeforeVersion328) {
    for (const UnlockCase& c : kUnlockCases) {
        hero().setLevel(c.level);
        EXPECT_EQ(hunter().getUnlockCount(), c.at327) << "level " << c.level;
    }
    hero().setLevel(111);
    openHunter();
    // A lock sits under its slot's node and has the slot number as its tag. At level 111 slot 36
    // would be open from version 328, so finding its lock here shows that the version keeps it
    // shut.
    press(wornSlot(36) + "-36");
    EXPECT_EQ(takeMessages(), Texts{L("str9150")});
}

// Slots 36 and 37 open from client version 328; below it a lock above level 100 names no level.
using WornLocksAtVersion = AtCaseVersion<FateGridTest, VersionGateCase>;
TEST_P(WornLocksAtVersion, TheLastSlotsFromVersion328) {
    hero().setLevel(111);
    EXPECT_EQ(hunter().getUnlockCount(), GetParam().open ? 37 : 35);
    // Slot 36 needs level 101, so at 100 it is locked in every version of the list and there is a
    // lock to press; only the message differs.
    hero().setLevel(100);
    openHunter();
    press(wornSlot(36) + "-36");
    EXPECT_EQ(takeMessages(), GetParam().open ? Texts{L("str9150") + "101" + L("str9151")} : Texts{L("str9150")});
}
// One version below the bound, the bound itself and one above: the last fails a check that accepts
// 328 alone.
INSTANTIATE_TEST_SUITE_P(Versions, WornLocksAtVersion,
                         ::testing::Values(VersionGateCase{327, false}, VersionGateCase{328, true}, VersionGateCase{329, true}));

TEST_F(WornLocks, AClosedSlotTellsItsLevelAndAnOpenOneHoldsNoLock) {
    // Level 20 is the highest at which none of the slots 28 to 37 is open, so all ten locks must
    // be present.
    hero().setLevel(20);
    openHunter();
    for (int slot = 28; slot <= 37; ++slot) EXPECT_NE(node(wornSlot(slot) + "-" + std::to_string(slot)), nullptr) << slot;
    // The level named rises by ten per slot from 21 at slot 28: slot 37 is nine further on, 21 + 9
    // * 10 = 111.
    press(wornSlot(28) + "-28");
    press(wornSlot(37) + "-37");
    EXPECT_EQ(takeMessages(), (Texts{L("str9150") + "21" + L("str9151"), L("str9150") + "111" + L("str9151")}));

    run([] { removeWindowCtrlByTag(6004); });
    hero().setLevel(100);
    openHunter();
    EXPECT_EQ(node(wornSlot(35) + "-35"), nullptr);
    EXPECT_NE(node(wornSlot(36) + "-36"), nullptr);
    // The level changes while the window stays open, so the lock on slot 36 can only go through
    // the redraw that follows.
    hero().setLevel(101);
    call("Hunter_refreshHunterWnd");
    EXPECT_EQ(node(wornSlot(36) + "-36"), nullptr) << "the redraw empties the slots the level opens";
}

TEST_F(WornLocks, APartnerOfAnotherLevelRelocksTheSlotsAndShowsOnlyWhatHeWears) {
    hero().setLevel(60);
    partner(501, 25);
    // Both fate grids are worn at position 51, which is slot 28, and differ in their owner. Node
    // 6001 is the hero's and 6002 the partner's, so the slot shows whose bag entry was drawn.
    worn(20, 1800100007, 51, 1);
    worn(21, 1800100008, 51, 501);
    openHunter();
    EXPECT_NE(node(wornSlot(28) + "-6001"), nullptr);
    EXPECT_EQ(node(wornSlot(31) + "-31"), nullptr) << "level 60 opens 28 to 31";
    press("6004-201");
    EXPECT_EQ(node(wornSlot(28) + "-6001"), nullptr);
    EXPECT_NE(node(wornSlot(28) + "-6002"), nullptr);
    EXPECT_NE(node(wornSlot(29) + "-29"), nullptr) << "level 25 opens slot 28 only";
}

TEST_F(WornLocks, GodSlotsOpenByTheHerosVipOrTheRolesLevel) {
    // Either bound is enough to open a slot. With VIP 9 and level 130 slot 4 stays locked, as each
    // misses its bound, 10 and 131, by one; VIP 10 opens all four even at level 1.
    struct Case {
        int vip, level;
        std::vector<int> locked;
    } cases[] = {
        {6, 100, {1, 2, 3, 4}}, {7, 100, {2, 3, 4}}, {0, 101, {2, 3, 4}}, {8, 110, {3, 4}},
        {0, 131, {}},           {10, 1, {}},
        // each slot's VIP level and the role's level at their bounds: 7 or 101, 8 or 111, 9 or 121, 10 or 131
        {0, 102, {2, 3, 4}},    {0, 110, {2, 3, 4}}, {0, 111, {3, 4}}, {7, 110, {2, 3, 4}}, {9, 1, {4}},
        {0, 120, {3, 4}},       {0, 121, {4}},       {0, 130, {4}},    {9, 130, {4}},       {11, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("vip " + std::to_string(c.vip) + " level " + std::to_string(c.level));
        hero().setVipLev(c.vip);
        hero().setLevel(c.level);
        openHunter();
        std::vector<int> locked;
        // The lock of god slot k has the tag 1990 + k, so the locks run from 1991 to 1994.
        for (int k = 1; k <= 4; ++k)
            if (node(godSlot(k) + "-" + std::to_string(1990 + k))) locked.push_back(k);
        EXPECT_EQ(locked, c.locked);
        // Opening a window that is already open changes nothing, so without the close the next row
        // would read this row's locks.
        run([] { removeWindowCtrlByTag(6004); });
    }
    // A partner's god slots: his level, the hero's VIP level.
    hero().setVipLev(0);
    // At 131 the hero himself would have all four slots open. Slot 2 locked for the partner at 101
    // therefore shows that the level is taken from the role on display.
    hero().setLevel(131);
    partner(501, 101);
    openHunter();
    press("6004-201");
    EXPECT_EQ(node(godSlot(1) + "-1991"), nullptr);
    EXPECT_NE(node(godSlot(2) + "-1992"), nullptr);
}

TEST_F(WornLocks, TheGodLockTellsTheLevelAndTheVipLevel) {
    // A plain template makes both values and their order visible: the level first, then the VIP
    // level.
    host.text().set("str3423", "[%s|%s]");
    openHunter();
    press(godSlot(4) + "-1994");
    press(godSlot(1) + "-1991");
    EXPECT_EQ(takeMessages(), (Texts{"[131|10]", "[101|7]"}));
    // 1995 is one past the last lock tag, so the click must produce no message.
    run([&] { hunter().Hunter_onClickGodHunterEquip(1995); });
    EXPECT_EQ(takeMessages(), Texts{});
}

// The traditional-Chinese edition names the level alone.
TEST_F(WornLocks, TheLockTextOfEachEdition) {
    host.text().set("str3423", "[%s|%s]");
    struct Case {
        // Client type 1 fills in the first %s and leaves the second standing in the text. A tag
        // outside 1991 to 1994 gives no text for any client type tried.
        int tag, clientType;
        std::optional<std::string> text;
    } cases[] = {{1994, 1, "[131|%s]"}, {1994, 0, "[131|10]"}, {1994, 2, "[131|10]"}, {1992, 1, "[111|%s]"},
                 {1993, 0, "[121|9]"},  {1990, 0, std::nullopt}, {1995, 1, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(godLockMessage(c.tag, c.clientType), c.text) << c.tag << " " << c.clientType;
}

// ---- the god tip

class GodTip : public FateGridTest {
protected:
    void SetUp() override {
        FateGridTest::SetUp();
        ItemInfoRecord dragon;
        dragon.id = GOD_HUNTER_DRAGON;
        dragon.name = "Dragon";
        dragon.icon = 1811010;
        dragon.description = "desc";
        dragon.price = 10;
        // The two effect types pair by order with the two effects given to item 40 below: 4110
        // goes with Attack and 4971 with Critical, which the tip writes with a percent sign.
        dragon.effect_type_1 = 4110;
        dragon.effect_type_2 = 4971;
        TableParser::getSingleton()->items().set(dragon);
        // Only the record for level 3 is left, whose 960 stands beside the item's own 500 in the
        // tip. The test with a level 9 fate grid relies on its record being absent.
        TableParser::getSingleton()->levelExps().clear();
        TableParser::getSingleton()->levelExps().set({6003, 960});
        BagItem& g = grid(40, GOD_HUNTER_DRAGON, 400, 3, 500);
        g.name = "Dragon";
        g.iconId = 1811010;
        g.effects = {{"Attack", "", 100, 0}, {"Critical", "", 3, 0}};
    }
    std::string tipText() {
        auto t = tip();
        return t ? t->getText() : "(none)";
    }
};

TEST_F(GodTip, TheAttributeFlagChoosesEachAttributesStyle) {
    // V = p + (L - 1) * p / 2 at level 3: 100 gives 200, 3 gives 6.
    const std::string god1 = "_*a" + L("str3306") + "200", god2 = "_*a" + L("str3307") + "6%";
    const std::string plain1 = "_*5Attack +200", plain2 = "_*5Critical +6%";
    const std::string rest = "__desc__" + L("str8121") + "2.5__" + L("str9173") + "500/960";
    struct Case {
        // A set bit picks the plain style, bit 0 for the first attribute and bit 1 for the second:
        // 2 keeps Attack in the god style and writes Critical plainly.
        uint32_t flag;
        std::string text;
    } cases[] = {{0, god1 + god2 + rest}, {1, plain1 + god2 + rest}, {2, god1 + plain2 + rest}, {3, plain1 + plain2 + rest}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        // The reply brings only the flag. Which fate grid the tip is for, and how it opens, comes
        // from what this request stored, so it has to go out before every reply.
        run([&] { hunter().Hunter_sendGodHuntMsg(40, 1); });
        hunterReply(11, c.flag);
        EXPECT_EQ(tipText(), c.text);
    }
    EXPECT_EQ(tip()->getTitle(), "*5DragonLv3");
    EXPECT_EQ(hunter().m_curIdItem, 40u);
}

TEST_F(GodTip, TheOpenTypeChoosesTheButtons) {
    worn(41, GOD_HUNTER_DRAGON, 61);
    // Open type 2 gives two buttons for the fate grid in the bag; open type 1 below gives the worn
    // one a single button, which takes it off.
    run([&] { hunter().Hunter_sendGodHuntMsg(40, 2); });
    hunterReply(11, 3);
    ASSERT_NE(tip(), nullptr);
    EXPECT_EQ(text("888888-0"), L("str0118"));
    EXPECT_EQ(text("888888-1"), L("str30161"));
    run([&] { hunter().Hunter_sendGodHuntMsg(41, 1); });
    hunterReply(11, 3);
    EXPECT_EQ(text("888888-0"), L("str9165"));
    EXPECT_EQ(node("888888-1"), nullptr);
    // Discards the two god tip requests, so that the check below sees only what the button sends.
    sentNumbers();
    press("888888-0");
    EXPECT_EQ(sentNumbers(), Texts{"1009 u16:6 u32:41 u8:61 u16:400 u32:1"});
}

TEST_F(GodTip, NoTipForAGoneFateGridAndARefusalOnOldClients) {
    run([&] { hunter().Hunter_sendGodHuntMsg(40, 2); });
    // The item leaves the bag between request and reply. The stored id then finds nothing, and the
    // reply must end without a tip or a message.
    host.bag().removeItem(40);
    hunterReply(11, 0);
    EXPECT_EQ(tip(), nullptr);
    EXPECT_EQ(takeMessages(), Texts{});
    // A price of 0 and a description of "str5001" add no line; a level without its record, no
    // experience line.
    BagItem& g = grid(42, GOD_HUNTER_TIGER, 401, 9);
    g.effects = {{"Defence", "", 10, 0}};
    ItemInfoRecord tiger;
    tiger.id = GOD_HUNTER_TIGER;
    tiger.name = "Tiger";
    tiger.description = "str5001";
    tiger.need_level = 60;
    tiger.effect_type_1 = 4210;
    TableParser::getSingleton()->items().set(tiger);
    run([&] { hunter().Hunter_sendGodHuntMsg(42, 2); });
    hunterReply(11, 0);
    // The value follows the same growth by level: 10 at level 9 gives 10 + 8 * 10 / 2 = 50. The
    // needed level, 60, comes first because this record sets one.
    EXPECT_EQ(tipText(), L("str8120") + "60" + L("str2042") + "_*a" + L("str3308") + "50");
}

class GodTipAt334 : public GodTip {
    int clientVersion() const override { return 334; }
};

TEST_F(GodTipAt334, ShowsTheRefusalThoughTheRequestWent) {
    run([&] { hunter().Hunter_sendGodHuntMsg(40, 2); });
    // The version does not hold back the request; it is judged when the reply arrives, which then
    // shows a message in place of the tip.
    EXPECT_EQ(sentNumbers(), Texts{"1704 u16:11 u32:40"});
    hunterReply(11, 0);
    EXPECT_EQ(takeMessages(), Texts{L("str3314")});
    EXPECT_EQ(tip(), nullptr);
}

// The god tip from client version 335; below it the refusal.
using GodTipAtVersion = AtCaseVersion<GodTip, VersionGateCase>;
TEST_P(GodTipAtVersion, TheTipFromVersion335) {
    run([&] { hunter().Hunter_sendGodHuntMsg(40, 2); });
    EXPECT_EQ(sentNumbers(), Texts{"1704 u16:11 u32:40"});
    hunterReply(11, 0);
    EXPECT_EQ(takeMessages(), GetParam().open ? Texts{} : Texts{L("str3314")});
    EXPECT_EQ(tip() != nullptr, GetParam().open);
}
INSTANTIATE_TEST_SUITE_P(Versions, GodTipAtVersion,
                         ::testing::Values(VersionGateCase{334, false}, VersionGateCase{335, true}, VersionGateCase{336, true}));

// A god fate grid of the range other than the four: a god-style attribute shows only its "%".
TEST_F(GodTip, AnotherGodOfTheRangeShowsNoGodLabel) {
    BagItem& g = grid(43, 1820010010, 402, 1);
    g.effects = {{"Attack", "", 10, 0}, {"Critical", "", 2, 0}};
    ItemInfoRecord other;
    other.id = 1820010010;
    other.name = "Other";
    other.description = "str5001";
    other.effect_type_1 = 4110;
    other.effect_type_2 = 4971;
    TableParser::getSingleton()->items().set(other);
    run([&] { hunter().Hunter_sendGodHuntMsg(43, 2); });
    // Flag 0 asks for the god style on both attributes. Attack then adds nothing and Critical only
    // its percent sign; with no price, needed level, description or experience record, no other
    // line joins it.
    hunterReply(11, 0);
    EXPECT_EQ(tipText(), "%");
}

}  // namespace
