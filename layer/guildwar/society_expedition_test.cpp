// The guild expedition window: the boss list in parts, the rows' texts and buttons, the update,
// the tab change and the return from a boss fight.
#include "layer/guildwar/expedition.h"
#include "layer/guildwar/expedition_fixture.h"
#include "layer/guildwar/guildwar.h"
#include "tests/support/case_version.h"

#include <string>
#include <vector>

namespace {

// Each test builds server messages byte by byte, delivers them through the fixture and then looks
// at the window's nodes, the requests sent and the messages shown. The boss record below supplies
// defaults for a boss that can be called, and part() turns such records into a list message in the
// order the module reads them. Texts that a test has not set appear as their keys, so expected
// strings contain names such as "str3268".
struct Boss {
    uint32_t type;
    std::string name;
    uint32_t state = 1;
    uint32_t calls = 0, maxCalls = 2;
    uint32_t life = 500, maxLife = 1000;
    uint32_t week = 0;
    uint32_t cost = 9999;
};

class ExpeditionTest : public ExpeditionFixture {
protected:
    // A count of 0xFFFF stands for the real number of records; any other value is written as
    // given, which lets a test announce more records than it sends.
    static BodyBuilder part(uint32_t sub, const std::vector<Boss>& bosses, uint32_t count = 0xFFFF) {
        BodyBuilder b;
        b.u16(sub).u32(300).u32(40).u16(count == 0xFFFF ? static_cast<uint32_t>(bosses.size()) : count);
        // Values not taken from the record are fixed: level 30, 5 fights used of 3, portrait 1 and
        // background 2.
        for (const Boss& x : bosses)
            b.u32(x.type).u8(x.week).u16(30).u32(x.cost).u8(5).u8(3).u8(x.calls).u8(x.maxCalls).u32(x.life).u32(x.maxLife).u8(
                 x.state).u32(1).u32(2).str(x.name);
        return b;
    }
    std::shared_ptr<ZUListBox> rows() const { return listAt("4419-1-0-100-3"); }
    int shown() const { return shownAt("4419-1-0-100-3"); }
    // Counts from 0, as the list box does, and steps from the item's holder to the row panel
    // inside it.
    NodePtr row(int i) const {
        auto l = rows();
        NodePtr h = l ? l->getItemAtIndex(i) : nullptr;
        return h ? h->getChildByTag(1) : nullptr;
    }
    std::string bossText(int i) const {
        auto r = row(i);
        auto box = r ? ZUTypeCast::castNodeToTextbox(r->getChildByTag(5)) : nullptr;
        return box ? box->getText() : "?";
    }
    // The tag counts rows from 1, hence i + 1. A locked row gives null.
    std::shared_ptr<ZUButton> action(int i) const {
        auto r = row(i);
        return r ? ZUTypeCast::castNodeToButton(r->getChildByTag(1000 * (i + 1))) : nullptr;
    }
    void pressAction(int i) {
        auto b = action(i);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(b);
        host.call([b] { b->click(); });
    }
};

// Three bosses in the first part and two in the last make five rows; the list after that must
// replace them and not reach six.
TEST_F(ExpeditionTest, PartsAppendAndTheLastOpensTheWindow) {
    run([] { SocietyExpedition_sendOpenWndMsg(); });
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:87"});
    reply(_MSG_TRIBE, part(87, {{11, "A"}, {12, "B"}, {13, "C"}}));
    EXPECT_FALSE(node("4419")) << "a part leaves the window alone";
    reply(_MSG_TRIBE, part(88, {{14, "D"}, {15, "E"}}));
    ASSERT_TRUE(node("4419"));
    EXPECT_EQ(shown(), 5);
    EXPECT_EQ(text("4419-1-0-100-2"), "str3487");
    reply(_MSG_TRIBE, part(88, {{21, "X"}}));
    EXPECT_EQ(shown(), 1) << "after the last part a new list starts";
    EXPECT_EQ(stackTags(), std::vector<int>{4419}) << "refilled, not pushed again";
    // Only one record follows the count of 201, yet even that one must not be read.
    reply(_MSG_TRIBE, part(88, {{21, "X"}}, 201));
    EXPECT_EQ(shown(), 0) << "a count above 200 reads nothing";
}

// Tests both sides of the limit with complete data, so the empty second list can come only from
// the count and not from missing bytes.
TEST_F(ExpeditionTest, APartOf200BossesIsReadAndOneOf201ReadsNone) {
    std::vector<Boss> bosses;
    for (uint32_t i = 1; i <= 201; ++i) bosses.push_back({i, "B" + std::to_string(i)});
    reply(_MSG_TRIBE, part(88, std::vector<Boss>(bosses.begin(), bosses.begin() + 200)));
    ASSERT_TRUE(node("4419"));
    EXPECT_EQ(shown(), 200);
    // The last row is checked by name, since the number of rows alone would not show that the
    // right records were read.
    EXPECT_NE(bossText(199).find("B200"), std::string::npos) << bossText(199);
    reply(_MSG_TRIBE, part(88, bosses));
    EXPECT_EQ(shown(), 0) << "201 whole records, none of them read";
}

TEST_F(ExpeditionTest, ShortFormsAndCosts) {
    struct Case {
        uint32_t v;
        std::string want;
    };
    // The values lie on the edges where the form changes. 100001 shows the rounding up, and
    // 99999999 still counts in ten thousands, one below the switch to the larger unit.
    for (const Case& c : std::vector<Case>{{99999, "99999"},
                                           {100000, "10str0285"},
                                           {100001, "11str0285"},
                                           {99999999, "10000str0285"},
                                           {100000000, "1str0284"}})
        EXPECT_EQ(expeditionShortNumber(c.v), c.want) << c.v;
    // 15000 keeps its fraction, while 10000 and 20000 show no point at all.
    for (const Case& c : std::vector<Case>{{9999, "9999"}, {10000, "1str0285"}, {15000, "1.5str0285"}, {20000, "2str0285"}})
        EXPECT_EQ(expeditionCostText(c.v), c.want) << c.v;
    EXPECT_EQ(SocietyExpedition_setColour(3), "*8");
    EXPECT_EQ(SocietyExpedition_setColour(9), "*0");
}

// Starts with one row of each kind: fight, locked, and call with 2 of 2 calls used and no life.
// Updates then move the rows between these states.
TEST_F(ExpeditionTest, RowsCallFightAndLock) {
    // A text with a placeholder is needed here; the bare key would not show whether the cost was
    // put in.
    host.text().set("str3496", "Costs %s");
    reply(_MSG_TRIBE, part(88, {{13, "Ogre", 2}, {24, "Wyrm", 0}, {15, "Imp", 1, 2, 2, 0}}));
    ASSERT_EQ(shown(), 3);
    EXPECT_EQ(bossText(0).substr(0, 6), "*8Ogre");
    EXPECT_EQ(action(0)->getTitle(), "str3268");
    // A row that can be called shows its cost line (the default cost is 9999 activity).
    NodePtr cost = row(2) ? row(2)->getChildByTag(9) : nullptr;
    ASSERT_TRUE(cost);
    EXPECT_TRUE(cost->getIsVisible());
    EXPECT_EQ(cost->displayText(), "Costs 9999") << "the cost line's text, the cost in its placeholder";
    ASSERT_TRUE(row(1));
    EXPECT_TRUE(row(1)->getChildByTag(10011)) << "the locked row's cover";
    ASSERT_TRUE(row(1)->getChildByTag(10011));
    EXPECT_TRUE(row(1)->getChildByTag(10011)->getChildByTag(101)) << "names the boss before";
    EXPECT_FALSE(action(1)) << "and no call or fight button";
    ASSERT_TRUE(row(2));
    EXPECT_TRUE(row(2)->getChildByTag(12)) << "no calls left and no life: the defeated mark";
    EXPECT_EQ(action(2)->getTitle(), "str3495");
    pressAction(0);
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:90 u8:0 u32:13"});
    // All calls are used, so the click gives the notice and no request goes out.
    pressAction(2);
    EXPECT_EQ(takeMessages(), Texts{"str3497"});
    EXPECT_EQ(sentNumbers(), Texts{});

    // 91: guild activity, type, calls used, life, state
    reply(_MSG_TRIBE, BodyBuilder().u16(91).u32(290).u32(15).u8(1).u32(0).u8(1));
    pressAction(2);
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:89 u8:0 u32:15"});
    // From 2 to 1 the row does not cross state 0, so its button changes in place.
    reply(_MSG_TRIBE, BodyBuilder().u16(91).u32(290).u32(13).u8(0).u32(10).u8(1));
    EXPECT_EQ(action(0)->getTitle(), "str3495") << "updated in place";
    reply(_MSG_TRIBE, BodyBuilder().u16(91).u32(290).u32(13).u8(0).u32(10).u8(0));
    ASSERT_TRUE(row(0));
    EXPECT_TRUE(row(0)->getChildByTag(10011)) << "a row taken to state 0 is locked";
    EXPECT_FALSE(action(0));
    // From 0 to 2 the cover must go and the button must appear, which takes a newly built row.
    reply(_MSG_TRIBE, BodyBuilder().u16(91).u32(290).u32(24).u8(0).u32(10).u8(2));
    ASSERT_TRUE(action(1)) << "a locked row opened is built again";
    EXPECT_EQ(action(1)->getTitle(), "str3268");
    // An update cut before its state, for that row with other calls and life: the row stays open,
    // with its texts.
    const std::string shownText = bossText(1);
    reply(_MSG_TRIBE, BodyBuilder().u16(91).u32(250).u32(24).u8(2).u32(0));
    EXPECT_EQ(bossText(1), shownText);
    ASSERT_TRUE(row(1));
    EXPECT_FALSE(row(1)->getChildByTag(10011)) << "no cover";
    ASSERT_TRUE(action(1));
    EXPECT_EQ(action(1)->getTitle(), "str3268");
}

TEST_F(ExpeditionTest, TheTabsAskTheLotsAndTheBids) {
    reply(_MSG_TRIBE, part(88, {{11, "A"}}));
    page("4419-1", 1);
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:94"});
    page("4419-1", 0);
    // sentNumbers gives only what was sent since it was last asked, so the earlier request for the
    // lots does not appear again.
    EXPECT_EQ(sentNumbers(), Texts{});
    page("4419-1", 2);
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:96"});
}

TEST_F(ExpeditionTest, TheReturnFromAFight) {
    // The fixture's hero has a guild from the start; the second half of the test takes it away.
    run([] { SocietyExpedition_quitMapFunction(); });
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:87"});
    host.hero().setIdTribe(0);
    run([] { SocietyExpedition_quitMapFunction(); });
    EXPECT_EQ(sentNumbers(), Texts{}) << "without a guild nothing is asked";
}

// The return from a fight asks the expedition from client version 360; below it the notice.
using ExpeditionAtVersion = AtCaseVersion<ExpeditionTest, VersionGateCase>;
// The cases stand just below, on and just above the limit, so a comparison moved by one version
// fails.
TEST_P(ExpeditionAtVersion, TheReturnFromAFightFromVersion360) {
    run([] { SocietyExpedition_quitMapFunction(); });
    EXPECT_EQ(sentNumbers(), GetParam().open ? Texts{"1613 u16:87"} : Texts{});
    EXPECT_EQ(takeMessages(), GetParam().open ? Texts{} : Texts{"str9236"});
}
INSTANTIATE_TEST_SUITE_P(Versions, ExpeditionAtVersion,
                         ::testing::Values(VersionGateCase{359, false}, VersionGateCase{360, true}, VersionGateCase{361, true}));

TEST_F(ExpeditionTest, ACutListShowsItsWholeRecordsOnly) {
    // 12 bytes of head (the sub-action, both activities, the count 2), then two records of 35
    // bytes: 32 of fixed fields and the names "A" and "B" of 3 (a 16-bit length and the letter).
    const std::vector<uint8_t> bytes = part(88, {{11, "A"}, {12, "B"}}).bytes();
    ASSERT_EQ(bytes.size(), 82u);
    struct Case {
        size_t from, to;
        int rows;  // -1: no window
        const char* what;
    };
    // Both ends of each range are included. The borders follow from the sizes: 12 + 32 = 44 ends
    // the first fixed fields, 12 + 35 = 47 the first record, and 47 + 32 = 79 the second fixed
    // fields. The order matters: the first range must run while no window is open, because a
    // complete head opens it for the rest.
    const std::vector<Case> cases{
        {0, 11, -1, "a cut head opens nothing"},
        {12, 43, 0, "the first record's fixed fields cut"},
        {44, 44, 1, "the first name absent: the record stands"},
        {45, 46, 0, "the first name cut"},
        {47, 78, 1, "the second record's fixed fields cut"},
        {79, 79, 2, "the second name absent"},
        {80, 81, 1, "the second name cut"},
    };
    for (const Case& c : cases)
        for (size_t cut = c.from; cut <= c.to; ++cut) {
            // The sub-action is the last part's, so each delivery with a whole head starts its own
            // list and the rows do not add up over the loop.
            host.deliverReply(_MSG_TRIBE, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
            EXPECT_EQ(shown(), c.rows) << c.what << ", " << cut << " bytes";
        }
    host.deliverReply(_MSG_TRIBE, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 44));
    EXPECT_EQ(bossText(0).substr(0, 9), "*0str3490") << "the absent name reads as empty: grade 1, then the level";
}

}  // namespace
