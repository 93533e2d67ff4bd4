// The thirty-day revel turntable, the wing gift's entries and the sign-in request with its list.
#include "layer/lottery/revel.h"
#include "layer/lottery/sign_in.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/sys/text.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/lottery/lottery.h"
#include "layer/wing/wing.h"
#include "tests/support/harness.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// One dial slot in wire order: 16-bit award type, 32-bit item type, 32-bit count, so a record
// takes 10 bytes.
struct Prize {
    uint32_t award, type, num;
};

// The fixture plays the server: a test presses or calls something, compares what was sent, then
// feeds a reply built by hand and looks at the window and the module's fields.
class RevelTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "ChargeFirst", "GiveWing",
                     "WingAndRevel", "TurnTable"});
        // The dial and item pictures must exist as files; item/900.jp belongs to the icon 900 of
        // the item record below.
        for (const char* p : {"qiandao/new00748.pn", "qiandao/new00747.pn", "qiandao/new00752.pn", "img/new00002.pn",
                              "img/new00003.pn", "item/2001001.jp", "item/900.jp"})
            host.resources().addVirtualFile(p);
        ItemInfoRecord r;
        r.id = 3900000200;
        r.name = "Sword";
        r.icon = 900;
        TableParser::getSingleton()->items().set(r);
        // Only these three formats get a text. Other strings show their own key, which is why the
        // tests expect words such as str20013.
        host.text().set("str20015", "%d draws");
        host.text().set("str20017", "%d days");
        host.text().set("str20032", "%s, %d left");
    }
    // Slots 1 to 8 in order. Slot 2 is the 50000 money that the draw tests win; slots 1 and 5 hold
    // the same item and differ only in count.
    static std::vector<Prize> ring() {
        return {{0, 3900000200, 3}, {1, 1, 50000}, {4, 4, 100}, {5, 5, 10}, {0, 3900000200, 1}, {9, 9, 5}, {101, 101, 7}, {7, 7, 2}};
    }
    // Builds a list part for subaction 20 or 21. The count byte is taken from the prizes, so it
    // agrees with the records; the tests for cut parts therefore write their bodies by hand.
    static BodyBuilder list(uint32_t sub, uint32_t collectable, uint32_t draws, uint32_t days, const std::vector<Prize>& prizes) {
        BodyBuilder b;
        b.u16(sub).u8(collectable).u32(draws).u32(days).u8(static_cast<uint32_t>(prizes.size()));
        for (const Prize& p : prizes) b.u16(p.award).u32(p.type).u32(p.num);
        return b;
    }
    // Goes through the whole exchange: request, an empty part 20, then part 21 with all eight
    // prizes, which opens the window. The sent request is dropped at the end so that a test sees
    // only its own.
    void open(uint32_t days = 30, uint32_t draws = 3, uint32_t collectable = 0) {
        run([] { WingAndRevel_Open30RevelDayWnd(); });
        reply(_MSG_GIFTINFO, list(20, collectable, draws, days, {}));
        reply(_MSG_GIFTINFO, list(21, collectable, draws, days, ring()));
        takeSentNumbers();
    }
    WingAndRevelModule& revel() { return *layerModule<WingAndRevelModule>(); }
    // Calls the speed step directly, without waiting for the timer, and notes the speed after each
    // call.
    std::vector<double> updates(int n) {
        std::vector<double> out;
        for (int i = 0; i < n; ++i) {
            run([this] { revel().UpdateSpeed(); });
            out.push_back(revel().m_fSpeed);
        }
        return out;
    }
    // The number of the slot that wears the highlight picture, or 0 when none does.
    int lit() {
        for (int k = 1; k <= 8; ++k) {
            auto b = ZUTypeCast::as<ZUButton>(node("9103-100-" + std::to_string(k)));
            if (b && b->getBackgroundImage() == RES("img/new00003.pn")) return k;
        }
        return 0;
    }
};

void expectSpeeds(const std::vector<double>& got, const std::vector<double>& want) {
    // Stops this helper on unequal lengths, so the loop cannot index past the shorter list.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << "update " << i + 1;
}

TEST_F(RevelTest, SpeedsFromRestAndAfterATap) {
    open();
    revel().m_nState = WingAndRevelModule::Accelerate;
    // The speed starts at 0.4, gains 0.2 up to 0.8, then 0.1, then 0.01 per update. At 0.99 it
    // stays, and the fourteenth update leaves the wheel in Steady.
    expectSpeeds(updates(14), {0.4, 0.6, 0.8, 0.9, 0.91, 0.92, 0.93, 0.94, 0.95, 0.96, 0.97, 0.98, 0.99, 0.99});
    EXPECT_EQ(revel().m_nState, WingAndRevelModule::Steady);
    revel().m_nState = WingAndRevelModule::Decelerate;
    // From 0.99 the wheel loses 0.02 per update down to 0.91, goes to 0.89999, then loses 0.3 at a
    // time. The last step would give -0.00001, and 0 is expected instead.
    expectSpeeds(updates(8), {0.97, 0.95, 0.93, 0.91, 0.89999, 0.59999, 0.29999, 0});
}

