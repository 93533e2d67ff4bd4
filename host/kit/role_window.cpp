/*
 * Opens the host's role window and keeps its role page and the skill panel in step with the tabs.
 * open() builds the window and pushes its controller on the scene's navigation stack; from then on
 * page selections go through tabSelected, and closing goes through closed. They share one
 * RoleWindowState per host, while shown() reads from the stack whether the window is open.
 */
#include "host/kit/role_window.h"

#include "host/game/bag.h"
#include "host/host.h"
#include "host/kit/item_tip.h"
#include "host/kit/table_box.h"
#include "host/net/routing.h"
#include "host/sys/device.h"

#include <algorithm>

namespace {

// The host's own state of its window, one per host.
struct RoleWindowState {
    // Weak, so this state doesn't keep a closed window's controller alive.
    std::weak_ptr<ZUWindowController> ctrl;
    bool skillTabShown = false;
    // Not cleared on closing, so opening the window again adds no second message handler.
    bool watchingSkillLists = false;
};

RoleWindowState& state() { return Host::current()->facility<RoleWindowState>(); }

void tabSelected(int index) {
    Host* host = Host::current();
    RoleWindowState& s = state();
    // The role page is a child of the window, not of the tab bar, so the bar doesn't hide it and
    // it is switched here.
    if (auto wnd = RoleWindow::shown())
        if (NodePtr page = wnd->getChildByTag(RoleWindow::kRolePageTag)) page->setIsVisible(index == RoleWindow::kRoleTab);
    if (index == RoleWindow::kSkillTab) {
        s.skillTabShown = true;
        host->callEntryIfRegistered("SkillNode1_showSkillNode");
        host->callEntryIfRegistered("SkillNode1_loadSkillData");
    } else if (s.skillTabShown) {
        // The hide entry runs only when the skill tab was the one left, not on a change between
        // other tabs.
        s.skillTabShown = false;
        host->callEntryIfRegistered("SkillNode1_hideSkillNode");
    }
}

// The item lying in the bag at a place (not a worn one); null when the place is empty.
const BagItem* itemLyingAt(int place) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    if (!bag) return nullptr;
    for (size_t i = 0; i < bag->ItemSize(); ++i) {
        const BagItem* item = bag->getItemInfo(i);
        if (item->position == 0 && item->place == place) return item;
    }
    return nullptr;
}

// Pages enough for the furthest place of an item lying in the bag; one at least.
int bagPageCount() {
    int furthest = 0;
    if (const ItemProcessor* bag = ItemProcessor::getSingleton())
        for (size_t i = 0; i < bag->ItemSize(); ++i) {
            const BagItem* item = bag->getItemInfo(i);
            // Items at kBagPlaces or beyond add no pages.
            if (item->position == 0 && item->place < RoleWindow::kBagPlaces) furthest = std::max(furthest, item->place);
        }
    // Places count from 0: with 25 cells to a page, place 24 gives one page and place 25 gives
    // two.
    return furthest / RoleWindow::kBagCellsPerPage + 1;
}

std::shared_ptr<ZUTableBox> makeBag() {
    const ZUScale scale = gUIScale();
    // Cells are square before scaling; width and height are then scaled apart.
    const double side = RoleWindow::kBagPageWidth / RoleWindow::kBagColumns;
    auto box = ZUTableBox::boxWithWidthHeight(RoleWindow::kBagPageWidth * scale.x, side * RoleWindow::kBagRows * scale.y);
    const int pages = bagPageCount();
    for (int page = 0; page < pages; ++page) {
        auto table = ZUTable::tableWithRowsAndColumns(RoleWindow::kBagRows, RoleWindow::kBagColumns);
        for (int column = 0; column < RoleWindow::kBagColumns; ++column) table->setNodeWidthForColumn(column, side * scale.x);
        for (int row = 0; row < RoleWindow::kBagRows; ++row) table->setNodeHeightForRow(row, side * scale.y);
        table->reflashData();
        for (int row = 0; row < RoleWindow::kBagRows; ++row)
            for (int column = 0; column < RoleWindow::kBagColumns; ++column) {
                NodePtr cell = table->cellForRowAndColumn(row, column);
                // With 5 columns and 25 cells to a page, page 1, row 2, column 3 is place 25 + 10
                // + 3 = 38.
                const int place = page * RoleWindow::kBagCellsPerPage + row * RoleWindow::kBagColumns + column;
                auto button = ZUButton::button();
                button->setContentSize(cell->getContentSize());
                // Keeps the place, not the item: the bag is searched at each click, so the tip
                // shows what lies there then, and an empty place does nothing.
                button->luaSetSelectorOnClicked([place](int) {
                    if (const BagItem* item = itemLyingAt(place)) showBagItemTip(*item);
                });
                cell->addChild(button, 0, RoleWindow::kCellButtonTag);
            }
        box->addTable(table);
    }
    return box;
}

