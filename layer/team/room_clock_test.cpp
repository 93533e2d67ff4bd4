// The pairing clock of the three-against-three room and the opponent list 5916.
#include "host/kit/widgets.h"
#include "host/sys/scheduler.h"
#include "layer/team/team_room_fixture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// Feeds pairing replies and opponent records into the room, moves time with tick(), and reads the
// outcome back from the nodes, the room's fields and the sent requests. A pairing reply ends in
// TeamRoom::countTime, which sets the label, the button title, the flag and the timer; each tick
// then runs onTimer, which shows the count before raising it. The room must be open before a reply
// can take effect, because countTime leaves early without the label and the start button. The list
// tests fill the team records and the own team id directly, then open the list and choose a row.
class RoomClockTest : public TeamRoomTest {
protected:
    // The u16 91 selects the reply; countTime itself reads only the u8 and the u32 after it.
    void pairing(uint32_t seconds) { reply(_MSG_TEAM, BodyBuilder().u16(91).u8(1).u32(seconds)); }
    std::string clock() const { return text("2036-5000"); }
    // Also false when the label does not exist, so a test expecting a hidden clock should know
    // that the node is there.
    bool clockShown() const {
        auto n = node("2036-5000");
        return n && n->getIsVisible();
    }
    std::string clockAt(const std::string& mmss) const { return L("str5094") + " " + mmss; }
    std::string startTitle() const { return text("2036-101-7"); }
    bool timerRuns() { return room().m_clock.running(); }

    static team_room::stInstTeam team(uint32_t id, const std::string& leader, uint32_t level, uint32_t members = 1) {
        team_room::stInstTeam t;
        t.idTeam = id;
        t.szLeaderName = leader;
        t.usLevel = level;
        t.ucNum = members;
        return t;
    }
    // A closed list and an open one without rows both give an empty vector.
    std::vector<int> rowTags() const {
        std::vector<int> out;
        if (auto list = ZUTypeCast::castNodeToListBox(node("5916-3")))
            for (int i = 0; i < list->itemCount(); ++i) out.push_back(list->getItemAtIndex(i)->getTag());
        return out;
    }
    // The two rich texts of a row of the opponent list.
    std::vector<std::string> rowTexts(int index) const {
        std::vector<std::string> out;
        auto list = ZUTypeCast::castNodeToListBox(node("5916-3"));
        NodePtr row = list ? list->getItemAtIndex(index) : nullptr;
        if (row)
            for (const NodePtr& c : row->getChildren()) out.push_back(c->displayText());
        return out;
    }
};

TEST_F(RoomClockTest, ARunningPairingCountsUpFromTheServersValue) {
    openRoom(1);
    ASSERT_TRUE(node("2036-5000"));
    EXPECT_FALSE(clockShown());

    pairing(5);
    EXPECT_TRUE(clockShown());
    // The count already holds 5 here, but countTime writes 00:00 itself; the first tick shows 5
    // and leaves 6 for the next.
    EXPECT_EQ(clock(), clockAt("00:00"));
    EXPECT_EQ(startTitle(), L("str0237"));
    EXPECT_TRUE(room().m_peiDuiFlag);
    EXPECT_TRUE(timerRuns());
    tick(1);
    EXPECT_EQ(clock(), clockAt("00:05"));
    tick(1);
    EXPECT_EQ(clock(), clockAt("00:06"));

    // Taken while the clock runs, so its entry is included: a second reply must add none, and the
    // zero reply must remove exactly one.
    const size_t entries = host.scheduler().entryCount();
    pairing(20);
    EXPECT_EQ(clock(), clockAt("00:00")) << "a second pairing reply shows 00:00 again";
    EXPECT_TRUE(room().m_clock.running()) << "and the running timer goes on";
    EXPECT_EQ(host.scheduler().entryCount(), entries);
    tick(1);
    EXPECT_EQ(clock(), clockAt("00:20"));

    pairing(0);
    EXPECT_FALSE(clockShown());
    EXPECT_EQ(startTitle(), L("str5091"));
    EXPECT_FALSE(room().m_peiDuiFlag);
    EXPECT_FALSE(room().m_clock.running());
    EXPECT_EQ(host.scheduler().entryCount(), entries - 1);
}

// A pairing reply while the clock runs keeps its entry: the tick comes on the old beat, not a
// full second after the reply.
TEST_F(RoomClockTest, ASecondPairingKeepsTheClocksBeat) {
    openRoom(1);
    pairing(5);
    tick(0.5);
    pairing(20);
    EXPECT_EQ(clock(), clockAt("00:00"));
    // This completes the first second since the first reply. A timer restarted by the second reply
    // would be only half way and still show 00:00.
    tick(0.5);
    EXPECT_EQ(clock(), clockAt("00:20"));
    tick(1);
    EXPECT_EQ(clock(), clockAt("00:21"));
}

