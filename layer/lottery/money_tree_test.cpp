// The money-tree node in the coin window: its build and release, the record reply, the enter
// press before and from client version 355, the count-down, the event marker and the settlement.
#include "layer/lottery/money_tree.h"

#include "host/game/state.h"
#include "host/kit/widgets.h"
#include "host/sys/text.h"
#include "layer/lottery/lottery.h"
#include "tests/support/harness.h"
#include "tests/support/operating_events.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// The tests follow one order: start() picks the client version and loads the modules, open()
// brings up the coin window, and info() delivers a record.
class MoneyTreeNodeTest : public LayerTest {
protected:
    // Has to run before anything else in a test, because the module chooses its subscriptions by
    // version while it loads.
    void start(int version) {
        // The setting lies 175 above the client version wanted, so 355 is written as 530.
        host.settings().loadAni = 175 + version;
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "ActivityAll", "CopymapSweep",
                     "GameCopyController", "BattleRewards_MoneyTree", "cornucopia", "MoneyTree"});
        host.hero().setID(500);
        host.hero().setLevel(40);
        host.text().set("str9149", "Left:");
        host.text().set("str3410", "Enter");
        host.text().set("str5158", "event");
        // Type 7 is the one the locked test closes again to keep the tree from asking for its
        // record.
        for (uint32_t t : {7u, 9u, 10u}) host.mapLayerState().setUnlocked(t, true);
    }
    void open() {
        run([] { cornucopia_ClickBtn(); });
    }
    // Writes the fields in the order recvMoneyTreeInfo reads them: three u32 and one byte.
    void info(uint32_t ntime, uint32_t cool, uint32_t money = 0, uint32_t flag = 0) {
        subMessage(3330, BodyBuilder().u32(ntime).u32(cool).u32(money).u8(flag));
    }
    MoneyTreeModule& tree() { return *layerModule<MoneyTreeModule>(); }
    std::shared_ptr<ZUButton> enter() { return ZUTypeCast::castNodeToButton(node("9002-10022-6003-3")); }
    // A missing node counts as not visible, so a false result alone does not prove that the node
    // exists.
    bool visible(const std::string& path) {
        auto n = node(path);
        return n && n->getIsVisible();
    }
};

TEST_F(MoneyTreeNodeTest, TheNodeIsBuiltEmptyFilledByTheRecordAndReleasedWithTheWindow) {
    start(355);
    open();
    // Taking the list also empties it, so each later check sees only what was sent since the one
    // before.
    EXPECT_EQ(sentNumbers(), (Texts{"1006 u16:1001 u16:9", "1706 u16:76", "1821 u16:21"}));
    ASSERT_TRUE(node("9002-10022-6003"));
    EXPECT_TRUE(node("9002-10022-6003-1"));
    EXPECT_TRUE(node("9002-10022-6003-10002"));
    EXPECT_EQ(text("9002-10022-6003-3"), "Enter");
    EXPECT_FALSE(visible("9002-10022-6003-4"));
    EXPECT_EQ(text("9002-10022-6003-5"), "") << "no count before the record";
    EXPECT_FALSE(node("9002-10022-1010")) << "unlocked: no mask";
    auto first = node("9002-10022-6003");
    // Asks for the node again while it is there; the panel has to keep the same single object.
    run([] { showMoneyTreeNode(); });
    ASSERT_TRUE(node("9002-10022"));
    EXPECT_EQ(node("9002-10022")->getChildrenByTag(6003).size(), 1u) << "no second node";
    EXPECT_EQ(node("9002-10022-6003"), first);

    info(3, 0, 700, 1);
    EXPECT_EQ(text("9002-10022-6003-5"), "Left:3");
    EXPECT_EQ(tree().m_moneyTree.getMoney, 700);
    // Closing the coin window has to reach releaseControl, which the emptied record and the
    // expired button reference show.
    press("9002-10023");
    EXPECT_FALSE(node("9002"));
    EXPECT_FALSE(tree().m_moneyTree.ntime) << "the close forgets the record";
    EXPECT_TRUE(tree().m_pButton3.expired());

    // Delivered with no window open: the record is stored, yet the node built next starts with a
    // blank count.
    info(5, 0);
    EXPECT_EQ(tree().m_moneyTree.ntime, 5) << "stored with the window closed";
    open();
    sentNumbers();
    EXPECT_EQ(text("9002-10022-6003-5"), "") << "the new node waits for its own record";
}

