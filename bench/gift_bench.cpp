// The reward hall: each rebuild and window build must stay under 50 µs at 50 rows and 2 µs a row
// beyond.
//   RefreshAllAwards   GetPriceRefreshForC with the hall open and every award type unlocked with a
//                      row (the fifteen types, the gift code, a download row and both gift panels:
//                      19 rows, the most the award list can hold)
//   OpenAndFill        showGetPriceWnd and init, the same awards (the window closed again outside
//                      the timing)
#include "bench/bench_layer.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/gift/gift.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

struct Kind {
    uint32_t type;
    int32_t photo;
    uint8_t flag;
};
constexpr std::array<Kind, 15> kAwards = {{{UNLOCK_TYPE_MOODS_GIFT, 5054, 1},
                                           {UNLOCK_TYPE_FRIENDS_GIFT, 5055, 2},
                                           {UNLOCK_TYPE_TIRNED_AWARD, 5052, 2},
                                           {UNLOCK_TYPE_TYPE1, 5045, 1},
                                           {UNLOCK_TYPE_VIP_GIFT, 5043, 1},
                                           {UNLOCK_TYPE_ARENA_GIFT, 5044, 1},
                                           {UNLOCK_TYPE_ADDUP_ONLINE_GIFT, 5036, 2},
                                           {UNLOCK_TYPE_RECHARGE_GIFT, 5001, 1},
                                           {UNLOCK_TYPE_TYPE2, 5029, 2},
                                           {UNLOCK_TYPE_SEVEN_GIFT, 5022, 1},
                                           {UNLOCK_TYPE_SIGN_IN, 5059, 2},
                                           {UNLOCK_TYPE_ACHIEVE_AWARD, 5057, 1},
                                           {UNLOCK_TYPE_TRIBE_GIFT, 5046, 1},
                                           {UNLOCK_TYPE_SOCIATY_WAR_AWARD, 5066, 3},
                                           {UNLOCK_TYPE_LEVGIFT, 5070, 1}}};

class RewardHall : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "MainInterface", "ChargeFirst",
                    "GetPrice"},
                   175 + 360);
        host->hero().setLevel(45);
        for (const Kind& k : kAwards) {
            host->mapLayerState().setUnlocked(k.type, true);
            UnlockInfo r;
            r.usType = k.type;
            r.nPhoto = k.photo;
            r.byFlag = k.flag;
            r.dwTimeCountDown = 600;
            r.nNum = 3;
            r.nTotal = 7;
            r.idItemType = 5;
            host->mapLayerState().setUnlockInfo(r);
        }
        host->mapLayerState().setUnlocked(UNLOCK_TYPE_SHARE, true);
        host->deliverSubMessage(LuaData_USERINFO_SCALE_AWARD, BodyBuilder().u8(0).bytes());
        host->deliverReply(_MSG_GIFTINFO, BodyBuilder().u16(GIFTINFO_WUTWILL_TIRED).u8(1).bytes());
    }
    void open() {
        host->call([] {
            GetPrice::showGetPriceWnd();
            GetPrice::init();
        });
    }
};

BENCHMARK_DEFINE_F(RewardHall, RefreshAllAwards)(benchmark::State& state) {
    open();
    for (auto _ : state) host->call([] { GetPriceRefreshForC(); });
    reportRows(state, listItems("11003-1"), 19);
}
BENCHMARK_REGISTER_F(RewardHall, RefreshAllAwards)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(RewardHall, OpenAndFill)(benchmark::State& state) {
    size_t rows = 0;
    for (auto _ : state) {
        open();
        state.PauseTiming();
        rows = listItems("11003-1");
        host->call([] { POP_TOP_CTRL(); });
        state.ResumeTiming();
    }
    reportRows(state, rows, 19);
}
BENCHMARK_REGISTER_F(RewardHall, OpenAndFill)->Unit(benchmark::kMicrosecond);

}  // namespace
