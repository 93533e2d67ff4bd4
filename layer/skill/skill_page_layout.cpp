/*
 * Builds an unfilled skill page as a node tree: an owner label at the top and a grid of cells,
 * each with a button, icon frame and two labels. The labels start empty and the module keeps no
 * pointers, so the parts are found later by their skill_page tags.
 */
#include "layer/skill/skill_page_layout.h"

#include "layer/framework/base_package.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/skill/skill_page_module.h"

LAYER_MODULE(SkillNode2);

namespace sp = skill_page;

namespace {
constexpr const char* kIconFrameImage = "img/new00002.png";
constexpr double kCellWidth = 74, kCellHeight = 88;  // design units
constexpr double kFrameSize = 40;
constexpr double kLabelGap = 16;
}  // namespace

NodePtr SkillNode2::initControl() {
    auto page = ZUNode::node();
    page->setContentSize({SX(sp::kPageWidth), SY(sp::kPageHeight)});
    auto owner = newLabel("", 15);
    owner->setAnchorPoint({0.5, 0.5});
    owner->setPosition(SX(sp::kPageWidth / 2), SY(sp::kPageHeight - 12));
    page->addChild(owner, 0, sp::kOwnerLabelTag);
    for (int k = 1; k <= sp::kCells; ++k) {
        // Cells count from 1, so k = 5 gives column 1, row 1.
        const int column = (k - 1) % 3, row = (k - 1) / 3;
        auto cell = newPanel(sp::cellTag(k), kCellWidth, kCellHeight, ZUDragNode::EnumFrameTypeListNormal);
        // Y grows upwards, hence row + 1: k = 5 lands at x 82 and 208 units below the page top.
        cell->setPosition(SX(4 + column * (kCellWidth + 4)), SY(sp::kPageHeight - 24 - (row + 1) * (kCellHeight + 4)));
        auto button = ZUButton::button();
        // Already scaled, so no SX or SY here.
        button->setContentSize(cell->getContentSize());
        cell->addChild(button, 0, sp::cellButtonTag(k));
        const double frameY = kCellHeight - kFrameSize - 4;
        // Without the image the cell has no frame node, so a lookup by that tag can find nothing.
        if (auto frame = NewImageNode(kIconFrameImage)) {
            frame->setContentSize({SX(kFrameSize), SY(kFrameSize)});
            frame->setPosition(SX((kCellWidth - kFrameSize) / 2), SY(frameY));
            cell->addChild(frame, 1, sp::cellIconFrameTag(k));
        }
        auto name = newLabel("", 12);
        name->setAnchorPoint({0.5, 0});
        // frameY is 44, putting the name at 28 and the stage at 12.
        name->setPosition(SX(kCellWidth / 2), SY(frameY - kLabelGap));
        cell->addChild(name, 1, sp::cellNameTag(k));
        auto stage = newLabel("", 12);
        stage->setAnchorPoint({0.5, 0});
        stage->setPosition(SX(kCellWidth / 2), SY(frameY - 2 * kLabelGap));
        cell->addChild(stage, 1, sp::cellStageTag(k));
        page->addChild(cell, 0, sp::cellTag(k));
    }
    return page;
}
