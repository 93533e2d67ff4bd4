#include "host/game/login.h"

#include "host/host.h"
#include "host/sys/files.h"
#include "host/sys/resources.h"

#include <filesystem>
#include <system_error>

namespace {

std::string savedLoginPath() {
    ZUPath* path = ZUPath::getSingleton();
    const std::string dir = path ? path->getDocumentPath() : std::string();
    return dir.empty() ? std::string() : dir + LoginLogic::kSavedLoginFile;
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

const char* operationName(int op) {
    switch (op) {
        case OperationStartGame: return "OperationStartGame";
        case OperationSwitchServer: return "OperationSwitchServer";
        default: return nullptr;
    }
}

}  // namespace

LoginLogic* LoginLogic::getSingleton() {
    Host* host = Host::current();
    return host ? &host->facility<LoginLogic>() : nullptr;
}

ZUStringPtr LoginLogic::getServerName() const {
    return m_serverName ? ZUString::stringWithString(*m_serverName) : nullptr;
}

LoginLogic::Call& LoginLogic::record(const std::string& name) {
    m_calls.push_back(Call{name, {}, {}, name});
    return m_calls.back();
}

void LoginLogic::arg(Call& c, std::string_view text) {
    c.texts.emplace_back(text);
    c.description += ' ' + quoted(text);
}

void LoginLogic::secret(Call& c, std::string_view text) {
    c.secrets.push_back(SaltedDigest::of(text));
    c.description += " <secret>";
}

void LoginLogic::recordHostCall(const std::string& name) {
    record(name);
    hostTrace("host " + name);
}

std::vector<std::string> LoginLogic::callNames() const {
    std::vector<std::string> out;
    for (const auto& c : m_calls) out.push_back(c.name);
    return out;
}

void LoginLogic::showFastRegitsterWin() { hostTrace("LoginLogic " + record("showFastRegitsterWin").description); }

void LoginLogic::luasaveUserLoginInfo(std::string_view account, std::string_view password) {
    Call& c = record("luasaveUserLoginInfo");
    arg(c, account);
    secret(c, password);
    hostTrace("LoginLogic " + c.description);
    storeLogin(account, password, m_serverName.value_or(""), m_line);
}

void LoginLogic::startLoginScene() { hostTrace("LoginLogic " + record("startLoginScene").description); }

void LoginLogic::showAccountManagement(int kind) {
    Call& c = record("showAccountManagement");
    c.description += ' ' + std::to_string(kind);
    hostTrace("LoginLogic " + c.description);
}

void LoginLogic::sendMsgToAccountServer(int operation) {
    Call& c = record("sendMsgToAccountServer");
    const char* name = operationName(operation);
    c.texts.push_back(name ? name : std::to_string(operation));
    c.description += ' ' + c.texts.back();
    hostTrace("LoginLogic " + c.description);
}

void LoginLogic::luasaveResterData(std::string_view account, std::string_view password, std::string_view superPassword) {
    Call& c = record("luasaveResterData");
    arg(c, account);
    secret(c, password);
    secret(c, superPassword);
    hostTrace("LoginLogic " + c.description);
}

void LoginLogic::processMACRegister(std::string_view account, std::string_view password) {
    Call& c = record("processMACRegister");
    arg(c, account);
    secret(c, password);
    hostTrace("LoginLogic " + c.description);
}

void LoginLogic::chargePassword(std::string_view current, std::string_view changed) {
    Call& c = record("chargePassword");
    secret(c, current);
    secret(c, changed);
    hostTrace("LoginLogic " + c.description);
}

void LoginLogic::setIsSwitchAccount(bool first, bool second) {
    Call& c = record("setIsSwitchAccount");
    c.texts = {first ? "true" : "false", second ? "true" : "false"};
    c.description += ' ' + c.texts[0] + ' ' + c.texts[1];
    hostTrace("LoginLogic " + c.description);
}

std::vector<SavedLoginRecord> LoginLogic::savedLogins() const { return readSavedLogins(nullptr); }

// Reads the saved logins: the whole records in file order. `whole`, when given, tells whether the
// file was read to its end as the count said (a torn or damaged file is not).
std::vector<SavedLoginRecord> LoginLogic::readSavedLogins(bool* whole) const {
    std::vector<SavedLoginRecord> out;
    if (whole) *whole = true;
    auto in = ZUInputStream::streamWithFile(savedLoginPath());
    if (!in) return out;
    const int32_t count = in->readInt();
    for (int32_t i = 0; i < count && !in->isShort(); ++i) {
        SavedLoginRecord r;
        auto text = [&in] {
            auto s = in->readString();
            return s ? s->getData() : std::string();
        };
        r.strAccName = text();
        r.strPwd = text();
        r.strServerName = text();
        r.nLine = in->readInt();
        if (in->isShort()) break;
        out.push_back(std::move(r));
    }
    if (whole) *whole = !in->isShort() && count >= 0 && out.size() == static_cast<size_t>(count) && in->remaining() == 0;
    return out;
}

bool LoginLogic::addSavedLogin(std::string_view account, std::string_view password, std::string_view serverName,
                               int32_t line) {
    return storeLogin(account, password, serverName, line);
}

bool LoginLogic::storeLogin(std::string_view account, std::string_view password, std::string_view serverName,
                            int32_t line) {
    const std::string path = savedLoginPath();
    if (path.empty()) return false;
    bool whole = true;
    std::vector<SavedLoginRecord> logins = readSavedLogins(&whole);
    if (!whole) {
        // What could be read is kept; the file itself is kept aside before it is written anew, so
        // that the accounts it may still hold are not lost.
        const std::string bad = path + ".bad";
        std::error_code ec;
        std::filesystem::rename(path, bad, ec);
        hostTrace(std::string("saved logins: ") + kSavedLoginFile + " could not be read whole (" + std::to_string(logins.size()) +
                  " account" + (logins.size() == 1 ? "" : "s") + " read); " +
                  (ec ? "it could not be kept aside: " + ec.message() : "kept as " + std::string(kSavedLoginFile) + ".bad"));
    }
    SavedLoginRecord fresh{std::string(account), {}, std::string(serverName), line};
    for (auto it = logins.begin(); it != logins.end(); ++it) {
        if (it->strAccName != account) continue;
        // The stored field handed back unchanged: the password stays as it was stored.
        if (SaltedDigest::looksLikeDigest(password) && sameBytes(it->strPwd, password)) fresh.strPwd = it->strPwd;
        logins.erase(it);
        break;
    }
    if (fresh.strPwd.empty()) fresh.strPwd = SaltedDigest::of(password).text();
    logins.insert(logins.begin(), std::move(fresh));
    auto out = ZUOutputStream::stream();
    out->writeInt(static_cast<int32_t>(logins.size()));
    for (const auto& r : logins) {
        out->writeString(r.strAccName);
        out->writeString(r.strPwd);
        out->writeString(r.strServerName);
        out->writeInt(r.nLine);
    }
    if (out->saveToFile(path)) return true;
    hostTrace(std::string("saved logins: ") + kSavedLoginFile + " could not be written; the login is not saved");
    return false;
}

void enterUserCenter() {
    if (auto* login = LoginLogic::getSingleton()) login->recordHostCall("enterUserCenter");
}

void enterForumCenter() {
    if (auto* login = LoginLogic::getSingleton()) login->recordHostCall("enterForumCenter");
}

void returnLoginScreen() {
    if (auto* login = LoginLogic::getSingleton()) login->recordHostCall("returnLoginScreen");
}

void LoginLogic::setConnectSever(bool on) {
    m_connectSever = on;
    if (on && !m_other && m_otherOpens) m_other = std::make_unique<ZUDataTransThread>();
}

void LoginLogic::setOtherTransportOpens(bool on) {
    m_otherOpens = on;
    if (!on) m_other.reset();
}

void LoginLogic::createNewDataTransThreadToGameServer(std::string_view address, int32_t port) {
    Call& c = record("createNewDataTransThreadToGameServer");
    arg(c, address);
    c.texts.push_back(std::to_string(port));
    c.description += ' ' + c.texts.back();
    hostTrace("LoginLogic " + c.description);
    if (m_otherOpens) m_other = std::make_unique<ZUDataTransThread>();
}
