// The suit window 9204.
#include "layer/equipment/workshop_fixture.h"

#include "layer/equipment/suit_window.h"

#include <gtest/gtest.h>

namespace {

// Rows are counted from 0 in these helpers and stars from 1, so row 2 is star 3.
class Suit : public WorkshopTest {
protected:
    void SetUp() override {
        WorkshopTest::SetUp();
        // The formats carry the number, so a test can read from the text which star was drawn.
        host.text().set("strke000028", "Star %d");
        host.text().set("strke000032", "(%d)");
        EquipAdditionRecord three;
        // The id is 6000000 plus star 3. The fourth type and value stay unset, as star 3 shows
        // three attributes.
        three.id = 6000003;
        three.addition_type_1 = 4110;
        three.addition_param_1 = 2500;
        three.addition_type_2 = 4210;
        three.addition_param_2 = 1600;
        three.addition_type_3 = 4550;
        three.addition_param_3 = 400;
        TableParser::getSingleton()->additions().set(three);
    }
    // Puts one piece in each slot from 1 up, with the star levels in the order given and
    // consecutive item ids. Five levels leave slot 6 empty. A second call in the same test needs
    // another firstId or an emptied bag to avoid reusing ids.
    void dress(uint32_t owner, const std::vector<int>& stars, uint32_t firstId = 20) {
        for (size_t i = 0; i < stars.size(); ++i)
            wear(firstId + static_cast<uint32_t>(i), static_cast<int>(i) + 1, 9, owner, 140, stars[i]);
    }
    // Opens the workshop and then the suit window on a role.
    void openSuit(std::optional<uint32_t> role = std::nullopt, int tag = 121) {
        // The workshop has to be open first, since the suit window lies over it on the stack.
        open();
        run([role, tag] { showEquipmentSuitWindow(role, tag); });
    }
    std::shared_ptr<ZUListBox> stars() { return ZUTypeCast::castNodeToListBox(node("9204-1-5-8")); }
    std::string status(int row) { return text("9204-1-5-8-" + std::to_string(row) + "-1"); }
    // A row that does not exist also counts as not dimmed, so a test should be sure of the row
    // count when it expects false.
    bool dimmed(int row) { return node("9204-1-5-8-" + std::to_string(row) + "-889") != nullptr; }
    int selectedRow() { return stars()->getSelectedIndex() + 1; }
};

// Five pieces hold no suit star, yet a single starred piece is enough to keep the first row
// bright. The second half takes that star away and expects the row to be dimmed.
TEST_F(Suit, FewerThanSixPiecesHoldNoSuitStar) {
    dress(kHero, {0, 0, 1, 0, 0});
    openSuit();
    ASSERT_EQ(stars()->itemCount(), 3);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(status(row), "strke000036");
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_FALSE(dimmed(0)) << "a piece has its first star";
    EXPECT_TRUE(dimmed(1));
    EXPECT_TRUE(dimmed(2));
    EXPECT_EQ(text("9204-1-6-12"), "Star 1");
    // Both the windows and the bag are cleared, because the next call to dress starts again at
    // item id 20.
    run([] { removeAllWindwoController(); });
    host.bag().clear();
    dress(kHero, {0, 0, 0, 0, 0});
    openSuit();
    EXPECT_TRUE(dimmed(0));
}

// All six pieces have two stars or more, so star 2 is held, and the four pieces with three stars
// make star 3 the one worked towards.
TEST_F(Suit, TheStarWorkedTowardsStaysBrightAndIsSelectedUnlessJustReached) {
    dress(kHero, {2, 2, 3, 3, 3, 3});
    openSuit();
    EXPECT_EQ(status(0), "strke000035");
    EXPECT_EQ(status(1), "strke000035");
    EXPECT_EQ(status(2), "strke000036");
    EXPECT_FALSE(dimmed(2));
    EXPECT_EQ(selectedRow(), 3);
    // Closes the suit window alone. The workshop stays open, so the next step calls the opener
    // directly instead of openSuit.
    run([] { removeWindowCtrlByTag(9204); });
    run([] { showEquipmentSuitWindow(std::nullopt, 1); });
    EXPECT_EQ(selectedRow(), 2) << "opened right after the announcement: the star just reached";
}

// Here no piece exceeds two stars, so the count is 0: star 3 gets its veil and the selection stays
// on the held star.
TEST_F(Suit, WithNoPieceBeyondTheSuitTheNextStarIsDimmed) {
    dress(kHero, {2, 2, 2, 2, 2, 2});
    openSuit();
    EXPECT_TRUE(dimmed(2));
    EXPECT_EQ(selectedRow(), 2);
}

// The top star is the last row, so there is no next star to select.
TEST_F(Suit, AtTheTopEveryStarIsHeldAndBright) {
    dress(kHero, {3, 3, 3, 3, 3, 3});
    openSuit();
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(status(row), "strke000035");
        EXPECT_FALSE(dimmed(row));
    }
    EXPECT_EQ(selectedRow(), 3);
    EXPECT_EQ(text("9204-1-6-12"), "Star 3");
}

