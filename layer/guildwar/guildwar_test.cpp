// The guild-war replies, the bracket window 4223, the match report 4221 and the bet window 4224.
#include "host/kit/node.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/text_functions.h"
#include "layer/guildwar/guildwar.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// One entry of the pair table. In the message slot and wins are sent as one byte each, though they
// are held wider here.
struct Guild {
    uint32_t slot, id;
    std::string name;
    uint32_t wins;
};

// The helpers build the bodies of the two larger replies and turn slot, segment and box numbers
// into node paths of the bracket window.
class GuildWarTest : public LayerTest {
protected:
    void SetUp() override { startLayer(); }

    // Body of sub-action 15, the pair table. The argument last comes first in the body and carries
    // the champion's guild id; 0 names nobody.
    static BodyBuilder pairs(uint32_t flag, uint32_t round, uint32_t seconds, const std::vector<Guild>& guilds,
                             uint32_t last = 0) {
        BodyBuilder b;
        b.u16(15).u32(last).u8(flag).u8(round).u32(seconds).u8(static_cast<uint32_t>(guilds.size()));
        for (const Guild& g : guilds) b.u8(g.slot).u32(g.id).str(g.name).u8(g.wins);
        // With a count of 0 the handler still reads one entry, so a table without guilds must
        // carry one or it would count as cut short.
        if (guilds.empty()) b.u8(9).u32(99).str("Ghost").u8(4);  // the entry read past
        return b;
    }
    void openBracket() {
        run([] { armyGroupFight3_showArmyGroupFight3Wnd(); });
    }
    std::string segment(int tag) { return text("4223-" + std::to_string(tag)); }
    // The button layer of a box is tagged ten times the box number: box 309 is read at
    // "4223-309-3090".
    std::string box(int b) { return text("4223-" + std::to_string(b) + "-" + std::to_string(10 * b)); }
    std::string boxButton(int b, int tag) {
        return "4223-" + std::to_string(b) + "-" + std::to_string(10 * b) + "-" + std::to_string(tag);
    }
    // Body of sub-action 14, one side of a match report. All players of a call share one clan, and
    // the byte before the players is their number.
    static BodyBuilder side(uint32_t result, const std::string& name, const std::vector<std::pair<uint32_t, std::string>>& players,
                            uint32_t clan = 1) {
        BodyBuilder b;
        b.u16(14).u8(result).str(name).u8(3).u8(2).u8(static_cast<uint32_t>(players.size()));
        for (const auto& [id, who] : players) b.u32(id).u8(clan).str(who).u16(7);
        return b;
    }
    Texts names(const std::string& list) {
        // A missing list gives "no list" and an empty one gives no entries, so a test can tell the
        // two apart.
        Texts out;
        auto box = ZUTypeCast::castNodeToListBox(node(list));
        if (!box) return {"no list"};
        for (int i = 0; i < box->itemCount(); ++i) {
            auto label = ZUTypeCast::castNodeToLabel(box->getItemAtIndex(i)->getChildByTag(4));
            out.push_back(label ? label->getString() : "?");
        }
        return out;
    }
};

// ---- the replies

TEST_F(GuildWarTest, EverySubActionClosesTheIndicatorAndOnlyFourteenFifteenAndEighteenOpenWindows) {
    // None of these sub-actions opens a window, and 77 stands for a number outside the handled
    // ones.
    for (uint32_t sub : {10u, 11u, 16u, 17u, 19u, 20u, 77u}) {
        // The indicator is shown anew before each reply, otherwise its absence afterwards would
        // prove nothing.
        run([] { openWaitWnd(); });
        BodyBuilder b;
        b.u16(sub).u8(0).u32(1);
        reply(_MSG_SYNWAR, b);
        EXPECT_FALSE(indicatorShown()) << sub;
        EXPECT_TRUE(stackTags().empty()) << sub;
    }
    run([] { openWaitWnd(); });
    // Even a message too short to hold a sub-action has to close the indicator.
    reply(_MSG_SYNWAR);  // no body at all
    EXPECT_FALSE(indicatorShown());
    run([] { openWaitWnd(); });
    reply(_MSG_SYNWAR, side(0, "Tigers", {{1, "Ann"}}));  // a war report opens without the bracket
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(stackTags(), std::vector<int>{4221});
}

