// Partners: a reply must be read and drawn well inside one frame (16 ms).
//   RecruitList100InParts   a recruit list of 100 partners in four parts (three of 25, the last
//                           of 25) from their bytes to the drawn cards (34 card pages), the
//                           partner window open; the list is emptied between iterations
//   OwnPage30               the own-partner page drawn again for 30 partners, three of them on
//                           the battle places and 27 in the list
#include "bench/bench_layer.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/routing.h"
#include "host/net/stream.h"
#include "layer/partner/partner.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

class Partners : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "SharedDialogs", "ImageNumbers", "GuidePoint", "BlowRecruit6", "BlowRecruit"});
        host->hero().setLevel(100);
        host->call([] { BlowRecruit_showBlowRecruitWnd(); });
    }

    static std::vector<uint8_t> listPart(int first, int n) {
        BodyBuilder b;
        b.u16(1).u8(3).u8(0).u8(0).u16(34).u8(static_cast<uint32_t>(n));
        for (int i = first; i < first + n; ++i)
            b.u32(static_cast<uint32_t>(i)).str("Partner " + std::to_string(i)).str("Shu").u8(30).u8(1)
                .str("*2A loyal fighter_").str("who will join you").u32(402001).u8(0).u8(2).u32(500).u32(600).u32(70)
                .u32(9000).str("Dragon Strike");
        return b.bytes();
    }
};

BENCHMARK_DEFINE_F(Partners, RecruitList100InParts)(benchmark::State& state) {
    const std::vector<std::vector<uint8_t>> parts = {listPart(1, 25), listPart(26, 25), listPart(51, 25)};
    const std::vector<uint8_t> last = listPart(76, 25);
    for (auto _ : state) {
        // The window closes and opens again: the list starts empty, as on each opening.
        host->call([] { removeAllWindwoController(); });
        host->call([] { BlowRecruit_showBlowRecruitWnd(); });
        for (const auto& p : parts) host->deliverSubMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER_LIST, p);
        host->deliverSubMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER_LIST_END, last);
    }
    // A card a partner, each with its recruit button (2000 + the partner's id), three a page.
    reportRows(state, tagsBelow("7020-1-2-2-1", 2001, 2100), 100) && reportMade(state, "pages", pageCount("7020-1-2-2-1"), 34);
}
BENCHMARK_REGISTER_F(Partners, RecruitList100InParts)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Partners, OwnPage30)(benchmark::State& state) {
    FormationInfo& lineUp = host->mapLayerState().formationInfo();
    for (uint32_t i = 0; i < 30; ++i) {
        PartnerInfo p;
        p.nID = 1000000000u + i;
        p.strName = "Partner " + std::to_string(i);
        p.usLevel = 30;
        p.nFacePhoto = 402001;
        p.dwLookFace = 2001;
        host->hero().addPartner(p);
        if (i < 3) lineUp.place(p.nID, static_cast<int>(i));
    }
    for (auto _ : state) host->call([] { BlowRecruit_refreshPartnerInfo(); });
    // Three partners on the battle places (8 to 10, each with its figure), the other 27 in the list.
    size_t placed = 0;
    for (int place : {8, 9, 10}) placed += childCount(TagPath{"7020-1-1-1"}.then(place), 1);
    reportRows(state, listItems("7020-1-1-1-2-7"), 27) && reportMade(state, "placed", placed, 3);
}
BENCHMARK_REGISTER_F(Partners, OwnPage30)->Unit(benchmark::kMicrosecond);

}  // namespace
