/*
 * Tests the tip functions against a test host, calling them through host.call and then reading the
 * node tree under the running UI root. The expectations cover what lands in a slot, what it
 * replaces, which optional arguments take effect and how an icon tip is laid out. Buttons are
 * pressed by path, the window's tag and the button's tag joined by a dash, to show that the
 * handler gets the pressed tag. The last case stops the scene and expects null from the functions
 * that return a window.
 */
#include "layer/framework/tips.h"

#include "host/kit/navigation.h"
#include "host/sys/resources.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr const char* kIcon = "img/icon/1000.png";

class TipsTest : public LayerTest {
protected:
    TipsTest() {
        loadModules({"SharedDialogs", "TipWindows"});
        // Registered as a virtual file so that the icon path resolves without an image on disk.
        host.resources().addVirtualFile(kIcon);
    }
    // Null when the slot is empty or holds another kind of node, which lets a test check for the
    // tip itself.
    std::shared_ptr<TipWindow> tip() const { return std::dynamic_pointer_cast<TipWindow>(node("888888")); }
    // Counts the children under the tag: a lookup by tag alone would not reveal a second tip left
    // beneath the first.
    size_t tipsOnRoot() const { return runningUiRoot()->getChildrenByTag(kTipSlotTag).size(); }
    // Titles in child order, other children skipped. A tip must be open, as the pointer is used
    // unchecked.
    std::vector<std::string> buttonTitles() const {
        std::vector<std::string> out;
        for (const auto& c : tip()->getChildren())
            if (auto b = ZUTypeCast::castNodeToButton(c)) out.push_back(b->getTitle());
        return out;
    }
};

TEST_F(TipsTest, ANewTipReplacesTheOpenOne) {
    host.call([] {
        luaShowTip("first");
        // Both calls run in one host call, so the replacement has to happen at once and not on a
        // later frame.
        luaShowTip("second");
    });
    EXPECT_EQ(tipsOnRoot(), 1u);
    EXPECT_EQ(text("888888"), "second");
    // The icon variant uses the same slot and so displaces a plain tip.
    host.call([] { luaShowTipHaveIcon("third", std::nullopt, kIcon); });
    EXPECT_EQ(tipsOnRoot(), 1u);
    EXPECT_EQ(text("888888"), "third");
    ASSERT_TRUE(runningUiRoot()->getChildByTag(kTipSlotTag));
    EXPECT_EQ(runningUiRoot()->getChildByTag(kTipSlotTag)->getZOrder(), Max_Int);
}

TEST_F(TipsTest, ButtonsOnlyWithNamesAndCount) {
    struct Case {
        std::optional<std::string> names;
        std::optional<int> count;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"Use_Sell", 2, {"Use", "Sell"}},
        {"Use_Sell", std::nullopt, {}},
        {std::nullopt, 2, {}},
        {"Use", 1, {"Use"}},
    };
    // Each pass opens its tip over the one before, so the titles read belong to the current case
    // alone.
    for (const Case& c : cases) {
        // Fresh for each case and captured by reference, so the press has to come within the same
        // pass.
        std::vector<int> pressed;
        host.call([&] { luaShowTip("a sword", c.names, c.count, [&pressed](int t) { pressed.push_back(t); }); });
        EXPECT_EQ(buttonTitles(), c.titles) << c.names.value_or("-");
        // A case without titles has no button to press.
        if (c.titles.empty()) continue;
        press("888888-0");
        EXPECT_EQ(pressed, std::vector<int>{0});
    }
}

