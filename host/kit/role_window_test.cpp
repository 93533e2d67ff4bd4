/*
 * Drives the role window through a Host and checks what it shows and which feature-layer names it
 * calls. The fixture registers the four skill page names as recorders that append to calls, so a
 * test can compare the order of the calls as a list. Tests act inside host.call and then look
 * nodes up by tag path. The bag tests fill host.bag() before the window opens, because its pages
 * are made at that moment, and then click cell buttons to see which item's tip appears.
 */
#include "host/kit/role_window.h"

#include "host/game/bag.h"
#include "host/host.h"
#include "host/kit/item_tip.h"
#include "host/kit/layout.h"
#include "host/kit/table_box.h"
#include "host/kit/main_interface.h"
#include "host/net/routing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RoleWindowTest : public ::testing::Test {
protected:
    RoleWindowTest() {
        // The names are string literals, so the pointer each recorder captures by value stays
        // valid after the loop has ended.
        for (const char* name : {"SkillNode1_showSkillNode", "SkillNode1_hideSkillNode", "SkillNode1_loadSkillData",
                                 "SkillNode1_releaseControl"})
            host.registerEntry(name, [this, name] { calls.push_back(name); });
    }
    // Needs an open window, as tabs() is dereferenced unchecked. The selection runs in a host
    // call, so work deferred by it is done before the test reads calls.
    void selectTab(int index) {
        host.call([&] { RoleWindow::tabs()->selectPageWithIndex(index); });
    }
    Host host;
    std::vector<std::string> calls;
};

TEST_F(RoleWindowTest, TheHeroButtonOpensItOnItsFirstTabOnce) {
    host.call([] { GameScene::getMainInterface()->onClickHero(1001); });
    // The second press finds the window already on the stack, so the stack must still hold one
    // controller.
    host.call([] { GameScene::getMainInterface()->onClickHero(1001); });
    ZUNavigationController* nav = getCurentSceneNavigationController();
    ASSERT_EQ(nav->controllers().size(), 1u);
    EXPECT_EQ(nav->controllers()[0]->getTag(), 2011);
    auto bar = ZUTypeCast::castNodeToMultiPage(ZUFunction::getUiNodeByIdlist("2011-10"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->selectedPageIndex(), 0);
    EXPECT_GE(bar->pageCount(), 2);
    // Opening on tab 0 must not touch the skill page, neither to show nor to hide it.
    EXPECT_TRUE(calls.empty());
}

TEST_F(RoleWindowTest, TheSkillTabCallsTheSkillPageByName) {
    host.call([] { RoleWindow::open(); });
    selectTab(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"SkillNode1_showSkillNode", "SkillNode1_loadSkillData"}));
    calls.clear();
    host.deliverSubMessage(LuaData_MSG_MAGICS_QUERY, {});
    EXPECT_EQ(calls, std::vector<std::string>{"SkillNode1_loadSkillData"}) << "a skill list is drawn at once";
    calls.clear();
    // Leaving tab 1 gives the one hide call. The list delivered on tab 0 and selecting tab 0 again
    // must add nothing, so the list below has a single entry.
    selectTab(0);
    host.deliverSubMessage(LuaData_MSG_MAGICS_QUERY, {});
    selectTab(0);
    EXPECT_EQ(calls, std::vector<std::string>{"SkillNode1_hideSkillNode"}) << "once, and no drawing off the tab";
    calls.clear();
    // The window closes while tab 0 shows: releaseControl still runs, and without a second hide.
    host.call([] { getCurentSceneNavigationController()->popWindowController(); });
    EXPECT_EQ(calls, std::vector<std::string>{"SkillNode1_releaseControl"});
    calls.clear();
    host.deliverSubMessage(LuaData_MSG_MAGICS_QUERY, {});
    EXPECT_TRUE(calls.empty());
}

