/*
 * Drives the seven-day gift window through the layer harness and checks what a player would see. A
 * test sets the day index and claim bits on the hero and opens the window, or feeds a reply that
 * brings both. It then reads the button, glow and marks back from the node tree by tag path, and
 * the selected day from the module. Closing the window resets that day to 1, which several tests
 * use as the sign that the release ran.
 */
#include "host/game/state.h"
#include "host/kit/item_tip.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/routing.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/gift/gift.h"
#include "layer/gift/seven_day.h"
#include "tests/support/harness.h"
#include "tests/support/case_version.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class SevenDay : public LayerTest {
protected:
    // Virtual and read inside SetUp, so a derived fixture can choose another version before the
    // modules load.
    virtual int clientVersion() const { return 400; }
    void SetUp() override {
        // The version is stored with 175 added, so 400 becomes 575. The version tests depend on
        // this offset.
        host.settings().loadAni = clientVersion() + 175;
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "newsevenday"});
        // Registered before a window is built, so that the button images, the claimed mark and the
        // glow animation the checks look for can be found.
        for (const char* p : {"img/new00127.png", "img/new00128.png", "img/new00135.png", "img/new00002.png",
                              "2.0/7days/new00928.png", "ani/lookface/1018"})
            host.resources().addVirtualFile(p);
    }
    void state(uint8_t index, uint8_t flags) {
        host.hero().setSevenDayGiftDayIndex(index);
        host.hero().setSevenDayGiftFlag(flags);
    }
    newsevenday& gift() { return *layerModule<newsevenday>(); }
    std::string claimImage() {
        auto b = ZUTypeCast::as<ZUButton>(node("12006-2-9"));
        return b ? b->getBackgroundImage() : "";
    }
    // A missing button reads as false, just like a disabled one, so the tests check the button's
    // image as well.
    bool claimLive() {
        auto b = ZUTypeCast::as<ZUButton>(node("12006-2-9"));
        return b && b->getIsTouchEnabled();
    }
    // The marks carry no tag, so they are recognised by their picture among the panel's direct
    // children. The total alone can't tell two marks on one tab from one mark on each of two tabs;
    // marksByTab can.
    size_t marks() {
        size_t n = 0;
        if (NodePtr panel = node("12006-2"))
            for (const NodePtr& c : panel->getChildren())
                if (auto image = ZUTypeCast::as<ZUImage>(c); image && image->getFile() == RES("2.0/7days/new00928.png")) ++n;
        return n;
    }
    bool glow() { return node("12006-2-1015") != nullptr; }
    // The claimed marks on each tab that bears any, left to right (the marks of a tab stand at one
    // point).
    std::vector<size_t> marksByTab() {
        // The ordered map gives the left to right order, and marks stacked on one tab share the
        // same x and so the same key. Two marks on day 1 and one on day 2 come out as {2, 1}.
        std::map<double, size_t> byX;
        if (NodePtr panel = node("12006-2"))
            for (const NodePtr& c : panel->getChildren())
                if (auto image = ZUTypeCast::as<ZUImage>(c); image && image->getFile() == RES("2.0/7days/new00928.png"))
                    ++byX[image->getPosition().x];
        std::vector<size_t> out;
        for (const auto& [x, n] : byX) out.push_back(n);
        return out;
    }
};

