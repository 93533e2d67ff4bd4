// The shortage prompts: what each shows, where its answers lead, and the once-only money prompt.
#include "layer/skill/skill_page_module.h"

#include "host/game/pay.h"
#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/net/routing.h"
#include "host/sys/text.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/skill/skill.h"
#include "layer/team/team.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Shows prompts over a test layer and checks them from outside: the node at the prompt's tag path,
// the window stack, the requests sent and the calls to the pay entry. The constructor stores the
// texts and loads the modules; a test then opens windows, shows a prompt through run, presses a
// button by its path and reads what changed. The money mark read here lives in SharedDialogs and
// outlasts a prompt, so tests that look at it disarm it first. Pointer prompts stand at 788889 and
// confirmations at 888889, two places that can be filled at the same time.
class Prompts : public LayerTest {
protected:
    Prompts() {
        host.settings().loadAni = 175 + 400;
        // Each text is its own key in angle brackets, so an expected "<str0354>" proves which key
        // was looked up and does not depend on wording.
        for (const char* key : {"str0354", "str0456", "str0457", "str0237", "str0439", "str0460", "str0461", "str20158",
                                "str0463", "str0459", "str9366"})
            host.text().set(key, std::string("<") + key + ">");
        loadModules({"global000", "Commands", "SharedDialogs", "SkillNode1"});
    }
    void run(const std::function<void()>& f) { host.call(f); }
    // A window on the navigation stack, standing for the caller's screen.
    void openWindow(int tag) {
        auto wnd = ZUWindow::window();
        wnd->setTag(tag);
        pushWindowOf(wnd);
    }
    // Counts by tag below the scene's UI node, because two prompts can carry 788889 at once and a
    // path lookup yields a single node.
    size_t pointPrompts() { return getRunningScene()->getUINode()->getChildrenByTag(788889).size(); }
    // Reading leaves the recorded calls in place, so a later check in the same test sees the
    // earlier ones too: one yes followed by one no still gives a list of one.
    std::vector<std::string> payCalls() { return ZUPay::getSingleton()->calls(); }
    bool frameworkMarkArmed() { return layer->module<SharedDialogs>()->m_getmoney_mark; }
    void disarmFrameworkMark() { layer->module<SharedDialogs>()->m_getmoney_mark = false; }
};

