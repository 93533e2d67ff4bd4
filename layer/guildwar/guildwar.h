// Guild battles and expeditions: what other subsystems call. The guild war's reply handler and
// bracket 4223 (war_bracket.cpp), the match report 4221 (match_report.cpp), the bet window 4224
// (bet_window.cpp), the sign-up window 4230 and its explanation 4225 (sign_up_window.cpp), the
// signed-up list 4222 (signed_up_list.cpp), the spoils 7016 (trophie.cpp), the older guild-war
// screens that nothing in the game reaches (society_battle.cpp: the status node 7014, the windows
// 7010, 7011, 7013 and 7015), the expedition window 4419 (society_expedition.cpp), its award window
// 4420 (expedition_awards.cpp) and the auction's lots and bid box 14040 (auction_lots.cpp) and
// settled bids (auction_history.cpp) are built.
#pragma once

#include <cstdint>

// Opens the guild-war bracket window 4223 unless it is open.
void armyGroupFight3_showArmyGroupFight3Wnd();
// Removes the guild-battle overlay (child 7014 of the scene's UI root).
void closeSocietyBattleNode();
// Back on a town map after an expedition boss fight: asks the expedition boss list again (a guild
// member), whose last part opens window 4419; without a guild closes the guild activity window
// 4421; below client version 360 only shows "str9236".
void SocietyExpedition_quitMapFunction();
// Asks the campaign report (_MSG_SYNWAR ACTION_TRIBEWAR_WARVIEW); its answers open window 4221.
void armyGroupFight3_sendLookReport();
// Tells the server the bracket closed (_MSG_SYNWAR ACTION_TRIBEWAR_CLOSE_WINDOW, no indicator).
void armyGroupFight3_onCloseBtnClick();

// ---- the expedition and the loot auction, fed by the guild hub (the stream stands after the
// sub-action)
class ZUDataTransStream;
// The expedition boss list: a part (87) or the last part (88, which opens window 4419).
void SocietyExpedition_processChargeMsg(ZUDataTransStream& dt, int subAction);
// One expedition boss changed (91).
void SocietyExpedition_refreshMsg(ZUDataTransStream& dt);
// Asks the expedition boss list (_MSG_TRIBE MSG_TRIBE_BOSS_MS_QUERY, busy indicator).
void SocietyExpedition_sendOpenWndMsg();
// Opens the expedition explanation window 4420 unless it is open.
void SocietyExpedition_onClickExplainBtn();
// The award preview of the boss row tagged 10000 + its index: opens window 4420 on that row's awards.
void SocietyExpedition_onClickAwardBtn(int tag);
// The loot auction (94 a part, 95 the last part, 98 one item changed); each closes the busy
// indicator.
struct SocietyExpedition5 {
    // Asks the lots (_MSG_TRIBE MSG_AUCTIONS_QUERY, busy indicator); forgets the lots held.
    static void sendMSG();
    static void releaseControl();
    static void recvBiddingInfo(ZUDataTransStream& dt);
    static void recvBiddingInfoEnd(ZUDataTransStream& dt);
    static void recvUpdateInfo(ZUDataTransStream& dt);
};
// The own bidding history (96 a part, 97 the last part, 99 a row taken); each closes the busy
// indicator.
struct SocietyExpedition4 {
    // Asks the own bids (_MSG_TRIBE MSG_AUCTIONS_HISTORY_QUERY, busy indicator).
    static void sendMSG();
    // Forgets the bids held (the page keeps what it shows).
    static void releaseControl();
    // Draws page 2 of the expedition window from the bids held.
    static void showBiddingList();
    // Claims a settled bid (_MSG_TRIBE MSG_AUCTIONS_HIS_AWARD with its id, busy indicator).
    static void sendHisAuctionsMSG(uint32_t id);
    static void recvBiddingInfo(ZUDataTransStream& dt);
    static void recvBiddingInfoEnd(ZUDataTransStream& dt);
    static void recvUpdateInfo(ZUDataTransStream& dt);
};

// ---- the guild-war sign-up
// Asks the sign-up info (_MSG_TRIBE MSG_SOCIATY_SIGN_GAME_INFO, busy indicator); the answer opens
// or refreshes window 4230.
void clickto_onApplyBtnClick();
// Opens the explanation pop-up 4225 unless it is open: kind 1 the rules, any other the awards.
void armyGroupFight5_showArmyGroupFight5Wnd(int kind);
// Opens the list of signed-up guilds 4222.
void armyGroupFight2_showArmyGroupFight2Wnd();

// ---- the spoils, fed by the arena dispatcher (the stream stands after the sub-action)
// 43 the gift list (opens or refills window 7016), 44 the participants; any other: nothing.
void setTrophieInfo(int action, ZUDataTransStream& dt);
// The in-map status node 7014 on the scene's UI root, built or refilled from twice {str guild,
// u8 level, u8 members left}, whatever the action; a record cut short changes nothing. The host
// calls it by name with a stream of the u16 action and then the record.
void setSocietyBattleInfo(int action, ZUDataTransStream& dt);
// The older screens' three handlers, which nothing in the game subscribes or registers (the live
// windows read these bodies): called by the tests and the benchmarks alone.
// The sign-up info sub-message (its body not read): opens window 7010 unless it stands.
void recSocietyBattleSign();
// The signed-up list sub-message (after the hub's sub-action): opens window 7011, or refills it.
void recSocietyBattleList(ZUDataTransStream& dt);
// A _MSG_SYNWAR body from its sub-action on: 13 holds the battle report for window 7015, 15 opens
// the pairing window 7013.
void recSocietyBattleWar(ZUDataTransStream& dt);
