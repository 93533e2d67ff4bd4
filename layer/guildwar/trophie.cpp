// Sharing the guild war's spoils (module `TribeWarTrophie`): the arena dispatcher hands on the gift
// list (_MSG_ARENA 43: u8 n, n x str item) and the participant list (44: u8 n, n x {u32 id, str
// name}). The gift list opens window 7016 (layout 7016), or refills it when it stands; each of the
// three awards gets a participant from the picker 70161, and the confirm sends 45 (u8 n, n x u32
// the id picked for each assigned award, in award order; no indicator). With fewer than three
// awards assigned it asks first.
//
// Below window 7016: 1 the body, 1-3 to 1-5 the award rows (6-8 the picture, 12-14 the item,
// 9-18, 10-19, 11-20 the chosen member, 21-23 choose), 1-9 to 1-11 dividers, 2 confirm.
//
// The module also holds the older guild-war screens (society_battle.cpp); its load() registers
// what both parts give the framework and the host.
#include "layer/guildwar/trophie.h"

#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/node.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/neighbours.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/guildwar/guildwar.h"

#include <array>
#include <optional>

// Turns two arena replies into one hand-out window and sends the player's choice back.
// setTrophieInfo passes a reply to receive, which parses it whole before it replaces the stored
// gifts or participants. The gift list opens or refills the window, while the participants wait
// until a picker is built from them. A choose button sets m_chooseMark, a picked row fills that
// slot of m_picked, and the confirm sends the filled slots, at once or after a question. Closing
// the window empties both lists and the choices, so the participants have to arrive again for the
// next hand-out.
LAYER_MODULE(TribeWarTrophie);

namespace {

constexpr uint32_t ARENASCRIPT_TRIBEWAR_GIFT_LIST = 43, ARENASCRIPT_TRIBEWAR_GIFT_MEMBER = 44,
                   ARENASCRIPT_TRIBEWAR_GIFT_MEMBER_OK = 45;
constexpr int kPickerTag = 70161, kPickerListTag = 1;
constexpr int kAwards = TribeWarTrophie::kAwards;

struct Award {
    TagPath row, picture, item, box, member;
};
// Index k here is the same award as index k in m_picked, m_trophieInfo and kChooseTags, so the
// four have to keep one order.
const std::array<Award, kAwards> kAwardPaths{{
    {TagPath{"1-3"}, TagPath{"1-3-6"}, TagPath{"1-3-12"}, TagPath{"1-3-9"}, TagPath{"1-3-9-18"}},
    {TagPath{"1-4"}, TagPath{"1-4-7"}, TagPath{"1-4-13"}, TagPath{"1-4-10"}, TagPath{"1-4-10-19"}},
    {TagPath{"1-5"}, TagPath{"1-5-8"}, TagPath{"1-5-14"}, TagPath{"1-5-11"}, TagPath{"1-5-11-20"}},
}};
constexpr TagPath kBody{"1"}, kConfirm{"2"};
// These must stay consecutive, since onClickChoose subtracts the first to get the award: tag 22
// gives 22 - 21 = 1, the second one.
constexpr std::array<int, kAwards> kChooseTags{21, 22, 23};

}  // namespace

void TribeWarTrophie::load() {
    neighbours::define(neighbours::AfterBattleReport, std::function<void()>{on<&TribeWarTrophie::AfterBattleReport>()});
    if (Host* host = Host::current())
        host->registerEntry("setSocietyBattleInfo", [](ZUDataTransStream* args) {
            if (!args) return;
            // The action is taken off the front here, so the callee's stream stands at the guild
            // records.
            const uint32_t action = args->readShort();
            if (args->isShort()) return;
            ::setSocietyBattleInfo(static_cast<int>(action), *args);
        });
}

