// The damage formula and the monster add-on poll, on the stand-in host's battle and its clock.
#include "layer/dungeon/check_monster_add_ai.h"

#include "host/game/battle_manager.h"
#include "host/game/battle_message.h"
#include "host/game/table_parser.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks the damage formula and the poll mostly through the entry names the host uses, reading
// answers from LuaReCall and the actions recorded by the fighters. The base fixture loads the
// modules and gives the map a battle manager. DamageTest turns each Hit into an attacker and a
// target and asks for the damage; PollTest sets a monster against a target, fills the event
// record, moves the clock with tick and polls. The module keeps its trigger state from poll to
// poll, so the order of polls and ticks within a test is part of what is tested.
class MonsterAiTest : public LayerTest {
protected:
    void SetUp() override {
        host.settings().loadAni = kClientVersionOffset + 340;
        // ArenaUserAi and DuelTempleAi are needed because the last test calls their entries around
        // clearData.
        loadModules({"global000", "Commands", "CheckMonsterAddAi", "ArenaUserAi", "DuelTempleAi", "ArenaUserEx"});
        // Without a battle manager the poll would stop before its first event.
        host.mapLayerState().setNewBattleManager(NewBattleManager::node());
    }
    NewBattleMessage& battle() { return *NewBattleMessage::getSingleton(); }
    LuaReCall& rc() { return *LuaReCall::getSingleton(); }
    // nID carries both the argument and the answer, so an entry that gives no answer returns the
    // value passed in. The result means something for getters and the poll, not for setters.
    int64_t callWith(const std::string& entry, uint32_t id, int64_t value = 0) {
        rc().setuID(id);
        rc().setnID(value);
        call(entry);
        return rc().getnID();
    }
    void setVersion(int version) {
        // Skips the reload when the version already holds, as it does for most cases.
        if (CLIENT_VERSION() == version) return;
        host.settings().loadAni = kClientVersionOffset + version;
        // ASSERT_TRUE needs a function returning void, and a failure leaves only this function;
        // the calling test goes on.
        ASSERT_TRUE(layer->findModule("global000"));
        host.call([&] { layer->findModule("global000")->load(); });
    }
};

// ---- the damage formula

struct Hit {
    // The defaults describe a plain basic hit: a power factor of 1, no defence, no critical
    // chance. The expected answer is then ten times atk, and a case names only what it changes.
    const char* name = "";
    double atk = 0, skillAtk = 0;
    int32_t power = 1000, skillDamage = 0, bonus = 0, critRate = 0, critDmg = 0;
    int32_t def = 0, skillDef = 0, reduction = 0, resist = 0;
    uint8_t level = 1;
    int kind = BaseSkillType_Attack;
    int version = 340;
    int property = 0;
    int64_t expected = 0;
};

class DamageTest : public MonsterAiTest {
protected:
    // Adding a fighter id again reaches the fighter that is already there, so each field of a Hit
    // is written every time, defaults included; otherwise one case would leak into the next.
    // Status additions are not part of a Hit and stay as they were set.
    int64_t damage(const Hit& h, const std::string& text = "12_34") {
        setVersion(h.version);
        BattleFighter& a = battle().addFighter(12);
        a.info().nAtk = static_cast<int32_t>(h.atk);
        a.info().nSkillAtk = static_cast<int32_t>(h.skillAtk);
        a.info().nDamage = h.bonus;
        a.info().nBaojiRate = h.critRate;
        a.info().nBaojiDmg = h.critDmg;
        a.skill() = {9001, h.power, h.skillDamage};
        BattleFighter& t = battle().addFighter(34);
        t.info().nDef = h.def;
        t.info().nSkillDef = h.skillDef;
        t.info().nDefDamage = h.reduction;
        t.info().nDefBaojiRate = h.resist;
        t.info().ucLevel = h.level;
        // Written even when 0, so the invincible case does not shield the target in the cases
        // after it.
        t.setPropertyNow(h.property);
        // Sets what the battle will answer about this skill, which the formula reads differently
        // below version 335.
        battle().setSkillKind(9001, h.kind);
        rc().setText(text);
        call("CheckMonsterAddAi_getDamageValue");
        return rc().getnID();
    }
};

