/*
 * Drives whole map loads through the loading screen and compares the ordered list of host calls
 * recorded when it goes. loadFlow loads the modules at a chosen client version, loadMap stops one
 * tick before the screen goes, and teardown takes that tick and returns what was recorded. Tests
 * that expect battle actions call addBattle before the teardown. One parameterised suite varies
 * the map kind at the default version, the other keeps one mixed kind and varies the version.
 */
#include "layer/login/after_load.h"

#include "layer/guide/guide.h"

#include "host/game/battle_message.h"
#include "layer/dungeon/dungeon.h"
#include "layer/hud/hud.h"
#include "layer/login/loading_screen.h"
#include "tests/support/startup_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class AfterLoadTest : public StartupTest {
protected:
    // The default of 400 lies above the flow's gates at 340, 345 and 350, so no step is held back
    // unless a test asks for an older client.
    void loadFlow(int clientVersion = 400) {
        load({"BattleStrengthen", "LoadingScreen", "OpenAnimation", "PlotDailog"}, clientVersion);
        questOnThisMap();
    }
    // One map load with its loading screen, up to the tick before the screen goes.
    void loadMap(uint64_t kind) {
        host.mapInfo().setMapKind(kind);
        // Stores a portrait id, 5001. Without one open() returns early, and there would be no
        // window for teardown() to see go.
        reply(_MSG_STAGEHELP, BodyBuilder().u8(1).u32(5001).str(""));
        host.call([] {
            open_LoadingScreen();
            coloseWnd_LoadingScreen();
        });
        // The map is already marked as loaded, so only the minimum time still holds the screen.
        // Stopping one tick short of it leaves the closing to the next tick.
        tick(kLoadingMinimumSeconds - kLoadingTickSeconds);
        // Forgets the calls made while opening and waiting, so that teardown() returns those of
        // the closing tick alone.
        clearActions();
    }
    // The tick at which the screen goes: what the after-load flow asked for.
    // Its first step switches the fight-power numbers back on.
    std::vector<std::string> teardown() {
        EXPECT_FALSE(BattleStrengthen::getFightEffectShowEnable()) << "held off while the screen shows";
        tick(kLoadingTickSeconds);
        EXPECT_FALSE(node("8005")) << "the screen is gone";
        EXPECT_TRUE(BattleStrengthen::getFightEffectShowEnable());
        return actions();
    }
};

// setUp may be empty. It runs after the battle manager exists and before the map loads. The
// actions are compared as a whole, so an extra call or a changed order fails the case too.
struct MapCase {
    const char* name;
    uint64_t kind;
    std::function<void()> setUp;
    std::vector<std::string> actions;
};

class AfterLoadByMapKind : public AfterLoadTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(AfterLoadByMapKind, RunsTheFirstMatchingActionThenTheSpecialSkillGuide) {
    const MapCase& c = GetParam();
    loadFlow();
    addBattle();
    if (c.setUp) c.setUp();
    loadMap(c.kind);
    EXPECT_EQ(teardown(), c.actions);
}

const auto callBossBegun = [] { NewBattleMessage::getSingleton()->setCallBossBeginFight(true); };
// The server's auto-battle guide code arrived before the map: its panel holds the battle.
const auto autoFightGuideTakesOver = [] {
    ASSERT_TRUE(Layer::current()->runModule("GuidePoint"));
    GuidePoint_startByCode(guide_code::GUIDE_TYPE_AUTO_BATTLE, 0);
};
const char* const kGuide = "battle createDaZhaoGuide()";
const char* const kPlainTime = "battle setAllTime()";
// The argument is what tells the BossTime action from PlainTime in the recorded calls.
const char* const kBossTime = "battle setAllTime(1)";
// The hero heads for the first quick quest (the fixture's list).
const char* const kWalkTarget = "hero setAutoFindRoad(1010100, 30, 40, 0, 20001, 0)";
const char* const kWalk = "hero doNextFindRoad()";

