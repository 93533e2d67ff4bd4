// The instance sweep window 8001: the run count and its caps, the time, the output and run
// replies, start, stop and close.
#include "layer/dungeon/copymap_sweep.h"
#include "layer/dungeon/dungeon_fixture.h"

#include "host/game/table_parser.h"
#include "host/kit/widgets.h"
#include "layer/equipment/equipment.h"

#include <gtest/gtest.h>

namespace {

// Drives window 8001 from outside: a test opens it or sends a server reply, presses buttons by tag
// path, then checks the texts on show and the requests sent. The fixture writes output, run and
// entry replies from plain values, so the tests share one wire layout. Hero stamina, level, VIP
// and seconds left live on the host and must be set before the window opens, since its first run
// count and time come from them. Requests pile up until taken, so a test empties them before the
// press it wants to check.
struct Output {
    uint32_t stage = 0;
    uint8_t kind = 1;
    uint32_t runs = 1;
    uint32_t seconds = 0;
    uint32_t exp = 0;
    std::vector<std::pair<uint32_t, uint16_t>> items{};
    std::vector<std::pair<uint8_t, uint32_t>> currencies{};
    uint32_t stars = 3;
};

class SweepTest : public DungeonTest {
protected:
    // The base modules load first, then the two the sweep also works with: the handler of the
    // output reply and the holder of the missing material.
    void SetUp() override {
        DungeonTest::SetUp();
        loadModules({"Clearance_reward", "EquiptMakeScreen"});
        for (auto [id, type] : {std::pair{501u, 1u}, std::pair{502u, 2u}, std::pair{503u, 3u}})
            TableParser::getSingleton()->instanceTemplates().set(InstanceTemplateRecord{id, type, 1010100, "Stage"});
        // Enough for 200 story runs at 5 each or 100 elite runs at 10, so stamina caps nothing
        // unless a test lowers it.
        host.hero().setStamina(1000);
    }
    void open(uint32_t stage, int kind, double runs = 1) {
        run([&] { layerModule<CopymapSweep>()->OpenCopymaoSweep(stage, runs, kind, true); });
        ASSERT_TRUE(node("8001"));
        // Left open, it would make a later indicatorShown() true without the start request having
        // raised it.
        ZUActivityIndicator::close();  // the output request's
    }
    // _MSG_COPYAWARD 7: I stage, B kind, I runs, I seconds, the output, I stars.
    void output(const Output& o) {
        BodyBuilder b;
        b.u16(7).u32(o.stage).u8(o.kind).u32(o.runs).u32(o.seconds).u8(static_cast<uint32_t>(o.items.size()));
        for (auto [id, n] : o.items) b.u32(id).u16(n);
        b.u32(o.exp);
        // The other eight of the nine 32-bit bonuses. They must be written even when zero, or the
        // currency count would be read from the wrong place.
        for (int i = 0; i < 8; ++i) b.u32(0);
        b.u8(static_cast<uint32_t>(o.currencies.size()));
        for (auto [kind, v] : o.currencies) b.u8(kind).u32(v);
        b.u32(o.stars);
        reply(_MSG_COPYAWARD, b);
    }
    void runDone(uint16_t n) { reply(_MSG_INSTANCE, BodyBuilder().u16(34).u16(n)); }
    // The middle of the three 16-bit values is the number of elite entries left.
    void eliteEntries(uint16_t left) { reply(_MSG_INSTANCE, BodyBuilder().u16(29).u16(0).u16(left).u16(0)); }
    std::string field() { return text("8001-3-9"); }
    std::string box() {
        auto b = ZUTypeCast::castNodeToTextbox(node("8001-1-5"));
        // "(none)" tells a missing box from one whose text is empty, which one test expects.
        return b ? b->getText() : "(none)";
    }
    // Gives an empty list both for a log without lines and for a missing list box.
    std::vector<std::string> logLines() {
        std::vector<std::string> out;
        if (auto list = ZUTypeCast::castNodeToListBox(node("8001-2-6")))
            for (int i = 0; i < list->itemCount(); ++i) out.push_back(list->getItemAtIndex(i)->displayText());
        return out;
    }
};

TEST_F(SweepTest, TheRunCountFollowsTheStaminaAndTheEliteCap) {
    host.hero().setStamina(23);
    open(501, 1);
    for (auto [path, caption] : {std::pair{"8001-3-12", "str81505str8153"}, {"8001-3-13", "str815010str8153"},
                                 {"8001-3-14", "str815020str8153"}, {"8001-3-15", "str8154"}})
        EXPECT_EQ(text(path), caption) << path;
    takeSent();
    press("8001-3-15");  // the most runs
    // A story run costs 5 stamina: 23 pays for 4 runs (20), and a fifth would need 25.
    EXPECT_EQ(field(), "4");
    EXPECT_EQ(text("8001-3-11"), "str815120str8152");
    EXPECT_FALSE(node("888889")) << "no shortfall for the most runs";
    press("8001-3-14");  // 20 runs
    // The 20 runs asked for are cut to the 4 affordable ones, but unlike the most-runs button this
    // pick also offers to buy stamina.
    EXPECT_EQ(field(), "4");
    EXPECT_EQ(text("888889"), "str6309");
    press("888889-1");
    EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{"1006 u16:43 u8:0"}) << "yes buys stamina";
}

