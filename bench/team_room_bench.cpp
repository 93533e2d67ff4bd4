// Team rooms: the server's list of open teams must open and fill the room well inside one frame.
//   ThirtyTeamRoomList   a list reply of 30 teams opens the room window 2036 (kind 0) and fills
//                        its team list, each record merged by team id (each pass closes the room)
//   TeamRoomOneRecordParts/N  N teams (OneRecordParts) in N list replies of one team: the first
//                        opens the room, each is merged by team id into the held teams and adds
//                        its row (each pass closes the room)
//   TeamRoomDeletionsOneRecordParts/N  the room opened on N teams (OneRecordParts) as above, then
//                        a delete reply (73) for each, one a part, newest team first; what is timed
//                        is the N deletions, and `rows` counts the rows they took out (the rows
//                        standing before the last pass's deletions less those standing after)
// Each pass closes the room the pass before opened, so that after the timing the last pass's room
// stands: the first two report the rows of its team list (`rows`) and then close it.
#include "bench/bench_layer.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/message_center.h"
#include "host/net/stream.h"
#include "host/net/transport.h"
#include "layer/framework/commands.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

class Rooms : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "SharedDialogs", "TipWindows", "BattleTeam", "BattleTeam3", "Team"});
        host->hero().setID(1);
    }
    // A list reply of the teams `first` to `last`.
    static std::vector<uint8_t> list(uint32_t last, uint32_t first = 1) {
        BodyBuilder b;
        b.u16(69).u8(last - first + 1);
        for (uint32_t id = first; id <= last; ++id)
            b.u32(id).str("Leader " + std::to_string(id)).u8(id % 3 + 1).u8(3).u32(3000 + id).str("Cave").str("*1gold *2jade")
                .u16(40).u8(id % 2);
        return b.bytes();
    }
    // The room window 2036 and its team list.
    static constexpr int kRoom = 2036;
    static constexpr TagPath kRows{"2036-2-21"};
};

BENCHMARK_DEFINE_F(Rooms, ThirtyTeamRoomList)(benchmark::State& state) {
    const auto body = list(30);
    for (auto _ : state) {
        closeWindow(kRoom);
        host->deliverReply(_MSG_TEAM, body);
    }
    reportRowsAndClose(state, kRoom, kRows, 30);
}
BENCHMARK_REGISTER_F(Rooms, ThirtyTeamRoomList)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Rooms, TeamRoomOneRecordParts)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t id = 1; id <= n; ++id) parts.push_back(list(id, id));
    for (auto _ : state) {
        closeWindow(kRoom);
        for (const auto& part : parts) host->deliverReply(_MSG_TEAM, part);
    }
    countParts(state);
    reportRowsAndClose(state, kRoom, kRows, n);
}
BENCHMARK_REGISTER_F(Rooms, TeamRoomOneRecordParts)->Apply(OneRecordParts);

BENCHMARK_DEFINE_F(Rooms, TeamRoomDeletionsOneRecordParts)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    std::vector<std::vector<uint8_t>> parts, deletions;
    for (uint32_t id = 1; id <= n; ++id) parts.push_back(list(id, id));
    for (uint32_t id = n; id >= 1; --id) deletions.push_back(BodyBuilder().u16(73).u32(id).bytes());
    size_t before = 0;
    LastIteration last(state);
    for (auto _ : state) {
        state.PauseTiming();
        closeWindow(kRoom);
        for (const auto& part : parts) host->deliverReply(_MSG_TEAM, part);
        if (last()) before = listItems(*host, kRows);
        state.ResumeTiming();
        for (const auto& d : deletions) host->deliverReply(_MSG_TEAM, d);
    }
    countParts(state);
    // The rows taken out at the last pass: those standing before its deletions less those after,
    // in the room's list, which stands.
    bool stands = false;
    host->call([&] { stands = ZUTypeCast::castNodeToListBox(kRows.find()) != nullptr; });
    const size_t after = listItems(*host, kRows);
    if (!stands) state.SkipWithError("the room's team list is gone");
    else reportRows(state, before >= after ? before - after : 0, n);
    closeWindow(kRoom);
}
BENCHMARK_REGISTER_F(Rooms, TeamRoomDeletionsOneRecordParts)->Apply(OneRecordParts);

}  // namespace
