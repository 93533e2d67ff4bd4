// The tests' soul jades: a host with the framework's dialogs and tips and every soul-jade module
// loaded, a hero of id 1 (level 50), and ways to put jades into the bag, open the windows, answer
// as the server and read the requests sent as plain numbers.
#pragma once

#include "app/driver.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/navigation.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "host/net/routing.h"
#include "host/sys/text.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/souljade/soul_jade.h"
#include "layer/souljade/soul_jade_shop.h"
#include "layer/souljade/soul_jade_wash_popup.h"
#include "layer/souljade/soul_jade_wash_save.h"
#include "layer/souljade/soul_jade_multi_wash.h"
#include "layer/souljade/soul_jade_batch_wash.h"
#include "layer/souljade/soul_sweep.h"
#include "layer/souljade/souljade.h"
#include "layer/stage/stage.h"
#include "tests/support/harness.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;

class SoulJadeTest : public LayerTest {
protected:
    void SetUp() override {
        host.settings().loadAni = 400 + 175;
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "Through", "SoulJade",
                     "SoulJade1", "SoulJade2", "SoulJade3", "SoulJade4", "SoulJade5", "SoulJade6", "SoulJade7",
                     "SoulJade8", "SoulSweep"});
        hero().setID(1);
        hero().setName("Ann");
        hero().setLevel(50);
        host.traceLog().clear();
    }

    Hero& hero() { return host.hero(); }
    SoulJade& jade() { return *layerModule<SoulJade>(); }


    // A jade lying in the bag at a place (550-565 general, 575-590 orange).
    BagItem& bagJade(uint32_t id, uint32_t type, int place, uint32_t lines = 1) {
        BagItem item;
        item.id = id;
        item.idType = type;
        item.place = place;
        item.name = "J" + std::to_string(id);
        item.iconId = 1901001;
        item.data.ucAttrAmount = lines;
        for (uint32_t i = 0; i < lines; ++i) item.attrs.push_back({4111, 100});
        host.bag().addItem(item);
        return const_cast<BagItem&>(*host.bag().getItem(id));
    }
    // A jade worn at a position (71-82) by an owner.
    BagItem& wornJade(uint32_t id, uint32_t type, int position, uint32_t owner = 1) {
        BagItem& item = bagJade(id, type, 0);
        item.position = position;
        item.ownerId = owner;
        return item;
    }
    void partner(uint32_t id, const std::string& name) {
        PartnerInfo p;
        p.nID = id;
        p.usLevel = 40;
        p.strName = name;
        hero().addPartner(p);
    }
    void open(int64_t progress = 0) {
        run([progress] { SoulJade_setSoulJadeLevel(progress); });
        run([] { SoulJade_ShowWndSoulJade(); });
    }

    std::string confirmation() const { return text("888889"); }
    void answer(int button) { press("888889-" + std::to_string(button)); }

    static std::string cell(int k) { return "4201-4-1-0-" + std::to_string(k) + "-1"; }
    static std::string slot(int n) { return "4201-" + std::to_string(110 + n) + "-" + std::to_string(1100 + 10 * n); }
    ZUPoint onPanel(double x, double y) const { return screenPointOf("4201-4", {x, y}); }

    // A reply 1 body: item, type, the lines (type, value, min, max), flag word, balance.
    static BodyBuilder info1(uint32_t id, uint32_t type, const std::vector<stSoulAttrInfo>& lines, uint32_t word,
                             uint32_t balance = 100, std::optional<uint32_t> count = std::nullopt) {
        BodyBuilder b;
        b.u16(1).u32(id).u32(type).u8(count.value_or(static_cast<uint32_t>(lines.size())));
        for (const auto& l : lines) b.u32(l.nAttrType).u32(l.nAttrData).u32(l.nAttrDataMin).u32(l.nAttrDataMax);
        b.u32(word).u32(balance);
        return b;
    }
};
