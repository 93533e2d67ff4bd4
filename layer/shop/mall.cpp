/*
 * Draws the mall window with its three pages of tabs, fills it from the goods table or from server
 * lists, and sends the purchases made in it. A tab press stores m_tag, which together with m_index
 * picks a row of kMallTabs. Gold tabs build m_allshop_end at once and draw it; rows with a request
 * empty m_allshop_table, ask the server, and are redrawn when the closing list record has been
 * copied into m_allshop_end. Cells and cards carry their 1-based list position in their tags, and
 * the press handlers turn it back into an index. NewEveryDayExChange keeps a separate list of
 * daily goods and builds the cards that AllShop places on page 1, tab 1.
 */
#include "layer/shop/mall.h"

#include "host/game/bag.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/item_tip.h"
#include "host/kit/navigation.h"
#include "host/kit/node_pool.h"
#include "host/kit/scroll_box.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/digits.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look_item_info.h"
#include "layer/framework/paged_list.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/recharge/recharge.h"
#include "layer/shop/shop.h"
#include "layer/shop/shop_parts.h"

#include <algorithm>
#include <array>

LAYER_MODULE_NAMED(AllShop, "allshop");
LAYER_MODULE(NewEveryDayExChange);

namespace {

AllShop* module() { return layerModule<AllShop>(); }

// Tags are unique only among the children of one node. Tab buttons take 50 + tab, so a page has
// tags 50 to 53 at most, and setonClickedMultiPage subtracts kFirstTabButton to get the tab back.
constexpr int kFrameTag = 1, kBoxTag = 2, kDotsTag = 3, kMoneyTag = 5, kGoldTag = 6, kDateTag = 7,
              kDateCaptionTag = 8, kFirstTabButton = 50, kDailyOffersTag = 9985, kDailyExchangeTag = 9986;
constexpr int kCellsPerPage = 8;
// This end is inclusive: makeGoldList loops with <=, so 46 keys are looked up. kLookedUpEnd below
// is exclusive and is compared with <.
constexpr uint32_t kGoodsKeyFirst = 110001, kGoodsKeyEnd = 110046;  // itemIndexEnd
constexpr uint32_t kOldClientItem = 3410000001;                     // refused below client version 365
constexpr uint32_t kLookedUpFirst = 3481000000, kLookedUpEnd = 3482000000;  // tips asked of the server
constexpr int kGoldTabsVersion = 355, kOldItemVersion = 365;
constexpr TagPath kTabs{"1"};
// These two paths start at a page node: child 1 is the frame (kFrameTag), and children 6 and 7 of
// it are the gold and date labels. They repeat kGoldTag and kDateTag as text, so a changed tag
// must be changed here too, or the labels are no longer found and updates are silently skipped.
constexpr TagPath kGoldLabel{"1-6"};
constexpr TagPath kDateLabel{"1-7"};

// The tabs of the three pages: button tag 50 + tab, the title, the shop type and what a choice
// sends on _MSG_SUPERSHOP (none: the gold tabs, drawn at once, and the closed daily exchange).
struct MallTab {
    int page;
    int tab;
    const char* title;
    // The numbers form families that other methods test by range: 1 to 3 are gold goods, 4 to 6
    // offers, 7 to 9 exchanges, and 10 the daily exchange. A new tab must fit these ranges or
    // onClickbuy picks the wrong kind of purchase.
    int shopType;
    std::optional<uint32_t> request;
    bool shopNumber;  // the request carries the 32-bit shop number 6
};
constexpr MallTab kMallTabs[] = {
    {0, 0, "str21264", 1, std::nullopt, false},
    {0, 1, "str21265", 2, std::nullopt, false},
    {0, 2, "str21266", 3, std::nullopt, false},
    {1, 0, "str21269", 5, SUPER_SHOP_REBATE_DAY_ADD, false},
    {1, 1, "strke000085", 10, std::nullopt, false},
    {1, 2, "str21267", 4, SUPER_SHOP_REBATE_LEVEL_ADD, false},
    {1, 3, "str21268", 6, SUPER_SHOP_REBATE_VIP_ADD, false},
    {2, 0, "str21270", 7, SUPER_SHOP_EXCHANGE_ITEM_ADD, true},
    {2, 1, "str21265", 8, SUPER_SHOP_EXCHANGE_WRING_ADD, true},
    {2, 2, "str21271", 9, SUPER_SHOP_EXCHANGE_GIFT_ADD, true},
};

// A linear search by the pair; null for a pair that is not in the table, which callers take as "no
// such tab" and then do nothing.
const MallTab* tabOf(int page, int tab) {
    for (const MallTab& t : kMallTabs)
        if (t.page == page && t.tab == tab) return &t;
    return nullptr;
}

uint32_t heroGold() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getEmoney() : 0;
}

std::string itemIcon(const ItemInfoRecord* item) {
    return item ? RES("item/" + std::to_string(item->icon) + ".jpg") : std::string();
}

// The icon of a card: the placeholder for the goods the server describes and for unknown items.
std::string cardIcon(uint32_t type) {
    const ItemInfoRecord* item = itemRecordOf(type);
    if (!item || (type >= kLookedUpFirst && type < kLookedUpEnd)) return RES("item/2005001.jpg");
    return itemIcon(item);
}

// Picks the tip by the range of the type: 1 to 199 go to luaShowTipCpp, types from kLookedUpFirst
// up to but not including kLookedUpEnd are looked up through luaLookItemType, and the rest, 0
// included, go to showTip.
void showServerGoodTip(uint32_t type) {
    if (type > 0 && type < 200) luaShowTipCpp(static_cast<int>(type), 0);
    else if (type >= kLookedUpFirst && type < kLookedUpEnd) luaLookItemType(type);
    else showTip(type);
}

std::shared_ptr<ZULabel> placeLabel(ZUNode& parent, const std::string& text, double size, ZUPoint anchor, double x,
                                    double y, ZUColor colour, int tag = 0) {
    auto label = newLabel(text, size);
    label->setAnchorPoint(anchor);
    label->setPosition(SX(x), SY(y));
    label->setColor(colour);
    parent.addChild(label, 1, tag);
    return label;
}

// The overlay is added at z order 5, above the labels (1), the tip area (2) and the buy button (3)
// of a card, so it dims all of them. Its size is given by the caller and is centred on the card.
void addDarkOverlay(ZUNode& card, double w, double h, int tag) {
    auto dark = ZUNode::node();
    dark->setContentSize({SX(w), SY(h)});
    dark->setAnchorPoint(ANCHOR_CENTER);
    dark->setPosition(card.getContentSize().width / 2, card.getContentSize().height / 2);
    dark->setBackgroundColor({0, 0, 0, 180});
    card.addChild(dark, 5, tag);
}


constexpr double kCardW = 130, kCardH = 220, kCardGap = 4;

