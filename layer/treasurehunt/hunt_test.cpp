/*
 * Runs the hunt from request to prize flight: tests press buttons by tag path, feed replies built
 * as byte bodies, move the clock with tick, then check the requests sent, the lit slot and the
 * modules' fields. The plain HuntTest cases cover the windows, the prize list and the price rules;
 * HuntSpin adds a full bag of keys and an open hub for the timing of the ring. The checks count on
 * takeSentNumbers and takeMessages emptying their logs, so an earlier step must be drained before
 * the one under test.
 */
#include "layer/treasurehunt/hunt_fixture.h"
#include "host/kit/item_tip.h"
#include "tests/support/operating_events.h"

namespace {

TEST_F(HuntTest, OpeningRoadAsksInOrderAndFillsPageZeroOnTheHuntList) {
    // The pictures are registered before the hub is built, because the title and tab checks below
    // read the pictures the hub took while it was being made.
    for (const char* picture : {"1.6/treasure/new00887.png", "1.6/treasure/new00889.png", "1.6/treasure/new00885.png"})
        host.resources().addVirtualFile(picture);
    run([] { TreasureHunt::sendHuntWndReq(); });
    EXPECT_EQ(takeSentNumbers(), (Texts{"1006 u16:1001 u16:107", "1182 u16:17", "1615 u8:2 u32:9"}));
    EXPECT_FALSE(node("11002"));

    reply(_MSG_COPYAWARD, huntRecord(17, ring()));
    ASSERT_TRUE(node("11002")) << "the info opens the hub";
    EXPECT_EQ(titlePicture(11002), "1.6/treasure/new00887.png") << "the hub's title";
    EXPECT_EQ(tabPicture("11002-1", 0), "1.6/treasure/new00889.png") << "the hunt's tab";
    EXPECT_EQ(tabPicture("11002-1", 1), "1.6/treasure/new00885.png") << "the exchange's tab";
    EXPECT_EQ(takeSentNumbers(), Texts{"1615 u8:10 u8:9"}) << "the window asks its prize list";
    EXPECT_TRUE(node("11002-1-500"));
    EXPECT_TRUE(node("11002-1-1000"));
    EXPECT_FALSE(node("11002-1-500-1")) << "page 0 waits for the prize list";

    // The show-more reply for type 9 is what fills page 0. The second good, 1001301, is the
    // featured partner; the first is an ordinary prize, so both kinds of featured button are
    // built.
    reply(_MSG_EXCHANGESHOP, showMore(9, {{prizeType(1), 3901000021, 5, 20270105, 20270112, 0, 0},
                                          {1001301, 3901000021, 8, 20270105, 20270112, 0, 0}}));
    ASSERT_TRUE(node("11002-1-500-1-15"));
    auto slot3 = ZUTypeCast::as<ZUButton>(node(slot(3)));
    ASSERT_TRUE(slot3);
    EXPECT_EQ(slot3->getTitleImage(), RES("item/503.jpg"));
    EXPECT_TRUE(node("11002-1-500-1-3-27")) << "the featured column";
    EXPECT_TRUE(node("11002-1-500-1-3-28"));
    EXPECT_TRUE(layerModule<TreasureHuntModule>()->isMKT2());
    EXPECT_FALSE(layerModule<TreasureHuntModule>()->isMKT());

    BodyBuilder list;
    // The single good stands at position 0 and costs 30, which is the number expected in
    // m_RechargeCost below.
    list.u8(4).u32(9).str("Hunt").u8(1).u32(1001301).u32(3901000021).u16(0).u16(30);
    reply(_MSG_EXCHANGESHOP, list);
    ASSERT_TRUE(layerModule<TreasureHunt2Module>()->m_ShopInfo);
    // Compares the pointers, not the contents: an equal copy of the list would fail here.
    EXPECT_EQ(layerModule<TreasureHunt2Module>()->m_ShopInfo, WingsShop::getInfo()) << "page 1 holds the shops' record itself";
    EXPECT_EQ(hunt().m_RechargeCost, 30u) << "the partner good's cost goes to the hunt page";
}

// The prize list builds page 0 afresh with its featured column: one column, whatever the list.
TEST_F(HuntTest, ThePrizeListShowsTheFeaturedColumnOnce) {
    open();
    // The second round sends the same list again. A page that added to its old column instead of
    // starting afresh would then show two buttons tagged 28 and four count lines.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        reply(_MSG_EXCHANGESHOP, showMore(9, {{prizeType(1), 3901000021, 5, 20270105, 20270112, 0, 0},
                                              {1001301, 3901000021, 8, 20270105, 20270112, 0, 0}}));
        NodePtr left = node("11002-1-500-1-3");
        ASSERT_TRUE(left);
        int featured = 0, counts = 0;
        for (const NodePtr& child : left->getChildren()) {
            // The comparison adds 1 or 0, so this counts the children tagged 28.
            featured += child->getTag() == 28;
            // rfind with start 0 can match only at the beginning, which makes it a prefix test:
            // the number behind the key does not matter.
            if (auto label = ZUTypeCast::as<ZULabel>(child); label && label->getString().rfind(L("strdov00009"), 0) == 0) ++counts;
        }
        EXPECT_EQ(featured, 1) << "one second featured button";
        EXPECT_EQ(counts, 2) << "one count line a featured prize";
    }
}

