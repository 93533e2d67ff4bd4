// Guild war: a window build must stay well inside one frame.
//   Bracket16        window 4223 opened and painted from a pair table of sixteen guilds, then
//                    closed
//   Report100x100    window 4221 opened by one side of 100 players and filled with the other side
//                    of 100, then closed
// The older screens (OlderScreens/):
//   OlderList/50     the older signed-up list 7011 opened by a list of 50 guilds, then closed
//   OlderReport/50   a battle report of 50 rows held, window 7015 opened by the battle's end, then
//                    closed
//   StatusNode       the in-map status node 7014 built afresh by the host's call by name
#include "bench/bench_layer.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "host/net/transport.h"
#include "layer/framework/commands.h"
#include "layer/framework/neighbours.h"
#include "layer/guildwar/guildwar.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

class GuildWar : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "ImageNumbers", "ViewPlayInfo",
                    "armyGroupFight3", "armyGroupFight1", "armyGroupFight6"});
    }
    // The bracket's guild boxes (101 to 116 on window 4223) holding their guild's button (700 +
    // the guild's place).
    static size_t guildsPlaced() {
        return holding("4223", 101, 116, [](const ZUNode& box) { return box.childByTag(box.getTag() + 600) != nullptr; });
    }
};

BENCHMARK_DEFINE_F(GuildWar, Bracket16)(benchmark::State& state) {
    BodyBuilder b;
    b.u16(15).u32(701).u8(2).u8(3).u32(600).u8(16);
    for (uint32_t i = 1; i <= 16; ++i) b.u8(i).u32(700 + i).str("Guild " + std::to_string(i)).u8(i % 4);
    const std::vector<uint8_t> body = b.bytes();
    size_t guilds = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->call([] { armyGroupFight3_showArmyGroupFight3Wnd(); });
        host->deliverReply(_MSG_SYNWAR, body);
        if (last()) guilds = guildsPlaced();
        host->call([] { removeWindowCtrlByTag(4223); });
        host->senderState().clearSent();
    }
    reportRows(state, guilds, 16);
}
BENCHMARK_REGISTER_F(GuildWar, Bracket16)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(GuildWar, Report100x100)(benchmark::State& state) {
    auto side = [](uint32_t result, const std::string& name) {
        BodyBuilder b;
        b.u16(14).u8(result).str(name).u8(40).u8(2).u8(100);
        for (uint32_t i = 0; i < 100; ++i) b.u32(1000 + i).u8(1 + i % 5).str("Player " + std::to_string(i)).u16(i);
        return b.bytes();
    };
    const std::vector<uint8_t> left = side(1, "Tigers"), right = side(2, "Wolves");
    size_t rows = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->deliverReply(_MSG_SYNWAR, left);
        host->deliverReply(_MSG_SYNWAR, right);
        if (last()) rows = listItems("4221-2-4-9") + listItems("4221-2-4-14");
        host->call([] { removeWindowCtrlByTag(4221); });
    }
    // Both sides' players, a list each.
    reportRows(state, rows, 200);
}
BENCHMARK_REGISTER_F(GuildWar, Report100x100)->Unit(benchmark::kMicrosecond);

class OlderScreens : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TribeWarTrophie"});
    }
};

BENCHMARK_DEFINE_F(OlderScreens, OlderList)(benchmark::State& state) {
    const auto n = static_cast<uint32_t>(state.range(0));
    BodyBuilder b;
    b.u8(n);
    for (uint32_t i = 1; i <= n; ++i)
        b.u16(i).u32(700 + i).str("Guild " + std::to_string(i)).u16(3).u32(900 + i).u8(12).u8(30);
    const std::vector<uint8_t> body = b.bytes();
    size_t rows = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->call([&] {
            ZUDataTransStream s(_MSG_TRIBE, body);
            recSocietyBattleList(s);
        });
        if (last()) rows = listItems("7011-1");
        host->call([] { removeWindowCtrlByTag(7011); });
    }
    reportRows(state, rows, n);
}
BENCHMARK_REGISTER_F(OlderScreens, OlderList)->Arg(50)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(OlderScreens, OlderReport)(benchmark::State& state) {
    const auto n = static_cast<uint32_t>(state.range(0));
    BodyBuilder b;
    b.u16(13).u8(n);
    for (uint32_t i = 0; i < n; ++i)
        b.str(i % 2 ? "Tigers" : "Wolves").str("Player " + std::to_string(i)).u16(i).u32(100 * i).u32(2000 + i).u8(i % 2);
    const std::vector<uint8_t> body = b.bytes();
    size_t rows = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->call([&] {
            ZUDataTransStream s(_MSG_SYNWAR, body);
            recSocietyBattleWar(s);
            neighbours::call(neighbours::AfterBattleReport);
        });
        if (last()) rows = listItems("7015-1");
        host->call([] { removeWindowCtrlByTag(7015); });
    }
    reportRows(state, rows, n);
}
BENCHMARK_REGISTER_F(OlderScreens, OlderReport)->Arg(50)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(OlderScreens, StatusNode)(benchmark::State& state) {
    const std::vector<uint8_t> args = BodyBuilder().u16(1).str("Tigers").u8(12).u8(30).str("Wolves").u8(9).u8(27).bytes();
    for (auto _ : state) {
        ZUDataTransStream s(0, args);
        host->callEntry("setSocietyBattleInfo", &s);
    }
    // The two sides' panels of node 7014, each with the name and the two counts.
    reportMade(state, "sides", childCount("7014"), 2) && reportMade(state, "labels", childCount("7014-1") + childCount("7014-2"), 6);
}
BENCHMARK_REGISTER_F(OlderScreens, StatusNode)->Unit(benchmark::kMicrosecond);

}  // namespace
