// The coin window as the player and the server use it: opening under the three gates, the
// cornucopia's touches and light effect, and the gold-touch mine with its countdown.
#include "layer/lottery/cornucopia.h"

#include "host/game/state.h"
#include "host/net/routing.h"
#include "host/sys/text.h"
#include "layer/framework/commands.h"
#include "layer/lottery/lottery.h"
#include "tests/support/harness.h"
#include "tests/support/operating_events.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// The fields stand in the order in which members() writes one entry of reply 73, so a list reads
// as the bytes do.
struct Member {
    uint32_t type, face, id;
    std::string name;
};

// Drives the module from outside: run and press act as the player, subMessage and feed as the
// server. The checks read the node tree by tag path and the requests sent.
class CornucopiaTest : public LayerTest {
protected:
    void SetUp() override {
        // The hero's id 500 marks the hero's own entry in the member lists below. Level 40 with no
        // VIP level set lies under both limits of the harvest button, so a test that needs it
        // raises one of them.
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "cornucopia"});
        host.hero().setID(500);
        host.hero().setLevel(40);
        host.text().set("str9000", "Left:");
        // A text that is not set here reads back as its own key, which is why captions are
        // compared with keys such as str3411.
        host.text().set("str9259", "%d gold");
        host.text().set("str9260", "%d coins");
        host.text().set("str9261", "%d coins VIP%d x%d");
    }
    // Adds unlocks and takes none back; a test that loops over cases has to lock the types again
    // itself.
    void unlock(std::initializer_list<uint32_t> types) {
        for (uint32_t t : types) host.mapLayerState().setUnlocked(t, true);
    }
    // Reading the sent requests also empties them, so the opening's own requests do not mix with
    // those a test checks next.
    void open() {
        run([] { cornucopia_ClickBtn(); });
        sentNumbers();
    }
    // The touch information has no flag or count in front: u16 touches left, u32 cost, u32 coins.
    // A different width would shift the values after it.
    void info(uint32_t num, uint32_t cost, uint32_t award) {
        BodyBuilder b;
        b.u16(num).u32(cost).u32(award);
        subMessage(3301, b);
    }
    // The second value is what the module keeps as m_ntime, the mines left.
    void mineInfo(uint32_t flag, uint32_t ntime, uint32_t award) {
        BodyBuilder b;
        b.u8(flag).u16(ntime).u32(award);
        feed(76, b);
    }
    // The count is taken from the list itself, so this helper cannot build a cut reply; tests that
    // need one write the body by hand.
    void members(const std::vector<Member>& list, uint32_t openType = 0) {
        BodyBuilder b;
        b.u16(static_cast<uint32_t>(list.size())).u8(openType);
        for (const Member& m : list) b.u8(m.type).u32(m.face).u32(m.id).str(m.name);
        feed(73, b);
    }
    // The sub action goes beside the stream, not in it: the body starts with the reply's first
    // field. The bytes live in a local variable so that they last through the run.
    void feed(uint32_t sub, const BodyBuilder& b) {
        auto bytes = b.bytes();
        run([&] {
            ZUDataTransStream s(1706, bytes);
            cornucopia_mine(sub, &s);
        });
    }
    CornucopiaModule& corn() { return *layerModule<CornucopiaModule>(); }
    // False for a hidden node and for an absent one alike. Where the difference matters, the tests
    // ask node() as well.
    bool visible(const std::string& path) {
        auto n = node(path);
        return n && n->getIsVisible();
    }
};

