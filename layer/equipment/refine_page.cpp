/*
 * Lays out the star page and passes a chosen item on to the workshop frame. initControl builds the
 * right side with blank or sample texts and publishes the nodes, and releaseControl forgets them
 * again. preview keeps no state of its own: it calls the frame's setters one after another.
 */
#include "layer/equipment/refine_page.h"

#include "layer/equipment/equipmentstrengthen.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"

LAYER_MODULE(Equipmentstrengthen_Refine);

namespace ws = workshop;

namespace {
constexpr const char* kBackdrop = "2.6/jinglian/new01232.png";
constexpr ZUColor kGainGreen{60, 255, 0, 255};
}  // namespace

Equipmentstrengthen_Refine* Equipmentstrengthen_Refine::get() { return layerModule<Equipmentstrengthen_Refine>(); }

NodePtr Equipmentstrengthen_Refine::initControl() {
    ws::PageFrame page = ws::newPageFrame();
    ZUNode& right = *page.right;
    ws::addItemBoxes(right, " ");
    auto advance = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    advance->setContentSize({SX(85), SY(28)});
    advance->setPosition(SX(64), SY(10));
    advance->setTitle(L("strke000002"));
    advance->setTitleFontSize(F(15));
    advance->setTitleColor(color_orange);
    right.addChild(advance, 1, 9);
    ws::label(right, 10, L("strke000001"), 12, 16, 44, ANCHOR_LEFT_BOTTOM);
    ws::label(right, 1001, " ", 12, 16, 66, ANCHOR_LEFT_BOTTOM);
    ws::label(right, 20, L("strke000004"), 12, 16, 88, ANCHOR_LEFT_BOTTOM);
    ws::label(right, 21, " ", 12, 106, 134);
    // The two backdrops differ only in tag and height, 1011 at 113 and 1012 at 97. A picture that
    // gives no node is skipped, and the rest of the page is still built.
    for (auto [tag, y] : {std::pair{1011, 113.0}, std::pair{1012, 97.0}})
        if (auto backdrop = ws::image(right, tag, kBackdrop, 106, y)) {
            backdrop->setAnchorPoint({0.5, 0});
            backdrop->setScaleY(0.85);
        }
    auto properties = ws::frame(right, 19, 160, 32, 106, 100, ZUDragNode::EnumFrameTypeNone);
    properties->setAnchorPoint(ANCHOR_CENTER);
    auto gains = ws::frame(*properties, 100, 40, 30, 120, 0, ZUDragNode::EnumFrameTypeNone);
    // "+ 3500" is a sample text until the labels are filled; when nobody wears anything, the role
    // list code hides both gains instead.
    ws::label(*gains, 111, "+ 3500", 12, 0, 16, ANCHOR_LEFT_BOTTOM)->setColor(kGainGreen);
    ws::label(*gains, 110, "+ 3500", 12, 0, 0, ANCHOR_LEFT_BOTTOM)->setColor(kGainGreen);
    // Publishing comes last, once the nodes have been added to the page.
    publish(page);
    return page.root;
}

void Equipmentstrengthen_Refine::releaseControl() {
    forgetNodes();
}

void Equipmentstrengthen_Refine::preview(const BagItem* item) {
    auto* m = Equipmentstrengthen::get();
    if (!m) return;
    m->setStarItemInfo(item);
    // The title follows the role page now in view, so it needs the selected list; without one, the
    // other parts are still updated.
    if (auto box = m->selectedBox()) m->setSuitTitle(box->getPageIndex());
    m->setEquipStrengthBeforeBack(item);
    m->setRightData_Refine(item);
}