TEST_F(RevelTest, DayCountsLockAndUnlockTheWheel) {
    open(29, 3, 1);
    EXPECT_TRUE(node("9103-101")) << "tickets are still collected";
    EXPECT_EQ(text("9103-101"), "str20013") << "the ticket button's title";
    EXPECT_EQ(text("9103-102"), "str20003") << "the rules button's title";
    // Day 29 of 30 leaves 30 - 29 = 1 day.
    EXPECT_NE(dump().find("1 days"), std::string::npos);
    auto start = ZUTypeCast::as<ZUButton>(node("9103-100-33"));
    ASSERT_TRUE(start);
    EXPECT_FALSE(start->hasClickHandler()) << "locked";
    press("9103-101");
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:19"});
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("9103-101")));
    // Between the press and the reply the button is already of another type.
    EXPECT_EQ(ZUTypeCast::as<ZUButton>(node("9103-101"))->getButtonType(), 3);
    reply(_MSG_GIFTINFO, BodyBuilder().u16(19));
    EXPECT_EQ(text("9103-101"), L("str0344")) << "collected";
    // The reply carries no number, so the new draw is added locally: 3 + 1 = 4.
    EXPECT_EQ(text("9103-51-11"), "4 draws");
    press("9103-104");
    EXPECT_FALSE(node("9103"));

    open(30, 3, 1);
    EXPECT_FALSE(node("9103-101")) << "no ticket button from day 30";
    // The fallback is true so that an unset flag fails too: the flag must be set, and to false.
    EXPECT_FALSE(revel().m_bEnableClick.value_or(true)) << "the collectable byte is ignored";
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("9103-100-33")));
    EXPECT_TRUE(ZUTypeCast::as<ZUButton>(node("9103-100-33"))->hasClickHandler());
    // Slot 2 holds 50000, shown in ten-thousands: 5 and the unit's string.
    EXPECT_EQ(text("9103-100-2-101"), "5str0285");
}

TEST_F(RevelTest, ASecondListReplacesTheFirst) {
    open();
    EXPECT_EQ(revel().m_stAwardItem.size(), 8u);
    run([] { WingAndRevel_Open30RevelDayWnd(); });
    // This time the prizes come in part 20 and the last part is empty. Had the new list been
    // appended to the old one, 8 + 8 = 16 entries would stand here.
    reply(_MSG_GIFTINFO, list(20, 0, 3, 30, ring()));
    reply(_MSG_GIFTINFO, list(21, 0, 3, 30, {}));
    EXPECT_EQ(revel().m_stAwardItem.size(), 8u);
    press("9103-104");
    // The count byte promises two records of 10 bytes, but only 6 bytes of the first one follow.
    reply(_MSG_GIFTINFO, BodyBuilder().u16(21).u8(0).u32(3).u32(30).u8(2).u16(0).u32(3900000200));
    EXPECT_FALSE(node("9103")) << "a cut last part opens nothing";
}

TEST_F(RevelTest, ADrawTurnsStopsOnATapAndAnnouncesThePrize) {
    open();
    press("9103-100-33");
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:22"});
    ASSERT_TRUE(node("9103-100-100"));
    EXPECT_TRUE(node("9103-100-100")->isShownOnScreen()) << "the stop overlay";
    // The reply's item type is 0 while slot 2 holds type 1, so money finds its slot by award type
    // 1, not by item type.
    reply(_MSG_GIFTINFO, BodyBuilder().u16(22).u8(1).u32(0).u32(50000));  // money 50000: slot 2
    // The reply names no remaining draws either: 3 - 1 = 2.
    EXPECT_EQ(revel().m_nLeftDrawTimes, 2);
    EXPECT_NEAR(revel().m_fSpeed, 0.4, 1e-9);
    tick(0.6);
    EXPECT_EQ(lit(), 1) << "the first step after 0.6 s";
    press("9103-100-100");  // tapped at speed 0.4: stops at the prize slot
    // The bound of 100 ticks, 10 seconds, turns a wheel that never stops into a failed check below
    // instead of an endless loop.
    for (int i = 0; i < 100 && revel().m_drawAction.running(); ++i) tick(0.1);
    EXPECT_EQ(lit(), 2);
    // str20032 joins the prize text and the draws left. The 50000 follows a *4 mark, hence the run
    // 450000.
    EXPECT_EQ(takeMessages(), Texts{"*6str6157*450000*0, 2 left"});
}