TEST_F(RoomClockTest, ZeroWithoutAClockOnlyResetsTheButton) {
    openRoom(1);
    pairing(0);
    EXPECT_FALSE(clockShown());
    EXPECT_EQ(startTitle(), L("str5091"));
    EXPECT_FALSE(room().m_peiDuiFlag);
    EXPECT_FALSE(room().m_clock.running());
}

// The clock stops at an hour: 3599 runs into 59:59; a value of an hour or more (which would never
// reach the stop counting up) shows 59:59 at the first tick and stops there too.
TEST_F(RoomClockTest, TheClockStopsAtAnHour) {
    struct Case {
        uint32_t seconds;
    };
    // 3599 passes unchanged: the tick shows it, raises the count to 3600 and cancels. The other
    // values are cut to 3600, shown as 3599 by onTimer's own limit, and cancelled at 3601. The cut
    // is made on the unsigned value, so 0xFFFFFFFF does not become -1.
    for (const Case c : {Case{3599}, Case{3600}, Case{7205}, Case{0xFFFFFFFFu}}) {
        SCOPED_TRACE(c.seconds);
        openRoom(1);
        pairing(c.seconds);
        EXPECT_EQ(clock(), clockAt("00:00"));
        tick(1);
        EXPECT_EQ(clock(), clockAt("59:59"));
        EXPECT_FALSE(timerRuns());
        EXPECT_FALSE(room().m_clock.running());
        tick(3);
        EXPECT_EQ(clock(), clockAt("59:59"));
        EXPECT_TRUE(room().m_peiDuiFlag) << "the pairing itself runs on until the server ends it";
        pairing(0);
    }
}

TEST_F(RoomClockTest, BadOrMisplacedPairingRepliesChangeNothing) {
    pairing(9);
    EXPECT_EQ(room().m_countTime, 0) << "no room: the reply is left unread";
    EXPECT_FALSE(room().m_clock.running());

    openRoom(1);
    // Two bytes stand where four are read. countTime tests isShort() before it writes any field,
    // so the flag, count and label keep their state.
    reply(_MSG_TEAM, BodyBuilder().u16(91).u8(1).u16(7));
    EXPECT_FALSE(room().m_clock.running()) << "a reply cut short";
    EXPECT_FALSE(clockShown());
    EXPECT_FALSE(room().m_peiDuiFlag);
}

TEST_F(RoomClockTest, ATickWithoutTheRoomDoesNotCount) {
    openRoom(1);
    pairing(30);
    // The room goes without its close running (as when the close hook is not bound yet).
    host.call([] {
        // Only the clock label is removed. onTimer returns when it finds no label, before both the
        // increment and the cancel, so the count stays 30 and the timer keeps running.
        if (auto wnd = getCurentSceneWindow(2036)) wnd->removeChildByTag(5000);
    });
    tick(2);
    EXPECT_EQ(room().m_countTime, 30);
    EXPECT_TRUE(timerRuns()) << "the timer goes on";
}

TEST_F(RoomClockTest, TheOpponentListShowsTheRoomsTeamsButTheOwnAndChallengesOne) {
    openRoom(1);
    // Teams 8 and 11 are full (three members).
    room().m_teamInfo.part({team(7, "Own", 30), team(8, "Ann", 41, 3), team(9, "Bo", 12), team(11, "Eve", 20, 3),
                            team(0x80000001u, "Cy", 5)});
    room().m_ownTeam = 7;
    host.call([this] { room().showHitTeamList(); });
    EXPECT_EQ(stackTags(), (std::vector<int>{2036, 5916}));
    EXPECT_EQ(titlePicture(5916), "img/titile57.png") << "the window's title";
    // Tags are int, so the id 0x80000001 is held as a negative tag; the rows follow the record
    // order with team 7 left out.
    EXPECT_EQ(rowTags(), (std::vector<int>{8, 9, 11, static_cast<int>(0x80000001u)})) << "full teams too";
    EXPECT_EQ(rowTexts(0), (Texts{"*9" + L("str2039") + " Ann", "*9" + L("str0013") + " 41"}));

    room().m_teamInfo.part({team(10, "Di", 1)});
    host.call([this] { room().showHitTeamList(); });
    EXPECT_EQ(rowTags().size(), 4u) << "an open list is not refreshed";

    // Row 3 is team 0x80000001; teamItemSelect casts its negative tag back to unsigned, which
    // gives 2147483649 in the request.
    select("5916-3", 3);
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:89 u32:2147483649"});
    EXPECT_EQ(stackTags(), std::vector<int>{2036}) << "the choice closes the list";
}

TEST_F(RoomClockTest, ALeaderWhoCreatedNoTeamSeesEveryTeam) {
    openRoom(1);
    room().m_teamInfo.part({team(7, "Own", 30), team(8, "Ann", 41)});
    // No record here has id 0, so the test that skips the own team never matches and row 0 is team
    // 7.
    room().m_ownTeam = 0;
    host.call([this] { room().showHitTeamList(); });
    EXPECT_EQ(rowTags(), (std::vector<int>{7, 8}));
    select("5916-3", 0);
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:89 u32:7"});
}

}  // namespace
