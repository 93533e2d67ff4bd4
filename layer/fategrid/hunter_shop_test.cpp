/*
 * Drives the shop window through the fixture and checks it by tag path, so the tests also pin down
 * the tree of tags under which pages, cells and buttons hang. Goods, item records and bag entries
 * are set up before the window opens, because a page reads its list while it is being built.
 * Presses, answers and swipes follow, and the labels, tags, tips and sent messages are compared.
 * Small helpers turn a page, table and cell number into a path and create matching records.
 */
#include "layer/fategrid/fategrid_fixture.h"

namespace {

class Shop : public FateGridTest {
protected:
    void SetUp() override {
        FateGridTest::SetUp();
        // Starts from an empty goods table, so the exchange page lists only the rows a test adds
        // itself.
        TableParser::getSingleton()->specialGoods().clear();
        // The balance that the opening test expects to read on the label.
        hero().heroInfo().dwCurrency6 = 345;
    }
    void open(bool resolve) {
        run([resolve] { Hunter1_showHunterShopWnd(resolve); });
    }
    // The frame of page P, its table T and the cell layout of cell C of that table.
    static std::string frame(int page) { return "6005-1-" + std::to_string(page) + "-1"; }
    // The panel tag depends on the page: cell 2 of table 0 on the resolve page has its layout at
    // 6005-1-1-1-10020-1-0-2-1.
    static std::string box(int page) { return frame(page) + (page == 1 ? "-10020-1" : "-20-1"); }
    static std::string layout(int page, int table, int cell) {
        return box(page) + "-" + std::to_string(table) + "-" + std::to_string(cell) + "-1";
    }
    std::string pageLabel(int page) const { return text(frame(page) + "-23-25"); }
    std::shared_ptr<ZUTableBox> grid(int page) const { return ZUTypeCast::castNodeToTableBox(node(box(page))); }
    void good(uint32_t row, uint32_t type, uint32_t cost, uint32_t itemType) {
        // The values go in as row, goods type, price and item type; only type 405 shows up in this
        // shop.
        TableParser::getSingleton()->specialGoods().set({row, type, cost, itemType});
    }
    void item(uint32_t type, const std::string& name) {
        ItemInfoRecord r;
        r.id = type;
        r.name = name;
        r.icon = 1801005;
        r.description = "about " + name;
        // These two numbers come back in the text of the god tip, as 260 and 900.
        r.effect_param_1 = 260;
        r.effect_param_2 = 900;
        TableParser::getSingleton()->items().set(r);
    }
    // Resolvable fate grids of quality 9 at bag places from 400, with their item records.
    void resolvable(int n, uint32_t firstId = 100) {
        item(1800100009, "Red");
        // Ids run on from firstId, and the cells show the names G100, G101 and so on. The last
        // argument, 5, is the level named in the resolve question.
        for (int i = 0; i < n; ++i) FateGridTest::grid(firstId + i, 1800100009, 400 + i, 5);
    }
};

TEST_F(Shop, OpensOnTheAskedPageAndBuildsTheOtherAtItsFirstSelection) {
    open(true);
    EXPECT_EQ(stackTags(), std::vector<int>{6005});
    auto pages = ZUTypeCast::castNodeToMultiPage(node("6005-1"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->selectedPageIndex(), 1);
    EXPECT_NE(node(frame(1)), nullptr);
    // The exchange page was in front while the window was being made, yet it has no frame: that
    // first selection must not build it.
    EXPECT_EQ(node(frame(0)), nullptr);
    EXPECT_EQ(text("6005-2"), "345");
    ASSERT_TRUE(node("6005-3"));
    EXPECT_EQ(node("6005-3")->getScaleX(), 0.5);
    EXPECT_EQ(text(frame(1) + "-10022"), L("str9152"));
    open(false);  // open already: nothing changes
    EXPECT_EQ(pages->selectedPageIndex(), 1);
    // Selecting the other tab is what builds its frame and hint.
    page("6005-1", 0);
    EXPECT_NE(node(frame(0)), nullptr);
    EXPECT_EQ(text(frame(0) + "-10022"), L("str9152"));
}

TEST_F(Shop, TheResolvePageListsUnwornFateGridsOfQuality890WithTheirYields) {
    item(1800100007, "Violet");
    item(1800100008, "Gold");
    item(1800100009, "Red");
    item(1811000000, "Top");
    item(GOD_HUNTER_DRAGON, "Dragon");
    FateGridTest::grid(10, 1800100007, 400);              // quality 7
    worn(11, 1800100009, 52);                             // worn
    FateGridTest::grid(12, GOD_HUNTER_DRAGON, 401);       // a god
    FateGridTest::grid(13, ITEMID_HUNT_EXP_BEGIN, 402);   // a card
    FateGridTest::grid(14, 1811000000, 403);              // rank 5: quality 0 at the top of the range
    FateGridTest::grid(15, 1800100009, 999);              // rank 6: the place is not looked at
    FateGridTest::grid(16, 1800100008, 404);              // rank 7
    open(true);
    // The rank is the place in the bag counted from 1 and gives the tags; the cell counts only
    // what is listed. Four entries are passed over, so the first listed one has cell 0 but rank 5,
    // with button 6005 and icon button 2005.
    const struct {
        int cell, rank;
        const char* yield;
        const char* name;
    } rows[] = {{0, 5, "100", "G14"}, {1, 6, "8", "G15"}, {2, 7, "1", "G16"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.cell);
        EXPECT_EQ(text(layout(1, 0, r.cell) + "-2-5"), r.yield);
        // The name is that of the bag item, G14, and not that of its item record, Top.
        EXPECT_EQ(text(layout(1, 0, r.cell) + "-6"), r.name);
        auto button = ZUTypeCast::castNodeToButton(node(layout(1, 0, r.cell) + "-" + std::to_string(6000 + r.rank)));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->getIsTouchEnabled());
        EXPECT_NE(node(layout(1, 0, r.cell) + "-1-1-" + std::to_string(2000 + r.rank)), nullptr);
    }
    // Three of the seven entries are listed, so the fourth cell has no layout.
    EXPECT_EQ(node(layout(1, 0, 3)), nullptr);
    EXPECT_EQ(pageLabel(1), "1/1");
}

TEST_F(Shop, ResolvePagesFollowTheCount) {
    // The counts sit around the limit of 12 cells: 12 fill one table, 13 need a second, and 25 are
    // 12 + 12 + 1. An empty bag makes no table, yet the label reads "1/1".
    struct Case {
        int grids;
        int tables;
        std::string label;
    } cases[] = {{0, 0, "1/1"}, {12, 1, "1/1"}, {13, 2, "1/2"}, {25, 3, "1/3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grids);
        host.bag().clear();
        resolvable(c.grids);
        open(true);
        EXPECT_EQ(grid(1)->getPageCount(), c.tables);
        EXPECT_EQ(pageLabel(1), c.label);
        EXPECT_EQ(node(box(1) + "-1988") != nullptr, c.grids == 0);
        if (c.grids == 0) {
            EXPECT_EQ(text(box(1) + "-1988"), L("str9223"));
        }
        if (c.grids == 13) {
            // Ids start at 100, so the 13th fate grid is 112.
            EXPECT_EQ(text(layout(1, 1, 0) + "-6"), "G112") << "the 13th in the top left of page 2";
        }
        if (c.grids == 25) {
            // Each cell's button resolves the fate grid its icon shows.
            EXPECT_EQ(text(layout(1, 2, 0) + "-6"), "G124");
            EXPECT_NE(node(layout(1, 2, 0) + "-6025"), nullptr);
            EXPECT_NE(node(layout(1, 2, 0) + "-1-1-2025"), nullptr);
            // The first cell of the second table belongs to the 13th entry, so its button has tag
            // 6013.
            EXPECT_EQ(node(layout(1, 1, 0) + "-6025"), nullptr);
        }
        // Opening does nothing while the window stands, so each case closes it before the next
        // one.
        run([] { removeWindowCtrlByTag(6005); });
    }
}

TEST_F(Shop, AResolveIsConfirmedAndGoesForTheNamedFateGrid) {
    host.text().set("str3246", "resolve %s?");
    host.text().set("str3247", " level ");
    resolvable(2);
    open(true);
    press(layout(1, 0, 0) + "-6001");
    EXPECT_EQ(confirmation(), "resolve G100 level 5?");
    // Answer 0 is the no, after which nothing may be sent.
    answer(0);
    EXPECT_EQ(sentNumbers(), Texts{});
    // While another confirmation stands no second one shows, and a yes there resolves the first.
    press(layout(1, 0, 0) + "-6001");
    press(layout(1, 0, 1) + "-6002");
    // The second press stored 101 for a moment; the refused question must have put 100 back.
    EXPECT_EQ(shop().m_tmpHunterId, 100u);
    answer(1);
    EXPECT_EQ(sentNumbers(), Texts{"1704 u16:6 u32:100"});
    ZUActivityIndicator::close();
    host.bag().removeItem(100);  // resolved: its cell does nothing until the page is built again
    press(layout(1, 0, 0) + "-6001");
    press(layout(1, 0, 0) + "-1-1-2001");
    EXPECT_EQ(node("888889"), nullptr);
    EXPECT_EQ(tip(), nullptr);
    // Item 101 has moved up one place in the bag since 100 left, but its icon must still lead to
    // 101, because the cell remembers the id.
    press(layout(1, 0, 1) + "-1-1-2002");
    auto itemTip = std::dynamic_pointer_cast<ItemTipWindow>(node("888888"));
    ASSERT_NE(itemTip, nullptr);
    EXPECT_EQ(itemTip->getItemId(), 101u);
    EXPECT_EQ(node("888888-0"), nullptr) << "the item tip has no buttons";
}

TEST_F(Shop, PageButtonsAndSwipesTurnThePagesAndTheirLabel) {
    resolvable(13);
    open(true);
    press(frame(1) + "-10007");
    EXPECT_EQ(pageLabel(1), "1/2") << "previous on the first page: nothing";
    press(frame(1) + "-10008");
    EXPECT_EQ(pageLabel(1), "2/2");
    EXPECT_EQ(grid(1)->getPageIndex(), 1);
    // A second press on next, now on the last page, must leave the label alone.
    press(frame(1) + "-10008");
    EXPECT_EQ(pageLabel(1), "2/2");
    press(frame(1) + "-10007");
    EXPECT_EQ(pageLabel(1), "1/2");
    EXPECT_EQ(grid(1)->getOffset().x, 0);
    // A swipe moves the box by itself, and the label has to follow through the scroll handlers.
    run([&] { grid(1)->scroll(1); });
    EXPECT_EQ(pageLabel(1), "2/2");
    run([&] { grid(1)->scroll(-1); });
    EXPECT_EQ(pageLabel(1), "1/2");
}

TEST_F(Shop, TheExchangePageListsEachGoodOnceAndPagesByTheirCount) {
    item(1800100007, "Violet");
    // Type 405 at rows 1 to 13 and row 50, others between.
    for (uint32_t row = 1; row <= 13; ++row) good(row, 405, 100 + row, 1800100007);
    good(14, 450, 1, 3900110001);
    good(50, 405, 999, 1800200008);  // no item record
    open(false);
    // Thirteen goods and the one of row 50 make 14: twelve in the first table and two in the
    // second. Row 14 has another type and takes no cell.
    EXPECT_EQ(grid(0)->getPageCount(), 2);
    EXPECT_EQ(pageLabel(0), "1/2");
    EXPECT_EQ(text(layout(0, 0, 0) + "-2-5"), "101");
    EXPECT_EQ(text(layout(0, 0, 0) + "-6"), "Violet");
    EXPECT_EQ(text(layout(0, 1, 0) + "-2-5"), "113");
    EXPECT_EQ(text(layout(0, 1, 1) + "-2-5"), "999") << "row 50 after row 13";
    EXPECT_EQ(text(layout(0, 1, 1) + "-6"), "") << "no item record: the price and the button only";
    EXPECT_NE(node(layout(0, 1, 1) + "-1800200008"), nullptr);
    EXPECT_EQ(node(layout(0, 1, 2)), nullptr);
    press(frame(0) + "-10008");
    EXPECT_EQ(pageLabel(0), "2/2");
    // Turning the page moves the box but must not append goods again.
    EXPECT_EQ(grid(0)->getPageCount(), 2) << "the next page adds nothing";
    EXPECT_EQ(text(layout(0, 1, 0) + "-2-5"), "113");
    EXPECT_EQ(node(layout(0, 1, 2)), nullptr);

    press(layout(0, 1, 0) + "-1800100007");
    EXPECT_EQ(sentNumbers(), Texts{"1601 u16:3 u8:0 u32:405 u32:1800100007 u32:1"});
    EXPECT_EQ(node("888889"), nullptr) << "no confirmation";
}

TEST_F(Shop, EveryGoodOfTheReadRowsHasACell) {
    item(1800100007, "Violet");
    for (uint32_t row = 1; row <= 55; ++row) good(row, 405, row, 1800100007);
    good(56, 405, 56, 1800100007);  // beyond the rows read
    open(false);
    // 55 goods are 4 x 12 + 7, so the fifth table is filled up to cell 6 and cell 7 stays empty.
    EXPECT_EQ(grid(0)->getPageCount(), 5);
    EXPECT_EQ(pageLabel(0), "1/5");
    EXPECT_EQ(text(layout(0, 4, 6) + "-2-5"), "55");
    EXPECT_EQ(node(layout(0, 4, 7)), nullptr);
}

TEST_F(Shop, AFewGoodsMakeOnePage) {
    item(1800100007, "Violet");
    good(1, 405, 300, 1800100007);
    // The same item type at the same price in another row is a good of its own and gets a second
    // cell.
    good(2, 405, 300, 1800100007);
    open(false);
    EXPECT_EQ(pageLabel(0), "1/1");
    // With a single page the next button has nowhere to go.
    press(frame(0) + "-10008");
    EXPECT_EQ(pageLabel(0), "1/1");
    EXPECT_EQ(grid(0)->getPageCount(), 1);
    EXPECT_EQ(node(layout(0, 0, 0) + "-2-5") != nullptr, true);
    EXPECT_EQ(node(layout(0, 0, 2)), nullptr);
}

TEST_F(Shop, AGodGoodsTipIsBuiltHereAndAnyOtherIsTheHostsTip) {
    item(GOD_HUNTER_TIGER, "Tiger");
    item(GOD_HUNTER_BEGIN, "Low");
    item(GOD_HUNTER_END, "High");
    item(1820010010, "Other");
    good(1, 405, 5000, GOD_HUNTER_TIGER);
    good(2, 405, 5000, GOD_HUNTER_BEGIN);
    good(3, 405, 5000, GOD_HUNTER_END);
    good(4, 405, 5000, 1820010010);
    open(false);
    press(layout(0, 0, 0) + "-1-1-" + std::to_string(GOD_HUNTER_TIGER));
    ASSERT_NE(tip(), nullptr);
    EXPECT_EQ(tip()->getText(), "_*5" + L("str3308") + "260_*5" + L("str3309") + "900__about Tiger");
    EXPECT_EQ(tip()->getTitle(), "*5Tiger");
    EXPECT_EQ(node("888888-0"), nullptr);
    press(layout(0, 0, 3) + "-1-1-1820010010");
    // This type also gets the tip built by the shop, but has no god labels, so the text starts
    // with the description.
    EXPECT_EQ(tip()->getText(), "__about Other");
    // The two limits BEGIN and END do not count as god goods themselves and must get the host's
    // item tip.
    for (int cell : {1, 2}) {
        const uint32_t type = cell == 1 ? GOD_HUNTER_BEGIN : GOD_HUNTER_END;
        // The shop casts the type to int for the tag, so the path is made with the same cast.
        press(layout(0, 0, cell) + "-1-1-" + std::to_string(static_cast<int>(type)));
        auto hostTip = std::dynamic_pointer_cast<ItemTipWindow>(node("888888"));
        ASSERT_NE(hostTip, nullptr);
        EXPECT_EQ(hostTip->getItemType(), type);
    }
}

TEST_F(Shop, TheBalanceAndTheResolvePageFollowTheBagOnlyWhenAsked) {
    resolvable(1);
    open(true);
    hero().heroInfo().dwCurrency6 = 346;
    // Adds ids 200 and 201 behind 100, so after a refresh they take cells 1 and 2.
    resolvable(2, 200);
    // The window still shows the old balance and a single fate grid: neither follows the data by
    // itself.
    EXPECT_EQ(text("6005-2"), "345");
    EXPECT_EQ(node(layout(1, 0, 1)), nullptr);
    run([] {
        Hunter1_refreshMoney();
        Hunter1_refreshCanResolveHunterToShop();
    });
    EXPECT_EQ(text("6005-2"), "346");
    EXPECT_EQ(text(layout(1, 0, 2) + "-6"), "G201");
    run([] { removeWindowCtrlByTag(6005); });
    // Both calls must be harmless with the window closed, and must not fill the maps for cells
    // that do not exist.
    run([] {
        Hunter1_refreshMoney();
        Hunter1_refreshCanResolveHunterToShop();
    });
    EXPECT_TRUE(stackTags().empty());
    EXPECT_TRUE(shop().m_splitTableItem.empty()) << "closed: no resolve cells are filled";
    EXPECT_TRUE(shop().m_tipTableItem.empty());
}

TEST_F(Shop, AClosingForgetsThePendingFateGridAndRedrawsTheFateGridWindow) {
    resolvable(1);
    openHunter();
    // This button of the fate grid window opens the shop on its resolve page.
    press("6004-5");
    press(layout(1, 0, 0) + "-6001");
    EXPECT_EQ(shop().m_tmpHunterId, 100u);
    // A no sends nothing and leaves the pending id set, so it is the closing below that must clear
    // it.
    answer(0);
    run([] { removeWindowCtrlByTag(6005); });
    EXPECT_FALSE(shop().m_tmpHunterId.has_value());
    EXPECT_TRUE(shop().m_splitTableItem.empty());
    EXPECT_TRUE(shop().m_tipTableItem.empty());
    EXPECT_EQ(stackTags(), std::vector<int>{6004});
    // The fate grid window stands alone again and shows its cell, after the redraw that closing
    // the shop asks for.
    EXPECT_NE(node(cell(0) + "-6001"), nullptr);
}

}  // namespace
