/*
 * Drives the tier and offer windows from server bytes to screen: tests send built replies, press
 * buttons by their node path, then compare the window stack, images, texts and sent requests.
 * Tiers built by the fixture follow one numbering, so an expected gift type can be worked out from
 * the tier. State goes in before the last part where the starting tier matters, since that part
 * opens the windows. Request checks depend on earlier ones having been read, because reading the
 * sent list empties it.
 */
#include "layer/recharge/rewards/recharge_tiers.h"
#include "tests/support/case_version.h"

#include "host/game/pay.h"
#include "host/game/table_parser.h"
#include "host/kit/item_tip.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/recharge/recharge.h"
#include "tests/support/harness.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Award = std::array<uint32_t, 3>;

// Loads the modules the cases need and offers short forms for replies and lookups. Subclasses can
// choose another client version.
class RechargeTiersTest : public LayerTest {
protected:
    virtual int clientVersion() const { return 340; }
    void SetUp() override {
        host.settings().loadAni = 175 + clientVersion();
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "ChargeFirst", "recharge",
                     "CumulativeCharge", "rechargeActivit"});
        // Discards what loading sent, so that a test sees its own requests alone.
        takeSent();
    }
    RechargeTiers& tiers() { return *layerModule<RechargeTiers>(); }
    void state(uint32_t claimable, uint32_t total, uint32_t claimed) {
        reply(1622, BodyBuilder().u16(3).u32(claimable).u32(total).u32(claimed));
    }
    // A part (4, or 6 for the last) of n tiers numbered from `first`, each with these awards.
    void part(uint32_t sub, uint32_t n, uint32_t first = 1, const std::vector<Award>& awards = {}) {
        BodyBuilder b;
        b.u16(sub).u8(n);
        // Tier t gets level t, gift type 100 + t and threshold 1000 * t: tier 12 has type 112 and
        // threshold 12000.
        for (uint32_t t = first; t < first + n; ++t) {
            b.u8(t).u32(100 + t).u32(1000 * t).str("tier").u8(static_cast<uint32_t>(awards.size()));
            for (const Award& a : awards) b.u16(a[0]).u32(a[1]).u32(a[2]);
        }
        reply(1622, b);
    }
    std::shared_ptr<ZUButton> button(const std::string& path) { return ZUTypeCast::castNodeToButton(node(path)); }
    // The claim button's picture; a missing button fails the running test.
    std::string claimImage() {
        auto claim = button("4422-10002-10014");
        if (!claim) ADD_FAILURE() << "no claim button at 4422-10002-10014";
        return claim ? claim->getTitleImage() : std::string();
    }
    std::shared_ptr<ItemTipWindow> tip() { return std::dynamic_pointer_cast<ItemTipWindow>(node(std::to_string(ItemTipWindow::kTag))); }
};

TEST_F(RechargeTiersTest, TheRequestAsksStateThenTiersWithTheIndicator) {
    run([] { recharge_sendData(); });
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(sentNumbers(), (Texts{"1622 u16:3", "1622 u16:4"}));
}

TEST_F(RechargeTiersTest, TheStartTierIsTheFirstUnclaimed) {
    // Mask 7 opens index 3, whose picture number is 463 + 3; mask 4095 opens index 11. Mask 7 over
    // two tiers finds index 3 too, but is held to index 1, the last.
    struct Case {
        uint32_t claimed, tiers;
        size_t shown;
        std::string picture, text;
    } cases[] = {{7, 12, 3, "img/new00466.jp", "str0373"}, {4095, 12, 11, "img/new00474.jp", "str0381"},
                 {0, 12, 0, "img/new00463.jp", "str0370"}, {7, 2, 1, "img/new00464.jp", "str0371"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimed);
        state(0, 500, c.claimed);
        part(6, c.tiers);
        ASSERT_EQ(stackTags(), (std::vector<int>{4422, 6068}));
        EXPECT_EQ(tiers().offset, c.shown);
        ASSERT_TRUE(ZUTypeCast::as<ZUImage>(node("4422-10002-10007")));
        EXPECT_EQ(ZUTypeCast::as<ZUImage>(node("4422-10002-10007"))->getFile(), RES(c.picture));
        EXPECT_EQ(text("4422-10002-10022"), c.text);
        press("6068-1-6");
        press("4422-10002-10021");
        EXPECT_TRUE(stackTags().empty());
    }
}

