#include "host/game/login.h"

#include "host/host.h"
#include "host/sys/files.h"
#include "host/sys/resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

std::string fileText() {
    std::ifstream in(ZUPath::getSingleton()->getDocumentPath() + LoginLogic::kSavedLoginFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LoginLogic, KeepsNoPasswordInTheClear) {
    Host host;
    LoginLogic& login = *LoginLogic::getSingleton();
    login.setServerName("East");
    login.setServerLine(3);
    login.luasaveUserLoginInfo("bob", "open-sesame");
    login.chargePassword("open-sesame", "new-sesame");
    login.luasaveResterData("bob", "open-sesame", "super-sesame");

    const auto saved = login.savedLogins();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].strAccName, "bob");
    EXPECT_EQ(saved[0].strServerName, "East");
    EXPECT_EQ(saved[0].nLine, 3);
    EXPECT_TRUE(SaltedDigest::parse(saved[0].strPwd).matches("open-sesame"));
    std::string everything = fileText();
    for (const auto& line : host.traceLog()) everything += line;
    for (const auto& c : login.calls()) everything += c.description;
    for (const char* secret : {"open-sesame", "new-sesame", "super-sesame"})
        EXPECT_EQ(everything.find(secret), std::string::npos) << secret;
    EXPECT_EQ(login.calls()[1].description, "chargePassword <secret> <secret>");
    EXPECT_TRUE(login.calls()[1].secrets[1].matches("new-sesame"));
}

TEST(LoginLogic, NewestLoginFirstAndTheStoredFieldHandedBackStays) {
    Host host;
    LoginLogic& login = *LoginLogic::getSingleton();
    ASSERT_TRUE(login.addSavedLogin("ann", "a-pw", "East", 0));
    ASSERT_TRUE(login.addSavedLogin("bob", "b-pw", "West", 1));
    const std::string annStored = login.savedLogins()[1].strPwd;
    login.luasaveUserLoginInfo("ann", annStored);  // the field as read back from the file
    auto saved = login.savedLogins();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].strAccName, "ann");
    EXPECT_EQ(saved[0].strPwd, annStored);
    EXPECT_EQ(saved[1].strAccName, "bob");
    // Bob's digest typed in as ann's password is just a password for ann.
    login.luasaveUserLoginInfo("ann", saved[1].strPwd);
    EXPECT_NE(login.savedLogins()[0].strPwd, saved[1].strPwd);
}

TEST(LoginLogic, HostCallsAreRecordedInOrder) {
    Host host;
    LoginLogic& login = *LoginLogic::getSingleton();
    login.startLoginScene();
    returnLoginScreen();
    login.sendMsgToAccountServer(OperationSwitchServer);
    EXPECT_EQ(login.callNames(), (std::vector<std::string>{"startLoginScene", "returnLoginScreen", "sendMsgToAccountServer"}));
    EXPECT_EQ(host.traceLog(), (std::vector<std::string>{"LoginLogic startLoginScene", "host returnLoginScreen",
                                                         "LoginLogic sendMsgToAccountServer OperationSwitchServer"}));
}

}  // namespace
