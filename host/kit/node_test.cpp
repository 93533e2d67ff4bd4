#include "host/host.h"
#include "host/kit/auto_scroll.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/kit/node_pool.h"
#include "host/kit/scene_hooks.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "host/sys/names.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

std::vector<int> tagsOf(Children nodes) {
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

// ---- a row that leaves its list box

// A row leaves the box's items whichever way it leaves the box: the items after it move up a place,
// the selection with them, and the box's clear leaves the row where it went.
TEST(ListBoxItems, ARowThatLeavesTheBoxByAnyPathLeavesItsItems) {
    struct Path {
        const char* name;
        std::function<void(ZUListBox& box, const NodePtr& row, ZUNode& other)> take;
        bool toOther;
    };
    const Path paths[] = {
        {"another node takes it", [](ZUListBox&, const NodePtr& row, ZUNode& other) { other.addChild(row, 0, 5); }, true},
        {"the box lets it go", [](ZUListBox& box, const NodePtr& row, ZUNode&) { box.removeChild(row); }, false},
        {"the box lets its tag go", [](ZUListBox& box, const NodePtr&, ZUNode&) { box.removeChildByTag(1); }, false},
        {"it takes itself out", [](ZUListBox&, const NodePtr& row, ZUNode&) { row->removeFromParentAndCleanup(); }, false},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        auto box = ZUListBox::boxWithWidthHeight(100, 100);
        auto other = ZUNode::node();
        std::vector<NodePtr> rows;
        for (int i = 0; i < 3; ++i) {
            rows.push_back(ZUNode::node());
            box->addItem(rows.back());  // numbered 0, 1, 2
        }
        box->setSelectItem(2);
        path.take(*box, rows[1], *other);
        EXPECT_EQ(box->itemCount(), 2);
        EXPECT_EQ(box->getItemAtIndex(0), rows[0]);
        EXPECT_EQ(box->getItemAtIndex(1), rows[2]);
        EXPECT_EQ(box->getSelectedIndex(), 1) << "the selected row moved up a place";
        box->removeAllItems();
        EXPECT_EQ(box->getChildrenCount(), 0u);
        EXPECT_EQ(rows[0]->getParent(), nullptr);
        EXPECT_EQ(rows[2]->getParent(), nullptr);
        EXPECT_EQ(rows[1]->getParent(), path.toOther ? other.get() : nullptr);
        EXPECT_EQ(other->childByTag(5), path.toOther ? rows[1].get() : nullptr);
    }
}

// Every row leaves the items with the box's other children; a row put in then is the only item.
TEST(ListBoxItems, EveryRowLeavesTheItemsWhenEveryChildOfTheBoxGoes) {
    auto box = ZUListBox::boxWithWidthHeight(100, 100);
    box->addChild(ZUNode::node(), 0, 900);
    for (int i = 0; i < 3; ++i) box->addItem(ZUNode::node());
    box->setSelectItem(1);
    box->removeAllChildrenWithCleanup();
    EXPECT_EQ(box->itemCount(), 0);
    EXPECT_EQ(box->getSelectedIndex(), -1);
    auto fresh = ZUNode::node();
    box->addItem(fresh);
    ASSERT_EQ(box->itemCount(), 1);
    EXPECT_EQ(box->getItemAtIndex(0), fresh);
    EXPECT_EQ(box->getChildren(), std::vector<NodePtr>{fresh});
}

// A label keeps the font it was made with or last given, whichever fonts others use; the name is
// the one the process keeps of it.
TEST(LabelFont, EachLabelShowsItsOwnFont) {
    auto plain = ZULabel::labelWithStringFont("a", "", 11);
    auto serif = ZULabel::labelWithStringFont("b", "Serif", 11);
    auto sans = ZULabel::labelWithTextFont("c", "Sans", 12);
    auto serifToo = ZULabel::labelWithStringFont(std::string("d"), std::string("Ser") + "if", 13);
    EXPECT_EQ(plain->getFontName(), "");
    EXPECT_EQ(serif->getFontName(), "Serif");
    EXPECT_EQ(sans->getFontName(), "Sans");
    EXPECT_EQ(serifToo->getFontName(), "Serif");
    serif->setFont("Mono", 14);
    EXPECT_EQ(serif->getFontName(), "Mono");
    EXPECT_EQ(serif->getFontSize(), 14);
    EXPECT_EQ(serifToo->getFontName(), "Serif") << "another label of the font it left keeps it";
    EXPECT_EQ(&serifToo->getFontName(), internName("Serif"));
    EXPECT_EQ(ZULabel().getFontName(), "");
}

// Items put in above others, numbered by their places: what each reads (its tag, a lookup by
// tag, a touch) is the list emptied and filled again in this order would give, whichever comes
// first, and a later change of the list counts from those numbers.
TEST(ListBoxNumbers, ItemsPutInAboveOthersAreNumberedAsTheListFilledAgainInOrderWouldBe) {
    struct List {
        std::shared_ptr<ZUListBox> box = ZUListBox::boxWithWidthHeight(100, 100);
        std::vector<NodePtr> items;
        List() {
            for (int i = 0; i < 30; ++i) {
                items.push_back(ZUNode::node());
                if (i == 3) items.back()->setTag(300);
                box->addItem(items.back());
            }
            items[7]->setTag(700);  // a tag of its own, given once it was numbered
            EXPECT_EQ(box->childByTag(12), items[12].get()) << "the index of many children is made";
            box->insertItemNumbered(ZUNode::node(), 0);
            box->insertItemNumbered(ZUNode::node(), 1);
            box->removeItemAtIndex(12);  // items[10]
            box->insertItemNumbered(ZUNode::node(), 2);
        }
        std::vector<int> tags() const {
            std::vector<int> out;
            for (int i = 0; i < box->itemCount(); ++i) out.push_back(box->getItemAtIndex(i)->getTag());
            return out;
        }
    };
    // 0 to 2 the new ones, then items 0 to 29 but 10 (3 and 7 keeping their own tags).
    std::vector<int> expected{0, 1, 2};
    for (int i = 0; i < 30; ++i)
        if (i != 10) expected.push_back(i == 3 ? 300 : i == 7 ? 700 : static_cast<int>(expected.size()));
    {
        List l;
        EXPECT_EQ(l.tags(), expected);
        for (int i = 0; i < l.box->itemCount(); ++i) EXPECT_EQ(l.box->childByTag(expected[static_cast<size_t>(i)]), l.box->getItemAtIndex(i).get()) << i;
        EXPECT_EQ(l.box->childByTag(32), nullptr);
        auto next = ZUNode::node();
        l.box->addItem(next);
        EXPECT_EQ(next->getTag(), 32) << "numbered after the 32 items";
        EXPECT_EQ(l.box->childByTag(32), next.get());
    }
    {
        List l;
        EXPECT_EQ(l.box->childByTag(31), l.items[29].get()) << "a lookup first";
        EXPECT_EQ(l.items[29]->getTag(), 31);
        EXPECT_EQ(l.box->childByTag(29), l.items[27].get());
    }
    {
        List l;
        int touched = -1;
        l.box->luaSetSelectorOnItemSelected([&](int, int itemTag, int) { touched = itemTag; });
        ASSERT_TRUE(l.box->selectByTouch(20));
        EXPECT_EQ(touched, 20) << "a touch first";
    }
    {
        List l;
        l.box->removeItemAtIndex(3);  // items[0]: the others keep the numbers they had
        l.box->insertItemAtIndex(ZUNode::node(), 0);
        std::vector<int> after = expected;
        after.erase(after.begin() + 3);
        after.insert(after.begin(), 32);
        EXPECT_EQ(l.tags(), after);
        EXPECT_EQ(l.items[29]->getTag(), 31);
    }
    {
        List l;
        NodePtr last = l.items[29];
        l.box->removeAllItems();
        EXPECT_EQ(last->getTag(), 31) << "an item let go keeps its number";
        List outlived;
        last = outlived.items[29];
        outlived.box.reset();
        EXPECT_EQ(last->getTag(), 31) << "an item that outlives its list too";
    }
}

}  // namespace
