/*
 * Drives the `Through` module from outside: a test feeds server replies built byte by byte,
 * presses nodes by their tag path, and compares the texts shown and the requests sent. The fixture
 * sets up the host, loads the modules and offers builders for the two commonest reply bodies. Most
 * cases begin by opening window 6030 or by installing a battle node, since the replies they check
 * need one of them to act on. Reading the sent requests also empties the record of them, so each
 * comparison covers just what happened since the last one. The later cases cover the windows fed
 * by neighbouring messages: the rank window, the award notices and the sky-reaching tower.
 */
#include "layer/stage/through.h"

#include "app/driver.h"
#include "host/game/battle_manager.h"
#include "host/game/battle_message.h"
#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/sys/text.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/dialogs.h"
#include "layer/honours/honours.h"
#include "layer/hud/hud.h"
#include "layer/souljade/souljade.h"
#include "layer/stage/stage.h"
#include "layer/stage/yiqidqrank.h"
#include "host/kit/main_interface.h"
#include "layer/stage/stage_fixture.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Shared fixture. Tag paths such as "6030-2-0-3-5-17" walk from a root window down through child
// tags, so a change to a tag in the layout breaks the lookups here.
class ThroughTest : public StageTest {
protected:
    // SetUp runs after the object is fully built, so the virtual version() reaches the override of
    // a derived fixture: 345 gives a loadAni of 520 and 344 gives 519.
    void SetUp() override {
        host.settings().loadAni = version() + 175;
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "Through", "Through1",
                     "Through2", "yiqidq", "yiqidq1", "yiqidqrank", "TongTianTa", "SoulJade", "SoulSweep"});
        host.hero().setID(1);
        host.hero().setLevel(50);
        host.hero().setLookFace(1001);
        host.traceLog().clear();
    }
    // Override this to run the same setup on the other side of the 345 boundary, where the sweep
    // and the timed floor question begin.
    virtual int version() const { return 345; }
    Through& through() { return *layerModule<Through>(); }
    // Opens window 6030 on a kind and answers with a stage record and a layer reply.
    static BodyBuilder stage(uint32_t pre = 11, uint32_t index = 120, uint32_t entries = 3, uint16_t sub = 0) {
        // Order on the wire: sub-action, last stage passed, stage index, entries left, tiredness
        // cost (6), prestige, name, boss, award text. Replies 0 and 3 share this body, so `sub`
        // selects between opening the window and refreshing it.
        return BodyBuilder().u16(sub).u32(pre).u32(index).u16(entries).u16(6).str("800").str("Gate").str("Ox").str("*3gold");
    }
    // Group ids are 101, 102 and so on, so the button at position 3 asks for group 103. The kind
    // comes after the rows, which means a reply cut inside them has no kind to read.
    static BodyBuilder layerReply(uint32_t highest, uint32_t layer, uint32_t kind = 1, uint32_t groups = 5) {
        BodyBuilder b;
        b.u16(1).u32(highest).u8(layer).u8(groups);
        for (uint32_t i = 1; i <= groups; ++i) b.u32(100 + i).u32(0).str("S" + std::to_string(i));
        b.u32(kind);
        return b;
    }
    // Answers the request with the stage record alone. No layer is stored and no group is known
    // until the test sends a layerReply itself.
    void open(int layer = 0, int kind = 1) {
        run([layer, kind] { Through_sendOpenWndInfo(layer, kind); });
        reply(_MSG_THROUGH, stage());
        // Discards the opening request so that the test's first comparison starts from an empty
        // record.
        sentNumbers();
    }
    // Path prefix of a kind page's content: page 0 is normal, page 1 elite, and the content hangs
    // under tag 3 of either.
    static std::string content(int page = 0) { return "6030-2-" + std::to_string(page) + "-3-"; }
    // Positions 1 to 5 map to button tags 7 to 11, hence 6 + position. A lock node that does not
    // exist counts as unlocked, just like a hidden one.
    bool locked(int position, int page = 0) const {
        NodePtr lock = node(content(page) + "2-" + std::to_string(6 + position) + "-12000");
        return lock && lock->getIsVisible();
    }
    // A battle view as the map layer's battle node.
    std::shared_ptr<NewBattleManager> battleNode() {
        // The node is registered twice on purpose: under tag 9001 in the scene so that paths can
        // press its buttons, and in the map layer state, where battleDialog() looks it up.
        auto battle = NewBattleManager::node();
        battle->setContentSize({480, 320});
        ZUBaseScene::getRunningScene()->getSceneNode()->addChild(battle, 5, 9001);
        host.mapLayerState().setNewBattleManager(battle);
        return battle;
    }
    // Gives null in three cases: no battle node, nothing under tag 888889, or a child there that
    // is not a message window. The confirmation slot of the UI root has the same tag but a
    // different parent, so the two do not collide.
    std::shared_ptr<MessageWindow> battleDialog() {
        NodePtr battle = host.mapLayerState().getNewBattleManager();
        return battle ? std::dynamic_pointer_cast<MessageWindow>(battle->getChildByTag(888889)) : nullptr;
    }
    // Button 1 is the confirming answer and button 0 the refusing one.
    void answerBattle(int button) { press("9001-888889-" + std::to_string(button)); }
};

// ---- the dispatcher

