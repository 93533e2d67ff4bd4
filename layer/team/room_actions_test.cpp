// Creating a team and the room's actions, as the player presses them in each kind of room.
#include "host/game/state.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "layer/framework/game_values.h"
#include "layer/guide/guide.h"
#include "layer/team/team_room.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// The player has id 500 here, which is the first u32 of the create requests expected below.
class RoomActionsTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "Commands", "SharedDialogs", "TipWindows", "BeginnerGuide", "BattleTeam", "Team"});
        host.hero().setID(500);
        host.traceLog().clear();
    }
    TeamRoom& room() { return *teamRoom(); }
    // Sets the room's kind without opening 2036, so the expected window stacks hold just what the
    // action itself opened.
    void inKind(int kind) { room().m_WndType = kind; }
    void pushWindow(int tag) { pushWindowOf(tag); }
};

// In a sent text 1023 is the message, u16 the sub-action and the rest its body. Kind 0 asks for
// the instances and opens 2037 at once, while kind 2 just asks: its window 5926 comes from
// showGuildInstances.
TEST_F(RoomActionsTest, CreateByKind) {
    struct Case {
        int kind;
        Texts sent;
        std::vector<int> stack;
    };
    const Case cases[] = {
        {0, {"1023 u16:67 u8:1"}, {2037}},
        {1, {"1023 u16:0 u32:500 u32:500000000"}, {}},
        {2, {"1023 u16:67 u8:3"}, {}},
        {3, {"1023 u16:0 u32:500 u32:800000000"}, {}},
    };
    for (const Case& c : cases) {
        // Empties the stack between the cases; the 2037 opened for kind 0 would otherwise still
        // stand when kind 1 expects no window.
        run([] { getCurentSceneNavigationController()->removeAllWindowControllers(); });
        inKind(c.kind);
        run([this] { room().onBtnClickCreateTeam(); });
        EXPECT_EQ(takeSentNumbers(), c.sent) << "kind " << c.kind;
        EXPECT_FALSE(indicatorShown()) << "kind " << c.kind;
        EXPECT_EQ(stackTags(), c.stack) << "kind " << c.kind;
    }
}

TEST_F(RoomActionsTest, CreatingTwice) {
    inKind(3);
    run([this] { room().onBtnClickCreateTeam(); });
    run([this] { room().onBtnClickCreateTeam(); });
    EXPECT_EQ(takeSentNumbers().size(), 2u) << "every press asks again";
    inKind(0);
    run([this] { room().onBtnClickCreateTeam(); });
    // Held across the second press, so a rebuilt window could not take the same address and pass
    // the comparison below.
    auto first = ZUTypeCast::castNodeToWindow(node("2037"));
    run([this] { room().onBtnClickCreateTeam(); });
    EXPECT_EQ(takeSentNumbers(), (Texts{"1023 u16:67 u8:1", "1023 u16:67 u8:1"}));
    EXPECT_EQ(stackTags(), std::vector<int>{2037}) << "no second choice window";
    EXPECT_EQ(titlePicture(2037), "img/titile41.png") << "the window's title";
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), node("2037").get());
    EXPECT_TRUE(node("2037-1-0")) << "the instance table";
}

