/*
 * Trades the player's whole stock of one bag item for a reward in a small window. A press on the
 * offer button counts the bag and asks for confirmation, the request carries the count, and the
 * reply stores the reward, plays an animation and, when that completes, puts a reward button in
 * its place. The handlers share two values, the last count in m_nNum and the last reward in
 * m_stItemAward, and find their nodes again by tag instead of keeping pointers. Replies of the
 * same message type are also passed to cornucopia_mine.
 */
#include "layer/daily/fairy.h"

#include "layer/daily/daily.h"

#include "host/game/bag.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/lottery/lottery.h"

#include <string>

LAYER_MODULE(NewFairy);

namespace {

// Larger than a signed 32-bit integer can hold, so ids compared with it must stay unsigned.
constexpr uint32_t kJewel = 3901000001;
constexpr uint32_t kSendReward = 2;  // MSG_MEETFAIRYACTION_SENDREWARD
constexpr int kOfferTag = 11, kRulesTag = 12, kAwardTag = 55, kAnimationTag = 1033, kPanelTag = 1000;
constexpr int kAnimation = 1033;
constexpr int kButtonLook = 1;
constexpr ZUSize kWindow{380, 318};
constexpr ZUSize kPanel{250, 150};
// These paths repeat the tags 55, 1033 and 1000 as text. Change a tag and its path together, or
// find() misses the node and old rewards or panels are no longer removed.
constexpr TagPath kAwardButton{"55"};
constexpr TagPath kAnimationNode{"1033"};
constexpr TagPath kPanel_{"1000"};

struct AwardPicture {
    uint32_t code;
    const char* picture;
};
constexpr AwardPicture kAwardPictures[] = {
    {1, "img/2001001.png"}, {4, "img/2001002.png"}, {5, "img/2001003.png"},
    {7, "img/2001008.png"}, {9, "img/2001005.png"}, {101, "img/2001006.png"},
};

// The fixed codes win over the item table: 101 gives its own picture without a lookup. Other types
// use the icon number of their item record, and a type without a usable record gets the
// placeholder picture.
std::string awardPicture(uint32_t type) {
    for (const AwardPicture& p : kAwardPictures)
        if (p.code == type) return p.picture;
    if (const ItemInfoRecord* item = itemRecordOf(type); item && item->id != 0)
        return "item/" + std::to_string(item->icon) + ".jp";
    return "img/ItemTemp.pn";
}

// The reward point, 64 right of and 6 above the window's centre.
ZUPoint rewardPoint() { return {SX(kWindow.width / 2 + 64), SY(kWindow.height / 2 + 6)}; }

// Adds up the amounts of all matching stacks, so stacks of 5, 5 and 2 count as 12. Without a bag
// the result is 0, which callers treat as having none.
uint32_t countJewels() {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    if (!bag) return 0;
    uint32_t sum = 0;
    for (size_t i = 0; i < bag->ItemSize(); ++i)
        if (const BagItem* item = bag->getItemInfo(i); item && item->getIdType() == kJewel) sum += item->getAmount();
    return sum;
}

// A picture whose path comes back empty is left out, and the button is still made with its tag.
std::shared_ptr<ZUButton> newPictureButton(const char* normal, const char* pressed, int tag) {
    auto button = ZUButton::button(kButtonLook);
    const std::string& n = RES(normal);
    const std::string& p = RES(pressed);
    if (!n.empty()) button->setBackgroundImage(n);
    if (!p.empty()) button->setSelectedImage(p);
    button->setTag(tag);
    return button;
}

}  // namespace

void NewFairy_OpenNewFairyWnd() {
    sanlogin_del();
    if (auto* m = layerModule<NewFairy>()) m->OpenMainWnd();
}

// Recounts on each call, so asking for the caption also refreshes m_nNum. A missing module gives
// the same caption as an empty stock.
std::string NewFairy_GetMainInterfaceTitle() {
    auto* m = layerModule<NewFairy>();
    if (!m) return L("str20028");
    m->init();
    return L(m->m_nNum == 0 ? "str20028" : "str20033");
}

void NewFairy::load() {
    if (auto* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&NewFairy::RecvData>(), _MSG_MEETFAIRY);
}

