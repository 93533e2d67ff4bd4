/*
 * Ends a map load: takes the loading screen away and starts what the new map needs.
 * LoadingScreen::updateTime calls remove_LoadingScreen, and the helpers ask isKindOfMap afresh at
 * each decision, so no map kind is passed along or cached. runMapKindActions picks one action and
 * runBattleStart carries it out, while reportPvpEntry scans a table of its own. yanwu_removeWindow
 * is a separate entry point that touches two window tags.
 */
#include "layer/login/after_load.h"

#include "host/game/battle_manager.h"
#include "host/game/battle_message.h"
#include "host/game/pay.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/game_values.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"
#include "layer/login/loading_screen.h"
#include "layer/login/opening_scene.h"
#include "layer/quest/quest.h"

namespace {

// Without a map singleton the test fails for any mask, so callers fall through to their defaults.
bool isKindOfMap(uint64_t bits) {
    GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    return map && map->isKindOfMap(bits);
}

// Row order decides for a map with several kinds: one that is both MAPTYPE_BOSS_MAP and
// MAPTYPE_COPYMAP gets BossTime, because that row comes first.
BattleStartAction actionForMap() {
    for (const MapKindAction& row : kMapKindActions)
        if (isKindOfMap(row.kinds)) return row.action;
    return kOtherMapAction;
}

void startCopyBattle() {
    if (LuaReCall* rc = LuaReCall::getSingleton()) rc->setnID(1);  // the story's before-battle mark
    // Either of them may take over the start of the battle; it starts here only when neither did.
    const std::optional<int> taken =
        GuidePoint_getAutoFightGuide() ? std::optional<int>(GuidePoint_autoFightGuide()) : PlotDailog_showPlotDailog();
    // An empty optional is not equal to 0, so the battle begins only on an explicit 0.
    if (taken == 0) beginBattle();
}

void runBattleStart(NewBattleManager& battle, BattleStartAction action) {
    switch (action) {
        case BattleStartAction::OpeningScene:
            OpenAnimation_showWnd();
            break;
        case BattleStartAction::BossTime: {
            battle.setAllTime(1);
            const NewBattleMessage* message = NewBattleMessage::getSingleton();
            if (CLIENT_VERSION() >= kCallBossMarkVersion && isKindOfMap(MAPTYPE_CALLBOSS_MAP) && message &&
                message->getCallBossBeginFight())
                battle.claerReviveCountDown();
            break;
        }
        case BattleStartAction::PlainTime:
            battle.setAllTime();
            break;
        case BattleStartAction::CopyStory:
            startCopyBattle();
            break;
    }
}

void runMapKindActions() {
    if (isKindOfMap(MAPTYPE_BATTLE_DISABLE)) {
        BattleFailure();
        Task_autoFindRoad();
        return;
    }
    if (CLIENT_VERSION() < kBattleActionsVersion) return;
    auto battle = getNewBattleManager(MapLayer::getSingleton());
    if (!battle) return;
    runBattleStart(*battle, actionForMap());
    battle->createDaZhaoGuide();
}

void reportPvpEntry() {
    ZUPay* pay = ZUPay::getSingleton();
    if (!pay) return;
    for (const PvpReport& r : kPvpReports) {
        if (!isKindOfMap(r.kind)) continue;
        pay->statisticalInterface(ADB_PVP, r.text);
        return;
    }
}

}  // namespace

void LoadingScreen::remove_LoadingScreen() {
    clearState();
    BattleStrengthen::setFightEffectShowEnable(true);
    m_update.cancel();

    Hero* hero = Hero::getSingleton();
    if (hero && !hero->getBatter()) showPlayerLevelUpAnimation();

    // Has to run before the mark is cleared below: the BossTime case still reads it to decide on
    // the revive count-down.
    runMapKindActions();

    if (CLIENT_VERSION() >= kCallBossMarkVersion)
        if (NewBattleMessage* message = NewBattleMessage::getSingleton()) message->setCallBossBeginFight(false);

    if (ZUBaseScene* scene = getRunningScene()) {
        if (ZUNode* parent = loadingScreenParent()) parent->removeChildByTag(kLoadingScreenTag);
        // The node is looked up with the hero's id as its tag; without a hero or such a node
        // nothing is shown.
        if (hero)
            if (NodePtr own = scene->getUINode()->getChildByTag(static_cast<int>(hero->getID()))) own->setIsVisible(true);
    }

    if (CLIENT_VERSION() >= kPvpReportVersion) reportPvpEntry();
}

void yanwu_removeWindow() {
    if (!getRunningScene() || !isKindOfMap(MAPTYPE_YANWUFIELD_MAP)) return;
    // The drill ground's windows, which this module does not own.
    for (int tag : {kYanwuFieldWndTag, kYanwuMainWndTag})
        if (ControllerPtr ctrl = getCurentSceneWindowController(tag)) removeWindowCtrl(ctrl);
}
