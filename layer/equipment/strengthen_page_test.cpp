// Strengthening: the costs, the one-key computation, the presses and what they show.
#include "layer/equipment/workshop_fixture.h"
#include "tests/support/case_version.h"

#include "host/kit/dialogs.h"
#include "layer/event/event.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "tests/support/operating_events.h"

#include <gtest/gtest.h>

namespace {

// Drives the strengthen page through its node paths: a test dresses the hero, opens the workshop,
// presses buttons and then reads the texts, the requests sent and the bag. A text that has no
// string set reads back as its own id, so expected strings run ids and numbers together:
// "str621711str5016" is str6217, the level 11, then str5016.
class Strengthen : public WorkshopTest {
protected:
    // The id goes into the expected strings as well: it is the u32:11 of the requests and the tail
    // of the name "Piece11". Cases that wear several pieces in turn reuse it, so they clear the
    // bag in between.
    static constexpr uint32_t kItem = 11;
    std::string right(const std::string& rest) { return onPage(0, "1-3-" + rest); }
    // Dresses the hero in one piece and opens the workshop on it.
    void openOn(int quality, int level, int heroLevel = 100, int64_t money = 10000000) {
        // Level, money and the worn piece are set before the page opens, because the figures,
        // button captions and button types it shows depend on them.
        hero().setLevel(heroLevel);
        hero().heroInfo().dwMoney = static_cast<uint32_t>(money);
        wear(kItem, 1, quality, kHero, level);
        open();
        forget();
    }
    // Only for a piece the bag holds: the optional is dereferenced unchecked, and a null item
    // yields an empty one.
    FastCost fastCost() { return *workshop().getMoneyFastCost(host.bag().getItem(kItem)); }
    // A worn piece at level 10 and two stars, whose star row adds 1500 and 1000.
    void openStarred() {
        // The star row must be in the table before the page builds its properties. It adds the
        // same 1500 and 1000 to the before and the after figures.
        EquipmentStarRecord star;
        star.id = 20001;
        star.attrdata_1 = 1500;
        star.attrdata_2 = 1000;
        TableParser::getSingleton()->stars().set(star);
        hero().setLevel(100);
        wear(kItem, 1, 5, kHero, 10, 2);
        open();
    }
    // Extends the fixture's list rather than replacing it, so the workshop's own modules stay
    // loaded beside the one that holds the event data.
    std::vector<std::string> modules() const override {
        auto names = WorkshopTest::modules();
        names.push_back("ActivityAll");  // the operating events (the strengthen event halves the costs)
        return names;
    }
    // Call this before opening the page when the shown cost matters, as the event has to be
    // running when the figure is first drawn.
    void eventRuns() {
        subMessage(LuaData_USERINFO_OPERATING_ACTIVITIES, operatingEvent(10030, 30));  // the equipment-strengthen event
    }
    // The two boxes hold the same parts under different tags: the level is 4-15 before and 5-16
    // after, the name 4-13 and 5-14.
    std::string levelText(int box) { return rich(right(std::to_string(box) + "-" + std::to_string(box == 4 ? 15 : 16))); }
    std::string nameText(int box) { return rich(right(std::to_string(box) + "-" + std::to_string(box == 4 ? 13 : 14))); }
    std::string figure() { return text(right("10-1")); }
    std::string slotLevel() { return rich(onPage(0, "1-2-17-0-4-22")); }
    std::string slotName() { return rich(onPage(0, "1-2-17-0-4-16")); }
    // The last two numbers of an effect are its figure at level 1 and its growth per level. Add
    // the row before opening a piece at its last level of quality 5, since the after box already
    // names the quality 6 record.
    void steelRow(uint32_t type, std::vector<ItemEffect> effects = {{"Attack", "", 360, 6}, {"Defence", "", 240, 5}}) {
        itemRow(type, "Steel", 1006, std::move(effects));
    }
};

// Asks the computation directly, without a page. It adds up step after step until the money, the
// ten steps or the hero's level ends it, and reports the sum, the final level, the quality steps
// passed and the levels gained.
TEST_F(Strengthen, TheOneKeyComputationAsATable) {
    struct Case {
        const char* what;
        int quality, level, heroLevel;
        int64_t money;
        bool event;
        FastCost expected;
    };
    // The first row runs 28, 29, 30, then quality 6 at level 20, 21, 22: five gained, one quality
    // step, final level 22. Its fifth step costs 143852 - 111600 = 32252, so one unit less loses
    // that whole step. The row from 145 takes five steps to 150, one to quality 10 at 140 and four
    // more to 144, which makes ten. Up to the hero's level 3 the sum is 500 + 532 + 628 = 1660.
    const Case cases[] = {
        {"five steps through a quality step", 5, 28, 40, 143852, false, {143852, 22, 1, 5}},
        {"one unit less: four steps", 5, 28, 40, 143851, false, {111600, 21, 1, 4}},
        {"never more than ten levels", 5, 0, 100, 100000000, false, {14120, 10, 0, 10}},
        {"stops on reaching the hero's level", 5, 0, 3, 100000000, false, {1660, 3, 0, 3}},
        {"quality 9 from 145 goes on past the hero to quality 10", 9, 145, 146, 100000000, false, {69001688, 144, 1, 10}},
        {"quality 9 from 141 stops only as quality 10", 9, 141, 143, 100000000, false, {60999080, 140, 1, 10}},
        {"money equal to the first step suffices", 5, 0, 100, 500, false, {500, 1, 0, 1}},
        {"money for no step", 5, 0, 100, 499, false, {0, 0, 0, 0}},
        {"the event takes 0.7 of a step", 5, 0, 100, 350, true, {350, 1, 0, 1}},
        {"the event's 0.7 of 532", 5, 1, 100, 372, true, {372, 2, 0, 1}},
        {"a quality outside 5 to 10 takes nothing", 4, 3, 100, 100000000, false, {0, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.bag().clear();
        // Event data outlives a case, so it is cleared each time; otherwise the last row, which
        // has no event, would still run under the one started for the rows before it.
        run([] { ActivityAll_clearData(); });
        if (c.event) eventRuns();
        hero().setLevel(c.heroLevel);
        hero().heroInfo().dwMoney = static_cast<uint32_t>(c.money);
        wear(kItem, 1, c.quality, kHero, c.level);
        // With the event the product is cut to a whole number: 532 * 0.7 = 372.4 gives 372, and
        // that much money is enough for the step.
        const FastCost got = fastCost();
        EXPECT_EQ(got.money, c.expected.money);
        EXPECT_EQ(got.level, c.expected.level);
        EXPECT_EQ(got.steps, c.expected.steps);
        EXPECT_EQ(got.gained, c.expected.gained);
    }
    EXPECT_FALSE(workshop().getMoneyFastCost(nullptr).has_value());
}

using Strengthen369 = WorkshopAt<369>;

// Level 200 keeps the hero's level from being the limit, so the stop after two steps, 148 to 150,
// comes from the version's own cap. The press from 150 then gets a notice and sends nothing.
TEST_F(Strengthen369, OlderClientsStopTheOneKeyAtLevel150AndRefuseFromThere) {
    hero().setLevel(200);
    hero().heroInfo().dwMoney = 100000000;
    wear(11, 1, 9, kHero, 148);
    const FastCost got = *workshop().getMoneyFastCost(host.bag().getItem(11));
    EXPECT_EQ(got.money, 12703240);
    EXPECT_EQ(got.level, 150);
    EXPECT_EQ(got.gained, 2);
    host.bag().clear();
    wear(12, 1, 9, kHero, 150);
    open();
    press(onPage(0, "1-3-9"));
    EXPECT_EQ(text("788889"), "strke000084");
    EXPECT_TRUE(takeSent().empty());
}

// The page runs ahead of the server: boxes, cost, money and list slot move to level 11 at once,
// while the bag's record stays at 10. Level 10 costs 3700, hence 10000000 - 3700 = 9996300.
TEST_F(Strengthen, ThePressSendsItsRequestAndShowsOneLevelOnWithoutTouchingTheBag) {
    openOn(5, 10);
    press(right("9"));
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_MATERIALMADE u16:EQUIPMADE_EQUIPSTRENGTHEN_OK u32:11"});
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(levelText(4), "*3str6212str621711str5016");
    EXPECT_EQ(levelText(5), "*3str6212str621712str5016");
    EXPECT_EQ(figure(), "4372") << "the cost from level 11";
    EXPECT_EQ(text("7022-110-112"), "9996300") << "the money less the cost of level 10";
    EXPECT_NE(node("70221"), nullptr) << "the result animation";
    EXPECT_EQ(slotLevel(), "*3str6212str621711str5016");
    ASSERT_TRUE(host.bag().getItem(kItem));
    EXPECT_EQ(host.bag().getItem(kItem)->getusUpLev(), 10);
    EXPECT_EQ(host.bag().getItem(kItem)->getIdType(), typeOf(1, 5));
    tick(1.5);
    EXPECT_EQ(node("70221"), nullptr) << "it removes itself";
}

// Level 30 is the last of quality 5: the next strengthen gives quality 6 at level 20, not level
// 31. The after box shows this before the press, and the press moves it into the before box.
TEST_F(Strengthen, AStepOfQualityShowsTheNextRecordWhileTheBagKeepsItsOwn) {
    steelRow(typeOf(1, 6));
    openOn(5, 30);
    EXPECT_EQ(nameText(5), "*4Steel");
    EXPECT_EQ(levelText(5), "*4str6213str621720str5016");
    press(right("9"));
    EXPECT_EQ(nameText(4), "*4Steel");
    EXPECT_EQ(levelText(4), "*4str6213str621720str5016");
    EXPECT_EQ(levelText(5), "*4str6213str621721str5016");
    EXPECT_EQ(figure(), "29300") << "level 20 at quality 6 costs as level 30 at quality 5";
    EXPECT_EQ(slotName(), "*4Steel");
    EXPECT_EQ(slotLevel(), "*4str6213str621720str5016");
    ASSERT_TRUE(host.bag().getItem(kItem));
    EXPECT_EQ(host.bag().getItem(kItem)->getIdType(), typeOf(1, 5)) << "the bag's record waits for the server";
    // A refused strengthen: the reply comes, the next choice shows the bag as it is, and a second
    // display raises nothing.
    reply(_MSG_MATERIALMADE, BodyBuilder().u16(81));
    EXPECT_FALSE(indicatorShown());
    // Choosing the slot again rebuilds the boxes from the bag, which drops the step shown ahead:
    // level 30 and the old name return.
    press(onPage(0, "1-2-17-0-4-11"));
    EXPECT_EQ(levelText(4), "*3str6212str621730str5016");
    press(onPage(0, "1-2-17-0-4-11"));
    EXPECT_EQ(nameText(4), "*3Piece11");
}

// The prompt's format is replaced by three bare slots, so its cost, the piece as it is and the
// piece as it will be can be read apart. The money matches the five-step row of the table exactly
// and therefore ends at 0.
TEST_F(Strengthen, TheOneKeyPressAsksWithTheResultAndSendsOnYes) {
    host.text().set("str20089", "%s|%s|%s");
    steelRow(typeOf(1, 6));
    openOn(5, 28, 40, 143852);
    press(right("99"));
    EXPECT_EQ(text("888889"), "*6143852str0139*0|*3Piece11 str817628str5016*0|*4Steel str817722str5016*0");
    EXPECT_TRUE(takeSent().empty());
    // Child 1 of the prompt is yes and child 0 is no; nothing is sent or shown ahead until yes is
    // pressed.
    press("888889-1");
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_MATERIALMADE u16:EQUIPMADE_RAPID_STRENGTHEN u8:1 u32:11"});
    EXPECT_EQ(levelText(4), "*4str6213str621722str5016");
    EXPECT_EQ(levelText(5), "*4str6213str621723str5016");
    EXPECT_EQ(text("7022-110-112"), "0");
    EXPECT_EQ(text(right("9")), "str6159") << "nothing left for the next level";
    EXPECT_EQ(slotLevel(), "*4str6213str621722str5016");
    ASSERT_TRUE(host.bag().getItem(kItem));
    EXPECT_EQ(host.bag().getItem(kItem)->getusUpLev(), 28);
}

TEST_F(Strengthen, TheOneKeyNoSendsNothing) {
    openOn(5, 0);
    press(right("99"));
    press("888889-0");
    EXPECT_TRUE(takeSent().empty());
}

// The cost at level 0 is 500 and the comparison includes equality. At 499 the strengthen button
// changes its caption, the one-key button turns to the ash type and the figure goes red, yet both
// buttons still answer a press, with the prompt instead of a request.
TEST_F(Strengthen, MoneyEqualToTheCostIsEnoughAndOneLessOpensTheOnceOnlyPrompt) {
    openOn(5, 0, 100, 500);
    EXPECT_EQ(text(right("9")), "str0128");
    EXPECT_EQ(text(right("99")), "str3363") << "the fast button";
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(right("99"))));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node(right("99")))->getButtonType(), ZUButton::EnumBtnType9Atlas);
    EXPECT_EQ(figure(), "500");
    close();
    // The second opening wears a piece with the same id, so the first has to leave the bag.
    host.bag().clear();
    openOn(5, 0, 100, 499);
    EXPECT_EQ(text(right("9")), "str6159");
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(right("99"))));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node(right("99")))->getButtonType(), ZUButton::EnumBtnTypeAsh);
    ASSERT_TRUE(node(right("10-1")));
    EXPECT_EQ(node(right("10-1"))->getColor(), (ZUColor{255, 0, 0, 255}));
    press(right("9"));
    press(right("9"));
    // Counts the children by tag, because a lookup of one node could not tell a single prompt from
    // two stacked ones.
    EXPECT_EQ(getRunningScene()->getUINode()->getChildrenByTag(788889).size(), 1u) << "shown once";
    EXPECT_EQ(text("788889"), "str0354");
    EXPECT_TRUE(takeSent().empty());
    press("788889-0");  // the answer re-arms both marks
    press(right("99"));  // the one-key button takes the same entry
    EXPECT_EQ(text("788889"), "str0354");
}

