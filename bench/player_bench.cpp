// Player views: a look must be read and shown, and a tab or figure switched, well inside one frame
// (16 ms).
//   LookOfFourFigures        the look at a player and three partners, each with six pieces, five
//                            skills and eight warrior souls: two part replies of two figures and
//                            the end reply, from their bytes to the built view 4421 (the player's
//                            page, 4 attribute, 4 skill and 4 warrior-soul panels), then the view
//                            taken down again
//   SwitchAcrossFourFigures  on the open view, each of the four figures chosen in the list with
//                            the base, skills and warrior-soul tabs pressed in turn (12 switches)
#include "bench/bench_layer.h"
#include "host/game/table_parser.h"
#include "host/kit/navigation.h"
#include "layer/player/player.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr uint16_t kLookPart = 11, kLookEnd = 16;  // the look's part and end replies
constexpr int kViewTag = 4421;

class PlayerViews : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "GlobalDefine", "Commands", "SharedDialogs", "LookOtherPlayerInfo", "ViewPlayInfo",
                    "checkmounts"});
        TableParser& tables = host->facility<TableParser>();
        for (uint32_t s = 0; s < 5; ++s) {
            MagicTypeRecord skill;
            skill.id = 5001 + s;
            skill.level = 21 + 20 * static_cast<int32_t>(s);
            skill.name = "Skill";
            skill.faction_photo = 11;
            tables.setMagicType(skill.id, skill);
        }
        ItemInfoRecord soul;
        soul.id = 1811010009;
        soul.name = "God Hunter";
        soul.effect_type_1 = 4111;
        soul.effect_param_1 = 25;
        soul.effect_type_2 = 4211;
        soul.effect_param_2 = 10;
        tables.items().set(soul);
        host->resources().addVirtualFile("Skill/11.png");
        host->hero().setLevel(30);
    }

    // The view's panels of figures 0 to 3 standing: attribute k, skill 20 + k, warrior soul 30 + k.
    static size_t panelsBuilt() {
        const NodePtr wnd = ZUFunction::getUiNodeByIdlist("4421");
        size_t n = 0;
        for (int k = 0; k < 4; ++k)
            for (int base : {0, 20, 30}) n += wnd && wnd->childByTag(base + k) != nullptr;
        return n;
    }

    static void writeFigure(BodyBuilder& b, uint32_t id, uint8_t type) {
        b.u32(id).u8(type).str("Figure " + std::to_string(id)).u16(60).u8(1).u32(type == 1 ? 10111 : 2001);
        for (uint32_t v = 0; v < 15; ++v) b.u32(1000 + v);
        b.u8(6);
        for (uint32_t pos = 1; pos <= 6; ++pos) b.u8(pos).u32(id * 10 + pos).u32(100010105 + pos % 6).u32(2001008);
        for (uint32_t s = 0; s < 5; ++s) b.u32(5001 + s);
        b.u8(8);
        for (uint32_t s = 1; s <= 8; ++s) b.u8(s).u32(id * 100 + s).u32(1811010009).u32(2001008).u8(4).u32(4111).u32(4211);
        b.u32(3).u32(4001);
        for (uint32_t v = 0; v < 9; ++v) b.u32(20 + v);
        b.str("Guild");
    }
    static std::vector<uint8_t> part(uint16_t subAction, std::initializer_list<std::pair<uint32_t, uint8_t>> figures) {
        BodyBuilder b;
        b.u16(subAction).u32(501).u32(0).u8(static_cast<uint32_t>(figures.size()));
        for (const auto& [id, type] : figures) writeFigure(b, id, type);
        return b.bytes();
    }
};

BENCHMARK_DEFINE_F(PlayerViews, LookOfFourFigures)(benchmark::State& state) {
    const std::vector<uint8_t> first = part(kLookPart, {{501, 1}, {601, 2}});
    const std::vector<uint8_t> second = part(kLookPart, {{602, 2}, {603, 2}});
    const std::vector<uint8_t> end = part(kLookEnd, {});
    size_t figures = 0, pages = 0, panels = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->deliverReply(1303, first);
        host->deliverReply(1303, second);
        host->deliverReply(1303, end);
        if (last()) {
            figures = listItems("4421-9998");
            pages = pageCount("4421-10000");
            panels = panelsBuilt();
        }
        host->call([] { removeWindowCtrlByTag(kViewTag); });
    }
    // The four figures in the list, the player's equipment page (a partner's comes when it is
    // chosen), and the attribute (k), skill (20 + k) and warrior-soul (30 + k) panels of each.
    reportRows(state, figures, 4) && reportMade(state, "pages", pages, 1) && reportMade(state, "panels", panels, 12);
}
BENCHMARK_REGISTER_F(PlayerViews, LookOfFourFigures)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(PlayerViews, SwitchAcrossFourFigures)(benchmark::State& state) {
    host->deliverReply(1303, part(kLookPart, {{501, 1}, {601, 2}, {602, 2}, {603, 2}}));
    host->deliverReply(1303, part(kLookEnd, {}));
    auto wnd = getCurentSceneWindow(kViewTag);
    auto list = wnd ? ZUTypeCast::castNodeToListBox(wnd->getChildByTag(9998)) : nullptr;
    if (!list) {
        state.SkipWithError("the view did not open");
        return;
    }
    std::vector<std::shared_ptr<ZUButton>> tabs;
    for (int tag : {10, 11, 12}) tabs.push_back(ZUTypeCast::castNodeToButton(wnd->getChildByTag(tag)));
    for (auto _ : state)
        host->call([&] {
            for (int k = 0; k < 4; ++k) {
                list->selectByTouch(k);
                for (const auto& tab : tabs) tab->click();
            }
        });
    // Each round ends on the last figure (from 1: the fourth); every figure has its equipment page
    // and its three panels.
    reportMade(state, "figure", static_cast<size_t>(list->getSelectedIndex() + 1), 4) &&
        reportMade(state, "pages", pageCount("4421-10000"), 4) && reportMade(state, "panels", panelsBuilt(), 12);
}
BENCHMARK_REGISTER_F(PlayerViews, SwitchAcrossFourFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
