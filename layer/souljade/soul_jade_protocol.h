// The soul-jade protocol (_MSG_ITEM_SOUL, 16-bit sub-action first) and what every soul-jade
// screen shares: the jade bands and marks, the level index and the attribute grading.
//
// _MSG_ITEM_SOUL bodies after the sub-action (B 8-bit, S 16-bit, I 32-bit):
//   1  ATTR_INFO        request I item id; reply tMsg_Info1
//   2  ACTIVATE_ATTR    request B 0, I line (0-3), I item id
//   3  CHANGE_ATTR      request B 0, I item id, I flag x4 (line 1 first), I cost type; reply tMsg_Info_two
//   4  DECOMPOSE        request I 1, I item id
//   5  DECOMPOSE_INFO   request nothing; reply tMsg_Info2 (I divine-jade balance)
//   6  SAVE_ATTR        request I item id
//   7  CANCEL           request I item id
//   8  MORE_CHANGE_ATTR request B 0, I item id, I flag x4, I 0; reply tMsg_Info1_piliang
//   9  SAVE_MORE_ATTR   request I item id, I result 1-5
//   10 MORE_CANCEL      request I item id
//   11 BATCH            request B 0, I item id, I lock-flag word; reply tMsg_mass_info
//   12 BATCH_SAVE       request B result 1-5; reply without a body
// The lock-flag word carries the four flags as decimal digits, line 1 in the units (1 free, 0
// locked); a word of 0 from the server means all four free.
#pragma once

#include "host/net/stream.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

inline constexpr uint32_t ENUE_ITEM_SOUL_ATTR_INFO = 1;
inline constexpr uint32_t ENUE_ITEM_SOUL_ACTIVATE_ATTR = 2;
inline constexpr uint32_t ENUE_ITEM_SOUL_CHANGE_ATTR = 3;
inline constexpr uint32_t ENUE_ITEM_SOUL_DECOMPOSE = 4;
inline constexpr uint32_t ENUE_ITEM_SOUL_DECOMPOSE_INFO = 5;
inline constexpr uint32_t ENUE_ITEM_SOUL_SAVE_ATTR = 6;
inline constexpr uint32_t ENUE_ITEM_SOUL_CANCEL = 7;
inline constexpr uint32_t ENUE_ITEM_SOUL_MORE_CHANGE_ATTR = 8;
inline constexpr uint32_t ENUM_ITEM_SOUL_SAVE_MORE_ATTR = 9;
inline constexpr uint32_t ENUM_ITEM_SOUL_MORE_CANCEL = 10;
inline constexpr uint32_t ENUM_ITEM_SOUL_BATCH = 11;
inline constexpr uint32_t ENUM_ITEM_SOUL_BATCH_SAVE = 12;

// _MSG_ITEM sub-actions of the jade bags (wear, take off and move are shared: commands.h)
inline constexpr uint32_t ITEMACT_TIDYUP_SOUL = 194;
inline constexpr uint32_t ITEMACT_TIDYUP_ORANGESOUL = 203;

// ---- bands, places and positions
inline constexpr uint32_t PRIMARY_SOULJADE = 1901000000u;
inline constexpr uint32_t INTERMEDIATE_SOULJADE = 1902000000u;
inline constexpr uint32_t ADVANCED_SOULJADE = 1903000000u;
inline constexpr uint32_t UPPER_SOULJADE = 1904000000u;
inline constexpr uint32_t ORANGE_SOULJADE_BASE = 1910000000u;
inline constexpr int SOULJADE_BEGINPLACE = 550;
inline constexpr int ORANGE_SOULJADE_BEGINPLACE = 575;
inline constexpr int SOULJADE_SOUL_BEGIN = 71;
inline constexpr int SOULJADE_SOUL_END = 76;
inline constexpr int SOULJADE_ORANGE_SOUL_BEGIN = 77;
inline constexpr int SOULJADE_ORANGE_SOUL_END = 82;
inline constexpr int kSoulJadeBagCells = 16;
inline constexpr int kSoulJadeAttrLines = 4;  // lines a jade can have, and lock flags
inline constexpr int kSoulJadeResults = 6;    // entries of a multi-result and a batch reply

