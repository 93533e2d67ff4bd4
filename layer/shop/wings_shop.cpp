/*
 * Runs a shop window with two tabs, goods traded for items on page 0 and goods sold for gold on
 * page 1. One list request serves both: the module joins the reply's parts and, at the last one,
 * hands the list to the treasure hunt or to both tabs, each of which keeps the goods of its own
 * cost kind. A tab draws them eight to a page, and a press leads through a question to a purchase
 * request. The window's panels must stand before the list comes, because a tab finds its scroll
 * box by tag path. Press handlers look their tab up again instead of holding a pointer to it.
 */
#include "layer/shop/wings_shop.h"

#include "host/game/bag.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/item_tip.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/hud/hud.h"
#include "layer/shop/mall.h"
#include "layer/shop/shop.h"
#include "layer/shop/shop_parts.h"
#include "layer/skill/skill.h"
#include "layer/treasurehunt/treasurehunt.h"
#include "layer/wing/wing.h"

#include <algorithm>

// This module is registered under the name of the class with the static entries, not under its own
// class name.
LAYER_MODULE_NAMED(WingsShopModule, "WingsShop");
LAYER_MODULE(WingsShop1);
LAYER_MODULE(WingsShop2);

namespace {

// Can be null, so its callers test the result first.
WingsShopModule* module() { return layerModule<WingsShopModule>(); }
WingsShopTab* tabModule(bool gold) {
    // The two tabs are different classes, so one branch is cast to their common base to give the
    // conditional expression a single type.
    return gold ? static_cast<WingsShopTab*>(layerModule<WingsShop2>()) : layerModule<WingsShop1>();
}

// The panel tag sits on a tab page, the box and dots tags inside that panel, and the price tag
// inside a cell, where it must stay apart from the cell's own index, used there as tag for the
// touch area and the picture.
constexpr int kPanelTag = 1, kBoxTag = 2, kDotsTag = 3, kPriceTag = 5000;
// `addCell` lays these out as two rows of four with fixed factors, so another number here needs
// another layout there. The page numbers in the tag paths depend on it too.
constexpr int kCellsPerPage = 8;
constexpr int kWingWndTag = 7034;
constexpr TagPath kTabs{"1"};
constexpr TagPath kEventsPopup{"5918-5932-10111-5999"};
constexpr double kPictureSize = 44;
constexpr const char* kCellImage = "img/new00002.png";
constexpr const char* kCellPressedImage = "img/new00003.png";

// A good with a tip text of its own, filled in with its description and a quarter of its price.
struct WingTip {
    uint32_t itemType;
    const char* key;
};
constexpr WingTip kWingTips[] = {
    {1999000010, "str6276"}, {1999000011, "str6277"}, {1999000012, "str6278"},
    {1999000013, "str6279"}, {1999000014, "str6280"},
};

// The index is an item's effect type divided by 10, so effect type 2010 finds entry 201.
struct AttrName {
    uint32_t index;
    const char* key;
};
constexpr AttrName kAttrNames[] = {
    {201, "str8127"}, {202, "str8128"}, {411, "str5074"}, {421, "str5075"}, {455, "str8129"},
    {456, "str8130"}, {457, "str9175"}, {458, "str9178"}, {481, "str0403"}, {492, "str8131"},
    {496, "str0405"}, {497, "str0406"}, {498, "str0402"},
};

// Without a hero the gold counts as 0, and every good with a price above 0 is then marked as too
// dear.
int64_t heroGold() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getEmoney() : 0;
}

}  // namespace

// ---- requests

void sendExchangeShopList(uint32_t shopType) { Request(_MSG_EXCHANGESHOP, EXCHANGESHOPACT_ADD).u32(shopType).send(); }

// The amount is fixed at one piece a request.
void sendExchangeShopBuy(uint32_t shopType, uint32_t idGoodType) {
    Request(_MSG_EXCHANGESHOP, EXCHANGESHOPACT_BUY).u32(shopType).u32(idGoodType).u16(1).send();
}

// The body is the same as for a purchase paid in items; only the sub-action tells the two apart.
void sendExchangeShopBuyEmoney(uint32_t shopType, uint32_t idGoodType) {
    Request(_MSG_EXCHANGESHOP, EXCHANGESHOPACT_BUY_EMONEY_GOOD).u32(shopType).u32(idGoodType).u16(1).send();
}