TEST_F(GuildWarTest, APairTableOfNoGuildReadsOneEntryPastAndOfSixteenReadsSixteen) {
    openBracket();
    reply(_MSG_SYNWAR, pairs(2, 0, 0, {}));
    EXPECT_EQ(text("4223-109-2"), "");  // the entry read past (slot 9) paints nothing
    // No guild has won here, so the segment keeps its unlit picture.
    EXPECT_EQ(segment(1003), RES("tribe/new00816.pn"));

    std::vector<Guild> all;
    for (uint32_t i = 1; i <= 16; ++i) all.push_back({i, 700 + i, "G" + std::to_string(i), 0});
    BodyBuilder b = pairs(2, 0, 0, all);
    // The count byte was written as 16 when the table was built, so this entry lies behind the end
    // the handler should read to.
    b.u8(1).u32(999).str("Extra").u8(4);  // a seventeenth entry is not part of the table
    reply(_MSG_SYNWAR, b);
    for (uint32_t i = 1; i <= 16; ++i) EXPECT_EQ(text("4223-" + std::to_string(100 + i) + "-2"), "G" + std::to_string(i));
    EXPECT_EQ(segment(1001), RES("tribe/new00816.pn"));

    // Cut short: nothing of it is painted.
    BodyBuilder cut;
    // The count promises two guilds, but the body ends after the second one's slot byte. Slot 1
    // keeps "G1", which shows that the complete first entry was not painted either.
    cut.u16(15).u32(0).u8(2).u8(0).u32(0).u8(2).u8(1).u32(5).str("Cut").u8(1).u8(2);
    reply(_MSG_SYNWAR, cut);
    EXPECT_EQ(text("4223-101-2"), "G1");
}

TEST_F(GuildWarTest, EachWinLightsTheNextSegmentOfTheSlotsPathAndNoMoreThanFour) {
    struct Case {
        uint32_t slot, wins;
        std::vector<int> lit, unlit;
    };
    // In each case lit holds the segments in the order of the wins: slot 5 with three wins lights
    // 1002, then 1105, then 1007, and leaves 15 unlit. Slot 3 with nine wins stops after its
    // fourth segment.
    const std::vector<Case> cases{
        {1, 1, {1001}, {1005}},
        {5, 3, {1002, 1105, 1007}, {15}},
        {16, 2, {1304, 1306}, {1307}},
        {4, 4, {1301, 1205, 1207, 1208}, {}},
        {3, 9, {1101, 1005, 1007, 15}, {}},
    };
    // The picture depends on how far along the path the segment lies, not on the slot.
    const char* litByLevel[] = {"tribe/new00817.png", "tribe/new00819.png", "tribe/new00821.png", "tribe/new00823.png"};
    for (const Case& c : cases) {
        openBracket();
        reply(_MSG_SYNWAR, pairs(2, 0, 0, {{c.slot, 50, "Wolves", c.wins}}));
        for (size_t k = 0; k < c.lit.size(); ++k)
            EXPECT_EQ(RES(segment(c.lit[k])), RES(litByLevel[k])) << c.slot << " " << c.lit[k];
        // An unlit picture's name ends in ".pn" and a lit one's in ".png", so the last letter
        // tells them apart.
        for (int u : c.unlit) EXPECT_EQ(text("4223-" + std::to_string(u)).back(), 'n') << c.slot << " " << u;
        // The window is removed after each case so that lit segments do not carry over to the next
        // one.
        run([] { REMOVE_CTRL_BY_TAG(4223); });
    }
    // The quarters keep their orientation when lit.
    openBracket();
    // Slots 3, 2 and 4 each have one win, which concerns the first segment of their paths in three
    // different quarters.
    reply(_MSG_SYNWAR, pairs(2, 0, 0, {{3, 1, "A", 1}, {2, 2, "B", 1}, {4, 3, "C", 1}}));
    ASSERT_TRUE(ZUTypeCast::castNodeToImage(node("4223-1101")));
    EXPECT_TRUE(ZUTypeCast::castNodeToImage(node("4223-1101"))->getFlipY());
    ASSERT_TRUE(ZUTypeCast::castNodeToImage(node("4223-1201")));
    EXPECT_TRUE(ZUTypeCast::castNodeToImage(node("4223-1201"))->getFlipX());
    ASSERT_TRUE(ZUTypeCast::castNodeToImage(node("4223-1301")));
    EXPECT_EQ(ZUTypeCast::castNodeToImage(node("4223-1301"))->getTransform(), 3);
    ASSERT_TRUE(ZUTypeCast::castNodeToImage(node("4223-1001")));
    // Slot 1 is not in this table; its quarter is the one drawn without a turn or flip.
    EXPECT_EQ(ZUTypeCast::castNodeToImage(node("4223-1001"))->getTransform(), 0);
}

