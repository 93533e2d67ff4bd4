// The guides' tag paths on the real screens: the whole module list started on a main screen with
// every feature open, each window the pointer guides and the beginner guides lead into opened as
// the player and the server open it, and every path a pointer-guide list or a beginner step table
// names looked for there. The step runners' own tests build controls where the paths say; these
// tables are what tie those paths to the screens.
#include "fuzz/screen_world.h"
#include "host/game/battle_manager.h"
#include "host/game/quest_manager.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/item_tip.h"
#include "host/kit/widgets.h"
#include "host/net/routing.h"
#include "layer/dungeon/dungeon.h"
#include "layer/equipment/equipment.h"
#include "layer/framework/commands.h"
#include "layer/gift/gift.h"
#include "layer/guide/beginner_steps.h"
#include "layer/guide/guide_point_fixture.h"
#include "layer/hud/hud.h"
#include "layer/lottery/lottery.h"
#include "layer/skill/skill.h"
#include "tests/support/harness.h"
#include "tests/support/world_events.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

class GuideScreenTest;

// A path as a guide list names it, and what its runner adds to it (an enemy's id).
struct Named {
    const char* entry;
    const char* added = "";
};

// A window the guides point into, opened in the state that builds the named controls.
struct GuideScreen {
    const char* name;
    int version;                        // the client version the screen is opened at
    void (*open)(GuideScreenTest&);     // what the player and the server do to bring it up
    NodePtr (*below)();                 // the node the runner looks the paths up below; null: the UI root
    std::vector<Named> paths;
};

void PrintTo(const GuideScreen& s, std::ostream* os) { *os << s.name; }

constexpr uint32_t kHero = 7;  // the hero of the started main screen

// The pointer-guide fixture's helpers on a host started as a player's session is: the whole module
// list on a main screen with every feature open, at a client version.
class StartedMainScreen : public PointerGuideTest {
public:
    void SetUp() override { start(400); }

protected:
    void start(int version) {
        screens::Start start;
        start.level = 20;
        screens::prepare(host, start);
        host.settings().loadAni = version + 175;
        startLayer();
        screens::buildMainScreen(host);
        ASSERT_TRUE(node("5918-5932-1010")) << "the main screen stands";
    }
};

class GuideScreenTest : public StartedMainScreen, public ::testing::WithParamInterface<GuideScreen> {
public:
    void SetUp() override { start(GetParam().version); }

    using LayerTest::node;
    using LayerTest::page;
    using LayerTest::press;
    using LayerTest::reply;
    using LayerTest::run;
    using LayerTest::subMessage;
    using LayerTest::tick;
    using PointerGuideTest::hero;
    using PointerGuideTest::putInBag;
    Host& world() { return host; }
};

// The items the bag lists look for, where the bag holds them: the level-1 gift on the second page
// (its list names its cell by page and place within the page, as every other list does), the
// growth gift, the ruby and the rune stone beyond the first page, the older inlay chest on it.
struct Placed {
    uint32_t id, type;
    int place;
};
const Placed kBagItems[] = {
    {1, 3461000140u, 18}, {2, 3461000143u, 29}, {3, 3900110001u, 21}, {4, 3461000141u, 5}, {5, 3801300000u, 40},
};

// ---- the openings

void nothing(GuideScreenTest&) {}
void rewardButton(GuideScreenTest& t) { t.press("5918-5932-1010"); }
void activityButton(GuideScreenTest& t) { t.press("5918-5932-10111"); }

void challengeHub(GuideScreenTest& t) {
    t.press("5918-5932-6");
    BodyBuilder counters;
    counters.u16(1).u32(5);
    for (int column = 0; column < 5; ++column) counters.u32(3).u32(0).u32(0);
    t.reply(_MSG_INSTANCE_MENU, counters);
    t.tick(1);
}
void arena(GuideScreenTest& t) {
    challengeHub(t);
    t.press("4427-2-34");
    t.tick(1);
    t.reply(_MSG_ARENA, BodyBuilder().u16(12).u32(57).u32(3).u32(0).u32(4).str("50 gold").u32(0).u32(310001).u32(1));
    BodyBuilder players;
    players.u16(13).u8(2);
    for (uint32_t id : {2000001u, 2000002u}) players.u32(id).str("Bo").u16(40).u32(10).str("award").u32(1035);
    t.reply(_MSG_ARENA, players);
    t.reply(_MSG_ARENA, BodyBuilder().u16(14).u8(0));
    t.tick(1);
}

