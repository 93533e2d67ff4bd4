/*
 * Runs the invite window: it shows the player's code with a copy button and two reward rows, one
 * for entering a friend's code and one for invitations made. requestWndMsg asks for the data, and
 * the window opens only when recv gets the answer and stores it in m_friendGeneralize_Msg. Taps
 * then send a code or a claim, and their answers come back through recv to bindResult and
 * claimResult, which change the rows of the open window. Rows and buttons are found by index and
 * tag, so the builders, fillers and handlers must agree on both.
 */
#include "layer/relation/friend_generalize.h"

#include "host/game/pay.h"
#include "host/host.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/look_item_info.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/window_parts.h"
#include "layer/gift/gift.h"
#include "layer/relation/relation.h"

LAYER_MODULE_NAMED(relation::friendGeneralize, "friendGeneralize");
LAYER_MODULE_NAMED(relation::friendGeneralize1, "friendGeneralize1");

namespace relation {

namespace {

// Paths are chains of child tags from the window down: 2 is the panel, and 7, 8 and 9 are the tags
// initControl gives the code line, the copy button and the list. A tag changed there must change
// here too.
constexpr TagPath kCodeLine{"2-7"}, kCopy{"2-8"}, kRows{"2-9"};
constexpr TagPath kCodeEdit{"5-2-7-3"};  // in the code window
// (Named: clang 14 fails on these paths made in place in the code window's opener.)
constexpr TagPath kCodeClose{"5-2-9"}, kCodeChest{"5-2-6"}, kCodeHint{"5-2-8"}, kCodeGiftName{"5-10"};
constexpr TagPath kCodeSend{"5-2-4"};
constexpr int kPanelTag = 2;
constexpr int kIconTag = 3, kNameTag = 4, kCountTag = 5, kActionTag = 6, kTextTag = 7;
// Bases for tags that tell a handler which row was tapped. The second row's claim button gets 3001
// + 1 = 3002, and onClaim turns that back into 1, the first gift record.
constexpr int kFirstIconTag = 1990, kFirstClaimTag = 3001;
constexpr double kRowWidth = 420, kRowHeight = 60;

friendGeneralize* module() { return layerModule<friendGeneralize>(); }

// Gives an empty name when the table is missing or doesn't know the type; the code window relies
// on this to leave its own label alone.
std::string itemName(uint32_t type) {
    const TableParser* t = TableParser::getSingleton();
    const auto* item = t ? t->getItemInfoByKey(type) : nullptr;
    return item ? item->name : std::string();
}

// Replaces the click handler with an empty one as well as changing the look, so a tap on a
// finished button can no longer send a request.
void greyed(ZUButton& b, bool touchForce, const std::string& title) {
    b.setButtonType(ZUButton::EnumBtnTypeAsh);
    b.setTouchForce(touchForce);
    b.setTitle(title);
    b.luaSetSelectorOnClicked([](int) {});
}

}  // namespace

// Reads the fields in stream order, so these statements can't be swapped. It doesn't report a
// stream that ends early; the callers check isShort.
stInviteGift stInviteGift::initWithStream(ZUDataTransStream& s) {
    stInviteGift g;
    g.idGiftType = s.readInt();
    g.ucFinTimes = static_cast<uint8_t>(s.readByte());
    g.ucAwardTimes = static_cast<uint8_t>(s.readByte());
    g.ucTotalTimes = static_cast<uint8_t>(s.readByte());
    return g;
}

stSendInviteInfo stSendInviteInfo::initWithStream(ZUDataTransStream& s) {
    stSendInviteInfo info;
    readAbsentText(s, info.szInviteCode);
    info.idFriendGiftType = s.readInt();
    info.giftStatus = static_cast<uint8_t>(s.readByte());
    info.ucGiftAmount = static_cast<uint8_t>(s.readByte());
    // Without records one is read all the same.
    const size_t n = std::max<size_t>(info.ucGiftAmount, 1);
    // An amount of 0 still reads one record, and 3 reads three. The loop stops once the stream has
    // run short; the incomplete record is already in the list by then, but recv drops the whole
    // info in that case.
    for (size_t i = 0; i < n && !s.isShort(); ++i) info.InfoGift.push_back(stInviteGift::initWithStream(s));
    return info;
}

// Builds one empty row whose parts are later found by tag. fillRow1 and fillRow2 put in the texts
// and handlers; the title set here stays on the button while a gift can be claimed, because that
// branch sets no other.
std::shared_ptr<ZUDragNode> friendGeneralize1::initControl() {
    auto row = ZUDragNode::node();
    row->setDragEnabled(false);
    row->setFrameType(ZUDragNode::EnumFrameTypeNone);
    row->setContentSize({SX(kRowWidth), SY(kRowHeight)});
    addImageAt(*row, "active/new00868.png", 2, {0, 0}, {kRowWidth, kRowHeight});
    auto icon = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    if (!RES("img/new00175.png").empty()) icon->setBackgroundImage("img/new00175.png");
    icon->setContentSize({SX(45), SY(45)});
    icon->setPosition(SX(8), SY(8));
    row->addChild(icon, 0, kIconTag);
    addLabel(*row, "", 12, 100, 45, std::nullopt, kNameTag);
    addLabel(*row, "", 12, 100, 15, std::nullopt, kCountTag);
    auto action = newButton();
    action->setTitle(L("str9300"));
    action->setContentSize({SX(70), SY(30)});
    action->setPosition(SX(340), SY(15));
    row->addChild(action, 0, kActionTag);
    // The text runs from 160 to 330, which leaves 10 units before the action button at 340.
    auto text = ZUTextBox::boxWithWidthHeight(SX(170), SY(50));
    text->setParserDelegate(TextParser::getSingleton());
    text->setInputEnabled(false);
    text->setPosition(SX(160), SY(5));
    row->addChild(text, 0, kTextTag);
    return row;
}

// Registers the request under a name with the host, so the window can be asked for without a
// reference to this module. Without a current host nothing is registered.
void friendGeneralize::load() {
    if (Host* host = Host::current())
        host->registerEntry("friendGeneralize_requestFriendGeneralizeWndMsg", [] { friendGeneralize_requestFriendGeneralizeWndMsg(); });
}

void friendGeneralize::requestWndMsg() { Request(_MSG_GIFTINFO, GIFTINFO_QUERY_INVITE_INFO).send(); }

// Each answer is read completely and tested with isShort before anything is stored or shown. A
// missing or unknown sub-action is ignored.
void friendGeneralize::recv(ZUDataTransStream& s, std::optional<uint32_t> subAction) {
    if (!subAction) return;
    switch (*subAction) {
        case GIFTINFO_QUERY_INVITE_INFO: {
            // Read into a local first, so a short answer leaves the earlier record and the open
            // window as they were.
            stSendInviteInfo info = stSendInviteInfo::initWithStream(s);
            if (s.isShort()) return;
            m_friendGeneralize_Msg = std::move(info);
            showFriendGeneralizeWnd();
            break;
        }
        case GIFTINFO_BIND_INVITE_CODE: {
            const uint8_t status = static_cast<uint8_t>(s.readByte());
            if (s.isShort()) return;
            bindResult(status);
            break;
        }
        case GIFTINFO_AWARD_INVITE: {
            stInviteGift g = stInviteGift::initWithStream(s);
            if (s.isShort()) return;
            // Must be stored before claimResult, which takes its numbers from this member.
            m_stInviteGift_Msg = g;
            claimResult();
            break;
        }
        default: break;
    }
}

std::shared_ptr<ZUWindow> friendGeneralize::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setTag(kFriendGeneralizeWndTag);
    auto panel = newPanel(kPanelTag, 460, 300, ZUDragNode::EnumFrameTyperedwindowstip);
    panel->setPosition(SX(10), SY(10));
    addImageAt(*panel, "kernal/redtop.png", 3, {0, 270}, {460, 30});
    addLabel(*panel, L("str3457"), 14, 230, 285, std::nullopt, 4);
    auto close = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    if (!RES("img/new00123.png").empty()) close->setBackgroundImage("img/new00123.png");
    close->setContentSize({SX(25), SY(25)});
    close->setTouchRectScale(4);
    close->setMusicPath("closeWindow.mp3");
    close->setPosition(SX(430), SY(272));
    close->luaSetSelectorOnClicked(closer<&friendGeneralize::m_screen>());
    panel->addChild(close, 1, 5);
    addLabel(*panel, L("str3458"), 12, 230, 255, std::nullopt, 6);
    addLabel(*panel, "", 12, 180, 230, std::nullopt, 7);
    auto copy = newButton();
    copy->setTitle(L("str0057"));
    copy->setContentSize({SX(70), SY(28)});
    copy->setPosition(SX(360), SY(216));
    panel->addChild(copy, 0, 8);
    // The list is two rows high plus 10 spare units: 2 * 60 + 10 = 130. Placed at 60 it ends at
    // 190, below the copy button at 216.
    auto rows = ZUListBox::boxWithWidthHeight(SX(kRowWidth), SY(2 * kRowHeight + 10));
    rows->setPosition(SX(20), SY(60));
    panel->addChild(rows, 0, 9);
    wnd->addChild(panel, 0, kPanelTag);
    return wnd;
}

