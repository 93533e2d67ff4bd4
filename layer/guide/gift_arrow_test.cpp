/*
 * Drives the gift arrow and the task pointer through the entry points the screens call, and checks
 * the nodes on the buttons, the engine's counter and the scheduler. The arrow tests set the hero's
 * level and fill the bag before offer(), which reads both at the call; pressHero() plays a press
 * and tick() lets the timers come due. A removal raises the counter, so another offer is refused
 * until the counter is set back, while an engine reset leaves the counter alone.
 */
#include "layer/guide/guide_point_fixture.h"

#include "layer/guide/guide_paths.h"

#include <string>
#include <vector>

namespace gp = guide_path;

namespace {

class GiftArrowTest : public PointerGuideTest {
protected:
    void SetUp() override {
        // GuidePoint_Goods gives up without a hero button, so the tests start with one, 50 x 50.
        PointerGuideTest::SetUp();
        control(gp::kHeroButton, {50, 50});
    }
    const std::string heroButton{gp::kHeroButton};
    // Has to be declared after heroButton, since members are initialized in declaration order.
    const std::string arrow = heroButton + "-2000";
    const std::string task{gp::kTaskButton};

    void offer() {
        run([] { GuidePoint_AddGiftsGuide(); });
    }
    // The hero button's press as the main screen makes it.
    void pressHero() {
        // The order matters: the press is counted, the removal starts the gift guide at step 0,
        // and the first GuidePoint_LuaAddCount with index 0 moves it to step 1. The later calls
        // then find it at 1 and move nothing; the type they pass is not compared.
        run([] {
            GuidePoint_AddGoods();
            GuidePoint_removeGoods();
            for (int type : {GUIDE_TYPE_NewPlayer, GUIDE_TYPE_Inlay, GUIDE_TYPE_Mark}) GuidePoint_LuaAddCount(type, 0);
        });
    }
};

TEST_F(GiftArrowTest, TheArrowIsOfferedForAGiftOfTheHerosBandOrAnOlderOne) {
    struct Case {
        int level;
        uint32_t gift;
        bool offered;
    };
    // Level 19 gives 19 / 10 = 1, so only the first gift is searched and the second is refused;
    // level 99 gives 9 and stops just short of the tenth, which level 100 reaches.
    const Case cases[] = {
        {9, kLevelGifts[0], false},  {10, kLevelGifts[0], true},  {19, kLevelGifts[1], false},
        {35, kLevelGifts[2], true},  {35, kLevelGifts[3], false}, {35, kLevelGifts[0], true},
        {99, kLevelGifts[9], false}, {100, kLevelGifts[9], true}, {250, kLevelGifts[9], true},
        {40, kLevelOneGift, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.gift));
        // The cases share one fixture, so timers, arrow, counter and bag are put back each round;
        // a leftover arrow would make a refused case look offered.
        run([] { GuidePoint_FreeAllData(); });
        if (NodePtr hero = node(heroButton)) hero->removeChildByTag(gp::kGiftArrowTag);
        engine().m_flag = 0;
        host.bag().clear();
        hero().setLevel(c.level);
        putInBag(1, c.gift, 4);
        offer();
        EXPECT_EQ(node(arrow) != nullptr, c.offered);
        EXPECT_EQ(GuidePoint_isOpenTime(), !c.offered);
        // A refused search records nothing, so m_idtype is compared only when a gift was found.
        if (c.offered) {
            EXPECT_EQ(engine().m_idtype, c.gift);
        }
    }
}

TEST_F(GiftArrowTest, TheOlderGiftInTheBagIsOfferedFirst) {
    // Level 55 admits the first five gifts, so both qualify. The newer one lies at the earlier
    // place, 9 against 29, yet the table's order wins.
    hero().setLevel(55);
    putInBag(1, kLevelGifts[4], 9);
    putInBag(2, kLevelGifts[1], 29);
    offer();
    EXPECT_EQ(engine().m_idtype, kLevelGifts[1]);
}

TEST_F(GiftArrowTest, PressingTheHeroButtonWhileTheArrowStandsStartsTheGrowthGiftGuide) {
    hero().setLevel(35);
    putInBag(1, kLevelGifts[2], 29);
    offer();
    pressHero();
    EXPECT_FALSE(node(arrow));
    EXPECT_TRUE(GuidePoint_isOpenTime());
    EXPECT_EQ(pathsOf(GUIDE_TYPE_Goods), (std::vector<std::string>{GuidePoint_bagCellPath(29), std::string(gp::kItemTipAction)}));
    EXPECT_EQ(GuidePoint_bagCellPath(29), "2011-9999-2008-2008-1-1-13");
    EXPECT_EQ(stepOf(GUIDE_TYPE_Goods), 1);  // the same press moved it on
    EXPECT_EQ(engine().m_flag, 1);
}

TEST_F(GiftArrowTest, AGuideThatEndsTakesTheArrowDownButALaterOfferAndPressStillStartTheGiftGuide) {
    hero().setLevel(35);
    putInBag(1, kLevelGifts[2], 29);
    // The offer does not ask whether a guide is current, so the arrow comes up beside the salary
    // guide.
    run([] { guide_point::startGuide(GUIDE_TYPE_Salary, GuidePoint_createSalary()); });
    offer();
    ASSERT_TRUE(node(arrow));
    run([] { GuidePoint_EndGuide(GUIDE_TYPE_Salary); });
    EXPECT_FALSE(node(arrow)) << "the reset takes the arrow down";
    EXPECT_TRUE(GuidePoint_isOpenTime());
    EXPECT_EQ(engine().m_flag, 0) << "and leaves the counter";

    offer();  // the bottom bar is built again
    ASSERT_TRUE(node(arrow));
    pressHero();
    EXPECT_EQ(pathsOf(GUIDE_TYPE_Goods), (std::vector<std::string>{"2011-9999-2008-2008-1-1-13", "888888-0"}));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Goods), 1);
}

