/*
 * Builds and runs the timed-event window, from the server-bound requests to the two layouts it
 * fills. NewActivityWnd_showNewActivityWnd hands an event list to the module; Screen builds the
 * window through initControlWith, which stores that list, and only then are the rows and the
 * right-hand pane filled. Row tags, not pointers, tie a row to its event, and button tags carry
 * the event kind plus a base, so a click is decoded from its tag alone. The go-to click is then
 * looked up in the static table kGoToRows. The stored list lives as long as the window:
 * releaseControl drops it, and later selections find nothing to show.
 */
#include "layer/event/timed_events.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "layer/arena/arena.h"
#include "layer/contest/contest.h"
#include "layer/daily/daily.h"
#include "layer/drill/drill.h"
#include "layer/equipment/equipment.h"
#include "layer/event/event.h"
#include "layer/fategrid/fategrid.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/gift/gift.h"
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
#include <tuple>

LAYER_MODULE(NewActivityWnd);

namespace {

// Gives code without a `this`, such as the table's lambdas and the free functions, a way to the
// module. The result may be null, so each user tests it.
NewActivityWnd* module() { return layerModule<NewActivityWnd>(); }

// These paths are walked from the window down: frame tag 1, then the child's tag. They must agree
// with the literal tags 4, 5 and 6 given out in NewActivityWnd::initControl, or the lookups come
// back empty and the steps that use them are skipped.
constexpr TagPath kCloseBtn{"1-4"};
constexpr TagPath kPaneHolder{"1-5"};
constexpr TagPath kEventList{"1-6"};
constexpr int kPaneTag = 1, kPaneNameTag = 4, kPaneTextTag = 5, kPaneGoToTag = 6, kOverviewTextTag = 10;
constexpr int kRowIconTag = 2, kRowNameTag = 3;
constexpr int kClaimTagBase = 1000;
// Kept 64 bits wide so that adding it to a kind, or taking it off a tag, is done without 32-bit
// wraparound.
constexpr int64_t kGoToTagBase = 10000;

// Kinds whose selection asks their standing.
constexpr std::array kStandingKinds{S_WONDERFULEVENT_TYPE_WINGRANK,         S_WONDERFULEVENT_TYPE_HORSE_RANK,
                                    S_WONDERFULEVENT_TYPE_RECHARGE_RANK,    S_WONDERFULEVENT_TYPE_ARMYGROUP,
                                    S_WONDERFULEVENT_TYPE_SPEND_EMONEY_RANK, S_WONDERFULEVENT_TYPE_SOUL_EMONEY,
                                    S_WONDERFULEVENT_TYPE_SOUL_CURRENCY3,   S_WONDERFULEVENT_TYPE_CURRENCY8_RANK,
                                    S_WONDERFULEVENT_TYPE_HUNT_GIFT,        S_WONDERFULEVENT_TYPE_GRASS_LEV1,
                                    S_WONDERFULEVENT_TYPE_GRASS_LEV2,       S_WONDERFULEVENT_TYPE_RECHARGE_TERM};

// The headings of "str6287": the description heading first, the time heading second.
std::pair<std::string, std::string> headings() {
    const std::vector<std::string> parts = Split(L("str6287"), "_");
    // A text without "_" leaves the time heading empty instead of reading past the end.
    return {parts[0], parts.size() > 1 ? parts[1] : std::string()};
}

std::string iconPath(int64_t photo) { return "MainInterfaceImg/" + std::to_string(photo) + ".pn"; }

void setIcon(ZUNode& row, const std::string& path) {
    // When the resource does not resolve, the row keeps the default picture that
    // NewActivityWnd3::initControl gave it.
    const std::string resolved = RES(path);
    if (resolved.empty()) return;
    if (auto icon = at<ZUImage>(&row, kRowIconTag)) icon->setImage(resolved);
}

std::shared_ptr<ZUButton> paneButton(const std::string& title, int tag, ClickHandler handler, double x) {
    auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    b->setContentSize({SX(80), SY(30)});
    b->setTitle(title);
    b->setTitleFontSize(F(15));
    // The anchor is the middle of the bottom edge, so x is the button's centre. In the 300-wide
    // pane 150 centres a single button, while 75 and 225 place two side by side, covering 35-115
    // and 185-265.
    b->setAnchorPoint({0.5, 0});
    b->setPosition(SX(x), SY(10));
    b->setTag(tag);
    b->luaSetSelectorOnClicked(std::move(handler));
    return b;
}

// ---- the go-to table of the list (the kind is the button's tag less 10000)

void standingQuery(uint32_t kind) { Request(_MSG_EVENTAWARD, EVENTAWARD_QUERY).u8(kind).send(false); }

// One rule of the go-to table. An initializer_list does not own its elements; they stay alive here
// because the table is a namespace-scope constant. A row built as a local and copied out would
// point at dead storage.
struct GoToRow {
    std::initializer_list<uint32_t> kinds;
    uint32_t gate;     // 0: none
    // Set only on the S_WONDERFULEVENT_TYPE_BUYTIMELIMIT row; the other gated rows answer a closed
    // gate with "str6291".
    bool quietRefusal; // a closed gate shows nothing
    // A plain function pointer, so an action cannot capture anything: it has to reach state
    // through singletons or module(). The kind is passed for rows that share one action among
    // several kinds, as standingQuery does.
    void (*action)(uint32_t kind);
};

void knockWithCount(uint32_t) {
    knock_Click();
    Request(_MSG_COPYAWARD, MSG_CELADON_FREE_TIMES).send();
}

// onClickGoTo searches from the top and stops at the first row that holds the kind, so a kind
// repeated further down would never be reached. A kind with no row makes the click do nothing,
// without a message. S_WONDERFULEVENT_TYPE_RMB_KNOCK and S_WONDERFULEVENT_TYPE_RMB_XUNBAO have no
// row because setDataToRightWndOfTwo gives them buttons with handlers of their own.
const GoToRow kGoToRows[] = {
    {{S_WONDERFULEVENT_TYPE_PERRMB, S_WONDERFULEVENT_TYPE_TOTALCOST, S_WONDERFULEVENT_TYPE_TOTALRMB}, 0, false, standingQuery},
    {{S_WONDERFULEVENT_TYPE_EQUIPUP}, UNLOCK_TYPE_EQUIP_STRENGTHEN, false,
     [](uint32_t) {
         // The hero may not exist yet; id 0 is passed then.
         const Hero* hero = Hero::getSingleton();
         Equipmentstrengthen_showPlayEquipWnd(hero ? hero->getID() : 0);
     }},
    {{S_WONDERFULEVENT_TYPE_SALARY}, UNLOCK_TYPE_TYPE8, false, [](uint32_t) { TaskForDay_sendEverydayTask(); }},
    {{S_WONDERFULEVENT_TYPE_TOTALCOST_EVERYDAY}, 0, false, [](uint32_t) { activity_goto::payment(); }},
    {{S_WONDERFULEVENT_TYPE_AREARANK}, UNLOCK_TYPE_AREAN, false, [](uint32_t) { ArenaController_openWnd(); }},
    {{S_WONDERFULEVENT_TYPE_HUNTHALF, S_WONDERFULEVENT_TYPE_HUNT_EMONEY}, UNLOCK_TYPE_TYPE4, false,
     [](uint32_t) { Hunter_showHunterWnd(); }},
    {{S_WONDERFULEVENT_TYPE_BUYTIMELIMIT}, UNLOCK_TYPE_VIP_PERFERENCE_SHOP, true, [](uint32_t) { VIPShop_ShowVIPShop(); }},
    {{S_WONDERFULEVENT_TYPE_DOUBLEAWARD}, 0, false, [](uint32_t) { onMainBtnClick(1010); }},
    {{S_WONDERFULEVENT_TYPE_QIAODOUBLE}, UNLOCK_TYPE_CELADON, false, knockWithCount},
    {{S_WONDERFULEVENT_TYPE_COPYDOUBLEEXP}, UNLOCK_TYPE_HERO_COPY, false,
     [](uint32_t) { activity_goto::heroCopyChallenge(true, false); }},
    {{S_WONDERFULEVENT_TYPE_HUNTFAST}, UNLOCK_TYPE_TYPE4, false, [](uint32_t) { Hunter_showHunterWnd(); }},
    {{S_WONDERFULEVENT_TYPE_DOUBLEDATI, S_WONDERFULEVENT_TYPE_PIPULAR_ACTIVITIES, S_WONDERFULEVENT_TYPE_IKKITOUSEN_FREE},
     UNLOCK_TYPE_TYPE12, false, [](uint32_t) { PopularActivities_sendOpenWorldEvent(); }},
    {{S_WONDERFULEVENT_TYPE_WINGRANK}, 0, false,
     [](uint32_t) {
         // Client versions up to and including 325 get only the message; the wings window opens
         // from 326 on.
         if (CLIENT_VERSION() <= 325) showMessage(L("str6301"));
         else Wings_showWnd();
     }},
    {{S_WONDERFULEVENT_TYPE_LOGIN}, 0, false, [](uint32_t) { onMainBtnClick(1010); }},
    {{S_WONDERFULEVENT_TYPE_PRICERANK}, 0, false, [](uint32_t) { allshop_activity(); }},
    {{S_WONDERFULEVENT_TYPE_MONEY_TREE}, UNLOCK_TYPE_WOLRD_BOSS, false, [](uint32_t) { activity_goto::moneyTree(); }},
    {{S_WONDERFULEVENT_TYPE_CONNUCOPIA}, UNLOCK_TYPE_TYPE9, false, [](uint32_t) { activity_goto::moneyTree(); }},
    {{S_WONDERFULEVENT_TYPE_PERRMB_PERCENT}, 0, false, [](uint32_t) { activity_goto::payment(); }},
    {{S_WONDERFULEVENT_TYPE_ACTIVE_GIFT}, UNLOCK_TYPE_TYPE8, false, [](uint32_t) { TaskForDay_sendEverydayTask(); }},
    {{S_WONDERFULEVENT_TYPE_FIRSTRUSH_GIFT, S_WONDERFULEVENT_TYPE_EXPENSE_EMONEY, S_WONDERFULEVENT_TYPE_EVERYDAY_RMB,
      S_WONDERFULEVENT_TYPE_RMB_DIFFPERCENT, S_WONDERFULEVENT_TYPE_REBATE_SOULE},
     0, false, [](uint32_t) { activity_goto::payment(); }},
    {{S_WONDERFULEVENT_TYPE_GEM_COMPOUND}, 0, false, [](uint32_t) { onMainBtnClick(1001); }},
    {{S_WONDERFULEVENT_TYPE_COPY_DROPOUT}, UNLOCK_TYPE_HERO_COPY, false,
     [](uint32_t) { activity_goto::heroCopyChallenge(true, false); }},
    {{S_WONDERFULEVENT_TYPE_RECHARGE_RANK}, 0, false, [](uint32_t) { activity_goto::payment(); }},
    {{S_WONDERFULEVENT_TYPE_ACTIVITY}, 0, false, [](uint32_t) { WingsShop::showTreasureHuntWnd(); }},
    {{S_WONDERFULEVENT_TYPE_GOODNESSDEAL}, UNLOCK_TYPE_TYPE2, false, [](uint32_t) { GoodDeed_sendData(); }},
    {{S_WONDERFULEVENT_TYPE_MORALETRAIN}, UNLOCK_TYPE_MORALE_TRAIN, false, [](uint32_t) { ArmyTraining_sendData(); }},
    {{S_WONDERFULEVENT_TYPE_LOOT_ESCORT, S_WONDERFULEVENT_TYPE_ESCORT}, UNLOCK_TYPE_ESCORT_TYPE, false,
     [](uint32_t) { PopularActivities_sendOpenWorldEvent(); }},
    {{S_WONDERFULEVENT_TYPE_SOUL_EMONEY, S_WONDERFULEVENT_TYPE_SOUL_CURRENCY3}, UNLOCK_TYPE_ITEM_SOUL, false,
     [](uint32_t) { SoulJade_ShowWndSoulJade(); }},
    {{S_WONDERFULEVENT_TYPE_BOSS_3, S_WONDERFULEVENT_TYPE_WORLD_BOSS}, UNLOCK_TYPE_WOLRD_BOSS, false,
     [](uint32_t) { PopularActivities_sendOpenWorldEvent(); }},
    {{S_WONDERFULEVENT_TYPE_ENJOY_GIFT, S_WONDERFULEVENT_TYPE_ENJOY_GIFT_1, S_WONDERFULEVENT_TYPE_COPY_GIFT},
     UNLOCK_TYPE_HERO_COPY, false, [](uint32_t) { activity_goto::heroCopyChallenge(false, true); }},
    {{S_WONDERFULEVENT_TYPE_HORSE_RANK}, UNLOCK_TYPE_HORSE, false, [](uint32_t) { Mounts::reqWndMsg(); }},
    {{S_WONDERFULEVENT_TYPE_FREE_ARROWS}, 0, false,
     [](uint32_t) { ActivityAll_ShowActivityDetailWndWithUnlockType(WONDERFULEVENT_TYPE_BORROW_ARROWS); }},
    {{S_WONDERFULEVENT_TYPE_MORALETRAIN_FREE_TIMES}, UNLOCK_TYPE_MORALE_TRAIN, false,
     [](uint32_t) { activity_goto::onClickArmyTraining(); }},
    {{S_WONDERFULEVENT_TYPE_RMB_RECHARGE}, 0, false, [](uint32_t) { activity_goto::payment(); }},
    {{S_WONDERFULEVENT_TYPE_PERCENT}, 0, false, [](uint32_t) { itunesPayWindow::showItunesWindow(); }},
    {{S_WONDERFULEVENT_TYPE_WORLD_CUPL}, 0, false, [](uint32_t) { WorldCup::reqWndMeg(); }},
    {{S_WONDERFULEVENT_TYPE_SPEND_EMONEY_RANK}, 0, false, [](uint32_t) { activity_goto::payment(); }},
    {{S_WONDERFULEVENT_TYPE_ARMYGROUP}, UNLOCK_TYPE_TRIBE, false, [](uint32_t) { open_SocietyScreen(); }},
    {{S_WONDERFULEVENT_TYPE_SEVENDAY_GIFT}, 0, false,
     [](uint32_t) {
         chargeFirst_sendseven_true();
         newsevenday_init();
     }},
    {{S_WONDERFULEVENT_TYPE_ONLINE_GIFT}, 0, false,
     [](uint32_t) {
         GetPrice::showGetPriceWnd();
         GetPrice::init();
     }},
    {{S_WONDERFULEVENT_TYPE_FIRST_CHARGE}, 0, false, [](uint32_t) { ChargeFirst::showWnd(); }},
    {{S_WONDERFULEVENT_TYPE_ACCUMULATE_GIFT}, 0, false, [](uint32_t) { recharge_sendData(); }},
    {{S_WONDERFULEVENT_TYPE_EXPLAIN_BEGIN}, 0, false, [](uint32_t) { GiftActivity_ShowDayByMoneyWnd(); }},
    {{S_WONDERFULEVENT_TYPE_PVP_WIN}, 0, false, [](uint32_t) { WarlordsFighter_sendOpenPvpWarInfo(); }},
    {{S_WONDERFULEVENT_TYPE_RECHARGE_TERM}, 0, false, [](uint32_t) { showVIPrechargeableWnd(); }},
    {{S_WONDERFULEVENT_TYPE_TREASURE, S_WONDERFULEVENT_TYPE_HUNT_GIFT}, UNLOCK_TYPE_TRIBE, false,
     [](uint32_t) { TreasureHunt::sendHuntWndReq(); }},
    {{S_WONDERFULEVENT_TYPE_GRASS_LEV1, S_WONDERFULEVENT_TYPE_GRASS_LEV2}, UNLOCK_TYPE_BORROW_ARROW_EX, false,
     [](uint32_t) { LotteryBoat::sendReqWndMsg(); }},
    {{S_WONDERFULEVENT_TYPE_TURNTABLE}, 0, false, [](uint32_t) { NewTurnTable_sendOpenWindowMsg(); }},
    {{S_WONDERFULEVENT_TYPE_PRAYACTIVE}, 0, false,
     [](uint32_t) {
         // Closes the event window before the next one is requested. This runs inside onClickGoTo,
         // which returns straight after the action and so touches nothing of the closed window.
         if (auto* m = module()) m->m_screen.close();
         BenedictionEmoney_sendOpenBenedictionEmoneyWnd();
     }},
};

}  // namespace

