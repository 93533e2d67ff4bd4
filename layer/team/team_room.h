// The server's team rooms (module `Team`): one room window 2036 serving four kinds of room, and the
// windows that hang off it (instance choice 2037 and 5926, formation 5912, change of partner 5911,
// opponent list 5916, box game 5939). The server opens a room by a reply; no screen asks for one.
//
// The two reply handlers, recTeamMsg (_MSG_TEAM 1023, 16-bit sub-action) and recTeamMemberMsg
// (_MSG_TEAMMEMBER 1026, 8-bit sub-action), are the module's only entries; every other operation is
// reached from them or from the controls of the module's windows. The instance team window
// (BattleTeam) has its own _MSG_TEAM handler: the list replies 68/69/71/72 are this module's only
// while BattleTeam::readsTeamLists() is false.
//
// Room kinds (m_WndType): 0 multi-player instance, 1 three-against-three arena, 2 guild multi-player
// instance, 3 box game.
//
// Tag paths below the room window 2036 (its layout, with the package nodes 100 and 101 added):
//   1 label; 2 round frame (21 team list, 22 quick join, 23 partner line, 24 change of partner,
//   25 list frame); 5000 pairing clock; 5001 round frame; 100 create panel (6 label); 101 room team
//   panel (1 leader frame with kick 13, 2 and 3 member slots with waiting n1, name n2 and kick n3,
//   4 invite, 5 the instance rooms' label, 6 formation, 7 start, 8-10 frames).
// Below the box-game window 5939: 6 the ready or start button, 7 the slots (faces 11/21/31, names
// 12/22/32, turn marks 13/23/33, ready marks 14/24/34).
#pragma once

#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/list_index.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/team/team.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// _MSG_TEAM sub-actions the rooms send or read (those shared with the instance team window are in
// battle_team.h: 0, 1, 2, 11, 12, 35, 68, 69, 71, 72, 73, 76).
inline constexpr uint32_t MSG_TEAM_INSTS = 67;
inline constexpr uint32_t MSG_TEAM_OPEN_INST_TEAM = 74;
inline constexpr uint32_t MSG_TEAM_CLOSE_INST_TEAM = 75;
inline constexpr uint32_t MSG_TEAM_FAST_JOIN_TEAM = 77;
inline constexpr uint32_t MSG_TEAM_INST_START = 78;
inline constexpr uint32_t MSG_TEAM_MEMBER_FULL_INST_START = 79;
inline constexpr uint32_t MSG_ITEM_INSTPOS_INFO = 80;
inline constexpr uint32_t MSG_ITEM_INSTPOS_REPLACE = 81;
inline constexpr uint32_t MSG_ITEM_INSTEUD_CHANGE = 82;
inline constexpr uint32_t MSG_ITEM_INST_ADDUSER = 83;
inline constexpr uint32_t MSG_ITEM_INST_INTEAM_CHANGE = 84;
inline constexpr uint32_t MSG_ITEM_INST_EUDEMON_CHANGE = 85;
inline constexpr uint32_t MSG_TEAM_OPEN_ARENA3V3 = 86;
inline constexpr uint32_t MSG_TEAM_CLOSE_ARENA3V3 = 87;
inline constexpr uint32_t MSG_ITEM_3V3_START_PAIR = 88;
inline constexpr uint32_t MSG_ITEM_3v3_BATTLE = 89;
inline constexpr uint32_t MSG_ITEM_3V3_INFO = 91;
inline constexpr uint32_t MSG_TEAM_OPEN_TRIBE_INST_TEAM = 92;
inline constexpr uint32_t MSG_TEAM_CLOSE_TRIBE_INST_TEAM = 93;
inline constexpr uint32_t MSG_TEAM_CALL_HELP = 94;
inline constexpr uint32_t MSG_TEAM_OPEN_PANDORA = 95;
inline constexpr uint32_t MSG_TEAM_CLOSE_PANDORA = 96;
inline constexpr uint32_t MSG_TEAM_PANDORA_CHANGE = 97;
inline constexpr uint32_t MSG_TEAM_PANDORA_Bomb = 98;
inline constexpr uint32_t MSG_TEAM_PANDORA_PREPARE = 99;  // the same number as MSG_TEAM_OPEN_COPY_TEAM

// _MSG_TEAMMEMBER sub-actions (8 bits).
inline constexpr uint32_t MSG_TEAMMEMBER_ADDMEMBER = 0;

