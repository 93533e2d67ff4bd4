// Recharge: the gift replies must be read and drawn well inside one frame (16 ms).
//   FirstChargeWindowWithTenTiers  window 4423 opened, its state and a first-charge list of 10 tiers
//                                  of 12 awards each delivered through the gift reply handler and
//                                  drawn into the four award slots; then the window closed
//   GiftListOfTenTiersToAClosedWindow  the same list read and kept while no window stands
//   VipScreenFromAReply            the VIP information reply of a level-13 hero read, screen 7019
//                                  built with its thirteen privilege pages and the full top bag,
//                                  then closed
#include "bench/bench_layer.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "layer/framework/commands.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class Recharge : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override { startLayer({"global000", "Commands", "ChargeFirst", "VIPBase"}); }

    static std::vector<uint8_t> giftList(uint32_t tiers, uint32_t awards) {
        BodyBuilder b;
        b.u16(GIFTINFO_FIRST_RECHARE_DETAIL).u8(tiers);
        for (uint32_t t = 0; t < tiers; ++t) {
            b.u8(t + 1).u32(100 + t).u32(1000 * (t + 1)).str("tier").u8(awards);
            for (uint32_t a = 0; a < awards; ++a) b.u16(1 + a % 9).u32(0).u32(10000 + 15 * a);
        }
        return b.bytes();
    }
    static std::vector<uint8_t> state() { return BodyBuilder().u16(GIFTINFO_FIRST_RECHARGE_FLAG).u32(1).u32(0).u32(0).bytes(); }
};

BENCHMARK_DEFINE_F(Recharge, FirstChargeWindowWithTenTiers)(benchmark::State& state) {
    const std::vector<uint8_t> list = giftList(10, 12), flag = Recharge::state();
    for (auto _ : state) {
        host->callEntry("ChargeFirst.showWnd");
        host->deliverReply(_MSG_GIFTINFO, flag);
        host->deliverReply(_MSG_GIFTINFO, list);
        host->call([] { removeWindowCtrlByTag(4423); });
    }
}
BENCHMARK_REGISTER_F(Recharge, FirstChargeWindowWithTenTiers)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Recharge, GiftListOfTenTiersToAClosedWindow)(benchmark::State& state) {
    const std::vector<uint8_t> list = giftList(10, 12);
    for (auto _ : state) host->deliverReply(_MSG_GIFTINFO, list);
}
BENCHMARK_REGISTER_F(Recharge, GiftListOfTenTiersToAClosedWindow)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Recharge, VipScreenFromAReply)(benchmark::State& state) {
    const std::vector<uint8_t> info =
        BodyBuilder().u16(USERINFO_VIP_INFO).u16(13).u32(1000000).u32(1000000).str("vip").u32(0).bytes();
    host->hero().setVipLev(13);
    for (auto _ : state) {
        host->deliverReply(_MSG_USERINFO, info);
        host->call([] { removeWindowCtrlByTag(7019); });
    }
}
BENCHMARK_REGISTER_F(Recharge, VipScreenFromAReply)->Unit(benchmark::kMicrosecond);

}  // namespace
