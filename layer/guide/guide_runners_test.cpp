// Step runners on fixture scenes: controls made at the tag paths the guides point at, the loop
// driven frame by frame.
#include "layer/guide/guide_runners.h"
#include "tests/support/case_version.h"

#include "host/game/battle_manager.h"
#include "host/game/table_parser.h"
#include "host/kit/action_node.h"
#include "host/kit/item_tip.h"
#include "host/kit/main_interface.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "host/net/routing.h"
#include "layer/equipment/equipment.h"
#include "layer/guide/battle_guides.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/guide/guide_point_fixture.h"
#include "layer/mount/mount.h"
#include "layer/partner/partner.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gp = guide_path;
namespace gc = guide_code;

namespace {

// The common base of the runner tests: the pointer-guide fixture with the runners' module on top.
// A test makes only the controls it wants found, so a step whose control is left out has to wait,
// and each frame() then gives the current guide one run.
class RunnerTest : public PointerGuideTest {
protected:
    // The base set-up goes first: this module hands its runners to GuidePoint, so GuidePoint has
    // to be there when it loads.
    void SetUp() override {
        PointerGuideTest::SetUp();
        loadModules({"GuidePointRunners"});
    }
    // Starts a guide directly, past the host messages and unlocks that would start it in play. The
    // list is taken by value and moved on inside the lambda, so the lambda is good for one call.
    void start(int type, guide_point::GuideStepList steps) {
        run([&] { guide_point::startGuide(type, std::move(steps)); });
    }
    // Stands for the press handler of a control. The index is the step the handler belongs to:
    // (GUIDE_TYPE_Salary, 1) takes the salary guide from step 1 to step 2. The result comes out
    // through the captured bool and is false when nothing moved.
    bool advance(int type, int index) {
        bool moved = false;
        run([&] { moved = GuidePoint_LuaAddCount(type, index); });
        return moved;
    }
    // Counts the trace lines that equal the text exactly. The log grows for as long as the host
    // lives, so a test with several cases has to clear it before each one to count per case. The
    // const_cast only gets at the log for reading.
    size_t battlesStarted() const {
        const auto& log = const_cast<Host&>(host).traceLog();
        return static_cast<size_t>(std::count(log.begin(), log.end(), "host beginBattle()"));
    }
};

// ---- a whole guide, first step to end

TEST_F(RunnerTest, TheSalaryGuideRunsFromTheMainScreenButtonToTheWindowsCloseButton) {
    control(gp::kSalaryButton);
    // Goes through the unlock entry instead of start(), so the choice of the salary guide for
    // UNLOCK_TYPE_TYPE1 is tested along with its steps.
    run([] { GuidePoint_setAutoInfo(UNLOCK_TYPE_TYPE1); });
    frame();
    EXPECT_TRUE(pointerAt(gp::kSalaryButton));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Salary), 1);  // passes on by itself
    frame();
    EXPECT_TRUE(pointerAt(gp::kSalaryButton));  // stays until the claim button is there

    // The claim control appears only now, which lets the next frame do both halves of the move:
    // the button's pointer goes and the claim's pointer comes in the same run.
    control(gp::kSalaryClaim);
    frame();
    EXPECT_FALSE(pointerAt(gp::kSalaryButton));
    EXPECT_TRUE(pointerAt(gp::kSalaryClaim));
    EXPECT_TRUE(advance(GUIDE_TYPE_Salary, 1));  // the claim handler
    frame();
    EXPECT_EQ(stepOf(GUIDE_TYPE_Salary), 2);  // waits for the close button

    control(gp::kSalaryClose);
    frame();
    EXPECT_FALSE(pointerAt(gp::kSalaryClaim));
    EXPECT_TRUE(pointerAt(gp::kSalaryClose));  // the last pointer stays after the end
    EXPECT_EQ(stepOf(GUIDE_TYPE_Salary), std::nullopt);
    EXPECT_FALSE(loopRunning());
}

TEST_F(RunnerTest, TheLevelOneGiftGuidePutsOnTheStartingEquipmentPieceByPiece) {
    hero().setProfession(3);
    // The third argument is the item's place in the bag, the number giftCell's path is made from
    // below. A fourth argument, as on the next line, makes the piece a worn one.
    putInBag(1, kLevelOneGift, 2);
    putInBag(2, 100000305u, 0, 1);  // worn
    putInBag(3, 300000305u, 5);
    control(gp::kHeroButton);
    openWindow(2011);
    run([] {
        // The stream is read in the order it was written, so the byte with the kind has to come
        // before the short.
        ZUDataTransStream s;
        s.writeByte(OPEN_GIFTBOX);
        s.writeShort(2);
        GuidePoint_setStepInfo(&s);
    });
    frame();
    EXPECT_TRUE(pointerAt(gp::kHeroButton));
    EXPECT_TRUE(getCurentSceneWindowController(2011) == nullptr);  // every window closed
    EXPECT_TRUE(advance(GUIDE_TYPE_NewPlayer, 0));

    // The first step closed the window opened at the start, so the bag has to be opened again
    // before its cell can be found.
    openWindow(2011);
    const std::string giftCell = GuidePoint_bagCellPath(2);
    control(giftCell);
    // One run is enough for step 1: it takes the hero button's pointer off, points at the gift's
    // cell and passes on to step 2. There the guide stays, since the tip's control does not exist
    // yet.
    frame();
    EXPECT_FALSE(pointerAt(gp::kHeroButton));
    EXPECT_TRUE(pointerAt(giftCell));
    EXPECT_EQ(stepOf(GUIDE_TYPE_NewPlayer), 2);
    control(gp::kItemTipAction);
    frame();
    EXPECT_TRUE(pointerAt(gp::kItemTipAction));
    host.callEntry("GuidePoint_AddFlag");  // the gift was opened from the tip
    // No frame runs between the entry and this check, so the cell's pointer must be gone by the
    // time the entry returns.
    EXPECT_FALSE(pointerAt(giftCell));

    // Step 3: the next piece still in the bag, 300000305 (100000305 is worn).
    const std::string pieceCell = GuidePoint_bagCellPath(5);
    // Place 5 is where the unworn piece lies. The worn one has no cell to point at, so the step
    // has to pass over it.
    control(pieceCell);
    frame();
    EXPECT_TRUE(pointerAt(pieceCell));
    EXPECT_EQ(stepOf(GUIDE_TYPE_NewPlayer), 4);
    control(gp::kItemTipEquip);
    frame();
    EXPECT_TRUE(pointerAt(gp::kItemTipEquip));

    // It is put on: back to step 3, which finds everything worn and closes on the role window.
    host.bag().clear();
    putInBag(2, 100000305u, 0, 1);
    putInBag(3, 300000305u, 0, 2);
    host.callEntry("GuidePoint_SubFlag");
    frame();
    EXPECT_FALSE(pointerAt(pieceCell));
    EXPECT_TRUE(pointerAt(gp::kRoleWindow));
    EXPECT_EQ(stepOf(GUIDE_TYPE_NewPlayer), std::nullopt);
}

