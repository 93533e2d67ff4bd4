// The equipment workshop: opening it must stay well inside one frame (16 ms).
//   Workshop/OpenForTheHeroAndThreePartners   window 7022 opened for the hero, who wears six
//                                              pieces, with three fighting partners wearing six
//                                              each (four role panels, the strengthen page drawn
//                                              for the default choice), then closed again
//   Workshop/OneKeyCostOfTenLevels            getMoneyFastCost of a quality-5 piece at level 0,
//                                              with money for all ten levels
#include "bench/bench_layer.h"
#include "host/game/bag.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "layer/equipment/equipment.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>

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
    // The slot frames (4 to 9) of the role panels whose button is tagged with a worn piece's id.
    static size_t slotsFilled() {
        const NodePtr list = ZUFunction::getUiNodeByIdlist("7022-1-0-1-2-17");
        size_t n = 0;
        if (list)
            for (const NodePtr& panel : list->getChildren())
                for (int frame = 4; frame <= 9; ++frame)
                    if (ZUNode* f = panel->childByTag(frame))
                        for (const NodePtr& child : f->getChildren()) n += child->getTag() > 100;
        return n;
    }
};

BENCHMARK_DEFINE_F(Workshop, OpenForTheHeroAndThreePartners)(benchmark::State& state) {
    size_t panels = 0, slots = 0, lines = 0;
    LastIteration last(state);
    for (auto _ : state)
        host->call([&] {
            Equipmentstrengthen_showEquipmentstrengthenWnd();
            if (last()) {
                panels = pageCount("7022-1-0-1-2-17");
                slots = slotsFilled();
                lines = childCount("7022-1-0-1-3-19");
            }
            removeWindowCtrlByTag(7022);
        });
    // A role panel for the hero and each partner, their six pieces in the slots, and the chosen
    // piece's attributes now and one strengthen on.
    reportRows(state, panels, 4) && reportMade(state, "slots", slots, 24) && reportMade(state, "attribute_lines", lines, 2);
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

// ---- the making window 8007
//   Making/SixMaterialsOver300BagEntries   window 8007 opened by the host for a formula of six
//                                           materials, each counted over a bag of 300 entries
//                                           (50 of each material, piled and not, worn and not),
//                                           then closed again

namespace {

class Making : public LayerBenchFixture {
public:
    static constexpr uint32_t kFormula = 100010106u;

    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "SharedDialogs", "EquiptMakeScreen", "Wings"});
        PackTables& tables = *TableParser::getSingleton();
        FormulaTypeRecord f;
        f.id = kFormula;
        f.production1 = kFormula;
        uint32_t* types[] = {&f.material1, &f.material2, &f.material3, &f.material4, &f.material5, &f.material6};
        uint32_t* counts[] = {&f.material_num1, &f.material_num2, &f.material_num3,
                              &f.material_num4, &f.material_num5, &f.material_num6};
        for (uint32_t k = 0; k < 6; ++k) {
            *types[k] = 3000050001u + k;
            *counts[k] = 40;
            ItemInfoRecord m;
            m.id = *types[k];
            m.name = "Material " + std::to_string(k + 1);
            m.icon = 3000101;
            tables.items().set(m);
        }
        tables.formulas().set(f);
        ItemInfoRecord product;
        product.id = kFormula;
        product.name = "Steel Sword";
        product.icon = 1006;
        tables.items().set(product);
        for (uint32_t i = 0; i < 300; ++i) {
            BagItem b;
            b.id = 1000 + i;
            b.idType = 3000050001u + i % 6;
            b.amount = 2;
            b.pileAble = i % 2 == 0;
            b.position = i % 5 == 0 ? 1 : 0;
            host->bag().addItem(b);
        }
        host->reCall().setuID(kFormula);
    }
    // The material cells (1 to 6 of frame 8007-800702) whose count label reads "owned/40", the
    // sum of what they own, and the first count that ends so but owns no number.
    struct MaterialCounts {
        size_t cells = 0, owned = 0;
        std::optional<std::string> unread;
    };
    static MaterialCounts materialCounts() {
        const NodePtr frame = ZUFunction::getUiNodeByIdlist("8007-800702");
        MaterialCounts counts;
        for (int cell = 1; cell <= 6; ++cell) {
            ZUNode* c = frame ? frame->childByTag(cell) : nullptr;
            const std::string_view text = c ? labelText(*c, 12) : "";
            if (!text.ends_with("/40")) continue;
            const std::optional<size_t> owned = numberIn(text.substr(0, text.size() - 3));
            if (!owned) {
                if (!counts.unread) counts.unread = std::string(text);
                continue;
            }
            ++counts.cells;
            counts.owned += *owned;
        }
        return counts;
    }
};

BENCHMARK_DEFINE_F(Making, SixMaterialsOver300BagEntries)(benchmark::State& state) {
    MaterialCounts counts;
    LastIteration last(state);
    for (auto _ : state)
        host->call([&] {
            host->callEntry("open_EquiptMakeScreen");
            if (last()) counts = materialCounts();
            removeWindowCtrlByTag(8007);
        });
    if (counts.unread) {
        const std::string why = "a material's count reads \"" + *counts.unread + "\"";
        state.SkipWithError(why.c_str());
        return;
    }
    // Each material's 50 entries: the piled ones count their amount of 2, the others one each.
    reportRows(state, counts.cells, 6) && reportMade(state, "owned", counts.owned, 3 * 100 + 3 * 50);
}
BENCHMARK_REGISTER_F(Making, SixMaterialsOver300BagEntries)->Unit(benchmark::kMicrosecond);

}  // namespace
