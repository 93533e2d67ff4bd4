// Wings: opening and a reply must be read and drawn well inside one frame (16 ms).
//   WindowWithFourRolesAndRefineInfo  window 7034 opened for the hero and three partners (four
//                                     role panels, each wearing a wing), the refine information
//                                     reply 100 drawn on the refine tab; then the window closed
//   MakingTab64                       the making tab's redraw over 64 feather stacks: four pages of
//                                     16 cells with icons and amounts
#include "bench/bench_layer.h"
#include "host/game/bag.h"
#include "host/game/partners.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "layer/framework/commands.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class Wings : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "SharedDialogs", "SkillNode1", "Wings", "Wings1", "Wings2", "Wings3",
                    "Wings5", "wings1_huanhua", "GiveWing"});
        host->hero().setID(1);
        host->hero().heroInfo().dwMoney = 100000;
        for (uint32_t role = 0; role < 4; ++role) {
            const uint32_t id = role == 0 ? 1 : 500 + role;
            if (role > 0) {
                PartnerInfo p;
                p.nID = id;
                p.strName = "Partner";
                host->hero().addPartner(p);
                host->mapLayerState().formationInfo().place(id, static_cast<int>(role - 1));
            }
            BagItem wing;
            wing.id = 50 + role;
            wing.idType = 1999000012u;
            wing.ownerId = id;
            wing.position = 100;
            wing.upLev = 8;
            host->bag().addItem(wing);
        }
    }

    static std::vector<uint8_t> refineReply() {
        BodyBuilder b;
        b.u16(100).u32(8).u32(15).u32(995).u32(1000).u8(2).u32(3900000001u).u32(20).u8(6);
        for (uint32_t i = 0; i < 6; ++i) b.u32(4211 + 10 * i).u32(100 + i);
        b.u8(6);
        for (uint32_t i = 0; i < 6; ++i) b.u32(4211 + 10 * i).u32(90 + i);
        return b.bytes();
    }
};

BENCHMARK_DEFINE_F(Wings, WindowWithFourRolesAndRefineInfo)(benchmark::State& state) {
    const std::vector<uint8_t> reply = refineReply();
    size_t panels = 0, lines = 0, rates = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->callEntry("Wings_showWnd");
        host->deliverReply(_MSG_MATERIALMADE, reply);
        if (last()) {
            panels = tagsBelow("7034-1-0-1-2-3", 50, 53);
            lines = childCount("7034-1-0-1-9-17");
            rates = childCount("7034-1-0-1-9-20", 1);
        }
        host->call([] { removeWindowCtrlByTag(7034); });
    }
    // A role panel for the hero and each partner, its wing's button tagged with the wing's id (50
    // to 53); on the refine tab the attribute lines' two captions and two texts, and the success
    // rate's digits.
    reportRows(state, panels, 4) && reportMade(state, "lines", lines, 4) && reportMade(state, "rates", rates, 1);
}
BENCHMARK_REGISTER_F(Wings, WindowWithFourRolesAndRefineInfo)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Wings, MakingTab64)(benchmark::State& state) {
    for (uint32_t i = 0; i < 64; ++i) {
        BagItem feather;
        feather.id = 1000 + i;
        feather.idType = 3600050001u;
        feather.amount = 3;
        feather.pileAble = true;
        host->bag().addItem(feather);
    }
    host->callEntry("Wings_showWnd");
    host->call([] {
        if (auto pages = ZUTypeCast::castNodeToMultiPage(ZUFunction::getUiNodeByIdlist("7034-1"))) pages->selectPageWithIndex(2);
    });
    for (auto _ : state) host->callEntry("wings_refreshWnd");
    // A cell a feather stack, each with its icon (1) and amount (2), sixteen a page.
    const size_t cells = nodesBelow("7034-1-2-1-9-10", [](const ZUNode& n) { return n.kind() == NodeKind::Button && n.childByTag(1) && n.childByTag(2); });
    reportRows(state, cells, 64) && reportMade(state, "pages", pageCount("7034-1-2-1-9-10"), 4);
}
BENCHMARK_REGISTER_F(Wings, MakingTab64)->Unit(benchmark::kMicrosecond);

}  // namespace
