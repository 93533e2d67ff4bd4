/*
 * Drives the tip through a real main screen built by the fixture: a notice goes in as a server
 * message, presses and ticks carry the flight on, and the checks read the node tree by tag path. A
 * test first registers its functions, then builds the screen, then sends the notice, because a tip
 * only opens when its function has a place there. The guides, the sounds, the lit ring and the
 * module's own state are checked beside the tree.
 */
#include "layer/hud/unlock_tip.h"

#include "host/game/sound.h"
#include "host/kit/action_node.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/routing.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/guide/guide.h"
#include "layer/hud/main_screen_fixture.h"

#include <string>
#include <vector>

namespace {

// Lengths of the three parts of a flight, in seconds. With a sliding group the tip closes after
// 0.8 + 0.7 + 0.6 = 2.1 s; where nothing slides the middle part drops out and 1.4 s is enough.
constexpr double kFirstLeg = 0.8, kSlide = 0.7, kSecondLeg = 0.6;

class UnlockTipTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        // Level 20 lies above the reward tip's level 3 and within the pointer limit of 27; tests
        // about those limits set their own level.
        loadModules({"HostAnswers", "GuidePoint", "NewFunctionOpenTip", "SkillView"});
        hero().setLevel(20);
    }
    // A function opened on the main screen: its record (with a name and a description) and icon.
    void function(int64_t type, int photo) {
        // Must come first: the next line dereferences the record without a check. The record is
        // edited as a copy, so it has to be written back for the tip to see the texts.
        open(type, photo);
        UnlockInfo r = *map().getUnlockInfoWithType(static_cast<uint32_t>(type));
        r.szName = "Function " + std::to_string(type);
        r.szTip = "What " + std::to_string(type) + " does";
        map().setUnlockInfo(r);
    }
    // The body is the 32-bit image id, then the 16-bit type. The two are independent, so a test
    // can pair a type with an image that does not exist.
    void notice(uint32_t image, uint32_t type) {
        subMessage(LuaData_USERINFO_UNLOCK_EFFECT, BodyBuilder().u32(image).u16(type));
    }
    // Meaningful only before the touch: during the flight tag 2 under the frame belongs to the
    // copy of the group's buttons.
    bool tipUp() const { return node("8004-2") != nullptr; }
    // Tells a missing button ("?") from a button without a picture (""); the missing-icon test
    // relies on the difference.
    std::string tipIcon() const {
        auto b = ZUTypeCast::castNodeToButton(node("8004-2-5-6"));
        return b ? b->getBackgroundImage() : "?";
    }
    // Null before the touch. The second leg uses a new node, so fetch it again after each leg.
    std::shared_ptr<ActionNode> flying() const { return std::dynamic_pointer_cast<ActionNode>(node("8004-1")); }
    // The call leaves its answer in LuaReCall, so it has to be read right afterwards. The tests
    // expect 2 while a tip is up and 1 once it has closed.
    int npcDialogAnswer() {
        call("Globalfunction_IsCreateNpcDlg");
        return static_cast<int>(LuaReCall::getSingleton()->getnID());
    }
    void pushWindow(int tag) { pushWindowOf(tag); }
    // Pointer guides the tip's end may free: the skill guide past its first step, the growth-gift
    // guide still at it.
    void guidesUnderway() {
        guide_point::queueGuide(GUIDE_TYPE_Skill, {});
        // Moves this guide past its first step; the other one keeps the step it was queued with,
        // so a finished tip must end the first and spare the second.
        guide_point::record(GUIDE_TYPE_Skill)->num = 1;
        guide_point::queueGuide(GUIDE_TYPE_Goods, {});
    }
    static bool active(int type) { return guide_point::record(type) != nullptr; }
    // The node's lower-left corner on the screen, the same point hud::flightTarget describes for a
    // button.
    static ZUPoint origin(const NodePtr& n) { return n->convertToWorldSpace({0, 0}); }
    NewFunctionOpenTip& tip() { return *NewFunctionOpenTip::get(); }
};