// ---- the bracket's status

TEST_F(GuildWarTest, StatusLinesAndBoxesFollowTheRoundThenTheFlag) {
    struct Case {
        uint32_t flag, round;
        std::string bottom, top;
        std::vector<std::pair<int, std::string>> boxes;
        bool enter;
    };
    // With flag 2 the round moves the boxes on: box 312 shows "str3188" in round 1 and "str3191"
    // in round 2. Another flag can override that: box 313 shows "str3191" in round 2 when the flag
    // is 3.
    const std::vector<Case> cases{
        {0, 0, "str3192", "str3236", {{301, "str6094"}, {314, "str6094"}, {315, "str6094"}}, false},
        {1, 3, "str3240", "str3280", {{301, "str3191"}, {314, "str3191"}, {315, "str3188"}}, true},
        {2, 0, "str3193", "str3273", {{308, "str3188"}, {309, "str6094"}}, false},
        {2, 1, "str3194", "str3272", {{308, "str3191"}, {312, "str3188"}}, false},
        {2, 2, "str3195", "str3271", {{312, "str3191"}, {313, "str3188"}}, false},
        {2, 4, "str3197", "str3235", {{314, "str3191"}, {315, "str6094"}}, false},
        {3, 2, "str3276", "str3276", {{313, "str3191"}, {315, ""}}, false},
        {4, 4, "str3197", "str3277", {{301, "str3191"}, {315, ""}}, false},
    };
    for (const Case& c : cases) {
        openBracket();
        reply(_MSG_SYNWAR, pairs(c.flag, c.round, 0, {}));
        EXPECT_EQ(text("4223-3"), L(c.bottom)) << c.flag << "/" << c.round;
        EXPECT_EQ(text("4223-6"), L(c.top)) << c.flag << "/" << c.round;
        for (const auto& [b, key] : c.boxes) EXPECT_EQ(box(b), L(key)) << c.flag << "/" << c.round << " box " << b;
        auto enter = ZUTypeCast::castNodeToButton(node("4223-2"));
        EXPECT_EQ(enter->getButtonType(), c.enter ? ZUButton::EnumBtnType9Atlas : ZUButton::EnumBtnTypeAsh);
        // The two properties go together: the greyed button has its touch forced, the usable one
        // has not.
        EXPECT_EQ(enter->getTouchForce(), !c.enter);
        // Clears what was sent before, so that the next check sees the press alone.
        takeSentNumbers();
        press("4223-2");
        EXPECT_EQ(sentNumbers(), c.enter ? Texts{"1176 u16:11"} : Texts{}) << c.flag;
        // Removing the window by its tag is enough to send the closing message; no press on a
        // close button is needed.
        run([] { REMOVE_CTRL_BY_TAG(4223); });
        EXPECT_EQ(sentNumbers(), Texts{"1176 u16:17"});  // closing, without the indicator
        EXPECT_FALSE(indicatorShown());
    }
}

