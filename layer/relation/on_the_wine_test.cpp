/*
 * Plays the server and the player against the drinking window 7029 and checks the rows shown, the
 * entries kept and the requests sent. The fixture's helpers build _MSG_FLOWER replies field by
 * field, so a test can also send one that stops early. A typical run fills the friends list, opens
 * the window, feeds drink states and reads the list box back. The friends have to be there before
 * the closing states reply, because the rows join both.
 */
#include "layer/relation/relation_fixture.h"

namespace {

constexpr uint32_t kOpenInfo = 1008;

class OnTheWineTest : public RelationTest {
protected:
    // Writes the line count from the vector, so a reply built here is complete; the tests of cut
    // replies build their bodies by hand.
    void info(uint8_t sendFlag, uint8_t recFlag, uint32_t sendTimes, uint32_t recTimes, std::vector<std::string> lines = {}) {
        BodyBuilder b;
        b.u16(kOpenInfo).u8(sendFlag).u8(recFlag).u32(sendTimes).u32(recTimes).u32(static_cast<uint32_t>(lines.size()));
        for (const auto& l : lines) b.str(l);
        reply(_MSG_FLOWER, b);
    }
    // One part of a transfer: sub-action 10 for a part with more to follow, 11 for the one that
    // ends it and brings the sorted rows.
    void states(uint32_t sub, std::vector<std::pair<uint32_t, uint8_t>> rows) {
        BodyBuilder b;
        b.u16(sub).u32(static_cast<uint32_t>(rows.size()));
        for (auto [id, state] : rows) b.u32(id).u8(state);
        reply(_MSG_FLOWER, b);
    }
    void open() {
        run([] { OnTheWine::showWnd(); });
    }
    std::shared_ptr<ZUListBox> list() const { return ZUTypeCast::castNodeToListBox(node("7029-4")); }
    // The names of the rows shown, and whether each row's button still drinks.
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        auto l = list();
        // Without a list box the loop does not run and the result is empty, the same as for a list
        // without rows.
        for (int i = 0; l && i < l->itemCount(); ++i) {
            out.push_back(textBelow(l->getItemAtIndex(i), "2"));
        }
        return out;
    }
    std::vector<uint32_t> ids() const {
        std::vector<uint32_t> out;
        for (const auto& e : layerModule<relation::OnTheWine>()->entries()) out.push_back(e.id);
        return out;
    }
    void twenty() {
        std::vector<std::tuple<uint32_t, std::string, uint8_t, uint32_t>> fs;
        // Levels fall as the ids rise, F1 at 99 down to F20 at 80, so friends-list order is also
        // id order in the expected rows.
        for (uint32_t i = 1; i <= 20; ++i) fs.emplace_back(i, "F" + std::to_string(i), 1, 100 - i);
        friends(fs);
    }
};

TEST_F(OnTheWineTest, DrinkableFriendsFirstUnknownIdsDroppedSevenRowsAtATime) {
    twenty();
    open();
    EXPECT_EQ(takeSentNumbers(), Texts{"1150 u16:1008"});
    EXPECT_EQ(stackTags(), std::vector<int>{7029});
    // Only 5 and 8 end up drinkable: 99 has no friend record and 3 arrives with state 0. They take
    // the first two rows and F1, F2, F3, F4 and F6 fill the other five.
    states(10, {{5, 1}, {99, 1}, {3, 0}});
    states(11, {{8, 1}});
    ASSERT_EQ(ids().size(), 20u) << "id 99 is no friend";
    EXPECT_EQ(ids()[0], 5u);
    EXPECT_EQ(ids()[1], 8u);
    EXPECT_EQ(ids()[2], 1u) << "the others in friends-list order";
    EXPECT_EQ(rows(), (Texts{"F5", "F8", "F1", "F2", "F3", "F4", "F6"}));
    EXPECT_EQ(text("7029-4-0-5"), "str6174") << "a row's drink button";
    ASSERT_TRUE(ZUTypeCast::castNodeToListBox(ZUFunction::getUiNodeByIdlist("7029-4")));
    // Reaching the end loads the next seven rows, 7 + 7 = 14 of the 20 entries.
    run([] { ZUTypeCast::castNodeToListBox(ZUFunction::getUiNodeByIdlist("7029-4"))->scrollToEnd(); });
    EXPECT_EQ(rows().size(), 14u);
    ASSERT_TRUE(node("7029-4-0"));
    auto button = ZUTypeCast::castNodeToButton(node("7029-4-0")->getChildByTag(5));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), 5);
    ASSERT_TRUE(list()->getItemAtIndex(2));
    // Row 2 is F1, so its button carries tag 1; not being drinkable, it has another title and
    // takes no touch.
    auto inert = ZUTypeCast::castNodeToButton(list()->getItemAtIndex(2)->getChildByTag(1));
    ASSERT_NE(inert, nullptr);
    EXPECT_EQ(inert->getTitle(), "str20102");
    EXPECT_FALSE(inert->getIsTouchEnabled());
}

