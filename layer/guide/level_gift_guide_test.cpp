/*
 * Exercises the level-gift module through a simulated host: the tests call its functions, press
 * nodes by their tag paths, and check the window stack, the node tree and the requests sent. The
 * fixture loads the shop modules as well, because the shop-money touch opens the real mall. Sent
 * requests, sounds and messages pile up during a test, so the order of steps matters: takeSent
 * hands over and empties the requests, while the sound and message counts keep growing.
 */
#include "layer/guide/level_gift_guide.h"

#include "host/game/sound.h"
#include "host/game/state.h"
#include "host/kit/main_interface.h"
#include "host/kit/widgets.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/guide/guide.h"
#include "layer/guide/guide_point.h"
#include "layer/guide/guide_windows_test.h"
#include "layer/shop/shop.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTaskWindow = 1000;  // any window that stood before the frame

class LevelGiftGuideTest : public GuideWindowsTest {
protected:
    void SetUp() override {
        load({"NewLevelGife", "WingsShop", "WingsShop1", "WingsShop2", "allshop", "NewEveryDayExChange", "VIPShop"});
        // The first two are the icons that the frame tests compare with RES.
        addImages({"MainInterfaceImg/5070.png", "MainInterfaceImg/5060.png", "img/new00448.png", "img/new00024.png"});
    }
    // The main screen's node with its reward button.
    NodePtr rewardButton() {
        // Tags 5932 and 1010 have to match guide_path::kRewardButton; otherwise the touch finds no
        // button and the pointer check fails.
        auto mi = GameScene::getMainInterface();
        auto top = ZUNode::node();
        top->setTag(5932);
        mi->addChild(top);
        auto reward = ZUButton::button();
        reward->setTag(1010);
        reward->setContentSize({40, 40});
        top->addChild(reward);
        return reward;
    }
    void showLevelGift() { host.call([] { NewLevelGife_showLevelUpdata(); }); }
    void showShopMoney() { host.call([] { NewLevelGife_showShopMoneyGuideWnd(); }); }
    // Looks at the UI node's own children, so it does not count a frame hung on the main screen;
    // that one is looked up as 5918-8004.
    int frames() { return static_cast<int>(host.runningScene()->getUINode()->getChildrenByTag(kGuideFrameTag).size()); }
    int effects(const std::string& name) const {
        const auto& all = effectsPlayed();
        return static_cast<int>(std::count(all.begin(), all.end(), name));
    }
};

TEST_F(LevelGiftGuideTest, TheLevelGiftFrameClosesTheWindowsAndItsTouchPointsAtTheRewardButton) {
    host.text().set("str3360", "Level gift");
    host.text().set("str3359", "*1Buy it");
    auto reward = rewardButton();
    // Both rounds share one reward button: the first touches the confirm button, the second the
    // cover, and the pointer left by the first round must stop the second from adding another.
    for (const char* touched : {"8004-2-7", "8004-20"}) {
        SCOPED_TRACE(touched);
        // Gives the frame a window to close; without it the empty stack below would prove nothing.
        pushWindow(kTaskWindow);
        const int stops = host.hero().walkStops();
        showLevelGift();
        EXPECT_EQ(stackTags(), std::vector<int>{});
        EXPECT_EQ(host.hero().walkStops(), stops + 1);
        // The count runs over the whole test: 1 in the first round, 2 in the second.
        EXPECT_EQ(effects("functionOpen.mp3"), touched == std::string("8004-20") ? 2 : 1);
        auto frame = node("8004");
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->kind(), NodeKind::FrameWindow);
        EXPECT_EQ(frame->getZOrder(), Max_Int);
        EXPECT_EQ(frame->getBackgroundColor().a, 200);
        EXPECT_EQ(text("8004-2-4-8"), "Level gift");
        EXPECT_EQ(text("8004-2-4-9"), "*1Buy it");
        auto icon = ZUTypeCast::castNodeToButton(node("8004-2-5-6"));
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->getBackgroundImage(), RES("MainInterfaceImg/5070.png"));
        EXPECT_EQ(tagsAt("8004"), (std::vector<int>{2, 20})) << "the cover lies above the panel";

        press(touched);
        EXPECT_EQ(frames(), 0);
        // One stop came from showing the frame, the other from the touch, hence stops + 2.
        EXPECT_EQ(host.hero().walkStops(), stops + 2);
        EXPECT_EQ(reward->getChildrenByTag(1000).size(), 1u) << "one pointer, also after a second touch";
    }
}

