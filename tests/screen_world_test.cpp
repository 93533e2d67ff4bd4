// The screen fuzzer's world (fuzz/screen_world.h) and its seeds from the shipped scenarios and
// from the roads of fuzz/roads.
#include "app/scenario.h"
#include "fuzz/scenario_seeds.h"
#include "fuzz/screen_world.h"

#include "host/game/bag.h"
#include "host/game/partners.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/drag_button.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/net/transport.h"
#include "host/sys/scheduler.h"
#include "layer/framework/layer.h"
#include "layer/guide/guide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace screens;

size_t indexOfNode(const std::vector<Touchable>& all, const NodePtr& n) {
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].node == n) return i;
    return all.size();
}

// The start byte: bit 0 the module list, bits 1-2 the level, bit 3 the edition, bits 4-5 the map,
// bit 6 VIP, bit 7 the stocked hero.
TEST(ScreenWorld, StartsOnABuiltMainScreenWithEveryFeatureOpenOnEitherModuleList) {
    for (uint8_t start : {uint8_t{0x02}, uint8_t{0x03}}) {
        World world(Start::fromByte(start));
        Host& host = world.host();
        EXPECT_EQ(host.settings().loadAni, (start & 1 ? 300 : 1000) + 175);
        EXPECT_EQ(host.hero().getLevel(), 20);
        for (uint32_t type : {1u, 22u, 23u, 51u}) EXPECT_TRUE(host.mapLayerState().isUnlock(type)) << type;
        // The main screen stands, with a button for mail (unlock type 22) on its lower bar.
        auto mail = ZUFunction::getUiNodeByIdlist("5918-5933-2-22");
        ASSERT_TRUE(mail) << int(start);
        EXPECT_LT(indexOfNode(touchables(host), mail), touchables(host).size());
        EXPECT_FALSE(host.entryNames().empty());
        EXPECT_FALSE(replyTargets(host, *Layer::current()).empty());
    }
    // On the battle field (map 2) the host's battle view stands on the scene, as a scenario's
    // `battle view=1` puts it up: the battle node 9001 with the banner holder 2018, the
    // direction pad 2020-2013 and the attack control 2011.
    {
        World battle(Start::fromByte(0x22));
        const NodePtr node = battle.host().mapLayerState().getNewBattleManager();
        ASSERT_TRUE(node);
        EXPECT_EQ(ZUFunction::getUiNodeByIdlist("9001"), node);
        EXPECT_EQ(node->getParent(), battle.host().runningScene()->getSceneNode());
        for (const char* path : {"2018", "2020-2013", "2011"})
            EXPECT_TRUE(ZUFunction::getUiNodeByIdlistAndParent(path, node)) << path;
        World town(Start::fromByte(0x02));
        EXPECT_FALSE(town.host().mapLayerState().getNewBattleManager());
    }
    const Start s = Start::fromByte(0x7E);
    EXPECT_EQ(s.version, 1000);
    EXPECT_EQ(s.level, 60);
    EXPECT_EQ(s.clientType, 1);
    EXPECT_EQ(s.map, 3);
    EXPECT_EQ(s.vip, 6);
    EXPECT_EQ(s.toByte(), 0x7E);
    EXPECT_FALSE(s.stocked);
    EXPECT_TRUE(Start::fromByte(0xFE).stocked);
    EXPECT_EQ(Start::fromByte(0xFE).toByte(), 0xFE);
    // The traditional-Chinese edition (bit 3) is the official site's build.
    {
        World official(Start::fromByte(0x0A));
        EXPECT_EQ(official.host().settings().platformType, "IMPORT_VORM");
        World other(Start::fromByte(0x02));
        EXPECT_EQ(other.host().settings().platformType, "");
    }
    // A VIP hero (bit 6) leads a team; the others stand alone.
    {
        World vip(Start::fromByte(0x42));
        EXPECT_TRUE(vip.host().hero().isATeamMember());
        EXPECT_TRUE(vip.host().hero().iSATeamLeader());
        World alone(Start::fromByte(0x02));
        EXPECT_FALSE(alone.host().hero().isATeamMember());
        EXPECT_FALSE(alone.host().hero().iSATeamLeader());
    }
}

