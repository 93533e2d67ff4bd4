// The guild and palace card windows and the guild rally.
#include "host/kit/progress_bar.h"
#include "host/kit/widgets.h"
#include "host/net/stream.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Builds a whole deal reply with six consecutive picture ids: deal(63, "First", 100) carries
// pictures 100 to 105 and the award text "award of First". Card i then shows picture firstPicture
// + i - 1.
BodyBuilder deal(uint32_t sub, const std::string& title, uint32_t firstPicture) {
    BodyBuilder b;
    b.u16(sub).str(title);
    for (uint32_t i = 0; i < 6; ++i) b.u32(firstPicture + i);
    b.str("award of " + title);
    return b;
}

class CardsTest : public LayerTest {
protected:
    void SetUp() override {
        startLayer();
        // Pictures 100 to 119 cover both ranges the tests deal, 100 to 105 and 110 to 115.
        // showFaces skips a card whose picture does not load, so a deal outside this range would
        // leave no face to find.
        for (uint32_t p = 100; p < 120; ++p) host.resources().addVirtualFile("item/img" + std::to_string(p) + ".jpg");
    }
    // Gives the raw text with its colour codes, so expectations contain "*0". A missing node and a
    // node of another type both read as "none".
    std::string parsed(const std::string& path) {
        auto n = ZUTypeCast::as<ParsedNode>(node(path));
        return n ? n->getText() : "none";
    }
    // The six cards dealt, half a second each.
    void dealAll() {
        // The end of one card's move starts the next, so the time goes in six steps, one for each
        // card. The sixth end turns the cards up and opens the result.
        for (int i = 0; i < 6; ++i) tick(0.5);
    }
    // Cards are tagged window * 100 + i, so card 3 of 8017 is at "8017-801703". The backs of a
    // running deal use the same tags but are action nodes, not pictures.
    std::string face(int window, int i) {
        auto image = ZUTypeCast::as<ZUImage>(node(std::to_string(window) + "-" + std::to_string(window * 100 + i)));
        if (!image) return "none";
        const std::string file = image->getFile();  // resolved in the pack
        const size_t at = file.find("item/");
        return at == std::string::npos ? file : file.substr(at);
    }
};

TEST_F(CardsTest, GuildDealIgnoresTapsAndShowsTheLatestResult) {
    reply(_MSG_TRIBE, BodyBuilder().u16(62).u16(3).str("Gold *2x2"));
    EXPECT_EQ(stackTags(), std::vector<int>{8016});
    EXPECT_EQ(parsed("8016-8016001-1"), "*0str8117 3");
    EXPECT_EQ(parsed("8016-8016001-2"), "Gold *2x2");
    press("8016-5");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:63"});
    // From here m_shuffling is set, and it stays set through the deal and the result until the OK
    // button clears it. sendClickCard returns early all that time.
    reply(_MSG_TRIBE, deal(63, "First", 100));
    press("8016-5");
    EXPECT_EQ(sentNumbers(), Texts{}) << "a tap during the deal";
    // This opening reply comes during the deal, so processOpen only stores it as pending; confirm
    // copies it into the panel.
    reply(_MSG_TRIBE, BodyBuilder().u16(62).u16(2).str("Silver"));
    EXPECT_EQ(parsed("8016-8016001-1"), "*0str8117 3") << "the counts wait for the confirmation";
    tick(0.5);
    // A second deal during the first does not restart it: processDeal keeps the new values and
    // returns, and the running deal turns up 110 to 115 instead of 100 to 105.
    reply(_MSG_TRIBE, deal(63, "Second", 110));
    dealAll();
    EXPECT_EQ(face(8016, 1), "item/img110.jpg");
    EXPECT_EQ(face(8016, 6), "item/img115.jpg");
    EXPECT_EQ(parsed("80161-1"), "Second");
    EXPECT_EQ(parsed("80161-2"), "award of Second");
    press("8016-5");
    EXPECT_EQ(sentNumbers(), Texts{}) << "a tap while the result shows";
    // OK applies the pending counts, closes the pop-up and clears m_shuffling, which is why the
    // next tap sends a draw again.
    press("80161-3");
    EXPECT_FALSE(node("80161"));
    EXPECT_EQ(parsed("8016-8016001-1"), "*0str8117 2");
    EXPECT_EQ(parsed("8016-8016001-2"), "Silver");
    press("8016-5");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:63"});
    reply(_MSG_TRIBE, deal(63, "Third", 100));
    EXPECT_EQ(face(8016, 1), "none") << "the last faces go before the next deal";
}