TEST_F(RechargeTiersTest, PartsOfFiveFourAndThreeMakeTwelvePagesAndTheArrowsStopAtTheEnds) {
    // With no tier claimed, the window opens on index 0, which the previous arrow can't go below.
    state(0, 0, 0);
    part(4, 5, 1);
    // Parts with number 4 just gather tiers; nothing opens until part 6 brings the last three.
    part(4, 4, 6);
    EXPECT_TRUE(stackTags().empty());
    part(6, 3, 10);
    ASSERT_EQ(tiers().stRecharge.size(), 12u);
    ASSERT_TRUE(ZUTypeCast::as<ZUPageScrollBox>(node("4422-10002-10013")));
    EXPECT_EQ(ZUTypeCast::as<ZUPageScrollBox>(node("4422-10002-10013"))->getPageCount(), 12);
    EXPECT_EQ(tiers().stRecharge[11].idGiftType, 112u);
    press("6068-7");
    EXPECT_EQ(stackTags(), std::vector<int>{4422}) << "a tap beside the offer closes it alone";
    press("4422-10002-10019");
    EXPECT_EQ(tiers().offset, 0u);
    // Eleven presses reach index 11, and the two more show that the arrow stops there.
    for (int i = 0; i < 13; ++i) press("4422-10002-10020");
    EXPECT_EQ(tiers().offset, 11u);
    ASSERT_TRUE(ZUTypeCast::as<ZUPageScrollBox>(node("4422-10002-10013")));
    EXPECT_EQ(ZUTypeCast::as<ZUPageScrollBox>(node("4422-10002-10013"))->getPageIndex(), 11);
}

TEST_F(RechargeTiersTest, TheClaimButtonFollowsTheShownTiersBitsAndClaimsOnlyWhenClaimable) {
    // Tiers 1 and 2 are claimable and tier 1 is claimed, so the window opens on tier 2, gift type
    // 102.
    state(0b011, 500, 0b001);
    part(6, 3);
    press("6068-1-6");
    ASSERT_EQ(tiers().offset, 1u);
    EXPECT_EQ(claimImage(), RES("img/new00457.png")) << "tier 2 claimable";
    press("4422-10002-10014");
    EXPECT_EQ(sentNumbers(), Texts{"1622 u16:5 u32:102 u32:51"});
    press("4422-10002-10020");
    EXPECT_EQ(claimImage(), RES("img/new00529.png")) << "tier 3 not reached";
    press("4422-10002-10014");
    // The earlier read emptied the list, so this proves that the press on tier 3 sent nothing.
    EXPECT_TRUE(sentNumbers().empty());
    // A state reply takes the shown tier's bits, not always the claimed image.
    state(0b111, 900, 0b001);
    EXPECT_EQ(claimImage(), RES("img/new00457.png"));
    // Tier 3 is still shown, now with both bits set; the claimed picture wins.
    state(0b111, 900, 0b111);
    EXPECT_EQ(claimImage(), RES("img/new00577.png"));
    press("4422-10002-10014");
    EXPECT_EQ(sentNumbers(), Texts{"1622 u16:5 u32:103 u32:51"}) << "claimed and claimable still sends";
    EXPECT_FALSE(indicatorShown());
}

// The divine jade's award has its tip from client version 340.
using RechargeTiersAtVersion = AtCaseVersion<RechargeTiersTest, VersionGateCase>;
TEST_P(RechargeTiersAtVersion, TheDivineJadeTipFromVersion340) {
    part(6, 1, 1, {{105, 0, 7}});
    press("4422-10002-10013-10018-1");
    // The three conditions join into one value, so at 339 a missing tip gives false and matches
    // the expected false.
    EXPECT_EQ(tip() && tip()->getTipKind() == 105 && tip()->getAmount() == 7u, GetParam().open);
}
INSTANTIATE_TEST_SUITE_P(Versions, RechargeTiersAtVersion,
                         ::testing::Values(VersionGateCase{339, false}, VersionGateCase{340, true}, VersionGateCase{341, true}));

