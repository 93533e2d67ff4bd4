/*
 * Feeds protocol bodies to the secret-treasure module and checks the state it keeps and the nodes,
 * texts and windows it draws. `SecretProtocol` covers what a reply stores, drops or redraws, and
 * `SecretBoard` opens window 11007 and presses its buttons. A body starts with a u16 sub-action,
 * followed by that reply's own fields. The layer and flags given through made() and the counts
 * given through chips() decide what the board draws, so a test sets them before it looks. Slot
 * tags start at 28: slot 1 is 11007-28 and slot 12 is 11007-39.
 */
#include "layer/treasure/treasure_fixture.h"

#include <map>

namespace {

class SecretProtocol : public TreasureTest {};

TEST_F(SecretProtocol, AShowAboveTheTopLayerEndsTheBoardCompleteOnLayer4) {
    struct Case {
        uint32_t layer, flags, storedLayer, storedFlags;
    };
    // 4095 has its twelve low bits set, one for each slot. Layers 5 and 9 are stored as layer 4
    // with that value whatever flags came along, while layer 4 itself keeps its own flags, here 0.
    const Case cases[] = {{5, 3, 4, 4095}, {9, 0, 4, 4095}, {4, 0, 4, 0}, {2, 17, 2, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        made(c.layer, c.flags);
        ASSERT_TRUE(mystical().m_stMysticalMade);
        EXPECT_EQ(mystical().m_stMysticalMade->ucLayer, c.storedLayer);
        EXPECT_EQ(mystical().m_stMysticalMade->dwFlag, c.storedFlags);
    }
}

TEST_F(SecretProtocol, AShowCutShortChangesNothing) {
    made(2, 5);
    // The body ends after the layer byte. Storing layer 3 alone would pair it with the flags of
    // layer 2, a state no reply ever gave, so both old values must stay.
    mibao(BodyBuilder().u16(0).u8(3));
    EXPECT_EQ(mystical().m_stMysticalMade->ucLayer, 2u);
    EXPECT_EQ(mystical().m_stMysticalMade->dwFlag, 5u);
}

TEST_F(SecretProtocol, AFragmentChangeBeforeTheFirstCountsIsDroppedAndDrawsNothing) {
    made(1, 0);
    openMystical();
    // Sub-action 7 changes a count by an amount and so needs a count to start from. If it were
    // applied to nothing, slot 1 would read 4/3 here.
    mibao(BodyBuilder().u16(7).u8(1).u8(1).u32(4));
    EXPECT_FALSE(mystical().m_chipInfo);
    EXPECT_EQ(text("11007-28-1"), "0/3") << "the slot still shows no fragments";
}

TEST_F(SecretProtocol, FragmentChangesKeepEveryCountAtZeroOrMore) {
    struct Case {
        const char* what;
        uint32_t layer, flag, amount;
        std::map<uint32_t, int64_t> after;
    };
    // Flag 1 adds and flag 0 subtracts, stopping at zero: 5 + 4 = 9, 5 - 2 = 3, and 2 - 9 gives 0.
    // Another flag leaves the counts alone. A layer not yet listed gets an entry in each case, at
    // 0 unless something was added.
    const Case cases[] = {
        {"more", 1, 1, 4, {{1, 9}, {3, 2}}},
        {"fewer", 1, 0, 2, {{1, 3}, {3, 2}}},
        {"fewer than held", 3, 0, 9, {{1, 5}, {3, 0}}},
        {"flag 2 changes nothing", 1, 2, 4, {{1, 5}, {3, 2}}},
        {"a new layer, more", 2, 1, 6, {{1, 5}, {2, 6}, {3, 2}}},
        {"a new layer, fewer", 4, 0, 6, {{1, 5}, {3, 2}, {4, 0}}},
        {"a new layer, flag 2", 4, 2, 6, {{1, 5}, {3, 2}, {4, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The full counts replace the whole map, so no case inherits from the one before. Layer 2
        // from the fifth case, for example, is gone again in the sixth.
        chips({{1, 5}, {3, 2}});
        mibao(BodyBuilder().u16(7).u8(c.layer).u8(c.flag).u32(c.amount));
        ASSERT_TRUE(mystical().m_chipInfo);
        EXPECT_EQ(mystical().m_chipInfo->chip, c.after);
    }
}

TEST_F(SecretProtocol, ALaterCountOfTheSameLayerReplacesTheEarlierOne) {
    // The last entry for a layer wins: 7, not the sum 12.
    chips({{1, 5}, {1, 7}});
    EXPECT_EQ(mystical().m_chipInfo->chip, (std::map<uint32_t, int64_t>{{1, 7}}));
}

TEST_F(SecretProtocol, AFragmentChangeRedrawsTheOpenBoardAndTheRobPanel) {
    made(1, 0);
    chips({{1, 1}});
    openMystical();
    press("11007-28");
    ASSERT_TRUE(node("11005"));
    EXPECT_EQ(titlePicture(11005), "1.7/mibao/new00904.png") << "the window's title";
    ASSERT_EQ(text("11005-2-34"), "1/3");
    // Two fragments on top of the one held make 3, which both windows must show from this single
    // reply.
    mibao(BodyBuilder().u16(7).u8(1).u8(1).u32(2));
    EXPECT_EQ(text("11005-2-34"), "3/3");
    // the rob window stands over the board: the board's slot is redrawn all the same
    EXPECT_EQ(text("11007-28-1"), "3/3");
}

// Appends one battle report in wire order: three single bytes, a u32, then the name and the time
// as texts. It returns the builder it was given, so the bytes go into the caller's body.
BodyBuilder& report(BodyBuilder& b, uint32_t layer, uint32_t succ, uint32_t mine, const std::string& name) {
    return b.u8(layer).u8(succ).u8(mine).u32(77).str(name).str("12:00");
}

TEST_F(SecretProtocol, AReportUpdateKeepsTheListsLengthNewestFirst) {
    BodyBuilder ten;
    ten.u16(5).u8(10);
    // The names R0 to R9 follow the order of sending, which shows later which end of the list
    // gives way.
    for (int i = 0; i < 10; ++i) report(ten, 1, 1, 1, "R" + std::to_string(i));
    mibao(ten);
    ASSERT_EQ(mystical().m_history->ucAmount(), 10u);

    BodyBuilder one;
    // Sub-action 5 carries a whole list and 12 an update to it. The new report goes to the front
    // and the oldest, R9, falls off the back, so R8 is last.
    one.u16(12).u8(1);
    report(one, 2, 0, 0, "New");
    mibao(one);
    ASSERT_EQ(mystical().m_history->ucAmount(), 10u);
    EXPECT_EQ(mystical().m_history->info.front().szTargerName, "New");
    EXPECT_EQ(mystical().m_history->info.back().szTargerName, "R8");

    // The last entry is removed even when no report arrives to take its place, hence 9.
    mibao(BodyBuilder().u16(12).u8(0));
    EXPECT_EQ(mystical().m_history->ucAmount(), 9u) << "an empty update only shortens the list";
}

TEST_F(SecretProtocol, AReportUpdateWithoutAListOrOnAnEmptyOneAddsNothing) {
    BodyBuilder one;
    one.u16(12).u8(1);
    report(one, 2, 0, 0, "New");
    mibao(one);
    EXPECT_FALSE(mystical().m_history);
    // An empty list is still a list: m_history now exists, yet the update must leave it at length
    // 0. This differs from the first attempt, where there was no list at all.
    mibao(BodyBuilder().u16(5).u8(0));
    mibao(one);
    ASSERT_TRUE(mystical().m_history);
    EXPECT_EQ(mystical().m_history->ucAmount(), 0u);
}

TEST_F(SecretProtocol, AReportCutShortBeforeItsNumbersIsDroppedButMissingTextsBecomeBlanks) {
    // The count says two reports, but the second stops after two bytes. The whole list is refused,
    // including the complete first report.
    mibao(BodyBuilder().u16(5).u8(2).u8(1).u8(1).u8(1).u32(77).str("Bo").str("12:00").u8(1).u8(1));
    EXPECT_FALSE(mystical().m_history) << "the second report's numbers are cut short";
    // All numbers are present and only the two texts are missing, so the report is kept with a
    // single blank for each.
    mibao(BodyBuilder().u16(5).u8(1).u8(1).u8(1).u8(1).u32(77));
    ASSERT_TRUE(mystical().m_history);
    ASSERT_EQ(mystical().m_history->ucAmount(), 1u);
    EXPECT_EQ(mystical().m_history->info[0].szTargerName, " ");
    EXPECT_EQ(mystical().m_history->info[0].szTime, " ");
}

TEST_F(SecretProtocol, TheMakeReplyClosesTheRobWindowWhereverItStands) {
    made(1, 0);
    openMystical();
    press("11007-28");
    ASSERT_EQ(stackTags(), (std::vector<int>{11007, 11005}));
    pushWindow(4421);  // the opponent's player view over it
    // The rob window is not on top here. It has to be taken out from under window 4421, leaving
    // the other two in their order.
    mibao(BodyBuilder().u16(1));
    EXPECT_EQ(stackTags(), (std::vector<int>{11007, 4421}));
}

TEST_F(SecretProtocol, TheMakeReplyLeavesAnotherWindowOfTag11005Alone) {
    // The module must recognise its own rob window by more than the tag, or this reply would close
    // a window belonging to another module.
    pushWindow(11005);  // the treasure-hunt bag shares the tag
    mibao(BodyBuilder().u16(1));
    EXPECT_EQ(stackTags(), std::vector<int>{11005});
}

TEST_F(SecretProtocol, EveryReplyTakesTheBusyIndicatorDownAndUnknownOnesDoNothingElse) {
    made(2, 5);
    for (uint32_t sub : {2u, 3u, 9u, 10u, 14u}) {
        SCOPED_TRACE(sub);
        ZUActivityIndicator::show();
        // The bytes after the sub-action have the shape of a valid show of layer 4 with all slots
        // made. Were one of these replies taken for a show, the layer would become 4 instead of
        // staying 2.
        mibao(BodyBuilder().u16(sub).u8(4).u32(4095));
        EXPECT_FALSE(indicatorShown());
        EXPECT_EQ(mystical().m_stMysticalMade->ucLayer, 2u);
    }
    ZUActivityIndicator::show();
    mibao(BodyBuilder());
    EXPECT_FALSE(indicatorShown()) << "an empty body";
}

TEST_F(SecretProtocol, TheNewReportHintSetsTheMarkOnlyForOne) {
    made(1, 0);
    openMystical();
    mibao(BodyBuilder().u16(11).u8(1));
    EXPECT_TRUE(node("11007-260"));
    // A value other than 1 also removes a mark already drawn; it is not merely ignored.
    mibao(BodyBuilder().u16(11).u8(2));
    EXPECT_FALSE(node("11007-260"));
}

// ---- window 11007

class SecretBoard : public TreasureTest {};

TEST_F(SecretBoard, LayersDrawnByFlagsOrComplete) {
    struct Case {
        const char* what;
        uint32_t layer, flags;
        int downs;  // presses of the previous-layer button after opening
        std::vector<int> lit;
        std::vector<int> connectors;
        std::string life;  // "" none
    };
    const std::vector<int> all{111, 112, 113, 121, 122, 123, 131, 132, 133, 141, 142, 143,
                               150, 151, 152, 153, 160, 161, 162, 163, 170, 171, 172, 173};
    // 273 is 1 + 16 + 256, so bits 0, 4 and 8 mark slots 1, 5 and 9. The life expected is 400 per
    // layer for each made slot: 3 x 1200 = 3600 on layer 3, 12 x 800 = 9600 for the complete layer
    // 2, 4 x 400 = 1600 for slots 1 to 4 of layer 1, and 12 x 1600 = 19200 once layer 5 has become
    // a complete layer 4.
    const Case cases[] = {
        {"slots 1, 5 and 9 of layer 3", 3, 273, 0, {4}, {111, 112, 113}, "+3600"},
        {"layer 2 below it", 3, 273, 1, {4, 5, 6, 7, 8, 9, 10}, all, "+9600"},
        {"the top row of layer 1", 1, 15, 0, {8}, {150, 151, 152, 153}, "+1600"},
        {"nothing made", 2, 0, 0, {}, {}, ""},
        {"a show above the top", 5, 0, 0, {4, 5, 6, 7, 8, 9, 10}, all, "+19200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The board of the case before must go first, so that the nodes looked up belong to this
        // case.
        run([] { POP_TOP_CTRL(); });
        made(c.layer, c.flags);
        openMystical();
        for (int i = 0; i < c.downs; ++i) press("11007-52");
        EXPECT_EQ(litHeads(11007), c.lit);
        EXPECT_EQ(connectors(11007), c.connectors);
        EXPECT_EQ(text("11007-202"), c.life);
        // The node at 200 goes with the life text: it is there exactly when a life is shown.
        EXPECT_EQ(node("11007-200") != nullptr, !c.life.empty());
    }
}

TEST_F(SecretBoard, TheLayerButtonsMoveBetweenLayer1AndTheMadeLayer) {
    made(3, 273);
    openMystical();
    EXPECT_TRUE(grey("11007-53"));
    EXPECT_TRUE(shown("11007-52"));
    press("11007-52");
    press("11007-52");
    EXPECT_FALSE(shown("11007-52")) << "hidden on layer 1";
    EXPECT_FALSE(grey("11007-53"));
    // Two steps up lead back from layer 1 to layer 3. Drawn as complete, that layer would show 12
    // x 1200 = 14400, so +3600 proves that its flags count again.
    press("11007-53");
    press("11007-53");
    EXPECT_TRUE(grey("11007-53"));
    EXPECT_EQ(text("11007-202"), "+3600") << "layer 3 by its flags again";
}

TEST_F(SecretBoard, OnLayer4TheNextLayerButtonSaysThereIsNoMore) {
    made(4, 0);
    openMystical();
    press("11007-53");
    EXPECT_EQ(takeMessages(), Texts{"str30204"});
}

TEST_F(SecretBoard, SlotsShowFragmentsHeldAgainstNeeded) {
    // With flags 1 only slot 1 is made. Slot 2, at tag 29, is the one that goes from covered to
    // ready as the fragments of layer 1 rise from 0 to 3.
    made(1, 1);  // slot 1 made
    chips({{1, 0}});
    openMystical();
    EXPECT_TRUE(node("11007-28-170")) << "the made ring";
    EXPECT_FALSE(node("11007-28-1"));
    EXPECT_EQ(text("11007-29-1"), "0/3");
    EXPECT_TRUE(node("11007-29-100")) << "no fragment: covered";
    EXPECT_FALSE(node("11007-29-170"));
    mibao(BodyBuilder().u16(7).u8(1).u8(1).u32(3));
    EXPECT_EQ(text("11007-29-1"), "3/3");
    EXPECT_FALSE(node("11007-29-100"));
    EXPECT_TRUE(node("11007-29-170")) << "ready to make";
    EXPECT_EQ(text("11007-501"), "Secret Jade Seal 1");
    EXPECT_EQ(imageAt("11007-4"), "gem/new00812.png");
}

TEST_F(SecretBoard, ASlotClickOpensTheRobWindowThenAsksOpponentsAndCooldown) {
    made(3, 273);
    openMystical();
    // Takes away the requests recorded so far, so that the next call returns only those caused by
    // the click.
    sentNumbers();
    press("11007-29");
    EXPECT_EQ(sentNumbers(), (Texts{"1820 u16:4 u8:3 u8:0", "1820 u16:13"}));
    EXPECT_TRUE(node("11005"));
    EXPECT_EQ(rob().m_MysticalLayer, 3u);
    EXPECT_EQ(rob().m_Position, 2u);
    // The key counts twelve formulas a layer: slot 2 of layer 3 is (3 - 1) x 12 + 2 = 26.
    EXPECT_EQ(rob().m_MysticalId, 3802000026u) << "formula key 26";
}

TEST_F(SecretBoard, OfTheTwoRequestsOfASlotClickOnlyTheCooldownShowsTheBusyIndicator) {
    made(1, 0);
    openMystical();
    sentNumbers();
    // The counter runs on from the opening of the board, so the difference is compared and not the
    // total.
    const int shows = host.indicator().shows;
    press("11007-30");
    EXPECT_EQ(sentNumbers().size(), 2u);
    EXPECT_EQ(host.indicator().shows - shows, 1);
}

TEST_F(SecretBoard, MadeSlotsAndLowerLayersDoNotReact) {
    made(2, 1);
    openMystical();
    sentNumbers();
    // Slot 1 is made by flags 1. After the step down, slot 4 belongs to layer 1, which is finished
    // because layer 2 is the current one. Neither press may send a request or open a window.
    press("11007-28");  // made
    press("11007-52");
    press("11007-31");  // layer 1 is complete
    EXPECT_EQ(sentNumbers(), Texts{});
    EXPECT_EQ(stackTags(), std::vector<int>{11007});
}

TEST_F(SecretBoard, AFragmentChangeWhileALowerLayerIsViewedLeavesItComplete) {
    made(2, 0);
    chips({{1, 2}, {2, 0}});
    openMystical();
    press("11007-52");
    // Takes the fragments of layer 1 from 2 to 0. Drawn by counts, its slots would now be covered;
    // as a finished layer, all twelve must keep the made ring.
    mibao(BodyBuilder().u16(7).u8(1).u8(0).u32(2));
    for (int tag = 28; tag <= 39; ++tag) {
        SCOPED_TRACE(tag);
        EXPECT_TRUE(node("11007-" + std::to_string(tag) + "-170"));
        EXPECT_FALSE(node("11007-" + std::to_string(tag) + "-100"));
    }
}

TEST_F(SecretBoard, AfterAPurchaseTheOpenBoardIsRedrawnInTheModeOfTheViewedLayer) {
    made(2, 0);
    openMystical();
    press("11007-52");
    mystical().m_stMysticalMade->dwFlag = 0;
    // The flags are 0, so a redraw by flags would show no life at all. +4800 is 12 x 400, the
    // complete layer 1, and proves that the viewed layer and its mode survive.
    call("treasure_refreshWndAfterBuy");
    EXPECT_EQ(text("11007-202"), "+4800");
    EXPECT_EQ(litHeads(11007), (std::vector<int>{4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(SecretBoard, BeforeTheFirstShowTheWindowOpensBareAndAShowDrawsIt) {
    openMystical();
    ASSERT_TRUE(node("11007"));
    EXPECT_EQ(text("11007-202"), "");
    EXPECT_EQ(text("11007-525"), "") << "nothing drawn";
    press("11007-54");
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "the close button works";
    openMystical();
    // The show arrives while the window is open and has to draw it. Flags 3 mean slots 1 and 2,
    // worth 800 each on layer 2, and no line is lit by them.
    made(2, 3);
    EXPECT_EQ(text("11007-202"), "+1600");
    EXPECT_EQ(litHeads(11007), std::vector<int>{});
}

TEST_F(SecretBoard, TheRobAttemptsFollowTheTallies) {
    made(1, 0);
    openMystical();
    EXPECT_EQ(text("11007-525"), "str302015");
    hero().setHufu(9);
    run([] { Mystical::refreshRobTimes(); });
    // The number at the end of the text is the tally: 5 at the opening, 9 after the change and the
    // refresh.
    EXPECT_EQ(text("11007-525"), "str302019");
}

TEST_F(SecretBoard, TheLineBonusIsTheLayersEffectWhiteUnlitGreenLit) {
    made(2, 273);  // line 1 lit
    openMystical();
    EXPECT_EQ(text("11007-4-0"), "*3Life_*3+160") << "effect 8: line 1 of layer 2";
    EXPECT_EQ(text("11007-5-0"), "*0Attack_*0+320") << "effect 9";
}

TEST_F(SecretBoard, TabsSwapTheBoardsUnderTheirGuards) {
    made(1, 0);
    openMystical();
    press("11007-520");
    EXPECT_EQ(stackTags(), std::vector<int>{7021});
    EXPECT_FALSE(board().IS_SHOW_WND);
    EXPECT_TRUE(mystical().IS_SHOW_WND);
    run([] { POP_TOP_CTRL(); });
    openMystical();
    // Lowered by hand after the opening, so that the press meets a guard that is down. The tab
    // must then neither close this board nor open the other.
    board().IS_SHOW_WND = false;
    press("11007-520");
    EXPECT_EQ(stackTags(), std::vector<int>{11007}) << "the guard is down: nothing";
    press("11007-522");
    EXPECT_EQ(stackTags(), std::vector<int>{14070});
}

TEST_F(SecretBoard, TheHeavenlyTabBelowItsGatesLeavesTheBoardOpenAndTheTabUsable) {
    made(1, 0);
    hero().setLevel(60);
    openMystical();
    // Level 60 is under the heavenly board's level 70. The refusal has to come before this board
    // is taken off, and the guard must stay up for a later press.
    press("11007-522");
    EXPECT_EQ(stackTags(), std::vector<int>{11007});
    EXPECT_EQ(confirmation(), "strdov00066");
    EXPECT_TRUE(tianBao().IS_SHOW_WND);
}

TEST_F(SecretBoard, ClosingKeepsTheStateButEmptiesTheReports) {
    made(1, 0);
    chips({{1, 2}});
    openMystical();
    mibao(BodyBuilder().u16(5).u8(0));
    mibao(BodyBuilder().u16(11).u8(1));
    // Put down first, so that the true found after closing can only come from the close itself.
    mystical().IS_SHOW_WND = false;
    press("11007-54");
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_TRUE(mystical().IS_SHOW_WND);
    EXPECT_FALSE(mystical().m_history);
    EXPECT_TRUE(mystical().m_chipInfo);
    // The mark outlives the window because it is kept as state and drawn again at the next
    // opening.
    EXPECT_TRUE(mystical().m_isNewHistory);
    openMystical();
    EXPECT_TRUE(node("11007-260")) << "the mark at the next opening";
}

}  // namespace
