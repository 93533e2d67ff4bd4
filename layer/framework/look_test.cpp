/*
 * Checks the shared look helpers: interface scaling, the quality mark of an item type and the tier
 * display of a skill level. Each test gets a new Host with the default resource pack, so scales
 * and virtual files set in one don't reach the next. The cases are tables that sit on the edges
 * where a result changes.
 */
#include "layer/framework/look.h"

#include "host/host.h"
#include "host/kit/colors.h"
#include "host/sys/resources.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

namespace {

class LookTest : public ::testing::Test {
protected:
    LookTest() { host.loadResourcePack(defaultResourceDir()); }
    Host host;
};

// The scales change between rows within one Host, so a helper that kept its first scale would fail
// from the second row on. The two factors differ in most rows to catch a swap of the axes: 240 by
// 2.0 is 480, 160 by 1.25 is 200.
TEST_F(LookTest, ScalesFollowTheHostAtEachCall) {
    struct Case {
        double scaleX, scaleY;
        double x, y;
        double sx, sy;
    };
    const Case cases[] = {
        {1.0, 1.0, 100, 50, 100, 50},
        {1.5, 2.0, 100, 50, 150, 100},
        {2.0, 1.25, 240, 160, 480, 200},
        {2.0, 1.25, 0, 0, 0, 0},
        {2.0, 1.25, -10, -8, -20, -10},
    };
    for (const Case& c : cases) {
        host.settings().uiScaleX = c.scaleX;
        host.settings().uiScaleY = c.scaleY;
        EXPECT_DOUBLE_EQ(SX(c.x), c.sx) << c.scaleX;
        EXPECT_DOUBLE_EQ(SY(c.y), c.sy) << c.scaleY;
    }
}

TEST_F(LookTest, ScalesOfNothingAreNothing) {
    host.settings().uiScaleX = 1.5;
    EXPECT_EQ(SX(std::nullopt), std::nullopt);
    EXPECT_EQ(SY(std::nullopt), std::nullopt);
    // The argument is wrapped so that the optional form is tested with a value too: 2 by 1.5 is 3.
    EXPECT_EQ(SX(std::optional<double>(2)), 3.0);
}

// Digits 9, 8, 7, 6 and 5 have marks of their own, and 0 to 4 share "*0". A negative type must be
// taken as its unsigned 32-bit value first: 3000000009 read as signed is -1294967287, whose last
// digit is 7, yet the mark has to be that of 9.
TEST_F(LookTest, QualityMarkByLastDigit) {
    struct Case {
        int64_t itemType;
        const char* mark;
    };
    const Case cases[] = {
        {1899000009, "*5"}, {1800000008, "*6"}, {17, "*7"},  {6, "*4"},  {115, "*3"},
        {4, "*0"},          {0, "*0"},          {1, "*0"},   {2, "*0"},  {3, "*0"},
        // Ids above 2^31, as the server sends them and as a signed 32-bit reading gives them.
        {3000000009, "*5"}, {static_cast<int32_t>(3000000009u), "*5"},
        {4294967295, "*3"}, {-1, "*3"},
        {2147483648, "*6"}, {static_cast<int32_t>(2147483648u), "*6"},
    };
    for (const Case& c : cases) EXPECT_EQ(getColorString(c.itemType), c.mark) << c.itemType;
}

// Tiers are 20 levels wide and stop at the eighth: level 41 is (41 - 1) / 20 + 1 = tier 3, level 1
// in it. Past 140 the level in the tier keeps growing, so 300 gives 300 - 140 = 160. Level 0 stays
// in tier 1 as level 0.
TEST_F(LookTest, SkillTiers) {
    for (int id : {1012, 1013, 1014, 1015, 1030}) host.resources().addVirtualFile("ani/" + std::to_string(id) + ".plist");
    struct Case {
        int level;
        int tier;
        int inTier;
        ZUColor color;
        int animation;  // 0: none
    };
    const ZUColor white{255, 255, 255, 255};
    const Case cases[] = {
        {0, 1, 0, white, 0},
        {1, 1, 1, white, 0},
        {20, 1, 20, white, 0},
        {21, 2, 1, colorGreen(), 1012},
        {40, 2, 20, colorGreen(), 1012},
        {41, 3, 1, colorSkyBlue(), 1013},
        {60, 3, 20, colorSkyBlue(), 1013},
        {61, 4, 1, colorPurple(), 1014},
        {80, 4, 20, colorPurple(), 1014},
        {81, 5, 1, colorYellow(), 1015},
        {100, 5, 20, colorYellow(), 1015},
        {101, 6, 1, colorLightYellow(), 1030},
        {120, 6, 20, colorLightYellow(), 1030},
        {121, 7, 1, colorLightYellow(), 1030},
        {140, 7, 20, colorLightYellow(), 1030},
        {141, 8, 1, colorLightYellow(), 1030},
        {300, 8, 160, colorLightYellow(), 1030},
    };
    for (const Case& c : cases) {
        const SkillLevelMsg msg = GlobalFunction_getSkillLevelMsg(c.level);
        EXPECT_EQ(msg.tier, c.tier) << c.level;
        EXPECT_EQ(msg.level, c.inTier) << c.level;
        EXPECT_EQ(msg.color, c.color) << c.level;
        if (c.animation == 0) {
            EXPECT_EQ(msg.animation, nullptr) << c.level;
        } else {
            // ASSERT ends the test here, as the next checks go through the pointer.
            ASSERT_NE(msg.animation, nullptr) << c.level;
            EXPECT_EQ(msg.animation->getGroup(), c.animation) << c.level;
            EXPECT_EQ(msg.animation->getIndex(), c.animation) << c.level;
        }
    }
}

TEST_F(LookTest, SkillTierEffectIsNewForEveryCall) {
    host.resources().addVirtualFile("ani/1030.plist");
    const auto first = GlobalFunction_getSkillLevelMsg(150).animation;
    // Both effects are held at once, so different pointers do mean two objects.
    const auto second = GlobalFunction_getSkillLevelMsg(150).animation;
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // Without the effect in the pack, the tier still shows, without its effect.
    const SkillLevelMsg msg = GlobalFunction_getSkillLevelMsg(50);
    EXPECT_EQ(msg.tier, 3);
    EXPECT_EQ(msg.animation, nullptr);
}

}  // namespace
