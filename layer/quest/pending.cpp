// Stand-ins until the quest module is built (layer/PENDING.md).
#include "layer/quest/quest.h"

#include "layer/pending.h"

#include "host/game/battle_manager.h"
#include "host/host.h"

void createTaskWnd() { pending::called("createTaskWnd"); }
void Task_onMainInterfaceBtnClick(int tag) { pending::called("Task_onMainInterfaceBtnClick", tag); }
void TaskForDay_sendEverydayTask() { pending::called("TaskForDay_sendEverydayTask"); }

std::optional<std::string> getbtnBackgroundImg() { return pending::answerOptText(pending::called("getbtnBackgroundImg")); }
std::optional<std::string> getbtnProspectImg() { return pending::answerOptText(pending::called("getbtnProspectImg")); }
std::optional<int> getbtnProspectImgMark() {
    auto mark = pending::answerOptInt(pending::called("getbtnProspectImgMark"));
    if (!mark) return std::nullopt;
    return static_cast<int>(*mark);
}
void freeBtntmp() { pending::called("freeBtntmp"); }

// Tests fill the list to play the quest module (it stays null until they do).
const QuickQuestList* Task_getM_TaskCurQuestQuickListFun() {
    const auto& list = pending::store<std::optional<QuickQuestList>>("Task_getM_TaskCurQuestQuickListFun");
    return list ? &*list : nullptr;
}
void Task_autoFindRoad() { pending::called("Task_autoFindRoad"); }
// No story lists without the quest module: a list of the moment ends at once, and the
// before-battle one starts the battle as its end does.
std::optional<int> PlotDailog_showPlotDailog() {
    pending::called("PlotDailog_showPlotDailog");
    LuaReCall* rc = LuaReCall::getSingleton();
    if (!rc) return std::nullopt;
    const int64_t moment = rc->getnID();
    if (moment < 1 || moment > 3) return std::nullopt;
    rc->setnID(0);
    if (moment == 1) beginBattle();
    return 1;
}

void showMainInterfaceTaskList() { pending::called("showMainInterfaceTaskList"); }
