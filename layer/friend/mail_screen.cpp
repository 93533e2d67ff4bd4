/*
 * Opens and closes the mailbox window, switches its tabs, sends its requests and handles their
 * replies. Opening draws the inbox at once and queries the first page; the reply replaces the held
 * entries and redraws the rows. A deletion or a taken attachment doesn't edit those entries: its
 * success reply leads to a new list query. The state is cleared on closing, and requests given an
 * unset value send nothing. m_currentTabIndex decides whether selecting a tab draws its page
 * again, so the order of setting it and selecting matters.
 */
#include "layer/friend/mail_screen.h"

#include "host/kit/colors.h"
#include "host/kit/dialogs.h"
#include "host/net/message_center.h"
#include "host/sys/device.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/list_reply.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/friend/friend.h"
#include "layer/hud/hud.h"

#include <algorithm>

LAYER_MODULE(MailScreen);

namespace {

constexpr const char* kLockedKey = "str6291";
constexpr const char* kTitleImage = "img/new00421.png";
constexpr const char* kInboxTabImage = "img/new00417.png";
constexpr const char* kComposeTabImage = "img/new00419.png";
constexpr size_t kIdBytes = 4;
constexpr size_t kMaxIdsPerDeletion = 255;  // the request's count is one byte

MailScreen* module() { return layerModule<MailScreen>(); }

}  // namespace

// The reads must follow the order of the fields in the message, since each one moves the stream
// on. An entry carries no sender id, so whether a mail can be answered is known only from its
// detail.
stMailEntry stMailEntry::initWithStream(ZUDataTransStream& s) {
    stMailEntry e;
    e.idMail = s.readInt();
    s.readText(e.szSender);
    s.readText(e.szTitle);
    e.ucType = static_cast<uint8_t>(s.readByte());
    e.idObj = s.readInt();
    e.usNum = static_cast<uint16_t>(s.readShort());
    s.readText(e.szTime);
    e.ucQuery = static_cast<uint8_t>(s.readByte());
    return e;
}

// Laid out differently from the list entry: the sender id comes second, and dwIcon stands between
// idObj and usNum. A read out of order would shift all fields after it.
stMailDetail stMailDetail::initWithStream(ZUDataTransStream& s) {
    stMailDetail d;
    d.idMail = s.readInt();
    d.idSender = s.readInt();
    s.readText(d.szSender);
    s.readText(d.szTitle);
    s.readText(d.szContent);
    d.ucType = static_cast<uint8_t>(s.readByte());
    d.idObj = s.readInt();
    d.dwIcon = s.readInt();
    d.usNum = static_cast<uint16_t>(s.readShort());
    d.dwMoney = s.readInt();
    s.readText(d.szObjName);
    s.readText(d.szObjDescrib);
    return d;
}

void MailScreen::load() {
    LAYER_NAME_IN(MAILACTION_ACCEPT_ALL, _MSG_MAILBOX);
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&MailScreen::receiveMailBoxMsg>(), _MSG_MAILBOX);
}

// ---- the window

bool MailScreen::isOpen() const { return m_screen.isOpen(); }

std::shared_ptr<ZUWindow> MailScreen::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kMailWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    // The anchor is the middle of the lower edge, so half the screen width centres the window and
    // 0 sets it on the bottom of the screen.
    wnd->setAnchorPoint({0.5, 0});
    wnd->setPosition(getScreenWidth() / 2.0, 0);
    wnd->setBackgroundColor(colorWindowRedBG());
    wnd->luaSetSelectorOnTouch(on<&MailScreen::onWindowTouched>());
    if (const std::string title = RES(kTitleImage); !title.empty()) wnd->setTitleWithImage(title);
    return wnd;
}

