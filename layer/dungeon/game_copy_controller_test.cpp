// The instance controller: the cache and the current list, window 2023 and its cells, entering
// under the guard, and the reply handler.
#include "layer/dungeon/dungeon_fixture.h"
#include "tests/support/case_version.h"

#include "host/game/battle_message.h"
#include "host/game/lookface.h"
#include "host/kit/dialogs.h"
#include "host/net/message_center.h"
#include "host/kit/table_box.h"
#include "host/sys/resources.h"
#include "host/sys/text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Casts to uint8_t keep just the low eight bits, so the number goes out lowest byte first: 501 is
// 0x01F5 and becomes 245, 1, 0, 0.
std::vector<uint8_t> le32(uint32_t v) {
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
}
// The first vector is taken by value, so it can be extended and handed back without touching the
// caller's; the second is read only.
std::vector<uint8_t> cat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// S 12, B 0, I stage: enter a stage.
std::vector<uint8_t> enterBody(uint32_t stage) { return cat({12, 0, 0}, le32(stage)); }

// ---- the cache and the selection

TEST_F(DungeonTest, TheCurrentListIsSelectedByKindAndSorted) {
    // Arrival: story of the hero's group (stages 3 then 1), story of another group, the same
    // story part again, elite parts of two groups, a demon part.
    listPart(1010100, 1, {{3, "S3", 0, 1, 5}, {1, "S1", 0, 1, 9}});
    // A story stage of another group: it must stay out of the kind 1 result, which takes the
    // hero's group alone.
    listPart(1020100, 1, {{7, "Other"}});
    listPart(1010100, 1, {{3, "S3 again", 0, 1, 5}, {1, "S1", 0, 1, 9}});
    // Both stages carry progress 2 and arrive with the higher id first, so the expected E21 before
    // E22 can come only from the tie-break on id.
    listPart(1010100, 2, {{22, "E22", 0, 1, 2}, {21, "E21", 0, 1, 2}});
    // The elite sort runs across both groups: progress 1 (30), 2 (21, 22), 3 (20). Stage 20 has
    // the lowest id yet comes last, which shows that progress outranks id.
    listPart(1020100, 2, {{30, "E30", 0, 1, 1}, {20, "E20", 0, 1, 3}});
    listPart(1030100, 3, {{41, "D41", 0, 1, 2}, {40, "D40", 0, 1, 1}});
    struct Case {
        int kind;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        // The hero's group only, in arrival order, each stage once (the newer record).
        {1, {"S3 again", "S1"}},
        // Every group's, by progress and then id.
        {2, {"E30", "E21", "E22", "E20"}},
        {3, {"D40", "D41"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        run([k = c.kind] { showGameCopyWnd(k, 0); });
        EXPECT_FALSE(node("2023")) << "the silent form opens nothing";
        // Six positions are asked for although the longest expected list has four, so a stage too
        // many would appear as an extra name.
        EXPECT_EQ(namesOnShow(6), c.names);
        EXPECT_EQ(GameCopyController_getInstanceType(), c.kind);
    }
}

TEST_F(DungeonTest, EachKindShowsItsTitlePicture) {
    struct Case {
        uint32_t first;
        int kind;
        const char* title;
    };
    const Case cases[] = {
        {1010100, 1, "instance/ins00014.png"},
        {1020100, 2, "instance/ins00015.png"},
        {1010100, 3, "instance/ins00016.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        listPart(c.first, c.kind, {{1, "One"}});
        openKind(c.kind);
        ASSERT_TRUE(node("2023"));
        EXPECT_EQ(titlePicture(2023), c.title);
        // The window is taken down before the next kind, so the title read in the next round
        // cannot be this round's.
        run([] { removeAllWindwoController(); });
        sentNumbers();
    }
}

TEST_F(DungeonTest, AnUpdateReplacesItsStageOrJoinsWholeAndAClearForgetsOnlyTheCache) {
    listPart(1010100, 1, {{1, "One"}, {2, "Two"}});
    openKind(1);
    ASSERT_TRUE(node("2023"));
    // The path goes from the cell of position 2 to its enter button, which is tagged with that
    // same position, and then to the button's child 2, the name label.
    EXPECT_EQ(text(cell(2) + "-2-2"), "Two");
    // 31 with a cached stage first: only that stage changes, the further stage is dropped.
    listPart(1010100, 1, {{2, "Two, cleared", 3}, {9, "Nine"}}, 31);
    EXPECT_EQ(text(cell(2) + "-2-2"), "Two, cleared");
    // Asking for four positions would reveal stage 9, had it been added along with the update of
    // stage 2.
    EXPECT_EQ(namesOnShow(4), (std::vector<std::string>{"One", "Two, cleared"}));
    // 31 with a stage not cached: the whole part joins after the group's stages.
    listPart(1010100, 1, {{5, "Five"}, {6, "Six"}}, 31);
    EXPECT_EQ(namesOnShow(5), (std::vector<std::string>{"One", "Two, cleared", "Five", "Six"}));
    // 35: the cells stay on show until the next rebuild, which finds nothing.
    reply(_MSG_INSTANCE, BodyBuilder().u16(35));
    EXPECT_EQ(text(cell(4) + "-4-2"), "Six");
    // The silent form selects the current list again from the cache, which reply 35 has just
    // emptied; that is when the old stages leave the cells' data.
    run([] { showGameCopyWnd(1, 0); });
    EXPECT_TRUE(namesOnShow(4).empty());
}

TEST_F(DungeonTest, AnEmptyFillKeepsAGridSoALaterListFillsTheOpenWindow) {
    listPart(1010100, 1, {{1, "One"}});
    openKind(1);
    reply(_MSG_INSTANCE, BodyBuilder().u16(35));
    listPart(1020100, 1, {{7, "Elsewhere"}}, 31);  // the window's group has nothing now
    ASSERT_TRUE(box());
    // The page count stays 1 with no stage at all. Without a grid left in the box, the later fill
    // would have nothing to take its cells' shape from.
    EXPECT_EQ(box()->getPageCount(), 1) << "one grid in the template's shape";
    EXPECT_FALSE(node(cell(1)));
    // The window has stood open since the first list. This part belongs to its group again, so the
    // stage lands in the kept grid at position 1 without a reopening.
    listPart(1010100, 1, {{2, "Back"}}, 31);
    EXPECT_EQ(text(cell(1) + "-1-2"), "Back");
}

// ---- entering

TEST_F(DungeonTest, EnteringIsGuardedForThreeSecondsAndAWindowCloseLiftsTheGuard) {
    listPart(1010100, 1, {{501, "Gate"}});
    openKind(1);
    // Drops what opening the window sent, so the comparison below sees the press's request alone.
    takeSent();
    press(cell(1) + "-1");
    EXPECT_EQ(takeRaw(), (Raw{{1170, enterBody(501)}}));
    EXPECT_TRUE(indicatorShown());
    // No reply arrives in this test to close the indicator, so it is closed by hand.
    ZUActivityIndicator::close();
    // 2.9 seconds is just inside the 3.0 of kEnterGuardSeconds; the later 0.2 brings the total to
    // 3.1, just past it.
    tick(2.9);
    press(cell(1) + "-1");
    EXPECT_TRUE(takeRaw().empty()) << "a press during the guard is dropped";
    tick(0.2);
    press(cell(1) + "-1");
    EXPECT_EQ(takeRaw(), (Raw{{1170, enterBody(501)}}));
    ZUActivityIndicator::close();
    // A close during the guard allows entering at once.
    run([] { removeWindowCtrlByTag(2023); });
    // No time has passed since the last accepted press, so the guard would still be running had
    // the close not reset it. The stage is entered by id because its cell went with the window.
    run([] { GameCopyController_InGameCopyWithInstanceId(501u); });
    EXPECT_EQ(takeRaw(), (Raw{{1170, enterBody(501)}}));
}

TEST_F(DungeonTest, InATeamAStoryStageAsksToLeaveFirst) {
    host.text().set("str3355", "Leave the team for %s?");
    host.hero().setTeamMember(true);
    listPart(1010100, 1, {{501, "Gate"}});
    openKind(1);
    takeSent();
    press(cell(1) + "-1");
    // The question names the stage: %s in the text is filled with the name from the list record,
    // not with the id.
    EXPECT_EQ(text(std::string("888889")), "Leave the team for Gate?");
    EXPECT_TRUE(takeRaw().empty());
    press(std::string("888889") + "-0");
    EXPECT_TRUE(takeRaw().empty()) << "no sends nothing";
    // Pressed again with no time passed: answering no must not have started the enter guard, or
    // the request expected below would be held back.
    press(cell(1) + "-1");
    press(std::string("888889") + "-1");
    // _MSG_TEAM 1 (leave, no indicator of its own), then the enter request.
    EXPECT_EQ(takeRaw(), (Raw{{1023, {1, 0}}, {1170, enterBody(501)}}));
}

TEST_F(DungeonTest, InATeamADemonStageIsEnteredWithoutAQuestion) {
    // The hero is in a team here too, as its leader, so it is the stage's kind 3 that spares the
    // question.
    host.hero().setTeamLeader(true);
    listPart(1010100, 3, {{601, "Den"}});
    openKind(3);
    takeSent();
    press(cell(1) + "-1");
    EXPECT_EQ(takeRaw(), (Raw{{1170, enterBody(601)}}));
}

// ---- the reply handler

TEST_F(DungeonTest, EveryInstanceReplyClosesTheIndicatorKnownOrNot) {
    // The first body holds the bytes 24 and 1. Read as one 16-bit sub-action they would be 24 +
    // 256 = 280, so a handler that knows just the 16-bit form does not recognise it; the indicator
    // must close all the same.
    const std::vector<BodyBuilder> replies = {
        BodyBuilder().u8(24).u8(1),               // the tower's 8-bit action
        BodyBuilder().u16(99),                    // unknown
        BodyBuilder().u16(29).u16(1),             // cut short
        BodyBuilder().u16(35),                    // known, no body
        BodyBuilder().u16(11).u32(1010100),       // a list part cut short
        BodyBuilder(),                            // nothing at all
    };
    for (size_t i = 0; i < replies.size(); ++i) {
        SCOPED_TRACE(i);
        // The indicator is raised anew in each round, so a reply cannot pass on the closing done
        // by the one before it.
        run([] { SHOW_WAIT(); });
        ASSERT_TRUE(indicatorShown());
        reply(_MSG_INSTANCE, replies[i]);
        EXPECT_FALSE(indicatorShown());
    }
}

// A sweep time past the int range is kept as the largest int, not wrapped below 0.
TEST_F(DungeonTest, ASweepTimePastTheIntRangeIsKeptAsTheLargestInt) {
    // 2147483648 is the first value above the int range and 4294967295 the largest the field can
    // carry; wrapped to int they would read -2147483648 and -1.
    for (uint32_t seconds : {2147483648u, 4294967295u}) {
        SCOPED_TRACE(seconds);
        // Set back to 0 so that the second round cannot pass on the value stored by the first.
        host.hero().setSweepLeaveTime(0);
        reply(_MSG_INSTANCE, BodyBuilder().u16(43).u32(seconds));
        EXPECT_EQ(host.hero().getSweepLeaveTime(), 2147483647);
    }
}

TEST_F(DungeonTest, TheMonsterNameReplyReachesItsSubscriberAfterTheSubAction) {
    std::vector<uint32_t> read;
    run([&] {
        // The subscriber gets no arguments: it reads from the shared stream, which the handler
        // must leave standing just behind the sub-action.
        LuaData::getSingleton()->luaSetSelectorOnRecvData(
            [&read] {
                ZUDataTransStream* s = LuaData::getSingleton()->getDataTransStream();
                read.push_back(s->readByte());
                read.push_back(s->readInt());
            },
            1101);
    });
    // The subscriber reads 3 and 1030100. Had the handler not consumed the 16-bit 17, the first
    // byte read would be 17 instead of 3.
    reply(_MSG_INSTANCE, BodyBuilder().u16(17).u8(3).u32(1030100).u8(0));
    EXPECT_EQ(read, (std::vector<uint32_t>{3, 1030100}));
}

TEST_F(DungeonTest, BadListsAreDroppedWhole) {
    // A count beyond the body, a stage cut in its middle, a part without its count.
    reply(_MSG_INSTANCE, BodyBuilder().u16(11).u32(1010100).u8(1).str("G").u8(3).u32(1).str("A").u32(1).u8(0).u8(1).u16(1).u32(1));
    // The part promises one stage but ends after its id and name, before the stage's remaining
    // fields.
    reply(_MSG_INSTANCE, BodyBuilder().u16(13).u32(1010100).u8(1).str("G").u8(1).u32(1).str("A"));
    reply(_MSG_INSTANCE, BodyBuilder().u16(15).u32(1010100).u8(1).str("G"));
    // The first part did contain one complete stage, A, before it ran out. An empty list here
    // means that stages already read are not kept when a later one fails.
    run([] { showGameCopyWnd(1, 0); });
    EXPECT_TRUE(namesOnShow(3).empty());
    // A quest opener cut short opens nothing; a counter reply cut short changes nothing.
    reply(_MSG_INSTANCE, BodyBuilder().u16(37).u32(1));
    EXPECT_FALSE(node("2023"));
    // Reply 29 carries three 16-bit counters and this body has two. The entries left (5) could be
    // read, yet must not be stored until the whole reply has been.
    reply(_MSG_INSTANCE, BodyBuilder().u16(29).u16(2).u16(5));
    EXPECT_EQ(GameCopyController_getLeaveUseTimes(), std::nullopt);
    reply(_MSG_INSTANCE, BodyBuilder().u16(29).u16(2).u16(5).u16(1));
    EXPECT_EQ(GameCopyController_getLeaveUseTimes(), 5);
    // The sweeps left are a copy of the entries left, so both getters answer 5 from the same
    // reply.
    EXPECT_EQ(GameCopyController_getFrequencyNum(), 5);
}

TEST_F(DungeonTest, TheQuestReplyOpensTheWindowOnItsStageAndAsksTheTokenCounts) {
    listPart(1020100, 2, {{11, "E11", 0, 1, 1}, {12, "E12", 0, 1, 2}});
    takeSent();
    // Stage 12 and kind 2. By progress stage 11 comes first, so stage 12 stands at position 2,
    // where the arrow is looked for below.
    reply(_MSG_INSTANCE, BodyBuilder().u16(37).u32(12).u8(2));
    EXPECT_EQ(stackTags(), std::vector<int>{2023});
    ASSERT_TRUE(node("2023-2601")) << "the elite stage node";
    EXPECT_TRUE(node(cell(2) + "-2-6")) << "the current-task arrow on stage 12";
    EXPECT_EQ(takeRaw(), (Raw{{1170, {52, 0}}}));
    EXPECT_FALSE(indicatorShown()) << "the token request shows no indicator";
}

TEST_F(DungeonTest, OverTheQuestLogTheWindowClosesAndTheGateStaysShutUntilReopened) {
    listPart(1010100, 1, {{1, "One"}});
    auto questLog = pushWindowOf(1000);
    ASSERT_EQ(stackTags(), std::vector<int>{1000});
    openKind(1);
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "the quest log and the new window 2023 both close";
    // The quest log is gone by now, so what stops this second opening is the gate, which the first
    // closing left shut.
    openKind(1);
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "the gate is shut";
    run([] { setIsFirstRemoveTrue(); });
    openKind(1);
    EXPECT_EQ(stackTags(), std::vector<int>{2023});
}

// The server's close and a cell's sweep button close window 2023, also after the team window's
// close has run the window's reset over it.
TEST_F(DungeonTest, TheWindowClosesAfterTheTeamWindowsResetToo) {
    host.mapLayerState().setUnlocked(UNLOCK_TYPE_WIPEOUT_COPY, true);
    // Two stars make the stage cleared; together with the unlock above, that gives the story cell
    // a visible sweep button.
    listPart(1010100, 1, {{101, "One", 2}});
    const struct {
        const char* what;
        std::function<void()> close;
    } closes[] = {
        {"reply 36", [this] { reply(_MSG_INSTANCE, BodyBuilder().u16(36)); }},
        {"the sweep button", [this] { run([this] { buttons(1).at(1)->click(); }); }},
    };
    for (const auto& c : closes) {
        // Both ways of closing run with and without the reset, four rounds in all, since the reset
        // empties the module's node handles while the window stays on the stack.
        for (bool reset : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (reset ? " after the reset" : ""));
            openKind(1);
            ASSERT_EQ(stackTags(), std::vector<int>{2023});
            // Runs the close reset alone and leaves window 2023 standing, the state in which a
            // team window closing over it leaves the module.
            if (reset) run([] { GameCopyController_GameCopyControllerWndClose(); });
            c.close();
            const std::vector<int> stack = stackTags();
            // Counts tag 2023 rather than expecting an empty stack, so another window opened by
            // the button does not matter.
            EXPECT_EQ(std::count(stack.begin(), stack.end(), 2023), 0);
            run([] { removeAllWindwoController(); });
            // A close may leave the gate shut; opening it here lets the next round's openKind
            // work.
            run([] { setIsFirstRemoveTrue(); });
        }
    }
}

TEST_F(DungeonTest, OnThePrisonMapTheQuestOpenerRefuses) {
    host.text().set("str20047", "Not from the prison");
    // 1080411 / 100 * 100 gives 1080400, the prison's map group, so the hero counts as being there
    // on a map whose id is not the group's own.
    host.mapInfo().setMapID(1080411);
    listPart(1080400, 1, {{1, "One"}});
    // Starts as true so that the nullopt checked below must come from the call. A refusal is
    // nullopt, not false.
    std::optional<bool> opened = true;
    run([&] { opened = GameCopyController_showGameCopyWnd(1080400, 1, 1); });
    EXPECT_EQ(opened, std::nullopt);
    EXPECT_EQ(host.messagesShown(), std::vector<std::string>{"Not from the prison"});
    EXPECT_FALSE(node("2023"));
}

// ---- the screen

TEST_F(DungeonTest, TheChapterButtonOpensThePanelUnderItsTitle) {
    listPart(1010100, 1, {{101, "S1"}});
    openKind(1);
    press("2023-0");
    ASSERT_TRUE(node("2023-70231"));
    // No text is set for this key in the test, and the label then shows the key itself.
    EXPECT_EQ(text("2023-70231-0"), "str3364") << "the chapter panel's title";
}

TEST_F(DungeonTest, NineStagesGiveTwoPagesAndPagingBuildsTheSecondOnce) {
    std::vector<StageRow> rows;
    // Nine is the smallest count that needs a second page, with kStagesPerPage at 8.
    for (uint32_t i = 1; i <= 9; ++i) rows.push_back({100 + i, "S" + std::to_string(i)});
    listPart(1010100, 1, rows);
    openKind(1);
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->getPageCount(), 2);
    EXPECT_TRUE(node(cell(8)));
    EXPECT_FALSE(node(cell(9))) << "only the current page is built";
    press("2023-100");
    ASSERT_TRUE(node(cell(9)));
    // Kept to compare identity later: a page built again on returning to it would hold a different
    // node under the same tags.
    NodePtr built = node(cell(9));
    press("2023-200");
    press("2023-100");
    EXPECT_EQ(node(cell(9)), built) << "a page is built once";
    EXPECT_EQ(text("2023-0"), "str3364") << "the chapter button";
    ASSERT_TRUE(node(cell(9)));
    // The enter, sweep and team buttons of a cell all carry the stage's position.
    const std::vector<NodePtr> buttons = node(cell(9))->getChildrenByTag(9);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[1]->displayText(), "str8150") << "the sweep button";
    EXPECT_EQ(buttons[2]->displayText(), "str0060") << "the team button";
    // Position 9 maps to grid (9 - 1) / 8 = 1 and cell (9 - 1) % 8 = 0, so the path reads stage
    // node, box 1, grid 1, cell 0.
    ASSERT_TRUE(node(stageNode() + "-1-1-0"));
    EXPECT_EQ(node(stageNode() + "-1-1-0")->getChildrenCount(), 1u);
    ASSERT_TRUE(node(stageNode() + "-1-1-1"));
    EXPECT_EQ(node(stageNode() + "-1-1-1")->getChildrenCount(), 0u) << "the second page holds position 9 alone";
}

