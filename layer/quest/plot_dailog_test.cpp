// The story dialog: pages by trigger kind, their play, the leader's page turns, the ends and the
// first-battle panel; and the NPC dialogs.
#include "layer/quest/plot_dailog.h"

#include "host/game/battle_manager.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/verbatim.h"
#include "layer/guide/guide.h"
#include "layer/quest/quest_fixture.h"
#include "tests/support/case_version.h"

#include <string>
#include <vector>

namespace {

// One story page as pages() writes it. The defaults describe a speaker page of trigger 1, so a
// case names only what it is about. Trigger 3 pages wait for mark 1.
struct Page {
    uint8_t type = 1;
    uint8_t trigger = 1;
    std::string text = "Hello";
    uint32_t photo = 7000001;
    uint8_t position = 0;
};

class PlotTest : public QuestTest {
protected:
    PlotDailog& plot() { return *layerModule<PlotDailog>(); }
    // Builds a _MSG_PLOT body: a 16-bit sub-action, an 8-bit page count, then the records field by
    // field. Sub-action 0 is a part with more to follow and 1 is the last part, which lets the
    // story start. The order of the fields is the wire format, so a new field must go exactly
    // where the receiver reads it.
    static BodyBuilder pages(uint32_t sub, const std::vector<Page>& list) {
        BodyBuilder b;
        b.u16(sub).u8(static_cast<uint32_t>(list.size()));
        for (const Page& p : list) b.u8(p.type).str("Speaker").u32(p.photo).str(p.text).u32(0).u8(p.trigger).u8(p.position).u8(0);
        return b;
    }
    // Looked up afresh on each call, so a case sees the window that is there now and null once the
    // story has closed.
    std::shared_ptr<ZUWindow> story() const {
        ZUBaseScene* scene = ZUBaseScene::getRunningScene();
        return ZUTypeCast::castNodeToWindow(scene->getSceneNode()->getChildByTag(5811));
    }
    // An empty string comes back both when no story is open and when the page has no node 5000, as
    // on a fixed page; to tell the two apart a case must also check story().
    std::string pageText() const {
        auto wnd = story();
        auto text = wnd ? std::dynamic_pointer_cast<VerbatimDisplay>(wnd->getChildByTag(5000)) : nullptr;
        return text ? text->getText() : std::string();
    }
    // False means either that no window is open or that the window refused the touch, as a team
    // member's does.
    bool touchStory() {
        bool took = false;
        if (auto wnd = story()) host.call([&] { took = wnd->touch(); });
        return took;
    }
    // A touch that completes the text, then one that turns the page.
    void turn() {
        touchStory();
        touchStory();
    }
    // Puts the mark into nID and plays. The mark is not restored afterwards, so a case can read
    // nID to see whether it was taken up (0) or left alone.
    std::optional<int> showWithMark(int64_t mark) {
        host.reCall().setnID(mark);
        std::optional<int> result;
        run([&] { result = PlotDailog_showPlotDailog(); });
        return result;
    }
    bool uiShown() { return ZUBaseScene::getRunningScene()->getUINode()->getIsVisible(); }
    // Counts from the last clear of the trace log, so a case clears the log just before the step
    // whose host calls it wants to pin down.
    std::vector<std::string> hostCalls() const { return traced("host "); }
    // A battle node with the direction pad, as the battle screen has it.
    NodePtr battleWithPad() {
        // The pad is child 2020 with its own child 2013. The node is registered with the map,
        // where the story's end finds it, and is returned so that a case can look for the panels
        // hung on it.
        auto battle = NewBattleManager::node();
        auto pad = ZUNode::node();
        pad->addChild(ZUNode::node(), 0, 2013);
        battle->addChild(pad, 0, 2020);
        map().setNewBattleManager(battle);
        return battle;
    }
};

// The list arrives in two parts and plays as one story: part 0 only collects page One, part 1 adds
// page Two and starts the play. The end of a quest story restores the main screen, the players,
// the NPCs and the hero, and makes no battle call.
TEST_F(PlotTest, QuestStartPagesPlayAtOnceAndTheirEndBringsTheMainScreenBack) {
    reply(_MSG_PLOT, pages(0, {{.text = "One"}}));
    EXPECT_FALSE(story()) << "waits for the last part";
    reply(_MSG_PLOT, pages(1, {{.text = "Two"}}));
    ASSERT_TRUE(story());
    EXPECT_TRUE(getIsInPlotDailog());
    EXPECT_FALSE(uiShown());
    EXPECT_EQ(pageText(), "One");
    EXPECT_TRUE(touchStory());
    EXPECT_EQ(pageText(), "One") << "the first touch completes the text";
    // The text is complete by now, so this second touch turns the page.
    touchStory();
    EXPECT_EQ(pageText(), "Two");
    host.traceLog().clear();
    turn();
    EXPECT_FALSE(story());
    EXPECT_FALSE(getIsInPlotDailog());
    EXPECT_TRUE(uiShown());
    EXPECT_EQ(map().shownPlayers(), 20) << "no settings file: the default count";
    EXPECT_EQ(map().npcsShown(), true);
    EXPECT_EQ(map().heroShown(), true);
    EXPECT_TRUE(hostCalls().empty());
}

// While the hero is in battle, a trigger 1 page is neither kept nor played, whereas the trigger 3
// page is kept until mark 1 asks for it. The trigger 9 page goes along to show that it starts no
// story either.
TEST_F(PlotTest, BattlePagesWaitForTheirMarkAndQuestPagesInBattleAreDropped) {
    BattleProcessor::getSingleton()->setIsInBattle(true);
    reply(_MSG_PLOT, pages(1, {{.trigger = 1, .text = "Quest"}, {.trigger = 3, .text = "Before"}, {.trigger = 9}}));
    EXPECT_FALSE(story());
    EXPECT_TRUE(getIsInPlotDailog());
    EXPECT_TRUE(plot().pendingList(1).empty());
    EXPECT_FALSE(plot().bStartTask);
    // Mark 0 means no moment has come: nothing is returned and the waiting page stays in its list,
    // as the next call with mark 1 proves.
    EXPECT_EQ(showWithMark(0), std::nullopt);
    EXPECT_EQ(host.reCall().getnID(), 0);
    EXPECT_FALSE(story());
    EXPECT_EQ(showWithMark(1), 1);
    EXPECT_EQ(host.reCall().getnID(), 0);
    EXPECT_EQ(pageText(), "Before");
    host.traceLog().clear();
    turn();
    EXPECT_FALSE(story());
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"host beginBattle()"}));
}

