/*
 * Drives the ring escort module from both ends: replies go in as encoded sub-messages and button
 * presses go in by node path, and the tests then read the node tree, the module's stored state and
 * the requests sent. Most tests begin with a state reply, which opens the road window, and then
 * deliver convoy lists or an envoy choice on top of it. Convoy and friend lists merge into lists
 * held by the module, so the outcome of a reply depends on the replies before it. Expected
 * positions follow from each convoy's remaining share of its time and its place in the stored
 * list.
 */
#include "layer/escort/ring_escort.h"

#include "host/game/state.h"
#include "host/kit/action_node.h"
#include "host/kit/dialogs.h"
#include "host/kit/menu_list.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/routing.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/tips.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Tests fill this by position, so {61} is a grade 2 convoy of a level 40 owner with half its time
// left, and {42, 6, 100, 50, 60} changes the grade to 6 and the level to 60. A field inserted
// before the end would silently shift the meaning of those lists.
struct Ring {
    uint32_t id;
    uint32_t grade = 2;
    uint32_t total = 100, left = 50;
    uint32_t level = 40;
    std::string name = "R";
    uint32_t taken = 0;
};

// Node paths are tags joined by dashes, from the window inwards: "5702-11-111" is the button
// inside label 11 of window 5702. The helpers that build bodies write the fields in the order and
// widths the module reads, so a change of the wire format has to be made here too.
class RingEscortTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "RingEscort"});
        // The tests pass 70 as the own id in their convoy lists, and the level filter's limits are
        // worked out from level 40. Changing either value changes the expected results.
        host.hero().setID(70);
        host.hero().setLevel(40);
        host.traceLog().clear();
    }
    // Dereferences the loaded module, so it may be called only after SetUp has loaded it.
    RingEscort& ring() { return *layerModule<RingEscort>(); }
    void unlock(uint32_t type) { host.mapLayer()->setUnlocked(type, true); }

    // The own state: escorts, helps, interceptions left, call-out, cool-down and own escort times.
    void state(uint32_t escorts, uint32_t call = 0, uint32_t take = 0, uint32_t own = 0, uint32_t takes = 3) {
        // Helps left are fixed at 2. The three times are in seconds, in the order call-out,
        // interception cool-down, own escort; state(1, 2, 3, 0) therefore starts a call-out of 2 s
        // and a cool-down of 3 s, with no own escort running.
        subMessage(LuaData_USERINFO_OPEN_CONVOYRING,
                   BodyBuilder().u8(escorts).u8(2).u8(takes).u32(call).str("*1called").u32(take).u32(own).str("info"));
    }
    void convoys(uint32_t own, const std::vector<Ring>& list) {
        BodyBuilder b;
        b.u32(own).u16(static_cast<uint32_t>(list.size()));
        // After the two times come the fixed money 900 and reputation 30, then the times
        // intercepted out of 3. The count written before the loop has to match the records,
        // because a short body is dropped whole.
        for (const Ring& r : list)
            b.u32(r.id).str(r.name).u16(r.level).u8(r.grade).str("Envoy").u32(r.total).u32(r.left).u32(900).u16(30).u8(r.taken).u8(3);
        subMessage(LuaData_USERINFO_TAKERING_INFO, b);
    }
    // The convoy's node lies under the road, node 14. Its button repeats the id one level deeper,
    // which is why presses use paths such as "5702-14-70-70". The result is null when no such node
    // stands.
    std::shared_ptr<ActionNode> convoy(uint32_t id) { return ZUTypeCast::as<ActionNode>(node("5702-14-" + std::to_string(id))); }
    std::vector<uint32_t> storedIds() {
        std::vector<uint32_t> ids;
        for (const auto& c : ring().m_interceptInfos.records()) ids.push_back(c.idUser);
        return ids;
    }
    // Needs a convoy that already has its node, since the result of the lookup is used unchecked.
    void place(uint32_t id, double x, double y) { convoy(id)->setPosition(x, y); }
    // Gives an empty string when no tip stands, so a search for a name in it then fails as an
    // expectation and not as a crash.
    std::string tipText() {
        auto tip = ZUTypeCast::as<TipWindow>(node("888888"));
        return tip ? tip->getText() : "";
    }

    void choice(const std::string& state, uint32_t grade) {
        subMessage(LuaData_USERINFO_CONVOYRING_INFO, BodyBuilder().str(state).u8(grade).str("situation"));
    }
    void friends(const std::vector<std::pair<uint32_t, std::string>>& list) {
        BodyBuilder b;
        b.u16(static_cast<uint32_t>(list.size()));
        // Every friend gets level 30, 2 helps left and rank 5; the 2 is what the list row later
        // shows as "(2 times left)".
        for (const auto& f : list) b.u32(f.first).str(f.second).u16(30).u8(2).u32(5);
        subMessage(LuaData_USERINFO_FRIENDLIST, b);
    }
    // The seconds are written for every type, though they matter to the tests only with type 1,
    // the accepted help.
    void help(uint32_t type, const std::string& name, uint32_t seconds = 0) {
        subMessage(LuaData_USERINFO_FRIEND_HELP, BodyBuilder().u8(type).str(name).u16(seconds));
    }
    // False for a missing node as well as for a hidden one, so a negative check alone does not
    // prove that the node exists.
    bool shown(const std::string& path) {
        auto n = node(path);
        return n && n->getIsVisible();
    }
};

