// Page 3 of the daily window (module NewTaskForDay): fifteen shortcuts into the features where the
// player grows stronger, two cells a row in list box 99. A cell's button carries the shortcut's
// id; a touch tests the feature's gate, closes the daily window and opens the feature.
#include "layer/quest/daily_window.h"

#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "layer/equipment/equipment.h"
#include "layer/fategrid/fategrid.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/friend/friend.h"
#include "layer/guild/guild.h"
#include "layer/hud/hud.h"
#include "layer/lottery/lottery.h"
#include "layer/partner/partner.h"
#include "layer/skill/skill.h"
#include "layer/arena/arena.h"
#include "layer/event/event.h"
#include "layer/team/team.h"
#include "layer/treasure/treasure.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Third step of the path 4409-1-3-99 by which the list is found from the UI root.
constexpr int kListTag = 99;
constexpr double kCellWidth = 216, kCellHeight = 65;
// Centres, not corners: a 216-wide cell centred at 118 spans 10 to 226, and one at 342 spans 234
// to 450, so two fit a 460-wide row with a gap of 8.
constexpr double kLeftCellX = 118, kRightCellX = 342, kCellY = 32;

// Which guard and indicator a shortcut's touch uses.
enum class Waiting { None, UniMark, UniMarkIndicator, Indicator };
// The gate a shortcut tests: none, one unlock type, or the world-events gate by edition.
enum class Gate { None, Type, WorldEvents };

// The target is a plain function pointer, so the table can be constexpr and its lambdas must
// capture nothing.
struct Shortcut {
    int id;
    const char* caption;
    Gate gate;
    int64_t type;
    Waiting waiting;
    // Null in the daily-quests row, which onClickFun answers before it would call the target.
    void (*target)();
};

// The one shortcut that leads to a page of this same window, so its touch must not close it.
constexpr int kDailyQuestsShortcut = 5015;

// Table order is display order: an even index takes the left cell, an odd one the right. Ids must
// stay unique, since a touch is matched to the first row with its id. The 15 must follow the
// number of rows; a larger size would append zeroed entries with a null caption.
constexpr std::array<Shortcut, 15> kShortcuts{{
    {5007, "str3144", Gate::Type, UNLOCK_TYPE_EQUIP_STRENGTHEN, Waiting::UniMarkIndicator,
     [] { Equipmentstrengthen_showEquipmentstrengthenWnd(); }},
    {5009, "str3145", Gate::Type, UNLOCK_TYPE_MAGIC_LEVELUP, Waiting::None, [] { SkillNode1_showMainInterfaceSkill(); }},
    {5018, "str3146", Gate::Type, UNLOCK_TYPE_RECRUITPARTNER, Waiting::UniMarkIndicator,
     [] { BlowRecruit_showBlowRecruitWnd(); }},
    {5019, "str3147", Gate::Type, UNLOCK_TYPE_TYPE4, Waiting::UniMark, [] { Hunter_showHunterWnd(); }},
    {5020, "str3148", Gate::Type, UNLOCK_TYPE_TREASURE, Waiting::UniMark, [] { treasure::showTreasureWnd(); }},
    {kDailyQuestsShortcut, "str3149", Gate::Type, UNLOCK_TYPE_TYPE8, Waiting::None, nullptr},
    {5004, "str3150", Gate::None, 0, Waiting::None, [] { MainInterface_clickMainInterfaceFun(0); }},
    {5043, "str3151", Gate::None, 0, Waiting::None, [] { MainInterface_clickMainInterfaceFun(1); }},
    {5031, "str3152", Gate::Type, UNLOCK_TYPE_TYPE9, Waiting::None, [] { cornucopia_ClickBtn(); }},
    {5017, "str3153", Gate::Type, UNLOCK_TYPE_AREAN, Waiting::None, [] { challengeView_sendData(); }},
    {5035, "str3154", Gate::WorldEvents, 0, Waiting::None, [] { PopularActivities_sendOpenWorldEvent(); }},
    {5008, "str3155", Gate::Type, UNLOCK_TYPE_FRIEND, Waiting::Indicator, [] { NewFriends_showNewFriendsWnd(); }},
    {596, "str3156", Gate::Type, UNLOCK_TYPE_FRIENDS_GIFT, Waiting::None,
     [] { MainInterface_clickMainInterfaceFun(UNLOCK_TYPE_FRIENDS_GIFT); }},
    {5021, "str3157", Gate::Type, UNLOCK_TYPE_TEAM, Waiting::None, [] { BattleTeam::openBattleTeamWnd(); }},
    {5011, "str3158", Gate::Type, UNLOCK_TYPE_TRIBE, Waiting::None, [] { open_SocietyScreen(); }},
}};

