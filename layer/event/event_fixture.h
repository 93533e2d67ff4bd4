// The tests' event hub: a host with the framework's dialogs, the main interface and every event
// module loaded at a client version of the test's choosing, and ways to push operating events,
// answer with world-event lists and read the requests sent as plain numbers.
#pragma once

#include "host/game/pay.h"
#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/net/routing.h"
#include "layer/event/activity_all.h"
#include "layer/event/event.h"
#include "layer/event/timed_events.h"
#include "layer/event/world_events.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "tests/support/harness.h"
#include "tests/support/operating_events.h"
#include "tests/support/world_events.h"

#include <string>
#include <vector>

using Texts = std::vector<std::string>;

class EventTest : public LayerTest {
protected:
    void SetUp() override {
        host.settings().loadAni = clientVersion() + 175;
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "ActivityAll", "ActivityAll1",
                     "NewActivityWnd", "yanwu2", "yanwu4", "worldActivityInfo", "PopularActivities", "rechargeActivit"});
        // What the go-to tables open that is built: the shops, the provisions escort, the warlords'
        // contest, the guild window.
        loadModules({"WingsShop", "WingsShop1", "WingsShop2", "allshop", "NewEveryDayExChange", "VIPShop", "VanFood",
                     "WarlordsFighter", "SocietyControllScreen", "SocietyMainLayer", "SocietyCreateLayer",
                     "OtherSocietyListLayer", "ArmyTraining"});
        hero().setID(7);
        hero().setLevel(60);
        host.traceLog().clear();
    }
    virtual int clientVersion() const { return 400; }

    // Today's events as the server sends them: _MSG_EVENTAWARD (1625) 4 for a part, 5 for the last
    // one, through the one event-award handler.
    void todayPart(bool last, const BodyBuilder& body) {
        std::vector<uint8_t> bytes = BodyBuilder().u16(last ? 5 : 4).bytes();
        const std::vector<uint8_t> rest = body.bytes();
        bytes.insert(bytes.end(), rest.begin(), rest.end());
        host.deliverReply(1625, bytes);
    }

    Hero& hero() { return host.hero(); }
    MapLayer& map() { return host.mapLayerState(); }
    ActivityAll& events() { return *layerModule<ActivityAll>(); }
    yanwu2& board() { return *layerModule<yanwu2>(); }

    void push(uint32_t key, uint8_t kind, const std::string& name = "", uint32_t lineId = 1, const std::string& time = "",
              const std::string& line = "") {
        subMessage(LuaData_USERINFO_OPERATING_ACTIVITIES, operatingEvent(key, kind, 0, name, lineId, time, line));
    }
    void openDetail(int64_t key) {
        run([key] { ActivityAll_ShowActivityDetailWndWithUnlockType(key); });
    }
    // Opens the detail of an event of this key and kind and presses its entry, with what was sent
    // and shown before forgotten.
    void pressEntryOf(uint32_t key, uint8_t kind) {
        push(key, kind);
        openDetail(key);
        sentNumbers();
        host.messagesShown().clear();
        press("9105-" + std::to_string(key));
    }
    void part(const std::vector<WorldEventRecord>& records) { subMessage(LuaData_USERINFO_OPEN_WORLD_EVENT, worldEventPart(records)); }
    void end() { subMessage(LuaData_USERINFO_OPEN_WORLD_EVENT_END); }
    // The rows of the board, as "kind" of each row's button in display order (0: no button).
    std::vector<int> rowKinds() {
        std::vector<int> out;
        auto list = ZUTypeCast::castNodeToListBox(node("50052-525"));
        if (!list) return out;
        for (int i = 0; i < list->itemCount(); ++i) {
            auto row = list->getItemAtIndex(i);
            auto bg = row ? row->getChildByTag(2) : nullptr;
            int kind = 0;
            if (bg)
                for (const auto& c : bg->getChildren())
                    if (std::dynamic_pointer_cast<ZUButton>(c)) kind = c->getTag();
            out.push_back(kind);
        }
        return out;
    }
    std::string confirmation() const { return text("888889"); }
    void answer(int button) { press("888889-" + std::to_string(button)); }
    std::vector<std::string> payCalls() { return ZUPay::getSingleton()->calls(); }
};

template <int Version>
class EventTestAt : public EventTest {
protected:
    int clientVersion() const override { return Version; }
};