void MailScreen::open_MailScreen() {
    if (!luaIsUnlock(UNLOCK_TYPE_MAIL)) {
        showMessage(L(kLockedKey));
        return;
    }
    // Returns before any state is touched, so a call while the window already stands keeps its
    // page, tab and entries.
    if (!m_screen.open<&MailScreen::initControl, &MailScreen::coloseWnd_MailScreen>()) return;
    auto wnd = m_screen.window();

    auto t = ZUMultiPage::pageWithType(1);  // the large tab style
    t->setContentSize({SX(480), SY(320)});
    // Pages are selected by index but found by tag in the paths, so they must be added in the
    // order of their tags: 0 the inbox, 1 the compose page.
    for (int tag : {kInboxPageTag, kComposePageTag}) {
        auto p = ZUDragNode::node();
        p->setFrameType(ZUDragNode::EnumFrameTypeTip2);
        p->setDragEnabled(false);
        p->setContentSize({SX(460), SY(270)});
        p->setPosition(SX(10), SY(10));
        p->setTag(tag);
        t->addPage(p);
    }
    const std::string inboxTitle = RES(kInboxTabImage), composeTitle = RES(kComposeTabImage);
    if (!inboxTitle.empty() && !composeTitle.empty()) {
        t->setTitleAtPage(0, inboxTitle);
        t->setTitleAtPage(1, composeTitle);
    }
    t->selectPageWithIndex(0);  // before the callback: the inbox shows first
    t->luaSetSelectorOnPageSelected(on<&MailScreen::multiTabAction>());
    wnd->addChild(t, 0, kMailTabsTag);

    // The numbers must be set before refreshMailListPage prints them, and the tabs must already
    // hang on the window for the inbox path to be found. m_currentTabIndex is set by hand because
    // the first selection came before the callback.
    m_pages.current = 1;
    m_pages.count = 1;
    m_mailPageAmount = kMailPageSize;
    m_currentTabIndex = 0;
    sendQueryMailListMsg(1, kMailPageSize);
    // Drawn ahead of the reply: the frame is empty unless a list reply came in while the window
    // was closed and left its entries in m_mailList.
    refreshMailListContent(m_screen.at(kMailInboxPage));
    refreshMailListPage();
    m_initPoint = ZUPoint{getScreenWidth() / 2.0, wnd->getPosition().y};
}

// Opens the compose page for a player's mail, opening the window first if needed. Without a name
// the receiver field is left alone.
void MailScreen::openSendMailWnd(const std::optional<std::string>& receiveName) {
    if (!luaIsUnlock(UNLOCK_TYPE_MAIL)) {
        showMessage(L(kLockedKey));
        return;
    }
    if (!isOpen()) open_MailScreen();
    m_openType = 0;
    // The selection runs multiTabAction, which builds the form when the tab changes. The fields
    // have to exist before the lines below can fill them.
    if (auto t = m_screen.at<ZUMultiPage>(kMailTabs)) t->selectPageWithIndex(kComposePageTag);
    NodePtr compose = m_screen.at(kMailComposePage);
    if (!compose) return;
    if (receiveName)
        if (auto receiver = find<ZUEdit>(compose, kReceiverTag))
            receiver->setContentText(*receiveName);
    // An unset flag compares unequal to true and counts as no reply. For a reply the title gets a
    // set text and is closed to touches; the flag is cleared so that it holds for one mail.
    if (m_isReply == true) {
        if (auto title = find<ZUEdit>(compose, kTitleTag)) {
            title->setContentText(L("str3274"));
            title->setIsTouchEnabled(false);
        }
        m_isReply = false;
    }
}

void MailScreen::openSendFamilyMailWnd() {
    if (!luaIsUnlock(UNLOCK_TYPE_MAIL)) {
        showMessage(L(kLockedKey));
        return;
    }
    // Set ahead of the selection below, whose callback may build the form, since guildMode reads
    // this value.
    m_openType = kGuildMailType;
    open_MailScreen();
    if (auto t = m_screen.at<ZUMultiPage>(kMailTabs)) t->selectPageWithIndex(kComposePageTag);
    // Afresh, so that the guild form shows also when the compose page was built before.
    showSendMailContent(m_screen.at(kMailComposePage));
}

