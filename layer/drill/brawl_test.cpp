// The brawl window 2027 through the arena hub's re-posted replies.
#include "host/game/state.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/sys/scheduler.h"
#include "layer/drill/drill.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Feeds arena replies through the real hub module to the brawl window and checks rows, labels,
// timers and the requests sent. The reports helper writes bodies in the order the module reads
// them, and open sends the start reply that every window needs first. The tests go from opening
// and figures to results, waits and updates, and end with the ways the window can close. Rows are
// counted from the newest, so row 0 is the last report read.
constexpr uint16_t kArena = 1530;

// Holds what the tests vary. Only the battle must be given; left alone, the rest describes a fight
// already won against Bo.
struct Report {
    uint32_t battle;
    uint32_t wait = 0;
    uint8_t flag = 1;
    std::string foe = "Bo";
};

// The amounts are the same in every report: a win shows 100 and 7 + 3 = 10, a defeat shows 40 and
// 2. The different numbers make a mixed-up field visible in the text.
BodyBuilder reports(uint32_t sub, const std::vector<Report>& list) {
    BodyBuilder b;
    b.u16(sub).u8(static_cast<uint32_t>(list.size()));
    for (const Report& r : list)
        b.u32(1).u32(311003).str("Me").u32(2).u32(311003).str(r.foe).u32(r.wait).u32(r.battle).u8(r.flag).u32(100).u32(7).u32(3).u32(40).u32(2);
    return b;
}

class Brawl : public LayerTest {
protected:
    // The hub module must be loaded as well, since the brawl gets its replies from it. The hero
    // needs a face id for the picture that the start reply adds to both pages.
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "ArenaController", "daluandou"});
        host.hero().setID(1000001);
        host.hero().setFaceIconID(311003);
    }
    void open() {
        // The first number is the one not shown, so the six figures are simply 1 to 6. The sent
        // messages are emptied afterwards, and each test then sees only its own.
        reply(kArena, BodyBuilder().u16(30).u32(0).u32(1).u32(2).u32(3).u32(4).u32(5).u32(6));
        sentNumbers();
    }
    // The list is dereferenced without a check, so the window must be open when this is called.
    ZUListBox& personal() { return *ZUTypeCast::castNodeToListBox(node("2027-1-1-31")); }
    NodePtr row(int index) { return personal().getItemAtIndex(index); }
};

TEST_F(Brawl, OpensOnlyOnThePersonalInfoAndShowsTheFigures) {
    // Without a window none of these replies may open one or send anything; only sub-message 30
    // does the opening.
    for (uint32_t sub : {31u, 32u, 33u, 34u, 35u, 37u, 38u, 39u}) reply(kArena, reports(sub, {{5}}));
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_EQ(sentNumbers(), Texts{});
    open();
    ASSERT_EQ(stackTags(), std::vector<int>{2027});
    EXPECT_EQ(titlePicture(2027), "img/titile21.png") << "the window's title";
    // The labels are listed in the order of the values sent, in which 103 comes before 102.
    const std::pair<const char*, std::string> figures[] = {{"101", L("str2022") + "1"}, {"103", L("str2024") + "2"},
                                                           {"102", L("str2023") + "3"}, {"104", L("str2025") + "4"},
                                                           {"105", L("str2026") + "5"}, {"106", L("str2027") + "6"}};
    for (const char* page : {"1", "2"}) {
        for (const auto& [label, shown] : figures) EXPECT_EQ(text(std::string("2027-1-") + page + "-" + label), shown);
        EXPECT_TRUE(node(std::string("2027-1-") + page + "-9999-1")) << "the hero's face";
        for (int tag = 3; tag <= 11; ++tag) {
            ASSERT_TRUE(node(std::string("2027-1-") + page + "-" + std::to_string(tag)));
            EXPECT_FALSE(node(std::string("2027-1-") + page + "-" + std::to_string(tag))->getIsVisible());
        }
    }
    // Streaks: one record fills slot 1; four records fill the three slots and no more.
    reply(kArena, BodyBuilder().u16(31).u8(1).u32(0).u32(0).str("Cy").u32(9));
    EXPECT_EQ(text("2027-1-2-6"), "Cy");
    EXPECT_EQ(text("2027-1-1-9"), "9" + L("str2021"));
    ASSERT_TRUE(node("2027-1-1-7"));
    EXPECT_FALSE(node("2027-1-1-7")->getIsVisible());
    BodyBuilder four;
    four.u16(31).u8(4);
    // The fourth streak has no slot. If it were written with the same arithmetic it would land on
    // name 9, which is the first win count, so that label is checked below.
    for (const char* who : {"A", "B", "C", "D"}) four.u32(0).u32(0).str(who).u32(3);
    reply(kArena, four);
    EXPECT_EQ(text("2027-1-1-8"), "C");
    EXPECT_EQ(text("2027-1-1-9"), "3" + L("str2021")) << "the fourth never writes past the slots";
    EXPECT_EQ(text("2027-1-1-101"), L("str2022") + "1");
    // The second start reply meets an open window: the face must not be added twice, and the
    // streak slots must stay visible.
    open();
    ASSERT_TRUE(node("2027-1-1-9999"));
    EXPECT_EQ(node("2027-1-1-9999")->getChildrenByTag(1).size(), 1u) << "the face is added once per window";
    ASSERT_TRUE(node("2027-1-1-8"));
    EXPECT_TRUE(node("2027-1-1-8")->getIsVisible()) << "a second opening leaves the slots";
}

