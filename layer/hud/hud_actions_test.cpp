/*
 * Runs the main screen's small actions and checks what each leaves behind: the requests sent, the
 * windows on the stack, the messages and dialogs, the hero's walk stops and the guides' progress.
 * A test prepares a record, a setting or a guide, calls the action inside run(), then compares the
 * outcome with a complete expected list, so an extra request fails it as surely as a missing one.
 * The table tests share one host among their cases and therefore clear or measure what the case
 * before left. The last fixture looks at the pictures on the main task button.
 */
#include "layer/hud/hud_actions.h"

#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/navigation.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/friend/friend.h"
#include "layer/guide/guide.h"
#include "layer/hud/dispatcher_fixture.h"
#include "layer/hud/services.h"

namespace {

using Calls = std::vector<std::string>;

// The unlock-hit request in the text form takeSent() gives: the action stays a name while the type
// is printed as a number, so a type of 7 would end in "u16:7".
std::string hit(int64_t type) { return "_MSG_USERINFO u16:USERINFO_PUSH_UNLOCK u16:" + std::to_string(type); }

class HudActions : public HudActionsTest {};

// Only byFlag 2 holds the press back. The values on both sides of it, 1 and 3, and a type with no
// record at all must still send the request.
TEST_F(HudActions, OnlineGiftShowsItsItemWhileNotDueAndReportsThePressOtherwise) {
    struct Case {
        std::optional<uint8_t> byFlag;  // nothing: no record
        bool reports;
    } cases[] = {{2, false}, {0, true}, {1, true}, {3, true}, {std::nullopt, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byFlag ? std::to_string(*c.byFlag) : "no record");
        // The first case leaves a tip standing. Without this removal the next one, byFlag 0, would
        // find that tip and fail although its own press showed none.
        getRunningScene()->getUINode()->removeChildByTag(ItemTipWindow::kTag);
        // Starts each case from an empty map, which the last case depends on: it records nothing
        // and must not meet the record of the case before it.
        MapLayer fresh;
        map() = fresh;
        if (c.byFlag)
            record(UNLOCK_TYPE_ADDUP_ONLINE_GIFT, 5013, *c.byFlag, 0, 3461000141u);
        forget();
        run([] { hud::sendUnlockBtnHitMsg(UNLOCK_TYPE_ADDUP_ONLINE_GIFT); });
        EXPECT_EQ(takeSent(), c.reports ? Calls{hit(UNLOCK_TYPE_ADDUP_ONLINE_GIFT)} : Calls{});
        auto tip = std::dynamic_pointer_cast<ItemTipWindow>(node(std::to_string(ItemTipWindow::kTag)));
        EXPECT_EQ(tip != nullptr, !c.reports);
        if (tip) {
            // The tip shows the item named by the record's last value, not one fixed for the type.
            EXPECT_EQ(tip->getItemType(), 3461000141u);
        }
    }
}

// The friend gifts by the state of their record.
TEST_F(HudActions, FriendGiftsRefuseConfirmClaimOrOpenByTheirRecord) {
    // One press of a gift entry: the record's state going in, then everything expected to come
    // out. An empty list means that nothing of that kind may happen.
    struct Case {
        int64_t type;
        uint8_t byFlag;
        uint32_t usData;
        std::vector<int> opens;  // windows the press put on the stack, above those open before
        Calls sent;
        Calls messages;
        std::string confirm;  // the confirmation's text key, or ""
    } cases[] = {
        // refused first, whatever usData says
        {UNLOCK_TYPE_MOODS_GIFT, 3, 1, {}, {}, {"str0487"}, ""},
        {UNLOCK_TYPE_FRIENDS_GIFT, 3, 0, {}, {}, {"str0487"}, ""},
        // confirmed first; the report leaves at once
        {UNLOCK_TYPE_MOODS_GIFT, 1, 1, {}, {hit(UNLOCK_TYPE_MOODS_GIFT)}, {}, "str0485"},
        {UNLOCK_TYPE_FRIENDS_GIFT, 2, 1, {}, {hit(UNLOCK_TYPE_FRIENDS_GIFT)}, {}, "str0486"},
        // claimed
        {UNLOCK_TYPE_MOODS_GIFT, 1, 0, {}, {"_MSG_FLOWER u16:MSG_DRINK_GETREWARD u8:1"}, {}, ""},
        {UNLOCK_TYPE_FRIENDS_GIFT, 1, 0, {}, {"_MSG_FLOWER u16:MSG_DRINK_GETREWARD u8:0"}, {}, ""},
        // opened
        {UNLOCK_TYPE_MOODS_GIFT, 2, 0, {4301}, {}, {}, ""},  // the friends window
        {UNLOCK_TYPE_FRIENDS_GIFT, 2, 0, {7029}, {"_MSG_FLOWER u16:MSG_DRINK_OPEN_INFO"}, {}, ""},  // the drinking window
        // nothing
        {UNLOCK_TYPE_MOODS_GIFT, 0, 0, {}, {}, {}, ""},
        {UNLOCK_TYPE_MAIL, 1, 0, {}, {}, {}, ""},
        {UNLOCK_TYPE_MAIL, 1, 1, {}, {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " byFlag " + std::to_string(c.byFlag) + " usData " +
                     std::to_string(c.usData));
        // A confirmation left by an earlier case would be found under the same tag and taken for
        // this one's.
        getRunningScene()->getUINode()->removeChildByTag(kConfirmSlotTag);
        record(c.type, 5052, c.byFlag, c.usData);
        forget();
        const int64_t type = c.type;
        // Windows of earlier cases may still be open, so the expected stack is the present one
        // plus what this press adds. With 4301 open already, a press that opens 7029 must give
        // 4301, 7029.
        std::vector<int> stack = stackTags();
        run([type] { sendUnlockBtnHitMsg2(type); });
        stack.insert(stack.end(), c.opens.begin(), c.opens.end());
        EXPECT_EQ(stackTags(), stack) << "windows";
        EXPECT_EQ(takeSent(), c.sent);
        Calls expected;
        // The table holds text keys; the window shows the translated text, so the keys go through
        // L() before they are compared.
        for (const auto& key : c.messages) expected.push_back(L(key));
        EXPECT_EQ(messages(), expected);
        auto dialog = std::dynamic_pointer_cast<MessageWindow>(node(std::to_string(kConfirmSlotTag)));
        EXPECT_EQ(dialog != nullptr, !c.confirm.empty());
        if (dialog) {
            EXPECT_EQ(dialog->getText(), L(c.confirm));
        }
    }
}

// The report leaves with the first press, before the player confirms. Confirming then sends only
// the request of the drinking window and opens it; a second report would break the exact
// comparison.
TEST_F(HudActions, TheConfirmationOnlyLeadsOnToTheScreen) {
    record(UNLOCK_TYPE_FRIENDS_GIFT, 5052, 1, 1);
    run([] { sendUnlockBtnHitMsg2(UNLOCK_TYPE_FRIENDS_GIFT); });
    EXPECT_EQ(takeSent(), Calls{hit(UNLOCK_TYPE_FRIENDS_GIFT)});
    // The report put up the busy indicator and no reply arrives here to end it, so the test closes
    // it before pressing on.
    ZUActivityIndicator::close();
    forget();
    // The path names the dialog by its tag and then the button with tag 1 inside it.
    press(std::to_string(kConfirmSlotTag) + "-1");
    EXPECT_EQ(takeSent(), Calls{"_MSG_FLOWER u16:MSG_DRINK_OPEN_INFO"});
    EXPECT_EQ(stackTags(), std::vector<int>{7029});
}

// The name is matched by exact case and anywhere within it: "zhanguo_APPstore_hd" counts,
// "zhanguo_APPSTORE" and "appstore" do not. The other builds ask the server for the VIP
// information instead of opening a window at once.
TEST_F(HudActions, OnlyTheAppStoreBuildsSpelledSoBuyThroughTheStore) {
    struct Case {
        const char* appName;
        bool store;
    } cases[] = {{"zhanguo_APPstore_hd", true}, {"zhanguo_APPSTORE", false}, {"appstore", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appName);
        host.settings().appName = c.appName;
        forget();
        run([] { onClickVipBase(1); });
        EXPECT_EQ(node("7032") != nullptr, c.store) << "the store window";
        EXPECT_EQ(takeSent(), c.store ? Calls{} : Calls{"_MSG_USERINFO u16:USERINFO_VIP_INFO"});
        // Takes the store window away so that the next case, which expects none, does not find it.
        run([] { removeWindowCtrlByTag(7032); });
    }
}

// The buy-stamina pointer guide, waiting for the stamina button's press.
void startStaminaPointerGuide() {
    ASSERT_TRUE(Layer::current()->runModule("GuidePoint"));
    Host::current()->call([] { guide_point::startGuide(GUIDE_TYPE_Strength, GuidePoint_creaInlayrength()); });
}

TEST_F(HudActions, ChatAndStaminaGoThroughTheHostsMainInterface) {
    auto mainInterface = getMainInterface();
    ASSERT_NE(mainInterface, nullptr);
    loadBeginnerGuide(GUIDE_TYPE_BUY_PHYSICAL_POWER);
    startStaminaPointerGuide();
    forget();
    // Building and guide setup may have stopped the hero before, so only the difference counts:
    // two presses, two stops.
    const int stops = hero().walkStops();
    run([] {
        onClickChat(5938);
        onClickVipBuyPower(15);
    });
    EXPECT_EQ(mainInterface->actions(), (Calls{"onClickChat(5938)", "onClickVipBuyPower(15)"}));
    EXPECT_EQ(hero().walkStops(), stops + 2);
    EXPECT_EQ(guide_point::record(GUIDE_TYPE_Strength)->num, 1);  // the stamina pointer guide moved on
    EXPECT_EQ(takeSent(), Calls{beginnerGuideEnd(GUIDE_TYPE_BUY_PHYSICAL_POWER)});  // the stamina guide ends
}

// Chat and the hero button give up before they stop the walk when there is no main interface.
// Stamina's stop and its guide step do not depend on one, so they are checked after a press of
// their own.
TEST_F(HudActions, WithoutAMainScreenChatAndHeroDoNothingButStaminaStillStopsAndAdvances) {
    host.setMapLayerPresent(false);
    ASSERT_EQ(getMainInterface(), nullptr);
    startStaminaPointerGuide();
    const int stops = hero().walkStops();
    run([] {
        onClickChat(5938);
        hud::onClickHero(1001);
    });
    EXPECT_EQ(hero().walkStops(), stops);
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "no role window";
    run([] { onClickVipBuyPower(15); });
    EXPECT_EQ(hero().walkStops(), stops + 1);
    EXPECT_EQ(guide_point::record(GUIDE_TYPE_Strength)->num, 1);
}

// ---- the main task button's face

class TaskButtonFace : public HudActionsTest {
protected:
    void SetUp() override {
        HudActionsTest::SetUp();
        build();
        task()->addChild(ZUNode::node(), 0, 77);  // an old decoration
        // With these pictures available, one that is absent from the button was left out by the
        // code and not for want of its file.
        for (const char* f : {hud::kTaskFloorStrip, hud::kTaskButtonOverlay, "img/task.png", "img/taskbg.png"})
            host.resources().addVirtualFile(f);
        forget();
    }
    NodePtr task() { return node("5918-5932-1007"); }
    // The files of the button's image children in child order; children of other kinds are passed
    // over.
    std::vector<std::string> images() {
        std::vector<std::string> out;
        for (const auto& c : task()->getChildren())
            if (auto image = ZUTypeCast::castNodeToImage(c)) out.push_back(image->getFile());
        return out;
    }
    void redraw() {
        run([] { alterTopMainTaskBtn(); });
    }
};

// A look with a foreground or a floor comes only from the quest module's guide data: those
// faces are checked in layer/quest/thread_guide_test.cpp, which can set it.

TEST_F(TaskButtonFace, NoForegroundOrNoFloorShowsOnlyTheOverlay) {
    loadModules({"ThreadGuide"});  // the real guide data: no look for the whole run
    redraw();
    // The exact list also shows that neither the floor strip nor a foreground was added.
    EXPECT_EQ(images(), std::vector<std::string>{RES(hud::kTaskButtonOverlay)});
}

}  // namespace
