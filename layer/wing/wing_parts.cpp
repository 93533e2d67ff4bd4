/*
 * Builds and looks up the nodes that the wing tabs have in common. Lookups start from the screen
 * of module Wings on every call and keep nothing here, so a closed window or an unloaded module
 * comes back as null instead of a stale node. Callers must test for that each time.
 */
#include "layer/wing/wing_parts.h"

#include "host/game/table_parser.h"
#include "host/kit/layout.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/wing/wings.h"

namespace wing_parts {

namespace {
constexpr int kIconTag = 1;
constexpr int kContentTag = 1;
// Below the wing window: its multipage.
constexpr TagPath kPages{"1"};

std::shared_ptr<ZUButton> pagingButton(const char* image, double x, ClickHandler handler) {
    auto button = ZUButton::button();
    button->setContentSize({SX(30), SY(30)});
    // Without an image path the button still gets its place and handler; it only lacks a
    // background.
    if (const std::string path = RES(image); !path.empty()) button->setBackgroundImage(path);
    button->setPosition(SX(x), SY(2));
    button->luaSetSelectorOnClicked(std::move(handler));
    return button;
}
}  // namespace

const ItemInfoRecord* itemRecord(uint32_t type) {
    const TableParser* t = TableParser::getSingleton();
    return t ? t->getItemInfoByKey(type) : nullptr;
}

std::string iconPath(uint32_t icon) { return "item/" + std::to_string(icon) + ".jpg"; }

void showIcon(ZUNode& slot, uint32_t icon) {
    slot.removeAllChildrenWithCleanup();
    auto image = NewImageNode(iconPath(icon));
    if (!image) return;
    // The anchor is the image's centre, so half the slot's size centres it: in a slot 50 wide, x
    // is 25.
    image->setAnchorPoint(ANCHOR_CENTER);
    image->setPosition(slot.getContentSize().width / 2, slot.getContentSize().height / 2);
    slot.addChild(image, 0, kIconTag);
}

std::shared_ptr<ZUWindow> window() {
    const Wings* wings = layerModule<Wings>();
    return wings ? wings->m_screen.window() : nullptr;
}

std::shared_ptr<ZUMultiPage> pages() {
    const Wings* wings = layerModule<Wings>();
    return wings ? wings->m_screen.at<ZUMultiPage>(kPages) : nullptr;
}

NodePtr tabRoot(int tab) {
    auto multipage = pages();
    NodePtr page = multipage ? multipage->getPageWithIndex(tab) : nullptr;
    return find(page, kContentTag);
}

std::shared_ptr<ZUPageScrollBox> shownScrollBox() {
    auto multipage = pages();
    if (!multipage) return nullptr;
    // Each tab page holds its own box, so paging must go to the selected page's copy.
    return find<ZUPageScrollBox>(multipage->getPageWithIndex(multipage->selectedPageIndex()), kPageRoleBox);
}

NodePtr newRoleTabRoot(ClickHandler next, ClickHandler previous) {
    // The tags given here are the steps of kRoleBox (2, then 3) and kPageRoleBox (1, 2, 3);
    // changing one without the paths makes the box impossible to find.
    auto root = ZUNode::node();
    root->setContentSize({SX(480), SY(320)});
    root->setTag(kContentTag);
    auto left = newPanel(2, 225, 270, 1);
    left->setPosition(SX(10), SY(10));
    auto box = ZUPageScrollBox::boxWithWidthHeight(SX(217), SY(240));
    box->setPosition(SX(4), SY(20));
    left->addChild(box, 0, 3);
    left->addChild(pagingButton("img/new00047.png", 190, std::move(next)), 1, 8);
    left->addChild(pagingButton("img/new00048.png", 5, std::move(previous)), 1, 10);
    root->addChild(left, 0, 2);
    return root;
}

}  // namespace wing_parts
