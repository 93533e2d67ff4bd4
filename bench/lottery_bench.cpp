// Wheels and boats: every reply handler and window build within 50 us at 50 rows and 2 us a row beyond.
//   TurntableTenDraw   a ten-draw's award reply on an open turntable, its spin ticked on the fake clock
//                      to the end of its award display (eight flights and lines)
//   BoatWindow20       the boats' event record building window 11000, then a 20-good prize list
//                      filling it
//   CoinWindowOpen     the coin entry building window 9002 with its node and three lock overlays,
//                      then a member list of five filling the seats
//   FurnaceWindowOpen  the open-menu reply building window 9004 with three slots of three entries
//   FurnaceReply50     a reply of 50 slots of five entries each refreshing the open window (two
//                      such replies in turn, each changing what the three slots shown show)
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
#include "host/game/table_parser.h"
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

#include <algorithm>
#include <vector>

namespace {

class Lottery : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "ItemImages", "ChargeFirst",
                    "WingsShop", "TreasureHunt", "TreasureHunt1", "LotteryBoat", "NewTurnTable", "cornucopia",
                    "Clearance_reward", "knock", "TurnTable"});
        // The pack's table holds six swords (100010105 to 100010110); the turntable's eight slots
        // and the eight vases take two more, so that each has its item record and picture.
        for (uint32_t id : {100010111u, 100010112u}) {
            ItemInfoRecord r;
            r.id = id;
            r.name = "Sword " + std::to_string(id);
            r.icon = 1005 + id % 2;
            TableParser::getSingleton()->items().set(r);
        }
    }
    // The last info part: eight slots, each an item of the table.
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
    // A flight (101 to 108) and a line (201 to 208) for each slot's award.
    reportRows(state, tagsBelow("9205-1", 201, 208), 8) && reportMade(state, "flights", tagsBelow("9205-1", 101, 108), 8);
}
BENCHMARK_REGISTER_F(Lottery, TurntableTenDraw)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Lottery, BoatWindow20)(benchmark::State& state) {
    const std::vector<uint8_t> record = boatRecord(), list = boatList(20);
    size_t prizes = 0;
    for (auto _ : state) {
        host->deliverReply(_MSG_BORROW_ARROWS, record);
        host->deliverReply(_MSG_EXCHANGESHOP, list);
        state.PauseTiming();
        // Prize names 15 to 18: the record's three, and the list's first good as the fourth.
        prizes = labelsShown("11000-2", 15, 18);
        host->call([] { REMOVE_CTRL_BY_TAG(11000); });
        host->scheduler().advance(0.1);
        state.ResumeTiming();
    }
    reportMade(state, "prizes", prizes, 4);
}
BENCHMARK_REGISTER_F(Lottery, BoatWindow20)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Lottery, CoinWindowOpen)(benchmark::State& state) {
    BodyBuilder b;
    b.u16(5).u8(0);
    for (uint32_t i = 0; i < 5; ++i) b.u8(i == 0 ? 1 : 0).u32(1 + i).u32(100 + i).str("Member");
    const std::vector<uint8_t> members = b.bytes();
    size_t seats = 0, locks = 0;
    for (auto _ : state) {
        host->call([&] {
            cornucopia_ClickBtn();
            ZUDataTransStream s(_MSG_MEETFAIRY, members);
            cornucopia_mine(73, &s);
        });
        state.PauseTiming();
        seats = holding("9002-10015", 100, 104, 0);
        locks = childCount("9002-10022", 1010) + childCount("9002-10013", 1010) + childCount("9002-10015", 1010);
        host->call([] { REMOVE_CTRL_BY_TAG(9002); });
        host->scheduler().advance(0.1);
        state.ResumeTiming();
    }
    // The five members in the seats (100 to 104, each with its name); the list lifts the right
    // panel's lock, the other two panels keep theirs (1010).
    reportRows(state, seats, 5) && reportMade(state, "locks", locks, 2);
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
    // The slots that show the completeness openMenu(..., shift) sent (slot i: (40 i + shift) % 140):
    // their percent label (10038, 10040, 10041 of panels 10018, 10020, 10022) reads it, and their
    // bar's track (10029, 10030, 10031) holds the fill of it (tagged with the completeness, 100 at
    // most) or, at 0, no fill.
    static size_t slotsShown(uint32_t shift = 0) {
        struct Slot {
            const char* percent;
            const char* track;
        };
        constexpr Slot kSlots[] = {{"9004-10018-10038", "9004-10018-10029"},
                                   {"9004-10020-10040", "9004-10020-10030"},
                                   {"9004-10022-10041", "9004-10022-10031"}};
        size_t n = 0;
        uint32_t slot = 0;
        for (const Slot& s : kSlots) {
            const uint32_t c = (slot++ * 40 + shift) % 140;
            auto label = ZUTypeCast::castNodeToLabel(ZUFunction::getUiNodeByIdlist(s.percent));
            const NodePtr track = ZUFunction::getUiNodeByIdlist(s.track);
            const bool filled = track && (c == 0 ? track->getChildrenCount() == 0
                                                 : track->getChildrenCount() == 1 && track->childByTag(static_cast<int>(std::min(c, 100u))));
            n += label && label->getString() == std::to_string(c) + "%" && filled;
        }
        return n;
    }
    static std::vector<uint8_t> openMenu(uint32_t slots, uint32_t rewards, uint32_t shift = 0) {
        BodyBuilder b;
        b.u16(MSGMONEYTREEACTION_OPENMENU).u32(slots);
        for (uint32_t i = 0; i < slots; ++i) {
            b.u8(i % 3 + 1).u32((i * 40 + shift) % 140).u32(rewards);
            for (uint32_t j = 0; j < rewards; ++j) b.u32(3461040001 + j).u32(1);
        }
        return b.bytes();
    }
};

