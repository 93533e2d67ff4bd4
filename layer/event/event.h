// Event hub: what other subsystems call.
#pragma once

#include "host/game/state.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Opens an operating event by its key (10000-10099).
void ActivityAll_ShowActivityDetailWndWithUnlockType(int64_t key);
// Asks the world-event list for window 50052.
void PopularActivities_sendOpenWorldEvent();
// Opens the recharge-return notice 6015 unless it is open.
void ActivityAll_showReturnGiftWnd();
// Opens the thanksgiving notice 9108 unless it is open.
void ActivityAll_ShowShanksWnd();
// Opens the new-server gift window 6015 unless it is open.
void ActivityAll_showNewSeverWnd();
// Empties the world-event list kept for window 50052.
void set_stAllWorldEvent_nil();
// Forgets the event hub's data when the player leaves the game world.
void ActivityAll_clearData();

// The running operating events by key (10000-10099), in key order. An entry is held as the host's
// unlock record of the event: szName, nPhoto, ucUpdateFlag (the event's kind), dwTimeCountDown,
// byFlag, usType (its own key), usData (its last description line's id) and szTip (its time text).
// The table lives while the player is in the game world; readers get the table itself.
using ActivityTipTable = std::map<int64_t, UnlockInfo>;
const ActivityTipTable& ActivityAll_getUpdateTipData();
// The kind of the event under the key; nothing when the table has no entry for it.
std::optional<int> ActivityAll_getActivetyType(int64_t key);

// ---- called by the main screen
// Re-reads the running events from the host's unlock records of 10000-10099 (an event whose gate
// is closed keeps its entry).
void ActivityAll_updateTipData();
// Drops the entry of an event key; nothing without one.
void ActivityAll_delUpdateTipDataWithType(int64_t type);
// True when some running operating event is of the kind.
bool ActivityAll_isUnlock(int64_t kind);

// The row of the world-events window's list that the boss-general guide points at (0 when the
// window kept none).
int yanwu2_send_open();

// ---- the replies of _MSG_EVENTAWARD that the recharge events' dispatcher hands on
class ZUDataTransStream;

// A world event of the world-events board, and a major event the cross-server contest keeps for it
// (u16 index, str name, str state, u8 type, u16 level needed, u32 picture).
struct stWorldEvent {
    uint32_t usIndex = 0;
    std::string szName, szState;
    uint32_t byType = 0;
    uint32_t usNeedLevel = 0;
    uint32_t dwPhoto = 0;
};
// One record from the stream (an absent trailing text stays empty); nothing when it runs past the end.
std::optional<stWorldEvent> readWorldEvent(ZUDataTransStream& s);
// A part of today's events (sub-action 4, or 5 for the last part, the stream after it); the last
// part opens the timed-event list 4302 with the merged list.
void ActivityAll_recvQueryData(ZUDataTransStream* dt, bool isEnd);
// The player's own progress in an event (sub-action 7: kind, user data, data).
void ActivityAll_recvQueryDataUserInfo(uint32_t nEventType, uint32_t nUserData, uint32_t nData);

// ---- event rankings that arrive on _MSG_RANK (the stream stands after the sub-action)
// The wing ranking (12) for the event-detail window 9105, or for the event list 4302.
void ActivityAll_recvRankWingData(ZUDataTransStream& dt);
void NewActivityWnd_recvRankWingData(ZUDataTransStream& dt);
// The recharge, spending and honour rankings (13, 14, 15; the list also takes the mount-level
// ranking 18), with the sub-action as the action.
void ActivityAll_recvRankRechargeData(ZUDataTransStream& dt, int action);
void NewActivityWnd_recvRankRechargeData(ZUDataTransStream& dt, int action);
// The army-group ranking (20).
void ActivityAll_recvArmyGroupData(ZUDataTransStream& dt);
void NewActivityWnd_recvArmyGroupData(ZUDataTransStream& dt);
// One row of a mount ranking.
struct MSG_oneHorseRankInfo {
    uint8_t ucIndex = 0;
    uint32_t idUser = 0;
    uint32_t dwData = 0;
    uint16_t ucLevel = 0;  // the mount's level
    std::string szUser;
    uint32_t idPhoto = 0;
    uint8_t ucType = 0;
};
// The mount ranking for the event list's text box and the event-detail list.
void NewActivityWnd_recvHorseRankData(uint32_t myRank, const std::vector<MSG_oneHorseRankInfo>& rows);
// The player's own progress in an event (the event-award sub-action 7) for the event list's pane.
void NewActivityWnd_recvQueryDataUserInfo(uint32_t nEventType, uint32_t nUserData, uint32_t nData);
// The tier text of a mount value ("str9326" with tier and level; nothing given: empty).
std::string getHorseRankStr(std::optional<int64_t> rank);

// ---- the world-events window's row template (460 x 76): images 2, 3, 7 and 9, labels 4, 5, 8
// and 10, the nine-slice button 6 titled "str20158"
class ZUNode;
namespace yanwu4 {
std::shared_ptr<ZUNode> initControl();
}  // namespace yanwu4
// ---- called by the guild hub
// The guild campaigns for the assistant window (_MSG_TRIBE 61; the stream stands after the
// sub-action).
void showPartActivityInfo(ZUDataTransStream& dt);

// ---- windows and replies nothing in the layer reaches yet
// The offline prompt (u8 n, n x (u32 done, u32 most, str text)): hands the host the text of the
// activities not done to their maximum.
void offlinePromptMSG(ZUDataTransStream& s);
// The activity-points window 7024: asks the points when it has gone up.
void Kits_showKitsWnd();
// The placeholder event list 12011 with the number of rows (a host entry: u8 rows).
void ownInterface_init(int byNum);
