// The fate-grid window (module `Hunter`, window 6004) and the fate-grid protocol.
//
// The window shows the player's fate-grid bag in 16 cells on the right, and on the left the ten
// worn slots and four god slots of one role (0 the hero, n the partner at position n - 1 of the
// hero's partner list), with the role's name between two arrows. Its buttons: 3 one-key swallow,
// 4 the awakening window (6006), 5 the resolve page of the shop window (6005).
//
// The module owns the protocol (layer/fategrid/hunter_common.h has the bodies): the senders every
// fate-grid window uses, the wear and take-off requests of _MSG_ITEM, and recvHunterInfo, the only
// handler of _MSG_HUNTER replies (0 mask, 3 temporary bag, 8 first-awakening flag, 10 batch
// refresh, 11 god tip; any other sub-action is ignored). The bag, the worn slots, their tips and
// the drags are in hunter_bag.cpp.
//
// The window is built on the shared ring-and-bag window (layer/framework/ring_bag_frame.h).
// Tag paths below the window (6004-):
//   1                         bag panel (drag node, not draggable); 1 its table box, table 0
//   1-1-0-K-1-1               cell K (0-15, row by row from the top left): button 1, drag node 1;
//                             a filled drag node takes tag 6000 + I (I the fate grid's 1-based rank
//                             in the host's item list) and holds icon 1 with button 2000 + I
//   6                         the bag's backdrop: its size is the bag's drop area; 196 the board
//   3, 4, 5                   one-key swallow, awakening, resolve
//   200, 201                  previous and next role; 202-204 the role's name
//   F-S                       worn slot 28-37 (frame F, slot image S: see kWornSlots); a closed
//                             slot holds lock button 28-37, a worn fate grid drag node 6000 + I
//                             holding button 4000 + I
//   180K-190K                 god slot K (1-4); lock button 1990 + K while locked
#pragma once

#include "host/game/bag.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/ring_bag_frame.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

inline constexpr int kHunterWndTag = 6004;
inline constexpr int kHunterBagPanelTag = 1;
inline constexpr int kHunterBagBoxTag = 1;
inline constexpr int kHunterBackdropTag = 6;
inline constexpr int kHunterWornBackdropTag = 196;
inline constexpr int kHunterEatFastBtnTag = 3;
inline constexpr int kHunterGetBtnTag = 4;
inline constexpr int kHunterSplitBtnTag = 5;
inline constexpr int kHunterUpPlayerTag = 200;
inline constexpr int kHunterDownPlayerTag = 201;
inline constexpr int kHunterNamePlateTag = 202;
inline constexpr int kHunterNameTag = 204;
inline constexpr int kHunterCellButtonTag = 1;
inline constexpr int kHunterEmptyDragTag = 1;  // a cell's drag node while the cell is empty
inline constexpr int kHunterIconTag = 1;
inline constexpr int kHunterBagTipBase = 2000;  // + rank: the click button over a bag cell's icon
inline constexpr int kHunterWornTipBase = 4000; // + rank: the button of a worn fate grid
inline constexpr int kHunterDragBase = 6000;    // + rank: a drag node carrying a fate grid
inline constexpr int kHunterFirstSlot = 28;
inline constexpr int kHunterLastSlot = 37;
inline constexpr int kHunterGodSlotBase = 1900;   // + k: god slot k's image
inline constexpr int kHunterGodFrameBase = 1800;  // + k: its frame
inline constexpr int kHunterGodLockBase = 1990;   // + k: its lock button
inline constexpr int kHunterGodSlots = 4;
inline constexpr int kHunterBagCells = 16;

inline constexpr TagPath kHunterName{"202-204"};

// The bag on the shared ring-and-bag window: cell buttons raised 5 design units above their
// cells' centres, and made only while both cell pictures resolve.
inline constexpr ring_bag_frame::Bag kHunterBag{
    kHunterBagPanelTag, kHunterBackdropTag, {kHunterBagBoxTag, kHunterCellButtonTag, 5, true}, kHunterEmptyDragTag};