// Money is ample in each case, so only the level rules decide. For quality 10 at 150 the next
// level is 151: a hero at 150 is refused and one at 151 passes. At 200 even a hero at 250 does not
// help.
TEST_F(Strengthen, TheCapsRefuseBeforeAnythingIsSent) {
    struct Case {
        int quality, level, heroLevel;
        const char* notice;  // "" the request goes out
    };
    const Case cases[] = {
        {5, 30, 30, "str0458"},    // level + 1 above the hero's
        {5, 29, 30, ""},           // level + 1 equal to it
        {10, 150, 150, "str0458"},
        {10, 150, 151, ""},
        {9, 150, 10, ""},          // quality 9 at 150 passes whatever the hero's level
        {10, 200, 250, "str0458"},  // above 199
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.quality) + "/" + std::to_string(c.level) + "/" + std::to_string(c.heroLevel));
        host.bag().clear();
        openOn(c.quality, c.level, c.heroLevel, 100000000);
        press(right("9"));
        if (*c.notice) {
            EXPECT_EQ(pointText(), c.notice);
            EXPECT_EQ(text("788889-2"), "str0459");
        }
        EXPECT_EQ(takeSent().size(), *c.notice ? 0u : 1u);
        close();
        // Notices left on the scene would be read by the next case as its own, and a case that
        // sent its request leaves the waiting indicator up with no reply to take it down.
        run([] { getRunningScene()->getUINode()->removeAllChildrenWithCleanup(); });
        ZUActivityIndicator::close();
    }
}

