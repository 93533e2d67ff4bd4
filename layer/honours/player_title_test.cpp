/*
 * Checks the player title window by replaying server messages into it and looking at the result:
 * the node tree, the module's fields, the hero's figure title and the requests sent. The fixture
 * opens the window, builds title lists in wire order and finds cells by tag path. Requests pile up
 * until a take call empties them, so a test drains what opening sent before it checks what a press
 * sends.
 */
#include "layer/honours/player_title.h"

#include "host/game/state.h"
#include "host/net/routing.h"
#include "layer/honours/honours.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

struct Title {
    uint32_t id;
    std::string name;
};

class TitlesTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "Commands", "PlayerTitle"});
        // The icon file that exists here is that of number 77, which titles() sends; number 78 in
        // the figure title test relies on having none.
        host.resources().addVirtualFile("Skill/77.png");
        takeSent();
    }
    void open() { host.call([] { showPlayerTitleWnd(); }); }
    // Sends one part of the list: a count, then id, name, description and icon for a title, and a
    // closing byte that is 0 while more parts follow and 1 on the last.
    void titles(const std::vector<Title>& list, uint32_t last) {
        BodyBuilder b;
        b.u16(static_cast<uint32_t>(list.size()));
        for (const Title& t : list) b.u32(t.id).str(t.name).str("about " + t.name).u32(77);
        b.u8(last);
        subMessage(LuaData_MSG_MAGICS_QUERY_TITLE, b);
    }
    // Ids run on from `from`: numbered(3, 2) gives T3 and T4, the second part after numbered(1,
    // 2).
    static std::vector<Title> numbered(uint32_t from, uint32_t n) {
        std::vector<Title> out;
        for (uint32_t k = from; k < from + n; ++k) out.push_back({k, "T" + std::to_string(k)});
        return out;
    }
    // j counts through the whole list and does not restart on a page: with three cells to a page,
    // title 4 is cell(2, 4) and title 7 is cell(3, 7).
    static std::string cell(int page, int j) { return "7003-1-100-3-" + std::to_string(page) + "-" + std::to_string(j); }
    int frameOf(const std::string& path) {
        auto drag = ZUTypeCast::castNodeToDragNode(node(path));
        return drag ? drag->getFrameType() : -1;
    }
    // The button laid over cell j (tagged j, as the cell's own children 1 and 2 may be).
    void pressTitle(int page, int j) {
        NodePtr c = node(cell(page, j));
        ASSERT_TRUE(c);
        for (const NodePtr& child : c->getChildren())
            if (auto b = ZUTypeCast::castNodeToButton(child); b && b->getTag() == j) {
                host.call([b] { b->click(); });
                return;
            }
        ADD_FAILURE() << "no button over cell " << j;
    }
    NodePtr figureTitle() { return host.hero().getMapObject()->getTitle(3); }
    PlayerTitle& titlesModule() { return *layer->module<PlayerTitle>(); }
};

TEST_F(TitlesTest, PartsCollectUntilTheLastAndFillPagesOfThree) {
    open();
    EXPECT_EQ(stackTags(), std::vector<int>{7003});
    EXPECT_EQ(titlePicture(7003), "img/titile61.png") << "the window's title";
    EXPECT_EQ(takeSentNumbers(), Calls{"1818 u16:44 u8:1"});
    EXPECT_TRUE(indicatorShown());
    // Two titles with closing byte 0 are kept but not drawn, though the indicator closes already;
    // the second part brings the total to four and draws them.
    titles(numbered(1, 2), 0);
    EXPECT_FALSE(node(cell(1, 1))) << "more parts follow";
    EXPECT_FALSE(indicatorShown());
    titles(numbered(3, 2), 1);
    EXPECT_EQ(titlesModule().titlemsg.size(), 4u);
    for (int j = 1; j <= 3; ++j) EXPECT_TRUE(node(cell(1, j))) << j;
    ASSERT_TRUE(node(cell(2, 4)));
    ASSERT_TRUE(node(cell(1, 1)));
    EXPECT_EQ(node(cell(2, 4))->getPosition().x, node(cell(1, 1))->getPosition().x) << "alone at the left";
    EXPECT_EQ(text(cell(1, 2) + "-2"), "- T2 -");
    EXPECT_EQ(text(cell(1, 2) + "-0"), "about T2");
    EXPECT_EQ(text(cell(1, 3) + "-0"), "about T3") << "each cell its own description";
}