// Each start loads every module its list names (koducfg_res1.ini for version 1000, koducfg_res2.ini
// for 300), in the list's order: a module whose file the pack lacks would never load, and no input
// could reach its windows.
TEST(ScreenWorld, EachStartLoadsEveryModuleOfItsList) {
    for (const auto& [byte, list] : {std::pair{uint8_t{0x04}, "koducfg_res1.ini"}, std::pair{uint8_t{0x05}, "koducfg_res2.ini"}}) {
        std::ifstream in(std::filesystem::path(LAYER_DEFAULT_RESOURCES) / "common" / "kodu" / list);
        ASSERT_TRUE(in) << list;
        std::vector<std::string> named;
        for (std::string line; std::getline(in, line);) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
            if (line.size() < 4) continue;
            named.push_back(std::filesystem::path(line).stem().string());
        }
        World world(Start::fromByte(byte));
        ASSERT_TRUE(Layer::current());
        EXPECT_EQ(Layer::current()->loadedModules(), named) << list;
    }
}

// Bit 7: the hero (7) has money, worn pieces, a partner's piece, fate souls, mount saddles with
// attribute lines and partners.
TEST(ScreenWorld, AStockedStartGivesTheHeroGoodsAndPartners) {
    World bare(Start::fromByte(0x04));
    EXPECT_FALSE(bare.host().bag().getItem(101));
    EXPECT_EQ(bare.host().hero().partnerSize(), 0);

    World world(Start::fromByte(0x84));  // level 30, stocked
    Host& host = world.host();
    EXPECT_EQ(host.hero().getMoney(), 2000000u);
    struct Piece {
        uint32_t id, type, owner;
        int position, place;
    };
    for (const Piece& p : {Piece{101, 100010105, 7, 1, 0}, Piece{102, 200010106, 7, 2, 0}, Piece{301, 100010107, 501, 1, 0},
                           Piece{501, 1800100007, 0, 0, 400}, Piece{601, 1800100008, 0, 0, 500},
                           Piece{503, 1800100008, 0, 0, 401}, Piece{504, 1800100005, 0, 0, 402},
                           Piece{701, 1902000002, 0, 0, 550}, Piece{702, 1902000004, 0, 0, 551},
                           Piece{1001, 3000000, 0, 0, 0}, Piece{801, 1999000012, 7, 100, 0},
                           Piece{1101, 2510000214, 7, 111, 0}, Piece{1102, 2510000215, 0, 0, 0}}) {
        const BagItem* item = host.bag().getItem(p.id);
        ASSERT_TRUE(item) << p.id;
        EXPECT_EQ(item->getIdType(), p.type) << p.id;
        EXPECT_EQ(item->getOwnerID(), p.owner) << p.id;
        EXPECT_EQ(item->getPostion(), p.position) << p.id;
        EXPECT_EQ(item->getPlace(), p.place) << p.id;
    }
    ASSERT_TRUE(host.bag().getItem(1001));
    EXPECT_EQ(host.bag().getItem(1001)->getAmount(), 5u);
    // The mount saddles' extra attribute lines (type code and value), as wash_result.scn has them.
    const BagItem* worn = host.bag().getItem(1101);
    const BagItem* better = host.bag().getItem(1102);
    ASSERT_EQ(worn->getAttrAmount(), 1);
    EXPECT_EQ(worn->getAttrTypeValue(0), 4211u);
    EXPECT_EQ(worn->getAttrData(0), 40);
    ASSERT_EQ(better->getAttrAmount(), 2);
    EXPECT_EQ(better->getAttrTypeValue(1), 2011u);
    EXPECT_EQ(better->getAttrData(1), 12);
    const SmeltmaterialRecord* ore = host.facility<TableParser>().getSmeltmaterialByKey(3000000);
    ASSERT_TRUE(ore);
    EXPECT_EQ(ore->addenergy, 10u);
    // The fight-cost rows of the profession-2 hero's skills in slots 3 and 5 (keys 2000033, 2000035).
    for (uint32_t key : {2000033u, 2000035u}) {
        const FightCostRecord* cost = host.facility<TableParser>().getFightCostByKey(key);
        ASSERT_TRUE(cost) << key;
        EXPECT_EQ(std::vector<uint32_t>({cost->N1, cost->N2, cost->N3, cost->N4}), (std::vector<uint32_t>{101, 102, 103, 1}));
    }
    EXPECT_EQ(host.hero().getProfessionID(), 2);
    World later(Start::fromByte(0x04));
    EXPECT_FALSE(later.host().facility<TableParser>().getSmeltmaterialByKey(3000000)) << "a later bare start has the pack's tables";
    EXPECT_FALSE(later.host().facility<TableParser>().getFightCostByKey(2000033));
    ASSERT_EQ(host.hero().partnerSize(), 3);
    EXPECT_EQ(host.hero().getPartnerWithPos(0)->nID, 501u);
    const FormationInfo& lineUp = host.mapLayerState().formationInfo();
    EXPECT_EQ(lineUp.placeOf(501), std::optional<int>(5));
    EXPECT_EQ(lineUp.placeOf(1000000101), std::optional<int>(3));
    EXPECT_EQ(lineUp.placeOf(502), std::nullopt);
}

