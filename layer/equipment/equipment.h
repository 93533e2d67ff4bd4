// Equipment workshop: what other subsystems call. The workshop window 7022 with its pages and the
// suit window 9204 (equipmentstrengthen.h and the files beside it), the making window 8007
// (equipt_make_screen.h) and the older strengthen window 8008 (equipt_strength_screen.h).
#pragma once

#include "host/kit/node.h"

#include <cstdint>
#include <memory>
#include <optional>

// ---- openers; none tests an unlock gate (the callers test UNLOCK_TYPE_EQUIP_STRENGTHEN)
// Opens the workshop window 7022 for a role (nothing: the hero) unless it is open; closes the busy
// indicator.
void Equipmentstrengthen_showEquipmentstrengthenWnd(std::optional<uint32_t> role = std::nullopt);
// Opens it for a role and scrolls the strengthen page's role list to that role's panel.
void Equipmentstrengthen_showPlayEquipWnd(uint32_t role);
// Opens it for a role on the gem page, whose list (and every list after it, until the close)
// scrolls to that role's panel.
void Equipmentstrengthen_showPlayEquipWndEx(uint32_t role);
// m_multipage of Equipmentstrengthen: the window's page control (0 strengthen, 1 gems, 2 marks,
// 3 stars) while the window is open, null otherwise. Its selectPageWithIndex goes through the
// page gates as a touch on a tab does.
std::shared_ptr<ZUMultiPage> Equipmentstrengthen_getMultiPage();

// ---- strengthening
// A one-key strengthen of a worn piece as the workshop counts it: the money it takes, the level it
// ends at, the quality steps on the way and the levels gained (at most ten; up to the hero's level).
struct FastCost {
    int64_t money = 0;
    int level = 0;
    int steps = 0;
    int gained = 0;
};
// getMoneyFastCost of the bag item; nothing for an item the bag does not hold.
std::optional<FastCost> Equipmentstrengthen_getMoneyFastCost(uint32_t itemId);

// ---- suits
// The suit star of a role (0 to 3: the highest star all six of its worn pieces have reached) and
// how many of its pieces have the star after it (0 at the top), over the workshop's list of worn
// equipment (empty while the window is closed); nothing without a role.
struct SuitStar {
    int star = 0;
    int count = 0;
};
std::optional<SuitStar> Equipmentstrengthen_getSuitStar(std::optional<uint32_t> roleId);
// The highest star, 3.
int Equipmentstrengthen_getMaxStar();

// ---- called by the money prompts
// Re-arms the workshop's once-only money prompt.
void Equips_setmoney_true();

// ---- called by the defeat guidance
// Asks the strengthenable equipment of all roles: _MSG_MATERIALMADE
// EQUIPMADE_EQUIPSTRENGTHEN_ALL_ROLE_ITEMS, u32 0, busy indicator; the host hands the replies to
// the older strengthen window 8008, which they fill and open.
void sendOpenMsg_EquiptStrengthScreen();

// ---- the making window 8007
// Opens it on the treasure road for a board's slot: the formula type, the board's layer (1 to 5),
// the slot's picture and whether the board is the heavenly one; nothing while 8007 is open. Its
// make buttons hand the make back to the board (treasure.h) and close the window.
void open_EquiptMakeScreenEx(uint32_t idFormulaType, int ucLayer, uint32_t icon, bool isTianbao = false);
// The material the making window last led the player to a stage for, and how many pieces of it
// are missing: nothing until a material is pressed after the window opened (and after it closed),
// (0, 0) after a press that found nothing missing. The sweep window presets its count from it.
struct NeedMaterial {
    uint32_t itemType = 0;
    uint32_t count = 0;
    bool operator==(const NeedMaterial&) const = default;
};
std::optional<NeedMaterial> EquipMake_getNeedMaterialInfo();
void EquipMake_setNeedMaterialInfo(uint32_t itemType, uint32_t count);

// ---- read by the pointer guides: the workshop's pages while they are built, null otherwise
// m_pPage and m_pDragNode of Equipmentstrengthen1: the strengthen page's role list box (its first
// panel's slot 1 is "0-4") and right panel (its strengthen button is "9").
NodePtr Equipmentstrengthen1_getPage();
NodePtr Equipmentstrengthen1_getDragNode();
// m_pDragNode of EquipmentGemPlug (the gem panel; hole 1's inlay button "11") and of EquipmentMark
// (the mark panel; the mark button "14").
NodePtr EquipmentGemPlug_getDragNode();
NodePtr EquipmentMark_getDragNode();

