// The room window 2036: its build by kind, the count line, the close, a new leader, the team's
// dissolution and a member's leave.
#include "host/kit/widgets.h"
#include "layer/team/team_room_fixture.h"

namespace {

// Drives window 2036 with server replies and checks its nodes, the fields of TeamRoom and the
// requests sent. A test opens a room of a kind, puts slots, flags or extra windows into a known
// state, feeds message bodies through reply and compares what is left. fillSlots writes the member
// ids and the controls by hand, so that a leave or a dissolution has something to undo, and
// hasFace looks for the picture it added. Tests that loop over cases close the room at the end of
// each pass, because a room still open would keep its kind and take only a new count line.
class RoomWindowTest : public TeamRoomTest {
protected:
    // The team panel as a member list leaves it: create panel hidden, slots filled with faces,
    // names and kick buttons shown, waiting labels hidden.
    void fillSlots(uint32_t id1, uint32_t id2, uint32_t id0 = 0) {
        // Frame 1 belongs to MemberId0, frame 2 to MemberId1 and frame 3 to MemberId2, so the ids
        // and the controls filled below must agree in this order.
        room().MemberId0 = id0;
        room().MemberId1 = id1;
        room().MemberId2 = id2;
        host.call([] {
            ASSERT_TRUE(ZUFunction::getUiNodeByIdlist("2036-100"));
            ZUFunction::getUiNodeByIdlist("2036-100")->setIsVisible(false);
            ASSERT_TRUE(ZUFunction::getUiNodeByIdlist("2036-101"));
            ZUFunction::getUiNodeByIdlist("2036-101")->setIsVisible(true);
            for (int slot = 1; slot <= 3; ++slot) {
                const std::string frame = "2036-101-" + std::to_string(slot);
                ASSERT_TRUE(ZUFunction::getUiNodeByIdlist(frame));
                // The face gets child tag 1 because removeFace drops the child with that tag;
                // under another tag it would outlive a leave.
                ZUFunction::getUiNodeByIdlist(frame)->addChild(ZUImage::imageWithFile("img/face.png"), 0, 1);
                for (int c : {2, 3}) {
                    // A control's tag is ten times its slot plus its part: slot 2 with c = 3 gives
                    // "2036-101-2-23", the kick button of MemberId1.
                    const std::string path = frame + "-" + std::to_string(slot * 10 + c);
                    ASSERT_TRUE(ZUFunction::getUiNodeByIdlist(path)) << path;
                    ZUFunction::getUiNodeByIdlist(path)->setIsVisible(true);
                }
                ASSERT_TRUE(ZUFunction::getUiNodeByIdlist(frame + "-" + std::to_string(slot * 10 + 1)));
                ZUFunction::getUiNodeByIdlist(frame + "-" + std::to_string(slot * 10 + 1))->setIsVisible(false);
            }
        });
    }
    // A frame that is not there also counts as having no face.
    bool hasFace(const std::string& frame) const {
        auto n = node(frame);
        return n && n->getChildByTag(1);
    }
};

TEST_F(RoomWindowTest, EachKindBuildsItsRoomAndItsCloseSendsItsRequest) {
    host.resources().addVirtualFile("img/face.png");
    struct Case {
        int kind;
        std::string title, description, createTitle, countLine, close;
        bool instanceLabel;
    };
    // The close column holds message 1023, the kind's own sub-action and the hero id 500, in the
    // order onWndClose writes them.
    const std::vector<Case> cases = {
        {0, "img/titile23.png", "str5087", "str2040", "", "1023 u16:75 u32:500", true},
        {1, "img/titile46.png", "str5086", "str5088", "Arena teams 2", "1023 u16:87 u32:500", false},
        {2, "img/titile63.png", "str5102", "str2040", "Teams 2", "1023 u16:93 u32:500", true},
        {3, "img/new00050.png", "str5124", "str5088", "Teams 2", "1023 u16:96 u32:500", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        openRoom(c.kind, 2);
        ASSERT_EQ(stackTags(), std::vector<int>{2036});
        EXPECT_EQ(room().m_WndType, c.kind);
        auto wnd = getCurentSceneWindow(2036);
        ASSERT_TRUE(wnd);
        // A title picture the resources do not know is expected as "?", so a wrong picture name
        // fails here instead of matching an empty title.
        EXPECT_EQ(wnd->getTitleImage(), host.resources().lookup(c.title) ? *host.resources().lookup(c.title) : "?");
        EXPECT_EQ(text("2036-100-3"), L(c.description));
        auto create = ZUTypeCast::castNodeToButton(node("2036-100-5"));
        ASSERT_TRUE(create);
        EXPECT_EQ(create->getTitle(), L(c.createTitle));
        // Kind 0 has a null count text, so setCountLine returns before it makes node 10002 and the
        // expected text is empty.
        EXPECT_EQ(text("2036-100-10002"), c.countLine);
        EXPECT_TRUE(shown("2036-100"));
        EXPECT_FALSE(shown("2036-101"));
        ASSERT_TRUE(node("2036-101-5"));
        // Only kind 1 hides the instance label during the build; the node itself must exist for
        // all four kinds.
        EXPECT_EQ(node("2036-101-5")->getIsVisible(), c.instanceLabel);
        ASSERT_TRUE(node("2036-101-2-23"));
        EXPECT_FALSE(node("2036-101-2-23")->getIsVisible());
        ASSERT_TRUE(node("2036-101-3-32"));
        EXPECT_FALSE(node("2036-101-3-32")->getIsVisible());
        ASSERT_TRUE(node("2036-2-23"));
        EXPECT_FALSE(node("2036-2-23")->getIsVisible());
        ASSERT_TRUE(node("2036-2-24"));
        EXPECT_FALSE(node("2036-2-24")->getIsVisible());
        EXPECT_TRUE(shown("2036-2-22"));
        ASSERT_TRUE(node("2036-5000"));
        EXPECT_FALSE(node("2036-5000")->getIsVisible());
        // Building the room sends nothing, so the request found after the close can only come from
        // onWndClose.
        EXPECT_EQ(sentNumbers(), Texts{});
        // Closed before any team list: the close request goes all the same.
        closeRoom();
        EXPECT_EQ(sentNumbers(), Texts{c.close});
        EXPECT_EQ(room().m_WndType, 0);
        // The stack has to be empty before the next kind, since createTeamWnd pushes a new window
        // only when no room stands.
        EXPECT_EQ(stackTags(), std::vector<int>{});
    }
}

TEST_F(RoomWindowTest, ALaterOpenReplyRenewsOnlyTheCountLine) {
    openRoom(0);
    // Sub-action 92 stands for kind 2, so the line takes that kind's count text although the open
    // room is of kind 0, which has none of its own.
    reply(_MSG_TEAM, BodyBuilder().u16(92).u8(4));
    EXPECT_EQ(stackTags(), std::vector<int>{2036});
    // m_WndType is set only after a successful push. If a later reply changed it, the close would
    // send another kind's request.
    EXPECT_EQ(room().m_WndType, 0) << "the room keeps its kind";
    EXPECT_EQ(text("2036-100-10002"), "Teams 4");
    // The count travels as an optional, and an optional holding 0 still counts as given.
    reply(_MSG_TEAM, BodyBuilder().u16(86).u8(0));
    EXPECT_EQ(text("2036-100-10002"), "Arena teams 0") << "a count of 0 still shows";
    auto panel = node("2036-100");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getChildrenByTag(10002).size(), 1u) << "the line is replaced, not stacked";
    // The body ends after the sub-action, so reading the count runs short and dispatchTeam returns
    // before createTeamWnd.
    reply(_MSG_TEAM, BodyBuilder().u16(95));
    EXPECT_EQ(text("2036-100-10002"), "Arena teams 0") << "an open reply without its count changes nothing";
}

TEST_F(RoomWindowTest, TheCloseClearsTheRoomAndStopsTheTimer) {
    openRoom(1);
    // Counted with the room already open, so that the difference of one below is the clock's entry
    // alone.
    const size_t entries = host.scheduler().entryCount();
    reply(_MSG_TEAM, BodyBuilder().u16(91).u8(1).u32(120));  // a pairing runs: the clock ticks
    ASSERT_EQ(host.scheduler().entryCount(), entries + 1);
    room().MemberId0 = 7;
    room().MemberId1 = 8;
    room().MemberId2 = 9;
    // The held team list, the own team and the three slots get values no fresh room has, so the
    // zeros below must come from the close.
    room().m_teamInfo.part({team_room::stInstTeam{}});
    room().m_ownTeam = 44;
    closeRoom();
    // The number 87 shows that the close picks its request before it resets m_WndType; with the
    // reset first, kind 0 would be looked up and 75 sent.
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:87 u32:500"});
    EXPECT_EQ(room().MemberId0 + room().MemberId1 + room().MemberId2, 0u);
    EXPECT_TRUE(room().m_teamInfo.empty());
    EXPECT_EQ(room().m_ownTeam, 0u);
    EXPECT_FALSE(room().m_peiDuiFlag);
    EXPECT_EQ(room().m_countTime, 0);
    EXPECT_EQ(host.scheduler().entryCount(), entries) << "the clock's entry is gone";
    openRoom(1);
    EXPECT_EQ(room().m_countTime, 0) << "the next room starts from 0";
}

TEST_F(RoomWindowTest, ANewLeaderShowsTheLeadersControlsByKind) {
    struct Case {
        int kind;
        bool instanceLabel;
        std::string start;
    };
    // The start button's title and the instance label differ by kind: the label comes back for
    // kind 0 only, and kind 1 has its own start title.
    for (const Case& c : std::vector<Case>{{0, true, "str5092"}, {1, false, "str5091"}, {2, false, "str5092"}}) {
        SCOPED_TRACE(c.kind);
        openRoom(c.kind);
        host.call([] {
            // The controls are hidden first so that only the reply can show them. This matters for
            // label 5 in kind 2, which the build leaves visible and the leader reply must not show
            // again.
            for (int tag : {4, 5, 7}) {
                if (NodePtr n = ZUFunction::getUiNodeByIdlist("2036-101-" + std::to_string(tag))) n->setIsVisible(false);
                else ADD_FAILURE() << "no node 2036-101-" << tag;
            }
        });
        // Read without the new leader's id: a reply of the sub-action alone does it.
        reply(_MSG_TEAM, BodyBuilder().u16(35));
        ASSERT_TRUE(node("2036-101-4"));
        EXPECT_TRUE(node("2036-101-4")->getIsVisible());
        ASSERT_TRUE(node("2036-101-5"));
        EXPECT_EQ(node("2036-101-5")->getIsVisible(), c.instanceLabel);
        ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("2036-101-6")));
        EXPECT_EQ(ZUTypeCast::castNodeToButton(node("2036-101-6"))->getTitle(), L("str2043"));
        auto start = ZUTypeCast::castNodeToButton(node("2036-101-7"));
        ASSERT_TRUE(start);
        EXPECT_TRUE(start->getIsVisible());
        EXPECT_EQ(start->getTitle(), L(c.start));
        closeRoom();
        sentNumbers();
    }
}

