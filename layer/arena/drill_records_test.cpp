// The drill ground's replies through the arena hub, and its seize and challenge requests.
#include "layer/arena/arena.h"
#include "layer/arena/arena_controller.h"

#include "host/game/state.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "tests/support/harness.h"

#include <string>
#include <variant>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

constexpr uint16_t kArena = 1530;
constexpr uint32_t kHero = 1000001;

// One occupant as the tests vary it; fieldBody fixes the name and the other columns.
struct Row {
    uint32_t id;
    uint32_t position;
};

// Replies 61 and 62: the occupants of one field, then its kind byte.
BodyBuilder fieldBody(uint32_t sub, uint8_t kind, const std::vector<Row>& rows) {
    // The body follows the order in which the reply is read: sub-type, a fixed 3, a one-byte row
    // count, the rows, then the kind. The kind stands in each row and once more at the end, both
    // from the same argument, so rows and reply agree.
    BodyBuilder b;
    b.u16(sub).u32(3).u8(static_cast<uint32_t>(rows.size()));
    for (const Row& r : rows) b.u32(r.id).str("P").u16(30).u8(1).str("").u32(kind).u32(r.position).u8(0).u32(0);
    b.u8(kind);
    return b;
}

class DrillTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "ArenaController", "yanwu", "yanwu1", "yanwu3"});
        host.hero().setID(kHero);
        host.mapInfo().setMapID(1010100);
    }
    // Gives the request a seat click sends, or an empty list when the click only shows a message.
    // sentNumbers hands out what was sent since it was last asked, so the tests call it before a
    // click to drop earlier requests.
    Texts clicked(int tag) {
        run([tag] { yanwu1_zdclick(tag); });
        return sentNumbers();
    }
};

TEST_F(DrillTest, TheFieldRepliesReachTheFieldWindow) {
    reply(kArena, fieldBody(62, 2, {{777, 5}, {kHero, 2}}));
    EXPECT_EQ(stackTags(), std::vector<int>{50051});
    EXPECT_EQ(text("50051-55"), "P") << "seat 5's name";
    EXPECT_TRUE(node("50051-9991")) << "one star for the primary field";
    // The window is already open, so this reply switches it to kind 1 in place; the stack check at
    // the end still finds 50051 once.
    reply(kArena, fieldBody(62, 1, {}));
    EXPECT_EQ(layerModule<ArenaController>()->xingji_mark, 3) << "kind 1 is the common field, grade 3";
    ASSERT_TRUE(node("50051-18"));
    EXPECT_TRUE(node("50051-18")->getIsVisible()) << "the join button";
    reply(kArena, BodyBuilder().u16(64).u32(1).u8(1).u32(9).str("Q").u16(3).u8(2).str("").u32(1).u32(4).u8(0).u32(0));
    EXPECT_EQ(text("50051-53"), "Q");
    ASSERT_EQ(layerModule<ArenaController>()->yanwu_mark.stYanWuPlayerInfo.size(), 1u);
    reply(kArena, BodyBuilder().u16(60).u8(1).u32(1).u32(5).u32(2));
    EXPECT_EQ(host.messagesShown().back(), L("str21145"));
    // The row of player 9 came in by reply 64. Reply 65 empties it by setting its id to 1; the row
    // itself stays in the list.
    reply(kArena, BodyBuilder().u16(65).u32(9).u32(1).u32(4));
    EXPECT_EQ(layerModule<ArenaController>()->yanwu_mark.stYanWuPlayerInfo[0].idPlayer, 1u);
    reply(kArena, BodyBuilder().u16(71).u8(0));
    EXPECT_TRUE(node("50051-5454-3331"));
    reply(kArena, BodyBuilder().u16(72).u32(6).u32(1).u32(2).u32(3).u32(4).u32(5).u32(6).u32(7).u32(8).u32(9).u32(10));
    EXPECT_EQ(text("50051-29"), L("str21082")) << "a cool-down of 3 s runs";
    reply(kArena, BodyBuilder().u16(62).u32(3).u8(2).u32(1));  // cut short: nothing changes
    EXPECT_EQ(layerModule<ArenaController>()->xingji_mark, 3);
    EXPECT_EQ(stackTags(), std::vector<int>{50051});
}

TEST_F(DrillTest, ThePrisonHundredRefusesAllButTheSilentList) {
    host.mapInfo().setMapID(1080437);
    reply(kArena, fieldBody(61, 2, {{777, 5}}));  // held on every map
    // These bodies put player 888 on the same position 5, so a list that got through would show in
    // the click at the end.
    for (uint32_t sub : {60u, 62u, 64u, 65u, 71u, 72u}) reply(kArena, fieldBody(sub, 3, {{888, 5}}));
    EXPECT_EQ(host.messagesShown(), Texts(6, "str20047")) << "one refusal a reply";
    EXPECT_TRUE(stackTags().empty()) << "the field window stays shut";
    EXPECT_EQ(layerModule<ArenaController>()->yanwu_mark.stYanWuPlayerInfo.size(), 1u) << "no reply reached the field";
    // The list held is the one of 61: position 5 is player 777's.
    host.mapInfo().setMapID(1080500);
    // Grade 4 selects the primary field. The request it sends is dropped, so that clicked returns
    // the challenge alone.
    run([] { yanwu_chosselev(4); });
    sentNumbers();
    EXPECT_EQ(clicked(21), Texts{"1530 u16:67 u32:777"});
}

