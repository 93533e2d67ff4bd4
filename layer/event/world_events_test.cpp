/*
 * Drives the world-events board (window 50052) and the popular-activities window 6010 and checks
 * what they show, what they send and which windows stay open. The tests feed lists with part and
 * end, press nodes by their tag path, answer a confirmation where one comes up, then compare
 * sentNumbers and stackTags. The fixture's default client version is one that shows a list at its
 * end part; older versions and the gates between them come from the versioned fixtures.
 * sentNumbers returns what was sent since its last call, so a bare call drops earlier traffic
 * before the step under test.
 */
#include "layer/event/event_fixture.h"
#include "layer/framework/global_define.h"
#include "tests/support/case_version.h"

namespace {

class Board : public EventTest {};

TEST_F(Board, PartsOfThirtyAndTwelveThenTheEndBuildTwentyRowsOnce) {
    host.resources().addVirtualFile("active/new00866.png");
    // The thirty open events belong to the first group and the twelve of state 0 to the second, so
    // the first group alone exceeds the 20 rows. The record list still holds 30 + 12 = 42, because
    // the cap applies to the rows and not to what is stored.
    std::vector<WorldEventRecord> thirty(30, {7, 1}), twelve(12, {2, 0});
    part(thirty);
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "from 340 the board waits for the end";
    part(twelve);
    end();
    EXPECT_EQ(stackTags(), std::vector<int>{50052});
    EXPECT_EQ(titlePicture(50052), "active/new00866.png") << "the board's title, named short";
    EXPECT_EQ(board().stAllWorldEvent.size(), 42u);
    EXPECT_EQ(rowKinds().size(), 20u);
}

}  // namespace

namespace {
using BoardAt335 = EventTestAt<335>;
TEST_F(BoardAt335, APartOfThirtyOpensTheBoardAtOnceAndTheEndChangesNothing) {
    part(std::vector<WorldEventRecord>(30, {7, 1}));
    EXPECT_EQ(stackTags(), std::vector<int>{50052});
    EXPECT_EQ(rowKinds().size(), 20u);
}

// From client version 340 the board waits for the list's end.
using BoardEndAtVersion = AtCaseVersion<EventTest, VersionGateCase>;
// In this test open says that the version gate is reached, not that the window is shown: at 340
// and 341 the stack is still empty after the part, at 339 the board already stands. After the end
// both sides agree on one board and 30 records.
TEST_P(BoardEndAtVersion, APartOpensTheBoardBelowVersion340) {
    part(std::vector<WorldEventRecord>(30, {7, 1}));
    EXPECT_EQ(stackTags(), GetParam().open ? std::vector<int>{} : std::vector<int>{50052});
    end();
    EXPECT_EQ(stackTags(), std::vector<int>{50052});
    EXPECT_EQ(board().stAllWorldEvent.size(), 30u);
}
// The last version below the gate, the gate itself and the one above it, so that a comparison off
// by one fails on one of them.
INSTANTIATE_TEST_SUITE_P(Versions, BoardEndAtVersion,
                         ::testing::Values(VersionGateCase{339, false}, VersionGateCase{340, true}, VersionGateCase{341, true}));
}  // namespace

