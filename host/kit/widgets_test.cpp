/*
 * Checks the count-down node, the check box and a button's picture setters through their public
 * calls. The count-down test moves time by hand with the scheduler's advance(), so each expected
 * value follows from the seconds passed so far. That test and the picture test build a Host first,
 * as they reach the scheduler and the resources through it; the check box test needs none.
 */
#include "host/kit/widgets.h"

#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/sys/resources.h"
#include "host/sys/scheduler.h"
#include "tests/support/harness.h"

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
    // 65 less the 5 already passed leaves 60, so this ends the count exactly at 0.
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
    // Still the 1 from `shown`: all three nodes share this counter, so a handler run by either
    // stopped node would raise it.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(removed->getCurTime(), 3);
    // One second passed before the window went (3 to 2); the ten after it take nothing off.
    EXPECT_EQ(inWindow->getCurTime(), 2);
    EXPECT_EQ(host.scheduler().entryCount(), 0u);
}

TEST(CheckBox, KeepsItsPicturesAndShowsTheTickOnlyWhileTicked) {
    auto box = ZUCheckBox::box();
    int clicks = 0;
    box->luaSetSelectorOnButtonClicked([&](int) { ++clicks; });
    EXPECT_EQ(box->shownTick(), "") << "no tick picture yet";
    box->setBackgroundImage("/pack/img/back.png");
    box->setSelectImage("/pack/img/tick.png");
    EXPECT_EQ(box->shownTick(), "");
    ASSERT_TRUE(box->click());
    EXPECT_EQ(box->shownTick(), "/pack/img/tick.png");
    ASSERT_TRUE(box->click());
    EXPECT_EQ(box->shownTick(), "");
    box->setSelect(true);
    EXPECT_EQ(box->shownTick(), "/pack/img/tick.png") << "ticked by the program too";
    EXPECT_EQ(box->getBackgroundImage(), "/pack/img/back.png");
    EXPECT_EQ(box->getSelectImage(), "/pack/img/tick.png");
    // From the two click() calls alone: setSelect(true) changes the state without running the
    // handler.
    EXPECT_EQ(clicks, 2);
}

TEST(ButtonPictures, AKeptPathIsPointedAtAndAPlainOneReplacesIt) {
    Host host;
    host.loadResourcePack(defaultResourceDir());
    host.resources().addVirtualFile("img/kept.png");
    // Held by reference, since the checks below compare addresses and a copy would fail them.
    const std::string& kept = RES("img/kept.png");
    ASSERT_FALSE(kept.empty());
    auto b = ZUButton::button();
    // Sets a rectangle first, so the check below proves that the kept path clears it.
    b->setBackgroundImage("plain", {{0, 0}, {4, 4}});
    b->setKeptBackgroundImage(kept);
    b->setKeptSelectedImage(kept);
    b->setKeptTitleImage(kept);
    EXPECT_EQ(&b->getBackgroundImage(), &kept) << "not copied";
    EXPECT_EQ(&b->getSelectedImage(), &kept);
    EXPECT_EQ(&b->getTitleImage(), &kept);
    EXPECT_FALSE(b->getBackgroundRect()) << "the whole picture";
    b->setBackgroundImage("other.png");
    b->setTitleImage("");
    EXPECT_EQ(b->getBackgroundImage(), "other.png");
    EXPECT_EQ(b->getTitleImage(), "");
    EXPECT_EQ(b->getSelectedImage(), kept);
}

}  // namespace
