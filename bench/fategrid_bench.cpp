// Fate grids: a redraw and a drag must stay well inside one frame (16 ms).
//   WindowRefresh16And10   the fate-grid window redrawn (Hunter_refreshHunterWnd) over a bag of
//                          16 fate grids in the cells and 10 worn by the hero in the worn slots,
//                          then one drag from a bag cell onto another cell (a swallow request)
//   Arrivals16             16 fate grids reported into the temporary bag and drawn, one each
//                          firing of the awakening window's arrival timer, until the timer stops
#include "bench/bench_layer.h"
#include "host/game/bag.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/drag_button.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/transport.h"
#include "host/sys/scheduler.h"
#include "layer/fategrid/fategrid.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

class FateGrids : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "Hunter", "Hunter1", "Hunter2",
                    "Hunter3", "Hunter4", "Hunter5", "Hunter6"});
        host->hero().setID(1);
        host->hero().setLevel(120);
        host->hero().setVipLev(10);
    }

    void put(uint32_t id, uint32_t type, int place, int position = 0) {
        BagItem item = heroBagItem(id, type, place, position, 1801007, "Soul");
        item.data.dwData2 = 3;
        host->bag().addItem(item);
    }
    // The awakening window's cells (6006-22 to 6006-37) that hold their drawn fate grid, a drag
    // node of the cell's own tag.
    static size_t cellsDrawn() {
        return holding("6006", 22, 37, [](const ZUNode& cell) { return cell.childByTag(cell.getTag()) != nullptr; });
    }
};

BENCHMARK_DEFINE_F(FateGrids, WindowRefresh16And10)(benchmark::State& state) {
    for (int k = 0; k < 16; ++k) put(100 + static_cast<uint32_t>(k), 1800100005 + static_cast<uint32_t>(k % 5), 400 + k);
    for (int n = 0; n < 10; ++n) put(200 + static_cast<uint32_t>(n), 1800100007, 0, 51 + n);
    host->call([] { Hunter_showHunterWnd(); });
    const NodePtr target = ZUFunction::getUiNodeByIdlist("6004-1-1-0-12-1");
    const ZUPoint drop = target ? target->convertToWorldSpace({10, 10}) : ZUPoint{};
    size_t swallows = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->call([] { Hunter_refreshHunterWnd(); });
        auto drag = ZUTypeCast::castNodeToDragNode(ZUFunction::getUiNodeByIdlist("6004-1-1-0-0-1-6001"));
        if (drag) host->call([&] { drag->dragTo(drop.x, drop.y); });
        ZUActivityIndicator::close();
        if (last()) swallows = host->senderState().sent().size();
        host->senderState().clearSent();
    }
    // A bag fate grid's cell holds its tip button 2000 + I, a worn one's slot the button 4000 + I
    // (I its rank in the bag: the bag's 16 first, then the worn 10).
    reportRows(state, tagsBelow("6004-1", 2001, 2016), 16) && reportMade(state, "worn", tagsBelow("6004", 4017, 4026), 10) &&
        reportMade(state, "requests", swallows, 1);
}
BENCHMARK_REGISTER_F(FateGrids, WindowRefresh16And10)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(FateGrids, Arrivals16)(benchmark::State& state) {
    for (int k = 0; k < 16; ++k) put(300 + static_cast<uint32_t>(k), 1800100008, 500 + k);
    host->call([] { Hunter_showHunterWnd1(); });
    size_t drawn = 0;
    for (auto _ : state) {
        for (uint32_t k = 0; k < 16; ++k) {
            host->reCall().setuID(300 + k);
            host->callEntry("Hunter2_addHunter");
        }
        for (int k = 0; k < 16; ++k) host->scheduler().advance(Scheduler::kFrame);
        state.PauseTiming();
        drawn = cellsDrawn();
        host->callEntry("Hunter2_clearTmpHunterBag");
        for (uint32_t k = 0; k < 16; ++k) {
            host->reCall().setuID(300 + k);
            host->callEntry("Hunter2_deleteItem");
        }
        state.ResumeTiming();
    }
    reportRows(state, drawn, 16);
}
BENCHMARK_REGISTER_F(FateGrids, Arrivals16)->Unit(benchmark::kMicrosecond);

}  // namespace
