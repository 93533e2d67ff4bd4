// The mark page of the workshop (module `EquipmentMark`, page 2 of window 7022): the chosen
// equipment's mark as a tier and step, its bonus now and at the next level, the experience bar,
// the money and rune stones the next ordinary mark uses, the ingot price, and the two mark
// buttons.
//
// Request (_MSG_ITEM, busy indicator): ITEMACT_EQUIPMARK (78) u8 1, u32 pay with ingots (0 the
// ordinary mark, 1 the ingot mark), u32 role, u32 item id.
// Reply: LuaData_ITEMACT_EQUIPMARK, u32 scale (above 1 the scale effect): a refresh and effects.
//
// Tags below the page node: 1 root; 1-2-17 the role list box (m_pPage); 1-3 the right panel
// (m_pDragNode): 4 the equipment frame (m_ImgDrag; 11 its icon frame, 9999 the name), 19 the level
// line, 5 and 6 the bonus captions, 9/21/22 and 23 the current bonus digits and sign, 16/24/25
// and 26 the next bonus's, 20 the top-level notice, 12 the experience bar (9997 fill, 9998 text),
// 10 the money line, 13 the stone line, 14 the ordinary mark, 15 the ingot mark, 7 the ingot
// plate (m_emoney) and 8 its price (m_emoneyLabel); the panel's 9999 and 9998 are the money and
// stone icons, 99998 and 99997 the reply's effects.
#pragma once

#include "host/kit/node.h"
#include "layer/equipment/workshop.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <optional>

inline constexpr uint32_t ITEMACT_EQUIPMARK = 78;

class EquipmentMark : public Module, public workshop::WorkshopPage {
public:
    static EquipmentMark* get();
    void load() override;

    NodePtr initControl() override;
    void releaseControl() override;
    // setEquipMarkPro: the two mark buttons and the ingot price.
    void bindControls() override;
    // setEquipMarkBeforeBack.
    void preview(const BagItem* item) override;
    void roleShown(uint32_t roleId) override { m_idRole = roleId; }

    void onClickMarkEquip(int tag);
    void recEquipMarkMsg();
    // The rune stones the bag holds for the equipment's slot.
    static uint32_t GetMarkStorAmount(const BagItem* item);
    // The money the next ordinary mark takes: 150 for each stone it uses; 0 or below when nothing
    // can be marked.
    static int64_t countEquipMarkMoney(int64_t money, int64_t stones, int64_t experience, int64_t need);
    // The ingot mark's price from the rune stone unlock's usData: 2 x (usData + 1), at most 10.
    static std::optional<int> ingotPrice();

    NodeRef<ZUNode> m_ImgDrag;
    NodeRef<ZUNode> m_emoney;
    NodeRef<ZUNode> m_emoneyLabel;
    std::optional<uint32_t> m_idRole;  // the role requests carry; kept for the whole run

private:
    void showIngotPrice(const NodePtr& right) const;
};

// EquipmentMark_setRole: the role the next requests carry.
void EquipmentMark_setRole(uint32_t roleId);
