// Wheels and boats: every reply handler and window build within 50 us at 50 rows and 2 us a row beyond.
//   TurntableTenDraw   a ten-draw's award reply on an open turntable, its spin ticked on the fake clock
//                      to the end of its award display (eight flights and lines)
//   BoatWindow20       the boats' event record building window 11000, then a 20-good prize list
//                      filling it
//   CoinWindowOpen     the coin entry building window 9002 with its node and three lock overlays,
//                      then a member list of five filling the seats
//   FurnaceWindowOpen  the open-menu reply building window 9004 with three slots of three entries
//   FurnaceReply50     a reply of 50 slots of five entries each refreshing the open window
//   VaseBoardOpen50    the vase entry building window 9005, then a prize list of 50 prizes (18
//                      shown on three pages) arming the board
//   VaseKnockAll8      a knock-all's result opening the eight vases of an armed board (break
//                      animation, prize picture or currency icon, amount and doubled mark each)
//   CoinWindowMoneyTree the coin entry (cornucopia_ClickBtn) building window 9002 with the
//                      money-tree node and the three lock overlays, then the node's record
//   GoldenGuardWindow  the golden-guard list of six building window 14020 at level 150
//   OldWheelOpen       the old random-gift wheel opened by name: window 4438 with its eight prizes
#include "bench/bench_layer.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "host/sys/scheduler.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/lottery/lottery.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class Lottery : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "ItemImages", "ChargeFirst",
                    "WingsShop", "TreasureHunt", "TreasureHunt1", "LotteryBoat", "NewTurnTable", "cornucopia",
                    "Clearance_reward", "knock", "TurnTable"});
    }
    // The last info part: eight slots, each an item of the pack's table.
    static std::vector<uint8_t> turntableInfo() {
        BodyBuilder b;
        b.u16(GIFTINFO_TURNTABLE_INFO_END).u8(0).u32(1000000).u32(20270531).u8(8);
        for (uint32_t i = 0; i < 8; ++i) b.u16(0).u32(100010105 + i).u32(1 + i);
        return b.bytes();
    }
    // Ten draws that won every slot's item.
    static std::vector<uint8_t> tenDraws() {
        BodyBuilder b;
        b.u16(GIFTINFO_TURNTABLE_BATCH_AWARD).u8(0).u8(8);
        for (uint32_t i = 0; i < 8; ++i) b.u32(100010105 + i).u32(2);
        return b.bytes();
    }
    static std::vector<uint8_t> boatRecord() {
        BodyBuilder b;
        b.u16(ACTION_BORROW_ARROWS_QUERY_DATA).u32(1).u32(500).u32(2).u32(5).u32(10).u32(20).u32(1).u32(2).u32(3);
        b.u32(100010105).u32(100010106).u32(100010107).u32(0).u32(50).u32(200).u32(1000).u32(0);
        return b.bytes();
    }
    static std::vector<uint8_t> boatList(uint32_t n) {
        BodyBuilder b;
        b.u8(EXCHANGESHOPACT_SHOW_MORE).u8(EXCHANGE_TYPE_BORROW_ARROW).u8(n);
        for (uint32_t i = 0; i < n; ++i) b.u32(100010105 + i % 6).u32(3901000021).u16(40).u32(20270105).u32(20270112).u32(i % 3);
        return b.bytes();
    }
};