void partnerWindow(GuideScreenTest& t) { t.press("5918-5933-1-32"); }
void recruitPage(GuideScreenTest& t) {
    partnerWindow(t);
    t.page("7020-1", 1);
    BodyBuilder list;
    list.u16(1).u8(3).u8(0).u8(0).u16(1).u8(1);
    list.u32(41).str("Zhao Yun").str("Shu").u8(30).u8(1).str("tip").str("").u32(402001);
    list.u8(0).u8(0).u32(1).u32(1).u32(1).u32(1).str("Strike");
    t.subMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER_LIST_END, list);
}
void trainingWindow(GuideScreenTest& t) {
    recruitPage(t);
    t.press("7020-1-2-2-1-0-1-2001");
    t.subMessage(LuaData_EUDEMONSHOW_TRAIN_INFO, BodyBuilder().u32(0).u32(100).str("").str("").str(""));
}

void mountWindow(GuideScreenTest& t) {
    t.press("5918-5933-1-97");
    t.reply(_MSG_MATERIALMADE, BodyBuilder().u16(126).u32(0).u32(0).u32(100).u32(1).u16(0).u16(0));
}

void worldEvents(GuideScreenTest& t) {
    t.press("5918-5932-19");
    // Drill ground, one-against-many, invading generals, expedition: the generals' row is 3.
    t.subMessage(LuaData_USERINFO_OPEN_WORLD_EVENT, worldEventPart({{20, 0}, {31, 0}, {32, 0}, {33, 0}}));
    t.subMessage(LuaData_USERINFO_OPEN_WORLD_EVENT_END);
}

void moneyTree(GuideScreenTest& t) { t.press("5918-5932-9"); }

void huntWindow(GuideScreenTest& t) {
    activityButton(t);
    t.press("5918-5932-10111-5999-107");
    BodyBuilder info;
    info.u16(17).u32(0).u32(0).u32(0).u16(11);
    for (uint32_t slot = 1; slot <= 11; ++slot) info.u32(3902000000u + slot).u32(slot).u32(slot);
    info.u32(0);
    t.reply(_MSG_COPYAWARD, info);
    BodyBuilder prizes;
    prizes.u8(10).u8(9).u8(1).u32(3902000001u).u32(3901000021u).u16(5).u32(20270105).u32(20270112).u32(0);
    t.reply(_MSG_EXCHANGESHOP, prizes);
}
void huntBag(GuideScreenTest& t) {
    huntWindow(t);
    t.press("11002-1-500-1-55");
}

void knockWindow(GuideScreenTest& t) {
    activityButton(t);
    t.press("5918-5932-10111-5999-108");
}

// The boats entry of the activity pop-up opens the events window, whose boats row asks for the
// boats: that request, and its answer.
void boatsWindow(GuideScreenTest& t) {
    t.run([] { LotteryBoat::sendReqWndMsg(); });
    BodyBuilder record;
    record.u16(2).u32(77).u32(300).u32(0).u32(5).u32(10).u32(20).u32(1).u32(2).u32(3);
    record.u32(3900000001u).u32(3900000002u).u32(3900000003u).u32(0).u32(50).u32(200).u32(1000).u32(0);
    t.reply(_MSG_BORROW_ARROWS, record);
}

void firstCharge(GuideScreenTest& t) { t.press("5918-5932-244"); }

// The main screen builds no button of the salary window's type (66); its dispatcher's entry calls
// this.
void salaryWindow(GuideScreenTest& t) {
    t.run([] { salary_Click(); });
    t.subMessage(LuaData_USERINFO_EVERYAWARD_GIFT, BodyBuilder().u8(1).u8(1).u8(1).u32(0).u32(500).u32(0));
}

