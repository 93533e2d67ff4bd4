// The guild main page (module `SocietyMainLayer`): page 0 of a member's guild window. Its left
// panel (child 1) shows the guild's information and the buttons of the hero's position; its
// right-hand area (child 2) shows one of the member table, the applicants, the journal and the
// guild skills, whichever reply came last. The module also keeps the guild campaigns and shows the
// activity window 4421, and it keeps the guild skills, which outlive the window.
//
// _MSG_TRIBE requests (16-bit sub-action first): 11 and 12 u32 guild id (left out without one);
// 4 kick u8 0, u32 id; 19 rank u8 0, u32 id, u32 position; 1 leave and 3 dismiss u8 0; 59 impeach
// u8 0, u32 leader id (no indicator); 60 vote u8 0 ask, 1 for, 2 against; 5 hand over u8 1, u32 id;
// 14 applicants; 15 accept and 16 refuse u32 id; 29 journal; 40 the guild hall; 30 the campaigns;
// 35 take part u16 type; 55 the guild-war sign-up.
// _MSG_MAGICINFO: 65 u32 hero id (the guild skills), 68 u32 hero id, u32 type x 1000 + level + 1.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/guild/society.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FrameWindow;

inline constexpr int kSkillTagLevelUp1 = 10025;
inline constexpr int kSkillMoraleTag = 10041;
inline constexpr int kSkillTrainingTag = 10016;

// One guild skill (the skills' replies).
struct SetMagicInfo {
    uint32_t nMagicType = 0;
    uint8_t ucLevel = 0;
};

// The bonus a guild skill's level gives on its panel (0 life, 1 skill attack, 2 physical attack, 3
// armour break), and the morale its next level costs.
int64_t guildSkillBonus(size_t panel, int64_t level);
int64_t guildSkillCost(int64_t level);

class SocietyMainLayer : public Module {
public:
    void load() override;

    // ---- the main page and its information panel
    void open_SocietyMainScreen(const NodePtr& page);
    void processSocietyInfo(ZUDataTransStream& dt);
    void showLeftSocietyInfoContent();
    void removeAllData();
    bool built() const { return m_mainLayer.lock() != nullptr; }

    // ---- members
    void processSocietyMemberList(ZUDataTransStream& dt);
    void processSocietyMemberUpdate(ZUDataTransStream& dt);
    void processDeleteMember(uint32_t memberId);
    void onClickMenuList(int index);
    // The list callbacks of the member and journal tables.
    void listBoxItemSelected(int listTag, int itemTag, int itemIndex);
    void listBoxUnItemSelected(int listTag, int itemTag, int itemIndex);
    // The vice leaders the hand-over offers, in list order (none: no value).
    std::optional<std::vector<stSocietyMember>> viceChairmen() const;

    // ---- applicants, journal, leaving, the vote and the hand-over
    void processApplyList(ZUDataTransStream& dt);
    void processDeleteApplyList(ZUDataTransStream& dt);
    void processJournal(ZUDataTransStream& dt);
    void processAccuse(ZUDataTransStream& dt);

    // ---- guild campaigns
    void activityButtonAction();
    void processsActivityList(ZUDataTransStream& dt);
    void onClickActivityBtnTwo(int button);
    void onActivityBtnClick(int tag);
    void onUnActivityBtnClick();
    const std::vector<stSocietyCampaign>& activityDataList() const { return m_activityDataList; }

