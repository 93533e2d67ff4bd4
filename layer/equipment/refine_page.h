// The star page of the workshop (module `Equipmentstrengthen_Refine`, page 3 of window 7022): its
// layout only; the frame fills it and sends its request (star_page.cpp).
//
// Tags below the page node: 1 root; 1-2-17 the role list box (m_pPage), 1-2-18 its hint; 1-3 the
// right frame (m_pDragNode): 4 the item now (11 icon frame, 13 name, 15 stars), 5 one star on
// (12, 14, 16; 1211 the not-ready mark), 6 arrow, 7 and 8 separators, 9 the advance button, 10
// the cost (1 its figure, 2 the coin), 1001 the material (1771 owned, 1772 "/" and the need, 1773
// its icon), 20 the level asked for (1 its figure), 21 the heading, 19 the two properties (10001
// upper, 10002 lower) with 19-100 their gains (111 upper, 110 lower), 1011 and 1012 their
// backdrops.
#pragma once

#include "host/kit/node.h"
#include "layer/equipment/workshop.h"
#include "layer/framework/module.h"

class Equipmentstrengthen_Refine : public Module, public workshop::WorkshopPage {
public:
    static Equipmentstrengthen_Refine* get();
    void load() override {}

    NodePtr initControl() override;
    void releaseControl() override;
    void preview(const BagItem* item) override;

};
