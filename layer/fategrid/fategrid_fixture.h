// The tests' fate grids: a host with the framework's dialogs and tips and every fate-grid module
// loaded, a hero of id 1 (level 50, VIP 0), and ways to put fate grids into the bag, open the
// windows and read the requests sent as plain numbers.
#pragma once

#include "app/driver.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/hit_tests.h"
#include "host/kit/item_tip.h"
#include "host/kit/navigation.h"
#include "host/kit/table_box.h"
#include "host/sys/text.h"
#include "layer/fategrid/fategrid.h"
#include "layer/fategrid/hunter.h"
#include "layer/fategrid/hunter_shop.h"
#include "layer/fategrid/hunter_awakening.h"
#include "layer/fategrid/hunter_batch_swallow.h"
#include "layer/fategrid/hunter_common.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "tests/support/harness.h"

#include <cstdint>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;

class FateGridTest : public LayerTest {
protected:
    void SetUp() override {
        host.settings().loadAni = clientVersion() + 175;
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "Hunter", "Hunter1",
                     "Hunter2", "Hunter3", "Hunter4", "Hunter5", "Hunter6"});
        hero().setID(1);
        hero().setName("Ann");
        hero().setLevel(50);
        hero().heroInfo().dwMoney = 100000;
        host.traceLog().clear();
    }
    virtual int clientVersion() const { return 400; }

    Hero& hero() { return host.hero(); }
    Hunter& hunter() { return *layerModule<Hunter>(); }
    Hunter2& awakening() { return *layerModule<Hunter2>(); }
    Hunter1& shop() { return *layerModule<Hunter1>(); }
    Hunter6& batch() { return *layerModule<Hunter6>(); }


    // A fate grid lying in the bag (or the temporary bag) at a place.
    BagItem& grid(uint32_t id, uint32_t type, int place, uint32_t level = 1, uint32_t exp = 0) {
        BagItem item;
        item.id = id;
        item.idType = type;
        item.place = place;
        item.name = "G" + std::to_string(id);
        item.iconId = 1801005;
        item.data.dwData1 = exp;
        item.data.dwData2 = level;
        host.bag().addItem(item);
        return const_cast<BagItem&>(*host.bag().getItem(id));
    }
    // A fate grid worn by a role at a worn position (51 to 64).
    BagItem& worn(uint32_t id, uint32_t type, int position, uint32_t owner = 1, uint32_t level = 1) {
        BagItem& item = grid(id, type, 0, level);
        item.position = position;
        item.ownerId = owner;
        return item;
    }
    void partner(uint32_t id, int level, const std::string& name = "P") {
        PartnerInfo p;
        p.nID = id;
        p.usLevel = level;
        p.strName = name;
        hero().addPartner(p);
    }

    void openHunter() {
        run([] { Hunter_showHunterWnd(); });
    }
    void openAwakening() {
        openHunter();
        press("6004-4");
    }
    void hunterReply(uint32_t sub, std::optional<uint32_t> value = std::nullopt) {
        BodyBuilder b;
        b.u16(sub);
        if (value) b.u32(*value);
        reply(_MSG_HUNTER, b);
    }
    // A host call by name with the id in LuaReCall.
    void callWithId(const std::string& name, uint32_t id) {
        host.reCall().setuID(id);
        call(name);
    }

    // The requests sent so far as plain numbers ("1704 u16:1 u8:0 u8:1"), then forgotten.
    Texts sentNumbers() {
        Texts out;
        for (const auto& r : sent()) out.push_back(driver::describeRequest(nullptr, r));
        host.senderState().clearSent();
        return out;
    }
    std::vector<std::string>& messages() { return host.messagesShown(); }
    Texts takeMessages() {
        Texts out = messages();
        messages().clear();
        return out;
    }

    // Paths of the fate-grid window.
    static std::string cell(int k) { return "6004-1-1-0-" + std::to_string(k) + "-1"; }
    static std::string wornSlot(int slot) {
        for (const WornSlotTags& t : kWornSlots)
            if (t.slot == slot) return "6004-" + std::to_string(t.frame) + "-" + std::to_string(t.image);
        return "";
    }
    static std::string godSlot(int k) { return "6004-" + std::to_string(1800 + k) + "-" + std::to_string(1900 + k); }
    // A screen point of the bag panel's own space.
    ZUPoint onPanel(double x, double y) const { return screenPointOf("6004-1", {x, y}); }
    // The tip of the tip slot, when it is one.
    std::shared_ptr<TipWindow> tip() const { return std::dynamic_pointer_cast<TipWindow>(node("888888")); }
    std::string confirmation() const { return text("888889"); }
    void answer(int button) { press("888889-" + std::to_string(button)); }
};
