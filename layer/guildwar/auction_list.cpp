/*
 * Puts a merit label and either an empty text or a scrolling list on a tab page of the expedition
 * window, and builds the parts of its rows. The page is looked up again on each call, and the list
 * box's own item count tells how far the list has been drawn. draw clears the page and adds the
 * first step of rows; more only appends to the list that draw left. Row numbers start at 1
 * throughout.
 */
#include "layer/guildwar/auction_list.h"

#include "host/game/table_parser.h"
#include "host/kit/widgets.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/guildwar/expedition.h"

#include <algorithm>
#include <utility>

namespace {
constexpr int kListTag = 1, kMeritTag = 33, kEmptyTag = 34;
constexpr size_t kRowsAStep = 10;

// Repeats for each tag until no child has it, so duplicates go too, while children under other
// tags stay. Both showEmpty and draw begin with it, so a list and an empty text don't stand
// together.
void clearPage(ZUNode& page) {
    for (int tag : {kListTag, kMeritTag, kEmptyTag})
        while (NodePtr n = page.getChildByTag(tag)) page.removeChild(n);
}
void addMerit(ZUNode& page, uint32_t merit) {
    addLabel(page, L("strdov00076") + std::to_string(merit), 14, 240, 250, std::nullopt, kMeritTag);
}
}  // namespace

NodePtr AuctionPage::page() const { return SocietyExpedition_page(index); }

void AuctionPage::showEmpty(uint32_t merit, bool end) const {
    NodePtr p = page();
    if (!p) return;
    clearPage(*p);
    // After an empty part that is not the last, the page has no merit label, as clearPage has just
    // removed it.
    if (end) addMerit(*p, merit);
    addLabel(*p, L(emptyKey), 14, 240, 140, std::nullopt, kEmptyTag);
}

void AuctionPage::draw(uint32_t merit, size_t n, const std::function<NodePtr(size_t)>& row, ClickHandler onScrollToEnd) const {
    NodePtr p = page();
    if (!p) return;
    clearPage(*p);
    addMerit(*p, merit);
    auto list = ZUListBox::boxWithWidthHeight(SX(440), SY(230));
    list->setPosition(SX(20), SY(5));
    p->addChild(list, 0, kListTag);
    for (size_t r = 1; r <= std::min(n, kRowsAStep); ++r) list->addItem(row(r));
    // With n = 10 the list is complete and gets no handler; with n = 11, row 11 waits for a scroll
    // to the end.
    if (n > kRowsAStep) list->luaSetSelectorOnScrollToEnd(std::move(onScrollToEnd));
}

void AuctionPage::more(size_t n, const std::function<NodePtr(size_t)>& row) const {
    NodePtr p = page();
    auto list = find<ZUListBox>(p, kListTag);
    if (!list) return;
    // With n = 25, successive calls find 10, 20 and 25 items and add rows 11 to 20, 21 to 25, and
    // none.
    const auto c = static_cast<size_t>(list->itemCount());
    if (c == 0) return;
    for (size_t r = c + 1; r <= std::min(n, c + kRowsAStep); ++r) list->addItem(row(r));
}

NodePtr auctionRow(size_t r, uint32_t itemType, int itemTag, ClickHandler onItem, int nameTag) {
    auto row = ZUNode::node();
    row->setContentSize({SX(440), SY(60)});
    row->setTag(100 + static_cast<int>(r));
    addImageAt(*row, "active/new00868.png", 0, {0, 0}, {440, 60});
    auto item = expeditionItemButton(itemType, itemTag, std::move(onItem));
    item->setPosition(SX(35), SY(30));
    row->addChild(item, 0, itemTag);
    addLabel(*row, expeditionItemName(itemType), 13, 120, 40, std::nullopt, nameTag);
    return row;
}

void addAuctionRowButton(ZUNode& row, size_t r, const std::string& title, ClickHandler onPress) {
    const int tag = 500 + static_cast<int>(r);
    auto button = newImageTitledButton("", std::move(onPress), tag);
    button->setTitle(title);
    button->setContentSize({SX(70), SY(28)});
    button->setPosition(SX(390), SY(30));  // the middle of the 60-high row
    row.addChild(button, 0, tag);
}

std::string expeditionItemName(uint32_t type) {
    const TableParser* t = TableParser::getSingleton();
    const auto* item = t ? t->getItemInfoByKey(type) : nullptr;
    return item ? L(item->name) : std::string(" ");
}

std::shared_ptr<ZUButton> expeditionItemButton(uint32_t type, int tag, ClickHandler onTouch) {
    auto b = ZUButton::button();
    if (const std::string& bg = RES("img/new00002.png"); !bg.empty()) b->setBackgroundImage(bg);
    b->setContentSize({SX(50), SY(50)});
    const TableParser* t = TableParser::getSingleton();
    const auto* item = t ? t->getItemInfoByKey(type) : nullptr;
    const std::string face = item ? "item/" + std::to_string(item->icon) + ".jpg" : std::string();
    if (!face.empty() && !RES(face).empty()) {
        if (auto img = ZUImage::imageWithFile(face)) b->addChild(img);
        // Depends on the path resolving, not on the image being made.
        b->luaSetSelectorOnClicked(std::move(onTouch));
    }
    b->setTag(tag);
    return b;
}
