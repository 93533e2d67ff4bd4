// The instance team window (module `BattleTeam`, window 7023) with its own-team panel
// (`BattleTeam3`), the member card (`BattleTeam4`), the invite window 7028 (`BattleTeam5`) and the
// invite row (`BattleTeam6`).
//
// _MSG_TEAM (1023, 16-bit sub-action), bodies after the sub-action:
//   requests  0 create: u32 hero id, u32 stage id (0 when none); 1 leave: nothing; 2 invite: u32
//             player id; 3 accept, 4 refuse: u32 invitation id; 11 dissolve; 12 remove: u32 id;
//             76 join: u32 team id; 99 open: nothing; 101 close: nothing; 103 stage: u32 stage id;
//             105 invite all: nothing; 106 with a friend: u32 hero id, u32 0
//   replies   0 u32, u32; 1 u32 player id; 2 u32 invitation id, str inviter; 11 nothing;
//             35 u32 new leader; 68, 69, 71, 72 MSG_Info4 (u8 count, stInstTeam each);
//             73 u32 team id; 102 tMsg_Info1 (u32 team id, u8 count, stCopyMemberInfo each)
//
// Window 7023: page control "7023-1"; page index 0 holds the card 1 (list "7023-1-0-1-2-3" with
// scroll button "1-2-10" and header row "1-2-2"; stage picture 5 with boss picture 99; buttons 6
// choose, 7 enter, 8 create; stage name 9; text 4); page index 1 holds the own-team panel 3
// (stage caption 1, stage name 2, slots 4-6 each holding a member card 1, buttons 12-17).
// The stage-choice frame "7023-70231" holds the stage list 1 and the scroll button 5.
// Window 7028: "7028-1" framed node, page control "7028-1-5" with one list box a page (tag =
// page index), the header row 1 of "7028-1".
#pragma once

#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/team/team.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kBattleTeamWndTag = 7023;
inline constexpr int kStageChoiceTag = 70231;
inline constexpr int kInviteWndTag = 7028;

// Below window 7023.
inline constexpr TagPath kBattleTeamPages{"1"};
inline constexpr TagPath kBattleTeamList{"1-0-1-2-3"};
inline constexpr TagPath kStageChoiceList{"70231-1"};
// Below window 7028.
inline constexpr TagPath kInviteFrame{"1"};
inline constexpr TagPath kInvitePages{"1-5"};

inline constexpr uint32_t MSG_TEAM_CREATE = 0;
inline constexpr uint32_t MSG_TEAM_INVITE = 2;
inline constexpr uint32_t MSG_TEAM_ACCEPT_INVITE = 3;
inline constexpr uint32_t MSG_TEAM_REFUSE_INVITE = 4;
inline constexpr uint32_t MSG_TEAM_QUIT = 11;
inline constexpr uint32_t MSG_TEAM_KICKOUT = 12;
inline constexpr uint32_t MSG_TEAM_PROMOTELEADER_TO_CLIENT = 35;
inline constexpr uint32_t MSG_TEAM_INST_TEAMS = 68;
inline constexpr uint32_t MSG_TEAM_INST_TEAMS_END = 69;
inline constexpr uint32_t MSG_TEAM_INST_TEAM_ADD = 71;
inline constexpr uint32_t MSG_TEAM_INST_TEAM_UPDATE = 72;
inline constexpr uint32_t MSG_TEAM_INST_TEAM_DEL = 73;
inline constexpr uint32_t MSG_TEAM_JOIN_TEAM = 76;
inline constexpr uint32_t MSG_TEAM_CLOSE_COPY_TEAM = 101;
inline constexpr uint32_t MSG_TEAM_MEMBER_ADDMEMBER = 102;
inline constexpr uint32_t MSG_TEAM_CHANGE_INST_ID = 103;
inline constexpr uint32_t MSG_TEAM_ALLCLOTHING_INVITE = 105;
inline constexpr uint32_t MSG_TEAM_WITH_FRIEND = 106;

namespace battle_team {

// One open battle team as the instance team window reads it.
struct stInstTeam {
    uint32_t idTeam = 0;
    std::string szLeaderName;
    uint32_t ucNum = 0, ucMaxNum = 0;
    uint32_t idInst = 0;
    std::string szInstName, szMemberInfo;
    uint32_t usLevel = 0;
};
using InstTeam = stInstTeam;
// One list part: its records (the count is the vector's size).
struct MSG_Info4 {
    std::vector<InstTeam> stInstTeam;
};
struct stCopyMemberInfo {
    uint32_t id = 0;
    std::string szName;
    uint32_t nFacePhoto = 0, usLevel = 0, nLookface = 0, ucMemberType = 0;
    std::string szTribeName;
    uint32_t dwStrength = 0;
};
struct tMsg_Info1 {
    uint32_t idTeam = 0;
    std::vector<stCopyMemberInfo> stfill;
};

// Readers; nothing for a record cut short (a list keeps the records read whole before the cut).
std::optional<stInstTeam> readInstTeam(ZUDataTransStream& s);
std::optional<MSG_Info4> readInfo4(ZUDataTransStream& s);
std::optional<tMsg_Info1> readInfo1(ZUDataTransStream& s);

// The open teams of every part so far, in the order the parts came (the rows are drawn in it),
// each team once: merge, update and remove find a team by its id.
using TeamParts = PartedList<stInstTeam, &stInstTeam::idTeam>;
// A team the list holds takes the part's record in its place, the others are appended; a part
// that names one team twice holds it once, with its last record.
void mergePart(TeamParts& parts, MSG_Info4 part);
// Every team of the part that the list holds takes its new record; the others are not added.
void updatePart(TeamParts& parts, const MSG_Info4& part);
// Takes the team out; gives where it stood, nothing when the list did not hold it.
std::optional<size_t> removeTeam(TeamParts& parts, uint32_t idTeam);

}  // namespace battle_team

