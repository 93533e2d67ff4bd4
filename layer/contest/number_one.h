// The cross-server championship (module `numberOne`): the one handler of _MSG_CROSSSERVERWAR,
// its records and lists, the requests, the hand-over to the contest server, the main window 4432,
// the contest controls on the main interface and the major world events of window 50052.
//
// Window 4432: 2 background, 1 overlay, 3 title, 5 decoration, 8 and 10 headings, 9 contest text,
// 13 award text, 11 and 12 award slots (hidden), 6 rules, 22 power ranking, 7 award list,
// 14 champion panel (15 name plate, 18 blank, 19 champion text, 20 champion line, 21 worship
// progress, 661-664 worship and reward buttons, 899 figure), 16 status strip (17 status line,
// 4 enter the battleground).
// Main interface: 20160317 rules button, 13900 score panel (label 330, 331), 13901 fight button
// panel (label 330), 13990 own report panel or elimination score list, 13909 back button.
// Window 50052: list box 996 of major-event rows (yanwu4 rows).
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/contest/contest.h"
#include "layer/contest/contest_rank.h"
#include "layer/event/event.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kNumberOneWndTag = 4432;
inline constexpr int kRulesBtnTag = 20160317;
inline constexpr int kScorePanelTag = 13900, kFightPanelTag = 13901, kResultPanelTag = 13990, kBackBtnTag = 13909;
inline constexpr int kMajorEventListTag = 996;
inline constexpr uint32_t kEmptyPlaceId = 1000000;
// From this client version the enter button sends the hand-over request.
inline constexpr int kEnterBattlefieldVersion = 370;
// From this version the major-event sub-messages are subscribed.
inline constexpr int kSeriousEventVersion = 365;

// ---- records of _MSG_CROSSSERVERWAR
struct struWeedoutResult {
    uint8_t ucBattleFlag = 0;
    uint32_t idServer = 0;
    std::string szName;
    static struWeedoutResult initWithStream(ZUDataTransStream& s);
};
struct struIntegralInfo {
    uint32_t idPlayer = 0, idServer = 0, nRank = 0, dwIntegral = 0;
    std::string szName;
    static struIntegralInfo initWithStream(ZUDataTransStream& s);
};
struct struFighterInfo {
    uint32_t nPair = 0, idAtk = 0;
    std::string szAtkName;
    uint32_t idDef = 0;
    std::string szDefName;
    static struFighterInfo initWithStream(ZUDataTransStream& s);
};
struct struAwardType {
    uint32_t dwAwardType = 0, dwNum = 0;
    static struAwardType initWithStream(ZUDataTransStream& s);
};
struct struPkGameAward {
    std::vector<struAwardType> mAwardType;
    // Empty when its count is above 100.
    static std::optional<struPkGameAward> initWithStream(ZUDataTransStream& s);
};
struct strMsg_Info4 {
    uint8_t ucWiner = 0;
    uint32_t idServer = 0;
    uint8_t ucClan = 0;
    uint32_t nSWarStatus = 0, dwMinWorship = 0, dwMaxWorship = 0, nAwardSendFlag = 0, nAwardFlag = 0, nWorshipFlag = 0;
    std::string szWinName;
    std::vector<struPkGameAward> mPkGameAward;
};
struct stPkGameAwardInfo {
    uint8_t ucAwardFlag = 0;
    uint32_t nRankType = 0;
    std::vector<struAwardType> mAwardType;
    static std::optional<stPkGameAwardInfo> initWithStream(ZUDataTransStream& s);
};
struct struPlayerInfo {
    uint8_t ucAtkClan = 0;
    uint32_t nAtklevel = 0, dwAtkStrength = 0, idAtk = 0, serverIdAtk = 0;
    std::string szAtkName;
    uint8_t ucDefClan = 0;
    uint32_t nDeflevel = 0, dwDefStrength = 0, idDef = 0, serverIdDef = 0;
    std::string szDefName;
    static struPlayerInfo initWithStream(ZUDataTransStream& s);
};
struct strMsg_Info7 {
    uint32_t idWiner1 = 0, idWiner2 = 0, idWiner3 = 0;
    std::vector<struPlayerInfo> mPlayerInfo;  // exactly one
    static strMsg_Info7 initWithStream(ZUDataTransStream& s);
};
// A major world event: the event hub's record (layer/event/event.h), read by readSeriousEvent.
stWorldEvent readSeriousEvent(ZUDataTransStream& s);
// The hand-over record of reply 13: what the contest server's login carries. The two keys are
// secrets: kept here only, never shown or traced.
struct stOtherServer {
    uint32_t idAccount = 0;
    uint8_t bYk = 0;
    uint32_t dwFenBao = 0, nVipLev = 0, dwRegDate = 0;
    uint8_t ucServerLineMap = 0;
    uint32_t nPoint = 0, nServerid = 0;
    std::string szKey1, szKey2;
};

