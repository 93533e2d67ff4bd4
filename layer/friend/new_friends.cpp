/*
 * Keeps the player's friends, temporary friends, blacklist and the players around, and draws one
 * of these lists at a time as a paged grid in the friends window. Replies enter through
 * recNewFriendData, which merges them into the lists and redraws where the list on display is
 * affected; m_nowOpenPageType says which one that is. The four drawing methods meet in
 * setDataToNewFriendWnd, which reuses standing cells with the help of m_drawn. Closing the window
 * drops what belongs to the view, while the friends, temporary and blacklist data stay until
 * NewFriends_clearData. The free functions at the end forward to the module and do without it when
 * there is none.
 */
#include "layer/friend/new_friends.h"

#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/main_interface.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/paged_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/friend/add_friend_dialog.h"
#include "layer/friend/friend.h"
#include "layer/hud/hud.h"
#include "layer/relation/relation.h"
#include "layer/team/team.h"

#include <algorithm>
#include <string>

LAYER_MODULE(NewFriends);

namespace {

constexpr const char* kTitleImage = "img/new00334.png";
constexpr const char* kTabImages[] = {"friends/new00804.pn", "friends/new00805.pn", "friends/new00806.pn"};
// The tab numbers follow the order of kTabImages, and multiTabAction compares them with the
// selected page.
constexpr int kContactsTab = 0;
constexpr int kMasterTab = 1;
constexpr int kMailTab = 2;
constexpr const char* kBadgeImage = "img/new00544.png";
constexpr const char* kMasterClosedKey = "str30513";
constexpr const char* kOnlineCountKey = "str3279";
constexpr const char* kBlacklistButtonKey = "str3251";
constexpr const char* kOneKeyButtonKey = "str3278";
constexpr const char* kBlacklistDialogKey = "strdov00005";
constexpr const char* kPickerTitleKey = "str0081";
constexpr const char* kPickerLevelKey = "str0266";
// Tag under which onLookContact looks for a standing mail window.
constexpr int kMailWndTag = 8006;

// Grid geometry, design units (the column width and row height both scale horizontally).
constexpr int kGridRows = 2;
// Two rows of five make ten cells a page. This product has to agree with kCellsPerGridPage, by
// which positions are split into page and slot; otherwise positions would point at cells that
// newGridPage doesn't make.
constexpr int kGridColumns = 5;
constexpr double kColumnWidth = 90;
constexpr double kRowHeight = 120;
constexpr double kHolderWidth = 80;
constexpr double kHolderHeight = 110;

// The result may be null, so the free functions below test it before use.
NewFriends* module() { return layerModule<NewFriends>(); }

// The cells a list starts with before its player cells.
size_t actionCellsOf(int friendType) { return friendType == TMPE_FRIEND_TYPE ? 3 : 2; }

// A list that hasn't arrived counts as empty, so the grid can be drawn with its action cells
// alone.
template <class List>
size_t sizeOf(const std::optional<List>& list) {
    return list ? list->size() : 0;
}

// Builds an empty page whose cells, tagged from 0, each get a bare holder. fillGridPosition later
// puts the content into the holder, so the cells themselves stay while lists change. Sizes are set
// before reflashData and the cells fetched after it; the fetch isn't checked for null, so they
// must exist by then.
std::shared_ptr<ZUTable> newGridPage() {
    auto table = ZUTable::tableWithRowsAndColumns(kGridRows, kGridColumns);
    for (int c = 0; c < kGridColumns; ++c) table->setNodeWidthForColumn(c, SX(kColumnWidth));
    for (int r = 0; r < kGridRows; ++r) table->setNodeHeightForRow(r, SX(kRowHeight));
    table->reflashData();
    for (int i = 0; i < kGridRows * kGridColumns; ++i) {
        auto holder = ZUDragNode::node();
        holder->setDragEnabled(false);
        holder->setFrameType(ZUDragNode::EnumFrameTypeNone);
        holder->setContentSize({SX(kHolderWidth), SY(kHolderHeight)});
        table->childByTag(i)->addChild(std::move(holder), 0, kCellHolderTag);
    }
    return table;
}

}  // namespace

// Gives the tag path of the holder at a grid position counted from 0 over all pages. With ten
// cells a page, position 13 is page 1, slot 3.
std::string friendsCellPath(int position) {
    const PagePosition at = pagePositionOf(position, kCellsPerGridPage);
    return std::string(kFriendsPanePath) + "-" + std::to_string(kPaneGridTag) + "-" + std::to_string(at.page) + "-" +
           std::to_string(at.slot) + "-" + std::to_string(kCellHolderTag);
}

