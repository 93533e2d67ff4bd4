// The daily sign-in (module `NewDailyAttend`, window 4440) and its opener (module `DailyAttend`).
// All traffic is _MSG_GIFTINFO with a 16-bit sub-action: requests 11 (the list), 13 I gift type (a
// claim), 28 I days (ask about a gift not yet reached); the sign-in itself is the random-gift
// request 14. Replies: 11 and 12 (B can-sign, I days, B n and n gifts; 12 is the last part and
// opens the window), 13 (the claim done), 16 (B award type, I item type, I amount: one more day).
#include "host/game/lookface.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/digits.h"
#include "layer/framework/game_values.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/gift/gift.h"
#include "layer/guide/guide.h"
#include "layer/lottery/lottery.h"
#include "layer/recharge/recharge.h"

#include <optional>
#include <vector>

namespace {

// Each tag names a node in the tree that initControl builds. The seven gift buttons take 101 to
// 107, so gift i, counted from 1, has tag 100 + i.
constexpr int kWndTag = 4440, kPanelTag = 1, kInnerTag = 2, kSceneTag = 3, kSignTag = 4, kCaptionTag = 5;
constexpr int kDaysTag = 6, kTopTag = 7, kTitleTag = 8, kCloseTag = 16;
constexpr int kFirstGiftTag = 101, kGiftButtons = 7;
// Children of a gift button. Each is removed by its tag before a new one is added, so repeated
// refreshes don't stack them.
constexpr int kGlowTag = 999, kMarkTag = 998, kBadgeTag = 997;
constexpr int kGlowGroup = 1018, kGlowIndex = 1018;
// These paths spell out the tags above as text, so a changed tag or parent must be changed here
// too. The sign button, for instance, is found only through the scene, 1-2-3-4.
constexpr TagPath kInner{"1-2"}, kSignButton{"1-2-3-4"}, kDaysLabel{"1-2-3-6"}, kClose{"1-16"};
constexpr TagPath kChest3{"1-2-103-60"}, kChest7{"1-2-107-70"};
// The values of a gift's ucFlag. The refresh leaves the press handler alone for other values.
constexpr uint8_t kNotReached = 0, kClaimable = 1, kClaimed = 2;

// One gift of the list: its state, the number of signed days it needs, the type sent to claim it,
// and its award rows. On the wire it is B, I, I, then B n and n rows.
struct stGiftInfo {
    uint8_t ucFlag = 0;
    uint32_t nCondition = 0;
    uint32_t idGiftType = 0;
    std::vector<stRechargeItem> stfill;
    static stGiftInfo initWithStream(ZUDataTransStream& s) {
        stGiftInfo r;
        r.ucFlag = static_cast<uint8_t>(s.readByte());
        r.nCondition = s.readInt();
        r.idGiftType = s.readInt();
        const uint32_t amount = s.readByte();
        // The rows must be consumed even though the window doesn't show them, because the next
        // gift starts right after them.
        readAllRecords(s, amount, r.stfill);  // rows cut short: the record is cut too
        return r;
    }
};

class DailyAttend : public Module {
public:
    void load() override;
};

// Keeps the list received so far and the window that shows it. The data arrives first, over one or
// more parts; the last part opens the window and fills it, and later replies change single buttons
// in place. Releasing the window clears the data.
class NewDailyAttend : public Module {
public:
    void load() override;
    void recvList(ZUDataTransStream& s, bool last);
    void ShowWndNewDailyAttend();
    std::shared_ptr<ZUWindow> initControl();
    // Given to the screen as its release step, so the data goes when the window does.
    void releaseControl() { wndClose(); }
    void wndClose();
    void NewDailyAttend_refresh();
    void NewDailyAttend_sendGetAward(int tag);
    void NewDailyAttend_sendAward(uint32_t condition);
    void NewDailyAttend_onClickArwad(int tag);
    void NewDailyAttend_RecvGetAward();
    void NewDailyAttend_RecvAward(ZUDataTransStream& s);
    void onClose();

