/*
 * Holds the effect log and the two sound switches on the current host; without one, setters do
 * nothing and both switches read as on.
 */
#include "host/game/sound.h"

#include "host/host.h"

namespace {
struct SoundLog {
    std::vector<std::string> effects;
};
struct SoundSwitches {
    bool music = true;
    bool effects = true;
};
}  // namespace

void playEffectMusic(const std::string& name) {
    // The name is logged even while effects are switched off, as the switch is not consulted here.
    if (Host* host = Host::current()) host->facility<SoundLog>().effects.push_back(name);
}

const std::vector<std::string>& effectsPlayed() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<std::string> kNone;
    Host* host = Host::current();
    return host ? host->facility<SoundLog>().effects : kNone;
}

void setBackGroundMusicEnable(bool on) {
    if (Host* host = Host::current()) host->facility<SoundSwitches>().music = on;
}

void setEffectMusicEnable(bool on) {
    if (Host* host = Host::current()) host->facility<SoundSwitches>().effects = on;
}

bool isBackGroundMusicEnabled() {
    Host* host = Host::current();
    return host ? host->facility<SoundSwitches>().music : true;
}

bool isEffectMusicEnabled() {
    Host* host = Host::current();
    return host ? host->facility<SoundSwitches>().effects : true;
}