TEST_F(TipsTest, TitleAndLineLengthAreTakenWhenGiven) {
    host.call([] { luaShowTip("text", std::nullopt, std::nullopt, {}, "*5Blade", 15); });
    EXPECT_EQ(tip()->getTitle(), "*5Blade");
    EXPECT_EQ(tip()->getPerLine(), 15);
    // A second tip without title or line size shows that nothing carries over from the replaced
    // one.
    host.call([] { luaShowTip("text"); });
    EXPECT_EQ(tip()->getTitle(), "");
    EXPECT_EQ(tip()->getPerLine(), 0) << "the host's default";
    // Without an icon path there is no frame, yet the line size is still the icon tip's 16.
    host.call([] { luaShowTipHaveIcon("text", "*5Blade", std::nullopt); });
    EXPECT_EQ(tip()->getPerLine(), kTipIconLineSize);
    EXPECT_EQ(tip()->getTitle(), "*5Blade");
}

TEST_F(TipsTest, IconTipCarriesTheFrameInItsTopRightCorner) {
    // Two different scales, neither of them 1, so that a missing scale or a mix-up of SX and SY
    // changes the numbers below.
    host.settings().uiScaleX = 2;
    host.settings().uiScaleY = 1.5;
    std::vector<int> pressed;
    host.call([&] {
        // The path is resolved here because the tip function passes it to the image as it stands.
        luaShowTipHaveIcon("a sword", "*5Blade", RES(kIcon), "Use", 1, [&pressed](int t) { pressed.push_back(t); });
    });
    auto frame = ZUTypeCast::castNodeToImage(tip()->getChildByTag(kTipIconFrameTag));
    ASSERT_NE(frame, nullptr);
    EXPECT_DOUBLE_EQ(frame->getScaleX(), kTipIconFrameScale);
    EXPECT_EQ(frame->getAnchorPoint(), ANCHOR_RIGHT_TOP);
    auto icon = ZUTypeCast::castNodeToImage(frame->getChildByTag(kTipIconTag));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getFile(), RES(kIcon));
    EXPECT_EQ(icon->getAnchorPoint(), ANCHOR_CENTER);
    // Widened by SX(40) twice; an icon's height plus SY(40) high.
    const ZUSize size = tip()->getContentSize();
    // The test host's tip starts at 0 by 0. Width: 0 + 80 + 80 = 160. Height: 0 is less than the
    // frame's height plus 20, so it becomes the icon's height, 0 here, plus 1.5 * 40 = 60.
    EXPECT_EQ(size, (ZUSize{160, 60}));
    // SX(15) is 30 and SY(12) is 18, which puts the frame's top right corner at 130, 42.
    EXPECT_EQ(frame->getPosition(), (ZUPoint{160 - 30, 60 - 18}));
    // The single button is centred across the tip.
    auto only = ZUTypeCast::castNodeToButton(tip()->getChildByTag(0));
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->getAnchorPoint(), (ZUPoint{0.5, 1}));
    EXPECT_DOUBLE_EQ(only->getPosition().x, 80);
    press("888888-0");
    EXPECT_EQ(pressed, std::vector<int>{0});

    // An explicit scale takes the place of the default 0.7.
    host.call([] { luaShowTipHaveIcon("a shield", std::nullopt, RES(kIcon), std::nullopt, std::nullopt, {}, 1.0); });
    ASSERT_TRUE(tip()->getChildByTag(kTipIconFrameTag));
    EXPECT_DOUBLE_EQ(tip()->getChildByTag(kTipIconFrameTag)->getScaleX(), 1.0);
}

TEST_F(TipsTest, MissingIconShowsNoFrameAndNoWidening) {
    host.call([] { luaShowTipHaveIcon("a sword", "Blade", "img/icon/missing.png", "Use_Sell", 2); });
    ASSERT_NE(tip(), nullptr);
    EXPECT_EQ(tip()->getChildByTag(kTipIconFrameTag), nullptr);
    // Still the size the host gave: the widening depends on a frame having been made, not on a
    // path having been passed.
    EXPECT_EQ(tip()->getContentSize(), (ZUSize{0, 0}));
    EXPECT_EQ(buttonTitles(), (std::vector<std::string>{"Use", "Sell"}));
}

