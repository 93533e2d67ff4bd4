/*
 * Receives candidate lists and shows them as cards in a two-tab window, and sends the requests for
 * them. recvMsg takes the reply that matches the page's sub-action, stores the list and calls
 * MasterFind::showWnd, which opens the window if needed and rebuilds that page from the stored
 * list. The list has to be stored first, because MasterFind::init builds nothing for an empty one.
 * The pages keep no node pointers: they find their nodes by tag at each use and stop quietly when
 * the window or the content is gone.
 */
#include "layer/relation/master_find.h"

#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/table_box.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/paged_list.h"
#include "layer/framework/window_parts.h"
#include "layer/player/player.h"

LAYER_MODULE_NAMED(relation::MasterFind, "MasterFind");
LAYER_MODULE_NAMED(relation::MasterFind1, "MasterFind1");
LAYER_MODULE_NAMED(relation::MasterFind2, "MasterFind2");

namespace relation {

namespace {

// Both are 1 without clashing because they sit under different parents: the tab pages under the
// window, the content under a tab page.
constexpr int kTabsTag = 1, kContentTag = 1, kBoxTag = 2, kSearchTag = 3, kRefreshTag = 4;
constexpr TagPath kSearch{kSearchTag};
constexpr TagPath kRefresh{kRefreshTag};
constexpr TagPath kSearchEdit{5};  // in the search pop-up
// Cell size in design units; 5 x 2 cells make a box of 430 x 200, which fits the 460 x 250 content
// from its corner at (15, 45).
constexpr double kCardWidth = 86, kCardHeight = 100;

MasterFind* finder() { return layerModule<MasterFind>(); }
MasterFindPage* pageModule(int page) {
    if (page == 0) return layerModule<MasterFind1>();
    return layerModule<MasterFind2>();
}

// Null when the window is not open; recvMsg relies on that to ignore an empty list then.
std::shared_ptr<ZUMultiPage> tabs() {
    auto wnd = getCurentSceneWindow(kMasterFindWndTag);
    return find<ZUMultiPage>(wnd, kTabsTag);
}

// A press handler calling Fn on the module of the page (0 or 1).
template <auto Fn>
ClickHandler onPage(int page) {
    // Fn belongs to the shared base class, so the module type has to be named here for the press
    // to reach the right twin.
    if (page == 0) return on<Fn, MasterFind1>();
    return on<Fn, MasterFind2>();
}

// The tag carries the player id; 0 stands for a candidate without one, for whom no request is
// sent.
void onPortrait(int tag) {
    if (tag == 0) return;
    ViewPlayInfo_sendData(static_cast<uint32_t>(tag), 0, "");
}

}  // namespace

void MasterFindPage::recvMsg(ZUDataTransStream& s, uint32_t action) {
    // The other page's reply is turned away before anything is read, so the stream stays untouched
    // for the twin.
    if (action != m_action) return;
    stMasterList list = stMasterList::initWithStream(s);
    // A truncated body changes nothing: the previous list and its cards remain.
    if (s.isShort()) return;
    m_info = std::move(list.entries);
    if (m_info.empty()) {
        // Selecting the other page runs onClickedMultiPage, which asks for that page's list if it
        // is not built. The cards already shown here stay, although m_info is now empty.
        if (auto t = tabs()) t->selectPageWithIndex(m_page == 0 ? 1 : 0);
        return;
    }
    if (MasterFind* f = finder()) f->showWnd(m_page == 0 ? TEACHER_WND_CLICK : STUDENT_WND_CLICK);
}

// Builds only the empty box and the two buttons. The handlers and cards come from init, once this
// node is attached to its tab page.
std::shared_ptr<ZUNode> MasterFindPage::initControl() {
    auto content = ZUNode::node();
    content->setContentSize({SX(460), SY(250)});
    auto box = ZUTableBox::boxWithWidthHeight(SX(kCardWidth * TABLE_COL), SY(kCardHeight * TABLE_ROW));
    box->setPosition(SX(15), SY(45));
    content->addChild(box, 0, kBoxTag);
    for (auto [tag, key, x] : {std::tuple{kSearchTag, "strwira00017", 120.0}, std::tuple{kRefreshTag, "strwira00018", 260.0}}) {
        auto b = newButton();
        b->setTitle(L(key));
        b->setContentSize({SX(90), SY(32)});
        b->setPosition(SX(x), SY(5));
        content->addChild(b, 0, tag);
    }
    return content;
}

NodePtr MasterFindPage::getMainNode() const {
    auto t = tabs();
    NodePtr page = t ? t->getPageWithIndex(m_page) : nullptr;
    return find(page, kContentTag);
}

// Needs the content attached under kContentTag first, since getMainNode reaches it through the
// open window. Tables must come before cards, because setMasterInfo looks for the holders inside
// them.
void MasterFindPage::init() {
    NodePtr content = getMainNode();
    if (!content) return;
    // Qualified: on a NodePtr that is not const, std::bind, found through the argument, would win.
    bindAt(content, kSearch, onPage<&MasterFindPage::onClickSearch>(m_page));
    bindAt(content, kRefresh, onPage<&MasterFindPage::sendSearch>(m_page));
    showMasterInfo();
    setMasterInfo();
}

void MasterFindPage::showMasterInfo() {
    NodePtr content = getMainNode();
    auto box = find<ZUTableBox>(content, kBoxTag);
    if (!box || m_info.empty()) return;
    box->removeAllTables();
    // Rounds up: 10 candidates give one table, 11 give two.
    const int pages = pageCountFor(static_cast<int64_t>(m_info.size()), kCardsPerPage);
    for (int p = 0; p < pages; ++p) box->addTable(newCardTable());
}

void MasterFindPage::setMasterInfo() {
    NodePtr content = getMainNode();
    auto box = find<ZUTableBox>(content, kBoxTag);
    if (!box) return;
    for (size_t k = 0; k < m_info.size(); ++k) {
        // Ten cells a table: index 7 goes to table 0, cell 7, and index 10 to table 1, cell 0.
        NodePtr holder = cardHolder(*box, static_cast<int>(k / kCardsPerPage), static_cast<int>(k % kCardsPerPage));
        if (!holder) continue;
        NodePtr card = setMasterNode(k);
        // With the anchor in the middle, the holder's centre becomes the card's centre, leaving 2
        // units free on each side.
        card->setAnchorPoint({0.5, 0.5});
        card->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
        holder->addChild(card);
    }
}

NodePtr MasterFindPage::setMasterNode(size_t index) const {
    const stMasterEntry& e = m_info[index];
    auto card = ZUDragNode::node();
    card->setDragEnabled(false);
    card->setFrameType(ZUDragNode::EnumFrameTypeRound);
    card->setContentSize({SX(kCardWidth - 4), SY(kCardHeight - 4)});
    if (auto face = addImageAt(*card, masterPortrait(e.dwPhoto), 3, {21, 45}, {40, 40})) {
        // The touch area lies over the portrait and has the player id as its tag, which is how
        // onPortrait learns whom to ask about.
        auto touch = newTouchArea(40, 40, static_cast<int>(e.idActor), onPortrait);
        touch->setPosition(face->getPosition());
        card->addChild(touch, 1, static_cast<int>(e.idActor));
    }
    // Set only when the picture was really added, so a name without a badge beside it is centred
    // at 41 instead of moved to 50.
    bool badge = false;
    if (e.ucVipLevel >= 1)
        if (auto vip = addImageAt(*card, masterVipBadge(e.ucVipLevel), 4, {4, 28}, {20, 12})) badge = true;
    addLabel(*card, e.szName, 10, badge ? 50 : (kCardWidth - 4) / 2, 32, std::nullopt, 5);
    addLabel(*card, L("strwira00020") + std::to_string(e.dwCombat), 10, (kCardWidth - 4) / 2, 14, std::nullopt, 6);
    return card;
}

void MasterFindPage::sendSearch() { Request(_MSG_TEACHER_STUDENT, m_action).send(); }

void MasterFindPage::onClickSearch() {
    // Passes the page along so that the confirm button is bound to the page that asked.
    if (MasterFind* f = finder()) f->m_search.open<&MasterFind::searchWindow>(Screen::How::Push, m_page);
}

// The search window, its confirmation sent to the page (0 or 1) that asked.
std::shared_ptr<ZUWindow> MasterFind::searchWindow(int page) {
    auto wnd = ZUFunction::getUiById(kMasterSearchTag);
    if (!wnd) return nullptr;
    wnd->setFrameVisibled(false);
    for (int tag : {1, 3})
        if (auto panel = find<ZUDragNode>(wnd, tag)) {
            panel->setFrameType(ZUDragNode::EnumFrameTypeRound);
            panel->setFrameVisibled(true);
        }
    if (auto label = find<ZULabel>(wnd, 2)) label->setString(L("strwira00019"));
    if (auto confirm = find<ZUButton>(wnd, 4)) {
        setTitleImageIfPresent(*confirm, "img/new00024.png");
        confirm->luaSetSelectorOnClicked(onPage<&MasterFindPage::onEditWndEnd>(page));
    }
    if (auto edit = find<ZUEdit>(wnd, 5)) {
        edit->setPlaceHolder(L("str5110"));
        // A minimum of 0 goes with onEditWndEnd, which answers an empty name with a message
        // itself.
        edit->setMinCharCount(0);
        edit->setMaxCharCount(1024);
    }
    return wnd;
}

void MasterFindPage::onEditWndEnd() {
    MasterFind* f = finder();
    if (!f) return;
    auto edit = f->m_search.at<ZUEdit>(kSearchEdit);
    if (!edit) return;
    // The text is copied before the pop-up closes, since the edit belongs to that window. An empty
    // name leaves the pop-up open for another try.
    const std::string text = edit->getContentText();
    if (text.empty()) {
        showMessage(L("str2001"));
        return;
    }
    f->m_search.close();
    sendSreachMsg(text);
}

void MasterFindPage::sendSreachMsg(const std::string& strText) {
    // The same request as a portrait press, with id 0 and the name filled in instead of an id and
    // no name.
    Request(_MSG_PLAYERINFO, OTHERPLAYDATA_CHECK).u32(0).u32(0).str(strText).send();
}

// ---- the window

std::shared_ptr<ZUWindow> MasterFind::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setTag(kMasterFindWndTag);
    // Without the picture the window simply gets no title image.
    if (!RES("2.8/shitu/new2811.png").empty()) wnd->setTitleWithImage("2.8/shitu/new2811.png");
    auto pages = ZUMultiPage::pageWithType(1);
    pages->setContentSize({SX(470), SY(280)});
    pages->setPosition(SX(5), SY(5));
    for (const char* image : {"2.8/shitu/new2810.png", "2.8/shitu/new2813.png"}) {
        auto page = ZUNode::node();
        page->setContentSize({SX(470), SY(250)});
        pages->addPage(page);
        // The page was just added, so its index is the count less one: the first picture goes to
        // page 0, the second to page 1.
        pages->setTitleAtPage(pages->pageCount() - 1, image);
    }
    wnd->addChild(pages, 0, kTabsTag);
    return wnd;
}

