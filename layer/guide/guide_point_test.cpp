/*
 * Drives the guide engine as the server, the host and the feature screens do, and reads back its
 * records, its pointers and its scheduler entries. A guide is started by a server code or by
 * startGuide, a frame runs the loop once, and a counter or an ender then moves or ends the guide.
 * Controls exist only where a test makes them, which is how a step is made to wait. Several tests
 * write a step or a counter straight into the engine to reach a state without playing through it.
 */
#include "layer/guide/guide_point_fixture.h"

#include "host/kit/dialogs.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/tips.h"
#include "layer/guide/guide_paths.h"
#include "layer/mount/mount.h"

#include <string>
#include <vector>

namespace gp = guide_path;
namespace gc = guide_code;

namespace {

// Kept as strings so that the path of a child can be built by appending its tag, as in kTask +
// "-2000".
const std::string kMoney(gp::kMoneyButton);
const std::string kTreeEnter(gp::kMoneyTreeEnter);
const std::string kChallenge(gp::kChallengeButton);
const std::string kTask(gp::kTaskButton);

// Follows one guide from start to end: point at step 0, advance, wait for a missing control, point
// at step 1, finish.
TEST_F(PointerGuideTest, AServerGuidePointsAtItsControlAdvancesAtItsStepAndEnds) {
    control(kMoney);
    code(gc::GUIDE_TYPE_MONEY_TREE);
    EXPECT_EQ(isDelGuide2(), GUIDE_TYPE_Tree);
    frame();
    EXPECT_TRUE(pointerAt(kMoney));

    // A press of another step, or of this step under any type, is told apart by the index only.
    EXPECT_FALSE(GuidePoint_LuaAddCount(GUIDE_TYPE_Tree, 1));
    EXPECT_TRUE(GuidePoint_LuaAddCount(GUIDE_TYPE_Salary, 0));
    EXPECT_FALSE(GuidePoint_LuaAddCount(GUIDE_TYPE_Tree, 0));  // at most one of a handler's calls moves it
    EXPECT_EQ(stepOf(GUIDE_TYPE_Tree), 1);

    // The next control is not there yet: the pointer waits where it is.
    frame();
    EXPECT_TRUE(pointerAt(kMoney));
    control(kTreeEnter);
    // This one frame does the whole ending: the pointer moves to the new control, the guide ends
    // because that was its last step, and the end of the only guide stops the loop and empties the
    // queue.
    frame();
    EXPECT_FALSE(pointerAt(kMoney));
    EXPECT_TRUE(pointerAt(kTreeEnter));  // the last pointer stays after the guide's end
    EXPECT_EQ(stepOf(GUIDE_TYPE_Tree), std::nullopt);
    EXPECT_TRUE(isDelGuide1());
    EXPECT_FALSE(loopRunning());
    EXPECT_TRUE(engine().m_guidetable.empty());
}

TEST_F(PointerGuideTest, APointerIsBuiltOncePerStep) {
    NodePtr money = control(kMoney);
    code(gc::GUIDE_TYPE_MONEY_TREE);
    // Nothing advances the guide, so each frame runs the same step again. Without the check for an
    // existing pointer the button would collect five of them.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(money->getChildrenByTag(gp::kPointerTag).size(), 1u);
}

TEST_F(PointerGuideTest, TheEarliestActiveGuideIsCurrentAndTheNextWaitsAtItsFirstStep) {
    control(kChallenge);
    control(kMoney);
    code(gc::GUIDE_TYPE_AREAN);
    code(gc::GUIDE_TYPE_MONEY_TREE);
    // Both controls are there, so the money button stays bare only because a frame runs the
    // current guide and no other.
    frame();
    EXPECT_EQ(isDelGuide2(), GUIDE_TYPE_Challenge);
    EXPECT_TRUE(pointerAt(kChallenge));
    EXPECT_FALSE(pointerAt(kMoney));
    EXPECT_TRUE(GuidePoint_LuaAddCount(GUIDE_TYPE_Tree, 0));  // moves the arena guide, the current one
    EXPECT_EQ(stepOf(GUIDE_TYPE_Challenge), 1);
    EXPECT_EQ(stepOf(GUIDE_TYPE_Tree), 0);

    // Another guide is still active, so this only erases a record. The loop keeps running, and the
    // next frame passes over the stale queue entry and picks the tree guide.
    GuidePoint_EndGuide(GUIDE_TYPE_Challenge);
    frame();
    EXPECT_EQ(isDelGuide2(), GUIDE_TYPE_Tree);
    EXPECT_TRUE(pointerAt(kMoney));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Tree), 0);
}

