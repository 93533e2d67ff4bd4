// The fight-power change effect, the grow-stronger window 1040, the money-tree settlement 14050
// and the challenge panel 4418.
#include "layer/dungeon/battle_strengthen.h"
#include "layer/dungeon/dekaron.h"

#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/kit/role_window.h"
#include "host/net/routing.h"
#include "layer/dungeon/dungeon.h"
#include "layer/equipment/equipment.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

namespace {

// ---- the fight-power change effect

class FightEffectTest : public LayerTest {
protected:
    // The effect needs three things set up: scene tag 2, pictures and animation that can be found,
    // as a missing one gives a null node, and the switch, which is off by default.
    void SetUp() override {
        loadModules({"global000", "Commands", "BattleStrengthen"});
        getRunningScene()->setTag(2);
        for (const char* f : {"2.2/wenzi/new01150.pn", "2.7/low/new01271.pn", "img/new00535.pn", "ani/1062.plist"}) host.resources().addVirtualFile(f);
        run([] { BattleStrengthen::setFightEffectShowEnable(true); });
    }
    BattleStrengthenModule& effect() { return *BattleStrengthenModule::get(); }
    NodePtr overlay(int tag) { return getRunningScene()->getUINode()->getChildByTag(tag); }
    std::string caption() {
        auto image = ZUTypeCast::castNodeToImage(overlay(90002));
        return image ? image->getFile() : "";
    }
    // Counts the digit images, one child for each digit. Zero also stands for an absent overlay,
    // so tests that care about the difference look up the tag itself.
    size_t digits() {
        NodePtr d = overlay(90001);
        return d ? d->getChildrenCount() : 0;
    }
    // Steps by the module's own tick length, so n here equals n calls of FightNumInc while the
    // timer runs.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick(0.02);
    }
};

// The empty m_curNumber shows that the call left before storing anything, and the empty scheduler
// that no timer was started.
TEST_F(FightEffectTest, NothingWhileSwitchedOff) {
    run([] {
        BattleStrengthen::setFightEffectShowEnable(false);
        BattleStrengthen_runNumberAction(100, 200);
    });
    EXPECT_FALSE(overlay(90000));
    EXPECT_FALSE(overlay(90002));
    EXPECT_FALSE(effect().m_curNumber.has_value());
    EXPECT_EQ(host.scheduler().entryCount(), 0u);
}

// A change of 1 gives a step of (1 + 19) / 20 = 1, so a single tick finishes the count. Before
// that tick the animation and caption stand without digits.
TEST_F(FightEffectTest, TheLevelUpCallShowsARiseOfOne) {
    run([] { BattleStrengthen_runNumberAction(1, 2); });
    EXPECT_TRUE(overlay(90000));
    EXPECT_NE(caption().find("2.2/wenzi/new01150.pn"), std::string::npos);
    EXPECT_EQ(digits(), 0u);
    ticks(1);
    EXPECT_EQ(digits(), 1u) << "the first tick already shows the one";
    EXPECT_EQ(effect().m_curFightNum, 1);
}

// The change is 345 and the step 18, so 19 ticks reach 342 and the twentieth is capped at 345. The
// next 40 ticks are the hold, and one more removes the overlays and the timer.
TEST_F(FightEffectTest, AFallCountsUpInAtMostTwentyTicksHoldsFortyThenGoes) {
    run([] { BattleStrengthen_runNumberAction(12345, 12000); });
    EXPECT_NE(caption().find("2.7/low/new01271.pn"), std::string::npos);
    EXPECT_DOUBLE_EQ(overlay(90000)->getPosition().x, 240 - 10 + 16) << "offset 2: three digits";
    ticks(19);
    EXPECT_LT(effect().m_curFightNum, 345);
    ticks(1);
    EXPECT_EQ(effect().m_curFightNum, 345);
    EXPECT_EQ(digits(), 3u);
    ticks(40);
    EXPECT_TRUE(overlay(90001));
    EXPECT_TRUE(overlay(90002));
    ticks(1);
    for (int tag : {90000, 90001, 90002}) EXPECT_FALSE(overlay(tag)) << tag;
    EXPECT_EQ(host.scheduler().entryCount(), 0u);
}

// The change has ten digits, which would mean nine steps; the cap of 8 gives 8 * 8 = 64 units.
TEST_F(FightEffectTest, TheAnimationShiftsAtMostEightSteps) {
    run([] { BattleStrengthen_runNumberAction(0, 5000000000); });
    EXPECT_DOUBLE_EQ(overlay(90000)->getPosition().x, 240 - 10 + 64);
}