// The shown cost is half of 500, whereas the one-key computation takes 0.7 of each step, so the
// two figures differ while the event runs.
TEST_F(Strengthen, TheEventHalvesTheCostShownAndTagsIt) {
    eventRuns();
    openOn(5, 0);
    EXPECT_EQ(figure(), "250");
    EXPECT_EQ(text(right("10-3")), "(str6292)");
}

// Reading full concerns the display only: the after level, the cost and the after properties show
// the full text, but with the hero at 151 the press still sends its request.
TEST_F(Strengthen, AtQuality10Level150EverythingReadsFull) {
    openOn(10, 150, 151);
    EXPECT_EQ(levelText(5), "*5strke000056");
    EXPECT_EQ(figure(), "strke000056");
    EXPECT_NE(text(right("19-2")).find("Attack +strke000056_"), std::string::npos) << text(right("19-2"));
    press(right("9"));
    EXPECT_EQ(takeSent().size(), 1u);
}

// Below client version 370 the one key stops at level 150 and a strengthen from there is refused;
// from 370 the one key goes on (past 150 into quality 10 from 140, here up to 147) and the press asks
// the server.
struct CapsCase {
    // The level is counted in the quality the piece ends at. Version 369 stops at 150, still
    // quality 9; from 370 the ten steps from 148 are two to 150, one to quality 10 at 140 and
    // seven more to 147.
    int version;
    int fastLevel;
    bool refused;
};
// GoogleTest prints a parameter through this operator, so a failing case is named by its client
// version.
std::ostream& operator<<(std::ostream& os, const CapsCase& c) { return os << "client " << c.version; }

