/*
 * Keeps the table of operating events, shows one event's detail window and leads the player from
 * there to the screen that serves it. Records come from the server or are copied from the client's
 * unlock data into two maps under one key: m_updateTip for the entry and m_tipText for its time
 * and lines. The entry's ucUpdateFlag is the kind that selects buttons, requests and go-to action.
 * Opening an entry either hands it to another screen or builds the window and, for some kinds,
 * asks for figures; their replies add rows if the window still stands when they arrive.
 */
#include "layer/event/activity_all.h"

#include "host/game/pay.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/event/timed_events.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/arena/arena.h"
#include "layer/contest/contest.h"
#include "layer/daily/daily.h"
#include "layer/drill/drill.h"
#include "layer/equipment/equipment.h"
#include "layer/fategrid/fategrid.h"
#include "layer/guide/guide.h"
#include "layer/guild/guild.h"
#include "layer/hud/hud.h"
#include "layer/lottery/lottery.h"
#include "layer/mount/mount.h"
#include "layer/quest/quest.h"
#include "layer/recharge/recharge.h"
#include "layer/shop/shop.h"
#include "layer/souljade/souljade.h"
#include "layer/treasurehunt/treasurehunt.h"
#include "layer/wing/wing.h"

#include <algorithm>
#include <array>

LAYER_MODULE(ActivityAll);

