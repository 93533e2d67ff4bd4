// Dungeons: opening the instance window and taking a stage's chests must stay well inside a frame.
//   EliteWindowOver20Parts   20 list parts of 30 elite stages each cached; each iteration selects
//                            the elite list (600 stages, sorted), opens window 2023 and builds
//                            its first page of 8 cells, then closes the window
//   AllChests10              a _MSG_COPYAWARD 15 reply of 10 chest records, each with 3 items and
//                            2 currency awards, read into the chest window's list
#include "bench/bench_layer.h"
#include "host/kit/navigation.h"
#include "host/net/transport.h"
#include "layer/dungeon/dungeon.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

class Dungeons : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "CopymapSweep", "GameCopyController",
                    "BattleRewards", "BattleRewards1", "Clearance_reward"});
        host->mapInfo().setMapID(1010105);
        host->hero().setLevel(60);
    }
    // The cells of the grid at the path that hold a stage cell.
    static size_t cellsFilled(const TagPath& grid) {
        const NodePtr node = grid.find();
        size_t n = 0;
        if (node)
            for (const NodePtr& cell : node->getChildren()) n += cell->getChildrenCount() > 0;
        return n;
    }
};

BENCHMARK_DEFINE_F(Dungeons, EliteWindowOver20Parts)(benchmark::State& state) {
    for (uint32_t part = 0; part < 20; ++part) {
        BodyBuilder b;
        b.u16(11).u32(1010100 + part * 100).u8(2).str("Group " + std::to_string(part)).u8(30);
        for (uint32_t i = 0; i < 30; ++i)
            b.u32(500000 + part * 100 + i).str("Stage").u32(i).u8(static_cast<uint32_t>(i % 4)).u8(1)
                .u16((i * 7 + part) % 90).u32(i);
        host->deliverReply(_MSG_INSTANCE, b.bytes());
    }
    size_t pages = 0, cells = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->call([] { showGameCopyWnd(2); });
        if (last()) {
            pages = pageCount("2023-2601-1");
            cells = cellsFilled("2023-2601-1-0");
        }
        host->call([] { removeWindowCtrlByTag(2023); });
    }
    // 600 stages on pages of eight; the first page's eight cells are built.
    reportRows(state, cells, 8) && reportMade(state, "pages", pages, 75);
}
BENCHMARK_REGISTER_F(Dungeons, EliteWindowOver20Parts)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Dungeons, AllChests10)(benchmark::State& state) {
    BodyBuilder b;
    b.u16(15).u8(10);
    for (uint32_t r = 0; r < 10; ++r) {
        b.u8(3);
        for (uint32_t i = 0; i < 3; ++i) b.u32(4100000 + i).u16(1);
        for (uint32_t f = 0; f < 9; ++f) b.u32(100 * r + f);
        b.u8(2).u8(1).u32(10).u8(2).u32(20);
    }
    const auto bytes = b.bytes();
    // The chests go to the chest window's module, which holds them unseen: it must be loaded, and
    // the reply must reach it whole (nothing traced: no reply short or passed over).
    if (!layer->findModule("BattleRewards1")) state.SkipWithError("no chest window module");
    host->traceLog().clear();
    for (auto _ : state) host->deliverReply(_MSG_COPYAWARD, bytes);
    reportMade(state, "traced", host->traceLog().size(), 0);
}
BENCHMARK_REGISTER_F(Dungeons, AllChests10)->Unit(benchmark::kMicrosecond);

}  // namespace
