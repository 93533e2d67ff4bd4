// The reward hall's achievement and title pages: each reply handler with its page rebuild must stay
// under 50 µs at 50 rows and 2 µs a row beyond.
//   AchieveList/N    an achievement list part of N records read and the page rebuilt (N rows)
//   AchieveParts/N   an achievement list of N records (1,000, 2,500, 10,000) arriving in parts of
//                    250 on the open hall, each part read and shown; per_row is the cost of one row
//   AchieveUpdate200 one progress update over 200 listed achievements, the page rebuilt
//   TitleList/N      a title list part of N records read and the page rebuilt (N rows)
//   HallParts/AchieveListOneRecordParts/N, TitleListOneRecordParts/N   the two lists of N records
//                    (OneRecordParts) one a part, the hall closed
#include "bench/bench_layer.h"
#include "host/kit/node.h"
#include "layer/framework/screen.h"
#include "layer/gift/gift.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class HallPages : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands"}, 340 + 175);
        host->call([] {
            auto wnd = ZUWindow::window();
            wnd->setTag(11003);
            for (int tag : {1, 3, 4}) wnd->addChild(ZUListBox::boxWithWidthHeight(455, 260), 0, tag);
            Screen(11003, Screen::Guard::None).openBuilt(wnd);
            GetPrice::loadAwardPages();
        });
        host->hero().setTitle("title 7");
    }
    // List parts of the records from..to-1.
    static std::vector<uint8_t> achievements(uint32_t to, uint32_t from = 0) {
        BodyBuilder b;
        b.u16(ACHIEVEMENT_EX_ACTION_SHOW_UNFINISH_LIST).u8(to - from);
        for (uint32_t i = from; i < to; ++i) {
            b.u32(i).u32(1000 + i).u32(500 + i % 20).u32(1).u32(i % 7).u32(6);
            b.u32(i % 2 ? 50 : 0).u32(100).u32(0).u32(0).u32(i % 2 ? 0 : 3900000200u);
            b.str("Win " + std::to_string(i) + " battles").str("achievement " + std::to_string(i));
        }
        return b.bytes();
    }
    static std::vector<uint8_t> titles(uint32_t to, uint32_t from = 0) {
        BodyBuilder b;
        b.u16(TITLE_ACTION_SHOW_FINISH_LIST).u8(to - from);
        for (uint32_t i = from; i < to; ++i) {
            b.u32(2000 + i).u32(i % 3 ? 1999 + i : 0).u32(i).u32(600 + i % 20).u32(1).u32(10).u32(i % 5).u32(4);
            b.str("Reach level " + std::to_string(i)).str(i % 2 ? "50 gold" : "").str("title " + std::to_string(i));
        }
        return b.bytes();
    }
};

BENCHMARK_DEFINE_F(HallPages, AchieveList)(benchmark::State& state) {
    const std::vector<uint8_t> body = achievements(static_cast<uint32_t>(state.range(0))), login = BodyBuilder().u16(TITLE_ACTION_USER_LOGIN).bytes();
    for (auto _ : state) {
        state.PauseTiming();
        host->deliverReply(_MSG_ACHIEVEMENT_TITLE, login);  // empties both lists
        state.ResumeTiming();
        host->deliverReply(_MSG_ACHIEVEMENT_EX, body);
    }
}
BENCHMARK_REGISTER_F(HallPages, AchieveList)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(HallPages, AchieveParts)(benchmark::State& state) {
    const auto rows = static_cast<uint32_t>(state.range(0));
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t first = 0; first < rows; first += 250) parts.push_back(achievements(first + std::min(250u, rows - first), first));
    const std::vector<uint8_t> login = BodyBuilder().u16(TITLE_ACTION_USER_LOGIN).bytes();
    for (auto _ : state) {
        state.PauseTiming();
        host->deliverReply(_MSG_ACHIEVEMENT_TITLE, login);  // empties both lists
        state.ResumeTiming();
        for (const auto& part : parts) host->deliverReply(_MSG_ACHIEVEMENT_EX, part);
    }
    state.counters["per_row"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_REGISTER_F(HallPages, AchieveParts)->Arg(1000)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(HallPages, AchieveUpdate200)(benchmark::State& state) {
    host->deliverReply(_MSG_ACHIEVEMENT_EX, achievements(200));
    BodyBuilder b;
    b.u16(ACHIEVEMENT_EX_ACTION_UPDATE_LIST).u8(1).u32(1000).u32(0).u8(0).u32(3).u8(0);
    const std::vector<uint8_t> body = b.bytes();
    for (auto _ : state) host->deliverReply(_MSG_ACHIEVEMENT_EX, body);
}
BENCHMARK_REGISTER_F(HallPages, AchieveUpdate200)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(HallPages, TitleList)(benchmark::State& state) {
    const std::vector<uint8_t> body = titles(static_cast<uint32_t>(state.range(0))), login = BodyBuilder().u16(TITLE_ACTION_USER_LOGIN).bytes();
    for (auto _ : state) {
        state.PauseTiming();
        host->deliverReply(_MSG_ACHIEVEMENT_TITLE, login);
        state.ResumeTiming();
        host->deliverReply(_MSG_ACHIEVEMENT_TITLE, body);
    }
}
BENCHMARK_REGISTER_F(HallPages, TitleList)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// The two lists with the hall closed, so that the figure is the merge's: N records
// (OneRecordParts) one a part, each merged by id into the list held (an id listed already is
// skipped); held once before, so that every timed part names a listed record.
class HallParts : public HallPages {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands"}, 340 + 175);
        host->call([] { GetPrice::loadAwardPages(); });
    }
    // A list of `n` records of `part` (a list part of the records from..to-1), one a part.
    template <class Part>
    static std::vector<std::vector<uint8_t>> onePerPart(uint32_t n, Part part) {
        std::vector<std::vector<uint8_t>> parts;
        for (uint32_t i = 0; i < n; ++i) parts.push_back(part(i + 1, i));
        return parts;
    }
    void run(benchmark::State& state, uint16_t type, const std::vector<std::vector<uint8_t>>& parts) {
        for (const auto& p : parts) host->deliverReply(type, p);
        for (auto _ : state)
            for (const auto& p : parts) host->deliverReply(type, p);
        countParts(state);
    }
};

BENCHMARK_DEFINE_F(HallParts, AchieveListOneRecordParts)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    run(state, _MSG_ACHIEVEMENT_EX, onePerPart(n, achievements));
}
BENCHMARK_REGISTER_F(HallParts, AchieveListOneRecordParts)->Apply(OneRecordParts);

BENCHMARK_DEFINE_F(HallParts, TitleListOneRecordParts)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    run(state, _MSG_ACHIEVEMENT_TITLE, onePerPart(n, titles));
}
BENCHMARK_REGISTER_F(HallParts, TitleListOneRecordParts)->Apply(OneRecordParts);

}  // namespace
