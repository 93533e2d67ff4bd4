// The automatic arena fighter on the stand-in host's battle, the fake clock, a seeded generator
// and draws handed to the host.
#include "layer/arena/arena_user_ai.h"
#include "tests/support/case_version.h"

#include "host/game/battle_manager.h"
#include "host/game/battle_message.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/sys/device.h"
#include "layer/arena/arena.h"
#include "layer/framework/game_values.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

constexpr uint32_t kHero = 1000001, kFoe = 2000002;

class FighterTest : public LayerTest {
protected:
    void SetUp() override { start(340); }
    void start(int version) {
        host.settings().loadAni = kClientVersionOffset + version;
        loadModules({"global000", "GlobalDefine", "Commands", "ArenaUserAi"});
        host.hero().setID(kHero);
        host.mapLayerState().setNewBattleManager(NewBattleManager::node());
        host.mapLayerState().setCellSize({10, 10});
        host.mapLayerState().setContentSize({330, 200});
        host.scheduler().seed(7);
        hero().setPosition(100, 100);
        hero().setPosZ(100);
        hero().setStatus(3);
        foe().info().idRole = kFoe;
        foe().info().nLookface = 111010;
        foe().setPosition(200, 100);
        tick(1);
    }
    NewBattleMessage& battle() { return *NewBattleMessage::getSingleton(); }
    BattleFighter& hero() {
        BattleFighter& f = battle().addFighter(kHero);
        f.info().idRole = kHero;
        return f;
    }
    BattleFighter& foe() { return battle().addFighter(kFoe); }
    ArenaUserAi& ai() { return *layer->module<ArenaUserAi>(); }
    // Gives the foe skills: each id's record has the type, MP cost and cool-down.
    void skills(const std::vector<std::array<int64_t, 4>>& list) {
        foe().info().magics.clear();
        for (const auto& [id, type, mp, cool] : list) {
            MagicTypeRecord r{};
            r.id = static_cast<uint32_t>(id);
            r.type = static_cast<uint32_t>(type);
            r.use_mp = static_cast<int32_t>(mp);
            r.cool_down = static_cast<int32_t>(cool);
            host.facility<TableParser>().setMagicType(static_cast<uint32_t>(id), r);
            foe().info().magics.push_back(id);
        }
        foe().info().ucMagicAmount = static_cast<uint8_t>(list.size());
    }
    int64_t poll(uint32_t id = kFoe) {
        LuaReCall::getSingleton()->setuID(id);
        call("ArenaUserAi_checkAi");
        return LuaReCall::getSingleton()->getnID();
    }
    Texts actions() {
        Texts out = foe().actions();
        foe().clearActions();
        return out;
    }
    std::vector<int64_t> chain() { return ai().m_useAiData ? ai().m_useAiData->steps : std::vector<int64_t>{}; }
};

TEST_F(FighterTest, PollsThatDoNothingStillAnswer618) {
    EXPECT_EQ(poll(0), 618);
    EXPECT_EQ(poll(kHero), 618);
    EXPECT_FALSE(ai().m_roleInfos) << "no state for the hero's own fighter";
    battle().addFighter(5).info().idRole = 5;  // a monster
    EXPECT_EQ(poll(5), 618);
    EXPECT_TRUE(battle().getFighterById(5)->getIsUpdateMp());
    EXPECT_EQ(battle().getFighterById(5)->getCurMp(), 0) << "no MP for a non-player";
    call("ArenaUserAi_stopAi");
    EXPECT_EQ(poll(), 618);
    EXPECT_EQ(foe().getCurMp(), 0);
    EXPECT_TRUE(actions().empty());
    call("ArenaUserAi_clearData");
    EXPECT_EQ(poll(), 618);
    EXPECT_EQ(foe().getCurMp(), 3) << "the first poll after a reset regenerates";
}

TEST_F(FighterTest, BandsAndMpDecideTheEligibleRows) {
    // Distance 100 across, 0 up: rows 1 (0-120) and 2, 7, 8, 10, 12 (80-240) fit; the 101005 skill is
    // too dear, so only row 1 is eligible and the chain is the four normal attacks.
    skills({{101005001, 101005, 50, 0}, {101006001, 101006, 0, 0}});
    poll();
    EXPECT_EQ(chain(), (std::vector<int64_t>{101001001, 101002001, 101003001, 101004001}));
    EXPECT_EQ(actions(), (Texts{"setDirection(0)", "MonsterAttack(101001001)"})) << "the first step in the same poll";
    EXPECT_EQ(ai().m_actIndex, 1);
    // With the content scale factor 2 the bands halve: at 100 points only the 0-240 pixel rows fit.
    setContentScaleFactor(2);
    ai().load();
    setContentScaleFactor(1);
    call("ArenaUserAi_clearData");
    foe().setActionCount(0);
    foe().setCurMp(100);
    foe().setPosition(160, 100);  // 60 points: 120 pixels
    int sawSkill = 0;
    for (int i = 0; i < 20; ++i) {
        call("ArenaUserAi_clearData");
        foe().setActionCount(0);
        foe().setCurMp(100);
        poll();
        if (!chain().empty() && chain().front() == 101005001) ++sawSkill;
    }
    EXPECT_GT(sawSkill, 10) << "the weight-100 rows of the 80-240 band are drawn far more often";
}