class BattleTeamWnd : public Module {
public:
    void load() override;

    void openBattleTeamWnd();
    void recGameCopyTeamInfo();
    void showWnd();
    void onWndEvent(int tag, int event);
    void fillWnd();
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    NodePtr card(bool build = true);
    // Refills the battle-team list: a row for every team held, in order.
    void setTeamInfo();
    // The battle-team list while its rows show the teams held one to one, in order, marked for
    // the own team: a reply then refreshes only the rows of the teams it names. Null otherwise.
    std::shared_ptr<ZUListBox> rowsInStep() const;
    // With the rows in step before a merge or update: the rows of the part's teams held before
    // (`before` of them) are refreshed in place, and rows for the teams appended after them.
    void refreshRows(ZUListBox& list, const battle_team::MSG_Info4& part, size_t before);
    // What the own team's row sets when the list shows it: its stage, the own-team panel, the
    // stage card.
    void showOwnRow();
    void setGameCopyName();
    void onClickedType(int tag);
    void onRowPicked(int list, int teamId);
    void onPageSelected(int tag, int index);
    void onInviteAnswer(int button);
    void ReplacementLevel();
    void showPage(int index);
    // The window's page control while the window stands, else null.
    std::shared_ptr<ZUMultiPage> pages() const;
    void readTeamRecord(const battle_team::stInstTeam& t);
    std::string getGameName() const;
    void setTeamId() { m_teamId.reset(); }
    std::optional<uint32_t> BattleTeam_getTeamNum() const { return m_playerNum; }
    std::optional<std::string> getCurTeamCopyName() const { return m_curCopyName; }
    void setCurTeamCopyName(std::optional<std::string> name) { m_curCopyName = std::move(name); }
    std::optional<uint32_t> getCurTeamCopyId() const { return m_curCopyId; }
    void setCurTeamCopyId(std::optional<uint32_t> id) { m_curCopyId = id; }
    void clearOnDissolve();

    battle_team::TeamParts teamInfo;
    std::optional<uint32_t> m_teamId;
    std::optional<uint32_t> m_curGameCopyID;
    std::optional<uint32_t> m_curCopyId;
    std::optional<std::string> m_curCopyName;
    std::optional<int> m_curInstanceType, m_tmpInstanceType;
    std::optional<uint32_t> m_playerNum;
    std::optional<uint32_t> m_inviteId;
    // The open request is out and its list has not ended yet: the list replies are this window's.
    bool m_openPending = false;
    // The list whose rows showed the teams held one to one when last filled or refreshed, and the
    // own team they were marked for (rowsInStep).
    std::weak_ptr<ZUListBox> m_rowsShown;
    std::optional<uint32_t> m_rowsMarkedFor;
    Screen m_screen{kBattleTeamWndTag};
};

// The held members of the player's battle team and the own-team panel.
class BattleTeamPanel : public Module {
public:
    void load() override;

    struct Member {
        uint32_t playId = 0;
        std::string strName;
        uint32_t level = 0, photo = 0, ucMemberType = 0, dwStrength = 0;
        std::string szTribeName;
    };

    NodePtr panel() const;
    NodePtr initControl();
    NodePtr TeamInit(bool leader);
    void init();
    void clearTeam();
    void initTeam();
    void insertPlay(const Member& m, std::optional<int> entry = std::nullopt);
    void leavePlay(uint32_t id);
    void improveCaptain(uint32_t id);
    void refreshChatNode();
    void hideChatNode();
    void inviteAll();
    void askLeave();
    void onRemove(int tag);
    void onFigure(int slot);
    void redrawStrip();

    std::array<std::optional<Member>, 4> m_teamPlayId;
    BattleTeam3::TeamPlayList m_faces;
    Timer m_coolDown;   // the invite-all cool-down
    Timer m_chatShown;  // the chat line's hide timer
    std::optional<int> m_gameCopyIndex;
};

// The invite window 7028 and the invitation itself.
class BattleTeamInvite : public Module {
public:
    void load() override;

    using CorpsMember = BattleTeam5::CorpsMember;

    void showInviteFriendsWnd();
    void onWndEvent(int tag, int event);
    std::shared_ptr<ZUWindow> initControl();
    std::shared_ptr<ZUMultiPage> pages() const { return m_screen.at<ZUMultiPage>(kInvitePages); }
    void fillPage(int index);
    void setCorpsMembers();
    void prossInviteSociatyMember(const std::vector<CorpsMember>& part, bool end);
    void releaseControl();
    void wndClose() { m_corpsMembers.reset(); }

    std::optional<std::vector<CorpsMember>> m_corpsMembers;
    // The tag is shared with other windows.
    Screen m_screen{kInviteWndTag, Screen::Guard::Own};
};

// One invite row: frame 1 (218x22), labels 2 and 3, button 4.
NodePtr newInviteRow(const std::string& name, const std::string& level, std::optional<uint32_t> id);
