/*
 * Checks the fate-grid window, tag 6004, from the outside: the tests put fate grids into the
 * host's bag, open the window, press or drag its nodes and compare the requests sent. Node paths
 * contain the rank of an item in the bag, so the order in which a test adds items decides the
 * paths it uses afterwards. A change to the bag after opening reaches the screen at a redraw, and
 * some tests use that gap to touch nodes whose fate grid is gone. The tests of the worn tip also
 * run with fixed client versions, because its form depends on them.
 */
#include "layer/fategrid/fategrid_fixture.h"
#include "tests/support/case_version.h"

namespace {

class FateGridBag : public FateGridTest {
protected:
    // Opens the window of a level-60 hero wearing, in slot 28, a fate grid of quality 7 at level 2
    // with 100 experience (bag item 20), and presses it for its tip.
    void pressWornGridWithExperience() {
        // Level 60 opens slots 28 to 31, so slot 28 is free to hold the worn fate grid.
        hero().setLevel(60);
        ItemInfoRecord info;
        info.id = 1800100007;
        // This description counts as none, which leaves the experience line alone in the older
        // tip.
        info.description = "str5001";
        TableParser::getSingleton()->items().set(info);
        worn(20, 1800100007, 51, 1, 2).data.dwData1 = 100;
        openHunter();
        press(wornSlot(28) + "-6001-4001");
    }
    // The drag node a bag cell shows for the fate grid of bag rank i.
    static std::string cellGrid(int k, int i) { return cell(k) + "-" + std::to_string(6000 + i); }
    // Takes panel coordinates, counted from the bag's lower-left corner, and turns them into the
    // screen point a drag ends on.
    void dropOnPanel(const std::string& from, double x, double y) {
        const ZUPoint p = onPanel(x, y);
        drag(from, p.x, p.y);
    }
};

TEST_F(FateGridBag, CellsShowTheBagsFateGridsByPlace) {
    grid(10, 1800009999, 401);             // grey: never shown
    grid(11, 1800100005, 402, 7);          // rank 2
    grid(12, ITEMID_HUNT_EXP_BEGIN, 403);  // an experience card is shown
    grid(13, 1800100007, 416);             // no cell for place 416
    grid(14, 1800100000, 415, 2);          // rank 5, the last cell
    // Five items give ranks 1 to 5, but ranks 1 and 4 are not drawn: the first is grey and the
    // fourth has no cell. The shown ones keep ranks 2, 3 and 5 and do not close up.
    openHunter();
    EXPECT_NE(node(cell(1) + "-1"), nullptr) << "an empty cell keeps its drag node 1";
    ASSERT_NE(node(cellGrid(2, 2)), nullptr);
    EXPECT_NE(node(cellGrid(3, 3)), nullptr);
    EXPECT_NE(node(cellGrid(15, 5)), nullptr);
    EXPECT_EQ(hunter().m_tipItemTable2.count(4), 0u);
    EXPECT_EQ(hunter().m_tipItemTable, (std::map<int, uint32_t>{{2, 11}, {3, 12}, {5, 14}}));
    EXPECT_NE(node(cellGrid(2, 2) + "-1-2002"), nullptr) << "the icon's click button";
    // The labels: the level, and the name in its quality colour.
    auto icon = node(cellGrid(2, 2) + "-1");
    ASSERT_NE(icon, nullptr);
    std::vector<std::string> texts;
    // Other children of the icon, such as the click button, are passed over; the labels come level
    // first, then name.
    for (const auto& c : icon->getChildren())
        if (auto l = ZUTypeCast::castNodeToLabel(c)) texts.push_back(l->getString());
    EXPECT_EQ(texts, (std::vector<std::string>{"lv.7", "G11"}));
}

TEST_F(FateGridBag, NamesTakeTheirQualityColour) {
    struct Case {
        uint32_t type;
        std::optional<ZUColor> colour;
    } cases[] = {{1800100005, color_green},  {1800100006, color_skyBlue}, {1800100007, color_purple},
                 {1800100008, color_yellow}, {1800100009, color_orange},  {1800100000, color_orange},
                 {1800100004, std::nullopt}, {1800100001, std::nullopt}};
    // The last digit of the type decides: 9 and 0 share orange, while 4 and 1 have no colour of
    // their own.
    for (const Case& c : cases) EXPECT_EQ(hunterNameColour(c.type), c.colour) << c.type;
}

// Position 51 is slot 28, 60 is slot 37 and 62 is the second god slot.
TEST_F(FateGridBag, WornFateGridsStandInTheirSlots) {
    hero().setLevel(120);
    hero().setVipLev(10);
    worn(20, 1800100007, 51);
    worn(21, 1800100008, 60);
    worn(22, GOD_HUNTER_TIGER, 62);
    worn(23, 1800100009, 52, 777);  // someone else's
    openHunter();
    EXPECT_NE(node(wornSlot(28) + "-6001-4001"), nullptr);
    EXPECT_NE(node(wornSlot(37) + "-6002-4002"), nullptr);
    EXPECT_NE(node(godSlot(2) + "-6003-4003"), nullptr);
    // Item 23 has rank 4 and would stand in slot 29, but its owner, 777, is not the role shown.
    EXPECT_EQ(node(wornSlot(29) + "-6004"), nullptr);
}

TEST_F(FateGridBag, ABagTipWearsOrOpensTheBatchSwallow) {
    grid(11, 1800100007, 400);
    grid(12, 1800100005, 401);
    openHunter();
    press(cellGrid(0, 1) + "-1-2001");
    ASSERT_NE(tip(), nullptr);
    EXPECT_EQ(text("888888-0"), L("str0118"));
    EXPECT_EQ(text("888888-1"), L("str30161"));
    press("888888-0");
    EXPECT_EQ(sentNumbers(), Texts{"1009 u16:5 u32:11 u8:51 u16:0 u32:1"});
    ZUActivityIndicator::close();
    // The tip still stands after its first button, so the second one acts on the same fate grid,
    // 11.
    press("888888-1");
    EXPECT_EQ(stackTags(), (std::vector<int>{6004, 11006}));
    EXPECT_EQ(batch().m_Item, 11u);
}

TEST_F(FateGridBag, AnExperienceCardsTipHasNoButtonsAndAGodAsksTheServer) {
    host.text().set("str6303", "exp %d");
    // The last argument, 450, is the experience that the card's tip prints.
    grid(11, 1899000003, 400, 1, 450);
    grid(12, GOD_HUNTER_BRID, 401);
    openHunter();
    press(cellGrid(0, 1) + "-1-2001");
    ASSERT_NE(tip(), nullptr);
    EXPECT_EQ(tip()->getText(), "exp 450");
    EXPECT_EQ(node("888888-0"), nullptr);
    // A card must not become the current fate grid, as a later wear would then act on it.
    EXPECT_FALSE(hunter().m_curIdItem.has_value());
    press(cellGrid(1, 2) + "-1-2002");
    EXPECT_EQ(sentNumbers(), Texts{"1704 u16:11 u32:12"});
    EXPECT_EQ(hunter().m_godHunterTipOpenType, 2);
}

class OldWornTip : public FateGridBag {
    // The last version below the change to the host's item tip, so the text tip is the one shown.
    int clientVersion() const override { return 330; }
};

TEST_F(OldWornTip, ShowsTheExperienceTheQualityAndLevelNeed) {
    pressWornGridWithExperience();
    ASSERT_NE(tip(), nullptr);
    EXPECT_EQ(tip()->getText(), "_" + L("str9173") + "100/3840");  // quality 7 at level 2
    EXPECT_EQ(text("888888-0"), L("str9165"));
    press("888888-0");
    // Taking off names the position it leaves, 51, and the bag place it goes to, 400, the first
    // one in this empty bag.
    EXPECT_EQ(sentNumbers(), Texts{"1009 u16:6 u32:20 u8:51 u16:400 u32:1"});
}

TEST_F(FateGridBag, OnNewerClientsTheWornTipIsTheHostsItemTipWithOneButton) {
    hero().setLevel(60);
    worn(20, 1800100007, 51);
    openHunter();
    press(wornSlot(28) + "-6001-4001");
    auto itemTip = std::dynamic_pointer_cast<ItemTipWindow>(node("888888"));
    ASSERT_NE(itemTip, nullptr);
    EXPECT_EQ(itemTip->getItemId(), 20u);
    EXPECT_EQ(text("888888-0"), L("str9165"));
    // One button alone: a worn fate grid can be taken off here, but the batch swallow is offered
    // in the bag's tip only.
    EXPECT_EQ(node("888888-1"), nullptr);
}

// The worn tip is the host's item tip from client version 331, the old text tip below it.
using WornTipAtVersion = AtCaseVersion<FateGridBag, VersionGateCase>;
TEST_P(WornTipAtVersion, TheHostsItemTipFromVersion331) {
    // The same worn fate grid is opened on both sides of the limit, so the client version is the
    // single difference between the cases.
    pressWornGridWithExperience();
    auto itemTip = std::dynamic_pointer_cast<ItemTipWindow>(node("888888"));
    EXPECT_EQ(itemTip && itemTip->getItemId() == 20u, GetParam().open);
    if (!GetParam().open) {
        ASSERT_NE(tip(), nullptr);
        EXPECT_EQ(tip()->getText(), "_" + L("str9173") + "100/3840");
    }
}
INSTANTIATE_TEST_SUITE_P(Versions, WornTipAtVersion,
                         ::testing::Values(VersionGateCase{330, false}, VersionGateCase{331, true}, VersionGateCase{332, true}));

TEST_F(FateGridBag, ADropOnTheBagSwallowsIntoTheFateGridOfItsBand) {
    grid(11, 1800100007, 400);  // rank 1, top left
    grid(12, 1800100005, 412);  // rank 2, bottom left
    grid(13, 1800100006, 403);  // rank 3, top right
    grid(14, 1800100005, 409);  // rank 4, row 2 column 1
    openHunter();
    // The 275 points split into five bands of 55. For (60, 70) both bands are 1, so column 1 and
    // the second row from the bottom, which is row 2: 2 x 4 + 1 = cell 9, place 409. For (200,
    // 240) the upper band is 4 and counts as 3, the top row.
    struct Case {
        double x, y;
        std::string sent;  // "" nothing
    } cases[] = {
        {10, 10, "1009 u16:28 u32:11 u32:0 u8:0 u16:400 u16:412 u32:1"},   // band 0: the bottom row
        {60, 70, "1009 u16:28 u32:11 u32:0 u8:0 u16:400 u16:409 u32:1"},   // bands 1, 1: row 2, column 1
        {200, 240, "1009 u16:28 u32:11 u32:0 u8:0 u16:400 u16:403 u32:1"}, // bands 3 and 4: the top row
        {170, 170, "1009 u16:28 u32:11 u32:0 u8:0 u16:400 u16:403 u32:1"},
        {10, 200, ""},   // the fate grid's own cell
        {120, 10, ""},   // an empty cell
        {300, 100, ""},  // 275 or more to the right: off the bag, on no slot
        {100, 280, ""},  // 275 or more above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        dropOnPanel(cellGrid(0, 1), c.x, c.y);
        EXPECT_EQ(sentNumbers(), c.sent.empty() ? Texts{} : Texts{c.sent});
        ZUActivityIndicator::close();
    }
    // The hero's id, whichever role is current.
    partner(501, 60);
    // Switches to the partner; the last number of the request must still be the hero's id, 1.
    press("6004-201");
    dropOnPanel(cellGrid(0, 1), 10, 10);
    EXPECT_EQ(sentNumbers(), Texts{"1009 u16:28 u32:11 u32:0 u8:0 u16:400 u16:412 u32:1"});
}

TEST_F(FateGridBag, ADropOnASlotWearsWhateverTheSlot) {
    hero().setLevel(50);  // slots 28 to 30 open
    grid(11, 1800100007, 400);
    grid(12, 1899000002, 401);
    openHunter();
    // The request carries position 51 for slots 28 and 30 and for a god slot alike: the slot hit
    // decides whether something is sent, not where it goes.
    struct Case {
        std::string from, onto;
        Texts sent, messages;
    } cases[] = {
        {cellGrid(0, 1), wornSlot(28), {"1009 u16:5 u32:11 u8:51 u16:0 u32:1"}, {}},
        {cellGrid(0, 1), wornSlot(30), {"1009 u16:5 u32:11 u8:51 u16:0 u32:1"}, {}},
        {cellGrid(0, 1), wornSlot(31), {}, {}},  // closed
        {cellGrid(0, 1), godSlot(1), {"1009 u16:5 u32:11 u8:51 u16:0 u32:1"}, {}},  // locked, still worn
        {cellGrid(1, 2), wornSlot(28), {}, {L("str6308")}},
        {cellGrid(1, 2), godSlot(3), {}, {L("str6308")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from + " onto " + c.onto);
        dragOnto(c.from, c.onto);
        EXPECT_EQ(sentNumbers(), c.sent);
        EXPECT_EQ(takeMessages(), c.messages);
        ZUActivityIndicator::close();
        // The host answers a wear by moving the grid onto the role: each case starts from the bag.
        host.bag().removeItem(11);
        grid(11, 1800100007, 400);
    }
}

TEST_F(FateGridBag, AWornFateGridDraggedIntoTheBagIsTakenOff) {
    hero().setLevel(50);
    worn(20, 1800100007, 52);
    openHunter();
    const std::string from = wornSlot(29) + "-6001";
    dropOnPanel(from, 50, 50);
    // The position sent is the fate grid's own, 52 for slot 29.
    EXPECT_EQ(sentNumbers(), Texts{"1009 u16:6 u32:20 u8:52 u16:400 u32:1"});
    ZUActivityIndicator::close();
    // A worn fate grid cannot be moved from slot to slot by dragging.
    dragOnto(from, wornSlot(28));
    dropOnPanel(from, -40, 50);
    EXPECT_EQ(sentNumbers(), Texts{}) << "onto another slot or outside the bag: nothing";
}

TEST_F(FateGridBag, AnEmptyCellOrAGoneFateGridDragsNothing) {
    grid(11, 1800100007, 400);
    openHunter();
    // The empty cell's drag node can be dragged, but its tag leads to no id.
    dragOnto(cell(5) + "-1", wornSlot(28));
    // The cell is still drawn with its old node, so the drag and the press below reach the
    // handlers and must stop at the lookup.
    host.bag().removeItem(11);
    dragOnto(cellGrid(0, 1), wornSlot(28));
    press(cellGrid(0, 1) + "-1-2001");
    EXPECT_EQ(sentNumbers(), Texts{});
    EXPECT_EQ(tip(), nullptr);
}

TEST_F(FateGridBag, ARoleSwitchKeepsTheBagAndARedrawReadsItAgain) {
    partner(501, 60);
    grid(11, 1800100007, 400);
    openHunter();
    grid(12, 1800100005, 401);
    press("6004-201");
    EXPECT_NE(node(cellGrid(0, 1)), nullptr);
    EXPECT_NE(node(cellGrid(1, 2)), nullptr) << "an empty cell fills at the switch";
    host.bag().removeItem(11);
    // Unlike the role switch, this call also empties cells: cell 0 gets its empty drag node back,
    // and item 12, now first in the bag, goes from rank 2 to rank 1.
    call("Hunter_refreshHunterWnd");
    EXPECT_NE(node(cell(0) + "-1"), nullptr);
    EXPECT_NE(node(cellGrid(1, 1)), nullptr) << "ranks follow the bag list";
    // The redraw does not fall back to the hero; the partner chosen before stays current.
    EXPECT_EQ(hunter().m_curPlayIndex, 1);
}

}  // namespace
