/*
 * Feeds message bodies to the warlords' module, presses buttons by tag path and checks what comes
 * out: node texts, the window stack and the requests sent. A typical case sends a status with
 * warlords(), presses a path such as 6066-9-7 and compares takeRequests() with the expected type
 * and bytes. Captions are mostly compared with text keys, because a key given no text by
 * host.text().set shows as itself. Steps inside a case depend on their order: later ones build on
 * the flags, lists and drawn boxes that earlier ones left.
 */
#include "layer/contest/warlords.h"

#include "host/kit/item_tip.h"
#include "host/sys/text.h"
#include "layer/contest/contest_fixture.h"
#include "layer/framework/game_values.h"

namespace {

using Requests = std::vector<std::pair<uint16_t, std::vector<uint8_t>>>;

class WarlordsTest : public ContestTest {};

// A leader is name, points, streak, profession and id, so Ann's 300 and 9 land behind P and S.
// With two leaders the third place falls back to the str9309 text, and its portrait must stay dead
// because it has no player id to ask for.
TEST_F(WarlordsTest, StatusOpensTheWindowWithTheThreeLeadersAndTheJoinButton) {
    WarlordsStatus s;
    s.leaders = {{"Ann", 300, 9, 2, 41}, {"Bo", 200, 4, 3, 42}};
    host.text().set("str9271", "P");
    host.text().set("str9272", "S");
    warlords(s.body(1));
    ASSERT_EQ(stackTags(), std::vector<int>{6066});
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(boxText("6066-10-17"), "Ann_P300_S9");
    EXPECT_EQ(boxText("6066-10-18"), "Bo_P200_S4");
    EXPECT_EQ(boxText("6066-10-19"), "str9309");
    ASSERT_TRUE(button("6066-10-16"));
    EXPECT_FALSE(button("6066-10-16")->hasClickHandler()) << "no third leader";
    ASSERT_TRUE(button("6066-9-7"));
    EXPECT_EQ(button("6066-9-7")->getTitle(), "str20092");
    for (auto [path, caption] : {std::pair{"6066-4", "str20091"}, {"6066-5", "str20090"}, {"6066-9-6", "str9300"}, {"6066-11", "str9262"}})
        EXPECT_EQ(text(path), caption) << path;
    // Empties the record of sent messages, so that the count of 1 below belongs to the press
    // alone.
    takeSent();
    press("6066-10-15");  // the second leader
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, _MSG_PLAYERINFO);
    EXPECT_EQ(sent()[0].fields[1].value, 42u);
}

// Title and request both hang on the pairing flag and must change together: unset, the button
// reads str20092 and sends 9; set, it reads str9293 and sends 11. The bytes {9, 0} are the
// sub-action as a 16-bit value, low byte first.
TEST_F(WarlordsTest, PairingFlagDecidesTheJoinButtonOnEveryStatusRefresh) {
    openWarlords();
    press("6066-9-7");
    EXPECT_EQ(takeRequests(), (Requests{req(1627, {9, 0})}));
    warlords(BodyBuilder().u16(9));
    ASSERT_TRUE(button("6066-9-7"));
    EXPECT_EQ(button("6066-9-7")->getTitle(), "str9293");
    // Reply 15 keeps the pairing form, title and action together.
    warlords(WarlordsStatus{}.body(15));
    EXPECT_EQ(button("6066-9-7")->getTitle(), "str9293");
    press("6066-9-7");
    EXPECT_EQ(takeRequests(), (Requests{req(1627, {11, 0})}));
    EXPECT_FALSE(indicatorShown()) << "cancel shows no busy indicator";
    // Reply 1 puts it back to joining; 11 ends the pairing too.
    warlords(BodyBuilder().u16(9));
    warlords(WarlordsStatus{}.body(1));
    ASSERT_TRUE(button("6066-9-7"));
    EXPECT_EQ(button("6066-9-7")->getTitle(), "str20092");
    warlords(BodyBuilder().u16(9));
    // Since 15 redraws the button but leaves the flag alone, as checked above, the join title that
    // follows can only come from this 11.
    warlords(BodyBuilder().u16(11));
    warlords(WarlordsStatus{}.body(15));
    ASSERT_TRUE(button("6066-9-7"));
    EXPECT_EQ(button("6066-9-7")->getTitle(), "str20092");
    press("6066-9-7");
    EXPECT_EQ(takeRequests(), (Requests{req(1627, {9, 0})}));
}

// Both sub-actions carry the same status body. The second status also finds a 6066 already open,
// and the stack must still end with one, not two.
TEST_F(WarlordsTest, ReplyOneClosesTheWorldEventsWindowAndFifteenOpensWithoutIt) {
    pushWindowOf(50052);
    warlords(WarlordsStatus{}.body(15));
    EXPECT_EQ(stackTags(), (std::vector<int>{50052, 6066}));
    warlords(WarlordsStatus{}.body(1));
    EXPECT_EQ(stackTags(), std::vector<int>{6066});
}