TEST_F(ThroughTest, WeekRankPartsAreCollectedInWireOrderWithTheLastOwnRank) {
    // The counter is captured by reference and runs on across the parts: three of 10 rows and one
    // of 5 give ids 1 to 35, so a lost, repeated or reordered part shows up as a wrong id.
    uint32_t id = 1;
    auto part = [&id](uint16_t sub, uint32_t myRank, int rows) {
        BodyBuilder b;
        b.u16(sub).u8(myRank).u8(static_cast<uint32_t>(rows));
        for (int i = 0; i < rows; ++i, ++id) b.u32(id).str("P" + std::to_string(id)).u32(500).u32(60);
        return b;
    };
    loadModules({"RankInterface"});
    // These parts carry own rank 9 while the closing part carries 7. The label checked below must
    // show 7, the value received last.
    for (int i = 0; i < 3; ++i) reply(_MSG_THROUGH, part(18, 9, 10));
    EXPECT_EQ(node("12010"), nullptr) << "parts open nothing";
    // The rankings' own tower-rush end sets its flag; the week ranking's end clears it.
    reply(_MSG_RANK, BodyBuilder().u8(17).u8(0).u8(0));
    ASSERT_TRUE(RankInterface_yiqdq());
    reply(_MSG_THROUGH, part(19, 7, 5));
    ASSERT_EQ(through().m_yiqidqrank.size(), 35u);
    for (uint32_t i = 0; i < 35; ++i) EXPECT_EQ(through().m_yiqidqrank[i].idUser, i + 1);
    EXPECT_EQ(through().m_yiqidqrank[34].szUser, "P35");
    auto list = ZUTypeCast::castNodeToListBox(node("12010-10002-10012"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->itemCount(), 35);
    EXPECT_EQ(text("12010-10002-10011"), L("str21173") + "7");
    EXPECT_FALSE(RankInterface_yiqdq());
    EXPECT_TRUE(through_yiqidqrank());
    run([] { through_yiqidqrank_false(); });  // the rankings' reply 17
    EXPECT_FALSE(through_yiqidqrank());
    // Emptying starts a new list; a row cut short ends its part.
    run([] { yiqidqrank_nil(); });
    // The count promises 200 rows, but the body holds one whole row and the id of a second. The
    // whole row is kept, the partial one is dropped, and the window still fills. Own rank 0
    // selects the separate caption str21176 instead of a number.
    reply(_MSG_THROUGH, BodyBuilder().u16(19).u8(0).u8(200).u32(77).str("Q").u32(1).u32(2).u32(78));
    ASSERT_EQ(through().m_yiqidqrank.size(), 1u);
    EXPECT_EQ(through().m_yiqidqrank[0].szUser, "Q");
    ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("12010-10002-10012")));
    EXPECT_EQ(ZUTypeCast::castNodeToListBox(node("12010-10002-10012"))->itemCount(), 1);
    EXPECT_EQ(text("12010-10002-10011"), L("str21176"));
}

// The sweep and soul-jade code reads from the point where the dispatcher stopped, right after the
// 16 bits of the sub-action. Reading two bytes more or fewer would shift the 90 and the 23 out of
// place.
TEST_F(ThroughTest, SweepRepliesReachTheSweepAfterTheSubAction) {
    reply(_MSG_THROUGH, BodyBuilder().u16(25).u8(2).u8(3).u32(90));
    EXPECT_EQ(host.hero().getSoulSweepLeaveTime(), 90);
    reply(_MSG_THROUGH, BodyBuilder().u16(6).u32(0));
    EXPECT_EQ(SoulJade_playSoulJadeLevel(), 0);
    reply(_MSG_THROUGH, BodyBuilder().u16(6).u32(23));
    EXPECT_EQ(SoulJade_playSoulJadeLevel(), 23);
    // Two bytes stand where a u32 is needed, so the 23 stored by the previous reply must survive.
    reply(_MSG_THROUGH, BodyBuilder().u16(6).u16(1));
    EXPECT_EQ(SoulJade_playSoulJadeLevel(), 23) << "a cut count changes nothing";
}

// Each body fails at a different point: a record without cost and texts, a sub-action with nothing
// after it, a single byte where the sub-action needs two, a layer reply promising five groups but
// holding one number, and the unknown sub-action 99.
TEST_F(ThroughTest, CutOrUnknownRepliesChangeNothing) {
    run([] { Through_sendOpenWndInfo(0, 1); });
    sentNumbers();
    for (const BodyBuilder& b : {BodyBuilder().u16(0).u32(11).u32(120).u16(3), BodyBuilder().u16(0), BodyBuilder().u8(0),
                                 BodyBuilder().u16(1).u32(13).u8(1).u8(5).u32(1), BodyBuilder().u16(99).u32(1)}) {
        reply(_MSG_THROUGH, b);
        EXPECT_EQ(stackTags(), std::vector<int>{});
        EXPECT_FALSE(indicatorShown());
    }
    // The cut layer reply did hold a readable highest stage and layer. Leaving m_curLayer unset
    // shows that nothing is stored until the whole reply has been read.
    EXPECT_EQ(through().m_curLayer, std::nullopt) << "a cut layer reply stores nothing";
}

// ---- the controller

