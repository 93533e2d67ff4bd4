// The escort's main window 9110: the convoy map, the counts, the enemy row and the bottom bar;
// also the press blocker 9114 and the automatic grade offer. Times shown are host count-downs
// and motions inside the window, read back when needed; the window runs no timer of its own.
#include "host/game/state.h"
#include "host/kit/action_node.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/host.h"
#include "host/sys/scheduler.h"
#include "layer/escort/van_food.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TagPath kHideButton{"101"};
constexpr TagPath kEscortsLeft{"11"};
constexpr TagPath kRobsLeft{"12"};
constexpr int kHiddenCountdownTag = 1;
constexpr double kNeedSeconds = 300;  // every grade crosses the map in this time
constexpr double kMapHeight = 175, kMapBottom = 50;
// CreateWnd gives these tags to the bottom bar's nodes, UpdateBottomTime finds the nodes by them,
// and onBtnClick gets the button ones as case values, so they must differ from one another and
// from 101 to 104.
constexpr int kRobLabel = 21, kRobCountdown = 22, kRobButton = 25;
constexpr int kEscortLabel = 23, kEscortCountdown = 24, kEscortButton = 26, kStartButton = 121;

std::shared_ptr<ZUButton> captionedButton(const std::string& caption, int tag) {
    auto b = newButton(ZUButton::EnumBtnType9Atlas);
    b->setTitle(caption);
    b->setContentSize({SX(60), SY(24)});
    b->setAnchorPoint({0.5, 0.5});
    b->setTag(tag);
    b->luaSetSelectorOnClicked(on<&VanFood::onBtnClick>());
    return b;
}

// The x of a convoy with `left` seconds to travel on a map whose end is `end`: negative while
// more than the crossing time remains, neither rounded nor clamped.
double convoyX(double left, double end) { return (kNeedSeconds - left) / kNeedSeconds * end; }

}  // namespace

std::shared_ptr<ZUWindow> newEscortWindow(int tag) {
    auto wnd = ZUWindow::window();
    const ZUSize size = WIN_SIZE();
    wnd->setContentSize(size);
    wnd->setTag(tag);
    if (auto bg = NewImageNode("escort/new00841.pn")) {
        bg->setContentSize(size);
        wnd->addChild(bg, -2);
    }
    if (auto title = NewImageNode("escort/new00834.pn")) {
        title->setAnchorPoint({0, 1});
        title->setPosition(0, size.height);
        wnd->addChild(title, 1);
    }
    return wnd;
}

// An open window is refreshed in place and not built again. Otherwise CreateWnd leaves the labels
// at 0 and the bar unplaced, so UpdateWindow has to follow at once.
void VanFood::OpenMainWnd() {
    if (m_main.isOpen()) {
        UpdateWindow();
        return;
    }
    if (!m_main.open<&VanFood::CreateWnd, &VanFood::onCloseWnd>()) return;
    if (auto close = m_main.find<ZUButton>(kHideButton)) close->setMusicPath("closeWindow.mp3");
    UpdateWindow();
}

