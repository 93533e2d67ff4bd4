// The transformation generals, from client version 1000 (below it nothing here subscribes and
// page 2 of the partner window refuses with "str6194"):
//   BlowRecruit7   page 2 of window 7020: the generals as cards, three to a scroll page
//                  (generals.cpp); it owns the general list and every _MSG_EUEDGENERAL reply
//   BlowRecruit9   the foster window 7089 of one general (general_foster.cpp)
//   BlowRecruit10  the skill window 7090 of one general (general_skill.cpp)
// The two windows work on the list's own record (shared), so a state or skill level changed in
// one shows in the others.
//
// Requests (16-bit sub-action first, busy indicator after each):
//   _MSG_EUEDGENERAL GENERALTYPEINFO_QUERY_BEGIN      nothing
//                    GENERALTYPEINFO_RECRUIT_SUCCEED  u32 general        (recruit)
//                    GENERALTYPEINFO_CHANGE_SET       u32 general        (set as transformation)
//                    GENERALTYPEINFO_CHANGE_TRAIN     u32 general        (foster)
//   _MSG_MAGICINFO   SCRIPT_GENERAL_LEVEL_UP          u32 general, u32 skill id (idMagic / 1000)
// Replies, as sub-messages: QUERY_BEGIN and QUERY_END (u32 count, stSignGameSociaty each; an end
// part above 50 records is dropped), RECRUIT_SUCCEED, CHANGE_SET, CHANGE_CANCEL (nothing read:
// they concern the pending general), CHANGE_TRAIN and TRAIN_INFO (stGeneralChangeAttr),
// SCRIPT_GENERAL_LEVEL_UP (nothing read).
//
// Tag paths from the UI root:
//   7020-1-3-1          the page: 2 and 3 arrows, 4 hint, 5 the card box
//   7020-1-3-1-5-P-N    card N (from 1) on scroll page P (from 0): 100 + N picture, 2 caption,
//                       11 to 14 condition rows (1 icon, 2 name, 3 amount), 1000 + N action
//   7089-1              the foster window: 2 figure panel (3 stage with the pedestal and the
//                       figure, 17 state button, 19 ornament), 4 and 6 headings, 5 current and
//                       7 next attributes, 20 and 21 cost rows, 8 foster, 9 decoration, 15 skill
//                       name, 16 band and level, 10 and 11 captions, 12 skill icon, 13 and 14
//                       slots, 18 notice
//   7090-1              the skill window: 2 icon frame (999 icon, 9998 ring), 4 name, 5 band and
//                       level, 3, 7 and 10 decorations, 6 this level, 8 heading, 9 next level,
//                       11 costs, 12 upgrade
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// ---- sub-actions of _MSG_EUEDGENERAL
inline constexpr uint32_t GENERALTYPEINFO_QUERY_BEGIN = 0;
inline constexpr uint32_t GENERALTYPEINFO_RECRUIT_SUCCEED = 2;
inline constexpr uint32_t GENERALTYPEINFO_CHANGE_SET = 4;
inline constexpr uint32_t GENERALTYPEINFO_CHANGE_TRAIN = 5;
inline constexpr uint32_t GENERALTYPEINFO_CHANGE_CANCEL = 7;
inline constexpr uint32_t GENERALTYPEINFO_QUERY_END = 1001;   // agreed with the server
inline constexpr uint32_t GENERALTYPEINFO_TRAIN_INFO = 1002;  // agreed with the server
// ---- and of _MSG_MAGICINFO
inline constexpr uint32_t SCRIPT_GENERAL_LEVEL_UP = 69;

inline constexpr int kGeneralsFromVersion = 1000;
inline constexpr int kFosterWndTag = 7089;
inline constexpr int kGeneralSkillWndTag = 7090;

// A cost or a condition: below 1000 an award code, else an item type, and the amount.
struct stCondition {
    uint32_t nConditionType = 0;
    int32_t nConditionNum = 0;
};
struct stGeneralAttr {
    uint32_t nAttrType = 0;
    int32_t nAttrData = 0;
};
using GeneralAttrs = std::array<stGeneralAttr, 5>;

// One general.
struct stSignGameSociaty {
    uint8_t ucFlag = 0;  // 0 not recruited, 1 recruited, 2 the hero's transformation
    uint32_t nDuration = 0, nCoolDown = 0;  // milliseconds
    uint32_t idGeneralType = 0;
    uint32_t idLookface = 0;
    uint32_t idFacePhoto = 0;
    uint32_t idMagic = 0;  // skill id x 1000 + skill level
    uint32_t idAmend = 0;
    std::string szName;
    std::array<stCondition, 2> stTrain{};  // the next training's costs
    std::array<stCondition, 4> stuCon{};   // the recruit conditions
    GeneralAttrs stForeverAttr{};           // what the general gives now
    GeneralAttrs stChangeAttr{};            // and after the next training

