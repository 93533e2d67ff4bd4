/*
 * Tests the assistant window by feeding it message bodies built by hand and looking at the
 * resulting window stack, node tree and sent requests. The helpers daily and campaigns write the
 * bodies in wire order, and the tests then address nodes by full tag paths that start with the
 * window's 5201. Most tests send an empty daily list first, because that is what opens the window.
 * Calling sentNumbers() without using its result clears earlier requests, so that the next check
 * sees only its own.
 */
#include "layer/event/assistant.h"

#include "host/kit/widgets.h"
#include "layer/event/event_fixture.h"

namespace {

// The defaults describe an ordinary task with a visible button, so a test names only what differs:
// {8} is task 8 of type 1.
struct Task {
    uint32_t id;
    std::string state = "*1todo";
    uint32_t type = 1;
    std::string button = "Go";
};

// By default the picture loads and both flags are 1, which gives a row with a button. A test sets
// photo to 0 to make the icon fail.
struct Campaign {
    uint32_t type;
    uint32_t photo = 5010;
    uint32_t flag = 1, takePart = 1;
    std::string button = "Join";
};

class AssistantTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        // The friend module is needed because using task 13 opens its window 2028. The log is
        // cleared after loading so that it starts empty for the test.
        loadModules({"friend"});
        host.traceLog().clear();
    }
    void daily(uint32_t kind, const std::vector<Task>& tasks) {
        BodyBuilder b;
        b.u16(static_cast<uint32_t>(tasks.size())).u8(kind);
        // The name and the remaining count are fixed fillers, present only to keep the record's
        // layout whole.
        for (const Task& t : tasks) b.u16(t.id).str("name").str(t.state).u16(1).u8(t.type).str(t.button);
        subMessage(LuaData_USERINFO_OPEN_EVERYDAY, b);
    }
    void campaigns(const std::vector<Campaign>& list) {
        BodyBuilder b;
        // The guild message starts with its sub-action and has a u8 count, where the daily list
        // has a u16 count followed by the kind.
        b.u16(MSG_SOCIATY_CAMPAIGNS_SIGNPICS).u8(static_cast<uint32_t>(list.size()));
        for (const Campaign& c : list) b.u16(c.type).str("Camp").u32(c.photo).str("*2msg").u8(c.flag).u8(c.takePart).str(c.button);
        reply(_MSG_TRIBE, b);
    }
    std::string rowText(const std::string& path) {
        auto t = ZUTypeCast::as<ParsedNode>(node(path));
        return t ? t->getText() : "<none>";
    }
    bool shown(const std::string& path) {
        auto n = node(path);
        // A missing node also counts as not shown, so false alone does not prove that a hidden
        // node exists.
        return n && n->getIsVisible();
    }
};

TEST_F(AssistantTest, ADailyListOpensTheWindowAndKindsAddOrUpdate) {
    daily(1, {{3}, {5, "*2five", 2, "Use"}});
    ASSERT_EQ(stackTags(), std::vector<int>{5201});
    EXPECT_EQ(titlePicture(5201), "img/titile20.png") << "the window's title";
    // Read the path as window 5201, tabs 1, page 1, panel 302, list 2, row 3, text 1. The use
    // button of the same row ends in 3, the task id, instead.
    EXPECT_EQ(rowText("5201-1-1-302-2-3-1"), "*1todo");
    EXPECT_TRUE(shown("5201-1-1-302-2-3-3"));
    EXPECT_FALSE(shown("5201-1-1-302-2-5-5")) << "type 2: the use button hidden";
    daily(1, {{3, "*3again"}, {8}});
    EXPECT_EQ(rowText("5201-1-1-302-2-3-1"), "*1todo") << "kind 1 leaves a row alone";
    ASSERT_NE(node("5201-1-1-302-2-8"), nullptr);
    daily(2, {{5, "*4new", 1, "Now"}, {9}});
    EXPECT_EQ(rowText("5201-1-1-302-2-5-1"), "*4new");
    EXPECT_TRUE(shown("5201-1-1-302-2-5-5"));
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("5201-1-1-302-2-5-5")));
    EXPECT_EQ(ZUTypeCast::as<ZUButton>(node("5201-1-1-302-2-5-5"))->getTitle(), "Now");
    EXPECT_EQ(node("5201-1-1-302-2-9"), nullptr) << "kind 2 adds no row";
    EXPECT_EQ(stackTags(), std::vector<int>{5201});
}

