// The achievements window: a group reply must stay well inside one frame (16 ms).
//   Achievements/GroupReply120AsTenPages   window 2033 opened, a group reply of 120 groups from its
//                                          bytes to the grid of ten pages of twelve, and the window
//                                          closed again
//   Rankings/PowerRanking200InFourParts    the power ranking asked, 200 rows in four parts and
//                                          the end, window 4403 built with its 200 rows, closed
//   Rankings/PowerRanking/N                the same with N rows (1,000, 2,500, 10,000) in parts of
//                                          250; per_row is the cost of one row
#include "bench/bench_layer.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "host/net/transport.h"
#include "layer/framework/layer.h"
#include "layer/honours/honours.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Achievements : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "Achievement", "AchieveGuide"});
        BodyBuilder b;
        b.u16(4).u8(120);
        for (uint32_t k = 1; k <= 120; ++k) b.u32(k).str("Group " + std::to_string(k)).u32(6000 + k).u8(1);
        m_body = b.bytes();
    }

protected:
    // The grid's cells (2033-1-1, page, cell) that hold a group's node 101.
    static size_t groupCells() {
        return cellsWhere("2033-1-1", [](const ZUNode& cell) { return cell.childByTag(101) != nullptr; });
    }

    std::vector<uint8_t> m_body;
};

BENCHMARK_DEFINE_F(Achievements, GroupReply120AsTenPages)(benchmark::State& state) {
    size_t pages = 0, groups = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->call([] { createAchieveWnd(); });
        host->deliverReply(1609, m_body);
        if (last()) {
            pages = pageCount("2033-1-1");
            groups = groupCells();
        }
        host->call([] { removeWindowCtrlByTag(2033); });
        host->senderState().clearSent();
    }
    // A group cell (node 101) a group, twelve a page.
    reportRows(state, groups, 120) && reportMade(state, "pages", pages, 10);
}
BENCHMARK_REGISTER_F(Achievements, GroupReply120AsTenPages)->Unit(benchmark::kMicrosecond);

class Rankings : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "RankInterface", "RankingList"});
        m_end = BodyBuilder().u8(5).bytes();
    }

protected:
    // A ranking of `rows` rows in parts of `perPart`.
    static std::vector<std::vector<uint8_t>> rankParts(uint32_t rows, uint32_t perPart) {
        std::vector<std::vector<uint8_t>> parts;
        for (uint32_t first = 1; first <= rows; first += perPart) {
            const uint32_t last = std::min(rows, first + perPart - 1);
            BodyBuilder b;
            b.u8(1).u32(17).u8(1).u32(rows).u32(last - first + 1);
            for (uint32_t k = first; k <= last; ++k)
                b.u8(k & 0xff).u32(1000 + k).u32(900000 - k).u16(80).str("Player " + std::to_string(k)).u32(3).u8(k % 3);
            parts.push_back(b.bytes());
        }
        return parts;
    }
    // At every iteration: the ranking asked, its parts and the end reply, and window 4403 closed.
    void askEachIteration(benchmark::State& state, const std::vector<std::vector<uint8_t>>& parts, size_t rows) {
        size_t shown = 0;
        LastIteration last(state);
        for (auto _ : state) {
            host->call([] { RankInterface_sendPowData(1); });
            for (const auto& part : parts) host->deliverReply(1151, part);
            host->deliverReply(1151, m_end);
            if (last()) shown = listItems("4403-10002-10012");
            host->call([] { removeWindowCtrlByTag(4403); });
            host->senderState().clearSent();
        }
        reportRows(state, shown, rows);
    }

    std::vector<uint8_t> m_end;
};

BENCHMARK_DEFINE_F(Rankings, PowerRanking200InFourParts)(benchmark::State& state) { askEachIteration(state, rankParts(200, 50), 200); }
BENCHMARK_REGISTER_F(Rankings, PowerRanking200InFourParts)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Rankings, PowerRanking)(benchmark::State& state) {
    const auto rows = static_cast<uint32_t>(state.range(0));
    askEachIteration(state, rankParts(rows, 250), rows);
    state.counters["per_row"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_REGISTER_F(Rankings, PowerRanking)->Arg(1000)->Arg(2500)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
