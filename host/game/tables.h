// The host's data tables read from the resource pack: one JSON file per table,
// resources/tables/<name>.json (docs/tables.md gives the format). TableParser
// (host/game/table_parser.h) answers their lookups; tests and scenarios may also set rows.
//
// A table maps a 32-bit key to a record. Each record type lists its fields once (tables.cpp),
// name by name; the one reader takes every table through that list. A lookup of a key the table
// lacks gives null.
//
// To add a table: its record struct here, a PackTable member and its getter in PackTables, and
// its field list and file name in tables.cpp.
#pragma once

#include "host/game/bag.h"

#include <algorithm>
#include <array>
#include <deque>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Resources;

// The item table (file "item"): one row per item type.
struct ItemInfoRecord {
    uint32_t id = 0;  // the item type id, the key
    std::string name;
    uint32_t icon = 0;
    std::string description;
    uint32_t data1 = 0;
    uint32_t price = 0;
    uint32_t emoney = 0;
    uint32_t monopoly = 0;
    int32_t need_level = 0;
    uint32_t idPath = 0;  // the stage where the item drops; 0 none
    uint32_t effect_type_1 = 0, effect_param_1 = 0;
    uint32_t effect_type_2 = 0, effect_param_2 = 0;
    uint32_t effect_type_3 = 0, effect_param_3 = 0;
    // The effects an item of this type carries (what the scratch item takes from it).
    std::vector<ItemEffect> effects;
};

// The star table (file "equipment_star"): the rows of equipment stars; key star x 10000 + slot,
// plus 10 for quality-10 items.
struct EquipmentStarRecord {
    uint32_t id = 0;
    uint32_t star = 0;
    uint32_t parts = 0;      // the slot served
    uint32_t leveltype = 0;  // the quality asked for
    uint32_t level = 0;      // the strengthen level asked for
    uint32_t money = 0;
    uint32_t itemtypeid = 0;  // the material
    uint32_t num = 0;         // materials asked for
    uint32_t attrtype_1 = 0;
    int32_t attrdata_1 = 0;
    uint32_t attrtype_2 = 0;
    int32_t attrdata_2 = 0;
};

// The mark (tally) table (file "tally"): one row per mark level, the level its key.
struct TallyRecord {
    uint32_t id = 0;
    uint32_t nNeedExp = 0;
    uint32_t nNeedMoney = 0;
    uint32_t nAddNum = 0;
};

// The equipment addition table (file "equip_addition"): suit attributes, key 6000000 + the suit
// star. An attribute the row does not give stays unset.
struct EquipAdditionRecord {
    uint32_t id = 0;
    std::optional<uint32_t> addition_type_1, addition_type_2, addition_type_3, addition_type_4;
    std::optional<int32_t> addition_param_1, addition_param_2, addition_param_3, addition_param_4;
};

// The fate-grid level table (file "eud_lev_exp"): key 6000 + a level, the experience of that level.
struct LevelExpRecord {
    uint32_t id = 0;
    uint32_t exp = 0;
};

// The special-goods table (file "special_goods"): goods sold for a currency, by row number 1, 2 ...
// `type` names the shop (405 the fate-grid shop), `cost` the price, `itemtype_id` the good.
struct SpecialGoodsRecord {
    uint32_t id = 0;  // the row number
    uint32_t type = 0;
    uint32_t cost = 0;
    uint32_t itemtype_id = 0;
};

// The skill-type table (file "magic_type"): one row per skill at one level, keyed by the skill id,
// skill type x 1000 + level.
struct MagicTypeRecord {
    uint32_t id = 0;           // 0: no such skill
    int32_t position = 0;      // the skill's slot, from 1
    uint32_t type = 0;         // the skill kind the battle tables name skills by
    int32_t use_mp = 0;
    int32_t cool_down = 0;     // milliseconds
    int32_t costTime = 0;      // cast time, milliseconds
    int32_t level = 0;
    std::string name{};
    std::string description{};  // marked-up text
    uint32_t faction_photo = 0;  // icon number: "Skill/<number>.png"
};

// The skill-study table (file "magic_study"): what reaching a skill level costs, keyed by the skill
// id of that level.
struct MagicStudyRecord {
    uint32_t id = 0;  // 0: no study record
    uint32_t money = 0;
    uint32_t godexp = 0;  // battle honour
    int32_t need_level = 0;
};

