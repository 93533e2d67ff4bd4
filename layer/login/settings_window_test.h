// The fixture of the account screens' tests: a host on an official-site build of client version
// 400, the account modules loaded, and ways to reach the documents folder, the check boxes and
// the hand-overs to the host's login, channel and transport services.
#pragma once

#include "host/game/login.h"
#include "host/game/pay.h"
#include "host/kit/widgets.h"
#include "host/sys/files.h"
#include "layer/framework/game_values.h"
#include "layer/login/settings_window.h"
#include "layer/login/welcome.h"
#include "tests/support/harness.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class AccountTest : public LayerTest {
protected:
    AccountTest() {
        host.settings().loadAni = 175 + 400;
        host.settings().platformType = "IMPORT_VORM";  // the official site
    }

    void load() { loadModules({"global000", "Commands", "FirstLoginVeiw", "AccountController", "U9501", "userCentre"}); }
    void open() {
        host.call([] { showAccountWnd(); });
    }
    void closeWindow() {
        host.call([] { REMOVE_CTRL_BY_TAG(kAccountWndTag); });
    }
    AccountController& account() { return *layer->module<AccountController>(); }
    LoginLogic& login() { return *LoginLogic::getSingleton(); }

    // ---- the documents folder
    std::string docs() { return ZUPath::getSingleton()->getDocumentPath(); }
    std::vector<uint8_t> fileBytes(const std::string& name) {
        std::ifstream in(docs() + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool fileExists(const std::string& name) { return std::filesystem::exists(docs() + name); }
    void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream out(docs() + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // ---- the sound panel
    std::shared_ptr<ZUCheckBox> box(int tag) {
        return ZUTypeCast::castNodeToCheckBox(node("2012-1-107-106-" + std::to_string(tag)));
    }
    // A touch: the host flips the box, then runs its handler.
    void tap(int tag) {
        auto b = box(tag);
        ASSERT_TRUE(b) << "no box " << tag;
        host.call([&] { b->click(); });
    }

    // ---- what was handed to the host's services, in order
    std::vector<std::string> handOvers() const {
        std::vector<std::string> out;
        for (const auto& line : const_cast<Host&>(host).traceLog()) {
            for (const char* prefix : {"LoginLogic ", "ZUPay ", "host ", "ZUDataTransThread "}) {
                if (line.rfind(prefix, 0) == 0) {
                    out.push_back(line);
                    break;
                }
            }
        }
        return out;
    }
    void forgetHandOvers() { host.traceLog().clear(); }
};
