// Seeds for the screen fuzzer from scenarios: a scenario's roads through the screens, as the
// fuzzer's actions (fuzz/screen_world.h).
//
// The scenario is played on a host that starts as the fuzzer's does (its host-state lines only
// choose the start: the version, the hero's level and VIP, the edition and the map), and every
// action it takes is written as the fuzzer's action that does the same on that host: a press as
// the index of its node among the touchable nodes, a reply as the index of its type among the
// reply targets, a tick as clock steps. Checks and later host-state lines are left out; a touch
// that cannot happen is left out too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace screens {

struct Seed {
    std::vector<uint8_t> bytes;  // the input: the start byte, then the actions
    int actions = 0;             // actions written
    int skipped = 0;             // actions of the scenario with no action of the fuzzer's
    // Played again in a fresh world, the seed ends on the same screen with the same requests
    // sent as the scenario did; `mismatch` says what differed otherwise.
    bool replays = false;
    std::string mismatch;
};

// A seed from a scenario's text; `version` (when not 0) overrides the scenario's own version,
// so that one scenario seeds both module lists.
Seed seedFromScenario(const std::string& script, int version = 0);

}  // namespace screens