// The formula table (file "formula_type"): what a formula makes and of what, keyed by the
// formula type. A material slot whose type is 0 is empty.
struct FormulaTypeRecord {
    uint32_t id = 0;
    std::string name;          // shown for a treasure slot
    uint32_t production1 = 0;  // the item type made; 0 none
    uint32_t material1 = 0, material2 = 0, material3 = 0, material4 = 0, material5 = 0, material6 = 0;
    uint32_t material_num1 = 0, material_num2 = 0, material_num3 = 0, material_num4 = 0, material_num5 = 0,
             material_num6 = 0;
    uint32_t cost_money = 0;
};

// The stage template table (file "instance_template"): one row per instance stage, keyed by the
// stage id. `type` is the instance kind (1 story, 2 elite, 3 demon), `nGroup` the stage's map
// group.
struct InstanceTemplateRecord {
    uint32_t id = 0;
    uint32_t type = 0;
    uint32_t nGroup = 0;
    std::string name{};
};

// The mount attribute ranges (file "mount_attr_range"): the lower bounds of an attribute's colour
// grades on mount equipment, keyed by level bucket x 10000 + attribute type code.
struct MountsAttrRangeRecord {
    uint32_t id = 0;
    int32_t green_min = 0;
    int32_t blue_min = 0;
    int32_t purple_min = 0;
    int32_t yellow_min = 0;
};

// The suit table (file "suit"): the six member types of a suit and the bonuses granted when 2 to 6
// members are worn, keyed by the suit key.
struct SuitRecord {
    uint32_t id = 0;
    uint32_t itemtype1 = 0, itemtype2 = 0, itemtype3 = 0, itemtype4 = 0, itemtype5 = 0, itemtype6 = 0;
    uint32_t attr2 = 0, attr3 = 0, attr4 = 0, attr5 = 0, attr6 = 0;
    int32_t data2 = 0, data3 = 0, data4 = 0, data5 = 0, data6 = 0;
};

// A slot of a layered treasure board (files "treasure_formula", "mystical_formula",
// "tianbao_formula"): keyed by the board's number for a layer and a position.
struct TreasureFormulaRecord {
    uint32_t id = 0;
    uint32_t scrollId = 0;  // the formula type that makes the slot
    uint32_t photoId = 0;   // the slot's picture: "item/<photoId>.jpg"
};

// A line bonus of a layered treasure board (files "treasure_effect", "mystical_effect",
// "tianbao_effect"): keyed by the board's number for a layer and a line.
struct TreasureEffectRecord {
    uint32_t id = 0;
    std::string attribute{};  // the attribute's name
    uint32_t price = 0;       // the bonus
};

// The smelting-material table (file "smeltmaterial"): the bag items the elite weapon's smelting
// takes, keyed by item type id; `itemtype_id` above 0 marks a material, `addenergy` the energy of
// one piece.
struct SmeltmaterialRecord {
    uint32_t id = 0;
    uint32_t itemtype_id = 0;
    uint32_t addenergy = 0;
};

// The goods table (file "goods"): the general mall's gold goods, keyed by 110001 up. `type` is the
// goods type (11, 12, 13 the mall's gold tabs); `itemtype` the good's item type id, which the
// table gives as a signed 32-bit number (intToUint gives the id).
struct GoodsRecord {
    uint32_t id = 0;
    uint32_t type = 0;
    int32_t itemtype = 0;
};

// A signed 32-bit number the host's tables give for an unsigned id, as that id.
inline uint32_t intToUint(int64_t v) { return static_cast<uint32_t>(v); }

