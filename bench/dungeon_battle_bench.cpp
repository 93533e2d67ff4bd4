// The host polls the monster add-on rules and asks the damage formula per fighter per frame, so
// both must cost a small part of a frame:
//   MonsterPollAndDamage   one CheckMonsterAddAi_checkMonsterAddAi poll of a monster whose add-on
//                          record holds 20 events (life bands, times after entry and periods, with
//                          all five actions), then one CheckMonsterAddAi_getDamageValue call with a
//                          critical draw; the clock moves one frame per iteration
#include "bench/bench_layer.h"
#include "host/game/battle_manager.h"
#include "host/game/battle_message.h"
#include "host/game/table_parser.h"
#include "host/sys/scheduler.h"

#include <benchmark/benchmark.h>

namespace {

class DungeonBattle : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "CheckMonsterAddAi"});
        host->mapLayerState().setNewBattleManager(NewBattleManager::node());
        NewBattleMessage& battle = host->facility<NewBattleMessage>();
        BattleFighter& monster = battle.addFighter(1);
        monster.info() = {.idRole = 500001, .dwMonsterEvent = 9, .nMaxLife = 10000, .nAtk = 900, .nSkillAtk = 700,
                          .nDamage = 20, .nBaojiRate = 3000, .nBaojiDmg = 500};
        monster.setCurLife(4200);
        monster.setAttackTarget(2);
        monster.skill() = {7001, 1200, 15};
        BattleFighter& hero = battle.addFighter(2);
        hero.info() = {.idRole = 1001, .nMaxLife = 8000, .nDef = 1500, .nSkillDef = 1200, .nDefDamage = 30,
                       .nDefBaojiRate = 1000, .ucLevel = 110};
        hero.setStatusAttributeAdd(421, 100);
        host->facility<TableParser>().setMagicType(7001, {.id = 7001, .costTime = 400});
        host->facility<TableParser>().setMonsterComboMagic(3, {.id = 3, .count = 3, .magic1 = 7001, .magic2 = 7002, .magic3 = 7003});
        MonsterAddAi& ai = host->facility<CMonsterAi>().add(9);
        for (int i = 0; i < 20; ++i) {
            MonsterAddAiEvent e;
            e.nTriggerType = 1 + i % 3;
            e.nTypeParam1 = e.nTriggerType == 1 ? 800 - 10 * i : 2 + i;
            e.nTypeParam2 = e.nTriggerType == 1 ? 100 : 0;
            e.nEventType = 1 + i % 5;
            e.nEventParam1 = e.nEventType == 3 ? 7001 : e.nEventType == 5 ? 3 : e.nEventType == 4 ? i : 500;
            e.nEventParam2 = e.nEventType == 3 ? 2 : 1000;
            e.nEffectType1 = 411;
            e.nEffectValue1 = 5;
            ai.events.push_back(e);
        }
        ai.ucEventAmount = 20;
    }
};

BENCHMARK_DEFINE_F(DungeonBattle, MonsterPollAndDamage)(benchmark::State& state) {
    LuaReCall& rc = *LuaReCall::getSingleton();
    BattleFighter& monster = *host->facility<NewBattleMessage>().getFighterById(1);
    for (auto _ : state) {
        rc.setuID(1);
        host->callEntry("CheckMonsterAddAi_checkMonsterAddAi");
        rc.setText("1_2");
        host->callEntry("CheckMonsterAddAi_getDamageValue");
        benchmark::DoNotOptimize(rc.getnID());
        monster.clearActions();
        host->scheduler().advance(Scheduler::kFrame);
    }
}
BENCHMARK_REGISTER_F(DungeonBattle, MonsterPollAndDamage)->Unit(benchmark::kMicrosecond);

}  // namespace
