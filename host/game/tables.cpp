/*
 * Turns the pack's JSON table files into typed records, driven by one field list per record type.
 * The first lookup of a table goes through loadLazily and loadShared to loadTable, which picks the
 * record type by name; readTable, readRow and the readValue overloads then fill the rows. The
 * hosts on a pack share the parsed rows, and each PackTables lays its own rows over them. A
 * table's index must mean the same table in kTableNames, in withTable and in the getters of
 * tables.h, because m_loaded is indexed by it too. loadFrom names the pack and clears the flags,
 * so it comes before any lookup that needs file rows.
 */
#include "host/game/tables.h"

#include "host/host.h"
#include "host/sys/json_text.h"
#include "host/sys/resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

#include <limits>
#include <span>
#include <type_traits>
#include <string_view>
#include <unordered_set>
#include <variant>

namespace {

using json = nlohmann::json;

// The member types a field list can name. A record field of another type needs an alternative here
// and a readValue overload, or the visit in readRow does not compile.
template <class R>
using Member = std::variant<uint32_t R::*, int32_t R::*, std::string R::*, std::optional<uint32_t> R::*,
                            std::optional<int32_t> R::*, std::vector<ItemEffect> R::*>;

// One field of a record: its name in the row and where it goes.
template <class R>
struct Field {
    // Views a string literal, so it stays valid for the whole run.
    std::string_view name;
    Member<R> member;
};

using R1 = ItemInfoRecord;
// The reader walks this list, not the row's keys: a JSON field with no entry here is passed over
// without a trace, and its member keeps the default.
constexpr Field<R1> kItemFields[] = {
    {"id", &R1::id},
    {"name", &R1::name},
    {"icon", &R1::icon},
    {"description", &R1::description},
    {"data1", &R1::data1},
    {"price", &R1::price},
    {"emoney", &R1::emoney},
    {"monopoly", &R1::monopoly},
    {"need_level", &R1::need_level},
    {"idPath", &R1::idPath},
    {"effect_type_1", &R1::effect_type_1},
    {"effect_param_1", &R1::effect_param_1},
    {"effect_type_2", &R1::effect_type_2},
    {"effect_param_2", &R1::effect_param_2},
    {"effect_type_3", &R1::effect_type_3},
    {"effect_param_3", &R1::effect_param_3},
    {"effects", &R1::effects},
};

using R2 = EquipmentStarRecord;
// The attrdata members are signed and the rest unsigned, so -5 is accepted for attrdata_1 but in
// attrtype_1 it causes the whole row to be left out.
constexpr Field<R2> kStarFields[] = {
    {"id", &R2::id},
    {"star", &R2::star},
    {"parts", &R2::parts},
    {"leveltype", &R2::leveltype},
    {"level", &R2::level},
    {"money", &R2::money},
    {"itemtypeid", &R2::itemtypeid},
    {"num", &R2::num},
    {"attrtype_1", &R2::attrtype_1},
    {"attrdata_1", &R2::attrdata_1},
    {"attrtype_2", &R2::attrtype_2},
    {"attrdata_2", &R2::attrdata_2},
};

using R3 = TallyRecord;
constexpr Field<R3> kTallyFields[] = {
    {"id", &R3::id},
    {"nNeedExp", &R3::nNeedExp},
    {"nNeedMoney", &R3::nNeedMoney},
    {"nAddNum", &R3::nAddNum},
};

using R4 = EquipAdditionRecord;
// Apart from id these members are optional, so a field that is missing or null stays unset and can
// be told from a given 0.
constexpr Field<R4> kAdditionFields[] = {
    {"id", &R4::id},
    {"addition_type_1", &R4::addition_type_1},
    {"addition_type_2", &R4::addition_type_2},
    {"addition_type_3", &R4::addition_type_3},
    {"addition_type_4", &R4::addition_type_4},
    {"addition_param_1", &R4::addition_param_1},
    {"addition_param_2", &R4::addition_param_2},
    {"addition_param_3", &R4::addition_param_3},
    {"addition_param_4", &R4::addition_param_4},
};

using R5 = LevelExpRecord;
constexpr Field<R5> kLevelExpFields[] = {
    {"id", &R5::id},
    {"exp", &R5::exp},
};

using R6 = SpecialGoodsRecord;
constexpr Field<R6> kSpecialGoodsFields[] = {
    {"id", &R6::id},
    {"type", &R6::type},
    {"cost", &R6::cost},
    {"itemtype_id", &R6::itemtype_id},
};

using R17 = GoodsRecord;
// itemtype is read as a signed number, so an id above 2147483647 must be written as its negative
// form: 4294967295 stands in the file as -1, and intToUint turns it back.
constexpr Field<R17> kGoodsFields[] = {
    {"id", &R17::id},
    {"type", &R17::type},
    {"itemtype", &R17::itemtype},
};

using R16 = SmeltmaterialRecord;
constexpr Field<R16> kSmeltmaterialFields[] = {
    {"id", &R16::id},
    {"itemtype_id", &R16::itemtype_id},
    {"addenergy", &R16::addenergy},
};

using R7 = MagicTypeRecord;
constexpr Field<R7> kMagicTypeFields[] = {
    {"id", &R7::id},
    {"position", &R7::position},
    {"type", &R7::type},
    {"use_mp", &R7::use_mp},
    {"cool_down", &R7::cool_down},
    {"costTime", &R7::costTime},
    {"level", &R7::level},
    {"name", &R7::name},
    {"description", &R7::description},
    {"faction_photo", &R7::faction_photo},
};

using R8 = MagicStudyRecord;
constexpr Field<R8> kMagicStudyFields[] = {
    {"id", &R8::id},
    {"money", &R8::money},
    {"godexp", &R8::godexp},
    {"need_level", &R8::need_level},
};

using R9 = MountsAttrRangeRecord;
constexpr Field<R9> kMountRangeFields[] = {
    {"id", &R9::id},
    {"green_min", &R9::green_min},
    {"blue_min", &R9::blue_min},
    {"purple_min", &R9::purple_min},
    {"yellow_min", &R9::yellow_min},
};

using R10 = SuitRecord;
constexpr Field<R10> kSuitFields[] = {
    {"id", &R10::id},
    {"itemtype1", &R10::itemtype1}, {"itemtype2", &R10::itemtype2}, {"itemtype3", &R10::itemtype3},
    {"itemtype4", &R10::itemtype4}, {"itemtype5", &R10::itemtype5}, {"itemtype6", &R10::itemtype6},
    {"attr2", &R10::attr2}, {"attr3", &R10::attr3}, {"attr4", &R10::attr4}, {"attr5", &R10::attr5}, {"attr6", &R10::attr6},
    {"data2", &R10::data2}, {"data3", &R10::data3}, {"data4", &R10::data4}, {"data5", &R10::data5}, {"data6", &R10::data6},
};

using R11 = FormulaTypeRecord;
// A row may omit the slots it does not use: a missing material keeps type 0, which marks the slot
// empty.
constexpr Field<R11> kFormulaFields[] = {
    {"id", &R11::id},
    {"name", &R11::name},
    {"production1", &R11::production1},
    {"material1", &R11::material1},
    {"material2", &R11::material2},
    {"material3", &R11::material3},
    {"material4", &R11::material4},
    {"material5", &R11::material5},
    {"material6", &R11::material6},
    {"material_num1", &R11::material_num1},
    {"material_num2", &R11::material_num2},
    {"material_num3", &R11::material_num3},
    {"material_num4", &R11::material_num4},
    {"material_num5", &R11::material_num5},
    {"material_num6", &R11::material_num6},
    {"cost_money", &R11::cost_money},
};

using R12 = InstanceTemplateRecord;
constexpr Field<R12> kInstanceTemplateFields[] = {
    {"id", &R12::id},
    {"type", &R12::type},
    {"nGroup", &R12::nGroup},
    {"name", &R12::name},
};

using R14 = TreasureFormulaRecord;
// Serves the treasure, mystical and tianbao formula files alike, so a change here alters how all
// three are read.
constexpr Field<R14> kTreasureFormulaFields[] = {
    {"id", &R14::id},
    {"scrollId", &R14::scrollId},
    {"photoId", &R14::photoId},
};

using R15 = TreasureEffectRecord;
// Likewise shared by the three effect files.
constexpr Field<R15> kTreasureEffectFields[] = {
    {"id", &R15::id},
    {"attribute", &R15::attribute},
    {"price", &R15::price},
};

// ---- values; each gives false when the JSON value is not one of its kind

bool readValue(const json& v, uint32_t& out) {
    // True for signed and unsigned integers but not for floats, so 3 is taken and 3.0 is refused.
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        // Tested at 64 bits before narrowing; otherwise 4294967296 would be stored as 0.
        if (u > std::numeric_limits<uint32_t>::max()) return false;
        out = static_cast<uint32_t>(u);
        return true;
    }
    // The JSON parser stores non-negative integers as unsigned, so a number from a file that gets
    // here is negative and is refused below.
    const auto i = v.get<int64_t>();
    if (i < 0 || i > std::numeric_limits<uint32_t>::max()) return false;
    out = static_cast<uint32_t>(i);
    return true;
}

