/*
 * Runs a prize wheel: it collects the prize list and draw count from the server, builds the window
 * with its dial, and steps a light round the slots until it rests on the prize the server named. A
 * request for the info leads to one or more list parts, and the last part opens or refreshes the
 * window. Pressing start asks for a prize, and the reply starts the timer. From then on
 * UpdateCurSelectAward drives each step, while m_nState and m_fSpeed decide whether the wheel
 * gains speed, runs, slows or stops. Closing the window clears all of this state and cancels the
 * timer.
 */
#include "layer/lottery/revel.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/colors.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/lottery/lottery.h"
#include "layer/wing/wing.h"

#include <cmath>
#include <string>

LAYER_MODULE_NAMED(WingAndRevelModule, "WingAndRevel");

namespace {

// Can be null; the free functions and the tip panel's touch handler check it before use.
WingAndRevelModule* revel() { return layerModule<WingAndRevelModule>(); }

// Tags are looked up among the children of one parent, so 100 can be the dial in the window, the
// overlay in the dial and the name label in a slot. Within one parent they must differ: the start
// button's 33 stays clear of the slots, which count from 1.
constexpr int kDialTag = 100, kStartTag = 33, kOverlayTag = 100, kDrawsPanelTag = 51, kDrawsLabelTag = 11;
constexpr int kTicketTag = 101, kRulesTag = 102, kRulesPanelTag = 1000, kCloseTag = 104;
constexpr int kCountLabelTag = 101, kNameLabelTag = 100;
constexpr int kNormalLook = 1, kGreyLook = 3;
constexpr int64_t kOpenDay = 30;
constexpr uint32_t kMoney = 1;
constexpr double kSpeedLimit = 1.0, kSpeedUnit = 0.1;
constexpr TagPath kDrawsLabel{kDrawsPanelTag, kDrawsLabelTag};

// Slot positions on the dial, clockwise from the middle of the left side. The light visits them in
// this order, since entry 0 becomes tag 1, entry 1 becomes tag 2 and so on.
constexpr ZUPoint kRing[WingAndRevelModule::AWARD_NUM] = {{12, 110},  {38, 178}, {110, 205}, {178, 178},
                                                          {202, 110}, {178, 42}, {110, 14},  {38, 42}};

// Awards that bring their own picture and name and need no item record. The name is a text key, so
// it has to go through L() before it is shown.
struct FixedAward {
    uint32_t type;
    const char* icon;
    const char* name;
};
constexpr FixedAward kFixedAwards[] = {
    {1, "item/2001001.jp", "str6157"}, {4, "item/2001002.jp", "str5172"}, {5, "item/2001003.jp", "str0193"},
    {7, "item/2001008.jp", "str0138"}, {9, "item/2001005.jp", "str8158"}, {101, "item/2001006.jp", "str6156"},
};
// Null means that the prize is not one of the fixed kinds, and callers then turn to the item
// record.
const FixedAward* fixedAward(uint32_t type) {
    for (const FixedAward& a : kFixedAwards)
        if (a.type == type) return &a;
    return nullptr;
}
// A record whose id is 0 counts as no record, so callers need only one null check.
const ItemInfoRecord* itemOf(uint32_t type) {
    const ItemInfoRecord* r = itemRecordOf(type);
    return r && r->id != 0 ? r : nullptr;
}
// Speeds are kept to five decimals, as the steps of the model are.
double tidy(double v) { return std::round(v * 100000.0) / 100000.0; }

}  // namespace

// ---------------------------------------------------------------- the face

void WingAndRevel_Open30RevelDayWnd() {
    // Only sends the request. The window appears when the closing part of the reply has been read.
    if (auto* m = revel()) m->SendLotterDrawInfo();
}
void WingAndRevel_RecvRevelDayData(ZUDataTransStream& stream, uint32_t subAction) {
    if (auto* m = revel()) m->RecvRevelDayData(stream, subAction);
}
void WingAndRevel_Open24HourToGiveWingWnd() { GiveWing::OpenMainWnd(); }
// The stream is not read here; this and the reset below both have GiveWing read its data again.
void WingAndRevel_RecvWingsData(ZUDataTransStream*) { GiveWing::ReadLoadData(); }
void WingAndRevel_ResetWingsData() { GiveWing::ReadLoadData(); }

