// Pieces the wing window's tab modules share: the window of module Wings, lookups in the item
// table, item icons, the tab content root and the left half of the tabs that page through the role panels.
#pragma once

#include "host/kit/layout.h"
#include "host/kit/node.h"

#include <cstdint>
#include <memory>
#include <string>

struct ItemInfoRecord;

namespace wing_parts {

// The item table's record of a type; null when it has none.
const ItemInfoRecord* itemRecord(uint32_t type);
std::string iconPath(uint32_t icon);  // "item/<icon>.jpg"
// Puts an icon centred in a slot, in place of what it held; the slot stays empty when the image
// is missing.
void showIcon(ZUNode& slot, uint32_t icon);
// The wing window 7034 of module Wings, and its multipage 7034-1; null while it is closed (or the
// module is not loaded).
std::shared_ptr<ZUWindow> window();
std::shared_ptr<ZUMultiPage> pages();
// The content root (child 1) of a tab's page.
NodePtr tabRoot(int tab);
// The role panels' scroll box below a tab's content root, and below the tab's page.
inline constexpr TagPath kRoleBox{"2-3"}, kPageRoleBox{"1-2-3"};
// The role panels' scroll box "1-2-3" of the selected tab; null when it has none.
std::shared_ptr<ZUPageScrollBox> shownScrollBox();
// The content root of a tab (480 x 320, tag 1) with its left panel 2: the scroll box 2-3 of the
// role panels, the next button 2-8 "img/new00047.png" and the previous button 2-10
// "img/new00048.png".
NodePtr newRoleTabRoot(ClickHandler next, ClickHandler previous);

}  // namespace wing_parts
