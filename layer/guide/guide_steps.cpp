/*
 * Turns tag paths into the ordered step lists that pointer guides walk through, and moves the
 * porcelain, boat and treasure-hunt guides along those lists. A builder copies fixed paths into a
 * list, and a few of them work out one entry from the bag or the world-events row at the moment of
 * the call. A running guide's record holds its list and the index of the current step. The step
 * setters, the clearings and the runner share that record and look it up again by guide type on
 * each call. The runner passes steps 0 and 1 by itself, and later steps wait for the setters.
 */
#include "layer/guide/guide_steps.h"

#include "host/game/state.h"
#include "layer/event/event.h"
#include "layer/guide/guide_paths.h"
#include "layer/guide/guide_point.h"

#include <initializer_list>
#include <string_view>

namespace gp = guide_path;

namespace {

// The order of the paths becomes the step index, so adding or removing a path renumbers the steps
// after it. Each view is copied into a string of its own, so the list does not depend on the
// storage behind the arguments.
guide_point::GuideStepList steps(std::initializer_list<std::string_view> paths) {
    guide_point::GuideStepList list;
    list.reserve(paths.size());
    for (std::string_view p : paths) list.push_back({std::string(p)});
    return list;
}

// The bag cell of an item type, when the item is in the bag.
std::optional<std::string> bagCellOf(uint32_t itemType) {
    // A bag that does not exist yet counts the same as a bag without the item: both give no cell.
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const BagItem* item = bag ? bag->getItemByTypeID(itemType) : nullptr;
    if (!item) return std::nullopt;
    return GuidePoint_bagCellPath(item->place);
}

// A list of fixed steps with an item's bag cell at `at` (left out when the item is not in the bag).
guide_point::GuideStepList withBagCell(std::initializer_list<std::string_view> paths, size_t at, uint32_t itemType) {
    // `at` is an index into the fixed paths and must not exceed their number, because the
    // insertion point is computed from it unchecked. With three paths and `at` 1, a found item
    // gives four steps: path 0, the cell, path 1, path 2.
    guide_point::GuideStepList list = steps(paths);
    if (auto cell = bagCellOf(itemType)) list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), {*cell});
    return list;
}

}  // namespace

std::string GuidePoint_bagCellPath(int place) {
    // Places are never negative in the bag; a negative one would make no cell of any page.
    const int p = place < 0 ? 0 : place;
    // Page and cell both count from 0. Place 21 gives 21 / 16 = 1 and 21 % 16 = 5, so the path
    // ends in "-1-5"; place 16 is the first cell of the second page, "-1-0".
    return std::string(gp::kBagTableBox) + "-" + std::to_string(p / gp::kBagCellsPerPage) + "-" +
           std::to_string(p % gp::kBagCellsPerPage);
}

const BagItem* GuidePoint_findRuneStone() {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    if (!bag) return nullptr;
    // The order of kRuneStones decides, not the place in the bag: a stone listed earlier wins even
    // when a later one lies in an earlier cell.
    for (uint32_t stone : kRuneStones)
        if (const BagItem* item = bag->getItemByTypeID(stone)) return item;
    return nullptr;
}