void NewActivityWnd_showNewActivityWnd(ActivityDataList list) {
    // Without a module the list is simply discarded.
    if (auto* m = module()) m->showNewActivityWnd(std::move(list));
}

void NewActivityWnd_setDataToRightWndOfType(int64_t data, int type) {
    auto* m = module();
    if (!m) return;
    // The data is used as a row tag for type 2 only; type 1 ignores it, and other types change
    // nothing.
    if (type == 1) m->setDataToRightWndOfOne();
    else if (type == 2) m->setDataToRightWndOfTwo(static_cast<int>(data));
}

void NewActivityWnd::load() {
    Host* host = Host::current();
    if (!host) return;
    // Host entries take no parameters: they read their arguments from the LuaReCall singleton and
    // do nothing when it is absent. The module is looked up at each call, not captured at
    // registration.
    host->registerEntry("NewActivityWnd_setDataToRightWndOfType", [] {
        if (const LuaReCall* rc = LuaReCall::getSingleton())
            NewActivityWnd_setDataToRightWndOfType(rc->getnID(), static_cast<int>(rc->getuID()));
    });
    // Nothing shows this pane: the host's caller takes it to place it.
    host->registerEntry("NewActivityWnd1.initControl", [] {
        if (LuaReCall* rc = LuaReCall::getSingleton()) rc->setNode(NewActivityWnd1::initControl());
    });
}

