/*
 * Ranking bodies are built byte by byte, handed straight to the reader functions inside run, and
 * checked by the marked-up text that lands in the pane. Each pane test calls pane() first, because
 * the readers find the text box by its tag path and drop their text without it. The expected lines
 * pin down padding, colours, placeholder places and the row cap. Cut bodies must leave the pane as
 * it was.
 */
#include "host/kit/widgets.h"
#include "layer/event/event_fixture.h"
#include "layer/framework/text_functions.h"

namespace {

class RankingPanesTest : public EventTest {
protected:
    // The timed-event list's pane text box 4302-1-5-1-5 on a window of its own.
    std::shared_ptr<ZUTextBox> pane() {
        // Window 4302 with nodes 1, 5 and 1 nested below it and the text box as 5 gives exactly
        // the path 4302-1-5-1-5 that the readers look up. The result is null if the window could
        // not be pushed.
        auto wnd = ZUWindow::window();
        wnd->setTag(4302);
        NodePtr at = wnd;
        for (int tag : {1, 5, 1}) {
            auto next = ZUNode::node();
            at->addChild(next, 0, tag);
            at = next;
        }
        auto text = ZUTextBox::boxWithWidthHeight(260, 160);
        at->addChild(text, 0, 5);
        return pushWindowOf(wnd) ? text : nullptr;
    }
    // Values count down from 500 in row order, so the tenth row has 491 and a line shows which row
    // it came from. The own value is added only for actions whose reader expects it.
    static BodyBuilder ranking(const std::vector<std::pair<uint32_t, std::string>>& rows, std::optional<uint32_t> own) {
        BodyBuilder b;
        b.u8(static_cast<uint32_t>(rows.size()));
        uint32_t v = 500;
        for (const auto& r : rows) b.u32(r.first).str(r.second).u32(v--);
        if (own) b.u32(*own);
        return b;
    }
    // Each line ends in "_", so the split leaves an empty last part, which the size checks count.
    std::vector<std::string> lines(const std::string& text) { return Split(text, "_"); }
    // A ranking body handed to the recharge-ranking reader for the action.
    void deliver(const BodyBuilder& b, int action) {
        run([&] {
            ZUDataTransStream s(1151, b.bytes());
            NewActivityWnd_recvRankRechargeData(s, action);
        });
    }
};

TEST_F(RankingPanesTest, PlaceholdersFillTheMissingTopPlaces) {
    auto text = pane();
    ASSERT_NE(text, nullptr);
    auto b = ranking({{4, "Ann"}}, 77);
    run([&] {
        ZUDataTransStream s(1151, b.bytes());
        NewActivityWnd_recvRankRechargeData(s, 13);
    });
    const auto l = lines(text->getText());
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[0], "*3str0304   str0305             str6311");
    EXPECT_EQ(l[1], "*21         Guild war           ");
    EXPECT_EQ(l[3], "*23         Guild war           ");
    EXPECT_EQ(l[4], "*04         Ann                 500");
    // The text box and the label: the own value is a node of the pane, not part of the text.
    EXPECT_EQ(text->getParent()->getChildrenCount(), 2u) << "the own-value label";
}

TEST_F(RankingPanesTest, ColoursByRankThenPositionFromTheTenthRow) {
    auto text = pane();
    std::vector<std::pair<uint32_t, std::string>> rows;
    // Ranks run 1, 3, 4, 5 and so on, so from the second row rank and position differ: row 2 has
    // rank 3, row 10 has rank 11. That shows which of the two each line uses.
    for (uint32_t i = 1; i <= 21; ++i) rows.push_back({i == 2 ? 3 : i + 1, "P"});
    rows[0].first = 1;
    auto b = ranking(rows, std::nullopt);
    run([&] {
        ZUDataTransStream s(1151, b.bytes());
        // Action 15 has no own value and no placeholders, so the missing place 2 gets no line.
        NewActivityWnd_recvRankRechargeData(s, 15);
    });
    const auto l = lines(text->getText());
    ASSERT_EQ(l.size(), 12u) << "21 rows show 10, then the empty rest";
    EXPECT_EQ(l[0], "*3str0304   str0305             str9310");
    EXPECT_EQ(l[1].substr(0, 3), "*51");
    EXPECT_EQ(l[2].substr(0, 3), "*73") << "the rank field's colour";
    // The place is the position 10, not the rank 11, in the 8-byte column of later rows; the value
    // is 500 - 9 = 491.
    EXPECT_EQ(l[10], "*010      P                    491");
}