// No pages are sent here, so each mark meets an empty list. The battle must still go on, so the
// end effect has to run without a window ever opening.
TEST_F(PlotTest, AMarkWithAnEmptyListEndsAtOnceWithItsEndEffect) {
    struct Case {
        int64_t mark;
        std::vector<std::string> calls;
    };
    loadModules({"BattleRewards", "BattleRewards1"});
    for (const Case& c : {Case{1, {"host beginBattle()"}},
                          Case{2, {"host endBattle()"}},
                          Case{3, {"host beginBossBattle(false)", "host beginBossBattle(true)"}}}) {
        SCOPED_TRACE(c.mark);
        host.traceLog().clear();
        // Drops the requests of the previous round; otherwise the report of mark 2 would be
        // counted again under mark 3.
        takeSent();
        EXPECT_EQ(showWithMark(c.mark), 1);
        EXPECT_EQ(host.reCall().getnID(), 0);
        EXPECT_FALSE(story());
        EXPECT_EQ(hostCalls(), c.calls);
        // The end of a stage's plot opens its settlement, which reports the stars (47, at least 1).
        std::vector<std::vector<uint8_t>> reports;
        for (const auto& r : sent())
            if (r.type == 1170) reports.push_back(r.body);
        using Bodies = std::vector<std::vector<uint8_t>>;
        // Only mark 2 reports. The body starts with 47, low byte first, followed by the star value
        // 1.
        const Bodies expected = c.mark == 2 ? Bodies{{47, 0, 1, 0, 0, 0}} : Bodies{};
        EXPECT_EQ(reports, expected);
    }
    EXPECT_EQ(showWithMark(7), std::nullopt);
    EXPECT_EQ(host.reCall().getnID(), 7) << "another value stays";
}