TEST_F(DungeonTest, EightStagesFillAPageAndTheCurrentStageInAPagesLastCellOpensThatPage) {
    struct Case {
        uint32_t stages, current;  // the current stage's position, from 1
        int pages;
        int shownFirst;  // the first position of the page built
    };
    // The page comes from (current - 1) / 8: position 8 gives page 0 and 9 gives page 1. Dividing
    // the position itself by 8 would send stages 8 and 16 one page too far. The page counts round
    // up, so 17 stages need 3.
    for (const Case c : {Case{8, 8, 1, 1}, Case{16, 8, 2, 1}, Case{16, 16, 2, 9}, Case{17, 9, 3, 9}}) {
        SCOPED_TRACE(std::to_string(c.stages) + " on " + std::to_string(c.current));
        std::vector<StageRow> rows;
        for (uint32_t i = 1; i <= c.stages; ++i) rows.push_back({100 + i, "S" + std::to_string(i), 0, 1, static_cast<uint16_t>(i), i, 50 + i});
        listPart(1010100, 1, rows);
        openOn(1010100, 1, 100 + c.current);
        ASSERT_TRUE(box());
        EXPECT_EQ(box()->getPageCount(), c.pages);
        EXPECT_TRUE(node(cell(c.shownFirst)));
        EXPECT_TRUE(node(cell(c.current))) << "the current stage's page is built";
        // For eight stages position 9 does not exist at all; in the other cases it is the first
        // stage of the following page, or lies past the last one.
        EXPECT_FALSE(node(cell(c.shownFirst + 8))) << "the next page is not";
        if (c.shownFirst > 1) {
            EXPECT_FALSE(node(cell(1)));
        }
        host.call([] { removeAllWindwoController(); });
    }
}