std::shared_ptr<ZUWindow> VanFood::CreateWnd() {
    auto wnd = newEscortWindow(kVanFoodWndTag);
    const ZUSize size = wnd->getContentSize();
    // Top row, right to left: 101, 102, 103, 104.
    const std::pair<int, const char*> top[] = {{101, "str20124"}, {102, "str20123"}, {103, "str20164"}, {104, "str0517"}};
    for (size_t i = 0; i < 4; ++i) {
        auto b = captionedButton(L(top[i].second), top[i].first);
        b->setPosition(size.width - SX(40 + 65 * static_cast<double>(i)), size.height - SY(20));
        wnd->addChild(b, 2, top[i].first);
    }
    addLabel(*wnd, formatTextKey("str20109", 0), 12, SX(10), size.height - SY(55), color_white, 11);
    addLabel(*wnd, formatTextKey("str20110", 0), 12, SX(10), size.height - SY(70), color_white, 12);
    // The enemy row does not scroll: a plain node holds the photos.
    auto row = ZUNode::node();
    row->setContentSize({size.width - SX(120), SY(70)});
    row->setPosition(SX(110), size.height - SY(110));
    wnd->addChild(row, 2, 51);
    m_stPlayerList.forgetWalk();  // a new map holds no convoy
    // refreshConvoyTimes deletes the records of an owed id that has no node on the map. An id owed
    // from an earlier map would therefore cost a record that is still waiting to be drawn on this
    // one.
    m_timesOwed.clear();
    auto map = ZUNode::node();
    map->setContentSize({size.width, SY(kMapHeight)});
    map->setPosition(0, SY(kMapBottom));
    wnd->addChild(map, 0, 1);
    auto start = captionedButton(L("str20125"), kStartButton);
    start->setIsVisible(false);
    start->setPosition(SX(240), SY(30));
    wnd->addChild(start, 3, kStartButton);
    for (auto [labelTag, cdTag, buttonTag, key, onEnd] :
         {std::tuple{kRobLabel, kRobCountdown, kRobButton, "str20111", &VanFood::robTimeEnd},
          std::tuple{kEscortLabel, kEscortCountdown, kEscortButton, "str20112", &VanFood::EscortTimeEnd}}) {
        // The x of 0 stands until UpdateBottomTime places the group; that method also decides
        // whether the group shows.
        auto label = addLabel(*wnd, L(key), 12, 0, SY(30), color_white, labelTag);
        label->setAnchorPoint({0, 0.5});
        auto cd = newCountDownNode(0, DisplayTimeType_Minute_Second);
        cd->setAnchorPoint({0, 0.5});
        cd->setPosition(0, SY(30));
        // on<> takes its handler as a template argument, so the pointer from the list can only
        // choose between the two written-out calls.
        if (onEnd == &VanFood::robTimeEnd) cd->luasetSelectorOnClose(on<&VanFood::robTimeEnd>());
        else cd->luasetSelectorOnClose(on<&VanFood::EscortTimeEnd>());
        wnd->addChild(cd, 3, cdTag);
        auto b = captionedButton(L("str20172"), buttonTag);
        b->setPosition(0, SY(30));
        wnd->addChild(b, 3, buttonTag);
    }
    return wnd;
}

// ---- convoys

