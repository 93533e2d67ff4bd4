// The tests' treasure hunt: a host with the hunt's modules, the exchange shops and the copy-award
// dispatcher loaded, a ring of prizes with pictures, and ways to answer as the server.
#pragma once

#include "host/game/bag.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/sys/text.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/shop/shop.h"
#include "layer/treasurehunt/hunt.h"
#include "tests/support/harness.h"

#include <cstdint>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;

struct Prize {
    uint32_t type, num, position;
};

class HuntTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "WingsShop", "WingsShop1",
                     "WingsShop2", "Clearance_reward", "TreasureHunt", "TreasureHunt1", "TreasureHunt2", "TreasureHunt3",
                     "TreasureHunt4"});
        for (const char* p : {"img/new00002.png", "img/new00003.png", "faceicon/402601.jpg", "ani/lookface/1030", "ani/lookface/1015"}) host.resources().addVirtualFile(p);
        for (uint32_t slot = 1; slot <= 11; ++slot) {
            item(prizeType(slot), "Prize" + std::to_string(slot), 500 + slot);
            host.resources().addVirtualFile("item/" + std::to_string(500 + slot) + ".jpg");
        }
        item(3901000020, "Gold key", 600);
        item(3901000021, "Lamp", 601);
        item(1001301, "Partner", 602);
        host.traceLog().clear();
    }
    static uint32_t prizeType(uint32_t slot) { return 3902000000 + slot; }

    Hero& hero() { return host.hero(); }
    void item(uint32_t id, const std::string& name, uint32_t icon) {
        ItemInfoRecord r;
        r.id = id;
        r.name = name;
        r.icon = icon;
        TableParser::getSingleton()->items().set(r);
    }
    void bagItems(uint32_t type, uint32_t amount) {
        BagItem b;
        b.id = type % 100000 + 1;
        b.idType = type;
        b.amount = amount;
        host.bag().addItem(b);
    }

    // Reply 17 or 18: ten, fifty and one hunts made, the prizes, money hunts made.
    static BodyBuilder huntRecord(uint32_t sub, const std::vector<Prize>& prizes, uint32_t ten = 0, uint32_t fifty = 0,
                                  uint32_t one = 0, uint32_t money = 0) {
        BodyBuilder b;
        b.u16(sub).u32(ten).u32(fifty).u32(one).u16(static_cast<uint32_t>(prizes.size()));
        for (const Prize& p : prizes) b.u32(p.type).u32(p.num).u32(p.position);
        b.u32(money);
        return b;
    }
    static std::vector<Prize> ring() {
        std::vector<Prize> out;
        for (uint32_t slot = 1; slot <= 11; ++slot) out.push_back({prizeType(slot), slot, slot});
        return out;
    }
    // Reply 10 of the exchange shop: type, count, the prize goods.
    static BodyBuilder showMore(uint32_t type, const std::vector<stMoreRewardInfo>& goods) {
        BodyBuilder b;
        b.u8(10).u8(type).u8(static_cast<uint32_t>(goods.size()));
        for (const auto& g : goods) b.u32(g.idItemtype).u32(g.id).u16(g.nNum).u32(g.dwBeginTime).u32(g.dwEndTime).u32(g.dwMadeNum);
        return b;
    }

    // The opening road up to the filled page 0, with the counts given.
    void open(uint32_t ten = 0, uint32_t fifty = 0, uint32_t one = 0, uint32_t money = 0) {
        run([] { TreasureHunt::sendHuntWndReq(); });
        reply(_MSG_COPYAWARD, huntRecord(17, ring(), ten, fifty, one, money));
        reply(_MSG_EXCHANGESHOP, showMore(9, {{prizeType(1), 3901000021, 5, 20270105, 20270112, 0, 0},
                                              {1001301, 3901000021, 8, 20270105, 20270112, 0, 0}}));
        host.senderState().clearSent();
    }
    // The hub closed from outside, by its tag, as the host or another screen closes it.
    void close() { run([] { REMOVE_CTRL_BY_TAG(11002); }); }

    TreasureHunt1Module& hunt() { return *layerModule<TreasureHunt1Module>(); }
    static std::string slot(int n) { return "11002-1-500-1-2-" + std::to_string(n + 3); }
    // The ring slot lit now (0 when none, -1 when several).
    int lit() {
        int found = 0;
        for (int n = 1; n <= 11; ++n) {
            auto b = ZUTypeCast::as<ZUButton>(node(slot(n)));
            if (b && b->getBackgroundImage() == RES("img/new00003.png")) found = found ? -1 : n;
        }
        return found;
    }
    std::string confirmation() const { return text("888889"); }
};
