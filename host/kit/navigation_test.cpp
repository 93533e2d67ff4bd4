/*
 * Tests the navigation stack, tag paths, kind casts, weak node references and the widgets'
 * handlers. Tests that need a scene make a Host of their own, which brings a running scene with
 * it. Events and close handlers queued inside host.call have run by the time it returns, so a
 * check inside the lambda sees the state before them and a check after it sees their effects.
 */
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/sys/scheduler.h"

#include <gtest/gtest.h>

namespace {
std::shared_ptr<ZUWindow> windowTagged(int tag) {
    auto w = ZUWindow::window();
    w->setTag(tag);
    return w;
}

// On the UI root: node 5918, in it the bar 5932, in that the button 1007.
struct ButtonBar {
    NodePtr main, bar, button;
};
// Needs a running scene, as its result is used unchecked. The returned pointers share ownership
// with the tree.
ButtonBar addButtonBar() {
    ButtonBar b{ZUNode::node(), ZUNode::node(), ZUButton::button()};
    getRunningScene()->getUINode()->addChild(b.main, 0, 5918);
    b.main->addChild(b.bar, 0, 5932);
    b.bar->addChild(b.button, 0, 1007);
    return b;
}
}  // namespace

TEST(Navigation, PushEndedAndCloseHandlersRunAfterTheCallReturns) {
    Host host;
    std::vector<std::string> order;
    host.call([&] {
        auto w = windowTagged(8006);
        w->luaSetSelectorOnClose([&] { order.push_back("closed"); });
        auto c = ZUWindowController::controllerWithWindow(w);
        getCurentSceneNavigationController()->pushWindowController(c);
        // The opener sets its event handler after pushing, and still gets push-ended.
        c->luaSetSelectorOnEvent([&](int tag, int event) {
            order.push_back("event " + std::to_string(tag) + ":" + std::to_string(event));
        });
        order.push_back("pushed");
    });
    // 8006 is the window's tag and 1 is LuaControllerEventPushEnded; "pushed" comes first because
    // the event waited for the call to end.
    EXPECT_EQ(order, (std::vector<std::string>{"pushed", "event 8006:1"}));

    order.clear();
    host.call([&] {
        removeWindowCtrlByTag(8006);
        // The stack changes at once; only the handlers wait.
        EXPECT_EQ(getCurentSceneWindowController(8006), nullptr);
        order.push_back("removed");
    });
    // 3 is LuaControllerEventRemoveBegan. It is queued before the window is detached, and so runs
    // ahead of "closed".
    EXPECT_EQ(order, (std::vector<std::string>{"removed", "event 8006:3", "closed"}));
}

TEST(Navigation, NewestControllerOfATagWinsAndPopTakesTheTop) {
    Host host;
    auto* nav = getCurentSceneNavigationController();
    auto first = ZUWindowController::controllerWithWindow(windowTagged(2035));
    auto second = ZUWindowController::controllerWithWindow(windowTagged(2035));
    host.call([&] {
        nav->pushWindowController(first);
        nav->addWindowController(second);
    });
    EXPECT_EQ(getCurentSceneWindowController(2035), second);
    // The tag path agrees with the stack because the UI root is set to let its newest child win.
    EXPECT_EQ(ZUFunction::getUiNodeByIdlist("2035"), second->getWindow());
    host.call([&] { nav->popWindowController(); });
    // The pop took the newer controller, which uncovers the older one with the same tag.
    EXPECT_EQ(getCurentSceneWindowController(2035), first);
    host.call([&] { removeAllWindwoController(); });
    EXPECT_TRUE(nav->controllers().empty());
    EXPECT_EQ(getRunningScene()->getUINode()->getChildrenCount(), 0u);
}

TEST(Navigation, WithoutARunningSceneEverythingIsNull) {
    Host host;
    host.setSceneRunning(false);
    EXPECT_EQ(getRunningScene(), nullptr);
    EXPECT_EQ(getCurentSceneNavigationController(), nullptr);
    EXPECT_EQ(getCurentSceneWindow(1), nullptr);
    EXPECT_EQ(ZUFunction::getUiNodeByIdlist("1"), nullptr);
    // Nothing to compare here: the call only has to return without a navigation controller to work
    // on.
    removeWindowCtrlByTag(1);
}