TEST_F(DrillTest, AFieldTheSummaryAskedOpensOnlyWhileTheSummaryStands) {
    // The reply is tried twice, once with the summary standing and once after the second step has
    // removed it; the result holds the window stack of both runs.
    const AnswerStacks stacks = answerTwice(
        [this] {
            // The summary of four fields, as reply 60 opens it.
            reply(kArena, BodyBuilder().u16(60).u8(4).u32(4).u32(1).u32(3).u32(1).u32(2).u32(1).u32(1).u32(1).u32(0));
            run([] { yanwu_chosselev(4); });
            EXPECT_EQ(sentNumbers(), Texts{"1530 u16:68 u32:2"});
        },
        [this] { run([] { REMOVE_CTRL_BY_TAG(50050); }); }, [this] { reply(kArena, fieldBody(62, 2, {{777, 5}})); });
    EXPECT_EQ(stacks.whileOpen, std::vector<int>{50051}) << "the field takes the summary's place";
    EXPECT_EQ(stacks.afterClose, std::vector<int>{});
}

TEST_F(DrillTest, SeatDecisions) {
    // Grade 4 asks for the field of kind 2, while 7 sends no request.
    run([] { yanwu_chosselev(4); });
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:68 u32:2"});
    run([] { yanwu_chosselev(7); });
    EXPECT_EQ(sentNumbers(), Texts{});
    // Empty list: position 5 is free on the primary field.
    run([] { yanwu1_zdclick(21); });
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent().back().type, 1530);
    // Little-endian bytes: 0x42 is request 66 in two bytes, then kind 2 and position 5 in four
    // bytes each.
    EXPECT_EQ(sent().back().body, (std::vector<uint8_t>{0x42, 0, 2, 0, 0, 0, 5, 0, 0, 0}));
    sentNumbers();
    // The click tags used here lie 16 above the positions: 21 is position 5, 22 is 6 and 18 is 2.
    // Id 1 marks an emptied row, so the last row does not free position 5 while 777 still stands
    // there.
    reply(kArena, fieldBody(61, 2, {{777, 5}, {1, 6}, {kHero, 2}, {1, 5}}));
    EXPECT_EQ(clicked(21), Texts{"1530 u16:67 u32:777"}) << "the last live row of the seat";
    EXPECT_EQ(clicked(22), Texts{"1530 u16:66 u32:2 u32:6"}) << "an emptied row is free";
    EXPECT_EQ(clicked(18), Texts{});
    EXPECT_EQ(host.messagesShown().back(), "You hold this position already");
    run([] { yanwu_chosselev(3); });
    sentNumbers();
    EXPECT_EQ(clicked(21), Texts{});
    EXPECT_EQ(host.messagesShown().back(), "On the common field you take a seat");
    run([] { yanwu1pt_zd(); });
    EXPECT_EQ(sentNumbers(), Texts{"1530 u16:66 u32:1 u32:5"});
}

TEST_F(DrillTest, TwoLiveRowsOnASeatGoToTheLastAndHeldRowsCountFromZero) {
    run([] { yanwu_chosselev(4); });
    sentNumbers();
    // Position 5 has the rows 600, 1, 610, 1. The click passes over the emptied last one and lands
    // on 610, not on the first live row 600.
    reply(kArena, fieldBody(61, 2, {{600, 5}, {1, 5}, {610, 5}, {1, 5}, {620, 7}}));
    EXPECT_EQ(clicked(21), Texts{"1530 u16:67 u32:610"}) << "the last live row of position 5";
    // The result is a variant, a row for a valid index and otherwise an int, so the alternative is
    // checked before std::get, which throws on the wrong one.
    auto held = [](int index) { return send_yanwumark(index); };
    ASSERT_TRUE(std::holds_alternative<styanwu1Attr>(held(0)));
    EXPECT_EQ(std::get<styanwu1Attr>(held(0)).idPlayer, 600u) << "index 0 is the first row";
    ASSERT_TRUE(std::holds_alternative<styanwu1Attr>(held(4)));
    EXPECT_EQ(std::get<styanwu1Attr>(held(4)).idPlayer, 620u);
    // Five rows make 0 to 4 the valid indexes; 5 is the first past the end and -1 the first below.
    for (int past : {5, -1}) {
        ASSERT_TRUE(std::holds_alternative<int>(held(past))) << past;
        EXPECT_EQ(std::get<int>(held(past)), 4) << "outside the rows: the grade mark";
    }
    reply(kArena, fieldBody(61, 2, {}));
    ASSERT_TRUE(std::holds_alternative<int>(held(0)));
    EXPECT_EQ(std::get<int>(held(0)), 4) << "an empty list gives the grade mark";
}

}  // namespace
