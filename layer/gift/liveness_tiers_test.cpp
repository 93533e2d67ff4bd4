/*
 * Feeds hand-built 1625 replies to the liveness window and checks the resulting node tree and the
 * requests it sends. The fixture's part() writes a reply from short Tier records, and the tests
 * then press buttons by their tag paths and read back the page, texts and sent numbers. Parts add
 * up until the window closes, so a test that sends several complete replies has to close the
 * window in between. Page numbers count from 0 here, one less than the tier's number.
 */
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "layer/framework/game_values.h"
#include "layer/gift/gift.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// need also goes into the description and comes back in the claim request, so distinct values tell
// the tiers apart.
struct Tier {
    uint32_t need, state, awards = 0;
};

class LivenessTiers : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "ActivityAll", "ActivityAll1",
                     "NewActivityWnd", "ChargeFirst", "rechargeActivit", "recharge", "NewActiveGift", "NewActiveGift1"});
        // Drops whatever the loading sent, so that the tests see their own requests alone.
        takeSent();
    }
    // Writes one tier with 45 points held. For an award count above 50 it writes the count but no
    // award rows, which is what the reader expects when it takes such a count as 0.
    static void tier(BodyBuilder& b, const Tier& t) {
        b.u32(83).u32(t.need).u32(45).u32(t.state).str("tier " + std::to_string(t.need)).u8(t.awards);
        for (uint32_t a = 0; a < t.awards && t.awards <= 50; ++a) b.u16(1).u32(0).u32(9999 + a);
    }
    // sub is 15 for a part with more to follow and 16 for the last one, which opens the window.
    void part(uint32_t sub, const std::vector<Tier>& tiers) {
        BodyBuilder b;
        b.u16(sub).u8(static_cast<uint32_t>(tiers.size()));
        for (const Tier& t : tiers) tier(b, t);
        reply(1625, b);
    }
    // -1 means that the box isn't there, which keeps a missing window apart from a box without
    // pages.
    int pages() {
        auto box = ZUTypeCast::as<ZUTableBox>(node("4438-1-4-8"));
        return box ? box->getPageCount() : -1;
    }
    int shownPage() {
        auto box = ZUTypeCast::as<ZUTableBox>(node("4438-1-4-8"));
        return box ? box->getPageIndex() : -1;
    }
    // Closing also clears the stored tiers. A failed ASSERT here leaves only this helper, not the
    // test that called it.
    void close() {
        press("4438-2");
        ASSERT_EQ(stackTags(), std::vector<int>{});
    }
};

