// The automatic arena fighter (module `ArenaUserAi`): plays other players' characters in an arena
// battle. The host polls ArenaUserAi_checkAi by name with the fighter's id in LuaReCall; each poll
// makes at most one decision for that fighter and answers Global1000_RetType.
//
// Two variants, chosen when the module loads: from client version 331 the fighter draws weighted
// action chains from rows by role type and distance, holds still on stand steps and dodges while
// its target lies down; below it, it casts the best-priority skill that fits and cycles the normal
// attacks. All state but the cool-downs is one value for the module, shared by every fighter it
// is polled for.
#pragma once

#include "host/game/battle_message.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class ArenaUserAi : public Module {
public:
    static constexpr int kNewerFromVersion = 331;

    // One action row: role type, distance bands (pixels), weight and the actions (1 the four
    // normal attacks, 0 a stand step, else a skill type).
    struct AiRow {
        int role = 0;
        double xLo = 0, xHi = 0, yLo = 0, yHi = 0;
        int64_t weight = 0;
        std::vector<int64_t> actions;
    };
    struct Chain {
        std::vector<int64_t> steps;
        uint32_t attackId = 0, targetId = 0;
    };
    struct RoleInfo {
        std::map<int64_t, double> skillCoolTime;  // skill id -> clock reading it may be used again
    };

    void load() override;
    int checkAi();
    void stopAi() { m_bStopAi = true; }
    void clearData();

    bool older() const { return m_older; }
    const std::map<int, std::vector<AiRow>>& roleAi() const;

    std::optional<bool> m_bStopAi;
    std::optional<double> m_addMpTime, m_standTime;
    std::optional<int> m_actIndex;
    std::optional<Chain> m_useAiData;
    std::optional<std::map<uint32_t, RoleInfo>> m_roleInfos;
    std::optional<ZUPointXY> m_ptDown;
    std::optional<bool> m_upOrDown, m_leftOrRight, m_upOrDownT, m_leftOrRightT;
    std::optional<int> m_failTime;
    std::optional<double> m_targetPosX;  // the older variant's own x before a sidestep

protected:
    // The variant, the display's scale factor, the action rows and the dodge's bottom grid row.
    void prepare(bool older, double downCell);
    bool m_older = false;
    double m_downCell = 11;

private:
    // The gates every poll passes first; the fighter to decide for, or none.
    BattleFighter* admit(double now);
    int checkNewer();
    int checkOlder();
    void initAiData();
    void regenerate(BattleFighter& fighter, double now);
    BattleFighter* chooseTarget(BattleFighter& fighter);
    bool fits(double d, double lo, double hi) const;
    bool cooling(uint32_t fighterId, int64_t skill, double now);
    const AiRow* selectAi(BattleFighter& fighter, const std::vector<AiRow>& rows, double dx, double dy, double now);
    void buildChain(BattleFighter& fighter, int role, const AiRow& row, uint32_t targetId);
    void runUserAi();
    void dropChain();
    void initDodgeDir();
    void updateDodgeDir();
    bool dodgeMoveValid(ZUPointXY from, BattleFighter& fighter, ZUSize mapSize);
    void moveToDodgeAttack(ZUPointXY from, BattleFighter& fighter, ZUSize mapSize);
    // the older variant
    void olderSkills(BattleFighter& fighter, BattleFighter& target, int role, double dx, double dy, double now);
    void runAttack(uint32_t actorId, uint32_t targetId, int64_t skill, bool isSkill);
    void jumpAcross(BattleFighter& fighter, ZUPointXY target);

    double m_scale = 1;
    // The action rows by role, read once for every fighter of the process (none for the older).
    std::shared_ptr<const std::map<int, std::vector<AiRow>>> m_roleAi;
};

// The duel temple's automatic fighter (module `DuelTempleAi`): the newer arena fighter whatever the
// client version, with its own state, stepping down from a downed target when the room below it
// to grid row 10 is at least the room above. Host entries DuelTempleAi_checkAi, _stopAi, _clearData.
class DuelTempleAi : public ArenaUserAi {
public:
    void load() override;
};

// The second arena hook (module `ArenaUserEx`): drives no fighter; answers 213 (S_RETCHECK) for id
// 0 and for fighters outside the player range, 618 for a missing fighter and for every player
// fighter, which it hands back to the host.
class ArenaUserEx : public Module {
public:
    static constexpr int S_RETCHECK = 213;
    void load() override;
    int checkAi() const;
    void stopAi() { m_bStopAi = true; }
    void clearData() { m_bStopAi.reset(); }
    std::optional<bool> m_bStopAi;
};