BENCHMARK_DEFINE_F(Lottery, TurntableTenDraw)(benchmark::State& state) {
    host->deliverReply(_MSG_GIFTINFO, turntableInfo());
    if (!ZUFunction::getUiNodeByIdlist("9205-1-18")) state.SkipWithError("no turntable window");
    const std::vector<uint8_t> award = tenDraws();
    for (auto _ : state) {
        host->deliverReply(_MSG_GIFTINFO, award);
        for (int i = 0; i < 40; ++i) host->scheduler().advance(0.1);
    }
}
BENCHMARK_REGISTER_F(Lottery, TurntableTenDraw)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Lottery, BoatWindow20)(benchmark::State& state) {
    const std::vector<uint8_t> record = boatRecord(), list = boatList(20);
    for (auto _ : state) {
        host->deliverReply(_MSG_BORROW_ARROWS, record);
        host->deliverReply(_MSG_EXCHANGESHOP, list);
        state.PauseTiming();
        if (!ZUFunction::getUiNodeByIdlist("11000-2-8")) state.SkipWithError("no boats window");
        host->call([] { REMOVE_CTRL_BY_TAG(11000); });
        host->scheduler().advance(0.1);
        state.ResumeTiming();
    }
}
BENCHMARK_REGISTER_F(Lottery, BoatWindow20)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Lottery, CoinWindowOpen)(benchmark::State& state) {
    BodyBuilder b;
    b.u16(5).u8(0);
    for (uint32_t i = 0; i < 5; ++i) b.u8(i == 0 ? 1 : 0).u32(1 + i).u32(100 + i).str("Member");
    const std::vector<uint8_t> members = b.bytes();
    for (auto _ : state) {
        host->call([&] {
            cornucopia_ClickBtn();
            ZUDataTransStream s(_MSG_MEETFAIRY, members);
            cornucopia_mine(73, &s);
        });
        state.PauseTiming();
        if (!ZUFunction::getUiNodeByIdlist("9002-10015-104")) state.SkipWithError("no seats");
        host->call([] { REMOVE_CTRL_BY_TAG(9002); });
        host->scheduler().advance(0.1);
        state.ResumeTiming();
    }
}
BENCHMARK_REGISTER_F(Lottery, CoinWindowOpen)->Unit(benchmark::kMicrosecond);

// The furnace: the open-menu reply building window 9004 (three slots of three reward entries), and a
// reply of 50 slots with 5 reward entries each refreshing the open window in place.
class Furnace : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "furnace"});
        if (Hero* hero = Hero::getSingleton()) hero->heroInfo().dwEMoney = 2000;
    }
    static std::vector<uint8_t> openMenu(uint32_t slots, uint32_t rewards) {
        BodyBuilder b;
        b.u16(MSGMONEYTREEACTION_OPENMENU).u32(slots);
        for (uint32_t i = 0; i < slots; ++i) {
            b.u8(i % 3 + 1).u32(i * 40 % 140).u32(rewards);
            for (uint32_t j = 0; j < rewards; ++j) b.u32(3461040001 + j).u32(1);
        }
        return b.bytes();
    }
};

BENCHMARK_DEFINE_F(Furnace, FurnaceWindowOpen)(benchmark::State& state) {
    const std::vector<uint8_t> reply = openMenu(3, 3);
    for (auto _ : state) {
        host->deliverReply(_MSG_MONEYTREE, reply);
        state.PauseTiming();
        if (!ZUFunction::getUiNodeByIdlist("9004-10022-10079")) state.SkipWithError("no furnace window");
        host->call([] { REMOVE_CTRL_BY_TAG(9004); });
        host->scheduler().advance(0.1);
        state.ResumeTiming();
    }
}
BENCHMARK_REGISTER_F(Furnace, FurnaceWindowOpen)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Furnace, FurnaceReply50)(benchmark::State& state) {
    const std::vector<uint8_t> reply = openMenu(50, 5);
    host->deliverReply(_MSG_MONEYTREE, reply);
    if (!ZUFunction::getUiNodeByIdlist("9004")) state.SkipWithError("no furnace window");
    for (auto _ : state) host->deliverReply(_MSG_MONEYTREE, reply);
}
BENCHMARK_REGISTER_F(Furnace, FurnaceReply50)->Unit(benchmark::kMicrosecond);

std::vector<uint8_t> vasePrizes(uint32_t n) {
    BodyBuilder b;
    b.u8(EXCHANGESHOPACT_SHOW_MORE).u8(EXCHANGE_TYPE_CELADON).u8(n);
    for (uint32_t i = 0; i < n; ++i) b.u32(100010105 + i % 6).u32(0).u16(30 + i).u32(20270105).u32(20270112).u32(i % 4);
    return b.bytes();
}