TEST_F(LivenessTiers, TheQueryCarriesTheEventTypeInOneByteAndTheClaimInFour) {
    run([] { NewActiveGift_sendEventAwardActiveMsg(); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1625 u16:15 u8:83"});
    EXPECT_TRUE(indicatorShown());
    // The tiers are split over two parts, so the expected page also shows that they were joined in
    // order.
    part(15, {{10, 2}});
    part(16, {{20, 1}, {30, 1}});
    ASSERT_EQ(stackTags(), std::vector<int>{4438});
    EXPECT_EQ(shownPage(), 1) << "states 2, 1, 1 open on tier 2";
    press("4438-1-5");
    EXPECT_EQ(sentNumbers(), Texts{"1625 u16:17 u32:83 u32:20"}) << "the tier on show, not the first";
    press("4438-1-4-10");
    press("4438-1-5");
    EXPECT_EQ(sentNumbers(), Texts{"1625 u16:17 u32:83 u32:30"});
    EXPECT_EQ(tryPress("4438-1-4-10").empty(), true);
    EXPECT_EQ(shownPage(), 2) << "the next button on the last page does nothing";
}

TEST_F(LivenessTiers, TheOpeningTierFollowsTheClaimStates) {
    const struct {
        std::vector<uint32_t> states;
        // The page expected, from 0. In the last case the first page is right because the final
        // tier is not claimed.
        int page;
    } cases[] = {{{2, 2, 2}, 2}, {{0, 0, 2}, 2}, {{2, 0, 0}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        std::vector<Tier> tiers;
        for (uint32_t s : c.states) tiers.push_back({static_cast<uint32_t>(10 * (tiers.size() + 1)), s});
        part(16, tiers);
        EXPECT_EQ(shownPage(), c.page);
        // Without the close, the next round's tiers would be added to this one's.
        close();
    }
}

TEST_F(LivenessTiers, FiftyTiersAreReadFiftyOneIgnoredAndAnOversizedAwardCountKeepsNoAwards) {
    part(16, std::vector<Tier>(51, {10, 0}));
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "51 tiers: ignored";
    part(16, std::vector<Tier>(50, {10, 0}));
    EXPECT_EQ(pages(), 50);
    close();
    // A tier claiming 51 awards keeps none, and the next tier reads on from there.
    part(16, {{10, 0, 51}, {20, 1, 7}});
    EXPECT_EQ(pages(), 2);
    // Opening on the second page shows that its state was read from the right place, after a count
    // of 51 that no rows follow.
    EXPECT_EQ(shownPage(), 1);
    press("4438-1-5");
    EXPECT_EQ(sentNumbers(), Texts{"1625 u16:17 u32:83 u32:20"});
}

// The other side of the limit: a count of 50 is still read in full, and a wrong number of rows
// would garble the second tier.
TEST_F(LivenessTiers, ATierOfFiftyAwardsReadsThemAllAndTheNextTierFollowsThem) {
    part(16, {{10, 0, 50}, {20, 1, 7}});
    ASSERT_EQ(pages(), 2);
    EXPECT_EQ(text("4438-1-4-8-0-0-1-1-0"), "9999") << "the first of the fifty awards";
    press("4438-1-4-10");
    press("4438-1-5");
    EXPECT_EQ(sentNumbers(), Texts{"1625 u16:17 u32:83 u32:20"}) << "the second tier, read after the fifty awards";
}

TEST_F(LivenessTiers, APageShowsSixAwardsWithTheirPicturesAndAmounts) {
    // Award type 5 has a picture ("item/2001003.jp"), type 102 none (the revival coin has no icon).
    BodyBuilder b;
    // Written by hand because the fixture's tier() gives all awards type 1. The seven awards are
    // one more than a page has slots.
    b.u16(16).u8(1).u32(83).u32(10).u32(45).u32(1).str("tier").u8(7);
    const std::pair<uint32_t, uint32_t> awards[] = {{5, 9999}, {5, 10000}, {102, 500}, {5, 25000}, {5, 12345}, {5, 20000}, {5, 7}};
    for (const auto& [type, amount] : awards) b.u16(type).u32(0).u32(amount);
    reply(1625, b);
    ASSERT_EQ(pages(), 1);
    const std::string unit = L("str0285");
    // Cells count from 0 and button tags from 1, so button is cell plus one. Cell 2 is left out
    // and checked separately below.
    const struct {
        int cell, button;
        std::string amount;
    } filled[] = {{0, 1, "9999"}, {1, 2, "1" + unit}, {3, 4, "2.5" + unit}, {4, 5, "1.2345" + unit}, {5, 6, "2" + unit}};
    for (const auto& f : filled) {
        SCOPED_TRACE(f.cell);
        const std::string path = "4438-1-4-8-0-" + std::to_string(f.cell) + "-1-" + std::to_string(f.button);
        auto button = ZUTypeCast::as<ZUButton>(node(path));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->getTitleImage(), RES("item/2001003.jp"));
        EXPECT_EQ(button->getBackgroundImage(), RES("img/new00002.png"));
        EXPECT_EQ(button->getSelectedImage(), RES("img/new00003.png"));
        EXPECT_EQ(text(path + "-0"), f.amount);
    }
    // The award without a picture leaves its slot empty; the seventh has no slot.
    auto empty = ZUTypeCast::as<ZUButton>(node("4438-1-4-8-0-2-1-2"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getTitleImage(), "");
    EXPECT_EQ(empty->getChildrenCount(), 0u);
    EXPECT_EQ(empty->getBackgroundImage(), RES("img/new00002.png"));
    ASSERT_TRUE(node("4438-1-4-8-0"));
    EXPECT_EQ(node("4438-1-4-8-0")->getChildrenCount(), 6u);
}

TEST_F(LivenessTiers, AStateZeroTierIsGreyAndClaimsNothing) {
    part(16, {{10, 0}});
    auto claim = ZUTypeCast::as<ZUButton>(node("4438-1-5"));
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->getButtonType(), ZUButton::EnumBtnTypeAsh);
    // 45 is the points held that the fixture writes into each tier.
    EXPECT_EQ(text("4438-1-4-6"), L("str3568") + "45");
    tryPress("4438-1-5");
    EXPECT_EQ(sentNumbers(), Texts{});
}

}  // namespace
