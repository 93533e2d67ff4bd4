// Test fixture of the start-up screens: modules loaded at a client version, a battle view on the
// map, and the ordered record of what the layer asked of the host (its trace lines).
#pragma once

#include "host/game/battle_manager.h"
#include "host/kit/navigation.h"
#include "host/sys/text.h"
#include "layer/framework/commands.h"
#include "tests/support/harness.h"

#include <memory>
#include <string>
#include <vector>

class StartupTest : public LayerTest {
protected:
    // global000 and Commands at the client version, then the named modules in order.
    void load(const std::vector<std::string>& modules, int clientVersion = 400) {
        host.settings().loadAni = 175 + clientVersion;
        std::vector<std::string> all{"global000", "Commands"};
        all.insert(all.end(), modules.begin(), modules.end());
        loadModules(all);
    }

    // The host's battle view as the map layer's battle node ("9001" on the scene), with the battle
    // screen's controls the opening scene looks for ("2020-2013" and "2011").
    std::shared_ptr<NewBattleManager> addBattle() { return showBattleView(host); }

    // What the layer asked of the host since the last clearActions, in order: the battle
    // ("battle f()"), host globals ("host f()"), the hero's walks ("hero f()") and analytics
    // ("ZUPay ...").
    std::vector<std::string> actions() {
        std::vector<std::string> out;
        for (const std::string& line : host.traceLog())
            for (const char* prefix : {"battle ", "host ", "hero ", "ZUPay "})
                if (line.starts_with(prefix)) out.push_back(line);
        return out;
    }
    void clearActions() { host.traceLog().clear(); }
    // Loads the quest hub and gives it a quick list of one quest at NPC 20001 on this map's group
    // (1010100): the quest the hero's walks head for.
    void questOnThisMap() {
        loadModules({"Task"});
        host.mapInfo().setMapID(1010105);
        host.hero().setLevel(40);  // the list's arrival walks nobody
        reply(_MSG_ACTQUEST, BodyBuilder().u16(44));
        reply(_MSG_ACTQUEST, BodyBuilder().u16(42).u8(1).u32(7).u16(1).u8(1).u8(1).u8(0).u8(0).u8(0).u32(1010100)
                                 .u16(30).u16(40).u32(0).u32(20001).str("Road").u32(1).str(""));
        host.hero().setLevel(1);
    }
    // How many times the action was asked for since the last clearActions.
    int count(const std::string& action) {
        int n = 0;
        for (const std::string& line : actions()) n += line == action;
        return n;
    }

    ZUNode& sceneNode() { return *host.runningScene()->getSceneNode(); }
    ZUNode& uiRoot() { return *host.runningScene()->getUINode(); }

    // A window pushed on the navigation stack, as another screen would push it.
    ControllerPtr pushWindow(int tag) {
        auto wnd = ZUWindow::window();
        wnd->setTag(tag);
        auto ctrl = ZUWindowController::controllerWithWindow(wnd);
        host.call([&] { getCurentSceneNavigationController()->pushWindowController(ctrl); });
        return ctrl;
    }
};
