/*
 * Runs the awakening window: it shows the temporary bag in 16 cells, checks room, money and VIP
 * level before an awakening, and sends through the senders of Hunter. The host reports new fate
 * grids by name; they wait in a queue beside the master masks, and a timer takes one of each per
 * tick so that they appear one after another. m_tableItem holds the ids on show and
 * m_countTmpBagHunter their number, which pruneHeldList brings back in line with the bag before
 * room is judged. Removals come from the host too, and m_actionMoveFlg decides whether an icon
 * vanishes at once or flies to the fate grid that swallowed it.
 */
#include "layer/fategrid/hunter_awakening.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/action_node.h"
#include "host/kit/dialogs.h"
#include "host/kit/hit_tests.h"
#include "host/kit/item_tip.h"
#include "host/kit/layout.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "host/sys/device.h"
#include "host/sys/resources.h"
#include "host/sys/scheduler.h"
#include "layer/event/event.h"
#include "layer/fategrid/fategrid.h"
#include "layer/fategrid/hunter.h"
#include "layer/fategrid/hunter_shop.h"
#include "layer/fategrid/hunter_common.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/forms.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/framework/ring_bag_frame.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/lottery/lottery.h"
#include "layer/recharge/recharge.h"

#include <algorithm>
#include <string>
#include <tuple>

LAYER_MODULE(Hunter2);

namespace {

// Both lookups give null while their module is not loaded, so callers test the result before using
// it.
Hunter2* module() { return layerModule<Hunter2>(); }
Hunter* hunter() { return layerModule<Hunter>(); }

constexpr TagPath kShop{"9"};
constexpr TagPath kBack{"20"};
constexpr TagPath kFast{"10018"};
constexpr TagPath kOneKey{"10016"};
constexpr TagPath kEatFast{"10017"};
constexpr TagPath kEmoney{"10021"};
// Master k's button (1-5).
constexpr TagPath master(int k) { return TagPath{kHunterGetFirstMaster + k - 1}; }

constexpr const char* kTitleImage = "img/new00481.png";
constexpr const char* kBackgroundImage = "img/new00248.jpg";
constexpr const char* kShopImage = "img/new00257.png";
constexpr const char* kShopPressedImage = "img/new00258.png";
constexpr const char* kFastTitle = "1.7/wenzi/new00896.png";
constexpr const char* kCaptionImage = "img/new00544.png";
constexpr const char* kOneKeyTitle = "img/new00255.png";
constexpr const char* kEatFastTitle = "img/new00256.png";
constexpr const char* kBackTitle = "img/new00480.png";
constexpr const char* kEmoneyTitle = "img/new00284.png";
constexpr const char* kEmoneyImage = "img/new00281.png";
constexpr const char* kEmoneyPressedImage = "img/new00282.png";
constexpr const char* kFirstMarkImage = "hunter/new00865.png";
constexpr int kCaptionTag = 350, kCaptionTextTag = 351;
constexpr int kWindowTitleTag = 1;  // the title image put once more onto the background
// Master k's price stands at k - 1. It is compared with the hero's money before a request goes out
// and is not part of the request.
constexpr uint32_t kMasterCosts[kHunterGetMasters] = {5000, 10000, 20000, 40000, 60000};
// The ingot awakening shares Hunter_sendHuntNormal with the masters; this position, one past the
// last master, sets it apart.
constexpr int kEmoneyPosition = 6;
// The position this window sends with one-key swallow; the fate-grid window sends 0 for its own
// bag.
constexpr int kEatFastPosition = 1;
constexpr int kOldWindowTag = 5905;  // a window of another module that the ingot awakening's yes takes away

// Master 3 is img/3200003.png when lit and img/3100003.png when not, with shortForm false.
std::string masterImage(int master, bool lit, bool shortForm) {
    return std::string(lit ? "img/32" : "img/31") + "0000" + std::to_string(master) + (shortForm ? ".pn" : ".png");
}

struct Currency {
    int iconTag, labelTag;
    const char* image;
    // The icon's left edge in design units; the amount stands 30 further to the right.
    double x;
};
constexpr Currency kCurrencies[] = {
    {kHunterGetMoneyIconTag, kHunterGetMoneyTag, "img/2001001.png", 20},
    {kHunterGetCrystalIconTag, kHunterGetCrystalTag, "img/2001004.png", 150},
    {kHunterGetEmoneyIconTag, kHunterGetEmoneyTag, "img/2001008.png", 280},
};

std::shared_ptr<ZUButton> addButton(ZUNode& parent, int tag, ZUPoint at, ZUSize size, int type) {
    auto button = ZUButton::button(type);
    button->setPosition(SX(at.x), SY(at.y));
    button->setContentSize({SX(size.width), SY(size.height)});
    parent.addChild(button, 1, tag);
    return button;
}

// A picture that does not resolve leaves the button as it was, and a null pressed picture is
// allowed.
void setImages(ZUButton& button, const char* normal, const char* pressed) {
    if (const std::string p = RES(normal); !p.empty()) button.setBackgroundImage(p);
    if (pressed)
        if (const std::string p = RES(pressed); !p.empty()) button.setSelectedImage(p);
}

// The module stores ids rather than pointers and asks the bag again at each use, so a fate grid
// that has gone shows up as null.
const BagItem* held(uint32_t id) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    return bag ? bag->getItem(id) : nullptr;
}