// With a change of 0 the count is finished before it begins, so the hold starts on the first tick
// and the cleanup falls on tick 41. Equal values count as no rise, yet a caption is still shown.
TEST_F(FightEffectTest, EqualValuesShowNoDigitsAndGoAfterTheHold) {
    run([] { BattleStrengthen_runNumberAction(700, 700); });
    ticks(40);
    EXPECT_EQ(digits(), 0u);
    EXPECT_TRUE(overlay(90002));
    ticks(1);
    EXPECT_FALSE(overlay(90002));
    EXPECT_FALSE(overlay(90000));
}

// The effect is switched on and the values differ, so the scene's tag is the one thing that keeps
// the overlays away.
TEST_F(FightEffectTest, OffTheGameSceneNothingShows) {
    getRunningScene()->setTag(1);
    run([] { BattleStrengthen_runNumberAction(1, 2); });
    EXPECT_FALSE(overlay(90000));
    EXPECT_FALSE(overlay(90002));
}

// Walks the saved baseline through its states: absent, equal and lower. The first call has nothing
// to compare with, the second finds 5000 on both sides, and the third shows 5600 - 5000 = 600 as a
// rise.
TEST_F(FightEffectTest, TheHostEntriesCompareTheHerosFightPower) {
    host.hero().heroInfo().nPrestige = 5000;
    call("BattleStrengthen_getNumberAction");
    EXPECT_FALSE(overlay(90002)) << "no earlier value";
    call("BattleStrengthen_saveCurPrestige");
    call("BattleStrengthen_getNumberAction");
    EXPECT_FALSE(overlay(90002)) << "unchanged";
    host.hero().heroInfo().nPrestige = 5600;
    call("BattleStrengthen_getNumberAction");
    EXPECT_NE(caption().find("new01150"), std::string::npos);
    EXPECT_EQ(effect().m_endFightNum, 600);
    // Takes away the animation alone; the caption and the digits are left to the timer.
    call("BattleStrengthen_AnimationEnd");
    EXPECT_FALSE(overlay(90000));
}

// The first change of 3 needs three ticks, so after ten the effect is seven ticks into its hold.
// The second change is 40 with a step of 59 / 20 = 2, so one tick shows 2 and the count has
// started from zero again.
TEST_F(FightEffectTest, ASecondStartDuringTheHoldCountsAgain) {
    run([] { BattleStrengthen_runNumberAction(10, 13); });
    ticks(10);
    run([] { BattleStrengthen_runNumberAction(13, 53); });
    EXPECT_EQ(digits(), 1u) << "the old digits stay until the first new tick";
    ticks(1);
    EXPECT_EQ(effect().m_curFightNum, 2);
    EXPECT_EQ(digits(), 1u);
}

// ---- the grow-stronger window

class GrowStrongerTest : public LayerTest {
protected:
    // The locked types are picked to cover both pages: partners and wings are features 4 and 5 on
    // page 1, treasure making is feature 7, the first on page 2. The workshop's modules are loaded
    // because some features lead into it.
    void SetUp() override {
        loadModules({"global000", "Commands", "SharedDialogs", "SkillNode1", "Equipmentstrengthen", "Equipmentstrengthen1",
                     "Equipmentstrengthen2", "EquipmentGemPlug", "EquipmentMark", "Equipmentstrengthen_Refine", "EquipmentSuit",
                     "BattleStrengthen1", "BattleStrengthen", "ArmyTraining"});
        // Everything open but the partners, the wings and treasure making.
        for (const auto& t : commands::kUnlockTypes)
            if (t.value != UNLOCK_TYPE_RECRUITPARTNER && t.value != UNLOCK_TYPE_WING && t.value != UNLOCK_TYPE_TREASURE)
                host.mapLayerState().setUnlocked(static_cast<uint32_t>(t.value), true);
        // The icons and the plate must resolve, because a cell lacking either is left out of the
        // lists and the item counts would be wrong.
        for (const char* f : {"img/new00105.png", "img/new00113.png", "MainInterfaceImg/5009.png", "MainInterfaceImg/5007.png",
                              "MainInterfaceImg/5018.png", "MainInterfaceImg/5016.png", "MainInterfaceImg/5019.png",
                              "MainInterfaceImg/5020.png", "MainInterfaceImg/5011.png"})
            host.resources().addVirtualFile(f);
        open();
    }
    // The tick is part of opening: the end of the push raises the event that sets page 1 and fills
    // the lists.
    void open() {
        host.call([] { BattleStrengthen_show(); });
        tick(0.1);  // the push ends
    }
    // The path runs from the window through the list and the row, counted from 0, to the state
    // label inside the cell.
    std::string label(int list, int row) { return text("1040-" + std::to_string(list) + "-" + std::to_string(row) + "-1-3-4"); }
    ZUColor labelColour(int list, int row) {
        auto l = ZUTypeCast::castNodeToLabel(node("1040-" + std::to_string(list) + "-" + std::to_string(row) + "-1-3-4"));
        return l ? l->getColor() : ZUColor{};
    }
    // Answers -1 when the list itself is missing, so an empty list and an absent one are told
    // apart.
    int items(int list) {
        auto box = ZUTypeCast::castNodeToListBox(node("1040-" + std::to_string(list)));
        return box ? box->itemCount() : -1;
    }
    // False for a missing node as well as for a hidden one.
    bool shown(const std::string& path) {
        NodePtr n = node(path);
        return n && n->getIsVisible();
    }
};

