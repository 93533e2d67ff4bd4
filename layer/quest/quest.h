// Quests and daily tasks: what other subsystems call. Until the quest module is built these are
// stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Opens the quest log window 1000 unless it is open.
void createTaskWnd();
// A press of a quick-quest entry of the main screen (1007 first, 1005, 1006, 1008).
void Task_onMainInterfaceBtnClick(int tag);
// Asks the daily quests; the reply opens their window.
void TaskForDay_sendEverydayTask();

// The main-quest guide data that the main task button shows, until freeBtntmp forgets it.
std::optional<std::string> getbtnBackgroundImg();
// A path, "" for the floor cell, or nothing.
std::optional<std::string> getbtnProspectImg();
// The guide's floor number, or nothing.
std::optional<int> getbtnProspectImgMark();
void freeBtntmp();

// One entry of the main screen's quick quest list.
struct QuickQuestEntry {
    uint32_t idQuest = 0;
    uint32_t idMap = 0;  // the map the quest's next step lies on
};
using QuickQuestList = std::vector<QuickQuestEntry>;
// The quick quest list of the main screen; null before the quest module has built it.
const QuickQuestList* Task_getM_TaskCurQuestQuickListFun();
// Below hero level 30, walks the hero to the first quick entry when it lies on the current map.
void Task_autoFindRoad();
// Plays a waiting quest story, then the story list of the moment in LuaReCall's nID (1 before a
// battle, 2 after it, 3 boss): resets the mark and gives 1; nothing for any other mark. The end of
// the before-battle list starts the battle.
std::optional<int> PlotDailog_showPlotDailog();

// ---- called by the main screen
// Shows the main screen's quick quest list.
void showMainInterfaceTaskList();
