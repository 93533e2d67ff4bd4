// Treasure hunt: every reply handler and window build within 50 us at 50 rows and 2 us a row beyond.
//   ShowMore50      the hunt's show-more reply of 50 prize goods to a built page 0: the list read
//                   and the hunt page built afresh with its ring and featured column
//   Result50        a fifty-hunt result of 50 prizes read and handed to the spin
#include "bench/bench_layer.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/net/stream.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"
#include "layer/treasurehunt/treasurehunt.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class Hunt : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "WingsShop", "WingsShop1",
                    "WingsShop2", "Clearance_reward", "TreasureHunt", "TreasureHunt1"});
        host->call([] { TreasureHunt::sendHuntWndReq(); });
        host->deliverReply(_MSG_COPYAWARD, record(EVENTAWARD_TREASURE_INFO, 11));
    }
    // A hunt record of n prizes round the ring (items of the pack's table).
    static std::vector<uint8_t> record(uint32_t sub, uint32_t n) {
        BodyBuilder b;
        b.u16(sub).u32(0).u32(0).u32(0).u16(n);
        for (uint32_t i = 0; i < n; ++i) b.u32(100010105 + i % 6).u32(1).u32(i % 11 + 1);
        b.u32(0);
        return b.bytes();
    }
    static std::vector<uint8_t> showMore(uint32_t n) {
        BodyBuilder b;
        b.u8(EXCHANGESHOPACT_SHOW_MORE).u8(EXCHANGE_TYPE_HUNT_TREASURE).u8(n);
        for (uint32_t i = 0; i < n; ++i) b.u32(100010105 + i % 6).u32(3901000021).u16(5).u32(20270105).u32(20270112).u32(i);
        return b.bytes();
    }
};

BENCHMARK_DEFINE_F(Hunt, ShowMore50)(benchmark::State& state) {
    const std::vector<uint8_t> body = showMore(50);
    host->deliverReply(_MSG_EXCHANGESHOP, body);
    for (auto _ : state) host->deliverReply(_MSG_EXCHANGESHOP, body);
}
BENCHMARK_REGISTER_F(Hunt, ShowMore50)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Hunt, Result50)(benchmark::State& state) {
    host->deliverReply(_MSG_EXCHANGESHOP, showMore(2));
    const std::vector<uint8_t> body = record(EVENTAWARD_TREASURE_HUNT, 50);
    for (auto _ : state) host->deliverReply(_MSG_COPYAWARD, body);
}
BENCHMARK_REGISTER_F(Hunt, Result50)->Unit(benchmark::kMicrosecond);

}  // namespace