TEST_F(TipsTest, TaggedTipRemovesTheOldChildOfItsTag) {
    // A label on purpose: the tag alone decides what is removed, whatever the node's type. Holding
    // the pointer keeps the node alive so that its parent can be checked afterwards.
    auto old = ZULabel::labelWithStringFont("old", "", 12);
    runningUiRoot()->addChild(old, 0, 4500);
    std::vector<int> pressed;
    std::shared_ptr<MessageWindow> wnd;
    host.call([&] {
        wnd = GlobalFunction_luaShowTip("Claim it", "Claim", 13, [&pressed](int v) { pressed.push_back(v); }, WIN_YES,
                                        true, false, 4500);
    });
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(runningUiRoot()->getChildrenByTag(4500).size(), 1u);
    // A message window's single button has tag 1, unlike a tip's first button, which has tag 0;
    // the handler gets the same 1.
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(wnd->getChildByTag(1)));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(wnd->getChildByTag(1))->getTitle(), "Claim");
    EXPECT_TRUE(wnd->getCloseButtonVisibled());
    press("4500-1");
    EXPECT_EQ(pressed, std::vector<int>{1});
    EXPECT_NE(node("4500"), nullptr) << "removeWin false keeps the window after a press";

    // The last argument is the tag. Left empty, it ends the call before the root is touched, and
    // null overwrites the earlier window pointer.
    host.call([&] { wnd = GlobalFunction_luaShowTip("x", std::nullopt, std::nullopt, {}, WIN_YES, false, {}, {}); });
    EXPECT_EQ(wnd, nullptr) << "no tag";
}

TEST_F(TipsTest, UpdateAndRemoveByTag) {
    host.call([] {
        // Updating and removing under an unused tag must neither fail nor create a node.
        GlobalFunction_luaUpdataTip("nobody there", 4600);
        GlobalFunction_luaRemoveTip(4600);
    });
    EXPECT_EQ(node("4600"), nullptr);
    EXPECT_EQ(runningUiRoot()->getChildrenCount(), 0u);

    auto label = ZULabel::labelWithStringFont("not a window", "", 12);
    runningUiRoot()->addChild(label, 0, 4601);
    host.call([] {
        GlobalFunction_luaShowTip("3 left", std::nullopt, std::nullopt, {}, WIN_NULL, false, {}, 4600);
        GlobalFunction_luaUpdataTip("2 left", 4600);
        // No text given: the "2 left" from the call before must survive.
        GlobalFunction_luaUpdataTip(std::nullopt, 4600);
        // Tag 4601 holds the label, which the update has to pass over because it is not a message
        // window.
        GlobalFunction_luaUpdataTip("2 left", 4601);
    });
    EXPECT_EQ(text("4600"), "2 left");
    EXPECT_EQ(label->getString(), "not a window");

    host.call([] {
        GlobalFunction_luaRemoveTip(4600);
        // Removal, unlike the update, does not look at the type, so the label goes too; 4602 was
        // never used.
        closeWindowById(4601);
        closeWindowById(4602);
    });
    EXPECT_EQ(runningUiRoot()->getChildrenCount(), 0u);
}

TEST_F(TipsTest, NothingShowsWithoutARunningScene) {
    host.setSceneRunning(false);
    std::shared_ptr<TipWindow> a, b;
    std::shared_ptr<MessageWindow> c;
    host.call([&] {
        a = luaShowTip("x");
        b = luaShowTipHaveIcon("x", std::nullopt, kIcon);
        c = GlobalFunction_luaShowTip("x", std::nullopt, std::nullopt, {}, WIN_YES, false, {}, 4500);
        // These last three calls return nothing to compare; they only have to come back without a
        // root.
        GlobalFunction_luaUpdataTip("y", 4500);
        GlobalFunction_luaRemoveTip(4500);
        closeWindowById(4500);
    });
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(c, nullptr);
}

}  // namespace
