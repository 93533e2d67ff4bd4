/*
 * Runs the frame of the workshop window 7022: it opens and closes the window, switches between its
 * four pages and keeps the state they share. An opening goes through m_screen, which calls
 * buildWnd, and then ControlOperating hooks up the tabs and builds page 0; the other pages are
 * built by their own modules when they are first selected. A tab switch runs
 * onPageFunctionSelected, which tests the gates, picks a default item through onClickEquip and
 * then builds or refills the page. Closing goes through releaseControl and wndCloss, which lets
 * the pages release their parts and then clears the shared state.
 */
#include "layer/equipment/equipmentstrengthen.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "host/sys/scheduler.h"
#include "layer/equipment/equip_make.h"
#include "layer/equipment/equipment.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"

#include <string>

LAYER_MODULE(Equipmentstrengthen);

namespace ws = workshop;

namespace {

// The modules that build pages 0 to 3.
constexpr const char* kPageModules[ws::kPageCount] = {"Equipmentstrengthen1", "EquipmentGemPlug", "EquipmentMark",
                                                      "Equipmentstrengthen_Refine"};
constexpr const char* kTabImages[ws::kPageCount] = {"img/new00051.png", "img/new00052.pn", "img/new00070.pn",
                                                    "2.6/jinglian/new01230.pn"};
constexpr const char* kTitleImage = "img/titile04.png";
constexpr const char* kLeftArrowImage = "img/new00048.png";
constexpr const char* kRightArrowImage = "img/new00047.png";
constexpr const char* kCoinImage = "img/2001001.png";
// The main screen's strengthen button, and the guide's pointer on it.
constexpr TagPath kStrengthenButtonPointer{"5918-5936-12-1-28-1000"};
// The pointer's path is this one plus tag 1000, the child that wndCloss takes off the button.
constexpr TagPath kStrengthenButton{"5918-5936-12-1-28"};
constexpr int kGateLevelMarks = 41;    // page 2 from this hero level
constexpr int kGateLevelStars = 92;    // page 3 from this hero level
constexpr int kGateVersionStars = 360;  // and from this client version

// Null when the module cannot be reached, so each caller tests it. Not to be confused with
// ws::frame, which builds the money and suit boxes.
Equipmentstrengthen* frame() { return Equipmentstrengthen::get(); }

using ws::heroLevel;

// The same box is reached by two paths: kBoxBelowRoot from a page's fresh content, and
// kBoxBelowPage from the tab's node once the content hangs there.
std::shared_ptr<ZUPageScrollBox> boxBelow(const NodePtr& node, const TagPath& path) { return find<ZUPageScrollBox>(node, path); }

void setArrowsVisible(const Screen& wnd, bool visible) {
    NodePtr left = wnd.at(ws::kLeftArrow);
    NodePtr right = wnd.at(ws::kRightArrow);
    if (!left || !right) return;
    left->setIsVisible(visible);
    right->setIsVisible(visible);
}

// The button sits inside the box but has a visible flag of its own, and both start hidden. Showing
// only the box would leave it empty.
void setSuitVisible(const Screen& wnd, bool visible) {
    for (const TagPath& path : {ws::kSuitBox, ws::kSuitButton})
        if (NodePtr n = wnd.at(path)) n->setIsVisible(visible);
}

// Both arrows share size and height and differ in picture and x. They are added at order 2, above
// the tabs at 0.
std::shared_ptr<ZUButton> arrow(ZUNode& wnd, int tag, const char* image, double x) {
    auto button = ZUButton::button();
    button->setContentSize({SX(30), SY(30)});
    button->setBackgroundImage(RES(image));
    button->setPosition(SX(x), SY(130));
    wnd.addChild(button, 2, tag);
    return button;
}

}  // namespace

Equipmentstrengthen* Equipmentstrengthen::get() { return layerModule<Equipmentstrengthen>(); }

// Null for an index outside 0 to 3, without a current layer, or when the module is not a
// WorkshopPage. Callers have to expect that.
workshop::WorkshopPage* Equipmentstrengthen::page(int index) {
    if (index < 0 || index >= ws::kPageCount) return nullptr;
    Layer* layer = Layer::current();
    return layer ? dynamic_cast<ws::WorkshopPage*>(layer->findModule(kPageModules[index])) : nullptr;
}

