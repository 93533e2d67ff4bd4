/*
 * Runs the exchange page: two prize panels paid for with lamps, and a scrolling list of shop goods
 * with their own costs. Prize records come from the hub module, while the goods arrive through
 * recvMsg and are laid out later by seExchangeShopInfo, which also sets the featured partner's
 * good aside. Lamps are counted over the ordinary bag and the hunt bag together, and that sum
 * picks each prize button's look and handler. A purchase goes from a press to a confirmation and
 * then to a request; positions and ids wait in members between those steps.
 */
#include "host/game/bag.h"
#include "host/game/lookface.h"
#include "host/game/table_parser.h"
#include "host/kit/item_tip.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/shop/shop.h"
#include "layer/treasurehunt/hunt.h"
#include "layer/treasurehunt/hunt_parts.h"

#include <algorithm>
#include <climits>

LAYER_MODULE_NAMED(TreasureHunt2Module, "TreasureHunt2");

namespace {

TreasureHunt2Module* exchange() { return layerModule<TreasureHunt2Module>(); }

constexpr int kPanel1Tag = 3, kPanel2Tag = 4, kGoodsTag = 10, kLampIconTag = 21, kLampCountTag = 22, kHintTag = 23,
              kLampBoxTag = 51;
constexpr int kBackgroundTag = 90, kPlatformTag = 91, ROLE_TAG = 8866, kCostLineTag = 5000;
constexpr int kNameTag = 31, kNeedTag = 32, kPeriodTag = 33;
// Each panel has its own tags for the touch area, button and prize icon, and the handlers tell the
// panels apart by them. The paths further down repeat these numbers, as in 3-25 and 4-29.
constexpr int kRoleAreaTag1 = 25, kRoleAreaTag2 = 29, kExchangeTag1 = 26, kExchangeTag2 = 28, kItemTag1 = 27,
              kItemTag2 = 30;
constexpr int kPartnerWndTag = 6002, kOwnPlacementFace = 402601;
constexpr uint32_t kHuntPlace = 9;
constexpr double kCardWidth = 70, kCardHeight = 60;
constexpr TagPath kTabs{"11002-1"};
constexpr TagPath kRoleArea1{"3-25"}, kRoleArea2{"4-29"}, kExchange1{"3-26"}, kExchange2{"4-28"};
constexpr const char* kSlotImage = "img/new00002.png";
constexpr const char* kSlotPressedImage = "img/new00003.png";

uint64_t bagCount(uint32_t type) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    return bag ? bag->getItemQuantityWithTypeID(type) : 0;
}
// The hunt bag module keeps this as a running count, so nothing is searched here; without the
// module it is 0.
uint64_t huntBagLamps() {
    auto* bag = layerModule<TreasureHunt3Module>();
    return bag ? bag->getNumberBULB() : 0;
}
// The lamps held: the bag's and the hunt bag's.
uint64_t lampsHeld() { return bagCount(BULB_ID) + huntBagLamps(); }
TreasureHuntModule* hub() { return layerModule<TreasureHuntModule>(); }
// Null when there is no hub. The list belongs to the hub, so the methods here copy it into
// m_RewardInfo when they need it past the call.
const std::vector<stMoreRewardInfo>* prizeList() {
    auto* h = hub();
    return h ? h->rewardInof() : nullptr;
}
// Tells whether prize k is a partner instead of an item. Any k other than 1 asks about the second
// prize.
bool isPartnerRecord(int k) {
    auto* h = hub();
    return h && (k == 1 ? h->isMKT() : h->isMKT2());
}
std::string itemName(uint32_t type) {
    const ItemInfoRecord* item = itemRecordOf(type);
    return item ? item->name : std::string();
}

}  // namespace

// ---- entries

void TreasureHunt2::recvMsg(const std::shared_ptr<MSG_Info1>& list) {
    if (auto* m = exchange()) m->recvMsg(list);
}
void TreasureHunt2::refreshShopInfo() {
    if (auto* m = exchange()) m->refreshShopInfo();
}

void TreasureHunt2Module::load() {}

// ---- the page

NodePtr TreasureHunt2Module::getHuntPage() const {
    auto tabs = uiFind<ZUMultiPage>(kTabs);
    NodePtr page = tabs ? tabs->getPageWithTag(1000) : nullptr;
    return find(page, 1);
}