TEST_F(ThroughTest, OpenRequestsClampTheLayerAndTheKind) {
    // A layer outside 0 to 6 becomes 0 rather than the nearest bound: 7 is sent as 0, while 6
    // passes unchanged. Kind 3 and a missing kind both become 1.
    run([] {
        Through_sendOpenWndInfo(-1, 1);
        Through_sendOpenWndInfo(7, 2);
        Through_sendOpenWndInfo(3, 3);
        Through_sendOpenWndInfo(6);
    });
    EXPECT_EQ(sentNumbers(), (Texts{"1185 u16:0 u8:0 u32:1", "1185 u16:0 u8:0 u32:2", "1185 u16:0 u8:3 u32:1",
                                    "1185 u16:0 u8:6 u32:1"}));
    EXPECT_EQ(Through_getCurThroughType(), 1);
    // The request alone marks the window as open; no reply has arrived at this point.
    EXPECT_TRUE(g_Through_bisOpen());
}

TEST_F(ThroughTest, TheHostsReopenKeepsTheEliteKindAfterTheWindowCloses) {
    EXPECT_EQ(Through_getCurThroughType(), std::nullopt);
    open(0, 2);
    EXPECT_EQ(stackTags(), std::vector<int>{6030});
    EXPECT_EQ(titlePicture(6030), "guoguan/new00756.png") << "the window's title";
    // The kinds' tabs.
    const char* const tabs[] = {"guoguan/new00764.png", "guoguan/new00759.png", "guoguan/new00763.png"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tabPicture("6030-2", i), tabs[i]) << "tab " << i;

    // Kind 2 was requested but the reply says 1, and the stored kind follows the reply. The next
    // reply puts it back to 2 so that the reopening below has an elite kind to remember.
    reply(_MSG_THROUGH, layerReply(0, 1, 1));
    EXPECT_EQ(Through_getCurThroughType(), 1) << "the layer reply's kind wins";
    reply(_MSG_THROUGH, layerReply(0, 1, 2));
    run([] { removeWindowCtrlByTag(6030); });
    EXPECT_FALSE(g_Through_bisOpen());
    // The host calls this entry by name and passes no arguments, so the kind must come from the
    // stored state, which closing the window leaves alone while it clears the open flag.
    call("Through_sendOpenWndInfoEx");
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:0 u8:0 u32:2"});
    reply(_MSG_THROUGH, stage());
    EXPECT_EQ(stackTags(), std::vector<int>{6030});
    run([] { removeWindowCtrlByTag(6030); });
    reply(_MSG_THROUGH, stage(11, 120, 3, 3));
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "a record after the close is dropped";
}

TEST_F(ThroughTest, TheStageRecordFillsThePanel) {
    host.text().set("str9233", "Boss: ");
    host.text().set("str9228", "Cost ");
    open();
    EXPECT_EQ(text(content() + "5-12-21"), "Gate");
    EXPECT_EQ(text(content() + "5-13-22"), "Boss: Ox");
    for (const char* label : {"5-12-21", "5-13-22"}) {
        ASSERT_TRUE(ZUTypeCast::castNodeToLabel(node(content() + label))) << label;
        EXPECT_EQ(ZUTypeCast::castNodeToLabel(node(content() + label))->getColor(), (ZUColor{0, 255, 0, 255})) << label;
    }
    // A key for which no text was set reads as the key itself, which is why these captions are
    // compared with bare key names, while str9233 and str9228 are given texts above.
    for (const auto& [tail, caption] : {std::pair{"5-16", "str9204"}, std::pair{"5-17", "str9205"}, std::pair{"5-23", "str9227"},
                                        std::pair{"5-300", "str30516"}})
        EXPECT_EQ(text(content() + tail), caption) << tail;
    EXPECT_EQ(text(content() + "5-19-24"), "3");
    // A rfind limited to position 0 tests for a prefix. The 6 is the tiredness cost from the
    // record; the award text that follows is not compared here.
    EXPECT_EQ(text(content() + "5-14-20").rfind("Cost 6_", 0), 0u);
    // The elite tip is built on the normal page too and merely hidden, so the node must exist
    // before its visibility is asked for.
    ASSERT_TRUE(node(content() + "5-14-27"));
    EXPECT_FALSE(node(content() + "5-14-27")->getIsVisible());
    EXPECT_EQ(text(content() + "5-300"), L("str30516"));
    // A view request answered by reply 3 refreshes in place.
    reply(_MSG_THROUGH, layerReply(11, 1));
    // Button tag 9 is position 3, whose group id in the layer reply was 103. Without that reply
    // there would be no group to ask about.
    press(content() + "2-9");
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:3 u32:103 u32:1"});
    // The stage index changes from 120 to 130 here, and the enter request at the end must carry
    // 130: a refresh replaces the stored index as well as the texts.
    reply(_MSG_THROUGH, BodyBuilder().u16(3).u32(11).u32(130).u16(2).u16(6).str("").str("Hill").str("").str(""));
    EXPECT_EQ(text(content() + "5-12-21"), "Hill");
    EXPECT_EQ(text(content() + "5-19-24"), "2");
    EXPECT_EQ(stackTags(), std::vector<int>{6030});
    run([] { Through_refreshLeaveEnterTimes(9); });
    EXPECT_EQ(text(content() + "5-19-24"), "9");
    // A missing count leaves the label as it was instead of blanking it or showing 0.
    run([] { Through_refreshLeaveEnterTimes(std::nullopt); });
    EXPECT_EQ(text(content() + "5-19-24"), "9");
    press(content() + "5-17");
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:2 u32:130 u32:1"});
}