// The second list holds a known id and a new one: 62 keeps index 1 and takes the new name, while
// 64 goes to the end. Only the deletion message takes a convoy out, together with its node.
TEST_F(RingEscortTest, TheStateOpensTheRoadAndAListMergesInPlace) {
    state(2);
    EXPECT_EQ(stackTags(), std::vector<int>{5702});
    EXPECT_EQ(text("5702-9"), "Escorts left: 2");
    convoys(70, {{61}, {62}, {63}});
    convoys(70, {{62, 3, 100, 50, 40, "new"}, {64}});
    EXPECT_EQ(storedIds(), (std::vector<uint32_t>{61, 62, 63, 64}));
    EXPECT_EQ(ring().m_interceptInfos[1].szUserName, "new");
    convoys(70, {{64}});
    EXPECT_EQ(storedIds(), (std::vector<uint32_t>{61, 62, 63, 64})) << "a list removes nothing";
    // Times intercepted of an id not stored: nothing; of a stored one: kept.
    subMessage(LuaData_USERINFO_MEMBER_CHANGE, BodyBuilder().u32(99).u8(2));
    subMessage(LuaData_USERINFO_MEMBER_CHANGE, BodyBuilder().u32(63).u8(2));
    EXPECT_EQ(ring().m_interceptInfos[2].byTakeTimes, 2u);
    subMessage(LuaData_USERINFO_MEMBER_DEL, BodyBuilder().u32(62));
    EXPECT_EQ(storedIds(), (std::vector<uint32_t>{61, 63, 64}));
    EXPECT_EQ(node("5702-14-62"), nullptr);
}

