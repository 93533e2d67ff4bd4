/*
 * Drives small modules through the test host to pin down how windows open under a guard, how
 * handlers reach module methods, how lookups by tag path report a miss, and when timers and
 * overlays end. Handlers made with on<>, entry<> and closer<> name a method or a field instead of
 * an object, so the module is looked up when they are called. What the host defers, such as a
 * close hook, is checked only after run() returns. The evidence is shared: the trace log, the tags
 * on the window stack, the scheduler's entry count, and the counters and lists the modules keep.
 */
#include "layer/framework/screen.h"

#include "host/kit/navigation.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "host/kit/window_point.h"
#include "host/net/stream.h"
#include "host/sys/scheduler.h"
#include "layer/framework/global_define.h"
#include "layer/framework/window_parts.h"
#include "tests/support/harness.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A module that owns window 9100 with a button 1-2, a label 1-3 and an edit 1-4.
class ScreenProbe : public Module {
public:
    void load() override {}

    // Static, so it serves as a builder for open<>, also for screens of other modules, and as a
    // plain call where a test wants a window without opening it.
    static std::shared_ptr<ZUWindow> build(int tag = 9100) {
        auto wnd = ZUWindow::window();
        wnd->setTag(tag);
        auto panel = ZUNode::node();
        panel->addChild(ZUButton::button(), 0, 2);
        panel->addChild(ZULabel::labelWithStringFont("", "DefaultFont", 12), 0, 3);
        panel->addChild(ZUEdit::edit(), 0, 4);
        // The last argument of addChild is the tag. With the panel at 1, its children are reached
        // from the window as 1-2, 1-3 and 1-4.
        wnd->addChild(panel, 0, 1);
        return wnd;
    }
    void onClose() { ++closes; }
    void onPressed(int tag) { pressed.push_back(tag); }
    void onPlainPress() { ++plainPresses; }
    void onEnded(int tag) { ended.push_back(tag); }

    // Three screens of one tag that differ only in their guard. The default refuses to open while
    // a window 9100 stands, whoever pushed it; Own looks only at the window this screen opened;
    // None lets a further window through.
    Screen screen{9100};
    Screen shared{9100, Screen::Guard::Own};
    Screen stacked{9100, Screen::Guard::None};
    int closes = 0, plainPresses = 0;
    std::vector<int> pressed, ended;
};
LAYER_MODULE(ScreenProbe);

class ScreenTest : public LayerTest {
protected:
    // The module is named as text, which the compiler does not check against the class, so a
    // renamed class needs this string changed too.
    ScreenTest() { loadModules({"ScreenProbe"}); }
    ScreenProbe& probe() { return *layerModule<ScreenProbe>(); }
    // Counts lines equal to the whole text, so an expected 1 catches a repeated trace as well as a
    // lacking one.
    size_t traced(const std::string& line) {
        const auto& log = host.traceLog();
        return static_cast<size_t>(std::count(log.begin(), log.end(), line));
    }
};

TEST_F(ScreenTest, OpenPushesOnceAndTheCloseHookRunsOnTheModuleAfterTheClose) {
    bool first = false, second = true;
    run([&] {
        // The template arguments are the builder and the close hook. The last call argument goes
        // to the builder, so this runs build(9100).
        first = probe().screen.open<&ScreenProbe::build, &ScreenProbe::onClose>(Screen::How::Push, 9100);
        second = probe().screen.open<&ScreenProbe::build, &ScreenProbe::onClose>(Screen::How::Push, 9100);
    });
    EXPECT_TRUE(first);
    EXPECT_FALSE(second) << "a second window with the tag is refused";
    EXPECT_EQ(stackTags(), (std::vector<int>{9100}));
    EXPECT_TRUE(probe().screen.isOpen());

    run([&] {
        probe().screen.close();
        // Has to be checked inside run(): the hook is still pending here and has raised the count
        // to 1 by the time run() returns.
        EXPECT_EQ(probe().closes, 0) << "the host defers the close hook";
    });
    EXPECT_EQ(probe().closes, 1);
    EXPECT_FALSE(probe().screen.isOpen());
    EXPECT_EQ(probe().screen.window(), nullptr);
    EXPECT_TRUE(stackTags().empty());
}

TEST_F(ScreenTest, TheGuardIsTheTagOrTheScreensOwnWindow) {
    // Pushed straight onto the navigation controller, so no Screen knows this window as its own.
    // That is how a window of another module looks to the guards.
    run([&] { getCurentSceneNavigationController()->pushWindowController(ZUWindowController::controllerWithWindow(ScreenProbe::build())); });
    EXPECT_TRUE(probe().screen.blocked()) << "another module's window 9100 stands";
    EXPECT_FALSE(probe().shared.blocked()) << "a shared tag guards only the screen's own window";
    // One foreign window 9100 already stands, yet this opens beside it. The same call two lines on
    // is refused, because now the screen's own window stands.
    run([&] { EXPECT_TRUE(probe().shared.open<&ScreenProbe::build>(Screen::How::Push, 9100)); });
    EXPECT_EQ(stackTags(), (std::vector<int>{9100, 9100}));
    run([&] { EXPECT_FALSE(probe().shared.open<&ScreenProbe::build>(Screen::How::Push, 9100)); });

    // A window that may stand several times over is always pushed, and its Screen follows the newest.
    run([&] {
        EXPECT_TRUE(probe().stacked.open<&ScreenProbe::build>(Screen::How::Push, 9100));
        EXPECT_TRUE(probe().stacked.open<&ScreenProbe::build>(Screen::How::Push, 9100));
    });
    // One foreign window, one from shared and two from stacked make four.
    EXPECT_EQ(stackTags(), (std::vector<int>{9100, 9100, 9100, 9100}));
    // getCurentSceneWindow() answers with the newest window of the tag, which is the second one
    // stacked has just pushed.
    EXPECT_EQ(probe().stacked.window(), getCurentSceneWindow(9100));

    // The screen finds its own window, not the newest with the tag.
    run([&] { getCurentSceneNavigationController()->pushWindowController(ZUWindowController::controllerWithWindow(ScreenProbe::build())); });
    const auto mine = probe().shared.window();
    // Needed before the comparison below, since a null pointer would also differ from the newest
    // window and let the test pass.
    ASSERT_TRUE(mine);
    EXPECT_NE(mine, getCurentSceneWindow(9100));
}

