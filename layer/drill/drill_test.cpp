// The drill ground's windows: the summary 50050, the field 50051 with its occupants, reward side
// and last fights, and the occupant popup 12003, reached through the arena hub's replies.
#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "layer/arena/arena.h"
#include "layer/drill/drill.h"
#include "layer/drill/drill_ground.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/login/login.h"
#include "tests/support/harness.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

constexpr uint16_t kArena = 1530;
constexpr uint32_t kHero = 1000001;

// The defaults make an ordinary occupant of a grade 2 field, so most tests give only the id and
// the seat.
struct Row {
    uint32_t id;
    uint32_t seat;
    uint32_t grade = 2;
    uint8_t clan = 1;
    std::string guild = "";
    std::string name = "P";
};

// The order and widths are those of the message, so a change here must follow its decoder. The
// count is a single byte.
void rows(BodyBuilder& b, const std::vector<Row>& list) {
    b.u8(static_cast<uint32_t>(list.size()));
    for (const Row& r : list) b.u32(r.id).str(r.name).u16(30).u8(r.clan).str(r.guild).u32(r.grade).u32(r.seat).u8(0).u32(0);
}
// The common field's head count comes before the rows and the grade after them. The sub-number
// chooses between a quiet replacement (61) and opening the field (62).
BodyBuilder fieldBody(uint32_t sub, uint8_t grade, const std::vector<Row>& list, uint32_t common = 3) {
    BodyBuilder b;
    b.u16(sub).u32(common);
    rows(b, list);
    b.u8(grade);
    return b;
}
// Grades run down from 4 while the entries run up, so a window that sorted by grade would show the
// wrong counts. With more than four entries the grade passes 0 and wraps, which is harmless for an
// unsigned value.
BodyBuilder summaryBody(const std::vector<uint32_t>& counts, uint32_t own) {
    BodyBuilder b;
    b.u16(60).u8(static_cast<uint32_t>(counts.size()));
    uint32_t grade = 4;
    for (uint32_t n : counts) b.u32(grade--).u32(n);
    b.u32(own);
    return b;
}
// Times are in seconds: no seat time left, nothing collected, and conditions at one, two and three
// hours. The cases fill it by position, so the order of the fields matters.
struct Award {
    uint32_t attempts = 6, exp = 10, sup = 0, loot = 0;
    uint32_t c1 = 3600, c2 = 7200, c3 = 10800;
    uint32_t got = 0;
};
// Each condition is followed by its item type, and the collected time comes last, not next to the
// seat time.
BodyBuilder awardBody(const Award& a) {
    return BodyBuilder()
        .u16(72)
        .u32(a.attempts)
        .u32(a.exp)
        .u32(a.sup)
        .u32(a.loot)
        .u32(a.c1)
        .u32(100010105)
        .u32(a.c2)
        .u32(100010106)
        .u32(a.c3)
        .u32(100010107)
        .u32(a.got);
}

class Drill : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "ArenaController", "ViewPlayInfo", "yanwu",
                     "yanwu1", "yanwu3"});
        // This id marks the hero's own row in the lists. Level 40 is enough to view another
        // player; one test lowers it to 20 to be refused.
        host.hero().setID(kHero);
        host.hero().setLevel(40);
        host.hero().setProfession(2);
        host.mapInfo().setMapID(1010100);
    }
    // Drops the requests and messages caused by opening, so a test afterwards sees only what its
    // own steps produce.
    void openField(uint8_t grade, const std::vector<Row>& list, uint32_t common = 3) {
        reply(kArena, fieldBody(62, grade, list, common));
        sentNumbers();
        host.messagesShown().clear();
    }
    // The figure is the first child of the button tagged 36 + seat. Null covers both a missing
    // button and a cleared seat, which is how the tests check that someone has left.
    std::shared_ptr<ZUAnimationNode> figureOn(int seat) {
        auto b = node("50051-" + std::to_string(36 + seat));
        if (!b || b->getChildren().empty()) return nullptr;
        return ZUTypeCast::as<ZUAnimationNode>(b->getChildren().front());
    }
    // An answer that only closes the busy indicator.
    void idle() { reply(kArena, BodyBuilder().u16(70)); }
    // Level and name labels alternate: seat 5 has its level at 54 and its name at 55.
    std::string level(int seat) { return text("50051-" + std::to_string(44 + 2 * seat)); }
    std::string name(int seat) { return text("50051-" + std::to_string(45 + 2 * seat)); }
    ZUColor nameColour(int seat) {
        auto label = node("50051-" + std::to_string(45 + 2 * seat));
        // An ASSERT cannot be used in a function that returns a value, so a missing label is
        // reported here and a default colour is returned instead of reading through null.
        EXPECT_TRUE(label) << "no name plate for seat " << seat;
        return label ? label->getColor() : ZUColor{};
    }
    // The dash tells a missing label from one whose text is empty.
    std::string countLabel(int tag) { return node("50051-" + std::to_string(tag)) ? text("50051-" + std::to_string(tag)) : "-"; }
};

