// The mount rows of recWinsInfo, the one handler of _MSG_MATERIALMADE replies (layer/wing/): each
// mount sub-action reaches the page that owns it with the stream after the sub-action; an awarded
// skill asks the skill list again.
#include "layer/mount/advance_page.h"
#include "layer/mount/mount_fixture.h"
#include "layer/mount/wash_window.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using DispatchTest = MountTest;

// The rows run in order and build on each other: 126 opens the window, and 113 stores the record
// that the 115 and 122 rows read without a null check.
TEST_F(DispatchTest, EachMountSubActionReachesItsPageWithTheStreamAfterTheSubAction) {
    // Both types have slot 4 and quality 4: 2540000204 / 10000000 is 254, which ends in 4, and the
    // type itself ends in 4. Item 2 is worn at 114 and item 1 lies in the bag, so a press on item
    // 1 finds a worn piece to set beside it.
    putInBag(2, 2540000204u, 114, {{4211, 1}});
    putInBag(1, 2540000304u, 0, {{4211, 2}});
    struct Case {
        const char* name;
        BodyBuilder body;
        std::function<bool()> reached;
    };
    auto advance = [] { return layerModule<MountAdvancePage>(); };
    auto wash = [] { return layerModule<MountWashWindow>(); };
    const Case cases[] = {
        {"126 opens the window", attrBody({.level = 30}), [&] { return stackTags() == std::vector<int>{11011}; }},
        {"113 to the advance page", advanceBody({.level = 33}),
         [&] { return advance()->m_upgradeInfo.record && advance()->m_upgradeInfo.record->nHorseLev == 33; }},
        {"115 to the advance page", BodyBuilder().u16(115).u32(41).u32(90).u32(6),
         [&] { return advance()->m_upgradeInfo.record->nNowPlan == 41 && advance()->m_upgradeInfo.record->nHit == 6; }},
        {"122 to the advance page", BodyBuilder().u16(122).u32(4321),
         [&] { return advance()->m_upgradeInfo.record->nForce == 4321; }},
        {"119 to the equipment page", BodyBuilder().u16(119).u32(7),
         [&] { return wash()->m_WashMoney == 7 && wash()->m_isWash; }},
        {"116 to the wash window", BodyBuilder().u16(116).u32(1).u32(25),
         [&] { return wash()->m_RltIndex == 1 && wash()->m_Recover == 25; }},
        {"120 to the equipment page", BodyBuilder().u16(120).u32(9),
         [&] { return wash()->m_WashMoney == 9 && !wash()->m_isWash; }},
        {"118 to the wash window", BodyBuilder().u16(118), [&] { return node("11012-3600") != nullptr; }},
    };
    for (const Case& c : cases) {
        // The press on the first bag slot stores the ids of both pieces, which the equipment page
        // hands to the wash window when 119 arrives. The later 120 row uses the same ids.
        if (std::string(c.name).starts_with("119")) {
            selectPage(2);
            press(pagePath(2) + "-3-25-1-1");
        }
        material(c.body);
        EXPECT_TRUE(c.reached()) << c.name;
    }
}

TEST_F(DispatchTest, AnAwardedSkillAsksTheSkillListAgain) {
    material(BodyBuilder().u16(121).u32(99));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1818);
    EXPECT_EQ(bytesSent(0), (std::vector<uint8_t>{70, 0, 0, 0, 0, 0}));
}

TEST_F(DispatchTest, ACutMountReplyIsDroppedAndStillClosesTheIndicator) {
    // One byte after the sub-action is too short for even a single 32-bit number, so none of these
    // may be acted on; a cut 126 must not open the window.
    for (uint32_t sub : {112u, 113u, 115u, 116u, 119u, 120u, 122u, 126u}) {
        ZUActivityIndicator::show();
        material(BodyBuilder().u16(sub).u8(1));
        EXPECT_FALSE(indicatorShown()) << sub;
        EXPECT_TRUE(stackTags().empty()) << sub;
        EXPECT_TRUE(sent().empty()) << sub;
    }
    EXPECT_FALSE(layerModule<MountAdvancePage>()->m_upgradeInfo.record);
    EXPECT_EQ(layerModule<MountWashWindow>()->m_RltIndex, 0u);
}

}  // namespace
