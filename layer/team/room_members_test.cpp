// The room's member slots, the team rows' updates and the start of play, on the room window the
// server opens.
#include "host/game/state.h"
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "layer/framework/game_values.h"
#include "layer/team/team_room.h"
#include "layer/team/team_room_fixture.h"
#include "tests/support/harness.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Feeds server replies to the room and checks what its nodes show, which ids its slots hold and
// what it sends. The room window must be open before a member list or a row update has any effect,
// so tests open it first unless they check that very rule. Slot ids outlast a single list, so the
// order of replies within a test matters. The hero has id 500, and an entry with that id also
// drives the partner line and the buttons.
struct Member {
    uint32_t id;
    std::string name;
    uint32_t type = 1;  // 1 member, 2 leader
    std::string partner = "Guan";
};

class RoomMembersTest : public TeamRoomTest {
protected:
    void SetUp() override {
        TeamRoomTest::SetUp();
        // placeFace adds no child when getFaceImg finds no picture, so the check for the leader's
        // face needs picture 10001, the one members() sends.
        host.resources().addVirtualFile("faceicon/10001.jpg");
    }
    // Returns void because ASSERT_NE can only stand in a function without a result; on failure it
    // leaves this helper, not the calling test.
    void openWithTeams() {
        reply(_MSG_TEAM, teams(69, {{11}, {12, "Bo", 2}}));
        ASSERT_NE(node("2036"), nullptr);
    }
    void members(const std::vector<Member>& list) {
        BodyBuilder b;
        // The leading 0 is the sub-action; the count and entries after it must keep the field
        // order of readTeamMemberList.
        b.u8(0).u8(static_cast<uint32_t>(list.size()));
        for (const Member& m : list) b.str(m.name).u32(m.id).u32(10001).u16(40).u8(m.type).str(m.partner);
        reply(_MSG_TEAMMEMBER, b);
    }
    // A missing button gives a text that matches no title, so the comparison fails instead of
    // dereferencing null.
    std::string title(const std::string& path) const {
        auto b = ZUTypeCast::castNodeToButton(node(path));
        return b ? b->getTitle() : "no button";
    }
    // The row whose hidden label 100 holds the team id, as a tag path.
    std::string rowPath(uint32_t teamId) const {
        auto list = ZUTypeCast::castNodeToListBox(node("2036-2-21"));
        for (int i = 0; list && i < list->itemCount(); ++i) {
            // Paths go by the row's tag, not its index, so the tag is read from the item.
            const std::string path = "2036-2-21-" + std::to_string(list->getItemAtIndex(i)->getTag());
            if (text(path + "-100") == std::to_string(teamId)) return path;
        }
        return "no row";
    }
};

TEST_F(RoomMembersTest, TheLeaderSeesHisTeamInTheSlots) {
    // Must come before the list: teamMember asks for leadership once per reply, and the kick
    // buttons and leader controls follow that answer.
    host.hero().setTeamLeader(true);
    openWithTeams();
    members({{500, "Me", 2}, {8, "Bo"}, {9, "Cy"}});
    EXPECT_TRUE(shown("2036-101"));
    EXPECT_FALSE(shown("2036-100"));
    EXPECT_EQ(text("2036-101-1-12"), "Me");
    EXPECT_NE(node("2036-101-1-1"), nullptr) << "the leader's face";
    EXPECT_EQ(text("2036-101-2-22"), "Bo");
    EXPECT_EQ(text("2036-101-3-32"), "Cy");
    // The hero's own entry hides 4 and 7, then showLeaderControls shows them again in the same
    // pass. Label 5 appears only for kind 0.
    for (const char* path : {"2036-101-2-22", "2036-101-2-23", "2036-101-3-32", "2036-101-3-33", "2036-101-4", "2036-101-5", "2036-101-7",
                             "2036-2-23", "2036-2-24"})
        EXPECT_TRUE(shown(path)) << path;
    for (const char* path : {"2036-101-2-21", "2036-101-3-31", "2036-2-22"}) EXPECT_FALSE(shown(path)) << path;
    EXPECT_EQ(text("2036-2-23"), L("str5096") + ": Guan");
    EXPECT_EQ(title("2036-101-6"), L("str2043"));
    EXPECT_EQ(title("2036-101-7"), L("str5092"));
    EXPECT_EQ(room().MemberId0, 0u) << "an instance room's leader frame keeps no id";
    EXPECT_EQ(room().MemberId1, 8u);
    EXPECT_EQ(room().MemberId2, 9u);

    // With 8 and 9 in the slots, 501 is skipped, 8 redraws slot 1, and Cy stays though this list
    // lacks him: a list never empties a slot.
    members({{501, "Dan"}, {8, "Bo2"}, {500, "Me2", 2}});
    EXPECT_EQ(room().MemberId1, 8u) << "a member placed already keeps his slot";
    EXPECT_EQ(room().MemberId2, 9u) << "a third member finds no free slot";
    EXPECT_EQ(text("2036-101-2-22"), "Bo2");
    EXPECT_EQ(text("2036-101-3-32"), "Cy");
    EXPECT_EQ(text("2036-101-1-12"), "Me2") << "a second leader entry redraws the frame";

    press("2036-101-7");
    EXPECT_EQ(takeSentNumbers(), Texts{"1023 u16:78 u32:500"});
    EXPECT_FALSE(indicatorShown());
}