// The box of the daily cards (offers or exchanges): three cards wide, not scrolling.
std::shared_ptr<ZUScrollBox> newCardBox() {
    auto box = ZUScrollBox::boxWithWidthHeight(SX(390), SY(242));
    box->setScrollHorizontal(false);
    box->setScrollVertical(false);
    // The width fits three cards with their gaps: (130 + 4) * 3 = 402 design units, slightly more
    // than the 390 of the visible box.
    box->setScrollContentSize({SX((kCardW + kCardGap) * 3), SY(242)});
    return box;
}

// Card i of the daily cards with its title and its item frame; a card with a good (type) has the
// good's icon and a tip button 500 + i, a hidden card the placeholder icon.
std::shared_ptr<ZUDragNode> newCard(int i, const std::string& title, std::optional<uint32_t> type) {
    auto card = newPanel(i, kCardW, kCardH, ZUDragNode::EnumFrameTypeTip3);
    card->setDragEnabled(false);
    // i counts from 1, so card 1 starts at 0, card 2 at 134 and card 3 at 268.
    card->setPosition(SX((kCardGap + kCardW) * (i - 1)), SY(8));
    placeLabel(*card, title, 13, {0.5, 1}, kCardW / 2, kCardH - 6, color_yellow);
    auto frame = NewImageNode("img/new00002.png");
    // Without the frame image there is nothing to hang the icon and the tip area on, so the card
    // is returned with its title only.
    if (!frame) return card;
    frame->setAnchorPoint(ANCHOR_CENTER);
    frame->setPosition(SX(kCardW / 2), SY(150));
    if (const std::string icon = type ? cardIcon(*type) : RES("item/2005001.jpg"); !icon.empty()) {
        auto image = ZUImage::imageWithFile(icon);
        image->setAnchorPoint(ANCHOR_CENTER);
        image->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
        frame->addChild(image);
    }
    card->addChild(frame, 1);
    if (type) {
        // The type is copied into the handler because the tip can be pressed long after the
        // caller's optional is gone.
        const uint32_t t = *type;
        // The area is created without a size and then takes the size and position of the frame, so
        // that a press on the item picture, not on the whole card, opens the tip.
        auto tip = newTouchArea(0, 0, 500 + i, [t](int) { showServerGoodTip(t); });
        tip->setContentSize(frame->getContentSize());
        tip->setAnchorPoint(ANCHOR_CENTER);
        tip->setPosition(frame->getPosition());
        card->addChild(tip, 2, 500 + i);
    }
    return card;
}

// A card's buy button, 70 x 35, tag 400 + i.
std::shared_ptr<ZUButton> addCardButton(ZUNode& card, int i, const std::string& title) {
    auto buy = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    buy->setContentSize({SX(70), SY(35)});
    buy->setAnchorPoint({0.5, 0});
    buy->setPosition(SX(kCardW / 2), SY(12));
    buy->setTitle(title);
    card.addChild(buy, 3, 400 + i);
    return buy;
}
}  // namespace

// ---- records

stallshopdhgoodsAttr stallshopdhgoodsAttr::initWithStream(ZUDataTransStream& s) {
    // Each read moves the stream on, so the order and widths of the reads are the record layout.
    // Reordering these statements would shift every field that follows.
    stallshopdhgoodsAttr g;
    g.idGoodType = s.readInt();
    g.dwCost = s.readInt();
    g.usPosition = s.readShort();
    g.usCostNum = s.readShort();
    g.idGood = s.readInt();
    return g;
}

stEveryDayChange stEveryDayChange::initWithStream(ZUDataTransStream& s) {
    stEveryDayChange g;
    g.ucBuyType = s.readByte();
    g.ucBuyFlag = s.readByte();
    g.idItemtype = s.readInt();
    g.dwCostType = s.readInt();
    g.dwCostNum = s.readInt();
    return g;
}

namespace {

// One list record of a family, its goods as mall goods; false when its fixed fields are cut (the
// record is then dropped whole).
template <class Good>
bool readMallList(ZUDataTransStream& s, bool exchange, std::vector<MallGood>& out) {
    // Exchange lists have a shop type and a text ahead of the count. Both are read only to move
    // the stream to the count; their values are not used.
    if (exchange) {
        s.readInt();  // the shop type
        std::string shop;
        readAbsentText(s, shop);
    }
    const uint32_t n = s.readByte();
    if (s.isShort()) return false;
    // The goods are first read into a local vector and reach out only after the last length check,
    // so a cut record adds nothing to the goods gathered from earlier records.
    std::vector<Good> goods;
    readRecords(s, n, goods);
    if (s.isShort()) return false;
    out.reserve(out.size() + goods.size());
    for (Good& g : goods) out.emplace_back(std::move(g));
    return true;
}

}  // namespace

// ---- entries

void allshop::showWnd() {
    if (auto* m = module()) m->showWnd();
}
void allshop_activity() {
    if (auto* m = module()) m->allshop_activity();
}
void allshop_newLevelGife() {
    if (auto* m = module()) m->allshop_newLevelGife();
}
void allshop_newLevelGife_Succeed() {
    if (auto* m = module()) m->allshop_newLevelGife_Succeed();
}
void allshop_refreshEmoneyShop() {
    if (auto* m = module()) m->allshop_refreshEmoneyShop();
}
void allshop_RecvdhsucessData() {
    if (auto* m = module()) m->RecvdhsucessData();
}
void allshop_RecvsucessDataEnd(const VipShopBuyResult& result) {
    if (auto* m = module()) m->RecvsucessDataEnd(result);
}

void AllShop::load() {
    // ReadData receives the _MSG_SUPERSHOP messages. The purchase results do not come this way:
    // they enter through allshop_RecvsucessDataEnd and allshop_RecvdhsucessData, which are plain
    // functions and are not registered by name below.
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&AllShop::ReadData>(), _MSG_SUPERSHOP);
    if (Host* host = Host::current()) {
        host->registerEntry("allshop_showWnd", allshop::showWnd);
        host->registerEntry("allshop_activity", ::allshop_activity);
        host->registerEntry("allshop_newLevelGife", ::allshop_newLevelGife);
        host->registerEntry("allshop_newLevelGife_Succeed", ::allshop_newLevelGife_Succeed);
        host->registerEntry("allshop_refreshEmoneyShop", ::allshop_refreshEmoneyShop);
    }
}

std::shared_ptr<ZUWindow> AllShop::initControl() {
    return newShopWindow(kMallWndTag, "2.5/mall/new01208.png",
                         {"2.5/mall/new01209.png", "2.5/mall/new01206.png", "2.5/mall/new01207.png"});
}

void AllShop::installPageHandler() {
    if (auto tabs = m_screen.at<ZUMultiPage>(kTabs))
        tabs->luaSetSelectorOnPageSelected(on<&AllShop::ChooseMultiPage>());
}