void Equipmentstrengthen::load() {
    m_Value = 1;
    m_getmoney_mark = true;
    m_nSuitFlag = 0;
    m_IsOnClickSure = 0;
    // The message names need no host, so they are set before the host test; without a host
    // everything below is skipped.
    LAYER_NAME_IN(EQUIPMADE_EQUIPSTRENGTHEN_OK, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_RAPID_STRENGTHEN, _MSG_MATERIALMADE);
    LAYER_NAME_IN(ITEMACT_EQUIP_STAR_ADVANCE, _MSG_ITEM);
    Host* host = Host::current();
    if (!host) return;
    // Each entry keeps its own slot number and stores it in m_Value, the slot that chooseDefault
    // tries first.
    for (int slot = 1; slot <= 6; ++slot)
        host->registerEntry("Equipmentstrengthen_Value" + std::to_string(slot), [slot] {
            if (auto* m = frame()) m->m_Value = slot;
        });
    host->registerEntry("Equipmentstrengthen_showPlayEquipWndEX1", [] {
        if (const LuaReCall* rc = LuaReCall::getSingleton()) Equipmentstrengthen_showPlayEquipWnd(rc->getuID());
    });
    host->registerEntry("Equipmentstrengthen_showPlayEquipWndEX2", [] {
        if (const LuaReCall* rc = LuaReCall::getSingleton()) Equipmentstrengthen_showPlayEquipWndEx(rc->getuID());
    });
    host->registerEntry("Equipmentstrengthen_showEquipmentstrengthenWnd1", [] {
        if (auto* m = frame()) m->showWndOnPage(ws::kGemPage);
    });
    host->registerEntry("Equipmentstrengthen_showEquipmentstrengthenWnd2", [] {
        if (auto* m = frame()) {
            // Set before the opening, because the switch to the mark page reads it to waive the
            // level gate. It holds until the close, so later touches on that tab pass as well.
            m->m_showEquipmentstrengthenWnd2 = 1;
            m->showWndOnPage(ws::kMarkPage);
        }
    });
    host->registerEntry("Equipmentstrengthen_showEquipmentstrengthenWnd3", [] {
        if (auto* m = frame()) m->showWndOnPage(ws::kStarPage);
    });
    // The reply handler for the star page is set only from the version that also opens that page's
    // gate.
    if (CLIENT_VERSION() >= kGateVersionStars)
        if (LuaData* data = LuaData::getSingleton())
            data->luaSetSelectorOnRecvData(on<&Equipmentstrengthen::EquipRefineEproces_RED>(), LuaData_ITEMACT_EQUIP_STAR_ADVANCE);
}

// ---- openers

void Equipmentstrengthen::showEquipmentstrengthenWnd(std::optional<uint32_t> role) {
    // The open window keeps everything.
    if (!m_screen.open<&Equipmentstrengthen::buildWnd, &Equipmentstrengthen::releaseControl>(Screen::How::Push, role)) {
        // buildWnd closes the busy indicator on a fresh opening. When the window is already up, it
        // has to be closed here.
        if (!m_screen.blocked()) CLOSE_WAIT();
        return;
    }
    const Hero* hero = Hero::getSingleton();
    // Needs the finished window, since it reaches the tabs through pages(). It also builds page 0,
    // so the calls that scroll its list can follow at once.
    ControlOperating();
    // While this is set, each tab switch scrolls its list to that page. A plain opening forgets
    // it; the openers for one role set it again through keepRolePage.
    m_nLeftPage.reset();
    m_screen.bind<&Equipmentstrengthen::onClickUpPage>(ws::kLeftArrow);
    m_screen.bind<&Equipmentstrengthen::onClickDownPage>(ws::kRightArrow);
    showMoney(hero ? hero->getMoney() : 0);
}

std::shared_ptr<ZUWindow> Equipmentstrengthen::buildWnd(std::optional<uint32_t> role) {
    CLOSE_WAIT();
    if (!m_nLeftPage) m_nLeftPage = 1;
    const Hero* hero = Hero::getSingleton();
    // The role passed in wins, then the hero's id, and 0 when there is no hero either.
    m_idRole = role ? *role : hero ? hero->getID() : 0;
    std::shared_ptr<ZUWindow> wnd = initControl();
    if (!wnd) return nullptr;
    if (const std::string title = RES(kTitleImage); !title.empty()) wnd->setTitleWithImage(title);
    return wnd;
}

