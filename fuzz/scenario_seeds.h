// Seeds for the screen fuzzer from scenarios: a scenario's roads through the screens, as the
// fuzzer's actions (fuzz/screen_world.h).
//
// The scenario is played on a host that starts as the fuzzer's does (its host-state lines only
// choose the start: the version, the hero's level and VIP, the edition and the map), and every
// action it takes is written as the fuzzer's action that does the same on that host: a press as
// the index of its node among the touchable nodes, a drag as the index of its node among the
// draggables and the nearest drop point, a touch outside a window as the index of the newest
// window of its tag among the UI root's, a reply as the index of its type among the reply
// targets, a tick as clock steps. Checks and later host-state lines are left out; a touch
// that cannot happen is left out too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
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
// so that one scenario seeds both module lists; `stocked` starts it with the stocked hero
// (Start::stocked), so that its roads meet windows with content.
Seed seedFromScenario(const std::string& script, int version = 0, bool stocked = false);

// A seed of the reply fuzzer (fuzz/reply_input.h) from a scenario, played whole on its own host
// state: each reply and sub-message it gives, under its own type or id (AnyTarget), and its wire
// bytes, in order; a tick moves the clock by the longest of the fuzzer's steps that it reaches,
// after the delivery before it. So the windows the scenario's replies open meet the replies that
// follow them. At most kMaxDeliveries; empty when the scenario gives the layer nothing.
std::vector<uint8_t> replySeedFromScenario(const std::string& script);

// Seeds of the reply fuzzer that sweep the handlers, from the live tables (replyTargets) of the
// screen fuzzer's world on its default start (version 400): for each message type with handlers, one seed delivering under that type
// (AnyTarget) the bare reply, then each sub-action the host splits or the layer names for it, each
// with kSweepBodyBytes zero bytes after its head (so counts read 0 and texts are empty), a frame
// apart. Keyed by the type; at most kMaxDeliveries a seed.
inline constexpr size_t kSweepBodyBytes = 24;
std::map<uint16_t, std::vector<uint8_t>> replySweepSeeds();

// The guide codes of the server's guide-begin record (sub-message 401: u32 code, u32 id).
inline constexpr int kFirstGuideCode = 2000;
inline constexpr int kLastGuideCode = 2029;
// A seed that starts a guide: on a stocked hero of level 30 in a town, the guide-begin record of
// `code`, then a second of clock, so that the guide's first pointer stands; then kGuideTaps times
// a tap on the first node a guide points at (Gesture::Guided) and a second. The fuzzer goes on
// from there. `replays` is true when the record had a subscriber.
inline constexpr int kGuideTaps = 8;
Seed seedOfGuide(int code, int version);

}  // namespace screens
