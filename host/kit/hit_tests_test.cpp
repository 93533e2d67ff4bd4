/*
 * Checks coordinate conversion, the edges of the hit tests and the reports of dragged nodes and
 * buttons. Stage nests a cell in a half-scale panel in a window, so the expected numbers can be
 * worked out by hand. The drag test collects the reports of both kinds in one list and compares it
 * as a whole, which checks their order too.
 */
#include "host/kit/hit_tests.h"

#include "host/host.h"
#include "host/kit/drag_button.h"
#include "host/kit/navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A window centred on the bottom edge, a panel in it at half scale, a cell in the panel.
struct Stage {
    // Declared before the nodes, so it is built before them and destroyed after them.
    Host host;
    NodePtr window = ZUNode::node(), panel = ZUNode::node(), cell = ZUNode::node();
    Stage() {
        window->setContentSize({480, 320});
        // The left edge falls at 240 - 0.5 * 480 = 0, so window points equal screen points.
        window->setAnchorPoint({0.5, 0});
        window->setPosition(240, 0);
        panel->setContentSize({200, 100});
        panel->setPosition(100, 50);
        panel->setScale(0.5);
        cell->setContentSize({40, 20});
        cell->setAnchorPoint({0.5, 0.5});
        cell->setPosition(60, 30);
        panel->addChild(cell);
        window->addChild(panel);
        getRunningScene()->getUINode()->addChild(window);
    }
};

TEST(HitTest, ScreenPointsGoIntoANodesSpaceAndBack) {
    Stage s;
    // The cell's lower-left corner: panel point (40, 20), screen 100 + 0.5 * 40, 50 + 0.5 * 20.
    EXPECT_EQ(s.cell->convertToWorldSpace({0, 0}), (ZUPoint{120, 60}));
    EXPECT_EQ(s.cell->convertToNodeSpace({120, 60}), (ZUPoint{0, 0}));
    // Undoes the panel's position, then its scale: (150 - 100) / 0.5 = 100 and (75 - 50) / 0.5 =
    // 50.
    EXPECT_EQ(s.panel->convertToNodeSpace({150, 75}), (ZUPoint{100, 50}));
    // The cell's centre is panel point (60, 30), which gives 100 + 0.5 * 60 = 130 and 50 + 0.5 *
    // 30 = 65.
    EXPECT_EQ(screenCentreOf(*s.cell), (ZUPoint{130, 65}));
    // These points lie outside the cell: conversion must not clip them.
    for (ZUPoint p : {ZUPoint{0, 0}, ZUPoint{-13.5, 7}, ZUPoint{400, 319}})
        EXPECT_EQ(s.cell->convertToWorldSpace(s.cell->convertToNodeSpace(p)), p);
}

TEST(HitTest, RectanglesHoldTheirEdges) {
    Stage s;
    // Measured in the panel's space, so the panel's half scale does not shrink it.
    const ZURect box = boundingBox(*s.cell);
    EXPECT_EQ(box.origin, (ZUPoint{40, 20}));
    EXPECT_EQ(box.size, (ZUSize{40, 20}));
    // On the screen the cell spans 120 to 140 by 60 to 70. Two opposite corners and the centre
    // hit; points just past the left, right and top edges miss.
    struct Case {
        ZUPoint screen;
        bool on;
    } cases[] = {{{120, 60}, true}, {{140, 70}, true}, {{130, 65}, true}, {{119.9, 60}, false}, {{140.1, 65}, false},
                 {{130, 70.1}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + ", " + std::to_string(c.screen.y));
        EXPECT_EQ(nodeContainsScreenPoint(*s.cell, c.screen), c.on);
    }
    s.cell->setScaleX(-1);  // mirrored: the same rectangle, drawn the other way
    EXPECT_EQ(boundingBox(*s.cell).origin, (ZUPoint{40, 20}));
    // With edges included, even a rectangle of no size holds its own corner.
    EXPECT_TRUE(ZURectContainsPoint({{0, 0}, {0, 0}}, {0, 0}));
}

TEST(DragNodes, ReportTheirDropOnlyWhenTheyCanBeDragged) {
    Host host;
    std::vector<std::string> seen;
    auto node = ZUDragNode::node();
    node->setTag(6003);
    node->luaSetSelectorOnDragEnd([&](int tag, double x, double y) {
        seen.push_back(std::to_string(tag) + "@" + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    });
    EXPECT_FALSE(node->dragTo(1, 2)) << "not draggable";
    node->setDragEnabled(true);
    EXPECT_TRUE(node->dragTo(1, 2));

    auto button = DragButton::newDragButton();
    button->setTag(4);
    button->luaSetSelectorOnDragBegin([&](int tag) { seen.push_back("begin " + std::to_string(tag)); });
    button->luaSetSelectorOnDragEnd([&](int tag, double x, double y) {
        seen.push_back(std::to_string(tag) + "@" + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    });
    EXPECT_TRUE(button->dragTo(5, 6));
    // Changes the tag of the end report; the begin report still carries the button's own 4.
    button->setChildDragNodeTag(-1);
    EXPECT_TRUE(button->dragTo(7, 8));
    button->setIsTouchEnabled(false);
    EXPECT_FALSE(button->dragTo(9, 9));
    // The refused drags, 1,2 before enabling and 9,9 with touches off, leave no entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"6003@1,2", "begin 4", "4@5,6", "begin 4", "-1@7,8"}));

    button->hsetTitle("img/new00002.png");
    EXPECT_EQ(button->getTitleImage(), "img/new00002.png");
    button->hsetTitle("Go");
    EXPECT_EQ(button->getTitle(), "Go");
    EXPECT_EQ(button->getTitleImage(), "") << "a text title takes the picture's place";
    button->hsetTitle("img/new00002.png");
    EXPECT_EQ(button->getTitle(), "");
}

}  // namespace
