// The contests' rank window 4403 and player-action popup 4404 (the warlords' and the
// championship's copies, which differ in their rows, title, note and columns).
#include "layer/contest/contest_rank.h"

#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "layer/contest/number_one.h"
#include "layer/contest/warlords.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/honours/honours.h"

#include <algorithm>

namespace {

constexpr int kContentTag = 10002, kTitleTag = 10003, kNoteTag = 911, kSeparatorTag = 10022, kListTag = 10012;
constexpr int kRowTag = 10021, kRowBackTag = 10023, kPopupNameTag = 10109;
constexpr TagPath kList{"10002-10012"};
constexpr TagPath kShieldBtn{"10108"};
// The block toggle retitles in size 13, and the chat hears the new state, so that unblocking
// unblocks the name there too.
constexpr player_menu::ShieldRule kShieldRule{
    .toggleWithoutButton = false, .titleFontSize = 13, .tellBlockedState = true};
// start() puts the selected picture on a row and stop() puts this one back, so both must fit the
// same 450 by 26 background.
constexpr const char* kRowImage = "img/new00224.png";
constexpr const char* kRowSelectedImage = "img/new00225.png";
constexpr ZUColor kHeadColour{223, 204, 48, 255};

// What differs between the two copies besides the note: the title picture and the heads of the
// last two columns. The first two heads are shared and stand in setRankWndInfo.
struct RankLook {
    const char* title;
    const char* head3;
    const char* head4;
};
constexpr RankLook kWarlordsLook{"2.0/qunxiong/new00908.png", "str9288", "str9266"};
constexpr RankLook kChampionshipLook{"2.6/numone/new01259.pn", "str21174", "str6172"};

// Finds the list through its module at the moment of the call. The window callbacks capture only
// the kind and come through here, so they hold no pointer to a list and do nothing when the module
// is not loaded.
ContestRankList* listOf(ContestRankList::Kind kind) {
    if (kind == ContestRankList::Kind::Warlords) {
        auto* m = layerModule<WarlordsFighter>();
        return m ? &m->m_rank : nullptr;
    }
    auto* m = layerModule<numberOne>();
    return m ? &m->m_rank : nullptr;
}

}  // namespace

