// The summoned (invading) bosses (module `dreadLord`, with the row tables `dreadLord1`,
// `dreadLord2` and `dreadLord3`): window 4321 lists the player's own boss types (page 0) and other
// players' bosses (page 1); from it the player summons, enters, claims, reads the damage ranking
// and asks for help.
//
// _MSG_USERCALLBOSS (1628), 16-bit sub-action first. Requests: 1 own list, 3 u32 boss id
// (ranking), 4 other list, 6 u32 boss id (claim), 7 call for help, 8 revive, 9 u32 boss id
// (enter), 10 u32 boss type (summon); and the stamina purchase _MSG_USERINFO 43 u8 1. The host
// posts the replies as LuaData_CALLBOSSDATA_* sub-messages, bodies after the sub-action:
//   own-list part (1, 2): u32 nSupTime, u32 nLimitTime, u8 n (at most 50), n stCallBossTypeInfo
//   ranking (3): u8 n (at most 20), n stCallBossRankInfo
//   other-list part (4, 5): u32 nSupTime, u8 n (at most 50), n stOtherCallBossInfo
//   help requests (7): u8 n (at most 50), n stOtherCallBossInfo
//   refresh: u8 status, u32 reinforcements, u32 hit points, u32 boss id
//   revive offer (8): u32 cost, u32 stamina left; 6, 9, 10 and the open view: nothing read
//
// Tag paths: 4321-1 the tab control (pages 0 and 1, each with list 100 and header 101), 4321-2
// the explanation button, 4321-1000 the explanation, 4321-336 the rank panel (1-2 help button,
// 1-3 ranking lines). A row (item i - 1 of list 100 for record i): 2 background, 3 map picture
// (14 portrait), 4 name, 5 cost or reinforcements, 6 item or count-down caption, 7 and 8 the
// hit-point bar, 13 per cent, 9 main button, 10 ranking button, 15 reward button, 12 its caption,
// 999 the count-down. 19991 on the main interface: the help button.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr uint32_t CALLBOSSDATA_QUEST_BEGIN = 1;
inline constexpr uint32_t CALLBOSSDATA_QUEST_END = 2;
inline constexpr uint32_t CALLBOSSDATA_RANK_INFO = 3;
inline constexpr uint32_t CALLBOSSDATA_OTHER_BEGIN = 4;
inline constexpr uint32_t CALLBOSSDATA_OTHER_END = 5;
inline constexpr uint32_t CALLBOSSDATA_GETAWARD = 6;
inline constexpr uint32_t CALLBOSSDATA_OTHER_ADD = 7;
inline constexpr uint32_t CALLBOSSDATA_REBIRTH = 8;
inline constexpr uint32_t CALLBOSSDATA_ENTERMAP = 9;
inline constexpr uint32_t CALLBOSSDATA_CALLBOSS = 10;
// Agreed with the host: the sub-actions behind the refresh and open-view sub-messages.
inline constexpr uint32_t CALLBOSSDATA_REFRESH = 11;
inline constexpr uint32_t CALLBOSSDATA_OPEN_VIEW = 12;

inline constexpr uint32_t CALLBOSS_STATUS_NONE = 0;
inline constexpr uint32_t CALLBOSS_STATUS_CHALLENGE = 1;
inline constexpr uint32_t CALLBOSS_STATUS_AWARD = 2;

inline constexpr int kDreadLordWndTag = 4321;
inline constexpr int kDreadLordRankTag = 336;
inline constexpr int kDreadLordHelpBtnTag = 19991;
inline constexpr int kDreadLordListCap = 50;
inline constexpr int kDreadLordRankCap = 20;

struct stCallBossTypeInfo {
    uint32_t ucFlag = 0;
    uint32_t idBossType = 0, idCallBoss = 0, idLookFace = 0, idMapPhoto = 0;
    std::string szBossName;
    int64_t nAidNum = 0, nMaxAidNum = 0;
    int64_t dwCurLift = 0, dwMaxLift = 0, dwSupTime = 0;
    int64_t dwCostCurrency = 0;
    uint32_t idCostItemType = 0;
    int64_t nCostItemNum = 0, nLimitLev = 0, dwBattlePlanTime = 0;
    static stCallBossTypeInfo initWithStream(ZUDataTransStream& s);
};

struct stCallBossRankInfo {
    std::string szName;
    int64_t dwDamage = 0;
    static stCallBossRankInfo initWithStream(ZUDataTransStream& s);
};