// A highest stage of 13 means layer 1, position 3. In layer 1, positions 1 to 3 are open and so is
// 4, the next to play; layer 2 stays shut. At 15 layer 1 is complete, which opens position 1 of
// layer 2. At 31 all of layer 2 lies behind the player.
TEST_F(ThroughTest, LockMarksFollowTheHighestStagePassed) {
    open();
    struct Case {
        uint32_t highest, layer;
        std::vector<bool> locks;  // positions 1 to 5
    };
    const Case cases[] = {
        {0, 1, {false, true, true, true, true}},      {13, 1, {false, false, false, false, true}},
        {13, 2, {true, true, true, true, true}},      {15, 2, {false, true, true, true, true}},
        {15, 1, {false, false, false, false, false}}, {31, 2, {false, false, false, false, false}},
    };
    // All cases run in one window, so marks must come back as well as vanish: after {13, 1} hides
    // four of them, {13, 2} has to show all five.
    for (const Case& c : cases) {
        reply(_MSG_THROUGH, layerReply(c.highest, c.layer));
        for (int p = 1; p <= 5; ++p)
            EXPECT_EQ(locked(p), c.locks[static_cast<size_t>(p - 1)]) << "highest " << c.highest << " layer " << c.layer << " position " << p;
    }
}

// The highest stage stays 0 throughout, so the fill can only depend on the layer shown. It covers
// (layer - 1) / 5 of the bar: layer 3 gives 2/5. The ends are special: layer 1 gives a width of 1
// instead of 0, and layer 6 stops 3 short of the full bar.
TEST_F(ThroughTest, BarFillAndLayerCovers) {
    open();
    ASSERT_TRUE(node(content() + "2-25-26"));
    // Looks the node up on each call, so the width read is that of the fill standing after the
    // latest reply.
    auto fillWidth = [this] { return node(content() + "2-25-26")->getContentSize().width; };
    ASSERT_TRUE(node(content() + "2-25"));
    const double bar = node(content() + "2-25")->getContentSize().width;
    reply(_MSG_THROUGH, layerReply(0, 1));
    EXPECT_DOUBLE_EQ(fillWidth(), 1);
    reply(_MSG_THROUGH, layerReply(0, 3));
    EXPECT_DOUBLE_EQ(fillWidth(), bar * 2 / 5);
    reply(_MSG_THROUGH, layerReply(0, 6));
    EXPECT_DOUBLE_EQ(fillWidth(), bar - 3);
    ASSERT_TRUE(node(content() + "2-25-6-1006"));
    EXPECT_FALSE(node(content() + "2-25-6-1006")->getIsVisible());
    reply(_MSG_THROUGH, layerReply(0, 2));
    ASSERT_TRUE(node(content() + "2-25-6-1006"));
    EXPECT_FALSE(node(content() + "2-25-6-1006")->getIsVisible()) << "covers are never shown again";
}

TEST_F(ThroughTest, LayerArrowsAndKindPages) {
    open();
    press(content() + "2-3-66");
    press(content() + "2-3-67");
    EXPECT_EQ(sentNumbers(), Texts{}) << "no layer stored yet";
    reply(_MSG_THROUGH, layerReply(0, 1));
    // At layer 1 the left arrow has nowhere to go and sends nothing, so the single request for
    // layer 2 comes from the right arrow. At layer 6 the right arrow is silent in the same way.
    press(content() + "2-3-66");
    press(content() + "2-3-67");
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:0 u8:2 u32:1"});
    reply(_MSG_THROUGH, layerReply(0, 6));
    press(content() + "2-3-67");
    EXPECT_EQ(sentNumbers(), Texts{});
    // The elite page: layers above 3 are refused.
    page("6030-2", 1);
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:0 u8:0 u32:2"});
    reply(_MSG_THROUGH, stage());
    reply(_MSG_THROUGH, layerReply(0, 3, 2));
    EXPECT_NE(node(content(1) + "5-12-21"), nullptr);
    ASSERT_TRUE(node(content(1) + "5-14-27"));
    EXPECT_TRUE(node(content(1) + "5-14-27")->getIsVisible());
    EXPECT_EQ(text(content(1) + "5-300"), L("str6193"));
    // Layer 3 is the last elite layer, so the step to 4 gives a message and no request. The normal
    // page refuses its own last step without a message.
    press(content(1) + "2-3-67");
    EXPECT_EQ(sentNumbers(), Texts{});
    EXPECT_EQ(takeMessages(), Texts{L("str9235")});
    // Tab 2 answers with a message and the selection falls back to page 1. No request goes out, so
    // the elite content stays as it was.
    page("6030-2", 2);
    EXPECT_EQ(takeMessages(), Texts{L("str9206")});
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(node("6030-2")));
    EXPECT_EQ(ZUTypeCast::castNodeToMultiPage(node("6030-2"))->selectedPageIndex(), 1);
    EXPECT_EQ(sentNumbers(), Texts{});
    // Button 300 is shared by both pages but acts by kind: here it claims the elite award with
    // sub-action 27, while on the normal page it starts the sweep.
    press(content(1) + "5-300");
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:27"});
}

TEST_F(ThroughTest, SweepFromTheShownStageAndBuyingSetsTheFlag) {
    open();
    press(content() + "5-300");
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:21 u8:1 u8:2 u32:1"});
    // The purchase does not go through _MSG_THROUGH. It is sent as message 1814 with the purchase
    // type 4, BUY_THROUGH_TIMES, and the flag marks whose purchase the reply belongs to.
    press(content() + "5-18");
    EXPECT_EQ(sentNumbers(), Texts{"1814 u16:2 u8:4"});
    EXPECT_TRUE(g_Through_bBuyTimes());
    run([] { g_Through_bBuyTimes_false(); });
    EXPECT_FALSE(g_Through_bBuyTimes());
    // Sets the flag a second time to show the other way it is cleared: closing the window drops it
    // even though no reply came.
    press(content() + "5-18");
    run([] { removeWindowCtrlByTag(6030); });
    EXPECT_FALSE(g_Through_bBuyTimes());
}

