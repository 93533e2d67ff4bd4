/*
 * Turns soul-jade replies into records and holds the rules the jade screens share. The readers
 * take the fields strictly in wire order, stop filling lists once the stream runs short, and
 * report that only at the end, so a record is usable only after true. The other functions are free
 * of state: they convert the lock flags to and from a decimal word, classify a jade type by its
 * number range, and grade an attribute line from two fixed tables.
 */
#include "layer/souljade/soul_jade_protocol.h"

#include "host/sys/text.h"
#include "layer/framework/game_values.h"

#include <algorithm>

namespace {

stSoulAttrInfo readLine(ZUDataTransStream& s) {
    stSoulAttrInfo line;
    line.nAttrType = s.readInt();
    line.nAttrData = s.readSignedInt();
    line.nAttrDataMin = s.readSignedInt();
    line.nAttrDataMax = s.readSignedInt();
    return line;
}

// The 16-bit form of a line used by the batch reply. The casts restore the sign of the three data
// fields: 0xFFFF becomes -1.
stSoulAttrInfo readShortLine(ZUDataTransStream& s) {
    stSoulAttrInfo line;
    line.nAttrType = s.readShort();
    line.nAttrData = static_cast<int16_t>(s.readShort());
    line.nAttrDataMin = static_cast<int16_t>(s.readShort());
    line.nAttrDataMax = static_cast<int16_t>(s.readShort());
    return line;
}

// Stopping on a short stream keeps a large count in a truncated body from adding line after line
// of nothing. The line being read at that moment is still appended, but the caller then returns
// false.
void readLines(ZUDataTransStream& s, int count, std::vector<stSoulAttrInfo>& out) {
    out.clear();
    for (int i = 0; i < count && !s.isShort(); ++i) out.push_back(readLine(s));
}

// A count of 0 still makes readLines consume one whole line, so the body must carry it for the
// fields behind it to be read from the right place.
int atLeastOne(uint32_t count) { return count < 1 ? 1 : static_cast<int>(count); }

}  // namespace

bool readInfo1(ZUDataTransStream& s, tMsg_Info1& out) {
    out = {};
    out.idItem = s.readInt();
    out.idItemtype = s.readInt();
    out.ucAmount = atLeastOne(s.readByte());
    readLines(s, out.ucAmount, out.stSoul);
    out.flagenum = s.readInt();
    out.hunyunum = s.readSignedInt();
    out.ucNewAmount = 0;
    return !s.isShort();
}

// Both counts stand before both lists, so neither list can be read until the two bytes are taken.
bool readInfoTwo(ZUDataTransStream& s, tMsg_Info1& out) {
    out = {};
    out.idItem = s.readInt();
    out.idItemtype = s.readInt();
    out.ucAmount = atLeastOne(s.readByte());
    out.ucNewAmount = atLeastOne(s.readByte());
    readLines(s, out.ucAmount, out.stSoul);
    readLines(s, out.ucNewAmount, out.stnewSoul);
    out.flagenum = s.readInt();
    out.hunyunum = s.readSignedInt();
    return !s.isShort();
}

// Here each entry has a count of its own and 0 is kept, giving an entry without lines.
bool readPiliang(ZUDataTransStream& s, tMsg_Info1_piliang& out) {
    out = {};
    out.idItem = s.readInt();
    out.idItemtype = s.readInt();
    for (tMsg_Info1_PLdata& entry : out.stSoul) {
        entry.times = s.readInt();
        entry.ucAmount = static_cast<int>(s.readByte());
        readLines(s, entry.ucAmount, entry.stPLSoul);
    }
    out.flagenum = s.readInt();
    return !s.isShort();
}

bool readMassInfo(ZUDataTransStream& s, tMsg_mass_info& out) {
    out = {};
    out.ucBatchTimes = static_cast<int>(s.readByte());
    out.ucAttrAmount = static_cast<int>(s.readByte());
    out.idItem = s.readInt();
    out.idItemType = s.readInt();
    out.dwEmoney = s.readInt();
    out.dwCurrency3 = s.readInt();
    // One count serves all six groups, which follow one another on the wire, each with its lines
    // together.
    for (tMsg_PLdata_Info1& group : out.new_stSoul)
        for (int i = 0; i < out.ucAttrAmount && !s.isShort(); ++i) group.stPLSoul.push_back(readShortLine(s));
    return !s.isShort();
}

bool readInfo2(ZUDataTransStream& s, tMsg_Info2& out) {
    out.dwData = s.readInt();
    return !s.isShort();
}

LockFlags decodeLockWord(uint32_t word) {
    if (word == 0) return {1, 1, 1, 1};
    LockFlags flags{};
    for (int i = 0; i < kSoulJadeAttrLines; ++i) {
        flags[i] = static_cast<int>(word % 10);
        word /= 10;
    }
    return flags;
}

