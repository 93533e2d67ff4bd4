// Arena and duels: what other subsystems and the host call: the arena message hub, the arena
// window, the automatic fighters, the duel temple, the challenge hub and the personal challenge.
//
// Two rules of the drill ground's held field list, chosen here and kept:
// - When several live rows (player id other than 1) hold one seat, the seat's occupant is the
//   last of them in list order: `yanwu1_zdclick` challenges that row's player, as the occupant
//   popup shows it (it is filled once per row and shows the last). The first row would serve as
//   well: the two differ only for a list from the server that holds one seat twice, since an add
//   vacates every other row of its seat.
// - `send_yanwumark(index)` counts the list's rows from 0: index 0 is the first row, and an index
//   at or past the row count gives the grade mark, as an empty list does.
#pragma once

#include <cstdint>

// ---- _MSG_ARENA sub-actions (16-bit on the wire)
inline constexpr uint32_t ARENASCRITP_ADD_ARENA_AFFIRM = 11;
inline constexpr uint32_t ARENASCRITP_RANK_INFO = 12;
inline constexpr uint32_t ARENASCRITP_PLAYER_LIST = 13;
inline constexpr uint32_t ARENASCRITP_HISTORY_LIST = 14;
inline constexpr uint32_t ARENASCRITP_BEGIN_FIGHT = 15;  // request: u32 opponent id
inline constexpr uint32_t ARENASCRITP_CLEAR_CD_AND_FIGHT = 16;
inline constexpr uint32_t ARENASCRITP_CLEAR_CD = 17;  // request: u8 0, u8 0
inline constexpr uint32_t ARENASCRITP_GET_AWARD = 18;
inline constexpr uint32_t ARENASCRITP_CLOSE_ARENA = 19;
inline constexpr uint32_t ARENASCRITP_PVPBATTLE_INFO = 30;
inline constexpr uint32_t ARENASCRITP_PVPBATTLE_MAXWIN = 31;
inline constexpr uint32_t ARENASCRITP_PVPBATTLE_RESULT = 32;
inline constexpr uint32_t ARENASCRITP_PVPBATTLE_RESULT_END = 33;
inline constexpr uint32_t ARENASCRITP_PVPBATTLE_UPDATE_RESULT = 34;
inline constexpr uint32_t ARENASCRITP_PVPBATTLE_ADD_RESULT = 35;
inline constexpr uint32_t ARENASCRITP_PVPBATTLE_VIEW = 36;  // request: u32 battle id
inline constexpr uint32_t ARENASCRITP_PVPBATTLE_CLOSE_WND = 37;
inline constexpr uint32_t ARENASCRITP_PVPBATTLE_GAME_OVER = 38;
inline constexpr uint32_t ARENASCRITP_PVPBATTLE_EVERYBODY_RESULT = 39;
inline constexpr uint32_t ARENASCRIPT_TRIBEWAR_GIFT_LIST = 43;
inline constexpr uint32_t ARENASCRIPT_TRIBEWAR_GIFT_MEMBER = 44;
inline constexpr uint32_t ARENASCRITP_DUEL_USETINFO = 48;
inline constexpr uint32_t ARENASCRITP_DUEL_LATELYINFO = 49;
inline constexpr uint32_t ARENASCRITP_DUEL_RIVALINFO = 50;
inline constexpr uint32_t ARENASCRITP_DUEL_OPENPAIR = 51;
inline constexpr uint32_t ARENASCRITP_DUEL_CLOSEPAIR = 52;
inline constexpr uint32_t ARENASCRITP_DUEL_LEAVE = 53;
inline constexpr uint32_t ARENASCRITP_DUEL_AWARD = 54;
inline constexpr uint32_t ARENASCRITP_DUEL_DAYMATCH = 55;
inline constexpr uint32_t ARENASCRITP_YANWU_INFO = 60;
inline constexpr uint32_t ARENASCRITP_YANWU_PLAYERINFO = 61;
inline constexpr uint32_t ARENASCRITP_YANWU_PLAYERINFO_END = 62;
inline constexpr uint32_t ARENASCRITP_YANWU_ADD = 64;
inline constexpr uint32_t ARENASCRITP_YANWU_DEL = 65;
inline constexpr uint32_t ARENASCRITP_YANWU_SEIZE_POSITION = 66;
inline constexpr uint32_t ARENASCRITP_YANWU_CHALLENGE = 67;
inline constexpr uint32_t ARENASCRITP_YANWU_OPEN_VIEW = 68;
inline constexpr uint32_t ARENASCRITP_YANWU_CLOSE_VIEW = 69;
inline constexpr uint32_t ARENASCRITP_YANWU_GETAWARD = 70;
inline constexpr uint32_t ARENASCRITP_YANWU_LATELYINFO = 71;
inline constexpr uint32_t ARENASCRITP_YANWU_AWARDINFO = 72;
inline constexpr uint32_t ARENASCRITP_YANWU_SPEEDUP = 73;
inline constexpr uint32_t ARENASCRITP_YANWU_ADDTIME = 74;
inline constexpr uint32_t ARENASCRITP_ADD_PVP_TIMES = 75;  // request: u8 0; reply: u32 new count
inline constexpr uint32_t ARENASCRITP_CHECK_BATTLE_LIFT = 77;  // answer: u32 current life

