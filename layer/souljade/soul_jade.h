// The soul-jade window (module `SoulJade`, window 4201), built on the shared ring-and-bag window
// (layer/framework/ring_bag_frame.h). The module also owns the soul-jade protocol: its senders
// and recvSoulJadeInfo, the one handler of _MSG_ITEM_SOUL replies, are in soul_jade_replies.h
// (records and numbers: soul_jade_protocol.h).
//
// The window shows one character (page 0 the hero, k the partner at position k - 1) with its
// ring of six slots and one jade bag of sixteen cells, in general (0) or orange (1) mode.
//
// Tag paths below the window:
//   6                        background; its size is the bag's drop area
//   1, 2                     the ring's board, the name plate; 3 the character's name
//   4                        bag panel; 4-1 its table box, 4-1-0-K-1-1 cell K's drag node
//                            (0-15, row by row from the top left; tagged with the jade's id once
//                            a jade is drawn in it)
//   5, 7, 8, 9               shop, pass-through, tidy-up, explanation (frame 10055)
//   11N-11N0                 slot N's image (N 1-6, clockwise from the top); lock button 1N,
//                            or a worn jade's drag node tagged with its id
//   12N                      slot N's wash button, retagged with the worn jade's id
//   27, 28                   previous and next character; 1989 the mode switch
// _MSG_ITEM requests of jades: ITEMACT_EQUIP u32 id, u8 71 or 77, u16 0, u32 owner;
// ITEMACT_UNEQUIP u32 id, u8 position, u16 550, u32 owner; ITEMACT_MOVE u32 id, u32 target id or
// 0, u8 position, u16 place, u16 target place; ITEMACT_TIDYUP_SOUL and ITEMACT_TIDYUP_ORANGESOUL
// without fields.
#pragma once

#include "host/game/bag.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/souljade/soul_jade_protocol.h"
#include "layer/souljade/soul_jade_replies.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

inline constexpr int kSoulJadeWndTag = 4201;
inline constexpr int kSoulJadeExplainTag = 10055;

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

    // ---- state
    std::optional<int> m_soulJade_wnd_flag;  // absent while closed; 0 general, 1 orange
    int m_curPlayIndex = 0;
    int64_t SoulJade_playSoulJadeLevel = 0;
    std::optional<uint32_t> m_curIdItem;
    LockFlags m_lockFlags{1, 1, 1, 1};
    int m_ucAttrAmount = 0;

    Screen m_screen{kSoulJadeWndTag};
    // The slots' wash buttons while the window stands: a worn jade's id retags its slot's.
    NodeRef<ZUButton> m_washBtns[6];
};
