// The exchange shops' reply handler and the wing shop (module `WingsShop`, window 11004).
//
// `recvMsg` is the one handler of _MSG_EXCHANGESHOP (8-bit sub-action): list parts 2 and ends 4
// are merged into the held list; an end of shop 9 goes to the treasure hunt with the record
// itself, any other end fills both tabs of the wing shop; 6 (a purchase with gold succeeded)
// tells the mall and the hunt pages; 10 hands its prize list to the hunt's reader.
// The held list starts afresh at the first part after a routed end, so a complete list handed
// on never takes the goods of a later one.
//
// Tag paths below window 11004:
//   1                   tab control: page 0 exchange tab (WingsShop1), page 1 gold tab (WingsShop2)
//   1-P-1               a tab's panel; 1-P-1-2 its goods box (paged), 1-P-1-3 its page dots
//   1-P-1-2-N-I         good I's cell on goods page N (eight a page); in it the purchase area and
//                       the picture (both tagged I), the price 5000 and the name
// Requests: B 2, I 6 at every opening; B 3 (exchange tab) or B 5 (gold tab), I shop type, I good
// type, S 1 on a confirmed purchase.
#pragma once

#include "layer/framework/exchange_shop.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kWingsShopWndTag = 11004;

class WingsShopModule : public Module {
public:
    void load() override;

    // ---- the exchange-shop list
    void recvMsg();
    void addGoodsInfo(const MSG_Info1& part);
    std::shared_ptr<MSG_Info1> getInfo() const { return m_goodsInfo; }

    // ---- the window
    void showTreasureHuntWnd();
    std::shared_ptr<ZUWindow> initControl();
    void init();
    void onClickedMultiPage(int, int) {}
    void releaseControl();

    Screen m_screen{kWingsShopWndTag};
    std::shared_ptr<MSG_Info1> m_goodsInfo = std::make_shared<MSG_Info1>();
    bool m_goodsRouted = false;  // the held list was handed on complete
};

// A tab of the wing shop: the exchange tab (goods paid with items) or the gold tab (paid in gold).
class WingsShopTab : public Module {
public:
    explicit WingsShopTab(bool gold) : m_gold(gold) {}
    void load() override {}

    struct Good {
        stExchangeGood good;
        bool isEnough = false;
    };
    struct GoodsInfo {
        std::optional<uint32_t> nType;
        std::string szShop;
        uint32_t ucAmount = 0;
        std::vector<Good> setExchangeGood;
    };

    std::shared_ptr<ZUDragNode> initControl();
    void seExchangeShopInfo();
    void onClickExchange(int index);
    void onClickSure(int button);
    void onClickShowTip(int index);
    void luaTipBuyReturn(int button);
    void showWingShopTip(uint32_t itemType);
    void releaseControl();

    bool isGold() const { return m_gold; }
    // Of this tab's kind: paid in gold on the gold tab, with items on the exchange tab.
    bool ofKind(const stExchangeGood& g) const;
    // What the hero holds to pay a good with (bag count of its cost item, or gold).
    int64_t heldFor(const stExchangeGood& g) const;

    GoodsInfo m_goodsInfo;
    std::optional<int> m_selectGoodPos, m_nSelectBuyPos;
    // The host's item tip of the good last shown (slot 888888 of the UI root): the host places
    // it, so the tab holds it by a handle of its own.
    NodeRef<ZUNode> m_tip;

private:
    std::shared_ptr<ZUPageScrollBox> goodsBox() const;
    void addCell(ZUNode& page, int index, double pageWidth);
    const bool m_gold;
};

class WingsShop1 : public WingsShopTab {
public:
    WingsShop1() : WingsShopTab(false) {}
};
class WingsShop2 : public WingsShopTab {
public:
    WingsShop2() : WingsShopTab(true) {}
};