TEST_F(GuildWarTest, TheChampionNamesTheFinalBoxOnceTheContestHasEnded) {
    openBracket();
    // Guild 60 is named as champion and stands in slot 2, so slot 102 gets the highlight and slot
    // 101 gets none despite its three wins.
    reply(_MSG_SYNWAR, pairs(4, 4, 0, {{2, 60, "Lions", 4}, {1, 61, "Bears", 3}}, 60));
    EXPECT_EQ(box(315), "Lions");
    EXPECT_EQ(RES(text("4223-102-1")), RES("tribe/new00830.png"));  // the highlight on the named guild
    EXPECT_EQ(node("4223-101-1"), nullptr);
}

TEST_F(GuildWarTest, BoxTapsAskForTheGuildThatNamesTheirMatch) {
    openBracket();
    // Slots 1 and 3 meet in box 309, slots 2 and 4 in box 310. The entries are sent out of slot
    // order, so the result cannot rest on their order in the message.
    reply(_MSG_SYNWAR, pairs(2, 1, 0, {{1, 11, "A", 1}, {3, 13, "B", 0}, {2, 12, "C", 1}, {4, 14, "D", 1}, {5, 15, "E", 0}}));
    sentNumbers();
    // In these later boxes the button has the box's own number as its tag, and the guild to ask
    // for is worked out from the wins.
    press(boxButton(309, 309));  // a bet: slot 1 has more wins
    EXPECT_EQ(sentNumbers(), Texts{"1176 u16:18 u32:11"});
    press(boxButton(310, 310));  // equal wins: slot 4
    EXPECT_EQ(sentNumbers(), Texts{"1176 u16:18 u32:14"});
    // A first-round box has the slot number as its button tag: 5 in box 303. The request carries
    // round 0 and guild 15, which is painted in slot 5.
    press(boxButton(303, 5));  // a report of a first-round match by its upper slot
    EXPECT_EQ(sentNumbers(), Texts{"1176 u16:14 u8:0 u32:15"});
    // Nothing may be sent without a guild id; the player gets a message instead, with a different
    // text for a report than for a bet.
    press(boxButton(305, 9));  // nobody painted in slot 9
    EXPECT_EQ(sentNumbers(), Texts{});
    EXPECT_EQ(takeMessages(), Texts{L("str3238")});
    press(boxButton(311, 311));
    EXPECT_EQ(takeMessages(), Texts{L("str3237")});

    // Slot 7 with two wins names the match of box 313, and the request now carries 2 where the
    // first-round report carried 0. Two wins are not enough for the final in box 315.
    reply(_MSG_SYNWAR, pairs(2, 3, 0, {{7, 17, "F", 2}}));
    press(boxButton(313, 313));  // a semi-final report: an odd slot with two wins
    EXPECT_EQ(sentNumbers(), Texts{"1176 u16:14 u8:2 u32:17"});
    press(boxButton(315, 315));  // the final's bet: nobody with three wins
    EXPECT_EQ(takeMessages(), Texts{L("str3237")});

    reply(_MSG_SYNWAR, pairs(0, 0, 0, {}));  // preparation: the boxes do nothing
    press(boxButton(301, 1));
    // In this state the press gives neither a request nor a message, unlike the presses above that
    // found no guild.
    EXPECT_EQ(sentNumbers(), Texts{});
    EXPECT_EQ(takeMessages(), Texts{});
}