void NewFriends::load() {
    LAYER_NAME_IN(MSG_FRIEND_APPLY, _MSG_FRIEND);
    LAYER_NAME_IN(MSG_FRIEND_GETINFO, _MSG_FRIEND);
    LAYER_NAME_IN(MSG_FRIEND_UPDATE_INFO, _MSG_FRIEND);
    LAYER_NAME_IN(MSG_FRIEND_DEL, _MSG_FRIEND);
    LAYER_NAME_IN(MSG_FRIEND_ADD_BLACKNAME, _MSG_FRIEND);
    LAYER_NAME_IN(MSG_FRIEND_DEL_BLACKNAME, _MSG_FRIEND);
    LAYER_NAME_IN(MSG_BLACKNAME_GETINFO, _MSG_FRIEND);
    LAYER_NAME_IN(MSG_TEMP_FRIEND_GETINFO, _MSG_FRIEND);
    LAYER_NAME_IN(MSG_TEMP_FRIEND_UPDATE_INFO, _MSG_FRIEND);
    LAYER_NAME_IN(MSG_TEMP_FRIEND_DEL, _MSG_FRIEND);
    LAYER_NAME_IN(MSG_AROUND_USER, _MSG_FRIEND);
    LAYER_NAME_IN(MSG_ONEKEY_ADD_AROUND_USER, _MSG_FRIEND);
    // One handler takes the whole message family and sorts the replies by sub-action itself. Where
    // the message centre or the host is absent, its registration is skipped.
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&NewFriends::recNewFriendData>(), _MSG_FRIEND);
    if (Host* host = Host::current()) {
        host->registerEntry("chatTalkToFriend", entry<&NewFriends::chatTalkToFriend>());
        host->registerEntry("NewFriends_onFindFriendBtnClick", [] { NewFriends_onFindFriendBtnClick(); });
    }
}

// ---- replies

void NewFriends::recNewFriendData() {
    // Every reply of the family takes the busy indicator down, whatever it carries, so that no
    // request (the one-key add included, which nothing answers by name) can leave the player
    // blocked.
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t subAction = readSubAction(*s);
    // When the sub-action itself is cut off there is nothing to sort by, and the reply has done no
    // more than lower the indicator.
    if (s->isShort()) return;
    // The list is created only after the reply could be read, so an absent list goes on meaning
    // that no usable reply has come. The records join through friendSequence one by one, and those
    // already held stay.
    auto merge = [s](std::optional<ContactList>& list) {
        auto reply = readFriendReply(*s);
        if (!reply) return;
        if (!list) list.emplace();
        for (auto& r : reply->records) friendSequence(*list, std::move(r));
    };
    // The id (and unused name) of a contact that went; nothing when the id is cut off.
    auto goneId = [s]() -> std::optional<uint32_t> {
        const uint32_t id = s->readInt();
        if (s->isShort()) return std::nullopt;
        s->readString();
        return id;
    };
    switch (subAction) {
        case MSG_FRIEND_GETINFO:
        case MSG_FRIEND_UPDATE_INFO:
            merge(m_myFriendDataList);  // shown when the friends list is next drawn
            break;
        case MSG_TEMP_FRIEND_GETINFO:
        case MSG_TEMP_FRIEND_UPDATE_INFO:
            merge(m_myTempFriendDataList);
            break;
        case MSG_BLACKNAME_GETINFO: {
            auto reply = readFriendReply(*s);
            if (!reply) return;
            if (!m_myBlackFriendDataList) m_myBlackFriendDataList.emplace();
            // A reply of one record is the player just blacklisted: noted, to take off the list on
            // display.
            m_blackFriendFlg = reply->count == 1;
            // The id has to be noted before the record is moved into the list.
            for (auto& r : reply->records) {
                if (m_blackFriendFlg) m_newAddBlackFriendId = r.idUser;
                friendSequence(*m_myBlackFriendDataList, std::move(r));
            }
            m_blackFriendFlg = false;
            // Only the two lists that can hold the blacklisted player while on display are
            // searched, and a redraw follows only if a contact was in fact removed. The noted id
            // stays until the window closes, so a later blacklist reply looks for it again and
            // normally finds nothing.
            if (m_newAddBlackFriendId) {
                if (m_nowOpenPageType == TMPE_AROUND_FRIEND_TYPE && m_aroundUserDataList &&
                    removeContact(*m_aroundUserDataList, *m_newAddBlackFriendId))
                    setDataToNewFriendsFindFriendsWnd();
                else if (m_nowOpenPageType == TMPE_TMPE_FRIEND_TYPE && m_myTempFriendDataList &&
                         removeContact(*m_myTempFriendDataList, *m_newAddBlackFriendId))
                    setDataToNewTempFriendsWnd();
            }
            refreshFrindCount();
            break;
        }
        case MSG_FRIEND_DEL: {
            const auto id = goneId();
            if (!id || !m_myFriendDataList) return;
            // The result is an optional index, so a contact found at index 0 still counts as
            // found.
            const auto k = removeContact(*m_myFriendDataList, *id);
            if (!k) return;
            // The index counts from 0 and updateFriendDataToWnd counts places from 1: a friend at
            // index 2 is passed as 3. Only the cells from that place on are drawn again.
            if (m_nowOpenPageType == TMPE_FRIEND_TYPE) updateFriendDataToWnd(*k + 1);
            // onLookContact uses a cell's tag as a place in this copy, so the contact has to leave
            // it too, or later cells would open their neighbour's record.
            if (m_nowOpenFriendDataList) removeContact(*m_nowOpenFriendDataList, *id);
            break;
        }
        case MSG_TEMP_FRIEND_DEL: {
            const auto id = goneId();
            if (!id || !m_myTempFriendDataList || !removeContact(*m_myTempFriendDataList, *id)) return;
            redrawIfShown(TMPE_TMPE_FRIEND_TYPE);
            // If another list is on display the redraw above did nothing, and this removal alone
            // brings the copy into line.
            if (m_nowOpenTmpFriendDataList) removeContact(*m_nowOpenTmpFriendDataList, *id);
            break;
        }
        case MSG_FRIEND_DEL_BLACKNAME: {
            const auto id = goneId();
            if (!id || !m_myBlackFriendDataList || !removeContact(*m_myBlackFriendDataList, *id)) return;
            redrawIfShown(TMPE_BLACK_FRIEND_TYPE);
            break;
        }
        case MSG_AROUND_USER:
            NewFriends_setFindFriendsData(s);
            break;
        case MSG_FRIEND_APPLY:
        case MSG_FRIEND_ADD_BLACKNAME:
        case MSG_ONEKEY_ADD_AROUND_USER:
            break;  // the apply, blacklist and one-key answers carry nothing the client reads
        default:
            subActionNotHandled();
            break;
    }
}