TEST_F(Drill, TheSummaryNeedsFourEntriesAndShowsThemByPosition) {
    // One entry short: only the message appears, with no window behind it.
    reply(kArena, summaryBody({1, 2, 3}, 1));
    EXPECT_EQ(host.messagesShown(), Texts{L("str21145")});
    EXPECT_EQ(stackTags(), std::vector<int>{});
    // Two entries too many, with the first four holding grades 4 to 1: names and counts must still
    // follow the position.
    reply(kArena, summaryBody({5, 6, 7, 8, 9, 10}, 3));
    ASSERT_EQ(stackTags(), std::vector<int>{50050});
    const char* names[] = {"str21008", "str21009", "str21010", "str21011"};
    const std::string counts[] = {"5" + L("str21086"), "6" + L("str21081"), "7" + L("str21081"), "8" + L("str21081")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(text("50050-" + std::to_string(14 + i)), L(names[i])) << "entry " << i + 1 << " whatever its grade";
        EXPECT_EQ(text("50050-" + std::to_string(14 + i) + "-1"), counts[i]);
    }
    EXPECT_EQ(text("50050-13"), " ");
    auto portrait = ZUTypeCast::as<ZUImage>(node("50050-101"));
    ASSERT_TRUE(portrait);
    EXPECT_EQ(portrait->getFile(), RES("img/new00630.png"));
    EXPECT_TRUE(portrait->getIsVisible());
    EXPECT_DOUBLE_EQ(portrait->getScaleX(), 0.7);
    // The same message with other counts arrives while the summary is open, and the first figures
    // must stay.
    reply(kArena, summaryBody({50, 60, 70, 80}, 3));
    EXPECT_EQ(text("50050-14-1"), counts[0]) << "an open summary is not refreshed";
    press("50050-5");
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:68 u32:3"});
    // Two presses give two panels under one tag. The path 50050-1000-1000 is the touch area inside
    // a panel.
    press("50050-12");
    press("50050-12");
    ASSERT_TRUE(node("50050"));
    EXPECT_EQ(node("50050")->getChildrenByTag(1000).size(), 2u);
    press("50050-1000-1000");
    ASSERT_TRUE(node("50050"));
    EXPECT_EQ(node("50050")->getChildrenByTag(1000).size(), 1u) << "a touch removes one panel";
    press("50050-100");
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_EQ(sentNumbers(), Texts{}) << "closing the summary asks nothing";
}

TEST_F(Drill, ThePortraitStandsOnTheOwnFieldOnly) {
    struct Case {
        int profession;
        uint32_t own;
        // Three outcomes: shown, present but hidden, and no node at all when the value is empty.
        std::optional<bool> shown;
    } cases[] = {{2, 0, false}, {2, 5, false}, {5, 4, true}, {6, 1, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profession * 10 + static_cast<int>(c.own));
        host.hero().setProfession(c.profession);
        reply(kArena, summaryBody({1, 2, 3, 4}, c.own));
        auto portrait = node("50050-101");
        EXPECT_EQ(static_cast<bool>(portrait), c.shown.has_value());
        if (portrait && c.shown) {
            EXPECT_EQ(portrait->getIsVisible(), *c.shown);
        }
        // An open summary is not filled again, so without closing it the next case would look at
        // this one's portrait.
        run([] { yanwu_close_wnd(); });
    }
}

