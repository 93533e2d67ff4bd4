// The world-cup quiz: the stage window 11020 and the champion window 11021, fed as the server does,
// through the one _MSG_EVENTAWARD handler (1625), which hands each reader the stream just after the
// sub-action.
#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/stream.h"
#include "layer/drill/drill.h"
#include "layer/drill/world_cup.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// The defaults 0 and 0 stand for a side that can still be bet on: team 3, built without them,
// opens the popup, while a `bet` of 2 refuses it.
struct Side {
    uint32_t id;
    std::string name;
    uint8_t bet = 0, level = 0;
};
struct Match {
    uint32_t index;
    Side a, b;
};

// Writes the stage, a one-byte match count, then for each match its number, a zero and its two
// sides. The stream carries no field names, so the order and widths of these calls are the format
// itself; the one-byte count limits a body to 255 matches.
BodyBuilder groupBody(uint32_t stage, const std::vector<Match>& matches) {
    BodyBuilder b;
    b.u32(stage).u8(static_cast<uint32_t>(matches.size()));
    for (const Match& m : matches) {
        b.u32(m.index).u32(0);
        // Side `a` goes before `b`, and the order on the wire decides which button stands left.
        // The leading 10 is the same for both sides, so no check can tell teams apart by it.
        for (const Side& s : {m.a, m.b}) b.u32(10).u32(s.id).str(s.name).u8(s.bet).u8(s.level);
    }
    return b;
}

class Quiz : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "WorldCup", "WorldCupWiner", "rechargeActivit"});
        host.hero().setID(7);
        host.hero().setLevel(40);
    }
    // The reply 1625 with the 16-bit sub-action in front of the body.
    void award(uint32_t action, const BodyBuilder& body) {
        // The sub-action goes in front as two bytes, so a body built by a test starts at the first
        // field its reader takes.
        std::vector<uint8_t> bytes = BodyBuilder().u16(action).bytes();
        const std::vector<uint8_t> rest = body.bytes();
        bytes.insert(bytes.end(), rest.begin(), rest.end());
        host.deliverReply(1625, bytes);
    }
    // `cup` and `winer` do the same thing and differ in name alone; the sub-action, and for 14
    // also the stage in the body, settles which window reacts.
    void cup(uint32_t action, const BodyBuilder& body) { award(action, body); }
    void winer(uint32_t action, const BodyBuilder& body) { award(action, body); }
    // A missing node fails the test but yields a zero point instead of a null access, so the
    // remaining checks still run.
    ZUPoint at(const std::string& path) {
        auto n = node(path);
        EXPECT_TRUE(n) << "no node at " << path;
        return n ? n->getPosition() : ZUPoint{};
    }
    WorldCupModule& module() { return *layerModule<WorldCupModule>(); }
    // Match 2 comes before match 1 on purpose, to show the sorting. Names follow the ids, 'A' + id
    // - 1, so team 7 is "G"; the title check in the first test relies on that.
    std::vector<Match> eight() {
        return {{2, {3, "C"}, {4, "D"}}, {1, {1, "A"}, {2, "B"}}, {3, {5, "E"}, {6, "F"}}, {4, {7, "G"}, {8, "H"}}};
    }
};

