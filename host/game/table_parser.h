// The host's static data tables (TableParser). Each table is a map from key to record that tests
// and scenarios fill; a lookup of a key the table lacks gives null. The tables read from the
// resource pack are those of PackTables (host/game/tables.h).
#pragma once

#include "host/game/tables.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// A record of the help table (the loading screen's help cards).
struct HelpRecord {
    int32_t show_type = 0;  // 2: a text card without a picture
    uint32_t photoid = 0;   // picture number
    std::optional<std::string> title;
    std::optional<std::string> sub_title;
    std::optional<std::string> text;
};

// A record of the fight-cost table (a battle skill's costs and pictures).
struct FightCostRecord {
    uint32_t N1 = 0, N2 = 0, N3 = 0, N4 = 0;  // image ids of the skill's pictures
};

// A monster's skill combo (getMonsterComboMagic): count skills, the first three named.
struct MonsterComboMagicRecord {
    uint32_t id = 0;  // 0: no such combo
    int32_t count = 0;
    uint32_t magic1 = 0, magic2 = 0, magic3 = 0;  // 0: none
};

class TableParser : public PackTables {
public:
    // Null without a host.
    static TableParser* getSingleton();

    const HelpRecord* getHelp(int32_t id) const;
    void setHelp(int32_t id, HelpRecord record) { m_help[id] = std::move(record); }

    // The skill tables (getMagicTypeByKey, getMagicStudyByKey) come from the pack (tables.h); a
    // test may set a row under a key of its own.
    void setMagicType(uint32_t key, const MagicTypeRecord& record) { magicTypes().set(key, record); }
    void setMagicStudy(uint32_t key, const MagicStudyRecord& record) { magicStudies().set(key, record); }

    // Null when the key has no record.
    const FightCostRecord* getFightCostByKey(uint32_t key) const {
        auto it = m_fightCosts.find(key);
        return it == m_fightCosts.end() ? nullptr : &it->second;
    }
    void setFightCost(uint32_t key, FightCostRecord record) { m_fightCosts[key] = record; }

    // Null when the key has no combo.
    const MonsterComboMagicRecord* getMonsterComboMagic(uint32_t key) const {
        auto it = m_combos.find(key);
        return it == m_combos.end() ? nullptr : &it->second;
    }
    void setMonsterComboMagic(uint32_t key, MonsterComboMagicRecord record) { m_combos[key] = record; }

    // The formula table (getFormulaTypeByKey) comes from the pack; a test may set a row under a
    // key of its own.
    void setFormula(uint32_t key, const FormulaTypeRecord& record) { formulas().set(key, record); }

private:
    std::map<uint32_t, FightCostRecord> m_fightCosts;
    std::map<uint32_t, MonsterComboMagicRecord> m_combos;
    std::map<int32_t, HelpRecord> m_help;
};
