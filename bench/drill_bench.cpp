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

#include <algorithm>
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
    // The field's seats (1 to 9) whose name label (47, 49 ... 63 on window 50051) shows a name.
    static size_t seatsNamed() {
        const NodePtr wnd = ZUFunction::getUiNodeByIdlist("50051");
        size_t n = 0;
        for (int seat = 1; seat <= 9; ++seat)
            if (auto name = ZUTypeCast::castNodeToLabel(wnd ? wnd->getChildByTag(44 + 2 * seat + 1) : nullptr))
                n += name->getString() != " " && !name->getString().empty();
        return n;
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
    const auto n = static_cast<uint32_t>(state.range(0));
    const std::vector<uint8_t> body = fieldBody(n, 1);
    size_t seated = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->deliverReply(_MSG_ARENA, body);
        if (last()) seated = seatsNamed();
        host->call([] { removeWindowCtrlByTag(50051); });
        host->scheduler().advance(Scheduler::kFrame);
        host->senderState().clearSent();
    }
    // The occupants take seats 1 to 9 in turn; the rows past nine are held, not seated.
    reportRows(state, seated, std::min(n, 9u));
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
    // Player 0 leaves seat 1 for seat 5 (whose graded occupant makes way): of the nine seats
    // named, eight stay so.
    reportRows(state, seatsNamed(), 8);
    host->call([] { removeWindowCtrlByTag(50051); });
}
BENCHMARK_REGISTER_F(Drill, FieldAdd)->Arg(100)->Arg(50)->Unit(benchmark::kMicrosecond);

class Quiz : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "WorldCup", "WorldCupWiner"});
    }
    // The team buttons (tagged by team id, 1 to 16) on panel 2 of window 11020.
    static size_t teamButtons() {
        size_t n = 0;
        for (int team = 1; team <= 16; ++team) n += childCount("11020-2", team);
        return n;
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
    size_t teams = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->call([&] {
            ZUDataTransStream s(_MSG_EVENTAWARD, body);
            WorldCup::recvMsg(WORLDCUPLQUIZ_GROUP_INFO, s);
        });
        if (last()) teams = teamButtons();
        host->call([] { removeWindowCtrlByTag(11020); });
        host->scheduler().advance(Scheduler::kFrame);
        host->senderState().clearSent();
    }
    // Stage 1 draws its first four matches: eight team buttons, of eight teams sent or sixteen.
    reportRows(state, teams, 8);
}
BENCHMARK_REGISTER_F(Quiz, WorldCupStage)->Arg(16)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
