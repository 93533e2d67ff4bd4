// Shops: every reply handler and window build within 50 us at 50 rows and 2 us a row beyond.
//   ExchangeEnd255       an exchange-shop end of 255 goods, from its bytes to both wing-shop tabs
//                        drawn (window 11004 open; half the goods paid in gold)
//   MallGoldRedraw46     the general mall's gold tab chosen again: the 46 keys of the goods table
//                        scanned and 46 cells drawn on six box pages
//   MallOfferEnd50       a super-shop offer end of 50 level offers, ordered and drawn
//   VipListEnd50         a special-offer last part of 50 level goods, sorted and the level row of
//                        window 9100 refilled (the list has the shape of the one drawn before)
#include "bench/bench_layer.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"
#include "layer/shop/shop.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

class Shops : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "WingsShop", "WingsShop1",
                    "WingsShop2", "allshop", "NewEveryDayExChange", "VIPShop"});
        host->hero().heroInfo().dwEMoney = 1000;
        TableParser* tables = TableParser::getSingleton();
        tables->goods().clear();
        for (uint32_t i = 0; i < 255; ++i) {
            ItemInfoRecord r;
            r.id = 100000000 + i;
            r.name = "Good " + std::to_string(i);
            r.icon = 2001008;
            r.emoney = 10 + i;
            tables->items().set(r);
        }
    }
    // The cells on the pages of a paged goods box.
    static size_t cellsOnPages(const TagPath& box) {
        return cellsWhere(box, [](const ZUNode&) { return true; });
    }
};

BENCHMARK_DEFINE_F(Shops, ExchangeEnd255)(benchmark::State& state) {
    host->call([] { WingsShop::showTreasureHuntWnd(); });
    BodyBuilder b;
    b.u8(EXCHANGESHOPACT_END).u32(SHOP_ARTIFACT).str("Wings").u8(255);
    for (uint32_t i = 0; i < 255; ++i) b.u32(100000000 + i).u32(i % 2 ? 7 : 100000001).u16(i).u16(1 + i % 9);
    const std::vector<uint8_t> body = b.bytes();
    for (auto _ : state) host->deliverReply(_MSG_EXCHANGESHOP, body);
    // The exchange tab the goods paid in kind, the gold tab the others, eight cells a page.
    reportRows(state, cellsOnPages("11004-1-0-1-2") + cellsOnPages("11004-1-1-1-2"), 255) &&
        reportMade(state, "gold_cells", cellsOnPages("11004-1-1-1-2"), 127);
}
BENCHMARK_REGISTER_F(Shops, ExchangeEnd255)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Shops, MallGoldRedraw46)(benchmark::State& state) {
    for (uint32_t k = 0; k < 46; ++k)
        TableParser::getSingleton()->goods().set(GoodsRecord{110001 + k, 11, static_cast<int32_t>(100000000 + k)});
    host->call([] { allshop::showWnd(); });
    // Page 0 chosen again: its first tab, the gold goods of goods type 11.
    for (auto _ : state)
        host->call([] {
            if (auto tabs = ZUTypeCast::castNodeToMultiPage(ZUFunction::getUiNodeByIdlist("12014-1"))) tabs->selectPageWithIndex(0);
        });
    reportRows(state, cellsOnPages("12014-1-0-1-2"), 46) && reportMade(state, "pages", pageCount("12014-1-0-1-2"), 6);
}
BENCHMARK_REGISTER_F(Shops, MallGoldRedraw46)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Shops, MallOfferEnd50)(benchmark::State& state) {
    host->call([] { allshop_newLevelGife(); });
    BodyBuilder b;
    b.u8(SUPER_SHOP_REBATE_LEVEL_END).u8(50);
    for (uint32_t i = 0; i < 50; ++i) b.u32(100000000 + i).u32(90).u32(50).str("Offer").u32(10 + i).u8(0).u8(i % 3).u8(0);
    const std::vector<uint8_t> body = b.bytes();
    for (auto _ : state) {
        // Each end gathers after the tab's request (the level offers asked again).
        host->call([] { allshop_newLevelGife_Succeed(); });
        host->deliverReply(_MSG_SUPERSHOP, body);
    }
    reportRows(state, cellsOnPages("12014-1-1-1-2"), 50);
}
BENCHMARK_REGISTER_F(Shops, MallOfferEnd50)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Shops, VipListEnd50)(benchmark::State& state) {
    BodyBuilder b;
    b.u8(VIPSHOPACT_CLEAR_END).u8(VIPSHOP_LIMIT_LEV).u8(50);
    for (uint32_t i = 0; i < 50; ++i) b.u32(100000000 + i).u32(90).u32(50).str("Offer").u32(60 - i).u8(0).u8(i % 4).u8(0);
    const std::vector<uint8_t> body = b.bytes();
    host->deliverReply(_MSG_VIPSHOP, body);  // opens window 9100
    for (auto _ : state) host->deliverReply(_MSG_VIPSHOP, body);
    reportRows(state, childCount("9100-1-0-1-1"), 50);
}
BENCHMARK_REGISTER_F(Shops, VipListEnd50)->Unit(benchmark::kMicrosecond);

}  // namespace
