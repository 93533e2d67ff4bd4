// The daily window 4409 (module `NewTaskForDay`): four pages, opened only by the quest hub's
// replies 45 and 46 (_MSG_ACTQUEST), which the daily-quest opener asks for.
//
//   4409-1            the page control: 0 daily quest, 1 liveness (module NewTaskForDay5),
//                     2 nobility, 3 get-stronger shortcuts
// Page 0 (daily_quest_page.cpp), paths from the page:
//   100               the frame: 100-1 quest area, 100-2 reward area (100-2-3 progress, 100-2-4
//                     caption, 100-2-5-7 and 100-2-6-8 the reward icons)
//   100-1-10000       the quest panel (2, 3 captions, 4 name, 6 experience, 9 description, 10 give
//                     up, 11 go, 12 accept or claim, 13 one-key finish) or the all-done panel
//                     (1, 5, 6 the refreshes left, 3 notice, 4 refresh)
//   requests: _MSG_ACTQUEST 46 claim, 47 u8 1 refresh, 48 accept, 49 give up, 54 one-key finish
// Page 2 (nobility_page.cpp), paths from the page: 1 the frame, 1-2-7 the tier list, 1-3 the
//   selected tier (10 name, 11 stars, 13 attributes), 1-4-17 its liveness, 1-4-18 promote, 1-9
//   the total liveness. _MSG_NOBILITY: request 0 (the list), 2 u32 tier (promote); replies 0 and
//   1 u32 tier, u32 liveness, u8 n (at most 100), n stNoBilityInfo; 2 u32 the new tier.
// Page 3 (daily_shortcuts.cpp): list box 99 of rows, each two cells; a cell's button carries the
//   shortcut's id.
#pragma once

#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kDailyWindowTag = 4409;
inline constexpr int kDailyPagesTag = 1;
// The page control below the window, and from the UI root (for the pages' own modules).
inline constexpr TagPath kDailyPages{"1"};
inline constexpr TagPath kDailyPagesPath{"4409-1"};
inline constexpr int kDailyQuestPage = 0;
inline constexpr int kLivenessPage = 1;
inline constexpr int kNobilityPage = 2;
inline constexpr int kShortcutPage = 3;
inline constexpr int kNobilityPageVersion = 355;

// _MSG_ACTQUEST sub-action of the one-key finish.
inline constexpr uint32_t ACTQUEST_RAPID_EVETYDAY_QUEST = 54;

// Daily quest states (ucQuestStatus of the record).
inline constexpr uint32_t QUEST_STATUS_DOING = 1;
inline constexpr uint32_t QUEST_STATUS_FINISHED = 2;
inline constexpr uint32_t QUEST_STATUS_FAILED = 3;
inline constexpr uint32_t QUEST_STATUS_NONE = 4;
inline constexpr uint32_t QUEST_STATUS_AWARD = 5;  // done, the reward to claim

// Daily quest kinds (nQuestType): where the go button leads.
inline constexpr uint32_t CARNET_COPY = 75;
inline constexpr uint32_t CARNET_STRENGTHEN = 76;
inline constexpr uint32_t CARNET_UPGRADE = 77;
inline constexpr uint32_t CARNET_ARENA_CHALLENGE = 78;
inline constexpr uint32_t CARNET_COMBO = 79;
inline constexpr uint32_t CARNET_FORM_TEAM = 80;

// _MSG_NOBILITY sub-actions.
inline constexpr uint32_t ACTION_NOBILITYDATA_BEGIN = 0;
inline constexpr uint32_t ACTION_NOBILITYDATA_END = 1;
inline constexpr uint32_t ACTION_NOBILITYDATA_PROMOTION = 2;
inline constexpr uint32_t kMostTiersInAPart = 100;

// Page 0 tags.
inline constexpr int kDailyFrameTag = 100;
inline constexpr int kQuestAreaTag = 1;
inline constexpr int kRewardAreaTag = 2;
inline constexpr int kProgressTag = 3;
inline constexpr int kQuestPanelTag = 10000;

// The daily quest record (reply 45 after the sub-action).
struct stEveryDayQuestList {
    std::optional<uint8_t> ucQuestStatus;  // nothing in an empty record
    std::optional<uint32_t> nQuestType;
    uint32_t nQuestParm = 0;
    uint32_t dwAwardExp = 0;
    std::string szQuestName;
    std::string szQuestDescribe;
    uint32_t nCurParm = 0;
    uint32_t idCopy = 0;
    uint32_t idMap = 0;
    uint8_t ucType = 0;
    uint16_t usPosX = 0;
    uint16_t usPosY = 0;