// The same guide on the host's own item tip: its first button and the put-on control of an
// equipment piece stand where the guide's list points.
TEST_F(RunnerTest, TheLevelOneGiftGuideWalksThroughTheHostsItemTipToItsPutOnControl) {
    hero().setProfession(1);
    putInBag(1, 3461000140u, 2);  // the level-1 gift
    putInBag(2, 100000105u, 3);   // the starting weapon, not worn yet
    // The paths are written out here instead of taken from guide_path, so a changed constant fails
    // this test even where the tests that use the constants on both sides still pass.
    control("5918-5933-1-1001");
    start(GUIDE_TYPE_NewPlayer, GuidePoint_createNewPlayer());
    // Four paths serve the steps 0 to 4. The cell of step 3 depends on which piece is still in the
    // bag, so it is not in the list, and step 4 points at the last entry, the tip's put-on
    // control.
    EXPECT_EQ(pathsOf(GUIDE_TYPE_NewPlayer), (std::vector<std::string>{"5918-5933-1-1001", "2011-9999-2008-2008-1-0-2",
                                                                        "888888-0", "888888-1-1-0"}));
    frame();
    EXPECT_TRUE(pointerAt("5918-5933-1-1001"));
    EXPECT_TRUE(advance(GUIDE_TYPE_NewPlayer, 0));  // the hero button opens the bag
    openWindow(2011);
    // Both cells exist from the start, the gift's at place 2 and the weapon's at place 3, so the
    // pointer's choice between them comes from the step and not from what can be found.
    control("2011-9999-2008-2008-1-0-2");
    control("2011-9999-2008-2008-1-0-3");
    frame();
    EXPECT_TRUE(pointerAt("2011-9999-2008-2008-1-0-2"));

    // The player taps the gift: the host's tip opens in the tip slot.
    run([] { showBagItemTip(*ItemProcessor::getSingleton()->getItemByTypeID(3461000140u)); });
    frame();
    EXPECT_TRUE(pointerAt("888888-0"));
    press("888888-0");
    // The bag changes first, the host's entry follows and the frame comes last, so the run that
    // looks for the next piece sees the bag as it is after the opening.
    host.bag().removeItem(1);              // the gift is opened
    host.callEntry("GuidePoint_AddFlag");  // and the host says so
    frame();
    EXPECT_TRUE(pointerAt("2011-9999-2008-2008-1-0-3")) << "the weapon's cell";

    // The player taps the weapon: its tip has the put-on control.
    run([] { showBagItemTip(*ItemProcessor::getSingleton()->getItemByTypeID(100000105u)); });
    EXPECT_FALSE(node("888888-0")) << "the gift's tip was replaced";
    frame();
    EXPECT_EQ(stepOf(GUIDE_TYPE_NewPlayer), 4);
    EXPECT_TRUE(pointerAt("888888-1-1-0"));
    // Starts at -1 because the expected tag is 0: a selector that was not called could otherwise
    // pass for a right answer.
    int returned = -1;
    // The selector only reports the tag of the pressed control. Wearing the weapon is played by
    // hand below, through the bag and GuidePoint_SubFlag.
    std::dynamic_pointer_cast<TipWindow>(node("888888"))->luaSetReturnSelector([&](int tag) { returned = tag; });
    press("888888-1-1-0");
    EXPECT_EQ(returned, 0);
    host.bag().removeItem(2);
    putInBag(2, 100000105u, 3, 1);  // worn
    host.callEntry("GuidePoint_SubFlag");
    frame();
    EXPECT_TRUE(pointerAt("2011")) << "the close hand on the role window";
    EXPECT_EQ(stepOf(GUIDE_TYPE_NewPlayer), std::nullopt);
}

// Step 3 ends the guide only when the profession has a starting row, no piece is left to put on
// and the role window is open to point at. The first two cases each lack one of these, and the
// third has them all.
TEST_F(RunnerTest, TheLevelOneGiftGuideWaitsWithoutAStartingRowOrWindow) {
    struct Case {
        const char* name;
        int profession;
        bool roleWindow;
        bool ends;
    };
    const Case cases[] = {
        {"profession outside 1 to 5", 6, true, false},
        {"every piece worn, role window closed", 1, false, false},
        {"every piece worn, role window open", 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.bag().clear();
        // A case that waits leaves its guide running, and an earlier case may leave the role
        // window open, so bag, guides and window are put back before the next one.
        run([] { GuidePoint_CloseTimer(); });
        if (getCurentSceneWindowController(2011)) run([] { removeWindowCtrlByTag(2011); });
        hero().setProfession(c.profession);
        // A single worn piece counts as everything worn: the step looks for starting pieces still
        // lying in the bag and does not ask for a full set.
        putInBag(9, 100000105u, 0, 1);
        if (c.roleWindow) openWindow(2011);
        start(GUIDE_TYPE_NewPlayer, GuidePoint_createNewPlayer());
        // Jumps over the hero button, the gift and the tip, none of which has a control here, to
        // the step that looks for the next piece.
        guide_point::record(GUIDE_TYPE_NewPlayer)->num = 3;
        frame();
        // The second frame catches a guide that would end one run late instead of waiting.
        frame();
        EXPECT_EQ(stepOf(GUIDE_TYPE_NewPlayer).has_value(), !c.ends);
    }
}

TEST_F(RunnerTest, TheGrowthGiftGuideScrollsTheBagToTheGiftsPage) {
    struct Case {
        int place;
        const char* cell;
        double offset;
        bool above;
    };
    // Both places lie on the second page, index 1: with 16 cells to a page, 29 - 16 = 13 and 27 -
    // 16 = 11 are the last tags of the paths. The scroll offset is therefore the same, while the
    // arrow stands on different sides of the two cells.
    const Case cases[] = {{29, "2011-9999-2008-2008-1-1-13", 192, true}, {27, "2011-9999-2008-2008-1-1-11", 192, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        run([] { GuidePoint_CloseTimer(); });
        host.bag().clear();
        putInBag(1, 3461000150u, c.place);
        engine().m_idtype = 3461000150u;
        ZUNode* root = getRunningScene()->getUINode();
        // Drops the whole bag of the case before, with its scrolled box and its pointers, so the
        // offset checked below comes from this case's run.
        root->removeChildByTag(2011);
        control("2011-9999-2008-2008");
        auto box = ZUTableBox::boxWithWidthHeight(400, 200);
        ASSERT_TRUE(node("2011-9999-2008-2008"));
        // The box takes tag 1 before the cell is made, so that the cell's path leads through the
        // box, which the runner has to scroll.
        node("2011-9999-2008-2008")->addChild(box, 0, 1);
        control(c.cell);
        start(GUIDE_TYPE_Goods, GuidePoint_createGoods(engine().m_idtype));
        frame();
        EXPECT_EQ(stepOf(GUIDE_TYPE_Goods), 0);  // waits for the hero button's press
        // No hero button is on the scene, so step 0 can only be left through this entry. The next
        // frame then does all of step 1: scroll, point and pass on to step 2.
        host.callEntry("GuidePoint_AddGoodsFlag");
        frame();
        EXPECT_EQ(box->getOffset().x, SX(c.offset));
        ASSERT_TRUE(pointerAt(c.cell));
        // A pointer is a child of its control with tag 1000, so its position is relative to the
        // cell: a positive y puts it above.
        auto arrow = node(std::string(c.cell) + "-1000");
        ASSERT_TRUE(arrow);
        EXPECT_EQ(arrow->getPosition().y > 0, c.above);
        EXPECT_EQ(stepOf(GUIDE_TYPE_Goods), 2);
    }
}

// ---- the partner-recruit guide on the real partner window 7020 and training window 6001

class PartnerGuideTest : public RunnerTest {
protected:
    // The guide is started here but no frame is run, so each test begins at step 0 with the
    // partner button in place and no pointer on it yet.
    void SetUp() override {
        RunnerTest::SetUp();
        loadModules({"TipWindows", "ImageNumbers", "SkillNode1", "BlowRecruit6", "BlowRecruit"});
        control(gp::kPartnerButton);
        start(GUIDE_TYPE_BlowRecruit, GuidePoint_createBlowRecruit());
    }
    // The main screen's partner button, as its dispatcher row does it.
    void pressPartnerButton() {
        // The window opens before the guide moves on, so the next frame already finds the window's
        // tab for step 1.
        run([] {
            BlowRecruit_showBlowRecruitWnd();
            GuidePoint_AddBlowRecruit();
        });
    }
    // The reply that fills the recruit page with one partner. Its fields are read by position, so
    // one left out or of another width would shift all that follow. The id 41 comes back in the
    // recruit reply of the second test.
    void recruitList() {
        BodyBuilder b;
        b.u16(1).u8(3).u8(0).u8(0).u16(1).u8(1);
        b.u32(41).str("Zhao Yun").str("Shu").u8(30).u8(1).str("tip").str("").u32(402001);
        b.u8(0).u8(0).u32(1).u32(1).u32(1).u32(1).str("Strike");
        subMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER_LIST_END, b);
    }
    // The friendliness reached and the most it can be. With 0 of 100 the first test still has
    // training to press; with 100 of 100 the second test's press on kPartnerToSide recruits.
    void training(uint32_t friendly, uint32_t most) {
        subMessage(LuaData_EUDEMONSHOW_TRAIN_INFO, BodyBuilder().u32(friendly).u32(most).str("").str("").str(""));
    }
};

TEST_F(PartnerGuideTest, ThePartnerGuideJumpsFromTheRecruitButtonToRecruitingToTheSide) {
    frame();
    EXPECT_TRUE(pointerAt(gp::kPartnerButton));
    pressPartnerButton();
    frame();  // hand A on the tab, on by itself
    EXPECT_TRUE(pointerAt(gp::kPartnerWindowTab));
    // The recruit list belongs to page 1 of the window, so the page is chosen and its reply given
    // before the frame that looks for the recruit heading.
    page(std::string(gp::kPartnerWindowTab), 1);
    recruitList();
    frame();  // hand B on the recruit page's heading, over step 3 to step 4
    EXPECT_TRUE(pointerAt(gp::kPartnerRecruit));
    EXPECT_EQ(stepOf(GUIDE_TYPE_BlowRecruit), 4);
    press("7020-1-2-2-1-0-1-2001");
    training(0, 100);
    press(std::string(gp::kPartnerTrain));  // the training finds no step 3
    EXPECT_EQ(stepOf(GUIDE_TYPE_BlowRecruit), 4);
    frame();
    EXPECT_TRUE(pointerAt(gp::kPartnerToSide));
    EXPECT_TRUE(pointerAt(gp::kPartnerRecruit));  // step 4 only takes step 3's (never built) pointer off
    EXPECT_FALSE(pointerAt(gp::kPartnerTrain));
}

TEST_F(PartnerGuideTest, ThePartnerGuideRunsToTheWindowsCloseButton) {
    frame();
    pressPartnerButton();
    frame();
    page(std::string(gp::kPartnerWindowTab), 1);
    recruitList();
    frame();
    press("7020-1-2-2-1-0-1-2001");
    training(100, 100);
    frame();
    ASSERT_TRUE(pointerAt(gp::kPartnerToSide));
    press(std::string(gp::kPartnerToSide));  // the recruit: step 5, the training window goes
    // No frame has run since the press: the recruit button's own handler moves the guide to step 5
    // and closes the training window.
    EXPECT_EQ(stepOf(GUIDE_TYPE_BlowRecruit), 5);
    EXPECT_EQ(getCurentSceneWindowController(6001), nullptr);
    subMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER, BodyBuilder().u32(41));
    PartnerInfo won;
    // The partner the hero gets has an id of its own, 1000000041, next to the 41 of the recruit
    // list. It is this one that the formation message below carries.
    won.nID = 1000000041u;
    won.strName = "Zhao Yun";
    host.hero().addPartner(won);  // the host's partner list after the recruit
    frame();
    EXPECT_TRUE(pointerAt(gp::kPartnerList));  // hand C on the title, waiting for page 0
    page(std::string(gp::kPartnerWindowTab), 0);
    // Choosing page 0 moves the guide from step 5 to 6 by itself, before the next frame. Until
    // then the runner only keeps hand C on the title.
    EXPECT_EQ(stepOf(GUIDE_TYPE_BlowRecruit), 6);
    frame();
    EXPECT_TRUE(pointerAt(gp::kPartnerToFight));  // hand D on the list, raised
    ASSERT_TRUE(node(std::string(gp::kPartnerToFight)));
    // Raised among its siblings, since a later or higher one could otherwise be drawn over the
    // hand.
    EXPECT_EQ(node(std::string(gp::kPartnerToFight))->getZOrder(), 1000);
    press("7020-1-1-1-2-7-0-5000");  // to battle place 1
    EXPECT_EQ(stepOf(GUIDE_TYPE_BlowRecruit), 7);
    EXPECT_EQ(takeSent().back(), "_MSG_USERINFO u16:USERINFO_FORMATION u32:1000000041 u8:1");
    frame();
    EXPECT_TRUE(pointerAt(gp::kPartnerClose));
    EXPECT_EQ(stepOf(GUIDE_TYPE_BlowRecruit), std::nullopt);
    press(std::string(gp::kPartnerClose));
    EXPECT_EQ(getCurentSceneWindowController(7020), nullptr);
}

