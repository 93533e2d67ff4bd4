/*
 * Builds a tabbed window with one grid for exchanging crystals for goods and one for resolving
 * fate grids from the bag, and turns presses there into requests. Opening creates the window,
 * builds the asked page and fills the balance; the other page is built when its tab is first
 * selected. A page gets its frame from a builder module, then a paged box that grows with the
 * list. Button tags carry the handler's argument: an item type on the exchange page, an offset
 * number on the resolve page that two maps translate into an item id. Closing clears those maps
 * and the pending id.
 */
#include "layer/fategrid/hunter_shop.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/layout.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "host/sys/device.h"
#include "host/sys/resources.h"
#include "layer/fategrid/fategrid.h"
#include "layer/fategrid/hunter.h"
#include "layer/fategrid/hunter_common.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/framework/paged_list.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/tips.h"
#include "layer/framework/window_parts.h"

#include <string>
#include <vector>

LAYER_MODULE(Hunter1);
LAYER_MODULE(Hunter3);
LAYER_MODULE(Hunter4);
LAYER_MODULE(Hunter5);

namespace {

// The callers test the pointer, so a call that arrives while the module is absent does nothing.
Hunter1* module() { return layerModule<Hunter1>(); }

constexpr TagPath kPages{"1"};
constexpr TagPath kBalance{"2"};
// Below a page frame, the page label; below a page node, its panel and its page label.
constexpr TagPath kFramePageLabel{"23-25"};
constexpr TagPath kPageLabel{"1-23-25"};
// Below a cell's layout, its price or yield.
constexpr TagPath kCellPrice{"2-5"};

constexpr const char* kExchangeTab = "img/new00238.png";
constexpr const char* kResolveTab = "img/new00242.png";
constexpr const char* kCrystalImage = "img/2001004.png";
constexpr const char* kPlateImage = "img/new00253.png";
constexpr const char* kUpImage = "img/new00048.png";
constexpr const char* kDownImage = "img/new00047.png";
constexpr const char* kFrameImage = "img/new00002.png";
constexpr const char* kBuyCaption = "img/new00236.png";
constexpr const char* kResolveCaption = "img/new00240.png";
constexpr const char* kCellButtonImage = "img/new00245.png";
constexpr const char* kCellButtonPressed = "img/new00244.png";
// The handlers subtract the base again: the third bag entry gets button tag 6003 and icon tag
// 2003, and both come back as 3.
constexpr int kResolveBase = 6000;  // + bag index: a resolve button
constexpr int kTipBase = 2000;      // + bag index: a fate grid's icon button
// Rows count from 1, so a good in row 56 gets no cell.
constexpr int kGoodsRows = 55;      // the special-goods rows the exchange page reads
// Both limits are inclusive: type 1811000000 itself can still be resolved.
constexpr uint32_t kResolveFirstType = 1800000000u;
constexpr uint32_t kResolveLastType = 1811000000u;
constexpr double kTipIconScale = 0.7;

// What a fate grid of a quality digit resolves into.
struct Yield {
    int digit;
    // Display text only; the resolve request carries the item id and no amount.
    const char* shown;
};
constexpr Yield kYields[] = {{8, "1"}, {9, "8"}, {0, "100"}};

// Null for a quality digit without an entry, which doubles as a filter of the resolve page. Type
// 1800100008 gives "1", while 1800100007 gives null and so is not listed.
const char* yieldOf(uint32_t type) {
    for (const Yield& y : kYields)
        if (y.digit == qualityOf(type)) return y.shown;
    return nullptr;
}


// A page-turn button, made only when its picture resolves.
void addArrow(ZUNode& parent, const char* image, int tag, double x) {
    const std::string path = RES(image);
    if (path.empty()) return;
    auto button = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    button->setBackgroundImage(path);
    button->setPosition(SX(x), SY(8));
    button->setContentSize({SX(26), SY(26)});
    parent.addChild(button, 1, tag);
}

std::shared_ptr<ZUTableBox> newGridBox() {
    // The box has the size of one table: 6 columns of 70 by 2 rows of 100 make 420 x 200. In the
    // 440 x 210 panel that leaves margins of 10 and 5. A page turn moves the offset by this width,
    // so box and cell sizes must change together.
    auto box = ZUTableBox::boxWithWidthHeight(SX(420), SY(200));
    box->setPosition(SX(10), SY(5));
    // These handlers only rewrite the page label; they do not move the box.
    box->luaSetSelectorOnScrollToPrevious(on<&Hunter1::onScrollToPreviousPage>());
    box->luaSetSelectorOnScrollToNext(on<&Hunter1::onScrollToNextPage>());
    return box;
}

std::shared_ptr<ZUTable> newGridTable() {
    auto table = ZUTable::tableWithRowsAndColumns(2, kHunterShopColumns);
    for (int c = 0; c < kHunterShopColumns; ++c) table->setNodeWidthForColumn(c, SX(70));
    for (int r = 0; r < 2; ++r) table->setNodeHeightForRow(r, SY(100));
    table->reflashData();
    return table;
}

// The table cell of list position n: the table n / 12 (made when absent), row and column of n % 12.
NodePtr gridCell(ZUTableBox& box, int n) {
    // Position 19 falls on page 1, slot 7, which is row 1, column 1. The loop adds tables up to
    // that page, so a list placed in order gains a table whenever the last one is full, at n = 12,
    // 24 and so on.
    const PagePosition at = pagePositionOf(n, kHunterShopCells);
    while (box.getPageCount() <= at.page) box.addTable(newGridTable());
    auto table = box.getTable(static_cast<int>(at.page));
    return table ? table->cellForRowAndColumn(static_cast<int>(at.slot / kHunterShopColumns),
                                              static_cast<int>(at.slot % kHunterShopColumns))
                 : nullptr;
}

// The item's picture centred on the cell's frame, with an invisible button of its size.
void addCellIcon(const NodePtr& layout, uint32_t iconId, int buttonTag, ClickHandler handler) {
    // The tip button is a child of the picture, so a cell without a frame or a loadable picture
    // has no tip button either.
    NodePtr frame = find(layout, kHunterCellFrameTag);
    const std::string path = hunterIconPath(iconId);
    auto icon = frame && !path.empty() ? ZUImage::imageWithFile(path) : nullptr;
    if (!icon) return;
    icon->setContentSize({SX(ITEMICON_SIZE), SY(ITEMICON_SIZE)});
    icon->setAnchorPoint(ANCHOR_CENTER);
    icon->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    auto button = newTouchArea(0, 0, buttonTag, std::move(handler));
    button->setContentSize(icon->getContentSize());
    icon->addChild(button, 1, buttonTag);
    frame->addChild(icon, 0, kHunterIconTag);
}

// A cell layout in a table cell, its button handled and disabled.
NodePtr addCellLayout(const NodePtr& cell, bool resolve, ClickHandler onButton) {
    // A missing builder or table cell gives null, and both page loops answer that by going on to
    // the next entry.
    auto* builder = layerModule<Hunter4>();
    NodePtr layout = builder && cell ? builder->initControl(resolve) : nullptr;
    if (!layout) return nullptr;
    layout->setAnchorPoint(ANCHOR_CENTER);
    layout->setPosition(cell->getContentSize().width / 2, cell->getContentSize().height / 2);
    // The handler is attached while the button still has its common tag 3. enableCellButton
    // replaces that tag and turns touches on; until then the button stays dead.
    if (auto button = find<ZUButton>(layout, kHunterShopCellButtonTag)) {
        button->luaSetSelectorOnClicked(std::move(onButton));
        button->setIsTouchEnabled(false);
    }
    cell->addChild(layout, 0, kHunterCellTag);
    return layout;
}

// Makes a cell's button live: the tag, its picture and touches on.
void enableCellButton(const NodePtr& layout, int tag) {
    auto button = find<ZUButton>(layout, kHunterShopCellButtonTag);
    if (!button) return;
    // The click handler receives this tag as its argument, so it must identify the good or the bag
    // entry. From here on the button is no longer found under tag 3, so this works once per
    // layout.
    button->setTag(tag);
    if (const std::string p = RES(kCellButtonPressed); !p.empty()) button->setBackgroundImage(p);
    button->setIsTouchEnabled(true);
}

void setCellName(const NodePtr& layout, const std::string& name, uint32_t type) {
    auto label = find<ZULabel>(layout, kHunterCellNameTag);
    if (!label) return;
    label->setString(name);
    // A type without a colour of its own leaves the label's colour as it was.
    if (auto colour = hunterNameColour(type)) label->setColor(*colour);
}

void setPageLabel(const NodePtr& frame, int64_t current, int64_t count) {
    // The current page counts from 1 here, so 1 and 2 read "1/2".
    PageNumbers pages{current, count};
    pages.clamp();
    setLabel(kFramePageLabel.findIn(frame), pages.label());
}

}  // namespace

