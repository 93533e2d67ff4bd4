/*
 * Runs the special-offer window: it asks the server for one tab's goods, gathers the parts of the
 * answer, draws them as a row of cells and sends the purchase the player confirms. Selecting a tab
 * sends a request and drawing waits for the reply: ReadData fills the lists, and its closing part
 * leads to OpenVIPWnd, which opens or redraws the window. The level and VIP tabs share
 * m_stLevGoods, with vip_mark at 1 for the VIP goods, while the daily tab has m_stDayGoods. Goods
 * and cells are numbered from 1, pages from 0. Closing the window empties both lists.
 */
#include "layer/shop/vip_shop.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/navigation.h"
#include "host/kit/scroll_box.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/fategrid/fategrid.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/digits.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/look_item_info.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/shop/mall.h"
#include "layer/shop/shop.h"
#include "layer/shop/shop_parts.h"

#include <algorithm>

LAYER_MODULE_NAMED(VIPShopModule, "VIPShop");

namespace {

VIPShopModule* module() { return layerModule<VIPShopModule>(); }

// Tags are looked up below one parent, so the tabs, the panel and the row can share 1. Inside a
// cell the background button carries the good's number and the icon that number plus 100: good 3
// has 3 and 103.
constexpr int kTabsTag = 1, kPanelTag = 1, kRowTag = 1, kGoldTag = 10, kDateTag = 998, kDateDayTag = 999,
              kExplainTag = 1000, kDayTag = 201, kNameTag = 202, kOldTag = 203, kNewTag = 204, kStateTag = 205,
              kDarkTag = 666, kIconDimTag = 22, kDayTextTag = 2;
constexpr int kYesterdayVip = 4;  // yesterday's daily good wants this VIP level
// The end is exclusive: 3481999999 is inside, 3482000000 is not. Both lie above 2147483647, the
// signed 32-bit maximum, so item types must stay unsigned in these comparisons.
constexpr uint32_t kLookedUpFirst = 3481000000, kLookedUpEnd = 3482000000;
constexpr TagPath kTabs{"1"};
constexpr TagPath kGold{"10"};
constexpr TagPath kCells{"1-1"};  // below a page: its panel's goods row
constexpr const char* kDayLabels[] = {"str20056", "str20057", "str20058"};

int heroVip() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getVipLevel() : 0;
}

// Stands in for a day without a good. idItemType stays 0, the mark by which a purchase is refused
// and the cell shows the two texts instead of digits; state 3 makes UpdateItem darken it.
stVipGoods placeholder() {
    stVipGoods p;
    p.oldText = "????";
    p.newText = "???";
    p.szName = L("str20059");
    p.ucDayType = 3;
    p.ucState = 3;
    return p;
}

// Shared by two refusals: str20104 for a VIP level too low and str20103 for too little gold.
void vipPrompt(const char* key) {
    luashowConfirmationWindowPoint(L(key), std::nullopt, L("str20030"), WIN_NULL, [](int b) { ShowFastLittleVip5TipOK(b); },
                                   [](int b) { ShowFastLittleVip5TipCancel(b); }, 1);
}

// Sets the label image and the number's digits side by side; refillShopItemNode counts on these
// two children in this order. The result is null when the label or the digits cannot be had, and
// the cell is then laid out without a badge.
NodePtr badge(uint32_t number, const std::string& labelImage, bool strip) {
    auto label = labelImage.empty() ? nullptr : ZUImage::imageWithFile(labelImage);
    if (!label || !strip) return nullptr;
    NodePtr digits = getImageNumber(number, "img/new00487.png", SX(10), SX(17));
    if (!digits) return nullptr;
    auto node = ZUNode::node();
    const ZUSize l = label->getContentSize(), d = digits->getContentSize();
    node->setContentSize({l.width + d.width, l.height});
    label->setPosition(0, 0);
    digits->setPosition(l.width, 0);
    node->addChild(label);
    node->addChild(digits);
    return node;
}

}  // namespace

// ---- entries

void VIPShop::SendCloseEffect() {
    if (!module()) return;
    Request(_MSG_USERINFO, USERINFO_PUSH_UNLOCK).u16(UNLOCK_TYPE_VIP_PERFERENCE_SHOP).send(false);
}

void VIPShop_ShowVIPShop() {
    auto* m = module();
    if (!m) return;
    VIPShop::SendCloseEffect();
    m->SendOpenLevShop();
}

void VIPShop_setIsGuidePoint(bool flag) {
    if (auto* m = module()) m->m_isGuidePointFlg = flag;
}

// ReadData sets both values together from one whole message, so a caller gets two numbers or none;
// it also gets none while the module is not loaded.
std::pair<std::optional<uint32_t>, std::optional<uint32_t>> VIPShop_sendDay() {
    auto* m = module();
    if (!m) return {};
    return {m->m_date_moon, m->m_date_day};
}

// Goods, purchase results and the refresh date all arrive through ReadData, so without this
// registration a request would bring no window.
void VIPShopModule::load() {
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&VIPShopModule::ReadData>(), _MSG_VIPSHOP);
    if (Host* host = Host::current()) {
        host->registerEntry("VIPShop_ShowVIPShop", ::VIPShop_ShowVIPShop);
        host->registerEntry("VIPShop_SendCloseEffect", VIPShop::SendCloseEffect);
    }
}