TEST_F(DamageTest, TheCasesOfTheFormula) {
    // At level 100 the rate is 3000/7000, so 9000 leaves 5142.86, which answers 51420. The capped
    // case would have a rate of 100000/104000, but 0.85 leaves 150 of 1000. The mixed case adds
    // 100 + 200 + 3 - 4 = 299. In the skill case 800 halves to 400 and the reduction of 500 takes
    // it below 1, so it ends at 10; the basic case with the same defence and reduction is raised
    // to 1 first and then gains 30, giving 310.
    const Hit cases[] = {
        {.name = "basic, no crit", .atk = 20, .power = 1500, .skillDamage = 5, .bonus = 2, .def = 1000, .reduction = 10, .level = 50, .expected = 210},
        {.name = "basic, crit 500", .atk = 20, .power = 1500, .skillDamage = 5, .bonus = 2, .critRate = 10001, .critDmg = 500,
         .def = 1000, .reduction = 10, .level = 50, .expected = 521},
        {.name = "level 120: 3000/9000", .atk = 9000, .def = 3000, .level = 120, .expected = 60000},
        {.name = "level 100: 3000/7000", .atk = 9000, .def = 3000, .level = 100, .expected = 51420},
        {.name = "rate capped at 0.85", .atk = 1000, .def = 100000, .level = 50, .expected = 1500},
        {.name = "skill kind, reduction after the bound", .skillAtk = 800, .skillDef = 4000, .reduction = 500, .level = 100,
         .kind = BaseSkillType_Skill, .expected = 10},
        {.name = "basic kind, reduction before the bound", .atk = 800, .skillDamage = 30, .def = 4000, .reduction = 500,
         .level = 100, .expected = 310},
        {.name = "mixed kind adds both parts", .atk = 100, .skillAtk = 200, .skillDamage = 3, .reduction = 4, .kind = 3, .expected = 2990},
        {.name = "below 335: no means skill", .atk = 100, .skillAtk = 200, .kind = 0, .version = 334, .expected = 2000},
        {.name = "below 335: yes means basic", .atk = 100, .skillAtk = 200, .kind = 1, .version = 334, .expected = 1000},
        {.name = "below 335: a skill kind is not basic", .atk = 100, .skillAtk = 200, .kind = BaseSkillType_Skill,
         .version = 334, .expected = 2000},
        {.name = "from 335: 0 is neither kind, so mixed", .atk = 100, .skillAtk = 200, .kind = 0, .version = 335, .expected = 3000},
        {.name = "above 335: 0 is mixed", .atk = 100, .skillAtk = 200, .kind = 0, .version = 336, .expected = 3000},
        {.name = "invincible-down-one", .atk = 100000, .critRate = 20000, .property = NBPropertyInvincibleDownOne, .expected = 10},
        {.name = "rate equal to resistance", .atk = 100, .critRate = 500, .critDmg = 500, .resist = 500, .expected = 1000},
        {.name = "difference of 1 never crits", .atk = 100, .critRate = 501, .critDmg = 500, .resist = 500, .expected = 1000},
        {.name = "difference above 10000 always crits", .atk = 100, .critRate = 10501, .critDmg = 500, .resist = 500, .expected = 2501},
        {.name = "57.9 gives 570", .atk = 579, .power = 100, .expected = 570},
        {.name = "57.9 critical gives 571", .atk = 579, .power = 100, .critRate = 10001, .critDmg = -1000, .expected = 571},
        {.name = "defence denominator 0 gives rate 0", .atk = 100, .def = -4000, .level = 50, .expected = 1000},
        {.name = "denominator 0 above level 100", .atk = 100, .def = -6000, .level = 120, .expected = 1000},
    };
    for (const Hit& h : cases) EXPECT_EQ(damage(h), h.expected) << h.name;
}

