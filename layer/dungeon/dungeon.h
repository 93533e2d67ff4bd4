// Dungeons and battle results: what other subsystems call. Until the dungeon screens are built
// these are stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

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

// ---- called by the main screen
// Shows the strengthen hints after a defeat.
void BattleStrengthen_show();
