// Map-change and boss-map hooks (module `luaMain`): the entries the host calls by name at moments
// of the game (a map starts and ends loading, the hero moves, a boss map is entered and left,
// debugging is switched on), and the army-group campaign count-down badge 12001 of the main screen.
//
// Nothing in the layer calls these hooks, so they stand above the features they tie together and
// call them directly, through those features' faces (layer/world/world.h is this folder's face).
//
// loadMapEnd, in this order: marks the loading screen's load done; closes the drill-ground
// windows; by the kind of the new map (the first that matches) closes the windows that do not
// belong to it and sets its flag: a campaign-war map (windows 4223, 4230, 4421; the badge shows),
// a guild expedition boss map (4419), a PvP war map (6066), any other map (the badge goes; 4321,
// 4432, 4434; the top buttons are reset); refreshes the treasure rob counts; re-opens the dungeon
// window when marked; on a map without battle, clears that mark, re-opens the invading-boss window
// on its remembered page and runs one follow-up of an earlier special map: the return to the
// expedition, else the warlords' contest information. Each follow-up runs once.
//
// The badge shows the campaign's name and the minutes and seconds left ("name:MM:SS"), counting
// down once a second; at 0 the count stops with the last second shown and the badge stays until
// the next map change hides it. While the campaign flag is set, showing the badge hides the top
// buttons 1005 to 1008 and hiding it shows them again (only 1007 when the quest quick list holds
// fewer than 4 entries).
//
// Sub-message LuaData_MSG_SYNGAME_TIME: u32 seconds left, string name (absent: "").
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/timer.h"
#include "layer/world/world.h"

#include <cstdint>

#include <optional>
#include <string>

inline constexpr int kSyngameBadgeTag = 12001;
inline constexpr int kSyngameImageTag = 1;
inline constexpr int kSyngameTimeTag = 2;
inline constexpr int kSyngameCaptionTag = 3;
inline constexpr const char* kDebugFlagGlobal = "_DEBUG";

class luaMain : public Module {
public:
    void load() override;

    void loadMapEnd();
    void recvSyngameTime();
    void showSyngameTime(bool show);

    std::optional<SyngameTime> m_syngameTime;
    Timer m_syngameTimer;
    bool m_campaignFlag = false;
    bool m_expeditionFlag = false;
    bool m_warlordFlag = false;

private:
    void stopTimer();
    void tickSyngameTime();
};