TEST(ScreenWorld, ActionsPickFromTheLiveTablesAndWrap) {
    World world(Start::fromByte(0x02));  // level 20: the lower bar stands unfolded
    Host& host = world.host();
    const auto all = touchables(host);
    const size_t mail = indexOfNode(all, ZUFunction::getUiNodeByIdlist("5918-5933-2-22"));
    ASSERT_LT(mail, all.size());
    // op 1 (touch) with an index one whole table past the mail button's: it wraps to the button.
    Output out;
    out.u8(1);
    const size_t wrapped = mail + all.size();
    ASSERT_LT(wrapped, all.size() > 256 ? 65536u : 256u);
    out.index(wrapped, all.size());
    Input in(out.data().data(), out.data().size());
    world.act(in);
    EXPECT_TRUE(in.empty());
    ASSERT_EQ(host.senderState().sent().size(), 1u);
    EXPECT_EQ(host.senderState().sent()[0].type, 1500);  // _MSG_MAILBOX: the inbox asks its first page
    EXPECT_TRUE(host.indicator().shown);
    const auto shown = windowsShown(host);
    EXPECT_NE(std::find(shown.begin(), shown.end(), 8006), shown.end());

    // Under the busy indicator a touch does nothing; its index is still read.
    const uint8_t again[] = {1, static_cast<uint8_t>(mail)};
    Input blocked(again, sizeof again);
    world.act(blocked);
    EXPECT_TRUE(blocked.empty());
    EXPECT_EQ(host.senderState().sent().size(), 1u);

    // op 4 with bit 3 (0x0C) answers a request sent, the newest first (index 0): a reply of its
    // type (1500) headed by its sub-action (1001, page query), then the body: nine mails, one on
    // this page, 500 from Bob. The inbox shows it.
    {
        BodyBuilder mails;
        mails.u32(9).u8(1).u32(500).str("Bob").str("Greetings").u8(0).u32(0).u16(0).str("3 days").u8(1);
        Output answer;
        answer.u8(0x0C);
        answer.u8(0);
        answer.bytes(mails.bytes());
        Input replyIn(answer.data().data(), answer.data().size());
        world.act(replyIn);
        EXPECT_TRUE(replyIn.empty());
        auto id = ZUTypeCast::castNodeToLabel(ZUFunction::getUiNodeByIdlist("8006-800601-0-2-1-100"));
        ASSERT_TRUE(id);
        EXPECT_EQ(id->getString(), "500");
        EXPECT_EQ(host.senderState().sent().size(), 1u);  // the answer asked nothing more
    }
    // The head of an answer: the request's sub-action, 16 bits for most types (_MSG_MAILBOX 1500,
    // 1001); 8 bits for _MSG_RANK (1151) both ways; for _MSG_LEVELUP (1816) the reply leads with a
    // 32-bit id the request does not have (zeros); _MSG_ACTION (1803) requests lead with a time
    // stamp and have no sub-action, so the answer has no head. A body too short gives none.
    EXPECT_EQ(answerPrefix(1500, {0xE9, 0x03, 0x01, 0x00, 0x00, 0x00}), (std::vector<uint8_t>{0xE9, 0x03}));
    EXPECT_EQ(answerPrefix(1151, {0x05, 0x01}), std::vector<uint8_t>{0x05});
    EXPECT_EQ(answerPrefix(1816, {0x02, 0x01, 0x07}), (std::vector<uint8_t>{0, 0, 0, 0, 0x02, 0x01}));
    EXPECT_EQ(answerPrefix(1803, {1, 2, 3, 4, 5}), std::vector<uint8_t>{});
    EXPECT_EQ(answerPrefix(1500, {0xE9}), std::vector<uint8_t>{});

    // op 6 (clock), unit bits 3-4 = 3 (a second), count 2: the clock moves 3 s.
    const double before = host.scheduler().now();
    const uint8_t clock[] = {0x1E, 0x02};
    Input tick(clock, sizeof clock);
    world.act(tick);
    EXPECT_DOUBLE_EQ(host.scheduler().now(), before + 3);
    // A run's clock moves an hour at most: fifteen steps of 256 s reach it, and then it stays.
    const uint8_t long_steps[] = {0x1E, 0xFF};
    for (int i = 0; i < 16; ++i) {
        Input step(long_steps, sizeof long_steps);
        world.act(step);
    }
    EXPECT_DOUBLE_EQ(host.scheduler().now(), before + 3600);

    // An action whose input has run out reads zeros: op 0 calls the first function by name.
    Input none(nullptr, 0);
    world.act(none);
    EXPECT_TRUE(none.empty());
}

