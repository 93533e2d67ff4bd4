// Mounts: a reply must be read and drawn well inside one frame (16 ms).
//   AttrReplyToPage0      the attribute reply 126 (eight mount and four partner attributes) through
//                         recWinsInfo: the window 11011 built and pushed, page 0 drawn with its
//                         lists, power, step and rider; then the window closed again
//   EquipmentPage64       the equipment page's refresh over a bag of 64 mount pieces: the bag list
//                         rebuilt, five pages of 16 slots with icons and quality effects, the six
//                         worn slots and the advance page's costs
#include "bench/bench_layer.h"
#include "host/game/bag.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "layer/framework/commands.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class Mounts : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "SharedDialogs", "SingleComWindow", "GuidePoint", "Mounts", "Mounts1",
                    "Mounts2", "Mounts3", "Mounts4", "Mounts5", "Wings"});
        host->hero().setLookFace(1001);
    }

    static std::vector<uint8_t> attrReply() {
        BodyBuilder b;
        b.u16(126).u32(1).u32(0).u32(98765).u32(45).u16(8);
        for (uint32_t i = 0; i < 8; ++i) b.u32(4211 + 10 * i).u32(100 + i);
        b.u16(4);
        for (uint32_t i = 0; i < 4; ++i) b.u32(4211 + 10 * i).u32(10 + i);
        return b.bytes();
    }
};

BENCHMARK_DEFINE_F(Mounts, AttrReplyToPage0)(benchmark::State& state) {
    const std::vector<uint8_t> reply = attrReply();
    for (auto _ : state) {
        host->deliverReply(_MSG_MATERIALMADE, reply);
        host->call([] { removeWindowCtrlByTag(11011); });
    }
}
BENCHMARK_REGISTER_F(Mounts, AttrReplyToPage0)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Mounts, EquipmentPage64)(benchmark::State& state) {
    for (uint32_t i = 0; i < 64; ++i) {
        BagItem item;
        item.id = 1000 + i;
        item.idType = 2510000002u + (i % 6) * 10000000u + (i % 5);  // slots 1 to 6, qualities 2 to 6
        item.iconId = 7;
        host->bag().addItem(item);
    }
    for (uint32_t slot = 1; slot <= 6; ++slot) {
        BagItem worn;
        worn.id = 2000 + slot;
        worn.idType = 2500000004u + slot * 10000000u;
        worn.position = static_cast<int>(110 + slot);
        worn.ownerId = host->hero().getID();
        host->bag().addItem(worn);
    }
    host->deliverReply(_MSG_MATERIALMADE, attrReply());
    host->call([] {
        if (auto pages = ZUTypeCast::castNodeToMultiPage(ZUFunction::getUiNodeByIdlist("11011-1")))
            pages->selectPageWithIndex(2);
    });
    for (auto _ : state) host->callEntry("Mounts3_RefreshByC");
}
BENCHMARK_REGISTER_F(Mounts, EquipmentPage64)->Unit(benchmark::kMicrosecond);

}  // namespace