// Replaces the list of players around as a whole, where the other lists merge, so players from an
// earlier search don't linger. A reply that can't be read leaves the earlier list in place.
void NewFriends::NewFriends_setFindFriendsData(ZUDataTransStream* s) {
    CLOSE_WAIT();
    if (!s) return;
    auto reply = readAroundReply(*s);
    if (!reply) return;
    m_aroundUserDataList = std::move(reply->records);
    // Drawing also makes this the list on display, whichever one stood there before.
    if (isOpen()) setDataToNewFriendsFindFriendsWnd();
}

// Covers the temporary friends and the blacklist only; a deleted friend is handled by
// updateFriendDataToWnd, which redraws from that place on.
void NewFriends::redrawIfShown(int friendType) {
    if (m_nowOpenPageType != friendType) return;
    if (friendType == TMPE_TMPE_FRIEND_TYPE) setDataToNewTempFriendsWnd();
    if (friendType == TMPE_BLACK_FRIEND_TYPE) onBlackFriendBtnClick();
}

// ---- the window

bool NewFriends::isOpen() const { return m_screen.isOpen(); }

// Builds the bare frame: tabs with empty pages and the mail badge with an empty count. Contents,
// handlers and the badge's number are added by showNewFriendsWnd once the window is open.
std::shared_ptr<ZUWindow> NewFriends::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kFriendsWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    auto tabs = ZUMultiPage::pageWithType(1);  // the large tab style
    tabs->setContentSize({SX(480), SY(290)});
    for (int i = 0; i < 3; ++i) {
        auto page = ZUNode::node();
        page->setContentSize({SX(480), SY(290)});
        tabs->addPage(page);
        if (const std::string title = RES(kTabImages[i]); !title.empty()) tabs->setTitleAtPage(i, title);
    }
    // Selected before any handler is attached, so this choice doesn't reach multiTabAction.
    tabs->selectPageWithIndex(kContactsTab);
    wnd->addChild(tabs, 0, kFriendsTabTag);
    // Without the image there is no badge, and showNewFriendsWnd looks it up again and allows for
    // its absence.
    if (auto badge = ZUImage::imageWithFile(kBadgeImage)) {
        badge->setAnchorPoint(ANCHOR_CENTER);
        badge->setPosition(SX(420), SY(300));
        addLabel(*badge, "", 10, 10, 10, color_white, kFriendsBadgeCountTag);
        wnd->addChild(badge, 1, kFriendsBadgeTag);
    }
    return wnd;
}

