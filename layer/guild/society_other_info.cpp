// Another guild's window 8013 (module `societyOtherInfoScreen`): the guild's information on the
// left (801301: name, leader, level, place and members as marked-up lines, the introduction
// below), its members on the right (801302, the list 1001 with the rows of the guild's member
// tables). Reply 57 opens it; each reply 58 adds its members, starting afresh when it names
// another guild than the rows held. A member's menu views him, asks him as a friend, chats with
// him or challenges him.
#include "host/kit/colors.h"
#include "host/kit/main_interface.h"
#include "host/kit/menu_list.h"
#include "host/kit/node.h"
#include "host/kit/widgets.h"
#include "layer/arena/arena.h"
#include "layer/framework/base_package.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/list_reply.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/friend/friend.h"
#include "layer/guild/society.h"
#include "layer/player/player.h"

namespace {

constexpr int kOtherInfoWndTag = 8013, kLeftTag = 801301, kRightTag = 801302, kMembersTag = 1001;
// The paths spell out the same numbers as the tags above, parent first: 801302-1001 is kMembersTag
// inside kRightTag. Change a tag and its path together, or find() no longer reaches the node.
constexpr TagPath kLeft{"801301"}, kRight{"801302"}, kMembers{"801302-1001"};
// kRowW is 295 * 0.98 = 289.1 and sizes both the list and its rows, so the two stay equally wide.
constexpr double kLeftW = 165, kRightW = 295, kPanelH = 270, kRowW = kRightW * 0.98;

// Holds one guild at a time. Replies come in through processInfo and processMembers, which store
// what they read and then redraw one panel from the stored state. A picked row is remembered in
// m_current until the menu calls onMenu back. m_guild ties the two kinds of reply together, and
// closing the window drops all of it.
class societyOtherInfoScreen : public Module {
public:
    void load() override {}

    void open() { m_screen.open<&societyOtherInfoScreen::build, &societyOtherInfoScreen::close>(Screen::How::Push); }

    // Builds only the frame and two empty panels. Their contents come from drawLeft and drawRight,
    // so before the first members reply there is not even an empty list on the right.
    std::shared_ptr<ZUWindow> build() {
        auto wnd = ZUWindow::window();
        wnd->setTag(kOtherInfoWndTag);
        wnd->setContentSize({SX(480), SY(320)});
        wnd->setBackgroundColor(colorWindowRedBG());
        if (const std::string& title = RES("img/new00379.png"); !title.empty()) wnd->setTitleWithImage(title);
        auto left = newPanel(kLeftTag, kLeftW, kPanelH, ZUDragNode::EnumFrameTypeRound);
        left->setPosition(SX(8), SY(10));
        wnd->addChild(left, 0, kLeftTag);
        auto right = newPanel(kRightTag, kRightW, kPanelH, ZUDragNode::EnumFrameTypeRound);
        right->setPosition(SX(177), SY(10));
        wnd->addChild(right, 0, kRightTag);
        return wnd;
    }

    // The head is read whole and checked for a short body before any field changes, so a truncated
    // reply leaves the window and the held guild as they were.
    void processInfo(ZUDataTransStream& dt) {
        stSocietyInfo info = readSocietyInfoHead(dt);
        if (dt.isShort()) return;
        if (m_guild && *m_guild != info.idTribe) m_members.reset();  // two guilds' members never mix
        m_guild = info.idTribe;
        // The window must exist before drawLeft, which looks up its panel in it. A window already
        // open is kept and only its left side is redrawn.
        if (!m_screen.isOpen()) open();
        m_info = std::move(info);
        drawLeft();
    }

    // The count is one byte, so a reply carries at most 255 members and a larger guild needs
    // several: 200 and then 60 give 260 rows. Each part is appended in the order it arrives.
    void processMembers(ZUDataTransStream& dt) {
        const uint32_t guild = dt.readInt();
        const uint32_t n = dt.readByte();
        if (dt.isShort()) return;
        std::vector<stSocietyMember> part;
        readRecordsFromLead(dt, n, 4, part);
        if (m_guild && *m_guild != guild) m_members.reset();
        m_guild = guild;
        // An empty table means that a reply has come, while no table means that none has.
        if (!m_members) m_members.emplace();
        m_members->insert(m_members->end(), part.begin(), part.end());
        if (m_screen.isOpen()) drawRight();
    }

    // Empties the panel before filling it, so it can run again for each new head. Without a window
    // or a stored head it does nothing.
    void drawLeft() {
        auto left = m_screen.find(kLeft);
        if (!left || !m_info) return;
        left->removeAllChildrenWithCleanup(true);
        const stSocietyInfo& i = *m_info;
        auto line = [](const char* key, const std::string& value) { return "*5" + L(key) + " *0" + value; };
        // The underscore parts the lines and the codes *5 and *0 stand before caption and value.
        // With 3 of 50 members the last line ends in "*03/50". A missing name becomes a blank.
        const std::string text = line("str8085", i.szTribeName.value_or(" ")) + "_" + line("str8086", i.szLeaderName.value_or(" ")) +
                                 "_" + line("str8051", std::to_string(i.usLevel)) + "_" + line("str8052", std::to_string(i.nRank)) +
                                 "_" + line("str8053", std::to_string(i.nCurrMemberCount) + "/" + std::to_string(i.nMaxMemberCount));
        auto lines = newParsedNode(text, 12);
        lines->setPosition(SX(8), SY(kPanelH - 95));
        left->addChild(lines, 0, 1);
        auto heading = newParsedNode("*6" + L("str8088"), 12);
        heading->setPosition(SX(8), SY(kPanelH - 125));
        left->addChild(heading, 0, 2);
        auto box = ZUTextBox::boxWithWidthHeight(SX(kLeftW - 16), SY(kPanelH - 140));
        box->setPosition(SX(8), SY(8));
        box->setParserDelegate(TextParser::getSingleton());
        box->setText(i.szMsg1.value_or(" "));
        left->addChild(box, 0, 3);
    }

