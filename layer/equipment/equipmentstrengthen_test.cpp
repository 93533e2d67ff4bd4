// The workshop's frame: the opening, the page gates, the openers and the close.
#include "layer/equipment/workshop_fixture.h"
#include "tests/support/case_version.h"

#include "host/net/routing.h"

#include <gtest/gtest.h>

namespace {

// The hero starts with item 11 in slot 1 and item 13 in slot 3, which leaves slot 2 empty. The
// default choice, the preferred slot and its fallback can be told apart by these ids.
class Frame : public WorkshopTest {
protected:
    void SetUp() override {
        WorkshopTest::SetUp();
        // Both texts take the level through %d, so a case reads which level a gate asked for. Keys
        // that are not set here come back as themselves, which is why other cases expect "str0459"
        // or "str9236".
        host.text().set("str0442", "Level %d needed");
        host.text().set("str3159", "Open at %d");
        wear(11, 1, 5);
        wear(13, 3, 6);
    }
    // The second line of the refusal box; the cases read an empty string when the box or that line
    // is absent.
    std::string pointSecondLine() { return text("788889-2"); }
    // Takes the refusal box off the scene by its tag, so that the next refusal in the same case is
    // read from a box of its own.
    void answerPoint() { run([] { getRunningScene()->getUINode()->removeChildByTag(788889); }); }
    // Counts the content roots, tag 1, under a page node. A result of 0 means either that the page
    // has no content yet or that the page node is absent; a 2 would mean the page was built twice.
    size_t rootsOn(int index) {
        NodePtr page = node("7022-1-" + std::to_string(index));
        return page ? page->getChildrenByTag(1).size() : 0;
    }
};

// The busy indicator is shown before the opening, so that finding it gone afterwards proves the
// opener closed it.
TEST_F(Frame, OpeningBuildsTheWindowWithPageZeroAndShowsTheMoney) {
    ZUActivityIndicator::show();
    open();
    EXPECT_EQ(stackTags(), std::vector<int>{7022});
    EXPECT_FALSE(indicatorShown()) << "the opener closes the busy indicator";
    auto wnd = ZUTypeCast::castNodeToWindow(node("7022"));
    ASSERT_NE(wnd, nullptr);
    EXPECT_NE(wnd->getTitleImage().find("img/titile04.png"), std::string::npos);
    EXPECT_EQ(text("7022-110-112"), "10000000");
    EXPECT_EQ(shownPage(), 0);
    EXPECT_EQ(rootsOn(0), 1u);
    for (int index : {1, 2, 3}) EXPECT_EQ(rootsOn(index), 0u) << "page " << index << " is built at its first selection";
    auto tabs = Equipmentstrengthen_getMultiPage();
    ASSERT_NE(tabs, nullptr);
    EXPECT_NE(tabs->getTitleAtPage(0).find("img/new00051.png"), std::string::npos);
    EXPECT_NE(tabs->getTitleAtPage(3).find("2.6/jinglian/new01230.png"), std::string::npos);
    EXPECT_EQ(workshop().nCurCheckEquip, 11u) << "the default choice: slot 1";
    EXPECT_EQ(workshop().m_idRole, kHero);
    // The opening puts page 0 up without the selection handler, so the index stays unset although
    // page 0 is shown. Code that reads nCurPageIndex has to allow for this.
    EXPECT_FALSE(workshop().nCurPageIndex.has_value()) << "no page-selected handler ran";
    EXPECT_NE(node("7022-1311"), nullptr);
    ASSERT_TRUE(node("7022-1311"));
    EXPECT_FALSE(node("7022-1311")->getIsVisible());
}

// The partner wears an item of his own, so an opener that wrongly took role 501 would show in both
// m_idRole and nCurCheckEquip. The page entry goes through the same open window and still changes
// the page.
TEST_F(Frame, OpeningWhileOpenChangesNothingWhileThePageEntriesStillSwitch) {
    partner(501, "Ann", 40, true);
    wear(21, 1, 5, 501);
    open();
    selectPage(3);
    run([] { Equipmentstrengthen_showEquipmentstrengthenWnd(501u); });
    EXPECT_EQ(stackTags(), std::vector<int>{7022});
    EXPECT_EQ(shownPage(), 3);
    EXPECT_EQ(workshop().m_idRole, kHero);
    EXPECT_EQ(workshop().nCurCheckEquip, 11u);
    call("Equipmentstrengthen_showEquipmentstrengthenWnd1");
    EXPECT_EQ(shownPage(), 1);
    EXPECT_EQ(stackTags(), std::vector<int>{7022});
}

TEST_F(Frame, PageTwoOpensFromLevelFortyOne) {
    open();
    // The level changes after the opening, so the gate has to read it at the selection. 40 is the
    // last level refused and 41 the first accepted.
    hero().setLevel(40);
    selectPage(2);
    EXPECT_EQ(shownPage(), 0) << "back on the page shown before";
    EXPECT_EQ(pointText(), "Level 41 needed");
    EXPECT_EQ(pointSecondLine(), "str0459");
    answerPoint();
    hero().setLevel(41);
    selectPage(2);
    EXPECT_EQ(shownPage(), 2);
    EXPECT_EQ(pointText(), "");
}

// Level 10 is far below the gate, so page 2 can show only through the entry's mark. Going to page
// 0 and back shows that the mark is not used up by one selection; the second opening shows that
// the close drops it.
TEST_F(Frame, TheMarkEntryLiftsThePageTwoGateUntilTheClose) {
    hero().setLevel(10);
    call("Equipmentstrengthen_showEquipmentstrengthenWnd2");
    EXPECT_EQ(shownPage(), 2);
    selectPage(0);
    selectPage(2);
    EXPECT_EQ(shownPage(), 2) << "the lift holds for the opening";
    close();
    open();
    selectPage(2);
    EXPECT_EQ(shownPage(), 0);
    EXPECT_EQ(pointText(), "Level 41 needed");
}

// Each step removes one obstacle: 91 fails on the level, 92 fails on the unlock alone, and with
// both met the page shows. The two refusals also differ in form, since the unlock text has no
// second line.
TEST_F(Frame, ThePageThreeGatesRefuseInTheirOrder) {
    open();
    hero().setLevel(91);
    selectPage(3);
    EXPECT_EQ(shownPage(), 0);
    EXPECT_EQ(pointText(), "Level 92 needed");
    EXPECT_EQ(pointSecondLine(), "str0459");
    answerPoint();
    hero().setLevel(92);
    map().setUnlocked(UNLOCK_TYPE_EQUIP_REFINE, false);
    selectPage(3);
    EXPECT_EQ(shownPage(), 0);
    EXPECT_EQ(pointText(), "Open at 92");
    EXPECT_EQ(pointSecondLine(), "");
    answerPoint();
    map().setUnlocked(UNLOCK_TYPE_EQUIP_REFINE, true);
    selectPage(3);
    EXPECT_EQ(shownPage(), 3);
}

TEST_F(Frame, ARefusalWhosePageBeforeIsRefusedNowTooGoesBackOnlyOnce) {
    open();
    selectPage(3);
    map().setUnlocked(UNLOCK_TYPE_EQUIP_REFINE, false);  // the server takes the unlock back
    // The touch lands on the tab already shown, so the page to go back to is page 3 itself.
    // Without a stop, each refusal would select page 3 again and be refused again.
    page("7022-1", 3);  // refused, back to page 3, refused again: no further
    EXPECT_EQ(pointText(), "Open at 92");
    EXPECT_EQ(stackTags(), std::vector<int>{7022});
    answerPoint();
    selectPage(0);
    EXPECT_EQ(shownPage(), 0) << "the window goes on working";
}

using Frame359 = WorkshopAt<359>;

TEST_F(Frame359, PageThreeIsRefusedAtAnyLevelBeforeVersion360) {
    // This fixture does not derive from Frame, so Frame's SetUp does not run and the worn item has
    // to be given here.
    wear(11, 1, 5);
    open();
    selectPage(3);
    EXPECT_EQ(shownPage(), 0);
    EXPECT_EQ(pointText(), "str9236");
    EXPECT_EQ(text("788889-2"), "");
}

// Page three, and the star advance's answer, from client version 360.
using FrameAtVersion = AtCaseVersion<Frame, VersionGateCase>;
TEST_P(FrameAtVersion, PageThreeFromVersion360) {
    // Checked before any opening: the subscription to the star reply is made when the module loads
    // and does not depend on the window.
    EXPECT_EQ(host.luaData()->subscriberCount(LuaData_ITEMACT_EQUIP_STAR_ADVANCE), GetParam().open ? 1u : 0u);
    // Level and unlock are both met, which leaves the client version as the one thing that can
    // refuse page 3.
    hero().setLevel(92);
    map().setUnlocked(UNLOCK_TYPE_EQUIP_REFINE, true);
    open();
    selectPage(3);
    EXPECT_EQ(shownPage(), GetParam().open ? 3 : 0);
    EXPECT_EQ(pointText(), GetParam().open ? "" : "str9236");
}
// The versions just below, at and just above the gate.
INSTANTIATE_TEST_SUITE_P(Versions, FrameAtVersion,
                         ::testing::Values(VersionGateCase{359, false}, VersionGateCase{360, true}, VersionGateCase{361, true}));

TEST_F(Frame, APageThreeEntryRefusedAtOnceStaysOnPageZeroAndFillsItAgain) {
    hero().setLevel(91);
    call("Equipmentstrengthen_showEquipmentstrengthenWnd3");
    EXPECT_EQ(shownPage(), 0);
    // Going back after the refusal runs the selection handler for page 0, so the index is set
    // here, while a plain opening leaves it unset.
    EXPECT_EQ(workshop().nCurPageIndex, 0) << "the first accepted selection of the opening";
    EXPECT_EQ(pointText(), "Level 92 needed");
    // One panel for the hero: the second fill replaces the list and does not append to it.
    EXPECT_EQ(listOf(0)->getPageCount(), 1);
}

TEST_F(Frame, EachPageIsBuiltOnceAnOpening) {
    open();
    // Pages 3 and 0 are each selected twice, so a build at every selection would leave two roots.
    for (int index : {3, 0, 3, 0}) selectPage(index);
    EXPECT_EQ(rootsOn(0), 1u);
    EXPECT_EQ(rootsOn(3), 1u);
    // The strengthen preview asks for page 0 again when the selected page has no right half:
    // nothing is built twice, and the page shown before stays.
    workshop().m_ControlOperating = 3;
    run([this] { workshop().ControlOperating(); });
    EXPECT_EQ(rootsOn(0), 1u);
    EXPECT_EQ(workshop().m_ControlOperating, 3);
    close();
    open();
    EXPECT_EQ(rootsOn(0), 1u) << "a new opening builds its own";
}

TEST_F(Frame, ATouchOnTheShownTabOnlyShowsTheArrowsAgain) {
    open();
    selectPage(3);
    // The panel is kept to compare its identity later: a refill would put a new node at page 0 of
    // the list. The arrows are hidden by hand for the same reason, so that seeing them again
    // proves the touch did it.
    NodePtr panel = listOf(3)->getPage(0);
    ASSERT_TRUE(node("7022-10002"));
    node("7022-10002")->setIsVisible(false);
    ASSERT_TRUE(node("7022-10003"));
    node("7022-10003")->setIsVisible(false);
    page("7022-1", 3);
    ASSERT_TRUE(node("7022-10002"));
    EXPECT_TRUE(node("7022-10002")->getIsVisible());
    ASSERT_TRUE(node("7022-10003"));
    EXPECT_TRUE(node("7022-10003")->getIsVisible());
    EXPECT_EQ(listOf(3)->getPage(0), panel) << "the list is not filled again";
}

TEST_F(Frame, TheSuitBoxShowsOnPageThreeOnly) {
    open();
    ASSERT_TRUE(node("7022-120"));
    EXPECT_FALSE(node("7022-120")->getIsVisible());
    selectPage(3);
    ASSERT_TRUE(node("7022-120"));
    EXPECT_TRUE(node("7022-120")->getIsVisible());
    ASSERT_TRUE(node("7022-120-121"));
    EXPECT_TRUE(node("7022-120-121")->getIsVisible());
    selectPage(0);
    ASSERT_TRUE(node("7022-120"));
    EXPECT_FALSE(node("7022-120")->getIsVisible());
    ASSERT_TRUE(node("7022-120-121"));
    EXPECT_FALSE(node("7022-120-121")->getIsVisible());
    // A second visit, because the box was hidden in between and page 3 is not built again; the
    // selection itself has to show it.
    selectPage(3);
    ASSERT_TRUE(node("7022-120-121"));
    EXPECT_TRUE(node("7022-120-121")->getIsVisible());
}

TEST_F(Frame, APreferredSlotHoldsUntilTheClose) {
    // The slot is chosen before the window exists, so the opening has to keep it and not reset it
    // to 1.
    call("Equipmentstrengthen_Value3");
    open();
    EXPECT_EQ(workshop().nCurCheckEquip, 13u);
    close();
    EXPECT_EQ(workshop().m_Value, 1);
    open();
    EXPECT_EQ(workshop().nCurCheckEquip, 11u);
}

TEST_F(Frame, ThePreferredSlotEmptyTakesTheLowestThatHoldsOne) {
    // Slot 2 holds nothing here; of slots 1 and 3 the lower one wins.
    call("Equipmentstrengthen_Value2");
    open();
    EXPECT_EQ(workshop().nCurCheckEquip, 11u);
}

TEST_F(Frame, TheCloseResetsTheStateAndKeepsTheMoneyMark) {
    partner(501, "Ann", 40, true);
    wear(21, 1, 5, 501);
    open();
    workshop().m_getmoney_mark = false;
    close();
    EXPECT_EQ(Equipmentstrengthen_getMultiPage(), nullptr);
    const Equipmentstrengthen& m = workshop();
    // One check for five optionals: it fails as soon as one of them still holds a value.
    EXPECT_FALSE(m.m_idRole || m.nCurCheckEquip || m.m_nItemID || m.nCurPageIndex || m.m_ControlOperating);
    EXPECT_TRUE(m.idTmp.empty());
    EXPECT_TRUE(m.equipInfo.empty());
    EXPECT_TRUE(m.m_partnerId.empty());
    EXPECT_EQ(m.m_PartnerInfo.size(), 1u) << "kept: every fill rebuilds it";
    EXPECT_FALSE(m.m_getmoney_mark) << "kept";
    EXPECT_EQ(Equipmentstrengthen_getSuitStar(kHero)->star, 0) << "no worn list while closed";
}

TEST_F(Frame, TheRoleOpenerScrollsThePageZeroListToTheRolesPanel) {
    partner(501, "Ann", 40, true);
    wear(21, 1, 5, 501);
    // Two items on the partner, in slots 1 and 2, so that the default of 21 shows the lower slot
    // being taken.
    wear(22, 2, 5, 501);
    host.call([] { Equipmentstrengthen_showPlayEquipWnd(501); });
    ASSERT_EQ(listOf(0)->getPageCount(), 2);
    EXPECT_EQ(listOf(0)->getPageIndex(), 1);
    EXPECT_EQ(workshop().nCurCheckEquip, 21u) << "the first partner panel gives the default for another role";
    EXPECT_NE(node(onPage(0, "1-2-17-1-4-10-1036")), nullptr) << dump();
    // This opener leaves no kept list page behind, unlike the gem entry in the next case.
    EXPECT_FALSE(workshop().m_nLeftPage.has_value());
}

TEST_F(Frame, AfterTheGemEntryEverySwitchToPageZeroScrollsToTheRolesPanel) {
    partner(501, "Ann", 40, true);
    wear(21, 1, 5, 501);
    host.reCall().setuID(501);
    call("Equipmentstrengthen_showPlayEquipWndEX2");
    EXPECT_EQ(shownPage(), 1);
    // m_nLeftPage counts from 1 and getPageIndex from 0, so the partner's panel, second after the
    // hero's, is 2 here and 1 below.
    EXPECT_EQ(workshop().m_nLeftPage, 2);
    // Scrolls the list back to the hero's panel, so that index 1 afterwards can only come from the
    // switch to page 0.
    listOf(0)->setOffset({0, 0});
    selectPage(0);
    EXPECT_EQ(listOf(0)->getPageIndex(), 1);
    close();
    EXPECT_FALSE(workshop().m_nLeftPage.has_value());
}

TEST_F(Frame, TheHostsPlayerEntryOpensForTheRoleInItsArguments) {
    partner(501, "Ann", 40, true);
    wear(21, 1, 5, 501);
    // The entry takes no arguments; the role travels in LuaReCall's uID and has to be set before
    // the call.
    host.reCall().setuID(501);
    call("Equipmentstrengthen_showPlayEquipWndEX1");
    EXPECT_EQ(workshop().m_idRole, 501u);
    EXPECT_EQ(listOf(0)->getPageIndex(), 1);
}

}  // namespace