// ---------------------------------------------------------------- requests and replies

void WingAndRevelModule::load() {
    if (Host* host = Host::current()) {
        host->registerEntry("WingAndRevel_Open30RevelDayWnd", entry<&WingAndRevelModule::SendLotterDrawInfo>());
        host->registerEntry("WingAndRevel_Open24HourToGiveWingWnd", WingAndRevel_Open24HourToGiveWingWnd);
        host->registerEntry("WingAndRevel_ResetWingsData", WingAndRevel_ResetWingsData);
    }
}

void WingAndRevelModule::SendLotterDrawInfo() { Request(_MSG_GIFTINFO, GIFTINFO_LOTTERDRAWTIMES_INFO_BEGIN).send(); }
void WingAndRevelModule::SendAddDrawTimes() { Request(_MSG_GIFTINFO, GIFTINFO_ADD_LOTTERDRAWTIMES).send(); }
void WingAndRevelModule::SendDrawAward() { Request(_MSG_GIFTINFO, GIFTINFO_LOTTERDRAWTIMES_AWARD).send(); }

// Sorts the replies by sub-action. The info may come in several parts, and only the closing one
// opens the window.
void WingAndRevelModule::RecvRevelDayData(ZUDataTransStream& s, uint32_t subAction) {
    switch (subAction) {
        case GIFTINFO_ADD_LOTTERDRAWTIMES:
            // The server has confirmed the collected draw: it is added to the local count, and a
            // ticket button built later will be grey.
            m_bEnableClick = false;
            ++m_nLeftDrawTimes;
            UpdateWindow();
            return;
        case GIFTINFO_LOTTERDRAWTIMES_INFO_BEGIN: ReadLotterDrawTimes(s); return;
        case GIFTINFO_LOTTERDRAWTIMES_INFO_END:
            if (!ReadLotterDrawTimes(s)) return;  // a cut part opens nothing
            OpenMainWnd();
            // Marks the list as complete, so the next part to arrive starts a new list and is not
            // added to this one.
            m_bEndFlag = true;
            return;
        case GIFTINFO_LOTTERDRAWTIMES_AWARD: {
            // Filled locally and stored only when whole, so a cut reply leaves m_stDrawItem as it
            // was.
            DrawItem item;
            item.usAwardType = s.readByte();
            item.idItemType = s.readInt();
            item.nNum = s.readInt();
            if (s.isShort()) return;
            // A prize that comes after the window closed starts nothing.
            if (!window()) return;
            m_stDrawItem = item;
            LotterDrawAction();
            return;
        }
        default: return;
    }
}

// Reads one part: a flag byte, the draws left, the days and a prize list. Nothing in the module
// changes until the whole part has proved readable; false means that it was dropped.
bool WingAndRevelModule::ReadLotterDrawTimes(ZUDataTransStream& s) {
    const uint32_t collectable = s.readByte();
    const uint32_t left = s.readInt();
    const uint32_t days = s.readInt();
    if (s.isShort()) return false;
    auto prizes = readWholeList<stRechargeItem>(s);
    if (!prizes) return false;
    // The first part after a complete list clears the old prizes. Two parts of four prizes thus
    // give eight, and the next request begins again from none.
    if (m_bEndFlag) {
        m_stAwardItem.clear();
        m_bEndFlag = false;
    }
    // Collecting ends once 30 days are reached, whatever the flag byte says: a flag of 1 with 29
    // days allows it, with 30 it does not.
    m_bEnableClick = collectable == 1 && days < kOpenDay;
    m_nLeftDrawTimes = left;
    m_nLeftTime = days;
    m_stAwardItem.insert(m_stAwardItem.end(), prizes->begin(), prizes->end());
    return true;
}