void NewFriends::showNewFriendsWnd() {
    // When open reports false the rest is skipped, so a standing window isn't given a second pane.
    if (!m_screen.open<&NewFriends::initControl, &NewFriends::releaseControl>()) return;
    auto wnd = m_screen.window();
    if (const std::string title = RES(kTitleImage); !title.empty()) wnd->setTitleWithImage(title);
    auto tabs = m_screen.at<ZUMultiPage>(kFriendsTabs);
    tabs->luaSetSelectorOnPageSelected(on<&NewFriends::multiTabAction>());
    // The pane has to be in its page before the next call, since setDataToNewFriendWnd draws
    // nothing without it.
    if (auto paneNode = NewFriends1::initControl()) tabs->getPageWithIndex(kContactsTab)->addChild(paneNode, 0, kFriendsPaneTag);
    setDataToNewFriendsWnd();
    if (auto badge = find(wnd, kFriendsBadgeTag)) {
        // Hidden first and shown only for a count above zero, so an unknown count looks the same
        // as none.
        badge->setIsVisible(false);
        if (m_MailScreenNum && *m_MailScreenNum > 0) {
            if (auto count = find<ZULabel>(badge, kFriendsBadgeCountTag))
                count->setString(std::to_string(*m_MailScreenNum));
            badge->setIsVisible(true);
        }
    }
    CLOSE_WAIT();  // some callers show it before they call
}

void NewFriends::mailOpenNewFriendsWnd() {
    // Marks that the window serves to pick a receiver; onLookContact then hands the chosen name to
    // the mail form. wndClose lowers the mark again, so it holds for one opening.
    m_MailOpenFriendFlg = true;
    showNewFriendsWnd();
}

void NewFriends::releaseControl() {
    wndClose();
    Master::clear();
}

// Drops what belongs to the open view. The friends, temporary and blacklist data and the mail
// count are left alone, so the next opening can draw them without waiting for a reply.
void NewFriends::wndClose() {
    m_aroundUserDataList.reset();
    m_nowOpenPageType.reset();
    m_blackFriendFlg = false;
    m_newAddBlackFriendId.reset();
    m_MailOpenFriendFlg = false;
    m_nowOpenFriendDataList.reset();
    m_nowOpenTmpFriendDataList.reset();
    // The cells described here go with the window; a record kept beyond it would describe nodes
    // that no longer stand.
    m_drawn.clear();
}

// The arguments aren't used; the page is read from the tabs themselves.
void NewFriends::multiTabAction(int, int) {
    auto tabs = m_screen.at<ZUMultiPage>(kFriendsTabs);
    if (!tabs) return;
    switch (tabs->selectedPageIndex()) {
        case kMasterTab:
            // The master and apprentice tab stays closed: a notice, and back to the contacts.
            showMessage(L(kMasterClosedKey));
            // Should this selection call the handler again, the contacts tab falls to the default
            // case and nothing more happens.
            tabs->selectPageWithIndex(kContactsTab);
            break;
        case kMailTab:
            open_MailScreen();
            m_screen.close();  // also when the mailbox refused
            break;
        default:
            break;
    }
}

// ---- drawing the lists

void NewFriends::setDataToNewFriendsWnd() {
    m_nowOpenPageType = TMPE_FRIEND_TYPE;
    // The copy behind the page starts empty. During the redraw fillGridPosition passes the player
    // of each cell it builds or keeps to noteShown.
    m_nowOpenFriendDataList.emplace().reserve(sizeOf(m_myFriendDataList));
    // The action cells count as positions too: seven friends and three actions fill one page of
    // ten, and an eighth friend needs a second page.
    setDataToNewFriendWnd(TMPE_FRIEND_TYPE, sizeOf(m_myFriendDataList) + actionCellsOf(TMPE_FRIEND_TYPE));
}

void NewFriends::setDataToNewTempFriendsWnd() {
    m_nowOpenPageType = TMPE_TMPE_FRIEND_TYPE;
    m_nowOpenTmpFriendDataList.emplace().reserve(sizeOf(m_myTempFriendDataList));
    setDataToNewFriendWnd(TMPE_TMPE_FRIEND_TYPE,
                          sizeOf(m_myTempFriendDataList) + actionCellsOf(TMPE_TMPE_FRIEND_TYPE));
}

// Serves as the bottom button's handler and as the redraw of the blacklist. There is no copy
// behind this page; onLookContact reads the blacklist itself.
void NewFriends::onBlackFriendBtnClick() {
    m_nowOpenPageType = TMPE_BLACK_FRIEND_TYPE;
    setDataToNewFriendWnd(TMPE_BLACK_FRIEND_TYPE,
                          sizeOf(m_myBlackFriendDataList) + actionCellsOf(TMPE_BLACK_FRIEND_TYPE));
}

