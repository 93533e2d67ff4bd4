/*
 * Tests guide window 5945 by feeding it server replies and reading back the node tree that
 * results. A body built by list() goes in through guid(), flagsByPage() turns the cards into flags
 * per page, and answer() plays the server's reply to a tap. Paths such as 5945-2-3-1-2-101 run
 * from the window through the box (3), the page and the card to the node that is tapped, so the
 * checks depend on the tags the window gives its children. Loops get rid of the window between
 * cases, because a list arriving over an open window refills it instead of opening a new one.
 */
#include "layer/guide/level_guide.h"

#include "host/kit/widgets.h"
#include "layer/guide/guide_windows_test.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class LevelGuideTest : public GuideWindowsTest {
protected:
    // Task is loaded as well because one of the answers opens the quest log, window 1000.
    void SetUp() override { load({"LevelFunGuide", "Task"}); }

    struct Entry {
        uint16_t flag;
        std::string name;
        uint32_t photo;
        std::string describe;
    };
    // Writes the fields in the order they are read: sub-action, count, then flag, name, photo and
    // description per entry. The count follows the entries unless one is given; 40 with three
    // entries makes a body that promises more than it holds.
    static BodyBuilder list(const std::vector<Entry>& entries, std::optional<uint16_t> count = std::nullopt) {
        BodyBuilder b;
        b.u16(GUID_OPEN_LEVELUP).u16(count.value_or(static_cast<uint16_t>(entries.size())));
        for (const Entry& e : entries) b.u16(e.flag).str(e.name).u32(e.photo).str(e.describe);
        return b;
    }
    // n entries flagged 100, 101 ...
    static std::vector<Entry> entries(int n) {
        std::vector<Entry> out;
        for (int i = 0; i < n; ++i) out.push_back({static_cast<uint16_t>(100 + i), "F" + std::to_string(i), 5000, "d"});
        return out;
    }
    // Looked up afresh on each call, since closing or refilling the window can replace the box.
    std::shared_ptr<ZUPageScrollBox> box() const {
        return ZUTypeCast::castNodeToPageScrollBox(node("5945-2-3"));
    }
    std::string pagePath(int page) const { return "5945-2-3-" + std::to_string(page); }
    // The flags on each page, card by card from the left.
    std::vector<std::vector<int>> flagsByPage() const {
        std::vector<std::vector<int>> out;
        auto b = box();
        if (!b) return out;
        for (const auto& page : b->getChildren()) {
            std::vector<NodePtr> cards = page->getChildren();
            // The order of a page's children need not be their order on screen, so a copy is
            // sorted by x before the flags are read. The flag is the tag of a card's first child.
            std::sort(cards.begin(), cards.end(),
                      [](auto& a, auto& c) { return a->getPosition().x < c->getPosition().x; });
            std::vector<int> flags;
            for (const auto& card : cards) flags.push_back(card->getChildren().front()->getTag());
            out.push_back(flags);
        }
        return out;
    }
    // The index picks the destination; 7 and 8 only complete the body, and no check here depends
    // on them.
    void answer(uint16_t index) { guid(BodyBuilder().u16(GUID_OPEN_HELP_WINDOW).u16(index).u32(7).u32(8)); }
};

