/*
 * Plays the server's side of the daily sign-in: the tests feed list parts and award replies, press
 * the window's buttons, and compare the requests sent, the messages shown and the children of the
 * gift buttons. The window opens only when a part with sub-action 12 arrives, so each test sends
 * one before it presses anything. Gift buttons are addressed by tag, 101 for the first gift
 * received.
 */
#include "host/kit/widgets.h"
#include "layer/framework/game_values.h"
#include "layer/gift/gift.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// The fields stand in wire order: the state (0 not reached, 1 claimable, 2 claimed), the days
// needed and the type sent in a claim.
struct Gift {
    uint32_t flag, days, type;
};

class DailySignIn : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "ChargeFirst", "TurnTable",
                     "DailyAttend", "NewDailyAttend"});
        for (const char* p : {"qiandao/new00751.png", "img/new00444.png", "img/new00530.png", "qiandao/new00785.jpg"})
            host.resources().addVirtualFile(p);
        // Drops whatever loading the modules may have sent, so the tests see only their own
        // requests.
        takeSent();
    }
    // A list part: 11 (a part) or 12 (the last), each gift with one award row.
    void part(uint32_t sub, uint32_t canSign, uint32_t days, const std::vector<Gift>& gifts) {
        BodyBuilder b;
        b.u16(sub).u8(canSign).u32(days).u8(static_cast<uint32_t>(gifts.size()));
        // The 1 after the type is the number of award rows; the u16 and the two u32 after it form
        // that single row.
        for (const Gift& g : gifts) b.u8(g.flag).u32(g.days).u32(g.type).u8(1).u16(1).u32(3900000001).u32(5);
        reply(1622, b);
    }
    // Child 997 is the badge with the days, 998 the claimed mark and 999 the glow. A missing
    // button and a missing child both give null.
    NodePtr gift(int tag, int child) {
        auto b = node("4440-1-2-" + std::to_string(tag));
        return b ? b->getChildByTag(child) : nullptr;
    }
    Texts pressSends(const std::string& path) {
        press(path);
        return sentNumbers();
    }
};