TEST_F(Quiz, MatchesByNumberOnTheStageLayout) {
    cup(8, groupBody(1, eight()));
    ASSERT_EQ(stackTags(), std::vector<int>{11020});
    EXPECT_EQ(module().m_worldCupInfo->matches[0].nIndex, 1u) << "2, 1 is held as 1, 2";
    EXPECT_EQ(text("11020-2-205"), L("str30370"));
    EXPECT_EQ(text("11020-2-206"), L("str30398") + "  " + L("str30507"));
    // Within a match the second team stands 120 to the right of the first; the next match is 70
    // less in y, and matches 3 and 4 start at x 265. Team 6, second in match 3, is thus at 265 +
    // 120 = 385.
    const std::pair<int, ZUPoint> points[] = {{1, {10, 170}}, {2, {130, 170}}, {3, {10, 100}}, {4, {130, 100}},
                                              {5, {265, 170}}, {6, {385, 170}}, {7, {265, 100}}, {8, {385, 100}}};
    for (const auto& [tag, p] : points) {
        EXPECT_EQ(at("11020-2-" + std::to_string(tag)), p) << tag;
        ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("11020-2-" + std::to_string(tag))));
        EXPECT_EQ(ZUTypeCast::as<ZUButton>(node("11020-2-" + std::to_string(tag)))->getTitle(), std::string(1, static_cast<char>('A' + tag - 1)));
    }
    // A second group reply reuses the open window: the old team buttons go, and the single match
    // gets its own place, its teams still 120 apart (137 and 257).
    cup(8, groupBody(5, {{1, {9, "I"}, {10, "J"}}}));
    EXPECT_EQ(stackTags(), std::vector<int>{11020});
    EXPECT_FALSE(node("11020-2-1"));
    EXPECT_EQ(at("11020-2-9"), (ZUPoint{137, 140}));
    EXPECT_EQ(at("11020-2-10"), (ZUPoint{257, 140}));
    EXPECT_EQ(text("11020-2-205"), L("str30370")) << "an open window keeps its title";
    cup(8, groupBody(6, {}));
    EXPECT_TRUE(node("11020-2-9")) << "stage 6 leaves the buttons";
    press("11020-2-204");
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_FALSE(module().m_worldCupInfo) << "closing empties the held data";
}

// The stage window's title names the stage it opens on; its buttons carry their captions.
TEST_F(Quiz, TheTitleNamesTheStageAndTheButtonsTheirCaptions) {
    const std::pair<uint32_t, const char*> titles[] = {
        {1, "str30370"}, {2, "str30371"}, {3, "str30372"}, {4, "str30504"}, {5, "str30505"}};
    for (const auto& [stage, title] : titles) {
        SCOPED_TRACE(stage);
        cup(8, groupBody(stage, {{1, {1, "A"}, {2, "B"}}}));
        ASSERT_EQ(stackTags(), std::vector<int>{11020});
        EXPECT_EQ(text("11020-2-205"), L(title));
        for (auto [path, caption] : {std::pair{"11020-2-207", "str30380"}, {"11020-2-208", "str30381"}, {"11020-2-209", "str30382"}})
            EXPECT_EQ(text(path), L(caption)) << path;
        // The title is set when the window opens, so each stage needs a close before the next
        // reply.
        press("11020-2-204");
        ASSERT_EQ(stackTags(), std::vector<int>{});
    }
}

TEST_F(Quiz, BetsByMatchThePopupsChecksAndTheAcknowledgement) {
    // In match 1 it is B that is closed, yet the press below is on A: the check looks at both
    // sides of the match, not just the pressed team.
    cup(8, groupBody(1, {{1, {1, "A"}, {2, "B", 2}}, {2, {3, "C"}, {4, "D", 0, 0}}}));
    press("11020-2-1");
    EXPECT_EQ(host.messagesShown(), Texts{L("str30402")}) << "a closed side closes the match";
    EXPECT_FALSE(node("11020-885566"));
    press("11020-2-3");
    ASSERT_TRUE(node("11020-885566"));
    EXPECT_EQ(text("11020-885566-1-4"), "C");
    EXPECT_EQ(text("11020-885566-1-5"), " ");
    for (auto [path, caption] : {std::pair{"11020-885566-1-11", "str30378"}, {"11020-885566-1-12", "str30379"}})
        EXPECT_EQ(text(path), L(caption)) << path;
    press("11020-885566-1-11");
    EXPECT_EQ(host.messagesShown().back(), L("str30397"));
    // Buttons 6 to 9 pick levels 1 to 4. The second press replaces the first, so the amount is
    // that of level 4.
    press("11020-885566-1-7");
    press("11020-885566-1-9");
    EXPECT_EQ(text("11020-885566-1-5"), "1000W");
    // One W is 10,000, so 1000W costs 10,000,000. This is one short of it, and the exact sum
    // further down is enough.
    host.hero().heroInfo().dwMoney = 9999999;
    press("11020-885566-1-11");
    EXPECT_TRUE(node("11020-885566")) << "the money prompt leaves the popup";
    EXPECT_EQ(sentNumbers(), Texts{});
    host.hero().heroInfo().dwMoney = 10000000;
    press("11020-885566-1-11");
    EXPECT_EQ(text("888889"), "Stake 1000W on this team?");
    press("888889-1");
    // The request holds the match number 2, the team 3 and the level 4. The match number is looked
    // up from the team, as the popup knows just the team.
    EXPECT_EQ(sentNumbers(), Texts{"1625 u16:10 u32:2 u32:3 u8:4"});
    EXPECT_FALSE(node("11020-885566"));
    EXPECT_EQ(module().m_ChoiceTeam, 0u);
    // The acknowledgement names level 2 although level 4 was sent, which shows that the caption on
    // the button comes from the reply and not from the player's choice.
    cup(10, BodyBuilder().u32(2).u32(3).u8(2));
    EXPECT_EQ(text("11020-2-3-500"), "Bet 300W");
    EXPECT_FALSE(node("11020-2-4-500"));
    press("11020-2-4");
    EXPECT_EQ(host.messagesShown().back(), L("str30402")) << "one bet closes the match";
    cup(10, BodyBuilder().u32(2).u32(12).u8(2));  // no such team: nothing
    EXPECT_FALSE(node("11020-2-12"));
}

