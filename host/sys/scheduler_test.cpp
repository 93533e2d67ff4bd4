#include "host/sys/scheduler.h"

#include "host/host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(SchedulerClock, AStepAboveADayOrNoNumberIsRefusedAndTheClockStays) {
    Host host;
    auto& s = host.scheduler();
    int fired = 0;
    s.scheduleScriptFunc([&] { ++fired; }, 0.1);
    for (double step : {1e300, 86400.001, std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_FALSE(s.advance(step)) << step;
        EXPECT_EQ(fired, 0) << step;
        EXPECT_EQ(s.now(), 0.0) << step;
        ASSERT_FALSE(host.traceLog().empty());
        EXPECT_NE(host.traceLog().back().find("at most 86400 s"), std::string::npos) << host.traceLog().back();
    }
    // The longest step is taken whole, and each timer that falls due in it fires.
    EXPECT_TRUE(s.advance(86400));
    EXPECT_EQ(fired, 864000);
    EXPECT_EQ(s.now(), 86400.0);
    EXPECT_TRUE(s.advance(-5));  // a step back is no step
    EXPECT_EQ(s.now(), 86400.0);
}

TEST(SchedulerClock, StepsAreExactSoAFrameTimerFiresOncePerFrameFarFromTheStart) {
    Host host;
    auto& s = host.scheduler();
    int hourly = 0;
    s.scheduleScriptFunc([&] { ++hourly; }, 3600);
    for (int day = 0; day < 1000; ++day) ASSERT_TRUE(s.advance(86400));
    EXPECT_EQ(hourly, 24000);
    EXPECT_EQ(s.now(), 86400.0 * 1000);
    EXPECT_EQ(s.localSeconds(), 1798761600 + 86400 * 1000);
    int frames = 0;
    const int perFrame = s.scheduleScriptFunc([&] { ++frames; }, 0);
    for (int i = 0; i < 60; ++i) s.advance(Scheduler::kFrame);
    EXPECT_EQ(frames, 60);
    s.unscheduleScriptEntry(perFrame);  // a day of frames would only slow the test
    // A timer far longer than any step waits; it is not lost to an overflow.
    int never = 0;
    s.scheduleScriptFunc([&] { ++never; }, 1e300);
    EXPECT_TRUE(s.advance(86400));
    EXPECT_EQ(never, 0);
}

TEST(SchedulerClock, PausingAndCancellingFromInsideATimer) {
    Host host;
    auto& s = host.scheduler();
    std::vector<int> fired;
    int b = 0;
    const int a = s.scheduleScriptFunc([&] { fired.push_back(1); s.setPaused(b, true); }, 0.5);
    b = s.scheduleScriptFunc([&] { fired.push_back(2); }, 0.5);
    s.scheduleScriptFunc([&] { fired.push_back(3); s.unscheduleScriptEntry(a); }, 1.0, false, true);
    s.advance(2.0);
    // At 0.5 a fires and pauses b (due at the same time, later in order); at 1.0 a fires again,
    // then the one-shot cancels a.
    EXPECT_EQ(fired, (std::vector<int>{1, 1, 3}));
    s.setPaused(b, false);
    s.advance(0.5);
    EXPECT_EQ(fired, (std::vector<int>{1, 1, 3, 2}));
    EXPECT_EQ(s.entryCount(), 1u);
}

}  // namespace

TEST(SchedulerClock, ARearmedEntryFiresItsNewIntervalFromNowAlsoFromInsideItself) {
    Scheduler clock;
    std::vector<double> fired;
    int id = 0;
    double next = 0.10;
    id = clock.scheduleScriptFunc([&] {
        fired.push_back(clock.now());
        next += 0.03;
        clock.rearm(id, next);
    }, next);
    clock.advance(0.5);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_NEAR(fired[0], 0.10, 1e-6);
    EXPECT_NEAR(fired[1], 0.23, 1e-6);
    EXPECT_NEAR(fired[2], 0.39, 1e-6);
    EXPECT_FALSE(clock.rearm(id + 1, 1.0));
}

TEST(SchedulerChance, HandedDrawsComeFirstInOrderThenTheSeededGeneratorGoesOn) {
    Host host;
    auto& s = host.scheduler();
    s.seed(7);
    const int64_t first = s.random(1, 1000), second = s.random(1, 1000);
    s.seed(7);
    s.handDraws({3, 1});
    s.handDraws({5});
    EXPECT_EQ(s.handedDraws(), 3u);
    EXPECT_EQ(s.random(1, 6), 3);
    EXPECT_EQ(s.random(1, 6), 1);
    EXPECT_EQ(s.random(6, 1), 5) << "the ends either way round";
    EXPECT_EQ(s.handedDraws(), 0u);
    EXPECT_EQ(s.random(1, 1000), first) << "the generator was not drawn from meanwhile";
    EXPECT_EQ(s.random(1, 1000), second);
    // Out of range: held to the nearer end, and traced.
    host.traceLog().clear();
    s.handDraws({0, 101});
    EXPECT_EQ(s.random(1, 100), 1);
    EXPECT_EQ(s.random(1, 100), 100);
    ASSERT_EQ(host.traceLog().size(), 2u);
    EXPECT_EQ(host.traceLog()[0], "scheduler: handed draw 0 is outside 1 to 100, taken as 1");
}
