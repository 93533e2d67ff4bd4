/*
 * Checks how LoginLogic stores saved logins in the documents folder, copes with a stored file it
 * cannot read whole, and records the calls made on it. Each test makes its own Host first and
 * takes the login and path singletons after it. The damage tests write bytes straight into the
 * login file, save one more login, then compare the trace, the raw files and what savedLogins
 * reads back. The helpers read and build raw bytes themselves, so those checks do not lean on
 * LoginLogic's own reader.
 */
#include "host/game/login.h"

#include "host/host.h"
#include "host/sys/files.h"
#include "host/sys/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <iterator>

namespace {

// Reads through to the end in binary mode, so lengths and zero bytes arrive unchanged. A file that
// cannot be opened gives an empty string, not an error.
std::string fileText() {
    std::ifstream in(ZUPath::getSingleton()->getDocumentPath() + LoginLogic::kSavedLoginFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sends three distinct passwords through saving, changing and registering, then searches each
// place where text could remain. Distinct words let a failure name the password that leaked.
TEST(LoginLogic, KeepsNoPasswordInTheClear) {
    Host host;
    LoginLogic& login = *LoginLogic::getSingleton();
    login.setServerName("East");
    login.setServerLine(3);
    login.luasaveUserLoginInfo("bob", "open-sesame");
    login.chargePassword("open-sesame", "new-sesame");
    login.luasaveResterData("bob", "open-sesame", "super-sesame");

    // The later calls also carry bob's name, yet a single record is expected. The ASSERT stops the
    // test before saved[0] is used on an empty list.
    const auto saved = login.savedLogins();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].strAccName, "bob");
    EXPECT_EQ(saved[0].strServerName, "East");
    EXPECT_EQ(saved[0].nLine, 3);
    // The digest is salted, so the test cannot compare it with a fixed text. It parses the stored
    // field and asks whether the password matches.
    EXPECT_TRUE(SaltedDigest::parse(saved[0].strPwd).matches("open-sesame"));
    // Gathers the raw file, the host trace and the call descriptions into one text, so a single
    // search per password covers all three.
    std::string everything = fileText();
    for (const auto& line : host.traceLog()) everything += line;
    for (const auto& c : login.calls()) everything += c.description;
    for (const char* secret : {"open-sesame", "new-sesame", "super-sesame"})
        EXPECT_EQ(everything.find(secret), std::string::npos) << secret;
    // Index 1 is the second recorded call: luasaveUserLoginInfo is 0, and the two setters before
    // it must not be recorded. The secrets are kept beside the description as digests, in argument
    // order, so secrets[1] is the new password.
    EXPECT_EQ(login.calls()[1].description, "chargePassword <secret> <secret>");
    EXPECT_TRUE(login.calls()[1].secrets[1].matches("new-sesame"));
}

// A login screen can hand back the stored field instead of a typed password. The test pins that
// ann's own field is kept as it is, not digested a second time, and that saving an existing
// account moves it to the front without adding a record.
TEST(LoginLogic, NewestLoginFirstAndTheStoredFieldHandedBackStays) {
    Host host;
    LoginLogic& login = *LoginLogic::getSingleton();
    ASSERT_TRUE(login.addSavedLogin("ann", "a-pw", "East", 0));
    ASSERT_TRUE(login.addSavedLogin("bob", "b-pw", "West", 1));
    // Bob was saved last and stands at 0, so ann is at 1. Her field is copied here because the
    // next save rewrites the list.
    const std::string annStored = login.savedLogins()[1].strPwd;
    login.luasaveUserLoginInfo("ann", annStored);  // the field as read back from the file
    auto saved = login.savedLogins();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].strAccName, "ann");
    EXPECT_EQ(saved[0].strPwd, annStored);
    EXPECT_EQ(saved[1].strAccName, "bob");
    // Bob's digest typed in as ann's password is just a password for ann.
    login.luasaveUserLoginInfo("ann", saved[1].strPwd);
    // The stored field counts as such just for the account it belongs to. Were bob's field
    // accepted unchanged for ann, the two records would hold the same text.
    EXPECT_NE(login.savedLogins()[0].strPwd, saved[1].strPwd);
}