inline constexpr int kTeamRoomWndTag = 2036;
inline constexpr int kInstanceChoiceWndTag = 2037, kGuildInstanceChoiceWndTag = 5926;
inline constexpr int kFormationWndTag = 5912, kRoomPartnerWndTag = 5911, kOpponentWndTag = 5916;

namespace team_room {

// Below the room window 2036.
inline constexpr TagPath kRoomLabel{"1"};
inline constexpr TagPath kTeamFrame{"2"};
inline constexpr TagPath kTeamList{"2-21"};
inline constexpr TagPath kQuickJoin{"2-22"};
inline constexpr TagPath kPartnerLine{"2-23"};
inline constexpr TagPath kChangePartner{"2-24"};
inline constexpr TagPath kTeamListFrame{"2-25"};
inline constexpr TagPath kClock{"5000"};
inline constexpr TagPath kClockFrame{"5001"};
inline constexpr TagPath kCreatePanel{"100"};
inline constexpr TagPath kCreateLabel{"100-6"};
inline constexpr TagPath kTeamPanel{"101"};
inline constexpr TagPath kInvite{"101-4"};
inline constexpr TagPath kInstanceLabel{"101-5"};
inline constexpr TagPath kFormationButton{"101-6"};
inline constexpr TagPath kStartButton{"101-7"};
// Below the box-game window 5939.
inline constexpr TagPath kBoxAction{"6"};
inline constexpr TagPath kBoxSlots{"7"};

// Readers: each reads its fields in wire order and gives nothing for a record cut short; a list
// keeps the records read whole before a cut.
struct stInstInfo {
    uint32_t idInst = 0;
    std::string stfill;  // instance name
    uint32_t usNeedLev = 0;
    uint32_t nPhoto = 0;
    std::string desStr;  // "str5001" when absent
    uint32_t ucflag = 0;
};
struct stInstInfoList {
    std::vector<stInstInfo> InstInfo;  // ucAmount is the size
};
struct stInstTeam {
    uint32_t idTeam = 0;
    std::string szLeaderName;
    uint32_t ucNum = 0, ucMaxNum = 0;
    uint32_t idInst = 0;
    std::string szInstName, szAward;
    uint32_t usLevel = 0;
    uint32_t byType = 0;
};
struct stInstTeamList {
    std::vector<stInstTeam> InstTeam;
};
struct stFormationInfo {
    std::string szName;
    uint32_t id = 0, nFacePhoto = 0, usLevel = 0, ucPos = 0;
};
struct stFormationInfoList {
    std::vector<stFormationInfo> TeamMemberInfo;
};
struct stPandoraBox {
    uint32_t roleId = 0;
    std::vector<uint32_t> boxFlag;  // 16-bit count on the wire
    uint32_t newTurnFlag = 0;
};

// One member of the add-member reply (_MSG_TEAMMEMBER 0), of a room and of the box game alike.
struct stTeamMember {
    std::string name;
    uint32_t id = 0, facePhoto = 0, level = 0, memberType = 0;  // type 1 member, 2 leader
    std::string partnerName;
};

std::optional<stInstInfo> readInstInfo(ZUDataTransStream& s);
std::optional<stInstInfoList> readInstInfoList(ZUDataTransStream& s);
std::optional<stInstTeam> readInstTeam(ZUDataTransStream& s);
std::optional<stInstTeamList> readInstTeamList(ZUDataTransStream& s);
std::optional<stFormationInfo> readFormationInfo(ZUDataTransStream& s);
std::optional<stFormationInfoList> readFormationInfoList(ZUDataTransStream& s);
std::optional<stPandoraBox> readPandoraBox(ZUDataTransStream& s);
// The add-member body after the sub-action, whole: nothing when it is cut short.
std::optional<std::vector<stTeamMember>> readTeamMemberList(ZUDataTransStream& s);

// The teams the room's lists named since the room opened, in arrival order, each once.
using HeldTeams = PartedList<stInstTeam, &stInstTeam::idTeam>;
// Adds a list part to the teams held: a team held already takes the part's record in its place,
// so each team is held once (also when a part names it twice, with its last record); the others
// are appended in order.
void mergeTeams(HeldTeams& held, std::vector<stInstTeam> part);

// Window `tag` built from its layout and titled with the image when that resolves; null without
// the layout.
std::shared_ptr<ZUWindow> layoutWindow(int tag, const char* titleImage);
// A button title in the rooms' style: the default font at size 15, the normal button colour.
void setButtonTitle(ZUButton& button, const std::string& title);
// The hero's id (0 without a hero).
uint32_t heroId();
// The team id a team-list row shows in its label 100; nothing for a blank row (a tag below 0) or
// a text that is no id.
std::optional<uint32_t> rowTeamId(const NodePtr& row);

// Where each team's row stands in the room's team list, by team id, kept as the module adds and
// takes out rows, so that a reply places its teams without reading every row. The team rows stand
// first, the blank rows (tags below 0) after them. It holds the places in one list: another list,
// one whose count of team rows is not the one it knows, or a place whose row shows another team,
// has it read the list's rows once again.
class TeamRows {
public:
    // The position of the list's row that shows the team; nothing when none does.
    std::optional<int> find(const std::shared_ptr<ZUListBox>& list, uint32_t idTeam);
    // After find() on the same list: a row of the team was added after the team rows.
    void appended(uint32_t idTeam);
    // After find() on the same list: the row of the team at `position` was taken out; the places of
    // the rows after it move up, at the cost of those rows.
    void removed(int position);
    void clear();

private:
    void readRows(const ZUListBox& list);

