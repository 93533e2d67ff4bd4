// The equipment sub-actions of _MSG_MATERIALMADE (layer/framework/commands.h): the first field
// of every body on that type, 16 bits. The making window 8007 will own these with its module;
// the workshop's strengthen page sends 81 and 105, and the replies of the type go to the one
// handler, recWinsInfo of the wing module.
#pragma once

#include <cstdint>

inline constexpr uint32_t MADE_EQUIP_SCRIPT = 3;                   // make an item from a formula
inline constexpr uint32_t EQUIPMADE_ITEMUP_SUCCESS1 = 41;          // an item's level-up succeeded
inline constexpr uint32_t EQUIPMADE_EQUIPSTRENGTHEN_ITEMS = 80;    // reply: equipment that can be strengthened
inline constexpr uint32_t EQUIPMADE_EQUIPSTRENGTHEN_OK = 81;       // strengthen one item by one level: u32 item id
inline constexpr uint32_t EQUIPMADE_EQUIPSTRENGTHEN_ALL_ROLE_ITEMS = 82;  // every role's (asked with a u32 0)
inline constexpr uint32_t EQUIPMADE_LEVELUP_VIEW = 83;
inline constexpr uint32_t EQUIPMADE_LEVELUP_OK = 84;
inline constexpr uint32_t EQUIPMADE_REEL_VIEW = 86;
inline constexpr uint32_t EQUIPMADE_EMONEY_OK = 88;
inline constexpr uint32_t EQUIPMADE_EQUIPSTRENGTHEN_OK_CAN_STRENGTH_UPDATE = 89;
inline constexpr uint32_t EQUIPMADE_EQUIPSTRENGTHEN_ALL_ITEMS_OVER = 90;
inline constexpr uint32_t EQUIPMADE_EQUIPSTRENGTHEN_UPDATE_ITEMS = 91;
inline constexpr uint32_t EQUIPMADE_EQUIPMENTRECASTING_ITEMS = 92;  // recast templates of an item
inline constexpr uint32_t EQUIPMADE_EQUIPMENTRECASTING_OK = 93;
inline constexpr uint32_t EQUIPMADE_EQUIPMENTRECASTING_OPEN = 94;   // reply: the recastable items
inline constexpr uint32_t EQUIPMADE_EQUIPSTRENGTHEN_SUCCESS = 96;
inline constexpr uint32_t EQUIPMADE_RAPID_STRENGTHEN = 105;  // one-key strengthen: u8 1, u32 item id
