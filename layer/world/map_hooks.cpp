/*
 * Runs the steps due when a map starts or ends loading and when a boss map is entered or left, and
 * keeps the campaign count-down on the main screen. The host calls the free functions registered
 * in load; loadMapEnd passes on to the module, whose flags carry what an earlier special map left
 * to do. The sub-message, loadMapEnd and MainInterface_showSyngameTime all end in showSyngameTime,
 * which draws the badge from m_syngameTime and starts or stops the timer. Each tick lowers the
 * seconds and goes through the same drawing again.
 */
#include "layer/world/map_hooks.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "host/sys/device.h"
#include "host/sys/scheduler.h"
#include "layer/boss/boss.h"
#include "layer/contest/contest.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/guide/guide.h"
#include "layer/guildwar/guildwar.h"
#include "layer/honours/honours.h"
#include "layer/hud/hud.h"
#include "layer/login/login.h"
#include "layer/quest/quest.h"
#include "layer/treasure/treasure.h"

#include <string>

LAYER_MODULE(luaMain);

namespace {

// Windows closed on entering a map, by its kind.
constexpr int kCampaignClosedWindows[] = {4223, 4230, 4421};  // bracket, sign-up, guild activity list
constexpr int kExpeditionWndTag = 4419;
constexpr int kWarlordsWndTag = 6066;
constexpr int kOtherMapClosedWindows[] = {4321, 4432, 4434};  // invading boss, cross-server windows

// The main screen's top buttons that the badge hides, and the one that stays for a short list.
constexpr int kTopButtons[] = {1005, 1006, 1007, 1008};
constexpr int kMainTaskButton = 1007;
// Fewer entries than this count as a short list: 3 brings back one button, 4 brings back all.
constexpr size_t kFullQuickList = 4;

constexpr const char* kBadgeImage = "tribe/new00825.png";
constexpr TagPath kCutWillNodePath{"5942-2014"};
constexpr TagPath kTopButtonBar{"5932"};
constexpr ZUSize kBadgeSize{160, 50};
constexpr ZUPoint kBadgePlaceLarge{50, 300};  // on the 1280-wide device classes
constexpr ZUPoint kBadgePlace{50, 260};
constexpr ZUColor kBadgeBackground{0, 0, 0, 180};
constexpr double kBadgeTickSeconds = 1.0;

luaMain* module() { return layerModule<luaMain>(); }

// Without the map singleton no kind matches, so loadMapEnd takes its last branch and stops before
// the follow-ups.
bool isKindOfMap(uint64_t bits) {
    GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    return map && map->isKindOfMap(bits);
}

// A feature's window, which the map hooks do not own, closed by its tag at a map load.
void closeWindow(int tag) {
    if (ControllerPtr ctrl = getCurentSceneWindowController(tag)) removeWindowCtrl(ctrl);
}

// While the campaign flag is set: the top buttons go when the badge shows and come back when it
// goes (only the main task button when the quest quick list is short).
void setTopButtonsForBadge(const NodePtr& mainScreen, bool show) {
    const QuickQuestList* quick = Task_getM_TaskCurQuestQuickListFun();
    // The list matters only on the way back; with no list at all the pointer is null and all four
    // buttons return.
    const bool onlyTask = !show && quick && quick->size() < kFullQuickList;
    for (int tag : kTopButtons) {
        NodePtr button = find(mainScreen, kTopButtonBar.then(tag));
        if (!button) continue;
        if (onlyTask) {
            if (tag == kMainTaskButton) button->setIsVisible(true);
        } else {
            button->setIsVisible(!show);
        }
    }
}

NodePtr newBadge() {
    auto badge = ZUNode::node();
    badge->setContentSize({SX(kBadgeSize.width), SY(kBadgeSize.height)});
    badge->setAnchorPoint(ANCHOR_LEFT_TOP);
    const int device = currentDeviceType();
    const ZUPoint at = device == ZU_DEVICE_TYPE_1280x800 || device == ZU_DEVICE_TYPE_1280x720 ? kBadgePlaceLarge
                                                                                                : kBadgePlace;
    badge->setPosition(SX(at.x), SY(at.y));
    badge->setBackgroundColor(kBadgeBackground);
    auto report = ZUButton::button();
    report->setContentSize(badge->getContentSize());
    report->luaSetSelectorOnClicked([](int) { armyGroupFight3_sendLookReport(); });
    badge->addChild(report);
    return badge;
}

}  // namespace