bool AllShop::openWnd() { return m_screen.open<&AllShop::initControl, &AllShop::releaseControl>(); }

void AllShop::showWnd() {
    if (!openWnd()) return;
    init();
}

// Picks the first page by client version. From 355 on, page 0 is drawn directly by pressing its
// first tab. Older clients start on page 1, and there the handler must already be installed,
// because ChooseMultiPage is what sends the request for the list.
void AllShop::init() {
    auto tabs = m_screen.at<ZUMultiPage>(kTabs);
    if (!tabs) return;
    installPageHandler();
    if (CLIENT_VERSION() >= kGoldTabsVersion) {
        m_index = 0;
        setonClickedMultiPage(kFirstTabButton);
        return;
    }
    m_index = 1;
    tabs->selectPageWithIndex(1);  // the tab control reports the selection to the page handler
}

// Opens the mall on the daily offers. The page is selected before this method installs the
// handler, and the explicit calls below do the work that the handler would do.
void AllShop::allshop_activity() {
    if (!openWnd()) return;
    auto tabs = m_screen.at<ZUMultiPage>(kTabs);
    if (!tabs) return;
    tabs->selectPageWithIndex(1);
    installPageHandler();
    m_index = 1;
    m_tag = 0;
    // Draws the page at once with the goods at hand, so it is not blank while the server answers.
    // Offers left in m_allshop_end are shown; goods of another family are passed over by
    // everydayMultiPage, which then gives one hidden card. The next line sends the request whose
    // closing reply redraws it.
    onClickedMultiPage(0, 1);
    setonClickedMultiPage(kFirstTabButton);
}

void AllShop::allshop_newLevelGife() {
    if (!openWnd()) return;
    auto tabs = m_screen.at<ZUMultiPage>(kTabs);
    if (!tabs) return;
    tabs->selectPageWithIndex(1);
    installPageHandler();
    m_index = 1;
    // Tag 52 is tab 2, which on page 1 is shop type 4, the level offers.
    setonClickedMultiPage(kFirstTabButton + 2);
}

// Asks for the list again after a success, but only when the window is already there: find is used
// here, and openWnd is not called. The page is not switched; m_index decides which row tab 2
// means.
void AllShop::allshop_newLevelGife_Succeed() {
    auto tabs = m_screen.find<ZUMultiPage>(kTabs);
    if (!tabs || !tabs->getPageWithIndex(1)) return;
    setonClickedMultiPage(kFirstTabButton + 2);
}

void AllShop::allshop_refreshEmoneyShop() {
    auto tabs = m_screen.find<ZUMultiPage>(kTabs);
    // The page comes from the control's own selection, not from m_index, and a negative index
    // (nothing selected) is taken as page 0.
    NodePtr page = tabs ? tabs->getPageWithIndex(std::max(0, tabs->selectedPageIndex())) : nullptr;
    if (auto label = find<ZULabel>(page, kGoldLabel)) label->setString(std::to_string(heroGold()));
}

void AllShop::ChooseMultiPage(int, int page) {
    // Below version 355 the gold page gives only this message. m_index still becomes 0, but
    // setonClickedMultiPage returns before it builds a gold list.
    if (CLIENT_VERSION() < kGoldTabsVersion && page == 0) luashowConfirmationWindow(L("str6194"), WIN_AUTO_CLOSE);
    m_index = page;
    if (!m_screen.isOpen()) return;
    // Changing the page starts at its first tab. m_index must be set before this call, since the
    // tab number alone does not say which row of kMallTabs is meant.
    setonClickedMultiPage(kFirstTabButton);
}

// Empty when no page is chosen or the page has no such tab; onClickbuy then ignores the press.
std::optional<int> AllShop::getshoptype() const {
    if (!m_index) return std::nullopt;
    const MallTab* t = tabOf(*m_index, m_tag);
    return t ? std::optional<int>(t->shopType) : std::nullopt;
}

// The single path for a chosen tab. It stores the tab, then either builds and draws a gold list,
// sends the row's request, or shows a message for the row that has neither. For requests nothing
// is drawn here; the redraw comes from ReadData when the list is complete. Without m_index only
// m_tag changes.
void AllShop::setonClickedMultiPage(int buttonTag) {
    // Tag 1 is accepted as another way to name the first tab; otherwise 52 gives tab 2.
    m_tag = buttonTag == 1 ? 0 : buttonTag - kFirstTabButton;
    const MallTab* t = m_index ? tabOf(*m_index, m_tag) : nullptr;
    if (!t) return;
    if (t->shopType <= 3) {
        if (CLIENT_VERSION() < kGoldTabsVersion) return;
        // Goods types in the table are 10 above the shop type: tab 1 of page 0 has shop type 2 and
        // lists goods of type 12.
        makeGoldList(static_cast<uint32_t>(10 + t->shopType));
        onClickedMultiPage(m_tag, *m_index);
        return;
    }
    if (t->request) {
        // Only the gathering table is emptied. m_allshop_end keeps the goods still on screen, so
        // presses on the old cells find their goods until the new list has arrived.
        m_allshop_table.clear();
        Request r(_MSG_SUPERSHOP, *t->request);
        if (t->shopNumber) r.u32(SHOP_ARTIFACT);
        r.send();
        return;
    }
    luashowConfirmationWindowPoint(L("str6301"), std::nullopt, "", WIN_AUTO_CLOSE);
}

NodePtr AllShop::currentPageNode() const {
    auto tabs = m_screen.find<ZUMultiPage>(kTabs);
    return tabs && m_index ? tabs->getPageWithIndex(*m_index) : nullptr;
}

void AllShop::setGoldLabel() {
    if (auto label = find<ZULabel>(currentPageNode(), kGoldLabel))
        label->setString(std::to_string(heroGold()));
}