guide_point::GuideStepList GuidePoint_createNewPlayer() {
    // The gift's cell belongs between opening the hero window and the item tip, hence index 1. The
    // list has four steps with the gift and three without it.
    return withBagCell({gp::kHeroButton, gp::kItemTipAction, gp::kItemTipEquip}, 1, kLevelOneGift);
}
guide_point::GuideStepList GuidePoint_createSkill() { return steps({gp::kSkillButton, gp::kRoleSkillCell, gp::kRoleSkillLevelUp}); }
guide_point::GuideStepList GuidePoint_createAward() { return steps({gp::kChestConfirm, gp::kChest, gp::kChestPopupButton}); }
guide_point::GuideStepList GuidePoint_createSevenDay() {
    return steps({gp::kRewardButton, gp::kSevenDayEntry, gp::kSevenDayClaim, gp::kSevenDayClose});
}
guide_point::GuideStepList GuidePoint_creaInlayrong() {
    return steps({gp::kStrengthenButton, gp::kStrengthenCell, gp::kStrengthenSure, gp::kWorkshopWindow});
}
guide_point::GuideStepList GuidePoint_creaInlayrength() { return steps({gp::kStaminaButton}); }
guide_point::GuideStepList GuidePoint_createChallenge() {
    // The fourth entry repeats the third: at that step the runner finds its target another way.
    return steps({gp::kChallengeButton, gp::kChallengeHubArena, gp::kArenaOpponent, gp::kArenaOpponent, gp::kArenaWindow});
}
guide_point::GuideStepList GuidePoint_createReward() { return steps({gp::kRewardButton, gp::kRewardHallOnlineGift}); }
guide_point::GuideStepList GuidePoint_createFirstRech() {
    return steps({gp::kRewardButton, gp::kRewardPopupFirstCharge, gp::kFirstChargeRecharge});
}
guide_point::GuideStepList GuidePoint_createSalary() { return steps({gp::kSalaryButton, gp::kSalaryClaim, gp::kSalaryClose}); }
guide_point::GuideStepList GuidePoint_createFirstRech1() {
    return steps({gp::kRewardButton, gp::kRewardPopupFirstCharge, gp::kFirstChargeClaim, gp::kFirstChargeClose});
}
guide_point::GuideStepList GuidePoint_createBlowRecruit() {
    return steps({gp::kPartnerButton, gp::kPartnerWindowTab, gp::kPartnerRecruit, gp::kPartnerTrain, gp::kPartnerToSide,
                  gp::kPartnerList, gp::kPartnerToFight, gp::kPartnerClose});
}
guide_point::GuideStepList GuidePoint_createGoods(std::optional<uint32_t> itemType) {
    // No item type gives an empty list, while a type that is not in the bag still gives one step,
    // the tip's action button.
    if (!itemType) return {};
    return withBagCell({gp::kItemTipAction}, 0, *itemType);
}
guide_point::GuideStepList GuidePoint_createTree() { return steps({gp::kMoneyButton, gp::kMoneyTreeEnter}); }
guide_point::GuideStepList GuidePoint_createSports() { return steps({gp::kRewardButton, gp::kRewardPopupArenaGift}); }
guide_point::GuideStepList GuidePoint_createInlay1() {
    // With the ruby in the bag the workshop window is step 4, without it step 3, so a fixed step
    // number does not name the same control in both cases.
    return withBagCell({gp::kHeroButton, gp::kItemTipAction, gp::kInlayButton, gp::kWorkshopWindow}, 1, kRuby);
}
guide_point::GuideStepList GuidePoint_createInlay() { return withBagCell({gp::kHeroButton, gp::kItemTipAction}, 1, kOldInlayChest); }
guide_point::GuideStepList GuidePoint_createMark() {
    // The "0" holds index 1 open, so the list has five entries with or without a stone and the
    // later steps keep their numbers. It also guarantees that the assignment to list[1] has an
    // entry to write to.
    guide_point::GuideStepList list = steps({gp::kHeroButton, "0", gp::kItemTipAction, gp::kMarkButton, gp::kWorkshopWindow});
    if (const BagItem* stone = GuidePoint_findRuneStone()) list[1].strlist = GuidePoint_bagCellPath(stone->place);
    return list;
}
guide_point::GuideStepList GuidePoint_CreateEscort() { return steps({gp::kEscortMail, gp::kPointDialogGo, gp::kEscortEnemyList, gp::kEscortRob}); }
guide_point::GuideStepList GuidePoint_createHorse() { return steps({gp::kMountButton, gp::kMountAdvanceTab, gp::kMountPages}); }
guide_point::GuideStepList GuidePoint_createmojiang() {
    // The row number is read once, here, and becomes part of the path text. A row that changes
    // afterwards does not reach a list already built.
    guide_point::GuideStepList list = steps({gp::kWorldActivityButton});
    list.push_back({std::string(gp::kWorldEventRowPrefix) + std::to_string(yanwu2_send_open()) +
                    std::string(gp::kWorldEventRowSuffix)});
    return list;
}
guide_point::GuideStepList GuidePoint_createchengh() { return steps({gp::kRewardButton, gp::kRewardHallTitleTab}); }
guide_point::GuideStepList GuidePoint_createHunt() {
    // The two blank entries name no control; the runner does without them.
    return steps({gp::kActivityButton, gp::kActivityPopupHunt, gp::kHuntOnce, gp::kHuntBag, gp::kHuntTakeAll, " ",
                  gp::kHuntRules, " "});
}
guide_point::GuideStepList GuidePoint_createKnock() {
    return steps({gp::kActivityButton, gp::kActivityPopupKnock, gp::kKnockFirstVase, gp::kKnockRules, gp::kKnockClose});
}
guide_point::GuideStepList GuidePoint_createShip() {
    return steps({gp::kActivityButton, gp::kActivityPopupShip, gp::kShipBorrow, gp::kShipRules, gp::kShipClose});
}
guide_point::GuideStepList GuidePoint_createCut() { return steps({gp::kCutWillToken}); }

