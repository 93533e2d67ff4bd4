// The host's login service (LoginLogic) and the host's own functions around it: the login scene,
// the account server, the saved logins in the documents folder and the channel's community.
//
// The stand-in keeps no server: it records every call it is given, in order (calls()), and writes
// each to the host trace as "LoginLogic <call>" (the globals as "host <call>"), so tests and
// scenarios can check what the layer handed over. A password never appears in the clear: not in
// the record, not in the trace and not in the saved-login file. The record keeps a salted digest of
// each password it was given, which can tell whether a text was that password and nothing more.
//
// Saved logins ("Account_login_info" in the documents folder, newest first):
//   i32 count N, then N records of: string account, string password, string server name, i32 line
// where the password field holds the salted digest ("zu1$<salt>$<sha-256>", host/sys/digest.h),
// never the password. The layer reads that field only to fill a masked box; when the same text
// comes back in luasaveUserLoginInfo for the same account, the stored digest is kept as it is.
#pragma once

#include "host/net/stream.h"
#include "host/net/transport.h"
#include "host/sys/digest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What sendMsgToAccountServer is asked to start.
enum AccountServerOperation {
    OperationStartGame = 1,     // a new game start with the saved login
    OperationSwitchServer = 2,  // the server choice
};

// The session's login record (getLoginInfo).
struct LoginInfo {
    std::string account;
};

// One saved login as the host stores it.
struct SavedLoginRecord {
    std::string strAccName;
    std::string strPwd;  // the salted digest of the password
    std::string strServerName;
    int32_t nLine = 0;
};

class LoginLogic {
public:
    static constexpr const char* kSavedLoginFile = "Account_login_info";

    // Null without a host.
    static LoginLogic* getSingleton();

    // ---- what the layer reads; each a field with a setter
    // The server's name; null when the host has none.
    ZUStringPtr getServerName() const;
    void setServerName(std::optional<std::string> name) { m_serverName = std::move(name); }
    // 1 when the server has one line.
    int getisOneLine() const { return m_oneLine; }
    void setisOneLine(int v) { m_oneLine = v; }
    // The line the player is on (counted from 0), saved with a login.
    void setServerLine(int32_t line) { m_line = line; }
    // 0 a quick account not registered yet, 2 an account that may not register, else ordinary.
    int returnAccountStateFlag() const { return m_accountState; }
    void setAccountStateFlag(int v) { m_accountState = v; }
    // The session's login record, or null.
    const LoginInfo* getLoginInfo() const { return m_loginInfo ? &*m_loginInfo : nullptr; }
    void setLoginInfo(std::optional<LoginInfo> info) { m_loginInfo = std::move(info); }

    // ---- operations the layer hands over
    void showFastRegitsterWin();
    // Keeps the account and password as the saved login used by the next login (newest first in
    // the saved-login file, with the current server name and line).
    void luasaveUserLoginInfo(std::string_view account, std::string_view password);
    void startLoginScene();
    // Shows the account website (the kind: 0 the account management page).
    void showAccountManagement(int kind);
    void sendMsgToAccountServer(int operation);
    void luasaveResterData(std::string_view account, std::string_view password, std::string_view superPassword);
    void processMACRegister(std::string_view account, std::string_view password);
    void chargePassword(std::string_view current, std::string_view changed);
    // Which kind of return to the login screen follows (a channel's account or server switch).
    void setIsSwitchAccount(bool first, bool second);

    // ---- the second connection (to the contest server), beside the main transport
    // True while a data connection to the contest server stands.
    bool getConnectSever() const { return m_connectSever; }
    void setConnectSever(bool on);
    // Opens the second connection, with its own transport, to the address and port (recorded as
    // `createNewDataTransThreadToGameServer "address" port`); the host says later when it stands.
    void createNewDataTransThreadToGameServer(std::string_view address, int32_t port);
    // The second connection's transport; null while none was opened.
    ZUDataTransThread* getOtherDataThread() { return m_other.get(); }
    // Whether the second connection gets a transport (on at first). Off, the one there is dropped
    // and none is made, by an opening (still recorded) or a connection reported standing: the
    // host could not make one.
    void setOtherTransportOpens(bool on);
    // The current login's authorisation value (a secret: kept here, never traced).
    uint32_t getAuthorize() const { return m_authorize; }
    void setAuthorize(uint32_t v) { m_authorize = v; }

    // ---- stand-in side
    struct Call {
        std::string name;
        std::vector<std::string> texts;     // arguments that are no secret, as written
        std::vector<SaltedDigest> secrets;  // password arguments, in order
        // `name "text" ... <secret> ...` in the argument order of the call.
        std::string description;
    };
    const std::vector<Call>& calls() const { return m_calls; }
    // The calls' names, in order.
    std::vector<std::string> callNames() const;
    void clearCalls() { m_calls.clear(); }
    // The saved logins in the file, newest first (what the file holds; none when it is missing).
    // A file that cannot be read whole gives the records before the damage; the next save keeps
    // the file aside under the first free name of Account_login_info.bad, .bad.1, .bad.2 ... (the
    // number past the highest one taken, by a kept copy or anything else) and traces it, then
    // writes those records with the new one. At most kKeptTornFiles copies are kept: once the file
    // is kept aside, the oldest (lowest number) past the bound are removed, traced. A file that
    // cannot be kept aside (no free name is left, or it cannot be moved) is not written over and
    // costs no kept copy: the save fails, traced. A save that fails is traced.
    std::vector<SavedLoginRecord> savedLogins() const;
    static constexpr size_t kKeptTornFiles = 5;
    // The kept copies of torn files in the documents folder, oldest first (Account_login_info.bad
    // before .bad.1 ...), and the whole records a kept copy holds, read as the saved file is.
    std::vector<std::string> keptTornFiles() const;
    std::vector<SavedLoginRecord> keptLogins(const std::string& kept) const;
    // Saves a login as luasaveUserLoginInfo does, without recording a call (a login made before
    // the layer ran).
    bool addSavedLogin(std::string_view account, std::string_view password, std::string_view serverName,
                       int32_t line);

    // The host's own functions, recorded here too (free functions below).
    void recordHostCall(const std::string& name);

private:
    Call& record(const std::string& name);
    void arg(Call& c, std::string_view text);
    void secret(Call& c, std::string_view text);
    bool storeLogin(std::string_view account, std::string_view password, std::string_view serverName, int32_t line);
    static std::vector<SavedLoginRecord> readSavedLogins(const std::string& file, bool* whole);
    // Renames a torn file to the next free kept name, removing the oldest kept copies past the
    // bound; false (traced) when it cannot.
    bool keepTornFile(const std::string& path, size_t readable);

    std::optional<std::string> m_serverName;
    int m_oneLine = 0;
    int32_t m_line = 0;
    int m_accountState = 1;
    std::optional<LoginInfo> m_loginInfo;
    std::vector<Call> m_calls;
    bool m_connectSever = false;
    bool m_otherOpens = true;
    std::unique_ptr<ZUDataTransThread> m_other;
    uint32_t m_authorize = 0;
};

// The host's functions around the login (recorded by LoginLogic as "returnLoginScreen" ...).
void enterUserCenter();    // the channel's community
void enterForumCenter();   // the forum
void returnLoginScreen();  // back to the login screen