TEST_F(RunnerTest, TheSkillGuideGoesFromTheCellToTheCloseButtonOnOnePress) {
    control(gp::kSkillButton);
    control(gp::kRoleSkillCell);
    openWindow(2011);
    start(GUIDE_TYPE_Skill, GuidePoint_createSkill());
    frame();
    EXPECT_TRUE(advance(GUIDE_TYPE_Skill, 0));
    frame();
    EXPECT_TRUE(pointerAt(gp::kRoleSkillCell));
    // The level-up button's handler: (2, 1) then (2, 2).
    EXPECT_TRUE(advance(GUIDE_TYPE_Skill, 1));
    // Two moves without a frame between them: the guide goes from step 1 to 3 and step 2 gets no
    // run. The closing step must therefore take off the pointer of the skill cell, which is two
    // steps back.
    EXPECT_TRUE(advance(GUIDE_TYPE_Skill, 2));
    frame();
    EXPECT_FALSE(pointerAt(gp::kRoleSkillCell));
    EXPECT_TRUE(pointerAt(gp::kRoleWindow));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Skill), std::nullopt);
}

TEST_F(RunnerTest, TheRewardGuideEndsWhenTheRewardHallIsNotOpen) {
    control(gp::kRewardButton);
    start(GUIDE_TYPE_Reward, GuidePoint_createReward());
    frame();
    EXPECT_TRUE(pointerAt(gp::kRewardButton));
    EXPECT_TRUE(advance(GUIDE_TYPE_Reward, 0));
    // The reward hall's control is missing. Most guides here would wait for it, but this step ends
    // its guide and takes the reward button's pointer with it.
    frame();
    EXPECT_FALSE(pointerAt(gp::kRewardButton));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Reward), std::nullopt);
}

// ---- ends that clear every guide

TEST_F(RunnerTest, TheBossGeneralGuideEndsEveryGuideWithIt) {
    control(gp::kWorldActivityButton);
    control(gp::kMoneyButton);
    code(gc::GUIDE_TYPE_CALLBOSS);
    start(GUIDE_TYPE_Tree, GuidePoint_createTree());  // queued behind it
    frame();
    EXPECT_TRUE(pointerAt(gp::kWorldActivityButton));
    EXPECT_TRUE(advance(GUIDE_TYPE_Mojiang, 0));
    frame();
    EXPECT_EQ(stepOf(GUIDE_TYPE_Mojiang), 1);  // waits for the world-events window
    boardWithFourLeadingRows();
    ASSERT_NE(node("50052-525-3-2-32"), nullptr) << "the board's third row holds the invading generals";
    frame();
    EXPECT_TRUE(pointerAt("50052-525-3-2-32"));
    EXPECT_FALSE(pointerAt(gp::kWorldActivityButton));
    EXPECT_NE(node("50052-1000"), nullptr);  // the explanation panel
    // The end goes beyond the guide itself: the money-tree guide is thrown out too, although it
    // has not had a turn.
    EXPECT_TRUE(activeTypes().empty());
    EXPECT_TRUE(engine().m_guidetable.empty());
    EXPECT_FALSE(loopRunning());
    EXPECT_EQ(engine().m_Mojiang_flage, 1);
}

TEST_F(RunnerTest, TheGeneralSlayingGuideTakesTheTokensPointerOffOnlyWhenItWasTheLast) {
    // With a money-tree guide still queued the token keeps its pointer after the end; as the last
    // guide, the general-slaying one takes the pointer off with it.
    for (bool another : {true, false}) {
        SCOPED_TRACE(another);
        run([] { GuidePoint_CloseTimer(); });
        control(gp::kCutWillToken);
        start(GUIDE_TYPE_Cut, GuidePoint_createCut());
        if (another) start(GUIDE_TYPE_Tree, GuidePoint_createTree());
        frame();
        EXPECT_TRUE(pointerAt(gp::kCutWillToken));
        run([] { GuidePoint_AddCutFlag(); });
        frame();
        EXPECT_EQ(stepOf(GUIDE_TYPE_Cut), std::nullopt);
        EXPECT_EQ(pointerAt(gp::kCutWillToken), another);
        // The first case leaves the pointer in place, and the second would then find it there
        // instead of building its own.
        guide_nodes::takePointerOff(gp::kCutWillToken);
    }
}

// ---- the escort guide's time limit