// ---- in the folder

void Hunter1_showHunterShopWnd(bool isCanResolve) {
    if (auto* m = module()) m->Hunter1_showHunterShopWnd(isCanResolve);
}
void Hunter1_refreshMoney() {
    if (auto* m = module()) m->Hunter1_refreshMoney();
}
void Hunter1_refreshCanResolveHunterToShop() {
    if (auto* m = module()) m->Hunter1_refreshCanResolveHunterToShop();
}

// ---- the layout builders

NodePtr HunterPageFrame::initControl() {
    // Both pages share this layout and differ only in m_panelTag. The hint text and button
    // handlers are added by buildPage, the grid and the page label's text by the code that fills
    // each page.
    auto root = ZUNode::node();
    root->setContentSize({SX(460), SY(250)});
    auto panel = ZUDragNode::node();
    panel->setFrameType(ZUDragNode::EnumFrameTypeTip2);
    panel->setDragEnabled(false);
    panel->setPosition(SX(10), SY(40));
    panel->setContentSize({SX(440), SY(210)});
    root->addChild(panel, 0, m_panelTag);
    m_panel = panel;
    if (auto plate = addHunterImage(*root, kPlateImage, kHunterShopPlateTag, {190, 10}, {80, 24})) {
        // The label hangs under the plate, which gives the path 23-25; without the plate's picture
        // there is no page label at all.
        auto label = newLabel("", 12);
        label->setAnchorPoint(ANCHOR_CENTER);
        label->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
        plate->addChild(label, 0, kHunterShopLabelTag);
        m_label = label;
    }
    addArrow(*root, kUpImage, kHunterShopUpTag, 150);
    addArrow(*root, kDownImage, kHunterShopDownTag, 284);
    auto hint = ZUTextBox::boxWithWidthHeight(SX(140), SY(30));
    hint->setParserDelegate(TextParser::getSingleton());  // the hint is marked up
    hint->setPosition(SX(310), SY(6));
    root->addChild(hint, 0, kHunterShopHintTag);
    m_hint = hint;
    return root;
}