TEST_F(PointerGuideTest, RestartingAnActiveGuideStartsItAgainAndItsEndIsTheLast) {
    control(kChallenge);
    code(gc::GUIDE_TYPE_AREAN);
    // Moves the guide to step 1, so that the return to 0 after the restart can be seen. The 0
    // given as type has no effect.
    GuidePoint_LuaAddCount(0, 0);
    code(gc::GUIDE_TYPE_AREAN);
    EXPECT_EQ(stepOf(GUIDE_TYPE_Challenge), 0);
    EXPECT_EQ(pathsOf(GUIDE_TYPE_Challenge).size(), 5u);
    // Both arrivals stay in the queue although they share one record.
    EXPECT_EQ(engine().m_guidetable, (std::vector<int>{GUIDE_TYPE_Challenge, GUIDE_TYPE_Challenge}));
    // One guide runs, so its end is the last one and resets the engine at once.
    GuidePoint_EndGuide(GUIDE_TYPE_Challenge);
    EXPECT_FALSE(loopRunning());
    EXPECT_TRUE(engine().m_guidetable.empty());
}

TEST_F(PointerGuideTest, EndingOrClearingAGuideThatDoesNotRunChangesNothing) {
    // With the skill button present, the skill clearing gets past its button lookup and is stopped
    // only by the missing record. No strengthen button is made, so the other clearing can stop at
    // the lookup already.
    control(gp::kSkillButton);
    code(gc::GUIDE_TYPE_AREAN);
    // The unary plus turns each lambda into a plain function pointer, which gives the braced list
    // one element type.
    for (auto end : {+[] { GuidePoint_EndGuide(GUIDE_TYPE_Tree); }, +[] { GLobalGuidePoint_Skill_Clear(); },
                     +[] { GLobalGuidePoint_Strong_Clear(); }, +[] { GuidePoint_Knock_clear(); }}) {
        run(end);
        EXPECT_EQ(activeTypes(), std::vector<int>{GUIDE_TYPE_Challenge});
        EXPECT_TRUE(loopRunning());
    }
    EXPECT_EQ(isDelGuide2(), GUIDE_TYPE_Challenge);
}