// The window takes the place of the one on top, whichever it is (the reward hall, whose row asks
// for it).
std::shared_ptr<ZUWindow> friendGeneralize::inPlaceOfTop() {
    // The pop happens inside the opener, before the new window is returned to be pushed, so it
    // can't remove the new window itself.
    POP_TOP_CTRL();
    return initControl();
}

// Opens the window and fills it from the stored record, so recv has to store the info first. If
// the screen doesn't open, nothing else is touched.
void friendGeneralize::showFriendGeneralizeWnd() {
    if (!m_screen.open<&friendGeneralize::inPlaceOfTop, &friendGeneralize::releaseControl>(Screen::How::Push)) return;
    const std::shared_ptr<ZUWindow> wnd = m_screen.window();
    // The panel brings its own title bar and close button, so the window's built-in ones are
    // switched off.
    wnd->setBackButtonVisibled(false);
    wnd->setCloseButtonVisibled(false);
    wnd->setFrameVisibled(false);
    const stSendInviteInfo* info = m_friendGeneralize_Msg ? &*m_friendGeneralize_Msg : nullptr;
    const bool hasCode = info && !info->szInviteCode.empty();
    setLabel(m_screen.at<ZULabel>(kCodeLine), hasCode ? L("str3459") + info->szInviteCode : L("str3464"));
    if (auto copy = m_screen.at<ZUButton>(kCopy)) {
        if (hasCode) {
            copy->luaSetSelectorOnClicked(on<&friendGeneralize::onCopyBtnClick>());
        } else {
            copy->setButtonType(ZUButton::EnumBtnTypeAsh);
            copy->luaSetSelectorOnClicked([](int) {});
        }
        if (getAppName().find("IOS") != std::string::npos) copy->setIsVisible(false);
    }
    auto rows = m_screen.at<ZUListBox>(kRows);
    if (!rows) return;
    // The order of the rows is fixed: bindResult looks for the code gift at index 0, and
    // claimResult looks for the first gift record at index 1.
    rows->removeAllItems();
    auto row1 = friendGeneralize1::initControl();
    fillRow1(*row1);
    rows->addItem(row1);
    auto row2 = friendGeneralize1::initControl();
    fillRow2(*row2);
    rows->addItem(row2);
}