// Drops the references taken in initControl. The page code finds these nodes by tag and does not
// go through them.
void HunterPageFrame::releaseControl() {
    m_panel.reset();
    m_label.reset();
    m_hint.reset();
}

// The root is as large as one table cell, 70 x 100, and the parts are laid out for that width: the
// frame leaves 13 on each side of its 44, the button 5 on each side of its 60. Price and name stay
// blank until a page fills the cell.
NodePtr Hunter4::initControl(bool resolve) {
    auto root = ZUNode::node();
    root->setContentSize({SX(70), SY(100)});
    addHunterImage(*root, kFrameImage, kHunterCellFrameTag, {13, 52}, {44, 44});
    if (auto plate = addHunterImage(*root, kPlateImage, kHunterCellPlateTag, {14, 30}, {52, 18})) {
        auto price = newLabel("", 12);
        price->setAnchorPoint(ANCHOR_CENTER);
        price->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
        plate->addChild(price, 0, kHunterCellPriceTag);
    }
    const std::string background = RES(kCellButtonImage), pressed = RES(kCellButtonPressed);
    // Without a background picture there is no button, and the cell can then only show its item.
    if (!background.empty()) {
        auto button = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
        button->setBackgroundImage(background);
        if (!pressed.empty()) button->setSelectedImage(pressed);
        setTitleImageIfPresent(*button, resolve ? kResolveCaption : kBuyCaption);
        button->setPosition(SX(5), SY(2));
        button->setContentSize({SX(60), SY(24)});
        button->setIsTouchEnabled(false);
        root->addChild(button, 1, kHunterShopCellButtonTag);
    }
    if (auto crystal = addHunterImage(*root, kCrystalImage, kHunterCellCrystalTag, {2, 30}, {24, 24})) crystal->setScale(0.5);
    addLabel(*root, "", 10, 20, 88, std::nullopt, kHunterCellNameTag);
    return root;
}

