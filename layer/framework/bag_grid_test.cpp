#include "layer/framework/bag_grid.h"

#include "host/host.h"
#include "host/kit/table_box.h"
#include "layer/framework/ring_bag_frame.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The grid is one page of sixteen cells, 0 at the top left to 15 at the bottom right, each with
// its button, and clearing puts a drag node in every one of them.
TEST(BagGrid, SixteenCellsFromTheTopLeftToTheBottomRightEachWithItsButtonAndDragNode) {
    Host host;
    auto panel = ZUNode::node();
    panel->setContentSize({220, 250});
    bag_grid::build(*panel, {.boxTag = 7, .buttonTag = 3, .buttonRaise = 0, .buttonNeedsImages = false});
    auto box = ZUTypeCast::castNodeToTableBox(panel->getChildByTag(7));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getPageCount(), 1);
    auto table = box->getTable(0);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->getRows(), 4);
    EXPECT_EQ(table->getColumns(), 4);
    for (int cell : {0, 3, 12, 15}) {
        SCOPED_TRACE(cell);
        ASSERT_TRUE(table->getChildByTag(cell));
        EXPECT_TRUE(table->getChildByTag(cell)->getChildByTag(3)) << "its button";
    }
    EXPECT_FALSE(table->getChildByTag(16));
    ASSERT_TRUE(table->getChildByTag(0));
    EXPECT_EQ(table->getChildByTag(0)->getPosition(), (ZUPoint{0, 171})) << "the top row at the top";
    ASSERT_TRUE(table->getChildByTag(15));
    EXPECT_EQ(table->getChildByTag(15)->getPosition(), (ZUPoint{150, 0}));
    bag_grid::clear(*table, 3, 9, {});
    for (int cell : {0, 15}) {
        ASSERT_TRUE(table->getChildByTag(cell)) << cell;
        ASSERT_TRUE(table->getChildByTag(cell)->getChildByTag(3)) << cell;
        EXPECT_TRUE(table->getChildByTag(cell)->getChildByTag(3)->getChildByTag(9)) << cell;
    }
}

// Bands of 55 units from the panel's lower-left corner: the bottom band is the last row.
TEST(BagGrid, TheCellUnderAPointFromTheFirstToTheLastAndPastTheGrid) {
    Host host;
    struct Case {
        double x, y;
        std::optional<int> reach;
        std::optional<int> cell;
    };
    const Case cases[] = {
        {0, 165, 5, 0},       // the top left: the first cell
        {54.9, 219.9, 5, 0},  // still the first cell
        {165, 165, 5, 3},     // the top row's last cell
        {0, 0, 5, 12},        // the bottom row's first cell
        {165, 0, 5, 15},      // the last cell
        {219.9, 54.9, 5, 15},
        {220, 0, 5, 15},      // the fifth band counts as the fourth
        {275, 0, 5, std::nullopt},
        {0, 275, 5, std::nullopt},
        {220, 0, 4, std::nullopt},  // a reach of four bands: the fifth is off the grid
        {-0.1, 0, 5, std::nullopt},
        {0, -0.1, 5, std::nullopt},
        {-40, -40, std::nullopt, 12},  // without a reach: the nearest cell
        {1000, 1000, std::nullopt, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ring_bag_frame::cellUnder({c.x, c.y}, c.reach), c.cell) << c.x << "," << c.y;
}

}  // namespace