// Host calls by name carry no arguments; the id travels in LuaReCall. 0 stands for no id.
uint32_t recalledId() {
    const LuaReCall* r = LuaReCall::getSingleton();
    return r ? r->getuID() : 0;
}

}  // namespace

// ---- in the folder

void Hunter2_showHunterGetWnd(std::optional<uint32_t> mask) {
    if (auto* m = module()) m->Hunter2_showHunterGetWnd(mask);
}
void Hunter2_sendEffectAll(uint32_t mask) {
    if (auto* m = module()) m->Hunter2_sendEffectAll(mask);
}
void Hunter2_refreshHunterTmpBag() {
    if (auto* m = module()) m->Hunter2_refreshHunterTmpBag();
}

// ---- the face: the VIP prompt's two buttons, which many screens share

void ShowFastLittleVip5TipOK(int button) {
    showVIPrechargeableWnd();
    ShowFastLittleVip5TipCancel(button);
}

void ShowFastLittleVip5TipCancel(int) {
    // The point dialog's own buttons leave it standing: its handlers take it off.
    closePointDialog();
}

// ---- loading

void Hunter2::load() {
    if (Host* host = Host::current()) {
        // The id is read at the moment of the call, before it is handed on, because LuaReCall
        // holds whatever the host set last.
        host->registerEntry("Hunter2_addHunter", [] {
            if (auto* m = module()) m->Hunter2_addHunter(recalledId());
        });
        host->registerEntry("Hunter2_deleteItem", [] {
            if (auto* m = module()) m->Hunter2_deleteItem(recalledId());
        });
        host->registerEntry("Hunter2_clearTmpHunterBag", entry<&Hunter2::Hunter2_clearTmpHunterBag>());
        host->registerEntry("Hunter2_setChangeItemId", entry<&Hunter2::Hunter2_setChangeItemId>());
    }
    // Pick-up replies reach this module through LuaData, apart from the _MSG_HUNTER replies that
    // Hunter handles.
    if (LuaData* data = LuaData::getSingleton())
        data->luaSetSelectorOnRecvData(on<&Hunter2::recvAddHunterItemToBag>(), LuaData_ITEMACT_TMPBAG_PICKUP);
}

// ---- the window

std::shared_ptr<ZUWindow> Hunter2::initControl(uint32_t) {
    // The flag passed in is not read: the first-awakening mark is added in any case, and
    // eventForButton takes it off when the flag is not 1.
    auto wnd = newHunterWindow(kHunterGetWndTag);
    if (auto background = addHunterImage(*wnd, kBackgroundImage, kHunterGetBackgroundTag, {240, 160}, {480, 320}))
        background->setAnchorPoint(ANCHOR_CENTER);

    for (const Currency& c : kCurrencies) {
        addHunterImage(*wnd, c.image, c.iconTag, {c.x, 290}, {24, 24});
        addLabel(*wnd, "", 15, c.x + 30, 294, color_white, c.labelTag);
    }
    setImages(*addButton(*wnd, kHunterGetShopBtnTag, {400, 285}, {60, 30}, ZUButton::EnumBtnTypeNormalImg), kShopImage,
              kShopPressedImage);

    // Two rows of eight cells, 22 to 29 above, 30 to 37 below.
    for (int cell = kHunterGetFirstCell; cell <= kHunterGetLastCell; ++cell) {
        // Cell 33 has n = 11, so it stands in column 3 of the lower row, at x = 20 + 56 * 3 = 188
        // and y = 160.
        const int n = cell - kHunterGetFirstCell;
        auto node = ZUDragNode::node();
        node->setContentSize({SX(50), SY(50)});
        node->setPosition(SX(20 + 56 * (n % 8)), SY(n < 8 ? 215 : 160));
        node->setFrameVisibled(false);
        // The cell itself stays put; drawCell lays a draggable node inside it for the fate grid.
        node->setDragEnabled(false);
        wnd->addChild(node, 1, cell);
    }

    // The row of four buttons under the cells, the fast awakening's caption under its button.
    const std::tuple<int, const char*, double> row[] = {
        {kHunterGetFastBtnTag, kFastTitle, 20}, {kHunterGetOneKeyBtnTag, kOneKeyTitle, 140},
        {kHunterGetEatFastBtnTag, kEatFastTitle, 260}, {kHunterGetBackBtnTag, kBackTitle, 380}};
    for (auto [tag, title, x] : row)
        setTitleImageIfPresent(*addButton(*wnd, tag, {x, 122}, {90, 30}, ZUButton::EnumBtnType9Atlas), title);
    if (auto banner = addHunterImage(*wnd, kCaptionImage, kCaptionTag, {20, 106}, {25, 14})) {
        // Stretches the 25 wide picture to 90, the width of the button above it.
        banner->setScaleX(3.6);
        banner->setFlipY(true);
    }
    addLabel(*wnd, L("str30176"), 10, 30, 108, std::nullopt, kCaptionTextTag);

    // The master strip along the bottom.
    auto strip = ZUDragNode::node();
    strip->setFrameType(ZUDragNode::EnumFrameTypeLine);
    strip->setDragEnabled(false);
    strip->setPosition(SX(10), SY(5));
    strip->setContentSize({SX(460), SY(95)});
    wnd->addChild(strip, 0, 10034);
    for (int k = 1; k <= kHunterGetMasters; ++k) {
        // The masters stand 88 apart: master 5 comes to x = 30 + 88 * 4 = 382. The ingot button
        // shares that x and starts at y = 86, where the master's height of 68 from y = 18 ends.
        auto master = addButton(*wnd, kHunterGetFirstMaster + k - 1, {30.0 + 88 * (k - 1), 18}, {64, 68},
                                ZUButton::EnumBtnTypeNormalImg);
        if (const std::string p = RES(masterImage(k, false, false)); !p.empty()) master->setBackgroundImage(p);
    }
    auto emoney = addButton(*wnd, kHunterGetEmoneyBtnTag, {382, 86}, {64, 26}, ZUButton::EnumBtnTypeNormalImg);
    setImages(*emoney, kEmoneyImage, kEmoneyPressedImage);
    setTitleImageIfPresent(*emoney, kEmoneyTitle);
    addHunterImage(*wnd, kFirstMarkImage, kHunterGetFirstMarkTag, {376, 100}, {20, 20});
    return wnd;
}