uint32_t encodeLockWord(const LockFlags& flags) {
    uint32_t word = 0;
    for (int i = kSoulJadeAttrLines - 1; i >= 0; --i) word = word * 10 + static_cast<uint32_t>(flags[i]);
    return word;
}

int lockSum(const LockFlags& flags) {
    int sum = 0;
    for (int f : flags) sum += f;
    return sum;
}

// 1902000003 gives 3. Orange types give 0, which the grading accepts as a valid level; the upper
// bound 1904000000 gives 1000000, which it does not.
int64_t soulJadeLevelIndex(uint32_t t) {
    if (t >= PRIMARY_SOULJADE && t < INTERMEDIATE_SOULJADE) return t - PRIMARY_SOULJADE;
    if (t >= INTERMEDIATE_SOULJADE && t < ADVANCED_SOULJADE) return t - INTERMEDIATE_SOULJADE;
    if (t >= ADVANCED_SOULJADE && t <= UPPER_SOULJADE) return t - ADVANCED_SOULJADE;
    return 0;
}

// Both ends matter: 1904000000 and 1910000000 themselves give -1, while everything above the
// latter gives 4.
int soulJadeQualityMark(uint32_t t) {
    if (t >= PRIMARY_SOULJADE && t < INTERMEDIATE_SOULJADE) return 0;
    if (t >= INTERMEDIATE_SOULJADE && t < ADVANCED_SOULJADE) return 1;
    if (t >= ADVANCED_SOULJADE && t < UPPER_SOULJADE) return 2;
    if (t > ORANGE_SOULJADE_BASE) return 4;
    return -1;
}

int soulJadeLevelMark(uint32_t t) {
    // Indexed by the offset from 1910000010. The last two marks are out of numerical order on
    // purpose of the mapping, so the table must not be sorted.
    constexpr int kOrangeMarks[] = {7, 8, 9, 10, 12, 11};
    for (uint32_t base : {PRIMARY_SOULJADE, INTERMEDIATE_SOULJADE, ADVANCED_SOULJADE})
        if (t >= base && t <= base + 5) return static_cast<int>(t - base) + 1;
    if (t >= ORANGE_SOULJADE_BASE + 10 && t <= ORANGE_SOULJADE_BASE + 15) return kOrangeMarks[t - ORANGE_SOULJADE_BASE - 10];
    return 0;
}

// Any mode other than 1 counts as general. General runs from 1900000000 to 1903000005, orange from
// 1910000010 to 1919999999.
bool isShownInMode(uint32_t t, int mode) {
    if (mode == 1) return t > 1910000009u && t < 1920000000u;
    return t > 1899999999u && t < 1903000006u;
}

namespace {

// Attribute types graded by the same limits. Unused places in `types` are 0; t1 to t3 are the
// first values of grades 2, 3 and 4.
struct Family {
    uint32_t types[4];
    int64_t t1, t2, t3;
};
constexpr Family kFamilies[] = {
    {{4923, 4211, 4571, 4581}, 201, 451, 850},
    {{4111, 4963, 0, 0}, 501, 901, 1700},
    {{2021, 2011, 0, 0}, 141, 316, 595},
    {{4981, 4811, 0, 0}, 101, 226, 425},
    {{4551, 0, 0, 0}, 4001, 9001, 17000},
};

struct AttrName {
    uint32_t type;
    const char* key;
};
// Every type in kFamilies needs an entry here too, or its line would show a value without a name.
constexpr AttrName kNames[] = {
    {4923, "str8131"}, {4211, "str5075"}, {4571, "str9175"}, {4581, "str9178"}, {4111, "str5074"}, {4963, "str3097"},
    {2021, "str8128"}, {2011, "str8127"}, {4981, "str0402"}, {4811, "str0403"}, {4551, "str5069"},
};
constexpr const char* kGradeCodes[] = {"", "*3", "*8", "*7", "*6"};

}  // namespace

std::pair<std::string, int> SoulJade5_analysisSoulJade(uint32_t typeId, int64_t value, int64_t levelIndex) {
    const Family* family = nullptr;
    for (const Family& f : kFamilies)
        if (typeId != 0 && std::find(std::begin(f.types), std::end(f.types), typeId) != std::end(f.types)) family = &f;
    if (!family) return {" ", 0};
    if (levelIndex < 0 || levelIndex > 5) return {"0", 0};
    // A value equal to a limit belongs to the higher grade: type 2021 with 141 is not below 141
    // but below 316, so it gets grade 2 and the text starts with "*8".
    const int grade = value < family->t1 ? 1 : value < family->t2 ? 2 : value < family->t3 ? 3 : 4;
    std::string name;
    for (const AttrName& n : kNames)
        if (n.type == typeId) name = L(n.key);
    return {std::string(kGradeCodes[grade]) + name + "+" + std::to_string(value) + "*a", grade};
}
