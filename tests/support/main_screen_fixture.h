// The tests' main screen: a host with a map, the framework's constants and the main screen's
// module, and ways to open features and read the bars. Tests of every folder that need the main
// screen start from it; the main interface's own tests add its module state
// (layer/hud/main_screen_fixture.h).
#pragma once

#include "host/game/state.h"
#include "host/kit/main_interface.h"
#include "layer/framework/base_package.h"
#include "layer/hud/hud.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

class MainScreenFixture : public LayerTest {
protected:
    void SetUp() override { loadModules({"global000", "Commands", "MainInterface"}); }

    MapLayer& map() { return host.mapLayerState(); }
    Hero& hero() { return host.hero(); }

    // Opens a type with a record of that icon (whose image the pack then has).
    void open(int64_t type, int photo, uint8_t byFlag = 0) {
        map().setUnlocked(static_cast<uint32_t>(type), true);
        UnlockInfo r;
        r.usType = static_cast<uint32_t>(type);
        r.nPhoto = photo;
        r.byFlag = byFlag;
        map().setUnlockInfo(r);
        if (photo) host.resources().addVirtualFile(hud::mainButtonImage(photo));
    }

    template <class F>
    void run(F&& f) {
        host.call(std::forward<F>(f));
    }
    void build() {
        run([] { showUnlockMainBtn(); });
    }

    // Tags of the children of the node at a path from the UI root, in order.
    std::vector<int> tagsAt(const std::string& path) const {
        std::vector<int> out;
        if (auto n = node(path))
            for (const auto& c : n->getChildren()) out.push_back(c->getTag());
        return out;
    }
    bool ringOn(const std::string& path) const {
        auto b = std::dynamic_pointer_cast<BtnMainInterface>(node(path));
        return b && b->getApertureVisible();
    }
};