// ---- the window

void Hunter1::load() {}

// Makes the skeleton only: two empty pages, a blank balance label and the crystal icon.
// Hunter1_showHunterShopWnd fills in the page and the balance afterwards.
std::shared_ptr<ZUWindow> Hunter1::initControl() {
    auto wnd = newHunterWindow(kHunterShopWndTag);
    auto pages = ZUMultiPage::pageWithType(1);  // the large tabs
    pages->setContentSize({SX(480), SY(280)});
    for (int i = 0; i < 2; ++i) {
        auto page = ZUNode::node();
        page->setContentSize({SX(460), SY(250)});
        page->setPosition(SX(10), SY(10));
        pages->addPage(page);
    }
    const std::string exchange = RES(kExchangeTab), resolve = RES(kResolveTab);
    if (!exchange.empty()) pages->setTitleAtPage(0, exchange);
    if (!resolve.empty()) pages->setTitleAtPage(1, resolve);
    pages->selectPageWithIndex(0);  // before any handler: the exchange page stands in front
    wnd->addChild(pages, 0, kHunterShopPagesTag);
    addLabel(*wnd, "", 12, 380, 296, std::nullopt, kHunterShopBalanceTag);
    addHunterImage(*wnd, kCrystalImage, kHunterShopIconTag, {350, 292}, {24, 24});
    return wnd;
}

// The order matters. The selection handler is attached after initControl has selected page 0, so
// that selection builds nothing. The resolve page is built before page 1 is selected; the handler
// then finds its frame in place and returns, and the page is not built twice.
void Hunter1::Hunter1_showHunterShopWnd(bool isCanResolve) {
    if (!m_screen.open<&Hunter1::initControl, &Hunter1::releaseControl>()) return;
    if (auto pages = m_screen.at<ZUMultiPage>(kPages))
        pages->luaSetSelectorOnPageSelected([](int, int index) {
            // The module is looked up at each selection, so the handler holds no pointer to it.
            if (auto* m = module()) m->onClickedMultipage(index);
        });
    if (NodePtr icon = m_screen.find(TagPath{kHunterShopIconTag})) icon->setScale(0.5);  // none when its picture does not resolve
    if (isCanResolve) addCanResolveHunter();
    else addShopHunter();
    Hunter1_refreshMoney();
    if (isCanResolve)
        if (auto pages = m_screen.at<ZUMultiPage>(kPages)) pages->selectPageWithIndex(1);
}

void Hunter1::releaseControl() { wndCloss(); }

// Reached through releaseControl when the window closes. With the pending id gone, a yes that
// arrives later sends nothing. The last call has the fate grid window redraw itself.
void Hunter1::wndCloss() {
    m_tmpHunterId.reset();
    m_splitTableItem.clear();
    m_tipTableItem.clear();
    Hunter_refreshHunterWnd();
}

// Changes nothing unless the label and the hero's info both exist, so it may be called while the
// window is closed.
void Hunter1::Hunter1_refreshMoney() {
    const Hero* hero = Hero::getSingleton();
    const HeroInfo* info = hero ? hero->getHeroInfo() : nullptr;
    if (auto balance = m_screen.at<ZULabel>(kBalance); balance && info) balance->setString(std::to_string(info->dwCurrency6));
}

// Null while the window is closed, and also for a page that has not been built yet.
NodePtr Hunter1::pageFrame(int page) const {
    auto pages = m_screen.at<ZUMultiPage>(kPages);
    NodePtr node = pages ? pages->getPageWithIndex(page) : nullptr;
    return find(node, kHunterShopFrameTag);
}

// Builds a page when it is first selected. Once the frame hangs under the page node, later
// selections return early and the list is not read again; Hunter1_refreshCanResolveHunterToShop is
// what updates the resolve page.
void Hunter1::onClickedMultipage(int pageIndex) {
    auto pages = m_screen.at<ZUMultiPage>(kPages);
    NodePtr page = pages ? pages->getPageWithIndex(pageIndex) : nullptr;
    if (!page || page->getChildByTag(kHunterShopFrameTag)) return;
    if (pageIndex == 0) addShopHunter();
    else if (pageIndex == 1) addCanResolveHunter();
}

