/*
 * Checks the welcome through its free functions and through presses on the built window. The
 * fixture loads the modules, the tests set hero level and flags, and the results are read from the
 * window stack, the flags, the recorded hero actions and the children of the main task button.
 * Calls into the layer go through host.call. Tests that look at the task pointer also load
 * GuidePoint.
 */
#include "layer/login/welcome.h"

#include "host/kit/main_interface.h"
#include "layer/login/settings_files.h"
#include "tests/support/startup_fixture.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class WelcomeTest : public StartupTest {
protected:
    void loadWelcome() { load({"AccountController", "FirstLoginVeiw"}); }
    void check() { host.call([] { FirstLoginVeiw_isFirstLogon(); }); }
    // The main task button with the task pointer and its frame on it.
    NodePtr taskButtonWithPointer() {
        // Finds or creates the bar 5932 and the button 1007 in it, then resets the button to
        // exactly two children, 1000 and 2000. Repeated calls therefore give the same start, and a
        // count of 0 or 2 tells whether the pointer was taken off.
        auto main = GameScene::getMainInterface();
        NodePtr bar = main->getChildByTag(5932);
        if (!bar) {
            bar = ZUNode::node();
            main->addChild(bar, 0, 5932);
        }
        NodePtr task = bar->getChildByTag(1007);
        if (!task) {
            task = ZUButton::button();
            bar->addChild(task, 0, 1007);
        }
        task->removeAllChildrenWithCleanup();
        task->addChild(ZUNode::node(), 0, 1000);
        task->addChild(ZUNode::node(), 0, 2000);
        return task;
    }
};

TEST_F(WelcomeTest, OnlyALevel1HeroAtLoginIsWelcomedAnyOtherCheckMarksTheWelcomeClosed) {
    struct Case {
        const char* name;
        int level;
        bool login;
        bool window;
    };
    loadWelcome();
    for (const Case& c : {Case{"level 1", 1, true, true}, Case{"level 2", 2, true, false},
                          Case{"level 1 after the notice tab", 1, false, false}}) {
        SCOPED_TRACE(c.name);
        host.hero().setLevel(c.level);
        host.call([&] {
            // Both flags are set for each case, because the case before leaves its own values
            // behind.
            FirstLoginVeiw_setIsClose(false);
            FirstLoginVeiw_setIsLogin(c.login);
        });
        check();
        EXPECT_EQ(stackTags(), c.window ? std::vector<int>{kWelcomeWndTag} : std::vector<int>{});
        EXPECT_EQ(FirstLoginVeiw_getIsClose(), !c.window);
        EXPECT_EQ(host.mapLayerState().shownPlayers(), kDefaultDisplayCount) << "other players are shown";
        // Empties the stack for the next case. Closing a welcome window also sets the login flag,
        // which the next pass overwrites.
        host.call([] { removeWindowCtrlByTag(kWelcomeWndTag); });
    }
}

TEST_F(WelcomeTest, OpeningTakesTheTaskPointerOffTwiceAndASecondCheckBuildsNothing) {
    loadWelcome();
    loadModules({"GuidePoint"});
    NodePtr task = taskButtonWithPointer();
    check();
    EXPECT_EQ(task->getChildrenCount(), 0u);
    // Puts the two children back while the window still stands. They survive the second check,
    // which shows that the removal depends on a window really being built.
    task = taskButtonWithPointer();
    check();
    EXPECT_EQ(stackTags(), std::vector<int>{kWelcomeWndTag});
    EXPECT_EQ(task->getChildrenCount(), 2u);
}

TEST_F(WelcomeTest, TheStartButtonClosesThenPointsAtTheFirstQuestAndMarksTheWelcomeClosedLast) {
    loadWelcome();
    loadModules({"GuidePoint"});
    check();
    // The 0 in the path is the moving node, which has no tag of its own.
    EXPECT_TRUE(node("4424-10001-10005-0-10006-10007")) << "the pointer rides on the button";
    NodePtr task = taskButtonWithPointer();
    // Starts from an empty button, so the count of 0 after the press means that nothing was added.
    task->removeAllChildrenWithCleanup();
    questOnThisMap();
    clearActions();
    press("4424-10001-10005");
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_EQ(actions(), (std::vector<std::string>{"hero setAutoFindRoad(1010100, 30, 40, 0, 20001, 0)",
                                                   "hero doNextFindRoad()"}));
    // The task pointer was asked for while the welcome still counted as open: none goes up.
    EXPECT_EQ(task->getChildrenCount(), 0u);
    EXPECT_TRUE(FirstLoginVeiw_getIsClose());
}

TEST_F(WelcomeTest, TheStartButtonClosesTheWelcomeNotTheNoticesStandingOverIt) {
    loadWelcome();
    check();
    // Window 7002 now lies on top, so closing the topmost window instead of the welcome would
    // leave the wrong tag on the stack.
    ASSERT_TRUE(pushWindowOf(7002));
    press("4424-10001-10005");
    EXPECT_EQ(stackTags(), std::vector<int>{7002});
}

TEST_F(WelcomeTest, OnlyTheClosingOfAWelcomeWindowSetsTheLoginFlagAgain) {
    loadWelcome();
    host.call([] { FirstLoginVeiw_setIsLogin(false); });
    // With the login flag false this check opens no window, so there is no close to set the flag.
    check();
    EXPECT_FALSE(FirstLoginVeiw_getIsLogin());
    // Opens the window without looking at the flag. Opening leaves it false; the removal below
    // turns it true.
    host.call([] { FirstLoginVeiw_Window(); });
    EXPECT_FALSE(FirstLoginVeiw_getIsLogin());
    host.call([] { removeWindowCtrlByTag(kWelcomeWndTag); });
    EXPECT_TRUE(FirstLoginVeiw_getIsLogin());
}

TEST_F(WelcomeTest, SaveFileWritesTheByteAsTheWholeFile) {
    loadWelcome();
    const std::string path = *documentFilePath("FristIsLogonSet");
    // Longer than the one byte written next, so leftover old bytes would show in the comparison.
    std::ofstream(path, std::ios::binary) << "old content";
    host.call([] { FirstLoginVeiw_saveFile(7); });
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes, std::vector<char>{7});
}

}  // namespace