TEST_F(UnlockTipTest, ANoticeOpensTheTipOverEverythingWithTheFunctionsNameAndDescription) {
    function(UNLOCK_TYPE_MAIL, 5020);
    build();
    // An open window gives the empty-stack check below something to prove.
    pushWindow(4421);
    const int stops = hero().walkStops();
    notice(5020, UNLOCK_TYPE_MAIL);
    auto frame = node("8004");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getZOrder(), Max_Int);
    EXPECT_EQ(frame->getBackgroundColor(), (ZUColor{0, 0, 0, 200}));
    EXPECT_EQ(text("8004-2-4-8"), "Function 22");
    EXPECT_EQ(text("8004-2-4-9"), "What 22 does");
    auto description = ZUTypeCast::castNodeToTextbox(node("8004-2-4-9"));
    ASSERT_TRUE(description);
    EXPECT_EQ(description->getParserDelegate(), TextParser::getSingleton()) << "the description is rich text";
    EXPECT_EQ(text("8004-2-4-9"), "What 22 does");
    EXPECT_EQ(tipIcon(), RES("MainInterfaceImg/5020.png"));
    // Node 20 takes touches too: the second-top-row test presses it instead of the button.
    EXPECT_TRUE(node("8004-20"));
    EXPECT_TRUE(node("8004-2-7-1000")) << "a guide pointer on the button up to level 27";
    EXPECT_TRUE(stackTags().empty());
    ASSERT_TRUE(node("5918-5933-2"));
    EXPECT_FALSE(node("5918-5933-2")->getIsVisible()) << "its group makes room";
    EXPECT_EQ(effectsPlayed().back(), "functionOpen.mp3");
    EXPECT_EQ(hero().walkStops(), stops + 1);
    EXPECT_TRUE(getIsShowNewFunAnimation());
    EXPECT_EQ(npcDialogAnswer(), 2);
}

TEST_F(UnlockTipTest, ATouchSendsTheIconToItsButtonPastTheSlidingGroupThenTheRingStaysLit) {
    host.resources().addVirtualFile("ani/lookface/1102");
    function(UNLOCK_TYPE_MAIL, 5020);
    build();
    guidesUnderway();
    notice(5020, UNLOCK_TYPE_MAIL);
    auto button = MainInterface_getMainBtn(UNLOCK_TYPE_MAIL);
    ASSERT_TRUE(button);
    press("8004-2-7");
    EXPECT_FALSE(getIsShowNewFunAnimation());
    ASSERT_TRUE(node("8004"));
    // Finding tag 2 proves nothing by itself, since the copied group reuses it; the cast tells the
    // panel from the copy.
    EXPECT_FALSE(node("8004")->getChildByTag(hud::TAG_NOTICE_PANEL) &&
                 std::dynamic_pointer_cast<ZUDragNode>(node("8004-2")))
        << "the panel gave way to the flight";
    auto first = flying();
    ASSERT_TRUE(first && first->getMove());
    const ZUPoint target = origin(button);
    // The first leg stops 50 units above a button of this bottom group, and the second leg drops
    // onto it. Top-row buttons are approached from 50 below.
    EXPECT_EQ(first->getMove()->to, (ZUPoint{target.x, target.y + 50}));
    EXPECT_DOUBLE_EQ(first->getMove()->seconds, kFirstLeg);
    EXPECT_TRUE(node("8004-2")) << "the group's other buttons";
    EXPECT_TRUE(node("8004-3")) << "the group's image";

    tick(kFirstLeg);
    ASSERT_TRUE(node("8004"));
    // 0.8 s holds 16 fade steps of 0.05 s, each taking 10 off the alpha: 200 - 160 leaves 40.
    EXPECT_EQ(node("8004")->getBackgroundColor().a, 200 - 16 * 10) << "the frame fades every 0.05 s";
    auto slide = std::dynamic_pointer_cast<ActionNode>(node("8004-2"));
    ASSERT_TRUE(slide && slide->getMove());
    EXPECT_DOUBLE_EQ(slide->getMove()->seconds, kSlide);

    tick(kSlide);
    auto second = flying();
    ASSERT_TRUE(second && second->getMove());
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getMove()->to, target);
    EXPECT_EQ(second->getChildrenCount(), 2u) << "the icon over its halo";

    tick(kSecondLeg);
    EXPECT_FALSE(node("8004"));
    ASSERT_TRUE(node("5918-5933-2"));
    EXPECT_TRUE(node("5918-5933-2")->getIsVisible());
    EXPECT_TRUE(ringOn("5918-5933-2-22"));
    EXPECT_EQ(getFunctionTipType(), UNLOCK_TYPE_MAIL);
    EXPECT_FALSE(active(GUIDE_TYPE_Skill)) << "the guides past their first step end";
    EXPECT_TRUE(active(GUIDE_TYPE_Goods));
    EXPECT_FALSE(active(GUIDE_TYPE_Salary)) << "no function guide for the mail";
    EXPECT_EQ(npcDialogAnswer(), 1);
    EXPECT_FALSE(tip().m_fadeTimer.running()) << "no fade timer left";
}