bool readValue(const json& v, int32_t& out) {
    if (!v.is_number_integer()) return false;
    // Must come before the signed read: 18446744073709551615 read as int64_t would turn into -1
    // and pass the range test.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return false;
    const auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(i);
    return true;
}

bool readValue(const json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

// Only optional members accept null; for a plain number or string null is the wrong kind. The
// overload for T has to be declared above this template, since the call inside it does not find
// later ones.
template <class T>
bool readValue(const json& v, std::optional<T>& out) {
    if (v.is_null()) {
        out.reset();
        return true;
    }
    T value{};
    if (!readValue(v, value)) return false;
    out = value;
    return true;
}

// An effect: {"name": ..., "newName": ..., "param": ..., "growth": ...}, each part optional.
bool readValue(const json& v, std::vector<ItemEffect>& out) {
    if (!v.is_array()) return false;
    // Filled apart from out, so a bad element leaves out as it was. One bad effect refuses the
    // whole list, and with it the item's row.
    std::vector<ItemEffect> effects;
    for (const json& e : v) {
        if (!e.is_object()) return false;
        ItemEffect effect;
        // An absent part keeps the default of ItemEffect; a part that is present but of the wrong
        // kind refuses the list.
        if (auto it = e.find("name"); it != e.end() && !readValue(*it, effect.name)) return false;
        if (auto it = e.find("newName"); it != e.end() && !readValue(*it, effect.newName)) return false;
        if (auto it = e.find("param"); it != e.end() && !readValue(*it, effect.param)) return false;
        if (auto it = e.find("growth"); it != e.end() && !readValue(*it, effect.growth)) return false;
        effects.push_back(std::move(effect));
    }
    out = std::move(effects);
    return true;
}

// Reads a row; gives what is wrong with it, or "" when it was read.
template <class R>
std::string readRow(const json& row, std::span<const Field<R>> fields, R& out) {
    if (!row.is_object()) return "not an object";
    // The id is the one required field, because readTable stores the row under it.
    if (!row.contains("id")) return "no id";
    for (const Field<R>& f : fields) {
        auto it = row.find(std::string(f.name));
        if (it == row.end()) continue;
        // The type of the member pointer held in the variant selects the readValue overload, which
        // writes straight into that member of out.
        const bool ok = std::visit([&](auto member) { return readValue(*it, out.*member); }, f.member);
        // Stops at the first bad field with out partly filled, so the caller must drop the record.
        if (!ok) return "field " + std::string(f.name) + " is not of its kind";
    }
    return {};
}

// Gives false only when the JSON is not an array. Bad rows are traced and skipped, so a list of
// nothing but bad rows still gives true, with read left at 0.
template <class R>
bool readTable(PackTable<R>& table, std::span<const Field<R>> fields, const std::string& file, const json& rows,
               size_t& read) {
    if (!rows.is_array()) return false;
    size_t index = 0;
    std::unordered_set<uint32_t> ids;  // of this file's rows: a later row of an id replaces the earlier
    for (const json& row : rows) {
        // Made anew for each row, so a field one row omits cannot keep the value of the row
        // before.
        R record;
        const std::string wrong = readRow(row, fields, record);
        if (wrong.empty()) {
            // Only rows that were read enter ids, so a bad row followed by a good one of the same
            // id is not traced as a duplicate.
            if (!ids.insert(record.id).second)
                hostTrace(file + ": row " + std::to_string(index) + ": id " + std::to_string(record.id) +
                          " given twice; the last row stands");
            table.set(record);
            // Counts rows, not keys: two good rows with id 7 add 2 here but leave one record in
            // the table.
            ++read;
        } else {
            hostTrace(file + ": row " + std::to_string(index) + " left out: " + wrong);
        }
        // Advances for bad rows as well, so the traced number is the row's position in the file,
        // counted from 0.
        ++index;
    }
    return true;
}

// In the order of the tables' indices in tables.h.
constexpr const char* kTableNames[] = {"item",        "equipment_star", "tally",            "equip_addition",
                                       "eud_lev_exp", "special_goods",  "magic_type",       "magic_study",
                                       "mount_attr_range", "suit", "formula_type", "instance_template",
                                       "treasure_formula", "treasure_effect", "mystical_formula",
                                       "mystical_effect", "tianbao_formula", "tianbao_effect", "smeltmaterial", "goods"};

// "item" gives "tables/item.json", which serves as the path in the pack, the name for sharing and
// the prefix of traces.
std::string fileOf(const std::string& name) { return "tables/" + name + ".json"; }

}  // namespace