// Runs when the prize arrives. The draw is taken off the local count here, because the prize reply
// brings no new count, and UpdateSpeed starts the timer through rearm.
void WingAndRevelModule::LotterDrawAction() {
    --m_nLeftDrawTimes;
    UpdateSpeed();
    UpdateWindow();
}

// ---------------------------------------------------------------- window

NodePtr WingAndRevelModule::window() const { return m_wnd.node(); }

// Null when the window is closed or its face picture could not be made, in which case there are no
// slots either.
NodePtr WingAndRevelModule::dial() const {
    NodePtr wnd = window();
    return wnd ? wnd->getChildByTag(kDialTag) : nullptr;
}

// An open window is refreshed in place, so a list that arrives during a spin leaves the dial and
// its light alone.
void WingAndRevelModule::OpenMainWnd() {
    if (window()) {
        UpdateWindow();
        initControl();
        return;
    }
    // The slots are filled after the window is open, since initControl finds them through it.
    if (m_wnd.open<&WingAndRevelModule::CreateMainWnd>(0)) initControl();
}

// Builds the frame from the values of the last info reply. Prize pictures and labels are left to
// initControl, which also serves later refreshes.
NodePtr WingAndRevelModule::CreateMainWnd() {
    auto wnd = FrameWindow::frameWnd();
    if (!wnd) return nullptr;
    wnd->setTag(kRevelWndTag);
    wnd->setContentSize({SX(310), SY(310)});
    wnd->setAnchorPoint({0.5, 0.5});
    wnd->setPosition(WIN_CENTER());
    wnd->setCloseBtnVisible(false);
    // A tap outside must not close the window, as that would go round the question onCloseWnd asks
    // during a spin.
    wnd->setOutSpaceClickClose(false);
    wnd->addChild(newPanel(0, 310, 310, ZUDragNode::EnumFrameTyperedwindowstip), -1);

    auto close = newCloseButton(kCloseTag, on<&WingAndRevelModule::onCloseWnd>());
    close->setScale(0.7);
    close->setTouchRectScale(4);
    close->setAnchorPoint({1, 1});
    close->setPosition(SX(310), SY(310));
    wnd->addChild(close, 10, kCloseTag);
    if (auto top = NewImageNode("kernal/redTop.pn")) {
        if (auto title = NewImageNode("img/new00703.pn")) {
            title->setAnchorPoint({0.5, 0.5});
            title->setPosition(top->getContentSize().width / 2, top->getContentSize().height / 2);
            top->addChild(title);
        }
        top->setAnchorPoint({0.5, 0.5});
        top->setPosition(SX(155), SY(310));
        wnd->addChild(top, 5);
    }

    if (auto face = NewImageNode("qiandao/new00748.pn")) {
        face->setAnchorPoint({0.5, 0.5});
        face->setPosition(SX(155), SY(155));
        wnd->addChild(face, 1, kDialTag);
        // Bounded by both the list and the ring: a short list leaves places without a button, and
        // prizes beyond the ring get none.
        for (size_t i = 0; i < m_stAwardItem.size() && i < AWARD_NUM; ++i) {
            auto slot = ZUButton::button();
            slot->setBackgroundImage(RES("img/new00002.pn"));
            slot->setSelectedImage(RES("img/new00003.pn"));
            slot->setContentSize(AUTO_SIZE(46, 46));
            slot->setPosition(AUTO_POS(kRing[i].x, kRing[i].y));
            slot->luaSetSelectorOnClicked(on<&WingAndRevelModule::onBtnAwardClick>());
            // The tag is the list index plus one. The light, the tap handler and the prize search
            // all count slots this way.
            face->addChild(slot, 1, static_cast<int>(i) + 1);
        }
        auto start = ZUButton::button();
        start->setContentSize(AUTO_SIZE(50, 50));
        start->setAnchorPoint({0.5, 0.5});
        start->setPosition({face->getContentSize().width / 2, face->getContentSize().height / 2});
        // Before day 30 the start button gets no handler and shows the days still missing: after
        // 12 days that is 30 - 12 = 18.
        if (m_nLeftTime >= kOpenDay) {
            start->setTitleImage(RES("qiandao/new00747.pn"));
            start->luaSetSelectorOnClicked(on<&WingAndRevelModule::onBtnStart>());
        } else if (auto lock = getItemTextNode(formatTextKey("str20017", kOpenDay - m_nLeftTime), 0, F(13))) {
            lock->setAnchorPoint({0.5, 0.5});
            lock->setPosition(AUTO_POS(25, 25));
            start->addChild(lock);
        }
        face->addChild(start, 2, kStartTag);
        // A touch area over the whole dial, above the slots and the start button. It is shown only
        // while the wheel may be stopped, so a tap anywhere on the dial then means stop.
        auto overlay = newTouchArea(0, 0, kOverlayTag, on<&WingAndRevelModule::onBtnStop>());
        overlay->setContentSize(face->getContentSize());
        overlay->setIsVisible(false);
        face->addChild(overlay, 3, kOverlayTag);
    }

    auto panel = newPanel(kDrawsPanelTag, 80, 20, 2);
    panel->setPosition(AUTO_POS(5, 5));
    addLabel(*panel, formatTextKey("str20015", m_nLeftDrawTimes), 12, 4, 3, getColorGreen(), kDrawsLabelTag);
    wnd->addChild(panel, 2, kDrawsPanelTag);

    // The ticket button exists only while draws are still being collected; from day 30 on the
    // start button takes over.
    if (m_nLeftTime < kOpenDay) {
        auto ticket = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        ticket->setContentSize(AUTO_SIZE(70, 26));
        ticket->setAnchorPoint({0.5, 0});
        ticket->setPosition(AUTO_POS(155, 5));
        ticket->setTitle(L("str20013"));
        // With no info yet the value is absent and counts as not collectable. The grey button
        // still answers a tap, with the tip about tomorrow.
        const bool collectable = m_bEnableClick.value_or(false);
        ticket->setButtonType(collectable ? kNormalLook : kGreyLook);
        if (collectable) ticket->luaSetSelectorOnClicked(on<&WingAndRevelModule::onBtnGetGift>());
        else ticket->luaSetSelectorOnClicked(on<&WingAndRevelModule::ShowTomorrowTip>());
        wnd->addChild(ticket, 2, kTicketTag);
    }
    auto rules = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    rules->setContentSize(AUTO_SIZE(70, 26));
    rules->setAnchorPoint({1, 0});
    rules->setPosition(AUTO_POS(300, 5));
    rules->setTitle(L("str20003"));
    rules->luaSetSelectorOnClicked(on<&WingAndRevelModule::onBtnGetGift>());
    wnd->addChild(rules, 2, kRulesTag);
    if (auto text = getItemTextNode(L("str20052"), 0, F(10))) {
        text->setPosition(AUTO_POS(5, 25));
        wnd->addChild(text, 2);
    }
    return wnd;
}

