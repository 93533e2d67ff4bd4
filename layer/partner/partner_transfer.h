// The career change of the hero and his partners (module `PartnerTransfer`): four windows that
// follow each other on the navigation stack, all driven by the server's replies.
//   5901  the member list: a card for the hero and each partner, four a page (partner_transfer.cpp)
//   5902  the careers one member can take, against the present one (partner_transfer.cpp)
//   5903  the present and the chosen career in detail, the keep option and the confirm
//         (transfer_confirm.cpp); it takes 5902's place
//   5899  the result: the transformation effect, then the new look and values
//         (transfer_confirm.cpp); closing it asks for the member list again
//
// Requests, _MSG_EUDEMONINFO with a 16-bit sub-action first:
//   EUDEMONSHOW_EUDEMONINFO_LIST  nothing                                   (no busy indicator)
//   EUDEMONSHOW_CHANGEJOB_LIST    u32 member
//   EUDEMONSHOW_CHANGEJOB_INFO    u32 member, u8 keep (1 keep), u32 target career
//   EUDEMONSHOW_CHANGEJOB         u8 0, u32 member, u32 keep, u32 target career
// Replies, as sub-messages, each closing the busy indicator first:
//   EUDEMONINFO_LIST  u8 count, u32 member each (the members that may change now)
//   CHANGEJOB_LIST    u32 member, u8 count, stChangeJobOption each
//   CHANGEJOB_INFO    u32 member, u32 cost, u16 keep cost, u8 type, u8 count, stChangeJobDetail each
//   CHANGEJOB         nothing read
//
// Tag paths from the UI root:
//   5901      1 and 4 panels, 3 prestige, 6 money, 10 the page box (pages 11, 12 ...; cards 1, 2 ...
//             across them: 1 the whole-card button tagged with the member's id, on it 1 name,
//             2 level, 3 look, member id the change button)
//   5902      1 and 4 panels, 3 and 6 labels; option cards 1, 2 ... (1 face frame, 2 names,
//             3 stats, 4 divider, 5 conditions, career id the change button or 6 the label)
//   5903-1    the detail cards 1 and 2 (1 face frame, 2 name, 3 level, 4 stats, 1006 the form),
//             10 the picture between them; 5903-2 confirm, 5903-3 the keep option
//   5899      2 the panel (21 name, 22 level, 23 face, 24 to 27 stat lines), 2001 the look
// A result window opens whenever the change reply comes, also over one that stands.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// ---- sub-actions of _MSG_EUDEMONINFO
inline constexpr uint32_t EUDEMONSHOW_EUDEMONINFO_LIST = 61;
inline constexpr uint32_t EUDEMONSHOW_CHANGEJOB_LIST = 62;
inline constexpr uint32_t EUDEMONSHOW_CHANGEJOB_INFO = 63;
inline constexpr uint32_t EUDEMONSHOW_CHANGEJOB = 64;

inline constexpr int kMemberListWndTag = 5901;
inline constexpr int kCareerOptionWndTag = 5902;
inline constexpr int kCareerConfirmWndTag = 5903;
inline constexpr int kCareerResultWndTag = 5899;

// A career a member can take. An absent string reads as "".
struct stChangeJobOption {
    std::string name, profession;
    uint32_t facePhoto = 0;
    std::string skillName;
    uint16_t hp = 0;
    int32_t atk = 0, skillAtk = 0, magAtk = 0;
    int32_t needMoney = 0;       // 0 or less: no money condition
    int32_t needReputation = 0;  // 0 or less: no prestige condition
    uint8_t canChange = 0;       // 0 nothing, 1 a change button, 2 a marked career
    uint8_t reputationLev = 0;
    uint32_t IdType = 0;
    int16_t needlev = 0;  // 0 or less: no level condition

    static stChangeJobOption initWithStream(ZUDataTransStream& s);
};

// A career in detail. An absent string reads as "".
struct stChangeJobDetail {
    std::string name, profession;
    uint32_t facePhoto = 0;
    std::string skillName;
    uint16_t level = 0;
    uint16_t hp = 0;
    int32_t baseAtk = 0, baseSkillAtk = 0, baseMagAtk = 0;
    int32_t traomAtk = 0, traomSkillAtk = 0, traomMagAtk = 0;
    int32_t medicineAtk = 0, medicineSkillAtk = 0, medicineMagAtk = 0;
    uint32_t IdType = 0;
    uint32_t lookFace = 0;