// Asking again is allowed while the hub stands, but the information reply must then leave the
// window alone. Getting the same node back, rather than an equal one, proves that page 0 was not
// rebuilt.
TEST_F(HuntTest, ReopeningWhileOpenSendsThreeRequestsAndBuildsNothing) {
    open();
    NodePtr before = node("11002-1-500-1");
    run([] { TreasureHunt::sendHuntWndReq(); });
    EXPECT_EQ(takeSentNumbers().size(), 3u);
    reply(_MSG_COPYAWARD, huntRecord(17, ring()));
    EXPECT_EQ(takeSentNumbers(), Texts{}) << "no second prize-list request";
    EXPECT_EQ(node("11002-1-500-1"), before);
    EXPECT_EQ(stackTags(), std::vector<int>{11002});
}

TEST_F(HuntTest, TheMoreRewardsWindowListsThePrizesAndItsIconsShowTheirTip) {
    open();
    press("11002-1-500-1-3-26");
    EXPECT_EQ(stackTags(), (std::vector<int>{11002, 14000}));
    ASSERT_TRUE(node("14000-190-192"));
    const std::string shown = dump();
    EXPECT_NE(shown.find("strdov00013"), std::string::npos) << "the title";
    EXPECT_NE(shown.find("Prize1"), std::string::npos) << "the first prize's name";
    EXPECT_NE(shown.find("strdov00014"), std::string::npos) << "the partner's row";
    // The count follows its key without a space, so strdov00009 with 5 pieces reads strdov000095,
    // and with 8 pieces strdov000098.
    EXPECT_NE(shown.find("strdov000095"), std::string::npos) << "the first row's count";
    EXPECT_NE(shown.find("strdov000098"), std::string::npos) << "the second row's count";
    const auto& goods = layerModule<TreasureHuntModule>()->m_MoreRewardInfo;
    ASSERT_EQ(goods.size(), 2u);
    // Drawing the rows writes each icon's tag back into its good. Rows count from 1, so the first
    // tag 100 means a base of 99, and the press below uses that same tag.
    EXPECT_EQ(goods[0].nPosition, 100u);
    EXPECT_EQ(goods[1].nPosition, 101u);
    press("14000-190-192-0-100");
    auto tip = ZUTypeCast::as<ItemTipWindow>(node("888888"));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getItemType(), prizeType(1));
    // Calls the handler directly while window 14000 stands; the stack must not gain a second one.
    run([] { layerModule<TreasureHuntModule>()->onClikcMoreRewardBtn(); });
    EXPECT_EQ(stackTags(), (std::vector<int>{11002, 14000})) << "one at a time";
    press("14000-99");
    EXPECT_EQ(stackTags(), std::vector<int>{11002});
}

TEST_F(HuntTest, CloseSendsTwentyOneOnceWithoutIndicatorAndNoNoticeWithEmptyBag) {
    open();
    close();
    EXPECT_EQ(takeSentNumbers(), Texts{"1182 u16:21"});
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(takeMessages(), Texts{});
    // The prize list goes with the hub, so rewardInof is null again after a close.
    EXPECT_FALSE(layerModule<TreasureHuntModule>()->rewardInof());
}