// Damages a file that LoginLogic wrote itself, then saves another login. Reading must give the
// accounts that can still be made out, and saving must first put the damaged bytes aside.
TEST(LoginLogic, ATornOrDamagedFileIsKeptAsideAndTheReadableAccountsStay) {
    struct Case {
        const char* what;
        size_t cut;           // bytes cut from the end
        bool firstNameLength;  // the first name's length set to 65535
        std::vector<std::string> readable;
    };
    // Logins are stored newest first, so the file holds cid, bob, ann. Cutting 2 bytes breaks the
    // final number of ann's record and leaves the other two whole. A bad length in the first name
    // leaves no point from which a later record could be found.
    const Case cases[] = {
        {"the last 2 bytes cut", 2, false, {"cid", "bob"}},
        {"the first name's length 65535", 0, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        LoginLogic& login = *LoginLogic::getSingleton();
        for (const char* name : {"ann", "bob", "cid"}) ASSERT_TRUE(login.addSavedLogin(name, "pw", "East", 0));
        const std::string path = ZUPath::getSingleton()->getDocumentPath() + LoginLogic::kSavedLoginFile;
        std::string bytes = fileText();
        bytes.resize(bytes.size() - c.cut);
        // The account count fills bytes 0 to 3, so the first name's length is in bytes 4 and 5.
        // With both at 0xff it reads 65535 in either byte order, far more than the file holds.
        if (c.firstNameLength) bytes[4] = bytes[5] = '\xff';
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before savedLogins reads it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

        std::vector<std::string> names;
        for (const auto& r : login.savedLogins()) names.push_back(r.strAccName);
        EXPECT_EQ(names, c.readable);
        // Drops the lines of the three saves and the read above, so front() is the first line the
        // next save writes.
        host.traceLog().clear();
        ASSERT_TRUE(login.addSavedLogin("dan", "pw", "East", 0));
        EXPECT_EQ(host.traceLog().front(), "saved logins: Account_login_info could not be read whole (" +
                                               std::to_string(c.readable.size()) + " account" +
                                               (c.readable.size() == 1 ? "" : "s") + " read); kept as Account_login_info.bad");
        // The kept copy must equal the damaged bytes, not a repaired version, so that nothing
        // still in them is lost.
        std::ifstream bad(path + ".bad", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bad), std::istreambuf_iterator<char>()), bytes);
        names.clear();
        for (const auto& r : login.savedLogins()) names.push_back(r.strAccName);
        // The new login goes in front and the readable accounts follow in their old order: dan,
        // cid, bob in the first case, dan alone in the second.
        std::vector<std::string> kept{"dan"};
        kept.insert(kept.end(), c.readable.begin(), c.readable.end());
        EXPECT_EQ(names, kept);
    }
}

