// A node's children as ChildList keeps them (host/kit/child_list.h), through the node kinds that
// hold them: where each stands, how each is found by its tag, and how they leave.
#include "host/host.h"
#include "host/kit/auto_scroll.h"
#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/kit/node_pool.h"
#include "host/kit/table_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<int> tagsOf(Children nodes) {
    std::vector<int> tags;
    for (const NodePtr& n : nodes) tags.push_back(n->getTag());
    return tags;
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
    list->removeItemAtIndex(5);  // its later name: the row leaves, its first name with it
    EXPECT_EQ(items[4]->getParent(), nullptr);
    EXPECT_EQ(list->itemCount(), 29);
    EXPECT_EQ(list->getItemAtIndex(0), items[0]);
    EXPECT_EQ(list->getItemAtIndex(4), items[5]);
    EXPECT_EQ(list->getChildrenCount(), 29u);
    EXPECT_EQ(list->childByTag(4), nullptr);
    EXPECT_EQ(list->childByTag(29), items[29].get());
    list->removeAllItems();
    EXPECT_EQ(list->getChildrenCount(), 0u);
    for (const NodePtr& item : items) EXPECT_EQ(item->getParent(), nullptr);
}

// A clear of a few of many children (a list box's items after its own children) takes them out
// of the index of children by tag too: no lookup finds one, and those that stay are found.
TEST(ChildPlaces, AClearOfAFewOfManyChildrenLeavesNoneOfThemInTheIndex) {
    auto list = ZUListBox::boxWithWidthHeight(100, 100);
    for (int k = 0; k < 30; ++k) list->addChild(ZUNode::node(), 0, 900 + k);
    std::vector<NodePtr> items;
    for (int i = 0; i < 5; ++i) {
        items.push_back(ZUNode::node());
        list->addItem(items.back());  // numbered 0 to 4
    }
    ASSERT_EQ(list->childByTag(3), items[3].get());  // the index of many children is made
    list->removeAllItems();
    for (int tag = 0; tag < 5; ++tag) {
        EXPECT_EQ(list->childByTag(tag), nullptr) << tag;
        EXPECT_EQ(list->indexedChildrenWithTag(tag)->size(), 0u) << tag;
    }
    for (int k = 0; k < 30; ++k) EXPECT_EQ(list->childByTag(900 + k), list->getChildren()[static_cast<size_t>(k)].get()) << k;
    list->getChildren()[4]->setTag(2);
    EXPECT_EQ(list->childByTag(2), list->getChildren()[4].get());
}

