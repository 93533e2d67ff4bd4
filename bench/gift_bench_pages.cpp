// The reward hall's achievement and title pages, with the hall's module (`GetPrice`) loaded and its
// window open: each reply handler with its page rebuild must stay under 50 µs at 50 rows and 2 µs a
// row beyond. Every benchmark reports the rows its page shows (`rows`), and stops with an error when
// they are not the records it sent.
//   AchieveList/N    an achievement list part of N records read and the page rebuilt (N rows)
//   AchieveParts/N   an achievement list of N records (1,000, 2,500, 10,000) arriving in parts of
//                    250 on the open hall, each part read and shown; per_row is the cost of one row
//   AchieveUpdate200 one progress update over 200 listed achievements, the page rebuilt; `updated`
//                    counts the rows that show the update's progress
//   TitleList/N      a title list part of N records read and the page rebuilt (N rows)
//   HallParts/AchieveListOneRecordParts/N, TitleListOneRecordParts/N   the two lists of N records
//                    (OneRecordParts) one a part, each merged by id into the list held
//   HallParts/AwardListOneRecordParts/N   an award list of N achievements (OneRecordParts) one a
//                    part on the emptied page: each goes on top, so every row moves down a place
//                    (its rows' tags are their places, written once they are read)
#include "bench/bench_layer.h"
#include "layer/gift/gift.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class HallPages : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "MainInterface", "ChargeFirst",
                    "DailyAttend", "CdkeyWnd", "friendGeneralize", "GetPrice"},
                   340 + 175);
        host->hero().setTitle("title 7");
        host->call([] {
            GetPrice::showGetPriceWnd();
            GetPrice::init();
        });
    }
    // List parts of the records from..to-1, of the sub-action `sub`. Their texts stay within 15
    // bytes up to id 99,999, a string's own room, so that a row of a long list costs what a row of
    // a short one does: with "Win 1000 battles" past it, every row from id 1,000 on paid the
    // heap for its texts (each copy of them in the row too), a cost of the ids' digits, not of
    // the list's length.
    static std::vector<uint8_t> achievements(uint32_t to, uint32_t from = 0, uint32_t sub = ACHIEVEMENT_EX_ACTION_SHOW_UNFINISH_LIST) {
        BodyBuilder b;
        b.u16(sub).u8(to - from);
        for (uint32_t i = from; i < to; ++i) {
            b.u32(i).u32(1000 + i).u32(500 + i % 20).u32(1).u32(i % 7).u32(6);
            b.u32(i % 2 ? 50 : 0).u32(100).u32(0).u32(0).u32(i % 2 ? 0 : 3900000200u);
            b.str("Win " + std::to_string(i) + " bouts").str("achieve " + std::to_string(i));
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
    static constexpr TagPath kAchieveRows{"11003-4"};
    static constexpr TagPath kTitleRows{"11003-3"};
    size_t rowsAt(const TagPath& path) { return listItems(*host, path); }
};

const std::vector<uint8_t>& loginNotice() {
    static const std::vector<uint8_t> login = BodyBuilder().u16(TITLE_ACTION_USER_LOGIN).bytes();  // empties both lists
    return login;
}

BENCHMARK_DEFINE_F(HallPages, AchieveList)(benchmark::State& state) {
    const auto rows = static_cast<uint32_t>(state.range(0));
    const std::vector<uint8_t> body = achievements(rows);
    for (auto _ : state) {
        state.PauseTiming();
        host->deliverReply(_MSG_ACHIEVEMENT_TITLE, loginNotice());
        state.ResumeTiming();
        host->deliverReply(_MSG_ACHIEVEMENT_EX, body);
    }
    reportRows(state, rowsAt(kAchieveRows), rows);
}
BENCHMARK_REGISTER_F(HallPages, AchieveList)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(HallPages, AchieveParts)(benchmark::State& state) {
    const auto rows = static_cast<uint32_t>(state.range(0));
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t first = 0; first < rows; first += 250) parts.push_back(achievements(first + std::min(250u, rows - first), first));
    for (auto _ : state) {
        state.PauseTiming();
        host->deliverReply(_MSG_ACHIEVEMENT_TITLE, loginNotice());
        state.ResumeTiming();
        for (const auto& part : parts) host->deliverReply(_MSG_ACHIEVEMENT_EX, part);
    }
    state.counters["per_row"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    reportRows(state, rowsAt(kAchieveRows), rows);
}
BENCHMARK_REGISTER_F(HallPages, AchieveParts)->Arg(1000)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(HallPages, AchieveUpdate200)(benchmark::State& state) {
    host->deliverReply(_MSG_ACHIEVEMENT_EX, achievements(200));
    BodyBuilder b;
    b.u16(ACHIEVEMENT_EX_ACTION_UPDATE_LIST).u8(1).u32(1000).u32(0).u8(0).u32(3).u8(0);
    const std::vector<uint8_t> body = b.bytes();
    for (auto _ : state) host->deliverReply(_MSG_ACHIEVEMENT_EX, body);
    // The update's achievement 1000 (its button tagged with its id) shows its new progress, 3 of 6
    // (the list said 0), and the page keeps its 200 rows.
    size_t updated = 0;
    host->call([&] {
        updated = listRowsWhere(kAchieveRows, [](const ZUNode& row, size_t) {
            return row.childByTag(1000) != nullptr && labelText(row, 5) == "3/6";
        });
    });
    reportRows(state, rowsAt(kAchieveRows), 200) && reportMade(state, "updated", updated, 1);
}
BENCHMARK_REGISTER_F(HallPages, AchieveUpdate200)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(HallPages, TitleList)(benchmark::State& state) {
    const auto rows = static_cast<uint32_t>(state.range(0));
    const std::vector<uint8_t> body = titles(rows);
    for (auto _ : state) {
        state.PauseTiming();
        host->deliverReply(_MSG_ACHIEVEMENT_TITLE, loginNotice());
        state.ResumeTiming();
        host->deliverReply(_MSG_ACHIEVEMENT_TITLE, body);
    }
    reportRows(state, rowsAt(kTitleRows), rows);
}
BENCHMARK_REGISTER_F(HallPages, TitleList)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// The two lists on the open hall: N records (OneRecordParts) one a part, each merged by id into
// the list held (an id listed already is skipped, and its row stays); held once before, so that
// every timed part names a listed record.
class HallParts : public HallPages {
public:
    // A list of `n` records of `part` (a list part of the records from..to-1), one a part.
    template <class Part>
    static std::vector<std::vector<uint8_t>> onePerPart(uint32_t n, Part part) {
        std::vector<std::vector<uint8_t>> parts;
        for (uint32_t i = 0; i < n; ++i) parts.push_back(part(i + 1, i));
        return parts;
    }
    void run(benchmark::State& state, uint16_t type, const std::vector<std::vector<uint8_t>>& parts, const TagPath& rows) {
        for (const auto& p : parts) host->deliverReply(type, p);
        for (auto _ : state)
            for (const auto& p : parts) host->deliverReply(type, p);
        countParts(state);
        reportRows(state, rowsAt(rows), parts.size());
    }
};

BENCHMARK_DEFINE_F(HallParts, AchieveListOneRecordParts)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    run(state, _MSG_ACHIEVEMENT_EX, onePerPart(n, [](uint32_t to, uint32_t from) { return achievements(to, from); }), kAchieveRows);
}
BENCHMARK_REGISTER_F(HallParts, AchieveListOneRecordParts)->Apply(OneRecordParts);

BENCHMARK_DEFINE_F(HallParts, TitleListOneRecordParts)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    run(state, _MSG_ACHIEVEMENT_TITLE, onePerPart(n, titles), kTitleRows);
}
BENCHMARK_REGISTER_F(HallParts, TitleListOneRecordParts)->Apply(OneRecordParts);

BENCHMARK_DEFINE_F(HallParts, AwardListOneRecordParts)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    const std::vector<std::vector<uint8_t>> parts =
        onePerPart(n, [](uint32_t to, uint32_t from) { return achievements(to, from, ACHIEVEMENT_EX_ACTION_SHOW_AWARD_LIST); });
    for (auto _ : state) {
        state.PauseTiming();
        host->deliverReply(_MSG_ACHIEVEMENT_TITLE, loginNotice());
        state.ResumeTiming();
        for (const auto& p : parts) host->deliverReply(_MSG_ACHIEVEMENT_EX, p);
    }
    countParts(state);
    reportRows(state, rowsAt(kAchieveRows), n);
}
BENCHMARK_REGISTER_F(HallParts, AwardListOneRecordParts)->Apply(OneRecordParts);

}  // namespace
