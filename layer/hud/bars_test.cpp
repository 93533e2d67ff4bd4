/*
 * Checks the bars through a built main screen: which buttons each row holds and in what order,
 * when rings and marks show, and how folding, hiding and the dungeon sweep change the nodes. A
 * test opens unlock types first and then builds, and builds again after a change, since the rows
 * are filled at build time. Nodes are reached by paths of tags, so 5918-5933-1 is the lower row of
 * the bottom bar. The version gate at 365 has fixtures of its own.
 */
#include "layer/hud/main_screen_fixture.h"
#include "tests/support/case_version.h"

#include "host/kit/navigation.h"
#include "host/net/routing.h"

namespace {

class Bars : public MainScreenTest {};

std::string path(const std::string& prefix, int64_t tag) { return prefix + std::to_string(tag); }

TEST_F(Bars, RowsHoldTheirFixedButtonsAroundTheOpenTypesWithAnIcon) {
    build();
    // With no type opened yet, each row holds just its two fixed buttons.
    EXPECT_EQ(tagsAt("5918-5933-1"), (std::vector<int>{MAINBTN_SYSTEM, MAINBTN_HERO}));
    EXPECT_EQ(tagsAt("5918-5933-2"), (std::vector<int>{MAINBTN_WORLD_MAP, MAINBTN_QUEST_LOG}));

    open(UNLOCK_TYPE_HORSE, 5012);
    open(UNLOCK_TYPE_WING, 5011, 1);
    open(UNLOCK_TYPE_TREASURE, 0);              // open, but no button
    UnlockInfo closed;
    closed.usType = UNLOCK_TYPE_ITEM_SOUL;
    closed.nPhoto = 5013;
    map().setUnlockInfo(closed);  // a record, but closed
    // The icon does resolve, so only the closed state can keep this type out of the row.
    host.resources().addVirtualFile(hud::mainButtonImage(5013));
    build();
    // The order comes from the row's table and not from the order of opening: the horse was opened
    // first, yet it stands after the wing.
    EXPECT_EQ(tagsAt("5918-5933-1"), (std::vector<int>{MAINBTN_SYSTEM, static_cast<int>(UNLOCK_TYPE_WING),
                                                       static_cast<int>(UNLOCK_TYPE_HORSE), MAINBTN_HERO}));
    EXPECT_TRUE(ringOn(path("5918-5933-1-", UNLOCK_TYPE_WING)));
    EXPECT_FALSE(ringOn(path("5918-5933-1-", UNLOCK_TYPE_HORSE)));
    ASSERT_TRUE(screen().m_bottomBtn1.has_value());
    // Two fixed buttons and two open types. The stored list has to agree with the buttons on
    // screen.
    EXPECT_EQ(screen().m_bottomBtn1->size(), 4u);
}

TEST_F(Bars, AnIconAlreadyInTheRowGivesNoSecondButton) {
    open(UNLOCK_TYPE_RANK, 5040);
    open(UNLOCK_TYPE_TEAM, 5040);       // same icon as the rank button: left out
    open(UNLOCK_TYPE_FRIEND, 5005);     // same icon as the fixed world-map button: left out
    build();
    EXPECT_EQ(tagsAt("5918-5933-2"),
              (std::vector<int>{MAINBTN_WORLD_MAP, static_cast<int>(UNLOCK_TYPE_RANK), MAINBTN_QUEST_LOG}));
}

TEST_F(Bars, ArmyGroupRingFollowsTheGuildInsteadOfTheRecord) {
    open(UNLOCK_TYPE_TRIBE, 5041, 1);
    open(UNLOCK_TYPE_SKILL, 5042);
    build();
    const std::string tribe = path("5918-5933-2-", UNLOCK_TYPE_TRIBE);
    // The record's flag is 1, but no guild activity has been reported, so the ring stays off.
    EXPECT_FALSE(ringOn(tribe));
    loadModules({"SocietyControllScreen"});
    reply(_MSG_TRIBE, BodyBuilder().u16(84));  // a guild activity began
    // From here the record says the opposite of the guild each time, so a ring taken from the
    // record would fail both checks below.
    open(UNLOCK_TYPE_TRIBE, 5041, 0);
    build();
    EXPECT_TRUE(ringOn(tribe));
    reply(_MSG_TRIBE, BodyBuilder().u16(85));  // and ended
    open(UNLOCK_TYPE_TRIBE, 5041, 1);
    build();
    EXPECT_FALSE(ringOn(tribe));
}

TEST_F(Bars, TheTrainingButtonCarriesTheFullTrainingMarkEachTimeTheBarIsBuilt) {
    loadModules({"AutomaticGrinding"});
    open(UNLOCK_TYPE_SKILL, 5042);
    reply(1062, BodyBuilder().u16(14).u8(1));  // the training is full
    build();
    // 23 is the tag of UNLOCK_TYPE_SKILL, opened above.
    ASSERT_TRUE(node("5918-5933-2-23"));
    EXPECT_EQ(node("5918-5933-2-23")->getChildrenCount(), 1u) << "the mark and nothing else";
    // No new reply comes in between, so the mark has to come back from the training state already
    // known, on a button made anew.
    build();
    ASSERT_TRUE(node("5918-5933-2-23"));
    EXPECT_EQ(node("5918-5933-2-23")->getChildrenCount(), 1u) << "built again: still one mark";
    reply(1062, BodyBuilder().u16(14).u8(0));
    build();
    ASSERT_TRUE(node("5918-5933-2-23"));
    EXPECT_EQ(node("5918-5933-2-23")->getChildrenCount(), 0u);
}

TEST_F(Bars, LeftBarHangsBelowThePlayersButton) {
    // Opened in the reverse of the order expected below: 17 first, then 28. The bar's own table
    // must put 28 on top.
    open(UNLOCK_TYPE_MAGIC_LEVELUP, 5050);
    open(UNLOCK_TYPE_EQUIP_STRENGTHEN, 5051);
    build();
    // The guides' paths "5918-5936-12-1-28" (strengthen, first in the bar) and "5918-5936-12-1-17"
    // (skills).
    EXPECT_EQ(tagsAt("5918-5936-12-1"), (std::vector<int>{28, 17}));
}

TEST_F(Bars, ButtonFinderAndPositions) {
    open(UNLOCK_TYPE_AREAN, 5017);
    open(UNLOCK_TYPE_HORSE, 5012);
    build();
    EXPECT_EQ(MainInterface_getMainBtn(UNLOCK_TYPE_THROUGH), MainInterface_getMainBtn(UNLOCK_TYPE_TYPE6));
    // The equality above would also hold for two null pointers, so this line proves that a button
    // was really found.
    EXPECT_NE(MainInterface_getMainBtn(UNLOCK_TYPE_THROUGH), nullptr);
    EXPECT_NE(MainInterface_getMainBtn(MAINBTN_REWARD), nullptr);
    EXPECT_EQ(MainInterface_getMainBtn(std::nullopt), nullptr);

    // The cases cover the stored lists (1 to 3), the two groups (6 and 7) and the types without a
    // place. The wing is never opened here and belongs to neither group, so it has none.
    struct Case {
        std::optional<int64_t> type;
        std::optional<int> pos;
    } cases[] = {
        {UNLOCK_TYPE_AREAN, 1},        {UNLOCK_TYPE_THROUGH, 1},      {UNLOCK_TYPE_HORSE, 2},
        {MAINBTN_QUEST_LOG, 3},        {UNLOCK_TYPE_MOODS_GIFT, 6},   {UNLOCK_TYPE_LOGIN_AWARD, 6},
        {UNLOCK_TYPE_MEET_FAIRY, 7},   {108, 7},                      {UNLOCK_TYPE_TYPE7, std::nullopt},
        {std::nullopt, std::nullopt},  {UNLOCK_TYPE_WING, std::nullopt},
    };
    // A case without a type prints as -1 when it fails.
    for (const Case& c : cases) EXPECT_EQ(MainInterface_getPos(c.type), c.pos) << c.type.value_or(-1);

    // UNLOCK_TYPE_TYPE7 is never placed, even with a button.
    open(UNLOCK_TYPE_TYPE7, 5070);
    // The new record shows up as a button only after another build, and the next check needs that
    // button to exist.
    build();
    EXPECT_NE(node(path("5918-5932-", UNLOCK_TYPE_TYPE7)), nullptr);
    EXPECT_EQ(MainInterface_getPos(UNLOCK_TYPE_TYPE7), std::nullopt);

    // After the data is freed the top row and lower row count as empty.
    run([] { freeMainScreenData(); });
    EXPECT_EQ(MainInterface_getPos(UNLOCK_TYPE_AREAN), std::nullopt);
    // The lists are numbered 1 to 5, so 6 is the first index past the end.
    EXPECT_EQ(MainInterface_getBtnList(6), nullptr);
}

TEST_F(Bars, FoldToggleFoldsAndUnfoldsTheBottomBar) {
    build();
    // A press only flips the state, so the checks below depend on an unfolded start.
    ASSERT_FALSE(getIsBottomButtonHide());
    press("5918-5931");
    EXPECT_TRUE(getIsBottomButtonHide());
    ASSERT_TRUE(node("5918-5933"));
    EXPECT_FALSE(node("5918-5933")->getIsVisible());
    ASSERT_TRUE(castNodeToButton(node("5918-5931")));
    EXPECT_EQ(castNodeToButton(node("5918-5931"))->getBackgroundImage(), "img/img5010.png");
    // The chat text goes the other way from the bar: shown while it is folded, hidden again at the
    // end.
    EXPECT_TRUE(ChatProcessor::getSingleton()->getChatTextVisible());
    press("5918-5931");
    EXPECT_FALSE(getIsBottomButtonHide());
    ASSERT_TRUE(node("5918-5933"));
    EXPECT_TRUE(node("5918-5933")->getIsVisible());
    ASSERT_TRUE(castNodeToButton(node("5918-5931")));
    EXPECT_EQ(castNodeToButton(node("5918-5931"))->getBackgroundImage(), "img/img5011.png");
    EXPECT_FALSE(ChatProcessor::getSingleton()->getChatTextVisible());
    // Each toggle also restarts the beginner guides, whose first step follows the bar: see
    // BeginnerGuideOnTheMainScreen in layer/guide/beginner_guide_test.cpp.
}

TEST_F(Bars, HideBtnFoldsFromLevelThirtyUnlessForced) {
    build();
    // Level 29 is the last one at which the unforced call does nothing, and 30 the first at which
    // it folds.
    hero().setLevel(29);
    run([] { MainInterface_hideBtn(); });
    EXPECT_FALSE(getIsBottomButtonHide());
    hero().setLevel(30);
    run([] { MainInterface_hideBtn(); });
    EXPECT_TRUE(getIsBottomButtonHide());
    run([] { MainInterface_ShowBtn(); });
    EXPECT_FALSE(getIsBottomButtonHide());
    // A level far below the limit shows that the map-change entry skips the level check.
    hero().setLevel(1);
    call("MainInterface_hideBtnOnCutMap");
    EXPECT_TRUE(getIsBottomButtonHide());
    // A boss map re-applies the state without changing it.
    run([] { setIsHideRightButton(false); });
    EXPECT_TRUE(getIsBottomButtonHide());
}

TEST_F(Bars, AHeroOfLevelThirtyStartsFolded) {
    // The level must be set before the build, because it is read when the bottom bar is first
    // made.
    hero().setLevel(30);
    build();
    EXPECT_TRUE(getIsBottomButtonHide());
}

TEST_F(Bars, TopFoldFlagNeverTouchesTheTopBarsVisibility) {
    build();
    EXPECT_TRUE(getIsTopButtonHide());
    // The flag starts as true, and the function stores the opposite of its argument, so true turns
    // it to false.
    run([] { showOrHideTopButton(true); });
    EXPECT_FALSE(getIsTopButtonHide());
    ASSERT_TRUE(node("5918-5932"));
    EXPECT_TRUE(node("5918-5932")->getIsVisible());
}

// On a pvp map the top bars go from client version 365 on (the gate opens: they are hidden).
using BarsAtVersion = AtCaseVersion<MainScreenAtVersion, VersionGateCase>;
TEST_P(BarsAtVersion, PvpMapsHideTheTopBarsFromVersion365) {
    // The pvp branch calls into this module, so it has to be loaded before the build.
    loadModules({"numberOne"});
    host.mapInfo().setIsPvpMap(true);
    build();
    ASSERT_TRUE(node("5918-5932"));
    // For 364 the gate is closed and the bars must stay visible; for 365 and 366 it is open and
    // they must be hidden.
    EXPECT_EQ(node("5918-5932")->getIsVisible(), !GetParam().open);
    ASSERT_TRUE(node("5918-5900"));
    EXPECT_EQ(node("5918-5900")->getIsVisible(), !GetParam().open);
}
INSTANTIATE_TEST_SUITE_P(Versions, BarsAtVersion,
                         ::testing::Values(VersionGateCase{364, false}, VersionGateCase{365, true}, VersionGateCase{366, true}));

TEST_F(Bars, ShowingAndHidingOneBar) {
    build();
    struct Case {
        std::optional<int> part;
        const char* path;
    } cases[] = {{std::nullopt, "5918-5932"}, {1, "5918-5932"}, {2, "5918-5933-1"},
                 {3, "5918-5933-2"},          {4, "5918-5936-12-1"}, {5, "5918-5900"}};
    // No part and part 1 lead to the same bar. Each case ends with its bar visible again, which
    // the last loop relies on.
    for (const Case& c : cases) {
        run([&] { setMainTopNodeIsVisible(false, c.part); });
        ASSERT_TRUE(node(c.path));
        EXPECT_FALSE(node(c.path)->getIsVisible()) << c.path;
        run([&] { setMainTopNodeIsVisible(true, c.part); });
        ASSERT_TRUE(node(c.path));
        EXPECT_TRUE(node(c.path)->getIsVisible()) << c.path;
    }
    // 6 lies just outside the range, so no bar may change, as the loop below checks for each of
    // them.
    run([] { setMainTopNodeIsVisible(false, 6); });
    for (const Case& c : cases) {
        ASSERT_TRUE(node(c.path)) << c.path;
        EXPECT_TRUE(node(c.path)->getIsVisible()) << c.path;
    }
}

TEST_F(Bars, PvpMapsHideTheTopBarsFromVersion365) {
    loadModules({"numberOne"});
    host.mapInfo().setIsPvpMap(true);
    build();  // client version 400
    ASSERT_TRUE(node("5918-5932"));
    EXPECT_FALSE(node("5918-5932")->getIsVisible());
    ASSERT_TRUE(node("5918-5900"));
    EXPECT_FALSE(node("5918-5900")->getIsVisible());
    // The contest's own controls stand instead: the rules button and the score panel.
    EXPECT_NE(node("5918-20160317"), nullptr);
    EXPECT_NE(node("5918-13900"), nullptr);
}

class OldClient : public LayerTest {};

TEST_F(OldClient, BelowVersion365TheTopBarsStayOnPvpMaps) {
    // Set before the modules load; 364 is the last version below the gate.
    host.settings().loadAni = 175 + 364;
    loadModules({"global000", "Commands", "MainInterface"});
    host.mapInfo().setIsPvpMap(true);
    host.call([] { showUnlockMainBtn(); });
    ASSERT_TRUE(node("5918-5932"));
    EXPECT_TRUE(node("5918-5932")->getIsVisible());
}

TEST_F(Bars, MapCheatProsonIsTheWaitingMap) {
    // The first two ids are the ends of the waiting map's hundred, the other two lie in the
    // hundreds next to it.
    for (auto [id, expected] : {std::pair{1080500u, 1}, {1080599u, 1}, {1080400u, 0}, {1080600u, 0}}) {
        host.mapInfo().setMapID(id);
        call("MainInterface_isMapCheatProson");
        // Called by name, the function gives its answer as a number, 1 for true and 0 for false.
        EXPECT_EQ(host.reCall().getnID(), expected) << id;
    }
}

TEST_F(Bars, SweepButtonShowsWhileSweepTimeIsLeft) {
    build();
    EXPECT_EQ(node("5918-5940-1"), nullptr);  // no sweep time: no button
    hero().setSweepLeaveTime(5);
    hero().setSweepTeamplateID(77);
    // Two calls in a row must leave one caption (tag 2) and one count-down (tag 999), not two
    // pairs.
    run([] {
        MainInterface_AddCopySweepTime();
        MainInterface_AddCopySweepTime();
    });
    EXPECT_EQ(tagsAt("5918-5940-1"), (std::vector<int>{2, 999}));
    EXPECT_EQ(text("5918-5940-1-2"), "str8172") << "the sweep's caption beside its count-down";
    press("5918-5940-1");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_INSTANCE u16:ACTION_COPY_MONSTOR_NAME u32:0"}));
    // 7 outlasts the 5 of sweep time, so the count-down closes and ends the sweep: the button goes
    // and both of the hero's values return to 0.
    tick(7);
    EXPECT_EQ(node("5918-5940-1"), nullptr);
    EXPECT_EQ(hero().getSweepLeaveTime(), 0);
    EXPECT_EQ(hero().getSweepTeamplateID(), 0u);
}

TEST_F(Bars, EndingASweepWithoutTheHolderLeavesTheHeroAlone) {
    // There is no build here, so the sweep's holder does not exist and the function returns before
    // it reaches the hero.
    hero().setSweepLeaveTime(5);
    run([] { MainInterface_endCopySweep(); });
    EXPECT_EQ(hero().getSweepLeaveTime(), 5);
}

class Editions : public LayerTest {};

TEST_F(Editions, TheTraditionalEditionHasNoGrandTotalRechargeInItsActivityGroup) {
    const auto standard = hud::activityGroupOf(0);
    ASSERT_EQ(standard.size(), 18u);
    EXPECT_EQ(standard[9], UNLOCK_TYPE_GRAND_TOTAL_RECHARGE);
    const auto traditional = hud::activityGroupOf(1);
    EXPECT_EQ(traditional.size(), 17u);
    // The size alone would not tell which entry is gone; the count shows that it is the grand
    // total recharge.
    EXPECT_EQ(std::count(traditional.begin(), traditional.end(), UNLOCK_TYPE_GRAND_TOTAL_RECHARGE), 0);
    EXPECT_EQ(hud::activityGroupOf(2).size(), 18u);
    // This build's edition (CLIENT_TYPE 0) loads the full group.
    loadModules({"global000", "MainInterface"});
    EXPECT_EQ(topBtnChildByActivity(), standard);
}

// The old left bar's ring-escort entry, which no bar offers: called by name it asks the escort's
// state (_MSG_USERINFO 1006, USERINFO_OPEN_CONVOYRING 1281, nothing after it) with the busy
// indicator, and the state's answer opens the road window 5702.
TEST_F(Bars, TheRingEscortEntryAsksTheStateWhoseAnswerOpensTheRoad) {
    loadModules({"RingEscort"});
    // Clears what was sent so far, so that the check below sees only the press's own message.
    takeSent();
    call("onClickEscortRing");
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(sentNumbers(), std::vector<std::string>{"1006 u16:1281"});
    // The press only asks. The window must wait for the answer fed in below.
    EXPECT_EQ(stackTags(), std::vector<int>{});
    subMessage(LuaData_USERINFO_OPEN_CONVOYRING, BodyBuilder().u8(1).u8(2).u8(3).u32(0).str("").u32(0).u32(0).str("road"));
    EXPECT_EQ(stackTags(), std::vector<int>{5702});
}

}  // namespace