class EscortTest : public RunnerTest {
protected:
    void SetUp() override {
        // The version has to be set before the base set-up loads the modules. The setting holds
        // the version plus kClientVersionOffset, so both are added here.
        host.settings().loadAni = kEscortGuideVersion + kClientVersionOffset;
        RunnerTest::SetUp();
        loadModules({"MainInterface"});
    }
    // The running time limit is a child of the main interface. The answer is also false when there
    // is no main interface, so a false counts for something only after a true, as in the first
    // test.
    bool limit() {
        auto main = GameScene::getMainInterface();
        return main && main->getChildByTag(gp::kEscortLimitTag);
    }
};

TEST_F(EscortTest, AnEscortGuideStillRunningAfter300SecondsShowsTheTextAndEnds) {
    code(gc::GUIDE_TYPE_LOOT_ESCORT);
    ASSERT_TRUE(limit());
    tick(299);
    EXPECT_EQ(stepOf(GUIDE_TYPE_Escort), 0);
    // 299 + 1.5 = 300.5 seconds, just past the limit of 300. The guide was still at step 0, as no
    // control was made for it.
    tick(1.5);
    EXPECT_EQ(stepOf(GUIDE_TYPE_Escort), std::nullopt);
    EXPECT_EQ(host.messagesShown(), std::vector<std::string>{L("str20156")});
    EXPECT_FALSE(limit());
}

TEST_F(EscortTest, AnEscortGuideThatReachedItsEndShowsNoText) {
    control(gp::kEscortWindow);  // open already: straight to the first enemy
    control(std::string(gp::kEscortEnemyList) + "-77");
    control(gp::kEscortRob);
    loadModules({"VanFood"});  // its enemy list names the first enemy
    // The reply must be in before the guide starts: the first enemy's id, 77, completes the path
    // of the control made above, and without it the runner would not know which row to point at.
    reply(_MSG_ESCORTTYPE, BodyBuilder().u16(3).u32(0).u32(1).u32(0).u8(1).u32(77).str("E").u32(30).str("G").u32(0).u32(0).u32(0).u8(1));
    code(gc::GUIDE_TYPE_LOOT_ESCORT);
    frame();
    EXPECT_EQ(stepOf(GUIDE_TYPE_Escort), 2);
    frame();
    EXPECT_TRUE(pointerAt(std::string(gp::kEscortEnemyList) + "-77"));
    frame();
    EXPECT_TRUE(pointerAt(gp::kEscortRob));
    EXPECT_TRUE(advance(GUIDE_TYPE_Escort, 3));
    frame();
    EXPECT_EQ(stepOf(GUIDE_TYPE_Escort), std::nullopt);
    EXPECT_FALSE(limit());
    // Runs past the 300 seconds on purpose: the limit went away with the guide, so no text may
    // come later.
    tick(301);
    EXPECT_TRUE(host.messagesShown().empty());
}

// ---- battle guides

class BattleTest : public RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        battle = NewBattleManager::node();
        battle->setContentSize({480, 320});
        // The guides take the battle node from the map layer's state, so a battle that is not set
        // there does not exist for them.
        host.mapLayerState().setNewBattleManager(battle);
        host.resources().addVirtualFile("blood/new00724.png");
    }
    // Battle paths start at the battle node, not at the UI root, so node() and pointerAt() do not
    // serve for them.
    NodePtr below(std::string_view path) { return ZUFunction::getUiNodeByIdlistAndParent(path, battle); }
    std::shared_ptr<NewBattleManager> battle;
};

TEST_F(BattleTest, TheAutoFightPanelHoldsTheBattleUntilItsIconHasFlown) {
    EXPECT_EQ(GuidePoint_autoFightGuide(), 0);  // none waiting: nothing built
    EXPECT_EQ(battle->getChildByTag(gp::kAutoFightPanelTag), nullptr);
    code(gc::GUIDE_TYPE_AUTO_BATTLE);
    EXPECT_TRUE(GuidePoint_getAutoFightGuide());
    int shown = 0;
    run([&] { shown = GuidePoint_autoFightGuide(); });
    // The answer tells the caller who starts the battle: 1 means the panel holds it back and will
    // start it later, 0 means the caller goes on by itself.
    EXPECT_EQ(shown, 1);
    // Building the panel uses the notice up, so the next battle is not held again.
    EXPECT_FALSE(GuidePoint_getAutoFightGuide());
    EXPECT_TRUE(battle->IsGoStatus());
    ASSERT_NE(below("26569-10-2-4-8"), nullptr);
    EXPECT_EQ(below("26569-10-2-4-8")->displayText(), L("str9321"));
    auto text = ZUTypeCast::castNodeToTextbox(below("26569-10-2-4-9"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getText(), L("str9320"));
    EXPECT_EQ(text->getParserDelegate(), TextParser::getSingleton()) << "the text is rich text";
    for (const char* box : {"26569-10-2-4", "26569-10-2-5"}) {
        auto framed = ZUTypeCast::castNodeToDragNode(below(box));
        ASSERT_TRUE(framed) << box;
        EXPECT_EQ(framed->getFrameType(), ZUDragNode::EnumFrameTypeTip3) << box << " is a tip frame";
    }
    EXPECT_NE(below("26569-10-2-7-1000"), nullptr);
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(below("26569-1")));
    run([&] { ZUTypeCast::castNodeToButton(below("26569-1"))->click(); });
    // The press only swaps the panel for the flying icon. The battle starts when the icon has
    // landed, which is why the count is still 0 here and 1 after 0.81 seconds.
    EXPECT_EQ(battle->getChildByTag(gp::kAutoFightPanelTag), nullptr);
    EXPECT_NE(battle->getChildByTag(gp::kAutoFightIconTag), nullptr);
    EXPECT_EQ(battlesStarted(), 0u);
    tick(0.81);
    EXPECT_EQ(battle->getChildByTag(gp::kAutoFightIconTag), nullptr);
    EXPECT_EQ(battlesStarted(), 1u);
}

// Once the call has answered 1 nobody else starts the battle, so trouble with the icon or the
// panel must not keep the press from starting it.
TEST_F(BattleTest, TheBattleStartsEvenWithoutTheIconsImageOrWithAPanelThere) {
    struct Case {
        const char* name;
        bool image;
        bool panelThere;
    };
    const Case cases[] = {{"image missing", false, false}, {"panel already there", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the battle started by the first case would be counted in the second.
        host.traceLog().clear();
        battle->removeAllChildrenWithCleanup();
        if (!c.image) {
            ASSERT_TRUE(host.resources().setRoot(host.resources().root()));  // drops the virtual files
        }
        if (c.panelThere) {
            // The old window is bare, so finding the button 26569-1 afterwards proves that a new
            // panel was built in spite of it.
            auto old = ZUWindow::window();
            battle->addChild(old, 0, gp::kAutoFightPanelTag);
        }
        code(gc::GUIDE_TYPE_AUTO_BATTLE);
        int shown = 0;
        run([&] { shown = GuidePoint_autoFightGuide(); });
        ASSERT_EQ(shown, 1);
        ASSERT_TRUE(ZUTypeCast::castNodeToButton(below("26569-1")));
        run([&] { ZUTypeCast::castNodeToButton(below("26569-1"))->click(); });
        tick(1);
        EXPECT_EQ(battlesStarted(), 1u);
    }
}

TEST_F(BattleTest, WithoutABattleNodeTheCallerStartsTheBattle) {
    host.mapLayerState().setNewBattleManager(nullptr);
    code(gc::GUIDE_TYPE_AUTO_BATTLE);
    // Starts at 1, the other answer, so that a 0 can only come from the call.
    int shown = 1;
    run([&] { shown = GuidePoint_autoFightGuide(); });
    EXPECT_EQ(shown, 0);
}

TEST_F(BattleTest, TheSkillPopupsIconFliesToTheSkillsButtonAndTheGuidePointsAtIt) {
    hero().setProfession(2);
    // The record's second number gives the button: 4 is slot 3, whose button has the tag 5004. In
    // the same way 2 is slot 1 with 5002, and 6 is slot 5 with 5006.
    host.facility<TableParser>().setMagicType(42, MagicTypeRecord{42, 4});  // slot 3
    // The popup needs this record: without one for the key no popup is made, and the battle starts
    // at once.
    host.facility<TableParser>().setFightCost(2000033, FightCostRecord{1, 2, 3, 4});
    host.resources().addVirtualFile("Skill/2000033.png");
    host.resources().addVirtualFile("img/img3000055.png");
    auto button = ZUButton::button();
    // The flight must end at this very point, so the position is one that a default would not
    // give.
    button->setPosition(300, 40);
    battle->addChild(button, 0, 5004);
    // A plot frame is put there only to be cleared away by the popup.
    battle->addChild(ZUNode::node(), 0, gp::kPlotFrameTag);
    code(gc::GUIDE_TYPE_LEARN_SKILL, 42);
    EXPECT_TRUE(GuidePoint_send_stop_AI_for_skill());
    run([] { GuidePoint_addSkill(); });
    EXPECT_FALSE(GuidePoint_send_stop_AI_for_skill());
    EXPECT_EQ(battle->getChildByTag(gp::kPlotFrameTag), nullptr);
    ASSERT_NE(battle->getChildByTag(gp::kSkillPopupTag), nullptr);
    EXPECT_EQ(below("12008-2-3-7")->displayText(), L("str21152")) << "the wide popup of key 2000033";
    EXPECT_EQ(below("12008-2-3-16-11")->displayText(), L("str21191")) << "its explanation";
    run([] { GuidePoint_addSkill(); });  // a second call does nothing
    EXPECT_EQ(battle->getChildrenByTag(gp::kSkillPopupTag).size(), 1u);

    ASSERT_TRUE(ZUTypeCast::castNodeToButton(below("12008-2-3-14")));
    run([&] { ZUTypeCast::castNodeToButton(below("12008-2-3-14"))->click(); });
    auto icon = std::dynamic_pointer_cast<ActionNode>(battle->getChildByTag(gp::kSkillIconTag));
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->getMove());
    EXPECT_EQ(icon->getMove()->to, (ZUPoint{300, 40}));
    EXPECT_EQ(icon->getMove()->seconds, 1);
    // Just past the flight's one second. The landing starts the battle and runs the dungeon-skill
    // guide, which puts its pointer on the button and ends in the same run.
    tick(1.01);
    EXPECT_EQ(battlesStarted(), 1u);
    EXPECT_NE(below("5004-1000"), nullptr);  // the dungeon-skill guide's pointer
    EXPECT_EQ(stepOf(GUIDE_TYPE_CSkill), std::nullopt);
}

