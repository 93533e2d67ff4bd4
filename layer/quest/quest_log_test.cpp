// The quest log window 1000.
#include "layer/quest/task.h"

#include "layer/dungeon/dungeon.h"
#include "layer/quest/quest_fixture.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

class QuestLogTest : public QuestTest {
protected:
    // The module is dereferenced without a check, so it must be loaded before this is called.
    Task& hub() { return *layerModule<Task>(); }
    // The pack holds the log's title and tab images.
    void openLog() {
        run([] { createTaskWnd(); });
    }
    // Tag 101 holds the accepted quests and tag 103 the acceptable ones; the helpers below use the
    // accepted list unless told otherwise.
    std::shared_ptr<ZUListBox> list(bool accepted = true) const {
        return ZUTypeCast::castNodeToListBox(node(accepted ? "1000-1-101" : "1000-1-103"));
    }
    // The path of a control of the row at a position of a list box.
    std::string rowPath(int position, int tag, bool accepted = true) const {
        // The path is built from the row's tag, not its position, because rows keep their tags
        // when an earlier row is removed. The row must exist at the call, and a path saved earlier
        // goes on naming the same row.
        NodePtr row = list(accepted)->getItemAtIndex(position);
        return std::string(accepted ? "1000-1-101-" : "1000-1-103-") + std::to_string(row->getTag()) + "-1-" +
               std::to_string(tag);
    }
    // Quest i gets id 100 + i, and its single step lies at x = i with NPC 500 + i. Q2 is therefore
    // quest 102 with x 2 and NPC 502, so a traced walk shows by its x which quest it belongs to.
    static std::vector<ListQuest> quests(uint32_t n) {
        std::vector<ListQuest> out;
        for (uint32_t i = 1; i <= n; ++i)
            out.push_back(ListQuest{.id = 100 + i, .name = "Q" + std::to_string(i), .status = 2,
                                    .steps = {Step{.x = static_cast<uint16_t>(i), .need = 3, .npc = 500 + i}}});
        return out;
    }
    void scrollToEnd(bool accepted = true) {
        auto l = list(accepted);
        run([l] { l->scrollToEnd(); });
    }
};

