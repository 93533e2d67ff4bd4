/*
 * Drives the shared dialogs through a test host: requests are made inside host.call, and the
 * outcome is read from the return value, the node tree and the recorded handler calls. Nodes are
 * addressed by tag paths from the UI root, so "888889-1" is the button tagged 1 in the
 * confirmation slot. The tests cover taken and freed slots, the one-shot money prompt, the two
 * sets of buttons, closing by time, and the cases with no scene, battle node or map layer.
 */
#include "layer/framework/dialogs.h"

#include "host/game/state.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class DialogsTest : public LayerTest {
protected:
    // The money prompt keeps its mark in this module and would show nothing if it were not loaded.
    DialogsTest() { loadModules({"SharedDialogs"}); }

    // A handler that records what it was called with.
    YesNoHandler recorder(std::vector<int>& into) {
        // The vector is captured by reference, so it must outlive the last press of the window
        // that holds the handler.
        return [&into](int v) { into.push_back(v); };
    }
    bool moneyPrompt() {
        bool shown = false;
        host.call([&] { shown = luashowConfirmationWindowPointforqh("Not enough", "*1 100", "Buy", WIN_YES_NO); });
        return shown;
    }
    size_t messageWindowsOnRoot() {
        size_t n = 0;
        // Counts by node kind, not by tag, so windows that the host placed itself are found too.
        // The comparison adds 1 or 0.
        for (const auto& c : runningUiRoot()->getChildren()) n += c->kind() == NodeKind::MessageWindow;
        return n;
    }
};

TEST_F(DialogsTest, SecondConfirmationIsDroppedWhileAPointDialogShows) {
    std::vector<int> first, second, third, point;
    bool shown[4] = {};
    host.call([&] {
        shown[0] = luashowConfirmationWindow("Sell it?", WIN_YES_NO, recorder(first));
        // The two requests that must be dropped share one recorder, so a single empty vector later
        // shows that neither handler ran.
        shown[1] = luashowConfirmationWindow("Buy it?", WIN_YES_NO, recorder(second));
        shown[2] = luashowConfirmationWindowforguanyin("Open it?", WIN_YES, recorder(second));
        // The point dialog has a slot of its own, so it shows although the confirmation slot is
        // taken.
        shown[3] = luashowConfirmationWindowPoint("Go there?", "*1 100", "Go", WIN_YES, recorder(point));
    });
    EXPECT_TRUE(shown[0]);
    EXPECT_FALSE(shown[1]);
    EXPECT_FALSE(shown[2]);
    EXPECT_TRUE(shown[3]);
    EXPECT_EQ(runningUiRoot()->getChildrenByTag(kConfirmSlotTag).size(), 1u);
    EXPECT_EQ(text("888889"), "Sell it?");
    EXPECT_EQ(text("788889"), "Go there?");
    // An ASSERT, since the next line dereferences the child.
    ASSERT_TRUE(runningUiRoot()->getChildByTag(kConfirmSlotTag));
    EXPECT_EQ(runningUiRoot()->getChildByTag(kConfirmSlotTag)->getZOrder(), Max_Int);

    press("888889-1");
    EXPECT_EQ(first, std::vector<int>{1});
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(node("888889"), nullptr) << "the host removes its window after a press";
    EXPECT_NE(node("788889"), nullptr);

    // The slot is free again: the next request shows, and its no button hands on 0.
    host.call([&] { shown[0] = luashowConfirmationWindow("Leave?", WIN_YES_NO, recorder(third)); });
    EXPECT_TRUE(shown[0]);
    press("888889-0");
    EXPECT_EQ(third, std::vector<int>{0});
    EXPECT_TRUE(second.empty());
}

TEST_F(DialogsTest, ThePointDialogClosesThroughItsSlotAndTheSlotIsFreeAgain) {
    std::vector<int> point;
    host.call([&] { closePointDialog(); });  // none stands: nothing
    EXPECT_FALSE(pointDialogShown());
    host.call([&] {
        luashowConfirmationWindow("Sell it?", WIN_YES_NO);
        // Both handlers write to the same vector, so a call of either one during closing would be
        // noticed.
        luashowConfirmationWindowPoint("Go there?", "*1 100", "Go", WIN_NULL, recorder(point), recorder(point), 1);
    });
    EXPECT_TRUE(pointDialogShown());
    EXPECT_TRUE(confirmationShown());
    host.call([&] { closePointDialog(); });
    EXPECT_EQ(node("788889"), nullptr);
    EXPECT_FALSE(pointDialogShown());
    EXPECT_TRUE(point.empty()) << "closing presses nothing";
    EXPECT_NE(node("888889"), nullptr) << "the confirmation slot is another";
    bool shown = false;
    host.call([&] { shown = luashowConfirmationWindowPoint("Again?", std::nullopt, "Go", WIN_YES); });
    EXPECT_TRUE(shown);
    EXPECT_EQ(text("788889"), "Again?");
}