TEST_F(CardsTest, RankingGathersItsPartsAndTheResultClosesIt) {
    reply(_MSG_TRIBE, BodyBuilder().u16(62).u16(1).str(""));
    EXPECT_EQ(text("8016-3"), "str8119") << "the ranking link";
    press("8016-3");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:64"});
    // The parts are appended to one ranking: two rows and then one make three, with Cy at index 2.
    reply(_MSG_TRIBE, BodyBuilder().u16(64).u8(2).u32(1).str("Ann").u32(90).u32(2).str("Bo").u32(80));
    reply(_MSG_TRIBE, BodyBuilder().u16(64).u8(1).u32(3).str("Cy").u32(70));
    auto list = ZUTypeCast::castNodeToListBox(node("80162-2"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->itemCount(), 3);
    EXPECT_EQ(text("80162-2-2-1"), "3 Cy");
    // The link clears the stored rows before it sends, so the next part starts a new ranking
    // although the pop-up is still open.
    press("8016-3");
    // Reading the sent requests also empties the record of them; the result is not needed here.
    sentNumbers();
    reply(_MSG_TRIBE, BodyBuilder().u16(64).u8(1).u32(4).str("Di").u32(60));
    ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("80162-2")));
    EXPECT_EQ(ZUTypeCast::castNodeToListBox(node("80162-2"))->itemCount(), 1) << "the link starts afresh";
    // Showing a guild result closes the ranking pop-up first, so the two never stand together on
    // the UI root.
    reply(_MSG_TRIBE, deal(63, "Deal", 100));
    dealAll();
    EXPECT_FALSE(node("80162"));
    EXPECT_TRUE(node("80161"));
    EXPECT_EQ(text("80161-3"), "str8108") << "the result's confirm button";
}