// All three owners share reply 10 and are told apart by the type byte. Types 10 and 20 carry empty
// lists here, so if either were stored as the hunt's, the two goods from open would be gone.
TEST_F(HuntTest, BoatsOrVasesListLeavesTheHuntListAlone) {
    open();
    reply(_MSG_EXCHANGESHOP, showMore(10, {}));
    reply(_MSG_EXCHANGESHOP, showMore(20, {}));
    ASSERT_TRUE(layerModule<TreasureHuntModule>()->rewardInof());
    EXPECT_EQ(layerModule<TreasureHuntModule>()->rewardInof()->size(), 2u);
}

TEST_F(HuntTest, TheHuntPagesButtonsCarryTheirCaptions) {
    open();
    const std::pair<const char*, const char*> captions[] = {
        {"11002-1-500-1-15", "str30110"}, {"11002-1-500-1-16", "str30111"}, {"11002-1-500-1-17", "str30112"},
        {"11002-1-500-1-18", "str30113"}, {"11002-1-500-1-30", "str30223"}, {"11002-1-500-1-55", "str30126"},
        {"11002-1-500-1-80", "str30178"}, {"11002-1-500-1-3-26", "strdov00008"}};
    for (const auto& [path, caption] : captions) EXPECT_EQ(text(path), caption) << path;
}

TEST_F(HuntTest, CutRepliesChangeNothing) {
    open();
    const auto before = hunt().mTreasureItem;
    BodyBuilder cut;
    // The count promises three prizes, but the body ends after the type and amount of the first,
    // before its position. Nothing of such a result may reach the stop fields.
    cut.u16(18).u32(1).u32(0).u32(0).u16(3).u32(prizeType(4)).u32(1);
    reply(_MSG_COPYAWARD, cut);
    EXPECT_EQ(hunt().m_huntEnd, 0);
    EXPECT_FALSE(hunt().m_isNeedStop);
    BodyBuilder shortList;
    // Announces five goods and brings four bytes, less than one 22-byte record. No whole record is
    // left, so the list held since open is replaced by none rather than kept.
    shortList.u8(10).u8(9).u8(5).u32(1);
    reply(_MSG_EXCHANGESHOP, shortList);
    EXPECT_FALSE(layerModule<TreasureHuntModule>()->rewardInof()) << "a cut list keeps only whole records";
    EXPECT_EQ(hunt().mTreasureItem, before);
}

// One press and its outcome. The keys, gold and money are what the hero holds; one, ten and
// moneyHunts are the hunts already made, which decide whether a question comes first and whether
// the money cap is reached. At most one of the three expected texts is filled in a row, and a row
// with none expects the press to be refused without a question or notice.
struct PriceCase {
    const char* what;
    int button;
    uint32_t keys, gold, money, one, ten, moneyHunts;
    const char* sent;          // the request, or "" for none
    const char* confirmation;  // the question asked, or ""
    const char* notice;        // the notice shown, or ""
};

TEST_F(HuntTest, TenHuntsShortOfGoldOfferTheRechargePrompt) {
    // Five keys are missing for ten hunts, which costs 50 gold. With 40 the hunt is refused and
    // the recharge prompt 788889 opens instead of the question 888889.
    bagItems(3901000020, 5);
    hero().heroInfo().dwEMoney = 40;
    open(0, 0, 0, 0);
    takeMessages();
    press("11002-1-500-1-16");
    EXPECT_TRUE(takeSentNumbers().empty());
    EXPECT_EQ(text("788889"), "str30127") << "the prompt's title";
    EXPECT_EQ(text("788889-2"), "str30128");
    EXPECT_EQ(text("788889-1"), "str30129") << "the recharge button";
}