    std::weak_ptr<ZUListBox> m_list;
    std::vector<std::optional<uint32_t>> m_ids;  // the team rows' team ids, in row order
    KeyIndex<std::optional<uint32_t>> m_at;      // of m_ids
};

}  // namespace team_room

class TeamRoom : public Module {
public:
    void load() override;

    // ---- the reply handlers and their dispatch (team_room.cpp)
    void recTeamMsg();
    void recTeamMemberMsg();
    // Acts on one _MSG_TEAM reply whose sub-action has been read.
    void dispatchTeam(uint32_t sub, ZUDataTransStream& s);

    // ---- the room window (room_window.cpp)
    // Builds or refreshes the room of `kind`; `count` for the count line. Null when it can't be built.
    std::shared_ptr<ZUWindow> createTeamWnd(int kind, std::optional<uint32_t> count);
    std::shared_ptr<ZUWindow> initTeamWnd(int kind, std::optional<uint32_t> count);
    // A window of the given layout, as team_room::layoutWindow builds it (for the guarded opens).
    std::shared_ptr<ZUWindow> layoutWnd(int tag, const char* titleImage);
    // The room's close: clears the room's state, sends the close request of the kind.
    void onWndClose();
    void onTeamQuit();
    void onMemberLeaveTeam(uint32_t playerId);
    void changeTeamLeader(ZUDataTransStream& s);  // reads its own body

    // ---- the instance lists and the team list (room_lists.cpp)
    void createTmams(const team_room::stInstTeamList& list);
    void createInits(const team_room::stInstInfoList& list);
    // Window 5926, the instance choice of a guild instance room: opened, or its pages refilled.
    void showGuildInstances(const team_room::stInstInfoList& list);
    std::shared_ptr<ZUWindow> initGuildChoiceWnd(const team_room::stInstInfoList& list);
    void delTeam(uint32_t teamId);
    void ctrlEvent5926(int tag, int event);
    void joinInTeam(int listTag, int rowTag, int index);
    void unSelset(int listTag, int rowTag, int index);

    // ---- creation and room actions (room_actions.cpp)
    void onBtnClickCreateTeam();
    // Window 2037, the instance choice of a multi-player instance room: the open one, or a new one
    // pushed; null when it can't be built.
    std::shared_ptr<ZUWindow> CreateCanJoinTeamWnd();
    std::shared_ptr<ZUWindow> initChoiceWnd();
    void ctrlEvent2037(int tag, int event);
    // An instance button of window 2037 or 5926, tagged with the instance id.
    void onBtnCreateTeams(int instanceId);
    void onBtnClickFastGame();
    void onBtnClikAutoInvite();
    // A kick button: 13 the leader slot, 23 member slot 1, 33 member slot 2.
    void onClickedMember(int tag);
    // The room window's controller events (the guide hook).
    void ctrlEvent2036(int tag, int event);