// Builds the bare layout. Prize icons, prices, goods and the lamp number are filled in by
// updataButton, seExchangeShopInfo and setBulbNum, which find their nodes by the tags set here.
NodePtr TreasureHunt2Module::initControl() {
    auto* h = hub();
    auto root = ZUDragNode::node();
    root->setContentSize(AUTO_SIZE(480, 280));
    root->setFrameVisibled(false);
    for (int k = 1; k <= 2; ++k) {
        // The prize kind is read while building, so the background and platform keep the kind
        // known at this moment.
        const bool partner = h && (k == 1 ? h->isMKT() : h->isMKT2());
        auto panel = newPanel(k == 1 ? kPanel1Tag : kPanel2Tag, 150, 170, ZUDragNode::EnumFrameTypeTip2);
        panel->setPosition(AUTO_POS(k == 1 ? 10.0 : 165.0, 100));
        addImageAt(*panel, partner ? "yanwu/new00863.png" : "img/new00246.jpg", kBackgroundTag, {0, 0}, {150, 170});
        if (partner) addImageAt(*panel, "yanwu/new00856.png", kPlatformTag, {25, 45}, {100, 30});
        auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        button->setTitle(L("str30148"));
        button->setContentSize(AUTO_SIZE(70, 26));
        button->setPosition(AUTO_POS(40, 5));
        panel->addChild(button, 2, k == 1 ? kExchangeTag1 : kExchangeTag2);
        const int area = k == 1 ? kRoleAreaTag1 : kRoleAreaTag2;
        // The touch area is given no handler here; init binds one just for a panel whose prize is
        // a partner.
        panel->addChild(newTouchArea(150, 130, area, {}), 1, area);
        root->addChild(panel, 0, k == 1 ? kPanel1Tag : kPanel2Tag);
    }
    auto goods = ZUListBox::boxWithWidthHeight(AUTO_W(140), AUTO_H(230));
    goods->setPosition(AUTO_POS(325, 40));
    root->addChild(goods, 0, kGoodsTag);
    addImageAt(*root, "1.6/treasure/new00888.png", kLampIconTag, {10, 45}, {25, 25});
    auto box = newPanel(kLampBoxTag, 80, 24, ZUDragNode::EnumFrameTypeListInput);
    box->setPosition(AUTO_POS(40, 45));
    root->addChild(box, 0, kLampBoxTag);
    addLabel(*root, "0", 12, 50, 50, std::nullopt, kLampCountTag);
    addLabel(*root, L("str30142"), 10, 10, 20, std::nullopt, kHintTag);
    return root;
}

// Copies the prize list and sets up the partner panels. showRoleAct looks the page up through the
// tabs and not through root, so a figure appears only if the page already hangs there.
void TreasureHunt2Module::init(const NodePtr& root) {
    if (!root) return;
    const std::vector<stMoreRewardInfo>* list = prizeList();
    m_RewardInfo = list ? std::optional(*list) : std::nullopt;
    if (isPartnerRecord(1)) {
        bind<&TreasureHunt2Module::onClikcRoleBtn>(root, kRoleArea1);
        showRoleAct(kPanel1Tag);
    }
    if (isPartnerRecord(2)) {
        bind<&TreasureHunt2Module::onClikcRoleBtn2>(root, kRoleArea2);
        showRoleAct(kPanel2Tag);
    }
}

void TreasureHunt2Module::showRoleAct(int panelTag) {
    NodePtr root = getHuntPage();
    NodePtr panel = find(root, panelTag);
    // A figure already in place ends the call, so repeated calls do not stack figures.
    if (!panel || panel->getChildByTag(ROLE_TAG)) return;
    const std::vector<stPartnerInfo>& partners = TreasureHunt::getRoleInfo();
    if (partners.empty()) return;
    LookfaceParser* parser = LookfaceParser::getSingleton();
    // Whichever panel is asked for, the figure is that of the first partner in the list.
    const int face = partners.front().nFacePhoto;
    auto figure = parser ? parser->getAnimationByIndex(face, face) : nullptr;
    if (!figure) return;
    figure->setAnchorPoint({0.5, 0});
    const double width = panel->getContentSize().width;
    // This one face stands 5 units left of centre and at height 50, where the others are centred
    // at 65.
    if (face == kOwnPlacementFace) figure->setPosition(width / 2 - AUTO_W(5), AUTO_H(50));
    else figure->setPosition(width / 2, AUTO_H(65));
    const std::string app = getAppName();
    // On builds whose app name carries one of these two screen sizes the figure is drawn at 0.7 of
    // its size.
    if (app.find("VORM_ANDR960x540") != std::string::npos || app.find("VORM_ANDR800x480") != std::string::npos)
        figure->setScale(0.7);
    panel->addChild(figure, 3, ROLE_TAG);
}

