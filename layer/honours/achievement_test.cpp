/*
 * Drives the achievements window, the group window and the achievement guide through the message
 * they share, 1609, with no server behind them. A test builds a reply body by hand, delivers it,
 * then reads back the node tree, the stack of window tags and the requests sent. The helpers of
 * the first fixture write the group list (sub-action 4) and the parts of a group's achievements
 * (sub-action 5); the guide's fixture inherits them and adds the guide record (sub-action 9). Sent
 * requests pile up until they are taken, so a test that compares an exact list must account for
 * the opening's own request.
 */
#include "layer/honours/achievement.h"

#include "host/game/state.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "layer/framework/commands.h"
#include "layer/honours/achieve_guide.h"
#include "layer/honours/honours.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// One entry of a group list; the id is what the group's button is tagged with and what a press
// sends back.
struct Group {
    uint32_t id;
    std::string name;
};
// One entry of an achievement part; show 0 has its texts drawn in white.
struct Achieve {
    uint32_t show;
    std::string name;
};

class AchievementTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "Commands", "Achievement", "AchieveGuide", "AutomaticGrinding"});
        // Drops whatever loading the modules sent, so the lists compared later hold the test's own
        // requests.
        takeSent();
    }
    void open() { host.call([] { createAchieveWnd(); }); }
    // Delivers one reply of sub-action 4. The count travels as one byte, so a list longer than 255
    // would announce too few. Group 6 gets icon 5006.
    void groups(const std::vector<Group>& list) {
        BodyBuilder b;
        b.u16(4).u8(static_cast<uint32_t>(list.size()));
        for (const Group& g : list) b.u32(g.id).str(g.name).u32(5000 + g.id).u8(1);
        reply(1609, b);
    }
    // Delivers one part of a group's achievements. A first of 0 marks the last part, which opens
    // the group window; any other value leaves the module collecting. The total goes out as the
    // server counts it, one more than is shown.
    void part(uint32_t first, uint32_t completed, uint32_t total, uint32_t show, const std::string& name,
              const std::vector<Achieve>& list) {
        BodyBuilder b;
        b.u16(5).u8(first).u32(100).u32(completed).u32(total).u8(show).str(name).str(name + " effect");
        b.u8(static_cast<uint32_t>(list.size()));
        for (const Achieve& a : list) b.u8(a.show).u32(10).u32(6001).str(a.name).str(a.name + " text");
        reply(1609, b);
    }
    // Groups with ids 1 to n named G1 to Gn, so a label tells which group landed in a cell.
    static std::vector<Group> numbered(uint32_t n) {
        std::vector<Group> out;
        for (uint32_t k = 1; k <= n; ++k) out.push_back({k, "G" + std::to_string(k)});
        return out;
    }
    std::shared_ptr<ZUTableBox> box(const std::string& path) { return ZUTypeCast::castNodeToTableBox(node(path)); }
    // The layout node in a page's cell.
    NodePtr cellNode(const std::string& boxPath, int page, int row, int column, int nodeTag) {
        // A missing box, page or cell gives null instead of a crash, so tests can also use this to
        // prove that a cell is not there.
        auto b = box(boxPath);
        auto table = b ? b->getTable(page) : nullptr;
        NodePtr cell = table ? table->cellForRowAndColumn(row, column) : nullptr;
        return cell ? cell->getChildByTag(nodeTag) : nullptr;
    }
    std::string textOf(const NodePtr& n) { return n ? n->displayText() : std::string("<none>"); }
    // A node that is not a label gives a default colour, so a wrong node shows up as a mismatch
    // with the expected yellow or white.
    ZUColor colourOf(const NodePtr& n) {
        auto label = ZUTypeCast::castNodeToLabel(n);
        return label ? label->getColor() : ZUColor{};
    }
};

