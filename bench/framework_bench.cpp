// Cost of a request through the framework's builders, from opening the stream to the sender:
// the mail box's first-page request (type, 16-bit sub-action from the width table, two 32-bit
// fields), as a Request value and through the plain-style builder, with the stand-in sender
// recording it.
#include "host/host.h"
#include "host/net/transport.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The stand-in sender keeps every request it is given; drop them now and then so that the
// figure is the cost of a request, not of a growing log.
void trimSent(Host& host, int64_t i) {
    if ((i & 1023) == 0) {
        benchmark::DoNotOptimize(host.senderState().sent().size());
        host.senderState().clearSent();
    }
}

void BM_RequestValueBuildAndSend(benchmark::State& state) {
    Host host;
    Layer layer(host);
    int64_t i = 0;
    for (auto _ : state) {
        Request(_MSG_MAILBOX, MAILACTION_QUERY_LIST).u32(1).u32(4).send(false);
        trimSent(host, ++i);
    }
}
BENCHMARK(BM_RequestValueBuildAndSend);

void BM_PlainBuilderBuildAndSend(benchmark::State& state) {
    Host host;
    Layer layer(host);
    host.call([&] { layer.runModule("base_Package"); });
    int64_t i = 0;
    for (auto _ : state) {
        newOutPutStream(_MSG_MAILBOX);
        writeSubAction(MAILACTION_QUERY_LIST);
        writeInt(1);
        writeInt(4);
        sendData(false);
        trimSent(host, ++i);
    }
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

}  // namespace