std::shared_ptr<ZUNode> NewActivityWnd1::initControl() {
    auto pane = newPanel(kPaneTag, 300, 270, ZUDragNode::EnumFrameTypeNone);
    auto panel = newPanel(kPanelTag, 280, 190,
                          CLIENT_VERSION() < 339 ? ZUDragNode::EnumFrameTypeTip2 : ZUDragNode::EnumFrameTypeRound);
    panel->setPosition(SX(10), SY(40));
    pane->addChild(panel, 0, kPanelTag);
    addImageAt(*panel, "2.0/img/new01067.png", 3, {30, 170}, {});
    addImageAt(*panel, "2.0/img/new01067.png", 4, {250, 170}, {});
    addLabel(*panel, "", 15, 140, 170, std::nullopt, kNameTag)->setAnchorPoint(ANCHOR_CENTER);
    // The button gets an empty click handler; whoever takes the pane has to supply one.
    panel->addChild(paneButton(L("str3356"), kButtonTag, {}, 140), 0, kButtonTag);
    const std::string slotFace = RES("img/new00002.png");
    for (int i = 0; i < kSlotCount; ++i) {
        auto slot = ZUButton::button();
        slot->setContentSize({SX(46), SY(46)});
        if (!slotFace.empty()) slot->setBackgroundImage(slotFace);
        // The step of 52 leaves 6 between the 46-wide slots: they start at 17, 69, 121, 173 and
        // 225, and the last ends at 271, inside the 280-wide panel.
        slot->setPosition(SX(17 + 52 * i), SY(70));
        panel->addChild(slot, 0, kFirstSlotTag + i);
    }
    for (const auto& [tag, y, height] : {std::tuple{kFirstTextTag, 122, 40}, std::tuple{kSecondTextTag, 42, 24}}) {
        auto text = ZUTextBox::boxWithWidthHeight(SX(260), SY(height));
        text->setFontSize(F(12));
        text->setPosition(SX(10), SY(y));
        panel->addChild(text, 0, tag);
    }
    return pane;
}