// Repeats the fixture one step below the boundary, for behaviour that must be absent there.
class Through344Test : public ThroughTest {
protected:
    int version() const override { return 344; }
};

TEST_F(Through344Test, NoSweepAndNoTimeLimitBelow345) {
    open();
    press(content() + "5-300");
    EXPECT_EQ(sentNumbers(), Texts{});
    EXPECT_EQ(takeMessages(), Texts{L("str9236")});
    battleNode();
    reply(_MSG_THROUGH, BodyBuilder().u16(16).u32(4));
    ASSERT_NE(battleDialog(), nullptr);
    EXPECT_EQ(battleDialog()->getContentType(), WIN_YES_NO);
    // Twice the five seconds after which the question closes itself from 345 on. Here it is a
    // plain yes/no window and must still be waiting.
    tick(10);
    EXPECT_NE(battleDialog(), nullptr);
}

// Refusing sends nothing at all, so the team is kept. Accepting sends two requests whose order
// matters: leaving the team (1023) goes out before entering the stage (1185).
TEST_F(ThroughTest, EnteringFromATeamAsksToLeaveItFirst) {
    open();
    host.hero().setTeamMember(true);
    press(content() + "5-17");
    EXPECT_EQ(text("888889"), L("str6310"));
    press("888889-0");
    EXPECT_EQ(sentNumbers(), Texts{});
    press(content() + "5-17");
    press("888889-1");
    EXPECT_EQ(sentNumbers(), (Texts{"1023 u16:1", "1185 u16:2 u32:120 u32:1"}));
}

TEST_F(ThroughTest, TheHeroFigureWalksToTheStagePassedLast) {
    open();
    // The figure stands at the button of the stage passed last, taken from the position digit: 11
    // is position 1, button tag 7, and 15 is position 5, button tag 11. It is centred on the
    // button's width.
    NodePtr figure = node(content() + "2-1008");
    ASSERT_NE(figure, nullptr);
    NodePtr button1 = node(content() + "2-7");
    ASSERT_TRUE(button1);
    EXPECT_DOUBLE_EQ(figure->getPosition().x, button1->getPosition().x + button1->getContentSize().width / 2);
    reply(_MSG_THROUGH, stage(15));
    NodePtr button5 = node(content() + "2-11");
    ASSERT_TRUE(button5);
    auto look = ZUTypeCast::castNodeToAnimationNode(node(content() + "2-1008-1"));
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->getTransMirror()) << "walking to the right";
    tick(0.6);
    EXPECT_DOUBLE_EQ(figure->getPosition().x, button5->getPosition().x + button5->getContentSize().width / 2);
    // The look is fetched by path again rather than reused, so the check holds even if the end of
    // the walk replaced that node.
    look = ZUTypeCast::castNodeToAnimationNode(node(content() + "2-1008-1"));
    EXPECT_FALSE(look->getTransMirror());
    const ZUPoint before = figure->getPosition();
    // 20 has position 0, which no button stands for, so the figure must stay where it was.
    reply(_MSG_THROUGH, stage(20));
    tick(0.6);
    EXPECT_DOUBLE_EQ(figure->getPosition().x, before.x);
}

// The stack holds 4201 alone, not 4201 above 6030: the stage window is closed rather than covered,
// and its open flag falls with it.
TEST_F(ThroughTest, TheSoulJadeBagClosesTheWindow) {
    open(0, 2);
    press(content(1) + "5-16");
    EXPECT_EQ(stackTags(), std::vector<int>{4201});
    EXPECT_FALSE(g_Through_bisOpen());
}

// ---- the stage tip

TEST_F(ThroughTest, TheTipTakesTheConfirmationSlot) {
    // The slot goes to whoever holds it first. A second tip does not replace the first, a null
    // text opens nothing, and a confirmation already standing there is left in place when a tip is
    // asked for.
    run([] { Through2_showThroughTip(std::string("*2rules_more")); });
    EXPECT_EQ(text("888889-2-3"), "*2rules_more");
    run([] { Through2_showThroughTip(std::string("other")); });
    EXPECT_EQ(text("888889-2-3"), "*2rules_more");
    touchOutside(888889);
    EXPECT_EQ(node("888889"), nullptr);
    run([] { Through2_showThroughTip(std::nullopt); });
    EXPECT_EQ(node("888889"), nullptr);
    run([] { luashowConfirmationWindow("sure?", WIN_YES_NO); });
    run([] { Through2_showThroughTip(std::string("")); });
    EXPECT_EQ(text("888889"), "sure?");
}

// ---- the battle prompts