TEST_F(OnTheWineTest, OneDrinkMovesOneRowAndDrinkAllRefusesOrEmptiesTheStates) {
    twenty();
    host.hero().setVipLev(2);
    open();
    states(11, {{5, 1}, {8, 1}, {9, 1}});
    // Throws away the opening request so that the next check sees only what the press sends.
    takeSent();
    press("7029-4-0-5");  // F5
    EXPECT_EQ(takeSentNumbers(), Texts{"1150 u16:8 u32:5"});
    EXPECT_EQ(rows(), (Texts{"F8", "F9", "F1", "F2", "F3", "F4", "F5"})) << "below the drinkable ones, loaded again at the end";
    idle();
    EXPECT_EQ(text("7029-7"), "str20088str6174") << "the drink-with-all button's title";
    // At VIP level 2 the press brings a message and no request; the same press at level 3 below
    // goes through.
    press("7029-7");
    EXPECT_EQ(confirmation(), "strke000010");
    EXPECT_EQ(takeSentNumbers(), Texts{});
    // Takes the message away so that the next confirmation() reads a new one.
    run([] { getRunningScene()->getUINode()->removeChildByTag(888889); });
    host.hero().setVipLev(3);
    idle();
    run([] { removeWindowCtrlByTag(7029); });
    open();
    states(11, {{2, 1}, {4, 1}});
    takeSent();
    press("7029-7");
    // Friend id 0 stands for all; the 2 in the message is the number of entries that had state 1.
    EXPECT_EQ(takeSentNumbers(), Texts{"1150 u16:8 u32:0"});
    EXPECT_EQ(confirmation(), "You drank with 2 friends");
    EXPECT_EQ(rows(), (Texts{"F2", "F4", "F1", "F3", "F5", "F6", "F7"})) << "the same order, all inert";
    EXPECT_EQ(getOnTheWineStateCount(), 0);
    idle();
    run([] { getRunningScene()->getUINode()->removeChildByTag(888889); });
    // With no drinkable entry left the button answers with a message and sends nothing.
    press("7029-7");
    EXPECT_EQ(confirmation(), "strke000011");
    EXPECT_EQ(takeSentNumbers(), Texts{});
}