// Turns a role into its list page, counted from 1: a role at index 2 of m_partnerId gives 3. An
// unknown role keeps the number already set, or takes 1, so m_nLeftPage always has a value
// afterwards and callers may read it directly.
void Equipmentstrengthen::keepRolePage(uint32_t role) {
    for (size_t i = 0; i < m_partnerId.size(); ++i)
        if (m_partnerId[i] == role) {
            m_nLeftPage = static_cast<int>(i) + 1;
            return;
        }
    if (!m_nLeftPage) m_nLeftPage = 1;
}

// Scrolls the strengthen list once and then forgets the page, so later tab switches do not jump
// back to this role. It does not switch tabs: a window already open on another page stays there.
void Equipmentstrengthen::showPlayEquipWnd(uint32_t role) {
    showEquipmentstrengthenWnd(role);
    keepRolePage(role);
    if (auto box = boxBelow(pageNode(ws::kStrengthenPage), ws::kBoxBelowPage)) {
        scrollTo(*box, *m_nLeftPage);
        CheckEquipAniNode(box);
    }
    m_nLeftPage.reset();
}

void Equipmentstrengthen::showPlayEquipWndEx(uint32_t role) {
    showEquipmentstrengthenWnd(role);
    // Comes before the tab switch, whose handler already scrolls by this number.
    keepRolePage(role);
    // The kept role page stays to the close: every later switch scrolls to it.
    if (auto tabs = pages()) tabs->selectPageWithIndex(ws::kGemPage);
    // Scrolls here as well, because the handler returns early when the gem page is already the
    // current one.
    if (auto box = boxBelow(pageNode(ws::kGemPage), ws::kBoxBelowPage)) {
        scrollTo(*box, *m_nLeftPage);
        CheckEquipAniNode(box);
    }
}

// The switch runs the same handler as a touch on the tab, so a gate can still refuse the page and
// send the player back.
void Equipmentstrengthen::showWndOnPage(int index) {
    showEquipmentstrengthenWnd(std::nullopt);
    if (auto tabs = pages()) tabs->selectPageWithIndex(index);
}

// ---- the window

std::shared_ptr<ZUWindow> Equipmentstrengthen::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(ws::kWindowTag);
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    wnd->setPosition(0, 0);

    // Only empty nodes go into the tabs here. Page 0 gets its content in ControlOperating, the
    // others when they are first selected, so opening the window does not build all four.
    auto tabs = ZUMultiPage::pageWithType(1);  // the large tabs
    tabs->setContentSize({SX(480), SY(320)});
    for (int i = 0; i < ws::kPageCount; ++i) {
        tabs->addPage(ZUNode::node());
        if (const std::string title = RES(kTabImages[i]); !title.empty()) tabs->setTitleAtPage(i, title);
    }
    tabs->selectPageWithIndex(ws::kStrengthenPage);  // shown first; no handler runs yet
    wnd->addChild(tabs, 0, ws::kPagesTag);

    arrow(*wnd, ws::kLeftArrowTag, kLeftArrowImage, 5);
    arrow(*wnd, ws::kRightArrowTag, kRightArrowImage, 445);

    auto money = ws::frame(*wnd, ws::kMoneyBoxTag, 100, 22, 140, 290, ZUDragNode::EnumFrameTypeListNormal);
    if (auto coin = ws::image(*money, ws::kCoinTag, kCoinImage, 12, 11)) coin->setScale(0.43);
    ws::label(*money, ws::kMoneyLabelTag, "", 12, 55, 4);

    auto suit = ws::frame(*wnd, ws::kSuitBoxTag, 110, 22, 250, 290, ZUDragNode::EnumFrameTypeListNormal);
    suit->setIsVisible(false);
    auto suitButton = ZUButton::button();
    suitButton->setContentSize({SX(110), SY(22)});
    suitButton->setTitle(L("strke000033"));
    suitButton->setTitleFontSize(F(11));
    suitButton->setIsVisible(false);
    suitButton->luaSetSelectorOnClicked(on<&Equipmentstrengthen::onClickEquiptSuitFunSelected>());
    suit->addChild(suitButton, 0, ws::kSuitButtonTag);

    // A dark sheet over the whole window, hidden at first. Its tag doubles as its drawing order,
    // so changing the tag would also move it among the layers.
    auto dim = ZUDragNode::node();
    dim->setContentSize({SX(480), SY(320)});
    dim->setFrameType(ZUDragNode::EnumFrameTypeNone);
    dim->setFrameVisibled(false);
    dim->setBackgroundColor({0, 0, 0, 160});
    dim->setIsVisible(false);
    wnd->addChild(dim, ws::kDimTag, ws::kDimTag);

    // pages() hands out the tabs from here on; releaseControl takes them away again at the close.
    m_multipage = tabs;
    return wnd;
}