// The box button needs two things at once: the new leader is the hero, and m_pandorStartFlag is
// set. The first two replies each miss one of them, the third meets both.
TEST_F(RoomWindowTest, ABoxGameLeaderShowsTheBoxButtonOnceABoxStateHasCome) {
    openRoom(3);
    // The button is looked up from the UI root as "5939-6", so a window pushed by the test serves
    // as well as one the room opened.
    auto box = pushWindow(5939, {6});
    ASSERT_TRUE(box->getChildByTag(6));
    box->getChildByTag(6)->setIsVisible(false);
    reply(_MSG_TEAM, BodyBuilder().u16(35).u32(500));
    ASSERT_TRUE(box->getChildByTag(6));
    EXPECT_FALSE(box->getChildByTag(6)->getIsVisible()) << "no box state yet";
    room().m_pandorStartFlag = true;
    reply(_MSG_TEAM, BodyBuilder().u16(35).u32(501));
    ASSERT_TRUE(box->getChildByTag(6));
    EXPECT_FALSE(box->getChildByTag(6)->getIsVisible()) << "another player leads";
    reply(_MSG_TEAM, BodyBuilder().u16(35).u32(500));
    ASSERT_TRUE(box->getChildByTag(6));
    EXPECT_TRUE(box->getChildByTag(6)->getIsVisible());
}

