/*
 * Opens the escort's windows through the fixture's helpers, presses their buttons and compares
 * what comes out: node places and captions, the requests sent and the messages shown. A path such
 * as 9110-1-30-30 goes down by tag, here from the window through the map and convoy 30 to its
 * button. Reading the requests or messages also empties them, so a test has to drain what one step
 * leaves before it checks the next. Tests that loop over cases share one fixture, which is why a
 * pass closes its windows before the next begins.
 */
#include "layer/escort/escort_fixture.h"

#include "host/kit/layout.h"
#include "host/sys/scheduler.h"

namespace {

// A convoy's lane is drawn from 0 to the map's height less 50 (125); lower on the map (a smaller y)
// it is drawn in front: its z-order is the map's height (175) less its lane.
TEST_F(ProvisionsEscortTest, ConvoysCrossTheMapByTheirTimeLeftAndKeepTheirLanes) {
    // The draws are used in the order of the list: 20 gets lane 40, 21 gets 100 and 22 gets 7.
    host.scheduler().handDraws({40, 100, 7});
    openWith({{20, 2, 0, 150}, {21, 3, 0, 450}, {22, 1, 0, 0}});
    auto a = convoyNode(20), b = convoyNode(21);
    ASSERT_TRUE(a && b);
    // The way ends at 390, so 150 of 300 seconds left put the convoy at half of it; 450 left put
    // the other as far before the start.
    EXPECT_DOUBLE_EQ(a->getPosition().x, 195);
    EXPECT_DOUBLE_EQ(b->getPosition().x, -195);
    ASSERT_TRUE(a->getMove() && b->getMove());
    EXPECT_DOUBLE_EQ(a->getMove()->to.x, 390);
    EXPECT_DOUBLE_EQ(a->getMove()->seconds, 150);
    EXPECT_DOUBLE_EQ(b->getMove()->seconds, 450);
    tick(0.1);
    EXPECT_EQ(escort().m_stPlayerList.size(), 2u) << "the convoy with no time left arrives and is dropped";
    EXPECT_DOUBLE_EQ(a->getPosition().y, 40);
    EXPECT_DOUBLE_EQ(b->getPosition().y, 100);
    EXPECT_EQ(a->getZOrder(), 135);
    EXPECT_EQ(b->getZOrder(), 75);
    EXPECT_EQ(host.scheduler().handedDraws(), 0u) << "a lane drawn for each of the three";
    POP_TOP_CTRL();
    tick(0.1);
    EXPECT_EQ(sentNumbers(), Texts{"1626 u16:17"});
    // The order is reversed and no draw is handed out, so the lanes can only come from those kept
    // past the close.
    openWith({{21, 3, 0, 440}, {20, 2, 0, 140}});
    EXPECT_DOUBLE_EQ(convoyNode(20)->getPosition().y, 40);
    EXPECT_DOUBLE_EQ(convoyNode(21)->getPosition().y, 100);
    EXPECT_EQ(convoyNode(20)->getZOrder(), 135);
    convoyPart(5, {{20, 2, 0, 140}, {23}});
    EXPECT_TRUE(convoyNode(23));
    EXPECT_DOUBLE_EQ(convoyNode(20)->getMove()->seconds, 140) << "a drawn convoy is neither doubled nor restarted";
}

// Goes through the four layouts of UpdateBottomTime, and a fifth case without escorts in which the
// start button is hidden too.
TEST_F(ProvisionsEscortTest, TheBottomBarByCoolDownAndOwnConvoy) {
    struct Case {
        uint32_t cd;
        bool own;
        uint32_t escorts;
        // An empty list stands for a hidden group, whose places are then not compared.
        std::vector<double> rob, esc;
        std::optional<double> start;
    } cases[] = {
        {30, true, 1, {70, 149, 210}, {240, 318, 375}, std::nullopt},
        {30, false, 1, {70, 149, 210}, {}, 318},
        {0, true, 1, {}, {160, 238, 300}, std::nullopt},
        {0, false, 1, {}, {}, 240},
        {0, false, 0, {}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The trace packs the case into a number: cool-down 30, own convoy and 1 escort read 3011.
        SCOPED_TRACE(c.cd * 100 + c.own * 10 + c.escorts);
        std::vector<Convoy> list{{30}};
        // Player 7 is the hero in these tests, so this record becomes the own convoy that gives
        // the bar its 200 seconds.
        if (c.own) list.push_back({7, 2, 0, 200});
        openWith(list, c.escorts, 2, c.cd);
        const int robTags[] = {21, 22, 25}, escTags[] = {23, 24, 26};
        for (int i = 0; i < 3; ++i) {
            auto r = node("9110-" + std::to_string(robTags[i]));
            ASSERT_TRUE(r);
            auto e = node("9110-" + std::to_string(escTags[i]));
            ASSERT_TRUE(e);
            EXPECT_EQ(r->getIsVisible(), !c.rob.empty());
            EXPECT_EQ(e->getIsVisible(), !c.esc.empty());
            if (!c.rob.empty()) {
                EXPECT_DOUBLE_EQ(r->getPosition().x, c.rob[static_cast<size_t>(i)]);
            }
            if (!c.esc.empty()) {
                EXPECT_DOUBLE_EQ(e->getPosition().x, c.esc[static_cast<size_t>(i)]);
            }
        }
        auto start = node("9110-121");
        ASSERT_TRUE(start);
        EXPECT_EQ(start->getIsVisible(), c.start.has_value());
        if (c.start) {
            EXPECT_DOUBLE_EQ(start->getPosition().x, *c.start);
        }
        if (c.own) {
            ASSERT_TRUE(ZUTypeCast::castNodeToCountDownNode(node("9110-24")));
            EXPECT_EQ(ZUTypeCast::castNodeToCountDownNode(node("9110-24"))->getCurTime(), 200);
        }
        if (c.cd) {
            ASSERT_TRUE(ZUTypeCast::castNodeToCountDownNode(node("9110-22")));
            EXPECT_EQ(ZUTypeCast::castNodeToCountDownNode(node("9110-22"))->getCurTime(), 30);
        }
        POP_TOP_CTRL();
        tick(0.1);
        sentNumbers();
    }
}

TEST_F(ProvisionsEscortTest, TheRobCoolDownEndingHidesTheRobGroup) {
    openWith({{30}}, 0, 2, 5);
    ASSERT_TRUE(node("9110-21"));
    EXPECT_TRUE(node("9110-21")->getIsVisible());
    // Six seconds pass the cool-down of 5, so robTimeEnd runs and leaves 0, not the unset value
    // that closing the window would leave.
    tick(6);
    ASSERT_TRUE(node("9110-21"));
    EXPECT_FALSE(node("9110-21")->getIsVisible());
    EXPECT_EQ(escort().m_nLootCD, 0);
}

TEST_F(ProvisionsEscortTest, TheGradeOfferAtTheEndOfTheFirstList) {
    struct Case {
        uint32_t escorts;
        bool own, mail, asked;
    } cases[] = {{1, false, false, true}, {0, false, false, false}, {1, true, false, false}, {1, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escorts * 100 + c.own * 10 + c.mail);
        // Set by hand before the opening, because OpenEscortWndEnable looks at it when the list
        // ends and then clears it.
        escort().m_bOpenWithMail = c.mail;
        run([] { VanFood_OpenVanFoodWnd(); });
        status(c.escorts, 1, 0);
        std::vector<Convoy> list{{30}};
        if (c.own) list.push_back({7});
        convoyPart(5, list);
        const Texts opened = c.asked ? Texts{"1626 u16:3", "1626 u16:4", "1626 u16:1"} : Texts{"1626 u16:3", "1626 u16:4"};
        EXPECT_EQ(sentNumbers(), opened);
        EXPECT_FALSE(escort().m_bOpenWithMail);
        convoyPart(5, list);
        // The mail case joins in at the second end, as its flag was used up by the first. No
        // escort left and an own convoy on the map go on holding the offer back.
        const Texts again = c.asked || c.mail ? Texts{"1626 u16:1"} : Texts{};
        EXPECT_EQ(sentNumbers(), again) << "offered again at every end while opened so; the notice suppresses it once";
        POP_TOP_CTRL();
        tick(0.1);
        sentNumbers();
    }
}

TEST_F(ProvisionsEscortTest, TheHideToggleHidesOnlyOtherPlayersFirstGradeConvoys) {
    // Three convoys tell the conditions apart: 30 is another player's of grade 1, 31 is of grade
    // 2, and 7 is of grade 1 but the hero's own, so just 30 may vanish.
    openWith({{30, 1}, {31, 2}, {7, 1}});
    press("9110-101");
    EXPECT_EQ(text("9110-101"), L("str20135"));
    ASSERT_TRUE(node("9110-1-30"));
    EXPECT_FALSE(node("9110-1-30")->getIsVisible());
    ASSERT_TRUE(node("9110-1-31"));
    EXPECT_TRUE(node("9110-1-31")->getIsVisible());
    ASSERT_TRUE(node("9110-1-7"));
    EXPECT_TRUE(node("9110-1-7")->getIsVisible());
    press("9110-101");
    EXPECT_EQ(text("9110-101"), L("str20124"));
    ASSERT_TRUE(node("9110-1-30"));
    EXPECT_TRUE(node("9110-1-30")->getIsVisible());
}

// Rows in order: the rob goes out, the cool-down turns the press into another request, a convoy
// robbed twice is refused, and having no robs left is refused even for one robbed once.
TEST_F(ProvisionsEscortTest, RobDecisionsOfTheRobWindow) {
    struct Case {
        uint32_t cd, robs, robbed;
        std::string press;  // what the rob button sends or shows
    } cases[] = {
        {0, 2, 0, "1626 u16:14 u32:30"},
        {20, 2, 0, "1626 u16:16 u8:0"},
        {0, 2, 2, "str20171"},
        {0, 0, 1, "str20160"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        openWith({{30, 2, c.robbed, 200, 95, 0}}, 0, c.robs, c.cd);
        press("9110-1-30-30");
        ASSERT_TRUE(node("9112"));
        EXPECT_EQ(text("9112-101"), L("str20139"));
        // rfind with a position of 0 tests for a beginning. Just the row that sends the rob has a
        // button that is not greyed.
        const bool greyed = c.press.rfind("1626 u16:14", 0) != 0;
        ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("9112-101")));
        EXPECT_EQ(ZUTypeCast::castNodeToButton(node("9112-101"))->getButtonType() == ZUButton::EnumBtnTypeAsh, greyed);
        takeMessages();
        press("9112-101");
        // Every row says both: the request sent or not, and the refusal shown or not.
        const bool refused = c.press.rfind("str", 0) == 0;
        EXPECT_EQ(takeMessages(), refused ? Texts{L(c.press)} : Texts{}) << "the message";
        EXPECT_EQ(sentNumbers(), refused ? Texts{} : Texts{c.press}) << "the request";
        tick(0.1);
        EXPECT_EQ(static_cast<bool>(node("9112")), greyed) << "only the greyed button leaves it open";
        if (c.cd) {
            status(0, c.robs, 0);
            ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("9112-101")));
            EXPECT_EQ(ZUTypeCast::castNodeToButton(node("9112-101"))->getButtonType(), ZUButton::EnumBtnType9Atlas)
                << "a status without cool-down turns it back";
        }
        // The rob window is gone in the first row and still open in the others, so the number of
        // windows to close differs.
        while (!stackTags().empty()) {
            POP_TOP_CTRL();
            tick(0.1);
        }
        sentNumbers();
    }
}

