// The treasure-making board (module `treasure`, window 7021), the treasure messages and the state
// of both making boards, the treasure bag (window 11001) and the treasure merchant.
//
// _MSG_TREASURE (16-bit sub-action) is this module's: recvTreasureInfo is the type's one handler.
// Requests: ACTION_TREASURE_MADE u8 layer, u8 position; ACTION_TREASURE_MADEFAST u8 0, u32 layer,
// u32 position; the heavenly board's (layer/treasure/tian_bao.h) ACTION_TREASURE_MADE_SKY and
// ACTION_TREASURE_MADEFAST_SKY the same way. Replies: ACTION_TREASURE_SHOW and
// ACTION_TREASURE_SHOW_SKY u8 layer, u32 made-slot flags (bit p - 1 for position p), which the
// server pushes of its own accord; any other reply only takes the busy indicator down. A show reply
// cut short changes nothing.
// Further requests: _MSG_ITEM ITEMACT_SELL_TREASURE (nothing more: the server sells the surplus
// treasure scrolls) and _MSG_SHOP MSG_SHOP_SEND_GOODSINFO u32 10, u32 0, u32 0 (the merchant's
// goods); the host reads both replies.
//
// Tag paths: the board as layer/treasure/layered_board.h gives them ("7021-52"; 50 the merchant,
// 513 the bag). The bag: 11001-1 its rounded frame, holding 10 close, 2 the paged scroll box (page
// P from 0 holds cells 16P + 1 to 16P + 16, each a node tagged by its number holding the button of
// the same tag: "11001-1-2-0-1-1"; a filled button holds its count label and name label 2), 1000
// the page dots, 20 sell.
#pragma once

#include "host/game/bag.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/treasure/layered_board.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

inline constexpr uint32_t ACTION_TREASURE_MADE = 0;
inline constexpr uint32_t ACTION_TREASURE_SHOW = 1;
inline constexpr uint32_t ACTION_TREASURE_MADEFAST = 2;
inline constexpr uint32_t ACTION_TREASURE_MADE_SKY = 3;
inline constexpr uint32_t ACTION_TREASURE_SHOW_SKY = 4;
inline constexpr uint32_t ACTION_TREASURE_MADEFAST_SKY = 5;
inline constexpr uint32_t ITEMACT_SELL_TREASURE = 196;   // _MSG_ITEM
inline constexpr uint32_t MSG_SHOP_SEND_GOODSINFO = 7;   // _MSG_SHOP
inline constexpr uint32_t kTreasureMerchantGoods = 10;  // the first value of the merchant's request

inline constexpr int kTreasureWndTag = 7021;
inline constexpr int kTreasureBagTag = 11001;
inline constexpr int kTreasureBagFrameTag = 1;
inline constexpr int kTreasureBagCloseTag = 10;
inline constexpr int kTreasureBagBoxTag = 2;
inline constexpr int kTreasureBagDotsTag = 1000;
inline constexpr int kTreasureBagSellTag = 20;
inline constexpr int kBagCellsPerPage = 16;  // 4 rows of 4, also in the fragment bag
inline constexpr int kTreasureTopLayer = 5;  // the next-layer button stops here
inline constexpr uint32_t kTreasureScrollFirst = 3903002000;
inline constexpr uint32_t kTreasureScrollLast = 3903002999;
inline constexpr int kTreasureMerchantVersion = 340;  // the merchant and the secret-treasure tab
inline constexpr int kTreasureSaleVersion = 328;      // the sale needs a later client

// The made state of a layered board: the top layer (the one being made; those below are complete)
// and the made-slot flags of that layer. Both absent until the server's first show reply.
struct stTreasureMade {
    std::optional<uint32_t> ucLayer;
    std::optional<uint32_t> dwFlag;
    // Until the first show reply a board draws layer 1 with no slot made.
    uint32_t layer() const { return ucLayer.value_or(1); }
    uint32_t flags() const { return dwFlag.value_or(0); }
};
// The host's query of a board's state: the layer plus ten times the flags, in 64 bits (twelve made
// slots of layer 3 give 40953); 0 before the first show reply.
int64_t treasureStateAnswer(const stTreasureMade& made);
// Pages of a bag of `entries` cells, 16 a page: one more than the full pages (a bag of 16 has a
// second, empty page).
int64_t bagPagesFor(size_t entries);

class TreasureBoard : public Module {
public:
    void load() override;

    // ---- state; kept for the whole run
    stTreasureMade m_stTreasureMade;
    stTreasureMade m_stTianBaoMade;  // the heavenly board's, handed out by tianbaoINFO
    bool IS_SHOW_WND = true;         // the board may be opened by a tab
    std::optional<uint32_t> m_curLayer;
    std::optional<uint32_t> m_curPosition;
    std::vector<BagItem> mTreasureBagInfo;        // the first entry of each scroll type, in bag order
    std::map<int, uint32_t> mTreasureTagToId;      // cell number to scroll type

    // ---- the protocol
    void recvTreasureInfo();
    void sendMake();
    void onekey_sendMake();
    const stTreasureMade& tianbaoINFO() const { return m_stTianBaoMade; }
    void treasure_treasureIsMake();

    // ---- the board
    void showTreasureWnd();
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void wndCloss();
    void ControlOperating();
    void refreshFromState();  // the buttons and a whole redraw at the top layer
    void onClickTreasure(int tag);
    void onClickMake(int tag);
    void onClickMysticalBtn();
    void onClickTianBaoBtn();
    void onClickClose();
    void refreshWndAfterBuy();
    void setPliesNum();
    void setBright(bool complete);
    void setBtnImg();
    void setBtnName();
    void setHp(bool complete);
    void setLineImg(bool complete);
    bool getBright(int bit) const;
    bool isBright(int line) const;
    static bool isMake(uint32_t formulaType);

    // ---- the bag and the merchant (treasure_bag.cpp)
    void onClickTreasureBag();
    NodePtr createBagFrame(double width, double height, int page);
    NodePtr createBagNode(int cell);
    void onClickBagBtn(int tag);
    void onClickTreasurBagClose();
    void onClickClearBag();
    void openTreasureShop();

    // The board stacks as often as it is opened (the opener looks for no board standing); the bag
    // is refilled while it stands.
    Screen m_screen{kTreasureWndTag, Screen::Guard::Own};
    Screen m_bagScreen{kTreasureBagTag, Screen::Guard::Own};
};
