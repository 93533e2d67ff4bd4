// Event hub: the refresh and the board must stay well inside one frame.
//   UpdateTipData100    the operating-event refresh over all 100 keys 10000-10099, every one open with
//                       its unlock record (a new line each time, so that every key is written)
//   WorldBoard100       a world-event list of 100 events in two parts of 50, then the end part: the
//                       board 50052 built (its 20 rows), then closed
//   RechargeRanking100  a recharge ranking of 100 rows into the open event detail 9105 (its rows
//                       dropped before each round)
//   TimedEventList100   today's events, 100 records of 50 kinds in two parts: window 4302 built
//                       with its 50 rows and the overview pane, then closed
//   TimedEventListOneRecordParts/N  today's events, N kinds (OneRecordParts) one a part, each merged
//                       by kind into the kinds before it, the last part building window 4302
//                       (then closed)
//   AssistantDaily50    the assistant 5201 built by a daily-use list of 50 tasks, then closed
//   MountRanking100     a mount-level ranking (18) of 100 records appended to the timed-event list's
//                       pane text (the text emptied before each round)
//   FurtherPane         the pane nothing shows, built by name for the host's caller (five slots)
#include "bench/bench_layer.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/routing.h"
#include "host/net/stream.h"
#include "host/sys/scheduler.h"
#include "layer/event/event.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

class Events : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "ActivityAll", "NewActivityWnd",
                    "yanwu2", "yanwu4", "worldActivityInfo", "PopularActivities"});
        host->hero().setLevel(60);
    }
};

