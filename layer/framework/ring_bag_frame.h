// The ring-and-bag window that the soul jades (window 4201) and the fate grids (window 6004)
// share: on the left the slots one role wears (0 the hero, n the partner at position n - 1 of
// the hero's partner list) on a board, with the role's arrows above it; on the right the bag
// panel holding the drag-and-drop grid of sixteen cells (layer/framework/bag_grid.h), over a
// backdrop whose size is the bag's drop area. Each window keeps its own tags, pictures, slot
// places, locks and requests; what both build and look up alike is here.
//
// Where the parts stand, in design units (the window is 480 x 320): the board at 15, 35 and the
// bag panel at 250, 35, both 220 x 250; the role arrows, 24 x 24, at y 285, the previous one at
// x 40; a slot's frame, 44 x 44, holding the slot's image, 40 x 40, at 2, 2.
#pragma once

#include "host/game/bag.h"
#include "host/game/partners.h"
#include "host/kit/layout.h"
#include "host/kit/node.h"
#include "host/kit/table_box.h"
#include "layer/framework/bag_grid.h"
#include "layer/framework/layer.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ring_bag_frame {

// What tells one window's bag from the other's.
struct Bag {
    int panelTag;         // the bag panel, on the window
    int backdropTag;      // the node whose size is the drop area, on the window
    bag_grid::Look grid;  // the grid built in the panel
    int emptyDragTag;     // a cell's drag node while the cell holds nothing
};

// ---- building

// The board under the slots; null (nothing added) when its picture does not resolve.
std::shared_ptr<ZUImage> addBoard(ZUNode& wnd, const char* image, int tag);
// The bag panel: a line-framed drag node that does not drag.
std::shared_ptr<ZUDragNode> addBagPanel(ZUNode& wnd, int tag);
// The previous-role arrow "img/new00048.png" at x 40 and the next-role arrow "img/new00047.png"
// at x `nextX`.
void addRoleArrows(ZUNode& wnd, int previousTag, int nextTag, double nextX);
// A slot: the frame "img/new00254.png" at a design point, holding the slot's image. A picture
// that does not resolve is left out (the image too, without its frame).
struct Slot {
    std::shared_ptr<ZUImage> frame, image;
};
Slot addSlot(ZUNode& parent, int frameTag, ZUPoint at, const char* image, int imageTag);

// ---- the bag of the open window (nothing while it is closed)

// Builds the grid in the bag panel, then empties it.
void buildBag(const Screen& screen, const Bag& bag, const DragEndHandler& onDragEnd);
// Empties the cells, each with a fresh drag node reporting to onDragEnd.
void clearBag(const Screen& screen, const Bag& bag, const DragEndHandler& onDragEnd);
// The grid's table.
std::shared_ptr<ZUTable> bagTable(const Screen& screen, const Bag& bag);
// The drag node of cell k while the cell holds nothing; null for no such cell or a filled one.
NodePtr emptyCellDrag(const ZUTable& table, int cell, const Bag& bag);

// Where a drag that ended at a screen point lands: the point in the bag panel's own space, and
// whether it falls on the backdrop's area (edges included).
struct Drop {
    ZUPoint inPanel;
    bool onBag;
};
std::optional<Drop> dropAt(const Screen& screen, const Bag& bag, double x, double y);
// The cell (0-15, row by row from the top left) under a point of the bag panel's space, the
// panel cut from its lower-left corner into bands of 55 design units; the bands past the grid's
// four count as its last row or column. With a reach, a point left of or below the corner, or
// `reach` bands or more off it, is under no cell; without one, such a point counts as over the
// nearest cell.
std::optional<int> cellUnder(ZUPoint inPanel, std::optional<int> reach);

// ---- icons in the cells and slots

// The icon centred on its holder.
void addCentred(ZUNode& holder, const NodePtr& icon, int z = 0, int tag = -1);
// An invisible button of the icon's size over it, tagged `tag` on both.
std::shared_ptr<ZUButton> addTouchOver(ZUNode& icon, int tag, int z, ClickHandler onPress);

// ---- roles

// The partner a role names; null for the hero, or a role past the partner list.
const PartnerInfo* partnerOf(int role);
// The owner id of a role's requests: the partner's, else the hero's (0 without a hero).
uint32_t ownerOf(int role);
// The item is worn by the role's character.
bool wornBy(int role, const BagItem& item);
// The role's name; nothing without a hero (or its record), or for a role naming nobody.
std::optional<std::string> roleName(int role);
// The role before or after, within the hero and the partner list; nothing at either end.
std::optional<int> previousRole(int role);
std::optional<int> nextRole(int role);

// The item the host holds with the id; null without one.
const BagItem* bagItem(std::optional<uint32_t> id);

}  // namespace ring_bag_frame
