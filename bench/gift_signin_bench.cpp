// The daily sign-in: its gift list must be read and drawn well inside one frame (16 ms).
//   SignInListOfFiftyGifts  a gift list of 50 gifts (a part of 49, a last part of 1), each with
//                           three award rows, read through the gift reply handler, window 4440
//                           built with its seven gift buttons, badges and glows; then closed
//   LivenessListOfFiftyTiers  a liveness tier list of 50 tiers of six awards each read through the
//                           event-award handler, window 4438 built with its 50 pages; then closed
#include "bench/bench_layer.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "layer/framework/commands.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class SignIn : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "ChargeFirst", "TurnTable", "DailyAttend", "NewDailyAttend"});
        // The pictures of the badges, their digits, the claimed marks and the scene, which the
        // pack's manifest leaves out: without them the window leaves those nodes out.
        for (const char* p : {"qiandao/new00751.png", "img/new00444.png", "img/new00530.png", "qiandao/new00785.jpg"})
            host->resources().addVirtualFile(p);
    }
    // The gift buttons (101 to 107 of 4440-1-2) holding a child of the tag: 997 a badge, 999 a
    // glow, 998 a claimed mark.
    static size_t buttonsWith(int tag) { return holding("4440-1-2", 101, 107, tag); }

    static std::vector<uint8_t> part(uint32_t sub, uint32_t first, uint32_t gifts) {
        BodyBuilder b;
        b.u16(sub).u8(1).u32(3).u8(gifts);
        for (uint32_t g = first; g < first + gifts; ++g) {
            b.u8(g % 3).u32(g + 1).u32(700 + g).u8(3);
            for (uint32_t a = 0; a < 3; ++a) b.u16(1 + a).u32(0).u32(100 * (a + 1));
        }
        return b.bytes();
    }
};

BENCHMARK_DEFINE_F(SignIn, SignInListOfFiftyGifts)(benchmark::State& state) {
    const std::vector<uint8_t> begin = part(GIFTINFO_SEND_GIFT_INFO_BEGIN, 0, 49), end = part(GIFTINFO_SEND_GIFT_INFO_END, 49, 1);
    size_t buttons = 0, badges = 0, glows = 0, marks = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->deliverReply(_MSG_GIFTINFO, begin);
        host->deliverReply(_MSG_GIFTINFO, end);
        if (last()) {
            buttons = tagsBelow("4440-1-2", 101, 107);
            badges = buttonsWith(997);
            glows = buttonsWith(999);
            marks = buttonsWith(998);
        }
        host->call([] { removeWindowCtrlByTag(4440); });
    }
    // The first seven gifts on the buttons, each with its badge: gifts 1 and 4 (flag 1) claimable
    // and lit, gifts 2 and 5 (flag 2) claimed and marked.
    reportRows(state, buttons, 7) && reportMade(state, "badges", badges, 7) && reportMade(state, "glows", glows, 2) &&
        reportMade(state, "marks", marks, 2);
}
BENCHMARK_REGISTER_F(SignIn, SignInListOfFiftyGifts)->Unit(benchmark::kMicrosecond);

class Liveness : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "ChargeFirst", "rechargeActivit", "recharge", "NewActiveGift", "NewActiveGift1"});
    }
};

BENCHMARK_DEFINE_F(Liveness, LivenessListOfFiftyTiers)(benchmark::State& state) {
    BodyBuilder b;
    b.u16(16).u8(50);
    for (uint32_t t = 0; t < 50; ++t) {
        b.u32(83).u32(10 * (t + 1)).u32(200).u32(t < 20 ? 2 : 0).str("tier").u8(6);
        for (uint32_t a = 0; a < 6; ++a) b.u16(1 + a).u32(0).u32(5000 * (a + 1));
    }
    const std::vector<uint8_t> list = b.bytes();
    size_t pages = 0, slots = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->deliverReply(_MSG_EVENTAWARD, list);
        if (last()) {
            pages = pageCount("4438-1-4-8");
            slots = nodesBelow("4438-1-4-8", [](const ZUNode& n) { return n.kind() == NodeKind::Button; });
        }
        host->call([] { removeWindowCtrlByTag(4438); });
    }
    // A page a tier, a filled slot (its award button) an award.
    reportRows(state, pages, 50) && reportMade(state, "slots", slots, 300);
}
BENCHMARK_REGISTER_F(Liveness, LivenessListOfFiftyTiers)->Unit(benchmark::kMicrosecond);

}  // namespace
