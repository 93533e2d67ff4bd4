/*
 * Drives node actions on a host's scheduler by advancing its clock by hand, then checks position,
 * end-handler count and leftover scheduler entries. The second test checks which points a touch
 * area hands to its handler. Each test builds its own Host before any node.
 */
#include "host/kit/action_node.h"

#include "host/host.h"
#include "host/kit/window_point.h"
#include "host/sys/scheduler.h"

#include <gtest/gtest.h>

namespace {

TEST(ActionNode, MovesOnTheClockAndANewerMoveOrAStopReplacesTheOldOne) {
    Host host;
    auto n = ActionNode::newActionNode();
    int ends = 0;
    n->luaSetSelectorOnMoveEnd([&] { ++ends; });
    n->moveTo({100, 50}, 1.0);
    ASSERT_TRUE(n->getMove());
    EXPECT_EQ(n->getMove()->to, (ZUPoint{100, 50}));
    host.scheduler().advance(0.5);
    n->moveAndSpawnTo({10, 10}, 1.0);  // replaces the plain move: its end never comes
    // The clock now stands at 1.1, past the first move's end at 1.0 but only 0.6 into the second,
    // so a surviving first move would show in ends. The position still reads {0, 0}: it does not
    // change in steps along the way.
    host.scheduler().advance(0.6);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(n->getPosition(), (ZUPoint{0, 0}));
    host.scheduler().advance(0.4);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(n->getPosition(), (ZUPoint{10, 10}));
    EXPECT_FALSE(n->getMove());

    n->moveTo({20, 20}, 1.0, false);  // without its end call
    host.scheduler().advance(1.0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(n->getPosition(), (ZUPoint{20, 20}));

    n->moveTo({30, 30}, 1.0);
    n->scale(2, 2, 1.0);
    n->stopAllActions();
    host.scheduler().advance(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(n->getPosition(), (ZUPoint{20, 20}));
    EXPECT_EQ(n->getScaleX(), 1);
    EXPECT_EQ(host.scheduler().entryCount(), 0u);
}

TEST(ZUWindowPoint, HandsOnTouchesInsideItsAreaWhileEnabled) {
    Host host;
    auto catcher = ZUWindowPoint::node({100, 50});
    catcher->setPosition(10, 10);
    std::vector<ZUPoint> touched;
    catcher->luaSetSelectorOnTouch([&](ZUPoint p) { touched.push_back(p); });
    EXPECT_FALSE(catcher->touch({20, 20})) << "off by default";
    catcher->setIsTouchEnabled(true);
    EXPECT_TRUE(catcher->touch({20, 20}));
    EXPECT_FALSE(catcher->touch({5, 20}));
    // The area starts at y 10 and is 50 high, so 61 lies one point past its far edge.
    EXPECT_FALSE(catcher->touch({20, 61}));
    EXPECT_EQ(touched, (std::vector<ZUPoint>{{20, 20}}));
}

}  // namespace