template <class Record>
class PackTable {
public:
    // The keys are searched in one sorted array of their own, so that a lookup reads a few cache
    // lines of keys and then its one row; the rows never move once added. A table may stand over
    // the rows of the pack's file that other hosts share (`share`): a row set here is this
    // table's own and comes before a shared row of its key.
    const Record* find(uint32_t key) const {
        if (!m_keys.empty())
            if (const Record* own = findOwn(key)) return own;
        return m_shared ? m_shared->findOwn(key) : nullptr;
    }
    // A row under its own id, or under a key of its own.
    void set(const Record& row) { set(row.id, row); }
    void set(uint32_t key, const Record& row) {
        auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key, [](const Key& k, uint32_t v) { return k.key < v; });
        if (it != m_keys.end() && it->key == key) {
            (*m_rows)[it->row] = row;
            return;
        }
        if (!m_rows) m_rows.emplace();
        m_keys.insert(it, Key{key, m_rows->size()});
        m_rows->push_back(row);
    }
    void clear() {
        m_keys.clear();
        m_rows.reset();
        m_shared.reset();
    }
    size_t size() const {
        if (!m_shared) return m_keys.size();
        size_t n = m_shared->m_keys.size();
        for (const Key& k : m_keys)
            if (!m_shared->findOwn(k.key)) ++n;
        return n;
    }
    // Takes rows read from the pack, which other hosts may share (read only), as if each were set
    // now: they come before the rows the table held of their keys.
    void share(std::shared_ptr<const PackTable> rows) {
        if (m_shared || !m_keys.empty()) {
            PackTable held;
            if (m_shared)
                for (const Key& k : m_shared->m_keys)
                    if (!findOwn(k.key) && !rows->findOwn(k.key)) held.set(k.key, (*m_shared->m_rows)[k.row]);
            for (const Key& k : m_keys)
                if (!rows->findOwn(k.key)) held.set(k.key, (*m_rows)[k.row]);
            m_keys = std::move(held.m_keys);
            m_rows = std::move(held.m_rows);
        }
        m_shared = std::move(rows);
    }

private:
    struct Key {
        uint32_t key;
        size_t row;
    };
    const Record* findOwn(uint32_t key) const {
        auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key, [](const Key& k, uint32_t v) { return k.key < v; });
        return it == m_keys.end() || it->key != key ? nullptr : &(*m_rows)[it->row];
    }
    std::vector<Key> m_keys;   // by key
    std::optional<std::deque<Record>> m_rows;  // in the order added (made with the first)
    std::shared_ptr<const PackTable> m_shared;
};

class PackTables {
public:
    const ItemInfoRecord* getItemInfoByKey(uint32_t key) const { return loaded(0, m_items).find(key); }
    const EquipmentStarRecord* getEquipmentStarByKey(uint32_t key) const { return loaded(1, m_stars).find(key); }
    const TallyRecord* getTallyByKey(uint32_t key) const { return loaded(2, m_tallies).find(key); }
    const EquipAdditionRecord* getEquipAdditionByKey(uint32_t key) const { return loaded(3, m_additions).find(key); }
    const LevelExpRecord* getEudLevExp(uint32_t key) const { return loaded(4, m_levelExps).find(key); }
    const SpecialGoodsRecord* getSpecialGoods(uint32_t row) const { return loaded(5, m_specialGoods).find(row); }
    const MagicTypeRecord* getMagicTypeByKey(uint32_t key) const { return loaded(6, m_magicTypes).find(key); }
    const MagicStudyRecord* getMagicStudyByKey(uint32_t key) const { return loaded(7, m_magicStudies).find(key); }
    const FormulaTypeRecord* getFormulaTypeByKey(uint32_t key) const { return loaded(10, m_formulas).find(key); }
    const InstanceTemplateRecord* getInstanceTemplate(uint32_t stageId) const { return loaded(11, m_instanceTemplates).find(stageId); }
    const MountsAttrRangeRecord* getMountsAttrRangeByKey(uint32_t key) const { return loaded(8, m_mountRanges).find(key); }
    const SuitRecord* getSuitKey(uint32_t key) const { return loaded(9, m_suits).find(key); }
    // The three layered treasure boards: the treasure-making board, the secret treasure and the
    // heavenly board.
    const TreasureFormulaRecord* getTreasureFormula(uint32_t key) const { return loaded(12, m_treasureFormulas).find(key); }
    const TreasureEffectRecord* getTreasureEffect(uint32_t key) const { return loaded(13, m_treasureEffects).find(key); }
    const TreasureFormulaRecord* getMysticalFormulaByKey(uint32_t key) const { return loaded(14, m_mysticalFormulas).find(key); }
    const TreasureEffectRecord* getMysticalEffectByKey(uint32_t key) const { return loaded(15, m_mysticalEffects).find(key); }
    const TreasureFormulaRecord* getTianBaoFormula(uint32_t key) const { return loaded(16, m_tianBaoFormulas).find(key); }
    const TreasureEffectRecord* getTianBaoEffect(uint32_t key) const { return loaded(17, m_tianBaoEffects).find(key); }
    const SmeltmaterialRecord* getSmeltmaterialByKey(uint32_t key) const { return loaded(18, m_smeltMaterials).find(key); }
    const GoodsRecord* getGoods(uint32_t key) const { return loaded(19, m_goods).find(key); }