namespace {

// Puts a page frame onto a page: the hint rendered, the panel emptied with a new grid box, the page
// buttons handled. The frame, or null when the page or its builder is missing.
template <class Builder>
NodePtr buildPage(const NodePtr& page, ClickHandler up, ClickHandler down) {
    // The builder type decides which panel tag the frame carries: Hunter3 gives 20 and Hunter5
    // gives 10020.
    auto* builder = layerModule<Builder>();
    NodePtr frame = builder && page ? builder->initControl() : nullptr;
    if (!frame) return nullptr;
    page->addChild(frame, 0, kHunterShopFrameTag);
    if (auto hint = find<ZUTextBox>(frame, kHunterShopHintTag)) hint->setText(L("str9152"));
    if (auto b = find<ZUButton>(frame, kHunterShopUpTag)) b->luaSetSelectorOnClicked(std::move(up));
    if (auto b = find<ZUButton>(frame, kHunterShopDownTag)) b->luaSetSelectorOnClicked(std::move(down));
    return frame;
}

}  // namespace

void Hunter1::addShopHunter() {
    auto pages = m_screen.at<ZUMultiPage>(kPages);
    NodePtr frame = buildPage<Hunter3>(pages ? pages->getPageWithIndex(0) : nullptr, on<&Hunter1::onClickUpPageOne>(),
                                       on<&Hunter1::onClickDownPageTwo>());
    if (frame) addPageItemToShop(frame, 0);
}

// Lays out the whole goods list at once, so later page turns only move the box and make no cells.
void Hunter1::addPageItemToShop(const NodePtr& frame, int) {
    NodePtr panel = find(frame, kHunterShopPanelTag);
    if (!panel) return;
    // Emptying the panel keeps a repeated fill from putting a second box under the same tag.
    panel->removeAllChildrenWithCleanup();
    auto box = newGridBox();
    panel->addChild(box, 0, kHunterShopBoxTag);
    // One filtered list of the goods, paged by its own count.
    const TableParser* tables = TableParser::getSingleton();
    // Holds pointers into the goods table, used only during this call.
    std::vector<const SpecialGoodsRecord*> goods;
    // Without tables the list stays empty, so the loop below, which uses the tables unchecked,
    // does not run.
    for (uint32_t row = 1; tables && row <= kGoodsRows; ++row)
        if (const SpecialGoodsRecord* good = tables->getSpecialGoods(row); good && good->type == kHunterGoodsType)
            goods.push_back(good);
    // Added before any good is placed, so that an empty list still has one blank page and the
    // label "1/1".
    box->addTable(newGridTable());
    for (size_t n = 0; n < goods.size(); ++n) {
        const SpecialGoodsRecord& good = *goods[n];
        NodePtr layout = addCellLayout(gridCell(*box, static_cast<int>(n)), false, on<&Hunter1::onBuyBtnClick>());
        if (!layout) continue;
        // Price and button come before the check of the item record: a good without a record can
        // still be exchanged, but shows no name, picture or tip.
        setLabel(kCellPrice.findIn(layout), std::to_string(good.cost));
        enableCellButton(layout, static_cast<int>(good.itemtype_id));
        const ItemInfoRecord* info = tables->getItemInfoByKey(good.itemtype_id);
        if (!info || info->id == 0) continue;
        setCellName(layout, info->name, good.itemtype_id);
        addCellIcon(layout, info->icon, static_cast<int>(good.itemtype_id), on<&Hunter1::onImageBtnClick>());
    }
    // Has to come last, since gridCell adds tables while the cells are filled: 14 goods end in two
    // tables and "1/2".
    setPageLabel(frame, 1, box->getPageCount());
}

void Hunter1::addCanResolveHunter() {
    auto pages = m_screen.at<ZUMultiPage>(kPages);
    NodePtr frame = buildPage<Hunter5>(pages ? pages->getPageWithIndex(1) : nullptr, on<&Hunter1::onClickUpPage>(),
                                       on<&Hunter1::onClickDownPage>());
    if (!frame) return;
    // Written before the refresh, which leaves the label alone when nothing can be resolved.
    setPageLabel(frame, 1, 1);
    Hunter1_refreshCanResolveHunterToShop();
}