TEST_F(DialogsTest, NothingShowsWithoutARunningScene) {
    host.setSceneRunning(false);
    std::vector<int> calls;
    // Starts as true, so the false results below can only come from the calls themselves.
    bool shown[2] = {true, true};
    host.call([&] {
        shown[0] = luashowConfirmationWindow("Sell it?", WIN_YES_NO, recorder(calls));
        shown[1] = luashowConfirmationWindowPoint("Go?", std::nullopt, "Go", WIN_YES, recorder(calls));
    });
    EXPECT_FALSE(shown[0]);
    EXPECT_FALSE(shown[1]);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DialogsTest, MoneyPromptShowsOnceUntilReArmed) {
    EXPECT_TRUE(moneyPrompt());
    EXPECT_EQ(text("788889"), "Not enough");
    EXPECT_FALSE(moneyPrompt()) << "not re-armed";
    // Frees the slot by hand while the mark stays cleared, which separates the two conditions: the
    // next refusal can only come from the mark.
    runningUiRoot()->removeChildByTag(kPointSlotTag);
    EXPECT_FALSE(moneyPrompt()) << "a free slot does not re-arm it";

    host.call([] { Globalfunc_m_getmoney_mark(); });
    EXPECT_TRUE(moneyPrompt());
}

TEST_F(DialogsTest, MoneyPromptWithoutASceneStaysDisarmed) {
    host.setSceneRunning(false);
    EXPECT_FALSE(moneyPrompt());
    // The scene is back, so the refusal that follows is due to the mark cleared by the first call
    // and not to a missing root.
    host.setSceneRunning(true);
    EXPECT_FALSE(moneyPrompt()) << "the call without a scene used up the prompt";
    EXPECT_EQ(node("788889"), nullptr);
    host.call([] { Globalfunc_m_getmoney_mark(); });
    EXPECT_TRUE(moneyPrompt());
    EXPECT_NE(node("788889"), nullptr);
}

TEST_F(DialogsTest, PointDialogOfTypeOneHasTheLayersOwnButtons) {
    // The two scales differ so that a mixed-up axis shows: 60 by 30 must become 120 by 45, whereas
    // swapped factors would give 90 by 60. The button centres lie 80 units either side of the
    // middle, and 2 * 80 * 2 is 320.
    host.settings().uiScaleX = 2;
    host.settings().uiScaleY = 1.5;
    std::vector<int> sure, closed;
    host.call([&] {
        luashowConfirmationWindowPoint("Spend gold?", "*2 50 gold", "Spend", WIN_NULL, recorder(sure),
                                       recorder(closed), 1);
    });
    auto sureBtn = ZUTypeCast::castNodeToButton(node("788889-1"));
    auto closeBtn = ZUTypeCast::castNodeToButton(node("788889-0"));
    ASSERT_TRUE(sureBtn && closeBtn);
    EXPECT_EQ(sureBtn->getTitle(), "Spend");
    EXPECT_EQ(closeBtn->getTitle(), "Cancel");  // str0237
    EXPECT_EQ(sureBtn->getTitleColor(), color_yellow);
    EXPECT_EQ(sureBtn->getContentSize(), (ZUSize{120, 45}));
    EXPECT_DOUBLE_EQ(closeBtn->getPosition().x - sureBtn->getPosition().x, 320);  // SX(80) each side
    EXPECT_EQ(text("788889-2"), "*2 50 gold");
    auto pointText = ZUTypeCast::castNodeToTextbox(node("788889-2"));
    ASSERT_TRUE(pointText);
    EXPECT_EQ(pointText->getParserDelegate(), TextParser::getSingleton()) << "the point text is rich text";

    // The second press works only because the first leaves the window standing. Each handler
    // receives the tag of its own button, 1 for sure and 0 for close.
    press("788889-1");
    press("788889-0");
    EXPECT_EQ(sure, std::vector<int>{1});
    EXPECT_EQ(closed, std::vector<int>{0});
    EXPECT_NE(node("788889"), nullptr) << "the layer's buttons leave the window to their handlers";
}

TEST_F(DialogsTest, PointDialogOfAnotherTypeHasOnlyTheHostsButtons) {
    // An auto-close window is used because the host's own yes and no buttons answer to tags 1 and
    // 0 as well. With a yes/no kind, the checks below could not tell whose buttons they found.
    host.call([] { luashowConfirmationWindowPoint("Done", "*1 well done", "OK", WIN_AUTO_CLOSE); });
    auto wnd = node("788889");
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(ZUTypeCast::castNodeToButton(wnd->getChildByTag(1)), nullptr);
    EXPECT_EQ(ZUTypeCast::castNodeToButton(wnd->getChildByTag(0)), nullptr);
    EXPECT_EQ(text("788889-2"), "*1 well done");
}

