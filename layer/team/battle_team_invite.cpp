// The invite window 7028 (module `BattleTeam5`) with its invite rows (`BattleTeam6`): players on
// the map, online friends and guild members, each row with an invite button tagged with the
// player's id. Also the invitation itself, which other screens call with a player id.
#include "layer/team/battle_team.h"

#include "host/game/state.h"
#include "host/kit/layout.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/friend/friend.h"

// Builds a three-page window of players to invite and sends the invitation when a row's button is
// pressed. Once the window's push has ended, onWndEvent hooks up page selection, fills the map
// page and adds the header; from then on fillPage refills a page when it is selected. Map players
// and friends are listed at once, while guild members are requested and come in parts:
// prossInviteSociatyMember gathers them in m_corpsMembers and the last part draws them. Releasing
// the window drops that list.
LAYER_MODULE_NAMED(BattleTeamInvite, "BattleTeam5");

namespace {

// BattleTeam6, the row layout, has no state of its own.
class BattleTeamInviteRow : public Module {
public:
    void load() override {}
};

BattleTeamInvite* module() { return layerModule<BattleTeamInvite>(); }

// Frame and header share the value 1 without clashing: the frame is looked up below the window,
// the header below the frame.
constexpr int kFrameTag = 1, kPagesTag = 5, kHeaderTag = 1;
// Each value is both the page's index in the page control and the tag of its list box, and follows
// the order of the tab pictures in initControl.
constexpr int kMapPage = 0, kFriendPage = 1, kGuildPage = 2;

// The button's tag carries the id as a signed int; the cast back restores large ids too:
// 3000000000 is stored as -1294967296 and comes out as 3000000000.
void onInvite(int tag) { BattleTeam5::onBtnInvite(static_cast<uint32_t>(tag)); }

}  // namespace

LAYER_MODULE_NAMED(BattleTeamInviteRow, "BattleTeam6");

NodePtr newInviteRow(const std::string& name, const std::string& level, std::optional<uint32_t> id) {
    auto row = newListRow(218, 22);
    addLabel(*row, name, 12, 50, 11, std::nullopt, 2);
    addLabel(*row, level, 12, 120, 11, std::nullopt, 3);
    auto invite = ZUButton::button();
    invite->setContentSize({SX(42), SY(20)});
    if (const std::string image = RES("img/new00151.png"); !image.empty()) invite->setBackgroundImage(image);
    invite->setPosition(SX(175), SY(1));
    row->addChild(invite, 1, 4);
    // With an id the button's tag changes from 4 to that id, so looking up child 4 is meant for
    // rows made without one, whose button has no click handler either.
    if (id) {
        invite->setTag(static_cast<int>(*id));
        invite->luaSetSelectorOnClicked(onInvite);
    }
    return row;
}

// ---- the face

NodePtr BattleTeam6::initControl() { return newInviteRow(" ", " ", std::nullopt); }

void BattleTeam5::onBtnInvite(uint32_t id) { Request(_MSG_TEAM, MSG_TEAM_INVITE).u32(id).send(false); }

void BattleTeam5::showInviteFriendsWnd() {
    if (auto* m = module()) m->showInviteFriendsWnd();
}

void BattleTeam5::prossInviteSociatyMember(const std::vector<CorpsMember>& part, bool end) {
    if (auto* m = module()) m->prossInviteSociatyMember(part, end);
}

// ---- the module

void BattleTeamInvite::load() {}

std::shared_ptr<ZUWindow> BattleTeamInvite::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kInviteWndTag);
    wnd->setContentSize({SX(283), SY(312)});
    auto frame = newPanel(kFrameTag, 253, 316, ZUDragNode::EnumFrameTypeLine);
    frame->setPosition(SX(15), SY(0));
    addImageAt(*frame, "img/new00077.png", 2, {60, 290}, {60, 20});
    addImageAt(*frame, "img/new00150.png", 3, {130, 290}, {60, 20});
    addImageAt(*frame, "img/new00092.png", 4, {110, 5}, {30, 15});
    auto pages = ZUMultiPage::pageWithType(0);  // the small tabs
    pages->setContentSize({SX(225), SY(246)});
    pages->setPosition(SX(14), SY(30));
    const char* tabs[] = {"img/new00139.png", "img/new00142.png", "img/new00145.png"};
    for (int i = 0; i < 3; ++i) {
        auto page = ZUNode::node();
        page->setContentSize({SX(225), SY(246)});
        pages->addPage(page);
        if (const std::string t = RES(tabs[i]); !t.empty()) pages->setTitleAtPage(i, t);
    }
    frame->addChild(pages, 0, kPagesTag);
    wnd->addChild(frame, 0, kFrameTag);
    wnd->setFrameVisibled(false);
    return wnd;
}

