// The quest hub (module `Task`): the one handler of _MSG_ACTQUEST, the quick quest list of the
// main screen with its walks, and the quest log window 1000.
//
// Replies (16-bit sub-action first; see layer/quest/quest.h for the numbers):
//   22, 40 / 35, 41   u8 page, u8 pages, u8 n, n stQuestListInfo: merged by idQuest into the
//                     acceptable list; 35 and 41 end it and draw page 1 of "1000-1-103"
//   23 / 36           the same into the accepted list; 36 ends it and draws "1000-1-101"
//   7, 31             u32 quest id: the quest leaves the accepted (7) or acceptable (31) list
//   44                a new quick list follows (the held one is dropped)
//   42 / 43           u8 n, n stCurQuestQuickList appended; 42 then walks, 43 writes the buttons
//   50                stNextQuest: str name, u32 level, u32 icon; the main task button shows it
//   51, 53            u8 n, per group u32 type, u32 group, 10 x u32 param: the quest-over flags
//   52                u8 n, per quest u32 id, u8 state: the accepted quests' states
//   33, 34            the accept and hand-in effects (1007, 1008)
//   38                re-posted unread under LuaData_ACTQUEST_CUR_MAIN_QUEST_GUIDE
//   45, 46            handed to the daily window; anything else is ignored
// Requests: 23 / 22 u8 1, u8 255 (the accepted / acceptable list); 7 u8 0, u32 quest id (give up).
//
// The quest log 1000 (layout 1000):
//   1000-1            page control: page 0 accepted quests, page 1 acceptable or next-level ones
//   1000-1-101        list box of page 0         1000-1-103   list box of page 1
//   row (at its 0-based position p-1 for the p-th quest), 1 its framed panel, in the panel:
//     1 title, 2 steps, 3 reward, then by kind: accepted 4 give-up (tag idQuest) and 5 action,
//     acceptable 5 accept, next level 6 the level label; the action buttons carry the tag
//     position x 10000 + current step
//   an empty list: label 9999 on the list box
#pragma once

#include "host/kit/layout.h"
#include "host/kit/node.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/quest/quest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kQuestLogTag = 1000;
inline constexpr int kQuestLogPagesTag = 1;
inline constexpr int kAcceptedListTag = 101;
inline constexpr int kAcceptableListTag = 103;
// Paths below the quest log.
inline constexpr TagPath kQuestLogPages{"1"};
inline constexpr TagPath kAcceptedList{"1-101"};
inline constexpr TagPath kAcceptableList{"1-103"};
// Row parts.
inline constexpr int kRowPanelTag = 1;
inline constexpr int kRowTitleTag = 1;
inline constexpr int kRowStepsTag = 2;
inline constexpr int kRowRewardTag = 3;
inline constexpr int kRowGiveUpTag = 4;
inline constexpr int kRowActionTag = 5;
inline constexpr int kRowNextLevelTag = 6;
inline constexpr int kEmptyListLabelTag = 9999;

inline constexpr int kQuestPageLen = 5;
inline constexpr int kAutoWalkLevel = 30;  // walks by themselves and the pointer's hiding below it
inline constexpr uint32_t kNoNpc = 1;      // a walk to a place rather than an NPC

// One step of a quest.
struct stQuestBrief {
    std::string strBrief;  // rich text
    uint32_t idMap = 0;
    uint16_t usPosX = 0;
    uint16_t usPosY = 0;
    uint8_t ucCurCondition = 0;
    uint8_t ucCondition = 0;  // 0 for a step without a count
    uint32_t idCopy = 0;
    uint32_t idNpc = 0;
    uint8_t ucCopyType = 0;  // 2 and 3 are instance steps

    static stQuestBrief initWithStream(ZUDataTransStream& s);
};

// One quest of the accepted, acceptable or next-level list.
struct stQuestListInfo {
    uint32_t idQuest = 0;
    std::string szQuestName;  // " " when absent
    uint16_t usQuestType = 0;
    uint8_t ucQuestStatus = 0;
    std::string szAwardString;  // " " when absent
    std::vector<stQuestBrief> Briefs;

    static stQuestListInfo initWithStream(ZUDataTransStream& s);
};

// The next main quest (reply 50).
struct stNextQuestInfo {
    std::string szQuestName;
    std::optional<int64_t> nLev;
    uint32_t idPhoto = 0;
};

// The accepted or the acceptable quests, merged by quest id part by part.
using QuestList = PartedList<stQuestListInfo, &stQuestListInfo::idQuest>;

// What a page of the quest log draws.
enum class QuestRowKind { Accepted, Acceptable, NextLevel };

class Task : public Module {
public:
    void load() override;

    // ---- the hub
    void recvTaskData();
    void mergeListPart(ZUDataTransStream& s, QuestList& into, size_t* count = nullptr);
    void readQuickPart(ZUDataTransStream& s);
    void readNextQuest(ZUDataTransStream& s);
    void readOverFlags(ZUDataTransStream& s, bool init);
    void readQuestStates(ZUDataTransStream& s);
    void playEffect(int effect);
    void removeQuest(ZUDataTransStream& s, bool accepted);

    // ---- the quick list and the walks (quick_quests.cpp)
    void showMainInterfaceTaskList();
    void onMainInterfaceBtnClick(int tag);
    void autoFindRoad();
    void clearAutoFindRoadIndex();

    // ---- the quest log (quest_log.cpp)
    void createTaskWnd();
    std::shared_ptr<ZUWindow> buildLogWnd();
    bool isLogOpen() const;
    std::shared_ptr<ZUListBox> listBox(bool accepted) const;
    void onPageSelected(int tag, int pageIndex);
    void onScrollToEnd(bool accepted);
    void refreshAlreadyAcceptList(int64_t page);
    void refreshCanAcceptList(int64_t page);
    void refreshNextCanAcceptList(int64_t page);
    void drawPage(QuestRowKind kind, int64_t page);
    void removeRow(bool accepted, size_t position);
    void onGiveUp(int tag);
    void onRowWalk(QuestRowKind kind, uint32_t questId, int tag);
    void closeLog();
    void wndClose();
    // The log's controller events: the end of its push asks the accepted list.
    void onLogEvent(int tag, int event);
    void sendQueryList(uint32_t subAction);

    // ---- state (see the header comment)
    QuestList m_TaskAlreadyAcceptPage;
    QuestList m_TaskCanAcceptPage;
    int64_t m_curPage = 1;
    int64_t m_pageLen = kQuestPageLen;
    int64_t m_taskNum = 0;
    bool m_taskJudge = true;
    std::optional<int64_t> m_nCopySweepTimes;
    PartedList<stCurQuestQuickList, &stCurQuestQuickList::idQuest> m_TaskCurQuestQuickList;
    int m_TaskFindRoadIndex = 0;
    stNextQuestInfo stNextQuest;
    std::optional<uint32_t> m_nTempQuest;
    // What page 1 of the log shows (the acceptable or the next-level quests).
    QuestRowKind m_canAcceptKind = QuestRowKind::Acceptable;
    Screen m_screen{kQuestLogTag};
};

// The current step of a quest: the last step that is unfinished or has no count, from 1; 0 when
// none is.
int currentStepOf(const stQuestListInfo& quest);
// Sets the walk target and starts the walk on this map group, or opens the world map on idMap.
void walkToMapPoint(uint32_t idMap, int x, int y, uint32_t npc, uint32_t copy);