TEST_F(DamageTest, StatusAttributeAdditionsCount) {
    // The additions are put on the fighters first and must outlast the set-up in damage, which
    // writes the plain fields only.
    battle().addFighter(12).setStatusAttributeAdd(411, 80);  // attack 20 + 80
    battle().addFighter(34).setStatusAttributeAdd(481, 30);  // reduction 0 + 30
    // (20 + 80) - 30 = 70, with no critical hit.
    EXPECT_EQ(damage({.name = "", .atk = 20}), 700);
}

TEST_F(DamageTest, TextsThatNameNoPairAnswerTen) {
    const Hit h{.name = "", .atk = 500};
    // The good pair comes first: it puts both fighters in the battle and shows that the hit is
    // worth 5000, so the answers of 10 below come from the text alone.
    EXPECT_EQ(damage(h, "12_34"), 5000);
    // Too few parts, too many parts, an id without a fighter and a part that is no number all end
    // in the same answer.
    for (const char* text : {"12", "12_34_56", "12_99", "12_x", ""}) EXPECT_EQ(damage(h, text), 10) << text;
}

TEST_F(DamageTest, OnlyAPositiveChanceDrawsFromTheSeededGenerator) {
    // The chances are -100 and 0. Had either hit drawn a number, the next draw would be a later
    // one of the sequence and differ from the first draw after the same seed.
    host.scheduler().seed(7);
    damage({.name = "", .atk = 100, .critRate = 400, .resist = 500});
    damage({.name = "", .atk = 100, .critRate = 500, .resist = 500});
    const int64_t next = host.scheduler().random(1, 10000);
    host.scheduler().seed(7);
    EXPECT_EQ(host.scheduler().random(1, 10000), next);
}

// ---- the poll

constexpr uint32_t kMonster = 1, kTarget = 2, kAiRecord = 77;

class PollTest : public MonsterAiTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the fighters need the battle and the modules it
        // prepares.
        MonsterAiTest::SetUp();
        setVersion(340);
        BattleFighter& m = battle().addFighter(kMonster);
        // 400001 is the lowest role id that counts as a monster, and dwMonsterEvent ties the
        // fighter to the record that events fills.
        m.info() = {.idRole = 400001, .dwMonsterEvent = kAiRecord, .nMaxLife = 1000};
        m.setCurLife(1000);
        m.setAttackTarget(kTarget);
        // The target stands at a smaller x, so the monster faces direction 0 unless a test moves
        // one of them.
        m.setPosition(100, 0);
        battle().addFighter(kTarget).setPosition(50, 0);
    }
    BattleFighter& monster() { return *battle().getFighterById(kMonster); }
    // events reaches the record through this twice, once for the amount and once for the list, so
    // both calls must yield the same record.
    MonsterAddAi& record() { return CMonsterAi::getSingleton()->add(kAiRecord); }
    // The amount has to match the list because the poll goes by the amount. State in the module is
    // not reset: an event put at an index already spent would stay spent.
    void events(std::vector<MonsterAddAiEvent> list) {
        record().ucEventAmount = static_cast<uint8_t>(list.size());
        record().events = std::move(list);
    }
    // One poll; the actions it asked of the monster.
    std::vector<std::string> poll(uint32_t id = kMonster) {
        // Cleared first, so the result holds the actions of this poll alone. They are the
        // monster's own, whatever id is polled.
        monster().clearActions();
        EXPECT_EQ(callWith("CheckMonsterAddAi_checkMonsterAddAi", id), 618);
        return monster().actions();
    }
    // Compares the beginning only, so "setProperty" counts both slots while "setProperty(1,0)"
    // names one exact action.
    int count(const std::vector<std::string>& actions, const std::string& prefix) {
        return static_cast<int>(std::count_if(actions.begin(), actions.end(), [&](const std::string& a) { return a.rfind(prefix, 0) == 0; }));
    }
    CheckMonsterAddAi& ai() { return *CheckMonsterAddAi::get(); }
};