// op 1 with gesture bits 3-4: 1 (0x09) drags a draggable to a point of the screen in 255 steps,
// 2 (0x11) touches outside a window on the UI root, 3 (0x19) taps what a guide points at.
TEST(ScreenWorld, TouchGesturesDragTouchOutsideAndFollowAGuide) {
    World world(Start::fromByte(0x04));
    Host& host = world.host();
    ZUNode* root = host.runningScene()->getUINode();
    auto button = DragButton::newDragButton();
    std::vector<double> dropped;
    button->luaSetSelectorOnDragEnd([&](int tag, double x, double y) { dropped = {double(tag), x, y}; });
    root->addChild(button, 0, 4241);
    auto window = ZUWindow::window();
    window->setAutoCloseOnTouchSpace(true);
    root->addChild(window, 0, 4242);

    const auto drags = draggables(host);
    const auto at = std::find(drags.begin(), drags.end(), NodePtr(button));
    ASSERT_NE(at, drags.end());
    const double width = root->getContentSize().width > 0 ? root->getContentSize().width : 960;  // 960 without a size
    const uint8_t drag[] = {0x09, static_cast<uint8_t>(at - drags.begin()), 0xFF, 0x00};
    Input in(drag, sizeof drag);
    world.act(in);
    EXPECT_TRUE(in.empty());
    EXPECT_EQ(dropped, (std::vector<double>{4241, width, 0}));

    const auto tags = rootWindows(host);
    const auto w = std::find(tags.begin(), tags.end(), 4242);
    ASSERT_NE(w, tags.end());
    const uint8_t outside[] = {0x11, static_cast<uint8_t>(w - tags.begin())};
    Input touch(outside, sizeof outside);
    world.act(touch);
    EXPECT_TRUE(touch.empty());
    EXPECT_FALSE(root->getChildByTag(4242));

    // 3 (0x19): the first of the nodes a guide points at, the only button holding a child 1000.
    EXPECT_TRUE(guided(host).empty());
    auto pointed = ZUButton::button();
    int clicks = 0;
    pointed->luaSetSelectorOnClicked([&](int) { ++clicks; });
    pointed->addChild(ZUNode::node(), 0, 1000);
    root->addChild(pointed, 0, 4243);
    ASSERT_EQ(guided(host).size(), 1u);
    const uint8_t tap[] = {0x19, 0x00};
    Input guidedTap(tap, sizeof tap);
    world.act(guidedTap);
    EXPECT_TRUE(guidedTap.empty());
    EXPECT_EQ(clicks, 1);
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ScenarioSeeds, EveryShippedScenarioSeedsBothModuleListsAndReplaysItsRoad) {
    const std::filesystem::path dir = std::filesystem::path(LAYER_DEFAULT_RESOURCES) / "scenarios";
    int scenarios = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".scn") continue;
        ++scenarios;
        const std::string script = readFile(entry.path());
        for (int version : {400, 300}) {
            const Seed seed = seedFromScenario(script, version);
            ASSERT_FALSE(seed.bytes.empty());
            EXPECT_EQ(seed.bytes[0] & 1, version == 300 ? 1 : 0);
            EXPECT_GT(seed.actions, 0) << entry.path();
            EXPECT_TRUE(seed.replays) << entry.path() << " " << version << "\n" << seed.mismatch;
        }
    }
    EXPECT_GE(scenarios, 1);

    // The mailbox's road: the seed opens the mailbox and reads Cao Cao's mail.
    const Seed mailbox = seedFromScenario(readFile(dir / "mailbox.scn"));
    EXPECT_EQ(mailbox.skipped, 0);
    World world(Start::fromByte(mailbox.bytes[0]));
    Input in(mailbox.bytes.data() + 1, mailbox.bytes.size() - 1);
    world.run(in, mailbox.actions);
    EXPECT_TRUE(ZUFunction::getUiNodeByIdlist("8006"));
    const auto& sent = world.host().senderState().sent();
    const std::vector<uint8_t> queryInfo501 = {0xEA, 0x03, 0xF5, 0x01, 0x00, 0x00};  // u16:1002 u32:501
    EXPECT_NE(std::find_if(sent.begin(), sent.end(), [&](const SentRequest& r) { return r.body == queryInfo501; }),
              sent.end());

    // Stocked, the same scenario still replays.
    const Seed stocked = seedFromScenario(readFile(dir / "equipment_workshop.scn"), 400, true);
    EXPECT_EQ(stocked.bytes[0] & 0x80, 0x80);
    EXPECT_TRUE(stocked.replays) << stocked.mismatch;
}