TEST_F(RevelTest, APrizeOnNoSlotStopsAfterOneMoreTurnAndALatePrizeStartsNothing) {
    open();
    press("9103-100-33");
    // An item that no slot of the ring holds, so the wheel has no slot to aim for and must end by
    // its own step count.
    reply(_MSG_GIFTINFO, BodyBuilder().u16(22).u8(0).u32(3999999999u).u32(1));
    press("9103-100-100");
    for (int i = 0; i < 200 && revel().m_drawAction.running(); ++i) tick(0.1);
    EXPECT_FALSE(revel().m_drawAction.running()) << "the wheel stands";
    EXPECT_TRUE(takeMessages().empty()) << "no announcement";
    press("9103-104");
    EXPECT_FALSE(node("9103"));
    // The window is gone by now, so this otherwise valid prize must not start the timer.
    reply(_MSG_GIFTINFO, BodyBuilder().u16(22).u8(1).u32(0).u32(50000));
    EXPECT_FALSE(revel().m_drawAction.running());
}

TEST_F(RevelTest, AClosePressDuringASpinAsksAndTheWheelWaitsForTheAnswer) {
    open();
    // Counted with the window open but before the draw, so the difference later is the spin's
    // timer alone.
    const size_t idle = host.scheduler().entryCount();
    press("9103-100-33");
    reply(_MSG_GIFTINFO, BodyBuilder().u16(22).u8(1).u32(0).u32(50000));
    // Lets the spin get under way before the close button is pressed.
    tick(2.1);
    ASSERT_EQ(host.scheduler().entryCount(), idle + 1) << "the step timer";
    press("9103-104");
    EXPECT_EQ(text("888889"), "str20018");
    const double speed = revel().m_fSpeed;
    const int before = lit();
    tick(3.0);
    // The highlight goes round eight slots, so this holds only while the steps made in 3 seconds
    // are no multiple of 8. Keep that in mind when changing the tick or the speeds.
    EXPECT_NE(lit(), before) << "the wheel goes on stepping";
    EXPECT_DOUBLE_EQ(revel().m_fSpeed, speed) << "but its speed waits for the answer";
    // Button 0 of the dialog is no, button 1 yes.
    press("888889-0");
    EXPECT_TRUE(node("9103")) << "no: the window stays";
    press("9103-104");
    press("888889-1");
    EXPECT_FALSE(node("9103"));
    // The draw was already answered, so leaving early skips the remaining turn but not the
    // announcement.
    EXPECT_EQ(takeMessages(), Texts{"*6str6157*450000*0, 2 left"}) << "yes: the prize is announced";
    EXPECT_EQ(host.scheduler().entryCount(), idle) << "and the timer is gone";
}

TEST_F(RevelTest, TheWingGiftsTwoRequestsAndItsVipRule) {
    run([] { WingAndRevel_Open24HourToGiveWingWnd(); });
    run([] { WingAndRevel_Open24HourToGiveWingWnd(); });
    // The second call sends again: an unanswered request does not hold back the next one.
    EXPECT_EQ(takeSentNumbers(), (Texts{"1006 u16:1001 u16:221", "1006 u16:1001 u16:221"}));
    EXPECT_EQ(GiveWing::timeLeft(), 1) << "built for a hero without VIP";
    reply(_MSG_GIFTINFO, BodyBuilder().u16(23));
    EXPECT_EQ(GiveWing::timeLeft(), 1) << "no VIP level: unchanged";
    host.hero().setVipLev(1);
    // Unlike the reply before, this one carries a level byte and meets a hero whose VIP level is
    // 1.
    reply(_MSG_GIFTINFO, BodyBuilder().u16(23).u8(7));
    EXPECT_EQ(GiveWing::timeLeft(), 0);
}

TEST_F(RevelTest, SignInAndTheRandomGiftList) {
    run([] { TurnTable_sendData(); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1622 u16:14"});
    EXPECT_TRUE(indicatorShown());
    auto& signIn = *layerModule<TurnTableModule>();
    // Two records in a part 14. It does not end the list, so what follows is appended.
    reply(_MSG_GIFTINFO, BodyBuilder().u16(14).u8(2).u16(0).u32(3900000200).u32(1).u16(1).u32(1).u32(500));
    reply(_MSG_GIFTINFO, BodyBuilder().u16(14).u8(0));
    EXPECT_EQ(signIn.m_stInfo.size(), 2u) << "a count of 0 changes nothing";
    // Part 15 brings the third record and marks the list as complete: 2 + 1 = 3.
    reply(_MSG_GIFTINFO, BodyBuilder().u16(15).u8(1).u16(0).u32(3900000200).u32(2));
    EXPECT_EQ(signIn.m_stInfo.size(), 3u);
    reply(_MSG_GIFTINFO, BodyBuilder().u16(14).u8(1).u16(0).u32(3900000200).u32(3));
    EXPECT_EQ(signIn.m_stInfo.size(), 1u) << "a new list starts empty";
    // Two records are announced and not even one is whole. The part is dropped entirely, so the
    // single entry from before stays.
    reply(_MSG_GIFTINFO, BodyBuilder().u16(14).u8(2).u16(0).u32(3900000200));
    EXPECT_EQ(signIn.m_stInfo.size(), 1u) << "a cut part adds nothing";
}

}  // namespace
