#include "host/kit/widgets.h"

#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/sys/scheduler.h"

#include <gtest/gtest.h>

namespace {

TEST(CountDownNode, RunsOutOnTheSchedulerClockAndStopsOffTheScreen) {
    Host host;
    ZUNode* root = getRunningScene()->getUINode();
    int closes = 0;
    auto onClose = [&closes] { ++closes; };

    auto shown = CountDownNode::newCountDownNode(DisplayTimeType_Minute_Second);
    shown->luasetSelectorOnClose(onClose);
    root->addChild(shown, 0, 1);
    shown->setTime(65);
    EXPECT_EQ(shown->displayText(), "01:05");
    host.scheduler().advance(5);
    EXPECT_EQ(shown->getCurTime(), 60);
    host.scheduler().advance(60);
    EXPECT_EQ(shown->getCurTime(), 0);
    EXPECT_EQ(closes, 1);

    // Out of its parent, or gone with its window: stopped, and the handler never runs.
    auto removed = CountDownNode::newCountDownNode();
    removed->luasetSelectorOnClose(onClose);
    root->addChild(removed, 0, 2);
    removed->setTime(3);
    root->removeChildByTag(2);
    auto window = ZUWindow::window();
    auto inWindow = CountDownNode::newCountDownNode();
    inWindow->luasetSelectorOnClose(onClose);
    window->addChild(inWindow);
    root->addChild(window, 0, 3);
    inWindow->setTime(3);
    host.scheduler().advance(1);
    root->removeChildByTag(3);
    host.scheduler().advance(10);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(removed->getCurTime(), 3);
    EXPECT_EQ(inWindow->getCurTime(), 2);
    EXPECT_EQ(host.scheduler().entryCount(), 0u);
}

}  // namespace
