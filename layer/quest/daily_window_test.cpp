// The daily window 4409: its opening by replies 45 and 46, the daily quest page, the page
// selections and the get-stronger shortcuts; the daily-quest opener.
#include "layer/quest/daily_window.h"
#include "tests/support/case_version.h"

#include "layer/dungeon/dungeon.h"
#include "host/kit/dialogs.h"
#include "layer/quest/quest_fixture.h"
#include "layer/skill/skill.h"
#include "layer/team/team.h"

#include <string>
#include <vector>

namespace {

// Defaults describe a running quest of kind 75. The done value is the number shown before "/10",
// so 3 gives "3/10", while parm is the value that a kind 75 go hands on as the sweep info.
struct DailyQuest {
    uint8_t status = 1;
    uint32_t kind = 75;
    uint32_t parm = 4;
    uint32_t exp = 900;
    std::string name = "Clear a stage";
    std::string describe = "*2Go";
    uint32_t done = 3;
    // The copy and map match the stage 77 and group 1030100 that the go test caches.
    uint32_t copy = 77, map = 1030100;
    uint8_t type = 1;
};

class DailyTest : public QuestTest {
protected:
    NewTaskForDay& daily() { return *layerModule<NewTaskForDay>(); }
    // Must keep the field order that stEveryDayQuestList::initWithStream reads. The leading 45 is
    // the sub-action, which the hub consumes before the record is read.
    static BodyBuilder quest(const DailyQuest& q) {
        return BodyBuilder().u16(45).u8(q.status).u32(q.kind).u32(q.parm).u32(q.exp).str(q.name).str(q.describe)
            .u32(q.done).u32(q.copy).u32(q.map).u8(q.type).u16(1).u16(2);
    }
    void questReply(const DailyQuest& q = {}) { reply(_MSG_ACTQUEST, quest(q)); }
    // Carries no free-refresh count, so it fits editions other than 1.
    void finishReply(uint8_t refreshesLeft, const std::string& refusal = "No more today") {
        reply(_MSG_ACTQUEST, BodyBuilder().u16(46).u8(refreshesLeft).str(refusal));
    }
    // Both the quest panel and the all-done panel have tag 10000, so the meaning of a tag depends
    // on the last reply: panel(4) is the quest name after reply 45 and the refresh button after
    // reply 46.
    std::string panel(int tag) const { return "4409-1-0-100-1-10000-" + std::to_string(tag); }
    // False for a missing node as well as for a hidden one.
    bool shown(const std::string& path) const {
        NodePtr n = node(path);
        return n && n->getIsVisible();
    }
    // The VIP level is written both through setVipLev and into heroInfo, so code reading either
    // one sees the same level.
    void setIngots(uint32_t ingots, int vip) {
        hero().heroInfo().dwEMoney = ingots;
        hero().setVipLev(vip);
        hero().heroInfo().ucVipLevel = vip;
    }
    std::shared_ptr<ZUMultiPage> pages() const { return ZUTypeCast::castNodeToMultiPage(node("4409-1")); }
};

// The first request is still unanswered when the second call is made, and it does not hold the
// second one back.
TEST_F(DailyTest, TheOpenerAsksTheDailyQuestEveryTime) {
    run([] { TaskForDay_sendEverydayTask(); });
    run([] { TaskForDay_sendEverydayTask(); });
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_ACTQUEST u16:ACTQUEST_SEND_EVERYDAY_QUEST_INFO",
                                                    "_MSG_ACTQUEST u16:ACTQUEST_SEND_EVERYDAY_QUEST_INFO"}));
    EXPECT_TRUE(indicatorShown());
    EXPECT_TRUE(stackTags().empty()) << "only the reply opens the window";
}