TEST_F(Suit, StarThreeShowsThreeAttributesAndTheSlotsThatMeetIt) {
    dress(kHero, {3, 3, 3, 3, 2});  // slot 6 empty
    openSuit();
    // Selected by hand: with slot 6 empty no suit star is held, and the window opens on star 1.
    select("9204-1-5-8", 2);
    const std::string list = "9204-1-6-9-16-";
    EXPECT_EQ(text(list + "0-2"), "str0388+ 2500");
    EXPECT_EQ(text(list + "0-3"), "str0389+ 1600");
    EXPECT_EQ(text(list + "1-2"), "str3353+ 400");
    // The label exists but is blank, and its icon 5 stays hidden, because the fourth attribute is
    // beyond what star 3 shows.
    EXPECT_EQ(text(list + "1-3"), "");
    ASSERT_TRUE(node(list + "1-4"));
    EXPECT_TRUE(node(list + "1-4")->getIsVisible());
    ASSERT_TRUE(node(list + "1-5"));
    EXPECT_FALSE(node(list + "1-5")->getIsVisible());
    const std::string slots = "9204-1-6-10-17-";
    EXPECT_EQ(text(slots + "0-2"), "str8180strke000037(3)");
    ASSERT_TRUE(node(slots + "0-2"));
    EXPECT_EQ(node(slots + "0-2")->getColor(), (ZUColor{255, 252, 0, 255}));
    // Row 2 pairs slots 5 and 6, in labels 2 and 3.
    ASSERT_TRUE(node(slots + "2-2"));
    EXPECT_EQ(node(slots + "2-2")->getColor(), (ZUColor{134, 134, 134, 255})) << "slot 5 holds two stars";
    ASSERT_TRUE(node(slots + "2-3"));
    EXPECT_EQ(node(slots + "2-3")->getColor(), (ZUColor{134, 134, 134, 255})) << "slot 6 is empty";
    EXPECT_EQ(text("9204-1-6-12"), "Star 3");
}

// Bo is not fighting and is passed over, so one press leads from Ann to Cy.
TEST_F(Suit, TurningGoesThroughTheHeroAndTheFightingPartnersAndStopsAtTheEnds) {
    partner(501, "Ann", 40, true);
    partner(502, "Bo", 40, false);
    partner(503, "Cy", 40, true);
    dress(503, {1, 1, 1, 1, 1, 1});
    openSuit();
    EXPECT_EQ(text("9204-1-5-13"), "Hero");
    press("9204-1-5-18");
    EXPECT_EQ(text("9204-1-5-13"), "Hero");
    press("9204-1-5-19");
    EXPECT_EQ(text("9204-1-5-13"), "Ann");
    press("9204-1-5-19");
    EXPECT_EQ(text("9204-1-5-13"), "Cy");
    // The hero wears nothing here, so a held first star shows that the list was rebuilt for Cy.
    EXPECT_EQ(status(0), "strke000035");
    press("9204-1-5-19");
    EXPECT_EQ(text("9204-1-5-13"), "Cy");
}

// The second request names no role, which would mean the hero, but Ann stays because the window is
// already open.
TEST_F(Suit, ASecondOpeningChangesNothingAndAClearedStackLeavesNoTrace) {
    partner(501, "Ann", 40, true);
    openSuit(501);
    EXPECT_EQ(text("9204-1-5-13"), "Ann");
    run([] { showEquipmentSuitWindow(std::nullopt, 121); });
    EXPECT_EQ(text("9204-1-5-13"), "Ann");
    EXPECT_EQ(stackTags(), (std::vector<int>{7022, 9204}));
    run([] { removeAllWindwoController(); });
    openSuit();
    // One id and not two: the partners are gathered afresh at each opening instead of being added
    // to the earlier ones.
    EXPECT_EQ(layer->module<EquipmentSuit>()->m_partnerIds.size(), 1u);
    press("9204-1-5-19");
    press("9204-1-5-19");
    EXPECT_EQ(text("9204-1-5-13"), "Ann");
}

TEST_F(Suit, TheWorkshopsSuitButtonOpensItOverTheDimLayerForTheListsRole) {
    map().setUnlocked(UNLOCK_TYPE_EQUIP_REFINE, true);
    wear(11, 1, 9);
    open();
    selectPage(3);
    press("7022-120-121");
    EXPECT_EQ(stackTags(), (std::vector<int>{7022, 9204}));
    ASSERT_TRUE(node("7022-1311"));
    // The suit window's own code just hides this layer, so its being visible here comes from the
    // workshop's button. The close button must then hide it again.
    EXPECT_TRUE(node("7022-1311")->getIsVisible());
    EXPECT_EQ(text("9204-1-5-13"), "Hero");
    press("9204-1-2");
    EXPECT_EQ(stackTags(), std::vector<int>{7022});
    ASSERT_TRUE(node("7022-1311"));
    EXPECT_FALSE(node("7022-1311")->getIsVisible());
}

}  // namespace