// Many lists of one convoy on the open road: each list merges into the list held at that moment
// (a convoy sent twice in one list is stored once, with its last record), also after a convoy
// left and moved the ones behind it; and every new convoy gets its node in the lane of its place.
TEST_F(RingEscortTest, ManyOneConvoyListsMergeIntoTheListHeldAndPlaceTheNewConvoys) {
    state(1);
    // Sends 300 separate lists, so id n is stored at index n - 100; the indexes checked below rest
    // on this.
    for (uint32_t id = 100; id < 400; ++id) convoys(70, {{id}});
    convoys(70, {{150, 2, 100, 50, 40, "again"}, {400, 2, 100, 100, 40, "first"}, {400, 2, 100, 100, 40, "twice"}});
    ASSERT_EQ(ring().m_interceptInfos.size(), 301u);
    EXPECT_EQ(ring().m_interceptInfos[50].szUserName, "again") << "replaced in its place";
    EXPECT_EQ(ring().m_interceptInfos[300].idUser, 400u);
    EXPECT_EQ(ring().m_interceptInfos[300].szUserName, "twice");
    ASSERT_TRUE(convoy(400));
    // The lane comes from the index in the stored list: 300 % 3 is 0, which gives the first lane
    // at height 50. With all its time left the convoy starts at x 0.
    EXPECT_EQ(convoy(400)->getPosition(), (ZUPoint{0, 50})) << "place 301 rides in the first lane";
    subMessage(LuaData_USERINFO_MEMBER_DEL, BodyBuilder().u32(100));
    EXPECT_FALSE(convoy(100));
    convoys(70, {{101, 2, 100, 50, 40, "moved"}, {500, 2, 100, 100}, {501, 2, 100, 100}});
    // 301 convoys less the deleted one, plus 500 and 501. Convoy 101 is replaced and adds nothing.
    ASSERT_EQ(ring().m_interceptInfos.size(), 302u);
    EXPECT_EQ(ring().m_interceptInfos[0].idUser, 101u);
    EXPECT_EQ(ring().m_interceptInfos[0].szUserName, "moved");
    // Every index behind the deleted convoy has dropped by one. A lookup still using the old
    // positions would have written "moved" over 102 instead of 101.
    EXPECT_EQ(ring().m_interceptInfos[1].idUser, 102u) << "the convoy behind the one that left keeps its record";
    ASSERT_TRUE(convoy(500));
    ASSERT_TRUE(convoy(501));
    EXPECT_EQ(convoy(500)->getPosition(), (ZUPoint{0, 50})) << "place 301";
    EXPECT_EQ(convoy(501)->getPosition(), (ZUPoint{0, 100})) << "place 302";
    // Convoy 399 was at index 299 and is now at 298, so this also checks the lookup by id at the
    // far end of the shortened list.
    subMessage(LuaData_USERINFO_MEMBER_CHANGE, BodyBuilder().u32(399).u8(2));
    EXPECT_EQ(ring().m_interceptInfos[298].byTakeTimes, 2u);
}

TEST_F(RingEscortTest, TheEnvoyChoiceTheRoadAskedOpensOnlyWhileTheRoadStands) {
    // The same choice reply is delivered with the road open and again after the road was closed
    // following the request. The late answer must not bring up an envoy window with no road
    // beneath it.
    const AnswerStacks stacks = answerTwice(
        [this] {
            state(2);
            // Drops what was sent so far, so the next check sees the request of the button press
            // alone.
            takeSentNumbers();
            press("5702-3");
            EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{"1006 u16:1283"});
        },
        [this] { run([] { REMOVE_CTRL_BY_TAG(5702); }); }, [this] { choice("ready", 1); });
    EXPECT_EQ(stacks.whileOpen, (std::vector<int>{5702, 5701}));
    EXPECT_EQ(stacks.afterClose, std::vector<int>{});
}

TEST_F(RingEscortTest, ConvoysRideByTheirShareInThreeLanes) {
    state(1);
    // The start is 480 * (total - left) / total: 31 has all its time left and starts at 0, 70 has
    // none and starts at 480, and 33 has a quarter left and starts at 360. Convoy 34 has a total
    // of 0, for which that division has no result, so it is placed at 440 directly.
    convoys(70, {{31, 2, 100, 100}, {70, 2, 100, 0}, {33, 6, 100, 25}, {34, 1, 0, 0}});
    ASSERT_NE(convoy(31), nullptr);
    EXPECT_EQ(convoy(31)->getPosition(), (ZUPoint{0, 50}));
    // The ride ends at 440, not at the road's full length of 480, and lasts exactly the remaining
    // seconds.
    EXPECT_EQ(convoy(31)->getMove()->to, (ZUPoint{440, 50}));
    EXPECT_EQ(convoy(31)->getMove()->seconds, 100);
    EXPECT_EQ(convoy(70)->getPosition(), (ZUPoint{480, 100}));
    EXPECT_EQ(convoy(33)->getPosition(), (ZUPoint{360, 150}));
    // The fourth rides in the first lane; without a total time it stands at the end, unmoved.
    EXPECT_EQ(convoy(34)->getPosition(), (ZUPoint{440, 50}));
    EXPECT_FALSE(convoy(34)->getMove().has_value());
    // Own convoy img5096 (grade 2 + 6), grade 6 counts as 5.
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("5702-14-70-70")));
    EXPECT_EQ(ZUTypeCast::as<ZUButton>(node("5702-14-70-70"))->getBackgroundImage(), RES("img/img5096.png"));
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("5702-14-33-33")));
    // The picture number rises with the grade: the capped grade 5 gives 5093, and the own convoy's
    // 2 + 6 = 8 gives 5096, three further on.
    EXPECT_EQ(ZUTypeCast::as<ZUButton>(node("5702-14-33-33"))->getBackgroundImage(), RES("img/img5093.png"));
    tick(0.1);
    EXPECT_EQ(convoy(70)->getPosition(), (ZUPoint{440, 100})) << "no time left: moved at once";
}