namespace {

// The frame of a page with the given tab marked: money, gold, the refresh date, the tab buttons,
// the goods box and its page dots, and the recharge button.
std::shared_ptr<ZUDragNode> variety_store1_initControl(int tab, int page) {
    auto frame = newPanel(kFrameTag, 480, 320, ZUDragNode::EnumFrameTypeNone);
    frame->setFrameVisibled(false);
    frame->setDragEnabled(false);
    const Hero* hero = Hero::getSingleton();
    // Page 0 also shows money at x 105, so the gold label moves from 120 to 200 there; the icon
    // stays 15 units to its left on both kinds of page.
    double goldX = 120;
    if (page == 0) {
        if (auto icon = NewImageNode("img/2001001.png")) {
            icon->setScale(0.5);
            icon->setPosition(SX(90), SY(292));
            frame->addChild(icon, 1);
        }
        placeLabel(*frame, std::to_string(hero ? hero->getMoney() : 0), 12, ANCHOR_LEFT_BOTTOM, 105, 292, color_white,
                   kMoneyTag);
        goldX = 200;
    }
    if (auto icon = NewImageNode("img/2001008.png")) {
        icon->setScale(0.5);
        icon->setPosition(SX(goldX - 15), SY(292));
        frame->addChild(icon, 1);
    }
    placeLabel(*frame, std::to_string(heroGold()), 12, ANCHOR_LEFT_BOTTOM, goldX, 292, color_white, kGoldTag);
    if (page == 1) {
        placeLabel(*frame, " ", 12, ANCHOR_LEFT_BOTTOM, 300, 292, color_white, kDateTag);
        if (tab == 0 || tab == 1) placeLabel(*frame, L("str21262"), 12, ANCHOR_LEFT_BOTTOM, 300, 292, color_white, kDateCaptionTag);
    }
    for (const MallTab& t : kMallTabs) {
        if (t.page != page) continue;
        auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        b->setContentSize({SX(42), SY(30)});
        if (const std::string bg = RES(t.tab == tab ? "img/new00016.png" : "img/new00015.png"); !bg.empty())
            b->setBackgroundImage(bg);
        b->setTitle(L(t.title));
        // The buttons run down the left side, 35 units apart: tab 0 at 260, tab 3 at 155.
        b->setPosition(SX(20), SY(260 - 35 * t.tab));
        b->luaSetSelectorOnClicked(on<&AllShop::setonClickedMultiPage>());
        frame->addChild(b, 1, kFirstTabButton + t.tab);
    }
    auto box = ZUPageScrollBox::boxWithWidthHeight(SX(400), SY(242));
    box->setPosition(SX(70), SY(25));
    box->setScrollVertical(false);
    frame->addChild(box, 0, kBoxTag);
    auto dots = ZUPageHint::hintWithType(ZUPageHint::EnumPgaeHintTypeHorizontal);
    dots->setAnchorPoint({0.5, 0});
    dots->setPosition(SX(270), SY(8));
    dots->setBoundPageScrollBox(box);
    frame->addChild(dots, 1, kDotsTag);
    auto recharge = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    recharge->setContentSize({SX(70), SY(30)});
    recharge->setTitle(L("str21283"));
    recharge->setAnchorPoint(ANCHOR_RIGHT_BOTTOM);
    recharge->setPosition(SX(470), SY(285));
    recharge->luaSetSelectorOnClicked([](int) { showVIPrechargeableWnd(); });
    frame->addChild(recharge, 1);
    return frame;
}

}  // namespace

// Rebuilds a page from nothing with the data already held; it sends no request. Tabs 0 and 1 of
// page 1 get cards in a holder, the others the paged grid. m_index takes the page even when the
// window is not found.
void AllShop::onClickedMultiPage(int tab, int page) {
    m_index = page;
    auto tabs = m_screen.find<ZUMultiPage>(kTabs);
    NodePtr pageNode = tabs ? tabs->getPageWithIndex(page) : nullptr;
    if (!pageNode) return;
    // The whole page content goes, including the earlier frame with the same tag, so that
    // kGoldLabel and kDateLabel lead to the new labels.
    pageNode->removeAllChildrenWithCleanup();
    auto frame = variety_store1_initControl(tab, page);
    frame->setPosition(0, 0);
    pageNode->addChild(frame, 0, kFrameTag);
    auto box = at<ZUPageScrollBox>(frame, kBoxTag);
    if (!box) return;
    const ZUSize pageSize = box->getPageSize();
    if (page == 1 && m_tag == 0) {
        frame->removeChildByTag(kDailyOffersTag);
        auto holder = newPanel(kDailyOffersTag, 400, 242, ZUDragNode::EnumFrameTypeListGold);
        holder->setContentSize(pageSize);
        holder->setPosition(SX(70), SY(25));
        if (NodePtr cards = everydayMultiPage()) holder->addChild(cards, 0, 1);
        frame->addChild(holder, 2, kDailyOffersTag);
        return;
    }
    if (page == 1 && tab == 1) {
        // The daily exchange is drawn when its own list arrives, which need not follow a press on
        // its tab, so the tab is stored here. getshoptype then gives 10, and onClickbuy refuses
        // it.
        m_tag = 1;
        frame->removeChildByTag(kDailyExchangeTag);
        auto holder = newPanel(kDailyExchangeTag, 400, 242, ZUDragNode::EnumFrameTypeListGold);
        holder->setContentSize(pageSize);
        holder->setPosition(SX(70), SY(25));
        if (auto* daily = layerModule<NewEveryDayExChange>())
            if (NodePtr cards = daily->everydayMultiPage()) holder->addChild(cards, 0, 1);
        frame->addChild(holder, 2, kDailyExchangeTag);
        return;
    }
    fillGrid(*box);
}

// Returns the fields to the state of an unopened mall. With m_index empty, a closing list record
// that arrives late is still stored but redraws nothing.
void AllShop::releaseControl() {
    m_index.reset();
    m_tag = 0;
    m_buy_tag.reset();
    m_allshop_end.clear();
    m_goldList = false;
    m_allshop_table.clear();
}

// ---- the replies

