// What the fate-grid windows share: the numbers of the fate-grid protocol (_MSG_HUNTER, 16-bit
// sub-action), the kinds of fate grid told apart by their item type id, the colour of a fate
// grid's name, its icon, and the labels drawn under it.
//
// _MSG_HUNTER bodies (after the sub-action):
//   ACTION_HUNT_SHOW            reply   u32 lit-master mask
//   ACTION_HUNT_NORMAL          request u8 flag (0), u8 position (1-5 a master, 6 the ingot awakening)
//   ACTION_HUNT_FAST            request nothing (one-key awakening)
//   ACTION_HUNT_EATFAST         request u8 flag, u32 position; reply u32 item id (not used)
//   ACTION_HUNT_GETSHOW         reply   nothing read
//   ACTION_HUNT_SPLIT           request u32 item id (resolve)
//   ACTION_HUNT_ISFIRST         reply   u32 first-awakening flag
//   ACTION_HUNT_LIMIT_FAST      request nothing (fast awakening)
//   ACTION_HUNT_BATCH_SWALLOW   request u32 target, u32 n, n x (u32 item id, u32 worn position);
//                               reply u32 item id (not used)
//   ACTION_HUNT_GOD_HUNT_ACTIVE request u32 item id; reply u32 attribute flag
// _MSG_ITEM requests of fate grids: ITEMACT_EQUIP (commands.h) u32 item id, u8 position (61 god,
// 51 other), u16 0, u32 owner; ITEMACT_UNEQUIP u32 item id, u8 worn position, u16 400, u32 owner;
// ITEMACT_MOVE u32 item id, u32 0, u8 0, u16 place, u16 place, u32 the hero's id;
// ITEMACT_TMPBAG_PICKUP u32 item id, u8 0 (its reply comes as sub-message
// LuaData_ITEMACT_TMPBAG_PICKUP: u32 item id, u8).
#pragma once

#include "host/game/bag.h"
#include "host/kit/node.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// ---- _MSG_HUNTER sub-actions (7 is not used; 4 is never sent)
inline constexpr uint32_t ACTION_HUNT_SHOW = 0;
inline constexpr uint32_t ACTION_HUNT_NORMAL = 1;
inline constexpr uint32_t ACTION_HUNT_FAST = 2;
inline constexpr uint32_t ACTION_HUNT_EATFAST = 3;
inline constexpr uint32_t ACTION_HUNT_GETFAST = 4;
inline constexpr uint32_t ACTION_HUNT_GETSHOW = 5;
inline constexpr uint32_t ACTION_HUNT_SPLIT = 6;
inline constexpr uint32_t ACTION_HUNT_ISFIRST = 8;
inline constexpr uint32_t ACTION_HUNT_LIMIT_FAST = 9;
inline constexpr uint32_t ACTION_HUNT_BATCH_SWALLOW = 10;
inline constexpr uint32_t ACTION_HUNT_GOD_HUNT_ACTIVE = 11;

// ---- _MSG_ITEM sub-action of the temporary bag
inline constexpr uint32_t ITEMACT_TMPBAG_PICKUP = 59;

// ---- god fate grids
inline constexpr uint32_t GOD_HUNTER_DRAGON = 1811010010u;
inline constexpr uint32_t GOD_HUNTER_TIGER = 1812010010u;
inline constexpr uint32_t GOD_HUNTER_BRID = 1813010010u;
inline constexpr uint32_t GOD_HUNTER_TURTLE = 1814010010u;
inline constexpr uint32_t GOD_HUNTER_BEGIN = 1811010000u;
inline constexpr uint32_t GOD_HUNTER_END = 1861010010u;

// The three god ranges the screens test, each by its own bounds:
// a tap asks for the god tip for 1811010000 to 1861010010, both included;
constexpr bool isGodHunterOfTip(uint32_t type) { return type >= GOD_HUNTER_BEGIN && type <= GOD_HUNTER_END; }
// a wear names position 61, and a batch swallow asks its god question, for the four gods
// (1811010010 to 1814010010, both included);
constexpr bool isGodHunterOfWear(uint32_t type) { return type > GOD_HUNTER_DRAGON - 1 && type < GOD_HUNTER_TURTLE + 1; }
// the shop builds a good's god tip itself strictly between the two bounds.
constexpr bool isGodHunterOfGoodsTip(uint32_t type) { return type > GOD_HUNTER_BEGIN && type < GOD_HUNTER_END; }

// A fate grid shown in the fate-grid window: above the grey ones, experience cards included.
bool isShownHunter(uint32_t type);
bool isHunterExpCard(uint32_t type);

// The last decimal digit of a type id.
constexpr int qualityOf(uint32_t type) { return static_cast<int>(type % 10); }
// The colour of a fate grid's name by its quality digit: 5 green, 6 sky blue, 7 purple, 8 yellow,
// 9 and 0 orange; nothing (the label's own colour) for any other digit.
std::optional<ZUColor> hunterNameColour(uint32_t type);

// "item/<icon>.jpg" (".jp" in the short form), or "img/ItemTemp.png" when that does not resolve;
// "" when neither does.
std::string hunterIconPath(uint32_t iconId, bool shortForm = false);
// The icon as an image of the item icon's size; null when no picture resolves.
std::shared_ptr<ZUImage> newHunterIcon(uint32_t iconId, bool shortForm = false);
// The name label (font size 10, in the quality colour) centred under a node of the given size,
// its centre `below` design units under the node's lower edge.
std::shared_ptr<ZULabel> addHunterNameLabel(ZUNode& parent, ZUSize size, const BagItem& item, double below = 7);
// The level label "lv." + level (font size 9) at the lower right corner of a node of that size.
std::shared_ptr<ZULabel> addHunterLevelLabel(ZUNode& parent, ZUSize size, uint32_t level);

// A number written into a text: no trailing zeros (a quarter of 10 is "2.5", of 100 "25").
std::string plainNumber(double v);

// The text keys of the two attributes of the four gods, in their tips; null for another type.
struct GodLabels {
    uint32_t type;
    const char* first;
    const char* second;
};
const GodLabels* godLabelsOf(uint32_t type);

// The icon path of a tip, "item/<icon>.jpg" when it resolves (no fallback); nothing otherwise.
std::optional<std::string> hunterTipIcon(uint32_t iconId);

// ---- window parts (design units)

// A fate-grid window of 480 x 320 standing on the bottom edge, with the title image.
std::shared_ptr<ZUWindow> newHunterWindow(int tag);
// An image added to parent at a point with a size; null (nothing added) when it does not resolve.
std::shared_ptr<ZUImage> addHunterImage(ZUNode& parent, const char* path, int tag, ZUPoint at, ZUSize size);
// A slot's lock button: a plain image button of 28 x 28 centred in the slot, with an empty title
// (font size 15) on the lock picture.
std::shared_ptr<ZUButton> newHunterLockButton(const ZUNode& slot, int tag);
