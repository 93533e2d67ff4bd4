// Dungeons and battle results: what other subsystems call. Until the dungeon screens are built
// these are stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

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

// ---- called by the battle-honour prompt
// Opens the main-story instance window 2023 on the stage the host remembered for the hero; it may
// open nothing, so callers look for controller 2023 afterwards.
void GameCopyConstroller_showWnd();
