#include "layer/framework/screen.h"

#include "host/kit/navigation.h"
#include "tests/support/harness.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A module that owns window 9100 with a button 1-2, a label 1-3 and an edit 1-4.
class ScreenProbe : public Module {
public:
    void load() override {}

    static std::shared_ptr<ZUWindow> build(int tag = 9100) {
        auto wnd = ZUWindow::window();
        wnd->setTag(tag);
        auto panel = ZUNode::node();
        panel->addChild(ZUButton::button(), 0, 2);
        panel->addChild(ZULabel::labelWithStringFont("", "DefaultFont", 12), 0, 3);
        panel->addChild(ZUEdit::edit(), 0, 4);
        wnd->addChild(panel, 0, 1);
        return wnd;
    }
    void onClose() { ++closes; }
    void onPressed(int tag) { pressed.push_back(tag); }
    void onPlainPress() { ++plainPresses; }
    void onEnded(int tag) { ended.push_back(tag); }

    Screen screen{9100};
    Screen shared{9100, Screen::Guard::Own};
    Screen stacked{9100, Screen::Guard::None};
    int closes = 0, plainPresses = 0;
    std::vector<int> pressed, ended;
};
LAYER_MODULE(ScreenProbe);

class ScreenTest : public LayerTest {
protected:
    ScreenTest() { loadModules({"ScreenProbe"}); }
    ScreenProbe& probe() { return *layerModule<ScreenProbe>(); }
    size_t traced(const std::string& line) {
        const auto& log = host.traceLog();
        return static_cast<size_t>(std::count(log.begin(), log.end(), line));
    }
};

TEST_F(ScreenTest, OpenPushesOnceAndTheCloseHookRunsOnTheModuleAfterTheClose) {
    bool first = false, second = true;
    run([&] {
        first = probe().screen.open<&ScreenProbe::onClose>(ScreenProbe::build());
        second = probe().screen.open<&ScreenProbe::onClose>(ScreenProbe::build());
    });
    EXPECT_TRUE(first);
    EXPECT_FALSE(second) << "a second window with the tag is refused";
    EXPECT_EQ(stackTags(), (std::vector<int>{9100}));
    EXPECT_TRUE(probe().screen.isOpen());

    run([&] {
        probe().screen.close();
        EXPECT_EQ(probe().closes, 0) << "the host defers the close hook";
    });
    EXPECT_EQ(probe().closes, 1);
    EXPECT_FALSE(probe().screen.isOpen());
    EXPECT_EQ(probe().screen.window(), nullptr);
    EXPECT_TRUE(stackTags().empty());
}

TEST_F(ScreenTest, TheGuardIsTheTagOrTheScreensOwnWindow) {
    run([&] { getCurentSceneNavigationController()->pushWindowController(ZUWindowController::controllerWithWindow(ScreenProbe::build())); });
    EXPECT_TRUE(probe().screen.blocked()) << "another module's window 9100 stands";
    EXPECT_FALSE(probe().shared.blocked()) << "a shared tag guards only the screen's own window";
    run([&] { EXPECT_TRUE(probe().shared.open(ScreenProbe::build())); });
    EXPECT_EQ(stackTags(), (std::vector<int>{9100, 9100}));
    run([&] { EXPECT_FALSE(probe().shared.open(ScreenProbe::build())); });

    // A window that may stand several times over is always pushed, and its Screen follows the newest.
    run([&] {
        EXPECT_TRUE(probe().stacked.open(ScreenProbe::build()));
        EXPECT_TRUE(probe().stacked.open(ScreenProbe::build()));
    });
    EXPECT_EQ(stackTags(), (std::vector<int>{9100, 9100, 9100, 9100}));
    EXPECT_EQ(probe().stacked.window(), getCurentSceneWindow(9100));

    // The screen finds its own window, not the newest with the tag.
    run([&] { getCurentSceneNavigationController()->pushWindowController(ZUWindowController::controllerWithWindow(ScreenProbe::build())); });
    const auto mine = probe().shared.window();
    ASSERT_TRUE(mine);
    EXPECT_NE(mine, getCurentSceneWindow(9100));
}