TEST_F(ProvisionsEscortTest, RobWindowAmountsAndTheOwnConvoyWithoutButtons) {
    openWith({{30, 2, 0, 200, 95, 0}, {7, 2, 1, 200, 95, 0}}, 0, 2, 0);
    // Captions are compared with the bare keys, as L gives the key back as text in these tests.
    for (auto [path, caption] : {std::pair{"9110-101", "str20124"}, {"9110-102", "str20123"}, {"9110-103", "str20164"},
                                 {"9110-104", "str0517"}, {"9110-121", "str20125"}, {"9110-25", "str20172"}, {"9110-26", "str20172"}})
        EXPECT_EQ(text(path), caption) << path;
    press("9110-1-30-30");
    EXPECT_NE(text("9112-1-24").find("9" + L("str5171")), std::string::npos);
    EXPECT_EQ(text("9112-1-24").find(L("str0193")), std::string::npos);
    POP_TOP_CTRL();
    tick(0.1);
    press("9110-1-7-7");
    EXPECT_FALSE(node("9112-101"));
    EXPECT_FALSE(node("9112-102"));
    EXPECT_EQ(text("9112-1-14"), L("str20153") + ":");
    EXPECT_NE(text("9112-1-24").find("86" + L("str5171")), std::string::npos);
}