// Some cases pin down precedence. TownThatIsAlsoACopy shows that the town branch returns before
// the table is read, BossMapWithABegunMark that the mark alone does not end the count-down, and
// RehearsalArena that a map with two reported kinds gives one report.
INSTANTIATE_TEST_SUITE_P(
    Maps, AfterLoadByMapKind,
    ::testing::Values(
        MapCase{"Town", MAPTYPE_BATTLE_DISABLE, {}, {"host BattleFailure()", kWalkTarget, kWalk}},
        MapCase{"TownThatIsAlsoACopy", MAPTYPE_BATTLE_DISABLE | MAPTYPE_COPYMAP, {},
                {"host BattleFailure()", kWalkTarget, kWalk}},
        MapCase{"NewbieCopy", MAPTYPE_NEWBIE_COPY, {}, {"battle setGoStatus(true)", kGuide}},
        MapCase{"BossMap", MAPTYPE_BOSS_MAP, {}, {kBossTime, kGuide}},
        MapCase{"SingleTreeMap", MAPTYPE_SINGLE_TREE_MAP, {}, {kBossTime, kGuide}},
        MapCase{"TribeBossMap", MAPTYPE_TRIBE_BOSS_MAP, {}, {kBossTime, kGuide}},
        MapCase{"SummonedBossNotBegun", MAPTYPE_CALLBOSS_MAP, {}, {kBossTime, kGuide}},
        MapCase{"SummonedBossBegun", MAPTYPE_CALLBOSS_MAP, callBossBegun,
                {kBossTime, "battle claerReviveCountDown()", kGuide}},
        MapCase{"BossMapWithABegunMark", MAPTYPE_BOSS_MAP, callBossBegun, {kBossTime, kGuide}},
        MapCase{"PassThrough", MAPTYPE_THROUGH_MAP, {}, {kPlainTime, kGuide}},
        // No before-battle story: the story dialog ends at once and its end begins the battle.
        MapCase{"Copy", MAPTYPE_COPYMAP, {}, {"host beginBattle()", kGuide}},
        MapCase{"CopyWithAutoFightGuide", MAPTYPE_COPYMAP, autoFightGuideTakesOver, {"battle setGoStatus(true)", kGuide}},
        MapCase{"OneAgainstMany", MAPTYPE_YIQIDQFIELD_MAP, {}, {kPlainTime, kGuide}},
        MapCase{"OtherMap", 0, {}, {kPlainTime, kGuide}},
        MapCase{"Arena", MAPTYPE_ARENA, {},
                {kPlainTime, kGuide, "ZUPay statisticalInterface 14 \"MAPTYPE_ARENA\""}},
        MapCase{"RehearsalArena", MAPTYPE_REHEARSE_MAP | MAPTYPE_ARENA, {},
                {kPlainTime, kGuide, "ZUPay statisticalInterface 14 \"MAPTYPE_REHEARSE_MAP\""}},
        MapCase{"CampaignWar", MAPTYPE_SYN_CAMPAIGN_WAR, {},
                {kPlainTime, kGuide, "ZUPay statisticalInterface 14 \"MAPTYPE_SYN_CAMPAIGN_WAR\""}},
        MapCase{"DrillField", MAPTYPE_YANWUFIELD_MAP, {},
                {kPlainTime, kGuide, "ZUPay statisticalInterface 14 \"MAPTYPE_YANWUFIELD_MAP\""}}),
    [](const ::testing::TestParamInfo<MapCase>& info) { return std::string(info.param.name); });

// At 339 the gate at 340 skips the boss action and the gate at 350 skips the arena report, so the
// first load records nothing. The town branch stands ahead of the version test and still runs.
TEST_F(AfterLoadTest, BelowVersion340OnlyTheLevelUpAndTheTownBranchRun) {
    loadFlow(339);
    addBattle();
    loadMap(MAPTYPE_BOSS_MAP | MAPTYPE_ARENA);
    EXPECT_EQ(teardown(), std::vector<std::string>{});
    loadMap(MAPTYPE_BATTLE_DISABLE);
    EXPECT_EQ(teardown(), (std::vector<std::string>{"host BattleFailure()", kWalkTarget, kWalk}));
}

// A copy map would otherwise reach beginBattle. With no manager, runMapKindActions returns before
// it reads the table, so the guide call is missing as well.
TEST_F(AfterLoadTest, WithoutABattleManagerNoBattleActionRuns) {
    loadFlow();
    loadMap(MAPTYPE_COPYMAP);
    EXPECT_EQ(teardown(), std::vector<std::string>{});
}

// The effect is postponed, not dropped: the first teardown leaves it pending, and the second, with
// the battle flag off, plays it.
TEST_F(AfterLoadTest, ALevelUpEffectWaitsWhileTheHeroIsInABattle) {
    load({"BattleStrengthen", "LoadingScreen", "OpenAnimation", "LevelUpAnimation"});
    host.resources().addVirtualFile("ani/lookface/1011");
    host.hero().setBatter(true);
    reply(_MSG_LEVELUP, BodyBuilder().u32(host.hero().getID()).u16(LEVELUP_HERO));
    loadMap(0);
    teardown();
    EXPECT_FALSE(node("5922")) << "still in the battle";
    EXPECT_TRUE(getIsShowLevelUpAnimation());
    host.hero().setBatter(false);
    loadMap(0);
    teardown();
    EXPECT_TRUE(node("5922")) << "played when the screen went";
}

// There is no addBattle and the map kind is 0, because the clearing depends neither on a battle
// manager nor on a boss map.
TEST_F(AfterLoadTest, TeardownClearsTheSummonedBossMarkFromVersion345) {
    loadFlow(345);
    NewBattleMessage::getSingleton()->setCallBossBeginFight(true);
    loadMap(0);
    teardown();
    EXPECT_FALSE(NewBattleMessage::getSingleton()->getCallBossBeginFight());
}

