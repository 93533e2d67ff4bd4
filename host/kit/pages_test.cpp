// The first and last cell of a page and the first and last page of the kit's paged controls:
// tables, table boxes, list boxes, multi-pages, page scroll boxes and the bag view.
#include "host/host.h"
#include "host/kit/bag_node.h"
#include "host/kit/node.h"
#include "host/kit/table_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// A 4 x 4 table: cells tagged 0 along the top row to 15 at the bottom right.
TEST(KitPages, ATablesCellsRunFromZeroAtTheTopLeftToTheLastAtTheBottomRight) {
    auto table = ZUTable::tableWithRowsAndColumns(4, 4);
    for (int c = 0; c < 4; ++c) table->setNodeWidthForColumn(c, 50);
    for (int r = 0; r < 4; ++r) table->setNodeHeightForRow(r, 57);
    table->reflashData();
    EXPECT_EQ(table->getChildrenCount(), 16u);
    EXPECT_EQ(table->cellForRowAndColumn(0, 0), table->getChildByTag(0));
    EXPECT_EQ(table->cellForRowAndColumn(0, 3), table->getChildByTag(3));
    EXPECT_EQ(table->cellForRowAndColumn(1, 0), table->getChildByTag(4));
    EXPECT_EQ(table->cellForRowAndColumn(3, 3), table->getChildByTag(15));
    EXPECT_EQ(table->getChildByTag(16), nullptr);
    for (auto [r, c] : {std::pair{4, 0}, std::pair{0, 4}, std::pair{-1, 0}, std::pair{0, -1}})
        EXPECT_EQ(table->cellForRowAndColumn(r, c), nullptr) << r << "," << c;
    // The top row stands at the top: the first cell at the left of it, the last at the bottom right.
    EXPECT_EQ(table->getChildByTag(0)->getPosition(), (ZUPoint{0, 171}));
    EXPECT_EQ(table->getChildByTag(3)->getPosition(), (ZUPoint{150, 171}));
    EXPECT_EQ(table->getChildByTag(12)->getPosition(), (ZUPoint{0, 0}));
    EXPECT_EQ(table->getChildByTag(15)->getPosition(), (ZUPoint{150, 0}));
    EXPECT_EQ(table->getContentSize(), (ZUSize{200, 228}));
}

TEST(KitPages, ATableBoxShowsItsFirstAndLastPageAndNoFurther) {
    auto box = ZUTableBox::boxWithWidthHeight(200, 240);
    EXPECT_EQ(box->getPageIndex(), 0);
    box->setPageIndex(3);
    EXPECT_EQ(box->getPageIndex(), 0) << "no page: nothing moves";
    EXPECT_FALSE(box->scroll(1));
    for (int k = 0; k < 3; ++k) box->addTable(ZUTable::tableWithRowsAndColumns(4, 4));
    EXPECT_EQ(box->getTable(0)->getPosition().x, 0);
    EXPECT_EQ(box->getTable(2)->getPosition().x, 400) << "the last page two widths along";
    EXPECT_EQ(box->getTable(3), nullptr);
    EXPECT_EQ(box->getTable(-1), nullptr);
    struct Case {
        double x;
        int page;
    };
    for (const Case c : {Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{400, 2}, Case{600, 2}, Case{-200, 0}}) {
        box->setOffset({c.x, 0});
        EXPECT_EQ(box->getPageIndex(), c.page) << c.x;
    }
    box->setPageIndex(2);
    EXPECT_FALSE(box->scroll(1)) << "past the last page";
    EXPECT_EQ(box->getPageIndex(), 2);
    EXPECT_TRUE(box->scroll(-1));
    EXPECT_TRUE(box->scroll(-1));
    EXPECT_EQ(box->getPageIndex(), 0);
    EXPECT_EQ(box->getOffset().x, 0);
    EXPECT_FALSE(box->scroll(-1)) << "before the first page";
    box->setPageIndex(5);
    EXPECT_EQ(box->getPageIndex(), 2);
    box->setPageIndex(-1);
    EXPECT_EQ(box->getPageIndex(), 0);
}