// Three pages take six touches but send three page turns: a touch that merely completes the text
// sends nothing. The touch that leaves page C still sends its own turn, and only then the end,
// which is why four requests are expected.
TEST_F(PlotTest, ALeaderSendsAPageTurnForEveryPageAndTheEndOnce) {
    hero().setTeamLeader(true);
    reply(_MSG_PLOT, pages(1, {{.text = "A"}, {.text = "B"}, {.text = "C"}}));
    turn();
    turn();
    turn();
    EXPECT_FALSE(story());
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_PLOT u16:MSG_PLOT_NEXT_PAGE", "_MSG_PLOT u16:MSG_PLOT_NEXT_PAGE",
                                                    "_MSG_PLOT u16:MSG_PLOT_NEXT_PAGE", "_MSG_PLOT u16:MSG_PLOT_LAST_PAGE"}));
    EXPECT_FALSE(indicatorShown());
}

// A member's story is driven by the server alone: sub-action 2 acts like a touch (complete the
// text, or turn the page) and 3 ends the story. Nothing may be sent back.
TEST_F(PlotTest, AMemberFollowsTheServersPageTurnsAndEnd) {
    hero().setTeamMember(true);
    reply(_MSG_PLOT, pages(1, {{.text = "A"}, {.text = "B"}}));
    EXPECT_FALSE(touchStory()) << "a member's window takes no touches";
    reply(_MSG_PLOT, BodyBuilder().u16(2));  // the text was still typing: only completed
    EXPECT_EQ(pageText(), "A");
    reply(_MSG_PLOT, BodyBuilder().u16(2));
    EXPECT_EQ(pageText(), "B");
    // Page B has only just begun, with no step to complete its text; the end closes the story all
    // the same.
    reply(_MSG_PLOT, BodyBuilder().u16(3));
    EXPECT_FALSE(story());
    EXPECT_TRUE(uiShown());
    EXPECT_TRUE(takeSent().empty());
}

// Follows four pages. The press goes from Fixed to Again and sends nothing; the first touch goes
// on to the kind 7 page and the second to Last, with one page turn sent for each. The skip button
// then closes the story without even the end request, so two requests remain.
TEST_F(PlotTest, SkipAndFixedPagesSendNothingAndAnUnknownKindKeepsThePage) {
    hero().setTeamLeader(true);
    host.resources().addVirtualFile("img/new00527.png");
    host.resources().addVirtualFile("img/new00528.png");
    reply(_MSG_PLOT, pages(1, {{.type = 4, .text = "Fixed"}, {.type = 4, .text = "Again"}, {.type = 7}, {.text = "Last"}}));
    takeSent();
    press("5811-1-2");
    EXPECT_EQ(text("5811-1-1"), "Again") << "the fixed page's text replaced in place";
    touchStory();  // the fixed page holds no node 5000: the touch turns at once, to the kind 7 page
    EXPECT_TRUE(story()->getChildByTag(1)) << "the fixed page stays on screen";
    touchStory();
    EXPECT_EQ(pageText(), "Last");
    press("5811-2");  // the skip button
    EXPECT_FALSE(story());
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_PLOT u16:MSG_PLOT_NEXT_PAGE", "_MSG_PLOT u16:MSG_PLOT_NEXT_PAGE"}))
        << "the touch steps only";
}

// Position 0 anchors the text by its left end and position 1 by its right end, so the expected x
// is a left edge on the first page and a right edge on the second.
TEST_F(PlotTest, SpeakerPagesStandLeftOrRightOfTheirPortrait) {
    host.resources().addVirtualFile("img/new00527.png");
    reply(_MSG_PLOT, pages(1, {{.text = "Left"}, {.text = "Right", .photo = 99, .position = 1}}));
    auto text = std::dynamic_pointer_cast<VerbatimDisplay>(story()->getChildByTag(5000));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getAnchorPoint(), (ZUPoint{0, 1}));
    EXPECT_EQ(text->getPosition().x, 10) << "right of the portrait (of no width in the stand-in host's pack)";
    EXPECT_EQ(text->getPosition().y, 43);
    EXPECT_EQ(text->getContentSize(), (ZUSize{4 * 12 + 1, 150}));
    turn();
    // Fetched again because the page turn may have put a new display under tag 5000; the old
    // pointer would keep the first page's node alive and could show stale values.
    text = std::dynamic_pointer_cast<VerbatimDisplay>(story()->getChildByTag(5000));
    EXPECT_EQ(text->getAnchorPoint(), (ZUPoint{1, 1}));
    EXPECT_EQ(text->getPosition().x, 480) << "no portrait 99: against the right edge";
}