// m_nNum is a snapshot, not a live count; it has to be taken again wherever the bag may have
// changed.
void NewFairy::init() { m_nNum = countJewels(); }

std::shared_ptr<ZUWindow> NewFairy::OpenMainWnd() {
    if (m_screen.open<&NewFairy::CreateMainWnd>(Screen::How::Frameless)) init();
    return m_screen.window();
}

std::shared_ptr<ZUWindow> NewFairy::CreateMainWnd() {
    auto wnd = ZUWindow::window();
    if (!wnd) return nullptr;
    wnd->setTag(m_screen.tag());
    wnd->setContentSize({SX(kWindow.width), SY(kWindow.height)});
    wnd->setAnchorPoint(ANCHOR_CENTER);
    wnd->setPosition(WIN_CENTER().x, WIN_CENTER().y);
    const ZUSize size = wnd->getContentSize();
    if (const std::string& back = RES("img/new00302.pn"); !back.empty()) {
        auto image = ZUImage::imageWithFile(back);
        image->setAnchorPoint(ANCHOR_CENTER);
        image->setPosition(size.width / 2, size.height / 2);
        wnd->addChild(image);
    }
    // Anchored by its own top right corner, so the scaled button stays inside the window's corner.
    auto close = newCloseButton(0, on<&NewFairy::onCloseWnd>());
    close->setScale(0.7);
    close->setAnchorPoint({1, 1});
    close->setPosition(size.width, size.height);
    wnd->addChild(close, 1);
    auto rules = newPictureButton("img/new00264.pn", "img/new00265.pn", kRulesTag);
    rules->setAnchorPoint(ANCHOR_CENTER);
    rules->setPosition(size.width / 2 - SX(64), SY(40));
    rules->luaSetSelectorOnClicked(on<&NewFairy::onBtnClick>());
    wnd->addChild(rules, 1, kRulesTag);
    auto offer = newPictureButton("img/new00300.pn", "img/new00301.pn", kOfferTag);
    offer->setAnchorPoint(ANCHOR_CENTER);
    // Both buttons sit 64 from the middle: with a width of 380 that is 126 and 254. rewardPoint()
    // uses the same 254, so the reward appears straight above this button.
    offer->setPosition(size.width / 2 + SX(64), SY(40));
    offer->luaSetSelectorOnClicked(on<&NewFairy::onBtnClick>());
    wnd->addChild(offer, 1, kOfferTag);
    // Darkens the screen behind the window. It covers the whole screen only because the window
    // itself is centred there, and as a child at depth -1 it lies under the other parts and goes
    // away with the window.
    auto veil = ZUNode::node();
    veil->setContentSize(WIN_SIZE());
    veil->setBackgroundColor({0, 0, 0, 220});
    veil->setAnchorPoint(ANCHOR_CENTER);
    veil->setPosition(size.width / 2, size.height / 2);
    wnd->addChild(veil, -1);
    return wnd;
}

void NewFairy::onCloseWnd() { m_screen.close(); }

void NewFairy::onBtnClick(int tag) {
    if (tag == kRulesTag) {
        ShowTipWnd();
        return;
    }
    if (tag != kOfferTag) return;
    // The window may have been open for a while, so the stock is counted again before it is tested
    // and quoted in the question.
    init();
    if (m_nNum == 0) {
        showMessage(L("str20024"));
        return;
    }
    luashowConfirmationWindow(formatTextKey("str20026", m_nNum), WIN_YES_NO, on<&NewFairy::ConfirmWndReturn>());
}

// Only button 1 goes ahead. The reward still on show is taken away then, to leave the place free
// for the next one.
void NewFairy::ConfirmWndReturn(int button) {
    if (button != 1) return;
    SendJewel();
    if (auto award = m_screen.find(kAwardButton)) award->removeFromParentAndCleanup(true);
}

// The local count is not reduced here; RecvData counts the bag again when the reward arrives.
void NewFairy::SendJewel() {
    Request request(_MSG_MEETFAIRY, kSendReward);
    if (!request) return;
    request.u32(m_nNum).u8(0).send(true);
}