// Both branches fill a local vector and move it into the member only once the last entry is read,
// so a body cut short leaves the earlier list and the window as they were.
void TribeWarTrophie::receive(int action, ZUDataTransStream& dt) {
    if (action == static_cast<int>(ARENASCRIPT_TRIBEWAR_GIFT_LIST)) {
        const uint32_t n = dt.readByte();
        if (dt.isShort()) return;
        std::vector<std::string> items;
        // The count comes from the wire, so the reserve is capped by the bytes left: a count of
        // 200 with 10 bytes remaining reserves 10.
        items.reserve(std::min<size_t>(n, dt.remaining()));
        for (uint32_t i = 0; i < n; ++i) {
            std::string name;
            // An absent last name reads as empty and does not count as short: a count of 2 with
            // one string gives that string and an empty one.
            readAbsentText(dt, name);
            if (dt.isShort()) return;
            items.push_back(std::move(name));
        }
        // Stored before the window is shown, because the item labels are filled from this member.
        m_trophieInfo = std::move(items);
        showTrophieWnd();
    } else if (action == static_cast<int>(ARENASCRIPT_TRIBEWAR_GIFT_MEMBER)) {
        const uint32_t n = dt.readByte();
        if (dt.isShort()) return;
        std::vector<stTribeWarGiftMember> members;
        members.reserve(std::min<size_t>(n, dt.remaining()));
        for (uint32_t i = 0; i < n; ++i) {
            stTribeWarGiftMember m;
            m.idMember = dt.readInt();
            readAbsentText(dt, m.szName);
            if (dt.isShort()) return;
            members.push_back(std::move(m));
        }
        // Nothing is repainted: onClickChoose reads this list when it builds a picker, so the
        // participants may come before or after the gifts.
        m_joinPlayerInfo = std::move(members);
    }
}

// Window 7016 from its layout, titled; null without the layout.
std::shared_ptr<ZUWindow> TribeWarTrophie::trophieWindow() {
    auto wnd = getUIEdit_Node(kTrophieWndTag);
    if (!wnd) return nullptr;
    wnd->setTag(kTrophieWndTag);
    if (const std::string& title = RES("img/titile66.png"); !title.empty()) wnd->setTitleWithImage(title);
    wnd->setBackgroundColor(colorWindowRedBG());
    return wnd;
}

void TribeWarTrophie::showTrophieWnd() {
    if (!m_screen.isOpen()) {
        if (!m_screen.open<&TribeWarTrophie::trophieWindow, &TribeWarTrophie::TrophieWndClose>(Screen::How::BottomToTop))
            return;
        // Only for a fresh window; a second run would add another mark to each award's picture.
        createTrophieWnd();
    } else {
        // A new gift list over the open window: the choices start afresh.
        m_picked = {};
        // The labels are blanked together with m_picked, or a row would go on showing a name whose
        // id is no longer sent.
        for (const Award& a : kAwardPaths) setLabel(m_screen.find(a.member), " ");
    }
    setTrophieWndData();
}

void TribeWarTrophie::createTrophieWnd() {
    auto frame = [&](const TagPath& p, int kind) {
        if (auto n = m_screen.find<ZUDragNode>(p)) n->setFrameType(kind);
    };
    frame(kBody, ZUDragNode::EnumFrameTypeRound);
    for (const Award& a : kAwardPaths) {
        frame(a.row, ZUDragNode::EnumFrameTypeListNormal);
        frame(a.box, ZUDragNode::EnumFrameTypeRound);
        if (auto picture = m_screen.find(a.picture))
            if (auto mark = NewImageNode("MainInterfaceImg/50270.png")) {
                mark->setAnchorPoint(ANCHOR_CENTER);
                mark->setPosition(picture->getContentSize().width / 2, picture->getContentSize().height / 2);
                picture->addChild(mark);
            }
    }
    for (int divider : {9, 10, 11}) frame(TagPath{1, divider}, ZUDragNode::EnumFrameTypeLine);
    // The path is the row's plus its own button, 1-3-21 for the first award, and the handler gets
    // the button's tag, 21.
    for (size_t k = 0; k < kAwards; ++k)
        m_screen.bind<&TribeWarTrophie::onClickChoose>(kAwardPaths[k].row.then({kChooseTags[k]}));
    m_screen.bind<&TribeWarTrophie::OnClickTrophie>(kConfirm);
}

void TribeWarTrophie::setTrophieWndData() {
    // Stops at the shorter of the two: of five gifts the first three get a row.
    for (size_t k = 0; k < kAwards && k < m_trophieInfo.size(); ++k)
        setLabel(m_screen.find(kAwardPaths[k].item), m_trophieInfo[k]);
}