TEST(TagPath, FindsNodesByDashJoinedTags) {
    Host host;
    auto* root = getRunningScene()->getUINode();
    const auto [main, bar, btn] = addButtonBar();
    // Two siblings share tag 4: the first-added is tried first, the path goes on into the next
    // one when the rest of it is not below the first.
    auto shopA = ZUButton::button();
    auto shopB = ZUNode::node();
    auto inner = ZULabel::labelWithStringFont("x", "f", 10);
    main->addChild(shopA, 0, 4);
    main->addChild(shopB, 0, 4);
    shopB->addChild(inner, 0, 1);

    struct Case {
        const char* path;
        NodePtr want;
    };
    // A single trailing dash is accepted. An empty step, a step that is no number, an unknown tag,
    // an empty path and a path that goes on below the last node all give null. "5918-4-1" fails
    // below shopA, which has no children, and is then found below shopB.
    const Case cases[] = {
        {"5918-5932-1007", btn}, {"5918-5932-1007-", btn}, {"5918-4", shopA}, {"5918-4-1", inner},
        {"5918-5932-9", nullptr}, {"9-5932", nullptr}, {"", nullptr}, {"5918--1007", nullptr},
        {"5918-x", nullptr}, {"5918-5932-1007-1-2-3", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(ZUFunction::getUiNodeByIdlist(c.path), c.want) << c.path;
    EXPECT_EQ(ZUFunction::getUiNodeByIdlistAndParent("5932-1007", main), btn);

    // A newer UI-root child with the same tag takes over the first step.
    auto newer = ZUNode::node();
    // The newer node has no child 5932, so the longer path falls back to the older 5918 while the
    // bare "5918" gives the newer one.
    root->addChild(newer, 0, 5918);
    EXPECT_EQ(ZUFunction::getUiNodeByIdlist("5918"), newer);
    EXPECT_EQ(ZUFunction::getUiNodeByIdlist("5918-5932-1007"), btn);  // not below the newer one
}

// A prefix parsed once finds what the whole text path finds, from the UI root (the scene's own
// windows after it) or below a parent.
TEST(TagPath, APrefixWithNumberedStepsFindsWhatItsTextFinds) {
    Host host;
    const auto [main, bar, btn] = addButtonBar();
    // Two rows share tag 1010 and only the second holds 5914, so a search that stopped at the
    // first match would find nothing.
    auto first = ZUNode::node(), second = ZUNode::node();
    bar->addChild(first, 0, 1010);
    bar->addChild(second, 0, 1010);
    second->addChild(ZUNode::node(), 0, 5914);
    second->getChildByTag(5914)->addChild(ZUButton::button(), 0, 19);
    auto story = ZUNode::node();
    // Added to the scene node and not to the UI root, to cover the second place a path is looked
    // for.
    getRunningScene()->getSceneNode()->addChild(story, 0, 7001);
    story->addChild(ZUNode::node(), 0, 3);

    struct Case {
        const char* prefix;
        std::initializer_list<int64_t> steps;
        const char* text;
    };
    // An empty text stands for "finds nothing". The step 2^32 + 1007 = 4294968303 would turn into
    // 1007 if it were cut to 32 bits, and must not match the button; a negative step must not
    // match either.
    const Case cases[] = {
        {"5918-5932-", {1007}, "5918-5932-1007"},
        {"5918-5932-1010-5914-", {19}, "5918-5932-1010-5914-19"},  // on into the second 1010
        {"5918-", {5932, 1007}, "5918-5932-1007"},
        {"5918-5932-", {9}, "5918-5932-9"},
        {"7001-", {3}, "7001-3"},  // a window on the scene itself
        {"5918-5932-", {-1007}, ""},
        {"5918-5932-", {int64_t(1) << 32 | 1007}, ""},
        {"5918-x-", {1007}, ""},
        {"", {5918}, ""},
    };
    for (const auto& c : cases) {
        const TagPathPrefix prefix(c.prefix);
        EXPECT_EQ(prefix.find(c.steps), ZUFunction::getUiNodeByIdlist(c.text)) << c.prefix;
    }
    const TagPathPrefix inBar("5932-1010-5914-");
    EXPECT_EQ(inBar.findIn(main.get(), {19}), ZUFunction::getUiNodeByIdlistAndParent("5932-1010-5914-19", main));
    // The comparison above would also hold if both sides were null; this shows that the node is
    // really found.
    EXPECT_TRUE(inBar.findIn(main.get(), {19}));
    EXPECT_EQ(inBar.findIn(nullptr, {19}), nullptr);
}

TEST(TypeCast, WrongKindGivesNull) {
    NodePtr label = ZULabel::labelWithStringFont("a", "f", 1);
    NodePtr msg = MessageWindow::windowWithContentType("t", WIN_YES);
    EXPECT_TRUE(ZUTypeCast::castNodeToLabel(label));
    EXPECT_FALSE(ZUTypeCast::castNodeToButton(label));
    EXPECT_FALSE(ZUTypeCast::castNodeToWindow(label));
    // A null node casts to null and is no error.
    EXPECT_FALSE(ZUTypeCast::castNodeToListBox(nullptr));
    EXPECT_TRUE(ZUTypeCast::castNodeToWindow(msg));  // a message window is a window
    EXPECT_FALSE(ZUTypeCast::castNodeToMultiPage(msg));
}

TEST(NodeRef, IsNullOnceTheNodeIsReleased) {
    Host host;
    NodeRef<ZUWindow> ref;
    {
        auto w = windowTagged(1);
        ref = w;
        getRunningScene()->getUINode()->addChild(w, 0, 1);
    }
    // The local pointer is gone, but the UI root still owns the window, so the reference holds.
    EXPECT_TRUE(ref.get());
    getRunningScene()->getUINode()->removeChildByTag(1);
    // Removal dropped the last owner; the reference itself does not keep a window alive.
    EXPECT_FALSE(ref.get());
}

TEST(MessageWindow, HostButtonsAnswerAndRemoveTheWindow) {
    Host host;
    // -1 is no answer of the button clicked below, so a handler that never ran would show.
    int answer = -1;
    auto w = MessageWindow::windowWithContentType("sure?", WIN_YES_NO);
    w->luaSetYesOrNoClicked([&](int v) { answer = v; });
    getRunningScene()->getUINode()->addChild(w, 2147483647, 888889);
    // "888889-0" is the child tagged 0 of the message window; a click on it answers 0 and takes
    // the window away.
    host.call([&] { ZUTypeCast::castNodeToButton(ZUFunction::getUiNodeByIdlist("888889-0"))->click(); });
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(ZUFunction::getUiNodeByIdlist("888889"), nullptr);

    auto autoClose = MessageWindow::windowWithContentType("bye", WIN_AUTO_CLOSE);
    // This type has no buttons; the scheduler's clock removes it once kAutoCloseSeconds have
    // passed.
    EXPECT_EQ(autoClose->getChildrenCount(), 0u);
    getRunningScene()->getUINode()->addChild(autoClose, 0, 5);
    host.scheduler().advance(MessageWindow::kAutoCloseSeconds);
    EXPECT_EQ(ZUFunction::getUiNodeByIdlist("5"), nullptr);
}

TEST(Widgets, MultiPageSelectRunsItsHandlerAtOnceEvenForTheCurrentPage) {
    Host host;
    auto mp = ZUMultiPage::pageWithType();
    mp->addPage(ZUNode::node());
    mp->addPage(ZUNode::node());
    std::vector<int> seen;
    // Each entry joins the index passed in with the index the page box reports at that moment: 11
    // means that page 1 was already selected when the handler ran.
    mp->luaSetSelectorOnPageSelected([&](int, int index) { seen.push_back(index * 10 + mp->selectedPageIndex()); });
    mp->selectPageWithIndex(1);
    mp->selectPageWithIndex(1);
    // Out of range with two pages: no handler call, hence two entries and not three.
    mp->selectPageWithIndex(5);
    EXPECT_EQ(seen, (std::vector<int>{11, 11}));
    // Page 1 was selected twice, so its count is 2 and no longer the first time.
    EXPECT_FALSE(mp->isPageFirstTimeSelected(1));
    EXPECT_FALSE(mp->getPageWithIndex(0)->getIsVisible());
}

TEST(Widgets, ListItemsAreTaggedByInsertionAndSelectionReportsListItemAndIndex) {
    Host host;
    auto lb = ZUListBox::boxWithWidthHeight(100, 100);
    lb->setTag(12);
    for (int i = 0; i < 3; ++i) lb->addItem(ZUNode::node());
    // The loop's rows took the numbers 0, 1 and 2; this fourth one gets tag 3 although it stands
    // at index 0, which is why the handler reports {12, 3, 0}.
    lb->insertItemAtIndex(ZUNode::node(), 0);
    std::vector<int> got;
    lb->luaSetSelectorOnItemSelected([&](int list, int item, int index) { got = {list, item, index}; });
    EXPECT_TRUE(lb->selectByTouch(0));
    EXPECT_EQ(got, (std::vector<int>{12, 3, 0}));
    // Four rows have the indexes 0 to 3.
    EXPECT_FALSE(lb->selectByTouch(4));
    lb->removeItemAtIndex(0);
    // The selected row itself was removed, so nothing is selected, rather than the row that moved
    // up into its place.
    EXPECT_EQ(lb->getSelectedIndex(), -1);
    EXPECT_EQ(lb->itemCount(), 3);
}

TEST(Widgets, AListItemKeepsTheTagItWasGiven) {
    Host host;
    auto lb = ZUListBox::boxWithWidthHeight(100, 100);
    auto placeholder = [] {
        auto row = ZUNode::node();
        row->setTag(1001);
        return row;
    };
    lb->addItem(placeholder());
    lb->addItem(ZUNode::node());
    lb->insertItemAtIndex(placeholder(), 0);
    lb->addItem(placeholder());
    std::vector<int> tags;
    for (int i = 0; i < lb->itemCount(); ++i) tags.push_back(lb->getItemAtIndex(i)->getTag());
    // Tagged rows keep 1001 but use up a number as well: the untagged row came second, so its tag
    // is 1 even though it ends up at index 2.
    EXPECT_EQ(tags, (std::vector<int>{1001, 1001, 1, 1001}));
}

TEST(Widgets, EditCutsTypedTextToItsMaximumInCharacters) {
    auto e = ZUEdit::edit();
    e->setMaxCharCount(3);
    e->typeText("\xE4\xBD\xA0\xE5\xA5\xBD" "abc");  // two wide characters, then three narrow
    // The maximum counts characters and not bytes: two characters of three bytes each and "a" make
    // three characters in seven bytes.
    EXPECT_EQ(e->getContentText(), "\xE4\xBD\xA0\xE5\xA5\xBD" "a");
    e->setIsPasswordText(true);
    EXPECT_EQ(e->displayText(), "***");
}

TEST(Widgets, ADigitsOnlyEditTakesDigitsAloneAndItsHandlerSeesNothingElse) {
    auto e = ZUEdit::edit();
    e->setIsNumberText(true);
    e->setMaxCharCount(4);
    e->typeText("1a2\xE4\xBD\xA0 3-45");
    EXPECT_EQ(e->getContentText(), "1234") << "the other characters are not on its keyboard; the fifth digit passes the maximum";
    std::string seen;
    e->luaSetSelectorOnInsertText([&seen](int, int, const std::string& c) {
        seen += c;
        // False lets the character in; true would keep it out.
        return false;
    });
    e->typeText("9x8");
    // "x" is dropped before the handler is asked.
    EXPECT_EQ(seen, "98");
    // typeText starts from an empty content, so the earlier "1234" is gone.
    EXPECT_EQ(e->getContentText(), "98");
    e->setContentText("300 or more");
    EXPECT_EQ(e->getContentText(), "300 or more") << "what the program sets stays as it is";
    e->setIsNumberText(false);
    e->typeText("x1");
    EXPECT_EQ(e->getContentText(), "x1");
}