void NewFairy::RecvData() {
    // Comes before the stream is checked, so the wait ends even when there is nothing to read.
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t action = readSubAction(*s);
    if (action == kSendReward) {
        ReadJewel(*s);
        init();
        // A reward cut short changes nothing on screen.
        if (!s->isShort()) ShowAward();
    }
    // Called for every action, the reward too. Moved into the condition below, it would be skipped
    // for kSendReward by the short circuit.
    const bool mine = cornucopia_mine(action, s);
    if (action != kSendReward && !mine && !s->isShort()) subActionNotHandled();
}

// Both numbers are read before the check, so a message cut after the type leaves the previous
// reward whole instead of mixing old and new.
void NewFairy::ReadJewel(ZUDataTransStream& s) {
    const uint32_t type = s.readInt();
    const uint32_t num = s.readInt();
    if (s.isShort()) return;
    m_stItemAward = {type, num};
}

// Only starts the animation; the reward button is made by GetAward when it completes.
void NewFairy::ShowAward() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    auto animation = ANIMATION(kAnimation, kAnimation);
    if (!animation) return;
    animation->setAutoremoveOnComplete(true);
    animation->luaSetSelectorOnComplete(on<&NewFairy::GetAward>());
    animation->setAnchorPoint(ANCHOR_CENTER);
    animation->setPosition(rewardPoint());
    // The depth of 1033 keeps the animation above the rules panel, which lies at 3.
    wnd->addChild(animation, kAnimationTag, kAnimationTag);
}

void NewFairy::GetAward() {
    // Looked up afresh, because time has passed since the animation began.
    auto wnd = m_screen.window();
    if (!wnd) return;
    if (auto playing = m_screen.find(kAnimationNode)) playing->removeFromParentAndCleanup(true);
    // A reward that comes without a new offer replaces the one on show.
    if (auto shown = m_screen.find(kAwardButton)) shown->removeFromParentAndCleanup(true);
    const std::string& picture = RES(awardPicture(m_stItemAward.idItemType));
    if (picture.empty()) return;
    auto button = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    const std::string& normal = RES("img/new00002.pn");
    const std::string& pressed = RES("img/new00003.pn");
    // The frame is set only when both of its pictures exist; otherwise the reward picture stands
    // alone.
    if (!normal.empty() && !pressed.empty()) {
        button->setBackgroundImage(normal);
        button->setSelectedImage(pressed);
    }
    button->setTitleImage(picture);
    button->setAnchorPoint(ANCHOR_CENTER);
    button->setPosition(rewardPoint());
    button->luaSetSelectorOnClicked(on<&NewFairy::AwardDetail>());
    button->setScale(1);
    wnd->addChild(button, 2, kAwardTag);
}

// A reward code without an item record has no tip, so the press does nothing.
void NewFairy::AwardDetail() {
    if (const ItemInfoRecord* item = itemRecordOf(m_stItemAward.idItemType)) showTip(item->id);
}

void NewFairy::ShowTipWnd() {
    auto wnd = m_screen.window();
    // A panel already open is kept, so repeated presses do not stack copies.
    if (!wnd || m_screen.find(kPanel_)) return;
    auto panel = FrameWindow::frameWnd();
    if (!panel) return;
    panel->setContentSize({SX(kPanel.width), SY(kPanel.height)});
    panel->setCloseBtnVisible(false);
    panel->setAnchorPoint(ANCHOR_CENTER);
    panel->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
    if (auto text = getItemTextNode(L("str20023"), 0, 11)) {
        text->setPerWidthAndHeight(0, 15);
        text->setAnchorPoint(ANCHOR_CENTER);
        text->setPosition(SX(kPanel.width / 2), SY(kPanel.height / 2));
        panel->addChild(text);
    }
    // The close button is hidden, so a touch is what dismisses the panel. The handler finds it by
    // path; capturing the shared pointer would make the panel hold itself alive.
    panel->luaSetSelectorOnTouch([] {
        if (auto* m = layerModule<NewFairy>())
            if (auto up = m->m_screen.find(kPanel_)) up->removeFromParentAndCleanup(true);
    });
    wnd->addChild(panel, 3, kPanelTag);
}