    PackTable<ItemInfoRecord>& items() { return loaded(0, m_items); }
    PackTable<EquipmentStarRecord>& stars() { return loaded(1, m_stars); }
    PackTable<TallyRecord>& tallies() { return loaded(2, m_tallies); }
    PackTable<EquipAdditionRecord>& additions() { return loaded(3, m_additions); }
    PackTable<LevelExpRecord>& levelExps() { return loaded(4, m_levelExps); }
    PackTable<SpecialGoodsRecord>& specialGoods() { return loaded(5, m_specialGoods); }
    PackTable<MagicTypeRecord>& magicTypes() { return loaded(6, m_magicTypes); }
    PackTable<MagicStudyRecord>& magicStudies() { return loaded(7, m_magicStudies); }
    PackTable<FormulaTypeRecord>& formulas() { return loaded(10, m_formulas); }
    PackTable<InstanceTemplateRecord>& instanceTemplates() { return loaded(11, m_instanceTemplates); }
    PackTable<MountsAttrRangeRecord>& mountRanges() { return loaded(8, m_mountRanges); }
    PackTable<SuitRecord>& suits() { return loaded(9, m_suits); }
    PackTable<TreasureFormulaRecord>& treasureFormulas() { return loaded(12, m_treasureFormulas); }
    PackTable<TreasureEffectRecord>& treasureEffects() { return loaded(13, m_treasureEffects); }
    PackTable<TreasureFormulaRecord>& mysticalFormulas() { return loaded(14, m_mysticalFormulas); }
    PackTable<TreasureEffectRecord>& mysticalEffects() { return loaded(15, m_mysticalEffects); }
    PackTable<TreasureFormulaRecord>& tianBaoFormulas() { return loaded(16, m_tianBaoFormulas); }
    PackTable<TreasureEffectRecord>& tianBaoEffects() { return loaded(17, m_tianBaoEffects); }
    PackTable<SmeltmaterialRecord>& smeltMaterials() { return loaded(18, m_smeltMaterials); }
    PackTable<GoodsRecord>& goods() { return loaded(19, m_goods); }

    // Takes the pack's table files as the source of the tables: each is read when its table is first
    // asked for (a missing file leaves its table as it was, and is traced once). A file that is not
    // a list of rows, and a row that cannot be read, is left out and traced then. The pack must
    // outlive the tables.
    void loadFrom(const Resources& pack);
    // Reads every table of the pack now; gives the number of rows read.
    size_t loadAll();
    // Reads one table from its JSON text, by its file name; false for an unknown name or a text
    // that is not a list of rows (bad rows are left out and traced).
    bool loadTable(const std::string& name, const std::string& json, size_t* rowsRead = nullptr);

    static constexpr size_t kTableCount = 20;

private:
    // The table, read from the pack first when it has not been.
    template <class T>
    T& loaded(size_t which, T& table) const {
        if (!m_loaded[which]) loadLazily(which);
        return table;
    }
    void loadLazily(size_t which) const;
    // Reads the table from the pack (once for the hosts on it); gives the rows read.
    size_t loadShared(size_t which) const;
    // Calls f with the table of index `which`.
    template <class F>
    void withTable(size_t which, F&& f) const;

    const Resources* m_pack = nullptr;
    mutable std::array<bool, kTableCount> m_loaded{};
    mutable PackTable<ItemInfoRecord> m_items;
    mutable PackTable<EquipmentStarRecord> m_stars;
    mutable PackTable<TallyRecord> m_tallies;
    mutable PackTable<EquipAdditionRecord> m_additions;
    mutable PackTable<LevelExpRecord> m_levelExps;
    mutable PackTable<SpecialGoodsRecord> m_specialGoods;
    mutable PackTable<MagicTypeRecord> m_magicTypes;
    mutable PackTable<MagicStudyRecord> m_magicStudies;
    mutable PackTable<FormulaTypeRecord> m_formulas;
    mutable PackTable<InstanceTemplateRecord> m_instanceTemplates;
    mutable PackTable<MountsAttrRangeRecord> m_mountRanges;
    mutable PackTable<SuitRecord> m_suits;
    mutable PackTable<TreasureFormulaRecord> m_treasureFormulas, m_mysticalFormulas, m_tianBaoFormulas;
    mutable PackTable<TreasureEffectRecord> m_treasureEffects, m_mysticalEffects, m_tianBaoEffects;
    mutable PackTable<SmeltmaterialRecord> m_smeltMaterials;
    mutable PackTable<GoodsRecord> m_goods;
};
