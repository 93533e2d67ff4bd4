/*
 * Stores the server's advice after a lost battle and shows it in a window when the host asks, as
 * two separate steps. A reply is parsed into an stLoseGuidance and kept by InitLoseGuidance;
 * LoseGuidance_IsVisible later opens the window through m_screen, or refills the one already open,
 * and setwndChild builds the contents from the stored state. The arrows change m_Page, and
 * showPage moves the box to match. Closing runs OnClose, which drops the advice, so the host gets
 * a no until another reply has been stored.
 */
#include "layer/guide/lose_guidance.h"

#include "host/game/battle_manager.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "host/sys/resources.h"
#include "layer/equipment/equipment.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/guide/guide_windows.h"
#include "layer/guide/spree_guide.h"
#include "layer/hud/hud.h"
#include "layer/skill/skill.h"

#include <algorithm>
#include <memory>

LAYER_MODULE(LoseGuidance);

namespace {

namespace gw = guide_windows;

using FunctionInfo = LoseGuidance::FunctionInfo;
using stLoseGuidance = LoseGuidance::stLoseGuidance;
constexpr uint32_t kFunctionOpen = LoseGuidance::kFunctionOpen;

// Can be null, so the entry functions below check it before use.
LoseGuidance* module() { return layerModule<LoseGuidance>(); }

// Tags inside window 2401.
constexpr int kPanelTag = 2401;
// Window, panel and row share the number 2401, so a path to something in the row repeats it once
// per level.
constexpr int kRowTag = 2401;
constexpr int kBoxTag = 11;
constexpr int kMainHolderTag = 20;
constexpr int kDescribeBoxTag = 21;
constexpr int kLeftArrowTag = 1, kRightArrowTag = 2;
constexpr int kBadgeTag = 2, kDiscTag = 3;
// Below the window: the paged box of the further functions.
constexpr TagPath kPageBox{"2401-2401-11"};

// Design sizes.
constexpr double kPanelW = 380, kPanelH = 270;
constexpr double kRowW = 380, kRowH = 90;
constexpr double kBoxW = 320, kBoxH = 80;
constexpr double kButtonSize = 44;
constexpr uint32_t kNotOpenImageOffset = 100;  // the image of a function not yet open

struct Badge {
    uint32_t lockType;
    const char* image;
};
constexpr Badge kBadges[] = {
    {UNLOCK_TYPE_EQUIP_STRENGTHEN, "img/new00070.pn"},
    {UNLOCK_TYPE_USER_TALENT, "img/new00072.pn"},
    {UNLOCK_TYPE_TRAIN, "img/new00070.pn"},
    {UNLOCK_TYPE_IMMORTALITY, "img/new00070.pn"},
};

// Does nothing when there is no main interface. The raw pointer is taken because a call through a
// member pointer needs ->*, which smart pointers do not offer.
void onMainInterface(void (MainInterface::*action)(int), int arg) {
    if (auto mi = getMainInterface()) (mi.get()->*action)(arg);
}

// What a tap on an open function leads to, by its unlock type; any other type: nothing more.
struct TapEffect {
    uint32_t lockType;
    void (*run)(uint32_t lockType);
};
// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. What an effect needs must come from its argument or from globals.
constexpr TapEffect kTapEffects[] = {
    {UNLOCK_TYPE_EQUIP_STRENGTHEN, [](uint32_t) { sendOpenMsg_EquiptStrengthScreen(); }},
    {UNLOCK_TYPE_USER_TALENT, [](uint32_t t) { hud::sendUnlockHit(t, true); }},
    {UNLOCK_TYPE_ELFGUARD, [](uint32_t t) { hud::sendUnlockHit(t, true); }},
    {UNLOCK_TYPE_BOOK, [](uint32_t) { sendOpenMsg_SkillStudyScreen(); }},
    {UNLOCK_TYPE_IMMORTALITY, [](uint32_t) { onMainInterface(&MainInterface::onClickHero, 1); }},
    {UNLOCK_TYPE_TRAIN, [](uint32_t) { onMainInterface(&MainInterface::onClickHero, 2); }},
    {UNLOCK_TYPE_HUNT, [](uint32_t t) { onMainInterface(&MainInterface::onClickTarot, static_cast<int>(t)); }},
    {UNLOCK_TYPE_RECRUITPARTNER,
     [](uint32_t) {
         Request(_MSG_USERINFO, USERINFO_FUNCTION_PATHING).u8(LoseGuidance::kRecruitPartnerPathing).send(false);
     }},
};

// The function's button (its image shows whether it is open), tapped to onClickObject only when
// open; null when its image is missing.
std::shared_ptr<ZUButton> functionButton(const FunctionInfo& f) {
    // Photo 5000 gives image 5000 when open and 5100 when not. The sum is made in 64 bits, so a
    // photo number near the 32-bit limit does not wrap round to a small one.
    const uint64_t number = uint64_t{f.IDPhoto} + (f.ucType == kFunctionOpen ? 0 : kNotOpenImageOffset);
    auto image = getRealUIResourcePath(gw::functionImage(static_cast<int64_t>(number), ".pn"));
    if (!image) return nullptr;
    auto button = ZUButton::button();
    // The tag carries the unlock type to onClickObject, which casts it back to uint32_t.
    button->setTag(static_cast<int>(f.lockType));
    button->setTitleImage(image->getData());
    button->setContentSize({SX(kButtonSize), SY(kButtonSize)});
    button->setAnchorPoint(ANCHOR_CENTER);
    // A function not yet open gets no handler, so a tap on it neither closes the window nor leads
    // anywhere.
    if (f.ucType == kFunctionOpen)
        button->luaSetSelectorOnClicked(on<&LoseGuidance::onClickObject>());
    return button;
}

void addBadge(ZUNode& parent, const std::optional<std::string>& badge, double x, double y) {
    if (badge) gw::addImage(parent, *badge, kBadgeTag, x, y);
}

// Both arrows use the same pictures, turned by rotation. A missing picture leaves the button in
// place and working. The handler receives a tag, which the wrapper drops because the move methods
// take none.
std::shared_ptr<ZUButton> arrow(int tag, double rotation, double x, std::function<void()> onPress) {
    auto button = ZUButton::button();
    button->setTag(tag);
    button->setContentSize({SX(30), SY(30)});
    button->setAnchorPoint(ANCHOR_CENTER);
    button->setPosition(SX(x), SY(kRowH / 2));
    if (auto image = getRealUIResourcePath("kernal/close-selected.png")) button->setBackgroundImage(image->getData());
    if (auto image = getRealUIResourcePath("img/new00065.png")) button->setSelectedImage(image->getData());
    button->setRotation(rotation);
    button->luaSetSelectorOnClicked([onPress = std::move(onPress)](int) { onPress(); });
    return button;
}

}  // namespace