TEST_F(HuntTest, HuntPrices) {
    // These texts carry placeholders so that the computed price and number show up in the question
    // and can be checked.
    host.text().set("str30130", "%d gold for %d keys?");
    host.text().set("str30180", "%d money?");
    const PriceCase cases[] = {
        {"3 keys: ten needs 70 gold", 16, 3, 70, 0, 0, 0, 0, "", "70 gold for 10 keys?", ""},
        {"0 keys: fifty needs 500", 17, 0, 500, 0, 0, 0, 0, "", "500 gold for 50 keys?", ""},
        {"12 keys: ten goes out", 16, 12, 0, 0, 0, 0, 0, "1182 u16:18 u32:10", "", ""},
        {"one asks first", 15, 0, 10, 0, 0, 0, 0, "", "10 gold for 1 keys?", ""},
        {"one made: at once", 15, 0, 10, 0, 1, 0, 0, "1182 u16:18 u32:1", "", ""},
        {"5 keys 40 gold: ten refused", 16, 5, 40, 0, 0, 0, 0, "", "", ""},
        {"money short", 30, 0, 0, 99999, 0, 0, 0, "", "", ""},
        {"money asks first", 30, 0, 0, 100000, 0, 0, 0, "", "100000 money?", ""},
        {"money after one", 30, 0, 0, 100000, 0, 0, 1, "1182 u16:22 u32:1", "", ""},
        {"money cap", 30, 0, 0, 100000, 0, 0, 5, "", "", "str30224"},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows must not inherit keys: the first row's three would change the price of the second.
        host.bag().clear();
        if (c.keys) bagItems(3901000020, c.keys);
        hero().heroInfo().dwEMoney = c.gold;
        hero().heroInfo().dwMoney = c.money;
        // The arguments are not in the order of the struct: ten goes first and one third.
        open(c.ten, 0, c.one, c.moneyHunts);
        // Drains what opening may have shown, so that only the press's own notice is compared.
        takeMessages();
        press("11002-1-500-1-" + std::to_string(c.button));
        const Texts sent = takeSentNumbers();
        // The first character of an empty string is its terminator, so "" turns into an empty list
        // and not into a list holding one empty text.
        EXPECT_EQ(sent, *c.sent ? Texts{c.sent} : Texts{});
        EXPECT_EQ(node("888889") ? confirmation() : "", c.confirmation);
        EXPECT_EQ(takeMessages(), *c.notice ? Texts{L(c.notice)} : Texts{}) << "the notice, or none";
        if (node("888889")) run([] { REMOVE_CTRL_BY_TAG(888889); });
        // The question does not close with the hub. Left standing, it would be found again in the
        // next row and read as that row's confirmation.
        if (NodePtr n = node("888889")) n->removeFromParentAndCleanup(true);
        close();
        // Closing sends its own request, which would otherwise be the first one the next row sees.
        host.senderState().clearSent();
    }
}

// Button 0 of the question is no and button 1 is yes. After a no the hunt button must ask again,
// so the refusal may not leave the page locked.
TEST_F(HuntTest, ConfirmedHuntStartsTheSpinAndSendsNoOnNothing) {
    hero().heroInfo().dwEMoney = 10;
    open();
    press("11002-1-500-1-15");
    press("888889-0");
    EXPECT_EQ(takeSentNumbers(), Texts{});
    EXPECT_FALSE(hunt().m_spinTimer.running());
    press("11002-1-500-1-15");
    press("888889-1");
    EXPECT_EQ(takeSentNumbers(), Texts{"1182 u16:18 u32:1"});
    EXPECT_TRUE(hunt().m_spinTimer.running());
}

// The question belongs to no page, so its yes can arrive when the hub that asked is gone. The
// request must still go out, but the spin may not be remembered and started in the hub opened
// next.
TEST_F(HuntTest, AHuntConfirmedAfterTheHubClosedSpinsNothingInTheNextHub) {
    hero().heroInfo().dwEMoney = 10;
    open();
    press("11002-1-500-1-15");
    ASSERT_TRUE(node("888889")) << "the shared question outlives the hub";
    close();
    EXPECT_EQ(takeSentNumbers(), Texts{"1182 u16:21"});
    press("888889-1");
    EXPECT_EQ(takeSentNumbers(), Texts{"1182 u16:18 u32:1"}) << "the hunt still goes out";
    open();
    tick(1);
    EXPECT_EQ(lit(), 0) << "no spin runs in a hub that started none";
    press("11002-1-500-1-15");
    EXPECT_EQ(confirmation(), "str30130") << "its buttons answer";
}