TEST_F(AssistantTest, EachPageAsksOnItsFirstSelectionOnly) {
    daily(1, {});
    sentNumbers();
    Texts asked;
    // Visits pages 1 and 0 a second time at the end; these two visits must add nothing to the
    // three requests.
    for (int index : {0, 1, 2, 1, 0}) {
        page("5201-1", index);
        for (const std::string& s : sentNumbers()) asked.push_back(s);
    }
    EXPECT_EQ(asked, (Texts{"1006 u16:" + std::to_string(USERINFO_OPEN_EVERYDAY), "1613 u16:61", "1006 u16:75"}));
    // Settles the open question of page index 0. Otherwise the list sent after the window is
    // removed would pass for the late answer and would not open a new one.
    daily(1, {});  // the first page's answer
    // A fresh window asks again.
    run([] { REMOVE_CTRL_BY_TAG(5201); });
    tick(0.1);
    daily(1, {});
    page("5201-1", 1);
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:61"});
}

TEST_F(AssistantTest, TheFirstPagesListAskedByAWindowClosedSinceDoesNotOpenItAgain) {
    daily(1, {});
    sentNumbers();
    page("5201-1", 0);
    // 1191 is the number behind USERINFO_OPEN_EVERYDAY, written out as it goes over the wire.
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:1191"});
    run([] { REMOVE_CTRL_BY_TAG(5201); });
    tick(0.1);
    // This list uses up the pending question, which is why the identical one after it is treated
    // as unasked.
    daily(1, {{3}});
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "the player closed it before the list came";
    daily(1, {{3}});
    EXPECT_EQ(stackTags(), std::vector<int>{5201}) << "a list the server sends unasked opens it";
}

TEST_F(AssistantTest, UseClaimAndTheFriendsTask) {
    daily(1, {{4}, {13}});
    sentNumbers();
    auto tabs = ZUTypeCast::castNodeToMultiPage(node("5201-1"));
    ASSERT_TRUE(tabs);
    // The expected captions are the string keys themselves, as L gives back the key in this
    // fixture.
    for (auto [page, caption] : {std::pair{0, "str0028"}, {1, "str0027"}, {2, "str0026"}})
        EXPECT_EQ(tabs->getTitleAtPage(page), caption) << "tab " << page;
    press("5201-1-1-302-2-4-4");
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:52 u8:0 u32:4"});
    EXPECT_EQ(stackTags(), std::vector<int>{5201});
    // Besides sending its request, task 13 puts the friend window on top of the assistant, while
    // task 4 left the stack alone.
    press("5201-1-1-302-2-13-13");
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:52 u8:0 u32:13"});
    EXPECT_EQ(stackTags(), (std::vector<int>{5201, 2028}));
}

TEST_F(AssistantTest, StandingAndAwardFillTheInfoPanel) {
    // Sent with the window closed, the standing must not open it; the same body is sent again
    // below once it is open.
    subMessage(LuaData_USERINFO_SEND_USERINFO, BodyBuilder().u16(5).u32(1000).u32(20).u32(3).u16(50).u16(12).u32(7));
    EXPECT_EQ(stackTags(), std::vector<int>{});
    daily(1, {});
    subMessage(LuaData_USERINFO_SEND_USERINFO, BodyBuilder().u16(5).u32(1000).u32(20).u32(3).u16(50).u16(12).u32(7));
    EXPECT_EQ(text("5201-1-1-301-9"), "5");
    // The body holds 50 before 12, maximum first, and the label turns them round.
    EXPECT_EQ(text("5201-1-1-301-13"), "12/50");
    EXPECT_EQ(text("5201-1-1-301-14"), "7");
    EXPECT_FALSE(shown("5201-1-1-301-17"));
    subMessage(LuaData_USERINFO_INTERIM_AWARD, BodyBuilder().u8(1).str("*1prize"));
    EXPECT_TRUE(shown("5201-1-1-301-16"));
    EXPECT_TRUE(shown("5201-1-1-301-17"));
    subMessage(LuaData_USERINFO_INTERIM_AWARD, BodyBuilder().u8(3).str("three"));
    EXPECT_TRUE(shown("5201-1-1-301-17")) << "kind 3 leaves the button";
    subMessage(LuaData_USERINFO_INTERIM_AWARD, BodyBuilder().u8(2).str("two"));
    EXPECT_FALSE(shown("5201-1-1-301-17"));
    sentNumbers();
    // Kind 0 brings back the button that kind 2 has just hidden, so the press that follows can
    // reach it.
    subMessage(LuaData_USERINFO_INTERIM_AWARD, BodyBuilder().u8(0).str("zero"));
    press("5201-1-1-301-17");
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:54"});
}