TEST_F(GuildWarTest, ABetOrAReportTheBracketAskedOpensNothingOnceTheBracketHasClosed) {
    // After the two leading numbers the bet body holds two guilds, each with id, name and two
    // bytes.
    const BodyBuilder bet = BodyBuilder().u16(18).u32(80000).u8(3).u32(11).str("A").u8(4).u8(20).u32(14).str("D").u8(5).u8(25);
    const BodyBuilder report = side(1, "A", {{501, "Ann"}});
    // The three steps are to ask, to close the bracket and to answer. The answers are tried with
    // the bracket standing and again after it has closed.
    const AnswerStacks stacks = answerTwice(
        [this] {
            openBracket();
            reply(_MSG_SYNWAR, pairs(2, 1, 0, {{1, 11, "A", 1}, {3, 13, "B", 0}, {2, 12, "C", 1}, {4, 14, "D", 1}, {5, 15, "E", 0}}));
            sentNumbers();
            // Both requests are sent before either answer comes, so the bracket has a bet and a
            // report outstanding at once.
            press(boxButton(309, 309));
            EXPECT_EQ(sentNumbers(), Texts{"1176 u16:18 u32:11"});
            press(boxButton(303, 5));
            EXPECT_EQ(sentNumbers(), Texts{"1176 u16:14 u8:0 u32:15"});
        },
        [this] { run([] { REMOVE_CTRL_BY_TAG(4223); }); },
        [&] {
            reply(_MSG_SYNWAR, bet);
            reply(_MSG_SYNWAR, report);
        });
    // The answers open above the bracket in the order they arrive, the bet first and the report
    // second.
    EXPECT_EQ(stacks.whileOpen, (std::vector<int>{4223, 4224, 4221}));
    EXPECT_EQ(stacks.afterClose, std::vector<int>{});
    // Unasked, the server's bet record still opens its window.
    reply(_MSG_SYNWAR, bet);
    // The same body that was dropped a moment ago now opens the window, so a dropped answer must
    // not block the records after it.
    EXPECT_EQ(stackTags(), std::vector<int>{4224});
}

TEST_F(GuildWarTest, ASlotAsksForItsGuildAndRepaintingKeepsOneName) {
    openBracket();
    // The same table is sent twice so that the second painting meets a slot that is already
    // filled.
    reply(_MSG_SYNWAR, pairs(2, 0, 0, {{6, 4242, "Owls", 0}}));
    reply(_MSG_SYNWAR, pairs(2, 0, 0, {{6, 4242, "Owls", 0}}));
    ASSERT_TRUE(node("4223-106"));
    // If repainting added new children without taking the old ones away, the count would be higher
    // than two.
    EXPECT_EQ(node("4223-106")->getChildrenCount(), 2u);  // the name and the touch area
    sentNumbers();
    // The touch area is tagged with the guild's id, so the path changes with the guild in the
    // slot. One tap sends two requests about that guild.
    press("4223-106-4242");
    EXPECT_EQ(takeSentNumbers(), (Texts{"1613 u16:57 u32:4242", "1613 u16:58 u32:4242"}));
    EXPECT_TRUE(indicatorShown());
}

TEST_F(GuildWarTest, ACountDownOnlyForOneToThreeThousandFiveHundredNinetyNineSeconds) {
    openBracket();
    // An hour is just outside the range and shows no clock; 3599 seconds is the largest value that
    // does.
    reply(_MSG_SYNWAR, pairs(2, 0, 3600, {}));
    EXPECT_EQ(node("4223-7-888"), nullptr);
    reply(_MSG_SYNWAR, pairs(2, 0, 3599, {}));
    auto clock = node("4223-7-888");
    ASSERT_NE(clock, nullptr);
    reply(_MSG_SYNWAR, pairs(2, 0, 0, {}));
    // The node itself is compared, not its text: 0 seconds leaves the running clock in place,
    // while a new time in range puts another node there. Holding the old node keeps its address
    // from being used again.
    EXPECT_EQ(node("4223-7-888"), clock);  // a running count-down goes on
    reply(_MSG_SYNWAR, pairs(2, 0, 1, {}));
    EXPECT_NE(node("4223-7-888"), clock);
}

TEST_F(GuildWarTest, APairTableWhileTheBracketIsClosedIsDroppedAndOpeningTwiceSendsNothing) {
    // This table comes before the window exists and is not kept for later: after opening, box 301
    // still has no button.
    reply(_MSG_SYNWAR, pairs(2, 0, 0, {{1, 11, "A", 1}}));
    EXPECT_TRUE(stackTags().empty());
    openBracket();
    openBracket();
    EXPECT_EQ(stackTags(), std::vector<int>{4223});
    EXPECT_EQ(takeSentNumbers(), Texts{});
    // A non-empty answer from tryPress means that the press could not be made.
    EXPECT_NE(tryPress(boxButton(301, 1)), "");  // nothing painted, no button yet
}

