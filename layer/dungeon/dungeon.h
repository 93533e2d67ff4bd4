// Dungeons and battle results: what other subsystems call. Until the dungeon screens are built
// these are stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include <cstdint>
#include <optional>

#include <cstdint>

class ZUDataTransStream;

// Forgets the instance data when the player leaves the game world.
void GameCopyController_clearData();
// Opens the dungeon window when its re-open mark is set and the map is one without battles.
void GameCopyController_reShowCopyWnd();
// Sets or clears the dungeon window's re-open mark.
void GameCopyController_setReshowFlag(bool reshow);
// Sets the dungeon-sweep-running flag (only once it has been set since load).
void CopymapSweep_setIsSweeping(bool sweeping);

namespace BattleStrengthen {
// m_FightEffectShowEnable: the switch of the rising fight-power numbers, false at load; the
// loading screen holds the numbers off while it runs.
void setFightEffectShowEnable(bool on);
bool getFightEffectShowEnable();
}  // namespace BattleStrengthen

// ---- called by the main screen and the help library
// Shows the strengthen hints after a defeat (the grow-stronger window 1040 unless it is open).
void BattleStrengthen_show();
// Reads the fight guide of a help-manual reply (the stream after its sub-action) and closes the
// waiting indicator.
void BattleStrengthen_process(ZUDataTransStream* stream);

// ---- called by the level-up effect and the world map
// Shows the fight-power change effect from the previous to the new value (while the effect is
// switched on and the map scene runs).
void BattleStrengthen_runNumberAction(int64_t previous, int64_t next);
// Asks the instance list: _MSG_INSTANCE ACTION_COPYLAYER_INFO, 8-bit list type (2 the instances
// of a group, 3 an elite layer), 32-bit id, busy indicator; the instance screen takes the reply.
void sendQueryCopyList(int listType, uint32_t id);
// Lets the next instance-list reply open the instance window 2023 when it is not open.
void setIsFirstRemoveTrue();

// Opens the instance window on a kind of instance (1 the story instances).
void showGameCopyWnd(int kind);

// ---- called by the quest walks, the daily quest and the story dialog
// The token and seal counts of the instance window: _MSG_INSTANCE ACTION_UNPARALLELED_INFO, no
// fields, no busy indicator.
inline constexpr uint32_t ACTION_UNPARALLELED_INFO = 52;
void GameCopySendUnparalleledMsg();
// Opens the instance window on a map group, an instance type and a stage; true when it opened,
// false when it could not, nothing on the prison map.
std::optional<bool> GameCopyController_showGameCopyWnd(uint32_t mapGroup, int copyType, uint32_t stageId);
// Marks that the next instance window is opened by path-finding.
void GameCopyController_AutoFindLoad();
// Opens the main-story instance window on the stage the host remembered.
void GameCopyConstroller_showWnd();
// The battle's settlement: sends the settlement request and opens its window; gives 1.
int BattleRewards_showBattleRewardsWnd();
