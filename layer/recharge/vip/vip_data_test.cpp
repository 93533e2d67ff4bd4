/*
 * Checks the VIP level lookups, the claim scan and the kept experience against a test host. Each
 * test that depends on the hero first sets its level and claim flags through heroAt; the table
 * tests need no hero. Claims are checked by the numbers of the request that was sent.
 */
#include "layer/recharge/vip/vip_data.h"

#include "host/game/state.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

class VipDataTest : public LayerTest {
protected:
    void SetUp() override {
        // The requests recorded while the modules load are dropped, so a test sees only what it
        // sends itself.
        loadModules({"global000", "Commands", "VIPBase"});
        takeSent();
    }
    // Bit 0 of the flags stands for level 1.
    void heroAt(int level, uint32_t flags) {
        host.hero().setVipLev(level);
        host.hero().setdwAwardFlag(flags);
    }
    VIPBase& vip() { return *layer->module<VIPBase>(); }
};

TEST_F(VipDataTest, TheLowestUnclaimedLevelUpToTheHeros) {
    // In the fourth case every bit above level 5 is set and must not matter: within 0b10111 only
    // bit 3 is clear, which gives level 4. Level 0 gives none because the scan has no level to
    // try.
    struct Case {
        int level;
        uint32_t flags;
        std::optional<int> index;
    } cases[] = {
        {0, 0, std::nullopt}, {5, 0b11, 3}, {5, 0b11111, std::nullopt}, {5, 0xFFFFFFE0u | 0b10111, 4},
        {3, 0b101, 2},        {15, 0x1FFF, 14},  // above 13 the scan goes on to the hero's level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        heroAt(c.level, c.flags);
        EXPECT_EQ(getRewardIndex(), c.index);
        EXPECT_EQ(vip().isReceive(), c.index.has_value());
    }
    // Levels 1 and 3 are claimed and 2 is open.
    heroAt(3, 0b101);
    EXPECT_EQ(getStateByIndex(2), 1);
    EXPECT_EQ(getStateByIndex(3), std::nullopt);
    EXPECT_EQ(getStateByIndex(9), 1) << "not compared with the hero's level";
    EXPECT_EQ(getStateByIndex(std::nullopt), std::nullopt);
}

TEST_F(VipDataTest, TheClaimSendsTheLowestClaimableLevelWithoutTheIndicator) {
    heroAt(3, 0b101);
    // The 7 is an arbitrary tag that onReceive ignores; the level sent is 2, the lowest one open.
    run([this] { vip().onReceive(7); });
    EXPECT_EQ(takeSentNumbers(), std::vector<std::string>{"1006 u16:92 u8:2"});
    EXPECT_FALSE(indicatorShown());
    // With no level reached there is nothing to claim, so no request may go out.
    heroAt(0, 0);
    run([this] { vip().onReceive(0); });
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(VipDataTest, NeededExperienceForTheNextLevelAndBeyond) {
    heroAt(1, 0);
    vip().keepExp(120, 200);
    // The next level uses the threshold given to keepExp, 200 - 120. Level 3 uses the table, 400 -
    // 120 = 280.
    EXPECT_EQ(vip().neededExp(2), 80);
    EXPECT_EQ(vip().neededExp(3), 280);
    vip().keepExp(300, 200);  // experience above the threshold is lowered to it
    EXPECT_EQ(vip().m_curVipExp, 200);
    EXPECT_EQ(vip().neededExp(2), 0);
    // A zero threshold lowers the experience to zero as well.
    vip().keepExp(0, 0);
    EXPECT_EQ(vip().m_curVipExp, 0);
}

TEST_F(VipDataTest, LevelsAreHeldToOneToThirteen) {
    EXPECT_EQ(vipPrivilegeKey(1), "str6129");
    EXPECT_EQ(vipPrivilegeKey(13), "str6141");
    EXPECT_EQ(vipPrivilegeKey(20), "str6141");
    EXPECT_EQ(vipPageLevel(std::nullopt), 1);
    EXPECT_EQ(vipPageLevel(0), 1);
    EXPECT_EQ(vipPageLevel(14), 13);
    // Thresholds are held to 0 to 13, not to 1 to 13 as pages are.
    EXPECT_EQ(vipThreshold(1), 50u);
    EXPECT_EQ(vipThreshold(13), 1000000u);
    EXPECT_EQ(vipThreshold(14), 1000000u);
    // Comparing addresses shows that both levels share one table row, not merely equal contents.
    EXPECT_EQ(&vipGiftBag(14), &vipGiftBag(13));
}

TEST_F(VipDataTest, BagsAndTheirTips) {
    const VipGiftBag& one = vipGiftBag(1);
    EXPECT_EQ(one[0].kind, VipGiftKind::Money);
    EXPECT_EQ(one[0].count, 500000u);
    EXPECT_EQ(one[1].kind, VipGiftKind::Stamina);
    EXPECT_EQ(one[1].count, 1u);
    EXPECT_EQ(one[2].itemType, 1999000010u);
    // The first bag has three entries, so the fourth place is the first empty one.
    EXPECT_EQ(one[3].kind, VipGiftKind::None);
    const VipGiftBag& eight = vipGiftBag(8);  // slots 6 to 10: the first five materials, 150 each
    EXPECT_EQ(eight[3].kind, VipGiftKind::WarMerit);
    EXPECT_EQ(eight[4].itemType, 3801500000u);
    EXPECT_EQ(eight[8].itemType, 3801300000u);
    EXPECT_EQ(eight[8].count, 150u);
    // Two fixed entries, two of the level's own and five materials fill indexes 0 to 8.
    EXPECT_EQ(eight[9].kind, VipGiftKind::None);
    const VipGiftBag& eleven = vipGiftBag(11);  // every slot filled, the last 3801100000 x 200
    EXPECT_EQ(eleven[11].itemType, 3801100000u);
    EXPECT_EQ(eleven[11].count, 200u);
    EXPECT_EQ(vipGiftBag(13)[0].count, 10000000u);
    EXPECT_EQ(vipGiftTipAmount(VipGiftKind::Money, 3), 1500000u);
    EXPECT_EQ(vipGiftTipAmount(VipGiftKind::Money, 13), 10000000u);
    EXPECT_EQ(vipGiftTipAmount(VipGiftKind::Stamina, 5), 20u);
    EXPECT_EQ(vipGiftTipAmount(VipGiftKind::Stamina, 13), 100u);
    // Pages 4 and 5 lie on either side of the step from 50000 to 100000.
    EXPECT_EQ(vipGiftTipAmount(VipGiftKind::WarMerit, 4), 50000u);
    EXPECT_EQ(vipGiftTipAmount(VipGiftKind::WarMerit, 5), 100000u);
    EXPECT_EQ(vipGiftTipAmount(VipGiftKind::WarMerit, 13), 200000u);
}

}  // namespace
