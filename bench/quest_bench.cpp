// Quests: a reply must be read and shown well inside one frame (16 ms).
//   QuickListToCaptions4     a quick list of four entries as the server sends it (44, 42, 42, 43)
//                            to the captions of the main screen's four quest buttons
//   AcceptedList100          an accepted-quest list of 100 quests of three steps each, in one
//                            end part, merged into the held list (every quest an update of a held
//                            one) and drawn as the quest log's first page of five rows
#include "bench/bench_layer.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "layer/framework/commands.h"
#include "layer/quest/quest.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

class Quests : public LayerBenchFixture {
public:
    void SetUp(benchmark::State&) override {
        startLayer({"global000", "Commands", "SharedDialogs", "MainInterface", "MainInterfaceServices", "Task"});
        buildFullMainScreen(*host);
        host->mapInfo().setMapID(1090105);
    }
};

std::vector<uint8_t> quickPart(uint32_t sub, uint32_t firstId, int n) {
    BodyBuilder b;
    b.u16(sub).u8(static_cast<uint32_t>(n));
    for (int i = 0; i < n; ++i)
        b.u32(firstId + static_cast<uint32_t>(i)).u16(30).u8(2).u8(i == 0 ? 1 : 0).u8(0).u8(2).u8(5).u32(1010100).u16(30)
            .u16(40).u32(0).u32(20001).str("Quest " + std::to_string(i)).u32(1).str("");
    return b.bytes();
}

BENCHMARK_DEFINE_F(Quests, QuickListToCaptions4)(benchmark::State& state) {
    const std::vector<uint8_t> begin = BodyBuilder().u16(ACTQUEST_QUICK_QUEST_UPDATA).bytes();
    const std::vector<uint8_t> first = quickPart(ACTQUEST_QUICK_QUEST_BYLABEL, 1, 2);
    const std::vector<uint8_t> second = quickPart(ACTQUEST_QUICK_QUEST_BYLABEL, 3, 1);
    const std::vector<uint8_t> last = quickPart(ACTQUEST_QUICK_QUEST_BYLABEL_END, 4, 1);
    for (auto _ : state) {
        host->deliverReply(_MSG_ACTQUEST, begin);
        host->deliverReply(_MSG_ACTQUEST, first);
        host->deliverReply(_MSG_ACTQUEST, second);
        host->deliverReply(_MSG_ACTQUEST, last);
    }
}
BENCHMARK_REGISTER_F(Quests, QuickListToCaptions4)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Quests, AcceptedList100)(benchmark::State& state) {
    host->resources().addVirtualFile("img/new00057.png");
    host->call([] { createTaskWnd(); });
    BodyBuilder b;
    b.u16(ACTQUEST_CURRENDTQUEST_QUERY_BYLABELEND).u8(1).u8(1).u8(100);
    for (uint32_t i = 0; i < 100; ++i) {
        b.u32(5000 + i).str("Quest " + std::to_string(i)).u16(100).u8(2).str("*3 500 gold").u8(3);
        for (uint32_t s = 0; s < 3; ++s)
            b.str("Step *2" + std::to_string(s)).u32(1010100).u16(10).u16(20).u8(1).u8(3).u32(0).u32(20001).u8(0);
    }
    const std::vector<uint8_t> body = b.bytes();
    host->deliverReply(_MSG_ACTQUEST, body);  // held once: every later part updates in place
    for (auto _ : state) host->deliverReply(_MSG_ACTQUEST, body);
}
BENCHMARK_REGISTER_F(Quests, AcceptedList100)->Unit(benchmark::kMicrosecond);

}  // namespace