// When a mark arrives while a quest story is due, the quest story plays first and the mark is
// remembered in bBeforBattle. nID is already 0 at that point, so the flag is all that carries the
// battle's start across.
TEST_F(PlotTest, AMarkDuringAQuestStoryIsTakenUpAndPlaysAfterIt) {
    reply(_MSG_PLOT, pages(0, {{.trigger = 3, .text = "Before"}}));
    // The part above was not the last one and so started nothing. The quest story is therefore set
    // up by hand: both flags and one page in list 1.
    plot().bIsShow = true;
    plot().bStartTask = true;
    plot().pendingList(1).push_back(stPlotInfo{.ucType = 1, .szDialog = "Quest"});
    EXPECT_EQ(showWithMark(1), 1);
    EXPECT_EQ(host.reCall().getnID(), 0);
    EXPECT_TRUE(plot().bBeforBattle);
    EXPECT_EQ(pageText(), "Quest");
    host.traceLog().clear();
    // One turn ends the one-page quest story and leads straight into the before-battle story.
    turn();
    EXPECT_TRUE(uiShown()) << "the quest story ended whole";
    EXPECT_EQ(pageText(), "Before");
    turn();
    EXPECT_FALSE(story());
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"host beginBattle()"}));
    EXPECT_TRUE(uiShown());
}

// One row of the version table: client version and map kind go in, and out come whether the panel
// is up and which host calls were made. Where the panel is expected the calls are empty, because
// the panel holds the battle back.
struct FirstBattleCase {
    const char* name;
    int version;
    uint64_t mapKind;
    bool panel;
    std::vector<std::string> calls;
};

class FirstBattleTest : public PlotTest, public ::testing::WithParamInterface<FirstBattleCase> {
protected:
    // QuestTest::SetUp turns this into the client's loadAni value, 175 + version, so 340 gives
    // 515. It must be an override because the base reads it before any module is loaded.
    int clientVersion() const override { return GetParam().version; }
    void SetUp() override {
        // Must come first: it builds the main screen and loads the quest modules that the guides
        // below are queued on top of.
        PlotTest::SetUp();
        loadModules({"GuidePoint"});
        // The instance-chest and dungeon-skill guides both under way.
        guide_point::queueGuide(3, {});
        guide_point::queueGuide(5, {});
    }
};

// No story page is waiting, so mark 1 goes straight to the end of the before-battle story. Panel
// and battle start exclude each other: either nodes 1002 and 26569 are up or the battle begins.
TEST_P(FirstBattleTest, TheEndOfTheBeforeBattleStoryShowsThePanelOrBeginsTheBattle) {
    const FirstBattleCase& c = GetParam();
    host.mapInfo().setMapKind(c.mapKind);
    NodePtr battle = battleWithPad();
    showWithMark(1);
    EXPECT_EQ(static_cast<bool>(battle->getChildByTag(1002)), c.panel);
    EXPECT_EQ(static_cast<bool>(battle->getChildByTag(26569)), c.panel);
    EXPECT_EQ(hostCalls(), c.calls);
}