TEST_F(QuestLogTest, OpeningAsksForTheAcceptedListAndPageOneForTheAcceptableOne) {
    openLog();
    EXPECT_EQ(stackTags(), std::vector<int>{1000});
    EXPECT_EQ(titlePicture(1000), "img/new00057.png") << "the window's title";
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_ACTQUEST u16:ACTQUEST_CURRENDTQUEST_QUERY_BYLABEL u8:1 u8:255"}));
    EXPECT_TRUE(indicatorShown());
    // No reply comes in this test to end the wait, so the indicator is closed by hand before the
    // other page is chosen.
    ZUActivityIndicator::close();
    page("1000-1", 1);
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_ACTQUEST u16:ACTQUEST_ABLERECQUEST_QUERY_BYLABEL u8:1 u8:255"}));
    openLog();  // open already
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(QuestLogTest, WithoutItsLayoutAndImagesTheLogIsNotShownAndAsksNothing) {
    ASSERT_TRUE(host.loadResourcePack(LAYER_SOURCE_DIR "/resources/layouts"));  // no layout 1000, no images
    openLog();
    EXPECT_TRUE(stackTags().empty());
    EXPECT_TRUE(takeSent().empty());
}

// The seven quests come as a part of four under 23, which is stored without drawing, and a part of
// three under 36, which draws page one. The counts then run 5, 7 and 7, since the second scroll
// finds nothing left to add.
TEST_F(QuestLogTest, RowsComeFiveAtATimeAndEachScrollToTheEndAddsTheNextFive) {
    openLog();
    const std::vector<ListQuest> seven = quests(7);
    reply(_MSG_ACTQUEST, listPart(23, std::vector<ListQuest>(seven.begin(), seven.begin() + 4)));
    EXPECT_EQ(list()->itemCount(), 0) << "drawn only on the end part";
    reply(_MSG_ACTQUEST, listPart(36, std::vector<ListQuest>(seven.begin() + 4, seven.end())));
    EXPECT_EQ(list()->itemCount(), 5);
    scrollToEnd();
    EXPECT_EQ(list()->itemCount(), 7);
    scrollToEnd();
    EXPECT_EQ(list()->itemCount(), 7);
    // Positions count from 0, so position 6 is the seventh quest.
    EXPECT_EQ(text(rowPath(6, 1)), "[" + L("str0274") + "]Q7");
}

// Rows are numbered by their insertion, and the empty list's label is tagged 9999: in a list
// scrolled past ten thousand rows one row is numbered so, and drawing the next page takes out the
// label alone, never that row.
TEST_F(QuestLogTest, ARowNumberedAsTheEmptyListsLabelStaysWhenTheNextPageIsDrawn) {
    openLog();
    const std::vector<ListQuest> all = quests(10005);
    // The quests go out 255 at a time: 39 full parts make 9945 and the last part carries the
    // remaining 60. That last part alone is sent under 36, so nothing is drawn before the list is
    // complete.
    for (size_t from = 0; from < all.size(); from += 255) {
        const size_t to = std::min(all.size(), from + 255);
        reply(_MSG_ACTQUEST, listPart(to == all.size() ? 36 : 23, {all.begin() + static_cast<std::ptrdiff_t>(from),
                                                                   all.begin() + static_cast<std::ptrdiff_t>(to)}));
    }
    // The reply drew page 1, and 2000 scrolls add pages 2 to 2001; 2001 * 5 = 10005 rows.
    for (int page = 2; page <= 2001; ++page) scrollToEnd();
    auto l = list();
    ASSERT_EQ(l->itemCount(), 10005);
    // Tags start at 0, so the row of Q10000 at position 9999 carries the very tag of the empty
    // list's label.
    EXPECT_EQ(l->getItemAtIndex(9999)->getTag(), 9999);
    EXPECT_EQ(l->getItemAtIndex(9999)->getParent(), l.get());
    EXPECT_EQ(text(rowPath(9999, 1)), "[" + L("str0274") + "]Q10000");
}

// The hub clears its switch flag on the first empty end part. The second empty reply after going
// back to page 0 must leave that page shown, and a new opening must arm the switch again.
TEST_F(QuestLogTest, AnEmptyAcceptedListSwitchesToPageOneOnlyOncePerOpening) {
    openLog();
    // Empties the record of sent messages, so the next check sees just the request that the page
    // switch itself makes.
    takeSent();
    reply(_MSG_ACTQUEST, listPart(36, {}));
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(node("1000-1")));
    EXPECT_EQ(ZUTypeCast::castNodeToMultiPage(node("1000-1"))->selectedPageIndex(), 1);
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_ACTQUEST u16:ACTQUEST_ABLERECQUEST_QUERY_BYLABEL u8:1 u8:255"}));
    EXPECT_EQ(text("1000-1-101-9999"), L("str3039"));
    reply(_MSG_ACTQUEST, listPart(35, {}));
    EXPECT_EQ(text("1000-1-103-9999"), L("str9140")) << "no quest to take: the other page's own text";
    ZUActivityIndicator::close();
    page("1000-1", 0);
    takeSent();
    reply(_MSG_ACTQUEST, listPart(36, {}));
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(node("1000-1")));
    EXPECT_EQ(ZUTypeCast::castNodeToMultiPage(node("1000-1"))->selectedPageIndex(), 0);
    EXPECT_TRUE(takeSent().empty());
    // The window has to go first, because opening a log that is open already does nothing and
    // would not arm the switch again.
    removeWindowCtrlByTag(1000);
    openLog();
    takeSent();
    reply(_MSG_ACTQUEST, listPart(36, {}));
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(node("1000-1")));
    EXPECT_EQ(ZUTypeCast::castNodeToMultiPage(node("1000-1"))->selectedPageIndex(), 1) << "again after a new opening";
}

