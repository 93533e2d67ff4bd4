/*
 * Checks the shared window from building to closing, and the notice of greyed buttons, against a
 * test host. The fixture fixes the interface scale, the images that resolve and the notice text
 * before it loads the modules. Tests that need a window on the stack call open, then press the
 * close button or change the title as a screen would. The others call initControl directly or by
 * its registered name, or hang buttons in the running scene.
 */
#include "layer/framework/single_com_window.h"

#include "host/kit/navigation.h"
#include "host/sys/resources.h"
#include "host/sys/text.h"
#include "layer/framework/game_values.h"
#include "layer/framework/neighbours.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Frame7027Test : public LayerTest {
protected:
    Frame7027Test() {
        // The two scales differ, so a value scaled along the wrong axis shows up in the expected
        // numbers.
        host.settings().uiScaleX = 2;
        host.settings().uiScaleY = 1.5;
        // The back and title images and the close face are in the pack; the front image is not.
        for (const char* f : {"img/new00124.png", "img/new00130.png", "img/new00123.png"})
            host.resources().addVirtualFile(f);
        host.text().set("strhax00001", " cannot be refined");
        loadModules({"global000", "SingleComWindow"});
    }
    SingleComWindow& frame() { return *layerModule<SingleComWindow>(); }

    // Opens window 7027 as the seven-day gift screen does.
    void open() {
        host.call([&] {
            auto wnd = frame().initControl();
            // A failed ASSERT leaves just this lambda; the test body that called open still goes
            // on.
            ASSERT_NE(wnd, nullptr);
            // The push comes before the lookup because the button's path starts at the window's
            // own tag, 7027.
            PUSH_CTRL(ZUWindowController::controllerWithWindow(wnd));
            auto close = ZUTypeCast::castNodeToButton(ZUFunction::getUiNodeByIdlist(kSingleComCloseButtonPath));
            ASSERT_NE(close, nullptr);
            // Removing the controller by tag is what leads to the window's close hook, and so to
            // releaseControl.
            close->luaSetSelectorOnClicked([](int) { REMOVE_CTRL_BY_TAG(kSingleComWindowTag); });
        });
    }
};

TEST_F(Frame7027Test, BuildsTheFrameInDesignUnits) {
    std::shared_ptr<ZUWindow> wnd;
    host.call([&] { wnd = frame().initControl(); });
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->getTag(), kSingleComWindowTag);
    EXPECT_EQ(wnd->getAnchorPoint(), ANCHOR_LEFT_BOTTOM);
    // Design position (4, 40) gives 4 * 2 = 8 and 40 * 1.5 = 60; size 472 by 240 gives 944 by 360.
    EXPECT_EQ(wnd->getPosition(), (ZUPoint{8, 60}));
    EXPECT_EQ(wnd->getContentSize(), (ZUSize{944, 360}));

    auto drag = ZUTypeCast::castNodeToDragNode(wnd->getChildByTag(kSingleComDragNodeTag));
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(frame().m_DragNode.get(), drag);
    EXPECT_EQ(drag->getFrameType(), ZUDragNode::EnumFrameTypeListNormal);
    EXPECT_FALSE(drag->getDragEnabled());
    EXPECT_EQ(drag->getContentSize(), (ZUSize{944, 360}));

    std::vector<int> tags;
    for (const auto& c : drag->getChildren()) tags.push_back(c->getTag());
    EXPECT_EQ(tags, (std::vector<int>{kSingleComBackImageTag, kSingleComTitleImageTag, kSingleComCloseButtonTag}))
        << "the front image does not resolve and is left out";
    auto title = drag->getChildByTag(kSingleComTitleImageTag);
    EXPECT_EQ(frame().m_TitleImg.get(), title);
    // The title's design position (210, 220) becomes 210 * 2 = 420 and 220 * 1.5 = 330.
    EXPECT_EQ(title->getPosition(), (ZUPoint{420, 330}));

    auto close = ZUTypeCast::castNodeToButton(drag->getChildByTag(kSingleComCloseButtonTag));
    ASSERT_NE(close, nullptr);
    // 452 * 2 = 904 and 219 * 1.5 = 328.5, so a half unit is kept and not rounded away.
    EXPECT_EQ(close->getPosition(), (ZUPoint{904, 328.5}));
    EXPECT_EQ(close->getContentSize(), (ZUSize{76, 57}));
    // The touch scale is a plain factor, so the interface scale leaves it at 4.
    EXPECT_DOUBLE_EQ(close->getTouchRectScale(), 4);
    EXPECT_EQ(close->getBackgroundImage(), RES("img/new00123.png"));
    EXPECT_FALSE(close->hasClickHandler()) << "its user sets the press handler";
}