TEST_F(Drill, TheBoardsDrillRowLeadsToAFieldAndBackToTheSummary) {
    reply(kArena, summaryBody({1, 2, 3, 4}, 0));
    press("50050-4");
    // Bob and the hero sit on seats 5 and 2. The third row claims seat 12, outside the nine: its
    // figure lands on seat 3 after its place in the list, its level label stays blank and it is
    // left out of the head count.
    openField(2, {{777, 5, 2, 3, "", "Bob"}, {kHero, 2, 2, 1, "", "Me"}, {778, 12, 2}});
    EXPECT_EQ(stackTags(), std::vector<int>{50051}) << "62 closes the summary and opens the field";
    auto bob = figureOn(5);
    ASSERT_TRUE(bob);
    EXPECT_EQ(bob->getFrameAnchor(), ZUAnimationNode::EnumFrameAnchorFoot);
    EXPECT_DOUBLE_EQ(bob->getScaleX(), 0.5);
    EXPECT_EQ(level(5), "Lv30");
    EXPECT_EQ(name(5), "Bob");
    EXPECT_EQ(nameColour(2), getColorGreen()) << "the hero's own seat";
    EXPECT_TRUE(figureOn(3)) << "a row off the seats is drawn by its place in the list";
    EXPECT_EQ(level(3), " ");
    EXPECT_TRUE(node("50051-9991"));
    EXPECT_FALSE(node("50051-9992"));
    EXPECT_EQ(countLabel(9891), "2" + L("str21081")) << "occupied seats only";
    EXPECT_EQ(text("50051-13-26"), L("str21013"));
    EXPECT_EQ(text("50051-28"), L("str21014"));
    EXPECT_EQ(text("50051-29"), L("str21015"));
    // Button 21 is seat 5, where Bob sits, so the press challenges him by id.
    press("50051-21");
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:67 u32:777"});
    // Button 24 is seat 8, which is empty, so the press asks to take it: grade 2, seat 8.
    press("50051-24");
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:66 u32:2 u32:8"});
    press("50051-14");
    // Closes the busy indicator raised by the first request before the second button is pressed.
    idle();
    press("50051-15");
    idle();
    EXPECT_EQ(sentNumbers(), (Texts{"1530 u16:70", "1530 u16:75 u8:0"}));
    press("50051-2-100");
    // Closing the field sends two requests: that the view is closed, then for the summary again.
    EXPECT_EQ(sentNumbers(), (Texts{"1530 u16:69", "1530 u16:60"})) << "each once";
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

TEST_F(Drill, TheCommonFieldHasOneJoinButtonAndNoStars) {
    host.settings().appName = "game VORM_ANDR800x480";
    // Two rows share seat 1, and 41 is the head count sent for the common field, which is shown
    // instead of a count of the rows.
    openField(1, {{777, 1, 1}, {778, 1, 1}}, 41);
    for (int tag = 17; tag <= 25; ++tag)
        if (tag != 18) {
            ASSERT_TRUE(node("50051-" + std::to_string(tag)));
            EXPECT_FALSE(node("50051-" + std::to_string(tag))->getIsVisible()) << tag;
        }
    auto join = ZUTypeCast::as<ZUButton>(node("50051-18"));
    EXPECT_TRUE(join->getIsVisible());
    EXPECT_EQ(join->getBackgroundImage(), RES("yanwu/new00908.png"));
    EXPECT_FALSE(node("50051-9991"));
    EXPECT_EQ(countLabel(9890), "41" + L("str21086"));
    EXPECT_EQ(text("50051-14"), L("str21017")) << "the collect button";
    EXPECT_DOUBLE_EQ(figureOn(1)->getScaleX(), 0.35) << "the common field's seat 1 is small";
    // Frees seat 1 of grade 1. Both of its rows turn into id 1 but remain in the list.
    reply(kArena, BodyBuilder().u16(65).u32(777).u32(1).u32(1));
    press("50051-18");
    // The seat asked for is the number of rows plus one: two vacated rows give 3.
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:66 u32:1 u32:3"}) << "vacated rows count";
    press("50051-37");
    EXPECT_EQ(stackTags(), (std::vector<int>{50051, 12003})) << "a vacated row keeps its seat and opens the popup";
    EXPECT_TRUE(node("12003-2-1")) << "the view button carries the vacated id";
    run([] { POP_TOP_CTRL(); });
    openField(2, {{777, 1, 2}});
    // The same seat in a higher grade is drawn at 0.55, against 0.35 on the common field.
    EXPECT_DOUBLE_EQ(figureOn(1)->getScaleX(), 0.55);
}

// Makes a held row directly, without going through a message, for the calls that take the list
// itself.
styanwu1Attr occupant(uint32_t id, uint32_t seat, uint32_t grade = 2, const std::string& name = "P") {
    styanwu1Attr r;
    r.idPlayer = id;
    r.nPosition = seat;
    r.nType = grade;
    r.szName = name;
    r.usLevel = 30;
    r.ucClan = 1;
    return r;
}
styanwu1add_NumInfo added(const styanwu1Attr& r) {
    styanwu1add_NumInfo a;
    a.stYanWuPlayerInfo.push_back(r);
    return a;
}

TEST_F(Drill, OccupantsComeMoveAndLeave) {
    reply(kArena, fieldBody(61, 2, {{1, 1}}));
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "61 replaces quietly";
    openField(2, {{777, 3}, {888, 4}, {999, 6}, {555, 6}});
    // Plays the part of the hub's held list. The calls change it by reference, so the test can
    // check the rows as well as the window.
    styanwu1Info list;
    for (const auto& [id, seat] : std::vector<std::pair<uint32_t, uint32_t>>{{777, 3}, {888, 4}, {999, 6}, {555, 6}})
        list.stYanWuPlayerInfo.push_back(occupant(id, seat));
    // The three steps run in this order for every add: first the old places are cleared, then the
    // newcomer is put in, then the grade marks and head count are redrawn from the changed list.
    auto add = [&](const styanwu1Attr& r) {
        run([&] {
            yanwu1_del_owe(added(r), list);
            yanwu1_addpeop(added(r), list, 4);
            yanwu1_xing(list, 4);
        });
    };
    add(occupant(777, 5));
    EXPECT_FALSE(figureOn(3)) << "the old seat is cleared";
    EXPECT_EQ(name(3), " ");
    EXPECT_TRUE(figureOn(5));
    // A player already in the list is moved within his own row; no second row appears.
    EXPECT_EQ(list.stYanWuPlayerInfo[0].nPosition, 5u);
    add(occupant(444, 4, 2, "New"));
    EXPECT_EQ(name(4), "New");
    ASSERT_EQ(list.stYanWuPlayerInfo.size(), 5u);
    EXPECT_EQ(list.stYanWuPlayerInfo[1].idPlayer, 1u);
    // A row pushed off its seat becomes id 1 and moves to seat x 20: 4 x 20 = 80, which is outside
    // the nine seats and so no longer counted.
    EXPECT_EQ(list.stYanWuPlayerInfo[1].nPosition, 80u);
    EXPECT_EQ(list.stYanWuPlayerInfo[4].idPlayer, 444u);
    // Rows are counted, not distinct seats: one on seat 5, two on seat 6 and one on seat 4 make 4.
    EXPECT_EQ(countLabel(9891), "4" + L("str21081")) << "the vacated row holds no seat";
    // Freeing seat 6 names only player 999, yet the row of 555 on the same seat is vacated too.
    run([&] { yanwu1_del_peo(styanwu1delInfo{999, 2, 6}, list); });
    EXPECT_EQ(list.stYanWuPlayerInfo[2].idPlayer, 1u);
    EXPECT_EQ(list.stYanWuPlayerInfo[3].idPlayer, 1u) << "every row on the seat";
    EXPECT_FALSE(figureOn(6));
    // While the hero sits in another grade an add is another field's.
    list.stYanWuPlayerInfo = {occupant(kHero, 7, 3), occupant(777, 3)};
    // The hero's row has grade 3 and the newcomer grade 2, so neither the window nor the list may
    // change.
    add(occupant(333, 8, 2));
    EXPECT_FALSE(figureOn(8));
    EXPECT_EQ(list.stYanWuPlayerInfo.size(), 2u);
    // The hero added: his seat green, every other white.
    list.stYanWuPlayerInfo = {occupant(777, 3)};
    add(occupant(kHero, 2, 2, "Me"));
    EXPECT_EQ(nameColour(2), getColorGreen());
    EXPECT_EQ(nameColour(3), (ZUColor{255, 255, 255, 255}));
    // While the window is closed an add still vacates the taken seat but adds no row.
    run([] { yanwu1_close_wnd(); });
    add(occupant(666, 3));
    // Still two rows: 777 has been vacated to 3 x 20 = 60 and the hero is untouched, but 666 was
    // not added.
    ASSERT_EQ(list.stYanWuPlayerInfo.size(), 2u);
    EXPECT_EQ(list.stYanWuPlayerInfo[0].idPlayer, 1u);
    EXPECT_EQ(list.stYanWuPlayerInfo[0].nPosition, 60u);
}

// The expected experience is the whole number of 30 s periods times 10. The third case has 3300 s
// left and 4000 s collected: 3500 s make 116 periods, so 1160, and with 7500 s in all the second
// pack is due while the first is already collected.
TEST_F(Drill, TheRewardSideByItsArithmetic) {
    openField(2, {{777, 3}});
    struct Case {
        Award a;
        std::string exp, gift1, gift2, gift3;
        bool gift2Moved;
    } cases[] = {
        {{6, 10, 10800, 0}, "0", " ", " ", " ", false},
        {{6, 10, 0, 0}, "3600", "Iron Sword", "Steel Sword", "Silver Sword", false},
        {{6, 10, 10800 - 7500, 0, 3600, 7200, 10800, 4000}, "1160", " ", "Steel Sword", " ", true},
        {{6, 10, 10800 - 7500, 0}, "2500", "Iron Sword", "Steel Sword", " ", false},
        {{6, 10, 10800 - 9000, 0, 3600, 7200, 10800, 7200}, "600", " ", " ", " ", false},
        {{6, 10, 0, 0, 3600, 7200, 10800, 9000}, "600", " ", " ", "Silver Sword", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        openField(2, {{777, 3}});  // a fresh strip (the window stays; the labels are reset below)
        // A new field message keeps an open window with its old gift labels, so the window is
        // popped and built anew for each case. The requests sent by closing are then dropped.
        run([] { POP_TOP_CTRL(); });
        sentNumbers();
        openField(2, {{777, 3}});
        reply(kArena, awardBody(c.a));
        EXPECT_EQ(text("50051-13-30"), c.exp + L("str21094"));
        EXPECT_EQ(text("50051-13-31"), c.gift1);
        EXPECT_EQ(text("50051-13-32"), c.gift2);
        EXPECT_EQ(text("50051-13-33"), c.gift3);
        ASSERT_TRUE(node("50051-13-32"));
        ASSERT_TRUE(node("50051-13-31"));
        // Equal positions mean that the second pack has moved into the place of the first; this
        // happens only when the first was collected and the second is due.
        EXPECT_EQ(node("50051-13-32")->getPosition() == node("50051-13-31")->getPosition(), c.gift2Moved);
        auto cd = ZUTypeCast::castNodeToCountDownNode(node("50051-34-999"));
        ASSERT_TRUE(cd);
        EXPECT_EQ(cd->getCurTime(), static_cast<int>(c.a.sup));
    }
}

// Seat and loot times past the int range count down from the largest int, not from 0.
TEST_F(Drill, RewardTimesPastTheIntRangeCountFromTheLargestInt) {
    openField(2, {{777, 3}});
    // The first value is one more than the largest int, the second is the largest 32-bit value.
    // Each serves as both seat time and cool-down.
    for (uint32_t time : {2147483648u, 4294967295u}) {
        SCOPED_TRACE(time);
        reply(kArena, awardBody({6, 10, time, time}));
        auto seat = ZUTypeCast::castNodeToCountDownNode(node("50051-34-999"));
        auto loot = ZUTypeCast::castNodeToCountDownNode(node("50051-35-999"));
        ASSERT_TRUE(seat && loot);
        EXPECT_EQ(seat->getCurTime(), 2147483647);
        EXPECT_EQ(loot->getCurTime(), 2147483647);
    }
}

TEST_F(Drill, TheTickMovesExperienceAndTheCoolDownSwitchesButton15) {
    openField(2, {{777, 3}});
    reply(kArena, awardBody({6, 10, 0, 0}));
    // The timer belongs to the module, so the reference stays good across award infos and window
    // changes.
    const Timer& first = layerModule<yanwu1>()->m_rewardTick;
    EXPECT_TRUE(first.running());
    tick(30);
    // The full 10800 s plus one tick are 361 periods, so 3610, and 10830 is no longer below the
    // bound.
    EXPECT_EQ(text("50051-13-30"), "3610" + L("str21094"));
    EXPECT_FALSE(first.running()) << "the bound stops the tick";
    // A new award info starts the stopped tick again. With 3600 s left there is room for many more
    // ticks, so the later stop must come from closing.
    reply(kArena, awardBody({6, 10, 3600, 45}));
    EXPECT_EQ(text("50051-29"), L("str21082"));
    ASSERT_TRUE(ZUTypeCast::castNodeToCountDownNode(node("50051-35-999")));
    EXPECT_EQ(ZUTypeCast::castNodeToCountDownNode(node("50051-35-999"))->getCurTime(), 45);
    auto second = ZUTypeCast::as<ZUButton>(node("50051-15"));
    EXPECT_EQ(second->getTitle(), L("str21083"));
    press("50051-15");
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:73 u8:0"});
    // The bought attempts take the place of the count-down at once, although the cool-down is
    // still running.
    reply(kArena, BodyBuilder().u16(75).u32(9));
    EXPECT_EQ(text("50051-35"), "9") << "the count shows until the next tick";
    EXPECT_FALSE(node("50051-35-999"));
    tick(30);
    ASSERT_TRUE(ZUTypeCast::castNodeToCountDownNode(node("50051-35-999")));
    // One tick takes 45 down to 15, so the count-down returns over the 9.
    EXPECT_EQ(ZUTypeCast::castNodeToCountDownNode(node("50051-35-999"))->getCurTime(), 15);
    EXPECT_EQ(second->getTitle(), L("str21083"));
    tick(30);
    EXPECT_EQ(text("50051-29"), L("str21015"));
    // The next tick leaves -15: the stored 9 comes back and the button adds attempts again.
    EXPECT_EQ(text("50051-35"), "9");
    EXPECT_EQ(second->getTitle(), L("str21018"));
    press("50051-15");
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:75 u8:0"});
    const Timer& entry = layerModule<yanwu1>()->m_rewardTick;
    ASSERT_TRUE(entry.running());
    run([] { yanwu1_close_wnd(); });
    EXPECT_FALSE(entry.running()) << "closing cancels the tick";
}

TEST_F(Drill, TheLastFightsAreReplacedWhole) {
    openField(2, {{777, 3}});
    // Each pair holds the opponent's name and whether the fight was won, which selects the last
    // word of the line.
    auto fights = [](std::vector<std::pair<std::string, uint8_t>> list) {
        BodyBuilder b;
        b.u16(71).u8(static_cast<uint32_t>(list.size()));
        for (auto& [who, won] : list) b.u32(1).str("5m").u8(1).u32(2).str(who).u8(won).u32(0).u32(0);
        return b;
    };
    reply(kArena, fights({{"Ann", 1}, {"Bo", 0}}));
    auto list = ZUTypeCast::castNodeToListBox(node("50051-5454-3331"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->itemCount(), 2);
    EXPECT_EQ(text("50051-5454-3331-0-0"), "5m, " + L("str21084") + "*6Ann*0" + L("str21085") + ", " + L("str0532"));
    EXPECT_EQ(text("50051-5454-3331-1-0"), "5m, " + L("str21084") + "*6Bo*0" + L("str21085") + ", " + L("str0533"));
    reply(kArena, fights({}));
    // The pointer taken before the second message sees the change, so the same list box is emptied
    // and not replaced by a new one.
    EXPECT_EQ(list->itemCount(), 0);
}

TEST_F(Drill, ThePopupShowsOneOccupantAndChallengesTheSeat) {
    // Three kinds of row: another player without a guild, the hero himself, and a vacated row
    // still on seat 6.
    openField(2, {{777, 4, 2, 3, "", "Bob"}, {kHero, 2}, {1, 6}});
    press("50051-40");
    ASSERT_EQ(stackTags(), (std::vector<int>{50051, 12003}));
    EXPECT_EQ(text("12003-2-5"), "Bob");
    EXPECT_EQ(text("12003-2-7"), "30");
    EXPECT_EQ(text("12003-2-9"), L("str5001"));
    EXPECT_EQ(text("12003-2-13"), L("str21009"));
    for (auto [path, caption] : {std::pair{"12003-2-4", "str21057"}, {"12003-2-6", "str21058"}, {"12003-2-8", "str21059"},
                                 {"12003-2-10", "str21060"}, {"12003-2-777", "str0129"}})
        EXPECT_EQ(text(path), L(caption)) << path;
    ASSERT_TRUE(ZUTypeCast::as<ZUImage>(node("12003-2-3")));
    // Bob's class 3 selects this portrait.
    EXPECT_EQ(ZUTypeCast::as<ZUImage>(node("12003-2-3"))->getFile(), RES("img/new00629.png"));
    auto challenge = ZUTypeCast::as<ZUButton>(node("12003-2-20"));
    ASSERT_TRUE(challenge) << "the challenge button carries seat + 16";
    EXPECT_EQ(challenge->getTitle(), L("str21056"));
    press("12003-2-20");
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:67 u32:777"});
    press("12003-2-777");
    EXPECT_EQ(sentNumbers(), Texts{"1303 u16:11 u32:777 u32:0 str:\"\""});
    // At level 20 the same button that worked at 40 gives a message and sends nothing.
    host.hero().setLevel(20);
    press("12003-2-777");
    EXPECT_EQ(sentNumbers(), Texts{});
    EXPECT_EQ(host.messagesShown().back(), L("str0510"));
    run([] { POP_TOP_CTRL(); });
    // A vacated row (id 1) keeps its seat until an add moves it away: it opens the popup as any row does.
    press("50051-42");
    ASSERT_EQ(stackTags(), (std::vector<int>{50051, 12003}));
    EXPECT_EQ(text("12003-2-5"), "P");
    EXPECT_EQ(text("12003-2-13"), L("str21009"));
    EXPECT_TRUE(node("12003-2-1")) << "the view button carries the vacated id";
    EXPECT_TRUE(node("12003-2-22")) << "the challenge button carries seat 6 + 16";
    run([] { POP_TOP_CTRL(); });
    // The common field: the challenge greys, and refuses.
    openField(1, {{777, 4, 1, 9, "G"}, {kHero, 2, 1}});
    press("50051-40");
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("12003-2-20")));
    // Field mark 3, the common field's, turns the challenge button to the grey type; it can still
    // be pressed and then answers with a message.
    EXPECT_EQ(ZUTypeCast::as<ZUButton>(node("12003-2-20"))->getButtonType(), 3);
    EXPECT_EQ(text("12003-2-9"), "G");
    ASSERT_TRUE(ZUTypeCast::as<ZUImage>(node("12003-2-3")));
    EXPECT_EQ(ZUTypeCast::as<ZUImage>(node("12003-2-3"))->getFile(), "faceicon/311003.jp") << "class 9 keeps the first picture";
    press("12003-2-20");
    EXPECT_EQ(host.messagesShown().back(), L("str21089"));
    run([] { POP_TOP_CTRL(); });
    // Figure 38 is seat 2, the hero's own. Both refusals apply here, and the one for his own seat
    // must win.
    press("50051-38");
    press("12003-2-18");
    EXPECT_EQ(host.messagesShown().back(), L("str21063")) << "the hero's own seat first";
    EXPECT_EQ(sentNumbers(), Texts{});
}

// However the field goes, the occupant popup over it goes too: left standing, its challenge would
// ask for a seat of a field the hero has left.
TEST_F(Drill, ThePopupGoesWithItsFieldHoweverTheFieldCloses) {
    loadModules({"ActivitiesPrompted"});
    // The server's notice that the drill ground (activity 20, a world activity) runs or has ended.
    const auto announce = [this](uint8_t runs) { reply(1006, BodyBuilder().u16(1004).u32(20).u8(2).u8(runs)); };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"by name", [this] { host.callEntry("yanwu1_close_wnd"); }},
        {"by its button", [this] { press("50051-2-100"); }},
        {"by a map of the drill-field kind",
         [this] {
             // The map kind is changed only for this call and set back at once, because the next
             // case opens a field again.
             host.mapInfo().setMapKind(1073741824);
             run([] { yanwu_removeWindow(); });
             host.mapInfo().setMapKind(0);
         }},
        {"by the drill ground's end", [&] { announce(0); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        // The last way ends the drill ground, so every turn first announces that it is running.
        announce(1);
        openField(2, {{777, 4, 2, 3, "", "Bob"}, {kHero, 2}});
        press("50051-40");
        ASSERT_EQ(stackTags(), (std::vector<int>{50051, 12003}));
        close();
        EXPECT_EQ(stackTags(), std::vector<int>{});
        // Comparing the pointers is enough, since way refers to an entry of this same table. Only
        // the end of the drill ground closes the field without sending the two requests.
        EXPECT_EQ(sentNumbers(), (way == ways[3].first ? Texts{} : Texts{"1530 u16:69", "1530 u16:60"}));
        // Closes the busy indicator first, so that the failed press below can only mean that the
        // button is gone.
        idle();
        EXPECT_EQ(tryPress("12003-2-20"), "no node at 12003-2-20");
        EXPECT_EQ(sentNumbers(), Texts{}) << "no seize of a seat of the field left";
    }
}

TEST_F(Drill, ARefillOfThePopupRetagsBothButtons) {
    // Gives null when no button has the tag, which lets the test check that old tags have
    // disappeared.
    auto button = [this](int tag) { return ZUTypeCast::as<ZUButton>(node("12003-2-" + std::to_string(tag))); };
    // Two rows on seat 2: the popup is filled for each and shows the later one, with its tags.
    openField(2, {{600, 2, 2, 1, "", "A"}, {610, 2, 2, 1, "", "B"}, {kHero, 3}});
    press("50051-38");
    ASSERT_EQ(stackTags(), (std::vector<int>{50051, 12003}));
    EXPECT_EQ(text("12003-2-5"), "B");
    ASSERT_TRUE(button(610)) << "the view button carries B's id";
    ASSERT_TRUE(button(610));
    EXPECT_EQ(button(610)->getTitle(), L("str0129"));
    EXPECT_FALSE(button(600));
    ASSERT_TRUE(button(18)) << "the challenge button carries seat 2 + 16";
    press("12003-2-610");
    EXPECT_EQ(sentNumbers(), Texts{"1303 u16:11 u32:610 u32:0 str:\"\""});
    press("12003-2-18");
    // The challenge names the later row too, so the popup and the request agree on who holds the
    // seat.
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:67 u32:610"}) << "the later row of the seat";
    // Refilled while open for the hero's own seat on the common field.
    openField(1, {{600, 2, 1, 1, "", "A"}, {kHero, 3, 1, 2, "", "Me"}});
    // Called directly because the popup must stay open while it is filled again; 39 is the figure
    // tag of seat 3.
    run([] { yanwu_hero_show(39); });
    ASSERT_EQ(stackTags(), (std::vector<int>{50051, 12003})) << "one popup, refilled";
    EXPECT_EQ(text("12003-2-5"), "Me");
    ASSERT_TRUE(button(19)) << "the challenge button carries seat 3 + 16";
    EXPECT_FALSE(button(18));
    ASSERT_TRUE(button(static_cast<int>(kHero)));
    // The tag of the earlier occupant must be gone, or a press could still reach him.
    EXPECT_FALSE(button(610));
    press("12003-2-19");
    EXPECT_EQ(host.messagesShown().back(), L("str21063")) << "the hero's own seat, not the common field's refusal";
    EXPECT_EQ(sentNumbers(), Texts{});
}

}  // namespace