TEST_F(DungeonTest, ACurrentStageAtTenOpensPageTwoAndTheGettersStillFindIt) {
    std::vector<StageRow> rows;
    for (uint32_t i = 1; i <= 12; ++i) rows.push_back({100 + i, "S" + std::to_string(i), 0, 1, static_cast<uint16_t>(i), i, 50 + i});
    listPart(1010100, 1, rows);
    // Stage 110 is at position 10, which is on the second page with positions 9 to 12.
    openOn(1010100, 1, 110);
    EXPECT_FALSE(node(cell(1)));
    EXPECT_TRUE(node(cell(9)));
    EXPECT_TRUE(node(cell(12)));
    // One box width of scroll equals one page, so the offset shows that the box was moved and not
    // just that the page was built.
    EXPECT_EQ(box()->getOffset().x, box()->getWidth()) << "scrolled to the second page";
    EXPECT_EQ(GameCopyController_getGameName(110u), "S10");
    EXPECT_EQ(GameCopyController_getGameNameIndex(110u), GlobalValue(int64_t{10}));
    // The pair comes from the row's last two fields, i and 50 + i, which are 10 and 60 for the
    // tenth stage.
    EXPECT_EQ(GameCopyController_getGameImgId(110u), (std::vector<GlobalValue>{int64_t{10}, int64_t{60}}));
    EXPECT_EQ(GameCopyController_getGameName(101u), "") << "page 1 is not built";
    // Two kinds of nothing: an id not among the cells built gives an empty string, while a missing
    // id gives an empty value for the index and the text str6182 for the name.
    EXPECT_EQ(GameCopyController_getGameNameIndex(101u), GlobalValue(std::string()));
    EXPECT_EQ(GameCopyController_getGameName(std::nullopt), "str6182");
    EXPECT_EQ(GameCopyController_getGameNameIndex(std::nullopt), GlobalValue());
}

