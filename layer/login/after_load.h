// What the client does when a map has loaded (module `LoadingScreen`): the teardown of the loading
// screen, which runs the battle side of the new map by its kind, and the closing of the
// drill-ground windows after every load.
//
// Teardown order: the screen's state is cleared (the help id stays); the fight-power effect is
// switched on again; the timer stops; a waiting level-up effect plays unless the hero is in a
// battle; the map-kind actions below run; the summoned-boss fight mark is cleared (from client
// version 345); window 8005 goes and the hero's own UI-root node is shown; entries into PvP maps
// are reported to the host's analytics (from client version 350).
//
// Map-kind actions: a map without battles gets the host's BattleFailure and the walk to the
// current quest, and nothing else. Other maps, from client version 340 and with a battle manager,
// get the first row of kMapKindActions that matches (else the plain time setting), then the
// special-skill guide.
#pragma once

#include "layer/framework/commands.h"

#include <cstdint>

inline constexpr int ADB_PVP = 14;  // analytics event of an entry into a PvP map
inline constexpr int kYanwuFieldWndTag = 50051;
inline constexpr int kYanwuMainWndTag = 50050;
inline constexpr int kCallBossMarkVersion = 345;  // the summoned-boss mark and revive count-down
inline constexpr int kPvpReportVersion = 350;
inline constexpr int kBattleActionsVersion = 340;

enum class BattleStartAction : uint8_t {
    OpeningScene,  // the opening scene's first pages
    BossTime,      // setAllTime(1); a begun summoned-boss fight also ends its revive count-down
    PlainTime,     // setAllTime()
    CopyStory,     // the auto-fight guide or the story before the battle, else the battle itself
};

struct MapKindAction {
    uint64_t kinds;  // any of these bits
    BattleStartAction action;
};

inline constexpr MapKindAction kMapKindActions[] = {
    {MAPTYPE_NEWBIE_COPY, BattleStartAction::OpeningScene},
    {MAPTYPE_BOSS_MAP | MAPTYPE_SINGLE_TREE_MAP | MAPTYPE_TRIBE_BOSS_MAP | MAPTYPE_CALLBOSS_MAP,
     BattleStartAction::BossTime},
    {MAPTYPE_THROUGH_MAP, BattleStartAction::PlainTime},
    {MAPTYPE_COPYMAP, BattleStartAction::CopyStory},
    {MAPTYPE_YIQIDQFIELD_MAP, BattleStartAction::PlainTime},
};
inline constexpr BattleStartAction kOtherMapAction = BattleStartAction::PlainTime;

// The kinds reported as entries into PvP maps, the first matching only.
struct PvpReport {
    uint64_t kind;
    const char* text;
};
inline constexpr PvpReport kPvpReports[] = {
    {MAPTYPE_REHEARSE_MAP, "MAPTYPE_REHEARSE_MAP"},
    {MAPTYPE_ARENA, "MAPTYPE_ARENA"},
    {MAPTYPE_SYN_CAMPAIGN_WAR, "MAPTYPE_SYN_CAMPAIGN_WAR"},
    {MAPTYPE_YANWUFIELD_MAP, "MAPTYPE_YANWUFIELD_MAP"},
};