// The mine information is asked in each case, locked or not, while the request with 9 goes out
// only once type 9 is unlocked, and goes first. Unlocking 9 alone clears the middle overlay and
// leaves the outer two.
TEST_F(CornucopiaTest, OpeningFollowsTheThreeGates) {
    struct Case {
        std::initializer_list<uint32_t> open;
        Texts sent;
        bool leftLock, middleLock, rightLock;
    } cases[] = {
        {{}, {"1706 u16:76"}, true, true, true},
        {{9}, {"1006 u16:1001 u16:9", "1706 u16:76"}, true, false, true},
        {{7, 9, 10}, {"1006 u16:1001 u16:9", "1706 u16:76"}, false, false, false},
    };
    for (const Case& c : cases) {
        // The host keeps its unlocks from one case to the next, so each case starts by locking the
        // three types.
        for (uint32_t t : {7u, 9u, 10u}) host.mapLayerState().setUnlocked(t, false);
        unlock(c.open);
        run([] { cornucopia_ClickBtn(); });
        EXPECT_EQ(sentNumbers(), c.sent);
        EXPECT_EQ(static_cast<bool>(node("9002-10022-1010")), c.leftLock);
        EXPECT_EQ(static_cast<bool>(node("9002-10013-1010")), c.middleLock);
        EXPECT_EQ(static_cast<bool>(node("9002-10015-1010")), c.rightLock);
        EXPECT_EQ(visible("9002-10013-10009"), !c.middleLock);
        EXPECT_EQ(visible("9002-10015-10010"), !c.rightLock);
        EXPECT_FALSE(visible("9002-10015-10028"));
        run([] { cornucopia_ClickBtn(); });
        EXPECT_TRUE(sentNumbers().empty()) << "opening while open sends nothing";
        // The window has to close here, or the next case would meet an open window and send
        // nothing.
        press("9002-10023");
        EXPECT_FALSE(node("9002"));
    }
}

// With all three types locked this entry still shows no overlay and leaves the one-touch button
// visible. The type 9 request keeps its gate; the mine request is absent in both cases.
TEST_F(CornucopiaTest, TheSecondEntryAsksNoMineAndLocksNothing) {
    struct Case {
        std::initializer_list<uint32_t> open;
        Texts sent;
    } cases[] = {
        {{}, {}},
        {{9}, {"1006 u16:1001 u16:9"}},
    };
    for (const Case& c : cases) {
        for (uint32_t t : {7u, 9u, 10u}) host.mapLayerState().setUnlocked(t, false);
        unlock(c.open);
        run([] { cornucopia_ClickBtn2(); });
        EXPECT_EQ(sentNumbers(), c.sent);
        ASSERT_TRUE(node("9002"));
        EXPECT_FALSE(node("9002-10022-1010"));
        EXPECT_FALSE(node("9002-10013-1010"));
        EXPECT_FALSE(node("9002-10015-1010"));
        EXPECT_TRUE(visible("9002-10013-10009"));
        EXPECT_EQ(text("9002-10013-10009"), "str3411") << "the one-touch button's title";
        run([] { cornucopia_ClickBtn2(); });
        run([] { cornucopia_ClickBtn(); });
        EXPECT_TRUE(sentNumbers().empty()) << "opening while open sends nothing";
        press("9002-10023");
        EXPECT_FALSE(node("9002"));
    }
}

TEST_F(CornucopiaTest, TouchInformationLabelsAndGold) {
    unlock({7, 9, 10});
    // The gold equals the cost sent below, the lowest amount with which a touch still goes out.
    host.hero().heroInfo().dwEMoney = 50;
    open();
    info(3, 50, 12345);
    EXPECT_EQ(text("9002-10013-10005"), "Left:3");
    EXPECT_EQ(text("9002-10013-12216"), "50 gold");
    EXPECT_EQ(text("9002-10013-10016"), "12345 coins");
    press("9002-10013-10009");
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:1101 u8:2"}) << "gold equal to the cost";
    press("9002-10013-10101");
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:1101 u8:3"});
    // A VIP level switches the coins label to the longer format str9261, filled here with 100, 3
    // and 3.
    host.hero().setVipLev(3);
    // The gold is 49 against a cost of 50 when the information arrives, and 500 before the press.
    // The press is still refused with str5151, because the choice was made on arrival.
    host.hero().heroInfo().dwEMoney = 49;
    info(3, 50, 100);
    EXPECT_EQ(text("9002-10013-10016"), "100 coins VIP3 x3");
    host.hero().heroInfo().dwEMoney = 500;
    press("9002-10013-10009");
    EXPECT_TRUE(sentNumbers().empty()) << "the gold of the last information decides";
    EXPECT_EQ(text("888889"), "str5151");
}