TEST_F(RechargeTiersTest, AwardsShowTwelveWithTheirLabelsAndTips) {
    // Fourteen awards are more than a page shows. Types 105 and 104 in the first two slots test
    // one with a picture and a tip and one with neither.
    std::vector<Award> awards(14, Award{1, 0, 25000});
    awards[0] = {105, 0, 7};
    awards[1] = {104, 0, 8};
    part(6, 1, 1, awards);
    auto slot = [](int k) { return "4422-10002-10013-10018-" + std::to_string(k); };
    ASSERT_TRUE(button(slot(1)));
    EXPECT_EQ(button(slot(1))->getTitleImage(), RES("item/2001017.jp"));
    // 25000 is shortened to 2.5 by recharge_itoa; the label is child 1 of its slot.
    EXPECT_EQ(text(slot(3) + "-1"), "2.5" + L("str0285"));
    EXPECT_EQ(text(slot(12) + "-1"), "2.5" + L("str0285"));
    press(slot(1));
    ASSERT_TRUE(tip());
    EXPECT_EQ(tip()->getTipKind(), 105);
    // The first tip has to go, or the check after the next press would find it still there.
    tip()->removeFromParentAndCleanup(true);
    press(slot(2));
    EXPECT_FALSE(tip());
}

TEST_F(RechargeTiersTest, TheCumulativeWindowShowsAwardsOneToThreeOfTierFour) {
    // An award of type 0 gets its icon through this record: item 7001 leads to icon 5001.
    ItemInfoRecord r;
    r.id = 7001;
    r.icon = 5001;
    host.facility<TableParser>().items().set(r);
    part(4, 3, 1);
    // Tier 4 arrives with the last part and has five awards, of which the offer shows the first
    // three.
    part(6, 1, 4, {{4, 0, 10}, {0, 7001, 1}, {104, 0, 3}, {5, 0, 4}, {9, 0, 5}});
    ASSERT_EQ(stackTags(), (std::vector<int>{4422, 6068}));
    ASSERT_TRUE(button("6068-1-2"));
    EXPECT_EQ(button("6068-1-2")->getTitleImage(), RES("item/2001002.jp"));
    ASSERT_TRUE(button("6068-1-3"));
    EXPECT_EQ(button("6068-1-3")->getTitleImage(), RES("item/5001.jp"));
    ASSERT_TRUE(button("6068-1-4"));
    EXPECT_EQ(button("6068-1-4")->getTitleImage(), "") << "104 has no icon (never the one before)";
    press("6068-1-2");
    ASSERT_TRUE(tip());
    EXPECT_EQ(tip()->getTipKind(), 4);
    EXPECT_EQ(tip()->getAmount(), 10u);
    tip()->removeFromParentAndCleanup(true);
    ZUPay::getSingleton()->clearCalls();
    press("6068-1-5");
    EXPECT_EQ(ZUPay::getSingleton()->calls(), Texts{"ShowPlatformPayWnd"}) << "the recharge entry";
    EXPECT_EQ(stackTags(), (std::vector<int>{4422, 6068})) << "the recharge entry leaves it open";
    // A second complete list builds no second offer; its close uncovers the tiers.
    part(6, 1, 5);
    EXPECT_EQ(stackTags(), (std::vector<int>{4422, 6068}));
    press("6068-1-6");
    EXPECT_EQ(stackTags(), std::vector<int>{4422});
}

TEST_F(RechargeTiersTest, AShortTierFourLeavesItsButtonsEmptyAndInert) {
    // All four tiers have two awards, so tier 4 has no third one for button 4.
    part(6, 4, 1, {{4, 0, 10}, {4, 0, 11}});
    ASSERT_TRUE(button("6068-1-4"));
    EXPECT_EQ(button("6068-1-4")->getTitleImage(), "");
    press("6068-1-4");
    EXPECT_FALSE(tip());
}

