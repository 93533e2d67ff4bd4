// The tests' pointer-guide engine: a host with the framework and the engine loaded, fixture
// controls made at tag paths (the screens of other subsystems are reached by path only), the
// server's guide codes and the engine's state to read.
#pragma once

#include "host/game/state.h"
#include "host/kit/main_interface.h"
#include "host/net/stream.h"
#include "host/sys/scheduler.h"
#include "layer/framework/commands.h"
#include "layer/guide/gift_arrow.h"
#include "layer/guide/guide.h"
#include "layer/guide/guide_nodes.h"
#include "layer/guide/guide_paths.h"
#include "layer/guide/guide_point.h"
#include "layer/guide/guide_start.h"
#include "layer/guide/guide_steps.h"
#include "layer/login/login.h"
#include "tests/support/harness.h"
#include "tests/support/world_events.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PointerGuideTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "Commands", "SharedDialogs", "FirstLoginVeiw", "GuidePoint"});
        hero().setLevel(20);
    }

    Hero& hero() { return host.hero(); }
    GuidePoint& engine() { return *GuidePoint::get(); }

    // The world-events board after a list of four events of the leading kinds (drill ground,
    // one-against-many, invading generals, expedition): its guide mark is 3.
    void boardWithFourLeadingRows() {
        loadModules({"yanwu2", "worldActivityInfo"});
        subMessage(LuaData_USERINFO_OPEN_WORLD_EVENT, worldEventPart({{20, 0}, {31, 0}, {32, 0}, {33, 0}}));
        subMessage(LuaData_USERINFO_OPEN_WORLD_EVENT_END);
    }

    // A control at a tag path from the UI root, made with plain nodes on the way (a button at the
    // end); an existing path is kept.
    NodePtr control(std::string_view path, ZUSize size = {40, 20}) {
        ZUNode* parent = getRunningScene()->getUINode();
        NodePtr made;
        size_t from = 0;
        while (from <= path.size()) {
            const size_t dash = std::min(path.find('-', from), path.size());
            const int tag = std::stoi(std::string(path.substr(from, dash - from)));
            const bool last = dash == path.size();
            made = parent->getChildByTag(tag);
            if (!made && from == 0 && tag == MainInterface::kTag) made = GameScene::getMainInterface();
            if (!made) {
                made = last ? NodePtr(ZUButton::button()) : ZUNode::node();
                made->setContentSize(size);
                parent->addChild(made, 0, tag);
            }
            parent = made.get();
            from = dash + 1;
        }
        return made;
    }
    // A window on the navigation stack.
    void openWindow(int tag) {
        if (auto wnd = pushWindowOf(tag)) wnd->setContentSize({200, 120});
    }

    // The server's guide-begin record.
    void code(int guideCode, uint32_t id = 0) {
        reply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_GUIDE_BEGIN).u32(static_cast<uint32_t>(guideCode)).u32(id));
    }
    void frame() { tick(Scheduler::kFrame); }

    bool pointerAt(std::string_view path) const { return node(std::string(path) + "-1000") != nullptr; }
    // The step of an active type; nothing when it is not active.
    std::optional<int> stepOf(int type) {
        const guide_point::GuideRecord* rec = guide_point::record(type);
        return rec ? std::optional<int>(rec->num) : std::nullopt;
    }
    std::vector<std::string> pathsOf(int type) {
        std::vector<std::string> out;
        if (const guide_point::GuideRecord* rec = guide_point::record(type))
            for (const auto& step : rec->info) out.push_back(step.strlist.value_or("<none>"));
        return out;
    }
    std::vector<int> activeTypes() {
        std::vector<int> out;
        for (const auto& [type, rec] : engine().m_Value) out.push_back(type);
        return out;
    }
    bool loopRunning() { return engine().m_loop.running(); }

    // An item in the bag; one at a position above 0 is worn by its owner.
    void putInBag(uint32_t id, uint32_t type, int place, int position = 0, uint32_t owner = 0) {
        BagItem item;
        item.id = id;
        item.idType = type;
        item.place = place;
        item.position = position;
        item.ownerId = owner;
        host.bag().addItem(item);
    }
    // The welcome window closed: the task button's pointer may show.
    void welcomeClosed() {
        run([] { FirstLoginVeiw_setIsClose(true); });
    }
};