namespace {

using BoardAt300 = EventTestAt<300>;
// With no end part below 340, successive parts add up: 8, then 16, then 24 cut to 20. news_time
// therefore follows the capped row count, not the number of records received.
TEST_F(BoardAt300, EachPartRebuildsWithItsCountAddedUpToTwenty) {
    std::vector<size_t> counts;
    for (int i = 0; i < 3; ++i) {
        part(std::vector<WorldEventRecord>(8, {7, 1}));
        counts.push_back(board().news_time);
    }
    EXPECT_EQ(counts, (std::vector<size_t>{8, 16, 20}));
    EXPECT_EQ(rowKinds().size(), 20u);
}

// Kind 1 is first by its state, kinds 20, 32 and 33 by their kind whatever their state, and kind 2
// with state 2 falls behind them although it arrived first. Within the first group the order of
// arrival is kept, which puts kind 32 in row 3.
TEST_F(Board, TheGroupingExampleAndTheGuideMark) {
    part({{2, 2}, {1, 1}, {20, 0}, {32, 3}, {33, 1}});
    end();
    EXPECT_EQ(rowKinds(), (std::vector<int>{1, 20, 32, 33, 2}));
    // The value is the row number the guide puts into its path, here 50052-525-3-2-32, so it has
    // to agree with the order the rows were built in.
    EXPECT_EQ(yanwu2_send_open(), 3);
    EXPECT_NE(node("50052-525-3-2-32"), nullptr) << "the guide's path";
    press("50052-994");  // the event list again: nothing changes
    // The mark is held apart from the records: emptying the records leaves it, closing the window
    // resets it to 0.
    run([] { set_stAllWorldEvent_nil(); });
    EXPECT_EQ(yanwu2_send_open(), 3) << "emptying the records leaves the mark";
    EXPECT_TRUE(board().stAllWorldEvent.empty());
    run([] { REMOVE_CTRL_BY_TAG(50052); });
    EXPECT_EQ(yanwu2_send_open(), 0) << "every close";
    part({{20, 0}});
    end();
    EXPECT_EQ(yanwu2_send_open(), 0) << "a first group of one";
}

TEST_F(Board, ASecondReplyShowsEachEventOnce) {
    part({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {7, 1}});
    end();
    // The end of the first reply makes this part start a fresh list. Without that restart the
    // board would hold 10 records and show the five kinds twice.
    part({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {7, 1}});
    end();
    EXPECT_EQ(board().stAllWorldEvent.size(), 5u);
    EXPECT_EQ(rowKinds(), (std::vector<int>{1, 2, 3, 4, 7}));
    EXPECT_EQ(stackTags(), std::vector<int>{50052});
}

TEST_F(Board, PartsAboveTheCapAndCutPartsAreHandled) {
    // Emptied first so that the count of one below covers the oversized part alone.
    host.traceLog().clear();
    // The second argument is the count written at the head of the part: it claims 150, 120 records
    // follow, and 100 are kept.
    subMessage(LuaData_USERINFO_OPEN_WORLD_EVENT, worldEventPart(std::vector<WorldEventRecord>(120, {7, 0}), 150));
    EXPECT_EQ(board().stAllWorldEvent.size(), 100u);
    ASSERT_EQ(host.traceLog().size(), 1u) << "a count above the cap is traced";
    EXPECT_NE(host.traceLog()[0].find(": short ("), std::string::npos) << host.traceLog()[0];
    BodyBuilder cut = worldEventPart({{7, 0}, {8, 0}}, 2);
    auto bytes = cut.bytes();
    // A record ends with its u32 picture, so dropping three bytes breaks the second record and
    // leaves the first one whole. The count stays at 100, which shows that a part is taken
    // entirely or not at all; no end has come yet, so an accepted record would make it 101.
    bytes.resize(bytes.size() - 3);
    host.deliverSubMessage(LuaData_USERINFO_OPEN_WORLD_EVENT, bytes);
    EXPECT_EQ(board().stAllWorldEvent.size(), 100u) << "a cut part adds nothing";
    end();
    EXPECT_EQ(rowKinds().size(), 20u);
    EXPECT_FALSE(indicatorShown());
}

TEST_F(Board, ButtonsByKindLevelAndVersion) {
    // Kinds 20, 21, 31 and 32 are decided by the hero's level, not by state 0: the button works
    // from level 48 for kind 20, from 50 for 21 and 31, and from 60 for 32; kind 33 already works
    // at level 1. Kinds 1, 10 and 17 go by the state. Touch and look are separate values: look 3
    // occurs on buttons that can be pressed as well as on ones that cannot.
    struct Case {
        uint32_t kind;
        uint8_t state;
        int level;
        std::string title;  // text title, or the title picture
        bool touch;
        int look;
    } cases[] = {
        {1, 2, 60, RES("img/new00356.png"), false, 3},
        {1, 1, 60, RES("img/new00349.png"), true, 1},
        {1, 0, 60, RES("img/new00516.png"), true, 3},
        {17, 9, 60, L("str21020"), true, 3},
        {20, 0, 47, L("str21087"), false, 3},
        {20, 0, 48, L("str20158"), true, 1},
        {32, 0, 59, L("str3397"), false, 3},
        {33, 0, 1, L("str20158"), true, 1},
        {21, 0, 55, L("str20158"), true, 1},
        {21, 0, 49, L("str9305"), false, 3},
        {21, 0, 50, L("str20158"), true, 1},
        {31, 0, 49, L("str9305"), false, 3},
        {31, 0, 50, L("str20158"), true, 1},
        {31, 0, 51, L("str20158"), true, 1},
        {32, 0, 60, L("str20158"), true, 1},
        {32, 0, 61, L("str20158"), true, 1},
        {20, 0, 49, L("str20158"), true, 1},
        {10, 0, 60, L("str21021"), true, 3},
        {10, 1, 60, L("str21022"), true, 1},
        {10, 2, 60, L("str3305"), true, 1},
        {17, 0, 60, L("str21021"), true, 3},
        {17, 1, 60, L("str21022"), true, 1},
        {17, 2, 60, L("str21023"), true, 1},
        {17, 3, 60, L("str21024"), false, 3},
        {17, 4, 60, L("str21028"), false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.state) + " at " + std::to_string(c.level));
        // Closing the board between cases makes sure that the button found below was built for
        // this case.
        run([] { REMOVE_CTRL_BY_TAG(50052); });
        // The level has to be set before the list arrives, since the button's title and touch are
        // settled when the row is built.
        hero().setLevel(c.level);
        part({{c.kind, c.state}});
        end();
        auto b = ZUTypeCast::as<ZUButton>(node("50052-525-1-2-" + std::to_string(c.kind)));
        ASSERT_NE(b, nullptr);
        // A button carries either a title picture or a text; the kind 1 cases expect a picture,
        // the other cases a text.
        EXPECT_EQ(b->getTitleImage().empty() ? b->getTitle() : b->getTitleImage(), c.title);
        EXPECT_EQ(b->getIsTouchEnabled(), c.touch);
        EXPECT_EQ(b->getButtonType(), c.look);
    }
    run([] { REMOVE_CTRL_BY_TAG(50052); });
    part({{3, 7}});
    end();
    // The hidden button stays in the tree under its usual path, so code that looks it up still
    // gets a node and must ask for its visibility.
    ASSERT_TRUE(node("50052-525-1-2-3"));
    EXPECT_FALSE(node("50052-525-1-2-3")->getIsVisible()) << "state 4 or more hides the button";
}

