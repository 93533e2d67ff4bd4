// The loot auction's lots page and its bid box.
#include "layer/guildwar/expedition_fixture.h"

#include "layer/framework/game_values.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class AuctionTest : public ExpeditionFixture {
protected:
    void SetUp() override {
        ExpeditionFixture::SetUp();
        openAuctionTab(1, "1613 u16:94");
    }
    // merit, count, then id, item, own bid, seconds left, floor
    static BodyBuilder lots(uint32_t sub, uint32_t merit, uint32_t n, uint32_t seconds = 7200, uint32_t floor = 300) {
        BodyBuilder b;
        b.u16(sub).u32(merit).u16(n);
        for (uint32_t k = 1; k <= n; ++k) b.u32(k).u32(5000 + k).u32(0).u32(seconds).u32(floor);
        return b;
    }
    std::shared_ptr<ZUListBox> rows() const { return listAt("4419-1-1-1"); }
    int shown() const { return shownAt("4419-1-1-1"); }
    std::string amount() const { return text("14040-1-9"); }
};

TEST_F(AuctionTest, TenRowsAtATimeAndTheEmptyList) {
    reply(_MSG_TRIBE, lots(95, 900, 10));
    EXPECT_EQ(titlePicture(4419), "2.6/pve/new01239.png") << "the expedition window's title";
    EXPECT_EQ(shown(), 10);
    EXPECT_EQ(text("4419-1-1-33"), "strdov00076900");
    page("4419-1", 1);
    sentNumbers();
    reply(_MSG_TRIBE, lots(94, 900, 6));
    reply(_MSG_TRIBE, lots(95, 900, 5));
    EXPECT_EQ(shown(), 10);
    host.call([this] { rows()->scrollToEnd(); });
    EXPECT_EQ(shown(), 11);
    page("4419-1", 1);
    sentNumbers();
    reply(_MSG_TRIBE, lots(95, 900, 0));
    EXPECT_FALSE(node("4419-1-1-1"));
    EXPECT_EQ(text("4419-1-1-34"), "strdov00086");
    EXPECT_TRUE(node("4419-1-1-33"));
}

TEST_F(AuctionTest, RemainingTime) {
    struct Case {
        uint32_t s;
        std::string want;
    };
    for (const Case& c : std::vector<Case>{{3601, "strdov000732strdov00074"},
                                           {3600, "strdov0007360strdov00075"},
                                           {59, "strdov000731strdov00075"},
                                           {0, "strdov000730strdov00075"}}) {
        page("4419-1", 1);
        sentNumbers();
        reply(_MSG_TRIBE, lots(95, 900, 1, c.s));
        EXPECT_EQ(text("4419-1-1-1-101-4"), c.want) << c.s;
    }
}

TEST_F(AuctionTest, TheBidBoxTakesDigitsOnlyAndItsTitleStandsOnTheRedBand) {
    reply(_MSG_TRIBE, lots(95, 900, 1));
    press("4419-1-1-1-101-501");
    auto edit = ZUTypeCast::as<ZUEdit>(node("14040-1-9"));
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->getIsNumberText());
    EXPECT_FALSE(edit->getIsPasswordText());
    EXPECT_EQ(edit->getMaxCharCount(), 10);
    EXPECT_EQ(edit->getPlaceHolder(), "");
    EXPECT_EQ(driver::type(host, "14040-1-9", "5"), "edit 14040-1-9 takes no input");
    EXPECT_EQ(amount(), "300");
    for (auto [path, caption] : {std::pair{"14040-11", "strdov00084"}, {"14040-12", "strdov00081"}, {"14040-13", "strdov00082"},
                                 {"14040-14", "strdov00083"}, {"14040-15", "strdov00080"}, {"4419-1-1-1-101-501", "strdov00072"}})
        EXPECT_EQ(text(path), caption) << path;
    // The floor price line under the lot's name, and the row's state while no bid is made.
    bool floorLine = false;
    ASSERT_TRUE(node("14040"));
    for (const auto& c : node("14040")->getChildren())
        if (auto label = ZUTypeCast::castNodeToLabel(c)) floorLine |= label->getString() == L("strdov00077") + "300" + L("strdov00078");
    EXPECT_TRUE(floorLine);
    EXPECT_EQ(text("4419-1-1-1-101-2"), L("strdov00069"));
    EXPECT_EQ(text("4419-1-1-1-101-3"), L("strdov00070") + "300" + L("strdov00071"));
    auto band = ZUTypeCast::as<ZUImage>(node("14040-20"));
    auto title = ZUTypeCast::as<ZUImage>(node("14040-21"));
    ASSERT_TRUE(band);
    ASSERT_TRUE(title);
    EXPECT_EQ(band->getFile(), RES("kernal/redtop.png"));
    EXPECT_EQ(title->getFile(), RES("2.6/Auction/new01250.png"));
    // The title is drawn over the band: a later sibling on the same level.
    ASSERT_TRUE(node("14040"));
    const auto order = node("14040")->childrenInDrawOrder();
    const auto at = [&order](const NodePtr& n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    EXPECT_LT(at(band), at(title));
}

