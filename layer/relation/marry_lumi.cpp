/*
 * Shows the login popup and sends its claim. MarryLumi_ShowMarryLumiWnd asks for the state; the
 * reply reaches ReceData, which stores the claim flag and day count and then either builds the
 * popup or updates the open one from those two members. A press on the claim button checks the
 * stored flag, adapts or closes the popup by day count, and sends the claim. Closing the popup
 * forgets the flag but keeps the day count.
 */
#include "layer/relation/marry_lumi.h"

#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/relation/relation.h"

LAYER_MODULE_NAMED(relation::MarryLumi, "MarryLumi");

namespace relation {

namespace {

constexpr int kTopTag = 1, kLeftTag = 2, kRightTag = 3, kClaimTag = 101, kDayLineTag = 102, kCloseTag = 103;
constexpr int kLookOrdinary = 1, kLookGrey = 3;
constexpr uint32_t kFullDays = 7;
// Relative to the popup: the right panel's tag, then the claim button's. It has to follow
// kRightTag and kClaimTag.
constexpr TagPath kClaim{"3-101"};

MarryLumi* module() { return layerModule<MarryLumi>(); }

// Shared by creation and update, so a replaced line lands in the same place.
std::shared_ptr<ParsedNode> dayLine(uint32_t days) {
    auto line = getItemTextNode(formatTextKey("str20009", days), 0);
    line->setPosition(SX(170), SY(25));
    return line;
}

std::shared_ptr<ZUDragNode> panel(double w, double h) {
    auto p = ZUDragNode::node();
    p->setDragEnabled(false);
    p->setFrameType(ZUDragNode::EnumFrameTypeRound);
    p->setContentSize({SX(w), SY(h)});
    return p;
}

}  // namespace

void MarryLumi::load() {
    LAYER_NAME_IN(GIFTINFO_GET_LOGIN_AWARD, _MSG_GIFTINFO);
    if (Host* host = Host::current()) host->registerEntry("MarryLumi_ShowMarryLumiWnd", [] { MarryLumi_ShowMarryLumiWnd(); });
}

void MarryLumi::SendLoginAward() { Request(_MSG_GIFTINFO, GIFTINFO_LOGIN_AWARD).send(); }
void MarryLumi::SendGetAward() { Request(_MSG_GIFTINFO, GIFTINFO_GET_LOGIN_AWARD).send(); }

void MarryLumi::ReceData(ZUDataTransStream& s) {
    const uint8_t flag = static_cast<uint8_t>(s.readByte());
    const uint32_t days = s.readInt();
    // A cut reply leaves the stored flag and days untouched and opens nothing; only the busy
    // indicator is closed.
    if (s.isShort()) {
        CLOSE_WAIT();
        return;
    }
    // Both members are set before OpenMainWnd, because building and updating read them rather than
    // take arguments.
    bClickEnable = flag;
    m_nGetCount = days;
    OpenMainWnd();
    CLOSE_WAIT();
}

// An open popup is changed in place, so repeated replies do not stack popups.
void MarryLumi::OpenMainWnd() {
    if (NodePtr open = m_popup.node()) {
        UpdateWindow(*open);
        return;
    }
    m_popup.open<&MarryLumi::CreateMainWnd>(Max_Int);
}

std::shared_ptr<FrameWindow> MarryLumi::CreateMainWnd() {
    auto popup = FrameWindow::frameWnd();
    if (!popup) return nullptr;
    popup->setContentSize({SX(340), SY(300)});
    // The window's own close button and the outside click are both off, so that closing goes
    // through onCloseWnd, which also resets bClickEnable.
    popup->setCloseBtnVisible(false);
    popup->setOutSpaceClickClose(false);
    popup->setTag(kMarryLumiTag);
    auto frame = ZUDragNode::node();
    frame->setDragEnabled(false);
    frame->setFrameType(ZUDragNode::EnumFrameTyperedwindowstip);
    frame->setContentSize(popup->getContentSize());
    popup->addChild(frame, -1, 0);
    // The strip and its title image are drawn as a pair: if either resource is missing, neither
    // appears.
    if (!RES("kernal/redTop.pn").empty() && !RES("img/new00703.pn").empty()) {
        auto strip = addImageAt(*popup, "kernal/redTop.pn", 0, {0, 270}, {340, 30});
        if (strip) addImageAt(*strip, "img/new00703.pn", 0, {130, 2}, {80, 26});
    }
    if (!RES("kernal/close-normal.pn").empty() && !RES("kernal/close-selected.pn").empty()) {
        auto close = newCloseButton(kCloseTag, on<&MarryLumi::onCloseWnd>());
        close->setScale(0.7);
        close->setTouchRectScale(3);
        close->setPosition(SX(310), SY(272));
        popup->addChild(close, 2, kCloseTag);
    }
    auto top = panel(320, 60);
    top->setPosition(SX(10), SY(205));
    auto topText = getItemTextNode(L("str20006"), 0);
    topText->setPosition(SX(5), SY(5));
    top->addChild(topText);
    popup->addChild(top, 0, kTopTag);
    auto left = panel(140, 150);
    left->setPosition(SX(10), SY(50));
    if (!RES("PlotPhoto/5000010.pn").empty()) {
        auto photo = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
        photo->setBackgroundImage("PlotPhoto/5000010.pn");
        photo->setContentSize(left->getContentSize());
        photo->luaSetSelectorOnClicked(on<&MarryLumi::onPhotoClick>());
        left->addChild(photo, 0, 1);
    }
    popup->addChild(left, 0, kLeftTag);
    auto right = panel(170, 150);
    right->setPosition(SX(160), SY(50));
    addLabel(*right, L("str20003"), 13, 85, 135, color_orange);
    auto body = getItemTextNode(L("str20007"), 0);
    body->setPosition(SX(5), SY(45));
    right->addChild(body);
    // An empty flag counts as enabled; only a received 0 greys the button.
    const bool enabled = !bClickEnable || *bClickEnable != 0;
    auto claim = newButton(ZUButton::EnumBtnType9Atlas);
    claim->setButtonType(enabled ? kLookOrdinary : kLookGrey);
    claim->setIsTouchEnabled(enabled);
    // The title switches at seven days: 6 gives str20010, 7 gives str20008.
    claim->setTitle(L(m_nGetCount < kFullDays ? "str20010" : "str20008"));
    claim->setTitleFontSize(F(15));
    claim->setTitleColor(color_white);
    claim->setContentSize({SX(90), SY(30)});
    claim->setPosition(SX(40), SY(5));
    claim->luaSetSelectorOnClicked(on<&MarryLumi::onMarryLumi>());
    right->addChild(claim, 0, kClaimTag);
    popup->addChild(right, 0, kRightTag);
    if (auto box = addImageAt(*popup, "qiandao/new00745.pn", 0, {20, 10}, {40, 40})) box->setScale(0.5);
    popup->addChild(dayLine(m_nGetCount), 1, kDayLineTag);
    return popup;
}

void MarryLumi::UpdateWindow(ZUNode& popup) {
    // The old line goes first; otherwise two day lines with the same tag would lie on top of each
    // other.
    popup.removeChildByTag(kDayLineTag);
    popup.addChild(dayLine(m_nGetCount), 1, kDayLineTag);
    // An update only ever greys the claim button.
    if (bClickEnable && *bClickEnable == 0)
        if (auto claim = find<ZUButton>(&popup, kClaim)) {
            claim->setIsTouchEnabled(false);
            claim->setButtonType(kLookGrey);
        }
}

void MarryLumi::onCloseWnd() {
    m_popup.close();
    // An empty flag means no state is held. The next reply sets it again before the popup is
    // built.
    bClickEnable.reset();
}

// With the popup closed the whole block is skipped and the claim is sent without a look at the
// flag. With it open, flag 0 greys the button and sends nothing.
void MarryLumi::onMarryLumi(int) {
    if (auto claim = m_popup.find<ZUButton>(kClaim)) {
        if (bClickEnable && *bClickEnable == 0) {
            claim->setIsTouchEnabled(false);
            claim->setButtonType(kLookGrey);
            return;
        }
        // Up to 5 days the popup is left alone, at 6 the title changes and the popup stays, and at
        // 7 it closes as well. The claim below is sent in all three cases.
        if (m_nGetCount >= 6) claim->setTitle(L("str20008"));
        if (m_nGetCount > 6) onCloseWnd();
    }
    SendGetAward();
}

void MarryLumi::onPhotoClick(int) { ShowTipWnd(); }

// Adds a new tip on every call, as a child of the popup, so tips go away with it; an outside click
// closes a tip. Without an open popup there is nothing to attach to.
void MarryLumi::ShowTipWnd() {
    NodePtr popup = m_popup.node();
    if (!popup) return;
    auto tip = FrameWindow::frameWnd();
    if (!tip) return;
    tip->setContentSize({SX(155), SY(210)});
    tip->setCloseBtnVisible(false);
    tip->setOutSpaceClickClose(true);
    auto text = getItemTextNode(L("str20043"), 0);
    text->setPosition(SX(5), SY(5));
    tip->addChild(text);
    tip->setPosition(SX(200), SY(140));
    popup->addChild(tip, 3);
}

}  // namespace relation

void MarryLumi_ShowMarryLumiWnd() {
    if (auto* m = relation::module()) m->SendLoginAward();
}

// Entry for the gift-info dispatcher, with the stream placed after the sub-action. Without the
// module the reply is ignored.
void MarryLumi::ReceData(ZUDataTransStream& stream) {
    if (auto* m = relation::module()) m->ReceData(stream);
}