// Fills the slots from the prize list. It runs again on each refresh, so labels that already exist
// get new text and are not added a second time.
void WingAndRevelModule::initControl() {
    NodePtr face = dial();
    if (!face) return;
    for (int i = 1; i <= AWARD_NUM && static_cast<size_t>(i) <= m_stAwardItem.size(); ++i) {
        auto slot = at<ZUButton>(face, i);
        if (!slot) continue;
        const stRechargeItem& r = m_stAwardItem[i - 1];
        const FixedAward* fixed = fixedAward(r.usAwardType);
        const ItemInfoRecord* item = itemOf(r.idItemType);
        // The fixed picture wins over the item's own, and a prize with neither gets the
        // placeholder.
        const std::string icon = fixed ? fixed->icon : (item ? "item/" + std::to_string(item->icon) + ".jp" : "img/ItemTemp.pn");
        const std::string& path = RES(icon);
        if (path.empty()) continue;
        slot->setTitleImage(path);
        // Money is shortened by tenThousands to fit the slot; the other kinds show their plain
        // number.
        const std::string count = r.usAwardType == kMoney ? lottery_parts::tenThousands(r.nNum) : std::to_string(r.nNum);
        if (NodePtr label = find(slot, kCountLabelTag)) setLabel(label, count);
        else {
            auto l = addLabel(*slot, count, 9, 41, 5, std::nullopt, kCountLabelTag);
            l->setAnchorPoint({1, 0});
        }
        if (item) {
            if (NodePtr label = find(slot, kNameLabelTag)) setLabel(label, item->name);
            else {
                auto l = addLabel(*slot, item->name, 8, 23, 0, colorSkyBlue(), kNameLabelTag);
                l->setAnchorPoint({0.5, 1});
            }
        }
    }
}