TEST_F(AuctionTest, TheBidBoxRaisesWithinTheMeritAndTheAnswerRedraws) {
    reply(_MSG_TRIBE, lots(95, 900, 2));
    press("4419-1-1-1-101-501");
    ASSERT_TRUE(node("14040"));
    EXPECT_EQ(amount(), "300");
    press("14040-13");
    EXPECT_EQ(amount(), "800");
    press("14040-12");
    EXPECT_EQ(amount(), "900") << "equal to the merit is taken";
    press("14040-12");
    EXPECT_EQ(amount(), "900") << "passing the merit is refused";
    press("14040-15");
    EXPECT_EQ(amount(), "300");
    press("4419-1-1-1-102-502");
    EXPECT_EQ(amount(), "300") << "another row's bid opens nothing";
    press("14040-11");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:100 u32:1 u32:300"});
    reply(_MSG_TRIBE, BodyBuilder().u16(98).u32(600).u32(1).u32(300));
    EXPECT_FALSE(node("14040"));
    EXPECT_EQ(text("4419-1-1-33"), "strdov00076600");
    EXPECT_EQ(text("4419-1-1-1-101-2"), "strdov00096");
    EXPECT_EQ(text("4419-1-1-1-101-3"), "(300strdov00071)");
    press("4419-1-1-1-101-501");
    EXPECT_EQ(takeMessages(), Texts{"strdov00085"});
    EXPECT_FALSE(node("14040"));
    // A cut answer for the lot bid on, with another merit: the merit label and the row stay.
    reply(_MSG_TRIBE, BodyBuilder().u16(98).u32(700).u32(1).u16(0));
    EXPECT_EQ(text("4419-1-1-33"), "strdov00076600");
    EXPECT_EQ(text("4419-1-1-1-101-2"), "strdov00096");
    EXPECT_EQ(text("4419-1-1-1-101-3"), "(300strdov00071)");
}

// The bid box is for a lot of the list the page holds: when the page lets its lots go (another
// tab, the expedition window closing, however it closes), the box goes too, or its confirm would
// bid for whatever lot the next list has at that row.
TEST_F(AuctionTest, TheBidBoxGoesWithItsLots) {
    reply(_MSG_TRIBE, lots(95, 900, 2));
    press("4419-1-1-1-102-502");
    ASSERT_EQ(stackTags(), (std::vector<int>{4419, 14040}));
    page("4419-1", 0);
    EXPECT_EQ(stackTags(), std::vector<int>{4419}) << "another tab";
    page("4419-1", 1);
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:94"});
    reply(_MSG_TRIBE, BodyBuilder().u16(95).u32(900).u16(2).u32(7).u32(5007).u32(0).u32(60).u32(100).u32(8).u32(5008).u32(0).u32(60).u32(100));
    EXPECT_EQ(tryPress("14040-11"), "no node at 14040-11");
    EXPECT_EQ(sentNumbers(), Texts{}) << "no bid for lot 8, which the box was not for";
    press("4419-1-1-1-101-501");
    ASSERT_EQ(stackTags(), (std::vector<int>{4419, 14040}));
    run([] { REMOVE_CTRL_BY_TAG(4419); });  // as a map change closes the expedition window
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

// A part or a last part cut inside a lot is dropped whole: the page keeps its merit and rows, and
// the list gathers none of the part's lots.
TEST_F(AuctionTest, APartCutInALotIsDroppedWhole) {
    reply(_MSG_TRIBE, lots(95, 900, 1, 7200, 300));
    ASSERT_EQ(shown(), 1);
    for (uint32_t sub : {94u, 95u}) {
        SCOPED_TRACE(sub);
        std::vector<uint8_t> cut = lots(sub, 555, 2, 60, 100).bytes();
        cut.resize(cut.size() - 2);  // the second lot's floor
        host.deliverReply(_MSG_TRIBE, cut);
        EXPECT_EQ(text("4419-1-1-33"), "strdov00076900");
        EXPECT_EQ(shown(), 1);
        EXPECT_EQ(text("4419-1-1-1-101-3"), "strdov00070300strdov00071");
    }
    reply(_MSG_TRIBE, lots(95, 900, 1, 7200, 400));
    EXPECT_EQ(shown(), 2) << "the list gathered nothing of the cut parts";
    EXPECT_EQ(text("4419-1-1-1-102-3"), "strdov00070400strdov00071");
}

// A list that holds a lot twice: the answer to a bid on it shows the bid on every row of its id,
// and leaves the other lots as they were.
TEST_F(AuctionTest, ABidShowsOnEveryRowOfItsLot) {
    BodyBuilder b;
    b.u16(95).u32(900).u16(3);
    for (uint32_t id : {7u, 8u, 7u}) b.u32(id).u32(5000 + id).u32(0).u32(7200).u32(300);
    reply(_MSG_TRIBE, b);
    ASSERT_EQ(shown(), 3);
    reply(_MSG_TRIBE, BodyBuilder().u16(98).u32(600).u32(7).u32(450));
    for (int r : {1, 3}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(text("4419-1-1-1-" + std::to_string(100 + r) + "-2"), "strdov00096");
        EXPECT_EQ(text("4419-1-1-1-" + std::to_string(100 + r) + "-3"), "(450strdov00071)");
    }
    EXPECT_EQ(text("4419-1-1-1-102-2"), "strdov00069") << "lot 8 takes no bid";
    press("4419-1-1-1-103-503");
    EXPECT_EQ(takeMessages(), Texts{"strdov00085"}) << "the second row of lot 7 takes no bid either";
    EXPECT_FALSE(node("14040"));
}

}  // namespace
