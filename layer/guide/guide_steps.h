// The step lists of the pointer guides: each builder gives the list a guide starts with, one
// control per step (paths in guide_paths.h). A few entries are computed when the list is built,
// from the bag (a gift's, gem's or stone's bag cell) or from the world-events window; an item not
// in the bag leaves its entry out, so the later entries move up by one (the mark guide puts "0"
// in its place instead).
//
// Also the step setters and clearings that the porcelain, boat and treasure-hunt screens call,
// and the runner of the porcelain and boat guides. The builders GuidePoint_create... and the step
// setters are declared in layer/guide/guide.h.
#pragma once

#include "layer/guide/guide.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct BagItem;

inline constexpr uint32_t kLevelOneGift = 3461000140u;
inline constexpr uint32_t kRuby = 3900110001u;
inline constexpr uint32_t kOldInlayChest = 3461000141u;
inline constexpr uint32_t kRuneStones[] = {3801100000u, 3801200000u, 3801300000u,
                                           3801400000u, 3801500000u, 3801600000u};

// The bag cell of a bag place: page place / 16, cell place mod 16.
std::string GuidePoint_bagCellPath(int place);
// The first rune stone in the bag, in the listed order; null when none is.
const BagItem* GuidePoint_findRuneStone();

// ---- the runner of the porcelain and boat guides (registered for 25 and 26 at load): the
// activity button and the pop-up entry pass by themselves, the window's steps wait for the
// step setters above, and the close button's hand ends the guide.
void GuidePoint_Knock();
void GuidePoint_Ship();
