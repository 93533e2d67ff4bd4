// Module `Wings`: the one handler of _MSG_MATERIALMADE replies, recWinsInfo, registered when the
// module loads (the type's number is the framework's constant, so the handler is there whether or
// not the equipment-making module loaded first). The mount screens and the wing tabs register no
// handler of their own for the type.
//
// Every reply, whatever its sub-action, first clears the ingot-limit flag and takes the busy
// indicator down; then the 16-bit sub-action routes it (the stream handed on stands after it):
//   99   a wing refine succeeded: the refine tab's strengthen state goes to 2, after the notice
//        "str21212" when the refined wing stood at level 7 or more
//   100  stWringInfo: the refine-ready flag is set and the record shown on the refine tab
//   103  stWingTransformInfo: shown on the advance tab, unless its wing is the highest (1999000015)
//   104  EQUIPMADE_MODE_SUCCESS: the making window 8007 closes when it is open
//   106  the feather price list, to the making tab
//   107  "str21091"; the ingot-limit flag is set until the next reply
//   112, 126 Mounts1;  113, 115, 122 Mounts2;  119, 120 Mounts3;  116, 118 Mounts5
//   121  the mount skills are asked again
//   123  a wing refine failed: strengthen state 2
//   125  u32 item type, u8 count: the analytics event 13 "<item name>_<count>" from version 350
// Any other sub-action ends there. A record cut short is dropped; nothing is shown for it.
#pragma once

#include "host/net/stream.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <optional>
#include <vector>

inline constexpr uint32_t EQUIPMADE_WINGSTRENGTHEN_SUCCESS = 99;
inline constexpr uint32_t EQUIPMADE_WINGSTRENGTHEN_INFO = 100;   // request: u32 wing id; reply stWringInfo
inline constexpr uint32_t EQUIPMADE_WINGTRANSFORM_INFO = 103;    // request: u32 wing id, u32 data1; reply stWingTransformInfo
inline constexpr uint32_t EQUIPMADE_MODE_SUCCESS = 104;          // an item was made
inline constexpr uint32_t EQUIPMADE_FEATHER_PRICE = 106;         // request: nothing; reply: the price list
inline constexpr uint32_t EQUIPMADE_EMONEY_LIMIT = 107;          // the refine was refused for lack of ingots
inline constexpr uint32_t EQUIPMADE_WINGSTRENGTHEN_FAIL = 123;
inline constexpr uint32_t EQUIPMADE_SDK_INFO = 125;              // reply: u32 item type, u8 refines made

inline constexpr int kMakingWindowTag = 8007;
inline constexpr int ADB_INTENSIFY = 13;             // analytics event of a completed refine
inline constexpr uint32_t kHighestWingType = 1999000015u;
inline constexpr int kStrengthenDone = 2;            // the refine tab's strengthen state after a reply
inline constexpr int kRefineNoticeLevel = 7;
inline constexpr int kSdkInfoVersion = 350;

struct stWingAttr {
    uint32_t nAttrType = 0;
    int32_t nAttrData = 0;
};

// The refine information of one wing (reply 100).
struct stWringInfo {
    int32_t nCurLev = 0;
    int32_t nMaxLev = 0;
    int32_t nRand = 0;  // per mille
    int32_t nCostMoney = 0;
    uint8_t ucMaterialNum = 0;
    uint32_t idMaterialType = 0;
    int32_t nMaterialEmoney = 0;
    std::vector<stWingAttr> next;  // ucAmount entries
    std::vector<stWingAttr> now;   // ucNowAmount entries
    static std::optional<stWringInfo> read(ZUDataTransStream& s);
};

// The advance information of one wing (reply 103).
struct stWingTransformInfo {
    int32_t nCostMoney = 0;
    uint32_t ucMaterialNum = 0;
    uint32_t idMaterialType = 0;
    struct Entry {
        uint32_t nAttrType = 0;
        int32_t nAttrData = 0;
        uint32_t nAttrTypeCur = 0;
        int32_t nAttrDataCur = 0;
    };
    std::vector<Entry> entries;
    static std::optional<stWingTransformInfo> read(ZUDataTransStream& s);
};

class Wings : public Module {
public:
    void load() override;
    void recWinsInfo();

    bool m_huafei_false = false;   // the ingot-limit flag
    bool m_wings1_flage = false;   // the refine-ready flag
    // What the last refine information left in the module.
    int32_t m_material_count = 0;  // ingot price of one unit of material
    uint8_t m_material_need = 0;
    uint32_t m_material_id = 0;
    std::optional<stWringInfo> m_money_falge;

private:
    void route(ZUDataTransStream& s, uint32_t subAction);
};

// ---- the wing window's parts the handler hands on to (placeholders, layer/PENDING.md)
namespace wing_window {
// Shows an information record on the right panel of a tab: 0 refine, 1 advance.
void showInfo(const stWringInfo& info);
void showInfo(const stWingTransformInfo& info);
// The feather price list, read by the making tab (Wings2.recInfo).
void recInfo(ZUDataTransStream& stream);
// The refine tab: its strengthen state (Wings1_setIsCanStrengthen), the level the shown wing had
// at the last press of its action button (wings1_level), the wing page shown (Wings1.getCurIndex).
void setIsCanStrengthen(int state);
int level();
int curIndex();
// The item id of the wing of a 1-based wing page (Wings3.getItemId); 0 when the role wears none.
uint32_t itemId(int page);
}  // namespace wing_window