TEST_F(AssistantTest, CampaignRowsEndAtAFailedIcon) {
    campaigns({{1}});
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "closed: not read";
    EXPECT_FALSE(indicatorShown());
    daily(1, {});
    // Four cases in one list: campaign 1 gets a button, 3 may not be joined and gets a label, 5
    // has no icon and stops the fill, and 6 would be fine but comes too late.
    campaigns({{1}, {3, 5010, 1, 0, "Later"}, {5, 0}, {6}});
    ASSERT_NE(node("5201-1-2-401-1-1-1000"), nullptr);
    ASSERT_NE(node("5201-1-2-401-1-1-1"), nullptr);
    EXPECT_EQ(node("5201-1-2-401-1-3-3"), nullptr) << "cannot take part: a label";
    EXPECT_EQ(text("5201-1-2-401-1-3-1103"), "Later");
    EXPECT_EQ(node("5201-1-2-401-1-5"), nullptr) << "no icon: the fill ends";
    EXPECT_EQ(node("5201-1-2-401-1-6"), nullptr);
    sentNumbers();
    press("5201-1-2-401-1-1-1");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:35 u16:1"});
}

// A take-part that no reply answers does not block the player: the transport's time-out (30 s)
// takes the indicator down.
TEST_F(AssistantTest, AnUnansweredTakePartEndsByTheTransportTimeOut) {
    daily(1, {});
    campaigns({{1}});
    sentNumbers();
    press("5201-1-2-401-1-1-1");
    EXPECT_EQ(takeSentNumbers(), Texts{"1613 u16:35 u16:1"});
    EXPECT_TRUE(indicatorShown());
    // After 29 seconds the indicator must still stand; the next 1.5 bring the total to 30.5, just
    // past the limit of 30.
    tick(29);
    EXPECT_TRUE(indicatorShown());
    tick(1.5);
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(stackTags(), std::vector<int>{5201});
}

TEST_F(AssistantTest, WorldListsReachTheBoardWhetherOpenOrNot) {
    part({{4, 1}});
    end();
    EXPECT_EQ(stackTags(), std::vector<int>{50052});
    // With window 5201 closed there is no check box to set, but the join answer must still take
    // the indicator down.
    subMessage(LuaData_USERINFO_JION_WORLD_EVENT, BodyBuilder().u16(4).u8(1));
    EXPECT_FALSE(indicatorShown());
}

TEST_F(AssistantTest, CutBodiesChangeNothing) {
    // The count promises 2 tasks and the body holds only one. Even the complete first record must
    // not open the window.
    subMessage(LuaData_USERINFO_OPEN_EVERYDAY, BodyBuilder().u16(2).u8(1).u16(3).str("n").str("s").u16(1).u8(1).str("b"));
    EXPECT_EQ(stackTags(), std::vector<int>{});
    daily(1, {{3}});
    // The ranking 5 did arrive, but the record breaks off after the power, so its label stays
    // empty as well.
    subMessage(LuaData_USERINFO_SEND_USERINFO, BodyBuilder().u16(5).u32(1000));
    EXPECT_EQ(text("5201-1-1-301-9"), "");
    reply(_MSG_TRIBE, BodyBuilder().u16(61).u8(2).u16(1).str("C").u32(5010).str("m").u8(1).u8(1).str("b"));
    EXPECT_EQ(node("5201-1-2-401-1-1"), nullptr);
    // Onto a window that shows a whole standing and campaign list, the cut bodies change nothing.
    subMessage(LuaData_USERINFO_SEND_USERINFO, BodyBuilder().u16(5).u32(1000).u32(20).u32(3).u16(50).u16(12).u32(7));
    ASSERT_EQ(text("5201-1-1-301-9"), "5");
    campaigns({{4}});
    // A dump of the whole tree is compared, so a change in any node it covers would show, not just
    // in the labels named above.
    const std::string shown = dump();
    subMessage(LuaData_USERINFO_SEND_USERINFO, BodyBuilder().u16(6).u32(2000));
    EXPECT_EQ(dump(), shown) << "a cut standing";
    reply(_MSG_TRIBE, BodyBuilder().u16(61).u8(2).u16(1).str("C").u32(5010).str("m").u8(1).u8(1).str("b"));
    EXPECT_EQ(dump(), shown) << "a cut campaign list";
    subMessage(LuaData_USERINFO_OPEN_EVERYDAY, BodyBuilder().u16(2).u8(2).u16(3).str("n").str("*4s").u16(1).u8(1).str("b"));
    EXPECT_EQ(dump(), shown) << "a cut daily list, of the kind that would update row 3";
}

}  // namespace
