// The box game 5939 as the members and the server play it: members, ready flags, turns against
// the clock, bombs, the end and the window's close.
#include "host/sys/scheduler.h"
#include "layer/framework/dialogs.h"
#include "layer/team/team_room_fixture.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Member {
    uint32_t id;
    std::string name;
    uint32_t type = 1;  // 2 leader
};

class RoomBoxTest : public TeamRoomTest {
protected:
    void SetUp() override {
        TeamRoomTest::SetUp();
        host.hero().setName("Me");
        // The round label is read as text below, so m_pandorTurnFLag shows up in it: 2 gives
        // "Round 2".
        host.text().set("str5133", "Round %d");
    }
    // The sub-action is a single byte here, unlike the 16-bit one of _MSG_TEAM; the member count
    // follows, and in each entry the name comes before the id.
    static BodyBuilder memberList(const std::vector<Member>& members) {
        BodyBuilder b;
        b.u8(0).u8(static_cast<uint32_t>(members.size()));
        for (const Member& m : members) b.str(m.name).u32(m.id).u32(10001).u16(40).u8(m.type).str("Guan");
        return b;
    }
    void members(const std::vector<Member>& list) { reply(_MSG_TEAMMEMBER, memberList(list)); }
    // A team of three with the player in `mySlot` (0 leader).
    void team(int mySlot = 1) {
        openRoom(3);
        std::vector<Member> list{{700, "Lea", 2}, {701, "Ann"}, {702, "Bo"}};
        // Puts the player in place of that slot's member: team(1) gives 700, 500, 702 and team(0)
        // gives 500, 701, 702.
        list[static_cast<size_t>(mySlot)].id = 500;
        // Set before the list goes out, because createPandoraWindow asks heroLeads while it fills
        // the slots and picks the start or the ready button by it.
        host.hero().setTeamLeader(mySlot == 0);
        members(list);
        takeSentNumbers();
    }
    void ready(uint32_t id, uint32_t flag) {
        BodyBuilder b;
        b.u16(99).u32(id).u8(flag);
        reply(_MSG_TEAM, b);
    }
    // A u16 count precedes the flags, one byte per box with nonzero for opened, and the new-round
    // byte closes the body.
    void boxes(uint32_t turn, const std::vector<uint32_t>& flags, uint32_t newRound = 0) {
        BodyBuilder b;
        b.u16(97).u32(turn).u16(static_cast<uint32_t>(flags.size()));
        for (uint32_t f : flags) b.u8(f);
        b.u8(newRound);
        reply(_MSG_TEAM, b);
    }
    void bomb(uint32_t box, uint32_t player, uint32_t end, const std::string& message = "Boom") {
        BodyBuilder b;
        b.u16(98).u8(box).u32(player).u8(end).str(message);
        reply(_MSG_TEAM, b);
    }
    std::shared_ptr<ZUButton> button(const std::string& path) const { return ZUTypeCast::castNodeToButton(node(path)); }
    std::vector<bool> boxesShown() const {
        return {shown("5939-2"), shown("5939-3"), shown("5939-4"), shown("5939-5")};
    }
    // The button holds the path that RES resolved, so whatever precedes "img/" is cut off before
    // comparing.
    std::string image(const std::string& path) const {
        auto b = button(path);
        std::string file = b ? b->getBackgroundImage() : "";
        const size_t at = file.find("img/");
        return at == std::string::npos ? file : file.substr(at);
    }
    std::string titleImage(const std::string& path) const {
        auto b = button(path);
        std::string file = b ? b->getTitleImage() : "";
        const size_t at = file.find("img/");
        return at == std::string::npos ? file : file.substr(at);
    }
    // Takes the window off the navigation stack instead of calling the room's own close;
    // onWndClose5939 runs all the same and sends the leave request.
    void closeBox() {
        host.call([] { getCurentSceneNavigationController()->removeWindowControllerByTag(5939); });
    }
    std::shared_ptr<ZUWindow> boxWindow() const { return ZUTypeCast::castNodeToWindow(node("5939")); }
};