void VanFood::AddItemAction(const EscortUserInfo& rec) {
    // Draws one convoy: the button and a hidden count-down ride on a moving node tagged with the
    // player's id. Without a map the method leaves before the id is owed, so no record is later
    // dropped for want of a node.
    auto map = m_main.find<ZUNode>(kConvoyMap);
    if (!map) return;
    m_timesOwed.push_back(rec.idPlayer);  // the next refresh reads what this leaves on the map
    // Tags are ints, so an id above 2147483647 gets no node. It is already owed by then, and the
    // next refreshConvoyTimes finds no node and drops its records.
    if (rec.idPlayer > static_cast<uint32_t>(INT32_MAX)) return;
    const int tag = static_cast<int>(rec.idPlayer);
    if (map->getChildByTag(tag)) return;  // a convoy is drawn once
    const ZUSize mapSize = map->getContentSize();
    const double end = mapSize.width - SX(90);
    // With end at 390, a convoy with 150 seconds left starts at (300 - 150) / 300 * 390 = 195, and
    // one with 450 left at -195, before the map's edge. Distance left over time left is 390 / 300
    // = 1.3 a second in both cases, so they keep one speed.
    const double x = convoyX(rec.nSupTime, end);
    double y = 0;
    int z = 0;
    // A player seen before returns to the same lane, since m_ptPlayerPos outlives the window; only
    // a new id costs a random draw.
    if (auto kept = m_ptPlayerPos.find(rec.idPlayer); kept != m_ptPlayerPos.end()) {
        y = kept->second.y;
        z = kept->second.z;
    } else {
        const auto top = static_cast<int64_t>(std::max(0.0, mapSize.height - SY(50)));
        Host* host = Host::current();
        y = static_cast<double>(host ? host->scheduler().random(0, top) : 0);
        // Lane 40 gives z 135 and lane 100 gives 75 on a map 175 high, so the lower convoy covers
        // the higher one where they cross.
        z = static_cast<int>(std::floor(mapSize.height - y));
    }
    const double seconds = std::max(0, rec.nSupTime);
    const EscortGrade* grade = escortGrade(rec.usEscortType);

    auto button = newButton();
    button->setTag(tag);
    button->luaSetSelectorOnClicked(on<&VanFood::onMainEscortClick>());
    button->setContentSize({SX(60), SY(45)});
    if (grade) {
        const std::string& image = RES(grade->convoyImage);
        if (!image.empty()) {
            button->setTitleImage(image);
            button->setScale(0.8);
        }
    }
    const ZUSize buttonSize = button->getContentSize();

    // The own convoy also gets an arrow and a pedestal. They are separate map nodes, not children,
    // and stay with the convoy because they start h to its right, end h to its right and take the
    // same seconds; a change to one move has to be made to all three.
    if (rec.idPlayer == heroId()) {
        const double h = buttonSize.width / 2 + (grade ? grade->markerOffset : 0);
        auto arrow = ActionNode::newActionNode();
        arrow->setContentSize(buttonSize);
        arrow->setAnchorPoint({0.5, 0});
        arrow->setPosition(x + h, y - 25);
        map->addChild(arrow, kArrowTag, kArrowTag);
        arrow->setAutoRemove(true);
        arrow->moveTo({end + h, y - 25}, seconds, true);
        GuidePoint_createSetDownGuideNode(arrow);
        auto pedestal = ActionNode::newActionNode();
        pedestal->setContentSize(buttonSize);
        pedestal->setAnchorPoint({0.5, 0});
        pedestal->setPosition(x + h, y);
        if (auto image = NewImageNode("img/new00305.pn")) {
            image->setAnchorPoint({0.5, 0});
            image->setPosition(buttonSize.width / 2, 0);
            pedestal->addChild(image);
        }
        map->addChild(pedestal, -1, kPedestalTag);
        pedestal->setAutoRemove(true);
        pedestal->moveTo({end + h, y}, seconds, true);
    }

    auto convoy = ActionNode::newActionNode();
    convoy->setContentSize(buttonSize);
    convoy->setPosition(x, y);
    // The button repeats the convoy's tag because onMainEscortClick gets the tag of the button
    // pressed and reads it as the player's id.
    convoy->addChild(button, 0, tag);
    // This hidden clock is where refreshConvoyTimes and UpdateBottomTime read the time left, as
    // the records do not count down themselves.
    auto left = newCountDownNode(std::nullopt, DisplayTimeType_Hour_Minute_Second);
    left->setIsVisible(false);
    convoy->addChild(left, 0, kHiddenCountdownTag);
    map->addChild(convoy, z, tag);
    convoy->setAutoRemove(true);
    // Only the id is captured, and the module is looked up when the move ends; if there is none by
    // then nothing happens. The handler is set before moveTo, so a move of 0 seconds finds it in
    // place.
    convoy->luaSetSelectorOnMoveEnd([id = rec.idPlayer] {
        if (VanFood* m = vanFood()) m->ActionMoveEnd(id);
    });
    convoy->moveTo({end, y}, seconds, true);
    left->setTime(rec.nSupTime);
    AddToTable(rec.idPlayer, x, y, z);
}

void VanFood::AddToTable(uint32_t id, double x, double y, int z) { m_ptPlayerPos[id] = {x, y, z}; }

void VanFood::UpdateEscortAction() {
    // Every record not on the map is drawn: those that came since the last walk and those whose
    // node left the map since; every other one has its node.
    if (m_main.find<ZUNode>(kConvoyMap))
        m_stPlayerList.walk([this](size_t i) {
            AddItemAction(EscortUserInfo(m_stPlayerList[i]));
            return true;
        });
    // Has to follow the walk: the bar takes the own convoy's time from its node, which the walk
    // may just have made.
    UpdateBottomTime();
}