NodePtr Equipmentstrengthen::pageNode(int index) const {
    auto tabs = pages();
    return tabs ? tabs->getPageWithIndex(index) : nullptr;
}

// A negative index from the tabs means no selection and becomes an empty result, so callers test
// one thing only.
std::optional<int> Equipmentstrengthen::selectedPage() const {
    auto tabs = pages();
    if (!tabs || tabs->selectedPageIndex() < 0) return std::nullopt;
    return tabs->selectedPageIndex();
}

// The star page's box is looked up in the node tree, while the other pages give theirs through
// getPage. Null until the selected page has a box, which is what stops onClickEquip on an unbuilt
// page.
std::shared_ptr<ZUPageScrollBox> Equipmentstrengthen::selectedBox() const {
    const auto index = selectedPage();
    if (!index) return nullptr;
    if (*index == ws::kStarPage) return boxBelow(pageNode(*index), ws::kBoxBelowPage);
    ws::WorkshopPage* p = page(*index);
    return p ? ZUTypeCast::castNodeToPageScrollBox(p->getPage()) : nullptr;
}

NodePtr Equipmentstrengthen::selectedRight() const {
    const auto index = selectedPage();
    return index ? find(pageNode(*index), ws::kRightBelowPage) : nullptr;
}

// k counts from 0, as getPageIndex does, unlike m_nLeftPage, which counts from 1. With three
// roles, 2 is the last valid value and 3 gives nothing.
std::optional<uint32_t> Equipmentstrengthen::roleOfListPage(int k) const {
    if (k < 0 || k >= static_cast<int>(m_partnerId.size())) return std::nullopt;
    return m_partnerId[static_cast<size_t>(k)];
}

void Equipmentstrengthen::showMoney(int64_t money) const { setLabel(m_screen.at<ZULabel>(ws::kMoneyLabel), std::to_string(money)); }

void Equipmentstrengthen::ControlOperating() {
    auto tabs = pages();
    if (!tabs) return;
    // Set only now, after initControl made its first selection, so choosing page 0 there ran no
    // page logic.
    tabs->luaSetSelectorOnPageSelected(on<&Equipmentstrengthen::onPageFunctionSelected>());
    // Page 0 is built once an opening: a later call (the strengthen preview asks for it when the
    // selected page has no right half) builds nothing more, and none runs from inside the
    // building, whose fill draws the preview.
    NodePtr node = pageNode(ws::kStrengthenPage);
    ws::WorkshopPage* strengthen = page(ws::kStrengthenPage);
    if (!node || !strengthen || m_buildingPage0 || find(node, ws::kRootTag)) return;
    m_buildingPage0 = true;
    NodePtr content = strengthen->initControl();
    // The page a refusal goes back to. It must be known before the first touch on a gated tab.
    m_ControlOperating = ws::kStrengthenPage;
    if (content) {
        strengthen->bindControls();
        // Content without a box is not attached, so the root tag stays absent and a later call
        // tries the build again.
        if (auto box = boxBelow(content, ws::kBoxBelowRoot)) {
            node->addChild(content, 0, ws::kRootTag);
            setEquipInfo(box);
        }
    }
    m_buildingPage0 = false;
}

bool Equipmentstrengthen::refuse(const std::string& text, const std::optional<std::string>& pointText) {
    // Hides the arrows for the refused page. When the switch back below succeeds, its own run of
    // the handler shows them again.
    setArrowsVisible(m_screen, false);
    // Back on the page shown before: this handler runs again, inside this run. Once: when that
    // page is refused now too (its unlock taken back meanwhile), going back again would never end.
    if (m_ControlOperating && !m_refusing)
        if (auto tabs = pages()) {
            m_refusing = true;
            tabs->selectPageWithIndex(*m_ControlOperating);
            m_refusing = false;
        }
    luashowConfirmationWindowPoint(text, pointText, "", WIN_AUTO_CLOSE);
    return true;
}