// A table box cleared while it stands on a later page stands on its first page, and so do the
// pages put in after the clear.
TEST(KitPages, ATableBoxClearedOnALaterPageStandsOnItsFirstPage) {
    auto box = ZUTableBox::boxWithWidthHeight(200, 240);
    for (int k = 0; k < 3; ++k) box->addTable(ZUTable::tableWithRowsAndColumns(2, 2));
    ASSERT_TRUE(box->scroll(1));
    ASSERT_TRUE(box->scroll(1));
    ASSERT_EQ(box->getPageIndex(), 2);
    box->removeAllTables();
    EXPECT_EQ(box->getPageCount(), 0);
    EXPECT_EQ(box->getPageIndex(), 0);
    for (int k = 0; k < 3; ++k) box->addTable(ZUTable::tableWithRowsAndColumns(2, 2));
    EXPECT_EQ(box->getPageIndex(), 0);
    EXPECT_FALSE(box->scroll(-1)) << "before the first page";
    EXPECT_TRUE(box->scroll(1));
    EXPECT_EQ(box->getPageIndex(), 1);
}

TEST(KitPages, AListBoxHasItsFirstAndLastItemAndNothingPastThem) {
    auto list = ZUListBox::boxWithWidthHeight(100, 100);
    EXPECT_EQ(list->getItemAtIndex(0), nullptr);
    std::vector<NodePtr> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(ZUNode::node());
        list->addItem(items.back());
    }
    EXPECT_EQ(list->getItemAtIndex(0), items[0]);
    EXPECT_EQ(list->getItemAtIndex(2), items[2]);
    EXPECT_EQ(list->getItemAtIndex(3), nullptr);
    EXPECT_EQ(list->getItemAtIndex(-1), nullptr);
    list->setSelectItem(2);
    EXPECT_EQ(list->getSelectedIndex(), 2);
    list->setSelectItem(3);
    EXPECT_EQ(list->getSelectedIndex(), -1);
    EXPECT_FALSE(list->selectByTouch(3));
    EXPECT_TRUE(list->selectByTouch(2));
    list->setSelectItem(-1);
    // An item put in at the count goes last; one put in past it goes last too, and one before 0 first.
    auto last = ZUNode::node(), past = ZUNode::node(), first = ZUNode::node();
    list->insertItemAtIndex(last, 3);
    list->insertItemAtIndex(past, 9);
    list->insertItemAtIndex(first, -1);
    ASSERT_EQ(list->itemCount(), 6);
    EXPECT_EQ(list->getItemAtIndex(0), first);
    EXPECT_EQ(list->getItemAtIndex(4), last);
    EXPECT_EQ(list->getItemAtIndex(5), past);
    list->setSelectItem(5);
    EXPECT_EQ(list->getSelectedIndex(), 5) << "the last item";
    list->removeItemAtIndex(6);
    EXPECT_EQ(list->itemCount(), 6) << "no item at the count";
    list->removeItemAtIndex(5);
    EXPECT_EQ(list->getItemAtIndex(4), last);
    EXPECT_EQ(list->getItemAtIndex(5), nullptr);
    EXPECT_EQ(list->getSelectedIndex(), -1) << "the selected last item went";
    list->setSelectItem(4);
    list->removeItemAtIndex(0);
    EXPECT_EQ(list->getItemAtIndex(0), items[0]);
    EXPECT_EQ(list->getSelectedIndex(), 3) << "removing the first moves the selection back one, onto the same item";
    EXPECT_EQ(list->getSelectedItem(), last);
}

