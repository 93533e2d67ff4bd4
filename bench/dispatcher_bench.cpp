// A press on a main-screen button ends in the dispatcher (onMainBtnClick), which tries its rows in
// order. The last row is the longest way through: every earlier row is passed over first. The main
// screen stands, built for a hero with a handful of features open, as it does when the player
// presses.
#include "bench/bench_layer.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/sys/resources.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"
#include "layer/hud/hud.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class DispatcherScreen : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "MainInterface", "ActivitiesPrompted", "MainInterfaceServices"});
        MapLayer& map = host->mapLayerState();
        int photo = 5100;
        for (uint32_t type : {UNLOCK_TYPE_MAIL, UNLOCK_TYPE_HORSE, UNLOCK_TYPE_TYPE12, UNLOCK_TYPE_MEET_FAIRY,
                              UNLOCK_TYPE_FIRSTRUSHED_GIFT}) {
            UnlockInfo r;
            r.usType = type;
            r.nPhoto = photo;
            map.setUnlocked(type, true);
            map.setUnlockInfo(r);
            host->resources().addVirtualFile(hud::mainButtonImage(photo++));
        }
        host->hero().setLevel(30);
        host->call([] { showUnlockMainBtn(); });
    }
};

BENCHMARK_F(DispatcherScreen, BM_MainBtnClickLastRow)(benchmark::State& state) {
    for (auto _ : state) {
        host->call([] { onMainBtnClick(UNLOCK_TYPE_FIRSTRUSHED_GIFT); });
        host->traceLog().clear();  // so that the host's trace does not grow over the run
    }
}

}  // namespace