// The bytes of a file of the documents folder ("" when there is none).
std::string docText(const std::string& name) {
    std::ifstream in(ZUPath::getSingleton()->getDocumentPath() + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A saved-login file of the accounts, its last `cut` bytes cut off.
std::string loginFile(const std::vector<std::string>& accounts, size_t cut = 0) {
    ZUOutputStream out;
    out.writeInt(static_cast<int32_t>(accounts.size()));
    for (const std::string& a : accounts) {
        out.writeString(a);
        out.writeString("pw");
        out.writeString("East");
        out.writeInt(0);
    }
    std::string bytes(reinterpret_cast<const char*>(out.bytes().data()), out.bytes().size());
    // Each record ends with a four-byte line number, so a cut of 2 leaves half of the last one.
    // Earlier records stay whole.
    bytes.resize(bytes.size() - cut);
    return bytes;
}

// Runs one torn file against different sets of names already standing. It checks the name chosen,
// the trace, the bytes kept, which copies remain and the list saved afterwards.
TEST(LoginLogic, ATornFileTakesTheFirstFreeKeptNameAndNoKeptCopyIsWrittenOver) {
    struct Case {
        const char* what;
        std::vector<std::string> before;  // kept names standing before, "/" at the end: a folder
        std::string keptAs;
        std::vector<std::string> removed;  // trace lines of the oldest removed
        std::vector<std::string> after;    // the kept copies after, oldest first
    };
    // The plain .bad name comes first, and after it the number is one above the highest standing,
    // with gaps left unfilled: 2 and 7 give 8, not 3. A folder takes up a name and a number but is
    // not listed as a kept copy. At most five copies stay, so a sixth pushes out the oldest.
    const Case cases[] = {
        {"none kept", {}, "Account_login_info.bad", {}, {"Account_login_info.bad"}},
        {"the name a folder's", {"Account_login_info.bad/"}, "Account_login_info.bad.1", {}, {"Account_login_info.bad.1"}},
        {"an earlier torn file", {"Account_login_info.bad"}, "Account_login_info.bad.1", {},
         {"Account_login_info.bad", "Account_login_info.bad.1"}},
        {"past the highest number taken", {"Account_login_info.bad.2", "Account_login_info.bad.7/"}, "Account_login_info.bad.8", {},
         {"Account_login_info.bad.2", "Account_login_info.bad.8"}},
        {"five kept: the oldest goes",
         {"Account_login_info.bad", "Account_login_info.bad.1", "Account_login_info.bad.2", "Account_login_info.bad.3",
          "Account_login_info.bad.4"},
         "Account_login_info.bad.5",
         {"saved logins: Account_login_info.bad removed, the oldest of 5 torn files kept"},
         {"Account_login_info.bad.1", "Account_login_info.bad.2", "Account_login_info.bad.3", "Account_login_info.bad.4",
          "Account_login_info.bad.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        LoginLogic& login = *LoginLogic::getSingleton();
        const std::string docs = ZUPath::getSingleton()->getDocumentPath();
        int n = 0;
        for (const std::string& name : c.before) {
            // The number n goes up for files and not for folders, giving each earlier copy its own
            // content (old0, old1 and so on) by which it can be recognised later.
            if (name.back() == '/') std::filesystem::create_directory(docs + name.substr(0, name.size() - 1));
            else std::ofstream(docs + name, std::ios::binary) << loginFile({"old" + std::to_string(n++)});
        }
        const std::string torn = loginFile({"ann", "bob"}, 2);
        std::ofstream(docs + LoginLogic::kSavedLoginFile, std::ios::binary) << torn;
        host.traceLog().clear();
        ASSERT_TRUE(login.addSavedLogin("cid", "pw", "East", 0));
        // The whole trace is compared, so the removal line must come before the line about the
        // kept file, and no other line may appear.
        std::vector<std::string> trace = c.removed;
        trace.push_back("saved logins: Account_login_info could not be read whole (1 account read); kept as " + c.keptAs);
        EXPECT_EQ(host.traceLog(), trace);
        EXPECT_EQ(docText(c.keptAs), torn) << "kept byte for byte";
        const auto keptRecords = login.keptLogins(c.keptAs);
        ASSERT_EQ(keptRecords.size(), 1u);
        EXPECT_EQ(keptRecords[0].strAccName, "ann") << "what the kept copy still holds reads back";
        EXPECT_EQ(login.keptTornFiles(), c.after);
        // Every copy kept before that still stands holds what it held.
        n = 0;
        for (const std::string& name : c.before) {
            if (name.back() == '/') {
                EXPECT_TRUE(std::filesystem::is_directory(docs + name.substr(0, name.size() - 1)));
                continue;
            }
            // Built before the check below so that n also advances past a removed copy. With five
            // kept, .bad held old0 and is gone, and .bad.1 must still be compared with old1.
            const std::string held = loginFile({"old" + std::to_string(n++)});
            if (std::find(c.after.begin(), c.after.end(), name) != c.after.end()) {
                EXPECT_EQ(docText(name), held) << name;
            }
        }
        std::vector<std::string> names;
        for (const auto& r : login.savedLogins()) names.push_back(r.strAccName);
        // Of the torn file's two accounts ann was whole and is carried over behind the new login;
        // bob's record was the one cut.
        EXPECT_EQ(names, (std::vector<std::string>{"cid", "ann"}));
    }
}

// When the torn file cannot be moved aside, saving must give up: writing would destroy the bytes,
// and removing an old copy would free no usable name. The test checks that files and kept copies
// are left as they were.
TEST(LoginLogic, ATornFileThatFindsNoFreeNameStaysCostsNoKeptCopyAndTheLoginIsNotSaved) {
    struct Case {
        const char* what;
        std::vector<std::string> kept;  // the kept copies standing, oldest first
    };
    const Case cases[] = {
        // A folder takes the highest number a name may take: no copy is kept yet.
        {"none kept", {}},
        // Five kept, the highest at that number: the bound would remove the oldest, but the torn
        // file finds no name to go to, so nothing is removed.
        {"five kept",
         {"Account_login_info.bad", "Account_login_info.bad.1", "Account_login_info.bad.2", "Account_login_info.bad.3",
          "Account_login_info.bad.4294967294"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        LoginLogic& login = *LoginLogic::getSingleton();
        const std::string docs = ZUPath::getSingleton()->getDocumentPath();
        if (c.kept.empty()) std::filesystem::create_directory(docs + "Account_login_info.bad.4294967294");
        for (size_t i = 0; i < c.kept.size(); ++i)
            std::ofstream(docs + c.kept[i], std::ios::binary) << loginFile({"old" + std::to_string(i)});
        const std::string torn = loginFile({"ann", "bob"}, 2);
        std::ofstream(docs + LoginLogic::kSavedLoginFile, std::ios::binary) << torn;
        host.traceLog().clear();
        EXPECT_FALSE(login.addSavedLogin("cid", "pw", "East", 0));
        // The words "File exists" are the system's own text for that error, so this line depends
        // on the platform's wording.
        EXPECT_EQ(host.traceLog(), std::vector<std::string>{"saved logins: Account_login_info could not be read whole (1 account read); "
                                                            "it could not be kept aside: File exists; the login is not saved"});
        EXPECT_EQ(fileText(), torn) << "not written over";
        EXPECT_EQ(login.keptTornFiles(), c.kept) << "no kept copy removed";
        for (size_t i = 0; i < c.kept.size(); ++i) EXPECT_EQ(docText(c.kept[i]), loginFile({"old" + std::to_string(i)})) << c.kept[i];
    }
}

TEST(LoginLogic, AFailedSaveIsTraced) {
    Host host;
    LoginLogic& login = *LoginLogic::getSingleton();
    const std::string path = ZUPath::getSingleton()->getDocumentPath() + LoginLogic::kSavedLoginFile;
    // A folder cannot be opened as a file for writing, which makes the save fail without touching
    // permissions.
    std::filesystem::create_directory(path);  // the file's place is taken by a folder
    EXPECT_FALSE(login.addSavedLogin("ann", "pw", "East", 0));
    EXPECT_EQ(host.traceLog().back(), "saved logins: Account_login_info could not be written; the login is not saved");
}

// The wish for a second connection and the connection itself are separate: with no transport the
// flag still reads true and the call is still recorded, while the thread is null. Allowing
// transports again is followed by a new create call before a thread is expected.
TEST(LoginLogic, ASecondConnectionWithoutATransportIsRecordedButGivesNone) {
    Host host;
    LoginLogic& login = *LoginLogic::getSingleton();
    login.setConnectSever(true);
    ASSERT_NE(login.getOtherDataThread(), nullptr);
    login.setOtherTransportOpens(false);
    EXPECT_EQ(login.getOtherDataThread(), nullptr) << "the one there is dropped";
    login.createNewDataTransThreadToGameServer("10.0.0.9", 8443);
    login.setConnectSever(true);
    EXPECT_EQ(login.getOtherDataThread(), nullptr);
    EXPECT_TRUE(login.getConnectSever());
    // The list holds one name, so setConnectSever and setOtherTransportOpens must not be recorded
    // as calls.
    EXPECT_EQ(login.callNames(), std::vector<std::string>{"createNewDataTransThreadToGameServer"});
    login.setOtherTransportOpens(true);
    login.createNewDataTransThreadToGameServer("10.0.0.9", 8443);
    EXPECT_NE(login.getOtherDataThread(), nullptr);
}

// returnLoginScreen is a free function but joins the same call list; its trace line starts with
// "host" instead of "LoginLogic". Call names leave out arguments, which the trace shows.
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
