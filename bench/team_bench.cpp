// Team rooms: a list of open teams must arrive and be drawn well inside one frame (16 ms).
//   SixtyTeamsInThreeParts   window 7023 asked for and opened on 60 open teams sent as two parts
//                            of 20 and a last part of 20 (each pass closes the window again)
//   OpenTeamsOneRecordParts/N  the same with N open teams (OneRecordParts), one team a part, each
//                            merged by team id into the teams before it, the last part drawing
//                            the N rows
//   TeamsAddedOneRecordParts/N  window 7023 open on an empty list, then N teams added (71), one
//                            team a part, each merged by team id and shown as its row
// Each pass closes the window the pass before opened, so that after the timing the last pass's
// window stands: the benchmark reports its rows (`rows`) and then closes it.
#include "bench/bench_layer.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/message_center.h"
#include "host/net/stream.h"
#include "host/net/transport.h"
#include "layer/framework/commands.h"
#include "layer/team/team.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

class Teams : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "SharedDialogs", "TipWindows", "CopymapSweep", "GameCopyController", "BattleTeam",
                    "BattleTeam3", "BattleTeam5", "BattleTeam6"});
        host->hero().setID(1);
    }
    // A list part of `count` teams from `first` on.
    static std::vector<uint8_t> part(uint32_t sub, uint32_t first, uint32_t count = 20) {
        BodyBuilder b;
        b.u16(sub).u8(count);
        for (uint32_t id = first; id < first + count; ++id)
            b.u32(id).str("Leader " + std::to_string(id)).u8(2).u8(3).u32(3000 + id).str("Stage").str("warrior mage").u16(40);
        return b.bytes();
    }
    // Window 7023 and its list of open teams.
    static constexpr int kWnd = 7023;
    static constexpr TagPath kRows{"7023-1-0-1-2-3"};
};

BENCHMARK_DEFINE_F(Teams, SixtyTeamsInThreeParts)(benchmark::State& state) {
    const auto a = part(68, 1), b = part(68, 21), c = part(69, 41);
    for (auto _ : state) {
        closeWindow(kWnd);
        host->call([] { BattleTeam::openBattleTeamWnd(); });
        host->deliverReply(_MSG_TEAM, a);
        host->deliverReply(_MSG_TEAM, b);
        host->deliverReply(_MSG_TEAM, c);
    }
    reportRowsAndClose(state, kWnd, kRows, 60);
}
BENCHMARK_REGISTER_F(Teams, SixtyTeamsInThreeParts)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Teams, OpenTeamsOneRecordParts)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t id = 1; id <= n; ++id) parts.push_back(part(id < n ? 68 : 69, id, 1));
    for (auto _ : state) {
        closeWindow(kWnd);
        host->call([] { BattleTeam::openBattleTeamWnd(); });
        for (const auto& part : parts) host->deliverReply(_MSG_TEAM, part);
    }
    countParts(state);
    reportRowsAndClose(state, kWnd, kRows, n);
}
BENCHMARK_REGISTER_F(Teams, OpenTeamsOneRecordParts)->Apply(OneRecordParts);

BENCHMARK_DEFINE_F(Teams, TeamsAddedOneRecordParts)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t id = 1; id <= n; ++id) parts.push_back(part(71, id, 1));
    const std::vector<uint8_t> none = BodyBuilder().u16(69).u8(0).bytes();
    for (auto _ : state) {
        closeWindow(kWnd);
        host->call([] { BattleTeam::openBattleTeamWnd(); });
        host->deliverReply(_MSG_TEAM, none);
        for (const auto& part : parts) host->deliverReply(_MSG_TEAM, part);
    }
    countParts(state);
    reportRowsAndClose(state, kWnd, kRows, n);
}
BENCHMARK_REGISTER_F(Teams, TeamsAddedOneRecordParts)->Apply(OneRecordParts);

}  // namespace
