// Provisions escort: the convoy list reaches the drawn map well inside a frame.
//   ConvoyList200   window 9110 open; 200 convoys in four parts of 50 (three 4, one 5) drawn on
//                   the convoy map, then the window closed (every run draws them anew)
//   ConvoyListOneRecordParts/N   window 9110 open; N convoys (OneRecordParts) in N parts of one
//                   (4, and 5 for the last), each drawn on the convoy map, then the window closed
//   ConvoysAddedOneRecordParts/N   window 9110 open; N convoys added (6), one a reply, each drawn
//                   and every reply bringing the remaining times up to date, then the window closed
//   RingConvoys100  the ring escort's road 5702 opened by its state, 100 convoys placed on their
//                   move nodes in one list, then one tick of the count-down (closed after each run)
//   InterceptListOneRecordParts/N   the ring escort's convoy list of N records (OneRecordParts), one
//                   record a reply, each merged by id into the held list on the open road (every
//                   reply an update, so that no convoy is placed; the convoys on the road are N)
//   FriendListOneRecordParts/N   the friend list of N records, one a reply, each merged by id into
//                   the held list, the envoy window closed (every reply an update); then the
//                   window's friend pop-up lists the N friends
#include "bench/bench_layer.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "host/sys/scheduler.h"
#include "layer/escort/escort.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class Escorts : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "VanFood"});
        host->hero().setID(7);
        host->hero().setLevel(40);
    }
};

std::vector<uint8_t> part(uint32_t sub, uint32_t first) {
    BodyBuilder b;
    b.u16(sub).u8(50);
    for (uint32_t id = first; id < first + 50; ++id)
        b.u32(id).str("Player").u32(30).u16(id % 5 + 1).u32(id % 3).u32(60 + id).u32(100).u32(50);
    return b.bytes();
}

// Window 9110 open at every pass on the parts, which send `sent` convoys; then closed.
void convoyPartsOnTheOpenMap(benchmark::State& state, Host& host, const std::vector<std::vector<uint8_t>>& parts, size_t sent) {
    const std::vector<uint8_t> status = BodyBuilder().u16(3).u32(1).u32(3).u32(0).u8(0).bytes();
    size_t convoys = 0;
    for (auto _ : state) {
        host.deliverReply(_MSG_ESCORTTYPE, status);
        for (const auto& p : parts) host.deliverReply(_MSG_ESCORTTYPE, p);
        state.PauseTiming();
        convoys = childCount(host, "9110-1");
        host.call([] { POP_TOP_CTRL(); });
        host.scheduler().advance(0.02);
        state.ResumeTiming();
    }
    reportRows(state, convoys, sent);  // one convoy node a record on the map
}

BENCHMARK_DEFINE_F(Escorts, ConvoyList200)(benchmark::State& state) {
    convoyPartsOnTheOpenMap(state, *host, {part(4, 1000), part(4, 1050), part(4, 1100), part(5, 1150)}, 200);
}
BENCHMARK_REGISTER_F(Escorts, ConvoyList200)->Unit(benchmark::kMicrosecond);

// N replies of one convoy each, of sub-action `sub` (the last of `last`), ids from 1000.
std::vector<std::vector<uint8_t>> oneConvoyParts(uint32_t n, uint32_t sub, uint32_t last) {
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t id = 1000; id < 1000 + n; ++id)
        parts.push_back(BodyBuilder().u16(id + 1 == 1000 + n ? last : sub).u8(1).u32(id).str("Player").u32(30).u16(id % 5 + 1)
                            .u32(id % 3).u32(60 + id % 200).u32(100).u32(50).bytes());
    return parts;
}

BENCHMARK_DEFINE_F(Escorts, ConvoyListOneRecordParts)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    countParts(state);
    convoyPartsOnTheOpenMap(state, *host, oneConvoyParts(n, 4, 5), n);
}
BENCHMARK_REGISTER_F(Escorts, ConvoyListOneRecordParts)->Apply(OneRecordParts);

