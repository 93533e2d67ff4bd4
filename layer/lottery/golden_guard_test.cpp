// The golden-guard window 14020: the difficulties by hero level, the prison refusal, the reward
// money, the count-down and the window opened from the workshop without a list.
#include "layer/lottery/money_tree.h"

#include "host/game/state.h"
#include "host/kit/widgets.h"
#include "host/sys/text.h"
#include "layer/lottery/lottery.h"
#include "tests/support/harness.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class GoldenGuardTest : public LayerTest {
protected:
    void SetUp() override {
        host.settings().loadAni = 175 + 355;
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "cornucopia", "MoneyTree"});
        host.hero().setLevel(40);
        host.text().set("str9149", "Left:");
        host.text().set("strdov00055", "locked");
        host.text().set("strdov00062", "<");
        host.text().set("strdov00063", ">");
        host.text().set("str20047", "prison");
        host.text().set("strdov00049", "guard1");
        host.text().set("strdov00050", "guard2");
        host.text().set("strdov00058", "from80");
        host.mapInfo().setMapID(1010105);
        host.mapLayerState().setUnlocked(7, true);
    }
    // The golden-guard list reply: the reward money of difficulties 1 to n.
    void guardList(const std::vector<uint32_t>& money, uint32_t cool = 60) {
        BodyBuilder b;
        b.u8(static_cast<uint32_t>(money.size()));
        for (uint32_t m : money) b.u32(9).u32(m);
        b.u32(cool);
        subMessage(3331, b);
    }
    void openCoins() {
        run([] { cornucopia_ClickBtn(); });
        sentNumbers();
    }
    std::string button(int difficulty) { return "14020-2-" + std::to_string(10 + difficulty); }
    std::string name(int difficulty) { return text(button(difficulty) + "-5"); }
    std::string reward(int difficulty) { return text(button(difficulty) + "-6"); }
    MoneyTreeModule& tree() { return *layerModule<MoneyTreeModule>(); }
};

TEST_F(GoldenGuardTest, TheListTheCoinWindowAskedOpensTheGuardsOnlyWhileTheCoinWindowStands) {
    const AnswerStacks stacks = answerTwice(
        [this] {
            openCoins();
            press("9002-10022-6003-3");
            EXPECT_EQ(sentNumbers(), Texts{"1821 u16:25"});
        },
        [this] { run([] { removeWindowCtrlByTag(9002); }); }, [this] { guardList({10000}); });
    EXPECT_EQ(stacks.whileOpen, (std::vector<int>{9002, 14020}));
    EXPECT_EQ(stacks.afterClose, std::vector<int>{});
}

TEST_F(GoldenGuardTest, TheWindowStandsWithoutFrameOrItsOwnCloseAndItsButtonClosesIt) {
    openCoins();
    guardList({10000});
    auto wnd = ZUTypeCast::as<ZUWindow>(node("14020"));
    ASSERT_TRUE(wnd);
    EXPECT_FALSE(wnd->getFrameVisibled());
    EXPECT_FALSE(wnd->getCloseButtonVisibled());
    host.resources().addVirtualFile("img/new00123.png");
    run([] { removeWindowCtrlByTag(14020); });
    guardList({10000});
    press("14020-2-10023");
    EXPECT_EQ(stackTags(), std::vector<int>{9002}) << "the coin window stays";
    EXPECT_TRUE(tree().m_MoneyINFO.empty()) << "the close empties the list";
}

TEST_F(GoldenGuardTest, DifficultiesByLevel) {
    struct Case {
        int level;
        int pressed;
        Texts sent;
        int openCount;
    } cases[] = {
        {21, 1, {}, 0},
        {22, 1, {"1821 u16:23 u8:1 u8:0"}, 1},
        {22, 2, {}, 1},
        {150, 6, {"1821 u16:23 u8:1 u8:5"}, 6},
        // each difficulty at its level and the level before: 50, 80, 110, 130, 150
        {49, 2, {}, 1},
        {50, 2, {"1821 u16:23 u8:1 u8:1"}, 2},
        {79, 3, {}, 2},
        {80, 3, {"1821 u16:23 u8:1 u8:2"}, 3},
        {109, 4, {}, 3},
        {110, 4, {"1821 u16:23 u8:1 u8:3"}, 4},
        {129, 5, {}, 4},
        {130, 5, {"1821 u16:23 u8:1 u8:4"}, 5},
        {149, 6, {}, 5},
        {23, 1, {"1821 u16:23 u8:1 u8:0"}, 1},
    };
    for (const Case& c : cases) {
        host.hero().setLevel(c.level);
        openCoins();
        guardList({10000, 20000, 30000, 40000, 50000, 60000});
        ASSERT_TRUE(node("14020")) << c.level;
        int open = 0;
        for (int d = 1; d <= 6; ++d) {
            const bool isOpen = name(d) != "locked";
            open += isOpen;
            EXPECT_EQ(isOpen, d <= c.openCount) << c.level << " difficulty " << d;
        }
        EXPECT_EQ(open, c.openCount);
        press(button(c.pressed));
        EXPECT_EQ(sentNumbers(), c.sent) << c.level;
        const bool entered = !c.sent.empty();
        EXPECT_EQ(static_cast<bool>(node("14020")), !entered) << c.level;
        EXPECT_EQ(static_cast<bool>(node("9002")), !entered) << "the coin window closes with it";
        if (!entered) {
            press("14020-2-10023");
            press("9002-10023");
        }
        EXPECT_FALSE(node("14020"));
        EXPECT_TRUE(tree().m_MoneyINFO.empty()) << "the close empties the list";
    }
}

