// The stored-digest compare: its time must not tell where two digests differ.
#include "host/sys/digest.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Two digest texts of the stored form (101 bytes) that differ at byte `state.range(0)`.
void BM_SameBytesDifferAt(benchmark::State& state) {
    const std::string stored = SaltedDigest::of("open-sesame").text();
    std::string given = stored;
    given[static_cast<size_t>(state.range(0))] ^= 1;
    for (auto _ : state) benchmark::DoNotOptimize(sameBytes(stored, given));
}
BENCHMARK(BM_SameBytesDifferAt)->Arg(0)->Arg(100);

}  // namespace
