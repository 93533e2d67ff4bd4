// The role panel of the workshop's role lists (module `Equipmentstrengthen2`): a role's name and
// six slot frames with the worn equipment (tags in workshop.h). The fill of a list and its arrows
// are the workshop frame's (role_panel.cpp).
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <memory>
#include <string>

// What a slot shows of an item: its own record, or the record one strengthen on.
struct SlotView {
    uint32_t itemId = 0;
    uint32_t idType = 0;
    std::string name;
    uint32_t icon = 0;
    int level = 0;
};

class Equipmentstrengthen2 : public Module {
public:
    void load() override {}
    // A new panel: tag 2 until the list gives it its page number.
    std::shared_ptr<ZUDragNode> initControl() const;
    // The panel keeps nothing to release.
    void releaseControl() {}

    // Shows the item in slot 1 to 6 of a panel; its button then passes the item id.
    static void fillSlot(ZUNode& panel, int slot, const SlotView& view);
};