void Hunter2::Hunter2_showHunterGetWnd(std::optional<uint32_t> mask) {
    // Nothing below runs for a window that is already open. The second handler, releaseControl,
    // belongs to the closing and undoes the module's state.
    if (!m_screen.open<&Hunter2::buildHunterGetWnd, &Hunter2::releaseControl>()) return;
    auto wnd = m_screen.window();
    // Takes the ids from the host's bag first; Hunter2_refreshHunterTmpBag further down draws from
    // that list and would find it empty otherwise.
    Hunter2_saveItem();
    // Without a mask the masters keep the plain look from initControl and have no click handler
    // until a mask is drawn.
    Hunter2_refreshHunterGetWnd(mask);
    eventForButton();
    Hunter2_refreshHunterTmpBag();
    NodePtr icons[] = {wnd->getChildByTag(kHunterGetMoneyIconTag), wnd->getChildByTag(kHunterGetCrystalIconTag),
                       wnd->getChildByTag(kHunterGetEmoneyIconTag)};
    if (icons[0] && icons[1] && icons[2])
        for (const NodePtr& icon : icons) icon->setScale(0.5);
}

std::shared_ptr<ZUWindow> Hunter2::buildHunterGetWnd() {
    // Without the fate-grid module the flag counts as 0.
    const Hunter* h = hunter();
    auto wnd = initControl(h ? h->send_hunterflag() : 0);
    if (NodePtr background = find(wnd, kHunterGetBackgroundTag))
        if (auto title = NewImageNode(kTitleImage)) {
            title->setAnchorPoint(ANCHOR_LEFT_TOP);
            title->setPosition(SX(10), background->getContentSize().height - SY(4));
            background->addChild(title, 1, kWindowTitleTag);
        }
    return wnd;
}

void Hunter2::eventForButton() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    m_screen.bind<&Hunter2::onFastHuntBtnClick>(kFast);
    m_screen.bind<&Hunter2::onHuntEatFastBtnClick>(kEatFast);
    // Mind the handler names: onReturnBtnClick runs the ingot awakening, and the back button bound
    // below goes to onHuntGetFastBtnClick, which closes the window.
    m_screen.bind<&Hunter2::onReturnBtnClick>(kEmoney);
    const Hunter* h = hunter();
    // The mark stays just while the first-awakening flag is 1.
    if (!h || h->send_hunterflag() != 1) wnd->removeChildByTag(kHunterGetFirstMarkTag);
    m_screen.bind<&Hunter2::onHunterShopBtnClick>(kShop);
    m_screen.bind<&Hunter2::onHuntGetFastBtnClick>(kBack);
    const Hero* hero = Hero::getSingleton();
    // Bound only when the hero's info is there, since the handler judges the VIP level from it.
    if (hero && hero->getHeroInfo()) m_screen.bind<&Hunter2::onHuntFastBtnClick>(kOneKey);
}

