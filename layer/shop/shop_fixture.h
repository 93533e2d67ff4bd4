// The tests' shops: a host at a client version of the test's choosing with the framework's
// dialogs and every shop module loaded, and ways to fill the item and goods tables, answer as the
// server and read what was sent.
#pragma once

#include "host/game/bag.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/item_tip.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/sys/text.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/shop/mall.h"
#include "layer/shop/shop.h"
#include "layer/shop/vip_shop.h"
#include "layer/shop/wings_shop.h"
#include "tests/support/harness.h"

#include <cstdint>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;

struct Good {
    uint32_t type, cost, position, costNum;
};

class ShopTest : public LayerTest {
protected:
    void SetUp() override { loadAt(400); }
    void loadAt(int version) {
        host.settings().loadAni = version + 175;
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "NewLevelGife", "WingsShop",
                     "WingsShop1", "WingsShop2", "allshop", "NewEveryDayExChange", "VIPShop"});
        TableParser::getSingleton()->goods().clear();  // each test sets the gold goods it needs
        host.traceLog().clear();
    }

    Hero& hero() { return host.hero(); }
    void item(uint32_t id, const std::string& name, uint32_t icon = 1, uint32_t emoney = 0) {
        ItemInfoRecord r;
        r.id = id;
        r.name = name;
        r.icon = icon;
        r.emoney = emoney;
        TableParser::getSingleton()->items().set(r);
    }
    ItemInfoRecord& itemRow(uint32_t id) { return const_cast<ItemInfoRecord&>(*TableParser::getSingleton()->getItemInfoByKey(id)); }
    void goods(uint32_t key, uint32_t type, uint32_t itemType) {
        TableParser::getSingleton()->goods().set(GoodsRecord{key, type, static_cast<int32_t>(itemType)});
    }
    void bagItems(uint32_t type, uint32_t amount) {
        BagItem b;
        b.id = type % 100000 + 1;
        b.idType = type;
        b.amount = amount;
        host.bag().addItem(b);
    }

    // An exchange-shop list part (2 or 4): shop type, name, the goods.
    static BodyBuilder exchangePart(uint32_t sub, uint32_t shop, const std::vector<Good>& goods) {
        BodyBuilder b;
        b.u8(sub).u32(shop).str("Shop").u8(static_cast<uint32_t>(goods.size()));
        for (const Good& g : goods) b.u32(g.type).u32(g.cost).u16(g.position).u16(g.costNum);
        return b;
    }

    std::string confirmation() const { return text("888889"); }
    void answer(int button) { press("888889-" + std::to_string(button)); }
    // The wire body of every request sent so far, then forgotten.
    std::vector<std::vector<uint8_t>> bodies() {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& r : host.senderState().sent()) out.push_back(r.body);
        host.senderState().clearSent();
        run([] { CLOSE_WAIT(); });
        return out;
    }
};