TEST_F(GuildWarTest, TheCampaignReportAsksForWarView) {
    run([] { armyGroupFight3_sendLookReport(); });
    EXPECT_EQ(sentNumbers(), Texts{"1176 u16:20"});
}

// ---- the match report

TEST_F(GuildWarTest, ReportColumnsFirstRecordLeftAnotherGuildRightPartsAppendedWithNumbersRunningOn) {
    // Ten players fill the first part, so the next part's player has to become number 11.
    std::vector<std::pair<uint32_t, std::string>> ten;
    for (uint32_t i = 1; i <= 10; ++i) ten.push_back({i, "L" + std::to_string(i)});
    // The first record fixes the left column's guild. Later parts are sorted by name: "Tigers"
    // goes left, while "Wolves" and also "Hawks", a third name, go right.
    reply(_MSG_SYNWAR, side(0, "Tigers", ten));
    reply(_MSG_SYNWAR, side(2, "Wolves", {{21, "W1"}}));
    reply(_MSG_SYNWAR, side(1, "Tigers", {{11, "L11"}}));
    reply(_MSG_SYNWAR, side(1, "Hawks", {{31, "H1"}}));
    EXPECT_EQ(text("4221-2-4-5"), "Tigers");
    EXPECT_EQ(text("4221-2-4-10"), "Wolves");
    EXPECT_EQ(text("4221-2-3-20"), L("str3205"));
    for (auto [path, caption] : {std::pair{"4221-2-18", "str3176"}, {"4221-2-19", "str3204"}}) EXPECT_EQ(text(path), L(caption)) << path;
    EXPECT_EQ(names("4221-2-4-9").size(), 11u);
    EXPECT_EQ(names("4221-2-4-9").back(), "L11");
    EXPECT_EQ(names("4221-2-4-14"), (Texts{"W1", "H1"}));
    // The header still counts the 10 players of the first part although the list now has 11 rows.
    EXPECT_EQ(text("4221-2-4-6"), formatText(L("str3222"), 10));  // a later part changes no header
    EXPECT_EQ(RES(text("4221-2-4-17")), RES("tribe/new00829.png"));
    // The extra child is on picture 17 and absent on picture 16, so the two sides are marked
    // differently.
    EXPECT_EQ(RES(text("4221-2-4-17-1")), RES("tribe/new00832.png"));
    EXPECT_EQ(node("4221-2-4-16-1"), nullptr);
    // The eleventh row's place shows 11.
    ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("4221-2-4-9")));
    // Rows count from 0, so index 10 is the eleventh.
    auto row11 = ZUTypeCast::castNodeToListBox(node("4221-2-4-9"))->getItemAtIndex(10);
    ASSERT_TRUE(row11);
    ASSERT_TRUE(row11->getChildByTag(3));
    ASSERT_TRUE(row11->getChildByTag(3)->getChildByTag(1));
    // The two children are the two digits of 11.
    EXPECT_EQ(row11->getChildByTag(3)->getChildByTag(1)->getChildrenCount(), 2u);

    layer->host().hero().setLevel(40);
    takeSentNumbers();
    // Row 1 of the right column came in a later part than row 0, so this checks that appended rows
    // keep their own player ids.
    select("4221-2-4-14", 1);  // the second row of the right column: H1
    const Texts asked = sentNumbers();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find(" u32:31"), std::string::npos) << asked[0];
    select("4221-2-4-9", 10);  // the part appended to the left column: L11
    const Texts again = sentNumbers();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NE(again[0].find(" u32:11"), std::string::npos) << again[0];

    // Closing forgets which guild was on the left: "Wolves", on the right before, now comes first
    // and takes the left column.
    run([] { REMOVE_CTRL_BY_TAG(4221); });
    reply(_MSG_SYNWAR, side(1, "Wolves", {}));
    EXPECT_EQ(text("4221-2-4-5"), "Wolves");
    EXPECT_EQ(text("4221-2-3-20"), L("str3221"));
    // No entries, rather than "no list", means that the list was built although the side has no
    // players.
    EXPECT_EQ(names("4221-2-4-9"), Texts{});
}