// Brings both prize panels up to date with the lamps held. It can be called again at any time,
// since it takes off what it added before; the hunt bag module calls it after a tidy.
void TreasureHunt2Module::updataButton() {
    NodePtr root = getHuntPage();
    if (!root) return;
    const uint64_t lamps = lampsHeld();
    for (int k = 1; k <= 2; ++k) {
        const std::vector<stMoreRewardInfo>* list = prizeList();
        // Null when the list has fewer than k records; that panel then keeps its present button
        // and contents.
        const stMoreRewardInfo* r = list && list->size() >= static_cast<size_t>(k) ? &(*list)[k - 1] : nullptr;
        const bool partner = isPartnerRecord(k);
        if (r)
            if (auto b = find<ZUButton>(root, k == 1 ? kExchange1 : kExchange2)) {
                const bool enough = lamps >= r->nNum;
                b->setButtonType(enough ? 1 : 3);
                // The handler is chosen along with the look, so the press itself needs no lamp
                // check. With 30 lamps and a price of 50 the button gets type 3 and the message;
                // with 50 it gets type 1 and opens an exchange.
                if (!enough) b->luaSetSelectorOnClicked(on<&TreasureHunt2Module::showBorrowErrorMsg>());
                else if (partner && k == 1) b->luaSetSelectorOnClicked(on<&TreasureHunt2Module::onClickExchangeRole>());
                else if (partner) b->luaSetSelectorOnClicked(on<&TreasureHunt2Module::onClickExchangeRole2>());
                else b->luaSetSelectorOnClicked(on<&TreasureHunt2Module::showExchangeWnd>());
            }
        if (!root->getChildByTag(kPanel1Tag)) return;
        m_RewardInfo = list ? std::optional(*list) : std::nullopt;
        NodePtr panel = find(root, k == 1 ? kPanel1Tag : kPanel2Tag);
        if (!panel || !r) continue;
        const int itemTag = k == 1 ? kItemTag1 : kItemTag2;
        // Takes off the last call's icon, name, price and period before they are added again, or
        // the labels would pile up over each other.
        for (int tag : {itemTag, kNameTag, kNeedTag, kPeriodTag}) panel->removeChildByTag(tag, true);
        if (!partner) {
            const ItemInfoRecord* item = itemRecordOf(r->idItemtype);
            (k == 1 ? m_itemID : m_itemID2) = r->idItemtype;
            (k == 1 ? m_FirstRewardInfo : m_SecondRewardInfo) = item ? std::optional(*item) : std::nullopt;
            auto icon = ZUButton::button();
            icon->setBackgroundImage(RES(kSlotImage));
            icon->setContentSize(AUTO_SIZE(40, 40));
            icon->setPosition(AUTO_POS(55, 90));
            // The icon answers presses only when the item is known and its picture could be set.
            if (item && setTitleImageIfPresent(*icon, "item/" + std::to_string(item->icon) + ".jpg"))
                icon->luaSetSelectorOnClicked(k == 1 ? ClickHandler{on<&TreasureHunt2Module::showTipReward>()}
                                                     : on<&TreasureHunt2Module::showTipReward2>());
            if (auto glow = hunt_parts::highlight()) icon->addChild(glow);
            panel->addChild(icon, 2, itemTag);
            addLabel(*panel, item ? item->name : std::string(), 11, 45, 75, getColorRed(), kNameTag);
        }
        addLabel(*panel, L("strdov00009") + std::to_string(r->nNum), 10, 10, 50,
                 lamps >= r->nNum ? getColorGreen() : getColorRed(), kNeedTag);
        addLabel(*panel, hunt_parts::dateLine(*r), 10, 10, 35, std::nullopt, kPeriodTag);
    }
}