TEST_F(RoomBoxTest, AMemberListOpensTheWindowAndFillsTheSlotsInOrder) {
    openRoom(3);
    members({{700, "Lea", 2}, {500, "Me"}});
    EXPECT_EQ(stackTags(), (std::vector<int>{2036, 5939})) << "over the room";
    ASSERT_TRUE(boxWindow());
    EXPECT_FALSE(boxWindow()->getFrameVisibled());
    EXPECT_EQ(boxesShown(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(shown("5939-8"));
    EXPECT_FALSE(shown("5939-9"));
    EXPECT_EQ(text("5939-7-12"), "Lea");
    EXPECT_EQ(text("5939-7-22"), "Me");
    ASSERT_TRUE(ZUTypeCast::castNodeToLabel(node("5939-7-22")));
    EXPECT_EQ(ZUTypeCast::castNodeToLabel(node("5939-7-22"))->getColor(), (ZUColor{255, 252, 0, 255}));
    ASSERT_TRUE(ZUTypeCast::castNodeToLabel(node("5939-7-12")));
    EXPECT_EQ(ZUTypeCast::castNodeToLabel(node("5939-7-12"))->getColor(), (ZUColor{255, 255, 255, 255}));
    EXPECT_TRUE(node("5939-7-11-1")) << "the leader's face";
    EXPECT_EQ(room().MemberId0, 700u);
    EXPECT_EQ(room().MemberId1, 500u);

    // The next list names a new member and one already shown: each member stands in one slot.
    members({{500, "Me"}, {702, "Bo"}, {703, "Cy"}});
    const std::vector<int> stack = stackTags();
    EXPECT_EQ(std::count(stack.begin(), stack.end(), 5939), 1) << "one window";
    // The slots were 700, 500 and 0. Member 500 is found in slot 1 and redrawn there, 702 takes
    // the one slot still at 0, and 703 finds none left and is passed over.
    EXPECT_EQ(room().MemberId1, 500u);
    EXPECT_EQ(room().MemberId2, 702u);
    EXPECT_EQ(text("5939-7-32"), "Bo");
    EXPECT_EQ(takeSentNumbers(), Texts{});
}

TEST_F(RoomBoxTest, ACutMemberListBuildsNothing) {
    openRoom(3);
    BodyBuilder cut;
    // The count promises two members, but the second entry ends after its id. The complete first
    // entry must not be used either: the whole list is read before a window opens or a slot
    // changes.
    cut.u8(0).u8(2).str("Lea").u32(700).u32(10001).u16(40).u8(2).str("Guan").str("Me").u32(500);
    reply(_MSG_TEAMMEMBER, cut);
    EXPECT_FALSE(node("5939"));
    EXPECT_EQ(room().MemberId0, 0u);
    // Onto a window that shows its members, the cut list changes nothing either.
    members({{701, "Ann", 2}, {500, "Me"}});
    ASSERT_TRUE(node("5939"));
    const std::string shown = dump();
    reply(_MSG_TEAMMEMBER, cut);
    EXPECT_EQ(dump(), shown);
    EXPECT_EQ(room().MemberId0, 701u);
    EXPECT_EQ(room().MemberId1, 500u);
}

// The press only sends the opposite of the last flag the server gave: none yet means 1, a stored 1
// means 0. The look, the mark and the close button change when reply 99 comes back.
TEST_F(RoomBoxTest, TheReadyButtonOfAMemberTogglesWithTheServersWord) {
    team(1);
    EXPECT_EQ(titleImage("5939-6"), "img/new00100.png");
    EXPECT_EQ(image("5939-6"), "img/new00095.png");
    press("5939-6");
    EXPECT_EQ(takeSentNumbers(), Texts{"1023 u16:99 u8:1"});
    ready(500, 1);
    EXPECT_EQ(titleImage("5939-6"), "img/new00098.png");
    EXPECT_TRUE(shown("5939-7-24")) << "the player's ready mark in slot 1";
    EXPECT_FALSE(boxWindow()->getCloseButtonVisibled()) << "a ready member cannot leave";
    press("5939-6");
    EXPECT_EQ(takeSentNumbers(), Texts{"1023 u16:99 u8:0"});
    ready(500, 0);
    EXPECT_EQ(titleImage("5939-6"), "img/new00100.png");
    EXPECT_FALSE(shown("5939-7-24"));
    EXPECT_TRUE(boxWindow()->getCloseButtonVisibled());
}

TEST_F(RoomBoxTest, TheLeadersStartWaitsForBothMembers) {
    team(0);
    auto start = button("5939-6");
    ASSERT_TRUE(start);
    EXPECT_FALSE(start->getIsTouchEnabled());
    EXPECT_EQ(titleImage("5939-6"), "img/new00097.png");
    struct Step {
        uint32_t id, flag;
        bool enabled, mark1, mark2;
    };
    // Each reply changes one flag in m_pandorReadyFlag, and the start needs 1 from both slots 1
    // and 2. A stranger such as 999 enters the map but moves no mark; taking 701 back disables the
    // start while the mark of 702 stays.
    const Step steps[] = {
        {701, 1, false, true, false},
        {999, 1, false, true, false},  // in no slot
        {702, 1, true, true, true},
        {701, 0, false, false, true},
        {701, 1, true, true, true},
    };
    for (const Step& s : steps) {
        ready(s.id, s.flag);
        EXPECT_EQ(start->getIsTouchEnabled(), s.enabled) << s.id << ":" << s.flag;
        EXPECT_EQ(shown("5939-7-24"), s.mark1) << s.id << ":" << s.flag;
        EXPECT_EQ(shown("5939-7-34"), s.mark2) << s.id << ":" << s.flag;
        EXPECT_FALSE(shown("5939-7-14"));
    }
    EXPECT_EQ(image("5939-6"), "img/new00032.png");
    EXPECT_EQ(start->getTitle(), " ");
    EXPECT_TRUE(start->hasClickHandler()) << "the start of play";

    // A member list after the flags hides the marks and keeps the flags.
    members({{703, "Cy"}});
    EXPECT_FALSE(shown("5939-7-24"));
    EXPECT_EQ(room().m_pandorReadyFlag->at(701), 1);
}

TEST_F(RoomBoxTest, ABoxStateShowsTheBoxesTheTurnAndTheCount) {
    team(1);
    // A new round is put off while the count-down runs. None runs yet, so this state is shown
    // directly and the round goes from 1 to 2.
    boxes(500, {0, 1, 0}, 1);
    EXPECT_EQ(text("5939-9"), "Round 2") << "the first state is shown at once and counts the round up";
    EXPECT_FALSE(shown("5939-6"));
    EXPECT_EQ(boxesShown(), (std::vector<bool>{true, true, true, false}));
    // A closed box n has picture 2n+9 and an opened one 2n+8: box 1 closed gives 11, box 2 opened
    // 12, box 3 closed 15.
    EXPECT_EQ(image("5939-2"), "img/new00011.png");
    EXPECT_EQ(image("5939-3"), "img/new00012.png");
    EXPECT_EQ(image("5939-4"), "img/new00015.png");
    ASSERT_TRUE(button("5939-2"));
    EXPECT_TRUE(button("5939-2")->getIsTouchEnabled());
    ASSERT_TRUE(button("5939-3"));
    EXPECT_FALSE(button("5939-3")->getIsTouchEnabled());
    EXPECT_TRUE(shown("5939-7-23")) << "the turn mark of slot 1";
    EXPECT_FALSE(shown("5939-7-13"));
    EXPECT_EQ(text("5939-8"), "10");
    EXPECT_TRUE(room().m_pandorStartFlag);

    // Tag 4 is index 2 on the wire. The press spends m_pandoraOpenFlag, which alone stops the next
    // one, as 5939-2 is still closed and touchable.
    press("5939-4");
    EXPECT_EQ(takeSentNumbers(), Texts{"1023 u16:97 u8:2"});
    press("5939-2");
    EXPECT_EQ(takeSentNumbers(), Texts{}) << "one box a turn";

    // Six flags, four boxes. Without the limit the fifth would address tag 6, the ready button,
    // and show it again.
    boxes(700, {1, 1, 1, 0, 0, 0});
    EXPECT_EQ(text("5939-9"), "Round 2");
    EXPECT_TRUE(shown("5939-7-13"));
    EXPECT_FALSE(shown("5939-7-23"));
    EXPECT_EQ(boxesShown(), (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(shown("5939-6")) << "flags past the fourth box show no other control";
    EXPECT_EQ(image("5939-5"), "img/new00017.png");
    press("5939-5");
    EXPECT_EQ(takeSentNumbers(), Texts{}) << "another player's turn";
}

TEST_F(RoomBoxTest, TheCountDownOpensTheFirstClosedBoxForThePlayerOnly) {
    struct Case {
        uint32_t turn;
        std::vector<uint32_t> flags;
        Texts sent;
    };
    // At zero the first visible, touchable box is looked for. Flags 1, 0, 0 lead to index 1; on
    // the turn of 700 the box is found but m_pandoraOpenFlag is unset; with 1, 1 both boxes are
    // open and the other two hidden.
    const Case cases[] = {
        {500, {1, 0, 0}, {"1023 u16:97 u8:1"}},
        {700, {1, 0, 0}, {}},
        {500, {1, 1}, {}},
    };
    for (const Case& c : cases) {
        team(1);
        boxes(c.turn, c.flags);
        const ZUColor lightYellow{186, 155, 96, 255}, red{255, 0, 0, 255};
        // Nine ticks bring 10 down to 1, red from 3 on, with nothing sent; the tenth reaches zero
        // and opens the box.
        for (int left = 9; left >= 1; --left) {
            tick(1.0);
            EXPECT_EQ(text("5939-8"), std::to_string(left));
            ASSERT_TRUE(ZUTypeCast::castNodeToLabel(node("5939-8")));
            EXPECT_EQ(ZUTypeCast::castNodeToLabel(node("5939-8"))->getColor(), left <= 3 ? red : lightYellow) << left;
        }
        EXPECT_EQ(takeSentNumbers(), Texts{});
        tick(1.0);
        EXPECT_EQ(takeSentNumbers(), c.sent) << c.turn;
        EXPECT_FALSE(shown("5939-8"));
        tick(1.0);
        EXPECT_EQ(takeSentNumbers(), Texts{}) << "nothing after the end";
        closeBox();
        takeSentNumbers();
    }
}

TEST_F(RoomBoxTest, ANewRoundWhileTheClockRunsWaitsTwoTicks) {
    team(1);
    boxes(700, {0, 0});
    tick(0.5);
    // The clock is running, so the state is stored and m_pandorSleepFlag starts at 0. The tick at
    // 1.0 makes it 1 and still counts down to 9; the tick at 2.0 makes it 2, shows the held state
    // and returns before counting, hence the full 10.
    boxes(500, {0, 0, 0}, 1);
    EXPECT_EQ(text("5939-9"), "Round 1");
    tick(0.5);
    EXPECT_EQ(text("5939-8"), "9") << "the running count goes on";
    EXPECT_EQ(text("5939-9"), "Round 1");
    tick(1.0);
    EXPECT_EQ(text("5939-9"), "Round 2");
    EXPECT_EQ(text("5939-8"), "10") << "the new turn has its full ten seconds";
    EXPECT_TRUE(shown("5939-7-23"));
    tick(1.0);
    EXPECT_EQ(text("5939-8"), "9");
}

TEST_F(RoomBoxTest, ABombHoldsBackTheNextStateUntilItsRiseEnds) {
    host.resources().addVirtualFile("faceicon/10001.jpg");
    team(1);
    boxes(500, {0, 0, 0}, 0);
    // One tick has passed and the next is half a second off. The rise therefore ends between two
    // ticks, and the new count can be read as 10 before it drops.
    tick(1.5);
    bomb(1, 700, 0, "Lea hit the bomb");
    EXPECT_EQ(text("888889"), "Lea hit the bomb") << "a message with the game going on shows at once";
    EXPECT_TRUE(node("5939-5000")) << "the banner";
    EXPECT_FALSE(shown("5939-8"));
    EXPECT_EQ(image("5939-3"), "img/new00012.png");
    EXPECT_TRUE(node("5939-7-11-9")) << "the face of the player who opened it is darkened";
    EXPECT_EQ(room().m_pandorTurnFLag, 1);

    boxes(702, {1, 1, 0}, 1);
    EXPECT_EQ(text("5939-9"), "Round 1") << "held back";
    // The bomb set m_countTime to 0, so the ticks return early although the player's turn was not
    // used.
    tick(1.0);
    EXPECT_EQ(takeSentNumbers(), Texts{}) << "the count-down stands still";
    // Three seconds after the bomb the rise ends and aniEnd1181 shows the held state. It passes
    // fromReply as false, which skips the two-tick wait even though the count-down's timer is
    // still running.
    tick(2.0);
    EXPECT_FALSE(node("5939-5000"));
    EXPECT_FALSE(room().m_PandoraBombFlag);
    EXPECT_EQ(text("5939-9"), "Round 2") << "shown at once, counting the round up from 1";
    EXPECT_EQ(text("5939-8"), "10");
    EXPECT_TRUE(shown("5939-7-33"));
    EXPECT_TRUE(node("5939-7-11-9")) << "the shade stays across rounds";
}

TEST_F(RoomBoxTest, TheLastBombEndsTheGameWithItsMessage) {
    team(1);
    // The ready flag hides the close button, so the check after the end proves that the end
    // brought it back.
    ready(500, 1);
    boxes(500, {0, 0});
    bomb(0, 500, 1, "The team lost");
    EXPECT_FALSE(node("888889")) << "the end message waits for the display";
    tick(3.0);
    EXPECT_EQ(text("888889"), "The team lost");
    EXPECT_TRUE(boxWindow()->getCloseButtonVisibled()) << "the game is over: a ready member may leave";
    takeSentNumbers();
    press("888889-1");
    EXPECT_FALSE(node("5939"));
    EXPECT_EQ(takeSentNumbers(), Texts{"1023 u16:1 u8:3"});

    // Another prompt up: the end message is dropped, and the ready player can still leave.
    team(1);
    ready(500, 1);
    boxes(500, {0, 0});
    // The close button is restored before the end prompt is tried, so it does not depend on that
    // prompt being shown.
    host.call([] { luashowConfirmationWindow("Other", WIN_YES); });
    bomb(0, 500, 1, "The team lost");
    tick(3.0);
    EXPECT_EQ(text("888889"), "Other");
    ASSERT_TRUE(boxWindow());
    EXPECT_TRUE(boxWindow()->getCloseButtonVisibled());
}

TEST_F(RoomBoxTest, TheEndOfABombDisplayFollowsItsEndFlag) {
    struct Case {
        uint32_t box, endFlag;
        bool heldShown;
    };
    const Case cases[] = {
        {1, 0, true},
        {9, 0, true},   // a box the window lacks: the display still ends
        {1, 2, false},  // neither going on nor over: no state, no message, the clock stays stopped
    };
    for (const Case& c : cases) {
        team(1);
        boxes(702, {0, 0});
        bomb(c.box, 702, c.endFlag, "");
        // Held back during the display. The turn was on slot 2 and the bomb hid the seconds, so a
        // mark on slot 0 and a visible count can come from this state alone.
        boxes(700, {1, 0});
        tick(3.0);
        EXPECT_FALSE(room().m_PandoraBombFlag) << c.box << ":" << c.endFlag;
        EXPECT_EQ(shown("5939-7-13"), c.heldShown) << c.box << ":" << c.endFlag;
        EXPECT_EQ(shown("5939-8"), c.heldShown) << c.box << ":" << c.endFlag;
        tick(10.0);
        EXPECT_EQ(takeSentNumbers(), Texts{}) << c.box << ":" << c.endFlag;
        EXPECT_TRUE(node("5939"));
        closeBox();
        takeSentNumbers();
    }
}

TEST_F(RoomBoxTest, RepliesCutShortOrWithTheWindowClosedChangeNothing) {
    BodyBuilder b;
    b.u16(98).u8(1).u32(500);
    team(1);
    boxes(500, {0});
    reply(_MSG_TEAM, b);
    EXPECT_FALSE(room().m_PandoraBombFlag) << "a bomb cut before its end flag";
    b = BodyBuilder();
    b.u16(99).u32(500);
    reply(_MSG_TEAM, b);
    EXPECT_FALSE(room().m_pandorReadyFlag) << "a ready reply cut before its flag";
    b = BodyBuilder();
    // Three flags announced, one delivered: 2 + 4 + 2 + 1 gives the 9 bytes in the trace. The one
    // box shown afterwards is left from the earlier complete state.
    b.u16(97).u32(500).u16(3).u8(0);
    host.traceLog().clear();
    reply(_MSG_TEAM, b);
    EXPECT_EQ(boxesShown(), (std::vector<bool>{true, false, false, false})) << "a box state cut short";
    EXPECT_EQ(host.traceLog(), std::vector<std::string>{"reply type 1023 sub-action 97: short (9 bytes)"}) << "and traced as cut";

    // The ready and bomb handlers return once they see no window, before storing anything. A box
    // state sets m_pandorStartFlag ahead of that test, which is why that mark alone changes.
    closeBox();
    ready(500, 1);
    bomb(0, 500, 1);
    EXPECT_FALSE(room().m_pandorReadyFlag);
    EXPECT_FALSE(room().m_PandoraBombFlag);
    boxes(500, {0});
    EXPECT_TRUE(room().m_pandorStartFlag) << "only the started mark";
    EXPECT_FALSE(room().m_countDown.running());
}

TEST_F(RoomBoxTest, TheCloseLeavesTheTeamAndResetsTheGame) {
    team(1);
    ready(701, 1);
    boxes(500, {0, 0}, 0);
    ASSERT_TRUE(room().m_countDown.running());
    const size_t entries = host.scheduler().entryCount();
    room().m_ownTeam = 42;
    closeBox();
    EXPECT_EQ(takeSentNumbers(), Texts{"1023 u16:1 u8:3"});
    EXPECT_EQ(host.scheduler().entryCount(), entries - 1) << "the count-down's entry is gone";
    EXPECT_FALSE(room().m_countDown.running());
    EXPECT_EQ(room().m_ownTeam, 0u);
    EXPECT_EQ(room().MemberId0 + room().MemberId1 + room().MemberId2, 0u);
    EXPECT_FALSE(room().m_pandorReadyFlag);
    EXPECT_FALSE(room().m_pandorStartFlag);
    EXPECT_FALSE(room().m_pandoraOpenFlag);
    EXPECT_FALSE(room().m_pandorTurnFLag);
    EXPECT_EQ(room().m_countTime, 0);
    EXPECT_EQ(room().m_WndType, 3) << "the room stays of its kind";
    EXPECT_EQ(stackTags(), std::vector<int>{2036});

    // A new game starts afresh.
    members({{700, "Lea", 2}, {500, "Me"}});
    EXPECT_EQ(room().MemberId0, 700u);
    EXPECT_EQ(titleImage("5939-6"), "img/new00100.png");
}

TEST_F(RoomBoxTest, ALeaveFreesItsSlotAndADissolutionWaitsForTheBomb) {
    team(0);
    ready(702, 1);
    reply(_MSG_TEAM, BodyBuilder().u16(1).u32(702));
    EXPECT_EQ(room().MemberId2, 0u);
    EXPECT_FALSE(room().m_pandorReadyFlag->count(702)) << "the leaver's flag is forgotten";
    members({{703, "Cy"}});
    EXPECT_EQ(room().MemberId2, 703u) << "the next member takes the freed slot";
    EXPECT_EQ(text("5939-7-32"), "Cy");

    boxes(500, {0, 0});
    bomb(0, 703, 0);
    reply(_MSG_TEAM, BodyBuilder().u16(11));
    EXPECT_TRUE(node("5939")) << "the bomb display keeps the window";
    tick(3.0);
    takeSentNumbers();
    // The dissolution during the bomb was not remembered. The sent list was emptied just before,
    // so the leave request comes from the close that this second reply causes.
    reply(_MSG_TEAM, BodyBuilder().u16(11));
    EXPECT_FALSE(node("5939"));
    EXPECT_EQ(takeSentNumbers(), Texts{"1023 u16:1 u8:3"});
}

}  // namespace