    // ---- members, team row updates and the start of play (room_members.cpp)
    void updateWnd(ZUDataTransStream& s);           // reply 72's body
    void updateWndForMeTeam(ZUDataTransStream& s);  // reply 84's body
    void teamMember(ZUDataTransStream& s);          // _MSG_TEAMMEMBER 0's body after the sub-action
    // The start buttons "2036-101-7" and "5939-6": the pairing (kind 1) or the start of play.
    void startPlay(int tag);
    // The leader's controls of the room team panel: invite 4, the instance rooms' label 5 (kind 0),
    // formation 6 and start 7 shown, bound and titled.
    void showLeaderControls();
    void bindFormationAndStart();

    // ---- the pairing clock and the opponent list (room_clock.cpp)
    void countTime(ZUDataTransStream& s);  // reply 91's body
    void onTimer();                        // the clock's tick, once a second
    void showHitTeamList();                // the opponent list 5916 (button 2036-101-4 in kind 1)
    void teamItemSelect(int listTag, int itemTag, int index);

    // ---- the formation and the change of partner (room_formation.cpp)
    void onClickFormation(int tag);  // button 2036-101-6: asks for the formation (S80)
    void showFormationWnd(const team_room::stFormationInfoList& list);
    static std::shared_ptr<class DragButton> getNullDragBtn();
    // The formation position (0 to 8) whose drop area holds the screen point, or -1.
    static int inWhichPos(double x, double y);
    void dragEnd(int dragTag, double x, double y);
    static void sendChangeFormation(uint32_t fighterId, uint32_t pos);
    void onBtnClickChangePar(int tag);  // button 2036-2-24
    void createChangeParWnd();
    // The row text of a partner's row flag (its three lowest decimal digits name rows 1 to 3).
    static std::string getParPosText(int rowFlag);
    void onClickPar(int partnerId);
    void showPartnerName(const std::string& name);  // reply 85: the room's partner line

    // ---- the box game (room_box.cpp)
    static constexpr int kPandoraWndTag = 5939;
    // A box state: reply 97's (fromReply), or one held back and shown now.
    void refreshPandoraBox(const team_room::stPandoraBox& box, bool fromReply = true);
    void refreshPandoraBomb(ZUDataTransStream& s);  // reply 98's body
    void readyOper(ZUDataTransStream& s);           // reply 99's body
    void createPandoraWindow(ZUDataTransStream& s);  // _MSG_TEAMMEMBER 0's body after the sub-action
    std::shared_ptr<ZUWindow> initPandoraWnd();
    void pandorTimeCount();                          // the count-down's tick, every second
    void onClickBox(int tag);                        // box buttons 2 to 5
    void readyCallBack(int tag);                     // the member's ready button "5939-6"
    void aniEnd1181(int tag);                        // the end of the bomb's rising animation
    void onMessageWndBtnClick(int tag);              // the end message's button, 1 confirm
    void onWndClose5939();

    // ---- the module's windows
    Screen m_room{kTeamRoomWndTag};
    Screen m_choice{kInstanceChoiceWndTag};
    Screen m_guildChoice{kGuildInstanceChoiceWndTag};
    Screen m_formation{kFormationWndTag};
    Screen m_partner{kRoomPartnerWndTag};
    Screen m_opponents{kOpponentWndTag};
    Screen m_box{kPandoraWndTag};

    // ---- the module's state (values at load)
    int m_WndType = 0;
    team_room::HeldTeams m_teamInfo;  // since the room opened, each team once (mergeTeams)
    team_room::TeamRows m_teamRows;   // the team list's rows by team id
    uint32_t m_ownTeam = 0;
    bool m_peiDuiFlag = false;
    int m_countTime = 0;
    Timer m_clock;      // the room window's pairing clock
    Timer m_countDown;  // the box game's turn count-down
    uint32_t MemberId0 = 0, MemberId1 = 0, MemberId2 = 0;
    bool m_pandoraOpenFlag = false, m_PandoraBombFlag = false;
    std::optional<team_room::stPandoraBox> m_pandoraBoxFlags;  // the box state held back
    int m_pandorEndFlag = 0;
    std::optional<std::string> m_pandorShowMsg;
    bool m_pandorStartFlag = false;
    std::optional<int> m_pandorSleepFlag, m_pandorTurnFLag;
    std::optional<std::map<uint32_t, int>> m_pandorReadyFlag;  // ready flag by player id
};

// The running layer's Team module, or null while it is not loaded.
TeamRoom* teamRoom();
