#include "host/host.h"
#include "host/kit/auto_scroll.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/kit/node_pool.h"
#include "host/kit/scene_hooks.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"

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

// ---- a child's place among its parent's children

// A node with `count` children tagged 100, 101, 102 ... in the order added (40 of them: past the
// count from which lookups by tag go through the node's index).
struct Siblings {
    NodePtr parent = ZUNode::node();
    std::vector<NodePtr> kids;
    explicit Siblings(int count = 40) {
        for (int i = 0; i < count; ++i) {
            kids.push_back(ZUNode::node());
            parent->addChild(kids.back(), 0, 100 + i);
        }
    }
    // The children's tags as they stand, and each found by its tag as the child it is.
    std::vector<int> tags() const {
        for (const NodePtr& c : parent->getChildren()) EXPECT_EQ(parent->childByTag(c->getTag()), c.get()) << c->getTag();
        return tagsOf(parent->getChildren());
    }
};

std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int t = from; t < to; ++t) out.push_back(t);
    return out;
}

TEST(ChildPlaces, TheFirstAndTheLastChildGoAndTheOthersKeepTheirOrder) {
    for (int count : {3, 40}) {
        SCOPED_TRACE(count);
        Siblings s(count);
        s.parent->removeChild(s.kids.front());
        s.parent->removeChildByTag(100 + count - 1);
        EXPECT_EQ(s.tags(), range(101, 100 + count - 1));
        EXPECT_EQ(s.kids.front()->getParent(), nullptr);
        EXPECT_EQ(s.kids.back()->getParent(), nullptr);
        EXPECT_EQ(s.parent->childByTag(100), nullptr);
        EXPECT_EQ(s.parent->childByTag(100 + count - 1), nullptr);
        // Each now stands a place before the one it had: taken from the front, one by one.
        for (int i = 1; i < count - 1; ++i) {
            s.parent->removeChild(s.kids[static_cast<size_t>(i)]);
            ASSERT_EQ(s.tags(), range(101 + i, 100 + count - 1)) << "after child " << 100 + i;
        }
        EXPECT_EQ(s.parent->getChildrenCount(), 0u);
    }
}

TEST(ChildPlaces, AChildRetaggedAfterOthersWentIsFoundByItsNewTagAndTheFirstAddedStillWins) {
    Siblings s;
    for (int i : {0, 1, 2, 10}) s.parent->removeChild(s.kids[static_cast<size_t>(i)]);
    s.kids[3]->setTag(500);   // now the first child
    s.kids[39]->setTag(501);  // the last
    EXPECT_EQ(s.parent->childByTag(500), s.kids[3].get());
    EXPECT_EQ(s.parent->childByTag(501), s.kids[39].get());
    EXPECT_EQ(s.parent->childByTag(103), nullptr);
    EXPECT_EQ(s.parent->childByTag(139), nullptr);
    s.kids[20]->setTag(104);  // two children of tag 104 now: the first added wins
    s.kids[30]->setTag(104);
    EXPECT_EQ(s.parent->childByTag(104), s.kids[4].get());
    EXPECT_EQ(s.parent->childByTag(120), nullptr);
    s.kids[4]->setTag(7);
    EXPECT_EQ(s.parent->childByTag(104), s.kids[20].get());
    s.kids[4]->setTag(104);
    EXPECT_EQ(s.parent->childByTag(104), s.kids[4].get()) << "the first added, whatever the order of the retags";
    EXPECT_EQ(s.parent->getChildrenByTag(104), (std::vector<NodePtr>{s.kids[4], s.kids[20], s.kids[30]}));
    s.parent->removeChildByTag(104);
    EXPECT_EQ(s.kids[4]->getParent(), nullptr);
    EXPECT_EQ(s.parent->childByTag(104), s.kids[20].get());
    s.parent->removeChild(s.kids[20]);
    EXPECT_EQ(s.parent->childByTag(104), s.kids[30].get());
}