TEST_F(ScreenTest, HowTheWindowGoesOnTheStack) {
    // What a window must look like after each way of opening. Popup alone turns on closing by a
    // touch outside, BottomToTop alone has a push style of its own, and Popup and Frameless both
    // lose the frame and the close button.
    struct Case {
        Screen::How how;
        bool frame, close, outside;
        int style;
    };
    const Case cases[] = {
        {Screen::How::Push, true, true, false, NavigateStyleNone},
        {Screen::How::BottomToTop, true, true, false, NavigateStyleBottomToTop},
        {Screen::How::Popup, false, false, true, NavigateStyleNone},
        {Screen::How::Frameless, false, false, false, NavigateStyleNone},
    };
    for (const Case& c : cases) {
        Screen s{9100};
        auto wnd = ScreenProbe::build();
        run([&] { ASSERT_TRUE(s.openBuilt(wnd, c.how)); });
        EXPECT_EQ(wnd->getFrameVisibled(), c.frame);
        EXPECT_EQ(wnd->getCloseButtonVisibled(), c.close);
        EXPECT_EQ(wnd->getAutoCloseOnTouchSpace(), c.outside);
        EXPECT_EQ(getCurentSceneNavigationController()->lastPushStyle(), c.style);
        // Frees the tag for the next case. With this window left standing, the next Screen's
        // default guard would refuse to open.
        run([&] { s.close(); });
    }
}

TEST_F(ScreenTest, TypedLookupsAndBindingsBelowTheOpenWindow) {
    run([&] { ASSERT_TRUE(probe().screen.open<&ScreenProbe::build>(Screen::How::Push, 9100)); });
    EXPECT_TRUE(probe().screen.at<ZULabel>("1-3"));
    // The same path as "1-2", put together from numbers instead of text.
    EXPECT_TRUE(probe().screen.at<ZUButton>(TagPath{1}.then(2)));
    EXPECT_TRUE(probe().screen.bind<&ScreenProbe::onPressed>("1-2"));
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two. An edit has to be named as the kind, while the button bindings
    // leave the kind out.
    EXPECT_TRUE((probe().screen.bind<&ScreenProbe::onEnded, ZUEdit>("1-4")));
    // press() takes the full path with the window's tag in front, whereas the screen's own lookups
    // start below the window.
    press("9100-1-2");
    // The handler is given the control's own tag, the last step of 9100-1-2.
    EXPECT_EQ(probe().pressed, (std::vector<int>{2}));
    // Binds the same button again, this time with a method that takes no argument, so the tag is
    // dropped on the way.
    run([&] { probe().screen.bind<&ScreenProbe::onPlainPress>("1-2"); });
    press("9100-1-2");
    EXPECT_EQ(probe().plainPresses, 1);
    type("9100-1-4", "7");
    // The method gets the edit's tag, 4, and not the typed text.
    EXPECT_EQ(probe().ended, (std::vector<int>{4}));
}

TEST_F(ScreenTest, AMissWhileShownIsTracedOncePerPathAndNothingWhileClosed) {
    run([&] { ASSERT_TRUE(probe().screen.open<&ScreenProbe::build>(Screen::How::Push, 9100)); });
    EXPECT_FALSE(probe().screen.at<ZULabel>("1-2")) << "a button is no label";
    // Repeats the miss above on purpose: the two lookups together may leave just one line, while
    // the other path below gets a line of its own.
    EXPECT_FALSE(probe().screen.at<ZULabel>("1-2"));
    EXPECT_FALSE(probe().screen.at<ZUButton>("1-9"));
    EXPECT_EQ(traced("screen 9100: no ZULabel at 1-2"), 1u);
    EXPECT_EQ(traced("screen 9100: no ZUButton at 1-9"), 1u);

    const size_t shown = host.traceLog().size();
    EXPECT_FALSE(probe().screen.find<ZULabel>("1-8"));
    EXPECT_EQ(host.traceLog().size(), shown) << "find() looks without a trace";

    run([&] { probe().screen.close(); });
    // Taken after the close, so that anything the close itself might trace is not counted against
    // the lookups.
    const size_t before = host.traceLog().size();
    EXPECT_FALSE(probe().screen.at<ZUButton>("1-2"));
    EXPECT_FALSE(probe().screen.bind<&ScreenProbe::onPressed>("1-2"));
    EXPECT_EQ(host.traceLog().size(), before) << "a closed window's lookups trace nothing";
}

