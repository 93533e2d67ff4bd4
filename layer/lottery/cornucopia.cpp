/*
 * Runs a window of three panels: the money tree on the left, single and ten uses paid in gold in
 * the middle, and a five-seat mine on the right. Opening sends the requests first, and the panels
 * fill as replies arrive, the middle one through the LuaData selectors and the right one through
 * cornucopia_mine. One button on the right serves both to open the mine and to harvest it, and its
 * tag tells which. m_second drives the countdown and holds back a harvest while it is not zero.
 * Closing resets the counters, the member list and the money tree.
 */
#include "layer/lottery/cornucopia.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/honours/honours.h"
#include "layer/hud/hud.h"
#include "layer/lottery/lottery.h"
#include "layer/recharge/recharge.h"
#include "layer/wing/wing.h"

#include <string>

LAYER_MODULE_NAMED(CornucopiaModule, "cornucopia");

namespace {

CornucopiaModule* corn() { return layerModule<CornucopiaModule>(); }

constexpr int kLeftPanel = 10022, kMiddlePanel = 10013, kRightPanel = 10015, kLockTag = 1010;
constexpr int kCloseTag = 10023, kPictureTag = 10014, kOneTouch = 10009, kTenTouch = 10101;
// kMainBtn and kHarvestTag are two tags of one and the same button. Its tag is changed as the mine
// moves on, so it can be found under only one of them at a time.
constexpr int kMainBtn = 10010, kHarvestTag = 2, kCallBtn = 10024, kDigitTag = 10028, kNoteTag = 10099;
constexpr int kEventLabelTag = 12000, kEffectTag = 200, kLightGroup = 1033;
constexpr int kFirstSeat = 100, kSeatCount = 5;
// The mine's price of 20 is fixed here for both the gold check and the shown text, while the price
// in the middle panel comes with the server's reply.
constexpr uint32_t kSingleUse = 2, kSingleUseTen = 3, kMineCost = 20;
constexpr uint32_t kMsgHarvest = 39, kMsgMembers = 73, kMsgCloseWnd = 75, kMsgMineInfo = 76;
// Size of one cell in the digit strip, before scaling; the countdown moves a window of this size
// along the picture.
constexpr double kDigitWidth = 15.9, kDigitHeight = 40;
// Indexed by the face number less one, so face 1 gives 311004 and face 5 gives 311005.
constexpr int kPortraits[] = {311004, 311003, 311001, 311002, 311005};

constexpr TagPath kMoneyTreeBtn{"10022-6003-3"};
constexpr TagPath kMainOpen{"10015-10010"};
constexpr TagPath kMainHarvest{"10015-2"};

constexpr ZUColor kWhite{255, 255, 255, 255};

// The node of kind T tagged `tag` in the panel tagged `panel`; null when it is not there.
template <class T = ZUNode>
std::shared_ptr<T> child(const std::shared_ptr<ZUWindow>& wnd, int panel, int tag) {
    return find<T>(wnd, TagPath{panel, tag});
}
// A missing window, panel or control is passed over, so callers may name controls that are not
// there at the time.
void hide(const std::shared_ptr<ZUWindow>& wnd, int panel, int tag) {
    if (NodePtr n = child(wnd, panel, tag)) n->setIsVisible(false);
}
// Returns null when the button currently carries the other tag. Callers rely on this to leave a
// button in the other state alone.
std::shared_ptr<ZUButton> mainButton(const std::shared_ptr<ZUWindow>& wnd, bool harvestMode) {
    return find<ZUButton>(wnd, harvestMode ? kMainHarvest : kMainOpen);
}
// Also makes the label visible, which undoes an earlier hide; a label that is not there is
// skipped.
void setText(const std::shared_ptr<ZUWindow>& wnd, int panel, int tag, const std::string& text,
             std::optional<ZUColor> colour = std::nullopt) {
    if (auto label = child<ZULabel>(wnd, panel, tag)) {
        setLabel(label, text, colour);
        label->setIsVisible(true);
    }
}
void titled(ZUButton& b, const std::string& key, double size, ZUColor colour) {
    b.setTitle(L(key));
    b.setTitleFontSize(SX(size));
    b.setTitleColor(colour);
}
// Without a VIP level the text takes only the award. With one it takes the level twice, so award
// 500 at level 3 passes 500, 3 and 3.
std::string awardText(uint32_t award) {
    const int vip = Hero::getSingleton() ? Hero::getSingleton()->getVipLevel() : 0;
    if (vip <= 0) return formatTextKey("str9260", static_cast<int64_t>(award));
    return formatTextKey("str9261", static_cast<int64_t>(award), static_cast<int64_t>(vip), static_cast<int64_t>(vip));
}
// Without a hero this and the next three helpers give 0, so a price check then fails and the level
// rules treat the player as the lowest.
uint32_t gold() { return Hero::getSingleton() ? Hero::getSingleton()->getEmoney() : 0; }
int vipLevel() { return Hero::getSingleton() ? Hero::getSingleton()->getVipLevel() : 0; }
int heroLevel() { return Hero::getSingleton() ? Hero::getSingleton()->getLevel() : 0; }
uint32_t heroId() { return Hero::getSingleton() ? Hero::getSingleton()->getID() : 0; }

// Makes a blank label to be filled by a later reply. The anchor is its bottom middle, so x is the
// centre of the text: 77 is half of a panel 154 wide.
std::shared_ptr<ZULabel> newLabel(ZUNode& panel, int tag, double size, double x, double y) {
    auto label = addLabel(panel, L(" "), size, x, y, kWhite, tag);
    if (label) label->setAnchorPoint({0.5, 0});
    return label;
}

}  // namespace

