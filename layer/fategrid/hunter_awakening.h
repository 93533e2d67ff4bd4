// The awakening window (module `Hunter2`, window 6006): five hunting masters, of which the one the
// server lit takes a press and awakens a fate grid into the temporary fate-grid bag for money; the
// fast, one-key and ingot awakenings; the first sixteen places of the temporary bag as cells, in
// which fate grids are swallowed (all at once, or one into another by a drag) and picked up.
//
// Requests (senders of module Hunter): _MSG_HUNTER ACTION_HUNT_NORMAL u8 0, u8 master 1-5 (6 the
// ingot awakening); ACTION_HUNT_FAST; ACTION_HUNT_EATFAST u8 0, u32 1; ACTION_HUNT_LIMIT_FAST; and
// _MSG_ITEM ITEMACT_MOVE (a drag between two cells) and ITEMACT_TMPBAG_PICKUP u32 id, u8 0.
// Replies: none of its own; module Hunter hands on the lit-master masks (reply 0) and the one-key
// swallow (reply 3), the host calls Hunter2_addHunter, Hunter2_deleteItem, Hunter2_setChangeItemId
// and Hunter2_clearTmpHunterBag by name, and the pick-up's reply comes as the sub-message
// LuaData_ITEMACT_TMPBAG_PICKUP.
//
// Tag paths from the UI root:
//   6006-10003                background       6006-4, 6006-6, 6006-10008  money, crystals, ingots
//   6006-10002, -10005, -10007 the currency icons   6006-9  the shop
//   6006-22 ... 6006-37       the cells (places 500 to 515): a drawn cell holds drag node C (its own
//                             tag), which holds icon 1 with the tip button C + 2000
//   6006-122 ... 6006-137     flying nodes of a swallow (cell + 100)
//   6006-10018, -10016, -10017, -20   fast awakening, one-key awakening, one-key swallow, back
//   6006-10 ... 6006-14       the masters 1 to 5; 6006-10021 the ingot awakening, 6006-10050 its
//                             first-time mark
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct BagItem;

inline constexpr int kHunterGetWndTag = 6006;
inline constexpr int kHunterGetFirstCell = 22;
inline constexpr int kHunterGetLastCell = 37;
inline constexpr int kHunterGetTipBase = 2000;   // + cell: the tip button
inline constexpr int kHunterGetFlyBase = 100;    // + cell: the flying node
inline constexpr int kHunterGetFirstMaster = 10;  // buttons 10 to 14
inline constexpr int kHunterGetMasters = 5;
inline constexpr int kHunterGetShopBtnTag = 9;
inline constexpr int kHunterGetBackBtnTag = 20;
inline constexpr int kHunterGetFastBtnTag = 10018;
inline constexpr int kHunterGetOneKeyBtnTag = 10016;
inline constexpr int kHunterGetEatFastBtnTag = 10017;
inline constexpr int kHunterGetEmoneyBtnTag = 10021;
inline constexpr int kHunterGetFirstMarkTag = 10050;
inline constexpr int kHunterGetBackgroundTag = 10003;
inline constexpr int kHunterGetMoneyIconTag = 10002, kHunterGetMoneyTag = 4;
inline constexpr int kHunterGetCrystalIconTag = 10005, kHunterGetCrystalTag = 6;
inline constexpr int kHunterGetEmoneyIconTag = 10007, kHunterGetEmoneyTag = 10008;
inline constexpr int kHunterGetIconTag = 1;

// What the checks compare.
inline constexpr size_t kHunterGetCapacity = 16;      // normal, one-key and ingot awakenings
inline constexpr size_t kHunterGetFastCapacity = 14;  // the fast awakening
inline constexpr uint32_t kHunterFastCost = 2000000;
inline constexpr int kHunterVipLevel = 5;
inline constexpr int kHunterEmoneyPrice = 200;
inline constexpr double kHunterArrivalSeconds = 0.01;
inline constexpr double kHunterFlightSeconds = 1.0;

// Opens the awakening window unless it is open, lighting the master of the mask.
void Hunter2_showHunterGetWnd(std::optional<uint32_t> mask);
// A mask received while the window is open: shown at the next arrival tick.
void Hunter2_sendEffectAll(uint32_t mask);
// The currency labels, the held count and the held fate grids in empty cells.
void Hunter2_refreshHunterTmpBag();

class Hunter2 : public Module {
public:
    void load() override;

    void Hunter2_showHunterGetWnd(std::optional<uint32_t> mask);
    std::shared_ptr<ZUWindow> initControl(uint32_t firstAwakeningFlag);
    // The window for the fate-grid module's first-awakening flag, with its title.
    std::shared_ptr<ZUWindow> buildHunterGetWnd();
    void releaseControl();
    void Hunter2_refreshHunterGetWnd(std::optional<uint32_t> mask);
    void Hunter2_sendEffectAll(uint32_t mask);
    void Hunter2_refreshHunterTmpBag();
    void Hunter2_refreshMoney();
    void Hunter2_saveItem();
    void eventForButton();

    // ---- host calls by name (the item id comes in LuaReCall's uID)
    void Hunter2_addHunter(uint32_t id);
    void Hunter2_deleteItem(uint32_t id);
    void Hunter2_clearTmpHunterBag();
    void Hunter2_setChangeItemId();

    // ---- presses
    void onHuntNormalBtnClick(int tag);
    void onFastHuntBtnClick();
    void onHuntFastBtnClick();
    void onReturnBtnClick();
    void onClickHunterEmoney(int button);
    void onHuntEatFastBtnClick();
    void onHunterShopBtnClick();
    void onHuntGetFastBtnClick();
    void onImageBtnClick(int tag);
    void onGetBtnClick(int button);
    void setSelectorOnDragEnd(int tag, double x, double y);
    void Hunter2_oneKeyAwakenNow();
    void showMoneyShortTip();
    // Its OK: both windows go and the coin window opens.
    void onMoneyShortOk();
    void showVipTip(const std::string& text);
    void sendFastHuntMsg();
    void sendHunterGetInfo(uint32_t idItem);
    void recvAddHunterItemToBag();

    // ---- arrivals and removals
    void Hunter2_countFrendTime();
    void Hunter2_deleteItemByTag(int cell);
    void Hunter2_deleteItemByTag1(int cell);
    void Hunter2_oneKeyToMake(int cell, const BagItem& item);
    void actionMoveEnd();
    void drawCell(int cell, const BagItem& item);
    // The held list without the fate grids the host no longer holds; the count follows it.
    void pruneHeldList();
    static int cellOf(const BagItem& item);

    // ---- state
    std::vector<uint32_t> m_tableItem;
    size_t m_countTmpBagHunter = 0;
    std::deque<uint32_t> m_tableAllItem;
    std::deque<uint32_t> m_effectAll;
    Timer m_arrivalTimer;  // drains the arrivals, one a step
    bool m_oneKeyGetHunterFlg = false;
    bool m_actionMoveFlg = false;
    std::vector<int> m_removeTable;
    std::map<int, uint32_t> m_tipTableItem;
    std::optional<uint32_t> m_curIdItem;
    bool m_isFirstTimeClick = true;

    Screen m_screen{kHunterGetWndTag};
};
