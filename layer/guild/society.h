// The guild's own pieces, shared by its modules: the guild window's tags, the records the main
// page reads, and the calls between the hub, the window, the main page, the creation page and the
// morale training.
//
// Guild position (the hero's `Hero::getRank` and a member's `ucRank`): 0 none, 1 leader, 2 the
// leader's spouse, 3 vice leader, 4 member.
//
// Tag paths of the guild window, from the UI root:
//   8012-801201            the tab pages (801201), pages tagged 0, 1 and 2 by their index
//   8012-801201-0-1        the main page's information panel; 8012-801201-0-2 its right-hand area
//   8012-801201-0-3 .. -6  the members, skills, journal and applicants buttons
//   8012-801201-0-2-1001   the member table (rows tagged 1, 2, ... in list order)
//   8012-801201-0-2-2001   the journal table; 8012-801201-0-2-4001 the applicant table
//   8012-801201-1-801501   the creation page's name box; -801502 its cost label
//   8012-99                the hand-over window (panel 4500: names 24.., levels 34.., choose 104..)
// The impeachment vote panel stands on the UI root as 8011001.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kSocietyWndTag = 8012;
inline constexpr int kSocietySetWndTag = 8014;
inline constexpr int kSocietyTabsTag = 801201;
inline constexpr int kMainLeftTag = 1;
inline constexpr int kMainRightTag = 2;
inline constexpr int kMemberListTag = 1001;
inline constexpr int kJournalListTag = 2001;
inline constexpr int kApplyListTag = 4001;
inline constexpr int kCreateNameTag = 801501;
inline constexpr int kCreateCostTag = 801502;
inline constexpr int kDemiseWndTag = 99;
inline constexpr int kDemisePanelTag = 4500;
inline constexpr int kAccusePanelTag = 8011001;
inline constexpr int kActivityWndTag = 4421;
inline constexpr int kArmyTrainingWndTag = 4413;

// Guild positions.
inline constexpr int kRankNone = 0;
inline constexpr int kRankLeader = 1;
inline constexpr int kRankSpouse = 2;
inline constexpr int kRankVice = 3;
inline constexpr int kRankMember = 4;

// Campaign types of the campaign list and of the take-part request.
inline constexpr int TRIBE_CAMPAIGN_NONE = 0;
inline constexpr int TRIBE_CAMPAIGN_MORALE = 1;
inline constexpr int TRIBE_CAMPAIGN_RAPPZLE = 2;
inline constexpr int TRIBE_INDIANA_ACTIVETIES = 3;
inline constexpr int TRIBE_CAMPAIGN_FATTY = 4;
inline constexpr int TRIBE_DEVIL_INSIDE = 7;

// The guild information record (replies 11 and 81).
struct stSocietyInfo {
    uint32_t idTribe = 0;
    uint16_t usLevel = 0;
    std::optional<std::string> szTribeName, szLeaderName;
    uint16_t nCurrMemberCount = 0, nMaxMemberCount = 0;
    uint32_t nRank = 0, dwExp = 0, dwMaxExp = 0;
    std::optional<std::string> szMsg, szMsg1;
    uint32_t nConTime = 0;
    uint32_t sumDevote = 0, dwSynActive = 0;
};

// One member row (replies 12 and 13).
struct stSocietyMember {
    uint32_t idMember = 0;
    std::optional<std::string> szName;
    uint16_t usLevel = 0;
    uint8_t ucRank = 0;
    uint32_t nArenaRank = 0;
    uint8_t ucSex = 0;
    uint32_t dwTodayProfer = 0, dwSumProfer = 0;
    std::optional<std::string> szLoginTime;
    static stSocietyMember initWithStream(ZUDataTransStream& s);
};

// One applicant row (reply 14).
struct stSocietyProposer {
    uint32_t idMember = 0;
    std::optional<std::string> szName;
    uint16_t usLevel = 0;
    uint32_t nArenaRank = 0;
    std::optional<std::string> szProposerTim;
    static stSocietyProposer initWithStream(ZUDataTransStream& s);
};

// One journal row (reply 29).
struct stSocietyJournal {
    uint32_t idPlayer = 0;
    std::string szName, szWords, szTime;
    static stSocietyJournal initWithStream(ZUDataTransStream& s);
};

// One guild campaign (reply 30).
struct stSocietyCampaign {
    uint16_t usCampaignType = 0;
    std::string szMsg;
    uint8_t ucFlag = 0;
    uint8_t ucTakePartIn = 0;
    static stSocietyCampaign initWithStream(ZUDataTransStream& s);
};