// The robbed notice, its pointer confirmation, the escort window with an enemy, the rob window.
void robbedNotice(GuideScreenTest& t) { t.reply(_MSG_ESCORTTYPE, BodyBuilder().u16(18)); }
void robbedConfirm(GuideScreenTest& t) {
    robbedNotice(t);
    t.press("9115");
}
void escortWindow(GuideScreenTest& t) {
    robbedConfirm(t);
    t.press("788889-1");
    t.reply(_MSG_ESCORTTYPE,
            BodyBuilder().u16(3).u32(0).u32(3).u32(0).u8(1).u32(41).str("E").u32(33).str("G").u32(200).u32(80).u32(20).u8(1));
    t.reply(_MSG_ESCORTTYPE, BodyBuilder().u16(5).u8(1).u32(30).str("P").u32(30).u16(2).u32(0).u32(150).u32(100).u32(50));
}
void robWindow(GuideScreenTest& t) {
    escortWindow(t);
    t.press("9110-51-41");
}

// The role window on its bag page, opened by the hero button with the listed items in the bag.
void bagPage(GuideScreenTest& t) {
    for (const Placed& item : kBagItems) t.putInBag(item.id, item.type, item.place);
    t.press("5918-5933-1-1001");
}

// The item tips, opened by a press on the item's bag cell.
void levelOneGiftTip(GuideScreenTest& t) {
    bagPage(t);
    t.press("2011-9999-2008-2008-1-1-2-1");
}
void equipmentTip(GuideScreenTest& t) {
    t.hero().setProfession(1);
    t.putInBag(6, 100000105u, 3);
    bagPage(t);
    t.press("2011-9999-2008-2008-1-0-3-1");
}

// The skill page of the role window, filled with the hero's five skills, the first four of which
// cannot be studied: the fifth is the first shown.
void skillPage(GuideScreenTest& t) {
    TableParser& tables = *TableParser::getSingleton();
    for (uint32_t type = 101; type <= 105; ++type) {
        MagicTypeRecord record;
        record.id = type * 1000 + 1;
        record.level = 1;
        record.name = "S" + std::to_string(type);
        record.faction_photo = type;
        tables.setMagicType(record.id, record);
        tables.setMagicStudy(record.id, type == 105 ? MagicStudyRecord{record.id, 100, 10, 1} : MagicStudyRecord{});
    }
    t.press("5918-5936-12-1-17");
    BodyBuilder skills;
    skills.u16(0).u32(kHero).u8(5);
    for (uint32_t type = 101; type <= 105; ++type) skills.u32(type).u8(1);
    t.reply(_MSG_MAGICINFO, skills);
}

// The workshop on the hero's worn weapon, on its strengthen, gem and mark pages.
void workshop(GuideScreenTest& t) {
    t.hero().heroInfo().dwMoney = 1000000;
    t.putInBag(77, 100010105u, 0, 1, kHero);
    t.press("5918-5936-12-1-28");
}
void gemPage(GuideScreenTest& t) {
    workshop(t);
    t.run([] { Equipmentstrengthen_getMultiPage()->selectPageWithIndex(1); });
}
// The mark page opens from hero level 41.
void markPage(GuideScreenTest& t) {
    t.hero().setLevel(60);
    workshop(t);
    t.run([] { Equipmentstrengthen_getMultiPage()->selectPageWithIndex(2); });
}

NodePtr battleNode() { return MapLayer::getSingleton()->getNewBattleManager(); }

// A cleared stage: the settlement on the battle node, its tap dropping the chest, the chest's
// window.
void settlement(GuideScreenTest& t) {
    showBattleView(t.world());
    BodyBuilder chests;
    chests.u16(15).u8(1).u8(0).u32(50).u32(111);
    for (int i = 0; i < 7; ++i) chests.u32(0);
    chests.u8(0);
    t.reply(_MSG_COPYAWARD, chests);
    t.run([] { BattleRewards_showBattleRewardsWnd(); });
    ZUActivityIndicator::close();
    t.tick(5);
}
void droppedChest(GuideScreenTest& t) {
    settlement(t);
    t.press("9001-7025-999");
    t.tick(2);
}
void chestWindow(GuideScreenTest& t) {
    droppedChest(t);
    t.press("9001-7025-1000");
}