TEST_F(GuildWarTest, PortraitsByProfession) {
    // Values 0 and 6 share one picture but not its scale: 6 is drawn at full size and 0 at 0.6.
    const std::vector<std::pair<uint32_t, std::string>> cases{
        {0, "faceicon/311004.jp"}, {2, "faceicon/311003.jp"}, {3, "faceicon/311001.jp"},
        {4, "faceicon/311002.jp"}, {5, "faceicon/311005.jp"}, {6, "faceicon/311004.jp"}};
    for (const auto& [clan, face] : cases) {
        reply(_MSG_SYNWAR, side(0, "T", {{1, "A"}}, clan));
        ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("4221-2-4-9")));
        auto row = ZUTypeCast::castNodeToListBox(node("4221-2-4-9"))->getItemAtIndex(0);
        auto image = ZUTypeCast::castNodeToImage(row->getChildByTag(2));
        EXPECT_EQ(image->getFile(), RES(face)) << clan;
        EXPECT_DOUBLE_EQ(image->getScaleX(), clan >= 6 ? 1.0 : 0.6) << clan;
        // Without closing, the next part for guild "T" would be appended to the same column, and
        // row 0 would still show the first case's portrait.
        run([] { REMOVE_CTRL_BY_TAG(4221); });
    }
}

// ---- the bet

TEST_F(GuildWarTest, TheBetIsOnTheFirstGuildUntilTheSecondIsChosenAndEveryPressSendsOne) {
    BodyBuilder body;
    // The first number is shown as it is, the second behind the text "str3187"; then come the two
    // guilds, 501 on the left and 502 on the right.
    body.u16(18).u32(80000).u8(3).u32(501).str("Tigers").u8(4).u8(20).u32(502).str("Wolves").u8(5).u8(25);
    reply(_MSG_SYNWAR, body);
    EXPECT_EQ(text("4224-1-2-11"), "80000");
    EXPECT_EQ(text("4224-1-2-12"), L("str3187") + "3");
    EXPECT_EQ(text("4224-1-2-5-18"), "Wolves");
    // Node 999 is hidden on the chosen guild and visible on the other one, so this shows 501 as
    // chosen from the start.
    ASSERT_TRUE(node("4224-1-2-4-999"));
    EXPECT_FALSE(node("4224-1-2-4-999")->getIsVisible());
    ASSERT_TRUE(node("4224-1-2-5-999"));
    EXPECT_TRUE(node("4224-1-2-5-999")->getIsVisible());
    Texts sent;
    // Collects the requests over several presses, because reading them with sentNumbers also
    // empties the record.
    auto bet = [&] {
        press("4224-1-2-7");
        for (const std::string& r : sentNumbers()) sent.push_back(r);
    };
    // The window stays open after a bet, and the same choice may be sent again.
    bet();
    bet();
    EXPECT_EQ(sent, (Texts{"1176 u16:19 u8:0 u32:501", "1176 u16:19 u8:0 u32:501"}));
    sent.clear();
    // A guild is chosen by the button tagged with its id. Choosing sends nothing itself; the id
    // goes out with the next bet.
    press("4224-1-2-5-502");
    ASSERT_TRUE(node("4224-1-2-4-999"));
    EXPECT_TRUE(node("4224-1-2-4-999")->getIsVisible());
    bet();
    press("4224-1-2-4-501");
    // Pressing the chosen guild again must not switch to the other one, as the last bet on 501
    // shows.
    press("4224-1-2-4-501");  // already chosen
    bet();
    EXPECT_EQ(sent, (Texts{"1176 u16:19 u8:0 u32:502", "1176 u16:19 u8:0 u32:501"}));
    BodyBuilder other;
    other.u16(18).u32(1).u8(1).u32(7).str("X").u8(1).u8(1).u32(8).str("Y").u8(1).u8(1);
    // A record with other values must not overwrite a standing window, where it would change the
    // guilds under the player's choice.
    reply(_MSG_SYNWAR, other);  // dropped while open
    EXPECT_EQ(text("4224-1-2-11"), "80000");
}

}  // namespace