BENCHMARK_DEFINE_F(Events, UpdateTipData100)(benchmark::State& state) {
    MapLayer& map = host->mapLayerState();
    for (uint32_t t = 10000; t <= 10099; ++t) {
        UnlockInfo info;
        info.usType = t;
        info.ucUpdateFlag = static_cast<uint8_t>(t - 10000);
        info.nPhoto = 5010;
        info.szName = "Event " + std::to_string(t);
        info.szTip = "All week_Double rewards_for everyone";
        map.setUnlocked(t, true);
        map.setUnlockInfo(info);
    }
    uint32_t line = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++line;
        for (uint32_t t = 10000; t <= 10099; ++t) {
            UnlockInfo info = *map.getUnlockInfoWithType(t);
            info.usData = line % 8;  // a few lines per event, then known ones
            map.setUnlockInfo(info);
        }
        if (line % 8 == 0) host->call([] { ActivityAll_clearData(); });
        state.ResumeTiming();
        host->call([] { ActivityAll_updateTipData(); });
    }
    size_t entries = 0;
    host->call([&] { entries = ActivityAll_getUpdateTipData().size(); });
    reportRows(state, entries, 100);
}
BENCHMARK_REGISTER_F(Events, UpdateTipData100)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Events, WorldBoard100)(benchmark::State& state) {
    std::vector<std::vector<uint8_t>> parts;
    const uint32_t kinds[] = {1, 2, 3, 4, 5, 10, 17, 20, 21, 31, 32, 33, 7};
    for (int p = 0; p < 2; ++p) {
        BodyBuilder b;
        b.u8(50);
        for (uint32_t i = 0; i < 50; ++i)
            b.u16(kinds[(p * 50 + i) % 13]).str("Event").str("Open at 20:00").u8(i % 3).u16(30).u32(0);
        parts.push_back(b.bytes());
    }
    size_t rows = 0;
    for (auto _ : state) {
        for (const auto& part : parts) host->deliverSubMessage(LuaData_USERINFO_OPEN_WORLD_EVENT, part);
        host->deliverSubMessage(LuaData_USERINFO_OPEN_WORLD_EVENT_END, {});
        state.PauseTiming();
        rows = listItems(*host, "50052-525");
        host->call([] { removeWindowCtrlByTag(50052); });
        state.ResumeTiming();
    }
    reportRows(state, rows, 20);  // the board shows 20 rows at the most
}
BENCHMARK_REGISTER_F(Events, WorldBoard100)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Events, RechargeRanking100)(benchmark::State& state) {
    BodyBuilder b;
    b.u8(100);
    for (uint32_t r = 1; r <= 100; ++r) b.u32(r + 2).str("Player " + std::to_string(r)).u32(100000 - r);
    b.u32(700);
    const std::vector<uint8_t> body = b.bytes();
    host->deliverSubMessage(LuaData_USERINFO_OPERATING_ACTIVITIES,
                            BodyBuilder().u16(10051).u16(1).u32(5010).u8(S_WONDERFULEVENT_TYPE_RECHARGE_RANK).str("Top up")
                                .u32(0).str("All week").str("The top ten win").bytes());
    size_t shown = 0;  // the rows of the detail list before the ranking
    for (auto _ : state) {
        state.PauseTiming();
        host->call([] {
            removeWindowCtrlByTag(9105);
            ActivityAll_ShowActivityDetailWndWithUnlockType(10051);
        });
        shown = listItems(*host, "9105-4");
        state.ResumeTiming();
        host->call([&] {
            ZUDataTransStream s(0, body);
            ActivityAll_recvRankRechargeData(s, 13);
        });
    }
    // The heading, the two empty places before rank 3, and the 100 ranks (none where the list
    // lost rows).
    const size_t rows = listItems(*host, "9105-4");
    reportRows(state, rows >= shown ? rows - shown : 0, 103);
}
BENCHMARK_REGISTER_F(Events, RechargeRanking100)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Events, TimedEventList100)(benchmark::State& state) {
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t p = 0; p < 2; ++p) {
        BodyBuilder b;
        b.u8(50);
        for (uint32_t i = 0; i < 50; ++i) b.u32(1 + i).str("Event " + std::to_string(i)).str("All week").str("Line " + std::to_string(p));
        parts.push_back(b.bytes());
    }
    size_t rows = 0;
    for (auto _ : state) {
        host->call([&] {
            ZUDataTransStream first(0, parts[0]), last(0, parts[1]);
            ActivityAll_recvQueryData(&first, false);
            ActivityAll_recvQueryData(&last, true);
        });
        state.PauseTiming();
        rows = listItems(*host, "4302-1-6");
        host->call([] { removeWindowCtrlByTag(4302); });
        state.ResumeTiming();
    }
    reportRows(state, rows, 50);  // one row a kind (no overview row: the host has no record of its own)
}
BENCHMARK_REGISTER_F(Events, TimedEventList100)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Events, MountRanking100)(benchmark::State& state) {
    auto wnd = ZUWindow::window();
    wnd->setTag(4302);
    NodePtr at = wnd;
    for (int tag : {1, 5, 1}) {
        auto next = ZUNode::node();
        at->addChild(next, 0, tag);
        at = next;
    }
    auto text = ZUTextBox::boxWithWidthHeight(260, 160);
    at->addChild(text, 0, 5);
    host->call([wnd] { getRunningScene()->getUINode()->addChild(wnd, 0, 4302); });
    BodyBuilder b;
    b.u8(100);
    for (uint32_t i = 1; i <= 100; ++i) b.u32(i).str("Rider").u32(i);
    const std::vector<uint8_t> body = b.bytes();
    size_t rows = 0;
    for (auto _ : state) {
        host->call([&body] {
            ZUDataTransStream s(1151, body);
            NewActivityWnd_recvRankRechargeData(s, 18);
        });
        state.PauseTiming();
        const std::string& shown = text->getText();
        rows = 0;
        for (size_t at = shown.find("Rider"); at != std::string::npos; at = shown.find("Rider", at + 1)) ++rows;
        text->setText("");
        state.ResumeTiming();
    }
    reportRows(state, rows, 10);  // a ranking of more than 20 shows its first 10, each naming its rider
}
BENCHMARK_REGISTER_F(Events, MountRanking100)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Events, AssistantDaily50)(benchmark::State& state) {
    BodyBuilder b;
    b.u16(USERINFO_OPEN_EVERYDAY).u16(50).u8(1);
    for (uint32_t i = 1; i <= 50; ++i) b.u16(i).str("Task").str("*1A task of the day").u16(1).u8(i % 3).str("Go");
    const std::vector<uint8_t> body = b.bytes();
    size_t rows = 0;
    for (auto _ : state) {
        host->deliverReply(_MSG_USERINFO, body);
        state.PauseTiming();
        rows = listItems(*host, "5201-1-1-302-2");
        host->call([] { POP_TOP_CTRL(); });
        host->scheduler().advance(0.02);
        state.ResumeTiming();
    }
    reportRows(state, rows, 50);
}
BENCHMARK_REGISTER_F(Events, AssistantDaily50)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Events, FurtherPane)(benchmark::State& state) {
    size_t slots = 0;
    for (auto _ : state) {
        host->callEntry("NewActivityWnd1.initControl");
        state.PauseTiming();
        slots = 0;
        const NodePtr pane = LuaReCall::getSingleton()->getNode();
        if (NodePtr panel = pane ? pane->getChildByTag(2) : nullptr)
            for (int tag = 11; tag <= 15; ++tag) slots += ZUTypeCast::castNodeToButton(panel->getChildByTag(tag)) ? 1 : 0;
        LuaReCall::getSingleton()->clear();
        state.ResumeTiming();
    }
    reportMade(state, "nodes", slots, 5);  // the five slot buttons of the pane's panel
}
BENCHMARK_REGISTER_F(Events, FurtherPane)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Events, TimedEventListOneRecordParts)(benchmark::State& state) {
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t i = 0; i < n; ++i)
        parts.push_back(BodyBuilder().u8(1).u32(1 + i).str("Event " + std::to_string(i)).str("All week").str("Line").bytes());
    size_t rows = 0;
    for (auto _ : state) {
        host->call([&] {
            for (uint32_t i = 0; i < n; ++i) {
                ZUDataTransStream s(0, parts[i]);
                ActivityAll_recvQueryData(&s, i + 1 == n);
            }
        });
        state.PauseTiming();
        rows = listItems(*host, "4302-1-6");
        host->call([] { removeWindowCtrlByTag(4302); });
        state.ResumeTiming();
    }
    countParts(state);
    // One row a kind but the borrowed-arrows kind 60 (no overview row: the host has no record of its own).
    reportRows(state, rows, n >= 60 ? n - 1 : n);
}
BENCHMARK_REGISTER_F(Events, TimedEventListOneRecordParts)->Apply(OneRecordParts);

}  // namespace
