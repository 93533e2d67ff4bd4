// Module `Wings3`: the role wing panels of the wing window's scroll boxes (tabs 0, 1 and 3), one
// page per role: the hero at place 1, then the partners of formation positions 0 to 2 in order,
// also a role that wears no wing. It keeps by place the item id of the role's wing (the bag item
// at position 100 owned by the role; 0 for none) and the role's id, and it is the one handler of
// _MSG_WING_FASHION.
//
// A panel (217 x 240, tag 2000 + place - 1), by tag path below it:
//   2-9 the role's name;  3-4 background "wings/new00781.jpg";  3-8 the wing's icon button (once
//   filled its tag is the wing's item id, a tap shows the wing's tip);  3-13 "str6272" directions
//   5-10 the fashion slot (a tap sends _MSG_WINGSFANTASY u16 1);  5-14 the fashion wing's name;
//   5-15 its bonus "str3300" + percent;  5-16 "str3290";  5-19 hint "strpem0020"
//   6-11, 7-12 "str6267"
//
// _MSG_WING_FASHION replies: u16 sub-action, then for 0 (put on) and 1 (taken off) u32 keeper,
// u32 fashion item id. A refresh finds the current role's panel as 2000 + place - 1 under the
// scroll box "1-2-3" of pages 0 and 1 of "7034-1".
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

inline constexpr int kWingPosition = 100;  // a wing's equipment position
inline constexpr int kRolePanelTag = 2000;
inline constexpr uint32_t WING_FASHION_LOAD = 0, WING_FASHION_UNLOAD = 1;
inline constexpr int kFashionTipTag = 9999;

class Wings3 : public Module {
public:
    void load() override;
    void init(const NodePtr& scrollBox);
    // The wing item id of a place; 0 for a role without a wing; nothing for a place no build filled.
    std::optional<uint32_t> getItemId(int place);
    std::optional<uint32_t> roleId(int place) const;
    void showItemTip(uint32_t itemId);
    void showDirections();
    NodePtr initControl();
    void releaseControl() {}
    void recvData();  // wingsFashionMsg_recvData
    int nowIndex() const { return m_nowIndex; }

private:
    NodePtr addPageNode(uint32_t iconId, const std::string& name, uint32_t wingId);
    void addWingsFashionToWnd(ZUNode& panel, uint32_t fashionType);
    void onClickTakeOffWingsFashion(uint32_t itemId);
    void refreshFashion(uint32_t subAction, uint32_t itemId);

    std::map<int, uint32_t> m_itemId;
    std::map<int, uint32_t> m_allPlayerIdList;
    int m_nowIndex = 0;
};

void wingsFashionMsg_recvData();