using StrengthenAtVersion = AtCaseVersion<Strengthen, CapsCase>;
TEST_P(StrengthenAtVersion, TheOlderCapUpToVersion369) {
    hero().setLevel(200);
    hero().heroInfo().dwMoney = 100000000;
    wear(11, 1, 9, kHero, 148);
    EXPECT_EQ(workshop().getMoneyFastCost(host.bag().getItem(11))->level, GetParam().fastLevel);
    host.bag().clear();
    wear(12, 1, 9, kHero, 150);
    open();
    forget();
    press(onPage(0, "1-3-9"));
    EXPECT_EQ(text("788889") == "strke000084", GetParam().refused);
    EXPECT_EQ(takeSent().empty(), GetParam().refused);
}
// The versions stand just below, on and just above the gate, so a limit moved by one either way
// fails a case.
INSTANTIATE_TEST_SUITE_P(Versions, StrengthenAtVersion,
                         ::testing::Values(CapsCase{369, 150, true}, CapsCase{370, 147, false}, CapsCase{371, 147, false}));

// Below client version 370 a quality-10 piece reads full from level 140 on: its cost figure and its
// properties; from 370 only at 150.
using StrengthenFullAtVersion = AtCaseVersion<Strengthen, VersionGateCase>;
// The open flag means the newer rule applies, so the full text is expected exactly when it is
// false. The before properties are checked here, as level 140 itself already reads full.
TEST_P(StrengthenFullAtVersion, AQuality10At140ReadsFullUpToVersion369) {
    openOn(10, 140, 151);
    EXPECT_EQ(figure() == "strke000056", !GetParam().open);
    EXPECT_EQ(text(right("19-1")).find("+strke000056_") != std::string::npos, !GetParam().open) << text(right("19-1"));
}
INSTANTIATE_TEST_SUITE_P(Versions, StrengthenFullAtVersion,
                         ::testing::Values(VersionGateCase{369, false}, VersionGateCase{370, true}, VersionGateCase{371, true}));