TEST_F(DailyTest, Reply45ClosesTheGoToWindowsFirstThenOpensOnThePage0Quest) {
    loadModules({"SkillNode1", "SkillNode2"});
    for (int tag : {8001, 7022}) openWindow(tag);
    run([] { SkillNode1_showMainInterfaceSkill(); });  // the role window 2011 on its skill page
    // Gives the skill page its nodes. Without them the checks below that the nodes are forgotten
    // would pass with nothing to forget.
    reply(1818, BodyBuilder().u16(0).u32(hero().getID()).u8(0));
    ASSERT_TRUE(SkillNode1_m_pPage());
    takeSent();
    questReply();
    // Windows 8001, 7022 and 2011 are gone and the daily window alone is left.
    EXPECT_EQ(stackTags(), std::vector<int>{4409});
    EXPECT_EQ(titlePicture(4409), "2.5/interface/new01201.png") << "the window's title";
    EXPECT_FALSE(SkillNode1_m_pBaseNode()) << "the skill page forgets the nodes of the removed window";
    EXPECT_FALSE(SkillNode1_m_pDragNode());
    EXPECT_FALSE(SkillNode1_m_pPage());
    EXPECT_EQ(text("4409-1-0-100-2-3"), L("str9153") + "3/10");
    EXPECT_EQ(text(panel(4)), "Clear a stage");
    EXPECT_EQ(text(panel(6)), "900");
    EXPECT_EQ(pages()->selectedPageIndex(), 0);
    // The second reply finds the window standing, so only the record and page 0 change: 3/10
    // becomes 4/10 and no second 4409 appears.
    questReply({.done = 4});  // again: page 0 rebuilt, one window
    EXPECT_EQ(stackTags(), std::vector<int>{4409});
    EXPECT_EQ(text("4409-1-0-100-2-3"), L("str9153") + "4/10");
}

// Unlike reply 45, this reply removes no other window, so the workshop stays below the new one on
// the stack.
TEST_F(DailyTest, Reply46OpensOverTheWorkshopAndLeavesItOpen) {
    openWindow(7022);
    finishReply(2);
    EXPECT_EQ(stackTags(), (std::vector<int>{7022, 4409}));
    // No quest record has come yet, and an empty record counts 0 done.
    EXPECT_EQ(text("4409-1-0-100-2-3"), L("str9153") + "0/10");
    EXPECT_EQ(text(panel(5)), "2");
    // A cut reply changes nothing.
    host.deliverReply(_MSG_ACTQUEST, {46, 0});
    // The body holds the sub-action 46 alone. The read of the count byte runs short and the
    // handler returns before it stores, so the 2 of the earlier reply remains.
    EXPECT_EQ(daily().m_isCanRefresh, 2u);
}