TEST_F(CornucopiaTest, CutInformationChangesNothingAndLightEffectOpensTheWindow) {
    unlock({9});
    open();
    // The last u32, the coins, is missing. The count 3 was readable, yet its label must keep the
    // blank it was built with.
    BodyBuilder cut;
    cut.u16(3).u32(50);
    subMessage(3301, cut);
    EXPECT_EQ(text("9002-10013-10005"), " ");
    press("9002-10023");
    // Types 7 and 10 are still locked, so the absence of an overlay shows that the effect does not
    // open the window the way the first entry does.
    subMessage(3302);
    EXPECT_TRUE(node("9002")) << "the effect opens the window";
    EXPECT_FALSE(node("9002-10022-1010")) << "no overlays";
}

TEST_F(CornucopiaTest, TheEventLabelOnceAndTheLightEffectWithTheWindowClosed) {
    loadModules({"ActivityAll"});
    unlock({9});
    host.text().set("str5158", "event");
    subMessage(LuaData_USERINFO_OPERATING_ACTIVITIES, operatingEvent(10009, 9));
    open();
    info(3, 50, 100);
    info(2, 50, 100);
    int labels = 0;
    ASSERT_TRUE(node("9002-10013"));
    // A lookup by path would find one label even if the second information had added another, so
    // the children with tag 12000 are counted.
    for (const auto& c : node("9002-10013")->getChildren()) labels += c->getTag() == 12000;
    EXPECT_EQ(labels, 1);
    EXPECT_EQ(text("9002-10013-12000"), "event");
    press("9002-10023");
    ASSERT_FALSE(node("9002"));
    subMessage(3302);
    EXPECT_TRUE(node("9002-10013-10014-200")) << "the light plays on the reopened window";
    EXPECT_FALSE(node("9002-10013-12000")) << "a new window, no label before its information";
}

TEST_F(CornucopiaTest, MineInformationAndOpenRequest) {
    unlock({7, 9, 10});
    host.hero().heroInfo().dwEMoney = 20;
    open();
    // With 0 mines left the open request still goes out, but the button keeps its tag 10010. With
    // 2 left and VIP level 1, the same press gives it tag 2 and a new caption.
    mineInfo(0, 0, 900);
    EXPECT_EQ(text("9002-10015-10008"), "Left:0");
    EXPECT_EQ(text("9002-10015-12217"), "20 gold");
    press("9002-10015-10010");
    EXPECT_EQ(sentNumbers(), Texts{"1706 u16:34"});
    EXPECT_TRUE(node("9002-10015-10010")) << "no mines left: stays in open mode";
    host.hero().setVipLev(1);
    mineInfo(1, 2, 900);
    press("9002-10015-10010");
    EXPECT_EQ(sentNumbers(), Texts{"1706 u16:34"});
    EXPECT_TRUE(node("9002-10015-2"));
    EXPECT_EQ(text("9002-10015-2"), "str3409") << "mines left: the button mines";
    // The body ends after the u16, so the 9 must not reach m_ntime, which stays at the 2 of the
    // last whole reply.
    BodyBuilder cut;
    cut.u8(1).u16(9);
    feed(76, cut);
    EXPECT_EQ(corn().m_ntime, 2) << "a cut mine information changes nothing";
}

