#include "layer/framework/list_index.h"

#include <chrono>
#include <random>

namespace list_index_detail {

namespace {
uint64_t mixed(uint64_t z) {  // the finaliser of splitmix64
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

uint64_t saltAfter(uint64_t salt) {
    thread_local const uint64_t own = [] {
        uint64_t seed = 0;
        try {
            std::random_device device;
            seed = (uint64_t{device()} << 32) ^ device();
        } catch (...) {  // no entropy source: the clock and where the stack stands are still not the sender's
        }
        const int here = 0;
        return seed ^ static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&here));
    }();
    return mixed((salt ^ own) + 0x9E3779B97F4A7C15ull) | 1;  // never 0, which is the fixed scramble
}

}  // namespace list_index_detail
