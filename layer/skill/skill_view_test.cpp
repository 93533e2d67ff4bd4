// The main-button pulse and the new-skill popup.
#include "layer/skill/skill_view.h"

#include "host/game/table_parser.h"
#include "host/kit/action_node.h"
#include "host/kit/widgets.h"
#include "host/sys/scheduler.h"
#include "layer/framework/game_values.h"
#include "layer/skill/skill.h"
#include "tests/support/main_screen_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Loads the modules on top of the main-screen fixture. The tests add the buttons they need
// themselves, so a missing button can be tested by leaving it out.
class SkillViewTest : public MainScreenFixture {
protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        loadModules({"GuidePoint", "SkillView"});
    }
    // The main screen's buttons the pulse finds by path, and the reward button.
    std::shared_ptr<ZUButton> mainButton(const std::string& path) {
        // Splits the path into its tags: "5918-5936-12-1-17" gives 5918, 5936, 12, 1 and 17. The
        // loop ends once the start passes the end of the string, after the last tag is stored.
        std::vector<int> tags;
        for (size_t at = 0, dash; at <= path.size(); at = dash + 1) {
            dash = path.find('-', at);
            if (dash == std::string::npos) dash = path.size();
            tags.push_back(std::stoi(path.substr(at, dash - at)));
        }
        NodePtr parent = getMainInterface();
        // Starts at 1 because the first tag is the main interface itself, and stops before the
        // last, which is the button. Parents already there are reused, so buttons 17 and 28 share
        // one branch.
        for (size_t i = 1; i + 1 < tags.size(); ++i) {
            NodePtr next = parent->getChildByTag(tags[i]);
            if (!next) {
                next = ZUNode::node();
                parent->addChild(next, 0, tags[i]);
            }
            parent = next;
        }
        // Adds a button without looking for one with the same tag, so a test should ask for each
        // path once.
        auto b = ZUButton::button();
        parent->addChild(b, 0, tags.back());
        return b;
    }
    SkillView& view() { return *layer->module<SkillView>(); }
    Scheduler& clock() { return host.scheduler(); }
    // The pulse adds 0.02 again and again, which is not exact in binary, so scales are compared at
    // two decimals.
    static double round2(double v) { return std::round(v * 100) / 100; }
};

TEST_F(SkillViewTest, APulseRunsSixteenFramesOnOneTimer) {
    auto skill = mainButton("5918-5936-12-1-17");
    // Other timers may already be running, so the tests compare against this count and not against
    // zero.
    const size_t timers = clock().entryCount();
    run([] { SkillView_TipShow(2); });
    EXPECT_EQ(clock().entryCount(), timers + 1);
    std::vector<double> scales;
    for (int frame = 1; frame <= 16; ++frame) {
        // Frames advance one at a time so that the scale of each can be read.
        clock().advanceFrames(1);
        scales.push_back(round2(skill->getScaleX()));
    }
    // The tenth value, 1.20, is the turn. The eleventh comes from the falling formula, 1.3 - 0.22,
    // hence the drop to 1.08, and the last is 1.3 - 0.32.
    EXPECT_EQ(scales, (std::vector<double>{1.02, 1.04, 1.06, 1.08, 1.10, 1.12, 1.14, 1.16, 1.18, 1.20, 1.08, 1.06, 1.04,
                                           1.02, 1.00, 0.98}));
    EXPECT_EQ(clock().entryCount(), timers) << "the timer ends with frame 16";
    EXPECT_FALSE(view().m_pulse.running());
    EXPECT_EQ(view().m_Value1, 0);
}

TEST_F(SkillViewTest, ASecondPulseCancelsTheRunningOneAndStartsAfresh) {
    auto strengthen = mainButton("5918-5936-12-1-28");
    auto skill = mainButton("5918-5936-12-1-17");
    const size_t timers = clock().entryCount();
    run([] { SkillView_TipShow(1); });
    // Five steps bring the first button to 1.10, where it stays once the second pulse takes over
    // the timer.
    clock().advanceFrames(5);
    run([] { SkillView_TipShow(2); });
    EXPECT_EQ(clock().entryCount(), timers + 1) << "one timer";
    clock().advanceFrames(1);
    EXPECT_DOUBLE_EQ(round2(skill->getScaleX()), 1.02);
    EXPECT_DOUBLE_EQ(round2(strengthen->getScaleX()), 1.10) << "the first button stays where it was";
    // With the frame before, this makes sixteen since the second call. Had the step not gone back
    // to zero, the skill button would already have shown 1.12 on its first frame.
    clock().advanceFrames(15);
    EXPECT_EQ(clock().entryCount(), timers);
    EXPECT_DOUBLE_EQ(round2(skill->getScaleX()), 0.98);
}

TEST_F(SkillViewTest, AKindOutsideOneToFourStartsNoTimerAndAMissingButtonStillEnds) {
    const size_t timers = clock().entryCount();
    // 0 and 5 are the nearest numbers outside the accepted range, one on each side.
    for (int kind : {0, 5, -1}) run([kind] { SkillView_TipShow(kind); });
    EXPECT_EQ(clock().entryCount(), timers);
    // A valid kind does start the timer; what it lacks is a button to scale, and the step still
    // runs to its end.
    run([] { SkillView_TipShow(4); });  // no activity button on the main screen
    clock().advanceFrames(16);
    EXPECT_EQ(clock().entryCount(), timers);
}

