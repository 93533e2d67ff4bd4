/*
 * Builds and fills the window that the bags share, from the data and callbacks its callers pass
 * in. openOrTake yields the window, and fill empties it and lays out frame, title, pages and
 * buttons. It asks the caller's PageMaker for one node per page; newPage and newCell are the
 * pieces such a maker can be built from. Cell numbers run on from page to page starting at 1,
 * while the scroll box tags its pages from 0. Nothing is remembered here between calls: the window
 * belongs to the Screen.
 */
#include "layer/treasure/bag_window.h"

#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"

namespace bag_window {
namespace {

// In design units.
constexpr ZUSize kWindow{340, 310};
// Sized to the cell grid: 4 columns of 80 fill the width of 320, and 4 rows of 61 take 244 of the
// 245 in height.
constexpr ZUSize kBox{320, 245};
constexpr ZUPoint kBoxAt{10, 40};
constexpr double kCellWidth = 80, kCellHeight = 61;
constexpr double kButtonEdge = 40;
constexpr double kCountFontSize = 10, kNameFontSize = 10;
constexpr int kRows = 4, kColumns = 4;
constexpr double kSellFontSize = 12;

std::shared_ptr<ZUWindow> newWindow(int tag) {
    auto wnd = ZUWindow::window();
    if (!wnd) return nullptr;
    wnd->setTag(tag);
    wnd->setContentSize({SX(kWindow.width), SY(kWindow.height)});
    wnd->setAnchorPoint(ANCHOR_CENTER);
    wnd->setPosition(WIN_CENTER().x, WIN_CENTER().y);
    return wnd;
}

}  // namespace

std::shared_ptr<ZUWindow> openOrTake(Screen& bag) {
    // A bag that is still open keeps its window, so refilling it puts no second one on the stack.
    if (!bag.isOpen()) bag.open<&newWindow>(Screen::How::Frameless, bag.tag());
    return bag.window();
}

NodePtr newCell(int cell, const std::optional<CellContent>& content, const ClickHandler& onCell) {
    auto node = ZUNode::node();
    node->setContentSize({SX(kCellWidth), SY(kCellHeight)});
    auto button = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    button->setContentSize({SX(kButtonEdge), SY(kButtonEdge)});
    button->setAnchorPoint(ANCHOR_CENTER);
    // Raised 8 units above the middle to leave room for the name. In a cell 61 high the button
    // spans 18.5 to 58.5, and the name is centred at 10.5.
    button->setPosition(node->getContentSize().width / 2, node->getContentSize().height / 2 + SY(8));
    if (const std::string back = RES(ItemBack_Normal_ImagePath); !back.empty()) button->setBackgroundImage(back);
    node->addChild(button, 0, cell);
    if (!content) return node;
    // The labels further down do not depend on this: an entry without a usable picture still shows
    // its count and name.
    if (const std::string picture = RES(content->picture); !picture.empty()) {
        button->setTitleImage(picture);
        button->luaSetSelectorOnClicked(onCell);
    }
    // Tests whether a count was given, not its value, so a count of 0 is drawn as "0".
    if (content->count) {
        auto count = newLabel(std::to_string(*content->count), kCountFontSize);
        count->setAnchorPoint(ANCHOR_RIGHT_BOTTOM);
        count->setPosition(button->getContentSize().width, 0);
        button->addChild(count, 1, kCountTag);
    }
    auto name = newLabel(content->name, kNameFontSize);
    name->setAnchorPoint(ANCHOR_CENTER);
    name->setPosition(button->getContentSize().width / 2, -SY(8));
    if (content->nameColour) name->setColor(*content->nameColour);
    button->addChild(name, 1, kNameTag);
    return node;
}

NodePtr newPage(double width, double height, int page, const CellMaker& makeCell) {
    auto node = ZUNode::node();
    node->setContentSize({width, height});
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column) {
            // Page 2, row 1, column 1 gives 16 + 0 + 1 = 17; row 4, column 4 of the same page
            // gives 16 + 12 + 4 = 32.
            const int cell = (page - 1) * kCellsPerPage + (row - 1) * kColumns + column;
            NodePtr c = makeCell ? makeCell(cell) : newCell(cell, std::nullopt, {});
            // A maker may return null to leave a hole. The other cells keep their places, since a
            // position comes from row and column alone.
            if (!c) continue;
            // Heights are measured from the bottom, so row 1 gets the largest y.
            c->setPosition(SX(kCellWidth) * (column - 1), height - SY(kCellHeight) * row);
            node->addChild(c, 0, cell);
        }
    return node;
}

void fill(ZUWindow& wnd, const std::string& title, double titleFontSize, int64_t pages, const PageMaker& makePage,
          ClickHandler onClose, ClickHandler onSell) {
    // A refill starts from an empty window; otherwise the old frame would stay beside the new one
    // under the same tag.
    wnd.removeAllChildrenWithCleanup();
    auto frame = newPanel(kFrameTag, kWindow.width, kWindow.height, ZUDragNode::EnumFrameTypeRound);
    wnd.addChild(frame, 0, kFrameTag);
    auto close = newCloseButton(kCloseTag, std::move(onClose));
    close->setContentSize({SX(30), SY(30)});
    close->setPosition(frame->getContentSize().width - SX(34), frame->getContentSize().height - SY(34));
    frame->addChild(close, 1, kCloseTag);
    auto caption = newLabel(title, titleFontSize);
    caption->setAnchorPoint(ANCHOR_CENTER);
    caption->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height - SY(16));
    frame->addChild(caption);

    auto box = ZUPageScrollBox::boxWithWidthHeight(SX(kBox.width), SY(kBox.height));
    box->setScrollVertical(false);
    box->setPosition(SX(kBoxAt.x), SY(kBoxAt.y));
    const ZUSize pageSize = box->getPageSize();
    for (int page = 1; page <= pages; ++page) {
        NodePtr node = makePage(pageSize.width, pageSize.height, page);
        // A page that could not be made leaves a blank stretch, because the content width below
        // still counts it.
        if (!node) continue;
        node->setPosition(pageSize.width * (page - 1), 0);
        box->addChild(node, 0, page - 1);
    }
    box->setScrollContentSize({pageSize.width * static_cast<double>(pages), pageSize.height});
    frame->addChild(box, 0, kBoxTag);
    auto dots = ZUPageHint::hintWithType(ZUPageHint::EnumPgaeHintTypeHorizontal);
    dots->setBoundPageScrollBox(box);
    dots->setAnchorPoint(ANCHOR_CENTER);
    dots->setPosition(frame->getContentSize().width / 2, SY(kBoxAt.y - 6));
    frame->addChild(dots, 0, kDotsTag);
    auto sell = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    sell->setTitle(L("str30109"));
    sell->setTitleFontSize(F(kSellFontSize));
    sell->setTitleColor(getColorWhite());
    sell->setContentSize({SX(90), SY(28)});
    sell->setAnchorPoint(ANCHOR_CENTER);
    sell->setPosition(frame->getContentSize().width / 2, SY(16));
    sell->luaSetSelectorOnClicked(std::move(onSell));
    frame->addChild(sell, 1, kSellTag);
}

}  // namespace bag_window
