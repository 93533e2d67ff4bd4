// The assistant (module `worldActivityInfo`): window 5201 with three pages, the day's tasks with
// the player's standing and interim award (page 1), the guild campaigns (page 2) and the world
// events (page 3, whose first selection asks the world-event list for the board 50052). The module
// is also the one subscriber of the world-event list parts, which it hands to the board whoever
// asked them, and of the join answer.
//
// Requests, with the busy indicator: _MSG_USERINFO USERINFO_OPEN_EVERYDAY (page 1's first
// selection), _MSG_TRIBE 61 (page 2's), _MSG_USERINFO 75 (page 3's), USERINFO_USE_EVERYDAY 52 u8 0
// u32 task id, USERINFO_INTERIM_AWARD 54; _MSG_TRIBE 35 u16 campaign type (take part).
// Sub-messages (bodies after the sub-action):
//   OPEN_EVERYDAY   u16 n, u8 kind (1 add, 2 update), n x stDailyTaskInfo
//   SEND_USERINFO   stDailyPlayerInfo        INTERIM_AWARD  u8 kind, str text
//   JION_WORLD_EVENT  u16 event index, u8 state
// _MSG_TRIBE 61 (through the guild hub, showPartActivityInfo): u8 n, n x stSociatyCampaignSingle.
//
// Paths: 5201-1 the tab control (pages tagged 1, 2, 3); 1-1-301 the info panel (labels 9-14 the
// values, text box 16 the award, button 17 the claim), 1-1-302-2 the task list (rows and use
// buttons tagged with the task id, rich text 1); 1-2-401-1 and 1-3-401-1 the campaign and world
// lists (rows tagged with the campaign type or event index, icon button 1000).
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr int kAssistantWndTag = 5201;
inline constexpr int kAssistantIconTag = 1000;

struct stDailyTaskInfo {
    uint32_t usIndex = 0;
    std::string szName, szState;
    uint32_t usRemain = 0, byType = 0;
    std::string szButton;
    static stDailyTaskInfo initWithStream(ZUDataTransStream& s);
};

struct stSignPics {
    uint32_t usNum = 0, byType = 0;
    std::vector<stDailyTaskInfo> taskInfo;
};

struct stDailyPlayerInfo {
    uint32_t usRanking = 0;
    uint32_t dwPower = 0, dwReputation = 0, dwSee = 0;
    uint32_t usMaxFriend = 0, usOwnFriend = 0;
    uint32_t dwAchieve = 0;
    static stDailyPlayerInfo initWithStream(ZUDataTransStream& s);
};

struct stDailyAwardInfo {
    uint32_t byType = 0;
    std::string szdata;
    static stDailyAwardInfo initWithStream(ZUDataTransStream& s);
};

struct stSociatyCampaignSingle {
    uint32_t usCampaignType = 0;
    std::string szName;
    uint32_t nPhoto = 0;
    std::string szMsg;
    uint32_t ucFlag = 0, ucTakePartIn = 0;
    std::string szBtn;
    static stSociatyCampaignSingle initWithStream(ZUDataTransStream& s);
};

struct stWorldActivitySingle {
    uint32_t usIndex = 0;
    std::string szName, szState;
    uint32_t byType = 0;
    std::string szButton;
    uint32_t nPhoto = 0;
    static stWorldActivitySingle initWithStream(ZUDataTransStream& s);
};

class worldActivityInfo : public Module {
public:
    void load() override;

    // ---- sub-messages
    void everyDayTaskInfo();
    void everyDayPlayerInfo();
    void everyDayAwardInfo();
    void worldActivityInfoPart();
    void dollTypeInfo();
    void showPartActivityInfo(ZUDataTransStream& dt);

    // ---- the window
    std::shared_ptr<ZUWindow> createAssistantWnd();
    void onAssistantMultPageSelect(int tag, int pageIndex);
    void refreshDailyInfo(const stSignPics& list);
    void refreshPlayerInfo(const stDailyPlayerInfo& info);
    void refreshAwardInfo(const stDailyAwardInfo& award);
    void refreshPartyActivityInfo(const std::vector<stSociatyCampaignSingle>& campaigns);
    // Rows of the world-events page; nothing calls it in this build.
    void refreshWorldActivityInfo(const std::vector<stWorldActivitySingle>& events);
    void changeDollType(uint32_t index, uint32_t state);
    void onClickDailyNode(int tag);
    void onClickGetAward();
    void onClickPartyNode(int tag);
    void onClickWorldNode(int tag);
    void wndCtrl5201(int tag, int event);

    Screen m_screen{kAssistantWndTag};
    AnswerInFlight m_dailyAsked;  // the first page's list, asked when the page is first shown
};
