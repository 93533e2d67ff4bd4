/*
 * Drives the main-screen services on a test host and checks what the player would see and what the
 * client would send. Each test builds the main screen, calls a service directly or feeds in a
 * server reply, then looks nodes up by tag path or compares the sent messages. State is first set
 * up through the same replies and setters the other modules use, so the two freeing tests at the
 * end can tell a cleared store from one that was never filled.
 */
#include "layer/hud/services.h"

#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "layer/framework/game_values.h"
#include "layer/friend/friend.h"
#include "layer/guide/guide.h"
#include "layer/hud/activity_prompts.h"
#include "layer/hud/dispatcher_fixture.h"
#include "layer/souljade/souljade.h"
#include "layer/wing/wing.h"
#include "layer/team/team.h"
#include "layer/event/event.h"
#include "tests/support/operating_events.h"

#include <tuple>

namespace {

using Calls = std::vector<std::string>;

class Services : public HudActionsTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, as the main screen is built on what it
        // prepares.
        HudActionsTest::SetUp();
        buildWithActivityButton();
    }
    // Takes just the last tag of a button in the top bar: 1005 looks up 5918-5932-1005.
    std::shared_ptr<ZUButton> topButton(int tag) { return ZUTypeCast::castNodeToButton(node("5918-5932-" + std::to_string(tag))); }
};

TEST_F(Services, QuickTaskButtonsShowTheirTitleOrHide) {
    run([] {
        MainInterface_setQuickTaskBtn(1, std::string("Kill wolves"));
        MainInterface_setQuickTaskBtn(3, std::string("Deliver"), ZUColor{255, 0, 0, 255});
        MainInterface_setQuickTaskBtn(2, std::nullopt);
        // Four and zero lie just outside the valid range of 1 to 3, so both calls must leave the
        // three buttons untouched.
        MainInterface_setQuickTaskBtn(4, std::string("ignored"));
        MainInterface_setQuickTaskBtn(0, std::string("ignored"));
    });
    EXPECT_TRUE(topButton(1005)->getIsVisible());
    EXPECT_EQ(topButton(1005)->getTitle(), "Kill wolves");
    // No colour was given for this button, so its title must be white.
    EXPECT_EQ(topButton(1005)->getTitleColor(), (ZUColor{255, 255, 255, 255}));
    EXPECT_EQ(topButton(1008)->getTitle(), "Deliver");
    EXPECT_EQ(topButton(1008)->getTitleColor(), (ZUColor{255, 0, 0, 255}));
    EXPECT_FALSE(topButton(1006)->getIsVisible());
    // The button was visible until now, which shows that hiding also works after a title was set.
    run([] { MainInterface_setQuickTaskBtn(1, std::nullopt); });
    EXPECT_FALSE(topButton(1005)->getIsVisible());
}

TEST_F(Services, TaskButtonTakesItsIconAndCaption) {
    // The icon files have to exist on the test host, because an icon whose path does not resolve
    // is ignored.
    host.resources().addVirtualFile("instance/task01.png");
    host.resources().addVirtualFile("instance/task02.png");
    run([] { MainInterface_seTaskBtn("Find the smith", "task01"); });
    EXPECT_EQ(text("5918-5932-1007-99"), "Find the smith");
    EXPECT_EQ(text("5918-5932-1007-1"), RES("instance/task01.png"));
    run([] {
        MainInterface_seTaskBtn("Back to town", "task02", ZUColor{255, 0, 0, 255});
        MainInterface_setBtnTaskImg("missing");  // no such file: the icon stays
    });
    EXPECT_EQ(text("5918-5932-1007-99"), "Back to town");
    ASSERT_TRUE(node("5918-5932-1007-99"));
    EXPECT_EQ(node("5918-5932-1007-99")->getColor(), (ZUColor{255, 0, 0, 255}));
    EXPECT_EQ(text("5918-5932-1007-1"), RES("instance/task02.png"));
    ASSERT_TRUE(node("5918-5932-1007"));
    // After two calls there is still one caption and one icon, so the second call reused the nodes
    // of the first.
    EXPECT_EQ(node("5918-5932-1007")->getChildrenByTag(99).size(), 1u);
    EXPECT_EQ(node("5918-5932-1007")->getChildrenByTag(1).size(), 1u);
}

