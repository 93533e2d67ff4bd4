#include "host/kit/node.h"

#include <gtest/gtest.h>

namespace {

TEST(PageScrollBox, EveryChildIsAPageAndLeavesWithItsRemoval) {
    auto box = ZUPageScrollBox::boxWithWidthHeight(235, 210);
    auto first = ZUNode::node();
    auto second = ZUNode::node();
    second->setPosition(235, 0);
    box->addPage(first);
    box->addChild(second, 0, 1);
    EXPECT_EQ(box->getPageCount(), 2);
    EXPECT_EQ(box->getPage(1), second);
    box->setOffset({235, 0});
    EXPECT_EQ(box->getPageIndex(), 1);
    box->removeAllChildrenWithCleanup();
    EXPECT_EQ(box->getPageCount(), 0);
    EXPECT_EQ(box->getPage(0), nullptr);
    box->addPage(first);
    EXPECT_EQ(box->getPageCount(), 1);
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
