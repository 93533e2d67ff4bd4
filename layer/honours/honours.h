// Titles, achievements, talents and rankings: what other subsystems call. The achievements window
// 2033 and its guide 9107 (achievement.h, achieve_guide.h), the titles window 7003
// (player_title.h), the talents window 5906 (people_talent.h) and the offline training
// (automatic_grinding.h), the rankings 4402, 4403 and 4404 (rank_interface.h) and the weekly list
// 7000 and 7001 (ranking_list.h) are built.
#pragma once

#include "host/kit/node.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
// Asks the rankings' front page (_MSG_RANK 4); the reply opens the rankings window 4402.
void RankInt_sendData();
// The card requests: each asks one ranking (_MSG_RANK 1, 6 or 9), ends the money-symbol guide step
// and shows the busy indicator; the ranking's last part opens window 4403. The power request
// without a mark first closes the top window.
void RankInterface_sendPowData(std::optional<int> mark = std::nullopt);
void RankInterface_sendConData();
void RankInterface_sendClsData();
void RankInterface_sendHonData();
void RankInterface_sendMoneyData();
void RankInterface_sendEudemonData();
void RankInterface_sendGroupData();
// The tower-rush points (kind 10) and floors (kind 11) rankings.
void RankInterface_sendyiqi_Data();
void RankInterface_sendyiqi1_Data();
// Run after the rankings window is built.
void rank_open_three();


// ---- the tower-rush ranking of the rankings (the stage challenges' rank window reads both sources)
bool RankInterface_yiqdq();            // the rankings' tower-rush flag
void RankInterface_yiqdq_false();      // clears it
void Rank_yiqidqrank_nil();            // empties the rankings' tower-rush list
namespace RankInterface {
void dailWindow(uint32_t id, const std::string& name);   // player popup 4404
void releaseWinControl();              // close callback of every tag-4404 popup
}  // namespace RankInterface

// ---- the player pop-up menu of the popups 4404 (the rankings', the contests' and the tower
// rush's): buttons 10101 to 10108 in tag order; each popup keeps its own list of blocked names.
namespace player_menu {
inline constexpr int kFirstTag = 10101, kShieldTag = 10108, kButtons = 8;
// The title key of a button: "str0317" to "str0323" for 10101 to 10107; the shield 10108 "str0104"
// while the name is blocked, else "str0324".
const char* titleKey(int tag, bool blocked);
bool isBlocked(const std::vector<std::string>& blocked, const std::string& name);
// How a popup's shield toggle goes: the copies differ in these details.
struct ShieldRule {
    bool toggleWithoutButton = false;     // the list changes even when the shield button is not found
    std::optional<double> titleFontSize;  // the design font size the new title is set in
    bool tellBlockedState = false;        // the chat hears whether the name is blocked now (else true)
};
// A press on button `tag` for the player: 10101 views him (ViewPlayInfo_sendData(id, 0, "")),
// 10102 invites him to a team, 10103 opens a private chat, 10104 asks him as a friend, 10105 and
// 10107 show "str6192", 10106 challenges him; 10108 blocks or frees the name in `blocked`,
// retitles the button `shieldButton` finds (asked only then) and tells the chat. Any other tag:
// nothing. The name is a copy: an action may close the popup, which forgets its player.
void press(int tag, uint32_t id, std::string name, std::vector<std::string>& blocked,
           const std::function<std::shared_ptr<ZUButton>()>& shieldButton, const ShieldRule& rule);
}  // namespace player_menu

// ---- the weekly list
// Opens the weekly list 7000 and asks its entries.
void showRankingListWnd();
// Asks the first page of the weekly flowers ranking; the reply opens window 7001.
void SeeflowerRanking();