    Screen m_screen{kWndTag};
    // Empty until a list part has arrived; then 1 means today's sign-in is still open and 0 that
    // it is done.
    std::optional<uint8_t> m_isLogin;
    int64_t m_Day = 0;
    // In order of arrival, which also assigns the buttons: entry 0 belongs to button 101, entry 6
    // to button 107. Reordering it would make presses claim other gifts.
    std::vector<stGiftInfo> m_stInfo;
    // The 1-based position of the gift whose claim was sent last. The claim reply is handled
    // without reading a gift from it, so this is the only link back to the button.
    std::optional<int> m_Flag;

private:
    std::shared_ptr<ZUButton> giftButton(int i) const;
    void addBadge(ZUButton& button, uint32_t days) const;
    void setLight(ZUButton& button) const;
    void setLock(ZUButton& button) const;
    void showDays() const;
};

NewDailyAttend* module() { return layerModule<NewDailyAttend>(); }

// Sends a sign-in request: nothing at all without a stream.
void sendGift(uint32_t subAction, std::optional<uint32_t> field = std::nullopt) {
    Request r(_MSG_GIFTINFO, subAction);
    // Leaving here also skips the wait indicator, which would otherwise stand for a reply that
    // can't come.
    if (!r) return;
    // The list request has no field. A claim adds the gift type, and a question about a gift adds
    // its number of days.
    if (field) r.u32(*field);
    r.send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    SHOW_WAIT();
}

void showClaimed(int) { showMessage(L("str3140")); }
void showSigned(int) { showMessage(L("str3139")); }

}  // namespace

LAYER_MODULE_NAMED(DailyAttend, "DailyAttend");
LAYER_MODULE_NAMED(NewDailyAttend, "NewDailyAttend");

void DailyAttend_sendData() { sendGift(GIFTINFO_SEND_GIFT_INFO_BEGIN); }

void DailyAttend::load() {
    // Registered under its name, so the host can start the request without a direct call; without
    // a host there is nothing to register with.
    if (Host* host = Host::current()) host->registerEntry("DailyAttend_sendData", [] { DailyAttend_sendData(); });
}

// Sub-action 11 brings a part that is only stored. Its counterpart below passes true, which also
// opens the window.
void NewDailyAttend_RecvDataBegin(ZUDataTransStream& stream) {
    if (auto* m = module()) m->recvList(stream, false);
}
void NewDailyAttend_RecvDataStop(ZUDataTransStream& stream) {
    if (auto* m = module()) m->recvList(stream, true);
}
void NewDailyAttend_RecvGetAward() {
    if (auto* m = module()) m->NewDailyAttend_RecvGetAward();
}
void NewDailyAttend_RecvAward(ZUDataTransStream& stream) {
    if (auto* m = module()) m->NewDailyAttend_RecvAward(stream);
}

void NewDailyAttend::load() {}

void NewDailyAttend::recvList(ZUDataTransStream& s, bool last) {
    // The whole part is read before the state changes.
    const auto flag = static_cast<uint8_t>(s.readByte());
    const uint32_t days = s.readInt();
    // A part cut short here or among its gifts is dropped whole, leaving the flag, the day count
    // and the list as they were.
    if (s.isShort()) return;
    auto gifts = readWholeList<stGiftInfo>(s);
    if (!gifts) return;
    // Flag and day count are replaced by each part, so those of the last part stand: parts with 1,
    // 2 and 3 days end up showing 3.
    m_isLogin = flag;
    m_Day = days;
    // Appended, since one list may span several parts: parts of 3, 3 and 1 gifts fill the seven
    // buttons.
    m_stInfo.insert(m_stInfo.end(), std::make_move_iterator(gifts->begin()), std::make_move_iterator(gifts->end()));
    if (!last) return;
    // The window must stand before the refresh, which looks up its buttons by path.
    ShowWndNewDailyAttend();
    NewDailyAttend_refresh();
}