// Tags 3 and 13 are also the envoy button and the call-out badge of the window. Because convoys
// are looked up under the road node, an owner with such an id neither loses his convoy to the
// control nor takes the control away when he is deleted.
TEST_F(RingEscortTest, OwnerIdsThatAreControlTagsGetTheirConvoysAndTheirDeletesLeaveTheControls) {
    host.resources().addVirtualFile("img/img5094.png");
    state(1, 2);  // a call-out runs: the badge 13 stands
    ASSERT_TRUE(ZUTypeCast::as<ZUImage>(node("5702-13")));
    convoys(70, {{3, 2, 100, 50, 40, "Three"}, {13, 2, 100, 100, 40, "Thirteen"}});
    ASSERT_TRUE(convoy(3));
    ASSERT_TRUE(convoy(13));
    EXPECT_EQ(convoy(3)->getPosition(), (ZUPoint{240, 50}));
    EXPECT_EQ(convoy(13)->getPosition(), (ZUPoint{0, 100}));
    press("5702-14-13-13");
    EXPECT_EQ(ring().m_lanJieId, 13u);
    EXPECT_NE(tipText().find("*6Thirteen_"), std::string::npos);
    for (auto [path, caption] : {std::pair{"888888-0", "str5045"}, {"888888-1", "str0237"}}) EXPECT_EQ(text(path), L(caption)) << path;
    subMessage(LuaData_USERINFO_MEMBER_DEL, BodyBuilder().u32(3));
    EXPECT_FALSE(convoy(3));
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("5702-3"))) << "the envoy button stays";
    // Pressing the button shows that it still works after convoy 3 was deleted, not merely that a
    // node with its tag remains.
    press("5702-3");
    EXPECT_EQ(takeSent(), Calls{"_MSG_USERINFO u16:USERINFO_CONVOYRING_INFO"});
    subMessage(LuaData_USERINFO_MEMBER_DEL, BodyBuilder().u32(13));
    EXPECT_FALSE(convoy(13));
    EXPECT_TRUE(ZUTypeCast::as<ZUImage>(node("5702-13"))) << "the badge stays";
    EXPECT_EQ(storedIds(), std::vector<uint32_t>{});
}

TEST_F(RingEscortTest, APressFindsTheConvoysWithinReach) {
    state(1);
    convoys(70, {{70}, {51, 2, 100, 50, 40, "Ann"}, {52, 2, 100, 50, 41, "Bob"}, {53}});
    // The reach of 30 is measured on each axis and includes the limit. From the own convoy at
    // (100, 50), 51 is 30 away both ways and counts, although its straight distance is about 42;
    // 52 is 31 away along x and does not. No tick runs between placing and pressing, so the rides
    // cannot shift these positions.
    place(70, 100, 50);
    place(51, 130, 80);
    place(52, 131, 50);
    place(53, 300, 50);
    press("5702-14-70-70");
    // The own convoy was the one pressed but is not a candidate, and a single candidate opens its
    // tip directly without a menu.
    EXPECT_EQ(ring().m_countList.size(), 1u);
    EXPECT_NE(tipText().find("*6Ann_"), std::string::npos);
    EXPECT_NE(tipText().find("*0str5042: 0/3_"), std::string::npos);
    EXPECT_EQ(ring().m_lanJieId, 51u);
    press("888888-0");
    EXPECT_EQ(takeSent(), Calls{"_MSG_USERINFO u16:USERINFO_RING_BATTLE u32:51"}) << "one request, the convoy's owner";
    // Two within reach: the menu, its second entry the second candidate's tip.
    place(52, 130, 20);
    press("5702-14-70-70");
    auto menu = ZUTypeCast::as<MenuList>(node(std::to_string(kMenuListTag)));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getMenuTitle(), "str5082");
    press(std::to_string(kMenuListTag) + "-1");
    EXPECT_EQ(ring().m_lanJieId, 52u);
    // Another's convoy alone is its own candidate; the own one alone gives nothing.
    press("5702-14-53-53");
    EXPECT_EQ(ring().m_lanJieId, 53u);
    place(70, 400, 150);
    // Takes away the tip left by the press on 53; otherwise the last check would find that one and
    // say nothing about the press on the own convoy.
    run([] { closeWindowById(kTipSlotTag); });
    press("5702-14-70-70");
    EXPECT_EQ(node("888888"), nullptr);
}