TEST_F(ProvisionsEscortTest, TheRobListDrawsFifteenAtMostEnemiesFirstFiveAPage) {
    std::vector<Convoy> list;
    // Makes 17 convoys, 100 to 116, that can be drawn. The two added below cannot: 7 is the hero's
    // own and 200 has been robbed twice. Seventeen for fifteen places make the limit bite.
    for (uint32_t id = 100; id < 117; ++id) list.push_back({id});
    list.push_back({7});
    list.push_back({200, 2, 2});
    openWith(list, 0, 3, 0, {{105}, {110}});
    press("9110-102");
    const auto& drawn = *escort().m_stRanRobList;
    ASSERT_EQ(drawn.size(), 15u);
    for (const auto& c : drawn) {
        EXPECT_NE(c.idPlayer, 7u);
        EXPECT_NE(c.idPlayer, 200u);
    }
    size_t enemiesDrawn = 0;
    for (const auto& c : drawn) enemiesDrawn += c.idPlayer == 105 || c.idPlayer == 110;
    ASSERT_EQ(enemiesDrawn, 1u) << "the seeded draw takes one of the two enemies";
    for (size_t i = 0; i < enemiesDrawn; ++i) EXPECT_TRUE(drawn[i].idPlayer == 105 || drawn[i].idPlayer == 110);
    // Fifteen at five a page end with entry 15 on page 3, so there is no page 4.
    EXPECT_TRUE(node("9113-1-3-15"));
    EXPECT_TRUE(node("9113-1-1-5"));
    EXPECT_FALSE(node("9113-1-4"));
    // Entry numbers run on over the pages and start at 1: the first on page 2 is 6, which is
    // drawn[5].
    press("9113-1-2-6-6");
    EXPECT_EQ(sentNumbers(), Texts{"1626 u16:14 u32:" + std::to_string(drawn[5].idPlayer)});
}

