// The host's battle scene service (NewBattleMessage): what the layer tells the battle view. Each
// value is a field with a getter, so tests and scenarios can read what the layer set.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A point of the battle field.
struct ZUPointXY {
    double x = 0, y = 0;
};

// A fighter's record (getInfo): its role id, its add-on behaviour record and its fight values.
struct FighterInfo {
    uint32_t idRole = 0;          // monsters 400001-699999, partner fighters 1000000000-3999999999
    uint32_t dwMonsterEvent = 0;  // the CMonsterAi record of its add-on behaviour (0: none)
    int32_t nMaxLife = 0;
    int32_t nAtk = 0, nSkillAtk = 0, nDamage = 0, nBaojiRate = 0, nBaojiDmg = 0;
    int32_t nDef = 0, nSkillDef = 0, nDefDamage = 0, nDefBaojiRate = 0;
    uint8_t ucLevel = 0;
    uint32_t nLookface = 0;     // the figure
    uint8_t ucMagicAmount = 0;  // skills held
    std::vector<int64_t> magics{};  // the skill ids by index from 0 (0 or less: an empty entry)
    int32_t getnMaxLife() const { return nMaxLife; }
    // The skill id at an index from 0; 0 past the list.
    int64_t getMagicWithIndex(int index) const {
        return index >= 0 && static_cast<size_t>(index) < magics.size() ? magics[static_cast<size_t>(index)] : 0;
    }
};

// The skill a fighter is using now (getSkill): power in thousandths, flat damage.
struct FighterSkill {
    uint32_t id = 0;
    int32_t power = 1000;
    int32_t damage = 0;
};

// A fighter of the running battle as the battle system keeps it (getFighterById). The stand-in
// runs no battle: what the layer asks of a fighter is kept in order in actions() ("setProperty(1,
// 2.5)", "MonsterAttack(7001)", "addStatusAttribute(411,30)", "runSkill(7002)", "setDirection(0)",
// "FindNewTarget()"), and the values it reads are fields a test sets.
class BattleFighter {
public:
    int32_t getCurLife() const { return m_curLife; }
    void setCurLife(int32_t v) { m_curLife = v; }
    FighterInfo* getInfo() { return &m_info; }
    FighterInfo& info() { return m_info; }
    // Fighter id of its target, 0 when none.
    uint32_t getAttackTarget() const { return m_target; }
    void setAttackTarget(uint32_t id) { m_target = id; }
    // The host chooses a new target: the stand-in takes the one a test prepared (0: none found).
    void FindNewTarget();
    void setNewTarget(uint32_t id) { m_newTarget = id; }
    int getStatus() const { return m_status; }
    void setStatus(int v) { m_status = v; }
    int getHurtStatus() const { return m_hurtStatus; }
    void setHurtStatus(int v) { m_hurtStatus = v; }
    ZUPointXY getPosition() const { return m_position; }
    void setPosition(double x, double y) { m_position = {x, y}; }
    void setDirection(int direction);
    // A host property for a number of seconds; getProperty gives the one it has now (0: none).
    void setProperty(int code, double seconds);
    int getProperty() const { return m_property; }
    void setPropertyNow(int code) { m_property = code; }
    void MonsterAttack(uint32_t skill);
    void addStatusAttribute(int32_t id, int32_t amount);
    // The fighter's present addition to a status attribute (0 when it has none).
    int32_t getStatusAttributeAdd(int32_t id) const;
    void setStatusAttributeAdd(int32_t id, int32_t amount) { m_attributeAdds[id] = amount; }
    void runSkill(uint32_t skill);
    FighterSkill* getSkill() { return &m_skill; }
    FighterSkill& skill() { return m_skill; }

