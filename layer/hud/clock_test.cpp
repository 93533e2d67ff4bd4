/*
 * Drives the clock through the built main screen and checks nodes by their tag paths, with the
 * scheduler's time set by hand. The cases cover the label's refresh, the single timer across
 * rebuilds, and the token's presence and image. The version cases run on both sides of the token's
 * gate, with the kill king locked and then opened. The last case reaches the clock by the status
 * update instead of the normal build.
 */
#include "layer/guide/guide.h"
#include "layer/hud/main_screen_fixture.h"
#include "tests/support/case_version.h"

#include "host/kit/dialogs.h"
#include "host/sys/scheduler.h"

namespace {

class Clock : public MainScreenTest {
protected:
    // 2027-01-01 at the given time of day.
    void setTime(int hour, int minute, int second = 0) {
        // The base is midnight at the start of 2027-01-01, in seconds; 9:05:50 adds 32400 + 300 +
        // 50 = 32750.
        host.scheduler().setLocalTime(1798761600 + hour * 3600 + minute * 60 + second);
    }
};

TEST_F(Clock, ShowsTheLocalTimeAndRefreshesEveryTwentySeconds) {
    setTime(9, 5, 50);
    build();
    EXPECT_EQ(text("5918-5942-1"), "09:05");
    // After 19 seconds the time is 09:06:09, yet the label still reads 09:05, since it changes
    // only when the timer fires on the twentieth second.
    tick(19);
    EXPECT_EQ(text("5918-5942-1"), "09:05");
    tick(1);
    EXPECT_EQ(text("5918-5942-1"), "09:06");
    setTime(23, 59);
    tick(20);
    // 23:59:00 plus 20 seconds is still within the same minute.
    EXPECT_EQ(text("5918-5942-1"), "23:59");
}

TEST_F(Clock, RepeatedBuildsLeaveOneClockTimer) {
    build();
    // The main screen may own other entries, so the count after the first build is the baseline
    // rather than a fixed number.
    const size_t once = host.scheduler().entryCount();
    build();
    build();
    // The clock already stands, so this call leaves both it and its timer alone.
    call("MainInterface_onDelCutWillBtnClick");
    EXPECT_EQ(host.scheduler().entryCount(), once);
    ASSERT_TRUE(node("5918"));
    EXPECT_EQ(node("5918")->getChildrenByTag(5942).size(), 1u);
    // Freeing the screen's data must cancel the clock timer, which takes one entry off the
    // baseline.
    run([] { freeMainScreenData(); });
    EXPECT_EQ(host.scheduler().entryCount(), once - 1);
}

TEST_F(Clock, CutWillTokenFromVersion329OrOnceTheKillKingIsOpen) {
    build();  // client version 400
    ASSERT_NE(node("5918-5942-2014"), nullptr);
    ASSERT_TRUE(castNodeToButton(node("5918-5942-2014")));
    EXPECT_EQ(castNodeToButton(node("5918-5942-2014"))->getBackgroundImage(), "challenge/new00883.png");
    loadModules({"ChargeFirst"});
    reply(1622, BodyBuilder().u16(37).u32(1));  // the login-time token state sets the button
    ASSERT_TRUE(castNodeToButton(node("5918-5942-2014")));
    EXPECT_EQ(castNodeToButton(node("5918-5942-2014"))->getBackgroundImage(), "challenge/new00881.png");
    // The general-slaying guide stands at the token: the press moves it on first.
    loadModules({"GuidePoint"});
    // The guide has to be running before the press, so that the press has a record to advance.
    run([] { guide_point::startGuide(GUIDE_TYPE_Cut, GuidePoint_createCut()); });
    press("5918-5942-2014");
    EXPECT_EQ(guide_point::record(GUIDE_TYPE_Cut)->num, 1);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_GIFTINFO u16:GIFTINFO_SEND_NEWCUTWILLINFO"});
}

class OldClock : public LayerTest {
protected:
    void SetUp() override {
        host.settings().loadAni = 175 + 328;
        loadModules({"global000", "Commands", "MainInterface"});
    }
};

TEST_F(OldClock, Version328HasNoTokenUntilTheKillKingOpens) {
    // 328 is one below the token's version, so here only the kill-king unlock can bring the
    // button.
    host.call([] { showUnlockMainBtn(); });
    ASSERT_NE(node("5918-5942"), nullptr);
    EXPECT_EQ(node("5918-5942-2014"), nullptr);
    host.mapLayerState().setUnlocked(UNLOCK_TYPE_KILL_KING, true);
    // The clock stands without a token by now; it appears because the clock is made again, not
    // patched.
    host.call([] { showUnlockMainBtn(); });
    EXPECT_NE(node("5918-5942-2014"), nullptr);
}

// The token button stands from client version 329 on, with the kill king still locked.
using ClockAtVersion = AtCaseVersion<MainScreenAtVersion, VersionGateCase>;
TEST_P(ClockAtVersion, TheCutWillTokenWaitsForVersion329) {
    build();
    ASSERT_NE(node("5918-5942"), nullptr);
    EXPECT_EQ(node("5918-5942-2014") != nullptr, GetParam().open);
}
INSTANTIATE_TEST_SUITE_P(Versions, ClockAtVersion,
                         ::testing::Values(VersionGateCase{328, false}, VersionGateCase{329, true}, VersionGateCase{330, true}));

TEST_F(Clock, UpdataStatusMakesTheClockAndFillsTheCutWillTip) {
    call("MainInterface_updataStatus");  // no cut-will state yet: nothing
    EXPECT_EQ(node("5918-5942"), nullptr);
    host.bag().setCutWillInfo(CutWillInfo{"Token", 3, 155, 200});
    // With the information present and no clock yet, the update builds one using Token::NoImage:
    // the button exists but gets no background.
    call("MainInterface_updataStatus");
    ASSERT_NE(node("5918-5942-2014"), nullptr);
    ASSERT_TRUE(castNodeToButton(node("5918-5942-2014")));
    EXPECT_EQ(castNodeToButton(node("5918-5942-2014"))->getBackgroundImage(), "");
}

}  // namespace
