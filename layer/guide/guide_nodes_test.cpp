/*
 * Checks the pointer builders by reading back what they hang on a control: the ActionNode under
 * kPointerTag, its swing, and the image with its label inside. Controls come from the fixture's
 * control() with chosen sizes, and since the pack's images have no size, expected positions follow
 * from the control's size and the fixed distances alone. Further tests cover replacement, UI
 * scale, absent controls, parents and images, and the removal of the direction pad's pointer and
 * the tip panel.
 */
#include "layer/guide/guide_point_fixture.h"

#include "host/kit/action_node.h"
#include "layer/framework/game_values.h"
#include "layer/guide/guide_paths.h"

#include <string>

namespace gp = guide_path;

namespace {

class PointerNodesTest : public PointerGuideTest {
protected:
    // A control of 40 x 20 in a parent, so that the raising builders may raise it.
    NodePtr target() { return control("300-301", {40, 20}); }
    // Null both when there is no child 1000 and when that child is not an ActionNode, so a test
    // asserting on it checks the type as well. The control itself must not be null.
    std::shared_ptr<ActionNode> pointerOf(const NodePtr& n) {
        return std::dynamic_pointer_cast<ActionNode>(n->getChildByTag(gp::kPointerTag));
    }
    std::shared_ptr<ZUImage> imageOf(const NodePtr& n) {
        auto p = pointerOf(n);
        return p ? ZUTypeCast::castNodeToImage(p->getChildByTag(gp::kPointerImageTag)) : nullptr;
    }
};

TEST_F(PointerNodesTest, OnlyTheRightHandReplacesAPointer) {
    NodePtr n = target();
    GuidePoint_createRightGuideNode(n);
    // The second call takes the first hand off before adding its own, which leaves one. The Rect
    // builder further down adds without looking, hence two children with the same tag.
    GuidePoint_createRightGuideNode(n);
    EXPECT_EQ(n->getChildrenByTag(gp::kPointerTag).size(), 1u);
    GuidePoint_createRectGuideNode(n);
    EXPECT_EQ(n->getChildrenByTag(gp::kPointerTag).size(), 2u);
}

TEST_F(PointerNodesTest, EachBuilderPutsItsPointerOnItsSideAndSwingsItAway) {
    struct Case {
        const char* name;
        void (*build)(const NodePtr&);
        // With no image size the half-width terms vanish: the left-up hand on the control 40 wide
        // stands at 40 + 2 = 42 and swings to 46.
        ZUPoint at, to;  // the image has no size in the stand-in host's pack
        int z;           // the control's z-order afterwards
        bool flipX, flipY, label;
    };
    // The up builder is wrapped in lambdas because it takes a second parameter, which does not fit
    // the one-argument function pointer. For "close", `at` holds the start of the swing, 40 - 24 =
    // 16, not the standing position.
    const Case cases[] = {
        {"rect", GuidePoint_createRectGuideNode, {15, 10}, {11, 10}, 1001, false, false, true},
        {"right", GuidePoint_createRightGuideNode, {15, 10}, {11, 10}, 0, false, false, true},
        {"left-up", GuidePoint_createLeftUpGuideNode, {42, 10}, {46, 10}, 10001, true, false, true},
        {"left", GuidePoint_createLeftGuideNode, {42, 10}, {46, 10}, 0, true, false, true},
        {"set-up", GuidePoint_createSetUpGuideNode, {20, 0}, {20, -4}, 0, false, true, true},
        {"set-down", GuidePoint_createSetDownGuideNode, {20, 16}, {20, 12}, 0, false, true, false},
        {"close", GuidePoint_createCloseWndGuideNode, {16, 20}, {12, 20}, 0, false, false, true},
        {"up, below", [](const NodePtr& n) { GuidePoint_createUpGuideNode(n); }, {20, -8}, {20, -12}, 999, false, false, false},
        {"up, above", [](const NodePtr& n) { GuidePoint_createUpGuideNode(n, true); }, {20, 32}, {20, 36}, 999, false, true, false},
        {"up hand", GuidePoint_createUpHandGuideNode, {20, 32}, {20, 36}, 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, so that its pointer or raised z-order cannot reach
        // this case's checks.
        control("300")->removeAllChildrenWithCleanup();
        NodePtr n = target();
        c.build(n);
        auto pointer = pointerOf(n);
        ASSERT_TRUE(pointer);
        ASSERT_TRUE(pointer->getSwing());
        // A swing without its own start begins at the standing position, so this also checks `at`
        // for every case but "close".
        EXPECT_EQ(pointer->getSwing()->from, c.at);
        EXPECT_EQ(pointer->getSwing()->to, c.to);
        EXPECT_EQ(pointer->getSwing()->seconds, 0.2);
        EXPECT_EQ(n->getZOrder(), c.z);
        auto image = imageOf(n);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->getFlipX(), c.flipX);
        EXPECT_EQ(image->getFlipY(), c.flipY);
        // The label is the only child an image can get, so one child means labelled.
        EXPECT_EQ(image->getChildrenCount() == 1, c.label);
        if (c.label) {
            EXPECT_EQ(image->getChildren()[0]->displayText(), L("str0436"));
        }
    }
}

TEST_F(PointerNodesTest, TheCloseHandStands22UnitsInAndSwingsBetween24And28) {
    // Doubles the horizontal design distances only: 22, 24 and 28 units become 44, 48 and 56
    // points, giving x 156, 152 and 144. The y of 100 has no design distance in it and stays.
    host.settings().uiScaleX = 2;
    NodePtr wnd = control("300", {200, 100});  // the pack's hand image has no size
    GuidePoint_createCloseWndGuideNode(wnd);
    auto pointer = pointerOf(wnd);
    ASSERT_TRUE(pointer && pointer->getSwing());
    EXPECT_EQ(pointer->getPosition(), (ZUPoint{200 - 2 * 22, 100}));
    EXPECT_EQ(pointer->getSwing()->from, (ZUPoint{200 - 2 * 24, 100}));
    EXPECT_EQ(pointer->getSwing()->to, (ZUPoint{200 - 2 * 28, 100}));
}

TEST_F(PointerNodesTest, TheRightHandTakesTheOldPointerOffEvenWithoutItsImage) {
    Host bare;  // a host whose pack has no pointer images
    auto layerWithout = std::make_unique<Layer>(bare);
    NodePtr n = ZUButton::button();
    ASSERT_TRUE(ZUNode::node());
    ZUNode::node()->addChild(n);
    n->addChild(ZUNode::node(), 0, 1000);  // an earlier step's pointer
    // The removal runs before the image is looked up, so the old pointer is gone although no new
    // one follows.
    GuidePoint_createRightGuideNode(n);
    EXPECT_FALSE(n->getChildByTag(1000));
}

TEST_F(PointerNodesTest, AMissingControlParentOrImageAddsNothing) {
    GuidePoint_createRectGuideNode(nullptr);  // no control: nothing happens
    NodePtr orphan = ZUButton::button();
    // These three builders raise the control first, and without a parent that fails before a
    // pointer is made.
    GuidePoint_createRectGuideNode(orphan);
    GuidePoint_createLeftUpGuideNode(orphan);
    GuidePoint_createUpGuideNode(orphan);
    EXPECT_EQ(orphan->getChildrenCount(), 0u);

    Host bare;  // a host whose pack has no pointer images
    auto layerWithout = std::make_unique<Layer>(bare);
    NodePtr n = ZUButton::button();
    ASSERT_TRUE(ZUNode::node());
    ZUNode::node()->addChild(n);
    GuidePoint_createRectGuideNode(n);
    // This builder needs no parent, so it gets as far as the image lookup, which stops it.
    GuidePoint_createRightGuideNode(n);
    EXPECT_EQ(n->getChildrenCount(), 0u);
}

TEST_F(PointerNodesTest, TheDirectionPadsPointerGoesWithTheHostsCall) {
    auto battle = ZUNode::node();
    host.mapLayerState().setNewBattleManager(battle);
    auto pad = ZUNode::node();
    auto padParent = ZUNode::node();
    // Tags 2020 and then 2013 rebuild the path kDirectionPad below the battle node, which is where
    // GuidePoint_removeCtrl searches.
    battle->addChild(padParent, 0, 2020);
    padParent->addChild(pad, 0, 2013);
    GuidePoint_createRightGuideNode(pad);
    call("GuidePoint_removeCtrl");
    EXPECT_FALSE(pad->getChildByTag(gp::kPointerTag));
    call("GuidePoint_removeCtrl");  // nothing left to take: nothing happens
}

TEST_F(PointerNodesTest, TheBossGeneralsPanelGoesAtATouch) {
    auto panel = guide_CreateTipWnd();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getTag(), gp::kPointerTag);
    EXPECT_FALSE(panel->getCloseButtonVisibled());
    auto holder = control("50052");
    holder->addChild(panel);
    ASSERT_EQ(panel->getChildrenCount(), 1u);
    EXPECT_EQ(panel->getChildren()[0]->displayText(), L("str21241"));
    // The test's own shared_ptr keeps the panel alive, so the handler's weak pointer still locks
    // and the holder loses its child.
    panel->touch();
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

}  // namespace
