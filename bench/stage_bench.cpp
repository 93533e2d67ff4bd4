// Stage challenges: building a window must stay well inside one frame (16 ms).
//   PassThroughWindow   window 6030 built from a stage record and a layer reply of five stages,
//                       then closed
//   RankWindow100       window 12010 filled from a week ranking of 100 rows in ten parts
//                       (nine 18 and the last 19), the window open already
#include "bench/bench_layer.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "host/net/transport.h"
#include "layer/framework/commands.h"
#include "layer/stage/stage.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

class Stages : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "Through", "Through1",
                    "Through2", "yiqidqrank", "SoulJade", "SoulSweep"});
        host->hero().setID(1);
        host->hero().setLookFace(1001);
    }
};

BENCHMARK_DEFINE_F(Stages, PassThroughWindow)(benchmark::State& state) {
    const std::vector<uint8_t> record =
        BodyBuilder().u16(0).u32(13).u32(140).u16(5).u16(6).str("800").str("Gate").str("Ox").str("*3gold_*2more").bytes();
    BodyBuilder layer;
    layer.u16(1).u32(13).u8(2).u8(5);
    for (uint32_t i = 1; i <= 5; ++i) layer.u32(200 + i).u32(0).str("Stage " + std::to_string(i));
    layer.u32(1);
    const std::vector<uint8_t> layerBody = layer.bytes();
    size_t stages = 0, named = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->call([] { Through_sendOpenWndInfo(2, 1); });
        host->deliverReply(_MSG_THROUGH, record);
        host->deliverReply(_MSG_THROUGH, layerBody);
        if (last()) {
            stages = 0;
            for (int button = 7; button <= 11; ++button) stages += childCount(TagPath{"6030-2-0-3-2"}.then(button), 12000);
            auto name = ZUTypeCast::castNodeToLabel(ZUFunction::getUiNodeByIdlist("6030-2-0-3-5-12-21"));
            named = name && name->getString() == "Gate" ? 1 : 0;
        }
        host->call([] { removeWindowCtrlByTag(6030); });
        host->senderState().clearSent();
    }
    // The layer's five stages on the map's stage buttons (7 to 11, each with its lock mark), and
    // the stage record's name in the stage panel.
    reportRows(state, stages, 5) && reportMade(state, "named", named, 1);
}
BENCHMARK_REGISTER_F(Stages, PassThroughWindow)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Stages, RankWindow100)(benchmark::State& state) {
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t p = 0; p < 10; ++p) {
        BodyBuilder b;
        b.u16(p < 9 ? 18 : 19).u8(7).u8(10);
        for (uint32_t r = 0; r < 10; ++r) b.u32(1000 + 10 * p + r).str("Player " + std::to_string(10 * p + r)).u32(5000 - p).u32(300 + r);
        parts.push_back(b.bytes());
    }
    for (const auto& part : parts) host->deliverReply(_MSG_THROUGH, part);
    for (auto _ : state) {
        host->call([] { yiqidqrank_nil(); });
        for (const auto& part : parts) host->deliverReply(_MSG_THROUGH, part);
    }
    reportRows(state, listItems("12010-10002-10012"), 100);
}
BENCHMARK_REGISTER_F(Stages, RankWindow100)->Unit(benchmark::kMicrosecond);

}  // namespace
