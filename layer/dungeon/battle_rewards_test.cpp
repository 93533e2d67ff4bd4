// The stage settlement 7025, its chest window 7026 and the copy-award replies that fill them.
#include "layer/dungeon/battle_rewards.h"
#include "layer/dungeon/dungeon_fixture.h"

#include "host/game/battle_message.h"
#include "host/game/table_parser.h"
#include "host/net/message_center.h"
#include "host/sys/resources.h"
#include "host/sys/text.h"

#include <gtest/gtest.h>

namespace {

// Hero and fighter share this id, because the life star looks the fighter up by the hero's id.
constexpr uint32_t kHeroId = 1001;

// Gives each test a hero, the three modules and a battle node with tag 3000, under which the
// settlement is found.
class SettlementTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        loadModules({"BattleRewards", "BattleRewards1", "Clearance_reward"});
        host.hero().setID(kHeroId);
        // With a maximum of 1000 the life values in the cases read as tenths of a percent: 900 is
        // exactly 90 %.
        host.hero().heroInfo().nMaxLife = 1000;
        host.hero().setProfession(2);
        battle = ZUNode::node();
        battle->setContentSize({480, 320});
        getRunningScene()->getUINode()->addChild(battle, 0, 3000);
        // The settlement is attached to the node registered here; without it no window is built.
        host.mapLayerState().setNewBattleManager(battle);
        host.resources().addVirtualFile("ani/lookface/1035");
    }
    NewBattleMessage& fight() { return *NewBattleMessage::getSingleton(); }
    // Sets all three star conditions at once, in the order kill, time, life.
    void scores(int32_t kill, int32_t time, int32_t life) {
        fight().setScoreKill(kill);
        fight().setScoreTime(time);
        fight().addFighter(kHeroId).setCurLife(life);
    }
    // A chest record (stCopyTreasure): B items, the items (I type, S count), nine I, B currencies.
    static BodyBuilder& treasure(BodyBuilder& b, int32_t money, std::vector<uint32_t> items = {}) {
        b.u8(static_cast<uint32_t>(items.size()));
        for (uint32_t t : items) b.u32(t).u16(1);
        // Experience and money are the first two of the nine fields, and the loop below adds the
        // other seven as zeros.
        b.u32(50).u32(static_cast<uint32_t>(money));
        for (int i = 0; i < 7; ++i) b.u32(0);
        // No currencies, so the record ends with this count.
        return b.u8(0);
    }
    // _MSG_COPYAWARD 15: every chest of the stage.
    void allChests(const std::vector<int32_t>& money) {
        BodyBuilder b;
        // The order given is the chest order, so the first amount belongs to mark 1.
        b.u16(15).u8(static_cast<uint32_t>(money.size()));
        for (int32_t m : money) treasure(b, m);
        reply(_MSG_COPYAWARD, b);
    }
    // _MSG_INSTANCE 38: the reward table, rows of nine I (experience first, war merit last).
    void rewardTable(const std::vector<std::pair<int32_t, int32_t>>& rows) {
        BodyBuilder b;
        b.u16(38).u8(static_cast<uint32_t>(rows.size()));
        for (auto [exp, merit] : rows) {
            b.u32(static_cast<uint32_t>(exp));
            // Seven zeros stand between experience and merit, which puts merit in the ninth place
            // where the row reader expects it.
            for (int i = 0; i < 7; ++i) b.u32(0);
            b.u32(static_cast<uint32_t>(merit));
        }
        reply(_MSG_INSTANCE, b);
    }
    int open() {
        int r = 0;
        run([&] { r = BattleRewards_showBattleRewardsWnd(); });
        // The report raises the waiting indicator, so it is taken down here before the test goes
        // on to press and tick.
        ZUActivityIndicator::close();
        return r;
    }
    // An empty rest names the settlement window itself.
    std::string at(const std::string& rest) const { return "3000-7025" + (rest.empty() ? "" : "-" + rest); }
    std::string imageAt(const std::string& rest) const {
        auto i = ZUTypeCast::castNodeToImage(node(at(rest)));
        // A missing image yields a readable text, so a failed comparison shows what was absent.
        return i ? i->getFile() : std::string("(none)");
    }
    std::shared_ptr<ZUNode> battle;
};