// Lays out an empty pane: name and text are blank and the go-to button has no handler. The callers
// of newPane fill these parts by tag, so the tags here are what they depend on.
std::shared_ptr<ZUNode> NewActivityWnd2::initControl() {
    auto pane = newPanel(kPaneTag, 300, 270, ZUDragNode::EnumFrameTypeNone);
    addImageAt(*pane, "2.0/img/new01067.png", 2, {40, 245}, {});
    addImageAt(*pane, "2.0/img/new01067.png", 3, {260, 245}, {});
    auto name = addLabel(*pane, "", 15, 150, 245, std::nullopt, kPaneNameTag);
    name->setAnchorPoint(ANCHOR_CENTER);
    auto text = ZUTextBox::boxWithWidthHeight(SX(260), SY(160));
    text->setFontSize(F(12));
    text->setPosition(SX(20), SY(55));
    pane->addChild(text, 0, kPaneTextTag);
    pane->addChild(paneButton(L("str6289"), kPaneGoToTag, {}, 150), 0, kPaneGoToTag);
    return pane;
}

std::shared_ptr<ZUNode> NewActivityWnd3::initControl() {
    // The version test runs opposite to the one in NewActivityWnd1: here the round frame is the
    // one below 340 and the tip frame starts at 340. Version 339 therefore gets round frames in
    // both layouts.
    auto row = newPanel(1, 150, 70,
                        CLIENT_VERSION() >= 340 ? ZUDragNode::EnumFrameTypeTip2 : ZUDragNode::EnumFrameTypeRound);
    // Default picture, replaced by setIcon when the row's own picture resolves.
    addImageAt(*row, "MainInterfaceImg/5032.png", kRowIconTag, {35, 35}, {});
    addLabel(*row, "", 13, 70, 35, std::nullopt, kRowNameTag);
    return row;
}

