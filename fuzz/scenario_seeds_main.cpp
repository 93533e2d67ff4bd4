// scenario_seeds [--replies DIR] OUT SCENARIO...: writes the screen fuzzer's seeds of each scenario
// into the folder OUT, one per module list and start (<name>-v1000, <name>-v300, and
// <name>-v1000-stocked, <name>-v300-stocked with the stocked hero), and says how each replays; then
// one seed per guide code and module list (guide-<code>-v1000, guide-<code>-v300). With --replies,
// also the reply fuzzer's seed of each scenario that gives the layer replies (scenario-<name> in
// DIR) and its seeds that sweep the handlers, one a message type (sweep-<type>).
// Exit status 1 when a seed does not replay the way its scenario went; 2 on bad usage, an unreadable
// scenario, two scenarios of one file name (their seeds would have one name), or a folder that
// cannot be made or a seed that cannot be written.
#include "fuzz/scenario_seeds.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

namespace {

// False, with a word on standard error, when the file could not be written whole.
bool write(const std::filesystem::path& file, const screens::Seed& seed) {
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(seed.bytes.data()), static_cast<std::streamsize>(seed.bytes.size()));
    stream.close();
    if (!stream) std::cerr << "cannot write " << file.string() << '\n';
    return static_cast<bool>(stream);
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    std::optional<std::filesystem::path> replyDir;
    if (argc > 2 && std::string_view(argv[1]) == "--replies") {
        replyDir = argv[2];
        first = 3;
    }
    if (argc < first + 2) {
        std::cerr << "usage: scenario_seeds [--replies DIR] OUT SCENARIO...\n";
        return 2;
    }
    // A seed is named by its scenario's file name alone, so two scenarios of one name (a road and
    // a shipped scenario, say) would write the same seeds, the second over the first.
    std::set<std::string> names;
    for (int i = first + 1; i < argc; ++i)
        if (!names.insert(std::filesystem::path(argv[i]).stem().string()).second) {
            std::cerr << argv[i] << ": another scenario of this name came before; its seeds would be overwritten\n";
            return 2;
        }
    const std::filesystem::path out = argv[first];
    for (const auto& dir : {std::optional(out), replyDir}) {
        std::error_code error;
        if (dir && !std::filesystem::create_directories(*dir, error) && error) {
            std::cerr << "cannot make the folder " << dir->string() << ": " << error.message() << '\n';
            return 2;
        }
    }
    int status = 0;
    for (int i = first + 1; i < argc; ++i) {
        std::ifstream file(argv[i]);
        if (!file) {
            std::cerr << "cannot read " << argv[i] << '\n';
            return 2;
        }
        std::stringstream script;
        script << file.rdbuf();
        if (replyDir) {
            screens::Seed replies;
            replies.bytes = screens::replySeedFromScenario(script.str());
            if (!replies.bytes.empty())
                if (!write(*replyDir / ("scenario-" + std::filesystem::path(argv[i]).stem().string()), replies)) return 2;
        }
        for (bool stocked : {false, true}) {
            for (int version : {1000, 300}) {
                const screens::Seed seed = screens::seedFromScenario(script.str(), version, stocked);
                const std::string name = std::filesystem::path(argv[i]).stem().string() + "-v" + std::to_string(version) +
                                         (stocked ? "-stocked" : "");
                if (!write(out / name, seed)) return 2;
                std::cout << name << ": " << seed.actions << " actions, " << seed.skipped << " left out, "
                          << (seed.replays ? "replays" : "does not replay") << '\n';
                if (!seed.replays) {
                    std::cout << seed.mismatch << '\n';
                    status = 1;
                }
            }
        }
    }
    if (replyDir) {
        const auto sweeps = screens::replySweepSeeds();
        for (const auto& [type, bytes] : sweeps) {
            screens::Seed seed;
            seed.bytes = bytes;
            if (!write(*replyDir / ("sweep-" + std::to_string(type)), seed)) return 2;
        }
        std::cout << sweeps.size() << " sweep seeds\n";
    }
    int guides = 0;
    for (int code = screens::kFirstGuideCode; code <= screens::kLastGuideCode; ++code) {
        for (int version : {1000, 300}) {
            const screens::Seed seed = screens::seedOfGuide(code, version);
            if (!seed.replays) {
                std::cout << "guide " << code << ": no subscriber to the guide-begin record\n";
                status = 1;
                continue;
            }
            if (!write(out / ("guide-" + std::to_string(code) + "-v" + std::to_string(version)), seed)) return 2;
            ++guides;
        }
    }
    std::cout << guides << " guide seeds\n";
    return status;
}