// A life-band event with action 1, no cool-down.
MonsterAddAiEvent band(int upper, int lower, int once = 0) {
    // The upper edge is the first parameter. With both times 0 the hold on slot 1 ends at the
    // moment it is set, so the event can fire again at the next poll without a tick.
    return {.nTriggerType = 1, .nTypeParam1 = upper, .nTypeParam2 = lower, .nEventType = 1, .nEventData = once};
}

TEST_F(PollTest, LifeBandEdgesAreInside) {
    events({band(500, 300)});
    // The maximum life is 1000, so a life of 300 is 30 percent, the lower edge, and 500 the upper
    // one.
    for (auto [life, fires] : {std::pair{500, true}, {300, true}, {299, false}, {501, false}, {400, true}}) {
        monster().setCurLife(life);
        EXPECT_EQ(count(poll(), "setProperty(1,0)"), fires ? 1 : 0) << life;
    }
    events({band(1000, 995)});
    monster().setCurLife(1);
    EXPECT_TRUE(poll().empty());  // 0.1 %
    // The same life of 1 now makes 100 percent and falls into the band from 99.5 to 100.
    monster().info().nMaxLife = 0;  // counts as 1: the percentage is the life times 100
    EXPECT_EQ(count(poll(), "setProperty"), 1);
}

TEST_F(PollTest, OnceOnlyLifeEventsAreSpent) {
    // The second event has data 2, which is not the once-only mark, so it fires again at the
    // second poll.
    events({band(1000, 0, 1), {.nTriggerType = 1, .nTypeParam1 = 1000, .nEventType = 2, .nEventData = 2}});
    EXPECT_EQ(poll(), (std::vector<std::string>{"setProperty(1,0)", "setProperty(2,0)"}));
    EXPECT_EQ(poll(), (std::vector<std::string>{"setProperty(2,0)"}));
}

TEST_F(PollTest, TimeAfterEntryCountsFromTheFirstPollAndFiresOnce) {
    // The clock must have left 0 before the first poll, because an entry time of 0 switches these
    // events off.
    tick(1);
    monster().setCurLife(0);  // dead at its first poll: it still gets its entry time
    // A limit of 9 firings keeps the attribute group open, so the silence at the end can only come
    // from the spent trigger.
    events({{.nTriggerType = 2, .nTypeParam1 = 5, .nEventType = 4, .nEventParam1 = 1, .nEventParam2 = 9, .nEffectType1 = 411,
             .nEffectValue1 = 3}});
    poll();
    EXPECT_DOUBLE_EQ(ai().getPlayTime(kMonster), 1);
    monster().setCurLife(1000);
    // At 5.9 s only 4.9 s have passed since the entry; the next tick completes the 5 s, and the
    // edge itself fires.
    tick(4.9);
    EXPECT_TRUE(poll().empty());
    tick(0.1);
    EXPECT_EQ(count(poll(), "addStatusAttribute(411,3)"), 1);
    tick(10);
    EXPECT_TRUE(poll().empty());
}

TEST_F(PollTest, AHeldBackTimeEventIsSpentAndAPeriodWaitsAWholePeriod) {
    tick(1);
    // All three events want slot 1. The first takes it and holds it for 2 + 8 s; the second is
    // ready at once, finds the slot held and is spent; the third begins its first period of 6 s at
    // second 1.
    events({{.nTriggerType = 1, .nTypeParam1 = 1000, .nEventType = 1, .nEventParam1 = 2000, .nEventParam2 = 8000, .nEventData = 1},
            {.nTriggerType = 2, .nTypeParam1 = 0, .nEventType = 1},
            {.nTriggerType = 3, .nTypeParam1 = 6, .nEventType = 1}});
    EXPECT_EQ(poll(), (std::vector<std::string>{"setProperty(1,2)"}));  // slot 1 held until 11 s
    tick(6);
    EXPECT_TRUE(poll().empty());  // the period ran out while held back: it starts again
    // At 11 s the slot is free again, but the second event is already spent and the third has
    // waited only 4 s since its restart at 7 s.
    tick(4);
    EXPECT_TRUE(poll().empty());
    tick(2);
    EXPECT_EQ(poll(), (std::vector<std::string>{"setProperty(1,0)"}));  // 13 s: the new period
}

