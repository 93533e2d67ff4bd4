// The achievements window: a group reply must stay well inside one frame (16 ms).
//   Achievements/GroupReply120AsTenPages   window 2033 opened, a group reply of 120 groups from its
//                                          bytes to the grid of ten pages of twelve, and the window
//                                          closed again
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

}  // namespace
