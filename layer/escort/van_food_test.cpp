/*
 * Drives the provisions escort through its message: fixture helpers deliver replies built field by
 * field, and the tests compare the module's lists, the nodes found by tag path, the window stack
 * and the requests sent. Replies build on state left by earlier ones, so the order of deliveries,
 * ticks and checks inside a test is part of the case. Reading the sent requests also empties them,
 * so a later check sees just what was sent since.
 */
#include "layer/escort/escort_fixture.h"

#include "host/kit/navigation.h"
#include "host/sys/text.h"

namespace {

// Keeps list order and duplicates, so a comparison also catches a record that is out of place or
// listed twice.
std::vector<uint32_t> ids(const std::vector<EscortUserInfo>& list) {
    std::vector<uint32_t> out;
    for (const auto& c : list) out.push_back(c.idPlayer);
    return out;
}

TEST_F(ProvisionsEscortTest, OpeningSendsTheStatusThenTheConvoyRequests) {
    run([] { VanFood_OpenVanFoodWnd(); });
    EXPECT_EQ(sentNumbers(), (Texts{"1626 u16:3", "1626 u16:4"}));
}

// Sub-action 4 adds to the open list and 5 closes it. The close does not clear anything: records 1
// to 4 stay readable until the next part arrives, and that part replaces them.
TEST_F(ProvisionsEscortTest, ConvoyPartsGatherUntilAnEndPartAndAPartAfterItStartsAnew) {
    convoyPart(4, {{1}, {2}});
    convoyPart(4, {{3}});
    convoyPart(5, {{4}});
    EXPECT_EQ(ids(escort().m_stPlayerList.records()), (std::vector<uint32_t>{1, 2, 3, 4}));
    convoyPart(4, {{5}});
    EXPECT_EQ(ids(escort().m_stPlayerList.records()), std::vector<uint32_t>{5});
    convoyPart(5, {{6}});
    convoyPart(5, {{8}});
    EXPECT_EQ(ids(escort().m_stPlayerList.records()), std::vector<uint32_t>{8}) << "an end part after an end part is a whole list";
}

TEST_F(ProvisionsEscortTest, ACutConvoyPartIsDroppedWholeAndTheIndicatorStillCloses) {
    convoyPart(5, {{1}});
    raiseIndicator();
    // The count promises two convoys, but the body ends after the first one's grade. Neither
    // record may join, and the list holding convoy 1 must survive.
    reply(_MSG_ESCORTTYPE, BodyBuilder().u16(4).u8(2).u32(9).str("Cut").u32(30).u16(1));
    EXPECT_EQ(ids(escort().m_stPlayerList.records()), std::vector<uint32_t>{1});
    EXPECT_FALSE(indicatorShown());
    raiseIndicator();
    reply(_MSG_ESCORTTYPE, BodyBuilder());
    EXPECT_FALSE(indicatorShown()) << "a reply without a body closes it too";
}

TEST_F(ProvisionsEscortTest, ReplyTwoActsByTheKindHeldBefore) {
    current(1, 3);
    EXPECT_EQ(escort().m_nSelFoodIndex, 3) << "before any grade list it is only stored";
    EXPECT_FALSE(node("9111"));
    host.hero().heroInfo().dwEMoney = 500;
    // `before` is the refresh kind the grade list left behind, and `grade` is what reply 2 then
    // selects. Under kind 1, grade 3 gives neither redraw nor prompt while grade 5 gives both;
    // kind 6 prompts without redrawing.
    struct Case {
        uint32_t before, grade;
        bool redrawn, prompt;
    } cases[] = {{0, 2, true, true}, {0, 5, true, true}, {1, 3, false, false}, {1, 5, true, true}, {6, 4, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before * 10 + c.grade);
        grades(c.before, 1);
        ASSERT_TRUE(node("9111"));
        // The kind sent here differs from the held one in the rows starting from 1 and 6, so a
        // module that acted on the incoming kind would fail them.
        current(c.before == 1 ? 2 : 0, c.grade);
        EXPECT_EQ(escort().m_nSelFoodIndex, static_cast<int>(c.grade));
        const std::string& convoy = RES(kEscortGrades[c.grade - 1].convoyImage);
        ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("9111-1-" + std::to_string(c.grade) + "-" + std::to_string(c.grade))));
        // The cell showing the convoy image instead of another one is the sign that the grade was
        // redrawn as selected.
        EXPECT_EQ(ZUTypeCast::castNodeToButton(node("9111-1-" + std::to_string(c.grade) + "-" + std::to_string(c.grade)))->getTitleImage() == convoy,
                  c.redrawn);
        EXPECT_EQ(static_cast<bool>(node("9111-300")), c.prompt);
        POP_TOP_CTRL();
        tick(3);
    }
}