TEST_F(Brawl, ResultsByFlagAndTheListKeepsTwenty) {
    open();
    // Flags 1, 0 and 2 in one reply. Di is read last and stands at row 0, Cy at row 1 and Bo at
    // row 2. Flag 2 gives a new row with a view button but no result text.
    reply(kArena, reports(32, {{41, 0, 1, "Bo"}, {42, 0, 0, "Cy"}, {43, 0, 2, "Di"}}));
    ASSERT_EQ(personal().itemCount(), 3);
    auto lost = row(1), won = row(2), other = row(0);
    ASSERT_TRUE(lost);
    ASSERT_TRUE(ZUTypeCast::as<ZUImage>(won->getChildByTag(12)));
    EXPECT_EQ(ZUTypeCast::as<ZUImage>(won->getChildByTag(12))->getFile(), RES("img/img2064.png"));
    ASSERT_TRUE(won->getChildByTag(21));
    EXPECT_EQ(won->getChildByTag(21)->getChildrenCount(), 1u) << "the loser mark on the opponent";
    ASSERT_TRUE(won->getChildByTag(1024));
    EXPECT_EQ(won->getChildByTag(1024)->displayText(),
              L("str2015") + "Bo" + L("str2016") + "100" + L("str2017") + "10" + L("str2018"));
    ASSERT_TRUE(ZUTypeCast::as<ZUImage>(lost->getChildByTag(12)));
    EXPECT_EQ(ZUTypeCast::as<ZUImage>(lost->getChildByTag(12))->getFile(), RES("img/img2061.png"));
    ASSERT_TRUE(lost->getChildByTag(20));
    EXPECT_EQ(lost->getChildByTag(20)->getChildrenCount(), 1u);
    ASSERT_TRUE(lost->getChildByTag(1024));
    EXPECT_EQ(lost->getChildByTag(1024)->displayText(),
              L("str2019") + "Cy" + L("str2016") + "40" + L("str2017") + "2" + L("str2018"));
    EXPECT_FALSE(other->getChildByTag(1024));
    ASSERT_TRUE(other->getChildByTag(43));
    EXPECT_TRUE(other->getChildByTag(43)->getIsVisible()) << "the view button";
    press("2027-1-1-31-3-41");  // rows keep the template's tag 3: the first is the oldest
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:36 u32:41"});
    std::vector<Report> many;
    // Three rows and 18 more make 21, one over the limit. Battle 41 drops out, 42 becomes the last
    // row, and 117, the last one read, is on top.
    for (uint32_t i = 0; i < 18; ++i) many.push_back({100 + i});
    reply(kArena, reports(35, many));
    EXPECT_EQ(personal().itemCount(), 20);
    ASSERT_TRUE(row(19));
    EXPECT_TRUE(row(19)->getChildByTag(42));
    EXPECT_FALSE(row(19)->getChildByTag(41)) << "the oldest is gone";
    ASSERT_TRUE(row(0));
    EXPECT_TRUE(row(0)->getChildByTag(117)) << "the last read stands at the top";
}

// Follows one count-down from its start to zero, then updates the top row with the same battle,
// with another one, and once more after the window is gone.
TEST_F(Brawl, OneTimerCountsTheNewestWaitAndAnUpdateRefillsTheTopRow) {
    open();
    // The top row's child of `tag` as it stands now (null when the row or the child is missing).
    const auto top = [&](int tag) {
        NodePtr first = row(0);
        return first ? first->getChildByTag(tag) : nullptr;
    };
    // Both reports wait, but the second one sets the count, so the top row starts from 10 and not
    // from 30.
    reply(kArena, reports(32, {{21, 30}, {22, 10}}));
    NodePtr wait = top(1023);
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->displayText(), L("str2014") + "10" + L("str2020"));
    NodePtr watch = top(22);
    ASSERT_TRUE(watch);
    EXPECT_FALSE(watch->getIsVisible()) << "a waiting fight cannot be watched";
    EXPECT_EQ(host.scheduler().entryCount(), 1u) << "two waits, one timer";
    // The count was set to 9 when the row was made, so the first tick shows 8. Eight more ticks
    // bring it to 0, and the timer ends there.
    tick(1);
    wait = top(1023);
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->displayText(), L("str2014") + "8" + L("str5123"));
    tick(8);
    wait = top(1023);
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->displayText(), L("str2014") + "0" + L("str5123"));
    EXPECT_EQ(host.scheduler().entryCount(), 0u);
    // The update for battle 22 has no wait: the wait label goes, the result text comes, and the
    // view button hidden earlier is shown.
    reply(kArena, reports(34, {{22, 0, 1}}));
    ASSERT_TRUE(row(0));
    EXPECT_FALSE(top(1023));
    EXPECT_TRUE(top(1024));
    watch = top(22);
    ASSERT_TRUE(watch);
    EXPECT_TRUE(watch->getIsVisible()) << "the same battle shows its button again";
    reply(kArena, reports(34, {{99, 5, 1}}));
    EXPECT_TRUE(top(1023)) << "another battle refills the top row";
    EXPECT_EQ(host.scheduler().entryCount(), 0u) << "an update starts no timer";
    // Closing the window sends the one request expected below. The update after it finds no list
    // and must add nothing to what was sent.
    run([] { POP_TOP_CTRL(); });
    reply(kArena, reports(34, {{22}}));
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:37"});
}

