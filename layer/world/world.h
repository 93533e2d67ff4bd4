// The map hooks (module `luaMain`): what the layer does when a map starts and ends loading, the
// hero moves, a boss map is entered and left, and debugging is switched on. They stand above the
// features they tie together and call them through those features' faces; nothing below them
// calls them (the host calls the entries by name).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The campaign count-down record of badge 12001.
struct SyngameTime {
    int32_t nTime = 0;  // seconds left
    std::string szName;
};

// ---- entries the host calls by name
void loadMapBegin();
void loadMapEnd();
void heroPosChange();
void BossMap();
void UnBossMap();
void SetDebugFlag();

// Shows or refreshes (show true) the badge with the count-down record, which the badge then
// counts down, or hides it (the record is then dropped).
void MainInterface_showSyngameTime(std::optional<SyngameTime> record, bool show);
// The debug flag that SetDebugFlag switches on; false at load.
bool luaMain_isDebug();
