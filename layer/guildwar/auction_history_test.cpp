// The loot auction's settled bids page and its claims.
#include "host/sys/text.h"
#include "layer/guildwar/expedition_fixture.h"

#include <string>
#include <vector>

namespace {

// Checks the settled bids page by sending it parts (96), last parts (97) and claim answers (99),
// then reading rows, labels and buttons by tag path. Each Bid is one record of a body that bids()
// writes, and its defaults describe a won lot, one minute old. Bids gather over successive parts
// until the page is turned to again, so a test that needs a fresh list calls page() first. Rows
// are tagged 100 plus their place in the list, not their id.
struct Bid {
    uint32_t id;
    uint32_t won = 1;
    uint32_t seconds = 60;
    std::string winner = "Ann";
};

class HistoryTest : public ExpeditionFixture {
protected:
    void SetUp() override {
        // The base set-up runs first; the tab is opened after it, so each test starts on the
        // history page.
        ExpeditionFixture::SetUp();
        openAuctionTab(2, "1613 u16:96");
    }
    // merit, count, then id, item, own bid, price, won, winner, seconds
    static BodyBuilder bids(uint32_t sub, uint32_t merit, const std::vector<Bid>& list) {
        BodyBuilder b;
        b.u16(sub).u32(merit).u16(static_cast<uint32_t>(list.size()));
        // Own bid 300 and price 700 are the same for every bid, and the row texts expected below
        // use these numbers.
        for (const Bid& x : list) b.u32(x.id).u32(5000 + x.id).u32(300).u32(700).u8(x.won).str(x.winner).u32(x.seconds);
        return b;
    }
    static std::vector<Bid> many(uint32_t n) {
        std::vector<Bid> v;
        // Ids run from 1 to n in list order, so at first row r holds id r.
        for (uint32_t k = 1; k <= n; ++k) v.push_back({k});
        return v;
    }
    std::shared_ptr<ZUListBox> rows() const { return listAt("4419-1-2-1"); }
    int shown() const { return shownAt("4419-1-2-1"); }
    std::string line(int r, int tag) const {
        auto box = ZUTypeCast::castNodeToTextbox(node("4419-1-2-1-" + std::to_string(100 + r) + "-" + std::to_string(tag)));
        // The question mark tells a missing text box from one whose text is empty.
        return box ? box->getText() : "?";
    }
};

TEST_F(HistoryTest, PartsGatherAndTheEndDrawsTenRowsAtATime) {
    reply(_MSG_TRIBE, bids(96, 900, many(6)));
    EXPECT_EQ(shown(), -1) << "a part draws nothing";
    // The six bids of the part and these four make the ten rows.
    reply(_MSG_TRIBE, bids(97, 900, many(4)));
    EXPECT_EQ(shown(), 10);
    // The label reads as the text key strdov00076 followed directly by the merit, 900.
    EXPECT_EQ(text("4419-1-2-33"), "strdov00076900");
    host.call([this] { rows()->scrollToEnd(); });
    EXPECT_EQ(shown(), 10) << "ten bids: nothing more to show";
    // Turning to the page again starts a new list. Were the ten old bids kept, the eleven below
    // would make 21 and the scroll would show 20 rows, not 11.
    page("4419-1", 2);
    sentNumbers();
    reply(_MSG_TRIBE, bids(97, 900, many(11)));
    EXPECT_EQ(shown(), 10);
    host.call([this] { rows()->scrollToEnd(); });
    EXPECT_EQ(shown(), 11);
}

TEST_F(HistoryTest, EachScrollToTheEndAddsTenRowsUpToTheLastBid) {
    struct Case {
        uint32_t bids;
        std::vector<int> shownAfterEachScroll;  // after the end part, then after each scroll
    };
    // The last scroll of each case must add nothing: 21 bids show 10, 20 and 21 rows, then 21
    // again.
    const Case cases[] = {{20, {10, 20, 20}}, {21, {10, 20, 21, 21}}, {19, {10, 19, 19}}, {1, {1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bids);
        page("4419-1", 2);
        reply(_MSG_TRIBE, bids(97, 900, many(c.bids)));
        std::vector<int> seen{shown()};
        for (size_t k = 1; k < c.shownAfterEachScroll.size(); ++k) {
            host.call([this] { rows()->scrollToEnd(); });
            seen.push_back(shown());
        }
        EXPECT_EQ(seen, c.shownAfterEachScroll);
        EXPECT_TRUE(node("4419-1-2-1-101")) << "the first bid's row";
        EXPECT_TRUE(node("4419-1-2-1-" + std::to_string(100 + seen.back()))) << "the last bid's row";
        EXPECT_FALSE(node("4419-1-2-1-" + std::to_string(101 + seen.back()))) << "no row past the last bid";
    }
}

TEST_F(HistoryTest, EmptyPartsAndEnds) {
    reply(_MSG_TRIBE, bids(96, 900, {}));
    EXPECT_EQ(text("4419-1-2-34"), "strdov00087");
    EXPECT_FALSE(node("4419-1-2-33")) << "a part shows no merit";
    reply(_MSG_TRIBE, bids(97, 800, {}));
    EXPECT_EQ(text("4419-1-2-34"), "strdov00087");
    EXPECT_EQ(text("4419-1-2-33"), "strdov00076800");
    // Only one byte of the u16 count is there, so the merit of 555, though complete, must not be
    // shown.
    reply(_MSG_TRIBE, BodyBuilder().u16(97).u32(555).u8(1));
    EXPECT_EQ(text("4419-1-2-33"), "strdov00076800") << "a reply cut in its count";
}

// A part or a last part cut inside a bid is dropped whole: the page keeps its merit and rows, and
// the list gathers none of the part's bids.
TEST_F(HistoryTest, APartCutInABidIsDroppedWhole) {
    reply(_MSG_TRIBE, bids(97, 900, {{1, 1}}));
    ASSERT_EQ(shown(), 1);
    for (uint32_t sub : {96u, 97u}) {
        SCOPED_TRACE(sub);
        // The first bid of the cut body is complete, so this also shows that no bid is kept from a
        // part that fails later on.
        std::vector<uint8_t> cut = bids(sub, 555, {{7, 0, 60, "Cy"}, {8, 0, 60, "Di"}}).bytes();
        cut.resize(cut.size() - 2);  // the second bid's seconds
        host.deliverReply(_MSG_TRIBE, cut);
        EXPECT_EQ(text("4419-1-2-33"), "strdov00076900");
        EXPECT_EQ(shown(), 1);
        EXPECT_EQ(text("4419-1-2-1-101-501"), "strdov00088");
    }
    // No page turn comes before this, so the bid joins the one already held. Any bid kept from the
    // cut parts would raise the count above 2.
    reply(_MSG_TRIBE, bids(97, 900, {{2, 0}}));
    EXPECT_EQ(shown(), 2) << "the list gathered nothing of the cut parts";
    EXPECT_EQ(text("4419-1-2-1-102-502"), "strdov00089");
}

TEST_F(HistoryTest, WonAndLostRowsAndTheirAges) {
    // With real formats in place of the bare keys, the lines show which value goes where.
    host.text().set("strdov00093", "bid %d");
    host.text().set("strdov00094", "yours %d");
    host.text().set("strdov00095", "%s took it at %d");
    struct Case {
        uint32_t s;
        std::string want;
    };
    std::vector<Bid> list{{1, 1}, {2, 0}, {3, 0, 60, ""}};
    // Each limit belongs to the smaller unit: 86400 is not above 86400, so it gives (86400 + 3599)
    // / 3600 = 24 hours, while 86401 gives (86401 + 86399) / 86400 = 2 days. Likewise 3600 stays
    // at 60 minutes, and 0 gives 59 / 60 = 0.
    const std::vector<Case> ages{{86400, "24strdov00091"}, {86401, "2strdov00090"}, {3600, "60strdov00092"}, {0, "0strdov00092"}};
    // These take ids and rows 4 to 7, after the three outcome rows, which is why the ages are read
    // from row 104 on.
    for (size_t k = 0; k < ages.size(); ++k) list.push_back({static_cast<uint32_t>(4 + k), 1, ages[k].s});
    reply(_MSG_TRIBE, bids(97, 900, list));
    EXPECT_EQ(line(1, 10), "bid 300");
    EXPECT_FALSE(node("4419-1-2-1-101-11"));
    EXPECT_EQ(text("4419-1-2-1-101-501"), "strdov00088");
    EXPECT_EQ(line(2, 10), "Ann took it at 700");
    EXPECT_EQ(line(2, 11), "yours 300");
    EXPECT_EQ(text("4419-1-2-1-102-502"), "strdov00089");
    EXPECT_EQ(line(3, 10), " took it at 700") << "an empty winner";
    for (size_t k = 0; k < ages.size(); ++k)
        EXPECT_EQ(text("4419-1-2-1-" + std::to_string(104 + k) + "-13"), ages[k].want) << ages[k].s;
}

TEST_F(HistoryTest, AClaimRemovesItsRow) {
    reply(_MSG_TRIBE, bids(97, 900, many(2)));
    press("4419-1-2-1-102-502");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:99 u32:2"});
    // recvUpdate returns before redrawing when the id is not in the list, so the label still reads
    // 900.
    reply(_MSG_TRIBE, BodyBuilder().u16(99).u32(950).u32(7));
    EXPECT_EQ(shown(), 2) << "an id not held";
    EXPECT_EQ(text("4419-1-2-33"), "strdov00076900");
    reply(_MSG_TRIBE, BodyBuilder().u16(99).u32(1000).u32(2));
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(text("4419-1-2-33"), "strdov000761000");
    reply(_MSG_TRIBE, BodyBuilder().u16(99).u32(1100).u32(1));
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(node("4419-1-2-34")) << "the last claim leaves an empty list";
}

// A list that holds a bid twice: a claim's answer takes out the first bid of its id and leaves the
// other, which the next answer for that id takes out. The ages tell the rows apart.
TEST_F(HistoryTest, AClaimOfABidListedTwiceRemovesItsFirstRow) {
    // The ages come out as 1, 2, 3 and 4 minutes, so each row can be told apart although two share
    // id 2.
    reply(_MSG_TRIBE, bids(97, 900, {{1, 1, 60}, {2, 1, 120}, {3, 0, 180}, {2, 0, 240}}));
    const auto ages = [this] {
        std::vector<std::string> out;
        // shown() is asked anew on each call, so the list shrinks with the claims.
        for (int r = 1; r <= shown(); ++r) out.push_back(text("4419-1-2-1-" + std::to_string(100 + r) + "-13"));
        return out;
    };
    ASSERT_EQ(ages(), (Texts{"1strdov00092", "2strdov00092", "3strdov00092", "4strdov00092"}));
    reply(_MSG_TRIBE, BodyBuilder().u16(99).u32(950).u32(2));
    EXPECT_EQ(ages(), (Texts{"1strdov00092", "3strdov00092", "4strdov00092"}));
    EXPECT_EQ(text("4419-1-2-1-103-503"), "strdov00089") << "the lost bid of id 2 stands";
    // The second bid of id 2 has moved from row 4 to row 3, and its button from 504 to 503.
    // onClaim takes 500 off the tag to find the record and sends that record's id, not the row
    // number.
    press("4419-1-2-1-103-503");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:99 u32:2"});
    reply(_MSG_TRIBE, BodyBuilder().u16(99).u32(1000).u32(2));
    EXPECT_EQ(ages(), (Texts{"1strdov00092", "3strdov00092"}));
    reply(_MSG_TRIBE, BodyBuilder().u16(99).u32(1100).u32(2));
    EXPECT_EQ(ages(), (Texts{"1strdov00092", "3strdov00092"})) << "no bid of id 2 is left";
}

}  // namespace
