// The special-offer mall (module `VIPShop`, window 9100) and `ReadData`, the reading handler of
// _MSG_VIPSHOP (8-bit sub-action; the level-gift guide's listener on the type reads nothing).
//
// Requests: VIPSHOPACT_CLEAR (1) B case: a list (1 level, 2 daily, 3 VIP); VIPSHOPACT_BUY (3)
// I item type, B case, I limit, B day type. Replies: 1 a list part and 5 its last part (B case,
// B count, the goods), 4 a purchase's result, 6 the guide's gift bought, 7 B month, B day of the
// next refresh. Every last part opens the window or refreshes it.
//
// Tag paths below window 9100:
//   1                 tab control: page 0 level goods, 1 daily goods, 2 VIP goods; 998 and 999
//                     on it the refresh date
//   1-P-1             page P's panel; 1-P-1-1 its goods row; 1-P-1-1-I cell I, in it I its
//                     background button, I + 100 its icon, 201 day, 202 name, 203 and 204 the old
//                     and new price, 205 state, 666 the darkening
//   10                the gold; 1000 the purchase explanation
#pragma once

#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/shop/shop_parts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kVipShopWndTag = 9100;

class VIPShopModule : public Module {
public:
    void load() override;

    // ---- requests
    void SendOpenLevShop();
    void SendOpenDayShop();
    void SendOpenvipShop();
    void SendBuyLevGoods();
    void SendBuyDayGoods();
    void SendBuyvipGoods();

    // ---- replies
    void ReadData();
    static void SortLevGoods(std::vector<stVipGoods>& goods);

    // ---- the window
    void OpenVIPWnd();
    std::shared_ptr<ZUWindow> CreateVIPWnd();
    void UpdateWindow();
    void UpdatePage(std::optional<int> index);
    void CountDown(bool show);
    void tabPageSelected(int tag, int pageIndex);
    void onClickItemBuy(int index);
    void IsBuyReturn(int button);
    void onBtnItemInfo(int tag);
    void onDarkTip(int tag);
    void OnBtnBuyTip(int tag);
    void onVIPShopClose();

    // ---- the cells
    NodePtr CreateLEVPage();
    NodePtr CreateEveryPage();
    std::shared_ptr<ZUDragNode> CreateShopItemNode(int kind, int index);
    void SetDarkLayer(ZUNode& cell, ClickHandler handler = {});
    void UpdateItem(int tab, int index);

    // The pictures and texts every cell shows, resolved once a row.
    struct CellLook {
        std::string frame, pressed, itemTemp, placeholder, divider, gold, levelBadge, vipBadge;
        bool badgeStrip = false;
        std::string oldCaption, newCaption, bought, canBuy;
    };
    CellLook makeCellLook() const;

    // What decides a level cell's nodes (the rest is refilled in place): the digits of its badge
    // and prices, whether it is priced in digits and whether it is darkened.
    struct CellShape {
        int badgeDigits = 0, oldDigits = 0, newDigits = 0;
        bool priced = false, dark = false;
        bool operator==(const CellShape&) const = default;
    };
    // The level row drawn last: a list of the same shape refills its cells.
    struct DrawnRow {
        NodeRef<ZUNode> panel;
        int vipMark = 0;
        std::vector<CellShape> shapes;
    };
    DrawnRow m_levRow;
    std::vector<CellShape> levShapes() const;
    bool refillLEVPage(ZUNode& page);
    bool refillShopItemNode(ZUNode& cell, int index);

    struct Purchase {
        uint32_t idItemType = 0;
        uint32_t ucType = 0;
        std::optional<uint32_t> nLimitLev, ucDayType;
    };

    Screen m_screen{kVipShopWndTag};
    AnswerInFlight m_pageAsked;  // a tab's goods, asked while the window stands
    std::vector<stVipGoods> m_stLevGoods, m_stDayGoods;
    bool m_isMsgEnd = false;
    std::optional<uint32_t> m_date_moon, m_date_day;
    int vip_mark = 0;
    std::optional<int> m_nCurSelectedPageIndex, m_nCurItemIndex;
    std::optional<Purchase> m_stCurItem;
    bool m_isGuidePointFlg = false;
    std::optional<CellLook> m_look;  // while a row is built

private:
    void sendBuy(uint32_t ucType);
    void readList(ZUDataTransStream& s, uint32_t ucType);
    const stVipGoods* goodOfTab(int index) const;
};