TEST_F(AchievementTest, TwelveGroupsFillAPageToItsLastCell) {
    struct Case {
        int groups, pages;
    };
    // Exact multiples are the edge: 12 and 24 must not add an empty page, while 25 must start a
    // third one for a single group.
    for (const Case c : {Case{12, 1}, Case{24, 2}, Case{25, 3}, Case{1, 1}}) {
        SCOPED_TRACE(c.groups);
        // Each case starts with no window standing, so a box left by the case before cannot
        // satisfy the checks.
        host.call([] { removeAllWindwoController(); });
        open();
        groups(numbered(c.groups));
        ASSERT_TRUE(box("2033-1-1"));
        EXPECT_EQ(box("2033-1-1")->getPageCount(), c.pages);
        NodePtr first = cellNode("2033-1-1", 0, 0, 0, 101);
        ASSERT_TRUE(first);
        ASSERT_TRUE(first->getChildByTag(3));
        EXPECT_EQ(textOf(first->getChildByTag(3)->getChildByTag(1)), "- G1 -");
        // The last group stands in its page's cell (k mod 12) / 3, (k mod 12) mod 3.
        const int k = c.groups - 1;
        // For 12 groups k is 11: page 0, row 3, column 2, the last cell. For 25, k is 24: page 2,
        // row 0, column 0.
        NodePtr last = cellNode("2033-1-1", k / 12, (k % 12) / 3, (k % 12) % 3, 101);
        ASSERT_TRUE(last);
        ASSERT_TRUE(last->getChildByTag(3));
        EXPECT_EQ(textOf(last->getChildByTag(3)->getChildByTag(1)), "- G" + std::to_string(c.groups) + " -");
    }
}

TEST_F(AchievementTest, OpeningAsksForTheGroupsAndThirteenGroupsTakeTwoPages) {
    open();
    EXPECT_EQ(stackTags(), std::vector<int>{2033});
    EXPECT_EQ(titlePicture(2033), "img/titile17.png") << "the window's title";
    EXPECT_EQ(takeSentNumbers(), Calls{"1609 u16:4"});
    EXPECT_TRUE(indicatorShown());
    // A list of no groups is still an answer: the box is built without pages and the waiting
    // indicator goes.
    groups({});
    ASSERT_TRUE(box("2033-1-1"));
    EXPECT_EQ(box("2033-1-1")->getPageCount(), 0) << "no group: an empty box";
    EXPECT_FALSE(indicatorShown());

    groups(numbered(13));
    ASSERT_EQ(box("2033-1-1")->getPageCount(), 2);
    // The thirteenth group has index 12: 12 / 12 is page 1 and the remainder 0 is its first cell.
    NodePtr last = cellNode("2033-1-1", 1, 0, 0, 101);
    ASSERT_TRUE(last);
    ASSERT_TRUE(last->getChildByTag(3));
    EXPECT_EQ(textOf(last->getChildByTag(3)->getChildByTag(1)), "- G13 -");
    EXPECT_EQ(colourOf(last->getChildByTag(3)->getChildByTag(1)), (ZUColor{255, 252, 0, 255}));
    // Index 5 in rows of three: 5 / 3 is row 1 and 5 mod 3 is column 2.
    NodePtr sixth = cellNode("2033-1-1", 0, 1, 2, 101);
    ASSERT_TRUE(sixth);
    ASSERT_TRUE(sixth->getChildByTag(3));
    EXPECT_EQ(textOf(sixth->getChildByTag(3)->getChildByTag(1)), "- G6 -");
    // Cells past the last group get no layout node; page 1 holds G13 alone.
    EXPECT_FALSE(cellNode("2033-1-1", 1, 0, 1, 101));
    // The group's button carries its id and asks for its achievements.
    ASSERT_FALSE(sixth->getChildByTag(1)) << "the button now carries the group's id";
    // Below the box the path runs page 0, cell 5, layout node 101, then the button under its group
    // id 6. The same id is the u32 of the request.
    ASSERT_TRUE(sixth->getChildByTag(6));
    press("2033-1-1-0-5-101-6");
    EXPECT_EQ(takeSentNumbers(), Calls{"1609 u16:5 u32:6"});
}