// Brings the module back to its starting state, except for m_isFirstTimeClick, which lasts for the
// run. Fate grids still in the temporary bag are not lost with the lists: Hunter2_saveItem finds
// them at the next opening.
void Hunter2::releaseControl() {
    if (auto* shop = layerModule<Hunter3>()) shop->releaseControl();
    if (auto* resolve = layerModule<Hunter5>()) resolve->releaseControl();
    m_curIdItem.reset();
    m_countTmpBagHunter = 0;
    m_tableItem.clear();
    m_tableAllItem.clear();
    m_effectAll.clear();
    m_removeTable.clear();
    m_tipTableItem.clear();
    // The arrivals run also while the window is closed (the host reports them then too); its close drops them.
    m_arrivalTimer.cancel();
    m_oneKeyGetHunterFlg = false;
    m_actionMoveFlg = false;
    // Redraws the fate-grid window, whose bag may have gained fate grids picked up here.
    Hunter_refreshHunterWnd();
}

void Hunter2::Hunter2_refreshHunterGetWnd(std::optional<uint32_t> mask) {
    // An empty mask means none is known yet, which differs from mask 0: 0 goes on and darkens the
    // masters.
    if (!m_screen.isOpen() || !mask) return;
    // First pass: the masters become dark and deaf to touch but get their handler, so the second
    // pass needs only to light one and switch its touch on.
    for (int k = 1; k <= kHunterGetMasters; ++k) {
        auto button = m_screen.at<ZUButton>(master(k));
        if (!button) continue;
        if (const std::string p = RES(masterImage(k, false, true)); !p.empty()) button->setBackgroundImage(p);
        button->luaSetSelectorOnClicked(on<&Hunter2::onHuntNormalBtnClick>());
        button->setIsTouchEnabled(false);
    }
    for (int k = 1; k <= kHunterGetMasters; ++k) {
        // Bit k - 1 stands for master k, and the break below stops at the lowest set bit: mask 6
        // lights master 2 and leaves master 3 dark.
        if ((*mask & (uint32_t{1} << (k - 1))) == 0) continue;
        if (auto button = m_screen.at<ZUButton>(master(k))) {
            if (const std::string p = RES(masterImage(k, true, true)); !p.empty()) button->setBackgroundImage(p);
            button->setIsTouchEnabled(true);
        }
        break;
    }
}

// Queued rather than drawn, so the lit master changes in step with the fate grids that
// Hunter2_countFrendTime brings in.
void Hunter2::Hunter2_sendEffectAll(uint32_t mask) { m_effectAll.push_back(mask); }

void Hunter2::Hunter2_refreshMoney() {
    const Hero* hero = Hero::getSingleton();
    const HeroInfo* info = hero ? hero->getHeroInfo() : nullptr;
    if (!m_screen.isOpen() || !info) return;
    const std::pair<int, uint32_t> values[] = {
        {kHunterGetMoneyTag, info->dwMoney}, {kHunterGetCrystalTag, info->dwCurrency6}, {kHunterGetEmoneyTag, info->dwEMoney}};
    for (auto [tag, value] : values) setLabel(m_screen.at<ZULabel>(TagPath{tag}), std::to_string(value));
}

// Turns a place in the temporary bag into a cell tag: the first place is cell 22, the one five
// further is cell 27. The range is not checked here; a place outside it leads to a cell that find
// does not know.
int Hunter2::cellOf(const BagItem& item) { return item.getPlace() - TMP_HUNT_GRID_BEGINPLACE + kHunterGetFirstCell; }

// Drops ids that have left the bag and repeated ones, keeping the order of the rest, then sets the
// counter from the list. Run it before comparing the counter with a capacity, because the counter
// is otherwise moved up and down by single steps.
void Hunter2::pruneHeldList() {
    std::vector<uint32_t> kept;
    for (uint32_t id : m_tableItem)
        if (held(id) && std::find(kept.begin(), kept.end(), id) == kept.end()) kept.push_back(id);
    m_tableItem = std::move(kept);
    m_countTmpBagHunter = m_tableItem.size();
}

void Hunter2::Hunter2_saveItem() {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    if (!bag) return;
    for (size_t i = 0; i < bag->getTmpHunterItemSize(); ++i) {
        const uint32_t id = bag->getTmpHunterItemByPos(i);
        const BagItem* item = id ? bag->getItem(id) : nullptr;
        // Position 0 means not worn; together with the range of places below it leaves just what
        // lies in the temporary bag.
        if (!item || item->getPostion() != 0) continue;
        if (item->getPlace() < TMP_HUNT_GRID_BEGINPLACE || item->getPlace() > TMP_HUNT_GRID_ENDLACE) continue;
        // Skips ids already listed, so calling this again adds no second entry. The counter is
        // left to pruneHeldList.
        if (std::find(m_tableItem.begin(), m_tableItem.end(), id) == m_tableItem.end()) m_tableItem.push_back(id);
    }
}

