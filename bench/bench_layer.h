// What the benchmarks share: a fixture with a host on the default resource pack and a layer
// running the modules it names, and a main screen with everything on it (every unlock type open
// with an icon of its own, every third one ringed, the badges of all kinds and a sweep running,
// for a level-45 hero with money).
#pragma once

#include "host/game/bag.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/net/routing.h"
#include "host/net/stream.h"
#include "host/sys/resources.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"
#include "layer/hud/hud.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>

// ---- what a benchmark made
// Every benchmark of a list or a window says what it made, as a counter: `rows` for a list's rows,
// `nodes` or `bytes` where that is the work. When that is not what it was sent, the benchmark stops
// with an error, so that a benchmark whose work stopped happening (a module not loaded, a list left
// empty) shows as an error, never as a figure. Call it after the timing loop with what the last
// iteration made; gives whether the two agree.
inline bool reportMade(benchmark::State& state, const char* counter, size_t made, size_t sent) {
    state.counters[counter] = static_cast<double>(made);
    if (made == sent) return true;
    const std::string why = std::string(counter) + ": made " + std::to_string(made) + " where " + std::to_string(sent) + " were sent";
    state.SkipWithError(why.c_str());
    return false;
}
inline bool reportRows(benchmark::State& state, size_t made, size_t sent) { return reportMade(state, "rows", made, sent); }

class LayerBenchFixture : public benchmark::Fixture {
public:
    void TearDown(benchmark::State&) override {
        layer.reset();
        host.reset();
    }

protected:
    // `loadAni`, when given, is the host's version global the modules read as they load.
    void startLayer(std::initializer_list<const char*> modules, int loadAni = 0) {
        host = std::make_unique<Host>();
        host->loadResourcePack(LAYER_DEFAULT_RESOURCES);
        if (loadAni) host->settings().loadAni = loadAni;
        layer = std::make_unique<Layer>(*host);
        host->call([&] {
            for (const char* m : modules) layer->runModule(m);
        });
    }

    std::unique_ptr<Host> host;
    std::unique_ptr<Layer> layer;
};

// A bag item of the hero's: lying in bag place `place` (position 0), or worn by hero 1 in a worn
// position, named by its kind and id.
inline BagItem heroBagItem(uint32_t id, uint32_t type, int place, int position, uint32_t iconId, const std::string& kind) {
    BagItem item;
    item.id = id;
    item.idType = type;
    item.place = place;
    item.position = position;
    item.ownerId = position ? 1 : 0;
    item.iconId = iconId;
    item.name = kind + " " + std::to_string(id);
    return item;
}

// Fills the host and builds the screen; the main screen's module must be loaded.
inline void buildFullMainScreen(Host& host) {
    MapLayer& map = host.mapLayerState();
    int photo = 5100;
    for (const auto& t : commands::kUnlockTypes) {
        UnlockInfo r;
        r.usType = static_cast<uint32_t>(t.value);
        r.nPhoto = photo;
        r.byFlag = photo % 3 == 0 ? 1 : 0;
        map.setUnlocked(r.usType, true);
        map.setUnlockInfo(r);
        host.resources().addVirtualFile(hud::mainButtonImage(photo));
        ++photo;
    }
    Hero& hero = host.hero();
    hero.setLevel(45);
    hero.setVipLev(3);
    hero.heroInfo().dwMoney = 123456789;
    hero.heroInfo().dwEMoney = 45678;
    hero.heroInfo().dwExp = 4000;
    hero.heroInfo().dwMaxExp = 9000;
    hero.heroInfo().nPrestige = 98765;
    hero.setSweepLeaveTime(600);
    host.call([] { showUnlockMainBtn(); });
    for (uint32_t kind = 1; kind <= 4; ++kind)
        host.deliverSubMessage(LuaData_USERINFO_ICON_TIMES, BodyBuilder().u32(kind).u32(kind * 3).bytes());
}

// ---- lists sent in one-record parts
// A list that comes as one record a part, at 1,000, 4,000 and 16,000 parts: where a part costs
// more as the list it joins grows, per_part (the cost of one part) grows along the three.
inline void OneRecordParts(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
}
inline void countParts(benchmark::State& state) {
    state.counters["per_part"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