// One player who has joined the sworn oath, and the sworn-oath record of replies 77 and 78.
struct stJoininfo {
    uint8_t byType = 0;
    uint32_t nFacePhoto = 0;
    std::string szName;
};
struct stRapplezinfo {
    uint16_t usNum = 0;
    uint8_t byIsIn = 0;
    std::vector<stJoininfo> stJoin;
};

// ---- the main page (module SocietyMainLayer); the readers take the body after the sub-action
void open_SocietyMainScreen(const NodePtr& page);
void removeAllData_SocietyMainLayer();
void processSocietyInfo_societyMain(ZUDataTransStream& dt);
void processSocietyMemberList_societyMain(ZUDataTransStream& dt);
void processSocietyMemberUpdate_societyMain(ZUDataTransStream& dt);
void processDeleteMember_societyMain(uint32_t memberId);
void processApplyList_societyMain(ZUDataTransStream& dt);
void processDeleteApplyList_societyMain(ZUDataTransStream& dt);
void processJournal_societyMain(ZUDataTransStream& dt);
void processAccuse_societyMain(ZUDataTransStream& dt);
void processsActivityList_societyMain(ZUDataTransStream& dt);
// The guild skills: tag 4 asks them, the level-up buttons raise one.
void SocietyMainLayer_logButtonAction(int tag);
// The guild skills' replies, subscribed by the morale training module.
void processLog_societyMain();
void processLog_societyMainEnd();
void processLog_societyMainup();

// ---- the guild window (module SocietyControllScreen)
// Closes the guild window 8012 when it stands (its close hook then clears the pages' state).
void close_SocietyScreen();

// ---- the creation page (module SocietyCreateLayer)
void open_SocietyCreateScreen(const NodePtr& page);
void removeAllData_SocietyCreateLayer();
void processCreateSocietyInfo_societyCreate(ZUDataTransStream& dt);

// ---- morale training (module ArmyTraining)
void ArmyTraining_Window(ZUDataTransStream& dt);

// ---- the guild cards (module SocietyLotteryScreen) and the palace cards (module LotteryScreen)
void open_societyLotteryScreen();
void processSocietyLotteryMsg_societyLotteryScreen(ZUDataTransStream& dt);
void processSocietyCardList_societyLotteryScreen(ZUDataTransStream& dt);
void processSocietyRankList_societyLotteryScreen(ZUDataTransStream& dt);
void startSendCard_societyLotteryScreen();
void sendClickCardMsg_societyLotteryScreen();
void sendQureryRankListMsg_societyLotteryScreen();
void open_lotteryScreen();
void processLotteryMsg_lotteryScreen(ZUDataTransStream& dt);
void processCardList_lotteryScreen(ZUDataTransStream& dt);
void processChanageAward_lotteryScreen(ZUDataTransStream& dt);
void startSendCard_lotteryScreen();
void sendClickCardMsg_lotteryScren();
void showConfirmWindow();

// ---- the rally (module Rappalz)
void Rappalz_processRappelzSuceed(ZUDataTransStream& dt);

// ---- the other guilds' list (module OtherSocietyListLayer)
void open_otherSocietyListWnd(const NodePtr& page);
void removeAllData_otherSocietyListLayer();
void processOtherList_SocietyCreateScreen(ZUDataTransStream& dt);
void processUpdate_SocietyCreateScreen(ZUDataTransStream& dt);

// ---- what the main page shares with another guild's window, the settings and the sworn oath
// The guild information record up to its contribution figure (replies 11, 57 and 81 begin so).
stSocietyInfo readSocietyInfoHead(ZUDataTransStream& dt);
// A member row of the guild's member tables (tag `tag`, `width` points wide): name, level, post,
// arena place, total contribution and login time, yellow when the login time holds `online`.
NodePtr societyMemberRow(const stSocietyMember& m, double width, int tag, const std::string& online);
// The six column headings of the member tables.
void addMemberHeaders(ZUNode& area);
// Another guild's window 8013 (opened by reply 57, its members from reply 58).
void open_SocietyOtherInfoScreen();
void processsSocietyInfo_societyOtherInfoScreen(ZUDataTransStream& dt);
void processSocietyMemberList_societyOtherInfoScreen(ZUDataTransStream& dt);
void open_SocietySetScreen(const std::optional<std::string>& notice, const std::optional<std::string>& introduction);
// Closes the guild settings window 8014 when it stands.
void close_SocietySetScreen();
struct TaoyuanSworn {
    static void setTaoyuanSwornData(const stRapplezinfo& record);
    static void showWnd();
};
