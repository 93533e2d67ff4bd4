/*
 * Drives the awakening window, tag 6006, with presses, drags, timer ticks and host reports, and
 * checks the requests, messages and windows that follow. The fixture puts fate grids into the
 * host's temporary bag; the window learns of them when it opens, when Hunter2_saveItem rereads the
 * host's list, or through arrival and deletion reports. Reported arrivals wait in a queue that a
 * timer drains, so a test reports, ticks and then looks at the cells. Checks of sent requests and
 * messages cover what came since the previous check, so their order within a test matters. A
 * second, small fixture covers the VIP prompt's two buttons.
 */
#include "host/game/pay.h"
#include "layer/fategrid/fategrid_fixture.h"

#include "host/kit/action_node.h"
#include "host/sys/scheduler.h"
#include "layer/event/event.h"
#include "tests/support/operating_events.h"

namespace {

// Place 500 + n is drawn in the cell with tag 22 + n: place 500 is cell 22, and place 515, the
// last with a cell, is cell 37. The helpers that add fate grids change the host alone; a window
// that is already open shows them after a report or a reread.
class Awakening : public FateGridTest {
protected:
    // A fate grid in the temporary bag at place 500 + n, listed by the host.
    BagItem& held(uint32_t id, int n, uint32_t type = 1800100007) {
        BagItem& item = grid(id, type, TMP_HUNT_GRID_BEGINPLACE + n);
        // Creating the item does not list it: the id has to be entered in the host's temporary
        // list as well, which is where the window reads what is held.
        host.bag().addTmpHunterItem(id);
        return item;
    }
    // Ids and places run in step, so fill(16) makes ids 100 to 115 in places 500 to 515, one for
    // each cell.
    void fill(int count, uint32_t firstId = 100) {
        for (int n = 0; n < count; ++n) held(firstId + n, n);
    }
    static std::string cellPath(int cell) { return "6006-" + std::to_string(cell); }
    // A filled cell holds a child that carries the cell's own tag again, so cell 22 is filled when
    // node 6006-22-22 exists.
    bool drawn(int cell) const { return node(cellPath(cell) + "-" + std::to_string(cell)) != nullptr; }
    std::shared_ptr<ZUButton> button(int tag) const { return ZUTypeCast::castNodeToButton(node("6006-" + std::to_string(tag))); }
    // Runs the handler the host calls by name for an arrival. It queues the id; the cell is drawn
    // at a later tick of the arrival timer.
    void arrive(uint32_t id) { callWithId("Hunter2_addHunter", id); }
    // Unlike an arrival, a deletion takes effect at once, without a tick.
    void leave(uint32_t id) { callWithId("Hunter2_deleteItem", id); }
    std::string pointText() const { return text(std::to_string(kPointSlotTag)); }
    // One firing of the arrival timer: it asks for 0.01 s, the host's scheduler fires it once a frame.
    void nextTick() { tick(Scheduler::kFrame); }
};

TEST_F(Awakening, OpensAboveTheFateGridWindowWithTheHeldFateGrids) {
    hero().heroInfo().dwCurrency6 = 12;
    hero().heroInfo().dwEMoney = 7;
    held(100, 0);
    held(101, 15, 1800100004);
    held(102, 16);  // held and counted, in no cell
    BagItem& wornOne = held(103, 1);
    // Changed after the item was listed, so id 103 is still in the host's list when the window
    // opens; its position alone keeps it out, and three are counted, not four.
    wornOne.position = 51;  // a worn one is not held here
    openAwakening();
    EXPECT_EQ(stackTags(), (std::vector<int>{6004, 6006}));
    EXPECT_EQ(awakening().m_tableItem, (std::vector<uint32_t>{100, 101, 102}));
    EXPECT_EQ(awakening().m_countTmpBagHunter, 3u);
    EXPECT_TRUE(drawn(22));
    EXPECT_TRUE(drawn(37));
    EXPECT_FALSE(drawn(23));
    EXPECT_EQ(text("6006-4"), "100000");
    EXPECT_EQ(text("6006-6"), "12");
    EXPECT_EQ(text("6006-10008"), "7");
    ASSERT_TRUE(node("6006-10002"));
    EXPECT_EQ(node("6006-10002")->getScaleX(), 0.5);
    EXPECT_EQ(node("6006-10050"), nullptr) << "the first-time mark goes unless the flag is 1";
    // The quality-4 fate grid: its name keeps the label's colour, its tip has no pick-up button.
    press("6006-37-37-1-2037");
    // The press found a tip, so the missing button below comes from the fate grid's quality and
    // not from a press that did nothing.
    ASSERT_NE(tip(), nullptr);
    EXPECT_EQ(node("888888-0"), nullptr);
    press("6006-22-22-1-2022");
    EXPECT_EQ(text("888888-0"), L("str9164"));
    press("888888-0");
    // The pick-up names the fate grid by its id, 100, and not by its cell.
    EXPECT_EQ(sentNumbers(), Texts{"1009 u16:59 u32:100 u8:0"});
}

TEST_F(Awakening, TheFirstTimeMarkStaysWhileTheFirstAwakeningFlagIsOne) {
    // The reply sets the flag before the window is built, since opening is what takes the mark
    // away.
    hunterReply(8, 1);
    openAwakening();
    EXPECT_NE(node("6006-10050"), nullptr);
    // Neither an arrival with id 0 nor a real one that gets drawn may remove the mark while the
    // flag is 1.
    arrive(0);
    held(100, 0);
    arrive(100);
    nextTick();
    EXPECT_NE(node("6006-10050"), nullptr);
}

TEST_F(Awakening, OnlyTheLitMasterTakesAPress) {
    openAwakening();
    // Before any mask the masters stand as built and do nothing.
    press("6006-10");
    EXPECT_EQ(sentNumbers(), Texts{});
    // Bit k - 1 of the mask stands for master k, and the lowest set bit wins: 0b01010 has bits 1
    // and 3, so master 2 is lit and master 4 is not. 0xFFFFFFE0 has its low five bits clear, so
    // bits above them light nobody.
    struct Case {
        uint32_t mask;
        int lit;  // 0 none
    } cases[] = {{0, 0}, {0xFFFFFFE0u, 0}, {0b01010, 2}, {0b00001, 1}, {0b10000, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        run([&] { awakening().Hunter2_refreshHunterGetWnd(c.mask); });
        for (int k = 1; k <= 5; ++k) {
            // The masters' buttons have tags 10 to 14, so master k is 9 + k.
            auto master = button(9 + k);
            ASSERT_NE(master, nullptr);
            EXPECT_EQ(master->getIsTouchEnabled(), k == c.lit) << k;
            // The lit and the plain image differ in their prefix: master 2 is img/3200002.png when
            // lit and img/3100002.png otherwise.
            const std::string image = std::string(k == c.lit ? "img/32" : "img/31") + "0000" + std::to_string(k) + ".png";
            EXPECT_EQ(master->getBackgroundImage(), RES(image)) << k;
        }
    }
    // The last mask, 0b10000, is still in force, so master 5 takes the press and its number ends
    // the request.
    press("6006-14");
    EXPECT_EQ(sentNumbers(), Texts{"1704 u16:1 u8:0 u8:5"});
}

TEST_F(Awakening, AMasterRefusesAFullBagAndShortMoney) {
    openAwakening();
    run([&] { awakening().Hunter2_refreshHunterGetWnd(0b00001); });
    // Master 1 costs 5000: one less brings the prompt and sends nothing, the exact sum is enough.
    struct Case {
        uint32_t money;
        Texts sent;
        bool prompt;
    } cases[] = {{4999, {}, true}, {5000, {"1704 u16:1 u8:0 u8:1"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        hero().heroInfo().dwMoney = c.money;
        press("6006-10");
        EXPECT_EQ(sentNumbers(), c.sent);
        EXPECT_EQ(pointText(), c.prompt ? L("str0354") : "");
        if (c.prompt) {
            EXPECT_EQ(text("788889-1"), L("str0457"));
            // The prompt has to go before the next case, or its press and its text check would
            // meet the old one.
            press("788889-0");
        }
        // Clears the waiting indicator a sent request may have left, so that the next press starts
        // from the same state.
        ZUActivityIndicator::close();
    }
    // The price depends on the master: 59999 would pay master 1 many times over and is still short
    // for master 5.
    hero().heroInfo().dwMoney = 59999;
    run([&] { awakening().Hunter2_refreshHunterGetWnd(0b10000); });
    press("6006-14");
    EXPECT_EQ(pointText(), L("str0354"));
    press("788889-0");
    // Sixteen held: refused before the money is looked at.
    hero().heroInfo().dwMoney = 0;
    fill(16);
    // fill changed only the host; this makes the open window take over the sixteen.
    run([&] { awakening().Hunter2_saveItem(); });
    press("6006-14");
    EXPECT_EQ(takeMessages(), Texts{L("str9174")});
    // With no money and a full bag, the full-bag message alone appears, which proves the order of
    // the two checks.
    EXPECT_EQ(node("788889"), nullptr);
}

TEST_F(Awakening, TheMoneyPromptsOkClosesBothWindowsByTagAndOpensTheCoinWindow) {
    loadModules({"cornucopia"});
    hero().heroInfo().dwMoney = 0;
    openAwakening();
    // A window above the two does not make the OK close the wrong ones.
    auto other = ZUWindow::window();
    other->setTag(4242);
    // The stack is now 6004, 6006, 4242. Closing the top two windows instead of the two tags would
    // take 4242 and leave 6004.
    pushWindowOf(other);
    run([&] { awakening().onFastHuntBtnClick(); });
    ASSERT_EQ(pointText(), L("str0354"));
    press("788889-1");
    EXPECT_EQ(node("788889"), nullptr);
    // Window 4242 keeps its place and the coin window, 9002, opens above it.
    EXPECT_EQ(stackTags(), (std::vector<int>{4242, 9002}));
    EXPECT_EQ(sentNumbers(), Texts{"1706 u16:76"});
}

TEST_F(Awakening, TheMoneyPromptsOtherButtonOnlyTakesItAway) {
    hero().heroInfo().dwMoney = 0;
    openAwakening();
    run([&] { awakening().onFastHuntBtnClick(); });
    ASSERT_EQ(pointText(), L("str0354"));
    // Button 0 is the refusing one: unlike button 1, it leaves both windows open and sends
    // nothing.
    press("788889-0");
    EXPECT_EQ(node("788889"), nullptr);
    EXPECT_EQ(stackTags(), (std::vector<int>{6004, 6006}));
    EXPECT_EQ(sentNumbers(), Texts{});
}

TEST_F(Awakening, TheFastAwakeningAsksOnceARunAndOnlyWhenTheQuestionShows) {
    // The fast awakening needs 2000000: one less gives the money prompt, and the question is not
    // reached, so it stays unspent.
    hero().heroInfo().dwMoney = 1999999;
    openAwakening();
    press("6006-10018");
    EXPECT_EQ(pointText(), L("str0354"));
    press("788889-0");
    hero().heroInfo().dwMoney = 2000000;
    // Behind another dialog the question cannot show: nothing goes, and the next press asks.
    run([] { luashowConfirmationWindow("other", WIN_YES_NO); });
    press("6006-10018");
    EXPECT_EQ(sentNumbers(), Texts{});
    // The flag drops when the question really shows, not at the press, so a press behind another
    // dialog does not use it up.
    EXPECT_TRUE(awakening().m_isFirstTimeClick);
    answer(0);
    press("6006-10018");
    EXPECT_EQ(confirmation(), L("str30149"));
    // Even a refusal spends the question. After reopening, the same press sends the request
    // straight away.
    answer(0);
    EXPECT_EQ(sentNumbers(), Texts{});
    press("6006-20");  // closed and opened again: the question is spent for the run
    press("6004-4");
    press("6006-10018");
    EXPECT_EQ(sentNumbers(), Texts{"1704 u16:9"});
}

TEST_F(Awakening, CapacitiesAre16And14ForTheFastAwakening) {
    hero().heroInfo().dwMoney = 5000000;
    hero().setVipLev(5);
    // This flag and the one below are cleared beforehand, so that neither the fast nor the ingot
    // awakening stops to ask and the capacity alone decides.
    awakening().m_isFirstTimeClick = false;
    hero().setFirstHuntFlag(false);
    openAwakening();
    run([&] { awakening().Hunter2_refreshHunterGetWnd(1); });
    // At 13 held all four buttons send. At 14 the fast awakening refuses with its own text while
    // the other three still go. At 16 all four refuse.
    struct Case {
        int held;
        Texts sent, messages;
    } cases[] = {
        {13, {"1704 u16:9", "1704 u16:1 u8:0 u8:1", "1704 u16:2", "1704 u16:1 u8:0 u8:6"}, {}},
        {14, {"1704 u16:1 u8:0 u8:1", "1704 u16:2", "1704 u16:1 u8:0 u8:6"}, {L("str30150")}},
        {16, {}, {L("str30150"), L("str9174"), L("str9174"), L("str9174")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        // The host's list is emptied first, so that held is the whole number and not an addition
        // to the previous case.
        host.bag().clear();
        fill(c.held);
        run([&] { awakening().Hunter2_saveItem(); });
        // The order of the paths is the order expected above: fast, master 1, one-key, ingot.
        for (const char* path : {"6006-10018", "6006-10", "6006-10016", "6006-10021"}) {
            press(path);
            ZUActivityIndicator::close();
        }
        EXPECT_EQ(sentNumbers(), c.sent);
        EXPECT_EQ(takeMessages(), c.messages);
        // A one-key request sets this flag; it is reset so that the next case does not begin in
        // the middle of a one-key run.
        awakening().m_oneKeyGetHunterFlg = false;
    }
}

// The held list holds each fate grid once and only those the host still holds.
TEST_F(Awakening, TheCapacityCountsWhatIsThere) {
    hero().heroInfo().dwMoney = 100000;
    fill(15);
    openAwakening();
    run([&] { awakening().Hunter2_refreshHunterGetWnd(1); });
    arrive(100);  // reported again while held: not counted twice
    nextTick();
    EXPECT_EQ(awakening().m_countTmpBagHunter, 15u);
    run([&] { awakening().Hunter2_saveItem(); });  // the host's list again
    EXPECT_EQ(awakening().m_tableItem.size(), 15u);
    // Place 515 is the last free cell: with this arrival the count goes from 15 to the limit of
    // 16.
    held(200, 15);
    arrive(200);
    nextTick();
    EXPECT_EQ(awakening().m_countTmpBagHunter, 16u);
    press("6006-10");
    EXPECT_EQ(takeMessages(), Texts{L("str9174")});
    host.bag().removeItem(101);  // gone without a report
    press("6006-10");
    // The press counts again against the host: 101 is gone, 15 are left, so the request goes
    // although no deletion was reported.
    EXPECT_EQ(sentNumbers(), Texts{"1704 u16:1 u8:0 u8:1"});
    EXPECT_EQ(awakening().m_countTmpBagHunter, 15u);
}

TEST_F(Awakening, TheOneKeyAwakeningNeedsVipFiveOrItsEvent) {
    openAwakening();
    hero().setVipLev(4);
    host.text().set("str3173", "VIP %d");
    press("6006-10016");
    EXPECT_EQ(pointText(), "VIP 5");
    EXPECT_EQ(text("788889-1"), L("str20030"));
    press("788889-1");  // OK: the recharge entry, and the prompt goes
    EXPECT_EQ(node("788889"), nullptr);
    EXPECT_EQ(ZUPay::getSingleton()->calls(), Texts{"ShowPlatformPayWnd"});
    EXPECT_EQ(sentNumbers(), Texts{});

    loadModules({"ActivityAll"});
    // The hero is still at VIP 4; the running event alone lets the next press through.
    subMessage(LuaData_USERINFO_OPERATING_ACTIVITIES, operatingEvent(10082, S_WONDERFULEVENT_TYPE_HUNTFAST));
    press("6006-10016");
    EXPECT_EQ(sentNumbers(), Texts{"1704 u16:2"});
    EXPECT_TRUE(awakening().m_oneKeyGetHunterFlg);
}

TEST_F(Awakening, TheIngotAwakeningAsksUntilConfirmedOnce) {
    // The three texts carry different digits, so the result tells which key was chosen and whether
    // the cost, 200, was formatted in.
    host.text().set("str21006", "[6 %d]");
    host.text().set("str21007", "[7 %d]");
    host.text().set("str8171", "[8 %d]");
    openAwakening();
    hero().setVipLev(4);
    press("6006-10021");
    EXPECT_EQ(pointText(), "[6 %d]") << "locked: the VIP prompt, not formatted";
    press("788889-0");
    // The unlock opens the ingot awakening at VIP 4. The text is the same key as the locked
    // prompt, now as a question and with its number filled in.
    host.mapLayerState().setUnlocked(UNLOCK_TYPE_EMONEYHURT, true);
    press("6006-10021");
    EXPECT_EQ(confirmation(), "[6 200]");
    answer(0);
    hero().setVipLev(5);
    press("6006-10021");
    EXPECT_EQ(confirmation(), "[8 200]");
    answer(0);
    hunterReply(8, 1);
    loadModules({"ActivityAll"});
    subMessage(LuaData_USERINFO_OPERATING_ACTIVITIES, operatingEvent(10081, S_WONDERFULEVENT_TYPE_HUNTHALF));
    press("6006-10021");
    // The running event outranks VIP 5: its text replaces the str8171 one and gets an extra line.
    EXPECT_EQ(confirmation(), "[7 200]_" + L("str20085"));
    EXPECT_EQ(sentNumbers(), Texts{});
    answer(1);
    EXPECT_EQ(sentNumbers(), Texts{"1704 u16:1 u8:0 u8:6"});
    // Confirming, unlike the refusals above, clears the flag, so the next press sends at once
    // without a question.
    EXPECT_FALSE(hero().getFirstHuntFlag());
    ZUActivityIndicator::close();
    press("6006-10021");
    EXPECT_EQ(node("888889"), nullptr);
    EXPECT_EQ(sentNumbers(), Texts{"1704 u16:1 u8:0 u8:6"});
}

TEST_F(Awakening, ArrivalsAreDrawnOneATickWithTheirMasksAndBusyButtons) {
    hero().setVipLev(5);
    openAwakening();
    press("6006-10016");  // the one-key awakening
    EXPECT_EQ(sentNumbers(), Texts{"1704 u16:2"});
    ZUActivityIndicator::close();
    for (int n = 0; n < 3; ++n) held(100 + n, n);
    // Masks queue up beside the arrivals and are used in the same order. Three arrivals meet two
    // masks here, so the third is drawn without a new one.
    hunterReply(0, 0b00001);
    hunterReply(0, 0b00100);
    for (int n = 0; n < 3; ++n) arrive(100 + n);
    EXPECT_FALSE(drawn(22)) << "nothing before the first tick";
    // While the queue drains, the one-key awakening, the one-key swallow and the ingot awakening
    // only tell that they are busy; the masters and the fast awakening still act.
    for (const char* busy : {"6006-10016", "6006-10017", "6006-10021"}) press(busy);
    EXPECT_EQ(takeMessages(), (Texts{L("str3164"), L("str3164"), L("str3164")}));
    EXPECT_EQ(sentNumbers(), Texts{});
    nextTick();
    EXPECT_TRUE(drawn(22));
    EXPECT_FALSE(drawn(23));
    ASSERT_TRUE(button(10));
    EXPECT_TRUE(button(10)->getIsTouchEnabled()) << "the first mask with the first arrival";
    nextTick();
    EXPECT_TRUE(drawn(23));
    // The second mask, 0b00100, has bit 2 set, which is master 3 with tag 12.
    ASSERT_TRUE(button(12));
    EXPECT_TRUE(button(12)->getIsTouchEnabled());
    EXPECT_TRUE(awakening().m_arrivalTimer.running());
    nextTick();
    EXPECT_TRUE(drawn(24));
    EXPECT_FALSE(awakening().m_arrivalTimer.running()) << "the queue is empty: the timer stops";
    EXPECT_EQ(awakening().m_countTmpBagHunter, 3u);
    press("6006-10017");
    EXPECT_EQ(sentNumbers(), Texts{"1704 u16:3 u8:0 u32:1"}) << "handlers back";
    EXPECT_EQ(takeMessages(), Texts{});
}

TEST_F(Awakening, AnArrivalTheHostNoLongerHoldsIsDroppedAndAClosedWindowDropsTheQueue) {
    openAwakening();
    // The host holds no item 555, so the tick drops it without counting or drawing it.
    arrive(555);
    nextTick();
    EXPECT_EQ(awakening().m_countTmpBagHunter, 0u);
    for (int n = 0; n < 4; ++n) held(100 + n, n);
    for (int n = 0; n < 4; ++n) arrive(100 + n);
    // One of the four is drawn and three are still queued when the window closes, so the close has
    // something to discard.
    nextTick();
    press("6006-20");
    EXPECT_EQ(stackTags(), std::vector<int>{6004});
    EXPECT_TRUE(awakening().m_tableAllItem.empty());
    EXPECT_FALSE(awakening().m_arrivalTimer.running());
}

TEST_F(Awakening, APickUpLeavesItsCellWhenTheHostReportsIt) {
    held(100, 0);
    openAwakening();
    press("6006-22-22-1-2022");
    press("888888-0");
    EXPECT_EQ(sentNumbers(), Texts{"1009 u16:59 u32:100 u8:0"});
    EXPECT_TRUE(indicatorShown());
    // The reply ends the waiting only. The cell stays filled until the host reports the deletion,
    // so the two must not be merged.
    reply(_MSG_ITEM, BodyBuilder().u16(ITEMACT_TMPBAG_PICKUP).u32(100).u8(0));
    EXPECT_FALSE(indicatorShown());
    EXPECT_TRUE(drawn(22));
    leave(100);
    EXPECT_FALSE(drawn(22));
    EXPECT_EQ(awakening().m_countTmpBagHunter, 0u);
    leave(100);  // again: held by the host, in no list: nothing
    EXPECT_EQ(awakening().m_countTmpBagHunter, 0u);
}

TEST_F(Awakening, ADragBetweenTwoCellsSwallowsOneIntoTheOther) {
    held(100, 0);
    // Place 500 + 9 is cell 22 + 9 = 31, the target of the drag below; the request names places
    // 500 and 509.
    held(101, 9);
    openAwakening();
    dragOnto("6006-22-22", cellPath(31));
    EXPECT_EQ(sentNumbers(), Texts{"1009 u16:28 u32:100 u32:0 u8:0 u16:500 u16:509 u32:1"});
    ZUActivityIndicator::close();
    dragOnto("6006-22-22", cellPath(22));
    dragOnto("6006-22-22", cellPath(23));
    const ZUPoint outside = screenPointOf("6006-10034", {1, 1});
    drag("6006-22-22", outside.x, outside.y);
    EXPECT_EQ(sentNumbers(), Texts{}) << "its own cell, an empty cell, outside the cells";
}

TEST_F(Awakening, AOneKeySwallowThatKeepsOneGathersTheOthersOnIt) {
    for (int n = 0; n < 3; ++n) held(100 + n, n);
    openAwakening();
    press("6006-10017");
    EXPECT_TRUE(awakening().m_actionMoveFlg);
    ZUActivityIndicator::close();
    leave(101);
    // The flying copy has tag 100 plus its cell: cell 23 gives node 123, cell 24 gives 124.
    auto fly = std::dynamic_pointer_cast<ActionNode>(node("6006-123"));
    ASSERT_NE(fly, nullptr);
    EXPECT_FALSE(drawn(23));
    // Two are still held, 100 and 102, so the survivor is not known yet and the copy waits where
    // it is.
    EXPECT_FALSE(fly->isMoving());
    leave(102);
    ASSERT_NE(node("6006-124"), nullptr);
    EXPECT_TRUE(fly->isMoving()) << "one left: they fly to it";
    ASSERT_TRUE(fly->getMove().has_value());
    EXPECT_EQ(fly->getMove()->to, screenCentreOf(*node(cellPath(22))));
    EXPECT_EQ(fly->getMove()->seconds, 1.0);
    // The flight takes one second; at its end the copies are removed and the animation flag drops.
    tick(1.0);
    EXPECT_EQ(node("6006-123"), nullptr);
    EXPECT_EQ(node("6006-124"), nullptr);
    EXPECT_FALSE(awakening().m_actionMoveFlg);
}

TEST_F(Awakening, AOneKeySwallowThatKeepsSeveralEndsWhenTheHostSaysSo) {
    for (int n = 0; n < 4; ++n) held(100 + n, n);
    openAwakening();
    press("6006-10017");
    ZUActivityIndicator::close();
    // Three stay held, so the rule of one survivor does not apply, and the host's call is what
    // clears the waiting copy.
    leave(101);
    call("Hunter2_setChangeItemId");
    EXPECT_EQ(node("6006-123"), nullptr);
    EXPECT_FALSE(awakening().m_actionMoveFlg);
    EXPECT_TRUE(awakening().m_removeTable.empty());
    // A pick-up turns the animation off first: the cell is simply emptied.
    press("6006-10017");
    ZUActivityIndicator::close();
    press("6006-22-22-1-2022");
    press("888888-0");
    ZUActivityIndicator::close();
    leave(100);
    EXPECT_EQ(node("6006-122"), nullptr);
    EXPECT_FALSE(drawn(22));
}

TEST_F(Awakening, ClearingTheCellsKeepsTheHeldListForTheNextRedraw) {
    held(100, 0);
    openAwakening();
    // Only the drawing goes; the count stays at 1, which is what the redraw below works from.
    call("Hunter2_clearTmpHunterBag");
    EXPECT_FALSE(drawn(22));
    EXPECT_EQ(awakening().m_countTmpBagHunter, 1u);
    hunterReply(3, 100);  // the one-key swallow's reply redraws
    EXPECT_TRUE(drawn(22));
}

TEST_F(Awakening, TheShopAndTheBackButton) {
    openAwakening();
    // Set by hand to show that opening the shop ends a running swallow animation.
    awakening().m_actionMoveFlg = true;
    press("6006-9");
    EXPECT_EQ(stackTags(), (std::vector<int>{6004, 6006, 6005}));
    auto pages = ZUTypeCast::castNodeToMultiPage(node("6005-1"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->selectedPageIndex(), 0);
    EXPECT_FALSE(awakening().m_actionMoveFlg);
    run([] { removeWindowCtrlByTag(6005); });
    // Place 400 is the bag's first cell. The window below does not show this fate grid until the
    // back button redraws it.
    grid(11, 1800100007, 400);  // picked up meanwhile
    press("6006-20");
    EXPECT_EQ(stackTags(), std::vector<int>{6004});
    EXPECT_NE(node("6004-1-1-0-0-1-6001"), nullptr) << "the fate-grid window is drawn again";
}

// ---- the VIP prompt's buttons, as the screens of other subsystems use them

class VipPrompt : public FateGridTest {};

TEST_F(VipPrompt, OkOpensTheRechargeEntryAndBothTakeThePromptAway) {
    // Both buttons are tried on a fresh prompt, OK first, so the single recharge call checked
    // after the loop can come from OK alone.
    for (int ok : {1, 0}) {
        run([] { luashowConfirmationWindowPoint("go", std::nullopt, "OK", WIN_NULL, ShowFastLittleVip5TipOK,
                                                ShowFastLittleVip5TipCancel, 1); });
        ASSERT_NE(node("788889"), nullptr);
        press(ok ? "788889-1" : "788889-0");
        EXPECT_EQ(node("788889"), nullptr);
    }
    EXPECT_EQ(ZUPay::getSingleton()->calls(), Texts{"ShowPlatformPayWnd"});
    run([] { ShowFastLittleVip5TipCancel(0); });  // nothing there: nothing happens
    EXPECT_EQ(ZUPay::getSingleton()->calls(), Texts{"ShowPlatformPayWnd"});
}

}  // namespace
