/*
 * Opens the user centre under different app names and client versions and checks the buttons shown
 * and the calls a press hands to the host. Menu titles are put into the channel service before the
 * window opens, since the menu is filled once, at the end of the push. The switching test builds a
 * host for each case, because it also follows two flags of other modules that a return to the
 * login screen has to clear.
 */
#include "layer/login/user_centre.h"

#include "layer/dungeon/dungeon.h"
#include "layer/login/settings_window_test.h"

namespace {

class UserCentreTest : public AccountTest {
protected:
    // The order matters: app name and version first, then the modules, then the titles, and the
    // window last. The trace is cleared at the end, so handOvers() afterwards shows only what a
    // press caused.
    void openWith(const std::string& app, std::map<int, std::string> menu, int version = 400) {
        host.settings().appName = app;
        host.settings().loadAni = 175 + version;
        load();
        for (auto& [id, title] : menu) ZUPay::getSingleton()->setUserCenterMenuMSG(id, title);
        host.call([] { OpenUserCentre6021(); });
        forgetHandOvers();
    }
    std::shared_ptr<ZUButton> button(int tag) {
        return ZUTypeCast::castNodeToButton(node("6021-" + std::to_string(tag)));
    }
    // Lists the tags of the visible buttons in the order they were added. A visible button without
    // a title counts too; a hidden one does not.
    std::vector<int> shownButtons() {
        std::vector<int> out;
        auto wnd = node("6021");
        if (!wnd) {
            ADD_FAILURE() << "no window 6021";
            return out;
        }
        for (const auto& c : wnd->getChildren())
            if (auto b = ZUTypeCast::castNodeToButton(c); b && b->getIsVisible()) out.push_back(b->getTag());
        return out;
    }
};

TEST_F(UserCentreTest, TheChannelMenuTakesTitlesAndAlternatives) {
    openWith("AND_UC", {{2, "Switch server"}, {200, "Forum"}, {5, "Help"}});
    // Slot 1 has no title of its own and takes entry 200, yet keeps its place at the front. Slots
    // 3, 4 and 6 have neither a title nor an alternative and are hidden.
    EXPECT_EQ(shownButtons(), (std::vector<int>{200, 2, 5}));
    EXPECT_EQ(text("6021-200"), "Forum");
    press("6021-200");  // the host alone: no return to the login screen
    EXPECT_EQ(handOvers(), std::vector<std::string>{"ZUPay zuClickUserCenter 200"});
    EXPECT_TRUE(stackTags().empty());
}

TEST_F(UserCentreTest, AChannelWithoutEntriesShowsNoButtons) {
    openWith("AND_UC", {});
    EXPECT_EQ(stackTags(), std::vector<int>{6021});
    EXPECT_TRUE(shownButtons().empty());
}

TEST_F(UserCentreTest, SwitchingReturnsToTheLoginScreenWithTheChannelsFlags) {
    struct Case {
        const char* app;
        int entry;
        std::vector<std::string> handOvers;
    };
    // A return to the login screen also forgets the instance sweep (checked below).
    const Case cases[] = {
        {"AND_UC", 1, {"ZUPay zuClickUserCenter 1", "LoginLogic setIsSwitchAccount true false", "host returnLoginScreen"}},
        {"AND_LENOVO", 1, {"ZUPay zuClickUserCenter 1"}},
        {"AND_UC", 2, {"ZUPay zuClickUserCenter 2", "LoginLogic setIsSwitchAccount false true", "host returnLoginScreen"}},
        {"AND_PP", 2, {"ZUPay zuClickUserCenter 2", "LoginLogic setIsSwitchAccount true true", "host returnLoginScreen"}},
        {"AND_PPTV", 2, {"ZUPay zuClickUserCenter 2", "LoginLogic setIsSwitchAccount false true", "host returnLoginScreen"}},
        {"AND_MOMO", 2, {"ZUPay zuClickUserCenter 2", "LoginLogic setIsSwitchAccount true true", "host returnLoginScreen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " " + std::to_string(c.entry));
        Host h;
        h.loadResourcePack(defaultResourceDir());
        h.settings().appName = c.app;
        Layer l(h);
        h.call([&] {
            for (const char* m : {"global000", "Commands", "FirstLoginVeiw", "userCentre", "CopymapSweep"}) l.runModule(m);
            FirstLoginVeiw_setIsClose(true);
            CopymapSweep_setIsSweeping(true);
        });
        // Both entries get a title, so slots 1 and 2 keep their own ids and the lookup by c.entry
        // finds them.
        ZUPay::getSingleton()->setUserCenterMenuMSG(1, "Account");
        ZUPay::getSingleton()->setUserCenterMenuMSG(2, "Server");
        h.call([] { OpenUserCentre6021(); });
        h.traceLog().clear();
        auto b = ZUTypeCast::castNodeToButton(ZUFunction::getUiNodeByIdlist("6021-" + std::to_string(c.entry)));
        ASSERT_TRUE(b);
        h.call([&] { b->click(); });
        std::vector<std::string> got;
        for (const auto& line : h.traceLog())
            if (line.rfind("ZUPay ", 0) == 0 || line.rfind("LoginLogic ", 0) == 0 || line.rfind("host ", 0) == 0)
                got.push_back(line);
        EXPECT_EQ(got, c.handOvers);
        bool sweeping = false;
        h.call([&] { sweeping = CopymapSweep_getIsSweeping(); });
        // A single hand-over means the channel was called and nothing else followed, as for
        // "AND_LENOVO" with entry 1. Only then do both flags keep the true set above; three
        // hand-overs mean a return to login, which clears them.
        EXPECT_EQ(sweeping, c.handOvers.size() == 1) << "forgotten with the return to login";
        EXPECT_EQ(FirstLoginVeiw_getIsClose(), c.handOvers.size() == 1);  // cleared with the return to login
        EXPECT_TRUE(getCurentSceneNavigationController()->controllers().empty());
    }
}

TEST_F(UserCentreTest, BelowVersion326OnlyThe360BuildHasAMenu) {
    openWith("AND_360", {{1, "ignored"}}, 325);
    // The title given for entry 1 is not used below 326: five fixed titles fill buttons 1 to 5 and
    // the sixth is hidden.
    EXPECT_EQ(shownButtons(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(text("6021-1"), "strny016");
    for (const auto& [path, caption] : {std::pair{"6021-2", "strny017"}, std::pair{"6021-3", "strny018"},
                                        std::pair{"6021-4", "strny019"}, std::pair{"6021-5", "strny020"}})
        EXPECT_EQ(text(path), caption) << path;
    press("6021-3");
    EXPECT_EQ(handOvers(), std::vector<std::string>{"ZUPay zuClickUserCenter 3"});
    EXPECT_TRUE(stackTags().empty());
}

TEST_F(UserCentreTest, BelowVersion326OtherBuildsHaveBlankButtons) {
    openWith("AND_UC", {{1, "ignored"}}, 325);
    EXPECT_EQ(text("6021-1"), "");
    // The blank button has no handler, so the press reaches neither the channel nor the close, and
    // the window stays on the stack.
    press("6021-1");
    EXPECT_TRUE(handOvers().empty());
    EXPECT_EQ(stackTags(), std::vector<int>{6021});
}

// A channel build's menu is the channel's from client version 326, the old blank buttons below it.
class UserCentreAtVersion : public UserCentreTest, public ::testing::WithParamInterface<std::pair<int, std::string>> {};
// The same title is set at each version. At 325 the button stays blank because this app name has
// no fixed menu; at 326 and 327 it shows the title.
TEST_P(UserCentreAtVersion, TheChannelsMenuFromVersion326) {
    openWith("AND_UC", {{1, "Switch server"}}, GetParam().first);
    EXPECT_EQ(text("6021-1"), GetParam().second);
}
INSTANTIATE_TEST_SUITE_P(Versions, UserCentreAtVersion,
                         ::testing::Values(std::pair{325, std::string()}, std::pair{326, std::string("Switch server")},
                                           std::pair{327, std::string("Switch server")}));

}  // namespace
