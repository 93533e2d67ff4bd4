/*
 * Drives the player view the way a user and the server do and checks what is shown, sent and
 * reported. The fixture opens the window from a look's figures, presses controls by a path of tags
 * such as 4421-1999-1991, and feeds replies in; the tests then compare visible panels, row images,
 * sent messages and the module's own state. In most tests the player has id 501 and the partners
 * count up from 601. Much of the checking concerns state that outlives one action: the chosen
 * figure, the chosen tab and the chosen more view, which together decide what the next selection
 * shows or asks.
 */
#include "layer/player/player_fixture.h"
#include "tests/support/case_version.h"

#include "host/kit/dialogs.h"
#include "host/sys/resources.h"
#include "host/sys/text.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/look.h"

#include <set>

namespace {

using Texts = std::vector<std::string>;

// Reads the window through its node tags rather than through the module's fields, so the tests see
// what is really displayed.
class PlayerViewWindow : public PlayerTest {
protected:
    // The tags of the right-hand panels shown, and whether the more panel is there.
    std::set<int> shownPanels() {
        // Figure k has its base panel at tag k, its skill panel at 20 + k and its soul panel at 30
        // + k, so figure 2 owns 2, 22 and 32. The result is a set, so a panel wrongly left visible
        // fails a comparison just as a missing one does.
        std::set<int> out;
        for (int k = 0; k < 4; ++k)
            for (int tag : {k, 20 + k, 30 + k})
                if (shown("4421-" + std::to_string(tag))) out.insert(tag);
        if (shown("4421-1999")) out.insert(1999);
        return out;
    }
    // The path runs from the window to the list, the row and the row's background. A row without a
    // background gives an empty string.
    std::string rowImage(int k) {
        auto img = ZUTypeCast::castNodeToImage(node("4421-9998-" + std::to_string(k) + "-1"));
        return img ? img->getFile() : "";
    }
    std::shared_ptr<ZUPageScrollBox> box() { return ZUTypeCast::castNodeToPageScrollBox(node("4421-10000")); }
    void turnPage(int direction) {
        host.call([&] { box()->scroll(direction); });
    }
    // A bare window that has nothing but a tag, to stand for another feature's window on the
    // stack.
    void pushWindow(int tag) {
        auto w = ZUWindow::window();
        w->setTag(tag);
        pushWindowOf(w);
    }
};

// The more tab from client version 345; below it the notice, and the base panel stays.
using PlayerViewAtVersion = AtCaseVersion<PlayerViewWindow, VersionGateCase>;
TEST_P(PlayerViewAtVersion, TheMoreTabFromVersion345) {
    openView(1);
    // Messages from the opening are dropped, so that the expectation below counts the notice of
    // the tab press alone.
    host.messagesShown().clear();
    press("4421-1311");
    EXPECT_EQ(shownPanels(), GetParam().open ? std::set<int>{1999} : std::set<int>{0});
    EXPECT_EQ(host.messagesShown(), GetParam().open ? Texts{} : Texts{"str9236"});
}
// 344 is the last version refused and 345 the first admitted; 346 shows that the gate is a lower
// bound and not an exact match.
INSTANTIATE_TEST_SUITE_P(Versions, PlayerViewAtVersion,
                         ::testing::Values(VersionGateCase{344, false}, VersionGateCase{345, true}, VersionGateCase{346, true}));

TEST_F(PlayerViewWindow, TabsAndFiguresShowOnePanelAtATime) {
    openView(3);
    EXPECT_EQ(shownPanels(), std::set<int>{0}) << "it opens on the base tab and the player";
    EXPECT_EQ(rowImage(0), RES("img/new00016.png"));
    EXPECT_EQ(rowImage(1), RES("img/new00015.png"));
    struct Tab {
        std::string path;
        int base;  // -1: the more tab
    } tabs[] = {{"4421-10", 0}, {"4421-11", 20}, {"4421-12", 30}, {"4421-1311", -1}};
    // Sixteen combinations in one window. From the second round on, a figure is selected while the
    // more tab of the round before is still chosen, so the panels have to come right from that
    // state as well.
    for (int figure = 0; figure < 4; ++figure) {
        select("4421-9998", figure);
        for (const Tab& t : tabs) {
            SCOPED_TRACE(t.path + " figure " + std::to_string(figure));
            press(t.path);
            // Tabs with a base show the panel at base + figure, for example 30 + 2 = 32 for the
            // souls of figure 2. The more tab has a single panel for all figures.
            EXPECT_EQ(shownPanels(), t.base < 0 ? std::set<int>{1999} : std::set<int>{t.base + figure});
            for (const Tab& other : tabs) {
                auto b = ZUTypeCast::castNodeToButton(node(other.path));
                ASSERT_TRUE(b);
                EXPECT_EQ(b->getBackgroundImage(), RES(other.path == t.path ? "kernal/multi-page-large-current.pn"
                                                                            : "kernal/multi-page-large-other.pn"));
            }
            // The row mark follows the figure and must survive each tab press, which hides panels
            // but leaves the rows alone.
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(rowImage(k), RES(k == figure ? "img/new00016.png" : "img/new00015.png"));
        }
    }
    EXPECT_EQ(view().flag, 3);
    EXPECT_EQ(view().BaseOrSkill, kTabMore);
}

// The version is a virtual of the fixture, so overriding it gives every test of this class a
// client just below the gate.
class MoreTabAt344 : public PlayerViewWindow {
protected:
    int clientVersion() const override { return 344; }
};

TEST_F(MoreTabAt344, TheMoreTabWaitsForVersion345) {
    openView(1);
    // Skills are chosen first, so that a refusal which fell back to the base tab would be noticed.
    press("4421-11");
    press("4421-1311");
    EXPECT_EQ(host.messagesShown(), Texts{"str9236"});
    EXPECT_EQ(shownPanels(), std::set<int>{20});
    EXPECT_EQ(view().BaseOrSkill, kTabSkills);
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("4421-11")));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node("4421-11"))->getBackgroundImage(), RES("kernal/multi-page-large-current.pn"));
}