TEST_F(MoneyTreeNodeTest, LockedTreeAsksNothingAndCutRecordsChangeNothing) {
    start(355);
    host.mapLayerState().setUnlocked(7, false);
    open();
    EXPECT_EQ(sentNumbers(), (Texts{"1006 u16:1001 u16:9", "1706 u16:76"}));
    EXPECT_TRUE(node("9002-10022-1010"));
    EXPECT_FALSE(visible("9002-10022-6003-3"));
    // Three numbers without the flag byte: the record is one byte short and must be dropped whole.
    subMessage(3330, BodyBuilder().u32(3).u32(0).u32(7));
    EXPECT_EQ(text("9002-10022-6003-5"), "");
    EXPECT_FALSE(tree().m_moneyTree.ntime);
    // The same message with an empty body.
    subMessage(3330);
    EXPECT_FALSE(tree().m_moneyTree.ntime);
}

TEST_F(MoneyTreeNodeTest, Version354CountDownAndTheButtonsTouch) {
    start(354);
    open();
    sentNumbers();
    // Two entries and a cooldown of 3, short enough for tick(3) to run it out below.
    info(2, 3);
    EXPECT_EQ(enter()->getTitle(), "");
    auto countDown = ZUTypeCast::castNodeToCountDownNode(node("9002-10022-6003-3-1"));
    ASSERT_TRUE(countDown);
    EXPECT_EQ(countDown->getCurTime(), 3);
    // The second record names 50, but the count-down is already on the button and must stay the
    // same object with its time.
    info(2, 50);
    EXPECT_EQ(ZUTypeCast::castNodeToCountDownNode(node("9002-10022-6003-3-1")), countDown);
    EXPECT_EQ(countDown->getCurTime(), 3) << "the running count-down keeps its time";
    tick(3);
    EXPECT_EQ(text("9002-10022-6003-3"), "Enter");
    EXPECT_TRUE(enter()->getChildren().empty());

    info(0, 0);
    // tryPress gives back a non-empty text when the press is refused.
    EXPECT_NE(tryPress("9002-10022-6003-3"), "") << "no entries and no cooldown: no touch";
    // Entries are back, but the refresh has no branch that turns the touch on, and the test holds
    // it to that.
    info(4, 0);
    EXPECT_NE(tryPress("9002-10022-6003-3"), "") << "not turned on again";
    EXPECT_TRUE(sentNumbers().empty());
}

// The enter button by client version: below 355 it enters the single instance and closes the
// window, and a count-down of the cool-down runs on it; from 355 it asks the golden-guard list,
// whose reply opens window 14020, the settlement is shown, and the button carries no count-down.
struct TreeCase {
    int version;
    const char* enter;  // the request of a press
    bool closes;        // the press closes the coin window
    bool guardList;     // the guard list's reply opens its window
    std::optional<uint32_t> settled;  // the settlement's money kept of (1, 2)
    bool countDown;     // the cool-down counts down on the button
    uint32_t entries;   // entries left in the record of the cool-down case
};

std::ostream& operator<<(std::ostream& os, const TreeCase& c) { return os << "client " << c.version; }

// Runs each test once per client version, with the window open and the opening requests already
// taken off the list.
class MoneyTreeByVersion : public MoneyTreeNodeTest, public ::testing::WithParamInterface<TreeCase> {
protected:
    void SetUp() override {
        start(GetParam().version);
        open();
        sentNumbers();
    }
};

TEST_P(MoneyTreeByVersion, TheEnterPressAndItsAnswers) {
    const TreeCase& c = GetParam();
    press("9002-10022-6003-3");
    EXPECT_EQ(sentNumbers(), Texts{c.enter});
    EXPECT_EQ(static_cast<bool>(node("9002")), !c.closes);
    if (!c.closes) {
        // Possible only where the first press left the window open.
        press("9002-10022-6003-3");
        EXPECT_EQ(sentNumbers(), Texts{c.enter}) << "a second press asks again";
    }
    // A list of no rows and a cooldown of 60. At 355 the window opens even so; at 354 nobody
    // listens, so nothing opens.
    subMessage(3331, BodyBuilder().u8(0).u32(60));
    EXPECT_EQ(static_cast<bool>(node("14020")), c.guardList) << "also with no record";
    EXPECT_EQ(static_cast<bool>(node("9002")), !c.closes);
    // At 354 the settlement has no handler either, which is why the expected money there is absent
    // and not 0.
    subMessage(3332, BodyBuilder().u32(1).u32(2));
    EXPECT_EQ(tree().m_RewardINFO.dwAwardMoney, c.settled);
}

