// The award popups: each reply handler and popup build must stay under 50 µs at 50 rows and 2 µs
// a row beyond.
//   AwardPopup50     gift reply 29 with 25 currencies and 25 items: the record read and popup 11009
//                    built (closed again outside the timing)
//   AwardPopup200    the same with 100 currencies and 100 items
//   GrowthGift50     gift reply 31 with 25 currencies and 25 items, with its level line
#include "bench/bench_layer.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "layer/framework/commands.h"

#include <benchmark/benchmark.h>

namespace {

class AwardPopups : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "LookItemInfo", "ChargeFirst",
                    "NewPriceWnd", "LevGiftWnd"});
        host->hero().setLevel(50);
        UnlockInfo r;
        r.usType = UNLOCK_TYPE_LEVGIFT;
        r.nTotal = 40;
        host->mapLayerState().setUnlockInfo(r);
    }
    static std::vector<uint8_t> award(uint32_t sub, uint32_t n) {
        BodyBuilder b;
        b.u16(sub).u8(n);
        for (uint32_t i = 0; i < n; ++i) b.u32(1 + i % 14).u32(1000 * i);
        b.u8(n);
        for (uint32_t i = 0; i < n; ++i) b.u32(i % 2 ? 3481000000u + i : 3900000200u).u32(i + 1);
        return b.bytes();
    }
    void run(benchmark::State& state, uint32_t sub, uint32_t n) {
        const std::vector<uint8_t> body = award(sub, n);
        for (auto _ : state) {
            state.PauseTiming();
            host->call([] {
                if (ZUBaseScene* scene = getRunningScene()) scene->getUINode()->removeChildByTag(11009, true);
            });
            state.ResumeTiming();
            host->deliverReply(_MSG_GIFTINFO, body);
        }
        // The items in their container 1000, the currencies as amount labels in the rows (nodes
        // tagged 0) of the content node 1500.
        reportRows(state, childCount("11009-1500-1000"), n) && reportMade(state, "currencies", currenciesShown(), n);
    }
    static size_t currenciesShown() {
        const NodePtr content = ZUFunction::getUiNodeByIdlist("11009-1500");
        size_t n = 0;
        if (content)
            for (const NodePtr& row : content->getChildren())
                if (row->getTag() == 0)
                    for (const NodePtr& cell : row->getChildren()) n += cell->kind() == NodeKind::Label;
        return n;
    }
};

BENCHMARK_DEFINE_F(AwardPopups, AwardPopup50)(benchmark::State& state) { run(state, GIFTINFO_UI_UNIFY, 25); }
BENCHMARK_REGISTER_F(AwardPopups, AwardPopup50)->Unit(benchmark::kMicrosecond);
BENCHMARK_DEFINE_F(AwardPopups, AwardPopup200)(benchmark::State& state) { run(state, GIFTINFO_UI_UNIFY, 100); }
BENCHMARK_REGISTER_F(AwardPopups, AwardPopup200)->Unit(benchmark::kMicrosecond);
BENCHMARK_DEFINE_F(AwardPopups, GrowthGift50)(benchmark::State& state) { run(state, GIFTINFO_LEVEGIFT, 25); }
BENCHMARK_REGISTER_F(AwardPopups, GrowthGift50)->Unit(benchmark::kMicrosecond);

}  // namespace