// A lookup of a child of one kind finds the child a lookup by tag finds, and only when it is of
// that kind: among a few children (read from the parent's keys) and among many (the index), after
// a retag, with two children of a tag, and for list items numbered by their places.
TEST(ChildPlaces, AChildOfAKindIsTheChildOfItsTagWhenItIsOfThatKind) {
    for (const int others : {0, 30}) {
        SCOPED_TRACE(others ? "many children" : "a few children");
        Host host;
        auto parent = ZUNode::node();
        for (int k = 0; k < others; ++k) parent->addChild(ZUNode::node(), 0, 900 + k);
        auto label = ZULabel::labelWithStringFont("a", "", 11);
        auto button = ZUButton::button();
        auto image = ZUImage::imageWithFile("");
        auto plain = ZUNode::node();
        auto drag = ZUDragNode::node();
        auto second = ZULabel::labelWithStringFont("b", "", 11);
        parent->addChild(label, 0, 1);
        parent->addChild(button, 0, 2);
        parent->addChild(image, 0, 3);
        parent->addChild(plain, 0, 5);
        parent->addChild(second, 0, 5);  // the node added first wins tag 5
        parent->addChild(drag, 0, 6);
        EXPECT_EQ(parent->childAs<ZULabel>(1), label.get());
        EXPECT_EQ(parent->childAs<ZUButton>(2), button.get());
        EXPECT_EQ(parent->childAs<ZUImage>(3), image.get());
        EXPECT_EQ(parent->childAs<ZUDragNode>(6), drag.get());
        EXPECT_EQ(parent->childAs<ZUNode>(5), plain.get());
        EXPECT_EQ(parent->childAs<ZULabel>(2), nullptr) << "a button is no label";
        EXPECT_EQ(parent->childAs<ZUButton>(1), nullptr);
        EXPECT_EQ(parent->childAs<ZUImage>(6), nullptr);
        EXPECT_EQ(parent->childAs<ZULabel>(5), nullptr) << "the first of tag 5 is a plain node";
        EXPECT_EQ(parent->childAs<ZULabel>(4), nullptr) << "no child of tag 4";
        label->setTag(4);
        EXPECT_EQ(parent->childAs<ZULabel>(4), label.get());
        EXPECT_EQ(parent->childAs<ZULabel>(1), nullptr);
        parent->removeChild(plain);
        EXPECT_EQ(parent->childAs<ZULabel>(5), second.get());
    }
    Host host;
    auto list = ZUListBox::boxWithWidthHeight(100, 100);
    auto item = ZULabel::labelWithStringFont("item", "", 11);
    list->addItem(ZUNode::node());
    list->addItem(item);  // numbered 1
    list->insertItemNumbered(ZUNode::node(), 0);  // the label is item 2 now, its number due
    EXPECT_EQ(list->childAs<ZULabel>(2), item.get());
    EXPECT_EQ(list->childAs<ZULabel>(1), nullptr);
}

// A label keeps the font it was made with or last given, whichever fonts others use.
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
    EXPECT_EQ(ZULabel().getFontName(), "");
}

TEST(ChildPlaces, OnTheUiRootTheNewestOfATagWinsAlsoAfterARetag) {
    Host host;
    auto* root = getRunningScene()->getUINode();
    std::vector<NodePtr> pops;
    for (int i = 0; i < 30; ++i) {
        pops.push_back(ZUNode::node());
        root->addChild(pops.back(), 0, 9000 + i);
    }
    pops[5]->setTag(9020);
    EXPECT_EQ(root->childByTag(9020), pops[20].get());
    pops[25]->setTag(9020);
    EXPECT_EQ(root->childByTag(9020), pops[25].get());
    root->removeChild(pops[25]);
    EXPECT_EQ(root->childByTag(9020), pops[20].get());
    root->removeChild(pops[20]);
    EXPECT_EQ(root->childByTag(9020), pops[5].get());
}

TEST(ChildPlaces, AChildMovedToAnotherParentAndBackStandsLastWhereItCame) {
    Siblings a, b;
    b.parent->addChild(a.kids[20]);
    EXPECT_EQ(a.kids[20]->getParent(), b.parent.get());
    std::vector<int> left = range(100, 140);
    left.erase(left.begin() + 20);
    EXPECT_EQ(a.tags(), left);
    std::vector<int> joined = range(100, 140);
    joined.push_back(120);
    EXPECT_EQ(tagsOf(b.parent->getChildren()), joined);
    EXPECT_EQ(b.parent->childByTag(120), b.kids[20].get()) << "the first added of the two";
    // The children after the one that went, found and taken out where they now stand.
    a.parent->removeChild(a.kids[21]);
    a.parent->removeChildByTag(139);
    a.kids[22]->setTag(600);
    a.parent->addChild(a.kids[20], 0, 120);
    left.erase(left.begin() + 20);  // 121
    left.pop_back();                // 139
    left[20] = 600;
    left.push_back(120);
    EXPECT_EQ(a.tags(), left);
    EXPECT_EQ(b.tags(), range(100, 140));
    b.parent->removeChild(a.kids[20]);  // not its child: nothing
    EXPECT_EQ(a.kids[20]->getParent(), a.parent.get());
    EXPECT_EQ(b.parent->getChildrenCount(), 40u);
}