std::shared_ptr<ZUWindow> NewActivityWnd::initControlWith(ActivityDataList list) {
    // Stored before anything is built, because the steps that follow the opening read the events
    // from the member and not from an argument.
    m_allActivityDataList = std::move(list);
    return initControl();
}

std::shared_ptr<ZUWindow> NewActivityWnd::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kTimedEventWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    auto frame = newPanel(1, 480, 320, ZUDragNode::EnumFrameTyperedwindowstip);
    wnd->addChild(frame, 0, 1);
    addImageAt(*frame, "kernal/redtop.png", 2, {240, 310}, {});
    addImageAt(*frame, "img/new00703.png", 3, {240, 310}, {});
    auto close = ZUButton::button();
    close->setContentSize({SX(20), SY(20)});
    if (const std::string face = RES("img/new00123.png"); !face.empty()) close->setBackgroundImage(face);
    close->setTouchRectScale(4);
    close->setPosition(SX(455), SY(295));
    // Order 10 keeps the close button above its siblings in the frame, which are added with lower
    // orders.
    frame->addChild(close, 10, 4);
    auto holder = newPanel(5, 300, 270, ZUDragNode::EnumFrameTypeLine);
    // The list spans 10 to 160 and the container 170 to 470, which fills the 480-wide frame with a
    // gap of 10 between them. Widening one means moving the other.
    holder->setPosition(SX(170), SY(15));
    frame->addChild(holder, 0, 5);
    auto list = ZUListBox::boxWithWidthHeight(SX(150), SY(258));
    list->setPosition(SX(10), SY(15));
    frame->addChild(list, 0, 6);
    auto empty = ZUNode::node();
    empty->setContentSize({SX(180), SY(20)});
    frame->addChild(empty, 0, 10);
    return wnd;
}