TEST_F(PollTest, PeriodRestartsAndTheCycleSwitchStopsIt) {
    events({{.nTriggerType = 3, .nTypeParam1 = 10, .nEventType = 2}});
    // The first poll only starts the period.
    EXPECT_TRUE(poll().empty());
    tick(10);
    EXPECT_EQ(count(poll(), "setProperty(2,0)"), 1);
    // Half a second short of the period that began with the firing at 10 s.
    tick(9.5);
    EXPECT_TRUE(poll().empty());
    callWith("CheckMonsterAddAi_setCycleTriggerNum", kMonster, 1);
    EXPECT_EQ(callWith("CheckMonsterAddAi_getCycleTriggerNum", kMonster), 1);
    tick(20);
    EXPECT_TRUE(poll().empty());
    callWith("CheckMonsterAddAi_setCycleTriggerNum", kMonster, 0);
    // Fires at once: the switch did not move the start of the period, which by now lies 29.5 s
    // back.
    EXPECT_EQ(count(poll(), "setProperty(2,0)"), 1);
}

TEST_F(PollTest, AtMostTwentyEventsAreExamined) {
    std::vector<MonsterAddAiEvent> list;
    // Each event has its own attribute group, so no group's limit can stop a later event.
    for (int i = 0; i < 25; ++i)
        list.push_back({.nTriggerType = 1, .nTypeParam1 = 1000, .nEventType = 4, .nEventParam1 = i, .nEffectType1 = 411});
    events(list);
    // Twenty events with three additions each; the last five are not reached.
    EXPECT_EQ(count(poll(), "addStatusAttribute"), 60);
    // The poll makes an entry for every event it examines, so the size of this map shows how far
    // it went.
    EXPECT_EQ(ai().monsterInfos()->at(kMonster).nLifeTriggerTimes.size(), 20u);
}

TEST_F(PollTest, RoleIdRanges) {
    events({band(1000, 0)});
    // Both sides of each edge of the two accepted ranges.
    const std::pair<uint32_t, bool> ids[] = {{400000, false},    {400001, true},     {699999, true},
                                             {700000, false},    {999999999, false}, {1000000000, true},
                                             {3999999999u, true}, {4000000000u, false}};
    for (auto [role, inside] : ids) {
        // Only the role id changes. The fighter id, and with it the trigger state, stays the same,
        // which works because the band is not once-only.
        monster().info().idRole = role;
        EXPECT_EQ(count(poll(), "setProperty"), inside ? 1 : 0) << role;
    }
}

TEST_F(PollTest, FighterIdsAboveTwoToTheThirtyFirstKeepTheirState) {
    // Beyond the range of a signed 32-bit integer, so a signed conversion on the way would lose
    // the entry.
    const uint32_t big = 3000000001u;
    // The copy brings along role, life, target and event record, so the new fighter passes the
    // same checks as the monster.
    battle().addFighter(big) = monster();
    events({band(1000, 0, 1)});
    monster().clearActions();
    callWith("CheckMonsterAddAi_checkMonsterAddAi", big);
    EXPECT_EQ(count(battle().getFighterById(big)->actions(), "setProperty"), 1);
    EXPECT_EQ(ai().monsterInfos()->count(big), 1u);
    // State is kept by the polled fighter id; sharing a record and a role id with another fighter
    // does not mix the two.
    EXPECT_EQ(ai().monsterInfos()->count(kMonster), 0u);
}

TEST_F(PollTest, EveryStopStillAnswers618) {
    events({band(1000, 0)});
    // No id and an id without a fighter both stop before any state is made.
    EXPECT_EQ(callWith("CheckMonsterAddAi_checkMonsterAddAi", 0), 618);
    EXPECT_EQ(callWith("CheckMonsterAddAi_checkMonsterAddAi", 55), 618);
    std::static_pointer_cast<NewBattleManager>(host.mapLayerState().getNewBattleManager())->setGoStatus(true);
    EXPECT_TRUE(poll().empty());
    EXPECT_FALSE(ai().monsterInfos()->empty());  // the held battle still gave it its entry time
}