// ---------------------------------------------------------------- the face

void cornucopia_ClickBtn() {
    if (auto* m = corn()) m->cornucopia_ClickBtn();
}
void cornucopia_ClickBtn2() {
    if (auto* m = corn()) m->cornucopia_ClickBtn2();
}
// The two calls into the wing and money tree code run for every sub-action, even one that is not
// handled here. False tells the caller that the message was not taken.
bool cornucopia_mine(uint32_t subAction, ZUDataTransStream* stream) {
    wings_send_flage_true();
    MoneyTree_setEnterBtnClick();
    auto* m = corn();
    return m && m->mine(subAction, stream);
}

// ---------------------------------------------------------------- the module

void CornucopiaModule::load() {
    // Both replies are bound once at load, not when the window opens, so the light effect can
    // arrive while the window is closed and open it.
    if (LuaData* data = LuaData::getSingleton()) {
        data->luaSetSelectorOnRecvData(on<&CornucopiaModule::recvReelData>(), LuaData_USERINFO_SPELLEMONEY);
        data->luaSetSelectorOnRecvData(on<&CornucopiaModule::recvLightEffect>(), LuaData_USERINFO_SPELLEMONEY_OK);
    }
    if (Host* host = Host::current()) {
        host->registerEntry("cornucopia_ClickBtn", entry<&CornucopiaModule::cornucopia_ClickBtn>());
        host->registerEntry("cornucopia_ClickBtn2", entry<&CornucopiaModule::cornucopia_ClickBtn2>());
    }
}

// Called by the screen while it opens, so the requests leave before the controls exist. Tree asks
// for the money tree, MineAndTree adds the mine, and Nothing only builds. The wait sign appears
// only when unlock type 9 is open, together with that request.
std::shared_ptr<ZUWindow> CornucopiaModule::askAndBuild(Asks asks) {
    if (asks != Asks::Nothing) {
        if (luaIsUnlock(UNLOCK_TYPE_TYPE9)) {
            Request(_MSG_USERINFO, USERINFO_PUSH_UNLOCK).u16(UNLOCK_TYPE_TYPE9).send(false);
            showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
            SHOW_WAIT();
        }
        if (asks == Asks::MineAndTree) {
            Request(_MSG_MEETFAIRY, kMsgMineInfo).send(false);
            showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
        }
        MoneyTree_sendRequestMoneyTreeInfo();
    }
    return initControl();
}

// False means that the screen did not open, and callers must then stop, since they use the window
// without asking again. The window's own close button, back button and frame are turned off
// because initControl draws replacements.
bool CornucopiaModule::openWindow(Asks asks) {
    if (!m_screen.open<&CornucopiaModule::askAndBuild, &CornucopiaModule::releaseControl>(Screen::How::Push, asks)) return false;
    auto wnd = m_screen.window();
    wnd->setCloseButtonVisibled(false);
    wnd->setBackButtonVisibled(false);
    wnd->setFrameVisibled(false);
    return true;
}

// Gives the drawn close button its sound and its click, which initControl leaves out. It is called
// again after replies, and a repeat only sets the same values.
void CornucopiaModule::armClose() {
    auto wnd = m_screen.window();
    auto close = wnd ? at<ZUButton>(wnd, kCloseTag) : nullptr;
    if (!close) return;
    close->setMusicPath("closeWindow.mp3");
    close->luaSetSelectorOnClicked(closer<&CornucopiaModule::m_screen>());
    close->setTouchRectScale(4);
}