// Lays out the goods that recvMsg stored, so it has to come after recvMsg; before that it just
// turns vertical scrolling off. It edits the stored list itself, which any other holder of the
// shared message sees as well.
void TreasureHunt2Module::seExchangeShopInfo() {
    NodePtr root = getHuntPage();
    auto goods = root ? find<ZUListBox>(root, kGoodsTag) : nullptr;
    if (!goods) return;
    goods->setScrollVertical(false);
    if (!m_ShopInfo) return;
    auto& list = m_ShopInfo->setExchangeGood;
    if (const stExchangeGood* role = hunt_parts::partnerGood(*m_ShopInfo)) {
        // The copy has to come before the erase, because role points into the list being
        // shortened.
        m_RoleShopInfo.push_back(*role);
        // The pointer difference is the good's index: a partner good in third place gives 2.
        // Afterwards the remaining goods are numbered without a gap.
        list.erase(list.begin() + (role - list.data()));
        if (m_ShopInfo->ucAmount && *m_ShopInfo->ucAmount > 0) --*m_ShopInfo->ucAmount;
    }
    // Runs parallel to the goods: entry n belongs to list[n]. It starts as false, so a good whose
    // item or cost has no record counts as not affordable.
    m_isEnough.assign(list.size(), false);
    NodePtr column;
    for (size_t n = 0; n < list.size(); ++n) {
        const int i = static_cast<int>(n) + 1;
        // Two cards share a column, the odd one above. Goods 1 and 2 go into column 1; good 3
        // opens column (3 + 1) / 2 = 2.
        if (i % 2 == 1) {
            column = ZUNode::node();
            column->setContentSize(AUTO_SIZE(kCardWidth, kCardHeight * 2));
            column->setTag((i + 1) / 2);
            goods->addItem(column);
        }
        const stExchangeGood& g = list[n];
        auto card = ZUNode::node();
        card->setContentSize(AUTO_SIZE(kCardWidth, kCardHeight));
        card->setPosition(AUTO_POS(0, i % 2 == 1 ? kCardHeight : 0));
        auto press = ZUButton::button();
        press->setContentSize(AUTO_SIZE(kCardWidth, kCardHeight));
        press->luaSetSelectorOnClicked(on<&TreasureHunt2Module::onClickExchange>());
        // The button, the icon and the card all carry i, the number counted from 1 that the
        // handlers pass to good().
        card->addChild(press, 0, i);
        const ItemInfoRecord* item = itemRecordOf(g.idGoodType);
        if (item && !RES(kSlotImage).empty() && !RES(kSlotPressedImage).empty()) {
            auto icon = ZUButton::button();
            icon->setBackgroundImage(RES(kSlotImage));
            icon->setContentSize(AUTO_SIZE(40, 40));
            icon->setPosition(AUTO_POS(15, 5));
            setTitleImageIfPresent(*icon, "item/" + std::to_string(item->icon) + ".jpg");
            // A press on the icon opens the tip, while one on the rest of the card goes straight
            // to the purchase question.
            icon->luaSetSelectorOnClicked(on<&TreasureHunt2Module::onClickShowTip>());
            card->addChild(icon, 1, i);
            addLabel(*card, item->name, 9, 5, 47);
            // Here the ordinary bag alone counts, without the hunt bag's lamps. The result is
            // fixed when the list is laid out, and onClickExchange relies on it.
            if (itemRecordOf(g.dwCost)) m_isEnough[n] = bagCount(g.dwCost) >= g.usCostNum;
        }
        column->addChild(card, 0, i);
    }
}

// Writes the partner good's cost into the first panel, green when both bags together cover it. It
// needs seExchangeShopInfo to have set that good aside; until then it returns with the panel
// unchanged.
void TreasureHunt2Module::seExchangeShopRoleInfo() {
    NodePtr root = getHuntPage();
    NodePtr panel = find(root, kPanel1Tag);
    if (!panel || m_RoleShopInfo.empty()) return;
    // Removed before the cost record is looked up, so an unknown cost item leaves no line instead
    // of an outdated one.
    panel->removeChildByTag(kCostLineTag, true);
    const stExchangeGood& g = m_RoleShopInfo.front();
    const ItemInfoRecord* cost = itemRecordOf(g.dwCost);
    if (!cost) return;
    const bool enough = bagCount(g.dwCost) + huntBagLamps() >= g.usCostNum;
    addLabel(*panel, cost->name + " x " + std::to_string(g.usCostNum), 10, 10, 140,
             enough ? getColorGreen() : getColorRed(), kCostLineTag);
}

