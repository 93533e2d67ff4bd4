// Quests and daily tasks: the one face of layer/quest/, what other subsystems, layerhost, the tests
// and the benchmarks may call. It includes only host/ and layer/framework/ headers.
//
// The quest hub (module `Task`, task.h) is the one receiver of _MSG_ACTQUEST: it keeps the quest
// lists and the main screen's quick list, walks the hero to quests, owns the quest log 1000 and
// hands the daily-quest replies to the daily window 4409 (module `NewTaskForDay`). The story
// dialog (module `PlotDailog`) plays the server's story pages in window 5811 on the running scene.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// ---- _MSG_ACTQUEST: the sub-actions (16 bits), shared with the daily modules
inline constexpr uint32_t ACTQUEST_DEL = 7;
inline constexpr uint32_t ACTQUEST_ABLERECQUEST_QUERY_BYLABEL = 22;
inline constexpr uint32_t ACTQUEST_CURRENDTQUEST_QUERY_BYLABEL = 23;
inline constexpr uint32_t ACTQUEST_CUR_QUEST_GUIDE_ADD = 27;
inline constexpr uint32_t ACTQUEST_CUR_QUEST_GUIDE_DEL = 28;
inline constexpr uint32_t ACTQUEST_ADD_ABLELIST_2 = 29;
inline constexpr uint32_t ACTQUEST_QUEST_RETROCEDE_2 = 30;
inline constexpr uint32_t ACTQUEST_ABLE_RECEVIE_DEL = 31;
inline constexpr uint32_t ACTQUEST_QUEST_ACTION_RECEIVE = 33;
inline constexpr uint32_t ACTQUEST_QUEST_ACTION_RETROCEDE = 34;
inline constexpr uint32_t ACTQUEST_ABLERECQUEST_QUERY_BYLABELEND = 35;
inline constexpr uint32_t ACTQUEST_CURRENDTQUEST_QUERY_BYLABELEND = 36;
inline constexpr uint32_t ACTQUEST_OVER_QUEST_TIP = 37;
inline constexpr uint32_t ACTQUEST_CUR_MAIN_QUEST_GUIDE = 38;
inline constexpr uint32_t ACTQUEST_ABLERECQUEST_QUERY_NEXTLEV = 40;
inline constexpr uint32_t ACTQUEST_ABLERECQUEST_QUERY_NEXTLEVEND = 41;
inline constexpr uint32_t ACTQUEST_QUICK_QUEST_BYLABEL = 42;
inline constexpr uint32_t ACTQUEST_QUICK_QUEST_BYLABEL_END = 43;
inline constexpr uint32_t ACTQUEST_QUICK_QUEST_UPDATA = 44;
inline constexpr uint32_t ACTQUEST_SEND_EVERYDAY_QUEST_INFO = 45;
inline constexpr uint32_t ACTQUEST_SEND_EVERYDAY_FINISH = 46;
inline constexpr uint32_t ACTQUEST_SEND_REFRSH_EVETYDAY = 47;
inline constexpr uint32_t ACTQUEST_SEND_EVERYDAY_ACCEPT = 48;
inline constexpr uint32_t ACTQUEST_SEND_EVERYDAY_GAVE_UP = 49;
inline constexpr uint32_t ACTQUEST_QUEST_NEXT_LEV = 50;
inline constexpr uint32_t ACTQUEST_QUEST_OVERFLAG_INIT = 51;
inline constexpr uint32_t ACTQUEST_QUEST_STATUS_SHOW = 52;
inline constexpr uint32_t ACTQUEST_QUEST_OVERFLAG_SHOW = 53;

// ---- quest status codes (ucQuestStatus)
inline constexpr uint32_t QUEST_STATUS_UNABLE = 0;
inline constexpr uint32_t QUEST_STATUS_NOT_ACCEPT = 1;
inline constexpr uint32_t QUEST_STATUS_ACCEPT_NOT_FINISH = 2;
inline constexpr uint32_t QUEST_STATUS_CAN_RETURN = 3;
inline constexpr uint32_t QUEST_STATUS_FINISH = 5;