TEST_F(Prompts, EachPromptShowsItsTextsInItsSlot) {
    struct Case {
        const char* name;
        std::function<void()> show;
        const char* path;
        const char* text;
        const char* pointText;  // "" none
        const char* sure;       // "" no buttons of the layer
    };
    const Case cases[] = {
        {"shopBuyTip", [] { GuidePoint_shopBuyTip(); }, "788889", "<str0354>", "<str0456>", "<str0457>"},
        {"shopBuyTipqh", [] { GuidePoint_shopBuyTipqh(); }, "788889", "<str0354>", "<str0456>", "<str0457>"},
        {"shopOpenTip", [] { GuidePoint_shopOpenTip(); }, "788889", "<str0463>", "<str0459>", ""},
        {"battle honour", [] { SkillNode1::showBattleHonorPrompt(); }, "788889", "<str0460>", "<str0461>", "<str20158>"},
        {"showRechangeWindowPoint", [] { Global_showRechangeWindowPoint("Go?", "*1 9", "Pay", WIN_NULL); }, "788889", "Go?", "*1 9", "Pay"},
        {"shoprechange", [] { GuidePoint_shoprechange(); }, "888889", "<str0439>", "", ""},
        {"shoprechangeByClose", [] { GuidePoint_shoprechangeByClose(); }, "888889", "<str0439>", "", ""},
        {"shoprechangeTipWithInfo", [] { GuidePoint_shoprechangeTipWithInfo("Ingots!"); }, "888889", "Ingots!", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run(c.show);
        ASSERT_NE(node(c.path), nullptr);
        EXPECT_EQ(text(c.path), c.text);
        const std::string path(c.path);
        // An empty pointText means only that the second text is not compared; an empty sure is
        // checked further down, where a pointer prompt must then lack the button.
        if (*c.pointText) {
            EXPECT_EQ(text(path + "-2"), c.pointText);
        }
        if (*c.sure) {
            EXPECT_EQ(text(path + "-1"), c.sure);
            EXPECT_EQ(text(path + "-0"), "<str0237>");
        } else if (path == "788889") {
            EXPECT_EQ(node(path + "-1"), nullptr);
        }
        auto wnd = std::dynamic_pointer_cast<MessageWindow>(node(c.path));
        ASSERT_NE(wnd, nullptr);
        if (path == "888889") {
            EXPECT_EQ(wnd->getContentType(), WIN_YES_NO);
        }
        // Removing the prompt directly answers nothing, so the money mark can stay disarmed after
        // the once-only prompt; the next line arms it by hand. The slot must also be empty, or the
        // next plain prompt would not show.
        run([] { getRunningScene()->getUINode()->removeAllChildrenWithCleanup(); });
        layer->module<SharedDialogs>()->m_getmoney_mark = true;
    }
    run([] { GuidePoint_shopOpenTip(); });
    EXPECT_EQ(std::dynamic_pointer_cast<MessageWindow>(node("788889"))->getContentType(), WIN_AUTO_CLOSE);
}

// The money prompt's two answers over a window: sure closes the top window and opens the coin
// window, which asks the gold-touch mine; cancel only closes the prompt. Either way the prompt goes
// and both money marks are armed again.
TEST_F(Prompts, TheMoneyPromptsAnswers) {
    loadModules({"cornucopia"});
    struct Case {
        const char* button;
        std::vector<int> stack;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"788889-1", {9002}, {"1706 u16:76"}},  // sure: the coin window over what stood below
        {"788889-0", {7022}, {}},               // cancel: the coin window is not asked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        openWindow(7022);
        disarmFrameworkMark();
        run([] { GuidePoint_shopBuyTip(); });
        press(c.button);
        EXPECT_EQ(node("788889"), nullptr);
        EXPECT_EQ(stackTags(), c.stack);
        EXPECT_EQ(takeSentNumbers(), c.sent);
        EXPECT_TRUE(frameworkMarkArmed());
        // Empties the stack for the next case; otherwise 9002 from the first would still lie below
        // and the second would read 9002, 7022 instead of 7022.
        run([] { removeAllWindwoController(); });
    }
}

// The battle-honour prompt takes the slot first. The money prompt is then tried twice, by direct
// call and by the server's sub-message, and both times the slot keeps its one node with the honour
// text.
TEST_F(Prompts, APlainPromptIsNotShownOverAnOpenPointerPrompt) {
    run([] { SkillNode1::showBattleHonorPrompt(); });
    run([] { GuidePoint_shopBuyTip(); });
    subMessage(LuaData_USERINFO_MONEYLIMIT);
    EXPECT_EQ(pointPrompts(), 1u);
    EXPECT_EQ(text("788889"), "<str0460>");
}

// Both calls run in one host call with no answer between them, so the second finds the mark used
// up. Cancel takes the prompt down and arms the mark, and the next call shows a prompt again: the
// count goes 1, 0, 1.
TEST_F(Prompts, TheOnceOnlyPromptShowsOnceUntilAnAnswerRearmsIt) {
    run([] {
        GuidePoint_shopBuyTipqh();
        GuidePoint_shopBuyTipqh();
    });
    EXPECT_EQ(pointPrompts(), 1u);
    press("788889-0");
    EXPECT_EQ(pointPrompts(), 0u);
    run([] { GuidePoint_shopBuyTipqh(); });
    EXPECT_EQ(pointPrompts(), 1u) << "the answer re-armed it";
}

// Unlike the plain prompts, this one goes by its mark and joins a prompt already in the slot. The
// count falls from 2 to 1 with the answer and is back at 2 after the next showing.
TEST_F(Prompts, TheOnceOnlyPromptDoesNotWaitForTheSlot) {
    run([] { GuidePoint_shopBuyTip(); });
    run([] { GuidePoint_shopBuyTipqh(); });
    EXPECT_EQ(pointPrompts(), 2u);
    // Answering the plain prompt re-arms the mark, so the once-only prompt may show again.
    press("788889-0");
    run([] { GuidePoint_shopBuyTipqh(); });
    EXPECT_EQ(pointPrompts(), 2u);
}