TEST_F(DungeonTest, AnOpenStageNotYetPassedCarriesTheNewOpenEffect) {
    // The look id splits at its last four digits: 11011139 / 10000 = 1101 is the group and
    // 11011139 % 10000 = 1139 the index checked below.
    LookfaceParser::getSingleton()->setEffectLook(11011139, {15, true, 1.2, 1.4});
    // Stage 1 open and not passed, stage 2 open with two stars, stage 3 closed.
    listPart(1010100, 1, {{1, "A", 0, 1, 1}, {2, "B", 2, 1, 2}, {3, "C", 0, 0, 3}});
    openKind(1);
    auto effect = ZUTypeCast::castNodeToAnimationNode(node(cell(1) + "-1-7"));
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->getGroup(), 1101);
    EXPECT_EQ(effect->getIndex(), 1139);
    EXPECT_EQ(effect->getFPS(), 15);
    EXPECT_EQ(effect->getScaleX(), 1.2);
    EXPECT_EQ(effect->getScaleY(), 1.4);
    NodePtr enter = node(cell(1) + "-1");
    ASSERT_TRUE(enter);
    // Half the enter button's width and height: the effect is a child of the button and sits at
    // its centre.
    EXPECT_EQ(effect->getPosition(), (ZUPoint{enter->getContentSize().width / 2, enter->getContentSize().height / 2}));
    EXPECT_FALSE(node(cell(2) + "-2-7")) << "a passed stage";
    EXPECT_FALSE(node(cell(3) + "-3-7")) << "a closed stage";
}

