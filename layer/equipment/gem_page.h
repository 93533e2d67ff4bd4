// The gem page of the workshop (module `EquipmentGemPlug`, page 1 of window 7022): three holes of
// the chosen equipment, each with the gem it holds, the next gem with its name and cost, and an
// inlay button.
//
// Requests (_MSG_ITEM, busy indicator):
//   ITEMACT_PLUGGEM (71)        u32 owner, u32 item id, u8 hole (1 to 3): the next gem is in the
//                               bag and can be paid
//   ITEMACT_PLUGGEM_FAST (67)   u8 0, u32 owner, u32 item id, u32 hole: any other hole below level 9
// Reply: LuaData_ITEMACT_GEMPLUG (no body read), also for the wing window's gem page: it redraws
// the workshop's chosen equipment and the wing window's gem page.
//
// Tags below the page node: 1 root (1-40 the tip); 1-2-17 the role list box (m_pPage); 1-3 the
// right half (m_pDragNode) with a row per hole: held gem 4/12/22, arrow 6/14/24, next gem
// 5/13/23, name line 9/19/27, cost line 10/20/28, inlay button 11/21/29; then 30 the separator,
// 31 the money icon, 32 the tip. A gem button holds the gem's icon (1), its "Lv." (2), and the
// veil (3) or the glow (4) of a next gem.
#pragma once

#include "host/kit/node.h"
#include "layer/equipment/workshop.h"
#include "layer/framework/module.h"

#include <array>
#include <cstdint>
#include <optional>

class EquipmentGemPlug : public Module, public workshop::WorkshopPage {
public:
    static EquipmentGemPlug* get();
    void load() override;

    NodePtr initControl() override;
    void releaseControl() override;
    // setEquipGemPlugPro: the three inlay buttons.
    void bindControls() override;
    // setEquipGemPlugBeforeBack.
    void preview(const BagItem* item) override;

    void onClickGemPlug(int tag);
    void onClickPlugGem(int tag);
    void recGemPlugMsg();
    // The pieces of a type lying in the bag (not worn): a stack counts its amount.
    static uint32_t getGridItemTypeAmount(uint32_t itemType);

    // What the last preview left for the buttons (getCurGemPlugFlag).
    struct GemPlugFlag {
        std::optional<int> mask;                   // bit h - 1: hole h is ready
        std::array<std::optional<int>, 4> levels;  // 1 to 3
        const std::array<bool, 4>& seen;           // 1 to 3, shared
    };
    GemPlugFlag getCurGemPlugFlag() const { return {m_nGemPlugFlag, nLev, m_isExist}; }

    std::optional<int> m_nGemPlugFlag;
    std::array<std::optional<uint32_t>, 7> m_GemTypeID{};  // 1 to 6: held and next gem of holes 1 to 3
    std::array<std::optional<int>, 4> nLev{};
    std::array<bool, 4> m_isExist{};  // a hole's next gem was seen in the bag (cleared at the close)
    int m_nItemPos = 0;               // the slot last previewed (kept over the close)
};