    // ---- guild skills
    void logButtonAction(int tag);
    void processLog(bool end);
    void processLogUp();
    const std::vector<SetMagicInfo>& trainTable() const { return TrainTable; }

private:
    NodePtr rightArea() const;
    void sendInfoRequests();
    // What changed in the member list since the member page was last drawn: the records from
    // `appendedFrom` on were appended and the records at `replaced` replaced, or (`whole`) the page
    // is to be drawn whole.
    struct MemberChange {
        bool whole = true;
        std::optional<size_t> appendedFrom;
        std::vector<size_t> replaced;
    };
    // The places of the vice leaders the hand-over offers, in list order, and whether `id` is one.
    std::vector<size_t> vicePlaces() const;
    bool isVice(uint32_t id);
    void showSocietyMemberList(const MemberChange& change);
    void showSocietyMemberList() { showSocietyMemberList(MemberChange{}); }
    // The member page's table drawn by the page before, brought to the change in place: false when
    // the page is not that one any more (the page is then drawn whole).
    bool refreshMemberTable(ZUNode& area, const MemberChange& change);
    void forgetMembers();
    void createMenuWindow();
    void membersButtonAction();
    void journalButtonAction();
    void applyButtonAction();
    void showApplyList();
    void showSocietyjournal();
    void applyListOkBtnAction(int tag);
    void applyListCancelBtnAction(int tag);
    void cancelAllApplyButtonAction();
    void leaveButtonAction();
    void accuseButtonAction();
    void agreeAccuseButtonAction();
    void disagreeAccuseButtonAction();
    std::shared_ptr<FrameWindow> accusePanel(const std::string& text);
    void sendAccuseLeader(uint32_t leaderId);
    void demiseFromMenu(const stSocietyMember& member);
    void onClickTribeSuccession(int button);
    void onClickDemiseButton();
    void onClickDemiseButtonAction(int tag);
    void onClickTwo(int button);
    void chooseDemiseRow(int row);
    void enterSocietyButtonAction();
    void societySetButtonAction();
    void mailButtonAction();
    void trainingButtonAction();
    void showActivityWindow();
    std::shared_ptr<ZUWindow> activityWindow();
    void activityPushEnded(int tag, int event);
    void sendActivityInfo(int type);
    void showSocietyLog();
    void fillSkillPanel(ZUNode& panel, size_t k);

    std::weak_ptr<ZUNode> m_mainLayer;
    std::optional<stSocietyInfo> m_societyInfo;
    std::optional<int> m_rank;
    std::optional<uint32_t> m_idTribe;
    int m_accuseStatus = 0;
    // The members as their parts come and their updates and removals find them by id; none until
    // the member list's first part. A vice leader is no key of it (an update changes a rank in
    // place), and only the hand-over asks for them: they are read off the list when it asks.
    std::optional<PartedList<stSocietyMember, &stSocietyMember::idMember>> m_societyMemberList;
    // A rank was asked for since the member page was last drawn: the hand-over offers no vice leader
    // until the page shows the answer.
    bool m_viceAsked = false;
    // The member table the member page drew last, and the rows of it that a touch framed since.
    NodeRef<ZUListBox> m_memberTable;
    std::vector<int> m_framedMemberRows;
    std::optional<int> m_currentIndex;
    // The member the menu was opened on: its entries act on him whatever row is touched later.
    std::optional<stSocietyMember> m_menuMember;
    // The applicants in the order received, by id: a handled applicant's reply takes the first
    // record of its id out, and the row at its place. A reply only appends (an id sent twice
    // stands twice); none from the applicant button to its first reply.
    std::optional<PartedList<stSocietyProposer, &stSocietyProposer::idMember>> m_societyApplyList;
    std::optional<std::vector<stSocietyJournal>> m_societyLogList;
    std::optional<std::vector<stSocietyCampaign>> m_societyActivityList;
    std::vector<stSocietyCampaign> m_activityDataList;
    bool m_isPOP_TOP_CTRL_Flg = false;
    AnswerInFlight m_campaignsAsked;  // the campaign list the guild window's tab asks for
    // The hand-over: the target chosen in the member menu, or the row chosen in the hand-over
    // window with the vice leader it showed.
    std::optional<stSocietyMember> m_demiseTarget;
    std::optional<int> m_demiseRow;
    std::optional<stSocietyMember> m_demiseChosen;
    // The activity window; its tag is also the player view's, which keeps it from opening.
    Screen m_activityWnd{kActivityWndTag};
    // The vote panel on the UI root: one at a time, so that one vote goes.
    Overlay m_accusePanel{kAccusePanelTag};
    std::vector<SetMagicInfo> TrainTable;
    std::optional<uint32_t> nClanProffer;
};
