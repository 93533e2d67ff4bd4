// The main screen is rebuilt whole on every change of the open features (showUnlockMainBtn), so
// a rebuild for a hero with every feature open must stay far inside one frame (16 ms).
#include "bench/bench_layer.h"
#include "layer/hud/hud.h"

#include <benchmark/benchmark.h>

namespace {

// Every unlock type open, each with a record of its own icon (every third one waiting, so
// rings are lit and turned off), the badges of all kinds, a sweep running.
class FullMainScreen : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "MainInterface"});
        buildFullMainScreen(*host);
    }
};

BENCHMARK_DEFINE_F(FullMainScreen, ShowUnlockMainBtn)(benchmark::State& state) {
    for (auto _ : state) {
        host->call([] { showUnlockMainBtn(); });
        host->traceLog().clear();  // so that the host's trace does not grow over the run
    }
}
BENCHMARK_REGISTER_F(FullMainScreen, ShowUnlockMainBtn)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FullMainScreen, UpdateUnlockBtns)(benchmark::State& state) {
    for (auto _ : state) {
        host->call([] { updateUnlockBtns(); });
        host->traceLog().clear();
    }
}
BENCHMARK_REGISTER_F(FullMainScreen, UpdateUnlockBtns)->Unit(benchmark::kMicrosecond);

}  // namespace