TEST_F(GoldenGuardTest, LockedLookAndRewardMoney) {
    host.hero().setLevel(50);
    guardList({150000, 12345});
    EXPECT_EQ(name(1), "guard1");
    EXPECT_EQ(reward(1), "<15>");
    EXPECT_EQ(reward(2), "<1.2345>");
    EXPECT_EQ(name(3), "locked");
    EXPECT_EQ(reward(3), "from80");
    ASSERT_TRUE(ZUTypeCast::castNodeToImage(node(button(1) + "-3")));
    EXPECT_EQ(ZUTypeCast::castNodeToImage(node(button(1) + "-3"))->getFile(), RES("2.5/difficult/new01180.png"));
    ASSERT_TRUE(ZUTypeCast::castNodeToImage(node(button(3) + "-3")));
    EXPECT_EQ(ZUTypeCast::castNodeToImage(node(button(3) + "-3"))->getFile(), RES("2.5/difficult/new01172.png"));
}

TEST_F(GoldenGuardTest, PrisonMapsRefuseByTheRoundedId) {
    host.hero().setLevel(22);
    for (auto [map, refused] : {std::pair{1080400u, true}, std::pair{1080499u, true}, std::pair{1080399u, false},
                                std::pair{1080500u, false}}) {
        host.mapInfo().setMapID(map);
        guardList({10000});
        press(button(1));
        if (refused) {
            EXPECT_EQ(takeMessages(), Texts{"prison"}) << map;
            EXPECT_TRUE(sentNumbers().empty()) << map;
            EXPECT_TRUE(node("14020")) << map;
            press("14020-2-10023");
        } else {
            EXPECT_TRUE(takeMessages().empty()) << map;
            EXPECT_EQ(sentNumbers(), Texts{"1821 u16:23 u8:1 u8:0"}) << map;
            EXPECT_FALSE(node("14020")) << map;
        }
    }
}

TEST_F(GoldenGuardTest, EntriesAndCountDownFromTheRecord) {
    openCoins();
    subMessage(3330, BodyBuilder().u32(0).u32(0).u32(0).u8(0));
    guardList({10000}, 90);
    EXPECT_EQ(text("14020-2-12217"), "Left:0");
    auto countDown = ZUTypeCast::castNodeToCountDownNode(node("14020-2-5"));
    ASSERT_TRUE(countDown);
    EXPECT_EQ(countDown->getCurTime(), 0) << "no entries left: 0 seconds";
    press("14020-2-10023");
    subMessage(3330, BodyBuilder().u32(2).u32(0).u32(0).u8(0));
    guardList({10000}, 90);
    EXPECT_EQ(text("14020-2-12217"), "Left:2");
    ASSERT_TRUE(ZUTypeCast::castNodeToCountDownNode(node("14020-2-5")));
    EXPECT_EQ(ZUTypeCast::castNodeToCountDownNode(node("14020-2-5"))->getCurTime(), 90);
}

TEST_F(GoldenGuardTest, FromTheWorkshopWithoutAList) {
    host.hero().setLevel(60);
    run([] { MoneyTree::initControl2(); });
    ASSERT_TRUE(node("14020"));
    EXPECT_EQ(text("14020-2-12217"), "Left:0");
    EXPECT_FALSE(node("14020-2-5")) << "no cooldown held, no count-down";
    EXPECT_EQ(name(2), "guard2");
    EXPECT_EQ(reward(2), "") << "an open difficulty without its record shows no money";
    EXPECT_EQ(name(3), "locked");
    press(button(2));
    EXPECT_EQ(sentNumbers(), Texts{"1821 u16:23 u8:1 u8:1"});
}

TEST_F(GoldenGuardTest, ASecondListLeavesTheOpenWindowAndANewOpeningShowsTheNewList) {
    host.hero().setLevel(150);
    guardList({10000});
    guardList({20000, 30000});
    EXPECT_EQ(reward(1), "<1>") << "the window stands unchanged";
    press("14020-2-10023");
    guardList({40000}, 5);
    EXPECT_EQ(reward(1), "<4>");
    EXPECT_EQ(reward(2), "");
    BodyBuilder cut;
    cut.u8(2).u32(9).u32(1);
    press("14020-2-10023");
    subMessage(3331, cut);
    EXPECT_FALSE(node("14020")) << "a cut list opens nothing";
    EXPECT_TRUE(tree().m_MoneyINFO.empty());
}

}  // namespace
