/*
 * Opens window 9501 before each test and works it through its boxes, its confirm button and
 * touches on the window. What counts is which message appears, what reaches the login service and
 * where the window stands. Moves of the window take time, so position checks follow a tick.
 */
#include "layer/login/password.h"

#include "layer/login/settings_window_test.h"

namespace {

class PasswordWindowTest : public AccountTest {
protected:
    // Forgets the hand-overs recorded during start-up, so handOvers() later lists only what the
    // test itself caused.
    void SetUp() override {
        load();
        host.call([] { openU9501(); });
        forgetHandOvers();
    }
    std::shared_ptr<ZUEdit> box(int tag) {
        return ZUTypeCast::castNodeToEdit(node("9501-1-12-" + std::to_string(tag)));
    }
    // The window's position; a missing window fails the running test.
    ZUPoint windowPosition() {
        auto wnd = getCurentSceneWindow(kPasswordWndTag);
        if (!wnd) ADD_FAILURE() << "no window " << kPasswordWndTag;
        return wnd ? wnd->getPosition() : ZUPoint{};
    }
};

TEST_F(PasswordWindowTest, OpensStyledWithMaskedBoxes) {
    EXPECT_EQ(stackTags(), std::vector<int>{9501});
    ASSERT_TRUE(getCurentSceneWindow(kPasswordWndTag));
    EXPECT_FALSE(getCurentSceneWindow(kPasswordWndTag)->getFrameVisibled());
    for (int tag : {127, 128}) EXPECT_TRUE(box(tag)->getIsPasswordText());
    EXPECT_EQ(box(127)->getPlaceHolder(), "strny9");
    EXPECT_EQ(box(128)->getPlaceHolder(), "strny10");
}

TEST_F(PasswordWindowTest, EmptyBoxesAreRefusedAndTheWindowStays) {
    struct Case {
        const char *current, *changed, *shown;
    };
    // With both boxes empty the message is strny9, which fixes the order of the checks: the
    // current password comes before the new one.
    for (const Case& c : {Case{"", "", "strny9"}, Case{"old", "", "strny12"}, Case{"", "new", "strny9"}}) {
        SCOPED_TRACE(c.shown);
        box(127)->setContentText(c.current);
        box(128)->setContentText(c.changed);
        // Without clearing, the messages of earlier cases would pile up and the comparison with a
        // single entry would fail.
        host.messagesShown().clear();
        press("9501-1-12-130");
        EXPECT_EQ(host.messagesShown(), std::vector<std::string>{c.shown});
    }
    // Checked after all three cases: no refusal may reach the login service or close the window.
    EXPECT_TRUE(login().calls().empty());
    EXPECT_EQ(stackTags(), std::vector<int>{9501});
}

TEST_F(PasswordWindowTest, HandsBothPasswordsOverAndCloses) {
    box(127)->setContentText("old-secret");
    box(128)->setContentText("old-secret");  // not compared: any non-empty pair goes
    press("9501-1-12-130");
    // The record masks both passwords, so this line proves only the call and its two arguments;
    // the next one checks the real text of the first.
    ASSERT_EQ(handOvers(), std::vector<std::string>{"LoginLogic chargePassword <secret> <secret>"});
    EXPECT_TRUE(login().calls()[0].secrets[0].matches("old-secret"));
    EXPECT_TRUE(stackTags().empty());
}

TEST_F(PasswordWindowTest, ConfirmFirstBringsTheWindowBackToRest) {
    // Read before the input starts, because beginning to type lifts the window and the rest
    // position could no longer be seen.
    const ZUPoint rest = windowPosition();
    host.call([this] { box(128)->beginInput(); });
    tick(0.2);
    // Box y 72 in the input panel at y 10, in the background panel at 0: its edge 82 comes to 200.
    EXPECT_EQ(windowPosition(), (ZUPoint{rest.x, rest.y + 200 - 82}));
    // The box is 118 above rest here (200 - 82). Both texts are empty, so the confirm is refused,
    // and the window must come down all the same.
    press("9501-1-12-130");  // the check then fails
    tick(0.2);
    EXPECT_EQ(windowPosition(), rest);
    EXPECT_EQ(host.messagesShown(), std::vector<std::string>{"strny9"});
}

TEST_F(PasswordWindowTest, ATouchTakesTheKeyboardAway) {
    host.call([this] { box(127)->beginInput(); });
    ASSERT_TRUE(getCurentSceneWindow(kPasswordWndTag));
    host.call([] { getCurentSceneWindow(kPasswordWndTag)->touch(); });
    EXPECT_FALSE(box(127)->getIsInputing());
}

}  // namespace
