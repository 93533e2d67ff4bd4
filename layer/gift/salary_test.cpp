/*
 * Plays the salary window from the opening click to the close, with lists fed in as sub-messages.
 * The tests compare the pictures of the claim and picture buttons and the requests that presses
 * send. SetUp gives the ordinary case, an unlocked daily salary and VIP level 3, and single tests
 * move away from it. As handlers are attached when a list arrives, a test that claims must open
 * the window first and then send the list.
 */
#include "host/game/state.h"
#include "host/kit/item_tip.h"
#include "host/kit/widgets.h"
#include "host/net/routing.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/gift/gift.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// One list entry in wire order, with wide numbers so that the rows can be written as plain
// literals; list() packs them to their sizes.
struct Salary {
    uint32_t kind, flag, item;
    int32_t num, reputation;
};

class SalaryTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "salary"});
        // Registered so that RES can resolve the pictures; the tests compare a button's image with
        // the resolved name.
        for (const char* p : {"img/new00127.png", "img/new00128.png", "img/new00135.png", "img/new00442.png",
                              "img/new00443.png", "img/new00439.png", "img/new00440.png", "img/new00436.png",
                              "img/new00437.png", "img/new00123.png"})
            host.resources().addVirtualFile(p);
        host.mapLayerState().setUnlocked(1, true);  // the daily salary
        // Above 0, so the VIP rule does not hide the third claim unless a test sets the level
        // itself.
        host.hero().setVipLev(3);
    }
    // Drops the list request that the click sends, so later checks see the claims alone.
    void openWindow() {
        run([] { salary_Click(); });
        host.senderState().clearSent();
    }
    // Packs the count and 14 bytes for each row: three rows make 1 + 42 = 43 bytes.
    void list(const std::vector<Salary>& rows) {
        BodyBuilder b;
        b.u8(static_cast<uint32_t>(rows.size()));
        for (const Salary& r : rows) b.u8(r.kind).u8(r.flag).u32(r.item).u32(static_cast<uint32_t>(r.num)).u32(static_cast<uint32_t>(r.reputation));
        subMessage(LuaData_USERINFO_EVERYAWARD_GIFT, b);
    }
    std::string image(const std::string& path) {
        auto b = ZUTypeCast::as<ZUButton>(node(path));
        return b ? b->getBackgroundImage() : "";
    }
    // Presses the button and gives what went out.
    Texts pressSends(const std::string& path) {
        tryPress(path);
        Texts out = takeSentNumbers();
        // A claim shows the waiting indicator and no reply comes in the test, so it is closed by
        // hand before the next press.
        ZUActivityIndicator::close();
        return out;
    }
};

TEST_F(SalaryTest, ClickOpensOnceAndAsksEachTime) {
    run([] { salary_Click(); });
    EXPECT_EQ(stackTags(), std::vector<int>{9006});
    EXPECT_EQ(takeSentNumbers(), Texts{"1006 u16:104"});
    EXPECT_TRUE(indicatorShown());
    ZUActivityIndicator::close();
    run([] { salary_Click(); });
    EXPECT_EQ(stackTags(), std::vector<int>{9006}) << "no second window";
    EXPECT_EQ(takeSentNumbers(), Texts{"1006 u16:104"});
}

TEST_F(SalaryTest, ClaimableSalariesClaimTheirKinds) {
    openWindow();
    list({{1, 1, 0, 500, 0}, {2, 1, 0, 300, 40}, {3, 1, 3901000020, 1, 0}});
    // The click had put the indicator up; the arrival of the list takes it down.
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(image("9006-10005"), RES("img/new00127.png"));
    EXPECT_EQ(image("9006-10009"), RES("img/new00442.png"));
    EXPECT_EQ(pressSends("9006-10005"), Texts{"1006 u16:105 u8:1"});
    EXPECT_EQ(pressSends("9006-10007"), Texts{"1006 u16:105 u8:2"});
    EXPECT_EQ(pressSends("9006-10008"), Texts{"1006 u16:105 u8:3"});
    press("9006-10009");
    auto tip = ZUTypeCast::as<ItemTipWindow>(node("888888"));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getAmount(), 500u) << "the daily salary's money";
}