TEST_F(Board, TheStateTextStandsWhereItsKindWantsIt) {
    part({{10, 1, "signed"}, {32, 0, "hidden"}, {7, 1, "open"}});
    end();
    EXPECT_EQ(text("50052-525-1-2-104"), "signed");
    EXPECT_EQ(text("50052-525-2-2-103"), "") << "the invading generals show no state";
    EXPECT_EQ(text("50052-525-2-2-104"), L("str3396"));
    EXPECT_EQ(text("50052-525-3-2-103"), "open");
    for (auto [path, caption] : {std::pair{"50052-994", "str3546"}, {"50052-995", "str3547"}, {"50052-525-1-2-10", "str21022"}})
        EXPECT_EQ(text(path), caption) << path;
}

TEST_F(Board, JoiningAndTheEnterDispatch) {
    part({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {7, 1}});
    end();
    sentNumbers();
    press("50052-525-3-2-3");
    EXPECT_EQ(confirmation(), L("str9220"));
    answer(1);
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:76 u16:3 u8:1"});
    // Confirming the join clears the records and closes the board at once, before the host has
    // answered.
    EXPECT_TRUE(board().stAllWorldEvent.empty());
    EXPECT_EQ(stackTags(), std::vector<int>{});
    subMessage(LuaData_USERINFO_JION_WORLD_EVENT, BodyBuilder().u16(3).u8(1));
    EXPECT_FALSE(indicatorShown()) << "the join's answer ends the wait";

    // Kind 21 with state 0 is neither open nor one of the kinds placed first, so it moves behind
    // the escort: the rows are 7, 4, 5, 21. That is why the escort is pressed in row 3 and kind 21
    // in row 4.
    part({{7, 1}, {4, 1}, {21, 0}, {5, 1}});
    end();
    press("50052-525-1-2-7");
    EXPECT_EQ(node("888889"), nullptr) << "a kind without an entry joins nothing";
    EXPECT_EQ(sentNumbers(), Texts{});
    press("50052-525-4-2-21");
    EXPECT_EQ(sentNumbers(), Texts{"1627 u16:1"}) << "the warlords' contest asks its status";
    EXPECT_EQ(stackTags(), std::vector<int>{50052});
    // Membership is read at the press, not when the row was built: the board already stands, and
    // the escort now asks for confirmation first. The team must be left before the escort is
    // requested, hence the order of the three messages.
    hero().setTeamMember(true);
    press("50052-525-3-2-5");
    EXPECT_EQ(confirmation(), L("str21209"));
    answer(1);
    EXPECT_EQ(sentNumbers(), (Texts{"1023 u16:1", "1626 u16:3", "1626 u16:4"})) << "the team left, the escort opens";
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

// The provisions escort's entries take the board away, also from under a window another module
// pushed over it, before the escort is asked.
TEST_F(Board, TheEscortEntriesCloseTheBoardUnderAWindowOverIt) {
    for (bool team : {false, true}) {
        SCOPED_TRACE(team ? "in a team" : "alone");
        hero().setTeamMember(team);
        part({{5, 1}});
        end();
        sentNumbers();
        // With 4000 on top, closing the topmost window would take away the wrong one. The expected
        // stack {4000} shows that the board is removed by its own tag.
        pushWindowOf(4000);
        press("50052-525-1-2-5");
        if (team) answer(1);
        EXPECT_EQ(stackTags(), std::vector<int>{4000});
        EXPECT_EQ(sentNumbers(), team ? (Texts{"1023 u16:1", "1626 u16:3", "1626 u16:4"}) : (Texts{"1626 u16:3", "1626 u16:4"}));
        // Window 4000 is still open here and would otherwise be on the stack in the second pass.
        run([] { removeAllWindwoController(); });
    }
}

// The confirmation can outlive the board it came from. Its answer has to notice that the board is
// gone, or the player would join an event from a closed window.
TEST_F(Board, AClosedBoardsConfirmationSendsNothing) {
    part({{1, 1}});
    end();
    press("50052-525-1-2-1");
    run([] { REMOVE_CTRL_BY_TAG(50052); });
    sentNumbers();
    answer(1);
    EXPECT_EQ(sentNumbers(), Texts{});
}

// Entries that come with a client version: the drill ground's from 340 (below it a notice), the
// escort's from 328 (below it none: the press does nothing). Out of a team the escort's entry
// closes the board and asks the escort.
struct EntryGate {
    int version;
    WorldEventRecord event;
    const char* entry;
    // Message keys rather than texts: GoogleTest builds the parameter values before a fixture
    // exists, so L is applied inside the test.
    Texts messageKeys, sent;
    // The window tags expected after the press: {50052} if the board stays, empty if the entry
    // closes it.
    std::vector<int> stack;
    // Level 48 is just enough for kind 20. The cases of kinds 21, 31, 32 and 33 pass 60, which
    // meets the highest level needed, that of kind 32, so that the version alone decides.
    int level = 48;
};

// GoogleTest prints a parameter through this operator, so a failing case names its version and
// entry.
std::ostream& operator<<(std::ostream& os, const EntryGate& g) { return os << "client " << g.version << " " << g.entry; }

using BoardByVersion = AtCaseVersion<EventTest, EntryGate>;

TEST_P(BoardByVersion, AnEntryWorksFromItsVersion) {
    const EntryGate& g = GetParam();
    hero().setLevel(g.level);
    part({g.event});
    end();
    sentNumbers();
    press(g.entry);
    Texts shown;
    for (const std::string& key : g.messageKeys) shown.push_back(L(key));
    // The whole list is compared, so an unexpected notice fails the case as much as a missing one.
    EXPECT_EQ(host.messagesShown(), shown);
    EXPECT_EQ(node("888889"), nullptr) << "no confirmation";
    EXPECT_EQ(sentNumbers(), g.sent);
    EXPECT_EQ(stackTags(), g.stack);
}

// The stack is what tells silent cases apart: kind 5 at 327 sends and shows nothing and the board
// stays, while kinds 32 and 33 from their versions also send and show nothing but close it. Kind
// 20 has two gates: str9236 at 334, str9324 from 335 to 339, and the request from 340.
INSTANTIATE_TEST_SUITE_P(
    Versions, BoardByVersion,
    ::testing::Values(EntryGate{335, {20, 0}, "50052-525-1-2-20", {"str9324"}, {}, {50052}},
                      EntryGate{340, {20, 0}, "50052-525-1-2-20", {}, {"1530 u16:60"}, {}},  // the summary opens on the reply
                      EntryGate{327, {5, 1}, "50052-525-1-2-5", {}, {}, {50052}},
                      EntryGate{328, {5, 1}, "50052-525-1-2-5", {}, {"1626 u16:3", "1626 u16:4"}, {}},
                      // The drill ground's handler from 335, its entry from 340.
                      EntryGate{334, {20, 0}, "50052-525-1-2-20", {"str9236"}, {}, {50052}},
                      EntryGate{339, {20, 0}, "50052-525-1-2-20", {"str9324"}, {}, {50052}},
                      EntryGate{341, {20, 0}, "50052-525-1-2-20", {}, {"1530 u16:60"}, {}},
                      EntryGate{329, {5, 1}, "50052-525-1-2-5", {}, {"1626 u16:3", "1626 u16:4"}, {}},
                      // Kinds 21 and 31 from 340, 32 from 345, 33 from 360; the notice below. From its
                      // version kind 21 keeps the enter handler, the others close the board for their
                      // windows (the dread lord's and the expedition's are not loaded here).
                      EntryGate{339, {21, 0}, "50052-525-1-2-21", {"str9236"}, {}, {50052}, 60},
                      EntryGate{340, {21, 0}, "50052-525-1-2-21", {}, {"1627 u16:1"}, {50052}, 60},
                      EntryGate{341, {21, 0}, "50052-525-1-2-21", {}, {"1627 u16:1"}, {50052}, 60},
                      EntryGate{339, {31, 0}, "50052-525-1-2-31", {"str9236"}, {}, {50052}, 60},
                      EntryGate{340, {31, 0}, "50052-525-1-2-31", {}, {"1185 u16:10"}, {}, 60},
                      EntryGate{341, {31, 0}, "50052-525-1-2-31", {}, {"1185 u16:10"}, {}, 60},
                      EntryGate{344, {32, 0}, "50052-525-1-2-32", {"str9236"}, {}, {50052}, 60},
                      EntryGate{345, {32, 0}, "50052-525-1-2-32", {}, {}, {}, 60},
                      EntryGate{346, {32, 0}, "50052-525-1-2-32", {}, {}, {}, 60},
                      EntryGate{359, {33, 0}, "50052-525-1-2-33", {"str9236"}, {}, {50052}, 60},
                      EntryGate{360, {33, 0}, "50052-525-1-2-33", {}, {}, {}, 60},
                      EntryGate{361, {33, 0}, "50052-525-1-2-33", {}, {}, {}, 60}));

TEST_F(Board, TheListRequestAndTheMajorEvents) {
    run([] { PopularActivities_sendOpenWorldEvent(); });
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(takeSentNumbers(), Texts{"1006 u16:75"});
    part({{1, 1}});
    // The first part already ends the wait, without the end part that opens the board.
    EXPECT_FALSE(indicatorShown()) << "the list's answer ends the wait";
    end();
    press("50052-995");
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:132"});
    press("50052-995");
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:132"}) << "at every press";
}

}  // namespace

