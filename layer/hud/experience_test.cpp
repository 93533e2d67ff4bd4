/*
 * Drives the experience bar through its named entry points and moves the scheduler's time on, then
 * checks the drawn fill width and the animation state kept on the main screen. The fixture starts
 * each test with a built bar at 0 of 1000. Most tests then record a start, change the hero and ask
 * for the animation, in that order, because the start has to hold the old values.
 */
#include "layer/hud/main_screen_fixture.h"

#include "host/sys/scheduler.h"
#include "layer/framework/look.h"

namespace {

class Experience : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        setExp(0, 1000);
        build();
    }
    void setExp(uint32_t exp, uint32_t max) {
        hero().heroInfo().dwExp = exp;
        hero().heroInfo().dwMaxExp = max;
    }
    // Gives -1 when the fill node is missing, so that a lost node fails the comparison instead of
    // crashing the test.
    double fillWidth() {
        auto fill = castNodeToImage(node("5918-5941-2-1"));
        return fill ? fill->getContentSize().width : -1;
    }
    // Mirrors the cut of the fill: fraction 0 still leaves 42 design units, and fraction 1 gives
    // the full bar.
    double widthAt(double fraction) {
        const double full = node("5918-5941")->getContentSize().width;
        return (full - SX(42)) * fraction + SX(42);
    }
    bool running() { return screen().m_expFill.running(); }
    // Records the start, changes the hero's experience, asks for the animation.
    void gain(uint32_t exp, uint32_t max) {
        call("MainInterface_DirExperienceBar");
        setExp(exp, max);
        call("refreshExperienceBar");
    }
};

TEST_F(Experience, BarShowsTheFractionWithAMinimumFill) {
    EXPECT_DOUBLE_EQ(fillWidth(), widthAt(0));
    struct Case {
        // 1500 of 1000 is clamped to a full bar. A maximum of 0 is divided as 1, so 0/0 draws
        // empty and 1/0 full.
        uint32_t exp, max;
        double fraction;
    } cases[] = {{500, 1000, 0.5}, {1000, 1000, 1}, {1500, 1000, 1}, {0, 0, 0}, {1, 0, 1}};
    for (const Case& c : cases) {
        setExp(c.exp, c.max);
        run([] { showExperienceBar(); });
        EXPECT_DOUBLE_EQ(fillWidth(), widthAt(c.fraction)) << c.exp << "/" << c.max;
    }
}

TEST_F(Experience, AnimationRunsToTheNewExperienceAndEnds) {
    gain(500, 1000);
    ASSERT_TRUE(running());
    // At scale 1 the step is 1000 / 460, about 2.17, so 500 takes some 230 ticks; half a second
    // holds at most 50.
    tick(0.5);
    EXPECT_GT(fillWidth(), widthAt(0));
    EXPECT_LT(fillWidth(), widthAt(0.5));
    EXPECT_NE(node("5918-5941-2-1-1"), nullptr);  // the glint while it runs
    tick(5);
    EXPECT_FALSE(running());
    EXPECT_DOUBLE_EQ(fillWidth(), widthAt(0.5));
    EXPECT_EQ(node("5918-5941-2-1-1"), nullptr);
    EXPECT_FALSE(screen().m_tmpExp.has_value());
}

TEST_F(Experience, AnimationAcrossALevelUpWrapsOnceAndEnds) {
    setExp(900, 1000);
    // The way is 100 to the old maximum plus 200 after the wrap, 300 in all. The bar ends at 200 /
    // 2000, a fraction of 0.1.
    gain(200, 2000);  // a level-up: the old maximum 1000, the new 2000
    ASSERT_TRUE(running());
    tick(10);
    EXPECT_FALSE(running());
    EXPECT_EQ(screen().m_upgradeMark, std::nullopt);
    EXPECT_DOUBLE_EQ(fillWidth(), widthAt(0.1));
}

TEST_F(Experience, AnimationWithoutARecordedStartDrawsTheEndAtOnce) {
    setExp(700, 1000);
    call("refreshExperienceBar");
    EXPECT_FALSE(running());
    EXPECT_DOUBLE_EQ(fillWidth(), widthAt(0.7));
}

TEST_F(Experience, ExperienceGoneDownEndsOnTheFirstTick) {
    setExp(600, 1000);
    gain(300, 1000);
    // The recorded 600 is already at or above the new 300 and the maximum is unchanged, so the
    // first tick takes the arrival branch.
    tick(0.02);  // one tick (the scheduler runs at most once a frame)
    EXPECT_FALSE(running());
    EXPECT_DOUBLE_EQ(fillWidth(), widthAt(0.3));
}

TEST_F(Experience, OneAnimationTimerAtATime) {
    const size_t before = host.scheduler().entryCount();
    gain(100, 1000);
    gain(200, 1000);
    call("refreshExperienceBar");
    EXPECT_EQ(host.scheduler().entryCount(), before + 1);
    run([] { freeMainScreenData(); });
    EXPECT_EQ(host.scheduler().entryCount(), before - 1);  // the clock's timer goes as well
}

TEST_F(Experience, TheOneAgainstManyStageStopsTheAnimation) {
    gain(500, 1000);
    ASSERT_TRUE(running());
    host.mapInfo().setMapKind(MAPTYPE_YIQIDQFIELD_MAP);
    // The refresh cancels the timer before it looks at the map kind; the other order would leave
    // the animation running here.
    call("refreshExperienceBar");
    EXPECT_FALSE(running());
}

TEST_F(Experience, AStartRecordedTwiceKeepsTheFirst) {
    setExp(100, 1000);
    call("MainInterface_DirExperienceBar");
    setExp(300, 1000);
    call("MainInterface_DirExperienceBar");
    EXPECT_EQ(screen().m_tmpExp, 100);
    call("MainInterface_DirMaxExperienceBar");
    EXPECT_EQ(screen().m_tmpMaxExp, 1000);
}

}  // namespace