// Takes i from 1, so 3 gives tag 103. The result can be null, and the callers check it.
std::shared_ptr<ZUButton> NewDailyAttend::giftButton(int i) const {
    return m_screen.find<ZUButton>(kInner.then(kFirstGiftTag - 1 + i));
}

void NewDailyAttend::ShowWndNewDailyAttend() {
    // The close button, the chest scale and the badges are set only after a successful open. The
    // badges take their numbers from the list, which therefore has to be filled before this call.
    if (!m_screen.open<&NewDailyAttend::initControl, &NewDailyAttend::releaseControl>(Screen::How::Frameless)) return;
    if (auto close = m_screen.find<ZUButton>(kClose)) {
        close->setMusicPath("closeWindow.mp3");
        close->luaSetSelectorOnClicked(on<&NewDailyAttend::onClose>());
        close->setTouchRectScale(4, 4);
    }
    auto chest3 = m_screen.find(kChest3), chest7 = m_screen.find(kChest7);
    if (chest3 && chest7) {
        chest3->setScale(0.7);
        chest7->setScale(0.7);
    }
    // Both limits matter: gifts past the seventh have no button, and buttons past the list have no
    // gift. With five gifts, 106 and 107 stay without a badge.
    for (int i = 1; i <= kGiftButtons && i <= static_cast<int>(m_stInfo.size()); ++i)
        if (auto b = giftButton(i)) addBadge(*b, m_stInfo[i - 1].nCondition);
}

// Builds the node tree and its tags but connects no presses. ShowWndNewDailyAttend connects the
// close button, and the refresh connects the sign and gift buttons, whose handlers depend on the
// received state.
std::shared_ptr<ZUWindow> NewDailyAttend::initControl() {
    auto wnd = ZUWindow::window();
    if (!wnd) return nullptr;
    wnd->setContentSize(AUTO_SIZE(480, 320));
    wnd->setTag(kWndTag);
    auto panel = newPanel(kPanelTag, 480, 320, ZUDragNode::EnumFrameTyperedwindowstip);
    panel->setDragEnabled(false);
    wnd->addChild(panel, 0, kPanelTag);
    auto inner = newPanel(kInnerTag, 456, 270, ZUDragNode::EnumFrameTypeRound);
    inner->setDragEnabled(false);
    inner->setPosition(AUTO_POS(12, 12));
    panel->addChild(inner, 0, kInnerTag);
    NodePtr scene = addImageAt(*inner, "qiandao/new00785.jpg", kSceneTag, {4, 4}, {448, 130});
    if (!scene) {  // without its picture the scene still holds the sign-in controls
        scene = ZUNode::node();
        inner->addChild(scene, 0, kSceneTag);
    }
    auto sign = ZUButton::button();
    sign->setBackgroundImage(RES("qiandao/new00750.png"));
    sign->setContentSize(AUTO_SIZE(110, 44));
    sign->setPosition(AUTO_POS(320, 40));
    scene->addChild(sign, 1, kSignTag);
    addLabel(*scene, L("str3138"), 14, 20, 90)->setTag(kCaptionTag);
    // The text is a placeholder until showDays writes the day count.
    addLabel(*scene, "label_text", 14, 20, 50)->setTag(kDaysTag);
    for (int i = 1; i <= kGiftButtons; ++i) {
        const int tag = kFirstGiftTag - 1 + i;
        auto gift = ZUButton::button();
        gift->setContentSize(AUTO_SIZE(56, 56));
        // The step of 63 leaves 7 between buttons 56 wide. The first starts at 12 and the seventh
        // at 12 + 6 * 63 = 390, ending at 446 within the panel's 456.
        gift->setPosition(AUTO_POS(12 + (i - 1) * 63, 60));
        // Gifts 3 and 7 carry their picture as a child, tagged 60 and 70, instead of as a
        // background. That lets the picture be scaled to 0.7 while the button keeps its full size.
        if (tag == 103 || tag == 107) addImageAt(*gift, "app/new00678.pn", tag == 103 ? 60 : 70, {0, 0}, {56, 56});
        else gift->setBackgroundImage(RES("qiandao/new00745.png"));
        inner->addChild(gift, 1, tag);
    }
    if (auto top = addImageAt(*panel, "kernal/redtop.png", kTopTag, {0, 290}, {480, 30}))
        addImageAt(*top, "qiandao/new00749.png", kTitleTag, {190, 2}, {100, 26});
    auto close = ZUButton::button();
    close->setBackgroundImage(RES("img/new00123.pn"));
    close->setContentSize(AUTO_SIZE(30, 30));
    close->setPosition(AUTO_POS(448, 290));
    panel->addChild(close, 2, kCloseTag);
    return wnd;
}

