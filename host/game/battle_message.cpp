/*
 * Keeps what the layer asks of the battle scene and its fighters as counters, fields and action
 * strings. The singletons live in the current host and are null without one. Fighter orders append
 * their text to one ordered list, and attacks and walks also go to the host trace.
 */
#include "host/game/battle_message.h"

#include "host/host.h"
#include "host/sys/scheduler.h"

#include <sstream>

NewBattleMessage* NewBattleMessage::getSingleton() {
    Host* host = Host::current();
    return host ? &host->facility<NewBattleMessage>() : nullptr;
}

void NewBattleMessage::beginPlayAnimation() {
    ++m_playAnimations;
    hostTrace("battle beginPlayAnimation()");
}

void NewBattleMessage::sendLeaveCopyMapMessage() {
    ++m_leaveRequests;
    hostTrace("battle sendLeaveCopyMapMessage()");
}

CMonsterAi* CMonsterAi::getSingleton() {
    Host* host = Host::current();
    return host ? &host->facility<CMonsterAi>() : nullptr;
}

double timeForLua() {
    Host* host = Host::current();
    return host ? host->scheduler().now() : 0;
}

namespace {
// Default stream format, six significant digits: 2.5 gives "2.5", 3 gives "3" and 1234567 gives
// "1.23457e+06".
std::string number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
}  // namespace

void BattleFighter::FindNewTarget() {
    m_actions.push_back("FindNewTarget()");
    // The prepared target is not used up, so a second call picks it again; 0 clears the target.
    m_target = m_newTarget;
}
void BattleFighter::setDirection(int direction) { m_actions.push_back("setDirection(" + std::to_string(direction) + ")"); }
// The seconds are only logged; no timer here resets the property.
void BattleFighter::setProperty(int code, double seconds) {
    m_property = code;
    m_actions.push_back("setProperty(" + std::to_string(code) + "," + number(seconds) + ")");
}
void BattleFighter::MonsterAttack(uint32_t skill) {
    m_actions.push_back("MonsterAttack(" + std::to_string(skill) + ")");
    ++m_actionCount;
    hostTrace("battle fighter " + std::to_string(m_info.idRole) + " " + m_actions.back());
}
// The position stays as it was, and the walking flag holds until setIsWalk(false).
void BattleFighter::moveToPosition(ZUPointXY to) {
    m_actions.push_back("moveToPosition(" + number(to.x) + "," + number(to.y) + ")");
    m_walking = true;
    hostTrace("battle fighter " + std::to_string(m_info.idRole) + " " + m_actions.back());
}
void BattleFighter::addStatusAttribute(int32_t id, int32_t amount) {
    m_actions.push_back("addStatusAttribute(" + std::to_string(id) + "," + std::to_string(amount) + ")");
}
// Uses find because operator[] would insert an entry and cannot be called on a const map.
int32_t BattleFighter::getStatusAttributeAdd(int32_t id) const {
    auto it = m_attributeAdds.find(id);
    return it == m_attributeAdds.end() ? 0 : it->second;
}
void BattleFighter::runSkill(uint32_t skill) { m_actions.push_back("runSkill(" + std::to_string(skill) + ")"); }
