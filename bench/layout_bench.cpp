// Window builds from layouts, and start-up in its two halves.
//   Layout/PackageRow20Nodes   node 101 of layout package 2036 (20 nodes: three member cards of a
//                              label pair and a button, four buttons, a label, three frames)
//                              built from its compiled template
//   Layout/PlainRow20Nodes     the same 20 nodes made by hand with the node constructors and setters
//   Startup/HostPackAndTables  a fresh host on the default pack: its index, text table and data
//                              tables (the tables are read when first asked for)
//   Startup/AllTablesRead      the same with every data table read at once
//   Startup/LayerModules       the layer's own start on a host made beforehand: the module list run
//   Startup/FreshHostAndLayer  what a fuzz input or a test pays: a host on the default pack and a
//                              layer that ran the whole module list, made and then dropped
#include "bench/bench_layer.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/node.h"
#include "host/sys/text.h"
#include "layer/framework/layer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class Layout : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        host = std::make_unique<Host>();
        if (!host->loadResourcePack(LAYER_DEFAULT_RESOURCES)) state.SkipWithError("no default resource pack");
    }
    void TearDown(benchmark::State&) override { host.reset(); }

protected:
    std::unique_ptr<Host> host;
};

BENCHMARK_DEFINE_F(Layout, PackageRow20Nodes)(benchmark::State& state) {
    size_t nodes = 0;
    LastIteration last(state);
    for (auto _ : state) {
        NodePtr row = ZUFunction::getUiByZipAndId(2036, 101);
        benchmark::DoNotOptimize(row.get());
        if (last() && row) nodes = 1 + nodesBelow(*row, [](const ZUNode&) { return true; });
    }
    reportMade(state, "nodes", nodes, 20);
}
BENCHMARK_REGISTER_F(Layout, PackageRow20Nodes)->Unit(benchmark::kMicrosecond);

NodePtr plainRow(const TextTable& texts) {
    auto row = ZUNode::node();
    row->setTag(101);
    row->setPosition(10, 10);
    row->setContentSize({235, 270});
    const double cardX[] = {15, 90, 165};
    for (int c = 0; c < 3; ++c) {
        auto card = ZUDragNode::node();
        card->setTag(c + 1);
        card->setPosition(cardX[c], 150);
        card->setContentSize({70, 90});
        auto name = std::make_shared<ZULabel>();
        name->setTag(10 * (c + 1) + 1);
        name->setPosition(35, 50);
        name->setString(texts.get("str5093"));
        card->addChild(name, 0, -1);
        auto level = std::make_shared<ZULabel>();
        level->setTag(10 * (c + 1) + 2);
        level->setPosition(35, 10);
        level->setString("");
        card->addChild(level, 0, -1);
        auto kick = ZUButton::button();
        kick->setTag(10 * (c + 1) + 3);
        kick->setPosition(15, -25);
        kick->setContentSize({40, 20});
        kick->setTitle("");
        kick->setBackgroundImage("");
        card->addChild(kick, 0, -1);
        row->addChild(card, 0, -1);
    }
    auto button = [&](int tag, double x) {
        auto b = ZUButton::button();
        b->setTag(tag);
        b->setPosition(x, 20);
        b->setContentSize({80, 28});
        b->setTitle("");
        b->setBackgroundImage("");
        row->addChild(b, 0, -1);
    };
    button(4, 10);
    auto caption = std::make_shared<ZULabel>();
    caption->setTag(5);
    caption->setPosition(10, 60);
    caption->setString(texts.get("str5094"));
    row->addChild(caption, 0, -1);
    button(6, 90);
    button(7, 170);
    const double frameX[] = {10, 85, 160};
    for (int f = 0; f < 3; ++f) {
        auto frame = ZUDragNode::node();
        frame->setTag(8 + f);
        frame->setPosition(frameX[f], 140);
        frame->setContentSize({70, 100});
        row->addChild(frame, 0, -1);
    }
    return row;
}

BENCHMARK_DEFINE_F(Layout, PlainRow20Nodes)(benchmark::State& state) {
    size_t nodes = 0;
    LastIteration last(state);
    for (auto _ : state) {
        NodePtr row = plainRow(host->text());
        benchmark::DoNotOptimize(row.get());
        if (last()) nodes = 1 + nodesBelow(*row, [](const ZUNode&) { return true; });
    }
    reportMade(state, "nodes", nodes, 20);
}
BENCHMARK_REGISTER_F(Layout, PlainRow20Nodes)->Unit(benchmark::kMicrosecond);

void HostPackAndTables(benchmark::State& state) {
    for (auto _ : state) {
        Host host;
        if (!host.loadResourcePack(LAYER_DEFAULT_RESOURCES)) {
            state.SkipWithError("no default resource pack");
            break;
        }
        benchmark::DoNotOptimize(&host);
    }
}
BENCHMARK(HostPackAndTables)->Name("Startup/HostPackAndTables")->Unit(benchmark::kMicrosecond);

void AllTablesRead(benchmark::State& state) {
    for (auto _ : state) {
        Host host;
        if (!host.loadResourcePack(LAYER_DEFAULT_RESOURCES)) {
            state.SkipWithError("no default resource pack");
            break;
        }
        benchmark::DoNotOptimize(host.facility<TableParser>().loadAll());
    }
}
BENCHMARK(AllTablesRead)->Name("Startup/AllTablesRead")->Unit(benchmark::kMicrosecond);

void LayerModules(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<Host>();
        if (!host->loadResourcePack(LAYER_DEFAULT_RESOURCES)) {
            state.SkipWithError("no default resource pack");
            break;
        }
        state.ResumeTiming();
        {
            Layer layer(*host);
            layer.start();
            benchmark::DoNotOptimize(layer.loadedModules().size());
            state.PauseTiming();
        }
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LayerModules)->Name("Startup/LayerModules")->Unit(benchmark::kMicrosecond);

void FreshHostAndLayer(benchmark::State& state) {
    for (auto _ : state) {
        Host host;
        if (!host.loadResourcePack(LAYER_DEFAULT_RESOURCES)) {
            state.SkipWithError("no default resource pack");
            break;
        }
        Layer layer(host);
        layer.start();
        benchmark::DoNotOptimize(layer.loadedModules().size());
    }
}
BENCHMARK(FreshHostAndLayer)->Name("Startup/FreshHostAndLayer")->Unit(benchmark::kMicrosecond);

}  // namespace