TEST_F(RechargeTiersTest, AnEmptyListOpensNothingAndACutPartKeepsTheTiersBefore) {
    part(6, 0);
    EXPECT_TRUE(stackTags().empty());
    // The count says two tiers, but the second ends after its gift type. It is dropped, and the
    // whole first one stays.
    reply(1622, BodyBuilder().u16(4).u8(2).u8(1).u32(101).u32(1000).str("t").u8(0).u8(2).u32(102));
    EXPECT_EQ(tiers().stRecharge.size(), 1u);
    reply(1622, BodyBuilder().u16(3).u32(1).u32(2));  // state cut short
    // The claimed mask is missing, so the claimable 1 isn't stored either.
    EXPECT_EQ(tiers().nData, 0u);
}

// The close and recharge buttons of the reward windows take their own window, also from under a
// window another module pushed over it; the recharge buttons then hand over to the payment.
TEST_F(RechargeTiersTest, CloseAndRechargeTakeTheirOwnWindowFromUnderAWindowOverIt) {
    // The field after lists the stack once the button is pressed, with window 4000 still on it;
    // pays says whether payment must have been called.
    struct Case {
        const char* press;
        std::function<void()> open;
        std::vector<int> after;
        bool pays;
    };
    auto tiersOnly = [this] {
        part(6, 2);
        press("6068-1-6");
    };
    // The event tiers come by message 1625 and use the same window tag 4422, so their buttons have
    // the same paths.
    auto eventTiers = [this] { reply(1625, BodyBuilder().u16(3).u8(1).u32(2).u32(100).u32(0).str("e").u8(0)); };
    auto chargeFirst = [this] {
        run([] { ChargeFirst::showWnd(); });
        sentNumbers();
    };
    const Case cases[] = {
        {"4422-10002-10021", tiersOnly, {4000}, false},
        {"4422-10002-10015", tiersOnly, {4000}, true},
        {"6068-1-6", [this] { part(6, 2); }, {4422, 4000}, false},
        {"6068-7", [this] { part(6, 2); }, {4422, 4000}, false},
        {"4422-10002-10021", eventTiers, {4000}, false},
        {"4422-10002-10015", eventTiers, {4000}, true},
        {"4423-1-10006", chargeFirst, {4000}, false},
        {"4423-1-10013", chargeFirst, {4000}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        c.open();
        pushWindowOf(4000);
        ZUPay::getSingleton()->clearCalls();
        press(c.press);
        EXPECT_EQ(stackTags(), c.after);
        EXPECT_EQ(ZUPay::getSingleton()->calls(), c.pays ? Texts{"ShowPlatformPayWnd"} : Texts{});
        run([] { removeAllWindwoController(); });
        sentNumbers();
    }
}

// Tiers kept from a list that ended under the event tiers' window are dropped when the next begins.
TEST_F(RechargeTiersTest, AListKeptUnderTheEventWindowIsDroppedWhenTheNextBegins) {
    // The event window takes tag 4422 first, which keeps the recharge tiers from opening theirs.
    reply(1625, BodyBuilder().u16(3).u8(1).u32(2).u32(100).u32(0).str("e").u8(0));
    ASSERT_EQ(stackTags(), std::vector<int>{4422});
    state(1, 0, 0);
    EXPECT_EQ(node("4422-10002-10014"), nullptr) << "the event window has no claim button";
    // The five tiers stay for the offer to read, and the list is marked stale.
    part(6, 5);
    EXPECT_EQ(stackTags(), (std::vector<int>{4422, 6068})) << "only the offer opens";
    EXPECT_EQ(tiers().stRecharge.size(), 5u);
    press("6068-7");
    press("4422-10002-10021");
    part(6, 2, 1);
    // Two and not seven: the first part of the new list dropped the five kept ones.
    EXPECT_EQ(tiers().stRecharge.size(), 2u);
    ASSERT_TRUE(ZUTypeCast::as<ZUPageScrollBox>(node("4422-10002-10013")));
    EXPECT_EQ(ZUTypeCast::as<ZUPageScrollBox>(node("4422-10002-10013"))->getPageCount(), 2);
}

}  // namespace