// ---- requests

void VIPShopModule::SendOpenLevShop() {
    // vip_mark is set when asking, not when the answer comes. It picks the badge of the cells: 0
    // the level badge, 1 the VIP badge.
    vip_mark = 0;
    Request(_MSG_VIPSHOP, VIPSHOPACT_CLEAR).u8(VIPSHOP_LIMIT_LEV).send();
}
void VIPShopModule::SendOpenDayShop() {
    vip_mark = 0;
    Request(_MSG_VIPSHOP, VIPSHOPACT_CLEAR).u8(VIPSHOP_LIMIT_EVERYDAY).send();
}
void VIPShopModule::SendOpenvipShop() {
    vip_mark = 1;
    Request(_MSG_VIPSHOP, VIPSHOPACT_CLEAR).u8(VIPSHOP_LIMIT_VIP).send();
}
void VIPShopModule::SendBuyLevGoods() { sendBuy(VIPSHOP_LIMIT_LEV); }
void VIPShopModule::SendBuyDayGoods() { sendBuy(VIPSHOP_LIMIT_EVERYDAY); }
void VIPShopModule::SendBuyvipGoods() { sendBuy(VIPSHOP_LIMIT_VIP); }

// Buys what IsBuyReturn stored in m_stCurItem; with nothing stored, or with the limit or day type
// unset, no request goes out. A limit of 0 still counts as set, because the test is on the
// optional and not on its number.
void VIPShopModule::sendBuy(uint32_t ucType) {
    if (!m_stCurItem || !m_stCurItem->nLimitLev || !m_stCurItem->ucDayType) return;
    Request(_MSG_VIPSHOP, VIPSHOPACT_BUY)
        .u32(m_stCurItem->idItemType)
        .u8(ucType)
        .u32(*m_stCurItem->nLimitLev)
        .u8(*m_stCurItem->ucDayType)
        .send();
}

// ---- replies

void VIPShopModule::SortLevGoods(std::vector<stVipGoods>& goods) {
    // Equal limits keep their order, so a list drawn twice reads the same.
    std::stable_sort(goods.begin(), goods.end(), [](const stVipGoods& a, const stVipGoods& b) { return a.nLimitLev < b.nLimitLev; });
    // Goods in state 0 move to the front and both groups keep their limit order: 30 bought, 10
    // open, 20 locked, 40 open becomes 10, 40, 20, 30. The sort has to come first, or it would
    // undo this grouping.
    std::stable_partition(goods.begin(), goods.end(), [](const stVipGoods& g) { return g.ucState == 0; });
}

// Takes one part of a list answer; further parts are appended until VIPSHOPACT_CLEAR_END. VIP
// goods go into the level list, as both tabs are drawn by the same code.
void VIPShopModule::readList(ZUDataTransStream& s, uint32_t ucType) {
    const uint32_t n = s.readByte();
    if (s.isShort()) return;
    std::vector<stVipGoods> goods;
    readRecords(s, n, goods);
    if (s.isShort()) return;  // a cut part is dropped whole
    std::vector<stVipGoods>& list = ucType == VIPSHOP_LIMIT_EVERYDAY ? m_stDayGoods : m_stLevGoods;
    // The previous answer was complete, so this part begins a new one and replaces the old goods.
    // The flag falls at once so that the parts after it are appended.
    if (m_isMsgEnd) {
        list.clear();
        m_isMsgEnd = false;
    }
    // VIP goods carry their limit in ucLimitVIPLevel. Copied to nLimitLev, it serves the sorting,
    // the badge and the purchase just as a hero level does.
    if (ucType == VIPSHOP_LIMIT_VIP)
        for (stVipGoods& g : goods) g.nLimitLev = g.ucLimitVIPLevel;
    list.insert(list.end(), goods.begin(), goods.end());
    if (ucType == VIPSHOP_LIMIT_LEV) SortLevGoods(m_stLevGoods);
    // With P for a filler, a single good A becomes P, A, P; two goods A and B become A, B, P; an
    // empty answer gives three fillers.
    if (ucType == VIPSHOP_LIMIT_EVERYDAY && n < 3) {
        // Yesterday, today, tomorrow: the second filler goes in front, the others at the end.
        for (uint32_t k = 0; k < 3 - n; ++k) {
            if (k == 1) m_stDayGoods.insert(m_stDayGoods.begin(), placeholder());
            else m_stDayGoods.push_back(placeholder());
        }
    }
}