// build() is left out on purpose, so the mail button found afterwards can only come from the
// notice.
TEST_F(UnlockTipTest, ARebuildNoticeShowsNoTip) {
    function(UNLOCK_TYPE_MAIL, 5020);
    notice(5020, kRebuildOnlyUnlockType);
    EXPECT_TRUE(node("5918-5933-2-22")) << "the main screen was built";
    EXPECT_FALSE(node("8004"));
    EXPECT_FALSE(getIsShowNewFunAnimation());
}

TEST_F(UnlockTipTest, ANoticeDuringABattleWaitsForTheCallAfterIt) {
    function(UNLOCK_TYPE_MAIL, 5020);
    build();
    hero().setBatter(true);
    notice(5020, UNLOCK_TYPE_MAIL);
    EXPECT_FALSE(node("8004"));
    EXPECT_TRUE(getIsShowNewFunAnimation());
    hero().setBatter(false);
    run([] { showNewFunOpenAnimation(); });
    EXPECT_TRUE(tipUp());
}

TEST_F(UnlockTipTest, ANoticeArrivingWhileATipShowsWaitsItsTurn) {
    function(UNLOCK_TYPE_MAIL, 5020);
    function(UNLOCK_TYPE_FRIEND, 5021);
    build();
    notice(5020, UNLOCK_TYPE_MAIL);
    notice(5021, UNLOCK_TYPE_FRIEND);
    // Equals the tip being shown, not one in the queue, so the comparison has to cover both.
    notice(5020, UNLOCK_TYPE_MAIL);  // the same again: not queued twice
    EXPECT_EQ(host.runningScene()->getUINode()->getChildrenByTag(kFullScreenFrameTag).size(), 1u);
    EXPECT_EQ(tipIcon(), RES("MainInterfaceImg/5020.png")) << "the shown tip keeps its own function";
    press("8004-2-7");
    // The touched tip no longer counts as pending; only the queued friend tip keeps this true.
    EXPECT_TRUE(getIsShowNewFunAnimation()) << "one still waits";
    tick(kFirstLeg + kSlide + kSecondLeg);
    EXPECT_TRUE(ringOn("5918-5933-2-22"));
    ASSERT_TRUE(tipUp()) << "the waiting one opens when the first closes";
    EXPECT_EQ(tipIcon(), RES("MainInterfaceImg/5021.png"));
    press("8004-2-7");
    tick(kFirstLeg + kSlide + kSecondLeg);
    EXPECT_FALSE(node("8004"));
    // Had the repeated mail notice been queued, a third tip would be up now.
    EXPECT_FALSE(getIsShowNewFunAnimation());
}

TEST_F(UnlockTipTest, ATipWhoseIconIsMissingStillCloses) {
    function(UNLOCK_TYPE_MAIL, 5020);
    build();
    // No file exists for image 7777. The tip still opens, and the touch ends it without any tick,
    // lighting the button as a full flight would.
    notice(7777, UNLOCK_TYPE_MAIL);
    ASSERT_TRUE(tipUp());
    EXPECT_EQ(tipIcon(), "");
    press("8004-2-7");
    EXPECT_FALSE(node("8004"));
    EXPECT_TRUE(ringOn("5918-5933-2-22"));
    EXPECT_EQ(npcDialogAnswer(), 1);
}

TEST_F(UnlockTipTest, AFunctionOfTheSecondTopRowFliesToItsOwnButtonAndCloses) {
    function(UNLOCK_TYPE_RECHARGE_GIFT, 5061);
    build();
    notice(5061, UNLOCK_TYPE_RECHARGE_GIFT);
    auto button = MainInterface_getMainBtn(UNLOCK_TYPE_RECHARGE_GIFT);
    ASSERT_TRUE(button);
    ASSERT_TRUE(node("5918-5900"));
    EXPECT_FALSE(node("5918-5900")->getIsVisible());
    press("8004-20");
    ASSERT_TRUE(flying());
    const ZUPoint target = origin(button);
    EXPECT_EQ(flying()->getMove()->to, (ZUPoint{target.x, target.y - 50}));
    // No slide in this row, so the two legs alone, 1.4 s, bring the tip to its end.
    tick(kFirstLeg + kSecondLeg);
    EXPECT_FALSE(node("8004"));
    ASSERT_TRUE(node("5918-5900"));
    EXPECT_TRUE(node("5918-5900")->getIsVisible());
    EXPECT_TRUE(ringOn("5918-5900-51"));
}

