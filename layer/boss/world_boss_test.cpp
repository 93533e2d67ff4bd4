/*
 * Drives the WorldBoss module through the test harness and checks the node tree and the messages
 * sent. Friend lists go in as sub-messages built byte by byte, so the tests cover the stream
 * reading as well as the window. Nodes are looked up by tag paths, and picks go through the list
 * box as a player's would. The last test calls the functions the host reaches by name, along with
 * the overlay clean-up. State carries over within a test, so the order of its messages matters:
 * each list toggles the picker.
 */
#include "layer/boss/world_boss.h"

#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/routing.h"
#include "layer/boss/boss.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "tests/support/harness.h"

namespace {

using Texts = std::vector<std::string>;

class WorldBossTest : public LayerTest {
protected:
    void SetUp() override {
        host.settings().loadAni = 400 + 175;
        loadModules({"global000", "GlobalDefine", "Commands", "WorldBoss"});
    }
    // Writes records in the order stFriend::initWithStream reads them. Level 30 and rank 1 are
    // fixed, and the name is built from the id, so id 5 becomes "F5".
    void friends(const std::vector<std::pair<uint32_t, uint32_t>>& list) {
        BodyBuilder b;
        b.u16(static_cast<uint32_t>(list.size()));
        for (auto [id, times] : list) b.u32(id).str("F" + std::to_string(id)).u16(30).u8(times).u32(1);
        subMessage(LuaData_USERINFO_MINIBOSS_FRIENDLIST, b);
    }
    // Adds a bare node under the given tag, standing for something the module did not put up
    // itself.
    void addToUi(int tag) {
        host.call([tag] { ZUBaseScene::getRunningScene()->getUINode()->addChild(ZUNode::node(), 0, tag); });
    }
};

TEST_F(WorldBossTest, AFriendListOpensThePickerAndASecondClosesIt) {
    friends({});
    ASSERT_TRUE(node("6002"));
    ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("6002-1")));
    EXPECT_EQ(ZUTypeCast::castNodeToListBox(node("6002-1"))->itemCount(), 0);
    friends({{5, 1}});
    EXPECT_FALSE(node("6002")) << "the second closes it and shows nothing";
    friends({{5, 0}, {6, 2}});
    ASSERT_TRUE(node("6002-1-6"));
    // Selects by index, so 0 is the first friend, id 5, whose remaining times are 0.
    select("6002-1", 0);
    EXPECT_FALSE(node("6002"));
    EXPECT_EQ(takeSentNumbers(), Texts{"2402 u16:37 u32:5"}) << "a friend with no times left is invited all the same";
}

TEST_F(WorldBossTest, ThePickersRowsNameEachFriendWithTheTimesLeftAndCarryTheirIds) {
    friends({{5, 0}, {6, 2}});
    auto list = ZUTypeCast::castNodeToListBox(node("6002-1"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->itemCount(), 2);
    ASSERT_TRUE(list->getItemAtIndex(0));
    EXPECT_EQ(list->getItemAtIndex(0)->getTag(), 5);
    ASSERT_TRUE(list->getItemAtIndex(1));
    EXPECT_EQ(list->getItemAtIndex(1)->getTag(), 6);
    // The path runs through the picker, its list box, the row tagged with the user id, and the
    // text tagged 1 in that row.
    EXPECT_EQ(text("6002-1-5-1"), "F5 (0 times left)");
    EXPECT_EQ(text("6002-1-6-1"), "F6 (2 times left)");
    EXPECT_EQ(text("6002-2"), "str5050") << "the title";
    EXPECT_EQ(ZUBaseScene::getRunningScene()->getUINode()->childByTag(6002)->getZOrder(), 0);
}

TEST_F(WorldBossTest, AFriendListShortOfItsCountShowsTheFriendsItHoldsAndIsTraced) {
    BodyBuilder b;
    // The count promises 3 records but 2 follow. The 32 bytes in the trace are 2 for the count and
    // 15 for each record.
    b.u16(3).u32(5).str("F5").u16(30).u8(1).u32(1).u32(6).str("F6").u16(30).u8(2).u32(1);
    host.traceLog().clear();
    subMessage(LuaData_USERINFO_MINIBOSS_FRIENDLIST, b);
    EXPECT_EQ(host.traceLog(), Texts{"sub-message 2713: short (32 bytes)"});
    auto list = ZUTypeCast::castNodeToListBox(node("6002-1"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->itemCount(), 2);
    EXPECT_EQ(text("6002-1-6-1"), "F6 (2 times left)");
}

TEST_F(WorldBossTest, AnotherModulesPopUpUnderTheSameTagIsLeftAlone) {
    addToUi(6002);  // the partners' pop-up
    friends({{5, 1}});
    EXPECT_EQ(ZUBaseScene::getRunningScene()->getUINode()->getChildrenByTag(6002).size(), 2u) << "the picker opens beside it";
    friends({});
    EXPECT_EQ(ZUBaseScene::getRunningScene()->getUINode()->getChildrenByTag(6002).size(), 1u) << "only the picker goes";
    EXPECT_TRUE(node("6002")) << "the pop-up stays";
}

TEST_F(WorldBossTest, TheOverlayAndTheHostsCalls) {
    // Called first with no overlay standing, which must pass without effect.
    run([] { closeBossNode(); });
    addToUi(2034);
    run([] { closeBossNode(); });
    EXPECT_FALSE(node("2034"));
    call("closeAutoFighter");
    EXPECT_EQ(takeSentNumbers(), Texts{}) << "no check box, nothing sent";
    // The box sits under tag 2 in a node tagged 2034, matching the path "2034-2" that
    // closeAutoFighter looks up.
    host.call([] {
        auto overlay = ZUNode::node();
        auto box = ZUCheckBox::box();
        box->setSelect(true);
        overlay->addChild(box, 0, 2);
        ZUBaseScene::getRunningScene()->getUINode()->addChild(overlay, 0, 2034);
    });
    call("closeAutoFighter");
    ASSERT_TRUE(ZUTypeCast::castNodeToCheckBox(node("2034-2")));
    EXPECT_FALSE(ZUTypeCast::castNodeToCheckBox(node("2034-2"))->isSelect());
    EXPECT_EQ(takeSentNumbers(), Texts{"2402 u16:25 u8:0"});
    call("KickBackInSitu");
    call("KickBackInSitu");
    host.call([] { EXPECT_EQ(ChatProcessor::getSingleton()->systemLines(), (Texts{L("str6059"), L("str6059")})); });
    EXPECT_FALSE(WorldBoss_ShowInviteWindow());
}

}  // namespace