void CornucopiaModule::cornucopia_ClickBtn() {
    if (!openWindow(Asks::MineAndTree)) return;
    armClose();
    // initControl puts nothing in the left panel, so the tree must be shown before its button can
    // be looked up and hidden below.
    showMoneyTreeNode();
    auto wnd = m_screen.window();
    // Each panel has its own unlock type: 7 for the left, 9 for the middle and 10 for the right. A
    // locked panel gets a cover, and its buttons are hidden as well.
    if (!luaIsUnlock(UNLOCK_TYPE_TYPE7)) {
        addLock(kLeftPanel, "str3033", "str3036");
        if (auto b = find(wnd, kMoneyTreeBtn)) b->setIsVisible(false);
    }
    if (!luaIsUnlock(UNLOCK_TYPE_TYPE9)) {
        hide(wnd, kMiddlePanel, kOneTouch);
        hide(wnd, kMiddlePanel, kTenTouch);
        addLock(kMiddlePanel, "str3033", "str3036");
    }
    // The digit waits for a countdown and the call button for a member list in which the hero owns
    // the mine.
    hide(wnd, kRightPanel, kDigitTag);
    hide(wnd, kRightPanel, kCallBtn);
    if (!luaIsUnlock(UNLOCK_TYPE_TYPE10)) {
        addLock(kRightPanel, "str3034", "str3035");
        for (int tag : {kMainBtn, 10017, 10026, 10027}) hide(wnd, kRightPanel, tag);
    }
}

// The way in used when a member list arrives: it asks for the tree but not for the mine, and adds
// no locks. applyMembers puts those on itself.
void CornucopiaModule::cornucopia_ClickBtn2() {
    if (!openWindow(Asks::Tree)) return;
    armClose();
    showMoneyTreeNode();
}

void CornucopiaModule::addLock(int panelTag, const char* first, const char* second) {
    auto wnd = m_screen.window();
    NodePtr panel = find(wnd, panelTag);
    // A panel holds at most one cover, so repeated replies do not stack them and darken the panel
    // further.
    if (!panel || panel->getChildByTag(kLockTag)) return;
    const ZUSize size = panel->getContentSize();
    auto lock = ZUNode::node();
    lock->setPosition(AUTO_POS(5, 5));
    lock->setContentSize({size.width - SX(10), size.height - SY(10)});
    lock->setBackgroundColor({0, 0, 0, 180});
    // The panel's size is already scaled, so the middle is set directly and not passed through SX
    // again. In unscaled units a panel 154 wide gives a cover of 144 and a middle of 72.
    const double mid = (size.width - SX(10)) / 2;
    if (auto a = addLabel(*lock, L(first), 13, 0, 50, getColorGray())) {
        a->setAnchorPoint({0.5, 0});
        a->setPosition(mid, SY(50));
    }
    if (auto b = addLabel(*lock, L(second), 11, 0, 30, getColorGray())) {
        b->setAnchorPoint({0.5, 0});
        b->setPosition(mid, SY(30));
    }
    // Layer 10 lies above the other children added here, which use layers up to 3, so the cover
    // hides them.
    panel->addChild(lock, 10, kLockTag);
}