namespace {

// Can be null, so the free functions below test it before each use and otherwise do nothing or
// return an empty answer.
ActivityAll* module() { return layerModule<ActivityAll>(); }

// The path follows the tags set in newOperatingEventsLayout: the close button 2 sits inside panel
// 1. The detail list is a direct child of the window, hence its single step.
constexpr TagPath kCloseBtn{"1-2"};
constexpr TagPath kDetailList{"4"};
constexpr int kPanelTag = 1, kCloseTag = 2, kTitleBarTag = 3, kTitleTag = 10, kDetailListTag = 4;
constexpr int kRechargeTermLabelTag = 999;
// The own-total label of the recharge and spending rankings.
constexpr int kOwnTotalLabelTag = 998;

// Kinds handed straight to the screen that serves them.
constexpr std::array kTierKinds{S_WONDERFULEVENT_TYPE_PERRMB, S_WONDERFULEVENT_TYPE_TOTALCOST, S_WONDERFULEVENT_TYPE_TOTALRMB};
// Kinds whose window asks the server for their figures.
constexpr std::array kFigureKinds{S_WONDERFULEVENT_TYPE_WINGRANK,     S_WONDERFULEVENT_TYPE_RECHARGE_RANK,
                                  S_WONDERFULEVENT_TYPE_SPEND_EMONEY_RANK, S_WONDERFULEVENT_TYPE_SOUL_EMONEY,
                                  S_WONDERFULEVENT_TYPE_SOUL_CURRENCY3,  S_WONDERFULEVENT_TYPE_CURRENCY8_RANK,
                                  S_WONDERFULEVENT_TYPE_ARMYGROUP,       S_WONDERFULEVENT_TYPE_HUNT_GIFT,
                                  S_WONDERFULEVENT_TYPE_GRASS_LEV1,      S_WONDERFULEVENT_TYPE_GRASS_LEV2,
                                  S_WONDERFULEVENT_TYPE_RECHARGE_TERM};

// An entry missing from the table has no kind, and an empty kind belongs to no group. Callers can
// therefore pass the result of getActivetyType unchecked.
template <size_t N>
bool among(const std::array<uint32_t, N>& kinds, std::optional<int> kind) {
    return kind && std::find(kinds.begin(), kinds.end(), static_cast<uint32_t>(*kind)) != kinds.end();
}
bool is(std::optional<int> kind, uint32_t k) { return kind && static_cast<uint32_t>(*kind) == k; }

void sendHighlightReport(uint32_t unlockType) { Request(_MSG_USERINFO, USERINFO_PUSH_UNLOCK).u16(unlockType).send(false); }

// ---- the go-to table: one row per group of kinds, with its gate and action

struct GoToRow {
    // An initializer_list only points at its elements. The rows must stay in the namespace-scope
    // table, since a row built inside a function and returned would point at storage already gone.
    std::initializer_list<uint32_t> kinds;
    uint32_t gate;  // 0: none
    // A plain function pointer, so the lambdas in the table cannot capture anything; whatever an
    // action needs it must fetch when it runs.
    void (*action)();
};

void wingsOrClosed() {
    // The bound is inclusive: client 325 still gets the message, and 326 is the first to open the
    // wings window.
    if (CLIENT_VERSION() <= 325) {
        showMessage(L("str6301"));
        return;
    }
    Wings_showWnd();
}

// The lookup takes the first row that lists a kind, so a kind should stand in one row. A gate of 0
// skips the unlock test in onClickGoTo; any other gate is passed to luaIsUnlock before the action
// runs.
const GoToRow kGoToRows[] = {
    {{S_WONDERFULEVENT_TYPE_PERRMB, S_WONDERFULEVENT_TYPE_TOTALCOST, S_WONDERFULEVENT_TYPE_TOTALCOST_EVERYDAY,
      S_WONDERFULEVENT_TYPE_TOTALRMB, S_WONDERFULEVENT_TYPE_PRICERANK, S_WONDERFULEVENT_TYPE_PERRMB_PERCENT,
      S_WONDERFULEVENT_TYPE_FIRSTRUSH_GIFT, S_WONDERFULEVENT_TYPE_EXPENSE_EMONEY, S_WONDERFULEVENT_TYPE_EVERYDAY_RMB,
      WONDERFULEVENT_TYPE_RECHARGEGIFE, S_WONDERFULEVENT_TYPE_RMB_DIFFPERCENT, S_WONDERFULEVENT_TYPE_REBATE_SOULE,
      S_WONDERFULEVENT_TYPE_RECHARGE_RANK, S_WONDERFULEVENT_TYPE_RMB_RECHARGE},
     0, activity_goto::payment},
    {{S_WONDERFULEVENT_TYPE_RECHARGE_TERM}, 0, [] { showVIPrechargeableWnd(); }},
    {{S_WONDERFULEVENT_TYPE_PERCENT}, 0, [] { itunesPayWindow::showItunesWindow(); }},
    {{S_WONDERFULEVENT_TYPE_EQUIPUP}, UNLOCK_TYPE_EQUIP_STRENGTHEN,
     [] {
         const Hero* hero = Hero::getSingleton();
         Equipmentstrengthen_showPlayEquipWnd(hero ? hero->getID() : 0);
     }},
    {{S_WONDERFULEVENT_TYPE_SALARY, S_WONDERFULEVENT_TYPE_ACTIVE_GIFT}, UNLOCK_TYPE_TYPE8, [] { TaskForDay_sendEverydayTask(); }},
    {{S_WONDERFULEVENT_TYPE_AREARANK}, UNLOCK_TYPE_AREAN, [] { ArenaController_openWnd(); }},
    {{S_WONDERFULEVENT_TYPE_HUNTHALF, S_WONDERFULEVENT_TYPE_HUNT_EMONEY, S_WONDERFULEVENT_TYPE_HUNTFAST}, UNLOCK_TYPE_TYPE4,
     [] { Hunter_showHunterWnd(); }},
    {{S_WONDERFULEVENT_TYPE_BUYTIMELIMIT}, UNLOCK_TYPE_VIP_PERFERENCE_SHOP, [] { VIPShop_ShowVIPShop(); }},
    {{S_WONDERFULEVENT_TYPE_DOUBLEAWARD, S_WONDERFULEVENT_TYPE_LOGIN, S_WONDERFULEVENT_TYPE_REGRESSION_1}, 0,
     [] { onMainBtnClick(1010); }},
    {{S_WONDERFULEVENT_TYPE_GEM_COMPOUND}, 0, [] { onMainBtnClick(1001); }},
    {{S_WONDERFULEVENT_TYPE_QIAODOUBLE, S_WONDERFULEVENT_TYPE_RMB_KNOCK}, UNLOCK_TYPE_CELADON, activity_goto::onClickgotoknock},
    {{S_WONDERFULEVENT_TYPE_RMB_XUNBAO}, UNLOCK_TYPE_CHIBI_TREASURE, activity_goto::onClickgotomojin},
    {{S_WONDERFULEVENT_TYPE_TREASURE, S_WONDERFULEVENT_TYPE_HUNT_GIFT}, UNLOCK_TYPE_TRIBE, [] { TreasureHunt::sendHuntWndReq(); }},
    {{S_WONDERFULEVENT_TYPE_COPYDOUBLEEXP, S_WONDERFULEVENT_TYPE_COPY_DROPOUT}, UNLOCK_TYPE_HERO_COPY,
     [] { activity_goto::heroCopyChallenge(true, false); }},
    {{S_WONDERFULEVENT_TYPE_ENJOY_GIFT, S_WONDERFULEVENT_TYPE_ENJOY_GIFT_1, S_WONDERFULEVENT_TYPE_COPY_GIFT}, UNLOCK_TYPE_HERO_COPY,
     [] { activity_goto::heroCopyChallenge(false, true); }},
    {{S_WONDERFULEVENT_TYPE_DOUBLEDATI, S_WONDERFULEVENT_TYPE_PIPULAR_ACTIVITIES, S_WONDERFULEVENT_TYPE_BOSS_3,
      S_WONDERFULEVENT_TYPE_WORLD_BOSS, S_WONDERFULEVENT_TYPE_IKKITOUSEN_FREE},
     UNLOCK_TYPE_TYPE12, [] { PopularActivities_sendOpenWorldEvent(); }},
    {{S_WONDERFULEVENT_TYPE_LOOT_ESCORT, S_WONDERFULEVENT_TYPE_ESCORT}, UNLOCK_TYPE_ESCORT_TYPE,
     [] { PopularActivities_sendOpenWorldEvent(); }},
    {{S_WONDERFULEVENT_TYPE_WINGRANK}, 0, wingsOrClosed},
    {{S_WONDERFULEVENT_TYPE_MONEY_TREE}, UNLOCK_TYPE_WOLRD_BOSS, activity_goto::moneyTree},
    {{S_WONDERFULEVENT_TYPE_CONNUCOPIA}, UNLOCK_TYPE_TYPE9, activity_goto::moneyTree},
    {{S_WONDERFULEVENT_TYPE_ACTIVITY}, 0, [] { WingsShop::showTreasureHuntWnd(); }},
    {{S_WONDERFULEVENT_TYPE_GOODNESSDEAL}, UNLOCK_TYPE_TYPE2, [] { GoodDeed_sendData(); }},
    {{S_WONDERFULEVENT_TYPE_MORALETRAIN}, UNLOCK_TYPE_MORALE_TRAIN, [] { ArmyTraining_sendData(); }},
    {{S_WONDERFULEVENT_TYPE_MORALETRAIN_FREE_TIMES}, UNLOCK_TYPE_MORALE_TRAIN, activity_goto::onClickArmyTraining},
    {{S_WONDERFULEVENT_TYPE_SOUL_EMONEY, S_WONDERFULEVENT_TYPE_SOUL_CURRENCY3}, UNLOCK_TYPE_ITEM_SOUL,
     [] { SoulJade_ShowWndSoulJade(); }},
    {{S_WONDERFULEVENT_TYPE_HORSE_RANK}, UNLOCK_TYPE_HORSE, [] { Mounts::reqWndMsg(); }},
    {{S_WONDERFULEVENT_TYPE_FREE_ARROWS}, 0,
     [] { ActivityAll_ShowActivityDetailWndWithUnlockType(WONDERFULEVENT_TYPE_BORROW_ARROWS); }},
    {{S_WONDERFULEVENT_TYPE_WORLD_CUPL}, 0, [] { WorldCup::reqWndMeg(); }},
    {{S_WONDERFULEVENT_TYPE_ARMYGROUP, S_WONDERFULEVENT_TYPE_TRIBE_LEVEL}, UNLOCK_TYPE_TRIBE, [] { open_SocietyScreen(); }},
    {{S_WONDERFULEVENT_TYPE_PVP_WIN}, 0, [] { WarlordsFighter_sendOpenPvpWarInfo(); }},
    {{S_WONDERFULEVENT_TYPE_TURNTABLE}, 0, [] { NewTurnTable_sendOpenWindowMsg(); }},
    {{S_WONDERFULEVENT_TYPE_GRASS_LEV1, S_WONDERFULEVENT_TYPE_GRASS_LEV2}, UNLOCK_TYPE_BORROW_ARROW_EX,
     [] { LotteryBoat::sendReqWndMsg(); }},
};

// Returns null for a kind without a row, and the go-to button then just closes the window.
const GoToRow* goToRowOf(uint32_t kind) {
    for (const GoToRow& row : kGoToRows)
        if (std::find(row.kinds.begin(), row.kinds.end(), kind) != row.kinds.end()) return &row;
    return nullptr;
}

// ---- rows of the detail list

constexpr double kRowWidth = 427, kRowHeight = 20;
// Centres of the columns, not left edges: rankRow anchors its labels in the middle.
constexpr std::array<double, 3> kColumns{60, 210, 360};

// Ranks 1 to 3 have their own colours; everything else, 0 included, falls to blue.
ZUColor placeColour(int64_t place) {
    switch (place) {
        case 1: return color_orange;
        case 2: return color_yellow;
        case 3: return color_purple;
        default: return color_blue;
    }
}

// A row of up to three labels in the columns, in one colour.
NodePtr rankRow(const std::array<std::string, 3>& texts, ZUColor colour, double height = kRowHeight) {
    auto row = ZUNode::node();
    row->setContentSize({SX(kRowWidth), SY(height)});
    for (size_t i = 0; i < texts.size(); ++i) {
        // An empty text leaves its column blank without shifting the others, because position and
        // tag come from the index. The label tags are 1 to 3.
        if (texts[i].empty()) continue;
        // The labels stay at half a standard row, 10, even in a taller row. The army group's
        // heading relies on this to fit a second line.
        auto label = addLabel(*row, texts[i], 12, kColumns[i], kRowHeight / 2, colour, static_cast<int>(i) + 1);
        label->setAnchorPoint(ANCHOR_CENTER);
    }
    return row;
}

// One of today's events as a part sends it: its kind, name, time and one description.
ActivityData readTodaysEvent(ZUDataTransStream& s) {
    ActivityData r;
    r.nEventType = s.readInt();
    std::string description;
    readAbsentText(s, r.szName);
    readAbsentText(s, r.szTime);
    readAbsentText(s, description);
    // Exactly one description is stored, even an empty one. The merge in recvQueryData takes
    // front() of a later record and depends on it.
    r.descriptions.push_back(std::move(description));
    return r;
}

}  // namespace

