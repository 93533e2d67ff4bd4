// The drill ground: the field window is built and drawn from one occupant list.
//   FieldWindow   reply 62 of a common field with N rows (the nine first drawn, the head count
//                 and the join button laid out) while window 50051 is closed, then its close
//   FieldAdd      reply 64 on an open graded field of N rows: an occupant takes a held seat
//   WorldCupStage reply 8 of the last eight (four matches, eight teams) and of sixteen teams
//                 (eight matches, the first four drawn) while window 11020 is closed, then closed
#include "bench/bench_layer.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "host/net/transport.h"
#include "host/sys/scheduler.h"
#include "layer/arena/arena.h"
#include "layer/drill/drill.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

class Drill : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "ArenaController", "yanwu", "yanwu1", "yanwu3"});
        host->hero().setID(1000001);
        host->mapInfo().setMapID(1010100);
    }
};

std::vector<uint8_t> fieldBody(uint32_t rows, uint32_t grade) {
    BodyBuilder b;
    b.u16(62).u32(rows).u8(rows);
    for (uint32_t i = 0; i < rows; ++i)
        b.u32(2000001 + i).str("Player " + std::to_string(i)).u16(40).u8(1 + i % 5).str("Guild").u32(grade).u32(1 + i % 9).u8(0).u32(0);
    b.u8(grade);
    return b.bytes();
}

BENCHMARK_DEFINE_F(Drill, FieldWindow)(benchmark::State& state) {
    const std::vector<uint8_t> body = fieldBody(static_cast<uint32_t>(state.range(0)), 1);
    for (auto _ : state) {
        host->deliverReply(_MSG_ARENA, body);
        host->call([] { removeWindowCtrlByTag(50051); });
        host->scheduler().advance(Scheduler::kFrame);
        host->senderState().clearSent();
    }
}
BENCHMARK_REGISTER_F(Drill, FieldWindow)->Arg(100)->Arg(50)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Drill, FieldAdd)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    const std::vector<uint8_t> open = fieldBody(n, 2);
    BodyBuilder add;
    add.u16(64).u32(n).u8(1).u32(2000001).str("Player 0").u16(40).u8(1).str("").u32(2).u32(5).u8(0).u32(0);
    const std::vector<uint8_t> addBody = add.bytes();
    for (auto _ : state) {
        state.PauseTiming();
        host->deliverReply(_MSG_ARENA, open);
        state.ResumeTiming();
        host->deliverReply(_MSG_ARENA, addBody);
    }
    host->call([] { removeWindowCtrlByTag(50051); });
}
BENCHMARK_REGISTER_F(Drill, FieldAdd)->Arg(100)->Arg(50)->Unit(benchmark::kMicrosecond);

class Quiz : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "WorldCup", "WorldCupWiner"});
    }
};

BENCHMARK_DEFINE_F(Quiz, WorldCupStage)(benchmark::State& state) {
    const uint32_t matches = static_cast<uint32_t>(state.range(0)) / 2;
    BodyBuilder b;
    b.u32(1).u8(matches);
    for (uint32_t i = matches; i >= 1; --i) {
        b.u32(i).u32(0);
        for (uint32_t side = 0; side < 2; ++side) b.u32(100).u32(2 * i - 1 + side).str("Team " + std::to_string(2 * i - 1 + side)).u8(0).u8(0);
    }
    const std::vector<uint8_t> body = b.bytes();
    bool opened = false;
    for (auto _ : state) {
        host->call([&] {
            ZUDataTransStream s(_MSG_EVENTAWARD, body);
            WorldCup::recvMsg(WORLDCUPLQUIZ_GROUP_INFO, s);
            opened = opened || getWindowScreen(11020) != nullptr;
        });
        host->call([] { removeWindowCtrlByTag(11020); });
        host->scheduler().advance(Scheduler::kFrame);
        host->senderState().clearSent();
    }
    if (!opened) state.SkipWithError("the stage window never opened");
}
BENCHMARK_REGISTER_F(Quiz, WorldCupStage)->Arg(16)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
