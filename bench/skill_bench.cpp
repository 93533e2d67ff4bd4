// Skills and formation: a reply must be read and shown well inside one frame (16 ms).
//   SkillPage/FiveOwnersFilled  the role window's skill tab, its records forgotten, then the skill
//                               lists of the hero and four fighting partners, six shown skills
//                               each, from their bytes to the filled pages (the host fills the
//                               page after every list, so the last list draws all five pages)
//   Formation/NinePlacesBuilt   the formation window opened on a grid of nine roles (the hero and
//                               eight partners with their speeds) and four resting partners,
//                               then taken down again
#include "bench/bench_layer.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/drag_button.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "layer/skill/skill.h"

#include <benchmark/benchmark.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t kHero = 1001;

class SkillPage : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "MainInterface", "SharedDialogs", "GuidePoint", "SkillNode1", "SkillNode2"});
        Hero& hero = host->hero();
        hero.setID(kHero);
        hero.setLevel(30);
        hero.heroInfo().dwMoney = 100000;
        hero.heroInfo().dwBattleHonor = 1000;
        for (uint32_t i = 1; i <= 4; ++i) {
            PartnerInfo p;
            p.nID = 500 + i;
            p.strName = "Partner " + std::to_string(i);
            p.usLevel = 25;
            hero.addPartner(p);
            host->mapLayerState().formationInfo().place(p.nID);
        }
        // The fixture object serves every run of the benchmark: the lists start afresh each time.
        lists.clear();
        for (uint32_t owner : {kHero, 501u, 502u, 503u, 504u}) {
            BodyBuilder b;
            b.u16(0).u32(owner).u8(6);
            for (uint32_t type = 101; type <= 106; ++type) b.u32(type).u8(10 + owner % 7);
            lists.push_back(b.bytes());
        }
        host->call([] { SkillNode1_showMainInterfaceSkill(); });
    }
    std::vector<std::vector<uint8_t>> lists;
};

BENCHMARK_DEFINE_F(SkillPage, FiveOwnersFilled)(benchmark::State& state) {
    for (auto _ : state) {
        host->call([] { SkillNode1_wndClose(); });
        for (const auto& body : lists) host->deliverReply(_MSG_MAGICINFO, body);
    }
    // A page an owner, its six skills each with its icon (2000).
    reportMade(state, "pages", SkillNode1_m_pPage() ? SkillNode1_m_pPage()->getChildrenCount() : 0, 5) &&
        reportRows(state, tagsBelow("2011-1-2-17", 2000, 2000), 30);
}
BENCHMARK_REGISTER_F(SkillPage, FiveOwnersFilled)->Unit(benchmark::kMicrosecond);

class Formation : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "MainInterface", "TipWindows", "BeginnerGuide", "Formation"});
        Hero& hero = host->hero();
        hero.setID(kHero);
        hero.heroInfo().dwLookFace = 2001;
        FormationInfo& lineUp = host->mapLayerState().formationInfo();
        lineUp.place(kHero, 4, 50);
        for (uint32_t i = 1; i <= 12; ++i) {
            PartnerInfo p;
            p.nID = 600 + i;
            p.usLevel = static_cast<int>(10 + i);
            p.ucAgrle = 123;
            p.dwLookFace = 2002;
            p.nFacePhoto = 20002;
            hero.addPartner(p);
            if (i <= 8) lineUp.place(p.nID, std::nullopt, static_cast<int32_t>(i % 3 ? i * 10 : 0));
        }
    }
    // The grid's places (5601-(100 + 10r + c), their drag button of the same tag) holding a figure
    // (1), and the resting list's cells (5601-4-i-i) whose button shows a face.
    static std::pair<size_t, size_t> rolesShown() {
        const NodePtr wnd = ZUFunction::getUiNodeByIdlist("5601");
        size_t placed = 0, resting = 0;
        for (int row = 1; row <= 3; ++row)
            for (int column = 1; column <= 3; ++column) {
                const int tag = 100 + 10 * row + column;
                ZUNode* place = wnd ? wnd->childByTag(tag) : nullptr;
                ZUNode* button = place ? place->childByTag(tag) : nullptr;
                placed += button && button->childByTag(1);
            }
        const NodePtr list = ZUFunction::getUiNodeByIdlist("5601-4");
        if (list)
            for (const NodePtr& cell : list->getChildren())
                if (auto* b = dynamic_cast<DragButton*>(cell->childByTag(cell->getTag()))) resting += !b->getDragImg().empty();
        return {placed, resting};
    }
};

BENCHMARK_DEFINE_F(Formation, NinePlacesBuilt)(benchmark::State& state) {
    size_t placed = 0, resting = 0;
    LastIteration last(state);
    for (auto _ : state) {
        host->call([] { showFormationWnd(); });
        if (last()) std::tie(placed, resting) = rolesShown();
        host->call([] { getCurentSceneNavigationController()->removeAllWindowControllers(); });
    }
    // The hero and eight partners on the grid's places, the four others in the resting list.
    reportRows(state, placed, 9) && reportMade(state, "resting", resting, 4);
}
BENCHMARK_REGISTER_F(Formation, NinePlacesBuilt)->Unit(benchmark::kMicrosecond);

}  // namespace