void Hunter2::drawCell(int cell, const BagItem& item) {
    auto wnd = m_screen.window();
    NodePtr node = find(wnd, cell);
    if (!node || node->getChildByTag(cell)) return;  // no such cell, or it is taken
    auto icon = newHunterIcon(item.getIconID(), true);
    // Without an icon the cell stays empty and gets no entry in m_tipTableItem.
    if (!icon) return;
    auto drag = ZUDragNode::node();
    drag->setContentSize(node->getContentSize());
    drag->setDragEnabled(true);
    drag->setFrameVisibled(false);
    drag->luaSetSelectorOnDragEnd(on<&Hunter2::setSelectorOnDragEnd>());
    icon->setAnchorPoint(ANCHOR_CENTER);
    icon->setPosition(drag->getContentSize().width / 2, drag->getContentSize().height / 2);
    addHunterNameLabel(*icon, icon->getContentSize(), item);
    // The click tag is the cell number plus kHunterGetTipBase; onImageBtnClick takes the base off
    // again to find the fate grid.
    auto tip = newTouchArea(0, 0, cell + kHunterGetTipBase, on<&Hunter2::onImageBtnClick>());
    tip->setContentSize(icon->getContentSize());
    icon->addChild(tip, 1, cell + kHunterGetTipBase);
    drag->addChild(icon, 0, kHunterGetIconTag);
    // The drag node carries the same tag as its cell. The check at the top relies on this to see
    // that a cell is taken, and setSelectorOnDragEnd receives it as the cell the drag began in.
    node->addChild(drag, 0, cell);
    m_tipTableItem[cell] = item.getID();
}

// Fills in missing icons: drawCell leaves taken cells alone, and emptying them is the work of the
// removal methods.
void Hunter2::Hunter2_refreshHunterTmpBag() {
    Hunter2_refreshMoney();
    pruneHeldList();
    for (uint32_t id : m_tableItem)
        if (const BagItem* item = held(id)) drawCell(cellOf(*item), *item);
}

// ---- awakenings

void Hunter2::onHuntNormalBtnClick(int tag) {
    // Pruned first, so that fate grids already gone do not make the bag look full.
    pruneHeldList();
    if (m_countTmpBagHunter >= kHunterGetCapacity) {
        showMessage(L("str9174"));
        return;
    }
    const int master = tag - kHunterGetFirstMaster + 1;
    if (master < 1 || master > kHunterGetMasters) return;
    const Hero* hero = Hero::getSingleton();
    // Master 3 needs 20000, for instance, and exactly that amount is enough. Without a hero the
    // answer is the same as for too little money.
    if (!hero || hero->getMoney() < kMasterCosts[master - 1]) {
        showMoneyShortTip();
        return;
    }
    if (Hunter* h = hunter()) h->Hunter_sendHuntNormal(0, static_cast<uint32_t>(master));
}

void Hunter2::showMoneyShortTip() {
    // Yes leads to onMoneyShortOk. Both answers close the dialog themselves, as it does not go
    // away when one of its buttons is pressed.
    luashowConfirmationWindowPoint(L("str0354"), L("str0456"), L("str0457"), WIN_NULL, on<&Hunter2::onMoneyShortOk>(),
                                   [](int) { closePointDialog(); }, 1);
}

void Hunter2::onMoneyShortOk() {
    closePointDialog();
    // This window, then the fate-grid window below it, which the fate-grid module owns; whatever
    // stands on top of them.
    m_screen.close();
    if (ZUNavigationController* nav = getCurentSceneNavigationController()) nav->removeWindowControllerByTag(kHunterWndTag);
    cornucopia_ClickBtn();
}

void Hunter2::showVipTip(const std::string& text) {
    luashowConfirmationWindowPoint(text, std::nullopt, L("str20030"), WIN_NULL, ShowFastLittleVip5TipOK,
                                   ShowFastLittleVip5TipCancel, 1);
}

void Hunter2::onFastHuntBtnClick() {
    pruneHeldList();
    // This awakening has its own room limit and message, apart from kHunterGetCapacity used by the
    // others. Room is judged before money, so a full bag is reported first.
    if (m_countTmpBagHunter >= kHunterGetFastCapacity) {
        showMessage(L("str30150"));
        return;
    }
    const Hero* hero = Hero::getSingleton();
    if (!hero || hero->getMoney() < kHunterFastCost) {
        showMoneyShortTip();
        return;
    }
    if (m_isFirstTimeClick) {
        // Asked once a run, and spent only when the question showed.
        if (askYesNo(L("str30149"), on<&Hunter2::sendFastHuntMsg>()))
            m_isFirstTimeClick = false;
        return;
    }
    sendFastHuntMsg();
}

void Hunter2::sendFastHuntMsg() {
    if (Hunter* h = hunter()) h->Hunter_sendfastHuntMsg();
}

void Hunter2::onHuntFastBtnClick() {
    const Hero* hero = Hero::getSingleton();
    const HeroInfo* info = hero ? hero->getHeroInfo() : nullptr;
    if (!info) return;
    // Either the VIP level or the running event opens one-key awakening; the prompt appears when
    // both are missing.
    if (info->ucVipLevel < kHunterVipLevel && !ActivityAll_isUnlock(S_WONDERFULEVENT_TYPE_HUNTFAST)) {
        showVipTip(formatTextKey("str3173", kHunterVipLevel));
        return;
    }
    pruneHeldList();
    if (m_countTmpBagHunter >= kHunterGetCapacity) {
        showMessage(L("str9174"));
        return;
    }
    // Tells Hunter2_addHunter that the next arrival belongs to a one-key awakening, at which point
    // it blocks three buttons until the queue is empty.
    m_oneKeyGetHunterFlg = true;
    if (Hunter* h = hunter()) h->Hunter_sendHuntFast();
}