using Strengthen370 = WorkshopAt<370>;

// The notice names the third effect of the quality 10 record with the space inside its name
// removed, while the property list keeps the space.
TEST_F(Strengthen370, AQuality9At150BecomesQuality10At140AndAnnouncesItsExtraEffect) {
    host.text().set("strke000087", "New: %s");
    itemRow(typeOf(1, 10), "Dragon", 1010,
            {{"Attack", "", 600, 10}, {"Defence", "", 400, 9}, {"Cr it", "", 50, 2}, {"Block", "", 40, 2}});
    hero().setLevel(151);
    wear(11, 1, 9, kHero, 150);
    open();
    press(onPage(0, "1-3-9"));
    EXPECT_EQ(rich(onPage(0, "1-3-4-15")), "*5strke000080str6217140str5016");
    EXPECT_EQ(text("788889"), "New: Crit");
    // Attack is 600 + 139 * 10 = 1990 and Defence 400 + 139 * 9 = 1651, growth counting from level
    // 1. The third and fourth effects show their bare 50 and 40, without growth.
    EXPECT_EQ(text(onPage(0, "1-3-19-1")), " *6str0091_Attack +1990_Defence +1651_Cr it +50_Block +40_");
}

// Attack is 345 at level 10 and 350 at level 11, Defence 236 and 240; the star row's 1500 and 1000
// come on top of both, giving 1845 and 1850, 1236 and 1240.
TEST_F(Strengthen, ThePropertiesCountTheLevelAndTheStarBonus) {
    openStarred();
    EXPECT_EQ(text(onPage(0, "1-3-19-1")), " *6str0091_Attack +1845_Defence +1236_");
    EXPECT_EQ(text(onPage(0, "1-3-19-2")), " *6str0092_Attack +1850_Defence +1240_");
}

