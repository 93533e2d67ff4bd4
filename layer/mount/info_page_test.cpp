// The mount information page: the attribute reply and its lists, names made even, the step, the
// power and the rider, the help pop-up and the updates the advance page hands over.
#include "layer/mount/info_page.h"

#include "host/kit/role.h"
#include "host/kit/widgets.h"
#include "layer/framework/global_define.h"
#include "layer/mount/advance_page.h"
#include "layer/mount/mount_fixture.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class InfoPageTest : public MountTest {
protected:
    // The names are kept to three letters or fewer so that makeNameEven acts on them, and the
    // space is set to "_" so that its place shows in the expected texts.
    void SetUp() override {
        MountTest::SetUp();
        for (auto [key, text] : {std::pair{"str0389", "Atk"}, std::pair{"str0390", "Def"}, std::pair{"str0391", "Hp"},
                                 std::pair{"strke000086", "_"}})
            host.text().set(key, text);
    }
    // Dereferences without a check, which relies on the base SetUp having loaded Mounts1.
    MountInfoPage& info() { return *layerModule<MountInfoPage>(); }
    // The labels of a list's rows: left and right text per row.
    std::vector<Strings> rows(int listTag) const {
        // A list that cannot be found gives the same empty result as a list without rows, so
        // expectations should name at least one row.
        std::vector<Strings> out;
        auto list = ZUTypeCast::castNodeToListBox(node(pagePath(0) + "-3-" + std::to_string(listTag)));
        if (!list) return out;
        for (int i = 0; i < list->itemCount(); ++i) {
            NodePtr row = list->getItemAtIndex(i);
            // A missing label is reported as "", which is how the free right half of an odd last
            // row appears.
            NodePtr left = row->getChildByTag(2), right = row->getChildByTag(3);
            out.push_back({left ? left->displayText() : "", right ? right->displayText() : ""});
        }
        return out;
    }
};

// Runs without the fixture, so no text is set and L gives back the key itself. That is why
// "strke000086" appears in the expected names.
TEST(MountNames, TwoCharacterNamesGetTheFullWidthSpaceInTheirMiddle) {
    struct Case {
        const char* name;
        std::string in, out;
    };
    const std::string wide1 = "\xE6\x94\xBB", wide2 = "\xE5\x87\xBB";  // two 3-byte characters
    const Case cases[] = {
        {"two wide characters", wide1 + wide2, wide1 + "strke000086" + wide2},
        {"spaces go first", wide1 + " " + wide2 + " ", wide1 + "strke000086" + wide2},
        {"one wide character stays whole", wide1, "strke000086" + wide1},
        {"short narrow name", "Hp", "Hstrke000086p"},
        {"a narrow and a wide character", "A" + wide1, "Astrke000086" + wide1},
        {"six narrow bytes count as two characters", "Attack", "Attstrke000086ack"},
        {"seven bytes stay", "Defence", "Defence"},
        {"empty", "", "strke000086"},
    };
    for (const Case& c : cases) EXPECT_EQ(makeNameEven(c.in), c.out) << c.name;
}

TEST_F(InfoPageTest, AttributesStandTwoARowAndPartnerAttributesStartTheirOwnList) {
    // Three attributes force a half-filled second row. "Atk" has 3 bytes, so its split is at 3 / 2
    // = 1, giving "A_tk".
    open({.level = 21, .attrs = {{4211, 10}, {4571, 20}, {4581, 30}}, .partnerAttrs = {{4211, 5}}});
    EXPECT_EQ(rows(21), (std::vector<Strings>{{"A_tk: 10", "D_ef: 20"}, {"H_p: 30", ""}}));
    EXPECT_EQ(rows(22), (std::vector<Strings>{{"A_tk: 5", ""}}));
}

TEST_F(InfoPageTest, AnAttributeWithoutANameKeepsItsPlaceInTheRow) {
    // Type 9999 has no name, and makeNameEven turns the empty name into the bare space, here "_".
    // The entry still takes the left half, so 4211 stays on the right.
    open({.attrs = {{9999, 1}, {4211, 2}}});
    EXPECT_EQ(rows(21), (std::vector<Strings>{{"_: 1", "A_tk: 2"}}));
}