void NewDailyAttend::addBadge(ZUButton& button, uint32_t days) const {
    auto badge = NewImageNode("qiandao/new00751.png");
    // Checked before the old badge is removed, so a missing picture leaves the button as it was.
    if (!badge) return;
    badge->setPosition(AUTO_POS(8, -15));
    button.removeChildByTag(kBadgeTag, true);
    button.addChild(badge, 2, kBadgeTag);
    if (auto number = getImageNumber(static_cast<double>(days), "img/new00530.png", 12.2, 18, 8)) {
        number->setAnchorPoint({1, 0});
        // One digit sits at 8, and two or more at 20: the number 9 goes to 8, the number 10 to 20.
        number->setPosition(AUTO_POS(days < 10 ? 8 : 20, 0));
        badge->addChild(number, 1, 1);
    }
}

// Puts the claimable glow in the middle of the button. The old glow goes first, so without the
// animation the button shows none, though it can still be claimed.
void NewDailyAttend::setLight(ZUButton& button) const {
    button.removeChildByTag(kGlowTag, true);
    LookfaceParser* parser = LookfaceParser::getSingleton();
    auto glow = parser ? parser->getAnimationByIndex(kGlowGroup, kGlowIndex) : nullptr;
    if (!glow) return;
    const ZUSize size = button.getContentSize();
    glow->setAnchorPoint(ANCHOR_CENTER);
    // The button's size was already set through AUTO_SIZE, so half of it is used as it is;
    // AUTO_POS would scale it a second time.
    glow->setPosition({size.width / 2, size.height / 2});
    button.addChild(glow, 3, kGlowTag);
}

void NewDailyAttend::setLock(ZUButton& button) const {
    button.removeChildByTag(kMarkTag, true);
    auto mark = NewImageNode("img/new00444.png");
    if (!mark) return;
    const ZUSize size = button.getContentSize();
    mark->setAnchorPoint(ANCHOR_CENTER);
    mark->setPosition({size.width / 2, size.height / 2});
    // Order 4 puts the claimed mark above the glow at 3 and the badge at 2.
    button.addChild(mark, 4, kMarkTag);
}

void NewDailyAttend::showDays() const {
    if (auto label = m_screen.find<ZULabel>(kDaysLabel)) label->setString(formatTextKey("str0539", m_Day));
}

void NewDailyAttend::NewDailyAttend_refresh() {
    if (auto sign = m_screen.find<ZUButton>(kSignButton)) {
        // The flag is optional, and an empty one equals neither 1 nor 0, so the button then gets
        // no handler here.
        if (m_isLogin == 1) sign->luaSetSelectorOnClicked([](int) { TurnTable_sendData(); });
        else if (m_isLogin == 0) sign->luaSetSelectorOnClicked(showSigned);
    }
    showDays();
    // Makes each gift button match its entry's flag. Buttons without an entry are skipped and so
    // stay without a handler.
    for (int i = 1; i <= kGiftButtons && i <= static_cast<int>(m_stInfo.size()); ++i) {
        auto b = giftButton(i);
        if (!b) continue;
        // Taken off for every state, because only the claimable case puts it back.
        b->removeChildByTag(kGlowTag, true);
        switch (m_stInfo[i - 1].ucFlag) {
        case kNotReached: b->luaSetSelectorOnClicked(on<&NewDailyAttend::NewDailyAttend_onClickArwad>()); break;
        case kClaimable:
            setLight(*b);
            b->removeChildByTag(kMarkTag, true);
            b->luaSetSelectorOnClicked(on<&NewDailyAttend::NewDailyAttend_sendGetAward>());
            break;
        case kClaimed:
            setLock(*b);
            b->luaSetSelectorOnClicked(showClaimed);
            break;
        default: break;
        }
    }
}

