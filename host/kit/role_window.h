// The host's role window (window 2011): the hero's own window, with a tab bar whose tab 1 is the
// skill tab. The host builds it, switches its tabs and closes it; the feature layer's skill page
// hangs under it as child 1 ("2011-1") and the host calls the page by name:
//   tab 1 selected                    SkillNode1_showSkillNode, then SkillNode1_loadSkillData
//   another tab selected after tab 1  SkillNode1_hideSkillNode
//   a skill list delivered (LuaData_MSG_MAGICS_QUERY) while tab 1 shows   SkillNode1_loadSkillData
//   the window taken off the screen   SkillNode1_releaseControl
// A name the layer has not registered is skipped. The window opens on its first tab; the layer
// that wants the skill tab selects it (tab bar "2011-10").
//
// Tag paths: 2011 the window, 2011-10 the tab bar (a multi-page; pages 2011-10-0 the role page and
// 2011-10-1 the skill tab's page, which the skill page does not use).
//
// The role page's content, 2011-9999, shows while the role tab is selected. It holds the bag:
// panel 2011-9999-2008-2008 and in it the bag's table box "2011-9999-2008-2008-1", one table a
// page (pages 0, 1 ...), each page 192 design units wide with 4 rows of 4 cells tagged 0 to 15 row
// by row from the top left. Cell k of page p is bag place 16 p + k, so a place's cell is
// "2011-9999-2008-2008-1-<place / 16>-<place mod 16>". The pages are made when the window opens,
// enough for the furthest place of an item lying in the bag (places from 400 on are the
// fate-grid bags', not this one's), one page at least. Each cell holds a button (child 1, the
// cell's size) whose press opens the bag tip (showBagItemTip) of the item lying at its place, and
// nothing on an empty place.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"

#include <memory>

class RoleWindow {
public:
    static constexpr int kTag = 2011;
    static constexpr int kTabsTag = 10;
    static constexpr int kRoleTab = 0;
    static constexpr int kSkillTab = 1;
    static constexpr int kTabCount = 2;
    static constexpr int kRolePageTag = 9999;
    static constexpr int kBagPanelTag = 2008;  // the panel, and the bag's frame inside it
    static constexpr int kBagBoxTag = 1;
    static constexpr int kCellButtonTag = 1;
    static constexpr int kBagRows = 4, kBagColumns = 4;
    static constexpr int kBagCellsPerPage = kBagRows * kBagColumns;
    static constexpr double kBagPageWidth = 192;  // design units; the cells are square
    static constexpr int kBagPlaces = 400;        // the places of this bag: 0 to 399

    // Builds the window and pushes it on the running scene's navigation stack, on its first tab;
    // nothing when one is on the stack already or no scene runs.
    static void open();
    // The window while it stands on the stack; null otherwise.
    static std::shared_ptr<ZUWindow> shown();
    static std::shared_ptr<ZUMultiPage> tabs();
};