const GuideScreen kScreens[] = {
    {"main screen", 400, nothing, nullptr,
     {{"5918-5933-1-1001"}, {"5918-5933-1-32"}, {"5918-5933-1-97"}, {"5918-5932-1010"}, {"5918-5932-6"},
      {"5918-5932-9"}, {"5918-5932-19"}, {"5918-5932-10111"}, {"5918-5936-12-1-17"}, {"5918-5936-12-1-28"},
      {"5918-5936-20-15"}, {"5918-5942-2014"}}},
    {"reward pop-up, before the reward hall", 328, rewardButton, nullptr,
     {{"5918-5932-1010-5914-51"}, {"5918-5932-1010-5914-64"}}},
    {"activity pop-up", 400, activityButton, nullptr,
     {{"5918-5932-10111-5999-107"}, {"5918-5932-10111-5999-108"}, {"5918-5932-10111-5999-109"}}},
    {"reward hall", 400, rewardButton, nullptr, {{"11003-1-1-2-25"}, {"11003-1-1-2-62"}, {"11003-2"}}},
    {"challenge hub", 400, challengeHub, nullptr, {{"4427-2-34"}}},
    {"arena", 400, arena, nullptr, {{"1012-3-21-101-1"}, {"1012"}}},
    {"first-charge window", 400, firstCharge, nullptr, {{"4423-1-10013"}, {"4423-1-10007"}, {"4423-1-10006"}}},
    {"salary window", 400, salaryWindow, nullptr, {{"9006-10005"}, {"9006-10013"}}},
    {"partner window", 400, partnerWindow, nullptr, {{"7020-1"}, {"7020-10003"}, {"7020-1-1-1-2-7"}, {"7020-5918742"}}},
    {"partner window, recruit page", 400, recruitPage, nullptr, {{"7020-1-2-2-3"}}},
    {"training window", 400, trainingWindow, nullptr, {{"6001-1-7-11"}, {"6001-1-14"}}},
    {"money tree", 400, moneyTree, nullptr, {{"9002-10022-6003-3"}}},
    {"robbed notice", 400, robbedNotice, nullptr, {{"9115"}}},
    {"pointer confirmation", 400, robbedConfirm, nullptr, {{"788889-1"}}},
    {"escort window", 400, escortWindow, nullptr, {{"9110-51", "-41"}}},
    {"rob window", 400, robWindow, nullptr, {{"9112-101"}}},
    {"mount window", 400, mountWindow, nullptr, {{"11011-518"}, {"11011-1"}}},
    {"world events", 400, worldEvents, nullptr, {{"50052-525-3-2-32"}}},
    {"treasure hunt", 400, huntWindow, nullptr,
     {{"11002-1-500-1-15"}, {"11002-1-500-1-55"}, {"11002-1-500-1-3-20"}}},
    {"treasure-hunt bag", 400, huntBag, nullptr, {{"11005-2-15"}}},
    {"porcelain", 400, knockWindow, nullptr, {{"9005-10002"}, {"9005-10010"}, {"9005-10016"}}},
    {"boats", 400, boatsWindow, nullptr, {{"11000-2-12"}, {"11000-2-4"}, {"11000-2-1"}}},
    {"role window, bag page", 400, bagPage, nullptr,
     {{"2011-9999-2008-2008-1-1-2"}, {"2011-9999-2008-2008-1-1-13"}, {"2011-9999-2008-2008-1-1-5"},
      {"2011-9999-2008-2008-1-0-5"}, {"2011-9999-2008-2008-1-2-8"}}},
    {"item tip of the level-1 gift", 400, levelOneGiftTip, nullptr, {{"888888-0"}}},
    {"item tip of a weapon", 400, equipmentTip, nullptr, {{"888888-1-1-0"}}},
    {"role window, skill page", 400, skillPage, nullptr, {{"2011-1-2-17-0-4-1005"}, {"2011-1-3-9"}}},
    {"workshop", 400, workshop, nullptr, {{"7022"}}},
    {"workshop, strengthen page's equipment", 400, workshop, Equipmentstrengthen1_getPage, {{"0-4"}}},
    {"workshop, strengthen page's panel", 400, workshop, Equipmentstrengthen1_getDragNode, {{"9"}}},
    {"workshop, gem page's panel", 400, gemPage, EquipmentGemPlug_getDragNode, {{"11"}}},
    {"workshop, mark page's panel", 400, markPage, EquipmentMark_getDragNode, {{"14"}}},
    {"stage settlement, the chest dropped", 400, droppedChest, battleNode, {{"7025-1000"}}},
    {"chest window", 400, chestWindow, battleNode, {{"7025-7026-2"}}},
};