// ---- global operations

void ActivityAll_updateTipData() {
    if (auto* m = module()) m->updateTipData();
}
void ActivityAll_delUpdateTipDataWithType(int64_t type) {
    if (auto* m = module()) m->delUpdateTipDataWithType(type);
}
void ActivityAll_clearData() {
    if (auto* m = module()) m->clearData();
}
bool ActivityAll_isUnlock(int64_t kind) {
    auto* m = module();
    return m && m->isUnlock(kind);
}
std::optional<int> ActivityAll_getActivetyType(int64_t key) {
    auto* m = module();
    return m ? m->getActivetyType(key) : std::nullopt;
}
const ActivityTipTable& ActivityAll_getUpdateTipData() {
    if (auto* m = module()) return m->m_updateTip;
    // Static, because the function returns a reference that must still be valid when there is no
    // module.
    static const ActivityTipTable none;
    return none;
}
void ActivityAll_recvQueryData(ZUDataTransStream* dt, bool isEnd) {
    if (auto* m = module()) m->recvQueryData(dt, isEnd);
}
void ActivityAll_ShowActivityDetailWndWithUnlockType(int64_t key) {
    if (auto* m = module()) m->showActivityDetailWndWithUnlockType(key);
}
void ActivityAll_recvRankWingData(ZUDataTransStream& dt) {
    if (auto* m = module()) m->recvRankWingData(dt);
}
void ActivityAll_recvRankRechargeData(ZUDataTransStream& dt, int action) {
    if (auto* m = module()) m->recvRankRechargeData(dt, action);
}
void ActivityAll_recvArmyGroupData(ZUDataTransStream& dt) {
    if (auto* m = module()) m->recvArmyGroupData(dt);
}
void ActivityAll_recvQueryDataUserInfo(uint32_t nEventType, uint32_t nUserData, uint32_t nData) {
    if (auto* m = module()) m->recvQueryDataUserInfo(nEventType, nUserData, nData);
}

void ActivityAll::load() {
    LAYER_NAME_IN(USERINFO_OPERATING_ACTIVITIES, _MSG_USERINFO);
    LAYER_NAME_IN(USERINFO_LEVEL_SURPLUS, _MSG_USERINFO);
    LAYER_NAME_IN(EVENTAWARD_QUERY, _MSG_EVENTAWARD);
    LAYER_NAME_IN(EVENTAWARD_TODAY_QUERY, _MSG_EVENTAWARD);
    LAYER_NAME_IN(EVENTAWARD_TODAY_QUERYEND, _MSG_EVENTAWARD);
    LAYER_NAME_IN(EVENTAWARD_GETAWARD, _MSG_EVENTAWARD);
    LAYER_NAME_IN(GIFTINFO_FIRST_RECHARGEGIFE, _MSG_GIFTINFO);
    LAYER_NAME_IN(MSG_CALENDAR_BOSS_CONTINUE, _MSG_EVENTCALENDAR_EX);
    LAYER_NAME_IN(MSG_SOCIATY_TAKE_PART_CAMPAIGN, _MSG_TRIBE);
    // Each registration is skipped if its singleton does not exist yet, so load has to run after
    // they are created for the replies to reach this module.
    if (LuaData* data = LuaData::getSingleton()) {
        data->luaSetSelectorOnRecvData(on<&ActivityAll::recvUpdateTipData>(), LuaData_USERINFO_OPERATING_ACTIVITIES);
        data->luaSetSelectorOnRecvData(on<&ActivityAll::recvData>(), LuaData_USERINFO_LEVEL_SURPLUS);
    }
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&ActivityAll::worldBossRecv>(), _MSG_EVENTCALENDAR_EX);
    if (Host* host = Host::current()) {
        // The names are looked up from outside as strings; renaming a method here must leave them
        // unchanged.
        host->registerEntry("ActivityAll_updateTipData", [] { ActivityAll_updateTipData(); });
        host->registerEntry("ActivityAll_recvUpdateTipData", entry<&ActivityAll::recvUpdateTipData>());
        host->registerEntry("ActivityAll_recvData", entry<&ActivityAll::recvData>());
        host->registerEntry("ActivityAll_WorldBossRecv", entry<&ActivityAll::worldBossRecv>());
    }
}