// Row 0 of list 6 is feature 1 and row 0 of list 7 is feature 4, so the test sees one open and one
// locked cell, with both text and colour.
TEST_F(GrowStrongerTest, PageOneShowsSixFeaturesWithTheirStates) {
    EXPECT_EQ(items(6), 3);
    EXPECT_EQ(items(7), 3);
    EXPECT_EQ(label(6, 0), "str3030");
    EXPECT_EQ(labelColour(6, 0), color_green);
    EXPECT_EQ(label(7, 0), "str9168") << "partners are locked";
    EXPECT_EQ(labelColour(7, 0), color_red);
    EXPECT_TRUE(shown("1040-4"));
    EXPECT_FALSE(shown("1040-5"));
    EXPECT_FALSE(shown("1040-9"));
    open();
    EXPECT_EQ(stackTags(), std::vector<int>{1040}) << "opening an open window changes nothing";
}

// Features 7 to 9 have places 1 to 3 and fill the left list, leaving the right one empty. The
// window is closed while on page 2, which proves that reopening resets the page the module still
// remembers.
TEST_F(GrowStrongerTest, PageTwoHoldsThreeFeaturesAndReopeningStartsOnPageOne) {
    press("1040-4");
    EXPECT_EQ(items(6), 3);
    EXPECT_EQ(items(7), 0);
    EXPECT_FALSE(shown("1040-4"));
    EXPECT_TRUE(shown("1040-5"));
    EXPECT_EQ(label(6, 0), "str9168") << "treasure making is locked";
    press("1040-8");
    EXPECT_TRUE(stackTags().empty());
    open();
    EXPECT_EQ(label(6, 0), "str3030");
    EXPECT_TRUE(shown("1040-4"));
    EXPECT_FALSE(shown("1040-5"));
}

// Row 1 of list 7 is feature 0 + 3 + 1 + 1 = 5. Earlier requests are dropped first, so the one
// compared comes from the tap.
TEST_F(GrowStrongerTest, ALockedFeatureAsksItsUnlockConditionAndShowsTheAnswer) {
    takeSent();
    select("1040-7", 1);  // wings
    EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{"1006 u16:109 u16:225"});
    EXPECT_TRUE(indicatorShown());
    subMessage(LuaData_USERINFO_SEND_UNLOCK_TIP, BodyBuilder().str("Level 30"));
    EXPECT_FALSE(indicatorShown());
    // A message without a body has no text to read and must show the single blank.
    subMessage(LuaData_USERINFO_SEND_UNLOCK_TIP);
    EXPECT_EQ(host.messagesShown(), (std::vector<std::string>{"Level 30", " "}));
}

// Each opened screen is popped before the next selection, so the expected stack starts again from
// window 1040 alone.
TEST_F(GrowStrongerTest, OpenFeaturesGoToTheirScreens) {
    select("1040-6", 1);  // equipment strengthening
    EXPECT_EQ(stackTags(), (std::vector<int>{1040, 7022}));
    host.call([] { POP_TOP_CTRL(); });
    select("1040-6", 2);  // gem inlay: the workshop again, on its page 1
    EXPECT_EQ(stackTags(), (std::vector<int>{1040, 7022}));
    ASSERT_NE(Equipmentstrengthen_getMultiPage(), nullptr);
    EXPECT_EQ(Equipmentstrengthen_getMultiPage()->selectedPageIndex(), 1);
    host.call([] { POP_TOP_CTRL(); });
    press("1040-4");
    host.hero().setLevel(100);  // the marks page opens from the workshop's level gate on
    // After the page change the same row means another feature: 6 + 0 + 2 + 1 = 9 instead of 3.
    select("1040-6", 2);  // marks: the workshop again, on its page 2
    EXPECT_EQ(stackTags(), (std::vector<int>{1040, 7022}));
    ASSERT_NE(Equipmentstrengthen_getMultiPage(), nullptr);
    EXPECT_EQ(Equipmentstrengthen_getMultiPage()->selectedPageIndex(), 2);
    host.call([] { POP_TOP_CTRL(); });
    takeSent();
    select("1040-6", 1);  // army training: closes this window, then asks
    EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{"1613 u16:71"});
    EXPECT_TRUE(stackTags().empty());
}