void friendGeneralize::fillRow1(ZUNode& row) {
    if (auto text = find<ZUTextBox>(&row, kTextTag)) text->setText(L("str3460"));
    if (auto icon = find<ZUButton>(&row, kIconTag)) {
        // The new tag, 1991 here and 1992 in the second row, is how onGiftIcon knows which gift to
        // show. From here on the icon is no longer found under kIconTag.
        icon->setTag(kFirstIconTag + 1);
        icon->luaSetSelectorOnClicked(on<&friendGeneralize::onGiftIcon>());
    }
    if (!m_friendGeneralize_Msg) return;
    const stSendInviteInfo& info = *m_friendGeneralize_Msg;
    setLabel(row, kNameTag, itemName(info.idFriendGiftType));
    auto action = find<ZUButton>(&row, kActionTag);
    // Status 0 is the only one that lets the player open the code window. Status 2 and anything
    // above it grey the button, with different texts.
    switch (info.giftStatus) {
        case 0:
            setLabel(row, kCountTag, "0/1");
            if (action) {
                action->setTitle(L("str3466"));
                action->luaSetSelectorOnClicked(on<&friendGeneralize::onEnterMsgBtnClick>());
            }
            break;
        case 1: setLabel(row, kCountTag, ""); break;
        case 2:
            setLabel(row, kCountTag, L("str3462"));
            if (action) greyed(*action, false, L("str3462"));
            break;
        default:
            setLabel(row, kCountTag, L("str3463"));
            if (action) greyed(*action, true, L("str3463"));
            break;
    }
}

