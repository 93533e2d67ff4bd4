// Summoned bosses: the own boss list reaches page 0 of window 4321 well inside a frame.
//   OwnList50   window 4321 open on page 0; a press on page 0's tab asks the list again and
//               its last part of 50 own boss records replaces it and redraws the page (the
//               rows drawn before go first)
//   HelpRequestsOneRecordParts/N   help requests of N bosses (OneRecordParts), one a reply, each
//               merged by boss id into the held list, on page 1 of the open window: every timed
//               one listed, so that no row is added (the rows are the N bosses)
//   RefreshOneRecordParts/N   page 1 of the open window holding N bosses (OneRecordParts) from
//               help requests; then a refresh of each boss's values, one a message, each
//               refreshing its row: `rows` counts the rows that show their refresh
#include "bench/bench_layer.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/net/routing.h"
#include "host/net/stream.h"
#include "host/kit/layout.h"
#include "layer/boss/boss.h"
#include "layer/framework/game_values.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

class Bosses : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "MainInterface", "dreadLord"}, 400 + 175);
        host->hero().setLevel(40);
    }
};

BENCHMARK_DEFINE_F(Bosses, OwnList50)(benchmark::State& state) {
    BodyBuilder b;
    b.u32(0).u32(3).u8(50);
    for (uint32_t i = 0; i < 50; ++i)
        b.u8(i % 3).u32(1000 + i).u32(i + 1).u32(7).u32(8).str("Ox").u32(1).u32(5).u32(50).u32(300).u32(600).u32(100).u32(0)
            .u32(0).u32(1).u32(i % 2 ? 30 : 0);
    const std::vector<uint8_t> body = b.bytes();
    host->call([] { dreadLord_showDreadLordWnd(0); });
    for (auto _ : state) {
        // A press on page 0's tab asks the list again, so the answer replaces it.
        host->call([] {
            if (auto tabs = ZUTypeCast::castNodeToMultiPage(ZUFunction::getUiNodeByIdlist("4321-1"))) tabs->selectPageWithIndex(0);
        });
        host->deliverSubMessage(LuaData_CALLBOSSDATA_QUEST_END, body);
    }
    reportRows(state, listItems(*host, "4321-1-0-100"), 50);
}
BENCHMARK_REGISTER_F(Bosses, OwnList50)->Unit(benchmark::kMicrosecond);

// Help requests of N bosses (OneRecordParts), one a reply, each merged by boss id into the list
// held (a boss listed already is not added again), on page 1 of the open window, its other list
// begun empty: held once before, each adding its row, so that every timed reply names a listed
// boss and adds none.
BENCHMARK_DEFINE_F(Bosses, HelpRequestsOneRecordParts)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t i = 0; i < n; ++i)
        parts.push_back(BodyBuilder().u8(1).u8(0).u32(7).u32(1000 + i).u32(8).u32(9).u32(1).u32(5).u32(50).u32(300).u32(600)
                            .str("Ann").str("Ox").u32(0).bytes());
    host->call([] { dreadLord_showDreadLordWnd(1); });
    host->deliverSubMessage(LuaData_CALLBOSSDATA_OTHER_END, BodyBuilder().u32(0).u8(0).bytes());
    for (const auto& part : parts) host->deliverSubMessage(LuaData_CALLBOSSDATA_OTHER_ADD, part);
    for (auto _ : state)
        for (const auto& part : parts) host->deliverSubMessage(LuaData_CALLBOSSDATA_OTHER_ADD, part);
    countParts(state);
    reportRows(state, listItems(*host, "4321-1-1-100"), n);
}
BENCHMARK_REGISTER_F(Bosses, HelpRequestsOneRecordParts)->Apply(OneRecordParts);

BENCHMARK_DEFINE_F(Bosses, RefreshOneRecordParts)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    host->call([] { dreadLord_showDreadLordWnd(1); });
    host->deliverSubMessage(LuaData_CALLBOSSDATA_OTHER_END, BodyBuilder().u32(0).u8(0).bytes());
    for (uint32_t i = 0; i < n; ++i)
        host->deliverSubMessage(LuaData_CALLBOSSDATA_OTHER_ADD, BodyBuilder().u8(1).u8(0).u32(7).u32(1000 + i).u32(8).u32(9).u32(1)
                                                                   .u32(5).u32(50).u32(300).u32(600).str("Ann").str("Ox").u32(0).bytes());
    std::vector<std::vector<uint8_t>> refreshes;
    for (uint32_t i = 0; i < n; ++i) refreshes.push_back(BodyBuilder().u8(1).u32(3).u32(200 + i % 50).u32(1000 + n - 1 - i).bytes());
    for (auto _ : state)
        for (const auto& r : refreshes) host->deliverSubMessage(LuaData_CALLBOSSDATA_REFRESH, r);
    countParts(state);
    // The rows that show their boss's refresh: its summoner with the new aid count, "Ann" and
    // "3/5" (the list said 1/5), and its bar at the new life (boss 1000 + k refreshed to
    // 200 + (n - 1 - k) % 50 of 300, where the list said 50).
    size_t refreshed = 0;
    host->call([&] {
        const std::string aid = "Ann" + L("str3382") + "3/5";
        refreshed = listRowsWhere("4321-1-1-100", [&](const ZUNode& row, size_t k) {
            const size_t life = 200 + (n - 1 - k) % 50;
            return labelText(row, 5) == aid && labelText(row, 13) == std::to_string(life * 100 / 300) + "%";
        });
    });
    reportRows(state, refreshed, n) && reportMade(state, "listed", listItems(*host, "4321-1-1-100"), n);
}
BENCHMARK_REGISTER_F(Bosses, RefreshOneRecordParts)->Apply(OneRecordParts);

}  // namespace
