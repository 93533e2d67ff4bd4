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
#include "layer/framework/list_index.h"
#include "layer/framework/parted_list.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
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
// the records before it as a list merged by key does (OneRecordPartsByKey), its ids one after
// another or chosen by a sender against the list index (OneRecordPartsByChosenKey, below).
std::vector<std::shared_ptr<const std::vector<uint8_t>>> oneRowParts(const std::vector<uint32_t>& ids) {
    std::vector<std::shared_ptr<const std::vector<uint8_t>>> parts;
    parts.reserve(ids.size());
    for (uint32_t id : ids)
        parts.push_back(std::make_shared<const std::vector<uint8_t>>(BodyBuilder().u8(1).u32(id).str("Player name").bytes()));
    return parts;
}
std::vector<uint32_t> idsInTurn(size_t n) {
    std::vector<uint32_t> ids(n);
    for (size_t i = 0; i < n; ++i) ids[i] = static_cast<uint32_t>(i);
    return ids;
}

// Ids a sender who knows the list index's fixed scramble would choose: one a run of eight, every
// run of them scrambled to one home in a table of 16,000 entries (and so in every smaller one),
// 16,000 of the 16,384 below 2^32. A scramble by a multiplier turns a run's number round a circle
// by a fixed angle, so the runs of one home follow one another in three steps at most: learnt from
// the first ids, found by reading the table's homes one run after another, then taken.
const std::vector<uint32_t>& idsOfOneHome() {
    static const std::vector<uint32_t> ids = [] {
        constexpr size_t kIds = 16000;
        constexpr uint64_t kEnd = uint64_t{1} << 32;
        list_index_detail::FlatTable<uint32_t, char> table;
        table.reserve(kIds);
        const auto sharesHome = [&](uint64_t id) { return id < kEnd && table.homeOf(static_cast<uint32_t>(id)) == table.homeOf(0); };
        std::vector<uint32_t> out{0};
        std::vector<uint64_t> steps;
        for (uint64_t id = 0; out.size() < kIds;) {
            const auto step = std::find_if(steps.begin(), steps.end(), [&](uint64_t s) { return sharesHome(id + s); });
            uint64_t next = id + 8;
            if (out.size() > 64 && step != steps.end()) {
                next = id + *step;
            } else {
                while (next < kEnd && !sharesHome(next)) next += 8;
                if (next >= kEnd) break;
                if (std::find(steps.begin(), steps.end(), next - id) == steps.end())
                    steps.insert(std::upper_bound(steps.begin(), steps.end(), next - id), next - id);
            }
            id = next;
            out.push_back(static_cast<uint32_t>(id));
        }
        return out;
    }();
    return ids;
}

template <bool byKey>
void gatherOneRecordParts(benchmark::State& state, const std::vector<uint32_t>& ids) {
    const auto parts = oneRowParts(ids);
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
    reportRows(state, gathered, static_cast<size_t>(state.range(0)));  // every id its own: each part adds a record
}

void BM_PartedListOneRecordParts(benchmark::State& state) {
    gatherOneRecordParts<false>(state, idsInTurn(static_cast<size_t>(state.range(0))));
}
BENCHMARK(BM_PartedListOneRecordParts)->Apply(OneRecordParts);

void BM_PartedListOneRecordPartsByKey(benchmark::State& state) {
    gatherOneRecordParts<true>(state, idsInTurn(static_cast<size_t>(state.range(0))));
}
BENCHMARK(BM_PartedListOneRecordPartsByKey)->Apply(OneRecordParts);

// The same merge, of ids chosen against the index (idsOfOneHome). A fresh list an iteration: at
// 16,000 parts what the heap does with the large blocks a list leaves moves either figure several
// times over from one run to the next, so the two are compared in a standing list (below).
void BM_PartedListOneRecordPartsByChosenKey(benchmark::State& state) {
    const std::vector<uint32_t>& chosen = idsOfOneHome();
    const auto n = static_cast<size_t>(state.range(0));
    gatherOneRecordParts<true>(state, {chosen.begin(), chosen.begin() + static_cast<std::ptrdiff_t>(std::min(n, chosen.size()))});
}
BENCHMARK(BM_PartedListOneRecordPartsByChosenKey)->Apply(OneRecordParts);

// The two side by side in one list that stands across the lists it holds, as a module's does (its
// memory kept, so that what the heap does with large blocks between iterations stays out): ids one
// after another (0) and chosen against the index (1), 1,000 to 16,000 one-record parts. The chosen
// ids cost what ids in turn cost, within half as much again.
void BM_PartedListMergeInAStandingList(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(1));
    const std::vector<uint32_t>& chosen = idsOfOneHome();
    const std::vector<uint32_t> ids = state.range(0) == 0 ? idsInTurn(n)
                                                          : std::vector<uint32_t>(chosen.begin(), chosen.begin() + static_cast<std::ptrdiff_t>(std::min(n, chosen.size())));
    const auto parts = oneRowParts(ids);
    PartedList<Row, &Row::id> list;
    for (auto _ : state) {
        list.clear();
        for (const auto& body : parts) {
            ZUDataTransStream s(0, body);
            const size_t before = list.size();
            list.part(s);
            list.replaceEarlier(before);
        }
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["per_part"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    reportRows(state, list.size(), n);
}
BENCHMARK(BM_PartedListMergeInAStandingList)->ArgsProduct({{0, 1}, {1000, 4000, 16000}})->ArgNames({"chosen", "parts"})->Unit(benchmark::kMillisecond);

// A record taken out at the front of a list of 16,000 held with a ListIndex, and put back at its
// end, its ids one after another (0) or chosen against the index (1): the removal moves the places
// of every later record, and the look-up after it finds the record put back.
void BM_ListIndexRemovalAtFront(benchmark::State& state) {
    const std::vector<uint32_t> ids = state.range(0) == 0 ? idsInTurn(16000) : idsOfOneHome();
    std::vector<Row> held;
    for (uint32_t id : ids) held.push_back({id, "Player name"});
    ListIndex<&Row::id> index;
    size_t found = index.find(held, held.back().id) ? 1 : 0;
    for (auto _ : state) {
        Row front = held.front();
        index.erase(held, 0);
        held.push_back(std::move(front));
        found += index.find(held, held.back().id) == held.size() - 1;
    }
    // Every look-up found its record at the end; the list, its length kept, holds every id.
    const bool whole = held.size() == ids.size() && index.find(held, ids[ids.size() / 2]).has_value();
    reportMade(state, "found", whole ? found : 0, static_cast<size_t>(state.iterations()) + 1);
}
BENCHMARK(BM_ListIndexRemovalAtFront)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
