/*
 * Checks the values that global000 takes from the host at load, the WIN_SIZE that two modules
 * define in turn, and the shortcuts to resources, window stack, busy indicator and message box,
 * along with the text functions of GlobalDefine. Tests that depend on host values write the
 * settings first and load the modules afterwards, because the getters keep what the load saw. A
 * test that needs a second load drops the layer and builds another on the same host, whose
 * settings carry over.
 */
#include "layer/framework/game_values.h"

#include "host/kit/navigation.h"
#include "host/sys/text.h"
#include "layer/framework/global_define.h"
#include "tests/support/harness.h"

namespace {

class Globals000 : public LayerTest {
protected:
    // Gives both axes the same scale. The getters see these settings only through a later
    // loadModules, so call it before that.
    void device(double scale, int screenW, int screenH) {
        host.settings().uiScaleX = scale;
        host.settings().uiScaleY = scale;
        host.settings().screenWidth = screenW;
        host.settings().screenHeight = screenH;
    }
};

TEST_F(Globals000, WinSizeFollowsTheUiScaleExactly) {
    struct Case {
        double scale;
        ZUSize want;
    };
    // The scale 1.25 shows that the comparison is exact: it is not rounded to 1.0 or 1.5 but gets
    // 960 x 640, just as 2.0 does.
    const Case cases[] = {{1.0, {480, 320}}, {1.5, {720, 480}}, {1.25, {960, 640}}, {2.0, {960, 640}}};
    for (const auto& c : cases) {
        EXPECT_EQ(designWinSize(c.scale), c.want) << c.scale;
        // The module as it loads on such a device, alone in a fresh layer.
        layer.reset();
        // The old layer is destroyed before this one is constructed; the assignment alone would
        // build the new layer while the old one still existed.
        layer = std::make_unique<Layer>(host);
        device(c.scale, 1024, 768);
        loadModules({"global000"});
        EXPECT_EQ(WIN_SIZE(), c.want) << c.scale;
        EXPECT_EQ(WIN_CENTER(), (ZUPoint{c.want.width / 2, c.want.height / 2})) << c.scale;
    }
}

TEST_F(Globals000, TheLaterModuleDecidesWinSizeAndTheCentreStaysGlobal000s) {
    device(1.5, 1024, 768);
    loadModules({"global000", "GlobalDefine"});
    // The size comes from the screen, 1024 x 768, but the centre is half of the 720 x 480 design
    // size, so here it is not the middle of WIN_SIZE.
    EXPECT_EQ(WIN_SIZE(), (ZUSize{1024, 768}));
    EXPECT_EQ(WIN_CENTER(), (ZUPoint{360, 240}));

    layer.reset();
    layer = std::make_unique<Layer>(host);
    // With the order reversed global000 writes last, so its design size for scale 1.5 stands.
    loadModules({"GlobalDefine", "global000"});
    EXPECT_EQ(WIN_SIZE(), (ZUSize{720, 480}));
    EXPECT_EQ(WIN_CENTER(), (ZUPoint{360, 240}));
}

TEST_F(Globals000, HostValuesAreTakenOnceAtLoad) {
    host.settings().loadAni = 500;
    // Unequal scales reveal which axis a helper uses: AUTO_X(10) is 10 * 2.0 = 20, while
    // AUTO_H(10) is 10 * 1.5 = 15.
    host.settings().uiScaleX = 2.0;
    host.settings().uiScaleY = 1.5;
    host.settings().winWidth = 960;
    host.settings().winHeight = 640;
    host.settings().fontName = "Serif";
    host.settings().targetPlatform = PLATFORM_ANDROID;
    loadModules({"global000"});

    host.settings().loadAni = 900;  // later changes do not reach the values
    host.settings().uiScaleX = 1.0;
    // 500 - 175 = 325; a value read again after the change to 900 would be 725.
    EXPECT_EQ(CLIENT_VERSION(), 325);
    EXPECT_EQ(CLIENT_TYPE(), 0);
    EXPECT_EQ(UI_SCALE(), (ZUScale{2.0, 1.5}));
    EXPECT_EQ(SCREEN_SIZE(), (ZUSize{960, 640}));
    EXPECT_EQ(SCREEN_CENTER(), (ZUPoint{480, 320}));
    EXPECT_EQ(DEFAULT_FONT_NAME(), "Serif");
    EXPECT_DOUBLE_EQ(DEFAULT_FONT_SIZE(), 13 * 1.5);
    EXPECT_EQ(TARGET_PLATFORM(), PLATFORM_ANDROID);
    EXPECT_DOUBLE_EQ(AUTO_X(10), 20);
    EXPECT_DOUBLE_EQ(AUTO_H(10), 15);
    EXPECT_EQ(AUTO_POS(10, 10), (ZUPoint{20, 15}));
    EXPECT_EQ(AUTO_SIZE(4, 2), (ZUSize{8, 3}));
}

TEST_F(Globals000, ALayerThatGoesTakesItsValuesWithIt) {
    host.settings().loadAni = 600;
    device(2.0, 1024, 768);
    loadModules({"global000", "GlobalDefine"});
    // Without values of its own in the first layer (600 - 175 = 425), finding defaults in the
    // second would prove nothing.
    ASSERT_EQ(CLIENT_VERSION(), 425);
    // A new layer (it may well sit where the old one was) starts from the defaults.
    layer.reset();
    layer = std::make_unique<Layer>(host);
    EXPECT_EQ(CLIENT_VERSION(), 0);
    EXPECT_EQ(WIN_SIZE(), (ZUSize{480, 320}));
    EXPECT_EQ(UI_SCALE(), (ZUScale{1, 1}));
}

TEST_F(Globals000, ResGivesTheFullPathOrNothing) {
    EXPECT_EQ(RES("img/no_such_image.png"), "");
    const std::string present = RES("img/new00002.png");
    EXPECT_FALSE(present.empty());
    EXPECT_TRUE(present.ends_with("/img/new00002.png")) << present;
}

TEST_F(Globals000, WindowStackShortcutsDoNothingWithoutAScene) {
    loadModules({"global000"});
    auto ctrl = ZUWindowController::controllerWithWindow(ZUWindow::window());
    // The shortcuts run while the scene is stopped, and the stack is read once it runs again.
    host.setSceneRunning(false);
    PUSH_CTRL(ctrl);
    ADD_CTRL(ctrl);
    POP_TOP_CTRL();
    REMOVE_TOP_CTRL();
    REMOVE_CTRL_BY_TAG(5);
    REMOVE_CTRL(ctrl);
    host.setSceneRunning(true);
    EXPECT_TRUE(stackTags().empty());

    ctrl->getWindow()->setTag(77);
    PUSH_CTRL(ctrl);
    // A null controller must leave the stack as it was, with tag 77 alone on it.
    PUSH_CTRL(nullptr);
    EXPECT_EQ(stackTags(), std::vector<int>{77});
    REMOVE_CTRL_BY_TAG(77);
    EXPECT_TRUE(stackTags().empty());
}

TEST_F(Globals000, WaitShortcutsPutTheIndicatorUpAndDown) {
    loadModules({"global000"});
    SHOW_TEXT_WAIT("loading");
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(host.indicator().text, "loading");
    CLOSE_WAIT();
    EXPECT_FALSE(indicatorShown());
    SHOW_WAIT();
    EXPECT_TRUE(indicatorShown());
}

TEST_F(Globals000, MessageBoxShortcutsShowTheEnginesBox) {
    SHOW_MESSAGE("text", "title");
    SHOW_TIP("tip");
    // Each pair holds the title before the text, the reverse of SHOW_MESSAGE's parameters.
    const std::vector<std::pair<std::string, std::string>> want{{"title", "text"}, {"", "tip"}};
    EXPECT_EQ(host.messageBoxesShown(), want);
}

// ---- GlobalDefine's text functions

TEST(DelS, TakesTheMiddleBetweenWhiteSpaceRunsOrNothing) {
    struct Case {
        const char* text;
        std::optional<std::string> want;
    };
    // Two blanks give an empty text but one blank gives nothing, since a single character cannot
    // serve as both the leading and the trailing one.
    const Case cases[] = {
        {"  hello world  ", "hello world"},
        {"   ", ""},
        {"  ", ""},
        {" ", std::nullopt},
        {"", std::nullopt},
        {"word  ", std::nullopt},
        {"  word", std::nullopt},
        {"\t\r\n x \v\f", "x"},
        {" a ", "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(DelS(c.text), c.want) << '"' << c.text << '"';
}

TEST_F(Globals000, GRankNamesTheGuildPostByKey) {
    host.text().set("str6074", "No guild");
    host.text().set("str6075", "Leader");
    host.text().set("str6078", "Member");
    EXPECT_EQ(gRank(0), "No guild");
    EXPECT_EQ(gRank(1), "Leader");
    EXPECT_EQ(gRank(4), "Member");
}

}  // namespace