struct stOtherCallBossInfo {
    uint32_t ucAwardFlag = 0;
    uint32_t idBossType = 0, idCallBoss = 0, idLookFace = 0, idMapPhoto = 0;
    int64_t nAidNum = 0, nMaxAidNum = 0;
    int64_t dwCurLift = 0, dwMaxLift = 0, dwSupTime = 0;
    std::string szName, szBossName;
    int64_t dwBattlePlanTime = 0;
    static stOtherCallBossInfo initWithStream(ZUDataTransStream& s);
};

class dreadLord : public Module {
public:
    void load() override;

    // ---- requests (a row's presses hand them the row's boss id or type, bound when it is filled)
    void sendRequestDreadLordMsg();
    void sendRequestDreadLordRankMsg(std::optional<uint32_t> idCallBoss);
    void sendRequestOtherDreadLordMsg();
    void sendRequestDreadLordRewardsMsg(uint32_t idCallBoss);
    void sendRequestDreadLordInviteFriendMsg();
    void onCallBossRebirihBtnClick(int answer);
    void ensureSendEnterDreadLordMsg(int answer);
    void sendOpenDreadLordMsg(uint32_t idBossType);
    void sendBuyTirednessMsg(int answer);

    // ---- replies
    void recvCallBossDataQuestBegin();
    void recvCallBossDataQuestEnd();
    void recvCallBossDataRankInfo();
    void recvCallBossDataOtherBegin();
    void recvCallBossDataOtherEnd();
    void recvCallBossDataCallBoss();
    void recvCallBossDataOtherAdd();
    void recvCallBossDataGetAward();
    void recvCallBossDataRefresh();
    void recvCallBossDataRebirih();
    void setOpenWndFlag();

    // ---- the window
    void showDreadLordWnd(int index);
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void wndClose();
    void multiTabAction();
    void addDreadLordDataList(int index);
    void upDateDreadLordList(int64_t header, int page);
    void sendEnterDreadLordMsg(uint32_t idCallBoss);
    void showMainBtn();
    void onClickMainBtn();
    void onClickExplainBtn();
    void onClickChests(uint32_t idBossType);
    void callBossBeginBattle();

    // ---- rows and rank panel
    void upDateDreadLordListItem(const stOtherCallBossInfo& rec, int page, size_t position);
    void recvListItemRefresh(int page, size_t position, uint32_t status, int64_t aid, int64_t cur, uint32_t idCallBoss,
                             int64_t maxLift, int64_t maxAid, const std::string& name);
    void prepareTimeOverAction(int page, size_t position, int64_t time, int state, uint32_t idCallBoss);
    void timeOverAction(int page, size_t position, int state, uint32_t idCallBoss);
    void showDreadLordRank();

    PartedList<stCallBossTypeInfo, &stCallBossTypeInfo::idCallBoss> m_dreadLord_mycallbossdata;
    PartedList<stOtherCallBossInfo, &stOtherCallBossInfo::idCallBoss> m_dreadLord_othercallbossdata;
    std::optional<std::vector<stCallBossRankInfo>> m_dreadLord_callbossrankdata;
    bool m_refresh_mycallbossdata_flag = false;
    bool m_refresh_othercallbossdata_flag = false;
    std::optional<int64_t> m_dreadLord_nSupTime;
    std::optional<int64_t> m_dreadLord_nCallBossNum;
    std::optional<int> m_now_index;
    std::optional<uint32_t> m_dreadLord_idCallBoss;
    std::optional<int> m_dreadLord_isOpenWndFlag;
    bool m_dreadLord_isOverFlag = false;
    int64_t m_reviveCost = 0;

    Screen m_screen{kDreadLordWndTag};

private:
    // One row's data, taken from either record.
    struct RowData;
    // The buttons of a drawn row, whose tags the fill changes: a redraw refills the rows already
    // drawn instead of building new ones.
    struct RowButtons {
        NodeRef<ZUButton> main, rank, reward;
    };
    std::vector<RowButtons> m_rowButtons[2];
    // The texts and pictures the rows share, looked up once a list.
    struct RowLook;
    static RowButtons buttonsOf(const NodePtr& row);
    static void resetRow(const NodePtr& row, const RowButtons& b, RowLook& look);
    void fillRow(const NodePtr& row, const RowData& d, int page, size_t position, bool ownActive, RowLook& look);
    void startRowCountdown(const NodePtr& row, const RowData& d, int page, size_t position, const RowLook& look);
    std::shared_ptr<ZUListBox> listOf(int page) const;
    NodePtr rowAt(int page, size_t position) const;
    void ownPart(bool last);
    void otherPart(bool last);
};

dreadLord* dreadLordModule();
// A new row of window 4321's lists (`dreadLord1`'s node), blank until filled.
NodePtr newDreadLordRow();
