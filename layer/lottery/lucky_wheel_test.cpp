// The clearance lucky wheel: its shuffle, the start byte, the spin on the fake clock and its stops.
#include "layer/lottery/lucky_wheel.h"

#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/lottery/lottery.h"
#include "tests/support/harness.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Drives the module through server replies and button presses on a fake clock, and reads its
// public fields where the window alone doesn't show the state.
class LuckyWheelTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "ItemImages", "Clearance_reward",
                     "LuckyWheel"});
    }
    // Builds reply 3 with prize ids from 101 up. Prize 1 has type 1 and a fixed picture; the
    // others have types above the signed 32-bit range, which nItemType must hold unsigned.
    static BodyBuilder record(uint32_t times, int prizes) {
        BodyBuilder b;
        b.u16(3).u16(times).u32(0).u32(0).u8(static_cast<uint32_t>(prizes));
        for (int i = 1; i <= prizes; ++i)
            b.u32(100 + i).str("Prize" + std::to_string(i)).u32(1).u32(i == 1 ? 1 : 3900000000u + i).u32(2000 + i).u32(0).str("About " + std::to_string(i));
        return b;
    }
    // Builds reply 4. An empty award adds no string at all, so the message ends after the cost.
    static BodyBuilder result(int32_t id, const std::string& award = "You won") {
        BodyBuilder b;
        b.u16(4).u32(static_cast<uint32_t>(id)).u16(0).u32(0).u32(0);
        if (!award.empty()) b.str(award);
        return b;
    }
    LuckyWheelModule& wheel() { return *layerModule<LuckyWheelModule>(); }
    std::vector<int> order() {
        std::vector<int> ids;
        for (const auto& p : wheel().m_wheelItemInfo->prizes) ids.push_back(p.nId);
        return ids;
    }
    // Ticks until the step timer stops (at most 30 s).
    void runOut() {
        for (int i = 0; i < 300 && wheel().m_spin.running(); ++i) tick(0.1);
    }
    // Gives the lit slot, 0 when none is lit and -1 when several are, so an expected slot number
    // also proves that the earlier highlights went out.
    int shown() {
        int found = 0;
        for (int k = 1; k <= 8; ++k)
            if (NodePtr n = node("5940-1-" + std::to_string(10 + k)); n && n->isShownOnScreen()) found = found ? -1 : k;
        return found;
    }
};

TEST_F(LuckyWheelTest, TheShuffleIsAPermutationThatRepeatsWithinASecond) {
    reply(_MSG_COPYAWARD, record(5, 8));
    ASSERT_TRUE(node("5940-1-1"));
    const std::vector<int> first = order();
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{101, 102, 103, 104, 105, 106, 107, 108}));
    // Half a second keeps the clock in the same whole second, and therefore the shuffle's seed
    // unchanged.
    tick(0.5);
    reply(_MSG_COPYAWARD, record(5, 8));
    EXPECT_EQ(order(), first) << "the same second, the same order";
    EXPECT_EQ(stackTags(), std::vector<int>{5940}) << "no second window";
}

TEST_F(LuckyWheelTest, TheStartByteFollowsTheRecordsTimes) {
    for (auto [times, byte] : {std::pair{1000u, "0"}, std::pair{999u, "1"}}) {
        reply(_MSG_COPYAWARD, record(times, 8));
        press("5940-1-20");
        EXPECT_EQ(takeSentNumbers(), Texts{std::string("1182 u16:4 u8:") + byte});
        EXPECT_FALSE(indicatorShown());
        // Closing makes the next record open a new window instead of refilling this one.
        press("5940-2");
    }
}

TEST_F(LuckyWheelTest, ASpinStopsOnTheWonSlotOnceWithItsAward) {
    reply(_MSG_COPYAWARD, record(5, 8));
    takeSentNumbers();
    // The id is taken after the shuffle, since the prize that lands in slot 6 depends on the seed.
    const int won = wheel().m_wheelItemInfo->prizes[5].nId;  // slot 6
    reply(_MSG_COPYAWARD, result(won));
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("5940-1-20")));
    EXPECT_FALSE(ZUTypeCast::as<ZUButton>(node("5940-1-20"))->getIsTouchEnabled());
    // The spin clock starts at 0.1, so 38 ticks bring it to 3.9, still fast; the next tick reaches
    // 4.0 and sets the slow gap.
    tick(3.8);
    EXPECT_DOUBLE_EQ(wheel().m_spinGapTime, 0.1) << "fast until the clock reaches 4";
    tick(0.1);
    EXPECT_DOUBLE_EQ(wheel().m_spinGapTime, 0.3);
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("5940-1-20")));
    EXPECT_FALSE(ZUTypeCast::as<ZUButton>(node("5940-1-20"))->getIsTouchEnabled()) << "still turning: start stays off";
    runOut();
    EXPECT_EQ(shown(), 6);
    EXPECT_EQ(takeSentNumbers(), Texts{"1182 u16:5"}) << "one end message";
    EXPECT_EQ(text("888889"), "You won");
    ASSERT_TRUE(ZUTypeCast::as<ZUButton>(node("5940-1-20")));
    EXPECT_TRUE(ZUTypeCast::as<ZUButton>(node("5940-1-20"))->getIsTouchEnabled());
}