void Hunter2::onReturnBtnClick() {
    const Hero* hero = Hero::getSingleton();
    const HeroInfo* info = hero ? hero->getHeroInfo() : nullptr;
    if (!info) return;
    const MapLayer* map = MapLayer::getSingleton();
    // The map's unlock or the VIP level is enough by itself.
    if (!(map && map->isUnLock(UNLOCK_TYPE_EMONEYHURT)) && info->ucVipLevel < kHunterVipLevel) {
        showVipTip(L("str21006"));
        return;
    }
    pruneHeldList();
    if (m_countTmpBagHunter >= kHunterGetCapacity) {
        showMessage(L("str9174"));
        return;
    }
    // While the hero's flag is set the price is shown and must be confirmed; afterwards the
    // request goes out directly from the last line.
    if (hero->getFirstHuntFlag()) {
        const Hunter* h = hunter();
        std::string text;
        if (hero->getVipLevel() >= kHunterVipLevel)
            text = formatTextKey(h && h->send_hunterflag() == 1 ? "str21007" : "str8171", kHunterEmoneyPrice);
        else
            text = formatTextKey("str21006", kHunterEmoneyPrice);
        // While the half-price event is open, a further line is added to the question.
        if (ActivityAll_isUnlock(S_WONDERFULEVENT_TYPE_HUNTHALF)) text += "_" + L("str20085");
        luashowConfirmationWindow(text, WIN_YES_NO, on<&Hunter2::onClickHunterEmoney>());
        return;
    }
    if (Hunter* h = hunter()) h->Hunter_sendHuntNormal(0, kEmoneyPosition);
}

void Hunter2::onClickHunterEmoney(int button) {
    ZUNavigationController* nav = getCurentSceneNavigationController();
    // Anything but yes, or no navigation to work on, leaves the flag set, so the question is asked
    // again next time.
    if (button != 1 || !nav) return;
    // Window 5905 is another module's: it goes by its tag.
    if (nav->isWindControllerExistence(kOldWindowTag)) nav->removeWindowControllerByTag(kOldWindowTag);
    if (Hunter* h = hunter()) h->Hunter_sendHuntNormal(0, kEmoneyPosition);
    if (Hero* hero = Hero::getSingleton()) hero->setFirstHuntFlag(false);
}

void Hunter2::onHuntEatFastBtnClick() {
    if (Hunter* h = hunter()) h->Hunter_sendHuntEatFast(0, kEatFastPosition);
    // The removals that follow a swallow are to be shown as flights; Hunter2_deleteItem reads this
    // flag.
    m_actionMoveFlg = true;
}

void Hunter2::onHunterShopBtnClick() {
    Hunter1_showHunterShopWnd(false);
    // Switches flights off, so that removals which are not part of a swallow clear their cells at
    // once.
    m_actionMoveFlg = false;
}

void Hunter2::onHuntGetFastBtnClick() {
    m_screen.close();
    Hunter_refreshHunterWnd();
}

// Takes the place of the three awakening and swallow handlers while one-key arrivals are still
// coming in, and answers a click with a message.
void Hunter2::Hunter2_oneKeyAwakenNow() { showMessage(L("str3164")); }

// ---- tips and pick-ups

void Hunter2::onImageBtnClick(int tag) {
    // The entry may outlast its fate grid, so the bag is asked again before a tip is shown.
    auto it = m_tipTableItem.find(tag - kHunterGetTipBase);
    if (it == m_tipTableItem.end()) return;
    const BagItem* item = held(it->second);
    if (!item) return;
    // Fate grids of quality 4 get a tip without a caption.
    const std::string caption = qualityOf(item->getIdType()) == 4 ? std::string() : L("str9164");
    // The tip's handler is not told which fate grid it belongs to, so onGetBtnClick takes it from
    // here.
    m_curIdItem = item->getID();
    if (auto tip = showTipExe(*item, caption, 0))
        tip->luaSetReturnSelector(on<&Hunter2::onGetBtnClick>());
}

void Hunter2::onGetBtnClick(int) {
    if (!m_curIdItem) return;
    sendHunterGetInfo(*m_curIdItem);
    // A picked-up fate grid leaves its cell at once, without a flight.
    m_actionMoveFlg = false;
}

void Hunter2::sendHunterGetInfo(uint32_t idItem) { Request(_MSG_ITEM, ITEMACT_TMPBAG_PICKUP).u32(idItem).u8(0).send(); }

void Hunter2::recvAddHunterItemToBag() {
    // Comes first, so the busy indicator goes away even when there is no stream to read.
    ZUActivityIndicator::close();
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!s) return;
    s->readInt();   // the item picked up: it leaves its cell when the host calls Hunter2_deleteItem
    s->readByte();
}

// ---- swallow by drag