TEST_F(RingEscortTest, BothFiltersTwice) {
    state(1);
    // Each convoy is there for one case: 41 is the only grade 1, 42 is 20 levels above the hero,
    // 43 is 4 below and so within the range, and 44 is 4 above and so just outside it.
    convoys(70, {{41, 1}, {42, 6, 100, 50, 60}, {43, 2, 100, 50, 36}, {44, 2, 100, 50, 44}});
    press("5702-6");
    EXPECT_FALSE(shown("5702-14-41"));
    EXPECT_TRUE(shown("5702-14-42"));
    press("5702-6");
    EXPECT_TRUE(shown("5702-14-41"));
    press("5702-5");
    EXPECT_FALSE(shown("5702-14-42")) << "20 levels above";
    EXPECT_TRUE(shown("5702-14-43"));
    EXPECT_FALSE(shown("5702-14-44")) << "4 above";
    press("5702-5");
    EXPECT_TRUE(shown("5702-14-42"));
    EXPECT_TRUE(shown("5702-14-44"));
}

// The level filter keeps the owners from 3 levels above the hero (40) to 10 below him.
class RingLevelFilter : public RingEscortTest, public ::testing::WithParamInterface<std::pair<uint32_t, bool>> {};
// The values lie on both sides of each limit: 43 is kept and 44 hidden above, 30 is kept and 29
// hidden below.
TEST_P(RingLevelFilter, KeepsOwnersFromThreeAboveToTenBelow) {
    state(1);
    convoys(70, {{42, 2, 100, 50, GetParam().first}});
    press("5702-5");
    EXPECT_EQ(shown("5702-14-42"), GetParam().second);
}
INSTANTIATE_TEST_SUITE_P(OwnerLevels, RingLevelFilter,
                         ::testing::Values(std::pair{42u, true}, std::pair{43u, true}, std::pair{44u, false}, std::pair{31u, true},
                                           std::pair{30u, true}, std::pair{29u, false}));

TEST_F(RingEscortTest, CountDownsRunOnTheState) {
    unlock(UNLOCK_TYPE_EXTRA17);
    host.resources().addVirtualFile("img/img5094.png");
    // The own escort time of 0 keeps label 12 hidden, while the running call-out hides the button
    // that would start another.
    state(1, 2, 3, 0);
    EXPECT_TRUE(shown("5702-11"));
    EXPECT_FALSE(shown("5702-12"));
    EXPECT_TRUE(shown("5702-11-111"));
    EXPECT_FALSE(shown("5702-4")) << "a call-out runs";
    EXPECT_EQ(text("5702-13-2"), "str5061: 2");
    press("5702-11-111");
    EXPECT_EQ(takeSent(), Calls{"_MSG_USERINFO u16:USERINFO_SPEEDUP_CONVOY u8:0 u32:0"});
    tick(1);
    EXPECT_EQ(text("5702-11"), "str5065 2");
    tick(1);
    tick(1);
    // The cool-down of 3 reaches zero on the third tick. Its label then shows no number but stays
    // for that tick, and the next one hides it.
    EXPECT_EQ(text("5702-11"), "str5065 ");
    EXPECT_TRUE(shown("5702-11"));
    EXPECT_EQ(text("5702-13-2"), "str5061: ");
    tick(1);
    EXPECT_FALSE(shown("5702-11"));
    EXPECT_FALSE(shown("5702-13"));
}