    static stChangeJobDetail initWithStream(ZUDataTransStream& s);
};

template <class Record>
struct MemberRecords {
    uint32_t id = 0;  // the member
    std::vector<Record> records;
};

class PartnerTransfer : public Module {
public:
    static constexpr int kPanel1Tag = 1;
    static constexpr int kPanel4Tag = 4;
    static constexpr int kPrestigeTag = 3;
    static constexpr int kMoneyTag = 6;
    static constexpr int kPageBoxTag = 10;
    static constexpr int kFirstPageTag = 11;
    static constexpr int kCardsPerPage = 4;
    static constexpr int kConfirmTag = 2;
    static constexpr int kKeepTag = 3;
    static constexpr int kFormTag = 1006;
    static constexpr int kResultPanelTag = 2;
    static constexpr int kLookTag = 2001;
    static constexpr TagPath kForm{"1-2-1006"};  // of 5903: the target career's form
    static constexpr TagPath kKeep{"3"};         // of 5903

    void load() override;

    // ---- the member list and the career options (partner_transfer.cpp)
    void recvEudemonListData();
    void recvchangeJobListData();
    void showEndemonList();
    std::shared_ptr<ZUWindow> initListWnd();
    void showChangeJobList();
    std::shared_ptr<ZUWindow> initChangeJobListWnd();
    NodePtr makeEndemonNode(uint32_t id, const std::string& name, int level, uint32_t lookFace, bool mayChange);
    NodePtr makeChangeJobListNode(const stChangeJobOption& record, const stChangeJobOption* present, int mark);
    bool canChange(uint32_t id) const;
    void onClickChangeJob(int tag);
    void onClickChangeJob1(int tag);
    void sendChangeJobMsg(uint32_t member, bool keep, uint32_t target);
    void onClickClose();
    void ctrlEvent1(int tag, int event);
    void ctrlEvent(int tag, int event);

    // ---- the confirmation and the result (transfer_confirm.cpp)
    void recvchangeJobInfoData();
    void recvEndemonShowChangeJob();
    void showChangeJobInfo();
    std::shared_ptr<ZUWindow> initChangeJobInfoWnd();
    NodePtr makeChangeJobInfoNode(const stChangeJobDetail& record, const stChangeJobDetail* previous);
    void refreshChangeJobInfo(const stChangeJobDetail& record);
    void onClickCheckBoxBtn();
    void onClickChangeJob2();
    void showChangJobAnimation();
    void AnimationEnd();
    void onCloseAniWnd();
    void ctrlEvent3(int tag, int event);
    void ctrlEvent2(int tag, int event);

    // True when the member whose careers are shown is the hero.
    bool memberIsHero() const;

    // ---- the windows
    Screen m_listScreen{kMemberListWndTag};
    Screen m_optionScreen{kCareerOptionWndTag};
    Screen m_confirmScreen{kCareerConfirmWndTag};
    Screen m_resultScreen{kCareerResultWndTag, Screen::Guard::Own};

    // ---- state for the whole run; the member list's close clears all but needReputation
    std::vector<uint32_t> canChangeEudemonId;
    std::optional<MemberRecords<stChangeJobOption>> changeJobList;
    std::optional<uint32_t> m_nowChangId;
    std::optional<MemberRecords<stChangeJobDetail>> changeJobInfo;
    std::optional<uint32_t> needReputation;  // the keep cost in gold, of the latest detail reply

private:
    // Background, title image, panels 1 and 4 and the prestige and money labels of 5901 and 5902.
    void dressListWindow(ZUWindow& wnd);
    // The look of a member in a career (node 2001 on the result window) with its shadow; null
    // when the look or the shadow cannot be made.
    std::shared_ptr<ZUAnimationNode> addResultLook(ZUWindow& wnd, uint32_t lookFace);
    // The two detail records (present, target) of the latest detail reply; null with fewer.
    const stChangeJobDetail* detail(size_t index) const;
};
