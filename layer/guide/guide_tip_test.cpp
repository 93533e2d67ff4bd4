/*
 * Drives the tip with presses and a simulated clock, and reads the results from the node tree, the
 * window stack and the module's own state. SetUp gives the title and text that topic 1 shows. The
 * tests then follow typing, fade and closing by tick counts: letters come every 0.1 s and fade
 * steps every 0.05 s, so a change to either step or to the starting alpha moves the expected
 * values.
 */
#include "layer/guide/guide_tip.h"

#include "host/kit/verbatim.h"
#include "layer/guide/guide_windows_test.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kOtherWindow = 7022;

class GuideTipTest : public GuideWindowsTest {
protected:
    void SetUp() override {
        load({"GuideTip"});
        host.text().set("str0488", "Strengthen");
        host.text().set("str0489", "abcde");  // five letters: typed out in 0.5 s
    }
    void open(int topic) {
        host.call([topic] { GuideTip::Window(topic); });
    }
    std::shared_ptr<VerbatimDisplay> typewriter() const {
        return std::dynamic_pointer_cast<VerbatimDisplay>(node("4430-2-3-5-5000"));
    }
    // Read from the panel's last child, not by path, because the button's tag, and so its path,
    // changes from 6 to 16 when the typing ends.
    int buttonTag() const {
        auto panel = node("4430-2-3");
        return panel ? panel->getChildren().back()->getTag() : 0;
    }
    // A missing dimming gives -1, which keeps it apart from a real alpha of 0.
    int alpha() const {
        auto dim = node("4430-2");
        return dim ? dim->getBackgroundColor().a : -1;
    }
};

TEST_F(GuideTipTest, AFirstPressCutsTheTypingShortAndASecondStartsTheFade) {
    open(1);
    EXPECT_EQ(onStack(4430), 1);
    EXPECT_EQ(text("4430-2-3-5-10038"), "Strengthen");
    ASSERT_TRUE(typewriter());
    EXPECT_TRUE(typewriter()->isVerbatimRunning());
    EXPECT_EQ(buttonTag(), 6);
    EXPECT_TRUE(node(std::string("4430-2-3-6") + "-1000")) << "the button carries a pointer";
    EXPECT_EQ(alpha(), 230);

    press("4430-2-3-6");
    EXPECT_FALSE(typewriter()->isVerbatimRunning());
    EXPECT_EQ(buttonTag(), 16);
    EXPECT_EQ(onStack(4430), 1);

    press("4430-2-3-16");
    EXPECT_EQ(tagsAt("4430-2"), std::vector<int>{}) << "only the dimming is left";
    tick(0.05);
    EXPECT_EQ(alpha(), 220);
    tick(21 * 0.05);
    // With the tick before, 22 steps have run: 230 - 22 * 10 = 10, and one more reaches 0.
    EXPECT_EQ(alpha(), 10);
    EXPECT_EQ(onStack(4430), 1);
    tick(0.05);  // the 23rd tick: 1.15 s in all
    EXPECT_EQ(onStack(4430), 0);
    EXPECT_FALSE(layerModule<GuideTip>()->m_fadeTimer.running());
    EXPECT_FALSE(layerModule<GuideTip>()->m_alpha) << "forgotten with the window";
}

TEST_F(GuideTipTest, WhenTheTypingEndsByItselfOnePressStartsTheFade) {
    open(1);
    tick(0.4);
    // Four of the five letters are out, so the button still has the tag that cuts the typing; the
    // fifth comes at 0.5 s.
    EXPECT_EQ(buttonTag(), 6);
    tick(0.1);
    EXPECT_EQ(buttonTag(), 16);
    press("4430-2-3-16");
    tick(23 * 0.05);
    EXPECT_EQ(onStack(4430), 0);
}

TEST_F(GuideTipTest, ATopicOutsideTheFourHasEmptyTextsAndAnOpenTipKeepsItsOwn) {
    open(9);
    EXPECT_EQ(text("4430-2-3-5-10038"), "");
    EXPECT_EQ(typewriter()->getText(), "");
    open(1);
    EXPECT_EQ(onStack(4430), 1);
    EXPECT_EQ(text("4430-2-3-5-10038"), "") << "the open tip stays as it is";
    press("4430-2-3-6");
    EXPECT_EQ(buttonTag(), 16);
}

TEST_F(GuideTipTest, TheFadeClosesTheTipItselfAndNeverAnotherWindow) {
    open(1);
    press("4430-2-3-6");
    press("4430-2-3-16");
    pushWindow(kOtherWindow);  // a window comes up above the fading tip
    tick(23 * 0.05);
    EXPECT_EQ(stackTags(), std::vector<int>{kOtherWindow});

    open(2);
    press("4430-2-3-6");
    press("4430-2-3-16");
    tick(5 * 0.05);
    host.call([] { removeWindowCtrlByTag(4430); });  // closed by other means mid-fade
    EXPECT_FALSE(layerModule<GuideTip>()->m_fadeTimer.running());
    // Five steps left the alpha at 180, so 18 more would have ended the fade; 30 go well past that
    // point.
    tick(30 * 0.05);
    EXPECT_EQ(stackTags(), std::vector<int>{kOtherWindow}) << "the stopped fade pops nothing";
}

// The host's caller by name gives the topic as LuaReCall's nID.
TEST_F(GuideTipTest, TheHostOpensTheTipByNameOnTheTopicItGives) {
    LuaReCall::getSingleton()->setnID(1);
    call("GuideTip.Window");
    EXPECT_EQ(onStack(4430), 1);
    EXPECT_EQ(text("4430-2-3-5-10038"), "Strengthen");
    EXPECT_EQ(layerModule<GuideTip>()->m_Flag, 1);
}

}  // namespace
