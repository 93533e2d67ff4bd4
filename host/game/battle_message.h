// The host's battle scene service (NewBattleMessage): what the layer tells the battle view. Each
// value is a field with a getter, so tests and scenarios can read what the layer set.
#pragma once

#include <optional>
#include <string>

class NewBattleMessage {
public:
    // Null without a host.
    static NewBattleMessage* getSingleton();
    // Light effects of battles off (true) or on.
    void setCloseLightEffect(bool off) { m_closeLight = off; }
    bool getCloseLightEffect() const { return m_closeLight; }
    // True once the summoned-boss fight has begun.
    bool getCallBossBeginFight() const { return m_callBossBegun; }
    void setCallBossBeginFight(bool begun) { m_callBossBegun = begun; }
    // The lock of the battle's skill keys, as the layer hands it over; nothing before the first.
    void setLockSkill(const std::string& lock) { m_lockSkill = lock; }
    const std::optional<std::string>& getLockSkill() const { return m_lockSkill; }
    // Asks the server to leave the copy map (the stand-in counts the requests and traces each as
    // "battle sendLeaveCopyMapMessage()").
    void sendLeaveCopyMapMessage();
    int leaveCopyMapRequests() const { return m_leaveRequests; }

private:
    bool m_closeLight = false;
    bool m_callBossBegun = false;
    std::optional<std::string> m_lockSkill;
    int m_leaveRequests = 0;
};