// The hero is the first entry, so the hero owns the mine. Without a VIP level five members allow
// an immediate harvest (u16 0), while four leave a button that shows str5148 and sends nothing.
TEST_F(CornucopiaTest, OwnerListsByVipAndCount) {
    unlock({7, 9, 10});
    host.hero().heroInfo().dwEMoney = 100;
    open();
    std::vector<Member> five{{1, 1, 500, "Me"}, {0, 2, 2, "B"}, {0, 3, 3, "C"}, {0, 4, 4, "D"}, {0, 5, 5, "E"}};
    members(five);
    EXPECT_EQ(text("9002-10015-2"), "str3413");
    const std::pair<const char*, const char*> captions[] = {
        {"9002-10013-10101", "str3412"}, {"9002-10015-10024", "str5149"}, {"9002-10015-10017", "str5152"},
        {"9002-10015-10026", "str3061"}, {"9002-10015-10099", "str0500"}};
    for (const auto& [path, caption] : captions) EXPECT_EQ(text(path), caption) << path;
    press("9002-10015-2");
    EXPECT_EQ(sentNumbers(), Texts{"1706 u16:39 u16:0"});
    // Seats carry tags from 100 in list order, so 100 is the owner and 101 the second member.
    EXPECT_FALSE(node("9002-10015-100")) << "the harvest removes the seats";
    members({{1, 1, 500, "Me"}, {0, 0, 2, "B"}, {0, 6, 3, "C"}, {0, 2, 4, "D"}});
    EXPECT_EQ(text("9002-10015-2"), "str3414");
    EXPECT_TRUE(node("9002-10015-101"));
    press("9002-10015-2");
    EXPECT_TRUE(sentNumbers().empty());
    EXPECT_EQ(text("888889"), "str5148");
    press("9002-10015-101");  // profession 0: no handler, nothing happens
    EXPECT_TRUE(sentNumbers().empty());
}

// Two members would be too few without VIP, so the countdown here comes from level 6 alone. Ticks
// 1 to 5 show the counter and send nothing; tick 6 sends the harvest with u8 1 and hides it.
TEST_F(CornucopiaTest, CountdownHarvestAtTickSixAndAfterward) {
    unlock({7, 9, 10});
    host.hero().setVipLev(6);
    open();
    members({{1, 1, 500, "Me"}, {0, 2, 2, "B"}});
    press("9002-10015-2");
    for (int i = 1; i <= 5; ++i) {
        tick(1.0);
        EXPECT_TRUE(visible("9002-10015-10028")) << i;
        EXPECT_TRUE(sentNumbers().empty());
    }
    EXPECT_EQ(corn().m_second, 5);
    tick(1.0);
    EXPECT_EQ(sentNumbers(), Texts{"1706 u16:39 u8:1"});
    EXPECT_FALSE(visible("9002-10015-10028"));
    // A new owner list starts a new round: the next harvest sends again.
    host.hero().setVipLev(2);
    members({{1, 1, 500, "Me"}, {0, 2, 2, "B"}, {0, 2, 3, "C"}, {0, 2, 4, "D"}, {0, 2, 5, "E"}});
    press("9002-10015-2");
    EXPECT_EQ(sentNumbers(), Texts{"1706 u16:39 u16:0"});
}

// From VIP level 6 the owner's button counts down to the harvest whatever the seats; below it two
// members leave the button to the call for more.
class CornucopiaByVip : public CornucopiaTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};
// One list of two members for all levels, so the level alone decides. A single step of 6.0 seconds
// is enough to reach the harvest; at level 5 it must pass without a request.
TEST_P(CornucopiaByVip, TheCountDownFromVipSix) {
    unlock({7, 9, 10});
    host.hero().setVipLev(GetParam().first);
    open();
    members({{1, 1, 500, "Me"}, {0, 2, 2, "B"}});
    EXPECT_EQ(text("9002-10015-2"), GetParam().second ? "str3413" : "str3414");
    press("9002-10015-2");
    EXPECT_TRUE(sentNumbers().empty());
    EXPECT_EQ(text("888889"), GetParam().second ? "" : "str5148");
    tick(6.0);
    EXPECT_EQ(sentNumbers(), GetParam().second ? Texts{"1706 u16:39 u8:1"} : Texts{});
}
// The levels on both sides of the limit, and one above it.
INSTANTIATE_TEST_SUITE_P(Vips, CornucopiaByVip, ::testing::Values(std::pair{5, false}, std::pair{6, true}, std::pair{7, true}));