// The star bonus counts in the properties from client version 360.
struct StarBonusCase {
    int version;
    std::string now, next;
};
std::ostream& operator<<(std::ostream& os, const StarBonusCase& c) { return os << "client " << c.version; }

using StrengthenStarsAtVersion = AtCaseVersion<Strengthen, StarBonusCase>;
// At 359 the same stars are worn but the figures are those of the level alone, 1500 and 1000 lower
// than from 360 on.
TEST_P(StrengthenStarsAtVersion, TheStarBonusFromVersion360) {
    openStarred();
    EXPECT_EQ(text(onPage(0, "1-3-19-1")), GetParam().now);
    EXPECT_EQ(text(onPage(0, "1-3-19-2")), GetParam().next);
}
INSTANTIATE_TEST_SUITE_P(Versions, StrengthenStarsAtVersion,
                         ::testing::Values(StarBonusCase{359, " *6str0091_Attack +345_Defence +236_", " *6str0092_Attack +350_Defence +240_"},
                                           StarBonusCase{360, " *6str0091_Attack +1845_Defence +1236_", " *6str0092_Attack +1850_Defence +1240_"},
                                           StarBonusCase{361, " *6str0091_Attack +1845_Defence +1236_", " *6str0092_Attack +1850_Defence +1240_"}));

TEST_F(Strengthen, AnItemTheBagNoLongerHoldsOrAQualityOutsideTheWorkshopLeavesTheBoxesEmpty) {
    openOn(5, 10);
    // The piece goes after the page is built, so its slot can still be pressed; the press looks
    // the item up again, finds none and must clear what the boxes showed.
    host.bag().removeItem(kItem);
    press(onPage(0, "1-2-17-0-4-11"));
    EXPECT_EQ(node(right("4-11-1")), nullptr) << "no icon";
    EXPECT_EQ(node(right("19-1")), nullptr) << "no properties";
    EXPECT_EQ(node(right("10-1")), nullptr) << "no cost";
    close();
    openOn(4, 10);
    EXPECT_EQ(node(right("4-11-1")), nullptr);
    EXPECT_EQ(node(right("19-1")), nullptr);
}

}  // namespace

// Each animation lasts one second on its own clock. The second starts at 0.5, so at 1.1 only the
// first has ended, and at 1.6 both have.
TEST_F(Strengthen, ResultAnimationsStandTogetherAndEachRemovesItself) {
    openOn(5, 10);
    press(right("9"));
    tick(0.5);
    run([] { CLOSE_WAIT(); });  // as the reply would
    press(right("9"));
    ZUNode* ui = getRunningScene()->getUINode();
    int shown = 0;
    // Both animations carry the same tag, so they are counted among the scene's children instead
    // of being looked up by path.
    for (const NodePtr& c : ui->getChildren()) shown += c->getTag() == 70221 ? 1 : 0;
    EXPECT_EQ(shown, 2) << "a second result plays over the first";
    tick(0.6);  // one second after the first
    shown = 0;
    for (const NodePtr& c : ui->getChildren()) shown += c->getTag() == 70221 ? 1 : 0;
    EXPECT_EQ(shown, 1) << "the first has ended";
    tick(0.5);
    EXPECT_EQ(node("70221"), nullptr);
}