// The edge of the cap: at exactly twenty rows nothing is cut, and rows 10 and 20 both use the
// later column widths.
TEST_F(RankingPanesTest, TwentyRowsShowWhole) {
    auto text = pane();
    std::vector<std::pair<uint32_t, std::string>> rows;
    for (uint32_t i = 1; i <= 20; ++i) rows.push_back({i, "P" + std::to_string(i)});
    deliver(ranking(rows, std::nullopt), 15);
    const auto l = lines(text->getText());
    ASSERT_EQ(l.size(), 22u) << "the heading, twenty rows, then the empty rest";
    EXPECT_EQ(l[10].substr(0, 15), "*010      P10  ");
    EXPECT_EQ(l[20].substr(0, 15), "*020      P20  ") << "the twentieth row";
}

// The wing and army-group rankings take the same cap: twenty rows show whole, a count above
// twenty shows ten, every row sent.
TEST_F(RankingPanesTest, WingAndArmyRankingsShowTwentyRowsAndTenOfMore) {
    auto text = pane();
    // The pane's text after the reader took the body.
    const auto shownBy = [&](void (*read)(ZUDataTransStream&), const BodyBuilder& b) {
        // Cleared first because the readers append; otherwise the second ranking would be read
        // together with the first.
        text->setText("");
        run([&] {
            ZUDataTransStream s(1151, b.bytes());
            read(s);
        });
        return text->getText();
    };
    for (uint32_t n : {20u, 21u}) {
        SCOPED_TRACE(n);
        BodyBuilder wing, army;
        wing.u8(n);
        // The army body has the own rank and strength before the count, where the wing body starts
        // with the count.
        army.u16(3).u32(900).u8(n);
        for (uint32_t i = 1; i <= n; ++i) {
            wing.str("W" + std::to_string(i)).u32(50101).u16(1);
            army.str("G" + std::to_string(i)).u32(800);
        }
        const std::pair<std::string, std::string> shown[] = {{"W", shownBy(NewActivityWnd_recvRankWingData, wing)},
                                                            {"G", shownBy(NewActivityWnd_recvArmyGroupData, army)}};
        for (const auto& [mark, lines] : shown) {
            // The row number is part of the name, so finding "W20" proves the twentieth row was
            // shown. With 21 rows "W10" must be there and "W11" must not.
            EXPECT_NE(lines.find(mark + (n == 20 ? "20" : "10")), std::string::npos) << mark;
            if (n == 21) {
                EXPECT_EQ(lines.find(mark + "11"), std::string::npos) << mark;
            }
        }
    }
}

TEST_F(RankingPanesTest, ColumnsCountBytes) {
    auto text = pane();
    const std::string name = "\xe5\xbc\xa0\xe4\xb8\x89";  // two characters, six bytes
    auto b = ranking({{1, name}}, 5);
    run([&] {
        ZUDataTransStream s(1151, b.bytes());
        NewActivityWnd_recvRankRechargeData(s, 14);
    });
    EXPECT_EQ(lines(text->getText())[1], "*51         " + name + std::string(14, ' ') + "500");
}

// Checks both sides of the last threshold, 100 and 101. In the sixth tier the level runs on past
// 20, as 125 shows.
TEST_F(RankingPanesTest, MountTiersTurnAbove100) {
    EXPECT_EQ(getHorseRankStr(100), "Tier 5 level 20");
    EXPECT_EQ(getHorseRankStr(101), "Tier 6 level 1");
    EXPECT_EQ(getHorseRankStr(125), "Tier 6 level 25");
    EXPECT_EQ(getHorseRankStr(20), "Tier 1 level 20");
    EXPECT_EQ(getHorseRankStr(std::nullopt), "");
}

TEST_F(RankingPanesTest, CutRepliesAddNothing) {
    auto text = pane();
    // A whole ranking first, so that a cut one that were half applied would show on it.
    deliver(BodyBuilder().u8(1).u32(1).str("Ann").u32(7).u32(9), 13);
    const std::string shown = text->getText();
    ASSERT_NE(shown, "");
    const size_t labels = text->getParent()->getChildrenCount();
    // Two kinds of cut: the first body announces two rows and brings one, the other has its row
    // whole but ends before the own value.
    for (BodyBuilder b : {BodyBuilder().u8(2).u32(1).str("A").u32(3), BodyBuilder().u8(1).u32(1).str("A").u32(3)}) {
        deliver(b, 13);
        EXPECT_EQ(text->getText(), shown) << "the second lacks its own value";
        EXPECT_EQ(text->getParent()->getChildrenCount(), labels) << "no own-value label";
    }
    text->setText("");
    run([] { NewActivityWnd_recvQueryDataUserInfo(S_WONDERFULEVENT_TYPE_HUNT_GIFT, 2, 5); });
    EXPECT_EQ(text->getText(), "_Hunts: 2/5");
    // Kind 1 is not one the reader handles, so the line from the call before must stay the only
    // one.
    run([] { NewActivityWnd_recvQueryDataUserInfo(1, 2, 5); });
    EXPECT_EQ(text->getText(), "_Hunts: 2/5");
}

}  // namespace