BENCHMARK_DEFINE_F(Lottery, VaseBoardOpen50)(benchmark::State& state) {
    const std::vector<uint8_t> list = vasePrizes(50);
    for (auto _ : state) {
        host->call([] { knock_Click(); });
        host->deliverReply(_MSG_EXCHANGESHOP, list);
        state.PauseTiming();
        if (!ZUFunction::getUiNodeByIdlist("9005-10028-3-18")) state.SkipWithError("no prize pages");
        host->call([] { REMOVE_CTRL_BY_TAG(9005); });
        host->scheduler().advance(0.1);
        state.ResumeTiming();
    }
}
BENCHMARK_REGISTER_F(Lottery, VaseBoardOpen50)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Lottery, VaseKnockAll8)(benchmark::State& state) {
    BodyBuilder b;
    b.u16(MSG_CELADON_AWARD).u8(8);
    for (uint32_t p = 0; p < 8; ++p) b.u32(p).u32(p % 2 ? 102 : 100010105 + p).u32(12345 * (p + 1)).u8(p % 2);
    const std::vector<uint8_t> result = b.bytes(), list = vasePrizes(18);
    for (auto _ : state) {
        state.PauseTiming();
        host->call([] { knock_Click(); });
        host->deliverReply(_MSG_EXCHANGESHOP, list);
        state.ResumeTiming();
        host->deliverReply(_MSG_COPYAWARD, result);
        state.PauseTiming();
        if (!ZUFunction::getUiNodeByIdlist("9005-307-507")) state.SkipWithError("no opened vases");
        host->call([] { REMOVE_CTRL_BY_TAG(9005); });
        host->scheduler().advance(0.1);
        state.ResumeTiming();
    }
}
BENCHMARK_REGISTER_F(Lottery, VaseKnockAll8)->Unit(benchmark::kMicrosecond);

class MoneyTreeBench : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "cornucopia", "MoneyTree"},
                   175 + 400);
        host->hero().setLevel(150);
    }
    static std::vector<uint8_t> record() {
        BodyBuilder b;
        b.u16(MSG_QX_ACTION_MONEYTREEINFO).u32(3).u32(0).u32(5000).u8(1);
        return b.bytes();
    }
    static std::vector<uint8_t> guardList() {
        BodyBuilder b;
        b.u16(MSG_QX_ACTION_GOLDGUARDREWARD).u8(6);
        for (uint32_t i = 0; i < 6; ++i) b.u32(i + 1).u32(150000 + i * 12345);
        b.u32(600);
        return b.bytes();
    }
};

BENCHMARK_DEFINE_F(MoneyTreeBench, CoinWindowMoneyTree)(benchmark::State& state) {
    const std::vector<uint8_t> info = record();
    for (auto _ : state) {
        host->call([] { cornucopia_ClickBtn(); });
        host->deliverReply(_MSG_MONEYTREE, info);
        state.PauseTiming();
        if (!ZUFunction::getUiNodeByIdlist("9002-10022-6003-5")) state.SkipWithError("no money-tree node");
        if (!ZUFunction::getUiNodeByIdlist("9002-10015-1010")) state.SkipWithError("no overlays");
        host->call([] { REMOVE_CTRL_BY_TAG(9002); });
        host->scheduler().advance(0.1);
        state.ResumeTiming();
    }
}
BENCHMARK_REGISTER_F(MoneyTreeBench, CoinWindowMoneyTree)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(MoneyTreeBench, GoldenGuardWindow)(benchmark::State& state) {
    const std::vector<uint8_t> list = guardList();
    for (auto _ : state) {
        host->deliverReply(_MSG_MONEYTREE, list);
        state.PauseTiming();
        if (!ZUFunction::getUiNodeByIdlist("14020-2-16-6")) state.SkipWithError("no golden-guard window");
        host->call([] { REMOVE_CTRL_BY_TAG(14020); });
        host->scheduler().advance(0.1);
        state.ResumeTiming();
    }
}
BENCHMARK_REGISTER_F(MoneyTreeBench, GoldenGuardWindow)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Lottery, OldWheelOpen)(benchmark::State& state) {
    for (auto _ : state) {
        host->callEntry("TurnTable.Window");
        state.PauseTiming();
        if (!ZUFunction::getUiNodeByIdlist("4438-3-11")) state.SkipWithError("no wheel");
        host->call([] { REMOVE_CTRL_BY_TAG(4438); });
        host->scheduler().advance(0.1);
        state.ResumeTiming();
    }
}
BENCHMARK_REGISTER_F(Lottery, OldWheelOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