void NewFriends::setDataToNewFriendsFindFriendsWnd() {
    m_nowOpenPageType = TMPE_AROUND_FRIEND_TYPE;
    setDataToNewFriendWnd(TMPE_AROUND_FRIEND_TYPE,
                          sizeOf(m_aroundUserDataList) + actionCellsOf(TMPE_AROUND_FRIEND_TYPE));
}

void NewFriends::setDataToNewFriendWnd(int friendType, size_t positions) {
    // With the window closed there is no pane, so callers may redraw without asking first.
    if (!m_screen.at(kFriendsPane)) return;
    showPaneFor(friendType);
    auto g = m_screen.at<ZUTableBox>(kFriendsGrid);
    if (!g) return;
    // The pages standing are kept, with the cells that show what they showed; fewer pages than
    // stand are drawn afresh. Either way the first page shows.
    const int64_t pages = pageCountFor(static_cast<int64_t>(positions), kCellsPerGridPage);
    if (g->getPageCount() > pages) g->removeAllTables();
    else g->setPageIndex(0);
    // After removeAllTables the count is 0 and all pages are made anew; otherwise only the missing
    // ones are added, one when two stand and three are needed.
    for (int64_t i = g->getPageCount(); i < pages; ++i) g->addTable(newGridPage());
    // One look is shared by all the cells of this pass.
    FriendCellLook look;
    for (size_t p = 0; p < positions; ++p) fillGridPosition(*g, friendType, p, actionCellsOf(friendType), look);
    clearGridFrom(*g, positions);  // past the list, a kept page is as empty as a new one
    // The cells past the end were just emptied, so their records go too. If the list grows again,
    // those positions start from blank records.
    if (m_drawn.size() > positions) m_drawn.resize(positions);
}

namespace {

// Finds the holder for a position, or null when the page, the cell or the holder isn't there. The
// pointer belongs to the grid and is good only while its page stands.
ZUNode* gridHolderAt(ZUTableBox& g, size_t p) {
    const PagePosition at = pagePositionOf(static_cast<int64_t>(p), kCellsPerGridPage);
    ZUTable* table = g.tableAt(static_cast<int>(at.page));
    ZUNode* cell = table ? table->childByTag(static_cast<int>(at.slot)) : nullptr;
    return cell ? cell->childByTag(kCellHolderTag) : nullptr;
}

}  // namespace

void NewFriends::clearGridFrom(ZUTableBox& g, size_t p) {
    // Runs to the end of the last standing page: with two pages and 13 positions, the holders 13
    // to 19 are emptied.
    const auto end = static_cast<size_t>(g.getPageCount()) * static_cast<size_t>(kCellsPerGridPage);
    for (; p < end; ++p)
        if (ZUNode* holder = gridHolderAt(g, p); holder && holder->getChildrenCount() > 0) holder->removeAllChildrenWithCleanup();
}

void NewFriends::fillGridPosition(ZUTableBox& g, int friendType, size_t p, size_t actionCells, FriendCellLook& look) {
    ZUNode* holder = gridHolderAt(g, p);
    if (!holder) return;
    // Action cells have tag 0 and players count from 1. Behind three action cells, position 3 is
    // player 1 and position 5 is player 3.
    const int tag = p < actionCells ? 0 : static_cast<int>(p - actionCells + 1);
    // Set by cellValuesOf to the record the values were taken from, so that noteShown can be told
    // which player the cell stands for.
    const stFriendOrEnemyInfo* shown = nullptr;
    std::optional<FriendCellValues> values;
    if (tag > 0) values = cellValuesOf(friendType, tag, shown);
    if (m_drawn.size() <= p) m_drawn.resize(p + 1);
    // The reference is taken only after the resize, which could have moved the records. The test
    // below asks for the weak content as well as the bare pointer, because a new node may be given
    // the address of one already gone.
    DrawnCell& drawn = m_drawn[p];
    // The holder still holds the one cell drawn there, for the same action or player as shown.
    if (drawn.at && holder->getChildrenCount() == 1 && holder->getChildren().front().get() == drawn.at && !drawn.content.expired() &&
        drawn.friendType == friendType && drawn.tag == tag && (tag == 0 || (values && drawn.values == *values))) {
        // A kept cell must be noted like a new one: the copy behind the page was emptied before
        // the redraw, and a gap there would shift the records against the cell tags.
        noteShown(friendType, shown);
        return;
    }
    // Cleared before the content is built, so that a cell that can't be built leaves a blank
    // record and is tried again at the next pass.
    drawn = DrawnCell{};
    holder->removeAllChildrenWithCleanup();
    NodePtr content;
    if (tag == 0) {
        content = newOneFriendsMenuNode(friendType, static_cast<int>(p));
    } else if (values) {
        content = newPlayerCell(friendType, tag, *values, look);
        if (content) noteShown(friendType, shown);
    }
    if (!content) return;
    const ZUSize size = holder->getContentSize();
    content->setAnchorPoint(ANCHOR_CENTER);
    content->setPosition(size.width / 2, size.height / 2);
    // The record is written before addChild, because that call moves the content away.
    m_drawn[p] = DrawnCell{content, content.get(), friendType, tag, values ? std::move(*values) : FriendCellValues{}};
    holder->addChild(std::move(content), 0, 1);
}

