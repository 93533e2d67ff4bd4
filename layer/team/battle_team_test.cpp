// The instance team window 7023, the held members and the invitations, as the player and the
// server see them.
#include "host/game/state.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/team/battle_team.h"
#include "layer/team/team.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using namespace battle_team;

// The parts of a team record that the tests vary; teams() writes the others with fixed values. The
// defaults let a short row such as {11, "Ann"} stand for a team of one member with stage 0.
struct Row {
    uint32_t id;
    std::string leader;
    uint32_t num = 1;
    uint32_t stage = 0;
    std::string stageName = "Gate";
};

// The tests drive the screens from outside: run(), press() and select() act as the player, reply()
// as the server. The checks read the node tree by tag path, the numbers sent and the shared member
// list, so the tag paths below are part of what is tested.
class BattleTeamTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "Commands", "SharedDialogs", "TipWindows", "CopymapSweep", "GameCopyController", "BattleTeam",
                     "BattleTeam3", "BattleTeam5", "BattleTeam6"});
        host.hero().setID(500);
        host.hero().setName("Me");
        // An ordinary map, on which the window may open; the prison map test replaces this id
        // before it asks for the window.
        host.mapInfo().setMapID(1010105);
        host.resources().addVirtualFile("img/img5033.png");  // the leader and own-team mark
        host.traceLog().clear();
    }
    // Builds a team list body. The same record layout serves sub-numbers 68 (a part), 69 (the
    // end), 71 (add or replace) and 72 (update known teams); a removal, 73, carries only an id and
    // is built by the tests themselves.
    static BodyBuilder teams(uint32_t sub, const std::vector<Row>& rows) {
        BodyBuilder b;
        // The count is a single byte, so one body can announce at most 255 rows.
        b.u16(sub).u8(static_cast<uint32_t>(rows.size()));
        for (const Row& r : rows) b.u32(r.id).str(r.leader).u8(r.num).u8(3).u32(r.stage).str(r.stageName).str("warrior").u16(30);
        return b;
    }
    // Asks for the window and answers with one part and the end.
    void open(const std::vector<Row>& first = {{11, "Ann"}}, const std::vector<Row>& last = {{12, "Bo"}}) {
        run([] { BattleTeam::openBattleTeamWnd(); });
        reply(_MSG_TEAM, teams(68, first));
        reply(_MSG_TEAM, teams(69, last));
        // Reads off the numbers sent while opening, so that the next sentNumbers() in a test holds
        // only what the test itself caused.
        sentNumbers();
    }
    // Sends the member list of a team, sub-number 102. Names are made from the ids, so player 601
    // shows as "P601". The tests give type 2 to the leader and type 1 to the other members.
    void members(uint32_t team, const std::vector<std::pair<uint32_t, uint32_t>>& idAndType) {
        BodyBuilder b;
        b.u16(102).u32(team).u8(static_cast<uint32_t>(idAndType.size()));
        for (auto [id, type] : idAndType)
            b.u32(id).str("P" + std::to_string(id)).u32(1).u16(40).u32(1001).u8(type).str("").u32(900);
        reply(_MSG_TEAM, b);
    }
    // Row tags are team ids, so this gives both the teams shown and their order. A missing list
    // box gives an empty result too, so an empty result alone does not tell a closed window from
    // an empty list.
    std::vector<int> rowTags() const {
        std::vector<int> out;
        if (auto list = ZUTypeCast::castNodeToListBox(node("7023-1-0-1-2-3")))
            for (int i = 0; i < list->itemCount(); ++i) out.push_back(list->getItemAtIndex(i)->getTag());
        return out;
    }
    // Page 0 is the team list and page 1 the own team; -1 means the window's pages were not found.
    int selectedPage() const {
        auto pages = ZUTypeCast::castNodeToMultiPage(node("7023-1"));
        return pages ? pages->selectedPageIndex() : -1;
    }
    // One entry for each slot, with 0 for a free one. The free slots stay in the result, so two
    // members of four read as {500, 601, 0, 0}.
    std::vector<uint32_t> heldIds() const {
        std::vector<uint32_t> out;
        for (const auto& m : BattleTeam3::getteamPlayInfo()) out.push_back(m ? m->playId : 0);
        return out;
    }
    void closeWnd() {
        run([] { getCurentSceneNavigationController()->removeWindowControllerByTag(7023); });
    }
    std::string confirmation() const { return text("888889"); }
    // Button 1 agrees and button 0 declines, as the invitation test shows with sub-numbers 3 and
    // 4.
    void answer(int button) { press("888889-" + std::to_string(button)); }
};