void AllShop::ReadData() {
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    // A record too short for its sub-action is dropped before the switch, so a value that was not
    // fully read does not choose a case.
    if (s->isShort()) return;
    switch (sub) {
        case SUPER_SHOP_REBATE_LEVEL_ADD:
        case SUPER_SHOP_REBATE_VIP_ADD:
        // A list may come in several records. These only gather goods; nothing is shown until the
        // matching END record.
        case SUPER_SHOP_REBATE_DAY_ADD: readMallList<stallshopthgoodsAttr>(*s, false, m_allshop_table); return;
        case SUPER_SHOP_EXCHANGE_ITEM_ADD:
        case SUPER_SHOP_EXCHANGE_WRING_ADD:
        case SUPER_SHOP_EXCHANGE_GIFT_ADD: readMallList<stallshopdhgoodsAttr>(*s, true, m_allshop_table); return;
        case SUPER_SHOP_REBATE_LEVEL_END:
        case SUPER_SHOP_REBATE_VIP_END:
        case SUPER_SHOP_REBATE_DAY_END:
        case SUPER_SHOP_EXCHANGE_FORMULA_END:
        case SUPER_SHOP_EXCHANGE_WRING_END:
        case SUPER_SHOP_EXCHANGE_GIFT_END:
        case SUPER_SHOP_EMONEY_WRING_ADD:
        case SUPER_SHOP_EMONEY_WRING_END: {
            // The END records carry goods too, so they are read like the others before the list is
            // finished. Only the three rebate kinds hold offers; the remaining sub-actions of this
            // case are read as exchanges.
            const bool offers = sub == SUPER_SHOP_REBATE_LEVEL_END || sub == SUPER_SHOP_REBATE_VIP_END ||
                                sub == SUPER_SHOP_REBATE_DAY_END;
            const bool whole = offers ? readMallList<stallshopthgoodsAttr>(*s, false, m_allshop_table)
                                      : readMallList<stallshopdhgoodsAttr>(*s, true, m_allshop_table);
            if (!whole) return;
            // The finished list is copied and the gathering table stays filled; it is emptied by
            // the next request, not here.
            m_allshop_end = m_allshop_table;
            // The list on hand no longer comes from the goods table. This must be cleared before
            // goods_rank, which leaves gold lists alone.
            m_goldList = false;
            // Daily offers keep the server's order, because their cards show the first two goods
            // under titles that depend on the position. Other offers are sorted so that those in
            // state 0 come first.
            if (offers && !(m_index == 1 && m_tag == 0)) goods_rank();
            if (m_index) onClickedMultiPage(m_tag, *m_index);
            return;
        }
        case VIPSHOP_NEXT_FRESH_TIME: {
            const uint32_t month = s->readByte(), day = s->readByte();
            if (s->isShort()) return;
            // The date is kept even when the label cannot be set. A zero month or day leaves the
            // label as it is, and on pages without a date label the update is skipped.
            m_month = month;
            m_day = day;
            if (month == 0 || day == 0) return;
            if (auto label = find<ZULabel>(currentPageNode(), kDateLabel))
                label->setString(formatTextKey("str21261", month, day));
            return;
        }
        case SUPER_SHOP_EVERYDAYEXCHANGE:
            if (auto* daily = layerModule<NewEveryDayExChange>()) daily->RecvEveryDayExChange(*s);
            return;
        case SUPER_SHOP_BUYDAYEXCHANGE:
            luashowConfirmationWindowPoint(L("str30144"), " ", "", WIN_AUTO_CLOSE);
            setonClickedMultiPage(kFirstTabButton + 1);
            return;
        default: subActionNotHandled(); return;
    }
}

// Moves the offers in state 0 to the front and keeps the order inside both groups: states 1, 0, 2,
// 0 become 0, 0, 1, 2. Exchange goods have no state and all fall in the second group, so their
// order does not change.
void AllShop::goods_rank() {
    if (m_goldList || m_allshop_end.empty()) return;
    std::stable_partition(m_allshop_end.begin(), m_allshop_end.end(), [](const MallGood& g) {
        const auto* offer = std::get_if<stallshopthgoodsAttr>(&g);
        return offer && offer->ucState == 0;
    });
}

// Applies a purchase result to the list on hand instead of asking for it again: gold label, state
// of the bought offer, order, then a redraw.
void AllShop::RecvsucessDataEnd(const VipShopBuyResult& result) {
    if (!m_screen.isOpen()) return;
    installPageHandler();
    // A page node is found only when m_index is set, which is what lets *m_index be used at the
    // end of this method.
    if (!currentPageNode()) return;
    setGoldLabel();
    // An offer is identified by item type and day type together, as the same item can be offered
    // under different day types. Every match takes the new state; without a match only the gold
    // label and the drawing are renewed.
    for (MallGood& g : m_allshop_end)
        if (auto* offer = std::get_if<stallshopthgoodsAttr>(&g))
            if (offer->idItemType == result.idItemType && offer->ucDayType == result.ucDayType)
                offer->ucState = result.ucState;
    if (!(m_index == 1 && (m_tag == 0 || m_tag == 1))) goods_rank();
    // The redraw is needed after the ranking: the tags of the cells hold list positions, and the
    // old cells would point to other goods.
    onClickedMultiPage(m_tag, *m_index);
}

// After an exchange only the gold label is renewed; the list and its cells stay as they are.
void AllShop::RecvdhsucessData() {
    if (!m_screen.isOpen()) return;
    installPageHandler();
    setGoldLabel();
}

// ---- the gold list and the grid

void AllShop::makeGoldList(uint32_t goodsType) {
    // The old list goes first, so without tables the result is an empty gold list and not the
    // goods of the former tab.
    m_allshop_end.clear();
    m_goldList = true;
    const TableParser* tables = TableParser::getSingleton();
    if (!tables) return;
    for (uint32_t key = kGoodsKeyFirst; key <= kGoodsKeyEnd; ++key) {
        const GoodsRecord* good = tables->getGoods(key);
        if (!good || good->type != goodsType) continue;
        // A good enters the list only when its item record exists and has an id, because the cell
        // takes name, icon and price from that record. Goods keep the order of their keys.
        const ItemInfoRecord* item = tables->getItemInfoByKey(intToUint(good->itemtype));
        if (!item || item->id == 0) continue;
        m_allshop_end.emplace_back(MallGoldGood{item->id});
    }
}

// Looks an icon path up once per fill and remembers it, since many cells can share an icon. The
// cache holds pointers, not copies, so the strings RES returns must stay in place until fillGrid
// resets m_look.
const std::string& AllShop::CellLook::icon(uint32_t id) {
    for (const auto& [known, path] : icons)
        if (known == id) return *path;
    const std::string& path = RES("item/" + std::to_string(id) + ".jpg");
    icons.emplace_back(id, &path);
    return path;
}

namespace {

// An image of a resolved path, as the image maker gives it; null for a missing one.
std::shared_ptr<ZUImage> keptImage(const std::string* resolved) {
    if (!resolved || resolved->empty()) return nullptr;
    auto image = makeNode<ZUImage>();
    image->setKeptImage(*resolved);
    return image;
}

}  // namespace

// Fills the box with pages of eight cells. m_look holds the image paths and texts the cells share
// and exists only during this call, so newCell must not be called from elsewhere without setting
// it.
void AllShop::fillGrid(ZUPageScrollBox& box) {
    m_look = CellLook{&RES("img/new00002.png"), &RES("img/2001008.png"), &RES("img/img0015.png"), L("str21276"), L("str21275"), {}};
    const ZUSize pageSize = box.getPageSize();
    int pages = 0;
    NodePtr page;
    for (size_t i = 0; i < m_allshop_end.size(); ++i) {
        // A new page starts at goods 0, 8, 16 and so on. With 17 goods there are three pages, the
        // last holding one cell, and the content is three page widths wide. An empty list makes no
        // page and a content width of 0.
        if (i % kCellsPerPage == 0) {
            page = newPanel(pages + 1, 400, 242, ZUDragNode::EnumFrameTypeListGold);
            page->setContentSize(pageSize);
            page->setPosition(pageSize.width * pages, 0);
            ++pages;
            box.addChild(page, 0, pages);
        }
        page->addChild(newCell(static_cast<int>(i) + 1, pageSize.width), 0, static_cast<int>(i) + 1);
    }
    box.setScrollContentSize({pageSize.width * pages, pageSize.height});
    m_look.reset();
}