TEST_F(SweepTest, TheRunFieldHoldsThreeCharacters) {
    open(501, 1);
    auto edit = ZUTypeCast::castNodeToEdit(node("8001-3-9"));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->getMaxCharCount(), 3);
    // Emptied first, so that the limit is tested on the typed characters alone and not on the "1"
    // the window opened with.
    edit->setContentText("");
    type("8001-3-9", "1234");
    EXPECT_EQ(field().size(), 3u) << field();
}

TEST_F(SweepTest, AnEliteStageIsCappedByTheEntriesLeftAndStartsWithThem) {
    eliteEntries(3);
    open(502, 2);
    takeSent();
    press("8001-3-13");  // 10 runs
    // Stamina 1000 would pay for all 10 runs, so the cut to 3 comes from the entries left. The
    // cost then is 3 * 10 = 30.
    EXPECT_EQ(field(), "3");
    EXPECT_EQ(text("8001-3-11"), "str815130str8152");
    press("8001-3-19");
    EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{"1170 u16:18 u8:0 u32:502 u32:3 u32:0"});
    EXPECT_TRUE(indicatorShown());
}

TEST_F(SweepTest, TheExpectedTimeOfTheRuns) {
    // The level stands last with a default below 80, so a case names it only where the level is
    // what it tests.
    struct Case {
        uint32_t stage;
        int kind;
        int vip;
        int leftOver;
        double runs;
        // A story run takes 180 seconds and an elite run 900: 3 story runs give 540 seconds
        // (00:09:00), 10 elite runs 9000 (02:30:00). Seconds left over on the hero replace this:
        // 360000 shows as 100:00:00, with hours running past two digits.
        std::string shown;
        int level = 30;
    };
    // No waiting for a story sweep from level 80 or VIP 1, for the others from VIP 4 whatever the level.
    for (const Case& c : {Case{501, 1, 0, 0, 3, "00:09:00"}, Case{502, 2, 0, 0, 10, "02:30:00"}, Case{501, 1, 0, 360000, 1, "100:00:00"},
                          Case{502, 2, 4, 0, 10, "00:00:00"}, Case{501, 1, 1, 0, 3, "00:00:00"},
                          Case{501, 1, 0, 0, 3, "00:09:00", 79}, Case{501, 1, 0, 0, 3, "00:00:00", 80},
                          Case{501, 1, 0, 0, 3, "00:00:00", 81}, Case{501, 1, 2, 0, 3, "00:00:00"},
                          Case{502, 2, 3, 0, 10, "02:30:00"}, Case{502, 2, 5, 0, 10, "00:00:00"},
                          Case{502, 2, 3, 0, 10, "02:30:00", 90}}) {
        SCOPED_TRACE(c.shown + " level " + std::to_string(c.level) + " vip " + std::to_string(c.vip));
        // Each case needs a newly opened window, because the time is checked as it stands right
        // after opening.
        run([] { removeAllWindwoController(); });
        host.hero().setLevel(c.level);
        host.hero().setVipLev(c.vip);
        host.hero().setSweepLeaveTime(c.leftOver);
        open(c.stage, c.kind, c.runs);
        EXPECT_EQ(text("8001-3-20"), c.shown);
    }
}

TEST_F(SweepTest, FromVipFourTheBeginReplyStartsNoTimedSweep) {
    host.hero().setVipLev(4);
    open(502, 2, 2);
    reply(_MSG_INSTANCE, BodyBuilder().u16(44));
    // The flag stays false as no wait runs on the server, yet the window still counts down and
    // hides the expected time.
    EXPECT_FALSE(CopymapSweep_getIsSweeping());
    EXPECT_TRUE(node("8001-3-18-999")) << "the count-down runs";
    ASSERT_TRUE(node("8001-3-20"));
    EXPECT_FALSE(node("8001-3-20")->getIsVisible());
}

