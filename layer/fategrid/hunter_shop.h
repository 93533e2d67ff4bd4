// The fate-grid shop (module `Hunter1`, window 6005) and its layout builders: `Hunter3` the
// exchange page's frame, `Hunter5` the resolve page's frame, `Hunter4` one cell of either.
//
// Page 0 (exchange) lists the goods of the special-goods table whose type is 405, priced in life
// crystals; a good's button sends the exchange request at once: _MSG_UNNAMED_1601 u16 3, u8 0
// (this shop), u32 405, u32 the good's item type, u32 1. Page 1 (resolve) lists the unworn fate
// grids of item types 1800000000 to 1811000000 whose quality digit is 8, 9 or 0 (yields 1, 8 and
// 100); a fate grid's button asks "str3246" and a yes resolves it (_MSG_HUNTER ACTION_HUNT_SPLIT).
// Both pages hold 2 x 6 cells a table, as many tables as their list needs.
//
// Tag paths from the UI root (below the window, the same without "6005-"):
//   6005-1                    the page set: page 0 exchange, page 1 resolve; a page's frame is 1
//   6005-1-P-1-20 / -10020    the page's panel (20 exchange, 10020 resolve): 1 its paged grid box,
//                             tables 0, 1, 2; 1988 the empty-list label
//   6005-1-P-1-23-25          the page label      6005-1-P-1-10007, -10008  previous, next
//   6005-1-P-1-10022          the hint text box
//   6005-2, 6005-3            the life-crystal balance and its icon
//   ...-T-C-1                 cell C (0-11) of table T: 1 the frame (icon, tip button), 2-5 the
//                             price or yield, 3 the action button, 4 the crystal icon, 6 the name
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

inline constexpr int kHunterShopWndTag = 6005;
inline constexpr int kHunterShopPagesTag = 1;
inline constexpr int kHunterShopBalanceTag = 2;
inline constexpr int kHunterShopIconTag = 3;
inline constexpr int kHunterShopFrameTag = 1;  // a page's content under its page node
inline constexpr int kHunterShopPanelTag = 20;
inline constexpr int kHunterResolvePanelTag = 10020;
inline constexpr int kHunterShopBoxTag = 1;
inline constexpr int kHunterShopEmptyTag = 1988;
inline constexpr int kHunterShopPlateTag = 23;
inline constexpr int kHunterShopLabelTag = 25;
inline constexpr int kHunterShopUpTag = 10007;
inline constexpr int kHunterShopDownTag = 10008;
inline constexpr int kHunterShopHintTag = 10022;
inline constexpr int kHunterCellTag = 1;  // a cell's layout in its table cell
inline constexpr int kHunterCellFrameTag = 1;
inline constexpr int kHunterCellPlateTag = 2;
inline constexpr int kHunterCellPriceTag = 5;
inline constexpr int kHunterShopCellButtonTag = 3;
inline constexpr int kHunterCellCrystalTag = 4;
inline constexpr int kHunterCellNameTag = 6;
inline constexpr uint32_t kHunterGoodsType = 405;
inline constexpr int kHunterShopCells = 12;
inline constexpr int kHunterShopColumns = 6;
inline constexpr uint32_t kHunterShopSubAction = 3;  // the exchange, in the 1601 request
inline constexpr uint32_t kHunterShopSelector = 0;   // this shop

// Opens window 6005 unless it is open: the resolve page in front for true, else the exchange page.
void Hunter1_showHunterShopWnd(bool isCanResolve);
// The balance label, and the resolve page built again from the bag; nothing while the window (or
// its resolve page) is absent.
void Hunter1_refreshMoney();
void Hunter1_refreshCanResolveHunterToShop();

// The frame of the exchange page (Hunter3) and of the resolve page (Hunter5).
class HunterPageFrame : public Module {
public:
    void load() override {}
    // The frame's root, unattached: panel (20 or 10020), page plate and label, the two page
    // buttons and the hint text box.
    NodePtr initControl();
    void releaseControl();

protected:
    explicit HunterPageFrame(int panelTag) : m_panelTag(panelTag) {}

private:
    int m_panelTag;
    NodeRef<ZUNode> m_panel, m_label, m_hint;
};

class Hunter3 : public HunterPageFrame {
public:
    Hunter3() : HunterPageFrame(kHunterShopPanelTag) {}
};

class Hunter5 : public HunterPageFrame {
public:
    Hunter5() : HunterPageFrame(kHunterResolvePanelTag) {}
};

// One cell of either page; `resolve` picks the resolve caption of its button.
class Hunter4 : public Module {
public:
    void load() override {}
    NodePtr initControl(bool resolve);
};

class Hunter1 : public Module {
public:
    void load() override;

    void Hunter1_showHunterShopWnd(bool isCanResolve);
    void Hunter1_refreshMoney();
    void Hunter1_refreshCanResolveHunterToShop();
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void wndCloss();

    void onClickedMultipage(int pageIndex);
    void addShopHunter();
    void addPageItemToShop(const NodePtr& frame, int startPage);
    void addCanResolveHunter();
    void onBuyBtnClick(int itemType);
    void onDropBtnClick(int tag);
    void onTwoClickDropBtn(int button);
    void onImageBtnClickBagItem(int tag);
    void onImageBtnClick(int itemType);
    // Page turns of the resolve page (page 1) and the exchange page (page 0), and the swipes.
    void onClickUpPage();
    void onClickDownPage();
    void onClickUpPageOne();
    void onClickDownPageTwo();
    void onScrollToPreviousPage();
    void onScrollToNextPage();

    // ---- state, reset at close
    std::optional<uint32_t> m_tmpHunterId;
    std::map<int, uint32_t> m_splitTableItem;
    std::map<int, uint32_t> m_tipTableItem;

    Screen m_screen{kHunterShopWndTag};

private:
    NodePtr pageFrame(int page) const;
    void turnPage(int page, int step);
};