// A drag becomes the fuzzer's drag (op 1, gesture 1: 0x09) of the same draggable to the nearest of
// its drop points: on the stocked start, Cy (502) dragged from the formation's resting list onto
// the middle place is sent there by the seed too.
TEST(ScenarioSeeds, ADragIsRecordedAsTheFuzzersDragToTheNearestDropPoint) {
    const std::string script = "version 400\nhero level=30 id=7\nmap kind=MAPTYPE_BATTLE_DISABLE id=1001\n"
                               "call showFormationWnd\ndrag 5601-4-1-1 273 175\n";
    const Seed seed = seedFromScenario(script, 400, true);
    EXPECT_EQ(seed.skipped, 0);
    ASSERT_EQ(seed.actions, 2);
    ASSERT_GE(seed.bytes.size(), 5u);
    EXPECT_EQ(seed.bytes[seed.bytes.size() - 4], 0x09) << "op, then the draggable's index and the point's two steps";
    EXPECT_TRUE(seed.replays) << seed.mismatch;
    World world(Start::fromByte(seed.bytes[0]));
    Input in(seed.bytes.data() + 1, seed.bytes.size() - 1);
    world.run(in, seed.actions);
    const auto& sent = world.host().senderState().sent();
    const std::vector<uint8_t> toMiddle = {0x26, 0x00, 0xF6, 0x01, 0x00, 0x00, 0x05};  // u16:38 u32:502 u8:5
    EXPECT_NE(std::find_if(sent.begin(), sent.end(), [&](const SentRequest& r) { return r.body == toMiddle; }), sent.end());
}