TEST_F(BattleTest, ThePopupThatCannotBeMadeStillStartsTheBattle) {
    hero().setProfession(2);
    host.facility<TableParser>().setMagicType(42, MagicTypeRecord{42, 4});
    code(gc::GUIDE_TYPE_LEARN_SKILL, 42);  // no fight-cost record for the key
    // With no popup there is no icon whose landing could start the battle, so the call has to
    // start it itself.
    run([] { GuidePoint_addSkill(); });
    EXPECT_EQ(battle->getChildByTag(gp::kSkillPopupTag), nullptr);
    EXPECT_EQ(battlesStarted(), 1u);
}

TEST_F(BattleTest, TheDungeonSkillGuideWaitsForTheChestGuideUntilReleased) {
    host.facility<TableParser>().setMagicType(42, MagicTypeRecord{42, 2});  // slot 1
    host.resources().addVirtualFile("img/img3000055.png");
    battle->addChild(ZUButton::button(), 0, 5002);
    code(gc::GUIDE_TYPE_CHALLENGE_COPY);
    code(gc::GUIDE_TYPE_LEARN_SKILL, 42);
    EXPECT_TRUE(GuidePoint_isGuideFirstCSkill());
    // The runner is called outright while the chest guide is still unfinished. It must build
    // nothing, although the button is there to point at.
    run([] { GuidePoint_CSkill(); });
    EXPECT_EQ(below("5002-1000"), nullptr);
    // Releases the waiting guide and runs it: the pointer is there without a further call of the
    // runner, and the guide has ended.
    run([] { GuidePoint_startSkillNode(); });
    EXPECT_NE(below("5002-1000"), nullptr);
    EXPECT_EQ(stepOf(GUIDE_TYPE_CSkill), std::nullopt);
    EXPECT_FALSE(GuidePoint_isGuideFirstCSkill());
}

TEST_F(BattleTest, TheChestGuideFollowsTheChestBelowTheBattleNode) {
    for (int tag : {13, 1000}) {
        NodePtr parent = battle->getChildByTag(7025);
        // The first pass makes the parent and the second finds it, so both controls end up below
        // one node.
        if (!parent) {
            parent = ZUNode::node();
            battle->addChild(parent, 0, 7025);
        }
        parent->addChild(ZUButton::button(), 0, tag);
    }
    code(gc::GUIDE_TYPE_CHALLENGE_COPY);
    frame();
    EXPECT_NE(below("7025-13-1000"), nullptr);
    frame();
    EXPECT_EQ(below("7025-13-1000"), nullptr);
    // The first 1000 is the control's own tag and the second its pointer's. The guide got here
    // without a press: each frame takes it one step on.
    EXPECT_NE(below("7025-1000-1000"), nullptr);
    run([] { GuidePoint_Award_Clear(); });
    EXPECT_EQ(stepOf(GUIDE_TYPE_Award), std::nullopt);
}


// A battle in a client of the version given, from its start.
template <int Version>
class BattleOfVersion : public BattleTest {
protected:
    void SetUp() override {
        host.settings().loadAni = Version + kClientVersionOffset;
        BattleTest::SetUp();
    }
    // How often the battle view is asked for its own guide of the fifth slot in two runs of the
    // waiting dungeon-skill guide.
    long daZhaoGuides() {
        host.facility<TableParser>().setMagicType(42, MagicTypeRecord{42, 6});  // slot 5
        // The fifth slot is a node with a button of the same tag inside it, while slots 1 and 3
        // above are buttons directly below the battle node.
        auto slot = ZUNode::node();
        battle->addChild(slot, 0, 5006);
        slot->addChild(ZUButton::button(), 0, 5006);
        code(gc::GUIDE_TYPE_CHALLENGE_COPY);  // keeps the dungeon-skill guide waiting
        code(gc::GUIDE_TYPE_LEARN_SKILL, 42);
        // Two runs tell a request made each time, which gives 2, from one made once, which gives
        // 1. The chest guide keeps the skill guide alive between them.
        run([] { GuidePoint_CSkill(); });
        run([] { GuidePoint_CSkill(); });
        return std::count(battle->calls().begin(), battle->calls().end(), "createDaZhaoGuide()");
    }
};
using Battle339 = BattleOfVersion<339>;
using Battle340 = BattleOfVersion<340>;

TEST_F(Battle339, TheFifthSlotHasNoBattleViewGuideBeforeVersion340) { EXPECT_EQ(daZhaoGuides(), 0); }
TEST_F(Battle340, TheFifthSlotAsksTheBattleViewForItsGuideOnEveryRun) { EXPECT_EQ(daZhaoGuides(), 2); }

// ---- further runners of the second group

TEST_F(RunnerTest, TheTreasureHuntBagWindowGetsOneCloseHand) {
    start(GUIDE_TYPE_Hunt, GuidePoint_createHunt());
    // Jumps to the step on the take-all control, the last one before the bag window's close hand.
    engine().m_Value[GUIDE_TYPE_Hunt].num = 4;
    control(gp::kHuntTakeAll);
    openWindow(11005);
    frame();
    EXPECT_TRUE(pointerAt(gp::kHuntTakeAll));
    // The mark allows one close hand: this step sets it to 1, building the hand puts it back to 0,
    // and at 0 no other is built.
    EXPECT_EQ(engine().m_close_mark, 1);
    run([] { GuidePoint_Hunt_addtep(3); });
    frame();
    EXPECT_FALSE(pointerAt(gp::kHuntTakeAll));
    EXPECT_TRUE(pointerAt(gp::kHuntBagWindow));
    // The test takes the hand off itself, so that a runner which only looked for a missing pointer
    // would build it again in the next frame.
    guide_nodes::takePointerOff(gp::kHuntBagWindow);
    frame();
    EXPECT_FALSE(pointerAt(gp::kHuntBagWindow));  // built once, however long the step lasts
    EXPECT_EQ(engine().m_close_mark, 0);
}

TEST_F(RunnerTest, TheTreasureHuntMarksItsFirstSteps) {
    control(gp::kActivityButton);
    start(GUIDE_TYPE_Hunt, GuidePoint_createHunt());
    frame();
    EXPECT_EQ(GuidePoint_getfirstorNO(), 1);
    EXPECT_EQ(stepOf(GUIDE_TYPE_Hunt), 1);
    run([] { GuidePoint_Hunt_addtep(1); });  // any hunt button: step 3
    frame();
    EXPECT_EQ(GuidePoint_getfirstorNO(), 0);
}