TEST_F(ScreenTest, TagPathsFindWhatTheTextPathsFind) {
    auto wnd = ScreenProbe::build();
    struct Case {
        TagPath path;
        const char* text;
    };
    // The text search is the yardstick: a trailing dash, a miss at the first step and a miss at
    // the last step must give the same answer both ways.
    const Case cases[] = {{"1", "1"}, {"1-3", "1-3"}, {"1-3-", "1-3-"}, {"2", "2"}, {"1-9", "1-9"}};
    for (const Case& c : cases)
        EXPECT_EQ(c.path.findIn(wnd), ZUFunction::getUiNodeByIdlistAndParent(c.text, wnd)) << c.text;
    // Steps of several digits stay whole: three steps go in and the same text comes out.
    EXPECT_EQ(TagPath("12-345-6").text(), "12-345-6");
    EXPECT_EQ(TagPath("1").then(TagPath("3")).findIn(wnd), ZUFunction::getUiNodeByIdlistAndParent("1-3", wnd));
    // This holds for a step of a TagPath. A lookup given a bare int does find a child whose tag is
    // below 0, as OneStepLookupsFindWhatGetChildByTagFinds shows.
    EXPECT_EQ(TagPath{1}.then(-1).findIn(wnd), nullptr) << "a step below 0 finds nothing";
    // Thirteen steps, far deeper than the tree: the answer is null, as for a shorter miss.
    EXPECT_EQ(TagPath({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}).then(1).findIn(wnd), nullptr);
}

TEST_F(ScreenTest, ALabelAtATagPathIsSetAndAMissIsSilent) {
    auto wnd = ScreenProbe::build();
    setLabel(wnd, "1-3", "Ann", color_green);
    // Fetched by the text search, so the check does not lean on the path lookup that setLabel() is
    // being tested for.
    auto label = ZUTypeCast::castNodeToLabel(ZUFunction::getUiNodeByIdlistAndParent("1-3", wnd));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "Ann");
    EXPECT_EQ(label->getColor(), color_green);
    // The parent may be given as a reference, as here, or as a pointer, and a null pointer is
    // accepted two lines below.
    setLabel(*wnd, "1-9", "nobody");  // no such node
    setLabel(wnd, "1-2", "a button");  // not a label
    setLabel(nullptr, "1-3", "no parent");
    // Unlike at<>, setLabel() leaves no trace when the path misses or leads to another kind of
    // control.
    EXPECT_EQ(host.traceLog(), std::vector<std::string>{});
    EXPECT_EQ(label->getString(), "Ann");
}

// ---- the handler adaptor, binding by control kind, lookups below any node, building opens,
// owned timers and overlays

// A module whose methods take fewer, or as many, leading arguments as the handler gives.
class Adaptors : public Module {
public:
    void load() override {}

    // The methods write their name and arguments into one list, so a test can compare both what
    // was passed and in which order the calls came.
    void none() { calls.push_back("none"); }
    void tag(int t) { calls.push_back("tag " + std::to_string(t)); }
    void page(int t, int p) { calls.push_back("page " + std::to_string(t) + " " + std::to_string(p)); }
    void item(int list, int item, int index) {
        calls.push_back("item " + std::to_string(list) + " " + std::to_string(item) + " " + std::to_string(index));
    }
    void dragged(int t, double x, double y) {
        calls.push_back("drag " + std::to_string(t) + " " + std::to_string(static_cast<int>(x)) + " " +
                        std::to_string(static_cast<int>(y)));
    }
    // Answers false for "x" alone, which lets a test see that the answer is passed back and not
    // made up by the adaptor.
    bool accept(int t, int len, const std::string& text) {
        calls.push_back("insert " + std::to_string(t) + " " + std::to_string(len) + " " + text);
        return text != "x";
    }
    // A null stream is a valid call and is recorded as such. Otherwise one byte is consumed, so a
    // stream can show whether it was read.
    void read(ZUDataTransStream* s) { calls.push_back(s ? "read " + std::to_string(s->readByte()) : "read none"); }
    int answer() {
        calls.push_back("answer");
        return 7;
    }
    void tick() { ++ticks; }
    // A member function, unlike ScreenProbe::build, so open<> has to find the module to call it.
    // The count shows whether a refused open still built something.
    std::shared_ptr<ZUWindow> build(int tag) {
        ++builds;
        return ScreenProbe::build(tag);
    }
    void closed() { ++closes; }
    // Builds an overlay's node with a label at tag 3 and shares the builds counter with the window
    // builder.
    NodePtr veil() {
        ++builds;
        auto n = ZUNode::node();
        n->addChild(ZULabel::labelWithStringFont("", "DefaultFont", 12), 0, 3);
        return n;
    }

    Screen screen{9100};
    // every and once are started through the screen and so belong to its window; loose is started
    // by itself and belongs to no window.
    Timer every, once, loose;
    // Two overlays of one tag, guarded like the screens: the first by any node with the tag, the
    // second only by its own.
    Overlay overlay{8800};
    Overlay own{8800, Screen::Guard::Own};
    std::vector<std::string> calls;
    int ticks = 0, builds = 0, closes = 0;
};
LAYER_MODULE(Adaptors);

