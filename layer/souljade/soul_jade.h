// The soul-jade window (module `SoulJade`, window 4201) and the soul-jade protocol's senders and
// reply dispatcher recvSoulJadeInfo, the one handler of _MSG_ITEM_SOUL replies (records and
// numbers: soul_jade_protocol.h).
//
// The window shows one character (page 0 the hero, k the partner at position k - 1) with its
// ring of six slots and one jade bag of sixteen cells, in general (0) or orange (1) mode.
//
// Tag paths from the UI root:
//   4201-6                   background; its size is the bag's drop area
//   4201-3                   the character's name
//   4201-4                   bag panel; 4201-4-1 its table box, 4201-4-1-0-K-1-1 cell K's drag node
//                            (0-15, row by row from the top left; tagged with the jade's id once
//                            a jade is drawn in it)
//   4201-5, -7, -8, -9       shop, pass-through, tidy-up, explanation (frame 10055)
//   4201-11N-11N0            slot N's image (N 1-6, clockwise from the top); lock button 1N,
//                            or a worn jade's drag node tagged with its id
//   4201-12N                 slot N's wash button, retagged with the worn jade's id
//   4201-27, 4201-28         previous and next character; 4201-1989 the mode switch
// _MSG_ITEM requests of jades: ITEMACT_EQUIP u32 id, u8 71 or 77, u16 0, u32 owner;
// ITEMACT_UNEQUIP u32 id, u8 position, u16 550, u32 owner; ITEMACT_MOVE u32 id, u32 target id or
// 0, u8 position, u16 place, u16 target place; ITEMACT_TIDYUP_SOUL and ITEMACT_TIDYUP_ORANGESOUL
// without fields.
#pragma once

#include "host/game/bag.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/souljade/soul_jade_protocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

inline constexpr int kSoulJadeWndTag = 4201;
inline constexpr int kSoulJadeExplainTag = 10055;

// The senders of the protocol; each shows the busy indicator, and sends nothing without a stream.
void SoulJade_sendSoulJadeOpen(uint32_t idItem);
struct SoulJadeActivateMsg {
    uint32_t ucFlag = 0;
    uint32_t nIndex = 0;
    uint32_t idItem = 0;
};
void SoulJade_sendSoulJadeActivate(const SoulJadeActivateMsg& msg);
struct SoulJadeWashMsg {
    uint32_t ucFlag = 0;
    uint32_t idItem = 0;
    LockFlags flags{1, 1, 1, 1};
    uint32_t nCostType = 0;
};
void SoulJade_sendSoulJadeWash(const SoulJadeWashMsg& msg);
void SoulJade_sendSoulJadeSplit(uint32_t idItem);
void SoulJade_sendSoulJadeNum();
void SoulJade_sendClearOrangeJadeBag();
// The lock flags the last reply 1, 3 or 8 carried (1 each at load).
LockFlags soulJade_send_mark();
// The jade icon: kind 0 icon and frame, 1 with the attribute pips, 2 with pips and name, 3 with
// pips lit by `num` (or the item's count without one) and name; null when no picture resolves.
std::shared_ptr<ZUImage> SoulJade_newSoulJadeImg(const BagItem& item, int kind, std::optional<int> num = std::nullopt);

class SoulJade : public Module {
public:
    void load() override;

    // ---- entries
    void SoulJade_ShowWndSoulJade();
    void SoulJade_onClickGeneralSoulJade();
    void SoulJade_onClickOrangeSoulJade();
    void SoulJade_refreshSoulJadeWnd();
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void wndClose();

    // ---- the reply
    void recvSoulJadeInfo();

    // ---- the shell
    void fullRedraw(bool orange);
    void refreshName();
    void onUpPlayerBtnClick();
    void onDownPlayerBtnClick();
    void onShopBtnClick();
    void onThroughBtnClick();
    void sendClearJadeBag();
    void onExplainBtnClick();
    NodePtr windowNode(const std::string& path) const;

    // ---- bags and slots
    int getUnlockCount() const;  // 10 + open slots
    void creatHunterBag();
    void clearSoulJadeBag();
    void clearAllHunterEquip();
    void clearHunterEquip();
    void addHunterEquipLock();
    void unlockHunterByLevel();
    void refreshSoulJadeWnd();
    void SoulJade_refreshOrangeSoulJadeWnd();
    void drawJades(int mode);
    void onLockBtnClick(int tag);
    void showWearTip(uint32_t idItem);
    void showTakeOffTip(uint32_t idItem);
    void wearCurrent();
    void takeOffCurrent();
    void onDragEnd(int tag, double x, double y);
    void moveJade(const BagItem& item, ZUPoint inPanel);
    void sendWearSoulJade(const BagItem* item, std::optional<int> ucPosition);
    void sendTakeOffSoulJade(const BagItem* item, std::optional<int> usPlace);
    uint32_t ownerId() const;
    bool ownedByShown(const BagItem& item) const;

    // ---- state
    std::optional<int> m_soulJade_wnd_flag;  // absent while closed; 0 general, 1 orange
    int m_curPlayIndex = 0;
    int64_t SoulJade_playSoulJadeLevel = 0;
    std::optional<uint32_t> m_curIdItem;
    LockFlags m_lockFlags{1, 1, 1, 1};
    int m_ucAttrAmount = 0;

    std::weak_ptr<ZUWindowController> m_ctrl;
    NodeRef<ZUWindow> m_wnd;
    NodeRef<ZUNode> m_background, m_name, m_bagPanel;
    NodeRef<ZUButton> m_shopBtn, m_throughBtn, m_tidyBtn;
    NodeRef<ZUNode> m_slotFrames[6], m_slotImages[6];
    NodeRef<ZUButton> m_washBtns[6];
};