// Once a stream is there, every path ends in CLOSE_WAIT, also for a cut or unknown message, so the
// busy indicator of a request is not left standing. Purchase results and dates are read into
// locals first and used when the message proves whole.
void VIPShopModule::ReadData() {
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (!s->isShort()) switch (sub) {
            case VIPSHOPACT_CLEAR:
            case VIPSHOPACT_CLEAR_END: {
                const uint32_t ucType = s->readByte();
                if (s->isShort()) break;
                if (ucType >= VIPSHOP_LIMIT_LEV && ucType <= VIPSHOP_LIMIT_VIP) readList(*s, ucType);
                // A tab's goods asked by a window closed since do not open it again.
                const bool mayOpen = sub != VIPSHOPACT_CLEAR_END || m_pageAsked.answerMayOpen();
                // The closing part sorts again because VIP parts were merely appended by readList.
                // A cut closing part neither draws nor ends the list.
                if (sub == VIPSHOPACT_CLEAR_END && !s->isShort()) {
                    SortLevGoods(m_stLevGoods);
                    if (mayOpen) OpenVIPWnd();
                    // Set even when the window may not open, so that the next answer replaces
                    // these goods instead of being added to them.
                    m_isMsgEnd = true;
                }
                break;
            }
            case VIPSHOPACT_BUY_SUCCESS: {
                VipShopBuyResult r;
                r.ucType = s->readByte();
                r.idItemType = s->readInt();
                r.nLimitLev = s->readInt();
                r.ucDayType = s->readByte();
                r.ucState = s->readByte();
                if (s->isShort()) break;
                allshop_RecvsucessDataEnd(r);
                // A result of type 0 has been passed to the mall but gets no message here, and
                // neither does an item missing from the table.
                if (r.ucType != 0)
                    if (const ItemInfoRecord* item = itemRecordOf(r.idItemType)) showMessage(formatTextKey("str9355", item->name));
                break;
            }
            case VIPSHOPACT_GREEN_HANDS_GIFT: NewLevelGife_showVipShopGuidePointSucceed(); break;
            case VIPSHOPACT_NEXT_FRESH_TIME: {
                const uint32_t month = s->readByte(), day = s->readByte();
                if (s->isShort()) break;
                m_date_moon = month;
                m_date_day = day;
                break;
            }
            default: subActionNotHandled(); break;
        }
    CLOSE_WAIT();
}

// ---- the window

std::shared_ptr<ZUWindow> VIPShopModule::CreateVIPWnd() {
    // The order of the titles fixes the page indexes that tabPageSelected and IsBuyReturn rely on:
    // 0 level, 1 daily, 2 VIP goods.
    auto wnd = newShopWindow(kVipShopWndTag, "shop/new00725.png", {"shop/new00726.png", "shop/new00729.png", "shop/new00728.png"});
    if (auto tabs = at<ZUMultiPage>(wnd, kTabsTag)) tabs->luaSetSelectorOnPageSelected(on<&VIPShopModule::tabPageSelected>());
    auto explain = ZUButton::button(1);
    explain->setContentSize({SX(80), SY(30)});
    if (const std::string t = RES("shop/new00727.png"); !t.empty()) explain->setTitleImage(t);
    explain->setAnchorPoint(ANCHOR_CENTER);
    explain->setPosition(SX(480 - 70), SY(30));
    explain->luaSetSelectorOnClicked(on<&VIPShopModule::OnBtnBuyTip>());
    wnd->addChild(explain, 1);
    if (auto icon = NewImageNode("img/2001008.png")) {
        icon->setAnchorPoint(ANCHOR_CENTER);
        icon->setPosition(SX(180), SY(30));
        wnd->addChild(icon, 1);
    }
    if (auto plate = NewImageNode("img/new00001.png")) {
        plate->setAnchorPoint({0, 0.5});
        plate->setPosition(SX(210), SY(30));
        wnd->addChild(plate, 1);
    }
    // The label starts empty; UpdateWindow finds it by its tag and writes the hero's gold.
    auto gold = newLabel("", 14);
    gold->setAnchorPoint({0, 0.5});
    gold->setPosition(SX(215), SY(30));
    wnd->addChild(gold, 2, kGoldTag);
    return wnd;
}

// UpdatePage draws nothing while m_nCurSelectedPageIndex is unset. tabPageSelected sets it and a
// close clears it, so a new window has page 0 selected before UpdateWindow runs.
void VIPShopModule::OpenVIPWnd() {
    if (m_screen.open<&VIPShopModule::CreateVIPWnd, &VIPShopModule::onVIPShopClose>()) {
        if (auto tabs = m_screen.at<ZUMultiPage>(kTabs)) tabs->selectPageWithIndex(0);  // init
        UpdateWindow();
    } else if (m_screen.blocked()) {
        UpdateWindow();  // the window stands: its page is drawn again
    }
    if (m_isGuidePointFlg) NewLevelGife_showVipShopGuidePoint();
}

// The gold is written even when UpdatePage finds no selected page; without a hero it reads 0.
void VIPShopModule::UpdateWindow() {
    UpdatePage(m_nCurSelectedPageIndex);
    const Hero* hero = Hero::getSingleton();
    if (auto gold = m_screen.find<ZULabel>(kGold)) gold->setString(std::to_string(hero ? hero->getEmoney() : 0));
}