// Builds a new grid box from the bag's present content and sets the label back to the first page.
// Without a built resolve page the panel lookup gives null and nothing happens.
void Hunter1::Hunter1_refreshCanResolveHunterToShop() {
    NodePtr frame = pageFrame(1);
    NodePtr panel = find(frame, kHunterResolvePanelTag);
    if (!panel) return;
    panel->removeAllChildrenWithCleanup();
    auto box = newGridBox();
    panel->addChild(box, 0, kHunterShopBoxTag);
    // The page buttons sit on the frame and survive the emptying of the panel; they get the same
    // handlers that addCanResolveHunter gave them.
    if (auto b = find<ZUButton>(frame, kHunterShopUpTag))
        b->luaSetSelectorOnClicked(on<&Hunter1::onClickUpPage>());
    if (auto b = find<ZUButton>(frame, kHunterShopDownTag))
        b->luaSetSelectorOnClicked(on<&Hunter1::onClickDownPage>());

    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const TableParser* tables = TableParser::getSingleton();
    // Counts the listed fate grids and picks the cell, while n counts bag entries and gives the
    // tags. If the first listed fate grid is the fifth bag entry, it takes cell 0 with button tag
    // 6005.
    int counter = 0;
    for (size_t n = 0; bag && n < bag->ItemSize(); ++n) {
        const BagItem* item = bag->getItemInfo(n);
        if (!item) continue;
        const uint32_t type = item->getIdType();
        const char* yield = yieldOf(type);
        // A worn fate grid has a position other than 0 and is left out, as are types outside the
        // range and quality digits without a yield.
        if (type < kResolveFirstType || type > kResolveLastType || !yield || item->getPostion() != 0) continue;
        const int i = static_cast<int>(n) + 1;
        NodePtr cell = gridCell(*box, counter++);
        const ItemInfoRecord* info = tables ? tables->getItemInfoByKey(type) : nullptr;
        if (!info || info->id == 0) continue;  // the fate grid keeps its cell, which stays empty
        NodePtr layout = addCellLayout(cell, true, on<&Hunter1::onDropBtnClick>());
        if (!layout) continue;
        setLabel(kCellPrice.findIn(layout), yield);
        enableCellButton(layout, kResolveBase + i);
        // Stores the item's id and not its place: when other entries leave the bag the places
        // shift, but this button still means the same item.
        m_splitTableItem[i] = item->getID();
        setCellName(layout, item->getName(), type);
        addCellIcon(layout, info->icon, kTipBase + i, on<&Hunter1::onImageBtnClickBagItem>());
        m_tipTableItem[i] = item->getID();
    }
    // No table exists in this case, so the message is put on the box itself.
    if (counter == 0) {
        auto empty = newLabel(L("str9223"), 16);
        empty->setAnchorPoint(ANCHOR_CENTER);
        empty->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
        box->addChild(empty, 1, kHunterShopEmptyTag);
        return;
    }
    setPageLabel(frame, 1, box->getPageCount());
}

// ---- presses

void Hunter1::onBuyBtnClick(int itemType) {
    // The tag is the item type, so no lookup is needed, and the request goes out without a
    // question. The chained calls write the fields in message order, so neither their order nor
    // their widths may change.
    Request(_MSG_UNNAMED_1601, kHunterShopSubAction)
        .u8(kHunterShopSelector)
        .u32(kHunterGoodsType)
        .u32(static_cast<uint32_t>(itemType))
        .u32(1)
        .send();
}

// Turns the tag back into an item: 6002 gives 2, the map gives the id stored for 2, and the bag
// must still hold that id. When the item has left the bag the press does nothing.
void Hunter1::onDropBtnClick(int tag) {
    const int i = tag - kResolveBase;
    auto it = m_splitTableItem.find(i);
    if (i < 0 || it == m_splitTableItem.end()) return;
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const BagItem* item = bag ? bag->getItem(it->second) : nullptr;
    if (!item) return;
    // The new id is stored before the question is asked, and the question may be refused, so the
    // old one is kept to put back. With a question open for item 100, a press for 101 stores 101,
    // is refused and restores 100.
    const std::optional<uint32_t> pending = m_tmpHunterId;
    m_tmpHunterId = item->getID();
    const std::string name = item->getName() + L("str3247") + std::to_string(item->getData().dwData2);
    if (!luashowConfirmationWindow(formatTextKey("str3246", name), WIN_YES_NO, on<&Hunter1::onTwoClickDropBtn>()))
        m_tmpHunterId = pending;  // another confirmation stands: its fate grid stays the one a yes resolves
}