TEST_F(ProvisionsEscortTest, UpdatesDeletionsAndTheOwnMarkers) {
    openWith({{7, 3}, {8}, {9}});
    ASSERT_TRUE(node("9110-1-8888"));
    ASSERT_TRUE(node("9110-1-8889"));
    // The reply carries robs left while the record holds robs suffered: with kMaxRobbed at 2, 0
    // left is stored as 2, and 2 left below is stored as 0.
    reply(_MSG_ESCORTTYPE, BodyBuilder().u16(8).u32(8).u32(0));
    EXPECT_EQ(escort().m_stPlayerList[1].nSupLootTimes, 2);
    reply(_MSG_ESCORTTYPE, BodyBuilder().u16(8).u32(9).u32(2));
    EXPECT_EQ(escort().m_stPlayerList[2].nSupLootTimes, 0);
    reply(_MSG_ESCORTTYPE, BodyBuilder().u16(7).u32(8));
    EXPECT_EQ(ids(escort().m_stPlayerList.records()), (std::vector<uint32_t>{7, 9}));
    EXPECT_FALSE(node("9110-1-8"));
    // The lane position has to go along with the record and the node, or it would outlive its
    // convoy.
    EXPECT_EQ(escort().m_ptPlayerPos.count(8), 0u);
    // Convoy 7 is the one the two markers belong to, so deleting it must take 8888 and 8889 off
    // the map as well.
    reply(_MSG_ESCORTTYPE, BodyBuilder().u16(7).u32(7));
    EXPECT_FALSE(node("9110-1-7"));
    EXPECT_FALSE(node("9110-1-8888"));
    EXPECT_FALSE(node("9110-1-8889"));
    reply(_MSG_ESCORTTYPE, BodyBuilder().u16(6).u8(1).u32(11).str("N").u32(30).u16(4).u32(0).u32(60).u32(10).u32(10));
    EXPECT_TRUE(node("9110-1-11"));
    EXPECT_EQ(ids(escort().m_stPlayerList.records()), (std::vector<uint32_t>{9, 11}));
}

TEST_F(ProvisionsEscortTest, TheEventsEndClosesEveryWindowAboveTheMainWindowAndSendsTheCloseOnce) {
    pushWindow(4000);
    openWith({{3}});
    pushWindow(5000);
    pushWindow(5001);
    reply(_MSG_ESCORTTYPE, BodyBuilder().u16(9));
    tick(0.1);
    // Window 4000 was pushed before the main window and stays; 9110 and the two windows above it
    // go.
    EXPECT_EQ(stackTags(), std::vector<int>{4000});
    EXPECT_EQ(sentNumbers(), Texts{"1626 u16:17"});
    EXPECT_FALSE(indicatorShown()) << "the close request raises no indicator";
    EXPECT_TRUE(escort().m_ptPlayerPos.empty());
    run([] { VanFood_CloseEscortWnd(); });
    EXPECT_EQ(sentNumbers(), Texts{});
}

TEST_F(ProvisionsEscortTest, AGradeListAskedForByAMainWindowClosedSinceOpensNothing) {
    // The same steps are judged with the main window still open when the grade list arrives and
    // with it closed before. Just the first may stack 9111 on 9110.
    const AnswerStacks stacks = answerTwice(
        [this] {
            run([] { VanFood_OpenVanFoodWnd(); });
            status(1, 3, 0);
            convoyPart(5, {{30}});
            // An escort left and none of the hero's on the map: the main window asks the grade list.
            EXPECT_EQ(sentNumbers(), (Texts{"1626 u16:3", "1626 u16:4", "1626 u16:1"}));
        },
        [this] {
            // The event's end closes the main window while the list is in flight.
            run([] { VanFood_CloseEscortWnd(); });
            tick(0.1);
            EXPECT_EQ(sentNumbers(), Texts{"1626 u16:17"});
        },
        [this] { grades(0, 1); });
    EXPECT_EQ(stacks.whileOpen, (std::vector<int>{9110, 9111}));
    EXPECT_EQ(stacks.afterClose, std::vector<int>{});
    // A grade list the server sends unasked still opens its window.
    grades(0, 1);
    EXPECT_EQ(stackTags(), std::vector<int>{9111});
}

