// Quests: a reply must be read and shown well inside one frame (16 ms).
//   QuickListToCaptions4     a quick list of four entries as the server sends it (44, 42, 42, 43)
//                            to the captions of the main screen's four quest buttons
//   AcceptedList100          an accepted-quest list of 100 quests of three steps each, in one
//                            end part, merged into the held list (every quest an update of a held
//                            one) and drawn as the quest log's first page of five rows
//   QuickListOneRecordParts/N    a quick list of N quests (OneRecordParts) after its opening reply,
//                            one quest a part (42, the last 43), each merged by quest id into
//                            the quests before it, to the four quest buttons' captions
//   AcceptedListOneRecordParts/N an accepted-quest list of N quests of one step, one quest a part
//                            (23, the last 36), each merged by quest id into the held list (held
//                            once before: every part an update), the last drawing the quest
//                            log's first page
// Each says what it made: the quick list's quests (`rows`) and the buttons that caption them
// (`captions`); the quest log's rows drawn (`rows`) and, scrolled to the end page by page after
// the timing, the quests its accepted list holds (`quests`).
#include "bench/bench_layer.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/commands.h"
#include "layer/quest/quest.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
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

protected:
    // The quick list's quests, then the quest buttons whose captions name the first four of them
    // (1007's caption is its label 99, the quick buttons 1005, 1006 and 1008 are titled); false,
    // the benchmark stopped, when either is not what was sent.
    static bool reportQuickList(benchmark::State& state, size_t sent) {
        const QuickQuestList* list = Task_getM_TaskCurQuestQuickListFun();
        if (!reportRows(state, list ? list->size() : 0, sent)) return false;
        static constexpr const char* kButtons[] = {"5918-5932-1007-99", "5918-5932-1005", "5918-5932-1006", "5918-5932-1008"};
        size_t captioned = 0;
        for (size_t i = 0; i < 4 && i < list->size(); ++i)
            if (NodePtr button = ZUFunction::getUiNodeByIdlist(kButtons[i]))
                if (button->displayText().find((*list)[i].szQuestName) != std::string::npos) ++captioned;
        return reportMade(state, "captions", captioned, std::min<size_t>(sent, 4));
    }
    // The rows the quest log's accepted list shows (`drawn` sent), then, scrolled to its end one
    // page of five at a time, every quest it holds (`held` sent); false, the benchmark stopped,
    // when either is not what was sent.
    bool reportAcceptedList(benchmark::State& state, size_t drawn, size_t held) {
        auto list = ZUTypeCast::castNodeToListBox(ZUFunction::getUiNodeByIdlist("1000-1-101"));
        if (!reportRows(state, list ? static_cast<size_t>(list->itemCount()) : 0, drawn)) return false;
        // One page more than the quests fill: a list holding more would show it.
        for (size_t shown = drawn; shown <= held; shown += 5) host->call([&] { list->scrollToEnd(); });
        return reportMade(state, "quests", static_cast<size_t>(list->itemCount()), held);
    }
};

// A quick-list part of `n` quests from `firstId` on.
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
    reportQuickList(state, 4);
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
    reportAcceptedList(state, 5, 100);
}
BENCHMARK_REGISTER_F(Quests, AcceptedList100)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(Quests, QuickListOneRecordParts)(benchmark::State& state) {
    const std::vector<uint8_t> begin = BodyBuilder().u16(ACTQUEST_QUICK_QUEST_UPDATA).bytes();
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t i = 1; i <= n; ++i)
        parts.push_back(quickPart(i < n ? ACTQUEST_QUICK_QUEST_BYLABEL : ACTQUEST_QUICK_QUEST_BYLABEL_END, i, 1));
    for (auto _ : state) {
        host->deliverReply(_MSG_ACTQUEST, begin);
        for (const auto& part : parts) host->deliverReply(_MSG_ACTQUEST, part);
    }
    countParts(state);
    reportQuickList(state, n);
}
BENCHMARK_REGISTER_F(Quests, QuickListOneRecordParts)->Apply(OneRecordParts);

BENCHMARK_DEFINE_F(Quests, AcceptedListOneRecordParts)(benchmark::State& state) {
    host->resources().addVirtualFile("img/new00057.png");
    host->call([] { createTaskWnd(); });
    const uint32_t n = static_cast<uint32_t>(state.range(0));
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t i = 1; i <= n; ++i) {
        BodyBuilder b;
        b.u16(i < n ? ACTQUEST_CURRENDTQUEST_QUERY_BYLABEL : ACTQUEST_CURRENDTQUEST_QUERY_BYLABELEND).u8(1).u8(1).u8(1);
        b.u32(5000 + i).str("Quest " + std::to_string(i)).u16(100).u8(2).str("*3 500 gold").u8(1);
        b.str("Step *20").u32(1010100).u16(10).u16(20).u8(1).u8(3).u32(0).u32(20001).u8(0);
        parts.push_back(b.bytes());
    }
    for (const auto& part : parts) host->deliverReply(_MSG_ACTQUEST, part);  // held once: every later part updates
    for (auto _ : state)
        for (const auto& part : parts) host->deliverReply(_MSG_ACTQUEST, part);
    countParts(state);
    reportAcceptedList(state, 5, n);
}
BENCHMARK_REGISTER_F(Quests, AcceptedListOneRecordParts)->Apply(OneRecordParts);

}  // namespace