// ---- the table

void ActivityAll::updateTipData() {
    // Both ends are included. A locked type is skipped rather than erased, so an entry already in
    // the table stays until it is deleted by key or the table is cleared.
    for (int64_t t = ACTIVITY_START; t <= ACTIVITY_END; ++t) {
        if (!luaIsUnlock(t)) continue;
        const UnlockInfo* info = luaGetUnlockInfoWithType(t);
        if (!info) continue;
        UnlockInfo& entry = m_updateTip[t];
        ActivityTipText& text = m_tipText[t];
        // An empty name keeps the one held, while the fields below are overwritten on each pass.
        if (!info->szName.empty()) entry.szName = info->szName;
        entry.nPhoto = info->nPhoto;
        entry.ucUpdateFlag = info->ucUpdateFlag;
        entry.dwTimeCountDown = info->dwTimeCountDown;
        entry.byFlag = info->byFlag;
        entry.usType = info->usType;
        // Lines are identified by usData. A repeated pass over the same data stops here, so it
        // neither doubles the line nor touches the time text again.
        const bool known = std::any_of(text.lines.begin(), text.lines.end(),
                                       [&](const ActivityTipLine& l) { return l.usData == info->usData; });
        if (known) continue;
        ActivityTipLine line{info->usData, {}};
        if (!info->szTip.empty()) {
            // The tip is split at its first underscore: "10:00-12:00_Double loot" gives the time
            // "10:00-12:00" and the line "Double loot". Without an underscore the whole tip
            // becomes the time and the line stays empty.
            const size_t cut = info->szTip.find('_');
            text.szTime = info->szTip.substr(0, cut);
            if (cut != std::string::npos) line.szTip = info->szTip.substr(cut + 1);
            entry.szTip = *text.szTime;
        }
        entry.usData = line.usData;
        text.lines.push_back(std::move(line));
    }
}

void ActivityAll::delUpdateTipDataWithType(int64_t key) {
    // The two maps share their keys and must lose them together, or the old lines would show up
    // again under a new event with the same key.
    m_updateTip.erase(key);
    m_tipText.erase(key);
}

void ActivityAll::clearData() {
    m_updateTip = {};
    m_tipText = {};
}

bool ActivityAll::isUnlock(int64_t kind) const {
    // Compares the kind held in ucUpdateFlag and not the key, so the answer is whether any entry
    // of that kind exists.
    return std::any_of(m_updateTip.begin(), m_updateTip.end(), [&](const auto& e) { return e.second.ucUpdateFlag == kind; });
}

std::optional<int> ActivityAll::getActivetyType(int64_t key) const {
    auto it = m_updateTip.find(key);
    if (it == m_updateTip.end()) return std::nullopt;
    // The "type" returned is the kind, the value that the constants with TYPE in their names are
    // compared with in this module.
    return it->second.ucUpdateFlag;
}

const ActivityTipText* ActivityAll::tipText(int64_t key) const {
    auto it = m_tipText.find(key);
    return it == m_tipText.end() ? nullptr : &it->second;
}

void ActivityAll::recvUpdateTipData() {
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!s) return;
    // The two reads are separate declarators and so run left to right: the key comes first on the
    // wire, then the line id.
    const uint32_t key = s->readShort(), lineId = s->readShort();
    const int32_t photo = static_cast<int32_t>(s->readInt());
    const uint32_t kind = s->readByte();
    std::string name, time, line;
    readAbsentText(*s, name);
    const uint32_t countdown = s->readInt();
    readAbsentText(*s, time);
    readAbsentText(*s, line);
    // A record cut before its last field names no event for sure: it changes nothing.
    if (s->isShort()) return;

    // Unlike updateTipData, a record from the server replaces name and time even when they are
    // empty. Both paths add a line only if its id is new.
    UnlockInfo& entry = m_updateTip[key];
    ActivityTipText& text = m_tipText[key];
    entry.szName = name;
    entry.ucUpdateFlag = static_cast<uint8_t>(kind);
    entry.nPhoto = photo;
    entry.dwTimeCountDown = countdown;
    entry.usType = key;
    entry.szTip = time;
    entry.byFlag = static_cast<uint8_t>(kind);
    text.szTime = time;
    const bool known =
        std::any_of(text.lines.begin(), text.lines.end(), [&](const ActivityTipLine& l) { return l.usData == lineId; });
    if (!known) {
        text.lines.push_back({lineId, line});
        entry.usData = lineId;
    }
    // Keys past ACTIVITY_END do not stay in the table. The erase ends the life of what `entry` and
    // `text` refer to, so nothing after this line may use them.
    if (key > ACTIVITY_END) delUpdateTipDataWithType(key);
    if (key == WONDERFULEVENT_TYPE_FIRSTRUSH_GIFT) MainInterface_showFirstrushGift();
}