// Draws a page when the selection differs from the last one drawn. Choosing the compose tab again
// therefore keeps the typed text, while the 10 set for a detail differs from both tabs and makes
// the inbox draw its list. An unset index also counts as a change.
void MailScreen::multiTabAction(int) {
    auto t = m_screen.at<ZUMultiPage>(kMailTabs);
    if (!t) return;
    const int index = t->selectedPageIndex();
    if (m_currentTabIndex == index) return;
    m_currentTabIndex = index;
    if (index == kInboxPageTag) {
        refreshMailListContent(m_screen.at(kMailInboxPage));
        refreshMailListPage();
    } else if (index == kComposePageTag) {
        showSendMailContent(m_screen.at(kMailComposePage));
    }
}

// Runs when the window closes, as the callback given to m_screen.open. The unset values are what
// stops page turns, detail buttons and list queries afterwards.
void MailScreen::coloseWnd_MailScreen() {
    m_pages.reset();
    m_mailPageAmount.reset();
    m_mailList.reset();
    m_totalAmount.reset();
    m_mailDetail.reset();
    m_initPoint.reset();
    m_moveUpHeight.reset();
    m_openType.reset();
    m_currentTabIndex.reset();
    m_isReply.reset();
    m_nowOpenMailId.reset();
}

// ---- requests

void MailScreen::sendQueryMailListMsg(std::optional<int64_t> pageNumber, std::optional<int64_t> amount) {
    if (!pageNumber || !amount) return;
    Request(_MSG_MAILBOX, MAILACTION_QUERY_LIST)
        .u32(static_cast<uint32_t>(*pageNumber))
        .u32(static_cast<uint32_t>(*amount))
        .send();
}

void MailScreen::sendQuerMailDetailMsg(std::optional<uint32_t> mailId) {
    if (mailId) Request(_MSG_MAILBOX, MAILACTION_QUERY_INFO).u32(*mailId).send();
}

void MailScreen::sendGetMailItemMsg(std::optional<uint32_t> mailId) {
    if (mailId) Request(_MSG_MAILBOX, MAILACTION_ACCEPT).u32(*mailId).send();
}

void MailScreen::sendMailMsg(const std::optional<mailInfo>& mail) {
    if (!mail) return;
    // The body is read by position, so the sender, attachment and money fields must be sent even
    // though they are zero or empty here.
    Request(_MSG_MAILBOX, MAILACTION_SEND)
        .u32(0)    // sender id
        .str("")   // sender name
        .u32(mail->idReceiver)
        .str(mail->szReceiver)
        .u32(0)    // attachment item
        .u8(0)     // attachment count
        .u32(0)    // money
        .str(mail->szTitle)
        .str(mail->szContent)
        .u32(mail->nType)
        .send();
}

void MailScreen::sendDeleteMailByIdMsg(const std::vector<uint32_t>& mailIdList) {
    if (mailIdList.empty()) return;
    // The count must equal the number of ids that follow, so both use n. A list of 300 would send
    // the first 255 and drop the rest; the inbox passes at most four.
    const size_t n = std::min(mailIdList.size(), kMaxIdsPerDeletion);
    Request request(_MSG_MAILBOX, MAILACTION_DEL_MANY);
    request.u8(static_cast<uint32_t>(n));
    for (size_t i = 0; i < n; ++i) request.u32(mailIdList[i]);
    request.send();
}

void MailScreen::getAllMail() { Request(_MSG_MAILBOX, MAILACTION_ACCEPT_ALL).send(); }

// ---- replies

void MailScreen::receiveMailBoxMsg() {
    // Every reply of the family takes the busy indicator down, whatever it carries (a refused
    // send or take included, which has no branch below), so that no request leaves the player
    // blocked.
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t subAction = readSubAction(*s);
    // A body too short for the sub-action gives no usable number, so it must not reach the switch.
    if (s->isShort()) return;
    switch (subAction) {
        case MAILACTION_QUERY_LIST: processMailListMsg(*s); break;
        case MAILACTION_QUERY_INFO: processMailDetail(*s); break;
        case MAILACTION_ACCEPT_SUCCESS: processGetItemSuccess(); break;
        case MAILACTION_SEND_SUCCESS: processSendSuccess(); break;
        case MAILACTION_DEL_MANY: processDeleteMailSuccess(*s); break;
        // Handled without asking whether the window is open, since the marks it sets lie outside
        // the window. A count of 0 turns the friends mark off.
        case MAILACTION_UPDATE_PHOTO: {
            const uint32_t unread = s->readInt();
            if (s->isShort()) return;
            NewFriend_setMailScreenNum(unread);
            setNewFunctionType(UNLOCK_TYPE_FRIEND, unread > 0);
            break;
        }
        default:
            subActionNotHandled();
            break;
    }
}