// Refills the level page in place when its old cells fit, and otherwise replaces the whole panel.
// An unset index, one outside 0 to 2 or a closed window leaves everything as it is.
void VIPShopModule::UpdatePage(std::optional<int> index) {
    if (!index || *index < 0 || *index > 2) return;
    auto tabs = m_screen.find<ZUMultiPage>(kTabs);
    NodePtr page = tabs ? tabs->getPageWithIndex(*index) : nullptr;
    if (!page) return;
    if (*index == 0 && m_nCurSelectedPageIndex == 0 && refillLEVPage(*page)) {
        CountDown(true);
        for (size_t i = 1; i <= m_stLevGoods.size(); ++i) UpdateItem(0, static_cast<int>(i));
        return;
    }
    // The old panel must go first, since the new one takes the same tag and kCells would otherwise
    // find two. m_levRow is cleared with it, so no refill is tried on a removed panel.
    page->removeChildByTag(kPanelTag);
    page->removeChildByTag(kDayTextTag);
    m_levRow = {};
    auto panel = ZUDragNode::node();
    panel->setFrameType(0);
    panel->setFrameVisibled(true);
    panel->setContentSize({SX(460), SY(220)});
    panel->setPosition(SX(10), SY(50));
    NodePtr row = *index == 1 ? CreateEveryPage() : CreateLEVPage();
    row->setPosition(SX(15), SY(10));
    panel->addChild(row, 0, kRowTag);
    page->addChild(panel, 0, kPanelTag);
    // Keeps what the row was drawn from, for refillLEVPage to compare at the next draw. The VIP
    // page has the same kind of cells but is not kept, so it is built anew each time.
    if (*index == 0) m_levRow = {NodePtr(panel), vip_mark, levShapes()};
    if (m_nCurSelectedPageIndex == 1) {
        auto text = getItemTextNode(L("str20005"), 0, 12);
        text->setAnchorPoint({0, 0.5});
        text->setPosition(SX(CLIENT_TYPE() == 2 ? 2 : 30), SY(30));
        page->addChild(text, 1, kDayTextTag);
        CountDown(false);
    } else {
        CountDown(true);
    }
    if (*index == 0)
        for (size_t i = 1; i <= m_stLevGoods.size(); ++i) UpdateItem(0, static_cast<int>(i));
    if (*index == 1)
        for (size_t i = 1; i <= m_stDayGoods.size(); ++i) UpdateItem(1, static_cast<int>(i));
}

// The date hangs on the tab control and not on a page, so it would stay in view on the daily page,
// whose own text sits in the same place, unless show is false there. Before the server has sent a
// date, show true changes nothing.
void VIPShopModule::CountDown(bool show) {
    auto tabs = m_screen.find<ZUMultiPage>(kTabs);
    if (!tabs) return;
    if (!show) {
        tabs->removeChildByTag(kDateTag);
        tabs->removeChildByTag(kDateDayTag);
        return;
    }
    if (!m_date_moon || !m_date_day) return;
    // Removing both nodes first keeps repeated redraws from piling up dates under the same tags.
    tabs->removeChildByTag(kDateTag);
    tabs->removeChildByTag(kDateDayTag);
    auto caption = getItemTextNode(L("strdov00006"), 0, 12);
    caption->setAnchorPoint({0, 0.5});
    caption->setPosition(SX(10), SY(30));
    tabs->addChild(caption, 1, kDateTag);
    auto date = getItemTextNode(std::to_string(*m_date_moon) + L("str3056") + std::to_string(*m_date_day) + L("str3057"), 0, 12);
    date->setAnchorPoint({0, 0.5});
    date->setPosition(SX(90), SY(30));
    tabs->addChild(date, 1, kDateDayTag);
}

// Asks for the tab's goods and leaves the drawing to the reply. The request is noted in
// m_pageAsked before it is sent, which lets ReadData tell whether its answer may still open the
// window.
void VIPShopModule::tabPageSelected(int, int pageIndex) {
    if (!m_screen.find<ZUMultiPage>(kTabs)) return;
    if (pageIndex >= 0 && pageIndex <= 2) m_pageAsked.sent(m_screen);
    if (pageIndex == 0) SendOpenLevShop();
    else if (pageIndex == 1) SendOpenDayShop();
    else if (pageIndex == 2) SendOpenvipShop();
    m_nCurSelectedPageIndex = pageIndex;
    // Forgets the clicked good, so a confirmation still open from the former tab cannot buy
    // whatever has the same number on this one.
    m_nCurItemIndex.reset();
}

// Turns a cell number into the good of the selected tab: 3 gives element 2. The result is null
// without a selected page or outside the list. It points into the vector and ends with the next
// change of the list, so it must not be stored.
const stVipGoods* VIPShopModule::goodOfTab(int index) const {
    const std::vector<stVipGoods>& list = m_nCurSelectedPageIndex == 1 ? m_stDayGoods : m_stLevGoods;
    if (!m_nCurSelectedPageIndex || index < 1 || static_cast<size_t>(index) > list.size()) return nullptr;
    return &list[static_cast<size_t>(index - 1)];
}

void VIPShopModule::onClickItemBuy(int index) {
    m_nCurItemIndex = index;
    // Yesterday's good is the first daily cell. The VIP level is tested here as well as in
    // CreateEveryPage, because UpdateItem can make the button under the dark layer touchable
    // again.
    if (m_nCurSelectedPageIndex == 1 && index == 1 && heroVip() < kYesterdayVip) {
        vipPrompt("str20104");
        return;
    }
    const stVipGoods* good = goodOfTab(index);
    if (!good || good->idItemType == 0) return;
    luashowConfirmationWindow(formatTextKey("str20040", good->dwNewMoney, good->szName), WIN_YES_NO,
                              on<&VIPShopModule::IsBuyReturn>());
}