TEST_F(LevelGuideTest, CardsGoThreeToAPageAndALastCardAloneStandsCentred) {
    struct Case {
        int n;
        std::vector<std::vector<int>> pages;
        bool lastCentred;
    };
    // The counts lie around the page size of three: 4 leaves flag 103 alone and centred on page 2,
    // while 5 puts two cards there, starting from the left.
    const Case cases[] = {
        {0, {}, false},
        {1, {{100}}, true},
        {2, {{100, 101}}, false},
        {3, {{100, 101, 102}}, false},
        {4, {{100, 101, 102}, {103}}, true},
        {5, {{100, 101, 102}, {103, 104}}, false},
        {12, {{100, 101, 102}, {103, 104, 105}, {106, 107, 108}, {109, 110, 111}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        guid(list(entries(c.n)));
        // An empty list still opens a window with an empty box. Without this check a missing box
        // would pass for it, as flagsByPage() gives an empty result for both.
        ASSERT_TRUE(box());
        EXPECT_EQ(flagsByPage(), c.pages);
        const ZUSize page = box()->getPageSize();
        EXPECT_DOUBLE_EQ(box()->getScrollContentSize().width, page.width * static_cast<double>(c.pages.size()));
        for (size_t k = 0; k < c.pages.size(); ++k) {
            // Page tags count from 1 and positions from 0, so page 3 stands at twice the page
            // width.
            auto p = node(pagePath(static_cast<int>(k) + 1));
            ASSERT_TRUE(p);
            EXPECT_DOUBLE_EQ(p->getPosition().x, page.width * static_cast<double>(k));
        }
        if (!c.pages.empty()) {
            const auto firstCards = box()->getChildren().front()->getChildren();
            const auto lastCards = box()->getChildren().back()->getChildren();
            const NodePtr last = lastCards.front();
            if (c.lastCentred) {
                ASSERT_EQ(lastCards.size(), 1u);
                EXPECT_NEAR(last->getPosition().x + last->getContentSize().width / 2, page.width / 2, 1e-9);
            } else {
                // With 5 entries this compares card 103 on page 2 with card 100 on page 1.
                EXPECT_DOUBLE_EQ(last->getPosition().x, firstCards.front()->getPosition().x) << "from the left";
            }
        }
        EXPECT_FALSE(box()->getScrollVertical()) << "it pages sideways";
        host.call([] { removeWindowCtrlByTag(5945); });
    }
}

TEST_F(LevelGuideTest, ACardShowsItsImageTheNameInDashesAndTheDescriptionBrokenEverySevenCharacters) {
    // Photo 5012 gets a file and 999 gets none, which is why the second card lacks child 1.
    addImages({"MainInterfaceImg/5012.png"});
    guid(list({{7, "Mounts", 5012, "abcdefghijklmno"}, {8, "", 999, "*2short"}}));
    const std::string first = pagePath(1) + "-1";
    EXPECT_EQ(tagsAt(first), (std::vector<int>{7, 1, 2, 3}));
    EXPECT_EQ(text(first + "-1"), RES("MainInterfaceImg/5012.png"));
    EXPECT_EQ(text(first + "-2"), "-Mounts-");
    // Fifteen characters split into 7, 7 and 1, with an underscore at each break.
    EXPECT_EQ(text(first + "-3"), "abcdefg_hijklmn_o");
    const std::string second = pagePath(1) + "-2";
    EXPECT_EQ(tagsAt(second), (std::vector<int>{8, 2, 3})) << "no image without its file";
    EXPECT_EQ(text(second + "-2"), "--");
    EXPECT_EQ(text(second + "-3"), "*2short") << "a colour mark is no character";
}

TEST_F(LevelGuideTest, TappingACardAsksWhereItLeadsAndTheAnswerClosesTheWindow) {
    guid(list(entries(2)));
    press(pagePath(1) + "-2-101");
    press(pagePath(1) + "-2-101");
    const std::string tap = "_MSG_USER_GUID u16:GUID_OPEN_HELP_WINDOW u16:101";
    EXPECT_EQ(takeSent(), (Calls{tap, tap})) << "each tap asks";
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(onStack(5945), 1) << "open until the answer";
    EXPECT_EQ(titlePicture(5945), "img/new00093.png") << "the window's title";

    struct Case {
        uint16_t index;
        bool questLog;
    };
    // Indexes 0 and 9 open no quest log, yet they close the window like the others.
    for (const Case c : {Case{USERGUIDLEV_SWEEPING_COPY, false}, Case{USERGUIDLEV_MEDITATION, false},
                         Case{USERGUIDLEV_TASK_BRANCH, true}, Case{0, false}, Case{9, false}}) {
        SCOPED_TRACE(c.index);
        guid(list(entries(1)));
        answer(c.index);
        EXPECT_EQ(onStack(5945), 0);
        EXPECT_EQ(onStack(1000), c.questLog ? 1 : 0) << "the quest log";
        // A quest log left standing would be counted in the next case, and in the check after the
        // loop.
        removeWindowCtrlByTag(1000);
    }
    answer(USERGUIDLEV_TASK_BRANCH);  // with no window open it still leads on
    EXPECT_EQ(onStack(1000), 1);
}

TEST_F(LevelGuideTest, AListArrivingWhileTheWindowIsOpenFillsThatWindowAgain) {
    guid(list(entries(4)));
    auto first = getCurentSceneWindow(5945);
    guid(list({{55, "Wings", 1, "fly"}}));
    EXPECT_EQ(onStack(5945), 1);
    EXPECT_EQ(getCurentSceneWindow(5945), first);
    // One flag where four stood, and the child tags below, show that the old contents were taken
    // out before the new ones went in.
    EXPECT_EQ(flagsByPage(), (std::vector<std::vector<int>>{{55}}));
    EXPECT_EQ(tagsAt("5945-2"), (std::vector<int>{3, 4}));
}

TEST_F(LevelGuideTest, ACutShortListShowsItsWholeEntriesOrNothing) {
    const std::vector<uint8_t> full = list({{7, "Mounts", 5012, "ride"}, {8, "Wings", 5013, "fly"}}).bytes();
    // A text is a 16-bit length and its characters, so entry 7 takes 20 bytes and ends at byte 24.
    const size_t firstEnd = 2 + 2 + (2 + 2 + 6 + 4 + 2 + 4);  // sub-action, count, entry 7
    for (size_t len = 0; len < full.size(); ++len) {
        SCOPED_TRACE(len);
        host.deliverReply(_MSG_USER_GUID, std::vector<uint8_t>(full.begin(), full.begin() + static_cast<long>(len)));
        if (len < 4) {
            EXPECT_EQ(onStack(5945), 0) << "no count, no window";
            continue;
        }
        EXPECT_EQ(onStack(5945), 1);
        // A body that ends where an entry's description begins keeps that entry (the text absent).
        const size_t firstAbsent = firstEnd - (2 + 4), secondAbsent = firstEnd + 2 + 2 + 5 + 4;
        using Pages = std::vector<std::vector<int>>;
        // Of the 42 bytes, 18 keep entry 7 without its text, 19 to 23 drop it, and 24 to 36 keep
        // it whole. 37 adds entry 8 without its text; 38 to 41 drop entry 8 again, because its
        // text has begun but is cut.
        const Pages want = len == secondAbsent                   ? Pages{{7, 8}}
                           : len == firstAbsent || len >= firstEnd ? Pages{{7}}
                                                                   : Pages{};
        EXPECT_EQ(flagsByPage(), want);
        host.call([] { removeWindowCtrlByTag(5945); });
    }
    guid(list(entries(3), 40));  // a count beyond what the server sends: the entries that are there
    EXPECT_EQ(flagsByPage(), (std::vector<std::vector<int>>{{100, 101, 102}}));
    host.call([] { removeWindowCtrlByTag(5945); });
    // Fourteen entries would need five pages.
    guid(list(entries(14)));  // never more than 12 cards
    EXPECT_EQ(flagsByPage().size(), 4u);
}

}  // namespace
