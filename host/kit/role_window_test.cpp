#include "host/kit/role_window.h"

#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/main_interface.h"
#include "host/net/routing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RoleWindowTest : public ::testing::Test {
protected:
    RoleWindowTest() {
        for (const char* name : {"SkillNode1_showSkillNode", "SkillNode1_hideSkillNode", "SkillNode1_loadSkillData",
                                 "SkillNode1_releaseControl"})
            host.registerEntry(name, [this, name] { calls.push_back(name); });
    }
    void selectTab(int index) {
        host.call([&] { RoleWindow::tabs()->selectPageWithIndex(index); });
    }
    Host host;
    std::vector<std::string> calls;
};

TEST_F(RoleWindowTest, TheHeroButtonOpensItOnItsFirstTabOnce) {
    host.call([] { GameScene::getMainInterface()->onClickHero(1001); });
    host.call([] { GameScene::getMainInterface()->onClickHero(1001); });
    ZUNavigationController* nav = getCurentSceneNavigationController();
    ASSERT_EQ(nav->controllers().size(), 1u);
    EXPECT_EQ(nav->controllers()[0]->getTag(), 2011);
    auto bar = ZUTypeCast::castNodeToMultiPage(ZUFunction::getUiNodeByIdlist("2011-10"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->selectedPageIndex(), 0);
    EXPECT_GE(bar->pageCount(), 2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(RoleWindowTest, TheSkillTabCallsTheSkillPageByName) {
    host.call([] { RoleWindow::open(); });
    selectTab(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"SkillNode1_showSkillNode", "SkillNode1_loadSkillData"}));
    calls.clear();
    host.deliverSubMessage(LuaData_MSG_MAGICS_QUERY, {});
    EXPECT_EQ(calls, std::vector<std::string>{"SkillNode1_loadSkillData"}) << "a skill list is drawn at once";
    calls.clear();
    selectTab(0);
    host.deliverSubMessage(LuaData_MSG_MAGICS_QUERY, {});
    selectTab(0);
    EXPECT_EQ(calls, std::vector<std::string>{"SkillNode1_hideSkillNode"}) << "once, and no drawing off the tab";
    calls.clear();
    host.call([] { getCurentSceneNavigationController()->popWindowController(); });
    EXPECT_EQ(calls, std::vector<std::string>{"SkillNode1_releaseControl"});
    calls.clear();
    host.deliverSubMessage(LuaData_MSG_MAGICS_QUERY, {});
    EXPECT_TRUE(calls.empty());
}

TEST_F(RoleWindowTest, NamesTheLayerHasNotRegisteredAreSkipped) {
    Host bare;
    bare.call([] { RoleWindow::open(); });
    bare.call([] { RoleWindow::tabs()->selectPageWithIndex(1); });
    EXPECT_EQ(bare.traceLog(), std::vector<std::string>{});
}

}  // namespace
