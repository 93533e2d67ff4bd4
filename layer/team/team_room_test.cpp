// The rooms' records and reply dispatch: which module reads the team lists, the create reply, the
// delete of a held team, the member reply's routing, and replies cut short.
#include "layer/team/battle_team.h"
#include "layer/team/team_room_fixture.h"

namespace {

using namespace team_room;

class TeamRoomDispatchTest : public TeamRoomTest {};

TEST_F(TeamRoomDispatchTest, TeamListsGoToTheRoomsUnlessTheInstanceTeamWindowReadsThem) {
    struct Case {
        const char* what;
        bool asked;     // the instance team window's open request is out
        bool shown;     // window 7023 stands
        std::vector<int> stack;
        size_t held;
    };
    const std::vector<Case> cases = {
        {"neither", false, false, {2036}, 1},
        {"the open request pending", true, false, {}, 0},
        {"window 7023 open", true, true, {7023}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.asked) host.call([] { BattleTeam::openBattleTeamWnd(); });
        if (c.shown) reply(_MSG_TEAM, BodyBuilder().u16(69).u8(0));
        sentNumbers();
        reply(_MSG_TEAM, teams(71, {{11}}));
        EXPECT_EQ(stackTags(), c.stack);
        EXPECT_EQ(room().m_teamInfo.size(), c.held);
        host.call([] { removeAllWindwoController(); });
        sentNumbers();
    }
}

TEST_F(TeamRoomDispatchTest, TheCreateReplyKeepsTheOwnTeamOnly) {
    reply(_MSG_TEAM, BodyBuilder().u16(0).u32(500).u32(77));
    EXPECT_EQ(room().m_ownTeam, 77u);
    EXPECT_EQ(stackTags(), std::vector<int>{});
    reply(_MSG_TEAM, BodyBuilder().u16(0).u32(500).u16(1));
    EXPECT_EQ(room().m_ownTeam, 77u) << "a reply cut short changes nothing";
}

TEST_F(TeamRoomDispatchTest, ADeleteRemovesTheHeldTeam) {
    reply(_MSG_TEAM, teams(68, {{11}, {12}, {13}}));
    reply(_MSG_TEAM, BodyBuilder().u16(73).u32(12));
    std::vector<uint32_t> held;
    for (const auto& t : room().m_teamInfo.records()) held.push_back(t.idTeam);
    EXPECT_EQ(held, (std::vector<uint32_t>{11, 13}));
    EXPECT_EQ(rows(), (Texts{"11", "13"}));
}

TEST_F(TeamRoomDispatchTest, MergeTeamsKeepsEachTeamOnceInArrivalOrder) {
    auto team = [](uint32_t id, uint32_t num) {
        stInstTeam t;
        t.idTeam = id;
        t.ucNum = num;
        return t;
    };
    HeldTeams held;
    mergeTeams(held, {team(1, 1), team(2, 1)});
    mergeTeams(held, {team(3, 1), team(1, 2), team(3, 3), team(4, 1)});
    std::vector<std::pair<uint32_t, uint32_t>> got;
    for (const auto& t : held.records()) got.emplace_back(t.idTeam, t.ucNum);
    EXPECT_EQ(got, (std::vector<std::pair<uint32_t, uint32_t>>{{1, 2}, {2, 1}, {3, 3}, {4, 1}}));
}

// What the room shows and holds: a cut reply that were half applied would change it.
class TeamRoomCutTest : public TeamRoomDispatchTest {
protected:
    // The room open on kind 0 with two teams listed, the own team and a member held.
    void fill() {
        reply(_MSG_TEAM, teams(69, {{11, "Ann"}, {21, "Cy", 2}}));
        reply(_MSG_TEAM, BodyBuilder().u16(0).u32(500).u32(77));
        room().MemberId1 = 8;
        sentNumbers();
    }
    std::string state() {
        std::string out = "stack";
        for (int tag : stackTags()) out += " " + std::to_string(tag);
        out += "; rows";
        for (const std::string& r : rows()) out += " " + r;
        out += "; held";
        for (const auto& t : room().m_teamInfo.records()) out += " " + std::to_string(t.idTeam) + "x" + std::to_string(t.ucNum);
        out += "; own " + std::to_string(room().m_ownTeam) + "; member " + std::to_string(room().MemberId1) +
               "; kind " + std::to_string(room().m_WndType);
        return out;
    }
    // The same with everything the screen shows.
    std::string shown() { return state() + "\n" + dump(); }
    void empty() {
        host.call([] { removeAllWindwoController(); });
        room().m_teamInfo.clear();
        room().m_ownTeam = 0;
        sentNumbers();
    }
};

TEST_F(TeamRoomCutTest, RepliesCutShortChangeNothing) {
    // Each body ends before its record does; none may open a window or change the room.
    const std::vector<std::pair<const char*, BodyBuilder>> cases = {
        {"open arena without its count", BodyBuilder().u16(86)},
        {"open guild room without its count", BodyBuilder().u16(92)},
        {"open box game without its count", BodyBuilder().u16(95)},
        {"team list without its count", BodyBuilder().u16(68)},
        {"delete without its id", BodyBuilder().u16(73).u16(5)},
        {"leave without its id", BodyBuilder().u16(1).u8(1)},
        {"instance list without its count", BodyBuilder().u16(67)},
        {"create without the team id", BodyBuilder().u16(0).u32(500)},
        {"no sub-action", BodyBuilder().u8(1)},
    };
    fill();
    ASSERT_EQ(state(), "stack 2036; rows 11 21 -13; held 11x1 21x2; own 77; member 8; kind 0");
    const std::string filled = shown();
    for (const auto& [what, body] : cases) {
        SCOPED_TRACE(what);
        reply(_MSG_TEAM, body);
        EXPECT_EQ(shown(), filled);
    }
}

TEST_F(TeamRoomCutTest, EveryCutOfAReplyLeavesTheRoomWholeOrUnbuilt) {
    struct Case {
        BodyBuilder whole;
        bool list = false;        // a list keeps the whole records before its cut; any other reply is dropped whole
        bool instances = false;   // the instance choice 2037 stands over the room, for the instance list to fill
        size_t readUpTo = 0;      // the bytes the room reads (0: all); a body past them is whole
    };
    const std::vector<Case> replies = {
        {.whole = teams(69, {{12, "Bo", 3}, {13, "Di"}}), .list = true},
        {.whole = BodyBuilder().u16(86).u8(5)},
        {.whole = BodyBuilder().u16(67).u8(2).u32(30011).str("Keep").u16(10).u32(4001).str("About").u8(0).u32(30012).str("Keep")
                      .u16(10).u32(4001).str("About").u8(1),
         .list = true, .instances = true},
        {.whole = BodyBuilder().u16(73).u32(11)},
        {.whole = BodyBuilder().u16(1).u32(500)},
        {.whole = BodyBuilder().u16(35).u32(500), .readUpTo = 2},  // a room of kind 0 to 2 reads no id of the new leader
        {.whole = BodyBuilder().u16(0).u32(500).u32(78)},
    };
    for (const Case& c : replies) {
        const std::vector<uint8_t> bytes = c.whole.bytes();
        const size_t whole = c.readUpTo ? c.readUpTo : bytes.size();
        const auto fillFor = [&] {
            fill();
            if (c.instances) pushWindowOf(ZUFunction::getUiById(2037));
        };
        for (size_t cut = 0; cut < whole; ++cut) {
            SCOPED_TRACE(std::to_string(bytes[0]) + " cut at " + std::to_string(cut));
            fillFor();
            const std::string filled = shown();
            host.deliverReply(_MSG_TEAM, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
            if (getCurentSceneWindow(2036)) {
                EXPECT_TRUE(node("2036-100-5")) << "the create panel";
                EXPECT_TRUE(node("2036-101-7")) << "the team panel";
                EXPECT_TRUE(node("2036-2-21"));
            }
            if (!c.list) {
                EXPECT_EQ(shown(), filled) << "dropped whole";
            } else {
                const Texts shown = rows();
                ASSERT_GE(shown.size(), 2u);
                EXPECT_EQ(Texts(shown.begin(), shown.begin() + 2), (Texts{"11", "21"})) << "the teams listed before stay";
                EXPECT_EQ(room().m_ownTeam, 77u);
            }
            empty();
        }
        // The whole reply, onto the same room, does change it.
        fillFor();
        const std::string filled = shown();
        host.deliverReply(_MSG_TEAM, bytes);
        EXPECT_NE(shown(), filled) << "the whole reply " << int(bytes[0]) << " shows";
        empty();
    }
}

TEST_F(TeamRoomDispatchTest, ACutTeamListKeepsTheWholeRecordsBeforeTheCut) {
    // The count says three; the third record stops after its leader's name.
    BodyBuilder whole;
    whole.u16(68).u8(3);
    for (uint32_t id : {11u, 12u}) whole.u32(id).str("Ann").u8(1).u8(3).u32(3001).str("Gate").str("*1gold").u16(30).u8(1);
    whole.u32(13).str("Cut");
    reply(_MSG_TEAM, whole);
    EXPECT_EQ(rows(), (Texts{"11", "12", "-13"}));
}

TEST_F(TeamRoomDispatchTest, OnlyTheAddMemberSubActionOfTeamMemberIsRead) {
    openRoom(0);
    reply(_MSG_TEAMMEMBER, BodyBuilder().u8(1).u8(1).str("Bo").u32(8).u32(1).u16(30).u8(1).str(""));
    EXPECT_FALSE(shown("2036-101"));
    EXPECT_EQ(room().MemberId1 + room().MemberId2, 0u);
    reply(_MSG_TEAMMEMBER, BodyBuilder());
    EXPECT_EQ(stackTags(), std::vector<int>{2036});
}

}  // namespace
