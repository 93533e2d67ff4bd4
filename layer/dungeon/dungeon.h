// Dungeons and battle results: the one face of layer/dungeon/, what other subsystems, layerhost,
// the tests and the benchmarks may call. It includes only host/ and layer/framework/ headers.
//
// Modules: GameCopyController (the instance controller: the stage lists, window 2023, entering,
// the openers and the _MSG_INSTANCE handler recGameCopyInfo), BattleRewards (the stage
// settlement 7025) and BattleRewards1 (its chest window 7026), CopymapSweep (the instance sweep
// window 8001), RaidsCopyController (the raid sweep, windows 5801 and 5802, with its processor),
// Store (the instance treasure-chest store 4419) and Clearance_reward (the _MSG_COPYAWARD handler
// processBattleWindowMsg and the clearance panel 3004), BattleStrengthen (the grow-stronger window
// 1040 and the fight-power change effect) with BattleStrengthen1 (its cells), CheckMonsterAddAi
// (the monsters' add-on behaviour and the damage formula, polled by the host), BattleRewards_MoneyTree
// (the money-tree settlement 14050) and Dekaron (the challenge panel 4418, a layout nothing opens).
//
// Each function reaches its module through the running layer and does nothing (or gives nothing)
// while that module is not loaded.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/layer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ZUDataTransStream;
class ZUListBox;

// _MSG_INSTANCE ACTION_UNPARALLELED_INFO: the token and seal counts (no fields, no busy indicator).
inline constexpr uint32_t ACTION_UNPARALLELED_INFO = 52;

// ---- leaving the game world and map loads
// Forgets the pending battle name (the game-world clean-up).
void GameCopyController_clearData();
// After a map load: reopens the main-story window on the remembered stage when the reshow flag is
// set and the map is one without battles.
void GameCopyController_reShowCopyWnd();
// Sets or clears the reshow flag.
void GameCopyController_setReshowFlag(bool reshow);
// The sweeping flag of the instance sweep (a timed sweep runs on the server), false at load.
void CopymapSweep_setIsSweeping(bool sweeping);
bool CopymapSweep_getIsSweeping();

namespace BattleStrengthen {
// m_FightEffectShowEnable: the switch of the rising fight-power numbers, false at load; the
// loading screen holds the numbers off while it runs.
void setFightEffectShowEnable(bool on);
bool getFightEffectShowEnable();
}  // namespace BattleStrengthen

// ---- called by the main screen and the help library
// Opens the grow-stronger window 1040 unless it is open.
void BattleStrengthen_show();
// Reads the fight guide of a help-manual reply (the stream after its sub-action) and closes the
// waiting indicator.
void BattleStrengthen_process(ZUDataTransStream* stream);
// Shows the fight-power change effect from the previous to the new value (while the effect is
// switched on and the map scene runs).
void BattleStrengthen_runNumberAction(int64_t previous, int64_t next);

// ---- the instance lists and the instance window 2023
// Asks a stage list: _MSG_INSTANCE ACTION_COPYLAYER_INFO, 8-bit list type (2 the instances of a
// group, 3 a demon layer), 32-bit id, busy indicator. The world map asks an area's with 2.
void sendQueryCopyList(int listType, uint32_t id);
// Opens the gate of showGameCopyWnd (after the world map's area choice).
void setIsFirstRemoveTrue();
// Opens window 2023 on an instance kind (1 story, 2 elite, 3 demon) from the cached lists of the
// current map group, or refills the open window; nothing while the gate is shut.
void showGameCopyWnd(int kind);
// With mark 0: only rebuilds the stage list for the kind (the team rooms), no window.
void showGameCopyWnd(int kind, int mark);
// The token and seal counts of the instance window: _MSG_INSTANCE ACTION_UNPARALLELED_INFO.
void GameCopySendUnparalleledMsg();
// Opens window 2023 on a map group, an instance type and a stage; true when it opened, false
// when the stage is not in the list or no window could be pushed, nothing on the prison map
// (after "str20047").
std::optional<bool> GameCopyController_showGameCopyWnd(uint32_t mapGroup, int copyType, uint32_t stageId);
// Marks that the next instance window is opened by path-finding (its token strip shows).
void GameCopyController_AutoFindLoad();
// Opens the main-story window on the stage the host remembered for the hero, then asks the token
// and seal counts. It may open nothing: a caller looks for window 2023 afterwards.
void GameCopyConstroller_showWnd();

// ---- entering, for the instance-team window
// Enters a stage under the 3-second guard (a press during it is dropped).
void GameCopyController_InGameCopyWithInstanceId(std::optional<uint32_t> copyId);
// The instance window's close reset; the team window calls it when it closes.
void GameCopyController_GameCopyControllerWndClose();
// The team window's stage picker: one row per stage of the list on show, picking one makes it the
// team's stage.
void GameCopyController_selectList(const std::shared_ptr<ZUListBox>& box);

// ---- getters of the stages on show (by stage id or position), for the team rooms and the
// settlements; an absent id gives the text of "str6182"
std::string GameCopyController_getGameName(std::optional<uint32_t> stageId);
// The stage's picture and boss portrait numbers (two values); a text alone in their place: ""
// for a stage not on show, the text of "str6182" for no id.
std::vector<GlobalValue> GameCopyController_getGameImgId(std::optional<uint32_t> stageId);
// The stage's position among the cells (an integer from 1); "" when not on show; nothing for no id.
GlobalValue GameCopyController_getGameNameIndex(std::optional<uint32_t> stageId);
// The name at a position; nothing when the position holds no stage; "str6182" for no position.
std::optional<std::string> GameCopyController_getGameNameToIndex(std::optional<int> position);
std::optional<int> GameCopyController_getLeaveUseTimes();
std::optional<int> GameCopyController_getFrequencyNum();
std::optional<int> GameCopyController_getInstanceType();
// The instance type that came with the battle's name; the call clears it.
std::optional<int> GameCopyController_getBattleCopyType();

// ---- the token and seal panels (the stage challenges' panels close through it)
void wushuang1_closed();

// ---- the settlement, opened by the story dialog after a won stage
// Sends the star report and opens the settlement window on the battle node; gives 1. Nothing
// but the 1 on a map that is both an instance and a boss map.
int BattleRewards_showBattleRewardsWnd();
// The star report alone: _MSG_INSTANCE ACTION_FINISH_NEW_SCORE with the stars (32-bit, 1 to 3).
void BattleRewards_sendBattleRewardsMsg();
// The money tree's golden-guard award: opens the settlement 14050 on the battle node with the money
// won and the seconds used (nothing without a map layer or either value); gives 1.
int BattleRewards_MoneyTree_showBattleRewardsWnd(std::optional<uint32_t> money, std::optional<uint32_t> time);

// ---- the copy-award counts the vase knocking and the treasure hunt read
// The free vase-knock and free treasure-hunt counts last received, 0 before.
int Clearance_re_knocktime();
int Clearance_re_mojintime();