// The gates come first and return before any state changes, so nCurPageIndex and
// m_ControlOperating only ever name a page that was let through.
void Equipmentstrengthen::onPageFunctionSelected(int, int index) {
    auto tabs = pages();
    if (!tabs) return;
    // Level 40 is refused and 41 passes, unless the host entry for the mark page has waived the
    // gate.
    if (index == ws::kMarkPage && heroLevel() < kGateLevelMarks && m_showEquipmentstrengthenWnd2 != 1) {
        refuse(formatTextKey("str0442", kGateLevelMarks), L("str0459"));
        return;
    }
    // Version, level and unlock are tested in this order, and the first that fails decides the
    // message.
    if (index == ws::kStarPage) {
        if (CLIENT_VERSION() < kGateVersionStars) {
            refuse(L("str9236"), std::nullopt);
            return;
        }
        if (heroLevel() < kGateLevelStars) {
            refuse(formatTextKey("str0442", kGateLevelStars), L("str0459"));
            return;
        }
        if (!luaIsUnlock(UNLOCK_TYPE_EQUIP_REFINE)) {
            refuse(formatTextKey("str3159", kGateLevelStars), std::nullopt);
            return;
        }
    }
    setArrowsVisible(m_screen, true);
    // Going back after a refusal usually ends here: the page shown before is still the current
    // one, so only its arrows return and nothing is filled again.
    if (nCurPageIndex == index) return;
    setSuitVisible(m_screen, false);
    m_ControlOperating = index;
    chooseDefault();  // before the page is built or filled: on a page not built yet it stops early
    nCurPageIndex = index;
    NodePtr node = pageNode(index);
    if (!node) return;
    if (index == ws::kStrengthenPage) {
        // Page 0 was built at the opening, so it is only scrolled and refilled here, never built.
        auto box = boxBelow(node, ws::kBoxBelowPage);
        if (!box) return;
        if (m_nLeftPage) scrollTo(*box, *m_nLeftPage);
        setEquipLeftInfo(box);
        return;
    }
    if (index == ws::kStarPage) setSuitVisible(m_screen, true);
    if (!find(node, ws::kRootTag)) {
        buildPage(index, node);
    } else {
        auto box = boxBelow(node, ws::kBoxBelowPage);
        if (!box) return;
        // The star list is scrolled before it is refilled, the gem and mark lists after it; the
        // last step leaves the star page out for that reason.
        if (index == ws::kStarPage && m_nLeftPage) scrollTo(*box, *m_nLeftPage);
        setEquipLeftInfo(box);
    }
    if (index != ws::kStarPage && m_nLeftPage)
        if (auto box = boxBelow(node, ws::kBoxBelowPage)) scrollTo(*box, *m_nLeftPage);
}

// Attaches the module's content under the root tag, which marks the page as built. Without content
// the tag stays absent, and the next switch to this page tries again.
void Equipmentstrengthen::buildPage(int index, const NodePtr& node) {
    ws::WorkshopPage* p = page(index);
    if (!p) return;
    NodePtr content = p->initControl();
    if (!content) return;
    node->addChild(content, 0, ws::kRootTag);
    if (auto box = boxBelow(content, ws::kBoxBelowRoot)) {
        setEquipInfo(box);
        // The star page gets its scroll handlers here, while the others connect theirs in
        // bindControls, which is not called for the star page.
        if (index == ws::kStarPage) {
            box->luaSetSelectorOnScrollToPrevious(on<&Equipmentstrengthen::onPageUp>());
            box->luaSetSelectorOnScrollToNext(on<&Equipmentstrengthen::onPageDown>());
        }
    }
    if (index != ws::kStarPage) p->bindControls();
}

// Picks the worn item of slot m_Value, else that of the lowest filled slot: with slots 2 and 5
// filled and m_Value 3 it takes slot 2. With nothing worn the selection stays as it was.
void Equipmentstrengthen::chooseDefault() {
    if (auto it = idTmp.find(m_Value); it != idTmp.end()) {
        onClickEquip(it->second);
        return;
    }
    if (!idTmp.empty()) onClickEquip(idTmp.begin()->second);  // the lowest slot
}