TEST_F(RingEscortTest, EveryCloseSendsTheClosing) {
    // The first round closes an empty road and the second one with a convoy. Reopening also shows
    // that the first close left nothing behind that stops a new state from opening the window.
    for (int i = 0; i < 2; ++i) {
        state(1);
        if (i == 1) convoys(70, {{61}});
        press("5702-7");
        tick(0.1);
        EXPECT_EQ(stackTags(), std::vector<int>{});
        // Taking the requests empties the record, so a second closing message in either round
        // would show up here.
        EXPECT_EQ(takeSent(), Calls{"_MSG_USERINFO u16:USERINFO_CLOSE_CONVOY"});
        EXPECT_TRUE(ring().m_interceptInfos.empty());
        // The timer belongs to the window and must stop with it, or a later tick would work on
        // labels that are gone.
        EXPECT_FALSE(ring().m_countDowns.running());
    }
}

// Each cut body, while the road holds convoys 0 and 61 and the envoy window stands with its friend
// list: nothing on screen changes and nothing is stored (a convoy 0 is what a cut deletion would
// read, were it read).
TEST_F(RingEscortTest, CutBodiesChangeNothing) {
    subMessage(LuaData_USERINFO_OPEN_CONVOYRING, BodyBuilder().u8(1).u8(2).u8(3).u32(0));
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "a cut state opens no road";
    unlock(UNLOCK_TYPE_EXTRA18);
    state(1);
    // Convoy 61 starts with 1 interception, so a cut change message read as 0 would be noticed.
    convoys(70, {{0}, {61, 2, 100, 50, 40, "R", 1}});
    press("5702-3");
    choice("Old", 2);
    friends({{21, "Ann"}});
    ASSERT_EQ(stackTags(), (std::vector<int>{5702, 5701}));
    ASSERT_TRUE(node("5701-6002"));
    EXPECT_EQ(text("5701-6002-2"), "str5050") << "the friend picker's title";
    for (auto [path, caption] : {std::pair{"5701-7", "str5050"}, {"5701-8", "str0287"}}) EXPECT_EQ(text(path), caption) << path;
    // Drops the requests caused by the setup, so the empty result expected after each case speaks
    // for that case alone.
    takeSent();
    // The first case holds one complete convoy before the cut, and even that one must not be
    // stored: a list is taken whole or not at all. In the fourth the id 61 is complete and only
    // the count of interceptions is missing.
    const struct {
        const char* what;
        uint32_t id;
        BodyBuilder body;
    } cases[] = {
        {"a convoy list whose second convoy is cut", LuaData_USERINFO_TAKERING_INFO,
         BodyBuilder().u32(7).u16(2).u32(1).str("A").u16(1).u8(2).str("E").u32(1).u32(1).u32(1).u16(1).u8(0).u8(1)},
        {"a convoy list cut in its first convoy", LuaData_USERINFO_TAKERING_INFO, BodyBuilder().u32(7).u16(1).u32(1).str("A")},
        {"a deletion cut in its id", LuaData_USERINFO_MEMBER_DEL, BodyBuilder().u16(61)},
        {"times intercepted cut", LuaData_USERINFO_MEMBER_CHANGE, BodyBuilder().u32(61)},
        {"a friend list cut in its friend", LuaData_USERINFO_FRIENDLIST, BodyBuilder().u16(1).u32(22)},
        {"an envoy choice cut in its grade", LuaData_USERINFO_CONVOYRING_INFO, BodyBuilder().str("New")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Compares the whole node tree before and after, which also catches changes no single
        // check names, such as a toggled friend pop-up.
        const std::string screen = dump();
        subMessage(c.id, c.body);
        EXPECT_EQ(dump(), screen);
        EXPECT_EQ(storedIds(), (std::vector<uint32_t>{0, 61}));
        EXPECT_EQ(ring().m_interceptInfos[1].byTakeTimes, 1u);
        EXPECT_EQ(ring().m_frendList.size(), 1u);
        EXPECT_EQ(takeSent(), Calls{});
    }
}

TEST_F(RingEscortTest, TheEnvoyWindowMarksItsGradeAndHidesTheCallOutFor5And6) {
    unlock(UNLOCK_TYPE_EXTRA18);
    state(1);
    press("5702-3");
    EXPECT_EQ(takeSent(), Calls{"_MSG_USERINFO u16:USERINFO_CONVOYRING_INFO"});
    // Grade g belongs to button 11 + g, so grade 2 marks 13. Marked pictures run from 5084 for
    // grade 1 and unmarked ones from 5105, hence 5085 on button 13 and 5105 on button 12.
    choice("Old", 2);
    EXPECT_EQ(stackTags(), (std::vector<int>{5702, 5701}));
    EXPECT_TRUE(shown("5701-17"));
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("5701-13")));
    EXPECT_EQ(ZUTypeCast::as<ZUButton>(node("5701-13"))->getBackgroundImage(), RES("img/img5085.png"));
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("5701-12")));
    EXPECT_EQ(ZUTypeCast::as<ZUButton>(node("5701-12"))->getBackgroundImage(), RES("img/img5105.png"));
    // Grade 6 has no button of its own and marks the fifth, 16. Button 13 must go back to its
    // unmarked picture, as one grade is marked at a time.
    choice("Best", 6);
    EXPECT_FALSE(shown("5701-17"));
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("5701-16")));
    EXPECT_EQ(ZUTypeCast::as<ZUButton>(node("5701-16"))->getBackgroundImage(), RES("img/img5088.png"));
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("5701-13")));
    EXPECT_EQ(ZUTypeCast::as<ZUButton>(node("5701-13"))->getBackgroundImage(), RES("img/img5106.png"));
    choice("Low", 1);
    EXPECT_FALSE(shown("5701-17")) << "a refresh never shows it again";
    EXPECT_FALSE(shown("5701-9")) << "encouragement gate closed";
    subMessage(LuaData_USERINFO_ENCOURAGE, BodyBuilder().str("go"));
    // The second text has to replace the first: the node shows the caption followed by "again",
    // and the window holds one child with tag 20, not two stacked ones.
    subMessage(LuaData_USERINFO_ENCOURAGE, BodyBuilder().str("again"));
    ASSERT_TRUE(ZUTypeCast::as<ParsedNode>(node("5701-20")));
    EXPECT_EQ(ZUTypeCast::as<ParsedNode>(node("5701-20"))->getText(), "str5040again");
    ASSERT_TRUE(node("5701"));
    EXPECT_EQ(titlePicture(5701), "img/titile39.png") << "the window's title";
    EXPECT_EQ(node("5701")->getChildrenByTag(20).size(), 1u);
    // A grade-5 window from the start hides 17 too.
    subMessage(LuaData_USERINFO_START_RING);
    tick(0.1);
    EXPECT_EQ(stackTags(), std::vector<int>{5702});
    choice("Five", 5);
    EXPECT_FALSE(shown("5701-17"));
}

