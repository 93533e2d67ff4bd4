/*
 * Checks which windows close on a touch outside them, and which window a tag picks. The first test
 * runs a table of window kinds, each once with a controller on the navigation stack and once as a
 * bare child of the UI root. The second follows one tag through an empty root, a window under a
 * newer label, and the label alone.
 */
#include "host/kit/outside_touch.h"

#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

TEST(OutsideTouch, ClosesTheWindowsThatCloseOnIt) {
    struct Case {
        std::string what;
        std::function<std::shared_ptr<ZUWindow>()> make;
        bool closes;
    } cases[] = {
        {"a window set to", [] {
             auto w = ZUWindow::window();
             w->setAutoCloseOnTouchSpace(true);
             return w;
         }, true},
        {"a window left as it is", [] { return ZUWindow::window(); }, false},
        {"a window set not to", [] {
             auto w = ZUWindow::window();
             w->setAutoCloseOnTouchSpace(false);
             return w;
         }, false},
        {"a frame without a close button", [] {
             auto f = FrameWindow::frameWnd();
             f->setCloseBtnVisible(false);
             return std::static_pointer_cast<ZUWindow>(f);
         }, true},
        {"a frame without a close button, told not to", [] {
             auto f = FrameWindow::frameWnd();
             f->setCloseBtnVisible(false);
             f->setOutSpaceClickClose(false);
             return std::static_pointer_cast<ZUWindow>(f);
         }, false},
        {"a frame with its close button", [] { return std::static_pointer_cast<ZUWindow>(FrameWindow::frameWnd()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool onStack : {true, false}) {
            // A fresh host for each run, so no window or controller of an earlier run is left
            // under the tag.
            Host host;
            std::vector<std::string> order;
            auto w = c.make();
            // The tag sits on the window itself; the root's addChild below passes -1, and the
            // touch must still find the window by 5907.
            w->setTag(5907);
            w->luaSetSelectorOnClose([&] { order.push_back("closed"); });
            host.call([&] {
                if (onStack)
                    getCurentSceneNavigationController()->addWindowController(ZUWindowController::controllerWithWindow(w));
                else
                    getRunningScene()->getUINode()->addChild(w, 1, -1);
            });
            // NoWindow is expected in no case, so a touch that finds nothing fails for closing and
            // staying windows alike.
            OutsideTouch outcome = OutsideTouch::NoWindow;
            host.call([&] { outcome = touchOutsideWindow(5907); });
            EXPECT_EQ(outcome, c.closes ? OutsideTouch::Closed : OutsideTouch::Stayed);
            EXPECT_EQ(w->getParent() == nullptr, c.closes);
            // A window hung on the root has no controller, so the lookup is null whether it closed
            // or not; on the stack it is null only after closing.
            EXPECT_EQ(getCurentSceneWindowController(5907) == nullptr, c.closes || !onStack);
            // Comparing the whole list catches a handler that runs twice as well as one that
            // doesn't run.
            EXPECT_EQ(order, c.closes ? std::vector<std::string>{"closed"} : std::vector<std::string>{});
        }
    }
}

TEST(OutsideTouch, FindsTheNewestWindowWithTheTag) {
    Host host;
    auto touch = [&] {
        OutsideTouch outcome = OutsideTouch::NoWindow;
        host.call([&] { outcome = touchOutsideWindow(5907); });
        return outcome;
    };
    EXPECT_EQ(touch(), OutsideTouch::NoWindow);
    auto older = ZUWindow::window();
    older->setAutoCloseOnTouchSpace(true);
    auto label = std::make_shared<ZULabel>();
    host.call([&] {
        getRunningScene()->getUINode()->addChild(older, 0, 5907);
        getRunningScene()->getUINode()->addChild(label, 0, 5907);  // newer, but no window
    });
    EXPECT_EQ(touch(), OutsideTouch::Closed);
    EXPECT_EQ(older->getParent(), nullptr);
    // The label still carries the tag, but it is no window and doesn't count.
    EXPECT_EQ(touch(), OutsideTouch::NoWindow);
}

}  // namespace