// The artifact shop's form carries one more field, `idGood`, after the amount.
void sendMallExchange(uint32_t idGoodType, uint32_t idGood) {
    Request(_MSG_EXCHANGESHOP, EXCHANGESHOPACT_BUY).u32(SHOP_ARTIFACT).u32(idGoodType).u16(1).u32(idGood).send();
}

// The closing 0 fills the place `idGood` has in the exchange above, so both bodies have the same
// length.
void sendMallBuyEmoney(uint32_t itemType) {
    Request(_MSG_EXCHANGESHOP, EXCHANGESHOPACT_BUY_EMONEY_GOOD).u32(SHOP_ARTIFACT).u32(itemType).u16(1).u32(0).send();
}

// The shop type is one byte here and four in the purchases above. The position is written only
// when given, so five or six bytes follow the sub-action.
void sendExchangeShopBuyItems(uint32_t shopType, uint32_t itemType, std::optional<uint32_t> position, bool busy) {
    Request r(_MSG_EXCHANGESHOP, EXCHANGESHOPACT_BUY_ITEMS);
    r.u8(shopType).u32(itemType);
    if (position) r.u8(*position);
    r.send(busy);
}

void sendExchangeShopShowMore(uint32_t shopType, bool busy) {
    Request(_MSG_EXCHANGESHOP, EXCHANGESHOPACT_SHOW_MORE).u8(shopType).send(busy);
}

// ---- entries

void WingsShop::showTreasureHuntWnd() {
    if (auto* m = module()) m->showTreasureHuntWnd();
}
void WingsShop::releaseControl() {
    if (auto* m = module()) m->releaseControl();
}
// Hands out the module's own list, not a copy. It can still grow while parts arrive; once it is
// complete, the next part starts a new object and a holder's list stays as it was.
std::shared_ptr<MSG_Info1> WingsShop::getInfo() {
    auto* m = module();
    return m ? m->getInfo() : nullptr;
}

void wingsShop_onClickShowWingsShop() {
    if (!module()) return;
    if (!luaIsUnlock(UNLOCK_TYPE_WING)) {
        showMessage(L("strtul00042"));
        return;
    }
    Request(_MSG_WINGSFANTASY, 1).send();  // WINGFANTASYTYPE_SENDINFO_BEGIN: the wings' replies answer it
}

void WingsShopModule::load() {
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&WingsShopModule::recvMsg>(), _MSG_EXCHANGESHOP);
    if (Host* host = Host::current()) {
        host->registerEntry("wingsShop_onClickShowWingsShop", ::wingsShop_onClickShowWingsShop);
        host->registerEntry("WingsShop_showTreasureHuntWnd", WingsShop::showTreasureHuntWnd);
    }
}

// ---- the reply

void WingsShopModule::recvMsg() {
    // The wait ends before anything is read, so a short or unknown reply cannot leave it standing.
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    switch (sub) {
        case EXCHANGESHOPACT_ADD:
        case EXCHANGESHOPACT_END: {
            MSG_Info1 part;
            if (!MSG_Info1::initWithStream(*s, part)) return;  // a cut part is dropped whole
            addGoodsInfo(part);
            if (sub == EXCHANGESHOPACT_ADD) return;
            // Set before the list is handed on and for both kinds of receiver, so the next part
            // that arrives starts a new list.
            m_goodsRouted = true;
            if (m_goodsInfo->nType == EXCHANGE_TYPE_HUNT_TREASURE) {
                TreasureHunt2::recvMsg(m_goodsInfo);
                return;
            }
            // Both tabs get the call and fetch the same list through `getInfo`; each sorts out its
            // own goods.
            if (auto* tab = layerModule<WingsShop1>()) tab->seExchangeShopInfo();
            if (auto* tab = layerModule<WingsShop2>()) tab->seExchangeShopInfo();
            return;
        }
        // The wing tabs are not called here directly: `onClickSure` has already recoloured their
        // prices when it sent the purchase.
        case EXCHANGESHOPACT_BUY_EMONEY_GOOD_SUCCESS:
            allshop_RecvdhsucessData();
            TreasureHunt2::refreshShopInfo();
            TreasureHunt1::setRechargeInfo();
            TreasureHunt4::setRechargeInfo();
            return;
        case EXCHANGESHOPACT_SHOW_MORE: TreasureHunt::recvMoreRewardInfo(*s); return;
        default: subActionNotHandled(); return;
    }
}