TEST_F(RunnerTest, TheMarkGuideWaitsWhenItsStoneLeftTheBag) {
    putInBag(1, kRuneStones[2], 20);
    control(gp::kHeroButton);
    start(GUIDE_TYPE_Mark, GuidePoint_createMark());
    frame();
    EXPECT_TRUE(pointerAt(gp::kHeroButton));
    EXPECT_TRUE(advance(GUIDE_TYPE_Mark, 0));
    host.bag().clear();
    frame();
    // The hero button's pointer goes although the step finds nothing to point at. The salary
    // guide, in contrast, keeps the old pointer until the next control is there.
    EXPECT_FALSE(pointerAt(gp::kHeroButton));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Mark), 1);
}

// ---- the workshop's guides, on the workshop's own pages

class WorkshopGuideTest : public RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        loadModules({"SkillNode1", "Equipmentstrengthen", "Equipmentstrengthen1", "Equipmentstrengthen2", "Wings"});
        // The same id as the ownerId in wearPiece, which makes the pieces this hero's.
        hero().setID(1);
        hero().setLevel(60);
        hero().heroInfo().dwMoney = 1000000;
        wearPiece(77, 100010105, 1);
    }
    // A piece of equipment the hero wears in a slot.
    void wearPiece(uint32_t id, uint32_t type, int slot) {
        BagItem piece;
        piece.id = id;
        piece.idType = type;
        piece.ownerId = 1;
        piece.position = slot;
        host.bag().addItem(piece);
    }
    void openWorkshop() { run([] { Equipmentstrengthen_showEquipmentstrengthenWnd(); }); }
};

TEST_F(WorkshopGuideTest, TheStrengthenGuideGoesFromTheCellToTheButtonToTheClose) {
    control(gp::kStrengthenButton);
    start(GUIDE_TYPE_Strong, GuidePoint_creaInlayrong());
    frame();
    EXPECT_TRUE(pointerAt(gp::kStrengthenButton));
    openWorkshop();  // its default choice is the first panel's slot 1: step 0 moves on
    // Opening the workshop was enough, with no frame between: its first choice of a piece calls
    // the guide on.
    EXPECT_EQ(stepOf(GUIDE_TYPE_Strong), 1);
    frame();
    EXPECT_TRUE(pointerAt("7022-1-0-1-2-17-0-4"));
    press("7022-1-0-1-2-17-0-4-77");  // the cell itself: step 1 moves on
    EXPECT_EQ(stepOf(GUIDE_TYPE_Strong), 2);
    frame();
    EXPECT_FALSE(pointerAt("7022-1-0-1-2-17-0-4"));
    EXPECT_TRUE(pointerAt("7022-1-0-1-3-9"));
    press("7022-1-0-1-3-9");
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_MATERIALMADE u16:EQUIPMADE_EQUIPSTRENGTHEN_OK u32:77"});
    frame();
    EXPECT_FALSE(pointerAt("7022-1-0-1-3-9"));
    EXPECT_TRUE(pointerAt("7022"));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Strong), std::nullopt);
}

TEST_F(WorkshopGuideTest, ChoosingAnotherItemMovesNoGuideAndTheCloseEndsTheWorkshopGuides) {
    wearPiece(78, 200010105, 2);
    // Opened before the guide starts, so the workshop's default choice finds no guide to move and
    // step 0 is still there for the press.
    run([] { Equipmentstrengthen_showEquipmentstrengthenWnd(); });
    start(GUIDE_TYPE_Strong, GuidePoint_creaInlayrong());
    // The piece in slot 2 lies in cell 5, as the one in slot 1 lies in cell 4, and the last tag is
    // the piece's id. Only the first slot's cell moves the guide.
    press("7022-1-0-1-2-17-0-5-78");
    EXPECT_EQ(stepOf(GUIDE_TYPE_Strong), 0);
    run([] { removeWindowCtrlByTag(7022); });
    EXPECT_EQ(stepOf(GUIDE_TYPE_Strong), std::nullopt);
}

TEST_F(WorkshopGuideTest, TheInlayGuidePointsAtHoleOnesButtonAndEndsOnTheWorkshopsClose) {
    loadModules({"EquipmentGemPlug"});
    putInBag(90, 3900110001u, 3);  // the guide's ruby
    start(GUIDE_TYPE_Inlay, GuidePoint_createInlay1());
    // Passes steps 0 to 2 without running them, so no bag or tip controls are needed. An assertion
    // stops the test at once if a move fails, as all that follows counts on step 3.
    for (int step = 0; step < 3; ++step) ASSERT_TRUE(advance(GUIDE_TYPE_Inlay, step));
    frame();
    EXPECT_EQ(stepOf(GUIDE_TYPE_Inlay), 3) << "waits while the gem page is not built";
    openWorkshop();
    // The page index is the third tag of the workshop's paths: 7022-1-0 is the strengthen page,
    // 7022-1-1 the gem page and 7022-1-2 the mark page. The button can be found only once its page
    // has been chosen.
    run([] { Equipmentstrengthen_getMultiPage()->selectPageWithIndex(1); });
    frame();
    EXPECT_TRUE(pointerAt("7022-1-1-1-3-11"));
    press("7022-1-1-1-3-11");
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_ITEM u16:ITEMACT_PLUGGEM u32:1 u32:77 u8:1"});
    EXPECT_EQ(stepOf(GUIDE_TYPE_Inlay), 4);
    frame();
    EXPECT_FALSE(pointerAt("7022-1-1-1-3-11"));
    EXPECT_TRUE(pointerAt("7022"));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Inlay), std::nullopt);
}

TEST_F(WorkshopGuideTest, TheMarkGuidePointsAtTheMarkButtonAndEndsOnTheWorkshopsClose) {
    loadModules({"EquipmentMark"});
    putInBag(91, kRuneStones[0], 2);
    start(GUIDE_TYPE_Mark, GuidePoint_createMark());
    for (int step = 0; step < 3; ++step) ASSERT_TRUE(advance(GUIDE_TYPE_Mark, step));
    openWorkshop();
    run([] { Equipmentstrengthen_getMultiPage()->selectPageWithIndex(2); });
    frame();
    EXPECT_TRUE(pointerAt("7022-1-2-1-3-14"));
    press("7022-1-2-1-3-14");
    // Read before the next frame: the press itself moved the guide from 3 to 4, and the frame then
    // only has the close hand left to do.
    EXPECT_EQ(stepOf(GUIDE_TYPE_Mark), 4);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_ITEM u16:ITEMACT_EQUIPMARK u8:1 u32:0 u32:1 u32:77"});
    frame();
    EXPECT_FALSE(pointerAt("7022-1-2-1-3-14"));
    EXPECT_TRUE(pointerAt("7022"));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Mark), std::nullopt);
}

TEST_F(WorkshopGuideTest, AskingTheCurrentEquipmentMovesTheInlayGuideFromStepFiveOrElseThree) {
    run([] { Equipmentstrengthen_showEquipmentstrengthenWnd(); });
    start(GUIDE_TYPE_Inlay, GuidePoint_createInlay());
    // In this older list the workshop's inlay press is step 5 and the close step 6; in the list of
    // GuidePoint_createInlay1 they are 3 and 4. One press has to serve both, so it tries 5 and
    // otherwise 3.
    engine().m_Value[GUIDE_TYPE_Inlay].num = 5;
    loadModules({"EquipmentGemPlug"});
    run([] { Equipmentstrengthen_getMultiPage()->selectPageWithIndex(1); });
    press("7022-1-1-1-3-11");  // the inlay press asks for the current equipment
    EXPECT_EQ(stepOf(GUIDE_TYPE_Inlay), 6);
}