// The check after total and count covers both reads; a short reply leaves the held list as it was.
void MailScreen::processMailListMsg(ZUDataTransStream& s) {
    const uint32_t total = s.readInt();
    const uint32_t n = s.readByte();
    if (s.isShort()) return;
    std::vector<stMailEntry> entries;
    readRecordsFromLead(s, n, kIdBytes, entries);
    m_mailList = std::move(entries);  // kept also while the window is closed
    if (!isOpen()) return;
    refreshMailListContent(m_screen.at(kMailInboxPage));
    m_totalAmount = total;
    // The count must be known before refreshMailListPage clamps and prints the numbers, and the
    // label exists only after the redraw above. The test keeps a page size of 0 out of the
    // calculation.
    if (m_mailPageAmount && *m_mailPageAmount > 0) m_pages.count = pageCountFor(total, *m_mailPageAmount);
    refreshMailListPage();
}

// The order matters. Selecting the inbox may run multiTabAction, which draws the list and sets
// m_currentTabIndex to 0, so the detail is drawn and the index set to 10 after it.
void MailScreen::processMailDetail(ZUDataTransStream& s) {
    const std::optional<stMailDetail> read = readRecordFromLead<stMailDetail>(s, kIdBytes);
    if (!read || !isOpen()) return;
    const stMailDetail& detail = *read;
    if (auto t = m_screen.at<ZUMultiPage>(kMailTabs)) t->selectPageWithIndex(kInboxPageTag);
    showMailDetailContent(m_screen.at(kMailInboxPage), detail);
    m_currentTabIndex = kDetailTabIndex;  // the next selection of the inbox draws the list
    m_mailDetail = detail;
    if (!m_mailList) return;
    auto entry = std::find_if(m_mailList->begin(), m_mailList->end(),
                              [&](const stMailEntry& e) { return e.idMail == detail.idMail; });
    if (entry == m_mailList->end()) return;
    // Only a mail that was unread becomes the just opened one. If mail 7 had ucQuery 0, it is now
    // 1 and the list drawn on return marks row 7's mail as read, with str3362 for its time;
    // opening an already read mail afterwards leaves 7 in place.
    if (entry->ucQuery == 0) m_nowOpenMailId = entry->idMail;
    entry->ucQuery = 1;
}

// The icon goes at once; the list reply asked for here then replaces the whole detail view.
void MailScreen::processGetItemSuccess() {
    if (!isOpen()) return;
    if (NodePtr inbox = m_screen.at(kMailInboxPage)) inbox->removeChildByTag(kAttachmentTag);
    sendQueryMailListMsg(m_pages.current, m_mailPageAmount);
}

void MailScreen::processDeleteMailSuccess(ZUDataTransStream& s) {
    const uint32_t deleted = s.readByte();
    if (s.isShort() || !isOpen() || !m_totalAmount) return;
    // A count above the total empties the mailbox rather than going below nothing.
    m_totalAmount = std::max<int64_t>(0, *m_totalAmount - deleted);
    // Updates the page numbers from the new total first, because the query below takes its page
    // from them.
    m_pages.afterRemoval(*m_totalAmount, m_mailPageAmount.value_or(kMailPageSize));
    sendQueryMailListMsg(m_pages.current, m_mailPageAmount);
}

// ---- the globals

void open_MailScreen() {
    if (auto* m = module()) m->open_MailScreen();
}

void openSendMailWnd(const std::optional<std::string>& receiveName) {
    if (auto* m = module()) m->openSendMailWnd(receiveName);
}

void openSendFamilyMailWnd() {
    if (auto* m = module()) m->openSendFamilyMailWnd();
}