// Each row gives a status, which of the four buttons show, the caption of button 12 and what a
// touch on it sends.
TEST_F(DailyTest, TheQuestButtonsFollowTheState) {
    struct Case {
        uint8_t status;
        bool giveUp, go, acceptOrClaim, oneKey;
        std::string title;
        std::vector<std::string> sent;  // a touch on button 12
    };
    // Button 12 serves two ends: with status 4 it accepts, with status 5 its caption changes and
    // it claims. Status 2 shows all four buttons, yet a touch on 12 sends nothing.
    const Case cases[] = {
        {4, false, false, true, false, L("str0278"), {"_MSG_ACTQUEST u16:ACTQUEST_SEND_EVERYDAY_ACCEPT"}},
        {1, true, true, false, true, L("str0278"), {}},
        {5, false, false, true, false, L("str6193"), {"_MSG_ACTQUEST u16:ACTQUEST_SEND_EVERYDAY_FINISH"}},
        {2, true, true, true, true, L("str0278"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        // The window stays open through the loop, so each reply must also undo the visibility the
        // row before it left.
        questReply({.status = c.status});
        EXPECT_EQ(shown(panel(10)), c.giveUp);
        EXPECT_EQ(shown(panel(11)), c.go);
        EXPECT_EQ(shown(panel(12)), c.acceptOrClaim);
        EXPECT_EQ(shown(panel(13)), c.oneKey);
        // Compared even where the button is hidden, as for status 1, so the caption is set
        // regardless of visibility.
        EXPECT_EQ(text(panel(12)), c.title);
        for (const auto& [tag, caption] : {std::pair{2, "str9156"}, std::pair{3, "str9157"}, std::pair{10, "str0279"},
                                           std::pair{11, "str0281"}, std::pair{13, "str3160"}})
            EXPECT_EQ(text(panel(tag)), caption) << tag;
        takeSent();
        // Pressed only where the row expects it to show; for a hidden button the sent list is
        // empty because nothing was touched.
        if (c.acceptOrClaim) press(panel(12));
        EXPECT_EQ(takeSent(), c.sent);
        ZUActivityIndicator::close();
    }
    // The loop ended on status 2, where the give-up button shows.
    press(panel(10));
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_ACTQUEST u16:ACTQUEST_SEND_EVERYDAY_GAVE_UP"}));
}

// Each row opens the window with a quest of one kind, touches go and compares the requests, the
// windows left open and the state handed to other modules.
TEST_F(DailyTest, GoLeadsByTheQuestKindAndClosesTheWindow) {
    loadModules({"Equipmentstrengthen", "Equipmentstrengthen1", "Equipmentstrengthen2", "GameCopyController", "BattleTeam"});
    // The hero stands in group 1030100, whose main-story and elite stages 77 are cached.
    host.mapInfo().setMapID(1030105);
    // The two replies differ in kind alone, so stage 77 exists both as a main-story and as an
    // elite stage, and only the quest's type decides which one the go aims at.
    for (uint8_t kind : {1, 2})
        reply(_MSG_INSTANCE, BodyBuilder().u16(11).u32(1030100).u8(kind).str("Chapter").u8(1)
                                 .u32(77).str("Stage").u32(1).u8(0).u8(1).u16(1).u32(1));
    struct Case {
        uint32_t kind;
        uint8_t type = 1;                 // the quest's instance type
        std::vector<std::string> sent;    // what the go asks, as numbers
        std::vector<int> opens = {};      // the windows the go leaves open
        std::optional<int> teamType = 0;  // the instance type remembered for the battle team (0 untouched)
        int walkStops = 0;
        std::string stageNode = "";       // window 2023's stage node: 2601 elite, 2602 the others
        bool tokenStrip = false;          // its token and seal strip (kind 75 stands it there by finding the way)
    };
    // The last row, 81, is a kind without a constant: the window closes all the same, but nothing
    // is asked or opened.
    const Case cases[] = {
        // The instance window aimed at stage 77 of the quest's type, with the token and seal counts
        // asked (_MSG_INSTANCE 52).
        {.kind = 75, .sent = {"1170 u16:52"}, .opens = {2023}, .stageNode = "2023-2602", .tokenStrip = true},
        {.kind = 75, .type = 2, .sent = {"1170 u16:52"}, .opens = {2023}, .stageNode = "2023-2601", .tokenStrip = true},
        {.kind = 76, .opens = {7022}},                    // the equipment workshop
        {.kind = 77, .opens = {2011}, .walkStops = 1},     // the role window; the walk stops
        {.kind = 78, .sent = {"1530 u16:12"}},            // the arena asks its rank; its reply opens it
        // The main-story window of the hero's group, the team's type 1.
        {.kind = 79, .sent = {"1170 u16:52"}, .opens = {2023}, .teamType = 1, .stageNode = "2023-2602", .tokenStrip = true},
        {.kind = 80, .sent = {"1170 u16:52"}, .opens = {2023}, .teamType = 1, .stageNode = "2023-2602", .tokenStrip = true},
        {.kind = 81},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " type " + std::to_string(c.type));
        // The go of the previous row closed the daily window, so this reply opens it anew.
        questReply({.kind = c.kind, .type = c.type});
        // Put back for each row so that a value left by the row before cannot pass for this row's
        // result.
        run([] { BattleTeam::setTempInstanceType(0); });
        CopyQuest_setNeedCopySweepInfo(std::nullopt);
        takeSent();
        // The hero's counter runs on over the rows, so the difference is what gets compared.
        const int stopsBefore = hero().walkStops();
        press(panel(11));
        EXPECT_EQ(takeSentNumbers(), c.sent);
        EXPECT_EQ(BattleTeam::getTempInstanceType(), c.teamType);
        EXPECT_EQ(stackTags(), c.opens);
        EXPECT_EQ(hero().walkStops() - stopsBefore, c.walkStops);
        // Looks for the elite node first, then the other; with neither, the empty string matches
        // the default of stageNode.
        EXPECT_EQ(node("2023-2601") ? "2023-2601" : node("2023-2602") ? "2023-2602" : "", c.stageNode);
        EXPECT_EQ(node("2023-2023001") != nullptr, c.tokenStrip);
        // Reply 45 does not remove window 2023, so a row that opened it has to clear it, or the
        // next row would find it on the stack.
        for (int tag : c.opens) removeWindowCtrlByTag(tag);
        // Kind 75 leaves the quest's parm, 4 by default; the other kinds leave the nullopt set
        // above.
        EXPECT_EQ(CopyQuest_getNeedCopySweepInfo(), c.kind == 75 ? std::optional<int64_t>(4) : std::nullopt);
    }
}

// The price is 100, so 99 and 100 ingots test both sides of the limit. VIP level and refreshes
// left stay the same, which leaves the ingots as the only cause of the change.
TEST_F(DailyTest, APaidRefreshNeeds100IngotsAndSendsOncePerConfirmation) {
    finishReply(2);
    setIngots(99, 3);
    press(panel(4));
    EXPECT_EQ(text("888889"), L("str0439"));  // the too-few-ingots question
    // Button 0 declines: the question goes away and no request is sent.
    press("888889-0");
    EXPECT_FALSE(node("888889"));
    EXPECT_TRUE(takeSent().empty());
    // Changing the ingots alone does not redraw the button, so the reply is repeated before its
    // type is checked.
    finishReply(2);  // the refresh button's look follows the ingots at the fill
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(panel(4))));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node(panel(4)))->getButtonType(), ZUButton::EnumBtnTypeAsh);
    setIngots(100, 3);
    finishReply(2);
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(panel(4))));
    // With exactly 100 ingots the button is lit, so the limit itself is enough.
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node(panel(4)))->getButtonType(), ZUButton::EnumBtnType9Atlas);
    press(panel(4));
    // The text joins three sources: the hero's VIP level 3, the price of 100 and the count of 2
    // from the reply.
    EXPECT_EQ(text("888889"), "VIP 3: refresh for 100 ingots? 2 left today");
    press("888889-1");
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_ACTQUEST u16:ACTQUEST_SEND_REFRSH_EVETYDAY u8:1"}));
    ZUActivityIndicator::close();
    daily().m_bSendRefreshMsg = true;  // a second yes on the same question sends nothing
    press(panel(4));
    daily().m_bSendRefreshMsg = false;
    press("888889-0");
    EXPECT_TRUE(takeSent().empty());
}

