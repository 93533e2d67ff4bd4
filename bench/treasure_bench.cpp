// Treasures: a board's redraw must stay well inside one frame (16 ms).
//   TreasureBoardLayer5    board 7021 on layer 5 with the top row made, redrawn whole by the
//                          server's show reply (layer number, plates, slots, life, lines)
//   SecretBoard20Reports   window 11007 on layer 3 with its report popup of 20 reports, redrawn by
//                          a report update (the list rotated and every row's text rebuilt)
#include "bench/bench_layer.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/stream.h"
#include "layer/treasure/treasure.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

class Treasures : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "treasure", "Mystical",
                    "MysticalRob", "TianBao"});
        host->hero().setID(1);
        host->hero().setLevel(90);
        host->hero().setHufu(5);
    }
};

BENCHMARK_DEFINE_F(Treasures, TreasureBoardLayer5)(benchmark::State& state) {
    BodyBuilder show;
    show.u16(1).u8(5).u32(165);
    host->deliverReply(_MSG_TREASURE, show.bytes());
    host->call([] { treasure::showTreasureWnd(); });
    if (!ZUFunction::getUiNodeByIdlist("7021-202")) state.SkipWithError("board 7021 is not drawn");
    for (auto _ : state) host->deliverReply(_MSG_TREASURE, show.bytes());
    // The twelve slots (28 to 39) with their treasures' names (501 to 512), the seven plates (4 to
    // 10) with their attribute lines.
    size_t plates = 0;
    for (int plate = 4; plate <= 10; ++plate) plates += childCount(TagPath{"7021"}.then(plate)) > 0;
    reportRows(state, tagsBelow("7021", 501, 512), 12) && reportMade(state, "plates", plates, 7);
}
BENCHMARK_REGISTER_F(Treasures, TreasureBoardLayer5)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Treasures, SecretBoard20Reports)(benchmark::State& state) {
    host->deliverReply(_MSG_MIBAO, BodyBuilder().u16(0).u8(3).u32(273).bytes());
    host->deliverReply(_MSG_MIBAO, BodyBuilder().u16(6).u8(3).u8(1).u32(5).u8(2).u32(0).u8(3).u32(2).bytes());
    host->call([] { Mystical::showTreasureWnd(); });
    BodyBuilder reports;
    reports.u16(5).u8(20);
    for (uint32_t i = 0; i < 20; ++i)
        reports.u8(1 + i % 3).u8(i % 3).u8(i % 2).u32(100 + i).str("Rival " + std::to_string(i)).str("12:" + std::to_string(10 + i));
    host->deliverReply(_MSG_MIBAO, reports.bytes());
    if (!ZUFunction::getUiNodeByIdlist("11007-1500-100-100")) state.SkipWithError("no report popup");
    BodyBuilder update;
    update.u16(12).u8(1).u8(2).u8(1).u8(0).u32(99).str("Newcomer").str("13:00");
    for (auto _ : state) host->deliverReply(_MSG_MIBAO, update.bytes());
    // The popup's twenty reports, the update's first.
    const NodePtr first = ZUFunction::getUiNodeByIdlist("11007-1500-100-100-0-0");
    const auto* line = first ? ZUTypeCast::kindCast<ParsedNode>(first.get()) : nullptr;
    reportRows(state, listItems("11007-1500-100-100"), 20) &&
        reportMade(state, "newest", line && line->getText().find("Newcomer") != std::string::npos ? 1 : 0, 1);
}
BENCHMARK_REGISTER_F(Treasures, SecretBoard20Reports)->Unit(benchmark::kMicrosecond);

}  // namespace