BENCHMARK_DEFINE_F(Escorts, ConvoysAddedOneRecordParts)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    countParts(state);
    convoyPartsOnTheOpenMap(state, *host, oneConvoyParts(n, 6, 6), n);
}
BENCHMARK_REGISTER_F(Escorts, ConvoysAddedOneRecordParts)->Apply(OneRecordParts);

class RingEscorts : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "RingEscort"});
        host->hero().setID(70);
        host->hero().setLevel(40);
    }
};

BENCHMARK_DEFINE_F(RingEscorts, RingConvoys100)(benchmark::State& state) {
    const std::vector<uint8_t> open =
        BodyBuilder().u16(USERINFO_OPEN_CONVOYRING).u8(2).u8(1).u8(3).u32(50).str("call").u32(30).u32(20).str("").bytes();
    BodyBuilder list;
    list.u16(USERINFO_TAKERING_INFO).u32(70).u16(100);
    for (uint32_t id = 1000; id < 1100; ++id)
        list.u32(id).str("Player").u16(40).u8(id % 6 + 1).str("Envoy").u32(600).u32(300 + id % 200).u32(900).u16(30).u8(0).u8(3);
    const std::vector<uint8_t> convoys = list.bytes();
    size_t placed = 0;
    for (auto _ : state) {
        host->deliverReply(_MSG_USERINFO, open);
        host->deliverReply(_MSG_USERINFO, convoys);
        host->scheduler().advance(1.0);
        state.PauseTiming();
        placed = childCount(*host, "5702-14");
        host->call([] { POP_TOP_CTRL(); });
        host->scheduler().advance(0.02);
        state.ResumeTiming();
    }
    reportRows(state, placed, 100);  // one convoy node a record on the road
}
BENCHMARK_REGISTER_F(RingEscorts, RingConvoys100)->Unit(benchmark::kMicrosecond);

// The ring escort's lists merged by id, one record a reply: held once before, so that
// every timed reply is an update.
void deliverAll(Host& host, const std::vector<std::vector<uint8_t>>& replies) {
    for (const auto& r : replies) host.deliverReply(_MSG_USERINFO, r);
}

BENCHMARK_DEFINE_F(RingEscorts, InterceptListOneRecordParts)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t id = 1000; id < 1000 + n; ++id)
        parts.push_back(BodyBuilder().u16(USERINFO_TAKERING_INFO).u32(70).u16(1).u32(id).str("Player").u16(40).u8(id % 6 + 1)
                            .str("Envoy").u32(600).u32(300 + id % 200).u32(900).u16(30).u8(0).u8(3).bytes());
    host->deliverReply(_MSG_USERINFO,
                       BodyBuilder().u16(USERINFO_OPEN_CONVOYRING).u8(2).u8(1).u8(3).u32(0).str("").u32(0).u32(0).str("").bytes());
    deliverAll(*host, parts);
    for (auto _ : state) deliverAll(*host, parts);
    countParts(state);
    reportRows(state, childCount(*host, "5702-14"), n);
}
BENCHMARK_REGISTER_F(RingEscorts, InterceptListOneRecordParts)->Apply(OneRecordParts);

BENCHMARK_DEFINE_F(RingEscorts, FriendListOneRecordParts)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t id = 1000; id < 1000 + n; ++id)
        parts.push_back(BodyBuilder().u16(USERINFO_FRIENDLIST).u16(1).u32(id).str("Friend").u16(40).u8(2).u32(id).bytes());
    deliverAll(*host, parts);
    for (auto _ : state) deliverAll(*host, parts);
    countParts(state);
    // The envoy window opened by its choice body, then a list of no friend: its pop-up lists every friend held.
    host->deliverReply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_CONVOYRING_INFO).str("ready").u8(2).str("").bytes());
    host->deliverReply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_FRIENDLIST).u16(0).bytes());
    reportRows(state, listItems(*host, "5701-6002-1"), n);
}
BENCHMARK_REGISTER_F(RingEscorts, FriendListOneRecordParts)->Apply(OneRecordParts);

}  // namespace