TEST_P(MoneyTreeByVersion, TheCoolDownOnTheButtonAndAPressDuringIt) {
    const TreeCase& c = GetParam();
    // A cooldown of 30 with the case's entries: 354 shows it on the button, 355 leaves the title
    // alone.
    info(c.entries, 30);
    EXPECT_EQ(static_cast<bool>(node("9002-10022-6003-3-1")), c.countDown);
    EXPECT_EQ(enter()->getTitle(), c.countDown ? "" : "Enter");
    press("9002-10022-6003-3");
    EXPECT_EQ(sentNumbers(), Texts{c.enter}) << "a press during the cool-down still enters";
    EXPECT_EQ(static_cast<bool>(node("9002")), !c.closes);
    if (c.closes) {
        EXPECT_FALSE(tree().m_moneyTree.ncooltime) << "released with the window";
    }
}

// The two versions stand on either side of the limit of 355, so a shifted comparison fails one of
// them.
INSTANTIATE_TEST_SUITE_P(Versions, MoneyTreeByVersion,
                         ::testing::Values(TreeCase{354, "1821 u16:23 u8:0", true, false, std::nullopt, true, 2},
                                           TreeCase{355, "1821 u16:25", false, true, 1, false, 0}));

// The event is announced before the window opens, yet the marker comes only with the first record,
// because the refresh adds it.
TEST_F(MoneyTreeNodeTest, TheEventMarkerOnceAndItStays) {
    start(355);
    subMessage(LuaData_USERINFO_OPERATING_ACTIVITIES, operatingEvent(10036, 36));
    open();
    sentNumbers();
    EXPECT_FALSE(node("9002-10022-6003-12000")) << "not before the record";
    info(1, 0);
    info(1, 0);
    // Counted over the children, since a lookup by path would also succeed with two markers in
    // place.
    int marks = 0;
    ASSERT_TRUE(node("9002-10022-6003"));
    for (const auto& c : node("9002-10022-6003")->getChildren()) marks += c->getTag() == 12000;
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(text("9002-10022-6003-12000"), "event");
}

TEST_F(MoneyTreeNodeTest, SettlementNeedsBothFieldsAndTheBeatGoesOut) {
    start(355);
    // The settlement window is expected as a child of this battle node, so one is set up before
    // the message comes.
    auto battle = ZUNode::node();
    battle->setContentSize({480, 320});
    getRunningScene()->getUINode()->addChild(battle, 0, 3000);
    host.mapLayerState().setNewBattleManager(battle);
    // Only the money, without the time: neither stored nor shown.
    subMessage(3332, BodyBuilder().u32(5000));
    EXPECT_FALSE(tree().m_RewardINFO.dwAwardMoney) << "a cut settlement shows nothing";
    EXPECT_FALSE(battle->getChildByTag(14050));
    subMessage(3332, BodyBuilder().u32(5000).u32(80));
    EXPECT_EQ(tree().m_RewardINFO.dwAwardMoney, 5000u);
    EXPECT_EQ(tree().m_RewardINFO.dwTotalTime, 80u);
    EXPECT_TRUE(battle->getChildByTag(14050)) << "the settlement window";
    run([] { MoneyTree_sendBeatMoneyTree(7); });
    EXPECT_EQ(sentNumbers(), Texts{"1821 u16:22 u8:7"});
    // By name, as the host calls it: the flag is the one byte of its stream.
    const std::vector<uint8_t> flag{2};
    ZUDataTransStream args(0, flag);
    EXPECT_TRUE(host.callEntry("MoneyTree_sendBeatMoneyTree", &args));
    EXPECT_EQ(sentNumbers(), Texts{"1821 u16:22 u8:2"});
    // Called without a stream, the entry has no flag to read and sends nothing.
    EXPECT_TRUE(host.callEntry("MoneyTree_sendBeatMoneyTree"));
    EXPECT_TRUE(sentNumbers().empty()) << "no flag, no beat";
}

}  // namespace
