// Module `Wings2`: the making tab (2) of the wing window. The feathers of the bag (item types
// 3600050001 to 3600090000) in pages of 4 x 4 cells; a chosen feather shows its formula (from the
// host's formula table: the feather as material, the product, the money per making), and two
// buttons make once or as often as the feathers allow, the missing feathers paid with ingots when
// the box is ticked, at the prices of reply 106.
//
// Tag paths from the content root (tag 1):
//   9 left panel; 9-10 the table box of grids (a cell button's tag is its stack's bag index)
//   2 right panel; 2-3 material slot (image 2-3-4, label 2-3-13); 2-12 arrow; 2-5 product slot
//   (image 2-5-6, label 2-5-14, the "str6271" note 2-5-1); 2-8 divider; 2-11 money icon (its
//   child the cost); 2-20 the ingot box "str30073"; 2-7 "str6264" once; 2-21 "str30074" all
//
// Request: _MSG_MATERIALMADE MADE_EQUIP_SCRIPT (3), u32 formula id, u8 0, u8 0, u8 ingot top-up,
// u8 make all; the busy indicator shows.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

inline constexpr uint32_t kFirstFeatherType = 3600050001u, kLastFeatherType = 3600090000u;

struct FeatherPrice {
    uint32_t id = 0;    // item type
    uint32_t cost = 0;  // ingots a piece
};

class Wings2 : public Module {
public:
    void load() override {}
    NodePtr initControl();
    void init(const NodePtr& root);
    void upDataInfo(const NodePtr& root) { init(root); }
    // Reply 106 past its sub-action: u8 count, then u32 item type and u32 price each; a list cut
    // short keeps nothing of it.
    void recInfo(ZUDataTransStream& s);
    void wndClose();
    void releaseControl() { wndClose(); }

    void onClickItem(int bagIndex);
    void onClickSynthetic();
    void onClickMakeALL();
    void onClickMakeAllSure(int pressed);

    const std::vector<FeatherPrice>& costInfo() const { return m_costInfo.records(); }
    std::optional<uint32_t> curIdFormula() const { return m_curIdFormula; }

private:
    // The price of the first record of the type (0 without one).
    uint32_t priceOf(uint32_t type);
    void send(bool all);

    std::optional<uint32_t> m_curIdFormula;
    std::optional<uint32_t> m_curItemType;
    std::map<int, uint32_t> m_itemType;
    PartedList<FeatherPrice, &FeatherPrice::id> m_costInfo;  // every reply 106 since the window opened
};