void BattleTeamInvite::showInviteFriendsWnd() {
    // Every press opens the window, also over one standing: the newest is the one kept.
    m_screen.forget();
    if (!m_screen.open<&BattleTeamInvite::initControl, &BattleTeamInvite::releaseControl>()) return;
    m_screen.bindEvent<&BattleTeamInvite::onWndEvent>();
}

void BattleTeamInvite::onWndEvent(int, int event) {
    if (event != LuaControllerEventPushEnded) return;
    auto multipage = pages();
    if (!multipage) return;
    multipage->luaSetSelectorOnPageSelected([](int, int index) {
        if (auto* m = module()) m->fillPage(index);
    });
    fillPage(kMapPage);
    NodePtr frame = m_screen.at(kInviteFrame);
    // A repeated event must not stack a second header on the frame.
    if (frame && !find(frame, kHeaderTag)) {
        auto header = newInviteRow(L("str6162"), L("str0013"), std::nullopt);
        // Works because the header was made without an id, so its button still has tag 4. The
        // label added next stands at the middle of the button's column: 175 + 42 / 2 = 196.
        if (NodePtr b = find(header, 4)) b->setIsVisible(false);
        addLabel(*header, L("str0024"), 12, 196, 11);
        header->setPosition(SX(17), SY(278));
        frame->addChild(header, 0, kHeaderTag);
    }
}

void BattleTeamInvite::fillPage(int index) {
    auto multipage = pages();
    NodePtr page = multipage ? multipage->getPageWithIndex(index) : nullptr;
    if (!page) return;
    auto list = find<ZUListBox>(page, index);  // built on the page's first showing
    if (!list) {
        list = ZUListBox::boxWithWidthHeight(SX(218), SY(180));
        list->setPosition(SX(3), SY(30));
        page->addChild(list, 0, index);
    }
    // Emptied on every showing, so rows do not pile up and a case that returns early leaves an
    // empty list.
    list->removeAllItems();
    switch (index) {
        case kMapPage: {
            const MapLayer* map = MapLayer::getSingleton();
            if (!map) return;
            const FriendList* black = NewFriends_getBlackUserDataList();
            for (int i = 0; i < map->getPlayerCount(); ++i) {
                const uint32_t id = map->getPlayId(i);
                bool blocked = false;
                if (black)
                    for (const auto& b : *black) blocked = blocked || b.idUser == id;
                if (!blocked) list->addItem(newInviteRow(map->getPlayName(i), std::to_string(map->getPlayLevel(i)), id));
            }
            break;
        }
        case kFriendPage: NewFriend_InviteList(list); break;
        case kGuildPage:
            // The requested rows come later through prossInviteSociatyMember, so the list stays
            // empty until then. From the first part on the members count as held, and selecting
            // the page again draws what has arrived instead of asking once more.
            if (m_corpsMembers) {
                setCorpsMembers();
            } else {
                Request(_MSG_TRIBE, MSG_INVITE_SOCIATY_MEMBER_LIST).send(false);
            }
            break;
        default: break;
    }
}

void BattleTeamInvite::setCorpsMembers() {
    auto multipage = pages();
    NodePtr page = multipage ? multipage->getPageWithIndex(kGuildPage) : nullptr;
    // Looked up anew because the last part can arrive when this page's list is not there; the
    // members then stay held for fillPage to draw.
    auto list = find<ZUListBox>(page, kGuildPage);
    if (!list) return;
    list->removeAllItems();
    if (!m_corpsMembers) return;
    const Hero* hero = Hero::getSingleton();
    for (const auto& m : *m_corpsMembers)
        if (!hero || m.idMember != hero->getID()) list->addItem(newInviteRow(m.szName, std::to_string(m.usLevel), m.idMember));
}

void BattleTeamInvite::prossInviteSociatyMember(const std::vector<CorpsMember>& part, bool end) {
    // Even an empty part makes the list exist, so a guild with nobody to show is not asked for
    // again on the next selection.
    if (!m_corpsMembers) m_corpsMembers.emplace();
    m_corpsMembers->insert(m_corpsMembers->end(), part.begin(), part.end());
    if (end) setCorpsMembers();
}

void BattleTeamInvite::releaseControl() {
    // The window's handles go, also when the team window closes under it.
    m_screen.forget();
    // With the guild list gone, the next opening requests it afresh.
    wndClose();
}
