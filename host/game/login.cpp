#include "host/game/login.h"

#include "host/host.h"
#include "host/sys/files.h"
#include "host/sys/resources.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// A kept copy's number from its name: 0 for Account_login_info.bad, N for .bad.N (N from 1, no
// leading zero); nothing for any other name.
std::optional<uint32_t> keptNumber(std::string_view name) {
    const std::string base = std::string(LoginLogic::kSavedLoginFile) + ".bad";
    if (!name.starts_with(base)) return std::nullopt;
    name.remove_prefix(base.size());
    if (name.empty()) return 0u;
    if (name.size() < 2 || name[0] != '.' || name[1] == '0') return std::nullopt;
    name.remove_prefix(1);
    uint32_t n = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    if (ec != std::errc() || end != name.data() + name.size() || n == UINT32_MAX) return std::nullopt;
    return n;
}

std::string keptName(uint32_t n) {
    return std::string(LoginLogic::kSavedLoginFile) + ".bad" + (n == 0 ? std::string() : "." + std::to_string(n));
}

// The kept copies in the folder, oldest (lowest number) first, and the next free number: past the
// highest number any entry of the folder takes, a kept copy or not (a folder of that name).
struct KeptCopies {
    std::vector<uint32_t> files;
    uint32_t next = 0;
};
KeptCopies keptCopiesIn(const fs::path& dir) {
    KeptCopies out;
    std::error_code ec;
    bool any = false;
    uint32_t highest = 0;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::optional<uint32_t> n = keptNumber(it->path().filename().string());
        if (!n) continue;
        any = true;
        highest = std::max(highest, *n);
        std::error_code typeEc;
        if (it->symlink_status(typeEc).type() == fs::file_type::regular) out.files.push_back(*n);
    }
    std::sort(out.files.begin(), out.files.end());
    out.next = any ? highest + 1 : 0;
    return out;
}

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

std::vector<SavedLoginRecord> LoginLogic::savedLogins() const { return readSavedLogins(savedLoginPath(), nullptr); }

std::vector<SavedLoginRecord> LoginLogic::keptLogins(const std::string& kept) const {
    const std::string path = savedLoginPath();
    if (path.empty() || !keptNumber(kept)) return {};
    return readSavedLogins((fs::path(path).parent_path() / kept).string(), nullptr);
}

// Reads saved logins from a file: the whole records in file order. `whole`, when given, tells
// whether the file was read to its end as the count said (a torn or damaged file is not).
std::vector<SavedLoginRecord> LoginLogic::readSavedLogins(const std::string& file, bool* whole) {
    std::vector<SavedLoginRecord> out;
    if (whole) *whole = true;
    auto in = ZUInputStream::streamWithFile(file);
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
    std::vector<SavedLoginRecord> logins = readSavedLogins(path, &whole);
    if (!whole && !keepTornFile(path, logins.size())) return false;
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

bool LoginLogic::keepTornFile(const std::string& path, size_t readable) {
    // What could be read is kept; the file itself is kept aside under a free name before it is
    // written anew, so that the accounts it may still hold are not lost, and no copy kept before
    // is written over.
    const std::string what = std::string("saved logins: ") + kSavedLoginFile + " could not be read whole (" +
                             std::to_string(readable) + " account" + (readable == 1 ? "" : "s") + " read); ";
    const fs::path dir = fs::path(path).parent_path();
    KeptCopies kept = keptCopiesIn(dir);
    // The file goes aside first: only once it is kept do the oldest copies go, so that a file that
    // finds no free name (or cannot be moved) costs no copy kept before.
    std::error_code ec;
    if (kept.next == UINT32_MAX) ec = std::make_error_code(std::errc::file_exists);
    else fs::rename(path, dir / keptName(kept.next), ec);
    if (ec) {
        // Written over, the file would take its accounts with it: it stays, and the login waits.
        hostTrace(what + "it could not be kept aside: " + ec.message() + "; the login is not saved");
        return false;
    }
    // The oldest go, so that the copies kept, the new one with them, stay within their number.
    for (size_t i = 0; kept.files.size() - i >= kKeptTornFiles; ++i) {
        std::error_code removeEc;
        const std::string oldest = keptName(kept.files[i]);
        fs::remove(dir / oldest, removeEc);
        hostTrace(std::string("saved logins: ") + oldest +
                  (removeEc ? " could not be removed: " + removeEc.message() : " removed") + ", the oldest of " +
                  std::to_string(kKeptTornFiles) + " torn files kept");
    }
    hostTrace(what + "kept as " + keptName(kept.next));
    return true;
}

std::vector<std::string> LoginLogic::keptTornFiles() const {
    std::vector<std::string> out;
    const std::string path = savedLoginPath();
    if (path.empty()) return out;
    for (uint32_t n : keptCopiesIn(fs::path(path).parent_path()).files) out.push_back(keptName(n));
    return out;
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