TEST_F(PlayerViewWindow, TheMoreTabOpensItsMenuFromVersion345) {
    openView();
    press("4421-1311");
    EXPECT_TRUE(host.messagesShown().empty());
    for (const char* b : {"4421-1999-1991", "4421-1999-1992", "4421-1999-1993", "4421-1999-501"}) {
        ASSERT_TRUE(ZUTypeCast::castNodeToButton(node(b))) << b;
        EXPECT_EQ(ZUTypeCast::castNodeToButton(node(b))->getButtonType(), 1) << b;
    }
    // The expectations name text keys and not wordings. The legion and wing keys do not follow the
    // order of the buttons' tags, which makes a mix-up easy.
    EXPECT_EQ(text("4421-1999-1991"), "str21220");
    EXPECT_EQ(text("4421-1999-1992"), "str21222") << "wings";
    EXPECT_EQ(text("4421-1999-1993"), "str21221") << "legion";
    EXPECT_EQ(text("4421-1999-501"), "str21223") << "the mount button carries the player's id";
    EXPECT_EQ(text("4421-1999-1994"), "str21232");
}

TEST_F(PlayerViewWindow, TheListAndThePageBoxMoveTogether) {
    openView(3);
    ASSERT_EQ(box()->getPageCount(), 1) << "only the player's page at first";
    // The first page turn lands where the partners' pages will stand, and builds them.
    turnPage(+1);
    EXPECT_EQ(box()->getPageCount(), 4);
    EXPECT_EQ(view().flag, 1);
    // 601 is the id of the first partner: the id to ask for must move along with the figure.
    EXPECT_EQ(view().m_sendrelo, 601u);
    EXPECT_EQ(rowImage(1), RES("img/new00016.png"));
    EXPECT_EQ(shownPanels(), std::set<int>{1});
    // A row chosen in the list scrolls the box to its page.
    select("4421-9998", 3);
    // Pages are 202 design units wide, so figure 3 starts at 3 * 202 = 606.
    EXPECT_EQ(box()->getOffset(), (ZUPoint{SX(606), 0}));
    EXPECT_EQ(box()->getPageIndex(), 3);
    EXPECT_EQ(view().m_sendrelo, 603u);
    // Paging back marks the row; the list keeps its own selection.
    turnPage(-1);
    EXPECT_EQ(rowImage(2), RES("img/new00016.png"));
    EXPECT_EQ(rowImage(3), RES("img/new00015.png"));
    EXPECT_EQ(shownPanels(), std::set<int>{2});
    ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("4421-9998")));
    EXPECT_EQ(ZUTypeCast::castNodeToListBox(node("4421-9998"))->getSelectedIndex(), 3);
    EXPECT_EQ(box()->getPageCount(), 4) << "the partners' pages are built once";
}

