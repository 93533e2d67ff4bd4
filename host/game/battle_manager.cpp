/*
 * Puts up and takes down the battle view and logs what is asked of the battle. showBattleView
 * builds the node tree, hangs it on the running scene and hands it to the map layer, from which
 * getNewBattleManager and hideBattleView fetch it again. The manager's logged calls pass through
 * record, while the free battle functions only write to the host trace.
 */
#include "host/game/battle_manager.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/navigation.h"

std::shared_ptr<NewBattleManager> NewBattleManager::node() { return std::make_shared<NewBattleManager>(); }

// A missing mode is logged apart from zero: "setAllTime()" against "setAllTime(0)".
void NewBattleManager::setAllTime(std::optional<int> mode) {
    record(mode ? "setAllTime(" + std::to_string(*mode) + ")" : std::string("setAllTime()"));
}

void NewBattleManager::claerReviveCountDown() { record("claerReviveCountDown()"); }

void NewBattleManager::createDaZhaoGuide() { record("createDaZhaoGuide()"); }

void NewBattleManager::setGoStatus(bool hold) {
    m_hold = hold;
    record(hold ? "setGoStatus(true)" : "setGoStatus(false)");
}

void NewBattleManager::showBattleLost() { record("showBattleLost()"); }
void NewBattleManager::showBattleWin() { record("showBattleWin()"); }

void NewBattleManager::setChangeMapDoorPos(ZUPoint at) {
    m_door = at;
    // Trims the six decimals of to_string: 12.500000 becomes "12.5". For 100.000000 the erase
    // stops at the point, giving "100.", and the point is then dropped, so the zeros of 100
    // survive.
    auto n = [](double v) {
        std::string t = std::to_string(v);
        t.erase(t.find_last_not_of('0') + 1);
        if (!t.empty() && t.back() == '.') t.pop_back();
        return t;
    };
    record("setChangeMapDoorPos(" + n(at.x) + ", " + n(at.y) + ")");
}

void NewBattleManager::record(std::string call) {
    // Traced before the move below, which leaves the string's content unspecified.
    hostTrace("battle " + call);
    m_calls.push_back(std::move(call));
}

namespace {
constexpr int kBattleViewZ = 5;
constexpr int kBannerHolderTag = 2018, kScreenTag = 2020, kDirectionPadTag = 2013, kAttackTag = 2011;
}  // namespace

std::shared_ptr<NewBattleManager> showBattleView(Host& host) {
    // Runs before the scene check, so an old view goes down even when null is returned.
    hideBattleView(host);
    ZUBaseScene* scene = host.runningScene();
    if (!scene) return nullptr;
    auto battle = NewBattleManager::node();
    const HostSettings& size = host.settings();
    battle->setContentSize({static_cast<double>(size.winWidth), static_cast<double>(size.winHeight)});
    auto banners = ZUNode::node();
    banners->setContentSize(battle->getContentSize());
    battle->addChild(banners, 0, kBannerHolderTag);
    auto screen = ZUNode::node();
    // The pad hangs below the screen node, not directly below the battle, so a lookup has to go
    // through tag 2020 first.
    screen->addChild(ZUNode::node(), 0, kDirectionPadTag);
    battle->addChild(screen, 0, kScreenTag);
    battle->addChild(ZUNode::node(), 0, kAttackTag);
    scene->getSceneNode()->addChild(battle, kBattleViewZ, kBattleViewTag);
    host.mapLayerState().setNewBattleManager(battle);
    return battle;
}

void hideBattleView(Host& host) {
    MapLayer& map = host.mapLayerState();
    if (NodePtr old = map.getNewBattleManager()) old->removeFromParentAndCleanup(true);
    // Without this the map layer would go on handing out the detached view.
    map.setNewBattleManager(nullptr);
}

std::shared_ptr<NewBattleManager> getNewBattleManager(MapLayer* map) {
    return map ? std::dynamic_pointer_cast<NewBattleManager>(map->getNewBattleManager()) : nullptr;
}

void beginBattle() { hostTrace("host beginBattle()"); }

void endBattle() { hostTrace("host endBattle()"); }

void beginBossBattle(bool start) { hostTrace(start ? "host beginBossBattle(true)" : "host beginBossBattle(false)"); }

void BattleFailure() { hostTrace("host BattleFailure()"); }

BattleProcessor* BattleProcessor::getSingleton() {
    Host* host = Host::current();
    return host ? &host->facility<BattleProcessor>() : nullptr;
}

// Counts each call, even when no battle was marked as running.
void BattleProcessor::removeBattle() {
    m_inBattle = false;
    ++m_removed;
    hostTrace("battle removeBattle()");
}
