// libFuzzer target: a player and the server acting on the screens, from a main screen with every
// feature unlocked (fuzz/screen_world.h gives the input's form). Each input runs on a host and
// layer of its own, so an input's finding replays alone.
//
// With SCREEN_FUZZER_WINDOWS=FILE in the environment, the tags of every window seen on screen are
// written to FILE at exit, one a line: run it over a corpus with -runs=0 to see what it opens.
#include "fuzz/screen_world.h"
#include "host/host.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>

namespace {

// Later actions of a long input are ignored: each may run the clock for seconds.
constexpr int kMaxActions = 256;

std::set<int>& windowsSeen() {
    static std::set<int> seen;
    return seen;
}

void writeWindowsSeen() {
    std::ofstream out(std::getenv("SCREEN_FUZZER_WINDOWS"));
    for (int tag : windowsSeen()) out << tag << '\n';
}

}  // namespace

// A throw the host contains is a finding here: abort on it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setAbortOnContained(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool census = [] {
        if (!std::getenv("SCREEN_FUZZER_WINDOWS")) return false;
        windowsSeen();  // made before the exit handler is set, so it is still there when that runs
        std::atexit(writeWindowsSeen);
        return true;
    }();
    if (size == 0) return 0;
    screens::World world(screens::Start::fromByte(data[0]));
    screens::Input in(data + 1, size - 1);
    for (int n = 0; n < kMaxActions && !in.empty(); ++n) {
        world.act(in);
        if (census)
            for (int tag : screens::windowsShown(world.host())) windowsSeen().insert(tag);
    }
    return 0;
}
