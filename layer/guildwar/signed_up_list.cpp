// The list of guilds signed up for the guild war (module `armyGroupFight2`, window 4222), on the
// guild hub's sub-message of the signed-up list (u8 n, n x {u16 number, u32 guild, str name,
// u16 level, u32 contribution, u8 members, u8 limit}). Rows come ten at a time, ten more at each
// scroll to the end; the own-guild line at the foot (8) gives the own guild's number. A row's
// menu applies to the guild (_MSG_TRIBE 9) or shows it (57 then 58, one indicator).
//
// Below window 4222: 1 the list, 2 to 7 the headings, 8 the own-guild line.
#include "host/game/state.h"
#include "host/kit/menu_list.h"
#include "host/kit/node.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/guildwar/guildwar.h"
#include "layer/guildwar/war_records.h"

#include <optional>

using guildwar::stSignGameSociaty;

namespace {

constexpr int kSignedUpWndTag = 4222;
constexpr TagPath kList{"1"}, kOwnLine{"8"};
constexpr size_t kPage = 10;

// Keeps all records received while the list box shows only the first part of them. The number of
// rows standing marks where the next page starts, and row i always belongs to record i, so records
// may be appended but not sorted or removed while the window is open.
class armyGroupFight2 : public Module {
public:
    void load() override {
        if (LuaData* data = LuaData::getSingleton())
            data->luaSetSelectorOnRecvData(on<&armyGroupFight2::recArmyGroupFight2View>(), LuaData_MSG_SOCIATY_SIGN_GAME_LIST);
    }

    // Returns without a new request when the window is already open; a second reply would append
    // the same guilds again. The request goes out last, when the window and its selection handler
    // are in place for the reply.
    void show() {
        if (!m_screen.open<&armyGroupFight2::initControl, &armyGroupFight2::releaseControl>()) return;
        if (auto wnd = m_screen.window(); wnd && !RES("tribe/new00824.png").empty())
            wnd->setTitleWithImage(RES("tribe/new00824.png"));
        if (auto list = m_screen.at<ZUListBox>(kList))
            list->luaSetSelectorOnItemSelected([](int, int, int index) {
                if (auto* m = layerModule<armyGroupFight2>()) m->listBoxItemSelected(index);
            });
        Request(_MSG_TRIBE, MSG_SOCIATY_SIGN_GAME_LIST).send();
    }

    std::shared_ptr<ZUWindow> initControl() {
        auto wnd = ZUWindow::window();
        wnd->setTag(kSignedUpWndTag);
        wnd->setContentSize({SX(480), SY(320)});
        addLabel(*wnd, L("str3181"), 14, 240, 285, std::nullopt, 2);
        const char* headings[] = {"str3005", "str3008", "str8047", "str8048", "str3182"};
        // The five headings take tags 3 to 7 and stand 20 to the right of their column's x: the
        // last, i = 4, is at 380 + 20 = 400 with tag 7.
        for (int i = 0; i < 5; ++i) addLabel(*wnd, L(headings[i]), 12, columnX(i) + 20, 260, std::nullopt, 3 + i);
        auto list = ZUListBox::boxWithWidthHeight(SX(440), SY(200));
        list->setPosition(SX(20), SY(45));
        wnd->addChild(list, 1, 1);
        // Left empty until a reply arrives, since only then is it known whether the own guild is
        // in the list.
        addLabel(*wnd, "", 12, 240, 25, std::nullopt, 8);
        return wnd;
    }

    static double columnX(int column) { return 20 + 90.0 * column; }

    void recArmyGroupFight2View() {
        // Comes before any early return, so that a reply that cannot be read still takes the busy
        // indicator away.
        CloseWaitWnd();
        LuaData* post = LuaData::getSingleton();
        ZUDataTransStream* stream = post ? post->getDataTransStream() : nullptr;
        if (!stream) return;
        const auto records = readSignGameList(*stream);
        if (!records) return;  // the whole reply or nothing of it
        const uint32_t ownGuild = Hero::getSingleton() ? static_cast<uint32_t>(Hero::getSingleton()->getIdTribe()) : 0;
        // Guild id 0 stands for no guild or no hero and must match no record. A reply without the
        // own guild leaves a number found earlier as it is.
        for (const stSignGameSociaty& r : *records)
            if (ownGuild != 0 && r.idTribe == ownGuild) m_myTribeRand = r.usNo;
        // Replies add up: 25 records followed by 3 more make 28, and the later ones wait for the
        // scrolls when rows already stand.
        m_applyArmyGroupList.insert(m_applyArmyGroupList.end(), records->begin(), records->end());
        drawFirstPage();
        // Needed beside the same text in `drawFirstPage`, which returns early once rows stand and
        // would leave out a number that came with a later reply.
        if (m_myTribeRand) setLabel(m_screen.find(kOwnLine), L("str3303") + std::to_string(*m_myTribeRand));
    }