TEST_F(AchievementTest, GroupRepliesInPartsShowEveryGroupInItsCellOnTheFirstPage) {
    open();
    auto groupsFrom = [this](uint32_t first, uint32_t last) {
        std::vector<Group> list;
        // G1 gets id 201 and G16 gets 216.
        for (uint32_t k = first; k <= last; ++k) list.push_back({200 + k, "G" + std::to_string(k)});  // ids apart from the cell's tags
        groups(list);
    };
    // Every cell's label, page by page, row by row.
    auto cells = [this] {
        Calls out;
        auto b = box("2033-1-1");
        for (int page = 0; b && page < b->getPageCount(); ++page)
            for (int slot = 0; slot < 12; ++slot) {
                NodePtr cell = cellNode("2033-1-1", page, slot / 3, slot % 3, 101);
                if (cell) out.push_back(std::to_string(page) + ":" + std::to_string(slot) + " " + textOf(cell->getChildByTag(3)->getChildByTag(1)));
            }
        return out;
    };
    // Two replies of five must read as one list of ten: the second continues at cell 5 of the same
    // page instead of starting a page of its own.
    groupsFrom(1, 5);
    groupsFrom(6, 10);
    EXPECT_EQ(cells(), (Calls{"0:0 - G1 -", "0:1 - G2 -", "0:2 - G3 -", "0:3 - G4 -", "0:4 - G5 -", "0:5 - G6 -", "0:6 - G7 -",
                              "0:7 - G8 -", "0:8 - G9 -", "0:9 - G10 -"}));
    groupsFrom(11, 14);
    ASSERT_EQ(box("2033-1-1")->getPageCount(), 2);
    // Leaves the grid on its second page, so that the next reply's return to the first page can be
    // seen.
    ASSERT_TRUE(box("2033-1-1")->scroll(1));
    groupsFrom(15, 16);
    EXPECT_EQ(box("2033-1-1")->getPageIndex(), 0) << "a reply shows the grid from its first page";
    EXPECT_EQ(box("2033-1-1")->getOffset().x, 0);
    EXPECT_EQ(cells(), (Calls{"0:0 - G1 -", "0:1 - G2 -", "0:2 - G3 -", "0:3 - G4 -", "0:4 - G5 -", "0:5 - G6 -", "0:6 - G7 -",
                              "0:7 - G8 -", "0:8 - G9 -", "0:9 - G10 -", "0:10 - G11 -", "0:11 - G12 -", "1:0 - G13 -",
                              "1:1 - G14 -", "1:2 - G15 -", "1:3 - G16 -"}));
    // The page dots must be bound to the box that stands after the last reply, not to one drawn
    // for an earlier reply.
    auto hint = ZUTypeCast::as<ZUPageHint>(node("2033-1-2"));
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->getBoundTableBox(), box("2033-1-1"));
    // G16 has index 15, so it stands on page 1 in cell 3. The opening's request was not taken
    // before, so it leads the list compared next.
    press("2033-1-1-1-3-101-216");
    EXPECT_EQ(takeSentNumbers(), (Calls{"1609 u16:4", "1609 u16:5 u32:216"}));
}