// 344 is past the gate at 340, so the boss action does run; what is absent are the two steps gated
// at 345.
TEST_F(AfterLoadTest, BelowVersion345TheSummonedBossMarkStays) {
    loadFlow(344);
    NewBattleMessage::getSingleton()->setCallBossBeginFight(true);
    addBattle();
    loadMap(MAPTYPE_CALLBOSS_MAP);
    teardown();
    EXPECT_TRUE(NewBattleMessage::getSingleton()->getCallBossBeginFight());
    EXPECT_EQ(count("battle claerReviveCountDown()"), 0) << "nor does the revive count-down end";
}

// A begun summoned-boss fight on an arena map, at each side of the flow's version gates: the battle
// actions from 340, the revive count-down's end and the mark's clearing from 345, the pvp report from 350.
struct TeardownCase {
    int version;
    std::vector<std::string> actions;
    bool markStays;
};
// googletest prints a failing parameter through this operator; without it the struct would appear
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const TeardownCase& c) { return os << "client " << c.version; }

class AfterLoadAtVersion : public AfterLoadTest, public ::testing::WithParamInterface<TeardownCase> {};
TEST_P(AfterLoadAtVersion, TheTeardownWaitsForEachStepsVersion) {
    loadFlow(GetParam().version);
    addBattle();
    // Both kinds on one map let a single load reach the boss action and the arena report, since
    // the two tables are scanned separately.
    loadMap(MAPTYPE_CALLBOSS_MAP | MAPTYPE_ARENA);
    // The mark has to be set before the closing tick, in which the flow first reads it and then
    // clears it.
    NewBattleMessage::getSingleton()->setCallBossBeginFight(true);
    EXPECT_EQ(teardown(), GetParam().actions);
    EXPECT_EQ(NewBattleMessage::getSingleton()->getCallBossBeginFight(), GetParam().markStays);
}
const std::vector<std::string> kBossActions{kBossTime, kGuide};
const std::vector<std::string> kRevived{kBossTime, "battle claerReviveCountDown()", kGuide};
const std::vector<std::string> kReported{kBossTime, "battle claerReviveCountDown()", kGuide,
                                         "ZUPay statisticalInterface 14 \"MAPTYPE_ARENA\""};
// Around each gate stand the version below, the gate itself and the one above, which exposes an
// off-by-one comparison: 344 keeps the mark, 345 clears it.
INSTANTIATE_TEST_SUITE_P(Versions, AfterLoadAtVersion,
                         ::testing::Values(TeardownCase{339, {}, true}, TeardownCase{340, kBossActions, true},
                                           TeardownCase{341, kBossActions, true}, TeardownCase{344, kBossActions, true},
                                           TeardownCase{345, kRevived, false}, TeardownCase{346, kRevived, false},
                                           TeardownCase{349, kRevived, false}, TeardownCase{350, kReported, false},
                                           TeardownCase{351, kReported, false}));

TEST_F(AfterLoadTest, TeardownShowsTheHerosOwnNodeOnTheUiRoot) {
    loadFlow();
    host.hero().setID(4711);
    auto own = ZUNode::node();
    own->setIsVisible(false);
    // The tag equals the hero's id, which is how the teardown finds this node.
    uiRoot().addChild(own, 0, 4711);
    loadMap(0);
    teardown();
    EXPECT_TRUE(own->getIsVisible());
}

TEST_F(AfterLoadTest, DrillGroundWindowsCloseFieldFirstOnlyOnTheDrillGround) {
    loadFlow();
    std::vector<int> closed;
    for (int tag : {kYanwuMainWndTag, kYanwuFieldWndTag})
        pushWindow(tag)->luaSetSelectorOnEvent([&closed](int t, int event) {
            if (event == LuaControllerEventRemoveBegan) closed.push_back(t);
        });
    host.mapInfo().setMapKind(MAPTYPE_ARENA);
    host.call([] { yanwu_removeWindow(); });
    // On another kind of map the call returns early, so both windows are still stacked.
    EXPECT_EQ(stackTags(), (std::vector<int>{kYanwuMainWndTag, kYanwuFieldWndTag}));
    host.mapInfo().setMapKind(MAPTYPE_YANWUFIELD_MAP);
    host.call([] { yanwu_removeWindow(); });
    EXPECT_EQ(stackTags(), std::vector<int>{});
    // The order follows the loop in yanwu_removeWindow, 50051 before 50050, and not the order in
    // which the tags were pushed.
    EXPECT_EQ(closed, (std::vector<int>{kYanwuFieldWndTag, kYanwuMainWndTag}));
}

}  // namespace
