// The step lists of the pointer guides: each builder gives the list a guide starts with, one
// control per step (paths in guide_paths.h). A few entries are computed when the list is built,
// from the bag (a gift's, gem's or stone's bag cell) or from the world-events window; an item not
// in the bag leaves its entry out, so the later entries move up by one (the mark guide puts "0"
// in its place instead).
//
// Also the step setters and clearings that the porcelain, boat and treasure-hunt screens call,
// and the runner of the porcelain and boat guides.
#pragma once

#include "layer/guide/guide_point.h"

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

guide_point::GuideStepList GuidePoint_createNewPlayer();     // 1
guide_point::GuideStepList GuidePoint_createSkill();         // 2
guide_point::GuideStepList GuidePoint_createAward();         // 3, below the battle node
guide_point::GuideStepList GuidePoint_createSevenDay();      // 4 (nothing starts it)
guide_point::GuideStepList GuidePoint_creaInlayrong();       // 6
guide_point::GuideStepList GuidePoint_creaInlayrength();     // 7
guide_point::GuideStepList GuidePoint_createChallenge();     // 8
guide_point::GuideStepList GuidePoint_createReward();        // 9
guide_point::GuideStepList GuidePoint_createFirstRech();     // 10 (nothing starts it)
guide_point::GuideStepList GuidePoint_createSalary();        // 11
guide_point::GuideStepList GuidePoint_createFirstRech1();    // 12 (nothing starts it)
guide_point::GuideStepList GuidePoint_createBlowRecruit();   // 14
guide_point::GuideStepList GuidePoint_createGoods(std::optional<uint32_t> itemType);  // 15; empty without a type
guide_point::GuideStepList GuidePoint_createTree();          // 16
guide_point::GuideStepList GuidePoint_createSports();        // 17
guide_point::GuideStepList GuidePoint_createInlay1();        // 18
guide_point::GuideStepList GuidePoint_createInlay();         // 18, the older list (nothing starts it)
guide_point::GuideStepList GuidePoint_createMark();          // 19
guide_point::GuideStepList GuidePoint_CreateEscort();        // 20
guide_point::GuideStepList GuidePoint_createHorse();         // 21
guide_point::GuideStepList GuidePoint_createmojiang();       // 22, with the world-events row kept now
guide_point::GuideStepList GuidePoint_createchengh();        // 23
guide_point::GuideStepList GuidePoint_createHunt();          // 24
guide_point::GuideStepList GuidePoint_createKnock();         // 25
guide_point::GuideStepList GuidePoint_createShip();          // 26
guide_point::GuideStepList GuidePoint_createCut();           // 27

// ---- step setters and clearings of the event screens
// Porcelain (25) and boats (26): 1 sets step 3 from any step; 2 moves step 3 to 4.
void GuidePoint_Knock_addtep(int flag);
void GuidePoint_Ship_addtep(int flag);
// Treasure hunt (24): 1 sets step 3 from any step; 2 to 5 move steps 3 to 6 on by one each.
void GuidePoint_Hunt_addtep(int flag);
// End their guide when it is active and past step 0.
void GuidePoint_Knock_clear();
void GuidePoint_Ship_clear();
void GuidePoint_Hunt_clear();

// ---- the runner of the porcelain and boat guides (registered for 25 and 26 at load): the
// activity button and the pop-up entry pass by themselves, the window's steps wait for the
// step setters above, and the close button's hand ends the guide.
void GuidePoint_Knock();
void GuidePoint_Ship();