// Builds the bare window for Screen to open; setRankWndInfo fills it afterwards. An image path
// that resolves to nothing leaves the window without a title picture.
std::shared_ptr<ZUWindow> ContestRankList::initRankWnd() const {
    auto wnd = ZUWindow::window();
    wnd->setTag(kContestRankWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    if (const std::string& p = RES("img/new00232.png"); !p.empty()) wnd->setTitleWithImage(p);
    return wnd;
}

void ContestRankList::showRankWnd() {
    // Looks for any window of the tag, not just this list's own. The rows stay in m_rows, so a
    // later call can still show them.
    if (getCurentSceneWindowController(kContestRankWndTag)) return;
    const Kind kind = m_kind;
    const auto closed = [kind] {
        if (auto* l = listOf(kind)) l->closeRankWnd();
    };
    if (!m_rankScreen.openWith<&ContestRankList::initRankWnd>(Screen::How::Push, closed, this)) return;
    if (auto wnd = m_rankScreen.window()) setRankWndInfo(*wnd);
}

void ContestRankList::setRankWndInfo(ZUWindow& wnd) {
    // The content node marks a window already filled; without this check a second call would add
    // every node twice.
    if (wnd.getChildByTag(kContentTag)) return;
    const RankLook& look = m_kind == Kind::Warlords ? kWarlordsLook : kChampionshipLook;
    auto content = newPanel(kContentTag, 460, 250, ZUDragNode::EnumFrameTypeRound);
    content->setPosition(SX(10), SY(20));
    wnd.addChild(content, 0, kContentTag);
    addImageAt(wnd, look.title, kTitleTag, {20, 280}, {120, 30});
    if (m_kind == Kind::Championship) {
        auto note = addLabel(wnd, L("str3573"), 13, 470, 300, getColorGreen(), kNoteTag);
        // Anchored at its right edge, so the text grows leftwards from x 470 and stays inside the
        // 480 wide window.
        note->setAnchorPoint({1, 0});
    }
    const char* heads[] = {"str0304", "str0305", look.head3, look.head4};
    // Head centres fall at x 60, 170, 280 and 390. The row labels start at 55 with the same step
    // of 110, and the list's own offset of 5 brings them under the heads.
    for (int i = 0; i < 4; ++i) addLabel(*content, L(heads[i]), 13, 60 + 110 * i, 230, kHeadColour, 10007 + i);
    addImageAt(*content, "img/new00218.png", kSeparatorTag, {10, 220}, {440, 2});

    auto list = ZUListBox::boxWithWidthHeight(SX(450), SY(210));
    list->setPosition(SX(5), SY(5));
    const Kind kind = m_kind;
    list->luaSetSelectorOnItemSelected([kind](int, int, int index) {
        if (auto* l = listOf(kind)) l->start(index);
    });
    list->luaSetSelectorOnItemUnselected([kind](int, int, int) {
        if (auto* l = listOf(kind)) l->stop();
    });
    // Absent rows leave an empty list box. Items are added in the order of m_rows, which lets
    // start() use an item's index as the row's index.
    if (m_rows)
        for (const ContestRankRow& r : *m_rows) {
            auto row = ZUDragNode::node();
            row->setFrameVisibled(false);
            row->setDragEnabled(false);
            row->setContentSize({SX(450), SY(26)});
            addImageAt(*row, kRowImage, kRowBackTag, {0, 0}, {450, 26});
            const std::string texts[] = {std::to_string(r.nRank), r.szName, std::to_string(r.column3), std::to_string(r.column4)};
            for (int i = 0; i < 4; ++i) addLabel(*row, texts[i], 13, 55 + 110 * i, 13, std::nullopt, 10024 + i);
            row->setTag(kRowTag);
            list->addItem(row);
        }
    content->addChild(list, 1, kListTag);
}

void ContestRankList::closeRankWnd() {
    // Empties the rows but leaves the optional engaged, so afterwards the ranking is present with
    // no rows rather than absent. The next window needs the rows filled again first.
    if (m_rows) m_rows->clear();
}

// Highlights the chosen row, then opens the popup for its player. An index outside the list box is
// ignored.
void ContestRankList::start(int itemIndex) {
    auto list = m_rankScreen.at<ZUListBox>(kList);
    NodePtr item = list && itemIndex >= 0 && itemIndex < list->itemCount() ? list->getItemAtIndex(itemIndex) : nullptr;
    if (!item) return;
    if (auto back = at<ZUImage>(item, kRowBackTag)) {
        // Only one row is remembered, so stop() has to run for the old row before this replaces
        // it, or the old row keeps its highlight.
        m_ImgChilk = back;
        if (const std::string& p = RES(kRowSelectedImage); !p.empty()) back->setImage(p);
    }
    // Checked apart from the item, since m_rows can change while the list box still shows the
    // older items. The cast is sound because a negative index has already returned above.
    if (m_rows && static_cast<size_t>(itemIndex) < m_rows->size()) {
        const ContestRankRow& r = (*m_rows)[static_cast<size_t>(itemIndex)];
        dailWindow(r.idRole, r.szName);
    }
}

void ContestRankList::stop() {
    if (auto back = m_ImgChilk.get())
        if (const std::string& p = RES(kRowImage); !p.empty()) back->setImage(p);
}

std::shared_ptr<ZUWindow> ContestRankList::dailWindow_initSetInfo(const std::string& name) const {
    auto popup = ZUWindow::window();
    popup->setTag(kContestPopupTag);
    popup->setContentSize({SX(215), SY(190)});
    auto frame = newPanel(2, 205, 150, ZUDragNode::EnumFrameTypeLine);
    frame->setPosition(SX(5), SY(5));
    popup->addChild(frame, 0, 2);
    addLabel(*popup, name, 14, 107, 172, kHeadColour, kPopupNameTag)->setAnchorPoint(ANCHOR_CENTER);
    const Kind kind = m_kind;
    // Read once while building, for the titles below; a later toggle retitles the button through
    // player_menu::press.
    const bool blocked = player_menu::isBlocked(m_bShield, name);
    for (int i = 0; i < player_menu::kButtons; ++i) {
        const int tag = player_menu::kFirstTag + i;
        auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        b->setTitle(L(player_menu::titleKey(tag, blocked)));
        b->setTitleFontSize(F(13));
        b->setContentSize({SX(90), SY(28)});
        b->setAnchorPoint(ANCHOR_CENTER);
        // Two columns, filled row by row: i = 0 lands at (57, 135), i = 1 at (157, 135) and i = 7
        // at (157, 27).
        b->setPosition(SX(i % 2 == 0 ? 57 : 157), SY(135 - 36 * (i / 2)));
        b->luaSetSelectorOnClicked([kind](int t) {
            if (auto* l = listOf(kind)) l->OnSelectButton(t);
        });
        popup->addChild(b, 1, tag);
    }
    return popup;
}

void ContestRankList::dailWindow(uint32_t id, const std::string& name) {
    // Has to come before the player is stored: with another feature's popup standing, the list
    // keeps the id and name it had.
    if (getCurentSceneWindowController(kContestPopupTag)) return;
    m_idRole = id;
    m_RoleName = name;
    if (!m_popupScreen.openWith<&ContestRankList::dailWindow_initSetInfo>(
            Screen::How::Push, [] { RankInterface::releaseWinControl(); }, this, name))
        return;
    auto popup = m_popupScreen.window();
    popup->setAutoCloseOnTouchSpace(true);
    popup->setCloseButtonVisibled(true);
    popup->setFrameVisibled(false);
}

void ContestRankList::OnSelectButton(int tag) {
    // Without a player there is nobody to act on, and the dereference below relies on this return.
    if (!m_idRole) return;
    // The block button is handed over as a lookup, so it is searched for in this list's own popup
    // only when asked for.
    player_menu::press(tag, *m_idRole, m_RoleName, m_bShield, [this] { return m_popupScreen.at<ZUButton>(kShieldBtn); },
                       kShieldRule);
}

void ContestRankList::dailWindow_DailCloss() {
    // Forgets the player only; m_bShield stays, so blocked names outlast the popup.
    m_idRole.reset();
    m_RoleName.clear();
}