void Hunter2::setSelectorOnDragEnd(int tag, double x, double y) {
    auto wnd = m_screen.window();
    if (!wnd) return;
    // The drop point arrives in screen coordinates, while the cells' boxes are measured in the
    // window's space.
    const ZUPoint p = wnd->convertToNodeSpace({x, y});
    std::optional<int> target;
    for (int cell = kHunterGetFirstCell; cell <= kHunterGetLastCell && !target; ++cell)
        if (NodePtr node = find(wnd, cell); node && ZURectContainsPoint(boundingBox(*node), p)) target = cell;
    // A drop outside the cells or back onto its own cell asks for nothing.
    if (!target || *target == tag) return;
    const BagItem* source = nullptr;
    const BagItem* onto = nullptr;
    // Both fate grids are found by their present place in the bag. If the target cell is empty,
    // onto stays null and no request goes out.
    for (uint32_t id : m_tableItem) {
        const BagItem* item = held(id);
        if (!item) continue;
        if (cellOf(*item) == tag) source = item;
        if (cellOf(*item) == *target) onto = item;
    }
    // The fate-grid window's swallow-by-drag request, with the same fields.
    if (Hunter* h = hunter(); h && source && onto) h->sendEatHunter(source, onto);
}

// ---- arrivals

void Hunter2::Hunter2_addHunter(uint32_t id) {
    // An id of 0 adds nothing, yet the call still starts the timer if ids are waiting.
    if (id) m_tableAllItem.push_back(id);
    // One timer serves the whole queue: while it runs, a new id just waits its turn.
    if (m_arrivalTimer.running() || m_tableAllItem.empty()) return;
    if (!Host::current()) return;
    m_arrivalTimer.start(on<&Hunter2::Hunter2_countFrendTime>(), kHunterArrivalSeconds);
    // On the first arrival after a one-key awakening the three buttons are given the message
    // handler. The flag is spent even if the window is closed, so it cannot affect a later
    // arrival.
    if (!m_oneKeyGetHunterFlg) return;
    m_oneKeyGetHunterFlg = false;
    if (!m_screen.isOpen()) return;
    auto oneKey = m_screen.at<ZUButton>(kOneKey);
    auto eatFast = m_screen.at<ZUButton>(kEatFast);
    auto emoney = m_screen.at<ZUButton>(kEmoney);
    // The buttons change together or not at all, matching the way Hunter2_countFrendTime gives
    // them back.
    if (!oneKey || !eatFast || !emoney) return;
    for (const auto& b : {oneKey, eatFast, emoney}) b->luaSetSelectorOnClicked(on<&Hunter2::Hunter2_oneKeyAwakenNow>());
}

void Hunter2::Hunter2_countFrendTime() {
    // At most one mask per tick, drawn before the fate grid of the same tick.
    if (!m_effectAll.empty()) {
        const uint32_t mask = m_effectAll.front();
        m_effectAll.pop_front();
        Hunter2_refreshHunterGetWnd(mask);
    }
    if (!m_tableAllItem.empty()) {
        const uint32_t id = m_tableAllItem.front();
        m_tableAllItem.pop_front();
        // A fate grid that left the bag while it waited is dropped without a trace.
        const BagItem* item = held(id);
        // Each fate grid once: one already held is not counted again.
        if (item && std::find(m_tableItem.begin(), m_tableItem.end(), id) == m_tableItem.end()) {
            // The counter and the list grow together here; Hunter2_deleteItem lowers them
            // together.
            ++m_countTmpBagHunter;
            drawCell(cellOf(*item), *item);
            m_tableItem.push_back(id);
            Hunter2_refreshMoney();
        }
    }
    // With ids still waiting the timer goes on; the end of the queue stops it and leads to the
    // clean-up below.
    if (!m_tableAllItem.empty() || !m_arrivalTimer.running()) return;
    m_arrivalTimer.cancel();
    auto wnd = m_screen.window();
    if (!wnd) return;
    auto oneKey = m_screen.at<ZUButton>(kOneKey);
    auto eatFast = m_screen.at<ZUButton>(kEatFast);
    auto emoney = m_screen.at<ZUButton>(kEmoney);
    if (oneKey && eatFast && emoney) {
        // Gives the buttons the same handlers that eventForButton bound, whether or not
        // Hunter2_addHunter had replaced them.
        oneKey->luaSetSelectorOnClicked(on<&Hunter2::onHuntFastBtnClick>());
        eatFast->luaSetSelectorOnClicked(on<&Hunter2::onHuntEatFastBtnClick>());
        emoney->luaSetSelectorOnClicked(on<&Hunter2::onReturnBtnClick>());
    }
    // Looked at again because a reply may have changed the flag since the window was opened.
    const Hunter* h = hunter();
    if (!h || h->send_hunterflag() != 1) wnd->removeChildByTag(kHunterGetFirstMarkTag);
}

// ---- removals

void Hunter2::Hunter2_deleteItemByTag(int cell) {
    auto wnd = m_screen.window();
    // Removes what lies in the cell and keeps the cell node, which drawCell needs for the next
    // fate grid.
    if (NodePtr node = find(wnd, cell)) node->removeAllChildrenWithCleanup();
}