    static stSignGameSociaty initWithStream(ZUDataTransStream& s);
};
using GeneralRecord = std::shared_ptr<stSignGameSociaty>;

// The body of the training replies.
struct stGeneralChangeAttr {
    std::array<stCondition, 2> stTrain{};
    GeneralAttrs stCurAttr{};
    GeneralAttrs stNextAttr{};

    static stGeneralChangeAttr initWithStream(ZUDataTransStream& s);
};

class BlowRecruit7 : public Module {
public:
    static constexpr int kContentTag = 1;
    static constexpr int kLeftTag = 2;
    static constexpr int kRightTag = 3;
    static constexpr int kHintTag = 4;
    static constexpr int kBoxTag = 5;
    static constexpr int kCardsPerPage = 3;
    static constexpr uint32_t kEndPartCap = 50;

    void load() override;

    void sendGreatSoldierMsg();
    void sendBuyGreatSoldierMsg(uint32_t id);
    void sendUsedGreatSoldierMsg(uint32_t id);
    void sendCancelGreatSoldierMsg(uint32_t id, const std::string& name);
    void ControlOperating();
    NodePtr initControl();
    void releaseControl() { m_allGreatSoldierMsg.reset(); }

    void recvGreatSoldierBegin();
    void recvGreatSoldierEnd();
    void recvGreatSoldierBuy();
    void recvGreatSoldierUsed();
    void recvGreatSoldierCancel();
    void recvGreatSoldierRefresh();
    void refreshGreatSoldierWnd(int state);

    // The record at a card's position (from 1); null when none.
    GeneralRecord recordAt(int position) const;

    std::optional<std::vector<GeneralRecord>> m_allGreatSoldierMsg;
    std::optional<uint32_t> m_GreatSoldierId;  // the pending general; never cleared

private:
    void refreshHotePartnerList(const NodePtr& content);
    void setActionButton(ZUButton& button, int state);
    std::string pendingName() const;
};

class BlowRecruit9 : public Module {
public:
    void load() override {}

    void showBlowRecruit9Wnd(const GeneralRecord& record);
    void refreshGreatSoldierWnd(int state);
    void refreshGreatSoldierFosterWnd(const stGeneralChangeAttr& train);
    std::shared_ptr<ZUWindow> initControl();
    std::shared_ptr<ZUWindow> initControlFor(const GeneralRecord& record);
    // The close callback; nothing while a newer window of the module stands.
    void releaseControl() {
        if (!m_screen.isOpen()) wndClose();
    }
    void wndClose() { m_GreatSoldierData.reset(); }
    void onFosterBtn();
    void onStateBtn();
    void onSkillBtn();

    GeneralRecord m_GreatSoldierData;
    Screen m_screen{kFosterWndTag};

private:
    void setDataToWnd();
    // True (and the notice "str3344" with the name shown) when the general is not recruited.
    bool refusedUnrecruited() const;
    void fillCosts(const std::array<stCondition, 2>& costs);
};

class BlowRecruit10 : public Module {
public:
    void load() override;

    void showBlowRecruit10Wnd(const GeneralRecord& record);
    void sendUpdateSkillMsg(uint32_t generalId, uint32_t skillId);
    void recvRefreshSkillWnd();
    std::shared_ptr<ZUWindow> initControl();
    // The close callback; nothing while a newer window of the module stands.
    void releaseControl() {
        if (!m_screen.isOpen()) wndClose();
    }
    void wndClose();
    void onClickUpdateSkillBtn();

    GeneralRecord m_dataListOfGreatSoldier;
    // The shortfall mark: 100 money, + 10 battle honour, + 1 hero level; 0 nothing short. Unset
    // while no study record was found: the upgrade button then does nothing.
    std::optional<int> m_updataSkillFlg;
    std::optional<int> m_updataSkillNeedLevel;
    Screen m_screen{kGeneralSkillWndTag};

private:
    void setDataToSkillWnd();
};

// ---- calls of the partner window and between the three modules
void BlowRecruit7_sendGreatSoldierMsg();
void BlowRecruit7_releaseControl();
void BlowRecruit7_sendUsedGreatSoldierMsg(uint32_t id);
void BlowRecruit7_sendCancelGreatSoldierMsg(uint32_t id, const std::string& name);
void BlowRecruit9_showBlowRecruit9Wnd(const GeneralRecord& record);
void BlowRecruit9_refreshGreatSoldierWnd(int state);
void BlowRecruit9_refreshGreatSoldierFosterWnd(const stGeneralChangeAttr& train);
void BlowRecruit10_showBlowRecruit10Wnd(const GeneralRecord& record);

// A condition's row (icon 1, name 2 and amount 3) in the container; left empty when neither the
// award kinds nor the item table know the type. With `owned`, an item type above 1000 shows the
// player's count of it, "/" and the amount.
void fillConditionRow(ZUNode& row, const stCondition& condition, bool owned = false);