// Outlives a single test, so a test sets it to 0 before it counts.
int g_freeBuilds = 0;
// A builder that is no method of a module: no window for tag 0.
std::shared_ptr<ZUWindow> freeBuild(int tag) {
    // Counted before the tag is looked at, so a build that yields no window counts too.
    ++g_freeBuilds;
    return tag ? ScreenProbe::build(tag) : nullptr;
}

class AdaptorTest : public LayerTest {
protected:
    AdaptorTest() { loadModules({"Adaptors"}); }
    // Looks the module up anew and dereferences the result, so it must not be called once a test
    // has reset the layer.
    Adaptors& m() { return *layerModule<Adaptors>(); }
    size_t traced(const std::string& line) {
        const auto& log = host.traceLog();
        return static_cast<size_t>(std::count(log.begin(), log.end(), line));
    }
    ZUNode* uiRoot() { return getRunningScene()->getUINode(); }
};

TEST_F(AdaptorTest, OneAdaptorServesEveryHandlerKindWithTheLeadingArgumentsTheMethodTakes) {
    // What on<> returns converts to whichever handler type is asked for. The method's parameter
    // list decides how many leading arguments are handed on.
    const ClickHandler pressNone = on<&Adaptors::none>(), pressTag = on<&Adaptors::tag>();
    const PageHandler pageNone = on<&Adaptors::none>(), pageTag = on<&Adaptors::tag>(), pageBoth = on<&Adaptors::page>();
    const ItemHandler itemTag = on<&Adaptors::tag>(), itemTwo = on<&Adaptors::page>(), itemAll = on<&Adaptors::item>();
    const DragEndHandler dragAll = on<&Adaptors::dragged>(), dragTag = on<&Adaptors::tag>();
    const std::function<void()> call = on<&Adaptors::none>();
    const std::function<bool(int, int, const std::string&)> insert = on<&Adaptors::accept>();
    pressNone(5);
    pressTag(5);
    pageNone(6, 1);
    pageTag(6, 1);
    pageBoth(6, 1);
    // From the arguments 7, 70, 2 the method tag takes 7, page takes 7 and 70, and item takes all
    // three.
    itemTag(7, 70, 2);
    itemTwo(7, 70, 2);
    itemAll(7, 70, 2);
    dragAll(8, 10.0, 20.0);
    dragTag(8, 10.0, 20.0);
    call();
    EXPECT_TRUE(insert(9, 1, "a"));
    EXPECT_FALSE(insert(9, 1, "x")) << "the method's answer is the handler's";
    EXPECT_EQ(m().calls, (std::vector<std::string>{"none", "tag 5", "none", "tag 6", "page 6 1", "tag 7", "page 7 70",
                                                   "item 7 70 2", "drag 8 10 20", "tag 8", "none", "insert 9 1 a",
                                                   "insert 9 1 x"}));
    // What a handler does once its module is gone: nothing, and the value-initialised answer.
    layer.reset();
    // The handler outlives its module. It finds none when called and returns without touching
    // freed memory.
    pressTag(5);
    call();
    // With the module alive, "a" gave true. The false here is the default value of bool, so it
    // shows that the method did not run.
    EXPECT_FALSE(insert(9, 1, "a"));
}

// Two modules built on one base whose methods they share.
template <class Self>
class SharedTable : public Module {
public:
    void load() override {}
    void dealt(int tag) { taps.push_back(tag); }
    std::vector<int> taps;
};
// Each module has a base of its own, and &LeftTable::dealt is a pointer to a member of
// SharedTable<LeftTable>, not of LeftTable. The module therefore cannot be told from the pointer
// alone.
class LeftTable : public SharedTable<LeftTable> {};
class RightTable : public SharedTable<RightTable> {};
LAYER_MODULE(LeftTable);
LAYER_MODULE(RightTable);

TEST_F(AdaptorTest, AMethodOfASharedBaseIsCalledOnTheModuleNamed) {
    loadModules({"LeftTable", "RightTable"});
    // The second template argument names the module whose instance is to be called.
    const ClickHandler left = on<&LeftTable::dealt, LeftTable>(), right = on<&RightTable::dealt, RightTable>();
    left(4);
    right(5);
    right(6);
    EXPECT_EQ(layerModule<LeftTable>()->taps, (std::vector<int>{4}));
    EXPECT_EQ(layerModule<RightTable>()->taps, (std::vector<int>{5, 6}));
    // The base itself is no module of the layer: named alone, the method finds no instance.
    const ClickHandler unnamed = on<&LeftTable::dealt>();
    unnamed(7);
    // Still only the 4 from before: the 7 reached nobody.
    EXPECT_EQ(layerModule<LeftTable>()->taps, (std::vector<int>{4}));
}

TEST_F(AdaptorTest, AnEntryTakesTheCallsStreamWhenItsMethodReadsOne) {
    host.registerEntry("probe_none", entry<&Adaptors::none>());
    host.registerEntry("probe_read", entry<&Adaptors::read>());
    host.registerEntry("probe_answer", entry<&Adaptors::answer>());
    ZUDataTransStream args(0, std::vector<uint8_t>{7});
    EXPECT_TRUE(host.callEntry("probe_read", &args));
    // Without a stream the method is still called, with a null pointer.
    EXPECT_TRUE(host.callEntry("probe_read"));
    EXPECT_TRUE(host.callEntry("probe_none", &args)) << "a plain entry takes a call with a stream as well";
    EXPECT_TRUE(host.callEntry("probe_answer"));
    EXPECT_EQ(m().calls, (std::vector<std::string>{"read 7", "read none", "none", "answer"}));

    // Once the module is gone the entries do nothing.
    layer.reset();
    // A fresh stream, because the only byte of the first was consumed by probe_read.
    ZUDataTransStream more(0, std::vector<uint8_t>{8});
    host.registerEntry("probe_late", entry<&Adaptors::read>());
    // The true does not mean that the method ran, since the module is already gone. The unread
    // byte below is what proves that nothing happened.
    EXPECT_TRUE(host.callEntry("probe_late", &more));
    EXPECT_EQ(more.readByte(), 8u) << "nothing read the stream";
}