TEST_F(AchievementTest, PartsCollectUntilTheLastAndOpenOneGroupWindowWithTheFirstPartsHeader) {
    open();
    groups(numbered(2));
    part(1, 4, 10, 1, "Warrior", {{1, "A1"}, {1, "A2"}, {0, "A3"}});
    EXPECT_EQ(stackTags(), std::vector<int>{2033}) << "more parts follow";
    // The last part carries another head on purpose: its name, counts and white colour must all be
    // ignored in favour of the first part's.
    part(0, 9, 99, 0, "Other", {{1, "A4"}, {1, "A5"}, {1, "A6"}, {1, "A7"}});
    EXPECT_EQ(stackTags(), (std::vector<int>{2033, 7005}));
    EXPECT_EQ(titlePicture(7005), "img/titile17.png") << "the window's title";
    EXPECT_EQ(text("7005-1-102-2"), "- Warrior -");
    EXPECT_EQ(text("7005-1-102-3"), "Warrior effect");
    // The first part's 4 of 10, with one taken off the total; the last part's head would have
    // given 9/98.
    EXPECT_EQ(text("7005-1-102-4"), "4/9");
    EXPECT_EQ(colourOf(node("7005-1-102-4")), (ZUColor{255, 252, 0, 255}));
    ASSERT_EQ(box("7005-1-1")->getPageCount(), 2);
    // Three and four achievements make seven at six a page. The seventh has index 6, so it opens
    // page 1.
    NodePtr seventh = cellNode("7005-1-1", 1, 0, 0, 103);
    ASSERT_TRUE(seventh);
    ASSERT_TRUE(seventh->getChildByTag(3));
    EXPECT_EQ(textOf(seventh->getChildByTag(3)->getChildByTag(1)), "- A7 -");
    EXPECT_EQ(textOf(seventh->getChildByTag(3)->getChildByTag(2)), "A7 text");
    // Index 2 in rows of two: row 1, column 0. This is A3, the one sent with show 0.
    NodePtr third = cellNode("7005-1-1", 0, 1, 0, 103);
    ASSERT_TRUE(third);
    ASSERT_TRUE(third->getChildByTag(3));
    EXPECT_EQ(colourOf(third->getChildByTag(3)->getChildByTag(1)), (ZUColor{255, 255, 255, 255})) << "shown 0: white";
}

TEST_F(AchievementTest, TheProgressShowsOneLessThanTheServersTotal) {
    struct Case {
        uint32_t completed, total;
        const char* shown;
    };
    // With 10 of 10 the shown total is 9 and the completed count is held to it. A total of 1 shows
    // as 0, which also brings a completed 1 down to 0.
    for (const Case& c : {Case{4, 10, "4/9"}, Case{10, 10, "9/9"}, Case{1, 1, "0/0"}, Case{0, 1, "0/0"}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(achieveProgress(c.completed, c.total), c.shown);
    }
    open();
    // A single part is first and last at once: its own head is used, and an empty list still opens
    // the window.
    part(0, 1, 1, 0, "Lone", {});
    EXPECT_EQ(text("7005-1-102-4"), "0/0");
    EXPECT_EQ(colourOf(node("7005-1-102-4")), (ZUColor{255, 255, 255, 255}));
}

TEST_F(AchievementTest, AReopenTakesTheOpenWindowAndShowsNoGroupTwice) {
    open();
    groups(numbered(3));
    // Opens again without closing: the stack keeps one window, but the list is asked for a second
    // time.
    open();
    EXPECT_EQ(stackTags(), std::vector<int>{2033});
    EXPECT_EQ(takeSentNumbers(), (Calls{"1609 u16:4", "1609 u16:4"}));
    EXPECT_FALSE(box("2033-1-1")) << "the grid goes until the answer";
    groups(numbered(3));
    // Three, not six: the reopening drops the groups held before the same list arrives again.
    EXPECT_EQ(layer->module<Achievement>()->GroupListValue.size(), 3u);
    EXPECT_EQ(box("2033-1-1")->getPageCount(), 1);
    // The fourth cell, row 1 column 0, would be filled if a group were shown twice.
    EXPECT_FALSE(cellNode("2033-1-1", 0, 1, 0, 101));
    // Closing forgets the groups.
    host.call([] { removeWindowCtrlByTag(2033); });
    EXPECT_TRUE(layer->module<Achievement>()->GroupListValue.empty());
}

TEST_F(AchievementTest, ATipAnnouncesACompletionAndOtherRepliesOnlyTakeTheIndicatorDown) {
    // No window is open here; the tip hangs directly below the UI root and does not need one.
    reply(1609, BodyBuilder().u16(7).str("Done: First Blood"));
    ASSERT_TRUE(node("888888"));
    EXPECT_EQ(node("888888")->displayText(), "Done: First Blood");
    // Takes the first tip away, so the loop can prove that none of its replies puts up another.
    host.call([] { getRunningScene()->getUINode()->removeChildByTag(888888); });
    // Sub-action 7 comes without its text, 8 is handled by the main screen, and 6 and 10 have no
    // handling in this module.
    for (uint32_t sub : {7u, 8u, 6u, 10u}) {
        SCOPED_TRACE(sub);
        // The indicator is raised before each reply so that its going down can be observed.
        host.call([] { ZUActivityIndicator::show(); });
        reply(1609, BodyBuilder().u16(sub));
        EXPECT_FALSE(indicatorShown());
        EXPECT_FALSE(node("888888"));
        EXPECT_EQ(stackTags(), std::vector<int>{});
    }
}

TEST_F(AchievementTest, ALastAchievementWhoseTextsAreAbsentShowsThemEmpty) {
    open();
    // Reply 5, the last part, one achievement; the body ends after its icon number.
    reply(1609, BodyBuilder().u16(5).u8(0).u32(100).u32(1).u32(3).u8(1).str("Warrior").str("Warrior effect")
                    .u8(1).u8(1).u32(10).u32(6001));
    EXPECT_EQ(stackTags(), (std::vector<int>{2033, 7005}));
    NodePtr first = cellNode("7005-1-1", 0, 0, 0, 103);
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->getChildByTag(3));
    // The two dashes frame an empty name, which leaves two spaces between them.
    EXPECT_EQ(textOf(first->getChildByTag(3)->getChildByTag(1)), "-  -");
    EXPECT_EQ(textOf(first->getChildByTag(3)->getChildByTag(2)), "");
}

