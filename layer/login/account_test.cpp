/*
 * Drives the account and registration pages by pressing their buttons in a test host, then
 * compares the calls recorded by the login service, the messages and the window stack with what is
 * expected. The fixture opens the settings window with one saved login and clears the record, so
 * each test sees just its own calls. Order matters in many checks: whole call lists are compared,
 * so an extra, missing or swapped call fails. Several tests also search the visible output for the
 * password text.
 */
#include "layer/login/account.h"

#include "host/net/transport.h"
#include "layer/dungeon/dungeon.h"
#include "layer/guide/guide.h"
#include "layer/login/settings_files.h"
#include "layer/login/settings_window_test.h"

namespace {

// A distinctive text, so finding it in a dump or log can only mean that the password leaked there.
constexpr const char* kSecret = "Hunter2-secret";

class AccountPageTest : public AccountTest {
protected:
    // The login is saved before the window opens because the page reads it once, while being
    // built. The sweep flag starts as true so that tests can see it cleared, and the record is
    // emptied last so that opening the window does not count.
    void SetUp() override {
        load();
        login().setServerName("East");
        ASSERT_TRUE(login().addSavedLogin("bob", kSecret, "East", 1));
        open();
        page("2012-1", 1);
        loadModules({"CopymapSweep"});
        CopymapSweep_setIsSweeping(true);
        forgetHandOvers();
    }
    std::shared_ptr<ZUEdit> edit(const std::string& path) { return ZUTypeCast::castNodeToEdit(node(path)); }
    // Everything the player or a log could see.
    std::string everythingVisible() {
        std::string all = dump();
        for (const auto& l : host.traceLog()) all += l + "\n";
        for (const auto& m : host.messagesShown()) all += m + "\n";
        for (const auto& c : login().calls()) all += c.description + "\n";
        return all;
    }
};

TEST_F(AccountPageTest, TheSavedLoginFillsTheBoxesMasked) {
    auto account = edit("2012-1-108-102-5");
    auto password = edit("2012-1-108-102-6");
    ASSERT_TRUE(account && password);
    EXPECT_EQ(account->getContentText(), "bob");
    EXPECT_TRUE(password->getIsPasswordText());
    // Checked just for being filled, since the text in the box is the stored form and not the
    // password itself.
    EXPECT_FALSE(password->getContentText().empty());
    EXPECT_EQ(password->getPlaceHolder(), "str6187");
    // Texts appear as their keys in this host, so the label reads as the server name followed by
    // two keys.
    EXPECT_EQ(text("2012-1-108-102-8"), "Eaststr00012str0002");
    // The stand-in host stores no password in the clear, and the page shows none.
    EXPECT_NE(password->getContentText(), kSecret);
    const auto file = fileBytes(kSavedLoginFile);
    EXPECT_EQ(std::string(file.begin(), file.end()).find(kSecret), std::string::npos);
    EXPECT_EQ(everythingVisible().find(kSecret), std::string::npos);
}

TEST_F(AccountPageTest, SwitchAccountHandsOverInOrder) {
    // Guide state is created first; otherwise the checks below would pass without any reset having
    // happened.
    loadModules({"GuidePoint"});
    host.call([] { guide_point::startGuide(GUIDE_TYPE_Challenge, GuidePoint_createChallenge()); });
    GuidePoint_AddGuideFlag();
    // Typing replaces the stored form in the box, so the hand-over can be matched against the
    // known password.
    type("2012-1-108-102-6", kSecret);
    press("2012-1-108-102-9");
    EXPECT_EQ(handOvers(), (std::vector<std::string>{
                               "LoginLogic luasaveUserLoginInfo \"bob\" <secret>",
                               "LoginLogic startLoginScene",
                               "ZUDataTransThread stop",
                               "LoginLogic sendMsgToAccountServer OperationStartGame",
                           }));
    EXPECT_FALSE(CopymapSweep_getIsSweeping()) << "the instance sweep is forgotten";
    // The pointer guides of the old account are forgotten and the gift arrow may show again.
    EXPECT_TRUE(isDelGuide1());
    EXPECT_EQ(guide_point::giftArrowCounter(), 0);
    // The save must be the first call, so `front()` is the one carrying the password. It is
    // compared through `matches`, which keeps the text out of the description.
    const auto& save = login().calls().front();
    ASSERT_EQ(save.secrets.size(), 1u);
    EXPECT_TRUE(save.secrets[0].matches(kSecret));
    EXPECT_TRUE(host.senderState().isStopped());
    EXPECT_EQ(everythingVisible().find(kSecret), std::string::npos);
}

// Nothing is typed here, so the stored form itself is handed back. Saving it must neither change
// it nor add a second login.
TEST_F(AccountPageTest, TheSavedPasswordHandedBackKeepsTheStoredOne) {
    const std::string stored = login().savedLogins().front().strPwd;
    press("2012-1-108-102-9");  // the boxes as filled from the saved login
    ASSERT_EQ(login().savedLogins().size(), 1u);
    EXPECT_EQ(login().savedLogins().front().strPwd, stored);
}

TEST_F(AccountPageTest, SwitchAccountRefusesEmptyBoxes) {
    struct Case {
        const char* account;
        const char* password;
        const char* shown;
    };
    // With both boxes empty the account message wins, because that box is checked first.
    for (const Case& c : {Case{"", kSecret, "str0005"}, Case{"bob", "", "str0006"}, Case{"", "", "str0005"}}) {
        SCOPED_TRACE(c.shown);
        edit("2012-1-108-102-5")->setContentText(c.account);
        edit("2012-1-108-102-6")->setContentText(c.password);
        host.messagesShown().clear();
        forgetHandOvers();
        // Set again in each round, since the press before has cleared it.
        CopymapSweep_setIsSweeping(true);
        press("2012-1-108-102-9");
        EXPECT_EQ(host.messagesShown(), std::vector<std::string>{c.shown});
        EXPECT_TRUE(handOvers().empty());
        EXPECT_FALSE(CopymapSweep_getIsSweeping()) << "the sweep is forgotten before the boxes are checked";
    }
    EXPECT_TRUE(login().calls().empty());
}

TEST_F(AccountPageTest, SwitchServerHandsOverInOrder) {
    // Starts as true so that the change to false is visible.
    FirstLoginVeiw_setIsClose(true);
    press("2012-1-108-102-10");
    EXPECT_FALSE(FirstLoginVeiw_getIsClose());
    EXPECT_EQ(handOvers(), (std::vector<std::string>{
                               "LoginLogic luasaveUserLoginInfo \"bob\" <secret>",
                               "LoginLogic startLoginScene",
                               "ZUDataTransThread stop",
                               "LoginLogic sendMsgToAccountServer OperationSwitchServer",
                           }));
    EXPECT_FALSE(CopymapSweep_getIsSweeping()) << "the instance sweep is forgotten";
}

TEST_F(AccountPageTest, SwitchServerWithEmptyBoxesKeepsTheSavedLogin) {
    const auto before = login().savedLogins();
    edit("2012-1-108-102-5")->setContentText("");
    edit("2012-1-108-102-6")->setContentText("");
    press("2012-1-108-102-10");
    // No `luasaveUserLoginInfo` in the list: the switch goes through while the saved login stays
    // untouched.
    EXPECT_EQ(login().callNames(), (std::vector<std::string>{"startLoginScene", "sendMsgToAccountServer"}));
    ASSERT_EQ(login().savedLogins().size(), 1u);
    EXPECT_EQ(login().savedLogins().front().strAccName, "bob");
    EXPECT_EQ(login().savedLogins().front().strPwd, before.front().strPwd);
}

TEST_F(AccountPageTest, AQuickAccountWithALoginRecordRegistersFirst) {
    // Flag 0 is the quick state; the login record set next is the other half of the condition.
    login().setAccountStateFlag(0);
    login().setLoginInfo(LoginInfo{"guest"});
    for (const char* button : {"2012-1-108-102-9", "2012-1-108-102-11", "2012-1-108-102-12"}) press(button);
    EXPECT_EQ(login().callNames(),
              (std::vector<std::string>{"showFastRegitsterWin", "showFastRegitsterWin", "showFastRegitsterWin"}));
    // Window 9501 is not on the stack, so the change password button was redirected too.
    EXPECT_EQ(stackTags(), std::vector<int>{2012});
    login().clearCalls();
    press("2012-1-108-102-10");  // switch server goes on, without saving the boxes
    EXPECT_EQ(login().callNames(), (std::vector<std::string>{"startLoginScene", "sendMsgToAccountServer"}));
}

TEST_F(AccountPageTest, ChangePasswordOpensItsWindow) {
    press("2012-1-108-102-12");
    EXPECT_EQ(stackTags(), (std::vector<int>{2012, 9501}));
}

TEST_F(AccountPageTest, ThePasswordBoxLiftsTheWindowAndATouchDropsIt) {
    auto wnd = getCurentSceneWindow(kAccountWndTag);
    ASSERT_TRUE(wnd);
    const ZUPoint rest = wnd->getPosition();
    auto password = edit("2012-1-108-102-6");
    host.call([&] { password->beginInput(); });
    // Matches the length of the lift, so the move has just finished.
    tick(0.2);
    // Box y 110 in panel 102 at y 10, in tab 108 and tab set 1 at 0: its edge 120 comes to 200.
    EXPECT_EQ(wnd->getPosition(), (ZUPoint{rest.x, rest.y + 200 - 120}));
    // The touch ends the input, and the end of input is what sends the window back to rest.
    host.call([&] { wnd->touch(); });
    EXPECT_FALSE(password->getIsInputing());
    tick(0.2);
    EXPECT_EQ(wnd->getPosition(), rest);
}

// Reuses the whole account setup, then moves on to the registration tab. The base setup must run
// first because it opens the window.
class RegisterPageTest : public AccountPageTest {
protected:
    void SetUp() override {
        AccountPageTest::SetUp();
        page("2012-1", 2);
    }
    // Fills boxes 7 to 10 in tag order. Each call sets all four, so nothing carries over from an
    // earlier round.
    void fill(const char* account, const char* password, const char* repeated, const char* super) {
        edit("2012-1-100-103-7")->setContentText(account);
        edit("2012-1-100-103-8")->setContentText(password);
        edit("2012-1-100-103-9")->setContentText(repeated);
        edit("2012-1-100-103-10")->setContentText(super);
    }
};

TEST_F(RegisterPageTest, ChecksTheBoxesInOrder) {
    struct Case {
        const char *account, *password, *repeated, *super, *shown;
    };
    // Each row passes the checks before the one it targets. Rows two and three leave one password
    // box empty each; the texts also differ there, yet the empty box is reported first.
    const Case cases[] = {
        {"", "", "", "", "str0005"},         {"ann", "", "x", "s", "str0006"},
        {"ann", "x", "", "s", "str0006"},    {"ann", "one", "two", "s", "str0008"},
        {"ann", "same", "same", "", "str0009"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        fill(c.account, c.password, c.repeated, c.super);
        host.messagesShown().clear();
        press("2012-1-100-103-21");
        EXPECT_EQ(host.messagesShown(), std::vector<std::string>{c.shown});
    }
    // The calls are not cleared between rounds, so this covers every refused press.
    EXPECT_TRUE(login().calls().empty());
}

TEST_F(RegisterPageTest, HandsTheDataOverAndStaysOpen) {
    fill("ann", kSecret, kSecret, "super-secret");
    press("2012-1-100-103-21");
    EXPECT_EQ(handOvers(), (std::vector<std::string>{
                               "LoginLogic luasaveResterData \"ann\" <secret> <secret>",
                               "LoginLogic processMACRegister \"ann\" <secret>",
                           }));
    // The first call carries password and then super password, so index 1 is the super password;
    // the second call carries the password alone.
    EXPECT_TRUE(login().calls()[0].secrets[1].matches("super-secret"));
    EXPECT_TRUE(login().calls()[1].secrets[0].matches(kSecret));
    // Confirming leaves the window open; the back button below is what starts the login scene.
    EXPECT_EQ(stackTags(), std::vector<int>{2012});
    press("2012-1-100-103-22");
    EXPECT_EQ(login().callNames().back(), "startLoginScene");
    EXPECT_EQ(everythingVisible().find("super-secret"), std::string::npos);
}

TEST_F(RegisterPageTest, AnAccountThatMayNotRegisterIsRefused) {
    // The window is closed and opened again so that the new state is in place before the
    // registration tab is chosen.
    closeWindow();
    login().setAccountStateFlag(2);
    open();
    page("2012-1", 2);
    EXPECT_EQ(host.messagesShown(), std::vector<std::string>{"str0011"});
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(node("2012-1")));
    EXPECT_EQ(ZUTypeCast::castNodeToMultiPage(node("2012-1"))->selectedPageIndex(), 0);
    // Going back to page 0 is not enough: the registration panel must not have been built at all.
    EXPECT_FALSE(node("2012-1-100-103"));
}

}  // namespace