// Checks the report alone, without opening a window. The cases sit on the edges: life at and just
// under 90 %, a kill score one above full, and a fight that earns nothing but still reports one.
TEST_F(SettlementTest, TheReportCountsTheFullScoresAndNinetyPercentOfLife) {
    struct Case {
        const char* name;
        int32_t kill, time, life;
        uint8_t stars;
    };
    const Case cases[] = {
        {"all three, life 95 %", 10000, 10000, 950, 3},
        {"life at exactly 90 %", 0, 0, 900, 1},
        {"life just under 90 %", 10000, 0, 899, 1},
        {"kill above full is no star in the report", 10001, 10000, 0, 1},
        {"nothing met is sent as one", 0, 0, 0, 1},
        {"kill and life", 10000, 0, 1000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scores(c.kill, c.time, c.life);
        // Drops what was sent before, so the comparison sees this report only.
        takeSent();
        run([] { BattleRewards_sendBattleRewardsMsg(); });
        // The first two bytes are the action as a 16-bit number, low byte first, and the other
        // four the stars as a 32-bit number.
        EXPECT_EQ(takeRaw(), (Raw{{1170, {47, 0, c.stars, 0, 0, 0}}}));
        EXPECT_TRUE(indicatorShown());
        // Closed after each case, otherwise the check above would pass on the indicator of an
        // earlier one.
        ZUActivityIndicator::close();
    }
    // Without the hero's record there is no life star.
    scores(0, 0, 1000);
    host.hero().setHeroInfoPresent(false);
    run([] { BattleRewards_sendBattleRewardsMsg(); });
    EXPECT_EQ(takeRaw(), (Raw{{1170, {47, 0, 1, 0, 0, 0}}}));
}

// In client version 326 alone a team member who does not lead sees the time score as 3000: no time
// star, so the second reward row.
class SettlementAtVersion : public SettlementTest, public ::testing::WithParamInterface<std::pair<int, std::string>> {
protected:
    void SetUp() override {
        // Written before the base SetUp, so that everything started there already sees the
        // version. The parameter 326 gives 501.
        host.settings().loadAni = 175 + GetParam().first;
        SettlementTest::SetUp();
    }
};
// One fight with full scores is settled in each version. Row one pays 300 with merit 30, row two
// 200 without merit, so the text alone tells which row was taken.
TEST_P(SettlementAtVersion, ATeamMembersTimeStarIsDimmedIn326) {
    host.text().set("str0192", "Exp");
    host.text().set("str6156", "Merit");
    rewardTable({{300, 30}, {200, 0}, {100, 0}});
    allChests({111, 222, 333});
    // The hero is not made leader; both conditions are needed for the lowered time score.
    host.hero().setTeamMember(true);
    scores(10000, 10000, 950);
    takeSent();
    EXPECT_EQ(open(), 1);
    EXPECT_EQ(takeRaw(), (Raw{{1170, {47, 0, 3, 0, 0, 0}}})) << "the report counts the full time score";
    EXPECT_EQ(text(at("12")), GetParam().second);
}
// The versions on either side of 326 show that the rule holds for that one alone and not from it
// onwards.
INSTANTIATE_TEST_SUITE_P(Versions, SettlementAtVersion,
                         ::testing::Values(std::pair{325, std::string("Exp+300  Merit+30")}, std::pair{326, std::string("Exp+200")},
                                           std::pair{327, std::string("Exp+300  Merit+30")}));

// Follows the whole path in order: report, rating, rows, falling chest, chest window, leaving.
TEST_F(SettlementTest, ThreeStarsTakeTheFirstRowAndChestAndTheTapLeadsOut) {
    host.text().set("str0192", "Exp");
    host.text().set("str6156", "Merit");
    host.text().set("str6157", "Silver");
    rewardTable({{300, 30}, {200, 0}, {100, 0}});
    allChests({111, 222, 333});
    scores(10000, 10000, 950);
    takeSent();
    EXPECT_EQ(open(), 1);
    EXPECT_EQ(takeRaw(), (Raw{{1170, {47, 0, 3, 0, 0, 0}}}));
    ASSERT_TRUE(node(at("")));
    EXPECT_EQ(text(at("12")), "Exp+300  Merit+30");
    EXPECT_EQ(imageAt("6"), RES("img/img7098.png"));
    for (const char* row : {"7", "8", "9"}) {
        // All three rows carry the lit picture from the start, although none is visible yet.
        EXPECT_EQ(imageAt(row), RES("2.0/fight/new01021.png"));
        ASSERT_TRUE(node(at(row)));
        EXPECT_FALSE(node(at(row))->getIsVisible()) << "rows show one by one";
    }
    // Long enough for the slide, the shrinking rating and the three bursts to run to their end.
    tick(5);
    for (const char* row : {"7", "8", "9"}) {
        ASSERT_TRUE(node(at(row))) << row;
        EXPECT_TRUE(node(at(row))->getIsVisible()) << row;
    }
    // The tap drops the chest; a tap on it opens the chest window of chest 1.
    press(at("999"));
    ASSERT_TRUE(node(at("1000")));
    EXPECT_FALSE(node(at("1000"))->getIsVisible()) << "still falling";
    // Pressed during the fall: the hidden button is already a child and turns the second tap away.
    press(at("999"));
    ASSERT_TRUE(node(at("")));
    EXPECT_EQ(node(at(""))->getChildrenByTag(1000).size(), 1u) << "a second tap drops nothing more";
    tick(2);
    // The falling picture is gone once the real button has taken its place.
    EXPECT_FALSE(node(at("1001")));
    ASSERT_TRUE(node(at("1000")));
    ASSERT_TRUE(node(at("1000"))->getIsVisible());
    EXPECT_TRUE(node(at("1000-1000"))) << "the hint";
    press(at("1000"));
    EXPECT_FALSE(node(at("1000-1000")));
    // Three stars choose mark 1, the chest with 111.
    EXPECT_EQ(text(at("7026-3")), "Silver+111");
    // These chests hold no items, so the item line keeps its empty text.
    EXPECT_EQ(text(at("7026-4")), "");
    press(at("7026-2"));
    press(at("7026-2"));
    EXPECT_EQ(fight().leaveCopyMapRequests(), 2) << "every tap asks to leave";
}

// Each case uses different amounts per row or chest, so a wrong choice shows up in the text.
TEST_F(SettlementTest, FewerStarsTakeLaterRowsAndAShortTableGivesNothing) {
    host.text().set("str0192", "Exp");
    host.text().set("str6157", "Silver");
    struct Case {
        const char* name;
        int32_t kill, time, life;
        std::vector<std::pair<int32_t, int32_t>> table;
        std::vector<int32_t> chests;
        std::string reward, money, rating;
        int litMarks;
    };
    // One star with two rows finds no third row and pays 0, yet still gets the third chest. No
    // stars with two chests finds no chest, so the money line stays empty, while an existing chest
    // with 0 does print its 0. Where no text is set the key itself appears, as in str6156+5.
    const Case cases[] = {
        {"two stars", 10000, 10000, 0, {{300, 0}, {200, 0}, {100, 0}}, {1, 2, 3}, "Exp+200", "Silver+2", "img/img7097.png", 2},
        {"one star, two rows", 10000, 0, 0, {{300, 0}, {200, 0}}, {1, 2, 3}, "Exp+0", "Silver+3", "img/img7096.png", 1},
        {"none, two chests", 0, 0, 0, {{300, 0}, {200, 0}, {100, 5}}, {1, 0}, "Exp+100  str6156+5", "", "img/img7096.png", 0},
        {"money 0 shows", 0, 0, 0, {}, {7, 7, 0}, "Exp+0", "Silver+0", "img/img7096.png", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the last case's settlement, so the paths below lead to the new one.
        battle->removeAllChildrenWithCleanup();
        rewardTable(c.table);
        allChests(c.chests);
        scores(c.kill, c.time, c.life);
        open();
        EXPECT_EQ(text(at("12")), c.reward);
        EXPECT_EQ(imageAt("6"), RES(c.rating));
        int lit = 0;
        // The rating holds three marks. No stars and one star share a rating picture and differ
        // only in the lit marks, 0 against 1.
        for (int mark = 1; mark <= 3; ++mark)
            if (imageAt("6-" + std::to_string(mark)) == RES("2.0/fight/new01021.png")) ++lit;
        EXPECT_EQ(lit, c.litMarks);
        // Pressed at once, without waiting for the rows to appear.
        press(at("999"));
        tick(2);
        press(at("1000"));
        EXPECT_EQ(text(at("7026-3")), c.money);
    }
}

TEST_F(SettlementTest, OnABossInstanceNothingHappensAndWithoutABattleNodeOnlyTheReport) {
    // Both bits together switch the settlement off; further down the first bit alone lets it run.
    host.mapInfo().setMapKind(2097152 | 131072);
    takeSent();
    EXPECT_EQ(open(), 1);
    EXPECT_TRUE(takeRaw().empty());
    EXPECT_FALSE(node(at("")));
    host.mapInfo().setMapKind(2097152);
    host.mapLayerState().setNewBattleManager(nullptr);
    EXPECT_EQ(open(), 1);
    // The report leaves before the window looks for its battle node, so one message is sent
    // although nothing is shown.
    EXPECT_EQ(takeRaw().size(), 1u);
    EXPECT_FALSE(node(at("")));
}

// Covers the other way of showing the window, where it stands on the navigation stack and its path
// starts at 7025.
TEST_F(SettlementTest, WithoutAMapLayerTheSettlementIsPushedOverOneStanding) {
    host.mapInfo().setMapKind(2097152);
    host.setMapLayerPresent(false);
    open();
    EXPECT_EQ(stackTags(), std::vector<int>{7025});
    auto first = getCurentSceneWindow(7025);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->getCloseButtonVisibled());
    EXPECT_TRUE(node("7025-999")) << "the tap area";
    open();
    // A second settlement is pushed on top and does not replace the first, so two removals are
    // needed to empty the stack.
    EXPECT_EQ(stackTags(), (std::vector<int>{7025, 7025}));
    host.call([] { removeWindowCtrlByTag(7025); });
    host.call([] { removeWindowCtrlByTag(7025); });
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

TEST_F(SettlementTest, TheChestShowsTheFirstKnownItemByName) {
    ItemInfoRecord sword;
    sword.id = 4100001;
    sword.name = "Sword";
    sword.icon = 77;
    // Only this item is known to the table; 4100002 and 999 stay unknown.
    TableParser::getSingleton()->items().set(sword);
    BodyBuilder one;
    // Action 6 carries a single chest, with no count in front of the record.
    one.u16(6);
    treasure(one, 5, {4100001, 4100002});
    BodyBuilder unknown;
    unknown.u16(6);
    treasure(unknown, 6, {999});
    // Empties the list first, so the two replies that follow become marks 1 and 2.
    allChests({});
    reply(_MSG_COPYAWARD, one);
    reply(_MSG_COPYAWARD, unknown);
    for (auto [mark, item] : {std::pair{1, "Sword"}, std::pair{2, ""}}) {
        SCOPED_TRACE(mark);
        std::shared_ptr<ZUWindow> wnd;
        run([&, m = mark] {
            layerModule<BattleRewards1>()->setCurCopyTreasure(m);
            // Nothing places this window in the scene; the test holds it and reads its labels
            // directly.
            wnd = layerModule<BattleRewards1>()->showBattleRewardsWnd();
        });
        ASSERT_TRUE(wnd);
        ASSERT_TRUE(ZUTypeCast::castNodeToLabel(wnd->getChildByTag(4)));
        EXPECT_EQ(ZUTypeCast::castNodeToLabel(wnd->getChildByTag(4))->getString(), item);
    }
}

// Action 15 brings a full list and action 6 one more chest, so 1, 2 and then 3 stand together
// until the next full list leaves only 9.
TEST_F(SettlementTest, AFullChestListReplacesTheChestsAndASingleChestJoinsIt) {
    allChests({1, 2});
    BodyBuilder one;
    one.u16(6);
    treasure(one, 3);
    reply(_MSG_COPYAWARD, one);
    auto money = [] {
        std::vector<int32_t> out;
        for (const auto& c : layerModule<BattleRewards1>()->m_allCopyTreasure) out.push_back(c.BonusMoney);
        return out;
    };
    EXPECT_EQ(money(), (std::vector<int32_t>{1, 2, 3}));
    allChests({9});
    EXPECT_EQ(money(), (std::vector<int32_t>{9}));
    // A full list cut short is dropped whole, a count of 0 empties.
    reply(_MSG_COPYAWARD, BodyBuilder().u16(15).u8(2).u8(0).u32(1));
    // The body promises two chests but ends after the first field of the first one, so the earlier
    // list remains.
    EXPECT_EQ(money(), (std::vector<int32_t>{9}));
    allChests({});
    EXPECT_TRUE(money().empty());
}

TEST_F(SettlementTest, TheFreeCountsAreKept) {
    EXPECT_EQ(Clearance_re_knocktime(), 0);
    reply(_MSG_COPYAWARD, BodyBuilder().u16(25).u8(4));
    reply(_MSG_COPYAWARD, BodyBuilder().u16(26).u8(2));
    reply(_MSG_COPYAWARD, BodyBuilder().u16(26));  // cut short: kept as it was
    // The reply without its count byte changed nothing: the values are still those of the first
    // two replies.
    EXPECT_EQ(Clearance_re_knocktime(), 4);
    EXPECT_EQ(Clearance_re_mojintime(), 2);
}

// A clearance reward part of n items named from "Item <from>" on.
BodyBuilder clearancePart(int from, int n) {
    BodyBuilder b;
    // The count sits after the action and one 32-bit field; each entry is then a name and a 32-bit
    // number.
    b.u16(1).u32(1010100).u8(static_cast<uint32_t>(n));
    for (int i = 0; i < n; ++i) b.str("Item " + std::to_string(from + i)).u32(1);
    return b;
}

// A page holds six entries, so the checks sit on the borders: 6 entries, then 12, then 13.
TEST_F(SettlementTest, SixEntriesFillAClearancePageToItsLastCell) {
    host.resources().addVirtualFile("img/new00003.png");
    reply(_MSG_COPYAWARD, clearancePart(1, 6));
    auto box = ZUTypeCast::castNodeToPageScrollBox(node("3004-3"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getPageCount(), 1) << "six entries: one page";
    EXPECT_EQ(text("3004-0"), "str0035") << "the panel's title";
    EXPECT_EQ(text("3004-3-1-1-2"), "Item 1");
    EXPECT_EQ(text("3004-3-1-6-2"), "Item 6") << "the page's last cell";
    // The second part joins the open panel, so the box found earlier is still the one to look at.
    reply(_MSG_COPYAWARD, clearancePart(7, 6));
    EXPECT_EQ(box->getPageCount(), 2) << "twelve: two";
    run([&] { box->scroll(1); });
    EXPECT_EQ(box->getPage(1)->getChildrenCount(), 6u);
    // Cell tags run on across pages: the second page starts at 7, not at 1.
    EXPECT_EQ(text("3004-3-2-7-2"), "Item 7") << "the second page's first cell";
    EXPECT_EQ(text("3004-3-2-12-2"), "Item 12");
    EXPECT_FALSE(box->scroll(1)) << "no third page";
    reply(_MSG_COPYAWARD, clearancePart(13, 1));
    // Thirteen entries are two full pages and one entry over.
    EXPECT_EQ(box->getPageCount(), 3) << "thirteen: three";
}

TEST_F(SettlementTest, TheClearancePanelGrowsItsPagesAsPartsArrive) {
    host.resources().addVirtualFile("img/new00003.png");
    // Raised by hand, so the check after the reply shows that its arrival takes the indicator
    // down.
    run([] { SHOW_WAIT(); });
    reply(_MSG_COPYAWARD, clearancePart(1, 7));
    EXPECT_FALSE(indicatorShown());
    auto box = ZUTypeCast::castNodeToPageScrollBox(node("3004-3"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getPageCount(), 2);
    EXPECT_EQ(box->getPage(0)->getChildrenCount(), 6u);
    EXPECT_EQ(text("3004-3-1-1-2"), "Item 1");
    // Seven entries left one on the second page. These six first fill its five free cells, and the
    // last opens a third page.
    reply(_MSG_COPYAWARD, clearancePart(8, 6));
    EXPECT_EQ(box->getPageCount(), 3) << "13 entries need three pages";
    // Each scroll moves one page, so two are needed to reach the third.
    run([&] { box->scroll(1); });
    run([&] { box->scroll(1); });
    EXPECT_EQ(box->getPage(1)->getChildrenCount(), 6u);
    EXPECT_EQ(box->getPage(2)->getChildrenCount(), 1u);
    EXPECT_EQ(text("3004-3-3-13-2"), "Item 13");
    run([&] { box->scroll(-1); });
    // Going back must not add the cells again: a second filling would give 12.
    EXPECT_EQ(box->getPage(1)->getChildrenCount(), 6u) << "a page is filled once";
}

}  // namespace