bool PackTables::loadTable(const std::string& name, const std::string& text, size_t* rowsRead) {
    // A table read by hand is not read again from the pack.
    const auto known = std::find_if(std::begin(kTableNames), std::end(kTableNames), [&](const char* n) { return name == n; });
    if (known == std::end(kTableNames)) return false;
    // Set before the text is parsed, so even a text that fails keeps the pack's file from being
    // read at the next lookup.
    m_loaded[static_cast<size_t>(known - std::begin(kTableNames))] = true;
    const std::string file = fileOf(name);
    std::string error;
    std::vector<DuplicateJsonKey> duplicates;
    const std::optional<json> parsed = parseJsonText(text, error, &duplicates);
    if (!parsed) {
        hostTrace(file + " does not parse: " + error);
        // Zeroed so that a caller adding up counts does not use an old value.
        if (rowsRead) *rowsRead = 0;
        return false;
    }
    // A key repeated inside one object is traced but does not stop the load.
    for (const DuplicateJsonKey& d : duplicates) hostTrace(duplicateKeyLine(file, d));
    const json& rows = *parsed;
    size_t read = 0;
    bool ok = false;
    // Each branch ties a file name to its record type, table and field list. The type is spelled
    // out because it cannot be deduced from an array passed as a span. Rows go into the table on
    // top of those it holds, replacing only equal keys.
    if (name == "item") {
        ok = readTable<R1>(m_items, kItemFields, file, rows, read);
    } else if (name == "equipment_star") {
        ok = readTable<R2>(m_stars, kStarFields, file, rows, read);
    } else if (name == "tally") {
        ok = readTable<R3>(m_tallies, kTallyFields, file, rows, read);
    } else if (name == "equip_addition") {
        ok = readTable<R4>(m_additions, kAdditionFields, file, rows, read);
    } else if (name == "eud_lev_exp") {
        ok = readTable<R5>(m_levelExps, kLevelExpFields, file, rows, read);
    } else if (name == "special_goods") {
        ok = readTable<R6>(m_specialGoods, kSpecialGoodsFields, file, rows, read);
    } else if (name == "magic_type") {
        ok = readTable<R7>(m_magicTypes, kMagicTypeFields, file, rows, read);
    } else if (name == "magic_study") {
        ok = readTable<R8>(m_magicStudies, kMagicStudyFields, file, rows, read);
    } else if (name == "mount_attr_range") {
        ok = readTable<R9>(m_mountRanges, kMountRangeFields, file, rows, read);
    } else if (name == "suit") {
        ok = readTable<R10>(m_suits, kSuitFields, file, rows, read);
    } else if (name == "formula_type") {
        ok = readTable<R11>(m_formulas, kFormulaFields, file, rows, read);
    } else if (name == "instance_template") {
        ok = readTable<R12>(m_instanceTemplates, kInstanceTemplateFields, file, rows, read);
    } else if (name == "treasure_formula") {
        ok = readTable<R14>(m_treasureFormulas, kTreasureFormulaFields, file, rows, read);
    } else if (name == "treasure_effect") {
        ok = readTable<R15>(m_treasureEffects, kTreasureEffectFields, file, rows, read);
    } else if (name == "mystical_formula") {
        ok = readTable<R14>(m_mysticalFormulas, kTreasureFormulaFields, file, rows, read);
    } else if (name == "mystical_effect") {
        ok = readTable<R15>(m_mysticalEffects, kTreasureEffectFields, file, rows, read);
    } else if (name == "tianbao_formula") {
        ok = readTable<R14>(m_tianBaoFormulas, kTreasureFormulaFields, file, rows, read);
    } else if (name == "tianbao_effect") {
        ok = readTable<R15>(m_tianBaoEffects, kTreasureEffectFields, file, rows, read);
    } else if (name == "smeltmaterial") {
        ok = readTable<R16>(m_smeltMaterials, kSmeltmaterialFields, file, rows, read);
    } else if (name == "goods") {
        ok = readTable<R17>(m_goods, kGoodsFields, file, rows, read);
    } else {
        // Every name in kTableNames has a branch above, so this is reached only if a name is added
        // there without one.
        return false;
    }
    if (!ok) hostTrace(file + " is not a list of rows");
    if (rowsRead) *rowsRead = read;
    return ok;
}

