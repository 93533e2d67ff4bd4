// Drill ground and brawl: what other subsystems call, and the drill-ground records that the arena
// message hub reads for these screens. The drill ground's summary 50050, field window 50051 and
// occupant popup 12003 are told in layer/drill/drill_ground.h, the world-cup quiz's windows 11020
// and 11021 in layer/drill/world_cup.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// ---- the drill-ground records (read by the arena message hub from _MSG_ARENA 60-72)
struct styanwuAttr {
    uint32_t nType = 0;  // field kind 1-4
    uint32_t nNum = 0;   // occupants
};
// Reply 60, the summary of the fields.
struct styanwuInfo {
    std::vector<styanwuAttr> stYanWuFieldInfo;
    uint32_t nType = 0;  // the field kind in which the hero holds a position (1-4; else none)
};
// One occupant (also an added occupant of reply 64).
struct styanwu1Attr {
    uint32_t idPlayer = 0;  // 1 marks an emptied row
    std::string szName;
    uint16_t usLevel = 0;
    uint8_t ucClan = 0;
    std::string szTribeName;
    uint32_t nType = 0;
    uint32_t nPosition = 0;
    uint8_t ucInBattle = 0;
    uint32_t dwAwardCD = 0;
};
using styanwu1addInfo = styanwu1Attr;
// Replies 61 and 62, the occupants of one field.
struct styanwu1Info {
    uint32_t nPlayerNum = 0;
    std::vector<styanwu1Attr> stYanWuPlayerInfo;
    uint8_t ntype = 0;  // field kind
};
// Reply 64, an occupant arrived or moved (the first row counts).
struct styanwu1add_NumInfo {
    uint32_t nPlayerNum = 0;
    std::vector<styanwu1addInfo> stYanWuPlayerInfo;
};
// Reply 65, an occupant left.
struct styanwu1delInfo {
    uint32_t idPlayer = 0, nType = 0, nPosition = 0;
};
struct styanwu1newsInfo {
    uint32_t idBattle = 0;
    std::string szPastTime;
    uint8_t ucRiseFightFlag = 0;
    uint32_t idTarget = 0;
    std::string szTargetName;
    uint8_t ucWinFlag = 0;
    uint32_t nOldRank = 0, nNewRank = 0;
};
// Reply 71, the recent fights.
struct styanwu1newscountInfo {
    std::vector<styanwu1newsInfo> stnewsInfo;
};
// Reply 72, the hero's award state.
struct stYanWuAwardInfo {
    uint32_t nPartaleTimes = 0, nAwardExp = 0, dwSupTime = 0, dwLootTime = 0;
    uint32_t nCondition1 = 0, idAwardItem1 = 0, nCondition2 = 0, idAwardItem2 = 0, nCondition3 = 0, idAwardItem3 = 0;
    uint32_t dwGetTimes = 0;
};

// ---- the drill-ground screens the hub calls
void yanwu_showWnd(const styanwuInfo& summary);
void yanwu_close_wnd();
void yanwu1_showWnd();
void yanwu1_showpeo(styanwu1Info& list, int gradeMark);
void yanwu1_show_new(styanwu1Info& list);
void yanwu1_xing(styanwu1Info& list, int gradeMark);
void yanwu1_zdbutton(int gradeMark);
void yanwu1_del_owe(const styanwu1add_NumInfo& added, styanwu1Info& list);
void yanwu1_addpeop(const styanwu1add_NumInfo& added, styanwu1Info& list, int gradeMark);
void yanwu1_del_peo(const styanwu1delInfo& freed, styanwu1Info& list);
void yanwu1_news(const styanwu1newscountInfo& news);
void yanwu1_time_end(const stYanWuAwardInfo& award);
// Opens (or reuses) the occupant popup 12003 for the position tag minus 36.
void yanuw3_init(int tag, styanwu1Info& list, int gradeMark);
// Takes the new attempts count: written into label 50051-35 while the field window is open.
void yanwu1_buy_hufu(uint32_t count);

// ---- the brawl window 2027 (module `daluandou`), opened by the brawl's personal-info reply
void openDaLuanDouWnd();

// ---- the event hub's board and go-to tables
// Asks the drill-ground summary; window 50050 opens on the reply.
void yanwu_init();

// ---- the world-cup quiz (_MSG_EVENTAWARD 8-14): the stage window 11020 and the champion window
// 11021. The event-award receiver hands each reply on with its stream just after the sub-action.
class ZUDataTransStream;
namespace WorldCup {
// Asks the world-cup quiz's group matches; the quiz window opens on the reply.
void reqWndMeg();
// The replies 8, 10, 12, 13 and 14; any other action does nothing.
void recvMsg(uint32_t action, ZUDataTransStream& dt);
// Requests: a stage bet (10), the pick history (12), the stage's support counts (14 with the held
// stage; nothing without one) and the champion bet's support counts (14 with stage 6).
void sendBetMsg(uint32_t num, uint32_t team, uint32_t money);
void sendHistoryReq();
void reqWorldBetInfo();
void reqWorldWinerBetInfo();
}  // namespace WorldCup
namespace WorldCupWiner {
// Asks the champion candidates; window 11021 opens on the reply.
void reqWndMeg();
// The replies 9 and 11; any other action does nothing.
void recvMsg(uint32_t action, ZUDataTransStream& dt);
// Request 11: the champion bet.
void sendBetMsg(uint32_t team, uint32_t money);
}  // namespace WorldCupWiner