// The window is removed by its tag, not by its close button, so both requests have to come from
// the removal itself. The vectors compare in order: 11 must go out before 13.
TEST_F(WarlordsTest, ClosingSendsCancelThenLeaveAndForgetsTheLists) {
    openWarlords();
    warlords(fights(7, {{1, "A", 2, "B", 1, 3, 0, 5, 1}}));
    run([] { removeWindowCtrlByTag(6066); });
    EXPECT_EQ(takeRequests(), (Requests{req(1627, {11, 0}), req(1627, {13, 0})}));
    EXPECT_FALSE(indicatorShown());
    auto* m = layerModule<WarlordsFighter>();
    EXPECT_TRUE(m->m_stPvpBattleInfoAll.empty());
    EXPECT_FALSE(m->m_stPvpWarInfo.has_value());
}

TEST_F(WarlordsTest, SubstituteOnHidesTheJoinButtonAndTheSwitchOnlyTells) {
    WarlordsStatus s;
    s.ai = 1;
    s.active = 3;
    host.resources().addVirtualFile("img/channelSetOpen.png");
    host.resources().addVirtualFile("img/channelSetClose.png");
    warlords(s.body(1));
    // The node must be present but invisible, which tells a hidden button from one that was not
    // built. The later status has to make it visible again.
    ASSERT_TRUE(node("6066-9-7"));
    EXPECT_FALSE(node("6066-9-7")->getIsVisible());
    EXPECT_EQ(text("6066-9-33"), "str9343");
    takeSent();
    press("6066-30-31");
    EXPECT_TRUE(sent().empty());
    // Off: the gate closed shows "str9342" and sends nothing.
    warlords(WarlordsStatus{}.body(15));
    press("6066-30-31");
    EXPECT_TRUE(sent().empty());
    ASSERT_TRUE(node("6066-9-7"));
    EXPECT_TRUE(node("6066-9-7")->getIsVisible());
}

