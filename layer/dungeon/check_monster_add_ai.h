// The monsters' add-on behaviour and the damage formula (module `CheckMonsterAddAi`), both polled
// by the host during battles, by name, with their inputs in LuaReCall:
//
//   CheckMonsterAddAi_checkMonsterAddAi   getuID the fighter; answers 618 in nID, always
//   CheckMonsterAddAi_clearData           forgets every fighter's trigger state (and the arena AIs')
//   CheckMonsterAddAi_get/setPlayTime, get/setLifeTriggerNum, get/setCycleTriggerNum
//                                         getuID the fighter, getnID the value; getters answer in
//                                         nID (the play time also in the number, with its fraction)
//   CheckMonsterAddAi_get/setLastTriggerTime, _triggerReady   accepted, nothing done
//   CheckMonsterAddAi_triggerSuc, _isMonsterID, _isEudemonID  as the poll uses them
//   CheckMonsterAddAi_getDamageValue      getText "attacker_target"; answers damage x 10 + crit flag
//
// A fighter's trigger state lives from its first poll until clearData; the damage formula keeps
// no state.
#pragma once

#include "layer/framework/module.h"

#include <cstdint>
#include <map>
#include <optional>

// Trigger kinds and action kinds of an add-on event.
inline constexpr int TRIGGER_TYPE_NONE = 0;
inline constexpr int TRIGGER_TYPE1 = 1;  // life band, tenths of a percent
inline constexpr int TRIGGER_TYPE2 = 2;  // seconds after entering the battle
inline constexpr int TRIGGER_TYPE3 = 3;  // period in seconds

class CheckMonsterAddAi : public Module {
public:
    struct MonsterInfo {
        double nPlayingTime = 0;
        std::map<int, double> nLastTriggerTime{};  // event index -> start of its period
        int64_t nLifeTriggerNum = 0;
        int64_t nCycleTriggerNum = 0;
        std::map<int64_t, double> mapStatusCoolTime{};  // slot 1, 2 or a skill id -> held back until
        std::map<int64_t, int64_t> mapStatusNums{};     // attribute group -> firings
        std::map<int, int> nLifeTriggerTimes{};         // event index -> 0 armed, 1 spent
        std::map<int, int> bUserSkill{};                // event index -> 0 armed, 1 spent
    };

    static CheckMonsterAddAi* get();
    void load() override;

    // The poll; gives Global1000_RetType.
    int checkMonsterAddAi();
    void clearData();
    double getPlayTime(std::optional<uint32_t> roleId = std::nullopt) const;
    void setPlayTime(std::optional<uint32_t> roleId = std::nullopt, std::optional<double> value = std::nullopt);
    int64_t getLifeTriggerNum(std::optional<uint32_t> roleId = std::nullopt) const;
    void setLifeTriggerNum(std::optional<uint32_t> roleId = std::nullopt, std::optional<int64_t> value = std::nullopt);
    int64_t getCycleTriggerNum(std::optional<uint32_t> roleId = std::nullopt) const;
    void setCycleTriggerNum(std::optional<uint32_t> roleId = std::nullopt, std::optional<int64_t> value = std::nullopt);
    void triggerSuc(std::optional<uint32_t> roleId = std::nullopt, std::optional<int> checkIndex = std::nullopt);
    static bool isMonsterID(uint32_t idRole) { return idRole >= 400001 && idRole <= 699999; }
    static bool isEudemonID(uint32_t idRole) { return idRole >= 1000000000u && idRole <= 3999999999u; }
    // The damage formula: damage x 10 + the critical flag, from "attacker_target" in LuaReCall.
    static int64_t getDamageValue();

    // Absent until the first poll that needs it.
    const std::optional<std::map<uint32_t, MonsterInfo>>& monsterInfos() const { return m_monsterInfos; }

private:
    // The host's calls by name, which read their arguments from LuaReCall and answer there.
    void answerCheckMonsterAddAi();
    void answerPlayTime();
    void takePlayTime();
    void answerLifeTriggerNum();
    void takeLifeTriggerNum();
    void answerCycleTriggerNum();
    void takeCycleTriggerNum();
    void takeTriggerSuc();

    MonsterInfo* infoOf(uint32_t roleId);
    const MonsterInfo* infoOf(uint32_t roleId) const;

    std::optional<std::map<uint32_t, MonsterInfo>> m_monsterInfos;
};