// With 500 ingots the price cannot be what stops the refresh. The count of 0 does, and levels 7
// and 8 pick between the prompt and the text that came in the reply.
TEST_F(DailyTest, NoRefreshLeftGivesTheVipPromptBelowLevel8AndTheRefusalFrom8) {
    finishReply(0, "Come back tomorrow");
    setIngots(500, 7);
    press(panel(4));
    EXPECT_EQ(text("788889"), L("str3142"));
    press("788889-0");
    EXPECT_FALSE(node("788889"));
    setIngots(500, 8);
    press(panel(4));
    // The message is the refusal stored from reply 46, not a string of the client.
    EXPECT_EQ(host.messagesShown().back(), "Come back tomorrow");
    EXPECT_TRUE(takeSent().empty());
}

// Three answers to one button: 9 ingots at VIP 3 are one too few, 10 are enough, and at VIP 2 even
// 1000 ingots do not help.
TEST_F(DailyTest, OneKeyFinishByVipLevelAndIngots) {
    questReply();
    setIngots(9, 3);
    press(panel(13));
    EXPECT_EQ(text("888889"), L("str0439"));
    press("888889-1");
    EXPECT_EQ(traced("ZUPay ShowPlatformPayWnd"), (std::vector<std::string>{"ZUPay ShowPlatformPayWnd"}));
    setIngots(10, 3);
    press(panel(13));
    EXPECT_EQ(text("888889"), L("str3163"));
    press("888889-1");
    // The finish is asked only after the confirmation, with no parameter beyond the sub-action.
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_ACTQUEST u16:ACTQUEST_RAPID_EVETYDAY_QUEST"}));
    ZUActivityIndicator::close();
    setIngots(1000, 2);
    press(panel(13));
    EXPECT_EQ(text("788889"), L("str3161"));
    // Emptied so that the pay window opened by the first question cannot satisfy the check below.
    host.traceLog().clear();
    press("788889-1");
    EXPECT_FALSE(node("788889"));
    EXPECT_EQ(traced("ZUPay ShowPlatformPayWnd"), (std::vector<std::string>{"ZUPay ShowPlatformPayWnd"}))
        << "the VIP prompt's OK opens the recharge entry";
}

TEST_F(DailyTest, PageSelectionsAskForLivenessOnceItsListIsHeldAndNobilityFromVersion355) {
    questReply();
    takeSent();
    page("4409-1", 1);
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_ACTIVE u16:ACTION_ACTIVE_SHOW"}));
    // This answer sets the flag that multiTabAction tests, so the second visit to page 1 sends no
    // request even though no entry came with it.
    reply(_MSG_ACTIVE, BodyBuilder().u16(1).u32(10).u32(0).u8(0));
    page("4409-1", 0);
    page("4409-1", 1);
    EXPECT_TRUE(takeSent().empty());
    page("4409-1", 2);
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_NOBILITY u16:ACTION_NOBILITYDATA_BEGIN"}));
    // Reply 45 while page 2 is selected: page 0 is rebuilt, page 2 stays.
    questReply({.done = 6});
    // The opening routine returns early over a standing window and never reaches its selection of
    // page 0, so the player's tab is kept.
    EXPECT_EQ(pages()->selectedPageIndex(), 2);
    EXPECT_EQ(text("4409-1-0-100-2-3"), L("str9153") + "6/10");
}