TEST_F(QuestLogTest, RowsGrowWithTwoToFiveStepsAndNextLevelRowsShowTheLevel) {
    openLog();
    ListQuest one{.id = 1}, three{.id = 3, .steps = {Step{}, Step{}, Step{}}};
    ListQuest seven{.id = 7, .steps = std::vector<Step>(7)};
    reply(_MSG_ACTQUEST, listPart(36, {one, three, seven}));
    ASSERT_TRUE(list()->getItemAtIndex(0));
    const double h1 = list()->getItemAtIndex(0)->getContentSize().height;
    ASSERT_TRUE(list()->getItemAtIndex(1));
    // Three steps make the row 24 higher than the base row, while the seven steps below lie
    // outside the range of two to five and leave the base height.
    EXPECT_EQ(list()->getItemAtIndex(1)->getContentSize().height - h1, 24);
    ASSERT_TRUE(list()->getItemAtIndex(2));
    EXPECT_EQ(list()->getItemAtIndex(2)->getContentSize().height, h1);
    EXPECT_EQ(text(rowPath(1, 2)), L("str0276") + "Go_          Go_          Go");
    hero().setLevel(40);
    // Under 41 the quests go to the acceptable page as next-level rows: with the hero at 40 the
    // row reads 41, in red.
    reply(_MSG_ACTQUEST, listPart(41, {{.id = 9, .type = 105, .status = 1}}));
    EXPECT_EQ(text(rowPath(0, 6, false)), "41" + L("str8122"));
    ASSERT_TRUE(ZUTypeCast::castNodeToLabel(node(rowPath(0, 6, false))));
    EXPECT_EQ(ZUTypeCast::castNodeToLabel(node(rowPath(0, 6, false)))->getColor(), color_red);
    EXPECT_EQ(text(rowPath(0, 1, false)), "[" + L("str0275") + "]Quest");
    // 10001 would be the walk button of row 1, step 1; a next-level row has none.
    EXPECT_FALSE(node(rowPath(0, 10001, false)));
}

TEST_F(QuestLogTest, GiveUpAsksAtOnceAndTheRowGoesOnlyWithTheReply) {
    openLog();
    reply(_MSG_ACTQUEST, listPart(36, quests(2)));
    takeSent();
    // The 101 in the path is the control's tag, while the 101 in the message is the id of Q1, 100
    // + 1.
    press(rowPath(0, 101));
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_ACTQUEST u16:ACTQUEST_DEL u8:0 u32:101"}));
    EXPECT_EQ(list()->itemCount(), 2);
    reply(_MSG_ACTQUEST, BodyBuilder().u16(7).u32(101));
    EXPECT_EQ(list()->itemCount(), 1);
    EXPECT_EQ(text(rowPath(0, 1)), "[" + L("str0274") + "]Q2");
    // The hub finds no position for this id, so it erases nothing and merely draws the current
    // page again.
    reply(_MSG_ACTQUEST, BodyBuilder().u16(7).u32(555));  // a quest the list does not hold
    EXPECT_EQ(list()->itemCount(), 1);
}

TEST_F(QuestLogTest, ARowActsOnItsOwnQuestAfterARemovalMovedTheList) {
    openLog();
    reply(_MSG_ACTQUEST, listPart(36, quests(7)));
    scrollToEnd();  // page 2 drawn: only rows 6 and 7 are drawn again after a removal
    reply(_MSG_ACTQUEST, BodyBuilder().u16(7).u32(101));
    // The row of Q2 stands first now but still carries the tag of position 2, which is Q3's.
    const std::string q2Walk = rowPath(0, 2 * 10000 + 1);
    EXPECT_EQ(text(rowPath(0, 1)), "[" + L("str0274") + "]Q2");
    host.traceLog().clear();
    press(q2Walk);
    // The x of 2 proves that Q2 was walked to. Taking the quest from position 2 of the shortened
    // list would have given Q3 and an x of 3.
    EXPECT_EQ(walks(), (std::vector<std::string>{"hero setAutoFindRoad(1010100, 2, 20, 0, 1, 0)", "hero doNextFindRoad()"}));
    EXPECT_EQ(hub().m_TaskAlreadyAcceptPage.size(), 0u) << "the walk closed the log";
    EXPECT_TRUE(stackTags().empty());
}

TEST_F(QuestLogTest, TheWalkButtonIsTitledByTheQuestsStatus) {
    openLog();
    // This local vector hides the fixture's list() helper within the test; rowPath still uses the
    // helper.
    std::vector<ListQuest> list = quests(3);
    list[0].status = 3;  // can be handed in
    list[1].status = 2;  // taken, not finished
    list[2].status = 1;
    reply(_MSG_ACTQUEST, listPart(36, list));
    EXPECT_EQ(text(rowPath(0, 1 * 10000 + 1)), L("str0280")) << "the hand-in walk";
    EXPECT_EQ(text(rowPath(1, 2 * 10000 + 1)), L("str0281")) << "the step walk";
    // The button is checked first, so that an empty title cannot be mistaken for a button that is
    // not there.
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(rowPath(2, 3 * 10000 + 1))));
    EXPECT_EQ(text(rowPath(2, 3 * 10000 + 1)), "") << "no title for another status";
}