// Index 3 with bits 0b011 selects day 3, which can be claimed and glows, while days 1 and 2 carry
// marks. Index 9 lies past the seven days: nothing glows and day 1 is selected, claimable only
// while its bit is clear. Index 0 also selects day 1, but with a button that can't be pressed.
TEST_F(SevenDay, DaysAndFlagsAsTheHeroHoldsThem) {
    struct Case {
        uint8_t index, flags;
        int day;
        const char* image;
        bool live, glow;
        size_t marks;
    } cases[] = {
        {0, 0, 1, "img/new00128.png", false, false, 0},
        {3, 0b011, 3, "img/new00127.png", true, true, 2},
        {9, 0b0000001, 1, "img/new00135.png", false, false, 1},
        {9, 0, 1, "img/new00127.png", true, false, 0},
    };
    for (const Case& c : cases) {
        // The last two cases share index 9, so the trace alone doesn't tell them apart; the flags
        // do.
        SCOPED_TRACE(int{c.index});
        state(c.index, c.flags);
        run([] { newsevenday_init(); });
        ASSERT_EQ(stackTags(), std::vector<int>{12006});
        EXPECT_EQ(gift().m_time_count, c.day);
        EXPECT_EQ(claimImage(), RES(c.image));
        EXPECT_EQ(claimLive(), c.live);
        EXPECT_EQ(glow(), c.glow);
        EXPECT_EQ(marks(), c.marks);
        // Closing inside the loop gives each case a newly built window, so marks from the case
        // before can't be counted again.
        run([] { REMOVE_CTRL_BY_TAG(12006); });
        EXPECT_EQ(gift().m_time_count, 1) << "the close starts over";
    }
}

TEST_F(SevenDay, ClaimingTodayShowsTheNextDayNotYetOpen) {
    // Days 1 and 2 are claimed and day 3 is today, so the press below must ask for day 3.
    state(3, 0b011);
    run([] { newsevenday_init(); });
    run([] { newsevenday_init(); });
    EXPECT_EQ(stackTags(), std::vector<int>{12006}) << "a second opening refills the one window";
    press("12006-2-9");
    EXPECT_EQ(takeSentNumbers(), Texts{"1006 u16:94 u8:3"});
    EXPECT_TRUE(indicatorShown());
    // The index stays 3 while bit 2 is added, so the next unclaimed day is 4. That day isn't open
    // yet, hence the other button image and no glow.
    subMessage(LuaData_USERINFO_SEVEN_GIFT, BodyBuilder().u8(3).u8(0b111));
    EXPECT_EQ(gift().m_time_count, 4);
    EXPECT_EQ(claimImage(), RES("img/new00128.png"));
    EXPECT_FALSE(glow());
    // The reply's bits must reach the hero too, because a later opening reads them from there.
    EXPECT_EQ(host.hero().getSevenDayGiftFlag(), 0b111);
}

TEST_F(SevenDay, EveryRefreshLeavesOneMarkOnEachClaimedTab) {
    state(3, 0b011);
    run([] { newsevenday_init(); });
    EXPECT_EQ(marksByTab(), (std::vector<size_t>{1, 1}));
    run([] { newsevenday_init(); });
    // Tab tags are the day times 5, so this visits days 1, 2, 4, 7 and 3. Day 3 comes last because
    // the claim below is sent for the selected day.
    for (int tab : {5, 10, 20, 35, 15}) run([tab] { layerModule<newsevenday>()->get_info(tab); });
    EXPECT_EQ(marksByTab(), (std::vector<size_t>{1, 1})) << "days 1 and 2, one mark each";
    press("12006-2-9");
    subMessage(LuaData_USERINFO_SEVEN_GIFT, BodyBuilder().u8(3).u8(0b111));
    EXPECT_EQ(marksByTab(), (std::vector<size_t>{1, 1, 1})) << "day 3 gets its mark";
    // 0b101 drops the bit of day 2, whose mark must still stand.
    subMessage(LuaData_USERINFO_SEVEN_GIFT, BodyBuilder().u8(3).u8(0b101));
    EXPECT_EQ(marksByTab(), (std::vector<size_t>{1, 1, 1})) << "a mark once placed stays while the window stands";
    run([] { REMOVE_CTRL_BY_TAG(12006); });
    state(3, 0b001);
    run([] { newsevenday_init(); });
    EXPECT_EQ(marksByTab(), (std::vector<size_t>{1})) << "a new window starts without marks";
}