// Swaps the icon in a cell for a copy that belongs to the window and lies above the cells, so that
// it can travel across them. It waits over its old cell until Hunter2_deleteItemByTag1 sets it
// moving.
void Hunter2::Hunter2_oneKeyToMake(int cell, const BagItem& item) {
    auto wnd = m_screen.window();
    NodePtr node = find(wnd, cell);
    if (!node) return;
    node->removeAllChildrenWithCleanup();
    auto fly = ActionNode::newActionNode();
    fly->setContentSize(node->getContentSize());
    fly->setAnchorPoint(ANCHOR_CENTER);
    const ZURect box = boundingBox(*node);
    fly->setPosition(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    const std::string path = hunterIconPath(item.getIconID());
    // Without a picture the flying node is still added, just empty, so the flight and its end run
    // the same way.
    if (auto icon = path.empty() ? nullptr : ZUImage::imageWithFile(path)) {
        icon->setContentSize({SX(ITEMICON_SIZE), SY(ITEMICON_SIZE)});
        icon->setAnchorPoint(ANCHOR_CENTER);
        icon->setPosition(fly->getContentSize().width / 2, fly->getContentSize().height / 2);
        addHunterNameLabel(*icon, icon->getContentSize(), item);
        fly->addChild(icon);
    }
    wnd->addChild(fly, 2, cell + kHunterGetFlyBase);
}

// Sends the waiting copies to the centre of the given cell, that of the fate grid that is left.
// Cells without a copy are passed over.
void Hunter2::Hunter2_deleteItemByTag1(int cell) {
    auto wnd = m_screen.window();
    NodePtr node = find(wnd, cell);
    if (!node) return;
    const ZURect box = boundingBox(*node);
    const ZUPoint centre{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    for (int c = kHunterGetFirstCell; c <= kHunterGetLastCell; ++c) {
        auto fly = find<ActionNode>(wnd, c + kHunterGetFlyBase);
        if (!fly) continue;
        fly->luaSetSelectorOnMoveEnd(on<&Hunter2::actionMoveEnd>());
        fly->moveTo(centre, kHunterFlightSeconds);
    }
}

void Hunter2::actionMoveEnd() {
    // The flights last equally long and share this handler. The first to end removes the copies
    // and clears the flag, and the others then stop here.
    if (!m_actionMoveFlg) return;
    if (auto wnd = m_screen.window())
        for (int c = kHunterGetFirstCell; c <= kHunterGetLastCell; ++c) wnd->removeChildByTag(c + kHunterGetFlyBase);
    m_actionMoveFlg = false;
}

void Hunter2::Hunter2_deleteItem(uint32_t id) {
    // The cell is worked out from the fate grid's place, so the host has to call this while the
    // bag still holds it; for an unknown id nothing happens.
    const BagItem* item = held(id);
    if (!item) return;
    auto it = std::find(m_tableItem.begin(), m_tableItem.end(), id);
    const bool listed = it != m_tableItem.end();
    const int cell = cellOf(*item);
    // No swallow is being shown: the cell is emptied at once, and an id that is not listed changes
    // nothing.
    if (!m_actionMoveFlg) {
        if (!listed) return;
        Hunter2_deleteItemByTag(cell);
        if (m_countTmpBagHunter > 0) --m_countTmpBagHunter;
        m_tableItem.erase(it);
        return;
    }
    if (listed) {
        Hunter2_oneKeyToMake(cell, *item);
        if (m_countTmpBagHunter > 0) --m_countTmpBagHunter;
        m_tableItem.erase(it);
        // Remembered so that Hunter2_setChangeItemId can clear the copy if no flight takes place.
        m_removeTable.push_back(cell);
    }
    // A single id left means the swallow is complete. With fate grids in cells 22, 23 and 24,
    // removing 23 leaves a copy waiting; removing 24 leaves just 22 listed, and both copies fly
    // there.
    if (m_tableItem.size() == 1)
        if (const BagItem* last = held(m_tableItem.front())) Hunter2_deleteItemByTag1(cellOf(*last));
}

void Hunter2::Hunter2_clearTmpHunterBag() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    // Empties the pictures alone: the list and the counter stay, so a later
    // Hunter2_refreshHunterTmpBag draws what is still held.
    for (int cell = kHunterGetFirstCell; cell <= kHunterGetLastCell; ++cell) Hunter2_deleteItemByTag(cell);
}

void Hunter2::Hunter2_setChangeItemId() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    // With two or more fate grids left, Hunter2_deleteItem started no flight, so actionMoveEnd
    // will not come to tidy up; the waiting copies and the flag are cleared here. With fewer left,
    // the copies stay for the flight to finish.
    if (m_tableItem.size() >= 2) {
        for (int cell : m_removeTable) wnd->removeChildByTag(cell + kHunterGetFlyBase);
        m_actionMoveFlg = false;
    }
    m_removeTable.clear();
}