// ---- the windows the beginner guides lead into

// An NPC's dialog with five quests: the quests are its rows 1 to 5, its one option row 6.
void npcDialog(GuideScreenTest& t) {
    CActQuestMgr::getSingleton()->setActiveQuests({"Wolves", "Bandits", "Herbs", "Letters", "Ore"});
    t.world().callEntry("NormalNpc_10203");
}

// The quick-instance guide's pop-up: the server's single stage.
void stagePopup(GuideScreenTest& t) {
    t.reply(_MSG_INSTANCE, BodyBuilder().u16(14).u32(1010100).u8(1).u8(1).u32(805).str("Ford").u32(2).u8(1).u8(3).u16(0).u32(0));
}

// The practice-skill study window with the list's one and last part.
void skillStudy(GuideScreenTest& t) {
    t.run([] { sendOpenMsg_SkillStudyScreen(); });
    t.reply(_MSG_SKILLSTUDY, BodyBuilder().u16(4).u32(kHero).u8(1).u32(6001).u32(6001).str("Skill").u8(4).u8(10).u8(1).str("about"));
}

// A team list opens the instance room; its create button opens the instance choice.
void teamRoom(GuideScreenTest& t) {
    t.world().resources().addVirtualFile("img/4001.png");
    t.reply(_MSG_TEAM, BodyBuilder().u16(69).u8(0));
}
void teamChoice(GuideScreenTest& t) {
    teamRoom(t);
    t.press("2036-100-5");
    t.reply(_MSG_TEAM, BodyBuilder().u16(67).u8(1).u32(3001).str("Cave").u16(10).u32(4001).str("About").u8(0));
}

void formation(GuideScreenTest& t) { t.run([] { showFormationWnd(); }); }
// The formation's skill button asks for the skills; the list opens the choice.
void skillChoice(GuideScreenTest& t) {
    formation(t);
    t.press("5601-24");
    BodyBuilder skills;
    skills.u8(4);
    for (uint32_t i = 1; i <= 4; ++i) skills.u32(900 + i).u32(101).str("Skill").str("what it does");
    t.subMessage(LuaData_USERINFO_ALL_SKILL, skills);
}

// The hero's career change: the members, his options, the details and their confirmation.
void careerChange(GuideScreenTest& t) {
    t.subMessage(LuaData_EUDEMONSHOW_EUDEMONINFO_LIST, BodyBuilder().u8(1).u32(kHero));
    BodyBuilder options;
    options.u32(kHero).u8(2);
    for (uint32_t money : {0u, 1100u})
        options.str("Guan Yu").str("Blade").u32(10001).str("Slash").u16(1000).u32(100).u32(80).u32(60).u32(money).u32(0).u8(1).u8(3).u32(7).u16(0);
    t.subMessage(LuaData_EUDEMONSHOW_CHANGEJOB_LIST, options);
    BodyBuilder details;
    details.u32(kHero).u32(5).u16(1000).u8(0).u8(2);
    for (uint32_t level : {40u, 41u})
        details.str("Guan Yu").str("Blade").u32(10001).str("Slash").u16(level).u16(1000).u32(100).u32(80).u32(60)
            .u32(10).u32(20).u32(30).u32(1).u32(2).u32(3).u32(7).u32(2001);
    t.subMessage(LuaData_EUDEMONSHOW_CHANGEJOB_INFO, details);
}