// Chooses between three states by comparing awards taken with the total and with the invitations
// finished. With 5 in total, 1 taken and 3 finished can be claimed; 3 taken and 3 finished is grey
// but explains itself on a tap; 5 taken is done. The button is also looked up under claimTag,
// since the first branch renames it.
void friendGeneralize::setClaimState(ZUNode& row, const stInviteGift& g, int claimTag) {
    auto action = find<ZUButton>(&row, kActionTag);
    if (!action) action = find<ZUButton>(&row, claimTag);
    if (!action) return;
    if (g.ucAwardTimes < g.ucTotalTimes && g.ucAwardTimes < g.ucFinTimes) {
        // claimResult finds the button by this tag. A button greyed in the other branches keeps
        // kActionTag and isn't found there.
        action->setTag(claimTag);
        action->luaSetSelectorOnClicked(on<&friendGeneralize::onClaim>());
    } else if (g.ucAwardTimes < g.ucTotalTimes) {
        action->setButtonType(ZUButton::EnumBtnTypeAsh);
        action->luaSetSelectorOnClicked([](int) { showMessage(L("str3467")); });
    } else {
        greyed(*action, false, L("str3462"));
    }
}

// Shows the first gift record only. The text and icon are set even without a record, while name,
// count and button need one.
void friendGeneralize::fillRow2(ZUNode& row) {
    if (auto text = find<ZUTextBox>(&row, kTextTag)) text->setText(L("str3461"));
    if (auto icon = find<ZUButton>(&row, kIconTag)) {
        icon->setTag(kFirstIconTag + 2);
        icon->luaSetSelectorOnClicked(on<&friendGeneralize::onGiftIcon>());
    }
    if (!m_friendGeneralize_Msg || m_friendGeneralize_Msg->InfoGift.empty()) return;
    const stInviteGift& g = m_friendGeneralize_Msg->InfoGift.front();
    setLabel(row, kNameTag, itemName(g.idGiftType));
    setLabel(row, kCountTag, L("str3465") + std::to_string(g.ucAwardTimes) + "/" + std::to_string(g.ucTotalTimes));
    // The 1 added is the record's place counted from one, which is also its row index in the list.
    setClaimState(row, g, kFirstClaimTag + 1);
}

NodePtr friendGeneralize::rowAt(int index) const {
    auto rows = m_screen.find<ZUListBox>(kRows);
    return rows ? rows->getItemAtIndex(index) : nullptr;
}