TEST_F(LevelGiftGuideTest, AFrameTouchRemovesItsOwnFrame) {
    showLevelGift();
    auto unlockTip = ZUNode::node();  // the function-unlock tip stands under the same tag
    host.runningScene()->getUINode()->addChild(unlockTip, Max_Int, kGuideFrameTag);
    press("8004-20");
    EXPECT_EQ(frames(), 1);
    // The count alone would also hold if the tip had been removed and the frame left, so the
    // survivor's identity is checked too.
    EXPECT_EQ(node("8004"), unlockTip);
}

TEST_F(LevelGiftGuideTest, TheShopMoneyFrameStandsOnTheMainScreenAndLeadsIntoTheMall) {
    showShopMoney();
    EXPECT_EQ(frames(), 0) << "no main screen, no frame";
    EXPECT_EQ(effects("functionOpen.mp3"), 1) << "the sound plays all the same";

    // Brings the main screen into being, which is what the first attempt above lacked.
    GameScene::getMainInterface();
    showShopMoney();
    auto frame = node("5918-8004");
    ASSERT_TRUE(frame);
    auto icon = ZUTypeCast::castNodeToButton(node("5918-8004-2-5-6"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->getBackgroundImage(), RES("MainInterfaceImg/5060.png"));
    // Drops what was sent so far, so that the list checked after the press holds the touch's own
    // requests.
    takeSent();
    press("5918-8004-20");
    EXPECT_FALSE(node("5918-8004"));
    // The special-offer mark ends, and the mall opens on its special offers asking the level offers.
    EXPECT_EQ(takeSent(), (Calls{"_MSG_USERINFO u16:USERINFO_PUSH_UNLOCK u16:202", "_MSG_SUPERSHOP u8:SUPER_SHOP_REBATE_LEVEL_ADD"}));
    auto mall = getCurentSceneWindow(12014);
    ASSERT_TRUE(mall);
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(node("12014-1")));
    EXPECT_EQ(ZUTypeCast::castNodeToMultiPage(node("12014-1"))->selectedPageIndex(), 1);
    EXPECT_EQ(tagsAt("12014"), (std::vector<int>{1, 10003, 37777}));
    ASSERT_TRUE(mall->getChildByTag(37777));
    EXPECT_EQ(mall->getChildByTag(37777)->getZOrder(), Max_Int) << "above the mall's pages";

    host.call([] { NewLevelGife_showVipShopGuidePoint(); });  // a second time adds nothing
    EXPECT_EQ(tagsAt("12014"), (std::vector<int>{1, 10003, 37777}));
}

