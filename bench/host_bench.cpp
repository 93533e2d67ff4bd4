// Costs of the host paths every screen leans on: building a request, reading a reply, fanning a
// reply out to its handlers, finding a control by tag path, clearing a long list box, and
// start-up on the default pack; and the role window's build with its bag page.
//
// Every benchmark makes its own Host (Host::current() is the newest live one), so no state is
// shared between benchmarks or left behind by one.
#include "bench/bench_layer.h"
#include "host/game/bag.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/kit/role_window.h"
#include "host/net/stream.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// ---- a 20-field message: what a typical list row or detail reply carries

struct Field {
    FieldKind kind;
    uint32_t value;
    std::string_view text;
};

constexpr std::array<Field, 20> kFields{{
    {FieldKind::U16, 3, {}},          {FieldKind::U32, 100234, {}},  {FieldKind::U8, 1, {}},
    {FieldKind::Str, 0, "Bob"},       {FieldKind::U32, 65, {}},      {FieldKind::U16, 1200, {}},
    {FieldKind::U8, 4, {}},           {FieldKind::U32, 987654, {}},  {FieldKind::Str, 0, "Iron Guild"},
    {FieldKind::U16, 17, {}},         {FieldKind::U8, 0, {}},        {FieldKind::U32, 1500000, {}},
    {FieldKind::U16, 360, {}},        {FieldKind::U8, 2, {}},        {FieldKind::Str, 0, "Greetings!"},
    {FieldKind::U32, 42, {}},         {FieldKind::U16, 9, {}},       {FieldKind::U8, 255, {}},
    {FieldKind::U32, 7, {}},          {FieldKind::U16, 65535, {}},
}};

constexpr uint16_t kBenchType = 2048;

void writeFields(ZUDataTransStream& s) {
    for (const auto& f : kFields) {
        switch (f.kind) {
            case FieldKind::U8: s.writeByte(f.value); break;
            case FieldKind::U16: s.writeShort(f.value); break;
            case FieldKind::U32: s.writeInt(f.value); break;
            case FieldKind::Str: s.writeString(f.text); break;
        }
    }
}

// Reads the fields in order as a reply record's reader does; the sum keeps the reads alive.
uint64_t readFields(ZUDataTransStream& s) {
    uint64_t sum = 0;
    for (const auto& f : kFields) {
        switch (f.kind) {
            case FieldKind::U8: sum += s.readByte(); break;
            case FieldKind::U16: sum += s.readShort(); break;
            case FieldKind::U32: sum += s.readInt(); break;
            case FieldKind::Str: sum += s.readText().size(); break;
        }
    }
    return sum;
}

std::vector<uint8_t> fieldBody() {
    ZUDataTransStream s;
    writeFields(s);
    return s.bytes();
}

void BM_WriteRequest20Fields(benchmark::State& state) {
    Host host;
    for (auto _ : state) {
        auto s = ZUDataTransStream::streamWithCommand(kBenchType);
        writeFields(*s);
        benchmark::DoNotOptimize(s->size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kFields.size()));
}
BENCHMARK(BM_WriteRequest20Fields);

void BM_ReadReply20Fields(benchmark::State& state) {
    Host host;
    const auto body = std::make_shared<const std::vector<uint8_t>>(fieldBody());
    for (auto _ : state) {
        ZUDataTransStream s(kBenchType, body);
        benchmark::DoNotOptimize(readFields(s));
        if (s.isShort()) {
            state.SkipWithError("reply ran short");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kFields.size()));
}
BENCHMARK(BM_ReadReply20Fields);

// ---- one reply, three message-centre handlers, four fields each

void BM_DeliverReplyTo3Handlers(benchmark::State& state) {
    Host host;
    uint64_t sink = 0;
    for (int i = 0; i < 3; ++i) {
        host.messageCenter()->luaRegistCommand(
            [&sink] {
                ZUDataTransStream* s = ZUMessageCenter::getSingleton()->getDataTransStream();
                sink += s->readShort();
                sink += s->readInt();
                sink += s->readByte();
                sink += s->readText().size();
            },
            kBenchType);
    }
    const std::vector<uint8_t> body = BodyBuilder().u16(3).u32(100234).u8(1).str("Bob").bytes();
    for (auto _ : state) {
        host.deliverReply(kBenchType, body);  // the body is copied in, as a frame's body would be moved
        benchmark::DoNotOptimize(sink);
    }
    if (!host.traceLog().empty()) state.SkipWithError(host.traceLog().front().c_str());
}
BENCHMARK(BM_DeliverReplyTo3Handlers);

// ---- tag paths: a window of 9 panels of 10 rows of 10 cells (1,000 nodes) on the UI root

