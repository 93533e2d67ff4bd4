// Titles, achievements, talents and rankings: what other subsystems call. The achievements window
// 2033 and its guide 9107 (achievement.h, achieve_guide.h), the titles window 7003
// (player_title.h), the talents window 5906 (people_talent.h) and the offline training
// (automatic_grinding.h) are built; the rankings are stand-ins (pending.cpp beside this header,
// listed in layer/PENDING.md).
#pragma once

#include "host/kit/node.h"

#include <cstdint>
#include <string>

// ---- offline training
// Asks the offline-training state (_MSG_TRAINING ACT_AUTO_EXERCISE, no busy indicator); the reply
// opens the training frame 70001.
void AutomaticGrinding_sendAutomaticGrindingInfo();
// Removes the training frame (child 70001 of the scene's UI root) and forgets its time.
void closeOnlineLevWnd();
// The training state as the server reports it.
struct AutomaticGrindingInfo {
    uint32_t ulData = 0;    // seconds trained
    uint32_t dwAddExp = 0;  // experience earned
};
// Opens the training frame for the state, or refreshes the open one.
void showAutomaticGrindingWnd(const AutomaticGrindingInfo& info);

// ---- called by the main screen
// Empties the button (null: the training button "5918-5933-2-23") and, while the training is
// full, puts the mark animation on it.
void AutomaticGrinding_Mark(const NodePtr& button = nullptr);
// Open the achievements window 2033 and ask for the groups (both the same); an open window is
// taken again, its lists emptied, and asked again.
void createAchieveWnd();
void showAchieveWnd();
// Opens the titles window 7003 on the titles of kind 1 (an open window is taken again).
void showPlayerTitleWnd();

// ---- rankings
// Opens the rankings.
void RankInt_sendData();

// ---- the rankings' player popup
namespace RankInterface {
void dailWindow(uint32_t id, const std::string& name);   // player popup 4404
void releaseWinControl();              // close callback of every tag-4404 popup
}  // namespace RankInterface