void NewActivityWnd::showNewActivityWnd(ActivityDataList list) {
    if (!m_screen.open<&NewActivityWnd::initControlWith, &NewActivityWnd::releaseControl>(Screen::How::Push, std::move(list))) {
        // Refused by the guard it built nothing; built but not pushed, it forgets what it kept.
        if (!m_screen.blocked()) m_allActivityDataList.reset();
        return;
    }
    if (auto wnd = m_screen.window()) {
        // The red frame brings its own title and close button, so the stock decorations of the
        // window are switched off.
        wnd->setBackButtonVisibled(false);
        wnd->setCloseButtonVisibled(false);
        wnd->setFrameVisibled(false);
    }
    if (auto close = m_screen.at<ZUButton>(kCloseBtn)) {
        close->setMusicPath("closeWindow.mp3");
        close->luaSetSelectorOnClicked(on<&NewActivityWnd::onCloseBtnClick>());
        close->setTouchRectScale(4);
    }
    // Both steps find their controls through m_screen, so they can run only once the window is
    // open. The overview is shown first, whichever rows the list has.
    sendDataListToWnd();
    setDataToRightWndOfOne();
}

void NewActivityWnd::releaseControl() { wndClose(); }
// With the list gone, setListDataToRightWnd returns for event rows and setDataToRightWndOfTwo
// returns at once, while the overview would be drawn with an empty text.
void NewActivityWnd::wndClose() { m_allActivityDataList.reset(); }
// Only closes the screen; the events are dropped by releaseControl, the release hook given to
// m_screen.open.
void NewActivityWnd::onCloseBtnClick(int) { m_screen.close(); }

// Needs m_allActivityDataList to be set, since the loop below reads it without a test; the one
// caller runs it after initControlWith has stored the list.
void NewActivityWnd::sendDataListToWnd() {
    auto list = m_screen.at<ZUListBox>(kEventList);
    if (!list) return;
    list->luaSetSelectorOnItemSelected(on<&NewActivityWnd::onListSelect>());
    list->luaSetSelectorOnItemUnselected([](int, int, int) {});
    // Clears earlier rows so that filling the list again cannot double them.
    list->removeAllItems();
    // The overview row appears only if its unlock record exists and names a picture. The event
    // rows keep their tags either way, because tag 1 stays reserved for it.
    if (const UnlockInfo* record = luaGetUnlockInfoWithType(UNLOCK_TYPE_PRIVATE_ACTIVITY); record && record->nPhoto != 0) {
        auto row = NewActivityWnd3::initControl();
        setIcon(*row, iconPath(record->nPhoto));
        setLabel(row, kRowNameTag, record->szName);
        row->setTag(1);
        list->addItem(row);
    }
    const ActivityTipTable& table = ActivityAll_getUpdateTipData();
    int position = 0;
    for (const ActivityData& e : *m_allActivityDataList) {
        // Counted before the skip below, so that tags follow list positions and not visible rows.
        // For events A, borrowed arrows, C the rows get tags 2 and 4; tag 4 then reads index 4 - 2
        // = 2, which is C. Counting after the skip would open the wrong event.
        ++position;
        // The tip table is keyed by the event type shifted by ACTIVITY_START; the type is widened
        // first so the sum cannot wrap.
        const int64_t key = int64_t{e.nEventType} + ACTIVITY_START;
        if (key == WONDERFULEVENT_TYPE_BORROW_ARROWS) continue;
        auto row = NewActivityWnd3::initControl();
        auto entry = table.find(key);
        // Picture 5004 stands in when the table has no entry for the event or the entry's picture
        // is 0.
        setIcon(*row, iconPath(entry != table.end() && entry->second.nPhoto != 0 ? entry->second.nPhoto : 5004));
        setLabel(row, kRowNameTag, e.szName);
        row->setTag(position + 1);
        list->addItem(row);
    }
    list->setOffset({0, SY(5)});
}