TEST_F(Prompts, TheIngotQuestionsYesOpensTheRechargeEntryOverTheOpenWindows) {
    openWindow(4301);
    run([] { GuidePoint_shoprechange(7); });  // a button's tag is ignored
    press("888889-1");
    EXPECT_EQ(stackTags(), std::vector<int>{4301});
    EXPECT_EQ(payCalls(), std::vector<std::string>{"ShowPlatformPayWnd"});
    run([] { GuidePoint_shoprechange(); });
    press("888889-0");
    EXPECT_EQ(payCalls().size(), 1u) << "no does nothing";
}

TEST_F(Prompts, TheClosingIngotQuestionsYesClosesTheTopWindowFirst) {
    openWindow(4301);
    run([] { GuidePoint_shoprechangeTipWithInfo("Ingots!"); });
    press("888889-1");
    EXPECT_TRUE(stackTags().empty());
    EXPECT_EQ(payCalls(), std::vector<std::string>{"ShowPlatformPayWnd"});
}

// The pointer prompt and the confirmation have different tags and stand together here. The no of a
// closing question clears the pointer slot but neither closes window 4301 nor reaches the pay
// entry.
TEST_F(Prompts, TheClosingIngotQuestionsNoTakesAnOpenPointerPromptDownAndNothingElse) {
    openWindow(4301);
    run([] {
        GuidePoint_shopBuyTip();
        GuidePoint_shoprechangeByClose();
    });
    press("888889-0");
    EXPECT_EQ(node("788889"), nullptr);
    EXPECT_EQ(stackTags(), std::vector<int>{4301});
    EXPECT_EQ(payCalls(), std::vector<std::string>{}) << "the recharge entry stays shut";
}

// Runs three ways out in turn: the layer's sure, the layer's cancel and the host's no. The first
// empties the stack, so 4301 is pushed again for the second; cancel leaves it standing, so it
// serves the third as well.
TEST_F(Prompts, TheRechargePointerPromptAnswersThroughItsButtonsAndTheHosts) {
    openWindow(4301);
    run([] { Global_showRechangeWindowPoint("Go?", std::nullopt, "Pay", WIN_NULL); });
    press("788889-1");
    EXPECT_EQ(node("788889"), nullptr);
    EXPECT_TRUE(stackTags().empty());
    EXPECT_EQ(payCalls(), std::vector<std::string>{"ShowPlatformPayWnd"});

    openWindow(4301);
    disarmFrameworkMark();
    run([] { Global_showRechangeWindowPoint("Go?", std::nullopt, "Pay", WIN_NULL); });
    press("788889-0");
    EXPECT_EQ(stackTags(), std::vector<int>{4301});
    EXPECT_TRUE(frameworkMarkArmed());

    // A kind with the host's own buttons: its no answers through Open_rechange_by_close with 0,
    // which re-arms no mark.
    disarmFrameworkMark();
    run([] { Global_showRechangeWindowPoint("Go?", std::nullopt, "Pay", WIN_YES_NO); });
    auto wnd = std::dynamic_pointer_cast<MessageWindow>(node("788889"));
    ASSERT_NE(wnd, nullptr);
    // Makes sure the host's pair is there, since its no and the layer's cancel share the path
    // 788889-0 and differ in the mark: cancel arms it, the host's no does not.
    EXPECT_EQ(wnd->getContentType(), WIN_YES_NO);
    press("788889-0");  // the host's no, added before the layer's buttons
    EXPECT_EQ(node("788889"), nullptr);
    EXPECT_EQ(stackTags(), std::vector<int>{4301});
    EXPECT_FALSE(frameworkMarkArmed());
}

