// The arena: a fighter's poll runs per fighter per frame; the window's fill must stay well inside
// one frame.
//   FighterPoll        one ArenaUserAi_checkAi poll on the newer table: a role-1 fighter 50
//                      points off its target, idle each time, so that every poll draws a row,
//                      builds a chain and plays its first step
//   ArenaWindow      replies 12, 13 (50 opponents) and 14 (50 fights) while the window is
//                      closed, the push of window 1012 ended (its fill from the three), then closed
//   ChallengeHub       the counters reply (rows entries, five used) opens window 4427, its push
//                      ended (the fill: strips, counters, locks), then closed
//   DuelTemple         replies 48 and 49 (rows latest duels) open window 4435, its push ended (the
//                      fill), then closed
#include "bench/bench_layer.h"
#include "host/game/battle_manager.h"
#include "host/game/battle_message.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "host/net/transport.h"
#include "host/sys/scheduler.h"
#include "layer/arena/arena.h"
#include "layer/framework/commands.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Arena : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "ArenaController", "ArenaUserAi"});
        host->hero().setID(1000001);
    }
};

BENCHMARK_DEFINE_F(Arena, FighterPoll)(benchmark::State& state) {
    host->mapLayerState().setNewBattleManager(NewBattleManager::node());
    NewBattleMessage& battle = *NewBattleMessage::getSingleton();
    BattleFighter& hero = battle.addFighter(1000001);
    hero.info().idRole = 1000001;
    hero.setPosition(100, 100);
    hero.setPosZ(100);
    BattleFighter& foe = battle.addFighter(2000001);
    foe.info().idRole = 2000001;
    foe.info().nLookface = 111010;
    foe.setPosition(150, 100);
    host->reCall().setuID(2000001);
    host->scheduler().advance(1);  // past the stand deadline 0 a fresh module holds
    host->traceLog().clear();
    size_t acted = 0;
    for (auto _ : state) {
        foe.setActionCount(0);
        foe.setIsWalk(false);
        host->callEntry("ArenaUserAi_clearData");
        host->callEntry("ArenaUserAi_checkAi");
        acted += foe.actions().size();
        foe.clearActions();
        host->traceLog().clear();
    }
    if (acted == 0) state.SkipWithError("the fighter never acted");
}
BENCHMARK_REGISTER_F(Arena, FighterPoll)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Arena, ArenaWindow)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    const std::vector<uint8_t> rank =
        BodyBuilder().u16(12).u32(57).u32(3).u32(120).u32(4).str("50 gold").u32(3600).u32(310001).u32(1).bytes();
    BodyBuilder players;
    players.u16(13).u8(n);
    for (uint32_t i = 0; i < n; ++i) players.u32(2000001 + i).str("Player " + std::to_string(i)).u16(40).u32(10 + i).str("").u32(111010);
    BodyBuilder fights;
    fights.u16(14).u8(50);
    for (uint32_t i = 0; i < 50; ++i) fights.u32(i).str("1 h ago").u8(i % 2).u32(9).str("Foe").u8(1).u32(5).u32(4);
    const std::vector<uint8_t> playerBody = players.bytes(), fightBody = fights.bytes();
    size_t cards = 0, shownFights = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->deliverReply(_MSG_ARENA, rank);
        host->deliverReply(_MSG_ARENA, playerBody);
        host->deliverReply(_MSG_ARENA, fightBody);
        host->scheduler().advance(1);
        if (last()) {
            cards = childCount("1012-3-21", 101);
            shownFights = listItems("1012-30");
        }
        host->call([] { removeWindowCtrlByTag(kArenaWndTag); });
        host->scheduler().advance(Scheduler::kFrame);
        host->senderState().clearSent();
    }
    // An opponent card for each player sent; of the fights the window shows the last four.
    reportRows(state, cards, n) && reportMade(state, "fights", shownFights, 4);
}
BENCHMARK_REGISTER_F(Arena, ArenaWindow)->Arg(50)->Arg(1)->Unit(benchmark::kMicrosecond);

class ArenaScreens : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "ImageNumbers", "ArenaController", "challengeView",
                    "DuelTemple"});
        host->hero().setID(1000001);
        host->settings().loadAni = 345 + 175;
    }
    // The hub's columns (pictures 5 to 9 on panel 2) that hold a counter: the box (tag 1) or the
    // lower row (tag 2).
    static size_t columnsCounted() {
        return holding("4427-2", 5, 9, [](const ZUNode& picture) { return picture.childByTag(1) || picture.childByTag(2); });
    }
};

BENCHMARK_DEFINE_F(ArenaScreens, ChallengeHub)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    BodyBuilder b;
    b.u16(1).u32(n);
    for (uint32_t i = 0; i < n; ++i) b.u32(i % 20).u32(3).u32(1);
    const std::vector<uint8_t> body = b.bytes();
    size_t counted = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->deliverReply(_MSG_INSTANCE_MENU, body);
        host->scheduler().advance(1);
        if (last()) counted = columnsCounted();
        host->call([] { removeWindowCtrlByTag(4427); });
        host->scheduler().advance(Scheduler::kFrame);
    }
    // The hub's five columns each show the counters of their entry; entries past five go unshown.
    reportRows(state, counted, std::min<size_t>(n, 5));
}
BENCHMARK_REGISTER_F(ArenaScreens, ChallengeHub)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(ArenaScreens, DuelTemple)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    const std::vector<uint8_t> own =
        BodyBuilder().u16(48).u32(1000001).str("Ann").u32(45).u8(2).u32(120).u32(500).str("Knight").u32(8).u32(3).u32(1).u32(6).u32(0).u32(12).bytes();
    BodyBuilder duels;
    duels.u16(49).u8(n);
    for (uint32_t i = 0; i < n; ++i) duels.u32(i).str("1 h ago").u8(1).u32(9).str("Foe " + std::to_string(i)).u8(i % 2).u32(0).u32(0);
    const std::vector<uint8_t> duelBody = duels.bytes();
    size_t shown = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->callEntry("DuelTemple_isFight");
        host->call([] { DuelTemple_sendHeroData(); });
        host->deliverReply(_MSG_ARENA, own);
        host->deliverReply(_MSG_ARENA, duelBody);
        host->scheduler().advance(1);
        if (last()) shown = listItems("4435-20-23");
        host->call([] { removeWindowCtrlByTag(4435); });
        host->scheduler().advance(Scheduler::kFrame);
        host->senderState().clearSent();
    }
    reportRows(state, shown, n);
}
BENCHMARK_REGISTER_F(ArenaScreens, DuelTemple)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