void NewActivityWnd::onListSelect(int, int itemTag, int) {
    // Ignores a selection that arrives when the list control is gone or that carries a negative
    // tag.
    if (!m_screen.find<ZUListBox>(kEventList) || itemTag < 0) return;
    setListDataToRightWnd(itemTag);
}

void NewActivityWnd::setListDataToRightWnd(int rowTag) {
    if (rowTag == 1) {
        setDataToRightWndOfOne();
        return;
    }
    // For n events the valid row tags are 2 to n + 1. With three events tag 4 passes (3 is not
    // above 3) and reads index 2, while tag 5 is refused (4 is above 3). The test for tags below 2
    // comes before the cast, which would turn a negative value into a huge one.
    if (!m_allActivityDataList || rowTag < 2 || static_cast<size_t>(rowTag - 1) > m_allActivityDataList->size()) return;
    const uint32_t kind = (*m_allActivityDataList)[static_cast<size_t>(rowTag - 2)].nEventType;
    setDataToRightWndOfTwo(rowTag);
    // The pane is built first, then the query goes out; kinds outside kStandingKinds send nothing.
    if (std::find(kStandingKinds.begin(), kStandingKinds.end(), kind) != kStandingKinds.end()) sendLookTopMsg(kind);
}

void NewActivityWnd::sendLookTopMsg(uint32_t kind) { standingQuery(kind); }

void NewActivityWnd::onClickgetGift(int tag) {
    // Undoes the claim tag: 1007 gives kind 7. Only the claim buttons made in
    // setDataToRightWndOfTwo use this handler, so the tag is at least the base.
    Request(_MSG_EVENTAWARD, EVENTAWARD_GETAWARD).u8(static_cast<uint32_t>(tag - kClaimTagBase)).send();
}

void NewActivityWnd::onClickGoTo(int tag) {
    // Compared with the raw tag, before the base is taken off, as this key is not an event kind.
    if (tag == kGeneralMallKey) {
        allshop::showWnd();
        return;
    }
    // Tag 10007 gives kind 7. A tag below 10000 gives a negative number, which matches no row
    // because the unsigned kinds are compared with it in 64 bits.
    const int64_t kind = tag - kGoToTagBase;
    for (const GoToRow& row : kGoToRows) {
        if (std::find(row.kinds.begin(), row.kinds.end(), kind) == row.kinds.end()) continue;
        // Gate 0 skips the unlock test. A closed gate ends the search, so no later row is tried.
        if (row.gate != 0 && !luaIsUnlock(row.gate)) {
            if (!row.quietRefusal) showMessage(L("str6291"));
            return;
        }
        row.action(static_cast<uint32_t>(kind));
        return;
    }
}

// The tag is not needed here: this handler and the next are each bound to a button of a single
// kind.
void NewActivityWnd::onClickgotoknock(int) { activity_goto::onClickgotoknock(); }
void NewActivityWnd::onClickgotomojin(int) { activity_goto::onClickgotomojin(); }

std::shared_ptr<ZUNode> NewActivityWnd::newPane() {
    auto holder = m_screen.at(kPaneHolder);
    if (!holder) return nullptr;
    // Removes the previous pane with its handlers, so panes do not pile up under the same tag.
    holder->removeAllChildrenWithCleanup(true);
    auto pane = NewActivityWnd2::initControl();
    // The right-hand ornament uses the same image as the left one, turned by half a circle to face
    // it.
    if (auto ornament = at<ZUImage>(pane, 3)) ornament->setTransform(ZUTRANS_ROT180);
    pane->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    pane->setPosition(0, 0);
    holder->addChild(pane, 0, kPaneTag);
    return pane;
}