std::shared_ptr<ZUWindow> CornucopiaModule::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kCornucopiaWndTag);
    wnd->setContentSize(AUTO_SIZE(470, 240));
    wnd->setAnchorPoint({0, 0});
    wnd->setPosition(AUTO_POS(5, 37));
    auto frame = NewDragNode();
    frame->setContentSize(AUTO_SIZE(472, 240));
    frame->setFrameType(ZUDragNode::EnumFrameTyperedwindowstip);
    frame->setDragEnabled(false);
    wnd->addChild(frame, 0, 2);
    addImageAt(*wnd, "kernal/redtop.png", 1, {160, 225}, {150, 20});
    addImageAt(*wnd, "img/new00164.png", 10021, {195, 222}, {80, 20});
    auto close = ZUButton::button();
    close->setBackgroundImage(RES("img/new00123.png"));
    close->setContentSize(AUTO_SIZE(20, 20));
    close->setPosition(AUTO_POS(445, 215));
    close->setTouchRectScale(4);
    wnd->addChild(close, 2, kCloseTag);

    const int panels[] = {kLeftPanel, kMiddlePanel, kRightPanel};
    // The panels start at 4, 160 and 316. Each is 154 wide, which leaves gaps of 2 and ends the
    // last one at 470, the window's width.
    for (int i = 0; i < 3; ++i) {
        auto p = newPanel(panels[i], 154, 215, ZUDragNode::EnumFrameTypeLine);
        p->setPosition(AUTO_POS(4 + i * 156, 5));
        wnd->addChild(p, 1, panels[i]);
    }
    auto middle = wnd->getChildByTag(kMiddlePanel);
    addImageAt(*middle, "img/new00158.png", 10018, {37, 185}, {80, 24});
    addImageAt(*middle, "img/new00159.png", kPictureTag, {27, 95}, {100, 85});
    addImageAt(*middle, "img/1000.png", 10025, {27, 95}, {100, 85});
    // No click is set yet, because whether it buys or leads to recharging depends on the cost that
    // recvReelData reads.
    auto one = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    one->setContentSize(AUTO_SIZE(63, 30));
    one->setPosition(AUTO_POS(8, 8));
    titled(*one, "str3411", 13, kWhite);
    middle->addChild(one, 1, kOneTouch);
    auto ten = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    ten->setContentSize(AUTO_SIZE(63, 30));
    ten->setPosition(AUTO_POS(83, 8));
    titled(*ten, "str3412", 13, kWhite);
    // This click needs no cost from a reply, so it is set at once.
    ten->luaSetSelectorOnClicked(on<&CornucopiaModule::sendTenGoldPointing>());
    middle->addChild(ten, 1, kTenTouch);
    newLabel(*middle, 10005, 10, 77, 75);
    newLabel(*middle, 10016, 9, 77, 60);
    newLabel(*middle, 12216, 9, 77, 45);

    auto right = wnd->getChildByTag(kRightPanel);
    addImageAt(*right, "img/new00156.png", 10019, {37, 185}, {80, 24});
    addImageAt(*right, "img/new00157.png", 10004, {27, 95}, {100, 85});
    // Built under the opening tag and without a click; applyMineInfo or applyMembers gives it one
    // that fits the state of the mine.
    auto mainBtn = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    mainBtn->setContentSize(AUTO_SIZE(82, 30));
    mainBtn->setPosition(AUTO_POS(36, 8));
    setTitleImageIfPresent(*mainBtn, "img/new00160.png");
    right->addChild(mainBtn, 1, kMainBtn);
    auto call = ZUButton::button();
    call->setContentSize(AUTO_SIZE(33, 11));
    call->setPosition(AUTO_POS(115, 45));
    call->setIsVisible(false);
    right->addChild(call, 1, kCallBtn);
    if (auto digit = addImageAt(*right, "img/img7099.png", kDigitTag, {69, 100}, {kDigitWidth, kDigitHeight})) {
        // Shows only the first cell of the strip; without a real rect the whole row of digits
        // would appear.
        digit->setRealRect({{0, 0}, {SX(kDigitWidth), SY(kDigitHeight)}});
        digit->setIsVisible(false);
    }
    auto note = ZUTextBox::boxWithWidthHeight(SX(131), SY(60));
    note->setFontSize(SX(11));
    note->setText(L("str0500"));
    note->setPosition(AUTO_POS(11, 40));
    note->setIsVisible(false);
    right->addChild(note, 2, kNoteTag);
    newLabel(*right, 10008, 10, 77, 75);
    newLabel(*right, 10017, 9, 77, 60);
    newLabel(*right, 12217, 9, 77, 45);
    newLabel(*right, 10026, 9, 77, 30);
    newLabel(*right, 10027, 9, 77, 170);
    return wnd;
}

void CornucopiaModule::releaseControl() { wndClose(); }

// m_second must go back to zero here, or the 7 left by a finished countdown would hold back a
// harvest after the window is opened again.
void CornucopiaModule::wndClose() {
    m_second = 0;
    m_ntime = 0;
    m_Info.clear();
    MoneyTree::releaseControl();
}

// Takes the place of the buying click when the gold is short, and opens the recharge window only
// on yes.
void CornucopiaModule::onPayEmoneyBtnClick() {
    luashowConfirmationWindow(L("str5151"), WIN_YES_NO, [](bool yes) {
        if (yes) showVIPrechargeableWnd();
    });
}

// The wait sign put up here is taken down by recvReelData.
void CornucopiaModule::CeSBtn() {
    SHOW_WAIT();
    Request(_MSG_USERINFO, USERINFO_SPELLEMONEY).u8(kSingleUse).send(false);
}