// Button 0 is the no. The id check covers a yes that comes after the window has closed and cleared
// it.
void Hunter1::onTwoClickDropBtn(int button) {
    if (button == 0 || !m_tmpHunterId) return;
    if (Hunter* h = layerModule<Hunter>()) h->Hunter_sendHuntSplit(*m_tmpHunterId);
}

// Shows the tip of the very item in the bag, found by its id, whereas onImageBtnClick knows only
// an item type.
void Hunter1::onImageBtnClickBagItem(int tag) {
    const int i = tag - kTipBase;
    auto it = m_tipTableItem.find(i);
    if (i < 0 || it == m_tipTableItem.end()) return;
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    if (const BagItem* item = bag ? bag->getItem(it->second) : nullptr) showTipExe(*item, "", 0);
}

// A good is a type and not an owned item, so its tip is made from the item table. Types outside
// the god goods, and types without a record, go to showTip.
void Hunter1::onImageBtnClick(int tag) {
    const uint32_t type = static_cast<uint32_t>(tag);
    const TableParser* tables = TableParser::getSingleton();
    const ItemInfoRecord* info = tables ? tables->getItemInfoByKey(type) : nullptr;
    if (!isGodHunterOfGoodsTip(type) || !info) {
        showTip(type);
        return;
    }
    // With effect parameters 260 and 900 the body is _*5, the first label, 260, _*5, the second
    // label, 900, then __ and the description. A type without labels starts directly at the __.
    std::string body;
    if (const GodLabels* g = godLabelsOf(type))
        body = "_*5" + L(g->first) + std::to_string(info->effect_param_1) + "_*5" + L(g->second) +
               std::to_string(info->effect_param_2);
    body += "__" + L(info->description);
    luaShowTipHaveIcon(body, "*5" + info->name, hunterTipIcon(info->icon), std::nullopt, std::nullopt, {}, kTipIconScale);
}

// ---- pages

void Hunter1::turnPage(int page, int step) {
    NodePtr frame = pageFrame(page);
    // The two pages use different panel tags, but the box inside has the same tag on both.
    NodePtr panel = find(frame, page == 1 ? kHunterResolvePanelTag : kHunterShopPanelTag);
    auto box = ZUTypeCast::castNodeToTableBox(find(panel, kHunterShopBoxTag));
    if (!box) return;
    const int index = box->getPageIndex(), count = box->getPageCount();
    // Stops at both ends. With two pages, index 1 cannot go on because 1 > 0, and index 0 cannot
    // go back because 0 < 1. With one page or none, index 0 stops in both directions.
    if (step < 0 ? index < 1 : index > count - 2) return;
    box->setOffset({(index + step) * box->getContentSize().width, 0});
    // Computed from the target page and counted from 1: a step on from index 0 of two pages reads
    // "2/2".
    setLabel(kFramePageLabel.findIn(frame), std::to_string(index + step + 1) + "/" + std::to_string(count));
}

void Hunter1::onClickUpPage() { turnPage(1, -1); }
void Hunter1::onClickDownPage() { turnPage(1, 1); }
void Hunter1::onClickUpPageOne() { turnPage(0, -1); }
void Hunter1::onClickDownPageTwo() { turnPage(0, 1); }

// One handler serves both directions because the label is read back from the box and not worked
// out from the direction.
void Hunter1::onScrollToPreviousPage() { onScrollToNextPage(); }

// Runs when the box already stands on its new page, so getPageIndex gives the new index. A swipe
// comes from the page in front, so the selected tab decides which box to read.
void Hunter1::onScrollToNextPage() {
    auto pages = m_screen.at<ZUMultiPage>(kPages);
    if (!pages) return;
    NodePtr page = pages->getPageWithIndex(pages->selectedPageIndex());
    const int panelTag = pages->selectedPageIndex() == 1 ? kHunterResolvePanelTag : kHunterShopPanelTag;
    NodePtr panel = TagPath{kHunterShopFrameTag, panelTag}.findIn(page);
    auto box = ZUTypeCast::castNodeToTableBox(find(panel, kHunterShopBoxTag));
    if (!box) return;
    setLabel(kPageLabel.findIn(page),
             std::to_string(box->getPageIndex() + 1) + "/" + std::to_string(box->getPageCount()));
}