// Reports no failure itself: after a cut body the fields are not to be trusted, and the caller has
// to ask the stream whether it ran short.
LoseGuidance::FunctionInfo LoseGuidance::FunctionInfo::initWithStream(ZUDataTransStream& s) {
    FunctionInfo r;
    r.ucType = static_cast<uint8_t>(s.readByte());
    r.lockType = s.readInt();
    r.IDPhoto = s.readInt();
    readAbsentText(s, r.szDescribe);  // the body may end before the last entry's text: empty
    return r;
}

std::optional<LoseGuidance::stLoseGuidance> LoseGuidance::stLoseGuidance::initWithStream(ZUDataTransStream& s) {
    stLoseGuidance r;
    r.stFunctionInfo = FunctionInfo::initWithStream(s);
    const uint32_t amount = s.readByte();
    // Asked once, after the count, so it covers the recommended function as well. It must come
    // before readRecords, since a list cut short is acceptable while a missing head is not.
    if (s.isShort()) return std::nullopt;
    readRecords(s, amount, r.stFunctionInfo1);
    return r;
}

std::optional<std::string> LoseGuidance::badgeOf(uint32_t lockType) {
    for (const Badge& b : kBadges)
        if (b.lockType == lockType) return std::string(b.image);
    return std::nullopt;
}

void LoseGuidance::load() {
    Host* host = Host::current();
    if (!host) return;
    host->registerEntry("LoseGuidance_SendFailMsg", [] { LoseGuidance_SendFailMsg(); });
    host->registerEntry("LoseGuidance_IsVisible", [] {
        const bool shown = LoseGuidance_IsVisible();
        // The window is shown even when there is no LuaReCall to take the answer.
        if (LuaReCall* answer = LuaReCall::getSingleton()) answer->setnID(shown ? 1 : 0);
    });
}

void LoseGuidance_SendFailMsg() {
    if (!module()) return;
    Request(_MSG_USER_GUID, GUID_COPY_FAILE).send(false);
}

void LoseGuidance_recvLoseStrengthenGuide(ZUDataTransStream& stream) {
    auto* m = module();
    if (!m) return;
    // A reply that cannot be read leaves advice stored earlier as it was.
    if (auto advice = stLoseGuidance::initWithStream(stream)) m->InitLoseGuidance(*advice);
}

