#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/kit/node_pool.h"
#include "host/kit/scene_hooks.h"
#include "host/kit/table_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

std::vector<int> tagsOf(const std::vector<NodePtr>& nodes) {
    std::vector<int> tags;
    for (const NodePtr& n : nodes) tags.push_back(n->getTag());
    return tags;
}

// A list box on the UI root with 30 children of its own (tags 900 to 929) and 40 items after
// them: item 3 tagged 300, item 7 a window, the others numbered 0, 1, 2 ... by insertion.
struct ListOnStage {
    std::shared_ptr<ZUListBox> list = ZUListBox::boxWithWidthHeight(100, 100);
    std::vector<NodePtr> items;
    ListOnStage() {
        getRunningScene()->getUINode()->addChild(list, 0, 77);
        for (int k = 0; k < 30; ++k) list->addChild(ZUNode::node(), 0, 900 + k);
        for (int i = 0; i < 40; ++i) {
            NodePtr item = i == 7 ? NodePtr(ZUWindow::window()) : ZUNode::node();
            if (i == 3) item->setTag(300);
            list->addItem(item);
            items.push_back(item);
        }
    }
};

TEST(ListBoxClear, TakesOutEveryItemAndKeepsTheOtherChildrenInOrder) {
    Host host;
    ListOnStage s;
    Texts heard;
    host.call([&] {
        setSceneHandlers(s.items[5], {}, [&] { heard.push_back("item 5 left the scene"); });
        ZUTypeCast::castNodeToWindow(s.items[7])->luaSetSelectorOnClose([&] { heard.push_back("item 7 closed"); });
    });
    ASSERT_EQ(s.list->childByTag(300), s.items[3].get());  // the index of many children is made
    ASSERT_EQ(s.list->childByTag(6), s.items[6].get());
    host.call([&] {
        s.list->removeAllItems();
        EXPECT_EQ(heard, Texts{}) << "a close and a scene exit are heard once the call has run";
    });
    EXPECT_EQ(heard, (Texts{"item 7 closed", "item 5 left the scene"}));
    EXPECT_EQ(s.list->itemCount(), 0);
    EXPECT_EQ(s.list->getSelectedIndex(), -1);
    for (const NodePtr& item : s.items) EXPECT_EQ(item->getParent(), nullptr);
    std::vector<int> kept;
    for (int k = 0; k < 30; ++k) kept.push_back(900 + k);
    EXPECT_EQ(tagsOf(s.list->getChildren()), kept);
    EXPECT_EQ(s.list->childByTag(300), nullptr);
    EXPECT_EQ(s.list->childByTag(6), nullptr);
    EXPECT_EQ(s.list->childByTag(915), s.list->getChildren()[15].get());
    auto fresh = ZUNode::node();
    s.list->addItem(fresh);
    EXPECT_EQ(fresh->getTag(), 0) << "items are numbered from 0 again";
    EXPECT_EQ(s.list->childByTag(0), fresh.get());
}

// Without a host a window's close handler runs as it leaves, inside the clear.
TEST(ListBoxClear, AnItemThatHearsItLeftMayRemoveAndAddItems) {
    auto list = ZUListBox::boxWithWidthHeight(100, 100);
    std::vector<NodePtr> items;
    for (int i = 0; i < 30; ++i) {
        NodePtr item = i == 0 ? NodePtr(ZUWindow::window()) : ZUNode::node();
        list->addItem(item);
        items.push_back(item);
    }
    auto late = ZUNode::node();
    int closes = 0;
    ZUTypeCast::castNodeToWindow(items[0])->luaSetSelectorOnClose([&] {
        ++closes;
        list->removeChild(items[9]);  // one that is leaving too
        list->removeItemAtIndex(0);
        list->addItem(late);
    });
    list->removeAllItems();
    EXPECT_EQ(closes, 1);
    ASSERT_EQ(list->itemCount(), 1);
    EXPECT_EQ(list->getItemAtIndex(0), late);
    EXPECT_EQ(late->getTag(), 0);
    EXPECT_EQ(list->getChildren(), std::vector<NodePtr>{late});
    for (const NodePtr& item : items) EXPECT_EQ(item->getParent(), nullptr);
}

TEST(ListBoxClear, ATableResizedAndATableBoxClearedTakeOutOnlyTheirOwn) {
    auto table = ZUTable::tableWithRowsAndColumns(2, 3);
    auto label = ZUNode::node();
    table->addChild(label, 0, 50);
    const std::vector<NodePtr> oldCells = {table->getChildren().begin(), table->getChildren().begin() + 6};
    table->setNumberOfRows(1);
    EXPECT_EQ(tagsOf(table->getChildren()), (std::vector<int>{50, 0, 1, 2}));
    for (const NodePtr& cell : oldCells) EXPECT_EQ(cell->getParent(), nullptr);
    auto box = ZUTableBox::boxWithWidthHeight(420, 200);
    for (int i = 0; i < 3; ++i) box->addTable(ZUTable::tableWithRowsAndColumns(1, 1));
    box->addChild(label, 0, 60);
    box->removeAllTables();
    EXPECT_EQ(box->getPageCount(), 0);
    EXPECT_EQ(tagsOf(box->getChildren()), std::vector<int>{60});
}