TEST_F(DailySignIn, TheEntryAsksElevenAndTheLastPartOpensWithGiftsInArrivalOrder) {
    run([] { DailyAttend_sendData(); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:11"});
    EXPECT_TRUE(indicatorShown());
    // The three parts bring 3, 3 and 1 gifts, just enough for the seven buttons. Their day counts
    // differ so that the label shows which part won.
    part(11, 0, 1, {{0, 1, 501}, {0, 2, 502}, {0, 3, 503}});
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "a part under 11 opens nothing";
    part(11, 0, 2, {{0, 4, 504}, {0, 5, 505}, {0, 9, 506}});
    part(12, 1, 3, {{1, 10, 507}});
    ASSERT_EQ(stackTags(), std::vector<int>{4440});
    EXPECT_EQ(text("4440-1-2-3-6"), "Days signed: 3");
    // A gift not yet reached sends its number of days: 1 for the first, and 9 for the sixth rather
    // than its type 506.
    EXPECT_EQ(pressSends("4440-1-2-101"), Texts{"1622 u16:28 u32:1"});
    EXPECT_EQ(pressSends("4440-1-2-106"), Texts{"1622 u16:28 u32:9"});
    EXPECT_EQ(pressSends("4440-1-2-107"), Texts{"1622 u16:13 u32:507"}) << "claimable: the last part's one gift";
    // One-digit days sit at 8, two digits at 20.
    auto nine = gift(106, 997), ten = gift(107, 997);
    ASSERT_TRUE(nine && ten);
    ASSERT_TRUE(nine->getChildByTag(1));
    EXPECT_DOUBLE_EQ(nine->getChildByTag(1)->getPosition().x, AUTO_POS(8, 0).x);
    ASSERT_TRUE(ten->getChildByTag(1));
    EXPECT_DOUBLE_EQ(ten->getChildByTag(1)->getPosition().x, AUTO_POS(20, 0).x);
    ASSERT_TRUE(node("4440-1-2-103-60"));
    EXPECT_DOUBLE_EQ(node("4440-1-2-103-60")->getScaleX(), 0.7);
}

TEST_F(DailySignIn, SigningInLightsOnlyTheFirstGiftOfTheNewCount) {
    // Two gifts need 3 days and the count starts at 2, so one sign-in reaches both at once.
    part(12, 1, 2, {{2, 1, 501}, {0, 3, 502}, {0, 3, 503}, {0, 5, 504}, {0, 6, 505}});
    EXPECT_EQ(pressSends("4440-1-2-3-4"), Texts{"1622 u16:14"});
    EXPECT_TRUE(gift(101, 998)) << "claimed gift is marked";
    press("4440-1-2-101");
    EXPECT_EQ(takeMessages(), Texts{L("str3140")});
    EXPECT_EQ(tryPress("4440-1-2-106").empty(), true);
    EXPECT_EQ(sentNumbers(), Texts{}) << "a button without a gift does nothing";

    // A complete award reply: the day count rises to 3 although the body carries none.
    reply(1622, BodyBuilder().u16(16).u8(1).u32(3900000001).u32(5));
    EXPECT_EQ(text("4440-1-2-3-6"), "Days signed: 3");
    EXPECT_EQ(pressSends("4440-1-2-3-4"), Texts{});
    EXPECT_EQ(takeMessages(), Texts{L("str3139")});
    EXPECT_EQ(pressSends("4440-1-2-102"), Texts{"1622 u16:13 u32:502"});
    // This press asks about a gift and claims nothing, so the claim of 102 stays the remembered
    // one, and the reply below must mark 102.
    EXPECT_EQ(pressSends("4440-1-2-103"), Texts{"1622 u16:28 u32:3"}) << "the second of the same count stays";

    // The claim reply marks the claimed gift.
    reply(1622, BodyBuilder().u16(13));
    EXPECT_FALSE(gift(102, 999));
    EXPECT_TRUE(gift(102, 998));
    press("4440-1-2-102");
    EXPECT_EQ(takeMessages(), Texts{L("str3140")});
}

TEST_F(DailySignIn, CannotSignSendsNothingAndShortRepliesChangeNothing) {
    part(12, 0, 4, {{0, 5, 501}});
    EXPECT_EQ(pressSends("4440-1-2-3-4"), Texts{});
    EXPECT_EQ(takeMessages(), Texts{L("str3139")});
    // The amount is missing, so the day must not be counted.
    reply(1622, BodyBuilder().u16(16).u8(1).u32(3900000001));  // cut short
    EXPECT_EQ(text("4440-1-2-3-6"), "Days signed: 4");
    // Announces two gifts but carries only one, complete with zero rows. Neither that gift nor the
    // day count 7 may be taken over.
    reply(1622, BodyBuilder().u16(12).u8(1).u32(7).u8(2).u8(0).u32(8).u32(508).u8(0));  // the second gift missing
    EXPECT_EQ(text("4440-1-2-3-6"), "Days signed: 4");
    EXPECT_FALSE(gift(102, 997)) << "a cut part adds no gift";
}

TEST_F(DailySignIn, ClosingForgetsTheListAndAPendingClaim) {
    part(12, 0, 1, {{1, 1, 501}, {0, 2, 502}});
    // This claim gets no reply before the window closes. The reply sent after the new list must
    // not mark the new first gift, which has the same position as the old one.
    EXPECT_EQ(pressSends("4440-1-2-101"), Texts{"1622 u16:13 u32:501"});
    press("4440-1-16");
    EXPECT_EQ(stackTags(), std::vector<int>{});
    part(12, 0, 1, {{1, 1, 601}});
    reply(1622, BodyBuilder().u16(13));
    EXPECT_FALSE(gift(101, 998)) << "the claim sent before the close is forgotten";
    // Still claimable, and with the new list's type 601 instead of 501.
    EXPECT_EQ(pressSends("4440-1-2-101"), Texts{"1622 u16:13 u32:601"});
    EXPECT_FALSE(gift(102, 997)) << "only the new list's gifts";
}

}  // namespace