// 339 and 340 stand on either side of the gate. The newbie instance at 345 shows that the map kind
// overrules the version: by version alone the panel would be up.
INSTANTIATE_TEST_SUITE_P(Versions, FirstBattleTest,
                         ::testing::Values(FirstBattleCase{"At335", 335, 0, false, {"host beginBattle()"}},
                                           FirstBattleCase{"At339", 339, 0, false, {"host beginBattle()"}},
                                           FirstBattleCase{"At340", 340, 0, true, {}},
                                           FirstBattleCase{"At341", 341, 0, true, {}},
                                           FirstBattleCase{"At345", 345, 0, true, {}},
                                           FirstBattleCase{"NewbieInstanceAt345", 345, MAPTYPE_NEWBIE_COPY, false,
                                                           {"host beginBattle()"}},
                                           FirstBattleCase{"NewbieInstanceAt330", 330, MAPTYPE_NEWBIE_COPY, false,
                                                           {"host beginBattle()"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A stage entered for the first time outside the first battle, while the skill-gained guide holds the
// battle: from client version 340 the story's end puts the skill popup up; below it the battle waits.
using SkillPopupAtVersion = AtCaseVersion<PlotTest, VersionGateCase>;
// Guides 3 and 5 are not queued here, unlike in the first-battle cases. The setup is the same for
// every version, so only the version can decide whether node 12008 appears; the battle stays held
// either way.
TEST_P(SkillPopupAtVersion, TheSkillPopupAfterTheStoryFromVersion340) {
    loadModules({"GuidePoint"});
    hero().setProfession(2);
    host.facility<TableParser>().setMagicType(42, MagicTypeRecord{42, 4});
    host.facility<TableParser>().setFightCost(2000033, FightCostRecord{1, 2, 3, 4});
    host.resources().addVirtualFile("Skill/2000033.png");
    host.resources().addVirtualFile("img/img3000055.png");
    NodePtr battle = battleWithPad();
    reply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_GUIDE_BEGIN).u32(guide_code::GUIDE_TYPE_LEARN_SKILL).u32(42));
    showWithMark(1);
    EXPECT_EQ(hostCalls(), std::vector<std::string>{}) << "the guide holds the battle";
    EXPECT_EQ(static_cast<bool>(battle->getChildByTag(12008)), GetParam().open);
}
INSTANTIATE_TEST_SUITE_P(Versions, SkillPopupAtVersion,
                         ::testing::Values(VersionGateCase{339, false}, VersionGateCase{340, true}, VersionGateCase{341, true}));

// On the newbie instance the first battle is no first battle from client version 331: with the
// skill-gained guide holding the battle, its story's end then begins nothing (below 331 the first
// battle begins whatever holds it).
using NewbieFirstBattleAtVersion = AtCaseVersion<PlotTest, VersionGateCase>;
// The setup differs from the first-battle cases by the skill-gained guide, which holds the battle.
// Without it both sides of the gate would begin the battle and the change could not be seen.
TEST_P(NewbieFirstBattleAtVersion, TheNewbieInstanceFromVersion331) {
    loadModules({"GuidePoint"});
    guide_point::queueGuide(3, {});
    guide_point::queueGuide(5, {});
    host.facility<TableParser>().setMagicType(42, MagicTypeRecord{42, 4});
    reply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_GUIDE_BEGIN).u32(guide_code::GUIDE_TYPE_LEARN_SKILL).u32(42));
    host.mapInfo().setMapKind(MAPTYPE_NEWBIE_COPY);
    battleWithPad();
    showWithMark(1);
    // Here open stands for the new behaviour, in which nothing begins: 330 expects beginBattle,
    // 331 and 332 expect no call.
    EXPECT_EQ(hostCalls(), GetParam().open ? std::vector<std::string>{} : std::vector<std::string>{"host beginBattle()"});
}
INSTANTIATE_TEST_SUITE_P(Versions, NewbieFirstBattleAtVersion,
                         ::testing::Values(VersionGateCase{330, false}, VersionGateCase{331, true}, VersionGateCase{332, true}));

using FirstBattlePanelTest = PlotTest;

// Runs at the fixture's default version 400, well past the gate at 340, so the first mark puts the
// panel up.
TEST_F(FirstBattlePanelTest, ItsButtonClearsThePanelAndAUsedPanelLetsTheNextBattleBegin) {
    loadModules({"GuidePoint"});
    guide_point::queueGuide(3, {});
    guide_point::queueGuide(5, {});
    host.resources().addVirtualFile("img/new00631.jpg");
    NodePtr battle = battleWithPad();
    showWithMark(1);
    NodePtr layer = battle->getChildByTag(10);
    ASSERT_TRUE(layer && layer->getChildByTag(11));
    auto button = ZUTypeCast::castNodeToButton(layer->getChildByTag(11)->getChildByTag(12));
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->getChildByTag(1000)) << "the pointer hand";
    // The log then covers the click and the second mark together, so the single beginBattle
    // expected at the end also rules out a second start.
    host.traceLog().clear();
    // The handler removes the panel that owns the button; the captured pointer keeps the button
    // alive until the click has returned.
    run([button] { button->click(); });
    EXPECT_FALSE(layer->getChildByTag(11));
    EXPECT_FALSE(battle->getChildByTag(26569));
    EXPECT_EQ(layer->getBackgroundColor(), (ZUColor{0, 0, 0, 0}));
    // A second before-battle end on this battle node: the panel is not built again, and the
    // battle begins since nothing holds it any more.
    showWithMark(1);
    EXPECT_FALSE(battle->getChildByTag(26569));
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"host beginBattle()"}));
}