void VIPShopModule::IsBuyReturn(int button) {
    if (button != 1 || !m_nCurItemIndex) return;
    // Looked up again instead of being kept from the click, since a reply may have changed or
    // emptied the list while the question was open.
    const stVipGoods* good = goodOfTab(*m_nCurItemIndex);
    if (!good) return;
    const Hero* hero = Hero::getSingleton();
    // Exactly the price is enough: at a price of 100, 100 gold buys and 99 brings the prompt.
    // Without a hero the gold counts as 0.
    if ((hero ? hero->getEmoney() : 0) < good->dwNewMoney) {
        vipPrompt("str20103");
        return;
    }
    // The list type is the page index plus 1, so the daily page 1 buys with type 2. The index can
    // be dereferenced here because goodOfTab gives null while it is unset.
    const uint32_t ucType = static_cast<uint32_t>(*m_nCurSelectedPageIndex) + 1;
    m_stCurItem = Purchase{good->idItemType, ucType, good->nLimitLev, good->ucDayType};
    sendBuy(ucType);
}

void VIPShopModule::onBtnItemInfo(int tag) {
    // The tag is the icon's, which is the good's number plus 100: 103 means good 3.
    const stVipGoods* good = goodOfTab(tag - 100);
    if (!good) return;
    if (m_nCurSelectedPageIndex == 0) {
        showTip(good->idItemType);
        return;
    }
    if (good->idItemType == 0) return;
    // On the daily page, types in the looked-up range go to luaLookItemType; the same types on the
    // other two pages get the ordinary tip.
    if (m_nCurSelectedPageIndex == 1 && good->idItemType >= kLookedUpFirst && good->idItemType < kLookedUpEnd)
        luaLookItemType(good->idItemType);
    else
        showTip(good->idItemType);
}

void VIPShopModule::onDarkTip(int) { vipPrompt("str20104"); }

void VIPShopModule::OnBtnBuyTip(int) {
    auto wnd = m_screen.window();
    // The tag tells whether the panel is already up, so further clicks do not stack a second one.
    if (!wnd || find(wnd, kExplainTag)) return;
    auto panel = FrameWindow::frameWnd();
    panel->setContentSize({SX(340), SY(150)});
    panel->setAnchorPoint(ANCHOR_CENTER);
    panel->setCloseBtnVisible(false);
    auto text = getItemTextNode(L("str20004"), 0, 15);
    text->setAnchorPoint(ANCHOR_CENTER);
    text->setPosition(SX(170), SY(75));
    panel->addChild(text, 0, 1);
    panel->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
    wnd->addChild(panel, 10, kExplainTag);
}

// With both lists emptied there is nothing for the next answer to replace, so m_isMsgEnd is
// cleared too. The refresh date, vip_mark and the guide flag outlive the window.
void VIPShopModule::onVIPShopClose() {
    m_levRow = {};
    m_nCurSelectedPageIndex.reset();
    m_nCurItemIndex.reset();
    m_isMsgEnd = false;
    m_stLevGoods.clear();
    m_stDayGoods.clear();
    m_stCurItem.reset();
}

// ---- the cells

VIPShopModule::CellLook VIPShopModule::makeCellLook() const {
    // Resolves images and texts once for a whole row instead of once per cell. An image path can
    // be empty, so the drawing code tests it before use.
    CellLook look;
    look.frame = RES("img/new00002.png");
    look.pressed = RES("img/new00003.png");
    look.itemTemp = RES("img/ItemTemp.png");
    look.placeholder = RES("item/2005001.jpg");
    look.divider = RES("img/new00218.png");
    look.gold = RES("img/2001008.png");
    look.levelBadge = RES("img/new00486.png");
    look.vipBadge = RES("img/new00116.png");
    look.badgeStrip = !RES("img/new00487.png").empty();
    look.oldCaption = L("str20000");
    look.newCaption = L("str20001");
    look.bought = L("str20061");
    look.canBuy = L("str20002");
    return look;
}