TEST(ChildPlaces, AnItemPutInTwiceStandsOnceAndLeavesOnce) {
    auto list = ZUListBox::boxWithWidthHeight(100, 100);
    std::vector<NodePtr> items;
    for (int i = 0; i < 30; ++i) {
        items.push_back(ZUNode::node());
        list->addItem(items.back());
    }
    list->insertItemAtIndex(items[4], 0);  // named twice: moved to the children's end
    EXPECT_EQ(list->itemCount(), 31);
    EXPECT_EQ(list->getChildrenCount(), 30u);
    EXPECT_EQ(list->getChildren().back(), items[4]);
    EXPECT_EQ(list->childByTag(4), items[4].get());
    list->removeItemAtIndex(5);  // its later name
    EXPECT_EQ(items[4]->getParent(), nullptr);
    EXPECT_EQ(list->getChildrenCount(), 29u);
    EXPECT_EQ(list->childByTag(4), nullptr);
    EXPECT_EQ(list->childByTag(29), items[29].get());
    list->removeItemAtIndex(0);  // its first name: no child of the list now
    EXPECT_EQ(list->itemCount(), 29);
    EXPECT_EQ(list->getChildrenCount(), 29u);
    list->removeAllItems();
    EXPECT_EQ(list->getChildrenCount(), 0u);
    for (const NodePtr& item : items) EXPECT_EQ(item->getParent(), nullptr);
}

// Without a host a window's close handler runs as it leaves, inside the clear: the items after it
// have not left yet when it takes one out, moves one to another node and retags one.
TEST(ChildPlaces, ItemsStillToLeaveAClearMayBeRemovedMovedAndRetagged) {
    auto list = ZUListBox::boxWithWidthHeight(100, 100);
    auto other = ZUNode::node();
    std::vector<NodePtr> items;
    for (int i = 0; i < 30; ++i) {
        items.push_back(i == 0 ? NodePtr(ZUWindow::window()) : ZUNode::node());
        list->addItem(items.back());
    }
    auto late = ZUNode::node();
    int closes = 0, lastLeft = 0;
    ZUTypeCast::castNodeToWindow(items[0])->luaSetSelectorOnClose([&] {
        ++closes;
        list->removeChild(items[9]);
        other->addChild(items[5], 0, 55);
        items[6]->setTag(66);
        list->addItem(late);
        list->removeChildByTag(66);  // finds no item still to leave
    });
    // The last item a window too: it hears it left, once, at its turn.
    auto last = ZUWindow::window();
    list->removeItemAtIndex(29);
    list->addItem(last);
    last->luaSetSelectorOnClose([&] { ++lastLeft; });
    list->removeAllItems();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(lastLeft, 1);
    EXPECT_EQ(items[5]->getParent(), other.get());
    EXPECT_EQ(other->childByTag(55), items[5].get());
    EXPECT_EQ(items[6]->getTag(), 66);
    ASSERT_EQ(list->getChildren(), std::vector<NodePtr>{late});
    EXPECT_EQ(list->childByTag(0), late.get());
    for (size_t i = 0; i < items.size(); ++i)
        if (i != 5) {
            EXPECT_EQ(items[i]->getParent(), nullptr) << i;
        }
    EXPECT_EQ(last->getParent(), nullptr);
}

