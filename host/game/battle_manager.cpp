#include "host/game/battle_manager.h"

#include "host/game/state.h"
#include "host/host.h"

std::shared_ptr<NewBattleManager> NewBattleManager::node() { return std::make_shared<NewBattleManager>(); }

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

void NewBattleManager::setChangeMapDoorPos(ZUPoint at) {
    m_door = at;
    auto n = [](double v) {
        std::string t = std::to_string(v);
        t.erase(t.find_last_not_of('0') + 1);
        if (!t.empty() && t.back() == '.') t.pop_back();
        return t;
    };
    record("setChangeMapDoorPos(" + n(at.x) + ", " + n(at.y) + ")");
}

void NewBattleManager::record(std::string call) {
    hostTrace("battle " + call);
    m_calls.push_back(std::move(call));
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

void BattleProcessor::removeBattle() {
    m_inBattle = false;
    ++m_removed;
    hostTrace("battle removeBattle()");
}