// Position 3 comes twice and is kept once, in order of first arrival. The ring's running light
// covers slots 1 to 10 only, so a result holding the centre, 11, stops the light on 10 and keeps
// 11 as the real end. Without an 11 the two ends are equal, as the second reply shows with 9.
TEST_F(HuntTest, ResultListsDistinctPositionsAndStopsOnTheGrandPrize) {
    open();
    reply(_MSG_COPYAWARD, huntRecord(18, {{prizeType(3), 1, 3}, {prizeType(7), 1, 7}, {prizeType(3), 1, 3},
                                          {prizeType(11), 1, 11}, {prizeType(5), 1, 5}}));
    EXPECT_EQ(hunt().m_huntRlt, (std::vector<uint32_t>{3, 7, 11, 5}));
    EXPECT_EQ(hunt().m_realHuntEnd, 11);
    EXPECT_EQ(hunt().m_huntEnd, 10);
    reply(_MSG_COPYAWARD, huntRecord(18, {{prizeType(4), 1, 4}, {prizeType(9), 1, 9}}));
    EXPECT_EQ(hunt().m_huntEnd, 9);
    EXPECT_EQ(hunt().m_realHuntEnd, 9);
}

// Hunts with keys in plenty: 100 keys cover a press of ten without a gold question, so each press
// starts the spin directly.
class HuntSpin : public HuntTest {
protected:
    void SetUp() override {
        HuntTest::SetUp();
        bagItems(3901000020, 100);
        open();
    }
    // Presses a hunt and answers with the positions at once; gives the lit slot after each step.
    void huntAndAnswer(const std::vector<uint32_t>& positions, int button = 16) {
        press("11002-1-500-1-" + std::to_string(button));
        std::vector<Prize> prizes;
        for (uint32_t p : positions) prizes.push_back({prizeType(p), 1, p});
        reply(_MSG_COPYAWARD, huntRecord(18, prizes));
        // Drops the hunt's own request, which huntsLive would otherwise take for the answer to its
        // press.
        host.senderState().clearSent();
    }
    // Finds out whether the hunt buttons answer by pressing the single hunt and looking for a
    // request. When they do, the hub is closed and opened again, so nodes and spin state from
    // before the call are gone; use it after the other checks.
    bool huntsLive() {
        press("11002-1-500-1-15");
        const bool live = !takeSentNumbers().empty();
        if (live) {  // the spin this press began goes with the window
            close();
            open();
        }
        return live;
    }
};

// The whole course for stop slot 7. Eleven fast steps of 0.1 s go round once and end on slot 1,
// two more reach slot 3, four before the stop, and four slowing steps light 4, 5, 6 and 7. A
// second later the effects and flights begin, and another second later the flights are gone.
TEST_F(HuntSpin, TenHuntTimelineToTheFlights) {
    huntAndAnswer({2, 7});
    for (int step = 1; step <= 11; ++step) {
        tick(0.1);
        EXPECT_EQ(lit(), (step - 1) % 10 + 1) << "step " << step;
    }
    tick(0.1);
    EXPECT_EQ(lit(), 2);
    tick(0.1);
    EXPECT_EQ(lit(), 3) << "the slowing point of stop slot 7";
    const double gaps[] = {0.1, 0.3, 0.5, 0.7};
    int expect = 4;
    for (double gap : gaps) {
        // Stops 0.01 s short of the step, so a gap that is too short fails as well as one that is
        // too long.
        tick(gap - 0.01);
        EXPECT_EQ(lit(), expect - 1) << "not yet";
        tick(0.01);
        EXPECT_EQ(lit(), expect++);
    }
    EXPECT_FALSE(node("11002-1-500-1-2-101"));
    tick(1);
    EXPECT_TRUE(node(slot(7) + "-8888")) << "the won slots light with their effects";
    // One flight for each won position: 101 and 102 stand for the two prizes at 2 and 7.
    EXPECT_TRUE(node("11002-1-500-1-2-101"));
    EXPECT_TRUE(node("11002-1-500-1-2-102"));
    EXPECT_FALSE(huntsLive()) << "dead while the prizes fly";
    tick(1);
    EXPECT_FALSE(node("11002-1-500-1-2-101"));
    EXPECT_TRUE(huntsLive());
}