// Joins one part to the list being gathered. Goods are appended in the order they come and the
// amounts add up, so parts of 5 and 3 give 8, while type and title are those of the latest part.
// After any part `ucAmount` holds a value, even if it is 0, and the tabs take that as the sign of
// a list.
void WingsShopModule::addGoodsInfo(const MSG_Info1& part) {
    if (m_goodsRouted || !m_goodsInfo) {
        // A complete list was handed on: it stays its receiver's, and this part opens a new one.
        m_goodsInfo = std::make_shared<MSG_Info1>();
        m_goodsRouted = false;
    }
    MSG_Info1& held = *m_goodsInfo;
    held.nType = part.nType;
    held.szShop = part.szShop;
    held.ucAmount = held.ucAmount.value_or(0) + part.ucAmount.value_or(0);
    held.setExchangeGood.insert(held.setExchangeGood.end(), part.setExchangeGood.begin(), part.setExchangeGood.end());
}

// ---- the window

std::shared_ptr<ZUWindow> WingsShopModule::initControl() {
    return newShopWindow(kWingsShopWndTag, "1.6/wenzi/new00891.png", {"1.6/wenzi/new00892.png", "1.6/wenzi/new00893.png"});
}

void WingsShopModule::showTreasureHuntWnd() {
    if (NodePtr popup = uiFind(kEventsPopup)) popup->removeFromParentAndCleanup(true);
    // One wing shop at a time: a second would share its tags.
    if (!m_screen.open<&WingsShopModule::initControl, &WingsShopModule::releaseControl>()) return;
    // Reached only when the window was newly opened, so the panels are not added to one that
    // already stands.
    init();
}

void WingsShopModule::init() {
    auto tabs = m_screen.at<ZUMultiPage>(kTabs);
    if (!tabs) return;
    tabs->luaSetSelectorOnPageSelected(on<&WingsShopModule::onClickedMultiPage>());
    NodePtr exchange = tabs->getPageWithIndex(0);
    // Has to be read before the loop below, which adds the panel itself; afterwards the answer
    // would always be yes and the goods would not be asked for.
    const bool hadPanel = static_cast<bool>(find(exchange, kPanelTag));
    for (int p = 0; p < 2; ++p)
        if (NodePtr page = tabs->getPageWithIndex(p))
            if (auto* tab = tabModule(p == 1)) page->addChild(tab->initControl(), 0, kPanelTag);
    // Sent after both panels are in place, so that the reply finds boxes to fill.
    if (!hadPanel) sendExchangeShopList(SHOP_ARTIFACT);
}

// Runs when the window goes. A fresh list drops whatever was gathered so far, and the tabs forget
// their goods and pending choices. If the wing window is open, it is refreshed last.
void WingsShopModule::releaseControl() {
    m_goodsInfo = std::make_shared<MSG_Info1>();
    m_goodsRouted = false;
    if (auto* tab = layerModule<WingsShop1>()) tab->releaseControl();
    if (auto* tab = layerModule<WingsShop2>()) tab->releaseControl();
    if (getCurentSceneWindow(kWingWndTag)) wings_refreshWnd();
}

// ---- a tab

bool WingsShopTab::ofKind(const stExchangeGood& g) const { return (g.dwCost == EXCHANGE_COST_EMONEY) == m_gold; }

// Tells how much the hero has of what the good costs: gold on the gold tab, otherwise the number
// of bag items of type `dwCost`. Without a bag it is 0.
int64_t WingsShopTab::heldFor(const stExchangeGood& g) const {
    if (m_gold) return heroGold();
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    return bag ? bag->getItemQuantityWithTypeID(g.dwCost) : 0;
}

// Builds the frame without goods; `seExchangeShopInfo` adds the pages later. The box pages
// sideways only, and the dots are bound to it to show its page.
std::shared_ptr<ZUDragNode> WingsShopTab::initControl() {
    auto panel = newPanel(kPanelTag, 480, 320, ZUDragNode::EnumFrameTypeNone);
    panel->setFrameVisibled(false);
    panel->setPosition(0, 0);
    auto box = ZUPageScrollBox::boxWithWidthHeight(SX(442), SY(242));
    box->setPosition(SX(17), SY(31));
    box->setScrollVertical(false);
    panel->addChild(box, 0, kBoxTag);
    auto dots = ZUPageHint::hintWithType(ZUPageHint::EnumPgaeHintTypeHorizontal);
    dots->setContentSize({SX(213), SY(23)});
    dots->setAnchorPoint({0.5, 0});
    dots->setPosition(SX(230.5), SY(8));
    dots->setBoundPageScrollBox(box);
    panel->addChild(dots, 0, kDotsTag);
    return panel;
}

