/*
 * Feeds bracket replies to the contest and checks what window 4434 then draws: the lit path
 * segments, the active boxes and the titles. Each test sends a phase, some pair records and
 * perhaps a winner through bracket(), then reads the window's nodes by tag path. Segments are
 * expected from how many records name a player, while the active boxes and the title are expected
 * from the phase alone.
 */
#include "layer/contest/number_one.h"

#include "layer/contest/contest_fixture.h"
#include "layer/framework/game_values.h"

#include <array>

namespace {

using Pairs = std::vector<std::array<uint32_t, 3>>;

class BracketTest : public ContestTest {
protected:
    void SetUp() override {
        ContestTest::SetUp();
        for (const char* image : {"tribe/new00816.png", "tribe/new00817.png", "tribe/new00818.png", "tribe/new00819.png",
                                  "tribe/new00820.png", "tribe/new00821.png", "tribe/new00822.png", "tribe/new00823.png"})
            host.resources().addVirtualFile(image);
    }
    // Each record carries the pair's number, then the upper place's id and name, then the lower's.
    // A winner of 0 stands for no champion yet.
    void bracket(uint32_t phase, const Pairs& pairs, uint32_t winner = 0) {
        BodyBuilder b;
        b.u16(4).u32(phase).u32(0).u32(winner).u8(static_cast<uint32_t>(pairs.size()));
        for (const auto& p : pairs) b.u32(p[0]).u32(p[1]).str("A").u32(p[2]).str("D");
        reply(_MSG_CROSSSERVERWAR, b);
    }
    bool lit(int tag) {
        // A tag without an image node reads as dark, the same as one showing an even-numbered
        // picture.
        auto image = ZUTypeCast::castNodeToImage(node("4434-" + std::to_string(tag)));
        if (!image) return false;
        for (const char* litImage : {"new00817.png", "new00819.png", "new00821.png", "new00823.png"})
            if (image->getFile().ends_with(litImage)) return true;
        return false;
    }
    std::vector<int> litTags() {
        std::vector<int> out;
        // The result keeps this order, and some tests compare the whole vector, so expected lists
        // must follow it.
        for (int tag : {1001, 1101, 1002, 1102, 1003, 1103, 1004, 1104, 1201, 1301, 1202, 1302, 1203, 1303, 1204, 1304, 1005,
                        1105, 1006, 1106, 1205, 1305, 1206, 1306, 1007, 1107, 1207, 1307, 15, 1208})
            if (lit(tag)) out.push_back(tag);
        return out;
    }
    std::vector<int> activeBoxes() {
        std::vector<int> out;
        // Box 1 is looked up as 4434-301-3010-1 and box 15 as 4434-315-3150-15.
        for (int m = 1; m <= 15; ++m)
            if (node("4434-" + std::to_string(300 + m) + "-" + std::to_string(3000 + 10 * m) + "-" + std::to_string(m)))
                out.push_back(m);
        return out;
    }
};

TEST_F(BracketTest, TheChampionFromTheLowerPlaceOfPairSixLightsHisWholePath) {
    // Champion 12 (pair 6, lower) won 6, 11, 14 and 15; runner-up 3 (pair 2, upper).
    Pairs pairs;
    for (uint32_t p = 1; p <= 8; ++p) pairs.push_back({p, 2 * p - 1, 2 * p});
    for (const auto& later : Pairs{{11, 9, 12}, {14, 12, 16}, {15, 3, 12}, {9, 1, 3}, {13, 3, 7}}) pairs.push_back(later);
    bracket(21, pairs, 12);
    const std::vector<int> shown = litTags();
    // Player 12 is lower in pair 6 (1302), lower in pair 11 (1305) and upper in pair 14 (1207);
    // 1208 is the last step, for the final.
    for (int tag : {1302, 1305, 1207, 1208}) EXPECT_NE(std::find(shown.begin(), shown.end(), tag), shown.end()) << tag;
    for (int tag : {1002, 1105, 1007}) EXPECT_NE(std::find(shown.begin(), shown.end(), tag), shown.end()) << tag;
    // Both finalists stand in four records, so only the winner field, 12, tells 1208 from 15.
    EXPECT_EQ(std::find(shown.begin(), shown.end(), 15), shown.end()) << "the runner-up's fourth segment stays dark";
    // Pairs 10 and 12 have no record here, yet their boxes are active, because phase 21 decides
    // it.
    EXPECT_EQ(activeBoxes().size(), 15u);
    EXPECT_EQ(text("4434-2"), L("str3180")) << "the enter button";
    EXPECT_EQ(text("4434-8"), L("str3183")) << "the caption";
}

TEST_F(BracketTest, TiesGoToTheUpperPlaceAndEmptyPlacesTakeNoTouch) {
    bracket(9, {{1, 21, 22}, {2, 23, 1000000}, {9, 23, 30}});
    // Player 23 stands in two records against one for 1000000, which lights 1002; 21 and 22 stand
    // in one each.
    EXPECT_TRUE(litTags() == std::vector<int>{1002}) << "pair 1 ties at one: nothing; pair 2's upper won once";
    EXPECT_EQ(node("4434-107-1000000"), nullptr);
    EXPECT_NE(node("4434-105-23"), nullptr);
}

TEST_F(BracketTest, ActiveBoxesAndTitlesFollowThePhase) {
    struct Case {
        uint32_t phase;
        size_t boxes;
        std::string title;
    };
    // Boxes and titles change at different phases: from 8 to 9 the boxes go from 0 to 8 under the
    // same title, from 9 to 10 only the title changes.
    for (const Case& c : {Case{8, 0, "str3542"}, Case{9, 8, "str3542"}, Case{10, 8, "str3543"}, Case{13, 12, "str3543"},
                          Case{14, 12, "str3544"}, Case{16, 12, "str3544"}, Case{17, 14, "str3545"}, Case{21, 15, "str3545"}}) {
        bracket(c.phase, {});
        EXPECT_EQ(activeBoxes().size(), c.boxes) << c.phase;
        EXPECT_EQ(text("4434-6"), c.title) << c.phase;
        // Closing the window makes the next case open a new one instead of redrawing this one.
        run([] { removeWindowCtrlByTag(4434); });
    }
}

TEST_F(BracketTest, ASecondBracketWhileOpenRedrawsTheOneWindowFromFreshCounts) {
    bracket(9, {{1, 21, 22}, {9, 21, 30}});
    EXPECT_EQ(litTags(), std::vector<int>{1001});
    run([] { numberOne_sendGetFightMsg(); });
    // Counts carried over from the first reply would give 21 three records and keep 1001 lit.
    bracket(9, {{1, 21, 22}});
    EXPECT_EQ(stackTags(), std::vector<int>{4434});
    EXPECT_EQ(litTags(), std::vector<int>{}) << "counted afresh: 21 stands in one record now";
}

}  // namespace