TEST_F(ScreenTest, HowTheWindowGoesOnTheStack) {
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
        run([&] { ASSERT_TRUE(s.open(wnd, c.how)); });
        EXPECT_EQ(wnd->getFrameVisibled(), c.frame);
        EXPECT_EQ(wnd->getCloseButtonVisibled(), c.close);
        EXPECT_EQ(wnd->getAutoCloseOnTouchSpace(), c.outside);
        EXPECT_EQ(getCurentSceneNavigationController()->lastPushStyle(), c.style);
        run([&] { s.close(); });
    }
}

TEST_F(ScreenTest, TypedLookupsAndBindingsBelowTheOpenWindow) {
    run([&] { ASSERT_TRUE(probe().screen.open(ScreenProbe::build())); });
    EXPECT_TRUE(probe().screen.at<ZULabel>("1-3"));
    EXPECT_TRUE(probe().screen.at<ZUButton>(TagPath{1}.then(2)));
    EXPECT_TRUE(probe().screen.bindPress<&ScreenProbe::onPressed>("1-2"));
    EXPECT_TRUE(probe().screen.bindEndInput<&ScreenProbe::onEnded>("1-4"));
    press("9100-1-2");
    EXPECT_EQ(probe().pressed, (std::vector<int>{2}));
    run([&] { probe().screen.bindPress<&ScreenProbe::onPlainPress>("1-2"); });
    press("9100-1-2");
    EXPECT_EQ(probe().plainPresses, 1);
    type("9100-1-4", "7");
    EXPECT_EQ(probe().ended, (std::vector<int>{4}));
}

TEST_F(ScreenTest, AMissWhileShownIsTracedOncePerPathAndNothingWhileClosed) {
    run([&] { ASSERT_TRUE(probe().screen.open(ScreenProbe::build())); });
    EXPECT_FALSE(probe().screen.at<ZULabel>("1-2")) << "a button is no label";
    EXPECT_FALSE(probe().screen.at<ZULabel>("1-2"));
    EXPECT_FALSE(probe().screen.at<ZUButton>("1-9"));
    EXPECT_EQ(traced("screen 9100: no ZULabel at 1-2"), 1u);
    EXPECT_EQ(traced("screen 9100: no ZUButton at 1-9"), 1u);

    const size_t shown = host.traceLog().size();
    EXPECT_FALSE(probe().screen.find<ZULabel>("1-8"));
    EXPECT_EQ(host.traceLog().size(), shown) << "find() looks without a trace";

    run([&] { probe().screen.close(); });
    const size_t before = host.traceLog().size();
    EXPECT_FALSE(probe().screen.at<ZUButton>("1-2"));
    EXPECT_FALSE(probe().screen.bindPress<&ScreenProbe::onPressed>("1-2"));
    EXPECT_EQ(host.traceLog().size(), before) << "a closed window's lookups trace nothing";
}

TEST_F(ScreenTest, TagPathsFindWhatTheTextPathsFind) {
    auto wnd = ScreenProbe::build();
    struct Case {
        TagPath path;
        const char* text;
    };
    const Case cases[] = {{"1", "1"}, {"1-3", "1-3"}, {"1-3-", "1-3-"}, {"2", "2"}, {"1-9", "1-9"}};
    for (const Case& c : cases)
        EXPECT_EQ(c.path.findIn(wnd), ZUFunction::getUiNodeByIdlistAndParent(c.text, wnd)) << c.text;
    EXPECT_EQ(TagPath("12-345-6").text(), "12-345-6");
    EXPECT_EQ(TagPath("1").then(TagPath("3")).findIn(wnd), ZUFunction::getUiNodeByIdlistAndParent("1-3", wnd));
    EXPECT_EQ(TagPath{1}.then(-1).findIn(wnd), nullptr) << "a step below 0 finds nothing";
    EXPECT_EQ(TagPath({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}).then(1).findIn(wnd), nullptr);
}

}  // namespace
