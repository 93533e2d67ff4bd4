/*
 * Checks the step lists and the step changes of the pointer guides through the PointerGuideTest
 * fixture. The first tests compare built lists with expected paths, for an empty bag, a filled bag
 * and a kept world-events row. The next ones write a step number straight into a guide's record
 * and check what the setters and clearings make of it. The last test runs the porcelain guide
 * frame by frame, adding controls as the player would bring them up, so that the runner and the
 * setters are seen working together.
 */
#include "layer/guide/guide_point_fixture.h"

#include "layer/guide/guide_paths.h"

#include <string>
#include <vector>

namespace gp = guide_path;
namespace gc = guide_code;

namespace {

using Paths = std::vector<std::string>;

TEST_F(PointerGuideTest, BagCellsArePagesOfSixteenPlaces) {
    EXPECT_EQ(GuidePoint_bagCellPath(5), "2011-9999-2008-2008-1-0-5");
    EXPECT_EQ(GuidePoint_bagCellPath(21), "2011-9999-2008-2008-1-1-5");
    // Place 16 is the boundary: places 0 to 15 fill page 0, so it must open page 1 at cell 0. The
    // negative place below is treated as place 0.
    EXPECT_EQ(GuidePoint_bagCellPath(16), "2011-9999-2008-2008-1-1-0");
    EXPECT_EQ(GuidePoint_bagCellPath(-3), "2011-9999-2008-2008-1-0-0");
}

// Every list as the guides know it, with nothing in the bag and no world-events row kept.
TEST_F(PointerGuideTest, EachListNamesItsControlsByTheirTagPaths) {
    // The builder is held as a plain function pointer without parameters, so
    // GuidePoint_createGoods, which takes an item type, does not fit the table and is checked
    // after the loop.
    struct Case {
        const char* name;
        guide_point::GuideStepList (*build)();
        Paths paths;
    };
    // The paths are written out instead of using the guide_path constants, so a changed constant
    // fails here too. The bag is empty, which is why the two inlay lists have no cell entry and
    // the mark list shows its "0".
    const Case cases[] = {
        {"1 level-1 gift", GuidePoint_createNewPlayer, {"5918-5933-1-1001", "888888-0", "888888-1-1-0"}},
        {"2 skill", GuidePoint_createSkill, {"5918-5936-12-1-17", "2011-1-2-17-0-4-1005", "2011-1-3-9"}},
        {"3 chest", GuidePoint_createAward, {"7025-13", "7025-1000", "7025-7026-2"}},
        {"4 seven-day gift", GuidePoint_createSevenDay,
         {"5918-5932-1010", "11003-1-1-2-25", "7027-1-1-100091", "7027-1-10006"}},
        {"6 strengthen", GuidePoint_creaInlayrong, {"5918-5936-12-1-28", "0-4", "9", "7022"}},
        {"7 stamina", GuidePoint_creaInlayrength, {"5918-5936-20-15"}},
        {"8 arena", GuidePoint_createChallenge,
         {"5918-5932-6", "4427-2-34", "1012-3-21-101-1", "1012-3-21-101-1", "1012"}},
        {"9 reward", GuidePoint_createReward, {"5918-5932-1010", "11003-1-1-2-62"}},
        {"10 first charge", GuidePoint_createFirstRech, {"5918-5932-1010", "5918-5932-1010-5914-51", "4423-1-10013"}},
        {"11 salary", GuidePoint_createSalary, {"5918-5932-1", "9006-10005", "9006-10013"}},
        {"12 first charge paid", GuidePoint_createFirstRech1,
         {"5918-5932-1010", "5918-5932-1010-5914-51", "4423-1-10007", "4423-1-10006"}},
        {"14 recruiting", GuidePoint_createBlowRecruit,
         {"5918-5933-1-32", "7020-1", "7020-1-2-2-3", "6001-1-7-11", "6001-1-14", "7020-10003", "7020-1-1-1-2-7",
          "7020-5918742"}},
        {"16 money tree", GuidePoint_createTree, {"5918-5932-9", "9002-10022-6003-3"}},
        {"17 arena gift", GuidePoint_createSports, {"5918-5932-1010", "5918-5932-1010-5914-64"}},
        {"18 inlay", GuidePoint_createInlay1, {"5918-5933-1-1001", "888888-0", "11", "7022"}},
        {"18 older inlay", GuidePoint_createInlay, {"5918-5933-1-1001", "888888-0"}},
        {"19 mark", GuidePoint_createMark, {"5918-5933-1-1001", "0", "888888-0", "14", "7022"}},
        {"20 escort", GuidePoint_CreateEscort, {"9115", "788889-1", "9110-51", "9112-101"}},
        {"21 mount", GuidePoint_createHorse, {"5918-5933-1-97", "11011-518", "11011-1"}},
        {"22 boss general", GuidePoint_createmojiang, {"5918-5932-19", "50052-525-0-2-32"}},
        {"23 title", GuidePoint_createchengh, {"5918-5932-1010", "11003-2"}},
        {"24 treasure hunt", GuidePoint_createHunt,
         {"5918-5932-10111", "5918-5932-10111-5999-107", "11002-1-500-1-15", "11002-1-500-1-55", "11005-2-15", " ",
          "11002-1-500-1-3-20", " "}},
        {"25 porcelain", GuidePoint_createKnock,
         {"5918-5932-10111", "5918-5932-10111-5999-108", "9005-10002", "9005-10010", "9005-10016"}},
        {"26 boats", GuidePoint_createShip,
         {"5918-5932-10111", "5918-5932-10111-5999-109", "11000-2-12", "11000-2-4", "11000-2-1"}},
        {"27 general-slaying", GuidePoint_createCut, {"5918-5942-2014"}},
    };
    for (const Case& c : cases) {
        Paths got;
        for (const auto& step : c.build()) got.push_back(step.strlist.value_or("<none>"));
        EXPECT_EQ(got, c.paths) << c.name;
    }
    // Place 29 is on page 29 / 16 = 1 in cell 29 % 16 = 13, hence the "-1-13" expected below. The
    // cell comes first because this builder inserts it at index 0.
    putInBag(1, 3461000143u, 29);
    Paths growth;
    for (const auto& step : GuidePoint_createGoods(3461000143u)) growth.push_back(*step.strlist);
    EXPECT_EQ(growth, (Paths{"2011-9999-2008-2008-1-1-13", "888888-0"})) << "15 growth gift";
}

TEST_F(PointerGuideTest, TheListsThatTakeACellFromTheBag) {
    const std::string hero(gp::kHeroButton), tip(gp::kItemTipAction), equip(gp::kItemTipEquip);
    // The level-1 gift's cell is its place within its page, like every other bag cell.
    putInBag(1, kLevelOneGift, 21);
    // Three fixed steps plus the gift's cell make four.
    EXPECT_EQ(GuidePoint_createNewPlayer().size(), 4u);
    EXPECT_EQ(GuidePoint_createNewPlayer()[1].strlist, "2011-9999-2008-2008-1-1-5");
    // Each call of a builder looks into the bag anew, so emptying it is enough to change the next
    // list. The tip button then moves from index 2 to index 1.
    host.bag().clear();
    Paths withoutGift;
    for (const auto& s : GuidePoint_createNewPlayer()) withoutGift.push_back(*s.strlist);
    EXPECT_EQ(withoutGift, (Paths{hero, tip, equip}));

    // Without a stone the mark guide keeps its five entries, the second naming no cell.
    const auto mark = GuidePoint_createMark();
    // This has to be an ASSERT: a shorter list must stop the test before mark[1] is read.
    ASSERT_EQ(mark.size(), 5u);
    EXPECT_EQ(mark[1].strlist, "0");

    // The ruby lies at the same place number as the gift did, so the same cell path is expected;
    // four fixed steps and the cell make five.
    putInBag(2, kRuby, 21);
    EXPECT_EQ(GuidePoint_createInlay1()[1].strlist, "2011-9999-2008-2008-1-1-5");
    EXPECT_EQ(GuidePoint_createInlay1().size(), 5u);
    // The two short results differ: no item type gives no steps at all, while a type missing from
    // the bag still leaves the tip's action button.
    EXPECT_EQ(GuidePoint_createGoods(std::nullopt).size(), 0u);
    EXPECT_EQ(GuidePoint_createGoods(kLevelGifts[0]).size(), 1u);  // the gift is not in the bag
}

TEST_F(PointerGuideTest, TheBossGeneralsListTakesTheRowTheWorldEventsWindowKept) {
    boardWithFourLeadingRows();
    const auto list = GuidePoint_createmojiang();
    ASSERT_EQ(list.size(), 2u);
    // The kept row is the third part of the path, 3 here, where the table of all lists expects 0
    // with no row kept.
    EXPECT_EQ(list[1].strlist, "50052-525-3-2-32");
}

TEST_F(PointerGuideTest, TheEventScreensStepSetters) {
    struct Case {
        void (*setter)(int);
        int type;
        // A guide standing at step `from` receives `flag` and must then stand at step `to`.
        int from, flag, to;
    };
    // The rows cover a jump back (6 with flag 1 gives 3), flags in their turn (3 with flag 2 gives
    // 4), flags out of turn (3 with flag 3 stays 3) and flags above the guide's last one (hunt 7
    // with flag 6, boats 3 with flag 3).
    const Case cases[] = {
        {GuidePoint_Hunt_addtep, GUIDE_TYPE_Hunt, 6, 1, 3},  {GuidePoint_Hunt_addtep, GUIDE_TYPE_Hunt, 3, 3, 3},
        {GuidePoint_Hunt_addtep, GUIDE_TYPE_Hunt, 3, 2, 4},  {GuidePoint_Hunt_addtep, GUIDE_TYPE_Hunt, 4, 3, 5},
        {GuidePoint_Hunt_addtep, GUIDE_TYPE_Hunt, 5, 4, 6},  {GuidePoint_Hunt_addtep, GUIDE_TYPE_Hunt, 6, 5, 7},
        {GuidePoint_Hunt_addtep, GUIDE_TYPE_Hunt, 7, 6, 7},  {GuidePoint_Knock_addtep, GUIDE_TYPE_Knock, 0, 1, 3},
        {GuidePoint_Knock_addtep, GUIDE_TYPE_Knock, 3, 2, 4}, {GuidePoint_Knock_addtep, GUIDE_TYPE_Knock, 2, 2, 2},
        {GuidePoint_Ship_addtep, GUIDE_TYPE_Ship, 1, 1, 3},  {GuidePoint_Ship_addtep, GUIDE_TYPE_Ship, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + ": " + std::to_string(c.from) + " flag " + std::to_string(c.flag));
        // The hunt's list serves all three types because its eight entries cover every step number
        // in the table, up to 7.
        run([&] { guide_point::startGuide(c.type, GuidePoint_createHunt()); });
        // The step is written directly and no frame is run before the check, so any change comes
        // from the setter alone.
        guide_point::record(c.type)->num = c.from;
        c.setter(c.flag);
        EXPECT_EQ(stepOf(c.type), c.to);
        // Each case takes its guide down again, so the next one starts afresh and the final check
        // can expect no active guide.
        run([] { GuidePoint_FreeAllData(); });
    }
    GuidePoint_Ship_addtep(1);  // no boat guide: nothing
    EXPECT_TRUE(activeTypes().empty());
}

TEST_F(PointerGuideTest, TheEventGuidesClearOnlyPastTheirFirstStep) {
    // The unary plus turns each lambda into a function pointer. Without it the three pairs would
    // have different types and could not stand in one braced list.
    for (auto [clear, type] : {std::pair{+[] { GuidePoint_Ship_clear(); }, GUIDE_TYPE_Ship},
                               std::pair{+[] { GuidePoint_Knock_clear(); }, GUIDE_TYPE_Knock},
                               std::pair{+[] { GuidePoint_Hunt_clear(); }, GUIDE_TYPE_Hunt}}) {
        SCOPED_TRACE(type);
        // The init capture gives the lambda its own copy of the structured binding.
        run([type = type] { guide_point::startGuide(type, GuidePoint_createShip()); });
        run(clear);
        // Step 0 is left alone; from step 1 on, the same call removes the record, and the loop
        // stops because no other guide is running.
        EXPECT_EQ(stepOf(type), 0);
        guide_point::record(type)->num = 1;
        run(clear);
        EXPECT_EQ(stepOf(type), std::nullopt);
        EXPECT_FALSE(loopRunning());
    }
}

// The porcelain guide as the player meets it: the activity button, its pop-up entry, the window's
// first vase, the rules and the close button.
TEST_F(PointerGuideTest, ThePorcelainGuideFollowsThePlayerThroughTheActivityPopUp) {
    const std::string activity(gp::kActivityButton), entry(gp::kActivityPopupKnock);
    control(activity);
    code(gc::GUIDE_TYPE_CELADON_EX);
    frame();
    EXPECT_TRUE(pointerAt(activity));
    // Steps 0 and 1 move on as soon as the pointer stands, so one frame is enough to go from 0 to
    // 1.
    EXPECT_EQ(stepOf(GUIDE_TYPE_Knock), 1);  // no press of its own
    // Step 1 has no control yet, so this frame changes nothing: the number stays 1 and the pointer
    // stays on the activity button.
    frame();
    EXPECT_TRUE(pointerAt(activity));  // waits for the pop-up

    control(entry);
    frame();
    EXPECT_FALSE(pointerAt(activity));
    EXPECT_TRUE(pointerAt(entry));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Knock), 2);

    // All three controls of the window appear at once, so only the step number can decide which of
    // them gets the pointer.
    for (auto p : {gp::kKnockFirstVase, gp::kKnockRules, gp::kKnockClose}) control(p);
    frame();
    EXPECT_TRUE(pointerAt(gp::kKnockFirstVase));
    // Step 2 is neither below 2 nor the last of five, so frames alone leave it where it is.
    EXPECT_EQ(stepOf(GUIDE_TYPE_Knock), 2);  // the vase's knock moves it
    // Flag 1 sets step 3, the rules button; flag 2 further down finds step 3 and moves it to 4,
    // the close button.
    GuidePoint_Knock_addtep(1);
    frame();
    EXPECT_FALSE(pointerAt(gp::kKnockFirstVase));
    EXPECT_TRUE(pointerAt(gp::kKnockRules));
    GuidePoint_Knock_addtep(2);
    frame();
    EXPECT_FALSE(pointerAt(gp::kKnockRules));
    EXPECT_TRUE(pointerAt(gp::kKnockClose));
    // Step 4 is the last entry, so the frame that points at the close button also ends the guide.
    // The pointer is still there while the record is already gone.
    EXPECT_EQ(stepOf(GUIDE_TYPE_Knock), std::nullopt);
    EXPECT_FALSE(loopRunning());
}

}  // namespace
