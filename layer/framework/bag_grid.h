// The drag-and-drop bag grid of the fate-grid and soul-jade windows: a table box of 200 x 240
// design units centred in its panel (5 above the centre), four columns of 50 and four rows of 57,
// each cell holding a 44-unit cell button; an empty cell's button holds a drag node.
#pragma once

#include "host/kit/node.h"

#include <memory>

namespace bag_grid {

inline constexpr int kRows = 4;
inline constexpr int kColumns = 4;
inline constexpr int kCells = kRows * kColumns;

struct Look {
    int boxTag;          // the table box, on the panel
    int buttonTag;       // a cell's button, on its cell
    double buttonRaise;  // the button's lift above the cell's centre, design units
    // True: a cell gets no button while either cell image does not resolve; false: the button is
    // made without the missing image.
    bool buttonNeedsImages;
};

// Empties the panel and builds the grid in it.
void build(ZUNode& panel, const Look& look);

// Empties the cell buttons of a grid's table (cells tagged 0 to 15) and gives each a drag node of
// its size under dragTag, reporting to onDragEnd.
void clear(ZUTable& table, int buttonTag, int dragTag, const DragEndHandler& onDragEnd);

}  // namespace bag_grid
