// The equipment workshop: opening it must stay well inside one frame (16 ms).
//   Workshop/OpenForTheHeroAndThreePartners   window 7022 opened for the hero, who wears six
//                                              pieces, with three fighting partners wearing six
//                                              each (four role panels, the strengthen page drawn
//                                              for the default choice), then closed again
//   Workshop/OneKeyCostOfTenLevels            getMoneyFastCost of a quality-5 piece at level 0,
//                                              with money for all ten levels
#include "bench/bench_layer.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "layer/equipment/equipment.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"

#include <benchmark/benchmark.h>

namespace {

class Workshop : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "SharedDialogs", "SkillNode1", "Equipmentstrengthen", "Equipmentstrengthen1",
                    "Equipmentstrengthen2", "EquipmentGemPlug", "EquipmentMark", "Equipmentstrengthen_Refine",
                    "EquipmentSuit", "Wings"});
        Hero& hero = host->hero();
        hero.setID(1);
        hero.setLevel(100);
        hero.heroInfo().dwMoney = 100000000;
        dress(1, 100);
        for (uint32_t p = 0; p < 3; ++p) {
            PartnerInfo partner;
            partner.nID = 501 + p;
            partner.strName = "Partner " + std::to_string(p);
            partner.usLevel = 50;
            hero.addPartner(partner);
            host->mapLayerState().formationInfo().place(partner.nID);
            dress(partner.nID, 200 + 10 * p);
        }
    }

protected:
    // Six pieces worn by a role, one a slot, from quality 5 upward.
    void dress(uint32_t owner, uint32_t firstId) {
        for (int slot = 1; slot <= 6; ++slot) {
            BagItem piece;
            piece.id = firstId + static_cast<uint32_t>(slot);
            piece.idType = static_cast<uint32_t>(slot) * 100000000u + 10100u + 4u + static_cast<uint32_t>(slot);
            piece.ownerId = owner;
            piece.position = slot;
            piece.name = "Piece";
            piece.iconId = static_cast<uint32_t>(slot * 1000 + 4 + slot);
            piece.upLev = 10 * slot;
            piece.effects = {{"Attack", "", 300, 5}, {"Defence", "", 200, 4}};
            host->bag().addItem(piece);
        }
    }
};

BENCHMARK_DEFINE_F(Workshop, OpenForTheHeroAndThreePartners)(benchmark::State& state) {
    for (auto _ : state)
        host->call([] {
            Equipmentstrengthen_showEquipmentstrengthenWnd();
            removeWindowCtrlByTag(7022);
        });
}
BENCHMARK_REGISTER_F(Workshop, OpenForTheHeroAndThreePartners)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Workshop, OneKeyCostOfTenLevels)(benchmark::State& state) {
    BagItem piece;
    piece.id = 999;
    piece.idType = 100010105;
    piece.ownerId = 1;
    piece.position = 1;
    host->bag().addItem(piece);
    for (auto _ : state) {
        auto cost = Equipmentstrengthen_getMoneyFastCost(999);
        benchmark::DoNotOptimize(cost);
    }
}
BENCHMARK_REGISTER_F(Workshop, OneKeyCostOfTenLevels)->Unit(benchmark::kNanosecond);

}  // namespace