TEST_F(AdaptorTest, BindSetsTheHandlerEachControlKindReportsWith) {
    auto wnd = ScreenProbe::build();
    // Two pages, so that the later switch to page 1 has somewhere to go.
    auto pages = ZUMultiPage::pageWithType();
    pages->addPage(ZUNode::node());
    pages->addPage(ZUNode::node());
    wnd->addChild(pages, 0, 5);
    auto list = ZUListBox::boxWithWidthHeight(100, 100);
    auto row = ZUNode::node();
    row->setContentSize({100, 20});
    list->addItem(row);
    wnd->addChild(list, 0, 6);
    run([&] { ASSERT_TRUE(m().screen.openBuilt(wnd)); });
    run([&] {
        EXPECT_TRUE(m().screen.bind<&Adaptors::tag>("1-2"));
        EXPECT_TRUE((m().screen.bind<&Adaptors::tag, ZUEdit>("1-4")));
        EXPECT_TRUE((m().screen.bind<&Adaptors::page, ZUMultiPage>("5")));
        EXPECT_TRUE((m().screen.bind<&Adaptors::item, ZUListBox>("6")));
        // The node exists but is of the wrong kind. The bind fails and is traced like a missing
        // node.
        EXPECT_FALSE((m().screen.bind<&Adaptors::tag, ZUEdit>("1-2"))) << "a button is no edit";
    });
    press("9100-1-2");
    type("9100-1-4", "7");
    page("9100-5", 1);
    select("9100-6", 0);
    // The last entry is the list's tag 6, followed by item 0 and index 0.
    EXPECT_EQ(m().calls, (std::vector<std::string>{"tag 2", "tag 4", "page 5 1", "item 6 0 0"}));
    EXPECT_EQ(traced("screen 9100: no ZUEdit at 1-2"), 1u);

    // The same below a row (any node), by the free function.
    m().calls.clear();
    // The path starts at the panel, so it is "2" and not "1-2". The press below yields only
    // "none", so this handler has replaced the one bound through the screen.
    run([&] { EXPECT_TRUE(bind<&Adaptors::none>(wnd->getChildByTag(1), "2")); });
    press("9100-1-2");
    EXPECT_EQ(m().calls, (std::vector<std::string>{"none"}));
}

TEST_F(AdaptorTest, LookupsBelowAnyNodeAreTypedAndAMissIsTraced) {
    // The window is never opened: these lookups need only a node to start from. A miss is traced
    // under that node's own tag, 7300 for the window and 1 for the panel.
    auto wnd = ScreenProbe::build(7300);
    const NodePtr panel = wnd->getChildByTag(1);
    EXPECT_EQ(at<ZULabel>(wnd, "1-3"), panel->getChildByTag(3));
    EXPECT_EQ(at<ZUButton>(panel, "2"), panel->getChildByTag(2));
    EXPECT_EQ(at(panel.get(), "4"), panel->getChildByTag(4)) << "any node kind by default";
    EXPECT_EQ(at<ZUEdit>(panel, 4), panel->getChildByTag(4)) << "one step by its tag";
    EXPECT_EQ(find<ZULabel>(panel.get(), 3), panel->getChildByTag(3));
    EXPECT_TRUE(host.traceLog().empty());

    EXPECT_FALSE(at<ZULabel>(wnd, "1-2")) << "a button is no label";
    EXPECT_FALSE(at<ZUButton>(panel, "9"));
    EXPECT_EQ(traced("node 7300: no ZULabel at 1-2"), 1u);
    EXPECT_EQ(traced("node 1: no ZUButton at 9"), 1u);

    const size_t before = host.traceLog().size();
    EXPECT_FALSE(find<ZULabel>(wnd, "1-8"));
    EXPECT_EQ(find<ZUEdit>(wnd, "1-4"), panel->getChildByTag(4));
    // There is no node whose tag a trace could name, so the lookup just answers null.
    EXPECT_FALSE(at<ZULabel>(NodePtr{}, "1"));
    EXPECT_EQ(host.traceLog().size(), before) << "find() and a lookup below no node trace nothing";
}