TEST_F(DialogsTest, AutoCloseKindsCloseOnTheSchedulerClock) {
    std::vector<int> calls;
    host.call([&] {
        luashowConfirmationWindow("Victory", WIN_AUTO_CLOSE_YES_NO, recorder(calls));
        luashowConfirmationWindowPoint("Reward", std::nullopt, "OK", WIN_AUTO_CLOSE);
    });
    // The two ticks bracket the limit: half a second before it both windows still stand, and one
    // second later, half a second past it, both are gone.
    tick(MessageWindow::kAutoCloseSeconds - 0.5);
    EXPECT_NE(node("888889"), nullptr);
    EXPECT_NE(node("788889"), nullptr);
    tick(1);
    EXPECT_EQ(node("888889"), nullptr);
    EXPECT_EQ(node("788889"), nullptr);
    // Closing by time is not an answer, so the handler gets neither 1 nor 0, even for the kind
    // with yes and no buttons.
    EXPECT_TRUE(calls.empty());
    bool shown = false;
    // A window that closed by itself must leave its slot free for the next request.
    host.call([&] { shown = luashowConfirmationWindow("Again", WIN_YES); });
    EXPECT_TRUE(shown);
}

TEST_F(DialogsTest, BattleNodeDialogIsCentredInItsOwnSlot) {
    std::shared_ptr<MessageWindow> wnd;
    host.call([&] { wnd = luashowConfirmationWindowforyiqidq("Fight on?", WIN_YES_NO); });
    EXPECT_EQ(wnd, nullptr) << "no battle node";

    auto battle = ZUNode::node();
    battle->setContentSize({480, 320});
    // The tag given here is the first part of the path "2018-888889-1" pressed below, which
    // reaches the slot inside the battle node instead of the one on the root.
    runningUiRoot()->addChild(battle, 0, 2018);
    host.mapLayerState().setNewBattleManager(battle);
    std::vector<int> calls;
    std::shared_ptr<MessageWindow> again;
    bool onRoot = false;
    host.call([&] {
        wnd = luashowConfirmationWindowforyiqidq("Fight on?", WIN_YES_NO, recorder(calls));
        again = luashowConfirmationWindowforyiqidq("Fight again?", WIN_YES_NO, recorder(calls));
        onRoot = luashowConfirmationWindow("Elsewhere", WIN_YES);
    });
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(again, nullptr);
    EXPECT_TRUE(onRoot) << "the battle node's slot is not the UI root's";
    EXPECT_EQ(battle->getChildByTag(kConfirmSlotTag), wnd);
    EXPECT_EQ(wnd->getAnchorPoint(), ANCHOR_CENTER);
    EXPECT_EQ(wnd->getPosition(), (ZUPoint{240, 160}));
    EXPECT_EQ(wnd->getZOrder(), Max_Int);
    press("2018-888889-1");
    EXPECT_EQ(calls, std::vector<int>{1});

    // The press above has already emptied the battle node's slot, so the null result here comes
    // from the missing map layer and not from a taken slot.
    host.setMapLayerPresent(false);
    host.call([&] { wnd = luashowConfirmationWindowforyiqidq("Fight on?", WIN_YES_NO); });
    EXPECT_EQ(wnd, nullptr) << "no map layer";
}

TEST_F(DialogsTest, BattleMessageGivesItsWindowOnlyWithAHandler) {
    std::shared_ptr<MessageWindow> without, with;
    std::vector<int> calls;
    host.call([&] {
        without = luaShowBattleMessage("You lost", WIN_YES);
        with = luaShowBattleMessage("Revive?", WIN_YES_NO, recorder(calls));
    });
    EXPECT_EQ(without, nullptr);
    // Battle messages do not go through the one-dialog slots, so the second is not dropped while
    // the first stands. The first counts as well, although its caller got null.
    EXPECT_EQ(messageWindowsOnRoot(), 2u) << "both windows show";
    ASSERT_NE(with, nullptr);
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(with->getChildByTag(1)));
    // The button is reached through the returned window, not by a path, since two message windows
    // stand on the root at once.
    host.call([&] { ZUTypeCast::castNodeToButton(with->getChildByTag(1))->click(); });
    EXPECT_EQ(calls, std::vector<int>{1});

    host.setSceneRunning(false);
    // The variable still holds the earlier window, so a null afterwards shows that this call
    // returned none without a scene.
    host.call([&] { with = luaShowBattleMessage("Revive?", WIN_YES_NO, recorder(calls)); });
    EXPECT_EQ(with, nullptr);
}

}  // namespace