class TagPathLookup : public benchmark::Fixture {
public:
    static constexpr int kWindowTag = 5932;
    static constexpr int kPanels = 9, kRows = 10, kCells = 10;

    using benchmark::Fixture::SetUp;
    using benchmark::Fixture::TearDown;

    void SetUp(benchmark::State&) override {
        host = std::make_unique<Host>();
        auto window = ZUNode::node();
        for (int p = 1; p <= kPanels; ++p) {
            auto panel = ZUNode::node();
            for (int r = 1; r <= kRows; ++r) {
                auto row = ZUNode::node();
                for (int c = 1; c <= kCells; ++c) row->addChild(ZUNode::node(), 0, c);
                panel->addChild(row, 0, r);
            }
            window->addChild(panel, 0, p);
        }
        getRunningScene()->getUINode()->addChild(window, 0, kWindowTag);
    }
    void TearDown(benchmark::State&) override { host.reset(); }

    std::unique_ptr<Host> host;
};

// The last child at every step: each step scans all its siblings.
BENCHMARK_F(TagPathLookup, FourStepPath)(benchmark::State& state) {
    for (auto _ : state) {
        NodePtr n = ZUFunction::getUiNodeByIdlist("5932-9-10-10");
        if (!n) {
            state.SkipWithError("path not found");
            break;
        }
        benchmark::DoNotOptimize(n.get());
    }
}

// ---- the role window with its bag page: one item a row, at places 0, 1 ... (the bag's places
// end at 400: further rows pile on the last place, so the pages stop growing)

void BM_RoleWindowWithBag(benchmark::State& state) {
    Host host;
    for (int64_t i = 0; i < state.range(0); ++i) {
        BagItem item;
        item.id = static_cast<uint32_t>(i + 1);
        item.idType = 3461000140u;
        item.place = static_cast<int>(std::min<int64_t>(i, 399));
        host.bag().addItem(item);
    }
    ZUNavigationController* nav = getCurentSceneNavigationController();
    size_t pages = 0, cells = 0;
    for (auto _ : state) {
        RoleWindow::open();
        if (!RoleWindow::shown()) {
            state.SkipWithError("no role window");
            break;
        }
        state.PauseTiming();
        pages = pageCount("2011-9999-2008-2008-1");
        cells = nodesBelow("2011-9999-2008-2008-1", [](const ZUNode& n) { return n.kind() == NodeKind::Button; });
        nav->popWindowController();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Pages of 16 cells (a button each) up to the furthest place that holds an item; the places
    // end at 400.
    const auto places = static_cast<size_t>(std::min<int64_t>(state.range(0), 400));
    reportMade(state, "pages", pages, (places + 15) / 16) && reportMade(state, "cells", cells, (places + 15) / 16 * 16);
}
BENCHMARK(BM_RoleWindowWithBag)->Arg(50)->Arg(400)->Arg(10000);

// ---- a list box of N rows cleared: each row a node with a label, an image and a button, as a
// list page's row is (the rows are built outside the timing). BM_ListBoxClear/N lets the rows go
// with the clear, as a page's refill does; BM_ListBoxClearHeldRows/N keeps them held elsewhere
// (released outside the timing), so that it times the list box's own work alone.

void clearListBox(benchmark::State& state, bool holdRows) {
    Host host;
    const int rows = static_cast<int>(state.range(0));
    auto list = ZUListBox::boxWithWidthHeight(400, 300);
    std::vector<NodePtr> held;
    size_t standing = 0;
    for (auto _ : state) {
        state.PauseTiming();
        held.clear();
        for (int i = 0; i < rows; ++i) {
            auto row = ZUNode::node();
            row->addChild(ZULabel::labelWithTextFont("row", "", 12), 0, 1);
            row->addChild(makeNode<ZUImage>(), 0, 2);
            row->addChild(ZUButton::button(), 0, 3);
            list->addItem(row);
            if (holdRows) held.push_back(std::move(row));
        }
        standing = static_cast<size_t>(list->itemCount());
        state.ResumeTiming();
        list->removeAllItems();
    }
    // Every row the list held went with the clear.
    reportRows(state, standing - static_cast<size_t>(list->itemCount()), static_cast<size_t>(rows));
    state.counters["per_row"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ListBoxClear(benchmark::State& state) { clearListBox(state, false); }
BENCHMARK(BM_ListBoxClear)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ListBoxClearHeldRows(benchmark::State& state) { clearListBox(state, true); }
BENCHMARK(BM_ListBoxClearHeldRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// (The start-up of a fresh host and layer is Startup/FreshHostAndLayer, bench/layout_bench.cpp.)

}  // namespace
