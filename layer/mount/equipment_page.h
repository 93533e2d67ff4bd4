// The mount equipment page (module `Mounts3`, page 2 of window 11011) and the one-key sell window
// 11013.
//
// Mount equipment is an item type from 2510000000 to 2569999999 (compared unsigned): slot
// floor(id / 10000000) mod 10 (worn at item position 110 + slot by the hero), suit key
// floor(id / 100000) mod 100 (0: no suit), level floor(id / 10) mod 1000, quality id mod 10.
//
// Requests (busy indicator after sending):
//   _MSG_ITEM ITEMACT_EQUIP 5                u32 bag piece, u8 position 111-116, u16 0, u32 hero id
//   _MSG_SHOP MSG_SHOP_SELL 2                u32 bag piece, u32 1
//   _MSG_ITEM ITEMACT_SELL_HORSE_EQUIP 201   u32 quality mask (2 green, 4 blue, 8 purple, 16 yellow)
//   _MSG_MATERIALMADE 119 / 120              u32 worn piece: the wash or transfer view
// The host takes the replies of the first three and calls Mounts3_RefreshByC by name; replies
// 119 and 120 (u32 cost, through recWinsInfo) open window 11012 (wash_window.h).
//
// Tag paths below page node 2 (content 1):
//   1-2-4        the mount panel (mount_panel.h: 1 step-name image, 2 power caption, 23 help),
//                7 to 12 the worn slots 1 to 6 (slot + 6)
//   1-3-25       the bag pages (paged scroll box, 208 x 215 a page): page p, slot n = (p-1) x 16 + j
//   1-3-1000     the page dots;  1-3-5 the one-key sell button "str30297"
// On window 11011: 200000 the tip pop-up, holding the worn piece's tip 115567 and the bag piece's
// 115566 (their buttons 1 and 2).
// Window 11013: 80 its panel, 80-1 to 80-4 the green, blue, purple and yellow boxes, 80-5 sell,
// 80-6 cancel. It stands without its frame and close button.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct BagItem;

inline constexpr uint32_t ITEMACT_SELL_HORSE_EQUIP = 201;  // _MSG_ITEM: sell the mount pieces of the ticked qualities
inline constexpr uint32_t MSG_SHOP_SELL = 2;               // _MSG_SHOP: sell one item
inline constexpr uint32_t MOUNTS_EQUIP_BEGIN = 2510000000u;
inline constexpr uint32_t MOUNTS_EQUIP_END = 2569999999u;
inline constexpr int kMountEquipPositionBase = 110;  // a piece of slot s is worn at 110 + s
inline constexpr int kMountTipPopupTag = 200000;
inline constexpr int kWornTipTag = 115567;
inline constexpr int kBagTipTag = 115566;
inline constexpr int kSaleWindowTag = 11013;
inline constexpr int kBagPageSlots = 16;
// The name of the last-defined global the one-key sell window and the wash result popup close with.
inline constexpr const char* kSaleWndReleaseSlot = "Mounts3.saleWndreleaseControl";

bool isMountEquip(uint32_t type);
int mountEquipSlot(uint32_t type);
int mountEquipQuality(uint32_t type);
int mountSuitKey(uint32_t type);
// The quality effect (LookfaceParser's animation of the pair (id, id)) of a quality from 2 to 6,
// centred on the icon; null for another quality or an animation the pack lacks.
NodePtr newQualityEffect(int quality, const ZUNode& icon);
// The name colour of a quality from 2 to 6; nothing for another.
std::optional<ZUColor> qualityColor(int quality);
// The piece the hero wears at a position; null when none.
const BagItem* wornMountPiece(int position);

class MountEquipmentPage : public Module {
public:
    void load() override;

    NodePtr initControl();
    void init();
    void releaseControl();
    void recvMsg(ZUDataTransStream& stream, uint32_t subAction);
    void showFightNum();
    void showMountStepLev();
    void showHorse();
    // This module's body of the global Mounts3.saleWndreleaseControl.
    void saleWndreleaseControl();
    void refresh();

    // ---- builders
    void setSkillBagInfo();
    NodePtr createBagFrame(double width, double height, int pageNumber);
    void setEquipInfo();
    NodePtr getItemTip(uint32_t itemId, int tipTag, const std::vector<std::string>& titles,
                       const std::vector<ClickHandler>& handlers, bool hint);
    NodePtr getSuitNode(uint32_t type);

    // ---- touch handlers
    void onClickHelpBtn();
    void onClickSaleAll();
    std::shared_ptr<ZUWindow> saleWindow();
    void onClickSaleSure();
    void onClickSaleCancel();
    void onClickBagItem(int tag);
    void onClickEquipItem(int tag);
    void onClickEquip();
    void onClickSale();
    void onClickSale2();
    void onClickRecharge();
    void onClickWash();

    std::vector<uint32_t> m_BagInfo;
    uint32_t m_CurBagItemId = 0;
    uint32_t m_CurEquipId = 0;

private:
    NodePtr page() const;
    void removeTipPopup();
    void showTipPopup(const std::vector<NodePtr>& tips);
    void askView(uint32_t subAction);
    // The one-key sell window; every press of the button pushes a new one.
    Screen m_sale{kSaleWindowTag, Screen::Guard::Own};
};

// Redraws the bag, then the worn slots, then the advance page's cost lines; harmless while the
// window is closed or page 2 not yet built.
void Mounts3_Refresh();
// The host's entry after an item action changed the bag or the worn equipment: Mounts3_Refresh.
void Mounts3_RefreshByC();
