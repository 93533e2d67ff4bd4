// Mounts: a reply must be read and drawn well inside one frame (16 ms).
//   AttrReplyToPage0      the attribute reply 126 (eight mount and four partner attributes) through
//                         recWinsInfo: the window 11011 built and pushed, page 0 drawn with its
//                         lists, power, step and rider; then the window closed again
//   EquipmentPage64       the equipment page's refresh over a bag of 64 mount pieces: the bag list
//                         rebuilt, five pages of 16 slots with icons and quality effects, the six
//                         worn slots and the advance page's costs
#include "bench/bench_layer.h"
#include "host/game/bag.h"
#include "host/game/table_parser.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "layer/framework/commands.h"

#include <benchmark/benchmark.h>

#include <string>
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
    // The worn slots (buttons 7 to 12 of the equipment page's panel 11011-1-2-1-2-4) that show
    // their piece's icon and name (1).
    static size_t wornShown() {
        const NodePtr panel = ZUFunction::getUiNodeByIdlist("11011-1-2-1-2-4");
        size_t n = 0;
        for (int slot = 7; slot <= 12; ++slot)
            if (auto b = ZUTypeCast::castNodeToButton(panel ? panel->getChildByTag(slot) : nullptr))
                n += !b->getTitleImage().empty() && b->childByTag(1) != nullptr;
        return n;
    }
    // The buttons below the node at the path that show an icon (their title image).
    static size_t iconsShown(const TagPath& path) {
        return nodesBelow(path, [](const ZUNode& n) {
            const auto* b = ZUTypeCast::kindCast<ZUButton>(const_cast<ZUNode*>(&n));
            return b && !b->getTitleImage().empty();
        });
    }
};

BENCHMARK_DEFINE_F(Mounts, AttrReplyToPage0)(benchmark::State& state) {
    const std::vector<uint8_t> reply = attrReply();
    size_t rows = 0, riders = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->deliverReply(_MSG_MATERIALMADE, reply);
        if (last()) {
            rows = listItems("11011-1-0-1-3-21") + listItems("11011-1-0-1-3-22");
            riders = childCount("11011-1-0-1-2-4", 350);
        }
        host->call([] { removeWindowCtrlByTag(11011); });
    }
    // The eight mount and four partner attributes, two a row; the rider on the mount.
    reportRows(state, rows, 4 + 2) && reportMade(state, "riders", riders, 1);
}
BENCHMARK_REGISTER_F(Mounts, AttrReplyToPage0)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Mounts, EquipmentPage64)(benchmark::State& state) {
    // The pieces' icon and the quality effects (qualities 2 to 6), which the pack's manifest
    // leaves out, and the worn pieces' item records: without them the slots stay bare.
    for (const char* file : {"item/7.jpg", "ani/lookface/1012", "ani/lookface/1013", "ani/lookface/1014", "ani/lookface/1015",
                             "ani/lookface/1030"})
        host->resources().addVirtualFile(file);
    for (uint32_t slot = 1; slot <= 6; ++slot) {
        ItemInfoRecord r;
        r.id = 2500000004u + slot * 10000000u;
        r.name = "Saddle " + std::to_string(slot);
        r.icon = 7;
        TableParser::getSingleton()->items().set(r);
    }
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
    // The bag's 64 pieces in the slots of its five pages (a slot showing its piece's icon), and
    // the six worn pieces in the worn slots 7 to 12.
    reportRows(state, iconsShown("11011-1-2-1-3-25"), 64) && reportMade(state, "pages", pageCount("11011-1-2-1-3-25"), 5) &&
        reportMade(state, "effects", tagsBelow("11011-1-2-1-3-25", 8899, 8899), 64) &&
        reportMade(state, "worn", wornShown(), 6);
}
BENCHMARK_REGISTER_F(Mounts, EquipmentPage64)->Unit(benchmark::kMicrosecond);

}  // namespace