TEST_F(AchievementTest, RepliesCutShortOrOverTheirCountAreHandledWithoutAHalfBuiltWindow) {
    open();
    takeSent();
    // The second group ends after its id, so the list keeps the one whole group and still draws
    // it.
    reply(1609, BodyBuilder().u16(4).u8(5).u32(1).str("G1").u32(1).u8(1).u32(2));  // five announced, one whole
    EXPECT_EQ(layer->module<Achievement>()->GroupListValue.size(), 1u);
    EXPECT_EQ(box("2033-1-1")->getPageCount(), 1);
    // The body stops before the total, so no group window may open even though this part is marked
    // as the last.
    reply(1609, BodyBuilder().u16(5).u8(0).u32(1).u32(2));  // a head cut short
    EXPECT_EQ(stackTags(), std::vector<int>{2033});
    reply(1609, BodyBuilder().u16(9).u32(203));  // a guide record cut short
    EXPECT_FALSE(node("9107"));
    // One byte is too short even for the 16-bit sub-action.
    reply(1609, BodyBuilder().u8(1));
    EXPECT_EQ(stackTags(), std::vector<int>{2033});
}

// ---- the guide

class AchieveGuideTest : public AchievementTest {
protected:
    // The guide record is sub-action 9 with three numbers: the kind of task, the progress reached
    // and the progress needed.
    void record(uint32_t kind, uint32_t index, uint32_t max) { reply(1609, BodyBuilder().u16(9).u32(kind).u32(index).u32(max)); }
    void unlock(uint32_t type) { host.mapLayerState().setUnlocked(type, true); }
    void goTo() { press("9107-1-10"); }
};