TEST_F(TitlesTest, ThreeTitlesFillAPageAndTheFourthStartsTheNext) {
    struct Case {
        uint32_t titles;
        int pages;
    };
    // Full pages and a remainder: 3 titles give 1 page, 6 give 2 with no empty third, 7 give 3
    // with one cell on the last, 1 gives 1.
    for (const Case c : {Case{3, 1}, Case{6, 2}, Case{7, 3}, Case{1, 1}}) {
        SCOPED_TRACE(c.titles);
        open();
        titles(numbered(1, c.titles), 1);
        auto box = node("7003-1-100-3");
        ASSERT_TRUE(box);
        EXPECT_EQ(box->getChildrenCount(), static_cast<size_t>(c.pages));
        const int last = static_cast<int>(c.titles);
        ASSERT_TRUE(node(cell(c.pages, last))) << "the last title on the last page";
        EXPECT_EQ(text(cell(c.pages, last) + "-2"), "- T" + std::to_string(last) + " -");
        EXPECT_FALSE(node(cell(c.pages + 1, last + 1)));
        ASSERT_TRUE(node(cell(1, 1)));
        EXPECT_EQ(text(cell(1, 1) + "-2"), "- T1 -");
        host.call([] { removeAllWindwoController(); });
    }
}

TEST_F(TitlesTest, SelectingWearsOnlyAVisibleTitleWithAnIdAndAPageChangeClearsIt) {
    open();
    // The second title has id 0 and the fourth falls on page 2, so the list covers a title that
    // cannot be worn and a selection that moves across pages.
    titles({{11, "A"}, {0, "Zero"}, {13, "C"}, {14, "D"}}, 1);
    takeSent();
    press("7003-1-100-1");
    EXPECT_EQ(takeSentNumbers(), Calls{}) << "nothing selected";
    pressTitle(1, 1);
    EXPECT_EQ(frameOf(cell(1, 1)), ZUDragNode::EnumFrameTypeListSelect);
    pressTitle(2, 4);
    EXPECT_EQ(frameOf(cell(2, 4)), ZUDragNode::EnumFrameTypeListSelect);
    EXPECT_EQ(frameOf(cell(1, 1)), ZUDragNode::EnumFrameTypeListNormal);
    press("7003-1-100-1");
    EXPECT_EQ(takeSentNumbers(), Calls{"1818 u16:45 u32:14"});
    EXPECT_TRUE(indicatorShown());
    ZUActivityIndicator::close();
    pressTitle(1, 2);
    press("7003-1-100-1");
    EXPECT_EQ(takeSentNumbers(), Calls{}) << "a title with id 0 is not worn";

    // Switching the page asks for kind 2 and clears the mark, so the same button under node 101
    // finds nothing selected.
    page("7003-1", 1);
    EXPECT_EQ(takeSentNumbers(), Calls{"1818 u16:44 u8:2"});
    ZUActivityIndicator::close();
    EXPECT_FALSE(titlesModule().mark);
    press("7003-1-101-1");
    EXPECT_EQ(takeSentNumbers(), Calls{});
}

TEST_F(TitlesTest, AReopenTakesTheOpenWindowAndAnEmptyAnswerIsSaidOnce) {
    open();
    titles(numbered(1, 2), 1);
    takeSent();
    // The window is still open: the stack keeps one entry, the list is asked for again and the
    // stored titles go at once, else the repeat of T1 and T2 would make four.
    open();
    EXPECT_EQ(stackTags(), std::vector<int>{7003});
    EXPECT_EQ(takeSentNumbers(), Calls{"1818 u16:44 u8:1"});
    EXPECT_TRUE(titlesModule().titlemsg.empty());
    ZUActivityIndicator::close();
    titles(numbered(1, 2), 1);
    EXPECT_EQ(titlesModule().titlemsg.size(), 2u) << "no title twice";
    titles({}, 1);
    titles({}, 1);
    EXPECT_EQ(text("7003-1-100-4"), "str6070");
    int saying = 0;
    ASSERT_TRUE(node("7003-1-100"));
    // Adds 1 for a child that shows the text, so two empty answers that both put up a label would
    // give 2.
    for (const NodePtr& child : node("7003-1-100")->getChildren()) saying += child->displayText() == "str6070";
    EXPECT_EQ(saying, 1);
    EXPECT_TRUE(node(cell(1, 2))) << "the list shown stays";
}

