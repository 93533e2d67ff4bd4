#include "host/host.h"
#include "host/kit/auto_scroll.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/kit/node_pool.h"
#include "host/kit/scene_hooks.h"
#include "host/kit/table_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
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

// The ways a node of the kit lets its children go, each reached through a plain pointer (as a
// lookup by tag or a handler reaches a node), with `held` among the children that leave (or in a
// cell that leaves).
struct LettingGo {
    const char* path;
    std::function<NodePtr(const NodePtr& held)> make;
    std::function<void(ZUNode&)> letGo;
    bool inACell = false;
};

NodePtr listOfThreeWithSecond(const NodePtr& held) {
    auto box = ZUListBox::boxWithWidthHeight(100, 100);
    for (int i = 0; i < 3; ++i) box->addItem(i == 1 ? held : ZUNode::node());
    return box;
}

NodePtr nodeOfThreeWithSecond(const NodePtr& held) {
    auto node = ZUNode::node();
    for (int i = 0; i < 3; ++i) node->addChild(i == 1 ? held : ZUNode::node(), 0, 10 + i);
    return node;
}

NodePtr stripOfTwoWithSecond(const NodePtr& held) {
    auto strip = AutoScrollNode::newAutoScrollNode({200, 40});
    strip->setScrollNode1({ZUNode::node(), held}, 0);
    return strip;
}

const LettingGo kLettingGo[] = {
    {"a list box cleared", listOfThreeWithSecond, [](ZUNode& n) { static_cast<ZUListBox&>(n).removeAllItems(); }},
    {"a list box's item removed", listOfThreeWithSecond, [](ZUNode& n) { static_cast<ZUListBox&>(n).removeItemAtIndex(1); }},
    {"a node emptied", nodeOfThreeWithSecond, [](ZUNode& n) { n.removeAllChildrenWithCleanup(); }},
    {"a child removed by tag", nodeOfThreeWithSecond, [](ZUNode& n) { n.removeChildByTag(11); }},
    {"a strip given new images", stripOfTwoWithSecond,
     [](ZUNode& n) { static_cast<AutoScrollNode&>(n).setScrollNode1({ZUNode::node(), ZUNode::node()}, 1); }},
    {"a table resized",
     [](const NodePtr& held) {
         auto table = ZUTable::tableWithRowsAndColumns(1, 2);
         table->cellForRowAndColumn(0, 1)->addChild(held);
         return NodePtr(table);
     },
     [](ZUNode& n) { static_cast<ZUTable&>(n).setNumberOfRows(2); }, true},
    {"a table box cleared",
     [](const NodePtr& held) {
         auto box = ZUTableBox::boxWithWidthHeight(420, 200);
         for (int i = 0; i < 2; ++i) box->addTable(ZUTable::tableWithRowsAndColumns(1, 1));
         box->getTable(1)->cellForRowAndColumn(0, 0)->addChild(held);
         return NodePtr(box);
     },
     [](ZUNode& n) { static_cast<ZUTableBox&>(n).removeAllTables(); }, true},
};

// Kept child lists for every node below to take: then each list a node takes comes back when it
// goes, and the count of kept lists shows one that did not.
void keepSomeChildLists() {
    std::vector<NodePtr> nodes;
    for (int i = 0; i < 16; ++i) {
        nodes.push_back(ZUNode::node());
        nodes.back()->addChild(ZUNode::node());
    }
}

// How a child comes to hold its parent's last reference: the child made, and what makes it the
// parent's last owner once the parent is made. That gives a token the hold keeps with the parent,
// which expires once the parent's last reference has gone (a weak reference to the parent itself
// would keep its memory, and hide a use of it after it went from AddressSanitizer).
struct Holding {
    std::function<NodePtr()> child;
    std::function<std::weak_ptr<const void>(const NodePtr& parent, const NodePtr& child)> hold;
};

// Lets the children of the node `c` makes go, one of them holding it as `h` has it, and checks
// that the parent went whole: its nodes' blocks back in the pool and its child lists kept again,
// none held by a node that is gone.
void letGoWhileAChildHoldsTheParent(const LettingGo& c, const Holding& h) {
    SCOPED_TRACE(c.path);
    keepSomeChildLists();
    const node_pool::Usage before = node_pool::usage();
    ZUNode* parent = nullptr;
    std::weak_ptr<const void> hold;
    {
        NodePtr held = h.child();
        NodePtr made = c.make(held);
        hold = h.hold(made, held);
        parent = made.get();
    }
    ASSERT_FALSE(hold.expired());
    c.letGo(*parent);
    EXPECT_TRUE(hold.expired());
    EXPECT_EQ(node_pool::usage().blocks, before.blocks);
    EXPECT_EQ(node_pool::usage().keptLists, before.keptLists);
}