TEST_F(Frame7027Test, ClosingForgetsTheNodesEndsGuideFourAndTellsTheUser) {
    std::vector<int> endedGuides;
    int closes = 0;
    host.call([&] {
        // Stands in for the guide's owner and records each flag, so the test sees both the value
        // passed and the number of calls.
        neighbours::define(neighbours::GuidePoint_EndGuide,
                           std::function<void(int)>([&endedGuides](int flag) { endedGuides.push_back(flag); }));
    });
    // The hook can be set before the window exists, since initControl leaves wndCloss alone.
    frame().wndCloss = [&closes] { ++closes; };
    open();
    EXPECT_EQ(stackTags(), std::vector<int>{kSingleComWindowTag});
    press(kSingleComCloseButtonPath);
    EXPECT_TRUE(stackTags().empty());
    EXPECT_EQ(frame().m_DragNode.get(), nullptr);
    EXPECT_EQ(frame().m_TitleImg.get(), nullptr);
    EXPECT_EQ(endedGuides, std::vector<int>{kSingleComGuideFlag});
    EXPECT_EQ(closes, 1);
}

// Nothing is defined under GuidePoint_EndGuide here and wndCloss is empty, so releaseControl has
// to get through both steps without a receiver.
TEST_F(Frame7027Test, ClosingWithoutAGuideOrUserHookStillCloses) {
    open();
    press(kSingleComCloseButtonPath);
    EXPECT_TRUE(stackTags().empty());
    EXPECT_EQ(frame().m_DragNode.get(), nullptr);
}

TEST_F(Frame7027Test, TitleImageTakesAResolvedPathOfTheOpenWindow) {
    host.call([&] { frame().setWndTitleImg("/pack/img/title7.png"); });  // no window: nothing
    open();
    // An empty path must leave the built title image in place, which the first getFile check below
    // confirms.
    host.call([&] { frame().setWndTitleImg(""); });
    auto title = ZUTypeCast::castNodeToImage(node("7027-1-10002"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getFile(), RES("img/new00130.png"));
    host.call([&] { frame().setWndTitleImg("/pack/img/title7.png"); });
    EXPECT_EQ(title->getFile(), "/pack/img/title7.png");
}

TEST_F(Frame7027Test, GreyedButtonsTellTheLatestItemName) {
    std::vector<std::shared_ptr<ZUButton>> buttons;
    for (int tip : {9101, 9102, 9103}) {
        auto parent = ZUNode::node();
        auto btn = ZUButton::button();
        // Tip 9103 gets its button under tag 6, so the later lookup of tag 5 finds none there.
        parent->addChild(btn, 0, tip == 9103 ? 6 : 5);
        getRunningScene()->getUINode()->addChild(parent, 0, tip);
        buttons.push_back(btn);
    }
    // Gives a raw pointer; the running scene holds the tips, so they outlive the calls.
    auto tip = [this](const char* path) { return node(path).get(); };
    host.call([&] {
        setWashButtonAsh(tip("9101"), 5, "Sword");
        setWashButtonAsh(tip("9102"), 5, "Shield");
    });
    EXPECT_EQ(buttons[0]->getButtonType(), ZUButton::EnumBtnTypeAsh);
    EXPECT_EQ(buttons[1]->getButtonType(), ZUButton::EnumBtnTypeAsh);
    press("9101-5");
    press("9102-5");
    // The second call replaced "Sword" with "Shield", so the first button tells the second name
    // too.
    EXPECT_EQ(host.messagesShown(),
              (std::vector<std::string>{"Shield cannot be refined", "Shield cannot be refined"}));

    // A tip without the button: no button changes, and the held name is cleared.
    host.messagesShown().clear();
    host.call([&] {
        setWashButtonAsh(tip("9103"), 5, "Axe");
        // A null parent takes the same way out as a missing button: the name is cleared and
        // nothing is greyed.
        setWashButtonAsh(nullptr, 5, "Axe");
    });
    EXPECT_EQ(buttons[2]->getButtonType(), ZUButton::EnumBtnTypeNormalImg);
    EXPECT_FALSE(buttons[2]->hasClickHandler());
    // The first button keeps its press handler from before, so it still answers, now with an empty
    // name.
    press("9101-5");
    EXPECT_EQ(host.messagesShown(), std::vector<std::string>{" cannot be refined"});
}

// The caller by name takes the built window from LuaReCall's node; nothing is pushed.
TEST_F(Frame7027Test, TheHostTakesTheWindowByNameFromTheCallRecord) {
    // Empties the record first, so a node left from an earlier call cannot pass for the built
    // window.
    LuaReCall::getSingleton()->setNode(nullptr);
    call("SingleComWindow.initControl");
    const auto& built = LuaReCall::getSingleton()->getNode();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->getTag(), 7027);
    EXPECT_EQ(frame().m_DragNode.get(), built->getChildByTag(1));
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

}  // namespace
