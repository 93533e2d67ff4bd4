// scenario_seeds OUT SCENARIO...: writes the screen fuzzer's seeds of each scenario into the
// folder OUT, one per module list (<name>-v400 and <name>-v300), and says how each replays.
// Exit status 1 when a seed does not replay the way its scenario went.
#include "fuzz/scenario_seeds.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: scenario_seeds OUT SCENARIO...\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        std::ifstream file(argv[i]);
        if (!file) {
            std::cerr << "cannot read " << argv[i] << '\n';
            return 2;
        }
        std::stringstream script;
        script << file.rdbuf();
        for (int version : {400, 300}) {
            const screens::Seed seed = screens::seedFromScenario(script.str(), version);
            const std::string name = std::filesystem::path(argv[i]).stem().string() + "-v" + std::to_string(version);
            std::ofstream(out / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(seed.bytes.data()), static_cast<std::streamsize>(seed.bytes.size()));
            std::cout << name << ": " << seed.actions << " actions, " << seed.skipped << " left out, "
                      << (seed.replays ? "replays" : "does not replay") << '\n';
            if (!seed.replays) {
                std::cout << seed.mismatch << '\n';
                status = 1;
            }
        }
    }
    return status;
}