TEST_F(HuntSpin, SlowingPointsOfStopSlotsThreeFourFive) {
    // The slowing point lies four slots before the stop on a ring of ten and wraps below 1: 3 - 4
    // + 10 = 9, 4 - 4 + 10 = 10, and 5 - 4 = 1 needs no wrap.
    const std::pair<uint32_t, int> cases[] = {{3, 9}, {4, 10}, {5, 1}};
    for (const auto& [stop, point] : cases) {
        SCOPED_TRACE(stop);
        huntAndAnswer({stop});
        tick(1.1);  // eleven counted steps: the stop is taken
        int reached = 0;
        // Ten steps are one full round, so a point not met by then is not on the ring.
        for (int i = 0; i < 10 && !reached; ++i) {
            tick(0.1);
            if (lit() == point) reached = point;
        }
        ASSERT_EQ(reached, point);
        tick(0.1);
        EXPECT_EQ(lit(), point % 10 + 1) << "the first slowing step after 0.1 s";
        tick(0.29);
        EXPECT_EQ(lit(), point % 10 + 1) << "the next one only after 0.3 s";
        close();
        open();
    }
}

// Positions past the ring, up to the largest 32-bit value, take no slot: the ring shows the prizes
// it has, and a stop past the ring is approached as one at 20 is (its slowing point never lights)
// until the window goes.
TEST_F(HuntSpin, PositionsPastTheRingTakeNoSlotAndAreApproachedAsAnyPastTheRing) {
    // Beside the plain 20 these are the largest signed 32-bit value, the first one above it and
    // the largest unsigned one, where a narrowing to int would turn negative.
    for (uint32_t past : {20u, 2147483647u, 2147483648u, 4294967295u}) {
        SCOPED_TRACE(past);
        reply(_MSG_COPYAWARD, huntRecord(17, {{prizeType(3), 1, 3}, {prizeType(4), 1, past}}));
        ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node(slot(3))));
        EXPECT_FALSE(ZUTypeCast::as<ZUButton>(node(slot(3)))->getTitleImage().empty()) << "the ring's own prize";
        press("11002-1-500-1-16");
        reply(_MSG_COPYAWARD, huntRecord(18, {{prizeType(4), 1, past}}));
        host.senderState().clearSent();
        // Compared as 64 bits, because 4294967295 does not fit a 32-bit int and has to arrive
        // unchanged.
        EXPECT_EQ(hunt().m_realHuntEnd, int64_t{past});
        EXPECT_EQ(hunt().m_huntEnd, int64_t{past});
        tick(1.1);  // the stop is taken
        // The eleven counted steps left slot 1 lit, and twenty more bring the light back to it.
        // The light still running here is what shows that no slowing began.
        for (int i = 0; i < 20; ++i) tick(0.1);
        EXPECT_EQ(lit(), 1) << "twenty approach steps go round the ring twice";
        EXPECT_TRUE(hunt().m_spinTimer.running());
        close();
        EXPECT_FALSE(hunt().m_spinTimer.running());
        open();
    }
}

TEST_F(HuntSpin, GrandPrizeStopsOnTenThenMovesToTheCentre) {
    huntAndAnswer({4, 11});
    // Slot 6 is due 0.5 s after the eleventh step and slot 10 another 1.6 s later, 3.2 s in all.
    // The ticks add up to 3.3 s, so each check below falls 0.1 s after its event.
    tick(1.1 + 0.6);  // eleven steps, then the approach to slot 6
    tick(0.1 + 0.3 + 0.5 + 0.7);
    EXPECT_EQ(lit(), 10);
    tick(1);
    EXPECT_EQ(lit(), 11) << "the centre a second later";
    // The move to the centre has a pause of its own, so the effect on slot 11 comes a second after
    // the light.
    EXPECT_FALSE(node(slot(11) + "-8888"));
    tick(1);
    EXPECT_TRUE(node("11002-1-500-1-2-101"));
    EXPECT_TRUE(node("11002-1-500-1-2-102"));
}

TEST_F(HuntSpin, GivesUpAtTheHundredFiftiethStepAndALateResultStartsNothing) {
    press("11002-1-500-1-16");
    host.senderState().clearSent();
    // At 0.1 s a step, 14.95 s lie between step 149 and step 150; the next tick crosses 15 s,
    // where the spin gives up.
    tick(14.95);
    EXPECT_NE(lit(), 0) << "the 149th step";
    tick(0.1);
    EXPECT_EQ(lit(), 0) << "the ring is cleared";
    EXPECT_FALSE(hunt().m_spinTimer.running());
    // The result comes after the spin was given up. It may neither light the ring again nor leave
    // the buttons dead.
    reply(_MSG_COPYAWARD, huntRecord(18, {{prizeType(6), 1, 6}}));
    tick(5);
    EXPECT_EQ(lit(), 0);
    EXPECT_TRUE(huntsLive());
}