// Asking also shows: a yes means the window is now open. An empty further list still counts as
// advice, because the optional then holds an empty vector. An open window is refilled without
// being closed, so OnClose does not run and the advice survives.
bool LoseGuidance_IsVisible() {
    auto* m = module();
    if (!m || !m->m_stFunctionInfo || !m->m_stFunctionInfo1) return false;
    if (auto open = m->m_screen.window()) {
        m->setwndChild(*open);
        return true;
    }
    if (!getCurentSceneNavigationController()) return false;
    return m->m_screen.open<&LoseGuidance::initControl, &LoseGuidance::OnClose>(Screen::How::Push);
}

std::shared_ptr<ZUWindow> LoseGuidance::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kLoseGuidanceWndTag);
    wnd->setContentSize({SX(kPanelW), SY(kPanelH)});
    wnd->setAnchorPoint(ANCHOR_CENTER);
    wnd->setPosition(SCREEN_CENTER());
    wnd->setFrameVisibled(false);
    // Filled before it is handed over, so the window is complete when it goes on the stack.
    setwndChild(*wnd);
    return wnd;
}

// Only stores; a window already open keeps its old contents until setwndChild runs. Five further
// functions give two pages, none gives zero. m_Logo gets one element per function, empty where
// there is no badge, so that both lists share an index.
void LoseGuidance::InitLoseGuidance(const stLoseGuidance& advice) {
    m_stFunctionInfo = advice.stFunctionInfo;
    m_stFunctionInfo1 = advice.stFunctionInfo1;
    m_PageTotal = gw::pagesFor(static_cast<int>(advice.stFunctionInfo1.size()), SHOW_OPTIONAL_SUM);
    m_stFunctionInfoLogo = badgeOf(advice.stFunctionInfo.lockType);
    m_Logo.clear();
    for (const FunctionInfo& f : advice.stFunctionInfo1) m_Logo.push_back(badgeOf(f.lockType));
}

void LoseGuidance::setwndChild(ZUWindow& wnd) {
    if (!m_stFunctionInfo || !m_stFunctionInfo1) return;
    wnd.removeAllChildrenWithCleanup(true);
    // The stored page nodes belong to the children just removed, and the new box starts at its
    // first page, so both members are reset along with the contents.
    m_PageNode.clear();
    m_Page = 1;

    auto panel = newPanel(kPanelTag, kPanelW, kPanelH, ZUDragNode::EnumFrameTypeNone);
    wnd.addChild(panel);
    if (auto backdrop = gw::addImage(*panel, "img/new00071.pn", 5, kPanelW / 2, kPanelH / 2))
        panel->reorderChild(backdrop, -1);
    gw::addImage(*panel, "img/new00075.pn", 3, 40, kPanelH - 30);
    gw::addImage(*panel, "img/new00074.pn", 4, kPanelW / 2, kPanelH - 20);

    auto holder = ZUNode::node();
    holder->setTag(kMainHolderTag);
    // The holder's origin is the centre of the button, so the badge offset of 36 (22 + 14) counts
    // from there.
    holder->setPosition(SX(kPanelW / 2), SY(190));
    panel->addChild(holder);
    if (auto button = functionButton(*m_stFunctionInfo)) holder->addChild(button);
    addBadge(*holder, m_stFunctionInfoLogo, kButtonSize / 2 + 14, 0);

    auto describe = newPanel(kDescribeBoxTag, 300, 30, ZUDragNode::EnumFrameTypeTip3);
    describe->setPosition(SX((kPanelW - 300) / 2), SY(135));
    panel->addChild(describe);
    auto line = newLabel(m_stFunctionInfo->szDescribe, 12);
    line->setTag(1);
    line->setAnchorPoint(ANCHOR_CENTER);
    line->setPosition(SX(150), SY(15));
    describe->addChild(line);

    auto row = ZUNode::node();
    row->setTag(kRowTag);
    row->setContentSize({SX(kRowW), SY(kRowH)});
    row->setPosition(SX((kPanelW - kRowW) / 2), SY(30));
    panel->addChild(row);
    row->addChild(arrow(kLeftArrowTag, 90, 15, on<&LoseGuidance::TableLeftMove>()));
    row->addChild(arrow(kRightArrowTag, -90, kRowW - 15, on<&LoseGuidance::TableRightMove>()));
    gw::addImage(*panel, "img/new00087.pn", 6, kPanelW / 2, 24);

    // The box is 320 wide in a row of 380, so it spans 30 to 350 and leaves 30 on either side,
    // just the width of an arrow.
    auto box = ZUPageScrollBox::boxWithWidthHeight(SX(kBoxW), SY(kBoxH));
    box->setTag(kBoxTag);
    box->setPageSize(box->getContentSize());
    box->setScrollHorizontal(false);  // the arrows page it
    box->setScrollVertical(false);
    box->setPosition(SX((kRowW - kBoxW) / 2), SY((kRowH - kBoxH) / 2));
    // These two handlers put the box back on m_Page; they do not turn the page.
    box->luaSetSelectorOnScrollToPrevious(on<&LoseGuidance::upPageAction>());
    box->luaSetSelectorOnScrollToNext(on<&LoseGuidance::nextPageAction>());
    row->addChild(box);

    const std::vector<NodePtr> pages = gw::addPages(*box, m_PageTotal);
    for (const NodePtr& page : pages) m_PageNode.emplace_back(page);
    const std::vector<FunctionInfo>& list = *m_stFunctionInfo1;
    for (size_t i = 0; i < list.size(); ++i) {
        auto button = functionButton(list[i]);
        // The place comes from the index in the whole list, so a skipped function leaves a gap and
        // the later ones keep their number and position.
        if (!button) continue;  // a function without its image is not shown
        const int place = static_cast<int>(i) + 1;
        auto slot = ZUNode::node();
        slot->setTag(place);
        const double quarter = kBoxW / SHOW_OPTIONAL_SUM;
        // Index 5 is place 6: second page, column 1, x = 80 * 1.5 = 120, the middle of the second
        // quarter.
        slot->setPosition(SX(quarter * (static_cast<double>(i % SHOW_OPTIONAL_SUM) + 0.5)), SY(kBoxH / 2));
        slot->addChild(button);  // first, so that the unlock type's path finds the button
        addBadge(*slot, i < m_Logo.size() ? m_Logo[i] : std::nullopt, kButtonSize / 2, kButtonSize / 2);
        // The disc sits at the upper left corner of the button, the badge at the upper right.
        if (auto disc = gw::addImage(*slot, "img/new00073.pn", kDiscTag, -kButtonSize / 2, kButtonSize / 2)) {
            auto number = newLabel(std::to_string(place), 10);
            number->setAnchorPoint(ANCHOR_CENTER);
            number->setPosition(disc->getContentSize().width / 2, disc->getContentSize().height / 2);
            disc->addChild(number);
        }
        // The index stays in range because m_PageTotal was worked out from this same list.
        pages[i / SHOW_OPTIONAL_SUM]->addChild(slot);
    }
}