TEST_F(PollTest, ADeadTargetMakesTheFighterLookForANewOne) {
    events({band(1000, 0)});
    // The search leaves the attack target as it was, so the dead one remains and the event still
    // fires.
    battle().getFighterById(kTarget)->setStatus(4);
    EXPECT_EQ(poll(), (std::vector<std::string>{"FindNewTarget()", "setProperty(1,0)"}));  // the old one stays
    // No fighter has this id, so there is nothing to fall back on and the poll ends before its
    // events.
    monster().setAttackTarget(99);
    EXPECT_EQ(poll(), (std::vector<std::string>{"FindNewTarget()"}));  // none found: no target
}

TEST_F(PollTest, SkillAttacks) {
    host.facility<TableParser>().setMagicType(7001, {.id = 7001, .costTime = 500});
    // Fifteen attacks are asked for, of which ten are carried out.
    events({{.nTriggerType = 1, .nTypeParam1 = 1000, .nEventType = 3, .nEventParam1 = 7001, .nEventParam2 = 15}});
    const std::vector<std::string> first = poll();
    EXPECT_EQ(first.front(), "setDirection(0)");  // the target stands left of it
    EXPECT_EQ(count(first, "MonsterAttack(7001)"), 10);
    // The count goes up once for the whole action, not once for each attack.
    EXPECT_EQ(ai().getLifeTriggerNum(kMonster), 1);
    tick(5.9);  // 10 x 0.5 s + 1 s
    EXPECT_TRUE(poll().empty());
    // Exactly 6 s after the action the hold is over.
    tick(0.1);
    EXPECT_EQ(count(poll(), "MonsterAttack"), 10);
}

TEST_F(PollTest, ASkillWithoutARecordCastsInNoTime) {
    // The second event asks for no attacks but still turns the fighter, counts as an action and
    // holds its own skill.
    events({{.nTriggerType = 1, .nTypeParam1 = 1000, .nEventType = 3, .nEventParam1 = 7999, .nEventParam2 = 3},
            {.nTriggerType = 1, .nTypeParam1 = 1000, .nEventType = 3, .nEventParam1 = 7998, .nEventParam2 = 0}});
    battle().getFighterById(kTarget)->setPosition(150, 0);
    EXPECT_EQ(poll(), (std::vector<std::string>{"setDirection(1)", "MonsterAttack(7999)", "MonsterAttack(7999)",
                                                "MonsterAttack(7999)", "setDirection(1)"}));
    EXPECT_EQ(ai().getLifeTriggerNum(kMonster), 2);
    // With a cast time of 0 both holds last just the extra second.
    tick(0.99);
    EXPECT_TRUE(poll().empty());
    tick(0.01);
    EXPECT_EQ(count(poll(), "setDirection"), 2);
}

TEST_F(PollTest, AttributeGroupsFireTheirCount) {
    // Group 5 may fire three times. Group 6 has a limit of 0 and still fires once, since the limit
    // is not tested before the first firing.
    events({{.nTriggerType = 1, .nTypeParam1 = 1000, .nEventType = 4, .nEventParam1 = 5, .nEventParam2 = 3, .nEffectType1 = 411,
             .nEffectValue1 = 1, .nEffectType2 = 421, .nEffectValue2 = 2},
            {.nTriggerType = 1, .nTypeParam1 = 1000, .nEventType = 4, .nEventParam1 = 6, .nEventParam2 = 0}});
    // The unused effects are passed on as well, so each firing shows three additions.
    EXPECT_EQ(poll(), (std::vector<std::string>{"addStatusAttribute(411,1)", "addStatusAttribute(421,2)", "addStatusAttribute(0,0)",
                                                "addStatusAttribute(0,0)", "addStatusAttribute(0,0)", "addStatusAttribute(0,0)"}));
    EXPECT_EQ(count(poll(), "addStatusAttribute(411,1)"), 1);
    // The third firing of group 5, its last; group 6 is already closed.
    EXPECT_EQ(count(poll(), "addStatusAttribute"), 3);
    EXPECT_TRUE(poll().empty());
}

