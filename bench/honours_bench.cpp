// The achievements window: a group reply must stay well inside one frame (16 ms).
//   Achievements/GroupReply120AsTenPages   window 2033 opened, a group reply of 120 groups from its
//                                          bytes to the grid of ten pages of twelve, and the window
//                                          closed again
//   Rankings/PowerRanking200InFourParts    the power ranking asked, 200 rows in four parts and
//                                          the end, window 4403 built with its 200 rows, closed
#include "bench/bench_layer.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "host/net/transport.h"
#include "layer/framework/layer.h"
#include "layer/honours/honours.h"

#include <benchmark/benchmark.h>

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
    std::vector<uint8_t> m_body;
};

BENCHMARK_DEFINE_F(Achievements, GroupReply120AsTenPages)(benchmark::State& state) {
    for (auto _ : state) {
        host->call([] { createAchieveWnd(); });
        host->deliverReply(1609, m_body);
        host->call([] { removeWindowCtrlByTag(2033); });
        host->senderState().clearSent();
    }
}
BENCHMARK_REGISTER_F(Achievements, GroupReply120AsTenPages)->Unit(benchmark::kMicrosecond);

class Rankings : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "RankInterface", "RankingList"});
        // The fixture object serves every run of the benchmark: the parts start afresh each time.
        m_parts.clear();
        for (uint32_t p = 0; p < 4; ++p) {
            BodyBuilder b;
            b.u8(1).u32(17).u8(1).u32(200).u32(50);
            for (uint32_t k = 1 + 50 * p; k <= 50 * (p + 1); ++k)
                b.u8(k).u32(1000 + k).u32(900000 - k).u16(80).str("Player " + std::to_string(k)).u32(3).u8(k % 3);
            m_parts.push_back(b.bytes());
        }
        m_end = BodyBuilder().u8(5).bytes();
    }

protected:
    std::vector<std::vector<uint8_t>> m_parts;
    std::vector<uint8_t> m_end;
};

BENCHMARK_DEFINE_F(Rankings, PowerRanking200InFourParts)(benchmark::State& state) {
    for (auto _ : state) {
        host->call([] { RankInterface_sendPowData(1); });
        for (const auto& part : m_parts) host->deliverReply(1151, part);
        host->deliverReply(1151, m_end);
        host->call([] { removeWindowCtrlByTag(4403); });
        host->senderState().clearSent();
    }
}
BENCHMARK_REGISTER_F(Rankings, PowerRanking200InFourParts)->Unit(benchmark::kMicrosecond);

}  // namespace