TEST_F(RoomMembersTest, AMemberSeesNoLeadersControls) {
    openRoom(2);
    members({{7, "Lea", 2}, {500, "Me"}});
    // Without leadership the hero is an ordinary member, so his own id takes the first free slot.
    EXPECT_EQ(room().MemberId1, 500u);
    for (const char* path : {"2036-101-2-23", "2036-101-4", "2036-101-7", "2036-2-22"}) EXPECT_FALSE(shown(path)) << path;
    EXPECT_TRUE(shown("2036-2-24"));
    EXPECT_EQ(title("2036-101-7"), L("str5092"));
}

TEST_F(RoomMembersTest, StartByKind) {
    struct Case {
        // Matters for kind 1 only, and is sent inverted: false asks to start (1), true to stop
        // (0).
        int kind;
        bool pairing;
        Texts sent;
    };
    const Case cases[] = {
        {1, false, {"1023 u16:88 u8:1"}},
        {1, true, {"1023 u16:88 u8:0"}},
        {0, false, {"1023 u16:78 u32:500"}},
        {2, true, {"1023 u16:78 u32:500"}},
        {3, false, {"1023 u16:78 u32:500"}},
    };
    for (const Case& c : cases) {
        room().m_WndType = c.kind;
        room().m_peiDuiFlag = c.pairing;
        run([this] { room().startPlay(7); });
        EXPECT_EQ(takeSentNumbers(), c.sent) << "kind " << c.kind;
        EXPECT_FALSE(indicatorShown());
    }
}

TEST_F(RoomMembersTest, TheArenaStartTitle) {
    host.hero().setTeamLeader(true);
    // The kind must be set before the list arrives, since the title and label 5 are chosen from it
    // then.
    openRoom(1);
    members({{500, "Me", 2}});
    EXPECT_EQ(title("2036-101-7"), L("str5091"));
    EXPECT_FALSE(shown("2036-101-5"));
}

TEST_F(RoomMembersTest, ALastPartnerNameTheBodyEndsBeforeIsEmpty) {
    openWithTeams();
    // Sub-action 0, two members; the body ends after the second's member type.
    reply(_MSG_TEAMMEMBER, BodyBuilder().u8(0).u8(2).str("Lea").u32(7).u32(10001).u16(40).u8(2).str("Guan")
                               .str("Me").u32(500).u32(10001).u16(40).u8(1));
    EXPECT_EQ(text("2036-101-1-12"), "Lea");
    EXPECT_EQ(text("2036-101-2-22"), "Me");
    EXPECT_EQ(room().MemberId1, 500u);
    // The hero is the second entry, so the partner line gets the empty name and keeps only its
    // prefix.
    EXPECT_EQ(text("2036-2-23"), L("str5096") + ": ");
}