// Copies the convoy's running time into the records of this id and keeps them while that time is
// not 0 or the count-down hangs on no parent. With the time at 0, or with no node or count-down at
// all, it drops them.
void VanFood::refreshConvoyTimes(ZUNode& map, uint32_t id) {
    const std::vector<size_t> places = m_stPlayerList.placesOf(id);
    if (places.empty()) return;
    auto convoy = id <= static_cast<uint32_t>(INT32_MAX) ? map.getChildByTag(static_cast<int>(id)) : nullptr;
    auto cd = find<CountDownNode>(convoy, kHiddenCountdownTag);
    if (cd) {
        for (size_t at : places) m_stPlayerList[at].nSupTime = cd->getCurTime();
        if (cd->getCurTime() != 0 || !cd->getParent()) return;
    }
    // Erased from the back, because a removal moves the later places down: with places 2 and 5,
    // taking 2 first would leave the other record at 4.
    for (auto at = places.rbegin(); at != places.rend(); ++at) m_stPlayerList.erase(*at);
}

// Brings times running in the window back into the two lists. The owed ids are taken out as they
// are read, while without a map they stay owed. An enemy whose photo has no count-down keeps the
// time it had.
void VanFood::AddTimeExtra() {
    if (auto map = m_main.find<ZUNode>(kConvoyMap))
        for (uint32_t id : std::exchange(m_timesOwed, {})) refreshConvoyTimes(*map, id);
    if (auto row = m_main.find<ZUNode>(kEnemyRow)) {
        for (struEnemyUserInfo& e : m_stEnemyList) {
            auto photo = e.idPlayer <= static_cast<uint32_t>(INT32_MAX) ? row->getChildByTag(static_cast<int>(e.idPlayer)) : nullptr;
            if (auto cd = find<CountDownNode>(photo, 1)) e.nEnemyTime = cd->getCurTime();
        }
    }
}

// Both steps are needed: revisit lets the next walk draw a record that is still listed, and the
// owed id lets the next refresh drop it if no node has come back by then.
void VanFood::convoyNodeLeft(uint32_t tag) {
    m_timesOwed.push_back(tag);
    for (size_t at : m_stPlayerList.placesOf(tag)) m_stPlayerList.revisit(at);
}

void VanFood::ActionMoveEnd(uint32_t id) {
    AddTimeExtra();
    auto map = m_main.find<ZUNode>(kConvoyMap);
    if (!map) return;
    // AddTimeExtra handles only the ids owed, and this one may have been settled long ago, so it
    // is read here by itself while its node still exists.
    refreshConvoyTimes(*map, id);
    convoyNodeLeft(id);  // the node goes when its move ends, right after this
}

// m_ptPlayerPos is left alone, so lanes survive a close. The owed ids go with the records they
// refer to.
void VanFood::forgetConvoys() {
    m_stPlayerList.clear();
    m_timesOwed.clear();
}

// ---- counts, enemy row and bottom bar

void VanFood::UpdateWindow() {
    if (!m_main.isOpen()) return;
    if (auto row = m_main.find<ZUNode>(kEnemyRow)) {
        // Photos go together with their count-downs, so a time that has run on is kept only if
        // AddTimeExtra has read it into m_stEnemyList first.
        row->removeAllChildrenWithCleanup();
        for (size_t i = 1; i <= m_stEnemyList.size(); ++i) {
            auto photo = CreatePhotoBtn(i);
            if (!photo) continue;
            photo->setPosition(SX(50 * static_cast<double>(i - 1)), 0);
            row->addChild(photo, 0, photo->getTag());
        }
    }
    if (!m_nSupEscortTimes) m_nSupEscortTimes = 0;
    if (!m_nSupLootTimes) m_nSupLootTimes = 0;
    setLabel(m_main.find<ZULabel>(kEscortsLeft), formatTextKey("str20109", *m_nSupEscortTimes));
    setLabel(m_main.find<ZULabel>(kRobsLeft), formatTextKey("str20110", *m_nSupLootTimes));
    UpdateBottomTime();
}