void MasterFind::showWnd(int flag) {
    // Must run before init, which finds the tab pages through the open window.
    m_screen.open<&MasterFind::initControl, &MasterFind::releaseControl>(Screen::How::Push);  // nothing when it stands
    init(flag);
}

void MasterFind::init(int flag) {
    auto t = tabs();
    if (!t) return;
    t->luaSetSelectorOnPageSelected(on<&MasterFind::onClickedMultiPage>());
    // An unknown flag gives -1 and so no module; the window then stays as it is.
    const int pageIndex = flag == TEACHER_WND_CLICK ? 0 : flag == STUDENT_WND_CLICK ? 1 : -1;
    MasterFindPage* m = pageIndex < 0 ? nullptr : pageModule(pageIndex);
    if (!m || m->getInfo().empty()) return;
    NodePtr page = t->getPageWithIndex(pageIndex);
    if (!page) return;
    // The old content goes first, so that a refreshed list does not leave two nodes under the same
    // tag.
    page->removeAllChildrenWithCleanup(true);
    page->addChild(m->initControl(), 0, kContentTag);
    m->init();
    // Selected last: by now the content is in place, so onClickedMultiPage finds the page built
    // and does not send a second search.
    t->selectPageWithIndex(pageIndex);
}

void MasterFind::onClickedMultiPage(int, int index) {
    auto t = tabs();
    if (!t) return;
    NodePtr page = t->getPageWithIndex(index);
    // Built is judged by the content node, not by the list, so returning to a page that has cards
    // sends nothing.
    if (!page || find(page, kContentTag)) return;
    if (MasterFindPage* m = pageModule(index)) m->sendSearch();
}

// Handed to the screen in showWnd as its release step; the lists of both pages are dropped with
// the window.
void MasterFind::releaseControl() {
    if (auto* m = layerModule<MasterFind1>()) m->clear();
    if (auto* m = layerModule<MasterFind2>()) m->clear();
}

}  // namespace relation