TEST_F(BattleTeamTest, OpeningAsksTheListAndItsEndOpensTheWindow) {
    for (const char* picture : {"img/new00152.png", "img/new00153.png", "img/new00149.png"}) host.resources().addVirtualFile(picture);
    run([] { BattleTeam::openBattleTeamWnd(); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1023 u16:99"});
    EXPECT_TRUE(indicatorShown());
    // The first part closes the indicator but opens nothing: the window waits for the end, 69, and
    // then shows the teams of both replies.
    reply(_MSG_TEAM, teams(68, {{11, "Ann"}}));
    EXPECT_FALSE(indicatorShown()) << "every team reply closes the indicator";
    EXPECT_EQ(stackTags(), std::vector<int>{});
    reply(_MSG_TEAM, teams(69, {{12, "Bo"}}));
    EXPECT_EQ(stackTags(), std::vector<int>{7023});
    EXPECT_EQ(titlePicture(7023), "img/new00152.png") << "the window's title";
    // The tabs: the team list and the own team (pictures the pack is given below).
    const char* const tabs[] = {"img/new00153.png", "img/new00149.png"};
    for (int i = 0; i < 2; ++i) EXPECT_EQ(tabPicture("7023-1", i), tabs[i]) << "tab " << i;

    EXPECT_EQ(rowTags(), (std::vector<int>{11, 12}));
    EXPECT_EQ(text("7023-1-0-1-2-3-11-3"), "Ann");
    EXPECT_EQ(text("7023-1-0-1-2-2-3"), L("str6150"));
    EXPECT_EQ(text("7023-1-0-1-9"), L("str6182")) << "no stage chosen";
    // Team 13 is held from here on but gets no row. The 71 reply below redraws from everything
    // held, which is why 13 and 14 appear together.
    reply(_MSG_TEAM, teams(69, {{13, "Cy"}}));
    EXPECT_EQ(rowTags(), (std::vector<int>{11, 12})) << "an end while open merges but does not refill";
    reply(_MSG_TEAM, teams(71, {{14, "Di"}}));
    EXPECT_EQ(rowTags(), (std::vector<int>{11, 12, 13, 14}));
}

TEST_F(BattleTeamTest, ThePrisonMapAsksNothing) {
    // Set before the request, because the map is checked when the window is asked for: the player
    // gets a message and nothing is sent.
    host.mapInfo().setMapID(1080411);
    run([] { BattleTeam::openBattleTeamWnd(); });
    EXPECT_EQ(takeSentNumbers(), Texts{});
    EXPECT_EQ(takeMessages(), Texts{L("str20047")});
}

TEST_F(BattleTeamTest, ListRepliesNotAskedForAreLeftToTheRooms) {
    reply(_MSG_TEAM, teams(69, {{12, "Bo"}}));
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "no open request out and no window: the rooms' list";
    open();
    // The order matters here. Had 12 still been held from the early reply, the part with 11 would
    // be appended behind it and the rows would read 12, 11.
    EXPECT_EQ(rowTags(), (std::vector<int>{11, 12}));
}

// Exercises the cache functions directly, without window or messages. They find teams by id and
// keep the position of a team already held.
TEST_F(BattleTeamTest, MergeUpdateAndRemoveByTeamId) {
    auto part = [](std::vector<uint32_t> ids, uint32_t num = 1) {
        MSG_Info4 p;
        for (uint32_t id : ids) {
            stInstTeam t;
            t.idTeam = id;
            t.ucNum = num;
            p.stInstTeam.push_back(t);
        }
        return p;
    };
    // Packs id and member count into one number, so one comparison covers order, identity and
    // content: 23 is team 2 with 3 members. It stays unambiguous while the count is below 10.
    auto ids = [](const TeamParts& parts) {
        std::vector<uint32_t> out;
        for (const auto& t : parts.records()) out.push_back(t.idTeam * 10 + t.ucNum);
        return out;
    };
    struct Case {
        const char* what;
        std::vector<std::vector<uint32_t>> parts;
        std::vector<uint32_t> merged;  // id * 10 + members
    };
    // In the third case {1, 2} is held when {2, 1, 4} arrives: 2 and 1 go back to their own places
    // despite the swapped order, and only 4 is appended, giving 11, 21, 41.
    const Case cases[] = {
        {"new parts are appended", {{1, 2}, {3}}, {11, 21, 31}},
        {"a known team takes its place, the new ones after it are kept", {{1, 2}, {2, 3}}, {11, 21, 31}},
        {"two known teams in one part both take their places", {{1, 2}, {2, 1, 4}}, {11, 21, 41}},
        {"a part naming one team twice holds it once", {{5, 5}}, {51}},
    };
    for (const Case& c : cases) {
        // A fresh cache for each case, since merging adds to whatever is already held.
        TeamParts cached;
        for (const auto& p : c.parts) mergePart(cached, part(p));
        EXPECT_EQ(ids(cached), c.merged) << c.what;
    }
    TeamParts cached;
    mergePart(cached, part({1, 2}));
    mergePart(cached, part({3}));
    // Teams 2 and 3 came in different parts, so the update has to reach beyond the first one. Both
    // go from 1 to 3 members, while 9 is dropped because an update never adds.
    updatePart(cached, part({2, 3, 9}, 3));
    EXPECT_EQ(ids(cached), (std::vector<uint32_t>{11, 23, 33})) << "every matched team updated, an unknown id not added";
    removeTeam(cached, 2);
    // Removing an id that is not held must leave the others as they are.
    removeTeam(cached, 77);
    EXPECT_EQ(ids(cached), (std::vector<uint32_t>{11, 33}));
}

TEST_F(BattleTeamTest, UpdateAndRemoveRepliesRedrawTheList) {
    open({{11, "Ann"}, {12, "Bo"}}, {{13, "Cy"}});
    reply(_MSG_TEAM, teams(72, {{12, "Bob", 2}}));
    EXPECT_EQ(text("7023-1-0-1-2-3-12-3"), "Bob");
    reply(_MSG_TEAM, BodyBuilder().u16(73).u32(11));
    EXPECT_EQ(rowTags(), (std::vector<int>{12, 13}));
    // Closing tells the server with sub-number 101 and drops the held teams. The removal sent
    // afterwards finds no open window, and the next opening starts from an empty list.
    closeWnd();
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:101"});
    reply(_MSG_TEAM, BodyBuilder().u16(73).u32(12));  // closed: changes nothing
    open({}, {{20, "Ed"}});
    EXPECT_EQ(rowTags(), std::vector<int>{20}) << "the close emptied the list";
}

TEST_F(BattleTeamTest, TheRowsFollowEveryChangeWhileTheWindowIsOpen) {
    const auto leader = [this](int id) { return text("7023-1-0-1-2-3-" + std::to_string(id) + "-3"); };
    // Whether a row's own-team mark shows; a missing mark fails the running test.
    const auto marked = [this](int id) {
        NodePtr mark = node("7023-1-0-1-2-3-" + std::to_string(id) + "-6");
        if (!mark) ADD_FAILURE() << "no mark on row " << id;
        return mark && mark->getIsVisible();
    };
    open({{11, "Ann"}, {12, "Bo"}}, {{13, "Cy"}});
    // Mixes a known team with a new one named twice: 12 keeps its place and gets the new leader,
    // and 14 is added once with the later record.
    reply(_MSG_TEAM, teams(71, {{12, "Bob"}, {14, "Di"}, {14, "Dee"}}));
    EXPECT_EQ(rowTags(), (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(leader(12), "Bob");
    EXPECT_EQ(leader(14), "Dee") << "named twice: once, with its last record";
    // Unlike 71, sub-number 72 only changes teams already held, so 99 gets no row.
    reply(_MSG_TEAM, teams(72, {{13, "Cyd"}, {99, "Nobody"}}));
    EXPECT_EQ(rowTags(), (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(leader(13), "Cyd");
    reply(_MSG_TEAM, BodyBuilder().u16(73).u32(12));
    EXPECT_EQ(rowTags(), (std::vector<int>{11, 13, 14}));
    // After 12 is gone, 14 stands at index 2 instead of 3. A position remembered from before the
    // removal would hit the wrong row or none, so 13 is checked as well.
    reply(_MSG_TEAM, teams(71, {{14, "Dot"}, {15, "Ed"}}));
    EXPECT_EQ(rowTags(), (std::vector<int>{11, 13, 14, 15}));
    EXPECT_EQ(leader(14), "Dot") << "found where it stands after the removal";
    EXPECT_EQ(leader(13), "Cyd");
    // An end while open changes the teams held but not the rows; the next change shows them all.
    reply(_MSG_TEAM, teams(69, {{11, "Annie"}}));
    EXPECT_EQ(leader(11), "Ann");
    reply(_MSG_TEAM, teams(72, {{15, "Eddy"}}));
    EXPECT_EQ(leader(11), "Annie");
    EXPECT_EQ(leader(15), "Eddy");
    // The own team, named after the rows were drawn: the next change marks its row and no other.
    EXPECT_FALSE(marked(13));
    // The member reply is what names 13 as the own team. It does not redraw the list rows, so the
    // mark waits for the next list change.
    members(13, {{500, 2}});
    reply(_MSG_TEAM, teams(72, {{11, "Ann"}}));
    EXPECT_TRUE(marked(13));
    EXPECT_FALSE(marked(11) || marked(14) || marked(15));
    // Removing 11 moves 13 to the top; the mark has to follow the team id and not the row
    // position.
    reply(_MSG_TEAM, BodyBuilder().u16(73).u32(11));
    EXPECT_EQ(rowTags(), (std::vector<int>{13, 14, 15}));
    EXPECT_TRUE(marked(13));
}

TEST_F(BattleTeamTest, CreateWithoutAStageThenMembersArrive) {
    open();
    press("7023-1-0-1-8");
    // The request carries the hero's id and the chosen stage, which is 0 while none is chosen.
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:0 u32:500 u32:0"});
    host.hero().setTeamLeader(true);
    host.hero().setTeamMember(true);
    const int pageBefore = selectedPage();
    // Lacks the last number of a creation reply, so it must be dropped whole, without switching
    // the page.
    reply(_MSG_TEAM, BodyBuilder().u16(0).u32(500));
    EXPECT_EQ(selectedPage(), pageBefore) << "a creation cut short changes nothing";
    // Makes sure the window was not on page 1 already; otherwise the switch checked next would
    // prove nothing.
    EXPECT_NE(pageBefore, 1);
    reply(_MSG_TEAM, BodyBuilder().u16(0).u32(500).u32(0));
    EXPECT_EQ(selectedPage(), 1);
    members(77, {{500, 2}});
    EXPECT_EQ(text("7023-1-1-3-4-1-2"), "P500");
    EXPECT_EQ(text("7023-1-1-3-4-1-5"), "str9241") << "a member of no guild: the default guild name";
    // The second list repeats 500 and adds 601. Cards have tags from 4 upwards, one for each slot,
    // so 500 stays on card 4, 601 goes to card 5, and card 6 must stay empty.
    members(77, {{500, 2}, {601, 1}});
    EXPECT_EQ(text("7023-1-1-3-5-1-2"), "P601") << "a member already held is not placed twice";
    EXPECT_EQ(node("7023-1-1-3-6-1"), nullptr);
    EXPECT_EQ(heldIds(), (std::vector<uint32_t>{500, 601, 0, 0}));
    ASSERT_TRUE(node("7023-1-1-3-17"));
    EXPECT_TRUE(node("7023-1-1-3-17")->getIsVisible()) << "the leader's dissolve button";
    EXPECT_EQ(text("7023-1-1-3-12"), "str6153") << "the leader's stage button";
    // The list names the own team: its row is marked and its stage becomes the enter target.
    reply(_MSG_TEAM, teams(71, {{77, "Me", 2, 3001, "Cave"}}));
    ASSERT_TRUE(node("7023-1-0-1-2-3-77-6"));
    EXPECT_TRUE(node("7023-1-0-1-2-3-77-6")->getIsVisible());
    EXPECT_EQ(text("7023-1-1-3-2"), "Cave");
    press("7023-1-1-3-13");
    EXPECT_EQ(sentNumbers(), Texts{"1170 u16:12 u8:0 u32:3001"}) << "the instance screen's enter request";
}

TEST_F(BattleTeamTest, JoiningFromTheListAndRefusals) {
    open();
    // Index 1 is the second row, team 12; the request carries the team's id and not the row index.
    select("7023-1-0-1-2-3", 1);
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:76 u32:12"});
    host.hero().setTeamMember(true);
    members(12, {{601, 2}, {500, 1}});
    // A player already in a team gets a message, and no join request goes out.
    select("7023-1-0-1-2-3", 0);
    EXPECT_EQ(takeMessages(), Texts{L("str6236")});
    EXPECT_EQ(sentNumbers(), Texts{});
    ASSERT_TRUE(node("7023-1-1-3-13"));
    EXPECT_FALSE(node("7023-1-1-3-13")->getIsVisible()) << "a member sees no enter button";
    // The same button has two uses: the leader changes the stage with it, while a member is asked
    // whether to leave. The request, sub-number 1, goes out only after the answer.
    press("7023-1-1-3-12");
    EXPECT_EQ(confirmation(), L("str6188"));
    answer(1);
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:1"});
    // The server's reply, not the button, empties the slots and returns to the list page; the
    // player id in it is the hero's own.
    reply(_MSG_TEAM, BodyBuilder().u16(1).u32(500));
    EXPECT_EQ(heldIds(), (std::vector<uint32_t>{0, 0, 0, 0}));
    EXPECT_EQ(selectedPage(), 0);
}

TEST_F(BattleTeamTest, MembersHeldWhileTheWindowIsClosedShowWhenItOpens) {
    host.hero().setTeamMember(true);
    // Five members are sent for four slots; they are filled in the order received and 604 is left
    // out. No window is needed for the members to be held.
    members(5, {{601, 2}, {500, 1}, {602, 1}, {603, 1}, {604, 1}});
    EXPECT_EQ(heldIds(), (std::vector<uint32_t>{601, 500, 602, 603})) << "four held, a fifth not";
    open();
    // With a team held, the window opens on the own-team page instead of the list.
    EXPECT_EQ(selectedPage(), 1);
    EXPECT_EQ(text("7023-1-1-3-6-1-2"), "P602");
    // Names player 500, the hero, as the new leader. The test never sets the hero's leader flag
    // itself, so the dissolve button must appear because of this reply.
    reply(_MSG_TEAM, BodyBuilder().u16(35).u32(500));
    EXPECT_NE(node("7023-1-1-3-5-1-7"), nullptr) << "the leader mark on the new leader's card";
    ASSERT_TRUE(node("7023-1-1-3-17"));
    EXPECT_TRUE(node("7023-1-1-3-17")->getIsVisible());
    host.resources().addVirtualFile("instance/20101.png");
    // Ends the team with the sub-number alone. It frees all slots and also puts the stage choice
    // back to none, with the default picture.
    reply(_MSG_TEAM, BodyBuilder().u16(11));
    EXPECT_EQ(heldIds(), (std::vector<uint32_t>{0, 0, 0, 0}));
    EXPECT_EQ(text("7023-1-0-1-9"), L("str6182"));
    ASSERT_TRUE(ZUTypeCast::castNodeToImage(node("7023-1-0-1-5")));
    EXPECT_EQ(ZUTypeCast::castNodeToImage(node("7023-1-0-1-5"))->getFile(), RES("instance/20101.png")) << "the default stage picture";
}

TEST_F(BattleTeamTest, RemoveButtonsAndTheFigure) {
    host.hero().setTeamMember(true);
    open();
    members(5, {{601, 2}, {500, 1}});
    for (const auto& [path, caption] : {std::pair{"7023-1-1-3-12", "str9240"}, std::pair{"7023-1-1-3-13", "str6154"},
                                        std::pair{"7023-1-1-3-15", "str9237"}, std::pair{"7023-1-1-3-16", "str9238"},
                                        std::pair{"7023-1-1-3-17", "str9239"}})
        EXPECT_EQ(text(path), caption) << path;
    // The remove button on a card has the player's id as its tag, and the request sends that id.
    press("7023-1-1-3-4-1-601");
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:12 u32:601"});
    // On the hero's own card the same button sends the leave request, sub-number 1, instead of a
    // removal, and asks for no confirmation.
    press("7023-1-1-3-5-1-500");
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:1"}) << "one's own remove button leaves at once";
}

TEST_F(BattleTeamTest, InvitationAnswersTheInvitationItShows) {
    reply(_MSG_TEAM, BodyBuilder().u16(2).u32(900).str("Zed"));
    EXPECT_EQ(confirmation(), "Zed" + L("str6163"));
    // Arrives while the box for 900 is still showing. The answer must carry 900, the invitation
    // the player reads, and 901 must not replace it.
    reply(_MSG_TEAM, BodyBuilder().u16(2).u32(901).str("Yan"));
    answer(1);
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:3 u32:900"});
    // A body that ends after the id still counts as an invitation; only the name is left blank.
    // The box shows 902 and not the earlier 901.
    reply(_MSG_TEAM, BodyBuilder().u16(2).u32(902));  // no name
    EXPECT_EQ(confirmation(), L("str6163"));
    answer(0);
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:4 u32:902"});
}

TEST_F(BattleTeamTest, InviteAllCoolsDownTwentySecondsAcrossAReopen) {
    host.hero().setTeamMember(true);
    host.hero().setTeamLeader(true);
    open();
    members(5, {{500, 2}});
    press("7023-1-1-3-15");
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:105"});
    press("7023-1-1-3-15");
    EXPECT_EQ(takeMessages(), Texts{L("str3037")});
    // Closing and reopening must not restart or clear the waiting time, so it cannot be kept in
    // the window's nodes.
    closeWnd();
    sentNumbers();
    open();
    // 19 seconds are still inside the 20 second wait, so nothing is sent. The further 1.5 seconds
    // below make 20.5, and the request goes out again.
    tick(19);
    press("7023-1-1-3-15");
    EXPECT_EQ(sentNumbers(), Texts{});
    takeMessages();
    tick(1.5);
    press("7023-1-1-3-15");
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:105"});
    reply(_MSG_TEAM, teams(71, {{9, "Full", 3}}));
    // Passes the wait started by the second invitation, so the refusal below comes from a
    // different check, as its different message shows.
    tick(21);
    press("7023-1-1-3-15");
    EXPECT_EQ(takeMessages(), Texts{L("str3365")});
    EXPECT_EQ(sentNumbers(), Texts{});
}

TEST_F(BattleTeamTest, FriendTeamAndInvitationsOfOtherScreens) {
    // Sends two requests in a fixed order: first 106 with the own id and stage 0, then the
    // invitation of the friend.
    run([] { BattleTeam_inviteFriendToTeam(500, 42); });
    EXPECT_EQ(takeSentNumbers(), (Texts{"1023 u16:106 u32:500 u32:0", "1023 u16:2 u32:42"}));
    EXPECT_TRUE(indicatorShown());
    // Closed by hand, so that the later check tells whether onBtnInvite opens an indicator of its
    // own.
    ZUActivityIndicator::close();
    // The id lies above 2147483647, the largest signed 32-bit value, so it has to stay unsigned
    // all the way into the message.
    run([] { BattleTeam5::onBtnInvite(3000000000u); });
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:2 u32:3000000000"});
    EXPECT_FALSE(indicatorShown());
}

TEST_F(BattleTeamTest, TheInviteWindowListsMapPlayersButNotTheBlacklisted) {
    host.mapLayer()->mapPlayers() = {{3000000001u, "Far", 12}, {8, "Near", 20}};
    for (const char* picture : {"img/new00139.png", "img/new00142.png", "img/new00145.png"}) host.resources().addVirtualFile(picture);
    run([] { BattleTeam5::showInviteFriendsWnd(); });
    EXPECT_EQ(stackTags(), std::vector<int>{7028});
    // The tabs: players on the map, online friends, guild members.
    const char* const tabs[] = {"img/new00139.png", "img/new00142.png", "img/new00145.png"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tabPicture("7028-1-5", i), tabs[i]) << "tab " << i;
    EXPECT_EQ(text("7028-1-1-0"), "str0024") << "the list's header";
    EXPECT_EQ(text("7028-1-1-2"), "str6162");
    EXPECT_EQ(text("7028-1-5-0-0-0-2"), "Far");
    ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("7028-1-5-0-0")));
    auto row = ZUTypeCast::castNodeToListBox(node("7028-1-5-0-0"))->getItemAtIndex(0);
    ASSERT_TRUE(row);
    // The button's tag is a signed int: 3000000001 is stored as -1294967295 and has to be turned
    // back into the unsigned id when clicked. The lookup uses the same conversion.
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(row->getChildByTag(static_cast<int>(3000000001u))));
    run([&] { ZUTypeCast::castNodeToButton(row->getChildByTag(static_cast<int>(3000000001u)))->click(); });
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:2 u32:3000000001"}) << "an id above 2^31 survives the button's tag";
    page("7028-1-5", 2);
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:80"});
    // Guild members arrive in parts; the flag is false while more follow and true on the last. Of
    // 500, 7 and 9 the hero is left out, so two rows remain.
    run([] { BattleTeam5::prossInviteSociatyMember({{500, "Me", 50}, {7, "Off", 9, 0}}, false); });
    run([] { BattleTeam5::prossInviteSociatyMember({{9, "On", 11, 1}}, true); });
    auto list = ZUTypeCast::castNodeToListBox(node("7028-1-5-2-2"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->itemCount(), 2) << "the hero is not listed, offline members are";
    page("7028-1-5", 2);
    EXPECT_EQ(sentNumbers(), Texts{}) << "held: no second request";
}

TEST_F(BattleTeamTest, StageChoiceAndTheLeadersStageChange) {
    open();
    press("7023-1-0-1-6");
    ASSERT_NE(node("7023-70231-1"), nullptr) << "the stage-choice frame with its list";
    EXPECT_EQ(BattleTeam::getTempInstanceType(), 3) << "the demon stages";
    // Choosing a stage sends nothing by itself. ReplacementLevel() sends the chosen stage, and
    // only for a leader, hence the two calls around setTeamLeader().
    run([] { BattleTeam::setcurGameCopyID(3001); });
    run([] { BattleTeam::ReplacementLevel(); });
    EXPECT_EQ(sentNumbers(), Texts{}) << "no leader: nothing";
    host.hero().setTeamLeader(true);
    run([] { BattleTeam::ReplacementLevel(); });
    EXPECT_EQ(sentNumbers(), Texts{"1023 u16:103 u32:3001"});
    EXPECT_FALSE(indicatorShown());
    run([] { layerModule<BattleTeamWnd>()->onClickedType(7); });  // enter without the team's stage: the stage choice again
    EXPECT_EQ(sentNumbers(), Texts{});
    EXPECT_NE(node("7023-70231"), nullptr);
    run([] { BattleTeam3_refreshChatNode(); });  // no chat node: only the timer runs
    // Lets the timer run on without a chat node; nothing is checked beyond its getting through.
    tick(46);
}

TEST_F(BattleTeamTest, CutRepliesChangeNothing) {
    open();
    // Each body ends too early: half a sub-number, a list of five teams with a single id, a member
    // list without its count, and ids of one byte instead of four. None may leave a row, a member
    // or an invitation box behind.
    for (const BodyBuilder& body : {BodyBuilder().u8(68), BodyBuilder().u16(71).u8(5).u32(30), BodyBuilder().u16(102).u32(4),
                                    BodyBuilder().u16(2).u8(1), BodyBuilder().u16(73).u8(11), BodyBuilder().u16(1).u8(3)}) {
        reply(_MSG_TEAM, body);
        EXPECT_EQ(rowTags(), (std::vector<int>{11, 12}));
        EXPECT_EQ(heldIds(), (std::vector<uint32_t>{0, 0, 0, 0}));
        EXPECT_EQ(node("888889"), nullptr);
    }
    // Announces 200 teams but holds one whole record, and that one is kept. In the loop above, the
    // 71 body breaks off inside its first record, so nothing of it was kept.
    reply(_MSG_TEAM, BodyBuilder().u16(71).u8(200).u32(40).str("Gil").u8(1).u8(3).u32(0).str("").str("").u16(1));
    EXPECT_EQ(rowTags(), (std::vector<int>{11, 12, 40})) << "a count above the body keeps the whole records";
}


// Design positions and font sizes are scaled to the device once, by the label maker.
TEST_F(BattleTeamTest, AnInviteRowScalesItsLabelsOnce) {
    // Two different factors, so that mixing up the axes would show as well as scaling twice.
    host.settings().uiScaleX = 2.0;
    host.settings().uiScaleY = 1.5;
    NodePtr row = BattleTeam6::initControl();
    ASSERT_TRUE(row);
    auto name = ZUTypeCast::castNodeToLabel(row->getChildByTag(2));
    auto level = ZUTypeCast::castNodeToLabel(row->getChildByTag(3));
    ASSERT_TRUE(name && level);
    // 100 is 50 times 2 and 16.5 is 11 times 1.5. Scaled a second time, they would be 200 and
    // 24.75.
    EXPECT_EQ(name->getPosition().x, 100);
    EXPECT_EQ(name->getPosition().y, 16.5);
    EXPECT_EQ(level->getPosition().x, 240);
    EXPECT_EQ(name->getFontSize(), 18);
}

}  // namespace