TEST_F(TitlesTest, TheShowButtonSwitchesBetweenItsTwoStatesWithoutTheBusyIndicator) {
    host.hero().setTitle("King");
    open();
    takeSent();
    ZUActivityIndicator::close();
    press("7003-1-100-2");
    EXPECT_EQ(takeSentNumbers(), Calls{}) << "no state yet";
    // The last byte is the state, 0 for shown and 1 for hidden. A press sends the opposite state
    // and swaps the caption without waiting for an answer: 0 goes out as 1, then back as 0.
    subMessage(LuaData_MSG_MAGICS_CURRENT_TITLE, BodyBuilder().u32(5).u8(0));
    EXPECT_EQ(text("7003-1-100-2"), "str6029");
    press("7003-1-100-2");
    EXPECT_EQ(takeSentNumbers(), Calls{"1818 u16:47 u8:1"});
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(text("7003-1-100-2"), "str6028");
    press("7003-1-100-2");
    EXPECT_EQ(takeSentNumbers(), Calls{"1818 u16:47 u8:0"});
    EXPECT_EQ(text("7003-1-100-2"), "str6029");

    host.hero().getMapObject()->setTitle(ZUNode::node(), 3);
    subMessage(LuaData_MSG_MAGICS_CURRENT_TITLE, BodyBuilder().u32(5).u8(1));
    EXPECT_EQ(text("7003-1-100-2"), "str6028");
    EXPECT_FALSE(figureTitle()) << "hidden: the figure title goes";
    host.hero().setTitle("");
    press("7003-1-100-2");
    EXPECT_EQ(takeSentNumbers(), Calls{}) << "nothing to show";
    EXPECT_EQ(titlesModule().btnIsVisible, 1);
    host.call([] { removeWindowCtrlByTag(7003); });
    EXPECT_FALSE(titlesModule().btnIsVisible);
}

TEST_F(TitlesTest, TheFigureTitleFollowsLoginShowAndATitleChange) {
    // The byte after the name is 1 for hidden: the same login message makes no figure title with 1
    // and makes one with 0.
    subMessage(LuaData_MSG_MAGICS_LOGIN_TITLE, BodyBuilder().str("Lord").u8(1).u32(77));
    EXPECT_FALSE(figureTitle()) << "hidden at login";
    subMessage(LuaData_MSG_MAGICS_LOGIN_TITLE, BodyBuilder().str("Lord").u8(0).u32(77));
    ASSERT_TRUE(figureTitle());
    ASSERT_TRUE(figureTitle()->getChildByTag(1));
    EXPECT_EQ(figureTitle()->getChildByTag(1)->displayText(), "Lord");

    // The window closed: the change puts the new title up and asks nothing.
    reply(1015, BodyBuilder().u8(28).str("Duke").u32(77));
    ASSERT_TRUE(figureTitle());
    EXPECT_EQ(figureTitle()->getChildByTag(1)->displayText(), "Duke");
    EXPECT_EQ(takeSentNumbers(), Calls{});
    // Type 27 is not a title change, so Duke stays; the next message has the right type but ends
    // before its icon and changes nothing either.
    reply(1015, BodyBuilder().u8(27).str("Other").u32(77));
    ASSERT_TRUE(figureTitle()->getChildByTag(1));
    EXPECT_EQ(figureTitle()->getChildByTag(1)->displayText(), "Duke");
    reply(1015, BodyBuilder().u8(28).str("Cut"));  // cut before its icon
    ASSERT_TRUE(figureTitle()->getChildByTag(1));
    EXPECT_EQ(figureTitle()->getChildByTag(1)->displayText(), "Duke");

    // With the window open and a title worn, a change shows it again.
    host.hero().setTitle("Duke");
    open();
    takeSent();
    reply(1015, BodyBuilder().u8(28).str("Duke").u32(77));
    EXPECT_EQ(takeSentNumbers(), Calls{"1818 u16:47 u8:0"});
    EXPECT_EQ(titlesModule().btnIsVisible, 0);

    host.hero().setTitle("Earl");
    // The message carries an icon and no name: the text comes from the hero, here Earl, and state
    // 1 takes the figure title away.
    subMessage(LuaData_MSG_MAGICS_SHOW_TITLE, BodyBuilder().u32(77));
    ASSERT_TRUE(figureTitle()->getChildByTag(1));
    EXPECT_EQ(figureTitle()->getChildByTag(1)->displayText(), "Earl");
    titlesModule().btnIsVisible = 1;
    subMessage(LuaData_MSG_MAGICS_SHOW_TITLE, BodyBuilder().u32(77));
    EXPECT_FALSE(figureTitle());
    // A missing icon makes no figure title.
    subMessage(LuaData_MSG_MAGICS_LOGIN_TITLE, BodyBuilder().str("Lord").u8(0).u32(78));
    EXPECT_FALSE(figureTitle());
}

TEST_F(TitlesTest, TheHostOpensTheWindowByName) {
    call("showPlayerTitleWnd");
    EXPECT_EQ(stackTags(), std::vector<int>{7003});
    EXPECT_EQ(takeSentNumbers(), Calls{"1818 u16:44 u8:1"});
}

}  // namespace