TEST_F(ThroughTest, BattleQuestionsAnswerTheServerByteExact) {
    // Installed first, because without a battle node these questions are not asked. Each one is
    // answered before the next arrives, as a second question would wait for the slot.
    battleNode();
    host.text().set("str21164", "Floor ");
    reply(_MSG_THROUGH, BodyBuilder().u16(16).u32(4));
    ASSERT_NE(battleDialog(), nullptr);
    EXPECT_EQ(battleDialog()->getText(), "Floor 4" + L("str21117"));
    answerBattle(1);
    reply(_MSG_THROUGH, BodyBuilder().u16(16).u32(5));
    answerBattle(0);
    reply(_MSG_THROUGH, BodyBuilder().u16(20));
    EXPECT_EQ(battleDialog()->getText(), L("str21208"));
    // The codes 10 and 11 change sides between the two questions. Confirming the next floor sends
    // 11 (go on), but confirming here sends 10 (leave), so the two handlers cannot share one
    // mapping from button to code.
    answerBattle(1);
    reply(_MSG_THROUGH, BodyBuilder().u16(20));
    answerBattle(0);
    reply(_MSG_THROUGH, BodyBuilder().u16(17));
    EXPECT_EQ(battleDialog()->getText(), L("str21165"));
    answerBattle(1);
    EXPECT_EQ(sentNumbers(), (Texts{"1185 u16:16 u8:11", "1185 u16:16 u8:10", "1185 u16:20 u8:10", "1185 u16:20 u8:11",
                                    "1185 u16:17"}));
    // Revival carries the death position held when it is answered, without the indicator.
    reply(_MSG_THROUGH, BodyBuilder().u16(26).u32(20));
    NewBattleMessage::getSingleton()->setHeroDeathPos(12, 34);
    answerBattle(1);
    EXPECT_FALSE(indicatorShown());
    // Refusing sends the same layout with 0 in the first byte, and the position still goes along:
    // the server gets 9 bytes after the sub-action either way.
    reply(_MSG_THROUGH, BodyBuilder().u16(26).u32(20));
    answerBattle(0);
    EXPECT_EQ(sentNumbers(), (Texts{"1185 u16:26 u8:1 u32:12 u32:34", "1185 u16:26 u8:0 u32:12 u32:34"}));
}

TEST_F(ThroughTest, TheSettlementIsConfirmedOnlyWhenItHasAText) {
    reply(_MSG_THROUGH, BodyBuilder().u16(7).u8(1).str("You won"));
    EXPECT_EQ(text("0"), "You won");
    press("0-1");
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:7"});
    // A window without text would have no known path to look for, so the number of children of the
    // UI root is compared before and after. The reply ends after the win byte, and neither a
    // window nor a confirmation may follow.
    const size_t shown = ZUBaseScene::getRunningScene()->getUINode()->getChildrenCount();
    reply(_MSG_THROUGH, BodyBuilder().u16(7).u8(1));
    EXPECT_EQ(ZUBaseScene::getRunningScene()->getUINode()->getChildrenCount(), shown);
    EXPECT_EQ(sentNumbers(), Texts{});
}

TEST_F(ThroughTest, TheNextFloorQuestionClosesAfterFiveSecondsFrom345) {
    battleNode();
    reply(_MSG_THROUGH, BodyBuilder().u16(16).u32(4));
    ASSERT_NE(battleDialog(), nullptr);
    EXPECT_EQ(battleDialog()->getContentType(), WIN_AUTO_CLOSE_YES_NO);
    // Checks both sides of the limit: still there at 4.9 seconds, gone at 5.1.
    tick(4.9);
    EXPECT_NE(battleDialog(), nullptr);
    tick(0.2);
    EXPECT_EQ(battleDialog(), nullptr);
}

TEST_F(ThroughTest, AQuestionBehindAnotherDialogIsAskedWhenTheSlotFrees) {
    battleNode();
    reply(_MSG_THROUGH, BodyBuilder().u16(17));
    reply(_MSG_THROUGH, BodyBuilder().u16(20));
    EXPECT_EQ(battleDialog()->getText(), L("str21165"));
    // The first question is still unanswered, so a second of waiting must not push it aside or
    // lose the one behind it.
    tick(1);
    EXPECT_EQ(battleDialog()->getText(), L("str21165"));
    answerBattle(1);
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:17"});
    // The waiting question does not appear inside the answer itself; it needs time to pass, and
    // 0.2 seconds must be enough.
    tick(0.2);
    ASSERT_NE(battleDialog(), nullptr);
    EXPECT_EQ(battleDialog()->getText(), L("str21208"));
    answerBattle(1);
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:20 u8:10"});
    // Without a battle node nothing is asked.
    host.mapLayerState().setNewBattleManager(nullptr);
    reply(_MSG_THROUGH, BodyBuilder().u16(20));
    tick(1);
    EXPECT_EQ(sentNumbers(), Texts{});
}

// The second door replaces the first in m_changeMapDoor, while the map's element list ends up with
// an entry for each reply. The position is cell times cell size: (3, 4) with cells of 32 by 16
// gives 96 and 64.
TEST_F(ThroughTest, TheDoorIsPlacedOnItsCell) {
    auto battle = battleNode();
    host.mapLayerState().setCellSize({32, 16});
    reply(_MSG_THROUGH, BodyBuilder().u16(8).u32(1001).u16(10).u16(20));
    reply(_MSG_THROUGH, BodyBuilder().u16(8).u32(1001).u16(3).u16(4));
    ASSERT_EQ(through().m_changeMapDoor.size(), 1u);
    EXPECT_EQ(through().m_changeMapDoor[0].usPosX, 3u);
    ASSERT_EQ(host.mapLayerState().elements().size(), 2u);
    EXPECT_EQ(host.mapLayerState().elements()[1].node->displayText(), "1051.plist");
    ASSERT_TRUE(battle->getChangeMapDoorPos());
    EXPECT_DOUBLE_EQ(battle->getChangeMapDoorPos()->x, 96);
    EXPECT_DOUBLE_EQ(battle->getChangeMapDoorPos()->y, 64);
    // Walking into the door is stood in for by calling the host's entry directly. The request is
    // the bare sub-action; the server is not told which door.
    call("Through_sendChangeMap");
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:8"});
}