TEST_F(GrowStrongerTest, SkillsOpenTheRoleWindowOnItsSkillPageOnceItsPushEnds) {
    // Marks the running scene as the game scene before the main interface is asked to open the
    // role window.
    getRunningScene()->setTag(2);
    select("1040-6", 0);
    EXPECT_EQ(GameScene::getMainInterface()->actions(), std::vector<std::string>{"onClickHero(6)"});
    ASSERT_TRUE(getCurentSceneWindowController(RoleWindow::kTag));
    // The page is chosen by a handler that waits for the end of the role window's push, so time
    // has to pass before it can be checked.
    tick(0.1);
    ASSERT_TRUE(RoleWindow::tabs());
    EXPECT_EQ(RoleWindow::tabs()->selectedPageIndex(), 1);
}

// Started from page 1, so coming back must show the next-page button and leave the previous-page
// one hidden; showing both would be the error this catches.
TEST_F(GrowStrongerTest, TheExplanationViewHidesThePageButtons) {
    press("1040-2");
    EXPECT_TRUE(shown("1040-9"));
    EXPECT_FALSE(shown("1040-6"));
    EXPECT_FALSE(shown("1040-4"));
    EXPECT_FALSE(shown("1040-5"));
    ASSERT_TRUE(ZUTypeCast::castNodeToTextbox(node("1040-9")));
    EXPECT_EQ(ZUTypeCast::castNodeToTextbox(node("1040-9"))->getText(), "str9141");
    press("1040-3");
    EXPECT_TRUE(shown("1040-6"));
    EXPECT_TRUE(shown("1040-4"));
    EXPECT_FALSE(shown("1040-5"));
}

TEST_F(GrowStrongerTest, TheFightGuideQueryAndItsReply) {
    takeSent();
    call("BattleStrengthen_sendFightGuide");
    EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{"1531 u8:4"});
    auto* m = BattleStrengthenModule::get();
    BodyBuilder body;
    // The count announces 1000 records but one follows. The list must end up with that single
    // record, not with empty ones made up to the count.
    body.u32(1000).u8(1).u32(7).str("Skills").u32(5009);  // a count far above the records
    ZUDataTransStream s(_MSG_HELP_MANUAL, body.bytes());
    host.call([&] { m->process(&s); });
    ASSERT_EQ(m->m_functionInfos.size(), 1u);
    EXPECT_EQ(m->m_functionInfos[0].strDescribe, "Skills");
    // A null stream must still close the wait indicator.
    host.call([&] { m->process(nullptr); });
    EXPECT_FALSE(indicatorShown());
}

// ---- the money-tree settlement

class MoneyTreeTest : public LayerTest {
protected:
    // The settlement is attached to the battle node, so a plain node takes that part here. Its tag
    // 3000 is the first step of the text paths used below.
    void SetUp() override {
        loadModules({"global000", "Commands", "SharedDialogs", "CopymapSweep", "GameCopyController", "BattleRewards_MoneyTree"});
        battle = ZUNode::node();
        battle->setContentSize({480, 320});
        getRunningScene()->getUINode()->addChild(battle, 0, 3000);
        host.mapLayerState().setNewBattleManager(battle);
    }
    // Expects the answer 1 on every call, including those in which nothing is drawn; whether the
    // settlement appeared is checked by its tag.
    void show(std::optional<uint32_t> money, std::optional<uint32_t> time) {
        int answer = 0;
        host.call([&] { answer = BattleRewards_MoneyTree_showBattleRewardsWnd(money, time); });
        EXPECT_EQ(answer, 1);
    }
    // Counts a star when it is visible and carries the lit picture, since an unlit one is an image
    // as well. The settlement has to be on the battle node already.
    int litStars() {
        int lit = 0;
        for (int tag : {7, 71, 72, 8, 81, 9}) {
            auto star = ZUTypeCast::castNodeToImage(battle->getChildByTag(14050)->getChildByTag(tag));
            if (star && star->getIsVisible() && star->getFile().find("new01021") != std::string::npos) ++lit;
        }
        return lit;
    }
    std::string rating() {
        auto image = ZUTypeCast::castNodeToImage(battle->getChildByTag(14050)->getChildByTag(6));
        return image ? image->getFile() : "";
    }
    NodePtr battle;
};