// Covers both ways of missing: empty slots at the end of a short list, and a full wheel without
// the id. The result does carry an award text, so the missing dialog shows that the stop withheld
// it.
TEST_F(LuckyWheelTest, FewerPrizesOrAnUnknownIdStopAfterOneSlowTurnWithoutAward) {
    for (int prizes : {5, 8}) {
        SCOPED_TRACE(prizes);
        reply(_MSG_COPYAWARD, record(5, prizes));
        takeSentNumbers();
        reply(_MSG_COPYAWARD, result(999));
        runOut();
        EXPECT_FALSE(wheel().m_spin.running());
        EXPECT_EQ(takeSentNumbers(), Texts{"1182 u16:5"});
        EXPECT_FALSE(node("888889"));
        press("5940-2");
    }
}

TEST_F(LuckyWheelTest, ACloseMidSpinSendsNothingAndALateResultIsIgnored) {
    reply(_MSG_COPYAWARD, record(5, 8));
    takeSentNumbers();
    // Counted with the wheel open but still, so the later comparisons measure the spin's timer
    // alone.
    const size_t idle = host.scheduler().entryCount();
    reply(_MSG_COPYAWARD, result(101));
    tick(1.0);
    ASSERT_EQ(host.scheduler().entryCount(), idle + 1) << "the spin's one entry";
    press("5940-2");
    EXPECT_FALSE(node("5940"));
    EXPECT_EQ(host.scheduler().entryCount(), idle) << "gone with the window";
    EXPECT_FALSE(wheel().m_spin.running());
    tick(10);
    EXPECT_TRUE(takeSentNumbers().empty());
    EXPECT_FALSE(node("888889"));
    reply(_MSG_COPYAWARD, result(101));
    EXPECT_FALSE(wheel().m_spin.running()) << "no wheel: nothing turns";
    // The count promises two prizes but the data ends after the first id, so the whole record is
    // refused.
    reply(_MSG_COPYAWARD, BodyBuilder().u16(3).u16(5).u32(0).u32(0).u8(2).u32(1));
    EXPECT_FALSE(node("5940")) << "a cut record opens nothing";
}

TEST_F(LuckyWheelTest, TheWheelTakesTheAssistantAndTheGuildWindowAwayAndStandsFrameless) {
    // 4242 stands for an unrelated window, which must survive both the opening and the closing of
    // the wheel.
    for (int tag : {5201, 8012, 4242}) pushWindowOf(tag);
    reply(_MSG_COPYAWARD, record(5, 8));
    EXPECT_EQ(stackTags(), (std::vector<int>{4242, 5940}));
    auto wnd = ZUTypeCast::as<ZUWindow>(node("5940"));
    ASSERT_TRUE(wnd);
    EXPECT_FALSE(wnd->getFrameVisibled());
    EXPECT_FALSE(wnd->getCloseButtonVisibled());
    EXPECT_EQ(text("5940-1-20"), "str5092");
    press("5940-1-20");
    EXPECT_EQ(takeSentNumbers(), Texts{"1182 u16:4 u8:1"});
    press("5940-2");
    EXPECT_EQ(stackTags(), std::vector<int>{4242});
}

TEST_F(LuckyWheelTest, HighlightsTurnAndPrizesTellTheirDescription) {
    reply(_MSG_COPYAWARD, record(5, 8));
    for (int k = 1; k <= 8; ++k) {
        auto light = ZUTypeCast::as<ZUImage>(node("5940-1-" + std::to_string(10 + k)));
        ASSERT_TRUE(light);
        EXPECT_FALSE(light->isShownOnScreen());
        // Integer division pairs the slots: 1 and 2 give 0, 3 and 4 give 1, and so on. The
        // expected numbers are the transform values in the order of the module's table.
        EXPECT_EQ(light->getTransform(), (k - 1) / 2 == 0 ? 0 : (k - 1) / 2 == 1 ? 5 : (k - 1) / 2 == 2 ? 3 : 6);
    }
    // Presses the button in slot 1. Every prize in the record has a description, so the tip
    // appears whichever prize the shuffle put there.
    press("5940-1-1");
    EXPECT_TRUE(node("888888")) << "the prize's tip";
}

}  // namespace
