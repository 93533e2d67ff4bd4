// The strengthen page of the workshop (module `Equipmentstrengthen1`, page 0 of window 7022): its
// layout, and the page's share of the frame's drawing. The strengthening itself is the frame's
// (strengthen_page.cpp).
//
// Tags below the page node: 1 root; 1-2-17 the role list box (m_pPage), 1-2-18 its hint; 1-3
// the right panel (m_pDragNode): 4 before box (11 image frame, 13 name, 15 level), 5 after box
// (12, 14, 16), 6 arrow, 7 and 8 separators, 9 strengthen button, 99 one-key button, 10 cost
// caption (1 its figure, 2 the coin, 3 the event tag), 19 the properties (1 before, 2 after),
// 1001 caption.
#pragma once

#include "host/kit/node.h"
#include "layer/equipment/workshop.h"
#include "layer/framework/module.h"

class Equipmentstrengthen1 : public Module, public workshop::WorkshopPage {
public:
    static Equipmentstrengthen1* get();
    void load() override {}

    NodePtr initControl() override;
    void releaseControl() override;
    // Buttons 9 and 99 of the built page.
    void bindControls() override;
    void preview(const BagItem* item) override;
};