// The nobility page from client version 355; below it the liveness page takes its place.
using DailyAtVersion = AtCaseVersion<DailyTest, VersionGateCase>;
// When the page is barred, the fallback selection runs the handler a second time, which is why the
// liveness request is the one expected.
TEST_P(DailyAtVersion, TheNobilityPageFromVersion355) {
    questReply();
    takeSent();
    page("4409-1", 2);
    EXPECT_EQ(pages()->selectedPageIndex(), GetParam().open ? 2 : 1);
    EXPECT_EQ(takeSent(), GetParam().open ? std::vector<std::string>{"_MSG_NOBILITY u16:ACTION_NOBILITYDATA_BEGIN"}
                                          : std::vector<std::string>{"_MSG_ACTIVE u16:ACTION_ACTIVE_SHOW"});
}
// 354 and 355 stand on the two sides of kNobilityPageVersion; 356 shows that the page stays open
// above it.
INSTANTIATE_TEST_SUITE_P(Versions, DailyAtVersion,
                         ::testing::Values(VersionGateCase{354, false}, VersionGateCase{355, true}, VersionGateCase{356, true}));

class OldDailyTest : public DailyTest {
protected:
    // One below kNobilityPageVersion, the highest version that is still turned away.
    int clientVersion() const override { return 354; }
};

// Adds the message to what the versioned test checks: the player is told why the tab changed, and
// the liveness request goes out once.
TEST_F(OldDailyTest, BelowVersion355TheNobilityPageTurnsToTheLivenessPage) {
    questReply();
    takeSent();
    page("4409-1", 2);
    EXPECT_EQ(pages()->selectedPageIndex(), 1);
    EXPECT_EQ(host.messagesShown().back(), L("str6194"));
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_ACTIVE u16:ACTION_ACTIVE_SHOW"}));
}

class TraditionalDailyTest : public DailyTest {
protected:
    void SetUp() override {
        DailyTest::SetUp();
        // load() fills this from CLIENT_TYPE, so the test overwrites the stored copy after the
        // base set-up; the code under test reads only that copy.
        daily().m_clientType = 1;  // the traditional-Chinese edition
    }
};

// The reply gives 0 paid refreshes and 3 free ones to a hero with no ingots and VIP 0, so only the
// free count can light the button.
TEST_F(TraditionalDailyTest, FreeRefreshesAskTheirOwnQuestionWithoutIngots) {
    setIngots(0, 0);
    reply(_MSG_ACTQUEST, BodyBuilder().u16(46).u8(0).str("").u32(3));
    EXPECT_EQ(text(panel(3)), L("str9312"));
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(panel(4))));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node(panel(4)))->getButtonType(), ZUButton::EnumBtnType9Atlas);
    press(panel(4));
    EXPECT_EQ(text("888889"), "Refresh for free? 3 free refreshes left");
    press("888889-1");
    // The same request as for a paid refresh; nothing in it tells the two apart.
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_ACTQUEST u16:ACTQUEST_SEND_REFRSH_EVETYDAY u8:1"}));
    ZUActivityIndicator::close();
    // Closing runs wndClose, which clears m_isCanRefresh but leaves the free count of 3.
    removeWindowCtrlByTag(4409);
    EXPECT_EQ(daily().m_nRefreshTimes, 3u) << "kept over the close";
    EXPECT_EQ(daily().m_isCanRefresh, std::nullopt);
}

// ---- the get-stronger shortcuts