void ActivityAll::recvQueryData(ZUDataTransStream* dt, bool isEnd) {
    if (!dt) return;
    // The whole part is read before it joins the list, so a cut part adds nothing.
    auto part = readWholeList<ActivityData>(*dt, readTodaysEvent);
    // A cut part also returns before the isEnd test, so it opens no window.
    if (!part) return;
    // Taken before the part joins, as it marks where the new records begin for the merge.
    const size_t before = m_queryDaga.size();
    m_queryDaga.part(std::move(*part));
    // A kind the list holds takes the later record's name and time, and its description after its own.
    m_queryDaga.mergeEarlier(before, [](ActivityData& held, ActivityData& later) {
        // If the list holds a kind with the description "a" and the part brings the same kind with
        // "b", one record remains with the descriptions "a", "b" and the later name and time.
        held.szName = std::move(later.szName);
        held.szTime = std::move(later.szTime);
        held.descriptions.push_back(std::move(later.descriptions.front()));
    });
    if (isEnd) NewActivityWnd_showNewActivityWnd(m_queryDaga.end());
}

// ---- the detail window

std::shared_ptr<ZUWindow> newOperatingEventsLayout() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kActivityLayoutTag);
    wnd->setContentSize({SX(480), SY(320)});
    auto panel = newPanel(kPanelTag, 472, 280, ZUDragNode::EnumFrameTyperedwindowstip);
    panel->setAnchorPoint(ANCHOR_CENTER);
    panel->setPosition(SX(240), SY(160));
    wnd->addChild(panel, 0, kPanelTag);
    auto close = ZUButton::button();
    // The face is set only if the resource resolves to a path; otherwise the button keeps its
    // default look but still works.
    if (const std::string face = RES("img/new00123.png"); !face.empty()) close->setBackgroundImage(face);
    close->setContentSize({SX(20), SY(20)});
    close->setTouchRectScale(4);
    // Anchored by its far corner at (468, 276), the button ends 4 units inside the 472 by 280
    // panel.
    close->setAnchorPoint({1, 1});
    close->setPosition(SX(468), SY(276));
    panel->addChild(close, 10, kCloseTag);
    // 236 is half the panel's width and 280 its full height, so title bar and title are placed on
    // the middle of the panel's edge.
    addImageAt(*panel, "kernal/redtop.png", kTitleBarTag, {236, 280}, {});
    addImageAt(*panel, "img/new00703.png", kTitleTag, {236, 280}, {});
    return wnd;
}

void dressOperatingEventsWindow(const Screen& screen, ClickHandler onClose) {
    // Works on the window through the screen, so it must be called after the screen has opened it.
    // The stock buttons and frame are hidden because the layout brings its own panel and close
    // button.
    if (auto wnd = screen.window()) {
        wnd->setBackButtonVisibled(false);
        wnd->setCloseButtonVisibled(false);
        wnd->setFrameVisibled(false);
    }
    if (auto close = screen.at<ZUButton>(kCloseBtn)) {
        close->setMusicPath("closeWindow.mp3");
        close->luaSetSelectorOnClicked(std::move(onClose));
        close->setTouchRectScale(4);
    }
}

std::shared_ptr<ZUWindow> ActivityAll::initControl() {
    auto wnd = newOperatingEventsLayout();
    // Searched in the new window itself, since this runs while the window is still being built for
    // the screen.
    m_closeBtn = at<ZUButton>(wnd.get(), kCloseBtn);
    return wnd;
}

// The detail window of the entry, with its list and the buttons the entry takes.
std::shared_ptr<ZUWindow> ActivityAll::initDetailWnd(int64_t key) {
    auto wnd = initControl();
    auto list = ZUListBox::boxWithWidthHeight(SX(427), SY(201));
    // The list covers 58 to 259 in height. The buttons start at 28 and are 26 high, so they end at
    // 54, just below it.
    list->setPosition(SX(21), SY(58));
    wnd->addChild(list, 1, kDetailListTag);
    // The buttons depend on the entry's kind, so the entry must be in the table by now; without
    // one the window gets the plain go-to button.
    addButtons(*wnd, key);
    // Replaces the tag that the shared layout set, so the detail window is told apart from other
    // windows built on it.
    wnd->setTag(kActivityDetailWndTag);
    return wnd;
}

void ActivityAll::releaseControl() { m_closeBtn.reset(); }

void ActivityAll::showActivityDetailWndWithUnlockType(int64_t key) {
    // Sent before the kind is looked at, so it also goes out for entries that end up on another
    // screen or on a message.
    sendHighlightReport(UNLOCK_TYPE_PRIVATE_ACTIVITY);
    const std::optional<int> kind = getActivetyType(key);
    // This test and the three after it return before any window is built; those kinds are shown by
    // their own screens.
    if (among(kTierKinds, kind)) {
        rechargeActivit::sendMsgWithUnlockType(key);
        return;
    }
    if (is(kind, S_WONDERFULEVENT_TYPE_BORROW_ARROWS)) {
        if (CLIENT_VERSION() < 335) showMessage(L("str9236"));
        else LotteryBoat::sendReqWndMsg();
        return;
    }
    if (is(kind, S_WONDERFULEVENT_TYPE_WORLD_CUPL)) {
        WorldCup::reqWndMeg();
        return;
    }
    if (is(kind, S_WONDERFULEVENT_TYPE_TURNTABLE)) {
        NewTurnTable_sendOpenWindowMsg();
        return;
    }
    if (m_screen.open<&ActivityAll::initDetailWnd, &ActivityAll::releaseControl>(Screen::How::Push, key)) {
        // Reached only when this call built the window. Dressing and filling look their nodes up
        // through the screen and so need it open.
        dressOperatingEventsWindow(m_screen, on<&ActivityAll::onCloseActivityBtnClick>());
        fillActivityDetailWndWithUnlockType(key);
    } else if (m_screen.blocked()) {
        return;  // a window of the tag stands: nothing is asked for
    }
    // The horse ranking is recognised by its key and not by its kind. Its request byte is the
    // key's offset from ACTIVITY_START.
    if (key == kHorseRankingKey) sendLookHorseTopMsg(static_cast<uint32_t>(kHorseRankingKey - ACTIVITY_START));
    else if (among(kFigureKinds, kind)) rechargeActivit::sendMsgWithUnlockType(key);
}

