// The general mall (module `allshop`, window 12014) and its daily exchange (`NewEveryDayExChange`).
//
// Three pages, each with its tabs down the left edge: page 0 the gold goods of the host's goods
// table, page 1 the special offers (daily, daily exchange, level, VIP), page 2 the exchanges
// (items, wings, gifts). A tab of shop type 1 to 3 draws at once; 4 to 9 ask their list on
// _MSG_SUPERSHOP (8-bit sub-action), whose parts gather until an end draws them; 10 is closed.
// `ReadData` is the one handler of _MSG_SUPERSHOP. Purchases: gold goods on _MSG_SHOP
// MSG_SHOP_BUY (types 1, 3) or _MSG_EXCHANGESHOP 5 (type 2), offers on _MSG_VIPSHOP 3, exchanges
// on _MSG_EXCHANGESHOP 3.
//
// Tag paths below window 12014:
//   1                 tab control; 1-P page P
//   1-P-1             page P's frame: 5 money, 6 gold, 7 refresh date, 8 the date's caption,
//                     50-53 tab buttons, 2 the goods box (paged), 3 its page dots
//   1-P-1-2-N-I       good I's cell on box page N (eight a page): 400 + I its buy area,
//                     500 + I its tip button over the item frame
//   1-1-1-9985        the daily-offer cards; 1-1-1-9986 the daily-exchange cards
// The level-gift guide lays its pointer 10003 and purchase button 37777 on the window itself.
#pragma once

#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/shop/shop_parts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

inline constexpr int kMallWndTag = 12014;

// A good of the mall's exchange tabs (_MSG_SUPERSHOP 2, 3, 20 to 25).
struct stallshopdhgoodsAttr {
    uint32_t idGoodType = 0;
    uint32_t dwCost = 0;
    uint32_t usPosition = 0;
    uint32_t usCostNum = 0;
    uint32_t idGood = 0;  // sent back in its purchase
    static stallshopdhgoodsAttr initWithStream(ZUDataTransStream& s);
};

// A gold good: the item type of a goods-table entry.
struct MallGoldGood {
    uint32_t id = 0;
};

using MallGood = std::variant<MallGoldGood, stallshopthgoodsAttr, stallshopdhgoodsAttr>;

// The result of a special-offer purchase, as the special-offer handler reads it.
struct VipShopBuyResult {
    uint32_t ucType = 0;
    uint32_t idItemType = 0;
    uint32_t nLimitLev = 0;
    uint32_t ucDayType = 0;
    uint32_t ucState = 0;
};

// The daily-exchange data (_MSG_SUPERSHOP 26).
struct stEveryDayChange {
    uint32_t ucBuyType = 0;  // 1 yesterday's, 2 today's
    uint32_t ucBuyFlag = 0;  // 1 can be bought
    uint32_t idItemtype = 0;
    uint32_t dwCostType = 0;
    uint32_t dwCostNum = 0;
    static stEveryDayChange initWithStream(ZUDataTransStream& s);
};
struct stEveryDayExChange {
    uint32_t dwCurrency1 = 0;
    uint32_t dwToken = 0;
    uint32_t dwTalentDan = 0;
    std::vector<stEveryDayChange> goods;
};

class AllShop : public Module {
public:
    void load() override;

    // ---- entries
    void showWnd();
    void allshop_activity();
    void allshop_newLevelGife();
    void allshop_newLevelGife_Succeed();
    void allshop_refreshEmoneyShop();

    // ---- the window, pages and tabs
    std::shared_ptr<ZUWindow> initControl();
    // Opens the window (built only when it can open); false when it did not.
    bool openWnd();
    void init();
    void ChooseMultiPage(int tag, int page);
    void setonClickedMultiPage(int buttonTag);
    void onClickedMultiPage(int tab, int page);
    std::optional<int> getshoptype() const;
    void releaseControl();

    // ---- replies
    void ReadData();
    void RecvsucessDataEnd(const VipShopBuyResult& result);
    void RecvdhsucessData();

    // ---- the grid and purchases
    void makeGoldList(uint32_t goodsType);
    void goods_rank();
    void exchange_Tip(int tag);
    void onClickbuy(int tag);

    Screen m_screen{kMallWndTag};
    std::optional<int> m_index;
    int m_tag = 0;
    std::optional<int> m_buy_tag;
    std::vector<MallGood> m_allshop_end;
    bool m_goldList = false;  // m_allshop_end is the gold list of the host's goods table
    std::vector<MallGood> m_allshop_table;
    uint32_t m_month = 0, m_day = 0;

private:
    NodePtr currentPageNode() const;
    void setGoldLabel();
    void installPageHandler();
    void fillGrid(ZUPageScrollBox& box);
    NodePtr newCell(int index, double pageWidth);
    // The pictures every cell shows, resolved once a grid (the resources keep the paths).
    struct CellLook {
        const std::string *frame = nullptr, *gold = nullptr, *strike = nullptr;
        std::string vipLimit, levelLimit;
        std::vector<std::pair<uint32_t, const std::string*>> icons;  // by item icon
        const std::string& icon(uint32_t id);
    };
    std::optional<CellLook> m_look;  // while a grid is built
    NodePtr everydayMultiPage();
    void buyGold(const MallGoldGood& good, int shopType);
    void buyOffer(const stallshopthgoodsAttr& good, int shopType);
    void buyExchange(const stallshopdhgoodsAttr& good);
};

class NewEveryDayExChange : public Module {
public:
    void load() override {}
    void RecvEveryDayExChange(ZUDataTransStream& s);
    NodePtr everydayMultiPage();
    void onClickBuy(int tag);
    void onSure(int button);

    std::optional<stEveryDayExChange> m_allshop_end;
    std::optional<int> m_tag;
};

// Called by the exchange shops' handler on a purchase with gold: the mall's gold label follows.
void allshop_RecvdhsucessData();
// Called by the special-offer handler with every purchase result.
void allshop_RecvsucessDataEnd(const VipShopBuyResult& result);