void CornucopiaModule::sendTenGoldPointing() {
    Request(_MSG_USERINFO, USERINFO_SPELLEMONEY).u8(kSingleUseTen).send(false);
    SHOW_WAIT();
}

void CornucopiaModule::recvReelData() {
    // The wait sign goes first, so a cut reply or a closed window cannot leave it on the screen.
    CLOSE_WAIT();
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!s) return;
    const uint32_t usNum = s->readShort();
    const uint32_t cost = s->readInt();
    const uint32_t award = s->readInt();
    // All three values are read before this check, so a cut reply changes no control.
    if (s->isShort()) return;
    auto wnd = m_screen.window();
    if (!wnd) return;
    armClose();
    if (auto one = child<ZUButton>(wnd, kMiddlePanel, kOneTouch)) {
        titled(*one, "str3411", 13, kWhite);
        // The click is chosen again after each reply. At a cost of 50, holding 50 still buys and
        // holding 49 leads to the recharge question.
        if (gold() >= cost) one->luaSetSelectorOnClicked(on<&CornucopiaModule::CeSBtn>());
        else one->luaSetSelectorOnClicked(on<&CornucopiaModule::onPayEmoneyBtnClick>());
    }
    NodePtr middle = find(wnd, kMiddlePanel);
    // The event label is added once; its tag keeps later replies from laying another over it.
    if (middle && ActivityAll_isUnlock(S_WONDERFULEVENT_TYPE_CONNUCOPIA) && !middle->getChildByTag(kEventLabelTag))
        if (auto label = addLabel(*middle, L("str5158"), 13, 0, 85, color_green, kEventLabelTag)) {
            label->setAnchorPoint({0.5, 0});
            label->setPosition(middle->getContentSize().width / 2, SY(85));
        }
    setText(wnd, kMiddlePanel, 10005, L("str9000") + std::to_string(usNum));
    setText(wnd, kMiddlePanel, 12216, formatTextKey("str9259", static_cast<int64_t>(cost)), color_lightgreen);
    setText(wnd, kMiddlePanel, 10016, awardText(award), color_lightgreen);
}

void CornucopiaModule::recvLightEffect() {
    // The effect may arrive with no window open. It is then opened with Asks::Nothing, so showing
    // the effect does not set off new requests.
    if (!m_screen.isOpen() && !openWindow(Asks::Nothing)) return;
    auto wnd = m_screen.window();
    wnd->setCloseButtonVisibled(false);
    NodePtr picture = child(wnd, kMiddlePanel, kPictureTag);
    if (!picture) return;
    auto effect = ANIMATION(kLightGroup, kLightGroup);
    if (!effect) return;
    const ZUSize size = picture->getContentSize();
    effect->setPosition(size.width / 2, size.height / 2);
    // The picture owns the effect, so a strong pointer in the effect's own callback would make a
    // circle and keep both alive.
    std::weak_ptr<ZUNode> owner = picture;
    effect->luaSetSelectorOnComplete([owner] {
        if (auto p = owner.lock()) p->removeChildByTag(kEffectTag);
    });
    picture->addChild(effect, 5, kEffectTag);
}

// ---------------------------------------------------------------- the gold touch

bool CornucopiaModule::mine(uint32_t subAction, ZUDataTransStream* stream) {
    switch (subAction) {
        case kMsgMineInfo:
            if (stream) applyMineInfo(*stream);
            return true;
        case kMsgMembers:
            if (stream) applyMembers(*stream);
            return true;
        case kMsgCloseWnd:
            // Closes only for a hero below level 60 and without VIP: level 59 with VIP 0 closes,
            // while level 60 or VIP 1 keeps the window.
            if (heroLevel() < 60 && vipLevel() < 1) m_screen.close();
            return true;
        default: return false;
    }
}

void CornucopiaModule::removeSeats() {
    auto wnd = m_screen.window();
    NodePtr panel = find(wnd, kRightPanel);
    if (!panel) return;
    // Removing a seat also removes the portrait and name added to it, so the next list starts with
    // empty seats.
    for (int i = 0; i < kSeatCount; ++i)
        if (panel->getChildByTag(kFirstSeat + i)) panel->removeChildByTag(kFirstSeat + i);
}