void NewDailyAttend::NewDailyAttend_sendGetAward(int tag) {
    // The pressed button's tag gives the 1-based position: 102 becomes 2. The check keeps index -
    // 1 inside the list.
    const int index = tag - (kFirstGiftTag - 1);
    if (index < 1 || index > static_cast<int>(m_stInfo.size())) return;
    // Remembered for the reply, which NewDailyAttend_RecvGetAward applies to this button.
    m_Flag = index;
    sendGift(GIFTINFO_GET_GIFT_AWARD, m_stInfo[index - 1].idGiftType);
}

void NewDailyAttend::NewDailyAttend_sendAward(uint32_t condition) { sendGift(GIFTINFO_CHECK_GIFT_INFO, condition); }

void NewDailyAttend::NewDailyAttend_onClickArwad(int tag) {
    const int index = tag - (kFirstGiftTag - 1);
    if (index < 1 || index > static_cast<int>(m_stInfo.size())) return;
    // Sends the number of days, not the gift type: for a gift of type 506 that needs 9 days, the
    // field is 9.
    NewDailyAttend_sendAward(m_stInfo[index - 1].nCondition);
}

void NewDailyAttend::NewDailyAttend_RecvGetAward() {
    // Without a remembered claim, for instance after the window was closed in between, the reply
    // changes nothing.
    if (!m_Flag) return;
    auto b = giftButton(*m_Flag);
    if (!b) return;
    b->removeChildByTag(kGlowTag, true);
    // Replaces the claim handler, so another press shows the message instead of sending a second
    // claim.
    b->luaSetSelectorOnClicked(showClaimed);
    setLock(*b);
}

void NewDailyAttend::NewDailyAttend_RecvAward(ZUDataTransStream& s) {
    s.readByte();  // the award received: type, item type and amount, none of it shown
    s.readInt();
    s.readInt();
    // The fields are read only to prove the reply complete; a cut one must not count a day.
    if (s.isShort()) return;
    // The reply carries no day count, so the shown one is advanced here.
    ++m_Day;
    showDays();
    if (auto sign = m_screen.find<ZUButton>(kSignButton)) sign->luaSetSelectorOnClicked(showSigned);
    for (size_t i = 0; i < m_stInfo.size(); ++i) {
        // Only a gift that needs exactly the new count becomes claimable, and only the first of
        // them. Going from 2 to 3 days with gifts at 1, 3, 3, 5 and 6 lights button 102 and leaves
        // 103 as it was.
        if (m_stInfo[i].nCondition != m_Day) continue;
        // A match past the seventh entry has no button to light, but it still ends the search.
        if (i < static_cast<size_t>(kGiftButtons))
            if (auto b = giftButton(static_cast<int>(i) + 1)) {
                b->removeChildByTag(kMarkTag, true);
                b->luaSetSelectorOnClicked(on<&NewDailyAttend::NewDailyAttend_sendGetAward>());
                setLight(*b);
            }
        break;
    }
}

void NewDailyAttend::onClose() { m_screen.close(); }

// Drops the data but doesn't touch the nodes. Clearing the list keeps the next one from being
// appended to it, and clearing m_Flag keeps a late claim reply from marking a gift of that next
// list.
void NewDailyAttend::wndClose() {
    m_stInfo.clear();
    m_Day = 0;
    m_isLogin.reset();
    m_Flag.reset();
}