TEST_F(OnTheWineTest, RewardLabelsAtTwentyNineAndThirtyAndTheClaimBytes) {
    open();
    EXPECT_EQ(text("7029-1-2"), "str6169");
    EXPECT_EQ(text("7029-1-3"), "str6169");
    // 29 is below the 30 needed, so the friendliness label shows progress; 30 reaches it, so the
    // popularity label gives up its text for the claim button.
    info(0, 0, 29, 30, {"a drank", "b drank"});
    EXPECT_EQ(text("7029-1-3"), "str616829/30");
    EXPECT_EQ(text("7029-1-2"), "");
    ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("7029-5-6")));
    EXPECT_EQ(ZUTypeCast::castNodeToListBox(node("7029-5-6"))->itemCount(), 2);
    takeSent();
    press("7029-1-2-1");
    EXPECT_EQ(takeSentNumbers(), Texts{"1150 u16:9 u8:1"});
    // Flags other than 0 turn both labels back to the plain text and remove the button, although
    // the counts still stand at 30.
    info(1, 2, 30, 30);
    EXPECT_EQ(text("7029-1-2"), "str6169");
    EXPECT_EQ(text("7029-1-3"), "str6169");
    EXPECT_EQ(node("7029-1-2-1"), nullptr);
    // Called directly since no button is left to press: tag 2 goes out as byte 0, where tag 1 went
    // out as byte 1.
    run([] { OnTheWine::onClickReward(2); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1150 u16:9 u8:0"});
}

TEST_F(OnTheWineTest, ADrinkingLogShortOfItsCountShowsTheLinesItHoldsAndIsTraced) {
    open();
    BodyBuilder b;
    b.u16(kOpenInfo).u8(0).u8(0).u32(29).u32(30).u32(3).str("a drank").str("b drank");
    host.traceLog().clear();
    reply(_MSG_FLOWER, b);
    EXPECT_EQ(host.traceLog(), Texts{"reply type 1150 sub-action 1008: short (34 bytes)"});
    EXPECT_EQ(text("7029-1-3"), "str616829/30");
    ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("7029-5-6")));
    EXPECT_EQ(ZUTypeCast::castNodeToListBox(node("7029-5-6"))->itemCount(), 2);
}

TEST_F(OnTheWineTest, OpeningAgainRefreshesTheOpenWindowAndANewTransferRedraws) {
    twenty();
    open();
    states(11, {{6, 1}});
    open();
    EXPECT_EQ(stackTags(), std::vector<int>{7029}) << "no second window";
    EXPECT_EQ(rows().front(), "F6") << "the list stays";
    // A new transfer replaces the states of the last one: 6 was drinkable before and now falls
    // back among the others, beyond the seven rows shown.
    states(10, {{12, 1}});
    states(11, {{13, 1}});
    EXPECT_EQ(rows(), (Texts{"F12", "F13", "F1", "F2", "F3", "F4", "F5"})) << "sorted again, names and buttons match";
    ASSERT_TRUE(list()->getItemAtIndex(1));
    EXPECT_NE(ZUTypeCast::castNodeToButton(list()->getItemAtIndex(1)->getChildByTag(13)), nullptr);
    run([] { removeWindowCtrlByTag(7029); });
    // Closing the window drops the entries, so the next opening starts from an empty list.
    EXPECT_TRUE(layerModule<relation::OnTheWine>()->entries().empty());
}

TEST_F(OnTheWineTest, NoFriendsListShowsNoRowsAndCutPartsAreDropped) {
    open();
    // With no friends list the entry is kept, as ids() shows further down, but it gets no row.
    states(11, {{5, 1}});
    EXPECT_EQ(rows(), Texts{});
    EXPECT_EQ(text("7029-8-1"), "str6170") << "the header stands";
    for (const auto& [path, caption] : {std::pair{"7029-8-2", "str6171"}, std::pair{"7029-8-3", "str6172"},
                                        std::pair{"7029-8-4", "str6173"}, std::pair{"7029-7", "str20088str6174"}})
        EXPECT_EQ(text(path), caption) << path;
    // The second entry has an id and no state byte, so the whole part is dropped, its complete
    // first entry included.
    reply(_MSG_FLOWER, BodyBuilder().u16(10).u32(2).u32(5).u8(1).u32(6));
    EXPECT_EQ(ids(), std::vector<uint32_t>{5u}) << "a cut part changes nothing";
    // Cut inside the fixed fields, unlike the log cut among its lines, so nothing of it reaches
    // the labels.
    reply(_MSG_FLOWER, BodyBuilder().u16(kOpenInfo).u8(0).u8(0).u32(40));
    EXPECT_EQ(text("7029-1-2"), "str6169");
}

}  // namespace