TEST_F(SweepTest, ReopenedDuringATimedSweepTheFieldShowsTheRunsToCome) {
    // Set before the reply, as the flag makes an output reply open the window in its running
    // state.
    run([] { CopymapSweep_setIsSweeping(true); });
    output({.stage = 502, .kind = 2, .runs = 5, .seconds = 2000});
    ASSERT_EQ(stackTags(), std::vector<int>{8001});
    EXPECT_EQ(titlePicture(8001), "img/new00233.png") << "the window's title";
    // Worked out from the seconds left, not from the 5 runs in the reply: 2000 / 900 is 2.2,
    // rounded up to 3.
    EXPECT_EQ(field(), "3");
    EXPECT_EQ(text("8001-3-11"), "str815130str8152");
    auto countDown = std::dynamic_pointer_cast<CountDownNode>(node("8001-3-18-999"));
    ASSERT_TRUE(countDown) << "the window opens running";
    EXPECT_EQ(countDown->getCurTime(), 2000);
    EXPECT_EQ(host.hero().getSweepLeaveTime(), 2000);
    EXPECT_FALSE(indicatorShown());
}

TEST_F(SweepTest, TheMissingMaterialSuggestsTheRunsAlsoForIdsAboveTwoToThe31) {
    // Must precede the output reply, which compares the need with what one run yields. The id is
    // above 2^31, so a signed id on either side would fail to match.
    run([] { EquipMake_setNeedMaterialInfo(3000000001u, 10); });
    open(501, 1);
    output({.stage = 501, .items = {{3000000001u, 3}}});
    // 10 pieces at 3 a run take 4 runs, as 3 runs give only 9.
    EXPECT_EQ(field(), "4");
}

TEST_F(SweepTest, AnUnknownCurrencyIsSkippedAndTheBoxNeverKeepsTheLastOutput) {
    ItemInfoRecord pelt;
    pelt.id = 3000000002u;
    pelt.name = "Pelt";
    TableParser::getSingleton()->items().set(pelt);
    open(501, 1);
    output({.stage = 501, .items = {{3000000002u, 2}, {77, 1}}, .currencies = {{6, 7}, {1, 9}}});
    // Currencies come before items whatever was skipped between them, and each entry ends in two
    // spaces.
    EXPECT_EQ(box(), "str6156+9  Pelt+2  ") << "kind 6 is left out, the rest shows; the unknown item 77 too";
    EXPECT_EQ(text("8001-1-40"), "str3326str3330");
    output({.stage = 501, .stars = 1});
    // An output without awards must empty the box instead of leaving the earlier text.
    EXPECT_EQ(box(), "");
    EXPECT_EQ(text("8001-1-40"), "str3326str3328");
    // An elite output carries the elite note.
    output({.stage = 501, .kind = 2, .exp = 4});
    EXPECT_EQ(box(), "str0192+4  __str3327");
}

TEST_F(SweepTest, RunRepliesCountDownAndTheLastEndsTheSweep) {
    open(501, 1, 2);
    output({.stage = 501, .exp = 5});
    reply(_MSG_INSTANCE, BodyBuilder().u16(44));
    EXPECT_TRUE(layerModule<CopymapSweep>()->m_bStart);
    // The reply carries the number of runs finished, not those left: 2 - 1 leaves 1 in the field.
    runDone(1);
    EXPECT_EQ(field(), "1");
    runDone(2);
    EXPECT_EQ(field(), "0");
    EXPECT_EQ(text("8001-3-20"), "00:00:00");
    EXPECT_FALSE(layerModule<CopymapSweep>()->m_bStart) << "the last run returns the window to idle";
    EXPECT_EQ(logLines().size(), 2u);
}

TEST_F(SweepTest, CloseSendsFortyAndForgetsAndALaterRunIsIgnored) {
    open(501, 1, 2);
    output({.stage = 501, .exp = 5});
    takeSent();
    run([] { removeAllWindwoController(); });
    // Closing the window is enough to send sub-action 40; no stop button is pressed.
    EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{"1170 u16:40"});
    auto* m = layerModule<CopymapSweep>();
    EXPECT_FALSE(m->m_turns);
    EXPECT_FALSE(m->m_idTemplate);
    EXPECT_FALSE(m->m_strAward);
    runDone(1);
    EXPECT_FALSE(m->m_turns) << "a run reply with the window closed changes nothing";
}