// A partial clear (a list box's items, with children of the box's own among them and after them),
// the index of many children made before it: each child that stays is found by its own tag where
// it now stands, and no item that left is, whether a few of many leave (the index loses them) or
// most leave (the few that stay are read from their keys).
TEST(ChildPlaces, AfterAPartialClearEachChildThatStaysIsFoundByItsTagAndNoLeavingOne) {
    struct Case {
        const char* what;
        int items, own;
    };
    for (const Case c : {Case{"a few of many leave", 6, 30}, Case{"most leave", 30, 6}}) {
        SCOPED_TRACE(c.what);
        auto list = ZUListBox::boxWithWidthHeight(100, 100);
        std::vector<NodePtr> own;
        std::vector<int> ownTags;
        for (int k = 0; k < std::max(c.items, c.own); ++k) {
            if (k < c.own) {
                own.push_back(ZUNode::node());
                ownTags.push_back(900 + k);
                list->addChild(own.back(), 0, 900 + k);
            }
            if (k < c.items) list->addItem(ZUNode::node());  // numbered 0, 1, 2 ...
        }
        ASSERT_EQ(list->childByTag(c.items - 1), list->getItemAtIndex(c.items - 1).get());  // the index is made
        list->removeAllItems();
        EXPECT_EQ(tagsOf(list->getChildren()), ownTags);
        for (size_t k = 0; k < own.size(); ++k) {
            EXPECT_EQ(list->getChildByTag(ownTags[k]).get(), own[k].get()) << ownTags[k];
            EXPECT_EQ(list->childByTag(ownTags[k]), own[k].get()) << ownTags[k];
        }
        for (int tag = 0; tag < c.items; ++tag) {
            EXPECT_EQ(list->getChildByTag(tag).get(), nullptr) << tag;
            EXPECT_EQ(list->childByTag(tag), nullptr) << tag;
        }
    }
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
        EXPECT_EQ(fresh->getChildrenCount(), 1u) << "a node made now may take the block the clear gave back: nothing of the old children is in it";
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

// How a child comes to hold its parent's last reference: the child made, and what makes it the
// parent's last owner once the parent is made. That gives a token the hold keeps with the parent,
// which expires once the parent's last reference has gone (a weak reference to the parent itself
// would keep its memory, and hide a use of it after it went from AddressSanitizer).
struct Holding {
    std::function<NodePtr()> child;
    std::function<std::weak_ptr<const void>(const NodePtr& parent, const NodePtr& child)> hold;
};

// Lets the children of the node `c` makes go, one of them holding it as `h` has it, and checks
// that the parent went whole: the blocks of its nodes and of their lists of children back in the
// pools, none held by a node that is gone.
void letGoWhileAChildHoldsTheParent(const LettingGo& c, const Holding& h) {
    SCOPED_TRACE(c.path);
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

// Every child leaving, named in another order than they stand (a list box's items, two of them put
// in above the others): they hear they left in the order named, each without its parent by then,
// and go in that order.
TEST(LettingChildrenGo, EveryChildNamedInAnotherOrderHearsItLeftAndGoesInThatOrder) {
    using Names = std::vector<std::string>;
    Names heard, gone;
    // Something that goes with a window: a button's press handler holds it.
    struct Goes {
        Goes(Names* log, std::string name) : log(log), name(std::move(name)) {}
        Goes(const Goes&) = delete;
        Goes& operator=(const Goes&) = delete;
        ~Goes() { log->push_back(name); }
        Names* log;
        std::string name;
    };
    auto list = ZUListBox::boxWithWidthHeight(100, 100);
    const auto item = [&](const std::string& name) {
        auto w = ZUWindow::window();
        ZUWindow* self = w.get();
        w->luaSetSelectorOnClose([&heard, self, name] {
            EXPECT_EQ(self->getParent(), nullptr) << name;
            heard.push_back(name);
        });
        auto goes = std::make_shared<Goes>(&gone, name);
        auto button = ZUButton::button();
        button->luaSetSelectorOnClicked([goes](int) {});
        w->addChild(button);
        return NodePtr(w);
    };
    list->addItem(item("a"));
    list->addItem(item("b"));
    list->insertItemAtIndex(item("c"), 0);
    list->insertItemAtIndex(item("d"), 2);  // named c, a, d, b; standing a, b, c, d
    ASSERT_EQ(list->getChildrenCount(), 4u);
    list->removeAllItems();
    EXPECT_EQ(heard, (Names{"c", "a", "d", "b"}));
    EXPECT_EQ(gone, (Names{"c", "a", "d", "b"}));
    EXPECT_EQ(list->getChildrenCount(), 0u);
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
    const size_t before = node_pool::usage().blocks;
    {
        auto leaf = ZULabel::labelWithStringFont("a", "", 11);
        auto parent = ZUNode::node();
        for (int c = 0; c < 3; ++c) parent->addChild(ZUNode::node(), 0, c);
        parent->removeAllChildrenWithCleanup(true);
        ASSERT_EQ(parent->getChildrenCount(), 0u);
        EXPECT_EQ(node_pool::usage().blocks, before + 3) << "the label, the parent and the parent's emptied list";
    }
    EXPECT_EQ(node_pool::usage().blocks, before) << "the parent's list went with it";
}


}  // namespace
