/*
 * Builds a table of buttons inside a panel and later resets those buttons to hold empty drag
 * nodes. Both steps find their nodes by tag: build puts the box and the buttons under the tags of
 * its Look, and clear must be given the same button tag to find them again. Lengths are design
 * units here and are scaled with SX and SY where they are used.
 */
#include "layer/framework/bag_grid.h"

#include "host/kit/layout.h"
#include "host/kit/table_box.h"
#include "host/sys/resources.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"

#include <string>

namespace bag_grid {

namespace {

constexpr const char* kCellImage = "img/new00002.png";
constexpr const char* kCellPressedImage = "img/new00003.png";
// Four rows of 57 take 228 of the 240, and four columns of 50 take the full 200.
constexpr ZUSize kBoxSize{200, 240};
constexpr double kBoxRaise = 5;
constexpr double kColumnWidth = 50, kRowHeight = 57;
constexpr double kButtonEdge = 44;

}  // namespace

// The panel is emptied first, so building again replaces the old box instead of adding a second
// one under the same tag.
void build(ZUNode& panel, const Look& look) {
    panel.removeAllChildrenWithCleanup();
    auto box = ZUTableBox::boxWithWidthHeight(SX(kBoxSize.width), SY(kBoxSize.height));
    box->setScrollHorizontal(false);
    box->setPosition((panel.getContentSize().width - box->getContentSize().width) / 2,
                     (panel.getContentSize().height - box->getContentSize().height) / 2 + SY(kBoxRaise));
    auto table = ZUTable::tableWithRowsAndColumns(kRows, kColumns);
    box->addTable(table);
    for (int c = 0; c < kColumns; ++c) table->setNodeWidthForColumn(c, SX(kColumnWidth));
    for (int r = 0; r < kRows; ++r) table->setNodeHeightForRow(r, SY(kRowHeight));
    // The sizes are set before this call, and the cells are fetched only after it.
    table->reflashData();
    panel.addChild(box, 0, look.boxTag);
    // Resolved once for all the cells; an empty path means that the image is missing.
    const std::string normal = RES(kCellImage), pressed = RES(kCellPressedImage);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            NodePtr cell = table->cellForRowAndColumn(r, c);
            if (!cell) continue;
            if (look.buttonNeedsImages && (normal.empty() || pressed.empty())) continue;
            auto button = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
            if (!normal.empty()) button->setBackgroundImage(normal);
            if (!pressed.empty()) button->setSelectedImage(pressed);
            button->setContentSize({SX(kButtonEdge), SY(kButtonEdge)});
            button->setAnchorPoint(ANCHOR_CENTER);
            // Relative to the cell: in a 50 x 57 cell at scale 1 the button's centre is at 25,
            // 28.5 plus the raise.
            button->setPosition(cell->getContentSize().width / 2,
                                cell->getContentSize().height / 2 + SY(look.buttonRaise));
            cell->addChild(button, 0, look.buttonTag);
        }
}

void clear(ZUTable& table, int buttonTag, int dragTag, const DragEndHandler& onDragEnd) {
    for (int k = 0; k < kCells; ++k) {
        NodePtr cell = table.getChildByTag(k);
        NodePtr button = cell ? cell->getChildByTag(buttonTag) : nullptr;
        if (!button) continue;
        // Emptied before the drag node is added, so clearing twice still leaves one drag node in
        // the button.
        button->removeAllChildrenWithCleanup();
        auto drag = ZUDragNode::node();
        // The button's size is already scaled, so it is taken over as it is.
        drag->setContentSize(button->getContentSize());
        drag->setDragEnabled(true);
        drag->luaSetSelectorOnDragEnd(onDragEnd);
        button->addChild(drag, 0, dragTag);
    }
}

}  // namespace bag_grid