// The second mark finds the panel still up. A rebuilt panel would show as two children 1002, and a
// battle begun behind it as a host call.
TEST_F(FirstBattlePanelTest, APanelStillShownIsNotBuiltAgainAndTheBattleWaits) {
    loadModules({"GuidePoint"});
    guide_point::queueGuide(3, {});
    guide_point::queueGuide(5, {});
    NodePtr battle = battleWithPad();
    showWithMark(1);
    host.traceLog().clear();
    showWithMark(1);
    EXPECT_EQ(battle->getChildrenByTag(1002).size(), 1u);
    EXPECT_TRUE(hostCalls().empty());
}

// Checks two script entries that have no window of their own, then the way getIsInPlotDailog
// answers a script.
TEST_F(PlotTest, RemoveNodeAndClearData) {
    NodePtr battle = battleWithPad();
    battle->addChild(ZUNode::node(), 0, 70001);
    call("PlotDailog_onRemoveNode");
    EXPECT_FALSE(battle->getChildByTag(70001));
    // One page for each of four triggers. Part 0 is not the last, so no story starts and the lists
    // stay as filled.
    reply(_MSG_PLOT, pages(0, {{.trigger = 2}, {.trigger = 3}, {.trigger = 4}, {.trigger = 5}}));
    call("PlotDailog_clearData");
    EXPECT_EQ(plot().pendingList(2).size(), 1u) << "the quest lists stay";
    for (int kind : {3, 4, 5}) EXPECT_TRUE(plot().pendingList(kind).empty());
    EXPECT_TRUE(plot().bEndTask);
    // A value the answer cannot be, so that the 0 read afterwards proves the call wrote nID.
    host.reCall().setnID(5);
    call("getIsInPlotDailog");
    EXPECT_EQ(host.reCall().getnID(), 0);
}

// With an active quest, the quest takes the first option and the NPC's own option comes second;
// without one, the own option moves up to first place. The order of the calls is compared as well,
// since the options must be in before the dialog is ended.
TEST_F(PlotTest, AnNpcDialogIsItsLineTheQuestsOneOptionAndTheEndInThatOrder) {
    loadModules({"NormalNpc_1010100", "NormalNpc_1010200", "NormalNpc_1010300", "NormalNpc_1010400", "NormalNpc_1010500"});
    CActQuestMgr::getSingleton()->setActiveQuests({"Wolves"});
    call("NormalNpc_10203");
    std::vector<std::string> calls;
    for (const std::string& line : host.traceLog())
        if (line.starts_with("dialog ") || line.starts_with("quests ")) calls.push_back(line);
    EXPECT_EQ(calls, (std::vector<std::string>{"dialog SysDialogText(\"" + L("str1010") + "\")",
                                               "quests ActiveQuestShow()",
                                               "dialog SysDialogOption(\"" + L("str1000") + "\", 0, 0, 0, 0)",
                                               "dialog SysDialogEnd()"}));
    EXPECT_EQ(stackTags(), std::vector<int>{5501});
    EXPECT_EQ(text("5501-200-6-1"), "Wolves");
    EXPECT_EQ(text("5501-200-6-2"), L("str1000"));
    CActQuestMgr::getSingleton()->setActiveQuests({});
    call("NormalNpc_10507");
    EXPECT_EQ(text("5501-1"), L("str1028"));
    EXPECT_EQ(text("5501-200-6-1"), L("str1000")) << "no quest: the line and the option";
    // These entries are only looked up, not called. The missing 10106 below shows that hasEntry
    // does not simply agree to any name.
    for (const char* name : {"NormalNpc_10101", "NormalNpc_10105", "NormalNpc_10206", "NormalNpc_10303", "NormalNpc_10405"})
        EXPECT_TRUE(host.hasEntry(name)) << name;
    EXPECT_FALSE(host.hasEntry("NormalNpc_10106"));
}

}  // namespace