    // Draws only into an empty list box. An empty reply adds no rows but still sets the line to
    // str3304, and a later reply with records can then draw the first page.
    void drawFirstPage() {
        auto list = m_screen.find<ZUListBox>(kList);
        if (!list || list->itemCount() > 0) return;
        addRows(*list);
        setLabel(m_screen.find(kOwnLine), m_myTribeRand ? L("str3303") + std::to_string(*m_myTribeRand) : L("str3304"));
        list->luaSetSelectorOnScrollToEnd(on<&armyGroupFight2::otherListScrollEnd>());
    }

    void otherListScrollEnd() {
        auto list = m_screen.find<ZUListBox>(kList);
        if (!list || list->itemCount() == 0) return;
        addRows(*list);
    }

    void addRows(ZUListBox& list) {
        const size_t from = static_cast<size_t>(list.itemCount());
        const double width = list.getContentSize().width;
        // With 28 records the calls add rows 0 to 9, 10 to 19 and 20 to 27; a further call starts
        // at 28 and adds nothing.
        for (size_t i = from; i < m_applyArmyGroupList.size() && i < from + kPage; ++i) {
            const stSignGameSociaty& r = m_applyArmyGroupList[i];
            auto row = ZUNode::node();
            row->setContentSize({width, SY(24)});
            if (auto line = NewImageNode("img/new00346.png")) {
                line->setAnchorPoint({0, 1});
                line->setPosition(0, SY(24));
                line->setScaleX(2);
                row->addChild(line);
            }
            // The order differs from the record's: members and limit come fourth as one cell such
            // as "12/30", and the contribution comes last. The cells get tags 1 to 5.
            const std::string cells[] = {std::to_string(r.usNo), r.szTribeName, std::to_string(r.usLevel),
                                         std::to_string(r.ucCurAmount) + "/" + std::to_string(r.ucMaxAmount),
                                         std::to_string(r.nReputation)};
            for (int c = 0; c < 5; ++c) addLabel(*row, cells[c], 12, columnX(c), 12, getColorYellow(), c + 1);
            row->setTag(static_cast<int>(r.idTribe));
            list.addItem(row);
        }
    }

    void listBoxItemSelected(int index) {
        if (index < 0 || static_cast<size_t>(index) >= m_applyArmyGroupList.size()) return;
        m_selectID = static_cast<size_t>(index);
        menuList(m_applyArmyGroupList[*m_selectID].szTribeName, 2, L("str0238") + "_" + L("str6096"),
                 on<&armyGroupFight2::onClickMenuList>());
    }

    // Checks the selection again because closing the window empties the records and resets
    // `m_selectID`, which may happen while the menu stands.
    void onClickMenuList(int entry) {
        if (!m_selectID || *m_selectID >= m_applyArmyGroupList.size()) return;
        const uint32_t id = m_applyArmyGroupList[*m_selectID].idTribe;
        if (entry == 0) {
            Request(_MSG_TRIBE, MSG_REQUEST_SOCIATY).u32(id).send();
        } else if (entry == 1) {
            // Both requests go without an indicator of their own, and the single `openWaitWnd`
            // after them covers the pair.
            Request(_MSG_TRIBE, MSG_VIEW_SOCIATY_INFO2).u32(id).send(false);
            Request(_MSG_TRIBE, MSG_SOCIATY_MEMBER_LIST2).u32(id).send(false);
            openWaitWnd();
        }
    }

    // Runs when the window closes. Clearing the records here lets the next opening start from an
    // empty list instead of appending to the old one.
    void releaseControl() { wndClose(); }
    void wndClose() {
        m_applyArmyGroupList.clear();
        m_selectID.reset();
        m_myTribeRand.reset();
    }

private:
    Screen m_screen{kSignedUpWndTag};
    std::vector<stSignGameSociaty> m_applyArmyGroupList;
    std::optional<size_t> m_selectID;
    std::optional<uint32_t> m_myTribeRand;
};

LAYER_MODULE(armyGroupFight2);

}  // namespace

// The reads must follow the wire order exactly, as no field carries a name or tag. A cut list
// gives nullopt, while a count of 0 gives an empty vector; callers treat the two differently.
std::optional<std::vector<stSignGameSociaty>> readSignGameList(ZUDataTransStream& s) {
    return readWholeList<stSignGameSociaty>(s, [](ZUDataTransStream& in) {
        stSignGameSociaty r;
        r.usNo = in.readShort();
        r.idTribe = in.readInt();
        readAbsentText(in, r.szTribeName);
        r.usLevel = in.readShort();
        r.nReputation = in.readInt();
        r.ucCurAmount = in.readByte();
        r.ucMaxAmount = in.readByte();
        return r;
    });
}

void armyGroupFight2_showArmyGroupFight2Wnd() {
    if (auto* m = layerModule<armyGroupFight2>()) m->show();
}