// The mount guide on the real mount window: the runner leaves the pointer loop after its first
// pointer, and the mount screens move it on from there.
TEST_F(RunnerTest, TheMountGuideLeavesTheLoopAfterItsFirstPointerAndTheMountScreensMoveItOn) {
    loadModules({"Mounts", "Mounts1", "Mounts2", "Mounts4", "Wings"});
    control(gp::kMountButton);
    code(gc::GUIDE_TYPE_HORSE_SYS);
    frame();
    EXPECT_TRUE(pointerAt(gp::kMountButton));
    // No frame is run from here on, so every later move of the pointer has to come from the mount
    // screens.
    EXPECT_FALSE(Mounts1::isNeedLoop());
    ASSERT_TRUE(node(std::string(gp::kBottomBar)));
    ASSERT_TRUE(node(std::string(gp::kBottomBar))->getChildByTag(gp::kBottomBarRowTag));
    EXPECT_EQ(node(std::string(gp::kBottomBar))->getChildByTag(gp::kBottomBarRowTag)->getZOrder(), 10000);
    // The attribute reply opens the window: the pointer goes to the advance tab.
    reply(_MSG_MATERIALMADE, BodyBuilder().u16(126).u32(0).u32(0).u32(100).u32(1).u16(0).u16(0));
    ASSERT_EQ(stackTags(), std::vector<int>{11011});
    EXPECT_EQ(titlePicture(11011), "2.0/horse/new01047.png") << "the window's title";
    EXPECT_FALSE(pointerAt(gp::kMountButton));
    EXPECT_TRUE(pointerAt("11011-518"));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Horse), 1);
    // The first selection of the advance page: the pointer goes to its advance button.
    page("11011-1", 1);
    EXPECT_FALSE(pointerAt("11011-518"));
    EXPECT_TRUE(pointerAt("11011-1-1-1-3-17"));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Horse), 2);
    // The advance button ends the guide, before anything of its own (no advance record yet).
    ZUActivityIndicator::close();
    press("11011-1-1-1-3-17");
    EXPECT_FALSE(pointerAt("11011-1-1-1-3-17"));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Horse), std::nullopt);
}

TEST_F(RunnerTest, TheStaminaGuideEndsAndLeavesItsHandOnTheDialog) {
    control(gp::kStaminaButton);
    code(gc::GUIDE_TYPE_BUY_POWER);
    frame();
    EXPECT_TRUE(pointerAt(gp::kStaminaButton));
    EXPECT_TRUE(advance(GUIDE_TYPE_Strength, 0));
    frame();
    EXPECT_EQ(stepOf(GUIDE_TYPE_Strength), 1);  // waits for the host's dialog
    auto dialog = ZUWindow::window();
    dialog->setContentSize({200, 100});
    // The dialog is the host's own, so a bare window with its tag stands in for it. That tag,
    // looked up from the UI root, is the path 5 used below.
    getRunningScene()->getUINode()->addChild(dialog, 0, gp::kStaminaDialogTag);
    frame();
    EXPECT_EQ(stepOf(GUIDE_TYPE_Strength), std::nullopt);
    EXPECT_FALSE(pointerAt(gp::kStaminaButton));
    EXPECT_TRUE(pointerAt("5"));
    // The hand is made like the right-hand pointer: its label centred 44 units in.
    NodePtr handImage = node("5-1000-1001");
    ASSERT_TRUE(handImage);
    ASSERT_EQ(handImage->getChildrenCount(), 1u);
    const NodePtr label = handImage->getChildren()[0];
    EXPECT_EQ(label->displayText(), L("str0436"));
    EXPECT_EQ(label->getAnchorPoint(), ANCHOR_CENTER);
    EXPECT_EQ(label->getPosition(), (ZUPoint{44, handImage->getContentSize().height / 2}));
    bool text = false;
    // The text is found by its words among the dialog's children, so the test does not depend on
    // its tag or its place in the order.
    for (const NodePtr& child : dialog->getChildren()) text = text || child->displayText() == L("str0438");
    EXPECT_TRUE(text);
}

TEST_F(RunnerTest, TheArenaGuideWaitsWhileTheArenaWindowHasAPointer) {
    code(gc::GUIDE_TYPE_AREAN);
    engine().m_Value[GUIDE_TYPE_Challenge].num = 3;
    auto layer = ZUNode::node();
    getRunningScene()->getSceneNode()->addChild(layer, 0, gp::kBattleResultLayerTag);
    // The battle result hangs below the scene node, not the UI root, so the usual control() path
    // would put it where the step does not look. Finding it takes the guide from step 3 to 4.
    layer->addChild(ZUNode::node(), 0, gp::kBattleResultTag);
    openWindow(1012);
    GuidePoint_createCloseWndGuideNode(node("1012"));
    frame();
    EXPECT_EQ(stepOf(GUIDE_TYPE_Challenge), 4);
    frame();
    // The close hand on the window was put there by the test. The step does not take it for its
    // own: it waits until the window is free, then builds its pointer and ends.
    EXPECT_EQ(stepOf(GUIDE_TYPE_Challenge), 4);
    guide_nodes::takePointerOff(gp::kArenaWindow);
    frame();
    EXPECT_TRUE(pointerAt(gp::kArenaWindow));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Challenge), std::nullopt);
}

TEST_F(RunnerTest, TheTitleGuideEndsAlsoWhenTheTabHasAPointer) {
    control(gp::kRewardHallTitleTab);
    // The pointer is there before the guide starts, so the run has nothing to build. The end must
    // not hang on building, or the guide would stay at this step.
    GuidePoint_createRectGuideNode(node(std::string(gp::kRewardHallTitleTab)));
    start(GUIDE_TYPE_Title, GuidePoint_createchengh());
    engine().m_Value[GUIDE_TYPE_Title].num = 1;
    engine().m_Title_flage = 2;
    frame();
    EXPECT_EQ(stepOf(GUIDE_TYPE_Title), std::nullopt);
    EXPECT_EQ(engine().m_Title_flage, 1);
}

// ---- the strengthen, arena-gift and inlay guides, on today's screens (the workshop steps wait
// below the workshop's panels, which the equipment screens bring)

TEST_F(RunnerTest, TheStrengthenGuidePointsAtTheLeftBarButtonThenWaitsForTheWorkshop) {
    control("5918-5936-12-1-28");
    start(GUIDE_TYPE_Strong, GuidePoint_creaInlayrong());
    frame();
    EXPECT_TRUE(pointerAt("5918-5936-12-1-28"));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Strong), 0);
    EXPECT_TRUE(advance(GUIDE_TYPE_Strong, 0));  // the strengthen screen chose its first piece
    frame();
    // A second frame in the same state shows that waiting neither moves the guide nor takes the
    // button's pointer.
    frame();
    EXPECT_EQ(stepOf(GUIDE_TYPE_Strong), 1) << "no equipment page: it waits";
    EXPECT_TRUE(pointerAt("5918-5936-12-1-28")) << "and the button keeps its pointer";
}

TEST_F(RunnerTest, TheArenaGiftGuideEndsQuietlyOnTheRewardPopUpsEntry) {
    welcomeClosed();
    // The task button is needed for the last check: without it no pointer could be put back, and a
    // guide that did not end quietly would pass as well.
    control("5918-5932-1007");
    control("5918-5932-1010");
    start(GUIDE_TYPE_Sports, GuidePoint_createSports());
    frame();
    EXPECT_TRUE(pointerAt("5918-5932-1010"));
    // The call names the reward guide, which is not running, yet it is the arena-gift guide that
    // moves, from step 0 to 1.
    EXPECT_TRUE(advance(GUIDE_TYPE_Reward, 0));  // the reward button's first call advances it
    frame();
    EXPECT_EQ(stepOf(GUIDE_TYPE_Sports), 1) << "waits for the pop-up";
    control("5918-5932-1010-5914-64");
    frame();
    EXPECT_FALSE(pointerAt("5918-5932-1010"));
    EXPECT_TRUE(pointerAt("5918-5932-1010-5914-64"));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Sports), std::nullopt);
    EXPECT_FALSE(pointerAt("5918-5932-1007")) << "a quiet end: the task pointer stays off";
}