void TreasureHunt2Module::setBulbNum() {
    if (NodePtr root = getHuntPage()) setLabel(root, kLampCountTag, std::to_string(lampsHeld()));
}

// Renews the cost line and the lamp number if the page is up. The prize buttons are left to
// updataButton.
void TreasureHunt2Module::refreshShopInfo() {
    NodePtr root = getHuntPage();
    if (!root || !root->getChildByTag(kGoodsTag)) return;
    seExchangeShopRoleInfo();
    setBulbNum();
}

void TreasureHunt2Module::recvMsg(const std::shared_ptr<MSG_Info1>& list) {
    auto tabs = uiFind<ZUMultiPage>(kTabs);
    // With no hunt page in the tabs the list is dropped, so the previous one is not replaced.
    if (!tabs || !tabs->getPageWithTag(1000)) return;
    m_ShopInfo = list;
    // The receiver gets a plain pointer; m_ShopInfo was set just before and shares ownership of
    // what it points to.
    TreasureHunt1::setRechargeInfo(list.get());
}

// Clears what came from the shop list. m_RoleShopInfo matters most: seExchangeShopInfo appends to
// it and seExchangeShopRoleInfo reads its front, so a leftover good would hide the next one.
void TreasureHunt2Module::releaseControl() {
    m_ShopInfo.reset();
    m_RoleShopInfo.clear();
    m_isEnough.clear();
    m_nSelectBuyPos.reset();
}

// ---- buying a good

const stExchangeGood* TreasureHunt2Module::good(int i) const {
    if (!m_ShopInfo || i < 1 || static_cast<size_t>(i) > m_ShopInfo->setExchangeGood.size()) return nullptr;
    return &m_ShopInfo->setExchangeGood[static_cast<size_t>(i) - 1];
}

void TreasureHunt2Module::onClickExchange(int i) {
    const stExchangeGood* g = good(i);
    if (!g) return;
    // The size check keeps the lookup in bounds if the flags and the goods differ in length.
    const bool enough = static_cast<size_t>(i) <= m_isEnough.size() && m_isEnough[static_cast<size_t>(i) - 1];
    const ItemInfoRecord* cost = itemRecordOf(g->dwCost);
    if (enough) {
        // The confirmation returns just an answer, so the good's number waits here for
        // onClickSure.
        m_selectGoodPos = i;
        const ItemInfoRecord* item = itemRecordOf(g->idGoodType);
        if (item && cost)
            luashowConfirmationWindow(formatTextKey("str30145", g->usCostNum, cost->name, item->name), WIN_YES_NO,
                                      on<&TreasureHunt2Module::onClickSure>());
        return;
    }
    if (cost) showMessage(formatTextKey("str30146", cost->name));
}

void TreasureHunt2Module::onClickSure(int answer) {
    const std::optional<int> pos = m_selectGoodPos;
    // Cleared before the answer is looked at, so a refusal uses up the choice just as a yes does.
    m_selectGoodPos.reset();
    if (answer != 1 || !pos || !m_ShopInfo) return;
    // Looks the good up again, because the list may have been dropped or replaced while the
    // question was open; a number that no longer fits sends nothing.
    if (const stExchangeGood* g = good(*pos)) sendExchangeShopBuy(m_ShopInfo->nType, g->idGoodType);
}

void TreasureHunt2Module::onClickShowTip(int i) {
    const stExchangeGood* g = good(i);
    const ItemInfoRecord* item = g ? itemRecordOf(g->idGoodType) : nullptr;
    if (!item) return;
    m_nSelectBuyPos = i;
    // The host puts its tip up itself: the overlay takes it over where it stands.
    m_tip.hold(showTipEx(L("str30148"), goodsTipText(*item), goodsTipTitle(g->idGoodType, item->name), item->icon,
                         g->idGoodType, on<&TreasureHunt2Module::luaTipBuyReturn>()));
}

// Button 0 means buy. The tip is closed first for any button, and a buy then follows the same path
// as a press on the card, including its check of the cost.
void TreasureHunt2Module::luaTipBuyReturn(int button) {
    m_tip.close();
    if (button != 0 || !m_nSelectBuyPos) return;
    const int i = *m_nSelectBuyPos;
    m_nSelectBuyPos.reset();
    onClickExchange(i);
}