TEST_F(QuestLogTest, ARowWhoseQuestIsGoneDoesNothing) {
    openLog();
    reply(_MSG_ACTQUEST, listPart(36, quests(2)));
    const std::string walk = rowPath(1, 2 * 10000 + 1);
    // The record is erased directly, without a message, so the row stays drawn while its button, 2
    // * 10000 + 1, names a quest the list no longer holds.
    hub().m_TaskAlreadyAcceptPage.erase(1);
    host.traceLog().clear();
    press(walk);
    EXPECT_TRUE(walks().empty());
    EXPECT_EQ(stackTags(), std::vector<int>{1000});
}

TEST_F(QuestLogTest, WalksByKindCloseTheLogAndLeaveTheSweepCountAbsent) {
    struct Case {
        const char* name;
        ListQuest quest;
        bool accepted;
        std::vector<std::string> walk;
        // The tags of the windows left after the press; empty means that the log closed and
        // nothing opened in its place.
        std::vector<int> stack = {};
    };
    // The last two numbers of a walk are the NPC and the copy. A step walk passes NPC 1 and the
    // step's copy, 9. A hand-in walk takes NPC 44 from the second step, the first being done at 2
    // of 2, and passes copy 0. A walk to another map shows no doNextFindRoad.
    const Case cases[] = {
        {"step walk on this map", {.id = 1, .status = 2, .steps = {Step{.need = 2, .copy = 9}}}, true,
         {"hero setAutoFindRoad(1010100, 10, 20, 0, 1, 9)", "hero doNextFindRoad()"}},
        {"hand-in walk", {.id = 1, .status = 3, .steps = {Step{.cur = 2, .need = 2}, Step{.copy = 9, .npc = 44}}}, true,
         {"hero setAutoFindRoad(1010100, 10, 20, 0, 44, 0)", "hero doNextFindRoad()"}},
        {"instance step", {.id = 1, .status = 2, .steps = {Step{.map = 1030100, .need = 2, .copy = 9, .copyType = 2}}}, true,
         {}, {2023}},  // the elite window aimed at stage 9, the one cached: any other list or stage opens none
        {"accept walk, another map", {.id = 1, .status = 1, .steps = {Step{.map = 1099900, .npc = 45}}}, false,
         {"hero setAutoFindRoad(1099900, 10, 20, 0, 45, 0)"}},
    };
    // The instance step opens a window of this module, so it must be loaded before the cases run.
    loadModules({"GameCopyController"});
    // Elite stage 9 of group 1030100 is cached.
    reply(_MSG_INSTANCE, BodyBuilder().u16(11).u32(1030100).u8(2).str("Elite").u8(1)
                             .u32(9).str("Stage").u32(1).u8(0).u8(1).u16(1).u32(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left open, such as window 2023, so that each stack check
        // starts from nothing.
        removeAllWindwoController();
        openLog();
        // A count is set on purpose: finding it absent after the press shows that the press
        // cleared it.
        CopyQuest_setNeedCopySweepInfo(4);
        reply(_MSG_ACTQUEST, listPart(c.accepted ? 36 : 35, {c.quest}));
        host.traceLog().clear();
        // A case fills one of the two lists, so the accepted list being empty means that the quest
        // is in the acceptable one. The step found here becomes the last digits of the button's
        // tag.
        const int step = currentStepOf(hub().m_TaskAlreadyAcceptPage.empty() ? hub().m_TaskCanAcceptPage.records().front()
                                                                              : hub().m_TaskAlreadyAcceptPage.records().front());
        press(rowPath(0, 10000 + step, c.accepted));
        EXPECT_EQ(walks(), c.walk);
        EXPECT_EQ(stackTags(), c.stack);
        EXPECT_EQ(CopyQuest_getNeedCopySweepInfo(), std::nullopt);
    }
}

TEST_F(QuestLogTest, AQuestWithEveryStepDoneHasAnActionThatDoesNothing) {
    openLog();
    // The only step stands at 2 of 2, so no step is current and the button's tag is 1 * 10000 + 0.
    // Even with the hand-in status it starts no walk.
    reply(_MSG_ACTQUEST, listPart(36, {{.id = 1, .status = 3, .steps = {Step{.cur = 2, .need = 2}}}}));
    host.traceLog().clear();
    press(rowPath(0, 10000));
    EXPECT_TRUE(walks().empty());
    EXPECT_EQ(stackTags(), std::vector<int>{1000});
}

}  // namespace