TEST_F(PollTest, Combos) {
    TableParser& t = host.facility<TableParser>();
    // Combo 1 has a count above 8 and casts one skill, combo 2 is cut from 5 to the three it
    // holds, and combo 3 ends at its empty second place. Combo 4 has a record with id 0, which
    // counts as none, and the event with combo 0 is never looked up.
    t.setMonsterComboMagic(1, {.id = 1, .count = 9, .magic1 = 11, .magic2 = 12, .magic3 = 13});
    t.setMonsterComboMagic(2, {.id = 2, .count = 5, .magic1 = 21, .magic2 = 22, .magic3 = 23});
    t.setMonsterComboMagic(3, {.id = 3, .count = 3, .magic1 = 31, .magic2 = 0, .magic3 = 33});
    t.setMonsterComboMagic(4, {.id = 0, .count = 3, .magic1 = 41});
    std::vector<MonsterAddAiEvent> list;
    for (int combo : {1, 2, 3, 4, 0}) list.push_back({.nTriggerType = 1, .nTypeParam1 = 1000, .nEventType = 5, .nEventParam1 = combo});
    events(list);
    const std::vector<std::string> cast{"runSkill(11)", "runSkill(21)", "runSkill(22)", "runSkill(23)", "runSkill(31)"};
    EXPECT_EQ(poll(), cast);
    EXPECT_EQ(poll(), cast);  // never spent
}

TEST_F(PollTest, SingleTreeMapsFromVersion340) {
    events({band(1000, 0)});
    host.mapInfo().setMapKind(MAPTYPE_SINGLE_TREE_MAP);
    EXPECT_TRUE(poll().empty());
    // The map is checked before the state is made, so not even the map of fighters exists.
    EXPECT_FALSE(ai().monsterInfos().has_value());
    // One version lower, the same map no longer stops the poll.
    setVersion(339);
    EXPECT_EQ(count(poll(), "setProperty"), 1);
}

TEST_F(PollTest, AccessorsAndClear) {
    events({band(1000, 0)});
    EXPECT_EQ(callWith("CheckMonsterAddAi_getPlayTime", kMonster), 0);
    callWith("CheckMonsterAddAi_setLifeTriggerNum", kMonster, 5);  // no state: nothing created
    EXPECT_FALSE(ai().monsterInfos().has_value());
    tick(3.5);
    poll();
    // The result of the call is ignored because nID holds only the whole 3 seconds; the number
    // keeps the fraction.
    callWith("CheckMonsterAddAi_getPlayTime", kMonster);
    EXPECT_DOUBLE_EQ(rc().getNumber(), 3.5);
    callWith("CheckMonsterAddAi_setLifeTriggerNum", kMonster, 5);
    EXPECT_EQ(callWith("CheckMonsterAddAi_getLifeTriggerNum", kMonster), 5);
    callWith("CheckMonsterAddAi_setPlayTime", kMonster, 0);  // stops its time-after-entry events
    EXPECT_DOUBLE_EQ(ai().getPlayTime(kMonster), 0);
    host.traceLog().clear();
    // Stops both automatic fighters first, so that clearData has something to undo.
    call("ArenaUserAi_stopAi");
    call("DuelTempleAi_stopAi");
    call("CheckMonsterAddAi_clearData");
    EXPECT_FALSE(ai().monsterInfos().has_value());
    // Both automatic fighters were reset (their stop flags gone): a poll reaches the fighter again.
    for (const char* hook : {"ArenaUserAi_checkAi", "DuelTempleAi_checkAi"}) {
        // A fresh fighter for each hook, so that the mark left by the first cannot satisfy the
        // check of the second.
        battle().removeFighters();
        battle().addFighter(2000002).info().idRole = 2000002;
        rc().setuID(2000002);
        call(hook);
        EXPECT_TRUE(battle().getFighterById(2000002)->getIsUpdateMp()) << hook;
    }
}

}  // namespace