TEST_F(WarlordsTest, RankPartsAppendAndTheLastOpensTheirWindow) {
    openWarlords();
    // Writes one rank part: part(2, 1, 2) holds ranks 1 and 2 with ids 101 and 102, part(3, 3, 1)
    // holds rank 3 with id 103. The three rows at the end show that the last part added to the
    // first instead of replacing it.
    auto part = [](uint32_t sub, uint32_t first, uint32_t n) {
        BodyBuilder b;
        b.u16(sub).u8(n);
        for (uint32_t i = 0; i < n; ++i) b.u32(first + i).str("N").u32(10).u32(2).u32(100 + first + i);
        return b;
    };
    warlords(part(2, 1, 2));
    EXPECT_EQ(node("4403"), nullptr);
    warlords(part(3, 3, 1));
    auto list = ZUTypeCast::castNodeToListBox(node("4403-10002-10012"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->itemCount(), 3);
    EXPECT_EQ(text("4403-10002-10009"), "str9288");
}

TEST_F(WarlordsTest, ReportPartsAboveTenAreDroppedAndOnlyAttackerLossesReport) {
    host.hero().setID(7);
    host.text().set("str9286", "%s ended %d +%d");
    host.text().set("str9292", "%s beat me +%d");
    host.text().set("str9284", "%s fell %d +%d");
    openWarlords();
    // One entry above kReportCap. This check has to come while the box is still undrawn: an
    // accepted part without lines would leave the empty-report text, not "".
    std::vector<Fight> eleven(11, Fight{7, "Me", 8, "Foe"});
    warlords(fights(6, eleven));
    EXPECT_EQ(boxText("6066-8-20"), "") << "a part of 11 is dropped unread";
    std::vector<Fight> ten(10, Fight{7, "Me", 8, "Foe", 0, 0, 4, 0, 2});
    warlords(fights(6, ten));
    std::string tenLines;
    for (int i = 0; i < 10; ++i) tenLines += "Foe ended 4 +2_";
    EXPECT_EQ(boxText("6066-8-20"), tenLines) << "a part of 10 reports every fight";
    // Seen by hero 7: the first loss ended a streak of 4 for +2, the second had a streak of only 1
    // and takes the plain text, and the third is Foe losing to the hero after 6 wins. The fourth
    // is skipped because its attacker won, the fifth because the hero is not in it.
    warlords(fights(6, {{7, "Me", 8, "Foe", 0, 0, 4, 0, 2},
                        {7, "Me", 9, "Kid", 0, 0, 1, 0, 1},
                        {8, "Foe", 7, "Me", 0, 6, 0, 3, 0},
                        {7, "Me", 8, "Foe", 1, 2, 0, 5, 0},
                        {3, "X", 4, "Y", 0, 2, 2, 1, 1}}));
    EXPECT_EQ(boxText("6066-8-20"), "Foe ended 4 +2_Kid beat me +1_Foe fell 6 +3_");
    warlords(fights(6, {{7, "Me", 8, "Foe", 1, 2, 0, 5, 0}}));
    EXPECT_EQ(boxText("6066-8-20"), "str9267str9303") << "no line: the empty-report text";
}

TEST_F(WarlordsTest, StreakTextsCapAtTen) {
    host.text().set("str9273", "%s:%d");
    host.text().set("str9289", "%s five %d");
    struct Case {
        uint32_t streak;
        std::string line;
    };
    // Below 2 there is no line, and 2 has no ending. From 10 on the ending stays str9281 while the
    // number goes on, so 12 still prints 12.
    for (const Case& c : {Case{0, ""}, Case{1, ""}, Case{2, "A:2"}, Case{3, "A:3str9274"}, Case{5, "A five 5str9276"},
                          Case{10, "A:10str9281"}, Case{12, "A:12str9281"}}) {
        std::string line;
        run([&] { line = getPvpStr("A", c.streak); });
        EXPECT_EQ(line, c.line) << c.streak;
    }
}

TEST_F(WarlordsTest, AdditionsGoInFrontAndTheBoxRedrawsOnlyOnAMapWithoutBattle) {
    host.text().set("str9273", "%s:%d");
    openWarlords();
    host.mapInfo().setMapKind(MAPTYPE_BATTLE_DISABLE);
    warlords(fights(7, {{1, "X", 2, "x", 1, 2}, {1, "Y", 2, "y", 1, 2}}));
    EXPECT_EQ(boxText("6066-8-22"), "X:2_Y:2_");
    host.mapInfo().setMapKind(0);
    // The list takes these three although the box stays as it was. The empty addition below proves
    // it: it brings nothing, yet its redraw shows them. Entries are put in front one by one, so A,
    // B, C come out as C, B, A.
    warlords(fights(8, {{1, "A", 2, "a", 1, 2}, {1, "B", 2, "b", 1, 2}, {1, "C", 2, "c", 1, 2}}));
    EXPECT_EQ(boxText("6066-8-22"), "X:2_Y:2_") << "a battle map keeps the box";
    host.mapInfo().setMapKind(MAPTYPE_BATTLE_DISABLE);
    warlords(fights(8, {}));
    EXPECT_EQ(boxText("6066-8-22"), "C:2_B:2_A:2_X:2_Y:2_");
    // Twelve entries show the first nine.
    std::vector<Fight> twelve;
    for (int i = 0; i < 12; ++i) twelve.push_back({1, std::string(1, static_cast<char>('a' + i)), 2, "z", 1, 2});
    // Twelve fights need two parts, as one may hold ten at most. Sub-action 7 replaces the earlier
    // list with a to j, then 8 puts k and l in front, leaving l, k and a to g as the nine shown.
    warlords(fights(7, std::vector<Fight>(twelve.begin(), twelve.begin() + 10)));
    warlords(fights(8, std::vector<Fight>(twelve.begin() + 10, twelve.end())));
    EXPECT_EQ(boxText("6066-8-22"), "l:2_k:2_a:2_b:2_c:2_d:2_e:2_f:2_g:2_");
}

TEST_F(WarlordsTest, AwardTiersFillTheListWithSlotTagsCountsAndOneLiveClaim) {
    openWarlords();
    BodyBuilder b;
    // A tier is the claim flag, lowest and highest rank, and a counted list of type and number.
    // Equal ranks print as "1", different ones as "2-10".
    b.u16(5).u8(2);
    b.u8(1).u32(1).u32(1).u8(2).u32(1).u32(25000).u32(102).u32(10000);
    // Type 1 appears twice on purpose: slot 2003 exists only if equal types keep separate slots.
    // Slot tags are (row + 1) * 1000 + place, so the third slot of row 1 is 2003.
    b.u8(0).u32(2).u32(10).u8(3).u32(1).u32(9999).u32(1).u32(5).u32(5).u32(30000);
    warlords(b);
    ASSERT_NE(node("6067"), nullptr);
    EXPECT_EQ(text("6067-5-6-0-2"), "1");
    EXPECT_EQ(text("6067-5-6-1-2"), "2-10");
    ASSERT_NE(node("6067-5-6-0-1001"), nullptr);
    // 25000 / 10000 gives 2 whole units, the rest is dropped. Exactly 10000 is not above the limit
    // and prints in full.
    EXPECT_EQ(text("6067-5-6-0-1001-1012"), "2str0285");
    EXPECT_EQ(text("6067-5-6-0-1002-1012"), "10000");
    ASSERT_NE(node("6067-5-6-1-2003"), nullptr);
    ASSERT_TRUE(button("6067-5-6-0-8"));
    // The claim flag picks the look: 1 gives button type 1, 0 gives type 3.
    EXPECT_EQ(button("6067-5-6-0-8")->getButtonType(), 1);
    ASSERT_TRUE(button("6067-5-6-1-8"));
    EXPECT_EQ(button("6067-5-6-1-8")->getButtonType(), 3);
    for (auto [path, caption] : {std::pair{"6067-3", "str9298"}, {"6067-4", "str9299"}, {"6067-5-6-0-8", "str6193"}, {"6067-5-6-1-8", "str6193"}})
        EXPECT_EQ(text(path), caption) << path;
    run([] { removeWindowCtrlByTag(6067); });
    EXPECT_TRUE(layerModule<WarlordsFighter>()->m_stPvpWarAwardInfo.empty());
}

}  // namespace