// Builds the cell for the good at the 1-based index: a buy area over the whole cell, the framed
// icon with its own tip area, the name, and the price lines of its family.
NodePtr AllShop::newCell(int index, double pageWidth) {
    const MallGood& good = m_allshop_end[static_cast<size_t>(index - 1)];
    const int k = (index - 1) % kCellsPerPage;
    auto cell = newPanel(index, 100, 125, ZUDragNode::EnumFrameTypeTip3);
    cell->setDragEnabled(false);
    cell->setAnchorPoint({0.5, 0});
    // Centres the cells in four equal columns, at 1/8, 3/8, 5/8 and 7/8 of the page width. Index 6
    // gives k = 5, which is the second column (3/8) of the lower row; k below 4 is the upper row.
    cell->setPosition(pageWidth * (2 * (k % 4) + 1) / 8 - SX(1), k < 4 ? SY(118) : 0);
    const ZUSize size = cell->getContentSize();
    cell->addChild(newTouchArea(100, 125, 400 + index, on<&AllShop::onClickbuy>()), 0, 400 + index);

    const auto* gold = std::get_if<MallGoldGood>(&good);
    const auto* offer = std::get_if<stallshopthgoodsAttr>(&good);
    const auto* exchange = std::get_if<stallshopdhgoodsAttr>(&good);
    // When the good is neither gold nor an offer it must be an exchange, so that pointer is not
    // null here.
    const uint32_t type = gold ? gold->id : offer ? offer->idItemType : exchange->idGoodType;
    const ItemInfoRecord* item = itemRecordOf(type);
    const int page = m_index.value_or(0);
    CellLook& look = *m_look;

    if (auto frame = keptImage(look.frame)) {
        frame->setAnchorPoint(ANCHOR_CENTER);
        frame->setPosition(size.width / 2, size.height / 2 + SY(5));
        if (auto image = item ? keptImage(&look.icon(item->icon)) : nullptr) {
            image->setAnchorPoint(ANCHOR_CENTER);
            image->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
            frame->addChild(image);
        }
        // Only the first gold tab prints a number on the icon: the last two digits of the item
        // type. A type ending in 07 shows 7, placed at x 12; one ending in 12 starts at x 8 to
        // make room for two digits.
        if (gold && m_goldList && page == 0 && m_tag == 0) {
            const uint32_t level = type % 100;
            if (NodePtr digits = getImageNumber(level, "img/new00074.png", SX(10), SY(12), SX(7))) {
                digits->setPosition(SX(level < 10 ? 12 : 8), frame->getContentSize().height / 2);
                frame->addChild(digits, 1, 30);
            }
        }
        cell->addChild(frame, 1);
        auto tip = newTouchArea(0, 0, 500 + index, on<&AllShop::exchange_Tip>());
        tip->setContentSize(frame->getContentSize());
        tip->setAnchorPoint(ANCHOR_CENTER);
        tip->setPosition(frame->getPosition());
        cell->addChild(tip, 2, 500 + index);
    }
    if (item) placeLabel(*cell, item->name, 11, {0.5, 1}, 50, 120, color_green);
    if (page == 0 || page == 1) {
        if (auto icon = keptImage(look.gold)) {
            icon->setScale(0.5);
            icon->setPosition(SX(22), SY(12));
            cell->addChild(icon, 1);
        }
    }
    if (gold && item) placeLabel(*cell, std::to_string(item->emoney), 11, ANCHOR_LEFT_BOTTOM, 35, 8, color_white);
    if (offer) {
        // Only one limit is shown, and a VIP limit goes before a level limit. Zero means no limit
        // of that kind; with both zero there is no line.
        std::string limit;
        if (offer->ucLimitVIPLevel != 0) limit = look.vipLimit + std::to_string(offer->ucLimitVIPLevel);
        else if (offer->nLimitLev != 0) limit = look.levelLimit + std::to_string(offer->nLimitLev);
        if (!limit.empty()) placeLabel(*cell, limit, 10, {0.5, 1}, 50, 108, color_yellow);
        auto old = placeLabel(*cell, std::to_string(offer->dwOldMoney), 11, ANCHOR_LEFT_BOTTOM, 35, 20, color_white);
        // The strike image is a child of the old price label, so it lies across that text at half
        // its height.
        if (auto strike = keptImage(look.strike)) {
            strike->setScaleX(0.5);
            strike->setAnchorPoint({0, 0.5});
            strike->setPosition(0, old->getContentSize().height / 2);
            old->addChild(strike, 1);
        }
        placeLabel(*cell, std::to_string(offer->dwNewMoney), 11, ANCHOR_LEFT_BOTTOM, 35, 6, color_yellow);
        if (offer->ucState == 1) addDarkOverlay(*cell, 85, 110, index);
    }
    if (exchange)
        if (const ItemInfoRecord* paid = itemRecordOf(exchange->dwCost))
            placeLabel(*cell, paid->name + "X" + std::to_string(exchange->usCostNum), 11, {0.5, 0}, 50, 8, color_white);
    return cell;
}

// Tags count from 501 for the first good. The range check is needed because m_allshop_end can be
// replaced while older cells are still on screen.
void AllShop::exchange_Tip(int tag) {
    const int pos = tag - 500;
    if (pos < 1 || static_cast<size_t>(pos) > m_allshop_end.size()) return;
    const MallGood& good = m_allshop_end[static_cast<size_t>(pos - 1)];
    if (const auto* gold = std::get_if<MallGoldGood>(&good)) showTip(gold->id);
    else if (const auto* offer = std::get_if<stallshopthgoodsAttr>(&good)) showServerGoodTip(offer->idItemType);
    else showServerGoodTip(std::get<stallshopdhgoodsAttr>(good).idGoodType);
}

// Turns the tag into a list position and the current tab into a kind of purchase: tag 403 is
// position 3, element 2. It serves both the grid cells and the daily-offer cards, which use the
// same 400 + position.
void AllShop::onClickbuy(int tag) {
    const std::optional<int> type = getshoptype();
    const int pos = tag - 400;
    // The daily exchange has its own list and its own handler, NewEveryDayExChange::onClickBuy.
    if (!type || *type == 10) return;
    m_buy_tag = pos;
    if (pos < 1 || static_cast<size_t>(pos) > m_allshop_end.size()) return;
    const MallGood& good = m_allshop_end[static_cast<size_t>(pos - 1)];
    // A press buys only a good of the tab's own family: a list drawn on another tab buys nothing.
    if (*type <= 3) {
        if (const auto* gold = std::get_if<MallGoldGood>(&good); gold && m_goldList) buyGold(*gold, *type);
    } else if (*type <= 6) {
        if (const auto* offer = std::get_if<stallshopthgoodsAttr>(&good)) buyOffer(*offer, *type);
    } else if (const auto* exchange = std::get_if<stallshopdhgoodsAttr>(&good)) {
        buyExchange(*exchange);
    }
}