TEST_F(ProvisionsEscortTest, TheRobListButtonWithNoRobsLeft) {
    openWith({{30}}, 0, 0, 0);
    press("9110-102");
    EXPECT_EQ(takeMessages(), Texts{L("str20160")});
    EXPECT_FALSE(node("9113"));
}

// The free refresh's spin: steps and the time until it stops on the chosen grade.
TEST_F(ProvisionsEscortTest, TheSpinStopsOnTheChosenGradeAfterItsSteps) {
    // The times fit 0.3 seconds for a further step: 17 steps take 1.8 more than 11, and 19 take
    // 0.6 more than 17.
    struct Case {
        uint32_t from, to;
        int steps;
        double seconds;
    } cases[] = {{4, 5, 11, 1.55}, {1, 3, 17, 3.35}, {0, 4, 19, 3.95}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from * 10 + c.to);
        openWith({{30}}, 0, 1, 0);
        grades(1, c.from);
        press("9111-4-102");
        EXPECT_EQ(sentNumbers(), Texts{"1626 u16:10"});
        EXPECT_TRUE(node("9114")) << "the blocker lies over everything";
        EXPECT_EQ(text("9111-4-102"), L("str20150"));
        current(1, c.to);
        int steps = 0;
        double elapsed = 0;
        // Taken after the answer with the chosen grade, so a change made by that answer is not
        // counted as a step.
        std::optional<int> last = escort().m_nCurFoodIndex;
        // The blocker goes when the spin stops, so its absence ends the count; the 10 seconds end
        // the loop if it never goes.
        while (node("9114") && elapsed < 10) {
            // A tick has to be shorter than the quickest step, or two moves would be seen as one.
            tick(0.05);
            elapsed += 0.05;
            if (escort().m_nCurFoodIndex != last) {
                ++steps;
                last = escort().m_nCurFoodIndex;
            }
        }
        EXPECT_EQ(steps, c.steps);
        // The end is noticed up to one tick of 0.05 late; the last 0.001 takes up rounding.
        EXPECT_NEAR(elapsed, c.seconds, 0.051);
        EXPECT_EQ(escort().m_nCurFoodIndex, static_cast<int>(c.to));
        EXPECT_EQ(text("9111-4-102"), L("str0138") + L("str0168"));
        while (!stackTags().empty()) {
            POP_TOP_CTRL();
            tick(0.1);
        }
        sentNumbers();
    }
}