// Finds the box anew through the tag path at each call instead of keeping a pointer that the
// closing window would leave behind. The result is null when no window stands, which both callers
// check.
std::shared_ptr<ZUPageScrollBox> WingsShopTab::goodsBox() const {
    WingsShopModule* shop = module();
    auto tabs = shop ? shop->m_screen.find<ZUMultiPage>(kTabs) : nullptr;
    NodePtr page = tabs ? tabs->getPageWithIndex(m_gold ? 1 : 0) : nullptr;
    return find<ZUPageScrollBox>(page, TagPath{kPanelTag, kBoxTag});
}

// Takes over the tab's share of a complete list and redraws its pages. The goods are copied, so
// this tab's marks do not touch the shared list.
void WingsShopTab::seExchangeShopInfo() {
    std::shared_ptr<MSG_Info1> held = WingsShop::getInfo();
    if (!held || !held->ucAmount) return;
    m_goodsInfo = GoodsInfo{held->nType, held->szShop, 0, {}};
    for (const stExchangeGood& g : held->setExchangeGood)
        if (ofKind(g)) m_goodsInfo.setExchangeGood.push_back({g, false});
    // Counted again because the list's amount covers both tabs: of 10 goods with 4 for gold, this
    // tab holds 4 or 6.
    m_goodsInfo.ucAmount = static_cast<uint32_t>(m_goodsInfo.setExchangeGood.size());
    auto box = goodsBox();
    // The goods are stored even if there is no box to draw them in.
    if (!box) return;
    // A second complete list replaces the pages of the first rather than stacking under its tags.
    box->removeAllChildrenWithCleanup();
    box->setScrollHorizontal(true);
    box->setScrollVertical(false);
    const ZUSize pageSize = box->getPageSize();
    int pages = 0;
    NodePtr page;
    for (size_t i = 0; i < m_goodsInfo.setExchangeGood.size(); ++i) {
        // Starts a page at goods 1, 9, 17 and so on. The first page lies at x 0 and has tag 1, as
        // the counter rises between placing and adding. Nine goods make two pages, with the ninth
        // alone on the second.
        if (i % kCellsPerPage == 0) {
            page = ZUNode::node();
            page->setContentSize(pageSize);
            page->setPosition(pageSize.width * pages, 0);
            ++pages;
            box->addChild(page, 0, pages);
        }
        // The index runs on across the pages, so it serves both as a tag and, less one, as the
        // place in the goods list.
        addCell(*page, static_cast<int>(i) + 1, pageSize.width);
    }
    box->setScrollContentSize({pageSize.width * pages, pageSize.height});
}