TEST_F(AchieveGuideTest, ARecordOpensTheWindowWithItsProgressAndStep) {
    unlock(UNLOCK_TYPE_SKILL);
    // Progress 5 of 3 is over its limit and must be shown as 3/3.
    record(203, 5, 3);
    ASSERT_EQ(stackTags(), std::vector<int>{9107});
    EXPECT_EQ(titlePicture(9107), "img/new00792.png") << "the window's title";
    EXPECT_EQ(text("9107-1-1"), "str20065");
    EXPECT_EQ(text("9107-1-2"), "str20074*6(3/3)");
    EXPECT_EQ(text("9107-1-3"), "10str0138");
    // After the fixed str20062*3 stands the kind less 200, over 11: kind 203 gives 3/11, and kind
    // 210 below gives 10/11.
    EXPECT_EQ(text("9107-2-1"), "str20062*33/11");
    // A second record while the window stands must replace its contents; the child count below
    // would grow if old parts stayed.
    record(210, 1, 2);
    EXPECT_EQ(stackTags(), std::vector<int>{9107}) << "one window";
    EXPECT_EQ(text("9107-1-1"), "str20070");
    EXPECT_EQ(text("9107-2-1"), "str20062*310/11");
    ASSERT_TRUE(node("9107-1"));
    EXPECT_EQ(node("9107-1")->getChildrenCount(), 7u) << "image, two captions, name, requirement, reward and one go-to";
    record(203, 5, 3);
    takeSent();
    goTo();
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "the go-to closes the window";
    EXPECT_EQ(takeSentNumbers(), Calls{"1062 u16:12"});
    // The kind is remembered only while the window is open, and the go-to closes it.
    EXPECT_EQ(layer->module<AchieveGuide>()->m_nCurAchieveType, 0u) << "reset by the close";
}

