// The skill-gained popup: the layout and explanation a key chooses, and its pictures.
#include "layer/skill/getskill.h"

#include "host/kit/layout.h"
#include "host/sys/resources.h"
#include "host/sys/text.h"
#include "layer/framework/game_values.h"
#include "layer/skill/skill.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

namespace {

// Builds the skill-gained popup from plain keys and picture numbers and checks its node tree
// through tag paths. The fixture loads the modules and registers the image files beforehand, so
// that pictures can be found when a popup is built. The first test walks a table of keys and
// compares layout, button and texts; the second varies the picture numbers and looks at which
// nodes remain. Nothing is clicked: each popup is examined as it was built.
class GetSkillTest : public LayerTest {
protected:
    GetSkillTest() {
        loadModules({"global000", "getskill"});
        for (const char* f : {"skill/2000023.png", "2.0/skill/11.jpg", "2.0/skill/12.jpg", "2.0/skill/13.jpg", "2.0/skill/new014.png",
                              "skill/2000035.png"})
            host.resources().addVirtualFile(f);
    }
    // Paths start below the popup, so its own tag 12008 is not part of them: "2-3-14" is the
    // button.
    NodePtr below(const NodePtr& popup, const std::string& path) { return ZUFunction::getUiNodeByIdlistAndParent(path, popup); }
};

TEST_F(GetSkillTest, TheKeyChoosesTheLayoutAndTheExplanation) {
    struct Case {
        uint32_t key;
        bool wide;
        std::string explanation;  // a text key, "" none
    };
    // Explanations count on from str21177, four per group digit: 2000023 is group 2, position 3,
    // so 21177 + 2 * 4 + 2 = 21187, and the last, 2000044, gives 21177 + 4 * 4 + 3 = 21196. The
    // keys 2000099 and 1234567 lie outside the table: wide, with an empty text.
    const Case cases[] = {
        {2000023, true, "str21187"}, {2000001, true, "str21177"}, {2000044, true, "str21196"},
        {2000035, false, ""},         {2000005, false, ""},         {2000099, true, ""},
        {1234567, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        NodePtr popup = getskill_initControl(std::to_string(c.key), 11, 12, 13, 14, c.key);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->getTag(), 12008);
        NodePtr panel = below(popup, "2-3");
        ASSERT_TRUE(panel);
        EXPECT_DOUBLE_EQ(panel->getContentSize().width, c.wide ? 440 : 360);
        EXPECT_EQ(below(popup, "2-3-7") != nullptr, c.wide);
        EXPECT_EQ(below(popup, "2-3-21") != nullptr, !c.wide);
        auto button = ZUTypeCast::castNodeToButton(below(popup, "2-3-14"));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->getTitle(), L(c.wide ? "str21157" : "str21199"));
        EXPECT_DOUBLE_EQ(button->getTouchRectScale(), 10);
        EXPECT_TRUE(button->getIsTouchMoveClose());
        if (c.wide) {
            EXPECT_EQ(textBelow(popup, "2-3-16-11"), c.explanation.empty() ? "" : L(c.explanation));
            EXPECT_EQ(textBelow(popup, "2-3-7"), "str21152");
            EXPECT_EQ(textBelow(popup, "2-3-15-8"), "str21153");
            // The explanation box holds the text box and the label, both tagged 11.
            NodePtr box = below(popup, "2-3-16");
            ASSERT_TRUE(box);
            // A path ending in 11 yields one node, so the label is counted by kind and text
            // instead.
            int labels = 0;
            for (const NodePtr& n : box->getChildren()) labels += n->kind() == NodeKind::Label && n->displayText() == "str21156";
            EXPECT_EQ(labels, 1);
        } else {
            EXPECT_EQ(textBelow(popup, "2-3-21"), "str21197");
            EXPECT_EQ(textBelow(popup, "2-3-22"), "str21198");
        }
    }
    EXPECT_EQ(getskill::explain_skill(2000023), std::optional<std::string>("str21187"));
}

// A picture left out must not shift the others: with the first number 0, tag 4 is absent while the
// second and third pictures keep tags 5 and 6.
TEST_F(GetSkillTest, APictureNumberOfZeroIsLeftOut) {
    NodePtr popup = getskill_initControl("2000023", 0, 12, 13, 14, 2000023);
    EXPECT_FALSE(below(popup, "2-3-4"));
    EXPECT_TRUE(below(popup, "2-3-5"));
    EXPECT_TRUE(below(popup, "2-3-6"));
    EXPECT_TRUE(below(popup, "2-3-15-12")) << "the fourth picture, wide layout only";
    EXPECT_TRUE(below(popup, "2-3-15-10")) << "the skill's icon";
    NodePtr narrow = getskill_initControl("2000035", 11, 12, 13, 14, 2000035);
    EXPECT_FALSE(below(narrow, "2-3-15"));
    EXPECT_TRUE(below(narrow, "2-3-4"));
}

}  // namespace