TEST_F(RoomWindowTest, DissolutionBringsBackTheCreatePanel) {
    host.resources().addVirtualFile("img/face.png");
    openRoom(0);
    fillSlots(8, 9);
    // Both windows are opened over the room so that the stack shows whether the dissolution closes
    // them and leaves 2036 standing.
    run([this] {
        room().createChangeParWnd();
        room().showFormationWnd({});
    });
    ASSERT_EQ(stackTags(), (std::vector<int>{2036, 5911, 5912}));
    reply(_MSG_TEAM, BodyBuilder().u16(11));
    EXPECT_EQ(room().MemberId1 + room().MemberId2, 0u);
    EXPECT_TRUE(shown("2036-100"));
    ASSERT_TRUE(node("2036-101"));
    EXPECT_FALSE(node("2036-101")->getIsVisible());
    EXPECT_EQ(stackTags(), std::vector<int>{2036}) << "the partner and formation windows close";
    // These six are what resetMemberControls and the partner part of onTeamQuit hide: two kick
    // buttons, two names, the partner label and its change button.
    for (const char* path : {"2036-101-2-23", "2036-101-3-33", "2036-101-2-22", "2036-101-3-32", "2036-2-23", "2036-2-24"}) {
        ASSERT_TRUE(node(path)) << path;
        EXPECT_FALSE(node(path)->getIsVisible()) << path;
    }
    ASSERT_TRUE(node("2036-2-22"));
    EXPECT_TRUE(node("2036-2-22")->getIsVisible());
    // Faces go from all three frames, the leader's included, while the names are hidden in frames
    // 2 and 3 only.
    for (const char* frame : {"2036-101-1", "2036-101-2", "2036-101-3"}) EXPECT_FALSE(hasFace(frame)) << frame;
    ASSERT_TRUE(node("2036-101-2-21"));
    EXPECT_FALSE(node("2036-101-2-21")->getIsVisible()) << "the waiting labels keep their state";
    ASSERT_TRUE(node("2036-101-1-12"));
    EXPECT_TRUE(node("2036-101-1-12")->getIsVisible()) << "the leader frame's labels keep theirs";
}