// Shop types 1 and 3 send the order at once, without a question; type 2 asks first and then buys
// through sendMallBuyEmoney.
void AllShop::buyGold(const MallGoldGood& good, int shopType) {
    if (shopType != 2) {  // ybshop_buy_goods
        if (CLIENT_VERSION() < kOldItemVersion && good.id == kOldClientItem) {
            showMessage(L("str9236"));
            return;
        }
        Request(_MSG_SHOP, MSG_SHOP_BUY).u16(2).u32(good.id).u32(1).send();
        return;
    }
    const ItemInfoRecord* item = itemRecordOf(good.id);  // exchange_wrings
    if (!item) return;
    // The question captures the id by value. The good is a reference into m_allshop_end, which may
    // be replaced or cleared before the player answers. buyOffer and buyExchange copy their fields
    // for the same reason.
    const uint32_t id = good.id;
    luashowConfirmationWindow(formatTextKey("str21277", item->emoney, item->name), WIN_YES_NO, [id](int button) {
        if (button == 1) sendMallBuyEmoney(id);
    });
}

void AllShop::buyOffer(const stallshopthgoodsAttr& good, int shopType) {
    if (good.ucState == 1) return;  // darkened: bought
    // The kind follows the tab, not the good: 5 is daily, 4 is level, and 6 is VIP. The level sent
    // with it is the VIP limit for type 6 and the plain level limit for the others.
    const uint32_t kind = shopType == 5 ? VIPSHOP_LIMIT_EVERYDAY : shopType == 4 ? VIPSHOP_LIMIT_LEV : VIPSHOP_LIMIT_VIP;
    const uint32_t level = shopType == 6 ? good.ucLimitVIPLevel : good.nLimitLev;
    const uint32_t id = good.idItemType, day = good.ucDayType;
    luashowConfirmationWindow(formatTextKey("str21277", good.dwNewMoney, good.szName), WIN_YES_NO,
                              [id, kind, level, day](int button) {  // svybshop_buy_goods
                                  if (button == 1) Request(_MSG_VIPSHOP, VIPSHOPACT_BUY).u32(id).u8(kind).u32(level).u8(day).send();
                              });
}

void AllShop::buyExchange(const stallshopdhgoodsAttr& good) {
    const ItemInfoRecord* item = itemRecordOf(good.idGoodType);
    const ItemInfoRecord* paid = itemRecordOf(good.dwCost);
    // Both names are needed for the question, so without either record nothing is asked and
    // nothing is sent.
    if (!item || !paid) return;
    const uint32_t type = good.idGoodType, id = good.idGood;
    luashowConfirmationWindow(formatTextKey("str21278", paid->name + "X" + std::to_string(good.usCostNum), item->name),
                              WIN_YES_NO, [type, id](int button) {  // exchange_goods
                                  if (button == 1) sendMallExchange(type, id);
                              });
}

// ---- the daily-offer cards

NodePtr AllShop::everydayMultiPage() {
    // Takes only the offers from the list. The cards are numbered by this filtered order while
    // onClickbuy counts in m_allshop_end, so the two agree only as long as the list holds nothing
    // but offers.
    std::vector<const stallshopthgoodsAttr*> goods;
    for (const MallGood& g : m_allshop_end)
        if (const auto* offer = std::get_if<stallshopthgoodsAttr>(&g)) goods.push_back(offer);
    auto box = newCardBox();
    // Card 1 shows the first good, card 2 the second only when there are two; a hidden card follows.
    const size_t shown = goods.size() >= 2 ? 2 : goods.size();
    constexpr const char* kTitles[] = {"str21272", "str21273", "str21274"};
    // With two goods the cards take titles 0, 1 and 2. With one good they take 1 and 2, and with
    // none the single hidden card takes title 1.
    const size_t titleFrom = shown >= 2 ? 0 : 1;
    for (size_t c = 0; c <= shown; ++c) {
        const int i = static_cast<int>(c) + 1;
        const stallshopthgoodsAttr* good = c < shown ? goods[c] : nullptr;
        auto card = newCard(i, L(kTitles[std::min<size_t>(titleFrom + c, 2)]),
                            good ? std::optional<uint32_t>(good->idItemType) : std::nullopt);
        const std::string name = good && itemRecordOf(good->idItemType) ? good->szName : L("str21284");
        placeLabel(*card, name, 12, {0.5, 1}, kCardW / 2, 118, color_green);
        auto old = placeLabel(*card, good ? std::to_string(good->dwOldMoney) : "?????", 12, ANCHOR_LEFT_BOTTOM, 50, 80,
                              color_white);
        if (auto strike = NewImageNode("img/img0015.png")) {
            strike->setScaleX(0.6);
            strike->setAnchorPoint({0, 0.5});
            strike->setPosition(0, old->getContentSize().height / 2);
            old->addChild(strike, 1);
        }
        if (auto icon = NewImageNode("img/2001008.png")) {
            icon->setScale(0.5);
            icon->setPosition(SX(35), SY(80));
            card->addChild(icon, 1);
        }
        placeLabel(*card, good ? std::to_string(good->dwNewMoney) : "????", 12, ANCHOR_LEFT_BOTTOM, 50, 62, color_yellow);
        const uint32_t state = good ? good->ucState : 0;
        auto buy = addCardButton(*card, i, L(!good || state == 0 ? "str21263" : state == 1 ? "str21280" : "str21281"));
        // Only states 0 and 2 get a handler: 0 buys and 2 shows a message. The button of a bought
        // or hidden card does nothing when pressed, and such a card is darkened below.
        if (good && state == 0) {
            buy->luaSetSelectorOnClicked(on<&AllShop::onClickbuy>());
        } else if (good && state == 2) {
            buy->luaSetSelectorOnClicked([](int) { showMessage(L("str21282")); });  // onClickbuy_noVIP
        }
        if (!good || state == 1) addDarkOverlay(*card, 115, 205, i);
        box->addChild(card, 0, i);
    }
    return box;
}

// ---- the daily exchange

namespace {

// Links a cost type to the player's held amount, its name and the message for too little of it.
// The held amount is a pointer to a member of stEveryDayExChange, so one table serves all
// currencies without a switch.
struct CostKind {
    uint32_t costType;
    uint32_t stEveryDayExChange::*held;
    const char* name;
    const char* shortage;
};
constexpr CostKind kCostKinds[] = {
    {101, &stEveryDayExChange::dwCurrency1, "str9191", "str30348"},
    {3901000031, &stEveryDayExChange::dwToken, "str21159", "str30350"},
    {3901000032, &stEveryDayExChange::dwTalentDan, "str21158", "str30347"},
};
const CostKind* costKindOf(uint32_t type) {
    for (const CostKind& k : kCostKinds)
        if (k.costType == type) return &k;
    return nullptr;
}

}  // namespace