void luaMain::load() {
    Layer::current()->setGlobal(kDebugFlagGlobal, false);
    if (LuaData* data = LuaData::getSingleton())
        data->luaSetSelectorOnRecvData(on<&luaMain::recvSyngameTime>(), LuaData_MSG_SYNGAME_TIME);
    Host* host = Host::current();
    host->scheduler().seed(static_cast<uint32_t>(host->scheduler().localSeconds()));
    // The leading :: is needed for loadMapEnd: inside the class the plain name would mean the
    // member.
    host->registerEntry("loadMapBegin", ::loadMapBegin);
    host->registerEntry("loadMapEnd", ::loadMapEnd);
    host->registerEntry("heroPosChange", ::heroPosChange);
    host->registerEntry("BossMap", ::BossMap);
    host->registerEntry("UnBossMap", ::UnBossMap);
    host->registerEntry("SetDebugFlag", ::SetDebugFlag);
}

// Of the branches only the last hides the badge and clears the campaign flag; an expedition or PvP
// map leaves both as they are. The expedition and warlord flags outlast any number of maps until
// one without battle uses them.
void luaMain::loadMapEnd() {
    coloseWnd_LoadingScreen();
    yanwu_removeWindow();

    if (isKindOfMap(MAPTYPE_SYN_CAMPAIGN_WAR)) {
        for (int tag : kCampaignClosedWindows) closeWindow(tag);
        // Set before the drawing, which reads the flag to decide whether the top buttons hide.
        m_campaignFlag = true;
        showSyngameTime(true);
    } else if (isKindOfMap(MAPTYPE_TRIBE_BOSS_MS_MAP)) {
        m_expeditionFlag = true;
        closeWindow(kExpeditionWndTag);
    } else if (isKindOfMap(MAPTYPE_PVP_WAR_MAP)) {
        closeWindow(kWarlordsWndTag);
        m_warlordFlag = true;
    } else {
        showSyngameTime(false);  // while the campaign flag still tells whether the buttons come back
        for (int tag : kOtherMapClosedWindows) closeWindow(tag);
        m_campaignFlag = false;
        MainInterface_hideALLTopBtn();
    }

    Mystical::refreshRobTimes();
    GameCopyController_reShowCopyWnd();

    if (!isKindOfMap(MAPTYPE_BATTLE_DISABLE)) return;
    GameCopyController_setReshowFlag(false);
    const std::optional<int> page = dreadLord_getIsOpenWndFlag();
    // An empty page equals neither number, so nothing opens. Another page, such as 2, opens
    // nothing either and stays remembered, since the reset stands inside this branch.
    if (page == 0 || page == 1) {
        dreadLord_showDreadLordWnd(*page);
        dreadLord_setIsOpenWndFlag(std::nullopt);
    }
    // One follow-up per map: with both flags set, the expedition goes first and the warlords wait
    // for the next map without battle.
    if (m_expeditionFlag) {
        m_expeditionFlag = false;
        SocietyExpedition_quitMapFunction();
    } else if (m_warlordFlag) {
        m_warlordFlag = false;
        WarlordsFighter_sendOpenPvpWarInfo();
    }
}

void luaMain::recvSyngameTime() {
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* body = data ? data->getDataTransStream() : nullptr;
    if (!body) return;
    // An existing record is overwritten field by field; the seconds come before the name in the
    // body, so the reads must keep this order.
    if (!m_syngameTime) m_syngameTime.emplace();
    m_syngameTime->nTime = body->readSignedInt();
    m_syngameTime->szName = body->readText();
    showSyngameTime(true);
}

void luaMain::stopTimer() { m_syngameTimer.cancel(); }

void luaMain::tickSyngameTime() {
    if (!m_syngameTime) return;
    // The step from 1 to 0 makes the drawing below stop the timer and leave before the text
    // changes, so 00:01 stays on the badge.
    m_syngameTime->nTime -= 1;
    showSyngameTime(true);
}

