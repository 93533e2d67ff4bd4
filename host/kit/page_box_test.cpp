/*
 * Checks how paged boxes turn offsets and swipes into page indexes, and what counts as a page. A
 * swipe is scroll(1) or scroll(-1): it returns whether there was a place to go to, and if so moves
 * the offset by a page and calls the handler of its direction.
 */
#include "host/kit/node.h"
#include "host/kit/table_box.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(PageScrollBox, EveryChildIsAPageAndLeavesWithItsRemoval) {
    auto box = ZUPageScrollBox::boxWithWidthHeight(235, 210);
    auto first = ZUNode::node();
    auto second = ZUNode::node();
    second->setPosition(235, 0);
    box->addPage(first);
    // A plain addChild makes a page just as addPage does, so this one becomes page 1.
    box->addChild(second, 0, 1);
    EXPECT_EQ(box->getPageCount(), 2);
    EXPECT_EQ(box->getPage(1), second);
    box->setOffset({235, 0});
    EXPECT_EQ(box->getPageIndex(), 1);
    box->removeAllChildrenWithCleanup();
    EXPECT_EQ(box->getPageCount(), 0);
    EXPECT_EQ(box->getPage(0), nullptr);
    // A removed page can be put in again, and the count starts from zero.
    box->addPage(first);
    EXPECT_EQ(box->getPageCount(), 1);
}

TEST(TableBox, AnOffsetOrASwipeShowsAnotherTable) {
    auto box = ZUTableBox::boxWithWidthHeight(420, 200);
    for (int i = 0; i < 3; ++i) box->addTable(ZUTable::tableWithRowsAndColumns(2, 6));
    std::string swiped;
    // The handlers write the index they see, which shows that the box has already turned when they
    // run.
    box->luaSetSelectorOnScrollToPrevious([&] { swiped += "<" + std::to_string(box->getPageIndex()); });
    box->luaSetSelectorOnScrollToNext([&] { swiped += ">" + std::to_string(box->getPageIndex()); });
    box->setOffset({840, 0});
    EXPECT_EQ(box->getPageIndex(), 2);
    EXPECT_FALSE(box->scroll(1)) << "no table after the last";
    EXPECT_TRUE(box->scroll(-1));
    EXPECT_EQ(box->getOffset().x, 420);
    box->setOffset({0, 0});
    EXPECT_FALSE(box->scroll(-1));
    EXPECT_TRUE(box->scroll(1));
    // Back from 2 to 1 gives "<1", on from 0 to 1 gives ">1"; the two refused swipes leave no
    // mark.
    EXPECT_EQ(swiped, "<1>1");
    box->setScrollHorizontal(false);
    // The box stands on table 1 of 0 to 2, so the swipe is refused for the setting, not for want
    // of a table.
    EXPECT_FALSE(box->scroll(1));
}

TEST(PageScrollBox, ThePageIndexCountsPagesByWhereTheyStand) {
    auto box = ZUPageScrollBox::boxWithWidthHeight(235, 210);
    for (int x : {235, 470}) {
        auto page = ZUNode::node();
        page->setPosition(x, 0);
        box->addPage(page);
    }
    auto first = ZUNode::node();  // added last, standing first
    box->addPage(first);
    box->setOffset({0, 0});
    EXPECT_EQ(box->getPageIndex(), 0);
    bool next = false;
    box->luaSetSelectorOnScrollToNext([&] { next = true; });
    EXPECT_TRUE(box->scroll(1));
    EXPECT_TRUE(next);
    EXPECT_EQ(box->getPageIndex(), 1);
    EXPECT_EQ(box->getOffset(), (ZUPoint{235, 0})) << "a swipe shows the page it reaches";
    EXPECT_EQ(box->pagesInPlaceOrder().front(), first);
}

}  // namespace

TEST(PageScrollBox, ASwipeReachesThePlacesOfPagesStillToCome) {
    auto box = ZUPageScrollBox::boxWithWidthHeight(202, 272);
    box->setPageSize({202, 272});
    // Room for three pages with one page put in: the content's width, not the page count, bounds
    // the swipes.
    box->setScrollContentSize({202 * 3, 272});
    box->addPage(ZUNode::node());
    int turns = 0;
    box->luaSetSelectorOnScrollToNext([&] { ++turns; });
    EXPECT_TRUE(box->scroll(+1));
    EXPECT_EQ(box->getPageIndex(), 1);
    EXPECT_EQ(box->getOffset(), (ZUPoint{202, 0})) << "the place of a page still to come";
    EXPECT_TRUE(box->scroll(+1));
    EXPECT_EQ(box->getOffset(), (ZUPoint{404, 0}));
    // The box stands at 404, and 404 + 202 = 606 is the content's end.
    EXPECT_FALSE(box->scroll(+1)) << "the content ends after three pages";
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(box->getPageIndex(), 2);
}