void CornucopiaModule::applyMineInfo(ZUDataTransStream& s) {
    const uint32_t flag = s.readByte();
    const uint32_t ntime = s.readShort();
    const uint32_t award = s.readInt();
    if (s.isShort()) return;
    // Kept even when no window is open. onHarvestBtnClick reads it to decide whether the next
    // click may harvest.
    m_ntime = static_cast<int>(ntime);
    auto wnd = m_screen.window();
    if (!wnd) return;
    // Flag 0 is the case without a seated mine: the seats go here, and further down the note is
    // hidden and a locked panel gets its cover.
    if (flag == 0) removeSeats();
    wnd->setCloseButtonVisibled(false);
    armClose();
    // Looks only for the opening tag. While the button stands as the harvest button it is not
    // found, so this reply cannot take the harvest click away.
    if (auto b = mainButton(wnd, false)) {
        b->setIsVisible(true);
        titled(*b, "str3409", 13, kWhite);
        // Exactly 20 gold is enough to open the mine; with 19 the click leads to the recharge
        // question.
        if (gold() >= kMineCost) b->luaSetSelectorOnClicked(on<&CornucopiaModule::onHarvestBtnClick>());
        else b->luaSetSelectorOnClicked(on<&CornucopiaModule::onPayEmoneyBtnClick>());
    }
    hide(wnd, kRightPanel, 10026);
    if (luaIsUnlock(UNLOCK_TYPE_TYPE10)) {
        setText(wnd, kRightPanel, 10008, L("str9000") + std::to_string(ntime));
        setText(wnd, kRightPanel, 12217, formatTextKey("str9259", static_cast<int64_t>(kMineCost)), color_lightgreen);
        setText(wnd, kRightPanel, 10017, awardText(award), color_lightgreen);
    } else {
        if (flag == 0) addLock(kRightPanel, "str3034", "str3035");
        if (auto b = mainButton(wnd, false)) b->setIsVisible(false);
        for (int tag : {10017, 12217, 10026, 10027}) hide(wnd, kRightPanel, tag);
    }
    if (flag == 0) hide(wnd, kRightPanel, kNoteTag);
}