void VanFood::UpdateBottomTime() {
    auto wnd = m_main.window();
    if (!wnd) return;
    std::shared_ptr<CountDownNode> own;
    if (auto map = m_main.find<ZUNode>(kConvoyMap); map && heroId() <= static_cast<uint32_t>(INT32_MAX))
        if (auto convoy = map->getChildByTag(static_cast<int>(heroId())))
            own = find<CountDownNode>(convoy, kHiddenCountdownTag);
    // A count that is set to 0 passes as well: the test asks whether there is a count, and then
    // whether the cool-down is above 0.
    m_bRobTime = m_nSupLootTimes && m_nLootCD.value_or(0) > 0;
    m_bVanTime = own && own->getCurTime() > 0;
    NodePtr n[7];
    const int tags[7] = {kRobLabel, kRobCountdown, kRobButton, kEscortLabel, kEscortCountdown, kEscortButton, kStartButton};
    for (int i = 0; i < 7; ++i)
        if (!(n[i] = wnd->getChildByTag(tags[i]))) return;
    for (int i = 0; i < 3; ++i) n[i]->setIsVisible(m_bRobTime);
    // m_nLootCD is not counted down here, so setting it at each call would throw a clock that has
    // run from 30 to 20 back to 30. The flag lets a value in once.
    if (m_bRobTime && m_bRobTimeUpdate) {
        if (auto cd = ZUTypeCast::as<CountDownNode>(n[1])) cd->setTime(static_cast<int>(*m_nLootCD));
        m_bRobTimeUpdate = false;
    }
    if (m_bVanTime) {
        if (auto cd = ZUTypeCast::as<CountDownNode>(n[4])) cd->setTime(own->getCurTime());
        for (int i = 3; i < 6; ++i) n[i]->setIsVisible(true);
        n[6]->setIsVisible(false);
    } else {
        for (int i = 3; i < 6; ++i) n[i]->setIsVisible(false);
        n[6]->setIsVisible(m_nSupEscortTimes.value_or(0) > 0);
    }
    // x of label, count-down and button of each group, by state.
    struct Place {
        double rob[3], escort[3], start;
    };
    static constexpr Place kBoth{{70, 149, 210}, {240, 318, 375}, 0};
    static constexpr Place kRobOnly{{70, 149, 210}, {0, 0, 0}, 318};
    static constexpr Place kEscortOnly{{0, 0, 0}, {160, 238, 300}, 0};
    static constexpr Place kNone{{0, 0, 0}, {0, 0, 0}, 240};
    const Place& p = m_bRobTime ? (m_bVanTime ? kBoth : kRobOnly) : (m_bVanTime ? kEscortOnly : kNone);
    for (int i = 0; i < 3; ++i) {
        if (m_bRobTime) n[i]->setPosition(SX(p.rob[i]), SY(30));
        if (m_bVanTime) n[3 + i]->setPosition(SX(p.escort[i]), SY(30));
    }
    if (!m_bVanTime) n[6]->setPosition(SX(p.start), SY(30));
}

void VanFood::robTimeEnd() {
    if (!m_main.find<CountDownNode>(TagPath{kRobCountdown})) return;
    // Without the 0, UpdateBottomTime would find the old cool-down still above 0 and show the
    // group again.
    m_nLootCD = 0;
    UpdateBottomTime();
}

void VanFood::EscortTimeEnd() {
    if (m_main.find<CountDownNode>(TagPath{kEscortCountdown})) UpdateBottomTime();
}

// ---- presses

void VanFood::onMainEscortClick(int id) {
    if (id < 0) return;
    if (const auto at = m_stPlayerList.positionOf(static_cast<uint32_t>(id))) {
        // The pointer passed on is to this copy, so it holds for the length of the call whatever
        // becomes of the list.
        const EscortUserInfo copy = m_stPlayerList[*at];
        RobOpenMainWnd(&copy, nullptr, false, false);
    }
}