void Equipmentstrengthen::onClickEquip(uint32_t itemId) {
    NodePtr page0 = pageNode(ws::kStrengthenPage);
    // Page 0's box is required whichever page is selected; without it no item can be chosen
    // anywhere.
    auto box0 = boxBelow(page0, ws::kBoxBelowPage);
    if (!box0) return;
    // The strengthen guide's cell: the first panel's slot 1 button carries this id.
    if (find(box0, ws::kFirstSlotBelowBox.then(static_cast<int>(itemId))))
        if (!GuidePoint_LuaAddCount(GUIDE_TYPE_Strong, 0)) GuidePoint_LuaAddCount(GUIDE_TYPE_Strong, 1);
    auto box = selectedBox();
    if (!box) return;
    // The id is remembered even when the bag does not hold the item, while m_nItemID moves only
    // for an item found there. The old preview is dropped before the page draws a new one.
    nCurCheckEquip = itemId;
    m_preview.reset();
    const Hero* hero = Hero::getSingleton();
    showMoney(hero ? hero->getMoney() : 0);
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const BagItem* item = bag ? bag->getItem(itemId) : nullptr;
    if (item) m_nItemID = itemId;
    // Reading selectedPage directly is fine here, since selectedBox found a box only because a
    // page is selected. The page gets null when the bag lacks the item.
    if (ws::WorkshopPage* p = page(*selectedPage())) p->preview(item);
    CheckEquipAniNode(box);
    // The mark module hears of the role in view whichever page is selected, so it is up to date
    // when its page comes up.
    if (const auto role = roleOfListPage(box->getPageIndex()))
        if (ws::WorkshopPage* marks = page(ws::kMarkPage)) marks->roleShown(*role);
}

// More than a getter: each call also advances the inlay guide at steps 5 and 3. Code that only
// wants the id should read nCurCheckEquip.
std::optional<uint32_t> Equipmentstrengthen::getCurCheckEquip() {
    GuidePoint_LuaAddCount(GUIDE_TYPE_Inlay, 5);
    GuidePoint_LuaAddCount(GUIDE_TYPE_Inlay, 3);
    return nCurCheckEquip;
}

// ---- the close

void Equipmentstrengthen::releaseControl() {
    // Dropped first, so pages() is already null while the page modules release their parts. The
    // modules themselves are found through the layer and stay reachable.
    m_multipage.reset();
    wndCloss();
}

void Equipmentstrengthen::wndCloss() {
    GuidePoint_EndGuide(GUIDE_TYPE_Strong);
    GuidePoint_EndGuide(GUIDE_TYPE_Inlay);
    GuidePoint_EndGuide(GUIDE_TYPE_Mark);
    // The pointer may be gone already, so it is removed only when its full path is still found.
    if (NodePtr button = uiFind(kStrengthenButton))
        if (uiFind(kStrengthenButtonPointer)) button->removeChildByTag(1000);
    // The pages release before the fields below are cleared, so they can still read the shared
    // state while they do.
    for (int index : {ws::kStrengthenPage, ws::kMarkPage, ws::kGemPage, ws::kStarPage})
        if (ws::WorkshopPage* p = page(index)) p->releaseControl();
    // From here the next opening starts fresh. m_getmoney_mark is left alone on purpose of its
    // scope: it outlives the window, and only load and Equips_setmoney_true set it again in this
    // code.
    m_idRole.reset();
    m_Value = 1;
    m_showEquipmentstrengthenWnd2.reset();
    m_ControlOperating.reset();
    nCurPageIndex.reset();
    nCurCheckEquip.reset();
    m_nItemID.reset();
    m_nLeftPage.reset();
    idTmp.clear();
    equipInfo.clear();
    m_partnerId.clear();
    pAniNode.reset();
    m_nSuitFlag = 0;
    m_StarItemInfo.reset();
    m_isEquip.reset();
    m_preview.reset();
    m_UpdateCount = 0;
}

// ---- the globals

void Equipmentstrengthen_showEquipmentstrengthenWnd(std::optional<uint32_t> role) {
    // Like the other global openers below, it does nothing when the module cannot be reached.
    if (auto* m = frame()) m->showEquipmentstrengthenWnd(role);
}

void Equipmentstrengthen_showPlayEquipWnd(uint32_t role) {
    if (auto* m = frame()) m->showPlayEquipWnd(role);
}

void Equipmentstrengthen_showPlayEquipWndEx(uint32_t role) {
    if (auto* m = frame()) m->showPlayEquipWndEx(role);
}

std::shared_ptr<ZUMultiPage> Equipmentstrengthen_getMultiPage() {
    auto* m = frame();
    return m ? m->pages() : nullptr;
}

void Equips_setmoney_true() {
    if (auto* m = frame()) m->m_getmoney_mark = true;
}