TEST_F(SkillViewTest, TheRewardButtonsGuideHandKeepsItsSize) {
    auto top = ZUNode::node();
    getMainInterface()->addChild(top, 0, 5932);
    auto reward = BtnMainInterface::getMainInterfaceButton(5000);
    ASSERT_TRUE(reward);
    // The reward button is looked up as main button 1010, so it has to carry that tag here.
    top->addChild(reward, 0, 1010);
    auto hand = ZUNode::node();
    reward->addChild(hand, 0, 1000);
    run([] { SkillView_TipShow(3); });
    // Ten frames reach the peak of 1.20. The hand's scale is then about 0.833, and the two
    // multiply to 1.
    clock().advanceFrames(10);
    EXPECT_DOUBLE_EQ(round2(reward->getScaleX()), 1.20);
    EXPECT_NEAR(hand->getScaleX(), 1 / 1.20, 1e-9);
    clock().advanceFrames(6);
    EXPECT_DOUBLE_EQ(round2(reward->getScaleX()), 0.98);
    EXPECT_NEAR(hand->getScaleX(), 1 / 0.98, 1e-9);
}

TEST_F(SkillViewTest, ThePopupFliesTheIconIntoTheSkillButtonThenPulsesIt) {
    MagicTypeRecord skill;
    skill.id = 101005;
    skill.name = "Sweep";
    skill.faction_photo = 101;
    // Adds the skill to the table directly, so its name and photo number are known to the test.
    TableParser::getSingleton()->setMagicType(101005, skill);
    auto button = mainButton("5918-5936-12-1-17");
    button->setPosition(300, 40);
    run([] { SkillView_Window(); });
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "nothing held, nothing shown";
    run([] { SkillView_Init(999); });
    run([] { SkillView_Window(); });
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "an id the table lacks holds nothing";
    // An unrelated window is opened first, to show that Window removes it before the popup goes
    // up.
    auto other = ZUWindow::window();
    other->setTag(2011);
    pushWindowOf(other);
    run([] { SkillView_Init(101005); });
    run([] { SkillView_Window(); });
    EXPECT_EQ(stackTags(), std::vector<int>{4426}) << "only the main screen stays under it";
    EXPECT_EQ(text("4426-10001-10004-10006"), L("str0437") + "Sweep");
    ASSERT_TRUE(node("4426-10000"));
    EXPECT_EQ(node("4426-10000")->getBackgroundColor().a, 220);
    // The tap on OK hides the panel and adds the flight, but the popup itself stays until the
    // flight ends.
    press("4426-10001-10008");
    ASSERT_TRUE(node("4426-10001"));
    EXPECT_FALSE(node("4426-10001")->getIsVisible());
    auto flight = std::dynamic_pointer_cast<ActionNode>(node("4426-1000"));
    ASSERT_TRUE(flight);
    ASSERT_TRUE(flight->getMove());
    EXPECT_EQ(flight->getMove()->seconds, 1);
    press("4426-10000-20");  // a second tap during the flight does nothing
    // Five steps of the fade: 220 - 5 * 10 = 170.
    clock().advance(0.03 * 5);
    ASSERT_TRUE(node("4426-10000"));
    EXPECT_EQ(node("4426-10000")->getBackgroundColor().a, 170) << "the backdrop fades by 10 every 0.03 s";
    // Brings the time since the tap to 1.15 seconds, past the end of the one-second flight.
    clock().advance(1);
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "the flight's end closes the popup";
    EXPECT_FALSE(view().item);
    EXPECT_FALSE(view().m_fade.running()) << "the fade timer goes with the popup";
    EXPECT_TRUE(view().m_pulse.running()) << "the skill button pulses";
}

TEST_F(SkillViewTest, ThePopupWithNothingToFlyToClosesAtOnce) {
    struct Case {
        const char* what;
        bool icon, skillButton;
    };
    // The order of the rows matters little, because each one adds or removes the skill button to
    // fit its own case.
    for (const Case& c : {Case{"no icon file", false, true}, Case{"no skill button", true, false}}) {
        SCOPED_TRACE(c.what);
        MagicTypeRecord skill;
        skill.id = 7;
        // No picture exists for photo 4242, so the popup opens without an icon and has nothing to
        // fly.
        skill.faction_photo = c.icon ? 101 : 4242;
        TableParser::getSingleton()->setMagicType(7, skill);
        if (c.skillButton && !node("5918-5936-12-1-17")) mainButton("5918-5936-12-1-17");
        // Removes the whole branch under 5936, and the skill button with it.
        if (!c.skillButton && node("5918-5936-12-1-17")) getMainInterface()->removeChildByTag(5936);
        run([] { SkillView_Init(7); });
        run([] { SkillView_Window(); });
        ASSERT_EQ(stackTags(), std::vector<int>{4426});
        // The clock is not advanced after this tap, so the popup has to close within the tap
        // itself.
        press("4426-10000-20");
        EXPECT_EQ(stackTags(), std::vector<int>{});
        EXPECT_FALSE(view().m_pulse.running()) << "no pulse";
        // The fade starts before the check for something to fly, so it has to end together with
        // the popup.
        EXPECT_FALSE(view().m_fade.running());
    }
}

// The host's caller by name gives the skill id as LuaReCall's nID to Init, then asks Window: the
// pack's skill 101001, after an id its table lacks.
TEST_F(SkillViewTest, TheHostOpensThePopupByNameForTheSkillItGives) {
    // The id travels through the shared LuaReCall object, so it has to be set before Init is
    // called by name.
    LuaReCall::getSingleton()->setnID(8);
    call("SkillView.Init");
    call("SkillView.Window");
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "the table has no skill 8";
    LuaReCall::getSingleton()->setnID(101001);
    call("SkillView.Init");
    call("SkillView.Window");
    EXPECT_EQ(stackTags(), std::vector<int>{4426});
    EXPECT_EQ(text("4426-10001-10004-10006"), L("str0437") + "Sweeping Blade");
}

}  // namespace
