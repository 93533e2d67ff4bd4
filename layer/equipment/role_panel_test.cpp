// The role lists on the left of the workshop's pages.
#include "layer/equipment/workshop_fixture.h"

#include <gtest/gtest.h>

namespace {

// Reads the role list on the left of page 0: in a path such as 1-2-17-1-4, the number after 17 is
// the role's page from 0, and the next one is the slot frame, slot + 3.
class RolePanels : public WorkshopTest {
protected:
    std::string panelName(int page) { return text(onPage(0, "1-2-17-" + std::to_string(page) + "-3")); }
    std::vector<uint32_t> panelRoles() { return workshop().m_partnerId; }
};

TEST_F(RolePanels, TheHeroFirstThenTheFightingPartnersThatWearSomething) {
    for (int slot = 1; slot <= 6; ++slot) wear(10 + slot, slot, 5);
    partner(501, "Ann", 40, true);
    partner(502, "Bo", 41, true);    // wears nothing
    partner(503, "Cy", 42, true);
    partner(504, "Di", 43, false);   // not in the line-up
    wear(21, 1, 6, 501);
    wear(22, 2, 6, 501);
    wear(31, 4, 7, 503);
    wear(41, 1, 8, 504);
    open();
    ASSERT_EQ(listOf(0)->getPageCount(), 3);
    EXPECT_EQ(panelRoles(), (std::vector<uint32_t>{kHero, 501, 503}));
    EXPECT_EQ(panelName(0), "Hero");
    EXPECT_EQ(panelName(1), "Ann");
    EXPECT_EQ(panelName(2), "Cy");
    EXPECT_EQ(listOf(0)->getPage(2)->getPosition().x, 2 * listOf(0)->getPageSize().width);
    const auto& worn = workshop().equipInfo;
    EXPECT_EQ(std::count(worn.begin(), worn.end(), 41u), 0) << "a partner outside the line-up";
    // Six items of the hero, two of Ann and one of Cy. Di's item 41 is worn as well, but Di is not
    // in the line-up.
    EXPECT_EQ(worn.size(), 9u);
    EXPECT_EQ(workshop().m_PartnerInfo.size(), 3u) << "every fighting partner, wearing or not";
    ASSERT_TRUE(node(onPage(0, "1-2-17-1-4")));
    EXPECT_TRUE(node(onPage(0, "1-2-17-1-4"))->getIsVisible());
    // Frame 6 is slot 3. It exists in the panel but stays hidden, so the test first asserts the
    // node and then its visibility.
    ASSERT_TRUE(node(onPage(0, "1-2-17-1-6")));
    EXPECT_FALSE(node(onPage(0, "1-2-17-1-6"))->getIsVisible()) << "Ann wears nothing in slot 3";
    EXPECT_EQ(listOf(0)->getScrollContentSize().width, 3 * listOf(0)->getPageSize().width);
}

TEST_F(RolePanels, WhenTheHeroWearsNothingTheFirstPartnerPanelLeadsAndGivesTheChoice) {
    partner(501, "Ann", 40, true);
    partner(502, "Bo", 41, true);
    wear(22, 3, 5, 502);
    wear(23, 5, 5, 502);
    open();
    // Ann fights but has no panel, so Bo's is page 0 and the role list holds 502 alone.
    EXPECT_EQ(panelRoles(), std::vector<uint32_t>{502});
    // Bo's slots 3 and 5 are the candidates, and the lowest slot wins: item 22.
    EXPECT_EQ(workshop().nCurCheckEquip, 22u);
}

TEST_F(RolePanels, NobodyWearingAnythingLeavesTheListEmptyAndNothingChosen) {
    // The bag is not empty: it holds an item that is carried but not worn, which must give neither
    // a panel nor a choice.
    carry(90, 3900110001u);
    open();
    selectPage(3);
    EXPECT_EQ(listOf(3)->getPageCount(), 0);
    EXPECT_FALSE(workshop().nCurCheckEquip.has_value());
    // Both gain labels are built with a sample text, so they have to be hidden when there is no
    // item to compute them from.
    ASSERT_TRUE(node(onPage(3, "1-3-19-100-111")));
    EXPECT_FALSE(node(onPage(3, "1-3-19-100-111"))->getIsVisible());
    ASSERT_TRUE(node(onPage(3, "1-3-19-100-110")));
    EXPECT_FALSE(node(onPage(3, "1-3-19-100-110"))->getIsVisible());
}

TEST_F(RolePanels, ThePreferredSlotWinsOverTheLowestWhenItHoldsAnItem) {
    wear(13, 3, 5);
    wear(15, 5, 5);
    call("Equipmentstrengthen_Value5");
    open();
    EXPECT_EQ(workshop().nCurCheckEquip, 15u);
    close();
    // The preference is set anew before the second opening, this time for a slot with no item, to
    // reach the fallback.
    call("Equipmentstrengthen_Value4");
    open();
    EXPECT_EQ(workshop().nCurCheckEquip, 13u) << "slot 4 holds nothing: the lowest, slot 3";
}

TEST_F(RolePanels, ASlotButtonCarriesItsItemIdAndChoosesIt) {
    wear(101, 1, 5);
    wear(102, 2, 5);
    open();
    // The button of slot 1 was built with tag 28; after the fill it is found under the item id,
    // 101.
    ASSERT_TRUE(node(onPage(0, "1-2-17-0-4-101")));
    EXPECT_EQ(node(onPage(0, "1-2-17-0-4-101"))->kind(), NodeKind::Button);
    press(onPage(0, "1-2-17-0-5-102"));
    EXPECT_EQ(workshop().nCurCheckEquip, 102u);
    // Icon tags are slot + 9, so 11 is slot 2 and 10 is slot 1. The highlight is the child with
    // tag 1036, and it must be gone from the old icon.
    EXPECT_NE(node(onPage(0, "1-2-17-0-5-11-1036")), nullptr) << "the highlight moved to slot 2";
    EXPECT_EQ(node(onPage(0, "1-2-17-0-4-10-1036")), nullptr);
}

TEST_F(RolePanels, ASlotShowsItsQualityInColourWordAndGlow) {
    struct Case {
        int quality;
        const char* colour;
        const char* word;
        const char* glow;  // the glow node's shown text; "" none
    };
    const Case cases[] = {
        {10, "*5", "strke000080", "lookface/1027"},
        {7, "*7", "str6214", "quality:2"},
        {5, "*3", "str6212", "quality:0"},
        {4, "*10", "str6211", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        // The same item id is worn again in every case, so the bag is emptied first to leave one
        // item in slot 1.
        host.bag().clear();
        wear(11, 1, c.quality, kHero, 17);
        open();
        EXPECT_EQ(rich(onPage(0, "1-2-17-0-4-16")), std::string(c.colour) + "Piece11");
        // The text is colour mark, quality word, "str6217", level and "str5016" in a row; the 17
        // in the middle is the level given to wear.
        EXPECT_EQ(rich(onPage(0, "1-2-17-0-4-22")), std::string(c.colour) + c.word + "str621717str5016");
        NodePtr icon = node(onPage(0, "1-2-17-0-4-10-1"));
        ASSERT_NE(icon, nullptr);
        // The picture number is padded to three digits after the 1: quality 5 gives item/1005.jpg
        // and quality 10 gives item/1010.jpg.
        EXPECT_NE(icon->displayText().find("item/1" + std::string(c.quality < 10 ? "00" : "0") + std::to_string(c.quality) + ".jpg"),
                  std::string::npos);
        std::string glow;
        // With no child the text stays empty, which is what quality 4 expects; with several, the
        // last one would count.
        for (const auto& child : icon->getChildren()) glow = child->displayText();
        EXPECT_EQ(glow, c.glow);
        close();
    }
}

TEST_F(RolePanels, TheArrowsPageTheListAndStopAtItsEnds) {
    wear(11, 1, 5);
    partner(501, "Ann", 40, true);
    wear(21, 1, 5, 501);
    // Two panels give indexes 0 and 1, so one press forward reaches the end and the next must
    // change nothing.
    open();
    press("7022-10002");
    EXPECT_EQ(listOf(0)->getPageIndex(), 0) << "the first page: nothing";
    press("7022-10003");
    EXPECT_EQ(listOf(0)->getPageIndex(), 1);
    press("7022-10003");
    EXPECT_EQ(listOf(0)->getPageIndex(), 1) << "the last page: nothing";
    press("7022-10002");
    EXPECT_EQ(listOf(0)->getPageIndex(), 0);
}

// Index 0 is the first and the last page at once, so the limits of both arrows apply together.
TEST_F(RolePanels, OnAListOfOnePanelBothArrowsDoNothing) {
    wear(11, 1, 5);
    open();
    press("7022-10003");
    press("7022-10002");
    EXPECT_EQ(listOf(0)->getPageIndex(), 0);
}

}  // namespace