TEST_F(AdaptorTest, OneStepLookupsFindWhatGetChildByTagFinds) {
    auto wnd = ScreenProbe::build(7300);
    const NodePtr panel = wnd->getChildByTag(1);
    auto below = ZULabel::labelWithStringFont("", "DefaultFont", 12);
    panel->addChild(below, 0, -7);
    // The int form takes the number as the child's tag itself, so a negative one works too.
    EXPECT_EQ(at<ZULabel>(panel, -7), below) << "a tag below 0";
    EXPECT_EQ(find<ZULabel>(panel.get(), -7), below);
    EXPECT_TRUE(host.traceLog().empty());

    // A node whose newest child of a tag wins: the one step finds that child, as getChildByTag does.
    auto newer = ZULabel::labelWithStringFont("", "DefaultFont", 12);
    // Tag 3 now stands twice below the panel: the label from build() and this one.
    panel->addChild(newer, 0, 3);
    panel->setNewestChildWins(true);
    EXPECT_EQ(at<ZULabel>(panel, 3), newer);
    EXPECT_EQ(find<ZULabel>(panel, 3), newer);

    EXPECT_FALSE(at<ZUButton>(panel, -5));
    EXPECT_FALSE(at<ZUButton>(panel, 9));
    // The child is found first and its kind checked afterwards, so this is a miss although tag 3
    // exists.
    EXPECT_FALSE(at<ZUButton>(panel.get(), 3)) << "a label is no button";
    EXPECT_EQ(host.traceLog(),
              (std::vector<std::string>{"node 1: no ZUButton at -5", "node 1: no ZUButton at 9", "node 1: no ZUButton at 3"}));
    const size_t before = host.traceLog().size();
    EXPECT_FALSE(find<ZUButton>(panel, -5));
    EXPECT_FALSE(at<ZUButton>(static_cast<const ZUNode*>(nullptr), 2));
    EXPECT_EQ(host.traceLog().size(), before);
}

TEST_F(AdaptorTest, AMissNamesTheKindOfControlItWanted) {
    auto wnd = ScreenProbe::build(7300);
    const NodePtr panel = wnd->getChildByTag(1);
    // Child 2 is a button, so each lookup here fails on the kind. The results are dropped because
    // only the name in the trace matters.
    at<ZUCheckBox>(panel, 2);
    at<ZUTableBox>(panel, "2");
    at<ZUPageScrollBox>(panel, 2);
    at<ZUWindowPoint>(panel, 2);
    at<CountDownNode>(panel, 2);
    at<ZURadioGroup>(panel, 2);
    at<ZUTable>(panel, 2);
    EXPECT_EQ(host.traceLog(), (std::vector<std::string>{"node 1: no ZUCheckBox at 2", "node 1: no ZUTableBox at 2",
                                                         "node 1: no ZUPageScrollBox at 2", "node 1: no ZUWindowPoint at 2",
                                                         "node 1: no CountDownNode at 2", "node 1: no ZURadioGroup at 2",
                                                         "node 1: no ZUTable at 2"}));
}

TEST_F(AdaptorTest, OpenBuildsTheWindowOnlyWhenTheGuardLetsItOpen) {
    run([&] { EXPECT_TRUE((m().screen.open<&Adaptors::build, &Adaptors::closed>(Screen::How::Popup, 9100))); });
    EXPECT_EQ(m().builds, 1);
    EXPECT_EQ(stackTags(), (std::vector<int>{9100}));
    // Stops the test before the window is dereferenced in the next check.
    ASSERT_TRUE(m().screen.window());
    EXPECT_FALSE(m().screen.window()->getFrameVisibled()) << "opened the way asked";
    run([&] { EXPECT_FALSE((m().screen.open<&Adaptors::build, &Adaptors::closed>(Screen::How::Push, 9100))); });
    EXPECT_EQ(m().builds, 1) << "a blocked open builds nothing";
    run([&] { m().screen.close(); });
    EXPECT_EQ(m().closes, 1);
    // Opened without a close hook, so closing this window leaves closes at 1.
    run([&] { EXPECT_TRUE((m().screen.open<&Adaptors::build>(Screen::How::Push, 9100))); });
    EXPECT_EQ(m().builds, 2);
    run([&] { m().screen.close(); });

    // A free (or static) function builds the same way, and is not called while the guard refuses.
    g_freeBuilds = 0;
    // The builder belongs to no module, so the module to notify comes from the close hook alone.
    run([&] { EXPECT_TRUE((m().screen.open<&freeBuild, &Adaptors::closed>(Screen::How::Frameless, 9100))); });
    EXPECT_EQ(g_freeBuilds, 1);
    EXPECT_EQ(stackTags(), (std::vector<int>{9100}));
    ASSERT_TRUE(m().screen.window());
    EXPECT_FALSE(m().screen.window()->getCloseButtonVisibled()) << "opened the way asked";
    run([&] { EXPECT_FALSE((m().screen.open<&freeBuild>(Screen::How::Push, 9100))); });
    EXPECT_EQ(g_freeBuilds, 1) << "a blocked open builds nothing";
    run([&] { m().screen.close(); });
    // One from the first window and one from the free builder's. The window in between had no
    // hook.
    EXPECT_EQ(m().closes, 2) << "the close hook of a free builder's window is the module's";
    run([&] { EXPECT_FALSE((m().screen.open<&freeBuild>(Screen::How::Push, 0))); });
    EXPECT_TRUE(stackTags().empty()) << "a builder that gives no window pushes nothing";
}

TEST_F(AdaptorTest, AnOverlayHoldsANodeTheHostPutUpAndClosesIt) {
    auto placed = ZUNode::node();
    run([&] {
        // The overlay takes only a node that is already on the UI root, so it has to be added
        // first, under the overlay's tag.
        EXPECT_FALSE(m().overlay.hold(placed)) << "not on the UI root";
        uiRoot()->addChild(placed, Max_Int, 8800);
        EXPECT_TRUE(m().overlay.hold(placed));
    });
    EXPECT_TRUE(m().overlay.isOpen());
    run([&] { m().overlay.close(); });
    // Closing removes the node from the root even though the overlay did not put it there.
    EXPECT_EQ(uiRoot()->childByTag(8800), nullptr);
}

