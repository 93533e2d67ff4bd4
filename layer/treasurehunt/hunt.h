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

#include "host/game/tables.h"
#include "host/kit/item_tip.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/partner/partner.h"
#include "layer/treasurehunt/treasurehunt.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <optional>
#include <vector>

inline constexpr int kHuntWndTag = 11002, kMoreRewardWndTag = 14000, kGiftBagsWndTag = 14033, kHuntBagWndTag = 11005;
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
    // The same, the entry of the exchange page's second panel.
    void showRoleInfoWnd2(bool showButton = false) { showRoleInfoWnd(showButton); }
    void onClikcMoreRewardBtn();
    std::shared_ptr<ZUWindow> initMoreRewardWnd();
    void showTipMoreReward(int tag);

    Screen m_screen{kHuntWndTag};
    Screen m_more{kMoreRewardWndTag};
    std::vector<stPartnerInfo> m_roleInfo;
    std::vector<stMoreRewardInfo> m_MoreRewardInfo;
    uint32_t m_ismkt = 0, m_ismkt2 = 0;

private:
    void buildHuntPage(const NodePtr& page);
    void buildExchangePage(const NodePtr& page);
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

// One find of the hunt history and of the ticker: the finder's name and the item found.
struct stWorldEntry {
    std::string szName, szItemName;
    static stWorldEntry initWithStream(ZUDataTransStream& s);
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
    void showHistory();
    void showWorldMsg();
    void delayTimeShow();
    void ShowBuldGiftBagWnd();
    std::shared_ptr<ZUWindow> initGiftBagWnd();
    void releaseHistory();

    // ---- the spin
    void startHunt();
    void enable(bool active);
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
    int64_t m_huntEnd = 0, m_realHuntEnd = 0;  // the stop position the server gives (any 32-bit value)
    std::vector<uint32_t> m_huntRlt;
    // The page's timers, owned by the hub's window it stands in.
    Timer m_spinTimer;    // the spin and its slowing down
    Timer m_effectTimer;  // the prize effect

    std::vector<stWorldEntry> m_worldInfo;  // the history gathered
    std::deque<stWorldEntry> m_scrollInfo;  // the ticker's waiting finds, oldest first
    Timer m_scrollTimer;  // the ticker's next line
    Screen m_giftBags{kGiftBagsWndTag};

private:
    // Starts a timer of the page on the hub's window: it goes when that window closes.
    template <auto Fn>
    void every(Timer& timer, double seconds);
    template <auto Fn>
    void after(Timer& timer, double seconds);
    void takeCounts(const stTreasureHunt1& r);
    void light();
    bool countStep();  // false: the spin gave up
    void giveUp();
    void setSlotFrame(int64_t slot, bool lit);
    void huntWith(uint32_t count);
    void moneyHunt();
};

template <auto Fn>
void TreasureHunt1Module::every(Timer& timer, double seconds) {
    if (auto* hub = layerModule<TreasureHuntModule>()) hub->m_screen.every<Fn>(timer, seconds);
}
template <auto Fn>
void TreasureHunt1Module::after(Timer& timer, double seconds) {
    if (auto* hub = layerModule<TreasureHuntModule>()) hub->m_screen.after<Fn>(timer, seconds);
}

// One item of the hunt bag as the server sends it; an id of 0 ends the record after its 4 bytes.
struct stItemInfo {
    struct Gem {
        uint8_t ucPos = 0;
        uint32_t idType = 0;
    };
    struct Attr {
        uint32_t nAttrType = 0, nAttrData = 0;
    };
    uint32_t id = 0, idType = 0, idKeeper = 0;
    uint16_t usAmount = 0;
    uint8_t ucPosition = 0;
    uint16_t usPlace = 0;
    uint32_t nBinding = 0;
    uint16_t usUpLev = 0;
    std::vector<Gem> gems;
    uint32_t dwMarkGroup = 0, dwMarkExp = 0, dwData1 = 0, dwData2 = 0;
    std::vector<Attr> attrs;
    static stItemInfo initWithStream(ZUDataTransStream& s);
};