// The VIP salary is there from VIP level 1.
class SalaryByVip : public SalaryTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};
// The list offers the VIP salary in all cases and the hero's level alone varies, which shows that
// the level overrides the flag. Level 0 gets the unavailable picture and sends nothing.
TEST_P(SalaryByVip, TheVipSalaryFromVipOne) {
    host.hero().setVipLev(GetParam().first);
    openWindow();
    list({{1, 1, 0, 500, 0}, {2, 1, 0, 300, 40}, {3, 1, 3901000020, 1, 0}});
    EXPECT_EQ(image("9006-10008"), RES(GetParam().second ? "img/new00127.png" : "img/new00128.png"));
    EXPECT_EQ(pressSends("9006-10008"), GetParam().second ? Texts{"1006 u16:105 u8:3"} : Texts{});
}
INSTANTIATE_TEST_SUITE_P(Vips, SalaryByVip, ::testing::Values(std::pair{0, false}, std::pair{1, true}, std::pair{2, true}));

TEST_F(SalaryTest, LockedDailyArenaNotAvailableAndVipZero) {
    host.mapLayerState().setUnlocked(1, false);
    host.hero().setVipLev(0);
    openWindow();
    list({{1, 1, 0, 500, 0}, {2, 3, 0, 300, 40}, {3, 1, 3901000020, 1, 0}});
    EXPECT_EQ(image("9006-10005"), RES("img/new00128.png"));
    EXPECT_EQ(pressSends("9006-10005"), Texts{}) << "locked: no claim";
    EXPECT_EQ(image("9006-10007"), RES("img/new00128.png"));
    EXPECT_EQ(image("9006-10010"), RES("img/new00440.png"));
    EXPECT_EQ(pressSends("9006-10007"), Texts{});
    press("9006-10010");
    // The texts have no entries here, so the keys appear as they are, with 300 and 40 from the
    // arena entry between them.
    EXPECT_EQ(text("888888"), "str3028_str9180 300    str9184 40") << "the arena tip keeps amount and reputation";
    EXPECT_EQ(image("9006-10008"), RES("img/new00128.png")) << "VIP 0";
    // Only the claim button is overridden at VIP 0; the picture still follows the entry's flag 1.
    EXPECT_EQ(image("9006-10011"), RES("img/new00436.png"));
    EXPECT_EQ(pressSends("9006-10008"), Texts{});
}

TEST_F(SalaryTest, ClaimedThenClaimableAgainAndAShortList) {
    openWindow();
    list({{1, 0, 0, 500, 0}, {2, 0, 0, 300, 40}, {3, 0, 3901000020, 1, 0}});
    EXPECT_EQ(image("9006-10005"), RES("img/new00135.png"));
    EXPECT_EQ(image("9006-10009"), RES("img/new00443.png"));
    EXPECT_EQ(image("9006-10008"), RES("img/new00135.png"));
    // A list of one entry renews the daily salary and leaves the other two as the first list set
    // them.
    list({{1, 1, 0, 500, 0}});
    EXPECT_EQ(image("9006-10005"), RES("img/new00127.png"));
    EXPECT_EQ(image("9006-10009"), RES("img/new00442.png"));
    EXPECT_EQ(image("9006-10007"), RES("img/new00135.png")) << "missing salaries keep their buttons";
    EXPECT_EQ(image("9006-10008"), RES("img/new00135.png"));
    // The count says 2, but the second entry ends after 6 of its 14 bytes. Used in part, its flag
    // 1 would have given the arena button the claim picture.
    subMessage(LuaData_USERINFO_EVERYAWARD_GIFT, BodyBuilder().u8(2).u8(1).u8(1).u32(0).u32(500).u32(0).u8(2).u8(1).u32(0));
    EXPECT_EQ(image("9006-10007"), RES("img/new00135.png")) << "a cut list changes nothing";
}

TEST_F(SalaryTest, CloseRemovesTheWindowAndKeepsTheState) {
    openWindow();
    list({{1, 1, 0, 500, 0}, {2, 1, 0, 300, 40}});
    press("9006-10013");
    EXPECT_EQ(stackTags(), std::vector<int>{});
    // Arrives while no window stands, so it is stored but no button gets a handler. The window
    // opened next starts without actions, and the press sends nothing.
    list({{1, 1, 0, 700, 0}});
    openWindow();
    EXPECT_EQ(pressSends("9006-10005"), Texts{}) << "no actions until the list arrives";
}

}  // namespace