// Checks the number of names against kTableCount at compile time, but not their order, which has
// to be kept by hand.
static_assert(std::size(kTableNames) == PackTables::kTableCount);

void PackTables::loadFrom(const Resources& pack) {
    m_pack = &pack;
    // Nothing is read yet; each table is read at its next use. Rows already set remain, but the
    // file's rows then win on equal keys: a table holding 5 and 7, over a file with 7 and 8, ends
    // with its own 5 and the file's 7 and 8.
    m_loaded.fill(false);
}

template <class F>
void PackTables::withTable(size_t which, F&& f) const {
    // f is compiled against every case, so it must accept any PackTable type. The tables are
    // mutable, so f gets a non-const reference although this method is const.
    switch (which) {
        case 0: f(m_items); break;
        case 1: f(m_stars); break;
        case 2: f(m_tallies); break;
        case 3: f(m_additions); break;
        case 4: f(m_levelExps); break;
        case 5: f(m_specialGoods); break;
        case 6: f(m_magicTypes); break;
        case 7: f(m_magicStudies); break;
        case 8: f(m_mountRanges); break;
        case 9: f(m_suits); break;
        case 10: f(m_formulas); break;
        case 11: f(m_instanceTemplates); break;
        case 12: f(m_treasureFormulas); break;
        case 13: f(m_treasureEffects); break;
        case 14: f(m_mysticalFormulas); break;
        case 15: f(m_mysticalEffects); break;
        case 16: f(m_tianBaoFormulas); break;
        case 17: f(m_tianBaoEffects); break;
        case 18: f(m_smeltMaterials); break;
        case 19: f(m_goods); break;
        default: break;
    }
}

