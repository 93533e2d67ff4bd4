#include "layer/login/welcome.h"

#include "layer/login/settings_files.h"
#include "layer/login/startup_fixture.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class WelcomeTest : public StartupTest {
protected:
    void loadWelcome() { load({"AccountController", "FirstLoginVeiw"}); }
    void check() { host.call([] { FirstLoginVeiw_isFirstLogon(); }); }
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
            FirstLoginVeiw_setIsClose(false);
            FirstLoginVeiw_setIsLogin(c.login);
        });
        check();
        EXPECT_EQ(stackTags(), c.window ? std::vector<int>{kWelcomeWndTag} : std::vector<int>{});
        EXPECT_EQ(FirstLoginVeiw_getIsClose(), !c.window);
        EXPECT_EQ(host.mapLayerState().shownPlayers(), kDefaultDisplayCount) << "other players are shown";
        host.call([] { removeWindowCtrlByTag(kWelcomeWndTag); });
    }
}

TEST_F(WelcomeTest, OpeningTakesTheTaskPointerOffTwiceAndASecondCheckBuildsNothing) {
    loadWelcome();
    clearActions();
    check();
    EXPECT_EQ(count("pending: GuidePoint_DeltopGuide()"), 2);
    clearActions();
    check();
    EXPECT_EQ(stackTags(), std::vector<int>{kWelcomeWndTag});
    EXPECT_EQ(count("pending: GuidePoint_DeltopGuide()"), 0);
}

TEST_F(WelcomeTest, TheStartButtonClosesThenPointsAtTheFirstQuestAndMarksTheWelcomeClosedLast) {
    loadWelcome();
    check();
    EXPECT_TRUE(node("4424-10001-10005-0-10006-10007")) << "the pointer rides on the button";
    clearActions();
    press("4424-10001-10005");
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_EQ(actions(), (std::vector<std::string>{"pending: GuidePoint_topGuide()",
                                                   "pending: Task_onMainInterfaceBtnClick(1007)"}));
    EXPECT_TRUE(FirstLoginVeiw_getIsClose());
}

TEST_F(WelcomeTest, OnlyTheClosingOfAWelcomeWindowSetsTheLoginFlagAgain) {
    loadWelcome();
    host.call([] { FirstLoginVeiw_setIsLogin(false); });
    check();
    EXPECT_FALSE(FirstLoginVeiw_getIsLogin());
    host.call([] { FirstLoginVeiw_Window(); });
    EXPECT_FALSE(FirstLoginVeiw_getIsLogin());
    host.call([] { removeWindowCtrlByTag(kWelcomeWndTag); });
    EXPECT_TRUE(FirstLoginVeiw_getIsLogin());
}

TEST_F(WelcomeTest, SaveFileWritesTheByteAsTheWholeFile) {
    loadWelcome();
    const std::string path = *documentFilePath(kFirstStartFile);
    std::ofstream(path, std::ios::binary) << "old content";
    host.call([] { FirstLoginVeiw_saveFile(7); });
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes, std::vector<char>{7});
}

}  // namespace