TEST_F(Quiz, SupportOrderAndTheHistoryOverParts) {
    cup(8, groupBody(2, eight()));
    // The request takes its stage from the held group data, here 2, so a group reply has to come
    // first.
    run([] { WorldCup::reqWorldBetInfo(); });
    EXPECT_EQ(sentNumbers(), Texts{"1625 u16:14 u32:2"});
    // Counts 5, 9, 5 put B first, then C before A. A plain stable sort by count would leave A
    // before C.
    cup(14, BodyBuilder().u32(2).u8(3).u32(5).str("A").u32(9).str("B").u32(5).str("C"));
    auto list = ZUTypeCast::castNodeToListBox(node("11020-3200-1-100"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->itemCount(), 3);
    const char* order[] = {"B", "C", "A"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(text("11020-3200-1-100-" + std::to_string(i) + "-1"), std::string("*6") + order[i] + "*0: ");
    EXPECT_EQ(text("11020-3200-1-100-0-2"), "9" + L("str30384"));
    cup(14, BodyBuilder().u32(6).u8(1).u32(5).str("Z"));
    EXPECT_EQ(module().m_worldBetInfo->info.size(), 3u) << "stage 6 is the champion window's";
    press("11020-2-209");
    EXPECT_EQ(sentNumbers(), Texts{"1625 u16:12"});
    auto entry = [](BodyBuilder& b, uint32_t stage, uint8_t flag, const char* team) { b.u32(stage).u8(flag).str(team); };
    BodyBuilder first, last;
    first.u8(3);
    entry(first, 1, 1, "A");
    entry(first, 2, 2, "B");
    entry(first, 3, 3, "C");
    last.u8(2);
    entry(last, 5, 0, "D");
    entry(last, 6, 1, "E");
    // Sub-action 12 is a part with more to come and 13 the last one. Parts add up, 3 + 2 = 5 rows,
    // and the list opens on 13.
    cup(12, first);
    EXPECT_FALSE(node("11020-3300")) << "a first part shows nothing";
    cup(13, last);
    auto history = ZUTypeCast::castNodeToListBox(node("11020-3300-1-100"));
    ASSERT_TRUE(history);
    ASSERT_EQ(history->itemCount(), 5);
    EXPECT_EQ(text("11020-3300-1-100-0-1"), L("str30389"));
    // Text 3 of a row depends on the result: 1 and 2 put the team name before their caption, 3
    // leaves it empty, and 0 shows a caption without the name.
    EXPECT_EQ(text("11020-3300-1-100-0-3"), "A" + L("str30385"));
    EXPECT_EQ(text("11020-3300-1-100-1-3"), "B" + L("str30386"));
    EXPECT_EQ(text("11020-3300-1-100-2-3"), "") << "result 3 shows nothing";
    EXPECT_EQ(text("11020-3300-1-100-3-3"), L("str30508"));
    EXPECT_EQ(text("11020-3300-1-100-4-1"), L("str30511"));
    // Without the emptying on this press, the next last part would bring the list to 7 rows
    // instead of 2.
    press("11020-2-209");
    cup(13, last);
    ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("11020-3300-1-100")));
    EXPECT_EQ(ZUTypeCast::castNodeToListBox(node("11020-3300-1-100"))->itemCount(), 2) << "emptied before each request";
}

