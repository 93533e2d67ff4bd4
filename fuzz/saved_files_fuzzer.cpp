// libFuzzer target: arbitrary saved files in the documents folder, read and written again by the
// settings window and the host's login service.
//
// Each input is a fresh host and layer (the settings window's modules) and four files, then
// actions:
//   for each of Account_login_info, otherSetting, LightEffectSet, SoundIsOpenSet:
//            1 byte   bit 0 set: the file is there, then
//            2 bytes  its length, little-endian, then its bytes (cut to what the input has left)
//   actions, one byte each (taken modulo 9) until the input ends (at most kMaxActions):
//            0 open the settings window   1 close it (its choices are saved)
//            2 choose an outer tab        3 choose an inner tab (the next byte picks the index)
//            4 touch a sound box (the next byte picks 110 to 114) or the light box
//            5 save a login (the next byte picks one of four accounts) through the host's service
//            6 read the saved logins back and choose a display count (the next byte picks it)
//            7 restore the sound defaults
//            8 lay something where a torn login file is kept: the next byte's bit 0 picks
//              Account_login_info.bad or .bad.1, its bit 1 a folder, else a file of the bytes that
//              follow (2 bytes of length, little-endian, then the bytes)
// Every file the client reads is outside input: none may crash it, and a torn one must not take
// what it still holds with it, nor what an earlier one kept: the host keeps it aside under a free
// name (Account_login_info.bad, .bad.1 ...). After every save the target checks that each account
// readable before it (from the saved file or a kept copy) is readable after it, and that a saved
// file that could not be read whole still stands byte for byte, kept or left in place; a loss
// aborts, so the fuzzer counts it as a finding.
#include "app/driver.h"
#include "host/game/login.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/sys/files.h"
#include "host/sys/resources.h"
#include "layer/framework/layer.h"
#include "layer/login/login.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kMaxActions = 64;
constexpr const char* kFiles[] = {"Account_login_info", "otherSetting", "LightEffectSet", "SoundIsOpenSet"};
constexpr const char* kAccounts[] = {"ann", "bob", "cid", "dan"};

class Input {
public:
    Input(const uint8_t* data, size_t size) : m_p(data), m_end(data + size) {}
    bool empty() const { return m_p == m_end; }
    uint32_t u8() { return empty() ? 0 : *m_p++; }
    std::string bytes() {
        const size_t want = u8() | u8() << 8;
        const size_t n = want < size_t(m_end - m_p) ? want : size_t(m_end - m_p);
        std::string out(reinterpret_cast<const char*>(m_p), n);
        m_p += n;
        return out;
    }

private:
    const uint8_t* m_p;
    const uint8_t* m_end;
};

std::optional<std::string> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The saved-login file's form, written here from the records read back: a file is whole when it
// is exactly that.
std::string encoded(const std::vector<SavedLoginRecord>& logins) {
    ZUOutputStream out;
    out.writeInt(static_cast<int32_t>(logins.size()));
    for (const SavedLoginRecord& r : logins) {
        out.writeString(r.strAccName);
        out.writeString(r.strPwd);
        out.writeString(r.strServerName);
        out.writeInt(r.nLine);
    }
    return std::string(reinterpret_cast<const char*>(out.bytes().data()), out.bytes().size());
}

// The accounts readable from the saved file and from every kept copy, and the kept copies' bytes.
struct LoginFiles {
    std::set<std::string> readable;
    std::vector<std::string> kept;
};
LoginFiles loginFiles(const LoginLogic& login, const std::string& docs) {
    LoginFiles out;
    for (const SavedLoginRecord& r : login.savedLogins()) out.readable.insert(r.strAccName);
    for (const std::string& name : login.keptTornFiles()) {
        for (const SavedLoginRecord& r : login.keptLogins(name)) out.readable.insert(r.strAccName);
        if (auto bytes = fileBytes(docs + name)) out.kept.push_back(std::move(*bytes));
    }
    return out;
}

[[noreturn]] void lost(const char* what) {
    std::fprintf(stderr, "saved logins: %s\n", what);
    std::abort();
}

// A login saved through the host's service, checked for what it must not lose.
void saveChecked(LoginLogic& login, const std::string& docs, const char* account) {
    const std::string file = docs + LoginLogic::kSavedLoginFile;
    const LoginFiles before = loginFiles(login, docs);
    const std::optional<std::string> saved = fileBytes(file);
    const bool torn = saved && *saved != encoded(login.savedLogins());
    login.luasaveUserLoginInfo(account, "pw");
    const LoginFiles after = loginFiles(login, docs);
    for (const std::string& name : before.readable)
        if (!after.readable.count(name)) lost("an account readable before a save is gone after it");
    if (torn && fileBytes(file) != saved && std::find(after.kept.begin(), after.kept.end(), *saved) == after.kept.end())
        lost("a file that could not be read whole is neither kept nor left in place");
}

void run(const uint8_t* data, size_t size) {
    Input in(data, size);
    Host host;
    host.settings().platformType = "IMPORT_VORM";  // the official site: every settings tab
    if (!host.loadResourcePack(LAYER_DEFAULT_RESOURCES)) std::abort();
    const std::string docs = ZUPath::getSingleton()->getDocumentPath();
    if (docs.empty()) std::abort();
    for (const char* name : kFiles) {
        const bool there = in.u8() & 1;
        const std::string content = in.bytes();
        if (there) std::ofstream(docs + name, std::ios::binary) << content;
    }
    {
        Layer layer(host);
        host.call([&] {
            for (const char* m : {"global000", "Commands", "FirstLoginVeiw", "AccountController", "U9501", "userCentre"})
                layer.runModule(m);
        });
        for (int n = 0; n < kMaxActions && !in.empty(); ++n) {
            switch (in.u8() % 9) {
                case 0: host.call([] { showAccountWnd(); }); break;
                case 1: host.callEntry("OnClossAccountWnd"); break;
                case 2: driver::select(host, "2012-1", static_cast<int>(in.u8() % 4)); break;
                case 3: driver::select(host, "2012-1-107", static_cast<int>(in.u8() % 4)); break;
                case 4: {
                    const uint32_t pick = in.u8() % 6;
                    driver::press(host, pick == 5 ? "2012-1-107-106-80113" : "2012-1-107-106-" + std::to_string(110 + pick));
                    break;
                }
                case 5:
                    if (auto* login = LoginLogic::getSingleton()) saveChecked(*login, docs, kAccounts[in.u8() % 4]);
                    break;
                case 6:
                    if (auto* login = LoginLogic::getSingleton()) (void)login->savedLogins();
                    driver::select(host, "2012-1-107-105-109", static_cast<int>(in.u8() % 6));
                    break;
                case 7: driver::press(host, "2012-1-107-106-1"); break;
                case 8: {
                    const uint32_t how = in.u8();
                    const std::string kept = docs + LoginLogic::kSavedLoginFile + (how & 1 ? ".bad.1" : ".bad");
                    std::error_code ec;
                    std::filesystem::remove_all(kept, ec);
                    if (how & 2) std::filesystem::create_directory(kept, ec);
                    else std::ofstream(kept, std::ios::binary) << in.bytes();
                    break;
                }
            }
        }
        host.call([] { removeAllWindwoController(); });
    }
}

}  // namespace

// A throw the host contains is a finding here: abort on it.
// Each host's documents folder is made in the temporary folder; every save syncs its file and
// folder, so the folder is made in memory (/dev/shm) unless TMPDIR names another.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setAbortOnContained(true);
    std::error_code ec;
    if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", ec)) setenv("TMPDIR", "/dev/shm", 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    run(data, size);
    return 0;
}