// Redraws the friends from place k on after one has left, with k counted from 1. Player k stands
// at position k + 2, behind three action cells.
void NewFriends::updateFriendDataToWnd(size_t k) {
    auto g = m_screen.at<ZUTableBox>(kFriendsGrid);
    if (!g) return;
    // The list is already one shorter, so this is the position the last friend has just left. When
    // the third of six friends goes, positions 5 to 8 are redrawn: the remaining friends move up
    // into 5, 6 and 7, and 8 comes out empty.
    const size_t last = sizeOf(m_myFriendDataList) + 3;
    FriendCellLook look;
    for (size_t p = k + 2; p <= last; ++p) fillGridPosition(*g, TMPE_FRIEND_TYPE, p, actionCellsOf(TMPE_FRIEND_TYPE), look);
}

// Puts the online friends before the total, so three online of eight end in "3/8". Only a flag of
// exactly 1 counts as online, and without a list the text ends in "0/0".
std::string NewFriends::friendCountText() const {
    const size_t online = m_myFriendDataList
                              ? static_cast<size_t>(std::count_if(m_myFriendDataList->begin(), m_myFriendDataList->end(),
                                                                  [](const auto& r) { return r.ucOnlineFlag == 1; }))
                              : 0;
    return L(kOnlineCountKey) + std::to_string(online) + "/" + std::to_string(sizeOf(m_myFriendDataList));
}

void NewFriends::showPaneFor(int friendType) {
    auto p = m_screen.at(kFriendsPane);
    if (!p) return;
    if (auto count = find<ZULabel>(p, kPaneCountTag)) {
        // The count belongs to the friends list alone and waits until that list has arrived.
        const bool shown = friendType == TMPE_FRIEND_TYPE && m_myFriendDataList;
        if (shown) count->setString(friendCountText());
        count->setIsVisible(shown);
    }
    auto bottom = find<ZUButton>(p, kPaneBottomButtonTag);
    if (!bottom) return;
    switch (friendType) {
        case TMPE_FRIEND_TYPE:
        case TMPE_TMPE_FRIEND_TYPE:
            bottom->setIsVisible(true);
            bottom->setTitle(L(kBlacklistButtonKey));
            // One button serves several lists, so its title and its handler are changed together;
            // changing only one would leave a caption that does something else.
            bottom->luaSetSelectorOnClicked(on<&NewFriends::onBlackFriendBtnClick>());
            break;
        case TMPE_BLACK_FRIEND_TYPE:
            bottom->setIsVisible(false);
            break;
        case TMPE_AROUND_FRIEND_TYPE:
            bottom->setTitle(L(kOneKeyButtonKey));  // its visibility stays as it was
            bottom->luaSetSelectorOnClicked(on<&NewFriends::onOneKeyFindFriendBtnClick>());
            break;
        default:
            break;
    }
}

// Renews the text only; whether the label is visible is left to showPaneFor.
void NewFriends::refreshFrindCount() {
    auto p = m_screen.at(kFriendsPane);
    if (!m_myFriendDataList || !p) return;
    if (auto count = find<ZULabel>(p, kPaneCountTag)) count->setString(friendCountText());
}

// ---- actions

void NewFriends::onFindFriendBtnClick() { Request(_MSG_FRIEND, MSG_AROUND_USER).send(); }

void NewFriends::onOneKeyFindFriendBtnClick() { Request(_MSG_FRIEND, MSG_ONEKEY_ADD_AROUND_USER).send(); }

void NewFriends::createAddFriWnd() {
    // Adding a friend and blacklisting share one dialog; the sub-action passed here tells the two
    // apart.
    m_addDialog.open<&NewFriends::addDialog>(Screen::How::Push, MSG_FRIEND_APPLY, AddDialogLook{true, nullptr});
}

void NewFriends::createAddBlackFriWnd() {
    m_addDialog.open<&NewFriends::addDialog>(Screen::How::Push, MSG_FRIEND_ADD_BLACKNAME,
                                             AddDialogLook{true, kBlacklistDialogKey});
}