void CornucopiaModule::applyMembers(ZUDataTransStream& s) {
    const uint32_t count = s.readShort();
    const uint32_t openType = s.readByte();
    m_Info.clear();
    if (s.isShort()) return;
    // A list with open type 0 only updates a window that is already open; other types may bring it
    // up.
    if (!m_screen.isOpen() && openType == 0) return;
    // The whole list first: a cut list changes nothing.
    std::vector<stGoldTouchMember> list;
    for (uint32_t i = 0; i < count; ++i) {
        stGoldTouchMember r;
        r.byType = s.readByte();
        r.nFacePhoto = s.readInt();
        r.UserId = s.readInt();
        readAbsentText(s, r.szName);
        if (s.isShort()) return;
        list.push_back(std::move(r));
    }
    // Keeps id and name in the order of the list, which is also the order of the seats, so
    // ViewInfoRole can go from a seat's tag to its member.
    for (const auto& r : list) m_Info.push_back({r.UserId, r.szName});
    // A new list starts a new round of the mine: no countdown of an earlier one holds the harvest.
    m_second = 0;
    hide(m_screen.window(), kRightPanel, 10008);
    // Makes sure the window stands before the panel is filled; the window is then fetched again
    // because the opening can fail.
    cornucopia_ClickBtn2();
    auto wnd = m_screen.window();
    if (!wnd) return;
    if (!luaIsUnlock(UNLOCK_TYPE_TYPE9)) {
        hide(wnd, kMiddlePanel, kOneTouch);
        hide(wnd, kMiddlePanel, kTenTouch);
        addLock(kMiddlePanel, "str3033", "str3036");
        if (!luaIsUnlock(UNLOCK_TYPE_TYPE7)) {
            if (auto b = find(wnd, kMoneyTreeBtn)) b->setIsVisible(false);
            addLock(kLeftPanel, "str3033", "str3036");
        }
    }
    // The button is hidden first, and only a row of type 1 with the hero's own id brings it back
    // in the loop below. A hero who is not first in the list sees the note instead.
    if (openType == 1) {
        if (auto b = mainButton(wnd, false)) b->setIsVisible(false);
        hide(wnd, kRightPanel, kDigitTag);
        hide(wnd, kRightPanel, kCallBtn);
        if (!list.empty() && list.front().UserId != heroId()) {
            if (auto note = child(wnd, kRightPanel, kNoteTag)) note->setIsVisible(true);
            hide(wnd, kRightPanel, 10017);
            hide(wnd, kRightPanel, 10026);
        }
    }
    NodePtr panel = find(wnd, kRightPanel);
    if (!panel) return;
    const ZUSize ps = panel->getContentSize();
    // Seat 0 is in the middle: 54 plus half of its width of 46 is 77, the centre of the panel. The
    // other four stand in the corners.
    const ZUPoint seatAt[] = {{54, 84}, {10, 40}, {10, 128}, {98, 40}, {98, 128}};
    if (!RES("img/new00002.png").empty())
        for (int i = 0; i < kSeatCount; ++i) {
            // Seats left from an earlier list are kept, since a second child under the same tag
            // could not be told from the first.
            if (panel->getChildByTag(kFirstSeat + i)) continue;
            auto seat = ZUButton::button();
            seat->setBackgroundImage(RES("img/new00002.png"));
            seat->setSelectedImage(RES("img/new00002.png"));
            seat->setContentSize(AUTO_SIZE(46, 46));
            seat->setPosition(AUTO_POS(seatAt[i].x, seatAt[i].y));
            panel->addChild(seat, 3, kFirstSeat + i);
        }
    (void)ps;
    for (size_t i = 0; i < list.size(); ++i) {
        const stGoldTouchMember& r = list[i];
        // Only the hero's own row of type 1 turns the panel into the owner's controls. Other rows
        // just fill a seat.
        if (r.byType == 1 && r.UserId == heroId()) {
            setText(wnd, kRightPanel, 10017, L("str5152"), color_lightgreen);
            hide(wnd, kRightPanel, 12217);
            setText(wnd, kRightPanel, 10026, L("str3061"));
            // An earlier list may already have changed the tag, so the harvest tag is tried first
            // and the opening tag second. From here on a click carries tag 2.
            auto b = mainButton(wnd, true);
            if (!b) b = mainButton(wnd, false);
            if (b) b->setTag(kHarvestTag);
            if (auto call = child<ZUButton>(wnd, kRightPanel, kCallBtn)) {
                call->setIsVisible(true);
                titled(*call, "str5149", 10, {0, 255, 0, 255});
                call->luaSetSelectorOnClicked(on<&CornucopiaModule::recruitmine>());
            }
            if (b) {
                b->setIsVisible(true);
                // From VIP 6 the click starts the countdown, whatever the number of members. Below
                // that, a full list of five harvests at once, and a shorter one asks first through
                // choose.
                if (vipLevel() >= 6) {
                    titled(*b, "str3413", 13, kWhite);
                    m_second = 0;
                    b->luaSetSelectorOnClicked(on<&CornucopiaModule::V_time>());
                } else {
                    hide(wnd, kRightPanel, kNoteTag);
                    if (list.size() == 5) {
                        titled(*b, "str3413", 13, kWhite);
                        // The same handler as for opening the mine, but the tag 2 set above sends
                        // it straight to harvest.
                        b->luaSetSelectorOnClicked(on<&CornucopiaModule::onHarvestBtnClick>());
                    } else {
                        titled(*b, "str3414", 13, kWhite);
                        b->luaSetSelectorOnClicked(on<&CornucopiaModule::choose>());
                    }
                }
            }
        }
        // Any member in the list uncovers the panel, so the seats can be seen even where unlock
        // type 10 is still closed. An empty list leaves the cover on.
        panel->removeChildByTag(kLockTag);
        // Rows after the fifth still count for the owner's controls above, but they have no seat
        // to fill.
        if (i >= static_cast<size_t>(kSeatCount)) continue;
        auto seat = at<ZUButton>(panel, kFirstSeat + static_cast<int>(i));
        if (!seat) continue;
        // The range check protects the index into kPortraits. A face outside 1 to 5 leaves the
        // seat without a portrait and without a click.
        if (r.nFacePhoto >= 1 && r.nFacePhoto <= 5) {
            const std::string face = "faceicon/" + std::to_string(kPortraits[r.nFacePhoto - 1]) + ".jp";
            if (auto img = addImageAt(*seat, face, 1, {5, 5}, {36, 36})) {
                img->setScale(0.66);
                seat->luaSetSelectorOnClicked(on<&CornucopiaModule::ViewInfoRole>());
            }
        }
        if (auto name = addLabel(*seat, r.szName, 8, 0, 3)) {
            name->setAnchorPoint({0.5, 0});
            name->setPosition(seat->getContentSize().width / 2, SY(3));
        }
    }
}