TEST_F(ProvisionsEscortTest, ARobIsRefusedWithNoRobsLeftAndSentWhileTheCountIsUnknown) {
    // No status reply has come yet, so the count of robs left is empty rather than 0. The request
    // goes out and the server decides; a known 0 is refused locally with a message.
    run([this] { escort().SendRobFood(12); });
    EXPECT_EQ(sentNumbers(), Texts{"1626 u16:14 u32:12"});
    status(1, 0, 0);
    run([this] { escort().SendRobFood(12); });
    EXPECT_EQ(sentNumbers(), Texts{});
    EXPECT_EQ(takeMessages(), Texts{L("str20160")});
}

TEST_F(ProvisionsEscortTest, TheEnemyAtAPosition) {
    EXPECT_EQ(VanFood_GetEnemyIdWithPos(1), std::nullopt);
    // Positions start at 1, so enemy 41, the first in the reply, is at 1, and a position past the
    // end gives no id.
    status(0, 1, 0, {{41}, {42}});
    EXPECT_EQ(VanFood_GetEnemyIdWithPos(1), 41);
    EXPECT_EQ(VanFood_GetEnemyIdWithPos(2), 42);
    EXPECT_EQ(VanFood_GetEnemyIdWithPos(3), std::nullopt);
}

TEST_F(ProvisionsEscortTest, RequestBodies) {
    run([this] {
        escort().SendUpSpeed(0);
        escort().SendLootUpSpeed(0);
        escort().SendRobBack(5);
        // Without an id nothing is sent: seven calls here give six requests.
        escort().SendRobBack(std::nullopt);
        escort().SendRefresh();
        escort().SendRefreshMax();
        escort().SendStartEscort();
    });
    EXPECT_EQ(sentNumbers(), (Texts{"1626 u16:13 u8:0", "1626 u16:16 u8:0", "1626 u16:15 u32:5", "1626 u16:10", "1626 u16:11",
                                    "1626 u16:12"}));
}

}  // namespace

namespace {

// Every reply cut at every length: nothing crashes, and a cut list leaves the lists as they were.
TEST_F(ProvisionsEscortTest, RepliesCutAtEveryLengthAreDroppedWhole) {
    openWith({{30}}, 1, 1, 0, {{41, 10}});
    const std::vector<BodyBuilder> whole{
        BodyBuilder().u16(1).u8(1).u16(2).u8(1).u16(1).u32(600).u32(20).u32(100).u32(2000).u32(0),
        BodyBuilder().u16(2).u8(0).u16(3),
        BodyBuilder().u16(3).u32(1).u32(2).u32(3).u8(1).u32(42).str("E").u32(30).str("G").u32(1).u32(2).u32(3).u8(2),
        BodyBuilder().u16(4).u8(1).u32(31).str("P").u32(30).u16(2).u32(0).u32(100).u32(10).u32(10),
        BodyBuilder().u16(6).u8(1).u32(32).str("P").u32(30).u16(2).u32(0).u32(100).u32(10).u32(10),
        BodyBuilder().u16(7).u32(30),
        BodyBuilder().u16(8).u32(30).u32(1),
    };
    for (const BodyBuilder& b : whole) {
        const std::vector<uint8_t> bytes = b.bytes();
        // The cuts start one byte past the 16-bit sub-action and stop one byte short of the whole
        // body, so no reply is ever complete. A cut deletion of convoy 30 must therefore leave it
        // listed.
        for (size_t n = 3; n < bytes.size(); ++n) {
            SCOPED_TRACE(std::to_string(bytes[0]) + " cut at " + std::to_string(n));
            const size_t convoys = escort().m_stPlayerList.size(), enemies = escort().m_stEnemyList.size();
            host.deliverReply(_MSG_ESCORTTYPE, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)));
            EXPECT_EQ(escort().m_stPlayerList.size(), convoys);
            EXPECT_EQ(escort().m_stEnemyList.size(), enemies);
        }
    }
}