namespace {

class Popular : public EventTest {
protected:
    // Calls the window's reception directly with a serialized list, because a list that comes as a
    // host message goes to the board instead.
    void list(const std::vector<WorldEventRecord>& records) {
        BodyBuilder b = worldEventPart(records);
        auto s = std::make_shared<ZUDataTransStream>(0, b.bytes());
        run([&] { PopularActivities_recvWorldEvent(s.get()); });
    }
};

TEST_F(Popular, PicturesFollowTheKindAndActionsTheColumn) {
    // Column n has the tag 10n and its children count on from there: the third record, kind 1 with
    // state 0, is column 30 with its level label 34 and its button 36.
    list({{3, 1}, {4, 1}, {1, 0}, {1, 1}, {5, 1}, {2, 1}, {2, 1}});
    ASSERT_EQ(stackTags(), std::vector<int>{6010});
    EXPECT_EQ(text("6010-1-20-25"), L("str9161")) << "a quiz event in column 2";
    ASSERT_TRUE(ZUTypeCast::castNodeToLabel(node("6010-1-30-34")));
    EXPECT_EQ(ZUTypeCast::castNodeToLabel(node("6010-1-30-34"))->getColor(), color_red) << "state 0: the level in red";
    press("6010-1-30-36");
    EXPECT_EQ(host.messagesShown(), Texts{L("str3132")});
    press("6010-1-20-26");
    EXPECT_EQ(confirmation(), L("str9220")) << "column 2 confirms, whatever its kind";
    answer(1);
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:76 u16:4 u8:1"}) << "the join carries the event's kind";
    EXPECT_EQ(stackTags(), std::vector<int>{});

    // Column 4 holds a kind 1 event, yet its button joins kind 4 and asks for no confirmation.
    // Column 2 differs: it confirms first and sends the kind of the record it shows.
    list({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {5, 1}});
    press("6010-1-40-46");
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:76 u16:4 u8:1"}) << "column 4 joins the quiz";
    sentNumbers();
    press("6010-1-50-56");
    EXPECT_EQ(sentNumbers(), (Texts{"1626 u16:3", "1626 u16:4"})) << "the provisions escort opens";
}

// The fifth column's escort from client version 328; below it the press does nothing.
using PopularAtVersion = AtCaseVersion<Popular, VersionGateCase>;
TEST_P(PopularAtVersion, TheEscortColumnFromVersion328) {
    // The four events in front only fill columns 1 to 4, so that the escort lands in the fifth.
    list({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {5, 1}});
    sentNumbers();
    press("6010-1-50-56");
    EXPECT_EQ(sentNumbers(), GetParam().open ? (Texts{"1626 u16:3", "1626 u16:4"}) : Texts{});
    EXPECT_EQ(stackTags(), GetParam().open ? std::vector<int>{} : std::vector<int>{6010});
}
INSTANTIATE_TEST_SUITE_P(Versions, PopularAtVersion,
                         ::testing::Values(VersionGateCase{327, false}, VersionGateCase{328, true}, VersionGateCase{329, true}));

// The fifth column's escort takes the window away, also from under a window pushed over it.
TEST_F(Popular, TheEscortColumnClosesTheWindowUnderAWindowOverIt) {
    for (bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "covered" : "on top");
        list({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {5, 1}});
        sentNumbers();
        if (covered) pushWindowOf(4000);
        press("6010-1-50-56");
        EXPECT_EQ(stackTags(), covered ? std::vector<int>{4000} : std::vector<int>{});
        EXPECT_EQ(sentNumbers(), (Texts{"1626 u16:3", "1626 u16:4"}));
        run([] { removeAllWindwoController(); });
    }
}

