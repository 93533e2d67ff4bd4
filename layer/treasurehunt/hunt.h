// The treasure hunt's modules: the hub window 11002 (`TreasureHunt`) and its hunt page with the
// spin (`TreasureHunt1`).
//
// Tag paths below window 11002:
//   1                  the tab control; its pages 500 (hunt) and 1000 (exchange), each with its
//                      content node tagged 1
//   1-500-1-2-(n+3)    prize slot n of the ring (n 1 to 10 around it, 11 the grand prize)
//   1-500-1-3          the left panel: 3-20 rules, 3-26 more rewards, 3-27 lamp gift bags (and the
//                      first featured reward), 3-28 the second one, 3-998 the lamps held
//   1-500-1-15/16/17   one, ten and fifty hunts; 30 the money hunt; 80 history; 55 the hunt bag;
//                      22 the gold, 24 the gold keys held; 350 the ticker
// Window 14000 lists every prize good: 190 its panel, 192 the list, 99 the close button, 99 + n
// the icon of row n.
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/partner/partner.h"
#include "layer/treasurehunt/treasurehunt.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

inline constexpr int kHuntWndTag = 11002, kMoreRewardWndTag = 14000;
inline constexpr uint32_t KEY_ID = 3901000020, BULB_ID = 3901000021, kFeaturedPartnerType = 1001301;

class TreasureHuntModule : public Module {
public:
    void load() override;

    void sendHuntWndReq();
    void showTreasureHuntWnd();
    std::shared_ptr<ZUWindow> initControl();
    void init();
    void onClickedMultiPage(int tag, int index);
    void releaseControl();
    void sendMoreRewardMsg();
    void recvMoreRewardInfo(ZUDataTransStream& s);
    void recvRoleInfo(ZUDataTransStream& s);
    const std::vector<stPartnerInfo>& getRoleInfo() const { return m_roleInfo; }
    // The prize list, or null while it has no first record.
    std::vector<stMoreRewardInfo>* rewardInof() { return m_MoreRewardInfo.empty() ? nullptr : &m_MoreRewardInfo; }
    bool isMKT() const { return m_ismkt == kFeaturedPartnerType; }
    bool isMKT2() const { return m_ismkt2 == kFeaturedPartnerType; }
    void showRoleInfoWnd(bool showButton = false);
    void onClikcMoreRewardBtn();
    void showTipMoreReward(int tag);

    Screen m_screen{kHuntWndTag};
    Screen m_more{kMoreRewardWndTag};
    std::vector<stPartnerInfo> m_roleInfo;
    std::vector<stMoreRewardInfo> m_MoreRewardInfo;
    uint32_t m_ismkt = 0, m_ismkt2 = 0;

private:
    void buildHuntPage(const NodePtr& page);
};

// One prize of the hunt info (17) and of a hunt result (18).
struct stHuntPrize {
    uint32_t idItemtype = 0, nNum = 0, nPosition = 0;
    static stHuntPrize initWithStream(ZUDataTransStream& s);
};
// The hunt info and the hunt result share this layout.
struct stTreasureHunt1 {
    uint32_t nTen = 0, nFifty = 0, nOne = 0;
    std::vector<stHuntPrize> prizes;
    uint32_t nOneUseMoney = 0;
    // None when the record is cut anywhere.
    static std::optional<stTreasureHunt1> read(ZUDataTransStream& s);
};

class TreasureHunt1Module : public Module {
public:
    void load() override;

    // ---- the page
    NodePtr initControl();
    void init(const NodePtr& root);
    void updataButton(const NodePtr& root);
    void updateNumberQXD();
    void setEmoney();
    void setKey();
    void chgTreasureHuntBtn();
    void setRechargeInfo(const MSG_Info1* list);
    void releaseControl();
    NodePtr getHuntPage() const;
    NodePtr getHuntNode() const;

    // ---- replies
    void recvHuntWndInfo(ZUDataTransStream& s);
    void recvHuntRltInfo(ZUDataTransStream& s);

    // ---- presses
    void onClikcItemBtn(int tag);
    void onClikcHuntBtn(int tag);
    void onClikcRoleBtn(int tag);
    void onClikcInfoBtn();
    void onClikcHuntBag();
    void onClikcNil() {}
    void showTipReward();
    void showTipReward2();
    void startHuntOne(int button);
    void startHuntTen(int button);
    void startHuntFifty(int button);
    void startHuntMoney(int button);
    void sendStartHuntMsg(uint32_t count);
    void sendStartMoneyHuntMsg();

    // ---- history, ticker and lamp gift bags
    void onClikcHistoryBtn();
    void recvMsg(ZUDataTransStream& s, uint32_t sub);
    void ShowBuldGiftBagWnd();
    void releaseHistory();

    // ---- the spin
    void startHunt();
    void enable(bool on);
    void clearHuntRlt();
    void showHuntRlt();
    void conspeed();
    void readyToReduce();
    void reducespeed();
    void moveToCenterPrice();
    void showGetPriceEffect();
    void priceMoveEnd();

    std::map<uint32_t, uint32_t> mTreasureItem;  // ring position -> icon number
    std::optional<stTreasureHunt1> m_huntWndInfo;
    uint32_t m_HuntCount0 = 0, m_HuntCount1 = 0, m_HuntCount2 = 0, m_HuntCount3 = 0;
    uint32_t m_RechargeCost = 0;
    std::vector<stMoreRewardInfo> m_RewardInfo;
    uint32_t m_itemID = 0, m_itemID2 = 0;

    int m_Value = 1;
    double m_speed = 0.1;
    int m_rollCount = 0;
    bool m_isNeedStop = false;
    int m_huntEnd = 0, m_realHuntEnd = 0;
    std::vector<uint32_t> m_huntRlt;
    int m_timeID = 0, m_actID = 0;

private:
    void takeCounts(const stTreasureHunt1& r);
    void light();
    bool countStep();  // false: the spin gave up
    void giveUp();
    void setSlotFrame(int slot, bool lit);
    void schedule(int& id, void (TreasureHunt1Module::*fn)(), double seconds, bool once);
    void cancel(int& id);
    void huntWith(uint32_t count);
    void moneyHunt();
};
