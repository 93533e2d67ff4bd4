// The screen fuzzer's world (fuzz/screen_world.h) and its seeds from the shipped scenarios.
#include "fuzz/scenario_seeds.h"
#include "fuzz/screen_world.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/net/transport.h"
#include "host/sys/scheduler.h"
#include "layer/framework/layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace screens;

size_t indexOfNode(const std::vector<Touchable>& all, const NodePtr& n) {
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].node == n) return i;
    return all.size();
}

// The start byte: bit 0 the module list, bits 1-2 the level, bit 3 the edition, bits 4-5 the map,
// bit 6 VIP.
TEST(ScreenWorld, StartsOnABuiltMainScreenWithEveryFeatureOpenOnEitherModuleList) {
    for (uint8_t start : {uint8_t{0x02}, uint8_t{0x03}}) {
        World world(Start::fromByte(start));
        Host& host = world.host();
        EXPECT_EQ(host.settings().loadAni, (start & 1 ? 300 : 400) + 175);
        EXPECT_EQ(host.hero().getLevel(), 20);
        for (uint32_t type : {1u, 22u, 23u, 51u}) EXPECT_TRUE(host.mapLayerState().isUnlock(type)) << type;
        // The main screen stands, with a button for mail (unlock type 22) on its lower bar.
        auto mail = ZUFunction::getUiNodeByIdlist("5918-5933-2-22");
        ASSERT_TRUE(mail) << int(start);
        EXPECT_LT(indexOfNode(touchables(host), mail), touchables(host).size());
        EXPECT_FALSE(host.entryNames().empty());
        EXPECT_FALSE(replyTargets(host, *Layer::current()).empty());
    }
    // On the battle field (map 2) the host's battle view stands on the UI root.
    {
        World battle(Start::fromByte(0x22));
        ASSERT_TRUE(battle.host().mapLayerState().getNewBattleManager());
        EXPECT_EQ(ZUFunction::getUiNodeByIdlist("2018"), battle.host().mapLayerState().getNewBattleManager());
        World town(Start::fromByte(0x02));
        EXPECT_FALSE(town.host().mapLayerState().getNewBattleManager());
    }
    const Start s = Start::fromByte(0x7E);
    EXPECT_EQ(s.version, 400);
    EXPECT_EQ(s.level, 60);
    EXPECT_EQ(s.clientType, 1);
    EXPECT_EQ(s.map, 3);
    EXPECT_EQ(s.vip, 6);
    EXPECT_EQ(s.toByte(), 0x7E);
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
}

}  // namespace