void luaMain::showSyngameTime(bool show) {
    const NodePtr mainScreen = getMainInterface();
    // Without a main screen nothing is drawn or reset, and a running timer goes on counting.
    if (!mainScreen) return;
    if (m_campaignFlag) setTopButtonsForBadge(mainScreen, show);
    if (!show) {
        mainScreen->removeChildByTag(kSyngameBadgeTag);
        // Dropped with the badge, so a later campaign map does not show the old name and time.
        m_syngameTime.reset();
        stopTimer();
        return;
    }
    if (NodePtr cutWill = find(mainScreen, kCutWillNodePath)) cutWill->setIsVisible(false);

    NodePtr badge = find(mainScreen, kSyngameBadgeTag);
    if (!badge) {
        badge = newBadge();
        mainScreen->addChild(badge, 0, kSyngameBadgeTag);
    }
    const double height = badge->getContentSize().height;
    if (!find(badge, kSyngameImageTag))
        if (auto image = NewImageNode(kBadgeImage)) {
            image->setTag(kSyngameImageTag);
            image->setAnchorPoint({0, 0.5});
            image->setPosition(SX(5), height / 2);
            badge->addChild(image);
        }
    const NodePtr image = find(badge, kSyngameImageTag);
    // The image is anchored at its left edge, so x plus width is its right edge, from which the
    // caption and the time are placed.
    const double imageRight = image ? image->getPosition().x + image->getContentSize().width : 0;
    if (image && !find(badge, kSyngameCaptionTag)) {
        auto caption = newLabel(L("str3225"), 12);
        caption->setTag(kSyngameCaptionTag);
        caption->setColor(color_green);
        caption->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        caption->setPosition(imageRight + SX(2), SY(6));
        badge->addChild(caption);
    }

    if (!m_syngameTime || m_syngameTime->nTime <= 0) {
        stopTimer();
        return;
    }
    // A running timer is kept, so a new count-down takes over its beat and no second timer lowers
    // the seconds twice.
    if (!m_syngameTimer.running()) m_syngameTimer.start(on<&luaMain::tickSyngameTime>(), kBadgeTickSeconds);

    if (!image) return;
    const std::string text = m_syngameTime->szName + ":" + makeTime(m_syngameTime->nTime, Min_Sec);
    if (auto label = find<ZULabel>(badge, kSyngameTimeTag)) {
        label->setString(text);
        return;
    }
    auto label = newLabel(text, 12);
    label->setTag(kSyngameTimeTag);
    label->setColor(color_orange);
    label->setAnchorPoint(ANCHOR_LEFT_TOP);
    label->setPosition(imageRight + SX(12), height - SY(5));
    badge->addChild(label);
}

// ---- entries

void loadMapBegin() { open_LoadingScreen(); }

void loadMapEnd() {
    if (auto* m = module()) m->loadMapEnd();
}

void heroPosChange() { closeOnlineLevWnd(); }

void BossMap() {
    setMainCurrencyInfoNodeIsVisible(false);
    setMainTopNodeIsVisible(false);
    // Takes false here and true in UnBossMap, in step with the two calls above.
    setIsHideRightButton(false);
    removeAllWindwoController();  // every window standing, whichever module's
    pauseAllGuide();
}

void UnBossMap() {
    setMainCurrencyInfoNodeIsVisible(true);
    setMainTopNodeIsVisible(true);
    setIsHideRightButton(true);
    closeBossNode();
    closeSocietyBattleNode();
    restartAllBeginnerGuide();
}

void SetDebugFlag() {
    if (Layer* layer = Layer::current()) layer->setGlobal(kDebugFlagGlobal, true);
}

void MainInterface_showSyngameTime(std::optional<SyngameTime> record, bool show) {
    auto* m = module();
    if (!m) return;
    // The record replaces the held one even when empty: showing then gives a badge without a
    // running time. With show false the hiding drops it again.
    m->m_syngameTime = std::move(record);
    m->showSyngameTime(show);
}

bool luaMain_isDebug() {
    const Layer* layer = Layer::current();
    const GlobalValue* v = layer ? layer->global(kDebugFlagGlobal) : nullptr;
    // get_if gives null when the global holds another type, so only a stored true counts as
    // debugging.
    const bool* flag = v ? std::get_if<bool>(v) : nullptr;
    return flag && *flag;
}
