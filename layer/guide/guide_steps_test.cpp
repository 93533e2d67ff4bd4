#include "layer/guide/guide_point_fixture.h"

#include "layer/guide/guide_paths.h"
#include "layer/pending.h"

#include <string>
#include <vector>

namespace gp = guide_path;
namespace gc = guide_code;

namespace {

using Paths = std::vector<std::string>;

TEST_F(PointerGuideTest, BagCellsArePagesOfSixteenPlaces) {
    EXPECT_EQ(GuidePoint_bagCellPath(5), "2011-9999-2008-2008-1-0-5");
    EXPECT_EQ(GuidePoint_bagCellPath(21), "2011-9999-2008-2008-1-1-5");
    EXPECT_EQ(GuidePoint_bagCellPath(16), "2011-9999-2008-2008-1-1-0");
    EXPECT_EQ(GuidePoint_bagCellPath(-3), "2011-9999-2008-2008-1-0-0");
}

TEST_F(PointerGuideTest, TheListsThatTakeACellFromTheBag) {
    const std::string hero(gp::kHeroButton), tip(gp::kItemTipAction), equip(gp::kItemTipEquip);
    // The level-1 gift's cell is its place within its page, like every other bag cell.
    putInBag(1, kLevelOneGift, 21);
    EXPECT_EQ(GuidePoint_createNewPlayer().size(), 4u);
    EXPECT_EQ(GuidePoint_createNewPlayer()[1].strlist, "2011-9999-2008-2008-1-1-5");
    host.bag().clear();
    Paths withoutGift;
    for (const auto& s : GuidePoint_createNewPlayer()) withoutGift.push_back(*s.strlist);
    EXPECT_EQ(withoutGift, (Paths{hero, tip, equip}));

    // Without a stone the mark guide keeps its five entries, the second naming no cell.
    const auto mark = GuidePoint_createMark();
    ASSERT_EQ(mark.size(), 5u);
    EXPECT_EQ(mark[1].strlist, "0");

    putInBag(2, kRuby, 21);
    EXPECT_EQ(GuidePoint_createInlay1()[1].strlist, "2011-9999-2008-2008-1-1-5");
    EXPECT_EQ(GuidePoint_createInlay1().size(), 5u);
    EXPECT_EQ(GuidePoint_createGoods(std::nullopt).size(), 0u);
    EXPECT_EQ(GuidePoint_createGoods(kLevelGifts[0]).size(), 1u);  // the gift is not in the bag
}

TEST_F(PointerGuideTest, TheBossGeneralsListTakesTheRowTheWorldEventsWindowKept) {
    pending::setAnswer("yanwu2_send_open()", int64_t{3});
    const auto list = GuidePoint_createmojiang();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].strlist, "50052-525-3-2-32");
}

TEST_F(PointerGuideTest, TheEventScreensStepSetters) {
    struct Case {
        void (*setter)(int);
        int type;
        int from, flag, to;
    };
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
        run([&] { guide_point::startGuide(c.type, GuidePoint_createHunt()); });
        guide_point::record(c.type)->num = c.from;
        c.setter(c.flag);
        EXPECT_EQ(stepOf(c.type), c.to);
        run([] { GuidePoint_FreeAllData(); });
    }
    GuidePoint_Ship_addtep(1);  // no boat guide: nothing
    EXPECT_TRUE(activeTypes().empty());
}

TEST_F(PointerGuideTest, TheEventGuidesClearOnlyPastTheirFirstStep) {
    for (auto [clear, type] : {std::pair{+[] { GuidePoint_Ship_clear(); }, GUIDE_TYPE_Ship},
                               std::pair{+[] { GuidePoint_Knock_clear(); }, GUIDE_TYPE_Knock},
                               std::pair{+[] { GuidePoint_Hunt_clear(); }, GUIDE_TYPE_Hunt}}) {
        SCOPED_TRACE(type);
        run([&] { guide_point::startGuide(type, GuidePoint_createShip()); });
        run(clear);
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
    EXPECT_EQ(stepOf(GUIDE_TYPE_Knock), 1);  // no press of its own
    frame();
    EXPECT_TRUE(pointerAt(activity));  // waits for the pop-up

    control(entry);
    frame();
    EXPECT_FALSE(pointerAt(activity));
    EXPECT_TRUE(pointerAt(entry));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Knock), 2);

    for (auto p : {gp::kKnockFirstVase, gp::kKnockRules, gp::kKnockClose}) control(p);
    frame();
    EXPECT_TRUE(pointerAt(gp::kKnockFirstVase));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Knock), 2);  // the vase's knock moves it
    GuidePoint_Knock_addtep(1);
    frame();
    EXPECT_FALSE(pointerAt(gp::kKnockFirstVase));
    EXPECT_TRUE(pointerAt(gp::kKnockRules));
    GuidePoint_Knock_addtep(2);
    frame();
    EXPECT_FALSE(pointerAt(gp::kKnockRules));
    EXPECT_TRUE(pointerAt(gp::kKnockClose));
    EXPECT_EQ(stepOf(GUIDE_TYPE_Knock), std::nullopt);
    EXPECT_FALSE(loopRunning());
}

}  // namespace