TEST(NodeRelease, AReleasedTreeGoesWholeAndAHeldNodeStaysWithoutItsParent) {
    auto root = ZUNode::node();
    std::vector<NodeRef<ZUNode>> refs;
    NodePtr held;
    for (int r = 0; r < 50; ++r) {
        auto row = ZUNode::node();
        for (int c = 0; c < 3; ++c) {
            auto cell = ZUNode::node();
            cell->addChild(ZUNode::node(), 0, 1);
            refs.emplace_back(cell->getChildren().front());
            refs.emplace_back(cell);
            row->addChild(cell, 0, c);
        }
        if (r == 20) held = row->getChildren()[1];
        refs.emplace_back(row);
        root->addChild(row, 0, r);
    }
    root.reset();
    size_t alive = 0;
    for (const auto& ref : refs) alive += ref ? 1 : 0;
    EXPECT_EQ(alive, 2u) << "the held cell and its child";
    EXPECT_EQ(held->getParent(), nullptr);
    ASSERT_EQ(held->getChildrenCount(), 1u);
    EXPECT_EQ(held->getChildren().front()->getParent(), held.get());
}

TEST(NodePool, ChunksGrowWithTheNodesAndGoBackWithThem) {
    if (!node_pool::usage().pooled) GTEST_SKIP() << "nodes go to the heap under AddressSanitizer";
    node_pool::trim();
    const node_pool::Usage before = node_pool::usage();
    {
        std::vector<NodePtr> labels;
        for (int i = 0; i < 20000; ++i) labels.push_back(ZULabel::labelWithTextFont("x", "", 12));
        const node_pool::Usage held = node_pool::usage();
        EXPECT_EQ(held.blocks, before.blocks + 20000) << "every label in a chunk, none on the heap alone";
        EXPECT_GT(held.chunks, before.chunks);
        EXPECT_LT(held.chunks, before.chunks + 20000 / 100) << "a chunk holds many labels";
    }
    EXPECT_EQ(node_pool::usage().blocks, before.blocks);
    node_pool::trim();
    EXPECT_LE(node_pool::usage().chunks, before.chunks + 1) << "the emptied chunks went back, one kept";
}

TEST(NodePool, AWindowOfManyRowsKeepsItsChildListsWhileACallRunsAndGivesThemBackWithItsNodes) {
    if (!node_pool::usage().pooled) GTEST_SKIP() << "child lists go to the heap under AddressSanitizer";
    Host host;
    // A window of `rows` rows of one child each: opened, drawn again in one call (its rows
    // dropped and made anew, while `kept` notes the lists waiting between the two), and closed.
    auto openRedrawClose = [&host](int rows, size_t& kept, size_t& chunksShown) {
        auto fill = [rows](ZUNode& window) {
            for (int i = 0; i < rows; ++i) {
                auto row = ZUNode::node();
                row->addChild(ZUNode::node(), 0, 1);
                window.addChild(row, 0, i);
            }
        };
        host.call([&] {
            auto window = ZUWindow::window();
            fill(*window);
            getRunningScene()->getUINode()->addChild(window, 0, 4301);
        });
        chunksShown = node_pool::usage().chunks;
        host.call([&] {
            NodePtr window = getRunningScene()->getUINode()->getChildByTag(4301);
            window->removeAllChildrenWithCleanup();
            kept = node_pool::usage().keptLists;
            fill(*window);
        });
        host.call([] { getRunningScene()->getUINode()->removeChildByTag(4301); });
    };
    size_t kept = 0, chunksShown = 0;
    openRedrawClose(10, kept, chunksShown);
    const node_pool::Usage before = node_pool::usage();
    openRedrawClose(10000, kept, chunksShown);
    EXPECT_GE(kept, 10000u) << "the dropped rows' lists waited for the new rows";
    EXPECT_GE(chunksShown, before.chunks + 100) << "20,000 rows and children stand in chunks";
    const node_pool::Usage after = node_pool::usage();
    EXPECT_LE(after.keptLists, 2048u);
    EXPECT_EQ(after.blocks, before.blocks);
    EXPECT_LE(after.chunks, before.chunks + 32) << "the window's chunks went back; at most an empty one of each of the 32 sizes stays";
}

}  // namespace
