/*
 * Drives the weekly ranking list from outside: the tests call its entry points, feed it hand-built
 * replies and check the requests sent, the windows stacked and the texts shown. Most tests begin
 * with a request, because a reply is read here only after this module was the last to ask. Sent
 * requests pile up until takeSentNumbers collects them, so each check covers what was sent since
 * the one before.
 */
#include "layer/honours/ranking_list.h"

#include "layer/honours/honours.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class WeeklyListTest : public LayerTest {
protected:
    // Whatever loading the modules may have sent is taken away here, so that the first check of a
    // test sees only its own requests.
    void SetUp() override {
        loadModules({"global000", "Commands", "ViewPlayInfo", "LookOtherPlayerInfo", "RankInterface", "RankingList"});
        takeSent();
    }
    struct Row {
        uint32_t index;
        uint32_t id;
        uint32_t value;
        uint32_t trend = 0;
    };
    // A page (_MSG_RANK 1151, sub-action 1) in the weekly layout.
    void page(uint32_t kind, const std::vector<Row>& list, uint32_t award, uint32_t last) {
        // Own rank 3, level 60 and photo 0 are fixed, and names derive from the index, so row 1 is
        // called "N1". The order of the calls is the wire order that readWeeklyPage expects.
        BodyBuilder b;
        b.u8(1).u8(kind).u16(3).u8(static_cast<uint32_t>(list.size()));
        for (const Row& r : list) b.u8(r.index).u32(r.id).u32(r.value).u16(60).str("N" + std::to_string(r.index)).u32(0).u8(r.trend);
        b.u16(award).u8(last);
        reply(1151, b);
    }
    // Looks the list up at each call, so the tests can go on using it after pages were pushed or
    // popped.
    std::shared_ptr<ZUListBox> rows() const { return ZUTypeCast::castNodeToListBox(node("7001-101-1")); }
    // Gives "?" when the row or the child is missing, which keeps that case apart from a label
    // that is there but blank.
    std::string cell(int k, int tag) const {
        auto list = rows();
        NodePtr row = list ? list->getItemAtIndex(k) : nullptr;
        NodePtr child = row ? row->getChildByTag(tag) : nullptr;
        return child ? child->displayText() : "?";
    }
    RankingList& weekly() { return *layer->module<RankingList>(); }
};

TEST_F(WeeklyListTest, TheFlowersLinkAsksPageZeroAndThePageOpensTitled) {
    host.call([] { SeeflowerRanking(); });
    EXPECT_EQ(takeSentNumbers(), Calls{"1151 u8:1 u8:3 u8:0"});
    EXPECT_TRUE(indicatorShown());
    // The values sit on both sides of the limit for shortening: 9999 is shown in full, 10000 as
    // one ten thousand, and 99999 as nine because the remainder is dropped.
    page(3, {{1, 501, 9999, 1}, {2, 502, 10000, 2}, {3, 503, 99999, 0}}, 2, 0);
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(stackTags(), std::vector<int>{7001});
    EXPECT_EQ(text("7001-101-2"), "str6003");
    EXPECT_EQ(text("7001-101-8"), "str6009");
    EXPECT_EQ(cell(0, 6), "9999");
    EXPECT_EQ(cell(1, 6), "1str0285");
    EXPECT_EQ(cell(2, 6), "9str0285");
    EXPECT_EQ(cell(0, 4), "N1");
    EXPECT_NE(cell(0, 2).find("img/top-up.png"), std::string::npos);
    EXPECT_NE(cell(1, 2).find("img/top-down.png"), std::string::npos);
    EXPECT_EQ(cell(2, 2), "img/new00221.png") << "code 0 keeps the layout's image";
    EXPECT_EQ(text("7001-101-11"), "str6015");
    select("7001-101-1", 1);
    // Selecting index 1 looks up player 502, the id that the second row carries as its tag.
    EXPECT_EQ(takeSentNumbers(), Calls{"1303 u8:11 u8:0 u32:502 u32:0 str:\"\""});
}

