// The main screen is rebuilt whole on every change of the open features (showUnlockMainBtn), so
// a rebuild for a hero with every feature open must stay far inside one frame (16 ms).
#include "host/game/state.h"
#include "host/host.h"
#include "host/net/routing.h"
#include "host/net/stream.h"
#include "host/sys/resources.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"
#include "layer/hud/main_screen.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Every unlock type open, each with a record of its own icon (every third one waiting, so
// rings are lit and turned off), the badges of all kinds, a sweep running.
class FullMainScreen : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        host = std::make_unique<Host>();
        host->loadResourcePack(LAYER_DEFAULT_RESOURCES);
        layer = std::make_unique<Layer>(*host);
        host->call([this] {
            for (const char* m : {"global000", "Commands", "MainInterface"}) layer->runModule(m);
        });
        MapLayer& map = host->mapLayerState();
        int photo = 5100;
        for (const auto& t : commands::kUnlockTypes) {
            UnlockInfo r;
            r.usType = static_cast<uint32_t>(t.value);
            r.nPhoto = photo;
            r.byFlag = photo % 3 == 0 ? 1 : 0;
            map.setUnlocked(r.usType, true);
            map.setUnlockInfo(r);
            host->resources().addVirtualFile(hud::mainButtonImage(photo));
            ++photo;
        }
        Hero& hero = host->hero();
        hero.setLevel(45);
        hero.setVipLev(3);
        hero.heroInfo().dwMoney = 123456789;
        hero.heroInfo().dwEMoney = 45678;
        hero.heroInfo().dwExp = 4000;
        hero.heroInfo().dwMaxExp = 9000;
        hero.heroInfo().nPrestige = 98765;
        hero.setSweepLeaveTime(600);
        host->call([] { showUnlockMainBtn(); });
        for (uint32_t kind = 1; kind <= 4; ++kind)
            host->deliverSubMessage(LuaData_USERINFO_ICON_TIMES, BodyBuilder().u32(kind).u32(kind * 3).bytes());
    }
    void TearDown(benchmark::State&) override {
        layer.reset();
        host.reset();
    }

    std::unique_ptr<Host> host;
    std::unique_ptr<Layer> layer;
};

BENCHMARK_DEFINE_F(FullMainScreen, ShowUnlockMainBtn)(benchmark::State& state) {
    for (auto _ : state) {
        host->call([] { showUnlockMainBtn(); });
        host->traceLog().clear();  // the stand-ins of unbuilt neighbours trace each call
    }
}
BENCHMARK_REGISTER_F(FullMainScreen, ShowUnlockMainBtn)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FullMainScreen, UpdateUnlockBtns)(benchmark::State& state) {
    for (auto _ : state) {
        host->call([] { updateUnlockBtns(); });
        host->traceLog().clear();
    }
}
BENCHMARK_REGISTER_F(FullMainScreen, UpdateUnlockBtns)->Unit(benchmark::kMicrosecond);

}  // namespace