TEST_F(RingEscortTest, FriendsAreToggledPickedAndInvited) {
    state(1);
    choice("Old", 2);
    press("5701-8");
    EXPECT_EQ(takeSent(), Calls{}) << "no friend picked";
    press("5701-7");
    EXPECT_EQ(takeSent(), Calls{"_MSG_USERINFO u16:USERINFO_FRIENDLIST"});
    friends({{21, "Ann"}, {22, "Bob"}});
    ASSERT_NE(node("5701-6002"), nullptr);
    // This reply closes the pop-up but is still merged, so Cid appears when the empty reply after
    // it opens the pop-up again with three rows.
    friends({{23, "Cid"}});
    EXPECT_EQ(node("5701-6002"), nullptr) << "each reply toggles it";
    friends({});
    auto list = ZUTypeCast::as<ZUListBox>(node("5701-6002-1"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->itemCount(), 3) << "merged, nothing removed";
    EXPECT_EQ(text("5701-6002-1-22-2"), "Bob (2 times left)");
    // The row is tagged with the friend's id and its button repeats that id. Picking closes the
    // pop-up and puts the name on button 7.
    press("5701-6002-1-22-22");
    EXPECT_EQ(node("5701-6002"), nullptr);
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("5701-7")));
    EXPECT_EQ(ZUTypeCast::as<ZUButton>(node("5701-7"))->getTitle(), "Bob");
    press("5701-8");
    EXPECT_EQ(takeSent(), Calls{"_MSG_USERINFO u16:USERINFO_FRIEND_HELP u8:0 u32:22"});
    help(0, "Bob");
    EXPECT_TRUE(shown("5701-2-1"));
    EXPECT_FALSE(shown("5701-2-2"));
    EXPECT_FALSE(shown("5701-7"));
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("5701-8")));
    EXPECT_EQ(ZUTypeCast::as<ZUButton>(node("5701-8"))->getTitle(), "str0117");
    // Button 8 now withdraws, as the waiting state changed its meaning. The picked friend outlives
    // that change, so the withdrawal names the same id 22.
    press("5701-8");
    EXPECT_EQ(takeSent(), Calls{"_MSG_USERINFO u16:USERINFO_FRIEND_HELP u8:2 u32:22"});
    // Any type other than 0 and 1 means that no invitation is pending, which brings the friend
    // button back and turns button 8 to inviting again.
    help(2, "");
    EXPECT_FALSE(shown("5701-2-1"));
    EXPECT_TRUE(shown("5701-7"));
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("5701-8")));
    EXPECT_EQ(ZUTypeCast::as<ZUButton>(node("5701-8"))->getTitle(), "str0287");
}

