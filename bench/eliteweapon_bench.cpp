// The elite weapon: a reply must be read and drawn well inside one frame (16 ms).
//   InfoReplyBothPages  reply 7 with ten attributes through the wing-fantasy dispatcher: window
//                       4461 built and pushed, page 0 drawn; then reply 11 draws page 1 with its
//                       fires, bar, counters and buttons; then the window closed again
//   MaterialBag48       the material bag window 4462 over 48 smelting materials: the material
//                       list read from the bag, three grid pages of 16 cells built and filled;
//                       then the window closed again
#include "bench/bench_layer.h"
#include "host/game/bag.h"
#include "host/game/table_parser.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "layer/framework/commands.h"
#include "layer/wing/wing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

class EliteWeapon : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "ImageNumbers", "wings1_huanhua",
                    "ShadowFlare", "ShadowFlare1", "ShadowFlare2", "ShadowFlare3", "ShadowFlare4", "ShadowFlare5",
                    "ShadowFlare6"});
        host->call([] { wings1_huanhua_setEliteWeaponClosed(false); });  // the pack's switch keeps it closed
        host->callEntry("wings1_huanhua_openEliteWeapon");
        host->hero().setProfession(2);
        host->hero().heroInfo().dwEMoney = 1000;
    }

    static std::vector<uint8_t> infoReply() {
        BodyBuilder b;
        b.u16(7).u32(15).u32(1).u32(23).u32(40).u32(150).u32(30).u32(100).u32(20).u32(1000).u8(10);
        for (uint32_t i = 0; i < 10; ++i) b.u32(i == 0 ? 4891 : 4111 + 10 * i).u32(100 + i);
        return b.bytes();
    }
    static std::vector<uint8_t> smeltReply() {
        return BodyBuilder().u16(11).u32(3).u32(5).u32(1500).u32(3600).u32(1).bytes();
    }
    // The bag cells of window 4462 (grid 2-5) whose button shows a material: material n's button
    // is retagged 300 + n in its cell's root 1.
    static size_t materialsShown() {
        return cellsWhere("4462-2-5", [](const ZUNode& cell) {
            const ZUNode* root = cell.childByTag(1);
            return root && std::any_of(root->getChildren().begin(), root->getChildren().end(),
                                       [](const NodePtr& button) { return button->getTag() > 300; });
        });
    }
};

BENCHMARK_DEFINE_F(EliteWeapon, InfoReplyBothPages)(benchmark::State& state) {
    const std::vector<uint8_t> info = infoReply(), smelt = smeltReply();
    size_t rows = 0, fires = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->deliverReply(_MSG_WINGSFANTASY, info);
        host->deliverReply(_MSG_WINGSFANTASY, smelt);
        if (last()) {
            rows = listItems("4461-1-0-1-3-10");
            for (int fire = 701; fire <= 710; ++fire) fires += childCount("4461-1-1", fire);
        }
        host->call([] { removeWindowCtrlByTag(4461); });
    }
    // Page 0: the ten attributes two a row; page 1: the ten furnace fires (701 to 710).
    reportRows(state, rows, 5) && reportMade(state, "fires", fires, 10);
}
BENCHMARK_REGISTER_F(EliteWeapon, InfoReplyBothPages)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(EliteWeapon, MaterialBag48)(benchmark::State& state) {
    host->call([&] {
    for (uint32_t i = 0; i < 48; ++i) {
        BagItem item;
        item.id = 1000 + i;
        item.idType = 3000000 + i;
        item.iconId = 2001001;
        item.amount = 1 + i % 5;
        host->bag().addItem(item);
        SmeltmaterialRecord r;
        r.id = r.itemtype_id = item.idType;
        r.addenergy = 10 + i;
        TableParser::getSingleton()->smeltMaterials().set(r);
    }
    });
    host->deliverReply(_MSG_WINGSFANTASY, infoReply());
    host->deliverReply(_MSG_WINGSFANTASY, smeltReply());
    size_t shown = 0, pages = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->call([] {
            if (NodePtr orb = ZUFunction::getUiNodeByIdlist("4461-1-1-1-6-7"))
                if (auto b = ZUTypeCast::castNodeToButton(orb)) b->click();
        });
        if (last()) {
            shown = materialsShown();
            pages = pageCount("4462-2-5");
        }
        host->call([] { removeWindowCtrlByTag(4462); });
    }
    reportRows(state, shown, 48) && reportMade(state, "pages", pages, 3);
}
BENCHMARK_REGISTER_F(EliteWeapon, MaterialBag48)->Unit(benchmark::kMicrosecond);

}  // namespace