inline constexpr int kArenaWndTag = 1012;

// Asks the challenge hub's counters (_MSG_INSTANCE_MENU MSG_SEND_MENU_INFO), ends the money-symbol
// guide step and shows the busy indicator; the reply opens window 4427 or redraws it.
void challengeView_sendData();
// Buys instance attempts of a purchase kind (MSG_BUY_INSTANCE_TIME with the u8 kind), ends the
// money-symbol guide step and shows the busy indicator; the server answers with new counters.
void challengeView_sendBuyData(uint32_t kind);
// The host's entry: redraws the open hub's counters from the last counters reply.
void refreshPvPValueWnd();
// Challenges the player (_MSG_USERINFO USERINFO_SENDOUTCHALLENGER 98 with the u32 id), ends the
// money-symbol guide step and shows the busy indicator; it checks nothing.
void send_Dekaron(uint32_t playerId);
// Asks the arena data (_MSG_ARENA ARENASCRITP_RANK_INFO, no busy indicator); the last of its three
// replies opens the arena window 1012.
void ArenaController_openWnd();
// Buys attempts with tallies (_MSG_ARENA ARENASCRITP_ADD_PVP_TIMES with a byte 0) and shows the
// busy indicator, testing nothing first; the arena's reply hands the new count to the displays.
void challengeView_sendBuyByHufuMsg();
// Writes the attempts left into the open arena window (nothing while it is closed).
void refreshArenaControllerHufuTimes(uint32_t count);

// The new attempts count for the duel temple 4435 and the challenge hub's arena and duel boxes
// (each changes only its open window).
void refreshDuelTempleHufuTimes(uint32_t count);
void refreshChallengeViewHufuTimes(uint32_t count);

// ---- the duel temple 4435
// Opens the temple (_MSG_ARENA 48); refused below client version 331 with "str6301".
void DuelTemple_sendHeroData();
// The host's entry: back to the ready state (on the guild campaign war map every window closes).
void DuelTemple_isFight();
// A tally purchase of the duel temple awaits the challenge hub's next counters reply; the hub
// clears it after every reply, the temple when it closes.
bool g_DuelTemple_bBuyTimes();
void g_DuelTemple_bBuyTimes_false();
// The replies (_MSG_ARENA 48-55), the stream after the sub-action.
class ZUDataTransStream;
void DuelTemple_revcHeroData(ZUDataTransStream& s);
void DuelTemple_revcHistoryData(ZUDataTransStream& s);
void DuelTemple_revcPlayData(ZUDataTransStream& s);
void DuelTemple_setCancleButton();
void DuelTemple_setOkButton();
void DuelTemple_showAward(ZUDataTransStream& s);
void DuelTemple_refreshFightTimes(ZUDataTransStream& s);

// ---- the drill-ground requests, called from the drill-ground screens' controls
// The field chooser of window 50050: tags 3-6 send _MSG_ARENA 68 with field kind 1-4 and take the
// tag as the grade mark; other tags do nothing.
void yanwu_chosselev(int tag);
// Seizes the free position tag - 16 (66 with field kind and position) or challenges its occupant,
// the last live row of the position (67 with the id); refused on the prison map, on the hero's own
// position and on the common field.
void yanwu1_zdclick(int tag);
// The common field's seat: 66 with field kind 1 and the held list's row count plus 1.
void yanwu1pt_zd();
// An occupant's figure (tags 37-45): the occupant popup, refused on the prison map.
void yanwu_hero_show(int tag);

// ---- the arena AIs' per-battle state, forgotten between battles (the monster triggers' clear)
void ArenaUserAi_clearData();
void DuelTempleAi_clearData();
void ArenaUserEx_clearData();
