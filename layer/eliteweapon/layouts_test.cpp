/*
 * Checks the freshly built layout trees before any data is drawn into them: sizes, tags,
 * build-time texts and what is left out when a picture is missing. The builders are called through
 * the fixture's run, and the nodes are then found by tag path, as the drawing code finds them.
 * Expected texts are mostly looked up with L, so the tests do not depend on their wording.
 */
#include "layer/eliteweapon/elite_fixture.h"

namespace {

class EliteLayouts : public EliteTest {
protected:
    // Runs a builder inside run and carries its result out through a captured local. The result
    // type is taken from the callable and must be default constructible.
    template <class F>
    auto build(F&& f) {
        decltype(f()) out;
        run([&] { out = f(); });
        return out;
    }
};

TEST_F(EliteLayouts, CostAndConditionRowHeights) {
    struct Case {
        std::optional<int> form;
        double height;
    };
    // Besides the tall form, the list holds a neighbour on either side and the empty value, to
    // show that only 2 changes the height.
    const Case cases[] = {{2, 24}, {1, 16}, {std::nullopt, 16}, {3, 16}};
    for (const Case& c : cases) {
        NodePtr row = build([&] { return ShadowFlare6::initControl(c.form); });
        ASSERT_TRUE(row);
        EXPECT_EQ(row->getTag(), 1);
        EXPECT_EQ(row->getContentSize().height, c.height);
        for (int tag : {2, 3, 4}) {
            ASSERT_TRUE(row->getChildByTag(tag));
            // The y position is that of the anchor, so one value holds for the centred icon and
            // both labels: 12 in the tall row, 8 in the short ones.
            EXPECT_EQ(row->getChildByTag(tag)->getPosition().y, c.height / 2) << tag;
        }
    }
    NodePtr attr = build([] { return ShadowFlare5::initControl(); });
    EXPECT_EQ(attr->getContentSize(), (ZUSize{200, 14}));
    for (int tag : {2, 3, 4, 5}) EXPECT_NE(ZUTypeCast::castNodeToLabel(attr->getChildByTag(tag)), nullptr);
}

TEST_F(EliteLayouts, AFreshBagWindowHasNoPageAndABlankIndicator) {
    auto window = build([] { return ShadowFlare3::initControl(); });
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getTag(), 4462);
    auto grid = ZUTypeCast::castNodeToTableBox(ZUFunction::getUiNodeByIdlistAndParent("2-5", window));
    ASSERT_TRUE(grid);
    // The builder makes the box but no tables; pages appear only when the bag is filled.
    EXPECT_EQ(grid->getPageCount(), 0);
    ASSERT_TRUE(ZUFunction::getUiNodeByIdlistAndParent("2-1", window));
    EXPECT_EQ(ZUFunction::getUiNodeByIdlistAndParent("2-1", window)->displayText(), " ");
    ASSERT_TRUE(ZUFunction::getUiNodeByIdlistAndParent("2-6", window));
    EXPECT_EQ(ZUFunction::getUiNodeByIdlistAndParent("2-6", window)->displayText(), L("strtul00034"));
}

TEST_F(EliteLayouts, AFreshWeaponPageShowsItsBuildTexts) {
    NodePtr root = build([] { return ShadowFlare1::initControl(); });
    ASSERT_TRUE(root);
    // Paths name the root's own tag first, so the root needs a parent to be searched from. The bag
    // window needs no such holder, because its paths begin with the child panel.
    auto holder = ZUNode::node();
    holder->addChild(root);
    auto find = [&](const char* p) { return ZUFunction::getUiNodeByIdlistAndParent(p, holder); };
    ASSERT_TRUE(find("1-2-5"));
    EXPECT_EQ(find("1-2-5")->displayText(), L("strtul00033"));
    ASSERT_TRUE(find("1-3-13"));
    EXPECT_EQ(find("1-3-13")->displayText(), L("strtul00019"));
    ASSERT_TRUE(find("1-3-15"));
    EXPECT_EQ(find("1-3-15")->displayText(), L("strtul00027"));
    ASSERT_TRUE(find("1-3-10"));
    EXPECT_EQ(find("1-3-10")->getContentSize().height, 70) << "five 14-unit rows";
    ASSERT_TRUE(find("1-3-14"));
    EXPECT_EQ(find("1-3-14")->getContentSize().height, 64);
    ASSERT_TRUE(find("1-3-18"));
    EXPECT_EQ(find("1-3-18")->getContentSize().height, 60);
    EXPECT_NE(ZUTypeCast::castNodeToImage(find("1-3-16-17")), nullptr);
}

TEST_F(EliteLayouts, TheSmeltingPageTopBar) {
    NodePtr root = build([] { return ShadowFlare2::initControl(); });
    auto holder = ZUNode::node();
    holder->addChild(root);
    auto find = [&](const char* p) { return ZUFunction::getUiNodeByIdlistAndParent(p, holder); };
    for (const char* icon : {"1-21", "1-23", "1-25"}) EXPECT_NE(ZUTypeCast::castNodeToImage(find(icon)), nullptr) << icon;
    for (const char* label : {"1-22", "1-24", "1-26"}) {
        ASSERT_TRUE(find(label)) << label;
        EXPECT_EQ(find(label)->displayText(), "  ") << label;
    }
    // The cast also proves the kind of node: the orb has to be a button, its fill a picture.
    EXPECT_NE(ZUTypeCast::castNodeToButton(find("1-6-7")), nullptr);
    EXPECT_NE(ZUTypeCast::castNodeToImage(find("1-6-7-8")), nullptr);
}

TEST_F(EliteLayouts, ABagCellKeepsItsAmountLabelAfterTheRetag) {
    NodePtr cell = build([] { return ShadowFlare4::initControl(); });
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->getContentSize(), (ZUSize{48, 48}));
    NodePtr b = cell->getChildByTag(2);
    ASSERT_TRUE(b);
    // Repeats what the bag does to the first material's cell, 300 plus place 1, and then reaches
    // the amount through the new tag.
    b->setTag(301);
    ASSERT_TRUE(cell->getChildByTag(301));
    EXPECT_NE(ZUTypeCast::castNodeToLabel(cell->getChildByTag(301)->getChildByTag(3)), nullptr);
}

TEST_F(EliteLayouts, AMissingPictureLeavesItsNodeAndItsChildrenOut) {
    // A pack without the orb frame: no orb, no percent label.
    host.resources().setRoot(defaultResourceDir() + "/layouts");
    NodePtr root = build([] { return ShadowFlare2::initControl(); });
    ASSERT_TRUE(root);
    auto holder = ZUNode::node();
    holder->addChild(root);
    EXPECT_EQ(ZUFunction::getUiNodeByIdlistAndParent("1-6", holder), nullptr);
    // The percent label needs no picture itself; it is absent because attach drops a child whose
    // parent is null.
    EXPECT_EQ(ZUFunction::getUiNodeByIdlistAndParent("1-6-9", holder), nullptr);
    EXPECT_NE(ZUFunction::getUiNodeByIdlistAndParent("1-11", holder), nullptr) << "a button is still built";
}

}  // namespace