// Reads into a local object and replaces the stored list only when the whole record was there; a
// cut one leaves the former list and the screen untouched.
void NewEveryDayExChange::RecvEveryDayExChange(ZUDataTransStream& s) {
    stEveryDayExChange data;
    data.dwCurrency1 = s.readInt();
    data.dwToken = s.readInt();
    data.dwTalentDan = s.readInt();
    const uint32_t n = s.readByte();
    if (s.isShort()) return;
    readRecords(s, n, data.goods);
    if (s.isShort()) return;
    m_allshop_end = std::move(data);
    // Draws the new goods by asking the mall for page 1, tab 1, which in turn calls
    // everydayMultiPage of this class. The list must therefore be stored before this call.
    if (auto* mall = module()) mall->onClickedMultiPage(1, 1);
}

// Makes one card for each good and a hidden one after them. Before the first list has arrived it
// works on an empty list and gives just the hidden card.
NodePtr NewEveryDayExChange::everydayMultiPage() {
    const std::vector<stEveryDayChange> none;
    const std::vector<stEveryDayChange>& goods = m_allshop_end ? m_allshop_end->goods : none;
    constexpr const char* kTitles[] = {"strke000076", "strke000077", "strke000078"};
    auto box = newCardBox();
    // Titles shift as for the daily offers: three of them with two goods, the last two with one.
    // With more goods the index is held at 2, so the last title repeats.
    const size_t titleFrom = goods.size() >= 2 ? 0 : 1;
    const Hero* hero = Hero::getSingleton();
    const int vip = hero ? hero->getVipLevel() : 0;
    for (size_t c = 0; c <= goods.size(); ++c) {
        const int i = static_cast<int>(c) + 1;
        const stEveryDayChange* good = c < goods.size() ? &goods[c] : nullptr;
        auto card = newCard(i, L(kTitles[std::min<size_t>(titleFrom + c, 2)]),
                            good ? std::optional<uint32_t>(good->idItemtype) : std::nullopt);
        const ItemInfoRecord* item = good ? itemRecordOf(good->idItemtype) : nullptr;
        placeLabel(*card, item ? item->name : L("str21284"), 12, {0.5, 1}, kCardW / 2, 118, color_green);
        std::string cost = "????", held = "????";
        if (good) {
            cost.clear();
            // Cost types above 200 are item types and take their name from the item record;
            // smaller ones are looked up as special awards. If neither gives a name, cost stays
            // empty and its label is left out.
            if (good->dwCostType > 200) {
                if (const ItemInfoRecord* paid = itemRecordOf(good->dwCostType)) cost = paid->name + ":" + std::to_string(good->dwCostNum);
            } else if (const SpecialAward award = GlobalFunction_getIsSpeciaItem(good->dwCostType); award.name) {
                cost = *award.name + ":" + std::to_string(good->dwCostNum);
            }
            const CostKind* kind = costKindOf(good->dwCostType);
            // The held amount is known only for the types in kCostKinds; others show question
            // marks. A good exists only when m_allshop_end is set, so it can be read here.
            held = kind ? formatTextKey("strke000079", (*m_allshop_end).*(kind->held)) : "????";
        }
        if (!cost.empty()) placeLabel(*card, cost, 11, {0.5, 0}, kCardW / 2, 80, color_white);
        placeLabel(*card, held, 11, {0.5, 0}, kCardW / 2, 62, color_green);
        // The order of these tests matters: goods of buy type 1 need VIP level 4, and this is
        // tested before the buy flag. At VIP level 3 such a good shows the message even when its
        // flag is 1. For the rest, only flag 1 gives a button that buys.
        if (!good) {
            addCardButton(*card, i, L("str30148"));
        } else if (good->ucBuyType == 1 && vip < 4) {
            addCardButton(*card, i, L("str21281"))->luaSetSelectorOnClicked([](int) { showMessage(L("str21282")); });
        } else if (good->ucBuyFlag == 1) {
            addCardButton(*card, i, L("str30148"))->luaSetSelectorOnClicked(on<&NewEveryDayExChange::onClickBuy>());
        } else {
            addCardButton(*card, i, L("strke000081"));
        }
        if (!good || good->ucBuyFlag == 0) addDarkOverlay(*card, 115, 205, i);
        box->addChild(card, 0, i);
    }
    return box;
}

// Asks before exchanging. Unlike the mall's questions, this one keeps the position in m_tag, and
// onSure reads the good again when the answer comes.
void NewEveryDayExChange::onClickBuy(int tag) {
    const int pos = tag - 400;
    if (!m_allshop_end || pos < 1 || static_cast<size_t>(pos) > m_allshop_end->goods.size()) return;
    const stEveryDayChange& good = m_allshop_end->goods[static_cast<size_t>(pos - 1)];
    const ItemInfoRecord* item = itemRecordOf(good.idItemtype);
    const CostKind* kind = costKindOf(good.dwCostType);
    if (!item || !kind || item->name.empty()) return;  // no cost text is formed for other kinds
    const std::string cost = L(kind->name) + L("strdov00046") + std::to_string(good.dwCostNum);
    // The position is kept only when the dialog was really shown; otherwise an earlier value
    // stays.
    if (luashowConfirmationWindowPoint(formatTextKey("strke000082", cost, item->name), std::nullopt, "", WIN_YES_NO,
                                       on<&NewEveryDayExChange::onSure>()))
        m_tag = pos;
}

void NewEveryDayExChange::onSure(int button) {
    // The list may have been replaced by a shorter one while the question was open, so the
    // position is checked again, and the buy flag below it. The lower bound needs no test, as
    // onClickBuy stores only positions from 1 up.
    if (button != 1 || !m_tag || !m_allshop_end || static_cast<size_t>(*m_tag) > m_allshop_end->goods.size()) return;
    const stEveryDayChange& good = m_allshop_end->goods[static_cast<size_t>(*m_tag - 1)];
    if (good.ucBuyFlag != 1) return;
    // Compares the cost with the amounts received along with the list: holding 5 at a cost of 8
    // shows the shortage message and sends nothing, while equal amounts go through.
    if (const CostKind* kind = costKindOf(good.dwCostType); kind && (*m_allshop_end).*(kind->held) < good.dwCostNum) {
        luashowConfirmationWindowPoint(L(kind->shortage), " ", "", WIN_AUTO_CLOSE);
        return;
    }
    // The order names the good by buy type and item type; the list position is not sent.
    Request(_MSG_SUPERSHOP, SUPER_SHOP_BUYDAYEXCHANGE).u8(good.ucBuyType).u32(good.idItemtype).send();
}