// Convoys whose move ended, that no node can carry, that came with no time left or twice: what the
// remaining-time refreshes and the walks of the map leave of them, reply by reply.
TEST_F(ProvisionsEscortTest, ConvoysLeaveTheListAtTheRefreshAfterTheirNodeLeftTheMap) {
    run([] { VanFood_OpenVanFoodWnd(); });
    status(0, 3, 0);
    // The last two values are the robs suffered and the seconds left: convoy 20 arrives after 3
    // seconds, while 21 outlasts the test.
    convoyPart(4, {{20, 2, 0, 3}, {21, 2, 0, 100}});
    tick(3.05);
    EXPECT_FALSE(convoyNode(20)) << "the convoy arrived";
    EXPECT_EQ(ids(escort().m_stPlayerList.records()), (std::vector<uint32_t>{20, 21})) << "its record waits for the next refresh";
    convoyPart(4, {{22}});
    ASSERT_TRUE(convoyNode(20)) << "a part draws every listed convoy that is not on the map";
    ASSERT_TRUE(convoyNode(20)->getMove());
    EXPECT_DOUBLE_EQ(convoyNode(20)->getMove()->seconds, 1) << "with the time its count-down showed at its move's end";
    EXPECT_TRUE(convoyNode(22));
    // An empty end part adds nothing but closes the list, which is what makes the part with convoy
    // 26 at the end start a new one.
    convoyPart(5, {});
    EXPECT_EQ(ids(escort().m_stPlayerList.records()), (std::vector<uint32_t>{20, 21, 22}));
    // The second run of convoy 20 lasted 1 second and is over now, yet its record stays until a
    // reply triggers the refresh.
    tick(1.05);
    EXPECT_EQ(ids(escort().m_stPlayerList.records()), (std::vector<uint32_t>{20, 21, 22}));
    reply(_MSG_ESCORTTYPE, BodyBuilder().u16(8).u32(21).u32(1));
    EXPECT_EQ(ids(escort().m_stPlayerList.records()), (std::vector<uint32_t>{21, 22})) << "the refresh before the update drops it";
    // With 20 gone, 21 has moved to position 0; 1 rob left of 2 is stored as 1 suffered.
    EXPECT_EQ(escort().m_stPlayerList[0].nSupLootTimes, 1);
    const auto added = [this](const std::vector<Convoy>& list) {
        BodyBuilder b;
        b.u16(6);
        reply(_MSG_ESCORTTYPE, convoys(b, list));
    };
    // 3000000000 is above 2147483647, the largest signed 32-bit tag, so no node can carry that id.
    // Convoy 24 gets a node but has 0 seconds, so its record goes at once and its node at the next
    // tick.
    added({{3000000000u}, {24, 2, 0, 0}, {25}});
    EXPECT_EQ(ids(escort().m_stPlayerList.records()), (std::vector<uint32_t>{21, 22, 25})) << "no node for the first, no time for the second";
    EXPECT_TRUE(convoyNode(24));
    tick(0.05);
    EXPECT_FALSE(convoyNode(24));
    added({{25, 3}});
    EXPECT_EQ(ids(escort().m_stPlayerList.records()), (std::vector<uint32_t>{21, 22, 25, 25})) << "a convoy drawn once, listed twice";
    reply(_MSG_ESCORTTYPE, BodyBuilder().u16(7).u32(25));
    EXPECT_EQ(ids(escort().m_stPlayerList.records()), (std::vector<uint32_t>{21, 22})) << "its second record goes with its node";
    EXPECT_FALSE(convoyNode(25));
    convoyPart(4, {{26}});
    EXPECT_EQ(ids(escort().m_stPlayerList.records()), std::vector<uint32_t>{26}) << "a part after an end part starts anew";
    EXPECT_TRUE(convoyNode(21)) << "the nodes of the list before stay";
}

// A convoy whose run has ended leaves the list at the next refresh; the convoys of the parts after
// it are drawn all the same, each in its place.
TEST_F(ProvisionsEscortTest, AConvoyAfterAnotherWhoseRunEndedIsDrawn) {
    run([] { VanFood_OpenVanFoodWnd(); });
    status(0, 3, 0);
    convoyPart(4, {{20, 2, 0, 3}, {21, 2, 0, 100}});
    tick(3.05);
    reply(_MSG_ESCORTTYPE, BodyBuilder().u16(8).u32(21).u32(1));
    ASSERT_EQ(ids(escort().m_stPlayerList.records()), std::vector<uint32_t>{21}) << "the refresh took the arrived convoy out";
    // Dropping 20 moves 21 from position 1 to 0. A walk that remembered having drawn two records
    // by index would take 22, now at position 1, for drawn and skip it.
    convoyPart(4, {{22}});
    convoyPart(4, {{23}});
    EXPECT_EQ(ids(escort().m_stPlayerList.records()), (std::vector<uint32_t>{21, 22, 23}));
    EXPECT_TRUE(convoyNode(22));
    EXPECT_TRUE(convoyNode(23));
    EXPECT_FALSE(convoyNode(20));
}

}  // namespace