void ActivityAll::fillActivityDetailWndWithUnlockType(int64_t key) {
    auto list = m_screen.at<ZUListBox>(kDetailList);
    auto entry = m_updateTip.find(key);
    // Without an entry the window stays open with an empty list.
    if (!list || entry == m_updateTip.end()) return;
    const ActivityTipText* text = tipText(key);
    // One text holds both captions, the description's first and the time's second. The second may
    // be missing, but the first is used without a check, so Split must return at least one piece.
    const std::vector<std::string> captions = Split(L("str6287"), "_");
    const std::string& descriptionCaption = captions[0];
    const std::string timeCaption = captions.size() > 1 ? captions[1] : std::string();
    std::string body;
    // Underscores separate the lines of the body. With the time "10:00" and one line "Double loot"
    // it reads: time caption and "10:00", description caption, "Double loot".
    if (text && text->szTime) body += timeCaption + *text->szTime + "_";
    body += descriptionCaption + "_";
    if (text)
        for (const ActivityTipLine& line : text->lines) body += line.szTip + "_";
    auto title = getItemTextNode("*6" + L("str6288") + ": " + entry->second.szName, 0, F(15));
    auto lines = getItemTextNode(getNewLinStr(body, 34), 0);
    auto item = ZUNode::node();
    // The item's height comes from the two finished text nodes, so both must be built first. The
    // title is placed at the body's height so that the two do not overlap.
    const double titleHeight = title->getContentSize().height, bodyHeight = lines->getContentSize().height;
    item->setContentSize({SX(427), titleHeight + bodyHeight});
    title->setPosition(0, bodyHeight);
    item->addChild(title, 0, 1);
    item->addChild(lines, 0, 2);
    list->addItem(item);
}

void ActivityAll::addButtons(ZUWindow& wnd, int64_t key) {
    const std::optional<int> kind = getActivetyType(key);
    // The key becomes the tag of each button, and the click handlers take it as their argument.
    // That is how they know the entry after the window has closed.
    const int tag = static_cast<int>(key);
    auto button = [&](const std::string& title, ClickHandler handler, double offset) {
        auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        b->setContentSize({SX(72), SY(26)});
        b->setTitle(title);
        b->setTitleFontSize(F(15));
        b->setTitleColor(color_orange);
        b->setAnchorPoint({0.5, 0});
        b->setPosition(SX(240 + offset), SY(28));
        b->luaSetSelectorOnClicked(std::move(handler));
        // Two buttons of one window share the tag, so they cannot be told apart by it; their
        // handlers make the difference.
        wnd.addChild(b, 2, tag);
        return b;
    };
    // These three kinds have nowhere to go and nothing to collect, so their window gets no button.
    if (is(kind, S_WONDERFULEVENT_TYPE_EVERY_QUEST) || is(kind, S_WONDERFULEVENT_TYPE_SYN_WAR) ||
        is(kind, S_WONDERFULEVENT_TYPE_DOUBLE_HIT))
        return;
    const bool moreTitle = is(kind, S_WONDERFULEVENT_TYPE_REGRESSION) || is(kind, S_WONDERFULEVENT_TYPE_SPEND_EMONEY_RANK) ||
                           is(kind, S_WONDERFULEVENT_TYPE_CURRENCY8_RANK);
    const bool paired = is(kind, S_WONDERFULEVENT_TYPE_EVERYDAY_RMB) || is(kind, S_WONDERFULEVENT_TYPE_PVP_WIN);
    const bool firstRecharge = is(kind, WONDERFULEVENT_TYPE_RECHARGEGIFE);
    auto goTo = button(L(moreTitle ? "str0287" : "str6289"), on<&ActivityAll::onClickGoTo>(), 0);
    if (paired || firstRecharge) {
        // A second button joins these kinds. The centres move to 170 and 310, and at 72 wide the
        // buttons cover 134 to 206 and 274 to 346.
        goTo->setPosition(SX(240 - 70), SY(28));
    } else if (is(kind, S_WONDERFULEVENT_TYPE_ACTIVE_AWARD)) {
        goTo->setTitle(L("str6193"));
        // The single button changes its job for this kind: title and handler are replaced, so it
        // collects the gift instead of leading elsewhere.
        goTo->luaSetSelectorOnClicked(on<&ActivityAll::onClickgetGift>());
    } else if (is(kind, S_WONDERFULEVENT_TYPE_PRICERANK)) {
        goTo->setIsVisible(false);
    }
    if (paired) button(L("str6193"), on<&ActivityAll::onClickgetGift>(), 70);
    if (firstRecharge) button(L("str6193"), on<&ActivityAll::onFirstRechargeGift>(), 70);
}

void ActivityAll::onCloseActivityBtnClick() { m_screen.close(); }

void ActivityAll::onClickGoTo(int key) {
    // The window closes before any check, so a click on a locked or unknown event also ends with
    // it closed. Nothing below may rely on the window's nodes.
    m_screen.close();
    // The general mall is recognised by its key, ahead of the table, and so needs neither a kind
    // nor a row.
    if (key == kGeneralMallKey) {
        allshop::showWnd();
        return;
    }
    const std::optional<int> kind = getActivetyType(key);
    // The entry can be deleted while its window is open; the click then does nothing more than
    // close it.
    if (!kind) return;
    const GoToRow* row = goToRowOf(static_cast<uint32_t>(*kind));
    if (!row) return;
    if (row->gate != 0 && !luaIsUnlock(row->gate)) {
        showMessage(L("str6291"));
        return;
    }
    row->action();
}

void ActivityAll::onClickgetGift(int key) {
    m_screen.close();
    rechargeActivit_getGiftWithUnlockType(key);
}

// Unlike the other gift button, this one leaves the window open and does not use the key.
void ActivityAll::onFirstRechargeGift(int) { Request(_MSG_GIFTINFO, GIFTINFO_FIRST_RECHARGEGIFE).send(); }