TEST_F(InfoPageTest, TheStepShowsItsNameImageAndLevelAndThePowerItsDigits) {
    struct Case {
        uint32_t level;
        std::string image, label;
    };
    // The levels sit on the edges of the 20-level steps: 20 is the last of step 1, 21 the first of
    // step 2, and 140 = 7 x 20 the last one with a name image.
    const Case cases[] = {{20, "2.0/horse/new01082.png", "1-20"}, {21, "2.0/horse/new01083.png", "2-1"},
                          {140, "2.0/horse/new01206.png", "7-20"}};
    for (const Case& c : cases) {
        open({.level = c.level, .force = 405});
        const std::string panel = pagePath(0) + "-2-4";
        EXPECT_EQ(text(panel + "-1"), RES(c.image)) << c.level;
        EXPECT_EQ(text(panel + "-31"), c.label) << c.level;
        NodePtr digits = node(panel + "-30");
        ASSERT_TRUE(digits);
        // One child node per digit of the power 405.
        EXPECT_EQ(digits->getChildrenCount(), 3u) << "405";
        EXPECT_EQ(digits->getZOrder(), 50000);
        EXPECT_TRUE(node(panel + "-350")) << "the rider";
        // The window must go before the next case, because a reply that finds it open does not
        // redraw the page.
        run([] { removeWindowCtrlByTag(11011); });
    }
}

TEST_F(InfoPageTest, AStepWithoutANameImageDrawsNoLabel) {
    // Level 141 falls in step 8, but MOUNTS_NAME has seven entries, so drawStep returns before it
    // adds the label.
    open({.level = 141});
    EXPECT_FALSE(node(pagePath(0) + "-2-4-31"));
}

TEST_F(InfoPageTest, CutAndOtherRepliesOpenNothing) {
    const std::vector<uint8_t> whole = attrBody({.attrs = {{4211, 10}}}).bytes();
    // The whole body is 30 bytes. A cut at 2 leaves only the sub-action, at 10 two of the four
    // fixed fields, at 29 half of the partner count, and at 27 an attribute value that lacks its
    // last byte.
    for (size_t cut : {size_t{2}, size_t{10}, whole.size() - 1, whole.size() - 3}) {
        host.deliverReply(_MSG_MATERIALMADE, std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(cut)));
        EXPECT_TRUE(stackTags().empty()) << "cut at " << cut;
        EXPECT_FALSE(info().m_baseAttrInfo) << "cut at " << cut;
    }
    material(BodyBuilder().u16(112).u32(5));
    EXPECT_TRUE(stackTags().empty()) << "112 changes nothing";
    // A count above what the body holds is a cut reply too.
    material(BodyBuilder().u16(126).u32(1).u32(0).u32(1).u32(1).u16(60000).u32(4211).u32(1));
    EXPECT_TRUE(stackTags().empty());
}

TEST_F(InfoPageTest, EachHelpPressAddsOnePopup) {
    open();
    press(pagePath(0) + "-2-4-23");
    press(pagePath(0) + "-2-4-23");
    size_t popups = 0;
    ASSERT_TRUE(node("11011"));
    // The pop-ups are direct children of the window node, and each comparison adds 0 or 1 to the
    // count.
    for (const NodePtr& c : node("11011")->getChildren()) popups += c->kind() == NodeKind::FrameWindow;
    EXPECT_EQ(popups, 2u);
}

TEST_F(InfoPageTest, TheAdvancePageHandsOverLevelPowerAndKnownAttributeValues) {
    open({.level = 5, .force = 10, .attrs = {{4211, 1}, {4571, 2}}});
    stWeaponsUpgrade record;
    record.nHorseLev = 6;
    record.nForce = 20;
    record.dwTime = 30;
    // One type the record knows and one it does not, to show that the first is updated and the
    // second ignored.
    record.attrCur = {{4571, 9}, {4581, 7}};
    run([&] { info().resetValue(record); });
    ASSERT_TRUE(info().m_baseAttrInfo);
    EXPECT_EQ(info().getMountAllLev(), 6);
    EXPECT_EQ(info().getFighterNum(), 20);
    EXPECT_EQ(info().m_baseAttrInfo->dwTime, 30u);
    ASSERT_EQ(info().m_baseAttrInfo->attr.size(), 2u) << "an unknown type is not added";
    EXPECT_EQ(info().m_baseAttrInfo->attr[1].nAttrData, 9);
    run([&] { info().resetForceValue(33); });
    EXPECT_EQ(info().getFighterNum(), 33);
    run([] { removeWindowCtrlByTag(11011); });
    // Removing the window has dropped the record, and a late update must not bring one back.
    run([&] { info().resetValue(record); });
    EXPECT_FALSE(info().m_baseAttrInfo) << "no record: nothing to update";
}

}  // namespace