// Builds one cell downwards, with top as the lower edge of what has been placed so far. kind 1 is
// a level or VIP good, kind 2 a daily one. index counts from 1 and is not checked, so the caller
// must keep it within the list.
std::shared_ptr<ZUDragNode> VIPShopModule::CreateShopItemNode(int kind, int index) {
    if (!m_look) m_look = makeCellLook();
    const CellLook& look = *m_look;
    const std::vector<stVipGoods>& list = kind == 1 ? m_stLevGoods : m_stDayGoods;
    const stVipGoods& good = list[static_cast<size_t>(index - 1)];
    auto cell = ZUDragNode::node();
    cell->setFrameType(0);
    cell->setFrameVisibled(true);
    cell->setContentSize({SX(kind == 1 ? 130 : 140), SY(200)});
    const ZUSize size = cell->getContentSize();
    const double mid = size.width / 2;
    auto background = ZUButton::button();
    background->setContentSize(size);
    background->luaSetSelectorOnClicked(on<&VIPShopModule::onClickItemBuy>());
    // The background has to be the first child and the badge or the name the second, as
    // refillShopItemNode goes by that order. Its tag is the number the cell itself gets in the
    // row, by which SetDarkLayer finds it.
    cell->addChild(background, 0, index);
    double top = size.height;
    if (kind == 1) {
        if (NodePtr b = badge(good.nLimitLev, vip_mark != 0 ? look.vipBadge : look.levelBadge, look.badgeStrip)) {
            b->setAnchorPoint({0.5, 1});
            b->setPosition(mid, top - SY(10));
            cell->addChild(b, 1);
            top -= SY(10) + b->getContentSize().height;
        }
    } else {
        // The blank text gives the label a height for the layout; CreateEveryPage puts in the
        // day's name later.
        auto day = newLabel(" ", 15);
        day->setColor(color_yellow);
        day->setAnchorPoint({0.5, 1});
        day->setPosition(mid, top - SY(15));
        cell->addChild(day, 1, kDayTag);
        top -= SY(15) + day->getContentSize().height;
    }
    auto name = newLabel(good.szName, 12);
    name->setColor(color_orange);
    name->setAnchorPoint({0.5, 1});
    name->setPosition(mid, top - SY(5));
    cell->addChild(name, 1, kNameTag);
    top -= SY(5) + name->getContentSize().height;
    auto icon = ZUButton::button();
    if (!look.frame.empty() && !look.pressed.empty()) {
        icon->setBackgroundImage(look.frame);
        icon->setSelectedImage(look.pressed);
    }
    icon->setContentSize({SX(44), SY(44)});
    if (const ItemInfoRecord* item = itemRecordOf(good.idItemType)) {
        // Looked-up types get the placeholder picture, an icon number of 0 gets ItemTemp, and the
        // rest get their own: icon 25 gives item/25.jpg.
        std::string title = good.idItemType >= kLookedUpFirst && good.idItemType < kLookedUpEnd ? look.placeholder
                            : item->icon == 0 ? look.itemTemp
                                              : RES("item/" + std::to_string(item->icon) + ".jpg");
        if (!title.empty()) icon->setTitleImage(title);
    }
    icon->setAnchorPoint({0.5, 1});
    icon->setPosition(mid, top - SY(5));
    icon->luaSetSelectorOnClicked(on<&VIPShopModule::onBtnItemInfo>());
    // Depth 10 puts the icon above the dark layer's 5, so its tip can still be opened on a
    // darkened cell.
    cell->addChild(icon, 10, index + 100);
    const double half = size.height / 2;
    if (auto divider = look.divider.empty() ? nullptr : ZUImage::imageWithFile(look.divider)) {
        divider->setScaleX(0.4);
        divider->setAnchorPoint(ANCHOR_CENTER);
        divider->setPosition(mid, half - SY(kind == 2 ? 12 : 5));
        cell->addChild(divider, 1);
    }
    double lineTop = half - SY(15);
    // The first pass draws the former price and the second the new one, lower by the caption's
    // height plus 5.
    for (int line = 0; line < 2; ++line) {
        const bool old = line == 0;
        auto caption = newLabel(old ? look.oldCaption : look.newCaption, 15);
        caption->setColor(old ? color_lightYellow : color_yellow);
        caption->setAnchorPoint({0, 1});
        caption->setPosition(mid - SX(CLIENT_TYPE() == 2 ? 45 : 37), lineTop);
        cell->addChild(caption, 1);
        const double captionHeight = caption->getContentSize().height;
        if (auto gold = look.gold.empty() ? nullptr : ZUImage::imageWithFile(look.gold)) {
            gold->setScale(0.7);
            gold->setAnchorPoint(ANCHOR_CENTER);
            gold->setPosition(mid - SX(4), lineTop - captionHeight / 2);
            cell->addChild(gold, 1);
        }
        NodePtr amount;
        // Prices of real goods are drawn as image digits. A filler has no number to draw, so its
        // texts go into a label that takes the same place and tag.
        if (good.idItemType != 0) {
            amount = getImageNumber(old ? good.dwOldMoney : good.dwNewMoney, "img/new00530.png", SX(12.2), SY(18), SX(8));
        } else {
            auto text = newLabel(old ? good.oldText.value_or("") : good.newText.value_or(""), 15);
            text->setColor(color_lightYellow);
            amount = text;
        }
        if (amount) {
            amount->setAnchorPoint({0, 0.5});
            amount->setPosition(mid + SX(15), lineTop - captionHeight + SY(7));
            cell->addChild(amount, 1, old ? kOldTag : kNewTag);
        }
        lineTop -= captionHeight + SY(5);
    }
    auto state = newLabel(good.ucState == 1 ? look.bought : look.canBuy, 15);
    state->setColor(color_green);
    state->setAnchorPoint({0.5, 1});
    state->setPosition(mid, lineTop);
    cell->addChild(state, 1, kStateTag);
    return cell;
}