// The tag of the clicked button decides: 2 harvests, any other asks the server to open the mine.
void CornucopiaModule::onHarvestBtnClick(int tag) {
    if (tag == kHarvestTag) {
        harvest();
        return;
    }
    auto wnd = m_screen.window();
    // The button becomes the harvest button before the reply comes, but only when uses are left
    // and the hero has VIP 1 or level 60. With m_ntime 0 it keeps its tag, and the next click asks
    // to open again.
    if (m_ntime > 0 && (vipLevel() >= 1 || heroLevel() >= 60))
        if (auto b = mainButton(wnd, false)) b->setTag(kHarvestTag);
    Request(_MSG_MEETFAIRY, MSG_GOLDTOUCH_OPEN).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    SHOW_WAIT();
}

void CornucopiaModule::harvest() {
    auto wnd = m_screen.window();
    // The tag goes back to the opening one even if the countdown check below stops the request.
    if (auto b = mainButton(wnd, true)) b->setTag(kMainBtn);
    hide(wnd, kRightPanel, kCallBtn);
    if (m_second != 0) return;
    Request(_MSG_MEETFAIRY, kMsgHarvest).u16(0).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    SHOW_WAIT();
    // The seats are cleared as soon as the request is out, without waiting for the answer.
    removeSeats();
}

void CornucopiaModule::choose() {
    luashowConfirmationWindow(L("str5148"), WIN_YES_NO, [](bool yes) {
        // The module is fetched again when the answer comes, because the dialog may stay open for
        // a while and nothing is captured.
        if (auto* m = corn()) {
            if (yes) m->harvest();
            else ::cornucopia_ClickBtn();
        }
    });
}

void CornucopiaModule::V_time() {
    // A countdown that is already running is left alone, so the seconds are not counted twice.
    if (!m_countDown.running()) m_screen.every<&CornucopiaModule::cornucopia_setcount>(m_countDown, 1.0);
    auto wnd = m_screen.window();
    if (auto b = mainButton(wnd, true)) b->setIsVisible(false);
    hide(wnd, kRightPanel, kCallBtn);
}

void CornucopiaModule::cornucopia_setcount() {
    ++m_second;
    auto wnd = m_screen.window();
    auto digit = child<ZUImage>(wnd, kRightPanel, kDigitTag);
    if (m_second <= 5) {
        if (digit) {
            // The strip is read backwards: second 1 shows cell 5 at 15.9 x 5 = 79.5, and second 5
            // shows cell 1 at 15.9. The sixth call falls through to the harvest.
            const double cell = 6 - m_second;
            digit->setRealRect({{SX(kDigitWidth * cell), 0}, {SX(kDigitWidth), SY(kDigitHeight)}});
            digit->setIsVisible(true);
        }
        return;
    }
    m_countDown.cancel();
    // Any value but zero makes harvest return early, so no second harvest follows this one until a
    // new list or a close sets it back.
    m_second = 7;
    if (digit) digit->setIsVisible(false);
    V_mine();
}

// The harvest at the end of the countdown. It does not go through harvest, which would refuse
// because m_second is 7 by now, and it sends the same sub-action with a byte 1 instead of a 16-bit
// 0.
void CornucopiaModule::V_mine() {
    auto wnd = m_screen.window();
    if (auto b = mainButton(wnd, true)) {
        // Tag and click are put back while the button can still be found under the harvest tag.
        // applyMineInfo later finds it under the opening tag and shows it again.
        b->setTag(kMainBtn);
        b->luaSetSelectorOnClicked(on<&CornucopiaModule::onHarvestBtnClick>());
        b->setIsVisible(false);
    }
    Request(_MSG_MEETFAIRY, kMsgHarvest).u8(1).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    SHOW_WAIT();
    removeSeats();
}

// No wait sign is put up and nothing in the window changes, so the owner can press it again.
void CornucopiaModule::recruitmine() {
    Request(_MSG_MEETFAIRY, MSG_GOLDTOUCH_MEMBER_CALLED).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
}

void CornucopiaModule::ViewInfoRole(int tag) {
    // Seat tags start at 100, so tag 100 gives member 1 and tag 104 member 5. A seat without an
    // entry in m_Info does nothing, nor does the hero's own seat.
    const int index = tag - 99;
    if (index < 1 || static_cast<size_t>(index) > m_Info.size()) return;
    const Member& m = m_Info[static_cast<size_t>(index - 1)];
    if (m.UserId == heroId()) return;
    RankInterface::dailWindow(m.UserId, m.szName);
}
