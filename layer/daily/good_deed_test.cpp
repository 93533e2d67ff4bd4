// Good deeds: the gates of a press, the request bytes, the state opening and re-imaging window 4401.
#include "host/game/state.h"
#include "host/net/routing.h"
#include "layer/daily/daily.h"
#include "layer/framework/game_values.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Sets the hero's purse directly, feeds states as sub-messages and reads the window's buttons back
// by tag. Money, gold and VIP level are independent here, so each gate can be tested alone.
class GoodDeedTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "SkillNode1", "GoodDeed"});
        // The open and closed pictures of all three deeds. With an empty path image() would keep
        // the old background, and the tests couldn't tell the two states apart.
        for (const char* p : {"img/new00291.png", "img/new00292.png", "img/new00289.png", "img/new00290.png",
                              "img/new00295.png", "img/new00296.png"})
            host.resources().addVirtualFile(p);
        purse(0, 0, 0);
    }
    void purse(uint32_t money, uint32_t gold, int vip) {
        host.hero().heroInfo().dwMoney = money;
        host.hero().heroInfo().dwEMoney = gold;
        host.hero().setVipLev(vip);
    }
    void state(uint8_t ucType) { subMessage(LuaData_USERINFO_GOODNESS, BodyBuilder().u8(ucType)); }
    void deed(int tag) {
        run([tag] { GoodDeed_sendData(tag); });
    }
    std::string image(int tag) {
        auto b = ZUTypeCast::castNodeToButton(node("4401-" + std::to_string(tag)));
        return b ? b->getBackgroundImage() : "";
    }
    // A missing button also counts as not touchable, so the tests check the window or the picture
    // before relying on a false.
    bool touchable(int tag) {
        auto b = ZUTypeCast::castNodeToButton(node("4401-" + std::to_string(tag)));
        return b && b->getTouchForce();
    }
};

// The first two bytes are the sub-action, low byte first: 0x60 is 96 and 0x61 is 97. A deed adds a
// zero byte and its number in four bytes.
TEST_F(GoodDeedTest, TheStateRequestAndTheDeedBytes) {
    run([] { GoodDeed_sendData(); });
    run([] { GoodDeed_sendData(10020); });
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[0].type, 1006);
    EXPECT_EQ(sent()[0].body, (Bytes{0x60, 0x00}));
    EXPECT_EQ(sent()[1].body, (Bytes{0x60, 0x00}));
    takeSent();
    // Exactly the highest thresholds, so this also shows that a purse equal to the cost passes.
    // Sending takes nothing from the hero here, and one purse serves all three deeds.
    purse(10000, 88, 6);
    deed(10004);
    deed(10005);
    deed(10006);
    ASSERT_EQ(sent().size(), 3u);
    EXPECT_EQ(sent()[0].body, (Bytes{0x61, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
    EXPECT_EQ(sent()[1].body, (Bytes{0x61, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
    EXPECT_EQ(sent()[2].body, (Bytes{0x61, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(indicatorShown());
    takeSent();
    deed(10007);
    EXPECT_TRUE(sent().empty()) << "not a deed";
}

// The failing value is just one below its limit where the purse decides: 9999 of 10000, 7 of 8, 87
// of 88. The second row has gold enough and fails on VIP 5 against 6 alone.
TEST_F(GoodDeedTest, GatesComeVipFirstThenThePurse) {
    struct Case {
        uint32_t money, gold;
        int vip, tag;
        const char* slot;  // the prompt's slot
        const char* text;
    } cases[] = {
        {0, 0, 3, 10005, "788889", "str3248"},  // VIP before gold
        {0, 100, 5, 10006, "788889", "str3249"},
        {9999, 0, 0, 10004, "788889", "str0354"},  // the money prompt
        {0, 7, 4, 10005, "888889", "str0439"},
        {0, 87, 6, 10006, "888889", "str0439"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        purse(c.money, c.gold, c.vip);
        deed(c.tag);
        EXPECT_TRUE(sent().empty());
        ASSERT_NE(node(c.slot), nullptr);
        EXPECT_EQ(text(c.slot), L(c.text));
        // Clears the slot, so a prompt left from this case can't satisfy the next one.
        run([&c] { getRunningScene()->getUINode()->removeChildByTag(std::stoi(c.slot)); });
    }
}

TEST_F(GoodDeedTest, TheFirstStateOpensTheWindowAndLaterOnesReImageIt) {
    // VIP 0 is deliberate: the second deed still gets its open picture with 8 gold, as the level
    // isn't part of the picture. The third is closed because state 2 is below 3.
    purse(10000, 8, 0);
    state(2);
    ASSERT_EQ(stackTags(), std::vector<int>{4401});
    EXPECT_EQ(image(10004), RES("img/new00291.pn"));
    EXPECT_EQ(image(10005), RES("img/new00289.pn"));
    EXPECT_EQ(image(10006), RES("img/new00296.pn"));
    EXPECT_FALSE(touchable(10006));
    EXPECT_FALSE(indicatorShown());

    purse(0, 100, 0);
    // State 0 closes every deed, which also switches off the first button's touch.
    state(0);
    EXPECT_EQ(image(10004), RES("img/new00292.pn"));
    EXPECT_FALSE(touchable(10004));
    state(3);
    EXPECT_EQ(image(10004), RES("img/new00291.pn")) << "money is not tested on a later state";
    EXPECT_EQ(image(10006), RES("img/new00295.pn"));
    EXPECT_FALSE(touchable(10006)) << "stays off for the window's life";
    // The picture says open, but the press tests the money again and finds 0.
    deed(10004);
    EXPECT_TRUE(sent().empty());
    EXPECT_NE(node("788889"), nullptr) << "the money prompt";
}

// Closing through the navigation controller has to reach wndCloss, or the last state would find
// isOpen still set and open nothing. The empty message in between is short and leaves the window
// closed.
TEST_F(GoodDeedTest, AStateAfterTheCloseOpensItAgainAndAnEmptyOneDoesNothing) {
    state(1);
    run([] { getRunningScene()->getNavigationController()->removeWindowControllerByTag(4401); });
    EXPECT_TRUE(stackTags().empty());
    subMessage(LuaData_USERINFO_GOODNESS, BodyBuilder());
    EXPECT_TRUE(stackTags().empty());
    state(1);
    EXPECT_EQ(stackTags(), std::vector<int>{4401});
}

}  // namespace
