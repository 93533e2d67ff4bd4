// Cost of a request through the framework's builders, from opening the stream to the sender:
// the mail box's first-page request (type, 16-bit sub-action from the width table, two 32-bit
// fields), as a Request value and through the plain-style builder, with the stand-in sender
// recording it.
#include "bench/bench_layer.h"
#include "host/host.h"
#include "host/net/transport.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"
#include "layer/framework/parted_list.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The stand-in sender keeps every request it is given; drop them now and then so that the
// figure is the cost of a request, not of a growing log.
void trimSent(Host& host, int64_t i) {
    if ((i & 1023) == 0) {
        benchmark::DoNotOptimize(host.senderState().sent().size());
        host.senderState().clearSent();
    }
}

// The body of the last request the sender got: the 16-bit sub-action and the two 32-bit fields.
void reportSent(benchmark::State& state, Host& host) {
    const auto& sent = host.senderState().sent();
    reportMade(state, "bytes", sent.empty() || sent.back().type != _MSG_MAILBOX ? 0 : sent.back().body.size(), 10);
}

void BM_RequestValueBuildAndSend(benchmark::State& state) {
    Host host;
    Layer layer(host);
    int64_t i = 0;
    for (auto _ : state) {
        trimSent(host, ++i);
        Request(_MSG_MAILBOX, MAILACTION_QUERY_LIST).u32(1).u32(4).send(false);
    }
    reportSent(state, host);
}
BENCHMARK(BM_RequestValueBuildAndSend);

void BM_PlainBuilderBuildAndSend(benchmark::State& state) {
    Host host;
    Layer layer(host);
    host.call([&] { layer.runModule("base_Package"); });
    int64_t i = 0;
    for (auto _ : state) {
        trimSent(host, ++i);
        newOutPutStream(_MSG_MAILBOX);
        writeSubAction(MAILACTION_QUERY_LIST);
        writeInt(1);
        writeInt(4);
        sendData(false);
    }
    reportSent(state, host);
}
BENCHMARK(BM_PlainBuilderBuildAndSend);

// The width lookup alone, for a type at the end of the exception rows.
void BM_FirstFieldLookup(benchmark::State& state) {
    uint32_t type = _MSG_LEVELUP;
    for (auto _ : state) {
        benchmark::DoNotOptimize(type);
        benchmark::DoNotOptimize(firstField(type, MsgDirection::Reply));
    }
}
BENCHMARK(BM_FirstFieldLookup);

// A long list gathered in parts: 10,000 records in parts of `state.range(0)` (1 or 250) each, the
// record a u32 id and a string, read through PartedList. The time a record stays flat whatever
// the part size: the gathered list grows geometrically.
struct Row {
    uint32_t id = 0;
    std::string name;
    static Row initWithStream(ZUDataTransStream& s) { return {s.readInt(), s.readText()}; }
};

void BM_PartedListGather(benchmark::State& state) {
    const size_t perPart = static_cast<size_t>(state.range(0));
    const size_t parts = 10000 / perPart;
    // One body stands for every part (as a reply's buffer is reused), so the figure is the cost of
    // gathering, not of fetching 10,000 bodies from memory.
    ZUDataTransStream w;
    w.writeByte(static_cast<uint32_t>(perPart));
    for (size_t r = 0; r < perPart; ++r) {
        w.writeInt(static_cast<uint32_t>(r));
        w.writeString("Player name");
    }
    const auto body = std::make_shared<const std::vector<uint8_t>>(w.bytes());
    size_t gathered = 0;
    for (auto _ : state) {
        PartedList<Row> list;
        for (size_t p = 0; p < parts; ++p) {
            ZUDataTransStream s(0, body);
            list.part(s);
        }
        gathered = list.end().size();
        benchmark::DoNotOptimize(gathered);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 10000);
    reportRows(state, gathered, parts * perPart);
}
BENCHMARK(BM_PartedListGather)->Arg(1)->Arg(250)->Unit(benchmark::kMicrosecond);

// A list in one-record parts (OneRecordParts), each record a u32 id of its own and a string, read
// through PartedList: gathered as it comes (OneRecordParts), and with every part merged by id into
// the records before it as a list merged by key does (OneRecordPartsByKey).
std::vector<std::shared_ptr<const std::vector<uint8_t>>> oneRowParts(size_t n) {
    std::vector<std::shared_ptr<const std::vector<uint8_t>>> parts;
    parts.reserve(n);
    for (size_t i = 0; i < n; ++i)
        parts.push_back(std::make_shared<const std::vector<uint8_t>>(
            BodyBuilder().u8(1).u32(static_cast<uint32_t>(i)).str("Player name").bytes()));
    return parts;
}

template <bool byKey>
void gatherOneRecordParts(benchmark::State& state) {
    const auto parts = oneRowParts(static_cast<size_t>(state.range(0)));
    size_t gathered = 0;
    for (auto _ : state) {
        PartedList<Row, &Row::id> list;
        for (const auto& body : parts) {
            ZUDataTransStream s(0, body);
            const size_t before = list.size();
            list.part(s);
            if constexpr (byKey) list.replaceEarlier(before);
        }
        gathered = list.end().size();
        benchmark::DoNotOptimize(gathered);
    }
    countParts(state);
    reportRows(state, gathered, parts.size());  // every id its own: each part adds a record
}

void BM_PartedListOneRecordParts(benchmark::State& state) { gatherOneRecordParts<false>(state); }
BENCHMARK(BM_PartedListOneRecordParts)->Apply(OneRecordParts);

void BM_PartedListOneRecordPartsByKey(benchmark::State& state) { gatherOneRecordParts<true>(state); }
BENCHMARK(BM_PartedListOneRecordPartsByKey)->Apply(OneRecordParts);

}  // namespace
