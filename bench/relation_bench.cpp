// Relationships: each reply handler and window build must stay under 50 µs at 50 rows and 2 µs a
// row beyond.
//   DrinkingSort200        the end of a drink-state transfer for 200 friends: the sort and the
//                          first seven rows of window 7029 (built afresh each time)
//   FlowerRecords100       a flower record page of 100 records after an end, drawn into list 21
//   FindCandidates50       a candidate list of 50 masters laid out in window 11032 (five pages)
//   RelationList50         a relation list of 50 entries and the panel list rebuilt from it
#include "bench/bench_layer.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "layer/framework/commands.h"
#include "layer/relation/relation.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

class Relations : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "Messages", "SharedDialogs", "TipWindows", "NewFriends1",
                    "NewFriends2", "NewFriends3", "NewFriends4", "NewFriends5", "NewFriends6", "NewFriends", "MailScreen",
                    "friend", "LookOtherPlayerInfo", "ViewPlayInfo", "Master", "MasterFind1", "MasterFind2", "MasterFind",
                    "MasterPrice", "SendFlowersProcessor", "OnTheWine1", "OnTheWine"});
        host->hero().setID(7);
        host->hero().setLevel(50);
    }
    static std::vector<uint8_t> entries(uint32_t sub, uint32_t n) {
        BodyBuilder b;
        b.u16(sub).u16(n);
        for (uint32_t i = 0; i < n; ++i)
            b.u32(100 + i).u32(1 + i % 5).u32(1000 + i).u8(i % 2 ? 3 : 4).u8(40).u8(i % 4).u32(i).str("Player " + std::to_string(i)).str("Wolves");
        return b.bytes();
    }
};

BENCHMARK_DEFINE_F(Relations, DrinkingSort200)(benchmark::State& state) {
    BodyBuilder friends;
    friends.u16(13).u8(200);
    for (uint32_t i = 0; i < 200; ++i)
        friends.u32(1000 + i).str("Friend " + std::to_string(i)).u8(i % 3 ? 1 : 0).u32(90 - i % 60).u32(i).str("").str("Archer").u32(0).u32(0).u32(1).u16(0);
    host->deliverReply(_MSG_FRIEND, friends.bytes());
    BodyBuilder states;
    states.u16(11).u32(200);
    for (uint32_t i = 0; i < 200; ++i) states.u32(1199 - i).u8(i % 2);
    const std::vector<uint8_t> body = states.bytes();
    for (auto _ : state) {
        state.PauseTiming();
        host->call([] {
            removeWindowCtrlByTag(7029);
            OnTheWine::showWnd();
        });
        state.ResumeTiming();
        host->deliverReply(_MSG_FLOWER, body);
    }
    // The window shows the first seven of the sorted 200.
    reportRows(state, listItems("7029-4"), 7);
}
BENCHMARK_REGISTER_F(Relations, DrinkingSort200)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Relations, FlowerRecords100)(benchmark::State& state) {
    host->call([] { luaSendFlowersTo(9); });
    host->deliverReply(_MSG_FLOWER, BodyBuilder().u16(1003).u32(9).str("Mei").u32(3).u32(5059).u32(120).u32(2).str("Bo").u32(40).u32(3).str("Cy").u32(90).bytes());
    const std::vector<uint8_t> end = BodyBuilder().u16(1006).bytes();
    BodyBuilder page;
    page.u16(1002).u8(100);
    for (uint32_t i = 0; i < 100; ++i) page.u32(200 + i).u32(1).str("Giver " + std::to_string(i)).str("for you").str("today");
    const std::vector<uint8_t> body = page.bytes();
    for (auto _ : state) {
        state.PauseTiming();
        host->deliverReply(_MSG_FLOWER, end);  // the next page starts a new list
        state.ResumeTiming();
        host->deliverReply(_MSG_FLOWER, body);
    }
    reportRows(state, listItems("5905-2-21"), 100);
}
BENCHMARK_REGISTER_F(Relations, FlowerRecords100)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Relations, FindCandidates50)(benchmark::State& state) {
    const std::vector<uint8_t> body = entries(12, 50);
    for (auto _ : state) host->deliverReply(_MSG_TEACHER_STUDENT, body);
    // A card a candidate (its button 100 + its place), ten a page.
    reportRows(state, tagsBelow("11032-1-0-1-2", 100, 149), 50) && reportMade(state, "pages", pageCount("11032-1-0-1-2"), 5);
}
BENCHMARK_REGISTER_F(Relations, FindCandidates50)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Relations, RelationList50)(benchmark::State& state) {
    const std::vector<uint8_t> body = entries(9, 50);
    for (auto _ : state) host->deliverReply(_MSG_TEACHER_STUDENT, body);
    // The relation list held: the odd entries are masters (kind 3), the even ones apprentices (4).
    int teachers = 0, students = 0;
    host->call([&] {
        teachers = Master::getTeacherNumber();
        students = Master::getStudentNumber();
    });
    reportRows(state, static_cast<size_t>(teachers + students), 50) && reportMade(state, "masters", static_cast<size_t>(teachers), 25);
}
BENCHMARK_REGISTER_F(Relations, RelationList50)->Unit(benchmark::kMicrosecond);

}  // namespace