    // Reads the record; no stream gives an empty record.
    static stEveryDayQuestList initWithStream(ZUDataTransStream* dt);
};

// A nobility tier's attribute bonus.
struct stNoBilityAttr {
    uint32_t nAttrType = 0;
    int32_t nAttrData = 0;
};
inline constexpr int kTierAttributes = 6;

// A nobility tier (page 2).
struct stNoBilityInfo {
    uint32_t idBility = 0;
    int32_t nStar = 0;
    int32_t nNeedActive = 0;
    std::string szNoBilityName;
    stNoBilityAttr stAttr[kTierAttributes];

    static stNoBilityInfo initWithStream(ZUDataTransStream& s);
};

class NewTaskForDay : public Module {
public:
    void load() override;

    // ---- the window (daily_window.cpp)
    void showNewTaskForDayWnd();
    std::shared_ptr<ZUWindow> initControl();
    void showNewTaskForDayWndMsg(ZUDataTransStream* dt);
    void recvNewTaskForDayFinish(ZUDataTransStream* dt);
    void multiTabAction(int tag, int pageIndex);
    void releaseControl();
    void wndClose();
    std::shared_ptr<ZUWindow> window() const;
    std::shared_ptr<ZUMultiPage> pages() const;
    NodePtr page(int index) const;
    void closeWindow();

    // ---- page 0 (daily_quest_page.cpp)
    void refresNewTaskForDayWnd();
    void refresEverydayNullTaskWnd();
    void onGiveUp();
    void onGo();
    void onAccept();
    void onClaim();
    void onOneKeyFinish();
    void onRefresh();
    void onRewardIcon(int tag);

    // ---- page 3 (daily_shortcuts.cpp)
    void pagingContent();
    void onClickFun(int tag);

    // ---- page 2 (nobility_page.cpp)
    void processChargeMsg();
    void sendNobilityMsg();
    void refresNobilityWnd();
    void paddingNobilityWnd(const stNoBilityInfo& tier);
    void onListSelect(int tag, int itemTag, int itemIndex);
    void onPromoteClick(int tag);

    // ---- state; the last column of each comment says what the close leaves
    stEveryDayQuestList m_new_stEveryDayQuestList;  // an empty record
    std::optional<uint32_t> m_isCanRefresh;         // absent
    std::optional<std::string> m_szRefreshMsg;      // absent
    std::optional<bool> m_bSendRefreshMsg;          // absent
    std::optional<uint32_t> m_nRefreshTimes;        // kept
    std::optional<std::vector<stNoBilityInfo>> m_NewTaskForDay_JuwWeiList;  // absent
    std::optional<uint32_t> m_idCurBility;          // absent
    std::optional<int64_t> m_nTotalActive;          // absent
    std::optional<size_t> m_nowItemTag;             // kept
    int m_taskForDayBtnFlag = 0;                    // 0
    int uni_mark = 1;                               // 1
    Screen m_screen{kDailyWindowTag};
    int m_clientType = 0;  // the edition (CLIENT_TYPE), taken at load
};

// ---- the builders of the pages' parts; each gives its root node
namespace NewTaskForDay1 {
NodePtr initControl();  // the daily quest frame, tag 100
void releaseControl();
}  // namespace NewTaskForDay1
namespace TaskForDay2 {
NodePtr initControl();  // the quest panel, tag 10000
void releaseControl();
}  // namespace TaskForDay2
namespace TaskForDay1 {
NodePtr initControl(std::optional<uint32_t> count);  // the all-done panel, tag 10000
void releaseControl();
}  // namespace TaskForDay1
namespace NewTaskForDay2 {
NodePtr initControl();  // the nobility frame, tag 1
void releaseControl();
}  // namespace NewTaskForDay2
namespace NewTaskForDay3 {
NodePtr initControl();  // a tier entry, tag 1
void releaseControl();
}  // namespace NewTaskForDay3
namespace NewTaskForDay4 {
NodePtr initControl();  // an attribute row, tag 1
void releaseControl();
}  // namespace NewTaskForDay4

// The entries the quest hub hands replies 45 and 46 to (the stream after the sub-action).
void NewTaskForDay_showNewTaskForDayWndMsg(ZUDataTransStream* dt);
void NewTaskForDay_recvNewTaskForDayFinish(ZUDataTransStream* dt);
// Opens the daily window unless it is open.
void NewTaskForDay_showNewTaskForDayWnd();
// The order of the tier list: a smaller id first.
bool NewTaskForDay_SortComp(const stNoBilityInfo& a, const stNoBilityInfo& b);