TEST_F(DungeonTest, CellButtonsFollowTheKindTheStateAndTheUnlocks) {
    struct Case {
        const char* name;
        uint8_t kind;
        uint8_t open;
        uint8_t stars;
        bool sweepUnlocked, teamUnlocked;
        bool sweep, team;
        std::string teamTitle;
    };
    // The cases show that a sweep needs the unlock, stars and a story or elite stage not fought
    // today, and that the team button needs a demon stage and the team unlock. The title follows
    // the open state alone: 2 gives str0168 even where the button is hidden.
    const Case cases[] = {
        {"story, cleared, sweeps open", 1, 1, 2, true, true, true, false, "str0060"},
        {"story, not cleared", 1, 1, 0, true, true, false, false, "str0060"},
        {"elite, cleared, sweeps locked", 2, 1, 3, false, true, false, false, "str0060"},
        {"elite, fought today", 2, 2, 3, true, true, false, false, "str0168"},
        {"closed", 1, 0, 0, true, true, false, false, "str0060"},
        {"demon, teams open", 3, 1, 1, true, true, false, true, "str0060"},
        {"demon, teams locked", 3, 1, 1, true, false, false, false, "str0060"},
        {"demon, fought today", 3, 2, 1, true, true, false, true, "str0168"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run([] { removeAllWindwoController(); });
        // Empties the cache between cases, as each one lists stage 701 again with another kind,
        // state or star count.
        reply(_MSG_INSTANCE, BodyBuilder().u16(35));
        host.mapLayerState().setUnlocked(UNLOCK_TYPE_WIPEOUT_COPY, c.sweepUnlocked);
        host.mapLayerState().setUnlocked(UNLOCK_TYPE_TEAM, c.teamUnlocked);
        listPart(1010100, c.kind, {{701, "Stage", c.stars, c.open}});
        openKind(c.kind);
        auto b = buttons(1);
        ASSERT_EQ(b.size(), 3u);
        EXPECT_EQ(b[1]->getIsVisible(), c.sweep);
        EXPECT_EQ(b[2]->getIsVisible(), c.team);
        EXPECT_EQ(b[2]->getTitle(), c.teamTitle);
        if (c.open == 2) {
            // Otherwise the button carries the cell position. Code that turns a tag into a stage
            // must know which of the two it has been given.
            EXPECT_EQ(b[2]->getTag(), 701) << "the refresh carries the stage id";
        }
        EXPECT_EQ(text(cell(1) + "-1-2"), c.open ? "Stage" : "") << "a closed stage shows no name";
    }
}

TEST_F(DungeonTest, TheCellButtonsSend) {
    host.mapLayerState().setUnlocked(UNLOCK_TYPE_TEAM, true);
    listPart(1010100, 3, {{801, "Den", 1, 2}});
    openKind(3);
    takeSent();
    // Index 2 is the team button's place; with open state 2 on a demon stage, pressing it asks for
    // the refresh by stage id.
    buttons(1)[2]->click();  // refresh of a demon stage fought today
    EXPECT_EQ(takeRaw(), (Raw{{1170, cat({33, 0, 0}, le32(801))}}));
    ZUActivityIndicator::close();
    press(stageNode() + "-10");  // clearance awards of the group on show
    // The body is the 16-bit sub-action 16, the kind 3 in one byte, then the group on show; the
    // raid below differs just in its sub-action.
    EXPECT_EQ(takeRaw(), (Raw{{1170, cat({16, 0, 3}, le32(1010100))}}));
    ZUActivityIndicator::close();
    press(stageNode() + "-11");  // the raid of the group on show
    EXPECT_EQ(takeRaw(), (Raw{{1170, cat({17, 0, 3}, le32(1010100))}}));
}

TEST_F(DungeonTest, TheSingleStageReplyShowsOneCellOnTheUiRootRefilledByEachReplyAndEnteringTakesItDown) {
    const auto single = [this](const std::vector<StageRow>& rows) {
        BodyBuilder b;
        b.u16(14).u32(1010100).u8(1);
        reply(_MSG_INSTANCE, stages(b, rows));
    };
    // Counts the UI root's children by tag, because a lookup by path would find one popup and hide
    // a second under the same tag.
    const auto popups = [] {
        int n = 0;
        for (const NodePtr& c : getRunningScene()->getUINode()->getChildren()) n += c->getTag() == 5917;
        return n;
    };
    // The popup's buttons: enter, sweep and team.
    const auto popupButtons = [this] {
        std::vector<std::shared_ptr<ZUButton>> out;
        if (NodePtr c = node("5917"))
            for (const NodePtr& child : c->getChildren())
                if (auto b = ZUTypeCast::castNodeToButton(child)) out.push_back(b);
        return out;
    };
    host.mapLayerState().setUnlocked(UNLOCK_TYPE_WIPEOUT_COPY, true);
    single({{805, "Ford", 2, 1, 3}});
    ASSERT_EQ(popups(), 1);
    EXPECT_EQ(text("5917-1-2"), "Ford");
    ASSERT_EQ(popupButtons().size(), 3u);
    EXPECT_TRUE(popupButtons()[1]->getIsVisible()) << "a cleared stage can be swept";
    EXPECT_EQ(popupButtons()[1]->getTitle(), "str8150") << "the sweep button";
    EXPECT_EQ(popupButtons()[2]->getTitle(), "str0060") << "the team button";
    EXPECT_TRUE(stackTags().empty()) << "no window: a cell on the UI root";
    // Each later reply refills the cell that stands: ten replies leave one cell, the last stage's.
    for (uint32_t i = 0; i < 10; ++i) single({{900 + i, "Stage " + std::to_string(i), 0, 1, 3}});
    ASSERT_EQ(popups(), 1);
    EXPECT_EQ(text("5917-1-2"), "Stage 9");
    ASSERT_EQ(popupButtons().size(), 3u) << "the refill replaces the buttons, it adds none";
    EXPECT_FALSE(popupButtons()[1]->getIsVisible()) << "the last stage is not cleared: no sweep";
    takeSent();
    // The popup is built as the cell of position 1, so its enter button has tag 1.
    press("5917-1");
    EXPECT_EQ(takeRaw(), (Raw{{1170, cat({12, 0, 0}, le32(909))}}));
    EXPECT_EQ(popups(), 0) << "entering takes the cell down";
    // With none standing, the next reply puts one up again.
    single({{805, "Ford", 2, 1, 3}});
    EXPECT_EQ(popups(), 1);
}

TEST_F(DungeonTest, SweepingAnEliteStageWithNoEntryLeftShowsTheRefusal) {
    host.text().set("str0514", "No entries left");
    host.mapLayerState().setUnlocked(UNLOCK_TYPE_WIPEOUT_COPY, true);
    // No purchase left, no entry left, three used. The first 0 greys the buy button; the second
    // makes the sweep refuse.
    reply(_MSG_INSTANCE, BodyBuilder().u16(29).u16(0).u16(0).u16(3));
    // Three stars keep the sweep button visible, so the refusal comes from the press and not from
    // a hidden button.
    listPart(1010100, 2, {{901, "E", 3, 1}});
    openKind(2);
    takeSent();
    buttons(1)[1]->click();
    EXPECT_EQ(host.messagesShown().back(), "No entries left");
    EXPECT_TRUE(takeRaw().empty());
    // The buy button is grey with no purchase left and says so.
    auto buy = ZUTypeCast::castNodeToButton(node("2023-4"));
    ASSERT_TRUE(buy);
    EXPECT_TRUE(buy->getIsGrey());
    EXPECT_EQ(text("2023-4-1"), "(0)");
    EXPECT_EQ(text("2023-3"), "0");
}

TEST_F(DungeonTest, TheDemonChapterButtonsStartFromTheGroupOnShow) {
    // The layer list (10): groups 1010100, 1020100, 1030100 of kind 3.
    reply(_MSG_INSTANCE, BodyBuilder().u16(10).u32(1020100).u8(3).u8(3).u32(1010100).str("A").u32(1020100).str("B").u32(1030100).str("C"));
    listPart(1020100, 3, {{1, "D"}});
    openKind(3);
    takeSent();
    press("2023-6");
    EXPECT_EQ(takeRaw(), (Raw{{1170, cat({11, 0, 3}, le32(1030100))}}));
    ZUActivityIndicator::close();
    // No list has arrived since the first press, so the group on show is still 1020100 and the one
    // before it is 1010100. Counting from the group just asked for would give 1020100.
    press("2023-5");
    EXPECT_EQ(takeRaw(), (Raw{{1170, cat({11, 0, 3}, le32(1010100))}}));
}

TEST_F(DungeonTest, ALayerListWhoseLastNameIsAbsentStillLeadsTheChapterButtons) {
    // The layer list (10): groups 1010100, 1020100, 1030100 of kind 3; the body ends before "C".
    reply(_MSG_INSTANCE, BodyBuilder().u16(10).u32(1020100).u8(3).u8(3).u32(1010100).str("A").u32(1020100).str("B").u32(1030100));
    listPart(1020100, 3, {{1, "D"}});
    openKind(3);
    takeSent();
    // The third id was read before the body ended, and the id is what the button needs. Unlike a
    // stage list cut short, this list is kept without its last name.
    press("2023-6");
    EXPECT_EQ(takeRaw(), (Raw{{1170, cat({11, 0, 3}, le32(1030100))}}));
}

TEST_F(DungeonTest, TheBattleNameShowsOnceOnTheBattleNode) {
    auto battle = ZUNode::node();
    // Node 2018 has to stand under the battle node beforehand: the name label, 9006, is added to
    // it.
    battle->addChild(ZUNode::node(), 0, 2018);
    host.mapLayerState().setNewBattleManager(battle);
    reply(_MSG_INSTANCE, BodyBuilder().u16(42).str("Wolf Den").u8(2));
    call("GameCopyController_showBattleCopyName");
    ASSERT_TRUE(battle->getChildByTag(2018));
    auto label = ZUTypeCast::castNodeToLabel(battle->getChildByTag(2018)->getChildByTag(9006));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "Wolf Den");
    call("GameCopyController_showBattleCopyName");
    ASSERT_TRUE(battle->getChildByTag(2018));
    // The first call used up the stored name, so the second finds none and adds no further label.
    EXPECT_EQ(battle->getChildByTag(2018)->getChildrenCount(), 1u) << "the name is shown once";
    EXPECT_EQ(GameCopyController_getBattleCopyType(), 2);
    // Reading the type also clears it: the first call gives 2 and the next one nothing,
    // independently of the name.
    EXPECT_EQ(GameCopyController_getBattleCopyType(), std::nullopt);
}