TEST_F(WeeklyListTest, ArenaValuesAndAwardTexts) {
    host.call([] { SeeflowerRanking(); });
    // Kind 2 shows places: 1 to 4 have texts of their own, and the values 0 and 5 on either side
    // share str6045. Award 9 lies beyond the five known types and falls back to str6013.
    page(2, {{1, 1, 0}, {2, 2, 1}, {3, 3, 2}, {4, 4, 3}, {5, 5, 4}, {6, 6, 5}}, 9, 1);
    const Calls expected = {"str6045", "str6041", "str6042", "str6043", "str6044", "str6045"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(cell(k, 6), expected[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(text("7001-101-11"), "str6013");
    // A page without rows still opens and shows its award text; type 0 takes the same fallback as
    // 9.
    page(1, {}, 0, 1);
    EXPECT_EQ(text("7001-101-11"), "str6013");
}

TEST_F(WeeklyListTest, PagingAsksTheNextPagesUntilTheLastAndStopsAfterAClose) {
    host.call([] { SeeflowerRanking(); });
    // Drops the request for page 0, so the next check sees only what scrolling asked.
    takeSentNumbers();
    page(4, {{1, 1, 5}}, 1, 0);
    host.call([this] { rows()->scrollToEnd(); });
    EXPECT_EQ(takeSentNumbers(), Calls{"1151 u8:1 u8:4 u8:1"});
    page(4, {{2, 2, 5}}, 1, 0);
    EXPECT_EQ(stackTags(), (std::vector<int>{7001, 7001}));
    // The second window opened without resetting the count, so this scroll asks page 2 and not
    // page 1 again.
    host.call([this] { rows()->scrollToEnd(); });
    EXPECT_EQ(takeSentNumbers(), Calls{"1151 u8:1 u8:4 u8:2"});
    page(4, {{3, 3, 5}}, 1, 1);
    host.call([this] { rows()->scrollToEnd(); });
    EXPECT_TRUE(takeSentNumbers().empty()) << "nType 1: the last page";
    // Popping the top window runs the close handler, which clears the page and the count although
    // two older windows still stand.
    host.call([] { getCurentSceneNavigationController()->popWindowController(); });
    host.call([this] { rows()->scrollToEnd(); });
    EXPECT_TRUE(takeSentNumbers().empty()) << "a close forgets the page";
    EXPECT_EQ(weekly().nPage, 0);
}

TEST_F(WeeklyListTest, TheFrontPageListsEntriesWhoseButtonsAskTheirKind) {
    host.call([] { showRankingListWnd(); });
    EXPECT_EQ(takeSentNumbers(), Calls{"1151 u8:4"});
    // Both entries carry kind byte 9, yet the click below asks kind 2: the request follows the
    // entry's place in the list and not the kind in the reply.
    reply(1151, BodyBuilder().u8(4).u8(2).u8(9).str("*1Power").str("best").u8(9).str("Arena").str("ranks"));
    auto list = ZUTypeCast::castNodeToListBox(node("7000-101-1"));
    EXPECT_EQ(titlePicture(7000), "img/titile35.png") << "the window's title";
    ASSERT_TRUE(list);
    ASSERT_EQ(list->itemCount(), 2);
    ASSERT_TRUE(list->getItemAtIndex(1));
    auto button = ZUTypeCast::castNodeToButton(list->getItemAtIndex(1)->getChildByTag(1));
    ASSERT_TRUE(button) << "the second entry's button is tagged with its place";
    host.call([button] { button->click(); });
    EXPECT_EQ(takeSentNumbers(), Calls{"1151 u8:1 u8:2 u8:0"});
}

TEST_F(WeeklyListTest, AnEntryTaggedOutsideTheSixKindsAsksNothing) {
    // -1 and 6 lie just outside the valid tags 0 to 5, and 40 lies far beyond them.
    for (int tag : {-1, 6, 40}) {
        host.call([this, tag] { weekly().onBtnRankType(tag); });
        EXPECT_TRUE(takeSentNumbers().empty()) << tag;
        EXPECT_FALSE(indicatorShown()) << tag;
    }
}

TEST_F(WeeklyListTest, ACutPageKeepsTheRowsThatArrivedAndBlankNames) {
    host.call([] { SeeflowerRanking(); });
    // The head announces 200 rows, but the bytes end inside the first one, before its name. That
    // row is kept with a blank name and no further rows are made up.
    reply(1151, BodyBuilder().u8(1).u8(1).u16(0).u8(200).u8(1).u32(9).u32(3).u16(10));
    ASSERT_EQ(stackTags(), std::vector<int>{7001});
    EXPECT_EQ(rows()->itemCount(), 1);
    EXPECT_EQ(cell(0, 4), "");
    // This reply ends right after the kind, inside the head, so the window count stays at one.
    reply(1151, BodyBuilder().u8(1).u8(1));
    EXPECT_EQ(stackTags(), std::vector<int>{7001}) << "a cut head opens nothing";
}

}  // namespace
