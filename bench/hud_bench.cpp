// The main screen is rebuilt whole on every change of the open features (showUnlockMainBtn), so
// a rebuild for a hero with every feature open must stay far inside one frame (16 ms).
#include "bench/bench_layer.h"
#include "layer/hud/hud.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>

namespace {

// Every unlock type open, each with a record of its own icon (every third one waiting, so
// rings are lit and turned off), the badges of all kinds, a sweep running.
class FullMainScreen : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "MainInterface"});
        buildFullMainScreen(*host);
    }
    // The feature buttons on the main screen's bars: their children tagged with an unlock type.
    static size_t featureButtons() {
        size_t n = 0;
        for (const char* bar : {"5918-5932", "5918-5900", "5918-5933-1", "5918-5933-2", "5918-5936-12-1"}) {
            const NodePtr b = ZUFunction::getUiNodeByIdlist(bar);
            if (!b) continue;
            for (const NodePtr& child : b->getChildren())
                n += child->kind() == NodeKind::Button &&
                     std::any_of(std::begin(commands::kUnlockTypes), std::end(commands::kUnlockTypes),
                                 [&](const auto& t) { return t.value == child->getTag(); });
        }
        return n;
    }
    // Every type is open; the bars hold the buttons of 30 of them.
    static bool reportButtons(benchmark::State& state) { return reportMade(state, "buttons", featureButtons(), 30); }
};

BENCHMARK_DEFINE_F(FullMainScreen, ShowUnlockMainBtn)(benchmark::State& state) {
    for (auto _ : state) {
        host->call([] { showUnlockMainBtn(); });
        host->traceLog().clear();  // so that the host's trace does not grow over the run
    }
    reportButtons(state);
}
BENCHMARK_REGISTER_F(FullMainScreen, ShowUnlockMainBtn)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FullMainScreen, UpdateUnlockBtns)(benchmark::State& state) {
    for (auto _ : state) {
        host->call([] { updateUnlockBtns(); });
        host->traceLog().clear();
    }
    reportButtons(state);
}
BENCHMARK_REGISTER_F(FullMainScreen, UpdateUnlockBtns)->Unit(benchmark::kMicrosecond);

}  // namespace