// A close in the middle of the spin ends it: no entry is left and the cells stop moving.
TEST_F(ProvisionsEscortTest, ClosingTheGradeWindowMidSpinEndsTheSpin) {
    openWith({{30}}, 0, 1, 0);
    grades(1, 4);
    const size_t idle = host.scheduler().entryCount();
    press("9111-4-102");
    EXPECT_EQ(sentNumbers(), Texts{"1626 u16:10"});
    EXPECT_EQ(host.scheduler().entryCount(), idle + 1) << "the spin runs";
    tick(0.3);
    EXPECT_TRUE(escort().m_nCurFoodIndex) << "and moves";
    run([] { removeWindowCtrl(getCurentSceneWindowController(9111)); });
    tick(0.1);
    EXPECT_FALSE(node("9111"));
    EXPECT_EQ(host.scheduler().entryCount(), idle) << "the spin went with the window";
    EXPECT_FALSE(escort().m_nCurFoodIndex);
    tick(1);
    EXPECT_FALSE(escort().m_nCurFoodIndex) << "nothing moves after the close";
}

// The free refresh keeps its first caption; a paid one shows the price's.
TEST_F(ProvisionsEscortTest, TheGradeWindowsButtonsByRefreshKind) {
    const std::pair<uint32_t, const char*> cases[] = {{1, "str20127str0168"}, {0, "str0138str0168"}};
    for (const auto& [kind, refresh] : cases) {
        SCOPED_TRACE(kind);
        openWith({{30}}, 1, 1, 0);
        grades(kind, 0);
        EXPECT_EQ(text("9111-4-102"), refresh);
        EXPECT_EQ(text("9111-4-103"), "str20125") << "the start button";
        run([] { removeWindowCtrlByTag(9111); });
        run([] { removeWindowCtrlByTag(9110); });
        tick(0.1);
        ASSERT_EQ(stackTags(), std::vector<int>{});
    }
}

TEST_F(ProvisionsEscortTest, GradeWindowRefusalsAndGold) {
    openWith({{30}}, 1, 1, 0);
    grades(0, 0);
    EXPECT_EQ(text("9111-3-11"), L("str20128"));
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("9111-4-103")));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node("9111-4-103"))->getButtonType(), ZUButton::EnumBtnTypeAsh);
    EXPECT_TRUE(node("9111-4-102-1000")) << "the pointer stands while no grade is offered";
    press("9111-4-103");
    EXPECT_EQ(takeMessages(), Texts{L("str20128")});
    // One below the price of 10: the dialog must come instead of the request. With exactly 10 the
    // request goes out.
    host.hero().heroInfo().dwEMoney = 9;
    press("9111-4-102");
    EXPECT_TRUE(node("788889")) << "the go-recharge dialog";
    EXPECT_EQ(sentNumbers(), Texts{});
    press("788889-0");
    host.hero().heroInfo().dwEMoney = 10;
    press("9111-4-102");
    EXPECT_EQ(sentNumbers(), Texts{"1626 u16:10"});
    // Still 10 in hand, far below the 100 of the best grade. At 100 a confirmation is asked first,
    // and its button 1 sends the request.
    press("9111-1-205");
    EXPECT_TRUE(node("788889")) << "the best grade wants 100";
    press("788889-0");
    host.hero().heroInfo().dwEMoney = 100;
    press("9111-1-205");
    EXPECT_EQ(text("888889"), L("str20142"));
    press("888889-1");
    EXPECT_EQ(sentNumbers(), Texts{"1626 u16:11"});
    // With grade 5 already offered neither button has anything to raise, so both presses end in
    // the same message.
    current(0, 5);
    press("9111-4-102");
    press("9111-1-205");
    EXPECT_EQ(takeMessages(), (Texts{"*6" + L("str20136"), "*6" + L("str20136")}));
}

TEST_F(ProvisionsEscortTest, TheLowerPanelShowsTheOfferedGradesRewards) {
    openWith({{30}}, 1, 1, 0);
    grades(0, 3);
    EXPECT_EQ(text("9111-3-11"), "600" + L("str20137"));
    EXPECT_EQ(text("9111-3-12"), "380" + L("str5171")) << "300 + level 40 x 2";
    EXPECT_EQ(text("9111-3-13"), "60" + L("str0193"));
    press("9111-4-103");
    tick(0.1);
    EXPECT_EQ(sentNumbers(), Texts{"1626 u16:12"});
    EXPECT_EQ(stackTags(), std::vector<int>{9110});
}

