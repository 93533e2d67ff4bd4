/*
 * Drives the offline training through a test host: replies are fed in as raw message bodies, and
 * the outcome is read from the texts on screen, the requests sent and the module's fields. The
 * state and full helpers play the server, while markedButton plays the main screen by handing a
 * fresh button to the mark. The cases cover the time format, the frame's opening, refresh and
 * closing, and the mark's life up to a collect.
 */
#include "layer/honours/automatic_grinding.h"

#include "layer/honours/honours.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class TrainingTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "Commands", "AutomaticGrinding"});
        takeSent();
    }
    void state(uint32_t seconds, uint32_t exp) { reply(1062, BodyBuilder().u16(12).u32(seconds).u32(exp)); }
    void full(uint32_t flag) { reply(1062, BodyBuilder().u16(14).u8(flag)); }
    // Counts direct children of the UI root, since a lookup by path would not show that a second
    // frame stands beside the first.
    int framesOnScreen() {
        int n = 0;
        for (const NodePtr& child : getRunningScene()->getUINode()->getChildren()) n += child->getTag() == 70001;
        return n;
    }
    // A button in the place of the main screen's training button, handed to the mark.
    NodePtr markedButton() {
        NodePtr b = ZUButton::button();
        b->addChild(ZUNode::node(), 0, 9);  // something the mark replaces
        host.call([b] { AutomaticGrinding_Mark(b); });
        return b;
    }
};

TEST_F(TrainingTest, TheTimeHasTwoDigitHoursAtLeast) {
    struct Case {
        uint32_t seconds;
        const char* shown;
    };
    // 3661 is 1 * 3600 + 1 * 60 + 1; 360000 / 3600 is 100, so the hours grow a third digit and do
    // not wrap.
    for (const Case& c : {Case{3661, "01:01:01"}, Case{59, "00:00:59"}, Case{0, "00:00:00"}, Case{360000, "100:00:00"},
                          Case{36000, "10:00:00"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(trainingTime(c.seconds), c.shown);
    }
}

TEST_F(TrainingTest, TheAskGoesWithoutIndicatorAndTheReplyOpensOneFrame) {
    host.call([] { AutomaticGrinding_sendAutomaticGrindingInfo(); });
    EXPECT_EQ(takeSentNumbers(), Calls{"1062 u16:12"});
    EXPECT_FALSE(indicatorShown());
    // The request shows no indicator, so one is raised by hand to give the reply something to take
    // down.
    host.call([] { ZUActivityIndicator::show(); });
    state(3661, 500);
    EXPECT_FALSE(indicatorShown()) << "the reply takes it down all the same";
    ASSERT_TRUE(node("70001"));
    EXPECT_EQ(text("70001-5"), "01:01:01");
    EXPECT_EQ(text("70001-1"), "str6128 500");
    EXPECT_EQ(text("70001-2"), "str6125");
    EXPECT_EQ(text("70001-3"), "str6126");
    EXPECT_EQ(text("70001-4"), "str6127");
    state(59, 600);
    EXPECT_EQ(framesOnScreen(), 1);
    EXPECT_EQ(text("70001-5"), "00:00:59");
    EXPECT_EQ(text("70001-1"), "str6128 600");
    EXPECT_EQ(layer->module<AutomaticGrinding>()->m_time, 59u);
    reply(1062, BodyBuilder().u16(13));
    // Holds the seconds but no experience; had it been applied, the time would read "00:00:07".
    reply(1062, BodyBuilder().u16(12).u32(7));  // cut short
    EXPECT_EQ(text("70001-5"), "00:00:59") << "neither changes anything";

    host.call([] { closeOnlineLevWnd(); });
    EXPECT_FALSE(node("70001"));
    EXPECT_FALSE(layer->module<AutomaticGrinding>()->m_time);
    state(10, 1);
    EXPECT_TRUE(node("70001")) << "a reply after the hero moved opens it again";
}

TEST_F(TrainingTest, TheFullMarkStandsAloneOnTheButtonUntilACollect) {
    EXPECT_EQ(markedButton()->getChildrenCount(), 0u) << "no flag yet: the button is emptied";
    full(1);
    full(1);
    NodePtr button = markedButton();
    ASSERT_EQ(button->getChildrenCount(), 1u);
    auto mark = ZUTypeCast::castNodeToAnimationNode(button->getChildren().front());
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->getGroup(), 1044);
    EXPECT_EQ(mark->getIndex(), 1044);
    full(0);
    EXPECT_EQ(markedButton()->getChildrenCount(), 0u);

    // The flag is set again so that a collect which left it standing would show up as a mark
    // below.
    full(1);
    state(100, 20);
    press("70001-4");
    EXPECT_EQ(takeSentNumbers(), Calls{"1062 u16:13"});
    EXPECT_FALSE(indicatorShown());
    EXPECT_FALSE(node("70001"));
    EXPECT_FALSE(layer->module<AutomaticGrinding>()->m_mark);
    EXPECT_EQ(markedButton()->getChildrenCount(), 0u) << "the mark goes with no reply 14";
}

}  // namespace