// Draws one good and works out whether the hero can pay for it. The index counts from 1 through
// the whole tab.
void WingsShopTab::addCell(ZUNode& page, int index, double pageWidth) {
    Good& entry = m_goodsInfo.setExchangeGood[static_cast<size_t>(index - 1)];
    const stExchangeGood& g = entry.good;
    // The place on the page, 0 to 7. Index 14 gives 5: second column of the lower row.
    const int k = (index - 1) % kCellsPerPage;
    auto cell = newPanel(index, 110, 125, ZUDragNode::EnumFrameTypeTip3);
    const ZUSize size = cell->getContentSize();
    cell->setAnchorPoint({0.5, 0});
    // Centres the cell in one of four equal columns, at 1/8, 3/8, 5/8 or 7/8 of the page width.
    // Places 0 to 3 form the upper row.
    cell->setPosition(pageWidth * (2 * (k % 4) + 1) / 8, k < 4 ? SY(118) : 0);
    const bool gold = m_gold;
    // The touch area fills the whole cell and starts a purchase; the picture lies above it and
    // opens the tip instead.
    auto area = newTouchArea(110, 125, index, [gold](int tag) {
        if (auto* tab = tabModule(gold)) tab->onClickExchange(tag);
    });
    cell->addChild(area, 0, index);
    const std::string frame = RES(kCellImage), pressed = RES(kCellPressedImage);
    const ItemInfoRecord* item = itemRecordOf(g.idGoodType);
    // Without the frame pictures or the item's record the cell keeps only its touch area.
    // `isEnough` then stays false, so a press on it leads to no question.
    if (!frame.empty() && !pressed.empty() && item) {
        auto picture = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
        picture->setBackgroundImage(frame);
        picture->setSelectedImage(pressed);
        picture->setContentSize({SX(kPictureSize), SY(kPictureSize)});
        if (const std::string icon = RES("item/" + std::to_string(item->icon) + ".jpg"); !icon.empty())
            picture->setTitleImage(icon);
        picture->setAnchorPoint({0.5, 0});
        picture->setPosition(size.width / 2, SY(45));
        picture->luaSetSelectorOnClicked([gold, index](int) {
            if (auto* tab = tabModule(gold)) tab->onClickShowTip(index);
        });
        cell->addChild(picture, 1, index);
        // On the gold tab `dwCost` is the mark for gold and not an item type, so no record is
        // looked up for it.
        const ItemInfoRecord* cost = gold ? nullptr : itemRecordOf(g.dwCost);
        if (gold || cost) {
            // Holding exactly the cost is enough. The result is stored, as `onClickExchange` goes
            // by it later.
            entry.isEnough = heldFor(g) >= g.usCostNum;
            const std::string priceText = (gold ? L("str0138") : cost->name) + " x " + std::to_string(g.usCostNum);
            auto price = newLabel(priceText, 12);
            price->setAnchorPoint({0.5, 0});
            price->setPosition(size.width / 2, SY(27));
            price->setColor(entry.isEnough ? color_green : color_red);
            cell->addChild(price, 1, kPriceTag);
        }
        auto name = newLabel(item->name, 11);
        name->setColor(color_green);
        name->setAnchorPoint({0.5, 1});
        name->setPosition(size.width / 2, size.height - SY(20));
        cell->addChild(name, 1);
    }
    page.addChild(cell, 0, index);
}

// Starts a purchase, from a press on the cell or from the tip's button. It relies on the
// `isEnough` worked out at the last drawing or purchase and does not count again.
void WingsShopTab::onClickExchange(int index) {
    if (!m_goodsInfo.nType || index < 1 || static_cast<size_t>(index) > m_goodsInfo.setExchangeGood.size()) return;
    const Good& entry = m_goodsInfo.setExchangeGood[static_cast<size_t>(index - 1)];
    const stExchangeGood& g = entry.good;
    if (!ofKind(g)) return;
    const ItemInfoRecord* item = itemRecordOf(g.idGoodType);
    const ItemInfoRecord* cost = m_gold ? nullptr : itemRecordOf(g.dwCost);
    const bool gold = m_gold;
    if (entry.isEnough) {
        // The question's handler is given only the button, so the chosen good is remembered here
        // for `onClickSure`.
        m_selectGoodPos = index;
        auto sure = [gold](int button) {
            if (auto* tab = tabModule(gold)) tab->onClickSure(button);
        };
        if (m_gold && item) luashowConfirmationWindow(formatTextKey("str6297", g.usCostNum, item->name), WIN_YES_NO, sure);
        else if (!m_gold && item && cost)
            luashowConfirmationWindow(formatTextKey("str6274", g.usCostNum, cost->name, item->name), WIN_YES_NO, sure);
        return;
    }
    // When the gold falls short the player is led to recharging; when items do, a message names
    // the missing one. A cost without a record stays silent.
    if (m_gold) GuidePoint_shoprechange();
    else if (cost) showMessage(formatTextKey("str6296", cost->name));
}

void WingsShopTab::onClickSure(int button) {
    // The choice is copied and cleared before any check, so every answer uses it up, a refusal
    // too.
    const std::optional<int> chosen = m_selectGoodPos;
    m_selectGoodPos.reset();
    // The list may have been replaced or dropped while the question stood, so the position is
    // checked once more.
    if (button != 1 || !m_goodsInfo.nType || !chosen || static_cast<size_t>(*chosen) > m_goodsInfo.setExchangeGood.size())
        return;
    auto box = goodsBox();
    if (!box) return;
    // A copy, as its cost is compared with every good in the loop and its type is sent after it.
    const stExchangeGood bought = m_goodsInfo.setExchangeGood[static_cast<size_t>(*chosen - 1)].good;
    // The cells are marked again against what the hero holds once this purchase is paid.
    for (size_t j = 0; j < m_goodsInfo.setExchangeGood.size(); ++j) {
        Good& cellGood = m_goodsInfo.setExchangeGood[j];
        const int index = static_cast<int>(j) + 1;
        // A good whose cost is unknown shows no price.
        auto price = find<ZULabel>(box, TagPath{(index - 1) / kCellsPerPage + 1, index, kPriceTag});
        if (!price) continue;
        // What is held now still includes the cost of this purchase, so it is taken off for each
        // good paid in the same kind. With 10 pieces held and 6 spent, a good costing 4 stays
        // green and one costing 5 turns red. Goods that cost another item keep their full count,
        // while on the gold tab every good is affected.
        int64_t held = heldFor(cellGood.good);
        if (m_gold || cellGood.good.dwCost == bought.dwCost) held -= bought.usCostNum;
        cellGood.isEnough = held >= cellGood.good.usCostNum;
        price->setColor(cellGood.isEnough ? color_green : color_red);
    }
    if (m_gold) sendExchangeShopBuyEmoney(*m_goodsInfo.nType, bought.idGoodType);
    else sendExchangeShopBuy(*m_goodsInfo.nType, bought.idGoodType);
}