// An id of 0 means there is no item to show. updataButton sets the id for a panel whose prize is
// not a partner.
void TreasureHunt2Module::showTipReward() {
    if (m_itemID) showTip(m_itemID);
}
void TreasureHunt2Module::showTipReward2() {
    if (m_itemID2) showTip(m_itemID2);
}

// ---- the featured partner and the prize items

void TreasureHunt2Module::onClikcRoleBtn(int) {
    if (auto* h = hub()) h->showRoleInfoWnd(false);
}
void TreasureHunt2Module::onClikcRoleBtn2(int) {
    if (auto* h = hub()) h->showRoleInfoWnd2(false);
}

// Here k counts from 1, so prize 2 needs a list of at least two and is read at index 1. The prize
// list is copied afresh, so the price is the hub's current one and not the one last drawn.
void TreasureHunt2Module::exchangeRole(size_t k) {
    // The partner information window, which the partner module owns.
    if (getCurentSceneWindow(kPartnerWndTag)) REMOVE_CTRL_BY_TAG(kPartnerWndTag);
    const std::vector<stMoreRewardInfo>* list = prizeList();
    m_RewardInfo = list ? std::optional(*list) : std::nullopt;
    if (!m_RewardInfo || m_RewardInfo->size() < k) return;
    const stMoreRewardInfo& r = (*m_RewardInfo)[k - 1];
    // Checks the price at the moment of the press, since the button's look dates from the last
    // updataButton call.
    if (bagCount(r.id) + huntBagLamps() >= r.nNum) {
        const ItemInfoRecord* reward = itemRecordOf(r.idItemtype);
        const ItemInfoRecord* paid = itemRecordOf(r.id);
        if (reward && paid)
            luashowConfirmationWindow(formatTextKey("str30145", r.nNum, paid->name, reward->name), WIN_YES_NO,
                                      on<&TreasureHunt2Module::onClickSureForRole>());
        return;
    }
    if (itemRecordOf(r.id)) showMessage(formatTextKey("str30146", itemName(r.id)));
}
void TreasureHunt2Module::onClickExchangeRole(int) { exchangeRole(1); }
void TreasureHunt2Module::onClickExchangeRole2(int) { exchangeRole(2); }

// Confirmations from both panels end here. The partner requested is the first in the list, the
// same one showRoleAct draws, and an empty list sends nothing.
void TreasureHunt2Module::onClickSureForRole(int answer) {
    if (answer != 1) return;
    const std::vector<stPartnerInfo>& partners = TreasureHunt::getRoleInfo();
    if (partners.empty()) return;
    sendExchangeShopBuyItems(kHuntPlace, partners.front().idPartnerType);
}

// The pressed button's tag tells the panel: 26 is the first, any other the second. It returns
// without asking until updataButton has stored the prize list and a known item for that panel.
void TreasureHunt2Module::showExchangeWnd(int tag) {
    const bool first = tag == kExchangeTag1;
    const size_t k = first ? 1 : 2;
    const std::optional<ItemInfoRecord>& item = first ? m_FirstRewardInfo : m_SecondRewardInfo;
    if (!m_RewardInfo || m_RewardInfo->size() < k || !item) return;
    // The confirming handler is picked per panel, because the dialog does not hand the item on;
    // each one sends its own stored id.
    luashowConfirmationWindowPoint(L("strdov00015") + std::to_string((*m_RewardInfo)[k - 1].nNum) + L("strdov00016") +
                                       item->name,
                                   std::nullopt, L("str2009"), WIN_NULL,
                                   first ? ClickHandler{on<&TreasureHunt2Module::sendExchangeMsg>()}
                                         : on<&TreasureHunt2Module::sendExchangeMsg2>(),
                                   on<&TreasureHunt2Module::close>(), 1);
}

// Closes the dialog before sending, so it cannot be confirmed a second time.
void TreasureHunt2Module::sendExchangeMsg() {
    close();
    sendExchangeShopBuyItems(kHuntPlace, m_itemID);
}
void TreasureHunt2Module::sendExchangeMsg2() {
    close();
    sendExchangeShopBuyItems(kHuntPlace, m_itemID2);
}
void TreasureHunt2Module::close() { closePointDialog(); }

void TreasureHunt2Module::showBorrowErrorMsg() { showMessage(L("strdov00019")); }
