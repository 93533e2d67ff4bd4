// libFuzzer target: arbitrary saved files in the documents folder, read and written again by the
// settings window and the host's login service.
//
// Each input is a fresh host and layer (the settings window's modules) and four files, then
// actions:
//   for each of Account_login_info, otherSetting, LightEffectSet, SoundIsOpenSet:
//            1 byte   bit 0 set: the file is there, then
//            2 bytes  its length, little-endian, then its bytes (cut to what the input has left)
//   actions, one byte each until the input ends (at most kMaxActions):
//            0 open the settings window   1 close it (its choices are saved)
//            2 choose an outer tab        3 choose an inner tab (the next byte picks the index)
//            4 touch a sound box (the next byte picks 110 to 114) or the light box
//            5 save a login (the next byte picks one of four accounts) through the host's service
//            6 read the saved logins back and choose a display count (the next byte picks it)
//            7 restore the sound defaults
// Every file the client reads is outside input: none may crash it, and a torn one must not take
// what it still holds with it (the host keeps it aside as <name>.bad).
#include "app/driver.h"
#include "host/game/login.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/sys/resources.h"
#include "layer/framework/layer.h"
#include "layer/login/login.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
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
            switch (in.u8() & 7) {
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
                    if (auto* login = LoginLogic::getSingleton()) login->luasaveUserLoginInfo(kAccounts[in.u8() % 4], "pw");
                    break;
                case 6:
                    if (auto* login = LoginLogic::getSingleton()) (void)login->savedLogins();
                    driver::select(host, "2012-1-107-105-109", static_cast<int>(in.u8() % 6));
                    break;
                case 7: driver::press(host, "2012-1-107-106-1"); break;
            }
        }
        host.call([] { removeAllWindwoController(); });
    }
}

}  // namespace

// A throw the host contains is a finding here: abort on it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setAbortOnContained(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    run(data, size);
    return 0;
}