TEST_F(PointerGuideTest, TheOneTypeCountersMoveOnlyTheirOwnGuide) {
    struct Case {
        const char* entry;
        int type;
        int startStep;
        int step;  // after the call
    };
    // Two rows show a step that must not move: GuidePoint_SubFlag at 0 stays at 0, and
    // GuidePoint_AddCount leaves 2 at 2.
    const Case cases[] = {
        {"GuidePoint_AddFlag", GUIDE_TYPE_NewPlayer, 1, 2},    {"GuidePoint_SubFlag", GUIDE_TYPE_NewPlayer, 4, 3},
        {"GuidePoint_SubFlag", GUIDE_TYPE_NewPlayer, 0, 0},    {"GuidePoint_AddGoodsFlag", GUIDE_TYPE_Goods, 0, 1},
        {"GuidePoint_AddGoodsFlag1", GUIDE_TYPE_Inlay, 2, 3},  {"GuidePoint_AddGoodsFlag2", GUIDE_TYPE_Mark, 2, 3},
        {"GuidePoint_AddChCount", GUIDE_TYPE_Challenge, 2, 3}, {"GuidePoint_AddCount", GUIDE_TYPE_Challenge, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Drops the guides of the previous row, so that each row starts with the tree guide as the
        // current one.
        run([] { GuidePoint_FreeAllData(); });
        // another guide runs first: the counters do not look at the current guide
        run([&] {
            guide_point::startGuide(GUIDE_TYPE_Tree, GuidePoint_createTree());
            // Every type gets the challenge list, because the expected step depends on the type
            // and the starting step, not on which controls the list names.
            guide_point::startGuide(c.type, GuidePoint_createChallenge());
        });
        guide_point::record(c.type)->num = c.startStep;
        call(c.entry);
        EXPECT_EQ(stepOf(c.type), c.step);
        EXPECT_EQ(stepOf(GUIDE_TYPE_Tree), 0);
    }
    // With its guide not running a counter does nothing.
    run([] { GuidePoint_FreeAllData(); });
    call("GuidePoint_AddFlag");
    EXPECT_TRUE(activeTypes().empty());
}

TEST_F(PointerGuideTest, TheGiftCountersTakeThePointerOffTheGiftCell) {
    putInBag(1, kLevelOneGift, 5);
    const std::string cell = GuidePoint_bagCellPath(5);
    run([] { guide_point::startGuide(GUIDE_TYPE_NewPlayer, GuidePoint_createNewPlayer()); });
    // The pointer is put on by hand and no frame runs in this test, so only the counter can have
    // taken it off.
    GuidePoint_createRectGuideNode(control(cell));
    // The counter goes from 2 to 3 here, yet the pointer it clears is the one on the control of
    // entry 1.
    guide_point::record(GUIDE_TYPE_NewPlayer)->num = 2;
    call("GuidePoint_AddFlag");
    EXPECT_FALSE(pointerAt(cell));

    run([] { GuidePoint_FreeAllData(); });
    putInBag(2, kLevelGifts[0], 21);
    const std::string giftCell = GuidePoint_bagCellPath(21);
    run([] { guide_point::startGuide(GUIDE_TYPE_Goods, GuidePoint_createGoods(kLevelGifts[0])); });
    GuidePoint_createRectGuideNode(control(giftCell));
    // This guide is still at step 0, and the counter clears the control of entry 0 while moving to
    // 1.
    call("GuidePoint_AddGoodsFlag");
    EXPECT_FALSE(pointerAt(giftCell));
}

TEST_F(PointerGuideTest, TheCleanUpsEndOnlyTheGuidesPastTheirStep) {
    run([] {
        guide_point::startGuide(GUIDE_TYPE_NewPlayer, GuidePoint_createNewPlayer());
        guide_point::startGuide(GUIDE_TYPE_Skill, GuidePoint_createSkill());
    });
    guide_point::record(GUIDE_TYPE_Skill)->num = 2;
    // Both types are among those GuidePoint_FreeData looks at. The skill guide at step 2 ends; the
    // new-player guide at step 0 stays.
    GuidePoint_FreeData();
    EXPECT_EQ(activeTypes(), std::vector<int>{GUIDE_TYPE_NewPlayer});

    struct Case {
        int step;
        bool freeChData, freeChData1;  // whether each ends the challenge guide
    };
    // Step 1 belongs to the first ender alone, steps 2 and 4 to the second, and step 0 to neither.
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{4, false, true}}) {
        SCOPED_TRACE(c.step);
        using Ender = std::pair<void (*)(), bool>;
        for (auto [ender, ends] : {Ender{GuidePoint_FreeChData, c.freeChData}, Ender{GuidePoint_FreeChData1, c.freeChData1}}) {
            // Started again for each ender, which gives a fresh record whether or not the previous
            // one ended it. The new-player guide is still active, so no end in this loop is the
            // last one.
            run([] { guide_point::startGuide(GUIDE_TYPE_Challenge, GuidePoint_createChallenge()); });
            guide_point::record(GUIDE_TYPE_Challenge)->num = c.step;
            ender();
            EXPECT_EQ(stepOf(GUIDE_TYPE_Challenge).has_value(), !ends);
        }
    }
}