// ---- the rank-award marks

TEST_F(ThroughTest, AwardMarksStayUntilTheirNoticeShows) {
    // Two week awards arrive in a row, rank 2 and then rank 3. They share one mark, and the notice
    // must show the later record.
    loadModules({"MainInterface"});
    run([] { showUnlockMainBtn(); });
    const BodyBuilder first = BodyBuilder().u16(31).u32(2).u32(50).u32(0).u32(0).u32(0).u32(0);
    const BodyBuilder second = BodyBuilder().u16(31).u32(3).u32(100).u32(0).u32(0).u32(0).u32(0);
    reply(_MSG_THROUGH, first);
    reply(_MSG_THROUGH, second);
    reply(_MSG_THROUGH, BodyBuilder().u16(30).u32(1).u32(10).u32(0).u32(0).u32(0).u32(0));
    ASSERT_NE(node("5918-185862"), nullptr);
    ASSERT_NE(node("5918-185863"), nullptr);
    // Closing window 6030 keeps the records.
    open();
    run([] { removeWindowCtrlByTag(6030); });
    // Fills the confirmation slot so that the notice has no place. The mark must then survive the
    // press, since removing it would lose the only way to reach the award text.
    run([] { luashowConfirmationWindow("busy", WIN_YES); });
    press("5918-185862");
    EXPECT_NE(node("5918-185862"), nullptr) << "the notice could not show";
    press("888889-1");
    press("5918-185862");
    EXPECT_EQ(node("5918-185862"), nullptr);
    EXPECT_EQ(text("888889"), yiqidqAwardInfo(stIkkitousenAward{3, 100, 0, 0, 0, 0}, kWeekAward, true));
    // Confirming the notice asks for the tower-rush window with the bare sub-action 10; it does
    // not claim the award.
    press("888889-1");
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:10"});
}

TEST_F(ThroughTest, AwardTextsAndClaims) {
    host.text().set("strke000065", "Day rank %d");
    host.text().set("strke000066", "Week rank %d");
    const stIkkitousenAward award{3, 100, 0, 0, 0, 0};
    // In "*4100" the "*4" is markup and 100 the ingots. Item types of 0 add no line. The third
    // argument picks the closing line: str ke000069 for a notice, strke000068 for a claim.
    EXPECT_EQ(yiqidqAwardInfo(award, kDayAward, true),
              "Day rank 3_" + L("strke000067") + "*4100" + L("str30124") + "_" + L("strke000069"));
    // With rank and ingots at 0 the heading and the ingot line both vanish, leaving the line break
    // and the closing line.
    EXPECT_EQ(yiqidqAwardInfo(stIkkitousenAward{}, kWeekAward, false), "_" + L("strke000068"));
    // The tower-rush window with both awards claimable (day rank 3, week rank 8, flags 0).
    BodyBuilder record;
    record.u16(10);
    // The record is 33 numbers long: these 8, then 8 + 12 zeros, then the 5 that hold the two
    // ranks and their flags. Dropping one from the middle would shift the ranks.
    for (uint32_t v : {2u, 30u, 0u, 0u, 1u, 1u, 1u, 3u}) record.u32(v);
    for (int i = 0; i < 4 * 2 + 4 * 3; ++i) record.u32(0);
    for (uint32_t v : {0u, 3u, 0u, 8u, 0u}) record.u32(v);
    reply(_MSG_THROUGH, record);
    ASSERT_EQ(text("12005-30"), L("str9300"));
    reply(_MSG_THROUGH, BodyBuilder().u16(28).u32(3).u32(100).u32(0).u32(0).u32(0).u32(0));
    EXPECT_EQ(text("12005-30"), L("str0541"));
    EXPECT_EQ(text("12005-27"), L("str9300"));
    EXPECT_EQ(text("888889"), yiqidqAwardInfo(award, kDayAward, false));
    // The day award's dialog still fills the slot, so the week's text cannot show. The button must
    // change all the same, because the claim itself has gone through.
    reply(_MSG_THROUGH, BodyBuilder().u16(29).u32(3).u32(100).u32(0).u32(0).u32(0).u32(0));
    EXPECT_EQ(text("12005-27"), L("str0541")) << "marked even when the dialog cannot show";
}

// ---- the rank window

