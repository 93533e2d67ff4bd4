// The old random-gift wheel 4438: reached by name only, its start button's draw request, its way
// back to the sign-in window, and its tag shared with the liveness tiers' window.
#include "layer/lottery/sign_in.h"

#include "host/kit/widgets.h"
#include "layer/framework/game_values.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class OldWheel : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "ActivityAll", "ActivityAll1",
                     "NewActivityWnd", "ChargeFirst", "rechargeActivit", "recharge", "TurnTable", "DailyAttend",
                     "NewDailyAttend", "NewActiveGift", "NewActiveGift1"});
        takeSent();
    }
    // The sign-in list's last part with one gift: it opens window 4440.
    void signInList() { reply(1622, BodyBuilder().u16(12).u8(1).u32(2).u8(1).u8(0).u32(3).u32(501).u8(0)); }
    // The liveness tiers' last part with one tier: it opens their window 4438.
    void livenessTiers() {
        reply(1625, BodyBuilder().u16(16).u8(1).u32(83).u32(10).u32(45).u32(1).str("tier").u8(0));
    }
    TurnTableModule& wheel() { return *layerModule<TurnTableModule>(); }
};

TEST_F(OldWheel, ItOpensByNameWithEightPrizesAndItsStartSendsTheDraw) {
    call("TurnTable.Window");
    ASSERT_EQ(stackTags(), std::vector<int>{4438});
    for (int prize = 1; prize <= 8; ++prize)
        EXPECT_NE(ZUTypeCast::as<ZUButton>(node("4438-3-" + std::to_string(prize))), nullptr) << prize;
    EXPECT_EQ(node("4438-3-9"), nullptr) << "eight prizes";
    EXPECT_NE(node("4438-3-10"), nullptr) << "the dial";
    call("TurnTable.Window");
    EXPECT_EQ(stackTags(), std::vector<int>{4438}) << "one wheel at a time";
    press("4438-3-11");
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(sentNumbers(), Texts{"1622 u16:16"});
    EXPECT_EQ(stackTags(), std::vector<int>{4438}) << "the award reply is the sign-in window's";
}

TEST_F(OldWheel, ItsCloseLeadsBackToTheSignInWindow) {
    call("TurnTable.Window");
    press("4438-3-12");
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_EQ(sentNumbers(), Texts{"1622 u16:11"}) << "no sign-in window stands: its list is asked";
    signInList();
    ASSERT_EQ(stackTags(), std::vector<int>{4440});

    call("TurnTable.Window");
    ASSERT_EQ(stackTags(), (std::vector<int>{4440, 4438}));
    press("4438-3-12");
    EXPECT_EQ(stackTags(), std::vector<int>{4440});
    EXPECT_EQ(sentNumbers(), Texts{}) << "the sign-in window stood below: nothing is asked";
}

// Tag 4438 is both windows': neither keeps the other from opening, and each closes its own.
TEST_F(OldWheel, TheWheelAndTheLivenessTiersDoNotShutEachOtherOut) {
    call("TurnTable.Window");
    livenessTiers();
    ASSERT_EQ(stackTags(), (std::vector<int>{4438, 4438})) << "the tiers open over the wheel";
    EXPECT_TRUE(wheel().m_screen.isOpen());
    press("4438-3-12");
    ASSERT_EQ(stackTags(), std::vector<int>{4438});
    EXPECT_FALSE(wheel().m_screen.isOpen());
    EXPECT_EQ(sentNumbers(), Texts{"1622 u16:11"}) << "the tiers are no sign-in window";
    EXPECT_NE(node("4438-1-5"), nullptr) << "the tiers' claim button stays";

    call("TurnTable.Window");
    ASSERT_EQ(stackTags(), (std::vector<int>{4438, 4438})) << "the wheel opens over the tiers";
    press("4438-2");
    EXPECT_EQ(stackTags(), std::vector<int>{4438});
    EXPECT_TRUE(wheel().m_screen.isOpen()) << "the tiers' close takes their own window";
    EXPECT_NE(node("4438-3-11"), nullptr);
}

}  // namespace