// In kind 2 the button closes m_guildChoice, in the other kinds m_choice. A foreign window lies on
// top each time, so a close that popped the topmost one would fail here.
TEST_F(RoomActionsTest, AnInstanceButtonCreatesAndClosesItsOwnChoiceWindow) {
    inKind(0);
    run([this] { room().onBtnClickCreateTeam(); });
    takeSentNumbers();
    pushWindow(4242);  // something the player opened over the choice
    run([this] { room().onBtnCreateTeams(1030101); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1023 u16:0 u32:500 u32:1030101"});
    EXPECT_EQ(stackTags(), std::vector<int>{4242}) << "the choice window goes, the window on top stays";

    inKind(2);
    // An empty list is enough to open 5926; 4242 still stands below it from the first half.
    run([this] { room().showGuildInstances(team_room::stInstInfoList{}); });
    ASSERT_EQ(stackTags(), (std::vector<int>{4242, 5926}));
    pushWindow(4243);
    run([this] { room().onBtnCreateTeams(2001); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1023 u16:0 u32:500 u32:2001"});
    EXPECT_EQ(stackTags(), (std::vector<int>{4242, 4243}));
}

// The quick join carries the kind as a u32 except in kind 2, which sends the bare sub-action.
// Inviting does nothing in kind 3, which falls to the default branch.
TEST_F(RoomActionsTest, QuickJoinAndInviteByKind) {
    struct Case {
        int kind;
        Texts join, invite;
        std::vector<int> stack;
    };
    const Case cases[] = {
        {0, {"1023 u16:77 u32:0"}, {"1023 u16:83"}, {}},
        {1, {"1023 u16:77 u32:1"}, {}, {5916}},  // the arena's invite opens the opponent list
        {2, {"1023 u16:77"}, {"1023 u16:94"}, {}},
        {3, {"1023 u16:77 u32:3"}, {}, {}},
    };
    for (const Case& c : cases) {
        run([] { getCurentSceneNavigationController()->removeAllWindowControllers(); });
        inKind(c.kind);
        run([this] { room().onBtnClickFastGame(); });
        EXPECT_EQ(takeSentNumbers(), c.join) << "kind " << c.kind;
        run([this] { room().onBtnClikAutoInvite(); });
        EXPECT_EQ(takeSentNumbers(), c.invite) << "kind " << c.kind;
        EXPECT_EQ(stackTags(), c.stack) << "kind " << c.kind;
        EXPECT_FALSE(indicatorShown());
    }
}

// The button's tag picks the slot and the slot gives the id: tag 23 reads MemberId1, here 8. An
// unknown tag counts as id 0, so it leaves by the same early return as an empty slot.
TEST_F(RoomActionsTest, KickNamesTheSlotsMember) {
    struct Case {
        int tag;
        uint32_t slot0, slot1, slot2;
        Texts sent;
    };
    const Case cases[] = {
        {23, 7, 8, 9, {"1023 u16:12 u32:8"}},
        {33, 7, 8, 9, {"1023 u16:12 u32:9"}},
        {13, 7, 8, 9, {"1023 u16:12 u32:7"}},
        {5, 7, 8, 9, {}},    // no slot's button
        {23, 7, 0, 9, {}},   // an empty slot
        {13, 0, 8, 9, {}},   // the leader frame of an instance room keeps no id
    };
    for (const Case& c : cases) {
        room().MemberId0 = c.slot0;
        room().MemberId1 = c.slot1;
        room().MemberId2 = c.slot2;
        run([this, tag = c.tag] { room().onClickedMember(tag); });
        EXPECT_EQ(takeSentNumbers(), c.sent) << "tag " << c.tag;
    }
}

TEST_F(RoomActionsTest, TheRoadFromTheCreateButtonToATeam) {
    host.hero().setLevel(20);
    host.resources().addVirtualFile("img/4001.png");
    reply(_MSG_TEAM, BodyBuilder().u16(69).u8(0));  // a team list opens the instance room
    ASSERT_EQ(stackTags(), std::vector<int>{2036});
    takeSentNumbers();
    press("2036-100-5");
    EXPECT_EQ(takeSentNumbers(), Texts{"1023 u16:67 u8:1"});
    EXPECT_EQ(stackTags(), (std::vector<int>{2036, 2037}));
    reply(_MSG_TEAM, BodyBuilder().u16(67).u8(1).u32(3001).str("Cave").u16(10).u32(4001).str("About").u8(0));
    // The last part of the path is the instance id from the reply, and the same 3001 goes out in
    // the create request.
    press("2037-1-0-0-3001");
    EXPECT_EQ(takeSentNumbers(), Texts{"1023 u16:0 u32:500 u32:3001"});
    EXPECT_EQ(stackTags(), std::vector<int>{2036}) << "the choice closes, the room stays";
    // The trailing 0 of this request shows that the room kept its kind when the choice closed.
    press("2036-2-22");
    EXPECT_EQ(takeSentNumbers(), Texts{"1023 u16:77 u32:0"});
}

TEST_F(RoomActionsTest, GuideHooksOfTheRoomAndTheChoice) {
    host.reCall().setnID(GUIDE_TYPE_MORECOPY);
    call("initStep");
    run([this] { room().ctrlEvent2036(2036, LuaControllerEventPushEnded); });
    EXPECT_EQ(getRestartGuideFlag(GUIDE_TYPE_MORECOPY), std::optional<bool>(true)) << "the room restarts the guide on close";
    inKind(0);
    // Here the push itself delivers the event, through the handler that CreateCanJoinTeamWnd binds
    // once the window is open. Without that binding the flag would stay true.
    run([this] { room().onBtnClickCreateTeam(); });
    EXPECT_EQ(getRestartGuideFlag(GUIDE_TYPE_MORECOPY), std::optional<bool>(false)) << "pushing 2037 ends it on close";
}

}  // namespace