void ActivityAll::sendLookHorseTopMsg(uint32_t byte) { Request(_MSG_EVENTAWARD, EVENTAWARD_QUERY).u8(byte).send(); }

void ActivityAll::recvData() {
    // Comes before the stream is checked, so a missing or cut reply still ends the waiting state.
    CLOSE_WAIT();
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!s) return;
    // Read into a local and copied only when whole, so a cut reply leaves the earlier figures as
    // they were. The fifth value is a single byte between the integers.
    ActivitySurplus info;
    info.nSurTimes1 = s->readInt();
    info.nSurTimes2 = s->readInt();
    info.nSurTimes3 = s->readInt();
    info.nSurTimes4 = s->readInt();
    info.nSurTimes5 = s->readByte();
    info.nSurTimes6 = s->readInt();
    if (s->isShort()) return;
    m_Info = info;
}

void ActivityAll::worldBossRecv() {
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    if (sub != MSG_CALENDAR_BOSS_CONTINUE) {
        subActionNotHandled();
        return;
    }
    // The two values are not used; they are read so that a cut body is noticed before the window
    // is shown.
    s->readByte();
    s->readInt();
    if (s->isShort()) return;
    luashowConfirmationWindow(L("str9221"), WIN_YES);
}

// ---- rows the replies add

void ActivityAll::recvRankWingData(ZUDataTransStream& dt) {
    struct Row {
        std::string name;
        uint32_t wing = 0, level = 0;
    };
    std::vector<Row> rows;
    const uint32_t count = dt.readByte();
    // The count is not trusted alone: the loop ends as soon as the data runs out. If 10 rows are
    // announced and 3 arrive whole, those 3 are shown and the partial one is dropped.
    for (uint32_t i = 0; i < count && !dt.isShort(); ++i) {
        Row r;
        readAbsentText(dt, r.name);
        r.wing = dt.readInt();
        r.level = dt.readShort();
        if (!dt.isShort()) rows.push_back(std::move(r));
    }
    // The player may have closed the window since the request; the reply then has no visible
    // effect.
    auto list = m_screen.find<ZUListBox>(kDetailList);
    if (!list) return;
    list->addItem(rankRow({L("str0304"), L("str0305"), L("str6299")}, color_green));
    const TableParser* tables = TableParser::getSingleton();
    int64_t place = 0;
    for (const Row& r : rows) {
        // The reply carries no rank, so the place is the position in the list and the server's
        // order matters.
        ++place;
        const ItemInfoRecord* item = tables ? tables->getItemInfoByKey(r.wing) : nullptr;
        // If the item is not in the tables, the cell shows just the level, such as "+5".
        const std::string wing = (item ? item->name : std::string()) + "+" + std::to_string(r.level);
        list->addItem(rankRow({std::to_string(place), r.name, wing}, placeColour(place)));
    }
}

void ActivityAll::recvRankRechargeData(ZUDataTransStream& dt, int action) {
    struct Row {
        uint32_t rank = 0, total = 0;
        std::string name;
    };
    std::vector<Row> rows;
    const uint32_t count = dt.readByte();
    for (uint32_t i = 0; i < count && !dt.isShort(); ++i) {
        Row r;
        r.rank = dt.readInt();
        readAbsentText(dt, r.name);
        r.total = dt.readInt();
        if (!dt.isShort()) rows.push_back(std::move(r));
    }
    auto wnd = m_screen.window();
    if (!wnd) return;
    const bool ownTotal = action == static_cast<int>(ACT_SEND_RANK_RECHARGE) || action == static_cast<int>(ACT_SEND_RANK_SPENDEMONEY);
    if (ownTotal) {
        // The own total follows the rows on the wire, so it can be read only after the loop. The
        // rows' own checks do not cover it, hence the separate test before the label is added.
        const uint32_t own = dt.readInt();
        if (!dt.isShort()) {
            const char* key = action == static_cast<int>(ACT_SEND_RANK_RECHARGE) ? "str6293" : "str6294";
            auto label = addLabel(*wnd, formatTextKey(key, own), 12, 240, 48, color_green, kOwnTotalLabelTag);
            label->setAnchorPoint(ANCHOR_CENTER);
        }
    }
    auto list = m_screen.find<ZUListBox>(kDetailList);
    if (!list) return;
    // This ranking differs from the others in the caption of its last column; the rows have the
    // same layout.
    const bool honour = action == static_cast<int>(ACT_SEND_RANK_CURRENCY8);
    list->addItem(rankRow({L("str0304"), L("str0305"), L(honour ? "str9310" : "str6311")}, color_green));
    bool placeholders = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        // Row i would hold rank i + 1 if no place were empty. With ranks 1 and 5, the second row
        // starts at 2 and adds placeholders for 2 and 3 before rank 5; with ranks 1, 2, 3 none is
        // added. The flag allows one such run per reply.
        if (ownTotal && !placeholders && i < 3) {
            // Empty places among the first three ranks, before the entry that comes after them.
            for (uint32_t empty = static_cast<uint32_t>(i) + 1; empty < r.rank && empty <= 3; ++empty) {
                list->addItem(rankRow({std::to_string(empty), L("str3183"), ""}, color_red));
                placeholders = true;
            }
        }
        // The colour follows the rank the server sent, not the row's position, so placeholders
        // above it do not change it.
        list->addItem(rankRow({std::to_string(r.rank), r.name, std::to_string(r.total)}, placeColour(r.rank)));
    }
}