void NewFriends::onLookContact(int friendType, int k) {
    // Player cells are tagged from 1, so 0 and below name no contact.
    if (k < 1) return;
    const auto index = static_cast<size_t>(k - 1);
    std::optional<PopupRecord> record;
    // Takes the record out of the list as a value of its own, because closing the window further
    // down drops some of these lists. A place past the end yields nothing, and the press is then
    // ignored.
    auto take = [&](const auto& list) {
        if (list && index < list->size()) record = popupRecordOf((*list)[index]);
    };
    switch (friendType) {
        // Friends and temporary friends are looked up in the copies behind their pages, the other
        // two in the lists themselves.
        case TMPE_FRIEND_TYPE: take(m_nowOpenFriendDataList); break;
        case TMPE_TMPE_FRIEND_TYPE: take(m_nowOpenTmpFriendDataList); break;
        case TMPE_BLACK_FRIEND_TYPE: take(m_myBlackFriendDataList); break;
        case TMPE_AROUND_FRIEND_TYPE: take(m_aroundUserDataList); break;
        default: break;
    }
    if (!record) return;
    // Both must hold: if the mail window has gone since this one was opened, the press brings the
    // usual popup.
    if (m_MailOpenFriendFlg && getCurentSceneWindowController(kMailWndTag)) {
        openSendMailWnd(record->szName);
        // Closed through the navigation stack, controller and all, so that it can open again.
        m_screen.close();
        return;
    }
    // Friends have a popup of their own; the other lists share one, which is told the list it was
    // opened from.
    if (friendType == TMPE_FRIEND_TYPE)
        NewFriends5_showNewFriends5Wnd(record);
    else
        NewFriends4_showNewFriends4Wnd(record, friendType);
}

// ---- lists for other screens

void NewFriends::inviteList(const std::shared_ptr<ZUListBox>& list) {
    // Fills a list owned by another screen with the friends who are online. Rows are appended and
    // nothing is cleared here, so the caller decides what stands before them.
    if (!list || !m_myFriendDataList) return;
    for (const auto& r : *m_myFriendDataList) {
        if (r.ucOnlineFlag != 1) continue;
        NodePtr row = BattleTeam6::initControl();
        if (!row) continue;
        if (auto name = find<ZULabel>(row, 2)) name->setString(r.szName);
        if (auto level = find<ZULabel>(row, 3)) level->setString(std::to_string(r.dwData1));
        if (auto invite = find<ZUButton>(row, 4)) {
            // The tag carries the 32-bit id; the invite reads it back as unsigned.
            invite->setTag(static_cast<int>(r.idUser));
            // An id of 4000000000 sits in the tag as -294967296 and comes back whole through the
            // cast. The handler captures nothing, so it doesn't depend on the record or on this
            // module.
            invite->luaSetSelectorOnClicked([](int tag) { BattleTeam5::onBtnInvite(static_cast<uint32_t>(tag)); });
        }
        list->addItem(row);
    }
}

// Opens the friend picker over the chat window. The panel, its title and its list are each looked
// up by tag and made only when missing, so repeated calls refill the one that stands.
void NewFriends::chatTalkToFriend() {
    NodePtr chat = uiFind(kChatWndPath);  // the host's
    NodePtr panel = find(chat, kChatPickerTag);
    if (!panel) {
        auto made = FrameWindow::frameWnd();
        made->setContentSize({SX(200), SY(220)});
        made->setAnchorPoint(ANCHOR_CENTER);
        panel = made;
        if (chat) {
            const ZUSize size = chat->getContentSize();
            panel->setPosition(size.width / 2, size.height / 2);
            chat->addChild(panel, 0, kChatPickerTag);
        }
    }
    if (auto title = find(panel, kChatPickerTitleTag))
        title->setIsVisible(true);
    else
        addLabel(*panel, L(kPickerTitleKey), 15, 100, 205, std::nullopt, kChatPickerTitleTag);
    auto list = find<ZUListBox>(panel, kChatPickerListTag);
    if (list) {
        // A list that was hidden meanwhile is shown again, as the title above is.
        list->setIsVisible(true);
    } else {
        list = ZUListBox::boxWithWidthHeight(SX(190), SY(190));
        list->setPosition(SX(5), SY(5));
        panel->addChild(list, 0, kChatPickerListTag);
    }
    list->luaSetSelectorOnItemSelected(on<&NewFriends::joinInTeam>());
    // Emptied before the check for friends, so that without a friends list the picker shows no
    // leftover rows.
    list->removeAllItems();
    if (!m_myFriendDataList) return;
    // One row per friend in list order, with none left out, because joinInTeam uses the row's
    // index directly as an index into this list.
    for (const auto& r : *m_myFriendDataList) {
        auto row = newListRow(190, 30);
        addLabel(*row, r.szName, 12, 5, 15);
        addLabel(*row, std::to_string(r.dwData1) + L(kPickerLevelKey), 12, 85, 15);
        addLabel(*row, r.szPro, 12, 135, 15);
        list->addItem(row);
    }
}