TEST_F(ThroughTest, TheRankWindowShowsEitherSourceAndItsPopupActs) {
    loadModules({"RankInterface"});
    host.text().set("str21173", "Rank ");
    // A closing part on its own is enough to open the window; no sub-action 18 has to come before
    // it.
    reply(_MSG_THROUGH, BodyBuilder().u16(19).u8(4).u8(2).u32(7).str("Ann").u32(900).u32(31).u32(8).str("Bob").u32(800).u32(40));
    ASSERT_EQ(stackTags(), std::vector<int>{12010});
    EXPECT_EQ(text("12010-10002-10011"), "Rank 4");
    for (const auto& [path, caption] : {std::pair{"12010-2", "str21171"}, std::pair{"12010-3", "str21170"},
                                        std::pair{"12010-10002-10007", "str0304"}, std::pair{"12010-10002-10008", "str0305"},
                                        std::pair{"12010-10002-10009", "str21174"}})
        EXPECT_EQ(text(path), caption) << path;
    EXPECT_EQ(text("12010-3335"), L("str21150"));
    EXPECT_EQ(text("12010-10002-10010"), L("str9288"));
    // Column n is the label with tag 10023 + n. A missing list, row or label yields "?", so a
    // failure shows up as a readable mismatch instead of a null access.
    auto row = [this](int index, int column) {
        auto list = ZUTypeCast::castNodeToListBox(node("12010-10002-10012"));
        NodePtr item = list ? list->getItemAtIndex(index) : nullptr;
        auto label = item ? ZUTypeCast::castNodeToLabel(item->getChildByTag(10023 + column)) : nullptr;
        return label ? label->getString() : std::string("?");
    };
    // This source sends no rank per row, so the second row is numbered 2 by its place. The columns
    // also reverse the wire order: time 40 stands before points 800.
    EXPECT_EQ((Texts{row(1, 1), row(1, 2), row(1, 3), row(1, 4)}), (Texts{"2", "Bob", "40", "800"}));
    // The rankings' source fills the same window in place, with the server's rank numbers.
    MSG_yiqidqrankInfo r;
    r.ucIndex = 9;
    r.idUser = 5;
    r.dwData = 12;
    r.ucLevel = 60;
    r.szUser = "Cy";
    run([r] { yiqi_setRankWndInfo({r}, 0); });
    EXPECT_EQ(stackTags(), std::vector<int>{12010});
    EXPECT_EQ(text("12010-3335"), L("str21172"));
    EXPECT_EQ(text("12010-10002-10010"), L("str21117"));
    EXPECT_EQ(text("12010-10002-10011"), L("str21176"));
    // One row at index 0 still shows rank 9, which comes from ucIndex. Column 3 now holds the
    // level and column 4 the data value, which is why the column headings change with the source.
    EXPECT_EQ((Texts{row(0, 1), row(0, 2), row(0, 3), row(0, 4)}), (Texts{"9", "Cy", "60", "12"}));
    // A row opens the player popup; its invitation and shield act on the row's player.
    select("12010-10002-10012", 0);
    ASSERT_EQ(stackTags(), (std::vector<int>{12010, 4404}));
    EXPECT_EQ(text("4404-10109"), "Cy");
    // Drops whatever opening the popup sent, so the next comparison holds the invitation alone.
    takeSent();
    press("4404-10102");
    EXPECT_EQ(takeSentNumbers(), Texts{"1023 u16:2 u32:5"}) << "the team invitation of player 5";
    EXPECT_EQ(text("4404-10108"), L("str0324"));
    press("4404-10108");
    EXPECT_EQ(text("4404-10108"), L("str0104"));
    EXPECT_EQ(ChatProcessor::getSingleton()->shielded().at("Cy"), true);
    press("4404-10106");
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:98 u32:5"}) << "the challenge of player 5";
    touchOutside(4404);
    EXPECT_EQ(stackTags(), std::vector<int>{12010});
    // The buttons ask again and empty both lists: a rankings part received before the second
    // request is gone when that ranking's end arrives.
    auto towerRank = [](uint32_t sub, const std::string& name) {
        return BodyBuilder().u8(sub).u8(0).u8(1).u8(1).u32(6).u32(3).u16(10).str(name).u32(0).u8(0);
    };
    // Leaves an unfinished part waiting in the rankings' list. If the buttons did not empty it,
    // the end part below would produce two rows, "Old" and "New", instead of one.
    reply(_MSG_RANK, towerRank(16, "Old"));
    takeSent();
    press("12010-2");
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:18"});
    press("12010-3");
    EXPECT_EQ(sentNumbers(), Texts{"1151 u8:1 u8:11"});
    reply(_MSG_RANK, towerRank(17, "New"));
    ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("12010-10002-10012")));
    EXPECT_EQ(ZUTypeCast::castNodeToListBox(node("12010-10002-10012"))->itemCount(), 1);
    EXPECT_EQ(row(0, 2), "New");
}

// ---- the sky-reaching tower

TEST_F(ThroughTest, TheTowerOpensOnAction24Only) {
    reply(_MSG_INSTANCE, BodyBuilder().u16(11).u32(1));
    EXPECT_EQ(stackTags(), std::vector<int>{});
    // The body ends after the tower's name. The missing monster name is read as an empty text and
    // the window still opens, unlike the body at the end of this test, which breaks off among the
    // numbers.
    reply(_MSG_INSTANCE, BodyBuilder().u8(24).u8(2).u8(3).u8(4).u32(500).u32(600).str("Fire"));
    ASSERT_EQ(stackTags(), std::vector<int>{2035});
    EXPECT_EQ(titlePicture(2035), "img/titile--.png") << "the window's title";
    EXPECT_EQ(TongTianTa_shownRecord()->ucLayer, 3u);
    EXPECT_EQ(TongTianTa_shownRecord()->szBableName, "Fire");
    EXPECT_EQ(TongTianTa_shownRecord()->szMonsterName, "");
    EXPECT_EQ(getCurentSceneNavigationController()->lastPushStyle(), NavigateStyleBottomToTop);
    run([] { removeWindowCtrlByTag(2035); });
    // The pointer stays valid after the window closes, because the module is still loaded; the
    // record behind it is emptied, so idTemplate reads 0 instead of 500.
    EXPECT_EQ(TongTianTa_shownRecord()->idTemplate, 0u);
    reply(_MSG_INSTANCE, BodyBuilder().u8(24).u8(2).u8(3));
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "a cut record opens nothing";
}

}  // namespace