TEST_F(Services, BattleTeamFacesLeaveTheHeroOut) {
    // The battle team's add-member reply (_MSG_TEAM 102): team id, count, then per member id,
    // name, face, level, look (the strip's face), member type, guild and strength.
    auto members = [this](std::vector<std::tuple<uint32_t, uint32_t, std::string>> rows) {
        BodyBuilder b;
        b.u16(102).u32(5).u8(static_cast<uint32_t>(rows.size()));
        // The face field is fixed at 1 while the look varies, so a strip built from the wrong
        // field would not show the expected pictures.
        for (const auto& [id, look, name] : rows) b.u32(id).str(name).u32(1).u16(30).u32(look).u8(1).str("").u32(100);
        reply(_MSG_TEAM, b);
    };
    hero().setID(500);
    // With the hero alone in the team the container is still made, but stays empty.
    members({{500, 10001, "Me"}});
    ASSERT_NE(node("5918-5936-12-2"), nullptr);
    EXPECT_EQ(node("5918-5936-12-2")->getChildrenCount(), 0u);

    members({{503, 10003, "Gone"}, {501, 10002, "Ann"}, {502, 99999, "NoFace"}});  // no picture: left out with its name
    reply(_MSG_TEAM, BodyBuilder().u16(1).u32(503));                                 // a gap at the second place
    auto faces = node("5918-5936-12-2");
    ASSERT_TRUE(faces);
    // Two children are one face and its name. Of the four members the hero is skipped, 503 has
    // left and 502 has no picture, which leaves Ann.
    ASSERT_EQ(faces->getChildrenCount(), 2u);
    EXPECT_EQ(faces->getChildren()[0]->getScaleX(), 0.3);
    EXPECT_EQ(faces->getChildren()[1]->displayText(), "Ann");

    // The host draws every face it has a picture of, ids below 10000 too.
    host.resources().addVirtualFile("faceicon/9001.jpg");
    members({{504, 9001, "Bo"}});
    // Bo takes the gap left by 503 and so comes before Ann: children 0 and 1 are his, 2 and 3
    // hers. The pointer taken earlier still works because the container itself is never replaced.
    ASSERT_EQ(faces->getChildrenCount(), 4u);
    EXPECT_EQ(faces->getChildren()[0]->displayText(), RES("faceicon/9001.jpg"));
    EXPECT_EQ(faces->getChildren()[1]->displayText(), "Bo");
    EXPECT_EQ(faces->getChildren()[3]->displayText(), "Ann");
}

TEST_F(Services, FeatCountDownRunsUntilGivenZero) {
    run([] { setFeatCountDown(0); });  // none yet: nothing
    EXPECT_EQ(node("5918-5925"), nullptr);
    // 3661 seconds is one hour, one minute and one second, so no part of the display is zero.
    run([] { setFeatCountDown(3661); });
    auto countDown = ZUTypeCast::castNodeToCountDownNode(node("5918-5925"));
    ASSERT_NE(countDown, nullptr);
    EXPECT_EQ(countDown->getCurTime(), 3661);
    EXPECT_EQ(countDown->getDisplayType(), DisplayTimeType_Hour_Minute_Second);
    run([] { setFeatCountDown(120); });
    EXPECT_EQ(getMainInterface()->getChildrenByTag(5925).size(), 1u);
    // Reading 120 through the old pointer shows that the standing node was reset, not replaced.
    EXPECT_EQ(countDown->getCurTime(), 120);
    run([] { setFeatCountDown(0); });
    EXPECT_EQ(node("5918-5925"), nullptr);
}

TEST_F(Services, ClickEntriesForOtherScreens) {
    run([] { MainInterface_clickMainInterfaceFun(0); });
    EXPECT_EQ(messages(), Calls{L("str3000")});  // the activity popup, with nothing running
    run([] { MainInterface_clickMainInterfaceFun(1); });
    EXPECT_EQ(takeSent(), Calls{"_MSG_USERINFO u16:USERINFO_VIP_INFO"});
    record(UNLOCK_TYPE_MOODS_GIFT, 5052, 2);
    run([] { MainInterface_clickMainInterfaceFun(UNLOCK_TYPE_MOODS_GIFT); });
    EXPECT_EQ(stackTags(), std::vector<int>{4301});
    forget();
    loadModules({"NewFairy"});
    run([] { MainInterface_onClickActive(UNLOCK_TYPE_MEET_FAIRY); });
    // The second window is pushed over the first, which stays on the stack.
    EXPECT_EQ(stackTags(), (std::vector<int>{4301, 9104}));
    ZUActivityIndicator::close();
    // Goes through the host entry instead of the function, so it also checks that loading the
    // module registered it.
    call("openVIPBase");
    EXPECT_EQ(takeSent(), Calls{"_MSG_USERINFO u16:USERINFO_VIP_INFO"});
}

TEST_F(Services, ArmyGroupGiftTipLeadsToTheGuild) {
    // Two calls in a row check that the second tip replaces the first; the count below must be
    // one.
    run([] {
        showTipForTribe();
        showTipForTribe();
    });
    auto tip = std::dynamic_pointer_cast<TipWindow>(node("888810"));
    ASSERT_NE(tip, nullptr);
    // The tip hangs on the scene's UI root, not under the main screen, so its path starts at its
    // own tag.
    EXPECT_EQ(getRunningScene()->getUINode()->getChildrenByTag(888810).size(), 1u);
    EXPECT_EQ(tip->getZOrder(), 20000);
    EXPECT_EQ(text("888810-1"), L("str30081"));
    std::shared_ptr<ZUTextBox> tipText;
    // The text box was added without a tag, so it is found by its type.
    for (const NodePtr& child : tip->getChildren())
        if (auto box = ZUTypeCast::castNodeToTextbox(child)) tipText = box;
    ASSERT_TRUE(tipText);
    EXPECT_EQ(tipText->getText(), L("str30080"));
    EXPECT_EQ(tipText->getParserDelegate(), TextParser::getSingleton()) << "the tip's text is rich text";
    // Taken before the press, so that the last check of this part counts only the stop caused by
    // opening the guild.
    const int stops = hero().walkStops();
    press("888810-1");
    EXPECT_EQ(node("888810"), nullptr);
    EXPECT_EQ(takeSent(), Calls{"_MSG_TRIBE u16:MSG_SOCIATY_LIST"}) << "the guild window of a player without a guild";
    EXPECT_TRUE(node("8012"));
    EXPECT_EQ(hero().walkStops(), stops + 1);

    run([] { sendTribeGift(); });
    EXPECT_EQ(takeSent(), Calls{"_MSG_USERINFO u16:USERINFO_GET_ARMY_GIFT"});
    EXPECT_TRUE(indicatorShown());
}