TEST_F(AdaptorTest, ATimerTheWindowStartsAgainIsOneOfItsTimers) {
    Scheduler& clock = host.scheduler();
    // A baseline, so the later counts hold whatever the host has scheduled for itself.
    const size_t idle = clock.entryCount();
    run([&] {
        // The close hook matters here: a screen without one does not notice the close, and its
        // timers would last until their next firing.
        ASSERT_TRUE((m().screen.open<&ScreenProbe::build, &Adaptors::closed>(Screen::How::Push, 9100)));
        // Fifty starts of one Timer must leave one entry, as each start replaces the one before.
        // With once added, the count is idle + 2, not idle + 51.
        for (int i = 0; i < 50; ++i) m().screen.every<&Adaptors::tick>(m().every, 1.0);
        m().screen.after<&Adaptors::tick>(m().once, 1.0);
    });
    EXPECT_EQ(clock.entryCount(), idle + 2);
    run([&] { m().screen.close(); });
    EXPECT_EQ(clock.entryCount(), idle);
    EXPECT_FALSE(m().every.running());
}

TEST_F(AdaptorTest, ACloserClosesTheModulesWindowAndItsOverlay) {
    run([&] {
        ASSERT_TRUE((m().screen.open<&ScreenProbe::build, &Adaptors::closed>(Screen::How::Push, 9100)));
        ASSERT_TRUE(m().overlay.open<&Adaptors::veil>(Max_Int));
        // This bind takes a finished handler instead of a method. closer<> names the screen as a
        // field of the module, so no method has to be written just to close it.
        EXPECT_TRUE(m().screen.bind(TagPath{"1-2"}, closer<&Adaptors::screen>()));
    });
    press("9100-1-2");
    EXPECT_TRUE(stackTags().empty());
    EXPECT_EQ(m().closes, 1) << "the close hook ran";
    const ClickHandler closeVeil = closer<&Adaptors::overlay>();
    // The handler type requires a tag, but the closer already knows what to close, so 0 will do.
    run([&] { closeVeil(0); });
    EXPECT_FALSE(m().overlay.isOpen());
    EXPECT_EQ(uiRoot()->childByTag(8800), nullptr);
}

TEST_F(AdaptorTest, ATimerThatGoesTakesItsEntryWithIt) {
    Scheduler& clock = host.scheduler();
    const size_t idle = clock.entryCount();
    run([&] {
        // Lives only as long as the lambda, so its destructor has to cancel the entry before run()
        // returns.
        Timer local;
        local.start(on<&Adaptors::tick>(), 1.0);
        EXPECT_EQ(clock.entryCount(), idle + 1);
    });
    EXPECT_EQ(clock.entryCount(), idle) << "cancelled when it went";
    tick(2.0);
    EXPECT_EQ(m().ticks, 0);

    // A timer acts only on the scheduler that gave its entry: once its host has gone, another
    // host's entry of the same id is not its to cancel.
    auto other = std::make_unique<Timer>();
    {
        Host first;
        // Started on the scheduler of a second host, which is destroyed at the end of this block
        // while the timer lives on.
        first.call([&] { other->start([] {}, 1.0); });
        EXPECT_TRUE(other->running());
    }
    int ticks = 0;
    const int id = clock.scheduleScriptFunc([&] { ++ticks; }, 1.0);
    EXPECT_FALSE(other->running()) << "its scheduler is gone";
    other.reset();
    // Destroying the stale timer must not have touched this scheduler's entry. The tick below
    // shows that the entry still fires.
    EXPECT_TRUE(clock.isScheduled(id));
    tick(1.0);
    EXPECT_EQ(ticks, 1);
    // No Timer owns this entry, and its function refers to the local ticks, so it has to go before
    // the test returns.
    clock.unscheduleScriptEntry(id);
}

TEST_F(AdaptorTest, TimersTheWindowOwnsEndWithIt) {
    Scheduler& clock = host.scheduler();
    const size_t idle = clock.entryCount();
    run([&] {
        EXPECT_FALSE(m().screen.every<&Adaptors::tick>(m().every, 1.0)) << "no window open: nothing started";
        ASSERT_TRUE((m().screen.open<&ScreenProbe::build, &Adaptors::closed>(Screen::How::Push, 9100)));
        EXPECT_TRUE(m().screen.every<&Adaptors::tick>(m().every, 1.0));
        EXPECT_TRUE(m().screen.after<&Adaptors::tick>(m().once, 0.5));
        m().loose.start(on<&Adaptors::tick>(), 1.0);
    });
    EXPECT_EQ(clock.entryCount(), idle + 3);
    // After 0.5 only once is due. At 1.0 every and loose fire together, which takes the count from
    // 1 to 3.
    tick(0.5);
    EXPECT_EQ(m().ticks, 1);
    EXPECT_FALSE(m().once.running()) << "a one-shot timer has ended once it fired";
    tick(0.5);
    EXPECT_EQ(m().ticks, 3) << "the owned and the loose timer";
    run([&] { m().screen.close(); });
    EXPECT_EQ(m().closes, 1);
    EXPECT_FALSE(m().every.running()) << "cancelled with the window";
    EXPECT_TRUE(m().loose.running()) << "a timer no window owns runs on";
    // Of the three entries, once ended when it fired and every ended with the window, so loose is
    // the one left.
    EXPECT_EQ(clock.entryCount(), idle + 1);
    tick(1.0);
    EXPECT_EQ(m().ticks, 4);
    run([&] { m().loose.cancel(); });
    EXPECT_EQ(clock.entryCount(), idle);

    // A Screen without a close hook of its own does not see the close: the timer ends at its next firing.
    run([&] {
        ASSERT_TRUE(m().screen.open<&ScreenProbe::build>(Screen::How::Push, 9100));
        m().screen.every<&Adaptors::tick>(m().every, 1.0);
        m().screen.close();
    });
    // The entry comes due with its window gone: it ends without calling the method, and ticks
    // stays at 4.
    tick(1.0);
    EXPECT_EQ(m().ticks, 4);
    EXPECT_FALSE(m().every.running());
    EXPECT_EQ(clock.entryCount(), idle);
}