// The friend list merges into the list held: a friend sent twice in one reply is kept once with
// the last record, and a list begun again after the window closed knows only its own friends.
TEST_F(RingEscortTest, FriendListsMergeIntoTheListHeldSinceTheWindowOpened) {
    state(1);
    choice("Old", 2);
    const auto stored = [this] {
        std::vector<std::string> out;
        for (const auto& f : ring().m_frendList.records()) out.push_back(std::to_string(f.idUser) + " " + f.szName);
        return out;
    };
    friends({{21, "Ann"}, {22, "Bob"}, {21, "Ann2"}});
    // Ann keeps the place of her first record but has the name of her last.
    EXPECT_EQ(stored(), (std::vector<std::string>{"21 Ann2", "22 Bob"}));
    subMessage(LuaData_USERINFO_START_RING, {});
    ASSERT_EQ(node("5701"), nullptr);
    EXPECT_EQ(stored(), std::vector<std::string>{});
    choice("Old", 2);
    friends({{30, "X"}, {31, "Y"}});
    // Friend 22 stood at index 1 before the window closed, where 31 stands now. A position
    // remembered from the old list would overwrite 31; the right result adds 22 at the end.
    friends({{22, "Cid"}, {31, "Y2"}});
    EXPECT_EQ(stored(), (std::vector<std::string>{"30 X", "31 Y2", "22 Cid"}));
}

TEST_F(RingEscortTest, AnAcceptedHelpCountsDownAndStopsAtZero) {
    state(1);
    choice("Old", 2);
    help(1, "Ann", 3);
    EXPECT_EQ(text("5701-2-1"), "Ann is helping you");
    EXPECT_EQ(text("5701-2-2"), "Help ends in 3 s");
    EXPECT_FALSE(shown("5701-7"));
    EXPECT_FALSE(shown("5701-8"));
    for (const char* want : {"Help ends in 2 s", "Help ends in 1 s", "Help ends in 0 s"}) {
        tick(1);
        EXPECT_EQ(text("5701-2-2"), want);
    }
    // One more tick after zero stops the timer and leaves the text at 0 instead of counting below
    // it.
    tick(1);
    EXPECT_FALSE(ring().m_helpTimer.running());
    EXPECT_EQ(text("5701-2-2"), "Help ends in 0 s");
    // Starts a fresh count-down of 5 s, so that the close which follows meets a running timer.
    help(1, "Ann", 5);
    run([this] { ring().m_choiceWnd.close(); });
    tick(0.1);
    EXPECT_FALSE(ring().m_helpTimer.running()) << "the close stops the count-down";
    // Nothing was taken earlier in this test, so this covers its whole course. Unlike the road,
    // the envoy window has no closing message.
    EXPECT_EQ(takeSent(), Calls{}) << "closing the envoy window sends nothing";
}

}  // namespace