// A ranking part cut inside a row is dropped whole: no ranking opens for it, and an open one keeps
// the rows it showed.
TEST_F(CardsTest, ARankingPartCutInARowIsDroppedWhole) {
    // The count promises two rows, but the second ends after its name, without a score. The length
    // is 2 + 1 for the sub-action and count, 12 for Ed's row and 8 for the rest: 23 bytes.
    const BodyBuilder cut = BodyBuilder().u16(64).u8(2).u32(5).str("Ed").u32(50).u32(6).str("Fi");
    reply(_MSG_TRIBE, cut);
    EXPECT_EQ(host.traceLog(), Texts{"reply type 1613 sub-action 64: short (23 bytes)"});
    EXPECT_FALSE(node("80162"));
    reply(_MSG_TRIBE, BodyBuilder().u16(64).u8(1).u32(3).str("Cy").u32(70));
    // Rows are read into a local vector and join the ranking only after the whole part was read,
    // so Ed's complete row is dropped as well.
    reply(_MSG_TRIBE, cut);
    auto list = ZUTypeCast::castNodeToListBox(node("80162-2"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->itemCount(), 1);
    EXPECT_EQ(text("80162-2-0-1"), "3 Cy");
}

TEST_F(CardsTest, PalaceCloseWaitsForTheConfirmationAndChangesRedrawAtOnce) {
    // Cultivation 150 of 100 is capped to 100/100, so the fill gets 220 * 100 / 100 = 220, the
    // same value as the track behind it.
    reply(_MSG_TRIBE, BodyBuilder().u16(65).u16(2).u16(0).str("Palace").u32(150).u32(100));
    EXPECT_EQ(stackTags(), std::vector<int>{8017});
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(parsed("8017-8017001-1"), "*0str81172  str81070");
    EXPECT_EQ(text("8017-8017001-6"), "100/100");
    auto fill = ZUTypeCast::as<ZUProgressBar>(node("8017-8017001-5"));
    ASSERT_TRUE(fill);
    EXPECT_DOUBLE_EQ(fill->getValue(), 220);
    press("8017-5");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:66"});
    reply(_MSG_TRIBE, deal(66, "Luck", 100));
    // The palace module has its own closeButton, which does nothing while m_shuffling is set. The
    // base class version closes at any time.
    press("8017-2");
    EXPECT_EQ(stackTags(), std::vector<int>{8017}) << "no closing during the deal";
    dealAll();
    // No free changes are left, so the button takes its other caption; it still sends the change
    // request.
    EXPECT_EQ(text("80171-4"), "str8110");
    press("8017-2");
    EXPECT_EQ(stackTags(), std::vector<int>{8017}) << "nor while the result shows";
    press("80171-4");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:67"});
    // A changed result runs no new deal: the faces are replaced at once and the open pop-up is
    // emptied and refilled. Card 3 shows 110 + 2 = 112.
    reply(_MSG_TRIBE, deal(67, "Changed", 110));
    EXPECT_EQ(face(8017, 3), "item/img112.jpg");
    EXPECT_EQ(parsed("80171-1"), "Changed");
    // Unlike the guild window, the palace redraws its panel while a result stands. Here 5 is first
    // capped to 0, then a need of 0 turns both values into 1, which also keeps the fill from
    // dividing by zero.
    reply(_MSG_TRIBE, BodyBuilder().u16(65).u16(1).u16(0).str("").u32(5).u32(0));
    EXPECT_EQ(text("8017-8017001-6"), "1/1") << "a need of 0 makes both 1";
    // Taking the result clears m_shuffling before the request goes out, so the close button works
    // again without waiting for a reply.
    press("80171-3");
    EXPECT_EQ(takeSentNumbers(), Texts{"1613 u16:68"});
    EXPECT_FALSE(indicatorShown());
    press("8017-2");
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

TEST_F(CardsTest, CutDealsAndOpeningsChangeNothing) {
    // The panel is made only by drawPanel, which a short reply never reaches, so the window stands
    // without one.
    reply(_MSG_TRIBE, BodyBuilder().u16(62));
    EXPECT_EQ(stackTags(), std::vector<int>{8016}) << "the window opens; the cut counts are not read";
    EXPECT_FALSE(node("8016-8016001"));
    // Only one of six pictures is present, so readDeal fails before anything is kept or
    // m_shuffling is set. The next tap can therefore still draw.
    reply(_MSG_TRIBE, BodyBuilder().u16(63).str("Cut").u32(100));
    EXPECT_FALSE(node("8016-801601"));
    press("8016-5");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:63"}) << "no deal started";
}

// ---- the rally

class RallyTest : public LayerTest {
protected:
    void SetUp() override {
        startLayer();
        host.resources().addVirtualFile("img/Btn0060.png");
    }
    // Calls the entry by its name with the body alone, so the record carries no sub-action in
    // front, unlike the bodies given to reply.
    void openWith(const BodyBuilder& b) {
        ZUDataTransStream body(_MSG_TRIBE, b.bytes());
        host.callEntry("Rappalz_processRappelzOpen", &body);
    }
    // The count comes from the list, so an empty list still gives a complete record: a count of 0
    // followed by the two closing texts.
    static BodyBuilder record(const std::vector<std::pair<uint32_t, std::string>>& players) {
        BodyBuilder b;
        b.u16(static_cast<uint32_t>(players.size())).u8(1);
        for (const auto& [kind, name] : players) b.u8(kind).u32(3).str(name);
        b.str("two more").str("Seal the demon");
        return b;
    }
    // False both when the place has no join button and when the button is there but hidden.
    bool joinShown(int place) {
        NodePtr join = node("1013-1-3-" + std::to_string(place) + "-10");
        return join && join->getIsVisible();
    }
};

TEST_F(RallyTest, PlacesFillAndReset) {
    reply(_MSG_TRIBE, BodyBuilder().u16(38).str("early"));
    EXPECT_EQ(takeMessages(), Texts{}) << "no window, nothing shown";
    host.resources().addVirtualFile("img/titile11.png");
    // Three players take places 1 to 3, so joining is offered from place 4 on. Bo, the one with
    // kind 1, is the one whose third label is filled.
    openWith(record({{0, "Ann"}, {1, "Bo"}, {0, "Cy"}}));
    EXPECT_EQ(stackTags(), std::vector<int>{1013});
    EXPECT_EQ(titlePicture(1013), "img/titile11.png") << "the rally's title";
    EXPECT_EQ(text("1013-1-2-27"), "two more");
    EXPECT_EQ(text("1013-1-3-2-2"), "Bo");
    EXPECT_EQ(text("1013-1-3-2-3"), "str0271");
    EXPECT_EQ(text("1013-1-3-1-3"), "");
    EXPECT_FALSE(joinShown(3));
    EXPECT_TRUE(joinShown(4));
    press("1013-1-3-4-10");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:32"});
    press("1013-1-2-25");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:31 u8:0"});

    // A second record on the open window replaces the first: all six places can be joined again
    // and Bo's name is gone.
    openWith(record({}));
    for (int place = 1; place <= 6; ++place) EXPECT_TRUE(joinShown(place)) << place;
    EXPECT_EQ(text("1013-1-3-2-2"), "");

    // The same reply that did nothing before the window opened now closes it, shows its text and
    // sends request 39.
    reply(_MSG_TRIBE, BodyBuilder().u16(38).str("Sealed!"));
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_EQ(takeMessages(), Texts{"Sealed!"});
    EXPECT_EQ(takeSentNumbers(), Texts{"1613 u16:39"});
}

}  // namespace
