// The pointer-guide loop runs once a frame while a guide is active, over whatever the main screen
// holds, so one run must cost a few tag-path lookups and allocate nothing once its pointer stands:
// far inside a frame (16 ms).
#include "bench/bench_layer.h"
#include "host/kit/layout.h"
#include "layer/guide/guide.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

// A full main screen with the arena guide active: at its first step its pointer stands on the
// challenge button; at its second it waits for the challenge hub, which is not open.
class GuideOnFullMainScreen : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "SharedDialogs", "MainInterface", "GuidePoint"});
        buildFullMainScreen(*host);
        host->call([] { GuidePoint_startByCode(guide_code::GUIDE_TYPE_AREAN, 0); });
        host->call(BeginLoop);  // the pointer goes up once
        host->traceLog().clear();
    }
};

BENCHMARK_DEFINE_F(GuideOnFullMainScreen, LoopFramePointing)(benchmark::State& state) {
    if (!guide_nodes::hasPointer(ZUFunction::getUiNodeByIdlist("5918-5932-6")))
        state.SkipWithError("the arena guide's pointer is not on the challenge button");
    for (auto _ : state) host->call(BeginLoop);
}
BENCHMARK_REGISTER_F(GuideOnFullMainScreen, LoopFramePointing)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(GuideOnFullMainScreen, LoopFrameWaiting)(benchmark::State& state) {
    GuidePoint_LuaAddCount(GUIDE_TYPE_Challenge, 0);
    for (auto _ : state) host->call(BeginLoop);
    // The guide still stands at its second step (from 0: step 1), waiting.
    const std::optional<int> type = guide_point::currentType();
    const guide_point::GuideRecord* guide = type ? guide_point::record(*type) : nullptr;
    reportMade(state, "step", guide ? static_cast<size_t>(guide->num) : 0, 1);
}
BENCHMARK_REGISTER_F(GuideOnFullMainScreen, LoopFrameWaiting)->Unit(benchmark::kMicrosecond);

}  // namespace