TEST_F(SweepTest, StopSendsTwentyTwoClearsTheSecondsAndSetsOneRun) {
    host.hero().setStamina(23);
    open(501, 1, 3);
    output({.stage = 501, .exp = 5});
    reply(_MSG_INSTANCE, BodyBuilder().u16(44));
    EXPECT_TRUE(CopymapSweep_getIsSweeping());
    // The reply to the start carries no time, so the window writes its own figure to the hero: 3
    // runs * 180 seconds.
    EXPECT_EQ(host.hero().getSweepLeaveTime(), 540);
    EXPECT_EQ(host.hero().getSweepTeamplateID(), 501u);
    takeSent();
    press("8001-3-19");
    EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{"1170 u16:22"});
    EXPECT_FALSE(CopymapSweep_getIsSweeping());
    EXPECT_EQ(host.hero().getSweepLeaveTime(), 0);
    // Stopping does not go back to the 3 runs asked for, nor to the 4 that stamina 23 allows.
    EXPECT_EQ(field(), "1");
    EXPECT_FALSE(node("8001-3-18-999"));
}

TEST_F(SweepTest, NoRunsOffersStaminaAndATypedTextThatIsNoNumberEmptiesTheField) {
    host.hero().setStamina(3);
    open(501, 1);
    // Stamina 3 is below the 5 of a single run, so even the one run asked for is cut to 0.
    EXPECT_EQ(field(), "0");
    EXPECT_EQ(text("888889"), "str6309") << "one run is more than the stamina";
    press("888889-0");
    press("8001-3-19");
    // With 0 in the field the start button brings up a message instead of starting.
    EXPECT_EQ(text("788889"), "strke000071");
    ASSERT_TRUE(ZUTypeCast::castNodeToEdit(node("8001-3-9")));
    run([this] { ZUTypeCast::castNodeToEdit(node("8001-3-9"))->setContentText("ab"); });
    // Called directly with the run field's tag 9, since setting the text by code stands in for
    // typing.
    run([] { layerModule<CopymapSweep>()->onEditEndInput(9); });
    EXPECT_EQ(field(), "");
}

TEST_F(SweepTest, ACutOutputIsDroppedWhole) {
    // An item count of 3 with one item in the body, then a reply cut before the stars.
    reply(_MSG_COPYAWARD, BodyBuilder().u16(7).u32(501).u8(1).u32(1).u32(0).u8(3).u32(9).u16(1));
    // Three items need 18 bytes and only 6 follow, so the count must not be believed.
    EXPECT_TRUE(stackTags().empty());
    BodyBuilder cut;
    cut.u16(7).u32(501).u8(1).u32(1).u32(0).u8(0);
    // All nine bonuses and an empty currency list are present; only the stars are missing.
    for (int i = 0; i < 9; ++i) cut.u32(0);
    cut.u8(0);
    reply(_MSG_COPYAWARD, cut);
    EXPECT_TRUE(stackTags().empty());
    EXPECT_FALSE(indicatorShown());
}

// The cut-will token held: the run lines carry the 1.1 bonus above client version 328 only.
template <int Version>
class CutWillSweepTest : public SweepTest {
protected:
    void SetUp() override {
        // Set before the modules load, so whatever they read then already sees it. Version 329
        // gives 504.
        host.settings().loadAni = 175 + Version;
        SweepTest::SetUp();
        loadModules({"ChargeFirst"});
        // Sent after ChargeFirst is loaded, as the reply needs its module to be there.
        reply(1622, BodyBuilder().u16(37).u32(1));  // the token held
    }
    void expectBonus(bool bonus) {
        open(501, 1, 2);
        output({.stage = 501, .exp = 15});
        reply(_MSG_INSTANCE, BodyBuilder().u16(44));
        runDone(1);
        // The box must begin with the plain 15 in both versions; rfind from position 0 tests only
        // the start of the text.
        EXPECT_EQ(box().rfind("str0192+15  ", 0), 0u) << box();
        EXPECT_EQ(box().find("str9248") != std::string::npos, bonus) << box();
        // 15 * 1.1 is 16.5, shown with its fraction; without the bonus the line keeps the whole
        // 15.
        EXPECT_EQ(logLines(), std::vector<std::string>{std::string("str81621str8163str0192+") + (bonus ? "16.5" : "15") + "  "});
    }
};
using CutWillAbove328 = CutWillSweepTest<329>;
using CutWillAt328 = CutWillSweepTest<328>;

TEST_F(CutWillAbove328, FifteenShowsAsSixteenPointFiveInTheRunLinesWithTheTip) { expectBonus(true); }
TEST_F(CutWillAt328, NoBonusAndNoTip) { expectBonus(false); }

}  // namespace
