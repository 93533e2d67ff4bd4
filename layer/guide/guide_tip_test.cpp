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
        return std::dynamic_pointer_cast<VerbatimDisplay>(node(kGuideTipTypewriterPath));
    }
    int buttonTag() const {
        auto panel = node("4430-2-3");
        return panel ? panel->getChildren().back()->getTag() : 0;
    }
    int alpha() const {
        auto dim = node(kGuideTipDimPath);
        return dim ? dim->getBackgroundColor().a : -1;
    }
};

TEST_F(GuideTipTest, AFirstPressCutsTheTypingShortAndASecondStartsTheFade) {
    open(1);
    EXPECT_EQ(onStack(kGuideTipWndTag), 1);
    EXPECT_EQ(text(kGuideTipTitlePath), "Strengthen");
    ASSERT_TRUE(typewriter());
    EXPECT_TRUE(typewriter()->isVerbatimRunning());
    EXPECT_EQ(buttonTag(), kGuideTipTypingTag);
    EXPECT_TRUE(node(std::string(kGuideTipButtonPath) + "-1000")) << "the button carries a pointer";
    EXPECT_EQ(alpha(), kGuideTipAlpha);

    press(kGuideTipButtonPath);
    EXPECT_FALSE(typewriter()->isVerbatimRunning());
    EXPECT_EQ(buttonTag(), kGuideTipDoneTag);
    EXPECT_EQ(onStack(kGuideTipWndTag), 1);

    press("4430-2-3-16");
    EXPECT_EQ(tagsAt(kGuideTipDimPath), std::vector<int>{}) << "only the dimming is left";
    tick(kGuideTipFadeSeconds);
    EXPECT_EQ(alpha(), kGuideTipAlpha - kGuideTipFadeStep);
    tick(21 * kGuideTipFadeSeconds);
    EXPECT_EQ(alpha(), 10);
    EXPECT_EQ(onStack(kGuideTipWndTag), 1);
    tick(kGuideTipFadeSeconds);  // the 23rd tick: 1.15 s in all
    EXPECT_EQ(onStack(kGuideTipWndTag), 0);
    EXPECT_FALSE(layerModule<GuideTip>()->m_timeID);
    EXPECT_FALSE(layerModule<GuideTip>()->m_alpha) << "forgotten with the window";
}

TEST_F(GuideTipTest, WhenTheTypingEndsByItselfOnePressStartsTheFade) {
    open(1);
    tick(0.4);
    EXPECT_EQ(buttonTag(), kGuideTipTypingTag);
    tick(0.1);
    EXPECT_EQ(buttonTag(), kGuideTipDoneTag);
    press("4430-2-3-16");
    tick(23 * kGuideTipFadeSeconds);
    EXPECT_EQ(onStack(kGuideTipWndTag), 0);
}

TEST_F(GuideTipTest, ATopicOutsideTheFourHasEmptyTextsAndAnOpenTipKeepsItsOwn) {
    open(9);
    EXPECT_EQ(text(kGuideTipTitlePath), "");
    EXPECT_EQ(typewriter()->getText(), "");
    open(1);
    EXPECT_EQ(onStack(kGuideTipWndTag), 1);
    EXPECT_EQ(text(kGuideTipTitlePath), "") << "the open tip stays as it is";
    press(kGuideTipButtonPath);
    EXPECT_EQ(buttonTag(), kGuideTipDoneTag);
}

TEST_F(GuideTipTest, TheFadeClosesTheTipItselfAndNeverAnotherWindow) {
    open(1);
    press(kGuideTipButtonPath);
    press("4430-2-3-16");
    pushWindow(kOtherWindow);  // a window comes up above the fading tip
    tick(23 * kGuideTipFadeSeconds);
    EXPECT_EQ(stackTags(), std::vector<int>{kOtherWindow});

    open(2);
    press(kGuideTipButtonPath);
    press("4430-2-3-16");
    tick(5 * kGuideTipFadeSeconds);
    host.call([] { removeWindowCtrlByTag(kGuideTipWndTag); });  // closed by other means mid-fade
    EXPECT_FALSE(layerModule<GuideTip>()->m_timeID);
    tick(30 * kGuideTipFadeSeconds);
    EXPECT_EQ(stackTags(), std::vector<int>{kOtherWindow}) << "the stopped fade pops nothing";
}

}  // namespace