TEST_F(AdaptorTest, ATimerStartedAgainStandsForOneEntry) {
    const size_t idle = host.scheduler().entryCount();
    run([&] {
        m().loose.start(on<&Adaptors::tick>(), 1.0);
        // Replaces the first start along with its interval, so nothing fires at 1.0.
        m().loose.start(on<&Adaptors::tick>(), 2.0);
    });
    EXPECT_EQ(host.scheduler().entryCount(), idle + 1);
    tick(1.0);
    EXPECT_EQ(m().ticks, 0);
    // Counts 0.5 from now, so the timer fires at 1.5 instead of waiting for the 2.0 it was started
    // with.
    run([&] { m().loose.rearm(0.5); });
    tick(0.5);
    EXPECT_EQ(m().ticks, 1);
    run([&] { m().loose.setPaused(true); });
    tick(2.0);
    EXPECT_EQ(m().ticks, 1);
    // Cancelling works on a paused timer as well and removes its entry.
    run([&] { m().loose.cancel(); });
    EXPECT_FALSE(m().loose.running());
    EXPECT_EQ(host.scheduler().entryCount(), idle);
}

TEST_F(AdaptorTest, OverlaysStandOnTheUiRootWithTheScreensGuard) {
    run([&] { EXPECT_TRUE(m().overlay.open<&Adaptors::veil>(Max_Int)); });
    ASSERT_TRUE(uiRoot()->childByTag(8800));
    EXPECT_TRUE(m().overlay.isOpen());
    EXPECT_EQ(m().overlay.node().get(), uiRoot()->childByTag(8800));
    EXPECT_TRUE(m().overlay.at<ZULabel>("3"));
    run([&] { EXPECT_FALSE(m().overlay.open<&Adaptors::veil>(Max_Int)); });
    EXPECT_EQ(m().builds, 1) << "a node with the tag stands: nothing built";
    // Takes a finished node instead of a builder. Node 8800 of the other overlay stands, but this
    // guard does not look at it.
    EXPECT_TRUE(m().own.open(ZUNode::node())) << "an overlay of a shared tag guards only its own node";
    EXPECT_FALSE(m().own.open(ZUNode::node()));

    run([&] { m().overlay.close(); });
    EXPECT_FALSE(m().overlay.isOpen());
    EXPECT_EQ(m().overlay.node(), nullptr);
    EXPECT_TRUE(m().own.isOpen()) << "closing one overlay leaves the other";
    // Lets go of the node without removing it, where close() takes it off the root.
    run([&] { m().own.forget(); });
    EXPECT_FALSE(m().own.isOpen());
    EXPECT_TRUE(uiRoot()->childByTag(8800)) << "forget leaves the node where it is";
    // Neither overlay holds a node by now, but the default guard looks for the tag on the root and
    // still finds it.
    EXPECT_FALSE(m().overlay.open(ZUNode::node())) << "and it still guards the tag";
}

// Two modules sharing a base with the handlers of their windows.
class SharedPart : public Module {
public:
    void load() override {}
    void hit(int tag) { hits.push_back(tag); }
    std::vector<int> hits;
};
// Both modules inherit from the very same class, so &FirstUser::hit and &SecondUser::hit are one
// and the same pointer.
class FirstUser : public SharedPart {};
class SecondUser : public SharedPart {};
LAYER_MODULE(FirstUser);
LAYER_MODULE(SecondUser);

class InheritedAdaptorTest : public LayerTest {
protected:
    InheritedAdaptorTest() { loadModules({"FirstUser", "SecondUser"}); }
};

TEST_F(InheritedAdaptorTest, AnInheritedMethodRunsOnTheModuleNamed) {
    // Only the second template argument tells these two handlers apart.
    const ClickHandler first = on<&SharedPart::hit, FirstUser>(), second = on<&SharedPart::hit, SecondUser>();
    first(3);
    second(4);
    second(5);
    EXPECT_EQ(layerModule<FirstUser>()->hits, std::vector<int>{3});
    EXPECT_EQ(layerModule<SecondUser>()->hits, (std::vector<int>{4, 5}));
    // Written with FirstUser, but the pointer's type names SharedPart. The adaptor looks for a
    // module of that class, finds none, and the 6 is dropped.
    const ClickHandler base = on<&FirstUser::hit>();
    base(6);
    EXPECT_EQ(layerModule<FirstUser>()->hits, std::vector<int>{3}) << "the method's own class, a base, is no module";
}

}  // namespace