// Edition 1 asks UNLOCK_TYPE_TYPE12 for the world events, and other editions ask
// UNLOCK_TYPE_WOLRD_BOSS.
bool gateOpen(const Shortcut& s, int clientType) {
    switch (s.gate) {
        case Gate::None: return true;
        case Gate::Type: return luaIsUnlock(s.type);
        case Gate::WorldEvents: return luaIsUnlock(clientType == 1 ? UNLOCK_TYPE_TYPE12 : UNLOCK_TYPE_WOLRD_BOSS);
    }
    return false;
}

// Tries two places in turn: id 5007 gives MainInterfaceImg/5007.png, then img/new005007.png. The
// result can still be empty, and the cell is then built without a picture.
std::string shortcutIcon(int id) {
    const std::string main = RES("MainInterfaceImg/" + std::to_string(id) + ".png");
    return main.empty() ? RES("img/new00" + std::to_string(id) + ".png") : main;
}

}  // namespace

NodePtr NewTaskForDay_pageListContent(int id, const std::string& caption) {
    auto cell = ZUDragNode::node();
    cell->setFrameType(ZUDragNode::EnumFrameTypeRound);
    cell->setDragEnabled(false);
    cell->setContentSize({SX(kCellWidth), SY(kCellHeight)});
    const ZUSize size = cell->getContentSize();
    if (const std::string icon = shortcutIcon(id); !icon.empty()) {
        auto image = ZUImage::imageWithFile(icon);
        image->setAnchorPoint(ANCHOR_CENTER);
        image->setPosition(size.width / 5, size.height / 2);
        cell->addChild(image);
    }
    auto text = ZUTextBox::boxWithWidthHeight(SX(110), SY(40));
    text->setParserDelegate(TextParser::getSingleton());
    text->setText(caption);
    text->setAnchorPoint(ANCHOR_CENTER);
    text->setPosition(size.width * 2 / 3, size.height / 2);
    cell->addChild(text);
    auto button = ZUButton::button();
    button->setContentSize(size);
    button->luaSetSelectorOnClicked(on<&NewTaskForDay::onClickFun>());
    // The button covers the whole cell and has the shortcut's id as its tag, which is the value
    // onClickFun receives and looks up.
    cell->addChild(button, 0, id);
    return cell;
}

// Runs once for each opening of the window, after the page control exists, because it adds a new
// list box without looking for an old one.
void NewTaskForDay::pagingContent() {
    NodePtr shortcuts = page(kShortcutPage);
    if (!shortcuts) return;
    auto list = ZUListBox::boxWithWidthHeight(SX(460), SY(220));
    list->setPosition(SX(10), SY(35));
    shortcuts->addChild(list, 0, kListTag);
    std::shared_ptr<ZUDragNode> row;
    for (size_t i = 0; i < kShortcuts.size(); ++i) {
        // An even index starts a row and the next odd one joins it. Fifteen shortcuts make eight
        // rows, the last with a left cell alone.
        if (i % 2 == 0) {
            row = ZUDragNode::node();
            row->setFrameType(ZUDragNode::EnumFrameTypeNone);
            row->setDragEnabled(false);
            row->setContentSize({SX(460), SY(kCellHeight)});
            list->addItem(row);
        }
        NodePtr cell = NewTaskForDay_pageListContent(kShortcuts[i].id, L(kShortcuts[i].caption));
        cell->setAnchorPoint(ANCHOR_CENTER);
        cell->setPosition(SX(i % 2 == 0 ? kLeftCellX : kRightCellX), SY(kCellY));
        row->addChild(cell);
    }
}

void NewTaskForDay::onClickFun(int tag) {
    // Drops further touches once a shortcut has started to leave the window; wndClose puts the
    // flag back to 0.
    if (m_taskForDayBtnFlag == 1) return;
    const auto s = std::find_if(kShortcuts.begin(), kShortcuts.end(), [tag](const Shortcut& c) { return c.id == tag; });
    if (s == kShortcuts.end()) return;
    const bool uniMarkGroup = s->waiting == Waiting::UniMark || s->waiting == Waiting::UniMarkIndicator;
    // A shortcut of the uni_mark group also needs the mark at 1, so an open gate alone does not
    // let it through while the mark is 2.
    if (gateOpen(*s, m_clientType) && (!uniMarkGroup || uni_mark == 1)) {
        if (s->id == kDailyQuestsShortcut) {
            if (auto multi = pages()) multi->selectPageWithIndex(kDailyQuestPage);
            return;
        }
        // The guards go up before the close because wndClose lowers them; raised after it, they
        // could stay up and block later touches.
        if (uniMarkGroup) uni_mark = 2;
        if (s->waiting == Waiting::UniMarkIndicator || s->waiting == Waiting::Indicator) SHOW_WAIT();
        m_taskForDayBtnFlag = 1;
        m_screen.close();
        s->target();
        return;
    }
    // Reached with a closed gate or a mark still at 2. In the second case the touch only lowers
    // the mark and takes the indicator down, with no message, so the next touch is judged by its
    // gate again.
    if (uni_mark == 2) {
        uni_mark = 1;
        CLOSE_WAIT();
        return;
    }
    showMessage(L("str3159"));
}
