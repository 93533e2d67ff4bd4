/*
 * Tests the treasure board 7021 and the heavenly board 14070, with the tabs that lead between them
 * and to window 11007. A show reply (treasureShow or skyShow) stores a layer and a bit mask of
 * made slots; drawing the board turns these into lit line heads, connector pieces, halos, covers
 * and a life total, which the tests read back by node path. Bit n - 1 of the mask stands for
 * position n, and positions do not follow the button tags: position 2 is button 36 and position 3
 * is button 29. The record's layer is drawn from the mask, while a layer below it is drawn
 * complete.
 */
#include "layer/treasure/treasure_fixture.h"

#include "host/game/table_parser.h"
#include "layer/framework/look.h"
#include "layer/framework/neighbours.h"
#include "tests/support/case_version.h"

#include <algorithm>

namespace {

// The slots form 3 rows of 4, buttons 28 to 39. Head 4 belongs to the first column and head 8 to
// the top row.
const std::vector<int> kAllLines{4, 5, 6, 7, 8, 9, 10};
// A column is joined by three pieces (111 to 113 for the first) and a row by four (150 to 153 for
// the top one), which makes 4 x 3 + 3 x 4 = 24.
const std::vector<int> kAllConnectors{111, 112, 113, 121, 122, 123, 131, 132, 133, 141, 142, 143,
                                      150, 151, 152, 153, 160, 161, 162, 163, 170, 171, 172, 173};

class Boards : public TreasureTest {
protected:
    // A making formula known by name only, so that the making window shows which one it was given.
    static void namedFormula(uint32_t id, const std::string& name) {
        FormulaTypeRecord f;
        f.id = id;
        f.name = name;
        TableParser::getSingleton()->formulas().set(f);
    }
    // The slot buttons (28 to 39) of a board that carry a child of the tag.
    std::vector<int> slotsWith(int wndTag, int child) const {
        // Tests pass 100 for the cover of a slot that lacks its material and 101 for the halo of a
        // made one. The tags come back in ascending order, so they can be compared with a plain
        // list.
        std::vector<int> out;
        for (int tag = 28; tag <= 39; ++tag)
            if (node(std::to_string(wndTag) + "-" + std::to_string(tag) + "-" + std::to_string(child))) out.push_back(tag);
        return out;
    }
    int64_t hostAnswer(const std::string& name) {
        // Set first so that a call that writes no answer shows up as -1 and not as the answer of
        // the call before.
        host.reCall().setnID(-1);
        call(name);
        return host.reCall().getnID();
    }
};

// ---- the treasure messages

TEST_F(Boards, TheHostQueryAnswersTheLayerPlusTenTimesTheFlags) {
    EXPECT_EQ(hostAnswer("treasure_treasureIsMake"), 0) << "before the first show";
    treasureShow(2, 5);
    // Layer 2 with flags 5 gives 2 + 10 x 5 = 52; the next one is 3 + 10 x 4095 = 40953.
    EXPECT_EQ(hostAnswer("treasure_treasureIsMake"), 52);
    treasureShow(3, 4095);
    EXPECT_EQ(hostAnswer("treasure_treasureIsMake"), 40953);
    // The sum is 42949673205, which does not fit in 32 bits, so the answer has to be computed and
    // handed over in 64.
    treasureShow(255, 0xFFFFFFFF);
    EXPECT_EQ(hostAnswer("treasure_treasureIsMake"), 255 + 10 * int64_t{4294967295}) << "no overflow";
}

TEST_F(Boards, AShowReplyUpdatesTheRecordAndRedrawsOnlyAnOpenBoard) {
    treasureShow(2, 0);
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "no board opened by a reply";
    openTreasure();
    // Steps down to layer 1 so that the return to layer 2 after the next reply can be seen.
    press("7021-52");
    ASSERT_EQ(board().m_curLayer, 1u);
    treasureShow(2, 165);
    EXPECT_EQ(board().m_curLayer, 2u) << "back to the top layer";
    // Flags 165 hold four made slots, and each gives 200 x the layer: 4 x 200 x 2 = 1600.
    EXPECT_EQ(text("7021-202"), "+1600");
    EXPECT_FALSE(shown("7021-52") && grey("7021-52"));
    EXPECT_TRUE(grey("7021-53"));
}

TEST_F(Boards, AShowReplyCutShortChangesNothingAndOtherSubActionsOnlyTakeTheIndicatorDown) {
    treasureShow(2, 5);
    // The body ends after the layer, with no flags behind it. The record must not take the new
    // layer 4 and keep the old flags 5: either both change or neither does.
    treasureReply(BodyBuilder().u16(1).u8(4));
    EXPECT_EQ(board().m_stTreasureMade.ucLayer, 2u);
    EXPECT_EQ(board().m_stTreasureMade.dwFlag, 5u);
    for (uint32_t sub : {0u, 2u, 3u, 5u, 6u}) {
        SCOPED_TRACE(sub);
        // Shown anew in each round, because the reply of the round before took it down.
        ZUActivityIndicator::show();
        treasureReply(BodyBuilder().u16(sub).u8(7).u32(7));
        EXPECT_FALSE(indicatorShown());
        EXPECT_EQ(board().m_stTreasureMade.ucLayer, 2u);
        EXPECT_FALSE(board().m_stTianBaoMade.ucLayer);
    }
}

TEST_F(Boards, APlainMakeSendsBytesAndAFastMakeIntsBehindAZero) {
    treasureShow(2, 0);
    openTreasure();
    // The slot press below opens window 8007, which needs this module loaded.
    loadModules({"EquiptMakeScreen"});
    // On layer 2, position 3 leads to formula 15 = 12 x (2 - 1) + 3, as each layer has 12
    // positions. The name given here is what proves that the making window received this one.
    namedFormula(3801000015, "Jade Seal");
    press("7021-29");  // position 3: the making window on formula 3801000015
    EXPECT_EQ(stackTags(), (std::vector<int>{7021, 8007}));
    EXPECT_EQ(text("8007-800701-2"), "Jade Seal");
    sentNumbers();
    // Neither call takes an argument: both use the layer 2 and the position 3 that the board
    // remembered from the press.
    run([] { treasure::sendMake(); });
    run([] { treasure::onekey_sendMake(); });
    EXPECT_EQ(sentNumbers(), (Texts{"1703 u16:0 u8:2 u8:3", "1703 u16:2 u8:0 u32:2 u32:3"}));
    EXPECT_TRUE(indicatorShown());
}

TEST_F(Boards, AHeavenlyShowFillsTheRecordThatTheBoardHoldsByReference) {
    // Taken before the reply: if the reply replaced the record instead of filling it, this
    // reference would not show the new values.
    const stTreasureMade& held = tianbaoINFO();
    skyShow(2, 5);
    EXPECT_EQ(&held, &tianbaoINFO());
    EXPECT_EQ(held.ucLayer, 2u);
    EXPECT_EQ(held.dwFlag, 5u);
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "a closed board only changes the record";
}

// ---- board 7021

TEST_F(Boards, TheTreasureBoardsLinesAndLife) {
    // The field downs is the number of presses on the down button 52 before the board is read.
    struct Case {
        const char* what;
        uint32_t layer, flags;
        int downs;
        std::vector<int> lit, connectors;
        std::string life;
        std::vector<int> halos;
    };
    // Flags 165 = 1 + 4 + 32 + 128 are positions 1, 3, 6 and 8, the top row; flags 19 = 1 + 2 + 16
    // are positions 1, 2 and 5, the first column. Life is 200 x layer x made slots, so the column
    // on layer 2 gives 200 x 2 x 3 = 1200. One step below layer 3 the flags no longer count: all
    // 12 slots are taken as made, giving 200 x 2 x 12 = 4800.
    const Case cases[] = {
        {"top row of layer 1", 1, 165, 0, {8}, {150, 151, 152, 153}, "+800", {28, 29, 30, 31}},
        {"top row of layer 4", 4, 165, 0, {8}, {150, 151, 152, 153}, "+3200", {28, 29, 30, 31}},
        {"layer 2 under layer 3", 3, 165, 1, kAllLines, kAllConnectors, "+4800", {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39}},
        {"column 1 of layer 2", 2, 19, 0, {4}, {111, 112, 113}, "+1200", {28, 32, 36}},
        {"nothing made", 2, 0, 0, {}, {}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the board of the case before; in the first round there is nothing to remove.
        run([] { POP_TOP_CTRL(); });
        treasureShow(c.layer, c.flags);
        openTreasure();
        for (int i = 0; i < c.downs; ++i) press("7021-52");
        EXPECT_EQ(litHeads(7021), c.lit);
        EXPECT_EQ(connectors(7021), c.connectors);
        EXPECT_EQ(text("7021-202"), c.life);
        // Node 200 goes with the life label and is missing when no life is shown.
        EXPECT_EQ(node("7021-200") != nullptr, !c.life.empty());
        EXPECT_EQ(slotsWith(7021, 101), c.halos) << "the halos";
    }
}

TEST_F(Boards, TheFourRowPiecesOfTheTopRow) {
    treasureShow(1, 165);
    openTreasure();
    EXPECT_EQ(connectors(7021), (std::vector<int>{150, 151, 152, 153}));
    EXPECT_EQ(imageAt("7021-150"), "gem/new00809.png");
    // The top row's head 8 is lit. The first column's head 4 is not, since that line would also
    // need buttons 32 and 36.
    EXPECT_EQ(imageAt("7021-8"), "gem/new00808.png");
    EXPECT_EQ(imageAt("7021-4"), "gem/new00812.png");
}

TEST_F(Boards, BeforeTheFirstShowTheTreasureBoardDrawsLayer1WithNoSlotMade) {
    openTreasure();
    EXPECT_EQ(board().m_curLayer, 1u);
    EXPECT_EQ(litHeads(7021), std::vector<int>{});
    EXPECT_EQ(text("7021-202"), "");
    // There is no layer under 1, so the down button is hidden, and the layer on view is the
    // highest one, so the up button is grey.
    EXPECT_FALSE(shown("7021-52"));
    EXPECT_TRUE(grey("7021-53"));
    EXPECT_EQ(text("7021-501"), "Jade Seal 1");
}

TEST_F(Boards, TheNextLayerButtonStopsAtLayer5) {
    treasureShow(7, 0);
    openTreasure();
    press("7021-52");
    press("7021-52");
    ASSERT_EQ(board().m_curLayer, 5u);
    // The record would allow layers up to 7, and the board did open on 7, but this button does not
    // lead back above 5.
    press("7021-53");
    EXPECT_EQ(board().m_curLayer, 5u);
}

TEST_F(Boards, SteppingDownDrawsCompleteAndBackUpByFlags) {
    treasureShow(3, 0);
    openTreasure();
    press("7021-52");
    // The flags 0 belong to layer 3. Layer 2 lies below it and counts as complete: 12 x 200 x 2 =
    // 4800.
    EXPECT_EQ(text("7021-202"), "+4800");
    EXPECT_FALSE(grey("7021-53"));
    EXPECT_EQ(slotsWith(7021, 100), std::vector<int>{}) << "no cover on a complete layer";
    press("7021-53");
    EXPECT_EQ(text("7021-202"), "");
    EXPECT_TRUE(grey("7021-53"));
}

TEST_F(Boards, ASlotIsCoveredWhileTheBagHoldsTooFewOfItsFourthMaterial) {
    BagItem scroll;
    scroll.id = 1;
    // A single scroll of this type is enough for position 1 and fits no other slot, so 11 of the
    // 12 slots are covered.
    scroll.idType = 3903002001;  // the fourth material of formula 3801000001 (position 1)
    host.bag().addItem(scroll);
    treasureShow(1, 0);
    openTreasure();
    const std::vector<int> covered = slotsWith(7021, 100);
    EXPECT_EQ(std::count(covered.begin(), covered.end(), 28), 0);
    EXPECT_EQ(covered.size(), 11u);
    // Flags 2 set bit 1, which is position 2. The reply redraws the open board, and the covers go
    // from 11 to 10 although the bag has not changed.
    treasureShow(1, 2);  // position 2 (button 36) made
    const std::vector<int> after = slotsWith(7021, 100);
    EXPECT_EQ(std::count(after.begin(), after.end(), 36), 0) << "a made slot is never covered";
    EXPECT_EQ(after.size(), 10u);
}

// Works through three kinds of tap: on a made slot, on a slot of a lower layer and on an open slot
// of the top layer. Just the last one stores a position and opens the making window.
TEST_F(Boards, MadeSlotsAndLowerLayersDoNotReactButEveryOtherTapRemembersItsPosition) {
    treasureShow(2, 1);
    openTreasure();
    loadModules({"EquiptMakeScreen"});
    press("7021-28");  // position 1, made
    EXPECT_EQ(stackTags(), std::vector<int>{7021}) << "no making window";
    EXPECT_FALSE(board().m_curPosition);
    press("7021-52");
    press("7021-30");
    EXPECT_EQ(stackTags(), std::vector<int>{7021}) << "a lower layer makes nothing";
    EXPECT_FALSE(board().m_curPosition);
    press("7021-53");
    ASSERT_EQ(board().m_curLayer, 2u);
    press("7021-39");
    // Button 39 is the last of the twelve and yet stands for position 11.
    EXPECT_EQ(board().m_curPosition, 11u);
    EXPECT_EQ(stackTags(), (std::vector<int>{7021, 8007}));
    press("7021-52");
    // Back on the lower layer, a tap stores nothing, but it does not clear the stored position
    // either.
    press("7021-30");
    EXPECT_EQ(board().m_curPosition, 11u);
}

TEST_F(Boards, ARefreshAfterAPurchaseWhileALowerLayerIsViewedDrawsItComplete) {
    treasureShow(3, 0);
    openTreasure();
    press("7021-52");
    // The refresh has to keep to the layer on view. Using the flags 0 of layer 3 for layer 2 would
    // show no life and no lit line.
    call("treasure_refreshWndAfterBuy");
    EXPECT_EQ(text("7021-202"), "+4800");
    EXPECT_EQ(litHeads(7021), kAllLines);
}

TEST_F(Boards, AfterAPurchaseEachOpenBoardIsRedrawnWhicheverDefinitionStands) {
    treasureShow(1, 0);
    openTreasure();
    // Written straight into the record, without a reply, so that the refresh below is the one
    // thing that redraws the board.
    board().m_stTreasureMade.dwFlag = 165;
    call("treasure_refreshWndAfterBuy");
    EXPECT_EQ(text("7021-202"), "+800");
    EXPECT_EQ(litHeads(7021), std::vector<int>{8});
    // This refresh updates the line heads and the life but leaves the connector pieces alone, so
    // they stay empty although the top row is now made.
    EXPECT_EQ(connectors(7021), std::vector<int>{}) << "the lines stay as they were";
}

TEST_F(Boards, EachCloseButtonRunsItsOwnBodyWhateverDefinedTheGlobalLast) {
    bool other = false;
    // Puts another body under the shared name once the boards' modules have defined theirs. A
    // button that looked the name up when pressed would run this one and set the flag.
    run([&] { neighbours::define(neighbours::onClickClose, std::function<void()>([&] { other = true; })); });
    struct Case {
        const char* path;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"7021-54", [this] { openTreasure(); }},
        {"14070-54", [this] { openTianBao(); }},
        {"11007-54", [this] { made(1, 0); openMystical(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        c.open();
        ASSERT_TRUE(node(c.path));
        // Cleared before each press, so that finding it true afterwards proves that the press set
        // it. Closing any of the three boards must do so, not just closing window 11007.
        mystical().IS_SHOW_WND = false;
        press(c.path);
        EXPECT_EQ(stackTags(), std::vector<int>{});
        EXPECT_TRUE(mystical().IS_SHOW_WND);
    }
    EXPECT_FALSE(other);
}

// A window another module pushed over a board stays when the board's close button or one of its
// tabs takes the board away.
TEST_F(Boards, CloseButtonsAndTabsTakeTheirOwnBoardFromUnderAWindowOverIt) {
    struct Case {
        const char* path;
        std::function<void()> open;
        std::vector<int> after;
    };
    // Button 54 leaves just the foreign window 4000. A tab also opens its target, which lands on
    // top of 4000.
    const Case cases[] = {
        {"7021-54", [this] { openTreasure(); }, {4000}},
        {"14070-54", [this] { openTianBao(); }, {4000}},
        {"11007-54", [this] { made(1, 0); openMystical(); }, {4000}},
        {"7021-521", [this] { openTreasure(); }, {4000, 11007}},
        {"14070-520", [this] { openTianBao(); }, {4000, 7021}},
        {"14070-521", [this] { openTianBao(); }, {4000, 11007}},
        {"11007-520", [this] { made(1, 0); openMystical(); }, {4000, 7021}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        c.open();
        // Pushed after the board has opened, so the board is no longer the top window. Popping the
        // top here would take 4000 away and leave the board.
        pushWindow(4000);
        press(c.path);
        EXPECT_EQ(stackTags(), c.after);
        // Clears the whole stack, since some cases leave two windows behind.
        run([] { getCurentSceneNavigationController()->removeAllWindowControllers(); });
    }
}

TEST_F(Boards, TheTreasureBoardsTabs) {
    openTreasure();
    // The flag reads the other way round from what one might expect: it is false while the board
    // is open and true again once it is gone.
    EXPECT_FALSE(board().IS_SHOW_WND);
    press("7021-521");
    EXPECT_EQ(stackTags(), std::vector<int>{11007});
    EXPECT_TRUE(board().IS_SHOW_WND);
    EXPECT_FALSE(mystical().IS_SHOW_WND);
    // Takes window 11007 away so that the treasure board opens on an empty stack again.
    run([] { POP_TOP_CTRL(); });
    openTreasure();
    press("7021-522");
    EXPECT_EQ(stackTags(), std::vector<int>{14070}) << "the heavenly board pops the treasure board itself";
    EXPECT_EQ(titlePicture(14070), "2.5/tianbao/new01216.png") << "the window's title";
    EXPECT_FALSE(tianBao().IS_SHOW_WND);
    EXPECT_TRUE(board().IS_SHOW_WND);
    press("14070-520");
    EXPECT_EQ(stackTags(), std::vector<int>{7021});
    press("7021-520");
    EXPECT_EQ(stackTags(), std::vector<int>{7021}) << "its own tab does nothing";
}

TEST_F(Boards, HelpPanelsCarryTheirBoardsText) {
    openTreasure();
    press("7021-51");
    EXPECT_NE(dump().find("str6164"), std::string::npos);
}

// The treasure board's tabs by client version: the secret-treasure tab refuses below 340, the
// heavenly board below 355 (its tab staying usable); from there they open their windows.
struct TabGate {
    int version;
    const char* tab;
    Texts messages;
    const char* confirmation;
    std::vector<int> stack;
};

// Shown by GoogleTest as the name of a failing case.
std::ostream& operator<<(std::ostream& os, const TabGate& g) { return os << "client " << g.version << " tab " << g.tab; }

using BoardsByVersion = AtCaseVersion<Boards, TabGate>;

// Compares the notices, the text of the confirmation box and the resulting stack, so a refusal in
// the wrong form fails too.
TEST_P(BoardsByVersion, ATabOpensFromItsVersion) {
    const TabGate& g = GetParam();
    openTreasure();
    press(g.tab);
    EXPECT_EQ(takeMessages(), g.messages);
    EXPECT_EQ(confirmation(), g.confirmation);
    EXPECT_EQ(stackTags(), g.stack);
    // Just the heavenly tab's flag is checked. At 354 the tab refuses and the flag must stay true;
    // at 355 the board opens and it must be false.
    if (std::string(g.tab) == "7021-522") {
        EXPECT_EQ(tianBao().IS_SHOW_WND, g.stack == std::vector<int>{7021}) << "a refused tab stays usable";
    }
}

// Takes the versions on both sides of each limit. The tabs refuse in different ways: the secret
// treasure with the notice str30356, the heavenly board with a confirmation box showing str6194.
INSTANTIATE_TEST_SUITE_P(Versions, BoardsByVersion,
                         ::testing::Values(TabGate{339, "7021-521", {"str30356"}, "", {7021}},
                                           TabGate{340, "7021-521", {}, "", {11007}},
                                           TabGate{339, "7021-522", {}, "str6194", {7021}},
                                           TabGate{354, "7021-522", {}, "str6194", {7021}},
                                           TabGate{355, "7021-522", {}, "", {14070}}));

// ---- board 14070

TEST_F(Boards, TheHeavenlyBoardsLinesAndLife) {
    struct Case {
        const char* what;
        uint32_t layer, flags;
        int level;
        std::vector<int> lit, connectors;
        std::string life;
        bool downShown, upGrey;
    };
    // A slot on layer 1 gives 1200 life: 3 x 1200 = 3600 and 12 x 1200 = 14400. Below level 80 a
    // record on layer 2 is shown as layer 1, which is complete because it lies under layer 2. The
    // down button is then hidden, and the up button is not grey although it leads nowhere yet.
    const Case cases[] = {
        {"positions 1, 5 and 2", 1, 19, 90, {4}, {111, 112, 113}, "+3600", false, true},
        {"all of layer 1", 1, 4095, 90, kAllLines, kAllConnectors, "+14400", false, true},
        {"nothing made", 1, 0, 90, {}, {}, "", false, true},
        {"level 85 on layer 2", 2, 0, 85, {}, {}, "", true, true},
        {"level 75 on layer 2", 2, 0, 75, kAllLines, kAllConnectors, "+14400", false, false},
        {"level 75 on layer 1", 1, 19, 75, {4}, {111, 112, 113}, "+3600", false, true},
        // the upper layers from level 80
        {"level 79 on layer 2", 2, 0, 79, kAllLines, kAllConnectors, "+14400", false, false},
        {"level 80 on layer 2", 2, 0, 80, {}, {}, "", true, true},
        {"level 81 on layer 2", 2, 0, 81, {}, {}, "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run([] { POP_TOP_CTRL(); });
        // Comes before the opening, because the level decides which layer the board starts on.
        hero().setLevel(c.level);
        skyShow(c.layer, c.flags);
        openTianBao();
        ASSERT_EQ(stackTags(), std::vector<int>{14070});
        EXPECT_EQ(litHeads(14070), c.lit);
        EXPECT_EQ(connectors(14070), c.connectors);
        EXPECT_EQ(text("14070-202"), c.life);
        EXPECT_EQ(shown("14070-52"), c.downShown);
        EXPECT_EQ(grey("14070-53"), c.upGrey);
        EXPECT_EQ(takeMessages(), Texts{});
    }
}

TEST_F(Boards, TheHeavenlyGlowLiesOnTheMadeSlotsOnly) {
    skyShow(1, 19);
    openTianBao();
    EXPECT_EQ(slotsWith(14070, 101), (std::vector<int>{28, 32, 36}));
    const std::vector<int> covered = slotsWith(14070, 100);
    // The made slots carry the halo and must not carry the cover as well.
    for (int tag : {28, 32, 36}) EXPECT_EQ(std::count(covered.begin(), covered.end(), tag), 0) << tag;
}

TEST_F(Boards, AtLevel85TheHeavenlyBoardStepsDownCompleteAndBackUpByFlags) {
    hero().setLevel(85);
    skyShow(2, 0);
    openTianBao();
    press("14070-52");
    // Layer 1 lies under the record's layer 2 and counts as complete, 12 x 1200, while layer 2
    // itself has nothing made.
    EXPECT_EQ(text("14070-202"), "+14400");
    EXPECT_FALSE(grey("14070-53"));
    press("14070-53");
    EXPECT_EQ(text("14070-202"), "");
    EXPECT_TRUE(grey("14070-53"));
}

TEST_F(Boards, AtLevel75TheUpButtonGivesTheLevelNotice) {
    hero().setLevel(75);
    skyShow(2, 0);
    openTianBao();
    // The board opened on layer 1 although the record says 2. The button answers with the notice,
    // and the layer stays at 1.
    press("14070-53");
    EXPECT_EQ(confirmation(), "strke000064");
    EXPECT_EQ(tianBao().m_curLayer, 1u);
}

// The up button refuses on an upper layer below level 80.
class HeavenlyUpByLevel : public Boards, public ::testing::WithParamInterface<std::pair<int, bool>> {};
// The parameter is the hero's level and whether it is high enough. At 80 and 81 the board opens on
// layer 2 itself, where the up button is grey and its press gives no notice.
TEST_P(HeavenlyUpByLevel, TheUpButtonFromLevel80) {
    hero().setLevel(GetParam().first);
    skyShow(2, 0);
    openTianBao();
    press("14070-53");
    EXPECT_EQ(confirmation(), GetParam().second ? "" : "strke000064");
}
INSTANTIATE_TEST_SUITE_P(Levels, HeavenlyUpByLevel, ::testing::Values(std::pair{79, false}, std::pair{80, true}, std::pair{81, true}));

TEST_F(Boards, TheHeavenlyGates) {
    hero().setLevel(69);
    // Opened first to show that a refusal leaves the window underneath alone.
    openMystical();
    openTianBao();
    EXPECT_EQ(confirmation(), "strdov00066");
    EXPECT_EQ(stackTags(), std::vector<int>{11007}) << "the window under it stays";
    // A board that was refused must not count as open, so its flag stays true.
    EXPECT_TRUE(tianBao().IS_SHOW_WND);
}

// The heavenly board opens from level 70.
class HeavenlyByLevel : public Boards, public ::testing::WithParamInterface<std::pair<int, bool>> {};
TEST_P(HeavenlyByLevel, TheBoardFromLevel70) {
    hero().setLevel(GetParam().first);
    openMystical();
    openTianBao();
    EXPECT_EQ(confirmation(), GetParam().second ? "" : "strdov00066");
    // When the board may open it takes the place of window 11007 instead of lying on top of it.
    EXPECT_EQ(stackTags(), GetParam().second ? std::vector<int>{14070} : std::vector<int>{11007});
}
INSTANTIATE_TEST_SUITE_P(Levels, HeavenlyByLevel, ::testing::Values(std::pair{69, false}, std::pair{70, true}, std::pair{71, true}));

TEST_F(Boards, BeforeTheFirstHeavenlyShowTheBoardDrawsLayer1AndTheQueryAnswers0) {
    openTianBao();
    EXPECT_EQ(tianBao().m_curLayer, 1u);
    EXPECT_EQ(text("14070-202"), "");
    // The query reads the record, not the screen: counting the layer 1 that is drawn would give 1
    // + 10 x 0 = 1.
    EXPECT_EQ(hostAnswer("TianBao_treasureIsMake"), 0);
    skyShow(2, 5);
    EXPECT_EQ(hostAnswer("TianBao_treasureIsMake"), 52);
}

TEST_F(Boards, Layer2Position7SendsKey31sFormulaAndTheMakeRequests) {
    skyShow(2, 0);
    openTianBao();
    loadModules({"EquiptMakeScreen"});
    namedFormula(3803000031, "Sky Mirror");
    // Button 33 is the sixth slot button but stands for position 7, so the formula and the
    // requests below must use 7.
    press("14070-33");  // button 6 shows position 7: the making window on formula 3803000031
    EXPECT_EQ(stackTags(), (std::vector<int>{14070, 8007}));
    EXPECT_EQ(text("8007-800701-2"), "Sky Mirror");
    sentNumbers();
    run([] { TianBao::sendMake(); });
    run([] { TianBao::onekey_sendMake(); });
    // Same layout as the treasure board's requests, but with the numbers 3 and 5 in place of 0 and
    // 2. The plain make sends layer and position as bytes; the fast one sends a zero byte and then
    // both as 32-bit numbers.
    EXPECT_EQ(sentNumbers(), (Texts{"1703 u16:3 u8:2 u8:7", "1703 u16:5 u8:0 u32:2 u32:7"}));
}

TEST_F(Boards, TheHeavenlyLineBonusesFollowTheEffectBases) {
    skyShow(2, 0);
    openTianBao();
    EXPECT_EQ(text("14070-9-0"), "*0Critical_*0+1440") << "line 6 on layer 2: effect 13";
    run([] { POP_TOP_CTRL(); });
    skyShow(1, 0);
    openTianBao();
    EXPECT_EQ(text("14070-4-0"), "*0Defence_*0+360") << "line 1 on layer 1: effect 3";
}

TEST_F(Boards, AHeavenlyShowRedrawsTheOpenBoardAtItsLayer) {
    hero().setLevel(85);
    skyShow(2, 0);
    openTianBao();
    // Leaves the board on layer 1, so the reply has to bring it back to layer 2 as well as redraw
    // it.
    press("14070-52");
    skyShow(2, 4095);
    EXPECT_EQ(tianBao().m_curLayer, 2u);
    // On layer 2 a slot gives 1400 life instead of 1200: 12 x 1400 = 16800.
    EXPECT_EQ(text("14070-202"), "+16800");
}

TEST_F(Boards, TheHeavenlyBoardsTabsAndItsOwn) {
    openTianBao();
    press("14070-522");
    // The board's own tab neither closes it nor opens it a second time.
    EXPECT_EQ(stackTags(), std::vector<int>{14070});
    press("14070-521");
    EXPECT_EQ(stackTags(), std::vector<int>{11007});
    EXPECT_TRUE(tianBao().IS_SHOW_WND);
}

TEST_F(Boards, ClosingTheHeavenlyBoardClearsTheLayerAndPosition) {
    skyShow(1, 0);
    openTianBao();
    // Gives the position a value, so that the check after closing cannot pass on one that was
    // never set.
    press("14070-29");
    ASSERT_TRUE(tianBao().m_curPosition);
    press("14070-54");
    EXPECT_FALSE(tianBao().m_curLayer);
    EXPECT_FALSE(tianBao().m_curPosition);
}

TEST_F(Boards, TheHeavenlyShopAndHelp) {
    openTianBao();
    sentNumbers();
    press("14070-50");
    // The same request that button 50 of board 7021 sends.
    EXPECT_EQ(sentNumbers(), Texts{"1033 u16:7 u32:10 u32:0 u32:0"});
    press("14070-51");
    EXPECT_NE(dump().find("strdov00065"), std::string::npos);
}

TEST_F(Boards, LayerNumbersAreDrawnDigitByDigit) {
    treasureShow(10, 0);
    openTreasure();
    auto group = node("7021-55-0");
    ASSERT_TRUE(group);
    ASSERT_EQ(group->getChildrenCount(), 2u);
    // The children run from the lowest digit up: for layer 10, child 0 shows the 0 and child 1 the
    // 1.
    auto low = std::dynamic_pointer_cast<ZUImage>(node("7021-55-0-0"));
    auto high = std::dynamic_pointer_cast<ZUImage>(node("7021-55-0-1"));
    ASSERT_TRUE(low && high);
    // The rectangle is the part of the digit picture that is shown. The 0 starts at its left edge
    // and the 1 begins 15.9 units further on.
    EXPECT_DOUBLE_EQ(low->getRealRect().origin.x, 0);
    EXPECT_DOUBLE_EQ(high->getRealRect().origin.x, SX(15.9));
    // The higher digit has the higher child tag but must stand on the left.
    EXPECT_LT(high->getPosition().x, low->getPosition().x);
}

}  // namespace

namespace {

// With the default module list the treasure modules load before the equipment recast window, whose
// close body (it only clears that window's lists) stays the shared one: the windows that close
// through it pop nothing more, while the treasure boards' own close buttons still pop their board.
class DefaultList : public LayerTest {};

TEST_F(DefaultList, TheSharedCloseBodyPopsNoWindowAndTheBoardsStillCloseThemselves) {
    startLayer();
    pushWindowOf(4000);
    // Runs whichever body holds the shared name once the default modules are loaded. If that body
    // popped the top window, 4000 would be gone.
    host.call([] { neighbours::call(neighbours::onClickClose); });
    EXPECT_EQ(stackTags(), std::vector<int>{4000});
    // Opens the board over window 4000, so its close button has to take away one window and not
    // two.
    host.call([] { treasure::showTreasureWnd(); });
    press("7021-54");
    EXPECT_EQ(stackTags(), std::vector<int>{4000});
}

}  // namespace