TEST_F(Prompts, TheBattleHonourPromptAsksTheChallengeHubWhenNoInstanceWindowOpens) {
    loadModules({"GameCopyController", "BattleTeam"});
    openWindow(2011);
    run([] { SkillNode1::showBattleHonorPrompt(); });
    takeSent();
    press("788889-1");
    EXPECT_TRUE(stackTags().empty()) << "nothing cached: no instance window";
    EXPECT_EQ(BattleTeam::getTempInstanceType(), 1) << "the battle team's next type: the main story";
    ASSERT_EQ(sent().size(), 2u) << "the main-story window was tried, with the token counts, then the hub asked";
    EXPECT_EQ(sent()[0].type, 1170);
    // Bodies are raw bytes with the low one first: 52, 0 is the same u16 that the second half
    // reads as "u16:52".
    EXPECT_EQ(sent()[0].body, (std::vector<uint8_t>{52, 0}));
    EXPECT_EQ(sent()[1].type, 1814);
    EXPECT_EQ(sent()[1].body, (std::vector<uint8_t>{1, 0}));

    // The instance window stands (under the role window): the hub is not asked.
    sentNumbers();  // the hub's request is answered
    // Back to 0, so the 1 expected after the second press is set by that press and not left over
    // from the first.
    run([] { BattleTeam::setTempInstanceType(0); });
    // The role window goes on top because the answer closes the top window; 2023 is then what
    // remains, and with it standing the hub is not asked.
    openWindow(2023);
    openWindow(2011);
    host.traceLog().clear();
    run([] { SkillNode1::showBattleHonorPrompt(); });
    press("788889-1");
    EXPECT_EQ(stackTags(), std::vector<int>{2023});
    EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{"1170 u16:52"}) << "the main-story window again, not the hub";
    EXPECT_EQ(BattleTeam::getTempInstanceType(), 1);

    run([] { SkillNode1::showBattleHonorPrompt(); });
    press("788889-0");
    EXPECT_EQ(node("788889"), nullptr);
    EXPECT_EQ(stackTags(), std::vector<int>{2023});
}

TEST_F(Prompts, WithoutARunningSceneOnlyTheIngotYesStillOpensTheRechargeEntry) {
    loadModules({"cornucopia", "GameCopyController", "BattleTeam"});
    disarmFrameworkMark();
    host.setSceneRunning(false);
    // The handlers are called as functions, with no prompt to press. The mark was disarmed
    // beforehand, so a handler that went on without a scene would show up in the pay list, the
    // sent requests or the mark.
    run([] {
        SkillNode1::OpenWnd(1);
        SkillNode1::close(0);
        SkillNode1::gotoGetBattleHonor(1);
        Open_rechange_by_close(1);
        GuidePoint_shopBuyTip();
    });
    EXPECT_EQ(payCalls(), std::vector<std::string>{});
    EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{}) << "neither the coin window nor the instances are asked";
    EXPECT_FALSE(frameworkMarkArmed()) << "no mark is re-armed";
    run([] { SkillNode1::Open_rechange(1); });
    EXPECT_EQ(payCalls(), std::vector<std::string>{"ShowPlatformPayWnd"});
}

TEST_F(Prompts, TheServerAsksForTheMoneyAndTheIngotPrompts) {
    // 1071 and 1072 are the sub-actions behind the money prompt and the ingot question. The money
    // prompt is left standing, and the question still opens because it has a slot of its own.
    reply(_MSG_USERINFO, BodyBuilder().u16(1071));
    EXPECT_EQ(text("788889"), "<str0354>");
    reply(_MSG_USERINFO, BodyBuilder().u16(1072).u32(99));  // a body is not read
    EXPECT_EQ(text("888889"), "<str0439>");
    press("888889-1");
    EXPECT_EQ(payCalls(), std::vector<std::string>{"ShowPlatformPayWnd"});
}

TEST_F(Prompts, TheRechargeEntryRefusesOnAPvpMapFromVersion365) {
    host.mapInfo().setIsPvpMap(true);
    run([] { SkillNode1::Open_rechange(1); });
    EXPECT_EQ(host.messagesShown(), std::vector<std::string>{"<str9366>"});
    EXPECT_TRUE(payCalls().empty());
}

}  // namespace
