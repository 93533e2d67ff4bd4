// Recharge: the gift replies must be read and drawn well inside one frame (16 ms).
//   FirstChargeWindowWithTenTiers  window 4423 opened, its state and a first-charge list of 10 tiers
//                                  of 12 awards each delivered through the gift reply handler and
//                                  drawn into the four award slots; then the window closed
//   GiftListOfTenTiersToAClosedWindow  the same list read and kept while no window stands
//   RechargeTiersTwelveByTwelve    a recharge tier list of 12 tiers of 12 awards (a part of 6, a last
//                                  part of 6) read through the gift reply handler, window 4422 built
//                                  with its 12 pages and the offer 6068 above it; both closed
//   EventTiersTwelveByTwelve       an event tier list of the same size read through the event-award
//                                  handler and window 4422 built; then closed
//   VipScreenFromAReply            the VIP information reply of a level-13 hero read, screen 7019
//                                  built with its thirteen privilege pages and the full top bag,
//                                  then closed
#include "bench/bench_layer.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "layer/framework/commands.h"

#include <benchmark/benchmark.h>

#include <tuple>
#include <utility>
#include <vector>

namespace {

class Recharge : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override { startLayer({"global000", "Commands", "ChargeFirst", "VIPBase", "recharge", "CumulativeCharge", "rechargeActivit", "DayChargeFirst"}); }

    static std::vector<uint8_t> giftList(uint32_t tiers, uint32_t awards) {
        BodyBuilder b;
        b.u16(GIFTINFO_FIRST_RECHARE_DETAIL).u8(tiers);
        for (uint32_t t = 0; t < tiers; ++t) {
            b.u8(t + 1).u32(100 + t).u32(1000 * (t + 1)).str("tier").u8(awards);
            for (uint32_t a = 0; a < awards; ++a) b.u16(1 + a % 9).u32(0).u32(10000 + 15 * a);
        }
        return b.bytes();
    }
    static std::vector<uint8_t> rechargeTiers(uint32_t sub, uint32_t first, uint32_t tiers) {
        BodyBuilder b;
        b.u16(sub).u8(tiers);
        for (uint32_t t = first; t < first + tiers; ++t) {
            b.u8(t + 1).u32(100 + t).u32(1000 * (t + 1)).str("tier").u8(12);
            for (uint32_t a = 0; a < 12; ++a) b.u16(1 + a % 9).u32(0).u32(10000 + 15 * a);
        }
        return b.bytes();
    }
    static std::vector<uint8_t> eventTiers(uint32_t tiers) {
        BodyBuilder b;
        b.u16(3).u8(tiers);
        for (uint32_t t = 0; t < tiers; ++t) {
            b.u32(2).u32(1000 * (t + 1)).u32(500).str("tier").u8(12);
            for (uint32_t a = 0; a < 12; ++a) b.u16(1 + a % 9).u32(0).u32(10000 + 15 * a);
        }
        return b.bytes();
    }
    static std::vector<uint8_t> state() { return BodyBuilder().u16(GIFTINFO_FIRST_RECHARGE_FLAG).u32(1).u32(0).u32(0).bytes(); }
    // The first-charge window's four award slots (buttons 1 to 4 of 4423-1) showing an amount (1).
    static size_t firstChargeSlots() { return holding("4423-1", 1, 4, 1); }
    // Window 4422's tier pages (page box 10002-10013) and their filled award slots (a button a slot).
    static std::pair<size_t, size_t> tierPages() {
        return {pageCount("4422-10002-10013"),
                nodesBelow("4422-10002-10013", [](const ZUNode& n) { return n.kind() == NodeKind::Button && n.childByTag(1); })};
    }
};

BENCHMARK_DEFINE_F(Recharge, FirstChargeWindowWithTenTiers)(benchmark::State& state) {
    const std::vector<uint8_t> list = giftList(10, 12), flag = Recharge::state();
    size_t slots = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->callEntry("ChargeFirst.showWnd");
        host->deliverReply(_MSG_GIFTINFO, flag);
        host->deliverReply(_MSG_GIFTINFO, list);
        if (last()) slots = firstChargeSlots();
        host->call([] { removeWindowCtrlByTag(4423); });
    }
    reportRows(state, slots, 4);
}
BENCHMARK_REGISTER_F(Recharge, FirstChargeWindowWithTenTiers)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Recharge, GiftListOfTenTiersToAClosedWindow)(benchmark::State& state) {
    const std::vector<uint8_t> list = giftList(10, 12);
    for (auto _ : state) host->deliverReply(_MSG_GIFTINFO, list);
    // The list kept: the window opened afterwards shows it in its four slots.
    host->callEntry("ChargeFirst.showWnd");
    host->deliverReply(_MSG_GIFTINFO, Recharge::state());
    reportRows(state, firstChargeSlots(), 4);
}
BENCHMARK_REGISTER_F(Recharge, GiftListOfTenTiersToAClosedWindow)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Recharge, RechargeTiersTwelveByTwelve)(benchmark::State& state) {
    const std::vector<uint8_t> flag = BodyBuilder().u16(GIFTINFO_RECHARE_GIFT_FLAG).u32(7).u32(900).u32(3).bytes();
    const std::vector<uint8_t> part = rechargeTiers(GIFTINFO_RECHARE_DETAIL, 0, 6), end = rechargeTiers(GIFTINFO_RECHARE_DETAIL_END, 6, 6);
    size_t pages = 0, slots = 0, offers = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->deliverReply(_MSG_GIFTINFO, flag);
        host->deliverReply(_MSG_GIFTINFO, part);
        host->deliverReply(_MSG_GIFTINFO, end);
        if (last()) {
            std::tie(pages, slots) = tierPages();
            offers = windowsStanding(6068);
        }
        host->call([] {
            removeWindowCtrlByTag(6068);
            removeWindowCtrlByTag(4422);
        });
    }
    // A page a tier, twelve award slots a page, and the offer above the window.
    reportRows(state, pages, 12) && reportMade(state, "slots", slots, 144) && reportMade(state, "offers", offers, 1);
}
BENCHMARK_REGISTER_F(Recharge, RechargeTiersTwelveByTwelve)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Recharge, EventTiersTwelveByTwelve)(benchmark::State& state) {
    const std::vector<uint8_t> list = eventTiers(12);
    size_t pages = 0, slots = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->deliverReply(_MSG_EVENTAWARD, list);
        if (last()) std::tie(pages, slots) = tierPages();
        host->call([] { removeWindowCtrlByTag(4422); });
    }
    reportRows(state, pages, 12) && reportMade(state, "slots", slots, 144);
}
BENCHMARK_REGISTER_F(Recharge, EventTiersTwelveByTwelve)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Recharge, VipScreenFromAReply)(benchmark::State& state) {
    const std::vector<uint8_t> info =
        BodyBuilder().u16(USERINFO_VIP_INFO).u16(13).u32(1000000).u32(1000000).str("vip").u32(0).bytes();
    host->hero().setVipLev(13);
    size_t pages = 0, slots = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->deliverReply(_MSG_USERINFO, info);
        if (last()) {
            pages = pageCount("7019-16");
            slots = 0;
            for (int slot = 2; slot <= 13; ++slot) slots += childCount("7019-1", slot);
        }
        host->call([] { removeWindowCtrlByTag(7019); });
    }
    // A privilege page a VIP level, and the top bag's twelve slots (2 to 13).
    reportRows(state, pages, 13) && reportMade(state, "slots", slots, 12);
}
BENCHMARK_REGISTER_F(Recharge, VipScreenFromAReply)->Unit(benchmark::kMicrosecond);

}  // namespace