// The bag page of the role tab: pages of 16 cells for the places of the items lying in the bag,
// one page 192 design units wide, a cell's button opening the tip of the item lying at its place.
TEST_F(RoleWindowTest, TheRoleTabHoldsTheBagsPagesOfSixteenCells) {
    // Set before the window opens, since the sizes checked below come from building it at this
    // scale.
    host.settings().uiScaleX = 2;
    // Position 0 leaves the item lying in the bag; the tests here use 1 for a worn piece.
    auto put = [&](uint32_t id, int place, int position = 0) {
        BagItem item;
        item.id = id;
        item.idType = 3461000140u;
        item.place = place;
        item.position = position;
        host.bag().addItem(item);
    };
    put(1, 3);
    // The furthest item that counts: 21 / 16 = 1 and 21 mod 16 = 5, so it lies in cell 5 of page 1
    // and makes two pages. Counting place 40 would make three pages, and place 450 twenty-nine.
    put(2, 21);
    put(3, 7, 1);    // worn: its place has no item lying there
    put(4, 40, 1);   // worn, further than any item lying in the bag
    put(5, 450);     // a fate-grid bag's place
    host.call([] { GameScene::getMainInterface()->onClickHero(1001); });
    auto box = ZUTypeCast::castNodeToTableBox(ZUFunction::getUiNodeByIdlist("2011-9999-2008-2008-1"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPageCount(), 2);
    for (const char* cell : {"2011-9999-2008-2008-1-0-0", "2011-9999-2008-2008-1-0-3", "2011-9999-2008-2008-1-0-15",
                             "2011-9999-2008-2008-1-1-5", "2011-9999-2008-2008-1-1-15"})
        EXPECT_NE(ZUFunction::getUiNodeByIdlist(cell), nullptr) << cell;
    // Cell tags start again on each page: there is no cell 16, and place 21 is not found under its
    // own number on page 1. Page 2 would exist only if the worn piece at 40 counted.
    for (const char* none : {"2011-9999-2008-2008-1-0-16", "2011-9999-2008-2008-1-1-21", "2011-9999-2008-2008-1-2-0"})
        EXPECT_EQ(ZUFunction::getUiNodeByIdlist(none), nullptr) << none;
    EXPECT_EQ(box->getContentSize().width, 384) << "192 design units at the scale 2";
    // One page width to the left: 384 / 384 = 1, so the index follows to page 1.
    box->setOffset({384, 0});
    EXPECT_EQ(box->getPageIndex(), 1);

    // Presses the button of a cell given as page-cell and returns the item id of the tip that
    // opens, or 0 without a tip, so item ids must not be 0. The tip of an earlier press is removed
    // first; otherwise an empty cell would seem to open it again.
    auto pressCell = [&](const std::string& cell) -> uint32_t {
        ZUNode* root = getRunningScene()->getUINode();
        root->removeChildByTag(ItemTipWindow::kTag);
        auto button = ZUTypeCast::castNodeToButton(ZUFunction::getUiNodeByIdlist("2011-9999-2008-2008-1-" + cell + "-1"));
        EXPECT_NE(button, nullptr) << cell;
        if (button) host.call([&] { button->click(); });
        auto tip = std::dynamic_pointer_cast<ItemTipWindow>(root->getChildByTag(ItemTipWindow::kTag));
        return tip ? tip->getItemId() : 0;
    };
    // Page 1, cell 5 is place 16 + 5 = 21, where item 2 lies.
    EXPECT_EQ(pressCell("1-5"), 2u);
    EXPECT_EQ(pressCell("0-3"), 1u);
    EXPECT_EQ(pressCell("0-7"), 0u) << "no tip of a worn piece";
    EXPECT_EQ(pressCell("0-4"), 0u) << "an empty place";

    // The same node is kept across both switches: changing tabs hides and shows the page.
    auto page = ZUFunction::getUiNodeByIdlist("2011-9999");
    selectTab(1);
    EXPECT_FALSE(page->getIsVisible());
    selectTab(0);
    EXPECT_TRUE(page->getIsVisible());
}

// Sixteen places a page: the first and last cell of each page and the pages an exact multiple of
// sixteen and one past it make.
TEST_F(RoleWindowTest, APlaceLiesInCellPlaceModSixteenOfPagePlaceOverSixteen) {
    struct Case {
        int place;
        int pages;
        const char* cell;  // page-cell
    };
    // 15 is the last place of page 0 and 16 the first of page 1. The last place of this bag, 399,
    // is 24 * 16 + 15, so it needs 25 pages.
    const Case cases[] = {{0, 1, "0-0"},   {15, 1, "0-15"},  {16, 2, "1-0"},
                          {31, 2, "1-15"}, {32, 3, "2-0"},   {399, 25, "24-15"}};
    // A new id for each case, so a tip showing an earlier case's item cannot pass.
    uint32_t id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        // The page count follows the furthest item, so the previous case's item must go first.
        host.bag().clear();
        BagItem item;
        item.id = ++id;
        item.idType = 3461000140u;
        item.place = c.place;
        host.bag().addItem(item);
        host.call([] { RoleWindow::open(); });
        auto box = ZUTypeCast::castNodeToTableBox(ZUFunction::getUiNodeByIdlist("2011-9999-2008-2008-1"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getPageCount(), c.pages);
        ZUNode* root = getRunningScene()->getUINode();
        auto button = ZUTypeCast::castNodeToButton(ZUFunction::getUiNodeByIdlist(std::string("2011-9999-2008-2008-1-") + c.cell + "-1"));
        ASSERT_NE(button, nullptr);
        host.call([&] { button->click(); });
        auto tip = std::dynamic_pointer_cast<ItemTipWindow>(root->getChildByTag(ItemTipWindow::kTag));
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getItemId(), id);
        // The tip hangs under the UI root, not under the window, so popping the window is not
        // relied on to remove it. The pop is needed because open() does nothing while a window
        // stands on the stack, and the next case would then see the old pages.
        root->removeChildByTag(ItemTipWindow::kTag);
        host.call([] { getCurentSceneNavigationController()->popWindowController(); });
    }
    // Place 400 is no place of this bag: one page, and nothing at its last cell.
    host.bag().clear();
    BagItem far;
    far.id = 99;
    far.idType = 3461000140u;
    // Were this place counted, 400 / 16 = 25 would make 26 pages.
    far.place = 400;
    host.bag().addItem(far);
    host.call([] { RoleWindow::open(); });
    auto box = ZUTypeCast::castNodeToTableBox(ZUFunction::getUiNodeByIdlist("2011-9999-2008-2008-1"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPageCount(), 1);
}

// Even without items the box gets one page to show. No scale is set here, and the width is the
// plain 192.
TEST_F(RoleWindowTest, AnEmptyBagHasOnePage) {
    host.call([] { RoleWindow::open(); });
    auto box = ZUTypeCast::castNodeToTableBox(ZUFunction::getUiNodeByIdlist("2011-9999-2008-2008-1"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPageCount(), 1);
    EXPECT_EQ(box->getContentSize().width, 192);
}

// Uses a second host that has none of the fixture's recorders. Selecting tab 1 there reaches for
// the show and load names, and the empty trace shows that skipping them is silent.
TEST_F(RoleWindowTest, NamesTheLayerHasNotRegisteredAreSkipped) {
    Host bare;
    bare.call([] { RoleWindow::open(); });
    bare.call([] { RoleWindow::tabs()->selectPageWithIndex(1); });
    EXPECT_EQ(bare.traceLog(), std::vector<std::string>{});
}

}  // namespace