TEST_F(RunnerTest, TheInlayGuideLeadsThroughTheRubysCellAndTheItemTip) {
    // Place 21 is on the second page: 21 - 16 = 5, hence the end 1-1-5 of the cell's path.
    putInBag(1, 3900110001u, 21);  // the ruby
    control("5918-5933-1-1001");
    start(GUIDE_TYPE_Inlay, GuidePoint_createInlay1());
    openWindow(4421);
    frame();
    EXPECT_TRUE(pointerAt("5918-5933-1-1001"));
    EXPECT_TRUE(getCurentSceneWindowController(4421) == nullptr) << "every window closed";
    EXPECT_TRUE(advance(GUIDE_TYPE_Inlay, 0));  // the hero button
    openWindow(2011);
    control("2011-9999-2008-2008-1-1-5");
    frame();
    EXPECT_FALSE(pointerAt("5918-5933-1-1001"));
    EXPECT_TRUE(pointerAt("2011-9999-2008-2008-1-1-5"));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Inlay), 2);
    frame();
    EXPECT_EQ(stepOf(GUIDE_TYPE_Inlay), 2) << "waits for the item tip";
    run([] { showBagItemTip(*ItemProcessor::getSingleton()->getItemByTypeID(3900110001u)); });
    frame();
    EXPECT_FALSE(pointerAt("2011-9999-2008-2008-1-1-5"));
    EXPECT_TRUE(pointerAt("888888-0"));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Inlay), 3);
    frame();
    EXPECT_EQ(stepOf(GUIDE_TYPE_Inlay), 3) << "no gem-inlay panel: it waits";
    EXPECT_TRUE(pointerAt("888888-0"));
}

// The older inlay runner, which the host may call by name: the chest first, then the ruby.
TEST_F(RunnerTest, TheOlderInlayRunnerOpensTheChestThenLeadsToTheRuby) {
    putInBag(1, 3461000141u, 2);   // the chest
    putInBag(2, 3900110001u, 5);   // the ruby
    control("5918-5933-1-1001");
    start(GUIDE_TYPE_Inlay, GuidePoint_createInlay());
    // The frame loop is left alone in this test: for this guide type it runs GuidePoint_Inlay1,
    // which reads the steps in another way.
    auto runner = [&] { call("GuidePoint_Inlay"); };  // the host's calls, not the loop's
    runner();
    EXPECT_TRUE(pointerAt("5918-5933-1-1001"));
    EXPECT_TRUE(advance(GUIDE_TYPE_Inlay, 0));
    openWindow(2011);
    control("2011-9999-2008-2008-1-0-2");
    control("2011-9999-2008-2008-1-0-5");
    runner();
    EXPECT_TRUE(pointerAt("2011-9999-2008-2008-1-0-2"));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Inlay), 2);
    run([] { showBagItemTip(*ItemProcessor::getSingleton()->getItemByTypeID(3461000141u)); });
    runner();
    // The second run finds the pointer already on the tip and must stay at step 2.
    runner();
    EXPECT_TRUE(pointerAt("888888-0"));
    EXPECT_FALSE(pointerAt("2011-9999-2008-2008-1-0-2"));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Inlay), 2) << "waits for the host's word that the chest is open";
    host.callEntry("GuidePoint_AddGoodsFlag1");
    runner();
    // Entry 3 is the ruby's cell at place 5. Entries 2 and 4 are the same path, as the chest and
    // the ruby open their tips in the same slot, so that pointer goes with step 3 and comes back
    // with step 4.
    EXPECT_EQ(pathsOf(GUIDE_TYPE_Inlay),
              (std::vector<std::string>{"5918-5933-1-1001", "2011-9999-2008-2008-1-0-2", "888888-0",
                                        "2011-9999-2008-2008-1-0-5", "888888-0", "11", "7022"}));
    EXPECT_FALSE(pointerAt("888888-0"));
    EXPECT_TRUE(pointerAt("2011-9999-2008-2008-1-0-5"));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Inlay), 4);
    runner();
    EXPECT_TRUE(pointerAt("888888-0"));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Inlay), 5);
    runner();
    EXPECT_EQ(stepOf(GUIDE_TYPE_Inlay), 5) << "no gem-inlay panel: it waits";
}

TEST_F(RunnerTest, TheSevenDayClearTakesTheRewardButtonsPointerOffAndEndsTheGuide) {
    control("5918-5932-1010");
    // The seven-day guide's runner is empty, so the pointer that the clearing has to remove is put
    // on by hand.
    GuidePoint_createRectGuideNode(node("5918-5932-1010"));
    start(GUIDE_TYPE_SevenDay, GuidePoint_createSevenDay());
    call("GuidePoint_SevenDay_Clear");
    EXPECT_FALSE(pointerAt("5918-5932-1010"));
    EXPECT_EQ(stepOf(GUIDE_TYPE_SevenDay), std::nullopt);
    EXPECT_FALSE(loopRunning());
    call("GuidePoint_SevenDay_Clear");  // nothing left: nothing happens
}

// ---- the first-battle guide, which only the host starts

TEST_F(BattleTest, TheFirstBattleGuideDimsTheBattleUntilItsButtonIsPressed) {
    host.resources().addVirtualFile("img/new00631.jpg");
    host.resources().addVirtualFile("img/new00637.png");
    host.resources().addVirtualFile("img/new00621.png");
    auto screen = ZUNode::node();
    battle->addChild(screen, 0, 2020);
    screen->addChild(ZUButton::button(), 0, 2013);
    battle->addChild(ZUNode::node(), 0, 58410);
    call("GuidePoint_FirstBatter");
    ASSERT_TRUE(below("10"));
    EXPECT_EQ(below("10")->getBackgroundColor(), (ZUColor{0, 0, 0, 220}));
    EXPECT_EQ(below("10-11")->displayText(), RES("img/new00631.jp"));
    ASSERT_TRUE(below("10-11-12"));
    EXPECT_TRUE(below("10-11-12-1000")) << "the button's right-hand pointer";
    ASSERT_TRUE(below("1002-999"));
    EXPECT_EQ(below("1002-999")->displayText(), L("str0445"));
    EXPECT_TRUE(below("2020-2013-1000")) << "the arrow on the direction pad";
    // The host may call again while the guide is up, so the second call must find its nodes and
    // add none.
    call("GuidePoint_FirstBatter");
    EXPECT_EQ(battle->getChildrenByTag(10).size(), 1u);
    EXPECT_EQ(battle->getChildrenByTag(1002).size(), 1u);

    ASSERT_TRUE(ZUTypeCast::castNodeToButton(below("10-11-12")));
    run([&] { ZUTypeCast::castNodeToButton(below("10-11-12"))->click(); });
    // The dimming node stays and only turns fully clear. What lay on it goes, and so does the node
    // 58410.
    EXPECT_EQ(below("10")->getBackgroundColor(), (ZUColor{0, 0, 0, 0}));
    EXPECT_FALSE(below("10-11"));
    EXPECT_FALSE(below("58410"));
    call("GuidePoint_removeCtrl");
    EXPECT_FALSE(below("2020-2013-1000"));
}

TEST_F(BattleTest, TheFirstBattleGuideWaitsWhileTheSkillPopupHoldsTheBattle) {
    host.facility<TableParser>().setMagicType(42, MagicTypeRecord{42, 2});
    // GuidePoint_addSkill is not called, so the popup stays due and the first-battle guide has to
    // build nothing.
    code(gc::GUIDE_TYPE_LEARN_SKILL, 42);
    ASSERT_TRUE(GuidePoint_send_stop_AI_for_skill());
    call("GuidePoint_FirstBatter");
    EXPECT_FALSE(below("10"));
    EXPECT_FALSE(below("1002"));
}

// The wait for the skill popup comes with client version 340; below it the guide dims the battle.
using FirstBattleAtVersion = AtCaseLoadAni<BattleTest, VersionGateCase>;
TEST_P(FirstBattleAtVersion, TheFirstBattleGuideWaitsFromVersion340) {
    host.facility<TableParser>().setMagicType(42, MagicTypeRecord{42, 2});
    code(gc::GUIDE_TYPE_LEARN_SKILL, 42);
    call("GuidePoint_FirstBatter");
    // The guide is built exactly when the gate is closed: at 339 both nodes are there, from 340
    // neither is.
    EXPECT_EQ(static_cast<bool>(below("10")), !GetParam().open);
    EXPECT_EQ(static_cast<bool>(below("1002")), !GetParam().open);
}
// 339 and 340 are the two sides of the gate, and 341 shows that it stays open above 340 instead of
// holding for that version alone.
INSTANTIATE_TEST_SUITE_P(Versions, FirstBattleAtVersion,
                         ::testing::Values(VersionGateCase{339, false}, VersionGateCase{340, true}, VersionGateCase{341, true}));

}  // namespace
