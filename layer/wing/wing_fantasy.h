// Module `wings1_huanhua` (class WingFantasy): the one handler of _MSG_WINGSFANTASY replies, which
// the wing-fantasy album (sub-actions 1 to 6) and the elite weapon (7 to 15) share. The album is
// not opened in this client: its list parts are kept, and its last parts end in the notice
// "str6301". The elite weapon's replies end in the same notice while the closed-feature switch is
// set (as it is from load); with the switch clear they go to the elite weapon's handler.
//
// List part (1, 2), past the u16 sub-action: u32 level, u32 progress, u32 progress to the next
// level, u32 bonus, u32 next bonus (tenths of a per cent), u8 count, then count records of seven
// u32 (stWingsFantasy). A collection part (5, 6) starts with u32 item type and u32 value added. A
// count above 100 stops the part after its count.
#pragma once

#include "host/net/stream.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <optional>
#include <vector>

inline constexpr uint32_t WINGFANTASYTYPE_SENDINFO_BEGIN = 1;
inline constexpr uint32_t WINGFANTASYTYPE_SENDINFO_END = 2;
inline constexpr uint32_t WINGFANTASYTYPE_SENDINFO_UPDATA = 3;
inline constexpr uint32_t WINGFANTASYTYPE_SENDINFO_EQUIP = 4;
inline constexpr uint32_t WINGFANTASYTYPE_COLLECT_BEGIN = 5;
inline constexpr uint32_t WINGFANTASYTYPE_COLLECT_END = 6;
inline constexpr uint32_t WINGFANTASYTYPE_ELITEWEAPONSINFO = 7;
inline constexpr uint32_t WINGFANTASYTYPE_SMELTEND = 15;
inline constexpr uint32_t kFantasyListCap = 100;

struct stWingsFantasy {
    uint32_t idWingsFantasy = 0;
    uint32_t nCurNum = 0;
    uint32_t nMaxNum = 0;
    uint32_t idPhoto = 0;
    uint32_t idLookFace = 0;
    uint32_t dwAddition = 0;
    uint32_t dwAddPlan = 0;
    static stWingsFantasy initWithStream(ZUDataTransStream* s);
};

// The stored list's order: true when a's id is below b's.
bool wings1_huanhua_SortComp(const stWingsFantasy& a, const stWingsFantasy& b);

class WingFantasy : public Module {
public:
    void load() override;
    void processChargeMsg();

    // The closed-feature switch of the elite weapon's replies.
    bool m_eliteWeaponClosed = true;

    std::optional<std::vector<stWingsFantasy>> m_huanhuaMsg;
    std::optional<uint32_t> m_nWingsFantasyLev, m_dwCurPlan, m_dwMaxPlan, m_dwCurAddition, m_dwNextAddition;
    std::optional<uint32_t> m_idItemType, m_dwAddPlan;

private:
    // Reads a list part; false when it was dropped (cut short or over the cap).
    bool readPart(ZUDataTransStream& s);
};

void wings1_huanhua_processChargeMsg();
