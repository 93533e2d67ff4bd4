// The single-jade wash popup (module `SoulJade5`, "window" 4203: a node its opener gives back,
// opened by nothing in the layer) and the services every wash runs: the divine-jade shortfall
// prompt (sub-message LuaData_USERINFO_CURREMCY3LIMIT), and the reset the dispatcher runs before
// it opens window 12001, which redraws window 4201.
//
// Tag paths below the popup's root (tag 18):
//   2-38 close; 2-4 the jade's icon holder; 2-8, 2-5, 2-6, 2-7 rows of lines 1-4 with labels
//   20-23 and activate buttons 24-27; 2-9 ... 2-12 lock cells with images 28-31 and buttons 32-35;
//   2-17 the cost box; 2-1 wash with divine jade, 2-19 wash with gold
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/souljade/soul_jade_protocol.h"

#include <memory>
#include <optional>

inline constexpr int kSoulJadeWashPopupTag = 4203;

// Closes window 4203 when one stands on the stack (none is ever opened).
void souljade5_onCloseBtnClick();

class SoulJade5 : public Module {
public:
    void load() override;

    std::shared_ptr<ZUNode> SoulJade5_showSoulJadePopWnd(const tMsg_Info1* record);
    std::shared_ptr<ZUNode> initControl();
    void releaseControl();
    void wndClose();
    LockFlags soul5_seng_mark() const { return {nIndex1, nIndex2, nIndex3, nIndex4}; }

    void fill(const tMsg_Info1& record);
    void onLockBtnClick(int tag);
    void applyCostRule(int sum);
    void onWashBtnClick(int tag);
    void onActivateBtnClick(int tag);
    void onShortfall();

    uint32_t openItemId = 0;
    int nIndex1 = 1, nIndex2 = 1, nIndex3 = 1, nIndex4 = 1;
    std::optional<int> m_lineCount;
    std::optional<int> m_curLockSumNum;
    std::optional<uint32_t> m_openItemTypeId;
    NodeRef<ZUNode> m_wnd_soul5;
    NodeRef<ZUNode> m_backNode;
};