namespace {

// A table file read once for the hosts on a pack.
struct SharedTable {
    // Has no pack of its own; loadTable fills it directly from the text.
    PackTables tables;  // that table read, the others empty
    size_t rows = 0;    // the rows read
};

}  // namespace

size_t PackTables::loadShared(size_t which) const {
    const char* name = kTableNames[which];
    const std::string file = fileOf(name);
    // Callers check m_pack first; it must not be null here.
    const Resources& pack = *m_pack;
    const auto read = pack.shared<SharedTable>(file, [&]() -> std::shared_ptr<const SharedTable> {
        const auto text = pack.readNeeded(file, "the table has no rows");
        // Without a text there is nothing to share: the result is null, the table keeps its rows
        // and the count is 0.
        if (!text) return nullptr;
        auto table = std::make_shared<SharedTable>();
        // The result is not needed: a text that fails has been traced and leaves an empty table
        // with 0 rows, and sharing that changes no lookup.
        table->tables.loadTable(name, *text, &table->rows);
        return table;
    });
    if (!read) return 0;
    // The outer call picks this object's table and the inner one the table of the same index in
    // the shared result.
    withTable(which, [&](auto& table) {
        using Table = std::remove_reference_t<decltype(table)>;
        read->tables.withTable(which, [&](auto& rows) {
            // The inner lambda is compiled for every pair of table types, and this test drops the
            // pairs that differ; at run time the equal index makes them match. The pointer passed
            // to share points at the inner table but owns the whole SharedTable, so the rows live
            // as long as a table uses them.
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(rows)>, Table>)
                table.share(std::shared_ptr<const Table>(read, &rows));
        });
    });
    return read->rows;
}

void PackTables::loadLazily(size_t which) const {
    // Set first and whatever the outcome, so a missing file or an absent pack is not tried again
    // at each lookup. A later loadFrom clears the flag.
    m_loaded[which] = true;
    if (m_pack) loadShared(which);
}

// Does not look at m_loaded, so a table already in use is laid over again and the file's rows
// replace those set by hand under the same keys. Files with 3 and 2 good rows give 5; a missing
// file adds 0.
size_t PackTables::loadAll() {
    size_t total = 0;
    for (size_t i = 0; i < kTableCount; ++i) {
        // Marked here as well, so that later lookups do not load the table a second time.
        m_loaded[i] = true;
        if (m_pack) total += loadShared(i);
    }
    return total;
}
