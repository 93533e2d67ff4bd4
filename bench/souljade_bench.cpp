// Soul jade: a redraw and a batch reply must stay well inside one frame (16 ms).
//   WindowRedraw6And16   window 4201 fully redrawn (a page change back and forth) with six jades
//                        worn by the hero and sixteen in the bag cells
//   BatchReply6x4        a batch-wash reply of six groups of four attributes drawn into 12013
#include "bench/bench_layer.h"
#include "host/game/bag.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/net/transport.h"
#include "layer/framework/commands.h"
#include "layer/souljade/souljade.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

class SoulJades : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "Through", "SoulJade",
                    "SoulJade1", "SoulJade2", "SoulJade3", "SoulJade4", "SoulJade5", "SoulJade6", "SoulJade7",
                    "SoulJade8", "SoulSweep"});
        host->hero().setID(1);
        host->hero().setLevel(80);
    }
    // The drag nodes below the node at the path tagged with a jade id from `first` to `last`.
    static size_t jadesDrawn(const TagPath& path, int first, int last) {
        return nodesBelow(path, [=](const ZUNode& n) { return n.kind() == NodeKind::DragNode && n.getTag() >= first && n.getTag() <= last; });
    }
    void put(uint32_t id, uint32_t type, int place, int position = 0) {
        BagItem item = heroBagItem(id, type, place, position, 1901001, "Jade");
        item.data.ucAttrAmount = 3;
        host->bag().addItem(item);
    }
};

BENCHMARK_DEFINE_F(SoulJades, WindowRedraw6And16)(benchmark::State& state) {
    for (int k = 0; k < 16; ++k) put(100 + static_cast<uint32_t>(k), 1902000000 + static_cast<uint32_t>(k % 6), 550 + k);
    for (int n = 0; n < 6; ++n) put(200 + static_cast<uint32_t>(n), 1903000001, 0, 71 + n);
    host->call([] { SoulJade_setSoulJadeLevel(70); });
    host->call([] { SoulJade_ShowWndSoulJade(); });
    for (auto _ : state) {
        host->call([] { SoulJade_onClickGeneralSoulJade(0); });
        host->call([] { SoulJade_refreshSoulJadeWnd(); });
    }
    // A drawn jade's drag node takes the jade's id: the bag's 100 to 115 in the cells of panel 4,
    // the worn 200 to 205 in the slots.
    reportRows(state, jadesDrawn("4201-4", 100, 115), 16) && reportMade(state, "worn", jadesDrawn("4201", 200, 205), 6);
}
BENCHMARK_REGISTER_F(SoulJades, WindowRedraw6And16)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(SoulJades, BatchReply6x4)(benchmark::State& state) {
    put(9, 1903000002, 0, 71);
    BodyBuilder b;
    b.u16(11).u8(6).u8(4).u32(9).u32(1903000002).u32(1000).u32(500);
    for (int g = 0; g < 6; ++g)
        for (int i = 0; i < 4; ++i) b.u16(4923).u16(static_cast<uint32_t>(150 + 100 * g)).u16(0).u16(850);
    const std::vector<uint8_t> body = b.bytes();
    for (auto _ : state) host->deliverReply(_MSG_ITEM_SOUL, body);
    // Group g in panel 3 + g: its four lines (11 to 14); the first group's lines with their lock
    // boxes (40 to 70), the other five each line marked better (21 to 24).
    size_t lines = 0, locks = 0, better = 0;
    for (int panel = 3; panel <= 8; ++panel) {
        const TagPath path = TagPath{"12013-2"}.then(panel);
        lines += tagsBelow(path, 11, 14);
        better += tagsBelow(path, 21, 24);
        for (int box : {40, 50, 60, 70}) locks += childCount(path, box);
    }
    reportRows(state, lines, 24) && reportMade(state, "locks", locks, 4) && reportMade(state, "better", better, 20);
}
BENCHMARK_REGISTER_F(SoulJades, BatchReply6x4)->Unit(benchmark::kMicrosecond);

}  // namespace