// Refreshes only the number of draws left, and does nothing while the window is closed.
void WingAndRevelModule::UpdateWindow() {
    NodePtr wnd = window();
    if (!wnd) return;
    setLabel(wnd, kDrawsLabel, formatTextKey("str20015", m_nLeftDrawTimes));
}

// Serves both the rules button and the ticket button, told apart by tag.
void WingAndRevelModule::onBtnGetGift(int tag) {
    if (tag == kRulesTag) {
        ShowTipWnd();
        return;
    }
    NodePtr wnd = window();
    auto ticket = wnd ? at<ZUButton>(wnd, kTicketTag) : nullptr;
    if (ticket) {
        // The button turns grey and changes its handler before the request goes out, so a second
        // tap shows the tip and sends nothing. The count itself rises only with the reply.
        ticket->setButtonType(kGreyLook);
        ticket->setTitle(L("str0344"));
        ticket->setTitleColor(getColorGray());
        ticket->setTitleFontSize(F(13));
        ticket->luaSetSelectorOnClicked(on<&WingAndRevelModule::ShowTomorrowTip>());
    }
    SendAddDrawTimes();
}

void WingAndRevelModule::ShowTomorrowTip() { showMessage(L("str20031")); }

void WingAndRevelModule::ShowTipWnd() {
    NodePtr wnd = window();
    // One rules panel at a time: a further press while it is up does nothing.
    if (!wnd || wnd->getChildByTag(kRulesPanelTag)) return;
    auto panel = FrameWindow::frameWnd();
    panel->setContentSize({SX(300), SY(170)});
    panel->setAnchorPoint({0.5, 0.5});
    panel->setPosition({wnd->getContentSize().width / 2, wnd->getContentSize().height / 2});
    panel->setCloseBtnVisible(false);
    if (auto text = getItemTextNode(L("str20014"), 0, F(11))) {
        text->setPerWidthAndHeight(0, 15);
        text->setAnchorPoint({0.5, 0.5});
        text->setPosition({SX(150), SY(85)});
        panel->addChild(text);
    }
    // Looks up the module and the window at the moment of the touch and holds no pointer to
    // either.
    panel->luaSetSelectorOnTouch([] {
        if (auto* m = revel())
            if (NodePtr w = m->window()) w->removeChildByTag(kRulesPanelTag, true);
    });
    wnd->addChild(panel, 20, kRulesPanelTag);
}

// The bounds check matters after a restart, when the list is empty until the reply comes while the
// slot buttons are still on the dial.
void WingAndRevelModule::onBtnAwardClick(int slot) {
    if (slot < 1 || slot > AWARD_NUM || static_cast<size_t>(slot) > m_stAwardItem.size()) return;
    const stRechargeItem& r = m_stAwardItem[slot - 1];
    if (fixedAward(r.usAwardType)) luaShowTipCpp(r.usAwardType, static_cast<uint32_t>(r.nNum));
    else showTip(r.idItemType);
}