TEST_F(LevelGiftGuideTest, ThePurchaseGoesOutOnceUntilTheShopAnswers) {
    host.call([] { allshop_newLevelGife(); });
    // Opening the mall sends a request and leaves the busy indicator up, which would hold back the
    // first press.
    host.call([] { CLOSE_WAIT(); });
    takeSent();
    // The raw bodies are kept apart from the list that takeSent empties, so they are cleared
    // separately.
    host.senderState().clearSent();
    host.call([] { NewLevelGife_showVipShopGuidePoint(); });
    const std::string buy = "12014-37777";
    // The busy indicator holds touches back; other replies close it while the purchase is out.
    auto touch = [&] {
        host.call([] { CLOSE_WAIT(); });
        press(buy);
    };
    press(buy);
    EXPECT_TRUE(indicatorShown());
    touch();
    touch();
    const auto& sent = host.senderState().sent();
    // Three touches, one request: the first raises m_purchaseWaiting and the other two return on
    // it.
    ASSERT_EQ(sent.size(), 1u);
    // The item id above 2^31 goes as its unsigned 32 bits.
    const std::vector<uint8_t> body{VIPSHOPACT_BUY, 0xA8, 0xE0, 0x56, 0xCE, VIPSHOP_LIMIT_LEV, 10, 0, 0, 0, 0};
    // 3461800104 is 0xCE56E0A8 and its low byte goes first, giving A8 E0 56 CE. The body is 1 + 4
    // + 1 + 4 + 1 = 11 bytes.
    EXPECT_EQ(sent[0].body, body);
    EXPECT_EQ(takeSent(), Calls{"_MSG_VIPSHOP u8:VIPSHOPACT_BUY u32:3461800104 u8:1 u32:10 u8:0"});

    reply(_MSG_VIPSHOP, BodyBuilder().u8(2));  // the shop answers otherwise: the player may buy again
    touch();
    touch();
    // Of the two touches after the reply, the first sends and raises the flag again, so the second
    // sends nothing.
    EXPECT_EQ(takeSent().size(), 1u);

    host.text().set("str3361", "Bought");
    host.call([] { NewLevelGife_showVipShopGuidePointSucceed(); });
    EXPECT_EQ(host.messagesShown(), std::vector<std::string>{"Bought"});
    // Only the mall's page node 1 is left; pointer 10003 and button 37777 are gone.
    EXPECT_EQ(tagsAt("12014"), std::vector<int>{1});
    EXPECT_EQ(takeSent(), Calls{"_MSG_SUPERSHOP u8:SUPER_SHOP_REBATE_LEVEL_ADD"}) << "the level offers asked again";

    host.call([] { removeWindowCtrlByTag(12014); });  // with the mall closed: the message only
    host.call([] { NewLevelGife_showVipShopGuidePointSucceed(); });
    // Two in total: one from the success with the mall open and one from this call.
    EXPECT_EQ(host.messagesShown().size(), 2u);
    EXPECT_EQ(takeSent(), Calls{}) << "no mall: no second request";
    host.call([] { NewLevelGife_showVipShopGuidePoint(); });  // no mall: nothing
    EXPECT_EQ(takeSent(), Calls{});
}

TEST_F(LevelGiftGuideTest, TheHostsEndClosesTheSpecialOfferShopAndStartsTheGrowthGiftGuide) {
    // newLevelGifeOver needs the guide engine, which the fixture's own module list does not
    // include.
    loadModules({"SharedDialogs", "FirstLoginVeiw", "GuidePoint"});
    // Level 25 falls in the gift's range of 20 to 29.
    host.hero().setLevel(25);
    BagItem gift;
    gift.id = 1;
    gift.idType = 3461000142u;  // the gift of levels 20 to 29
    gift.place = 3;
    host.bag().addItem(gift);
    pushWindow(kTaskWindow);
    pushWindow(9100);
    // Called by name, so this also covers the registration made in NewLevelGife::load.
    call("newLevelGifeOver");
    // Unlike the frames, this entry closes the one shop window and leaves the others standing.
    EXPECT_EQ(stackTags(), std::vector<int>{kTaskWindow});
    const guide_point::GuideRecord* growth = guide_point::record(15);
    ASSERT_TRUE(growth);
    std::vector<std::string> paths;
    for (const auto& step : growth->info) paths.push_back(step.strlist.value_or(""));
    EXPECT_EQ(paths, (std::vector<std::string>{"2011-9999-2008-2008-1-0-3", "888888-0"}));

    host.bag().clear();
    // Guide 15 still has its record from the first half; unless it is ended here, the last check
    // could not tell a new start from the old one.
    guide_point::endGuide(15);
    pushWindow(9100);
    call("newLevelGifeOver");  // no gift in the bag: the window goes, nothing starts
    EXPECT_EQ(stackTags(), std::vector<int>{kTaskWindow});
    EXPECT_FALSE(guide_point::record(15));
}

}  // namespace