// The frame and slot image of each worn slot, 28 to 37.
struct WornSlotTags {
    int slot, frame, image;
};
inline constexpr WornSlotTags kWornSlots[] = {
    {28, 10008, 10022}, {29, 10007, 10021}, {30, 10015, 10017}, {31, 10009, 10018}, {32, 10010, 10019},
    {33, 10011, 10026}, {34, 10012, 10027}, {35, 10014, 10025}, {36, 10013, 10024}, {37, 10016, 10023},
};

// The message of god slot lock `tag` (1991 to 1994) in an edition (CLIENT_TYPE): "str3423" with
// the slot's level, and its VIP level in every edition but 1; nothing for another tag.
std::optional<std::string> godLockMessage(int tag, int clientType);

class Hunter : public Module {
public:
    void load() override;

    // ---- entries
    void Hunter_showHunterWnd();
    void Hunter_showHunterWnd1();
    void Hunter_refreshHunterWnd();
    uint32_t send_hunterflag() const { return m_hunterflag; }
    void Hunter_clearGodHunterEquip();
    void Hunter_onClickGodHunterEquip(int tag);
    void onHuntEatFastBtnOk(int tag);
    std::shared_ptr<ZUWindow> initControl();

    // ---- senders; each shows the busy indicator, and sends nothing without a stream
    void Hunter_sendHuntNormal(uint32_t ucFlag, uint32_t ucPosition);
    void Hunter_sendHuntFast();
    void Hunter_sendHuntEatFast(uint32_t ucFlag, uint32_t ucPosition);
    void Hunter_sendHuntEatFastMsg();
    void Hunter_sendHuntSplit(uint32_t idItem);
    void Hunter_sendfastHuntMsg();
    void Hunter_sendGodHuntMsg(uint32_t idItem, int openType);
    // The position chosen and the place given do not reach the requests.
    void sendWearHunter(const BagItem* item, int ucPosition);
    void sendTakeOffHunter(const BagItem* item, int usPlace);

    // ---- the reply
    void recvHunterInfo();
    void showGodHunterTip(std::optional<uint32_t> idItem, uint32_t attributeFlag, std::optional<int> openType);

    // ---- the window
    void creatHunterBag();
    void clearHunterBag();
    void refreshName();
    void onUpPlayerBtnClick();
    void onDownPlayerBtnClick();
    // The role arrows' change: the worn slots, god slots and name of another role.
    void switchRole(int role);
    void onHuntEatFastBtnClick();
    void onHuntGetBtnClick();
    void onHuntSplitBtnClick();

    // ---- the bag and the worn slots (hunter_bag.cpp)
    void refreshHunterWnd();
    int getUnlockCount() const;
    void unlockHunterByLevel();
    void addHunterEquipLock();
    void clearHunterEquip();
    void clearAllHunterEquip();
    NodePtr getHunterImageNode(int slot) const;
    void onLockBtnClick(int tag);
    void onImageBtnClick(int tag);
    void onImageBtnClick2(int tag);
    void showHunterEquitTip(const BagItem& item);
    void onWearBtnClick(int index);
    void onDropBtnClick(int index);
    void setSelectorOnDragEnd(int tag, double x, double y);
    void wearHunter(const BagItem& item, double x, double y);
    void onDragToEatHunter(ZUPoint inPanel, const BagItem& item);
    void sendEatHunter(const BagItem* item, const BagItem* target);

    // The current role's owner id.
    uint32_t roleOwnerId() const;

    // ---- state; kept from load to exit, closing resets none of it
    int m_curPlayIndex = 0;
    std::optional<uint32_t> m_dwEffect;
    uint32_t m_hunterflag = 0;
    std::optional<uint32_t> m_curIdItem;
    std::optional<uint32_t> m_godHunterId;
    std::optional<int> m_godHunterTipOpenType;
    std::optional<uint32_t> m_hunter_ucFlag;
    std::optional<uint32_t> m_hunter_ucPosition;
    std::map<int, uint32_t> m_tipItemTable;
    std::map<int, uint32_t> m_tipItemTable2;

    Screen m_screen{kHunterWndTag};
};