TEST_F(PointerGuideTest, IsDelGuideAnswersByGuideAndGiftTimer) {
    auto answer = [&] {
        call("isDelGuide");
        return host.reCall().getnID();
    };
    // No timer and no guide: 10 + 1.
    EXPECT_EQ(answer(), 11);
    // Only the fact that the timer runs matters, so its callback is empty. The tens go from 1 to
    // 2, giving 20 + 1.
    run([&] { engine().m_giftRemoval.start([] {}, 16); });
    EXPECT_EQ(answer(), 21);
    code(gc::GUIDE_TYPE_AREAN);
    // The arena guide turns the units to 2 while the timer still runs: 20 + 2. Once the timer is
    // cancelled, 10 + 2 is left.
    EXPECT_EQ(answer(), 22);
    run([&] { engine().m_giftRemoval.cancel(); });
    EXPECT_EQ(answer(), 12);

    code(gc::GUIDE_TYPE_MONEY_TREE);
    call("isDelGuide2");
    EXPECT_EQ(host.reCall().getnID(), GUIDE_TYPE_Challenge);  // the current one, not the last started
    // Ends both guides at once, so the query has no type to report.
    run([] { GuidePoint_CloseTimer(); });
    call("isDelGuide2");
    EXPECT_EQ(host.reCall().getnID(), 0);
}

TEST_F(PointerGuideTest, TheLastGuidesEndPutsTheTaskPointerBackAndResetsDoNot) {
    // Needed for the checks below: the task button's pointer may show only after the welcome
    // window has been closed.
    welcomeClosed();
    NodePtr task = control(kTask);
    GuidePoint_topGuide();
    EXPECT_TRUE(pointerAt(kTask));
    code(gc::GUIDE_TYPE_MONEY_TREE);
    frame();
    EXPECT_FALSE(pointerAt(kTask));  // the loop takes it off while a guide is current
    // Only the pointer child is taken off; the child tagged 2000 stays on the button.
    EXPECT_TRUE(node(kTask + "-2000"));

    GuidePoint_EndGuide(GUIDE_TYPE_Tree);
    EXPECT_TRUE(pointerAt(kTask));

    // Taken off by hand before the reset. No frame runs afterwards, so a pointer found at the end
    // could only have been put there by the reset itself.
    task->removeChildByTag(gp::kPointerTag);
    code(gc::GUIDE_TYPE_MONEY_TREE);
    run([] { GuidePoint_CloseTimer(); });
    EXPECT_FALSE(pointerAt(kTask));
    EXPECT_FALSE(loopRunning());
}

TEST_F(PointerGuideTest, AGuideThatRunsNothingKeepsTheLaterOnesWaiting) {
    control(kMoney);
    // This type has no row in the loop's table, so the loop returns before any runner is looked
    // up.
    run([] { guide_point::startGuide(GUIDE_TYPE_SevenDay, GuidePoint_createSevenDay()); });
    code(gc::GUIDE_TYPE_MONEY_TREE);
    frame();
    // A second frame shows that time alone does not let the waiting guide through.
    frame();
    EXPECT_EQ(isDelGuide2(), GUIDE_TYPE_SevenDay);
    EXPECT_FALSE(pointerAt(kMoney));
    run([] { GuidePoint_EndGuide(GUIDE_TYPE_SevenDay); });  // as the shared framed window's release does
    frame();
    EXPECT_TRUE(pointerAt(kMoney));
}

TEST_F(PointerGuideTest, TheBossGeneralAndTitleGuidesFirstCloseEveryWindowAndSayWhatTheyLeadTo) {
    for (auto [guideCode, key] : {std::pair{gc::GUIDE_TYPE_CALLBOSS, "str21240"}, std::pair{gc::GUIDE_TYPE_ACHIEVE, "str21239"}}) {
        SCOPED_TRACE(key);
        openWindow(7022);
        code(guideCode);
        // The first run closes the window opened above and puts up the confirmation. Each of the
        // two guides has its own first-run counter, so the first pass does not silence the second.
        frame();
        EXPECT_EQ(stackTags(), std::vector<int>{});
        EXPECT_EQ(text(std::to_string(kConfirmSlotTag)), L(key));
        // Removed here so that the check after the next frame can tell that the notice does not
        // come back.
        run([] { GlobalFunction_luaRemoveTip(kConfirmSlotTag); });
        openWindow(7022);
        frame();  // the same run: nothing closes again
        EXPECT_EQ(stackTags(), std::vector<int>{7022});
        EXPECT_FALSE(node(std::to_string(kConfirmSlotTag)));
        run([] { removeAllWindwoController(); });
    }
}