TEST_F(FighterTest, WeightOneRowIsDrawnOnlyOnADrawOfOne) {
    skills({{101005001, 101005, 0, 0}});
    foe().setCurMp(100);
    // At 100 across, row 1 (weight 1) and rows 2, 7 (30), 8, 10, 12 (100 each, all start with 101005).
    int normals = 0;
    for (int seed = 0; seed < 200; ++seed) {
        host.scheduler().seed(static_cast<uint32_t>(seed));
        call("ArenaUserAi_clearData");
        foe().setActionCount(0);
        tick(1);
        poll();
        if (!chain().empty() && chain().front() == 101001001) ++normals;
    }
    EXPECT_LT(normals, 5);
}

TEST_F(FighterTest, TheDrawPicksTheRowWhoseRunningWeightFirstReachesIt) {
    // 100 across, 0 up, every skill free: role type 1's rows 1 (weight 1), 2 (100), 7 (30), 8, 10
    // and 12 (100 each) are eligible, 431 in all.
    skills({{101005001, 101005, 0, 0}, {101006001, 101006, 0, 0}, {101007001, 101007, 0, 0},
            {101008001, 101008, 0, 0}, {101009001, 101009, 0, 0}});
    const std::vector<int64_t> normals{101001001, 101002001, 101003001, 101004001};
    const auto with = [&normals](std::vector<int64_t> head, std::vector<int64_t> tail) {
        head.insert(head.end(), normals.begin(), normals.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const std::vector<int64_t> row2{101005001, 101006001, 101005001, 101006001}, row7{101005001};
    const std::vector<int64_t> row8 = with({101005001, 101006001}, {101008001});
    const std::vector<int64_t> row10 = with({101005001, 101006001}, {101008001, 101007001});
    const std::vector<int64_t> row12 = with({101005001, 101006001}, {101008001, 101009001});
    const struct {
        int64_t draw;
        std::vector<int64_t> chain;
    } cases[] = {{1, normals}, {2, row2},   {101, row2},  {102, row7},  {131, row7}, {132, row8},
                 {231, row8},  {232, row10}, {331, row10}, {332, row12}, {431, row12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        call("ArenaUserAi_clearData");
        foe().setActionCount(0);
        tick(1);
        host.scheduler().handDraws({c.draw});
        poll();
        EXPECT_EQ(host.scheduler().handedDraws(), 0u) << "one draw a chain";
        EXPECT_EQ(chain(), c.chain);
    }
    // The draw runs from 1 to the weights' sum: a draw handed past it is taken as 431.
    host.traceLog().clear();
    call("ArenaUserAi_clearData");
    foe().setActionCount(0);
    tick(1);
    host.scheduler().handDraws({432});
    poll();
    EXPECT_EQ(chain(), row12);
    ASSERT_FALSE(host.traceLog().empty());
    EXPECT_EQ(host.traceLog().front(), "scheduler: handed draw 432 is outside 1 to 431, taken as 431");
    // The 101005 skill cooling: row 1 alone is eligible, the draw runs from 1 to 1.
    ai().m_roleInfos->at(kFoe).skillCoolTime[101005001] = host.scheduler().now() + 100;
    ai().m_useAiData.reset();
    foe().setActionCount(0);
    tick(1);
    host.traceLog().clear();
    host.scheduler().handDraws({2});
    poll();
    EXPECT_EQ(chain(), normals);
    ASSERT_FALSE(host.traceLog().empty());
    EXPECT_EQ(host.traceLog().front(), "scheduler: handed draw 2 is outside 1 to 1, taken as 1");
}

TEST_F(FighterTest, ChainGoesOnOnlyWhileTheTargetIsDownInStatus3) {
    skills({});
    poll();
    ASSERT_EQ(chain().size(), 4u);
    actions();
    poll();
    EXPECT_TRUE(actions().empty()) << "the actor is still busy";
    foe().setActionCount(0);
    tick(1);
    poll();
    EXPECT_EQ(actions(), (Texts{"setDirection(0)", "MonsterAttack(101002001)"}));
    foe().setActionCount(0);
    hero().setStatus(0);
    tick(1);
    poll();
    EXPECT_TRUE(chain().empty()) << "target not in status 3: dropped";
    EXPECT_EQ(ai().m_actIndex, 0);
    // An invincible actor plays on.
    hero().setStatus(3);
    foe().setActionCount(0);
    tick(1);
    poll();
    foe().setActionCount(0);
    foe().setPropertyNow(1);
    hero().setStatus(0);
    actions();
    tick(1);
    poll();
    EXPECT_EQ(actions(), (Texts{"setDirection(0)", "MonsterAttack(101002001)"}));
}

TEST_F(FighterTest, StandStepHoldsEveryPollForSevenTenths) {
    foe().info().nLookface = 131010;  // role type 3: row 25 is the normal attacks and a stand step
    skills({});
    foe().setPosition(150, 100);
    poll();
    ASSERT_EQ(chain(), (std::vector<int64_t>{103001001, 103002001, 103003001, 103004001, 0}));
    for (int i = 0; i < 4; ++i) {
        foe().setActionCount(0);
        tick(0.1);
        poll();
    }
    EXPECT_EQ(ai().m_actIndex, 5);
    ASSERT_TRUE(ai().m_standTime);
    const int mp = foe().getCurMp();
    tick(0.5);
    poll();
    EXPECT_EQ(foe().getCurMp(), mp) << "held: not even MP";
    tick(0.3);
    poll();
    EXPECT_TRUE(chain().empty()) << "complete";
}

TEST_F(FighterTest, MpRisesOncePerClockStep) {
    hero().setStatus(0);
    skills({});
    battle().addFighter(2000003).info().idRole = 2000003;
    poll();
    EXPECT_EQ(foe().getCurMp(), 3);
    poll(2000003);
    EXPECT_EQ(battle().getFighterById(2000003)->getCurMp(), 0) << "the clock has not moved";
    tick(0.5);
    poll(2000003);
    EXPECT_EQ(battle().getFighterById(2000003)->getCurMp(), 3);
}

TEST_F(FighterTest, DodgeStepsAndItsFiveFailures) {
    // The target goes down at x 10 cells, depth 16 cells: more room below and to the right.
    hero().setPosition(100, 0);
    hero().setPosZ(160);
    hero().setStatus(4);
    foe().setPosition(120, 150);
    poll();
    EXPECT_EQ(ai().m_upOrDown, true);
    EXPECT_EQ(ai().m_leftOrRight, false);
    EXPECT_EQ(actions(), (Texts{"moveToPosition(140,130)"}));
    // Nothing valid: vertical alone, horizontal alone, the other vertical, the other horizontal,
    // then it stands.
    foe().setPositionRule([](ZUPointXY) { return false; });
    for (int i = 1; i <= 6; ++i) {
        tick(1);
        poll();
        EXPECT_EQ(ai().m_failTime, std::min(i, 5)) << i;
    }
    EXPECT_EQ(ai().m_upOrDown, std::nullopt);
    EXPECT_EQ(ai().m_leftOrRight, true);
    // The target is up: the dodge memory is forgotten.
    hero().setStatus(3);
    tick(1);
    poll();
    EXPECT_FALSE(ai().m_failTime);
    EXPECT_FALSE(ai().m_ptDown);
}

TEST_F(FighterTest, NoRowAtAllWalksToTheTarget) {
    foe().info().nLookface = 999;
    foe().setPosition(300, 100);
    poll();
    EXPECT_EQ(actions(), (Texts{"moveToPosition(100,100)"}));
}

class OlderFighterTest : public FighterTest {
protected:
    void SetUp() override { start(330); }
};

TEST_F(OlderFighterTest, HighestPriorityRunIsPickedAndTheDrawPausesSkills) {
    ASSERT_TRUE(ai().older());
    foe().setPosition(150, 100);
    skills({{101006001, 101006, 10, 0}, {101009001, 101009, 10, 0}, {101007001, 101007, 10, 0}});
    foe().setCurMp(20);  // below 50: no draw
    poll();
    EXPECT_EQ(actions(), (Texts{"setDirection(0)", "MonsterAttack(101009001)"})) << "priority 3 heads the list";
    EXPECT_EQ(foe().getCurMp(), 13);
    // No skill left (all cooling or too dear): the normal attacks in turn.
    foe().setActionCount(0);
    foe().setCurMp(0);
    tick(1);
    poll();
    EXPECT_EQ(actions(), (Texts{"setDirection(0)", "MonsterAttack(101001001)"}));
    EXPECT_EQ(ai().m_actIndex, 2);
}

// The older fighter below client version 331: the skill of the highest priority first (101009);
// from 331 the newer choice takes another (101007).
class FighterAtVersion : public FighterTest, public ::testing::WithParamInterface<VersionGateCase> {
protected:
    void SetUp() override { start(GetParam().version); }
};
TEST_P(FighterAtVersion, TheOlderFighterBelowVersion331) {
    foe().setPosition(150, 100);
    skills({{101006001, 101006, 10, 0}, {101009001, 101009, 10, 0}, {101007001, 101007, 10, 0}});
    foe().setCurMp(20);
    poll();
    EXPECT_EQ(actions(), (Texts{"setDirection(0)", GetParam().open ? "MonsterAttack(101007001)" : "MonsterAttack(101009001)"}));
}
INSTANTIATE_TEST_SUITE_P(Versions, FighterAtVersion,
                         ::testing::Values(VersionGateCase{330, false}, VersionGateCase{331, true}, VersionGateCase{332, true}));

TEST_F(OlderFighterTest, TheEightyInAHundredDrawPausesASkillAndThePickIsUniformOverTheLeadingRun) {
    foe().setPosition(150, 100);  // 50 across, 0 up: 101006, 101007 (priority 2) and 101009 (3) fit
    skills({{101006001, 101006, 10, 0}, {101009001, 101009, 10, 0}, {101007001, 101007, 10, 0}});
    // MP 60: each candidate is drawn for; 80 passes, 81 fails and pauses 101009 for 3 s. The list
    // is 101006, 101007 (both priority 2), and the second draw of the pick takes 101007.
    foe().setCurMp(57);  // 60 with the poll's regeneration
    host.scheduler().handDraws({80, 81, 80, 2});
    poll();
    EXPECT_EQ(host.scheduler().handedDraws(), 0u);
    EXPECT_EQ(actions(), (Texts{"setDirection(0)", "MonsterAttack(101007001)"}));
    EXPECT_DOUBLE_EQ(ai().m_roleInfos->at(kFoe).skillCoolTime.at(101009001), host.scheduler().now() + 3);
    // Two skills of priority 3 lead: the pick is a draw from 1 to 2 over them (MP 49: no 80 % draw).
    skills({{101009001, 101009, 1, 0}, {101009002, 101009, 1, 0}, {101006001, 101006, 1, 0}});
    for (const auto& [handed, cast] : {std::pair{1, "MonsterAttack(101009001)"}, {2, "MonsterAttack(101009002)"}}) {
        call("ArenaUserAi_clearData");
        foe().setActionCount(0);
        foe().setCurMp(46);
        tick(1);
        host.scheduler().handDraws({handed, 3});
        poll();
        EXPECT_EQ(actions(), (Texts{"setDirection(0)", cast}));
        EXPECT_EQ(host.scheduler().handedDraws(), 1u) << "a single draw, from 1 to 2";
        host.scheduler().random(1, 1);  // spends the spare value
    }
}

}  // namespace

namespace {

class FighterVariantsTest : public FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        loadModules({"DuelTempleAi", "ArenaUserEx"});
    }
    int64_t pollHook(const std::string& hook, uint32_t id) {
        LuaReCall::getSingleton()->setuID(id);
        call(hook);
        return LuaReCall::getSingleton()->getnID();
    }
};

TEST_F(FighterVariantsTest, DuelTempleDodgesFromRowTenAndKeepsItsOwnState) {
    // Downed at depth 14 cells: the duel fighter steps down (4 rows each way), the arena one up.
    hero().setPosition(100, 0);
    hero().setPosZ(140);
    hero().setStatus(4);
    foe().setPosition(120, 150);
    EXPECT_EQ(pollHook("DuelTempleAi_checkAi", kFoe), 618);
    EXPECT_EQ(layer->module<DuelTempleAi>()->m_upOrDown, true);
    EXPECT_FALSE(ai().m_ptDown) << "the arena fighter's state is its own";
    poll();
    EXPECT_EQ(ai().m_upOrDown, false);
    EXPECT_EQ(pollHook("DuelTempleAi_checkAi", kHero), 618);
}

TEST_F(FighterVariantsTest, TheSecondArenaHookAnswersItsCodes) {
    battle().addFighter(5).info().idRole = 5;  // a monster
    call("ArenaUserEx_stopAi");
    const std::pair<uint32_t, int64_t> cases[] = {{0, 213}, {777, 618}, {5, 213}, {kFoe, 618}, {kHero, 618}};
    for (const auto& [id, code] : cases) EXPECT_EQ(pollHook("ArenaUserEx_checkAi", id), code) << id;
    EXPECT_FALSE(foe().getIsUpdateMp());
    EXPECT_TRUE(actions().empty());
}

}  // namespace