TEST_F(Services, FreeingTellsTheOtherModulesInOrderAndKeepsTheBadges) {
    loadModules({"GameCopyController"});
    // A battle name waits for its banner (42: the name, kind 1).
    reply(_MSG_INSTANCE, BodyBuilder().u16(42).str("Wolf Den").u8(1));
    // Child 2018 stands in the battle layer as the place where the name banner would be added, as
    // child 9006.
    auto battle = ZUNode::node();
    battle->addChild(ZUNode::node(), 0, 2018);
    MapLayer::getSingleton()->setNewBattleManager(battle);
    reply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_SHOW_ACTIVITY).u32(8).u8(kWorldActivity).u8(1));
    reply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_ICON_TIMES).u32(2).u32(7));
    run([] { SoulJade_setSoulJadeLevel(45); });
    run([] { setNewFunctionType(UNLOCK_TYPE_MAIL, true); });
    loadBeginnerGuide(GUIDE_TYPE_RANK);
    reply(_MSG_FRIEND, BodyBuilder().u16(MSG_FRIEND_GETINFO).u8(0));
    // Confirms that even an empty friend list counts as data, so the null expected after freeing
    // means something.
    ASSERT_NE(NewFriend_getFriendData(), nullptr);
    subMessage(LuaData_USERINFO_OPERATING_ACTIVITIES, operatingEvent(10030, 30));
    // Likewise makes sure the event is open before the freeing is expected to forget it.
    ASSERT_TRUE(ActivityAll_isUnlock(30));
    forget();
    call("freeMainInterfaceData");
    EXPECT_EQ(NewFriend_getFriendData(), nullptr) << "the friend lists are forgotten";
    EXPECT_EQ(getIsActivityVisible(), NONE_ACTIVITY);
    EXPECT_EQ(getFunctionTipType(), kNoFunctionTipType);
    // The badge count set above must still be 7, since freeing leaves the icon counts alone.
    EXPECT_EQ(getIconTimes(2), 7);
    EXPECT_FALSE(isGuideCanStart(GUIDE_TYPE_RANK));  // the beginner guides forgot their types
    EXPECT_FALSE(ActivityAll_isUnlock(30)) << "the operating events are forgotten";
    EXPECT_TRUE(ActivityAll_getUpdateTipData().empty());
    // Asks for the banner after the freeing; with the name forgotten there is nothing to show.
    call("GameCopyController_showBattleCopyName");
    ASSERT_TRUE(battle->getChildByTag(2018));
    EXPECT_EQ(battle->getChildByTag(2018)->getChildByTag(9006), nullptr) << "the battle name was forgotten";
    EXPECT_EQ(SoulJade_playSoulJadeLevel(), 0) << "the soul-jade progress is forgotten";
}

TEST_F(Services, FreeingAsksTheEliteWeaponsIngotQuestionAgain) {
    loadModules({"SharedDialogs", "ImageNumbers", "ShadowFlare1", "ShadowFlare2"});
    run([] { wings1_huanhua_setEliteWeaponClosed(false); });
    hero().heroInfo().dwEMoney = 100;
    BodyBuilder info;
    info.u16(7).u32(15).u32(1).u32(1).u32(40).u32(100).u32(0).u32(100).u32(20).u32(1000).u8(0);
    reply(_MSG_WINGSFANTASY, info);
    page("4461-1", 1);
    reply(_MSG_WINGSFANTASY, BodyBuilder().u16(11).u32(1).u32(5).u32(0).u32(0).u32(0));
    // Throws away what the set-up sent, so the next comparison sees only the messages caused by
    // the presses.
    takeSent();
    press("4461-1-1-1-12");
    ASSERT_NE(node("888889"), nullptr) << "the first ingot smelting asks";
    press("888889-0");
    press("4461-1-1-1-12");
    EXPECT_EQ(takeSent(), Calls{"_MSG_WINGSFANTASY u16:WINGFANTASYTYPE_SMELTCOSTEMONEY"}) << "asked once a stay";
    ZUActivityIndicator::close();
    call("freeMainInterfaceData");
    // The same press that went through without a question a moment ago has to ask again, because
    // freeing reset the flag.
    press("4461-1-1-1-12");
    EXPECT_NE(node("888889"), nullptr) << "after leaving the game world it asks again";
    // While the question stands unanswered, no smelting request may go out.
    EXPECT_TRUE(takeSent().empty());
}

}  // namespace