TEST_F(PointerGuideTest, TheGeneralSlayingGuideClosesTheNpcDialogOnItsFirstTwoRuns) {
    code(gc::GUIDE_TYPE_CUTWILL);  // no token: the guide waits at its step
    // The counter goes 1, 2, 3 over the first two runs, and the third finds it at its limit.
    for (bool closes : {true, true, false}) {
        openWindow(gp::kNpcDialogWindowTag);
        frame();
        EXPECT_EQ(stackTags().empty(), closes);
        // Clears the dialog that the third run leaves open; after the first two runs there is
        // nothing to close.
        run([] { removeAllWindwoController(); });
    }
}

TEST_F(PointerGuideTest, TheMountGuideRunsOnlyWhileTheMountModuleAsksForTheLoop) {
    control(gp::kMountButton);
    code(gc::GUIDE_TYPE_HORSE_SYS);
    frame();  // no mount module: nothing asks for the loop
    EXPECT_FALSE(pointerAt(std::string(gp::kMountButton)));
    // Holding the runner back does not stop the loop, which has to keep asking until the mount
    // module agrees.
    EXPECT_TRUE(loopRunning());
    loadModules({"Mounts1"});  // true from its loading
    run([] { Mounts1::setNeedLoop(false); });
    frame();
    EXPECT_FALSE(pointerAt(std::string(gp::kMountButton)));
    run([] { Mounts1::setNeedLoop(true); });
    frame();
    EXPECT_TRUE(pointerAt(std::string(gp::kMountButton)));
}

// Every reset takes the gift arrow down and cancels its timers, so no timer is left that nothing
// can cancel, and the task pointer may come back at once.
TEST_F(PointerGuideTest, EveryResetCancelsTheGiftArrowsTimers) {
    struct Case {
        const char* name;
        void (*reset)();
    };
    const Case cases[] = {
        {"the last guide's end", [] { GuidePoint_EndGuide(GUIDE_TYPE_Challenge); }},
        {"the challenge hub's clean-up", [] {
             // GuidePoint_FreeChData ends the guide at step 1 only, so the step is set first; the
             // next case needs 2 for the same reason.
             guide_point::record(GUIDE_TYPE_Challenge)->num = 1;
             GuidePoint_FreeChData();
         }},
        {"the arena window's clean-up", [] {
             guide_point::record(GUIDE_TYPE_Challenge)->num = 2;
             GuidePoint_FreeChData1();
         }},
        {"a re-login", GuidePoint_CloseTimer},
        {"the full clearing", GuidePoint_FreeAllData},
        {"an exclusive guide", GuidePoint_Initmojiang},
        {"the level-gift frame's clearing", [] {
             // With a second guide active, ending the challenge guide is not the last end. The
             // reset has to come from the skill clearing, which also needs the skill button made
             // below.
             guide_point::startGuide(GUIDE_TYPE_Skill, GuidePoint_createSkill());
             GuidePoint_EndGuide(GUIDE_TYPE_Challenge);
             GLobalGuidePoint_Skill_Clear();
         }},
    };
    const std::string heroButton(gp::kHeroButton);
    control(heroButton);
    control(std::string(gp::kSkillButton));
    hero().setLevel(35);
    putInBag(9, kLevelGifts[2], 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine().m_flag = 0;
        run([] { GuidePoint_AddGiftsGuide(); });
        // These two make sure an arrow stands and its removal timer runs; otherwise the checks
        // after the reset would hold with nothing to cancel.
        ASSERT_TRUE(node(heroButton + "-2000"));
        ASSERT_FALSE(GuidePoint_isOpenTime());
        code(gc::GUIDE_TYPE_AREAN);
        // Counted after the guide has started, so that the loop's own entry is among those that
        // must disappear.
        const size_t before = host.scheduler().entryCount();
        run(c.reset);
        EXPECT_TRUE(GuidePoint_isOpenTime());
        EXPECT_FALSE(node(heroButton + "-2000"));
        EXPECT_EQ(host.scheduler().entryCount(), before - 3);  // the loop, the 16 s removal, the window check
        EXPECT_EQ(engine().m_flag, 0);  // a later offer may put the arrow up again
        // Longer than both the 16 s removal and the 0.7 s check, so a timer that had survived the
        // reset would fire here.
        tick(20);
        EXPECT_EQ(engine().m_flag, 0);
    }
}

}  // namespace