// A row whose press handler keeps its list (and a cell's button its table) holds the last
// reference to it once the window that showed it let it go.
const Holding kPressHandlerKeeps{[] { return NodePtr(ZUButton::button()); },
                                 [](const NodePtr& parent, const NodePtr& child) {
                                     auto token = std::make_shared<int>(0);
                                     static_cast<ZUButton&>(*child).luaSetSelectorOnClicked([parent, token](int) {});
                                     return std::weak_ptr<const void>(token);
                                 }};

TEST(LettingChildrenGo, ANodeWhoseLeavingChildHeldItsLastReferenceGoesWholeWhenTheCallIsDone) {
    for (const LettingGo& c : kLettingGo) {
        letGoWhileAChildHoldsTheParent(c, kPressHandlerKeeps);
        Host host;
        host.call([&] { letGoWhileAChildHoldsTheParent(c, kPressHandlerKeeps); });
    }
}

// Without a host a window's close handler runs as it leaves: one that drops a screen's hold on
// the list leaves the list to the call that clears it.
TEST(LettingChildrenGo, ANodeWhoseLastOwnerALeavingWindowsCloseHandlerDroppedGoesWholeWhenTheCallIsDone) {
    struct Screen {
        NodePtr node;
        std::shared_ptr<int> token;
    } screen;
    const Holding closeHandlerDrops{[] { return NodePtr(ZUWindow::window()); },
                                    [&screen](const NodePtr& parent, const NodePtr& child) {
                                        screen = {parent, std::make_shared<int>(0)};
                                        static_cast<ZUWindow&>(*child).luaSetSelectorOnClose([&screen] { screen = {}; });
                                        return std::weak_ptr<const void>(screen.token);
                                    }};
    for (const LettingGo& c : kLettingGo)
        if (!c.inACell) letGoWhileAChildHoldsTheParent(c, closeHandlerDrops);  // (a window in a cell does not leave)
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

// Labels of one size, grouped by the chunk they stand in: made one at a time, a label that makes
// the pool take a new chunk starts the next group, and the last group has one label.
struct LabelsByChunk {
    std::vector<std::vector<NodePtr>> chunks;
    void makeUntilChunks(size_t count) {
        chunks.assign(1, {});
        for (size_t had = node_pool::usage().chunks;;) {
            NodePtr label = ZULabel::labelWithTextFont("x", "", 12);
            const size_t now = node_pool::usage().chunks;
            if (now != had) chunks.emplace_back();
            had = now;
            chunks.back().push_back(std::move(label));
            if (chunks.size() == count) return;
        }
    }
};

// A settle gives back every emptied chunk of a size but one, however the others came to be one
// too many: emptied beside the one kept, left by the chunk with room emptying, or left when the
// chunks with room filled up.
TEST(NodePool, EveryEmptiedChunkOfASizeButOneGoesBackAtTheNextSettle) {
    Host host;
    host.call([] {
        std::vector<NodePtr> many;
        for (int i = 0; i < 3000; ++i) many.push_back(ZULabel::labelWithTextFont("x", "", 12));
    });
    const size_t base = node_pool::usage().chunks;  // with the labels' size's one emptied chunk
    {
        LabelsByChunk labels;
        host.call([&] { labels.makeUntilChunks(2); });
        ASSERT_EQ(node_pool::usage().chunks, base + 1) << "the emptied chunk filled first";
        host.call([&] { labels.chunks[0].clear(); });
        ASSERT_EQ(node_pool::usage().chunks, base + 1) << "the first chunk emptied: the one kept";
        host.call([&] { labels.chunks[1].clear(); });
        EXPECT_EQ(node_pool::usage().chunks, base) << "the chunk with room emptied too: one of the two goes";
    }
    {
        LabelsByChunk labels;
        host.call([&] { labels.makeUntilChunks(4); });
        ASSERT_EQ(node_pool::usage().chunks, base + 3);
        host.call([&] {
            labels.chunks[3].clear();     // the only chunk with room empties, and keeps its place
            labels.chunks[1].pop_back();  // the second gets room
            labels.chunks[2].clear();     // and the third empties: the one kept
        });
        ASSERT_EQ(node_pool::usage().chunks, base + 3);
        // The second fills: the chunk left with room is the last, empty, one too many with the third.
        host.call([&] { labels.chunks[1].push_back(ZULabel::labelWithTextFont("x", "", 12)); });
        EXPECT_EQ(node_pool::usage().chunks, base + 2);
        host.call([&] {
            labels.chunks[0].clear();
            labels.chunks[1].clear();
        });
        EXPECT_EQ(node_pool::usage().chunks, base);
    }
}

TEST(NodePool, AWindowOfManyRowsKeepsItsChildListsWhileACallRunsAndGivesThemBackWithItsNodes) {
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