void ActivityAll::recvArmyGroupData(ZUDataTransStream& dt) {
    // The guild's own figures come before the list here, the reverse of the recharge ranking, and
    // must be read first, rank before strength.
    const uint32_t ownRank = dt.readShort(), ownStrength = dt.readInt();
    struct Row {
        std::string name;
        uint32_t strength = 0;
    };
    std::vector<Row> rows;
    const uint32_t count = dt.readByte();
    for (uint32_t i = 0; i < count && !dt.isShort(); ++i) {
        Row r;
        readAbsentText(dt, r.name);
        r.strength = dt.readInt();
        if (!dt.isShort()) rows.push_back(std::move(r));
    }
    auto list = m_screen.find<ZUListBox>(kDetailList);
    if (!list) return;
    const Hero* hero = Hero::getSingleton();
    std::string own;
    // Membership is tested first: a hero without a guild gets that text whatever rank was sent,
    // and rank 0 then means a member's guild that is not ranked.
    if (!hero || !hero->isSocietymember()) own = L("str3165");
    else if (ownRank == 0) own = L("str3166");
    else own = formatTextKey("str3368", ownRank, ownStrength);
    // Twice the normal height: the captions sit at 10 and the own line at 30 of 40. That line
    // takes tag 4, the first after the three columns.
    auto head = rankRow({L("str0304"), L("str8085"), L("str3369")}, color_green, kRowHeight * 2);
    auto ownLine = addLabel(*head, own, 12, kRowWidth / 2, kRowHeight * 1.5, color_yellow, 4);
    ownLine->setAnchorPoint(ANCHOR_CENTER);
    list->addItem(head);
    int64_t place = 0;
    for (const Row& r : rows) {
        ++place;
        list->addItem(rankRow({std::to_string(place), r.name, std::to_string(r.strength)}, placeColour(place)));
    }
}

void ActivityAll::recvQueryDataUserInfo(uint32_t nEventType, uint32_t nUserData, uint32_t nData) {
    auto wnd = m_screen.window();
    if (!wnd) return;
    // Kinds whose progress is one line in the list, with the text key that formats both numbers. A
    // kind outside this table and other than the recharge term leaves the window unchanged.
    static const std::pair<uint32_t, const char*> kProgressTexts[] = {
        {S_WONDERFULEVENT_TYPE_SOUL_EMONEY, "str9306"}, {S_WONDERFULEVENT_TYPE_SOUL_CURRENCY3, "str9307"},
        {S_WONDERFULEVENT_TYPE_HUNT_GIFT, "str9356"},   {S_WONDERFULEVENT_TYPE_GRASS_LEV1, "str9357"},
        {S_WONDERFULEVENT_TYPE_GRASS_LEV2, "str9358"},
    };
    for (const auto& [kind, key] : kProgressTexts) {
        if (kind != nEventType) continue;
        auto list = m_screen.find<ZUListBox>(kDetailList);
        if (!list) return;
        auto line = ZUTextBox::boxWithWidthHeight(SX(kRowWidth), SY(kRowHeight));
        line->setParserDelegate(getTextParser());
        line->setInputEnabled(false);
        line->setScrollVertical(false);
        line->setText(formatTextKey(key, nUserData, nData));
        list->addItem(line);
        return;
    }
    // This figure goes on the window itself below the list and not into it, and it uses nUserData
    // alone.
    if (nEventType == S_WONDERFULEVENT_TYPE_RECHARGE_TERM) {
        auto label = addLabel(*wnd, formatTextKey("strdov00007", nUserData), 15, 240, 48, color_green, kRechargeTermLabelTag);
        label->setAnchorPoint(ANCHOR_CENTER);
    }
}

// ---- go-to actions shared with the timed-event list

namespace activity_goto {

void payment() {
    // Does nothing on a client without a payment object.
    if (ZUPay* pay = ZUPay::getSingleton()) pay->ShowPlatformPayWnd();
}

void onClickgotoknock() {
    // Repeats the gate of the go-to row, because other callers reach this function without passing
    // through the table.
    if (!luaIsUnlock(UNLOCK_TYPE_CELADON)) {
        showMessage(L("str6291"));
        return;
    }
    knock_Click();
    Request(_MSG_COPYAWARD, MSG_CELADON_FREE_TIMES).send();
}

void onClickgotomojin() {
    if (!luaIsUnlock(UNLOCK_TYPE_CHIBI_TREASURE)) {
        showMessage(L("str6291"));
        return;
    }
    // Reported once the gate is passed but before the version test, so clients below 335 send it
    // too and then get just the message.
    sendHighlightReport(UNLOCK_TYPE_CHIBI_TREASURE);
    if (CLIENT_VERSION() < 335) {
        showMessage(L("str9236"));
        return;
    }
    TreasureHunt::sendHuntWndReq();
    Request(_MSG_COPYAWARD, MSG_CELADON_HUNT_TIMES).send();
}

void onClickArmyTraining() { Request(_MSG_TRIBE, MSG_SOCIATY_TAKE_PART_CAMPAIGN).u16(1).send(); }

bool onPrisonMap() {
    const GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    // Integer division drops the last two digits, so a whole block of a hundred map ids matches:
    // 4217 becomes 4200 before the comparison.
    return map && map->getMapID() / 100 * 100 == MAP_CHEAT_PROSON;
}

void heroCopyChallenge(bool guided, bool outsideCampaignWar) {
    // The prison map refuses both uses of this function; the campaign war map refuses only callers
    // that set outsideCampaignWar.
    if (onPrisonMap()) {
        showMessage(L("str20047"));
        return;
    }
    const GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    if (outsideCampaignWar && map && map->isKindOfMap(MAPTYPE_SYN_CAMPAIGN_WAR)) {
        showMessage(L("str3266"));
        return;
    }
    // Counted after both refusals, so a guide step is not recorded for a challenge that was never
    // opened.
    if (guided) GuidePoint_LuaAddCount(8, 0);
    challengeView_sendData();
    // A guided call also stops the hero's automatic walking, which would otherwise go on behind
    // the challenge; an unguided call leaves it running.
    if (guided)
        if (Hero* hero = Hero::getSingleton()) hero->stopAutoMove();
}

void moneyTree() {
    GuidePoint_LuaAddCount(16, 0);
    cornucopia_ClickBtn();
    // The hero may not exist yet, so the stop is conditional while the guide step and the click
    // are not.
    if (Hero* hero = Hero::getSingleton()) hero->stopAutoMove();
}

}  // namespace activity_goto