// Asks for the prize and readies the dial; the light does not move yet. The first step waits for
// the reply, which starts the timer.
void WingAndRevelModule::onBtnStart() {
    if (m_nLeftDrawTimes <= 0) {
        showMessage(L("str20019"));
        return;
    }
    // A state that is already set is kept, so a stop that was asked for is not turned back into
    // speeding up.
    if (!m_nState) m_nState = Accelerate;
    // With a prize already in hand no second one is asked for. LotterDrawRestart clears the old
    // prize first for this reason.
    if (!m_stDrawItem) SendDrawAward();
    NodePtr face = dial();
    if (!face) return;
    if (NodePtr overlay = find(face, kOverlayTag)) overlay->setIsVisible(true);
    if (auto start = at<ZUButton>(face, kStartTag)) {
        // The button stays off for the whole spin; GetDrawAward or the end of a lost spin turns it
        // on again.
        start->setIsTouchEnabled(false);
        start->setTitleImage(RES("qiandao/new00752.pn"));
    }
}

// Only notes the wish to stop. The wheel reacts at a later step, when the light reaches the prize.
// The overlay is hidden first, so one spin takes one stop.
void WingAndRevelModule::onBtnStop() {
    NodePtr face = dial();
    if (face)
        if (NodePtr overlay = find(face, kOverlayTag)) overlay->setIsVisible(false);
    // May be set before the prize has come. The timer then starts at speed 0, one slot per
    // interval of 1.0, and the wheel halts as soon as the light reaches the prize.
    m_nState = StopAsked;
    if (auto start = face ? at<ZUButton>(face, kStartTag) : nullptr) {
        start->setTitle("");
        start->setTitleFontSize(F(13));
    }
}

// The start button's handler after a finished spin: it clears what that spin left behind, asks for
// fresh info and starts the next one.
void WingAndRevelModule::LotterDrawRestart() {
    NodePtr face = dial();
    if (auto start = face ? at<ZUButton>(face, kStartTag) : nullptr) {
        start->luaSetSelectorOnClicked(on<&WingAndRevelModule::onBtnStart>());
        start->setTitleImage(RES("qiandao/new00747.pn"));
    }
    // The lit slot has to be darkened before the index is set to 0 below, since the index is what
    // finds it.
    if (auto lit = face ? at<ZUButton>(face, m_nIndexItem) : nullptr)
        lit->setBackgroundImage(RES("img/new00002.pn"));
    m_stDrawItem.reset();
    m_stAwardItem.clear();
    // m_nLeftDrawTimes is left out of the reset on purpose of order: onBtnStart below checks it
    // before the fresh info can arrive.
    m_fSpeed = 0;
    m_nState.reset();
    m_nIndexItem = m_nIndexPreItem = m_nTimerNum = 0;
    m_nLostSteps = 0;
    SendLotterDrawInfo();
    // If no draws are left this only shows the message. The button then already has its normal
    // picture and the plain start handler back.
    onBtnStart();
}

// A running timer means that a prize is already known but not yet announced, so the player is
// asked first.
void WingAndRevelModule::onCloseWnd() {
    if (m_drawAction.running()) {
        luashowConfirmationWindow(L("str20018"), WIN_YES_NO, on<&WingAndRevelModule::OnConfirmReturn>());
        return;
    }
    removeWindow();
}

void WingAndRevelModule::OnConfirmReturn(int button) {
    if (button != WIN_YES) return;
    // Has to run before removeWindow, whose init() clears the prize, the list and the count that
    // the message is made from.
    GetDrawAward();
    removeWindow();
}

// The timer is cancelled in init() before the window goes, so no step runs on a closing dial.
void WingAndRevelModule::removeWindow() {
    init();
    m_wnd.close();
}

// Puts every value of the spin and of the info reply back to empty, so the next opening depends on
// a new reply alone.
void WingAndRevelModule::init() {
    m_bEnableClick.reset();
    m_nLeftDrawTimes = m_nLeftTime = 0;
    m_bEndFlag = false;
    m_stAwardItem.clear();
    m_stDrawItem.reset();
    m_fSpeed = 0;
    m_nState.reset();
    m_nIndexPreItem = m_nIndexItem = m_nTimerNum = 0;
    m_nLostSteps = 0;
    // The window is an overlay, which owns no timer: its reset stops the steps.
    m_drawAction.cancel();
}