TEST_F(HuntSpin, CloseDuringThePauseLeavesNoEffect) {
    huntAndAnswer({7});
    // These add up to the 2.9 s at which slot 7 is lit for good, so the close falls into the
    // one-second pause before the effects.
    tick(1.1 + 0.2 + 0.1 + 0.3 + 0.5 + 0.7);
    EXPECT_EQ(lit(), 7);
    close();
    open();
    tick(3);
    EXPECT_FALSE(node("11002-1-500-1-2-101"));
    EXPECT_FALSE(node(slot(7) + "-8888"));
}

// The spin passes through several phases, each driven by a timer. Whatever the phase, one
// scheduler entry more than at rest is expected, and closing the hub must remove it, or its
// callback would run on into the next window.
TEST_F(HuntSpin, EveryTimerOfTheSpinGoesWithTheHub) {
    struct Case {
        const char* what;
        double after;  // seconds of spin before the close
    } cases[] = {{"the fast steps", 0.5}, {"the slowing", 1.25}, {"the pause before the effect", 1.1 + 0.2 + 0.1 + 0.3 + 0.5 + 0.7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t idle = host.scheduler().entryCount();
        huntAndAnswer({7});
        tick(c.after);
        ASSERT_EQ(host.scheduler().entryCount(), idle + 1);
        close();
        EXPECT_EQ(host.scheduler().entryCount(), idle);
        open();
        tick(3);
        EXPECT_EQ(lit(), 0) << "the new window stands still";
        EXPECT_FALSE(node(slot(7) + "-8888"));
    }
}

TEST_F(HuntSpin, NothingToFlyEndsTheSpinWithTheButtonsLive) {
    // The result names position 7, but the page no longer holds a prize there, so no flight starts
    // whose end could wake the buttons. The spin has to do it itself.
    hunt().mTreasureItem.erase(7);
    huntAndAnswer({7});
    tick(1.1 + 0.2 + 0.1 + 0.3 + 0.5 + 0.7 + 1);
    EXPECT_FALSE(node("11002-1-500-1-2-101"));
    EXPECT_TRUE(huntsLive());
}

TEST_F(HuntSpin, ResultWithoutKnownPrizeEndsAtOnce) {
    press("11002-1-500-1-16");
    tick(0.3);
    // The position is a good one; it is the item type 42 that is not a known prize. The ring is
    // cleared without slowing down.
    reply(_MSG_COPYAWARD, huntRecord(18, {{42, 1, 3}}));
    EXPECT_EQ(lit(), 0);
    EXPECT_FALSE(hunt().m_spinTimer.running());
    host.senderState().clearSent();
    EXPECT_TRUE(huntsLive());
}

}  // namespace

namespace {

TEST_F(HuntTest, FreeMoneyHuntsOfTheEventNeedNoMoney) {
    loadModules({"ActivityAll"});
    host.text().set("str21207", "Use a free hunt?");
    // With no money held, a request in this test can come only from the free-hunt rule.
    hero().heroInfo().dwMoney = 0;
    struct Case {
        const char* what;
        bool event;
        uint32_t free;
        const char* sent;
        const char* confirmation;
    };
    const Case cases[] = {
        {"no event: the money rule", false, 3, "", ""},
        {"event, three free: asked first", true, 3, "", "Use a free hunt?"},
        {"event, two free: at once", true, 2, "1182 u16:22 u32:1", ""},
        {"event, none free: the money rule", true, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.event) subMessage(LuaData_USERINFO_OPERATING_ACTIVITIES, operatingEvent(10085, S_WONDERFULEVENT_TYPE_RMB_XUNBAO));
        // Sets the free count before the hub opens, so the page is built with it.
        reply(_MSG_COPYAWARD, BodyBuilder().u16(26).u8(c.free));
        open();
        press("11002-1-500-1-30");
        EXPECT_EQ(takeSentNumbers(), *c.sent ? Texts{c.sent} : Texts{});
        EXPECT_EQ(node("888889") ? confirmation() : "", c.confirmation);
        if (NodePtr n = node("888889")) n->removeFromParentAndCleanup(true);
        close();
        host.senderState().clearSent();
    }
}

}  // namespace