// The hunt bag 11005 (a tag the secret treasure's rob window shares): the server's copy of the
// bag's 32 places 700 to 731, kept for the run, and its window.
//   2        the panel;  2-3 the slot area with slots 2-3-1 .. 2-3-32 (place 699 + n)
//   2-15     take all;   2-16 tidy;   2-17 the count label
class TreasureHunt3Module : public Module {
public:
    struct Entry {
        stItemInfo itemInfo;
        std::optional<ItemInfoRecord> itemtypeInfo;
        static uint32_t idOf(const Entry& e) { return e.itemInfo.id; }
    };

    void load() override;

    void showTreasureHuntWnd();
    std::shared_ptr<ZUWindow> initControl();
    void init();
    void releaseControl();
    void recvHuntBagInfo();
    void onClikcHuntBagNode(int slot);
    void onClickGetItemBtn(int button);
    void onClikcGetAllItem();
    void onClikcCleanUp();
    void addItems(std::vector<stItemInfo> pushed);
    void delItem(uint32_t id);
    void tidyItem(uint32_t id, uint32_t place);
    void showBag();
    void clearBag();
    void setBagItemNum();
    size_t getBagItemNum() const { return m_treasureHuntBagInfo.size(); }
    uint32_t getNumberBULB() const { return m_NumBULB; }
    void bagCleanUpCom();
    void itemGetCom();

    Screen m_screen{kHuntBagWndTag, Screen::Guard::Own};
    // The items as pushes bring them and drops and tidies find them by item id.
    PartedList<Entry, &Entry::idOf> m_treasureHuntBagInfo;
    std::optional<uint32_t> m_curClick;
    uint32_t m_NumBULB = 0;  // the bulbs the bag holds, kept as items come, change and go

private:
    static bool isBulb(const Entry& e) { return e.itemtypeInfo && e.itemInfo.idType == BULB_ID; }
};

// The exchange page, page 1 of window 11002 (its content node 1):
//   3, 4     the prize panels of prize records 1 and 2: 90 background, 91 platform, 26 / 28
//            exchange, 25 / 29 the partner's touch area, 8866 the partner, 27 / 30 the prize item,
//            5000 (panel 3) the shop's partner cost line
//   10       the goods, in columns 1, 2 ... of two cards tagged by the good's number
//   21, 51, 22, 23   the lamp icon, its box, the lamps held and the hint
class TreasureHunt2Module : public Module {
public:
    void load() override;

    NodePtr getHuntPage() const;
    NodePtr initControl();
    void init(const NodePtr& root);
    void updataButton();
    void seExchangeShopInfo();
    void seExchangeShopRoleInfo();
    void setBulbNum();
    void refreshShopInfo();
    void recvMsg(const std::shared_ptr<MSG_Info1>& list);
    void releaseControl();
    void showRoleAct(int panelTag);

    void onClickExchange(int i);
    void onClickSure(int answer);
    void onClickShowTip(int i);
    void luaTipBuyReturn(int button);
    void showTipReward();
    void showTipReward2();
    void onClikcRoleBtn(int tag);
    void onClikcRoleBtn2(int tag);
    void onClickExchangeRole(int tag);
    void onClickExchangeRole2(int tag);
    void onClickSureForRole(int answer);
    void showExchangeWnd(int tag);
    void sendExchangeMsg();
    void sendExchangeMsg2();
    void close();
    void showBorrowErrorMsg();

    std::shared_ptr<MSG_Info1> m_ShopInfo;  // the shops' held record itself
    std::vector<stExchangeGood> m_RoleShopInfo;
    std::vector<bool> m_isEnough;  // by good, as affordable when the goods were laid out
    std::optional<int> m_nSelectBuyPos, m_selectGoodPos;
    std::optional<std::vector<stMoreRewardInfo>> m_RewardInfo;
    uint32_t m_itemID = 0, m_itemID2 = 0;
    std::optional<ItemInfoRecord> m_FirstRewardInfo, m_SecondRewardInfo;
    Overlay m_tip{ItemTipWindow::kTag, Screen::Guard::None};  // a good's tip, with its exchange button

private:
    const stExchangeGood* good(int i) const;
    void exchangeRole(size_t k);
};

// The honour hunt's entries: a remembered cost that nothing sets, and the free-hunt title.
class TreasureHunt4Module : public Module {
public:
    void load() override;
    void setRechargeInfo(const MSG_Info1* list);
    void resh_btn();
    uint32_t m_RechargeCost = 0;
};