TEST_F(RoomWindowTest, ABoxGameDissolutionClosesTheBoxWindowUnlessABombShows) {
    openRoom(3);
    // With kind 3 open, recTeamMemberMsg passes this reply to createPandoraWindow, so window 5939
    // is opened by the room itself.
    reply(_MSG_TEAMMEMBER, BodyBuilder().u8(0).u8(0));  // the box game's members open its window
    ASSERT_EQ(stackTags(), (std::vector<int>{2036, 5939}));
    room().m_PandoraBombFlag = true;
    reply(_MSG_TEAM, BodyBuilder().u16(11));
    EXPECT_EQ(stackTags(), (std::vector<int>{2036, 5939}));
    // The first reply left the window standing for good, as nothing in onTeamQuit remembers the
    // skipped close; here a second reply closes it.
    room().m_PandoraBombFlag = false;
    reply(_MSG_TEAM, BodyBuilder().u16(11));
    EXPECT_EQ(stackTags(), std::vector<int>{2036});
}

TEST_F(RoomWindowTest, ALeaveEmptiesTheFirstSlotHoldingTheId) {
    host.resources().addVirtualFile("img/face.png");
    struct Case {
        const char* what;
        uint32_t id;
        std::vector<uint32_t> after;  // MemberId0, 1, 2
        int emptied;                  // the slot frame whose controls change; 0 none
        bool createPanel;
    };
    // MemberId0 is 0 in all these cases. That is why a leave with id 0 needs its own guard:
    // without it the id would match the free slot.
    const std::vector<Case> cases = {
        {"member in slot 2", 9, {0, 8, 0}, 3, false},
        {"member in slot 1", 8, {0, 0, 9}, 2, false},
        {"the leader: his frame holds no id", 77, {0, 8, 9}, 0, false},
        {"nobody", 12345, {0, 8, 9}, 0, false},
        {"id 0 is no member", 0, {0, 8, 9}, 0, false},
        {"the player himself: then the dissolution", 500, {0, 0, 0}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openRoom(0);
        // The hero takes the place of member 8 for his own case, so his id is found in MemberId1
        // before the dissolution starts.
        fillSlots(c.id == 500 ? 500 : 8, 9);
        reply(_MSG_TEAM, BodyBuilder().u16(1).u32(c.id));
        EXPECT_EQ((std::vector<uint32_t>{room().MemberId0, room().MemberId1, room().MemberId2}), c.after);
        for (int slot = 2; slot <= 3; ++slot) {
            // For slot 2, n is "20"; its first digit plus "1", "2" or "3" gives the tags 21, 22
            // and 23 of the waiting label, name and kick button.
            const std::string frame = "2036-101-" + std::to_string(slot), n = std::to_string(slot * 10);
            const bool emptied = slot == c.emptied;
            ASSERT_TRUE(node(frame + "-" + n.substr(0, 1) + "1"));
            EXPECT_EQ(node(frame + "-" + n.substr(0, 1) + "1")->getIsVisible(), emptied) << "waiting label " << slot;
            // After a dissolution names, kick buttons and faces are gone from both frames, so
            // comparing them with the one emptied slot would say nothing.
            if (!c.createPanel) {
                ASSERT_TRUE(node(frame + "-" + n.substr(0, 1) + "2"));
                EXPECT_EQ(node(frame + "-" + n.substr(0, 1) + "2")->getIsVisible(), !emptied) << "name " << slot;
                ASSERT_TRUE(node(frame + "-" + n.substr(0, 1) + "3"));
                EXPECT_EQ(node(frame + "-" + n.substr(0, 1) + "3")->getIsVisible(), !emptied) << "kick " << slot;
                EXPECT_EQ(hasFace(frame), !emptied) << "face " << slot;
            }
        }
        // fillSlots hid the create panel, so it is visible here only if onTeamQuit ran.
        EXPECT_EQ(shown("2036-100"), c.createPanel);
        closeRoom();
        sentNumbers();
    }
}

TEST_F(RoomWindowTest, ABoxGameLeaveClearsItsBoxSlotAndReadyFlag) {
    host.resources().addVirtualFile("img/face.png");
    openRoom(3);
    auto box = pushWindow(5939);
    // Node 7 holds the slots as the box paths expect them: for slot 1 the face frame is 11, the
    // name 12 and the ready mark 14.
    auto slots = ZUNode::node();
    box->addChild(slots, 0, 7);
    for (int slot = 1; slot <= 3; ++slot) {
        auto face = ZUNode::node();
        face->addChild(ZUImage::imageWithFile("img/face.png"), 0, 1);
        slots->addChild(face, 0, slot * 10 + 1);
        auto name = std::make_shared<ZULabel>();
        name->setString("P" + std::to_string(slot));
        slots->addChild(name, 0, slot * 10 + 2);
        slots->addChild(ZUNode::node(), 0, slot * 10 + 4);
    }
    room().MemberId0 = 7;
    room().MemberId1 = 8;
    room().MemberId2 = 9;
    room().m_pandorReadyFlag = std::map<uint32_t, int>{{7, 1}, {8, 1}};
    // Id 7 sits in MemberId0, which onMemberLeaveTeam compares last, so the loop passes the slots
    // of 9 and 8 and must leave them alone.
    reply(_MSG_TEAM, BodyBuilder().u16(1).u32(7));
    EXPECT_EQ(room().MemberId0, 0u);
    EXPECT_EQ(room().MemberId1, 8u);
    // The ready entry is erased by player id before the slots are searched, so it does not depend
    // on finding a slot.
    EXPECT_EQ(*room().m_pandorReadyFlag, (std::map<uint32_t, int>{{8, 1}}));
    ASSERT_TRUE(node("5939-7-11"));
    EXPECT_FALSE(node("5939-7-11")->getChildByTag(1));
    ASSERT_TRUE(node("5939-7-14"));
    EXPECT_FALSE(node("5939-7-14")->getIsVisible());
    EXPECT_EQ(text("5939-7-12"), " ");
    ASSERT_TRUE(node("5939-7-21"));
    EXPECT_TRUE(node("5939-7-21")->getChildByTag(1)) << "the other slots stay";
    EXPECT_EQ(text("5939-7-22"), "P2");
}

// Without a room m_WndType is 0, the same value as kind 0, so the replies take the path of the
// room window and find no controls there. The member ids must be cleared even so.
TEST_F(RoomWindowTest, RepliesWithoutARoomStillClearTheSlots) {
    room().MemberId1 = 8;
    room().MemberId2 = 9;
    reply(_MSG_TEAM, BodyBuilder().u16(1).u32(9));
    EXPECT_EQ(room().MemberId2, 0u);
    reply(_MSG_TEAM, BodyBuilder().u16(11));
    EXPECT_EQ(room().MemberId1, 0u);
    // A leader reply must not open a window by itself.
    reply(_MSG_TEAM, BodyBuilder().u16(35));
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

}  // namespace
