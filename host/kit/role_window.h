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

    // Builds the window and pushes it on the running scene's navigation stack, on its first tab;
    // nothing when one is on the stack already or no scene runs.
    static void open();
    // The window while it stands on the stack; null otherwise.
    static std::shared_ptr<ZUWindow> shown();
    static std::shared_ptr<ZUMultiPage> tabs();
};