// A touch outside a window becomes the fuzzer's outside touch (op 1, gesture 2: 0x11) on that
// window's index among the UI root's: the rankings' player pop-up 4404 closes on it, in the seed's
// world as in the scenario, and the rankings beneath stay.
TEST(ScenarioSeeds, ATouchOutsideIsRecordedAsTheFuzzersOutsideTouchOfThatWindow) {
    const std::string script =
        "version 400\nhero level=40 id=7\nmap kind=MAPTYPE_BATTLE_DISABLE id=1001\n"
        "call RankInt_sendData\n"
        "reply _MSG_RANK u8:4 u32:1 u32:1 u32:1 str:\"Zhang\"\n"
        "press 4402-1-1-1-10\n"
        "reply _MSG_RANK u8:1 u32:2 u8:1 u32:1 u32:1 u8:1 u32:501 u32:99000 u16:60 str:\"Zhang\" u32:1 u8:1\n"
        "reply _MSG_RANK u8:ACT_QUERY_RANK_END\n"
        "select 4403-10002-10012 0\n"
        "touch-outside 4404\n";
    const Seed seed = seedFromScenario(script, 400, false);
    EXPECT_EQ(seed.skipped, 0);
    ASSERT_GE(seed.bytes.size(), 2u);
    EXPECT_EQ(seed.bytes[seed.bytes.size() - 2], 0x11) << "op, then the window's index";
    EXPECT_TRUE(seed.replays) << seed.mismatch;
    World world(Start::fromByte(seed.bytes[0]));
    Input in(seed.bytes.data() + 1, seed.bytes.size() - 1);
    world.run(in, seed.actions - 1);
    EXPECT_EQ(rootWindows(world.host()), (std::vector<int>{4402, 4403, 4404}));
    world.run(in, 1);
    EXPECT_EQ(rootWindows(world.host()), (std::vector<int>{4402, 4403}));
}

// A call with fields becomes the fuzzer's call with LuaReCall values and a body (op 0 with bits 3
// and 4: 0x18), the body handed to the function as its stream: the guild rally window 1013, which
// only a call with a rally record opens, stands in the replayed world with the record's names.
TEST(ScenarioSeeds, ACallWithFieldsIsRecordedAsTheFuzzersCallWithABody) {
    const std::string script = "version 400\nhero level=30 id=7\nmap kind=MAPTYPE_BATTLE_DISABLE id=1001\n"
                               "call Rappalz_processRappelzOpen u16:1 u8:0 u8:1 u32:101 str:\"Bo\" str:\"5 more\" str:\"Go\"\n";
    const Seed seed = seedFromScenario(script, 400, false);
    EXPECT_EQ(seed.skipped, 0);
    ASSERT_EQ(seed.actions, 1);
    ASSERT_GE(seed.bytes.size(), 2u);
    EXPECT_EQ(seed.bytes[1], 0x18) << "a call, with LuaReCall values and a body";
    EXPECT_TRUE(seed.replays) << seed.mismatch;
    World world(Start::fromByte(seed.bytes[0]));
    Input in(seed.bytes.data() + 1, seed.bytes.size() - 1);
    world.run(in, seed.actions);
    auto name = ZUTypeCast::castNodeToLabel(ZUFunction::getUiNodeByIdlist("1013-1-3-1-2"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getString(), "Bo");
}

// fuzz/roads: one small scenario a road to a window the fuzzer does not find alone. Each passes its
// own checks (the window opens) and seeds both module lists with a seed that replays.
TEST(ScenarioSeeds, EveryRoadOpensItsWindowAndSeedsBothModuleLists) {
    const std::filesystem::path dir = std::filesystem::path(LAYER_SOURCE_DIR) / "fuzz" / "roads";
    int roads = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".scn") continue;
        ++roads;
        const std::string script = readFile(entry.path());
        {
            std::ostringstream out;
            Scenario played(out, LAYER_DEFAULT_RESOURCES);
            EXPECT_EQ(played.playText(script), 0) << entry.path() << "\n" << out.str();
        }
        for (bool stocked : {false, true})
            for (int version : {400, 300}) {
                const Seed seed = seedFromScenario(script, version, stocked);
                EXPECT_GT(seed.actions, 1) << entry.path();
                EXPECT_TRUE(seed.replays) << entry.path() << " " << version << "\n" << seed.mismatch;
            }
    }
    EXPECT_GE(roads, 1);
}