// Once a more view is chosen it follows the figure: a new selection sends the same request for the
// new figure. The first id in the request stays the player's, 501, and the second is the figure's,
// 501 or 601.
TEST_F(PlayerViewWindow, AChangeOfFigureAsksTheChosenMoreViewAgain) {
    openView(1);
    press("4421-1311");
    struct Case {
        std::string button;
        Texts player, partner;  // sent when the player, then the partner is chosen
        bool partnerNotice;
    } cases[] = {
        {"4421-1999-1991", {"_MSG_PLAYERINFO u16:OTHERPLAYDATA_SOUL_INFO u32:501 u32:501"},
         {"_MSG_PLAYERINFO u16:OTHERPLAYDATA_SOUL_INFO u32:501 u32:601"}, false},
        {"4421-1999-1992", {"_MSG_PLAYERINFO u16:OTHERPLAYDATA_WING_INFO u32:501 u32:501"},
         {"_MSG_PLAYERINFO u16:OTHERPLAYDATA_WING_INFO u32:501 u32:601"}, false},
        {"4421-1999-1993", {"_MSG_PLAYERINFO u16:OTHERPLAYDATA_TRIBE_MAGIC u32:501 u32:501"}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Two nodes carry tag 1311: 4421-1311 is the tab in the window, 4421-1999-1311 the back
        // button inside the more panel. Pressing the tab clears the chosen view, so the selection
        // after it sends nothing.
        press("4421-1311");  // the menu again: choosing a figure asks nothing
        select("4421-9998", 0);
        EXPECT_EQ(takeSent(), Texts{});
        press(c.button);
        EXPECT_EQ(takeSent(), c.player);
        forget();
        select("4421-9998", 1);
        EXPECT_EQ(takeSent(), c.partner);
        // The legion view has no request for a partner. It shows the notice str21233 with a back
        // button instead, and the other two views must not show that notice.
        EXPECT_EQ(shown("4421-1999-1311") && text("4421-1999-1994") == "str21233", c.partnerNotice);
        forget();
    }
    // The legion view comes back for the player; the back button ends the following.
    select("4421-9998", 0);
    // The legion choice was kept while the partner's notice was up, so returning to the player
    // asks again without another press.
    EXPECT_EQ(takeSent(), Texts{"_MSG_PLAYERINFO u16:OTHERPLAYDATA_TRIBE_MAGIC u32:501 u32:501"});
    forget();
    // A reply with an empty list is enough to bring up the legion view, whose back button is
    // pressed next.
    reply(_MSG_PLAYERINFO, BodyBuilder().u16(OTHERPLAYDATA_TRIBE_MAGIC).u8(0));
    press("4421-1999-1311");
    EXPECT_EQ(view().m_mark_click, kMoreNone);
    EXPECT_NE(node("4421-1999-1991"), nullptr) << "the menu is back";
    select("4421-9998", 1);
    select("4421-9998", 0);
    EXPECT_EQ(takeSent(), Texts{});
}

// An open window keeps its own copy of the figures, so its rows can still be selected after a new
// look has emptied the collection. Such a selection must not send a request. Here the player is 77
// and 501 is the partner.
TEST_F(PlayerViewWindow, AfterANewLookEmptiesTheCollectionARowSendsNothing) {
    FigureRow player;
    player.id = 77;
    look({player, partnerRow(501, "P")});
    press("4421-1311");
    press("4421-1999-1991");
    EXPECT_EQ(takeSentNumbers(), Texts{"1303 u16:17 u32:77 u32:77"});
    ZUActivityIndicator::close();
    run([] { ViewPlayInfo_sendData(88, 0, "Other"); });  // the level-gated look: the collection empties
    sentNumbers();
    select("4421-9998", 1);
    EXPECT_EQ(takeSentNumbers(), Texts{}) << "no 1303 u16:17 u32:77 u32:501";
}

TEST_F(PlayerViewWindow, TheMountIsAskedForThePlayerOnly) {
    openView(1);
    press("4421-1311");
    select("4421-9998", 1);
    press("4421-1999-501");
    // The choice of the mount is remembered although nothing was sent, and this is what triggers
    // the request when the player is selected below.
    EXPECT_EQ(takeSent(), Texts{}) << "a partner has no mount to show";
    EXPECT_EQ(text("4421-1999-1994"), "str21233");
    EXPECT_EQ(view().m_mark_click, kMoreMount);
    // Choosing the player sends the mount request at once, over a fresh menu.
    select("4421-9998", 0);
    EXPECT_EQ(takeSent(), Texts{"_MSG_PLAYERINFO u16:OTHERPLAYDATA_HORSE_INFO u32:501 u32:501"});
    EXPECT_NE(node("4421-1999-1991"), nullptr);
    // Unlike the soul, wing and legion views the mount is not followed any further: with the
    // choice cleared, another change of figure sends nothing.
    EXPECT_EQ(view().m_mark_click, kMoreNone);
}

TEST_F(PlayerViewWindow, AtMostFourFiguresGetRowsPagesAndPanels) {
    // One player and eight partners make nine figures, more than twice what the window shows.
    std::vector<FigureRow> figures{FigureRow{}};
    for (uint32_t i = 1; i <= 8; ++i) figures.push_back(partnerRow(600 + i, "P" + std::to_string(i)));
    look(figures);
    EXPECT_EQ(view().m_relo_id.size(), 9u) << "the collection keeps them all";
    ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("4421-9998")));
    EXPECT_EQ(ZUTypeCast::castNodeToListBox(node("4421-9998"))->itemCount(), 4);
    // Tags 4, 24 and 34 would be the fifth figure's three panels, and 5 the sixth figure's base
    // panel.
    for (int tag : {4, 5, 24, 34}) EXPECT_EQ(viewWindow()->getChildByTag(tag), nullptr) << tag;
    // Base panels use the bare figure number as their tag, so without the limit an eleventh figure
    // would take tag 10, which belongs to the base tab. The four buttons must still be found under
    // their tags.
    for (int tag : {10, 11, 12, 13}) EXPECT_NE(ZUTypeCast::castNodeToButton(viewWindow()->getChildByTag(tag)), nullptr) << tag;
    turnPage(+1);
    EXPECT_EQ(box()->getPageCount(), 4);
    turnPage(+1);
    turnPage(+1);
    EXPECT_FALSE(box()->scroll(+1)) << "no fifth page";
    EXPECT_EQ(view().flag, 3);
    // A stray selection beyond the figures shown changes nothing.
    host.call([] { layerModule<PlayerView>()->ListBoxCheck(6); });
    EXPECT_EQ(view().flag, 3);
    EXPECT_EQ(view().m_sendrelo, 603u);
}