class numberOne : public Module {
public:
    // Sub-actions of _MSG_CROSSSERVERWAR (names as the server has them).
    static constexpr uint32_t CROSSSERVERWAR_MAININTERFACE = 1, CROSSSERVERWAR_WEEDOUTRESULT = 2,
                              CROSSSERVERWAR_SENDFIGHT_BEGIN = 3, CROSSSERVERWAR_SENDFIGHT_EDN = 4,
                              CROSSSERVERWAR_GETAWARD = 5, CROSSSERVERWAR_EVENT_INFO = 6,
                              CROSSSERVERWAR_AWARINFO_BEGIN = 7, CROSSSERVERWAR_AWARINFO_END = 8,
                              CROSSSERVERWAR_WORSHIP = 9, CROSSSERVERWAR_WORSHIP_AWARD = 10,
                              CROSSSERVERWAR_ISSUE_AWRAD = 11, CROSSSERVERWAR_BATTLE_INFO = 12,
                              CROSSSERVERWAR_ENTER_BATTLEGROUND = 13, CROSSSERVERWAR_FIGHTER_INTEGRAL = 14,
                              CROSSSERVERWAR_FIGHTER_RANK = 15, CROSSSERVERWAR_FIGHTER_RANK_BGEIN = 16,
                              CROSSSERVERWAR_FIGHTER_RANK_END = 17;
    // Contest phases (compared with thresholds only).
    static constexpr uint32_t CROSSSERVERWAR_NONE = 0, CROSSSERVERWAR_BEGIN = 4, CROSSSERVERWAR_WEEDOUT = 5,
                              CROSSSERVERWAR_FINALS_1_END = 9, CROSSSERVERWAR_FINALS_2_END = 13,
                              CROSSSERVERWAR_FINALS_3_END = 17, CROSSSERVERWAR_END = 21;
    // Lists in parts take at most this many records a part (and awards a record).
    static constexpr uint32_t kPartCap = 100;

    void load() override;

    // ---- the reply handler
    void numberOne_processChargeMsg();

    // ---- window 4432
    std::shared_ptr<ZUWindow> initControl();
    void numberOne_showNumberOneWnd();
    void wndClose();
    void onRuleBtnClick(int tag);
    void onHeroBtnClick(int tag);
    void onEnterBtnClick();
    void setWorshipProgress(uint32_t progress, uint32_t goal);
    void setHeroButton(int tag, bool enabled);

    // ---- the hand-over
    void recvEnterBattleground(ZUDataTransStream& s);
    void connectOtherSever();

    // ---- main-interface controls
    void enterCheatMap();
    void showFightBtn();
    void refreshFighter();
    void onLookReportBtnCilck();
    void showResultWnd();
    void showResultWnd1();
    void showBackBtn();

    // ---- major world events
    void recvSeriousEvent(bool last);
    void createAllSeriousEvent();

    // ---- module data (absent until the first reply)
    std::optional<uint32_t> m_numberOne_mainInterFace;
    std::optional<uint32_t> m_numberOne_myRank;
    std::optional<std::vector<struWeedoutResult>> m_numberOne_WeedoutResult;  // the own log (2)
    std::optional<std::vector<struIntegralInfo>> m_numberOne_IntegralList;    // the score rows (16, 17)
    std::optional<uint32_t> m_numberOne_nBattleState, m_numberOne_dwDownTime, m_numberOne_idWiner;
    std::optional<std::vector<struFighterInfo>> m_numberOne_FighterInfo;
    std::optional<uint32_t> m_numberOne_FighterIntegral, m_numberOne_jiFen;
    std::optional<strMsg_Info4> m_numberOne_Msg_Info;
    std::optional<std::vector<stPkGameAwardInfo>> m_numberOne_PkGameAwardInfo;
    std::optional<strMsg_Info7> m_numberOne_Battlelog;
    std::optional<std::vector<stWorldEvent>> m_numberOne_stAllSeriousEvent;
    std::optional<stOtherServer> m_numberOne_os;
    bool m_numberOne_connectTmpSever = false;

    // The power ranking 4403 and its player popup 4404.
    ContestRankList m_rank{ContestRankList::Kind::Championship};

    Screen m_screen{kNumberOneWndTag};
    // The award list and the power ranking the window's buttons ask for: they open over it only.
    AnswerInFlight m_awardsAsked, m_rankAsked;
};

// ---- requests (each with the busy indicator)
void numberOne_eventInfoMsg();
void numberOne_enterBattlefieldMsg();
void numberOne_getAwardInfoMsg();
void numberOne_sendWorshipMsg();
void numberOne_sendGetWorshipMsg();
void numberOne_sendIssueAwardMsg();
void numberOne_sendGetWeedoutresultMsg();
void numberOne_sendWeedoutresultMsg();
void numberOne_sendGetFightMsg();
void numberOne_sendGetFightIndexMsg(uint32_t index);
void numberOne_sendGetFighterIntegralMsg();
// The power ranking: _MSG_RANK ACT_SEND_CROSSSERVER_BEGIN (21) with nothing after it.
void numberOne_onShowRankBtnClick();

// ---- accessors for the other windows of the championship
struct BracketInfo {
    const std::vector<struFighterInfo>* list = nullptr;  // null while absent
    std::optional<uint32_t> nBattleState, dwDownTime, idWiner;
};
BracketInfo numberOne_getFighterInfo();
void numberOne_fighterInfoClose();
const std::vector<stPkGameAwardInfo>* numberOne_getPkGameAwardInfo();