// A wait of any 32-bit count of seconds counts down from itself: 2^31 and above no longer wrap
// below zero (which ended the count-down at once) or overflow.
TEST_F(Brawl, TheCountDownOfAWaitPastTheSignedRangeCountsFromItself) {
    struct Case {
        uint32_t wait;
        const char *shown, *afterOne, *afterTwo;
    } cases[] = {{2147483648u, "2147483648", "2147483646", "2147483645"},
                 {4294967295u, "4294967295", "4294967293", "4294967292"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        open();
        // The flag is 0, a defeat, yet the row must show the wait, because the wait is looked at
        // first.
        reply(kArena, BodyBuilder().u16(33).u8(1).u32(1).u32(311003).str("Ann").u32(3).u32(311003).str("Cy").u32(c.wait)
                          .u32(78).u8(0).u32(100).u32(7).u32(3).u32(40).u32(2));
        ASSERT_TRUE(row(0));
        ASSERT_TRUE(row(0)->getChildByTag(1023));
        EXPECT_EQ(row(0)->getChildByTag(1023)->displayText(), L("str2014") + c.shown + L("str2020"));
        tick(1);
        ASSERT_TRUE(row(0));
        ASSERT_TRUE(row(0)->getChildByTag(1023));
        EXPECT_EQ(row(0)->getChildByTag(1023)->displayText(), L("str2014") + c.afterOne + L("str5123"));
        tick(1);
        ASSERT_TRUE(row(0));
        ASSERT_TRUE(row(0)->getChildByTag(1023));
        EXPECT_EQ(row(0)->getChildByTag(1023)->displayText(), L("str2014") + c.afterTwo + L("str5123"));
        EXPECT_EQ(host.scheduler().entryCount(), 1u) << "still counting";
        // Closes the window so that the next case starts with a new one and an empty list. The
        // tenth of a second is shorter than the timer's interval, so the entry must be gone
        // because of the close, not because the count ran out.
        reply(kArena, BodyBuilder().u16(38));
        tick(0.1);
        EXPECT_EQ(host.scheduler().entryCount(), 0u);
    }
}

// Closes the window in two ways, by game over and by a removal from elsewhere. Each must send
// request 37 exactly once and leave no timer behind.
TEST_F(Brawl, GameOverClosesTheBrawlWindowAndEveryCloseTellsTheServerOnce) {
    open();
    reply(kArena, reports(32, {{21, 30}}));
    // Another window is put on top, so that closing whatever is uppermost would be noticed.
    pushWindowOf(4000);
    reply(kArena, BodyBuilder().u16(38));
    tick(0.1);
    EXPECT_EQ(stackTags(), std::vector<int>{4000}) << "the brawl's own window, not the top one";
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:37"});
    EXPECT_EQ(host.scheduler().entryCount(), 0u);
    open();
    reply(kArena, reports(32, {{21, 30}}));
    // This removal does not go through the module's own close, but it must still run the handler
    // that tells the server.
    run([] { removeWindowCtrlByTag(2027); });
    tick(0.1);
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:37"}) << "a removal tells the server too";
    EXPECT_EQ(host.scheduler().entryCount(), 0u) << "and stops the count-down";
    open();
    // 37 is the number the client sends on closing; as a reply it has no handler here, so the
    // window stays.
    reply(kArena, BodyBuilder().u16(37));
    EXPECT_EQ(stackTags(), (std::vector<int>{4000, 2027})) << "37 from the server changes nothing";
    // A message for everybody's list adds one row on the second page and leaves the personal list
    // empty, as the last check needs.
    reply(kArena, BodyBuilder().u16(39).str("*1Ann*0 beat Bo"));
    ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("2027-1-2-31")));
    EXPECT_EQ(ZUTypeCast::castNodeToListBox(node("2027-1-2-31"))->itemCount(), 1);
    reply(kArena, BodyBuilder().u16(32).u8(2).u32(1));  // cut short: nothing
    // The body announced two reports but held only one number, so no row is made from the part
    // that did arrive.
    EXPECT_EQ(personal().itemCount(), 0);
}

}  // namespace