TEST_F(DailyTest, AShortcutTestsItsGateClosesTheWindowAndOpensItsFeature) {
    loadModules({"Equipmentstrengthen", "Equipmentstrengthen1", "Equipmentstrengthen2", "treasure"});
    questReply();
    auto list = ZUTypeCast::castNodeToListBox(node("4409-1-3-99"));
    ASSERT_TRUE(list);
    // Fifteen shortcuts at two a row: seven full rows and one with a single cell.
    EXPECT_EQ(list->itemCount(), 8);
    // The cell of an id, found below its row.
    auto cellButton = [&](int id) -> NodePtr {
        // pagingContent gives rows and cells no tag, so a tag path cannot reach a button and the
        // rows are searched instead.
        for (int i = 0; i < list->itemCount(); ++i)
            for (const NodePtr& c : list->getItemAtIndex(i)->getChildren())
                if (NodePtr b = c->getChildByTag(id)) return b;
        return nullptr;
    };
    // The ASSERT macros return from this lambda only, so after a failed click the test body still
    // goes on.
    auto clickCell = [&](int id) {
        NodePtr b = cellButton(id);
        ASSERT_TRUE(b) << id;
        auto button = ZUTypeCast::castNodeToButton(b);
        ASSERT_TRUE(button);
        run([button] { button->click(); });
    };
    // The treasure gate has not been unlocked yet, so the touch gives the message and leaves the
    // window and both guards alone.
    clickCell(5020);  // locked
    EXPECT_EQ(host.messagesShown().back(), L("str3159"));
    EXPECT_EQ(stackTags(), std::vector<int>{4409});
    map().setUnlocked(UNLOCK_TYPE_TYPE8, true);
    // Page 3 is selected first; otherwise index 0 afterwards would not show that the shortcut
    // moved the page.
    page("4409-1", 3);
    clickCell(5015);
    EXPECT_EQ(pages()->selectedPageIndex(), 0) << "the daily quests stay in the window";
    clickCell(5043);  // no gate: the VIP entry
    EXPECT_TRUE(stackTags().empty());
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_USERINFO u16:USERINFO_VIP_INFO"}));
    ZUActivityIndicator::close();
    questReply();
    map().setUnlocked(UNLOCK_TYPE_TREASURE, true);
    // The list found in the first window is still the one searched. Its buttons reach the module's
    // handler by id, so the click acts on the window that stands now.
    clickCell(5020);
    EXPECT_EQ(stackTags(), std::vector<int>{7021}) << "the treasure board in place of the daily window";
    EXPECT_FALSE(indicatorShown()) << "the treasure window shows no indicator";
    run([] { removeWindowCtrlByTag(7021); });
    questReply();
    map().setUnlocked(UNLOCK_TYPE_EQUIP_STRENGTHEN, true);
    // Two fast touches: the second comes while the window is closing.
    auto first = ZUTypeCast::castNodeToButton(cellButton(5007));
    ASSERT_TRUE(first);
    auto second = ZUTypeCast::castNodeToButton(cellButton(5020));
    ASSERT_TRUE(second);
    // Both clicks come in a single run. The treasure gate was opened above, so the flag raised by
    // the first click is what stops the second, not a closed gate.
    run([first, second] {
        first->click();
        second->click();
    });
    EXPECT_EQ(stackTags(), std::vector<int>{7022}) << "the workshop opened, and not the treasure board";
    EXPECT_FALSE(indicatorShown()) << "the workshop takes down the indicator the shortcut showed";
    EXPECT_EQ(daily().uni_mark, 1) << "the close lowered both guards";
    EXPECT_EQ(daily().m_taskForDayBtnFlag, 0);
}

// Each edition is tried with its own gate open and then with the other's, so a test of the wrong
// gate would fail in both directions.
TEST_F(DailyTest, TheWorldEventsShortcutTestsTheGateOfTheEdition) {
    struct Case {
        int edition;
        uint32_t open;
        bool opens;
    };
    for (const Case c : {Case{0, UNLOCK_TYPE_WOLRD_BOSS, true}, Case{0, UNLOCK_TYPE_TYPE12, false},
                         Case{1, UNLOCK_TYPE_TYPE12, true}, Case{1, UNLOCK_TYPE_WOLRD_BOSS, false}}) {
        SCOPED_TRACE(c.edition);
        questReply();
        daily().m_clientType = c.edition;
        // Both gates are shut first, because the unlock of the previous case would otherwise still
        // be in force.
        map().setUnlocked(UNLOCK_TYPE_WOLRD_BOSS, false);
        map().setUnlocked(UNLOCK_TYPE_TYPE12, false);
        map().setUnlocked(c.open, true);
        takeSent();
        // Calls the handler directly with the shortcut's id, so no list or button is involved.
        run([] { layerModule<NewTaskForDay>()->onClickFun(5035); });
        const std::vector<std::string> worldEventList{"_MSG_USERINFO u16:USERINFO_OPEN_WORLD_EVENT"};
        EXPECT_EQ(takeSent(), c.opens ? worldEventList : std::vector<std::string>{});
        // In the refused cases the window still stands; removing it lets each case begin with a
        // fresh opening and lowered guards.
        removeWindowCtrlByTag(4409);
    }
}

}  // namespace