void NewActivityWnd::setDataToRightWndOfOne() {
    auto pane = newPane();
    if (!pane) return;
    // Without a record, or with an empty name in it, the heading stays blank.
    if (const UnlockInfo* record = luaGetUnlockInfoWithType(UNLOCK_TYPE_PRIVATE_ACTIVITY); record && !record->szName.empty())
        setLabel(pane, kPaneNameTag, record->szName);
    // The overview belongs to no single event, so it has nowhere to go to.
    if (auto goTo = at(pane, kPaneGoToTag)) goTo->setIsVisible(false);
    // The overview uses a taller box of its own, 180 high from y 40, reaching into the space freed
    // by the hidden button. The layout's own text box stays empty beneath it.
    auto text = ZUTextBox::boxWithWidthHeight(SX(260), SY(180));
    text->setFontSize(F(12));
    text->setParserDelegate(getTextParser());
    text->setPosition(SX(20), SY(40));
    const std::vector<std::string> numerals = Split(L("str6300"), "_");
    const std::string timeHeading = headings().second;
    std::string body;
    size_t i = 0;
    if (m_allActivityDataList)
        for (const ActivityData& e : *m_allActivityDataList) {
            // Uses the numerals of "str6300" while they last, then plain digits: with three
            // numerals the fourth event (i = 3) is numbered "4". The count runs over the whole
            // list, so the borrowed-arrows event is included although it has no row.
            const std::string numeral = i < numerals.size() ? numerals[i] : std::to_string(i + 1);
            ++i;
            body += "*6" + L("str6288") + numeral + ": " + e.szName + "_";
            body += timeHeading + "_" + e.szTime + "_";
        }
    text->setText(body);
    pane->addChild(text, 1, kOverviewTextTag);
}

void NewActivityWnd::setDataToRightWndOfTwo(int rowTag) {
    // Checked again because the host entry reaches this method directly with any row tag. It
    // precedes newPane, so a bad tag leaves the current pane standing.
    if (!m_allActivityDataList || rowTag < 2 || static_cast<size_t>(rowTag - 1) > m_allActivityDataList->size()) return;
    // A reference into the stored list; it holds through the method because newPane replaces
    // controls only and leaves the list alone.
    const ActivityData& e = (*m_allActivityDataList)[static_cast<size_t>(rowTag - 2)];
    auto pane = newPane();
    if (!pane) return;
    const uint32_t kind = e.nEventType;
    const int goToTag = static_cast<int>(kind + kGoToTagBase);
    setLabel(pane, kPaneNameTag, e.szName);
    // Fetched before the tag changes: once setTag has run, kPaneGoToTag no longer finds this
    // button, so the branches below work through the pointer.
    auto goTo = at<ZUButton>(pane, kPaneGoToTag);
    if (goTo) {
        goTo->setTag(goToTag);
        goTo->luaSetSelectorOnClicked(on<&NewActivityWnd::onClickGoTo>());
    }
    // Only the few kinds below have a claim button, each a small number; the sum is taken wide, as
    // any kind reaches here.
    const auto claimTag = static_cast<int>(int64_t{kind} + kClaimTagBase);
    if (kind == S_WONDERFULEVENT_TYPE_EVERYDAY_RMB || kind == S_WONDERFULEVENT_TYPE_PVP_WIN) {
        // Moves the go-to button to the right to make room for the claim button at 75.
        if (goTo) goTo->setPosition(SX(225), SY(10));
        pane->addChild(paneButton(L("str6193"), claimTag, on<&NewActivityWnd::onClickgetGift>(), 75), 0, claimTag);
    } else if (kind == S_WONDERFULEVENT_TYPE_RMB_KNOCK) {
        // The shared button would lead to onClickGoTo, which has no row for this kind, so a button
        // with the direct handler takes its place in the centre.
        if (goTo) goTo->setIsVisible(false);
        pane->addChild(paneButton(L("str6289"), claimTag, on<&NewActivityWnd::onClickgotoknock>(), 150), 0, claimTag);
    } else if (kind == S_WONDERFULEVENT_TYPE_RMB_XUNBAO) {
        // Same exchange as above: this kind has no go-to row either.
        if (goTo) goTo->setIsVisible(false);
        pane->addChild(paneButton(L("str6289"), claimTag, on<&NewActivityWnd::onClickgotomojin>(), 150), 0, claimTag);
    } else if (kind == S_WONDERFULEVENT_TYPE_TREASURE) {
        if (goTo) goTo->setIsVisible(false);
        // The replacement carries the same tag and handler as the hidden button, so the click
        // still passes through the table and its UNLOCK_TYPE_TRIBE gate.
        pane->addChild(paneButton(L("str6289"), goToTag, on<&NewActivityWnd::onClickGoTo>(), 150), 0, goToTag);
    }
    const auto [descriptionHeading, timeHeading] = headings();
    // The time block comes first in the text, although headings() returns the description heading
    // first.
    std::string body = "*6" + timeHeading + "_" + e.szTime + "_";
    body += "*6" + descriptionHeading + "_";
    for (const std::string& d : e.descriptions) body += d + "_";
    if (auto text = at<ZUTextBox>(pane, kPaneTextTag)) {
        // The parser is set before the text, which contains markup such as "*6".
        text->setParserDelegate(getTextParser());
        text->setText(body);
    }
}