// Shows the outcome of a sent code on the first row, whose button still has its original tag. Only
// the row changes; the giftStatus in the stored info stays as it was until the next info answer.
void friendGeneralize::bindResult(uint8_t status) {
    NodePtr row = rowAt(0);
    auto action = find<ZUButton>(row, kActionTag);
    if (!action) return;
    switch (status) {
        case 0: action->luaSetSelectorOnClicked(on<&friendGeneralize::onEnterMsgBtnClick>()); break;
        case 2:
            greyed(*action, false, L("str3462"));
            setLabel(row, kCountTag, "1/1");
            break;
        case 3: greyed(*action, true, L("str3463")); break;
        default: break;
    }
}

void friendGeneralize::claimResult() {
    if (!m_friendGeneralize_Msg || !m_stInviteGift_Msg) return;
    const auto& gifts = m_friendGeneralize_Msg->InfoGift;
    // k counts records from one, so 0 can mean that no stored gift has this type. If a type occurs
    // twice, the last one wins, because the loop runs on.
    int k = 0;
    for (size_t i = 0; i < gifts.size(); ++i)
        if (gifts[i].idGiftType == m_stInviteGift_Msg->idGiftType) k = static_cast<int>(i + 1);
    if (k == 0) return;
    NodePtr row = rowAt(k);
    if (!row) return;
    const stInviteGift& g = *m_stInviteGift_Msg;
    // The count is written before the button is looked up, so it is right even when no button
    // carries the claim tag.
    setLabel(row, kCountTag, L("str3465") + std::to_string(g.ucAwardTimes) + "/" + std::to_string(g.ucTotalTimes));
    auto claim = find<ZUButton>(row, kFirstClaimTag + k);
    if (!claim) return;
    // The same three cases as in setClaimState, now with the answer's numbers. If 3 of 5 are
    // finished, the button stays active after the second award and turns grey after the third.
    if (g.ucAwardTimes < g.ucTotalTimes && g.ucAwardTimes < g.ucFinTimes) {
        claim->luaSetSelectorOnClicked(on<&friendGeneralize::onClaim>());
    } else if (g.ucAwardTimes < g.ucTotalTimes) {
        claim->setButtonType(ZUButton::EnumBtnTypeAsh);
        claim->luaSetSelectorOnClicked([](int) { showMessage(L("str3467")); });
    } else {
        greyed(*claim, false, L("str3462"));
    }
}

void friendGeneralize::onClaim(int tag) {
    if (!m_friendGeneralize_Msg) return;
    const int index = tag - kFirstClaimTag;
    const auto& gifts = m_friendGeneralize_Msg->InfoGift;
    // Tag 3001 itself gives 0 and is refused; 3002 gives 1 and reads gifts[0]. Testing for less
    // than 1 first keeps a negative index from becoming a huge size_t in the second test.
    if (index < 1 || static_cast<size_t>(index) > gifts.size()) return;
    getFriendGeneralizeGifeMsg(gifts[index - 1].idGiftType);
}

void friendGeneralize::onGiftIcon(int tag) {
    if (!m_friendGeneralize_Msg) return;
    uint32_t type = 0;
    if (tag == kFirstIconTag + 1) type = m_friendGeneralize_Msg->idFriendGiftType;
    else if (!m_friendGeneralize_Msg->InfoGift.empty()) type = m_friendGeneralize_Msg->InfoGift.front().idGiftType;
    // Type 0 stands for no gift, for instance when the record list is empty, and opens nothing.
    if (type) luaLookItemType(type);
}