TEST_F(GiftArrowTest, WithoutAPressTheArrowGoesAfter16SecondsAndIsNotOfferedAgain) {
    welcomeClosed();
    control(task);
    hero().setLevel(25);
    putInBag(1, kLevelGifts[1], 3);
    offer();
    tick(15.9);
    EXPECT_TRUE(node(arrow));
    // The welcome window is closed, the level is 25 and no guide is current, so the running timer
    // alone keeps the pointer off.
    GuidePoint_topGuide();
    EXPECT_FALSE(pointerAt(task));  // not while the 16 s run
    // 15.9 + 0.2 = 16.1 s, just past the limit.
    tick(0.2);
    EXPECT_FALSE(node(arrow));
    EXPECT_TRUE(GuidePoint_isOpenTime());
    // No press was counted, so the removal starts no guide; with none current the task pointer may
    // come up.
    EXPECT_TRUE(activeTypes().empty());
    EXPECT_EQ(engine().m_flag, 1);
    EXPECT_TRUE(pointerAt(task));  // the removal put the task pointer up
    offer();
    EXPECT_FALSE(node(arrow));
    run([] { GuidePoint_InitFlag(); });
    offer();
    EXPECT_TRUE(node(arrow));
}

TEST_F(GiftArrowTest, APressWithNoArrowStillUsesTheOffer) {
    hero().setLevel(25);
    putInBag(1, kLevelGifts[1], 3);
    // With no arrow built m_flag1 has no value, so the press is not counted and starts nothing,
    // but GuidePoint_removeGoods still raises the counter.
    pressHero();
    EXPECT_EQ(engine().m_flag, 1);
    EXPECT_TRUE(activeTypes().empty());
    offer();
    EXPECT_FALSE(node(arrow));
}

TEST_F(GiftArrowTest, TheWindowCheckClosesEveryWindowButTheNotice) {
    hero().setLevel(25);
    putInBag(1, kLevelGifts[1], 3);
    for (bool noticeOpen : {false, true}) {
        SCOPED_TRACE(noticeOpen);
        run([] { GuidePoint_FreeAllData(); });
        engine().m_flag = 0;
        openWindow(2011);
        if (noticeOpen) openWindow(gp::kNoticeWindowTag);
        offer();
        // 0.6 s is short of the check at 0.7 s and the next 0.2 s passes it. With the notice
        // window open the check closes nothing, so window 2011 stays too and the count remains 2.
        tick(0.6);
        EXPECT_EQ(stackTags().size(), noticeOpen ? 2u : 1u);
        tick(0.2);
        EXPECT_EQ(stackTags().size(), noticeOpen ? 2u : 0u);
        run([] { removeAllWindwoController(); });
    }
}

TEST_F(GiftArrowTest, TheArrowsTimersAreArmedOnce) {
    hero().setLevel(25);
    putInBag(1, kLevelGifts[1], 3);
    offer();
    const size_t entries = host.scheduler().entryCount();
    ASSERT_TRUE(node(heroButton));
    // Only the node goes; m_flag2 stays set, so GuidePoint_Goods builds a new arrow but returns
    // before it starts a timer.
    node(heroButton)->removeChildByTag(gp::kGiftArrowTag);
    run([] { GuidePoint_Goods(); });
    EXPECT_TRUE(node(arrow));
    EXPECT_EQ(host.scheduler().entryCount(), entries);
}

TEST_F(GiftArrowTest, TheTaskPointerStandsOnlyWhenItsConditionsHold) {
    const std::string reward(gp::kRewardButton);
    NodePtr taskButton = control(task, {60, 30});
    auto rewardPointer = [&] { GuidePoint_createRightGuideNode(control(reward)); };
    rewardPointer();

    GuidePoint_topGuide();  // the welcome window has not closed: nothing at all
    EXPECT_FALSE(pointerAt(task));
    EXPECT_TRUE(pointerAt(reward));

    welcomeClosed();
    hero().setLevel(28);
    // Level 28 is one past the limit: the task button is skipped, yet the reward button's pointer
    // is still taken off.
    GuidePoint_topGuide();
    EXPECT_FALSE(pointerAt(task));
    EXPECT_FALSE(pointerAt(reward));

    hero().setLevel(27);
    code(guide_code::GUIDE_TYPE_AREAN);
    GuidePoint_topGuide();
    EXPECT_FALSE(pointerAt(task));  // a pointer guide is current
    // Drops the guide without putting the task pointer back, so the call below has to do it.
    run([] { GuidePoint_CloseTimer(); });

    GuidePoint_topGuide();
    ASSERT_TRUE(pointerAt(task));
    NodePtr frameImage = node(task + "-2000");
    ASSERT_TRUE(frameImage);
    EXPECT_EQ(frameImage->getZOrder(), 10000);
    // The 60 x 30 button has its centre at (30, 15), and the frame stands 7 to the right of it.
    EXPECT_EQ(frameImage->getPosition(), ccp(30 + 7, 15));

    // Taking it off needs both: with the frame gone the pointer stays.
    taskButton->removeChildByTag(gp::kTaskFrameTag);
    GuidePoint_DeltopGuide();
    EXPECT_TRUE(pointerAt(task));
    // The frame is added only together with a new pointer, so the pointer left behind keeps it
    // from coming back.
    GuidePoint_topGuide();  // it has a pointer: no second frame
    EXPECT_FALSE(node(task + "-2000"));
}

}  // namespace