TEST_F(MoneyTreeTest, StarsByTheTimeUsed) {
    for (const char* f : {"2.0/fight/new01021.png", "2.0/fight/new01020.png", "img/img7096.png", "img/img7097.png", "img/img7098.png"})
        host.resources().addVirtualFile(f);
    // The times stand on both sides of the limits at 60, 120 and 180: 59 lights six stars and 60
    // three, 119 still three and 120 one, 179 still one and 180 none. The rating picture no longer
    // changes from 120 on, so there the star count alone tells the cases apart.
    const struct {
        uint32_t time;
        int lit;
        const char* rating;
    } cases[] = {{59, 6, "img7098"}, {60, 3, "img7097"}, {119, 3, "img7097"}, {120, 1, "img7096"},
                 {179, 1, "img7096"}, {180, 0, "img7096"}};
    for (const auto& c : cases) {
        show(100, c.time);
        EXPECT_EQ(litStars(), c.lit) << c.time;
        EXPECT_NE(rating().find(c.rating), std::string::npos) << c.time;
        ASSERT_TRUE(battle->getChildByTag(14050));
        ASSERT_TRUE(battle->getChildByTag(14050)->getChildByTag(6));
        EXPECT_DOUBLE_EQ(battle->getChildByTag(14050)->getChildByTag(6)->getScaleX(), 2) << c.time;
    }
}

// No money leaves the line empty. Showing the settlement a second time must replace the first,
// hence the count of one node under its tag.
TEST_F(MoneyTreeTest, TheMoneyLineAndEveryTapAsksToLeave) {
    show(0, 30);
    EXPECT_EQ(text("3000-14050-12"), "");
    show(250, 30);
    EXPECT_EQ(battle->getChildrenByTag(14050).size(), 1u);
    EXPECT_EQ(text("3000-14050-12"), "str6157+250");
    takeSent();
    press("3000-14050-999");
    // Ends the wait begun by the first tap, so the second is a fresh tap and must send its own
    // request.
    host.call([] { CLOSE_WAIT(); });
    press("3000-14050-999");
    EXPECT_EQ(takeSentNumbers(), (std::vector<std::string>{"1170 u16:13", "1170 u16:13"}));
    EXPECT_TRUE(indicatorShown());
}

// Leaves out one condition at a time: the money, the time, and at last the map layer with both
// values given.
TEST_F(MoneyTreeTest, NothingWithoutAMapLayerOrAValue) {
    show(std::nullopt, 30);
    show(100, std::nullopt);
    EXPECT_FALSE(battle->getChildByTag(14050));
    host.setMapLayerPresent(false);
    show(100, 30);
    EXPECT_FALSE(battle->getChildByTag(14050));
}

// ---- the challenge panel

TEST_F(LayerTest, TheChallengePanelShowsOneTwoThreeEverywhere) {
    loadModules({"global000", "Dekaron"});
    host.resources().addVirtualFile("img/new00487.png");
    std::shared_ptr<ZUWindow> wnd;
    host.call([&] { wnd = Dekaron::initControl(); });
    ASSERT_TRUE(wnd);
    EXPECT_EQ(wnd->getTag(), 4418);
    // Checks both counts of all three panels, so a failure names the panel and the count it
    // belongs to.
    for (int panel : {1, 2, 3})
        for (int count : {4, 6}) {
            NodePtr digits = wnd->getChildByTag(panel) ? wnd->getChildByTag(panel)->getChildByTag(count) : nullptr;
            ASSERT_TRUE(digits) << panel << "-" << count;
            ASSERT_EQ(digits->getChildrenCount(), 3u);
            for (int i = 0; i < 3; ++i) {
                auto cell = ZUTypeCast::castNodeToImage(digits->getChildren()[static_cast<size_t>(i)]);
                // The digits stand 17 units apart, beginning one step in: 17, 34 and 51.
                EXPECT_DOUBLE_EQ(cell->getRealRect().origin.x, 17 * (i + 1)) << "digit " << i + 1;
            }
        }
}

TEST_F(LayerTest, TheHostTakesTheChallengePanelByNameFromTheCallRecord) {
    loadModules({"global000", "Dekaron"});
    // Clears the call record first, so a node found after the call can only have been put there by
    // it.
    LuaReCall::getSingleton()->setNode(nullptr);
    call("Dekaron.initControl");
    const auto& built = LuaReCall::getSingleton()->getNode();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->getTag(), 4418);
    EXPECT_NE(built->getChildByTag(3), nullptr) << "the arena's panel";
    // Building the panel by name must not push it as a window.
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

}  // namespace