// Opens the window built by CdkeyWnd_initControl and fits it to invite codes by setting texts,
// pictures and handlers afterwards. Its parts are looked up by path and tested, since their tags
// are set by that builder.
void friendGeneralize::onEnterMsgBtnClick() {
    if (!m_codeScreen.open<&CdkeyWnd_initControl>(Screen::How::Frameless)) return;
    const std::shared_ptr<ZUWindow> wnd = m_codeScreen.window();
    if (auto close = find<ZUButton>(wnd, kCodeClose); close && !RES("kernal/close-normal.pn").empty()) {
        close->setTitleImage("kernal/close-normal.pn");
        close->luaSetSelectorOnClicked(closer<&friendGeneralize::m_codeScreen>());
    }
    if (auto chest = find<ZUButton>(wnd, kCodeChest); chest && !RES("item/2005001.jp").empty()) {
        chest->setTitleImage("item/2005001.jp");
        if (!RES("img/new00002.pn").empty()) {
            chest->setBackgroundImage("img/new00002.pn");
            chest->setSelectedImage("img/new00002.pn");
        }
        chest->luaSetSelectorOnClicked([](int) { showMessage(L("str3469")); });
    }
    setLabel(find(wnd, kCodeHint), L("str3468"), color_orange);
    if (auto edit = find<ZUEdit>(wnd, kCodeEdit)) {
        edit->setPlaceHolder(L("str0499"));
        edit->setFontColor(color_white);
        edit->setBottomColor(color_transparent);
    }
    if (auto send = find<ZUButton>(wnd, kCodeSend)) send->luaSetSelectorOnClicked(on<&friendGeneralize::onCodeSend>());
    if (m_friendGeneralize_Msg) {
        const std::string name = itemName(m_friendGeneralize_Msg->idFriendGiftType);
        // An unknown item gives an empty name, and then the label keeps the text the builder gave
        // it.
        if (!name.empty()) setLabel(find(wnd, kCodeGiftName), name);
    }
}

// Reads the code when the button is tapped. An empty or missing edit field only brings up a
// message, and the code window stays open for another try.
void friendGeneralize::onCodeSend() {
    auto edit = m_codeScreen.find<ZUEdit>(kCodeEdit);
    const std::string code = edit ? edit->getContentText() : std::string();
    if (code.empty()) {
        showMessage(L("str3470"));
        return;
    }
    sendFriendGeneralizeMsg(code);
}

void friendGeneralize::sendFriendGeneralizeMsg(const std::string& code) {
    if (code.empty()) return;
    // Closing comes first, which is fine for onCodeSend because it passes its own copy of the
    // text. Another caller must not pass a reference to a string that the window owns.
    m_codeScreen.close();
    Request(_MSG_GIFTINFO, GIFTINFO_BIND_INVITE_CODE).str(code).send();
}

// Sends the gift's type, not its row. The answer names the type again, and claimResult uses it to
// find the row.
void friendGeneralize::getFriendGeneralizeGifeMsg(uint32_t idGiftType) {
    if (idGiftType == 0) return;
    Request(_MSG_GIFTINFO, GIFTINFO_AWARD_INVITE).u32(idGiftType).send();
}

// Takes the code from the stored info at the moment of the tap, so the emptiness test is repeated
// here although the handler is attached only when there is a code.
void friendGeneralize::onCopyBtnClick(int) {
    if (!m_friendGeneralize_Msg || m_friendGeneralize_Msg->szInviteCode.empty()) {
        showMessage(L("str3475"));
        return;
    }
    if (ZUPay* pay = ZUPay::getSingleton()) pay->setStringToClipboard(m_friendGeneralize_Msg->szInviteCode);
    showMessage(L("str3474"));
}

}  // namespace relation

// Entry for callers outside the namespace, also used by the name registered in load. Without the
// module it does nothing.
void friendGeneralize_requestFriendGeneralizeWndMsg() {
    if (auto* m = relation::module()) m->requestWndMsg();
}

// Hands the answer on with its sub-action, which decides in recv how the stream is read; the
// stream must therefore stand just behind that number.
void friendGeneralize_recvFriendGeneralize(ZUDataTransStream& stream, std::optional<uint32_t> subAction) {
    if (auto* m = relation::module()) m->recv(stream, subAction);
}