// The cases stand on the edges of the rules: level 29 is too low and 30 is enough; 59 against 40
// is a lead of 19 and refused, 60 is a lead of 20 and accepted. A level of 0 counts as unknown, so
// the lead is not checked.
TEST_F(PlayerViewWindow, TheMasterRulesDecideInOrder) {
    host.text().set("strwira00032", "Ask %s?");
    struct Case {
        int ownLevel;
        int64_t masters;
        std::optional<uint16_t> hisLevel;  // nothing: no record of the player
        std::string notice;                // "": the question is asked
    } cases[] = {
        {29, 0, 80, "strwira00035"}, {40, 1, 80, "strwira00033"}, {40, 0, 59, "strwira00034"},
        {40, 0, 60, ""},             {40, 0, std::nullopt, ""},  {30, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ownLevel * 100 + c.hisLevel.value_or(999));
        FigureRow him;
        him.level = c.hisLevel.value_or(90);
        // The window needs at least one figure to open, so the missing player is made by giving
        // the only record a type other than 1, which the master rule passes over.
        if (!c.hisLevel) him.type = 2;
        look({him});
        host.hero().setLevel(c.ownLevel);
        // The relation list: as many masters (kind 3) as the case says.
        BodyBuilder relations;
        relations.u16(9).u16(static_cast<uint32_t>(c.masters));
        for (int64_t i = 0; i < c.masters; ++i) relations.u32(700 + static_cast<uint32_t>(i)).u32(1).u32(900).u8(3).u8(60).u8(0).u32(0).str("Teacher").str("");
        reply(1827, relations);
        press("4421-8800");
        EXPECT_EQ(host.messagesShown(), c.notice.empty() ? Texts{} : Texts{c.notice});
        // The placeholder is filled with a single blank, hence two spaces before the question
        // mark. Without a question there is no window 888889 and the text is empty.
        EXPECT_EQ(text("888889"), c.notice.empty() ? "Ask  ?" : "");
        EXPECT_EQ(takeSent(), Texts{});
        // The question is answered with no and all windows are removed, so that the next case
        // starts from an empty stack.
        if (c.notice.empty()) press("888889-0");
        host.call([] { removeAllWindwoController(); });
        host.messagesShown().clear();
    }
}

