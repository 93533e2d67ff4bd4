// Team rooms: the server's list of open teams must open and fill the room well inside one frame.
//   ThirtyTeamRoomList   a list reply of 30 teams opens the room window 2036 (kind 0) and fills
//                        its team list, each record merged by team id (each pass closes the room)
//   TeamRoomOneRecordParts/N  N teams (OneRecordParts) in N list replies of one team: the first
//                        opens the room, each is merged by team id into the held teams and adds
//                        its row (each pass closes the room)
//   TeamRoomDeletionsOneRecordParts/N  the room opened on N teams (OneRecordParts) as above, then
//                        a delete reply (73) for each, one a part, newest team first; what is timed
//                        is the N deletions, and `rows` counts the rows taken out
// Each pass closes the room the pass before opened, so that after the timing the last pass's room
// stands: the benchmark reports the rows of its team list (`rows`) and then closes it.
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
    static std::vector<uint8_t> list(uint32_t count) {
        BodyBuilder b;
        b.u16(69).u8(count);
        for (uint32_t id = 1; id <= count; ++id)
            b.u32(id).str("Leader " + std::to_string(id)).u8(id % 3 + 1).u8(3).u32(3000 + id).str("Cave").str("*1gold *2jade")
                .u16(40).u8(id % 2);
        return b.bytes();
    }

protected:
    void closeRoom() {
        host->call([] { getCurentSceneNavigationController()->removeWindowControllerByTag(2036); });
        host->senderState().clearSent();
    }
    // The rows of the room's team list, then the room closed.
    void reportAndClose(benchmark::State& state, size_t sent) {
        reportRows(state, listItems(*host, "2036-2-21"), sent);
        closeRoom();
    }
};

BENCHMARK_DEFINE_F(Rooms, ThirtyTeamRoomList)(benchmark::State& state) {
    const auto body = list(30);
    for (auto _ : state) {
        closeRoom();
        host->deliverReply(_MSG_TEAM, body);
    }
    reportAndClose(state, 30);
}
BENCHMARK_REGISTER_F(Rooms, ThirtyTeamRoomList)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Rooms, TeamRoomOneRecordParts)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t id = 1; id <= n; ++id)
        parts.push_back(BodyBuilder().u16(69).u8(1).u32(id).str("Leader " + std::to_string(id)).u8(id % 3 + 1).u8(3)
                            .u32(3000 + id).str("Cave").str("*1gold *2jade").u16(40).u8(id % 2).bytes());
    for (auto _ : state) {
        closeRoom();
        for (const auto& part : parts) host->deliverReply(_MSG_TEAM, part);
    }
    countParts(state);
    reportAndClose(state, n);
}
BENCHMARK_REGISTER_F(Rooms, TeamRoomOneRecordParts)->Apply(OneRecordParts);

BENCHMARK_DEFINE_F(Rooms, TeamRoomDeletionsOneRecordParts)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    std::vector<std::vector<uint8_t>> parts, deletions;
    for (uint32_t id = 1; id <= n; ++id)
        parts.push_back(BodyBuilder().u16(69).u8(1).u32(id).str("Leader " + std::to_string(id)).u8(id % 3 + 1).u8(3)
                            .u32(3000 + id).str("Cave").str("*1gold *2jade").u16(40).u8(id % 2).bytes());
    for (uint32_t id = n; id >= 1; --id) deletions.push_back(BodyBuilder().u16(73).u32(id).bytes());
    for (auto _ : state) {
        state.PauseTiming();
        closeRoom();
        for (const auto& part : parts) host->deliverReply(_MSG_TEAM, part);
        state.ResumeTiming();
        for (const auto& d : deletions) host->deliverReply(_MSG_TEAM, d);
    }
    countParts(state);
    // The rows taken out: the room's list stands, without a row.
    auto list = ZUTypeCast::castNodeToListBox(ZUFunction::getUiNodeByIdlist("2036-2-21"));
    reportRows(state, list && list->itemCount() == 0 ? n : 0, n);
    closeRoom();
}
BENCHMARK_REGISTER_F(Rooms, TeamRoomDeletionsOneRecordParts)->Apply(OneRecordParts);

}  // namespace