TEST_F(Popular, TheGuildTabAsksTheCampaigns) {
    // An empty list still opens the window, so the tab can be tested without events.
    list({});
    ASSERT_EQ(stackTags(), std::vector<int>{6010});
    auto frame = node("6010-1");
    ASSERT_TRUE(frame);
    std::shared_ptr<ZUButton> tab;
    // The tab button has tag 0 and so no path of its own to look it up by; it is found by its type
    // among the frame's children.
    for (const auto& c : frame->getChildren())
        if (auto b = std::dynamic_pointer_cast<ZUButton>(c); b && c->getTag() == 0) tab = b;
    ASSERT_NE(tab, nullptr);
    run([&] { tab->click(); });
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:30"});
    // The window is still open, so this list refills it. The tab must not be added again on a
    // refill, or buttons would pile up with each reply.
    list({});
    size_t areas = 0;
    for (const auto& c : frame->getChildren()) areas += c->getTag() == 0 && std::dynamic_pointer_cast<ZUButton>(c) != nullptr;
    EXPECT_EQ(areas, 1u) << "a second list adds no second tab button";
}

// The host hands the list body (past the sub-action) to the reception by name; called without one
// it does nothing.
TEST_F(Popular, TheHostHandsTheListToTheWindowByName) {
    // The entry is found, hence true, but without a stream no window opens.
    EXPECT_TRUE(host.callEntry("PopularActivities_recvWorldEvent"));
    EXPECT_EQ(stackTags(), std::vector<int>{});
    BodyBuilder b;
    // Count 1, then one record in wire order: kind 1, name, state text, state 1, needed level 10,
    // picture 0. The second string is the state text, which label 13 of the first column shows.
    b.u8(1).u16(1).str("Hunt").str("Open").u8(1).u16(10).u32(0);
    auto s = std::make_shared<ZUDataTransStream>(0, b.bytes());
    EXPECT_TRUE(host.callEntry("PopularActivities_recvWorldEvent", s.get()));
    EXPECT_EQ(stackTags(), std::vector<int>{6010});
    EXPECT_EQ(text("6010-1-10-13"), "Open");
}

}  // namespace
