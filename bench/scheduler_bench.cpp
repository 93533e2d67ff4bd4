// The scheduler's cost per timer that falls due, with many timers waiting that do not.
#include "host/host.h"
#include "host/sys/scheduler.h"

#include <benchmark/benchmark.h>

namespace {

// One frame timer and `state.range(0)` timers due in an hour; one iteration moves the clock a
// minute, so 3,600 frame firings.
void BM_AdvanceMinuteOfFrames(benchmark::State& state) {
    Host host;
    Scheduler& s = host.scheduler();
    for (int64_t i = 0; i < state.range(0); ++i) s.scheduleScriptFunc([] {}, 3600.0 + static_cast<double>(i));
    int64_t fired = 0;
    s.scheduleScriptFunc([&] { ++fired; }, 0);
    for (auto _ : state) s.advance(60);
    state.SetItemsProcessed(fired);
}
BENCHMARK(BM_AdvanceMinuteOfFrames)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
