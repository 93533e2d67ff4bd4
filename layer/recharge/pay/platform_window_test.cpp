#include "layer/recharge/pay/platform_window.h"

#include "host/game/pay.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class PlatformWindowTest : public LayerTest {
protected:
    virtual int version() const { return 326; }
    void SetUp() override {
        host.settings().loadAni = version() + 175;
        loadModules({"global000", "Commands", "itunesPayWindow", "PlatformPrepaid"});
        pay().clearCalls();
        pay().setMoneyTypeName("Gold");
        pay().setMoneyUnitName("RMB");
    }
    static ZUPay& pay() { return *ZUPay::getSingleton(); }
    void open(int, const std::string& appName, int options) {
        host.settings().appName = appName;
        pay().setMoneyAmount(options);
        for (int i = 0; i < options; ++i) pay().setMoneyByIndex(i, 6 * (i + 1));
        call("OpenPlatformPrepaidWindow");
    }
    std::shared_ptr<ZURadioGroup> options() const { return ZUTypeCast::castNodeToRadioGroup(node("7033-1-100-6")); }
    bool shown(const std::string& path) const {
        NodePtr n = node(path);
        return n && n->getIsVisible();
    }
};

TEST_F(PlatformWindowTest, StoreBuildsSpelledInCapitalsBuyInTheStore) {
    open(326, "game_APPSTORE", 3);
    EXPECT_TRUE(node("7032"));
    EXPECT_EQ(titlePicture(7032), "app/new00672.png") << "the window's title";
    EXPECT_FALSE(node("7033"));
    open(326, "game_APPstore", 3);
    EXPECT_TRUE(node("7033"));
    EXPECT_EQ(titlePicture(7033), "app/new00672.png") << "the window's title";
}

TEST_F(PlatformWindowTest, OptionsUpToNineAndAConfirmByOption) {
    struct Case {
        int n;
        int items;    // visible items
        int buttons;  // visible option buttons
    } cases[] = {{0, 0, 0}, {3, 3, 3}, {9, 9, 9}, {10, 9, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        open(326, "game_demo", c.n);
        int items = 0, buttons = 0;
        for (int i = 0; i < 9; ++i) {
            ASSERT_TRUE(options()->getItem(i));
            items += options()->getItem(i)->getIsVisible();
            buttons += shown("7033-1-100-" + std::to_string(10 + i));
        }
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(buttons, c.buttons);
        run([] { removeWindowCtrlByTag(7033); });
    }
    open(326, "game_demo", 3);
    ASSERT_TRUE(options()->getItem(2));
    EXPECT_EQ(options()->getItem(2)->getDescribe(), "18RMB");
    press("7033-1-100-9");
    press("7033-1-100-12");
    press("7033-1-100-9");
    EXPECT_EQ(pay().calls(), (Calls{"DoPlatformPay 0", "DoPlatformPay 2"}));
    EXPECT_EQ(options()->getSelectIndex(), 2);
}

class PlatformWindow325Test : public PlatformWindowTest {
protected:
    int version() const override { return 325; }
};

TEST_F(PlatformWindow325Test, TextsByChannelMarkers) {
    pay().setBePlatformRecharge(true);
    pay().setUserCenterMenuMSG(100, "10 Gold = 1 RMB");
    pay().setUserCenterMenuMSG(101, "Channel");
    open(325, "game_91_NEARME", 3);
    EXPECT_EQ(text("7033-1-100-19"), "1Gold=strny006");
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("7033-1-100-8")));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node("7033-1-100-8"))->getTitle(), "strny011");
    open(325, "game_NEARME", 3);
    EXPECT_EQ(text("7033-1-100-19"), "100Gold=strny006");
    pay().setBePlatformRecharge(false);
    open(325, "game_demo", 3);
    EXPECT_TRUE(shown("7033-1-100-8")) << "below 326 it shows the notes";
    press("7033-1-100-8");
    EXPECT_TRUE(pay().calls().empty());
}

TEST_F(PlatformWindowTest, TextsFromThePaymentObject) {
    pay().setBePlatformRecharge(true);
    pay().setUserCenterMenuMSG(100, "10 Gold = 1 RMB");
    pay().setUserCenterMenuMSG(101, "Channel");
    open(326, "game_91", 3);
    EXPECT_EQ(text("7033-1-100-19"), "10 Gold = 1 RMB");
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(node("7033-1-100-8")));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(node("7033-1-100-8"))->getTitle(), "Channel");
    press("7033-1-100-8");
    EXPECT_EQ(pay().calls(), Calls{"DoPlatformRecharge"});
}

TEST_F(PlatformWindowTest, WithoutAChannelRechargeTheConfirmStandsCentred) {
    open(326, "game_demo", 3);
    EXPECT_FALSE(shown("7033-1-100-8"));
    NodePtr confirm = node("7033-1-100-9");
    ASSERT_TRUE(confirm);
    NodePtr page = node("7033-1-100");
    ASSERT_TRUE(page);
    EXPECT_DOUBLE_EQ(confirm->getPosition().x, (page->getContentSize().width - confirm->getContentSize().width) / 2);
}

}  // namespace
