// Speed of the text functions that every screen calls: wrapping marked-up text, durations,
// filling text-table texts, and the per-call scaling.
#include "host/host.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A 200-character text as a tip window shows it: colour marks, wide and narrow characters, a
// link token and line breaks of its own.
std::string markedUpText() {
    const std::string piece = "*3强化装备可以提升*5战斗力*0, level 30+_*7#(1,2045,名将)的技能*6";
    std::string text;
    for (int i = 0; i < 4; ++i) text += piece;  // 48 characters each
    return text + "名将无双名将无双";
}

void BM_getNewLinStr(benchmark::State& state) {
    // With the build values of a loaded layer, as the screens call it.
    Host host;
    Layer layer(host);
    host.call([&] { layer.runModule("global000"); });
    const std::string text = markedUpText();
    const int width = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(getNewLinStr(text, width));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_getNewLinStr)->Arg(8)->Arg(16)->Arg(34);

void BM_makeTime(benchmark::State& state) {
    const int form = static_cast<int>(state.range(0));
    int64_t seconds = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(makeTime(seconds, form));
        seconds = (seconds + 3671) % 400000;
    }
}
BENCHMARK(BM_makeTime)->Arg(0)->Arg(Hour_Min_Sec)->Arg(Min_Sec);

void BM_formatText(benchmark::State& state) {
    const std::string pattern = "%-10s%-20s%d";
    const std::string name = "名将无双";
    for (auto _ : state) benchmark::DoNotOptimize(formatText(pattern, name, "guild", 123456));
}
BENCHMARK(BM_formatText);

void BM_SX(benchmark::State& state) {
    Host host;
    host.settings().uiScaleX = 1.5;
    double x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SX(x));
        x += 1;
    }
}
BENCHMARK(BM_SX);

}  // namespace