// The role tab's content: the bag's panel, its frame and the table box.
NodePtr makeRolePage() {
    const ZUScale scale = gUIScale();
    auto page = ZUNode::node();
    page->setContentSize({480, 320});
    auto panel = ZUNode::node();
    panel->setPosition(264 * scale.x, 60 * scale.y);
    auto frame = ZUNode::node();
    auto box = makeBag();
    frame->setContentSize(box->getContentSize());
    panel->setContentSize(box->getContentSize());
    frame->addChild(box, 0, RoleWindow::kBagBoxTag);
    // The panel and the frame inside it carry the same tag, so the way to the box is that tag
    // twice, then kBagBoxTag.
    panel->addChild(frame, 0, RoleWindow::kBagPanelTag);
    page->addChild(panel, 0, RoleWindow::kBagPanelTag);
    return page;
}

void closed() {
    Host* host = Host::current();
    if (!host) return;
    state().skillTabShown = false;
    host->callEntryIfRegistered("SkillNode1_releaseControl");
}

}  // namespace

std::shared_ptr<ZUWindow> RoleWindow::shown() {
    Host* host = Host::current();
    if (!host) return nullptr;
    auto ctrl = state().ctrl.lock();
    ZUNavigationController* nav = getCurentSceneNavigationController();
    if (!ctrl || !nav) return nullptr;
    // A live controller isn't enough, as something else may still hold it after it left the stack.
    for (const auto& c : nav->controllers())
        if (c == ctrl) return ctrl->getWindow();
    return nullptr;
}

std::shared_ptr<ZUMultiPage> RoleWindow::tabs() {
    auto wnd = shown();
    return wnd ? ZUTypeCast::castNodeToMultiPage(wnd->getChildByTag(kTabsTag)) : nullptr;
}

void RoleWindow::open() {
    Host* host = Host::current();
    ZUNavigationController* nav = getCurentSceneNavigationController();
    if (!host || !nav || shown()) return;
    RoleWindowState& s = state();
    if (!s.watchingSkillLists) {
        s.watchingSkillLists = true;
        // This handler outlives the window, so it captures nothing and asks for the host, the tab
        // and the window each time.
        host->afterSubMessage(LuaData_MSG_MAGICS_QUERY, [] {
            Host* h = Host::current();
            if (h && state().skillTabShown && shown()) h->callEntryIfRegistered("SkillNode1_loadSkillData");
        });
    }
    auto wnd = ZUWindow::window();
    wnd->setTag(kTag);
    wnd->setContentSize({480, 320});
    auto bar = ZUMultiPage::pageWithType(1);
    bar->setContentSize({480, 320});
    for (int i = 0; i < kTabCount; ++i) bar->addPage(ZUNode::node());
    // Selected before the handler is set, so opening the window doesn't run tabSelected; the role
    // page needs no switching yet.
    bar->selectPageWithIndex(kRoleTab);
    bar->luaSetSelectorOnPageSelected([](int, int index) { tabSelected(index); });
    wnd->addChild(bar, 0, kTabsTag);
    wnd->addChild(makeRolePage(), 0, kRolePageTag);
    wnd->luaSetSelectorOnClose(closed);
    auto ctrl = ZUWindowController::controllerWithWindow(wnd);
    s.ctrl = ctrl;
    s.skillTabShown = false;
    nav->pushWindowController(ctrl);
}