// Darkens a cell and stops its purchase button. The cell must already carry its number as tag,
// because the button is found by that tag and the icon by it plus 100. The first layer stays: a
// later call does nothing, and its handler is dropped.
void VIPShopModule::SetDarkLayer(ZUNode& cell, ClickHandler handler) {
    if (find(&cell, kDarkTag)) return;
    const ZUSize size = cell.getContentSize();
    auto dark = ZUButton::button();
    dark->setContentSize({size.width - SX(14), size.height - SY(14)});
    dark->setAnchorPoint(ANCHOR_CENTER);
    dark->setPosition(size.width / 2, size.height / 2);
    dark->setBackgroundColor({0, 0, 0, 200});
    if (handler) dark->luaSetSelectorOnClicked(std::move(handler));
    cell.addChild(dark, 5, kDarkTag);
    if (auto background = find<ZUButton>(&cell, cell.getTag())) background->setIsTouchEnabled(false);
    // The icon lies above the dark layer, so it needs a dimming node of its own.
    if (NodePtr icon = find(&cell, cell.getTag() + 100); icon && !find(icon, kIconDimTag)) {
        auto dim = ZUNode::node();
        dim->setContentSize(icon->getContentSize());
        dim->setBackgroundColor({0, 0, 0, 200});
        icon->addChild(dim, 1, kIconDimTag);
    }
}

// Serves the level and the VIP page. A good takes 132 units, its width of 130 and a gap of 2, so
// good 3 starts at 264; four goods need 528 and scroll sideways in the box of 430.
NodePtr VIPShopModule::CreateLEVPage() {
    m_look = makeCellLook();
    auto row = ZUScrollBox::boxWithWidthHeight(SX(430), SY(200));
    row->setScrollVertical(false);
    constexpr double kGap = 2, kWidth = 130;
    for (size_t i = 1; i <= m_stLevGoods.size(); ++i) {
        auto cell = CreateShopItemNode(1, static_cast<int>(i));
        cell->setPosition(SX((kGap + kWidth) * static_cast<double>(i - 1)), 0);
        // This gives the cell its tag, so it has to come before SetDarkLayer, which finds the
        // cell's buttons by that tag.
        row->addChild(cell, 0, static_cast<int>(i));
        const uint32_t state = m_stLevGoods[i - 1].ucState;
        if (state == 1 || state == 3) SetDarkLayer(*cell);
    }
    if (!m_stLevGoods.empty())
        row->setScrollContentSize({SX((kGap + kWidth) * static_cast<double>(m_stLevGoods.size())), SY(200)});
    m_look.reset();
    return row;
}

// Lists what the nodes of a level row depend on; with equal shapes, new goods can be written into
// the old cells. The dark flag belongs to it because a refill neither adds nor removes a dark
// layer.
std::vector<VIPShopModule::CellShape> VIPShopModule::levShapes() const {
    std::vector<CellShape> shapes;
    shapes.reserve(m_stLevGoods.size());
    for (const stVipGoods& g : m_stLevGoods)
        shapes.push_back({getNumberCount(g.nLimitLev), getNumberCount(g.dwOldMoney), getNumberCount(g.dwNewMoney),
                          g.idItemType != 0, g.ucState == 1 || g.ucState == 3});
    return shapes;
}

// The level row drawn last, refilled with the level goods when they have its shape; false when
// it has to be built anew (what a refill has changed then goes with it).
bool VIPShopModule::refillLEVPage(ZUNode& page) {
    NodePtr panel = m_levRow.panel.get();
    // vip_mark has to match as well: the refill changes the badge's digits but not its image,
    // which differs between level and VIP goods.
    if (!panel || panel->getParent() != &page || m_levRow.vipMark != vip_mark || m_levRow.shapes != levShapes()) return false;
    // The panel stays where a new one would go: last of the page's children.
    if (find(&page, kDayTextTag) || page.getChildren().back() != panel) return false;
    NodePtr row = find(panel, kRowTag);
    // Cells and goods are paired by place, child 0 with good 1, so their counts must agree.
    if (!row || row->getChildrenCount() != m_stLevGoods.size()) return false;
    m_look = makeCellLook();
    bool whole = true;
    for (size_t i = 1; whole && i <= m_stLevGoods.size(); ++i) {
        const NodePtr& cell = row->getChildren()[i - 1];
        whole = cell->getTag() == static_cast<int>(i) && refillShopItemNode(*cell, static_cast<int>(i));
    }
    m_look.reset();
    return whole;
}

