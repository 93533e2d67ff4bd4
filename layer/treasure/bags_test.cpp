/*
 * Drives the two bag windows and the battle report popup with server replies, button presses and
 * host calls, then checks the node tree, the window stack, the requests sent and the modules' own
 * lists. Bags holds the helpers that build cell paths and bag entries; the later fixtures derive
 * from it to fix the client version or to feed in reports. A node's path is its window's tag
 * followed by the child tags, joined by dashes. sentNumbers() hands over the requests gathered so
 * far and forgets them, so tests call it once before the press they want to examine.
 */
#include "layer/treasure/treasure_fixture.h"
#include "tests/support/case_version.h"

#include "host/kit/item_tip.h"
#include "layer/framework/look.h"

#include <utility>

namespace {

class Bags : public TreasureTest {
protected:
    // Gives -1 when the box is missing, so that a window that did not open cannot pass for one
    // with a page count.
    int pages(int wndTag) const {
        auto box = std::dynamic_pointer_cast<ZUPageScrollBox>(node(std::to_string(wndTag) + "-1-2"));
        return box ? box->getPageCount() : -1;
    }
    // The button of a cell (from 1) of a bag window.
    static std::string cell(int wndTag, int n) {
        // Cell 16 is on page 15 / 16 = 0 and cell 17 on page 16 / 16 = 1, so cell(11001, 17) is
        // "11001-1-2-1-17-17". The number stands twice, once for the cell node and once for its
        // button.
        const int page = (n - 1) / 16;
        return std::to_string(wndTag) + "-1-2-" + std::to_string(page) + "-" + std::to_string(n) + "-" + std::to_string(n);
    }
    // The id tells bag entries apart and the type tells scrolls apart: two calls with different
    // ids and one type give two entries of the same scroll. The type is part of the name, so a
    // name label shows which scroll a cell holds.
    void scroll(uint32_t id, uint32_t type, uint32_t amount, bool piles = true) {
        BagItem item;
        item.id = id;
        item.idType = type;
        item.amount = amount;
        item.pileAble = piles;
        item.name = "Scroll " + std::to_string(type);
        item.iconId = 3903002;
        host.bag().addItem(item);
    }
    // The bag opens from button 513 of window 11007, which stays under it on the stack.
    void openSecretBag() {
        made(1, 0);
        openMystical();
        press("11007-513");
    }
};

TEST_F(Bags, TheFragmentBagListsTheLayersUpToTheFirstGapLeavingOutEmptyOnes) {
    struct Case {
        const char* what;
        std::vector<std::pair<uint32_t, uint32_t>> counts;
        std::vector<std::pair<uint32_t, int64_t>> listed;
    };
    // A layer with a count of 0 is left out but does not end the list, so layer 3 still follows. A
    // layer that is absent does end it: with 1 and 3 given, only 1 is listed, and without layer 1
    // nothing is.
    const Case cases[] = {
        {"a zero between", {{1, 5}, {2, 0}, {3, 2}}, {{3904000001, 5}, {3904000003, 2}}},
        {"a gap", {{1, 5}, {3, 2}}, {{3904000001, 5}}},
        {"no layer 1", {{2, 5}}, {}},
        {"nothing received", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.counts.empty()) chips(c.counts);
        openSecretBag();
        std::vector<std::pair<uint32_t, int64_t>> listed;
        for (const auto& e : mystical().m_MysticalBagInfo) listed.emplace_back(e.id, e.num);
        EXPECT_EQ(listed, c.listed);
        // Holds for the empty lists too: a bag without entries still has one page of empty cells.
        EXPECT_EQ(pages(11008), 1);
        EXPECT_TRUE(node("11008-1-20")) << "the sell button";
        press("11008-1-10");
        EXPECT_EQ(stackTags(), std::vector<int>{11007});
        EXPECT_EQ(titlePicture(11007), "img/new00271.png") << "the window's title";
        EXPECT_TRUE(mystical().m_MysticalBagInfo.empty());
        // Takes window 11007 away as well, so that the next case opens it afresh.
        run([] { POP_TOP_CTRL(); });
    }
}

TEST_F(Bags, AFilledFragmentCellShowsItsCountAndNameAndTheTip) {
    chips({{1, 5}});
    openSecretBag();
    EXPECT_EQ(text(cell(11008, 1) + "-1"), "5");
    EXPECT_EQ(text(cell(11008, 1) + "-2"), "Secret Fragment 1");
    press(cell(11008, 1));
    auto tip = std::dynamic_pointer_cast<ItemTipWindow>(node("888888"));
    ASSERT_TRUE(tip) << "the fragment's tip";
    // The tip carries the item number, which for a fragment is 3904000000 plus its layer.
    EXPECT_EQ(tip->getItemType(), 3904000001u);
}

TEST_F(Bags, BagsOfFifteenSixteenAndSeventeenEntries) {
    struct Case {
        uint32_t entries;
        int pages;
    };
    // The expected pages fit entries / 16 + 1 in whole numbers: 15 gives 1, while 16 and 17 give
    // 2. Exactly 16 entries therefore have an empty second page behind the full one.
    for (const Case& c : {Case{15, 1}, Case{16, 2}, Case{17, 2}}) {
        SCOPED_TRACE(c.entries);
        std::vector<std::pair<uint32_t, uint32_t>> counts;
        for (uint32_t layer = 1; layer <= c.entries; ++layer) counts.emplace_back(layer, 1);
        chips(counts);
        openSecretBag();
        EXPECT_EQ(pages(11008), c.pages);
        press("11008-1-10");
        run([] { POP_TOP_CTRL(); });

        // The scrolls of the round before are still in the host's bag and would be counted again.
        host.bag().clear();
        for (uint32_t k = 0; k < c.entries; ++k) scroll(500 + k, 3903002001 + k, 1);
        openTreasure();
        press("7021-513");
        EXPECT_EQ(pages(11001), c.pages);
        // Looks for the name label, not the cell: with 16 entries cell 17 exists as well, but it
        // is empty and has no label.
        EXPECT_EQ(node(cell(11001, 17) + "-2") != nullptr, c.entries == 17) << "the second page's one cell";
        press("11001-1-10");
        run([] { POP_TOP_CTRL(); });
    }
}

TEST_F(Bags, SellingFragmentsAsksTheServerAndItsReplyRebuildsTheBagInPlace) {
    chips({{1, 5}, {2, 3}});
    openSecretBag();
    sentNumbers();
    press("11008-1-20");
    EXPECT_EQ(sentNumbers(), Texts{"1820 u16:8"});
    EXPECT_TRUE(indicatorShown());
    // Message 7 concerns layer 2, and message 8 is the sale's reply. After both, one of the two
    // fragments is left in the list.
    mibao(BodyBuilder().u16(7).u8(2).u8(0).u32(3));
    mibao(BodyBuilder().u16(8));
    EXPECT_EQ(stackTags(), (std::vector<int>{11007, 11008})) << "one bag, refilled";
    EXPECT_EQ(mystical().m_MysticalBagInfo.size(), 1u);
    // If the reply had stacked a second bag on the first, this press would leave an 11008 behind.
    press("11008-1-10");
    EXPECT_EQ(stackTags(), std::vector<int>{11007}) << "one press closes it";
}

TEST_F(Bags, ASaleReplyWhileTheBagIsClosedOpensIt) {
    made(1, 0);
    chips({{1, 5}});
    openMystical();
    // No press on 513 comes before this: the reply by itself puts the bag on top of window 11007.
    mibao(BodyBuilder().u16(8));
    EXPECT_EQ(stackTags(), (std::vector<int>{11007, 11008}));
    EXPECT_EQ(text("11008-1-0"), "str30168") << "the mystical bag's title";
}

TEST_F(Bags, TheTreasureBagListsEachScrollTypeOnceWithTheSumOfItsEntries) {
    // The types 3903001999 and 3903003000 lie just outside the scrolls' range, while 3903002000
    // and 3903002999 are its two ends and belong to it. The two entries of 3903002000 share one
    // cell with 2 + 3 = 5, so five entries fill two cells.
    scroll(1, 3903002000, 2);
    scroll(2, 3903001999, 1);
    scroll(3, 3903002999, 1, false);
    scroll(4, 3903003000, 1);
    scroll(5, 3903002000, 3);
    openTreasure();
    press("7021-513");
    ASSERT_EQ(board().mTreasureBagInfo.size(), 2u);
    EXPECT_EQ(board().mTreasureBagInfo[0].idType, 3903002000u);
    EXPECT_EQ(board().mTreasureBagInfo[1].idType, 3903002999u);
    EXPECT_EQ(text(cell(11001, 1) + "-1"), "5");
    EXPECT_EQ(text(cell(11001, 2) + "-1"), "1");
    EXPECT_EQ(text(cell(11001, 1) + "-2"), "Scroll 3903002000");
    EXPECT_FALSE(node(cell(11001, 3) + "-2"));
}

TEST_F(Bags, TheTreasureBagIsRebuiltInPlaceByTheHost) {
    openTreasure();
    press("7021-513");
    EXPECT_TRUE(board().mTreasureBagInfo.empty());
    EXPECT_EQ(pages(11001), 1);
    scroll(1, 3903002005, 1);
    // The bag is already open and empty here, so the new scroll can only show up through this
    // rebuild.
    call("TreasureReshowBagWnd");
    EXPECT_EQ(stackTags(), (std::vector<int>{7021, 11001}));
    EXPECT_EQ(board().mTreasureBagInfo.size(), 1u);
    press("11001-1-10");
    EXPECT_EQ(stackTags(), std::vector<int>{7021});
    EXPECT_TRUE(board().mTreasureBagInfo.empty());
    EXPECT_TRUE(board().mTreasureTagToId.empty());
}

TEST_F(Bags, TheSaleAndTheMerchantRequests) {
    openTreasure();
    press("7021-513");
    sentNumbers();
    EXPECT_EQ(text("11001-1-0"), "str30108") << "the treasure bag's title";
    EXPECT_EQ(text("11001-1-20"), "str30109") << "the sale button";
    // (the host answers both itself, which takes the busy indicator down again)
    const int shows = host.indicator().shows;
    press("11001-1-20");
    EXPECT_EQ(sentNumbers(), Texts{"1009 u16:196"});
    // The indicator is down again by now, so the test counts how often it was shown since the
    // count was taken: once for the sale, and twice in all after the merchant's request.
    EXPECT_EQ(host.indicator().shows - shows, 1);
    // This button belongs to the board under the bag, which is still open on top of it.
    press("7021-50");
    EXPECT_EQ(sentNumbers(), Texts{"1033 u16:7 u32:10 u32:0 u32:0"});
    EXPECT_EQ(host.indicator().shows - shows, 2);
}

// Version 330 lies between the two limits: high enough for the sale, too low for the merchant.
class OldClientBags : public Bags {
protected:
    int clientVersion() const override { return version; }
    static inline int version = 330;
};

TEST_F(OldClientBags, Version330MaySellButNotAskTheMerchant) {
    openTreasure();
    press("7021-513");
    sentNumbers();
    press("11001-1-20");
    EXPECT_EQ(sentNumbers(), Texts{"1009 u16:196"});
    ZUActivityIndicator::close();
    press("7021-50");
    // A refused press gives the notice and sends nothing.
    EXPECT_EQ(sentNumbers(), Texts{});
    EXPECT_EQ(takeMessages(), Texts{"str9236"});
}

// The sale from client version 329, the merchant from 340; below each the notice.
struct BagGateCase {
    int version;
    bool sells, asksMerchant;
};
// GoogleTest prints a test's parameter through this operator, so a failing case reads "client 329"
// instead of a dump of bytes.
std::ostream& operator<<(std::ostream& os, const BagGateCase& c) { return os << "client " << c.version; }

using BagsAtVersion = AtCaseVersion<Bags, BagGateCase>;
// Each press must do one of two things: send its request without a notice, or give the notice
// str9236 without a request. Both sides are checked for both buttons.
TEST_P(BagsAtVersion, TheSaleAndTheMerchantByVersion) {
    const BagGateCase& c = GetParam();
    openTreasure();
    press("7021-513");
    sentNumbers();
    press("11001-1-20");
    EXPECT_EQ(sentNumbers(), c.sells ? Texts{"1009 u16:196"} : Texts{});
    EXPECT_EQ(takeMessages(), c.sells ? Texts{} : Texts{"str9236"});
    // Closed by hand so that the second press starts from the same state whether or not the sale
    // went out.
    ZUActivityIndicator::close();
    press("7021-50");
    EXPECT_EQ(sentNumbers(), c.asksMerchant ? Texts{"1033 u16:7 u32:10 u32:0 u32:0"} : Texts{});
    EXPECT_EQ(takeMessages(), c.asksMerchant ? Texts{} : Texts{"str9236"});
}
// Includes the versions on both sides of each limit: 328 and 329 for the sale, 339 and 340 for the
// merchant.
INSTANTIATE_TEST_SUITE_P(Versions, BagsAtVersion,
                         ::testing::Values(BagGateCase{327, false, false}, BagGateCase{328, false, false},
                                           BagGateCase{329, true, false}, BagGateCase{339, true, false},
                                           BagGateCase{340, true, true}, BagGateCase{341, true, true}));

// ---- the battle reports

class Reports : public Bags {
protected:
    // Opens window 11007 and feeds it a report list, which brings up the popup. The number of
    // records goes into a single byte, so a list can hold at most 255. Name and time are the same
    // in each record, and a test varies only the layer, the steal code and whose robbery it was.
    void openReports(const std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>& records) {
        made(1, 0);
        openMystical();
        BodyBuilder b;
        b.u16(5).u8(static_cast<uint32_t>(records.size()));
        for (auto [layer, succ, mine] : records) b.u8(layer).u8(succ).u8(mine).u32(77).str("Bo").str("12:00");
        mibao(b);
    }
    // Null while the popup is closed, so tests assert it before they use the rows.
    std::shared_ptr<ZUListBox> list() const {
        return std::dynamic_pointer_cast<ZUListBox>(node("11007-1500-100-100"));
    }
};

TEST_F(Reports, EachStealCodeHasItsText) {
    struct Case {
        uint32_t layer, succ, mine;
        std::string text;
    };
    // The number after the star depends on the code and the side. Code 1 gives *3 when the player
    // robbed and *2 when he was robbed; codes 0 and 2 give the reverse. Code 3 adds nothing after
    // the fragment's name, and an unknown fragment leaves just the time and a comma.
    const Case cases[] = {
        {1, 1, 1, "12:00,You robbed Bo of a Secret Fragment 1*3str30175str30172"},
        {1, 0, 1, "12:00,You robbed Bo of a Secret Fragment 1*2str30175str30173"},
        {2, 2, 1, "12:00,You robbed Bo of a Secret Fragment 2*2str30175str30174"},
        {1, 3, 1, "12:00,You robbed Bo of a Secret Fragment 1"},
        {1, 1, 0, "12:00,Bo tried to rob your Secret Fragment 1*2Bostr30172"},
        {1, 0, 0, "12:00,Bo tried to rob your Secret Fragment 1*3Bostr30173"},
        {3, 2, 0, "12:00,Bo tried to rob your Secret Fragment 3*3Bostr30174"},
        {9, 1, 1, "12:00,"},  // no such fragment in the item table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        stHistoryRecord r;
        r.ucLayer = c.layer;
        r.ucStealSucc = c.succ;
        r.ucIsUserSteal = c.mine;
        r.szTargerName = "Bo";
        r.szTime = "12:00";
        EXPECT_EQ(historyText(r), c.text);
    }
}

TEST_F(Reports, SixReportsScrollTheListToItsLastRow) {
    openReports({{1, 1, 1}, {1, 0, 1}, {1, 2, 1}, {1, 1, 0}, {1, 0, 0}, {1, 2, 0}});
    ASSERT_TRUE(list());
    EXPECT_EQ(list()->itemCount(), 6);
    // Rows are 18 units high, so the sixth one starts 5 x 18 = 90 units down.
    EXPECT_DOUBLE_EQ(list()->getOffset().y, SY(18 * 5));
}

TEST_F(Reports, NoReportsShowAnEmptyPopup) {
    // A count of 0 with no record behind it must still open the popup, with a list that exists but
    // has no rows.
    openReports({});
    ASSERT_TRUE(list());
    EXPECT_EQ(list()->itemCount(), 0);
}

TEST_F(Reports, TheReportButtonTakesTheMarkOffAtOnceAndAsksTheReports) {
    made(1, 0);
    openMystical();
    mibao(BodyBuilder().u16(11).u8(1));
    ASSERT_TRUE(node("11007-260"));
    sentNumbers();
    press("11007-530");
    // No reply has come in yet, so the mark and its flag are cleared by the press itself.
    EXPECT_FALSE(node("11007-260"));
    EXPECT_FALSE(mystical().m_isNewHistory);
    EXPECT_EQ(sentNumbers(), Texts{"1820 u16:5"});
    EXPECT_TRUE(indicatorShown());
}

TEST_F(Reports, ClosingThePopupTellsTheServerWithoutTheBusyIndicator) {
    openReports({{1, 1, 1}});
    sentNumbers();
    press("11007-1500-99999");
    EXPECT_FALSE(node("11007-1500"));
    EXPECT_EQ(sentNumbers(), Texts{"1820 u16:10"});
    EXPECT_FALSE(indicatorShown());
}

TEST_F(Reports, AnUpdateRedrawsAnOpenPopupInPlace) {
    openReports({{1, 1, 1}, {1, 0, 1}});
    // The message brings one report and the list still has two rows afterwards: the report takes a
    // place in it instead of adding a third row.
    mibao(BodyBuilder().u16(12).u8(1).u8(1).u8(1).u8(0).u32(78).str("Cy").str("13:00"));
    ASSERT_TRUE(list());
    EXPECT_EQ(list()->itemCount(), 2);
    EXPECT_NE(dump().find("13:00,Cy tried to rob your Secret Fragment 1"), std::string::npos);
}

TEST_F(Reports, AReportForAClosedWindowIsStoredAndDrawnNowhere) {
    mibao(BodyBuilder().u16(5).u8(1).u8(1).u8(1).u8(1).u32(77).str("Bo").str("12:00"));
    EXPECT_TRUE(mystical().m_history);
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

}  // namespace