// Of the arguments only the row index is used. It is checked against the list as it is now, which
// may have changed since the rows were made.
void NewFriends::joinInTeam(int, int, int index) {
    if (!m_myFriendDataList || index < 0 || static_cast<size_t>(index) >= m_myFriendDataList->size()) return;
    // A copy, so that nothing called below can change the record through the list.
    const stFriendOrEnemyInfo r = (*m_myFriendDataList)[static_cast<size_t>(index)];
    if (NodePtr chat = uiFind(kChatWndPath)) {
        if (LuaReCall* recall = LuaReCall::getSingleton()) recall->setText(r.szName);
        const Profession* profession = professionOf(r.dwPhoto);
        // A photo that matches no profession falls back to the portrait of the first one.
        const int portrait = profession ? profession->portraitId : kProfessions[0].portraitId;
        if (ChatProcessor* service = ChatProcessor::getSingleton())
            service->addHearInfo(portrait, r.szName, static_cast<int>(r.dwData1), kChatKind);
        // The picker is removed and not hidden, so the next chatTalkToFriend builds a new one.
        chat->removeChildByTag(kChatPickerTag);
    }
    NodePtr edit = uiFind(kChatEditPath);
    if (!edit) return;
    // The node at this path may be either kind of input, so both casts are tried and the one that
    // fits takes the name.
    if (auto e = ZUTypeCast::castNodeToEdit(edit)) e->setContentText(r.szName);
    if (auto t = ZUTypeCast::castNodeToTextbox(edit)) t->setText(r.szName);
    if (NodePtr input = uiFind(kChatInputPath)) {  // onClickTalkFriend
        input->setContentSize({SX(246), SY(47)});
        for (int tag : {1, 2, 3})
            if (NodePtr c = find(input, tag)) c->setIsVisible(false);
    }
}

// ---- the globals

void NewFriends_showNewFriendsWnd() {
    if (auto* m = module()) m->showNewFriendsWnd();
}

void NewFriends_setDataToNewFriendsWnd() {
    if (auto* m = module()) m->setDataToNewFriendsWnd();
}

void NewFriends_setDataToNewTempFriendsWnd() {
    if (auto* m = module()) m->setDataToNewTempFriendsWnd();
}

void NewFriends_onBlackFriendBtnClick() {
    if (auto* m = module()) m->onBlackFriendBtnClick();
}

void NewFriends_MailOpenNewFriendsWnd() {
    if (auto* m = module()) m->mailOpenNewFriendsWnd();
}

// Without a module the answer is false, as if the window hadn't been opened from the mail form.
bool NewFriends_getMailOpenFriendFlg() {
    auto* m = module();
    return m && m->m_MailOpenFriendFlg;
}

void NewFriends_onFindFriendBtnClick() {
    if (auto* m = module()) m->onFindFriendBtnClick();
}

void NewFriend_InviteList(const std::shared_ptr<ZUListBox>& list) {
    if (auto* m = module()) m->inviteList(list);
}

// Null means that there is no module or that no list has arrived; an empty list is a different
// answer. The pointer leads into the module's own data, so it must not be kept past
// NewFriends_clearData.
const FriendList* NewFriend_getFriendData() {
    auto* m = module();
    return m && m->m_myFriendDataList ? &m->m_myFriendDataList->records() : nullptr;
}

const FriendList* NewFriends_getBlackUserDataList() {
    auto* m = module();
    return m && m->m_myBlackFriendDataList ? &m->m_myBlackFriendDataList->records() : nullptr;
}

// Forgets what the server sent about this player. The view's own state and the players around
// aren't touched here; they go when the window closes.
void NewFriends_clearData() {
    auto* m = module();
    if (!m) return;
    m->m_myFriendDataList.reset();
    m->m_myTempFriendDataList.reset();
    m->m_myBlackFriendDataList.reset();
    m->m_MailScreenNum.reset();
}

void NewFriend_setMailScreenNum(int64_t count) {
    if (auto* m = module()) m->m_MailScreenNum = count;
    // The light is set even when there is no module to hold the count, and a count of zero or
    // below turns it off.
    setLightEfficiency(UNLOCK_TYPE_MAIL, count > 0);
}

// Empty both without a module and before a count has been set, which a caller can't tell apart.
std::optional<int64_t> NewFriend_getMailScreenNum() {
    auto* m = module();
    return m ? m->m_MailScreenNum : std::nullopt;
}