TEST_F(AchieveGuideTest, EveryKindHasItsStepTextsGateAndTarget) {
    // The go-to leads into other modules, so those must be loaded for their windows and requests
    // to appear.
    loadModules({"cornucopia", "Equipmentstrengthen", "NewFriends", "BlowRecruit", "TaskForDay", "GoodDeed", "Hunter",
                 "treasure", "challengeView", "SkillNode1"});
    // The go-to leads where each kind is earned: the window it opens and the requests it sends.
    struct Case {
        // Kinds 200 to 210 map to steps 1 to 11, so the step is the kind less 199.
        uint32_t kind;
        int step;
        const char* name;
        const char* tip;
        // The function that must be unlocked before the go-to leads anywhere.
        uint32_t gate;
        // The window tags expected right after the press; empty where the go-to only sends a
        // request.
        std::vector<int> opens;
        Calls sent;
    };
    const Case cases[] = {
        {200, 1, "str20063", "str20072", UNLOCK_TYPE_MAGIC_LEVELUP, {2011}, {"1818 u16:0 u32:1"}},  // the role window
        {201, 2, "str6146", "str6146", UNLOCK_TYPE_EQUIP_STRENGTHEN, {7022}, {}},
        {202, 3, "str20064", "str20064", UNLOCK_TYPE_FRIEND, {4301}, {}},
        {203, 4, "str20065", "str20074", UNLOCK_TYPE_SKILL, {}, {"1062 u16:12"}},
        {204, 5, "str20071", "str0293", UNLOCK_TYPE_AREAN, {}, {"1814 u16:1"}},  // the challenge hub's counters
        {205, 6, "str20066", "str20075", UNLOCK_TYPE_TYPE10, {9002}, {"1706 u16:76"}},  // the coin window
        {206, 7, "str20067", "str20067", UNLOCK_TYPE_RECRUITPARTNER, {7020}, {"1811 u16:47 u16:255 u8:255 u8:0 u8:0"}},
        {207, 8, "str0028", "str20161", UNLOCK_TYPE_TYPE8, {}, {"1804 u16:45"}},
        {208, 9, "str20068", "str20068", UNLOCK_TYPE_TYPE2, {}, {"1006 u16:96"}},
        {209, 10, "str20069", "str20069", UNLOCK_TYPE_TYPE4, {6004}, {}},
        {210, 11, "str20070", "str20070", UNLOCK_TYPE_TREASURE, {7021}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        record(c.kind, 1, 2);
        AchieveGuide::Entry e = layer->module<AchieveGuide>()->SelectCase();
        EXPECT_EQ(e.idType, c.step);
        EXPECT_EQ(e.szName, c.name);
        EXPECT_EQ(e.szTip, std::string(c.tip) + "*6(1/2)");
        EXPECT_EQ(e.szReward, "10str0138");
        host.messagesShown().clear();
        takeSent();
        goTo();
        // A closed gate answers with a message; the guide window closes all the same and no
        // request goes out.
        EXPECT_EQ(host.messagesShown(), Calls{"str0069"}) << "the gate is closed";
        EXPECT_EQ(stackTags(), std::vector<int>{});
        EXPECT_EQ(takeSentNumbers(), Calls{});

        unlock(c.gate);
        // The refused press closed the window, so the record has to come again before the go-to
        // can be pressed.
        record(c.kind, 1, 2);
        EXPECT_TRUE(layer->module<AchieveGuide>()->SelectCase().idFunc) << "the gate is open: the target";
        takeSent();
        host.messagesShown().clear();
        goTo();
        EXPECT_EQ(host.messagesShown(), Calls{});
        EXPECT_EQ(stackTags(), c.opens);
        EXPECT_EQ(takeSentNumbers(), c.sent);
        // Clears the indicator a request may have left and then the windows from the top down, so
        // the next kind starts with an empty stack.
        ZUActivityIndicator::close();
        while (!stackTags().empty()) host.call([t = stackTags().back()] { removeWindowCtrlByTag(t); });
    }
    // One below the first kind: no step is chosen.
    record(199, 1, 2);
    EXPECT_FALSE(layer->module<AchieveGuide>()->SelectCase().idType);
}

TEST_F(AchieveGuideTest, ThePrisonMapRefusesTheChallengeHubAfterTheGate) {
    // The map for which the challenge hub is refused. Two refusals apply at first, and the message
    // tells which check ran first: str0069 is the gate, str20047 the map.
    host.mapInfo().setMapID(1080437);
    record(204, 1, 2);
    goTo();
    EXPECT_EQ(host.messagesShown(), Calls{"str0069"}) << "the gate comes first";
    host.messagesShown().clear();
    unlock(UNLOCK_TYPE_AREAN);
    record(204, 1, 2);
    takeSent();
    goTo();
    EXPECT_EQ(host.messagesShown(), Calls{"str20047"});
    EXPECT_EQ(takeSent(), Calls{}) << "the challenge hub is not asked";
    EXPECT_EQ(stackTags(), std::vector<int>{});
    // On another map, with the gate still open, the same kind goes through.
    host.mapInfo().setMapID(1080500);
    record(204, 1, 2);
    takeSent();
    goTo();
    // takeSent spells out names where takeSentNumbers gives numbers: this is the request listed as
    // 1814 u16:1 for kind 204.
    EXPECT_EQ(takeSent(), Calls{"_MSG_INSTANCE_MENU u16:MSG_SEND_MENU_INFO"}) << "the challenge hub's counters";
}

TEST_F(AchieveGuideTest, AnUnknownKindOpensOnlyTheFixedParts) {
    // Kind 300 lies outside 200 to 210: the window opens with its fixed image but without a name
    // or a go-to button.
    record(300, 1, 2);
    ASSERT_EQ(stackTags(), std::vector<int>{9107});
    EXPECT_FALSE(node("9107-1-10"));
    EXPECT_FALSE(node("9107-1-1"));
    EXPECT_TRUE(node("9107-1-101"));
}

// The host opens the window by either name for the main interface.
TEST_F(AchievementTest, TheHostOpensTheWindowByEitherName) {
    for (const char* name : {"createAchieveWnd", "showAchieveWnd"}) {
        SCOPED_TRACE(name);
        call(name);
        EXPECT_EQ(stackTags(), std::vector<int>{2033});
        EXPECT_EQ(takeSentNumbers(), Calls{"1609 u16:4"});
        // Closing lets the second name prove that it opens the window by itself.
        host.call([] { removeWindowCtrlByTag(2033); });
    }
}

}  // namespace
