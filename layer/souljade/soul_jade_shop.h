// The soul-jade shop (module `SoulJade1`, window 4202; layout builders `SoulJade2` the exchange
// panel, `SoulJade4` the decompose panel, `SoulJade3` a cell): buy jades with divine jade (type
// 1601 sub-action 3: u8 1, u32 450, u32 item type, u32 1), break bag jades up (_MSG_ITEM_SOUL 4),
// and the divine-jade balance (_MSG_ITEM_SOUL 5).
//
// Tag paths below the window: 1 divine-jade icon, 2 tabs (0 exchange, 1 decompose), 3 balance;
// below a tab's page node 1 the panel, 1-20-1 (exchange) or 1-1-1 (decompose) the grid box with
// tables 0 and 1 of cells 0-11; in a cell's panel 1 icon frame, 2-5 price, 3 action button;
// 23-25 the page label.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/souljade/soul_jade_protocol.h"

#include <cstdint>
#include <memory>
#include <optional>

inline constexpr int kSoulJadeShopTag = 4202;
inline constexpr uint32_t kSoulJadeGoodsType = 450;

void SoulJade1_refreshMoney(const tMsg_Info2* record);
// Selects a page of the open shop's tabs (0 exchange, 1 decompose); nothing while it is closed.
void SoulJade1_selectPage(int index);
void SoulJade1_addSellItemToShop();
int64_t SoulJade1_sendJadeNum();

// The price in divine jade of a good by its item type; nothing for 1910000000.
std::optional<int64_t> soulJadeGoodPrice(uint32_t t);

class SoulJade1 : public Module {
public:
    void load() override;

    void SoulJade1_showSoulJadeShopWnd();
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void wndClose() { m_theSendSoulJadeId.reset(); }
    void addSoulJadeShopNode();
    void creatSoulJadeShopBag(const NodePtr& frame, int look);
    void addConversionItemToShop();
    void SoulJade1_addSellItemToShop();
    void onBuyBtnClick(int tag);
    void sentBuySoulJade(int button);
    void onDropBtnClick(int tag);
    void onClickPage(int page, bool next);
    void setPageLabel(const std::string& text);

    int64_t SoulJade1_jadeMoney = 0;
    std::optional<uint32_t> m_theSendSoulJadeId;
    uint32_t SoulJade1_dropJadeId = 0;
    Screen m_screen{kSoulJadeShopTag};
};