BENCHMARK_DEFINE_F(Furnace, FurnaceWindowOpen)(benchmark::State& state) {
    const std::vector<uint8_t> reply = openMenu(3, 3);
    size_t slots = 0;
    for (auto _ : state) {
        host->deliverReply(_MSG_MONEYTREE, reply);
        state.PauseTiming();
        slots = slotsShown();
        host->call([] { REMOVE_CTRL_BY_TAG(9004); });
        host->scheduler().advance(0.1);
        state.ResumeTiming();
    }
    reportRows(state, slots, 3);
}
BENCHMARK_REGISTER_F(Furnace, FurnaceWindowOpen)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Furnace, FurnaceReply50)(benchmark::State& state) {
    // Two replies in turn, so that each refresh changes every slot shown: completeness 10, 50
    // and 90, then 30, 70 and 110.
    const std::vector<uint8_t> replies[] = {openMenu(50, 5, 10), openMenu(50, 5, 30)};
    host->deliverReply(_MSG_MONEYTREE, replies[0]);
    size_t sent = 0;
    for (auto _ : state) host->deliverReply(_MSG_MONEYTREE, replies[++sent % 2]);
    // The window's three slots show the first three of the last reply's fifty.
    reportRows(state, slotsShown(sent % 2 ? 30 : 10), 3);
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
    size_t prizes = 0, pages = 0;
    for (auto _ : state) {
        host->call([] { knock_Click(); });
        host->deliverReply(_MSG_EXCHANGESHOP, list);
        state.PauseTiming();
        prizes = nodesBelow("9005-10028", [](const ZUNode& n) { return n.kind() == NodeKind::Button; });
        pages = pageCount("9005-10028");
        host->call([] { REMOVE_CTRL_BY_TAG(9005); });
        host->scheduler().advance(0.1);
        state.ResumeTiming();
    }
    // The board shows 18 of the 50 prizes, six a page.
    reportRows(state, prizes, 18) && reportMade(state, "pages", pages, 3);
}
BENCHMARK_REGISTER_F(Lottery, VaseBoardOpen50)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Lottery, VaseKnockAll8)(benchmark::State& state) {
    BodyBuilder b;
    b.u16(MSG_CELADON_AWARD).u8(8);
    for (uint32_t p = 0; p < 8; ++p) b.u32(p).u32(p % 2 ? 102 : 100010105 + p).u32(12345 * (p + 1)).u8(p % 2);
    const std::vector<uint8_t> result = b.bytes(), list = vasePrizes(18);
    size_t broken = 0, amounts = 0, pictures = 0, doubled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        host->call([] { knock_Click(); });
        host->deliverReply(_MSG_EXCHANGESHOP, list);
        state.ResumeTiming();
        host->deliverReply(_MSG_COPYAWARD, result);
        state.PauseTiming();
        // Vase p (300 + p): its break animation 200 + p, amount 500 + p (a doubled one marked
        // 5000 below it), and its prize's picture 700 + p or the currency's icon 800 + p.
        broken = amounts = pictures = doubled = 0;
        const NodePtr board = ZUFunction::getUiNodeByIdlist("9005");
        for (int p = 0; p < 8; ++p) {
            ZUNode* vase = board ? board->childByTag(300 + p) : nullptr;
            if (!vase) continue;
            broken += vase->childByTag(200 + p) != nullptr;
            ZUNode* amount = vase->childByTag(500 + p);
            amounts += amount != nullptr;
            doubled += amount && amount->childByTag(5000);
            pictures += vase->childByTag(700 + p) || vase->childByTag(800 + p);
        }
        host->call([] { REMOVE_CTRL_BY_TAG(9005); });
        host->scheduler().advance(0.1);
        state.ResumeTiming();
    }
    // Eight vases opened; the odd ones doubled.
    reportRows(state, broken, 8) && reportMade(state, "amounts", amounts, 8) && reportMade(state, "pictures", pictures, 8) &&
        reportMade(state, "doubled", doubled, 4);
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
    size_t entries = 0, locks = 0;
    for (auto _ : state) {
        host->call([] { cornucopia_ClickBtn(); });
        host->deliverReply(_MSG_MONEYTREE, info);
        state.PauseTiming();
        auto left = ZUTypeCast::castNodeToLabel(ZUFunction::getUiNodeByIdlist("9002-10022-6003-5"));
        entries = left && left->getString().ends_with(":3") ? 1 : 0;
        locks = childCount("9002-10022", 1010) + childCount("9002-10013", 1010) + childCount("9002-10015", 1010);
        host->call([] { REMOVE_CTRL_BY_TAG(9002); });
        host->scheduler().advance(0.1);
        state.ResumeTiming();
    }
    // The money-tree node shows the record's three entries left; the three panels stand locked.
    reportMade(state, "trees", entries, 1) && reportMade(state, "locks", locks, 3);
}
BENCHMARK_REGISTER_F(MoneyTreeBench, CoinWindowMoneyTree)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(MoneyTreeBench, GoldenGuardWindow)(benchmark::State& state) {
    const std::vector<uint8_t> list = guardList();
    size_t guards = 0;
    for (auto _ : state) {
        host->deliverReply(_MSG_MONEYTREE, list);
        state.PauseTiming();
        guards = holding("14020-2", 11, 16, 6);  // each guard's button with its pay line
        host->call([] { REMOVE_CTRL_BY_TAG(14020); });
        host->scheduler().advance(0.1);
        state.ResumeTiming();
    }
    reportRows(state, guards, 6);
}
BENCHMARK_REGISTER_F(MoneyTreeBench, GoldenGuardWindow)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Lottery, OldWheelOpen)(benchmark::State& state) {
    size_t prizes = 0;
    for (auto _ : state) {
        host->callEntry("TurnTable.Window");
        state.PauseTiming();
        prizes = tagsBelow("4438-3", 1, 8);
        host->call([] { REMOVE_CTRL_BY_TAG(4438); });
        host->scheduler().advance(0.1);
        state.ResumeTiming();
    }
    reportRows(state, prizes, 8);
}
BENCHMARK_REGISTER_F(Lottery, OldWheelOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