// ---------------------------------------------------------------- spin

void WingAndRevelModule::rearm() {
    const double interval = tidy(kSpeedLimit - m_fSpeed);
    if (m_drawAction.running()) m_drawAction.rearm(interval);
    else m_drawAction.start(on<&WingAndRevelModule::UpdateCurSelectAward>(), interval);
}

// Moves the speed by one notch. Speeding up runs 0.4, 0.6, 0.8, 0.9 and then by 0.01 up to 0.99.
// Slowing from 0.99 runs by 0.02 down to 0.91, then 0.89999, 0.59999, 0.29999 and 0. Steady and
// StopAsked leave the speed alone.
void WingAndRevelModule::UpdateSpeed() {
    const double top = kSpeedLimit - kSpeedUnit;  // 0.9
    // Lifts a standing wheel to 0.2, and the step below adds 0.2 more, so the first interval is
    // 0.6.
    if (m_nState == Accelerate && m_fSpeed < 2 * kSpeedUnit) m_fSpeed = 2 * kSpeedUnit;
    if (m_nState == Accelerate || m_nState == Decelerate) {
        // The small margin keeps a speed that stands for 0.9 out of the coarse steps despite
        // rounding.
        if (m_fSpeed < top - 1e-9) {
            m_fSpeed = m_nState == Accelerate ? std::min(top, m_fSpeed + 2 * kSpeedUnit) : std::max(0.0, m_fSpeed - 3 * kSpeedUnit);
        } else if (m_nState == Accelerate) {
            m_fSpeed = tidy(m_fSpeed + kSpeedUnit / 10);
            // The speed must stay below 1.0, where the interval would be 0. It is held at 0.99 and
            // the wheel counts as steady.
            if (m_fSpeed >= kSpeedLimit - 1e-9) {
                m_fSpeed = 0.99;
                m_nState = Steady;
            }
        } else {
            m_fSpeed = tidy(m_fSpeed - kSpeedUnit / 5);
            // Sets the speed just under 0.9, so the next call takes the coarse branch and drops by
            // 0.3.
            if (m_fSpeed < top - 1e-9) m_fSpeed = top - 0.00001;
        }
        m_fSpeed = tidy(m_fSpeed);
    }
    // In the steady state the timer already runs at the interval of 0.01 and is left undisturbed.
    if (m_nState != Steady) rearm();
}