// ---- quest type codes (usQuestType of the list records)
inline constexpr uint32_t QUEST_TYPE_NORMAL = 100;
inline constexpr uint32_t INSTANCE_TYPE_S_NORMAL = 101;
inline constexpr uint32_t INSTANCE_TYPE_S_SMART = 102;
inline constexpr uint32_t INSTANCE_TYPE_S_CHALLENGER = 103;
inline constexpr uint32_t INSTANCE_TYPE_TRIBE = 105;
inline constexpr uint32_t QUEST_TYPE_MAIN = 110;
inline constexpr uint32_t QUEST_TYPE_REPEATED = 130;
inline constexpr uint32_t QUEST_TYPE_DAILY = 140;
inline constexpr uint32_t QUEST_TYPE_WEEK = 150;

// One entry of the main screen's quick quest list (replies 42 and 43), in the reply's order.
struct stCurQuestQuickList {
    uint32_t idQuest = 0;
    uint16_t usLevel = 0;
    uint8_t ucQuestStatus = 0;
    uint8_t ucQuestType = 0;  // 1 main quest, 0 side quest
    uint8_t ucType = 0;       // 2 or 3: an instance quest of that instance type
    uint8_t ucCurCondition = 0;
    uint8_t ucCondition = 0;
    uint32_t idMap = 0;
    uint16_t usPosX = 0;
    uint16_t usPosY = 0;
    uint32_t idCopy = 0;
    uint32_t idNpc = 0;
    std::string szQuestName;
    uint32_t idPhoto = 0;
    std::string szMessage;  // shown when the quest cannot be accepted
};
using QuickQuestList = std::vector<stCurQuestQuickList>;

// ---- the quick quest list and the walks (module Task)
// The live quick list (not a copy; fetch it each time); null while the quest module is not loaded.
const QuickQuestList* Task_getM_TaskCurQuestQuickListFun();
// Writes the first four entries onto the main task button 1007 and the quick buttons 1005, 1006,
// 1008, hiding the quick buttons left over.
void showMainInterfaceTaskList();
// A press of a quest button (1007 entry 1, 1005 entry 2, 1006 entry 3, 1008 entry 4): walks the
// hero to the entry's NPC or place, opens the world map or the instance window, or tells why not.
void Task_onMainInterfaceBtnClick(int tag);
// Below hero level 30, walks the hero to the first entry when it lies on the current map group;
// nothing while window 4424 or 7002 is open.
void Task_autoFindRoad();
// The instance runs the followed quest still needs; nothing before one is followed and after the
// quest log closed.
std::optional<int64_t> CopyQuest_getNeedCopySweepInfo();
void CopyQuest_setNeedCopySweepInfo(std::optional<int64_t> count);

// ---- the quest log (module Task)
// Opens the quest log window 1000 unless it is open.
void createTaskWnd();

// ---- the main-quest guide button (module ThreadGuide): its look, absent for the whole run
std::optional<std::string> getbtntitle();
std::optional<std::string> getbtnBackgroundImg();
std::optional<std::string> getbtnProspectImg();
std::optional<int> getbtnProspectImgMark();
// Forgets the title, both images and the mark.
void freeBtntmp();

// ---- the daily window (module TaskForDay)
// Asks the daily quest (_MSG_ACTQUEST 45, busy indicator); the reply opens window 4409.
void TaskForDay_sendEverydayTask();

// ---- the story dialog (module PlotDailog)
// Plays a waiting quest or boss story, then takes up the battle mark in LuaReCall's nID (1 before
// a battle, 2 after it, 3 boss): resets it to 0, plays that moment's story (an empty one ends at
// once) and gives 1; nothing for any other mark.
std::optional<int> PlotDailog_showPlotDailog();
// True from the last part of a story list until a story dialog ends.
bool getIsInPlotDailog();
// Empties the before-battle, after-battle and boss lists and the current list.
void PlotDailog_clearData();
// Removes the battle node's child 70001 and starts the dungeon-skill guide step.
void PlotDailog_onRemoveNode();
