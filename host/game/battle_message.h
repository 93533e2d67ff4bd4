// The host's battle scene service (NewBattleMessage): what the layer tells the battle view. Each
// value is a field with a getter, so tests and scenarios can read what the layer set.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// A fighter of the running battle as the battle system keeps it (getFighterById); the stand-in
// keeps only its current life.
class BattleFighter {
public:
    int32_t getCurLife() const { return m_curLife; }
    void setCurLife(int32_t v) { m_curLife = v; }

private:
    int32_t m_curLife = 0;
};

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
    // The battle's kill and time scores (10000 is the full score of each).
    int32_t getScoreKill() const { return m_scoreKill; }
    void setScoreKill(int32_t v) { m_scoreKill = v; }
    int32_t getScoreTime() const { return m_scoreTime; }
    void setScoreTime(int32_t v) { m_scoreTime = v; }
    // The stage the next battle is fought on, as the layer tells it before entering; nothing
    // before the first.
    void setCurMapID(uint32_t id) { m_curMapId = id; }
    const std::optional<uint32_t>& getCurMapID() const { return m_curMapId; }
    // The fighter with the id; null when the battle has none.
    BattleFighter* getFighterById(uint32_t id) {
        auto it = m_fighters.find(id);
        return it == m_fighters.end() ? nullptr : &it->second;
    }
    // Puts a fighter into the battle (the stand-in's battle holds whom a test puts there).
    BattleFighter& addFighter(uint32_t id) { return m_fighters[id]; }
    void removeFighters() { m_fighters.clear(); }
    // Where the hero's figure fell last, in map cells (0, 0 before any fall).
    int32_t getHeroDeathPosX() const { return m_deathX; }
    int32_t getHeroDeathPosY() const { return m_deathY; }
    void setHeroDeathPos(int32_t x, int32_t y) {
        m_deathX = x;
        m_deathY = y;
    }

private:
    int32_t m_deathX = 0, m_deathY = 0;
    int32_t m_scoreKill = 0, m_scoreTime = 0;
    std::optional<uint32_t> m_curMapId;
    std::map<uint32_t, BattleFighter> m_fighters;
    bool m_closeLight = false;
    bool m_callBossBegun = false;
    std::optional<std::string> m_lockSkill;
    int m_leaveRequests = 0;
};