TEST_F(Quiz, TheStandingTheStageWindowAskedOpensOnlyWhileTheStageWindowStands) {
    BodyBuilder standing;
    standing.u8(0).u8(0).u32(0).u8(1).u32(1).u32(1).str("A");
    // The same reply is tried with the stage window open, where 11021 stacks on it, and after its
    // close, where nothing may open.
    const AnswerStacks stacks = answerTwice(
        [this] {
            cup(8, groupBody(1, eight()));
            press("11020-2-208");
            EXPECT_EQ(sentNumbers(), Texts{"1625 u16:9"});
        },
        [this] { press("11020-2-204"); }, [&] { winer(9, standing); });
    EXPECT_EQ(stacks.whileOpen, (std::vector<int>{11020, 11021}));
    EXPECT_EQ(stacks.afterClose, std::vector<int>{});
}

TEST_F(Quiz, TheChampionWindowBetsOnce) {
    BodyBuilder b;
    b.u8(0).u8(0).u32(0).u8(5);
    // Both numbers of a team hold the same value, so these checks do not depend on which is the id
    // and which the support.
    for (uint32_t i = 1; i <= 5; ++i) b.u32(i).u32(i).str(std::string(1, static_cast<char>('A' + i - 1)));
    // Nothing asked for this standing, and the window still opens; the dropped reply in the
    // previous test was one requested through button 208.
    winer(9, b);
    ASSERT_EQ(stackTags(), std::vector<int>{11021});
    EXPECT_EQ(at("11021-2-5"), (ZUPoint{265, 170}));
    EXPECT_FALSE(node("11021-2-6"));
    ASSERT_TRUE(node("11021-2-206"));
    // The team id 0 in the standing means no champion bet yet, so the bet line exists but is
    // empty.
    EXPECT_EQ(node("11021-2-206")->displayText(), "");
    EXPECT_EQ(text("11021-2-205"), L("str30381")) << "the champion window's title";
    EXPECT_EQ(text("11021-2-207"), L("str30380"));
    press("11021-2-2");
    press("11021-885566-1-8");
    host.hero().heroInfo().dwMoney = 5000000;
    press("11021-885566-1-11");
    press("888889-1");
    // Unlike the stage bet, this request has no match number, just the team and the level.
    EXPECT_EQ(sentNumbers(), Texts{"1625 u16:11 u32:2 u8:3"});
    winer(11, BodyBuilder().u32(0).u32(2).u8(3));
    ASSERT_TRUE(node("11021-2-206"));
    EXPECT_EQ(node("11021-2-206")->displayText(), "Your champion bet: 500W on B");
    // The bet on team 2 closes the whole window for betting, so team 1 is refused as well.
    press("11021-2-1");
    EXPECT_EQ(host.messagesShown().back(), L("str30402"));
    // Stage 6 sends the support list to the champion window, the counterpart of the stage window
    // ignoring it.
    cup(14, BodyBuilder().u32(6).u8(2).u32(1).str("A").u32(4).str("B"));
    EXPECT_EQ(text("11021-3200-1-100-0-2"), "4" + L("str30384"));
}

// Each window's close button closes that window, whatever stands over it.
TEST_F(Quiz, TheCloseButtonsCloseTheirOwnWindow) {
    cup(8, groupBody(1, eight()));
    BodyBuilder standing;
    standing.u8(0).u8(0).u32(0).u8(1).u32(1).u32(1).str("A");
    winer(9, standing);
    ASSERT_EQ(stackTags(), (std::vector<int>{11020, 11021}));
    // An unrelated window on top makes the difference visible: a close that popped the top of the
    // stack would remove 5555 instead of 11021.
    pushWindowOf(5555);
    press("11021-2-204");
    EXPECT_EQ(stackTags(), (std::vector<int>{11020, 5555}));
    EXPECT_FALSE(layerModule<WorldCupWinerModule>()->m_worldCupWinerInfo) << "its close";
    press("11020-2-204");
    EXPECT_EQ(stackTags(), std::vector<int>{5555});
    EXPECT_FALSE(module().m_worldCupInfo) << "its close";
}

}  // namespace