// The reply fuzzer's seed of a scenario: each reply under its own type (kind 3), each sub-message
// under its own id (kind 7), wire bytes (kind 2); a tick sets the clock step of the delivery before
// it (bits 4-6: 1 s is step 4, 0.3 s step 2, a longer one than 5 s the 5-s step 7) and one before
// any delivery is dropped. The host-state lines play too.
TEST(ScenarioSeeds, AReplySeedDeliversTheScenariosRepliesWithItsClock) {
    const std::string script = "version 400\n"
                               "tick 2\n"
                               "reply 1234 u16:5\n"
                               "tick 1\n"
                               "submsg 401 u32:2019 u32:0\n"
                               "tick 0.3\n"
                               "wire 0A0B\n"
                               "tick 9\n"
                               "reply 1624 u16:12\n";
    const std::vector<uint8_t> expected = {
        0x43, 0xD2, 0x04, 0x02, 0x00, 0x05, 0x00,                                                // reply 1234, then 1 s
        0x27, 0x91, 0x01, 0x08, 0x00, 0xE3, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,            // sub-message 401, then 0.25 s
        0x72, 0x02, 0x00, 0x0A, 0x0B,                                                            // wire bytes, then 5 s
        0x03, 0x58, 0x06, 0x02, 0x00, 0x0C, 0x00};                                               // reply 1624
    EXPECT_EQ(replySeedFromScenario(script), expected);
    EXPECT_TRUE(replySeedFromScenario("version 400\ntick 1\n").empty());
}

// The sweep seed of the soul jade's replies (1624): kind 3 deliveries under 1624 only, first the
// bare reply (24 zero bytes), then each named sub-action with 24 zero bytes after it, among them
// the batch save (12).
TEST(ScenarioSeeds, ASweepSeedDeliversEverySubActionOfItsType) {
    const auto sweeps = replySweepSeeds();
    ASSERT_TRUE(sweeps.count(1624));
    const std::vector<uint8_t>& seed = sweeps.at(1624);
    std::vector<std::vector<uint8_t>> bodies;
    for (size_t at = 0; at + 5 <= seed.size();) {
        EXPECT_EQ(seed[at], 3);
        EXPECT_EQ(seed[at + 1] | seed[at + 2] << 8, 1624);
        const size_t n = seed[at + 3] | seed[at + 4] << 8;
        ASSERT_LE(at + 5 + n, seed.size());
        bodies.emplace_back(seed.begin() + static_cast<std::ptrdiff_t>(at + 5), seed.begin() + static_cast<std::ptrdiff_t>(at + 5 + n));
        at += 5 + n;
    }
    ASSERT_GE(bodies.size(), 2u);
    EXPECT_EQ(bodies[0], std::vector<uint8_t>(24, 0));
    std::vector<uint8_t> batchSave = {0x0C, 0x00};
    batchSave.resize(26, 0);
    EXPECT_NE(std::find(bodies.begin(), bodies.end(), batchSave), bodies.end());
    EXPECT_LE(bodies.size(), 64u);
}

// A guide seed: a stocked level-30 start (0x84 or 0x85), the guide-begin record (sub-message 401)
// of its code, a second of clock, then eight times a tap on what a guide points at and a second.
// Code 2019 sets the auto-fight guide's mark.
TEST(ScenarioSeeds, AGuideSeedStartsItsGuide) {
    for (int version : {400, 300}) {
        const Seed seed = seedOfGuide(2019, version);
        ASSERT_TRUE(seed.replays);
        EXPECT_EQ(seed.actions, 18);
        ASSERT_EQ(seed.bytes.size(), 3u + 10u + 2u + 8u * 4u);
        EXPECT_EQ(seed.bytes[0], version == 400 ? 0x84 : 0x85);
        EXPECT_EQ(seed.bytes[1], 5);  // a sub-message; then its id's index
        const std::vector<uint8_t> record = {0x08, 0x00, 0xE3, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1E, 0x00};
        EXPECT_EQ(std::vector<uint8_t>(seed.bytes.begin() + 3, seed.bytes.begin() + 15), record);
        const std::vector<uint8_t> follow = {0x19, 0x00, 0x1E, 0x00};
        EXPECT_EQ(std::vector<uint8_t>(seed.bytes.end() - 4, seed.bytes.end()), follow);
        World world(Start::fromByte(seed.bytes[0]));
        EXPECT_FALSE(GuidePoint_getAutoFightGuide());
        Input in(seed.bytes.data() + 1, seed.bytes.size() - 1);
        world.run(in, seed.actions);
        EXPECT_TRUE(GuidePoint_getAutoFightGuide());
    }
}

}  // namespace