TEST(KitPages, AMultiPageSelectsItsFirstAndLastPageAndNothingPastThem) {
    Host host;
    auto pages = ZUMultiPage::pageWithType();
    std::vector<int> selected;
    pages->luaSetSelectorOnPageSelected([&](int, int index) { selected.push_back(index); });
    pages->selectPageWithIndex(0);
    EXPECT_TRUE(selected.empty()) << "no page";
    for (int i = 0; i < 3; ++i) pages->addPage(ZUNode::node());
    EXPECT_EQ(pages->getPageWithIndex(0)->getTag(), 0);
    EXPECT_EQ(pages->getPageWithIndex(2)->getTag(), 2);
    EXPECT_EQ(pages->getPageWithIndex(3), nullptr);
    EXPECT_EQ(pages->getPageWithIndex(-1), nullptr);
    pages->selectPageWithIndex(2);
    pages->selectPageWithIndex(3);
    pages->selectPageWithIndex(-1);
    pages->selectPageWithIndex(0);
    EXPECT_EQ(selected, (std::vector<int>{2, 0}));
    EXPECT_TRUE(pages->getPageWithIndex(0)->getIsVisible());
    EXPECT_FALSE(pages->getPageWithIndex(2)->getIsVisible());
    EXPECT_TRUE(pages->isPageFirstTimeSelected(2));
    EXPECT_FALSE(pages->isPageFirstTimeSelected(3));
    pages->setTitleAtPage(2, "last");
    pages->setTitleAtPage(3, "none");
    EXPECT_EQ(pages->getTitleAtPage(2), "last");
    EXPECT_EQ(pages->getTitleAtPage(3), "");
}

TEST(KitPages, APageScrollBoxTurnsToItsFirstAndLastPageAndNoFurther) {
    auto box = ZUPageScrollBox::boxWithWidthHeight(100, 50);
    EXPECT_FALSE(box->scroll(1)) << "no page";
    for (int k = 0; k < 3; ++k) {
        auto page = ZUNode::node();
        page->setPosition(100 * k, 0);
        box->addPage(page);
    }
    EXPECT_EQ(box->getPage(2)->getPosition().x, 200);
    EXPECT_EQ(box->getPage(3), nullptr);
    EXPECT_TRUE(box->scroll(1));
    EXPECT_TRUE(box->scroll(1));
    EXPECT_EQ(box->getPageIndex(), 2);
    EXPECT_EQ(box->getOffset().x, 200);
    EXPECT_FALSE(box->scroll(1)) << "past the last page";
    box->setOffset({0, 0});
    EXPECT_EQ(box->getPageIndex(), 0);
    EXPECT_FALSE(box->scroll(-1)) << "before the first page";
    box->setPageIndex(3);
    EXPECT_EQ(box->getPageIndex(), 2);
}

// The bag view: 25 places in rows of 5 cells of 40 points, from its first place on.
TEST(KitPages, TheBagViewsFirstAndLastCellsAndThePointsJustOffThem) {
    Host host;
    auto bag = BagNode::bagNode(0);
    bag->setStartPlace(100);
    bag->setPosition(10, 20);
    struct Case {
        double x, y;
        std::optional<int> place;
    };
    const Case cases[] = {
        {10, 20, 100},       // the first cell's corner
        {49.9, 20, 100},     {50, 20, 101},  // the first row's second cell
        {209.9, 20, 104},    {210, 20, std::nullopt},  // the row's last cell, and past the last column
        {10, 60, 105},       // the second row's first cell
        {209.9, 219.9, 124},  // the last cell
        {10, 220, std::nullopt},  // below the last row
        {9.9, 20, std::nullopt},  {10, 19.9, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(bag->getPointItemPlaceLua(c.x, c.y), c.place) << c.x << "," << c.y;
    EXPECT_EQ(bag->placeCentre(100), (ZUPoint{30, 40}));
    EXPECT_EQ(bag->placeCentre(104), (ZUPoint{190, 40}));
    EXPECT_EQ(bag->placeCentre(105), (ZUPoint{30, 80}));
    EXPECT_EQ(bag->placeCentre(124), (ZUPoint{190, 200}));
}

}  // namespace