TEST_F(RoomMembersTest, BadOrMisplacedMemberListsChangeNothing) {
    members({{8, "Bo"}});
    EXPECT_EQ(room().MemberId1, 0u) << "no room open";
    openWithTeams();
    BodyBuilder cut;
    // The second entry stops after its id, so one whole record against a count of 2 rejects the
    // list, Bo included.
    cut.u8(0).u8(2).str("Bo").u32(8).u32(10001).u16(40).u8(1).str("").str("Cy").u32(9);
    reply(_MSG_TEAMMEMBER, cut);
    EXPECT_EQ(room().MemberId1, 0u) << "a cut list is dropped whole";
    EXPECT_FALSE(shown("2036-101"));
    reply(_MSG_TEAMMEMBER, BodyBuilder().u8(1).u8(1).str("Bo").u32(8).u32(1).u16(1).u8(1).str(""));
    EXPECT_EQ(room().MemberId1, 0u) << "only sub-action 0 is the member list";
}

TEST_F(RoomMembersTest, TeamRowUpdates) {
    openWithTeams();
    ASSERT_EQ(room().m_teamInfo.size(), 2u);
    // Both paths stay valid through the test, as updates don't touch the tags or label 100.
    const std::string row12 = rowPath(12), row11 = rowPath(11);
    reply(_MSG_TEAM, BodyBuilder().u16(72).u32(12).u8(3).str("Zed"));
    EXPECT_EQ(text(row12 + "-3"), L("str2037") + "3" + L("str2038"));
    EXPECT_EQ(text(row12 + "-5"), L("str2039") + "Zed");
    EXPECT_FALSE(shown(row12 + "-6")) << "a team of three shows the full mark";
    EXPECT_TRUE(shown(row12 + "-7"));
    // Collects every match, so a record added beside the old one instead of replacing it would
    // show.
    std::vector<std::pair<uint32_t, std::string>> team12;
    for (const auto& t : room().m_teamInfo.records())
        if (t.idTeam == 12) team12.emplace_back(t.ucNum, t.szLeaderName);
    EXPECT_EQ(team12, (std::vector<std::pair<uint32_t, std::string>>{{3, "Zed"}})) << "the team's record";

    struct Case {
        uint32_t type;
        std::string text;
    };
    for (const Case& c : {Case{1, L("str2044")}, Case{0, L("str2045")}}) {
        // Type 1 picks str2044, anything else str2045; a count of 2 is below three, so the type
        // label replaces the full mark.
        reply(_MSG_TEAM, BodyBuilder().u16(84).u32(11).u8(2).str("Ann").u8(c.type));
        EXPECT_EQ(text(row11 + "-6"), c.text);
        EXPECT_TRUE(shown(row11 + "-6"));
        EXPECT_FALSE(shown(row11 + "-7"));
        EXPECT_EQ(text(row11 + "-5"), L("str2039") + "Ann");
    }
    EXPECT_EQ(room().m_teamInfo.records().front().szLeaderName, "Ann") << "84 leaves the records";

    const auto before = room().m_teamInfo.size();
    // Team 99 has neither record nor row, so nothing is added for it.
    reply(_MSG_TEAM, BodyBuilder().u16(72).u32(99).u8(1).str("Nobody"));
    reply(_MSG_TEAM, BodyBuilder().u16(72).u32(12).u8(1));  // the leader's name absent: empty
    EXPECT_EQ(text(row12 + "-3"), L("str2037") + "1" + L("str2038"));
    EXPECT_EQ(text(row12 + "-5"), L("str2039"));
    // Unlike the name in 72, the type is required here, so the count stays 1 and does not become
    // 2.
    reply(_MSG_TEAM, BodyBuilder().u16(84).u32(12).u8(2).str("Cut"));  // cut: no type
    EXPECT_EQ(room().m_teamInfo.size(), before);
    EXPECT_EQ(text(row12 + "-3"), L("str2037") + "1" + L("str2038")) << "a cut update changes nothing";
}

}  // namespace