TEST_F(UnlockTipTest, TheLoginAwardClosesOnTheFirstTouchWithoutAFlight) {
    function(UNLOCK_TYPE_SEVEN_GIFT, 5062);
    build();
    guidesUnderway();
    // Only the seven-gift function was opened, yet the login award finds a place and its tip
    // shows.
    notice(5063, UNLOCK_TYPE_LOGIN_AWARD);
    ASSERT_TRUE(tipUp());
    press("8004-2-7");
    EXPECT_FALSE(node("8004"));
    // The skill guide serves as a marker: a tip that ends normally would have removed it.
    EXPECT_TRUE(active(GUIDE_TYPE_Skill)) << "the tip's end does not run: no guide is freed";
    EXPECT_EQ(getFunctionTipType(), kNoFunctionTipType);
}

TEST_F(UnlockTipTest, ThePassThroughStagesKeepTheTopRowAndSlideNothing) {
    function(UNLOCK_TYPE_AREAN, 5064);
    build();
    notice(5065, UNLOCK_TYPE_THROUGH);
    ASSERT_TRUE(tipUp());
    ASSERT_TRUE(node("5918-5932"));
    EXPECT_TRUE(node("5918-5932")->getIsVisible());
    // The icon is loaded at the touch, and 5065 has had no file so far; without this line the tip
    // would close at once and there would be no flight to check.
    host.resources().addVirtualFile("MainInterfaceImg/5065.png");
    press("8004-2-7");
    EXPECT_FALSE(node("8004-2")) << "no copy of the group";
    ASSERT_TRUE(flying());
    const ZUPoint target = origin(MainInterface_getMainBtn(UNLOCK_TYPE_AREAN));
    EXPECT_EQ(flying()->getMove()->to, (ZUPoint{target.x, target.y - 50}));
}

TEST_F(UnlockTipTest, TheDailyActivityWithoutAPlaceShowsAsItsTwin) {
    function(UNLOCK_TYPE_TYPE9, 5066);
    build();
    notice(5066, UNLOCK_TYPE_TYPE7);
    ASSERT_TRUE(tipUp());
    press("8004-2-7");
    tick(kFirstLeg + kSlide + kSecondLeg);
    EXPECT_FALSE(node("8004"));
    EXPECT_TRUE(ringOn("5918-5932-9"));
    // The type itself changes to the twin's, so the ring and the recorded tip type both name
    // TYPE9, not the TYPE7 of the notice.
    EXPECT_EQ(getFunctionTipType(), UNLOCK_TYPE_TYPE9);
}

TEST_F(UnlockTipTest, ATipWithoutAPlaceWaitsWithoutHoldingBackTheNextOne) {
    function(UNLOCK_TYPE_MAIL, 5020);
    build();
    // Stays in the queue, and the later mail notice overtakes it; arrival order holds only among
    // tips that have a place.
    notice(5067, UNLOCK_TYPE_HORSE);  // not open: no button anywhere
    EXPECT_FALSE(node("8004"));
    EXPECT_TRUE(getIsShowNewFunAnimation());
    notice(5020, UNLOCK_TYPE_MAIL);
    EXPECT_EQ(tipIcon(), RES("MainInterfaceImg/5020.png"));
    press("8004-2-7");
    tick(kFirstLeg + kSlide + kSecondLeg);
    EXPECT_FALSE(node("8004"));
    EXPECT_TRUE(getIsShowNewFunAnimation()) << "the one without a place still waits";
}

TEST_F(UnlockTipTest, ARewardGroupFunctionFliesToTheRewardButton) {
    function(UNLOCK_TYPE_TYPE1, 5068);
    build();
    notice(5068, UNLOCK_TYPE_TYPE1);
    ASSERT_TRUE(tipUp());
    ASSERT_TRUE(node("5918-5932"));
    EXPECT_TRUE(node("5918-5932")->getIsVisible()) << "the reward group is not hidden";
    press("8004-2-7");
    auto reward = MainInterface_getMainBtn(MAINBTN_REWARD);
    ASSERT_TRUE(reward && flying());
    ASSERT_TRUE(node("8004-3"));
    EXPECT_EQ(node("8004-3")->getPosition(), origin(reward)) << "the group's image at the reward button";
    EXPECT_FALSE(node("8004-2"));
    tick(kFirstLeg + kSecondLeg);
    EXPECT_FALSE(node("8004"));
    // The pulse starts when the tip closes and needs frames of its own to run out.
    host.scheduler().advanceFrames(16);
    EXPECT_DOUBLE_EQ(reward->getScaleX(), 0.98) << "the reward button pulsed once and ended at 0.98";
    EXPECT_EQ(guide_point::currentType(), GUIDE_TYPE_Salary) << "the daily salary's guide starts";
    const guide_point::GuideRecord* salary = guide_point::record(GUIDE_TYPE_Salary);
    ASSERT_TRUE(salary);
    EXPECT_EQ(salary->num, 0);
    ASSERT_FALSE(salary->info.empty());
    EXPECT_EQ(salary->info.front().strlist, std::string("5918-5932-1")) << "it leads to the salary button";
}