void guardian(GuideScreenTest& t) {
    BodyBuilder record;
    record.str("Azure").u16(25).u32(30).u32(120).str("Resting").u8(5).u32(2000).u32(20).str("A guardian");
    for (int i = 0; i < 14; ++i) record.u16(10);
    t.subMessage(LuaData_USERINFO_ELF_GUARD_OPEN, record);
}

// The ring escort's road; its envoy button asks for the envoy choice, which the answer opens.
void ringEscort(GuideScreenTest& t) {
    t.subMessage(LuaData_USERINFO_OPEN_CONVOYRING,
                 BodyBuilder().u8(2).u8(2).u8(3).u32(0).str("called").u32(0).u32(0).str("info"));
}
void ringEnvoy(GuideScreenTest& t) {
    ringEscort(t);
    t.press("5702-3");
    t.subMessage(LuaData_USERINFO_CONVOYRING_INFO, BodyBuilder().str("ready").u8(1).str("situation"));
}

const GuideScreen kBeginnerScreens[] = {
    {"main screen, for the beginner guides", 400, nothing, nullptr, {{"5918-5931"}, {"5918-5932-1007"}}},
    {"NPC dialog", 400, npcDialog, nullptr, {{"5501-200-6-5"}, {"5501-200-6-6"}}},
    {"single-stage pop-up", 400, stagePopup, nullptr, {{"5917"}}},
    {"skill study", 400, skillStudy, nullptr, {{"8009-800901-1-1-1-1"}}},
    {"team room", 400, teamRoom, nullptr, {{"2036-100-5"}}},
    {"team room, instance choice", 400, teamChoice, nullptr, {{"2037-1-0-0"}}},
    {"formation", 400, formation, nullptr, {{"5601-24"}}},
    {"skill choice", 400, skillChoice, nullptr, {{"7006-100-3-1-1"}, {"7006-100-1"}}},
    {"career-change confirmation", 400, careerChange, nullptr, {{"5903-2"}}},
    {"guardian spirit", 400, guardian, nullptr, {{"5904-0"}}},
    {"ring escort", 400, ringEscort, nullptr, {{"5702-3"}}},
    {"ring envoy", 400, ringEnvoy, nullptr, {{"5701-5"}}},
};

TEST_P(GuideScreenTest, EachPathNamesAControlOfTheRealScreen) {
    const GuideScreen& screen = GetParam();
    screen.open(*this);
    NodePtr base = screen.below ? screen.below() : nullptr;
    if (screen.below) {
        ASSERT_TRUE(base) << "the node the paths are looked up below";
    }
    for (const Named& named : screen.paths) {
        const std::string path = std::string(named.entry) + named.added;
        const NodePtr found = base ? ZUFunction::getUiNodeByIdlistAndParent(path, base) : node(path);
        EXPECT_TRUE(found) << path;
    }
}