void VanFood::onBtnClick(int tag) {
    switch (tag) {
        case 101: {
            m_bHideFood = !m_bHideFood;
            if (auto b = m_main.find<ZUButton>(kHideButton)) b->setTitle(L(m_bHideFood ? "str20135" : "str20124"));
            auto map = m_main.find<ZUNode>(kConvoyMap);
            if (!map) break;
            const uint32_t self = heroId();
            // Only visibility is switched: the nodes stay on the map, so refreshConvoyTimes keeps
            // finding them and drops no record for it.
            for (const EscortUserInfo& rec : m_stPlayerList.records())
                if (rec.usEscortType == 1 && rec.idPlayer != self && rec.idPlayer <= static_cast<uint32_t>(INT32_MAX))
                    if (auto convoy = map->getChildByTag(static_cast<int>(rec.idPlayer))) convoy->setIsVisible(!m_bHideFood);
            break;
        }
        case 102:
            if (m_nSupLootTimes.value_or(0) <= 0) showMessage(L("str20160"));
            else RobListOpenMainWnd();
            break;
        case 103: {
            if (const auto at = m_stPlayerList.positionOf(heroId())) {
                const EscortUserInfo copy = m_stPlayerList[*at];
                OpenEnemyInfoWnd(nullptr, &copy);
                return;
            }
            showMessage(L("str20168"));
            break;
        }
        case 104:
            if (auto wnd = m_main.window()) {
                auto tip = CreateTipWnd();
                tip->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
                wnd->addChild(tip, 1112, 1000);
            }
            break;
        case kStartButton: SendOpenWnd(); break;
        case kRobButton: SendLootUpSpeed(0); break;
        case kEscortButton: SendUpSpeed(0); break;
        default: break;
    }
}

// There is no close button; a press outside the frame closes it. The text box leaves 10 on each
// side: 300 - 2 * 10 = 280 and 200 - 2 * 10 = 180.
NodePtr VanFood::CreateTipWnd() {
    auto frame = FrameWindow::frameWnd();
    frame->setContentSize({SX(300), SY(200)});
    frame->setAnchorPoint({0.5, 0.5});
    frame->setOutSpaceClickClose(true);
    frame->setCloseBtnVisible(false);
    auto box = ZUTextBox::boxWithWidthHeight(SX(280), SY(180));
    box->setParserDelegate(TextParser::getSingleton());
    box->setText(L("str20173"));
    box->setPosition(SX(10), SY(10));
    frame->addChild(box);
    frame->setTag(1000);
    return frame;
}

// ---- the press blocker the grade window's spin lays over everything

std::shared_ptr<ZUWindow> VanFood::CreateUnClickLayer() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kUnClickLayerTag);
    wnd->setContentSize(WIN_SIZE());
    return wnd;
}

// Back, close and frame are taken off so that the player is given no control to shut the blocker
// with; CloseUnClickLayer ends it.
void VanFood::OpenUnClickLayer() {
    if (!m_blocker.open<&VanFood::CreateUnClickLayer>()) return;
    auto wnd = m_blocker.window();
    wnd->setBackButtonVisibled(false);
    wnd->setCloseButtonVisibled(false);
    wnd->setFrameVisibled(false);
}

void VanFood::CloseUnClickLayer() {
    m_blocker.close();
}

// ---- the automatic grade offer at the end of the convoy list

void VanFood::OpenEscortWndEnable() {
    if (!m_bFirstOpenMainWnd) return;
    if (m_bOpenWithMail) {
        m_bOpenWithMail = false;
        return;
    }
    auto map = m_main.find<ZUNode>(kConvoyMap);
    // Asks the map, not the record list: an own convoy that is listed but has no node does not
    // hold back the offer.
    const bool ownOnMap = map && heroId() <= static_cast<uint32_t>(INT32_MAX) && map->getChildByTag(static_cast<int>(heroId()));
    if (!ownOnMap && m_nSupEscortTimes.value_or(0) > 0) SendOpenWnd();
}

// Clears what belongs to this opening, so that the next one starts with no cool-down, list or
// toggle left over; m_ptPlayerPos and m_bOpenWithMail are not touched. SendCloseWnd comes last,
// after the state is reset.
void VanFood::onCloseWnd() {
    m_bRobTime = m_bVanTime = m_bHideFood = false;
    m_nLootCD.reset();
    m_bFirstOpenMainWnd = false;
    m_nSupEscortTimes.reset();
    m_nSupLootTimes.reset();
    m_bRobTimeUpdate = false;
    m_nReturnType.reset();
    m_stEnemyList.clear();
    forgetConvoys();
    m_stEscortList.clear();
    SendCloseWnd();
}