// Remembers which good the tip shows, so that its button can buy that one. Types listed in
// `kWingTips` get their own text, the others the general tip.
void WingsShopTab::onClickShowTip(int index) {
    if (index < 1 || static_cast<size_t>(index) > m_goodsInfo.setExchangeGood.size()) return;
    m_nSelectBuyPos = index;
    const uint32_t type = m_goodsInfo.setExchangeGood[static_cast<size_t>(index - 1)].good.idGoodType;
    const ItemInfoRecord* item = itemRecordOf(type);
    if (!item) return;
    const bool gold = m_gold;
    for (const WingTip& w : kWingTips)
        if (w.itemType == type) {
            m_tip = showTipEx(L("str20039"), formatTextKey(w.key, item->description, item->price / 4), item->name, item->icon,
                              type, [gold](int button) {
                                  if (auto* tab = tabModule(gold)) tab->luaTipBuyReturn(button);
                              });
            return;
        }
    showWingShopTip(type);
}

void WingsShopTab::showWingShopTip(uint32_t itemType) {
    const ItemInfoRecord* item = itemRecordOf(itemType);
    if (!item) return;
    const bool gold = m_gold;
    m_tip = showTipEx(L("str20039"), goodsTipText(*item), goodsTipTitle(itemType, item->name), item->icon, itemType,
                      [gold](int button) {
                          if (auto* tab = tabModule(gold)) tab->luaTipBuyReturn(button);
                      });
}

// Button 0 buys here, while the confirmation window answers yes with 1. The tip is closed on any
// button, and the remembered position is cleared before the purchase starts, so it serves once.
void WingsShopTab::luaTipBuyReturn(int button) {
    if (NodePtr tip = m_tip.get()) tip->removeFromParentAndCleanup(true);
    m_tip.reset();
    if (button != 0 || !m_nSelectBuyPos) return;
    const int index = *m_nSelectBuyPos;
    m_nSelectBuyPos.reset();
    onClickExchange(index);
}

// With the list and both positions cleared, an answer to a question still open finds no choice and
// sends nothing.
void WingsShopTab::releaseControl() {
    m_goodsInfo = {};
    m_selectGoodPos.reset();
    m_nSelectBuyPos.reset();
}

// An index not in the table gives an empty text, and the tip then shows the value alone.
std::string getAttrNameByIndex(uint32_t index) {
    for (const AttrName& a : kAttrNames)
        if (a.index == index) return L(a.key);
    return {};
}

std::string goodsTipText(const ItemInfoRecord& item) {
    std::string text;
    const std::pair<uint32_t, uint32_t> effects[] = {{item.effect_type_1, item.effect_param_1},
                                                     {item.effect_type_2, item.effect_param_2},
                                                     {item.effect_type_3, item.effect_param_3}};
    // An effect type of 0 marks an unused place and is skipped. The last digit of the type is
    // dropped for the name: type 2010 with value 50 adds the name of 201 and " +50".
    for (auto [type, param] : effects)
        if (type != 0) text += "*5" + getAttrNameByIndex(type / 10) + " +" + std::to_string(param);
    // The price is divided as a whole number, so 10 shows as 2.
    return text + "_*0" + item.description + "_ _" + L("str8121") + std::to_string(item.price / 4);
}

std::string goodsTipTitle(uint32_t itemType, const std::string& name) {
    std::string mark = getColorString(itemType);
    if (mark == "*0") mark = "*4";  // plain white reads badly on the tip
    return mark + name;
}