// Each window's own close takes that window, also from under a window another module pushed over it.
TEST_F(ProvisionsEscortTest, ClosesTakeTheirOwnWindowAlsoFromUnderAWindowOverIt) {
    // open brings up the window from an empty stack, press is the path of the button that closes
    // it and window the tag looked for.
    struct Case {
        const char* what;
        std::function<void()> open;
        const char* press;
        const char* window;
    };
    const Case cases[] = {
        {"the rob window's close", [this] { openWith({{30, 2, 0, 200, 95, 0}}, 0, 2, 0); press("9110-1-30-30"); }, "9112-3", "9112"},
        {"the rob list's close", [this] { openWith({{30}}, 0, 3, 0); press("9110-102"); }, "9113-2", "9113"},
        {"a rob of the rob list", [this] { openWith({{30}}, 0, 3, 0); press("9110-102"); }, "9113-1-1-1-1", "9113"},
        {"the enemy information's close", [this] { openWith({{42}}, 0, 1, 0, {{43, 0, 9}}); press("9110-51-43"); }, "9116-7", "9116"},
        {"the grade window's start", [this] { openWith({{30}}, 1, 1, 0); grades(0, 3); }, "9111-4-103", "9111"},
    };
    for (bool covered : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (covered ? ", covered" : ""));
            c.open();
            ASSERT_TRUE(node(c.window));
            // Window 4000 now lies on top, so a close that simply took the top window would remove
            // the wrong one and the stack check would show it.
            if (covered) pushWindowOf(4000);
            press(c.press);
            tick(0.1);
            EXPECT_FALSE(node(c.window));
            EXPECT_EQ(stackTags(), covered ? (std::vector<int>{9110, 4000}) : std::vector<int>{9110});
            run([] { removeAllWindwoController(); });
            tick(0.1);
            sentNumbers();
            takeMessages();
        }
}

TEST_F(ProvisionsEscortTest, EnemyPhotosAndTheirRobBackCountDowns) {
    // Three sorts of enemy: 41 has 20 seconds running, 42 has a convoy in the list just opened,
    // and 43 has neither.
    openWith({{42}}, 0, 1, 0, {{41, 20, 1}, {42, 0, 2}, {43, 0, 9}});
    EXPECT_EQ(text("9110-51-41-11"), L("str20170"));
    EXPECT_TRUE(node("9110-51-41-3300"));
    EXPECT_EQ(text("9110-51-42-11"), L("str20159") + L("str20139"));
    EXPECT_EQ(text("9110-51-43-11"), L("str20169"));
    EXPECT_FALSE(node("9110-51-43-3300"));
    press("9110-51-41");
    EXPECT_EQ(text("9112-101"), L("str20145"));
    POP_TOP_CTRL();
    // One second past the 20: the count-down leaves the photo and the list holds 0.
    tick(21);
    EXPECT_FALSE(node("9110-51-41-1"));
    EXPECT_EQ(escort().m_stEnemyList[0].nEnemyTime, 0);
    press("9110-51-43");
    EXPECT_TRUE(node("9116"));
}

TEST_F(ProvisionsEscortTest, TheRobbedNoticeLeadsIntoTheEscortWithoutTheGradeOffer) {
    reply(_MSG_ESCORTTYPE, BodyBuilder().u16(18));
    ASSERT_TRUE(node("9115"));
    press("9115");
    EXPECT_FALSE(node("9115"));
    press("788889-1");
    EXPECT_EQ(sentNumbers(), (Texts{"1626 u16:3", "1626 u16:4"}));
    // One escort left and no own convoy would bring the grade offer; that nothing is sent shows
    // the notice's suppression at work.
    status(1, 1, 0);
    convoyPart(5, {{30}});
    EXPECT_EQ(sentNumbers(), Texts{}) << "no grade offer";
    // With the escort already open, a second notice clears the window over it and shows no 9115.
    pushWindow(5000);
    reply(_MSG_ESCORTTYPE, BodyBuilder().u16(18));
    EXPECT_EQ(stackTags(), std::vector<int>{9110});
    EXPECT_FALSE(node("9115"));
}

}  // namespace
