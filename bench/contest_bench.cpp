// Contests: every reply handler and window build must stay well inside one frame.
//   ChampionshipList100   the championship's award list: 100 records in four parts (7, 7, 7, 8),
//                         the last opening window 6067, then closed
//   BracketList100        the bracket list of 100 pairings in four parts (3, 3, 3, 4) opening
//                         window 4434, then closed
//   WarlordsWindowNine    window 6066 refilled by a status record while nine all-server report
//                         rows are redrawn (reply 15, then reply 7 of nine entries)
#include "bench/bench_layer.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "host/net/transport.h"
#include "layer/contest/contest.h"
#include "layer/framework/commands.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Contests : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "ViewPlayInfo", "RankInterface",
                    "WarlordsFighter", "WarlordsFighter1", "WarlordsFighter2", "numberOne", "numberOne1", "numberOne2",
                    "numberOne4", "numberOne5"});
        host->hero().setID(1);
        host->mapInfo().setMapKind(16);
    }
    // The bracket's entrant boxes (101 to 116 on window 4434) that hold a name.
    static size_t entrantsNamed() {
        return holding("4434", 101, 116, [](const ZUNode& box) { return box.getChildrenCount() > 0; });
    }
};

std::vector<std::vector<uint8_t>> awardParts() {
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t p = 0; p < 4; ++p) {
        BodyBuilder b;
        b.u16(p < 3 ? 7 : 8).u8(25);
        for (uint32_t r = 0; r < 25; ++r) b.u8(r == 0).u32(r % 2 ? 16 : 100).u8(3).u32(1).u32(20000).u32(5).u32(300).u32(104).u32(9);
        parts.push_back(b.bytes());
    }
    return parts;
}

BENCHMARK_DEFINE_F(Contests, ChampionshipList100)(benchmark::State& state) {
    const auto parts = awardParts();
    size_t rows = 0;
    LastIteration last(state);
    for (auto _ : state) {
        for (const auto& part : parts) host->deliverReply(_MSG_CROSSSERVERWAR, part);
        if (last()) rows = listItems("6067-5-6");
        host->call([] {
            removeWindowCtrlByTag(6067);
            numberOne_setPkGameAwardInfo();  // as the next award request does
        });
    }
    reportRows(state, rows, 100);
}
BENCHMARK_REGISTER_F(Contests, ChampionshipList100)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Contests, BracketList100)(benchmark::State& state) {
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t p = 0; p < 4; ++p) {
        BodyBuilder b;
        b.u16(p < 3 ? 3 : 4).u32(21).u32(0).u32(5).u8(25);
        for (uint32_t r = 0; r < 25; ++r) {
            const uint32_t pair = (25 * p + r) % 15 + 1;
            b.u32(pair).u32(2 * pair).str("Upper").u32(2 * pair + 1).str("Lower");
        }
        parts.push_back(b.bytes());
    }
    size_t named = 0;
    LastIteration last(state);
    for (auto _ : state) {
        for (const auto& part : parts) host->deliverReply(_MSG_CROSSSERVERWAR, part);
        if (last()) named = entrantsNamed();
        host->call([] { removeWindowCtrlByTag(4434); });
    }
    // The pairings name pairs 1 to 15; the bracket's eight pairs are 1 to 8, two entrants each.
    reportRows(state, named, 16);
}
BENCHMARK_REGISTER_F(Contests, BracketList100)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Contests, WarlordsWindowNine)(benchmark::State& state) {
    BodyBuilder status;
    status.u16(15).u8(1).u32(900).u32(300).u32(2).u32(4).u32(12).u8(0).u8(0).u8(5);
    for (uint32_t i = 0; i < 5; ++i) status.str("Leader").u32(500 - i).u32(9).u8(static_cast<uint8_t>(i % 5 + 1)).u32(100 + i);
    const std::vector<uint8_t> statusBody = status.bytes();
    BodyBuilder reports;
    reports.u16(7).u8(9);
    for (uint32_t i = 0; i < 9; ++i)
        reports.u32(10 + i).str("Attacker").u32(20 + i).str("Target").u32(i).u8(i % 2).u32(3 + i).u32(5).u32(12).u32(3);
    const std::vector<uint8_t> reportBody = reports.bytes();
    host->deliverReply(_MSG_USERPVPWAR, statusBody);
    for (auto _ : state) {
        host->deliverReply(_MSG_USERPVPWAR, statusBody);
        host->deliverReply(_MSG_USERPVPWAR, reportBody);
    }
    host->senderState().clearSent();
    // Each report gives two lines of the all-server box: the winner's streak and the loser's
    // broken one.
    auto box = ZUTypeCast::as<ZUTextBox>(ZUFunction::getUiNodeByIdlist("6066-8-22"));
    const std::string text = box ? box->getText() : "";
    reportRows(state, static_cast<size_t>(std::count(text.begin(), text.end(), '_')), 18);
}
BENCHMARK_REGISTER_F(Contests, WarlordsWindowNine)->Unit(benchmark::kMicrosecond);

}  // namespace