// ---- step setters and clearings

namespace {

// Flag 1 jumps to step 3 (the window's first control was used); flag f > 1 moves step f + 1 on,
// up to `lastFlag`.
void setStep(int type, int flag, int lastFlag) {
    // Without a running guide of this type there is no record and the call does nothing, so
    // callers need not check first.
    guide_point::GuideRecord* rec = guide_point::record(type);
    if (!rec) return;
    // Flag 1 sets the step whatever it was, even backwards: from 6 it returns to 3. The other
    // flags count only in their turn: flag 2 moves step 3 to 4 but leaves step 2 alone, so a
    // repeated or early call cannot skip a step.
    if (flag == 1)
        rec->num = 3;
    else if (flag >= 2 && flag <= lastFlag && rec->num == flag + 1)
        ++rec->num;
}

void clearPastFirstStep(int type) {
    // A guide still at step 0 survives the clearing, and so does one with a negative step.
    const guide_point::GuideRecord* rec = guide_point::record(type);
    if (rec && rec->num > 0) guide_point::endGuide(type);
}

// The porcelain and boat guides: the activity button and the pop-up entry pass by themselves,
// the window's steps wait for the step setters, the close button's hand ends the guide.
void runEventGuide(int type) {
    // The negative check has to come before the cast, since a negative step would turn into a huge
    // unsigned index.
    guide_point::GuideRecord* rec = guide_point::record(type);
    if (!rec || rec->num < 0) return;
    const size_t step = static_cast<size_t>(rec->num);
    // When the step cannot be pointed at, the number stays as it is and the next call tries the
    // same step again.
    if (!guide_point::pointAtStep(*rec, step)) return;
    // In a list of five, steps 0 and 1 advance, 2 and 3 stay until a setter moves them, and 4 ends
    // the guide. The record is not touched after endGuide, which removes it.
    if (step + 1 == rec->info.size())
        guide_point::endGuide(type);
    else if (step < 2)
        ++rec->num;
}

}  // namespace

// The last argument must fit the length of the list. Flag 2 leads to step 4, the last of the five
// porcelain or boat entries; for the hunt, flag 5 leads to step 7, the last of its eight.
void GuidePoint_Knock_addtep(int flag) { setStep(GUIDE_TYPE_Knock, flag, 2); }
void GuidePoint_Ship_addtep(int flag) { setStep(GUIDE_TYPE_Ship, flag, 2); }
void GuidePoint_Hunt_addtep(int flag) { setStep(GUIDE_TYPE_Hunt, flag, 5); }
void GuidePoint_Knock_clear() { clearPastFirstStep(GUIDE_TYPE_Knock); }
void GuidePoint_Ship_clear() { clearPastFirstStep(GUIDE_TYPE_Ship); }
void GuidePoint_Hunt_clear() { clearPastFirstStep(GUIDE_TYPE_Hunt); }

void GuidePoint_Knock() { runEventGuide(GUIDE_TYPE_Knock); }
void GuidePoint_Ship() { runEventGuide(GUIDE_TYPE_Ship); }
