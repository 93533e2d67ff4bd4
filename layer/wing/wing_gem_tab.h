// Module `Wings5` (class WingGems): the gem tab (3) of the wing window: the three gem sockets of the wing shown,
// each with its current gem, the next gem, the fee and a plug or upgrade button.
//
// Tag paths from the content root (tag 1): 2 left panel with 2-3 the role panels' scroll box
// (Wings3), 2-8 next, 2-10 previous; 9 the sockets: current gem buttons 9-4, 9-12, 9-22; arrows
// 9-6, 9-14, 9-24; next gem buttons 9-5, 9-13, 9-23; upgrade lines 9-9, 9-19, 9-27; fee lines
// 9-10, 9-20, 9-28; plug buttons 9-11, 9-21, 9-29; divider 9-30; money icon 9-31; money 9-32.
//
// Requests on _MSG_ITEM with the busy indicator:
//   ITEMACT_PLUGGEM (71):      u32 owner, u32 wing id, u8 socket
//   ITEMACT_PLUGGEM_FAST (67): u8 0, u32 owner, u32 wing id, u32 socket
// The plug reply is the workshop's; it calls reShowGemInfo.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"

#include <array>
#include <cstdint>

class WingGems : public Module {
public:
    void load() override {}
    NodePtr initControl();
    void init(const NodePtr& root);
    void setGemInfoForWing(uint32_t wingId);
    void resetGemInfo();
    uint32_t getItemTypeAmount(uint32_t itemType) const;
    void reShow();  // Wings5.reShowGemInfo
    void wndClose();
    void releaseControl() { wndClose(); }

    void onClickGemPlug(int tag);
    void onClickGem(int tag);
    void onPageDown();
    void onPageUp();
    void onSlide();

    // The ready bits, the three socket levels and the found marks (getCurGemPlugFlag).
    struct PlugState {
        int flag = 0;
        std::array<int, 3> levels{};
        std::array<bool, 3> exists{};
    };
    PlugState getCurGemPlugFlag() const { return {m_nGemPlugFlag, nLev, m_isExist}; }
    int plugFlag() const { return m_nGemPlugFlag; }
    const std::array<int, 3>& levels() const { return nLev; }
    const std::array<bool, 3>& exists() const { return m_isExist; }

private:
    void pageBy(int step);

    int m_nGemPlugFlag = 0;
    std::array<int, 3> nLev{};
    std::array<uint32_t, 6> m_GemTypeID{};
    std::array<bool, 3> m_isExist{};
};