using LockFlags = std::array<int, kSoulJadeAttrLines>;

// ---- records

struct stSoulAttrInfo {
    uint32_t nAttrType = 0;  // 0: the line is not open
    int32_t nAttrData = 0;
    int32_t nAttrDataMin = 0;
    int32_t nAttrDataMax = 0;
};

// The notices keep records of the same names (tMsg_Info1, tMsg_Info2); these live in their own
// namespace so that the two are distinct types.
namespace souljade {

// Replies 1 (ucNewAmount 0) and 3. The counts are what the server sent, raised to 1; the lists
// hold what was read of them.
struct tMsg_Info1 {
    uint32_t idItem = 0;
    uint32_t idItemtype = 0;
    int ucAmount = 1;
    int ucNewAmount = 0;
    std::vector<stSoulAttrInfo> stSoul;
    std::vector<stSoulAttrInfo> stnewSoul;
    uint32_t flagenum = 0;
    int64_t hunyunum = 0;
};

struct tMsg_Info1_PLdata {
    uint32_t times = 0;
    int ucAmount = 0;
    std::vector<stSoulAttrInfo> stPLSoul;
};

struct tMsg_Info1_piliang {
    uint32_t idItem = 0;
    uint32_t idItemtype = 0;
    std::array<tMsg_Info1_PLdata, kSoulJadeResults> stSoul;
    uint32_t flagenum = 0;
};

struct tMsg_PLdata_Info1 {
    std::vector<stSoulAttrInfo> stPLSoul;  // 16-bit fields on the wire
};

struct tMsg_mass_info {
    int ucBatchTimes = 0;
    int ucAttrAmount = 0;
    uint32_t idItem = 0;
    uint32_t idItemType = 0;
    uint32_t dwEmoney = 0;
    uint32_t dwCurrency3 = 0;
    std::array<tMsg_PLdata_Info1, kSoulJadeResults> new_stSoul;
};

struct tMsg_Info2 {
    uint32_t dwData = 0;
};

}  // namespace souljade

using souljade::tMsg_Info1;
using souljade::tMsg_Info1_PLdata;
using souljade::tMsg_Info1_piliang;
using souljade::tMsg_PLdata_Info1;
using souljade::tMsg_mass_info;
using souljade::tMsg_Info2;

// Readers; each gives false for a body cut short, and its caller then drops the reply whole.
bool readInfo1(ZUDataTransStream& s, tMsg_Info1& out);     // reply 1
bool readInfoTwo(ZUDataTransStream& s, tMsg_Info1& out);   // reply 3
bool readPiliang(ZUDataTransStream& s, tMsg_Info1_piliang& out);
bool readMassInfo(ZUDataTransStream& s, tMsg_mass_info& out);
bool readInfo2(ZUDataTransStream& s, tMsg_Info2& out);

// The lock-flag word as flags (line 1 first); 0 gives all four free, digits above the thousands
// are ignored.
LockFlags decodeLockWord(uint32_t word);
uint32_t encodeLockWord(const LockFlags& flags);
int lockSum(const LockFlags& flags);

// ---- jades

// The level index of a jade type: its offset in the primary, intermediate or advanced band (the
// advanced band includes its upper bound); 0 for any other type.
int64_t soulJadeLevelIndex(uint32_t type);
// The quality mark of an icon frame and name colour: 0, 1, 2 for the general bands, 4 above
// 1910000000; -1 for none.
int soulJadeQualityMark(uint32_t type);
// The level mark that gates wearing: band offset + 1 for general jades, 7 to 12 for the orange
// types 1910000010 to 1910000015 (1910000014 is 12, 1910000015 is 11); 0 for any other type.
int soulJadeLevelMark(uint32_t type);
// Which mode shows a type: 0 general, 1 orange.
bool isShownInMode(uint32_t type, int mode);

// SoulJade5_analysisSoulJade: the marked-up line of an attribute and its grade (0 none, 1-4).
std::pair<std::string, int> SoulJade5_analysisSoulJade(uint32_t typeId, int64_t value, int64_t levelIndex);