    // ---- what the automatic fighters read and order
    void setIsUpdateMp(bool on) { m_updateMp = on; }
    bool getIsUpdateMp() const { return m_updateMp; }
    int32_t getCurMp() const { return m_curMp; }
    void setCurMp(int32_t v) { m_curMp = v; }
    // The depth on the field, on the same axis as y.
    double getPosZ() const { return m_posZ; }
    void setPosZ(double z) { m_posZ = z; }
    bool isDownNotHit() const { return m_downNotHit; }
    void setDownNotHit(bool v) { m_downNotHit = v; }
    // Actions playing or queued: MonsterAttack adds one; a test ends them with setActionCount(0).
    int getActionCount() const { return m_actionCount; }
    void setActionCount(int n) { m_actionCount = n; }
    bool getIsWalk() const { return m_walking; }
    void setIsWalk(bool v) { m_walking = v; }
    // Starts a walk to any point (the stand-in keeps it as "moveToPosition(x,y)" and walks at
    // once; a point off the map or not standable is taken as given, nothing is checked).
    void moveToPosition(ZUPointXY to);
    // True where the fighter may stand: everywhere unless a test gives a rule.
    bool isValidOfPosition(ZUPointXY at) const { return !m_validity || m_validity(at); }
    void setPositionRule(std::function<bool(ZUPointXY)> rule) { m_validity = std::move(rule); }

    const std::vector<std::string>& actions() const { return m_actions; }
    void clearActions() { m_actions.clear(); }

private:
    int32_t m_curLife = 0;
    FighterInfo m_info;
    FighterSkill m_skill;
    uint32_t m_target = 0, m_newTarget = 0;
    int m_status = 0, m_hurtStatus = 0, m_property = 0;
    ZUPointXY m_position;
    std::map<int32_t, int32_t> m_attributeAdds;
    std::vector<std::string> m_actions;
    bool m_updateMp = false, m_downNotHit = false, m_walking = false;
    int32_t m_curMp = 0;
    double m_posZ = 0;
    int m_actionCount = 0;
    std::function<bool(ZUPointXY)> m_validity;
};

// The kinds isBaseSkillAttack answers from client version 335 on (below it: 1 basic, 0 not).
inline constexpr int BaseSkillType_Attack = 1;
inline constexpr int BaseSkillType_Skill = 2;
// The host property of a target that takes only the least damage.
inline constexpr int NBPropertyInvincibleDownOne = 7;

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
    // Begins the battle scene's play animation after a result (the stand-in counts the calls and
    // traces each as "battle beginPlayAnimation()").
    void beginPlayAnimation();
    int playAnimations() const { return m_playAnimations; }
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
    // The kind of a skill (see BaseSkillType_*); a test sets it per skill, basic attack otherwise.
    int isBaseSkillAttack(uint32_t skill) const {
        auto it = m_skillKinds.find(skill);
        return it == m_skillKinds.end() ? BaseSkillType_Attack : it->second;
    }
    void setSkillKind(uint32_t skill, int kind) { m_skillKinds[skill] = kind; }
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
    std::map<uint32_t, int> m_skillKinds;
    bool m_closeLight = false;
    bool m_callBossBegun = false;
    std::optional<std::string> m_lockSkill;
    int m_leaveRequests = 0;
    int m_playAnimations = 0;
};

// One event of a monster add-on record; the fields are whole numbers as the host's data holds them.
struct MonsterAddAiEvent {
    int32_t nTriggerType = 0, nTypeParam1 = 0, nTypeParam2 = 0;
    int32_t nEventType = 0, nEventParam1 = 0, nEventParam2 = 0, nEventData = 0;
    int32_t nEffectType1 = 0, nEffectValue1 = 0, nEffectType2 = 0, nEffectValue2 = 0, nEffectType3 = 0, nEffectValue3 = 0;
};

// A monster add-on record: ucEventAmount events, which the record may hold fewer of.
struct MonsterAddAi {
    uint8_t ucEventAmount = 0;
    std::vector<MonsterAddAiEvent> events;
    // The event at an index from 0; null when the record holds none there.
    const MonsterAddAiEvent* getAddAiWithIndex(int index) const {
        return index >= 0 && static_cast<size_t>(index) < events.size() ? &events[static_cast<size_t>(index)] : nullptr;
    }
};

// The host's add-on behaviour records (CMonsterAi), keyed by the fighter record's dwMonsterEvent.
class CMonsterAi {
public:
    // Null without a host.
    static CMonsterAi* getSingleton();
    // Null when there is no record for the id.
    const MonsterAddAi* GetMonsterAddAi(uint32_t id) const {
        auto it = m_records.find(id);
        return it == m_records.end() ? nullptr : &it->second;
    }
    MonsterAddAi& add(uint32_t id) { return m_records[id]; }

private:
    std::map<uint32_t, MonsterAddAi> m_records;
};

// The host clock for the battle hooks, in seconds with a fraction (the scheduler's clock).
double timeForLua();