TEST_F(UnlockTipTest, AboveLevel27TheButtonGetsNoPointer) {
    hero().setLevel(28);
    function(UNLOCK_TYPE_MAIL, 5020);
    build();
    notice(5020, UNLOCK_TYPE_MAIL);
    ASSERT_TRUE(tipUp());
    EXPECT_FALSE(node("8004-2-7-1000"));
}

// The guide pointer on the opened function's button up to level 27, none above it.
class UnlockTipPointer : public UnlockTipTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};
TEST_P(UnlockTipPointer, StandsUpToLevel27) {
    hero().setLevel(GetParam().first);
    function(UNLOCK_TYPE_MAIL, 5020);
    build();
    notice(5020, UNLOCK_TYPE_MAIL);
    ASSERT_TRUE(tipUp());
    EXPECT_EQ(node("8004-2-7-1000") != nullptr, GetParam().second);
}
// Both sides of the limit and the limit itself: 27 still gets the pointer, 28 is the first level
// without.
INSTANTIATE_TEST_SUITE_P(Levels, UnlockTipPointer,
                         ::testing::Values(std::pair{26, true}, std::pair{27, true}, std::pair{28, false}));

// Walks the flag through its states: level 3 at first sight does nothing, level 2 arms it, and the
// next refresh at level 3 opens the tip. The repeated call at level 3 must queue nothing more.
TEST_F(UnlockTipTest, TheRewardFunctionTipIsAskedForOnceARun) {
    hero().setLevel(3);
    run([] { open_RewardsFunctionTip(); });
    EXPECT_FALSE(getIsShowNewFunAnimation()) << "only for a hero seen below level 3";
    hero().setLevel(2);
    run([] { open_RewardsFunctionTip(); });
    hero().setLevel(3);
    run([] { open_RewardsFunctionTip(); });
    run([] { open_RewardsFunctionTip(); });
    EXPECT_TRUE(getIsShowNewFunAnimation());
    EXPECT_TRUE(tipUp()) << "once, for the online gift of the reward group";
    EXPECT_TRUE(tip().m_waiting.empty());
    EXPECT_TRUE(tip().m_bIsLevelGife);
    hero().setLevel(2);
    run([] { open_RewardsFunctionTip(); });
    // Back below level 3 the flag reads 0 (idle), not 1 (armed), so reaching level 3 again would
    // open nothing.
    EXPECT_EQ(tip().m_flgOpenTip, 0) << "never armed again";
}

TEST_F(UnlockTipTest, AtLevelThreeTheRewardTipShowsOnTheOnlineGiftAndStartsTheRewardGuide) {
    open(62, 5036);  // the online gift, a member of the reward group
    build();
    hero().setLevel(2);
    run([] { open_RewardsFunctionTip(); });
    hero().setLevel(3);
    run([] { open_RewardsFunctionTip(); });
    ASSERT_TRUE(tipUp()) << "the online gift has its place in the reward group";
    press("8004-2-7");
    // Just over one fade step of 0.05 s: the reward guide is already there early in the first leg,
    // long before the tip closes.
    tick(0.06);  // the first fade tick
    const guide_point::GuideRecord* reward = guide_point::record(9);
    ASSERT_TRUE(reward);
    std::vector<std::string> paths;
    // A step without a path is kept as an empty string, so it would show up in the comparison
    // instead of vanishing.
    for (const auto& step : reward->info) paths.push_back(step.strlist.value_or(""));
    EXPECT_EQ(paths, (std::vector<std::string>{"5918-5932-1010", "11003-1-1-2-62"}));
}

TEST_F(UnlockTipTest, ACutNoticeChangesNothing) {
    function(UNLOCK_TYPE_MAIL, 5020);
    build();
    const int stops = hero().walkStops();
    // A whole body has 6 bytes; these have 0, 4 and 5, the last one cut inside the type. The
    // unchanged stop count shows that a cut notice does not even halt the hero.
    for (const auto& body : {BodyBuilder(), BodyBuilder().u32(5020), BodyBuilder().u32(5020).u8(22)})
        subMessage(LuaData_USERINFO_UNLOCK_EFFECT, body);
    EXPECT_FALSE(node("8004"));
    EXPECT_FALSE(getIsShowNewFunAnimation());
    EXPECT_EQ(hero().walkStops(), stops);
}

}  // namespace