TEST_F(PlayerViewWindow, EitherAnswerClosesBothWindowsAndOnlyYesAsks) {
    struct Case {
        std::string button;
        Texts sent;
    } cases[] = {
        {"888889-0", {}},
        {"888889-1", {"_MSG_TEACHER_STUDENT u16:ACTION_REQUEST_GET_TEACHER u32:501"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The master-finding window lies under the view, and an answer has to take away both.
        pushWindow(kMasterFindingWndTag);
        FigureRow him;
        him.level = 90;
        look({him});
        host.hero().setLevel(40);
        press("4421-8800");
        press(c.button);
        EXPECT_EQ(stackTags(), std::vector<int>{});
        // The request is built after the view has closed and still needs the player's id, so this
        // also checks that the id outlives the close.
        EXPECT_EQ(takeSent(), c.sent);
        EXPECT_EQ(indicatorShown(), !c.sent.empty());
        EXPECT_FALSE(view().ViewOtherAll.ucAmount) << "the view's close reset it";
        forget();
    }
}

TEST_F(PlayerViewWindow, TheFriendAndApprenticeButtons) {
    openView(1);
    press("4421-13");
    EXPECT_EQ(takeSent(), Texts{"_MSG_FRIEND u16:10 u32:501 str:\"Zhang\""});
    EXPECT_FALSE(indicatorShown());
    press("4421-8801");
    EXPECT_EQ(host.messagesShown(), Texts{"str30513"});
    EXPECT_EQ(takeSent(), Texts{});
}

// Two features use the same window tag, so finding a window by tag does not show whose it is. The
// first half has the other window alone on the stack, the second has it above an open view.
TEST_F(PlayerViewWindow, TheGuildsWindowOfTheSameTagIsNeverTouched) {
    pushWindow(kPlayerViewTag);  // the guild activity window
    auto guild = getCurentSceneWindow(kPlayerViewTag);
    ASSERT_TRUE(guild);
    // The last part of a look finds the tag taken and opens nothing, yet the waiting indicator
    // must still go away.
    part(OTHERPLAYDATA_CHECK_END, {FigureRow{}});
    EXPECT_EQ(stackTags(), std::vector<int>{kPlayerViewTag});
    EXPECT_FALSE(indicatorShown());
    host.call([] { get_fun_ChangeView(kMoreTabTag); });
    reply(_MSG_PLAYERINFO, BodyBuilder().u16(OTHERPLAYDATA_SOUL_INFO).u8(0));
    EXPECT_EQ(guild->getChildrenCount(), 0u);
    host.call([] { removeAllWindwoController(); });

    // The view open under a guild window pushed later: the view switches and closes its own.
    openView(1);
    // The view's window is held by pointer from before the push, because afterwards a lookup by
    // tag finds the guild's window.
    auto own = viewWindow();
    pushWindow(kPlayerViewTag);
    guild = getCurentSceneWindow(kPlayerViewTag);
    host.call([] { get_fun_ChangeView(kSkillTabTag); });
    ASSERT_TRUE(own->getChildByTag(20));
    EXPECT_TRUE(own->getChildByTag(20)->getIsVisible());
    host.hero().setLevel(40);
    // Even the answer no closes the view. It must close its own window, although the guild's, with
    // the same tag, is on top.
    host.call([] { ViewPlayInfo::onclickSureTeacherBtn(0); });
    EXPECT_EQ(stackTags(), std::vector<int>{kPlayerViewTag});
    EXPECT_EQ(getCurentSceneWindow(kPlayerViewTag), guild);
    EXPECT_EQ(guild->getChildrenCount(), 0u);
}

}  // namespace