// With mines left the open request turns the button into the harvest from VIP level 1 or level 60.
class CornucopiaHarvest : public CornucopiaTest, public ::testing::WithParamInterface<std::tuple<int, int, bool>> {};
// The open request is sent in all cases; what differs is whether the button then appears under the
// harvest's tag 2.
TEST_P(CornucopiaHarvest, TheHarvestButtonFromVipOneOrLevelSixty) {
    const auto [level, vip, harvest] = GetParam();
    unlock({7, 9, 10});
    host.hero().heroInfo().dwEMoney = 20;
    host.hero().setLevel(level);
    host.hero().setVipLev(vip);
    open();
    mineInfo(1, 2, 900);
    press("9002-10015-10010");
    EXPECT_EQ(sentNumbers(), Texts{"1706 u16:34"});
    EXPECT_EQ(static_cast<bool>(node("9002-10015-2")), harvest);
}
// Level 59 and 60 at VIP 0 test the level limit, and level 40 with VIP 1 shows that either
// condition is enough alone.
INSTANTIATE_TEST_SUITE_P(LevelsAndVips, CornucopiaHarvest,
                         ::testing::Values(std::tuple{40, 0, false}, std::tuple{59, 0, false}, std::tuple{60, 0, true},
                                           std::tuple{61, 0, true}, std::tuple{40, 1, true}, std::tuple{40, 2, true}));

TEST_F(CornucopiaTest, CloseMidCountdownSendsNothing) {
    unlock({7, 9, 10});
    host.hero().setVipLev(6);
    open();
    members({{1, 1, 500, "Me"}});
    // Counted after the list and before the press, so the one added entry can only be the
    // countdown.
    const size_t idle = host.scheduler().entryCount();
    press("9002-10015-2");
    tick(2.0);
    ASSERT_EQ(host.scheduler().entryCount(), idle + 1) << "the countdown";
    press("9002-10023");
    EXPECT_EQ(host.scheduler().entryCount(), idle) << "gone with the window";
    tick(10.0);
    EXPECT_TRUE(sentNumbers().empty());
    // The module outlives its window, so the counter has to be set back for the next countdown.
    EXPECT_EQ(corn().m_second, 0);
}

TEST_F(CornucopiaTest, CalledPlayerAndCloseReplyAndCutLists) {
    unlock({7, 9, 10});
    members({{1, 1, 7, "Owner"}}, 0);
    EXPECT_FALSE(node("9002")) << "open type 0 while closed";
    EXPECT_TRUE(corn().m_Info.empty());
    // The body announces two members and breaks off after the second one's kind. Neither the whole
    // first entry nor the window may appear.
    BodyBuilder cut;
    cut.u16(2).u8(1).u8(1).u32(1).u32(7).str("Owner").u8(0);
    feed(73, cut);
    EXPECT_FALSE(node("9002")) << "a cut list opens nothing";
    // The owner is 7 and the hero comes second, so this is the called player's view: 10099 shows
    // and the open button is hidden. All six entries are kept, but seats exist for five, tags 100
    // to 104.
    std::vector<Member> six{{1, 1, 7, "O"}, {0, 2, 500, "Me"}, {0, 2, 3, "C"}, {0, 2, 4, "D"}, {0, 2, 5, "E"}, {0, 2, 6, "F"}};
    members(six, 1);
    ASSERT_TRUE(node("9002"));
    EXPECT_TRUE(visible("9002-10015-10099"));
    EXPECT_FALSE(visible("9002-10015-10010"));
    EXPECT_EQ(corn().m_Info.size(), 6u);
    EXPECT_TRUE(node("9002-10015-104"));
    EXPECT_FALSE(node("9002-10015-105"));
    for (auto [level, vip, stays] : {std::tuple{59, 0, false}, {60, 0, true}, {40, 1, true}}) {
        host.hero().setLevel(level);
        host.hero().setVipLev(vip);
        // The first case closes the window, so the second has to open it again; the third finds it
        // still open.
        if (!node("9002")) open();
        feed(75, {});
        EXPECT_EQ(static_cast<bool>(node("9002")), stays) << level << " " << vip;
    }
    feed(2, {});  // the fairy's reward: only the common steps
    EXPECT_TRUE(sent().empty());
}

}  // namespace