// Gives the slot number of the drawn prize, counted from 1 like the tags, or nothing when no prize
// is known or none in the list matches. The first match wins.
std::optional<int> WingAndRevelModule::GetIndexByIDType() const {
    if (!m_stDrawItem) return std::nullopt;
    for (size_t i = 0; i < m_stAwardItem.size(); ++i) {
        const stRechargeItem& r = m_stAwardItem[i];
        // An item is matched by its id alone. With an id of 0 the award type and the amount must
        // both agree, which tells two money prizes of different size apart.
        if (m_stDrawItem->idItemType != 0 ? r.idItemType == m_stDrawItem->idItemType
                                          : r.usAwardType == m_stDrawItem->usAwardType &&
                                                static_cast<uint32_t>(r.nNum) == m_stDrawItem->nNum)
            return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

// One step of the light: move on, swap the pictures, adjust the speed, then see whether the wheel
// may stop here. The order matters, because the stop test uses the speed just set.
void WingAndRevelModule::UpdateCurSelectAward() {
    m_nIndexPreItem = m_nIndexItem;
    // Slots count from 1 to AWARD_NUM, so the one after the last is 1; index 0 means that nothing
    // is lit yet.
    m_nIndexItem = m_nIndexItem + 1 > AWARD_NUM ? 1 : m_nIndexItem + 1;
    NodePtr face = dial();
    auto current = face ? find<ZUButton>(face, m_nIndexItem) : nullptr;
    // Without the dial or this slot's button the step ends before speed or stopping is considered.
    if (!current) return;
    current->setBackgroundImage(RES("img/new00003.pn"));
    if (m_nIndexPreItem != 0)
        if (auto before = find<ZUButton>(face, m_nIndexPreItem))
            before->setBackgroundImage(RES("img/new00002.pn"));
    // While the question about closing is on screen the light keeps moving, but speed, lost steps
    // and stopping are frozen, so the prize is not announced behind it.
    const bool dialog = confirmationShown();
    // The speed changes once per quarter turn, which with eight slots is every second step. At
    // speed 0 it is no longer touched, and the light goes on at an interval of 1.0 until it meets
    // the prize.
    if (!dialog && m_fSpeed != 0 && ++m_nTimerNum >= AWARD_NUM / 4) {
        UpdateSpeed();
        m_nTimerNum = 0;
    }
    const std::optional<int> prize = GetIndexByIDType();
    if (!prize && !dialog && (m_nState == Decelerate || m_nState == StopAsked)) {
        // The prize stands on no slot: one more full turn, then the wheel stops without a word.
        if (++m_nLostSteps >= AWARD_NUM) {
            m_drawAction.cancel();
            if (NodePtr overlay = find(face, kOverlayTag)) overlay->setIsVisible(false);
            if (auto start = at<ZUButton>(face, kStartTag)) {
                start->luaSetSelectorOnClicked(on<&WingAndRevelModule::LotterDrawRestart>());
                start->setTitleImage(RES("qiandao/new00747.pn"));
                start->setIsTouchEnabled(true);
            }
            // With the state cleared and the handler set to a restart, the next press begins a
            // fresh draw.
            m_nState.reset();
        }
        return;
    }
    // The exact test for 0 holds because slowing down clamps the speed there. An absent prize
    // equals no index, so this cannot match without one.
    if (m_nState == Decelerate && m_fSpeed == 0 && prize == m_nIndexItem && !dialog) {
        m_drawAction.cancel();
        GetDrawAward();
    } else if (m_nState == StopAsked && prize == m_nIndexItem && !dialog) {
        // Slow enough to halt at once: a stop asked for at 0.4 ends on the prize the first time
        // the light reaches it.
        if (m_fSpeed <= 0.5 + 1e-9) {
            m_drawAction.cancel();
            GetDrawAward();
        } else {
            // Too fast to halt, so the wheel starts to slow from the prize slot and ends on it in
            // a later round.
            m_nState = Decelerate;
        }
    }
}

// Announces the prize and readies the start button for another round. It sends nothing to the
// server and also serves a close confirmed in mid-spin.
void WingAndRevelModule::GetDrawAward() {
    const std::optional<int> prize = GetIndexByIDType();
    // Without a prize, or with one that stands on no slot, there is no message and the button
    // stays as it is.
    if (!prize || !m_stDrawItem) return;
    NodePtr face = dial();
    if (face)
        if (NodePtr overlay = find(face, kOverlayTag)) overlay->setIsVisible(false);
    std::string name, count = "*4" + std::to_string(m_stDrawItem->nNum);
    if (const FixedAward* fixed = fixedAward(m_stDrawItem->usAwardType)) name = L(fixed->name);
    else if (const ItemInfoRecord* item = itemOf(m_stDrawItem->idItemType)) {
        name = item->name;
        // An item is announced as one piece, whatever number came with it; fixed awards keep their
        // amount.
        count = "X1";
    }
    showMessage(formatTextKey("str20032", "*6" + name + count + "*0", m_nLeftDrawTimes));
    if (auto start = face ? at<ZUButton>(face, kStartTag) : nullptr) {
        // The next press has to go through the restart, as the old prize is still stored and would
        // keep onBtnStart from asking for a new one.
        start->luaSetSelectorOnClicked(on<&WingAndRevelModule::LotterDrawRestart>());
        start->setTitleImage(RES("qiandao/new00747.pn"));
        start->setIsTouchEnabled(true);
    }
    m_nState.reset();
}