TEST_F(SevenDay, ClaimingDaySevenOfAllOpenShowsDayOne) {
    // Six days are claimed and the index is past the seventh, so day 7 is the only one left to
    // claim.
    state(8, 0b0111111);
    run([] { newsevenday_init(); });
    // Tag 35 selects day 7, which the press then sends. Once all seven bits are set no unclaimed
    // day is left, and the selection falls back to day 1.
    gift().get_info(35);
    press("12006-2-9");
    EXPECT_EQ(takeSentNumbers(), Texts{"1006 u16:94 u8:7"});
    subMessage(LuaData_USERINFO_SEVEN_GIFT, BodyBuilder().u8(8).u8(0b1111111));
    EXPECT_EQ(gift().m_time_count, 1);
}

TEST_F(SevenDay, AReplyWhileClosedOpensAndAShortOneIsIgnored) {
    // One byte where the reply needs two: the window must not open on half a reply.
    subMessage(LuaData_USERINFO_SEVEN_GIFT, BodyBuilder().u8(2));
    EXPECT_EQ(stackTags(), std::vector<int>{});
    subMessage(LuaData_USERINFO_SEVEN_GIFT, BodyBuilder().u8(2).u8(1));
    EXPECT_EQ(stackTags(), std::vector<int>{12006});
    EXPECT_EQ(gift().m_time_count, 2);
}

TEST_F(SevenDay, TheCloseButtonClosesTheWindowWhateverStandsOverIt) {
    subMessage(LuaData_USERINFO_SEVEN_GIFT, BodyBuilder().u8(3).u8(1));
    ASSERT_EQ(stackTags(), std::vector<int>{12006});
    EXPECT_EQ(gift().m_time_count, 3);
    // Another window goes on top, so closing whatever is topmost would remove 5555 and leave 12006
    // standing.
    pushWindowOf(5555);
    press("12006-4");
    EXPECT_EQ(stackTags(), std::vector<int>{5555});
    EXPECT_EQ(gift().m_time_count, 1) << "its close";
}

// On a PvP map no gift shows from client version 365.
using SevenDayAtVersion = AtCaseVersion<SevenDay, VersionGateCase>;
// The case's open flag tells whether the version gate is in force, not whether the window opens:
// at 364 the gift still shows, at 365 and 366 the stack stays empty.
TEST_P(SevenDayAtVersion, NoGiftOnAPvpMapFromVersion365) {
    host.mapInfo().setIsPvpMap(true);
    run([] { newsevenday_init(); });
    EXPECT_EQ(stackTags(), GetParam().open ? std::vector<int>{} : std::vector<int>{12006});
}
INSTANTIATE_TEST_SUITE_P(Versions, SevenDayAtVersion,
                         ::testing::Values(VersionGateCase{364, false}, VersionGateCase{365, true}, VersionGateCase{366, true}));

TEST_F(SevenDay, GatesAndTips) {
    // The fixture's version 400 is past the gate, so the map alone decides here.
    host.mapInfo().setIsPvpMap(true);
    run([] { newsevenday_init(); });
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "no gift on a PvP map from version 365";
    // The PvP flag is cleared before the map kind is set, so the second refusal can come only from
    // the map kind.
    host.mapInfo().setIsPvpMap(false);
    host.mapInfo().setMapKind(4096);
    run([] { newsevenday_init(); });
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "nor in the newbie instance";
    host.mapInfo().setMapKind(0);
    run([] { newsevenday_init(); });
    ASSERT_EQ(stackTags(), std::vector<int>{12006});
    run([] { layerModule<newsevenday>()->onClickGiftItem(100); });  // day 1's money cell
    auto tip = std::dynamic_pointer_cast<ItemTipWindow>(node("888888"));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getTipKind(), 1);
    EXPECT_EQ(tip->getAmount(), 200000u) << "the money cell's tip shows the money, not the table's 20";
}

}  // namespace