// The same for the other clears: a close handler running inside them may put a child that has
// not left yet back, or move it to another node; each stands where the handler put it, with its
// parent, and hears it left once.
TEST(ChildPlaces, AChildPutBackOrMovedWhileItsParentIsClearedStandsWhereItWasPut) {
    const std::pair<const char*, std::function<void(ZUNode&)>> clears[] = {
        {"a list box cleared", [](ZUNode& n) { static_cast<ZUListBox&>(n).removeAllItems(); }},
        {"a node emptied", [](ZUNode& n) { n.removeAllChildrenWithCleanup(); }},
    };
    for (const auto& [name, clear] : clears) {
        SCOPED_TRACE(name);
        auto list = ZUListBox::boxWithWidthHeight(100, 100);
        auto other = ZUNode::node();
        auto first = ZUWindow::window();
        auto back = ZUWindow::window(), moved = ZUWindow::window();
        int backLeft = 0, movedLeft = 0;
        back->luaSetSelectorOnClose([&] { ++backLeft; });
        moved->luaSetSelectorOnClose([&] { ++movedLeft; });
        for (const NodePtr& item : std::vector<NodePtr>{first, back, moved}) list->addItem(item);
        first->luaSetSelectorOnClose([&] {
            list->addChild(back, 0, 70);
            other->addChild(moved, 0, 71);
        });
        clear(*list);
        auto fresh = ZUNode::node();
        fresh->addChild(ZUNode::node());
        EXPECT_EQ(fresh->getChildrenCount(), 1u) << "a node made now takes a kept child list with nothing in it";
        EXPECT_EQ(back->getParent(), list.get());
        EXPECT_EQ(list->childByTag(70), back.get());
        EXPECT_EQ(moved->getParent(), other.get());
        EXPECT_EQ(other->childByTag(71), moved.get());
        EXPECT_EQ(backLeft, 1) << "it left once, when the handler took it";
        EXPECT_EQ(movedLeft, 1);
        other->removeChild(moved);
        EXPECT_EQ(other->getChildrenCount(), 0u) << "the moved child can be taken out of its new parent";
    }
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

// A node keeps the room of its list of children after they all left, and gives it back as it
// goes; a node that never had a child has none to give.
TEST(NodeRelease, ANodeWhoseChildrenAllLeftGivesBackItsListAsItGoes) {
    size_t kept = 0;
    {
        auto leaf = ZULabel::labelWithStringFont("a", "", 11);
        auto parent = ZUNode::node();
        for (int c = 0; c < 3; ++c) parent->addChild(ZUNode::node(), 0, c);
        parent->removeAllChildrenWithCleanup(true);
        ASSERT_EQ(parent->getChildrenCount(), 0u);
        kept = node_pool::usage().keptLists;  // the parent's list taken out of the kept ones
    }
    EXPECT_EQ(node_pool::usage().keptLists, kept + 1) << "the parent's list, and nothing from the label";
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

// Every kind of node the kit makes is made in the pools, each one block, and gives it back when
// it goes: a long list's rows of any kind, and a window built from a layout, stand together there.
TEST(NodePool, EveryKindOfNodeTheKitMakesTakesOneBlockAndGivesItBack) {
    const std::vector<std::pair<const char*, std::function<NodePtr()>>> makers = {
        {"list box", [] { return ZUListBox::boxWithWidthHeight(10, 10); }},
        {"text box", [] { return ZUTextBox::boxWithWidthHeight(10, 10); }},
        {"multi-page", [] { return ZUMultiPage::pageWithType(0); }},
        {"page scroll box", [] { return ZUPageScrollBox::boxWithWidthHeight(10, 10); }},
        {"edit", [] { return ZUEdit::edit(); }},
        {"count-down", [] { return CountDownNode::newCountDownNode(); }},
        {"radio group", [] { return ZURadioGroup::newZURadioGroup(); }},
        {"frame window", [] { return FrameWindow::frameWnd(); }},
        {"page hint", [] { return ZUPageHint::hintWithType(); }},
        {"marked-up text", [] { return ParsedNode::getParsedNode("x", 0, 12); }},
    };
    for (const auto& [kind, make] : makers) {
        const size_t before = node_pool::usage().blocks;
        NodePtr n = make();
        ASSERT_NE(n, nullptr) << kind;
        EXPECT_EQ(node_pool::usage().blocks, before + 1) << kind;
        n.reset();
        EXPECT_EQ(node_pool::usage().blocks, before) << kind;
    }
    // A layout's window and its six nodes, and the window's keys of its children.
    const size_t before = node_pool::usage().blocks;
    NodePtr window = buildNodeFromJson(
        R"({"kind": "window", "children": [{"kind": "label"}, {"kind": "image"}, {"kind": "textbox"}, {"kind": "listbox"},)"
        R"( {"kind": "multipage"}, {"kind": "pagescrollbox"}]})");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getChildrenCount(), 6u);
    EXPECT_EQ(node_pool::usage().blocks, before + 8);
    window.reset();
    EXPECT_EQ(node_pool::usage().blocks, before);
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