void TribeWarTrophie::onClickChoose(int tag) {
    const int k = tag - kChooseTags[0];
    // A tag outside 21 to 23 would later index past the three awards, so it is dropped before the
    // mark is set.
    if (k < 0 || k >= kAwards) return;
    // The picker's rows stand for participants, so this mark is how joinInTeam knows which award
    // is meant.
    m_chooseMark = k;
    auto wnd = m_screen.window();
    if (!wnd) return;
    wnd->removeChildByTag(kPickerTag);  // one picker at a time, for the award tapped last
    auto picker = FrameWindow::frameWnd();
    picker->setCloseBtnVisible(false);
    picker->setContentSize({SX(200), SY(220)});
    picker->setAnchorPoint(ANCHOR_CENTER);
    picker->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
    auto list = ZUListBox::boxWithWidthHeight(SX(180), SY(200));
    list->setPosition(SX(10), SY(10));
    // Rows follow the order of m_joinPlayerInfo, because joinInTeam uses a row's index to find the
    // participant. A name would not do, as two participants may share one.
    for (const stTribeWarGiftMember& m : m_joinPlayerInfo) {
        auto row = newListRow(180, 30);
        addLabel(*row, m.szName, 13, 90, 15);
        list->addItem(row);
    }
    // The module is looked up at each selection, so the list holds no pointer to it.
    list->luaSetSelectorOnItemSelected([](int, int itemTag, int index) {
        if (auto* t = layerModule<TribeWarTrophie>()) t->joinInTeam(itemTag, index);
    });
    list->luaSetSelectorOnItemUnselected([](int, int, int) {});
    picker->addChild(list, 1, kPickerListTag);
    wnd->addChild(picker, 100, kPickerTag);
}

void TribeWarTrophie::joinInTeam(int itemTag, int index) {
    auto row = m_screen.find<ZUDragNode>(TagPath{kPickerTag, kPickerListTag, itemTag});
    if (!row || !m_chooseMark) return;
    row->setFrameType(ZUDragNode::EnumFrameTypeListSelect);
    // An index outside the list assigns nothing, but the picker still closes below.
    if (index >= 0 && static_cast<size_t>(index) < m_joinPlayerInfo.size()) {
        const stTribeWarGiftMember& m = m_joinPlayerInfo[static_cast<size_t>(index)];
        setLabel(m_screen.find(kAwardPaths[static_cast<size_t>(*m_chooseMark)].member), m.szName);
        m_picked[static_cast<size_t>(*m_chooseMark)] = m.idMember;
    }
    if (auto wnd = m_screen.window()) wnd->removeChildByTag(kPickerTag);
    // With the mark gone, a further selection does nothing until a choose button is pressed again.
    m_chooseMark.reset();
}

void TribeWarTrophie::OnClickTrophie() {
    std::vector<uint32_t> ids;
    for (const auto& picked : m_picked)
        if (picked) ids.push_back(*picked);
    if (ids.size() < kAwards) {
        // The ids are held for the answer, so a yes sends what was assigned when the question was
        // asked.
        m_issueTable = ids;
        // The number shown is the awards still open: with two assigned, 3 - 2 = 1.
        luashowConfirmationWindow(L("str6117") + std::to_string(kAwards - ids.size()) + L("str6118"), WIN_YES_NO,
                                  on<&TribeWarTrophie::onClickedDelete>());
        return;
    }
    sendChoice(ids);
}

void TribeWarTrophie::onClickedDelete(int button) {
    const std::optional<std::vector<uint32_t>> held = std::move(m_issueTable);
    // Moving from an optional leaves it engaged, so this reset is what empties it.
    m_issueTable.reset();
    // Button 1 is yes. Another answer drops the held ids but leaves m_picked, so the player can go
    // on choosing.
    if (button == 1 && held) sendChoice(*held);
}

void TribeWarTrophie::sendChoice(const std::vector<uint32_t>& ids) {
    Request r(_MSG_ARENA, ARENASCRIPT_TRIBEWAR_GIFT_MEMBER_OK);
    if (!r) return;
    // Unassigned awards are skipped, so the count can be below three: awards 2 and 3 given to ids
    // 12 and 13 go out as 2, 12, 13.
    r.u8(static_cast<uint32_t>(ids.size()));
    for (uint32_t id : ids) r.u32(id);
    r.send(false);
    m_screen.close();
}

void TribeWarTrophie::TrophieWndClose() {
    m_trophieInfo.clear();
    m_joinPlayerInfo.clear();
    m_picked = {};
    m_chooseMark.reset();
}

void setTrophieInfo(int action, ZUDataTransStream& dt) {
    if (auto* m = layerModule<TribeWarTrophie>()) m->receive(action, dt);
}