    // Rebuilds headers and list from the whole table after each part, not just the new rows. The
    // list is added before the table is checked, so it also exists with no members held.
    void drawRight() {
        auto right = m_screen.find(kRight);
        if (!right) return;
        right->removeAllChildrenWithCleanup(true);
        addMemberHeaders(*right);
        auto list = ZUListBox::boxWithWidthHeight(SX(kRowW), SY(kPanelH * 0.85));
        list->setAnchorPoint({0.5, 0});
        list->setPosition(SX(kRightW / 2), SY(5));
        list->luaSetSelectorOnItemSelected(on<&societyOtherInfoScreen::selected>());
        list->luaSetSelectorOnItemUnselected(on<&societyOtherInfoScreen::unselected>());
        right->addChild(list, 1, kMembersTag);
        if (!m_members) return;
        const std::string online = L("str3285");
        int tag = 0;
        // Row tags start at 1 while list indexes start at 0: the first member has index 0 and tag
        // 1.
        for (const stSocietyMember& m : *m_members) list->addItem(societyMemberRow(m, kRowW, ++tag, online));
    }

    // The index is checked against the held members as well as the list, because processInfo can
    // drop the members without touching the list.
    void selected(int listTag, int item, int index) {
        auto list = m_screen.find<ZUListBox>(kMembers);
        if (!list || !m_members || index < 0 || static_cast<size_t>(index) >= m_members->size()) return;
        if (auto row = ZUTypeCast::as<ZUDragNode>(list->getItemAtIndex(index)))
            row->setFrameType(ZUDragNode::EnumFrameTypeListSelect);
        // Kept one-based, so index 0 is stored as 1. The menu's callback passes only the entry, so
        // this is how onMenu knows which member was meant.
        m_current = static_cast<size_t>(index) + 1;
        std::string entries;
        // Gives four texts joined by underscores. Their order must match cases 0 to 3 in onMenu.
        for (const char* k : {"str8090", "str8091", "str8092", "str8093"}) entries += (entries.empty() ? "" : "_") + L(k);
        menuList((*m_members)[*m_current - 1].szName.value_or(""), 2, entries, on<&societyOtherInfoScreen::onMenu>());
    }

    // Only takes the highlight off. m_current stays, since a menu opened for the row still acts on
    // it.
    void unselected(int listTag, int item, int index) {
        auto list = m_screen.find<ZUListBox>(kMembers);
        if (!list) return;
        if (auto row = ZUTypeCast::as<ZUDragNode>(list->getItemAtIndex(index)))
            row->setFrameType(ZUDragNode::EnumFrameTypeNone);
    }

    // The members may have been dropped or replaced while the menu was open, so the remembered
    // position is checked again before it is used.
    void onMenu(int entry) {
        if (!m_members || !m_current || *m_current > m_members->size()) return;
        const stSocietyMember& m = (*m_members)[*m_current - 1];
        switch (entry) {
            case 0: ViewPlayInfo_sendData(m.idMember, 0, ""); break;
            case 1: gAddFriend(m.idMember, ""); break;
            // Chat addresses the member by name; the other three entries use his id.
            case 2: gTalkTo(m.szName.value_or("")); break;
            case 3: send_Dekaron(m.idMember); break;
            default: break;
        }
    }

    // Handed to the screen in open() as its closing hook. With m_guild gone too, the next reply is
    // not compared with the guild shown before.
    void close() {
        m_info.reset();
        m_members.reset();
        m_current.reset();
        m_guild.reset();
    }

private:
    Screen m_screen{kOtherInfoWndTag};
    std::optional<stSocietyInfo> m_info;
    std::optional<std::vector<stSocietyMember>> m_members;
    std::optional<size_t> m_current;
    // Set by either reply, whichever comes first; the other one is then compared with it.
    std::optional<uint32_t> m_guild;
};

LAYER_MODULE(societyOtherInfoScreen);

}  // namespace

// Opens the window without data; both panels stay empty until replies fill them.
void open_SocietyOtherInfoScreen() {
    if (auto* m = layerModule<societyOtherInfoScreen>()) m->open();
}

void processsSocietyInfo_societyOtherInfoScreen(ZUDataTransStream& dt) {
    if (auto* m = layerModule<societyOtherInfoScreen>()) m->processInfo(dt);
}

void processSocietyMemberList_societyOtherInfoScreen(ZUDataTransStream& dt) {
    if (auto* m = layerModule<societyOtherInfoScreen>()) m->processMembers(dt);
}
