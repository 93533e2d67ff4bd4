// Mount management: what other subsystems call. Each function reaches its module through the
// running layer and does nothing (or gives the neutral value) while that module is not loaded.
//
// Modules: Mounts (the mount window 11011 and the rules of mount steps, levels and colours,
// mount_window.h), Mounts1 (its information page 0, info_page.h), Mounts2 (the advance page 1,
// advance_page.h), Mounts3 (the equipment page 2 and the one-key sell window 11013,
// equipment_page.h), Mounts4 (the skill page 3 and the mount's skill list, skill_page.h) and
// Mounts5 (the wash and transfer window 11012 with its result popup 11014, wash_window.h). The one
// face of layer/mount/; it includes only host/ and layer/framework/ headers.
//
// The mount screens register no reply handler: their _MSG_MATERIALMADE replies reach them through
// the one handler of that type (recWinsInfo, layer/wing/), which reads the 16-bit sub-action and
// hands the stream, positioned after it, to the page's recvMsg with the sub-action; the skill list
// comes as host sub-messages of _MSG_MAGICINFO (host/net/routing.h).
#pragma once

#include "host/net/stream.h"

#include <cstdint>
#include <optional>

// ---- sub-actions of _MSG_MATERIALMADE (16 bits) that the mount pages send and read
inline constexpr uint32_t EQUIPMADE_HORSE_INFO = 112;                // reply: mount information (nothing read)
inline constexpr uint32_t EQUIPMADE_HORSE_ADVANCE_INFO = 113;        // request u32 0; reply stWeaponsUpgrade
inline constexpr uint32_t EQUIPMADE_HORSE_ADVANCE = 114;             // request: u32 0, u8 auto-buy flag
inline constexpr uint32_t EQUIPMADE_HORSE_ADVANCE_SUCCESS = 115;     // reply: u32 progress, u32 needed, u32 combo
inline constexpr uint32_t EQUIPMADE_HORSE_WASH = 116;                // request: u32 worn, u32 bag piece, u32 line;
                                                                     // reply: u32 result line, u32 recovery price
inline constexpr uint32_t EQUIPMADE_HORSE_CANCEL_WASH = 117;         // request: u32 worn piece
inline constexpr uint32_t EQUIPMADE_HORSE_EXCHANGE = 118;            // request: u32 worn, u32 bag piece; reply: nothing
inline constexpr uint32_t EQUIPMADE_HORSE_OPEN_WASH_VIEW = 119;      // request: u32 worn piece; reply: u32 cost
inline constexpr uint32_t EQUIPMADE_HORSE_OPEN_EXCHANGE_VIEW = 120;  // request: u32 worn piece; reply: u32 cost
inline constexpr uint32_t EQUIPMADE_HORSE_AWARD_MAGIC = 121;         // reply: an advance awarded a skill
inline constexpr uint32_t EQUIPMADE_HORSE_SHOW_FORCE = 122;          // reply: u32 mount power
inline constexpr uint32_t EQUIPMADE_HORSE_ATTR_INFO = 126;           // request u32 0; reply stWeaponsBaseAttr

// The step and the level within it of a mount level, a mount-equipment level or a mount-skill
// level: 20 levels to a step.
struct MountStep {
    int64_t step = 0;
    int64_t level = 0;
    bool operator==(const MountStep&) const = default;
};

namespace Mounts {
// The mount window's entry: asks the mount skills, then the mount attributes (_MSG_MATERIALMADE
// EQUIPMADE_HORSE_ATTR_INFO, u32 0) with the busy indicator; the attribute reply opens window 11011.
void reqWndMsg();
// The step and level of a mount-skill id (skill type x 1000 + level) or of a bare skill level:
// nothing or 0 gives 0, 0; otherwise the level is id mod 1000.
MountStep getSkillLevById(std::optional<int64_t> id);
}  // namespace Mounts

namespace Mounts1 {
// isNeedLoop of the mount information module: while true the pointer-guide loop drives the mount
// guide's runner (true from the module's initialisation; false while the module is not loaded).
bool isNeedLoop();
// The mount guide's runner turns the loop off once it placed its first pointer.
void setNeedLoop(bool on);
// Replies 112 and 126 (126 stores the attributes and opens the window).
void recvMsg(ZUDataTransStream& stream, uint32_t subAction);
}  // namespace Mounts1

namespace Mounts2 {
// Replies 113, 115 and 122 of the advance page.
void recvMsg(ZUDataTransStream& stream, uint32_t subAction);
}  // namespace Mounts2

namespace Mounts3 {
// Replies 119 and 120: the cost of the wash or transfer view, which opens window 11012.
void recvMsg(ZUDataTransStream& stream, uint32_t subAction);
}  // namespace Mounts3

namespace Mounts4 {
// Asks the mount's skill list (_MSG_MAGICINFO SCRIPT_MAGICTYPE_QUERY_MAGIC_HOESE, u32 0) with the
// busy indicator.
void sendSkillReq();
}  // namespace Mounts4

namespace Mounts5 {
// Replies 116 (the wash result) and 118 (the transfer done).
void recvMsg(ZUDataTransStream& stream, uint32_t subAction);
}  // namespace Mounts5