void LoseGuidance::onClickObject(int tag) {
    // Through the navigation stack, so that the close handler forgets the advice and removes the
    // battle.
    m_screen.close();
    // The tag was passed by value, so it outlives the state and the button that closing clears
    // away. A type not in the table just closes the window.
    const auto lockType = static_cast<uint32_t>(tag);
    for (const TapEffect& e : kTapEffects)
        if (e.lockType == lockType) e.run(lockType);
}

// m_Page counts from 1 and m_PageNode from 0. Page 0, which TableRightMove sets for an empty list,
// fails the range check and the box stays put.
void LoseGuidance::showPage(ZUPageScrollBox& box) {
    if (m_Page < 1 || static_cast<size_t>(m_Page) > m_PageNode.size()) return;
    if (auto node = m_PageNode[static_cast<size_t>(m_Page - 1)].get()) box.setOffset(node->getPosition());
}

void LoseGuidance::TableLeftMove() {
    auto box = m_screen.at<ZUPageScrollBox>(kPageBox);
    if (!box) return;
    if (m_Page - 1 >= 1) {
        --m_Page;
        showPage(*box);
    } else {
        // Also brings page 0 back to 1.
        m_Page = 1;
    }
}

void LoseGuidance::TableRightMove() {
    auto box = m_screen.at<ZUPageScrollBox>(kPageBox);
    if (!box) return;
    // With three pages, presses from page 1 give 2, 3 and then 3 again.
    if (m_Page + 1 <= m_PageTotal) {
        ++m_Page;
        showPage(*box);
    } else {
        m_Page = m_PageTotal;  // 0 when there are no pages: the box shows none of them
    }
}

void LoseGuidance::upPageAction() {
    if (auto box = m_screen.at<ZUPageScrollBox>(kPageBox)) showPage(*box);
}

void LoseGuidance::nextPageAction() {
    if (auto box = m_screen.at<ZUPageScrollBox>(kPageBox)) showPage(*box);
}

// Returns the members to their initial values. The emptied optionals are what make
// LoseGuidance_IsVisible say no, so they must be cleared on any way of closing.
void LoseGuidance::OnClose() {
    m_stFunctionInfo.reset();
    m_stFunctionInfoLogo.reset();
    m_stFunctionInfo1.reset();
    m_Logo.clear();
    m_PageNode.clear();
    m_PageTotal = 0;
    m_Page = 1;
    if (BattleProcessor* battle = BattleProcessor::getSingleton()) battle->removeBattle();
}
