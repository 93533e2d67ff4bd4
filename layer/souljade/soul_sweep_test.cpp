/*
 * Plays server replies and button presses against the sweep module and checks the requests sent,
 * the widgets and the hero's time left. The main interface is loaded too, because the second
 * countdown hangs there. With 40 stamina, 50 merit and the default costs of 6 and 2 a run, stamina
 * allows 6 runs and merit 25, so stamina is the limit unless a test changes the numbers. Reading
 * the sent requests also empties their list, so successive checks see new ones.
 */
#include "layer/souljade/souljade_fixture.h"

#include "host/kit/main_interface.h"
#include "layer/hud/hud.h"

namespace {

class SoulSweepTest : public SoulJadeTest {
protected:
    void SetUp() override {
        SoulJadeTest::SetUp();
        loadModules({"MainInterface"});
        run([] { showUnlockMainBtn(); });
        hero().setStamina(40);
        // The most-runs button reads nTiredness from this record, while the other limits go
        // through staminaAvailable, so both are given the same 40.
        hero().heroInfo().nTiredness = 40;
        hero().heroInfo().dwBattleHonor = 50;
    }
    // Sends an open reply for layer 2, stage 3, its fields in the order recSweepinfo reads them.
    // The runs allowed and done matter just when a sweep is already running.
    void info(uint32_t perTime = 60, uint32_t perStamina = 6, uint32_t perMerit = 2, uint32_t times = 0, uint32_t done = 0) {
        reply(_MSG_THROUGH, BodyBuilder().u16(21).u8(2).u8(3).u32(perTime).u32(perStamina).u32(perMerit).u32(times).u32(done).str("Gate").str("*3gold"));
    }
    static std::string c(const std::string& tail) { return "11025-3-" + tail; }
    // The run count typed in the box; a missing box fails the running test.
    std::string count() {
        // Returns an empty string after the failure is recorded, so the test goes on without using
        // a null box.
        auto box = ZUTypeCast::castNodeToEdit(node(c("9")));
        if (!box) ADD_FAILURE() << "no edit box at " << c("9");
        return box ? box->getContentText() : std::string();
    }
};

// 345 splits into 3 and 4. Index 1 gives 0 and 0 before a reply, then 2 and 3 once the record has
// set the stage.
TEST_F(SoulSweepTest, StageIndexesAndTheRememberedStage) {
    run([] { SoulSweep_reqWndMsg(345); });
    run([] { SoulSweep_reqWndMsg(1); });
    EXPECT_EQ(sentNumbers(), (Texts{"1185 u16:21 u8:3 u8:4 u32:1", "1185 u16:21 u8:0 u8:0 u32:1"}));
    info();
    run([] { SoulSweep_reqWndMsg(1); });
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:21 u8:2 u8:3 u32:1"});
}

TEST_F(SoulSweepTest, TheWindowOpensWithOneRun) {
    host.text().set("str36521", "%d/%d");
    info();
    EXPECT_EQ(stackTags(), std::vector<int>{11025});
    EXPECT_EQ(titlePicture(11025), "img/new00233.png") << "the window's title";
    EXPECT_EQ(text("11025-1-40"), "Gate");
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(text(c("30")), "6/2");
    EXPECT_EQ(text(c("20")), "00:01:00");
}

TEST_F(SoulSweepTest, RunButtonsStayWithinStaminaAndMerit) {
    info();
    // 15 runs need 90 stamina, so 40 allows 6; their 12 merit is within 50.
    press(c("14"));  // 15 runs
    EXPECT_EQ(count(), "6");
    EXPECT_EQ(confirmation(), L("str6309"));
    answer(0);
    EXPECT_EQ(sentNumbers(), Texts{});
    // Now the cut to 6 still needs 12 merit, so it drops to 5 and the merit message replaces the
    // stamina offer.
    hero().heroInfo().dwBattleHonor = 10;
    press(c("14"));
    EXPECT_EQ(count(), "5");
    EXPECT_EQ(takeMessages(), Texts{L("str36523")});
    EXPECT_EQ(node("888889"), nullptr) << "no stamina offer then";
    // 5 runs cost 30 stamina and exactly 10 merit, which both limits still allow.
    press(c("12"));
    EXPECT_EQ(count(), "5");
    EXPECT_EQ(node("888889"), nullptr) << "no dialog for 5 runs";
}

// With both costs 0 the division is skipped and the count is 0, so the start button has nothing to
// send.
TEST_F(SoulSweepTest, TheMaximumButtonWithAFreeRunGivesNone) {
    info(60, 0, 0);
    press(c("15"));
    EXPECT_EQ(count(), "0");
    press(c("19"));
    EXPECT_EQ(sentNumbers(), Texts{}) << "no runs, nothing started";
}

TEST_F(SoulSweepTest, TheTypedCountIsCutByStaminaOnly) {
    // No merit at all, yet 6 typed runs stay: typing is not checked against merit.
    hero().heroInfo().dwBattleHonor = 0;
    info();
    type(c("9"), "6");
    EXPECT_EQ(count(), "6");
    type(c("9"), "20");
    EXPECT_EQ(count(), "6");
    EXPECT_EQ(confirmation(), L("str6309"));
    // Button 1 accepts the offer and sends the purchase; the button test covers the refusal.
    answer(1);
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:43 u8:0"});
    for (const char* typed : {"2a", "-3", ""}) {
        type(c("9"), typed);
        EXPECT_EQ(count(), "0") << typed;
    }
}

TEST_F(SoulSweepTest, StartRunAwardAndStop) {
    host.text().set("str8162", "#");
    host.text().set("str8163", " ");
    host.text().set("str21237", "e");
    host.text().set("str21238", " j");
    info();
    // A key with no text set comes back as the key itself, so captions are compared with key
    // names.
    const std::pair<std::string, const char*> captions[] = {
        {c("7"), "str8157"},   {c("8"), "str8150"},   {c("11"), "str30517"}, {c("12"), "str36518"},
        {c("13"), "str36518"}, {c("14"), "str36518"}, {c("15"), "str8154"},  {c("17"), "str8156"},
        {"11025-1-4", "str36519"}};
    for (const auto& [path, caption] : captions) EXPECT_EQ(text(path), caption) << path;
    press(c("13"));  // 10 runs: cut to 6 by stamina
    answer(0);
    press(c("19"));
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:22 u8:2 u8:3 u32:6 u32:1"});
    // The press alone changed nothing; this reply starts the countdown with 6 runs of 60 seconds,
    // 360 in all.
    reply(_MSG_THROUGH, BodyBuilder().u16(22));
    EXPECT_EQ(hero().getSoulSweepLeaveTime(), 360);
    ASSERT_TRUE(node(c("20")));
    EXPECT_FALSE(node(c("20"))->getIsVisible());
    EXPECT_NE(node(c("18-999")), nullptr);
    EXPECT_NE(node("5918-5940-1-999"), nullptr) << "the main-screen countdown";
    // 6 runs with 1 done, 40 experience, no currency and no things: one list line, and 5 runs left
    // in the box.
    reply(_MSG_THROUGH, BodyBuilder().u16(23).u8(2).u8(3).u32(6).u32(1).u32(40).u32(0).u8(0));
    auto list = ZUTypeCast::castNodeToListBox(node("11025-2-6"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->itemCount(), 1);
    EXPECT_EQ(count(), "5");
    // The same button sends a stop now, because the start reply set m_bStart.
    press(c("19"));
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:24"});
    reply(_MSG_THROUGH, BodyBuilder().u16(24));
    EXPECT_EQ(hero().getSoulSweepLeaveTime(), 0);
    ASSERT_TRUE(node(c("20")));
    EXPECT_TRUE(node(c("20"))->getIsVisible());
    EXPECT_EQ(node("5918-5940-1"), nullptr);
}

// A run time past the int range starts a sweep that counts down from the largest int, not one
// that wraps below 0 and ends at once.
TEST_F(SoulSweepTest, ARunTimePastTheIntRangeCountsFromTheLargestInt) {
    // The first value is one above the largest int, the second the largest the 32-bit field can
    // hold.
    for (uint32_t perTime : {2147483648u, 4294967295u}) {
        SCOPED_TRACE(perTime);
        // A time left over from the previous pass would open the window as running, and the press
        // would then send a stop.
        hero().setSoulSweepLeaveTime(0);
        info(perTime);
        press(c("19"));
        EXPECT_EQ(sentNumbers(), Texts{"1185 u16:22 u8:2 u8:3 u32:1 u32:1"});
        reply(_MSG_THROUGH, BodyBuilder().u16(22));
        EXPECT_EQ(hero().getSoulSweepLeaveTime(), 2147483647);
        auto countDown = ZUTypeCast::castNodeToCountDownNode(node(c("18-999")));
        ASSERT_TRUE(countDown);
        EXPECT_EQ(countDown->getCurTime(), 2147483647);
        run([] { POP_TOP_CTRL(); });
        tick(0.1);
    }
}

TEST_F(SoulSweepTest, AnOfflineSweepShowsTheCountdownAndReopensTheRunningWindow) {
    // No window is open here: the reply alone sets the time and the stage 4, 1 that index 1 asks
    // for next.
    reply(_MSG_THROUGH, BodyBuilder().u16(25).u8(4).u8(1).u32(500));
    EXPECT_EQ(hero().getSoulSweepLeaveTime(), 500);
    ASSERT_NE(node("5918-5940-1"), nullptr);
    EXPECT_EQ(text("5918-5940-1-2"), L("str36520"));
    run([] { SoulSweep_reqWndMsg(1); });
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:21 u8:4 u8:1 u32:1"});
    // 5 runs allowed and 2 done leave 3, and the 500 seconds left make the window open as running.
    reply(_MSG_THROUGH, BodyBuilder().u16(21).u8(4).u8(1).u32(60).u32(6).u32(2).u32(5).u32(2).str("G").str(""));
    EXPECT_EQ(count(), "3");
    EXPECT_NE(node(c("18-999")), nullptr) << "the running display";
}

// The runs left come from the server's 32-bit counts: more runs done than allowed leave none, and
// the costs and the time of a count near the top of the range stop at the largest value instead of
// overflowing.
TEST_F(SoulSweepTest, RunsLeftOutOfRangeShowNoneOrTheLargestCosts) {
    host.text().set("str36521", "%d/%d");
    struct Case {
        uint32_t perTime, perStamina, perMerit, times, done;
        const char *count, *cost, *time;
    } cases[] = {
        {60, 4000000000u, 2, 1, 4294967295u, "0", "0/0", "00:00:00"},
        {4294967295u, 0, 4294967295u, 4294967295u, 0, "4294967295", "0/9223372036854775807", "2562047788015215:30:07"},
    };
    // An award reply is used because it passes allowed less done straight to updateEditValue. In
    // the second case stamina is free, so the huge count passes the stamina check and reaches the
    // merit and time products.
    for (const Case& k : cases) {
        info(k.perTime, k.perStamina, k.perMerit);
        reply(_MSG_THROUGH, BodyBuilder().u16(23).u8(2).u8(3).u32(k.times).u32(k.done).u32(40).u32(0).u8(0));
        EXPECT_EQ(count(), k.count) << k.times << " " << k.done;
        EXPECT_EQ(text(c("30")), k.cost) << k.times << " " << k.done;
        EXPECT_EQ(text(c("20")), k.time) << k.times << " " << k.done;
    }
}

TEST_F(SoulSweepTest, TimesPastADayKeepEveryHour) {
    // 360000 seconds are exactly 100 hours, and 3661 are one hour, one minute and one second.
    EXPECT_EQ(sweepTimeText(360000), "100:00:00");
    EXPECT_EQ(sweepTimeText(3661), "01:01:01");
    EXPECT_EQ(sweepTimeText(0), "00:00:00");
}

TEST_F(SoulSweepTest, CutRepliesChangeNothing) {
    reply(_MSG_THROUGH, BodyBuilder().u16(21).u8(2).u8(3).u32(60));
    EXPECT_EQ(stackTags(), std::vector<int>{});
    reply(_MSG_THROUGH, BodyBuilder().u16(25).u8(4));
    EXPECT_EQ(hero().getSoulSweepLeaveTime(), 0);
    info();
    // A whole run first: the cut one must leave the window showing it as it was.
    reply(_MSG_THROUGH, BodyBuilder().u16(23).u8(2).u8(3).u32(6).u32(1).u32(40).u32(0).u8(0));
    ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("11025-2-6")));
    ASSERT_EQ(ZUTypeCast::castNodeToListBox(node("11025-2-6"))->itemCount(), 1);
    const std::string shown = dump();
    // Promises 3 things but ends after the first one's type. Its 2 runs done would have changed
    // the box from 5 to 4, so the equal dump shows that nothing was taken over.
    reply(_MSG_THROUGH, BodyBuilder().u16(23).u8(2).u8(3).u32(6).u32(2).u32(40).u32(0).u8(3).u32(1));
    ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("11025-2-6")));
    EXPECT_EQ(ZUTypeCast::castNodeToListBox(node("11025-2-6"))->itemCount(), 1);
    EXPECT_EQ(dump(), shown);
    // The same cut record as at the start, now with a window open that must keep its earlier one.
    reply(_MSG_THROUGH, BodyBuilder().u16(21).u8(2).u8(3).u32(60));
    EXPECT_EQ(dump(), shown) << "a cut sweep record";
}

}  // namespace