std::string testName(const ::testing::TestParamInfo<GuideScreen>& info) {
    std::string out;
    for (char c : std::string(info.param.name)) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

INSTANTIATE_TEST_SUITE_P(GuideScreens, GuideScreenTest, ::testing::ValuesIn(kScreens), testName);
INSTANTIATE_TEST_SUITE_P(BeginnerScreens, GuideScreenTest, ::testing::ValuesIn(kBeginnerScreens), testName);

// What a list names that no screen above holds, and why: a guide whose step names one of these
// waits there for a control that nothing builds.
struct Unseen {
    const char* prefix;  // the entry, or the start of the entries it stands for
    const char* why;
};
const Unseen kUnseen[] = {
    {" ", "a blank entry names no control"},
    {"0", "the mark guide's cell when no rune stone is in the bag"},
    {"5918-5932-1", "the top bar has no button 1: the daily salary is an entry of the reward group and hall"},
    {"7025-13", "the settlement window has no control 13"},
    {"7027-1-", "window 7027, which no screen opens (the seven-day gift is window 12006)"},
    {"50052-525-0-", "the boss-general list built before the world-events window kept the generals' row"},
    {"5002", "a skill button of the host's battle screen, which the stand-in does not build"},
    {"5003", "a skill button of the host's battle screen"},
    {"5004", "a skill button of the host's battle screen"},
    {"5005", "a skill button of the host's battle screen"},
    {"5006-5006", "a skill button of the host's battle screen"},
};

const Unseen* unseenIn(std::span<const Unseen> table, const std::string& entry) {
    for (const Unseen& u : table)
        if (entry == u.prefix || (std::string(u.prefix).ends_with('-') && entry.starts_with(u.prefix))) return &u;
    return nullptr;
}

// Holds the entries the lists named to the paths of a table of screens and to its unseen entries:
// each named entry on a screen or unseen, none both, every path of the table named and every
// unseen entry standing for a named one.
void holdToTable(const std::vector<std::pair<std::string, std::string>>& named, std::span<const GuideScreen> screens,
                 std::span<const Unseen> unseenTable) {
    std::set<std::string> onScreens, names;
    for (const GuideScreen& screen : screens)
        for (const Named& path : screen.paths) onScreens.insert(path.entry);
    for (const auto& [list, entry] : named) {
        names.insert(entry);
        const bool isUnseen = unseenIn(unseenTable, entry) != nullptr;
        EXPECT_TRUE(onScreens.count(entry) || isUnseen) << list << ": " << entry << " is on no screen";
        EXPECT_FALSE(onScreens.count(entry) && isUnseen) << entry;
    }
    for (const std::string& entry : onScreens) EXPECT_TRUE(names.count(entry)) << entry << " is named by no list";
    for (const Unseen& u : unseenTable) {
        bool used = false;
        for (const std::string& entry : names) used = used || unseenIn({&u, 1}, entry);
        EXPECT_TRUE(used) << "no list names " << u.prefix;
    }
}

// Every entry of every list, built with an empty bag and again with the bag holding the items the
// lists look for and the world-events window keeping its generals' row, is on a screen of the table
// or said above not to be; every path of the table is an entry of some list, and every unseen
// entry stands for one.
TEST_F(PointerGuideTest, EveryListEntryIsLookedForOnAScreenOfTheTable) {
    std::vector<std::pair<std::string, std::string>> named;
    auto nameAll = [&] {
        struct List {
            const char* name;
            guide_point::GuideStepList steps;
        };
        const List lists[] = {
            {"1 level-1 gift", GuidePoint_createNewPlayer()},  {"2 skill", GuidePoint_createSkill()},
            {"3 chest", GuidePoint_createAward()},             {"4 seven-day gift", GuidePoint_createSevenDay()},
            {"6 strengthen", GuidePoint_creaInlayrong()},      {"7 stamina", GuidePoint_creaInlayrength()},
            {"8 arena", GuidePoint_createChallenge()},         {"9 reward", GuidePoint_createReward()},
            {"10 first charge", GuidePoint_createFirstRech()}, {"11 salary", GuidePoint_createSalary()},
            {"12 first charge paid", GuidePoint_createFirstRech1()}, {"14 recruiting", GuidePoint_createBlowRecruit()},
            {"15 growth gift", GuidePoint_createGoods(3461000143u)}, {"16 money tree", GuidePoint_createTree()},
            {"17 arena gift", GuidePoint_createSports()},      {"18 inlay", GuidePoint_createInlay1()},
            {"18 older inlay", GuidePoint_createInlay()},      {"19 mark", GuidePoint_createMark()},
            {"20 escort", GuidePoint_CreateEscort()},          {"21 mount", GuidePoint_createHorse()},
            {"22 boss general", GuidePoint_createmojiang()},   {"23 title", GuidePoint_createchengh()},
            {"24 treasure hunt", GuidePoint_createHunt()},     {"25 porcelain", GuidePoint_createKnock()},
            {"26 boats", GuidePoint_createShip()},             {"27 general-slaying", GuidePoint_createCut()},
        };
        for (const List& list : lists) {
            ASSERT_FALSE(list.steps.empty()) << list.name;
            for (const auto& step : list.steps) named.emplace_back(list.name, step.strlist.value_or(""));
        }
    };
    nameAll();
    for (const Placed& item : kBagItems) putInBag(item.id, item.type, item.place);
    boardWithFourLeadingRows();
    nameAll();
    // The dungeon-skill guide's one step, which the guide code of a learned skill picks by its slot.
    for (std::string_view button : guide_path::kBattleSkillButtons) named.emplace_back("5 dungeon skill", std::string(button));
    holdToTable(named, kScreens, kUnseen);
}

// ---- the beginner guides' step tables

// What a beginner step names that no screen above holds, and why.
const Unseen kBeginnerUnseen[] = {
    // the main screen's bars, which put these controls elsewhere or build none
    {"5918-5932-1001", "the top bar has no fold toggle 1001: no bar builder makes one"},
    {"5918-5933-1", "the bottom bar's lower row, not a strengthen button (that is the left bar's 5918-5936-12-1-28)"},
    {"5918-5933-2", "the bottom bar's upper row, not a formation button"},
    {"5918-5933-1001", "the hero button stands in the lower row, 5918-5933-1-1001"},
    {"5918-5933-5", "automatic training stands in the upper row, 5918-5933-2-23"},
    {"5918-5932-83", "the ranking button stands in the upper row, 5918-5933-2-83"},
    {"5918-5934-1003", "the right bar 5934 is never filled; the world map is the upper row's 1004"},
    {"5918-5932-1002", "the bars build no group buttons (1002, 1003 on the top bar, 1004, 1005 on the bottom bar)"},
    {"5918-5932-1003", "the bars build no group buttons"},
    {"5918-5933-1004", "the bars build no group buttons"},
    {"5918-5933-1005", "the bars build no group buttons"},
    {"5918-5933-5914-", "an entry of a bottom group's list, which no bar builds"},
    {"5913-2-", "an entry of the top groups' list window 5913, which no screen opens"},
    {"5918-5932-87", "the assistant has no button on the top bar's type list, though its window counts on one"},
    {"5918-5932-66", "the collect-reward type has no button on the top bar's type list"},
    {"5918-5936-1-", "the currency bar's recharge button 1 holds only the VIP badge 12"},
    // windows that no screen builds
    {"2025-2025-30", "window 2025, which no screen builds"},
    {"5920-1-1", "window 5920, which no screen builds"},
    {"1011-", "the magic-bean window 1011, which no screen builds"},
    {"2013-", "the hunting window 2013, which no screen builds (the fate-grid hunt is window 6006)"},
    {"5201-1-3-401-1-", "a row of the assistant's world-events list, which stays empty"},
    // the host's role page beyond its bag
    {"2011-9999-5000", "the host's attribute training, which the stand-in role page does not build"},
    {"2011-9999-1009-1009-", "the host's attribute training, which the stand-in role page does not build"},
    {"2011-9999-5001", "the host's flower button, which the stand-in role page does not build"},
};

// Every step path of every beginner type, built with the bars as they start (the bottom bar
// shown, the top group folded) and again with both turned, so that the optional first steps name
// their toggles, is on a screen of the beginner table or said above not to be.
TEST_F(StartedMainScreen, EveryBeginnerStepIsLookedForOnAScreenOfTheTable) {
    std::vector<std::pair<std::string, std::string>> named;
    for (bool turned : {false, true}) {
        if (turned) {
            press("5918-5931");
            run([] { showOrHideTopButton(getIsTopButtonHide()); });
        }
        ASSERT_EQ(getIsBottomButtonHide(), turned);
        ASSERT_EQ(getIsTopButtonHide(), !turned);
        for (const beginner_guide::TypeRow& row : beginner_guide::typeRows()) {
            beginner_guide::StepList list;
            beginner_guide::buildSteps(row, list);
            for (const auto& [number, step] : list.steps)
                if (step.locatedByPath()) named.emplace_back(row.builder, step.strlist);
        }
    }
    holdToTable(named, kBeginnerScreens, kBeginnerUnseen);
}

}  // namespace
