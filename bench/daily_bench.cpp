// Daily activity: every reply handler and window build within 50 us.
//   FairyReward     a reward reply on the open fairy window, its animation played to the reward button
//   GoodDeedWindow  the first good-deeds state building window 4401, then a second state re-imaging it
//   QuizWindow      the first quiz message (a ranking of ten rows) building window 4001, then a status
#include "bench/bench_layer.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/net/routing.h"
#include "host/net/stream.h"
#include "host/sys/scheduler.h"
#include "layer/daily/daily.h"
#include "layer/framework/game_values.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class Daily : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "SkillNode1", "NewFairy",
                    "GoodDeed", "AnswerGuess"});
    }
    // The quiz ranking's rows that show a name (labels 421 to 430 of panel 4001-400; " " when
    // blank).
    static size_t namesShown() { return labelsShown("4001-400", 421, 430); }
};

BENCHMARK_DEFINE_F(Daily, FairyReward)(benchmark::State& state) {
    host->call([] { NewFairy_OpenNewFairyWnd(); });
    if (!ZUFunction::getUiNodeByIdlist("9104")) state.SkipWithError("no fairy window");
    const std::vector<uint8_t> reward = BodyBuilder().u16(2).u32(4).u32(100).bytes();
    size_t played = 0, awards = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->deliverReply(1706, reward);
        const bool counting = last();
        if (counting) played = childCount("9104", 1033);
        host->scheduler().advance(1.5);
        if (counting) awards = childCount("9104", 55);
    }
    // The reward's animation (node 1033) plays, and at its end the reward button (55) stands.
    reportMade(state, "animations", played, 1) && reportMade(state, "awards", awards, 1);
}
BENCHMARK_REGISTER_F(Daily, FairyReward)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Daily, GoodDeedWindow)(benchmark::State& state) {
    const std::vector<uint8_t> open = BodyBuilder().u8(3).bytes(), later = BodyBuilder().u8(1).bytes();
    size_t deeds = 0;
    for (auto _ : state) {
        host->deliverSubMessage(LuaData_USERINFO_GOODNESS, open);
        host->deliverSubMessage(LuaData_USERINFO_GOODNESS, later);
        state.PauseTiming();
        deeds = childCount("4401", 10004) + childCount("4401", 10005) + childCount("4401", 10006);
        host->call([] { REMOVE_CTRL_BY_TAG(4401); });
        host->scheduler().advance(0.1);
        state.ResumeTiming();
    }
    reportMade(state, "deeds", deeds, 3);
}
BENCHMARK_REGISTER_F(Daily, GoodDeedWindow)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Daily, QuizWindow)(benchmark::State& state) {
    BodyBuilder ranking;
    ranking.u16(5).u8(10);
    for (int i = 1; i <= 10; ++i) ranking.u16(i).str("player").u16(100 - i);
    const std::vector<uint8_t> rows = ranking.bytes(), status = BodyBuilder().u16(4).u8(1).u16(10).u8(0).u8(0).bytes(),
                               close = BodyBuilder().u16(7).bytes();
    size_t shown = 0;
    for (auto _ : state) {
        host->deliverReply(1021, rows);
        host->deliverReply(1021, status);
        state.PauseTiming();
        shown = namesShown();
        host->deliverReply(1021, close);
        host->scheduler().advance(0.1);
        state.ResumeTiming();
    }
    reportRows(state, shown, 10);
}
BENCHMARK_REGISTER_F(Daily, QuizWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