// A level cell as CreateShopItemNode and CreateLEVPage draw it, from the nodes of one of the same
// shape; false when its nodes are not those.
bool VIPShopModule::refillShopItemNode(ZUNode& cell, int index) {
    // The caller must have set m_look; unlike CreateShopItemNode, this method does not fill it in.
    const CellLook& look = *m_look;
    const stVipGoods& good = m_stLevGoods[static_cast<size_t>(index - 1)];
    const Children parts = cell.getChildren();
    // The background button, then the badge (its label and digits) and the name.
    if (parts.size() < 3) return false;
    auto background = ZUTypeCast::castNodeToButton(parts[0]);
    auto name = find<ZULabel>(&cell, kNameTag);
    auto icon = find<ZUButton>(&cell, index + 100);
    auto state = find<ZULabel>(&cell, kStateTag);
    if (!background || !name || !icon || !state) return false;
    // In a cell drawn without a badge, the name is the second child. Otherwise that child must be
    // the badge, and its own second child holds the digits.
    if (parts[1] != name) {
        const NodePtr& b = parts[1];
        if (b->getChildrenCount() != 2 || !refillImageNumber(*b->getChildren()[1], good.nLimitLev, SX(10), SX(17))) return false;
    }
    name->setString(good.szName);
    std::string title;
    if (const ItemInfoRecord* item = itemRecordOf(good.idItemType))
        title = good.idItemType >= kLookedUpFirst && good.idItemType < kLookedUpEnd ? look.placeholder
                : item->icon == 0                                                   ? look.itemTemp
                                                                                    : RES("item/" + std::to_string(item->icon) + ".jpg");
    // Passed on even when empty, since the button may still hold the picture of the good shown
    // here before.
    icon->setTitleImage(title);
    for (const bool old : {true, false}) {
        NodePtr amount = find(&cell, old ? kOldTag : kNewTag);
        if (!amount) return false;
        if (good.idItemType != 0) {
            // These measures repeat the ones CreateShopItemNode gives to getImageNumber, so the
            // two places have to change together.
            if (!refillImageNumber(*amount, old ? good.dwOldMoney : good.dwNewMoney, SX(12.2), SY(18), SX(8))) return false;
        } else if (auto text = ZUTypeCast::castNodeToLabel(amount)) {
            text->setString(old ? good.oldText.value_or("") : good.newText.value_or(""));
        } else {
            return false;
        }
    }
    state->setString(good.ucState == 1 ? look.bought : look.canBuy);
    return true;
}

// Lays out the days without scrolling: at a width of 140 and a gap of 5, three cells start at 0,
// 145 and 290, and the last ends at 430, the width of the box.
NodePtr VIPShopModule::CreateEveryPage() {
    m_look = makeCellLook();
    auto row = ZUScrollBox::boxWithWidthHeight(SX(430), SY(200));
    row->setScrollHorizontal(false);
    row->setScrollVertical(false);
    constexpr double kGap = 5, kWidth = 140;
    const int vip = heroVip();
    for (size_t i = 1; i <= m_stDayGoods.size(); ++i) {
        const stVipGoods& good = m_stDayGoods[i - 1];
        auto cell = CreateShopItemNode(2, static_cast<int>(i));
        cell->setPosition(SX((kGap + kWidth) * static_cast<double>(i - 1)), 0);
        row->addChild(cell, 0, static_cast<int>(i));
        // kDayLabels has three entries, so a fourth good would keep its blank label.
        if (i <= 3) setLabel(cell, kDayTag, L(kDayLabels[i - 1]));
        // The order of these tests counts because the first dark layer is the one that stays: a
        // first good already bought gets the plain layer, and the VIP prompt is left for one not
        // yet bought.
        if (good.ucState == 1) SetDarkLayer(*cell);
        if (vip < kYesterdayVip && i == 1) {
            if (good.idItemType != 0)
                SetDarkLayer(*cell, on<&VIPShopModule::onDarkTip>());
            else
                SetDarkLayer(*cell);
        }
        // A filler gets its picture here. If the VIP test above has already darkened it, the
        // second call changes nothing.
        if (good.idItemType == 0) {
            if (auto icon = at<ZUButton>(cell, static_cast<int>(i) + 100))
                if (const std::string p = RES("item/2005001.jpg"); !p.empty()) icon->setTitleImage(p);
            SetDarkLayer(*cell);
        }
    }
    if (!m_stDayGoods.empty())
        row->setScrollContentSize({SX((kGap + kWidth) * static_cast<double>(m_stDayGoods.size())), SY(200)});
    m_look.reset();
    return row;
}

// Brings a drawn cell in line with its good's state, and does nothing when the page, the cell or
// the good is not there.
void VIPShopModule::UpdateItem(int tab, int index) {
    auto tabs = m_screen.find<ZUMultiPage>(kTabs);
    NodePtr page = tabs ? tabs->getPageWithIndex(tab) : nullptr;
    NodePtr cell = find(page, kCells.then(index));
    auto state = find<ZULabel>(cell, kStateTag);
    const std::vector<stVipGoods>& list = tab == 1 ? m_stDayGoods : m_stLevGoods;
    if (!state || index < 1 || static_cast<size_t>(index) > list.size()) return;
    const uint32_t s = list[static_cast<size_t>(index - 1)].ucState;
    // A locked good is darkened and keeps its text, while a bought one also has its text changed.
    if (s == 3) {
        SetDarkLayer(*cell);
    } else if (s == 1) {
        SetDarkLayer(*cell);
        state->setString(L("str20061"));
    } else {
        // No dark layer is taken off here. It goes when the row is built anew, which a changed
        // dark flag in levShapes brings about on the level page.
        state->setString(L("str20002"));
        if (auto background = find<ZUButton>(cell, index)) background->setIsTouchEnabled(true);
    }
}