// The instance window's version gates: below client version 335 the battle banner starts the boss
// battle 5.5 seconds later, from 329 entering a stage tells the battle which one, from 345 a soul
// sweep still running makes the sweep button ask for the running sweep.
struct CopyGateCase {
    // The three flags below are the behaviour expected at this version, one for each gate.
    int version;
    bool bossStart, tellsStage, soulSweepAsks;
};
// Lets the test framework name a failing case by its client version.
std::ostream& operator<<(std::ostream& os, const CopyGateCase& c) { return os << "client " << c.version; }

using DungeonAtVersion = AtCaseLoadAni<DungeonTest, CopyGateCase>;

TEST_P(DungeonAtVersion, EachGateOpensAtItsVersion) {
    const CopyGateCase& c = GetParam();
    auto battle = ZUNode::node();
    battle->addChild(ZUNode::node(), 0, 2018);
    host.mapLayerState().setNewBattleManager(battle);
    reply(_MSG_INSTANCE, BodyBuilder().u16(42).str("Wolf Den").u8(2));
    call("GameCopyController_showBattleCopyName");
    // Cleared after the banner is shown, so the count below covers just what happens during the
    // wait.
    host.traceLog().clear();
    tick(5.5);
    EXPECT_EQ(std::count(host.traceLog().begin(), host.traceLog().end(), "host beginBossBattle(true)"), c.bossStart ? 1 : 0);

    host.mapLayerState().setUnlocked(UNLOCK_TYPE_WIPEOUT_COPY, true);
    listPart(1010100, 1, {{701, "Stage", 3, 1}});
    openKind(1);
    takeSent();
    // Time left on a soul sweep means that one is still running, the state in which the version
    // decides what the sweep button asks for.
    host.hero().setSoulSweepLeaveTime(90);
    buttons(1)[1]->click();
    // The running sweep (none: 0) or the stage pressed, 701.
    EXPECT_EQ(takeRaw(), (Raw{{1170, cat({17, 0}, le32(c.soulSweepAsks ? 0 : 701))}}));
    ZUActivityIndicator::close();
    run([] { removeAllWindwoController(); });
    // Opened again because the sweep button closes window 2023, and the enter button is needed
    // next.
    openKind(1);
    takeSent();
    buttons(1)[0]->click();
    EXPECT_EQ(takeRaw(), (Raw{{1170, cat({12, 0, 0}, le32(701))}}));
    EXPECT_EQ(NewBattleMessage::getSingleton()->getCurMapID(), c.tellsStage ? std::optional<uint32_t>(701) : std::nullopt);
}
// The versions stand on both sides of each threshold: 328 and 329, 334 and 335, 344 and 345. A
// comparison off by one fails in one of these pairs.
INSTANTIATE_TEST_SUITE_P(Versions, DungeonAtVersion,
                         ::testing::Values(CopyGateCase{328, true, false, false}, CopyGateCase{329, true, true, false},
                                           CopyGateCase{330, true, true, false}, CopyGateCase{334, true, true, false},
                                           CopyGateCase{335, false, true, false}, CopyGateCase{336, false, true, false},
                                           CopyGateCase{344, false, true, false}, CopyGateCase{345, false, true, true},
                                           CopyGateCase{346, false, true, true}));

TEST_F(DungeonTest, TheStaminaLabelFollowsTheHero) {
    host.text().set("str0107", "Stamina ");
    listPart(1010100, 1, {{1, "One"}});
    openKind(1);
    // Changed while the window is open, so the label can show 23 only if the refresh below writes
    // it anew.
    host.hero().setStamina(23);
    call("luarefreshPower");
    EXPECT_EQ(text("2023-1-3"), "Stamina 23");
}

}  // namespace
